#include "numerics/normal.h"

#include "numerics/constants.h"
#include "numerics/detail.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::flt;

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

PyError probability_required() { return value_error("a probability strictly between 0 and 1 is required"); }

// acc = acc * x + coef for each coefficient after the first, by Horner's rule.
PyResult horner(const double* coef, int count, const PyValue& x) {
    PyValue acc = flt(coef[0]);
    for (int i = 1; i < count; ++i) {
        NUM_LET(prod, op_mul(acc, x));
        NUM_SET(acc, op_add(prod, flt(coef[i])));
    }
    return acc;
}

constexpr double kSmallestNormal = 2.2250738585072014e-308;

// Two Newton steps on log Phi(z) = log p for z below -37, with
//   log Phi(z) = -z^2/2 - log(-z) - log(2 pi)/2 + log S,
//   S = 1 - 1/z^2 + 3/z^4 - 15/z^6 + 105/z^8 - 945/z^10 (next term below 1e-17),
// and d/dz log Phi = phi / Phi = -z / S.
PyResult refine_on_log_tail(PyValue z, const PyValue& p) {
    constexpr double kSeries[6] = {-945.0, 105.0, -15.0, 3.0, -1.0, 1.0};
    NUM_LET(log_p, math_call("log", p));
    for (int i = 0; i < 2; ++i) {
        NUM_LET(zz, op_mul(z, z));
        NUM_LET(w, op_truediv(flt(1.0), zz));
        NUM_LET(s, horner(kSeries, 6, w));
        NUM_LET(half_zz, op_mul(flt(0.5), zz));
        NUM_LET(neg_z, op_neg(z));
        NUM_LET(log_neg_z, math_call("log", neg_z));
        NUM_LET(log_s, math_call("log", s));
        NUM_LET(a, op_add(half_zz, log_neg_z));
        NUM_LET(b, op_add(a, flt(0.9189385332046728)));
        NUM_LET(log_phi, op_sub(log_s, b));
        NUM_LET(gap, op_sub(log_phi, log_p));
        NUM_LET(scaled, op_mul(gap, s));
        NUM_LET(step, op_truediv(scaled, z));
        NUM_SET(z, op_add(z, step));
    }
    return z;
}

}  // namespace

PyResult normal_cdf(PyValue z) {
    NUM_LET(sqrt2, const_sqrt2());
    NUM_LET(n, op_neg(z));
    NUM_LET(q, op_truediv(n, sqrt2));
    NUM_LET(e, math_call("erfc", q));
    return op_mul(flt(0.5), e);
}

PyResult normal_ppf(PyValue p) {
    NUM_TEST(above_zero, op_lt(flt(0.0), p));
    if (!above_zero) return probability_required();
    NUM_TEST(below_one, op_lt(p, flt(1.0)));
    if (!below_one) return probability_required();

    NUM_TEST(upper_half, op_lt(flt(0.5), p));
    if (upper_half) {
        NUM_LET(mirrored, op_sub(flt(1.0), p));
        NUM_LET(z, normal_ppf(mirrored));
        return op_neg(z);
    }

    PyValue x;
    NUM_TEST(tail, op_lt(p, flt(0.02425)));
    if (tail) {
        NUM_LET(lp, math_call("log", p));
        NUM_LET(m2, op_mul(flt(-2.0), lp));
        NUM_LET(q, math_call("sqrt", m2));
        NUM_LET(num, horner(kC, 6, q));
        NUM_LET(den0, horner(kD, 4, q));
        NUM_LET(den1, op_mul(den0, q));
        NUM_LET(den, op_add(den1, flt(1.0)));
        NUM_SET(x, op_truediv(num, den));
    } else {
        NUM_LET(q, op_sub(p, flt(0.5)));
        NUM_LET(r, op_mul(q, q));
        NUM_LET(num0, horner(kA, 6, r));
        NUM_LET(num, op_mul(num0, q));
        NUM_LET(den0, horner(kB, 5, r));
        NUM_LET(den1, op_mul(den0, r));
        NUM_LET(den, op_add(den1, flt(1.0)));
        NUM_SET(x, op_truediv(num, den));
    }

    // Three Halley steps, always: the approximation's relative error of about
    // 1e-9 is cubed away.
    for (int i = 0; i < 3; ++i) {
        NUM_LET(cdf, normal_cdf(x));
        NUM_LET(e, op_sub(cdf, p));
        NUM_LET(two_pi, op_mul(flt(2.0), flt(3.141592653589793)));
        NUM_LET(s, math_call("sqrt", two_pi));
        NUM_LET(u1, op_mul(e, s));
        NUM_LET(xx, op_mul(x, x));
        NUM_LET(h, op_truediv(xx, flt(2.0)));
        PyValue u;
        if (detail::peek(h) > 700.0) {
            // Deep in the tail e^(x^2/2) overflows while p e^(x^2/2) does
            // not: take the error relative to p and fold p into the power.
            NUM_LET(rel, op_truediv(u1, p));
            NUM_LET(lp, math_call("log", p));
            NUM_LET(hp, op_add(h, lp));
            NUM_LET(g, math_call("exp", hp));
            NUM_SET(u, op_mul(rel, g));
        } else {
            NUM_LET(g, math_call("exp", h));
            NUM_SET(u, op_mul(u1, g));
        }
        NUM_LET(xu, op_mul(x, u));
        NUM_LET(t, op_truediv(xu, flt(2.0)));
        NUM_LET(den, op_add(flt(1.0), t));
        NUM_LET(step, op_truediv(u, den));
        NUM_SET(x, op_sub(x, step));
    }
    // Below the normal doubles the cdf carries too few digits for Halley's
    // steps; there the tail is refined on log Phi instead.
    if (detail::peek(p) < kSmallestNormal) return refine_on_log_tail(x, p);
    return x;
}

PyResult z_critical(PyValue confidence) {
    NUM_LET(c, check_confidence(std::move(confidence)));
    NUM_LET(alpha, op_sub(flt(1.0), c));
    NUM_LET(half, op_truediv(alpha, flt(2.0)));
    NUM_LET(p, op_sub(flt(1.0), half));
    return normal_ppf(p);
}

}  // namespace qv::stats
