// Counts and totals: counts said in phrases and tables, totals written
// first, outcome rows, two counts, and degrees of freedom beside them.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

bool is_count_input(const ProcedureInput& in) {
    // "at least 3 of the 4 disks working": the number of components that must work counts too.
    if (meaning_has(in, {"number that must work"})) return true;
    // "the mean number of events" is a rate, not the count a bound asks about.
    return meaning_has(in, {"success", "number of events"}) &&
           !meaning_has(in, {"probability", "proportion", "population", "required", "must", "mean", "average"});
}

bool is_total_input(const ProcedureInput& in) {
    return meaning_has(in, {"number of trials", "independent trials", "sample size", "number of draws",
                            "components in all"}) &&
           !meaning_has(in, {"group", "planning"});
}

bool free_number_at(const ReadState& s, std::size_t i) {
    return i < s.n && s.tokens[i].kind == QuestionTokenKind::Number && !s.used[i] &&
           !(i > 0 && s.tokens[i - 1].text == "^") && (s.units_descriptive || !read_unit_text(s.tokens, i));
}

bool word_at(const ReadState& s, std::size_t i, std::string_view w) {
    // Asked of nearly every token by every rule: the length tells most apart.
    if (i >= s.n) return false;
    const std::string& lower = s.tokens[i].lower;
    return lower.size() == w.size() && std::equal(w.begin(), w.end(), lower.begin()) && is_word(s.tokens[i]);
}

bool word_in_class(const ReadState& s, std::string_view cls, std::size_t i) {
    if (i >= s.n || !is_word(s.tokens[i])) return false;
    const Lexicon& lex = s.model.pack.lexicon;
    return lex.has(cls, s.tokens[i].lower) || lex.has(cls, normalize_word(s.tokens[i].lower));
}

bool place_number(ReadState& s, const ProcedureInput& in, std::size_t at, double x, bool as_written, RuleName rule,
                  std::optional<Evidence> evidence) {
    if (in.type == "integer") return s.place(in.symbol, integer_value(x), std::nullopt, rule, evidence);
    return s.place(in.symbol, InputValue::real(x),
                   as_written ? std::optional<json::Value>(written_number(s.tokens[at])) : std::nullopt, rule, evidence);
}

// "142 of our 380 pupils", "96 of their 310": whose the total is stands
// between the count and its total as "the" does.
bool owner_of_total(const ReadState& s, std::size_t j) {
    for (std::string_view w : {"our", "their", "my", "your", "his", "her", "its", "these", "those"})
        if (word_at(s, j, w)) return true;
    return false;
}

// Counts of a total ("156 of 400", "7 out of 40", "3 heads in 10 tosses",
// "58% of 200"): the first number is the count of successes, the second the
// number of trials or the sample size, whatever other words stand near them.
// +1 for "more than" or "greater than" right before the number at i, -1 for
// "fewer than" or "less than", 0 for none or a negated one ("not more than 4"
// is the inclusive bound).
int strict_bound_before(const ReadState& s, std::size_t i) {
    if (i < 2 || !word_at(s, i - 1, "than")) return 0;
    if (i >= 3 && (word_at(s, i - 3, "no") || word_at(s, i - 3, "not"))) return 0;
    if (word_at(s, i - 2, "more") || word_at(s, i - 2, "greater")) return 1;
    if (word_at(s, i - 2, "fewer") || word_at(s, i - 2, "less")) return -1;
    return 0;
}

// A count under a strict bound as the capability's own bound: "more than 2"
// is "at least 3" for an "at least" capability, "fewer than 3" is "at most 2"
// for an "at most" one; none when the capability takes the other bound.
std::optional<double> shifted_to_own_bound(const Procedure& p, int strict, double x) {
    const std::string name = lower_text(p.name);
    if (strict > 0 && name.find("at least") != std::string::npos) return x + 1;
    if (strict < 0 && name.find("at most") != std::string::npos && x >= 1) return x - 1;
    return std::nullopt;
}

// How many tokens after the number at i say it is a share in percent of what
// follows ("%", "percent", "per cent"); none for "percentage points", a
// difference of two shares, not a share of a total.
static std::size_t percent_share_mark(const ReadState& s, std::size_t i) {
    const std::size_t mark = percent_mark(s, i);
    return mark > 0 && word_at(s, i + mark, "points") ? 0 : mark;
}

