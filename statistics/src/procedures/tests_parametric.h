// Compute bodies of the tests about means and proportions: z and t tests of
// one mean, two-sample and paired t tests, and the z tests of one and two
// proportions.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult. `alternative` is "two-sided", "greater" or "less".
#pragma once

#include "base/num.h"

namespace qv::stats {

// (xbar - mu0) / (sigma / sqrt(n)) with sigma known: z, p_value.
Num z_test_mean(Num xbar, Num mu0, Num sigma, Num n, Num alternative);
// (mean - mu0) / (s / sqrt(n)) on n - 1 df: t, df, p_value, mean,
// standard_deviation.
Num t_test_one_sample(Num x, Num mu0, Num alternative);
// Two samples, separate variances and Welch-Satterthwaite df: t, df,
// p_value, difference.
Num welch_t_test(Num x, Num y, Num alternative);
// Two samples, pooled variance and n1 + n2 - 2 df: t, df, p_value, difference.
Num t_test_two_sample_pooled(Num x, Num y, Num alternative);
// One-sample t test of the differences x - y: t, df, p_value, mean_difference.
Num paired_t_test(Num x, Num y, Num alternative);
// Two groups from their means, standard deviations and sizes, variance
// "pooled" or "welch": t, df, p_value, difference.
Num t_test_summary_statistics(Num m1, Num s1, Num n1, Num m2, Num s2, Num n2, Num variance, Num alternative);
// (x/n - p0) / sqrt(p0 (1 - p0) / n): z, p_value, proportion.
Num proportion_z_test(Num x, Num n, Num p0, Num alternative);
// Pooled z test of p1 = p2: z, p_value, pooled_proportion, difference.
Num two_proportion_z_test(Num x1, Num n1, Num x2, Num n2, Num alternative);

}  // namespace qv::stats
