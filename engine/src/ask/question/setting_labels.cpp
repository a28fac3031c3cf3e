// Numbers that only label or date the setting of a question: exercise and
// course numbers, terms and dates, ages, and the numbers that name a place, a
// team or a thing. Each kind is a record (the use its label nouns carry in the
// model's lexicon, the forms its number takes, what must stand around it) read
// by one pass, so a new kind is a row, not a loop of its own. A number is data only when the words around it say
// so: "Plant 3" names a plant, "a sample of 40 boxes" counts boxes.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

namespace {

// The forms a label's number takes: "7", "8.14", "3(a)" / "3B".
enum LabelForm : unsigned { kWhole = 1, kDotted = 2, kLettered = 4 };

// One kind of label: the use its nouns carry in the model's `setting_label`
// class, and the forms of its number. `timed` marks nouns of time ("week 7"),
// left alone where the capability takes a time, so that "survival to week 7"
// keeps its value. `loose` nouns label in lower case too after an article or
// a preposition ("at plant 3"); the others ("homework 88", "the midterm 74")
// label only with a capital or in the heading of an exercise, since lower
// case they may name graded values.
struct LabelKind {
    std::string_view use;
    unsigned forms;
    bool timed;
    bool loose;
};

// Parts of a course and its exercises ("Exercise 8.14", "Quiz 2"); places,
// teams and people named by a number ("Plant 3", "participant 17");
// stretches of a calendar that name when, not how long ("week 7"); names of
// one variant of a method ("the linear (type 7) rule", "by Method 2"), which
// choose how it is done, not a value of it.
constexpr LabelKind kLabelKinds[] = {
    {"course_part", kWhole | kDotted | kLettered, false, false},
    {"named_thing", kWhole | kLettered, false, true},
    {"calendar_part", kWhole, true, true},
    {"method_variant", kWhole, false, true},
};

bool label_noun(const ReadState& s, std::string_view w, std::string_view use) {
    return s.model.pack.lexicon.serves("setting_label", w, use) || s.model.pack.lexicon.serves("numbered_setting", w, use);
}

bool label_noun_of_any_kind(const ReadState& s, std::string_view w) {
    return std::any_of(std::begin(kLabelKinds), std::end(kLabelKinds),
                       [&](const LabelKind& kind) { return label_noun(s, w, kind.use); });
}

bool whole_at(const ReadState& s, std::size_t k) {
    return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value >= 0 &&
           s.tokens[k].value == std::trunc(s.tokens[k].value) && s.tokens[k].text.find('.') == std::string::npos;
}

bool glued(const ReadState& s, std::size_t k) { return k < s.n && !s.tokens[k].space_before; }

// "3(a)", "2(iii)", "3B": a letter or roman numeral in brackets glued to the
// number, or a capital glued after it, marks one part of a numbered item.
bool lettered_at(const ReadState& s, std::size_t k) {
    if (k + 1 >= s.n || !glued(s, k + 1)) return false;
    const QuestionToken& next = s.tokens[k + 1];
    if (next.text == "(" && k + 3 < s.n && s.tokens[k + 3].text == ")" && is_word(s.tokens[k + 2]) &&
        char_count(s.tokens[k + 2].lower) <= 4)
        return true;
    return is_word(next) && next.text.size() <= 2 && next.text[0] >= 'A' && next.text[0] <= 'Z';
}

// The number after a label noun heads values of its own ("Plant 3: 41, 44",
// "Line 2 = 12.1, 12.5"), so it names a group of data and is left to the
// readers of groups.
bool heads_values(const ReadState& s, std::size_t k) {
    std::size_t j = k + 1;
    if (lettered_at(s, k)) j = s.tokens[k + 1].text == "(" ? k + 4 : k + 2;
    if (j + 1 >= s.n) return false;
    const std::string& t = s.tokens[j].text;
    if (t != ":" && t != "=" && t != "-" && t != "\u2013") return false;
    // "HW 5 - Question 2(b)", "Quiz 6 - Problem 2": a dash before the next
    // label of a heading joins two labels.
    if ((t == "-" || t == "\u2013") && is_word(s.tokens[j + 1]) && s.tokens[j + 1].text[0] >= 'A' &&
        s.tokens[j + 1].text[0] <= 'Z' && label_noun_of_any_kind(s, s.tokens[j + 1].lower))
        return false;
    // "Store 1: billing 32, ...": a word may name the first value.
    for (std::size_t v = j + 1; v < s.n && v <= j + 2; ++v)
        if (s.tokens[v].kind == QuestionTokenKind::Number || s.tokens[v].kind == QuestionTokenKind::List) return true;
    return false;
}

// The heading of an exercise: from the start of the question to its first
// colon or full stop, when it opens with a capital ("Unit 4 Lesson 12,
// Problem 3 (Period 5)."). The stop of "p." or "ed." ends no heading.
std::size_t heading_stop(const ReadState& s) {
    if (s.n == 0 || !is_word(s.tokens[0]) || !(s.tokens[0].text[0] >= 'A' && s.tokens[0].text[0] <= 'Z')) return 0;
    static constexpr std::string_view kShort[] = {"p", "pp", "ed", "edn", "no", "vol", "ch", "sec", "mrs", "mr", "ms", "dr", "prof", "st"};
    for (std::size_t k = 0; k < s.n; ++k) {
        const std::string& t = s.tokens[k].text;
        if (t == ":" || t == "?" || t == "!" || t == ";") return k;
        if (t == "." && !(k > 0 && is_word(s.tokens[k - 1]) &&
                          std::find(std::begin(kShort), std::end(kShort), s.tokens[k - 1].lower) != std::end(kShort)))
            return k;
    }
    return s.n;
}

// "a", "the", "at", "in", "(": words before a lower-case noun that make it a name.
bool names_after(const ReadState& s, std::size_t w) {
    if (w == 0) return false;
    static constexpr std::string_view kBefore[] = {"a", "an", "the", "at", "in", "from", "on", "of", "to", "for",
                                                   "with", "by", "near", "vs", "versus", "and", "(", "each", "every"};
    auto naming = [&](const QuestionToken& t) {
        return std::find(std::begin(kBefore), std::end(kBefore), t.lower) != std::end(kBefore) ||
               std::find(std::begin(kBefore), std::end(kBefore), t.text) != std::end(kBefore);
    };
    if (naming(s.tokens[w - 1])) return true;
    // "mileage per van, week 12.", "Source: mast logger, site 4.": set off by
    // a comma and closing its sentence, the noun and its number label what
    // was said before them.
    if (s.tokens[w - 1].text == "," && w + 1 < s.n &&
        (w + 2 == s.n || sentence_end(s.tokens[w + 2]) || s.tokens[w + 2].text == ";" || s.tokens[w + 2].text == ")"))
        return true;
    // "at pumping station 11", "in the server room 4": one word that says
    // which kind of place, between them.
    const QuestionToken& kind = s.tokens[w - 1];
    if (w >= 2 && is_word(kind) && char_count(kind.lower) >= 3 && !is_stop_word(kind.lower) &&
        kind.text[0] >= 'a' && kind.text[0] <= 'z' && s.tokens[w - 2].lower != "(" && naming(s.tokens[w - 2]))
        return true;
    // "Moulding press 11 made ...", "... . Pumping station 4 ...": the word
    // of the kind may open the question or a sentence.
    return is_word(kind) && char_count(kind.lower) >= 3 && !is_stop_word(kind.lower) && kind.text[0] >= 'A' &&
           kind.text[0] <= 'Z' && s.tokens[w].text[0] >= 'a' && s.tokens[w].text[0] <= 'z' &&
           (w == 1 || sentence_end(s.tokens[w - 2])) && !names_some_capability(s.index, normalize_word(kind.lower));
}

// "plant 2 fills bags", "room 214 gets 3.2 calls", "floor 3 answers the
// calls": a word ending in s after the number, followed by an article, a
// number or a plural noun, is what the named thing does, not what the number
// counts ("unit 4 students took ...").
bool says_of_it(const ReadState& s, std::size_t v) {
    static constexpr std::string_view kAfterVerb[] = {"a", "an", "the", "its", "their", "his", "her", "our", "my",
                                                      "your", "about", "around", "up", "out"};
    const std::size_t j = v + 1;
    if (j >= s.n || s.tokens[v].lower.size() < 4) return false;
    if (s.tokens[j].kind == QuestionTokenKind::Number) return true;
    // "line 3 gives: 497, 502, ...": the values the named thing gave follow.
    if (s.tokens[j].text == ":" && j + 1 < s.n &&
        (s.tokens[j + 1].kind == QuestionTokenKind::Number || s.tokens[j + 1].kind == QuestionTokenKind::List))
        return true;
    if (!is_word(s.tokens[j])) return false;
    return std::find(std::begin(kAfterVerb), std::end(kAfterVerb), s.tokens[j].lower) != std::end(kAfterVerb) ||
           (plural_noun(s.tokens[j]) && !time_unit_word(s, j));
}

bool year_at(const ReadState& s, std::size_t k);
bool month_at(const ReadState& s, std::size_t k);
bool course_code_at(const ReadState& s, std::size_t k, bool in_heading = false);
bool course_title_at(const ReadState& s, std::size_t k);

// The whole-number token after a label noun at w, if the words around say it names.
std::optional<std::size_t> label_number_after(const ReadState& s, std::size_t w, const LabelKind& kind,
                                              bool takes_time, std::size_t heading) {
    if (!is_word(s.tokens[w]) || !label_noun(s, s.tokens[w].lower, kind.use)) return std::nullopt;
    if (kind.timed && takes_time) return std::nullopt;
    const std::size_t k = w + 1;
    if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number || s.used[k] || s.spelled[k]) return std::nullopt;
    const QuestionToken& t = s.tokens[k];
    const bool dotted = t.text.find('.') != std::string::npos;
    // "room 1.05", "flat 3.2": a room or flat numbered by floor and door.
    if (dotted ? !(kind.forms & kDotted) && !label_noun(s, s.tokens[w].lower, "place_number") : !whole_at(s, k))
        return std::nullopt;
    if (percent_mark(s, k) > 0 || !(t.value >= 1)) return std::nullopt;
    const bool capital = s.tokens[w].text[0] >= 'A' && s.tokens[w].text[0] <= 'Z';
    // "problem 3.7:", "see table 2.1.": a dotted number that ends its phrase
    // names an item of a book or course, in lower case too.
    const bool dotted_item = dotted && label_noun(s, s.tokens[w].lower, "dotted_item") &&
                             (k + 1 >= s.n || (!is_word(s.tokens[k + 1]) && s.tokens[k + 1].kind != QuestionTokenKind::Number &&
                                               s.tokens[k + 1].text != "-" && s.tokens[k + 1].text != "%"));
    if (!capital && k >= heading && !(kind.loose && names_after(s, w)) && !dotted_item) return std::nullopt;
    // "per unit 5", "each room 40": a rate or an amount of each, not a name.
    if (w > 0 && (word_at(s, w - 1, "per") || word_at(s, w - 1, "each") || word_at(s, w - 1, "every")))
        return std::nullopt;
    // "3 groups in 12 trials": a number before the noun counts the nouns;
    // "MATH 2150 HW 4", "Biology 110 Lab 3": the number of a course does not.
    // "10 Year 9 pupils": before a capital label whose number a plural follows,
    // the number counts that plural.
    const bool counts_what_follows = capital && k + 1 < s.n && is_word(s.tokens[k + 1]) && plural_noun(s.tokens[k + 1]);
    if (w > 0 && s.tokens[w - 1].kind == QuestionTokenKind::Number && !counts_what_follows &&
        !(capital && (course_code_at(s, w - 1, true) || course_title_at(s, w - 1))))
        return std::nullopt;
    if (lettered_at(s, k) && !(kind.forms & kLettered)) return std::nullopt;
    if (heads_values(s, k)) return std::nullopt;
    // "unit 4 students", "room 3 chairs": a plural after the number may be what it counts.
    std::size_t after = k + 1;
    if (lettered_at(s, k)) after = s.tokens[k + 1].text == "(" ? k + 4 : k + 2;
    if (after < s.n && is_word(s.tokens[after]) && plural_noun(s.tokens[after]) && !capital && !says_of_it(s, after))
        return std::nullopt;
    // "I took the bus 8 times.", "visit the plant 3 time a week": a count of
    // occasions ends its clause; "bus 42 times are normal" names the bus's times.
    if ((word_at(s, after, "times") || word_at(s, after, "time")) &&
        (after + 1 >= s.n || sentence_end(s.tokens[after + 1]) || s.tokens[after + 1].text == "," ||
         word_at(s, after + 1, "a") || word_at(s, after + 1, "per") || word_at(s, after + 1, "each") ||
         word_at(s, after + 1, "in") || word_at(s, after + 1, "and")))
        return std::nullopt;
    // "table 18 22 30", "depot 46 of 520", "term 23 out of 245": values and counts.
    // "unit 2 of STAT 101", "Chapter 3 of Moore": "of" before a name keeps the label.
    const bool of_a_name = word_at(s, after, "of") && after + 1 < s.n && is_word(s.tokens[after + 1]) &&
                           s.tokens[after + 1].text[0] >= 'A' && s.tokens[after + 1].text[0] <= 'Z';
    if (after < s.n && (s.tokens[after].kind == QuestionTokenKind::Number || s.tokens[after].kind == QuestionTokenKind::List ||
                        (word_at(s, after, "of") && !of_a_name) || word_at(s, after, "out") || s.tokens[after].text == "/"))
        return std::nullopt;
    if (after + 1 < s.n && s.tokens[after].text == ";" && s.tokens[after + 1].kind == QuestionTokenKind::Number)
        return std::nullopt;
    // "patient 1 gave 4, 6; patient 2 gave ...", "Line 1 ... line 2": a noun
    // said again with another number enumerates the units of the data.
    for (std::size_t j = 0; j + 1 < s.n; ++j)
        if (j != w && is_word(s.tokens[j]) && s.tokens[j].lower == s.tokens[w].lower &&
            s.tokens[j + 1].kind == QuestionTokenKind::Number && s.tokens[j + 1].value != t.value && j + 1 >= heading &&
            k >= heading)
            return std::nullopt;
    // A run of values after the noun ("grade 3, 4, 2") is data; so is a
    // measure ("a line 2 cm long", "period 5 years"). A year after the comma
    // dates the item ("Test 2, 2025").
    // "In district 9, 132 of 400 households ...": a count of a total after
    // the comma opens the clause the label sets.
    const bool count_of_total_after = after + 2 < s.n && s.tokens[after].text == "," && w > 0 &&
                                      (word_at(s, after + 2, "of") || word_at(s, after + 2, "out")) &&
                                      (w == 1 || sentence_end(s.tokens[w - 2])) && is_word(s.tokens[w - 1]);
    if (after + 1 < s.n && (s.tokens[after].text == "," || word_at(s, after, "and")) &&
        s.tokens[after + 1].kind == QuestionTokenKind::Number && !count_of_total_after &&
        !(capital && s.tokens[after].text == "," && year_at(s, after + 1) &&
          (after + 2 >= s.n || !(s.tokens[after + 2].text == "," || word_at(s, after + 2, "and")))))
        return std::nullopt;
    if (after < s.n && (time_unit_word(s, after) || read_unit_text(s.tokens, k).has_value())) return std::nullopt;
    return k;
}

