#include "numerics/stirling.h"

#include <cmath>

#include "numerics/counted_doubles.h"

namespace qv::stats::detail {

namespace {

// B_2k / (2k (2k-1)), k = 1..8.
constexpr double kOmega[8] = {1.0 / 12.0,  -1.0 / 360.0,      1.0 / 1260.0, -1.0 / 1680.0,
                              1.0 / 1188.0, -691.0 / 360360.0, 1.0 / 156.0,  -3617.0 / 122400.0};

// For |e| <= 0.5: with t = e / (2 + e), ln(1 + e) = 2 atanh(t), so
// rlog1(e) = e t - 2 t^3 (1/3 + t^2/5 + t^4/7 + ...), where e t and the sum
// never cancel by more than a sixth.
PyOr<double> rlog1_series(double e) {
    if (!steps(3)) return work_limit_error();
    const double t = e / (2.0 + e);  // 2 + e >= 1.5
    const double t2 = t * t;
    double sum = 1.0 / 3.0;
    double power = 1.0;
    for (int k = 5; k < 80; k += 2) {
        if (!steps(5)) return work_limit_error();
        power = power * t2;
        const double term = power / static_cast<double>(k);
        const double bound = sum * 1e-17;
        sum = sum + term;
        if (term < bound) break;
    }
    if (!steps(5)) return work_limit_error();
    return e * t - 2.0 * (t2 * t * sum);
}

}  // namespace

PyOr<double> stirling_remainder(double z) {
    if (!steps(2)) return work_limit_error();
    const double zz = z * z;
    if (zz == 0.0) return zero_division();
    const double w = 1.0 / zz;
    if (!steps(15)) return work_limit_error();
    double acc = kOmega[7];
    for (int k = 6; k >= 0; --k) acc = acc * w + kOmega[k];
    return acc / z;
}

PyOr<double> rlog1(double e) {
    if (!steps(1)) return work_limit_error();
    if (std::fabs(e) <= 0.5) return rlog1_series(e);
    const PyOr<double> l = log1p_of(e);
    if (!l) return l.error();
    if (!steps(1)) return work_limit_error();
    return e - *l;
}

}  // namespace qv::stats::detail
