#include "numerics/quantiles.h"

#include <cmath>

#include "numerics/detail.h"
#include "numerics/list_stats.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::flt;
using detail::num;

PyResult quantile(PyValue values, PyValue q, PyValue method) {
    NUM_LET(xs, builtin_sorted(values, false));
    NUM_LET(n, builtin_len(xs));
    PyValue h;
    if (values_equal(method, make_str("linear"))) {
        NUM_LET(n1, op_sub(n, num(1)));
        NUM_SET(h, op_mul(n1, q));
    } else {
        NUM_LET(n1, op_add(n, num(1)));
        NUM_LET(nq, op_mul(n1, q));
        NUM_SET(h, op_sub(nq, flt(1.0)));
    }
    NUM_TEST(at_start, op_le(h, num(0)));
    if (at_start) return getitem(xs, num(0));
    NUM_LET(last, op_sub(n, num(1)));
    NUM_TEST(at_end, op_le(last, h));
    if (at_end) return getitem(xs, num(-1));

    NUM_LET(floor_h, math_call("floor", h));
    NUM_LET(lo, builtin_int(floor_h));
    NUM_LET(base, getitem(xs, lo));
    NUM_LET(weight, op_sub(h, lo));
    NUM_LET(lo1, op_add(lo, num(1)));
    NUM_LET(next, getitem(xs, lo1));
    NUM_LET(base_again, getitem(xs, lo));
    NUM_LET(gap, op_sub(next, base_again));
    if (std::isinf(detail::peek(gap))) {
        // Neighbours further apart than the largest double: weigh each end.
        NUM_LET(rest, op_sub(flt(1.0), weight));
        NUM_LET(low_part, op_mul(rest, base));
        NUM_LET(high_part, op_mul(weight, next));
        return op_add(low_part, high_part);
    }
    NUM_LET(step, op_mul(weight, gap));
    return op_add(base, step);
}

PyResult median_of(PyValue values) {
    NUM_LET(xs, builtin_sorted(values, false));
    NUM_LET(n, builtin_len(xs));
    NUM_LET(odd, op_mod(n, num(2)));
    NUM_LET(half, op_floordiv(n, num(2)));
    if (truthy(odd)) return getitem(xs, half);
    NUM_LET(below, op_sub(half, num(1)));
    NUM_LET(lower, getitem(xs, below));
    NUM_LET(upper, getitem(xs, half));
    NUM_LET(sum, op_add(lower, upper));
    if (!std::isinf(detail::peek(sum))) return op_truediv(sum, flt(2.0));
    // The pair's sum leaves the doubles; their halves do not.
    NUM_LET(half_lower, op_truediv(lower, flt(2.0)));
    NUM_LET(half_upper, op_truediv(upper, flt(2.0)));
    return op_add(half_lower, half_upper);
}

PyValue mean_center() {
    return make_function([](std::span<const PyValue> args) -> PyResult { return list_mean(detail::first_arg(args)); });
}

PyValue median_center() {
    return make_function([](std::span<const PyValue> args) -> PyResult { return median_of(detail::first_arg(args)); });
}

}  // namespace qv::stats
