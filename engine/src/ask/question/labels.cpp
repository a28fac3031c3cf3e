// Numbers that date or label the setting: dates, names, identity numbers,
// distances raced, thresholds and glosses.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// "(built 1974)", "est. 1998", "since 2015", "in 2022 the clinic ...",
// "2018-2022", "the 2022-23 season": a year that dates the story, or a span
// of years, counts nothing. "3 in 2000" is a rate, so a number just before
// "in" keeps it open.
bool dates_something(const ReadState& s, std::size_t i) {
    auto year = [&](std::size_t k) {
        if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number) return false;
        const double y = s.tokens[k].value;
        return s.tokens[k].text.size() == 4 && y >= 1900 && y <= 2099 && y == std::trunc(y);
    };
    auto glued = [&](std::size_t k) { return k < s.n && !s.tokens[k].space_before; };
    auto dash = [&](std::size_t k) { return k < s.n && s.tokens[k].text == "-" && glued(k); };
    // The second year of a span, whole or cut to two digits.
    if (i >= 2 && dash(i - 1) && glued(i) && year(i - 2)) return true;
    // "wheat sold at four markets in 1795 for ...": an older year after "in",
    // with no count of things after it, dates what is told.
    if (!year(i) && i >= 2 && word_at(s, i - 1, "in") && is_word(s.tokens[i - 2]) && s.tokens[i].text.size() == 4 &&
        s.tokens[i].value >= 1500 && s.tokens[i].value < 1900 && s.tokens[i].value == std::trunc(s.tokens[i].value) &&
        i + 1 < s.n && (s.tokens[i + 1].text == "," || s.tokens[i + 1].text == "." ||
                        (is_word(s.tokens[i + 1]) && !plural_noun(s.tokens[i + 1]) &&
                         !word_at(s, i + 1, "of") && !word_at(s, i + 1, "out"))))
        return true;
    if (!year(i)) return false;
    if (dash(i + 1) && glued(i + 2) && i + 2 < s.n && s.tokens[i + 2].kind == QuestionTokenKind::Number) return true;
    if (i == 0) return false;
    // "Biology 2B, 2018 paper, Q9", "the 2021 midterm": a year before an item
    // of a course dates that item. "a batch of 2000 paper cups" counts cups.
    if (i + 1 < s.n && is_word(s.tokens[i + 1]) && !plural_noun(s.tokens[i + 1]) &&
        s.model.pack.lexicon.serves("setting_label", s.tokens[i + 1].lower, "course_part") &&
        (sentence_end(s.tokens[i - 1]) || s.tokens[i - 1].text == "," || s.tokens[i - 1].text == "(" ||
         word_at(s, i - 1, "the")) &&
        !(i + 2 < s.n && is_word(s.tokens[i + 2]) && plural_noun(s.tokens[i + 2])))
        return true;
    std::size_t k = i - 1;
    if (s.tokens[k].text == "." && k > 0) --k;  // "est. 1998"
    static constexpr std::string_view kDating[] = {"since", "built", "opened", "founded", "established", "est",
                                                   "planted", "installed", "commissioned", "launched", "started",
                                                   "introduced", "renovated", "during"};
    if (is_word(s.tokens[k]) &&
        std::find(std::begin(kDating), std::end(kDating), s.tokens[k].lower) != std::end(kDating))
        return true;
    if (!word_at(s, i - 1, "in")) return false;
    if (i >= 2 && s.tokens[i - 2].kind == QuestionTokenKind::Number) return false;
    // "in 2000 trials" counts.
    if (i + 1 < s.n && is_word(s.tokens[i + 1]) && plural_noun(s.tokens[i + 1])) return false;
    return i + 1 >= s.n || s.tokens[i + 1].kind != QuestionTokenKind::Number;
}

// "(ID nos. 4401-4408)", "candidate numbers 1021-1028", "ward numbers 3 to
// 11": a run of labels that numbers the things measured, not a value.
bool numbers_a_run_of_labels(const ReadState& s, std::size_t i) {
    auto whole = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value >= 0 &&
               s.tokens[k].value == std::trunc(s.tokens[k].value);
    };
    auto between = [&](std::size_t k) {
        return k < s.n && (s.tokens[k].text == "-" || word_at(s, k, "to"));
    };
    auto labels_word = [&](std::size_t k) {
        if (k < s.n && s.tokens[k].text == "." && k > 0) --k;
        static constexpr std::string_view kWords[] = {"numbers", "nos", "numbered", "ids", "codes", "coded"};
        return k < s.n && is_word(s.tokens[k]) &&
               std::find(std::begin(kWords), std::end(kWords), s.tokens[k].lower) != std::end(kWords);
    };
    // The first of the run, then the last.
    std::size_t first = i;
    if (i >= 2 && between(i - 1) && whole(i - 2)) first = i - 2;
    else if (!(between(i + 1) && whole(i + 2))) return false;
    if (!whole(first) || first == 0 || !labels_word(first - 1)) return false;
    return s.tokens[first + 2].value > s.tokens[first].value;
}

// "the 7:15 bus", "at 10:30 am": a time of day, hours and minutes.
bool tells_clock_time(const ReadState& s, std::size_t i) {
    auto number = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number; };
    auto time_at = [&](std::size_t h) {
        if (!number(h) || h + 2 >= s.n || s.tokens[h + 1].text != ":" || s.tokens[h + 1].space_before ||
            s.tokens[h + 2].space_before || !number(h + 2))
            return false;
        const double hours = s.tokens[h].value, minutes = s.tokens[h + 2].value;
        if (hours < 0 || hours > 23 || hours != std::trunc(hours) || s.tokens[h + 2].text.size() != 2 ||
            minutes < 0 || minutes > 59 || minutes != std::trunc(minutes))
            return false;
        static constexpr std::string_view kBefore[] = {"the", "at", "by", "until", "till", "from", "before",
                                                       "after", "around", "about"};
        const bool said_before = h > 0 && is_word(s.tokens[h - 1]) &&
                                 std::find(std::begin(kBefore), std::end(kBefore), s.tokens[h - 1].lower) !=
                                     std::end(kBefore);
        // "my station's 07:00 readings": an hour written with its leading zero is a time of day.
        const bool padded = s.tokens[h].text.size() == 2 && s.tokens[h].text[0] == '0';
        return said_before || padded || word_at(s, h + 3, "am") || word_at(s, h + 3, "pm");
    };
    // "at 7 pm", "9am": an hour said with its half of the day.
    const double h = s.tokens[i].value;
    const bool hour = h >= 1 && h <= 12 && h == std::trunc(h) &&
                      (word_at(s, i + 1, "am") || word_at(s, i + 1, "pm"));
    return hour || time_at(i) || (i >= 2 && time_at(i - 2));
}

