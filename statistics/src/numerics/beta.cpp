#include "numerics/beta.h"

#include <cmath>
#include <optional>

#include "numerics/constants.h"
#include "numerics/detail.h"
#include "numerics/gamma_chi2.h"
#include "numerics/stirling.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::flt;
using detail::num;

namespace {

constexpr int64_t kFractionLimit = 300000;  // exclusive bound of the Lentz counter

PyValue pair(PyValue a, PyValue b) { return make_tuple({std::move(a), std::move(b)}); }

// v = TINY when abs(v) < TINY, reading TINY afresh.
PyStatus floor_at_tiny(PyValue& v) {
    auto mag = builtin_abs(v);
    if (!mag.ok()) return std::move(mag.error());
    auto tiny = const_tiny();
    if (!tiny.ok()) return std::move(tiny.error());
    auto small = op_lt(mag.value(), tiny.value());
    if (!small.ok()) return std::move(small.error());
    if (small.value()) v = tiny.take();
    return py_ok();
}

// One Lentz step: d = 1 + aa d, c = 1 + aa / c (both floored), d = 1 / d.
PyStatus lentz_step(const PyValue& aa, PyValue& c, PyValue& d) {
    NUM_LET(aad, op_mul(aa, d));
    NUM_SET(d, op_add(flt(1.0), aad));
    NUM_DO(floor_at_tiny(d));
    NUM_LET(aac, op_truediv(aa, c));
    NUM_SET(c, op_add(flt(1.0), aac));
    NUM_DO(floor_at_tiny(c));
    NUM_SET(d, op_truediv(flt(1.0), d));
    return py_ok();
}

// ---- Large shapes ----
//
// With x0 = p/(p+q), the log prefactor is C + p ln(x/x0) + q ln(y/y0), where
//   C = lgamma(p+q) - lgamma(p) - lgamma(q) + p ln x0 + q ln y0
// is small and is formed from Stirling-series differences, and the two
// logarithms come from lambda = p - (p+q) x (the distance from the mode)
// through rlog1(e) = e - ln(1+e), so that nothing large cancels.

// ln of a point of the unit interval from whichever of v and its complement
// `rest` is the more precise: ln(v) up to 0.5, log1p(-rest) above.
PyResult log_unit(const PyValue& v, const PyValue& rest) {
    NUM_TEST(low, op_le(v, flt(0.5)));
    if (low) return math_call("log", v);
    NUM_LET(neg, op_neg(rest));
    return math_call("log1p", neg);
}

// shape * ln(v / v0), with v0 = shape / (shape + other) and e = v / v0 - 1;
// `linear` is shape * e, which the caller knows without rounding (-lambda or lambda).
PyResult scaled_log_ratio(const PyValue& shape, const PyValue& other, const PyValue& v, const PyValue& rest,
                          const PyValue& e, const PyValue& linear, bool near) {
    if (near) {
        NUM_LET(r, detail::rlog1(e));
        NUM_LET(sr, op_mul(shape, r));
        return op_sub(linear, sr);
    }
    NUM_LET(lv, log_unit(v, rest));
    NUM_LET(ratio, op_truediv(other, shape));
    NUM_LET(l0, math_call("log1p", ratio));
    NUM_LET(sum, op_add(lv, l0));
    return op_mul(shape, sum);
}

// The log prefactor for large shapes; all arguments are Floats in range.
PyResult large_shape_log_front(const PyValue& p, const PyValue& q, const PyValue& x, const PyValue& y) {
    NUM_LET(s, op_add(p, q));
    // lambda from the smaller side of the mode, where its rounding is smallest.
    PyValue lambda;
    NUM_TEST(p_bigger, op_lt(q, p));
    if (p_bigger) {
        NUM_LET(sy, op_mul(s, y));
        NUM_SET(lambda, op_sub(sy, q));
    } else {
        NUM_LET(sx, op_mul(s, x));
        NUM_SET(lambda, op_sub(p, sx));
    }
    NUM_LET(neg_lambda, op_neg(lambda));
    NUM_LET(e1, op_truediv(neg_lambda, p));
    NUM_LET(e2, op_truediv(lambda, q));
    NUM_LET(e1_mag, builtin_abs(e1));
    NUM_LET(e2_mag, builtin_abs(e2));
    NUM_TEST(near1, op_le(e1_mag, flt(0.5)));
    NUM_TEST(near2, op_le(e2_mag, flt(0.5)));

    PyValue logs;
    if (near1 && near2) {
        // The linear parts -lambda and +lambda cancel exactly.
        NUM_LET(r1, detail::rlog1(e1));
        NUM_LET(r2, detail::rlog1(e2));
        NUM_LET(pr1, op_mul(p, r1));
        NUM_LET(qr2, op_mul(q, r2));
        NUM_LET(both, op_add(pr1, qr2));
        NUM_SET(logs, op_neg(both));
    } else {
        NUM_LET(l1, scaled_log_ratio(p, q, x, y, e1, neg_lambda, near1));
        NUM_LET(l2, scaled_log_ratio(q, p, y, x, e2, lambda, near2));
        NUM_SET(logs, op_add(l1, l2));
    }

    // C, by Stirling's series for every gamma argument of 10 or more.
    NUM_TEST(p_small, op_lt(p, q));
    const PyValue& small = p_small ? p : q;
    const PyValue& big = p_small ? q : p;
    NUM_LET(om_s, detail::stirling_remainder(s));
    NUM_LET(om_big, detail::stirling_remainder(big));
    NUM_LET(om_diff, op_sub(om_s, om_big));
    NUM_LET(ratio, op_truediv(small, big));
    NUM_LET(l1p, math_call("log1p", ratio));
    NUM_LET(log_small, math_call("log", small));
    PyValue c;
    NUM_TEST(both_large, op_le(flt(10.0), small));
    if (both_large) {
        // 0.5 ln(p q / (p + q)) - 0.5 ln(2 pi) + omega(p+q) - omega(p) - omega(q)
        NUM_LET(om_small, detail::stirling_remainder(small));
        NUM_LET(diff, op_sub(log_small, l1p));
        NUM_LET(half, op_mul(flt(0.5), diff));
        NUM_LET(centred, op_sub(half, flt(detail::kHalfLog2Pi)));
        NUM_LET(om, op_sub(om_diff, om_small));
        NUM_SET(c, op_add(centred, om));
    } else {
        // -0.5 log1p(small/big) + small ln(small) - small - lgamma(small)
        //   + omega(p+q) - omega(big)
        NUM_LET(lg, math_call("lgamma", small));
        NUM_LET(sl, op_mul(small, log_small));
        NUM_LET(t1, op_sub(sl, small));
        NUM_LET(t2, op_sub(t1, lg));
        NUM_LET(half, op_mul(flt(0.5), l1p));
        NUM_LET(t3, op_sub(t2, half));
        NUM_SET(c, op_add(t3, om_diff));
    }
    return op_add(c, logs);
}

// The shapes and the point as Floats when the large-shape prefactor
// applies: both shapes finite and positive, the larger at least
// kLargeBetaShape. Deciding costs no work step.
struct LargeShapes {
    PyValue p, q, x, y;
};
std::optional<LargeShapes> large_shapes(const PyValue& a, const PyValue& b, const PyValue& x, const PyValue& y) {
    auto pa = to_f64(a), pb = to_f64(b), px = to_f64(x), py = to_f64(y);
    if (!pa.ok() || !pb.ok() || !px.ok() || !py.ok()) return std::nullopt;
    const double da = *pa, db = *pb;
    if (!(da > 0.0 && db > 0.0 && std::isfinite(da) && std::isfinite(db))) return std::nullopt;
    if (!(std::fmax(da, db) >= kLargeBetaShape)) return std::nullopt;
    return LargeShapes{flt(da), flt(db), flt(*px), flt(*py)};
}

// ---- One shape far larger than the other ----
//
// With p the large shape of the point v and q the small shape of w = 1 - v,
// the continued fraction meets v within about q/p of 1 and loses the digits
// of w in 1 - v (a relative error near 1e-16 p/q: a third at p = 5e14). Here
// the integrand of I_v(p, q) in u = -ln t is e^(-nu u) u^(q-1) h(u), with
// nu = p + (q-1)/2 and h(u) = (sinh(u/2)/(u/2))^(q-1) = sum c_k u^(2k),
//   c0 = 1,  c1 = (q-1)/24,  c2 = (q-1)^2/1152 - (q-1)/2880,
//   c3 = (q-1)^3/82944 - (q-1)^2/69120 + (q-1)/181440,
// which integrates term by term into incomplete gamma functions at
// z = -nu ln v = -nu log1p(-w):
//   I_v(p, q)     = R sum_k c_k (q)_2k / nu^2k Q(q + 2k, z)
//   1 - I_v(p, q) = R sum_k c_k (q)_2k / nu^2k P(q + 2k, z)
// with R = Gamma(p+q) / (Gamma(p) nu^q), close to 1, and (q)_n the rising
// factorial. Both tails keep their relative precision.

struct Lopsided {
    PyValue p, q, w;
    bool big_is_a;  // p is a (so v is x)
};

// Whether the expansion applies: p at least 1000 max(1, q), and the first
// omitted term, about ((|q-1|+1) ((z+q+8)/nu)^2)^4 / 8e6, below 1e-17.
// Decided on doubles; costs no work step.
std::optional<Lopsided> lopsided(const PyValue& a, const PyValue& b, const PyValue& x, const PyValue& y) {
    const double da = a.as_float(), db = b.as_float();
    const bool big_is_a = da >= db;
    const double p = big_is_a ? da : db, q = big_is_a ? db : da, w = (big_is_a ? y : x).as_float();
    if (!(p >= 1000.0 * std::fmax(1.0, q))) return std::nullopt;
    const double nu = p + (q - 1.0) / 2.0;
    const double r = (-nu * std::log1p(-w) + q + 8.0) / nu;
    if (!((std::fabs(q - 1.0) + 1.0) * r * r <= 3e-3)) return std::nullopt;
    return Lopsided{big_is_a ? a : b, big_is_a ? b : a, big_is_a ? y : x, big_is_a};
}

PyResult lopsided_pair(const Lopsided& s) {
    const PyValue& p = s.p;
    const PyValue& q = s.q;
    NUM_LET(q1, op_sub(q, flt(1.0)));
    NUM_LET(half_q1, op_truediv(q1, flt(2.0)));
    NUM_LET(nu, op_add(p, half_q1));
    NUM_LET(neg_w, op_neg(s.w));
    NUM_LET(log_v, math_call("log1p", neg_w));
    NUM_LET(neg_log_v, op_neg(log_v));
    NUM_LET(z, op_mul(nu, neg_log_v));

    // ln R = -q/(2p) - (p - 1/2) rlog1(q/p) + q log1p((q+1)/(2 nu)) + omega(p+q) - omega(p)
    NUM_LET(two_p, op_mul(flt(2.0), p));
    NUM_LET(t1, op_truediv(q, two_p));
    NUM_LET(ratio, op_truediv(q, p));
    NUM_LET(rl, detail::rlog1(ratio));
    NUM_LET(p_half, op_sub(p, flt(0.5)));
    NUM_LET(t2, op_mul(p_half, rl));
    NUM_LET(q_plus, op_add(q, flt(1.0)));
    NUM_LET(two_nu, op_mul(flt(2.0), nu));
    NUM_LET(shift, op_truediv(q_plus, two_nu));
    NUM_LET(l1p, math_call("log1p", shift));
    NUM_LET(t3, op_mul(q, l1p));
    NUM_LET(pq, op_add(p, q));
    NUM_LET(om_pq, detail::stirling_remainder(pq));
    NUM_LET(om_p, detail::stirling_remainder(p));
    NUM_LET(t4, op_sub(om_pq, om_p));
    NUM_LET(neg_t1, op_neg(t1));
    NUM_LET(s12, op_sub(neg_t1, t2));
    NUM_LET(s123, op_add(s12, t3));
    NUM_LET(ln_r, op_add(s123, t4));
    NUM_LET(big_r, math_call("exp", ln_r));

    // c_k by Horner's rule in (q - 1), highest power first.
    constexpr double kC[4][4] = {{1.0, 0.0, 0.0, 0.0},
                                 {0.0, 1.0 / 24.0, 0.0, 0.0},
                                 {0.0, -1.0 / 2880.0, 1.0 / 1152.0, 0.0},
                                 {0.0, 1.0 / 181440.0, -1.0 / 69120.0, 1.0 / 82944.0}};
    NUM_LET(nu2, op_mul(nu, nu));
    PyValue weight = flt(1.0);  // (q)_2k / nu^2k
    PyValue shape = q;          // q + 2k
    PyValue sums[2] = {flt(0.0), flt(0.0)};
    for (int k = 0; k < 4; ++k) {
        if (k > 0) {
            // (q)_2k = (q)_2(k-1) (q + 2k - 2) (q + 2k - 1)
            NUM_LET(next, op_add(shape, flt(1.0)));
            NUM_LET(rise, op_mul(shape, next));
            NUM_LET(grown, op_mul(weight, rise));
            NUM_SET(weight, op_truediv(grown, nu2));
            NUM_SET(shape, op_add(shape, flt(2.0)));
        }
        PyValue c = flt(kC[k][3]);
        for (int j = 2; j >= 0; --j) {
            NUM_LET(cq, op_mul(c, q1));
            NUM_SET(c, op_add(cq, flt(kC[k][j])));
        }
        NUM_LET(coef, op_mul(c, weight));
        NUM_LET(g, regularized_gamma(shape, z));
        // Item 0 of g is P (it builds 1 - I_v), item 1 is Q (it builds I_v).
        for (int side = 0; side < 2; ++side) {
            NUM_LET(term, op_mul(coef, g.tuple_items()[side]));
            NUM_SET(sums[side], op_add(sums[side], term));
        }
    }
    NUM_LET(upper_v, op_mul(big_r, sums[0]));
    NUM_LET(lower_v, op_mul(big_r, sums[1]));
    if (s.big_is_a) return pair(std::move(lower_v), std::move(upper_v));
    return pair(std::move(upper_v), std::move(lower_v));
}

}  // namespace

