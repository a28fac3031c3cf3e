// Doubts about a reading: the side said, the other bound or tail, paired
// answers, families of distributions, and readings put before others.
#include "ask/answer/asking.h"

namespace qv {

namespace asking {

// The side of a value the question's words ask about: "taller than 175",
// "exceeds $53,000", "under 60", "no more than 2 hours" (+1 above, -1 below,
// 0 when neither or both are said), with the word that says it.
std::pair<int, std::string> stated_side(Tokens tokens) {
    // "warmer than 18.5 C", "colder than 2 C": a temperature's comparatives too.
    static const WordSet* above_than = normalized_set(std::array<std::string_view, 13>{
        "more", "greater", "larger", "bigger", "higher", "taller", "longer", "heavier", "older", "faster", "later",
        "warmer", "hotter"});
    static const WordSet* below_than = normalized_set(std::array<std::string_view, 13>{
        "less", "fewer", "smaller", "lower", "shorter", "lighter", "younger", "slower", "earlier", "cheaper", "sooner",
        "colder", "cooler"});
    static const WordSet* above_alone = normalized_set(std::array<std::string_view, 9>{
        "above", "over", "exceed", "exceeds", "exceeding", "beyond", "outlast", "outlasts", "outlive"});
    static const WordSet* below_alone = normalized_set(std::array<std::string_view, 4>{"below", "under", "within", "before"});
    // A number spelled out ("over eighty five", "under two point five").
    auto is_number = [&](const QuestionToken& t) {
        return t.kind == QuestionTokenKind::Number ||
               (is_word(t) && (number_word_value(t.lower).has_value() || t.lower == "hundred" || t.lower == "point"));
    };
    // A number follows within two tokens ("than $53,000", "under 60"); after
    // "within", also past "the first" or "the next" ("within the first 500
    // hours", "within the next 2 hours": by then), while "over the next 14
    // days" stays a span of time, not a side.
    auto number_after = [&](std::size_t i) {
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 2; ++k)
            if (is_number(tokens[k])) return true;
        return tokens[i].lower == "within" && i + 3 < tokens.size() && tokens[i + 1].lower == "the" &&
               (tokens[i + 2].lower == "first" || tokens[i + 2].lower == "next") &&
               tokens[i + 3].kind == QuestionTokenKind::Number;
    };
    // "less then 12.5", "greater then 26": a common slip for "than".
    auto than_at = [&](std::size_t i) {
        return i < tokens.size() && (tokens[i].lower == "than" || tokens[i].lower == "then");
    };
    int side = 0;
    std::string word;
    auto say = [&](int s, const std::string& w) {
        if (side != 0 && side != s) side = 2;
        else if (side == 0) { side = s; word = w; }
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // "xbar < 4.8", "X > 26": a comparison sign before a value, though
        // not "p < 0.05", a significance level.
        if (tokens[i].kind == QuestionTokenKind::Symbol && i + 1 < tokens.size() &&
            tokens[i + 1].kind == QuestionTokenKind::Number && i > 0 && is_word(tokens[i - 1]) &&
            tokens[i - 1].lower != "p" && tokens[i - 1].lower != "alpha" && tokens[i - 1].lower != "\u03b1") {
            const std::string& t = tokens[i].text;
            if (t == "<" || t == "\u2264" || t == "<=") say(-1, t);
            else if (t == ">" || t == "\u2265" || t == ">=") say(1, t);
        }
        if (!is_word(tokens[i])) continue;
        const std::string n = normalize_word(tokens[i].lower);
        const bool negated = i > 0 && (tokens[i - 1].lower == "no" || tokens[i - 1].lower == "not");
        if (than_at(i + 1) && number_after(i + 1)) {
            if (above_than->contains(n)) say(negated ? -1 : 1, tokens[i].lower + " than");
            else if (below_than->contains(n)) say(negated ? 1 : -1, tokens[i].lower + " than");
        } else if (number_after(i)) {
            if (above_alone->contains(n)) say(1, tokens[i].lower);
            else if (below_alone->contains(n)) say(-1, tokens[i].lower);
            else if (still_before(tokens, i)) say(1, "still ... after");
        }
    }
    if (side == 2) return {0, {}};
    return {side, word};
}

// A count bound negated ("not more than 4", "no fewer than 3") asks for the
// bound of the other side: a reading of "at least" for "not more than" (or of
// "at most" for "not less than") reads the words the wrong way round.
void doubt_the_other_bound(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    int side = 0;
    std::string word;
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const std::string& w = tokens[i].lower;
        if (!is_word(tokens[i]) || (w != "no" && w != "not") || tokens[i + 2].lower != "than") continue;
        const std::string& c = tokens[i + 1].lower;
        const int s = (c == "more" || c == "greater") ? -1 : (c == "fewer" || c == "less") ? 1 : 0;
        if (s == 0) continue;
        if (side != 0 && side != s) return;
        side = s;
        word = w + " " + c + " than";
    }
    if (side == 0) return;
    for (Reading& r : readings) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) continue;
        const std::string name = lower_text(p->name);
        const bool least = name.find("at least") != std::string::npos;
        const bool most = name.find("at most") != std::string::npos;
        if ((side < 0 && least && !most) || (side > 0 && most && !least))
            r.doubts.push_back("the question says '" + word + "', which asks for the other tail");
    }
}

// A reading of the tail above a value when the question's words ask about
// the one below it (or the other way round) meets a doubt: two sibling tails
// read the same numbers, and only the words tell which one is asked.
// "each seed fails to germinate with probability 0.1 ... at least 10
// germinate": the question names an event both as failing and as happening,
// so a stated chance may be of the opposite of the counted event.
bool names_an_event_and_its_failure(Tokens tokens) {
    auto stem = [](std::string w) {
        for (std::string_view end : {"ed", "es", "s"})
            if (w.size() > end.size() + 3 && w.ends_with(end)) return w.substr(0, w.size() - end.size());
        return w;
    };
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const std::string& f = tokens[i].lower;
        if (!is_word(tokens[i]) || !(f == "fail" || f == "fails" || f == "failed") || tokens[i + 1].lower != "to" ||
            !is_word(tokens[i + 2]))
            continue;
        const std::string verb = stem(tokens[i + 2].lower);
        for (std::size_t k = 1; k < tokens.size(); ++k) {
            if (k == i + 2 || !is_word(tokens[k]) || stem(tokens[k].lower) != verb) continue;
            const std::string& before = tokens[k - 1].lower;
            if (before == "to" || before == "no" || before == "not" || before == "-") continue;
            return true;
        }
    }
    return false;
}