// "(opened 2011, 14 staff)", "our club (est. 1998, 65 members)": a count of
// the things around the data, said in an aside, counts no value of the
// method. Only a noun no capability is named by and none of this
// capability's inputs speaks of, never a count statistics uses ("(7
// categories)"), and only once every whole number the method needs is placed.
bool counts_things_aside(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (x < 1 || x != std::trunc(x) || i + 1 >= s.n || !is_word(s.tokens[i + 1])) return false;
    const QuestionToken& noun = s.tokens[i + 1];
    if (!plural_noun(noun) && noun.lower != "staff" && noun.lower != "people") return false;
    static constexpr std::string_view kCounts[] = {
        "categories", "groups", "classes", "cells",  "levels",  "treatments", "trials",  "observations",
        "samples",    "subjects", "items", "runs",   "blocks",  "factors",    "replicates", "rows",
        "columns",    "components", "units", "tests", "cases", "pairs", "events", "successes",
        "failures",   "defects", "defectives", "parts", "points", "values", "readings", "measurements"};
    if (std::find(std::begin(kCounts), std::end(kCounts), noun.lower) != std::end(kCounts)) return false;
    const std::string w = normalize_word(noun.lower);
    if (names_some_capability(s.index, w) || time_unit_word(s, i + 1) || read_unit_text(s.tokens, i).has_value())
        return false;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (lower_text(in.meaning).find(w) != std::string::npos) return false;
        if (in.required && in.type == "integer" && !s.placed.contains(in.symbol)) return false;
    }
    // Inside brackets, with nothing but words and this count between them;
    // the stop of "est." or "approx." ends no sentence.
    auto abbreviation_stop = [&](std::size_t k) {
        static constexpr std::string_view kShort[] = {"est", "approx", "ca", "incl", "no", "nos", "pop", "ref", "vol"};
        return s.tokens[k].text == "." && k > 0 && is_word(s.tokens[k - 1]) &&
               std::find(std::begin(kShort), std::end(kShort), s.tokens[k - 1].lower) != std::end(kShort);
    };
    std::size_t open = i;
    while (open > 0 && i - open < 8 && s.tokens[open - 1].text != "(" && s.tokens[open - 1].text != ")" &&
           (!sentence_end(s.tokens[open - 1]) || abbreviation_stop(open - 1)))
        --open;
    return open > 0 && s.tokens[open - 1].text == "(";
}

// "June 2023", "fiscal year 2021", "on 3 March", "Year 10", "Plant 4",
// "exercise 4.12": a date or the name of a class, site or exercise tells
// where the data came from and counts nothing, so left unplaced it raises no
// doubt. Only read once the alignment leaves it open, so a value asked for
// ("surviving to year 5") is still placed first.
// "relapsed (1) or censored (0): 1, 0, ...", "stopped (1) or still refilling
// at last contact (0): 1, 0, ...", "(0 means
// still running, so censored)": a key of the statuses that agrees with the
// events read (1 the event, 0 still going) names no value. A key the other
// way round, or after words that say no status, is left to be read.
bool status_key_agrees(const ReadState& s, std::size_t i) {
    auto censoring = [&](std::size_t k) {
        return is_word(s.tokens[k]) && (s.tokens[k].lower == "still" || s.tokens[k].lower.starts_with("censor"));
    };
    const double x = s.tokens[i].value;
    if (word_at(s, i + 1, "means")) {
        bool said = false;
        for (std::size_t k = i + 2; k < s.n && k <= i + 16 && s.tokens[k].text != ")"; ++k) said = said || censoring(k);
        return said == (x == 0);
    }
    if (i + 1 >= s.n || s.tokens[i + 1].text != ")") return false;
    // The two keys in turn: "A (1) or B at last check (0)".
    std::size_t one = s.n, zero = s.n;
    for (std::size_t k = 1; k + 1 < s.n; ++k)
        if (s.tokens[k - 1].text == "(" && s.tokens[k + 1].text == ")" && s.tokens[k].kind == QuestionTokenKind::Number) {
            if (s.tokens[k].value == 1) one = k;
            if (s.tokens[k].value == 0) zero = k;
        }
    if (one == s.n || zero == s.n || zero < one || zero - one > 14) return false;
    // "censored (0)", or "still ... at last contact (0)", "still working when
    // I stopped watching (0)": censoring said, or a status kept until the
    // last look.
    bool censored = false, still = false, last_look = false;
    for (std::size_t k = one + 2; k + 1 < zero; ++k) {
        censored = censored || (is_word(s.tokens[k]) && s.tokens[k].lower.starts_with("censor"));
        still = still || word_at(s, k, "still");
        last_look = last_look || (word_at(s, k, "at") && word_at(s, k + 1, "last")) || word_at(s, k, "when");
    }
    for (std::size_t k = one - 1; k-- > 0 && !sentence_end(s.tokens[k]) && s.tokens[k].text != ":";)
        if (censoring(k)) return false;
    return censored || (still && last_look);
}

// "our under-12 side", "heights of 11-year-old boys", "stopped (1) or
// still going (0): 1, 0, ...", "the bills for flat 2": an age group, the
// key of a code, or the number of a flat or room names what is meant and
// counts nothing.
bool names_an_age_group_code_or_place(const ReadState& s, std::size_t i) {
    const QuestionToken& t = s.tokens[i];
    const double x = t.value;
    if (!(x >= 0 && x == std::trunc(x)) || t.text.find('.') != std::string::npos) return false;
    auto glued = [&](std::size_t k) { return k < s.n && !s.tokens[k].space_before; };
    auto text_at = [&](std::size_t k, std::string_view w) { return k < s.n && s.tokens[k].text == w; };
    if (i >= 2 && text_at(i - 1, "-") && glued(i - 1) && glued(i) && (word_at(s, i - 2, "under") || word_at(s, i - 2, "over")) &&
        (i + 1 >= s.n || is_word(s.tokens[i + 1])))
        return true;
    // A single "7-year-old car" may be the value a line predicts at; a group
    // of them is who is measured.
    if (text_at(i + 1, "-") && glued(i + 1) && glued(i + 2) && i + 2 < s.n && is_word(s.tokens[i + 2]) &&
        only_input_with(s, {"value to predict at"}) == nullptr) {
        const std::string& w = s.tokens[i + 2].lower;
        for (std::string_view unit : {"year", "month", "week", "day"}) {
            const std::string old = std::string(unit) + "-old";
            if (w == old + "s" || (w == old && i + 3 < s.n && plural_noun(s.tokens[i + 3]))) return true;
        }
    }
    // "founded in the 1850s": a decade.
    if (t.text.size() == 4 && x >= 1000 && x < 2100 && std::fmod(x, 10.0) == 0 && text_at(i + 1, "s") && glued(i + 1))
        return true;
    if ((x == 0 || x == 1) && i >= 2 && text_at(i - 1, "(") && status_key_agrees(s, i)) return true;
    if (x >= 1 && i >= 1 && is_word(s.tokens[i - 1]) &&
        s.model.pack.lexicon.serves("setting_label", s.tokens[i - 1].lower, "place_number") &&
        (i < 2 || s.tokens[i - 2].kind != QuestionTokenKind::Number)) {
        if (i + 1 >= s.n) return true;
        const QuestionToken& next = s.tokens[i + 1];
        if (is_word(next)) return is_stop_word(next.lower);
        return next.text == "." || next.text == "?" || next.text == "," || next.text == "!" || next.text == ";" ||
               next.text == ")";
    }
    return false;
}

