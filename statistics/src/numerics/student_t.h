// The Student t distribution.
//
// t and df are numbers (df an Int or a Float), read as doubles; nothing here
// validates df.
#pragma once

#include "runtime/iter.h"
#include "runtime/value.h"

namespace qv::stats {

// P(|T| >= |t|) for T with df degrees of freedom:
// regularized_beta(df / 2.0, 0.5, df / (df + t*t), t*t / (df + t*t))[0];
// where t*t overflows or df / (df + t*t) falls below the normal doubles,
// the tail's leading term 2 c df^((df-1)/2) |t|^-df through logarithms.
PyResult t_two_sided_p(PyValue t, PyValue df);
// The same on doubles (the PyValue forms read their number arguments as doubles).
PyOr<double> t_two_sided_p(double t, double df);

// P(T <= t) and P(T >= t). t == 0 (0, 0.0 or -0.0) gives the Float 0.5
// without looking at df.
PyResult t_cdf(PyValue t, PyValue df);
PyResult t_sf(PyValue t, PyValue df);

// The p-quantile of T: 0.0 at p == 0.5, -t_ppf(1.0 - p, df) below it, and
// above it the root of t_abs_upper_tail(df) = 1.0 - p by solve_decreasing
// from (0.0, 1.0]. p outside (0, 1) fails with Value "a probability strictly
// between 0 and 1 is required".
PyResult t_ppf(PyValue p, PyValue df);
PyOr<double> t_ppf(double p, double df);

// t_ppf(1.0 - (1.0 - c) / 2.0, df) after check_confidence(confidence).
PyResult t_critical(PyValue confidence, PyValue df);

// The t interval of a mean from its summary: a Dict with, in this order,
// "lower", "upper", "margin_of_error", "critical_value", "df" (n - 1, an Int
// for an Int n), where margin = t_critical(confidence, n - 1) * sd / sqrt(n).
PyResult t_interval(PyValue mean, PyValue sd, PyValue n, PyValue confidence);

// One-argument tail Function values (they use their first argument x):
//   t_abs_upper_tail(df):             x -> 0.5 * t_two_sided_p(x, df) = P(T >= |x|)
//                                     (the tail t_ppf solves on)
//   t_upper_tail(df):                 x -> t_sf(x, df)
//   t_lower_tail(df):                 x -> t_cdf(x, df)
//   correlation_test_lower_tail(n):   x -> t_cdf(x, n - 2)
//   correlation_test_upper_tail(n):   x -> t_sf(x, n - 2)
// t_abs_upper_tail and t_upper_tail differ for negative x. The correlation
// tails take the number of pairs n and form n - 2 at each call.
PyValue t_abs_upper_tail(PyValue df);
PyValue t_upper_tail(PyValue df);
PyValue t_lower_tail(PyValue df);
PyValue correlation_test_lower_tail(PyValue n);
PyValue correlation_test_upper_tail(PyValue n);

}  // namespace qv::stats