// When no reading is complete, the first one is shown: a tail the words say
// ("survives beyond 450") goes before its sibling of the other tail, which
// read the same numbers but not the side, when their scores are close.
void put_the_said_tail_first(const Model& model, int side, std::vector<Reading>& readings) {
    const std::string above = normalize_word("above");
    const std::string below = normalize_word("below");
    auto tail_of = [&](const Reading& r) -> std::pair<int, std::vector<std::string>> {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return {0, {}};
        std::vector<std::string> name = content_words(p->name);
        const bool a = std::find(name.begin(), name.end(), above) != name.end();
        const bool b = std::find(name.begin(), name.end(), below) != name.end();
        if (a == b) return {0, {}};
        std::erase_if(name, [&](const std::string& w) { return w == above || w == below; });
        return {a ? 1 : -1, name};
    };
    for (std::size_t i = 0; i < readings.size() && i < 4; ++i) {
        const auto [own, rest] = tail_of(readings[i]);
        if (own == 0 || own == side) continue;
        for (std::size_t j = i + 1; j < readings.size(); ++j) {
            const auto [other, other_rest] = tail_of(readings[j]);
            if (other != side || other_rest != rest) continue;
            if (readings[j].score * 1.5f > readings[i].score) {
                Reading moved = std::move(readings[j]);
                readings.erase(readings.begin() + static_cast<std::ptrdiff_t>(j));
                readings.insert(readings.begin() + static_cast<std::ptrdiff_t>(i), std::move(moved));
            }
            break;
        }
    }
}

// "A bag holds 25 apples: what is the chance a single apple from it weighs
// under 120 g?": the asked chance picks out one unit of the several, whose
// value is one normal value, not the average of the bag. Only where the
// asked clause names no average, total or sample of them.
void doubt_an_average_for_one_unit(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    const Lexicon& lex = model.pack.lexicon;
    const auto [begin, end] = question_verb_span(tokens);
    bool one = false;
    for (std::size_t i = begin; i < end && i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        const std::string& w = tokens[i].lower;
        if (lex.has("pooled_result_words", w)) return;
        // "one of the rods", "one rod", "a single apple": a unit; "one or more" counts.
        if (lex.has("one_unit_words", w) && i + 1 < tokens.size() && is_word(tokens[i + 1]) &&
            !is_one_of({"or", "and", "more", "less", "another"}, tokens[i + 1].lower))
            one = true;
    }
    if (!one) return;
    doubt_readings_named(model, readings, [](const std::string& n) { return n.starts_with("Probability that a sample mean"); },
                         "the question asks the chance of one unit, not of an average of several");
}

// "The supplier says the bags weigh 500 g on average. 30 bags had mean
// 497 g, SD 8 g": a source before sampling said of another value than the
// spread leaves the deviation the sample's, so a known-sigma reading would
// take s for sigma. The reading rule of a deviation never said known spares
// every question with a word of such a source; here the source must be said
// in the sentence of the deviation, with no word of sampling there.
bool says_spread_from_outside(const Model& model, Tokens tokens);

// Doubts a reading that placed `value` for one of the symbols.
void doubt_value_placed_as(std::vector<Reading>& readings, double value, std::initializer_list<std::string_view> symbols,
                           const std::string& doubt) {
    for (Reading& r : readings)
        for (std::string_view sym : symbols)
            if (const std::optional<double> v = placed_number(r, sym); v && *v == value) {
                r.doubts.push_back(doubt);
                break;
            }
}

// "20 percent of the 50 surveyed said yes": a count said as a percent of its
// total is that share of it, never the number as written; a reading that took
// the number for the count is doubted. "50 percent of 100" is the same either way.
void doubt_count_said_as_a_percent(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    const Lexicon& lex = model.pack.lexicon;
    for (std::size_t i = 0; i + 3 < tokens.size(); ++i) {
        // "Twenty percent of 50": the number may be said in a word.
        std::optional<double> said = tokens[i].kind == QuestionTokenKind::Number ? std::optional<double>(tokens[i].value)
                                                                                  : number_word_value(tokens[i].lower);
        if (!said || !is_word(tokens[i + 1])) continue;
        std::size_t j = i + 1;
        if (lex.has("percent_word", tokens[j].lower)) ++j;
        else if (tokens[j].lower == "per" && lower_word_at(tokens, j + 1) == "cent") j += 2;
        else continue;
        if (lower_word_at(tokens, j) != "of") continue;
        ++j;
        if (lower_word_at(tokens, j) == "the") ++j;
        if (j >= tokens.size() || tokens[j].kind != QuestionTokenKind::Number || tokens[j].value == 100) continue;
        doubt_value_placed_as(readings, *said, {"x", "x1", "x2", "k"},
                              "the count is said as a percent of its total, not as written");
    }
}

// "mean 72, standard error 1.5, n = 36": the standard error of a mean is the
// spread over the root of the count, so a reading that took it for the
// spread of the values (sigma or s) is doubted.
void doubt_standard_error_taken_as_a_spread(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    const Lexicon& lex = model.pack.lexicon;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        std::size_t j = i + 1;
        if (tokens[i].lower == "standard" && lower_word_at(tokens, j) == "error") ++j;
        else if (!lex.has("standard_error_short", tokens[i].lower)) continue;
        // "standard error 1.5", "SE = 2", "a standard error of 0.7", "SEM is 1.2".
        for (std::size_t k = j; k < tokens.size() && k <= j + 2; ++k) {
            if (tokens[k].kind == QuestionTokenKind::Number) {
                doubt_value_placed_as(readings, tokens[k].value, {"sigma", "s", "s1", "s2"},
                                      "the question states a standard error, the spread of a mean, not of the values");
                break;
            }
            if (!(tokens[k].text == "=" || tokens[k].text == ":" || is_one_of({"of", "is", "was"}, lower_word_at(tokens, k))))
                break;
        }
    }
}

void doubt_known_sigma_from_a_source_of_another_value(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (!says_class(model, tokens, "spread_from_outside") || !says_class(model, tokens, "deviation_named") ||
        says_class(model, tokens, "z_test_said") || says_class(model, tokens, "spread_said_of_a_whole") ||
        says_spread_from_outside(model, tokens))
        return;
    doubt_readings_named(model, readings,
                         [](const std::string& n) { return n.find("z-test for a mean") != std::string::npos ||
                                                           n.find("mean (sigma known") != std::string::npos; },
                         "the question does not say the standard deviation is known; a source said of another value leaves it the sample's");
}

