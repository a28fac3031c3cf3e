// Compute bodies of the reliability and survival procedures: Weibull and
// exponential life, series, parallel and k-out-of-n systems, the
// Kaplan-Meier estimate and the log-rank test.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// reliability, unreliability, hazard_rate, mttf of Weibull(beta, eta) at t.
Num weibull_reliability(Num beta, Num eta, Num t);
// reliability, unreliability, mttf, failure_rate; exactly one of rate and
// mtbf is given (the other None).
Num exponential_reliability(Num t, Num rate, Num mtbf);
// reliability = product of the component reliabilities.
Num series_system_reliability(Num r);
// reliability = 1 - product of the component unreliabilities.
Num parallel_system_reliability(Num r);
// reliability = P(at least k of n identical components work).
Num k_out_of_n_reliability(Num n, Num k, Num r);
// survival at t, event_times, survival_curve (product-limit estimate).
Num kaplan_meier(Num times, Num events, Num t);
// chi_square, p_value (1 df), observed_1, expected_1 (Mantel-Cox).
Num log_rank_test(Num times1, Num events1, Num times2, Num events2);

}  // namespace qv::stats