void read_count_phrases(ReadState& s) {
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        // "58% of 200", "20 percent of the 50", "forty per cent of the eighty":
        // the share of the total said after it, in a sign or in words.
        const std::size_t mark = percent_share_mark(s, i);
        // "up 5 percentage points of 200": a change in a share counts nothing.
        if (mark == 0 && percent_mark(s, i) > 0) continue;
        const bool percent = mark > 0;
        std::size_t j = i + 1 + mark;
        // "3 heads in 10", "7 successes out of 40": at most two words between.
        std::size_t words = 0;
        while (!percent && words < 2 && j < s.n && is_word(s.tokens[j]) && !word_at(s, j, "of") &&
               !word_at(s, j, "in") && !word_at(s, j, "out") && !word_at(s, j, "and"))
            ++j, ++words;
        bool joined = false, in_form = false;
        if (word_at(s, j, "out") && word_at(s, j + 1, "of")) j += 2, joined = true;
        else if (word_at(s, j, "of")) j += 1, joined = true;
        else if (words > 0 && word_at(s, j, "in")) j += 1, joined = in_form = true;
        if (!joined) continue;
        if (word_at(s, j, "the") || owner_of_total(s, j)) ++j;
        if (!free_number_at(s, j) || (j + 1 < s.n && s.tokens[j + 1].text == "%")) continue;
        // "four markets in 1795": a year is no total.
        if (in_form && dates_something(s, j)) continue;
        const ProcedureInput* count = only_input(s, is_count_input);
        const ProcedureInput* total = only_input(s, is_total_input);
        // "2,600 streetlights in 40 districts": a count larger than the number
        // after "in" is spread over those, no count of a total.
        if (in_form && !percent && s.tokens[i].value > s.tokens[j].value) continue;
        if (in_form && std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), is_count_input)) {
            // "7 successes in 40 trials" states a count this capability has no input for.
            s.doubt(fill2("'{} of {}' is a count of a total, which this capability does not read", s.tokens[i].text,
                          s.tokens[j].text));
            return;
        }
        if (!count || !total || count == total) return;
        double k = s.tokens[i].value;
        const double n = s.tokens[j].value;
        if (percent) {
            k = k / 100.0 * n;
            if (std::abs(k - std::round(k)) > 1e-9 * std::max(1.0, n)) continue;
            k = std::round(k);
        }
        if (!(n > 0) || n != std::trunc(n) || k != std::trunc(k) || k < 0 || k > n) continue;
        // "fewer than 3 of the 16": a strict bound before the count is the
        // capability's own bound shifted by one, as for a count alone.
        bool as_written = !percent;
        if (const int strict = strict_bound_before(s, i); strict != 0 && !percent) {
            const std::optional<double> shifted = shifted_to_own_bound(s.procedure, strict, k);
            if (!shifted) continue;
            k = *shifted;
            as_written = false;
        }
        place_number(s, *count, i, k, as_written);
        place_number(s, *total, j, n, true);
        s.used[i] = s.used[j] = true;
        for (std::size_t k = i + 1; k <= i + mark; ++k) s.used[k] = true;
        return;
    }
}

// "In 80 trials there were 49 successes", "out of the 250 customers surveyed,
// 61 complained", "from 40 tosses we got 23 heads": a total said first, of
// things counted out of, then a count of one outcome, no larger, within a few
// words. Only for a capability of one open count and one open total, and
// only when the question holds exactly one such pair; a count of hours or
// days after the total is no such count. Where the capability also takes a
// population's counts, the first total may be the population's.
void read_total_said_first(ReadState& s) {
    const ProcedureInput* count = only_input(s, is_count_input);
    const ProcedureInput* total = only_input(s, is_total_input);
    if (!count || !total || count == total) return;
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [](const ProcedureInput& in) { return meaning_has(in, {"population"}); }))
        return;
    auto open_whole = [&](std::size_t k) {
        return free_number_at(s, k) && whole_number_at(s, k) && percent_mark(s, k) == 0;
    };
    std::optional<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t i = 1; i + 2 < s.n; ++i) {
        if (!open_whole(i) || !(s.tokens[i].value > 0) || !word_in_class(s, "counts_out_of", i + 1)) continue;
        const std::size_t by = word_at(s, i - 1, "the") && i > 1 ? i - 2 : i - 1;
        if (!(word_at(s, by, "in") || word_at(s, by, "of") || word_at(s, by, "from") || word_at(s, by, "among") ||
              word_at(s, by, "across")) ||
            dates_something(s, i))
            continue;
        std::size_t j = i + 2, words = 0;
        while (j < s.n && words < 5 && (is_word(s.tokens[j]) || s.tokens[j].text == ",")) {
            if (is_word(s.tokens[j])) ++words;
            ++j;
        }
        if (j + 1 >= s.n || !open_whole(j) || s.tokens[j].value > s.tokens[i].value || !is_word(s.tokens[j + 1]) ||
            word_at(s, j + 1, "of") || word_at(s, j + 1, "out") || word_at(s, j + 1, "in") || time_unit_word(s, j + 1))
            continue;
        if (found) return;
        found.emplace(i, j);
    }
    if (!found) return;
    const auto [i, j] = *found;
    place_number(s, *count, j, s.tokens[j].value, true);
    place_number(s, *total, i, s.tokens[i].value, true);
    s.used[i] = s.used[j] = true;
}

// The chance of success on one trial, when the capability takes one.
const ProcedureInput* trial_chance_input(const ReadState& s) {
    return only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"probability of success", "probability of the event on one trial"});
    });
}

// The one unfilled scalar input whose meaning has every part of `all`.
const ProcedureInput* only_input_with(const ReadState& s, std::initializer_list<std::string_view> all) {
    return only_input(s, [&](const ProcedureInput& in) {
        return std::all_of(all.begin(), all.end(), [&](std::string_view p) { return meaning_has(in, {p}); });
    });
}

