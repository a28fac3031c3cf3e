// Situations heard in plain words, as they tell a capability from a sibling
// whose keywords happen to hold the situation's word too.
#include "ask/question/reader.h"
#include "ask/tokens_memo.h"

namespace qv {

namespace reader {

namespace {

// The words a situation hands on: its search words and its qualifiers.
std::vector<std::string> situation_words(const Situation& x) {
    std::vector<std::string> out;
    for (const std::string& w : x.search) out.push_back(lower_text(w));
    for (const std::string& w : x.tells) out.push_back(lower_text(w));
    return out;
}

// Whether a word of the situation is one of `a`'s keywords and none of `b`'s.
bool says_one_apart(const Procedure& a, const Procedure& b, const Situation& x) {
    const std::vector<std::string> words = situation_words(x);
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return keywords_say(a, w) && !keywords_say(b, w); });
}

}  // namespace

// "what's a typical price that isn't dragged up by the one villa" beside the
// five-number summary: a word heard for the situation that names this capability, and
// not the sibling, tells the two apart, though the sibling's keywords hold it
// among others ("min Q1 median Q3 max"); unless another word heard names the
// sibling as well (a total shared evenly beside counts falling evenly). The
// words are taken in their singular ("blocks" of a block design).
bool heard_name_tells(const std::vector<std::string>& heard, const Procedure& p, const Procedure& sib) {
    auto singular = [](const WordSet& words) {
        WordSet out;
        for (const std::string& w : words) out.insert(normalize_word(w));
        return out;
    };
    const WordSet own = singular(sibling_name_words(p.name)), theirs = singular(sibling_name_words(sib.name));
    bool names_own = false;
    for (const std::string& w : heard) {
        const std::string lw = lower_text(w), n = normalize_word(lw);
        if ((theirs.contains(n) && !own.contains(n)) || (keywords_say(sib, lw) && !keywords_say(p, lw))) return false;
        if (own.contains(n) && !theirs.contains(n)) names_own = true;
    }
    return names_own;
}

// "every taster tried every blend ... are the blends different?" beside a
// rank test of blocks: of a group of situations one stands, the first heard.
// When the one heard speaks of this capability and not the sibling, and
// another of its group, unheard, speaks of the sibling and not of this one
// (blocks ranked, beside blocks measured), the question was heard as this
// capability's situation rather than the sibling's, whichever word both
// share ("blocks").
bool heard_group_choice_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    const Situations& table = s.model.pack.situations;
    for (const Situation* h : situations_heard(s.model.pack, s.tokens)) {
        if (h->group.empty() || !says_one_apart(p, sib, *h) || says_one_apart(sib, p, *h)) continue;
        for (const Situation& other : table.entries)
            if (&other != h && other.group == h->group && says_one_apart(sib, p, other) && !says_one_apart(p, sib, other))
                return true;
    }
    return false;
}

// Whether one of the capability's keywords is a phrase of the class.
// Each keyword is lowered once and held against the class's phrases word
// by word: this runs for every pair of siblings.
bool keyword_in_class(const Lexicon& lex, const Procedure& p, std::string_view cls) {
    const std::vector<std::vector<std::string>>& phrases = lex.phrases(cls);
    if (phrases.empty()) return false;
    for (const std::string& k : p.keywords) {
        const std::string lower = lower_text(k);
        for (const std::vector<std::string>& ph : phrases) {
            std::size_t at = 0;
            bool same = !ph.empty();
            for (std::size_t w = 0; w < ph.size() && same; ++w) {
                if (w > 0) same = at < lower.size() && lower[at++] == ' ';
                same = same && lower.compare(at, ph[w].size(), ph[w]) == 0;
                at += ph[w].size();
            }
            if (same && at == lower.size()) return true;
        }
    }
    return false;
}

// "assuming both groups have the same variance", "we can take the spreads
// as equal": the groups' spread assumed alike, in words of the class one of
// this capability's keywords belongs to ("equal variances"), tells it from a
// sibling none of whose keywords assumes it. An assumption denied ("without
// assuming the same variance") or spreads said to differ leave the two as
// they were.
bool assumed_equal_spread_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    const Lexicon& lex = s.model.pack.lexicon;
    // The class is the situations' own; a model without it says nothing here.
    // The question's words are read once a question and first: few say the
    // assumption, and this runs for every pair of siblings.
    struct Found {
        const Lexicon* lex = nullptr;
        bool said = false;
    };
    thread_local TokensMemo<Found> memo;
    Found& f = memo.get(s.tokens, [](Tokens) { return Found{}; });
    if (f.lex != &lex)
        f = Found{&lex, says_class_phrase(lex, "spread_assumed_equal", s.tokens) &&
                            !says_class_phrase(lex, "assumption_negated", s.tokens) &&
                            !says_class_phrase(lex, "spread_said_unequal", s.tokens)};
    return f.said && keyword_in_class(lex, p, "spread_assumed_equal") && !keyword_in_class(lex, sib, "spread_assumed_equal");
}

bool says_sibling_name_word(const ReadState& s, const SaidWords& q, const WordSet& own, const Procedure& sib);  // siblings.cpp

