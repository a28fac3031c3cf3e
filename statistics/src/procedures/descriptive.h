// Compute bodies of the descriptive statistics procedures.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// mean, n, sum of the values (compensated summation).
Num mean(Num x);
// median, n.
Num median(Num x);
// modes (ascending; empty when every distinct value occurs equally often),
// frequency, has_mode ("yes" or "no").
Num mode(Num x);
// range, minimum, maximum.
Num range(Num x);

}  // namespace qv::stats
