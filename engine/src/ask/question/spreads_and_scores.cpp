// Values left for a z-score, effects in spread units, variances read as
// spreads, margins, rates and time units, and lone lists.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// "standard score of 41, mean 35, sd 3.5", "z score for 23 when the mean is
// 30", "z score of a parcel weighing 2.9 kg": once the mean and the standard
// deviation are read, the one number left, written right after "of", "for"
// or a word of weighing or scoring, is the value whose z-score is asked.
void read_value_left_for_z_score(ReadState& s) {
    if (s.procedure.outputs.empty() || s.procedure.outputs.front().symbol != "z") return;
    const ProcedureInput* value = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "the value"; });
    if (!value || !value->required || s.reading.unread != 1) return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (&in != value && in.required && !s.placed.contains(in.symbol)) return;
    // Run after the free numbers: a number a placed value equals is read.
    std::vector<double> placed;
    for (const auto& [symbol, v] : s.placed) {
        if (v.kind() == InputValue::Kind::Float) placed.push_back(v.as_float());
        else if (v.kind() == InputValue::Kind::Int) placed.push_back(static_cast<double>(v.as_int()));
    }
    std::optional<std::size_t> left;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || std::find(placed.begin(), placed.end(), s.tokens[i].value) != placed.end()) continue;
        if (left) return;
        left = i;
    }
    if (!left || *left == 0 || percent_mark(s, *left) > 0 || is_ordinal_suffix(s.tokens, *left + 1)) return;
    static constexpr std::array<std::string_view, 10> kBefore = {"of", "for", "is", "weighing", "weighs", "weighed",
                                                                  "scored", "scores", "scoring", "got"};
    const QuestionToken& before = s.tokens[*left - 1];
    if (!is_word(before) || std::find(kBefore.begin(), kBefore.end(), before.lower) == kBefore.end()) return;
    place_number(s, *value, *left, s.tokens[*left].value, true);
    s.used[*left] = true;
    s.reading.unread -= 1;
}

// "the z score of seventy eight if the mean is seventy one": a number in
// words right after "z score of" (or "z score of a value of"), with every other input read, is the
// value, as it is in digits. Only one such number, and not "one".
void read_spelled_value_left_for_z_score(ReadState& s) {
    if (s.procedure.outputs.empty() || s.procedure.outputs.front().symbol != "z") return;
    const ProcedureInput* value = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "the value"; });
    if (!value || s.placed.contains(value->symbol) || s.reading.unread != 0) return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (&in != value && in.required && !s.placed.contains(in.symbol)) return;
    std::optional<std::size_t> left;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || !s.spelled[i]) continue;
        // "the z score of a value of one hundred thirty": past "a value of".
        std::size_t at = i;
        if (at >= 5 && word_at(s, at - 1, "of") && word_at(s, at - 2, "value") &&
            (word_at(s, at - 3, "a") || word_at(s, at - 3, "the")))
            at -= 3;
        const bool after_result = at >= 2 && word_at(s, at - 1, "of") &&
                                  (word_at(s, at - 2, "score") || word_at(s, at - 2, "z-score") ||
                                   word_at(s, at - 2, "zscore") || word_at(s, at - 2, "z-value"));
        // "of twenty pupils" counts things.
        if (!after_result || s.tokens[i].value == 1.0 || left || (i + 1 < s.n && plural_noun(s.tokens[i + 1]))) return;
        left = i;
    }
    if (!left) return;
    place_number(s, *value, *left, s.tokens[*left].value, true);
    s.used[*left] = true;
}

