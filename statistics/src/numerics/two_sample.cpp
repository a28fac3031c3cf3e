#include "numerics/two_sample.h"

#include <cmath>
#include <vector>

#include "base/formula.h"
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

// R's rule for essentially constant data, against the larger |mean|.
Expected<bool> constant_samples(double se, double mx, double my) {
    // max(|mx|, |my|) as the runtime's max picks it: the later one only when larger.
    if (!steps(1)) return work_limit_error();
    const double ax = std::fabs(mx), ay = std::fabs(my);
    return essentially_constant(real_value(se), real_value(ax < ay ? ay : ax));
}

PyError zero_variance() { return constant_data_error("x and of y", "the t statistic is undefined"); }

// sqrt(sxx * syy), the product under one root. For data beyond about 1e77
// in magnitude the product overflows (r would come out 0.0), below about
// 1e-77 it underflows (r would divide by zero); only then is it taken as
// sqrt(sxx) * sqrt(syy).
PyOr<double> spread_product_root(double sxx, double syy) {
    if (!steps(1)) return work_limit_error();
    const double prod = sxx * syy;
    if (std::isfinite(prod) && prod >= 2.2250738585072014e-308) return detail::sqrt_of(prod);
    const PyOr<double> root_x = detail::sqrt_of(sxx);
    if (!root_x) return root_x.error();
    const PyOr<double> root_y = detail::sqrt_of(syy);
    if (!root_y) return root_y.error();
    if (!steps(1)) return work_limit_error();
    return *root_x * *root_y;
}

// The items of an iterable, in order.
PyOr<std::vector<PyValue>> items_of(const PyValue& v) {
    auto it = make_iter(v);
    if (!it.ok()) return std::move(it.error());
    std::vector<PyValue> out;
    while (OptValue x = iter_next(it.value())) out.push_back(std::move(*x));
    return out;
}

// The correctly rounded sum of (v - m)^2 over the items of `values`.
PyOr<double> squares_about(const PyValue& values, double m) {
    auto items = items_of(values);
    if (!items.ok()) return std::move(items.error());
    FsumAccumulator sum;
    for (const PyValue& item : items.value()) {
        const PyOr<double> v = detail::real_arg(item);
        if (!v) return v.error();
        if (!steps(1)) return work_limit_error();
        const PyOr<double> s = detail::square_of(*v - m);
        if (!s) return s.error();
        sum.add(*s);
    }
    PyResult r = sum.result();
    if (!r.ok()) return std::move(r.error());
    return r.value().as_float();
}

}  // namespace

PyResult pooled_variance(const PyValue& vx, const PyValue& nx, const PyValue& vy, const PyValue& ny,
                         const PyValue& df) {
    // ((nx - 1) vx + (ny - 1) vy) / df, the sizes less one exact first.
    const PyOr<double> nx1 = detail::count_less(nx, 1);
    if (!nx1) return nx1.error();
    const PyOr<double> dvx = detail::real_arg(vx);
    if (!dvx) return dvx.error();
    if (!steps(1)) return work_limit_error();
    const double wx = *nx1 * *dvx;
    const PyOr<double> ny1 = detail::count_less(ny, 1);
    if (!ny1) return ny1.error();
    const PyOr<double> dvy = detail::real_arg(vy);
    if (!dvy) return dvy.error();
    const PyOr<double> ddf = detail::real_arg(df);
    if (!ddf) return ddf.error();
    if (!steps(3)) return work_limit_error();
    if (*ddf == 0.0) return zero_division();
    return real_value((wx + *ny1 * *dvy) / *ddf);
}

PyResult welch_df(const PyValue& a1, const PyValue& a2, const PyValue& nx, const PyValue& ny) {
    const PyOr<double> da1 = detail::real_arg(a1);
    if (!da1) return da1.error();
    const PyOr<double> da2 = detail::real_arg(a2);
    if (!da2) return da2.error();
    if (!steps(1)) return work_limit_error();
    const double sum = *da1 + *da2;
    const PyOr<double> sum2 = detail::square_of(sum);
    if (!sum2) return sum2.error();
    const PyOr<double> nx1 = detail::count_less(nx, 1);
    if (!nx1) return nx1.error();
    const PyOr<double> ny1 = detail::count_less(ny, 1);
    if (!ny1) return ny1.error();
    if (!steps(2)) return work_limit_error();
    if (*nx1 == 0.0) return zero_division();
    if (!steps(2)) return work_limit_error();
    if (*ny1 == 0.0) return zero_division();
    if (!steps(1)) return work_limit_error();
    // (a1 + a2)^2 / (a1^2 / (nx - 1) + a2^2 / (ny - 1))
    const double den = *da1 * *da1 / *nx1 + *da2 * *da2 / *ny1;
    if (!(den < 2.2250738585072014e-308)) {
        if (!steps(1)) return work_limit_error();
        return real_value(*sum2 / den);  // den is not zero (or is NaN)
    }

    // The squares underflow: 1 / (r^2 / (nx - 1) + (1 - r)^2 / (ny - 1)), r = a1 / (a1 + a2).
    if (!steps(1)) return work_limit_error();
    if (sum == 0.0) return zero_division();
    const double r = *da1 / sum;
    if (!steps(1)) return work_limit_error();
    const PyOr<double> r2 = detail::square_of(r);
    if (!r2) return r2.error();
    const PyOr<double> rest2 = detail::square_of(1.0 - r);
    if (!rest2) return rest2.error();
    if (!steps(4)) return work_limit_error();
    const double shares = *r2 / *nx1 + *rest2 / *ny1;
    if (shares == 0.0) return zero_division();
    return real_value(1.0 / shares);
}