// "x̄1 = 102.5, x̄2 = 95.1", "mean2 = 17", "sd1 = 4": a sample mean's or
// standard deviation's notation with a group's number assigns that value of
// the group, whatever the capability's own symbol for it ("m1", "s1").
void read_numbered_group_values(ReadState& s) {
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.used[i] || s.used[i + 2]) continue;
        if (s.tokens[i + 1].text != "=" || s.tokens[i + 2].kind != QuestionTokenKind::Number) continue;
        std::string text = s.tokens[i].lower;
        std::erase(text, '_');
        const auto sym = numbered_symbol(text);
        if (!sym || (sym->second != 1 && sym->second != 2)) continue;
        std::string_view what;
        if (sym->first == "xbar" || sym->first == "mean") what = "mean";
        else if (sym->first == "sd" || sym->first == "std" || sym->first == "stdev") what = "standard deviation";
        else continue;
        const std::string group = "group " + std::to_string(sym->second);
        const ProcedureInput* in = only_input_with(s, {what, group});
        if (!in || !is_scalar_type(in->type) || percent_mark(s, i + 2) > 0) continue;
        place_number(s, *in, i + 2, s.tokens[i + 2].value, true);
        for (std::size_t k = i; k <= i + 2; ++k) s.used[k] = true;
    }
}

std::optional<std::size_t> count_of_total_at(const ReadState& s, std::size_t i) {
    if (!free_number_at(s, i) || percent_mark(s, i) > 0) return std::nullopt;
    std::size_t j = i + 1, words = 0;
    while (words < 2 && j < s.n && is_word(s.tokens[j]) && !word_at(s, j, "of") && !word_at(s, j, "in") &&
           !word_at(s, j, "out") && !word_at(s, j, "and") && !word_at(s, j, "from") && !word_at(s, j, "among"))
        ++j, ++words;
    // "18 infections among 240 patients", "9 failures in 400 parts" (words
    // between): a count and the things it is counted among; "3 in 12 months"
    // is a rate over a stretch of time, not a count of a total.
    auto among_total = [&] {
        if (word_at(s, j, "among")) return free_number_at(s, j + 1);
        if (words == 0 || !word_at(s, j, "in")) return false;
        return free_number_at(s, j + 1) && j + 2 < s.n && plural_noun(s.tokens[j + 2]) && !time_unit_word(s, j + 2);
    };
    if (word_at(s, j, "out") && word_at(s, j + 1, "of")) j += 2;
    else if (word_at(s, j, "of")) j += 1;
    else if (among_total()) j += 1;
    // "120 sign-ups from 2,400 visitors": a count and the total it came from.
    else if (word_at(s, j, "from")) j += 1;
    // "17/120": a count over its total, written without spaces.
    else if (j == i + 1 && j + 1 < s.n && s.tokens[j].text == "/" && !s.tokens[j].space_before &&
             !s.tokens[j + 1].space_before) j += 1;
    else return std::nullopt;
    if (word_at(s, j, "the") || owner_of_total(s, j)) ++j;
    if (!free_number_at(s, j) || percent_mark(s, j) > 0) return std::nullopt;
    const double k = s.tokens[i].value, n = s.tokens[j].value;
    if (!(n > 0) || n != std::trunc(n) || k != std::trunc(k) || k < 0 || k > n) return std::nullopt;
    return j;
}

// "3 of 12 treated mice ... versus 9 of 11 controls", "1 failure in 15 units
// from plant X and 6 in 14 from plant Y": counts of totals, one per group,
// are the rows of a table of counts, each row the count and the rest of its
// total. A 2 x 2 table takes exactly two such phrases; paired counts are not
// written so.
void read_count_tables(ReadState& s) {
    const ProcedureInput* table = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "matrix" && !s.placed.contains(in.symbol) && meaning_has(in, {"table of counts"})) table = &in;
    if (!table) return;
    const bool two_by_two = meaning_has(*table, {"2 x 2"});
    std::vector<std::pair<std::size_t, std::size_t>> rows;
    for (std::size_t i = 0; i < s.n; ++i) {
        std::optional<std::size_t> total = count_of_total_at(s, i);
        if (!total && whole_number_at(s, i)) {
            // "1 failure in 15 units": the same with "in" after the counted word.
            std::size_t j = i + 1, words = 0;
            while (words < 2 && j < s.n && is_word(s.tokens[j]) && !word_at(s, j, "in") && !word_at(s, j, "and"))
                ++j, ++words;
            if (word_at(s, j, "in") && whole_number_at(s, j + 1) && s.tokens[j + 1].value >= s.tokens[i].value &&
                s.tokens[j + 1].value > 0)
                total = j + 1;
        }
        if (!total) continue;
        rows.emplace_back(i, *total);
        i = *total;
    }
    if (rows.size() < 2 || (two_by_two && rows.size() != 2) || rows.size() > 10) return;
    json::Value value = json::Value::array();
    std::vector<std::size_t> taken;
    for (const auto& [k, n] : rows) {
        const double a = s.tokens[k].value, b = s.tokens[n].value;
        if (b > 1e9) return;
        json::Value row = json::Value::array();
        row.push_back(json::Value(static_cast<int>(a)));
        row.push_back(json::Value(static_cast<int>(b - a)));
        value.push_back(std::move(row));
        taken.push_back(k);
        taken.push_back(n);
    }
    for (std::size_t k : taken) s.used[k] = true;
    s.reading.table_tokens = taken;
    s.place(table->symbol, InputValue::of_json(std::move(value)));
}

