// From hand-written expression text to a canonical expression.
//
// The text is rewritten into Python syntax (powers, Unicode signs, implicit
// products, function powers), parsed, limited in size, and converted with a
// fixed vocabulary: the variables x, y, z, t, the constants pi and e, and
// nineteen function names.
#include "symbolic/sympify.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/fraction.h"
#include "runtime/pyre.h"
#include "runtime/text.h"
#include "symbolic/calculus.h"
#include "symbolic/poly.h"
#include "text/utf8.h"

namespace qv {

namespace {

// Turns typed maths into a canonical expression, or into a message that says why it cannot.
// sympify_text checks the length, has normalize_expression_text spell out the implicit syntax,
// parses the outcome, bounds the weight of the tree and hands it to tree_to_expr, which converts
// operands before the operators that join them. The text passes run in a fixed order, because
// later ones rely on the forms that earlier ones leave behind. One function table serves both the
// rewriting and the conversion, so the two accept the same names. A failure in a subtree is
// returned unchanged through the recursion.
struct NamedFunction {
    std::string_view name;
    FuncKind kind;
    bool sqrt;
};

// The function vocabulary, longest names first for the function-power
// pattern (names of equal length keep this order).
constexpr std::array<NamedFunction, 19> kFunctions = {{
    {"arcsin", FuncKind::Asin, false}, {"arccos", FuncKind::Acos, false}, {"arctan", FuncKind::Atan, false},
    {"sinh", FuncKind::Sinh, false},   {"cosh", FuncKind::Cosh, false},   {"tanh", FuncKind::Tanh, false},
    {"asin", FuncKind::Asin, false},   {"acos", FuncKind::Acos, false},   {"atan", FuncKind::Atan, false},
    {"sqrt", FuncKind::Sin, true},     {"sin", FuncKind::Sin, false},     {"cos", FuncKind::Cos, false},
    {"tan", FuncKind::Tan, false},     {"sec", FuncKind::Sec, false},     {"csc", FuncKind::Csc, false},
    {"cot", FuncKind::Cot, false},     {"exp", FuncKind::Exp, false},     {"log", FuncKind::Log, false},
    {"ln", FuncKind::Log, false},
}};

// Exact, case-sensitive lookup. The result points into the constant table, so it stays valid, and
// null means that the name is no function. A name added to the table takes effect in the power
// pattern, in rewrite_words and in tree_to_expr at once.
const NamedFunction* find_function(std::string_view name) {
    for (const NamedFunction& f : kFunctions)
        if (f.name == name) return &f;
    return nullptr;
}

// Used for the error message alone. The variables are spelled out again in rewrite_words and
// tree_to_expr, so a new one has to be added there too.
constexpr std::string_view kVariableList = "x, y, z, t";

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not expanded again. The searched text must not be empty, or the loop would not end.
std::string replace_all(std::string s, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        at += to.size();
    }
    return s;
}

std::string replace_characters(std::string s) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kReplacements = {{
        {"^", "**"},
        {"\u2212", "-"},
        {"\u00B7", "*"},
        {"\u00D7", "*"},
        {"\u03C0", "pi"},
        {"\u00B2", "**2"},
        {"\u00B3", "**3"},
        {"\u03B8", "theta"},
        {"{", "("},
        {"[", "("},
        {"}", ")"},
        {"]", ")"},
    }};
    // The order of the table does not matter, since no replacement contains a character that
    // another entry looks for.
    for (const auto& [from, to] : kReplacements) s = replace_all(std::move(s), from, to);
    return s;
}

// Group 1 is the function name and group 2 the digits of the power. The caller counts on these
// numbers and on the opening parenthesis being the last character of the match.
std::string function_power_pattern() {
    std::string names;
    for (const NamedFunction& f : kFunctions) {
        if (!names.empty()) names += '|';
        names += f.name;
    }
    return "\\b(" + names + ")\\s*\\*\\*\\s*(\\d+)\\s*\\(";
}