bool names_a_date_or_label(const ReadState& s, std::size_t i) {
    auto month = [&](std::size_t k) {
        if (k >= s.n || !is_word(s.tokens[k])) return false;
        return s.tokens[k].text == "May" || is_month_name(s.tokens[k].lower);
    };
    const QuestionToken& t = s.tokens[i];
    const double x = t.value;
    const bool whole = x >= 0 && x == std::trunc(x);
    if (dates_something(s, i) || counts_things_aside(s, i) || numbers_a_run_of_labels(s, i)) return true;
    if (names_an_age_group_code_or_place(s, i)) return true;
    // "my '58 Jaguar", "a '67 Mustang": a year cut to two digits after an
    // apostrophe dates the thing named and counts nothing.
    if (whole && t.text.size() == 2 && i > 0 && !t.space_before && s.tokens[i - 1].text == "'" &&
        (i == 1 || s.tokens[i - 1].space_before) && i + 1 < s.n && is_word(s.tokens[i + 1]))
        return true;
    // "incoming 999 calls", "a 911 call": an emergency number names the line
    // called, and counts nothing.
    if (whole && (x == 999 || x == 911) && t.text.size() == 3 &&
        (word_at(s, i + 1, "call") || word_at(s, i + 1, "calls") || word_at(s, i + 1, "caller") ||
         word_at(s, i + 1, "callers") || word_at(s, i + 1, "operator") || word_at(s, i + 1, "operators")))
        return true;
    // "(1 = best)", "ranked with 10 = highest": the number that marks an end
    // of a scale keys the ranks and is no value of its own.
    {
        static constexpr std::string_view kEnds[] = {"best", "worst", "highest", "lowest", "top", "bottom",
                                                     "most", "least", "fastest", "slowest", "favourite", "favorite"};
        // Any superlative keys an end as well: "(1 = friendliest)", "5 = strongest".
        static constexpr std::string_view kNotSuperlative[] = {"interest", "request", "contest", "harvest", "forest",
                                                               "suggest", "honest", "modest", "protest", "digest"};
        auto end_word = [&](std::size_t k) {
            if (k >= s.n || !is_word(s.tokens[k])) return false;
            const std::string& w = s.tokens[k].lower;
            if (std::find(std::begin(kEnds), std::end(kEnds), w) != std::end(kEnds)) return true;
            return char_count(w) >= 6 && w.ends_with("est") &&
                   std::find(std::begin(kNotSuperlative), std::end(kNotSuperlative), w) == std::end(kNotSuperlative);
        };
        if (whole && ((i + 2 < s.n && s.tokens[i + 1].text == "=" && end_word(i + 2)) ||
                      (i >= 2 && s.tokens[i - 1].text == "=" && end_word(i - 2))))
            return true;
    }
    // "magnitude 4+ earthquakes", "a magnitude-5 quake", "category 3 storms":
    // a step on a named scale says which events are meant and counts nothing.
    {
        std::size_t k = i;
        if (k > 0 && s.tokens[k - 1].text == "-" && !s.tokens[k - 1].space_before && !t.space_before) --k;
        if (whole && x >= 1 && k > 0 && (word_at(s, k - 1, "magnitude") || word_at(s, k - 1, "category")))
            return true;
    }
    // A following plural noun makes the number a count ("in 2000 trials").
    if (i + 1 < s.n && is_word(s.tokens[i + 1]) && plural_noun(s.tokens[i + 1])) return false;
    if (whole && x >= 1900 && x <= 2099 && t.text.size() == 4 && i > 0) {
        if (month(i - 1) || word_at(s, i - 1, "year") || word_at(s, i - 1, "fy")) return true;
        // "Jan-Jun 2022", "Sept 2021": a month cut short.
        if (is_word(s.tokens[i - 1])) {
            const std::string& w = s.tokens[i - 1].lower;
            const std::string last = w.substr(w.rfind('-') == std::string::npos ? 0 : w.rfind('-') + 1);
            if (s.model.pack.lexicon.has("month_abbreviation", last) ||
                (last != w && is_month_name(last)))
                return true;
        }
        // "our 2019 trip", "a 2022 report", "last 2021 season": a year naming one thing.
        static constexpr std::string_view kOwners[] = {"our", "my", "this", "that", "their", "his", "her", "a", "last"};
        if (is_word(s.tokens[i - 1]) &&
            std::find(std::begin(kOwners), std::end(kOwners), s.tokens[i - 1].lower) != std::end(kOwners) &&
            i + 1 < s.n && is_word(s.tokens[i + 1]) && !is_stop_word(s.tokens[i + 1].lower) &&
            !plural_noun(s.tokens[i + 1]) && !time_unit_word(s, i + 1) && !read_unit_text(s.tokens, i).has_value())
            return true;
        // "the 2023 season", "the 2019 survey": a year naming one thing (a plural would be a count).
        if (word_at(s, i - 1, "the") && i + 1 < s.n && is_word(s.tokens[i + 1]) && !is_stop_word(s.tokens[i + 1].lower))
            return true;
        // "the 12 months of 2023", "in the spring of 2022": a time word before the preposition.
        static constexpr std::string_view kSpans[] = {"month", "months", "year", "years", "week", "weeks",
                                                      "term", "season", "quarter", "semester"};
        if (i >= 2 && (word_at(s, i - 1, "of") || word_at(s, i - 1, "in") || word_at(s, i - 1, "during")) &&
            is_word(s.tokens[i - 2]) &&
            (month(i - 2) ||
             std::find(std::begin(kSpans), std::end(kSpans), s.tokens[i - 2].lower) != std::end(kSpans) ||
             s.model.pack.lexicon.has("season", s.tokens[i - 2].lower)))
            return true;
    }
    if (tells_clock_time(s, i)) return true;
    // "on 3 March": a day of the month.
    if (whole && x >= 1 && x <= 31 && month(i + 1)) return true;
    // "Year 10", "Plant 4", "exercise 6.22": a singular naming word just before
    // (a setting label of the model's lexicon that serves this rule).
    // "If I plant 30", "we plant 40": after a person the word is a verb, and the number counts.
    const bool said_by_person =
        i >= 2 && (word_at(s, i - 2, "i") || word_at(s, i - 2, "we") || word_at(s, i - 2, "you") ||
                   word_at(s, i - 2, "they") || word_at(s, i - 2, "to"));
    if (i > 0 && is_word(s.tokens[i - 1]) && x > 0 && !said_by_person &&
        s.model.pack.lexicon.serves("setting_label", s.tokens[i - 1].lower, "name_before_number") &&
        (whole || s.tokens[i - 1].lower == "exercise" || s.tokens[i - 1].lower == "problem"))
        return true;
    // "Farm 3", "Block 2": a capitalised word inside a sentence is a proper
    // name, and the number after it part of that name, unless the word is
    // one of statistics ("Sample 2", "Poisson 4").
    if (whole && i >= 2 && is_word(s.tokens[i - 1]) && !sentence_end(s.tokens[i - 2]) &&
        s.tokens[i - 2].text != ":" && s.tokens[i - 2].text != "(") {
        const std::string& w = s.tokens[i - 1].text;
        const bool capital = w.size() >= 3 && w[0] >= 'A' && w[0] <= 'Z' &&
                             std::all_of(w.begin() + 1, w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (capital && !plural_noun(s.tokens[i - 1]) && !names_some_capability(s.index, normalize_word(s.tokens[i - 1].lower)))
            return true;
    }
    return false;
}

// "0 failed the 10,000-cycle endurance test", "through the 500-hour
// burn-in": a number joined by a hyphen to its unit, after an article and
// just before the name of a test (the lexicon's `tests_run`), names the
// test. Only for a capability of counts and shares alone, where no time or
// measure is an input: a time to survive stays open.
static void set_aside_test_named_by_its_length(ReadState& s) {
    if (!takes_only_counts_of_events(s.procedure)) return;
    for (std::size_t i = 1; i + 2 < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        if (!word_at(s, i - 1, "the") && !word_at(s, i - 1, "a") && !word_at(s, i - 1, "an")) continue;
        // "500-hour" as three tokens, "-" and the unit glued on.
        if (s.tokens[i + 1].text != "-" || s.tokens[i + 1].space_before || !is_word(s.tokens[i + 2]) ||
            s.tokens[i + 2].space_before)
            continue;
        for (std::size_t j = i + 3; j < s.n && j <= i + 4 && is_word(s.tokens[j]); ++j)
            if (s.model.pack.lexicon.has("tests_run", s.tokens[j].lower)) {
                s.used[i] = true;
                break;
            }
    }
}

// "fifteen students in year 10", "a runner in heat 3", "calls to line 2",
// "Question 7: ...": a whole number right after a singular naming word that
// opens a sentence or follows a preposition names a class, site, heat or
// item, and counts nothing. Set aside before the numbers are matched to
// inputs, so that its words ("students") do not draw it to a count; "year"
// stays open where the capability takes a time ("survive in year 5").
void set_aside_named_labels(ReadState& s) {
    set_aside_test_named_by_its_length(s);
    static constexpr std::string_view kPrepositions[] = {"in", "of", "from", "at", "on", "for", "to", "with"};
    const bool takes_time = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [](const ProcedureInput& in) { return meaning_has(in, {"time"}); });
    for (std::size_t i = 1; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i]) continue;
        if (!(t.value >= 1 && t.value == std::trunc(t.value)) || percent_mark(s, i) > 0) continue;
        const QuestionToken& name = s.tokens[i - 1];
        if (!is_word(name) || !s.model.pack.lexicon.serves("setting_label", name.lower, "opens_a_name")) continue;
        if (takes_time && name.lower == "year") continue;
        const bool opens = i == 1 || sentence_end(s.tokens[i - 2]) || s.tokens[i - 2].text == ":";
        const bool after_preposition =
            i >= 2 && is_word(s.tokens[i - 2]) &&
            std::find(std::begin(kPrepositions), std::end(kPrepositions), s.tokens[i - 2].lower) !=
                std::end(kPrepositions);
        if (!opens && !after_preposition) continue;
        // "in model 2 the ..." names; "in year 10 students" or "3 units" would count.
        // Written with its capital after a preposition ("of Year 13 girls"),
        // the word is the name of a school year or grade, and the plural after
        // it is the group so named.
        const bool school_name = after_preposition && (name.text == "Year" || name.text == "Grade");
        if (i + 1 < s.n && (s.tokens[i + 1].kind == QuestionTokenKind::Number ||
                            (is_word(s.tokens[i + 1]) && plural_noun(s.tokens[i + 1]) && !school_name)))
            continue;
        // "grade 3 (11 pupils), grade 4 (20 pupils)": a naming word said again
        // with other numbers enumerates values of the data.
        bool repeated = false;
        for (std::size_t k = 0; k + 1 < s.n && !repeated; ++k)
            repeated = k != i - 1 && is_word(s.tokens[k]) && s.tokens[k].lower == name.lower &&
                       s.tokens[k + 1].kind == QuestionTokenKind::Number;
        if (repeated) continue;
        // "batch 1 = 410, 415", "grade 3, 4, 2": the number heads or opens a list.
        const std::string& next = i + 1 < s.n ? s.tokens[i + 1].text : std::string();
        if (i + 2 < s.n && (next == ":" || next == "=" || next == ",") &&
            (s.tokens[i + 2].kind == QuestionTokenKind::Number || s.tokens[i + 2].kind == QuestionTokenKind::List))
            continue;
        s.used[i] = true;
    }
}

