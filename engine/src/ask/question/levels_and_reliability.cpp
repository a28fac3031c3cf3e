// Limits, levels, sizes and bounds said in phrases; confidence phrases;
// reliability and redundant systems.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// "limit low 49.5 and limit up 50.5", "low limit 9.8, high limit 10.2": each
// limit named by its end in everyday words, before or after the noun, as
// learners of English write "lower limit". Both ends must be named, the
// lower below the upper; a limit beside a value of its own stays unread.
static int limit_end_at(const ReadState& s, std::size_t w) {
    static constexpr std::string_view kLow[] = {"low", "lower", "lowest", "min", "minimum", "bottom"};
    static constexpr std::string_view kHigh[] = {"up", "upper", "high", "higher", "highest", "max", "maximum", "top"};
    if (w >= s.n || !is_word(s.tokens[w])) return 0;
    const std::string& t = s.tokens[w].lower;
    if (std::find(std::begin(kLow), std::end(kLow), t) != std::end(kLow)) return -1;
    if (std::find(std::begin(kHigh), std::end(kHigh), t) != std::end(kHigh)) return 1;
    return 0;
}

static bool read_limits_by_their_end(ReadState& s, const ProcedureInput& lower, const ProcedureInput& upper) {
    auto limit_noun = [&](std::size_t w) {
        return w < s.n && is_word(s.tokens[w]) && s.model.pack.lexicon.has("limit_words", s.tokens[w].lower);
    };
    std::optional<std::size_t> low, high;
    for (std::size_t i = 2; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        std::size_t w = i - 1;
        if (w >= 2 && (word_at(s, w, "is") || word_at(s, w, "of") || s.tokens[w].text == "=" || s.tokens[w].text == ":")) --w;
        const int end = limit_noun(w) ? limit_end_at(s, w - 1) : limit_noun(w - 1) ? limit_end_at(s, w) : 0;
        if (end == 0) continue;
        std::optional<std::size_t>& slot = end < 0 ? low : high;
        if (slot) return false;  // one end named twice: which is meant is not clear
        slot = i;
    }
    if (!low || !high || !(s.tokens[*low].value < s.tokens[*high].value)) return false;
    place_number(s, lower, *low, s.tokens[*low].value, true);
    place_number(s, upper, *high, s.tokens[*high].value, true);
    s.used[*low] = s.used[*high] = true;
    return true;
}

// Tolerance limits written as a range: "between 95 mg and 105 mg",
// "24.90 mm to 25.10 mm", "10.00 ± 0.05": the lower and the upper limit.
// "between 3.6% and 4.4%" too when the percentage is the measure's unit.
void read_limit_ranges(ReadState& s) {
    const ProcedureInput* lower = only_input_with(s, {"lower limit"});
    const ProcedureInput* upper = only_input_with(s, {"upper limit"});
    if (!lower || !upper || lower == upper) return;
    if (read_limits_by_their_end(s, *lower, *upper)) return;
    const bool percent_unit = percent_is_the_unit(s.procedure);
    // A percent sign of the measure's unit is read as its unit.
    auto share_mark = [&](std::size_t i) -> std::size_t { return percent_unit ? 0 : percent_mark(s, i); };
    auto mark_used = [&](std::size_t i) {
        s.used[i] = true;
        if (percent_unit)
            for (std::size_t j = i + 1, pm = percent_mark(s, i); j <= i + pm; ++j) s.used[j] = true;
    };
    auto after_unit = [&](std::size_t i) {
        if (percent_unit)
            if (const std::size_t pm = percent_mark(s, i); pm > 0) return i + 1 + pm;
        const auto u = read_unit_text(s.tokens, i);
        return i + 1 + (u ? u->tokens : 0);
    };
    auto decimals = [&](std::size_t i) {
        const std::string& t = s.tokens[i].text;
        const std::size_t dot = t.find('.');
        return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || share_mark(i) > 0) continue;
        std::size_t j = after_unit(i);
        // "A ± B", "A +/- B", "A plus or minus B"
        std::size_t k = j;
        while (k < s.n && s.tokens[k].kind == QuestionTokenKind::Symbol &&
               (s.tokens[k].text == "±" || s.tokens[k].text == "+" || s.tokens[k].text == "/" || s.tokens[k].text == "-"))
            ++k;
        bool pm_sign = k == j + 1 && s.tokens[j].text == "±";
        pm_sign = pm_sign || (k == j + 3 && s.tokens[j].text == "+" && s.tokens[j + 1].text == "/" &&
                              s.tokens[j + 2].text == "-");
        if (k == j && word_at(s, k, "plus") && word_at(s, k + 1, "or") && word_at(s, k + 2, "minus")) {
            k += 3;
            pm_sign = true;
        }
        if (pm_sign && free_number_at(s, k) && share_mark(k) == 0) {
            const double c = s.tokens[i].value, h = s.tokens[k].value;
            if (!(h > 0)) continue;
            const double scale = std::pow(10.0, std::max(decimals(i), decimals(k)));
            place_number(s, *lower, i, std::round((c - h) * scale) / scale, false);
            place_number(s, *upper, k, std::round((c + h) * scale) / scale, false);
            mark_used(i);
            mark_used(k);
            return;
        }
        // "limits 19.90 and 20.10 mm", "tolerance limits are 9.8 and
        // 10.2": two numbers joined by "and" right after the plural "limits"
        // name both ends, the smaller the lower.
        const std::size_t named_at = i >= 2 && (word_at(s, i - 1, "are") || word_at(s, i - 1, "of")) ? i - 2 : i - 1;
        if (i >= 1 && word_at(s, named_at, "limits") && word_at(s, j, "and") && free_number_at(s, j + 1) &&
            share_mark(j + 1) == 0 && s.tokens[i].value < s.tokens[j + 1].value &&
            !word_at(s, after_unit(j + 1), "respectively")) {
            place_number(s, *lower, i, s.tokens[i].value, true);
            place_number(s, *upper, j + 1, s.tokens[j + 1].value, true);
            mark_used(i);
            mark_used(j + 1);
            return;
        }
        // "between A and B", "from A to B", "A to B"
        const bool between = i > 0 && word_at(s, i - 1, "between");
        if (!(between ? word_at(s, j, "and") : word_at(s, j, "to")) || !free_number_at(s, j + 1) ||
            share_mark(j + 1) > 0)
            continue;
        if (!(s.tokens[i].value < s.tokens[j + 1].value)) continue;
        place_number(s, *lower, i, s.tokens[i].value, true);
        place_number(s, *upper, j + 1, s.tokens[j + 1].value, true);
        mark_used(i);
        mark_used(j + 1);
        return;
    }
}

