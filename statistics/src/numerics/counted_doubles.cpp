/*
 * Arguments enter as runtime values through real_arg, open_probability or count_less and continue
 * as doubles through the math wrappers, which test for the failures libm would report only as NaN
 * or infinity. Errors come back as values, so callers check each result before dereferencing it.
 * The math wrappers tick no work steps; their callers do.
 */
#include "numerics/counted_doubles.h"

#include <cmath>

#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats::detail {

PyResult call_function(const PyValue& f, const PyValue& x) {
    if (!f.is(Tag::Function)) return type_error("object is not callable");
    return function_call(f, std::span<const PyValue>(&x, 1));
}

PyError arithmetic_error() { return other_error("ArithmeticError"); }

double peek(const PyValue& v) {
    auto d = to_f64(v);
    return d.ok() ? *d : std::nan("");
}

PyOr<double> real_arg(const PyValue& v) {
    if (v.is(Tag::Float)) return v.as_float();
    return to_f64(v);
}

PyError probability_required() { return value_error("a probability strictly between 0 and 1 is required"); }

PyOr<double> open_probability(const PyValue& p) {
    PyOr<bool> above_zero = op_lt(PyValue::real(0.0), p);
    if (!above_zero) return above_zero.error();
    if (!*above_zero) return probability_required();
    PyOr<bool> below_one = op_lt(p, PyValue::real(1.0));
    if (!below_one) return below_one.error();
    if (!*below_one) return probability_required();
    return real_arg(p);
}

// Written as negated comparisons so that NaN is rejected too. A p of 0 costs one step, a p of 1
// costs two.
std::optional<PyError> open_probability_error(double p) {
    if (!steps(1)) return work_limit_error();
    if (!(0.0 < p)) return probability_required();
    if (!steps(1)) return work_limit_error();
    if (!(p < 1.0)) return probability_required();
    return std::nullopt;
}

PyOr<double> log_of(double x) {
    if (x <= 0) return math_domain_error();
    return std::log(x);
}

PyOr<double> log1p_of(double x) {
    if (x <= -1) return math_domain_error();
    return std::log1p(x);
}

// exp_of(710) is an Overflow error, but an infinite x passes through and underflow quietly gives
// 0.
PyOr<double> exp_of(double x) {
    const double r = std::exp(x);
    if (std::isfinite(x) && std::isinf(r)) return overflow_error();
    return r;
}

PyOr<double> sqrt_of(double x) {
    if (x < 0) return math_domain_error();
    return std::sqrt(x);
}

PyOr<double> lgamma_of(double x) {
    const KernelResult r = math_lgamma(x);
    if (r.fail == KernelFail::Domain) return math_domain_error();
    if (r.fail == KernelFail::Overflow) return overflow_error();
    return r.value;
}

// Subtracting before rounding matters above 2^53: 9007199254740993 less 1 gives 9007199254740992,
// where rounding first would give 9007199254740991.
PyOr<double> count_less(const PyValue& n, int64_t k) {
    PyResult d = op_sub(n, PyValue::integer(k));
    if (!d.ok()) return std::move(d.error());
    return real_arg(d.value());
}

}  // namespace qv::stats::detail