// "Maria (ID 2231) is 174 cm tall", "patient ID: 40917": a whole number
// right after "ID" names a person or thing and is no value. Not where IDs
// head the rows of data ("ID 1: 5, ID 2: 7"), where the word comes again.
void set_aside_identity_numbers(ReadState& s) {
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i].lower != "id") continue;
        std::size_t k = i + 1;
        if (k < s.n && (s.tokens[k].text == ":" || s.tokens[k].text == "#")) ++k;
        if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number || s.used[k] || s.spelled[k]) continue;
        const double v = s.tokens[k].value;
        if (!(v >= 0 && v == std::trunc(v)) || percent_mark(s, k) > 0) continue;
        // "ID 2231, 2232 and 2240": a run of numbers is no single name.
        if (k + 2 < s.n && (s.tokens[k + 1].text == "," || s.tokens[k + 1].lower == "and") &&
            s.tokens[k + 2].kind == QuestionTokenKind::Number)
            continue;
        bool again = false;
        for (std::size_t j = 0; j < s.n && !again; ++j)
            again = j != i && is_word(s.tokens[j]) && s.tokens[j].lower == "id";
        if (again) continue;
        s.used[k] = true;
    }
}

// "running 24/7", "24x7 support": round the clock, every day of the week;
// the hours of a day and the days of a week are no values of the question.
void set_aside_round_the_clock(ReadState& s) {
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const QuestionToken& day = s.tokens[i];
        const QuestionToken& mark = s.tokens[i + 1];
        const QuestionToken& week = s.tokens[i + 2];
        if (day.kind != QuestionTokenKind::Number || day.value != 24 || s.spelled[i]) continue;
        if (mark.space_before || week.space_before || week.kind != QuestionTokenKind::Number || week.value != 7) continue;
        if (mark.text != "/" && mark.lower != "x" && mark.text != "-") continue;
        // "24/7/365" goes on; "24/7, 25/8" lists fractions.
        if (i + 3 < s.n && !s.tokens[i + 3].space_before && s.tokens[i + 3].text == "/") continue;
        if (i > 0 && !day.space_before && s.tokens[i - 1].text == "/") continue;
        s.used[i] = s.used[i + 1] = s.used[i + 2] = true;
    }
}

// "times for the 40 m sprint", "my last 10 races of 5 km", "a 5 km time
// trial": a distance said once with its unit names the event the listed
// values were measured in; it is no value. Only for a capability that reads
// lists and takes no other measure (a share cut off, a level may stand
// beside), so a distance asked for a prediction is still read.
void set_aside_distance_naming_event(ReadState& s) {
    bool lists = false;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type == "vector") lists = true;
        else if ((in.type == "number" || in.type == "integer" || in.type.empty()) &&
                 !meaning_has(in, {"proportion", "confidence level", "significance level"}))
            return;
    }
    if (!lists) return;
    static constexpr std::string_view kUnits[] = {"m",      "km",     "mi",     "mile",  "miles", "metre",
                                                  "metres", "meter",  "meters", "yard",  "yards", "kilometre",
                                                  "kilometres", "kilometer", "kilometers"};
    static constexpr std::string_view kEvents[] = {"sprint", "sprints", "race", "races", "run", "runs", "swim",
                                                   "swims", "ride", "rides", "walk", "walks", "dash", "relay",
                                                   "relays", "course", "loop", "row", "hurdles", "time", "trial",
                                                   "trials", "event", "events", "leg", "legs", "lap", "laps"};
    auto unit_at = [&](std::size_t k) {
        return k < s.n && is_word(s.tokens[k]) &&
               std::find(std::begin(kUnits), std::end(kUnits), s.tokens[k].lower) != std::end(kUnits);
    };
    auto event_at = [&](std::size_t k) {
        return k < s.n && is_word(s.tokens[k]) &&
               std::find(std::begin(kEvents), std::end(kEvents), s.tokens[k].lower) != std::end(kEvents);
    };
    std::size_t found = s.n, distances = 0;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || !unit_at(i + 1)) continue;
        ++distances;
        if (s.used[i] || s.spelled[i] || !(s.tokens[i].value > 0) || percent_mark(s, i) > 0) continue;
        // "5 km, 10 km and 21 km": a run of distances is data.
        if (i >= 2 && (s.tokens[i - 1].text == "," || word_at(s, i - 1, "and")) &&
            (s.tokens[i - 2].kind == QuestionTokenKind::Number || unit_at(i - 2)))
            continue;
        // "the 40 m sprint", "a 5 km time trial" or "races of 5 km".
        const bool before_event = event_at(i + 2);
        const bool after_event = i >= 2 && word_at(s, i - 1, "of") && event_at(i - 2) &&
                                 (i + 2 >= s.n || !is_word(s.tokens[i + 2]) || s.tokens[i + 2].lower == "and" ||
                                  s.tokens[i + 2].text == "(");
        if (before_event || after_event) found = i;
    }
    if (distances == 1 && found < s.n) s.used[found] = true;
}