// "1.8 errors per page ... page 47 has at most 2": the unit a rate is
// counted in, named again with a whole number, says which one of those units
// is meant; the number is no value. Only where the noun says it after "per"
// earlier, and the number is not followed by values, a count or a unit.
std::optional<std::size_t> rate_unit_number_after(const ReadState& s, std::size_t w, bool takes_time) {
    if (w == 0 || !is_word(s.tokens[w])) return std::nullopt;
    const std::size_t k = w + 1;
    if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number || s.used[k] || s.spelled[k]) return std::nullopt;
    if (!whole_at(s, k) || percent_mark(s, k) > 0 || !(s.tokens[k].value >= 1)) return std::nullopt;
    if (takes_time && time_unit_word(s, w)) return std::nullopt;
    if (s.tokens[w - 1].kind == QuestionTokenKind::Number || word_at(s, w - 1, "per") || word_at(s, w - 1, "each") ||
        word_at(s, w - 1, "every"))
        return std::nullopt;
    const std::string noun = normalize_word(s.tokens[w].lower);
    bool rate_unit = false;
    for (std::size_t j = 1; j < w && !rate_unit; ++j)
        rate_unit = word_at(s, j - 1, "per") && is_word(s.tokens[j]) && normalize_word(s.tokens[j].lower) == noun;
    if (!rate_unit) return std::nullopt;
    // "page 47 has ...": the numbered unit is what the words after it are
    // said of; "batch 1: 410, 415", "trial 9)" head values or are data.
    const std::size_t after = k + 1;
    if (after >= s.n || !is_word(s.tokens[after]) || heads_values(s, k)) return std::nullopt;
    if (word_at(s, after, "of") || word_at(s, after, "out") || word_at(s, after, "and") || word_at(s, after, "to"))
        return std::nullopt;
    if (time_unit_word(s, after) || read_unit_text(s.tokens, k).has_value()) return std::nullopt;
    return k;
}

