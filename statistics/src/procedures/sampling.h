// Compute bodies of the sampling distribution of the mean: the probability
// that the mean of a sample of size n falls below or above a value.
//
// Each takes x, mu, sigma, n and gives the Dict {probability, z,
// standard_error}, or stops with a PyError (Value: the message the user sees).
#pragma once

#include "base/num.h"

namespace qv::stats {

// P(sample mean < x), the normal lower tail at z = (x - mu) / (sigma / sqrt(n)).
Num sample_mean_probability_below(Num x, Num mu, Num sigma, Num n);
// P(sample mean > x), the normal upper tail, evaluated directly.
Num sample_mean_probability_above(Num x, Num mu, Num sigma, Num n);

}  // namespace qv::stats
