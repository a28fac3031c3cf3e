#include "numerics/constants.h"

namespace qv::stats {

// Both are Floats, held inline: every thread's copy is the same bits, so a
// read needs no slot of its own and cannot fail.
PyResult const_tiny() { return PyValue::real(1e-300); }

PyResult const_sqrt2() { return PyValue::real(1.4142135623730951); }

}  // namespace qv::stats
