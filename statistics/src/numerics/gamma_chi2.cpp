#include "numerics/gamma_chi2.h"

#include <cmath>
#include <limits>
#include <optional>

#include "numerics/constants.h"
#include "numerics/counted_doubles.h"
#include "numerics/roots.h"
#include "numerics/stirling.h"
#include "runtime/compare.h"
#include "runtime/builtins.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::steps;

namespace {

constexpr int kSeriesTerms = 300000;
constexpr int64_t kFractionLimit = 300000;  // exclusive bound of the Lentz index

PyValue pair(double a, double b) { return make_tuple({real_value(a), real_value(b)}); }

// rlog1(mu) with mu = (x - a) / a for x > 0. Where x is so far below a that
// 1 + mu rounds to zero or below, ln(1 + mu) is taken as ln x - ln a, which
// stays finite: there x^a e^-x is negligible beside Gamma(a) anyway.
PyOr<double> rlog1_of_ratio(double x, double a, double mu) {
    if (!steps(1)) return work_limit_error();
    if (1.0 + mu > 0.0) return detail::rlog1(mu);
    const PyOr<double> log_x = detail::log_of(x);
    if (!log_x) return log_x.error();
    const PyOr<double> log_a = detail::log_of(a);
    if (!log_a) return log_a.error();
    if (!steps(4)) return work_limit_error();
    return (x / a - 1.0) - (*log_x - *log_a);
}

// ln(x^a e^-x / Gamma(a)) for a >= kLargeGammaShape. The classic form
// a log x - x - lgamma(a) cancels terms of size a ln a (1e-9 relative error
// at a = 5e5); with e = (x - a) / a and Stirling's series it is
//   -a rlog1(e) + 0.5 ln a - 0.5 ln(2 pi) - omega(a),
// all of it small where the result matters.
PyOr<double> large_shape_log_front(double a, double x) {
    if (!steps(2)) return work_limit_error();
    const PyOr<double> r = rlog1_of_ratio(x, a, (x - a) / a);  // a >= 1000
    if (!r) return r.error();
    if (!steps(1)) return work_limit_error();
    const double ar = a * *r;
    const PyOr<double> log_a = detail::log_of(a);
    if (!log_a) return log_a.error();
    if (!steps(1)) return work_limit_error();
    const double half_log_a = 0.5 * *log_a;
    const PyOr<double> om = detail::stirling_remainder(a);
    if (!om) return om.error();
    if (!steps(3)) return work_limit_error();
    return -ar + half_log_a - detail::kHalfLog2Pi - *om;
}

// ln(x^a e^-x / Gamma(a)) in its classic form, for the smaller shapes; with
// `shift` the Gamma(a + 1) of a series that starts at 1.
PyOr<double> classic_log_front(double a, double x, bool shift) {
    const PyOr<double> log_x = detail::log_of(x);
    if (!log_x) return log_x.error();
    if (!steps(2)) return work_limit_error();
    const double less_x = a * *log_x - x;
    const PyOr<double> lg = detail::lgamma_of(shift ? a + 1.0 : a);
    if (!lg) return lg.error();
    if (!steps(1)) return work_limit_error();
    return less_x - *lg;
}

// Temme's uniform expansion for a >= kHugeGammaShape, where the series and
// the continued fraction would need about 9 sqrt(a) terms and their limits
// would cut them short (DLMF 8.12): with mu = (x - a) / a and
// eta = sign(mu) sqrt(2 rlog1(mu)),
//   Q = erfc(eta sqrt(a/2)) / 2 + R,   P = erfc(-eta sqrt(a/2)) / 2 - R,
//   R = exp(-a rlog1(mu)) / sqrt(2 pi a) (c0(eta) + c1(eta) / a),
// which is exact to about 1e-20 at these shapes.
PyOr<GammaPair> temme_pair(double a, double x) {
    if (!steps(2)) return work_limit_error();
    const double mu = (x - a) / a;  // a >= 1e7
    const PyOr<double> r = rlog1_of_ratio(x, a, mu);
    if (!r) return r.error();
    if (!steps(1)) return work_limit_error();
    const PyOr<double> root_2r = detail::sqrt_of(2.0 * *r);
    if (!root_2r) return root_2r.error();
    if (!steps(2)) return work_limit_error();
    const double eta = mu < 0.0 ? -*root_2r : *root_2r;

    double c0, c1;
    if (std::fabs(eta) < 0.01) {
        // c0 = -1/3 + eta/12 - 2 eta^2/135 + eta^3/864 + eta^4/2835 - ...
        // c1 = -1/540 - eta/288 + ...
        if (!steps(10)) return work_limit_error();
        constexpr double k0[5] = {-1.0 / 3.0, 1.0 / 12.0, -2.0 / 135.0, 1.0 / 864.0, 1.0 / 2835.0};
        c0 = k0[4];
        for (int i = 3; i >= 0; --i) c0 = c0 * eta + k0[i];
        c1 = -1.0 / 540.0 - eta / 288.0;
    } else {
        // c0 = 1/mu - 1/eta;  c1 = 1/eta^3 - 1/mu^3 - 1/mu^2 - 1/(12 mu)
        if (!steps(12)) return work_limit_error();
        if (mu == 0.0 || eta == 0.0) return zero_division();
        const double inv_mu = 1.0 / mu, inv_eta = 1.0 / eta;
        c0 = inv_mu - inv_eta;
        const double inv_mu2 = inv_mu * inv_mu, inv_mu3 = inv_mu2 * inv_mu;
        const double inv_eta3 = inv_eta * inv_eta * inv_eta;
        const double twelve_mu = 12.0 * mu;
        if (twelve_mu == 0.0) return zero_division();
        c1 = inv_eta3 - inv_mu3 - inv_mu2 - 1.0 / twelve_mu;
    }
    if (!steps(3)) return work_limit_error();
    const double cs = c0 + c1 / a;
    const PyOr<double> g = detail::exp_of(-(a * *r));
    if (!g) return g.error();
    if (!steps(1)) return work_limit_error();
    const PyOr<double> root = detail::sqrt_of(6.283185307179586 * a);
    if (!root) return root.error();
    if (!steps(3)) return work_limit_error();
    const double rest = *g / *root * cs;  // a >= 1e7: the root is not zero
    const PyOr<double> scale = detail::sqrt_of(a / 2.0);
    if (!scale) return scale.error();
    if (!steps(5)) return work_limit_error();
    const double arg = eta * *scale;
    const double q = 0.5 * std::erfc(arg) + rest;
    const double p = 0.5 * std::erfc(-arg) - rest;
    return GammaPair{p, q};
}

// P by its power series: the sum of x^n / (a (a+1) ... (a+n)), for x < a + 1.
PyOr<GammaPair> gamma_series(double a, double x, double lp) {
    if (!steps(1)) return work_limit_error();
    if (a == 0.0) return zero_division();
    double delta = 1.0 / a;
    if (std::isinf(delta)) {
        // 1 / a overflows: start the series at 1 and divide the front
        // by a instead, as x^a e^-x / Gamma(a + 1).
        delta = 1.0;
        const PyOr<double> shifted = classic_log_front(a, x, true);
        if (!shifted) return shifted.error();
        lp = *shifted;
    }
    double ap = a, total = delta;
    for (int n = 0; n < kSeriesTerms; ++n) {
        if (!steps(6)) return work_limit_error();
        ap = ap + 1.0;
        if (ap == 0.0) return zero_division();
        delta = delta * (x / ap);
        total = total + delta;
        if (std::fabs(delta) < std::fabs(total) * 1e-17) break;
    }
    const PyOr<double> front = detail::exp_of(lp);
    if (!front) return front.error();
    if (!steps(2)) return work_limit_error();
    const double p = total * *front;
    return GammaPair{p, 1.0 - p};
}

// Q by its continued fraction, modified Lentz method, for x >= a + 1.
PyOr<GammaPair> gamma_fraction(double a, double x, double lp) {
    if (!steps(4)) return work_limit_error();
    double b = x + 1.0 - a;
    double c = 1.0 / kTiny;
    if (b == 0.0) return zero_division();
    double d = 1.0 / b;
    double h = d;
    for (int64_t i = 1; i < kFractionLimit; ++i) {
        if (!steps(14)) return work_limit_error();
        const double m = static_cast<double>(i);
        const double an = -m * (m - a);
        b = b + 2.0;
        d = an * d + b;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = b + an / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1.0 / d;
        const double delta = d * c;
        h = h * delta;
        if (std::fabs(delta - 1.0) < 4e-16) break;
    }
    const PyOr<double> front = detail::exp_of(lp);
    if (!front) return front.error();
    if (!steps(2)) return work_limit_error();
    const double q = *front * h;
    return GammaPair{1.0 - q, q};
}

// The pair for x > 0.
PyOr<GammaPair> inner_pair(double a, double x) {
    if (std::isfinite(a) && a >= kHugeGammaShape) return temme_pair(a, x);
    const PyOr<double> lp = std::isfinite(a) && a >= kLargeGammaShape ? large_shape_log_front(a, x)
                                                                       : classic_log_front(a, x, false);
    if (!lp) return lp.error();
    if (!steps(2)) return work_limit_error();
    if (x < a + 1.0) return gamma_series(a, x, *lp);
    return gamma_fraction(a, x, *lp);
}

}  // namespace

