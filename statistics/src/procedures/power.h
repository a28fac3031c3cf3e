// Compute bodies of the power and sample-size procedures: the power of one-
// and two-sample z tests, and the sample sizes for estimating a mean or a
// proportion and for comparing two means.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// power of a one-sample z test for the standardized effect d at size n.
PyResult power_one_sample_z(PyValue d, PyValue n, PyValue alpha, PyValue alternative);
// power of a two-sample z test with n per group (effective size n / 2).
PyResult power_two_sample_z(PyValue d, PyValue n, PyValue alpha, PyValue alternative);
// n (rounded up) and n_exact = (z sigma / margin)^2.
PyResult sample_size_mean(PyValue sigma, PyValue margin, PyValue confidence);
// n (rounded up) and n_exact = z^2 p (1 - p) / margin^2.
PyResult sample_size_proportion(PyValue margin, PyValue confidence, PyValue p);
// n_per_group (rounded up) and n_exact, the smallest size per group whose
// two-sample z test reaches the target power, found by bisection.
PyResult sample_size_two_means(PyValue d, PyValue alpha, PyValue power, PyValue alternative);

}  // namespace qv::stats
