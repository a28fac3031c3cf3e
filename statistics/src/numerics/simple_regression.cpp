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
using detail::steps;

namespace {

// (v - centre) / scale over the values, scale the power of two that brings
// the largest |deviation| into [0.5, 1) (1.0 when all are zero).
struct Scaled {
    std::vector<double> deviations;
    double scale = 1.0;
};

PyOr<Scaled> scaled_of(const PyValue& values, const PyValue& centre) {
    auto items = iter_items(values);
    if (!items.ok()) return std::move(items.error());
    const PyOr<double> c = detail::real_arg(centre);
    Scaled out;
    out.deviations.reserve(items.value().size());
    double largest = 0.0;
    for (const PyValue& item : items.value()) {
        const PyOr<double> v = detail::real_arg(item);
        if (!v) return v.error();
        if (!c) return c.error();
        if (!steps(1)) return work_limit_error();
        const double d = *v - *c;
        largest = std::fmax(largest, std::fabs(d));
        out.deviations.push_back(d);
    }
    // A power of two, so that the division is exact.
    if (largest > 0.0 && std::isfinite(largest)) {
        int exponent = 0;
        std::frexp(largest, &exponent);
        // 2^1024 is past the doubles; the largest power of two still leaves
        // every scaled deviation below 2.
        out.scale = std::ldexp(1.0, std::min(exponent, 1023));
    }
    for (double& d : out.deviations) {
        if (!steps(1)) return work_limit_error();
        d = d / out.scale;
    }
    return out;
}

}  // namespace

PyResult scaled_deviations(PyValue values, PyValue centre) {
    const PyOr<Scaled> s = scaled_of(values, centre);
    if (!s) return s.error();
    return make_tuple({make_float_list(s->deviations), flt(s->scale)});
}

PyResult simple_regression(PyValue x, PyValue y) {
    NUM_LET(pair, parse_paired(std::move(x), std::move(y), num(3)));
    PyValue xs = pair.tuple_items()[0];
    PyValue ys = pair.tuple_items()[1];

    NUM_LET(mean_x, list_mean(xs));
    NUM_LET(mean_y, list_mean(ys));

    // The sums are formed on centred values scaled by powers of two, so that
    // neither an offset nor the units of x and y reach the slope.
    const PyOr<Scaled> sx = scaled_of(xs, mean_x);
    if (!sx) return sx.error();
    const PyOr<Scaled> sy = scaled_of(ys, mean_y);
    if (!sy) return sy.error();
    const std::vector<double>& u = sx->deviations;
    const std::vector<double>& v = sy->deviations;
    FsumAccumulator uu, uv;
    for (size_t i = 0; i < u.size() && i < v.size(); ++i) {
        if (!steps(2)) return work_limit_error();
        uu.add(u[i] * u[i]);
        uv.add(u[i] * v[i]);
    }
    NUM_LET(suu_value, uu.result());
    const double suu = suu_value.as_float();
    // Only equal x values are refused: the mean is correctly rounded, so
    // their deviations are exactly zero. Distinct x values, however close,
    // carry a slope (an offset of 1e15 changes nothing but the rounding).
    if (suu == 0.0) return constant_data_error("x", "the slope is undefined");
    NUM_LET(suv_value, uv.result());
    const double suv = suv_value.as_float();
    const PyOr<double> mx = detail::real_arg(mean_x);
    if (!mx) return mx.error();
    const PyOr<double> my = detail::real_arg(mean_y);
    if (!my) return my.error();
    // The scales are powers of two, never zero.
    if (!steps(7)) return work_limit_error();
    const double sxx = suu * (sx->scale * sx->scale);
    const double slope = suv / suu * (sy->scale / sx->scale);
    const double intercept = *my - slope * *mx;
    return make_tuple({std::move(xs), std::move(ys), std::move(mean_x), std::move(mean_y), flt(sxx), flt(slope),
                       flt(intercept)});
}

}  // namespace qv::stats
