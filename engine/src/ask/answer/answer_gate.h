// The answer gate: whether a reading that fits the question whole (its
// capability chosen, every input placed, no stated value left over) is
// answered although the reader still doubts it. Each doubt has a kind, and
// the model's record of each kind (how often whole readings carrying it were
// right) decides; a doubt of no known kind, or of a kind seen too seldom,
// keeps the reading from being answered.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/doubt_trust.h"
#include "model/lexicon.h"
#include "ask/readings.h"

namespace qv {

// The kind of a doubt's message: a short stable name ("unmentioned_word"),
// or empty when the message is of no kind the gate knows.
std::string_view doubt_kind(std::string_view doubt);
// The kind, made finer by the class of the doubt's quoted word where the
// model's lexicon tells an everyday word from one that may name a result.
std::string_view doubt_kind(std::string_view doubt, const Lexicon& lexicon);

// The least precision the counts bear out: a bound that the true share of
// right readings lies above about nineteen times in twenty, given right of
// right + wrong observed. It is below the observed share, the more so the
// fewer the observations: none give 0, and five right of five give about
// two in three, far from trusted.
double least_supported_precision(std::size_t right, std::size_t wrong);

// The evidence for a whole reading with these doubts: the product over the
// distinct kinds present of each kind's least supported precision, as though
// each kind were a separate chance of being misread. 0 when any doubt is of
// no known kind or of a kind the record does not hold; 1 when there are no
// doubts.
// A reading that stands clear of every other capability's is weighed, kind by
// kind, by the better of the bounds over all readings and over those that
// stood as clear.
double doubted_reading_evidence(const DoubtTrust& trust, const Lexicon& lexicon,
                                const std::vector<std::string>& doubts, bool stands_clear = false);

// Whether a whole reading with these doubts is answered: its evidence
// reaches the record's least precision.
bool answers_doubted_reading(const DoubtTrust& trust, const Lexicon& lexicon,
                             const std::vector<std::string>& doubts, bool stands_clear = false);

// Whether the first of these ranked readings stands clear: it scores above
// nothing, and every reading of another capability scores well below it.
bool stands_clear(const std::vector<Reading>& readings);

}  // namespace qv
