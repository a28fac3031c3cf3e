// A strength of relation stated in words ("the link came out at 0.38",
// "related with a strength of 0.52"): the coefficient a test of it takes.
#include <cmath>

#include "ask/question/reader.h"
#include "ask/readings.h"

namespace qv {

namespace reader {

// The first value within a few words after a phrase that states a strength,
// when it lies strictly between -1 and 1 and is not zero; a whole number
// there ("came out at 40 stores") is no coefficient, and nothing is read.
void read_strength_stated_in_words(ReadState& s) {
    const ProcedureInput* r = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.symbol == "r" && in.type == "number") r = &in;
    if (!r || s.placed.contains(r->symbol)) return;
    const Lexicon& lex = s.model.pack.lexicon;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!class_phrase_at(lex, "relation_strength_stated", s.tokens, i)) continue;
        for (std::size_t k = i + 1; k < s.n && k <= i + 6; ++k) {
            const QuestionToken& t = s.tokens[k];
            if (t.kind != QuestionTokenKind::Number) continue;
            if (s.used[k] || !(std::fabs(t.value) < 1.0) || t.value == 0.0) return;
            s.used[k] = true;
            s.place(r->symbol, InputValue::real(t.value), written_number(t));
            return;
        }
    }
}

}  // namespace reader

}  // namespace qv
