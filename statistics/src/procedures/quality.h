// Compute bodies of the quality control procedures: Shewhart control chart
// limits and process capability.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// center_xbar, mean_sd, xbar_ucl, xbar_lcl, s_ucl, s_lcl, A3, B3, B4.
PyResult xbar_s_chart(PyValue data);
// center_xbar, mean_range, xbar_ucl, xbar_lcl, r_ucl, r_lcl, A2, D3, D4.
PyResult xbar_r_chart(PyValue data);
// center, ucl, lcl (c-bar +/- 3 sqrt(c-bar), the lower one at least 0).
PyResult c_chart(PyValue counts);
// cp, cpk, cpu, cpl, ppm_out.
PyResult process_capability(PyValue mu, PyValue sigma, PyValue lsl, PyValue usl);
// center, ucl, lcl, sigma of the fraction defective.
PyResult p_chart(PyValue defectives, PyValue n);
// center, mean_moving_range, x_ucl, x_lcl, mr_ucl, mr_lcl.
PyResult individuals_moving_range_chart(PyValue x);

}  // namespace qv::stats
