// Degrees of freedom from counts and layouts, planning guesses, effects
// from differences and means, fair die faces, counts and means left.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// The number at i is read: it counts as used, and no longer as a value set
// aside for another capability's symbol.
void mark_read(ReadState& s, std::size_t i) {
    s.used[i] = true;
    const auto foreign = std::find(s.foreign_assigned.begin(), s.foreign_assigned.end(), i);
    if (foreign == s.foreign_assigned.end()) return;
    s.foreign_assigned.erase(foreign);
    if (s.reading.unread > 0) --s.reading.unread;
}

// "with 12 observations", "a sample of 20": when the capability's only open
// number is one sample's degrees of freedom, a stated count of observations
// gives n - 1. Only for one count, and never when two samples, groups or a
// fitted line are spoken of, whose degrees of freedom are counted otherwise.
void read_freedom_from_count(ReadState& s) {
    const ProcedureInput* df = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"degrees of freedom"}); });
    if (!df || lower_text(df->symbol) != "df") return;
    for (const ProcedureInput* in : unfilled_number_inputs(s.procedure.inputs, s.placed))
        if (in != df && in->required) return;
    // "two-sided" and "two-tailed" name the tails, not two samples.
    for (std::size_t i = 0; i + 1 < s.n; ++i)
        if (word_at(s, i, "two") && s.tokens[i + 1].text != "-" && !word_at(s, i + 1, "sided") &&
            !word_at(s, i + 1, "tailed"))
            return;
    // "chi-square critical value for a test of a variance, n = 15": one sample's
    // variance has n - 1 degrees of freedom, chi-square as its letter is.
    const bool chi_of_variance = gives_critical_value(s.procedure) &&
                                 lower_text(s.procedure.name).find("chi") != std::string::npos &&
                                 (s.qn.contains("variance") || s.qn.contains("deviation"));
    for (const std::string& w : s.model.pack.lexicon.words("designs_with_own_freedom"))
        if (s.qn.contains(w) && !(chi_of_variance && w == "chi")) return;
    // A size named as one ("a sample of 12", "n = 12") outweighs other counts
    // of things in the setting ("1,500 trees in total").
    std::optional<std::size_t> found, named;
    std::size_t counts = 0, sizes = 0;
    const auto set_aside = [&](std::size_t i) {
        return std::find(s.foreign_assigned.begin(), s.foreign_assigned.end(), i) != s.foreign_assigned.end();
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const bool n_is = i >= 2 && s.tokens[i - 1].text == "=" && word_at(s, i - 2, "n");
        // "n = 15" was set aside unread, n being no input of a critical value.
        const bool assigned = n_is && s.tokens[i].kind == QuestionTokenKind::Number && set_aside(i);
        if ((!assigned && !free_number_at(s, i)) || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        if (x < 3 || x != std::trunc(x)) continue;
        const bool noun = i + 1 < s.n && plural_noun(s.tokens[i + 1]);
        const bool sample_of = i >= 2 && word_at(s, i - 1, "of") && (word_at(s, i - 2, "sample") || word_at(s, i - 2, "size"));
        if (!noun && !sample_of && !n_is) continue;
        if (sample_of || n_is) ++sizes, named = i;
        ++counts, found = i;
    }
    if (sizes == 1) found = named;
    else if (sizes > 1 || counts != 1) return;
    if (!found) return;
    const double n = s.tokens[*found].value;
    s.place(df->symbol, InputValue::real(n - 1), json::Value::from_number_text(std::to_string(static_cast<long long>(n - 1))));
    mark_read(s, *found);
}

// "a variance interval from a sample of 16 needs the chi-square values with
// 0.025 in each tail": a tail area read after the free numbers leaves the
// sample size, counted unread then, to give the degrees of freedom.
void read_freedom_from_count_after_tail_area(ReadState& s) {
    const ProcedureInput* df = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"degrees of freedom"}); });
    if (!df || !gives_critical_value(s.procedure)) return;
    auto free_count = [&] {
        std::size_t c = 0;
        for (std::size_t i = 0; i < s.n; ++i) c += free_number_at(s, i) ? 1 : 0;
        return c;
    };
    const std::size_t before = free_count();
    read_freedom_from_count(s);
    if (s.placed.contains(df->symbol) && free_count() + 1 == before && s.reading.unread > 0) --s.reading.unread;
}

// "A pilot study found about 20%", "last year roughly 0.3 did": when every
// other input is read, the one share left in a sentence that tells of earlier
// evidence or an estimate is the planning guess of the proportion. A share of
// people who drop out or do not respond is something else and stops it.
void read_planning_guess(ReadState& s) {
    const ProcedureInput* guess = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"planning guess"}); });
    if (!guess) return;
    for (const ProcedureInput* in : unfilled_number_inputs(s.procedure.inputs, s.placed))
        if (in != guess && in->required) return;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        if (found) return;
        found = i;
    }
    if (!found) return;
    const std::size_t at = *found;
    const std::size_t pm = percent_mark(s, at);
    const double x = pm > 0 ? s.tokens[at].value / 100.0 : s.tokens[at].value;
    if (!(x > 0 && x < 1)) return;
    const auto stop = [&](std::size_t k) {
        const std::string& t = s.tokens[k].text;
        return t == "." || t == "?" || t == "!" || t == ";";
    };
    std::size_t b = at, e = at;
    while (b > 0 && !stop(b - 1)) --b;
    while (e + 1 < s.n && !stop(e + 1)) ++e;
    bool earlier = false;
    for (std::size_t k = b; k <= e; ++k) {
        if (!is_word(s.tokens[k])) continue;
        const std::string w = normalize_word(s.tokens[k].lower);
        for (std::string_view c : {"respond", "response", "nonresponse", "dropout", "drop", "attrition", "refuse", "lost"})
            if (w == c || s.tokens[k].lower.starts_with(c)) return;
        for (std::string_view c : {"previous", "previously", "pilot", "prior", "last", "earlier", "past", "historically",
                                   "guess", "suggest", "suggests", "believe", "believed", "expect", "expected", "about",
                                   "roughly", "around", "approximately"})
            earlier = earlier || w == c || s.tokens[k].lower == c;
    }
    if (!earlier) return;
    s.place(guess->symbol, InputValue::real(x));
    s.used[at] = true;
    for (std::size_t k = 1; k <= pm; ++k) s.used[at + k] = true;
}

