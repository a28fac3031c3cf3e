// Compute body of the one-way analysis of variance.
//
// Takes its inputs as PyValues in the declared order and returns a Dict keyed
// by output symbol (in answer order) or a PyError (Value: the message the
// user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// F test of equal means for two to five groups (None for a group not given):
// f, p_value, df_between, df_within, ss_between, ss_within, ms_between,
// ms_within, eta_squared. Levene's test runs it on absolute deviations.
PyResult one_way_anova(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5);

}  // namespace qv::stats