// "Of 12 internal applicants we promoted 8, of 11 external ones we promoted
// 3", "among 20 smokers, 6 developed it": each group's total stated first,
// then its count of the one outcome; the rows of a table of counts, each the
// count and the rest of its total. Every phrase must count the same outcome
// (a word they share after the total), and a 2 x 2 table takes exactly two.
void read_total_first_rows(ReadState& s) {
    const ProcedureInput* table = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "matrix" && !s.placed.contains(in.symbol) && meaning_has(in, {"table of counts"})) table = &in;
    if (!table) return;
    struct Phrase {
        std::size_t total, count;
        std::optional<std::size_t> rest;  // "3 'milk first' and 1 'tea first'": the other count, stated
        std::vector<std::string> words;
        bool negated = false;  // "8 were not promoted": the count is of the other outcome
        std::size_t end = 0;
    };
    auto negation = [](const std::string& w) {
        const std::string b = without_apostrophes(w);
        return b == "no" || b == "not" || b == "never" || b == "none" || b == "didnt" || b == "dont" ||
               b == "doesnt" || b == "wasnt" || b == "werent" || b == "without";
    };
    std::vector<Phrase> rows;
    for (std::size_t i = 0; i < s.n; ++i) {
        std::size_t j = i;
        // "30 of 90 students": a count before its total, read as such elsewhere.
        if (i > 0 && s.tokens[i - 1].kind == QuestionTokenKind::Number) continue;
        if (word_at(s, j, "out") && word_at(s, j + 1, "of")) j += 2;
        else if (word_at(s, j, "of") || word_at(s, j, "among") || word_at(s, j, "amongst") || word_at(s, j, "from")) j += 1;
        else continue;
        if (word_at(s, j, "the")) ++j;
        if (!whole_number_at(s, j) || !(s.tokens[j].value > 0)) continue;
        Phrase p{j, 0, std::nullopt, {}, false, 0};
        bool negated_group = false;
        std::size_t k = j + 1, words = 0;
        // "of the 10 who didn't attend, 4 passed": a negation in the clause
        // that says who the group is names the group, not the outcome counted.
        bool describing = false;
        for (; k < s.n && words <= 9; ++k) {
            const QuestionToken& t = s.tokens[k];
            if (t.kind == QuestionTokenKind::Number || s.used[k] || word_at(s, k, "and")) break;
            if (is_word(t)) {
                ++words;
                if (t.lower == "who" || t.lower == "that" || t.lower == "which" || t.lower == "whose") describing = true;
                negated_group = negated_group || (negation(t.lower) && !describing);
                if (!is_stop_word(t.lower)) p.words.push_back(normalize_word(t.lower));
            } else if (t.text != "," && t.text != "-") {
                break;
            } else if (t.text == ",") {
                describing = false;
            }
        }
        if (words == 0 || words > 9 || !whole_number_at(s, k) || s.tokens[k].value > s.tokens[j].value) continue;
        // "of 10 patients without the drug, 6 were sick": words closed by a
        // comma before the count say who the group is, negated or not.
        p.negated = negated_group && s.tokens[k - 1].text != ",";
        p.count = k;
        std::size_t e = k + 1;
        for (std::size_t w = 0; e < s.n && w < 3 && is_word(s.tokens[e]) && !word_at(s, e, "and"); ++e, ++w) {
            p.negated = p.negated || negation(s.tokens[e].lower);
            if (!is_stop_word(s.tokens[e].lower)) p.words.push_back(normalize_word(s.tokens[e].lower));
        }
        // The other count right after, when the two make up the total.
        for (std::size_t a = k + 1; a < s.n && a <= k + 5; ++a) {
            if (!word_at(s, a, "and")) continue;
            if (whole_number_at(s, a + 1) && s.tokens[k].value + s.tokens[a + 1].value == s.tokens[j].value) p.rest = a + 1;
            break;
        }
        // "of 80 students, 30 chose art, 25 music and 25 drama": more counts
        // in the phrase make another layout, which this rule does not read.
        p.end = k + 1;
        for (; p.end < s.n; ++p.end) {
            const std::string& w = s.tokens[p.end].lower;
            if (w == "." || w == ";" || w == "?" || w == "!" || w == "of" || w == "among" || w == "amongst" || w == "out" ||
                w == "from")
                break;
            if (s.tokens[p.end].kind == QuestionTokenKind::Number && p.end != p.rest) return;
        }
        rows.push_back(std::move(p));
        i = rows.back().rest ? *rows.back().rest : k;
    }
    if (rows.size() < 2 || rows.size() > 10 || (meaning_has(*table, {"2 x 2"}) && rows.size() != 2)) return;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].negated != rows[0].negated) return;
        const auto& a = rows[0].words;
        const bool shared = std::any_of(rows[r].words.begin(), rows[r].words.end(),
                                        [&](const std::string& w) { return std::find(a.begin(), a.end(), w) != a.end(); });
        if (!shared) return;
    }
    json::Value value = json::Value::array();
    std::vector<std::size_t> taken;
    for (const Phrase& p : rows) {
        const double n = s.tokens[p.total].value, k = s.tokens[p.count].value;
        if (n > 1e9) return;
        json::Value row = json::Value::array();
        row.push_back(json::Value(static_cast<int>(k)));
        row.push_back(json::Value(static_cast<int>(n - k)));
        value.push_back(std::move(row));
        taken.push_back(p.total);
        taken.push_back(p.count);
        if (p.rest) taken.push_back(*p.rest);
    }
    for (std::size_t k : taken) s.used[k] = true;
    // "4 sprouted and 1 did not sprout": with both counts stated, the words of
    // the phrase name the table's two columns.
    for (const Phrase& p : rows)
        if (p.rest)
            for (std::size_t k = p.total; k < p.end; ++k) taken.push_back(k);
    std::sort(taken.begin(), taken.end());
    taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    s.reading.table_tokens = taken;
    s.place(table->symbol, InputValue::of_json(std::move(value)));
}