// "the mean of the weight of packages is 500 g and the SD is 4 g. One package
// weighs 491 g", "centred on 3,400 g ... my daughter weighed 4,150 g": with
// the spread read and two numbers left, the one a word of the mean stands
// before in its sentence is the mean, the other the value. Not when both or
// neither have such a word.
void read_mean_and_value_left_for_z_score(ReadState& s) {
    if (s.procedure.outputs.empty() || s.procedure.outputs.front().symbol != "z") return;
    const ProcedureInput* value = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "the value"; });
    const ProcedureInput* mean = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "the mean"; });
    if (!value || !mean || s.placed.contains(value->symbol) || s.placed.contains(mean->symbol) || s.reading.unread != 2)
        return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (&in != value && &in != mean && in.required && !s.placed.contains(in.symbol)) return;
    // The numbers left: not a placed value, nor a number word ("one package").
    std::vector<double> placed;
    for (const auto& [symbol, v] : s.placed) {
        if (v.is_float()) placed.push_back(v.as_float());
        else if (v.is_int()) placed.push_back(static_cast<double>(v.as_int()));
    }
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i]) continue;
        const double x = s.tokens[i].value;
        if (std::any_of(placed.begin(), placed.end(), [&](double y) { return std::abs(x - y) < 1e-12; })) continue;
        left.push_back(i);
    }
    if (left.size() != 2) return;
    auto mean_word_before = [&](std::size_t i) {
        for (std::size_t k = i; k-- > 0 && k + 10 > i;) {
            if (sentence_end(s.tokens[k]) || s.tokens[k].kind == QuestionTokenKind::Number) return false;
            for (std::string_view w : {"mean", "average", "averages", "avg", "centred", "centered", "mu", "μ"})
                if (word_at(s, k, w)) return true;
            // "the crew's usual is 52 a day": the usual value is the mean, not a usual spread.
            if (word_at(s, k, "usual") && !word_at(s, k + 1, "spread") && !word_at(s, k + 1, "sd") &&
                !word_at(s, k + 1, "deviation") && !word_at(s, k + 1, "standard") && !word_at(s, k + 1, "variation") &&
                !word_at(s, k + 1, "range"))
                return true;
        }
        return false;
    };
    const bool first = mean_word_before(left[0]), second = mean_word_before(left[1]);
    if (first == second) return;
    for (std::size_t k : left)
        if (percent_mark(s, k) > 0 || is_ordinal_suffix(s.tokens, k + 1)) return;
    const std::size_t m = first ? left[0] : left[1], x = first ? left[1] : left[0];
    place_number(s, *mean, m, s.tokens[m].value, true);
    place_number(s, *value, x, s.tokens[x].value, true);
    s.used[m] = s.used[x] = true;
    s.reading.unread = 0;
}

// "if the true mean is 0.4 standard deviations away", "an effect of half a
// standard deviation": a number counted in standard deviations is already the
// standardized effect. Not when the spread word labels a number after it
// ("n 20 sd 3"), and only when one such number is written.
void read_effect_in_spread_units(ReadState& s) {
    const ProcedureInput* d = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"difference / sigma"}); });
    if (!d) return;
    // How many tokens after i say "standard deviation(s)" or "SD(s)", 0 if none.
    auto spread_after = [&](std::size_t i) -> std::size_t {
        if (word_at(s, i + 1, "sd") || word_at(s, i + 1, "sds")) return 1;
        if (word_at(s, i + 1, "standard") && (word_at(s, i + 2, "deviation") || word_at(s, i + 2, "deviations"))) return 2;
        return 0;
    };
    // "sd = 3", "sd 3", "standard deviation of 3": the word names the number that follows.
    auto labels_next = [&](std::size_t k) {
        if (k >= s.n) return false;
        const QuestionToken& t = s.tokens[k];
        if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) return true;
        if (t.text == "=" || t.text == ":") return true;
        return (word_at(s, k, "of") || word_at(s, k, "is")) && k + 1 < s.n && s.tokens[k + 1].kind == QuestionTokenKind::Number;
    };
    // "a quarter of a", "one third of an": the share of the spread word after it, 0 if none.
    auto part_of_a_spread = [&](std::size_t i) -> double {
        if (!(word_at(s, i, "a") || word_at(s, i, "one")) || !word_at(s, i + 2, "of")) return 0.0;
        if (!(word_at(s, i + 3, "a") || word_at(s, i + 3, "an"))) return 0.0;
        if (word_at(s, i + 1, "quarter")) return 0.25;
        if (word_at(s, i + 1, "third")) return 1.0 / 3.0;
        if (word_at(s, i + 1, "fifth")) return 0.2;
        if (word_at(s, i + 1, "tenth")) return 0.1;
        return 0.0;
    };
    std::optional<std::size_t> at;
    std::optional<std::size_t> part_at;
    std::optional<double> value;
    for (std::size_t i = 0; i < s.n; ++i) {
        double x = 0.0;
        std::size_t before = i;
        if (free_number_at(s, i) && percent_mark(s, i) == 0 && !is_ordinal_suffix(s.tokens, i + 1)) {
            x = s.tokens[i].value;
        } else if (word_at(s, i, "half") && word_at(s, i + 1, "a")) {
            x = 0.5;
            before = i + 1;
        } else if (const double part = part_of_a_spread(i); part > 0) {
            // "a quarter of a standard deviation", "one third of an SD".
            x = part;
            before = i + 3;
            part_at = i + 1;
        } else {
            continue;
        }
        const std::size_t len = spread_after(before);
        if (len == 0 || labels_next(before + len + 1)) continue;
        if (value) return;
        if (!(x > 0.0 && x <= 5.0)) return;
        value = x;
        if (before == i) at = i;
    }
    if (!value) return;
    if (at) {
        place_number(s, *d, *at, *value, true);
        s.used[*at] = true;
    } else {
        s.place(d->symbol, InputValue::real(*value), json::Value::from_double(*value));
        // The share word is the value's number, no word left unread.
        if (part_at && *value != 0.5) s.used[*part_at] = true;
    }
}

