#include "ask/notation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "text/number.h"

namespace qv {
namespace {

enum class Op { Less, AtMost, Greater, AtLeast, Equal };
enum class Tail { None, Above, Below, Between, AtLeast, AtMost, Exactly };

bool symbol_at(Tokens t, std::size_t i, std::string_view s) {
    return i < t.size() && t[i].kind == QuestionTokenKind::Symbol && t[i].text == s;
}

// A comparison at i: "<", "<=", ">", ">=", "=" ("≤" and "≥" reach us as two symbols).
std::optional<Op> op_at(Tokens t, std::size_t i, std::size_t& after) {
    const bool eq_next = symbol_at(t, i + 1, "=") && !t[i + 1].space_before;
    if (symbol_at(t, i, "<")) { after = i + (eq_next ? 2 : 1); return eq_next ? Op::AtMost : Op::Less; }
    if (symbol_at(t, i, ">")) { after = i + (eq_next ? 2 : 1); return eq_next ? Op::AtLeast : Op::Greater; }
    if (symbol_at(t, i, "=")) { after = i + 1; return Op::Equal; }
    return std::nullopt;
}

// The random variable of a statement: X, Y, another capital letter as
// textbooks name one ("P(T > 700)" for a lifetime), or a sample mean written
// xbar, x-bar or x̄.
bool variable_at(Tokens t, std::size_t i) {
    if (i >= t.size() || t[i].kind != QuestionTokenKind::Word) return false;
    const std::string& w = t[i].lower;
    // Z is the standard normal variable, not one of the question's own.
    if (t[i].text.size() == 1 && t[i].text[0] >= 'A' && t[i].text[0] < 'Z') return true;
    return w == "x" || w == "y" || w == "xbar" || w == "ybar" || w == "x-bar" || w == "y-bar" || w == "x\u0304" ||
           w == "y\u0304";
}

bool number_at(Tokens t, std::size_t i) { return i < t.size() && t[i].kind == QuestionTokenKind::Number; }

struct Statement {
    std::size_t from = 0, to = 0;  // tokens [from, to), "P" to ")"
    bool between = false;
    Op op = Op::Equal;             // of the single bound
    Op lower_op = Op::Less, upper_op = Op::Less;
    std::size_t bound = 0, lower = 0, upper = 0;  // number tokens
    bool sample_mean = false;
};

// "P(" at i: the index after the parenthesis, or 0 when none opens there.
std::size_t opens_at(Tokens t, std::size_t i) {
    if (i + 1 >= t.size() || t[i].kind != QuestionTokenKind::Word || t[i].lower != "p") return 0;
    return symbol_at(t, i + 1, "(") && !t[i + 1].space_before ? i + 2 : 0;
}

// The variable named in words, "P(lifetime > 1500)", "P(sample mean < 9.7)":
// up to three plain words before a comparison; their count, or 0.
std::size_t worded_variable_at(Tokens t, std::size_t i, bool& sample_mean) {
    std::size_t n = 0;
    bool mean = false;
    while (n < 3 && i + n < t.size() && t[i + n].kind == QuestionTokenKind::Word &&
           std::all_of(t[i + n].text.begin(), t[i + n].text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '-'; })) {
        const std::string& w = t[i + n].lower;
        if (w == "mean" || w == "average") mean = true;
        ++n;
    }
    if (n == 0 || !(symbol_at(t, i + n, "<") || symbol_at(t, i + n, ">") || symbol_at(t, i + n, "="))) return 0;
    sample_mean = mean;
    return n;
}

// The bound's closing parenthesis, after one unit word at most ("P(T < 25 min)").
std::size_t closes_after(Tokens t, std::size_t k) {
    if (symbol_at(t, k + 1, ")")) return k + 1;
    if (k + 2 < t.size() && t[k + 1].kind == QuestionTokenKind::Word && symbol_at(t, k + 2, ")")) return k + 2;
    return 0;
}

// "P(X > 3)" or "P(3 < X < 7)" at i.
std::optional<Statement> statement_in(Tokens t, std::size_t i) {
    const std::size_t j = opens_at(t, i);
    if (j == 0) return std::nullopt;
    Statement s;
    s.from = i;
    std::size_t k = 0;
    bool worded_mean = false;
    std::size_t words = variable_at(t, j) ? 1 : worded_variable_at(t, j, worded_mean);
    if (words > 0) {
        auto op = op_at(t, j + words, k);
        const std::size_t close = op && number_at(t, k) ? closes_after(t, k) : 0;
        if (close == 0) return std::nullopt;
        s.op = *op;
        s.bound = k;
        s.sample_mean = t[j].lower.ends_with("bar") || worded_mean;
        s.to = close + 1;
        return s;
    }
    if (!number_at(t, j)) return std::nullopt;
    auto op1 = op_at(t, j + 1, k);
    if (!op1) return std::nullopt;
    const std::size_t var = k;
    words = variable_at(t, k) ? 1 : worded_variable_at(t, k, worded_mean);
    if (words == 0) return std::nullopt;
    auto op2 = op_at(t, k + words, k);
    if (!op2 || !number_at(t, k) || !symbol_at(t, k + 1, ")")) return std::nullopt;
    const bool up = (*op1 == Op::Less || *op1 == Op::AtMost) && (*op2 == Op::Less || *op2 == Op::AtMost);
    if (!up) return std::nullopt;
    s.between = true;
    s.lower_op = *op1;
    s.upper_op = *op2;
    s.lower = j;
    s.upper = k;
    s.sample_mean = t[var].lower.ends_with("bar") || worded_mean;
    s.to = k + 2;
    return s;
}

// "P(X > 130) = ?" asks for it: "=" followed by a question mark, or by
// nothing, gives no value.
bool asked_with_equals(Tokens t, std::size_t k) {
    // "P(X = 3) = ___": a blank to fill in asks as a question mark does.
    auto blank = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of('_') == std::string::npos;
    };
    return symbol_at(t, k, "=") && (k + 1 >= t.size() || t[k + 1].text == "?" || blank(t[k + 1].text));
}

std::optional<Statement> statement_at(Tokens t, std::size_t i) {
    auto r = statement_in(t, i);
    // "P(X > k) = 0.2" gives the probability: it is not the one asked.
    if (r && !asked_with_equals(t, r->to) &&
        (symbol_at(t, r->to, "=") || symbol_at(t, r->to, "<") || symbol_at(t, r->to, ">")))
        return std::nullopt;
    return r;
}

// The tail a capability's name gives ("Normal probability above a value",
// "Poisson probability: at least k events").
Tail tail_of(const WrittenNotation& notation, const Procedure& p) {
    const std::string name = lower_text(p.name);
    auto has = [&](std::string_view w) { return name.find(w) != std::string::npos; };
    if (has("above")) return Tail::Above;
    if (has("below")) return Tail::Below;
    if (has("between")) return Tail::Between;
    if (has("at least")) return Tail::AtLeast;
    if (has("at most")) return Tail::AtMost;
    if (has("exactly")) return Tail::Exactly;
    // A family whose probability is always of one value (k successes drawn).
    for (const NotationFamily& f : notation.families)
        if (f.unnamed_tail_exactly && has(f.name)) return Tail::Exactly;
    return Tail::None;
}