// "a two-sided z test at 0.05", "tested at 0.01": a small fraction a test is
// run at is its significance level.
void read_level_a_test_is_run_at(ReadState& s) {
    const ProcedureInput* alpha = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"significance level"}); });
    if (!alpha) return;
    for (std::size_t i = 2; i < s.n; ++i) {
        if (!free_number_at(s, i) || !word_at(s, i - 1, "at") || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        if (!(x > 0 && x <= 0.2)) continue;
        // "a test at 0.2 standard deviations" is an effect, not a level.
        if (i + 1 < s.n && is_word(s.tokens[i + 1]) && !sentence_end(s.tokens[i + 1]) &&
            (word_at(s, i + 1, "standard") || word_at(s, i + 1, "sd") || word_at(s, i + 1, "sigma") ||
             word_at(s, i + 1, "sds")))
            continue;
        const std::string& w = s.tokens[i - 2].lower;
        if (!is_word(s.tokens[i - 2]) || !(w == "test" || w == "tested" || w == "z-test" || w.ends_with("-test")))
            continue;
        place_number(s, *alpha, i, x, true);
        s.used[i] = true;
        return;
    }
}

// "a sample of 25", "a sample size of 40", "30 observations": the number is
// the one sample size.
void read_size_phrases(ReadState& s) {
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || (i + 1 < s.n && s.tokens[i + 1].text == "%")) continue;
        const bool of_sample = i >= 2 && word_at(s, i - 1, "of") &&
                               (word_at(s, i - 2, "sample") || word_at(s, i - 2, "size"));
        const bool counted = word_at(s, i + 1, "observations") || word_at(s, i + 1, "measurements") ||
                             word_at(s, i + 1, "subjects") || word_at(s, i + 1, "participants") ||
                             word_at(s, i + 1, "respondents");
        // "50 randomly chosen rides", "40 randomly selected pupils": the number picked at random is the sample.
        const bool picked_at_random =
            word_at(s, i + 1, "randomly") &&
            (word_at(s, i + 2, "chosen") || word_at(s, i + 2, "selected") || word_at(s, i + 2, "picked") ||
             word_at(s, i + 2, "sampled") || word_at(s, i + 2, "drawn"));
        // "sample 50 people", "sample size 40,": "of" left out, as learners of
        // English write it; "sample 2 had", "Sample 1: 4, 5" name a sample.
        const bool bare_sample = i >= 1 && s.tokens[i].value >= 3 &&
                                 (word_at(s, i - 1, "sample") || (i >= 2 && word_at(s, i - 1, "size") && word_at(s, i - 2, "sample"))) &&
                                 (i + 1 >= s.n || sentence_end(s.tokens[i + 1]) || s.tokens[i + 1].text == "," ||
                                  (is_word(s.tokens[i + 1]) && plural_noun(s.tokens[i + 1]) && !time_unit_word(s, i + 1)));
        if (!of_sample && !counted && !picked_at_random && !bare_sample) continue;
        const double x = s.tokens[i].value;
        if (!(x > 0) || x != std::trunc(x)) continue;
        const ProcedureInput* n = only_input(s, [](const ProcedureInput& in) {
            return meaning_has(in, {"sample size"}) && !meaning_has(in, {"group", "planning"});
        });
        if (!n) return;
        place_number(s, *n, i, x, true);
        s.used[i] = true;
        return;
    }
}

}  // namespace reader

