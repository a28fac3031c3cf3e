// Compute bodies of the confidence intervals: for a mean (z and t), for the
// difference of two means, for a proportion (Wilson and Wald) and for a
// variance.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult. A confidence level c is two-sided: the critical value is
// the quantile at 1 - (1 - c) / 2.
#pragma once

#include "base/num.h"

namespace qv::stats {

// lower, upper, margin_of_error, critical_value (z).
Num ci_mean_known_sigma(Num xbar, Num sigma, Num n, Num confidence);
// lower, upper, margin_of_error, critical_value (t), df = n - 1.
Num ci_mean_t_summary(Num xbar, Num s, Num n, Num confidence);
// lower, upper, margin_of_error, critical_value, df, mean (last).
Num ci_mean_t(Num x, Num confidence);
// difference, lower, upper, df, standard_error; variance "pooled" or Welch.
Num ci_two_means(Num x, Num y, Num confidence, Num variance);

// proportion, lower, upper, center (Wilson score interval, 0 <= x <= n).
Num wilson_interval(Num x, Num n, Num confidence);
// proportion, lower, upper, margin_of_error (Wald interval, 0 < x < n).
Num ci_proportion(Num x, Num n, Num confidence);
// variance, lower, upper, sd_lower, sd_upper (chi-square interval).
Num ci_variance(Num x, Num confidence);

}  // namespace qv::stats
