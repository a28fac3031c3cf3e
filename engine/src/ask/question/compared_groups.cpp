// Groups of values compared in plain words: lists of the user's data and a
// yes-or-no question whether they differ, said without the method's name.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "ask/readings.h"
#include "model/lexicon.h"

namespace qv {

namespace {

// Lists of three numbers or more ("4.2, 3.8, 5.1"), or bracketed lists; the
// lengths of the written ones, 0 for a bracketed one.
std::size_t lists_of_values(Tokens range, std::vector<std::size_t>& lengths) {
    std::size_t lists = 0, run = 0;
    for (const QuestionToken& t : range) {
        if (t.kind == QuestionTokenKind::List) {
            ++lists;
            lengths.push_back(0);
            run = 0;
        } else if (t.kind == QuestionTokenKind::Number) {
            if (++run == 3) {
                ++lists;
                lengths.push_back(3);
            } else if (run > 3) {
                lengths.back() = run;
            }
        } else if (!(t.text == "," || t.text == ";" || t.lower == "and")) {
            run = 0;
        }
    }
    return lists;
}

// "The same five judges scored three wines: J1 7, 5, 6; ...", "four pigs on
// three feeds: pig 1: 20, 23, 18; ...": lists of one length whose length is
// the count of things said, or said to come from the same units, are rows of
// blocks, each unit scored on every treatment.
bool lists_may_be_blocks(Tokens range, const std::vector<std::size_t>& lengths) {
    if (lengths.size() < 2 || lengths.front() == 0 ||
        !std::all_of(lengths.begin(), lengths.end(), [&](std::size_t n) { return n == lengths.front(); }))
        return false;
    const double length = static_cast<double>(lengths.front());
    for (std::size_t i = 0; i + 1 < range.size(); ++i) {
        if (is_word(range[i]) && range[i].lower == "same") return true;
        const bool count = (range[i].kind == QuestionTokenKind::Number && range[i].value == length) ||
                           (is_word(range[i]) && number_word_value(range[i].lower) == length);
        if (count && lengths.size() != lengths.front() && is_word(range[i + 1]) && looks_plural(range[i + 1].lower))
            return true;
    }
    return false;
}

bool word_is(const QuestionToken& t, std::initializer_list<std::string_view> words) {
    return is_word(t) && std::find(words.begin(), words.end(), t.lower) != words.end();
}

}  // namespace

// "Mornings: 4.2, 3.8, ... Nights: 7.0, 6.4, ... Are the shifts really
// different, or could this be chance?": lists of data and a question whether
// they differ ask a comparison of the groups; the words of the model's class
// for such a comparison (by levels, spreads or ranks) are heard as said. Not
// when an interval or a range is asked, nor a chance of a value.
std::vector<std::string> words_of_compared_groups(const Lexicon& lex, Tokens range) {
    std::vector<std::size_t> lengths;
    const std::size_t lists = lists_of_values(range, lengths);
    if (lists < 2 || lists > 5 || lists_may_be_blocks(range, lengths)) return {};
    // A list of only zeros and ones marks events, as survival data do.
    for (std::size_t i = 0; i + 4 < range.size(); ++i) {
        std::size_t k = i, ones = 0;
        while (k < range.size() && range[k].kind == QuestionTokenKind::Number && (range[k].value == 0 || range[k].value == 1)) {
            ++ones;
            k += k + 1 < range.size() && range[k + 1].text == "," ? 2 : 1;
        }
        if (ones >= 3) return {};
    }
    bool verdict = false, level = false, spread = false, ranks = false;
    for (std::size_t i = 0; i < range.size(); ++i) {
        const QuestionToken& t = range[i];
        if (!is_word(t)) continue;
        if (word_is(t, {"interval", "confidence", "confident", "range", "probability", "predict", "sure"})) return {};
        // "a rank test", "the F-test", "test of independence": a test named, whose words the search reads;
        // "each ... all three": units that took every treatment, blocks and no groups.
        if (word_is(t, {"test", "tests", "testing", "independent", "independence", "each", "every", "row", "rows"}) ||
            t.lower.ends_with("-test"))
            return {};
        if (word_is(t, {"mean", "means", "average", "averages"})) level = true;
        if (lex.has("verdict_words", t.lower) || t.lower.starts_with("diff")) verdict = true;
        if (lex.has("unsteadiness_words", t.lower) || lex.has("spread_said_plainly", t.lower) ||
            word_is(t, {"consistent", "consistency", "variable", "steady", "steadier"})) {
            // "vary by the same amount", "equal spread": an assumption of a test of levels.
            const bool assumed = i >= 1 && (word_is(range[i - 1], {"same", "equal", "equally", "similar"}) ||
                                            (i >= 2 && word_is(range[i - 2], {"same", "equal", "similar"})) ||
                                            (i >= 3 && word_is(range[i - 3], {"same", "equal", "similar"})));
            if (!assumed) spread = true;
        }
        if (lex.has("reasons_for_ranks", t.lower)) ranks = true;
    }
    if (!verdict) return {};
    for (const std::vector<std::string>& ph : lex.phrases("reasons_for_ranks")) {
        if (ranks) break;
        for (std::size_t i = 0; i + ph.size() <= range.size() && !ranks; ++i) {
            std::size_t k = 0;
            while (k < ph.size() && range[i + k].lower == ph[k]) ++k;
            ranks = k == ph.size();
        }
    }
    if (ranks) return {};
    if (spread && !level) return lex.words("compared_groups_search:spreads");
    if (lists >= 3) return lex.words("compared_groups_search:levels_of_several");
    return lex.words("compared_groups_search:levels_of_two");
}

}  // namespace qv