std::optional<double> number_word_value(std::string_view w) {
    static constexpr std::string_view kUnits[] = {"zero",    "one",     "two",       "three",    "four",
                                                  "five",    "six",     "seven",     "eight",    "nine",
                                                  "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                                  "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static constexpr std::string_view kTens[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    auto unit = [&](std::string_view u) -> std::optional<int> {
        for (std::size_t k = 0; k < std::size(kUnits); ++k)
            if (kUnits[k] == u) return static_cast<int>(k);
        return std::nullopt;
    };
    auto tens = [&](std::string_view t) -> std::optional<int> {
        for (std::size_t k = 0; k < std::size(kTens); ++k)
            if (kTens[k] == t) return static_cast<int>(20 + 10 * k);
        return std::nullopt;
    };
    // Every number word begins with one of these letters; most words asked do not.
    if (w.size() < 3 || std::string_view("efnostz").find(w.front()) == std::string_view::npos) return std::nullopt;
    if (auto u = unit(w)) return *u;
    if (auto t = tens(w)) return *t;
    const std::size_t dash = w.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto t = tens(w.substr(0, dash));
    const auto u = unit(w.substr(dash + 1));
    if (t && u && *u >= 1 && *u <= 9) return *t + *u;
    return std::nullopt;
}

namespace reader {

std::optional<double> times_word_value(std::string_view w) {
    if (w == "once") return 1.0;
    if (w == "twice") return 2.0;
    if (w == "thrice") return 3.0;
    return std::nullopt;
}

// "exactly 3", "at least 7", "at most 2", "6 or fewer", "more than 2": the
// number is the count the probability is about. A strict bound becomes the
// capability's own bound ("more than 2" is "at least 3") only when its name
// says which bound it takes.
void read_bound_phrases(ReadState& s) {
    // Digits first; a count written as a word ("exactly two sixes") only when no digits give one.
    for (std::size_t pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < s.n; ++i) {
        double x = 0;
        if (pass == 0) {
            if (!free_number_at(s, i)) continue;
            x = s.tokens[i].value;
        } else {
            if (s.used[i] || !is_word(s.tokens[i])) continue;
            std::optional<double> w = number_word_value(s.tokens[i].lower);
            // "at most twice", "exactly once": a count of times said in one word.
            // "At least once" is the chance of at least one occurrence, read on its own.
            if (!w && !(i > 0 && word_at(s, i - 1, "least"))) w = times_word_value(s.tokens[i].lower);
            if (!w) continue;
            x = *w;
        }
        if (x < 0 || x != std::trunc(x)) continue;
        auto before = [&](std::string_view a, std::string_view b) {
            return i >= 2 && word_at(s, i - 2, a) && word_at(s, i - 1, b);
        };
        auto after = [&](std::string_view a, std::string_view b) { return word_at(s, i + 1, a) && word_at(s, i + 2, b); };
        std::optional<double> k;
        // "precisely 10 colonies" says the count as "exactly 10" does.
        if ((i > 0 && (word_at(s, i - 1, "exactly") || word_at(s, i - 1, "precisely"))) || before("at", "least") ||
            before("at", "most") ||
            after("or", "more") || after("or", "fewer") || after("or", "less") || after("or", "greater") ||
            // A negated strict bound is the inclusive one: "not more than 4" is "at most 4".
            (i >= 3 && (word_at(s, i - 3, "no") || word_at(s, i - 3, "not")) &&
             (before("more", "than") || before("fewer", "than") || before("less", "than") ||
              before("greater", "than"))) ||
            before("up", "to") ||
            // "maximum 4 emails", "minimum 3 errors": the word alone says the inclusive bound.
            (i > 0 && (word_at(s, i - 1, "maximum") || word_at(s, i - 1, "minimum"))))
            k = x;
        else if (const int strict = strict_bound_before(s, i); strict != 0)
            k = shifted_to_own_bound(s.procedure, strict, x);
        if (!k) continue;
        // "at least one defective in 20 items", "one or more sixes": said in
        // words over a number of trials, this is the chance of at least one
        // occurrence, which its own capability reads; a binomial bound is not
        // filled with it, nor with another number in its stead.
        if (pass == 1 && x == 1 && (before("at", "least") || after("or", "more")) &&
            only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"number of trials"}); })) {
            s.used[i] = true;
            s.doubt("the question asks for the chance of at least one occurrence, which another capability gives");
            return;
        }
        const ProcedureInput* count = only_input(s, is_count_input);
        if (!count) return;
        const bool same = *k == x && pass == 0;
        place_number(s, *count, i, *k, same);
        s.used[i] = true;
        return;
    }
}

// "15 degrees of freedom", "df 24": the number goes to the one
// degrees-of-freedom input.
void read_freedom_phrases(ReadState& s) {
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        // "19 degres of freedom", "8 degress of freedum": a slipped "degrees" before "of".
        const bool slipped = i + 2 < s.n && is_word(s.tokens[i + 1]) && s.tokens[i + 1].lower.starts_with("degr") &&
                             word_at(s, i + 2, "of");
        // "16 d.f.": the short form written with its stops.
        const bool stops = i + 3 < s.n && word_at(s, i + 1, "d") && s.tokens[i + 2].text == "." && word_at(s, i + 3, "f");
        const bool after = word_at(s, i + 1, "degrees") || word_at(s, i + 1, "degree") || word_at(s, i + 1, "df") ||
                           word_at(s, i + 1, "d.f") || word_at(s, i + 1, "d.f.") || slipped || stops;
        const bool before = i > 0 && word_at(s, i - 1, "df");
        if (!after && !before) continue;
        const ProcedureInput* df = only_input(s, [](const ProcedureInput& in) {
            return meaning_has(in, {"degrees of freedom"});
        });
        if (!df) return;
        place_number(s, *df, i, s.tokens[i].value, true);
        s.used[i] = true;
        return;
    }
}