const ProcedureInput* input_named(const Procedure& p, std::string_view symbol) {
    for (const ProcedureInput& in : p.inputs)
        if (in.symbol == symbol) return &in;
    return nullptr;
}

std::string statement_text(Tokens t, const Statement& s) {
    std::string out;
    for (std::size_t i = s.from; i < s.to; ++i) {
        const bool tight = i == s.from || t[i - 1].text == "(" || t[i].text == "(" || t[i].text == ")" ||
                           (t[i].text == "=" && !t[i].space_before && (t[i - 1].text == "<" || t[i - 1].text == ">"));
        if (!tight) out += ' ';
        out += t[i].text;
    }
    return out;
}

json::Value as_written(const QuestionToken& t) {
    if (auto v = json::Value::from_number_text(t.text)) return std::move(*v);
    return json::Value::from_double(t.value);
}

bool whole(double x) { return std::isfinite(x) && std::floor(x) == x && std::fabs(x) < 1e15; }

}  // namespace

namespace {

struct StatementReading {
    PlacedInputs placed;
    std::unordered_map<std::string, json::Value> written;
    std::vector<std::string> doubts;
    std::size_t from = 0, to = 0;
    bool read = false;  // a statement of this capability's own tail, its bound placed
    std::string output;  // the output it asks for, when not the main one
};

// The variable of a family's capability that names no tail ("first success
// on trial k", "r-th success on trial n"): its one input that is no parameter
// of the family written in its name.
const ProcedureInput* family_variable(const WrittenNotation& notation, const Procedure& p) {
    const std::string name = lower_text(p.name);
    for (const NotationFamily& f : notation.families) {
        if (!f.unnamed_tail_exactly || f.parameters.empty() || name.find(f.name) == std::string::npos) continue;
        const ProcedureInput* found = nullptr;
        for (const ProcedureInput& in : p.inputs) {
            if (std::find(f.parameters.begin(), f.parameters.end(), in.symbol) != f.parameters.end()) continue;
            if (found) return nullptr;
            found = &in;
        }
        return found;
    }
    return nullptr;
}

// The output giving P(X <= k) beside the main probability; null when none.
const ProcedureOutput* cumulative_output(const Procedure& p) {
    for (const ProcedureOutput& o : p.outputs)
        if (o.meaning.starts_with("P(X <= k)")) return &o;
    return nullptr;
}

// Read as a function of its own so that the asked result can ask again.
void read_statement(const WrittenNotation& notation, const Procedure& p, Tokens tokens, StatementReading& out) {
    PlacedInputs& placed = out.placed;
    std::unordered_map<std::string, json::Value>& written = out.written;
    std::vector<std::string>& doubts = out.doubts;
    // "P(X > 25) = 0.05" gives a probability of a stated bound: solving for a
    // mean or a spread from it is nothing a capability here does.
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (auto st = statement_in(tokens, i); st && symbol_at(tokens, st->to, "=") && !asked_with_equals(tokens, st->to)) {
            const std::string given = number_at(tokens, st->to + 1) ? " = " + tokens[st->to + 1].text : std::string();
            doubts.push_back("the question gives " + statement_text(tokens, *st) + given + ", which this reader does not read");
            return;
        }
    const Tail tail = tail_of(notation, p);
    // "λ = 6, P(X <= 4) = ?": a question of symbols alone names no family, and
    // a family whose parameter's symbol another family shares needs its name.
    const std::string own_name = lower_text(p.name);
    const NotationFamily* unsaid = nullptr;
    for (const NotationFamily& f : notation.families)
        if (f.needs_its_name && own_name.find(f.name) != std::string::npos) unsaid = &f;
    if (unsaid &&
        std::none_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
            return t.kind == QuestionTokenKind::Word && char_count(t.text) >= 2 &&
                   std::any_of(t.text.begin(), t.text.end(), [](char c) { return c >= 'A' && c <= 'z' && std::isalpha(static_cast<unsigned char>(c)); });
        })) {
        doubts.push_back("the question writes only symbols, which do not say whether the distribution is " + unsaid->name);
    }
    // "P(X < 41)?" asks for a probability: a capability that takes one as an
    // input and gives something else (the inverse normal) does not give it.
    if (tail == Tail::None) {
        const ProcedureInput* chance = input_named(p, "p");
        if (!chance || p.primary == "probability") return;
        for (std::size_t i = 0; i < tokens.size(); ++i)
            if (auto st = statement_at(tokens, i)) {
                doubts.push_back("the question asks for " + statement_text(tokens, *st) +
                                 ", a probability this capability takes rather than gives");
                return;
            }
        return;
    }
    const ProcedureInput* x = input_named(p, tail == Tail::Above || tail == Tail::Below ? "x" : "k");
    if (!x && tail == Tail::Exactly) x = family_variable(notation, p);
    const ProcedureInput* a = input_named(p, "a");
    const ProcedureInput* b = input_named(p, "b");
    if (tail == Tail::Between ? !(a && b) : !x) return;

    std::vector<Statement> found;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (auto st = statement_at(tokens, i)) {
            found.push_back(*st);
            i = st->to - 1;
        }
    if (found.empty()) return;
    if (found.size() > 1) {
        doubts.push_back("the question writes several probabilities");
        return;
    }
    const Statement& st = found.front();
    out.from = st.from;
    out.to = st.to;
    const std::string text = statement_text(tokens, st);
    auto other_tail = [&] { doubts.push_back("the question asks for " + text + ", which is not the probability this capability gives"); };
    // A statement about a sample mean belongs to a capability of sample means.
    if (st.sample_mean && !input_named(p, "n")) {
        doubts.push_back("the question asks for " + text + ", the probability of a sample mean");
        return;
    }
    auto place = [&](const ProcedureInput& in, const QuestionToken& t, double value) {
        if (in.type == "integer") {
            if (!whole(value)) {
                doubts.push_back(in.symbol + " is a count, but " + text + " does not give a whole number");
                return;
            }
            placed.insert_or_assign(in.symbol, InputValue::integer(static_cast<int64_t>(value)));
        } else {
            placed.insert_or_assign(in.symbol, InputValue::real(value));
        }
        if (value == t.value) written.insert_or_assign(in.symbol, as_written(t));
        out.read = true;
    };
    if (tail == Tail::Between) {
        if (!st.between) return other_tail();
        place(*a, tokens[st.lower], tokens[st.lower].value);
        place(*b, tokens[st.upper], tokens[st.upper].value);
        return;
    }
    if (st.between) return other_tail();
    const QuestionToken& t = tokens[st.bound];
    const double v = t.value;
    switch (tail) {
        case Tail::Above:
            if (st.op == Op::Greater || st.op == Op::AtLeast) return place(*x, t, v);
            return other_tail();
        case Tail::Below:
            if (st.op == Op::Less || st.op == Op::AtMost) return place(*x, t, v);
            return other_tail();
        // A count: "X > 3" is "at least 4", "X < 5" is "at most 4".
        case Tail::AtLeast:
            if (st.op == Op::AtLeast) return place(*x, t, v);
            if (st.op == Op::Greater && whole(v)) return place(*x, t, v + 1);
            return other_tail();
        case Tail::AtMost:
            if (st.op == Op::AtMost) return place(*x, t, v);
            if (st.op == Op::Less && whole(v)) return place(*x, t, v - 1);
            return other_tail();
        case Tail::Exactly: {
            if (st.op == Op::Equal) return place(*x, t, v);
            // "X ~ Geo(0.2), P(X <= 3)": the cumulative output the capability gives beside.
            const ProcedureOutput* cumulative = cumulative_output(p);
            if (!cumulative || !(st.op == Op::AtMost || (st.op == Op::Less && whole(v)))) return other_tail();
            out.output = cumulative->symbol;
            return place(*x, t, st.op == Op::AtMost ? v : v - 1);
        }
        default: return;
    }
}

}  // namespace

