// Quantiles and medians of number lists, and the centring functions.
//
// Neither routine validates its data (callers read it with
// parse_finite_numbers and check its length first); both leave the caller's
// List alone. Floats without NaN are not sorted: the items wanted are
// selected, with what the stable sort would give (down to which zero).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// The value a fraction q of the way through the sorted data. method ==
// "linear" places it at h = (n - 1) q; any other method (the model's
// "weibull") at h = (n + 1) q - 1.0. h <= 0 gives the smallest item and
// h >= n - 1 the largest, unchanged; in between xs[lo] + (h - lo)(xs[lo+1] - xs[lo])
// with lo = floor(h). An empty list fails with Index.
PyResult quantile(PyValue values, PyValue q, PyValue method);

// The middle item of the sorted data for an odd count, the mean of the two
// middle items (a Float, added before halving) for an even count. An empty
// list fails with Index.
PyResult median_of(PyValue values);

// Function values of one argument, a List: list_mean of it and median_of it.
// Levene's test picks one by its centre.
PyValue mean_center();
PyValue median_center();

}  // namespace qv::stats