// "a 95% confidence interval", "90% CI", "99 percent confident", "t interval
// 99%": a percentage beside the words of an interval is its confidence level.
// Whether the percentage at i is a share of something or a claimed value,
// not a level: "85% of customers", "the firm claims 85% are satisfied".
bool states_a_share(const ReadState& s, std::size_t i) {
    if (word_at(s, i + 2, "of")) return true;  // i + 1 holds "%" or "percent"
    static constexpr std::string_view kClaimWords[] = {
        "claim", "claims", "claimed", "say", "says", "said", "believe", "believes", "believed", "think", "thinks",
        "assert", "asserts", "report", "reports", "reported", "state", "states", "stated", "advertise",
        "advertises", "advertised", "promise", "promises", "suspect", "suspects", "hypothesised", "hypothesized"};
    for (std::size_t d = 1; d <= 6 && d <= i; ++d) {
        const QuestionToken& t = s.tokens[i - d];
        if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";") break;
        // "7 bugs out of 9 reports, 80%": a claim word counted by a number is a noun.
        if (i - d > 0 && s.tokens[i - d - 1].kind == QuestionTokenKind::Number) continue;
        for (std::string_view w : kClaimWords)
            if (word_at(s, i - d, w)) return true;
    }
    return false;
}

// A share worked out from a percentage, rid of the binary rounding the
// division leaves (99.9 / 100 is 0.9990000000000001).
double to_twelve_places(double x) { return std::round(x * 1e12) / 1e12; }

void read_confidence_phrases(ReadState& s) {
    auto interval_word = [&](std::size_t j) {
        for (std::string_view w : {"ci", "interval", "intervals", "confidence", "confident", "cl"})
            if (word_at(s, j, w)) return true;
        return false;
    };
    // The confidence level, or the significance level it leaves: the critical
    // value "for a 90% confidence interval" has alpha 0.10.
    auto place_level = [&](std::size_t i) {
        const double x = s.tokens[i].value;
        if (const ProcedureInput* level = only_input(s, [](const ProcedureInput& in) {
                return meaning_has(in, {"confidence level"});
            })) {
            s.place(level->symbol, InputValue::real(to_twelve_places(x / 100.0)));
        } else if (const ProcedureInput* alpha = only_input(s, [](const ProcedureInput& in) {
                       return meaning_has(in, {"1 - confidence"});
                   })) {
            // 99.9% leaves 0.001, not the 0.000999... the subtraction gives.
            s.place(alpha->symbol, InputValue::real(to_twelve_places((100.0 - x) / 100.0)));
        } else {
            return false;
        }
        s.used[i] = s.used[i + 1] = true;
        return true;
    };
    bool interval_named = false;
    // "t* with 20 df at 95%": the starred letter is the multiplier of an interval.
    for (std::size_t j = 0; j < s.n && !interval_named; ++j) interval_named = interval_word(j) || star_of_critical_value(s, j);
    std::vector<std::size_t> apart;  // percentages of 50 or more away from the interval's words
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const bool sign = s.tokens[i + 1].text == "%";
        if (!sign && !word_at(s, i + 1, "percent")) continue;
        const double x = s.tokens[i].value;
        if (!(x > 0 && x < 100)) continue;
        bool beside = false;
        for (std::size_t j = i + 2; j < std::min(s.n, i + 5) && !beside; ++j) beside = interval_word(j);
        for (std::size_t d = 1; d <= 3 && d <= i && !beside; ++d) beside = interval_word(i - d);
        // "the 95% two-tailed critical value", "95 percent, critical t": a high level said of a critical value is its confidence.
        if (x >= 80 && gives_critical_value(s.procedure))
            for (std::size_t j = i + 2; j < std::min(s.n, i + 6) && !beside; ++j) beside = word_at(s, j, "critical");
        if (!beside) {
            if (x >= 50 && !(i > 0 && s.tokens[i - 1].text == "=") && !states_a_share(s, i)) apart.push_back(i);
            continue;
        }
        place_level(i);
        return;
    }
    // "wald interval 212 of 500 99%": the one such percentage of a question about an interval.
    // "critical t, 95 percent, 16 df": of a critical value, the one high percentage.
    if (apart.size() == 1 && (interval_named || (gives_critical_value(s.procedure) && s.tokens[apart[0]].value >= 80)))
        place_level(apart[0]);
}

bool whole_number_at(const ReadState& s, std::size_t i) {
    return free_number_at(s, i) && percent_mark(s, i) == 0 && s.tokens[i].value >= 0 &&
           s.tokens[i].value == std::trunc(s.tokens[i].value);
}