// "ran the 100 m in 13.1 seconds", "swam a 400 m in 5:02": a distance after
// a verb of racing and before the time it took names the race, not a value.
void set_aside_distance_raced(ReadState& s) {
    static constexpr std::string_view kRaced[] = {"ran", "swam", "rode", "cycled", "rowed", "walked", "jogged", "raced",
                                                  "run", "swim", "ride", "cycle", "row", "walk", "jog", "race",
                                                  "runs", "swims", "rides", "cycles", "rows", "walks", "jogs", "races"};
    static constexpr std::string_view kUnits[] = {"m", "km", "mi", "mile", "miles", "metre", "metres", "meter",
                                                  "meters", "yard", "yards", "k"};
    for (std::size_t i = 2; i + 2 < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i]) continue;
        if (!word_at(s, i - 1, "the") && !word_at(s, i - 1, "a")) continue;
        if (!is_word(s.tokens[i - 2]) ||
            std::find(std::begin(kRaced), std::end(kRaced), s.tokens[i - 2].lower) == std::end(kRaced))
            continue;
        if (!is_word(s.tokens[i + 1]) ||
            std::find(std::begin(kUnits), std::end(kUnits), s.tokens[i + 1].lower) == std::end(kUnits))
            continue;
        if (word_at(s, i + 2, "in") && i + 3 < s.n && s.tokens[i + 3].kind == QuestionTokenKind::Number)
            s.used[i] = true;
    }
}

// "times for the 400 m are normal", "runners in the 1500 m at the county
// championship": "the" before a distance makes the distance the race's name
// when the values are times ("62 s", "4 minutes") and times or racers are
// spoken of in the clause before it; "within the 400 m of track" stays.
static void set_aside_event_named_by_distance(ReadState& s) {
    static constexpr std::string_view kUnits[] = {"m", "km", "metre", "metres", "meter", "meters", "mile", "miles"};
    static constexpr std::string_view kRace[] = {"time", "times", "timed", "race", "races", "runners", "runner",
                                                 "swimmers", "swimmer", "athletes", "athlete", "finishing", "finish",
                                                 "results", "splits"};
    static constexpr std::string_view kTimeUnits[] = {"s", "sec", "secs", "second", "seconds", "min", "mins", "minute",
                                                      "minutes"};
    auto in = [&](std::size_t k, std::span<const std::string_view> words) {
        return k < s.n && is_word(s.tokens[k]) && std::find(words.begin(), words.end(), s.tokens[k].lower) != words.end();
    };
    bool timed = false;
    for (std::size_t k = 0; k + 1 < s.n && !timed; ++k)
        timed = s.tokens[k].kind == QuestionTokenKind::Number && in(k + 1, kTimeUnits);
    if (!timed) return;
    for (std::size_t i = 3; i + 1 < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i] || !word_at(s, i - 1, "the") ||
            !in(i + 1, kUnits))
            continue;
        if (!(word_at(s, i - 2, "for") || word_at(s, i - 2, "in") || word_at(s, i - 2, "of"))) continue;
        if (i + 2 < s.n && (s.tokens[i + 2].kind == QuestionTokenKind::Number || word_at(s, i + 2, "of"))) continue;
        bool raced = false;
        for (std::size_t k = i - 2; k-- > 0 && k + 6 > i && !raced;) {
            if (sentence_end(s.tokens[k])) break;
            raced = in(k, kRace);
        }
        if (raced) s.used[i] = true;
    }
}

// "the average 10k finishing time", "my 5k pace": a race's distance written
// before what was timed in it names the race, not a value.
void set_aside_race_distance_label(ReadState& s) {
    set_aside_event_named_by_distance(s);
    static constexpr std::string_view kTimed[] = {"finishing", "finish", "time", "times", "pace", "race", "races", "run",
                                                  "runs", "runners", "runner", "pb", "personal", "record", "split", "splits"};
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i]) continue;
        if (!(s.tokens[i + 1].lower == "k" || s.tokens[i + 1].lower == "km") || s.tokens[i + 1].space_before) continue;
        if (!is_word(s.tokens[i + 2]) ||
            std::find(std::begin(kTimed), std::end(kTimed), s.tokens[i + 2].lower) == std::end(kTimed))
            continue;
        // "5k, 10k and half-marathon times": a run of distances is data.
        if (i >= 1 && (s.tokens[i - 1].text == "," || word_at(s, i - 1, "and"))) continue;
        s.used[i] = true;
    }
}

