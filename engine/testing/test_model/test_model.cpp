// The engine's test model: its model data document (test_model.json, linked
// in at build time) and a fake native solver.
#include "test_model/test_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "json/json.h"
#include "runtime/budget.h"

// test_model.json, linked in by qv_embed.
extern "C" {
// The array is declared without a length, so its extent comes from the separate size symbol.
extern const unsigned char qv_test_model_json[];
extern const std::uint64_t qv_test_model_json_size;
}

namespace qv {

namespace {

// Doubles placed in answers go through here so that negative zero gets one treatment. It does
// arise: -b / (2 * a) with b = 0 and a = 1 is -0.0.
json::Value num(double x) { return json::Value::from_double(x, json::NegativeZero::AsZero); }

// Gives a pointer into the map, or null when the symbol is absent. Solvers test it for optional
// inputs and dereference it directly for required ones, so those must be in the map before a
// solver runs.
const CoercedInput* find(const ProcedureInputs& in, const char* symbol) {
    auto it = in.find(symbol);
    return it == in.end() ? nullptr : &it->second;
}

ProcedureAnswer solve_combinations(const ProcedureInputs& in) {
    const double n = find(in, "n")->as_number(), k = find(in, "k")->as_number();
    if (n > 60) return ProcedureAnswer::invalid_input("n must be at most 60");
    double ways = 1.0;
    // After step i the product is the number of ways to choose i from n - k + i, so the division
    // comes out whole at each step. For n = 5, k = 2 it goes 1, 4, 10. With whole inputs and k > n
    // a factor reaches zero and the answer is 0.
    for (double i = 1; i <= k; ++i) ways = ways * (n - k + i) / i;
    return ProcedureAnswer::solved({{"ways", num(std::round(ways))}}, 0.0);
}

ProcedureAnswer solve_text_tools(const ProcedureInputs& in) {
    std::string s = find(in, "s")->as_text();
    const std::string& c = find(in, "case")->as_text();
    // Works byte by byte and changes ASCII letters only; a case value other than upper or lower
    // leaves the text as it is.
    for (char& ch : s) {
        if (c == "upper" && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
        if (c == "lower" && ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    }
    if (const CoercedInput* r = find(in, "reverse"); r && r->as_boolean()) s = std::string(s.rbegin(), s.rend());
    // Taken before the answer is built, because the result entry moves s away.
    const auto length = static_cast<int64_t>(s.size());
    return ProcedureAnswer::solved({{"result", json::Value(std::move(s))}, {"length", json::Value(length)}}, 0.0);
}

ProcedureAnswer solve_vector_stats(const ProcedureInputs& in) {
    const std::vector<double>& x = find(in, "x")->as_vector();
    // An absent repeat means one copy. Zero or less gives an empty values list, while mean and
    // total come from x alone: x = {1, 2} with repeat = 2 gives values 1, 2, 1, 2, mean 1.5 and
    // total 3.
    int64_t repeat = 1;
    if (const CoercedInput* r = find(in, "repeat")) repeat = r->as_integer();
    double total = 0.0;
    for (double v : x) total += v;
    json::Value values = json::Value::array();
    for (int64_t i = 0; i < repeat; ++i)
        for (double v : x) values.push_back(num(v));
    return ProcedureAnswer::solved(
        {{"mean", num(total / static_cast<double>(x.size()))}, {"total", num(total)}, {"values", std::move(values)}},
        0.0);
}

ProcedureAnswer solve_matrix_info(const ProcedureInputs& in) {
    const CoercedInput::Matrix& a = find(in, "a")->as_matrix();
    // The column count is read from the first row, so the matrix must have at least one.
    const size_t rows = a.size(), cols = a.front().size();
    // Stays default-constructed unless the matrix is square, so the trace key is present in the
    // answer either way.
    json::Value trace;
    if (rows == cols) {
        double t = 0.0;
        for (size_t i = 0; i < rows; ++i) t += a[i][i];
        trace = num(t);
    }
    return ProcedureAnswer::solved({{"rows", json::Value(static_cast<uint64_t>(rows))},
                                    {"cols", json::Value(static_cast<uint64_t>(cols))},
                                    {"trace", std::move(trace)}},
                                   0.0);
}

ProcedureAnswer solve_graph_weight(const ProcedureInputs& in) {
    const std::vector<Edge>& edges = find(in, "g")->as_edges();
    json::Value total;
    // The first edge decides for the whole list: the loop dereferences each weight, so edges must
    // be weighted all together or not at all. Without weights, total stays default-constructed.
    if (edges.front().weight) {
        double t = 0.0;
        for (const Edge& e : edges) t += *e.weight;
        total = num(t);
    }
    json::Value nodes = json::Value::array();
    // Keeps the nodes in order of first appearance, u before v: edges A-B and B-C give A, B, C.
    std::vector<std::string> seen;
    for (const Edge& e : edges) {
        for (const std::string* n : {&e.u, &e.v}) {
            bool known = false;
            for (const std::string& s : seen) known = known || s == *n;
            if (!known) {
                seen.push_back(*n);
                nodes.push_back(*n);
            }
        }
    }
    return ProcedureAnswer::solved(
        {{"edges", json::Value(static_cast<uint64_t>(edges.size()))}, {"total", std::move(total)},
         {"nodes", std::move(nodes)}},
        0.0);
}

// Answers as told: the residual r with the value 7, or one of the other
// kinds of answer a solver can give.
ProcedureAnswer solve_probe(const ProcedureInputs& in) {
    // Becomes the residual of a solved answer unchanged, so a caller can choose how good the
    // answer claims to be.
    const double r = find(in, "r")->as_number();
    std::string mode = "normal";
    if (const CoercedInput* m = find(in, "mode")) mode = m->as_text();
    if (mode == "invalid") return ProcedureAnswer::invalid_input("r is not acceptable");
    if (mode == "unhandled") return ProcedureAnswer::not_handled();
    // The solved modes differ only in this value; an unrecognized mode keeps the integer 7. The
    // early returns above produce no values at all.
    json::Value value = json::Value(int64_t{7});
    if (mode == "list") {
        value = json::Value::array();
        value.push_back(int64_t{7});
    } else if (mode == "text") {
        value = json::Value("seven");
    } else if (mode == "huge") {
        // Built from text because 1e999 is beyond the range of a double, so no double could carry
        // it here.
        value = *json::Value::from_number_text("1e999");
    }
    return ProcedureAnswer::solved(
        {{"value", std::move(value)}, {"note", json::Value("ok")}, {"undeclared", json::Value(true)}}, r);
}

// ---- Figure fixtures: one small capability per figure kind ----

json::Value complex_value(double re, double im) {
    json::Value z = json::Value::object();
    z.append("re", num(re));
    z.append("im", num(im));
    return z;
}

ProcedureAnswer solve_quadratic_roots(const ProcedureInputs& in) {
    const double a = find(in, "a")->as_number(), b = find(in, "b")->as_number(), c = find(in, "c")->as_number();
    if (a == 0) return ProcedureAnswer::invalid_input("a must not be 0 (the equation is not quadratic)");
    const double d = b * b - 4 * a * c;
    // Large coefficients overflow: b = 1e200 makes b * b infinite. Stopping here keeps infinities
    // and NaN out of the branch choice and the square roots below.
    if (!std::isfinite(d)) return ProcedureAnswer::invalid_input("the coefficients are too large");
    json::Value r1, r2;
    if (d >= 0) {
        // The larger root without cancellation, the other from the product c / a.
        const double q = -0.5 * (b + std::copysign(std::sqrt(d), b));
        // b and the copied root have the same sign, so q is a sum that loses no digits. For a = 1,
        // b = -3, c = 2: d = 1, q = 2, and the roots are 2 and 2 / 2 = 1. When q is 0, dividing by
        // it is impossible and -b / (2a) is used instead.
        double x1 = q / a, x2 = q != 0 ? c / q : -b / (2 * a);
        // Fixes the order, so root1 is the smaller real root whatever the signs of a and b.
        if (x1 > x2) std::swap(x1, x2);
        r1 = complex_value(x1, 0.0);
        r2 = complex_value(x2, 0.0);
    } else {
        // The absolute value of a keeps im positive, so root1 has the negative imaginary part even
        // when a is negative. a = 1, b = 2, c = 5 gives d = -16 and the roots -1 - 2i and -1 + 2i.
        const double re = -b / (2 * a), im = std::sqrt(-d) / (2 * std::fabs(a));
        r1 = complex_value(re, -im);
        r2 = complex_value(re, im);
    }
    return ProcedureAnswer::solved({{"root1", std::move(r1)}, {"root2", std::move(r2)}, {"discriminant", num(d)}},
                                   0.0);
}

ProcedureAnswer solve_shift_cipher(const ProcedureInputs& in) {
    std::string s = find(in, "text")->as_text();
    // The remainder of a negative number is negative or zero in C++, so 26 is added and the
    // remainder taken again. A shift of -3 becomes 23, and k lies in 0..25.
    const int64_t k = ((find(in, "shift")->as_integer() % 26) + 26) % 26;
    for (char& ch : s) {
        // Wraps inside the alphabet: y with k = 3 gives (24 + 3) % 26 = 1, which is b. Bytes that
        // are not ASCII letters pass through.
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>('a' + (ch - 'a' + k) % 26);
        else if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>('A' + (ch - 'A' + k) % 26);
    }
    return ProcedureAnswer::solved({{"cipher", json::Value(std::move(s))}}, 0.0);
}

// The length in bits of the text under a Huffman code of its bytes: the sum
// of the weights of every merge (one bit per character for a single symbol).
ProcedureAnswer solve_prefix_code(const ProcedureInputs& in) {
    const std::string& s = find(in, "text")->as_text();
    std::vector<uint64_t> counts(256, 0);
    // The unsigned type matters: a byte of 0x80 or more must index the table as 128..255, not as a
    // negative number.
    for (unsigned char ch : s) ++counts[ch];
    std::vector<uint64_t> w;
    for (uint64_t c : counts)
        if (c) w.push_back(c);
    // Counted now because the merges below shrink w to one entry.
    const auto symbols = static_cast<uint64_t>(w.size());
    uint64_t bits = 0;
    // One symbol leaves nothing to merge, so its count is the length. Empty text skips this and
    // the loop and gives 0 bits.
    if (w.size() == 1) bits = w.front();
    while (w.size() > 1) {
        // Descending order puts the two smallest weights at the back, where they are cheap to
        // remove. For "aabc" the weights 2, 1, 1 merge to 2, then 2 and 2 merge to 4, so bits is 2
        // + 4 = 6.
        std::stable_sort(w.begin(), w.end(), std::greater<uint64_t>());
        const uint64_t m = w[w.size() - 1] + w[w.size() - 2];
        w.resize(w.size() - 2);
        w.push_back(m);
        bits += m;
    }
    return ProcedureAnswer::solved({{"bits", json::Value(bits)}, {"symbols", json::Value(symbols)}}, 0.0);
}

// A boolean formula read by precedence climbing: not, and (nand), xor, or
// (nor), implies (right to left), iff (xnor); constants 0, 1, true, false.
class Logic {
public:
    // Keeps a view, not a copy, so the text must outlive this object.
    explicit Logic(std::string_view text) : t_(text) {}

    // The variables in order of first appearance; an error text when it does not read.
    std::string scan(std::vector<std::string>& vars) {
        // Scan and eval run the same parser; a non-null vars_ makes it collect names instead of
        // looking up values. The caller's list is added to, not cleared, which lets two formulas
        // share one list.
        pos_ = 0;
        env_ = nullptr;
        vars_ = &vars;
        error_.clear();
        depth_ = 0;
        parse_iff();
        skip();
        // Text left over after a complete formula is an error. For "p q" parsing stops at offset 2
        // and the message says character 3; positions count bytes from 1.
        if (error_.empty() && pos_ < t_.size()) error_ = "cannot read the formula at character " + std::to_string(pos_ + 1);
        return error_;
    }

    // The formula's value; none when the thread's work budget refuses a step.
    std::optional<bool> eval(const std::vector<std::string>& names, const std::vector<bool>& values) {
        // No tree is kept: each call reads the text again and computes the value on the way. names
        // and values run in parallel and are only borrowed for the call. Run scan first, since
        // leftover text is not checked here.
        pos_ = 0;
        names_ = &names;
        env_ = &values;
        vars_ = nullptr;
        depth_ = 0;
        error_.clear();
        const bool v = parse_iff();
        if (!error_.empty()) return std::nullopt;
        return v;
    }

private:
    // None stands both for the end of the text and for a character that starts no token; parse_not
    // tells them apart by pos_.
    enum Op { None, Not, And, Nand, Xor, Or, Nor, Implies, Iff, Xnor, Open, Close, True, False, Var };

    void skip() {
        while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t')) ++pos_;
    }

    // The next token without consuming it; `len` is its length in bytes.
    Op peek(std::size_t& len, std::string& word) {
        // Blanks are consumed even though the token is not, so pos_ then stands on the token's
        // first byte and a caller accepts it by adding len.
        skip();
        len = 0;
        if (pos_ >= t_.size()) return None;
        const std::string_view r = t_.substr(pos_);
        // The first match wins, so a longer spelling must precede its own prefix: with "&" ahead
        // of "&&", the second "&" would be read as a missing operand.
        static constexpr std::pair<std::string_view, Op> kSymbols[] = {
            {"<->", Iff}, {"<=>", Iff}, {"->", Implies}, {"=>", Implies}, {"&&", And}, {"||", Or},
            {"\xC2\xAC", Not}, {"\xE2\x86\x92", Implies}, {"\xE2\x86\x94", Iff}, {"\xE2\x87\x92", Implies},
            {"\xE2\x87\x94", Iff}, {"\xE2\x88\xA7", And}, {"\xE2\x88\xA8", Or}, {"\xE2\x8A\x95", Xor},
            {"!", Not}, {"~", Not}, {"&", And}, {"|", Or}, {"^", Xor}, {"(", Open}, {")", Close},
            {"0", False}, {"1", True}};
        for (const auto& [sym, op] : kSymbols)
            if (r.substr(0, sym.size()) == sym) {
                len = sym.size();
                return op;
            }
        auto word_char = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        };
        // The constants 0 and 1 were matched above, so a digit that gets here starts no token.
        // Digits may still follow a letter, as in p1.
        if (!word_char(r[0]) || (r[0] >= '0' && r[0] <= '9')) return None;
        while (len < r.size() && word_char(r[len])) ++len;
        // The word keeps its spelling and only the keyword test ignores case, so AND is an
        // operator while P and p are two variables.
        word.assign(r.substr(0, len));
        std::string lower = word;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        static constexpr std::pair<std::string_view, Op> kWords[] = {
            {"not", Not}, {"and", And}, {"nand", Nand}, {"xor", Xor}, {"or", Or}, {"nor", Nor},
            {"implies", Implies}, {"iff", Iff}, {"xnor", Xnor}, {"true", True}, {"false", False}};
        for (const auto& [w, op] : kWords)
            if (lower == w) return op;
        return Var;
    }

    // Keeps the first message and jumps to the end of the text. Each later peek then gives None,
    // so the operator loops stop and the recursion unwinds without further checks. The false
    // result lets a parser return the call directly.
    bool fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        pos_ = t_.size();
        return false;
    }

    bool parse_iff() {
        bool v = parse_implies();
        std::size_t len;
        std::string w;
        for (Op op = peek(len, w); op == Iff || op == Xnor; op = peek(len, w)) {
            pos_ += len;
            // The right side has to be parsed whatever v is, and == evaluates both operands. Iff
            // and xnor are the same operation here.
            v = v == parse_implies();
        }
        return v;
    }
    bool parse_implies() {
        const bool v = parse_or();
        std::size_t len;
        std::string w;
        if (peek(len, w) != Implies) return v;
        pos_ += len;
        if (++depth_ > kMaxDepth) return fail("the formula is nested too deeply");
        // The recursion makes arrows group to the right: 0 -> 1 -> 0 is 0 -> (1 -> 0), which is
        // true, where grouping to the left would give false. It also costs one depth level per
        // arrow, hence the limit above.
        const bool rhs = parse_implies();
        --depth_;
        return !v || rhs;
    }
    bool parse_or() {
        bool v = parse_xor();
        std::size_t len;
        std::string w;
        for (Op op = peek(len, w); op == Or || op == Nor; op = peek(len, w)) {
            pos_ += len;
            // Stored before combining, because v || parse_xor() would skip the call when v is true
            // and leave the operand unread. Or and nor share one level and group left to right: 1
            // nor 0 or 1 is (1 nor 0) or 1, which is true.
            const bool rhs = parse_xor();
            v = op == Or ? (v || rhs) : !(v || rhs);
        }
        return v;
    }
    bool parse_xor() {
        bool v = parse_and();
        std::size_t len;
        std::string w;
        for (Op op = peek(len, w); op == Xor; op = peek(len, w)) {
            pos_ += len;
            v = v != parse_and();
        }
        return v;
    }
    bool parse_and() {
        bool v = parse_not();
        std::size_t len;
        std::string w;
        for (Op op = peek(len, w); op == And || op == Nand; op = peek(len, w)) {
            pos_ += len;
            // Parsed into a variable for the same reason as in parse_or: a false v must not stop
            // the operand from being consumed.
            const bool rhs = parse_not();
            v = op == And ? (v && rhs) : !(v && rhs);
        }
        return v;
    }
    bool parse_not() {
        std::size_t len;
        std::string w;
        // One counted step per operand, so that a long formula tried under many
        // assignments stays within a figure's step limit.
        if (!count_work_step()) return fail("the work limit was reached");
        const Op op = peek(len, w);
        // Parentheses and chains of not come back through here, and arrows add to the same
        // counter, so one limit bounds the whole recursion. A failure may leave the counter
        // raised; scan and eval reset it.
        if (++depth_ > kMaxDepth) return fail("the formula is nested too deeply");
        bool v = false;
        switch (op) {
            // Applies to the next operand only, so !p & q reads as (!p) & q.
            case Not: pos_ += len; v = !parse_not(); break;
            case Open:
                pos_ += len;
                // Starts again at the loosest operator, so a parenthesis can hold a whole formula.
                v = parse_iff();
                if (peek(len, w) != Close) {
                    fail("a parenthesis is not closed");
                    break;
                }
                pos_ += len;
                break;
            case True: pos_ += len; v = true; break;
            case False: pos_ += len; v = false; break;
            case Var:
                pos_ += len;
                // While scanning, a variable is recorded once and counts as false; that value is
                // discarded.
                if (vars_) {
                    if (std::find(vars_->begin(), vars_->end(), w) == vars_->end()) vars_->push_back(w);
                } else if (env_) {
                    // There is no early exit, so when a name is listed twice its last value
                    // counts.
                    for (std::size_t i = 0; i < names_->size(); ++i)
                        if ((*names_)[i] == w) v = (*env_)[i];
                }
                break;
            default:
                // An operator or a closing parenthesis where an operand is due also arrives here,
                // not just unreadable text.
                fail(pos_ >= t_.size() ? std::string("the formula ends too early")
                                       : "cannot read the formula at character " + std::to_string(pos_ + 1));
        }
        --depth_;
        return v;
    }

    static constexpr int kMaxDepth = 200;
    std::string_view t_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    // At most one of vars_ and env_ is set during a parse, and that selects collecting or
    // evaluating. names_ is read only together with env_.
    std::vector<std::string>* vars_ = nullptr;
    const std::vector<std::string>* names_ = nullptr;
    const std::vector<bool>* env_ = nullptr;
    std::string error_;
};

ProcedureAnswer solve_truth_value(const ProcedureInputs& in) {
    const std::string& f = find(in, "f")->as_text();
    Logic logic(f);
    std::vector<std::string> vars;
    // Scanning first rejects a bad formula before the assignments are looked at, and gives the
    // names that must have a value.
    if (std::string e = logic.scan(vars); !e.empty()) return ProcedureAnswer::invalid_input("f: " + e);
    // "name = value" entries separated by commas, semicolons or blanks.
    std::vector<std::string> names;
    std::vector<bool> values;
    const std::string& at = find(in, "at")->as_text();
    std::size_t i = 0;
    auto sep = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == ';'; };
    auto word = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    while (true) {
        while (i < at.size() && sep(at[i])) ++i;
        if (i >= at.size()) break;
        // j runs to the end of the name and past the sign, k to the end of the value. In "p = 1, q
        // = 0" the first entry has its name at 0..1 and its value at 4..5, and i continues from 5.
        std::size_t j = i;
        while (j < at.size() && word(at[j])) ++j;
        std::string name = at.substr(i, j - i);
        while (j < at.size() && (at[j] == ' ' || at[j] == '\t')) ++j;
        // An empty name means the entry starts with a character that cannot be in a word. A colon
        // is accepted in place of the equals sign.
        if (name.empty() || j >= at.size() || (at[j] != '=' && at[j] != ':'))
            return ProcedureAnswer::invalid_input("at: write the truth values as 'p = 1, q = 0'");
        ++j;
        while (j < at.size() && (at[j] == ' ' || at[j] == '\t')) ++j;
        std::size_t k = j;
        while (k < at.size() && word(at[k])) ++k;
        std::string v = at.substr(j, k - j);
        for (char& c : v)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (v == "1" || v == "true" || v == "t") values.push_back(true);
        else if (v == "0" || v == "false" || v == "f") values.push_back(false);
        else return ProcedureAnswer::invalid_input("at: the value of " + name + " is not 0, 1, true or false");
        // Added only once the value was accepted, which keeps names and values the same length.
        // Names the formula does not use are allowed, and a repeated name is stored again.
        names.push_back(std::move(name));
        i = k;
    }
    for (const std::string& v : vars)
        if (std::find(names.begin(), names.end(), v) == names.end())
            return ProcedureAnswer::invalid_input("at: no value for the variable " + v);
    // scan has already accepted this same text, so what can still stop eval is the work budget.
    const std::optional<bool> v = logic.eval(names, values);
    if (!v) return ProcedureAnswer::invalid_input("f: the work limit was reached");
    return ProcedureAnswer::solved({{"value", json::Value(*v)}}, 0.0);
}

ProcedureAnswer solve_satisfiable(const ProcedureInputs& in) {
    const std::string& f = find(in, "f")->as_text();
    Logic logic(f);
    std::vector<std::string> vars;
    if (std::string e = logic.scan(vars); !e.empty()) return ProcedureAnswer::invalid_input("f: " + e);
    // Each variable doubles the table: 12 of them make 4096 rows, and every row parses the formula
    // again.
    if (vars.size() > 12) return ProcedureAnswer::invalid_input("f: at most 12 variables, got " + std::to_string(vars.size()));
    // Sorting makes the row order, and so the witness, depend on the names rather than on where
    // they appear in the formula.
    std::stable_sort(vars.begin(), vars.end());
    const uint64_t rows = uint64_t{1} << vars.size();
    uint64_t models = 0;
    json::Value witness;
    for (uint64_t r = 0; r < rows; ++r) {
        std::vector<bool> values;
        // The first variable takes the highest bit, so rows count upward like a printed truth
        // table: with p and q, row 1 is p = 0, q = 1.
        for (std::size_t i = 0; i < vars.size(); ++i) values.push_back((r >> (vars.size() - 1 - i)) & 1u);
        const std::optional<bool> v = logic.eval(vars, values);
        if (!v) return ProcedureAnswer::invalid_input("f: the work limit was reached");
        if (!*v) continue;
        // Only the first true row is kept, so the witness is the lowest one. A formula with no
        // variables has a single row, and its witness, if true, is an empty object.
        if (models++ == 0) {
            witness = json::Value::object();
            for (std::size_t i = 0; i < vars.size(); ++i) witness.append(vars[i], json::Value(static_cast<bool>(values[i])));
        }
    }
    return ProcedureAnswer::solved({{"satisfiable", json::Value(models > 0)}, {"tautology", json::Value(models == rows)},
                                    {"models", json::Value(models)}, {"witness", std::move(witness)}},
                                   0.0);
}

ProcedureAnswer solve_equivalent(const ProcedureInputs& in) {
    Logic f(find(in, "f")->as_text()), g(find(in, "g")->as_text());
    std::vector<std::string> vars;
    if (std::string e = f.scan(vars); !e.empty()) return ProcedureAnswer::invalid_input("f: " + e);
    // Appends to the list f filled, so the table covers the union of the variables. For p against
    // p | q the rows are over p and q, and they differ only at p = 0, q = 1.
    if (std::string e = g.scan(vars); !e.empty()) return ProcedureAnswer::invalid_input("g: " + e);
    if (vars.size() > 12) return ProcedureAnswer::invalid_input("at most 12 variables, got " + std::to_string(vars.size()));
    uint64_t differ = 0;
    for (uint64_t r = 0; r < (uint64_t{1} << vars.size()); ++r) {
        std::vector<bool> values;
        for (std::size_t i = 0; i < vars.size(); ++i) values.push_back((r >> (vars.size() - 1 - i)) & 1u);
        const std::optional<bool> a = f.eval(vars, values), b = g.eval(vars, values);
        if (!a || !b) return ProcedureAnswer::invalid_input("the work limit was reached");
        differ += *a != *b;
    }
    return ProcedureAnswer::solved({{"equivalent", json::Value(differ == 0)}, {"differ", json::Value(differ)}}, 0.0);
}

// Letter pairs, one gene each ("AaBb"); both parents over the same genes.
ProcedureAnswer solve_genetic_cross(const ProcedureInputs& in) {
    std::string p[2];
    for (int i = 0; i < 2; ++i) {
        const char* symbol = i == 0 ? "p1" : "p2";
        std::string_view t = find(in, symbol)->as_text();
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        p[i] = std::string(t);
        bool ok = p[i].size() % 2 == 0 && !p[i].empty();
        for (std::size_t j = 0; ok && j < p[i].size(); j += 2) {
            const char a = p[i][j], b = p[i][j + 1];
            auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
            // Setting bit 0x20 folds the case of an ASCII letter, so Aa and aA pass while Ab does
            // not. The letter tests are needed because the bit also makes some other characters
            // equal.
            ok = letter(a) && letter(b) && (a | 0x20) == (b | 0x20);
        }
        if (!ok) return ProcedureAnswer::invalid_input(std::string(symbol) + ": write one letter pair per gene, as 'AaBb'");
    }
    if (p[0].size() != p[1].size())
        return ProcedureAnswer::invalid_input("the parents must have the same genes");
    // Each gene multiplies in its own share. dominant requires an uppercase letter in every gene
    // and recessive requires none in any, so with several genes the two need not add up to 1.
    double dominant = 1.0, recessive = 1.0;
    for (std::size_t j = 0; j < p[0].size(); j += 2) {
        if ((p[0][j] | 0x20) != (p[1][j] | 0x20)) return ProcedureAnswer::invalid_input("the parents must have the same genes");
        auto lower_share = [](const std::string& g, std::size_t at) {
            // The share of this parent's two letters that are lowercase: 0, 0.5 or 1. The
            // comparison is enough because both are known to be letters.
            return ((g[at] >= 'a') + (g[at + 1] >= 'a')) / 2.0;
        };
        // Aa with Aa gives 0.5 * 0.5 = 0.25, so dominant is 0.75. For AaBb with AaBb the products
        // are 0.5625 and 0.0625.
        const double both_lower = lower_share(p[0], j) * lower_share(p[1], j);
        dominant *= 1.0 - both_lower;
        recessive *= both_lower;
    }
    return ProcedureAnswer::solved({{"p_dominant", num(dominant)}, {"p_recessive", num(recessive)}}, 0.0);
}

ProcedureAnswer solve_shortest_path(const ProcedureInputs& in) {
    const std::vector<Edge>& edges = find(in, "g")->as_edges();
    auto trimmed = [&](const char* s) {
        std::string_view t = find(in, s)->as_text();
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        return std::string(t);
    };
    const std::string from = trimmed("from"), to = trimmed("to");
    std::vector<std::string> nodes;
    // Adds an unknown name as a side effect. The loop over the edges uses that to number the
    // nodes; afterwards the calls are plain lookups, since from and to are checked first.
    auto index = [&](const std::string& n) {
        auto it = std::find(nodes.begin(), nodes.end(), n);
        if (it != nodes.end()) return static_cast<std::size_t>(it - nodes.begin());
        nodes.push_back(n);
        return nodes.size() - 1;
    };
    for (const Edge& e : edges) {
        if (!e.weight) return ProcedureAnswer::invalid_input("g: every edge needs a weight, as 'A-B 4'");
        // The search fixes a node's distance when it is picked, which holds only if no later edge
        // can make a path shorter.
        if (*e.weight < 0) return ProcedureAnswer::invalid_input("g: weights must not be negative");
        index(e.u);
        index(e.v);
    }
    // Looks without adding; calling index here would turn a misspelled endpoint into a node.
    const auto known = [&](const std::string& n) { return std::find(nodes.begin(), nodes.end(), n) != nodes.end(); };
    if (!known(from)) return ProcedureAnswer::invalid_input("from: " + from + " is not a node of g");
    if (!known(to)) return ProcedureAnswer::invalid_input("to: " + to + " is not a node of g");
    // Dijkstra over an undirected graph of at most 400 nodes, by scanning.
    const std::size_t n = nodes.size();
    std::vector<double> dist(n, INFINITY);
    // The value n is no valid index, so it marks a node without a predecessor.
    std::vector<std::size_t> prev(n, n);
    std::vector<bool> done(n, false);
    dist[index(from)] = 0;
    for (std::size_t round = 0; round < n; ++round) {
        if (!count_work_step()) return ProcedureAnswer::invalid_input("the work limit was reached");
        std::size_t u = n;
        for (std::size_t i = 0; i < n; ++i)
            if (!done[i] && dist[i] < INFINITY && (u == n || dist[i] < dist[u])) u = i;
        if (u == n) break;
        done[u] = true;
        for (const Edge& e : edges) {
            const std::size_t a = index(e.u), b = index(e.v);
            if (a != u && b != u) continue;
            // Edges have no direction, so the other end may be either u or v of the edge.
            const std::size_t o = a == u ? b : a;
            // The strict comparison keeps the first route found when two are equally long. With
            // A-B 4, A-C 1 and C-B 2, B is first 4 through A, then 3 through C.
            if (dist[u] + *e.weight < dist[o]) {
                dist[o] = dist[u] + *e.weight;
                prev[o] = u;
            }
        }
    }
    const std::size_t t = index(to);
    if (!(dist[t] < INFINITY)) return ProcedureAnswer::invalid_input("no path leads from " + from + " to " + to);
    std::vector<std::size_t> order;
    // Follows predecessors from the target to the start, whose entry is still n, so the list is
    // reversed below: B, C, A becomes A, C, B. When from equals to, the path is that one node and
    // the distance 0.
    for (std::size_t v = t; v != n; v = prev[v]) order.push_back(v);
    json::Value path = json::Value::array();
    for (auto it = order.rbegin(); it != order.rend(); ++it) path.push_back(nodes[*it]);
    return ProcedureAnswer::solved({{"distance", num(dist[t])}, {"path", std::move(path)}}, 0.0);
}

ProcedureAnswer solve_vector_sum(const ProcedureInputs& in) {
    const std::vector<double>& u = find(in, "u")->as_vector();
    const std::vector<double>& v = find(in, "v")->as_vector();
    json::Value sum = json::Value::array(), difference = json::Value::array();
    // Reads two components of each vector, so both must have at least two.
    for (std::size_t i = 0; i < 2; ++i) {
        sum.push_back(num(u[i] + v[i]));
        difference.push_back(num(u[i] - v[i]));
    }
    return ProcedureAnswer::solved({{"sum", std::move(sum)}, {"difference", std::move(difference)}}, 0.0);
}

}  // namespace

