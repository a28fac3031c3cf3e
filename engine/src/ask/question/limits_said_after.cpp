// Limits said after their number: "the counter can serve 8 at most", "room for
// 14 cars at the most", "20 calls max". The number is the count a chance is
// about, as "at most 12" is; read as a time or a value it is doubted.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

namespace {

// The token after the limit word(s) at j ("at most", "at the most", "at
// least", "max", "maximum", "minimum", "tops"), or j when none stands there.
std::size_t past_limit_words(const ReadState& s, std::size_t j) {
    if (word_at(s, j, "at")) {
        std::size_t k = j + 1;
        if (word_at(s, k, "the") || word_at(s, k, "very")) ++k;
        if (word_at(s, k, "very")) ++k;
        if (word_at(s, k, "most") || word_at(s, k, "least")) return k + 1;
        return j;
    }
    if (word_at(s, j, "max") || word_at(s, j, "maximum") || word_at(s, j, "minimum") || word_at(s, j, "tops"))
        return j + 1;
    return j;
}

// "8 at most", "14 cars at the most": the number at i, with at most one
// plural noun that is no unit of time or measure between it and the limit;
// true when such a noun says what is counted ("14 cars at most").
std::optional<bool> limit_after(const ReadState& s, std::size_t i) {
    if (i >= s.n || s.tokens[i].kind != QuestionTokenKind::Number || s.tokens[i].value < 0 ||
        s.tokens[i].value != std::trunc(s.tokens[i].value) || (i + 1 < s.n && s.tokens[i + 1].text == "%"))
        return std::nullopt;
    // "at most 3 at least ...", "between 2 and 12 at most": another bound before it says it.
    if (i > 0 && (word_at(s, i - 1, "most") || word_at(s, i - 1, "least") || word_at(s, i - 1, "than") ||
                  word_at(s, i - 1, "and") || word_at(s, i - 1, "to")))
        return std::nullopt;
    std::size_t j = i + 1;
    // "3 minutes at most", "500 g at most": a limit on a time or a measure.
    if (time_unit_word(s, j) || read_unit_text(s.tokens, i).has_value()) return std::nullopt;
    bool counted = false;
    if (j < s.n && is_word(s.tokens[j]) && plural_noun(s.tokens[j])) {
        ++j;
        counted = true;
    }
    const std::size_t end = past_limit_words(s, j);
    if (end == j) return std::nullopt;
    // "12 at most 3 times": a number after the limit is the one it bounds.
    if (end < s.n && s.tokens[end].kind == QuestionTokenKind::Number) return std::nullopt;
    return counted;
}

}  // namespace

void read_limits_said_after(ReadState& s) {
    const ProcedureInput* count = only_input(s, is_count_input);
    if (!count) return;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        if (!limit_after(s, i)) continue;
        place_number(s, *count, i, s.tokens[i].value, true);
        s.used[i] = true;
        return;
    }
}

void doubt_limit_on_a_count_read_as_a_value(ReadState& s) {
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), is_count_input)) return;
    // Only where the capability reads a rate of events: "serve 8 at most"
    // beside "9 per hour" bounds how many come, not how long one takes.
    const bool events = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                    [](const ProcedureInput& in) { return meaning_has(in, {"events"}); });
    for (std::size_t i = 0; i < s.n; ++i) {
        const std::optional<bool> counted = limit_after(s, i);
        if (!counted || !(*counted || events)) continue;
        const double v = s.tokens[i].value;
        const bool read = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& placed) {
            const InputValue& x = placed.second;
            return (x.is_int() && static_cast<double>(x.as_int()) == v) || (x.is_float() && x.as_float() == v);
        });
        if (!read) continue;
        s.doubt("a limit on a count is read as a value, which this capability does not count");
        return;
    }
}

}  // namespace reader

}  // namespace qv