// "STAT 1010", "EPI 505", "IE 5200": a word in capitals followed by a whole
// number of three or four digits is a course or form code. A capital word that
// is one of this capability's symbols, or names some capability, is not.
// `in_heading`: the code stands in the heading of an exercise, where it may
// follow the item it belongs to after a comma ("Exercise 9.21, ECON 2200").
bool course_code_at(const ReadState& s, std::size_t k, bool in_heading) {
    if (k == 0 || !whole_at(s, k) || s.tokens[k].text.size() < 3 || s.tokens[k].text.size() > 4) return false;
    // It heads the question, a sentence or an aside, or follows a preposition
    // ("unit 2 of STAT 101", "students in EPI 505"): "mean 528, SD 117" is a
    // spread, so a comma leads to a code only in a heading.
    static constexpr std::string_view kBefore[] = {"of", "in", "for", "from"};
    if (k >= 2 && !(s.tokens[k - 2].text == "." || s.tokens[k - 2].text == "(" || s.tokens[k - 2].text == "?" ||
                    s.tokens[k - 2].text == "!" ||
                    (in_heading && (s.tokens[k - 2].text == "," || s.tokens[k - 2].text == "-" || s.tokens[k - 2].text == "\u2013")) ||
                    std::find(std::begin(kBefore), std::end(kBefore), s.tokens[k - 2].text) != std::end(kBefore)))
        return false;
    if (k + 1 < s.n && (s.tokens[k + 1].kind == QuestionTokenKind::Number ||
                        (k + 2 < s.n && s.tokens[k + 1].text == "," && s.tokens[k + 2].kind == QuestionTokenKind::Number)))
        return false;
    if (std::binary_search(s.index.naming_words.begin(), s.index.naming_words.end(), s.tokens[k - 1].lower)) return false;
    const QuestionToken& code = s.tokens[k - 1];
    if (!is_word(code) || code.text.size() < 2 || code.text.size() > 6) return false;
    if (!std::all_of(code.text.begin(), code.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return false;
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [&](const ProcedureInput& in) { return lower_text(in.symbol) == code.lower; }))
        return false;
    if (names_some_capability(s.index, code.lower)) return false;
    // "SD 150 g": a course code stands before words, a comma, a bracket or a
    // stop; the colon closing a heading ("STAT 3000: Machine 7 ...") heads no values.
    return (in_heading && k + 1 < s.n && s.tokens[k + 1].text == ":" && k + 1 == heading_stop(s)) || !heads_values(s, k);
}