// Readings that took one stated quantity for another: one unit picked from
// several for their average, a sample's deviation for a known one, a count
// said as a percent for the number written, a standard error for a spread.
void doubt_one_quantity_read_as_another(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    doubt_an_average_for_one_unit(model, tokens, readings);
    doubt_known_sigma_from_a_source_of_another_value(model, tokens, readings);
    doubt_count_said_as_a_percent(model, tokens, readings);
    doubt_standard_error_taken_as_a_spread(model, tokens, readings);
}

// "What is the probability that a class's average score is above 67?": the
// asked value is an average of several, whose chance is not that of one
// normal value; without the number averaged it is not read as one value's.
void doubt_one_value_for_an_average(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    static constexpr std::string_view kSide[] = {"above", "below", "over",    "under",   "exceed", "exceeds",
                                                 "more",  "less",  "greater", "smaller", "higher", "lower"};
    const auto [begin, end] = question_verb_span(tokens);
    bool asked = false;
    for (std::size_t i = begin; i < end && !asked; ++i) {
        if (!is_word(tokens[i]) || (tokens[i].lower != "average" && tokens[i].lower != "mean")) continue;
        for (std::size_t k = i + 1; k < end && k <= i + 4 && !asked; ++k)
            asked = is_word(tokens[k]) && std::find(std::begin(kSide), std::end(kSide), tokens[k].lower) != std::end(kSide);
    }
    if (!asked) return;
    doubt_readings_named(model, readings, [](const std::string& n) { return lower_text(n).starts_with("normal probability"); },
                         "the question asks about an average, not one value");
}

// The summaries a question asks of its values together ("the quartiles and
// the middle value", "the mean and the standard deviation"), each as the word
// that asks it, joined to another within a few words by "and", "plus" or a
// comma. A word beside a qualifier names another measure ("mean absolute
// deviation", "standard error of the mean"), and one followed by its number
// states a value ("mean 50, sd 10") rather than asking it.
std::vector<std::string> summaries_asked(const Lexicon& lex, Tokens tokens) {
    std::vector<std::pair<std::size_t, const std::string*>> said;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || !lex.has("summaries_asked", tokens[i].lower)) continue;
        bool qualified = lex.has("summary_qualifiers", lower_word_at(tokens, i + 1));
        for (std::size_t k = i; k > 0 && i - k < 3 && !qualified; --k)
            qualified = lex.has("summary_qualifiers", lower_word_at(tokens, k - 1));
        bool stated = false;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 3 && !stated; ++k) {
            // "the median: 12, 7, 19" is followed by the values summarised.
            if (tokens[k].kind == QuestionTokenKind::Number)
                stated = !(k + 2 < tokens.size() && tokens[k + 1].text == "," &&
                           tokens[k + 2].kind == QuestionTokenKind::Number);
            if (stated || tokens[k].kind == QuestionTokenKind::Number) break;
            else if (!(tokens[k].text == "=" || tokens[k].text == ":" ||
                       is_one_of({"is", "was", "of", "at", "came", "out"}, lower_word_at(tokens, k))))
                break;
        }
        // "the middle value", "the middle one"; "the middle bunch" is no summary.
        const std::string* middle = lex.base("summaries_asked", tokens[i].lower);
        if (middle && lex.has("middle_said_alone", *middle) && !lex.has("middle_value_nouns", lower_word_at(tokens, i + 1)))
            continue;
        // "not the mean, the median": a summary turned away is not asked.
        const bool refused = is_one_of({"not", "no"}, lower_word_at(tokens, i - 1)) ||
                             (i >= 2 && is_one_of({"not", "no"}, lower_word_at(tokens, i - 2)));
        if (qualified || stated || refused) continue;
        if (const std::string* base = lex.base("summaries_asked", tokens[i].lower)) said.emplace_back(i, base);
    }
    std::vector<std::string> asked;
    auto add = [&](const std::string* b) {
        if (std::find(asked.begin(), asked.end(), *b) == asked.end()) asked.push_back(*b);
    };
    for (std::size_t a = 0; a + 1 < said.size(); ++a) {
        const auto [i, first] = said[a];
        const auto [j, second] = said[a + 1];
        if (*first == *second || j - i > 5) continue;
        bool joined = false, ended = false;
        for (std::size_t k = i + 1; k < j; ++k) {
            const QuestionToken& t = tokens[k];
            joined = joined || t.text == "," || t.text == "&" || t.lower == "and" || t.lower == "plus";
            ended = ended || t.text == "." || t.text == "?" || t.text == "!" || t.text == ";";
        }
        if (!joined || ended) continue;
        add(first);
        add(second);
    }
    return asked;
}

