// gamma and lgamma: Lanczos approximation with g = 6.0246800407767296, 13
// terms, in the arrangement CPython uses, so that with the same C library the
// results agree bit for bit. Accuracy: within a few ulps for gamma, and of
// lgamma away from its zeros near 1 and 2. glibc's lgamma writes the global
// signgam, which is why it is not used.
#include <cmath>

#include "runtime/pymath.h"

namespace qv {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLogPi = 1.1447298858494002;
constexpr double kLanczosG = 6.024680040776729583740234375;
constexpr double kLanczosGMinusHalf = 5.524680040776729583740234375;
constexpr double kTiny = 1e-20;
constexpr double kLarge = 200.0;
constexpr double kSplit = 140.0;

constexpr int kLanczosN = 13;
constexpr double kLanczosNum[kLanczosN] = {
    23531376880.41076,  42919803642.6491,   35711959237.35567,  17921034426.03721,  6039542586.352028,
    1439720407.3117216, 248874557.86205417, 31426415.585400194, 2876370.6289353725, 186056.26539522348,
    8071.672002365816,  210.82427775157936, 2.5066282746310002,
};
constexpr double kLanczosDen[kLanczosN] = {
    0.0,       39916800.0, 120543840.0, 150917976.0, 105258076.0, 45995730.0, 13339535.0,
    2637558.0, 357423.0,   32670.0,     1925.0,      66.0,        1.0,
};

// (n - 1)! for n = 1 .. 23, exact in doubles.
constexpr double kGammaIntegral[23] = {
    1.0,
    1.0,
    2.0,
    6.0,
    24.0,
    120.0,
    720.0,
    5040.0,
    40320.0,
    362880.0,
    3628800.0,
    39916800.0,
    479001600.0,
    6227020800.0,
    87178291200.0,
    1307674368000.0,
    20922789888000.0,
    355687428096000.0,
    6402373705728000.0,
    121645100408832000.0,
    2432902008176640000.0,
    51090942171709440000.0,
    1124000727777607680000.0,
};

KernelResult ok(double v) { return {v, KernelFail::None}; }
KernelResult domain() { return {0.0, KernelFail::Domain}; }
KernelResult overflow() { return {0.0, KernelFail::Overflow}; }

}  // namespace

double lanczos_sum(double x) {
    double num = 0.0, den = 0.0;
    // Horner from either end keeps the terms of one size: below 5 in x,
    // above it in 1/x.
    if (x < 5.0) {
        for (int i = kLanczosN - 1; i >= 0; --i) {
            num = num * x + kLanczosNum[i];
            den = den * x + kLanczosDen[i];
        }
    } else {
        for (int i = 0; i < kLanczosN; ++i) {
            num = num / x + kLanczosNum[i];
            den = den / x + kLanczosDen[i];
        }
    }
    return num / den;
}

double sin_pi(double x) {
    // Reduce to [0, 2) first, so that integers and halves come out exact.
    double y = std::fmod(std::fabs(x), 2.0);
    int n = static_cast<int>(std::round(2.0 * y));
    double r;
    switch (n) {
        case 0: r = std::sin(kPi * y); break;
        case 1: r = std::cos(kPi * (y - 0.5)); break;
        case 2: r = std::sin(kPi * (1.0 - y)); break;
        case 3: r = -std::cos(kPi * (y - 1.5)); break;
        default: r = std::sin(kPi * (y - 2.0)); break;
    }
    return std::copysign(1.0, x) * r;
}

KernelResult math_gamma(double x) {
    if (!std::isfinite(x)) {
        if (x < 0) return domain();  // -inf
        return ok(x);                // NaN and +inf
    }
    if (x == 0.0) return domain();
    if (std::trunc(x) == x) {
        if (x < 0.0) return domain();
        if (x <= 23.0) return ok(kGammaIntegral[static_cast<int>(x) - 1]);
    }
    double a = std::fabs(x);
    if (a < kTiny) {
        double r = 1.0 / x;
        if (std::isinf(r)) return overflow();
        return ok(r);
    }
    if (a > kLarge) {
        // Underflows to a signed zero below -200, overflows above 200.
        if (x < 0.0) return ok(0.0 / sin_pi(x));
        return overflow();
    }
    double y = a + kLanczosGMinusHalf;
    // The rounding error of y, fed back into the result below.
    double z;
    if (a > kLanczosGMinusHalf) {
        double q = y - a;
        z = q - kLanczosGMinusHalf;
    } else {
        double q = y - kLanczosGMinusHalf;
        z = q - a;
    }
    z = z * kLanczosG / y;
    double r;
    if (x < 0.0) {
        r = -kPi / sin_pi(a) / a;
        r = r * std::exp(y);
        r = r / lanczos_sum(a);
        r -= z * r;
        if (a < kSplit) {
            r /= std::pow(y, a - 0.5);
        } else {
            // Two half powers, so that the intermediate power does not overflow.
            double s = std::pow(y, 0.5 * a - 0.25);
            r /= s;
            r /= s;
        }
    } else {
        r = lanczos_sum(a) / std::exp(y);
        r += z * r;
        if (a < kSplit) {
            r *= std::pow(y, a - 0.5);
        } else {
            double s = std::pow(y, 0.5 * a - 0.25);
            r *= s;
            r *= s;
        }
    }
    if (std::isinf(r)) return overflow();
    return ok(r);
}

KernelResult math_lgamma(double x) {
    if (!std::isfinite(x)) {
        if (std::isnan(x)) return ok(x);
        return ok(HUGE_VAL);
    }
    if (std::trunc(x) == x && x <= 2.0) {
        if (x <= 0.0) return domain();
        return ok(0.0);
    }
    double a = std::fabs(x);
    if (a < kTiny) return ok(-std::log(a));
    double r = std::log(lanczos_sum(a)) - kLanczosG;
    r += (a - 0.5) * (std::log((kLanczosG + a) - 0.5) - 1.0);
    if (x < 0.0) {
        // Reflection: lgamma(-a) = log(pi / |a sin(pi a)|) - lgamma(a).
        r = ((kLogPi - std::log(std::fabs(sin_pi(a)))) - std::log(a)) - r;
    }
    if (std::isinf(r)) return overflow();
    return ok(r);
}

}  // namespace qv
