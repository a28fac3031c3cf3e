// The power of a planned study said as the chance of spotting the effect
// ("an 80% chance of picking that up", "to be 90% sure of catching it").
#include "ask/question/reader.h"

namespace qv {

namespace reader {

namespace {

bool chance_word(std::string_view w) {
    return is_one_of({"chance", "chances", "probability", "likelihood", "sure", "certain", "likely", "confident"}, w);
}

// Verbs of finding an effect that is there; "pick" only with "up".
bool spotting_word(const ReadState& s, std::size_t k) {
    const std::string_view w = s.tokens[k].lower;
    if (is_one_of({"pick", "picks", "picking", "picked"}, w)) {
        for (std::size_t j = k + 1; j < s.n && j <= k + 3; ++j)
            if (word_at(s, j, "up")) return true;
        return false;
    }
    return is_one_of({"spot", "spots", "spotting", "detect", "detects", "detecting", "detection", "catch", "catches",
                      "catching", "notice", "noticing", "flag", "flagging", "find", "finding", "see", "seeing"},
                     w);
}

}  // namespace

// "an 80% chance of picking that up", "be 90% sure of spotting such a
// difference", "an 85 percent chance that the test catches it": a share
// followed by a word of chance and then a verb of finding the effect is the
// power wanted. The chance of something else ("a 5% chance of a false
// alarm") names no finding and is left to the level's rules.
void read_power_said_as_a_chance(ReadState& s) {
    const ProcedureInput* power = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"target power"}); });
    if (!power || s.placed.contains(power->symbol)) return;
    std::optional<std::size_t> found;
    std::size_t mark = 0;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        if (pm == 0) continue;
        const double v = s.tokens[i].value / 100.0;
        if (!(v > 0.0 && v < 1.0)) continue;
        std::size_t k = i + pm + 1;
        if (!(k < s.n && chance_word(s.tokens[k].lower))) continue;
        bool spots = false;
        for (std::size_t j = k + 1; j < s.n && j <= k + 6 && !sentence_end(s.tokens[j]); ++j)
            if (is_word(s.tokens[j]) && spotting_word(s, j)) spots = true;
        if (!spots) continue;
        if (found) return;  // two such chances: which is wanted is not said
        found = i;
        mark = pm;
    }
    if (!found) return;
    const double v = std::round(s.tokens[*found].value / 100.0 * 1e12) / 1e12;
    if (!s.place(power->symbol, InputValue::real(v), json::Value::from_double(v))) return;
    for (std::size_t k = *found; k <= *found + mark; ++k) s.used[k] = true;
}

}  // namespace reader

}  // namespace qv
