// Compute bodies of the reliability and survival procedures: Weibull and
// exponential life, series, parallel and k-out-of-n systems, the
// Kaplan-Meier estimate and the log-rank test.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// reliability, unreliability, hazard_rate, mttf of Weibull(beta, eta) at t.
PyResult weibull_reliability(PyValue beta, PyValue eta, PyValue t);
// reliability, unreliability, mttf, failure_rate; exactly one of rate and
// mtbf is given (the other None).
PyResult exponential_reliability(PyValue t, PyValue rate, PyValue mtbf);
// reliability = product of the component reliabilities.
PyResult series_system_reliability(PyValue r);
// reliability = 1 - product of the component unreliabilities.
PyResult parallel_system_reliability(PyValue r);
// reliability = P(at least k of n identical components work).
PyResult k_out_of_n_reliability(PyValue n, PyValue k, PyValue r);
// survival at t, event_times, survival_curve (product-limit estimate).
PyResult kaplan_meier(PyValue times, PyValue events, PyValue t);
// chi_square, p_value (1 df), observed_1, expected_1 (Mantel-Cox).
PyResult log_rank_test(PyValue times1, PyValue events1, PyValue times2, PyValue events2);

}  // namespace qv::stats
