// Single probability terms of discrete distributions as exact Fractions,
// so that sums of them stay exact until one final float().
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// A one-argument Function value i -> P(X = i) for X hypergeometric: i
// successes in n draws without replacement from N items of which K are
// successes; `total` is math_comb(N, n). Inside the support
// (0 <= i <= K and 0 <= n - i <= N - K) the Fraction
// C(K, i) C(N - K, n - i) / total, outside it the Fraction 0. An i that
// cannot be compared with 0 (None, a Str) fails with the runtime's Type error.
PyValue hypergeometric_term(PyValue K, PyValue n, PyValue N, PyValue total);

// A one-argument Function value i -> C(n, i) / 2 ** n as a reduced Fraction
// (the binomial point probability at p = 1/2; 0 for i > n). A negative i
// fails with Value "k must be a non-negative integer".
PyValue binomial_half_term(PyValue n);

}  // namespace qv::stats
