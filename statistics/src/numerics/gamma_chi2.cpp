#include "numerics/gamma_chi2.h"

#include <cmath>
#include <optional>

#include "numerics/constants.h"
#include "numerics/detail.h"
#include "numerics/roots.h"
#include "numerics/stirling.h"
#include "runtime/compare.h"
#include "runtime/builtins.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::flt;
using detail::num;

namespace {

constexpr int kSeriesTerms = 300000;
constexpr int64_t kFractionLimit = 300000;  // exclusive bound of the Lentz index

PyValue pair(PyValue a, PyValue b) { return make_tuple({std::move(a), std::move(b)}); }

// abs(v) < TINY, reading TINY afresh.
PyOr<bool> below_tiny(const PyValue& v) {
    auto mag = builtin_abs(v);
    if (!mag.ok()) return std::move(mag.error());
    auto tiny = const_tiny();
    if (!tiny.ok()) return std::move(tiny.error());
    return op_lt(mag.value(), tiny.value());
}

// a as a double when it is finite and at least `from`; decided without a
// work step.
std::optional<double> shape_at_least(const PyValue& a, double from) {
    auto d = to_f64(a);
    if (!d.ok() || !std::isfinite(*d) || !(*d >= from)) return std::nullopt;
    return *d;
}

// ln(x^a e^-x / Gamma(a)) for a >= kLargeGammaShape. The classic form
// a log x - x - lgamma(a) cancels terms of size a ln a (1e-9 relative error
// at a = 5e5); with e = (x - a) / a and Stirling's series it is
//   -a rlog1(e) + 0.5 ln a - 0.5 ln(2 pi) - omega(a),
// all of it small where the result matters.
PyResult large_shape_log_front(const PyValue& a, const PyValue& x) {
    NUM_LET(xa, op_sub(x, a));
    NUM_LET(e, op_truediv(xa, a));
    NUM_LET(r, detail::rlog1(e));
    NUM_LET(ar, op_mul(a, r));
    NUM_LET(log_a, math_call("log", a));
    NUM_LET(half_log_a, op_mul(flt(0.5), log_a));
    NUM_LET(om, detail::stirling_remainder(a));
    NUM_LET(neg_ar, op_neg(ar));
    NUM_LET(t1, op_add(neg_ar, half_log_a));
    NUM_LET(t2, op_sub(t1, flt(detail::kHalfLog2Pi)));
    return op_sub(t2, om);
}

// Temme's uniform expansion for a >= kHugeGammaShape, where the series and
// the continued fraction would need about 9 sqrt(a) terms and their limits
// would cut them short (DLMF 8.12): with mu = (x - a) / a and
// eta = sign(mu) sqrt(2 rlog1(mu)),
//   Q = erfc(eta sqrt(a/2)) / 2 + R,   P = erfc(-eta sqrt(a/2)) / 2 - R,
//   R = exp(-a rlog1(mu)) / sqrt(2 pi a) (c0(eta) + c1(eta) / a),
// which is exact to about 1e-20 at these shapes.
PyResult temme_pair(const PyValue& a, const PyValue& x) {
    NUM_LET(xa, op_sub(x, a));
    NUM_LET(mu, op_truediv(xa, a));
    NUM_LET(r, detail::rlog1(mu));
    NUM_LET(two_r, op_mul(flt(2.0), r));
    NUM_LET(eta, math_call("sqrt", two_r));
    NUM_TEST(below, op_lt(mu, flt(0.0)));
    if (below) NUM_SET(eta, op_neg(eta));

    PyValue c0, c1;
    NUM_LET(eta_mag, builtin_abs(eta));
    NUM_TEST(near, op_lt(eta_mag, flt(0.01)));
    if (near) {
        // c0 = -1/3 + eta/12 - 2 eta^2/135 + eta^3/864 + eta^4/2835 - ...
        constexpr double k0[5] = {-1.0 / 3.0, 1.0 / 12.0, -2.0 / 135.0, 1.0 / 864.0, 1.0 / 2835.0};
        c0 = flt(k0[4]);
        for (int i = 3; i >= 0; --i) {
            NUM_LET(prod, op_mul(c0, eta));
            NUM_SET(c0, op_add(prod, flt(k0[i])));
        }
        // c1 = -1/540 - eta/288 + ...
        NUM_LET(lin, op_truediv(eta, flt(288.0)));
        NUM_SET(c1, op_sub(flt(-1.0 / 540.0), lin));
    } else {
        // c0 = 1/mu - 1/eta;  c1 = 1/eta^3 - 1/mu^3 - 1/mu^2 - 1/(12 mu)
        NUM_LET(inv_mu, op_truediv(flt(1.0), mu));
        NUM_LET(inv_eta, op_truediv(flt(1.0), eta));
        NUM_SET(c0, op_sub(inv_mu, inv_eta));
        NUM_LET(inv_mu2, op_mul(inv_mu, inv_mu));
        NUM_LET(inv_mu3, op_mul(inv_mu2, inv_mu));
        NUM_LET(inv_eta2, op_mul(inv_eta, inv_eta));
        NUM_LET(inv_eta3, op_mul(inv_eta2, inv_eta));
        NUM_LET(twelve_mu, op_mul(flt(12.0), mu));
        NUM_LET(last, op_truediv(flt(1.0), twelve_mu));
        NUM_LET(d1, op_sub(inv_eta3, inv_mu3));
        NUM_LET(d2, op_sub(d1, inv_mu2));
        NUM_SET(c1, op_sub(d2, last));
    }
    NUM_LET(c1a, op_truediv(c1, a));
    NUM_LET(cs, op_add(c0, c1a));
    NUM_LET(ar, op_mul(a, r));
    NUM_LET(neg_ar, op_neg(ar));
    NUM_LET(g, math_call("exp", neg_ar));
    NUM_LET(two_pi_a, op_mul(flt(6.283185307179586), a));
    NUM_LET(root, math_call("sqrt", two_pi_a));
    NUM_LET(gr, op_truediv(g, root));
    NUM_LET(rest, op_mul(gr, cs));
    NUM_LET(half_a, op_truediv(a, flt(2.0)));
    NUM_LET(scale, math_call("sqrt", half_a));
    NUM_LET(arg, op_mul(eta, scale));
    NUM_LET(upper_e, math_call("erfc", arg));
    NUM_LET(neg_arg, op_neg(arg));
    NUM_LET(lower_e, math_call("erfc", neg_arg));
    NUM_LET(q_main, op_mul(flt(0.5), upper_e));
    NUM_LET(p_main, op_mul(flt(0.5), lower_e));
    NUM_LET(q, op_add(q_main, rest));
    NUM_LET(p, op_sub(p_main, rest));
    return pair(std::move(p), std::move(q));
}

}  // namespace