// "version A clicked 2, didn't click 10; version B clicked 9, didn't click
// 3", "lefties won 4 lost 1, righties won 3 lost 9": each group's two counts
// told by the outcome word before each, the same two words in both groups,
// are the rows of a 2 x 2 table. Only when the question states exactly these
// four numbers.
void read_outcome_word_rows(ReadState& s) {
    const ProcedureInput* table = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "matrix" && !s.placed.contains(in.symbol) && meaning_has(in, {"2 x 2 table of counts"})) table = &in;
    if (!table) return;
    std::vector<std::size_t> counts;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        if (!whole_number_at(s, i) || s.tokens[i].value < 0 || s.tokens[i].value > 1e9) return;
        counts.push_back(i);
        if (counts.size() > 4) return;
    }
    if (counts.size() != 4) return;
    auto negation = [](const std::string& w) {
        const std::string b = without_apostrophes(w);
        return b == "no" || b == "not" || b == "never" || b == "didnt" || b == "dont" || b == "doesnt" ||
               b == "wasnt" || b == "werent";
    };
    // The outcome a count is told by: the word right before it, with a negation before that word.
    auto outcome = [&](std::size_t k) -> std::string {
        if (k == 0 || !is_word(s.tokens[k - 1]) || s.used[k - 1]) return {};
        const std::string& w = s.tokens[k - 1].lower;
        if (is_stop_word(w) || negation(w) || char_count(w) < 2) return {};
        if (k >= 2 && is_word(s.tokens[k - 2]) && negation(s.tokens[k - 2].lower)) return "not " + normalize_word(w);
        return normalize_word(w);
    };
    std::string o[4];
    for (int r = 0; r < 4; ++r) {
        o[r] = outcome(counts[r]);
        if (o[r].empty()) return;
    }
    if (o[0] != o[2] || o[1] != o[3] || o[0] == o[1]) return;
    // A group's two counts stand together: only a comma, "and" or the second outcome ("did not pass") between them.
    for (int r = 0; r < 4; r += 2) {
        for (std::size_t k = counts[r] + 1; k < counts[r + 1]; ++k) {
            const QuestionToken& t = s.tokens[k];
            if (t.text == "," || word_at(s, k, "and")) continue;
            if (is_word(t) && k + 3 >= counts[r + 1]) continue;
            return;
        }
    }
    json::Value value = json::Value::array();
    for (int r = 0; r < 4; r += 2) {
        json::Value row = json::Value::array();
        row.push_back(json::Value(static_cast<int>(s.tokens[counts[r]].value)));
        row.push_back(json::Value(static_cast<int>(s.tokens[counts[r + 1]].value)));
        value.push_back(std::move(row));
    }
    std::vector<std::size_t> taken(counts.begin(), counts.end());
    for (std::size_t k : taken) s.used[k] = true;
    s.reading.table_tokens = taken;
    s.place(table->symbol, InputValue::of_json(std::move(value)));
}

// "group 2 had 48 of 95": the group a phrase is labelled with, when a
// "group 1"/"sample 2" stands just before it.
std::optional<std::size_t> group_label_before(const ReadState& s, std::size_t i) {
    for (std::size_t d = 1; d <= 4 && d <= i; ++d) {
        const std::size_t g = i - d;
        if (g == 0 || !free_number_at(s, g) || !is_word(s.tokens[g - 1])) continue;
        const std::string w = normalize_word(s.tokens[g - 1].lower);
        if (w != "group" && w != "sample") continue;
        if (s.tokens[g].value == 1.0 || s.tokens[g].value == 2.0) return g;
    }
    return std::nullopt;
}

