// Compute body of the one-way analysis of variance.
//
// Takes its inputs in the declared order and gives a Dict keyed by output
// symbol (in answer order), or stops with a PyError (Value: the message the
// user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// F test of equal means for two to five groups (None for a group not given):
// f, p_value, df_between, df_within, ss_between, ss_within, ms_between,
// ms_within, eta_squared. Levene's test runs it on absolute deviations.
Num one_way_anova(Num g1, Num g2, Num g3, Num g4, Num g5);

}  // namespace qv::stats
