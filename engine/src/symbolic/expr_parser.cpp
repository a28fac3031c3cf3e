// Tokenizer and recursive-descent parser of Python expression syntax.
//
// One left-to-right pass, at most two tokens of lookahead, no backtracking:
// any rule that fails makes the whole parse fail.
#include "symbolic/expr_parser.h"

#include <algorithm>
#include <array>
#include <span>

#include <unicode/uchar.h>

#include "text/number.h"
#include "text/utf8.h"

namespace qv {

SyntaxNode::~SyntaxNode() = default;

namespace {

// ---- tokens ----

bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// ASCII is answered by the plain range test, so an ICU lookup is made only for code points from
// 0x80 up. The tokenizer uses this for both the first and the later characters of a name.
bool is_alphabetic(char32_t c) {
    if (c < 0x80) return is_ascii_letter(c);
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC) != 0;
}
// Covers decimal digits, letter numbers and other numbers by Unicode general category. In the
// tokenizer it can only continue a name, never start one.
bool is_numeric(char32_t c) {
    if (c < 0x80) return is_ascii_digit(c);
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_ND_MASK | U_GC_NL_MASK | U_GC_NO_MASK)) != 0;
}

// Encodes the half-open range [from, to) back to UTF-8. An empty range gives an empty string.
std::string encode_range(const std::vector<char32_t>& cps, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) utf8::append(out, cps[i]);
    return out;
}