// Reliabilities of components: "each is available with probability 0.88",
// "each 98% reliable" for one component's reliability; "reliabilities of 85%,
// 92% and 78%", "(0.97) ... (0.93) ... (0.99)" for a list of them, when every
// other number of the question is a whole count.
void read_reliability_phrases(ReadState& s) {
    auto chance_at = [&](std::size_t i) -> std::optional<double> {
        if (!free_number_at(s, i)) return std::nullopt;
        const double x = s.tokens[i].value;
        if (percent_mark(s, i) > 0) {
            if (x > 0 && x <= 100) return x / 100.0;
            return std::nullopt;
        }
        if (x > 0 && x < 1) return x;
        return std::nullopt;
    };
    if (const ProcedureInput* r = only_input_with(s, {"reliability of one component"})) {
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i < s.n; ++i) {
            const bool with_probability = i >= 2 && word_at(s, i - 1, "probability") && word_at(s, i - 2, "with");
            const bool reliable = word_at(s, i + 1 + percent_mark(s, i), "reliable");
            if ((!with_probability && !reliable) || !chance_at(i)) continue;
            if (at) return;  // two of them: which one is meant is not clear
            at = i;
        }
        if (at) {
            s.place(r->symbol, InputValue::real(*chance_at(*at)));
            s.used[*at] = true;
            if (percent_mark(s, *at) > 0) s.used[*at + 1] = true;
        }
        return;
    }
    const ProcedureInput* list = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && !s.placed.contains(in.symbol) && meaning_has(in, {"component reliabilities"}))
            list = &in;
    if (!list) return;
    std::vector<std::size_t> chances;
    std::optional<std::size_t> count;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind == QuestionTokenKind::List && !s.used[i]) return;
        if (!free_number_at(s, i)) continue;
        if (chance_at(i)) chances.push_back(i);
        else if (whole_number_at(s, i) && s.tokens[i].value >= 1 && !count) count = i;
        else return;
    }
    std::vector<double> values;
    for (std::size_t i : chances) values.push_back(*chance_at(i));
    // A count written as a word ("four components") must agree with the list, too.
    std::optional<double> said;
    for (std::size_t i = 0; i < s.n && !said; ++i)
        if (!s.used[i] && is_word(s.tokens[i]))
            if (const auto w = number_word_value(s.tokens[i].lower); w && *w >= 2) said = w;
    if (said && values.size() >= 2 && *said != static_cast<double>(values.size())) return;
    // "two redundant supplies, each 98% reliable": one reliability for each of a stated count.
    if (values.size() == 1) {
        // A stated count wins over a count written as a word; none reads as 0.
        const double many = count ? s.tokens[*count].value : said.value_or(0.0);
        bool each = false;
        for (std::size_t i = 0; i < s.n && !each; ++i) each = word_at(s, i, "each");
        if (!each || !(many >= 2 && many <= 20)) return;
        values.assign(static_cast<std::size_t>(many), values[0]);
    } else if (count && s.tokens[*count].value != static_cast<double>(values.size())) {
        return;  // "3 components" beside two reliabilities: something is not stated
    }
    if (values.size() < 2) return;
    json::Value arr = json::Value::array();
    for (double v : values) arr.push_back(json::Value(v));
    s.place(list->symbol, InputValue::of_json(std::move(arr)));
    for (std::size_t i : chances) {
        s.used[i] = true;
        if (percent_mark(s, i) > 0) s.used[i + 1] = true;
    }
    if (count) s.used[*count] = true;
}

// The words before the number at i name a mean life: "mean life of",
// "average lifetime between failures is about", "mean time to failure =".
static bool mean_life_named_before(const ReadState& s, std::size_t i) {
    std::size_t b = i;
    auto hedge = [&](std::size_t k) {
        return word_at(s, k, "about") || word_at(s, k, "around") || word_at(s, k, "roughly") ||
               word_at(s, k, "approximately") || word_at(s, k, "some") || word_at(s, k, "nearly");
    };
    if (b > 0 && hedge(b - 1)) --b;
    if (b > 0 && (word_at(s, b - 1, "of") || word_at(s, b - 1, "is") || word_at(s, b - 1, "was") ||
                  s.tokens[b - 1].text == "="))
        --b;
    auto failure = [&](std::size_t k) {
        return word_at(s, k, "failures") || word_at(s, k, "breakdowns") || word_at(s, k, "failure") ||
               word_at(s, k, "breakdown") || word_at(s, k, "failing");
    };
    bool ended_by_failure = false;
    if (b >= 2 && failure(b - 1) &&
        (word_at(s, b - 2, "between") || word_at(s, b - 2, "to") || word_at(s, b - 2, "before"))) {
        b -= 2;
        ended_by_failure = true;
    } else if (b >= 3 && failure(b - 1) && word_at(s, b - 2, "a") && word_at(s, b - 3, "before")) {
        b -= 3;
        ended_by_failure = true;
    }
    if (b < 2) return false;
    const bool life = word_at(s, b - 1, "life") || word_at(s, b - 1, "lifetime") || word_at(s, b - 1, "lifespan") ||
                      (ended_by_failure && word_at(s, b - 1, "time"));
    return life && (word_at(s, b - 2, "mean") || word_at(s, b - 2, "average") || word_at(s, b - 2, "expected"));
}

