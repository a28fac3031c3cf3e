// Compute bodies of the tests about means and proportions: z and t tests of
// one mean, two-sample and paired t tests, and the z tests of one and two
// proportions.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees). `alternative` is "two-sided", "greater" or "less".
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// (xbar - mu0) / (sigma / sqrt(n)) with sigma known: z, p_value.
PyResult z_test_mean(PyValue xbar, PyValue mu0, PyValue sigma, PyValue n, PyValue alternative);
// (mean - mu0) / (s / sqrt(n)) on n - 1 df: t, df, p_value, mean,
// standard_deviation.
PyResult t_test_one_sample(PyValue x, PyValue mu0, PyValue alternative);
// Two samples, separate variances and Welch-Satterthwaite df: t, df,
// p_value, difference.
PyResult welch_t_test(PyValue x, PyValue y, PyValue alternative);
// Two samples, pooled variance and n1 + n2 - 2 df: t, df, p_value, difference.
PyResult t_test_two_sample_pooled(PyValue x, PyValue y, PyValue alternative);
// One-sample t test of the differences x - y: t, df, p_value, mean_difference.
PyResult paired_t_test(PyValue x, PyValue y, PyValue alternative);
// Two groups from their means, standard deviations and sizes, variance
// "pooled" or "welch": t, df, p_value, difference.
PyResult t_test_summary_statistics(PyValue m1, PyValue s1, PyValue n1, PyValue m2, PyValue s2, PyValue n2,
                                   PyValue variance, PyValue alternative);
// (x/n - p0) / sqrt(p0 (1 - p0) / n): z, p_value, proportion.
PyResult proportion_z_test(PyValue x, PyValue n, PyValue p0, PyValue alternative);
// Pooled z test of p1 = p2: z, p_value, pooled_proportion, difference.
PyResult two_proportion_z_test(PyValue x1, PyValue n1, PyValue x2, PyValue n2, PyValue alternative);

}  // namespace qv::stats