// Called at the first line break outside brackets, where the expression must be over. It splits
// the rest at '\n' and accepts a line if it is empty after trimming or starts with '#', so "a\n  #
// note\n" passes and "a\nb" does not.
bool rest_is_blank_or_comments(const std::vector<char32_t>& cps, size_t from) {
    std::string rest = encode_range(cps, from, cps.size());
    size_t start = 0;
    // The bound is inclusive so that the piece after a final '\n' is looked at too; there start
    // equals rest.size() and the line is empty. The next step moves start past the size and ends
    // the loop.
    while (start <= rest.size()) {
        size_t end = rest.find('\n', start);
        if (end == std::string::npos) end = rest.size();
        std::string_view line(rest.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = utf8::trim(line);
        if (!line.empty() && line.front() != '#') return false;
        start = end + 1;
    }
    return true;
}

// Decides whether a name that touches a quote belongs to the string. Both the length and the
// letters count: rb"x" is one string, while abc"x" becomes a name followed by a string. The caller
// passes at least one character.
bool is_string_prefix(const std::vector<char32_t>& cps, size_t from, size_t to) {
    if (to - from > 2) return false;
    for (size_t i = from; i < to; ++i) {
        switch (cps[i]) {
            case 'r': case 'R': case 'b': case 'B': case 'u': case 'U': case 'f': case 'F': break;
            default: return false;
        }
    }
    return true;
}

// Reads a string starting at the quote cps[i]; the index after it, or nothing.
std::optional<size_t> skip_string(const std::vector<char32_t>& cps, size_t i) {
    const char32_t q = cps[i];
    const size_t n = cps.size();
    // Three equal quotes open a long string, which may span lines. Two quotes followed by
    // something else fall through to the short form, where the second quote closes an empty string
    // and the result is i + 2.
    if (i + 2 < n && cps[i + 1] == q && cps[i + 2] == q) {
        size_t j = i + 3;
        while (true) {
            // At least three characters must be left for the closing quotes. Testing j > n first
            // keeps the unsigned n - j from wrapping.
            if (j > n || n - j < 3) return std::nullopt;
            if (cps[j] == q && cps[j + 1] == q && cps[j + 2] == q) return j + 3;
            // A backslash takes the next character with it, so an escaped quote cannot count
            // towards the closing three.
            j += cps[j] == '\\' ? 2 : 1;
        }
    }
    size_t j = i + 1;
    while (true) {
        // A bare line break ends a short string without a closing quote, which is a failure. One
        // directly after a backslash is stepped over by the escape branch and never reaches this
        // test.
        if (j >= n || cps[j] == '\n') return std::nullopt;
        if (cps[j] == q) return j + 1;
        if (cps[j] == '\\') {
            if (j + 1 >= n) return std::nullopt;
            j += 2;
        } else {
            ++j;
        }
    }
}

// The three operator tables are tried from longest to shortest, so "**=" is not split into "**"
// and "=". Some entries, such as "+=" and "->", have no parser rule: they form tokens, and the
// parse then fails on them.
constexpr std::array<std::string_view, 5> kOps3 = {"**=", "//=", ">>=", "<<=", "..."};
constexpr std::array<std::string_view, 19> kOps2 = {"**", "//", "<<", ">>", "<=", ">=", "==", "!=", "->", ":=",
                                                    "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "@="};
constexpr std::string_view kOps1 = "+-*/%@&|^~<>()[]{},:.;=";

// Compares code points with the ASCII operator text. Needs i <= cps.size(), or the unsigned
// subtraction in the length test would wrap.
bool matches_at(const std::vector<char32_t>& cps, size_t i, std::string_view op) {
    if (cps.size() - i < op.size()) return false;
    for (size_t k = 0; k < op.size(); ++k)
        if (cps[i + k] != static_cast<unsigned char>(op[k])) return false;
    return true;
}

// Words that can't be used as a name. The tokenizer gives them the same NameToken kind as
// identifiers, so it is the parser that tells them apart through this list. Words missing from it,
// such as "match", are plain names.
constexpr std::array<std::string_view, 35> kKeywords = {
    "False", "None",   "True",    "and",      "as",   "assert", "async",  "await", "break",
    "class", "continue", "def",   "del",      "elif", "else",   "except", "finally", "for",
    "from",  "global", "if",      "import",   "in",   "is",     "lambda", "nonlocal", "not",
    "or",    "pass",   "raise",   "return",   "try",  "while",  "with",   "yield"};

bool is_keyword_text(std::string_view s) {
    return std::find(kKeywords.begin(), kKeywords.end(), s) != kKeywords.end();
}

// ---- reader helpers ----

bool is_op(const Token& t, std::string_view text) { return t.kind == TokenKind::OperatorToken && t.text == text; }
bool is_kw(const Token& t, std::string_view kw) { return t.kind == TokenKind::NameToken && t.text == kw; }
bool is_plain_name(const Token& t) { return t.kind == TokenKind::NameToken && !is_keyword_text(t.text); }

SyntaxPtr make(SyntaxKind k) { return std::make_unique<SyntaxNode>(k); }
// Stands for syntax that was accepted but whose structure is not kept. The weight must already
// include the operands, because the node has no children for node_weight to visit.
SyntaxPtr opaque(uint64_t weight) {
    SyntaxPtr n = make(SyntaxKind::Opaque);
    n->weight = weight;
    return n;
}

// Counts one level of rule nesting for as long as it lives.
class DepthGuard {
public:
    explicit DepthGuard(TokenReader& r) : r_(r) {
        // too_deep stays set once the limit is passed, even as the guards unwind and depth falls
        // again, so a later rule that takes a guard on the same reader fails as well.
        if (++r_.depth > kMaxParseDepth) r_.too_deep = true;
    }
    ~DepthGuard() { --r_.depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    bool ok() const { return !r_.too_deep; }

private:
    TokenReader& r_;
};

using Rule = SyntaxPtr (*)(TokenReader&);

// Shared loop for one precedence level of left-associative operators. `next` reads the operands at
// the tighter level, and each operator found wraps what has been read so far: a - b - c becomes (a
// - b) - c. An operator outside the table is left unread for a looser level.
SyntaxPtr parse_chain(TokenReader& r, std::span<const std::string_view> table, Rule next) {
    SyntaxPtr x = next(r);
    if (!x) return nullptr;
    while (true) {
        const Token& t = r.peek();
        if (t.kind != TokenKind::OperatorToken ||
            std::find(table.begin(), table.end(), std::string_view(t.text)) == table.end())
            return x;
        const std::string op = t.text;
        ++r.pos;
        SyntaxPtr y = next(r);
        if (!y) return nullptr;
        // Only the four basic arithmetic operators keep their operands as a tree. The others fold
        // into one weight with the same cost of 2 per operator, so a % b weighs 2 + 2 + 2 = 6,
        // just like a + b.
        if (op == "+" || op == "-" || op == "*" || op == "/") {
            SyntaxPtr b = make(SyntaxKind::BinOp);
            b->op = op[0];
            b->left = std::move(x);
            b->right = std::move(y);
            x = std::move(b);
        } else {
            x = opaque(node_weight(*x) + node_weight(*y) + 2);
        }
    }
}

// One table per precedence level, from the tightest binding to the loosest. The functions below
// chain in the same order: parse_bit_or is the entry and parse_factor the innermost operand. In a
// + b * c, parse_arith gets b * c as one operand from parse_term. Moving an operator to another
// table changes how expressions group.
constexpr std::array<std::string_view, 5> kTermOps = {"*", "/", "//", "%", "@"};
constexpr std::array<std::string_view, 2> kArithOps = {"+", "-"};
constexpr std::array<std::string_view, 2> kShiftOps = {"<<", ">>"};
constexpr std::array<std::string_view, 1> kAndOps = {"&"};
constexpr std::array<std::string_view, 1> kXorOps = {"^"};
constexpr std::array<std::string_view, 1> kOrOps = {"|"};

SyntaxPtr parse_term(TokenReader& r) { return parse_chain(r, kTermOps, parse_factor); }
SyntaxPtr parse_arith(TokenReader& r) { return parse_chain(r, kArithOps, parse_term); }
SyntaxPtr parse_shift(TokenReader& r) { return parse_chain(r, kShiftOps, parse_arith); }
SyntaxPtr parse_bit_and(TokenReader& r) { return parse_chain(r, kAndOps, parse_shift); }
SyntaxPtr parse_bit_xor(TokenReader& r) { return parse_chain(r, kXorOps, parse_bit_and); }
SyntaxPtr parse_bit_or(TokenReader& r) { return parse_chain(r, kOrOps, parse_bit_xor); }

// With no keyword after the first operand, that operand is returned unchanged and keeps its
// structure. Otherwise the chain turns into one opaque node that pays 2 once, however long it is:
// a and b and c weighs 2 + 2 + 2 + 2 = 8.
SyntaxPtr parse_keyword_chain(TokenReader& r, std::string_view keyword, Rule next) {
    SyntaxPtr x = next(r);
    if (!x) return nullptr;
    if (!is_kw(r.peek(), keyword)) return x;
    uint64_t sum = node_weight(*x);
    while (is_kw(r.peek(), keyword)) {
        ++r.pos;
        SyntaxPtr y = next(r);
        if (!y) return nullptr;
        sum += node_weight(*y);
    }
    return opaque(sum + 2);
}

SyntaxPtr parse_and_test(TokenReader& r) { return parse_keyword_chain(r, "and", parse_not_test); }
SyntaxPtr parse_or_test(TokenReader& r) { return parse_keyword_chain(r, "or", parse_and_test); }

// Consumes one comparison operator if one is next. Fails (nothing, with
// `failed`) on "not" without "in".
bool take_comparison(TokenReader& r, bool& failed) {
    const Token& t = r.peek();
    if (t.kind == TokenKind::OperatorToken) {
        static constexpr std::array<std::string_view, 6> ops = {"==", "!=", "<", ">", "<=", ">="};
        if (std::find(ops.begin(), ops.end(), std::string_view(t.text)) != ops.end()) {
            ++r.pos;
            return true;
        }
        // Any other operator is not an error here. The comparison chain just ends and the caller's
        // caller decides whether the token fits.
        return false;
    }
    if (is_kw(t, "in")) {
        ++r.pos;
        return true;
    }
    if (is_kw(t, "is")) {
        ++r.pos;
        // "is not" counts as a single operator. Leaving "not" unread would make the next operand
        // fail, since parse_bit_or does not accept it.
        if (is_kw(r.peek(), "not")) ++r.pos;
        return true;
    }
    if (is_kw(t, "not")) {
        // Two tokens of lookahead are needed, because "not" continues a comparison only as part of
        // "not in".
        if (!is_kw(r.peek(1), "in")) {
            failed = true;
            return false;
        }
        r.pos += 2;
        return true;
    }
    return false;
}

// Tokens after which a slice bound is absent.
bool ends_bound(const Token& t) { return is_op(t, ",") || is_op(t, "]") || is_op(t, ":"); }

// Reads the arguments after a callee and takes ownership of it. A call to a bare name with neither
// stars nor a comprehension becomes a Call node that keeps its positional arguments; any other
// call is reduced to a weight. A comma before the closing parenthesis is accepted.
SyntaxPtr parse_call(TokenReader& r, SyntaxPtr callee) {
    ++r.pos;  // "("
    std::vector<SyntaxPtr> positional;
    uint64_t keyword_weight = 0, star_weight = 0;
    bool positional_refused = false;
    while (true) {
        if (is_op(r.peek(), ")")) {
            ++r.pos;
            break;
        }
        // The second token separates a keyword argument k=1 from an expression that starts with a
        // name. "==" is a token of its own, so f(a == b) does not match here.
        if (is_plain_name(r.peek()) && is_op(r.peek(1), "=")) {
            r.pos += 2;
            SyntaxPtr v = parse_expression(r);
            if (!v) return nullptr;
            keyword_weight += node_weight(*v) + 1;
            positional_refused = true;
        } else if (is_op(r.peek(), "*") || is_op(r.peek(), "**")) {
            const bool double_star = r.peek().text == "**";
            ++r.pos;
            SyntaxPtr v = parse_expression(r);
            if (!v) return nullptr;
            // A starred argument adds at least 1, so star_weight == 0 below also tells that no
            // star was seen.
            star_weight += node_weight(*v) + (double_star ? 1 : 2);
            // After "**" or a keyword argument a plain positional one is refused, as in f(k=1, x).
            // A single "*" does not set the flag, so f(*a, b) parses.
            if (double_star) positional_refused = true;
        } else {
            SyntaxPtr v = parse_expression(r);
            if (!v) return nullptr;
            if (is_kw(r.peek(), "for")) {
                SyntaxPtr c = parse_comprehension(r, std::move(v));
                if (!c) return nullptr;
                // The comprehension is counted with the stars, which makes the whole call opaque.
                star_weight += node_weight(*c);
            } else {
                if (positional_refused) return nullptr;
                positional.push_back(std::move(v));
            }
        }
        if (is_op(r.peek(), ",")) {
            ++r.pos;
        } else if (is_op(r.peek(), ")")) {
            ++r.pos;
            break;
        } else {
            return nullptr;
        }
    }
    // f(x, k=1) becomes a Call with one argument and a keyword weight of 1 + 1 = 2, weighing 3 + 2
    // + 2 = 7. f(*xs) takes the other path: 2 for the name, 1 for the call and 2 + 2 for the star,
    // also 7.
    if (star_weight == 0 && callee->kind == SyntaxKind::NameRef) {
        SyntaxPtr c = make(SyntaxKind::Call);
        c->name = std::move(callee->name);
        c->args = std::move(positional);
        c->keyword_weight = keyword_weight;
        return c;
    }
    uint64_t w = node_weight(*callee) + 1 + keyword_weight + star_weight;
    for (const SyntaxPtr& a : positional) w += node_weight(*a);
    return opaque(w);
}

// Indexing is always reduced to a weight: that of the primary plus 2, each item, and 1 more for
// each item that is a slice. So a[i] weighs 2 + 2 + 2 = 6 and a[1:2] weighs 2 + 2 + 1 + 1 + 1 = 7.
SyntaxPtr parse_subscript(TokenReader& r, SyntaxPtr primary) {
    ++r.pos;  // "["
    uint64_t w = node_weight(*primary) + 2;
    bool any = false;
    while (true) {
        // A closing bracket here follows a trailing comma, as in a[i,]. Requiring an earlier item
        // sends a[] on to the check that refuses an empty item.
        if (is_op(r.peek(), "]") && any) {
            ++r.pos;
            break;
        }
        uint64_t item = 0;
        bool has_lower = false, slice = false;
        if (!ends_bound(r.peek())) {
            SyntaxPtr lower = parse_expression(r);
            if (!lower) return nullptr;
            item += node_weight(*lower);
            has_lower = true;
        }
        while (is_op(r.peek(), ":")) {
            ++r.pos;
            slice = true;
            if (!ends_bound(r.peek())) {
                SyntaxPtr b = parse_expression(r);
                if (!b) return nullptr;
                item += node_weight(*b);
            }
        }
        // Neither a bound nor a colon was read, so the item is empty, as in a[] or a[,]. A lone
        // colon is enough, which keeps a[:] valid.
        if (!has_lower && !slice) return nullptr;
        w += item + (slice ? 1 : 0);
        any = true;
        if (is_op(r.peek(), ",")) {
            ++r.pos;
        } else if (is_op(r.peek(), "]")) {
            ++r.pos;
            break;
        } else {
            return nullptr;
        }
    }
    return opaque(w);
}

// Handles four forms: the empty tuple, a generator, plain grouping and a tuple. What follows the
// first element decides between the last three.
SyntaxPtr parse_paren_atom(TokenReader& r) {
    ++r.pos;  // "("
    if (is_op(r.peek(), ")")) {
        ++r.pos;
        return opaque(2);
    }
    SyntaxPtr x = parse_star_named(r);
    if (!x) return nullptr;
    if (is_kw(r.peek(), "for")) {
        SyntaxPtr c = parse_comprehension(r, std::move(x));
        if (!c || !is_op(r.peek(), ")")) return nullptr;
        ++r.pos;
        return c;
    }
    if (is_op(r.peek(), ")")) {
        ++r.pos;
        // Grouping leaves no node and no extra weight. The shape of the tree already records it:
        // in (a + b) * c the sum is the left child of the product.
        return x;
    }
    if (!is_op(r.peek(), ",")) return nullptr;
    uint64_t sum = node_weight(*x);
    while (is_op(r.peek(), ",")) {
        ++r.pos;
        // A trailing comma ends the tuple, so (a,) is a one-element tuple weighing 2 + 2 = 4,
        // unlike the grouping (a).
        if (is_op(r.peek(), ")")) break;
        SyntaxPtr y = parse_star_named(r);
        if (!y) return nullptr;
        sum += node_weight(*y);
    }
    if (!is_op(r.peek(), ")")) return nullptr;
    ++r.pos;
    return opaque(2 + sum);
}

// The elements are weighed and dropped, so [1, 2] becomes an opaque node of 2 + 1 + 1 = 4 and []
// one of 2. The loop tests for the bracket before each element, which allows a trailing comma but
// not a leading one.
SyntaxPtr parse_list_atom(TokenReader& r) {
    ++r.pos;  // "["
    uint64_t sum = 0;
    while (!is_op(r.peek(), "]")) {
        SyntaxPtr x = parse_star_named(r);
        if (!x) return nullptr;
        if (is_kw(r.peek(), "for")) {
            SyntaxPtr c = parse_comprehension(r, std::move(x));
            if (!c) return nullptr;
            sum += node_weight(*c);
            // A comprehension must be the last thing in the list. The check after the loop then
            // demands the closing bracket.
            break;
        }
        sum += node_weight(*x);
        if (is_op(r.peek(), ",")) {
            ++r.pos;
        } else if (!is_op(r.peek(), "]")) {
            return nullptr;
        }
    }
    if (!is_op(r.peek(), "]")) return nullptr;
    ++r.pos;
    return opaque(2 + sum);
}

// Sets and dicts share this loop; value stays null for an element without a colon. {} weighs 1 and
// {1: 2} weighs 1 + 1 + 1 = 3.
SyntaxPtr parse_brace_atom(TokenReader& r) {
    ++r.pos;  // "{"
    uint64_t sum = 0;
    while (!is_op(r.peek(), "}")) {
        if (is_op(r.peek(), "**")) ++r.pos;
        SyntaxPtr key = parse_star_named(r);
        if (!key) return nullptr;
        SyntaxPtr value;
        if (is_op(r.peek(), ":")) {
            ++r.pos;
            value = parse_expression(r);
            if (!value) return nullptr;
        }
        if (is_kw(r.peek(), "for")) {
            // The last expression read becomes the comprehension's element.
            if (value) sum += node_weight(*key);
            SyntaxPtr c = parse_comprehension(r, value ? std::move(value) : std::move(key));
            if (!c) return nullptr;
            sum += node_weight(*c);
            break;
        }
        sum += node_weight(*key) + (value ? node_weight(*value) : 0);
        if (is_op(r.peek(), ",")) {
            ++r.pos;
        } else if (!is_op(r.peek(), "}")) {
            return nullptr;
        }
    }
    if (!is_op(r.peek(), "}")) return nullptr;
    ++r.pos;
    return opaque(1 + sum);
}

// Expects the start of an operand and returns null for anything else, including the end token.
// That is how a missing operand, as in "a +", is noticed.
SyntaxPtr parse_atom(TokenReader& r) {
    const Token& t = r.peek();
    switch (t.kind) {
        case TokenKind::NameToken: {
            // These three are in the keyword list too, so they must be tested before keywords are
            // refused.
            if (t.text == "False" || t.text == "True" || t.text == "None") {
                ++r.pos;
                return make(SyntaxKind::OtherLit);
            }
            if (is_keyword_text(t.text)) return nullptr;
            SyntaxPtr n = make(SyntaxKind::NameRef);
            n->name = t.text;
            ++r.pos;
            return n;
        }
        case TokenKind::NumberToken: {
            SyntaxPtr n = parse_number_literal(t.text);
            // The tokenizer takes a whole run of letters and digits after a digit, so a malformed
            // literal such as 12ab is first refused here.
            if (n) ++r.pos;
            return n;
        }
        // Adjacent strings form one literal, as in Python, so "a" "b" weighs 1.
        case TokenKind::StringToken:
            while (r.peek().kind == TokenKind::StringToken) ++r.pos;
            return make(SyntaxKind::OtherLit);
        case TokenKind::OperatorToken:
            if (t.text == "...") {
                ++r.pos;
                return make(SyntaxKind::OtherLit);
            }
            if (t.text == "(") return parse_paren_atom(r);
            if (t.text == "[") return parse_list_atom(r);
            if (t.text == "{") return parse_brace_atom(r);
            return nullptr;
        case TokenKind::EndToken: return nullptr;
    }
    return nullptr;
}

// ---- number literals ----

bool is_hex_char(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// An underscore needs a digit on both sides, with hex letters counting as digits because the radix
// branch uses this check too. 1_000 passes; 1__0 and 1_.5 do not. Empty text passes, so callers
// must deal with it themselves.
bool separators_ok(std::string_view s) {
    if (s.empty()) return true;
    if (s.front() == '_' || s.back() == '_') return false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '_') continue;
        if (i == 0 || i + 1 >= s.size() || !is_hex_char(s[i - 1]) || !is_hex_char(s[i + 1])) return false;
    }
    return true;
}

std::string without_underscores(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '_') out.push_back(c);
    return out;
}

bool all_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects text that is already in lower case. Prefixed integers are tried first, then imaginary
// numbers, decimal integers and floats. The prefix has to come first because 'e' is also a hex
// digit: 0x1e5 is the integer 485, not a float.
SyntaxPtr parse_literal_lower(std::string_view text) {
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'o' || text[1] == 'b')) {
        const int radix = text[1] == 'x' ? 16 : text[1] == 'o' ? 8 : 2;
        std::string_view rest = text.substr(2);
        // One underscore may directly follow the prefix, as in 0x_ff. A second one is still at the
        // front for separators_ok and fails there.
        if (!rest.empty() && rest.front() == '_') rest.remove_prefix(1);
        if (!separators_ok(rest)) return nullptr;
        const std::string digits = without_underscores(rest);
        if (digits.empty()) return nullptr;
        ExactInt value;
        for (char c : digits) {
            // Characters that are no digit at all map to 99, above every radix, so one comparison
            // refuses both these and digits that are too large, such as the 2 in 0b12.
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
            if (d >= radix) return nullptr;
            // Builds the value digit by digit in exact arithmetic, so long literals do not
            // overflow. For 0x1f the steps are 0 * 16 + 1 = 1 and 1 * 16 + 15 = 31.
            value = value * ExactInt(radix) + ExactInt(d);
        }
        SyntaxPtr n = make(SyntaxKind::IntLit);
        n->int_value = std::move(value);
        return n;
    }
    if (!text.empty() && text.back() == 'j') {
        // What precedes the j must be a valid literal by itself, but its value is dropped: the
        // result is an OtherLit.
        if (!parse_literal_lower(text.substr(0, text.size() - 1))) return nullptr;
        return make(SyntaxKind::OtherLit);
    }
    if (!separators_ok(text)) return nullptr;
    const std::string s = without_underscores(text);
    if (all_digits(s)) {
        // A nonzero integer may not start with 0, so 007 fails while 0 and 00 pass. Floats such as
        // 01.5 are not all digits and don't get here.
        if (s.size() > 1 && s[0] == '0' && s.find_first_not_of('0') != std::string::npos) return nullptr;
        std::optional<ExactInt> v = ExactInt::from_decimal(s);
        if (!v) return nullptr;
        SyntaxPtr n = make(SyntaxKind::IntLit);
        n->int_value = std::move(*v);
        return n;
    }
    std::string_view mant = s;
    // The form is checked by hand before the conversion: an exponent needs digits after its
    // optional sign, and the mantissa needs digits with at most one dot. 1.5e-3 splits into "1.5"
    // and "3"; 1e and 1.2.3 are refused.
    const size_t e = s.find('e');
    if (e != std::string::npos) {
        std::string_view ex = std::string_view(s).substr(e + 1);
        if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) ex.remove_prefix(1);
        if (!all_digits(ex)) return nullptr;
        mant = std::string_view(s).substr(0, e);
    }
    if (mant.empty() || mant == ".") return nullptr;
    size_t dots = 0;
    for (char c : mant) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return nullptr;
        }
    }
    if (dots > 1 || (dots == 0 && e == std::string::npos)) return nullptr;
    std::optional<double> value = parse_float_text(s);
    if (!value) return nullptr;
    SyntaxPtr n = make(SyntaxKind::FloatLit);
    n->float_value = *value;
    return n;
}

}  // namespace