// "a difference of 4 kg when the SD is 8 kg", "means differ by 10 with sigma =
// 20": a capability that takes the standardized effect is told it as a raw
// difference and the standard deviation it is measured in; d is their ratio.
// Only when each is the one number its words name and neither is already in
// standard deviations ("a shift of 0.4 SD").
void read_effect_from_difference(ReadState& s) {
    const ProcedureInput* d = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"difference / sigma"}); });
    if (!d) return;
    // "scores spread about 16 points", "yields vary by about 6": the everyday words
    // of a spread name the standard deviation too.
    const Lexicon& lex = s.model.pack.lexicon;
    auto is_spread_word = [&](std::string_view w) {
        return w == "sd" || w == "sds" || w == "deviation" || w == "deviations" || w == "sigma" || w == "σ" ||
               w == "stdev" || w == "std" || lex.has("spread_said_plainly", w);
    };
    static constexpr std::string_view kDifference[] = {"difference", "differences", "differ", "differs", "differed",
                                                       "differing", "shift", "shifted", "change", "increase",
                                                       "decrease", "reduction", "improvement", "gap"};
    // "cut task time by 4 minutes", "raise yield by 0.9 t/ha": a verb of change
    // names the amount only through the "by" just before it.
    static constexpr std::string_view kChangeBy[] = {"cut", "cuts", "raise", "raises", "lift", "lifts",
                                                     "reduce", "reduces", "lower", "lowers", "boost", "boosts",
                                                     "improve", "improves", "increases", "decreases", "increase",
                                                     "decrease", "change", "shift"};
    auto is_difference_word = [](std::string_view w) {
        return std::find(std::begin(kDifference), std::end(kDifference), w) != std::end(kDifference);
    };
    std::vector<std::size_t> differences, spreads, names;
    auto foreign = [&](std::size_t i) {
        return std::find(s.foreign_assigned.begin(), s.foreign_assigned.end(), i) != s.foreign_assigned.end();
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!(free_number_at(s, i) || foreign(i)) || percent_mark(s, i) > 0 || is_ordinal_suffix(s.tokens, i + 1))
            continue;
        // "0.4 standard deviations", "0.3 SD": already a standardized effect.
        for (std::size_t k = i + 1; k < s.n && k <= i + 2 && is_word(s.tokens[k]); ++k)
            if (is_spread_word(s.tokens[k].lower)) return;
        // "a 6-point difference", "a 5 mmHg reduction": the difference named after its
        // number and unit, with nothing but the unit between.
        if (const std::size_t k = difference_named_after(s, i, is_difference_word); k != 0) {
            differences.push_back(i);
            names.push_back(k);
            continue;
        }
        // The nearest naming word before the number in its clause says what it is.
        for (std::size_t k = i, taken = 0; k > 0 && taken < 6; ++taken) {
            const QuestionToken& t = s.tokens[--k];
            if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) break;
            if (t.kind == QuestionTokenKind::Symbol && t.text != "=" && t.text != ":") break;
            if (!is_word(t)) continue;
            if (is_spread_word(t.lower)) {
                spreads.push_back(i);
                names.push_back(k);
                break;
            }
            if (is_difference_word(t.lower) ||
                (word_at(s, i - 1, "by") && (std::find(std::begin(kChangeBy), std::end(kChangeBy), t.lower) !=
                                                     std::end(kChangeBy) ||
                                                 lex.has("difference_said_plainly", t.lower)))) {
                differences.push_back(i);
                names.push_back(k);
                break;
            }
        }
    }
    if (differences.size() != 1 || spreads.size() != 1) return;
    const std::size_t a = differences[0], b = spreads[0];
    const double diff = s.tokens[a].value, sd = s.tokens[b].value;
    if (diff == 0.0 || !(sd > 0.0)) return;
    // "4 kg ... 8 kg", "10 points ... 20": the two must not be measured in different units.
    auto unit_word = [&](std::size_t i) -> std::string {
        if (i + 1 >= s.n || !is_word(s.tokens[i + 1]) || is_stop_word(s.tokens[i + 1].lower)) return {};
        return normalize_word(s.tokens[i + 1].lower);
    };
    const std::string ua = unit_word(a), ub = unit_word(b);
    if (!ua.empty() && !ub.empty() && ua != ub) {
        // Neither number is the effect: a raw one placed for it would be wrong.
        s.doubt("the difference and the standard deviation are in different units");
        return;
    }
    // Twelve digits: 1.2 / 3 is the 0.4 the question means.
    const double x = std::round(diff / sd * 1e12) / 1e12;
    s.place(d->symbol, InputValue::real(x), json::Value::from_double(x));
    s.used[a] = s.used[b] = true;
    // "sigma = 12" was counted as a value no input takes; it is read now.
    for (std::size_t i : {a, b})
        if (foreign(i) && s.reading.unread > 0) --s.reading.unread;
    for (std::size_t k : names) s.derived_labels.insert(normalize_word(s.tokens[k].lower));
}

