// Words of speech that say nothing: hesitations ("um", "uh"), the openers
// of a spoken question ("ok so", "right so") and "like" before a number.
// A question dictated aloud carries them between its words and inside its
// lists; read as words they would part a list or name no capability.
#include "ask/answer/spoken_fillers.h"

#include "ask/answer/asking.h"

namespace qv {

namespace {

// A hesitation is said, never written as a word of the question; written in
// capitals ("ER visits", "UH") it is a name and stays.
bool is_hesitation(const QuestionToken& t) {
    static constexpr std::string_view kHesitations[] = {"um", "umm", "uh", "uhh", "uhm", "er", "erm", "hmm", "hm"};
    return t.kind == QuestionTokenKind::Word && t.text == t.lower &&
           std::find(std::begin(kHesitations), std::end(kHesitations), t.lower) != std::end(kHesitations);
}

bool is_word_token(const std::vector<QuestionToken>& tokens, std::size_t k, std::string_view w) {
    return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Word && tokens[k].lower == w;
}

// A number, a number word or the "point" of a decimal said aloud.
bool says_a_number(const std::vector<QuestionToken>& tokens, std::size_t k) {
    if (k >= tokens.size()) return false;
    const QuestionToken& t = tokens[k];
    if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) return true;
    return t.kind == QuestionTokenKind::Word &&
           (number_word_value(t.lower).has_value() || t.lower == "point" || t.lower == "half" || t.lower == "a");
}

bool ends_a_sentence(const QuestionToken& t) { return t.text == "." || t.text == "?" || t.text == "!" || t.text == ";"; }

// "ok so", "right so the median ...", "okay, ...", "so um": words that open
// what is said and not what is asked, at the start of the question. "right"
// and "well" only before another opener or a comma ("right tailed",
// "well water" keep theirs).
void mark_openers(const std::vector<QuestionToken>& tokens, std::vector<bool>& drop) {
    auto opener = [&](std::size_t k) {
        return is_word_token(tokens, k, "ok") || is_word_token(tokens, k, "okay") || is_word_token(tokens, k, "alright") ||
               is_word_token(tokens, k, "so");
    };
    auto weak_opener = [&](std::size_t k) {
        return is_word_token(tokens, k, "right") || is_word_token(tokens, k, "well") || is_word_token(tokens, k, "now");
    };
    // Only where the question opens: later, "So I don't want ..." joins
    // its sentence to the one before, which other readers read.
    const std::vector<bool> before = drop;
    std::size_t k = 0;
    // The pauses among them ("ok, so, ...") go with them.
    while (k < tokens.size()) {
        const bool pause = tokens[k].text == "," && k > 0;
        const bool strong = opener(k);
        const bool weak = weak_opener(k) && (opener(k + 1) || (k + 1 < tokens.size() && tokens[k + 1].text == ","));
        if (!drop[k] && !pause && !strong && !weak) break;
        drop[k] = true;
        ++k;
    }
    // Nothing left of the sentence: the words were the question after all.
    if (k >= tokens.size() || ends_a_sentence(tokens[k])) drop = before;
}

}  // namespace

void drop_spoken_fillers(std::vector<QuestionToken>& tokens) {
    const std::size_t n = tokens.size();
    std::vector<bool> drop(n, false);
    bool any = false;
    for (std::size_t k = 0; k < n; ++k)
        if (is_hesitation(tokens[k])) drop[k] = any = true;
    // "the median of like four nine six": "like" before a number hedges it.
    // "I'd like 95% confidence", "would like two" keep the verb.
    for (std::size_t k = 0; k < n; ++k) {
        if (!is_word_token(tokens, k, "like") || !says_a_number(tokens, k + 1)) continue;
        if (is_word_token(tokens, k + 1, "a") && !is_word_token(tokens, k + 2, "half") &&
            !is_word_token(tokens, k + 2, "quarter") && !is_word_token(tokens, k + 2, "third") &&
            !is_word_token(tokens, k + 2, "dozen") && !is_word_token(tokens, k + 2, "hundred"))
            continue;
        std::size_t p = k;
        while (p > 0 && drop[p - 1]) --p;
        if (p > 0) {
            const QuestionToken& before = tokens[p - 1];
            static constexpr std::string_view kWanting[] = {"i",   "we",  "you",   "they", "would", "i'd", "we'd",
                                                            "d",   "to",  "might", "also", "really", "don't",
                                                            "dont", "you'd", "they'd", "he", "she"};
            if (before.kind == QuestionTokenKind::Word &&
                std::find(std::begin(kWanting), std::end(kWanting), before.lower) != std::end(kWanting))
                continue;
        }
        drop[k] = any = true;
    }
    std::vector<bool> opened = drop;
    mark_openers(tokens, opened);
    if (opened != drop) any = true;
    if (any) drop_marked(tokens, opened);
}

}  // namespace qv