// Positions past the end yield the last token. With the EndToken that the tokenizer appends, rules
// can look ahead without bounds checks. The token list must not be empty, or size() - 1 would
// wrap.
const Token& TokenReader::peek(size_t ahead) const {
    const size_t i = pos + ahead;
    return tokens[i < tokens.size() ? i : tokens.size() - 1];
}

// Turns the text into tokens ending in an EndToken, or returns nothing if some character fits no
// token, a string is left open or brackets don't balance. Number tokens are only delimited here;
// parse_literal_lower checks their form. Blank text gives just the EndToken, which
// parse_expression_tokens refuses.
std::optional<std::vector<Token>> tokenize_expression(std::string_view text) {
    const std::vector<char32_t> cps = utf8::decode(text);
    const size_t n = cps.size();
    std::vector<Token> tokens;
    // Number of open brackets of any kind. It does not compare kinds: "(]" passes the tokenizer
    // and is refused by the parser rule that expects ")".
    int64_t depth = 0;
    size_t i = 0;
    while (i < n) {
        const char32_t c = cps[i];
        if (c == '\t' || c == '\f' || c == ' ') {
            ++i;
            continue;
        }
        if (c == '\n' || c == '\r') {
            // Inside brackets a line break is mere white space. Outside it ends the expression,
            // and only blank lines and comments may follow.
            if (depth > 0) {
                ++i;
                continue;
            }
            if (!rest_is_blank_or_comments(cps, i)) return std::nullopt;
            break;
        }
        if (c == '#') {
            while (i < n && cps[i] != '\n') ++i;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= n || (cps[i + 1] != '\r' && cps[i + 1] != '\n')) return std::nullopt;
            i += 2;
            continue;
        }
        // A dot starts a number only if a digit follows, so .5 is one token while the dot in a.b
        // stays an operator.
        if (is_ascii_digit(c) || (c == '.' && i + 1 < n && is_ascii_digit(cps[i + 1]))) {
            const size_t start = i++;
            while (i < n) {
                const char32_t d = cps[i];
                if (is_ascii_letter(d) || is_ascii_digit(d) || d == '.' || d == '_') {
                    ++i;
                    continue;
                }
                if ((d == '+' || d == '-') && (cps[i - 1] == 'e' || cps[i - 1] == 'E')) {
                    // A sign after 'e' belongs to the exponent, except in hex, where 'e' is a
                    // digit. So 1e+5 is one token, but 0x1e+5 is 0x1e, "+" and 5.
                    const bool hex = i - start >= 2 && cps[start] == '0' && (cps[start + 1] == 'x' || cps[start + 1] == 'X');
                    if (!hex) {
                        ++i;
                        continue;
                    }
                }
                break;
            }
            tokens.push_back({TokenKind::NumberToken, encode_range(cps, start, i)});
            continue;
        }
        if (is_alphabetic(c) || c == '_') {
            const size_t start = i++;
            while (i < n && (is_alphabetic(cps[i]) || is_numeric(cps[i]) || cps[i] == '_')) ++i;
            // The prefix test has to wait until the whole name is read, since r or rb may also be
            // an ordinary name. With a quote right behind it, the prefix goes into the string
            // token.
            if (i < n && (cps[i] == '\'' || cps[i] == '"') && is_string_prefix(cps, start, i)) {
                std::optional<size_t> end = skip_string(cps, i);
                if (!end) return std::nullopt;
                // The contents are not stored, because the parser uses only the kind of a string
                // token.
                tokens.push_back({TokenKind::StringToken, {}});
                i = *end;
                continue;
            }
            tokens.push_back({TokenKind::NameToken, encode_range(cps, start, i)});
            continue;
        }
        if (c == '\'' || c == '"') {
            std::optional<size_t> end = skip_string(cps, i);
            if (!end) return std::nullopt;
            tokens.push_back({TokenKind::StringToken, {}});
            i = *end;
            continue;
        }
        std::string_view op;
        for (std::string_view o : kOps3)
            if (op.empty() && matches_at(cps, i, o)) op = o;
        for (std::string_view o : kOps2)
            if (op.empty() && matches_at(cps, i, o)) op = o;
        // The range test must come before the cast to char: U+2028 would otherwise be cut to 0x28
        // and pass for "(".
        if (op.empty() && c < 0x80 && kOps1.find(static_cast<char>(c)) != std::string_view::npos)
            op = kOps1.substr(kOps1.find(static_cast<char>(c)), 1);
        if (op.empty()) return std::nullopt;
        if (op == "(" || op == "[" || op == "{") ++depth;
        if (op == ")" || op == "]" || op == "}") {
            // Failing as soon as the count drops below zero refuses ")(", whose total would come
            // out even.
            if (--depth < 0) return std::nullopt;
        }
        tokens.push_back({TokenKind::OperatorToken, std::string(op)});
        i += op.size();
    }
    if (depth != 0) return std::nullopt;
    tokens.push_back({TokenKind::EndToken, {}});
    return tokens;
}

