// Compute bodies of the spread procedures of one list: variance and standard
// deviation, standard error and coefficient of variation, absolute
// deviations, and the z-score of one value.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// mean, n, then the two spread measures, the one named by the procedure
// first. ddof is the Int 1 (sample) or 0 (population); the list needs at
// least 1 + ddof values.
PyResult variance_summary(PyValue x, PyValue ddof, PyValue sd_first);

PyResult sample_variance(PyValue x);
PyResult sample_standard_deviation(PyValue x);
PyResult population_variance(PyValue x);
PyResult population_standard_deviation(PyValue x);

// standard_error (s / sqrt(n)), standard_deviation, n.
PyResult standard_error_of_mean(PyValue x);
// cv, cv_percent, mean, standard_deviation; the mean must be positive.
PyResult coefficient_of_variation(PyValue x);

// mean_absolute_deviation, mean.
PyResult mean_absolute_deviation(PyValue x);
// median_absolute_deviation (unscaled), median.
PyResult median_absolute_deviation(PyValue x);
// z = (x - mu) / sigma, sigma > 0.
PyResult z_score(PyValue x, PyValue mu, PyValue sigma);

}  // namespace qv::stats
