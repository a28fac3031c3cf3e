#include "numerics/two_sample.h"

#include <cmath>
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

namespace {

// R's rule for essentially constant data, against the larger |mean|.
Expected<bool> constant_samples(const PyValue& se, const PyValue& mx, const PyValue& my) {
    NUM_LET(ax, builtin_abs(mx));
    NUM_LET(ay, builtin_abs(my));
    const PyValue pair[2] = {ax, ay};
    NUM_LET(scale, builtin_min_max(pair, true));
    return essentially_constant(se, scale);
}

PyError zero_variance() { return constant_data_error("x and of y", "the t statistic is undefined"); }

// sqrt(sxx * syy), the product under one root. For data beyond about 1e77
// in magnitude the product overflows (r would come out 0.0), below about
// 1e-77 it underflows (r would divide by zero); only then is it taken as
// sqrt(sxx) * sqrt(syy).
PyResult spread_product_root(const PyValue& sxx, const PyValue& syy) {
    NUM_LET(prod, op_mul(sxx, syy));
    auto prod_f = to_f64(prod);
    if (!prod_f.ok()) return std::move(prod_f.error());
    if (std::isfinite(*prod_f) && *prod_f >= 2.2250738585072014e-308) return math_call("sqrt", prod);
    NUM_LET(root_x, math_call("sqrt", sxx));
    NUM_LET(root_y, math_call("sqrt", syy));
    return op_mul(root_x, root_y);
}

// The items of an iterable, in order.
PyOr<std::vector<PyValue>> items_of(const PyValue& v) {
    auto it = make_iter(v);
    if (!it.ok()) return std::move(it.error());
    std::vector<PyValue> out;
    while (OptValue x = iter_next(it.value())) out.push_back(std::move(*x));
    return out;
}

}  // namespace

PyResult pooled_variance(const PyValue& vx, const PyValue& nx, const PyValue& vy, const PyValue& ny,
                         const PyValue& df) {
    NUM_LET(nx1, op_sub(nx, num(1)));
    NUM_LET(wx, op_mul(nx1, vx));
    NUM_LET(ny1, op_sub(ny, num(1)));
    NUM_LET(wy, op_mul(ny1, vy));
    NUM_LET(w, op_add(wx, wy));
    return op_truediv(w, df);
}

PyResult welch_df(const PyValue& a1, const PyValue& a2, const PyValue& nx, const PyValue& ny) {
    NUM_LET(sum, op_add(a1, a2));
    NUM_LET(num_, op_pow(sum, num(2)));
    NUM_LET(nx1, op_sub(nx, num(1)));
    NUM_LET(ny1, op_sub(ny, num(1)));
    NUM_LET(sq1, op_mul(a1, a1));
    NUM_LET(part1, op_truediv(sq1, nx1));
    NUM_LET(sq2, op_mul(a2, a2));
    NUM_LET(part2, op_truediv(sq2, ny1));
    NUM_LET(den, op_add(part1, part2));
    auto den_f = to_f64(den);
    if (!den_f.ok()) return std::move(den_f.error());
    if (!(*den_f < 2.2250738585072014e-308)) return op_truediv(num_, den);

    NUM_LET(r, op_truediv(a1, sum));
    NUM_LET(rest, op_sub(flt(1.0), r));
    NUM_LET(r2, op_pow(r, num(2)));
    NUM_LET(share1, op_truediv(r2, nx1));
    NUM_LET(rest2, op_pow(rest, num(2)));
    NUM_LET(share2, op_truediv(rest2, ny1));
    NUM_LET(shares, op_add(share1, share2));
    return op_truediv(flt(1.0), shares);
}

