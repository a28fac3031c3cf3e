// The floors and factors of the distribution functions: plain constants,
// the same for every thread.
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// TINY: the floor of the continued fractions.
inline constexpr double kTiny = 1e-300;

// SQRT2: the double nearest to sqrt(2).
inline constexpr double kSqrt2 = 1.4142135623730951;

// The same as Floats, for code on the value runtime.
inline PyResult const_tiny() { return PyValue::real(kTiny); }
inline PyResult const_sqrt2() { return PyValue::real(kSqrt2); }

}  // namespace qv::stats