// sin**2(x) becomes (sin(x))**2, at most kMaxFunctionPowerRewrites times.
std::string rewrite_function_powers(std::string s) {
    PyResult compiled = re_compile(function_power_pattern(), 0);
    if (!compiled.ok()) return s;
    const CompiledPattern& pattern = pattern_of(compiled.value());
    // Each round rewrites the leftmost match. The form it leaves has the name directly before its
    // parenthesis, so it no longer matches and the next round moves on to another power.
    for (int round = 0; round < kMaxFunctionPowerRewrites; ++round) {
        PyValue subject = make_str(s);
        PyResult found = re_search(pattern, "search", subject, 0);
        if (!found.ok() || !found.value().is(Tag::Match)) break;
        const MatchRecord& m = match_of(found.value());
        const GroupSpan whole = m.spans[0], name = m.spans[1], digits = m.spans[2];
        const size_t open = whole.end - 1;  // the match ends with "("
        // Finds the parenthesis that closes the argument by counting depth, which a regular
        // expression cannot do for nested calls. The scan starts on the opening one, so depth is 1
        // after the first step.
        int depth = 0;
        size_t close = std::string::npos;
        for (size_t i = open; i < s.size(); ++i) {
            if (s[i] == '(') ++depth;
            if (s[i] == ')' && --depth == 0) {
                close = i;
                break;
            }
        }
        // An argument that is never closed leaves the text as it stands, and the parser gets to
        // judge it.
        if (close == std::string::npos) break;
        // For "sin**2(x)+1" the match ends at 7, open is 6 and close is 8, so the pieces join to
        // "(sin(x))**2+1".
        std::string out = s.substr(0, whole.start);
        out += '(';
        out.append(s, name.start, name.end - name.start);
        out.append(s, open, close + 1 - open);
        out += ")**";
        out.append(s, digits.start, digits.end - digits.start);
        out.append(s, close + 1, std::string::npos);
        s = std::move(out);
    }
    return s;
}

bool is_word_char(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// Runs of [A-Za-z_]: function names stay, xy becomes x*y, a variable or
// constant before "(" gets a "*".
std::string rewrite_words(const std::string& s) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        if (!is_word_char(s[i])) {
            out += s[i++];
            continue;
        }
        const size_t start = i;
        while (i < s.size() && is_word_char(s[i])) ++i;
        const std::string_view w(s.data() + start, i - start);
        const bool before_paren = i < s.size() && s[i] == '(';
        // Functions are tested first because their parenthesis opens an argument and must not get
        // a star.
        if (find_function(w)) {
            out += w;
        } else if (w == "x" || w == "y" || w == "z" || w == "t" || w == "e" || w == "pi") {
            out += w;
            if (before_paren) out += '*';
        } else if (std::all_of(w.begin(), w.end(), [](char c) { return std::string_view("xyzte").find(c) != std::string_view::npos; })) {
            for (size_t k = 0; k < w.size(); ++k) {
                if (k) out += '*';
                out += w[k];
            }
            if (before_paren) out += '*';
        } else {
            out += w;
        }
    }
    return out;
}

std::string quoted(std::string_view text) { return str_repr(text); }

std::string unsupported_syntax(std::string_view input) { return "unsupported syntax in " + quoted(input); }

bool contains_symbol(const Expr& e) { return !free_symbols(e).empty(); }

}  // namespace

// A pattern that does not compile also gives back the text unchanged, so a mistake in a pattern
// shows up as a missing rewrite and not as an error.
std::string regex_replace_fixed(std::string_view text, std::string_view pattern, std::string_view replacement) {
    PyResult compiled = re_compile(pattern, 0);
    if (!compiled.ok()) return std::string(text);
    PyResult out = re_sub(pattern_of(compiled.value()), make_str(replacement), make_str(text));
    if (!out.ok() || !out.value().is(Tag::Str)) return std::string(text);
    return out.value().as_str();
}

std::string normalize_expression_text(std::string_view trimmed) {
    std::string s = replace_characters(std::string(trimmed));
    // Has to run before the digit rule below, which would turn "sin**2(x)" into "sin**2*(x)" and
    // cut the function off from its argument.
    s = rewrite_function_powers(std::move(s));
    s = rewrite_words(s);
    // The lookahead keeps float literals in one piece: "2e5" and "2e-3" stay, while "2x" becomes
    // "2*x" and a bare "2e" becomes "2*e".
    s = regex_replace_fixed(s, "(\\d)\\s*(?![eE][-+]?\\d)([A-Za-z(])", "\\1*\\2");
    // A closing parenthesis followed by an operand is a product: "(x+1)(x-1)" becomes
    // "(x+1)*(x-1)".
    s = regex_replace_fixed(s, "\\)\\s*([A-Za-z0-9(])", ")*\\1");
    return s;
}

// Judges the value of the exponent and not its spelling, so 8*9 counts as 72 and is refused, while
// 64 and -64 pass. An exponent with a symbol in it, or one that cannot be evaluated, is not
// limited here.
bool exponent_too_large(const Expr& e) {
    if (contains_symbol(e)) return false;
    EvalResult v = expr_to_f64(e, no_symbol_values());
    return v.ok() && std::fabs(v.value()) > static_cast<double>(kMaxTextExponent);
}