void read_probability_statements(const WrittenNotation& notation, const Procedure& p, Tokens tokens, std::vector<bool>& used, PlacedInputs& placed,
                                 std::unordered_map<std::string, json::Value>& written,
                                 std::vector<std::string>& doubts, WordSet& said) {
    StatementReading r;
    read_statement(notation, p, tokens, r);
    for (std::size_t i = r.from; i < r.to; ++i) used[i] = true;
    for (auto& [symbol, value] : r.placed) {
        if (placed.contains(symbol)) doubts.push_back(symbol + " is given twice");
        placed.insert_or_assign(symbol, std::move(value));
        if (auto w = r.written.find(symbol); w != r.written.end()) written.insert_or_assign(symbol, std::move(w->second));
        else written.erase(symbol);
    }
    for (std::string& d : r.doubts) doubts.push_back(std::move(d));
    if (!r.read) return;
    // The statement says the probability and its tail as the name does.
    said.insert(normalize_word("probability"));
    for (const std::string& w : phrase_words(lower_text(p.name)))
        if (w == "above" || w == "below" || w == "between" || w == "least" || w == "most" || w == "exactly")
            said.insert(normalize_word(w));
}

namespace {

// "1/6" as its value; nothing unless two numbers stand about one slash.
std::optional<double> fraction_text_value(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const auto a = parse_float_text(text.substr(0, slash));
    const auto b = parse_float_text(text.substr(slash + 1));
    if (!a || !b || *b == 0) return std::nullopt;
    return *a / *b;
}

// The numbers of "(15, 0.2)" or "(3)" glued to the word at i: the tokens
// they come from (a list token stands for all of them), and the end.
bool parameters_after(Tokens t, std::size_t i, std::vector<double>& values, std::vector<std::string>& texts,
                      std::size_t& end, bool named = false) {
    const std::size_t j = i + 1;
    if (j >= t.size() || t[j].space_before) return false;
    if (t[j].kind == QuestionTokenKind::List && t[j].text.starts_with("(")) {
        std::string inner = t[j].text.substr(1, t[j].text.size() - 2);
        for (const std::string& piece : split_at(inner, ',')) {
            std::string text = piece;
            std::erase(text, ' ');
            auto v = parse_float_text(text);
            if (!v) v = fraction_text_value(text);
            if (!v) return false;
            values.push_back(*v);
            texts.push_back(text);
        }
        end = j + 1;
        return true;
    }
    if (!symbol_at(t, j, "(")) return false;
    std::size_t k = j + 1;
    // "Po(λ = 0.7)", "Geom(p = 0.15)": a parameter may be written with its symbol.
    auto named_at = [&](std::size_t a) {
        return named && a + 2 < t.size() && t[a].kind == QuestionTokenKind::Word && char_count(t[a].text) <= 6 && symbol_at(t, a + 1, "=") &&
               number_at(t, a + 2);
    };
    if (named_at(k)) k += 2;
    while (number_at(t, k)) {
        // "Geo(1/6)", "B(10, 1/4)": a chance written as a fraction.
        if (symbol_at(t, k + 1, "/") && number_at(t, k + 2) && t[k + 2].value != 0) {
            values.push_back(t[k].value / t[k + 2].value);
            texts.push_back(t[k].text + "/" + t[k + 2].text);
            k += 2;
        } else {
            values.push_back(t[k].value);
            texts.push_back(t[k].text);
        }
        ++k;
        if (symbol_at(t, k, ")")) { end = k + 1; return true; }
        if (!symbol_at(t, k, ",")) return false;
        ++k;
        if (named_at(k)) k += 2;
    }
    return false;
}

json::Value text_value(const std::string& text, double v) {
    if (auto j = json::Value::from_number_text(text)) return std::move(*j);
    return json::Value::from_double(v);
}

}  // namespace

