// Compute bodies of the tests about variances: Levene's and Bartlett's tests
// for two to five groups, the F test for two samples and the chi-square test
// of one sample's variance.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// One-way ANOVA of the absolute deviations from each group's centre
// ("median", the Brown-Forsythe form, or anything else for the mean):
// w, p_value, df1, df2.
PyResult levene_test(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5, PyValue center);
// Bartlett's corrected chi-square statistic: statistic, df, p_value.
PyResult bartlett_test(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5);
// var(x) / var(y) against F(n1 - 1, n2 - 1): f, df1, df2, p_value.
PyResult f_test_variances(PyValue x, PyValue y, PyValue alternative);
// (n - 1) s^2 / sigma0^2 against chi-square(n - 1): chi_square, df, p_value,
// sample_variance.
PyResult chi_square_variance_test(PyValue x, PyValue sigma0, PyValue alternative);

}  // namespace qv::stats
