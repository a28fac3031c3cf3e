// Two groups summarised in words, time phrases, group sizes, counted
// things, claimed values and margins.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// Two groups' summaries written in words ("class A mean 81.5, SD 6.2, 28
// students; class B mean 77.9, SD 10.4, 31 students", "6.8 h on average (SD
// 1.1, n = 45) and 7.2 h (SD 0.9, n = 50)"): two standard deviations, two
// sizes and two means, the one group's three all before the other's. Any
// other number left free, or groups that overlap, and nothing is placed.
namespace {

// The numbers of two groups' summaries sorted by the word that names each.
struct GroupSummaries {
    ReadState& s;
    const ProcedureInput *m1, *s1, *n1, *m2, *s2, *n2;
    std::vector<std::size_t> means{}, sds{}, sizes{}, labels{}, percent{};
    std::vector<std::size_t> plural_named{};  // numbers after a plural name of their kind
    std::vector<std::size_t> group_count{};   // "the two groups" after the first number
    std::vector<std::size_t> unnamed{};       // numbers read as means for want of a name
    std::size_t reclaimed = 0;
    bool first = true;

    // The word naming a number: the one before it, past "=", ":", "of", "is".
    std::string word_before(std::size_t i) const {
        std::size_t j = i;
        // "SD £5,300", "average $54.20": a currency sign stands between the word and its number.
        while (j > 0 && (s.tokens[j - 1].text == "=" || s.tokens[j - 1].text == ":" || word_at(s, j - 1, "is") ||
                         word_at(s, j - 1, "of") || is_currency_sign(s.tokens[j - 1].text)))
            --j;
        if (j == 0 || !is_word(s.tokens[j - 1])) return {};
        return s.tokens[j - 1].lower;
    }
    // "28 students", "25 male students": a whole number that counts things.
    bool counts_things(std::size_t i) const {
        if (i + 1 >= s.n) return false;
        if (plural_noun(s.tokens[i + 1])) return true;
        const QuestionToken& next = s.tokens[i + 1];
        return i + 2 < s.n && s.tokens[i].value == std::trunc(s.tokens[i].value) && is_word(next) &&
               !is_stop_word(next.lower) && plural_noun(s.tokens[i + 2]);
    }
    // "n = 45" where n is no input of this capability was set aside unread
    // by the assignments (the value alone marked): it is read here again.
    bool set_aside(std::size_t i) const {
        return i >= 2 && s.used[i] && (s.tokens[i - 1].text == "=" || s.tokens[i - 1].text == ":") && !s.used[i - 1] &&
               is_word(s.tokens[i - 2]) && !s.used[i - 2];
    }
    // Whether a number stands before every value read.
    static bool i_before_values(std::size_t i, const auto& a, const auto& b, const auto& c) {
        for (const auto* v : {&a, &b, &c})
            for (std::size_t k : *v)
                if (k < i) return false;
        return true;
    }
    // "plant 1 ... plant 2", "Lab 2 ... lab 1": one word numbered 1 and 2 names the two groups.
    bool numbers_a_pair_of_labels(std::size_t i) const {
        if (i == 0 || !is_word(s.tokens[i - 1]) || is_stop_word(s.tokens[i - 1].lower)) return false;
        const double x = s.tokens[i].value;
        if (x != 1.0 && x != 2.0) return false;
        for (std::size_t k = 1; k < s.n; ++k)
            if (k != i && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value == 3.0 - x &&
                is_word(s.tokens[k - 1]) && s.tokens[k - 1].lower == s.tokens[i - 1].lower)
                return true;
        return false;
    }
    // "30 patients on drug A had ... and 28 on drug B had ...": the second
    // group's count says its things no more, only how it was treated.
    bool elided_count(std::size_t i, const std::vector<std::size_t>& counted) const {
        static constexpr std::string_view kHow[] = {"on", "in", "with", "using", "taking", "receiving", "given", "from"};
        if (counted.size() != 1 || !counts_things(counted[0]) || i == 0 || i + 1 >= s.n) return false;
        if (!(s.tokens[i].value >= 2) || s.tokens[i].value != std::trunc(s.tokens[i].value)) return false;
        // "the first machine filled 40 bottles ..., the second filled 35": the
        // verb that counted the first group's things counts the second's.
        const std::size_t verb = counted[0] - 1;
        if (counted[0] > 0 && is_word(s.tokens[verb]) && is_word(s.tokens[i - 1]) && !is_stop_word(s.tokens[verb].lower) &&
            s.tokens[i - 1].lower == s.tokens[verb].lower && !s.tokens[i - 1].lower.empty())
            return true;
        if (!word_at(s, i - 1, "and") && s.tokens[i - 1].text != "," && s.tokens[i - 1].text != ";" &&
            !word_at(s, i - 1, "while") && !word_at(s, i - 1, "whereas"))
            return false;
        return std::any_of(std::begin(kHow), std::end(kHow), [&](std::string_view w) { return word_at(s, i + 1, w); }) &&
               word_at(s, counted[0] + 2, s.tokens[i + 1].lower);
    }

