// Compute bodies of the tests about variances: Levene's and Bartlett's tests
// for two to five groups, the F test for two samples and the chi-square test
// of one sample's variance.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// One-way ANOVA of the absolute deviations from each group's centre
// ("median", the Brown-Forsythe form, or anything else for the mean):
// w, p_value, df1, df2.
Num levene_test(Num g1, Num g2, Num g3, Num g4, Num g5, Num center);
// Bartlett's corrected chi-square statistic: statistic, df, p_value.
Num bartlett_test(Num g1, Num g2, Num g3, Num g4, Num g5);
// var(x) / var(y) against F(n1 - 1, n2 - 1): f, df1, df2, p_value.
Num f_test_variances(Num x, Num y, Num alternative);
// (n - 1) s^2 / sigma0^2 against chi-square(n - 1): chi_square, df, p_value,
// sample_variance.
Num chi_square_variance_test(Num x, Num sigma0, Num alternative);

}  // namespace qv::stats
