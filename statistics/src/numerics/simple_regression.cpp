#include "numerics/simple_regression.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "base/num.h"
#include "numerics/counted_doubles.h"
#include "numerics/list_stats.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::steps;

namespace {

using Scaled = ScaledDeviations;

// (v - centre) / scale over the values, in place; scale is the power of two
// that brings the largest |deviation| into [0.5, 1), 1.0 when that is zero
// or not finite. Counts a step per value for the division.
PyOr<Scaled> centre_and_scale(std::vector<double> values, double centre) {
    Scaled out;
    out.deviations = std::move(values);
    double largest = 0.0;
    for (double& d : out.deviations) {
        d = d - centre;
        // fmax(largest, |d|) without the library call: a NaN |d| keeps largest.
        const double size = std::fabs(d);
        if (size > largest) largest = size;
    }
    // A power of two, so that the division is exact.
    if (largest > 0.0 && std::isfinite(largest)) {
        int exponent = 0;
        std::frexp(largest, &exponent);
        // 2^1024 is past the doubles; the largest power of two still leaves
        // every scaled deviation below 2.
        out.scale = std::ldexp(1.0, std::min(exponent, 1023));
    }
    if (!count_work_steps(out.deviations.size())) return work_limit_error();
    // Dividing by a power of two rounds as multiplying by its inverse does,
    // where that inverse is a normal double.
    if (out.scale >= 0x1p-1022 && out.scale <= 0x1p1022) {
        const double inverse = 1.0 / out.scale;
        for (double& d : out.deviations) d = d * inverse;
    } else {
        for (double& d : out.deviations) d = d / out.scale;
    }
    return out;
}

PyOr<Scaled> scaled_of(const PyValue& values, const PyValue& centre) {
    std::vector<PyValue> owned;
    auto in_place = items_in_place(values, owned);
    if (!in_place.ok()) return std::move(in_place.error());
    const std::vector<PyValue>& items = **in_place;
    const PyOr<double> c = detail::real_arg(centre);
    std::vector<double> read;
    read.reserve(items.size());
    for (const PyValue& item : items) {
        const PyOr<double> v = detail::real_arg(item);
        if (!v) return v.error();
        if (!c) return c.error();
        if (!steps(1)) return work_limit_error();
        read.push_back(*v);
    }
    // The centre is read only when there is a value to centre.
    const double at = read.empty() ? 0.0 : *c;
    return centre_and_scale(std::move(read), at);
}

}  // namespace

PyOr<ScaledDeviations> scaled_deviations_of(std::span<const double> values, double centre) {
    // One step per value, as the List road ticks them.
    if (!count_work_steps(values.size())) return work_limit_error();
    return centre_and_scale(std::vector<double>(values.begin(), values.end()), centre);
}

PyResult scaled_deviations(PyValue values, PyValue centre) {
    const PyOr<Scaled> s = scaled_of(values, centre);
    if (!s) return s.error();
    return make_tuple({make_float_list(s->deviations), real_value(s->scale)});
}

namespace {

Num regression_of(const PyValue& x, const PyValue& y) {
    Num pair = parse_paired(x, y, int_value(3));
    const PyValue xs = pair.py().tuple_items()[0];
    const PyValue ys = pair.py().tuple_items()[1];

    Num mean_x = list_mean(xs);
    Num mean_y = list_mean(ys);

    // The sums are formed on centred values scaled by powers of two, so that
    // neither an offset nor the units of x and y reach the slope.
    const Scaled sx = must(scaled_of(xs, mean_x));
    const Scaled sy = must(scaled_of(ys, mean_y));
    const std::vector<double>& u = sx.deviations;
    const std::vector<double>& v = sy.deviations;
    const size_t pairs = std::min(u.size(), v.size());
    std::vector<double> uu(pairs), uv(pairs);
    for (size_t i = 0; i < pairs; ++i) {
        if (!steps(2)) fail(work_limit_error());
        uu[i] = u[i] * u[i];
        uv[i] = u[i] * v[i];
    }
    const double suu = must(fsum_doubles(uu)).as_float();
    // Only equal x values are refused: the mean is correctly rounded, so
    // their deviations are exactly zero. Distinct x values, however close,
    // carry a slope (an offset of 1e15 changes nothing but the rounding).
    if (suu == 0.0) fail(constant_data_error("x", "the slope is undefined"));
    const double suv = must(fsum_doubles(uv)).as_float();
    const double mx = must(detail::real_arg(mean_x));
    const double my = must(detail::real_arg(mean_y));
    // The scales are powers of two, never zero.
    if (!steps(7)) fail(work_limit_error());
    const double sxx = suu * (sx.scale * sx.scale);
    const double slope = suv / suu * (sy.scale / sx.scale);
    const double intercept = my - slope * mx;
    return make_tuple({xs, ys, mean_x.py(), mean_y.py(), real_value(sxx), real_value(slope), real_value(intercept)});
}

Num product_sums_of(const PyValue& u, const PyValue& v) {
    const std::vector<PyValue>& a = u.list_items();
    const std::vector<PyValue>& b = v.list_items();
    const size_t n = std::min(a.size(), b.size());
    std::vector<double> uu(n), uv(n), vv(n);
    for (size_t i = 0; i < n; ++i) {
        if (!steps(3)) fail(work_limit_error());
        const double x = a[i].as_float(), y = b[i].as_float();
        uu[i] = x * x;
        uv[i] = x * y;
        vv[i] = y * y;
    }
    Num suu = fsum_doubles(uu);
    Num suv = fsum_doubles(uv);
    Num svv = fsum_doubles(vv);
    return make_tuple({suu.py(), suv.py(), svv.py()});
}

}  // namespace

PyResult simple_regression(PyValue x, PyValue y) { return run(regression_of, x, y); }

PyResult paired_product_sums(const PyValue& u, const PyValue& v) { return run(product_sums_of, u, v); }

PyResult residual_square_sum(const PyValue& u, const PyValue& v, const PyValue& b) {
    const std::vector<PyValue>& x = u.list_items();
    const std::vector<PyValue>& y = v.list_items();
    const double slope = b.as_float();
    const size_t n = std::min(x.size(), y.size());
    std::vector<double> squares(n);
    for (size_t i = 0; i < n; ++i) {
        if (!steps(2)) return work_limit_error();
        const PyOr<double> e2 = detail::square_of(y[i].as_float() - slope * x[i].as_float());
        if (!e2) return e2.error();
        squares[i] = *e2;
    }
    return fsum_doubles(squares);
}

}  // namespace qv::stats
