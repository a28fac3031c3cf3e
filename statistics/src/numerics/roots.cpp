#include "numerics/roots.h"

#include "numerics/detail.h"
#include "runtime/ops.h"

namespace qv::stats {

using detail::flt;

namespace {

// Whether f's value v has not yet reached the target: v < target for a
// rising f, target < v for a falling one. A NaN is never short.
PyOr<bool> short_of(const PyValue& v, const PyValue& target, bool increasing) {
    return increasing ? op_lt(v, target) : op_lt(target, v);
}

PyResult bracket_and_bisect(const PyValue& f, const PyValue& target, PyValue lo, PyValue hi, bool increasing) {
    // Widen by doubling until f(hi) reaches the target.
    for (;;) {
        NUM_LET(fh, detail::call_function(f, hi));
        NUM_TEST(short_hi, short_of(fh, target, increasing));
        if (!short_hi) break;
        NUM_LET(doubled, op_mul(hi, flt(2.0)));
        lo = hi;
        hi = doubled;
        NUM_TEST(too_far, op_lt(flt(1e300), hi));
        if (too_far) return detail::arithmetic_error();
    }
    // Bisect until the bracket holds two adjacent doubles.
    for (int i = 0; i < 3000; ++i) {
        NUM_LET(sum, op_add(lo, hi));
        NUM_LET(mid, op_mul(flt(0.5), sum));
        NUM_TEST(at_lo, op_le(mid, lo));
        if (at_lo) break;
        NUM_TEST(at_hi, op_le(hi, mid));
        if (at_hi) break;
        NUM_LET(fm, detail::call_function(f, mid));
        NUM_TEST(short_mid, short_of(fm, target, increasing));
        if (short_mid) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    NUM_LET(sum, op_add(lo, hi));
    return op_mul(flt(0.5), sum);
}

}  // namespace

PyResult solve_increasing(PyValue f, PyValue target, PyValue lo, PyValue hi) {
    return bracket_and_bisect(f, target, std::move(lo), std::move(hi), true);
}

PyResult solve_decreasing(PyValue f, PyValue target, PyValue lo, PyValue hi) {
    return bracket_and_bisect(f, target, std::move(lo), std::move(hi), false);
}

}  // namespace qv::stats