// "the quartiles and the middle value", "the average and the spread": several
// summaries asked together are answered by the capability that gives them
// all; a reading that gives only some of them, beside one that gives more,
// answers part of the question and is doubted, and no longer tells the other
// apart by its name.
void doubt_one_of_several_summaries_asked(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    const Lexicon& lex = model.pack.lexicon;
    const std::vector<std::string> asked = summaries_asked(lex, tokens);
    if (asked.size() < 2) return;
    // Which of the asked summaries a capability gives, as bits.
    const unsigned all = (1u << std::min<std::size_t>(asked.size(), 16)) - 1;
    auto gives_of = [&](const Procedure* p) {
        unsigned bits = 0;
        if (!p) return bits;
        for (std::size_t a = 0; a < asked.size() && a < 16; ++a)
            for (const ProcedureOutput& o : p->outputs)
                if (lex.serves("summaries_asked", asked[a], o.symbol)) bits |= 1u << a;
        return bits;
    };
    std::vector<unsigned> gives(readings.size(), 0);
    // Whether a capability summarises one list and needs nothing else (the
    // median, the range), not an interval, a test or a chance variable that
    // gives the summaries beside its own result.
    std::vector<bool> summary(readings.size(), false);
    for (std::size_t r = 0; r < readings.size(); ++r) {
        const Procedure* p = find_capability(model.pack.procedures, readings[r].key);
        gives[r] = gives_of(p);
        if (!p) continue;
        std::size_t lists = 0, others = 0;
        for (const ProcedureInput& in : p->inputs)
            if (in.required) ++(in.type == "vector" ? lists : others);
        summary[r] = lists == 1 && others == 0;
    }
    // Where none gives them all ("the minimum, maximum and mean"), each that
    // gives a part still answers only that part.
    for (std::size_t r = 0; r < readings.size(); ++r)
        if (summary[r] && gives[r] != all)
            readings[r].doubts.push_back("the question asks several summaries together, and this capability gives only some of them");
    // The one capability that gives them all is no longer told apart by its
    // name from one that gives a part, and the asked words are its own
    // results; several that each give them all are left to be told apart.
    if (std::count(gives.begin(), gives.end(), all) != 1) return;
    std::vector<std::string> settled;
    for (const std::string& a : asked) settled.push_back("the asked '" + normalize_word(a) + "' is not a word of this capability");
    settled.push_back("the question does not name a result this capability gives");
    settled.push_back("the question does not say which quantity it asks for");
    static const std::string kFrom = "which tells this capability from ";
    for (std::size_t r = 0; r < readings.size(); ++r) {
        if (gives[r] != all) continue;
        std::erase_if(readings[r].doubts, [&](const std::string& d) {
            if (std::find(settled.begin(), settled.end(), d) != settled.end()) return true;
            const std::size_t at = d.find(kFrom);
            if (at == std::string::npos || !d.starts_with("the question does not say '")) return false;
            const std::string other = d.substr(at + kFrom.size());
            for (const Procedure& p : model.pack.procedures)
                if (p.name == other) return gives_of(&p) != all;
            return false;
        });
    }
    // The reading that gives them all, left whole, answers the question.
    for (std::size_t r = 1; r < readings.size(); ++r)
        if (gives[r] == all && readings[r].complete() && readings[r].doubts.empty()) {
            move_to_front(readings, r);
            return;
        }
}

// "I expect 15% to say no", "40 answered no": "no" as the answer a verb of
// saying reports is a reply counted, not a negation.
bool says_no_as_an_answer(Tokens tokens, std::size_t i) {
    if (tokens[i].lower != "no" || i == 0) return false;
    if (!is_one_of({"say", "says", "said", "saying", "answer", "answers", "answered", "reply", "replies",
                    "replied", "vote", "votes", "voted", "tick", "ticks", "ticked"},
                   lower_word_at(tokens, i - 1)))
        return false;
    // "said no change was seen" negates what follows.
    return i + 1 >= tokens.size() || !is_word(tokens[i + 1]) ||
           is_one_of({"to", "and", "or", "but", "both", "each", "every", "again", "when", "if", "then", "at", "on",
                      "in", "before", "after"},
                     tokens[i + 1].lower);
}

// "6 went from yes to no, 23 said no both times", "4 could before but not
// after", "18 could not either time": beside a table read, "no" near the
// "yes" it answers, or "not" before a time of a paired answer, names a cell
// of the table; it turns nothing round.
bool names_a_cell_of_paired_answers(Tokens tokens, const Reading& r, std::size_t i) {
    const bool table = std::any_of(r.inputs.begin(), r.inputs.end(), [](const NamedInput& in) {
        const json::Value v = input_value_to_json(in.value);
        return v.is_array() && v.size() == 2 && v.at(0).is_array() && v.at(0).size() == 2;
    });
    if (!table) return false;
    auto ends = [&](std::size_t k) {
        const std::string& t = tokens[k].text;
        return t == "." || t == "?" || t == "!" || t == ";";
    };
    const std::string& w = tokens[i].lower;
    // "16 liked neither": the last cell, said right after its count.
    if (w == "neither")
        for (std::size_t k = i; k > 0 && k + 3 > i; --k)
            if (std::binary_search(r.table_tokens.begin(), r.table_tokens.end(), k - 1)) return true;
    if (w == "no") {
        // "Before: No | 22 | 48", "After: No" over a column: a label of a
        // pasted table's row or column, beside a "yes" label of its own.
        const bool labels = (i > 0 && (tokens[i - 1].text == ":" || tokens[i - 1].text == "|")) ||
                            (i + 1 < tokens.size() && tokens[i + 1].kind == QuestionTokenKind::Number);
        if (labels && std::any_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) { return t.lower == "yes"; }))
            return true;
        for (std::size_t k = i; k > 0 && k + 4 > i && !ends(k - 1); --k)
            if (tokens[k - 1].lower == "yes") return true;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4 && !ends(k); ++k)
            if (tokens[k].lower == "yes") return true;
        return false;
    }
    if (w != "not") return false;
    for (std::size_t k = i + 1; k < tokens.size() && k <= i + 2 && !ends(k); ++k) {
        const std::string& t = tokens[k].lower;
        if (t == "before" || t == "after" || t == "either" || t == "both" || t == "neither") return true;
    }
    return false;
}

// "14 passed both times, 2 passed before but failed after, ...", "Yes both
// times: 41; ...": a 2x2 table read from the answers the same units gave
// before and after is the paired design itself. Asked whether something
// changed, it needs neither the test's name nor a word of its result.
void settle_paired_answers_asked_as_change(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool before = false, after = false, change = false;
    for (const QuestionToken& t : tokens) {
        if (!is_word(t)) continue;
        before = before || t.lower == "before";
        after = after || t.lower == "after";
        change = change || t.lower.starts_with("chang");
    }
    if (!before || !after || !change) return;
    for (Reading& r : readings) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || r.table_tokens.empty()) continue;
        const bool paired = std::any_of(p->inputs.begin(), p->inputs.end(), [&](const ProcedureInput& in) {
            if (in.type != "matrix" || lower_text(in.meaning).find("paired counts") == std::string::npos) return false;
            return std::any_of(r.inputs.begin(), r.inputs.end(), [&](const NamedInput& got) {
                const json::Value v = input_value_to_json(got.value);
                return got.symbol == in.symbol && v.is_array() && v.size() == 2 && v.at(0).is_array() &&
                       v.at(0).size() == 2;
            });
        });
        if (!paired) continue;
        std::erase_if(r.doubts, [](const std::string& d) {
            return is_word_doubt(d) ||
                   (d.starts_with("the question does not say '") && d.find("which tells this capability from") != std::string::npos);
        });
    }
}