// Two counts of a total ("172 of 220 ... and 148 of 215") for a capability
// that compares two samples: the first is sample 1, the second sample 2,
// unless "group 2"/"sample 1" labels say otherwise. Three or more such
// phrases are left alone.
// A total said before its count, at the total i: "of the 80 applicants
// from A, 18 were hired", "had 240 patients and 18 recovered", "faced 40
// penalties and saved 11", "made 2,000 chips with 58 defective". The count
// is the next number, no larger than the total and followed by a word.
std::optional<std::size_t> count_after_total_at(const ReadState& s, std::size_t i) {
    if (!whole_number_at(s, i) || percent_mark(s, i) > 0 || !(s.tokens[i].value > 0)) return std::nullopt;
    const bool of = i > 0 && (word_at(s, i - 1, "of") || (i > 1 && word_at(s, i - 1, "the") && word_at(s, i - 2, "of")));
    std::size_t j = i + 1, words = 0;
    bool joined = false, verb = false;
    // "1,000 visitors, 61 bought": the things counted, a comma, and the count.
    if (i + 3 < s.n && plural_noun(s.tokens[i + 1]) && s.tokens[i + 2].text == "," &&
        s.tokens[i + 3].kind == QuestionTokenKind::Number) {
        joined = true;
        j = i + 3;
    }
    while (!joined && j < s.n && words < 6 && (is_word(s.tokens[j]) || s.tokens[j].text == ",")) {
        if (word_at(s, j, "and") || word_at(s, j, "with")) {
            joined = true;
            ++j;
            // "and saved 11": one verb before the count.
            if (j + 1 < s.n && is_word(s.tokens[j]) && s.tokens[j + 1].kind == QuestionTokenKind::Number) ++j, verb = true;
            break;
        }
        if (word_at(s, j, "of") || word_at(s, j, "out") || word_at(s, j, "in") || word_at(s, j, "among")) return std::nullopt;
        // "Of 640 people handed a paper flyer, 87 came": the comma before the
        // count is no word of the things counted.
        if (s.tokens[j].text != ",") ++words;
        ++j;
    }
    if (!joined && j < s.n && s.tokens[j].text == ",") ++j;
    if (!of && !joined) return std::nullopt;
    if (!whole_number_at(s, j) || percent_mark(s, j) > 0 || s.tokens[j].value > s.tokens[i].value) return std::nullopt;
    // After the count, what it counted ("18 recovered"), or the clause ends after "saved 11".
    const bool ends = verb && (j + 1 >= s.n || s.tokens[j + 1].kind == QuestionTokenKind::Symbol);
    if (!ends && (j + 1 >= s.n || !is_word(s.tokens[j + 1]) || plural_noun(s.tokens[j + 1]) || word_at(s, j + 1, "and")))
        return std::nullopt;
    return j;
}

// "30% of 150 residents ... 24% of 200 residents": two shares, each of its
// own total, give each group's count, the share of its total when that is a
// whole number. Exactly two such phrases, in the order said.
static void read_two_shares_of_totals(ReadState& s, const ProcedureInput& x1, const ProcedureInput& n1,
                               const ProcedureInput& x2, const ProcedureInput& n2) {
    struct Share {
        std::size_t at, mark, total;
        double count;
    };
    std::vector<Share> shares;
    for (std::size_t i = 0; i < s.n && shares.size() <= 2; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t mark = percent_share_mark(s, i);
        std::size_t j = i + 1 + mark;
        if (mark == 0 || !word_at(s, j, "of")) continue;
        ++j;
        if (word_at(s, j, "the") || owner_of_total(s, j)) ++j;
        if (!whole_number_at(s, j) || percent_mark(s, j) > 0 || !(s.tokens[j].value > 0) || s.tokens[j].value > 1e9)
            continue;
        const double share = s.tokens[i].value, n = s.tokens[j].value;
        const double k = share / 100.0 * n;
        if (share < 0 || share > 100 || std::abs(k - std::round(k)) > 1e-9 * std::max(1.0, n)) return;
        shares.push_back({i, mark, j, std::round(k)});
        i = j;
    }
    if (shares.size() != 2) return;
    place_number(s, x1, shares[0].at, shares[0].count, false);
    place_number(s, n1, shares[0].total, s.tokens[shares[0].total].value, true);
    place_number(s, x2, shares[1].at, shares[1].count, false);
    place_number(s, n2, shares[1].total, s.tokens[shares[1].total].value, true);
    for (const Share& h : shares)
        for (std::size_t k = h.at; k <= h.at + h.mark; ++k) s.used[k] = true;
    for (const Share& h : shares) s.used[h.total] = true;
}

