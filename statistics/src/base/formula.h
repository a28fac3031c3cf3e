// Procedure bodies written as formulas.
//
// A Num is a runtime value whose operators call the same counted runtime
// operations a body would call one at a time (op_add for +, op_truediv for /,
// op_lt for <, math.sqrt for sqrt, ...). A step that fails stops the body:
// it throws BodyFailure with the runtime's error, and the body's caller
// (body<F> in dispatch.h) returns that error as the body's result. So
//
//     Num se = sigma / sqrt(n);
//     Num z = (xbar - mu0) / se;
//     if (n < 2) fail(value_error("..."));
//
// reads as the formula and stops with the error the step-by-step code gave.
// The throw never leaves the statistics bodies: what callers see is still a
// PyResult. Plain numbers mix in with Python's literal meaning: 1 is an Int,
// 0.5 a Float.
//
// C++ leaves open which operand of `a + b` is computed first. Results are the
// same either way; only when both operands fail (or the step limit stops one)
// can the error differ, so work that grows with a list keeps its own statement.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/num.h"
#include "runtime/builtins.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "runtime/value.h"

namespace qv::stats {

inline Num operator+(const Num& a, const Num& b) { return op_add(a, b); }
inline Num operator-(const Num& a, const Num& b) { return op_sub(a, b); }
inline Num operator*(const Num& a, const Num& b) { return op_mul(a, b); }
inline Num operator/(const Num& a, const Num& b) { return op_truediv(a, b); }
inline Num operator-(const Num& a) { return op_neg(a); }
inline Num operator%(const Num& a, const Num& b) { return op_mod(a, b); }
// a // b.
inline Num floordiv(const Num& a, const Num& b) { return op_floordiv(a, b); }
// a ** b.
inline Num pow(const Num& a, const Num& b) { return op_pow(a, b); }

// Python's comparisons: a bool, or the body stops.
inline bool operator<(const Num& a, const Num& b) { return must(op_lt(a, b)); }
inline bool operator<=(const Num& a, const Num& b) { return must(op_le(a, b)); }
inline bool operator>(const Num& a, const Num& b) { return must(op_lt(b, a)); }
inline bool operator>=(const Num& a, const Num& b) { return must(op_le(b, a)); }

inline Num sqrt(const Num& x) { return math_call("sqrt", x); }
inline Num log(const Num& x) { return math_call("log", x); }
inline Num exp(const Num& x) { return math_call("exp", x); }
inline Num expm1(const Num& x) { return math_call("expm1", x); }
inline Num log1p(const Num& x) { return math_call("log1p", x); }
inline Num lgamma(const Num& x) { return math_call("lgamma", x); }
inline Num gamma(const Num& x) { return math_call("gamma", x); }
inline Num ceil(const Num& x) { return math_call("ceil", x); }
inline Num floor(const Num& x) { return math_call("floor", x); }
inline Num atanh(const Num& x) { return math_call("atanh", x); }
inline Num tanh(const Num& x) { return math_call("tanh", x); }
inline bool isfinite(const Num& x) { return truthy(must(math_call("isfinite", x))); }

// Python's `x in c`: a bool, or the body stops.
inline bool contains(const Num& c, const Num& x) { return must(op_in(c, x)); }

// Python's min(a, b) and max(a, b): the first of two equal values wins.
inline Num min_of(const Num& a, const Num& b) { return builtin_min_max(std::array<PyValue, 2>{a, b}, false); }
inline Num max_of(const Num& a, const Num& b) { return builtin_min_max(std::array<PyValue, 2>{a, b}, true); }

// Python's abs, len, float and int.
inline Num abs(const Num& x) { return builtin_abs(x); }
inline Num len(const Num& x) { return builtin_len(x); }
inline Num to_float(const Num& x) { return builtin_float(x); }
inline Num to_int(const Num& x) { return builtin_int(x); }

}  // namespace qv::stats