// "a no-show", "the no-nap days", "a no-claims bonus": "no" joined to a noun
// names a thing or a group of the user's; it negates nothing the reader
// reads. "no-more-than" or "no-less" still say a bound.
bool joined_negation_names_a_thing(std::string_view word) {
    const std::vector<std::string> halves = split_at(std::string(word), '-');
    if (halves.size() != 2 || halves[0] != "no" || halves[1].size() < 3) return false;
    for (std::string_view bound : {"more", "less", "fewer", "greater", "higher", "lower", "longer", "later", "earlier",
                                   "sooner", "bigger", "smaller", "larger", "different", "difference", "change", "effect"})
        if (halves[1] == bound) return false;
    return true;
}

// "with replacement", "putting each one back before the next": draws put
// back are independent trials, which a capability named for sampling without
// replacement does not take.
void doubt_sampling_without_replacement_when_put_back(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool back = false;
    for (std::size_t i = 0; i < tokens.size() && !back; ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        const std::string before = i > 0 ? without_apostrophes(std::string(lower_word_at(tokens, i - 1))) : std::string();
        // "none put back", "nothing put back": no draw goes back.
        const bool negated = is_one_of({"not", "never", "dont", "doesnt", "didnt", "wont", "without", "no", "none", "nothing"}, before) ||
                             (i > 1 && is_one_of({"be", "being", "been"}, before) &&
                              is_one_of({"not", "never", "none", "nothing"}, lower_word_at(tokens, i - 2)));
        if (negated) continue;
        if (w == "replacement" && before == "with") back = true;
        if (is_one_of({"replacing", "replaced"}, w) && is_one_of({"each", "it", "them", "every"}, lower_word_at(tokens, i + 1))) back = true;
        if (is_one_of({"put", "putting", "puts", "return", "returning", "returned"}, w))
            for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4 && is_word(tokens[k]); ++k)
                if (lower_word_at(tokens, k) == "back") back = true;
    }
    if (!back) return;
    doubt_readings_named(model, readings, [](const std::string& n) { return lower_text(n).find("without replacement") != std::string::npos; },
                         "the question puts each draw back, which sampling without replacement does not");
}

// "the average distance of these throws: 52.1, 55.4 ..." asks for the mean of
// distances measured; the mean absolute deviation is a distance from the mean,
// so it is doubted, and it no longer tells the mean apart.
void doubt_deviation_for_distances_measured(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool distance = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.starts_with("deviat") || w.starts_with("devat") || w.starts_with("absolut") || is_one_of({"mad", "abs"}, w))
            return;
        // "from their mean", "from the average".
        if (w == "from") {
            std::size_t k = i + 1;
            if (is_one_of({"the", "their", "its", "our", "my"}, lower_word_at(tokens, k))) ++k;
            if (is_one_of({"mean", "average", "centre", "center", "middle", "median"}, lower_word_at(tokens, k))) return;
        }
        if (w == "distance" || w == "distances") distance = true;
    }
    if (!distance) return;
    std::vector<std::string> doubted;
    for (Reading& r : readings) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) continue;
        const std::string name = lower_text(p->name);
        if (name.find("absolute deviation") == std::string::npos || name.find("median") != std::string::npos) continue;
        r.doubts.push_back("the question speaks of distances measured, not of distances from the mean");
        doubted.push_back("which tells this capability from " + p->name);
    }
    if (doubted.empty()) return;
    for (Reading& r : readings)
        std::erase_if(r.doubts, [&](const std::string& d) {
            return std::any_of(doubted.begin(), doubted.end(), [&](const std::string& e) { return d.ends_with(e); });
        });
    // The reading left whole answers the question.
    for (std::size_t i = 1; i < readings.size() && i < 6; ++i)
        if (readings[i].complete() && readings[i].doubts.empty()) {
            move_to_front(readings, i);
            return;
        }
}

void doubt_the_other_tail(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    const auto [side, word] = stated_side(tokens);
    if (side == 0) return;
    for (Reading& r : readings) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) continue;
        const std::vector<std::string> name = content_words(p->name);
        const bool above = std::find(name.begin(), name.end(), normalize_word("above")) != name.end();
        const bool below = std::find(name.begin(), name.end(), normalize_word("below")) != name.end();
        if ((side > 0 && below && !above) || (side < 0 && above && !below))
            r.doubts.push_back("the question says '" + word + "', which asks for the other tail");
    }
    put_the_said_tail_first(model, side, readings);
    doubt_the_other_bound(model, tokens, readings);
}

// The capabilities whose name or topic holds a rare word of the question: the
// ones a search really finds, not those that share only common words ("how
// many") or the words of an example with it.
std::vector<std::string> found_by_rare_words(const Model& model, const SearchIndex& index,
                                             const std::vector<DocumentScore>& scores, Tokens range) {
    const float threshold = std::log(static_cast<float>(index.documents.size()) / 15.0f + 1.0f);
    std::vector<std::string> rare;
    for (const auto& words : distinct_content_words(model.pack, range)) {
        const std::string& w = words.front().term;
        if (auto it = index.idf.find(w); it != index.idf.end() && it->second >= threshold) rare.push_back(w);
    }
    std::vector<std::string> keys;
    for (const DocumentScore& d : scores) {
        if (keys.size() >= 4) break;
        const Procedure* p = find_capability(model.pack.procedures, index.documents[d.document].key);
        if (!p) continue;
        std::vector<std::string> own = content_words(p->name);
        for (std::string& w : content_words(p->topic)) own.push_back(std::move(w));
        const bool found = std::any_of(rare.begin(), rare.end(), [&](const std::string& w) {
            return std::find(own.begin(), own.end(), w) != own.end();
        });
        if (found) keys.push_back(p->key);
    }
    return keys;
}

// The number a solved answer gives for the result named `name`.
std::optional<double> result_value(const Answer& a, const std::string& name) {
    if (a.outcome != kSolved) return std::nullopt;
    for (const AnswerValue& v : a.values)
        if (const json::Number* n = v.value.if_number(); n && v.name == name) return n->to_double();
    return std::nullopt;
}

