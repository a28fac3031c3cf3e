// Comparisons said in plain words that name no method, found by the search
// words of the model's classes: counts of totals in several groups asked
// whether they differ, a change in one measure for each unit more of
// another, and one sample held against a value someone states.
#include <algorithm>
#include <string>
#include <vector>

#include "ask/readings.h"
#include "model/lexicon.h"

namespace qv {

namespace {

bool is_number(const QuestionToken& t) { return t.kind == QuestionTokenKind::Number; }

// Whether a phrase of the class stands in the range, word for word.
bool says_phrase_of(const Lexicon& lex, std::string_view cls, Tokens range) {
    for (const std::vector<std::string>& ph : lex.phrases(cls)) {
        for (std::size_t i = 0; i + ph.size() <= range.size(); ++i) {
            std::size_t k = 0;
            while (k < ph.size() && range[i + k].lower == ph[k]) ++k;
            if (k == ph.size()) return true;
        }
    }
    return false;
}

bool says_word_of(const Lexicon& lex, std::string_view cls, Tokens range) {
    return std::any_of(range.begin(), range.end(), [&](const QuestionToken& t) { return is_word(t) && lex.has(cls, t.lower); });
}

// Runs of three numbers or more, or bracketed lists, with their lengths (0 for a list).
std::vector<std::size_t> runs_of_values(Tokens range) {
    std::vector<std::size_t> lengths;
    std::size_t run = 0;
    for (const QuestionToken& t : range) {
        if (t.kind == QuestionTokenKind::List) {
            lengths.push_back(0);
            run = 0;
        } else if (is_number(t)) {
            if (++run == 3) lengths.push_back(3);
            else if (run > 3) lengths.back() = run;
        } else if (!(t.text == "," || t.text == ";" || t.lower == "and")) {
            run = 0;
        }
    }
    return lengths;
}

// "22 of 70", "52 out of 800 boxes", "41 of the 120 we sowed", "18 arrived
// damaged out of 250": a whole count, a few words at most, "of" or "out of",
// and a larger whole count; the first count's position, or none.
bool count_of_total_at(Tokens range, std::size_t i, std::size_t& total_at) {
    const QuestionToken& c = range[i];
    if (!is_number(c) || c.value < 0 || c.value != static_cast<double>(static_cast<long long>(c.value))) return false;
    if (i + 1 < range.size() && (range[i + 1].text == "%" || range[i + 1].lower == "percent")) return false;
    std::size_t j = i + 1, words = 0;
    while (j < range.size() && is_word(range[j]) && range[j].lower != "of" && range[j].lower != "out" && words < 3) {
        ++j;
        ++words;
    }
    if (j < range.size() && range[j].lower == "out") ++j;
    if (j >= range.size() || range[j].lower != "of") return false;
    ++j;
    while (j < range.size() && is_word(range[j]) &&
           (range[j].lower == "the" || range[j].lower == "our" || range[j].lower == "all" || range[j].lower == "those" ||
            range[j].lower == "these" || range[j].lower == "their"))
        ++j;
    if (j >= range.size() || !is_number(range[j]) || range[j].value <= c.value) return false;
    // "3 of 10 and 5 of 10 ...", not a list of values ("4 of 5, 6, 7").
    if (j + 1 < range.size() && range[j + 1].text == "," && j + 2 < range.size() && is_number(range[j + 2])) return false;
    total_at = j;
    return true;
}

// "Of 250 parcels sent by courier A, 18 arrived damaged", "among the 60
// pupils, 12 walked": a total after "of" or "among", a few words and a
// comma at most, and a smaller whole count; the count's position, or none.
bool total_then_count_at(Tokens range, std::size_t i, std::size_t& count_at) {
    if (!is_word(range[i]) || (range[i].lower != "of" && range[i].lower != "among" && range[i].lower != "amongst")) return false;
    if (i > 0 && is_number(range[i - 1])) return false;
    std::size_t j = i + 1;
    while (j < range.size() && is_word(range[j]) && (range[j].lower == "the" || range[j].lower == "our" || range[j].lower == "all"))
        ++j;
    if (j >= range.size() || !is_number(range[j])) return false;
    const double total = range[j].value;
    std::size_t k = j + 1, words = 0;
    while (k < range.size() && (is_word(range[k]) || range[k].text == ",") && words < 7) {
        words += is_word(range[k]) ? 1 : 0;
        ++k;
    }
    if (k >= range.size() || !is_number(range[k]) || range[k].value >= total || range[k].value < 0) return false;
    if (range[k].value != static_cast<double>(static_cast<long long>(range[k].value))) return false;
    if (k + 1 < range.size() && (range[k + 1].text == "%" || range[k + 1].lower == "percent")) return false;
    count_at = k;
    return true;
}

// "27 of our seedlings wilted", "9 of the hens": a whole count of a total not
// stated, beside a count of a stated one; the position of "of", or none.
bool count_of_unstated_total_at(Tokens range, std::size_t i, std::size_t& of_at) {
    const QuestionToken& c = range[i];
    if (!is_number(c) || c.value < 0 || c.value != static_cast<double>(static_cast<long long>(c.value))) return false;
    if (i + 3 >= range.size() || range[i + 1].lower != "of") return false;
    const std::string& owner = range[i + 2].lower;
    if (owner != "our" && owner != "the" && owner != "their" && owner != "my" && owner != "its") return false;
    if (!is_word(range[i + 3]) || !looks_plural(range[i + 3].lower)) return false;
    of_at = i + 1;
    return true;
}

// Counts of totals stated in the range, either way round; counts of a
// total not stated count beside one stated.
// Counts under 5 of either kind ("1 of 7") are too few for shares compared
// by the normal curve: none are counted, and the exact test stays theirs.
std::size_t counts_of_totals(Tokens range) {
    std::size_t pairs = 0, unstated = 0;
    for (std::size_t i = 0; i < range.size(); ++i) {
        std::size_t last = 0;
        const bool count_first = count_of_total_at(range, i, last);
        if (count_first || total_then_count_at(range, i, last)) {
            const double count = count_first ? range[i].value : range[last].value;
            double total = range[last].value;
            if (!count_first)
                for (std::size_t k = i + 1; k < last; ++k)
                    if (is_number(range[k])) { total = range[k].value; break; }
            if (count < 5 || total - count < 5) return 0;
            ++pairs;
            i = last;
        } else if (count_of_unstated_total_at(range, i, last)) {
            ++unstated;
            i = last;
        }
    }
    return pairs == 0 ? 0 : pairs + unstated;
}

// A yes-or-no question whether something differs, said plainly: a word of
// the verdict, of a comparison ("longer", "higher") or of a gap ("off").
bool asks_a_verdict(const Lexicon& lex, Tokens range) {
    return std::any_of(range.begin(), range.end(), [&](const QuestionToken& t) {
        return is_word(t) && (lex.has("verdict_words", t.lower) || lex.has("comparative", t.lower) ||
                              lex.has("measure_comparative", t.lower) || lex.has("difference_said_plainly", t.lower) ||
                              lex.has("verdict_said_otherwise", t.lower) || lex.has("emphasis_words", t.lower) ||
                              t.lower.starts_with("diff"));
    });
}

// "the probability that 2 of the 5 picked ...", "a 95% range for the share",
// "at least 3 of the next 10": a chance, an estimate or a bound of a count
// is asked, not whether groups differ.
bool asks_a_chance_or_estimate(const Lexicon& lex, Tokens range) {
    return says_word_of(lex, "not_compared_in_words", range) || says_phrase_of(lex, "not_compared_in_words", range);
}

}  // namespace

// "61 of 500 parcels from the east hub came late, 29 of 310 from the west:
// is the east hub really worse?", "Class 1: 14 passed of 30, class 2: 21 of
// 32, class 3: 9 of 28. Do the classes differ?": counts of totals in two groups asked whether
// they differ compare two shares; in three or more, the groups' table of
// counts. The words of the model's classes are heard as said.
std::vector<std::string> words_of_shares_compared(const Lexicon& lex, Tokens range) {
    const std::size_t pairs = counts_of_totals(range);
    if (pairs < 2 || pairs > 6 || !runs_of_values(range).empty()) return {};
    if (!asks_a_verdict(lex, range) || asks_a_chance_or_estimate(lex, range)) return {};
    return lex.words(pairs == 2 ? "shares_compared_search:two" : "shares_compared_search:several");
}

bool says_class_phrase(const Lexicon& lex, std::string_view cls, Tokens range) {
    return lex.defines(cls) && (says_phrase_of(lex, cls, range) || says_word_of(lex, cls, range));
}

bool says_change_per_unit(const Lexicon& lex, Tokens range) { return says_phrase_of(lex, "change_per_unit", range); }

// "Flyers: 2, 4, 3, 6. Customers: 11, 19, 14, 27. For every extra hundred
// flyers, how many more customers do we get?": two lists of one length and a
// change asked for each unit more of one measure ask for the slope of the
// line through them. A phrase of the class must be said; a chance or an
// interval asked is no slope.
std::vector<std::string> words_of_change_per_unit(const Lexicon& lex, Tokens range) {
    const std::vector<std::size_t> runs = runs_of_values(range);
    // One list alone: the other measure's values are still to come.
    if (runs.empty() || runs.size() > 2 || (runs.size() == 2 && runs[0] != 0 && runs[1] != 0 && runs[0] != runs[1])) return {};
    if (!says_change_per_unit(lex, range) || asks_a_chance_or_estimate(lex, range)) return {};
    return lex.words("change_per_unit_search");
}

// "The bag says 250 g. I weighed six: 246, 251, ... Are they short?", "the maker says it scatters by 0.5 g ... is it scattering more?":
// one list of data, a value someone states for it and a yes-or-no question
// test the data against the stated value: its level, or with a word of
// spread and none of averages, its spread.
std::vector<std::string> words_of_sample_against_stated_value(const Lexicon& lex, Tokens range) {
    if (runs_of_values(range).size() != 1) return {};
    if (!says_word_of(lex, "stated_by_someone", range) || !asks_a_verdict(lex, range)) return {};
    if (asks_a_chance_or_estimate(lex, range)) return {};
    bool spread = false, level = false;
    for (std::size_t i = 0; i < range.size(); ++i) {
        const QuestionToken& t = range[i];
        if (!is_word(t)) continue;
        if (t.lower == "mean" || t.lower == "average" || t.lower == "averages" || t.lower == "means") level = true;
        if (lex.has("spread_said_plainly", t.lower) || lex.has("unsteadiness_words", t.lower) ||
            (t.lower == "standard" && i + 1 < range.size() && range[i + 1].lower == "deviation") || t.lower == "consistent" ||
            t.lower == "variable" || t.lower == "steady" || t.lower == "stable" || t.lower == "variation" ||
            t.lower == "variance" || t.lower == "varies" || t.lower == "scattering")
            spread = true;
    }
    return lex.words(spread && !level ? "stated_value_search:spread" : "stated_value_search:level");
}

// "the delay rate with a plus-or-minus figure, 95% sure", "where
// does the true average lie, 90% sure?", "a range for the variation I can be
// sure of": a range around an estimate said plainly, with a word of how sure,
// asks for the interval. A phrase of the class and a word of sureness must
// both be said; a chance asked is no interval.
std::vector<std::string> words_of_interval_said_plainly(const Lexicon& lex, Tokens range) {
    if (!(says_phrase_of(lex, "interval_said_plainly", range) || says_word_of(lex, "interval_said_plainly", range)) ||
        !says_word_of(lex, "sureness_words", range))
        return {};
    if (std::any_of(range.begin(), range.end(), [](const QuestionToken& t) {
            return is_word(t) && (t.lower == "probability" || t.lower == "likely" || t.lower == "test");
        }))
        return {};
    return lex.words("interval_said_plainly_search");
}

// The first search word heard for each kind of comparison said in plain
// words above, unless the question says it: the one that names its
// capability apart ("t-test" before "claimed"); the rest only help the search.
std::vector<std::string> comparison_words_heard(const Lexicon& lex, Tokens range) {
    std::vector<std::string> out;
    for (auto* said_in_words : {&words_of_shares_compared, &words_of_change_per_unit, &words_of_sample_against_stated_value,
                                &words_of_interval_said_plainly}) {
        const std::vector<std::string> words = (*said_in_words)(lex, range);
        // A word the question says itself is no more than it says.
        if (!words.empty() && std::none_of(range.begin(), range.end(), [&](const QuestionToken& t) {
                return is_word(t) && t.lower == words.front();
            }))
            out.push_back(words.front());
    }
    return out;
}

// Whether a word of the capability's name or keywords, split at spaces, is the heard word.
bool keywords_say(const Procedure& p, std::string_view word) {
    std::vector<std::string> texts = p.keywords;
    texts.push_back(p.name);
    for (const std::string& k : texts) {
        std::size_t start = 0;
        while (start <= k.size()) {
            const std::size_t end = std::min(k.find(' ', start), k.size());
            if (lower_text(std::string_view(k).substr(start, end - start)) == word) return true;
            start = end + 1;
        }
    }
    return false;
}

}  // namespace qv
