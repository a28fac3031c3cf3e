// Compute bodies of the regression procedures: the least-squares line and
// its prediction, the Durbin-Watson statistic, covariance and multiple
// linear regression.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// slope, intercept, r, r_squared, p_value (t test of a zero slope, n - 2 df),
// slope_se, intercept_se, residual_se.
Num simple_linear_regression(Num x, Num y);
// y_hat = intercept + slope x0, slope, intercept.
Num regression_prediction(Num x, Num y, Num x0);
// durbin_watson = sum of squared successive differences / sum of squares.
Num durbin_watson(Num residuals);
// sample_covariance (n - 1), population_covariance (n).
Num covariance(Num x, Num y);
// coefficients [b0, b1, ..., bk], r_squared, adj_r_squared, f, f_p_value,
// residual_se.
Num multiple_linear_regression(Num X, Num y);

// The guard of multiple_linear_regression: sums that left the doubles (also
// as -inf + inf in fsum) are told as an input error; an infinite F, the
// answer for a perfect fit, is kept.
PyResult sums_beyond_doubles_as_input_error(PyResult r);

}  // namespace qv::stats