void read_two_count_phrases(ReadState& s) {
    const ProcedureInput* x1 = only_input_with(s, {"success", "1"});
    const ProcedureInput* x2 = only_input_with(s, {"success", "2"});
    const ProcedureInput* n1 = only_input_with(s, {"size", "1"});
    const ProcedureInput* n2 = only_input_with(s, {"size", "2"});
    if (!x1 || !x2 || !n1 || !n2 || x1 == x2 || n1 == n2) return;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < s.n; ++i) {
        const auto j = count_of_total_at(s, i);
        if (!j) continue;
        pairs.emplace_back(i, *j);
        i = *j;
    }
    if (pairs.empty()) {
        for (std::size_t i = 0; i < s.n; ++i) {
            const auto j = count_after_total_at(s, i);
            if (!j) continue;
            pairs.emplace_back(*j, i);
            i = *j;
        }
    }
    if (pairs.empty()) {
        read_two_shares_of_totals(s, *x1, *n1, *x2, *n2);
        return;
    }
    if (pairs.size() != 2) return;
    const auto a = group_label_before(s, pairs[0].first), b = group_label_before(s, pairs[1].first);
    bool swap = false;
    if (a && b) {
        const double la = s.tokens[*a].value, lb = s.tokens[*b].value;
        if (la == lb) return;
        swap = la == 2.0;
    } else if (a || b) {
        const double l = s.tokens[a ? *a : *b].value;
        if ((a && l != 1.0) || (b && l != 2.0)) return;
    }
    // "in trial 1, 52/80 ...; in trial 2, 41/85", "... from line 1 versus ...
    // from line 2": the same word numbered 1 and 2 names the two groups.
    std::optional<std::pair<std::size_t, std::size_t>> named;
    if (!a && !b) {
        for (std::size_t i = 1; i < s.n && !named; ++i) {
            if (!whole_number_at(s, i) || s.tokens[i].value != 1.0 || !is_word(s.tokens[i - 1]) ||
                is_stop_word(s.tokens[i - 1].lower))
                continue;
            for (std::size_t j = 1; j < s.n; ++j)
                if (j != i && whole_number_at(s, j) && s.tokens[j].value == 2.0 &&
                    s.tokens[j - 1].lower == s.tokens[i - 1].lower) {
                    named = std::make_pair(i, j);
                    break;
                }
        }
        if (named) swap = named->second < named->first;
    }
    if (swap) std::swap(pairs[0], pairs[1]);
    if (named) s.used[named->first] = s.used[named->second] = true;
    place_number(s, *x1, pairs[0].first, s.tokens[pairs[0].first].value, true);
    place_number(s, *n1, pairs[0].second, s.tokens[pairs[0].second].value, true);
    place_number(s, *x2, pairs[1].first, s.tokens[pairs[1].first].value, true);
    place_number(s, *n2, pairs[1].second, s.tokens[pairs[1].second].value, true);
    for (const auto& [k, n] : pairs) s.used[k] = s.used[n] = true;
    if (a) s.used[*a] = true;
    if (b) s.used[*b] = true;
}

// "1 and 60 degrees of freedom", "8 and 10 df", "6 numerator and 18
// denominator degrees of freedom": the numerator and the denominator
// degrees of freedom, in that order.
void read_freedom_pairs(ReadState& s) {
    const ProcedureInput* num = only_input_with(s, {"numerator degrees of freedom"});
    const ProcedureInput* den = only_input_with(s, {"denominator degrees of freedom"});
    if (!num || !den || num == den) return;
    // "treatment df 4 and error df 35", "between-groups df = 2, within df = 27":
    // an ANOVA table's rows name which is which.
    {
        static constexpr std::string_view kNum[] = {"treatment", "treatments", "between", "groups", "factor", "model",
                                                    "regression", "numerator"};
        static constexpr std::string_view kDen[] = {"error", "within", "residual", "residuals", "denominator"};
        auto labelled = [&](std::size_t at, auto& words) {
            if (at >= s.n || !is_word(s.tokens[at])) return false;
            for (const std::string& part : split_at(s.tokens[at].lower, '-'))
                if (std::find(std::begin(words), std::end(words), part) != std::end(words)) return true;
            return false;
        };
        std::vector<std::size_t> nums, dens;
        for (std::size_t i = 1; i + 1 < s.n; ++i) {
            if (!word_at(s, i, "df")) continue;
            std::size_t v = i + 1;
            if (v < s.n && (s.tokens[v].text == "=" || s.tokens[v].text == ":" || word_at(s, v, "of") || word_at(s, v, "is"))) ++v;
            if (!free_number_at(s, v) || percent_mark(s, v) > 0 || !(s.tokens[v].value > 0)) continue;
            // "within-groups df": the within word names the error row, whatever else it says.
            if (labelled(i - 1, kDen)) dens.push_back(v);
            else if (labelled(i - 1, kNum)) nums.push_back(v);
        }
        // "3 treatment degrees of freedom and 24 error degrees of freedom",
        // "4 between-groups df": the count before its row's word and the df.
        for (std::size_t v = 0; v + 2 < s.n; ++v) {
            if (!free_number_at(s, v) || percent_mark(s, v) > 0 || !(s.tokens[v].value > 0)) continue;
            // "numerator df 8 denominator df 12": a number after "df" is read above.
            if (std::find(nums.begin(), nums.end(), v) != nums.end() || std::find(dens.begin(), dens.end(), v) != dens.end())
                continue;
            const bool df = word_at(s, v + 2, "df") || ((word_at(s, v + 2, "degrees") || word_at(s, v + 2, "degree")) &&
                                                        word_at(s, v + 3, "of") && word_at(s, v + 4, "freedom"));
            if (!df) continue;
            if (labelled(v + 1, kDen)) dens.push_back(v);
            else if (labelled(v + 1, kNum)) nums.push_back(v);
        }
        if (nums.size() == 1 && dens.size() == 1) {
            place_number(s, *num, nums[0], s.tokens[nums[0]].value, true);
            place_number(s, *den, dens[0], s.tokens[dens[0]].value, true);
            s.used[nums[0]] = s.used[dens[0]] = true;
            return;
        }
    }
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        std::size_t j = i + 1;
        const bool named = word_at(s, j, "numerator");
        if (named) ++j;
        if (!word_at(s, j, "and") || !free_number_at(s, j + 1) || percent_mark(s, j + 1) > 0) continue;
        std::size_t k = j + 2;
        if (named != word_at(s, k, "denominator")) continue;
        if (named) ++k;
        // "4 and 20 degres of freedom": a slipped "degrees" before "of" as well.
        const bool slipped = k + 1 < s.n && is_word(s.tokens[k]) && s.tokens[k].lower.starts_with("degr") &&
                             word_at(s, k + 1, "of");
        if (!(word_at(s, k, "degrees") || word_at(s, k, "degree") || word_at(s, k, "df") || slipped)) continue;
        const double a = s.tokens[i].value, b = s.tokens[j + 1].value;
        if (!(a > 0) || !(b > 0)) continue;
        place_number(s, *num, i, a, true);
        place_number(s, *den, j + 1, b, true);
        s.used[i] = s.used[j + 1] = true;
        return;
    }
}

