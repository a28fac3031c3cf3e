// Compute bodies of the means other than the arithmetic mean: weighted,
// trimmed, harmonic and geometric.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// weighted_mean (sum(w x) / sum(w)), total_weight; weights >= 0 with a
// positive sum, one per value.
PyResult weighted_mean(PyValue x, PyValue w);
// trimmed_mean, removed_each_end (an Int): floor(proportion * n) values
// dropped at each end of the sorted data, 0 <= proportion < 0.5.
PyResult trimmed_mean(PyValue x, PyValue proportion);
// harmonic_mean = n / sum(1/x), all values positive.
PyResult harmonic_mean(PyValue x);
// geometric_mean = exp(mean of log x), all values positive.
PyResult geometric_mean(PyValue x);

}  // namespace qv::stats
