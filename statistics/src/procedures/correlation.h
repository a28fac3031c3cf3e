// Compute bodies of the correlation procedures: the t test and Fisher
// interval of a correlation, and the Pearson, Spearman and Kendall
// coefficients of paired data.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// t = r sqrt((n - 2)/(1 - r^2)), df = n - 2 (Int), p_value for the alternative.
PyResult correlation_t_test(PyValue r, PyValue n, PyValue alternative);
// r, lower, upper: tanh(atanh(r) -/+ z_(alpha/2) / sqrt(n - 3)).
PyResult correlation_confidence_interval(PyValue x, PyValue y, PyValue confidence);
// r, r_squared, p_value (two-sided t, n - 2 df), n.
PyResult pearson_correlation(PyValue x, PyValue y);
// rho (Pearson r of the average ranks), p_value (t approximation), n.
PyResult spearman_correlation(PyValue x, PyValue y);
// tau (tau-b), p_value (normal approximation, tie-corrected variance),
// concordant, discordant.
PyResult kendall_tau(PyValue x, PyValue y);

}  // namespace qv::stats
