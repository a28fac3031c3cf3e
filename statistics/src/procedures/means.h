// Compute bodies of the means other than the arithmetic mean: weighted,
// trimmed, harmonic and geometric.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// weighted_mean (sum(w x) / sum(w)), total_weight; weights >= 0 with a
// positive sum, one per value.
Num weighted_mean(Num x, Num w);
// trimmed_mean, removed_each_end (an Int): floor(proportion * n) values
// dropped at each end of the sorted data, 0 <= proportion < 0.5.
Num trimmed_mean(Num x, Num proportion);
// harmonic_mean = n / sum(1/x), all values positive.
Num harmonic_mean(Num x);
// geometric_mean = exp(mean of log x), all values positive.
Num geometric_mean(Num x);

}  // namespace qv::stats
