// The power of a z test.
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// The probability that a z test at level alpha rejects when the standardised
// effect is `effect` and the effective sample size n (no checks; callers
// validate). With z = normal_ppf(1 - alpha / 2) for "two-sided", else
// normal_ppf(1 - alpha), and m = effect * sqrt(n):
//   "two-sided":   normal_sf(z - m) + normal_cdf(-z - m)
//   "greater":     normal_sf(z - m)
//   anything else: normal_cdf(-z - m)
// Not clipped.
PyResult z_test_power(PyValue effect, PyValue n, PyValue alpha, PyValue alternative);

// A one-argument Function value n -> z_test_power(effect, n / 2.0, alpha,
// alternative) - power: the gap to the target power at a per-group size n
// of a two-sample design. Its zero is the required size.
PyValue power_gap(PyValue effect, PyValue alpha, PyValue alternative, PyValue power);

}  // namespace qv::stats