// The best reading doubts it is not the sibling its doubt names, and the
// search did not reach that sibling ("fails if any one of its parts fails"
// says no "series"): the sibling is read too, and the words that tell the
// two apart decide between them.
void read_sibling_named_by_doubt(const Model& model, const SearchIndex& index, Tokens tokens,
                                 std::vector<Reading>& readings) {
    if (readings.empty()) return;
    std::size_t best = 0;
    for (std::size_t i = 1; i < readings.size(); ++i)
        if (readings[i].score > readings[best].score) best = i;
    static constexpr std::string_view kTells = "which tells this capability from ";
    for (const std::string& d : readings[best].doubts) {
        const std::size_t at = d.find(kTells);
        if (at == std::string::npos) continue;
        const std::string name = d.substr(at + kTells.size());
        for (const Procedure& p : model.pack.procedures) {
            if (p.name != name) continue;
            if (std::any_of(readings.begin(), readings.end(), [&](const Reading& r) { return r.key == p.key; })) return;
            Reading r = read_question(model, index, p, tokens);
            // Only a sibling that reads the question whole, without a doubt of
            // its own, is worth the place; it stands just below the doubting one.
            if (!r.needs.empty() || !r.doubts.empty() || r.unread != 0) return;
            r.score = readings[best].score * 0.99f;
            readings.push_back(std::move(r));
            return;
        }
        return;
    }
}

// Whether every doubt of a reading is one the top reading meets as well.
bool doubts_within(const Reading& r, const Reading& top) {
    return std::all_of(r.doubts.begin(), r.doubts.end(), [&](const std::string& d) {
        return std::find(top.doubts.begin(), top.doubts.end(), d) != top.doubts.end();
    });
}

// "0 days: 20 people, 1 day: 12, 2 days: 9": a table of values and their
// counts in words, whose "mean and SD" the search gives to a distribution's
// mean. When the best reading leaves four or more stated values unplaced and
// needs inputs, a capability that takes the values and their frequencies
// is read too; one that reads the question whole, without a doubt the best
// does not meet, stands just below the best and the ranking weighs it as
// any other.
void read_frequency_table_of_leftover_values(const Model& model, const SearchIndex& index, Tokens tokens,
                                             std::vector<Reading>& readings) {
    if (readings.empty()) return;
    std::size_t best = 0;
    for (std::size_t i = 1; i < readings.size(); ++i)
        if (readings[i].score > readings[best].score) best = i;
    if (readings[best].unread < 4 || readings[best].needs.empty()) return;
    for (const Procedure& p : model.pack.procedures) {
        int vectors = 0;
        bool values = false, counts = false, weights = false;
        for (const ProcedureInput& in : p.inputs) {
            if (in.type != "vector") continue;
            ++vectors;
            values = values || in.meaning.find("values") != std::string::npos;
            counts = counts || in.meaning.find("frequenc") != std::string::npos;
            weights = weights || in.meaning.find("weight") != std::string::npos;
        }
        // "14 trips averaging 62 km": averages over counts, a weighted mean's values and weights.
        const bool averages = weights && says_any_word(tokens, std::array<std::string_view, 2>{"averaging", "averaged"});
        if (vectors != 2 || !values || !(counts || averages)) continue;
        if (std::any_of(readings.begin(), readings.end(), [&](const Reading& r) { return r.key == p.key; })) continue;
        Reading r = read_question(model, index, p, tokens);
        // A doubt the best reading meets as well ("the asked 'prescription'") tells neither apart.
        if (!r.needs.empty() || !doubts_within(r, readings[best]) || r.unread != 0) continue;
        r.score = readings[best].score * 0.99f;
        readings.push_back(std::move(r));
        return;
    }
}

// A reading whose doubt says the question lacks the word that tells it from
// another capability goes after that capability's reading, within a wide
// margin, when that one meets no doubt at all, names the asked result and
// takes the same inputs ("the mean of my running distances" beside the mean
// absolute deviation): the top's score came from words of a setting, and its
// own doubt names the better reading.
// A two-level design whose size the question states otherwise ("my 2^3
// factorial") goes after a close design of the stated size.
void design_of_the_stated_size_first(std::vector<Reading>& readings) {
    auto contradicted = [](const Reading& r) {
        return std::any_of(r.doubts.begin(), r.doubts.end(),
                           [](const std::string& d) { return d.starts_with("the question describes a design of "); });
    };
    if (readings.size() < 2 || !contradicted(readings.front())) return;
    for (std::size_t i = 1; i < readings.size() && i < 4; ++i) {
        const Reading& r = readings[i];
        if (r.score * 1.25f < readings.front().score) break;
        if (contradicted(r) || r.needs.size() > readings.front().needs.size()) continue;
        move_to_front(readings, i);
        return;
    }
}

void sibling_without_doubt_before_named_one(const Model& model, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Reading& top = readings.front();
    std::vector<std::string> top_inputs;
    for (const NamedInput& in : top.inputs) top_inputs.push_back(in.symbol);
    std::sort(top_inputs.begin(), top_inputs.end());
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 2.0f < top.score) break;
        if (!r.doubts.empty() || !r.target || r.unread > top.unread || r.needs.size() > top.needs.size()) continue;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) continue;
        std::vector<std::string> own_inputs;
        for (const NamedInput& in : r.inputs) own_inputs.push_back(in.symbol);
        std::sort(own_inputs.begin(), own_inputs.end());
        if (own_inputs != top_inputs) continue;
        const std::string tells = "which tells this capability from " + p->name;
        if (std::none_of(top.doubts.begin(), top.doubts.end(), [&](const std::string& d) { return d.ends_with(tells); }))
            continue;
        move_to_front(readings, i);
        return;
    }
}

// "What's the mean of my students' quiz scores?": with no value stated, a
// close reading that meets no doubt, names the asked result and needs no
// more inputs goes before one whose doubt says the question lacks its own
// name word ("z-score"); the words are all there is to go by.
void undoubted_reading_first_without_values(std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Reading& top = readings.front();
    if (!top.inputs.empty() || top.unread != 0) return;
    const bool lacks_name = std::any_of(top.doubts.begin(), top.doubts.end(), [](const std::string& d) {
        return d.starts_with("the question does not say '");
    });
    if (!lacks_name) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 1.5f < top.score) break;
        if (!r.doubts.empty() || !r.target || !r.inputs.empty() || r.unread != 0 || r.needs.size() > top.needs.size())
            continue;
        move_to_front(readings, i);
        return;
    }
}