// "three bus routes - 7, 12 and 31 - ... Route 7: 22, 25; Route 12: ...":
// whole numbers listed together, each of which later heads a list after a
// naming word, are the names of the groups and no data.
void set_aside_listed_group_names(ReadState& s) {
    // The names head their lists after they are listed.
    auto heads_a_list = [&](std::size_t after, double v) {
        for (std::size_t k = after; k + 3 < s.n; ++k) {
            const QuestionToken& num = s.tokens[k + 1];
            if (!is_word(s.tokens[k]) || num.kind != QuestionTokenKind::Number || num.value != v) continue;
            const std::string& sep = s.tokens[k + 2].text;
            if ((sep == ":" || sep == "=") && (s.tokens[k + 3].kind == QuestionTokenKind::Number ||
                                               s.tokens[k + 3].kind == QuestionTokenKind::List))
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        // The run of numbers joined by commas and "and" from i.
        std::vector<std::size_t> run{i};
        std::size_t j = i + 1;
        while (j + 1 < s.n && (s.tokens[j].text == "," || word_at(s, j, "and") || word_at(s, j, "&")) &&
               s.tokens[j + 1].kind == QuestionTokenKind::Number && !s.used[j + 1]) {
            run.push_back(j + 1);
            j += 2;
        }
        // A run followed by ":" heads a list itself; one after ":" is a
        // labelled list ("Taster 1: 6, 8, 5, 7").
        const bool headed = j < s.n && (s.tokens[j].text == ":" || s.tokens[j].text == "=");
        const bool labelled = i > 0 && (s.tokens[i - 1].text == ":" || s.tokens[i - 1].text == "=");
        bool names = run.size() >= 2 && run.size() <= 12 && !headed && !labelled;
        for (std::size_t a = 0; names && a < run.size(); ++a) {
            const double v = s.tokens[run[a]].value;
            for (std::size_t b = 0; b < a; ++b) names = names && s.tokens[run[b]].value != v;
            names = names && v >= 1 && v == std::trunc(v) && percent_mark(s, run[a]) == 0 && heads_a_list(j, v);
        }
        if (names)
            for (std::size_t k : run) s.used[k] = true;
        i = j - 1;
    }
}

// "Group 1: m1 = 78.4, n1 = 22; group 2: m2 = ...": a group's number heading
// values assigned to symbols that carry that number names the group; the
// symbols say which group each value is of.
void set_aside_labels_of_numbered_symbols(ReadState& s) {
    auto symbol_numbered = [&](std::size_t k, char digit) {
        const std::string& w = s.tokens[k].lower;
        return is_word(s.tokens[k]) && w.size() >= 2 && w.size() <= 6 && w.back() == digit &&
               std::isalpha(static_cast<unsigned char>(w[0])) && k + 1 < s.n &&
               (s.tokens[k + 1].text == "=" || s.tokens[k + 1].text == ":");
    };
    auto label = [&](std::size_t i) {
        if (i == 0 || i + 2 >= s.n || s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i]) return false;
        const double x = s.tokens[i].value;
        if ((x != 1.0 && x != 2.0) || !is_word(s.tokens[i - 1]) || is_stop_word(s.tokens[i - 1].lower)) return false;
        const std::string& after = s.tokens[i + 1].text;
        if (after != ":" && after != "(" && after != "," && after != "-") return false;
        return symbol_numbered(i + 2, x == 1.0 ? '1' : '2');
    };
    std::string name;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!label(i)) continue;
        for (std::size_t k = 1; k < s.n; ++k)
            if (k != i && label(k) && s.tokens[k].value == 3.0 - s.tokens[i].value &&
                s.tokens[k - 1].lower == s.tokens[i - 1].lower) {
                s.used[i] = s.used[k] = true;
                name = s.tokens[i - 1].lower;
                break;
            }
    }
    if (name.empty()) return;
    // "... is the mean of group 1 greater?": the groups named again in the
    // request name them still. Only when the first group is named first: a
    // side said of the second ("is group 2 lower?") would be turned round,
    // which the words of the side do not say.
    std::vector<std::size_t> again;
    for (std::size_t i = 1; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i] || (t.value != 1.0 && t.value != 2.0)) continue;
        if (s.tokens[i - 1].lower != name) continue;
        if (i + 2 < s.n && (s.tokens[i + 1].text == ":" || s.tokens[i + 1].text == "=") &&
            (s.tokens[i + 2].kind == QuestionTokenKind::Number || s.tokens[i + 2].kind == QuestionTokenKind::List))
            return;
        again.push_back(i);
    }
    if (again.empty() || s.tokens[again[0]].value != 1.0) return;
    for (std::size_t i : again) s.used[i] = true;
}

// Whether every number a capability takes is a count of successes, a size, a
// share or a level: what is counted is set by the question's words.
// Chances of a distribution ("returned within 14 days" of a binomial) are
// not such a capability: their words are read otherwise.
bool takes_only_counts_of_events(const Procedure& p) {
    bool counts = false, sizes = false;
    for (const ProcedureInput& in : p.inputs) {
        if (in.type != "number" && in.type != "integer") continue;
        if (meaning_has(in, {"probability", "trials"})) return false;
        if (meaning_has(in, {"success"})) counts = true;
        else if (meaning_has(in, {"sample size", "size of sample"})) sizes = true;
        else if (!meaning_has(in, {"proportion", "confidence level", "significance level"}))
            return false;
    }
    return counts && sizes;
}

// "more than 15 minutes", "at least 10,000 hours", "over 3 days": a measure
// after words of comparison, the number at i.
bool compared_measure_at(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kUnits[] = {"second", "seconds", "minute", "minutes", "min", "mins", "hour",
                                                  "hours", "hr", "hrs", "day", "days", "week", "weeks", "month",
                                                  "months", "year", "years", "km", "kg", "cm", "mm", "miles", "mph",
                                                  "kilometres", "kilometers", "metres", "meters", "grams", "pounds"};
    if (i < 2 || i + 1 >= s.n || s.tokens[i].kind != QuestionTokenKind::Number || !(s.tokens[i].value > 0) ||
        percent_mark(s, i) > 0)
        return false;
    if (!is_word(s.tokens[i + 1]) ||
        std::find(std::begin(kUnits), std::end(kUnits), s.tokens[i + 1].lower) == std::end(kUnits))
        return false;
    const bool two_words = (word_at(s, i - 2, "more") || word_at(s, i - 2, "less") || word_at(s, i - 2, "longer") ||
                            word_at(s, i - 2, "fewer") || word_at(s, i - 2, "shorter")) &&
                           word_at(s, i - 1, "than");
    const bool at_least = word_at(s, i - 2, "at") && (word_at(s, i - 1, "least") || word_at(s, i - 1, "most"));
    const bool one_word = word_at(s, i - 1, "over") || word_at(s, i - 1, "under") || word_at(s, i - 1, "within") ||
                          word_at(s, i - 1, "beyond") || word_at(s, i - 1, "exceeding");
    return two_words || at_least || one_word;
}

// "51 arrived more than 15 minutes late", "95% last at least 10,000 hours":
// a measure beyond which a thing counts as a success sets what is counted.
// Where every number the capability takes is a count, a size, a share or a
// level, it is no value of its own.
void set_aside_thresholds_of_counted_events(ReadState& s) {
    if (!takes_only_counts_of_events(s.procedure)) return;
    for (std::size_t i = 2; i + 1 < s.n; ++i)
        if (!s.used[i] && compared_measure_at(s, i)) s.used[i] = true;
}

// The word of comparison at i sets what is counted ("more than 15 minutes
// late"), and names no side of the test.
bool compares_a_counted_measure(const ReadState& s, std::size_t i) {
    if (!takes_only_counts_of_events(s.procedure)) return false;
    return compared_measure_at(s, i + 1) || (word_at(s, i + 1, "than") && compared_measure_at(s, i + 2));
}

// "Welch's t-test": a choice named after a person is written as the
// person's name with "'s", which the plain words lose ("welchs").
bool possessive_said(Tokens tokens, std::string_view choice) {
    const std::string own = lower_text(choice) + "'s";
    return std::any_of(tokens.begin(), tokens.end(), [&](const QuestionToken& t) { return is_word(t) && t.lower == own; });
}

// "variances are equal", "equal variences assumed", "variances assumed
// unequal": a choice's two-word gloss (adjective, noun) said as a statement
// about its noun, or with the noun misspelt, names that choice as the gloss
// written in order does. A negation between the words stops the match.
bool gloss_said(const std::vector<std::string>& qwords, std::string_view gloss) {
    const std::vector<std::string> pw = phrase_words(gloss);
    if (pw.size() != 2) return false;
    const std::string noun = normalize_word(pw[1]);
    auto is_noun = [&](const std::string& w) {
        const std::string n = normalize_word(w);
        return n == noun || (char_count(n) >= 6 && misspelling_of(n, noun));
    };
    // "Are the variances equal?", "whether the variances are equal": asked, not stated.
    auto asked_of = [&](std::size_t at) {
        std::size_t k = at;
        if (k > 0 && qwords[k - 1] == "the") --k;
        if (k == 0) return false;
        const std::string& w = qwords[k - 1];
        return w == "are" || w == "is" || w == "were" || w == "was" || w == "whether" || w == "if";
    };
    for (std::size_t at = 0; at < qwords.size(); ++at) {
        if (!is_noun(qwords[at]) || asked_of(at)) continue;
        if (at > 0 && qwords[at - 1] == pw[0]) return true;
        for (std::size_t k = at + 1; k < qwords.size() && k <= at + 4; ++k) {
            if (qwords[k] == pw[0]) return true;
            static constexpr std::string_view kLinks[] = {"are", "is", "were", "was", "be", "to", "both", "assumed",
                                                          "assume", "look", "looks", "seem", "seems", "appear",
                                                          "appears", "considered", "taken", "as", "being"};
            if (std::find(std::begin(kLinks), std::end(kLinks), qwords[k]) == std::end(kLinks)) break;
        }
    }
    return false;
}