// "4 degrees of freedom in the numerator and 25 in the denominator", "3 df
// for the numerator and 30 df for the denominator": each count is said of
// its part after it, each part of one number.
void read_freedom_said_of_parts(ReadState& s) {
    const ProcedureInput* num = only_input_with(s, {"numerator degrees of freedom"});
    const ProcedureInput* den = only_input_with(s, {"denominator degrees of freedom"});
    if (!num || !den || num == den || s.placed.contains(num->symbol) || s.placed.contains(den->symbol)) return;
    std::optional<std::size_t> at_num, at_den;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0 || !(s.tokens[i].value >= 1) ||
            s.tokens[i].value != std::trunc(s.tokens[i].value))
            continue;
        std::size_t k = i + 1;
        if (word_at(s, k, "df")) ++k;
        else if ((word_at(s, k, "degrees") || word_at(s, k, "degree")) && word_at(s, k + 1, "of") &&
                 word_at(s, k + 2, "freedom"))
            k += 3;
        if (!(word_at(s, k, "in") || word_at(s, k, "for") || word_at(s, k, "on"))) continue;
        ++k;
        if (word_at(s, k, "the")) ++k;
        const bool numerator = word_at(s, k, "numerator");
        if (!numerator && !word_at(s, k, "denominator")) continue;
        std::optional<std::size_t>& part = numerator ? at_num : at_den;
        if (part) return;
        part = i;
    }
    // One part said alone is read too; the other is asked for.
    for (const auto& [at, in] : {std::pair{at_num, num}, std::pair{at_den, den}}) {
        if (!at) continue;
        place_number(s, *in, *at, s.tokens[*at].value, true);
        s.used[*at] = true;
    }
}

// "df 4 and 15", "df = 3, 24": two whole numbers right after "df" are the
// numerator and the denominator degrees of freedom, in that order.
void read_freedom_pair_after_df(ReadState& s) {
    const ProcedureInput* num = only_input_with(s, {"numerator degrees of freedom"});
    const ProcedureInput* den = only_input_with(s, {"denominator degrees of freedom"});
    if (!num || !den || num == den || s.placed.contains(num->symbol) || s.placed.contains(den->symbol)) return;
    auto whole_at = [&](std::size_t k) {
        return free_number_at(s, k) && percent_mark(s, k) == 0 && s.tokens[k].value >= 1 &&
               s.tokens[k].value == std::trunc(s.tokens[k].value);
    };
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        if (!word_at(s, i, "df") && !word_at(s, i, "dfs")) continue;
        std::size_t a = i + 1;
        if (s.tokens[a].text == "=" || s.tokens[a].text == ":" || word_at(s, a, "of") || word_at(s, a, "are")) ++a;
        // "df = (4, 20)": the pair in brackets, closed right after it.
        const bool bracketed = a < s.n && s.tokens[a].text == "(";
        if (bracketed) ++a;
        if (a + 2 >= s.n || !whole_at(a)) continue;
        if (bracketed && (a + 3 >= s.n || s.tokens[a + 3].text != ")")) continue;
        const bool joined = word_at(s, a + 1, "and") || s.tokens[a + 1].text == "," || s.tokens[a + 1].text == "&";
        const std::size_t b = a + 2;
        if (!joined || !whole_at(b)) continue;
        // "df 4, 15, 0.05 and 2": a longer run is no pair.
        if (b + 2 < s.n && s.tokens[b + 1].text == "," && s.tokens[b + 2].kind == QuestionTokenKind::Number &&
            s.tokens[b + 2].value >= 1)
            return;
        place_number(s, *num, a, s.tokens[a].value, true);
        place_number(s, *den, b, s.tokens[b].value, true);
        s.used[a] = s.used[b] = true;
        return;
    }
}

// A capability that holds a measured mean against its lower and upper
// limits ("butterfat between 3.6% and 4.4%, averaging 4.05%") reads a
// percentage as the measure's own unit: its values are compared with each
// other, not taken as shares.
bool percent_is_the_unit(const Procedure& p) {
    bool lower = false, upper = false;
    for (const ProcedureInput& in : p.inputs) {
        const std::string m = lower_text(in.meaning);
        lower = lower || m.starts_with("lower limit");
        upper = upper || m.starts_with("upper limit");
    }
    return lower && upper;
}

}  // namespace reader

}  // namespace qv