// "Levene's test using means", "deviations from the group medians": a
// choice of centre written in the plural after a word that says what the
// values are measured from. "Compare the group means" names no centre.
void read_plural_choice_after_from(ReadState& s) {
    for (const ProcedureInput* in : unfilled_choice_inputs(s.procedure.inputs, s.placed)) {
        if (!meaning_has(*in, {"median"})) continue;
        const std::string* found = nullptr;
        for (std::size_t i = 1; i < s.n; ++i) {
            if (!is_word(s.tokens[i])) continue;
            const std::string* choice = nullptr;
            for (const std::string& c : in->choices)
                if (s.tokens[i].lower == c + "s") choice = &c;
            if (!choice) continue;
            std::size_t k = i;
            while (k > 0 && i - k < 3 &&
                   (word_at(s, k - 1, "the") || word_at(s, k - 1, "group") || word_at(s, k - 1, "sample") ||
                    word_at(s, k - 1, "their")))
                --k;
            if (!(word_at(s, k - 1, "using") || word_at(s, k - 1, "from") || word_at(s, k - 1, "around") ||
                  word_at(s, k - 1, "about") || word_at(s, k - 1, "on") || word_at(s, k - 1, "with")))
                continue;
            if (found && found != choice) return;
            found = choice;
        }
        if (found) s.placed.insert_or_assign(in->symbol, InputValue::text(*found));
    }
}

// "a 400 m runner", "a 2 kg bag": a number measured in a unit of length,
// mass or the like counts nothing. A span of time ("30 years", "a 50-year
// period") may count days or trials, but never components.
bool measure_not_count(const ReadState& s, std::size_t i, const std::optional<UnitText>& unit) {
    auto pure_time = [](const Dims& d) {
        for (std::size_t k = 0; k < kDimCount; ++k)
            if (d[k].num != (k == static_cast<std::size_t>(Dim::S) ? 1 : 0)) return false;
        return true;
    };
    if (unit && !is_dimensionless(unit->unit.dim) && !pure_time(unit->unit.dim)) return true;
    bool span = unit && pure_time(unit->unit.dim);
    if (!span && i + 2 < s.n && s.tokens[i + 1].text == "-" && !s.tokens[i + 1].space_before && is_word(s.tokens[i + 2])) {
        const std::string w = normalize_word(s.tokens[i + 2].lower);
        for (std::string_view t : {"year", "month", "week", "day", "hour", "minute", "second"})
            span = span || w == t;
    }
    if (!span) return false;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return in.type == "integer" && meaning_has(in, {"components"});
    });
}

