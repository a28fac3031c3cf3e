#include "numerics/roots.h"

#include <cmath>
#include <limits>

#include "numerics/detail.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::flt;

namespace {

// Whether f's value v has not yet reached the target: v < target for a
// rising f, target < v for a falling one. A NaN is never short.
PyOr<bool> short_of(const PyValue& v, const PyValue& target, bool increasing) {
    return increasing ? op_lt(v, target) : op_lt(target, v);
}

PyError too_large() { return value_error("the result is too large in magnitude for floating-point arithmetic"); }

// (lo + hi) / 2, halving first when the sum would overflow.
PyResult midpoint(const PyValue& lo, const PyValue& hi) {
    NUM_LET(sum, op_add(lo, hi));
    if (!std::isinf(detail::peek(sum))) return op_mul(flt(0.5), sum);
    NUM_LET(half_lo, op_mul(flt(0.5), lo));
    NUM_LET(half_hi, op_mul(flt(0.5), hi));
    return op_add(half_lo, half_hi);
}

PyResult bracket_and_bisect(const PyValue& f, const PyValue& target, PyValue lo, PyValue hi, bool increasing) {
    // Widen by doubling until f(hi) reaches the target; past 1e300 the
    // last try is the largest double, and a root beyond it is no number.
    bool at_top = false;
    for (;;) {
        NUM_LET(fh, detail::call_function(f, hi));
        NUM_TEST(short_hi, short_of(fh, target, increasing));
        if (!short_hi) break;
        if (at_top) return too_large();
        NUM_LET(doubled, op_mul(hi, flt(2.0)));
        lo = hi;
        hi = doubled;
        NUM_TEST(too_far, op_lt(flt(1e300), hi));
        if (too_far) {
            hi = flt(std::numeric_limits<double>::max());
            at_top = true;
        }
    }
    // Bisect until the bracket holds two adjacent doubles.
    for (int i = 0; i < 3000; ++i) {
        NUM_LET(mid, midpoint(lo, hi));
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
    return midpoint(lo, hi);
}

}  // namespace

PyResult solve_increasing(PyValue f, PyValue target, PyValue lo, PyValue hi) {
    return bracket_and_bisect(f, target, std::move(lo), std::move(hi), true);
}

PyResult solve_decreasing(PyValue f, PyValue target, PyValue lo, PyValue hi) {
    return bracket_and_bisect(f, target, std::move(lo), std::move(hi), false);
}

}  // namespace qv::stats
