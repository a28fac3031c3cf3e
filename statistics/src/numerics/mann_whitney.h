// The Mann-Whitney rank-sum statistics and the exact null distribution of U.
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// The Tuple (x, y, n1, n2, u1, u2): x and y read as "x" and "y" (new Lists
// of Floats), then at least 1 value each ("the first sample needs at least
// 1 values", "the second sample ..."); n1, n2 their lengths (Ints);
// u1 = R1 - n1 (n1 + 1) / 2.0 with R1 the fsum of the joint ranks of x
// (ties across the samples share their mean rank); u2 = n1 n2 - u1.
PyResult mann_whitney_statistics(PyValue x, PyValue y);

// A new List of m n + 1 exact Int counts: item u is the number of the
// C(m + n, m) placements of the first sample's ranks (no ties) that give
// U1 = u, i.e. the coefficients of the Gaussian binomial [m + n choose m]_q.
// m and n are Ints of at least 1; nothing is checked.
PyResult mann_whitney_exact_distribution(PyValue m, PyValue n);

}  // namespace qv::stats