PyOr<GammaPair> regularized_gamma_pair(double a, double x) {
    if (!steps(1)) return work_limit_error();
    if (x <= 0.0) return GammaPair{0.0, 1.0};
    return inner_pair(a, x);
}

PyResult regularized_gamma(PyValue a, PyValue x) {
    // x <= 0 looks at nothing else.
    const PyOr<double> dx = detail::real_arg(x);
    if (!dx) return dx.error();
    if (!steps(1)) return work_limit_error();
    if (*dx <= 0.0) return pair(0.0, 1.0);
    const PyOr<double> da = detail::real_arg(a);
    if (!da) return da.error();
    const PyOr<GammaPair> r = inner_pair(*da, *dx);
    if (!r) return r.error();
    return pair(r->lower, r->upper);
}

namespace {

PyOr<double> chi2_tail_at(double x, double df, int side);

PyResult chi2_side(const PyValue& x, const PyValue& df, int side) {
    const PyOr<double> ddf = detail::real_arg(df);
    if (!ddf) return ddf.error();
    const PyOr<double> dx = detail::real_arg(x);
    if (!dx) return dx.error();
    return detail::float_result(chi2_tail_at(*dx, *ddf, side));
}


// P(X <= x) (side 0) or P(X >= x) (side 1) at x for df degrees of freedom.
PyOr<double> chi2_tail_at(double x, double df, int side) {
    if (!steps(2)) return work_limit_error();
    // Degrees of freedom whose half rounds to zero: all the mass sits at 0.
    if (df > 0.0 && df / 2.0 == 0.0 && x > 0.0) return side == 0 ? 1.0 : 0.0;
    const PyOr<GammaPair> r = regularized_gamma_pair(df / 2.0, x / 2.0);
    if (!r) return r.error();
    return side == 0 ? r->lower : r->upper;
}

// The quantile for p inside (0, 1): on the lower tail up to the median, on
// the upper tail with 1 - p beyond it.
PyOr<double> inner_chi2_ppf(double p, double df) {
    if (!steps(1)) return work_limit_error();
    PyOr<double> x = 0.0;
    if (p <= 0.5) {
        x = solve_increasing([df](double v) { return chi2_tail_at(v, df, 0); }, p, 0.0, 1.0);
    } else {
        if (!steps(1)) return work_limit_error();
        x = solve_decreasing([df](double v) { return chi2_tail_at(v, df, 1); }, 1.0 - p, 0.0, 1.0);
    }
    // A quantile lies within z sqrt(2 df) < 2e155 of df, far less than half
    // a unit in the last place of the largest double (1e292): a root the
    // finder puts beyond the largest double rounds to it.
    if (!x && df > 1e300 && is_root_too_large(x.error())) return std::numeric_limits<double>::max();
    if (!x) return x.error();
    // Below the normal doubles x / 2 loses its digits and the bisection ends
    // on an artefact; a quantile there is zero to every digit shown.
    return *x < 2.2250738585072014e-308 ? 0.0 : *x;
}

// x -> chi2 tail at (captured degrees of freedom) or at (captured n) - 1.
PyValue chi2_tail(PyValue captured, int64_t side, bool from_sample_size) {
    return make_function([captured = std::move(captured), side, from_sample_size](
                             std::span<const PyValue> args) -> PyResult {
        PyValue x = detail::first_arg(args);
        if (!from_sample_size) return chi2_side(x, captured, side);
        PyResult df = op_sub(captured, int_value(1));
        if (!df.ok()) return df;
        return chi2_side(x, df.take(), side);
    });
}

}  // namespace

PyResult chi2_cdf(PyValue x, PyValue df) { return chi2_side(x, df, 0); }
PyResult chi2_sf(PyValue x, PyValue df) { return chi2_side(x, df, 1); }

PyValue chi2_lower_tail(PyValue df) { return chi2_tail(std::move(df), 0, false); }
PyValue chi2_upper_tail(PyValue df) { return chi2_tail(std::move(df), 1, false); }
PyValue variance_test_lower_tail(PyValue n) { return chi2_tail(std::move(n), 0, true); }
PyValue variance_test_upper_tail(PyValue n) { return chi2_tail(std::move(n), 1, true); }

PyOr<double> chi2_ppf(double p, double df) {
    if (std::optional<PyError> e = detail::open_probability_error(p)) return std::move(*e);
    return inner_chi2_ppf(p, df);
}

PyResult chi2_ppf(PyValue p, PyValue df) {
    // The range is checked on p itself, as exactly as the runtime compares.
    const PyOr<double> dp = detail::open_probability(p);
    if (!dp) return dp.error();
    const PyOr<double> ddf = detail::real_arg(df);
    if (!ddf) return ddf.error();
    return detail::float_result(inner_chi2_ppf(*dp, *ddf));
}

}  // namespace qv::stats