// "H0: σ² = 25", "sigma^2 > 9": the number at i set after a squared sigma,
// with at most a sign or a word of comparison between.
bool after_squared_sigma(const ReadState& s, std::size_t i) {
    std::size_t k = i;
    for (std::size_t skipped = 0; k > 0 && skipped < 3; ++skipped) {
        const QuestionToken& t = s.tokens[k - 1];
        const bool between = t.text == "=" || t.text == ":" || t.text == "<" || t.text == ">" || t.text == "≠" ||
                             t.text == "!" || t.text == "≤" || t.text == "≥" || word_at(s, k - 1, "is") ||
                             word_at(s, k - 1, "than");
        if (!between) break;
        --k;
    }
    auto sigma_at = [&](std::size_t j) { return j < s.n && (s.tokens[j].text == "σ" || s.tokens[j].lower == "sigma"); };
    if (k >= 1 && (s.tokens[k - 1].text == "σ²" || s.tokens[k - 1].lower == "sigma²")) return true;
    if (k >= 2 && s.tokens[k - 1].text == "²" && sigma_at(k - 2)) return true;
    if (k >= 2 && word_at(s, k - 1, "squared") && sigma_at(k - 2)) return true;
    return k >= 3 && s.tokens[k - 1].kind == QuestionTokenKind::Number && s.tokens[k - 1].value == 2 &&
           s.tokens[k - 2].text == "^" && sigma_at(k - 3);
}

// Whether the numbers of value x are said as a variance and never as a
// standard deviation: after a squared sigma, or nearest after "variance"
// within their clause. Gives their places.
std::optional<std::vector<std::size_t>> said_as_variance(const ReadState& s, double x) {
    bool as_variance = false, as_spread = false;
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.tokens[i].value != x) continue;
        at.push_back(i);
        if (after_squared_sigma(s, i)) {
            as_variance = true;
            continue;
        }
        // The nearest word of spread before the number, within its clause.
        for (std::size_t k = i; k-- > 0 && i - k <= 6;) {
            if (sentence_end(s.tokens[k]) || s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].text == "(")
                break;
            if (!is_word(s.tokens[k]) && s.tokens[k].text != "σ") continue;
            const std::string& w = s.tokens[k].lower;
            if (w == "variance" || w == "varience" || w == "var") as_variance = true;
            if (w == "deviation" || w == "sd" || w == "sigma" || w == "σ" || w == "sigma0") as_spread = true;
            if (w == "variance" || w == "varience" || w == "var" || w == "deviation" || w == "sd" || w == "sigma" ||
                w == "σ" || w == "sigma0")
                break;
        }
    }
    if (!as_variance || as_spread) return std::nullopt;
    return at;
}

// "bell-shaped around 3.4 kg", "normally distributed around 500", "a bell
// curve centred on 72": the number a curve's shape is said around is its
// centre, the mean. "around" alone, without the shape, is only a hedge.
void read_centre_of_a_shape(ReadState& s) {
    const ProcedureInput* mean = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"mean"}); });
    if (!mean || s.placed.contains(mean->symbol)) return;
    const Lexicon& lex = s.model.pack.lexicon;
    auto shape_before = [&](std::size_t i) {
        for (std::size_t k = i >= 4 ? i - 4 : 0; k < i; ++k)
            if (is_word(s.tokens[k]) && lex.has("centred_shapes", s.tokens[k].lower)) return true;
        return false;
    };
    std::optional<std::size_t> at;
    for (std::size_t i = 1; i + 1 < s.n; ++i) {
        const bool centred = (word_at(s, i - 1, "centred") || word_at(s, i - 1, "centered")) &&
                             (word_at(s, i, "on") || word_at(s, i, "at") || word_at(s, i, "around"));
        if (!centred && !word_at(s, i, "around")) continue;
        if (!free_number_at(s, i + 1) || percent_mark(s, i + 1) > 0 || !shape_before(i)) continue;
        if (at) return;  // two centres: which one is the mean is not clear
        at = i + 1;
    }
    if (!at) return;
    place_number(s, *mean, *at, s.tokens[*at].value, true);
    s.used[*at] = true;
}

bool is_tested_spread(const ProcedureInput& in) {
    return meaning_has(in, {"standard deviation"}) && !meaning_has(in, {"variance"}) && meaning_has(in, {"hypothesised"});
}