// "H0: mu = 100 ... sigma = 16, the true mean is 104", "means of 50 and 54
// with an SD of 8", "from 50 to 54, sd 8": an effect told as two means and a
// spread is their difference in units of the spread. The hypothesised mean
// and the true one give a signed effect; two means side by side give its
// size. Read only when the spread and the two means are the only candidates.
void read_effect_from_two_means(ReadState& s) {
    const ProcedureInput* d = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"difference / sigma"}); });
    if (!d) return;
    auto foreign = [&](std::size_t i) {
        return std::find(s.foreign_assigned.begin(), s.foreign_assigned.end(), i) != s.foreign_assigned.end();
    };
    auto candidate = [&](std::size_t i) {
        return i < s.n && (free_number_at(s, i) || foreign(i)) && percent_mark(s, i) == 0;
    };
    auto is_spread = [](std::string_view w) {
        return w == "sd" || w == "sds" || w == "deviation" || w == "sigma" || w == "σ" || w == "stdev" || w == "std";
    };
    auto is_mean = [](std::string_view w) {
        return w == "mean" || w == "means" || w == "mu" || w == "μ" || w == "average" || w == "averages";
    };
    // The word that names the number at i: the nearest word before it in its
    // clause, over "=", ":", "is", "of", "be", "really", "actually".
    auto naming = [&](std::size_t i, std::size_t& at) -> std::string {
        for (std::size_t k = i, taken = 0; k > 0 && taken < 4; ++taken) {
            const QuestionToken& t = s.tokens[--k];
            if (t.text == "=" || t.text == ":") continue;
            if (!is_word(t)) return {};
            const std::string w = t.lower;
            if (w == "is" || w == "of" || w == "be" || w == "really" || w == "actually" || w == "about") continue;
            at = k;
            return w;
        }
        return {};
    };
    std::optional<std::size_t> spread, null_mean, true_mean, first, second;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!candidate(i)) continue;
        std::size_t at = 0;
        const std::string w = naming(i, at);
        if (w.empty()) continue;
        if (is_spread(w)) {
            if (spread) return;
            spread = i;
        } else if (is_mean(w) || w == "mu0" || w == "μ0" || (at > 0 && is_mean(s.tokens[at - 1].lower))) {
            // "true mean 104", "H0: mu = 100", "mu0 = 100"; "H1: mu > 100" repeats the null's value.
            // "the real mean is 262", "the true mean commute is 31".
            auto truth_word = [&](std::size_t k) {
                return word_at(s, k, "true") || word_at(s, k, "actual") || word_at(s, k, "real");
            };
            const bool truth = at > 0 && (truth_word(at - 1) || (at > 1 && is_mean(s.tokens[at - 1].lower) &&
                                                                  !is_mean(w) && truth_word(at - 2)));
            const bool null = w == "mu0" || w == "μ0" || (at >= 2 && s.tokens[at - 1].text == ":" && word_at(s, at - 2, "h0"));
            if (truth) {
                if (true_mean) return;
                true_mean = i;
            } else if (null) {
                if (null_mean) return;
                null_mean = i;
            } else if ((word_at(s, i + 1, "and") || word_at(s, i + 1, "to")) && candidate(i + 2)) {
                // "mean yields of 50 and 54", "the mean goes from 50 to 54"
                if (first) return;
                first = i;
                second = i + 2;
                ++i;
            }
        } else if (w == "from" && word_at(s, i + 1, "to") && candidate(i + 2) && at > 0 &&
                   std::any_of(s.tokens.begin() + static_cast<std::ptrdiff_t>(at > 4 ? at - 4 : 0),
                               s.tokens.begin() + static_cast<std::ptrdiff_t>(at),
                               [&](const QuestionToken& t) { return is_mean(t.lower); })) {
            if (first) return;
            first = i;
            second = i + 2;
            ++i;
        }
    }
    if (!spread || !(s.tokens[*spread].value > 0)) return;
    // "should hold 500 g ... the true mean is 504 g": with no null mean named, the
    // one other number in the true mean's unit is the value the test holds to.
    if (true_mean && !null_mean && !first) null_mean = value_in_same_unit(s, *true_mean, *spread, candidate);
    double effect = 0.0;
    std::vector<std::size_t> read{*spread};
    if (null_mean && true_mean && !first) {
        effect = (s.tokens[*true_mean].value - s.tokens[*null_mean].value) / s.tokens[*spread].value;
        s.effect_from_null_and_true = true;
        read.push_back(*null_mean);
        read.push_back(*true_mean);
    } else if (first && !null_mean && !true_mean) {
        effect = std::abs(s.tokens[*second].value - s.tokens[*first].value) / s.tokens[*spread].value;
        read.push_back(*first);
        read.push_back(*second);
    } else {
        return;
    }
    if (effect == 0.0) return;
    const double x = std::round(effect * 1e12) / 1e12;
    s.place(d->symbol, InputValue::real(x), json::Value::from_double(x));
    for (std::size_t i : read) {
        if (foreign(i) && s.reading.unread > 0) --s.reading.unread;
        s.used[i] = true;
    }
    // "H1: mu > 100": the alternative's value is the null's, read with it.
    if (null_mean)
        for (std::size_t i = 0; i < s.n; ++i)
            if (i != *null_mean && candidate(i) && s.tokens[i].value == s.tokens[*null_mean].value && i > 0 &&
                (s.tokens[i - 1].text == ">" || s.tokens[i - 1].text == "<" || s.tokens[i - 1].text == "≠" ||
                 s.tokens[i - 1].text == "!=")) {
                if (foreign(i) && s.reading.unread > 0) --s.reading.unread;
                s.used[i] = true;
            }
}