namespace {

// One parameter of a normal written in its parenthesis at k: "8^2", "8²",
// "μ = 50", "σ² = 225", "sigma = 6", or the bare symbol of an unknown spread
// ("σ²", "σ"). Sets `squared` for a squared deviation and `variance` for a
// value named as the variance; the position after it, or 0.
std::size_t normal_parameter_at(Tokens t, std::size_t k, double& v, std::string& text, bool& squared, bool& variance,
                                bool& unknown, bool& named) {
    auto spread_name = [&](std::size_t a, bool& var) {
        if (a >= t.size() || t[a].kind != QuestionTokenKind::Word) return false;
        const std::string& w = t[a].lower;
        var = w == "\u03c3\u00b2" || w == "sigma\u00b2" || w == "var" || w == "variance" ||
              ((w == "\u03c3" || w == "sigma") && symbol_at(t, a + 1, "^") && a + 2 < t.size() && t[a + 2].value == 2);
        return var || w == "\u03c3" || w == "sigma" || w == "sd";
    };
    bool var = false;
    std::size_t a = k;
    if (spread_name(a, var)) {
        a += var && symbol_at(t, a + 1, "^") ? 3 : 1;
        if (symbol_at(t, a, ")")) return unknown = true, a;
        if (!symbol_at(t, a, "=")) return 0;
        ++a;
        variance = var, named = true;
    } else if (a + 1 < t.size() && t[a].kind == QuestionTokenKind::Word && symbol_at(t, a + 1, "=")) {
        const std::string& w = t[a].lower;
        if (w != "\u03bc" && w != "mu" && w != "mean") return 0;
        a += 2;
    }
    if (!number_at(t, a)) return 0;
    v = t[a].value, text = t[a].text;
    ++a;
    if (symbol_at(t, a, "^") && number_at(t, a + 1) && t[a + 1].value == 2) a += 2, squared = true;
    else if (symbol_at(t, a, "\u00b2")) a += 1, squared = true;
    return a;
}

// "(170, 8^2)", "(170, 8²)", "(μ = 100, σ² = 225)", "(42, σ²)": a normal's
// parameters written with marks or names. The spread comes back as a
// standard deviation; a spread named but not given leaves one value.
bool read_written_normal_parameters(Tokens t, std::size_t i, std::vector<double>& v, std::vector<std::string>& texts,
                                    std::size_t& end, bool& squared) {
    if (!symbol_at(t, i + 1, "(")) return false;
    double mean = 0, spread = 0;
    std::string mean_text, spread_text;
    bool mean_squared = false, variance = false, unknown = false, named = false, ignored = false;
    const std::size_t k = normal_parameter_at(t, i + 2, mean, mean_text, mean_squared, ignored, ignored, ignored);
    if (k == 0 || mean_squared || !symbol_at(t, k, ",")) return false;
    bool spread_squared = false;
    const std::size_t e = normal_parameter_at(t, k + 1, spread, spread_text, spread_squared, variance, unknown, named);
    if (e == 0 || !symbol_at(t, e, ")")) return false;
    end = e + 1;
    v = {mean};
    texts = {mean_text};
    if (unknown) return true;
    // "σ² = 225": the variance, whose root is the deviation.
    if (variance && !spread_squared) {
        if (!(spread > 0)) return false;
        spread = std::sqrt(spread);
        // "σ² = 16" is written back as the deviation 4, not 4.0.
        spread_text = whole(spread) ? std::to_string(static_cast<long long>(spread)) : std::string();
    }
    // A spread named "σ" or "sd" is the deviation itself.
    squared = spread_squared || named;
    v.push_back(spread);
    texts.push_back(spread_text);
    return true;
}

// "X ~ N(50, 6)", "N(170, 8^2)", "X ~ N(mu = 50, sigma = 6)": a normal
// distribution written by its letter. It says "normal"; its two numbers are
// the mean and the spread, the spread a standard deviation only when written
// squared, since books write both N(mean, sd) and N(mean, variance).
void read_normal_parameters(const Procedure& p, Tokens tokens, std::vector<bool>& used, PlacedInputs& placed,
                            std::unordered_map<std::string, json::Value>& written, std::vector<std::string>& doubts,
                            WordSet& said) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!writes_normal_letter(tokens, i)) continue;
        said.insert(normalize_word("normal"));
        // The z-score of a value in N(mu, sigma) reads the same two numbers,
        // and so does the chance of the mean of n values drawn from it.
        if (!input_named(p, "mu") || !input_named(p, "sigma") ||
            (lower_text(p.name).find("normal") == std::string::npos && p.primary != "z" && !input_named(p, "n")))
            return;
        std::vector<double> v;
        std::vector<std::string> texts;
        std::size_t end = 0;
        bool squared = false;
        if (parameters_after(tokens, i, v, texts, end)) {
            // "N(65, 10^2)": a power of ten is read as one number, "1e2".
            if (v.size() == 2 && texts[1] == "1e2") squared = true, v[1] = 10, texts[1] = "10";
        } else if (!read_written_normal_parameters(tokens, i, v, texts, end, squared)) {
            return;
        }
        if (v.size() == 1 && !placed.contains("mu")) {
            // "N(42, σ²)": the spread is named, not given.
            placed.insert_or_assign("mu", InputValue::real(v[0]));
            written.insert_or_assign("mu", text_value(texts[0], v[0]));
            for (std::size_t j = i; j < end; ++j) used[j] = true;
            return;
        }
        if (v.size() != 2 || !(v[1] > 0) || placed.contains("mu") || placed.contains("sigma")) return;
        placed.insert_or_assign("mu", InputValue::real(v[0]));
        written.insert_or_assign("mu", text_value(texts[0], v[0]));
        placed.insert_or_assign("sigma", InputValue::real(v[1]));
        written.insert_or_assign("sigma", text_value(texts[1], v[1]));
        for (std::size_t j = i; j < end; ++j) used[j] = true;
        // "N(0, 1)": a spread of 1 is the same as a variance or a deviation.
        if (!squared && v[1] != 1)
            doubts.push_back("N(" + texts[0] + ", " + texts[1] + ") may give the variance, not the standard deviation");
        return;
    }
}

}  // namespace

namespace {

// "X ~ Po(5.5)", "follows Po(5.5)", "is distributed Bin(20, 0.3)": a family's
// short name is read after a tilde or a word that says a variable follows it.
bool short_family_name_said(Tokens tokens, std::size_t i) {
    if (i == 0) return false;
    if (tokens[i - 1].text == "~") return true;
    static constexpr std::string_view kLeads[] = {"follows", "follow", "following", "distributed",
                                                  "distribution", "modelled", "modeled"};
    const std::string& w = tokens[i - 1].lower;
    return tokens[i - 1].kind == QuestionTokenKind::Word &&
           std::find(std::begin(kLeads), std::end(kLeads), w) != std::end(kLeads);
}

bool names_short(const NotationFamily& f, std::string_view w) {
    return std::find(f.short_names.begin(), f.short_names.end(), w) != f.short_names.end();
}

// The family written at a word, by its name or a short name; null when none.
const NotationFamily* family_written_as(const WrittenNotation& notation, std::string_view w) {
    for (const NotationFamily& f : notation.families)
        if (!f.parameters.empty() && (w == f.name || names_short(f, w))) return &f;
    return nullptr;
}

// Whether written parameters fit their kinds: a count is whole and not
// negative, a chance lies in [0, 1].
bool parameters_fit(const NotationFamily& f, const std::vector<double>& v) {
    for (std::size_t k = 0; k < f.parameter_kinds.size() && k < v.size(); ++k) {
        const bool fits = f.parameter_kinds[k] == "count" ? whole(v[k]) && v[k] >= 0 : v[k] >= 0 && v[k] <= 1;
        if (!fits) return false;
    }
    return true;
}

// The family a question writes as "X ~ Exp(...)", "Bin(...)", "N(...)" or
// "Poisson(...)", with or without numbers inside; empty when none.
std::string written_family(const WrittenNotation& notation, Tokens tokens) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind != QuestionTokenKind::Word || tokens[i + 1].space_before) continue;
        if (tokens[i + 1].text != "(" && !(tokens[i + 1].kind == QuestionTokenKind::List && tokens[i + 1].text.starts_with("(")))
            continue;
        if (writes_normal_letter(tokens, i)) return "normal";
        const std::string& w = tokens[i].lower;
        const NotationFamily* f = family_written_as(notation, w);
        if (f && (w == f->name || short_family_name_said(tokens, i))) return f->name;
    }
    return {};
}

// "X ~ Bin(50, p)", "Y ~ B(20, θ)": a family written with its count and its
// chance left as a letter still gives the count, the number of trials that a
// test or an interval of that chance takes as its sample; the chance is what
// the question asks about or tests.
bool read_count_beside_unknown_chance(const NotationFamily& fam, const Procedure& p, Tokens tokens, std::size_t i,
                                      std::vector<bool>& used, PlacedInputs& placed,
                                      std::unordered_map<std::string, json::Value>& written) {
    if (fam.parameters.size() != 2 || fam.parameter_kinds.size() != 2 || fam.parameter_kinds[0] != "count" ||
        fam.parameter_kinds[1] != "chance")
        return false;
    if (i + 5 >= tokens.size() || !symbol_at(tokens, i + 1, "(") || tokens[i + 1].space_before || !number_at(tokens, i + 2) ||
        !symbol_at(tokens, i + 3, ",") || tokens[i + 4].kind != QuestionTokenKind::Word || char_count(tokens[i + 4].text) != 1 ||
        !symbol_at(tokens, i + 5, ")"))
        return false;
    const double n = tokens[i + 2].value;
    const ProcedureInput* in = input_named(p, fam.parameters[0]);
    if (!in || in->type != "integer" || placed.contains(in->symbol) || !(n >= 1) || n != std::trunc(n)) return false;
    // The capability's own chance, when it has one, is left to be asked for.
    placed.insert_or_assign(in->symbol, InputValue::integer(static_cast<int64_t>(n)));
    written.insert_or_assign(in->symbol, text_value(tokens[i + 2].text, n));
    for (std::size_t k = i; k <= i + 5; ++k) used[k] = true;
    return true;
}

}  // namespace

