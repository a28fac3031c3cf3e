// Counts told before the value each holds: "3 nests had 2 eggs, 8 nests had
// 3 eggs", "four pupils got 7, six got 8", "three at 4, two at 5 and one at 6".
#include "ask/question/reader.h"

namespace qv {

namespace reader {

namespace {

// A whole count at i, written as a number or said in a word ("one", "three").
std::optional<double> count_at(const ReadState& s, std::size_t i) {
    if (i >= s.n || s.used[i]) return std::nullopt;
    const QuestionToken& t = s.tokens[i];
    std::optional<double> v;
    if (t.kind == QuestionTokenKind::Number && percent_mark(s, i) == 0) v = t.value;
    else if (is_word(t)) v = number_word_value(t.lower);
    if (!v || *v < 0 || *v != std::trunc(*v) || *v > 1e9) return std::nullopt;
    return v;
}

// The value a count holds at i: a number, a number said in a word, or a word
// that says none of the thing ("two children have none").
std::optional<double> held_value_at(const ReadState& s, std::size_t i) {
    if (i >= s.n || s.used[i]) return std::nullopt;
    const QuestionToken& t = s.tokens[i];
    if (t.kind == QuestionTokenKind::Number) return percent_mark(s, i) == 0 ? std::optional<double>(t.value) : std::nullopt;
    if (!is_word(t)) return std::nullopt;
    if (word_in_class(s, "none_held_words", i)) return 0.0;
    return number_word_value(t.lower);
}

struct HeldPair {
    std::size_t count_at, value_at;
    double count, value;
};

// One pair from i: a count, at most two words of the things counted, the
// joining word, and the value. The joining word found, or empty.
std::optional<HeldPair> pair_at(const ReadState& s, std::size_t i, std::string& join) {
    const std::optional<double> count = count_at(s, i);
    if (!count) return std::nullopt;
    std::size_t j = i + 1;
    for (std::size_t words = 0; words < 2 && j < s.n && is_word(s.tokens[j]) &&
                                !word_in_class(s, "count_holds_value_words", j) && !number_word_value(s.tokens[j].lower);
         ++words)
        ++j;
    if (!word_in_class(s, "count_holds_value_words", j)) return std::nullopt;
    const std::string& w = s.tokens[j].lower;
    if (!join.empty() && w != join) return std::nullopt;
    const std::optional<double> value = held_value_at(s, j + 1);
    if (!value) return std::nullopt;
    join = w;
    return HeldPair{i, j + 1, *count, *value};
}

// Between one pair and the next only words, commas, semicolons and "and":
// the value's unit and a few words of it ("0 days off sick last term, 9 had 1").
bool only_joining_tokens(const ReadState& s, std::size_t from, std::size_t to) {
    if (to - from > 9) return false;
    for (std::size_t k = from + 1; k < to; ++k)
        if (!is_word(s.tokens[k]) && s.tokens[k].text != "," && s.tokens[k].text != ";") return false;
    return true;
}

}  // namespace

// Only for a capability of values and their frequencies, none placed; two
// pairs or more joined by the same word, each value said once. A count of
// several things each said once ("3 boxes had 12 apples") is no table.
void read_counts_holding_values(ReadState& s) {
    const ProcedureInput* values = nullptr;
    const ProcedureInput* counts = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        if (meaning_has(in, {"frequenc"})) counts = &in;
        else if (meaning_has(in, {"values"})) values = &in;
    }
    if (!values || !counts || s.placed.contains(values->symbol) || s.placed.contains(counts->symbol)) return;
    for (std::size_t start = 0; start < s.n; ++start) {
        std::string join;
        std::vector<HeldPair> pairs;
        for (std::size_t i = start; i < s.n;) {
            const std::optional<HeldPair> p = pair_at(s, i, join);
            if (!p) {
                if (pairs.empty()) break;
                ++i;
                if (i - pairs.back().value_at > 9) break;
                continue;
            }
            if (!pairs.empty() && !only_joining_tokens(s, pairs.back().value_at, p->count_at)) break;
            pairs.push_back(*p);
            i = p->value_at + 1;
        }
        if (pairs.size() < 2) continue;
        // A pair said so before the run, too far to join it, would be left out:
        // the table is not read in part.
        for (std::size_t k = 0; k < pairs[0].count_at; ++k) {
            std::string same = join;
            if (pair_at(s, k, same)) return;
        }
        // "8 songs at 5 concerts", "120 units at $4.50": pairs joined by "at" and
        // all written in digits are the value pairs' to read, which weigh a
        // stated total; here only where a count is said in a word ("one at 6").
        if (join == "at" && std::all_of(pairs.begin(), pairs.end(), [&](const HeldPair& p) {
                return s.tokens[p.count_at].kind == QuestionTokenKind::Number;
            }))
            return;
        for (std::size_t a = 0; a < pairs.size(); ++a)
            for (std::size_t b = a + 1; b < pairs.size(); ++b)
                if (pairs[a].value == pairs[b].value) return;
        json::Value x = json::Value::array(), f = json::Value::array();
        for (const HeldPair& p : pairs) {
            x.push_back(p.value == std::trunc(p.value) && std::abs(p.value) < 1e15
                            ? json::Value(static_cast<std::int64_t>(p.value))
                            : json::Value(p.value));
            f.push_back(json::Value(static_cast<std::int64_t>(p.count)));
            s.used[p.count_at] = s.used[p.value_at] = true;
        }
        s.place(values->symbol, InputValue::of_json(std::move(x)));
        s.place(counts->symbol, InputValue::of_json(std::move(f)));
        return;
    }
}

}  // namespace reader

}  // namespace qv