PyResult two_sample_t(PyValue x, PyValue y, PyValue method) {
    NUM_SET(x, parse_finite_numbers(std::move(x), make_str("x")));
    NUM_SET(y, parse_finite_numbers(std::move(y), make_str("y")));
    NUM_DO(check_min_length(x, num(2), make_str("the first sample")));
    NUM_DO(check_min_length(y, num(2), make_str("the second sample")));

    NUM_LET(nx, builtin_len(x));
    NUM_LET(ny, builtin_len(y));
    NUM_LET(vx, list_variance(x, num(1)));
    NUM_LET(vy, list_variance(y, num(1)));
    NUM_LET(mx, list_mean(x));
    NUM_LET(my, list_mean(y));
    NUM_LET(difference, op_sub(mx, my));

    if (values_equal(method, make_str("pooled"))) {
        NUM_LET(sizes, op_add(nx, ny));
        NUM_LET(df, op_sub(sizes, num(2)));
        NUM_LET(sp2, pooled_variance(vx, nx, vy, ny, df));
        NUM_LET(inv_x, op_truediv(num(1), nx));
        NUM_LET(inv_y, op_truediv(num(1), ny));
        NUM_LET(inv, op_add(inv_x, inv_y));
        NUM_LET(var, op_mul(sp2, inv));
        NUM_LET(se, math_call("sqrt", var));
        NUM_TEST(constant, constant_samples(se, mx, my));
        if (constant) return zero_variance();
        return make_tuple({std::move(difference), std::move(se), std::move(df)});
    }

    NUM_LET(a1, op_truediv(vx, nx));
    NUM_LET(a2, op_truediv(vy, ny));
    NUM_LET(var, op_add(a1, a2));
    NUM_LET(se, math_call("sqrt", var));
    NUM_TEST(constant, constant_samples(se, mx, my));
    if (constant) return zero_variance();
    NUM_LET(df, welch_df(a1, a2, nx, ny));
    return make_tuple({std::move(difference), std::move(se), std::move(df)});
}

PyResult pearson_r(PyValue x, PyValue y) {
    NUM_LET(mx, list_mean(x));
    NUM_LET(my, list_mean(y));
    const PyValue both[2] = {x, y};
    NUM_LET(pairs, builtin_zip(both));
    std::vector<PyValue> cross;
    for (const PyValue& pr : pairs.list_items()) {
        const auto& ab = pr.tuple_items();
        NUM_LET(da, op_sub(ab[0], mx));
        NUM_LET(db, op_sub(ab[1], my));
        NUM_LET(prod, op_mul(da, db));
        cross.push_back(std::move(prod));
    }
    NUM_LET(sxy, math_fsum(make_list(std::move(cross))));

    auto squares_about = [](const PyValue& values, const PyValue& m) -> PyResult {
        auto items = items_of(values);
        if (!items.ok()) return std::move(items.error());
        std::vector<PyValue> sq;
        sq.reserve(items.value().size());
        for (const PyValue& v : items.value()) {
            NUM_LET(d, op_sub(v, m));
            NUM_LET(s, op_pow(d, num(2)));
            sq.push_back(std::move(s));
        }
        return math_fsum(make_list(std::move(sq)));
    };
    NUM_LET(sxx, squares_about(x, mx));
    NUM_LET(syy, squares_about(y, my));
    bool constant = values_equal(sxx, num(0)) || values_equal(syy, num(0));
    NUM_LET(n, builtin_len(x));
    NUM_TEST(several, op_lt(num(1), n));
    if (!constant && several) {
        // Spread at the rounding level of the values is no spread either.
        NUM_TEST(cx, list_is_constant(x));
        NUM_TEST(cy, list_is_constant(y));
        constant = cx || cy;
    }
    if (constant) return value_error("a variable is constant: the correlation is undefined");
    NUM_LET(root, spread_product_root(sxx, syy));
    NUM_LET(r, op_truediv(sxy, root));
    const PyValue upper[2] = {flt(1.0), r};
    NUM_LET(capped, builtin_min_max(upper, false));
    const PyValue lower[2] = {flt(-1.0), capped};
    return builtin_min_max(lower, true);
}

}  // namespace qv::stats
