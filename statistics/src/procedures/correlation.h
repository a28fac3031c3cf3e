// Compute bodies of the correlation procedures: the t test and Fisher
// interval of a correlation, and the Pearson, Spearman and Kendall
// coefficients of paired data.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// t = r sqrt((n - 2)/(1 - r^2)), df = n - 2 (Int), p_value for the alternative.
Num correlation_t_test(Num r, Num n, Num alternative);
// r, lower, upper: tanh(atanh(r) -/+ z_(alpha/2) / sqrt(n - 3)).
Num correlation_confidence_interval(Num x, Num y, Num confidence);
// r, r_squared, p_value (two-sided t, n - 2 df), n.
Num pearson_correlation(Num x, Num y);
// rho (Pearson r of the average ranks), p_value (t approximation), n.
Num spearman_correlation(Num x, Num y);
// tau (tau-b), p_value (normal approximation, tie-corrected variance),
// concordant, discordant.
Num kendall_tau(Num x, Num y);

}  // namespace qv::stats
