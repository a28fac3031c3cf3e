// Situations described in plain words that name no method, read by the
// model's table of situations: the shape of the data given (lists of values,
// counts of totals), the lexicon classes of what is asked and of what
// qualifies it, and the search words each stands for. The table is matched
// once per question; a new situation is a new entry of the table.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ask/readings.h"
#include "model/lexicon.h"
#include "model/pack.h"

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

// Whether a class of the lexicon is said: a word of it or a phrase of it.
bool says_class(const Lexicon& lex, std::string_view cls, Tokens range) {
    return says_word_of(lex, cls, range) || says_phrase_of(lex, cls, range);
}

// "Do the tanks give the same bitterness on average?", "are the means the
// same for all four?", "are they the same on average?": "same" that asks whether levels are alike names no
// units shared by the lists. It does so in a phrase of the sameness asked
// ("the same for all", "the same on average"), or with a word of a level said
// within the three words after it; "the same five judges", "the same
// route" still name the units.
bool same_asks_alike_levels(const Lexicon& lex, Tokens range, std::size_t i) {
    // A phrase of sameness opens at most two words before it.
    for (std::size_t at = i >= 2 ? i - 2 : 0; at <= i; ++at)
        if (class_phrase_at(lex, "sameness_asked", range, at)) return true;
    for (std::size_t k = i + 1; k < range.size() && k <= i + 3; ++k) {
        if (!is_word(range[k])) return false;
        if (says_word_of(lex, "level_said_of_data", range.subspan(k, 1))) return true;
    }
    return false;
}

// "The same five judges scored three wines: J1 7, 5, 6; ...", "four pigs on
// three feeds: pig 1: 20, 23, 18; ...": lists of one length whose length is
// the count of things said, or said to come from the same units, may be rows
// of blocks, each unit scored on every treatment.
bool lists_may_be_blocks(const Lexicon& lex, Tokens range, const std::vector<std::size_t>& lengths) {
    if (lengths.size() < 2 || lengths.front() == 0 ||
        !std::all_of(lengths.begin(), lengths.end(), [&](std::size_t n) { return n == lengths.front(); }))
        return false;
    const double length = static_cast<double>(lengths.front());
    for (std::size_t i = 0; i + 1 < range.size(); ++i) {
        if (is_word(range[i]) && range[i].lower == "same" && !same_asks_alike_levels(lex, range, i)) return true;
        const bool count = (is_number(range[i]) && range[i].value == length) ||
                           (is_word(range[i]) && number_word_value(range[i].lower) == length);
        if (count && lengths.size() != lengths.front() && is_word(range[i + 1]) && looks_plural(range[i + 1].lower))
            return true;
    }
    return false;
}

// A list of only zeros and ones marks events, as survival data do.
bool lists_mark_events(Tokens range) {
    for (std::size_t i = 0; i + 4 < range.size(); ++i) {
        std::size_t k = i, ones = 0;
        while (k < range.size() && is_number(range[k]) && (range[k].value == 0 || range[k].value == 1)) {
            ++ones;
            k += k + 1 < range.size() && range[k + 1].text == "," ? 2 : 1;
        }
        if (ones >= 3) return true;
    }
    return false;
}

bool lists_of_one_length(const std::vector<std::size_t>& runs) {
    std::size_t length = 0;
    for (std::size_t r : runs) {
        if (r == 0) continue;
        if (length != 0 && r != length) return false;
        length = r;
    }
    return true;
}

// The generic shape of the data the question gives, its facts read when asked.
struct DataShape {
    const Lexicon* lex = nullptr;
    Tokens range;
    std::vector<std::size_t> runs;  // lists of values, 0 for a bracketed one
    std::size_t counts_of_totals = 0;

    bool holds(std::string_view fact) const {
        if (fact == "same_length") return lists_of_one_length(runs);
        if (fact == "only_these") return runs.empty();
        if (fact == "blocks") return lists_may_be_blocks(*lex, range, runs);
        if (fact == "paired") return writes_paired_measurements(range);
        if (fact == "event_marks") return lists_mark_events(range);
        return false;
    }
};

bool shape_fits(const SituationShape& want, const DataShape& got) {
    using K = SituationShape::Kind;
    const std::size_t n = want.kind == K::Lists ? got.runs.size() : got.counts_of_totals;
    if (want.kind != K::Any && (n < want.least || n > want.most)) return false;
    return std::all_of(want.facts.begin(), want.facts.end(), [&](const std::string& f) { return got.holds(f); }) &&
           std::none_of(want.not_facts.begin(), want.not_facts.end(), [&](const std::string& f) { return got.holds(f); });
}

// "test scores from three sections", "hops used in test brews": a word of
// a test right before a plural it describes names the things measured, not
// a test asked; "the test statistics" still asks one.
bool describes_the_plural_after(const Lexicon& lex, Tokens range, std::size_t i) {
    if (i + 1 >= range.size() || !is_word(range[i + 1]) || !looks_plural(range[i + 1].lower)) return false;
    return says_word_of(lex, "test_word_describing_things", range.subspan(i, 1)) &&
           !says_word_of(lex, "results_of_a_test", range.subspan(i + 1, 1));
}

// A class a situation must leave unsaid, said: a phrase of it, or a word of
// it that describes no things after it.
bool says_unsaid_class(const Lexicon& lex, std::string_view cls, Tokens range) {
    if (says_phrase_of(lex, cls, range)) return true;
    for (std::size_t i = 0; i < range.size(); ++i)
        if (is_word(range[i]) && lex.has(cls, range[i].lower) && !describes_the_plural_after(lex, range, i)) return true;
    return false;
}

