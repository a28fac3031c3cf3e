// The percentile of a data set asked by the share of the values it cuts off
// rather than by its ordinal: "what mark do you need to beat 80% of the
// class?", "below which length do 25 percent of calls fall?", "what weight
// puts a parcel in the heaviest 10%?".
#include "ask/question/reader.h"

#include <cmath>

namespace qv {

namespace reader {

namespace {

// "beat 80% of the class", "outscore 90 percent of the entrants": the share
// beaten lies below the value asked. The share must be of something ("of");
// "beat 80%" alone may be a target of its own.
std::optional<TailShare> share_beaten(const ReadState& s) {
    static constexpr std::string_view kBeat[] = {"beat", "beats", "outscore", "outscores", "outdo", "outdoes", "outrank", "outranks"};
    for (std::size_t v = 1; v + 1 < s.n; ++v) {
        const std::optional<TailShare> said = percent_share_at(s, v);
        if (!said) continue;
        const std::size_t mark = said->mark;
        const QuestionToken& before = s.tokens[v - 1];
        if (!is_word(before) || std::find(std::begin(kBeat), std::end(kBeat), before.lower) == std::end(kBeat)) continue;
        if (word_at(s, v + mark + 1, "of")) return TailShare{v, mark, said->p};
    }
    return std::nullopt;
}

// "below which length do 25 percent of calls fall?", "above which mark do
// 10% score?": the side before "which" and one word between, as "below what
// time do 85% fall" is read for a distribution.
std::optional<TailShare> share_past_which(const ReadState& s) {
    for (std::size_t v = 4; v + 1 < s.n; ++v) {
        const std::optional<TailShare> said = percent_share_at(s, v);
        if (!said) continue;
        const std::size_t mark = said->mark;
        const std::size_t b = v - 1;
        if (!word_at(s, b - 2, "which") || !is_word(s.tokens[b - 1]) ||
            !(word_at(s, b, "do") || word_at(s, b, "does") || word_at(s, b, "will") || word_at(s, b, "would")))
            continue;
        if (word_at(s, b - 3, "below") || word_at(s, b - 3, "under")) return TailShare{v, mark, said->p};
        if (word_at(s, b - 3, "above") || word_at(s, b - 3, "over")) return TailShare{v, mark, 1.0 - said->p};
    }
    return std::nullopt;
}

}  // namespace

// The share below the value asked, as the percentile in 0 to 100.
void read_data_tail_share(ReadState& s, const ProcedureInput& p) {
    if (s.placed.contains(p.symbol)) return;
    // A percentile named with its number ("the 90th percentile") is read by its ordinal.
    for (std::size_t i = 0; i < s.n; ++i)
        if (is_word(s.tokens[i]) && s.tokens[i].lower.starts_with("percentil")) return;
    std::optional<TailShare> t = share_beaten(s);
    if (!t) t = share_past_which(s);
    if (!t) t = tail_share(s);
    if (!t || !free_number_at(s, t->at)) return;
    const double x = to_twelve_places(100.0 * t->p);
    if (!(x > 0 && x < 100)) return;
    // Written as said ("75", not "75.0") where the share is whole.
    const json::Value written = x == std::trunc(x) ? json::Value::from_number_text(std::to_string(static_cast<int>(x)))
                                                          .value_or(json::Value::from_double(x))
                                                   : json::Value::from_double(x);
    s.place(p.symbol, InputValue::real(x), written);
    for (std::size_t k = t->at; k <= t->at + t->mark; ++k) s.used[k] = true;
}

}  // namespace reader

}  // namespace qv
