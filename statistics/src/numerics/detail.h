// Shorthands shared by the numerics sources (not part of their interface).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "base/flow.h"
#include "runtime/value.h"

// The unwrapping shorthands are the statistics library's own (model/flow.h);
// the numerics keep their short names for them.
#define NUM_LET(name, expr) QS_LET(name, expr)
#define NUM_SET(name, expr) QS_SET(name, expr)
#define NUM_TEST(name, expr) QS_TEST(name, expr)
#define NUM_DO(expr) QS_DO(expr)

namespace qv::stats::detail {

inline PyValue flt(double x) noexcept { return PyValue::real(x); }
inline PyValue num(int64_t i) noexcept { return PyValue::integer(i); }

// A tail or key body's argument: the first positional one, None when absent.
inline PyValue first_arg(std::span<const PyValue> args) { return args.empty() ? PyValue() : args[0]; }

// f(x) by the repeatable call; Type "object is not callable" unless f is a Function.
PyResult call_function(const PyValue& f, const PyValue& x);

// Other "ArithmeticError": numerical non-convergence treated as failure.
PyError arithmetic_error();

// The double of a number value, read without a work step; NaN for anything
// that has none. For guards that must not change a routine's step count.
double peek(const PyValue& v);

}  // namespace qv::stats::detail
