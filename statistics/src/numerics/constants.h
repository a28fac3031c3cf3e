// The per-thread Float constants of the distribution functions.
//
// Each is built on its first use in a thread and kept for that thread's
// life; every read hands out a copy of the Float.
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// TINY: the Float 1e-300, floor of the continued fractions.
PyResult const_tiny();

// SQRT2: the Float 1.4142135623730951, the double nearest to sqrt(2).
PyResult const_sqrt2();

}  // namespace qv::stats