// "ran a 5k", "a 100-point quiz", "after 3 weeks", "ran 5 km", "tree no. 3",
// "(in $1000s)": a number that names a measure, a kind of thing, a time span,
// a label or the scale of the values describes how the data came about. Read
// only once every input is taken by the lists, so it can be no input's value;
// a count of things ("20 students") is no such description and stays a doubt,
// and so does a number something is compared with ("more than 10 minutes").
bool describes_the_setting(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kCompare[] = {"than", "from", "exceed", "exceeds", "least", "most", "beyond",
                                                    "vs", "versus", "against", "equal", "equals", "target", "to",
                                                    "over", "under", "above", "below", "within", "is", "are", "of"};
    for (std::size_t k = i, taken = 0; k > 0 && taken < 2; ++taken) {
        const QuestionToken& t = s.tokens[--k];
        if (t.text == "=" || t.text == "<" || t.text == ">" || t.text == "≤" || t.text == "≥") return false;
        if (!is_word(t)) continue;
        if (std::find(std::begin(kCompare), std::end(kCompare), t.lower) != std::end(kCompare)) {
            // "over the last 6 weeks", "after 3 weeks of": words of time, not comparison.
            if (taken == 1 && (t.lower == "over" || t.lower == "of")) break;
            return false;
        }
    }
    const double x = s.tokens[i].value;
    auto word = [&](std::size_t k) { return k < s.n && is_word(s.tokens[k]); };
    auto glued = [&](std::size_t k) { return k < s.n && !s.tokens[k].space_before; };
    // "tree no. 3", "machine #2", "batch number 4": a label.
    if (x >= 0 && x == std::trunc(x) && i > 0) {
        std::size_t k = i - 1;
        if (s.tokens[k].text == "." && k > 0) --k;
        const std::string& w = s.tokens[k].lower;
        if (w == "#" || w == "no" || w == "nr" || w == "number") return true;
    }
    // "(in $1000s)", "(in 100s)": the scale the values are written in.
    if (i >= 2 && (s.tokens[i - 1].text == "$" || word_at(s, i - 1, "in"))) {
        std::size_t open = i - 1;
        if (s.tokens[open].text == "$" && word_at(s, open - 1, "in")) --open;
        if (open > 0 && s.tokens[open - 1].text == "(") {
            std::size_t k = i + 1;
            if (word(k) && glued(k)) ++k;
            if (k < s.n && s.tokens[k].text == ")") return true;
        }
    }
    if (i + 1 >= s.n) return false;
    // "2-sigma limits", "a 2-sample test": a word of statistics after the
    // number makes it a setting of the method, which is no description.
    auto everyday = [&](std::size_t k) {
        const std::string w = normalize_word(s.tokens[k].lower);
        // A lone letter ("5k") is a magnitude or a kind, not a name's word.
        if (char_count(w) > 1 && names_some_capability(s.index, w)) return false;
        for (std::size_t d = 0; d < s.index.documents.size(); ++d)
            if (s.index.documents[d].key == s.procedure.key) return !word_in_groups(s.index.documents, d, w);
        return true;
    };
    // "a 5k", "a 10K run": a letter written onto the number names a kind of thing.
    if (word(i + 1) && glued(i + 1) && !is_ordinal_suffix(s.tokens, i + 1)) return everyday(i + 1);
    // "a 100-point quiz", "a 6-week course": the number is part of a modifier.
    if (s.tokens[i + 1].text == "-" && glued(i + 1) && glued(i + 2) && word(i + 2) && word(i + 3) &&
        !is_stop_word(s.tokens[i + 3].lower))
        return everyday(i + 2);
    // "after 3 weeks", "over the last 6 months": a span of time, but not one
    // in the measure of the data ("hours 2, 3, 5 ... if I study 7 hours"). A
    // measure of a thing ("a 175 cm person") may be a new value of the data.
    if (!word(i + 1)) return false;
    const bool measure = time_unit_word(s, i + 1) || read_unit_text(s.tokens, i).has_value();
    if (!measure || plural_noun(s.tokens[i + 1])) return false;
    // "a 175 cm person", "predict the cost for 8 years": a measure of one
    // more case, or one in the clause that asks for a prediction, is a value.
    if (i > 0 && (word_at(s, i - 1, "a") || word_at(s, i - 1, "an"))) return false;
    for (std::size_t k = i; k > 0;) {
        const QuestionToken& t = s.tokens[--k];
        if (t.kind == QuestionTokenKind::Symbol && (t.text == "." || t.text == "?" || t.text == ";")) break;
        if (is_word(t) && (t.lower.starts_with("predic") || t.lower.starts_with("forecast") ||
                           t.lower.starts_with("estimat") || t.lower.starts_with("expect")))
            return false;
    }
    const std::string unit = normalize_word(s.tokens[i + 1].lower);
    for (std::size_t k = 0; k + 1 < s.n; ++k) {
        if (k == i + 1 || !word(k) || normalize_word(s.tokens[k].lower) != unit) continue;
        // The same word labels a run of values ("hours 2, 3, 5") or follows one of them ("8 hours").
        std::size_t next = k + 1;
        if (s.tokens[next].text == ":") ++next;
        if (next < s.n && s.used[next] && (s.tokens[next].kind == QuestionTokenKind::Number ||
                                           s.tokens[next].kind == QuestionTokenKind::List))
            return false;
        if (k > 0 && s.tokens[k - 1].kind == QuestionTokenKind::Number && s.used[k - 1]) return false;
    }
    return true;
}

