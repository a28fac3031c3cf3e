// Ranks with ties, tie group sizes and the differences of paired data.
//
// Values are ordered and compared by the runtime's rules; the positions and
// sums are plain integers and doubles, counted as the runtime's operators
// would count them. Arguments are taken by value; the caller's Lists are
// never changed.
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// A new List of Float ranks aligned with `values` (1.0 for the smallest);
// a run of == values shares the mean of its 1-based positions. The positions
// are sorted stably by value, so any values the runtime can order and
// compare with == are accepted. An empty List gives an empty List.
PyResult rank_with_ties(PyValue values);

// A new List of Ints: the count of every value that occurs more than once
// (equality by ==, so 2 and 2.0 are one value), in the order of each
// value's first occurrence. No repeats give an empty List.
PyResult tie_counts(PyValue values);

// The Tuple (d, ranks, r_plus, r_minus) of the paired signed-rank and sign
// tests. x is read as "x"; y, when not None, as "y" and must match x in
// length ("x and y must have the same length (paired data)"), and d is
// x - y pairwise; with y None d is x itself. Items == 0 are dropped ("all
// differences are zero" when nothing is left). ranks = rank_with_ties of
// |d|; r_plus = fsum of the ranks of positive items (0.0 when none);
// r_minus = n (n + 1) / 2.0 - r_plus.
PyResult paired_differences(PyValue x, PyValue y);

}  // namespace qv::stats