// Adds up a fixed cost per node kind plus the weights stored in Opaque and Call nodes. For f(x) +
// 1 that is 2 for the sum, 3 for the call, 2 for x and 1 for the literal: 8. Operand pointers must
// not be null, and the order of visits does not affect the sum.
uint64_t node_weight(const SyntaxNode& root) {
    // Iterative, so that long operator chains cost no stack.
    uint64_t total = 0;
    std::vector<const SyntaxNode*> stack{&root};
    while (!stack.empty()) {
        const SyntaxNode* n = stack.back();
        stack.pop_back();
        switch (n->kind) {
            case SyntaxKind::IntLit:
            case SyntaxKind::FloatLit:
            case SyntaxKind::OtherLit: total += 1; break;
            case SyntaxKind::NameRef: total += 2; break;
            case SyntaxKind::BinOp:
                total += 2;
                stack.push_back(n->left.get());
                stack.push_back(n->right.get());
                break;
            case SyntaxKind::UnaryOp:
                total += 2;
                stack.push_back(n->left.get());
                break;
            case SyntaxKind::Call:
                total += 3 + n->keyword_weight;
                for (const SyntaxPtr& a : n->args) stack.push_back(a.get());
                break;
            case SyntaxKind::Opaque: total += n->weight; break;
        }
    }
    return total;
}