// "comparing two variances, the samples had 16 and 21 values": an F critical
// value for a ratio of two sample variances has n1 - 1 and n2 - 1 degrees of
// freedom. Read only when the question speaks of variances, says no degrees
// of freedom itself and states exactly two sample sizes.
void read_freedom_from_two_sample_sizes(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    const ProcedureInput* df1 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"numerator degrees of freedom"}); });
    const ProcedureInput* df2 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"denominator degrees of freedom"}); });
    if (!df1 || !df2 || df1 == df2 || s.placed.contains(df1->symbol) || s.placed.contains(df2->symbol)) return;
    if (!s.qn.contains("variance") && !s.qn.contains("variances")) return;
    for (const std::string& w : s.model.pack.lexicon.words("freedom_said_otherwise"))
        if (s.qn.contains(w)) return;
    auto size_word = [&](std::size_t k) {
        for (std::string_view w : {"sample", "samples", "size", "sizes", "n1", "n2"})
            if (word_at(s, k, w)) return true;
        return false;
    };
    auto count_noun = [&](std::size_t k) {
        for (std::string_view w : {"values", "observations", "measurements", "readings", "subjects", "items", "units"})
            if (word_at(s, k, w)) return true;
        return false;
    };
    // Which of the two a size is said to be: 1 numerator, 2 denominator, 0 not said.
    auto role_before = [&](std::size_t i) {
        for (std::size_t k = i, steps = 0; k > 0 && steps < 6; --k, ++steps) {
            const std::string& t = s.tokens[k - 1].text;
            if (t == "." || t == ";" || t == "?") break;
            if (word_at(s, k - 1, "numerator")) return 1;
            if (word_at(s, k - 1, "denominator")) return 2;
        }
        return 0;
    };
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        if (x != std::trunc(x) || x < 1) continue;
        bool said = count_noun(i + 1);
        std::size_t from = i >= 3 ? i - 3 : 0;
        for (std::size_t k = from; k < i && !said; ++k) said = size_word(k) || (word_at(s, k, "n") && k + 1 < s.n && s.tokens[k + 1].text == "=");
        if (!said) continue;
        if (x < 2) return;
        sizes.push_back(i);
    }
    if (sizes.size() != 2) return;
    std::size_t a = sizes[0], b = sizes[1];
    if (role_before(a) == 2 && role_before(b) == 1) std::swap(a, b);
    else if (role_before(a) == 2 || role_before(b) == 1) return;
    const double n1 = s.tokens[a].value, n2 = s.tokens[b].value;
    s.place(df1->symbol, integer_value(n1 - 1), json::Value::from_number_text(std::to_string(static_cast<long long>(n1 - 1))));
    s.place(df2->symbol, integer_value(n2 - 1), json::Value::from_number_text(std::to_string(static_cast<long long>(n2 - 1))));
    s.used[a] = s.used[b] = true;
}

// "4 groups and 24 observations in total", "3 treatments with 18 subjects
// altogether": a one-way layout's counts give the numerator degrees of
// freedom k - 1 and the denominator ones N - k, when both are open and the
// question states no other number that could be either.
void read_freedom_from_layout(ReadState& s) {
    const ProcedureInput* df1 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"numerator degrees of freedom"}); });
    const ProcedureInput* df2 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"denominator degrees of freedom"}); });
    if (!df1 || !df2) return;
    std::optional<std::size_t> groups, total;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        if (x < 2 || x != std::trunc(x)) return;
        const std::string& w = s.tokens[i + 1].lower;
        if (!is_word(s.tokens[i + 1])) return;
        if (w == "groups" || w == "treatments" || w == "samples" || w == "levels" || w == "populations") {
            if (groups) return;
            groups = i;
            continue;
        }
        if (!plural_noun(s.tokens[i + 1])) return;
        // The total is said to be one: "in total", "altogether", "overall", "total".
        bool whole = word_at(s, i - 1, "total") || (i >= 2 && word_at(s, i - 1, "of") && word_at(s, i - 2, "total"));
        for (std::size_t k = i + 2; k < s.n && k <= i + 3 && !whole; ++k)
            whole = word_at(s, k, "total") || word_at(s, k, "altogether") || word_at(s, k, "overall") ||
                    word_at(s, k, "combined");
        if (!whole || total) return;
        total = i;
    }
    if (!groups || !total) return;
    const double k = s.tokens[*groups].value, n = s.tokens[*total].value;
    if (n <= k) return;
    s.place(df1->symbol, InputValue::real(k - 1), json::Value::from_double(k - 1));
    s.place(df2->symbol, InputValue::real(n - k), json::Value::from_double(n - k));
    s.used[*groups] = s.used[*total] = true;
}

// "k = 3 groups and N = 21 observations", "k = 4, n = 6 per group": a one-way
// layout written in its usual letters, k groups and N in all (a capital N)
// or n in each, gives the numerator degrees of freedom k - 1 and the
// denominator ones N - k or k(n - 1). A lower-case n said of no group is not read.
void read_freedom_from_assigned_layout(ReadState& s) {
    const ProcedureInput* df1 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"numerator degrees of freedom"}); });
    const ProcedureInput* df2 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"denominator degrees of freedom"}); });
    if (!df1 || !df2 || df1 == df2 || s.placed.contains(df1->symbol) || s.placed.contains(df2->symbol)) return;
    auto value_after = [&](std::size_t i) -> std::optional<std::size_t> {
        if (i + 2 >= s.n || s.tokens[i + 1].text != "=" || s.tokens[i + 2].kind != QuestionTokenKind::Number) return std::nullopt;
        const double x = s.tokens[i + 2].value;
        if (!(x >= 2) || x != std::trunc(x) || percent_mark(s, i + 2) > 0) return std::nullopt;
        return i + 2;
    };
    std::optional<std::size_t> groups, total, each;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const auto v = value_after(i);
        if (!v) continue;
        std::optional<std::size_t>* slot = nullptr;
        if (s.tokens[i].lower == "k") slot = &groups;
        else if (s.tokens[i].text == "N") slot = &total;
        else if (s.tokens[i].text == "n") {
            std::size_t k = *v + 1;
            if (k < s.n && plural_noun(s.tokens[k])) ++k;
            if (word_at(s, k, "in") || word_at(s, k, "for")) ++k;
            if (word_at(s, k, "each") || word_at(s, k, "per")) slot = &each;
        }
        if (!slot) continue;
        if (*slot) return;
        *slot = v;
    }
    if (!groups || (total.has_value() == each.has_value())) return;
    const double k = s.tokens[*groups].value;
    const double m = s.tokens[total ? *total : *each].value;
    const double v1 = k - 1, v2 = total ? m - k : k * (m - 1);
    if (!(v2 >= 1)) return;
    s.place(df1->symbol, integer_value(v1), json::Value::from_number_text(std::to_string(static_cast<long long>(v1))));
    s.place(df2->symbol, integer_value(v2), json::Value::from_number_text(std::to_string(static_cast<long long>(v2))));
    for (std::size_t at : {*groups, total ? *total : *each}) mark_read(s, at);
}

