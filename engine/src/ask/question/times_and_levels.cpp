// Times and levels said in words, lottery draws, bare ranges, and the
// values a comparison is made against.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// "10th percentil", "the 40th percentle": an ordinal before a misspelling
// of the one word that names an unfilled number input gives that input.
void read_ordinal_before_misspelt_input(ReadState& s) {
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || !is_ordinal_suffix(s.tokens, i + 1) || !is_word(s.tokens[i + 2])) continue;
        const std::string w = normalize_word(s.tokens[i + 2].lower);
        if (char_count(w) < 7) continue;
        const ProcedureInput* target = nullptr;
        int matches = 0;
        for (const ProcedureInput& in : s.procedure.inputs) {
            if (!is_scalar_type(in.type) || s.placed.contains(in.symbol)) continue;
            const WordSet words = input_words(in);
            if (words.contains(w)) return;  // said as written: the usual reading places it
            if (std::any_of(words.begin(), words.end(),
                            [&](const std::string& u) { return char_count(u) >= 7 && one_edit_apart(w, u); })) {
                target = &in;
                ++matches;
            }
        }
        if (matches != 1) continue;
        place_number(s, *target, i, s.tokens[i].value, true);
        s.used[i] = s.used[i + 1] = true;
        return;
    }
}

// "roll it 24 times": a whole number of times is the number of trials.
// "I take bus 8 time.": the singular, as learners of English write it, when
// "time" ends its clause ("2 time late" is no count of trials).
void read_times_phrases(ReadState& s) {
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        const bool singular = word_at(s, i + 1, "time") && s.tokens[i].value >= 2 &&
                              (i + 2 >= s.n || sentence_end(s.tokens[i + 2]) || s.tokens[i + 2].text == ",");
        if (!free_number_at(s, i) || !(word_at(s, i + 1, "times") || singular)) continue;
        if (i + 2 < s.n && s.tokens[i + 2].kind == QuestionTokenKind::Number) continue;  // "17 times 23"
        const double x = s.tokens[i].value;
        if (!(x >= 1) || x != std::trunc(x)) continue;
        const ProcedureInput* total = only_input(s, [](const ProcedureInput& in) {
            return meaning_has(in, {"number of trials", "independent trials"}) && !meaning_has(in, {"group"});
        });
        if (!total) return;
        place_number(s, *total, i, x, true);
        s.used[i] = true;
        return;
    }
}

// "each day carries a 0.4% risk ... in the next 30 days": a chance stated for
// each unit of a stretch makes every unit a trial, so the count of units
// asked about is the number of trials.
void read_trials_over_stretch(ReadState& s) {
    static const WordSet kUnits{"second", "minute", "hour", "day", "night", "shift", "week", "month", "year", "game",
                                "match", "round", "flight", "trip", "visit", "call", "attempt", "try"};
    auto unit_at = [&](std::size_t k) -> std::string {
        if (k >= s.n || !is_word(s.tokens[k])) return {};
        const std::string w = normalize_word(s.tokens[k].lower);
        return kUnits.contains(w) ? w : std::string();
    };
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const double x = s.tokens[i].value;
        if (!(x >= 2) || x != std::trunc(x) || percent_mark(s, i) > 0) continue;
        const std::string unit = unit_at(i + 1);
        if (unit.empty() || s.tokens[i + 1].lower == unit) continue;  // "30 days", not "30 day"
        bool each = false;
        for (std::size_t k = 0; k + 1 < s.n && !each; ++k)
            if ((word_at(s, k, "each") || word_at(s, k, "per") || word_at(s, k, "every")) && k + 1 != i + 1 &&
                unit_at(k + 1) == unit && s.tokens[k + 1].lower == unit)
                each = true;
        if (!each) continue;
        const ProcedureInput* total = only_input(s, [](const ProcedureInput& in) {
            return meaning_has(in, {"number of trials", "independent trials"}) && !meaning_has(in, {"group"});
        });
        if (!total) return;
        place_number(s, *total, i, x, true);
        s.used[i] = true;
        return;
    }
}

// "5%", "5 percent", "5 per cent", "3 percentage points": how many tokens
// after a number say that it is a percentage.
std::size_t percent_mark(const ReadState& s, std::size_t i) {
    if (i + 1 >= s.n) return 0;
    // "50.8 %RH", "5%ABV": a unit of measure written with the sign, not a share.
    if (s.tokens[i + 1].text == "%" && i + 2 < s.n && is_word(s.tokens[i + 2]) && !s.tokens[i + 2].space_before &&
        char_count(s.tokens[i + 2].lower) >= 2)
        return 0;
    if (s.tokens[i + 1].text == "%") return 1;
    if (word_at(s, i + 1, "percent") || word_at(s, i + 1, "pct") || word_at(s, i + 1, "percentage"))
        return word_at(s, i + 2, "points") ? 2 : 1;
    if (word_at(s, i + 1, "per") && word_at(s, i + 2, "cent")) return 2;
    return 0;
}

