// Compute bodies of the moment statistics: skewness and kurtosis of one
// list, and the mean and standard deviations of a frequency table.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// skewness (adjusted G1), excess_kurtosis (adjusted G2), skewness_biased
// (g1 = m3 / m2^1.5), excess_kurtosis_biased (g2 = m4 / m2^2 - 3); at least
// four values, not all equal.
PyResult skewness_kurtosis(PyValue x);
// mean, sample_standard_deviation, population_standard_deviation, n (the
// total frequency, an Int) of values x with whole-number frequencies f.
PyResult frequency_table_statistics(PyValue x, PyValue f);

}  // namespace qv::stats
