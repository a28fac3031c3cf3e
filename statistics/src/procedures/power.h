// Compute bodies of the power and sample-size procedures: the power of one-
// and two-sample z tests, and the sample sizes for estimating a mean or a
// proportion and for comparing two means.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// power of a one-sample z test for the standardized effect d at size n.
Num power_one_sample_z(Num d, Num n, Num alpha, Num alternative);
// power of a two-sample z test with n per group (effective size n / 2).
Num power_two_sample_z(Num d, Num n, Num alpha, Num alternative);
// n (rounded up) and n_exact = (z sigma / margin)^2.
Num sample_size_mean(Num sigma, Num margin, Num confidence);
// n (rounded up) and n_exact = z^2 p (1 - p) / margin^2.
Num sample_size_proportion(Num margin, Num confidence, Num p);
// n_per_group (rounded up) and n_exact, the smallest size per group whose
// two-sample z test reaches the target power, found by bisection.
Num sample_size_two_means(Num d, Num alpha, Num power, Num alternative);

}  // namespace qv::stats
