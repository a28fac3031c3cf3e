#include "numerics/simple_regression.h"

#include <utility>
#include <vector>

#include "numerics/detail.h"
#include "numerics/list_stats.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::num;

PyResult simple_regression(PyValue x, PyValue y) {
    NUM_LET(pair, parse_paired(std::move(x), std::move(y), num(3)));
    PyValue xs = pair.tuple_items()[0];
    PyValue ys = pair.tuple_items()[1];

    NUM_LET(mean_x, list_mean(xs));
    NUM_LET(mean_y, list_mean(ys));

    std::vector<PyValue> squares;
    for (const PyValue& v : xs.list_items()) {
        NUM_LET(dev, op_sub(v, mean_x));
        NUM_LET(sq, op_pow(dev, num(2)));
        squares.push_back(std::move(sq));
    }
    NUM_LET(sxx, math_fsum(make_list(std::move(squares))));
    // Exact test: a spread that is tiny but not zero still gives a slope.
    if (values_equal(sxx, num(0))) return value_error("all x values are equal: the slope is undefined");

    const PyValue zip_args[2] = {xs, ys};
    NUM_LET(pairs, builtin_zip(zip_args));
    std::vector<PyValue> cross;
    for (const PyValue& pr : pairs.list_items()) {
        const auto& xy = pr.tuple_items();
        NUM_LET(dx, op_sub(xy[0], mean_x));
        NUM_LET(dy, op_sub(xy[1], mean_y));
        NUM_LET(prod, op_mul(dx, dy));
        cross.push_back(std::move(prod));
    }
    NUM_LET(sxy, math_fsum(make_list(std::move(cross))));

    NUM_LET(slope, op_truediv(sxy, sxx));
    NUM_LET(shift, op_mul(slope, mean_x));
    NUM_LET(intercept, op_sub(mean_y, shift));
    return make_tuple({std::move(xs), std::move(ys), std::move(mean_x), std::move(mean_y), std::move(sxx),
                       std::move(slope), std::move(intercept)});
}

}  // namespace qv::stats