// "4 diets with 8 rats on each diet", "3 treatments, 5 replicates each",
// "5 groups with 6 subjects per group": a balanced one-way layout of k groups of m gives
// the numerator degrees of freedom k - 1 and the denominator ones k(m - 1),
// when the question states no other number. Two groups compared by their
// variances ("two machines, 10 parts each") are a variance ratio, not a
// layout, so it takes three groups or more.
void read_freedom_from_balanced_layout(ReadState& s) {
    const ProcedureInput* df1 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"numerator degrees of freedom"}); });
    const ProcedureInput* df2 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"denominator degrees of freedom"}); });
    if (!df1 || !df2 || df1 == df2 || s.placed.contains(df1->symbol) || s.placed.contains(df2->symbol)) return;
    for (std::string_view w : {"df", "degrees", "degree", "total", "altogether", "overall", "variances"})
        if (s.qn.contains(std::string(w))) return;
    std::vector<std::size_t> counts;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        // A share ("0.05", "5% level") is the tail area; any other number is no layout.
        if (x > 0 && x < 1) continue;
        if (x != std::trunc(x) || x < 2 || counts.size() == 2) return;
        counts.push_back(i);
    }
    if (counts.size() != 2) return;
    const std::size_t a = counts[0], b = counts[1];
    // "4 diets", "4 teaching methods": the groups are a plural noun.
    if (b > a + 8 || a + 2 >= s.n || !(plural_noun(s.tokens[a + 1]) || (is_word(s.tokens[a + 1]) && plural_noun(s.tokens[a + 2]))))
        return;
    for (std::size_t k = a + 1; k < b; ++k)
        if (sentence_end(s.tokens[k])) return;
    // The size of each group, said to be each one's: "8 rats on each diet",
    // "5 replicates each", "5 per group"; "3 groups of 6" may be 6 in all.
    bool each = false;
    if (b + 1 < s.n) {
        std::size_t k = b + 1;
        if (plural_noun(s.tokens[k])) ++k;
        if (k < s.n && (word_at(s, k, "on") || word_at(s, k, "in") || word_at(s, k, "for"))) ++k;
        each = k < s.n && (word_at(s, k, "each") || word_at(s, k, "per") || word_at(s, k, "apiece"));
    }
    if (!each) return;
    const double k = s.tokens[a].value, m = s.tokens[b].value;
    if (k < 3) return;
    s.place(df1->symbol, integer_value(k - 1), json::Value::from_number_text(std::to_string(static_cast<long long>(k - 1))));
    s.place(df2->symbol, integer_value(k * (m - 1)),
            json::Value::from_number_text(std::to_string(static_cast<long long>(k * (m - 1)))));
    s.used[a] = s.used[b] = true;
}

// "a fair six-sided die", "a fair 8-sided die", "a fair die": the faces 1 to
// N, each with chance 1/N, are the values and probabilities of a random
// variable whose two lists the question does not write out.
void read_fair_die_faces(ReadState& s) {
    const ProcedureInput* values = nullptr;
    const ProcedureInput* chances = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || s.placed.contains(in.symbol)) continue;
        if (meaning_has(in, {"values of the random variable"})) values = &in;
        else if (meaning_has(in, {"probabilities"})) chances = &in;
    }
    if (!values || !chances) return;
    std::optional<double> faces;
    std::optional<std::size_t> count_at;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!word_at(s, i, "fair") && !word_at(s, i, "unbiased")) continue;
        std::size_t j = i + 1;
        std::optional<double> sides = 6.0;
        std::optional<std::size_t> at;
        if (free_number_at(s, j) && j + 2 < s.n && s.tokens[j + 1].text == "-" && word_at(s, j + 2, "sided")) {
            sides = s.tokens[j].value;
            at = j;
            j += 3;
        } else if (is_word(s.tokens[j]) && s.tokens[j].lower.ends_with("-sided")) {
            const std::string& w = s.tokens[j].lower;
            sides = number_word_value(w.substr(0, w.size() - 6));
            j += 1;
        }
        if (!word_at(s, j, "die")) continue;
        if (faces || !sides || *sides < 2 || *sides > 100 || *sides != std::trunc(*sides)) return;
        faces = sides;
        count_at = at;
    }
    if (!faces) return;
    json::Value xs = json::Value::array(), ps = json::Value::array();
    for (int k = 1; k <= static_cast<int>(*faces); ++k) {
        xs.push_back(json::Value(k));
        ps.push_back(json::Value(1.0 / *faces));
    }
    s.place(values->symbol, InputValue::of_json(std::move(xs)));
    s.place(chances->symbol, InputValue::of_json(std::move(ps)));
    if (count_at) s.used[*count_at] = true;
}

// "calls come in at an average rate of 3 per hour", "requests at 3 per
// second": a number of events per unit of time is an exponential wait's
// rate, though "average" stands beside it; said once only.
void read_rate_per_unit(ReadState& s) {
    const ProcedureInput* rate = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"rate lambda"}); });
    if (!rate) return;
    static const WordSet kTime{"second", "minute", "hour", "day", "week", "month", "year", "sec", "min", "hr"};
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || !word_at(s, i + 1, "per") || !is_word(s.tokens[i + 2])) continue;
        if (!kTime.contains(normalize_word(s.tokens[i + 2].lower)) || !(s.tokens[i].value > 0)) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    place_number(s, *rate, *at, s.tokens[*at].value, true);
    s.used[*at] = true;
}

