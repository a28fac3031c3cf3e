// Groups compared by how much they swing about are compared by spread, which
// a test of their levels does not answer.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// "Is one store's takings more up-and-down than the others?", "which courier
// is most erratic?": a word of swinging about after "more", "less", "most"
// or "least" compares the groups' spreads. A capability that compares the
// levels of several groups (its keywords say means) is doubted, even beside
// a word of averages ("from its middle value rather than its average").
void check_spread_compared(ReadState& s) {
    const Procedure& p = s.procedure;
    // Several groups only: beside two samples a word of spread more often
    // says why the variances are not pooled ("one is more erratic, so don't pool").
    int groups = 0;
    for (const ProcedureInput& in : p.inputs) groups += in.type == "vector" ? 1 : 0;
    if (groups < 3) return;
    const bool levels = std::any_of(p.keywords.begin(), p.keywords.end(),
                                    [](const std::string& k) { return lower_text(k).find("means") != std::string::npos; });
    if (!levels) return;
    const Lexicon& lex = s.model.pack.lexicon;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!(word_at(s, i, "more") || word_at(s, i, "less") || word_at(s, i, "most") || word_at(s, i, "least"))) continue;
        const std::string& w = s.tokens[i + 1].lower;
        if (!is_word(s.tokens[i + 1]) || !(lex.has("unsteadiness_words", w) || lex.has("spread_said_plainly", w))) continue;
        s.doubt("the question compares a standard deviation, and this capability tests a mean");
        return;
    }
}

}  // namespace reader

}  // namespace qv
