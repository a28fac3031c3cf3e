// Compute bodies of the sampling distribution of the mean: the probability
// that the mean of a sample of size n falls below or above a value.
//
// Each takes x, mu, sigma, n and returns the Dict {probability, z,
// standard_error} or a PyError (Value: the message the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// P(sample mean < x), the normal lower tail at z = (x - mu) / (sigma / sqrt(n)).
PyResult sample_mean_probability_below(PyValue x, PyValue mu, PyValue sigma, PyValue n);
// P(sample mean > x), the normal upper tail, evaluated directly.
PyResult sample_mean_probability_above(PyValue x, PyValue mu, PyValue sigma, PyValue n);

}  // namespace qv::stats
