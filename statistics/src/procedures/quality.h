// Compute bodies of the quality control procedures: Shewhart control chart
// limits and process capability.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// center_xbar, mean_sd, xbar_ucl, xbar_lcl, s_ucl, s_lcl, A3, B3, B4.
Num xbar_s_chart(Num data);
// center_xbar, mean_range, xbar_ucl, xbar_lcl, r_ucl, r_lcl, A2, D3, D4.
Num xbar_r_chart(Num data);
// center, ucl, lcl (c-bar +/- 3 sqrt(c-bar), the lower one at least 0).
Num c_chart(Num counts);
// cp, cpk, cpu, cpl, ppm_out.
Num process_capability(Num mu, Num sigma, Num lsl, Num usl);
// center, ucl, lcl, sigma of the fraction defective.
Num p_chart(Num defectives, Num n);
// center, mean_moving_range, x_ucl, x_lcl, mr_ucl, mr_lcl.
Num individuals_moving_range_chart(Num x);

}  // namespace qv::stats