// "H0: σ² = 25 vs H1: σ² ≠ 25" for a test of a standard deviation: the
// claimed variance, written as the notation of a hypothesis, says the
// standard deviation, its root, as plainly as "sigma0 = 3" would. Read
// before the free numbers, which would take 25 for a value of its own; the
// root stands on the notation, above a value read from the words.
void read_tested_variance_as_spread(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!is_tested_spread(in)) continue;
        // The same value after each squared sigma.
        std::vector<std::size_t> squared;
        for (std::size_t i = 0; i < s.n; ++i)
            if (s.tokens[i].kind == QuestionTokenKind::Number && after_squared_sigma(s, i)) squared.push_back(i);
        const bool one_value = !squared.empty() && std::all_of(squared.begin(), squared.end(), [&](std::size_t i) {
            return s.tokens[i].value == s.tokens[squared.front()].value;
        });
        const double v = one_value ? s.tokens[squared.front()].value : 0.0;
        const auto held = s.placed.find(in.symbol);
        const bool held_v = held != s.placed.end() && held->second.kind() == InputValue::Kind::Float &&
                            held->second.as_float() == v;
        if (!one_value || !(v > 0) || (held != s.placed.end() && !held_v)) continue;
        // "σ² = 25" was set aside as another capability's symbol.
        for (std::size_t i : squared) mark_read(s, i);
        if (said_as_variance(s, v)) s.place(in.symbol, InputValue::real(std::sqrt(v)), std::nullopt, {}, Standing::notation);
        else if (held == s.placed.end()) s.place(in.symbol, InputValue::real(v));
    }
    // The 2 of "sigma^2" is no value of a test of a standard deviation.
    const bool tested_spread = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return meaning_has(in, {"standard deviation"}) && meaning_has(in, {"hypothesised"});
    });
    for (std::size_t i = 1; tested_spread && i + 1 < s.n; ++i)
        if (s.tokens[i].text == "^" && s.tokens[i + 1].kind == QuestionTokenKind::Number && s.tokens[i + 1].value == 2 &&
            (s.tokens[i - 1].text == "σ" || s.tokens[i - 1].lower == "sigma"))
            s.used[i + 1] = true;
}

// "a hypothesised variance of 9" read where a claimed standard deviation
// goes: the number is said as a variance, so the value is its root. Run last,
// on a value read from the words by any rule; one read from the notation
// already stands as a root, and the resolver keeps it (notation outscores words).
void root_of_variance_read_as_spread(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!is_tested_spread(in)) continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Float) continue;
        const double x = it->second.as_float();
        if (!(x > 0)) continue;
        const auto at = said_as_variance(s, x);
        if (!at) continue;
        if (!s.place(in.symbol, InputValue::real(std::sqrt(x)))) continue;
        for (std::size_t i : *at)
            if (after_squared_sigma(s, i)) s.used[i] = true;
    }
}

// "a variance of 0.04 mm^2" placed where a standard deviation goes: the
// square is no standard deviation, so the value stays in doubt.
void check_variance_as_spread(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!meaning_has(in, {"standard deviation"}) || meaning_has(in, {"variance"})) continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Float) continue;
        const double x = it->second.as_float();
        for (std::size_t i = 0; i < s.n; ++i) {
            if (s.tokens[i].kind != QuestionTokenKind::Number || s.tokens[i].value != x) continue;
            bool squared = false;
            // "mm^2" squares the unit; "0.4^2" squares the number itself, a standard deviation.
            for (std::size_t k = i + 2; k < s.n && k <= i + 4; ++k) {
                if (sentence_end(s.tokens[k]) || s.tokens[k].text == ",") break;
                squared = squared || s.tokens[k].text == "²" || s.tokens[k].text.ends_with("²") || word_at(s, k, "squared") ||
                          (s.tokens[k].text == "^" && k + 1 < s.n && s.tokens[k + 1].text == "2");
            }
            // The nearest word of spread before the number, within its clause.
            for (std::size_t k = i; k-- > 0 && !squared;) {
                if (sentence_end(s.tokens[k]) || s.tokens[k].kind == QuestionTokenKind::Number) break;
                if (!is_word(s.tokens[k])) continue;
                const std::string& w = s.tokens[k].lower;
                if (w == "variance" || w == "var") squared = true;
                if (w == "variance" || w == "var" || w == "deviation" || w == "sd" || w == "sigma" || w == "σ") break;
            }
            if (squared) {
                s.doubt(fill("{} is stated as a variance, not a standard deviation", in.symbol));
                return;
            }
        }
    }
}