    // Each free number as a mean, a deviation, a size or a group's label; false when one is no free value.
    bool sort_numbers() {
        for (std::size_t i = 0; i < s.n; ++i) {
            if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
            if (set_aside(i)) {
                ++reclaimed;
            } else {
                if (s.used[i]) continue;
                if (!free_number_at(s, i)) return false;
            }
            const double x = s.tokens[i].value;
            // "a 2022 report", "in 2019": a year that dates the story is no group's value.
            if (s.tokens[i].text.size() == 4 && x >= 1900 && x <= 2099 && x == std::trunc(x) && names_a_date_or_label(s, i))
                continue;
            if (percent_mark(s, i) > 0) {
                // "test at the 5% level": the level of the test is no group's value.
                if (word_at(s, i + 2, "level") || word_at(s, i + 2, "significance")) continue;
                // "mean HbA1c 7.1%": a mean may be a percentage; checked below.
                percent.push_back(i);
            }
            // "my two classes: ...": a 2 before every value counts the groups themselves.
            // "a two-sample t test", "two group comparison": the 2 names the kind of test.
            if (std::exchange(first, false) && x == 2.0 && i + 1 < s.n &&
                (counts_things(i) || word_at(s, i + 1, "sample") || word_at(s, i + 1, "group"))) {
                labels.push_back(i);
                continue;
            }
            // "do the two warehouses differ?", "the two population means": "two"
            // in words counts the groups wherever it stands, unless it is named as
            // a value ("a standard deviation of two").
            if (i < s.spelled.size() && s.spelled[i] && x == 2.0 && i + 1 < s.n && is_word(s.tokens[i + 1])) {
                const std::string named = word_before(i);
                static constexpr std::string_view kKinds[] = {"mean", "average", "avg", "sd", "deviation", "s", "stdev",
                                                              "n", "size", "means", "averages", "deviations", "sizes"};
                if (std::find(std::begin(kKinds), std::end(kKinds), named) == std::end(kKinds)) {
                    group_count.push_back(i);
                    continue;
                }
            }
            std::string w = word_before(i);
            const std::string right = i > 0 && is_word(s.tokens[i - 1]) ? s.tokens[i - 1].lower : std::string();
            // "means 5.8 and 5.1, standard deviations 0.9 and 0.4 and sample sizes
            // 15 and 18": plural names, and the second number of a pair joined by
            // "and" is of the kind of the first.
            const bool plural = w == "means" || w == "averages" || w == "deviations" || w == "sds" || w == "sizes";
            if (plural) plural_named.push_back(i);
            if (w == "means" || w == "averages") w = "mean";
            if (w == "deviations" || w == "sds") w = "sd";
            if (w == "sizes") w = "size";
            auto paired_with = [&](const std::vector<std::size_t>& v) {
                return i >= 2 && !v.empty() && v.back() == i - 2 &&
                       std::find(plural_named.begin(), plural_named.end(), i - 2) != plural_named.end();
            };
            const bool second_of_pair = right == "and";
            if ((right == "group" || right == "sample" || numbers_a_pair_of_labels(i)) && (x == 1.0 || x == 2.0)) labels.push_back(i);
            else if (second_of_pair && paired_with(sds)) sds.push_back(i);
            else if (second_of_pair && paired_with(sizes)) sizes.push_back(i);
            // "averaging 502 ml", "averaged 66": the verb says the mean as its noun does.
            else if (w == "mean" || w == "average" || w == "avg" || s.model.pack.lexicon.has("mean_said_as_verb", w))
                means.push_back(i);
            else if (w == "sd" || w == "deviation" || w == "s" || w == "stdev") sds.push_back(i);
            else if (w == "n" || w == "size" || counts_things(i) || elided_count(i, sizes)) sizes.push_back(i);
            // "a random sample of 40 who did not": the sample's count, its things unsaid.
            else if (w == "sample" && word_at(s, i - 1, "of") && x >= 2 && x == std::trunc(x)) sizes.push_back(i);
            else {
                means.push_back(i);
                unnamed.push_back(i);
            }
        }
        return true;
    }

    // Two of each kind, the first of each the first group's.
    bool check_kinds() {
        // "Warehouse A: 18 staff, mean 41.2 hours, standard deviation 3.8": with
        // both means and both spreads named, the two whole numbers left unnamed
        // count each group.
        if (sizes.empty() && means.size() == 4 && sds.size() == 2 && unnamed.size() == 2 &&
            std::all_of(unnamed.begin(), unnamed.end(), [&](std::size_t i) {
                return s.tokens[i].value >= 2 && s.tokens[i].value == std::trunc(s.tokens[i].value) && percent_mark(s, i) == 0;
            })) {
            sizes = unnamed;
            std::erase_if(means, [&](std::size_t i) { return std::find(unnamed.begin(), unnamed.end(), i) != unnamed.end(); });
        }
        if (means.size() != 2 || sds.size() != 2 || sizes.size() != 2) return false;
        // Percentages only as both means, or both means and both standard deviations.
        std::vector<std::size_t> means_and_sds{means[0], means[1], sds[0], sds[1]};
        std::sort(means_and_sds.begin(), means_and_sds.end());
        if (!percent.empty() && percent != means && percent != means_and_sds) return false;
        for (std::size_t i : sizes)
            if (!(s.tokens[i].value >= 2) || s.tokens[i].value != std::trunc(s.tokens[i].value)) return false;
        for (std::size_t i : sds)
            if (!(s.tokens[i].value > 0)) return false;
        // Each kind said for both groups at once ("means 5.8 and 5.1"): the
        // first of each pair is the first group's.
        auto pair = [&](const std::vector<std::size_t>& v) { return v[1] == v[0] + 2 && word_at(s, v[0] + 1, "and"); };
        const bool pairs = pair(means) && pair(sds) && pair(sizes);
        if (!pairs && std::max({means[0], sds[0], sizes[0]}) > std::min({means[1], sds[1], sizes[1]})) return false;
        return true;
    }

    // The group labels said, 1 before 2, where they stand.
    bool check_labels() {
        std::vector<std::size_t> numbered = labels;
        // "... Is the mean of group 1 greater?": a label said again after both
        // groups' values names a group in the request; it numbers nothing. Only
        // when the first group is named first there: a side said of the second
        // ("is group 2 lower?") is turned round, which is not read here.
        const std::size_t last_value = std::max({means[1], sds[1], sizes[1]});
        const auto trailing = std::find_if(numbered.begin(), numbered.end(), [&](std::size_t at) { return at > last_value; });
        if (trailing != numbered.end() && s.tokens[*trailing].value == 1.0) numbered.erase(trailing, numbered.end());
        if (!numbered.empty() && s.tokens[numbered[0]].value == 2.0 && i_before_values(numbered[0], means, sds, sizes))
            numbered.erase(numbered.begin());
        // "group one ..., group 2 ...": a label written in words may not read as a
        // number, so one label alone is enough where it stands: 1 before the first
        // group's values, 2 between the groups'.
        if (numbered.size() == 1) {
            const std::size_t at = numbered[0];
            const double k = s.tokens[at].value;
            const std::size_t first_from = std::min({means[0], sds[0], sizes[0]});
            const std::size_t first_to = std::max({means[0], sds[0], sizes[0]});
            const std::size_t second_from = std::min({means[1], sds[1], sizes[1]});
            if (!(k == 1.0 && at < first_from) && !(k == 2.0 && at > first_to && at < second_from)) return false;
        }
        if (numbered.size() > 1 &&
            (numbered.size() != 2 || s.tokens[numbered[0]].value != 1.0 || s.tokens[numbered[1]].value != 2.0))
            return false;
        return true;
    }

