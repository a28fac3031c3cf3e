// Compute bodies of the experimental design procedures: the randomized
// complete block ANOVA, the effects of two-level factorial designs and
// Cronbach's alpha.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// f_treatment, p_treatment, f_block, p_block, ss_treatment, ss_block,
// ss_error, df_treatment, df_block, df_error (rows are blocks, columns
// treatments).
Num randomized_block_anova(Num data);
// grand_mean, A, B, AB from 4 responses in standard order.
Num factorial_2x2_effects(Num y);
// grand_mean, A, B, C, AB, AC, BC, ABC from 8 responses in standard order.
Num factorial_2x2x2_effects(Num y);
// alpha, items, respondents (rows are respondents, columns items).
Num cronbach_alpha(Num data);

}  // namespace qv::stats