// "3 calls per hour ... under 15 minutes": a rate per one unit of time and a
// time in another are not on one scale; which to convert is left to the user.
// "to within 2 cm": a margin of error in the units of a measurement is no
// margin "as a proportion", which is below one.
void check_margin_as_proportion(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!meaning_has(in, {"margin of error"}) || !meaning_has(in, {"as a proportion"})) continue;
        auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) continue;
        const InputValue& v = it->second;
        const double x = v.is_int() ? static_cast<double>(v.as_int()) : v.is_float() ? v.as_float() : 0.0;
        // "A 95% interval ... how many times bigger than a 90% one?": half of
        // every share or more is no margin a question sets; the share placed
        // there was said for something else.
        if (x >= 0.5 && x < 1.0) {
            s.doubt("a margin of error of half or more of every share was not asked for");
            return;
        }
        if (x < 1.0) continue;
        s.doubt("a margin of error of one or more is no proportion");
        // The reading holds a value it cannot take: it ranks below one that can.
        s.reading.own_score -= 6.0f;
        return;
    }
}

void check_rate_and_time_units(ReadState& s) {
    auto time_unit = [&](std::size_t k) -> std::string {
        if (k >= s.n || !is_word(s.tokens[k])) return {};
        const std::string w = s.tokens[k].lower;
        for (auto [a, b] : {std::pair{"second", "s"}, {"seconds", "s"}, {"sec", "s"}, {"minute", "min"}, {"minutes", "min"},
                            {"min", "min"}, {"mins", "min"}, {"hour", "h"}, {"hours", "h"}, {"hr", "h"}, {"hrs", "h"},
                            {"day", "d"}, {"days", "d"}, {"week", "wk"}, {"weeks", "wk"}, {"month", "mo"},
                            {"months", "mo"}, {"year", "y"}, {"years", "y"}})
            if (w == a) return b;
        return {};
    };
    auto token_of = [&](const ProcedureInput& in) -> std::optional<std::size_t> {
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) return std::nullopt;
        double x = 0.0;
        if (it->second.kind() == InputValue::Kind::Float) x = it->second.as_float();
        else if (it->second.kind() == InputValue::Kind::Int) x = static_cast<double>(it->second.as_int());
        else return std::nullopt;
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i < s.n; ++i)
            if (s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == x) {
                if (at) return std::nullopt;
                at = i;
            }
        return at;
    };
    const ProcedureInput* rate = nullptr;
    const ProcedureInput* time = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "number") continue;
        if (meaning_has(in, {"rate lambda", "failure rate"})) rate = &in;
        else if (in.symbol == "x" || in.symbol == "t") time = &in;
    }
    if (!rate || !time) return;
    const auto r = token_of(*rate), t = token_of(*time);
    if (!r || !t) return;
    std::string per;
    for (std::size_t k = *r + 1; k < s.n && k <= *r + 5 && per.empty(); ++k) {
        if (sentence_end(s.tokens[k])) break;
        if (word_at(s, k, "per") || word_at(s, k, "an") || word_at(s, k, "a") || word_at(s, k, "each") ||
            s.tokens[k].text == "/")
            per = time_unit(k + 1);
    }
    const std::string own = time_unit(*t + 1);
    if (!per.empty() && !own.empty() && per != own)
        s.doubt(fill2("{} is a rate per one unit of time and {} is given in another", rate->symbol, time->symbol));
}

