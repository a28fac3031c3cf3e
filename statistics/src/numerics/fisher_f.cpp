#include "numerics/fisher_f.h"

#include <cmath>

#include "numerics/beta.h"
#include "numerics/detail.h"
#include "numerics/roots.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::flt;
using detail::num;

namespace {

PyError probability_required() { return value_error("a probability strictly between 0 and 1 is required"); }

PyValue f_tail_function(PyValue d1, PyValue d2, int64_t side) {
    return make_function([d1 = std::move(d1), d2 = std::move(d2), side](std::span<const PyValue> args) -> PyResult {
        NUM_LET(r, f_tails(detail::first_arg(args), d1, d2));
        return getitem(r, num(side));
    });
}

// Where d2 / (d1 f + d2) leaves the normal doubles (or d1 f overflows):
// the upper tail by its leading term y^b / (b B(b, a)), b = d2/2, a = d1/2,
// y ~ d2 / (d1 f), taken through logarithms; the next term is smaller by a
// factor of order y, below 1e-300 here.
PyResult far_f_tails(const PyValue& f, const PyValue& d1, const PyValue& d2) {
    NUM_LET(a, op_truediv(d1, flt(2.0)));
    NUM_LET(b, op_truediv(d2, flt(2.0)));
    NUM_LET(log_d1, math_call("log", d1));
    NUM_LET(log_d2, math_call("log", d2));
    NUM_LET(log_f, math_call("log", f));
    NUM_LET(ratio, op_sub(log_d2, log_d1));
    NUM_LET(log_y, op_sub(ratio, log_f));
    NUM_LET(lga, math_call("lgamma", a));
    NUM_LET(lgb, math_call("lgamma", b));
    NUM_LET(ab, op_add(a, b));
    NUM_LET(lgab, math_call("lgamma", ab));
    NUM_LET(lbeta0, op_add(lga, lgb));
    NUM_LET(lbeta, op_sub(lbeta0, lgab));
    NUM_LET(log_b, math_call("log", b));
    NUM_LET(power, op_mul(b, log_y));
    NUM_LET(t1, op_sub(power, log_b));
    NUM_LET(t2, op_sub(t1, lbeta));
    NUM_LET(upper, math_call("exp", t2));
    NUM_TEST(over_one, op_lt(flt(1.0), upper));
    if (over_one) upper = flt(1.0);
    NUM_LET(lower, op_sub(flt(1.0), upper));
    return make_tuple({std::move(lower), std::move(upper)});
}

}  // namespace

PyResult f_tails(PyValue f, PyValue d1, PyValue d2) {
    NUM_TEST(none, op_le(f, num(0)));
    if (none) return make_tuple({flt(0.0), flt(1.0)});
    NUM_LET(d1f, op_mul(d1, f));
    NUM_LET(den, op_add(d1f, d2));
    // Where d2 / den leaves the normal doubles; NaN parameters keep the
    // common road.
    const double den_d = detail::peek(den);
    const double y_d = detail::peek(d2) / den_d;
    if (std::isinf(den_d) || (std::isfinite(y_d) && y_d < 2.2250738585072014e-308)) return far_f_tails(f, d1, d2);
    NUM_LET(a, op_truediv(d1, flt(2.0)));
    NUM_LET(b, op_truediv(d2, flt(2.0)));
    NUM_LET(d1f_again, op_mul(d1, f));
    NUM_LET(x, op_truediv(d1f_again, den));
    NUM_LET(y, op_truediv(d2, den));
    return regularized_beta(std::move(a), std::move(b), std::move(x), std::move(y));
}

PyResult f_ppf(PyValue p, PyValue d1, PyValue d2) {
    NUM_TEST(above_zero, op_lt(flt(0.0), p));
    if (!above_zero) return probability_required();
    NUM_TEST(below_one, op_lt(p, flt(1.0)));
    if (!below_one) return probability_required();
    NUM_TEST(lower_half, op_le(p, flt(0.5)));
    if (lower_half) {
        return solve_increasing(f_lower_tail(std::move(d1), std::move(d2)), std::move(p), flt(0.0), flt(1.0));
    }
    NUM_LET(q, op_sub(flt(1.0), p));
    return solve_decreasing(f_upper_tail(std::move(d1), std::move(d2)), std::move(q), flt(0.0), flt(1.0));
}

PyValue f_lower_tail(PyValue d1, PyValue d2) { return f_tail_function(std::move(d1), std::move(d2), 0); }
PyValue f_upper_tail(PyValue d1, PyValue d2) { return f_tail_function(std::move(d1), std::move(d2), 1); }

}  // namespace qv::stats
