// Poisson probabilities and the local functions of the Poisson procedures.
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// P(X = k) = exp((k log(lam) - lam) - lgamma(k + 1)); 0.0 for k < 0.
// lam <= 0 fails with Value "math domain error".
PyResult poisson_pmf(PyValue k, PyValue lam);

// P(X <= k) = min(1.0, fsum of poisson_pmf(i, lam), i = 0..k); 0.0 for
// k < 0. k + 1 must be an Int: beyond 64 bits fails with Unsupported "an
// integer beyond 64 bits", another kind (a Float k) with Type "an integer is
// required".
PyResult poisson_cdf(PyValue k, PyValue lam);

// The bodies of the procedures' local functions f(lam, k), each taking its
// arguments as one pack (an iterable: lam, then k) and returning the Dict
// {"probability": p}. No item fails with Type "f() missing argument lam",
// one with "f() missing argument k", more than two with "f() takes fewer
// positional arguments"; None (no pack) with the runtime's Type error for a
// value that is not iterable.
//   poisson_exactly_f:  p = poisson_pmf(k, lam)
//   poisson_at_most_f:  p = poisson_cdf(k, lam)
//   poisson_at_least_f: p = P(X >= k): 1.0 for k <= 0; for k <= lam
//                       max(0.0, 1.0 - poisson_cdf(k - 1, lam)); above lam
//                       the upper tail summed from k until a term falls
//                       below 1e-18 of the sum (or is 0.0), capped at 1.0.
PyResult poisson_exactly_f(PyValue pack);
PyResult poisson_at_most_f(PyValue pack);
PyResult poisson_at_least_f(PyValue pack);

// The same bodies as Function values: a call's positional arguments form the
// pack, so f(lam, k) is called as function_call(f, {lam, k}).
PyValue poisson_exactly_function();
PyValue poisson_at_most_function();
PyValue poisson_at_least_function();

}  // namespace qv::stats
