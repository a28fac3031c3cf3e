// Per-thread constants of the control-chart procedures.
//
// Each is a PyValue built on its first use in a thread and kept for the life
// of that thread (values use single-thread reference counts, so threads never
// share them). A table is a Dict from the subgroup size n (Int 2 to 10) to
// the factor (Float); every access hands out a new reference to the thread's
// one Dict, which callers only read. The floors and factors of the
// distribution functions (TINY, SQRT2) live beside them in numerics/constants.h.
#pragma once

#include "runtime/value.h"

namespace qv::stats {

PyResult const_e2();  // the Float 2.66, individuals chart
PyResult const_a2();  // X-bar chart from ranges
PyResult const_d3();  // R chart, lower
PyResult const_d4();  // R chart, upper
PyResult const_a3();  // X-bar chart from standard deviations
PyResult const_b3();  // S chart, lower
PyResult const_b4();  // S chart, upper

}  // namespace qv::stats
