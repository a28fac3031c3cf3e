// Planning values told in everyday words: a standardized effect as how far
// values usually stray and how far a mean moved, and the power as a chance of
// finding the effect.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

namespace {

// "a difference of 3", "if the average drifted by 1.5 ml", "a 4-point
// difference": the number a word of moving or differing names, joined to it
// by a few small words, or said after it over its unit.
bool difference_said_plainly(const ReadState& s, std::size_t i) {
    const Lexicon& lex = s.model.pack.lexicon;
    auto moving = [&](const std::string& w) {
        return lex.has("difference_said_plainly", w) || lex.has("difference_said_plainly", normalize_word(w));
    };
    if (difference_named_after(s, i, moving) != 0) return true;
    static constexpr std::string_view kJoining[] = {"of", "by", "about", "around", "roughly", "approximately",
                                                    "some", "is", "was", "be", "only", "just", "as", "much", "a"};
    for (std::size_t d = 1; d <= 4 && d <= i; ++d) {
        const QuestionToken& t = s.tokens[i - d];
        if (!is_word(t)) return false;
        if (std::find(std::begin(kJoining), std::end(kJoining), t.lower) != std::end(kJoining)) continue;
        return moving(t.lower);
    }
    return false;
}

}  // namespace

// "yields vary by about 6 bushels ... a difference of 3 bushels would
// matter", "the fill spread is 4 ml; if the average drifted by 1.5 ml": a
// capability that takes the standardized effect, told a spread and a
// difference in everyday words, takes their ratio. Only when each is the one
// number so named, in the same unit, and the spread is above zero.
void read_effect_from_plain_spread(ReadState& s) {
    const ProcedureInput* d = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"difference / sigma"}); });
    if (!d || s.placed.contains(d->symbol)) return;
    std::vector<std::size_t> spreads, differences;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0 || is_ordinal_suffix(s.tokens, i + 1)) continue;
        const bool spread = spread_said_before(s, i);
        const bool difference = difference_said_plainly(s, i);
        if (spread == difference) continue;
        (spread ? spreads : differences).push_back(i);
    }
    if (spreads.size() != 1 || differences.size() != 1) return;
    const std::size_t a = differences[0], b = spreads[0];
    const double diff = s.tokens[a].value, sd = s.tokens[b].value;
    if (diff == 0.0 || !(sd > 0.0)) return;
    // "3 bushels ... 6 bushels", "1.5 ml ... 4 ml": no two different units.
    auto unit_word = [&](std::size_t i) -> std::string {
        std::size_t k = i + 1;
        if (k < s.n && s.tokens[k].text == "-" && !s.tokens[k].space_before) ++k;
        if (k >= s.n || !is_word(s.tokens[k]) || is_stop_word(s.tokens[k].lower)) return {};
        return normalize_word(s.tokens[k].lower);
    };
    const std::string ua = unit_word(a), ub = unit_word(b);
    if (!ua.empty() && !ub.empty() && ua != ub && !s.model.pack.lexicon.has("difference_said_plainly", ua)) return;
    // Twelve digits: 1.5 / 4 is the 0.375 the question means.
    const double x = std::round(diff / sd * 1e12) / 1e12;
    s.place(d->symbol, InputValue::real(x), json::Value::from_double(x));
    s.used[a] = s.used[b] = true;
}

// "to be 90% sure of detecting it", "an 80% chance of picking that up", "a
// 0.9 probability of spotting the shift": a chance of finding the effect is
// the power a plan wants. Only for a capability that takes a power, with a
// verb of finding in the few words after the chance.
void read_power_in_plain_words(ReadState& s) {
    const ProcedureInput* power = only_input(s, [](const ProcedureInput& in) {
        return in.symbol == "power" && is_scalar_type(in.type);
    });
    if (!power || s.placed.contains(power->symbol)) return;
    const Lexicon& lex = s.model.pack.lexicon;
    std::optional<std::size_t> found;
    std::size_t mark = 0;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        const double x = pm > 0 ? s.tokens[i].value / 100.0 : s.tokens[i].value;
        if (!(x > 0.0 && x < 1.0)) continue;
        std::size_t k = i + pm + 1;
        if (!(word_at(s, k, "sure") || word_at(s, k, "certain") || word_at(s, k, "chance") ||
              word_at(s, k, "probability") || word_at(s, k, "likely")))
            continue;
        bool finds = false;
        for (std::size_t j = k + 1; j < s.n && j <= k + 4 && !finds; ++j) {
            if (!is_word(s.tokens[j])) break;
            finds = lex.has("finding_an_effect", s.tokens[j].lower);
        }
        if (!finds) continue;
        if (found) return;
        found = i;
        mark = pm;
    }
    if (!found) return;
    const double x = mark > 0 ? s.tokens[*found].value / 100.0 : s.tokens[*found].value;
    s.place(power->symbol, InputValue::real(x), json::Value::from_double(x));
    for (std::size_t k = 0; k <= mark; ++k) s.used[*found + k] = true;
}

}  // namespace reader

}  // namespace qv
