// Formulas over runtime values, written as formulas.
//
// A Calc is a runtime value or the first error met on the way to it. Its
// operators call the same counted runtime operations a body would call one
// at a time (op_add for +, op_truediv for /, math.sqrt for sqrt, ...); when an
// operand already carries an error, the result carries it, the left operand's
// first. So
//
//     QS_LET(se, sigma / sqrt(n));
//     QS_LET(z, (xbar - mu0) / se);
//
// runs op_sub, math.sqrt, op_truediv and op_truediv as the step-by-step code
// did and stops the body with the same error. Plain numbers mix in with
// Python's literal meaning: 1 is an Int, 0.5 a Float.
//
// Comparisons are functions (lt, le, gt, ge) that give a bool or the error,
// never operators: `if (a < b)` would test for an error, not the order.
//
// C++ leaves open which operand of `a + b` is computed first, and both are
// computed before the operator looks for an error. Results are the same
// either way; only the step limit could stop a different operation first.
// So work that grows with a list (sums, ranks) keeps its own statement.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "runtime/builtins.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "runtime/value.h"

namespace qv::stats {

class Calc {
public:
    Calc(PyValue v) : r_(std::move(v)) {}              // NOLINT: implicit on purpose
    Calc(PyResult r) : r_(std::move(r)) {}             // NOLINT
    Calc(PyError e) : r_(PyResult::fail(std::move(e))) {}  // NOLINT
    Calc(double x) : r_(PyValue::real(x)) {}           // NOLINT
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Calc(I i) : r_(PyValue::integer(static_cast<int64_t>(i))) {}  // NOLINT

    bool ok() const noexcept { return r_.ok(); }
    // Only when ok().
    const PyValue& value() const noexcept { return r_.value(); }
    PyValue take() noexcept { return r_.take(); }
    // Only when !ok().
    PyError& error() noexcept { return r_.error(); }
    const PyError& error() const noexcept { return r_.error(); }

    PyResult result() && { return std::move(r_); }

private:
    PyResult r_;
};

namespace calc_detail {
// The first error among the operands, left to right, or null.
inline const Calc* first_failed(const Calc& a) { return a.ok() ? nullptr : &a; }
template <class... Rest>
const Calc* first_failed(const Calc& a, const Rest&... rest) {
    if (!a.ok()) return &a;
    return first_failed(rest...);
}

// f(c.value(), ...) on operands that are Calcs already, or the first error.
template <class F, class... Cs>
Calc apply_to(F&& f, const Cs&... cs) {
    if (const Calc* bad = first_failed(cs...)) return bad->error();
    return Calc(std::forward<F>(f)(cs.value()...));
}
}  // namespace calc_detail

// f(a.value(), b.value(), ...) for any runtime function of PyValues, or the
// first operand's error.
template <class F, class... Args>
Calc apply(F&& f, const Args&... args) {
    return calc_detail::apply_to(std::forward<F>(f), Calc(args)...);
}

// The same, for a function whose result is a bool or an error.
template <class F>
PyOr<bool> test(F&& f, const Calc& a, const Calc& b) {
    if (!a.ok()) return a.error();
    if (!b.ok()) return b.error();
    return std::forward<F>(f)(a.value(), b.value());
}

inline Calc operator+(const Calc& a, const Calc& b) { return calc_detail::apply_to(op_add, a, b); }
inline Calc operator-(const Calc& a, const Calc& b) { return calc_detail::apply_to(op_sub, a, b); }
inline Calc operator*(const Calc& a, const Calc& b) { return calc_detail::apply_to(op_mul, a, b); }
inline Calc operator/(const Calc& a, const Calc& b) { return calc_detail::apply_to(op_truediv, a, b); }
inline Calc operator-(const Calc& a) { return calc_detail::apply_to(op_neg, a); }
// a ** b.
inline Calc pow(const Calc& a, const Calc& b) { return calc_detail::apply_to(op_pow, a, b); }

inline PyOr<bool> lt(const Calc& a, const Calc& b) { return test(op_lt, a, b); }
inline PyOr<bool> le(const Calc& a, const Calc& b) { return test(op_le, a, b); }
inline PyOr<bool> gt(const Calc& a, const Calc& b) { return test(op_lt, b, a); }
inline PyOr<bool> ge(const Calc& a, const Calc& b) { return test(op_le, b, a); }

// math.<name>(x) by name: sqrt, log, exp, ...
inline Calc math(std::string_view name, const Calc& x) {
    if (!x.ok()) return x;
    return math_call(name, x.value());
}
inline Calc sqrt(const Calc& x) { return math("sqrt", x); }
inline Calc log(const Calc& x) { return math("log", x); }
inline Calc exp(const Calc& x) { return math("exp", x); }

// Python's min(a, b) and max(a, b): the first of two equal values wins.
Calc min_of(const Calc& a, const Calc& b);
Calc max_of(const Calc& a, const Calc& b);

// Python's abs, len, float and int.
inline Calc abs(const Calc& x) { return calc_detail::apply_to(builtin_abs, x); }
inline Calc len(const Calc& x) { return calc_detail::apply_to(builtin_len, x); }
inline Calc to_float(const Calc& x) { return calc_detail::apply_to(builtin_float, x); }
inline Calc to_int(const Calc& x) { return calc_detail::apply_to(builtin_int, x); }

}  // namespace qv::stats
