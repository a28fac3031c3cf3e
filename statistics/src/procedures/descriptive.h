// Compute bodies of the descriptive statistics procedures.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// mean, n, sum of the values (compensated summation).
PyResult mean(PyValue x);
// median, n.
PyResult median(PyValue x);
// modes (ascending; empty when every distinct value occurs equally often),
// frequency, has_mode ("yes" or "no").
PyResult mode(PyValue x);
// range, minimum, maximum.
PyResult range(PyValue x);

}  // namespace qv::stats