void read_distribution_parameters(const WrittenNotation& notation, const Procedure& p, Tokens tokens, std::vector<bool>& used, PlacedInputs& placed,
                                  std::unordered_map<std::string, json::Value>& written,
                                  std::vector<std::string>& doubts, WordSet& said) {
    // "T ~ Exp(λ = 0.5)": the written family rules out a capability of another one.
    if (const std::string family = written_family(notation, tokens); !family.empty()) {
        const std::string own = lower_text(p.name);
        const bool of_a_family = std::any_of(notation.families.begin(), notation.families.end(),
                                             [&](const NotationFamily& f) { return own.find(f.name) != std::string::npos; });
        if (of_a_family && own.find(family) == std::string::npos) {
            doubts.push_back("the question writes a " + family + " distribution, which this capability does not use");
            return;
        }
    }
    read_normal_parameters(p, tokens, used, placed, written, doubts, said);
    // A model formula says the multiple regression's name.
    if (lower_text(p.name).find("multiple") != std::string::npos)
        for (std::size_t i = 0; i < tokens.size(); ++i)
            if (writes_model_formula(tokens, i)) {
                said.insert(normalize_word("multiple"));
                said.insert(normalize_word("regression"));
                break;
            }
    const std::string name = lower_text(p.name);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != QuestionTokenKind::Word) continue;
        const std::string& w = tokens[i].lower;
        const NotationFamily* fam = family_written_as(notation, w);
        if (!fam) continue;
        // "X ~ Bin(...)": a short name only after "~" or "follows", the family's full name anywhere.
        const bool short_name_led = short_family_name_said(tokens, i);
        if (!short_name_led && names_short(*fam, w)) continue;
        std::vector<double> v;
        std::vector<std::string> texts;
        std::size_t end = 0;
        if (!parameters_after(tokens, i, v, texts, end, true)) {
            if (read_count_beside_unknown_chance(*fam, p, tokens, i, used, placed, written)) return;
            continue;
        }
        std::vector<std::pair<std::string, std::size_t>> to;  // input symbol, parameter
        if (name.find(fam->name) == std::string::npos || v.size() != fam->parameters.size()) continue;
        for (std::size_t k = 0; k < v.size(); ++k) to.emplace_back(fam->parameters[k], k);
        for (auto& [symbol, k] : to)
            if (!input_named(p, symbol)) return;
        if (!parameters_fit(*fam, v)) {
            std::string written_list;
            for (const std::string& t : texts) written_list += (written_list.empty() ? "" : ", ") + t;
            doubts.push_back("the " + fam->name + " parameters " + tokens[i].text + "(" + written_list + ") are not " +
                             fam->parameters_meaning);
            return;
        }
        for (auto& [symbol, k] : to) {
            if (placed.contains(symbol)) doubts.push_back(symbol + " is given twice");
            const ProcedureInput* in = input_named(p, symbol);
            if (in->type == "integer") placed.insert_or_assign(symbol, InputValue::integer(static_cast<int64_t>(v[k])));
            else placed.insert_or_assign(symbol, InputValue::real(v[k]));
            written.insert_or_assign(symbol, text_value(texts[k], v[k]));
        }
        for (std::size_t k = i; k < end; ++k) used[k] = true;
        said.insert(normalize_word(fam->name));
        return;
    }
}

namespace {

// A calculator's or a spreadsheet's function ("binomcdf(20, 0.15, 4)",
// "NORM.DIST(68, 75, 6, TRUE)", "1 - POISSON.DIST(5, 6, TRUE)"): the family,
// the probability it gives and its arguments in the function's own order.


struct Call {
    const CalculatorCall* form = nullptr;
    std::string written;  // the function's name as written
    std::vector<double> args;
    std::vector<std::string> texts;
    std::size_t from = 0, to = 0;  // tokens [from, to), "1 -" and the flag included
    bool complement = false;       // "1 - binomcdf(...)"
    Tail tail = Tail::None;        // the probability it gives
    bool inverse = false;
};

bool minus_at(Tokens t, std::size_t i) {
    return i < t.size() && t[i].kind == QuestionTokenKind::Symbol && (t[i].text == "-" || t[i].text == "\u2212");
}

// The call whose name starts at i, its arguments read; nothing when the
// words there are no known function or its arguments are not all numbers.
std::optional<Call> call_at(const WrittenNotation& notation, Tokens t, std::size_t i) {
    if (t[i].kind != QuestionTokenKind::Word || (i > 0 && !t[i].space_before && t[i - 1].text == ".")) return std::nullopt;
    // "NORM.DIST": words joined by points, with no space between.
    std::size_t j = i + 1, length = t[i].lower.size();
    while (j + 1 < t.size() && length < 20 && t[j].text == "." && !t[j].space_before &&
           t[j + 1].kind == QuestionTokenKind::Word && !t[j + 1].space_before) {
        length += 1 + t[j + 1].lower.size();
        j += 2;
    }
    // Asked at every word: most stand apart from what follows, and call nothing.
    if (j >= t.size() || t[j].space_before) return std::nullopt;
    std::string name = t[i].lower;
    for (std::size_t k = i + 2; k < j; k += 2) name += "." + t[k].lower;
    const CalculatorCall* form = notation.call(name);
    if (!form) return std::nullopt;
    const std::size_t roles = form->arguments.size();
    Call c;
    c.form = form;
    c.from = i;
    for (std::size_t k = i; k < j; ++k) c.written += t[k].text;
    bool flag = false, flag_true = false;
    if (t[j].kind == QuestionTokenKind::List && t[j].text.starts_with("(")) {
        for (const std::string& piece : split_at(t[j].text.substr(1, t[j].text.size() - 2), ',')) {
            std::string text = piece;
            std::erase(text, ' ');
            auto v = parse_float_text(text);
            if (!v) return std::nullopt;
            c.args.push_back(*v);
            c.texts.push_back(text);
        }
        c.to = j + 1;
    } else {
        if (!symbol_at(t, j, "(")) return std::nullopt;
        std::size_t k = j + 1;
        for (;;) {
            if (number_at(t, k)) {
                c.args.push_back(t[k].value);
                c.texts.push_back(t[k].text);
            } else if (t[k].kind == QuestionTokenKind::Word && (t[k].lower == "true" || t[k].lower == "false") &&
                       c.args.size() + 1 == roles && form->arguments[roles - 1] == "cum") {
                flag = true;
                flag_true = t[k].lower == "true";
            } else {
                return std::nullopt;
            }
            ++k;
            if (symbol_at(t, k, ")")) break;
            if (!symbol_at(t, k, ",") || flag) return std::nullopt;
            ++k;
            if (k >= t.size()) return std::nullopt;
        }
        c.to = k + 1;
    }
    // A flag written as 1 or 0 is the same flag.
    if (!flag && form->arguments[roles - 1] == "cum" && c.args.size() == roles &&
        (c.args.back() == 0 || c.args.back() == 1)) {
        flag = true;
        flag_true = c.args.back() == 1;
        c.args.pop_back();
        c.texts.pop_back();
    }
    const std::size_t wanted = form->arguments[roles - 1] == "cum" ? roles - 1 : roles;
    if (c.args.size() != wanted || (form->arguments[roles - 1] == "cum" && !flag)) return std::nullopt;
    c.complement = i >= 2 && minus_at(t, i - 1) && number_at(t, i - 2) && t[i - 2].value == 1;
    if (c.complement) c.from = i - 2;
    CallGives kind = form->gives;
    if (kind == CallGives::Cumulative) {
        const bool discrete = notation.family(form->family)->discrete;
        kind = !flag_true ? (discrete ? CallGives::Exactly : CallGives::Cumulative) : discrete ? CallGives::AtMost : CallGives::Below;
    }
    switch (kind) {
        case CallGives::Exactly: c.tail = c.complement ? Tail::None : Tail::Exactly; break;
        case CallGives::AtMost: c.tail = c.complement ? Tail::AtLeast : Tail::AtMost; break;
        case CallGives::Below: c.tail = c.complement ? Tail::Above : Tail::Below; break;
        case CallGives::Between: c.tail = c.complement ? Tail::None : Tail::Between; break;
        case CallGives::Inverse: c.inverse = !c.complement; break;
        case CallGives::Cumulative: break;  // a density, which no capability gives
    }
    return c;
}

std::optional<Call> first_call(const WrittenNotation& notation, Tokens t) {
    for (std::size_t i = 0; i < t.size(); ++i)
        if (auto c = call_at(notation, t, i)) return c;
    return std::nullopt;
}

// Whether the capability is the one the call computes.
bool computes_call(const WrittenNotation& notation, const Procedure& p, const Call& c) {
    const std::string name = lower_text(p.name);
    const NotationFamily& family = *notation.family(c.form->family);
    if (name.find(family.name) == std::string::npos) return false;
    for (const std::string& other : family.not_with)
        if (name.find(other) != std::string::npos) return false;
    if (c.inverse) return name.find("inverse") != std::string::npos;
    if (c.tail == Tail::None) return false;
    // A family whose calls give one value's probability (the first success on trial k).
    const Tail named = tail_of(notation, p);
    const Tail own = family.calls_give_exactly && named == Tail::None ? Tail::Exactly : named;
    if (own != c.tail || name.find("inverse") != std::string::npos) return false;
    for (const std::string& role : c.form->arguments)
        if (role != "cum" && !input_named(p, role)) return false;
    return true;
}

}  // namespace

