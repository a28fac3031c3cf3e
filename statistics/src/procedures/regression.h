// Compute bodies of the regression procedures: the least-squares line and
// its prediction, the Durbin-Watson statistic, covariance and multiple
// linear regression.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// slope, intercept, r, r_squared, p_value (t test of a zero slope, n - 2 df),
// slope_se, intercept_se, residual_se.
PyResult simple_linear_regression(PyValue x, PyValue y);
// y_hat = intercept + slope x0, slope, intercept.
PyResult regression_prediction(PyValue x, PyValue y, PyValue x0);
// durbin_watson = sum of squared successive differences / sum of squares.
PyResult durbin_watson(PyValue residuals);
// sample_covariance (n - 1), population_covariance (n).
PyResult covariance(PyValue x, PyValue y);
// coefficients [b0, b1, ..., bk], r_squared, adj_r_squared, f, f_p_value,
// residual_se.
PyResult multiple_linear_regression(PyValue X, PyValue y);

}  // namespace qv::stats