// Folds ASCII capitals first, so 0XFF, 1E5 and 2J reach the parser in the one form it knows.
SyntaxPtr parse_number_literal(std::string_view text) {
    std::string lower(text);
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return parse_literal_lower(lower);
}

// An element of a tuple, list or brace display, or a top-level item: a starred operand, an
// expression, or one with ":=". Here *a weighs 2 + 2 = 4 and x := 1 weighs 2 + 1 + 1 = 4. Call
// arguments and subscripts use parse_expression instead and so don't accept ":=".
SyntaxPtr parse_star_named(TokenReader& r) {
    if (is_op(r.peek(), "*")) {
        ++r.pos;
        SyntaxPtr a = parse_bit_or(r);
        if (!a) return nullptr;
        return opaque(node_weight(*a) + 2);
    }
    SyntaxPtr a = parse_expression(r);
    if (!a) return nullptr;
    if (!is_op(r.peek(), ":=")) return a;
    ++r.pos;
    SyntaxPtr b = parse_expression(r);
    if (!b) return nullptr;
    return opaque(node_weight(*a) + node_weight(*b) + 1);
}

// The loosest level: a lambda, a conditional, or whatever parse_or_test reads, passed through
// unchanged. lambda x, y: x weighs 2 + 2 * 2 + 2 = 8.
SyntaxPtr parse_expression(TokenReader& r) {
    DepthGuard guard(r);
    if (!guard.ok()) return nullptr;
    if (is_kw(r.peek(), "lambda")) {
        ++r.pos;
        uint64_t params = 0;
        while (!is_op(r.peek(), ":")) {
            const Token& t = r.peek();
            if (is_plain_name(t)) {
                ++params;
            } else if (!(is_op(t, "*") || is_op(t, "**") || is_op(t, ",") || is_op(t, "/") || is_op(t, "="))) {
                // The end token lands here as well, so a lambda without a colon fails instead of
                // looping forever.
                return nullptr;
            }
            ++r.pos;
        }
        ++r.pos;
        SyntaxPtr body = parse_expression(r);
        if (!body) return nullptr;
        return opaque(node_weight(*body) + 2 * params + 2);
    }
    SyntaxPtr a = parse_or_test(r);
    if (!a) return nullptr;
    if (!is_kw(r.peek(), "if")) return a;
    ++r.pos;
    // The condition is read one level down, so an unbracketed conditional can't stand there. The
    // else branch recurses into this rule, which groups a if p else b if q else c to the right.
    SyntaxPtr c = parse_or_test(r);
    if (!c || !is_kw(r.peek(), "else")) return nullptr;
    ++r.pos;
    SyntaxPtr b = parse_expression(r);
    if (!b) return nullptr;
    return opaque(node_weight(*a) + node_weight(*c) + node_weight(*b) + 1);
}