void read_calculator_call(const WrittenNotation& notation, const Procedure& p, Tokens tokens, std::vector<bool>& used, PlacedInputs& placed,
                          std::unordered_map<std::string, json::Value>& written, std::vector<std::string>& doubts,
                          WordSet& said) {
    const std::optional<Call> c = first_call(notation, tokens);
    if (!c) return;
    if (!computes_call(notation, p, *c)) {
        doubts.push_back("the question asks for " + c->written + "(...), which this capability does not compute");
        return;
    }
    for (std::size_t r = 0; r < c->args.size(); ++r) {
        const std::string symbol(c->form->arguments[r]);
        const ProcedureInput* in = input_named(p, symbol);
        double v = c->args[r];
        // "1 - binomcdf(40, 0.3, 15)" is the chance of 16 or more.
        const bool bound = symbol == "k" && c->complement;
        if (bound) v += 1;
        // "EXPON.DIST(1.5, 0.8, TRUE), i.e. P(X < 1.5)": the same value said twice.
        if (auto had = placed.find(symbol); had != placed.end()) {
            const InputValue& h = had->second;
            const bool same = (h.is_int() && static_cast<double>(h.as_int()) == v) || (h.is_float() && h.as_float() == v);
            if (same) continue;
            doubts.push_back(symbol + " is given twice");
        }
        if (in->type == "integer") {
            if (!whole(v)) {
                doubts.push_back(in->symbol + " is a count, but " + c->written + " does not give a whole number");
                return;
            }
            placed.insert_or_assign(symbol, InputValue::integer(static_cast<int64_t>(v)));
        } else {
            placed.insert_or_assign(symbol, InputValue::real(v));
        }
        if (bound) written.erase(symbol);
        else written.insert_or_assign(symbol, text_value(c->texts[r], v));
    }
    for (std::size_t k = c->from; k < c->to && k < used.size(); ++k) used[k] = true;
    // "binomcdf(40, 0.3, 15): the chance that more than 15 of 40 ...": the
    // words may say the call's numbers again.
    for (std::size_t k = 0; k < tokens.size() && k < used.size(); ++k) {
        if (used[k] || !number_at(tokens, k)) continue;
        for (double v : c->args)
            if (tokens[k].value == v) used[k] = true;
    }
    said.insert(normalize_word("probability"));
    for (const std::string& w : phrase_words(lower_text(p.name))) said.insert(normalize_word(w));
}

bool calls_own_function(const WrittenNotation& notation, const Procedure& p, Tokens tokens) {
    const std::optional<Call> c = first_call(notation, tokens);
    return c && computes_call(notation, p, *c);
}

bool within_calculator_call(const WrittenNotation& notation, Tokens tokens, std::size_t i) {
    for (std::size_t k = 0; k < tokens.size(); ++k)
        if (auto c = call_at(notation, tokens, k)) {
            if (i >= c->from && i < c->to) return true;
            k = c->to - 1;
        }
    // "CHISQ.INV.RT(0.10, 8)", "NORM.S.INV": a spreadsheet function's dotted
    // name is one name; its pieces ("inv", "norm") ask about nothing apart.
    if (i >= tokens.size() || tokens[i].kind != QuestionTokenKind::Word) return false;
    std::size_t from = i, to = i;
    while (from >= 2 && tokens[from - 1].text == "." && !tokens[from - 1].space_before && !tokens[from].space_before &&
           tokens[from - 2].kind == QuestionTokenKind::Word && i - from < 8)
        from -= 2;
    while (to + 2 < tokens.size() && tokens[to + 1].text == "." && !tokens[to + 1].space_before &&
           !tokens[to + 2].space_before && tokens[to + 2].kind == QuestionTokenKind::Word && to - i < 8)
        to += 2;
    if (from == to) return false;
    // All capitals, as spreadsheets write them: "e.g." and "i.e." are no names.
    for (std::size_t k = from; k <= to; k += 2)
        for (char ch : tokens[k].text)
            if (std::isalpha(static_cast<unsigned char>(ch)) && !std::isupper(static_cast<unsigned char>(ch))) return false;
    return true;
}

bool writes_normal_letter(Tokens tokens, std::size_t i) {
    if (i + 1 >= tokens.size() || tokens[i].text != "N" || tokens[i + 1].space_before) return false;
    const QuestionToken& next = tokens[i + 1];
    const bool list = next.kind == QuestionTokenKind::List && next.text.starts_with("(");
    if (!list && next.text != "(") return false;
    // After "~", or around two numbers: "N(170, 8)".
    if (i > 0 && tokens[i - 1].text == "~") return true;
    if (list) return std::count(next.text.begin(), next.text.end(), ',') == 1;
    return number_at(tokens, i + 2) && symbol_at(tokens, i + 3, ",") && number_at(tokens, i + 4);
}