// "Genetics 201 (Autumn 2025)", "Bio 3C, Worksheet 8": the name of a course
// with its number, heading the question, before an aside, a comma or the
// name of the next item.
bool course_title_at(const ReadState& s, std::size_t k) {
    if (k == 0 || !whole_at(s, k) || s.tokens[k].value < 1) return false;
    const std::size_t w = k - 1;
    // "Soil Science 3", "(BIO 2K)": the name may have up to three words
    // in capitals, opening the question, a sentence or an aside.
    std::size_t first = w;
    while (first > 0 && w - first < 3 && is_word(s.tokens[first - 1]) && s.tokens[first - 1].text[0] >= 'A' &&
           s.tokens[first - 1].text[0] <= 'Z' && !is_stop_word(s.tokens[first - 1].lower))
        --first;
    if (first > 0 && !sentence_end(s.tokens[first - 1]) && s.tokens[first - 1].text != "(") return false;
    const QuestionToken& name = s.tokens[w];
    // A one-word name may be a capability's ("Median 3"); a title of more
    // words ("Business Statistics 1") names a course.
    if (!is_word(name) || name.text.size() < 3 || !(name.text[0] >= 'A' && name.text[0] <= 'Z') ||
        is_stop_word(name.lower) || (first == w && names_some_capability(s.index, normalize_word(name.lower))))
        return false;
    if (lettered_at(s, k) && s.tokens[k + 1].text != "(") return true;
    if (k + 2 >= s.n) return false;
    const QuestionToken& next = s.tokens[k + 1];
    if (next.text == "(") return is_word(s.tokens[k + 2]) && s.tokens[k + 2].text[0] >= 'A' && s.tokens[k + 2].text[0] <= 'Z';
    const bool dash = next.text == "-" || next.text == "\u2013";
    // "Nursing Maths 3 - Week 4 worksheet": a dash before the next label;
    // "Atmospheric Science 210 - January 2021 exam": or before its date.
    if (dash) return (is_word(s.tokens[k + 2]) && s.tokens[k + 2].text[0] >= 'A' && s.tokens[k + 2].text[0] <= 'Z' &&
                      (label_noun_of_any_kind(s, s.tokens[k + 2].lower) || month_at(s, k + 2))) ||
                     year_at(s, k + 2);
    const std::size_t part = next.text == "," ? k + 2 : k + 1;
    return is_word(s.tokens[part]) && s.tokens[part].text[0] >= 'A' && s.tokens[part].text[0] <= 'Z' &&
           label_noun(s, s.tokens[part].lower, "course_part");
}

// "3rd ed.", "2nd edition": the edition of a book.
bool edition_at(const ReadState& s, std::size_t k) {
    static constexpr std::string_view kOrdinal[] = {"st", "nd", "rd", "th"};
    static constexpr std::string_view kEditions[] = {"ed", "edn", "edition", "printing", "revision"};
    return whole_at(s, k) && k + 2 < s.n && glued(s, k + 1) && is_word(s.tokens[k + 1]) &&
           std::find(std::begin(kOrdinal), std::end(kOrdinal), s.tokens[k + 1].lower) != std::end(kOrdinal) &&
           is_word(s.tokens[k + 2]) &&
           std::find(std::begin(kEditions), std::end(kEditions), s.tokens[k + 2].lower) != std::end(kEditions);
}

// "1st graders", "the 4th grade", "on 5th Avenue", "the 3rd floor": an
// ordinal glued to its number before a noun the model's `setting_label` class
// marks `after_ordinal` names a school year, a street or a storey and counts
// nothing ("the 4th try" stays a value).
bool ordinal_label_at(const ReadState& s, std::size_t k) {
    static constexpr std::string_view kOrdinal[] = {"st", "nd", "rd", "th"};
    return whole_at(s, k) && s.tokens[k].value >= 1 && k + 2 < s.n && glued(s, k + 1) && is_word(s.tokens[k + 1]) &&
           std::find(std::begin(kOrdinal), std::end(kOrdinal), s.tokens[k + 1].lower) != std::end(kOrdinal) &&
           is_word(s.tokens[k + 2]) && label_noun(s, s.tokens[k + 2].lower, "after_ordinal");
}

// "at 3 o'clock", "a 10 point scale", "a 7-point rating scale", "our 2
// storey house": a clock time, the length of a rating scale, or a number
// before a noun of the model's `setting_label` class marked `sized_by_number`
// says what the setting is like and counts nothing the question asks about.
bool describes_the_setting_at(const ReadState& s, std::size_t k) {
    if (!whole_at(s, k) || s.tokens[k].value < 1) return false;
    if (word_at(s, k + 1, "o'clock") || word_at(s, k + 1, "o\u2019clock") || word_at(s, k + 1, "oclock"))
        return s.tokens[k].value <= 12;
    std::size_t j = k + 1;
    if (j < s.n && s.tokens[j].text == "-" && glued(s, j) && glued(s, j + 1)) ++j;
    if (word_at(s, j, "point"))
        return word_at(s, j + 1, "scale") || (j + 1 < s.n && is_word(s.tokens[j + 1]) && word_at(s, j + 2, "scale"));
    return j < s.n && is_word(s.tokens[j]) && label_noun(s, s.tokens[j].lower, "sized_by_number") && j + 1 < s.n &&
           is_word(s.tokens[j + 1]) && !is_stop_word(s.tokens[j + 1].lower);
}

