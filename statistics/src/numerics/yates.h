// Effects of two-level factorial designs (Yates), and the integer range.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/value.h"

namespace qv::stats {

// The effects of a 2^k design (k = 2 or 3) from its responses y in standard
// order ((1), a, b, ab, c, ac, bc, abc): a Dict with "grand_mean" and then
// the effects ordered by name length, then name ("A", "B", "AB" or "A", "B",
// "C", "AB", "AC", "BC", "ABC"). An effect is (sum of contrast * y) / 2^(k-1),
// summed exactly; one below 1e-12 times the largest |y| is 0.0.
// Failures: parse_finite_numbers(y, "responses"); Value "give {N} responses
// in standard (Yates) order" when len(y) != 2^k.
PyResult yates_effects(PyValue y, PyValue k);

// start, start + step, ... while below stop (above it for a negative step);
// nothing for step 0 and for an empty range. Stops before leaving 64 bits.
std::vector<PyValue> range_list(int64_t start, int64_t stop, int64_t step);

}  // namespace qv::stats