bool writes_model_formula(Tokens tokens, std::size_t i) {
    if (i + 4 >= tokens.size() || !is_word(tokens[i])) return false;
    const std::string& op = tokens[i + 1].text;
    if (op != "~" && op != "=") return false;
    // The terms after the sign, joined by "+": words ("x1", "b1x1"), "b1·x1" or "b1 x1".
    std::size_t terms = 0, k = i + 2;
    bool coefficients = false;
    while (k < tokens.size() && is_word(tokens[k])) {
        if (tokens[k].lower.size() >= 2 && (tokens[k].lower[0] == 'b' || tokens[k].text.starts_with("\u03b2")) &&
            std::isdigit(static_cast<unsigned char>(tokens[k].lower.back())))
            coefficients = true;
        ++terms;
        ++k;
        while (k < tokens.size() && (is_word(tokens[k]) || tokens[k].text == "\u00b7" || tokens[k].text == "*")) ++k;
        if (k >= tokens.size() || tokens[k].text != "+") break;
        ++k;
    }
    // "y ~ x1 + x2" has two terms; "y = b0 + b1 x1 + b2 x2" three with its intercept.
    return op == "~" ? terms >= 2 : coefficients && terms >= 3;
}

std::string stated_own_probability(const WrittenNotation& notation, const Procedure& p, Tokens tokens) {
    StatementReading r;
    read_statement(notation, p, tokens, r);
    if (!r.read || !r.doubts.empty() || p.primary != "probability") return {};
    return r.output.empty() ? p.primary : r.output;
}

bool states_own_probability(const WrittenNotation& notation, const Procedure& p, Tokens tokens) {
    return !stated_own_probability(notation, p, tokens).empty();
}

namespace {

// The subscript digits "₀" to "₉" (U+2080 to U+2089) at the end of a word,
// written as ASCII digits; false when the word has none or nothing before them.
bool plain_subscripts(std::string& text) {
    std::size_t end = text.size();
    std::string digits;
    while (end >= 3 && static_cast<unsigned char>(text[end - 3]) == 0xE2 && static_cast<unsigned char>(text[end - 2]) == 0x82 &&
           static_cast<unsigned char>(text[end - 1]) >= 0x80 && static_cast<unsigned char>(text[end - 1]) <= 0x89) {
        digits.insert(digits.begin(), static_cast<char>('0' + (static_cast<unsigned char>(text[end - 1]) - 0x80)));
        end -= 3;
    }
    // "s_1", "n_12": an underscore and whole digits.
    if (digits.empty()) {
        const std::size_t bar = text.rfind('_');
        if (bar == std::string::npos || bar + 1 >= text.size() || bar + 5 < text.size()) return false;
        if (!std::all_of(text.begin() + static_cast<std::ptrdiff_t>(bar) + 1, text.end(),
                         [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        digits = text.substr(bar + 1);
        end = bar;
    }
    if (end == 0 || text[end - 1] == '_') return false;
    text = text.substr(0, end) + digits;
    return true;
}

bool whole_digits(const QuestionToken& t) {
    return t.kind == QuestionTokenKind::Number && !t.text.empty() && t.text.size() <= 4 &&
           std::all_of(t.text.begin(), t.text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "Ho:", "H_o:", "HO:" with the letter o for the zero, and "Ha:", "H_a:",
// "HA:" or "H_1:": the hypotheses' labels as people type them are the null's
// "H0" and the alternative's "H1". Only before a colon, and not as a unit ("t/ha:").
void read_hypothesis_labels(std::vector<QuestionToken>& tokens) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        QuestionToken& t = tokens[i];
        if (t.kind != QuestionTokenKind::Word || !symbol_at(tokens, i + 1, ":")) continue;
        // "4.1 t/ha:", "12 ha:": an area's unit after a number or a slash.
        if (i > 0 && (symbol_at(tokens, i - 1, "/") || tokens[i - 1].kind == QuestionTokenKind::Number)) continue;
        const std::string& w = t.lower;
        if (w == "ho" || w == "h_o" || w == "h_0") t.text = "H0";
        else if (w == "ha" || w == "h_a" || w == "h_1") t.text = "H1";
        else continue;
        t.lower = lower_text(t.text);
    }
}

// "!=", "<>", "=/=": the sign "not equal" as typed on a keyboard, glued
// together, is the one sign "≠".
void read_typed_not_equal(std::vector<QuestionToken>& tokens) {
    auto glued = [&](std::size_t k, std::string_view s) { return symbol_at(tokens, k, s) && !tokens[k].space_before; };
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        std::size_t length = 0;
        if (symbol_at(tokens, i, "!") && glued(i + 1, "=")) length = 2;
        else if (symbol_at(tokens, i, "<") && glued(i + 1, ">")) length = 2;
        else if (symbol_at(tokens, i, "=") && glued(i + 1, "/") && glued(i + 2, "=")) length = 3;
        if (!length) continue;
        tokens[i].text = tokens[i].lower = "\u2260";
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, tokens.begin() + static_cast<std::ptrdiff_t>(i + length));
    }
}

// The capital letter of a subscript that names a group: "x̄_A", "s_B",
// "n_T"; 0 for any other word.
char group_letter(const QuestionToken& t) {
    if (t.kind != QuestionTokenKind::Word || t.text.size() < 3) return 0;
    const char c = t.text.back();
    if (t.text[t.text.size() - 2] != '_' || c < 'A' || c > 'Z' || t.text[t.text.size() - 3] == '_') return 0;
    // "UCL_X", "LCL_R": a chart's limits are named by the chart, not a group.
    const std::string_view stem(t.text.data(), t.text.size() - 2);
    if (stem.size() >= 2 && std::all_of(stem.begin(), stem.end(), [](char x) { return x >= 'A' && x <= 'Z'; })) return 0;
    return c;
}

// "x̄_A = 72, s_A = 6, n_A = 15; x̄_B = 69, s_B = 5, n_B = 17": two groups
// named by capital letters in their symbols' subscripts are the first and
// the second group, in the order they are written, as digit subscripts
// number them ("x̄1", "s2"). Each letter must mark two symbols or more, and
// no third letter may: one "n_T" is some other count.
void read_group_letters(std::vector<QuestionToken>& tokens) {
    std::array<std::size_t, 26> uses{};
    std::string order;
    for (const QuestionToken& t : tokens)
        if (const char c = group_letter(t)) {
            if (uses[static_cast<std::size_t>(c - 'A')]++ == 0) order += c;
        }
    if (order.size() != 2 || uses[static_cast<std::size_t>(order[0] - 'A')] < 2 || uses[static_cast<std::size_t>(order[1] - 'A')] < 2)
        return;
    for (QuestionToken& t : tokens)
        if (const char c = group_letter(t)) {
            t.text.resize(t.text.size() - 2);
            t.text += c == order[0] ? '1' : '2';
            t.lower = lower_text(t.text);
        }
}

// "x¯ = 74.2", "x̅ = 3", "x ̄ = 4", "\bar{x} = 2": a bar pasted from a PDF
// or typed in LaTeX reaches us as a mark of its own beside the letter; the
// letter with its bar is the sample mean, written "xbar" as the tokens write
// "x̄". A macron alone must touch its letter ("x ¯" may be anything).
void read_loose_bars(std::vector<QuestionToken>& tokens) {
    auto letter = [&](std::size_t k) {
        return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Word && tokens[k].text.size() == 1 &&
               std::isalpha(static_cast<unsigned char>(tokens[k].text[0]));
    };
    auto glued = [&](std::size_t k) { return k < tokens.size() && !tokens[k].space_before; };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // "\bar{x}", "\overline{x}": the command, braces and letter glued.
        if (symbol_at(tokens, i, "\\") && i + 4 < tokens.size() && glued(i + 1) &&
            (tokens[i + 1].lower == "bar" || tokens[i + 1].lower == "overline") && symbol_at(tokens, i + 2, "{") &&
            glued(i + 2) && letter(i + 3) && glued(i + 3) && symbol_at(tokens, i + 4, "}") && glued(i + 4)) {
            QuestionToken bar = tokens[i + 3];
            bar.text += "bar";
            bar.lower = lower_text(bar.text);
            bar.space_before = tokens[i].space_before;
            tokens[i] = bar;
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, tokens.begin() + static_cast<std::ptrdiff_t>(i) + 5);
            continue;
        }
        if (!letter(i) || i + 1 >= tokens.size()) continue;
        const bool mark = (symbol_at(tokens, i + 1, "\u00af") && glued(i + 1)) || symbol_at(tokens, i + 1, "\u0305") ||
                          symbol_at(tokens, i + 1, "\u0304");
        if (!mark) continue;
        tokens[i].text += "bar";
        tokens[i].lower = lower_text(tokens[i].text);
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

// "\mu \le 7.5", "\sigma = 1.2", "\mu \neq 3": symbols typed as LaTeX
// commands are the symbols themselves; a sign's command is its sign and any
// other command its name without the backslash.
void read_latex_commands(std::vector<QuestionToken>& tokens) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!symbol_at(tokens, i, "\\") || tokens[i + 1].kind != QuestionTokenKind::Word || tokens[i + 1].space_before) continue;
        const std::string w = tokens[i + 1].lower;
        QuestionToken t = tokens[i + 1];
        t.space_before = tokens[i].space_before;
        std::string second;
        if (w == "le" || w == "leq") t.text = "<", second = "=";
        else if (w == "ge" || w == "geq") t.text = ">", second = "=";
        else if (w == "ne" || w == "neq") t.text = "\u2260";
        if (t.text != tokens[i + 1].text) t.kind = QuestionTokenKind::Symbol, t.lower = t.text;
        tokens[i] = t;
        if (second.empty()) {
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            tokens[i + 1].kind = QuestionTokenKind::Symbol;
            tokens[i + 1].text = tokens[i + 1].lower = second;
            tokens[i + 1].space_before = false;
        }
    }
}