    void place_summaries() {
        place_number(s, *m1, means[0], s.tokens[means[0]].value, true);
        place_number(s, *s1, sds[0], s.tokens[sds[0]].value, true);
        place_number(s, *n1, sizes[0], s.tokens[sizes[0]].value, true);
        place_number(s, *m2, means[1], s.tokens[means[1]].value, true);
        place_number(s, *s2, sds[1], s.tokens[sds[1]].value, true);
        place_number(s, *n2, sizes[1], s.tokens[sizes[1]].value, true);
        for (const auto* v : {&means, &sds, &sizes, &labels, &group_count})
            for (std::size_t i : *v) s.used[i] = true;
        s.reading.unread -= std::min(s.reading.unread, reclaimed);
    }
};

}  // namespace

void read_two_group_summaries(ReadState& s) {
    const ProcedureInput* m1 = only_input_with(s, {"mean", "group 1"});
    const ProcedureInput* s1 = only_input_with(s, {"standard deviation", "group 1"});
    const ProcedureInput* n1 = only_input_with(s, {"size", "group 1"});
    const ProcedureInput* m2 = only_input_with(s, {"mean", "group 2"});
    const ProcedureInput* s2 = only_input_with(s, {"standard deviation", "group 2"});
    const ProcedureInput* n2 = only_input_with(s, {"size", "group 2"});
    if (!m1 || !s1 || !n1 || !m2 || !s2 || !n2) return;
    GroupSummaries g{s, m1, s1, n1, m2, s2, n2};
    if (!g.sort_numbers()) return;
    if (!g.check_kinds()) return;
    if (!g.check_labels()) return;
    g.place_summaries();
}

bool time_unit_word(const ReadState& s, std::size_t i) {
    for (std::string_view w : {"hour", "hours", "hr", "hrs", "h", "day", "days", "week", "weeks", "month", "months",
                               "year", "years", "minute", "minutes", "min", "cycle", "cycles", "mile", "miles", "km"})
        if (word_at(s, i, w)) return true;
    return false;
}

// "fails before 10,000 hours", "worn out by 60,000 km", "during 500 hours":
// a time by which failure is asked about is the age the time input asks about.
bool failure_by_time_cue(const ReadState& s, std::size_t j) {
    return word_at(s, j - 1, "before") || word_at(s, j - 1, "by") || word_at(s, j - 1, "during") ||
           word_at(s, j - 1, "through");
}

// "a mission of 150 cycles", "an operating period of 400 hours": a span
// named as such and then "of" states the time.
bool span_of_time_cue(const ReadState& s, std::size_t j) {
    if (j < 2 || !word_at(s, j - 1, "of")) return false;
    for (std::string_view w : {"mission", "period", "interval", "duration", "season", "operation", "trip", "journey"})
        if (word_at(s, j - 2, w)) return true;
    return false;
}

// "R(800)", "S(21)", "F(300 h)": a number, with or without its unit, in
// brackets right after a one-letter function name is the time the function
// is evaluated at.
bool time_as_function_argument(const ReadState& s, std::size_t i) {
    if (i < 2 || s.tokens[i - 1].text != "(" || s.tokens[i - 1].space_before) return false;
    const QuestionToken& f = s.tokens[i - 2];
    if (!is_word(f) || char_count(f.lower) != 1) return false;
    const std::string& l = f.lower;
    if (l != "r" && l != "s" && l != "f" && l != "h" && l != "ŝ") return false;
    std::size_t k = i + 1;
    if (time_unit_word(s, k)) ++k;
    return k < s.n && s.tokens[k].text == ")";
}

// The unit a time is counted in: "hrs" and "h" are hours, "years" a year.
std::string time_unit_family(const ReadState& s, std::size_t i) {
    if (!time_unit_word(s, i)) return {};
    const std::string& w = s.tokens[i].lower;
    if (w == "h" || w.starts_with("hr") || w.starts_with("hour")) return "hour";
    if (w.starts_with("min")) return "minute";
    if (w == "km") return w;
    return w.ends_with("s") ? w.substr(0, w.size() - 1) : w;
}

