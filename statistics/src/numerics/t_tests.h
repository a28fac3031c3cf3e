// The shared last step of the t tests, and the one-sample t tails.
//
// The tails at a fixed df, t_upper_tail(df) and t_lower_tail(df), are in
// numerics/student_t.h.
#pragma once

#include <string_view>

#include "runtime/value.h"

namespace qv::stats {

// The Dict {"t": difference / standard_error, "df": df, "p_value": p,
// difference_key: difference} in this key order, where
// p = p_value_for_alternative(t, alternative, t_upper_tail(df), t_lower_tail(df)).
// df and difference are returned as given. A zero standard error fails with
// ZeroDivision (callers refuse zero variance first).
PyResult t_test_outputs(PyValue difference, PyValue standard_error, PyValue df, PyValue alternative,
                        std::string_view difference_key = "difference");

// One-argument tails of the one-sample t test, taking the sample size n and
// forming n - 1 at each call:
//   sample_t_upper_tail(n):  x -> t_sf(x, n - 1)
//   sample_t_lower_tail(n):  x -> t_cdf(x, n - 1)
PyValue sample_t_upper_tail(PyValue n);
PyValue sample_t_lower_tail(PyValue n);

}  // namespace qv::stats