PyResult beta_continued_fraction(PyValue a, PyValue b, PyValue x) {
    NUM_LET(qab, op_add(a, b));
    NUM_LET(qap, op_add(a, flt(1.0)));
    NUM_LET(qam, op_sub(a, flt(1.0)));
    PyValue c = flt(1.0);
    NUM_LET(qx, op_mul(qab, x));
    NUM_LET(qxq, op_truediv(qx, qap));
    NUM_LET(d, op_sub(flt(1.0), qxq));
    NUM_DO(floor_at_tiny(d));
    NUM_SET(d, op_truediv(flt(1.0), d));
    PyValue h = d;
    for (int64_t i = 1; i < kFractionLimit; ++i) {
        const PyValue m = num(i);
        NUM_LET(m2, op_mul(num(2), m));
        // Even step: m (b - m) x / ((qam + 2m)(a + 2m)).
        NUM_LET(bm, op_sub(b, m));
        NUM_LET(mbm, op_mul(m, bm));
        NUM_LET(even_num, op_mul(mbm, x));
        NUM_LET(qam2, op_add(qam, m2));
        NUM_LET(am2, op_add(a, m2));
        NUM_LET(even_den, op_mul(qam2, am2));
        NUM_LET(even, op_truediv(even_num, even_den));
        NUM_DO(lentz_step(even, c, d));
        NUM_LET(dc, op_mul(d, c));
        NUM_SET(h, op_mul(h, dc));
        // Odd step: -(a + m)(qab + m) x / ((a + 2m)(qap + 2m)).
        NUM_LET(apm, op_add(a, m));
        NUM_LET(neg_apm, op_neg(apm));
        NUM_LET(qabm, op_add(qab, m));
        NUM_LET(prod, op_mul(neg_apm, qabm));
        NUM_LET(odd_num, op_mul(prod, x));
        NUM_LET(am2b, op_add(a, m2));
        NUM_LET(qapm2, op_add(qap, m2));
        NUM_LET(odd_den, op_mul(am2b, qapm2));
        NUM_LET(odd, op_truediv(odd_num, odd_den));
        NUM_DO(lentz_step(odd, c, d));
        NUM_LET(delta, op_mul(d, c));
        NUM_SET(h, op_mul(h, delta));
        NUM_LET(off, op_sub(delta, flt(1.0)));
        NUM_LET(off_mag, builtin_abs(off));
        NUM_TEST(done, op_lt(off_mag, flt(4e-16)));
        if (done) return h;
    }
    return detail::arithmetic_error();
}