// A heading holds an item of a course: "Exercise 8.14", "Quiz 2", "Q3", a
// course code or title. A first sentence without one ("Line 1 produced ...",
// "Every month I review 60 charts") is no heading.
std::size_t heading_end(const ReadState& s) {
    const std::size_t end = heading_stop(s);
    for (std::size_t k = 0; k < end; ++k) {
        const QuestionToken& t = s.tokens[k];
        if (t.kind == QuestionTokenKind::Number && (course_code_at(s, k) || course_title_at(s, k))) return end;
        // "Week 2 quiz, ...": an item of a course after a label's number, the
        // label written with its capital ("I grade 25 homework submissions" counts them).
        if (is_word(t) && k >= 2 && s.tokens[k - 1].kind == QuestionTokenKind::Number && label_noun(s, t.lower, "course_part") &&
            !plural_noun(t) && is_word(s.tokens[k - 2]) && s.tokens[k - 2].text[0] >= 'A' && s.tokens[k - 2].text[0] <= 'Z' &&
            std::any_of(std::begin(kLabelKinds), std::end(kLabelKinds),
                        [&](const LabelKind& kind) { return label_noun(s, s.tokens[k - 2].lower, kind.use); }))
            return end;
        // "Tutor sheet 3.", "Practice paper 2:": a short heading of a few
        // words that a course item and its number close.
        if (is_word(t) && end <= 5 && k + 2 == end && s.tokens[k + 1].kind == QuestionTokenKind::Number &&
            label_noun(s, t.lower, "course_part") && is_word(s.tokens[0]) && s.tokens[0].text[0] >= 'A' &&
            s.tokens[0].text[0] <= 'Z')
            return end;
        if (!is_word(t) || !(t.text[0] >= 'A' && t.text[0] <= 'Z')) continue;
        if (label_noun(s, t.lower, "course_part") && k + 1 < end && s.tokens[k + 1].kind == QuestionTokenKind::Number) return end;
        // "Problem set 2", "Lab worksheet 4": two nouns of a course's items name one.
        if (label_noun(s, t.lower, "course_part") && k + 2 < end && is_word(s.tokens[k + 1]) &&
            label_noun(s, s.tokens[k + 1].lower, "course_part") && s.tokens[k + 2].kind == QuestionTokenKind::Number)
            return end;
        if (t.lower.size() >= 2 && t.lower[0] == 'q' &&
            std::all_of(t.lower.begin() + 1, t.lower.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return end;
    }
    return 0;
}

bool dates_the_setting(const ReadState& s, std::size_t k);

// Ages that say who is meant: "adults aged 30 to 45", "(age 52)", "Joe,
// 34, runs ...", "18-25 years old". A run of ages ("ages 34, 45, 52") is
// data, and so is an age where the capability takes a time or a point to
// predict at (left to the caller).
bool tells_an_age(const ReadState& s, std::size_t k) {
    if (!whole_at(s, k) || s.tokens[k].value < 1 || s.tokens[k].value > 120) return false;
    auto joins = [&](std::size_t j) {
        return j < s.n && (word_at(s, j, "to") || word_at(s, j, "and") || s.tokens[j].text == "-" || s.tokens[j].text == "\u2013");
    };
    // The first age of a span, and the token after the span.
    std::size_t first = k, after = k + 1;
    if (k >= 2 && joins(k - 1) && whole_at(s, k - 2)) first = k - 2;
    else if (joins(k + 1) && whole_at(s, k + 2)) after = k + 3;
    if (after < s.n && s.tokens[after].text == "+") ++after;  // "aged 51+"
    if (after < s.n && s.tokens[after].text == "," && after + 1 < s.n && s.tokens[after + 1].kind == QuestionTokenKind::Number)
        return false;
    // "age 25 32 41 ...", "Aged 18-34: 45, 38": a run of ages, or a span heading a row.
    if (after < s.n && (s.tokens[after].kind == QuestionTokenKind::Number || s.tokens[after].text == ":")) return false;
    if (first > 0 && (word_at(s, first - 1, "aged") || word_at(s, first - 1, "age"))) return true;
    if (word_at(s, after, "years") && word_at(s, after + 1, "old")) return true;
    // "Joe, 34, runs": an age set off by commas after a name, before what is told.
    return first == k && after == k + 1 && k >= 2 && s.tokens[k - 1].text == "," && is_word(s.tokens[k - 2]) &&
           s.tokens[k - 2].text[0] >= 'A' && s.tokens[k - 2].text[0] <= 'Z' && !plural_noun(s.tokens[k - 2]) &&
           !names_some_capability(s.index, normalize_word(s.tokens[k - 2].lower)) && after + 1 < s.n &&
           s.tokens[after].text == "," && is_word(s.tokens[after + 1]) && s.tokens[after + 1].text[0] >= 'a' &&
           s.tokens[after + 1].text[0] <= 'z';
}

// "(opened 2015, 9 nurses)": a date that shares an aside with another number
// is left to the reading of asides, which weighs the two together.
bool shares_an_aside(const ReadState& s, std::size_t k, const std::vector<bool>& label) {
    std::size_t open = k, close = k;
    while (open > 0 && k - open < 16 && s.tokens[open - 1].text != "(" && s.tokens[open - 1].text != ")") --open;
    while (close + 1 < s.n && close - k < 16 && s.tokens[close + 1].text != ")" && s.tokens[close + 1].text != "(") ++close;
    if (open == 0 || s.tokens[open - 1].text != "(" || close + 1 >= s.n || s.tokens[close + 1].text != ")") return false;
    for (std::size_t j = open; j <= close; ++j)
        if (j != k && s.tokens[j].kind == QuestionTokenKind::Number && !label[j] && !dates_the_setting(s, j)) return true;
    return false;
}

bool season_word(const ReadState& s, const QuestionToken& t) {
    return is_word(t) && s.model.pack.lexicon.has("season", t.lower);
}

bool year_at(const ReadState& s, std::size_t k) {
    return whole_at(s, k) && s.tokens[k].text.size() == 4 && s.tokens[k].value >= 1900 && s.tokens[k].value <= 2099;
}

bool month_at(const ReadState& s, std::size_t k) {
    if (k >= s.n || !is_word(s.tokens[k])) return false;
    const std::string& w = s.tokens[k].lower;
    return s.tokens[k].text == "May" || (w != "may" && is_month_name(w)) ||
           s.model.pack.lexicon.has("month_abbreviation", w);
}

bool weekday_at(const ReadState& s, std::size_t k) {
    // Only a day written in full ("Tuesday 10:30") dates the setting here.
    return k < s.n && is_word(s.tokens[k]) && s.model.pack.lexicon.is_base("weekday", s.tokens[k].lower);
}

// The first number of "9/30" or "9/30/2025" at k, or any of its numbers,
// after "due", "dated" or "deadline": a day and a month, each glued to its slash.
bool slash_date_at(const ReadState& s, std::size_t k) {
    auto part = [&](std::size_t j) { return j < s.n && whole_at(s, j) && s.tokens[j].value >= 1; };
    auto slash = [&](std::size_t j) { return j < s.n && s.tokens[j].text == "/" && glued(s, j) && glued(s, j + 1); };
    std::size_t first = k;
    if (k >= 2 && slash(k - 1) && part(k - 2)) first = k - 2;
    if (first >= 2 && slash(first - 1) && part(first - 2)) first -= 2;
    if (first == 0 || !part(first) || !slash(first + 1) || !part(first + 2)) return false;
    const double a = s.tokens[first].value, b = s.tokens[first + 2].value;
    if (a > 31 || b > 31 || (a > 12 && b > 12)) return false;
    std::size_t w = first - 1;
    if (s.tokens[w].text == ":" && w > 0) --w;
    return word_at(s, w, "due") || word_at(s, w, "dated") || word_at(s, w, "deadline") || word_at(s, w, "submitted");
}

// "2021/22", "2019/2020": a school year or season that spans two calendar
// years, the second written in full or by its last two digits. `k` is either.
bool spans_two_years(const ReadState& s, std::size_t k) {
    auto slash = [&](std::size_t j) { return j < s.n && s.tokens[j].text == "/" && glued(s, j) && glued(s, j + 1); };
    auto follows = [&](std::size_t first, std::size_t j) {
        if (!whole_at(s, j)) return false;
        const double y = s.tokens[first].value, v = s.tokens[j].value;
        return (s.tokens[j].text.size() == 2 && v == std::fmod(y + 1, 100.0)) || (year_at(s, j) && v == y + 1);
    };
    if (year_at(s, k) && slash(k + 1) && follows(k, k + 2)) return true;
    return k >= 2 && slash(k - 1) && year_at(s, k - 2) && follows(k - 2, k);
}

// "8:00", "at 9:30", "2 pm", "between 7 and 9 am": a time of day says when
// the setting happens. Minutes are two digits under 60 and the hour at most
// 24, so "a 9:3:3:1 ratio" and "odds of 3:1" stay values; a bare "h:mm" needs
// a word of time before it or "am"/"pm" after it. `k` is the hour or the minutes.
bool time_of_day_at(const ReadState& s, std::size_t k) {
    auto meridiem = [&](std::size_t j) {
        return word_at(s, j, "am") || word_at(s, j, "pm") || word_at(s, j, "a.m.") || word_at(s, j, "p.m.") ||
               word_at(s, j, "a.m") || word_at(s, j, "p.m");
    };
    auto hour = [&](std::size_t j) { return whole_at(s, j) && s.tokens[j].value <= 24 && s.tokens[j].text.size() <= 2; };
    auto clock = [&](std::size_t h) {
        return hour(h) && h + 2 < s.n && s.tokens[h + 1].text == ":" && glued(s, h + 1) && glued(s, h + 2) &&
               whole_at(s, h + 2) && s.tokens[h + 2].text.size() == 2 && s.tokens[h + 2].value < 60 &&
               !(h + 3 < s.n && s.tokens[h + 3].text == ":") && !(h > 0 && s.tokens[h - 1].text == ":" && glued(s, h));
    };
    static constexpr std::string_view kWhen[] = {"at",    "from",  "between", "until", "till",  "to",     "and",
                                                 "by",    "before", "after",  "around", "about", "-",
                                                 "\u2013", "(",    ",",       "on",    "opens", "closes", "starting",
                                                 "since"};
    auto when_before = [&](std::size_t h) {
        if (h == 0) return false;
        const QuestionToken& b = s.tokens[h - 1];
        return std::find(std::begin(kWhen), std::end(kWhen), b.lower) != std::end(kWhen) || weekday_at(s, h - 1);
    };
    std::size_t h = k;
    if (!clock(h) && k >= 2 && clock(k - 2)) h = k - 2;
    if (clock(h)) return meridiem(h + 3) || when_before(h);
    // "2 am", "4 pm", "between 2 and 4 am": an hour before its half of the day.
    if (!hour(k) || s.tokens[k].value < 1 || s.tokens[k].value > 12) return false;
    if (meridiem(k + 1)) return true;
    return k + 3 < s.n && (word_at(s, k + 1, "and") || word_at(s, k + 1, "to") || s.tokens[k + 1].text == "-") &&
           hour(k + 2) && s.tokens[k + 2].value >= 1 && s.tokens[k + 2].value <= 12 && meridiem(k + 3);
}

// Years and dates that say when: "Fall 2025", "Oct 2021", "12 April", "1 to
// 15 April", "(2024)", "(2020 harvest)", "Tuesday 10:30". `k` is the number.
bool dates_the_setting(const ReadState& s, std::size_t k) {
    if (year_at(s, k)) {
        if (k > 0 && (season_word(s, s.tokens[k - 1]) || month_at(s, k - 1))) return true;
        // "(2024)", "(2021 edition)", "(Cohort 2021)": a year in brackets with
        // at most one word and no other number beside it.
        std::size_t open = k, close = k;
        while (open > 0 && k - open < 3 && s.tokens[open - 1].text != "(" && is_word(s.tokens[open - 1])) --open;
        while (close + 1 < s.n && close - k < 2 && s.tokens[close + 1].text != ")" && is_word(s.tokens[close + 1])) ++close;
        if (open > 0 && s.tokens[open - 1].text == "(" && close + 1 < s.n && s.tokens[close + 1].text == ")" &&
            (close == k || (!plural_noun(s.tokens[close]) && !time_unit_word(s, k + 1) &&
                            !read_unit_text(s.tokens, k).has_value())))
            return true;
    }
    // "(2019 exam, Section B)", "(2019, hall 6)": a year opening an aside,
    // alone or with one word, before a comma and more words of the setting.
    if (year_at(s, k) && k > 0 && s.tokens[k - 1].text == "(") {
        std::size_t j = k + 1;
        if (j < s.n && is_word(s.tokens[j]) && !plural_noun(s.tokens[j]) && !time_unit_word(s, j)) ++j;
        if (j + 1 < s.n && s.tokens[j].text == "," && is_word(s.tokens[j + 1])) return true;
    }
    // "joined in 2019 makes ...", "since 2017 has": a year after "in" or
    // "since" dates what follows, even before a verb that ends in s. A round
    // thousand or hundred ("in 2000 trials") may be a count and stays.
    // "In 2023 two schools ran ...": opening the question, before a count said in words, too.
    const bool opens = k == 1 || (k >= 2 && is_word(s.tokens[k - 2]));
    if (year_at(s, k) && std::fmod(s.tokens[k].value, 100.0) != 0 && opens &&
        (word_at(s, k - 1, "in") || word_at(s, k - 1, "since") || word_at(s, k - 1, "during")) &&
        (k + 1 >= s.n || s.tokens[k + 1].kind != QuestionTokenKind::Number || s.spelled[k + 1]))
        return true;
    // "12 April", "due 2 May", "1 to 15 April 2023", "between 1 and 30 June".
    if (whole_at(s, k) && s.tokens[k].value >= 1 && s.tokens[k].value <= 31) {
        if (month_at(s, k + 1)) return true;
        if (k + 3 < s.n && (word_at(s, k + 1, "to") || word_at(s, k + 1, "and") || s.tokens[k + 1].text == "-" ||
                            s.tokens[k + 1].text == "\u2013") &&
            whole_at(s, k + 2) && s.tokens[k + 2].value <= 31 && s.tokens[k + 2].value > s.tokens[k].value &&
            month_at(s, k + 3))
            return true;
    }
    // "due 9/30", "dated 14/3/2024", "deadline 3/14": a day and month written
    // with slashes after a word that dates a piece of work. "18/20" after
    // other words is a count of a total and stays.
    if (slash_date_at(s, k)) return true;
    if (spans_two_years(s, k) || time_of_day_at(s, k)) return true;
    // "Tuesday 10:30", "Tuesday 8 am": a time of a weekday ("Monday 14" is a count).
    const bool clock = k + 1 < s.n && (word_at(s, k + 1, "am") || word_at(s, k + 1, "pm") ||
                                       (s.tokens[k + 1].text == ":" && glued(s, k + 1) && glued(s, k + 2) && whole_at(s, k + 2)));
    if (k > 0 && weekday_at(s, k - 1) && whole_at(s, k) && s.tokens[k].value <= 24 && clock) return true;
    if (k >= 3 && s.tokens[k - 1].text == ":" && glued(s, k - 1) && glued(s, k) && weekday_at(s, k - 3)) return true;
    return false;
}

// "Final Exam, 2021, Question 5:", "PSYC 220, Problem Set 2 (Sleep), 2023:":
// a year standing alone between the commas, dashes or stops of a heading
// dates the exercise.
bool year_of_a_heading(const ReadState& s, std::size_t k, std::size_t heading) {
    if (!year_at(s, k) || k == 0 || k >= heading) return false;
    const std::string& before = s.tokens[k - 1].text;
    if (before != "," && before != "-" && before != "\u2013") return false;
    if (k + 1 >= s.n) return true;
    const std::string& after = s.tokens[k + 1].text;
    return after == "," || after == ":" || after == "." || after == ";" || after == ")";
}

// "at 12 Oak Avenue", "88 Mill Rd", "on 230 Queen St.": a whole number
// before one or two words in capitals and a word of the model's
// `address_word` class is a house number.
bool house_number_at(const ReadState& s, std::size_t k) {
    if (!whole_at(s, k) || s.tokens[k].value < 1) return false;
    for (std::size_t j = k + 1; j < s.n && j <= k + 3 && is_word(s.tokens[j]) && s.tokens[j].text[0] >= 'A' &&
                                s.tokens[j].text[0] <= 'Z';
         ++j)
        if (j > k + 1 && s.model.pack.lexicon.has("address_word", s.tokens[j].lower)) return true;
    return false;
}

// "4. [3 marks] The ...", "12) A fair die ...": the number of the exercise
// opening the question, before its words.
bool opening_item_number_at(const ReadState& s, std::size_t k) {
    if (k != 0 || s.n < 3 || s.tokens[0].kind != QuestionTokenKind::Number || s.tokens[0].value < 1 ||
        s.tokens[0].value >= 100)
        return false;
    // "2(b) A fair die ...", "1.3(b)(ii) Each ...": the number of the
    // exercise, whole or dotted, with the letter or numeral of its part glued after it.
    if (s.tokens[1].text == "(" && glued(s, 1) && s.n > 4 && is_word(s.tokens[2]) && char_count(s.tokens[2].lower) <= 4 &&
        s.tokens[3].text == ")") {
        std::size_t next = 4;
        while (next + 2 < s.n && s.tokens[next].text == "(" && glued(s, next) && is_word(s.tokens[next + 1]) &&
               char_count(s.tokens[next + 1].lower) <= 4 && s.tokens[next + 2].text == ")")
            next += 3;
        return next < s.n && is_word(s.tokens[next]) && s.tokens[next].text[0] >= 'A' && s.tokens[next].text[0] <= 'Z';
    }
    if (s.tokens[0].value != std::trunc(s.tokens[0].value)) return false;
    // "4." may be read as one number with its stop.
    const bool stop = s.tokens[0].text.ends_with(".");
    if (!stop && s.tokens[0].text.find('.') != std::string::npos) return false;
    const std::size_t next = stop ? 1 : 2;
    if (!stop && s.tokens[1].text != "." && s.tokens[1].text != ")") return false;
    const QuestionToken& t = s.tokens[next];
    // "[3 marks]" may be read as one bracketed token.
    return (is_word(t) && t.text[0] >= 'A' && t.text[0] <= 'Z') || t.text.starts_with("[") || t.text == "(";
}

// "Question 3 [4 marks]", "(b) (10 points)": what a part of an exam is
// worth. After a value ("Ethics 64 (10 points)") it is the value's weight.
bool marks_of_a_part_at(const ReadState& s, std::size_t k) {
    if (!(whole_at(s, k) && k > 0 && k + 2 < s.n && (s.tokens[k - 1].text == "[" || s.tokens[k - 1].text == "(") &&
          is_word(s.tokens[k + 1]) && s.model.pack.lexicon.has("exam_marks", s.tokens[k + 1].lower) &&
          (s.tokens[k + 2].text == "]" || s.tokens[k + 2].text == ")")))
        return false;
    if (k < 2 || s.tokens[k - 2].kind != QuestionTokenKind::Number) return true;
    // The number before the bracket must itself label a part ("Question 3", "4.").
    return k == 2 || (is_word(s.tokens[k - 3]) && label_noun(s, s.tokens[k - 3].lower, "course_part"));
}

// "plots 3, 7 and 12", "Districts 3 and 8", "IDs 101 to 110": whole numbers
// after a plural label noun, joined by commas, "and" or "to", name the things.
// The numbers of the run, or none when it is no such list of names.
std::vector<std::size_t> plural_label_run(const ReadState& s, std::size_t w) {
    if (!is_word(s.tokens[w])) return {};
    std::string noun = s.tokens[w].lower;
    if (noun == "ids") noun = "id";
    else if (noun.size() > 3 && noun.ends_with("s")) noun.pop_back();
    else return {};
    if (noun.ends_with("ie")) noun = noun.substr(0, noun.size() - 2) + "y";
    const bool named = noun == "id" || std::any_of(std::begin(kLabelKinds), std::end(kLabelKinds), [&](const LabelKind& kind) {
                           return !kind.timed && label_noun(s, noun, kind.use);
                       });
    if (!named) return {};
    std::vector<std::size_t> run;
    std::size_t k = w + 1;
    while (whole_at(s, k) && !s.used[k]) {
        run.push_back(k);
        if (k + 2 < s.n && (s.tokens[k + 1].text == "," || word_at(s, k + 1, "and") || word_at(s, k + 1, "to") ||
                            s.tokens[k + 1].text == "-" || s.tokens[k + 1].text == "\u2013"))
            k += 2;
        else if (k + 3 < s.n && s.tokens[k + 1].text == "," && word_at(s, k + 2, "and"))
            k += 3;
        else
            break;
    }
    // Two to four names, rising, and no values headed by the last. A range
    // from 1 ("students 1 to 4") numbers the units along a side of a table
    // and is left to the readers of tables.
    if (run.size() < 2 || run.size() > 4 || heads_values(s, run.back())) return {};
    if (s.tokens[run.front()].value == 1) return {};
    for (std::size_t r = 1; r < run.size(); ++r)
        if (s.tokens[run[r]].value <= s.tokens[run[r - 1]].value) return {};
    return run;
}

// "Room F.07", "Bay C-4", "in room B.204": a label noun before a code of
// one or two capitals joined by a stop or a hyphen to a number names a place;
// the number is part of its name. The number of the code, if so.
std::optional<std::size_t> coded_label_number_after(const ReadState& s, std::size_t w, std::size_t heading) {
    if (w + 2 >= s.n || !is_word(s.tokens[w]) || !is_word(s.tokens[w + 1])) return std::nullopt;
    const std::string& code = s.tokens[w + 1].text;
    if (code.empty() || code.size() > 2 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return std::nullopt;
    // "G.12" is read as the letter and the decimal ".12" glued to it; "C-4"
    // as the letter, the hyphen and the number, or the letter and "-4".
    std::size_t k = w + 2;
    const std::string& join = s.tokens[k].text;
    if (!glued(s, k)) return std::nullopt;
    if ((join == "." || join == "-") && glued(s, k + 1)) ++k;
    else if (!(s.tokens[k].kind == QuestionTokenKind::Number && (join.starts_with(".") || join.starts_with("-")) &&
               join.size() >= 2 && join.find_first_not_of("0123456789", 1) == std::string::npos))
        return std::nullopt;
    if (s.tokens[k].kind != QuestionTokenKind::Number || s.used[k]) return std::nullopt;
    if (k == w + 3 && (s.tokens[k].value < 0 || s.tokens[k].value != std::trunc(s.tokens[k].value))) return std::nullopt;
    const std::string& noun = s.tokens[w].lower;
    const bool named = label_noun(s, noun, "named_thing") || label_noun(s, noun, "course_part");
    const bool capital = s.tokens[w].text[0] >= 'A' && s.tokens[w].text[0] <= 'Z';
    if (!named || (!capital && k >= heading && !names_after(s, w)) || heads_values(s, k)) return std::nullopt;
    // "Room B.204: 41, 44": values after the code belong to the place.
    if (k + 1 < s.n && (s.tokens[k + 1].kind == QuestionTokenKind::Number || s.tokens[k + 1].kind == QuestionTokenKind::List))
        return std::nullopt;
    return k;
}

}  // namespace

void set_aside_parts_not_asked(ReadState& s);

void set_aside_setting_labels(ReadState& s) {
    set_aside_parts_not_asked(s);
    // "survival to week 7", "predict for week 7": a time, or a point a line
    // predicts at, is a value a capability may take.
    const bool takes_time = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return meaning_has(in, {"time"}) || meaning_has(in, {"predict"});
    });
    const std::size_t heading = heading_end(s);
    // Found first and set aside together: when every number of the question
    // is a label ("the chance it hits in 2068"), the label may be all it asks
    // about, and none is set aside.
    std::vector<bool> label(s.n, false);
    for (std::size_t w = 0; w + 1 < s.n; ++w) {
        if (const std::vector<std::size_t> run = plural_label_run(s, w); !run.empty()) {
            for (std::size_t r : run) label[r] = true;
            continue;
        }
        if (const std::optional<std::size_t> k = coded_label_number_after(s, w, heading)) {
            label[*k] = true;
            continue;
        }
        bool labelled = false;
        for (const LabelKind& kind : kLabelKinds)
            if (const std::optional<std::size_t> k = label_number_after(s, w, kind, takes_time, heading)) {
                label[*k] = labelled = true;
                // "Test 2, 2025": the year that dates the labelled item.
                if (*k + 2 < s.n && s.tokens[*k + 1].text == "," && year_at(s, *k + 2)) label[*k + 2] = true;
                break;
            }
        if (labelled) continue;
        if (const std::optional<std::size_t> k = rate_unit_number_after(s, w, takes_time)) {
            label[*k] = true;
            // "a 200-page manuscript ... page 47": asked of one numbered
            // unit, the size of the whole in those units is the setting's.
            const std::string noun = normalize_word(s.tokens[w].lower);
            for (std::size_t j = 0; j + 2 < w; ++j)
                if (s.tokens[j].kind == QuestionTokenKind::Number && whole_at(s, j) && s.tokens[j + 1].text == "-" &&
                    glued(s, j + 1) && glued(s, j + 2) && is_word(s.tokens[j + 2]) &&
                    normalize_word(s.tokens[j + 2].lower) == noun)
                    label[j] = true;
        }
    }
    auto open = [&](std::size_t k) {
        return s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] && !s.spelled[k] && !label[k] &&
               percent_mark(s, k) == 0;
    };
    // Codes and titles first, so that a date beside one in an aside ("(2017
    // final, STAT 200)") shares it with a label, not with a value.
    for (std::size_t k = 0; k < s.n; ++k)
        if (open(k) && (course_code_at(s, k, k < heading) || course_title_at(s, k) || edition_at(s, k) ||
                        ordinal_label_at(s, k) || describes_the_setting_at(s, k) || house_number_at(s, k) ||
                        marks_of_a_part_at(s, k) || year_of_a_heading(s, k, heading) || opening_item_number_at(s, k)))
            label[k] = true;
    for (std::size_t k = 0; k < s.n; ++k) {
        if (!open(k)) continue;
        if ((dates_the_setting(s, k) || dates_something(s, k)) && !shares_an_aside(s, k, label)) label[k] = true;
        else if (!takes_time && tells_an_age(s, k)) label[k] = true;
    }
    bool other = false;
    for (std::size_t k = 0; k < s.n && !other; ++k)
        other = !label[k] && !s.used[k] &&
                (s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].kind == QuestionTokenKind::List);
    if (!other) return;
    for (std::size_t k = 0; k < s.n; ++k)
        if (label[k]) s.used[k] = true;
}

}  // namespace reader

}  // namespace qv
