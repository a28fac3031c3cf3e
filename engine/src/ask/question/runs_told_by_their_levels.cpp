// The runs of a two-level design told by the everyday words of their levels,
// with no letters for the factors: "no extra yeast, short rise 9.2; extra
// yeast, short rise 11.0; ...", "low water no shade 22, high water no shade 30".
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "ask/question/reader.h"

namespace qv {

namespace reader {

namespace {

// A number written as a word ("two coats", "one loaf") tells a level, not a run's value.
bool spelled_at(const ReadState& s, std::size_t i) { return i < s.spelled.size() && s.spelled[i]; }

bool ends_a_label(const ReadState& s, std::size_t i) {
    const QuestionToken& t = s.tokens[i];
    return (t.kind == QuestionTokenKind::Number && !spelled_at(s, i)) || t.text == ";" || t.text == ":" ||
           t.text == "." || t.text == "?" || t.text == "!";
}

// The words told before the value at i, back to the value before it or to
// the stop before them; a colon or equals sign right before the value ties
// it to its label ("cold oven, short bake: 31").
std::vector<std::size_t> label_before(const ReadState& s, std::size_t i) {
    std::vector<std::size_t> words;
    std::size_t j = i;
    if (j > 0 && (s.tokens[j - 1].text == ":" || s.tokens[j - 1].text == "=")) --j;
    for (; j > 0 && !ends_a_label(s, j - 1); --j)
        if ((is_word(s.tokens[j - 1]) || spelled_at(s, j - 1)) && !s.used[j - 1]) words.push_back(j - 1);
    std::reverse(words.begin(), words.end());
    return words;
}

// Each factor is a word that half the runs say and half do not; a factor is
// kept as the runs at the level of the first run told, which is taken as
// its low level, and factors are ordered as their words are first told.
// The run's place in standard order, or nothing when the labels do not
// name every run of a full design exactly once.
std::vector<std::size_t> runs_of_labels(const ReadState& s, const std::vector<std::vector<std::size_t>>& labels, int k) {
    const std::size_t runs = labels.size();
    const std::uint32_t every = (std::uint32_t{1} << runs) - 1;
    std::vector<std::uint32_t> factors;
    for (const std::vector<std::size_t>& label : labels) {
        for (std::size_t at : label) {
            const std::string& w = s.tokens[at].lower;
            std::uint32_t said = 0;
            for (std::size_t r = 0; r < runs; ++r)
                for (std::size_t other : labels[r])
                    if (s.tokens[other].lower == w) said |= std::uint32_t{1} << r;
            // Runs of one design are told alike: a word no other run says
            // ("I baked 4 ...") is no run's label.
            if (std::popcount(said) < 2) return {};
            if (static_cast<std::size_t>(std::popcount(said)) * 2 != runs) continue;
            const std::uint32_t low = (said & 1u) ? said : (every & ~said);
            if (std::find(factors.begin(), factors.end(), low) == factors.end()) factors.push_back(low);
        }
    }
    if (factors.size() != static_cast<std::size_t>(k)) return {};
    std::vector<std::size_t> place(runs);
    std::vector<bool> taken(runs, false);
    for (std::size_t r = 0; r < runs; ++r) {
        std::size_t run = 0;
        for (std::size_t f = 0; f < factors.size(); ++f)
            if (!(factors[f] & (std::uint32_t{1} << r))) run |= std::size_t{1} << f;
        if (taken[run]) return {};
        taken[run] = true;
        place[r] = run;
    }
    return place;
}

}  // namespace

// The responses of a 2^k design, each after the words of its runs' levels:
// the first window of 2^k values in a row whose labels name a full design.
void read_runs_told_by_level_words(ReadState& s) {
    int k = 0;
    const ProcedureInput* y = unplaced_design_response(s, k);
    if (!y) return;
    std::vector<std::size_t> values;
    for (std::size_t i = 0; i < s.n; ++i)
        if (s.tokens[i].kind == QuestionTokenKind::Number && !s.used[i] && !spelled_at(s, i)) values.push_back(i);
    const std::size_t runs = std::size_t{1} << k;
    for (std::size_t first = 0; first + runs <= values.size(); ++first) {
        std::vector<std::vector<std::size_t>> labels;
        for (std::size_t r = 0; r < runs; ++r) labels.push_back(label_before(s, values[first + r]));
        if (std::any_of(labels.begin(), labels.end(), [](const auto& l) { return l.empty(); })) continue;
        const std::vector<std::size_t> place = runs_of_labels(s, labels, k);
        if (place.empty()) continue;
        std::vector<std::size_t> at(runs);
        for (std::size_t r = 0; r < runs; ++r) at[place[r]] = values[first + r];
        json::Value value = json::Value::array(), written = json::Value::array();
        for (std::size_t i : at) {
            value.push_back(json::Value(s.tokens[i].value));
            written.push_back(written_number(s.tokens[i]));
            s.used[i] = true;
        }
        for (const std::vector<std::size_t>& l : labels)
            s.reading.table_tokens.insert(s.reading.table_tokens.end(), l.begin(), l.end());
        std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
        s.place(y->symbol, InputValue::of_json(std::move(value)), std::move(written));
        return;
    }
}

}  // namespace reader

}  // namespace qv