bool situation_said(const Lexicon& lex, const Situation& sit, Tokens range) {
    for (const std::vector<std::string>& clause : sit.said)
        if (std::none_of(clause.begin(), clause.end(), [&](const std::string& c) { return says_class(lex, c, range); }))
            return false;
    return std::none_of(sit.unsaid.begin(), sit.unsaid.end(), [&](const std::string& c) { return says_unsaid_class(lex, c, range); });
}

std::vector<const Situation*> match_situations(const Pack& pack, Tokens range) {
    std::vector<const Situation*> out;
    if (pack.situations.empty()) return out;
    DataShape shape;
    shape.lex = &pack.lexicon;
    shape.range = range;
    shape.runs = runs_of_values(range);
    shape.counts_of_totals = counts_of_totals(range);
    for (const Situation& sit : pack.situations.entries) {
        // Of the entries of one group, the first heard stands.
        if (std::any_of(out.begin(), out.end(), [&](const Situation* h) { return h->group == sit.group; })) continue;
        if (shape_fits(sit.shape, shape) && situation_said(pack.lexicon, sit, range)) out.push_back(&sit);
    }
    return out;
}

// A fingerprint of the question's tokens, to read the table once per question.
std::uint64_t fingerprint(Tokens range) {
    std::uint64_t h = 1469598103934665603ull;
    for (const QuestionToken& t : range) {
        for (unsigned char c : t.lower) h = (h ^ c) * 1099511628211ull;
        h = (h ^ static_cast<std::uint64_t>(t.kind) ^ 0x9eu) * 1099511628211ull;
    }
    return h ^ range.size();
}

}  // namespace

const std::vector<const Situation*>& situations_heard(const Pack& pack, Tokens range) {
    struct Cached {
        const Pack* pack = nullptr;
        std::uint64_t print = 0;
        std::size_t size = 0;
        std::vector<const Situation*> heard;
    };
    thread_local std::array<Cached, 4> cache;
    thread_local std::size_t next = 0;
    const std::uint64_t print = fingerprint(range);
    for (const Cached& c : cache)
        if (c.pack == &pack && c.print == print && c.size == range.size()) return c.heard;
    Cached& slot = cache[next];
    next = (next + 1) % cache.size();
    slot = Cached{&pack, print, range.size(), match_situations(pack, range)};
    return slot.heard;
}

bool situation_heard(const Pack& pack, Tokens range, std::string_view group) {
    const std::vector<const Situation*>& heard = situations_heard(pack, range);
    return std::any_of(heard.begin(), heard.end(), [&](const Situation* s) { return s->group == group; });
}

std::vector<std::string> situation_search_words(const Pack& pack, Tokens range) {
    std::vector<std::string> out;
    for (const Situation* s : situations_heard(pack, range)) out.insert(out.end(), s->search.begin(), s->search.end());
    return out;
}

bool says_class_phrase(const Lexicon& lex, std::string_view cls, Tokens range) {
    return lex.defines(cls) && says_class(lex, cls, range);
}

bool class_phrase_at(const Lexicon& lex, std::string_view cls, Tokens range, std::size_t i) {
    const std::vector<std::vector<std::string>>& phrases = lex.phrases(cls);
    return std::any_of(phrases.begin(), phrases.end(), [&](const std::vector<std::string>& ph) {
        if (ph.empty() || i + ph.size() > range.size()) return false;
        for (std::size_t k = 0; k < ph.size(); ++k)
            if (range[i + k].lower != ph[k]) return false;
        return true;
    });
}

bool says_change_per_unit(const Lexicon& lex, Tokens range) { return says_phrase_of(lex, "change_per_unit", range); }

// The first search word of each situation heard, unless the question says
// it: the one that names its capability apart ("t-test" before "claimed");
// the rest only help the search. Then the words of its qualifiers, heard
// among close siblings only.
std::vector<std::string> comparison_words_heard(const Pack& pack, Tokens range) {
    std::vector<std::string> out;
    for (const Situation* s : situations_heard(pack, range)) {
        const std::string& word = s->search.front();
        // A word the question says itself is no more than it says.
        if (std::none_of(range.begin(), range.end(), [&](const QuestionToken& t) { return is_word(t) && t.lower == word; }))
            out.push_back(word);
        out.insert(out.end(), s->tells.begin(), s->tells.end());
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

// A test's keywords may say any word heard; another capability's only a
// qualifier's ("effect" of an effect's size), since a search word ("slope")
// may be said of a result it does not give.
bool situation_words_say(const Pack& pack, Tokens range, const Procedure& p) {
    const bool test = std::any_of(p.outputs.begin(), p.outputs.end(), [](const ProcedureOutput& o) { return o.symbol == "p_value"; });
    if (test) {
        const std::vector<std::string> heard = comparison_words_heard(pack, range);
        return std::any_of(heard.begin(), heard.end(), [&](const std::string& w) { return keywords_say(p, lower_text(w)); });
    }
    return situation_tells_say(pack, range, p);
}

bool situation_tells_say(const Pack& pack, Tokens range, const Procedure& p) {
    for (const Situation* s : situations_heard(pack, range))
        for (const std::string& w : s->tells)
            if (keywords_say(p, lower_text(w))) return true;
    return false;
}

}  // namespace qv