// "not" binds looser than comparisons: not a == b is read as not (a == b) and weighs 2 + 2 + 2 for
// the comparison plus 2.
SyntaxPtr parse_not_test(TokenReader& r) {
    DepthGuard guard(r);
    if (!guard.ok()) return nullptr;
    if (is_kw(r.peek(), "not")) {
        ++r.pos;
        SyntaxPtr a = parse_not_test(r);
        if (!a) return nullptr;
        return opaque(node_weight(*a) + 2);
    }
    SyntaxPtr x = parse_bit_or(r);
    if (!x) return nullptr;
    // count is the number of operands, and a comparison chain is one flat node: a < b < c weighs 6
    // + 3 = 9. With a single operand the node itself is returned, so arithmetic keeps its tree.
    uint64_t sum = node_weight(*x), count = 1;
    while (true) {
        bool failed = false;
        if (!take_comparison(r, failed)) {
            if (failed) return nullptr;
            break;
        }
        SyntaxPtr y = parse_bit_or(r);
        if (!y) return nullptr;
        sum += node_weight(*y);
        ++count;
    }
    if (count == 1) return x;
    return opaque(sum + count);
}

// Signs sit above the power: -a ** b is read as -(a ** b), because the operand of the minus comes
// back through this rule with its "**" attached.
SyntaxPtr parse_factor(TokenReader& r) {
    DepthGuard guard(r);
    if (!guard.ok()) return nullptr;
    const Token& t = r.peek();
    if (is_op(t, "+") || is_op(t, "-")) {
        const char op = t.text[0];
        ++r.pos;
        SyntaxPtr a = parse_factor(r);
        if (!a) return nullptr;
        SyntaxPtr u = make(SyntaxKind::UnaryOp);
        u->op = op;
        u->left = std::move(a);
        return u;
    }
    if (is_op(t, "~")) {
        ++r.pos;
        SyntaxPtr a = parse_factor(r);
        if (!a) return nullptr;
        return opaque(node_weight(*a) + 2);
    }
    if (is_kw(t, "await")) return nullptr;
    SyntaxPtr p = parse_primary(r);
    if (!p) return nullptr;
    if (!is_op(r.peek(), "**")) return p;
    ++r.pos;
    // The exponent is read by this same rule, which allows a sign in a ** -b and groups a ** b **
    // c as a ** (b ** c).
    SyntaxPtr e = parse_factor(r);
    if (!e) return nullptr;
    SyntaxPtr b = make(SyntaxKind::BinOp);
    // '^' means power in the tree. The source operator ^ never yields a BinOp, since parse_chain
    // makes it opaque, so the two can't be confused.
    b->op = '^';
    b->left = std::move(p);
    b->right = std::move(e);
    return b;
}