namespace {

// "give the quartiles and the middle value": a keyword of the sibling's
// said, one word or more, that none of this capability's keywords holds,
// names what the sibling gives.
bool says_sibling_keyword(const SaidWords& q, const Procedure& p, const Procedure& sib) {
    for (const std::vector<std::string>& k : keyword_phrases(sib)) {
        if (k.empty() || (k.size() == 1 && (char_count(k[0]) < 4 || is_stop_word(k[0]) || is_generic_data_word(k[0]))))
            continue;
        if (says_phrase(q, k) && !contains_phrase(keyword_phrases(p), k)) return true;
    }
    return false;
}

// Whether a phrase or word of the class stands at word i: the words it spans, or none.
std::size_t class_span_at(const Lexicon& lex, std::string_view cls, Tokens tokens, std::size_t i) {
    std::size_t longest = is_word(tokens[i]) && lex.has(cls, tokens[i].lower) ? 1 : 0;
    for (const std::vector<std::string>& ph : lex.phrases(cls)) {
        if (ph.size() <= longest || i + ph.size() > tokens.size()) continue;
        std::size_t k = 0;
        while (k < ph.size() && tokens[i + k].lower == ph[k]) ++k;
        if (k == ph.size()) longest = ph.size();
    }
    return longest;
}

// For each token, whether a word of a sibling said there only sets the
// scene: it stands in a sentence that neither asks nor holds the words by
// which a situation was heard ("Typing errors per page: 3, 7, 2."), or among
// those words themselves. Found once a question.
const std::vector<char>& words_aside_of_heard(const ReadState& s) {
    struct Found {
        const Pack* pack = nullptr;
        std::vector<char> aside;
    };
    thread_local TokensMemo<Found> memo;
    Found& f = memo.get(s.tokens, [](Tokens) { return Found{}; });
    if (f.pack == &s.model.pack) return f.aside;
    const Tokens t = s.tokens;
    std::vector<char> aside(t.size(), 1), heard_here(t.size(), 0);
    for (const Situation* h : situations_heard(s.model.pack, t))
        for (const std::vector<std::string>& clause : h->said)
            for (const std::string& cls : clause)
                for (std::size_t i = 0; i < t.size(); ++i)
                    for (std::size_t k = 0, n = class_span_at(s.model.pack.lexicon, cls, t, i); k < n; ++k)
                        heard_here[i + k] = 1;
    const auto [ask_begin, ask_end] = question_verb_span(t);
    for (std::size_t begin = 0; begin < t.size();) {
        std::size_t end = begin;
        while (end < t.size() && !sentence_end(t[end])) ++end;
        end = std::min(end + 1, t.size());
        bool counts = ask_begin < end && ask_end > begin && ask_end > ask_begin;
        for (std::size_t i = begin; i < end && !counts; ++i) counts = heard_here[i] != 0;
        for (std::size_t i = begin; i < end; ++i) aside[i] = counts ? heard_here[i] : 1;
        begin = end;
    }
    f = Found{&s.model.pack, std::move(aside)};
    return f.aside;
}

// "Typing errors per page ... what's the gap between the biggest and the
// smallest?", "at the rank of sergeant": the sibling's words said only where
// they set the scene, or inside the words the situation was heard by, name
// no sibling. A number word names none either. Where the question says them
// otherwise (a misspelling, a joined word) they stand as said.
bool sibling_words_only_aside(const ReadState& s, const WordSet& own, const Procedure& p, const Procedure& sib) {
    const std::vector<char>& aside = words_aside_of_heard(s);
    WordSet theirs;
    for (const std::string& w : sibling_name_words(sib.name))
        if (!own.contains(w)) theirs.insert(normalize_word(w));
    std::vector<std::vector<std::string>> phrases;
    const std::vector<std::vector<std::string>>& ours = keyword_phrases(p);
    for (const std::vector<std::string>& k : keyword_phrases(sib)) {
        if (k.empty() || contains_phrase(ours, k)) continue;
        if (k.size() == 1 && (char_count(k[0]) < 4 || is_stop_word(k[0]) || is_generic_data_word(k[0]))) continue;
        phrases.push_back(k);
    }
    // The question's words and the phrases' words are normalised once, not at every comparison.
    std::vector<std::string> words(s.tokens.size());
    for (std::size_t i = 0; i < s.tokens.size(); ++i) words[i] = normalize_word(s.tokens[i].lower);
    for (std::vector<std::string>& ph : phrases)
        for (std::string& w : ph) w = normalize_word(w);
    bool found = false;
    for (std::size_t i = 0; i < s.tokens.size(); ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = words[i];
        bool said = theirs.contains(w);
        for (std::size_t k = 0; k < phrases.size() && !said; ++k) {
            const std::vector<std::string>& ph = phrases[k];
            std::size_t m = 0;
            while (m < ph.size() && i + m < s.tokens.size() && words[i + m] == ph[m]) ++m;
            said = m == ph.size();
        }
        if (!said) continue;
        found = true;
        if (!aside[i] && !number_word_value(w)) return false;
    }
    return found;
}

}  // namespace

// A situation heard that names this capability, or that its group chose over
// the sibling's, or the condition of this capability said in its class's
// words, tells the two apart where the sibling's keywords share the word
// heard, unless the sibling's name, a keyword of its own or its situation is
// said.
bool heard_situation_tells(const ReadState& s, const SaidWords& q, const std::vector<std::string>& heard, const WordSet& own,
                           const Procedure& sib) {
    if (says_class_phrase(s.model.pack.lexicon, "method_said:" + sib.key, s.tokens)) return false;
    if ((says_sibling_name_word(s, q, own, sib) || says_sibling_keyword(q, s.procedure, sib)) &&
        !sibling_words_only_aside(s, own, s.procedure, sib))
        return false;
    return heard_name_tells(heard, s.procedure, sib) || heard_group_choice_tells(s, s.procedure, sib) ||
           assumed_equal_spread_tells(s, s.procedure, sib);
}

}  // namespace reader

}  // namespace qv