// "H0: μ ≤ 50", "H_0: p >= 0.9", "Ho: u ≥ 16": a null hypothesis written
// with the side it keeps is tested at its boundary, against the other side.
// Its sign becomes "=", and when no alternative is written the complement is
// written out after it ("H1: μ > 50"), so that the side is read from the
// alternative alone, never from the null's own sign. A "u" for a lost "μ"
// in a hypothesis is the mean.
void read_one_sided_nulls(std::vector<QuestionToken>& tokens) {
    auto label = [&](std::size_t k, std::string_view l) { return tokens[k].kind == QuestionTokenKind::Word && tokens[k].lower == l; };
    bool alternative = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!symbol_at(tokens, i + 1, ":")) continue;
        alternative = alternative || label(i, "h1") || label(i, "h\u2090");
        if ((label(i, "h0") || label(i, "h1")) && i + 2 < tokens.size() && label(i + 2, "u"))
            tokens[i + 2].text = tokens[i + 2].lower = "mu";
    }
    for (std::size_t i = 0; i + 3 < tokens.size(); ++i) {
        if (!label(i, "h0") || !symbol_at(tokens, i + 1, ":")) continue;
        // The parameter: up to three words and minus signs ("μ1 - μ2").
        std::size_t k = i + 2;
        while (k < tokens.size() && k < i + 5 &&
               (tokens[k].kind == QuestionTokenKind::Word || symbol_at(tokens, k, "-")))
            ++k;
        if (k == i + 2 || k + 2 >= tokens.size() || tokens[k - 1].kind != QuestionTokenKind::Word) continue;
        const bool at_most = symbol_at(tokens, k, "<"), at_least = symbol_at(tokens, k, ">");
        if (!(at_most || at_least) || !symbol_at(tokens, k + 1, "=") || tokens[k + 1].space_before ||
            tokens[k + 2].kind != QuestionTokenKind::Number)
            continue;
        std::vector<QuestionToken> complement;
        if (!alternative) {
            QuestionToken t;
            t.kind = QuestionTokenKind::Symbol;
            t.text = t.lower = ";";
            complement.push_back(t);
            t.kind = QuestionTokenKind::Word;
            t.text = "H1", t.lower = "h1", t.space_before = true;
            complement.push_back(t);
            t.kind = QuestionTokenKind::Symbol;
            t.text = t.lower = ":", t.space_before = false;
            complement.push_back(t);
            complement.insert(complement.end(), tokens.begin() + static_cast<std::ptrdiff_t>(i) + 2,
                              tokens.begin() + static_cast<std::ptrdiff_t>(k));
            t.text = t.lower = at_most ? ">" : "<", t.space_before = true;
            complement.push_back(t);
            complement.push_back(tokens[k + 2]);
            alternative = true;
        }
        tokens[k].text = tokens[k].lower = "=";
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(k) + 2, complement.begin(), complement.end());
    }
}

}  // namespace

void read_subscript_digits(std::vector<QuestionToken>& tokens) {
    read_loose_bars(tokens);
    read_latex_commands(tokens);
    read_typed_not_equal(tokens);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        QuestionToken& t = tokens[i];
        if (t.kind != QuestionTokenKind::Word) continue;
        // "x_{1}", "n_{21}": the braces glued to the word and to the digits.
        if (t.text.size() >= 2 && t.text.back() == '_' && i + 3 < tokens.size() && symbol_at(tokens, i + 1, "{") &&
            !tokens[i + 1].space_before && whole_digits(tokens[i + 2]) && !tokens[i + 2].space_before &&
            symbol_at(tokens, i + 3, "}") && !tokens[i + 3].space_before) {
            t.text.pop_back();
            t.text += tokens[i + 2].text;
            t.lower = lower_text(t.text);
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, tokens.begin() + static_cast<std::ptrdiff_t>(i) + 4);
            continue;
        }
        // "S_1(t)", "R₂(t)": a function of the group, not a value's symbol.
        const bool function = i + 1 < tokens.size() && !tokens[i + 1].space_before &&
                              (symbol_at(tokens, i + 1, "(") ||
                               (tokens[i + 1].kind == QuestionTokenKind::List && tokens[i + 1].text.starts_with("(")));
        if (!function && plain_subscripts(t.text)) t.lower = lower_text(t.text);
    }
    read_hypothesis_labels(tokens);
    read_group_letters(tokens);
    read_one_sided_nulls(tokens);
}

bool written_in_probability_statement(Tokens tokens, std::string_view w) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::size_t j = opens_at(tokens, i);
        if (j == 0) continue;
        // "P(X < x) = 0.975", "P(at least one)": a short parenthesis glued to P.
        std::size_t close = j;
        while (close < tokens.size() && close < j + 8 && !symbol_at(tokens, close, ")")) ++close;
        if (!symbol_at(tokens, close, ")")) continue;
        for (std::size_t k = i; k <= close; ++k)
            if (tokens[k].kind == QuestionTokenKind::Word && tokens[k].lower == w) return true;
    }
    return false;
}

}  // namespace qv