PyResult regularized_gamma(PyValue a, PyValue x) {
    NUM_TEST(nothing, op_le(x, flt(0.0)));
    if (nothing) return pair(flt(0.0), flt(1.0));

    if (shape_at_least(a, kHugeGammaShape)) {
        NUM_LET(xf, builtin_float(x));
        NUM_LET(af, builtin_float(a));
        return temme_pair(af, xf);
    }
    PyValue lp;
    if (shape_at_least(a, kLargeGammaShape)) {
        NUM_LET(xf, builtin_float(x));
        NUM_LET(af, builtin_float(a));
        NUM_SET(lp, large_shape_log_front(af, xf));
    } else {
        NUM_LET(log_x, math_call("log", x));
        NUM_LET(a_log_x, op_mul(a, log_x));
        NUM_LET(less_x, op_sub(a_log_x, x));
        NUM_LET(lg, math_call("lgamma", a));
        NUM_SET(lp, op_sub(less_x, lg));
    }

    NUM_LET(a1, op_add(a, flt(1.0)));
    NUM_TEST(use_series, op_lt(x, a1));
    if (use_series) {
        // P by its power series: sum of x^n / (a (a+1) ... (a+n)).
        PyValue ap = a;
        NUM_LET(delta, op_truediv(flt(1.0), a));
        if (std::isinf(detail::peek(delta))) {
            // 1 / a overflows: start the series at 1 and divide the front
            // by a instead, as x^a e^-x / Gamma(a + 1).
            delta = flt(1.0);
            NUM_LET(log_x, math_call("log", x));
            NUM_LET(a_log_x, op_mul(a, log_x));
            NUM_LET(less_x, op_sub(a_log_x, x));
            NUM_LET(lg, math_call("lgamma", a1));
            NUM_SET(lp, op_sub(less_x, lg));
        }
        PyValue total = delta;
        for (int n = 0; n < kSeriesTerms; ++n) {
            NUM_SET(ap, op_add(ap, flt(1.0)));
            NUM_LET(ratio, op_truediv(x, ap));
            NUM_SET(delta, op_mul(delta, ratio));
            NUM_SET(total, op_add(total, delta));
            NUM_LET(term_mag, builtin_abs(delta));
            NUM_LET(sum_mag, builtin_abs(total));
            NUM_LET(bound, op_mul(sum_mag, flt(1e-17)));
            NUM_TEST(done, op_lt(term_mag, bound));
            if (done) break;
        }
        NUM_LET(front, math_call("exp", lp));
        NUM_LET(p, op_mul(total, front));
        NUM_LET(q, op_sub(flt(1.0), p));
        return pair(std::move(p), std::move(q));
    }

    // Q by its continued fraction, modified Lentz method.
    NUM_LET(x1, op_add(x, flt(1.0)));
    NUM_LET(b, op_sub(x1, a));
    NUM_LET(tiny, const_tiny());
    NUM_LET(c, op_truediv(flt(1.0), tiny));
    NUM_LET(d, op_truediv(flt(1.0), b));
    PyValue h = d;
    for (int64_t i = 1; i < kFractionLimit; ++i) {
        NUM_LET(neg_i, op_neg(num(i)));
        NUM_LET(i_less_a, op_sub(num(i), a));
        NUM_LET(an, op_mul(neg_i, i_less_a));
        NUM_SET(b, op_add(b, flt(2.0)));
        NUM_LET(and_, op_mul(an, d));
        NUM_SET(d, op_add(and_, b));
        NUM_TEST(d_small, below_tiny(d));
        if (d_small) NUM_SET(d, const_tiny());
        NUM_LET(anc, op_truediv(an, c));
        NUM_SET(c, op_add(b, anc));
        NUM_TEST(c_small, below_tiny(c));
        if (c_small) NUM_SET(c, const_tiny());
        NUM_SET(d, op_truediv(flt(1.0), d));
        NUM_LET(delta, op_mul(d, c));
        NUM_SET(h, op_mul(h, delta));
        NUM_LET(off, op_sub(delta, flt(1.0)));
        NUM_LET(off_mag, builtin_abs(off));
        NUM_TEST(done, op_lt(off_mag, flt(4e-16)));
        if (done) break;
    }
    NUM_LET(front, math_call("exp", lp));
    NUM_LET(q, op_mul(front, h));
    NUM_LET(p, op_sub(flt(1.0), q));
    return pair(std::move(p), std::move(q));
}

