// Compute bodies of the critical values of the normal, t, F and chi-square
// distributions.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// critical_value for level alpha and tails "two-tailed", "right-tailed" or
// (any other text) "left-tailed", which gives the negative value.
Num z_critical_value(Num alpha, Num tails);
Num t_critical_value(Num df, Num alpha, Num tails);
// critical_value with P(F > c) = alpha.
Num f_critical_value(Num df1, Num df2, Num alpha);
// critical_value with P(X > c) = alpha, left_critical_value with P(X < l) = alpha.
Num chi_square_critical_value(Num df, Num alpha);

}  // namespace qv::stats
