// The standard normal upper tail, critical values from a quantile function,
// and tail and quantile Function values.
#pragma once

#include "runtime/iter.h"
#include "runtime/value.h"

namespace qv::stats {

// P(Z > z) = 0.5 * erfc(z / SQRT2), evaluated directly so that far upper
// tails keep their relative precision (normal_sf(10) is about 7.6e-24).
PyResult normal_sf(PyValue z);
PyOr<double> normal_sf(double z);

// The critical value of a test at level alpha, through the quantile Function
// ppf: alpha = check_probability(alpha, "alpha", strict); then
//   tails == "two-tailed":   ppf(1.0 - alpha / 2.0)
//   tails == "right-tailed": ppf(1.0 - alpha)
//   anything else:           -ppf(1.0 - alpha)
// ppf not a Function fails with Type "object is not callable".
PyResult critical_value_for_tails(PyValue ppf, PyValue alpha, PyValue tails);

// One-argument Function values (they use their first argument x, None when
// called with none):
//   normal_lower_tail():  x -> normal_cdf(x)
//   normal_upper_tail():  x -> normal_sf(x)
//   normal_quantile():    x -> normal_ppf(x)
//   t_quantile(df):       x -> t_ppf(x, df), df captured as given
PyValue normal_lower_tail();
PyValue normal_upper_tail();
PyValue normal_quantile();
PyValue t_quantile(PyValue df);

}  // namespace qv::stats
