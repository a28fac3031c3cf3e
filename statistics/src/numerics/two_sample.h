// Two-sample t statistics and the Pearson correlation.
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// Reads two independent samples (parse_finite_numbers with "x" and "y", then
// check_min_length 2 with "the first sample" and "the second sample") and
// returns the Tuple (mean(x) - mean(y), standard error, df).
//   method == "pooled": se = sqrt(sp2 (1/nx + 1/ny)) with the pooled
//     variance sp2, df = nx + ny - 2 (an Int);
//   any other method (Welch): se = sqrt(vx/nx + vy/ny) and the
//     Welch-Satterthwaite df (a Float).
// se == 0 fails with Value "both samples have zero variance".
PyResult two_sample_t(PyValue x, PyValue y, PyValue method);

// The pooled variance ((nx - 1) vx + (ny - 1) vy) / df of two samples with
// variances vx, vy and sizes nx, ny, where df = nx + ny - 2 (the caller's,
// which it needs as well).
PyResult pooled_variance(const PyValue& vx, const PyValue& nx, const PyValue& vy, const PyValue& ny,
                         const PyValue& df);

// The Welch-Satterthwaite degrees of freedom of the variance shares
// a1 = vx / nx and a2 = vy / ny:
//   (a1 + a2)^2 / (a1^2 / (nx - 1) + a2^2 / (ny - 1)).
// When both spreads are tiny (below about 1e-81) the squares underflow; the
// same value is then taken as 1 / (r^2 / (nx - 1) + (1 - r)^2 / (ny - 1))
// with r = a1 / (a1 + a2), which has no underflow to suffer.
PyResult welch_df(const PyValue& a1, const PyValue& a2, const PyValue& nx, const PyValue& ny);

// The Pearson correlation of paired Lists of numbers (pairs up to the
// shorter list): sxy / sqrt(sxx syy), clamped to [-1.0, 1.0]. When sxx syy
// leaves the normal doubles (data beyond about 1e77 or within about 1e-77)
// the root is taken as sqrt(sxx) sqrt(syy). A variable without spread fails
// with Value "a variable is constant: the correlation is undefined".
PyResult pearson_r(PyValue x, PyValue y);

}  // namespace qv::stats