// "over 5 years of continuous use (43,800 hours)": a time said again in
// brackets in another unit is one time, and so is a period named in words
// and said again in units between commas. The one in the unit the question's
// other times are counted in ("an MTBF of 1,000,000 hours") is the time asked
// about, and the other says the same.
void read_time_restated_in_brackets(ReadState& s) {
    const ProcedureInput* t = only_input(s, [](const ProcedureInput& in) {
        const std::string m = lower_text(in.meaning);
        return m.starts_with("time") || m.starts_with("mission time");
    });
    if (!t) return;
    auto timed = [&](std::size_t i) {
        return free_number_at(s, i) && percent_mark(s, i) == 0 && s.tokens[i].value > 0 && time_unit_word(s, i + 1);
    };
    // "runs a full year, 8,760 hours, without failing": a period named in
    // words and said again in units between commas is that one time.
    if (!s.placed.contains(t->symbol)) {
        std::optional<std::size_t> said;
        for (std::size_t i = 3; i + 2 < s.n; ++i) {
            if (!timed(i) || s.tokens[i - 1].text != ",") continue;
            const std::string& after = s.tokens[i + 2].text;
            if (after != "," && after != "." && after != ";" && after != "?") continue;
            const std::size_t unit = i - 2;
            if (!time_unit_word(s, unit) || s.tokens[unit].lower.ends_with("s")) continue;
            const bool named = word_at(s, unit - 1, "a") || word_at(s, unit - 1, "an") || word_at(s, unit - 1, "one") ||
                               ((word_at(s, unit - 1, "full") || word_at(s, unit - 1, "whole")) &&
                                (word_at(s, unit - 2, "a") || word_at(s, unit - 2, "one") || word_at(s, unit - 2, "the")));
            if (!named) continue;
            if (said) return;  // two such times: which one is asked about is not clear
            said = i;
        }
        if (said) {
            place_number(s, *t, *said, s.tokens[*said].value, true);
            s.used[*said] = true;
            return;
        }
    }
    std::optional<std::size_t> first, again;
    for (std::size_t i = 0; i + 1 < s.n && !again; ++i) {
        if (!timed(i)) continue;
        for (std::size_t j = i + 2; j < std::min(s.n, i + 9); ++j) {
            const std::string& x = s.tokens[j].text;
            if (x == "." || x == ";" || x == "?" || x == "!") break;
            if (x != "(" || !timed(j + 1)) continue;
            if (j + 3 < s.n && s.tokens[j + 3].text != ")" && s.tokens[j + 3].text != ",") break;
            first = i;
            again = j + 1;
            break;
        }
    }
    if (!again) return;
    const std::string a = time_unit_family(s, *first + 1), b = time_unit_family(s, *again + 1);
    if (a.empty() || b.empty() || a == b) return;
    // The units of the question's other times and rates ("per hour", "5,000 hours").
    bool says_a = false, says_b = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (i == *first + 1 || i == *again + 1) continue;
        const std::string f = time_unit_family(s, i);
        says_a = says_a || f == a;
        says_b = says_b || f == b;
    }
    if (says_a == says_b) return;
    const std::size_t at = says_a ? *first : *again;
    place_number(s, *t, at, s.tokens[at].value, true);
    s.used[*first] = true;
    s.used[*again] = true;
}

// "a 9-hour trip", "over a 720-hour month": a time joined by a hyphen to its
// unit, after "a", names a stretch of that length, which is what is lived
// through; "a 12-month-old dog" is an age, not a stretch.
bool hyphened_span_of_time(const ReadState& s, std::size_t i) {
    if (i == 0 || i + 3 >= s.n || !(word_at(s, i - 1, "a") || word_at(s, i - 1, "an"))) return false;
    const QuestionToken& dash = s.tokens[i + 1];
    if (dash.text != "-" || dash.space_before || s.tokens[i + 2].space_before || !time_unit_word(s, i + 2)) return false;
    if (s.tokens[i + 2].lower.ends_with("s")) return false;
    const QuestionToken& next = s.tokens[i + 3];
    return is_word(next) && !is_stop_word(next.lower) && next.lower != "old";
}

// "reliability at 5,000 hours", "survive 12 months", "over 30 days", "after a
// 24 hour burn-in": a time after such a word is the age a time input asks
// about. Another time in the question that no other input's words name
// ("over 5 years ... (43,800 hours)") leaves both unplaced.
void read_time_phrases(ReadState& s) {
    // "a mean time between failures of 12,000 hours": the MTBF written out.
    if (const ProcedureInput* mtbf = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"mtbf"}); })) {
        for (std::size_t i = 0; i + 4 < s.n; ++i) {
            if (!word_at(s, i, "mean") || !word_at(s, i + 1, "time") ||
                !((word_at(s, i + 2, "between") && word_at(s, i + 3, "failures")) ||
                  (word_at(s, i + 2, "to") && word_at(s, i + 3, "failure"))))
                continue;
            std::size_t j = i + 4;
            if (word_at(s, j, "of") || word_at(s, j, "is") || (j < s.n && s.tokens[j].text == "=")) ++j;
            if (!free_number_at(s, j) || percent_mark(s, j) > 0 || !(s.tokens[j].value > 0)) continue;
            place_number(s, *mtbf, j, s.tokens[j].value, true);
            s.used[j] = true;
            break;
        }
    }
    // "time: the age ...", "mission time: how long ..."
    const ProcedureInput* t = only_input(s, [](const ProcedureInput& in) {
        const std::string m = lower_text(in.meaning);
        return m.starts_with("time") || m.starts_with("mission time");
    });
    if (!t) return;
    auto cue_before = [&](std::size_t i) {
        std::size_t j = i;
        while (j > 0 && (word_at(s, j - 1, "a") || word_at(s, j - 1, "an") || word_at(s, j - 1, "the") ||
                         word_at(s, j - 1, "first")))
            --j;
        if (j == 0) return false;
        for (std::string_view w : {"at", "after", "over", "for", "within", "survive", "survives", "surviving", "past",
                                   "beyond", "until", "to", "lasts", "last"})
            if (word_at(s, j - 1, w)) return true;
        return failure_by_time_cue(s, j) || span_of_time_cue(s, j);
    };
    std::vector<std::size_t> at, others, spans;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        if (hyphened_span_of_time(s, i)) {
            spans.push_back(i);
            continue;
        }
        if (!time_unit_word(s, i + 1)) {
            if (time_as_function_argument(s, i)) at.push_back(i);
            continue;
        }
        if (cue_before(i) || time_as_function_argument(s, i)) at.push_back(i);
        else others.push_back(i);
    }
    // "at day 10", "past year 15": the unit written before the number.
    for (std::size_t i = 1; i < s.n; ++i)
        if (free_number_at(s, i) && percent_mark(s, i) == 0 && time_unit_word(s, i - 1) &&
            !s.tokens[i - 1].lower.ends_with("s") && cue_before(i - 1))
            at.push_back(i);
    // A stretch said only by a hyphened length is the time when no cue says another.
    if (at.empty() && spans.size() == 1) at = spans;
    if (at.empty()) return;
    for (std::size_t i : at)
        if (s.tokens[i].value != s.tokens[at[0]].value) return;
    if (!(s.tokens[at[0]].value > 0)) return;
    for (std::size_t i : others) {
        // "scale parameter 10,000 hours", "an MTBF of 2,000 hours": named by another input's words.
        std::size_t j = i;
        while (j > 0 && (s.tokens[j - 1].text == "=" || s.tokens[j - 1].text == ":" || word_at(s, j - 1, "of") ||
                         word_at(s, j - 1, "is")))
            --j;
        bool named = false;
        if (j > 0 && is_word(s.tokens[j - 1])) {
            const std::string w = normalize_word(s.tokens[j - 1].lower);
            for (const ProcedureInput* in : unfilled_number_inputs(s.procedure.inputs, s.placed))
                named = named || (in != t && input_words(*in).contains(w));
        }
        if (!named) return;
    }
    place_number(s, *t, at[0], s.tokens[at[0]].value, true);
    for (std::size_t i : at) s.used[i] = true;
}