bool is_level_input(const ProcedureInput& in) {
    return meaning_has(in, {"significance level", "tail area"});
}

// A test with one p-value among its results.
bool has_p_value(const Procedure& p) {
    return std::any_of(p.outputs.begin(), p.outputs.end(), [](const ProcedureOutput& o) { return o.symbol == "p_value"; });
}

// A test: some result is a p-value ("p_value", "p_treatment", "f_p_value").
bool reports_p_value(const Procedure& p) {
    return has_p_value(p) || std::any_of(p.outputs.begin(), p.outputs.end(), [](const ProcedureOutput& o) {
               return lower_text(o.meaning).find("p-value") != std::string::npos;
           });
}

// "α = 0.01", "alpha of .05", "at alpha 0.1": a significance level written with its letter.
bool alpha_level_at(const ReadState& s, std::size_t i) {
    const std::string& w = s.tokens[i].lower;
    if (!is_word(s.tokens[i]) || (w != "\u03b1" && normalize_word(w) != "alpha") || i + 1 >= s.n) return false;
    std::size_t k = i + 1;
    if (s.tokens[k].text == "=" || s.tokens[k].text == ":" || word_at(s, k, "of")) ++k;
    return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value > 0 &&
           s.tokens[k].value <= 0.2;
}

// "at the 5% level", "5% significance", "alpha of .01", "α = 0.05": a
// significance level. It is proposed for the capability's level input,
// which the notation, assignments and phrases read after it may fill more
// surely; a test that takes none reports its p-value, so the level is read
// and set aside at once, before the assignments can take "alpha = 0.05".
void read_level_phrases(ReadState& s) {
    const auto& inputs = s.procedure.inputs;
    const bool takes_level = std::any_of(inputs.begin(), inputs.end(), is_level_input);
    const bool takes_confidence =
        std::any_of(inputs.begin(), inputs.end(), [](const ProcedureInput& in) { return meaning_has(in, {"confidence"}); });
    const ProcedureInput* level_input = takes_level ? only_input(s, is_level_input) : nullptr;
    auto alpha_word = [&](std::size_t j) { return j < s.n && is_word(s.tokens[j]) && normalize_word(s.tokens[j].lower) == "alpha"; };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        const double x = s.tokens[i].value;
        std::size_t from = i, to = i + pm;  // the tokens that say it
        bool level = false;
        if (pm > 0) {
            const std::size_t k = i + pm + 1;
            level = word_at(s, k, "level") || word_at(s, k, "significance") || word_at(s, k, "significant");
        }
        if (!level) {
            // "alpha = 0.05", "alpha of .01", "at alpha .10", "significance level of 0.05"
            std::size_t j = i;
            if (j > 0 && (s.tokens[j - 1].text == "=" || s.tokens[j - 1].text == ":" || word_at(s, j - 1, "of") ||
                          word_at(s, j - 1, "is")))
                --j;
            if (j > 0 && (alpha_word(j - 1) || (word_at(s, j - 1, "level") && j >= 2 && word_at(s, j - 2, "significance")) ||
                          word_at(s, j - 1, "significance"))) {
                level = true;
                from = j - 1;
            }
        }
        if (!level) continue;
        const double a = pm > 0 ? x / 100.0 : x;
        if (!(a > 0.0 && a <= 0.5)) continue;
        if (takes_level) {
            if (!level_input) return;
            s.propose({level_input, a, pm == 0, i, from, to, __func__});
            continue;
        } else if (takes_confidence) {
            return;
        } else if (!reports_p_value(s.procedure)) {
            // A chance or a statistic is judged at no level: a level said
            // beside it asks for a test ("is there evidence at α = 0.01 that
            // the mean exceeds 100?"), so it stays unplaced.
            return;
        }
        for (std::size_t k = from; k <= to && k < s.n; ++k) s.used[k] = true;
    }
}