// "rated at 40,000 hours between failures on average", "they average 9,000
// hours before failing", "about 600 days between breakdowns": the mean life
// said in words is the MTBF, not a failure rate. A stretch between failures
// is a mean by itself; one before a failure is a mean only when an average is
// said, else it is the time to survive ("it must run 500 hours before failing").
namespace {

void place_mean_life(ReadState& s) {
    const ProcedureInput* mtbf = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"mtbf"}); });
    if (!mtbf || s.placed.contains(mtbf->symbol)) return;
    auto failures = [&](std::size_t k) {
        return word_at(s, k, "failures") || word_at(s, k, "breakdowns") || word_at(s, k, "faults") ||
               word_at(s, k, "failure") || word_at(s, k, "breakdown");
    };
    auto fails = [&](std::size_t k) {
        return word_at(s, k, "fails") || word_at(s, k, "fail") || word_at(s, k, "breaks") || word_at(s, k, "break") ||
               word_at(s, k, "dies") || word_at(s, k, "die");
    };
    bool averaged = false;
    for (std::size_t i = 0; i < s.n && !averaged; ++i)
        averaged = word_at(s, i, "average") || word_at(s, i, "averages") || word_at(s, i, "averaging") ||
                   word_at(s, i, "mean") || word_at(s, i, "typically") || word_at(s, i, "typical");
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0 || !(s.tokens[i].value > 0) || !time_unit_word(s, i + 1)) continue;
        // "a mean life of 10,000 hours", "an average lifetime is 4 years",
        // "its average life between failures is roughly 50,000 hours": the
        // life named as a mean before its time, hedged or not; a time named
        // as a mean is a life only when what ends it is a failure.
        if (mean_life_named_before(s, i)) {
            if (at) return;
            at = i;
            continue;
        }
        std::size_t j = i + 2;
        // "lasts 40,000 hours on average, and ...", "runs 9,000 hours on
        // average.": a time said with "on average" and nothing after it in
        // its clause is a mean life; the span a unit must survive is no average.
        if (word_at(s, j, "on") && word_at(s, j + 1, "average") &&
            (j + 2 >= s.n || sentence_end(s.tokens[j + 2]) || s.tokens[j + 2].text == "," || s.tokens[j + 2].text == ";" ||
             word_at(s, j + 2, "and")) &&
            i > 0 && (word_at(s, i - 1, "lasts") || word_at(s, i - 1, "last") || word_at(s, i - 1, "runs") ||
                      word_at(s, i - 1, "run") || word_at(s, i - 1, "survives") || word_at(s, i - 1, "survive"))) {
            if (at) return;
            at = i;
            continue;
        }
        // "... hours on average between failures", "... hours of running before a failure".
        if (word_at(s, j, "on") && word_at(s, j + 1, "average")) j += 2;
        else if (word_at(s, j, "of") && (word_at(s, j + 1, "running") || word_at(s, j + 1, "use") || word_at(s, j + 1, "service")))
            j += 2;
        const bool between = word_at(s, j, "between") && failures(j + 1);
        const bool before = word_at(s, j, "before") &&
                            (word_at(s, j + 1, "failing") || failures(j + 1) || (word_at(s, j + 1, "a") && failures(j + 2)) ||
                             ((word_at(s, j + 1, "it") || word_at(s, j + 1, "they") || word_at(s, j + 1, "one")) && fails(j + 2)) ||
                             (word_at(s, j + 1, "breaking") && word_at(s, j + 2, "down")));
        if (!between && !(before && averaged)) continue;
        if (at) return;  // two such times: which one is the mean life is not clear
        at = i;
    }
    if (!at) return;
    place_number(s, *mtbf, *at, s.tokens[*at].value, true);
    s.used[*at] = true;
}

// "still running after 1,000 hours", "lasts past 500 hours", "survive beyond
// 3 years": a time said after a word of passing it is the age to survive,
// when one such time is said and the mean life did not take it.
void place_time_survived_past(ReadState& s) {
    const ProcedureInput* t = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"must survive"}); });
    if (!t || s.placed.contains(t->symbol)) return;
    static const WordSet kPast{"after", "past", "beyond"};
    std::optional<std::size_t> at;
    for (std::size_t i = 1; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0 || !(s.tokens[i].value > 0) || !time_unit_word(s, i + 1)) continue;
        if (!is_word(s.tokens[i - 1]) || !kPast.contains(s.tokens[i - 1].lower)) continue;
        if (at) return;  // two such times: which is the age to survive is not clear
        at = i;
    }
    if (!at) return;
    place_number(s, *t, *at, s.tokens[*at].value, true);
    s.used[*at] = true;
}

}  // namespace

// The mean life first, then the age to survive, which must not take it.
void read_mean_life_in_words(ReadState& s) {
    place_mean_life(s);
    place_time_survived_past(s);
}

// "a RAID array of 8 disks survives while at least 6 work; each disk has a
// 97% chance of lasting": a story of a redundant system states its one
// component reliability as the question's only chance, and its two counts as
// the only whole numbers that are no times; the count said with "at least",
// "needs" or "of them" is the number that must work.
bool must_work_cue(const ReadState& s, std::size_t i) {
    if (i >= 1 && (word_at(s, i - 1, "least") || word_at(s, i - 1, "needs") || word_at(s, i - 1, "requires")))
        return true;
    return word_at(s, i + 1, "of") && (word_at(s, i + 2, "them") || word_at(s, i + 2, "these") ||
                                      word_at(s, i + 2, "the") || word_at(s, i + 2, "its"));
}

// "fails at a rate of 0.01 per day", "0.002 failures/hour": a number said
// as a rate is no chance that one component works.
bool rate_per_period(const ReadState& s, std::size_t i) {
    std::size_t j = i + 1;
    if (word_at(s, j, "failures") || word_at(s, j, "failure") || word_at(s, j, "events")) ++j;
    if (word_at(s, j, "per") || word_at(s, j, "every") || word_at(s, j, "each") ||
        (j + 1 < s.n && s.tokens[j].text == "/" && time_unit_word(s, j + 1)))
        return true;
    for (std::size_t k = i; k > 0 && k + 4 > i; --k)
        if (word_at(s, k - 1, "rate") || word_at(s, k - 1, "rates")) return true;
    return false;
}

