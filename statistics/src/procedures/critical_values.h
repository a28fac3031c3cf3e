// Compute bodies of the critical values of the normal, t, F and chi-square
// distributions.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// critical_value for level alpha and tails "two-tailed", "right-tailed" or
// (any other text) "left-tailed", which gives the negative value.
PyResult z_critical_value(PyValue alpha, PyValue tails);
PyResult t_critical_value(PyValue df, PyValue alpha, PyValue tails);
// critical_value with P(F > c) = alpha.
PyResult f_critical_value(PyValue df1, PyValue df2, PyValue alpha);
// critical_value with P(X > c) = alpha, left_critical_value with P(X < l) = alpha.
PyResult chi_square_critical_value(PyValue df, PyValue alpha);

}  // namespace qv::stats
