#include "numerics/normal.h"

#include <cmath>

#include "numerics/constants.h"
#include "numerics/counted_doubles.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::steps;

namespace {

// Acklam's coefficients, central region (numerator a, denominator b) and
// lower tail (numerator c, denominator d). a5 is not sqrt(2 pi).
constexpr double kA[6] = {-39.69683028665376, 220.9460984245205,  -275.9285104469687,
                          138.357751867269,   -30.66479806614716, 2.506628277459239};
constexpr double kB[5] = {-54.47609879822406, 161.5858368580409, -155.6989798598866, 66.80131188771972,
                          -13.28068155288572};
constexpr double kC[6] = {-0.007784894002430293, -0.3223964580411365, -2.400758277161838,
                          -2.549732539343734,    4.374664141464968,   2.938163982698783};
constexpr double kD[4] = {0.007784695709041462, 0.3224671290700398, 2.445134137142996, 3.754408661907416};


// c[0] x^(n-1) + ... + c[n-1] by Horner's rule: 2 (n - 1) work steps, counted
// by the caller.
double horner(const double* coef, int count, double x) {
    double acc = coef[0];
    for (int i = 1; i < count; ++i) acc = acc * x + coef[i];
    return acc;
}

constexpr double kSmallestNormal = 2.2250738585072014e-308;

// Two Newton steps on log Phi(z) = log p for z below -37, with
//   log Phi(z) = -z^2/2 - log(-z) - log(2 pi)/2 + log S,
//   S = 1 - 1/z^2 + 3/z^4 - 15/z^6 + 105/z^8 - 945/z^10 (next term below 1e-17),
// and d/dz log Phi = phi / Phi = -z / S.
PyOr<double> refine_on_log_tail(double z, double p) {
    constexpr double kSeries[6] = {-945.0, 105.0, -15.0, 3.0, -1.0, 1.0};
    const PyOr<double> log_p = detail::log_of(p);
    if (!log_p) return log_p.error();
    for (int i = 0; i < 2; ++i) {
        if (!steps(2)) return work_limit_error();
        const double zz = z * z;
        if (zz == 0.0) return zero_division();
        if (!steps(11)) return work_limit_error();
        const double s = horner(kSeries, 6, 1.0 / zz);
        const double half_zz = 0.5 * zz;
        const PyOr<double> log_neg_z = detail::log_of(-z);
        if (!log_neg_z) return log_neg_z.error();
        const PyOr<double> log_s = detail::log_of(s);
        if (!log_s) return log_s.error();
        if (!steps(7)) return work_limit_error();
        const double log_phi = *log_s - (half_zz + *log_neg_z + 0.9189385332046728);
        z = z + (log_phi - *log_p) * s / z;  // z < -37
    }
    return z;
}

// The lower tail P(Z <= z).
double lower_tail(double z) { return 0.5 * std::erfc(-z / kSqrt2); }

}  // namespace

PyOr<double> normal_cdf(double z) {
    if (!steps(2)) return work_limit_error();
    return lower_tail(z);
}

PyResult normal_cdf(PyValue z) {
    const PyOr<double> dz = detail::real_arg(z);
    if (!dz) return dz.error();
    return detail::float_result(normal_cdf(*dz));
}

namespace {

// The quantile for p inside (0, 1).
PyOr<double> inner_ppf(double p) {
    if (!steps(1)) return work_limit_error();
    if (0.5 < p) {
        if (!steps(1)) return work_limit_error();
        const PyOr<double> z = normal_ppf(1.0 - p);
        if (!z) return z.error();
        return -*z;
    }

    // Acklam's approximation.
    double x;
    if (!steps(1)) return work_limit_error();
    if (p < 0.02425) {
        const PyOr<double> lp = detail::log_of(p);
        if (!lp) return lp.error();
        if (!steps(1)) return work_limit_error();
        const PyOr<double> q = detail::sqrt_of(-2.0 * *lp);
        if (!q) return q.error();
        if (!steps(19)) return work_limit_error();
        const double num = horner(kC, 6, *q);
        const double den = horner(kD, 4, *q) * *q + 1.0;
        if (den == 0.0) return zero_division();
        x = num / den;
    } else {
        if (!steps(24)) return work_limit_error();
        const double q = p - 0.5, r = q * q;
        const double num = horner(kA, 6, r) * q;
        const double den = horner(kB, 5, r) * r + 1.0;
        if (den == 0.0) return zero_division();
        x = num / den;
    }

    // Three Halley steps, always: the approximation's relative error of about
    // 1e-9 is cubed away.
    for (int i = 0; i < 3; ++i) {
        if (!steps(4)) return work_limit_error();
        const double e = lower_tail(x) - p;
        const PyOr<double> s = detail::sqrt_of(2.0 * 3.141592653589793);
        if (!s) return s.error();
        if (!steps(3)) return work_limit_error();
        const double u1 = e * *s;
        const double h = x * x / 2.0;
        double u;
        if (h > 700.0) {
            // Deep in the tail e^(x^2/2) overflows while p e^(x^2/2) does
            // not: take the error relative to p and fold p into the power.
            if (!steps(1)) return work_limit_error();
            const double rel = u1 / p;  // p > 0
            const PyOr<double> lp = detail::log_of(p);
            if (!lp) return lp.error();
            if (!steps(1)) return work_limit_error();
            const PyOr<double> g = detail::exp_of(h + *lp);
            if (!g) return g.error();
            if (!steps(1)) return work_limit_error();
            u = rel * *g;
        } else {
            const PyOr<double> g = detail::exp_of(h);
            if (!g) return g.error();
            if (!steps(1)) return work_limit_error();
            u = u1 * *g;
        }
        if (!steps(4)) return work_limit_error();
        const double den = 1.0 + x * u / 2.0;
        if (den == 0.0) return zero_division();
        if (!steps(1)) return work_limit_error();
        x = x - u / den;
    }
    // Below the normal doubles the cdf carries too few digits for Halley's
    // steps; there the tail is refined on log Phi instead.
    if (p < kSmallestNormal) return refine_on_log_tail(x, p);
    return x;
}

}  // namespace

PyOr<double> normal_ppf(double p) {
    if (std::optional<PyError> e = detail::open_probability_error(p)) return std::move(*e);
    return inner_ppf(p);
}

PyResult normal_ppf(PyValue p) {
    // The range is checked on p itself, as exactly as the runtime compares
    // (an integer beyond the doubles is outside it, not an overflow).
    const PyOr<double> dp = detail::open_probability(p);
    if (!dp) return dp.error();
    return detail::float_result(inner_ppf(*dp));
}

PyResult z_critical(PyValue confidence) {
    PyResult c = check_confidence(std::move(confidence));
    if (!c.ok()) return c;
    const PyOr<double> dc = detail::real_arg(c.value());
    if (!dc) return dc.error();
    if (!steps(3)) return work_limit_error();
    return detail::float_result(normal_ppf(1.0 - (1.0 - *dc) / 2.0));
}

}  // namespace qv::stats