// "over 30 days and over 60 days": a number with a time unit is a span,
// never a count of a system's components.
bool time_not_a_component_count(const ReadState& s, std::size_t i) {
    if (!time_unit_word(s, i + 1)) return false;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return in.type == "integer" && meaning_has(in, {"components"});
    });
}

void read_redundant_system_story(ReadState& s) {
    const ProcedureInput* n = nullptr;
    const ProcedureInput* k = nullptr;
    const ProcedureInput* r = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (meaning_has(in, {"components in all"})) n = &in;
        else if (meaning_has(in, {"number that must work"})) k = &in;
        else if (meaning_has(in, {"reliability of one component"})) r = &in;
    }
    if (!n || !k || !r) return;
    // A list is data of another kind; a system's story says its parts work, hold or survive.
    bool working = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind == QuestionTokenKind::List) return;
        static constexpr std::string_view kWorking[] = {
            "work",    "works",     "working",   "function",  "functions",   "functioning", "operate",
            "operates", "operating", "operational", "alive", "intact",   "hold",        "holds",
            "reliable", "reliability", "survive", "survives", "surviving", "available", "availability"};
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        // "reliabilty", "relability", "R_component", "a 2-out-of-3 voting system" say it too.
        if (std::find(std::begin(kWorking), std::end(kWorking), w) != std::end(kWorking) || w.starts_with("reli") ||
            w.starts_with("rela") || w.find("component") != std::string::npos || w == "voting" ||
            w.find("out-of") != std::string::npos)
            working = true;
    }
    if (!working) return;
    if (!s.placed.contains(r->symbol)) {
        std::optional<std::size_t> at;
        std::size_t chances = 0;
        for (std::size_t i = 0; i < s.n; ++i) {
            if (!free_number_at(s, i) || rate_per_period(s, i)) continue;
            const double x = s.tokens[i].value;
            const bool percent = percent_mark(s, i) > 0;
            if ((percent && x > 0 && x <= 100) || (!percent && x > 0 && x < 1)) {
                ++chances;
                at = i;
            }
        }
        if (chances == 1) {
            const bool percent = percent_mark(s, *at) > 0;
            s.place(r->symbol, InputValue::real(percent ? s.tokens[*at].value / 100.0 : s.tokens[*at].value));
            s.used[*at] = true;
            for (std::size_t m = 1; m <= percent_mark(s, *at); ++m) s.used[*at + m] = true;
        }
    }
    std::vector<std::size_t> counts;
    for (std::size_t i = 0; i < s.n; ++i)
        if (whole_number_at(s, i) && s.tokens[i].value >= 1 && s.tokens[i].value <= 1000 && !time_unit_word(s, i + 1))
            counts.push_back(i);
    auto value = [&](const ProcedureInput* in) -> std::optional<double> {
        const auto it = std::find_if(s.reading.inputs.begin(), s.reading.inputs.end(),
                                     [&](const NamedInput& x) { return x.symbol == in->symbol; });
        if (it == s.reading.inputs.end()) return std::nullopt;
        const json::Value v = input_value_to_json(it->value);
        const auto* number = v.if_number();
        if (!number) return std::nullopt;
        return number->to_double();
    };
    auto put = [&](const ProcedureInput* in, std::size_t i) {
        place_number(s, *in, i, s.tokens[i].value, true);
        s.used[i] = true;
    };
    const bool has_n = s.placed.contains(n->symbol);
    const bool has_k = s.placed.contains(k->symbol);
    if (has_k && !has_n && counts.size() == 1) {
        const std::optional<double> kv = value(k);
        if (kv && s.tokens[counts[0]].value >= *kv && !must_work_cue(s, counts[0])) put(n, counts[0]);
    } else if (has_n && !has_k && counts.size() == 1) {
        const std::optional<double> nv = value(n);
        if (nv && s.tokens[counts[0]].value <= *nv && must_work_cue(s, counts[0])) put(k, counts[0]);
    } else if (!has_n && !has_k && counts.size() == 2) {
        const bool first = must_work_cue(s, counts[0]);
        const bool second = must_work_cue(s, counts[1]);
        if (first == second) return;
        const std::size_t ki = first ? counts[0] : counts[1];
        const std::size_t ni = first ? counts[1] : counts[0];
        if (s.tokens[ki].value > s.tokens[ni].value) return;
        put(k, ki);
        put(n, ni);
    }
}

// What a component's stated chance is the chance of, read from its clause:
// a word of failing before it, back to the start of the sentence (past other
// chances of the same list) with no word of working there, else the nearest
// such word after it to the clause's end. A word of working after a negation ("doesn't work", "fails
// to run") is one of failing, and the other way round.
enum class ClauseChance { Unsaid, Failing, Working };

static bool negation_before(const ReadState& s, std::size_t k) {
    for (std::size_t d = 1; d <= 2 && d <= k; ++d) {
        const QuestionToken& t = s.tokens[k - d];
        if (!is_word(t)) return false;
        if (s.model.pack.lexicon.has("negation_of_a_component_state", without_apostrophes(t.lower))) return true;
    }
    return false;
}