// "80% power at 5%", "90% power with a two-sided 5% z test": where the power
// is already read, the one small percentage left after "at" or before "test"
// is the significance level, the only other percentage such a plan states.
void read_bare_level_beside_power(ReadState& s) {
    const ProcedureInput* level = only_input(s, [](const ProcedureInput& in) { return is_level_input(in); });
    const bool power_read = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        return lower_text(in.symbol) == "power" && s.placed.contains(in.symbol);
    });
    if (!level || s.placed.contains(level->symbol) || !power_read) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t mark = percent_mark(s, i);
        if (mark == 0 || s.tokens[i].value <= 0 || s.tokens[i].value > 10) continue;
        std::size_t before = i;
        while (before > 0 && (word_at(s, before - 1, "two-sided") || word_at(s, before - 1, "one-sided") ||
                              word_at(s, before - 1, "two-tailed") || word_at(s, before - 1, "one-tailed") ||
                              word_at(s, before - 1, "a") || word_at(s, before - 1, "the")))
            --before;
        const bool after_at = before > 0 && word_at(s, before - 1, "at");
        std::size_t k = i + mark + 1;
        while (k < s.n && (word_at(s, k, "two-sided") || word_at(s, k, "one-sided") || word_at(s, k, "z") ||
                           word_at(s, k, "two-tailed") || word_at(s, k, "one-tailed")))
            ++k;
        const bool before_test = word_at(s, k, "test") || word_at(s, k, "z-test");
        // "at 5% power" or "5% power" names the power, not the level.
        if (word_at(s, i + mark + 1, "power")) continue;
        if (!after_at && !before_test) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    place_number(s, *level, *at, s.tokens[*at].value / 100.0, false);
    for (std::size_t k = *at; k <= *at + percent_mark(s, *at); ++k) s.used[k] = true;
    // Run after the free numbers, which counted it unread.
    if (s.reading.unread > 0) --s.reading.unread;
}

// "35 students per method", "60 per arm", "120 people in each of two groups":
// the number the group word is shared out by is the size of each group, even
// when the groups are also counted ("two diets with 40 people per diet").
// Only for an input that is a size per group, and only when one number reads so.
void read_per_group_sizes(ReadState& s) {
    const ProcedureInput* size = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"per group"}); });
    if (!size) return;
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0 || read_unit_text(s.tokens, i)) continue;
        const double x = s.tokens[i].value;
        if (x < 2 || x != std::trunc(x)) continue;
        // The counted things may stand between the number and "per" ("35 students per").
        std::size_t j = i + 1;
        if (is_word(s.tokens[j]) && plural_noun(s.tokens[j])) ++j;
        const bool per = j + 1 < s.n && (word_at(s, j, "per") || word_at(s, j, "each")) && is_word(s.tokens[j + 1]);
        const bool in_each = word_at(s, j, "in") && word_at(s, j + 1, "each");
        // "25 plots each.", "20 boxes from each machine", "45 pens on each of two feeds".
        const bool closing_each = j > i + 1 && word_at(s, j, "each") && (j + 1 == s.n || !is_word(s.tokens[j + 1]));
        const bool from_each = j > i + 1 && (word_at(s, j, "from") || word_at(s, j, "on") || word_at(s, j, "for")) &&
                               word_at(s, j + 1, "each");
        // "randomise 50 patients to each arm": the number shared out to each group of a trial.
        const bool to_each_group = j > i + 1 && word_at(s, j, "to") && word_at(s, j + 1, "each") &&
                                   (word_at(s, j + 2, "arm") || word_at(s, j + 2, "group") ||
                                    word_at(s, j + 2, "treatment") || word_at(s, j + 2, "condition"));
        // "two equal arms of 60 patients": the size of each of the groups named before it.
        const bool arms_of = i >= 2 && word_at(s, i - 1, "of") && (word_at(s, i - 2, "arms") || word_at(s, i - 2, "groups"));
        // "45 students taught by each method", "30 plants grown under each lamp": the counted
        // things, what was done to them, and the group word after "each".
        bool done_by_each = false;
        if (j > i + 1 && j + 2 < s.n && is_word(s.tokens[j]) && !is_stop_word(s.tokens[j].lower) &&
            word_at(s, j + 2, "each"))
            for (std::string_view w : {"by", "under", "with", "on", "in", "for", "from", "at", "using"})
                done_by_each = done_by_each || word_at(s, j + 1, w);
        if (per || in_each || closing_each || from_each || to_each_group || arms_of || done_by_each) found.push_back(i);
    }
    if (found.size() != 1) return;
    place_number(s, *size, found[0], s.tokens[found[0]].value, true);
    s.used[found[0]] = true;
}

// "two classes, each with 45 students", "each arm has 80 patients": "each"
// a few words before a count, in its clause, makes it a count per group.
bool each_before_count(const ReadState& s, std::size_t at) {
    for (std::size_t k = at, steps = 0; k > 0 && steps < 3; ++steps) {
        const QuestionToken& t = s.tokens[--k];
        if (!is_word(t)) return false;
        if (t.lower == "each" || t.lower == "every") return true;
    }
    return false;
}

