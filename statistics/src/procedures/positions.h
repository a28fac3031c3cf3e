// Compute bodies that place values inside sorted data: percentiles, the
// five-number summary and the 1.5 IQR outlier fences.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// percentile: the p-th percentile (0 <= p <= 100) by `method` ("linear", or
// any other text for the (n + 1) rule the model calls "weibull").
PyResult percentile(PyValue x, PyValue p, PyValue method);
// minimum, q1, median, q3, maximum, iqr.
PyResult five_number_summary(PyValue x, PyValue method);
// lower_fence, upper_fence, outliers (ascending), q1, q3, iqr; linear quartiles.
PyResult iqr_outliers(PyValue x);

}  // namespace qv::stats
