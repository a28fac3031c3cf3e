// Compute bodies of the spread procedures of one list: variance and standard
// deviation, standard error and coefficient of variation, absolute
// deviations, and the z-score of one value.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// mean, n, then the variance and the standard deviation, the one named by
// the procedure first; at least 2 values for a sample, 1 for a population.
Num sample_variance(Num x);
Num sample_standard_deviation(Num x);
Num population_variance(Num x);
Num population_standard_deviation(Num x);

// standard_error (s / sqrt(n)), standard_deviation, n.
Num standard_error_of_mean(Num x);
// cv, cv_percent, mean, standard_deviation; the mean must be positive.
Num coefficient_of_variation(Num x);

// mean_absolute_deviation, mean.
Num mean_absolute_deviation(Num x);
// median_absolute_deviation (unscaled), median.
Num median_absolute_deviation(Num x);
// z = (x - mu) / sigma, sigma > 0.
Num z_score(Num x, Num mu, Num sigma);

}  // namespace qv::stats
