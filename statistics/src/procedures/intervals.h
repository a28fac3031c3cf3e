// Compute bodies of the confidence intervals: for a mean (z and t), for the
// difference of two means, for a proportion (Wilson and Wald) and for a
// variance.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees). A confidence level c is two-sided: the critical value is
// the quantile at 1 - (1 - c) / 2.
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// lower, upper, margin_of_error, critical_value (z).
PyResult ci_mean_known_sigma(PyValue xbar, PyValue sigma, PyValue n, PyValue confidence);
// lower, upper, margin_of_error, critical_value (t), df = n - 1.
PyResult ci_mean_t_summary(PyValue xbar, PyValue s, PyValue n, PyValue confidence);
// lower, upper, margin_of_error, critical_value, df, mean (last).
PyResult ci_mean_t(PyValue x, PyValue confidence);
// difference, lower, upper, df, standard_error; variance "pooled" or Welch.
PyResult ci_two_means(PyValue x, PyValue y, PyValue confidence, PyValue variance);

// proportion, lower, upper, center (Wilson score interval, 0 <= x <= n).
PyResult wilson_interval(PyValue x, PyValue n, PyValue confidence);
// proportion, lower, upper, margin_of_error (Wald interval, 0 < x < n).
PyResult ci_proportion(PyValue x, PyValue n, PyValue confidence);
// variance, lower, upper, sd_lower, sd_upper (chi-square interval).
PyResult ci_variance(PyValue x, PyValue confidence);

}  // namespace qv::stats