// "the probability that a component is defective is 0.03 ... 25 components":
// a chance said of any one of the things counted makes each a trial, as
// "each component" does.
static bool one_of_them_has_a_chance(const ReadState& s, std::size_t j) {
    if (!(word_at(s, j, "a") || word_at(s, j, "an") || word_at(s, j, "any"))) return false;
    for (std::size_t k = j, steps = 0; k > 0 && steps < 3; ++steps) {
        const QuestionToken& t = s.tokens[--k];
        if (!is_word(t)) return false;
        if (t.lower == "probability" || t.lower == "chance" || t.lower == "likelihood" || t.lower == "risk") return true;
    }
    return false;
}

// "a study of 20 newborns", "if I test 40 phones", "survey 81 commuters":
// a whole number of things counted, when it is the only such number, is the
// sample size (per group when "per" or "each" follows); it is the number of
// trials or components when the same things are also named one by one
// ("3 sensors ... each sensor").
void read_counted_things(ReadState& s) {
    struct Counted {
        std::size_t at;
        std::size_t noun;
    };
    std::vector<Counted> counted;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0 || is_ordinal_suffix(s.tokens, i + 1)) continue;
        const double x = s.tokens[i].value;
        if (x < 2 || x != std::trunc(x) || read_unit_text(s.tokens, i)) continue;
        if (i > 0 && (s.tokens[i - 1].text == "=" || s.tokens[i - 1].text == ":")) continue;
        std::optional<std::size_t> noun;
        for (std::size_t j = i + 1; j < std::min(s.n, i + 3) && !noun; ++j) {
            if (!is_word(s.tokens[j]) || is_stop_word(s.tokens[j].lower)) break;
            if (spelled_unit_of_measure(s.tokens[j].lower)) break;
            if (plural_noun(s.tokens[j])) noun = j;
        }
        if (!noun) continue;
        // "two classes, each with 30 pupils": the count of the groups "each" describes.
        if (*noun + 2 < s.n && s.tokens[*noun + 1].text == "," && word_at(s, *noun + 2, "each")) continue;
        // "10 patients: 15, 22, ...": the size of a list already read.
        const bool list_size = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& kv) {
            if (kv.second.kind() != InputValue::Kind::Json) return false;
            const json::Value& v = kv.second.as_json();
            return v.is_array() && static_cast<double>(v.size()) == x;
        });
        if (list_size) continue;
        // The words right before the number name another input ("mean 28 visits").
        bool other = false;
        if (i > 0 && is_word(s.tokens[i - 1])) {
            const std::string before = normalize_word(s.tokens[i - 1].lower);
            for (const ProcedureInput* in : unfilled_number_inputs(s.procedure.inputs, s.placed))
                other = other || (!meaning_has(*in, {"size", "number of"}) && input_words(*in).contains(before));
            other = other || before == "sd" || before == "average" || before == "mean";
        }
        if (other) continue;
        counted.push_back({i, *noun});
    }
    if (counted.size() != 1) return;
    const Counted c = counted[0];
    const bool per = word_at(s, c.noun + 1, "per") || word_at(s, c.noun + 1, "each") ||
                     ((word_at(s, c.noun + 1, "in") || word_at(s, c.noun + 1, "on") || word_at(s, c.noun + 1, "for")) &&
                      word_at(s, c.noun + 2, "each")) ||
                     each_before_count(s, c.at);
    const ProcedureInput* size = only_input(s, [&](const ProcedureInput& in) {
        if (meaning_has(in, {"planning"})) return false;
        if (meaning_has(in, {"per group"})) return per;
        return meaning_has(in, {"sample size", "number of pairs"}) && !meaning_has(in, {"group"});
    });
    if (!size) {
        const std::string one = normalize_word(s.tokens[c.noun].lower);
        bool each = false;
        for (std::size_t j = 0; j + 1 < s.n && !each; ++j)
            each = (word_at(s, j, "each") || word_at(s, j, "every") || one_of_them_has_a_chance(s, j)) &&
                   j + 1 != c.noun && is_word(s.tokens[j + 1]) && normalize_word(s.tokens[j + 1].lower) == one;
        if (!each) return;
        size = only_input(s, [](const ProcedureInput& in) {
            return meaning_has(in, {"number of trials", "independent trials", "number of components"}) &&
                   !meaning_has(in, {"group"});
        });
    }
    if (!size) return;
    place_number(s, *size, c.at, s.tokens[c.at].value, true);
    s.used[c.at] = true;
}

// Whether a word names the measure a hypothesised input is of (+1), another
// measure (-1) or neither (0): "mean" or "average" for a mean, "SD" for a
// standard deviation, "proportion" or "share" for a proportion.
static int claimed_measure(const ProcedureInput& h, std::string_view w) {
    static constexpr std::pair<std::string_view, std::string_view> kMeasures[] = {
        {"mean", "mean"},           {"mean", "average"},         {"deviation", "sd"},
        {"deviation", "deviation"}, {"deviation", "variance"},   {"deviation", "spread"},
        {"deviation", "variability"}, {"proportion", "proportion"}, {"proportion", "share"},
        {"proportion", "fraction"}, {"median", "median"}};
    const std::string meaning = lower_text(h.meaning);
    int said = 0;
    for (const auto& [measure, word] : kMeasures) {
        if (w != word) continue;
        if (meaning.find(measure) != std::string::npos) return 1;
        said = -1;
    }
    return said;
}

// "3.2, 2.8, 4.1", "12.4 11.8 12.9": a number that two more follow, each
// after at most a comma or semicolon, opens a list of values; a claimed
// value is said alone.
static bool opens_a_run_of_numbers(const ReadState& s, std::size_t j) {
    std::size_t more = 0;
    for (std::size_t k = j + 1; k < s.n && more < 2; ++k) {
        if (s.tokens[k].text == "," || s.tokens[k].text == ";") ++k;
        if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number) return false;
        ++more;
    }
    return more == 2;
}

