// The least-squares line of paired data.
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// The Tuple (x, y, mean_x, mean_y, sxx, slope, intercept) of the line
// y = intercept + slope x. x and y go through parse_paired(x, y, 3) and come
// back as its Lists of Floats; sxx = fsum of (x_i - mean_x) ** 2; sxx == 0
// fails with Value "all x values are equal: the slope is undefined";
// slope = sxy / sxx with sxy the fsum of the cross products;
// intercept = mean_y - slope * mean_x.
PyResult simple_regression(PyValue x, PyValue y);

}  // namespace qv::stats