// Whether the question says the population's spread is not known ("σ
// unknown", "the population sigma is not known", "population sd unknown"):
// a word of a standard deviation with "unknown" or "not known" within a
// few words.
bool says_sigma_unknown(Tokens tokens) {
    static constexpr std::string_view kSpread[] = {"sigma", "σ", "sd", "deviation", "s.d"};
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || std::find(std::begin(kSpread), std::end(kSpread), tokens[i].lower) == std::end(kSpread))
            continue;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4; ++k) {
            const std::string& w = tokens[k].lower;
            if (w == "." || w == ";" || w == "," || w == "?") break;
            if (w == "unknown" || (w == "known" && k > 0 && (tokens[k - 1].lower == "not" || tokens[k - 1].lower == "isn't" ||
                                                             tokens[k - 1].lower == "isnt")))
                return true;
        }
        if (i > 0 && tokens[i - 1].lower == "unknown") return true;
        if (i > 1 && tokens[i - 2].lower == "unknown" && tokens[i - 1].lower == "population") return true;
    }
    return false;
}

// "I don't know the population's spread", "we have no idea of the true sd",
// "I am not knowing the population deviation": a lack of the population's
// spread, said of the negation at i, says sigma is unknown as "unknown" does.
// A lacked spread of no population ("I don't know the sd") may be the
// sample's, and is not read here.
bool lacks_population_spread(const Lexicon& lexicon, Tokens tokens, std::size_t i) {
    if (!is_word(tokens[i]) || !is_negation(without_apostrophes(tokens[i].lower))) return false;
    std::size_t k = i + 1;
    while (k < tokens.size() && k <= i + 3 && is_word(tokens[k]) &&
           lexicon.has("softening_words", without_apostrophes(tokens[k].lower)))
        ++k;
    if (k >= tokens.size() || !is_word(tokens[k]) || !lexicon.has("states_a_lack", without_apostrophes(tokens[k].lower)))
        return false;
    bool population = false, spread = false;
    auto read = [&](const QuestionToken& t) {
        if (!is_word(t)) return;
        const std::string w = without_apostrophes(t.lower);
        if (w == "sigma" || w == "σ") population = spread = true;
        if (w.starts_with("population") || w == "true" || w == "real") population = true;
        if (w == "sd" || w == "s.d" || w.starts_with("deviation") || w == "spread" || w.starts_with("varian") ||
            w == "variability")
            spread = true;
    };
    for (std::size_t m = k + 1; m < tokens.size() && m <= k + 7; ++m) {
        if (is_one_of({",", ".", ";", ":", "?", "!"}, std::string_view(tokens[m].text))) break;
        read(tokens[m]);
    }
    if (population && spread) return true;
    // "the population sd I don't know it", "true sigma: we don't have": the
    // spread may be named first, in the same sentence, with no value of it
    // between ("the population SD is 4 but I don't know n" lacks no spread).
    population = spread = false;
    for (std::size_t m = i; m-- > 0 && m + 7 >= i;) {
        if (is_one_of({".", ";", "?", "!"}, std::string_view(tokens[m].text)) || tokens[m].kind == QuestionTokenKind::Number)
            break;
        read(tokens[m]);
    }
    return population && spread;
}

bool says_sigma_unknown(const Lexicon& lexicon, Tokens tokens) {
    if (says_sigma_unknown(tokens)) return true;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (lacks_population_spread(lexicon, tokens, i)) return true;
    return false;
}

namespace {

// The readings that take the stated spread as a known sigma meet `doubt`,
// and a close reading of the same values that takes it as a sample's s goes
// first. Where the question says sigma is unknown, every known-sigma
// reading is doubted and the s reading loses the doubts that it lacks that
// word; a spread called the sample's doubts only the readings that placed
// it as sigma.
void sample_spread_before_known_sigma(const Model& model, std::vector<Reading>& readings, const std::string& doubt,
                                      bool sigma_unknown_said) {
    if (readings.empty()) return;
    auto placed = [](const Reading& r, std::string_view sym) {
        return std::any_of(r.inputs.begin(), r.inputs.end(), [&](const NamedInput& in) { return in.symbol == sym; });
    };
    auto takes_sigma = [&](const Reading& r) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || lower_text(p->name).find("sigma known") == std::string::npos) return false;
        if (!sigma_unknown_said) return placed(r, "sigma");
        return std::any_of(p->inputs.begin(), p->inputs.end(), [](const ProcedureInput& in) { return in.symbol == "sigma"; });
    };
    for (Reading& r : readings)
        if (takes_sigma(r)) r.doubts.push_back(doubt);
    const Reading& top = readings.front();
    if (!takes_sigma(top) || !placed(top, "sigma")) return;
    const std::string tells_top = "which tells this capability from " + find_capability(model.pack.procedures, top.key)->name;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        Reading& r = readings[i];
        if (r.score * 2.0f < top.score) break;
        if (!placed(r, "s") || r.inputs.size() != top.inputs.size() || r.unread > top.unread ||
            r.needs.size() > top.needs.size())
            continue;
        // The word that tells it from the known-sigma reading is the unknown sigma the question says.
        if (sigma_unknown_said)
            std::erase_if(r.doubts, [&](const std::string& d) {
                return (d.starts_with("the question does not say '") && d.ends_with(tells_top)) ||
                       d == "the question asks about 'known', which this capability does not mention" ||
                       d == "the asked 'unknown' is not a word of this capability";
            });
        move_to_front(readings, i);
        return;
    }
}

}  // namespace

// When the question says sigma is unknown, a z procedure would answer with
// the wrong law: the sample-s reading goes first.
void sample_deviation_when_sigma_unknown(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (!says_sigma_unknown(model.pack.lexicon, tokens)) return;
    sample_spread_before_known_sigma(model, readings, "the question says the population sigma is unknown", true);
}

// "a sample standard deviation of eighty five hours", "sample SD 3.2": a
// spread the question calls the sample's is no known sigma, unless it names
// a population's spread too.
void sample_deviation_named(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool named = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        const std::string w = without_apostrophes(tokens[i].lower);
        if (w.starts_with("population") || w == "sigma" || w == "σ" || w == "known") return;
        if (w != "sample" && w != "samples") continue;
        const std::string& a = tokens[i + 1].lower;
        named = named || a == "sd" || a == "s.d" || a == "stdev" ||
                (a == "standard" && i + 2 < tokens.size() && tokens[i + 2].lower == "deviation");
    }
    if (named)
        sample_spread_before_known_sigma(model, readings,
                                         "the question calls the standard deviation the sample's, which is no known sigma", false);
}

