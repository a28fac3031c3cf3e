#include "numerics/beta.h"

#include <cmath>
#include <optional>

#include "numerics/constants.h"
#include "numerics/counted_doubles.h"
#include "numerics/gamma_chi2.h"
#include "numerics/stirling.h"
#include "runtime/compare.h"
#include "runtime/ops.h"

namespace qv::stats {

using detail::steps;

namespace {

constexpr int64_t kFractionLimit = 300000;  // exclusive bound of the Lentz counter

PyValue pair(double a, double b) { return make_tuple({real_value(a), real_value(b)}); }

using Pair = BetaPair;

// v = TINY when |v| < TINY.
void floor_at_tiny(double& v) {
    if (std::fabs(v) < kTiny) v = kTiny;
}

// One Lentz step: d = 1 + aa d, c = 1 + aa / c (both floored), d = 1 / d.
// 7 work steps, counted by the caller.
void lentz_step(double aa, double& c, double& d) {
    d = 1.0 + aa * d;
    floor_at_tiny(d);
    c = 1.0 + aa / c;
    floor_at_tiny(c);
    d = 1.0 / d;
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
PyOr<double> log_unit(double v, double rest) {
    if (!steps(1)) return work_limit_error();
    if (v <= 0.5) return detail::log_of(v);
    return detail::log1p_of(-rest);
}

// shape * ln(v / v0), with v0 = shape / (shape + other) and e = v / v0 - 1;
// `linear` is shape * e, which the caller knows without rounding (-lambda or lambda).
PyOr<double> scaled_log_ratio(double shape, double other, double v, double rest, double e, double linear,
                              bool near) {
    if (near) {
        const PyOr<double> r = detail::rlog1(e);
        if (!r) return r.error();
        if (!steps(2)) return work_limit_error();
        return linear - shape * *r;
    }
    const PyOr<double> lv = log_unit(v, rest);
    if (!lv) return lv.error();
    if (!steps(1)) return work_limit_error();
    const PyOr<double> l0 = detail::log1p_of(other / shape);  // shape > 0
    if (!l0) return l0.error();
    if (!steps(2)) return work_limit_error();
    return shape * (*lv + *l0);
}

// The log prefactor for large shapes: p and q finite and positive.
PyOr<double> large_shape_log_front(double p, double q, double x, double y) {
    if (!steps(8)) return work_limit_error();
    const double s = p + q;
    // lambda from the smaller side of the mode, where its rounding is smallest.
    const double lambda = q < p ? s * y - q : p - s * x;
    const double e1 = -lambda / p, e2 = lambda / q;
    const bool near1 = std::fabs(e1) <= 0.5, near2 = std::fabs(e2) <= 0.5;

    double logs;
    if (near1 && near2) {
        // The linear parts -lambda and +lambda cancel exactly.
        const PyOr<double> r1 = detail::rlog1(e1);
        if (!r1) return r1.error();
        const PyOr<double> r2 = detail::rlog1(e2);
        if (!r2) return r2.error();
        if (!steps(3)) return work_limit_error();
        logs = -(p * *r1 + q * *r2);
    } else {
        const PyOr<double> l1 = scaled_log_ratio(p, q, x, y, e1, -lambda, near1);
        if (!l1) return l1.error();
        const PyOr<double> l2 = scaled_log_ratio(q, p, y, x, e2, lambda, near2);
        if (!l2) return l2.error();
        if (!steps(1)) return work_limit_error();
        logs = *l1 + *l2;
    }

    // C, by Stirling's series for every gamma argument of 10 or more.
    if (!steps(1)) return work_limit_error();
    const bool p_small = p < q;
    const double small = p_small ? p : q, big = p_small ? q : p;
    const PyOr<double> om_s = detail::stirling_remainder(s);
    if (!om_s) return om_s.error();
    const PyOr<double> om_big = detail::stirling_remainder(big);
    if (!om_big) return om_big.error();
    if (!steps(2)) return work_limit_error();
    const double om_diff = *om_s - *om_big;
    const PyOr<double> l1p = detail::log1p_of(small / big);
    if (!l1p) return l1p.error();
    const PyOr<double> log_small = detail::log_of(small);
    if (!log_small) return log_small.error();
    if (!steps(1)) return work_limit_error();
    double c;
    if (10.0 <= small) {
        // 0.5 ln(p q / (p + q)) - 0.5 ln(2 pi) + omega(p+q) - omega(p) - omega(q)
        const PyOr<double> om_small = detail::stirling_remainder(small);
        if (!om_small) return om_small.error();
        if (!steps(5)) return work_limit_error();
        c = (0.5 * (*log_small - *l1p) - detail::kHalfLog2Pi) + (om_diff - *om_small);
    } else {
        // -0.5 log1p(small/big) + small ln(small) - small - lgamma(small)
        //   + omega(p+q) - omega(big)
        const PyOr<double> lg = detail::lgamma_of(small);
        if (!lg) return lg.error();
        if (!steps(6)) return work_limit_error();
        c = small * *log_small - small - *lg - 0.5 * *l1p + om_diff;
    }
    if (!steps(1)) return work_limit_error();
    return c + logs;
}

// Whether the large-shape prefactor applies: both shapes finite and
// positive, the larger at least kLargeBetaShape.
bool large_shapes(double a, double b) {
    if (!(a > 0.0 && b > 0.0 && std::isfinite(a) && std::isfinite(b))) return false;
    return std::fmax(a, b) >= kLargeBetaShape;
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
    double p, q, w;
    bool big_is_a;  // p is a (so v is x)
};

// Whether the expansion applies: p at least 1000 max(1, q), and the first
// omitted term, about ((|q-1|+1) ((z+q+8)/nu)^2)^4 / 8e6, below 1e-17.
// A decision, not part of the result: it costs no work step.
std::optional<Lopsided> lopsided(double a, double b, double x, double y) {
    const bool big_is_a = a >= b;
    const double p = big_is_a ? a : b, q = big_is_a ? b : a, w = big_is_a ? y : x;
    if (!(p >= 1000.0 * std::fmax(1.0, q))) return std::nullopt;
    const double nu = p + (q - 1.0) / 2.0;
    const double r = (-nu * std::log1p(-w) + q + 8.0) / nu;
    if (!((std::fabs(q - 1.0) + 1.0) * r * r <= 3e-3)) return std::nullopt;
    return Lopsided{p, q, w, big_is_a};
}

PyOr<Pair> lopsided_pair(const Lopsided& s) {
    const double p = s.p, q = s.q;
    if (!steps(3)) return work_limit_error();
    const double q1 = q - 1.0;
    const double nu = p + q1 / 2.0;
    const PyOr<double> log_v = detail::log1p_of(-s.w);
    if (!log_v) return log_v.error();
    if (!steps(4)) return work_limit_error();
    const double z = nu * -*log_v;

    // ln R = -q/(2p) - (p - 1/2) rlog1(q/p) + q log1p((q+1)/(2 nu)) + omega(p+q) - omega(p)
    const double t1 = q / (2.0 * p);  // p >= 1000
    const PyOr<double> rl = detail::rlog1(q / p);
    if (!rl) return rl.error();
    if (!steps(5)) return work_limit_error();
    const double t2 = (p - 0.5) * *rl;
    const PyOr<double> l1p = detail::log1p_of((q + 1.0) / (2.0 * nu));  // nu > 0
    if (!l1p) return l1p.error();
    if (!steps(2)) return work_limit_error();
    const double t3 = q * *l1p;
    const PyOr<double> om_pq = detail::stirling_remainder(p + q);
    if (!om_pq) return om_pq.error();
    const PyOr<double> om_p = detail::stirling_remainder(p);
    if (!om_p) return om_p.error();
    if (!steps(4)) return work_limit_error();
    const double t4 = *om_pq - *om_p;
    const PyOr<double> big_r = detail::exp_of(-t1 - t2 + t3 + t4);
    if (!big_r) return big_r.error();

    // c_k by Horner's rule in (q - 1), highest power first.
    constexpr double kC[4][4] = {{1.0, 0.0, 0.0, 0.0},
                                 {0.0, 1.0 / 24.0, 0.0, 0.0},
                                 {0.0, -1.0 / 2880.0, 1.0 / 1152.0, 0.0},
                                 {0.0, 1.0 / 181440.0, -1.0 / 69120.0, 1.0 / 82944.0}};
    if (!steps(1)) return work_limit_error();
    const double nu2 = nu * nu;
    double weight = 1.0;  // (q)_2k / nu^2k
    double shape = q;     // q + 2k
    double sums[2] = {0.0, 0.0};
    for (int k = 0; k < 4; ++k) {
        if (k > 0) {
            // (q)_2k = (q)_2(k-1) (q + 2k - 2) (q + 2k - 1)
            if (!steps(5)) return work_limit_error();
            weight = weight * (shape * (shape + 1.0)) / nu2;
            shape = shape + 2.0;
        }
        if (!steps(7)) return work_limit_error();
        double c = kC[k][3];
        for (int j = 2; j >= 0; --j) c = c * q1 + kC[k][j];
        const double coef = c * weight;
        const PyOr<GammaPair> g = regularized_gamma_pair(shape, z);
        if (!g) return g.error();
        // P builds 1 - I_v, Q builds I_v.
        if (!steps(4)) return work_limit_error();
        sums[0] = sums[0] + coef * g->lower;
        sums[1] = sums[1] + coef * g->upper;
    }
    if (!steps(2)) return work_limit_error();
    const double upper_v = *big_r * sums[0], lower_v = *big_r * sums[1];
    if (s.big_is_a) return Pair{lower_v, upper_v};
    return Pair{upper_v, lower_v};
}

// exp(lgamma(a+b) - lgamma(a) - lgamma(b) + a log x + b log y), the log of
// the prefactor in its classic form.
PyOr<double> classic_log_front(double a, double b, double x, double y) {
    if (!steps(1)) return work_limit_error();
    const PyOr<double> lg_ab = detail::lgamma_of(a + b);
    if (!lg_ab) return lg_ab.error();
    const PyOr<double> lg_a = detail::lgamma_of(a);
    if (!lg_a) return lg_a.error();
    const PyOr<double> lg_b = detail::lgamma_of(b);
    if (!lg_b) return lg_b.error();
    const PyOr<double> log_x = detail::log_of(x);
    if (!log_x) return log_x.error();
    const PyOr<double> log_y = detail::log_of(y);
    if (!log_y) return log_y.error();
    if (!steps(6)) return work_limit_error();
    return *lg_ab - *lg_a - *lg_b + a * *log_x + b * *log_y;
}

}  // namespace

PyOr<double> beta_fraction(double a, double b, double x) {
    if (!steps(5)) return work_limit_error();
    const double qab = a + b, qap = a + 1.0, qam = a - 1.0;
    if (qap == 0.0) return zero_division();
    if (!steps(3)) return work_limit_error();
    double c = 1.0;
    double d = 1.0 - qab * x / qap;
    floor_at_tiny(d);
    d = 1.0 / d;
    double h = d;
    for (int64_t i = 1; i < kFractionLimit; ++i) {
        if (!steps(36)) return work_limit_error();
        const double m = static_cast<double>(i), m2 = static_cast<double>(2 * i);
        // Even step: m (b - m) x / ((qam + 2m)(a + 2m)).
        const double even_den = (qam + m2) * (a + m2);
        if (even_den == 0.0) return zero_division();
        lentz_step(m * (b - m) * x / even_den, c, d);
        h = h * (d * c);
        // Odd step: -(a + m)(qab + m) x / ((a + 2m)(qap + 2m)).
        const double odd_den = (a + m2) * (qap + m2);
        if (odd_den == 0.0) return zero_division();
        lentz_step(-(a + m) * (qab + m) * x / odd_den, c, d);
        const double delta = d * c;
        h = h * delta;
        if (std::fabs(delta - 1.0) < 4e-16) return h;
    }
    return detail::arithmetic_error();
}

namespace {

// The pair for a point inside (0, 1).
PyOr<Pair> inner_pair(double a, double b, double x, double y) {
    double ln_front;
    if (large_shapes(a, b)) {
        if (auto side = lopsided(a, b, x, y)) return lopsided_pair(*side);
        const PyOr<double> lf = large_shape_log_front(a, b, x, y);
        if (!lf) return lf.error();
        ln_front = *lf;
    } else {
        const PyOr<double> lf = classic_log_front(a, b, x, y);
        if (!lf) return lf.error();
        ln_front = *lf;
    }

    // The fraction converges fast below the switch point; above it, the
    // complement on (b, a, y) does.
    if (!steps(4)) return work_limit_error();
    const double ab2 = a + b + 2.0;
    if (ab2 == 0.0) return zero_division();
    if (!steps(1)) return work_limit_error();
    const bool direct = x < (a + 1.0) / ab2;
    const PyOr<double> front = detail::exp_of(ln_front);
    if (!front) return front.error();
    const PyOr<double> h = direct ? beta_fraction(a, b, x) : beta_fraction(b, a, y);
    if (!h) return h.error();
    const double shape = direct ? a : b;
    if (!steps(2)) return work_limit_error();
    if (shape == 0.0) return zero_division();
    const double i = *front * *h / shape;
    if (!steps(1)) return work_limit_error();
    if (direct) return Pair{i, 1.0 - i};
    return Pair{1.0 - i, i};
}

}  // namespace

PyOr<BetaPair> regularized_beta_pair(double a, double b, double x, double y) {
    if (!steps(1)) return work_limit_error();
    if (x <= 0.0) return Pair{0.0, 1.0};
    if (!steps(1)) return work_limit_error();
    if (y <= 0.0) return Pair{1.0, 0.0};
    return inner_pair(a, b, x, y);
}

PyResult regularized_beta(PyValue a, PyValue b, PyValue x, PyValue y) {
    // The limits x <= 0 and y <= 0 look at nothing else.
    const PyOr<double> dx = detail::real_arg(x);
    if (!dx) return dx.error();
    if (!steps(1)) return work_limit_error();
    if (*dx <= 0.0) return pair(0.0, 1.0);
    const PyOr<double> dy = detail::real_arg(y);
    if (!dy) return dy.error();
    if (!steps(1)) return work_limit_error();
    if (*dy <= 0.0) return pair(1.0, 0.0);
    const PyOr<double> da = detail::real_arg(a);
    if (!da) return da.error();
    const PyOr<double> db = detail::real_arg(b);
    if (!db) return db.error();
    const PyOr<Pair> r = inner_pair(*da, *db, *dx, *dy);
    if (!r) return r.error();
    return pair(r->lower, r->upper);
}

PyResult beta_continued_fraction(PyValue a, PyValue b, PyValue x) {
    const PyOr<double> da = detail::real_arg(a);
    if (!da) return da.error();
    const PyOr<double> db = detail::real_arg(b);
    if (!db) return db.error();
    const PyOr<double> dx = detail::real_arg(x);
    if (!dx) return dx.error();
    return detail::float_result(beta_fraction(*da, *db, *dx));
}

}  // namespace qv::stats
