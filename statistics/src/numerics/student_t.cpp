#include "numerics/student_t.h"

#include <cmath>

#include "numerics/beta.h"
#include "numerics/detail.h"
#include "numerics/roots.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::flt;
using detail::num;

namespace {

constexpr double kSmallestNormal = 2.2250738585072014e-308;

PyError probability_required() { return value_error("a probability strictly between 0 and 1 is required"); }

PyResult half_two_sided(const PyValue& t, const PyValue& df) {
    NUM_LET(p2, t_two_sided_p(t, df));
    return op_mul(flt(0.5), p2);
}

// The lower tail (upper = false) or the upper tail at df degrees of freedom.
PyResult t_tail(const PyValue& t, const PyValue& df, bool upper) {
    if (values_equal(t, num(0))) return flt(0.5);
    NUM_LET(h, half_two_sided(t, df));
    NUM_TEST(positive, op_lt(num(0), t));
    if (positive == upper) return h;
    return op_sub(flt(1.0), h);
}

enum class TailKind { AbsUpper, Upper, Lower };

// x -> the tail at the captured df, or at the captured n minus `less`.
PyValue t_tail_function(PyValue captured, TailKind kind, int64_t less) {
    return make_function([captured = std::move(captured), kind, less](std::span<const PyValue> args) -> PyResult {
        PyValue x = detail::first_arg(args);
        PyValue df = captured;
        if (less != 0) NUM_SET(df, op_sub(captured, num(less)));
        switch (kind) {
            case TailKind::AbsUpper: return half_two_sided(x, df);
            case TailKind::Upper: return t_tail(x, df, true);
            case TailKind::Lower: break;
        }
        return t_tail(x, df, false);
    });
}

}  // namespace

namespace {

// P(|T| > |t|) where df / (df + t^2) leaves the doubles (t^2 overflows, or
// the ratio underflows): the tail's leading term 2 c df^((df-1)/2) |t|^-df,
// c = Gamma((df+1)/2) / (sqrt(pi df) Gamma(df/2)), whose next term is
// smaller by a factor of order df / t^2, far below the last digit here.
PyResult far_two_sided_p(const PyValue& t, const PyValue& df) {
    NUM_LET(half_up, op_add(df, flt(1.0)));
    NUM_LET(a1, op_truediv(half_up, flt(2.0)));
    NUM_LET(a0, op_truediv(df, flt(2.0)));
    NUM_LET(lg1, math_call("lgamma", a1));
    NUM_LET(lg0, math_call("lgamma", a0));
    NUM_LET(log_df, math_call("log", df));
    NUM_LET(mag, builtin_abs(t));
    NUM_LET(log_t, math_call("log", mag));
    // log c + ((df - 1) / 2) log df = lg1 - lg0 - log(pi) / 2 + (df / 2 - 1) log df
    NUM_LET(e, op_sub(a0, flt(1.0)));
    NUM_LET(pow_term, op_mul(e, log_df));
    NUM_LET(g, op_sub(lg1, lg0));
    NUM_LET(s1, op_sub(g, flt(0.5723649429247001)));
    NUM_LET(s2, op_add(s1, pow_term));
    NUM_LET(decay, op_mul(df, log_t));
    NUM_LET(s3, op_sub(s2, decay));
    NUM_LET(s4, op_add(s3, flt(0.6931471805599453)));
    NUM_LET(p, math_call("exp", s4));
    NUM_TEST(over_one, op_lt(flt(1.0), p));
    return over_one ? flt(1.0) : p;
}

}  // namespace

PyResult t_two_sided_p(PyValue t, PyValue df) {
    NUM_LET(t2, op_mul(t, t));
    NUM_LET(a, op_truediv(df, flt(2.0)));
    const PyValue b = flt(0.5);
    NUM_LET(sum_x, op_add(df, t2));
    NUM_LET(x, op_truediv(df, sum_x));
    const double xd = detail::peek(x);
    if (std::isinf(detail::peek(t2)) || (std::isfinite(xd) && xd < kSmallestNormal)) return far_two_sided_p(t, df);
    NUM_LET(sum_y, op_add(df, t2));
    NUM_LET(y, op_truediv(t2, sum_y));
    NUM_LET(r, regularized_beta(a, b, x, y));
    return getitem(r, num(0));
}

PyResult t_cdf(PyValue t, PyValue df) { return t_tail(t, df, false); }
PyResult t_sf(PyValue t, PyValue df) { return t_tail(t, df, true); }

PyResult t_ppf(PyValue p, PyValue df) {
    NUM_TEST(above_zero, op_lt(flt(0.0), p));
    if (!above_zero) return probability_required();
    NUM_TEST(below_one, op_lt(p, flt(1.0)));
    if (!below_one) return probability_required();
    if (values_equal(p, flt(0.5))) return flt(0.0);
    NUM_TEST(lower_half, op_lt(p, flt(0.5)));
    if (lower_half) {
        NUM_LET(mirrored, op_sub(flt(1.0), p));
        NUM_LET(t, t_ppf(mirrored, std::move(df)));
        return op_neg(t);
    }
    NUM_LET(q, op_sub(flt(1.0), p));
    return solve_decreasing(t_abs_upper_tail(std::move(df)), std::move(q), flt(0.0), flt(1.0));
}

PyResult t_critical(PyValue confidence, PyValue df) {
    NUM_LET(c, check_confidence(std::move(confidence)));
    NUM_LET(alpha, op_sub(flt(1.0), c));
    NUM_LET(half, op_truediv(alpha, flt(2.0)));
    NUM_LET(p, op_sub(flt(1.0), half));
    return t_ppf(std::move(p), std::move(df));
}

PyResult t_interval(PyValue mean, PyValue sd, PyValue n, PyValue confidence) {
    NUM_LET(df, op_sub(n, num(1)));
    NUM_LET(crit, t_critical(std::move(confidence), df));
    NUM_LET(spread, op_mul(crit, sd));
    NUM_LET(root_n, math_call("sqrt", n));
    NUM_LET(margin, op_truediv(spread, root_n));
    if (!std::isfinite(detail::peek(spread))) {
        // crit * sd beyond the doubles; crit * (sd / sqrt(n)) may not be.
        NUM_LET(se, op_truediv(sd, root_n));
        NUM_SET(margin, op_mul(crit, se));
    }
    NUM_LET(lower, op_sub(mean, margin));
    NUM_LET(upper, op_add(mean, margin));
    NUM_LET(df_out, op_sub(n, num(1)));
    return make_dict({{make_str("lower"), std::move(lower)},
                      {make_str("upper"), std::move(upper)},
                      {make_str("margin_of_error"), std::move(margin)},
                      {make_str("critical_value"), std::move(crit)},
                      {make_str("df"), std::move(df_out)}});
}

PyValue t_abs_upper_tail(PyValue df) { return t_tail_function(std::move(df), TailKind::AbsUpper, 0); }
PyValue t_upper_tail(PyValue df) { return t_tail_function(std::move(df), TailKind::Upper, 0); }
PyValue t_lower_tail(PyValue df) { return t_tail_function(std::move(df), TailKind::Lower, 0); }
PyValue correlation_test_lower_tail(PyValue n) { return t_tail_function(std::move(n), TailKind::Lower, 2); }
PyValue correlation_test_upper_tail(PyValue n) { return t_tail_function(std::move(n), TailKind::Upper, 2); }

}  // namespace qv::stats