// "a confidence interval for the mean of these: 14, 17, 15": a reading that
// placed the one list the question states and still needs a second list
// goes behind a close reading that placed the same list and needs no list,
// since the question gives no second sample.
void one_list_before_an_unstated_second(const Model& model, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    auto vector_needs = [&](const Reading& r) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return -1;
        int count = 0;
        for (const std::string& n : r.needs)
            for (const ProcedureInput& in : p->inputs)
                if (in.symbol == n && in.type == "vector") ++count;
        return count;
    };
    auto lists_placed = [](const Reading& r) {
        return std::count_if(r.inputs.begin(), r.inputs.end(), [](const NamedInput& in) {
            return in.value.is_json() && in.value.as_json().is_array();
        });
    };
    const Reading& top = readings.front();
    if (top.complete() || vector_needs(top) <= 0 || lists_placed(top) != 1) return;
    for (std::size_t i = 1; i < readings.size() && i < 4; ++i) {
        const Reading& r = readings[i];
        if (r.score * 1.25f < top.score) break;
        if (vector_needs(r) != 0 || lists_placed(r) != 1 || r.unread > top.unread || r.doubts.size() > top.doubts.size() ||
            r.needs.size() >= top.needs.size())
            continue;
        move_to_front(readings, i);
        return;
    }
}

// Whether one sentence of the question names a standard deviation, or says
// a spread in everyday words, and a source that gives it before any sample
// is taken ("the maker's data sheet says the standard deviation is 2.1",
// "from years of records the spread is known to be 4"): the model's class of
// such sources. A sentence that speaks of a sample describes the sample's
// own spread, as "the sample's sd was 3, and the supplier's spec is 50" does.
bool says_spread_from_outside(const Model& model, Tokens tokens) {
    const Lexicon& lex = model.pack.lexicon;
    auto phrase_at = [&](std::size_t i) { return class_phrase_at(lex, "spread_from_outside", tokens, i); };
    bool spread = false, source = false, sample = false;
    for (std::size_t i = 0; i <= tokens.size(); ++i) {
        const bool end = i == tokens.size() || tokens[i].lower == "." || tokens[i].lower == "?" ||
                         tokens[i].lower == "!" || tokens[i].lower == ";";
        if (end) {
            if (spread && source && !sample) return true;
            spread = source = sample = false;
            continue;
        }
        if (phrase_at(i)) source = true;
        if (!is_word(tokens[i])) continue;
        const std::string& w = tokens[i].lower;
        const std::string n = normalize_word(w);
        if (lex.has("spread_from_outside", w)) source = true;
        if (w == "sd" || w == "sigma" || w == "σ" || w == "s.d" ||
            (w == "standard" && i + 1 < tokens.size() && tokens[i + 1].lower == "deviation") ||
            lex.has("spread_said_plainly", w) || lex.has("spread_said_plainly", n))
            spread = true;
        if (n == normalize_word("sample") || n == normalize_word("sampled")) sample = true;
    }
    return false;
}

// A reading that takes a stated standard deviation as a known sigma goes
// before a close one above it that takes it as a sample's s, when the
// question calls it the population's ("population standard deviation 2.1",
// "population SD of 4"): that is the known sigma of the z procedures, and
// the word "known" it lacks is said by "population".
void known_sigma_for_a_population_deviation(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2 || says_sigma_unknown(model.pack.lexicon, tokens)) return;
    bool population = false;
    for (std::size_t i = 0; i + 1 < tokens.size() && !population; ++i) {
        if (!is_word(tokens[i]) || tokens[i].lower != "population") continue;
        const std::string& a = tokens[i + 1].lower;
        const bool two = i + 2 < tokens.size() && a == "standard" && tokens[i + 2].lower == "deviation";
        population = two || a == "sd" || a == "sigma" || a == "σ";
    }
    // "we know the standard deviation is 2", "from records we know its sd",
    // "the company knows the fill weight of its boxes has a standard
    // deviation of 8.5": a spread the user knows before sampling is a known
    // sigma too, said within the words that follow "know".
    for (std::size_t i = 0; i + 1 < tokens.size() && !population; ++i) {
        if (!is_word(tokens[i]) || (tokens[i].lower != "know" && tokens[i].lower != "knows" && tokens[i].lower != "knew"))
            continue;
        if (i > 0 && is_negation(without_apostrophes(tokens[i - 1].lower))) continue;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 10 && !population; ++k) {
            const std::string& a = tokens[k].lower;
            if (!is_word(tokens[k])) break;
            population = a == "sd" || a == "sigma" || a == "σ" ||
                         (a == "standard" && k + 1 < tokens.size() && tokens[k + 1].lower == "deviation");
        }
    }
    population = population || says_spread_from_outside(model, tokens);
    if (!population) return;
    auto placed = [](const Reading& r, std::string_view sym) -> const InputValue* {
        for (const NamedInput& in : r.inputs)
            if (in.symbol == sym) return &in.value;
        return nullptr;
    };
    // The sample-s reading in front, or the known-sigma one in front with
    // the sample-s one close behind it.
    const bool sigma_first = placed(readings.front(), "sigma") && !placed(readings.front(), "s");
    std::size_t si = 0;
    if (sigma_first)
        for (si = 1; si < readings.size() && readings[si].score * 2.0f >= readings.front().score; ++si)
            if (placed(readings[si], "s") && !placed(readings[si], "sigma")) break;
    if (si >= readings.size() || readings[si].score * 2.0f < readings.front().score) return;
    Reading& sample = readings[si];
    if (!placed(sample, "s") || placed(sample, "sigma")) return;
    const Procedure* p = find_capability(model.pack.procedures, sample.key);
    if (!p) return;
    const std::string tells = "which tells this capability from " + p->name;
    auto lacks_known = [&](const std::string& d) {
        return d.starts_with("the question does not say 'known'") && d.ends_with(tells);
    };
    for (std::size_t i = sigma_first ? 0 : 1; i < readings.size(); ++i) {
        Reading& r = readings[i];
        if (r.score * 2.0f < readings.front().score) break;
        if (!placed(r, "sigma") || placed(r, "s") || r.inputs.size() != sample.inputs.size() || r.unread > sample.unread ||
            !r.needs.empty())
            continue;
        if (std::none_of(r.doubts.begin(), r.doubts.end(), lacks_known)) continue;
        // Its other doubts stay: they are about other words of the question.
        std::erase_if(r.doubts, lacks_known);
        // A sample's s here would answer with the wrong spread's law.
        sample.doubts.push_back("the question calls the standard deviation the population's, which is a known sigma");
        if (!sigma_first) move_to_front(readings, i);
        return;
    }
}

}  // namespace asking

}  // namespace qv
