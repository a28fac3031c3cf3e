#include "numerics/simple_regression.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "numerics/detail.h"
#include "numerics/list_stats.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::flt;
using detail::num;

PyResult scaled_deviations(PyValue values, PyValue centre) {
    auto items = iter_items(values);
    if (!items.ok()) return std::move(items.error());
    std::vector<PyValue> deviations;
    deviations.reserve(items.value().size());
    double largest = 0.0;
    for (const PyValue& v : items.value()) {
        NUM_LET(d, op_sub(v, centre));
        auto f = to_f64(d);
        if (!f.ok()) return std::move(f.error());
        largest = std::fmax(largest, std::fabs(f.value()));
        deviations.push_back(std::move(d));
    }
    // A power of two, so that the division is exact.
    double scale = 1.0;
    if (largest > 0.0 && std::isfinite(largest)) {
        int exponent = 0;
        std::frexp(largest, &exponent);
        // 2^1024 is past the doubles; the largest power of two still leaves
        // every scaled deviation below 2.
        scale = std::ldexp(1.0, std::min(exponent, 1023));
    }
    const PyValue s = flt(scale);
    for (PyValue& d : deviations) NUM_SET(d, op_truediv(d, s));
    return make_tuple({make_list(std::move(deviations)), s});
}

PyResult simple_regression(PyValue x, PyValue y) {
    NUM_LET(pair, parse_paired(std::move(x), std::move(y), num(3)));
    PyValue xs = pair.tuple_items()[0];
    PyValue ys = pair.tuple_items()[1];

    NUM_LET(mean_x, list_mean(xs));
    NUM_LET(mean_y, list_mean(ys));

    // The sums are formed on centred values scaled by powers of two, so that
    // neither an offset nor the units of x and y reach the slope.
    NUM_LET(sx, scaled_deviations(xs, mean_x));
    NUM_LET(sy, scaled_deviations(ys, mean_y));
    const std::vector<PyValue>& u = sx.tuple_items()[0].list_items();
    const std::vector<PyValue>& v = sy.tuple_items()[0].list_items();
    std::vector<PyValue> uu, uv;
    for (size_t i = 0; i < u.size() && i < v.size(); ++i) {
        NUM_LET(a, op_mul(u[i], u[i]));
        uu.push_back(std::move(a));
        NUM_LET(b, op_mul(u[i], v[i]));
        uv.push_back(std::move(b));
    }
    NUM_LET(suu, math_fsum(make_list(std::move(uu))));
    // Only equal x values are refused: the mean is correctly rounded, so
    // their deviations are exactly zero. Distinct x values, however close,
    // carry a slope (an offset of 1e15 changes nothing but the rounding).
    if (values_equal(suu, num(0))) return constant_data_error("x", "the slope is undefined");
    NUM_LET(suv, math_fsum(make_list(std::move(uv))));
    NUM_LET(unit_slope, op_truediv(suv, suu));
    NUM_LET(sxx_root, op_mul(sx.tuple_items()[1], sx.tuple_items()[1]));
    NUM_LET(sxx, op_mul(suu, sxx_root));
    NUM_LET(units, op_truediv(sy.tuple_items()[1], sx.tuple_items()[1]));
    NUM_LET(slope, op_mul(unit_slope, units));
    NUM_LET(shift, op_mul(slope, mean_x));
    NUM_LET(intercept, op_sub(mean_y, shift));
    return make_tuple({std::move(xs), std::move(ys), std::move(mean_x), std::move(mean_y), std::move(sxx),
                       std::move(slope), std::move(intercept)});
}

}  // namespace qv::stats