// Applies calls, subscripts and attributes from left to right, each taking the result so far as
// its base. a.b(c) first becomes an opaque a.b of weight 4; the call then has no plain name as
// callee and is opaque too, with 4 + 1 + 2 = 7.
SyntaxPtr parse_primary(TokenReader& r) {
    SyntaxPtr x = parse_atom(r);
    if (!x) return nullptr;
    while (true) {
        const Token& t = r.peek();
        if (is_op(t, "(")) {
            x = parse_call(r, std::move(x));
        } else if (is_op(t, "[")) {
            x = parse_subscript(r, std::move(x));
        } else if (is_op(t, ".")) {
            if (!is_plain_name(r.peek(1))) return nullptr;
            r.pos += 2;
            x = opaque(node_weight(*x) + 2);
        } else {
            return x;
        }
        // x was moved into the helper, so a null result means the call or subscript failed and
        // nothing is left to go on with.
        if (!x) return nullptr;
    }
}

// Callers have read the element and seen "for"; the closing bracket is left to them. Each "for"
// clause adds its target, its iterable and 1, and each filter adds its own weight. x for x in xs
// weighs 2 + 1 + 2 + 2 + 1 = 8.
SyntaxPtr parse_comprehension(TokenReader& r, SyntaxPtr element) {
    uint64_t w = node_weight(*element) + 1;
    element.reset();
    while (is_kw(r.peek(), "for")) {
        ++r.pos;
        // The target is read below the comparison level. parse_not_test would take "x in xs" as a
        // membership test and leave no "in" for the check that follows.
        SyntaxPtr target = parse_bit_or(r);
        if (!target || !is_kw(r.peek(), "in")) return nullptr;
        ++r.pos;
        // parse_or_test stops before "if", which leaves it for the filter loop. parse_expression
        // would read it as the start of a conditional and demand an "else".
        SyntaxPtr iterable = parse_or_test(r);
        if (!iterable) return nullptr;
        w += node_weight(*target) + node_weight(*iterable) + 1;
        while (is_kw(r.peek(), "if")) {
            ++r.pos;
            SyntaxPtr cond = parse_or_test(r);
            if (!cond) return nullptr;
            w += node_weight(*cond);
        }
    }
    return opaque(w);
}

// Entry point over the tokenizer's output. Commas at the top level make a tuple without
// parentheses: a, b weighs 2 + 2 + 2 = 6, and "a," is a one-element tuple of weight 4.
SyntaxPtr parse_expression_tokens(const std::vector<Token>& tokens) {
    if (tokens.empty() || tokens.front().kind == TokenKind::EndToken) return nullptr;
    TokenReader r{tokens};
    SyntaxPtr x = parse_star_named(r);
    if (!x) return nullptr;
    if (is_op(r.peek(), ",")) {
        uint64_t sum = node_weight(*x);
        while (is_op(r.peek(), ",")) {
            ++r.pos;
            if (r.peek().kind == TokenKind::EndToken) break;
            SyntaxPtr y = parse_star_named(r);
            if (!y) return nullptr;
            sum += node_weight(*y);
        }
        x = opaque(2 + sum);
    }
    // The rules stop at the first token they can't use, so leftovers as in "a b" or "a += b" are
    // noticed only here.
    if (r.peek().kind != TokenKind::EndToken) return nullptr;
    return x;
}

}  // namespace qv
