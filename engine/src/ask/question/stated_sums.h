// Sums stated in place of the data: "n = 25, Σx = 340, Σx² = 4820".
#pragma once

#include "ask/question/reader.h"

namespace qv::reader {

// The sample's mean, and with its sum of squares its standard deviation,
// from the sums a question states, for a capability that takes summaries;
// and a deviation from its square ("s1² = 4.84").
void read_stated_sums(ReadState& s);

}  // namespace qv::reader