// Searches the whole expression, because an undefined part can sit deep inside a sum, product,
// power or function argument.
bool expr_is_undefined(const Expr& e) {
    switch (e.kind()) {
        case ExprKind::ComplexInfinity:
        case ExprKind::NaN: return true;
        case ExprKind::Add:
        case ExprKind::Mul:
        case ExprKind::Pow:
            return std::any_of(e.items().begin(), e.items().end(), [](const Expr& x) { return expr_is_undefined(x); });
        case ExprKind::Func: return expr_is_undefined(e.arg());
        default: return false;
    }
}

SympifyResult tree_to_expr(const SyntaxNode& node, std::string_view input) {
    switch (node.kind) {
        case SyntaxKind::IntLit: return Expr::number(Rational(node.int_value));
        case SyntaxKind::FloatLit: {
            // Infinity and NaN have no rational value, so they are turned away before the
            // conversion.
            if (!std::isfinite(node.float_value)) return unsupported_syntax(input);
            // The fraction is built from the printed decimal and not from the bits of the double,
            // so that a literal printed as 0.1 becomes 1/10.
            PyOr<Rational> q = fraction_from_text(float_repr(node.float_value));
            if (!q.ok()) return unsupported_syntax(input);
            return Expr::number(std::move(q.value()));
        }
        case SyntaxKind::NameRef: {
            const std::string& n = node.name;
            if (n == "x" || n == "y" || n == "z" || n == "t") return Expr::symbol(n);
            if (n == "e") return Expr::e();
            if (n == "pi") return Expr::pi();
            // A function name without an argument, such as a lone "sin", ends up here as well.
            return "unknown name " + quoted(n) + " (this capability uses " + std::string(kVariableList) + ")";
        }
        case SyntaxKind::UnaryOp: {
            SympifyResult a = tree_to_expr(*node.left, input);
            if (!a.ok()) return a;
            return node.op == '-' ? expr_neg(a.value()) : a.value();
        }
        case SyntaxKind::BinOp: {
            SympifyResult a = tree_to_expr(*node.left, input);
            if (!a.ok()) return a;
            SympifyResult b = tree_to_expr(*node.right, input);
            if (!b.ok()) return b;
            switch (node.op) {
                case '+': return expr_add(a.value(), b.value());
                case '-': return expr_sub(a.value(), b.value());
                case '*': return mul_pair(a.value(), b.value());
                case '/':
                    // The test looks at the converted divisor, so it does not depend on how the
                    // zero was written.
                    if (b.value().is_zero()) return std::string("division by zero in the expression");
                    return expr_div(a.value(), b.value());
                default:
                    // Any operator not listed above is taken as a power, so a new one in the
                    // parser needs its own case. The limit is checked before expr_pow so that a
                    // huge power is never computed.
                    if (exponent_too_large(b.value())) return std::string("exponents are limited to 64 in size");
                    return expr_pow(a.value(), b.value());
            }
        }
        case SyntaxKind::Call: {
            const NamedFunction* f = find_function(node.name);
            if (!f || node.args.size() != 1 || node.keyword_weight != 0) return unsupported_syntax(input);
            SympifyResult x = tree_to_expr(*node.args.front(), input);
            if (!x.ok()) return x;
            // For sqrt the kind in the table is only a filler; the flag must be tested first, or
            // the sine would be applied.
            return f->sqrt ? expr_sqrt(x.value()) : func_apply(f->kind, x.value());
        }
        case SyntaxKind::OtherLit:
        case SyntaxKind::Opaque: return unsupported_syntax(input);
    }
    return unsupported_syntax(input);
}

SympifyResult sympify_text(std::string_view text) {
    const std::string_view trimmed = utf8::trim(text);
    // The length is that of the untrimmed text, so surrounding blanks count towards the limit.
    if (trimmed.empty() || utf8::count(text) > kMaxExpressionChars)
        return std::string("the expression is missing or too long");
    const std::string s = normalize_expression_text(trimmed);
    std::optional<std::vector<Token>> tokens = tokenize_expression(s);
    SyntaxPtr tree = tokens ? parse_expression_tokens(*tokens) : nullptr;
    if (!tree) return "cannot read the expression " + quoted(text);
    // Checked before the conversion, which recurses through the tree and does algebra at its
    // nodes.
    if (node_weight(*tree) > kMaxExpressionWeight) return std::string("the expression is too complex");
    SympifyResult e = tree_to_expr(*tree, text);
    if (!e.ok()) return e;
    if (expr_is_undefined(e.value())) return std::string("the expression is undefined");
    return e;
}

}  // namespace qv
