// The F distribution.
//
// d1 and d2 are the numerator and denominator degrees of freedom; nothing
// here validates them.
#pragma once

#include "numerics/beta.h"
#include "runtime/iter.h"
#include "runtime/value.h"

namespace qv::stats {

// The Tuple (P(F <= f), P(F > f)): regularized_beta(d1/2, d2/2, d1 f / den,
// d2 / den) with den = d1 f + d2; f <= 0 gives (0.0, 1.0). Where den
// overflows or d2 / den falls below the normal doubles, the upper tail is
// its leading term y^(d2/2) / ((d2/2) B(d2/2, d1/2)) through logarithms.
PyResult f_tails(PyValue f, PyValue d1, PyValue d2);
// The same on doubles (the PyValue form reads its number arguments as doubles).
PyOr<BetaPair> f_tails(double f, double d1, double d2);

// The p-quantile of F: solve_increasing on the lower tail for p <= 0.5,
// solve_decreasing on the upper tail with 1.0 - p otherwise, both from
// (0.0, 1.0]. p outside (0, 1) fails with Value "a probability strictly
// between 0 and 1 is required".
PyResult f_ppf(PyValue p, PyValue d1, PyValue d2);
PyOr<double> f_ppf(double p, double d1, double d2);

// One-argument tail Function values: x -> f_tails(x, d1, d2)[0] and [1].
PyValue f_lower_tail(PyValue d1, PyValue d2);
PyValue f_upper_tail(PyValue d1, PyValue d2);

}  // namespace qv::stats
