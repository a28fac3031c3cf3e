// Bracketing root finders that turn a tail probability into a quantile.
//
// f is a one-argument Function value (a tail of a distribution living on
// x >= 0). The bracket (lo, hi] starts at the caller's values, every caller
// passes 0.0 and 1.0; while f(hi) has not reached the target the bracket
// moves up to (hi, 2 hi]. Then it is halved, at most 3000 times, until its
// ends are adjacent doubles, and the midpoint is returned. f is never
// evaluated at lo. Past 1e300 the bracket's last top is the largest double.
//
// Failures: f not a Function: Type "object is not callable" at the first
// call; f(largest double) still short of the target: Value "the result is
// too large in magnitude for floating-point arithmetic"; any error of f,
// unchanged; a value of f that is no number: Type "a number is required".
#pragma once

#include <functional>

#include "runtime/iter.h"
#include "runtime/value.h"

namespace qv::stats {

// A tail of a distribution as a function of x on the doubles, failing as
// the runtime operations it stands for would.
using RealFunction = std::function<PyOr<double>(double)>;

// The finders on doubles; the Function forms below call f with a Float and
// read its value as a double.
PyOr<double> solve_increasing(const RealFunction& f, double target, double lo, double hi);
PyOr<double> solve_decreasing(const RealFunction& f, double target, double lo, double hi);

// Whether an error is the finders' "the result is too large" one.
bool is_root_too_large(const PyError& e);

// For increasing f: the x where f(x) rises through target.
PyResult solve_increasing(PyValue f, PyValue target, PyValue lo, PyValue hi);

// For decreasing f: the x where f(x) falls through target.
PyResult solve_decreasing(PyValue f, PyValue target, PyValue lo, PyValue hi);

}  // namespace qv::stats