PyResult regularized_beta(PyValue a, PyValue b, PyValue x, PyValue y) {
    NUM_TEST(x_none, op_le(x, flt(0.0)));
    if (x_none) return pair(flt(0.0), flt(1.0));
    NUM_TEST(y_none, op_le(y, flt(0.0)));
    if (y_none) return pair(flt(1.0), flt(0.0));

    PyValue ln_front;
    if (auto large = large_shapes(a, b, x, y)) {
        if (auto side = lopsided(large->p, large->q, large->x, large->y)) return lopsided_pair(*side);
        NUM_SET(ln_front, large_shape_log_front(large->p, large->q, large->x, large->y));
    } else {
        NUM_LET(ab, op_add(a, b));
        NUM_LET(lg_ab, math_call("lgamma", ab));
        NUM_LET(lg_a, math_call("lgamma", a));
        NUM_LET(t1, op_sub(lg_ab, lg_a));
        NUM_LET(lg_b, math_call("lgamma", b));
        NUM_LET(t2, op_sub(t1, lg_b));
        NUM_LET(log_x, math_call("log", x));
        NUM_LET(a_log_x, op_mul(a, log_x));
        NUM_LET(t3, op_add(t2, a_log_x));
        NUM_LET(log_y, math_call("log", y));
        NUM_LET(b_log_y, op_mul(b, log_y));
        NUM_SET(ln_front, op_add(t3, b_log_y));
    }

    // The fraction converges fast below the switch point; above it, the
    // complement on (b, a, y) does.
    NUM_LET(a1, op_add(a, flt(1.0)));
    NUM_LET(ab, op_add(a, b));
    NUM_LET(ab2, op_add(ab, flt(2.0)));
    NUM_LET(s, op_truediv(a1, ab2));
    NUM_TEST(direct, op_lt(x, s));
    NUM_LET(front, math_call("exp", ln_front));
    if (direct) {
        NUM_LET(h, beta_continued_fraction(a, b, x));
        NUM_LET(fh, op_mul(front, h));
        NUM_LET(i, op_truediv(fh, a));
        NUM_LET(rest, op_sub(flt(1.0), i));
        return pair(std::move(i), std::move(rest));
    }
    NUM_LET(h, beta_continued_fraction(b, a, y));
    NUM_LET(fh, op_mul(front, h));
    NUM_LET(j, op_truediv(fh, b));
    NUM_LET(rest, op_sub(flt(1.0), j));
    return pair(std::move(rest), std::move(j));
}

}  // namespace qv::stats