namespace {

PyResult chi2_side(const PyValue& x, const PyValue& df, int64_t side) {
    NUM_LET(a, op_truediv(df, flt(2.0)));
    NUM_LET(y, op_truediv(x, flt(2.0)));
    NUM_LET(r, regularized_gamma(a, y));
    return getitem(r, num(side));
}

PyError probability_required() { return value_error("a probability strictly between 0 and 1 is required"); }

// x -> chi2 tail at (captured degrees of freedom) or at (captured n) - 1.
PyValue chi2_tail(PyValue captured, int64_t side, bool from_sample_size) {
    return make_function([captured = std::move(captured), side, from_sample_size](
                             std::span<const PyValue> args) -> PyResult {
        PyValue x = detail::first_arg(args);
        if (!from_sample_size) return chi2_side(x, captured, side);
        NUM_LET(df, op_sub(captured, num(1)));
        return chi2_side(x, df, side);
    });
}

}  // namespace

PyResult chi2_cdf(PyValue x, PyValue df) { return chi2_side(x, df, 0); }
PyResult chi2_sf(PyValue x, PyValue df) { return chi2_side(x, df, 1); }

PyValue chi2_lower_tail(PyValue df) { return chi2_tail(std::move(df), 0, false); }
PyValue chi2_upper_tail(PyValue df) { return chi2_tail(std::move(df), 1, false); }
PyValue variance_test_lower_tail(PyValue n) { return chi2_tail(std::move(n), 0, true); }
PyValue variance_test_upper_tail(PyValue n) { return chi2_tail(std::move(n), 1, true); }

PyResult chi2_ppf(PyValue p, PyValue df) {
    NUM_TEST(above_zero, op_lt(flt(0.0), p));
    if (!above_zero) return probability_required();
    NUM_TEST(below_one, op_lt(p, flt(1.0)));
    if (!below_one) return probability_required();
    NUM_TEST(lower_half, op_le(p, flt(0.5)));
    PyValue x;
    if (lower_half) {
        NUM_SET(x, solve_increasing(chi2_lower_tail(std::move(df)), std::move(p), flt(0.0), flt(1.0)));
    } else {
        PyValue tail = chi2_upper_tail(std::move(df));
        NUM_LET(t, op_sub(flt(1.0), p));
        NUM_SET(x, solve_decreasing(std::move(tail), std::move(t), flt(0.0), flt(1.0)));
    }
    // Below the normal doubles x / 2 loses its digits and the bisection ends
    // on an artefact; a quantile there is zero to every digit shown.
    return detail::peek(x) < 2.2250738585072014e-308 ? flt(0.0) : x;
}

}  // namespace qv::stats
