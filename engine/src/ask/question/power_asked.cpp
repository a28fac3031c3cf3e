// A chance of finding a shift told in parts of the spread is a test's power,
// not a chance a distribution gives.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

namespace {

// "standard deviation", "SD", "the usual spread": a word for the spread.
bool names_the_spread(const ReadState& s, std::size_t i) {
    return word_in_class(s, "spread_said_plainly", i) || word_in_class(s, "spread_of_a_shift", i);
}

// A shift ("moved", "off", "drifted") followed by "by" and a word for the
// spread at most ten words after it: "shifted by half a standard deviation", "off by about a
// quarter of the usual spread".
bool shift_in_parts_of_the_spread(const ReadState& s) {
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        // "shifted by", "off by": the shift's size follows; "the mean difference" has none.
        if (!word_in_class(s, "difference_said_plainly", i) || !word_at(s, i + 1, "by")) continue;
        for (std::size_t k = i + 1; k < s.n && k <= i + 10 && !sentence_end(s.tokens[k]); ++k)
            if (names_the_spread(s, k)) return true;
    }
    return false;
}

}  // namespace

// "If it really has shifted by half of the usual spread, how likely am I to
// notice it, with a 5% chance of a false alarm?": a chance of finding a
// shift of the mean told in parts of the spread is the power of a test. A
// capability with no effect and no alternative to test (a binomial or an
// exponential chance) is doubted; a shift in plain units ("drifted by 2 g")
// or no verb of finding leaves it be.
void check_power_asked(ReadState& s) {
    // Only a capability of single numbers and no hypothesis: one that takes
    // data, an effect or an alternative reads a shift its own way.
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type != "number" && in.type != "integer") return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (meaning_has(in, {"effect", "alternative", "difference", "significance"})) return;
    const bool finding = [&] {
        for (std::size_t i = 0; i < s.n; ++i)
            if (word_in_class(s, "finding_an_effect", i)) return true;
        return false;
    }();
    if (!finding || !shift_in_parts_of_the_spread(s)) return;
    s.doubt("the question asks how likely a shift told in parts of the spread is found, which is the power of a test");
}

}  // namespace reader

}  // namespace qv
