// Compute bodies of the experimental design procedures: the randomized
// complete block ANOVA, the effects of two-level factorial designs and
// Cronbach's alpha.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// f_treatment, p_treatment, f_block, p_block, ss_treatment, ss_block,
// ss_error, df_treatment, df_block, df_error (rows are blocks, columns
// treatments).
PyResult randomized_block_anova(PyValue data);
// grand_mean, A, B, AB from 4 responses in standard order.
PyResult factorial_2x2_effects(PyValue y);
// grand_mean, A, B, C, AB, AC, BC, ABC from 8 responses in standard order.
PyResult factorial_2x2x2_effects(PyValue y);
// alpha, items, respondents (rows are respondents, columns items).
PyResult cronbach_alpha(PyValue data);

}  // namespace qv::stats
