#include "numerics/stirling.h"

#include "numerics/detail.h"
#include "runtime/builtins.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats::detail {

namespace {

// B_2k / (2k (2k-1)), k = 1..8.
constexpr double kOmega[8] = {1.0 / 12.0,  -1.0 / 360.0,      1.0 / 1260.0, -1.0 / 1680.0,
                              1.0 / 1188.0, -691.0 / 360360.0, 1.0 / 156.0,  -3617.0 / 122400.0};

// For |e| <= 0.5: with t = e / (2 + e), ln(1 + e) = 2 atanh(t), so
// rlog1(e) = e t - 2 t^3 (1/3 + t^2/5 + t^4/7 + ...), where e t and the sum
// never cancel by more than a sixth.
PyResult rlog1_series(const PyValue& e) {
    NUM_LET(two_e, op_add(flt(2.0), e));
    NUM_LET(t, op_truediv(e, two_e));
    NUM_LET(t2, op_mul(t, t));
    PyValue sum = flt(1.0 / 3.0);
    PyValue power = flt(1.0);
    for (int k = 5; k < 80; k += 2) {
        NUM_SET(power, op_mul(power, t2));
        NUM_LET(term, op_truediv(power, flt(static_cast<double>(k))));
        NUM_LET(bound, op_mul(sum, flt(1e-17)));
        NUM_SET(sum, op_add(sum, term));
        NUM_TEST(done, op_lt(term, bound));
        if (done) break;
    }
    NUM_LET(et, op_mul(e, t));
    NUM_LET(t3, op_mul(t2, t));
    NUM_LET(tail0, op_mul(t3, sum));
    NUM_LET(tail, op_mul(flt(2.0), tail0));
    return op_sub(et, tail);
}

}  // namespace

PyResult stirling_remainder(const PyValue& z) {
    NUM_LET(zz, op_mul(z, z));
    NUM_LET(w, op_truediv(flt(1.0), zz));
    PyValue acc = flt(kOmega[7]);
    for (int k = 6; k >= 0; --k) {
        NUM_LET(prod, op_mul(acc, w));
        NUM_SET(acc, op_add(prod, flt(kOmega[k])));
    }
    return op_truediv(acc, z);
}

PyResult rlog1(const PyValue& e) {
    NUM_LET(mag, builtin_abs(e));
    NUM_TEST(near, op_le(mag, flt(0.5)));
    if (near) return rlog1_series(e);
    NUM_LET(l, math_call("log1p", e));
    return op_sub(e, l);
}

}  // namespace qv::stats::detail