// "Claims paid out this quarter", "the claims", "12 claims", "claims per
// branch", "claims: ...": the plural names the things measured or counted,
// at a sentence's start, after a word that sets a noun going or before what
// a noun takes; "the maker claims 500 g" has a subject before it.
static bool names_claims_counted(const ReadState& s, std::size_t i) {
    if (!word_at(s, i, "claims")) return false;
    if (i == 0 || sentence_end(s.tokens[i - 1]) || s.tokens[i - 1].kind == QuestionTokenKind::Number) return true;
    for (std::string_view w : {"the", "these", "those", "our", "all", "of", "per", "many", "any", "such", "no", "few"})
        if (word_at(s, i - 1, w)) return true;
    if (i + 1 < s.n && (s.tokens[i + 1].text == ":" || s.tokens[i + 1].text == "(")) return true;
    for (std::string_view w : {"per", "were", "are", "from"})
        if (word_at(s, i + 1, w)) return true;
    return false;
}

// "a company claims the mean is 1,200", "the maker promises 15 hours",
// "H0: mu = 3.5", "xbar 104.5 vs mu 100": the hypothesised value. A symbol
// written without its 0 ("mu" for mu0) is read as the hypothesised one when
// the capability has no input of that symbol. Run before the assignments.
void read_claimed_values(ReadState& s) {
    const ProcedureInput* h = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"hypothesised", "hypothesized"});
    });
    if (!h) return;
    const std::string base = h->symbol.ends_with("0") ? h->symbol.substr(0, h->symbol.size() - 1) : std::string();
    const bool base_taken = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [&](const ProcedureInput& in) { return lower_text(in.symbol) == base; });
    bool h0 = false;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t)) continue;
        if (t.lower == "h0" || t.lower == "null") h0 = true;
        // The symbol: "mu = 3.5" after "H0", "xbar 104.5 vs mu 100".
        const bool versus = i > 0 && (word_at(s, i - 1, "vs") || word_at(s, i - 1, "versus") || word_at(s, i - 1, "against"));
        if (!base.empty() && !base_taken && normalize_word(t.lower) == base && (h0 || versus)) {
            std::size_t v = i + 1;
            if (s.tokens[v].text == "=" || s.tokens[v].text == ":") ++v;
            if (free_number_at(s, v) && percent_mark(s, v) == 0) {
                place_number(s, *h, v, s.tokens[v].value, true);
                for (std::size_t k = i; k <= v; ++k) s.used[k] = true;
                return;
            }
        }
    }
    static constexpr std::string_view kClaim[] = {"claim", "claims", "claimed", "says", "promise", "promises", "promised",
                                                  "advertise", "advertises", "advertised", "hypothesised", "hypothesized",
                                                  "hypothesized", "supposedly", "supposed", "states", "stated",
                                                  // a norm the data are held to: "should be 80", "certified at 25.0"
                                                  "should", "target", "nominal", "certified",
                                                  // "the legal limit is 40", "labelled 375 g", "the recommended 7 hours"
                                                  "limit", "labelled", "labeled", "recommended", "benchmark",
                                                  "guideline"};
    for (std::size_t i = 0; i < s.n; ++i) {
        bool cue = false;
        for (std::string_view w : kClaim) cue = cue || word_at(s, i, w);
        // "the 95% confidence limit", "control limits": limits of an interval or a chart.
        if (word_at(s, i, "limit") && i > 0 && (word_at(s, i - 1, "confidence") || word_at(s, i - 1, "control") ||
                                                word_at(s, i - 1, "upper") || word_at(s, i - 1, "lower")))
            cue = false;
        if (!cue || names_claims_counted(s, i)) continue;
        // "claims that the mean weight of its cereal boxes is 500 g": the
        // claimed thing may take a long phrase, which must then name the
        // input's own measure; the sentence's end still stops it. A claim of
        // another measure ("claims the SD of ... is 0.5") is no claimed mean.
        bool own = false;
        for (std::size_t j = i + 1; j < std::min(s.n, i + 13); ++j) {
            const QuestionToken& t = s.tokens[j];
            if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";") break;
            if (t.kind == QuestionTokenKind::List) break;
            if (is_word(t)) {
                const int measure = claimed_measure(*h, t.lower);
                if (measure < 0) break;
                own = own || measure > 0;
            }
            if (t.kind != QuestionTokenKind::Number) continue;
            if (j >= i + 9 && !own) break;
            // "Target audience ages: 24, 31, 28", "Benchmark runs (s) 12.4 11.8
            // 12.9": the word names what the values are of.
            if (!free_number_at(s, j) || opens_a_run_of_numbers(s, j)) break;
            const std::size_t pm = percent_mark(s, j);
            if (pm > 0 && !meaning_has(*h, {"percent"})) s.place(h->symbol, InputValue::real(s.tokens[j].value / 100.0));
            else if (pm > 0) break;
            else place_number(s, *h, j, s.tokens[j].value, true);
            for (std::size_t k = j; k <= j + pm; ++k) s.used[k] = true;
            return;
        }
    }
}