// "logs 6 errors per day on average", "sells 6 of them on average": a count
// followed, within the same phrase, by "on average" is the mean count of a
// Poisson. Read only when one number is said so.
void read_mean_count_on_average(ReadState& s) {
    const ProcedureInput* lam =
        only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning).starts_with("the mean number of events"); });
    if (!lam || s.placed.count(lam->symbol)) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || !(s.tokens[i].value > 0)) continue;
        if (percent_mark(s, i) > 0) continue;
        bool said = false;
        for (std::size_t k = i + 1; k + 1 < s.n && k <= i + 5 && !said; ++k) {
            if (!is_word(s.tokens[k])) break;
            said = word_at(s, k, "on") && (word_at(s, k + 1, "average") || word_at(s, k + 1, "avg"));
        }
        if (!said) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    place_number(s, *lam, *at, s.tokens[*at].value, true);
    s.used[*at] = true;
}

// "the probability of no accidents next week": no events said of the counted
// events is a count of zero, when no number is left for the count.
void read_none_of_counted_events(ReadState& s) {
    const ProcedureInput* k = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "number of events"; });
    if (!k || s.placed.count(k->symbol)) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!says_none_of_counted_events(s.procedure, s.tokens, i)) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    s.place(k->symbol, integer_value(0));
}

// "all 20 sampled welds passed", "none of the 15 patients had side effects":
// of an observed sample, an outcome said of every one of its members, or of
// none, counts them all, or none, when the sample size is read and nothing
// else is left for the count. A word of taking the sample ("all 50 were
// surveyed") says no outcome.
void read_all_or_none_of_sample(ReadState& s) {
    const ProcedureInput* x = nullptr;
    const ProcedureInput* n = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const std::string m = lower_text(in.meaning);
        if (m == "number of successes") x = &in;
        else if (m == "sample size") n = &in;
    }
    if (!x || !n || s.placed.count(x->symbol)) return;
    const auto size = s.placed.find(n->symbol);
    if (size == s.placed.end() || !size->second.is_int()) return;
    const double total = static_cast<double>(size->second.as_int());
    for (std::size_t i = 0; i < s.n; ++i)
        if (free_number_at(s, i)) return;
    static const WordSet kTaking{
        "sampled",  "tested",   "inspected", "checked",   "surveyed",  "measured",  "asked",    "interviewed",
        "examined", "weighed",  "selected",  "chosen",    "treated",   "given",     "enrolled", "recruited",
        "randomized", "randomised", "included", "observed", "studied", "followed", "monitored", "screened",
        "polled",   "drawn",    "taken",     "used",      "assigned",  "counted",   "recorded", "analysed",
        "analyzed", "collected", "produced", "made",      "built",     "shipped",   "installed", "planted",
        "sown",     "fitted",   "needed",    "required",  "involved",  "considered", "contacted", "picked"};
    static const WordSet kIrregular{"had", "said", "won", "lost", "grew", "broke", "held", "got",
                                    "sold", "came", "felt", "chose", "left", "kept", "fell", "rose"};
    // An outcome in the words after the sample, within its clause.
    auto outcome_after = [&](std::size_t k) {
        for (std::size_t j = k; j < s.n && j < k + 8; ++j) {
            const QuestionToken& t = s.tokens[j];
            if (sentence_end(t) || t.text == ",") return false;
            if (!is_word(t)) continue;
            const std::string& w = t.lower;
            if (kTaking.contains(w)) continue;
            if (w == "were" || w == "was" || w == "are" || w == "is") {
                if (j + 1 < s.n && is_word(s.tokens[j + 1]) && !kTaking.contains(s.tokens[j + 1].lower) &&
                    s.tokens[j + 1].lower != "in" && s.tokens[j + 1].lower != "from" && s.tokens[j + 1].lower != "of")
                    return true;
                continue;
            }
            if (kIrregular.contains(w) || (w.size() > 4 && w.ends_with("ed"))) return true;
        }
        return false;
    };
    std::optional<double> count;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        std::size_t k = i + 1;
        double value = 0;
        if (word_at(s, i, "all")) {
            if (word_at(s, k, "of") && word_at(s, k + 1, "the")) k += 2;
            value = total;
        } else if (word_at(s, i, "none") && word_at(s, k, "of")) {
            ++k;
            if (word_at(s, k, "the")) ++k;
        } else {
            continue;
        }
        if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number || !s.used[k] || s.tokens[k].value != total ||
            percent_mark(s, k) > 0 || !outcome_after(k + 1))
            continue;
        if (count) return;
        count = value;
    }
    if (count) s.place(x->symbol, integer_value(*count));
}

// "The mean monthly rainfall is 82 mm with SD 25 mm ... the mean of a sample
// of 40 months": with every other input of a sample mean's chance read, the
// one number left that a word of mean or average stands beside is the
// population's mean.
void read_population_mean_left(ReadState& s) {
    const ProcedureInput* mu = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "population mean"; });
    if (!mu || unfilled_number_inputs(s.procedure.inputs, s.placed).size() != 1) return;
    if (!std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                     [](const ProcedureInput& in) { return lower_text(in.meaning) == "sample size"; }))
        return;
    // Run after the free numbers: the numbers left are those no placed value equals.
    std::vector<double> placed;
    for (const auto& [symbol, v] : s.placed) {
        if (v.is_float()) placed.push_back(v.as_float());
        else if (v.is_int()) placed.push_back(static_cast<double>(v.as_int()));
    }
    std::optional<std::size_t> left;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        const double x = s.tokens[i].value;
        if (std::any_of(placed.begin(), placed.end(), [&](double y) { return std::abs(x - y) < 1e-12; })) continue;
        if (left) return;
        left = i;
    }
    if (!left || percent_mark(s, *left) > 0) return;
    const std::size_t i = *left;
    auto mean_word = [&](std::size_t k) {
        for (std::string_view w : {"mean", "average", "averages", "averaged", "avg", "mu", "μ"})
            if (word_at(s, k, w)) return true;
        return false;
    };
    bool said = false;
    for (std::size_t k = i; k-- > 0 && k + 10 > i && !said;) {
        if (sentence_end(s.tokens[k])) break;
        said = mean_word(k);
    }
    for (std::size_t k = i + 1; k < s.n && k <= i + 3 && !said; ++k) said = mean_word(k);
    if (!said) return;
    place_number(s, *mu, i, s.tokens[i].value, true);
    s.used[i] = true;
    // Run after the free numbers, which counted it unread.
    if (s.reading.unread > 0) --s.reading.unread;
}