static ClauseChance chance_said_of(const ReadState& s, std::size_t k) {
    if (!is_word(s.tokens[k])) return ClauseChance::Unsaid;
    const Lexicon& lex = s.model.pack.lexicon;
    const std::string& w = s.tokens[k].lower;
    // "out of action", "out of service": the state after "out of" is one of failing.
    const bool out_of_use = k >= 2 && lex.has("out_of_use_after_out_of", w) && word_at(s, k - 1, "of") && word_at(s, k - 2, "out");
    ClauseChance c = lex.has("chance_of_failing", w) || out_of_use ? ClauseChance::Failing
                     : lex.has("chance_of_working", w)             ? ClauseChance::Working
                                                                   : ClauseChance::Unsaid;
    if (c == ClauseChance::Unsaid) return c;
    // "if any one fails", "they fail independently": a condition or a manner, not what a chance is of.
    if (c == ClauseChance::Failing) {
        if (k + 1 < s.n && word_at(s, k + 1, "independently")) return ClauseChance::Unsaid;
        for (std::size_t d = 1; d <= 4 && d <= k; ++d)
            if (word_at(s, k - d, "if") || word_at(s, k - d, "unless") || word_at(s, k - d, "when")) return ClauseChance::Unsaid;
    }
    // "runs out of charge", "runs dry": a word of working ended so is one of failing.
    if (c == ClauseChance::Working && k + 1 < s.n && is_word(s.tokens[k + 1]) &&
        s.model.pack.lexicon.has("ends_a_working_word", s.tokens[k + 1].lower))
        return ClauseChance::Failing;
    if (negation_before(s, k)) c = c == ClauseChance::Failing ? ClauseChance::Working : ClauseChance::Failing;
    return c;
}

static ClauseChance clause_says_chance_of(const ReadState& s, std::size_t i, std::size_t width) {
    // A clause that says working anywhere before ("chance it keeps going in a storm") is not turned,
    // unless a comma parts it from a nearer word of failing ("work in parallel, each out of action 8%").
    ClauseChance before = ClauseChance::Unsaid;
    for (std::size_t k = i; k-- > 0;) {
        const QuestionToken& t = s.tokens[k];
        if (sentence_end(t) || t.text == ";" || (t.text == "," && before == ClauseChance::Failing)) break;
        const ClauseChance c = chance_said_of(s, k);
        if (c == ClauseChance::Working) return c;
        if (c == ClauseChance::Failing) before = c;
    }
    if (before != ClauseChance::Unsaid) return before;
    for (std::size_t k = i + width; k < s.n; ++k) {
        const QuestionToken& t = s.tokens[k];
        if (sentence_end(t) || t.text == ";" || t.text == "," || t.kind == QuestionTokenKind::Number) break;
        if (const ClauseChance c = chance_said_of(s, k); c != ClauseChance::Unsaid) return c;
    }
    return ClauseChance::Unsaid;
}

// "each siren fails to go off 10% of the time", "chance of failure during
// the race: chain 2%, brakes 1%", "each pump breaks down with probability
// 0.15": when no word right beside a chance says what it is of, a chance
// whose clause says failing is a chance of failing too, and the
// reliabilities `r` holds are turned to 1 minus each. Only when the
// reliabilities as placed are the stated chances themselves (not yet
// turned), every one said of failing and none of working; a chance of one
// half cannot tell which was placed.
void turn_failure_chances_said_in_their_clause(ReadState& s, const ProcedureInput& input) {
    const ProcedureInput* r = &input;
    if (!s.placed.contains(r->symbol)) return;
    std::vector<double> failing;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        const std::size_t pm = percent_mark(s, i);
        const double x = pm > 0 ? s.tokens[i].value / 100.0 : s.tokens[i].value;
        if (!(x > 0.0 && x < 1.0)) continue;
        const ClauseChance c = clause_says_chance_of(s, i, 1 + pm);
        if (c == ClauseChance::Working || x == 0.5) return;
        if (c == ClauseChance::Failing) failing.push_back(to_twelve_places(x));
    }
    if (failing.empty()) return;
    const InputValue& placed = s.placed.at(r->symbol);
    std::vector<double> values;
    if (placed.is_float()) {
        values.push_back(placed.as_float());
    } else if (placed.is_json() && placed.as_json().is_array()) {
        for (const json::Value& v : placed.as_json().items()) {
            const auto* num = v.if_number();
            if (!num) return;
            values.push_back(num->to_double());
        }
    } else {
        return;
    }
    for (double v : values)
        if (std::none_of(failing.begin(), failing.end(), [&](double f) { return std::abs(f - v) < 1e-9; })) return;
    if (values.size() == 1 && placed.is_float()) {
        s.place(r->symbol, InputValue::real(to_twelve_places(1.0 - values[0])));
        return;
    }
    json::Value arr = json::Value::array();
    for (double v : values) arr.push_back(json::Value(to_twelve_places(1.0 - v)));
    s.place(r->symbol, InputValue::of_json(std::move(arr)));
}

// "standardize 1.85": the number after the verb is the value to standardize.
void read_standardized_value(ReadState& s) {
    const ProcedureInput* x = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "the value"; });
    if (!x) return;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (!w.starts_with("standardi") || w.starts_with("standardized") || w.starts_with("standardised")) continue;
        if (!free_number_at(s, i + 1) || percent_mark(s, i + 1) > 0) continue;
        place_number(s, *x, i + 1, s.tokens[i + 1].value, true);
        s.used[i + 1] = true;
        return;
    }
}

}  // namespace reader

}  // namespace qv