// "a lottery draws 6 numbers from 1 to 49 ... I picked 6", "49 numbers, 6
// drawn": in a lottery the pool of numbers is the population, the numbers
// drawn its successes and the numbers picked the draws. The pool is the
// largest whole number, said as "from 49", "1 to 49" or "49 numbers"; the two
// other whole numbers are the drawn and the picked, told apart by the word
// beside them. Only when the question speaks of a lottery or of numbers.
void read_lottery_draw(ReadState& s) {
    const ProcedureInput* pool = only_input_with(s, {"population size"});
    const ProcedureInput* drawn = only_input_with(s, {"successes in the population"});
    const ProcedureInput* picked = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "integer" && meaning_has(in, {"number of draws"})) picked = &in;
    if (!pool || !drawn || !picked) return;
    // "I picked 6" may be read already as the draws; then one number is left for the drawn.
    const bool picked_read = s.placed.contains(picked->symbol);
    static constexpr std::string_view kLottery[] = {"lottery", "lotto", "numbers"};
    if (!says_any_word(std::span(s.tokens.data(), s.n), kLottery)) return;
    auto whole_at = [&](std::size_t i) {
        return free_number_at(s, i) && percent_mark(s, i) == 0 && s.tokens[i].value >= 1 &&
               s.tokens[i].value == std::trunc(s.tokens[i].value);
    };
    std::optional<std::size_t> top;
    for (std::size_t i = 0; i < s.n; ++i)
        if (whole_at(i) && (!top || s.tokens[i].value > s.tokens[*top].value)) top = i;
    if (!top || s.tokens[*top].value < 10) return;
    const std::size_t b = *top;
    std::optional<std::size_t> one;  // the 1 of "from 1 to 49"
    if (b >= 2 && word_at(s, b - 1, "to") && whole_at(b - 2) && s.tokens[b - 2].value == 1) one = b - 2;
    const bool said = one || (b > 0 && word_at(s, b - 1, "from")) || word_at(s, b + 1, "numbers") || word_at(s, b + 1, "balls");
    if (!said) return;
    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < s.n; ++i)
        if (i != b && (!one || i != *one) && whole_at(i)) rest.push_back(i);
    if (rest.size() != (picked_read ? 1u : 2u) ||
        std::any_of(rest.begin(), rest.end(), [&](std::size_t i) { return s.tokens[i].value >= s.tokens[b].value; }))
        return;
    if (picked_read) {
        place_number(s, *pool, b, s.tokens[b].value, true);
        place_number(s, *drawn, rest[0], s.tokens[rest[0]].value, true);
        s.used[b] = s.used[rest[0]] = true;
        if (one) s.used[*one] = true;
        return;
    }
    // "6 winning numbers are drawn", "draws 6 numbers": the drawn; "I picked 6": the picked.
    auto near_drawn = [&](std::size_t i) {
        for (std::size_t k = i > 2 ? i - 2 : 0; k < s.n && k <= i + 3; ++k)
            for (std::string_view w : {"drawn", "draws", "draw", "winning", "winners"})
                if (k != i && word_at(s, k, w)) return true;
        return false;
    };
    const bool first_drawn = near_drawn(rest[0]) && !near_drawn(rest[1]);
    const std::size_t d = first_drawn ? rest[0] : rest[1];
    const std::size_t p = first_drawn ? rest[1] : rest[0];
    place_number(s, *pool, b, s.tokens[b].value, true);
    place_number(s, *drawn, d, s.tokens[d].value, true);
    place_number(s, *picked, p, s.tokens[p].value, true);
    s.used[b] = s.used[d] = s.used[p] = true;
    if (one) s.used[*one] = true;
}

// "The tolerance is 9.8 to 10.2 mL", "limits of 97 Ω to 103 Ω": one range
// written "a to b" without "from" gives the lower and the upper value, once
// no range in words was read. Not "3 to 7 of 10" (a share), nor a range
// after a number, nor when two such ranges are written.
void read_bare_range(ReadState& s, const ProcedureInput& lower, const ProcedureInput& upper) {
    if (s.placed.contains(lower.symbol) || s.placed.contains(upper.symbol)) return;
    std::optional<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        if (i > 0 && (s.tokens[i - 1].kind == QuestionTokenKind::Number || word_at(s, i - 1, "from"))) continue;
        const auto u = read_unit_text(s.tokens, i);
        const std::size_t j = i + 1 + (u ? u->tokens : 0);
        if (!word_at(s, j, "to") || !free_number_at(s, j + 1) || percent_mark(s, j + 1) > 0) continue;
        const auto v = read_unit_text(s.tokens, j + 1);
        const std::size_t after = j + 2 + (v ? v->tokens : 0);
        if (word_at(s, after, "of") || word_at(s, after, "out") || word_at(s, after, "in")) continue;
        if (!(s.tokens[i].value < s.tokens[j + 1].value)) continue;
        if (found) return;
        found = {i, j + 1};
    }
    if (!found) return;
    place_number(s, lower, found->first, s.tokens[found->first].value, true);
    place_number(s, upper, found->second, s.tokens[found->second].value, true);
    s.used[found->first] = s.used[found->second] = true;
}

