// A chance bounded on both sides whose second bound is said without a value.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// "longer than 49.5 mm but still within the upper tolerance", "at least 3
// but under the limit": a bound with its value, then "but" and a word of the
// other side with no value in the rest of the sentence. The chance asked is
// between two values, one of them unsaid, so a one-sided chance is doubted.
// "more than 30 but less than 45" gives both values, and "sd 0.5 mm, but
// some run longer" has no bound before "but": neither is this.
void check_second_bound_unsaid(ReadState& s) {
    const Procedure& p = s.procedure;
    if (p.primary != "probability") return;
    const Lexicon& lex = s.model.pack.lexicon;
    // A word of a bound and then its value, in the sentence so far.
    bool side_word = false, bound_before = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (sentence_end(t)) side_word = bound_before = false;
        if (is_word(t) && lex.has("second_bound_words", t.lower)) side_word = true;
        if (t.kind == QuestionTokenKind::Number && side_word) bound_before = true;
        if (!bound_before || !word_at(s, i, "but")) continue;
        bool other_side = false, value_after = false;
        for (std::size_t k = i + 1; k < s.n && !sentence_end(s.tokens[k]); ++k) {
            if (s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].kind == QuestionTokenKind::List) value_after = true;
            if (k <= i + 4 && is_word(s.tokens[k]) && lex.has("second_bound_words", s.tokens[k].lower)) other_side = true;
        }
        if (other_side && !value_after) {
            s.doubt("the question bounds the value on both sides, and gives no value for the second bound");
            return;
        }
    }
}

}  // namespace reader

}  // namespace qv
