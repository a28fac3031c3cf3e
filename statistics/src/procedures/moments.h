// Compute bodies of the moment statistics: skewness and kurtosis of one
// list, and the mean and standard deviations of a frequency table.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// skewness (adjusted G1), excess_kurtosis (adjusted G2), skewness_biased
// (g1 = m3 / m2^1.5), excess_kurtosis_biased (g2 = m4 / m2^2 - 3); at least
// four values, not all equal.
Num skewness_kurtosis(Num x);
// mean, sample_standard_deviation, population_standard_deviation, n (the
// total frequency, an Int) of values x with whole-number frequencies f.
Num frequency_table_statistics(Num x, Num f);

}  // namespace qv::stats