// "Find the z-score of a woman who is 175 cm tall", "what is the z value of
// an IQ of 127": the asked result's words end at "of" and an article, and
// the number comes later in that sentence: it belongs to what the result is
// of, not to the result ("a z-score of 1.5" states one).
bool number_of_asked_subject(const ReadState& s, std::size_t i) {
    const std::optional<std::size_t> begin = asked_phrase_start(s.tokens);
    if (!begin || *begin >= i) return false;
    std::size_t k = *begin;
    while (k < i && k < *begin + 8 && is_word(s.tokens[k]) && s.tokens[k].lower != "of") ++k;
    if (k == *begin || k + 1 >= i || !word_at(s, k, "of")) return false;
    static constexpr std::string_view kArticles[] = {"a", "an", "this", "that", "his", "her", "my", "our", "their", "each"};
    if (std::none_of(std::begin(kArticles), std::end(kArticles), [&](std::string_view a) { return word_at(s, k + 1, a); }))
        return false;
    for (std::size_t j = k + 2; j < i; ++j)
        if (sentence_end(s.tokens[j]) || s.tokens[j].kind == QuestionTokenKind::Number ||
            s.tokens[j].kind == QuestionTokenKind::List)
            return false;
    return true;
}

// "fails within 6 months", "comes before 0.1 s", "lasts more than 2,500
// hours": for a capability of the tail above or below a value, the number
// right after the words of a side is that value, whatever result words the
// sentence says before it.
bool bounds_a_tail(const ReadState& s, std::size_t i) {
    const std::vector<std::string> name = content_words(s.procedure.name);
    if (std::find(name.begin(), name.end(), normalize_word("above")) == name.end() &&
        std::find(name.begin(), name.end(), normalize_word("below")) == name.end())
        return false;
    // "weighs 495 g at most", "takes 6 minutes or less": the bound said
    // after the value and its unit.
    std::size_t after = i + 1;
    if (after < s.n && is_word(s.tokens[after]) && (time_unit_word(s, after) || read_unit_text(s.tokens, i).has_value()))
        ++after;
    if ((word_at(s, after, "at") &&
         (word_at(s, after + 1, "most") || word_at(s, after + 1, "least") ||
          (word_at(s, after + 1, "the") && (word_at(s, after + 2, "most") || word_at(s, after + 2, "least"))))) ||
        (word_at(s, after, "or") && (word_at(s, after + 1, "less") || word_at(s, after + 1, "more") ||
                                     word_at(s, after + 1, "under") || word_at(s, after + 1, "over") ||
                                     word_at(s, after + 1, "longer") || word_at(s, after + 1, "shorter"))))
        return true;
    std::size_t k = i;
    if (k > 0 && is_currency_sign(s.tokens[k - 1].text)) --k;
    if (k == 0 || !is_word(s.tokens[k - 1])) return false;
    static constexpr std::string_view kSide[] = {"within", "before", "under", "over",   "below",   "above",
                                                 "exceed", "exceeds", "beyond", "outlast", "outlasts", "than", "then"};
    const std::string& w = s.tokens[k - 1].lower;
    if (std::find(std::begin(kSide), std::end(kSide), w) == std::end(kSide)) return false;
    // "is the probability less than 0.05": a bound on the asked chance itself.
    if ((w == "than" || w == "then") && k >= 3 && is_word(s.tokens[k - 3])) {
        const std::string& before = s.tokens[k - 3].lower;
        if (before == "probability" || before == "chance" || before == "odds" || before == "risk") return false;
    }
    return true;
}

// "efect size 0.6", "signficance 0.10", "confidense 98%": a word the model
// does not know beside a number, of five letters or more, that misspells a
// word of one input's meaning by a letter or two letters swapped, counts as
// that word. Words of two or more inputs so misspelt stay as written.
std::vector<WeightedWord> context_with_misspelt_words(const ReadState& s, const std::vector<WeightedWord>& context,
                                                      const WordSet& own, const std::vector<WordSet>& all) {
    std::vector<WeightedWord> out = context;
    auto swapped_once = [](const std::string& w, const std::string& u) {
        if (w.size() != u.size()) return false;
        for (std::size_t k = 0; k + 1 < u.size(); ++k)
            if (w[k] != u[k]) return w[k] == u[k + 1] && w[k + 1] == u[k] && w.compare(k + 2, std::string::npos, u, k + 2) == 0;
        return false;
    };
    auto near = [&](const std::string& w, const std::string& u) {
        return char_count(u) >= 5 && w[0] == u[0] && (one_edit_apart(w, u) || swapped_once(w, u));
    };
    for (WeightedWord& c : out) {
        if (char_count(c.word) < 5 || s.index.idf.contains(c.word) || own.contains(c.word)) continue;
        std::optional<std::string> hit;
        for (const std::string& u : own)
            if (near(c.word, u)) { hit = u; break; }
        if (!hit) continue;
        const std::size_t owners = static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const WordSet& ws) {
            return std::any_of(ws.begin(), ws.end(), [&](const std::string& u) { return near(c.word, u); });
        }));
        if (owners == 1) c.word = *hit;
    }
    return out;
}

// A capability that plans a study: its main result is a required size or a power.
bool plans_a_study(const Procedure& p) {
    if (p.primary == "power") return true;
    const ProcedureOutput* o = output_of(p, p.primary);
    if (!o) return false;
    const std::vector<std::string> m = phrase_words(lower_text(o->meaning));
    return std::find(m.begin(), m.end(), "size") != m.end() && std::find(m.begin(), m.end(), "required") != m.end();
}

// The sentence around a number says nothing of any value the capability
// takes: no sign, no other number placed, no word of an input's meaning, no
// percentage.
bool sentence_of_setting(const ReadState& s, std::size_t i, const std::vector<WordSet>& input_word_sets) {
    auto ends = [&](std::size_t k) {
        const std::string& t = s.tokens[k].text;
        return t == "." || t == "?" || t == "!" || t == ";" || t == ":";
    };
    std::size_t a = i, b = i;
    while (a > 0 && !ends(a - 1)) --a;
    while (b + 1 < s.n && !ends(b + 1)) ++b;
    if (b - a > 40) return false;
    for (std::size_t k = a; k <= b; ++k) {
        const QuestionToken& t = s.tokens[k];
        if (t.text == "=" || t.text == "%" || t.text == "<" || t.text == ">") return false;
        if (t.kind == QuestionTokenKind::Number && k != i && (s.used[k] || percent_mark(s, k) > 0)) return false;
        if (!is_word(t)) continue;
        const std::string w = normalize_word(t.lower);
        if (w == "percent" || w == "per" || w == "each") return false;
        for (const WordSet& ws : input_word_sets)
            if (ws.contains(w)) return false;
    }
    return true;
}

