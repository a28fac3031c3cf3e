// Compute bodies that place values inside sorted data: percentiles, the
// five-number summary and the 1.5 IQR outlier fences.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// percentile: the p-th percentile (0 <= p <= 100) by `method` ("linear", or
// any other text for the (n + 1) rule the model calls "weibull").
Num percentile(Num x, Num p, Num method);
// minimum, q1, median, q3, maximum, iqr.
Num five_number_summary(Num x, Num method);
// lower_fence, upper_fence, outliers (ascending), q1, q3, iqr; linear quartiles.
Num iqr_outliers(Num x);

}  // namespace qv::stats
