// Tail sums of the binomial, Poisson and hypergeometric distributions, and
// the two-sided sum of Fisher's exact test, without big integers.
//
// One term of the tail, the one nearest the mode, is formed from its
// logarithm in 160-bit floating point (MPFR); the others follow from it by
// the ratio of neighbouring terms in double-double arithmetic, summed in
// double-double, walking away from the mode until a term leaves the normal
// doubles. A tail that holds the mode is 1 less the other tail.
// The result is within a few units of 1e-18 relative of the exact sum
// before its one rounding to a double, so it is nearly always the correctly
// rounded exact value. Every term ticks the work budget.
#pragma once

#include <cstdint>

#include "runtime/iter.h"

namespace qv::stats {

enum class DiscreteTail { AtMost, AtLeast };

// P(X <= k) or P(X >= k) for X ~ Binomial(n, p); n >= 0, 0 < p < 1, any k.
PyOr<double> binomial_tail(int64_t n, int64_t k, double p, DiscreteTail tail);

// P(X <= k) or P(X >= k) for X ~ Poisson(lam); lam > 0 and finite, any k.
PyOr<double> poisson_tail(double lam, int64_t k, DiscreteTail tail);

// X the successes in n draws without replacement from N items of which K
// are successes (0 <= K <= N, 0 <= n <= N).
// P(X = k), 0.0 outside the support.
double hypergeometric_point(int64_t N, int64_t K, int64_t n, int64_t k);
// P(X <= k) or P(X >= k).
PyOr<double> hypergeometric_tail(int64_t N, int64_t K, int64_t n, int64_t k, DiscreteTail tail);
// The sum of P(X = x) over every x with P(X = x) <= P(X = k) (1 + 1e-7):
// the two-sided p-value of Fisher's exact test, k inside the support. A
// table whose probability is too close to that bound to tell in
// double-double is decided in exact integers.
PyOr<double> hypergeometric_no_more_likely(int64_t N, int64_t K, int64_t n, int64_t k);

}  // namespace qv::stats