// "A sample of 40 staff averaged 10.6 days" beside "the company-wide average is
// 9.5": the mean said in the sentence of the sample size is the sample's own
// mean; a second mean said elsewhere is the one it is compared with. Read only
// when the sentences keep the two apart and neither speaks of the other side.
void read_sample_mean_beside_size(ReadState& s) {
    const ProcedureInput* xbar = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "sample mean"; });
    if (!xbar) return;
    // A compared mean already read ("claims 500 g on average ... differs from 500 g") leaves one mean to find.
    const ProcedureInput* other = only_input(s, [&](const ProcedureInput& in) {
        return &in != xbar && in.required && in.type == "number" && meaning_has(in, {"mean"});
    });
    if (other && s.placed.contains(other->symbol)) other = nullptr;
    const ProcedureInput* size = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (lower_text(in.meaning) == "sample size" && s.placed.contains(in.symbol)) size = &in;
    if (!size || !s.placed.at(size->symbol).is_int()) return;
    const double n = static_cast<double>(s.placed.at(size->symbol).as_int());
    // Run after the free numbers: the numbers left are those no placed value equals.
    std::vector<double> placed;
    for (const auto& [symbol, v] : s.placed) {
        if (v.kind() == InputValue::Kind::Float) placed.push_back(v.as_float());
        else if (v.kind() == InputValue::Kind::Int) placed.push_back(static_cast<double>(v.as_int()));
    }
    std::optional<std::size_t> size_at;
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        if (s.tokens[i].value == n) {
            if (size_at) return;
            size_at = i;
        } else if (free_number_at(s, i) && std::find(placed.begin(), placed.end(), s.tokens[i].value) == placed.end()) {
            if (percent_mark(s, i) > 0) continue;
            if (is_ordinal_suffix(s.tokens, i + 1)) return;
            // "Buses on route 12": a number naming a thing is no mean.
            if (names_a_date_or_label(s, i)) continue;
            free.push_back(i);
        }
    }
    if (!size_at || free.size() != (other ? 2u : 1u) || s.reading.unread != free.size()) return;
    // The stretch of words around token i: its sentence, or its clause when
    // `clause`; "averaged 3.38 kg against the national mean of 3.30 kg": a
    // word that sets one value against another also parts the clauses.
    auto span = [&](std::size_t i, bool clause) {
        auto stop = [&](const QuestionToken& t) {
            return sentence_end(t) ||
                   (clause && (t.text == "," || t.lower == "against" || t.lower == "versus" || t.lower == "vs" ||
                               t.lower == "whereas" || t.lower == "while"));
        };
        std::size_t b = i, e = i;
        while (b > 0 && !stop(s.tokens[b - 1])) --b;
        while (e < s.n && !stop(s.tokens[e])) ++e;
        return std::pair{b, e};
    };
    auto has_word = [&](std::pair<std::size_t, std::size_t> r, std::initializer_list<std::string_view> words) {
        for (std::size_t k = r.first; k < r.second; ++k)
            if (is_word(s.tokens[k]) && std::find(words.begin(), words.end(), s.tokens[k].lower) != words.end()) return true;
        return false;
    };
    const std::initializer_list<std::string_view> kMean = {"mean",      "average", "averaged", "averages",
                                                           "averaging", "avg",     "avrage",   "averge"};
    const std::initializer_list<std::string_view> kClaimed = {
        "population", "claim", "claimed", "claims", "should", "supposed", "target", "nominal", "national",
        "hypothesised", "hypothesized", "null", "advertised", "specified", "historical", "known", "set"};
    // Sentences first; two numbers in one sentence are told apart by its clauses.
    for (bool clause : {false, true}) {
        const auto home = span(*size_at, clause);
        std::vector<std::size_t> inside, outside;
        for (std::size_t i : free) (span(i, clause) == home ? inside : outside).push_back(i);
        if (inside.empty()) return;
        if (inside.size() > 1) continue;
        const std::size_t own = inside[0];
        if (!has_word(home, kMean)) return;
        // "a sample of 36 has a mean of 496.8 g, and the population sd is 9 g":
        // a claimed word in another clause of the sentence; its clauses tell.
        if (has_word(home, kClaimed)) {
            if (clause || other) return;
            continue;
        }
        if (other) {
            const std::size_t far = outside[0];
            const auto there = span(far, clause);
            const bool compared = far > 0 && is_word(s.tokens[far - 1]) &&
                                  (s.tokens[far - 1].lower == "than" || s.tokens[far - 1].lower == "from" ||
                                   s.tokens[far - 1].lower == "to");
            if (has_word(there, {"sample", "sampled"}) || !(has_word(there, kMean) || compared)) return;
            place_number(s, *other, far, s.tokens[far].value, true);
            s.used[far] = true;
        }
        place_number(s, *xbar, own, s.tokens[own].value, true);
        s.used[own] = true;
        s.reading.unread -= free.size();
        return;
    }
}

}  // namespace reader

}  // namespace qv