// A view straight over the linked bytes, with no copy, so it stays valid for the whole run.
std::string_view test_model_document() {
    return {reinterpret_cast<const char*>(qv_test_model_json), static_cast<std::size_t>(qv_test_model_json_size)};
}

// Maps a capability's key to its solver by exact match. A key without a solver is answered as not
// handled, which is distinct from an invalid input.
ProcedureAnswer test_model_solver(std::string_view key, const ProcedureInputs& inputs) {
    if (key == "combinations") return solve_combinations(inputs);
    if (key == "text_tools") return solve_text_tools(inputs);
    if (key == "vector_stats") return solve_vector_stats(inputs);
    if (key == "matrix_info") return solve_matrix_info(inputs);
    if (key == "graph_weight") return solve_graph_weight(inputs);
    if (key == "probe") return solve_probe(inputs);
    if (key == "quadratic_roots") return solve_quadratic_roots(inputs);
    if (key == "shift_cipher") return solve_shift_cipher(inputs);
    if (key == "prefix_code") return solve_prefix_code(inputs);
    if (key == "truth_value") return solve_truth_value(inputs);
    if (key == "satisfiable") return solve_satisfiable(inputs);
    if (key == "equivalent") return solve_equivalent(inputs);
    if (key == "genetic_cross") return solve_genetic_cross(inputs);
    if (key == "shortest_path") return solve_shortest_path(inputs);
    if (key == "vector_sum") return solve_vector_sum(inputs);
    return ProcedureAnswer::not_handled();
}

const Model& test_model() {
    // Built once; never destroyed, so worker threads may read it until exit.
    static const Model* model = [] {
        // The initializer of a function-local static runs once even when several threads arrive
        // together; the others wait for it.
        auto loaded = load_pack(test_model_document());
        if (!loaded.ok()) std::abort();  // the document is part of the build
        auto* m = new Model(loaded.take());
        // Set before the pointer is returned, so no caller can see the model without its solver.
        m->native = test_model_solver;
        return m;
    }();
    return *model;
}

}  // namespace qv
