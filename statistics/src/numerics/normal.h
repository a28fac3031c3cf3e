// The standard normal distribution: lower tail, quantile, z critical value.
#pragma once

#include "runtime/iter.h"
#include "runtime/value.h"

namespace qv::stats {

// P(Z <= z) = 0.5 * erfc(-z / SQRT2): a Float.
PyResult normal_cdf(PyValue z);
PyOr<double> normal_cdf(double z);

// The z with P(Z <= z) = p: Acklam's rational approximation refined by three
// Halley steps (relative error near 1e-15). p outside (0, 1), or NaN, fails
// with Value "a probability strictly between 0 and 1 is required". p above
// 0.5 is reflected: -normal_ppf(1.0 - p). A p below the normal doubles gets
// two more Newton steps on log Phi from its asymptotic series.
PyResult normal_ppf(PyValue p);
PyOr<double> normal_ppf(double p);

// normal_ppf(1.0 - (1.0 - c) / 2.0) after check_confidence(confidence).
PyResult z_critical(PyValue confidence);

}  // namespace qv::stats