// "on average 0.8 foxes per night", "a mean of 0.4 calls": a fraction said as
// an average or a rate is no chance of one trial.
bool said_as_a_rate(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kRate[] = {"average", "mean", "rate", "expected", "expect", "per", "every"};
    const std::size_t from = i >= 3 ? i - 3 : 0;
    for (std::size_t j = from; j < s.n && j <= i + 3; ++j)
        if (j != i && std::any_of(std::begin(kRate), std::end(kRate), [&](std::string_view w) { return word_at(s, j, w); }))
            return true;
    return false;
}

// "sigma is known: sample mean 3.75, population sd 0.6": after a colon, a
// label that says every word of one input's meaning names the number by
// itself; the words before the colon head the whole list and name no value.
bool colon_label_names_an_input(const ReadState& s, std::size_t index) {
    for (std::size_t j = index; j > 0 && j + 6 > index;) {
        --j;
        const QuestionToken& t = s.tokens[j];
        if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) return false;
        if (t.text != ":") {
            if (t.kind == QuestionTokenKind::Symbol) return false;
            continue;
        }
        if (index - j < 3) return false;  // one word alone ("x: 4") is no such label
        WordSet label;
        for (const WeightedWord& w : context_words(s.tokens.subspan(j + 1), index - j, index - j - 1, 0)) label.insert(w.word);
        for (const ProcedureInput& in : s.procedure.inputs) {
            if (s.placed.contains(in.symbol)) continue;
            const std::vector<std::string> words = content_words(in.meaning);
            if (words.size() >= 2 && std::all_of(words.begin(), words.end(), [&](const std::string& w) {
                    return label.contains(normalize_word(w));
                }))
                return true;
        }
        return false;
    }
    return false;
}

// "14 had errors", "38 with errors", "6 errors found": errors counted are
// the count of a proportion's events, not its margin or standard error.
bool counts_errors(const ReadState& s, std::size_t i, const ProcedureInput& in) {
    if (!is_count_input(in)) return false;
    std::size_t k = i + 1;
    for (std::string_view w : {"had", "has", "have", "with", "contained", "showed", "contain", "of"})
        if (word_at(s, k, w)) { ++k; break; }
    return word_at(s, k, "errors") || word_at(s, k, "error") || word_at(s, k, "mistakes");
}

// "z-score of 47", "how many standard deviations above the mean is a score
// of 86": when the score is asked, the number it is "of" is the value
// standardised ("given a z-score of 2.5, what is the value?" gives the score).
bool value_a_score_is_of(const ReadState& s, std::size_t i, const ProcedureInput& in) {
    if (lower_text(s.procedure.primary) != "z" || !meaning_has(in, {"value"}) || i < 2 || !word_at(s, i - 1, "of"))
        return false;
    // "..., what is the value?", "find x": the value is what is asked.
    for (std::size_t k = 0; k < s.n; ++k)
        if (word_at(s, k, "value") || word_at(s, k, "x") || word_at(s, k, "raw")) return false;
    const std::string& w = s.tokens[i - 2].lower;
    return w == "score" || w == "z-score" || w == "zscore" || w == "z-value";
}

// "at least 7", "no more than 3", "exactly 2": a number a bound word stands before.
bool after_bound_word(const ReadState& s, std::size_t i) {
    if (i == 0) return false;
    for (std::string_view w : {"least", "most", "than", "exactly", "minimum", "maximum"})
        if (word_at(s, i - 1, w)) return true;
    return false;
}

// "normal with mean 20 and variance 16": where a normal or a sample mean's
// capability takes the standard deviation, a stated variance gives it as its
// square root. Only when no standard deviation is also said.
void read_variance_for_normal_spread(ReadState& s) {
    const ProcedureInput* sigma = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.symbol == "sigma" && in.type == "number" &&
            (in.meaning == "the standard deviation (> 0)" || in.meaning == "population standard deviation"))
            sigma = &in;
    const bool takes_mean = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [](const ProcedureInput& in) { return in.symbol == "mu"; });
    if (!sigma || s.placed.contains(sigma->symbol) || !takes_mean) return;
    auto variance_word = [&](std::size_t k) {
        if (!is_word(s.tokens[k])) return false;
        const std::string& w = s.tokens[k].lower;
        return w == "variance" || w == "varience" || w == "varianse" || w == "var";
    };
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "deviation" || w == "deviaton" || w == "sd" || w == "sigma" || w == "σ" || w == "std" || w == "stdev")
            return;
        if (!variance_word(i)) continue;
        std::size_t k = i + 1;
        while (k < s.n && k <= i + 3 &&
               (word_at(s, k, "of") || word_at(s, k, "is") || word_at(s, k, "was") || s.tokens[k].text == "=" ||
                s.tokens[k].text == ":"))
            ++k;
        if (k >= s.n || !free_number_at(s, k) || percent_mark(s, k) > 0 || !(s.tokens[k].value > 0)) continue;
        if (at) return;  // two variances
        at = k;
    }
    if (!at) return;
    s.place(sigma->symbol, InputValue::real(std::sqrt(s.tokens[*at].value)));
    s.used[*at] = true;
}

// "lambda = 4.6 per 10-minute window", "3.4 customers per 5 min": the number
// after "per" sizes the stretch a Poisson mean is counted over. When nothing
// else names a stretch, the chance is asked over that same stretch, and the
// number is no value of its own.
void set_aside_stretch_of_stated_mean(ReadState& s) {
    const bool mean_of_events = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return lower_text(in.meaning).starts_with("the mean number of events");
    });
    if (!mean_of_events) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || !word_at(s, i - 1, "per")) continue;
        if (at) return;
        at = i;
    }
    if (!at || percent_mark(s, *at) > 0) return;
    std::size_t unit = *at + 1;
    if (unit < s.n && s.tokens[unit].text == "-" && !s.tokens[unit].space_before) ++unit;
    if (unit >= s.n || !is_word(s.tokens[unit])) return;
    static const WordSet kStretch{"second", "sec", "minute", "min", "hour", "hr", "day", "night", "shift", "week",
                                  "month", "quarter", "year", "weekend", "fortnight", "season", "half", "double",
                                  "twice", "in", "over", "during", "within", "across", "throughout", "for", "per",
                                  "each", "every", "next"};
    const std::string named = normalize_word(s.tokens[unit].lower);
    for (std::size_t k = 0; k < s.n; ++k) {
        if (k + 1 == *at || (k >= *at && k <= unit) || !is_word(s.tokens[k])) continue;
        const std::string w = normalize_word(s.tokens[k].lower);
        if (w == named || kStretch.contains(w) || kStretch.contains(s.tokens[k].lower)) return;
    }
    s.used[*at] = true;
}

// "legs of exactly 3 km each", "the same $60 every month", "over the 100 m":
// rates averaged by their harmonic mean are over equal amounts, and the
// amount, once the rates are read, is what makes the mean harmonic, no value
// of the list.
void set_aside_equal_amount_of_harmonic_mean(ReadState& s) {
    if (lower_text(s.procedure.name).find("harmonic") == std::string::npos || placed_arrays(s).empty()) return;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || percent_mark(s, i) > 0) continue;
        std::size_t b = i - 1;
        if (b > 0 && (word_at(s, b, "exactly") || word_at(s, b, "about"))) --b;
        bool amount = word_at(s, b, "same") || word_at(s, b, "equal") ||
                      (b > 0 && word_at(s, b, "the") && (word_at(s, b - 1, "over") || word_at(s, b - 1, "for")));
        for (std::size_t k = i + 1; k < s.n && k <= i + 2 && !amount; ++k) amount = word_at(s, k, "each");
        if (amount) s.used[i] = true;
    }
}

}  // namespace reader

}  // namespace qv