namespace {

Num two_sample_of(PyValue x, PyValue y, const PyValue& method) {
    x = must(parse_finite_numbers(std::move(x), make_str("x")));
    y = must(parse_finite_numbers(std::move(y), make_str("y")));
    must(check_min_length(x, int_value(2), make_str("the first sample")));
    must(check_min_length(y, int_value(2), make_str("the second sample")));

    const Num nx = len(x);
    const Num ny = len(y);
    const Num vx = list_variance(x, int_value(1));
    const Num vy = list_variance(y, int_value(1));
    const Num mx = list_mean(x);
    const Num my = list_mean(y);
    // Lengths are small Ints and the list statistics Floats: all exact as doubles.
    const double dnx = static_cast<double>(nx.as_int()), dny = static_cast<double>(ny.as_int());
    const double dvx = must(detail::real_arg(vx));
    const double dvy = must(detail::real_arg(vy));
    const double dmx = must(detail::real_arg(mx));
    const double dmy = must(detail::real_arg(my));
    if (!steps(1)) fail(work_limit_error());
    const double difference = dmx - dmy;

    if (values_equal(method, make_str("pooled"))) {
        const Num df = nx + ny - 2;
        const Num sp2 = pooled_variance(vx, nx, vy, ny, df);
        // se = sqrt(sp2 (1/nx + 1/ny))
        if (!steps(4)) fail(work_limit_error());
        const double se = must(detail::sqrt_of(must(detail::real_arg(sp2)) * (1.0 / dnx + 1.0 / dny)));
        if (must(constant_samples(se, dmx, dmy))) fail(zero_variance());
        return make_tuple({real_value(difference), real_value(se), df});
    }

    // se = sqrt(vx/nx + vy/ny)
    if (!steps(3)) fail(work_limit_error());
    const double a1 = dvx / dnx, a2 = dvy / dny;
    const double se = must(detail::sqrt_of(a1 + a2));
    if (must(constant_samples(se, dmx, dmy))) fail(zero_variance());
    const Num df = welch_df(real_value(a1), real_value(a2), nx, ny);
    return make_tuple({real_value(difference), real_value(se), df});
}

Num pearson_of(const PyValue& x, const PyValue& y) {
    const Num mx_value = list_mean(x);
    const Num my_value = list_mean(y);
    const double mx = must(detail::real_arg(mx_value));
    const double my = must(detail::real_arg(my_value));
    // The pairs as zip() forms them: two Lists are read in place.
    std::vector<PyValue> xs_owned, ys_owned;
    const std::vector<PyValue>* xs = x.is(Tag::List) ? &x.list_items() : nullptr;
    const std::vector<PyValue>* ys = y.is(Tag::List) ? &y.list_items() : nullptr;
    if (!xs || !ys) {
        const PyValue both[2] = {x, y};
        const Num pairs = builtin_zip(both);
        for (const PyValue& pr : pairs.list_items()) {
            xs_owned.push_back(pr.tuple_items()[0]);
            ys_owned.push_back(pr.tuple_items()[1]);
        }
        xs = &xs_owned;
        ys = &ys_owned;
    }
    FsumAccumulator cross;
    for (size_t k = 0; k < xs->size() && k < ys->size(); ++k) {
        const double a = must(detail::real_arg((*xs)[k]));
        const double b = must(detail::real_arg((*ys)[k]));
        if (!steps(3)) fail(work_limit_error());
        cross.add((a - mx) * (b - my));
    }
    const double sxy = must(cross.result()).as_float();

    const double sxx = must(squares_about(x, mx));
    const double syy = must(squares_about(y, my));
    bool constant = sxx == 0.0 || syy == 0.0;
    const Num n = len(x);
    if (!steps(1)) fail(work_limit_error());
    if (!constant && 1 < n.as_int()) {
        // Spread at the rounding level of the values is no spread either.
        const bool cx = must(list_is_constant(x));
        const bool cy = must(list_is_constant(y));
        constant = cx || cy;
    }
    if (constant) fail(value_error("a variable is constant: the correlation is undefined"));
    const double root = must(spread_product_root(sxx, syy));
    if (!steps(1)) fail(work_limit_error());
    if (root == 0.0) fail(zero_division());
    // r clamped to [-1, 1] as min(1.0, r) and max(-1.0, .) pick it (NaN gives 1.0).
    const double r = sxy / root;
    if (!steps(2)) fail(work_limit_error());
    const double capped = r < 1.0 ? r : 1.0;
    return -1.0 < capped ? capped : -1.0;
}

}  // namespace

PyResult two_sample_t(PyValue x, PyValue y, PyValue method) {
    return run(two_sample_of, std::move(x), std::move(y), method);
}

PyResult pearson_r(PyValue x, PyValue y) { return run(pearson_of, x, y); }

}  // namespace qv::stats