void read_margin_phrases(ReadState& s) {
    const ProcedureInput* margin = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"margin of error"}); });
    if (!margin) return;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        std::size_t j = i + 1;
        if (word_at(s, i, "within")) {
            while (j < s.n && s.tokens[j].kind == QuestionTokenKind::Symbol &&
                   (s.tokens[j].text == "±" || s.tokens[j].text == "+" || s.tokens[j].text == "/" || s.tokens[j].text == "-"))
                ++j;
            if (word_at(s, j, "plus") && word_at(s, j + 1, "or") && word_at(s, j + 2, "minus")) j += 3;
        } else if (s.tokens[i].text == "E" && (s.tokens[j].text == "=" || s.tokens[j].text == ":") &&
                   std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                [](const ProcedureInput& in) { return lower_text(in.symbol) == "e"; })) {
            ++j;
        } else {
            continue;
        }
        if (!free_number_at(s, j)) continue;
        const std::size_t pm = margin_percent_mark(s, *margin, j);
        if (pm > 0 && !meaning_has(*margin, {"proportion"})) continue;
        // "within 2 cm" is no margin on a share, which stays below 1.
        if (pm == 0 && meaning_has(*margin, {"proportion"}) && s.tokens[j].value >= 1) continue;
        if (pm > 0) s.place(margin->symbol, InputValue::real(s.tokens[j].value / 100.0));
        else place_number(s, *margin, j, s.tokens[j].value, true);
        for (std::size_t k = i; k <= j + pm; ++k) s.used[k] = true;
        return;
    }
}

// "within 2 points", "plus or minus 3 points" of a share: points are
// percentage points, as "%" would say, for a margin on a proportion.
std::size_t margin_percent_mark(const ReadState& s, const ProcedureInput& margin, std::size_t j) {
    const std::size_t pm = percent_mark(s, j);
    if (pm > 0 || !meaning_has(margin, {"proportion"})) return pm;
    return word_at(s, j + 1, "points") || word_at(s, j + 1, "point") ? 1 : 0;
}

// "precision ±4%", "margin 3%", "+/- 2 points", "an error not more than 5
// percentage points", "within half a day": a margin said in words. The number
// follows a margin word over linking words only; a "±" right after a number
// ("10 ± 0.5") is a range, not a margin. Two such numbers leave it unread.
void read_margin_in_words(ReadState& s) {
    const ProcedureInput* margin = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"margin of error"}); });
    if (!margin) return;
    const bool share = meaning_has(*margin, {"proportion"});
    static constexpr std::string_view kLink[] = {"=", ":", "±", "+", "/", "-", "of", "is", "be", "at", "most", "no",
                                                 "not", "more", "than", "to", "maximum", "max", "plus", "or", "minus",
                                                 "about", "around", "only", "should", "must", "within", "a"};
    auto margin_word = [&](std::size_t k) {
        if (!is_word(s.tokens[k])) return s.tokens[k].text == "±";
        const std::string w = normalize_word(s.tokens[k].lower);
        if (w == "error") return k == 0 || (!word_at(s, k - 1, "standard") && !word_at(s, k - 1, "type"));
        return w == "margin" || w == "precision" || w == "moe" || w == "within" || one_edit_apart(w, "margin");
    };
    std::optional<std::size_t> found, half_at;
    std::optional<double> half;
    std::vector<std::size_t> negations;
    for (std::size_t j = 1; j < s.n; ++j) {
        // "to within half a day", "within a quarter of a kilogram".
        if (word_at(s, j - 1, "within") && j + 1 < s.n && !share) {
            const bool h = word_at(s, j, "half") && (word_at(s, j + 1, "a") || word_at(s, j + 1, "an"));
            const bool q = word_at(s, j, "a") && word_at(s, j + 1, "quarter") && word_at(s, j + 2, "of");
            if (h || q) {
                if (half || found) return;
                half = h ? 0.5 : 0.25;
                half_at = h ? j : j + 1;
                continue;
            }
        }
        if (!free_number_at(s, j)) continue;
        if (j >= 2 && s.tokens[j - 1].text == "±" && s.tokens[j - 2].kind == QuestionTokenKind::Number) continue;
        bool said = false;
        std::vector<std::size_t> negated;
        for (std::size_t k = j, steps = 0; k > 0 && steps < 6; ++steps) {
            --k;
            if (margin_word(k)) { said = true; break; }
            const std::string& w = s.tokens[k].lower;
            if (std::find(std::begin(kLink), std::end(kLink), w) == std::end(kLink)) break;
            if (w == "no" || w == "not") negated.push_back(k);
        }
        if (!said) continue;
        const std::size_t pm = margin_percent_mark(s, *margin, j);
        if (pm > 0 && !share) continue;
        if (share && pm == 0 && s.tokens[j].value >= 1) continue;
        if (found || half) return;
        found = j;
        negations = negated;
    }
    // "no more than 4 points" bounds the margin: the "no" is read with it.
    s.reading.table_tokens.insert(s.reading.table_tokens.end(), negations.begin(), negations.end());
    std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
    if (half) {
        s.place(margin->symbol, InputValue::real(*half));
        // The spelled fraction is the margin's value, no word of the question.
        s.used[*half_at] = s.spelled[*half_at] = true;
        return;
    }
    if (!found) return;
    const std::size_t pm = margin_percent_mark(s, *margin, *found);
    if (pm > 0) s.place(margin->symbol, InputValue::real(s.tokens[*found].value / 100.0));
    else place_number(s, *margin, *found, s.tokens[*found].value, true);
    for (std::size_t k = 0; k <= pm; ++k) s.used[*found + k] = true;
}

bool is_comparison_word(std::string_view w) {
    for (std::string_view c : {"above", "below", "exceed", "exceeds", "more", "less", "fewer", "greater", "over",
                               "under", "least", "most", "between", "than", "higher", "lower"})
        if (w == c) return true;
    return false;
}

// `w` is `u` with a letter doubled ("lesss", "smalller"), or a long `u` with
// one edit before its last letter ("grater"); a changed, added or dropped
// last letter makes another form of the word ("improved"), no misspelling.
bool misspelling_of(std::string_view w, std::string_view u) {
    if (w == u || !one_edit_apart(w, u)) return false;
    if (w.size() == u.size() + 1)
        for (std::size_t k = 1; k < w.size(); ++k)
            if (w[k] == w[k - 1] && std::string(w.substr(0, k)) + std::string(w.substr(k + 1)) == u) return true;
    if (u.size() < 6) return false;
    std::size_t c = 0;
    while (c < w.size() && c < u.size() && w[c] == u[c]) ++c;
    return c + 1 < std::max(w.size(), u.size());
}

}  // namespace reader

}  // namespace qv
