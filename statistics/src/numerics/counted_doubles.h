// Computing on doubles as the value runtime computes on Floats, its steps
// counted, and the shorthands the numerics sources share (not part of their
// interface).
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "base/num.h"
#include "runtime/budget.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/value.h"

namespace qv::stats::detail {

// A tail or key body's argument: the first positional one, None when absent.
inline PyValue first_arg(std::span<const PyValue> args) { return args.empty() ? PyValue() : args[0]; }

// f(x) by the repeatable call; Type "object is not callable" unless f is a Function.
PyResult call_function(const PyValue& f, const PyValue& x);

// Other "ArithmeticError": numerical non-convergence treated as failure.
PyError arithmetic_error();

// The double of a number value, read without a work step; NaN for anything
// that has none. For guards that must not change a routine's step count.
double peek(const PyValue& v);

// ---- Computing on doubles ----
//
// The numerics compute on doubles, operation for operation as the value
// runtime computes on Floats, so that results agree to the bit. Where a
// runtime operation would have failed, an explicit check gives its error,
// and the work budget is ticked with the steps the runtime's counted
// operators (+ - * / < <=) would have taken: a step limit stops the same
// requests at the same count. A stretch of straight code ticks its steps
// before it starts, so a limit that falls inside it may stop it a few steps
// earlier than one operator at a time would; a request that completes counts
// exactly the same.

// Counts n steps as n counted operators would; false as soon as one is
// refused (the caller returns work_limit_error()).
[[nodiscard]] inline bool steps(int n) noexcept { return n <= 0 || count_work_steps(static_cast<uint64_t>(n)); }

// A number argument read as a double as a runtime operator reads it: a Float
// as it is, an integer rounded to nearest (Overflow beyond the doubles).
PyOr<double> real_arg(const PyValue& v);
// A double result as the runtime's Float, or its error.
inline PyResult float_result(const PyOr<double>& r) {
    if (!r) return r.error();
    return PyValue::real(*r);
}

// The error of a quantile asked at a p outside (0, 1).
PyError probability_required();
// p as a double when 0 < p < 1, the range checked on p itself as exactly
// as the runtime compares.
PyOr<double> open_probability(const PyValue& p);
// The same two comparisons on a double, each counted as the runtime counts
// it: the error when p is not strictly between 0 and 1, else nothing.
std::optional<PyError> open_probability_error(double p);

// The math functions as math_call gives them on a Float.
PyOr<double> log_of(double x);     // Value "math domain error" for x <= 0
PyOr<double> log1p_of(double x);   // the same for x <= -1
PyOr<double> exp_of(double x);     // Overflow when a finite x overflows
PyOr<double> sqrt_of(double x);    // Value "math domain error" for x < 0
PyOr<double> lgamma_of(double x);  // the runtime's own kernel, with its errors
// x ** 2 as the runtime's Float power gives it (what libm's pow gives, which
// is not always x * x): Overflow when a finite x overflows. Uncounted, as
// `**` is.
inline PyOr<double> square_of(double x) {
    if (std::isnan(x)) return x;
    const double sq = float_square(x);
    if (std::isinf(sq) && std::isfinite(x)) return overflow_error();
    return sq;
}

// n - k of a count held as an integer value, exact first and then read as a
// double, as the runtime forms it: one counted step.
PyOr<double> count_less(const PyValue& n, int64_t k);

}  // namespace qv::stats::detail