void read_comparison_values(ReadState& s) {
    const auto& inputs = s.procedure.inputs;
    if (std::any_of(inputs.begin(), inputs.end(), is_count_input)) return;
    const ProcedureInput* lower = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"lower value"}); });
    const ProcedureInput* upper = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"upper value"}); });
    auto skip_unit = [&](std::size_t i) {
        const auto u = read_unit_text(s.tokens, i);
        return i + 1 + (u ? u->tokens : 0);
    };
    if (lower && upper && lower != upper) {
        for (std::size_t i = 0; i + 1 < s.n; ++i) {
            // "between 60 and 75", "betwen 60 and 75", "from 130 to 180 g": a
            // range said in words, misspelt by a letter or not.
            const bool from = word_at(s, i, "from");
            const bool between = word_at(s, i, "between") || (is_word(s.tokens[i]) && misspelling_of(s.tokens[i].lower, "between"));
            if ((!between && !from) || !free_number_at(s, i + 1)) continue;
            const std::size_t j = skip_unit(i + 1);
            if (!word_at(s, j, from ? "to" : "and") || !free_number_at(s, j + 1)) continue;
            if (!(s.tokens[i + 1].value < s.tokens[j + 1].value)) continue;
            place_number(s, *lower, i + 1, s.tokens[i + 1].value, true);
            place_number(s, *upper, j + 1, s.tokens[j + 1].value, true);
            s.used[i + 1] = s.used[j + 1] = true;
            break;
        }
        read_bare_range(s, *lower, *upper);
    }
    const ProcedureInput* value = only_input(s, [](const ProcedureInput& in) {
        return lower_text(in.meaning).starts_with("the value");
    });
    if (!value) return;
    static constexpr std::string_view kBefore[] = {"above", "below", "exceed", "exceeds", "exceeding", "over", "under", "beyond"};
    // Beside the model's comparatives, those of count, length and weight; "warmer
    // than 18.5 C": a temperature's comparatives place the value too, as do
    // those of everyday measures in the lexicon ("taller than 190 cm").
    static constexpr std::string_view kThan[] = {"fewer",   "longer", "shorter", "heavier", "lighter",
                                                 "warmer",  "hotter", "colder",  "cooler"};
    std::optional<std::size_t> at;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        const QuestionToken& b = s.tokens[i - 1];
        bool cmp = b.kind == QuestionTokenKind::Symbol && (b.text == "<" || b.text == ">" || b.text == "<=" || b.text == ">=");
        for (std::string_view w : kBefore) cmp = cmp || word_at(s, i - 1, w);
        // "greater then 26": "then" after a comparative is "than" misspelt.
        if ((word_at(s, i - 1, "than") || word_at(s, i - 1, "then")) && i >= 2)
            cmp = cmp || (is_word(s.tokens[i - 2]) && (s.model.pack.lexicon.has("comparative", s.tokens[i - 2].lower) ||
                                                       s.model.pack.lexicon.has("measure_comparative", s.tokens[i - 2].lower))) ||
                  std::any_of(std::begin(kThan), std::end(kThan), [&](std::string_view w) { return word_at(s, i - 2, w); });
        if (!cmp || spans_a_following_list(s, i)) continue;
        if (at && s.tokens[*at].value != s.tokens[i].value) return;  // two values asked about
        if (!at) at = i;
        else s.used[i] = true;  // the same value said again
    }
    if (!at) return;
    place_number(s, *value, *at, s.tokens[*at].value, true);
    s.used[*at] = true;
}

bool plural_noun(const QuestionToken& t) {
    if (!is_word(t) || is_stop_word(t.lower)) return false;
    // "obs": the short form of observations.
    for (std::string_view w : {"people", "children", "men", "women", "mice", "persons", "obs"})
        if (t.lower == w) return true;
    const std::string& w = t.lower;
    if (char_count(w) < 4 || !w.ends_with("s") || w.ends_with("ss") || w.ends_with("us") || w.ends_with("is")) return false;
    // Measures, not things counted: "28 minutes", "15 dollars".
    for (std::string_view x : {"times", "degrees", "percents", "points", "values", "numbers", "scores", "levels",
                               "seconds", "minutes", "hours", "days", "weeks", "months", "years", "grams", "kilograms",
                               "pounds", "ounces", "metres", "meters", "miles", "inches", "feet", "dollars", "cents",
                               "euros", "calories", "litres", "liters", "units", "cycles"})
        if (w == x) return false;
    return true;
}

}  // namespace reader

}  // namespace qv