std::optional<LoneFirstList> lone_first_list(const ReadState& s, std::string_view first_meaning) {
    const ProcedureInput* first = nullptr;
    const ProcedureInput* second = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        if (meaning_has(in, {first_meaning})) first = &in;
        else if (meaning_has(in, {"second measurements"})) second = &in;
    }
    if (!first || !second || s.placed.contains(second->symbol)) return std::nullopt;
    const auto it = s.placed.find(first->symbol);
    if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Json) return std::nullopt;
    json::Value list = it->second.as_json();
    if (!list.is_array() || list.size() < 2) return std::nullopt;
    return LoneFirstList{first, second, std::move(list)};
}

// Whether the numbers of a list lie on both sides of zero.
bool has_both_signs(const json::Value& list) {
    bool below = false, above = false;
    for (std::size_t k = 0; k < list.size(); ++k)
        if (const auto* x = list.at(k).if_number()) {
            below = below || x->to_double() < 0;
            above = above || x->to_double() > 0;
        }
    return below && above;
}

// "the after values are 34, 38, 29": one list named as the later reading of
// pairs is their second measurements, not differences; the first stay unstated.
void read_lone_after_list(ReadState& s) {
    const std::optional<LoneFirstList> lone = lone_first_list(s, "first values");
    if (!lone || !lone->list.at(0).is_number()) return;
    const ProcedureInput* first = lone->first;
    const ProcedureInput* second = lone->second;
    const json::Value& list = lone->list;
    // "the changes after a month were -4, -7, 2": values of both signs are
    // differences, which readings of one time seldom are.
    if (has_both_signs(list)) return;
    const double head = list.at(0).if_number()->to_double();
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n && !at; ++i)
        if (s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == head) at = i;
    if (!at) return;
    bool later = false;
    for (std::size_t k = *at; k-- > 0 && k + 8 > *at;) {
        const QuestionToken& t = s.tokens[k];
        if (sentence_end(t) || (t.kind == QuestionTokenKind::Number && !s.spelled[k])) break;
        if (!is_word(t)) continue;
        for (std::string_view w : {"difference", "differences", "change", "changes", "gain", "gains", "improvement",
                                   "improvements", "increase", "increases", "decrease", "decreases", "drop", "drops",
                                   "before", "pre", "baseline"})
            if (t.lower == w) return;
        later = later || t.lower == "after" || t.lower == "post" || t.lower == "afterwards";
    }
    if (!later) return;
    InputValue moved = s.placed.at(first->symbol);
    std::optional<json::Value> written;
    if (auto w = s.written.find(first->symbol); w != s.written.end()) written = w->second;
    s.placed.erase(first->symbol);
    s.written.erase(first->symbol);
    s.place(second->symbol, std::move(moved), std::move(written));
}

// "my three soil types ... clay: 31, 28; loam: 25, 22": a number of groups
// stated beside fewer group lists than it says means a list is missing.
void check_stated_group_count(ReadState& s) {
    std::size_t groups = 0, placed = 0;
    std::vector<std::size_t> lengths;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || !in.meaning.starts_with("group ")) continue;
        ++groups;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) continue;
        ++placed;
        if (it->second.kind() == InputValue::Kind::Json && it->second.as_json().is_array())
            lengths.push_back(it->second.as_json().size());
    }
    if (groups < 3 || placed < 2 || placed >= groups) return;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (s.used[i]) continue;
        std::optional<double> said;
        if (t.kind == QuestionTokenKind::Number) said = t.value;
        else if (is_word(t)) said = number_word_value(t.lower);
        if (!said || *said != std::floor(*said)) continue;
        const auto v = static_cast<std::size_t>(*said);
        if (*said <= static_cast<double>(placed) || v > groups) continue;
        // "4 plants in each group": a count equal to a list's length counts within a group.
        if (std::find(lengths.begin(), lengths.end(), v) != lengths.end()) continue;
        bool noun = false;
        for (std::size_t k = i + 1; k < s.n && k <= i + 2 && !noun; ++k) {
            if (!is_word(s.tokens[k])) break;
            noun = plural_noun(s.tokens[k]);
        }
        if (noun) {
            s.doubt(fill2("the question speaks of {} groups but gives {} lists", t.text, std::to_string(placed)));
            return;
        }
    }
}

}  // namespace reader

}  // namespace qv
