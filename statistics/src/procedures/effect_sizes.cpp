// Cohen's d and Hedges' g for two independent samples.
#include "procedures/effect_sizes.h"

#include <utility>

#include "base/flow.h"
#include "numerics/list_stats.h"
#include "procedures/body_tools.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::num;

namespace {

PyResult cohens_d_body(PyValue x, PyValue y) {
    QS_LET(xs, parse_finite_numbers(std::move(x), desc("x")));
    QS_LET(ys, parse_finite_numbers(std::move(y), desc("y")));
    QS_DO(check_min_length(xs, num(2), desc("the first sample")));
    QS_DO(check_min_length(ys, num(2), desc("the second sample")));
    QS_LET(n1, builtin_len(xs));
    QS_LET(n2, builtin_len(ys));

    QS_LET(var_x, list_variance(xs, num(1)));
    QS_LET(var_y, list_variance(ys, num(1)));
    QS_LET(n1m, op_sub(n1, num(1)));
    QS_LET(wx, op_mul(n1m, var_x));
    QS_LET(n2m, op_sub(n2, num(1)));
    QS_LET(wy, op_mul(n2m, var_y));
    QS_LET(w, op_add(wx, wy));
    QS_LET(both, op_add(n1, n2));
    QS_LET(df, op_sub(both, num(2)));
    QS_LET(pooled_var, op_truediv(w, df));
    QS_LET(pooled_sd, math_call("sqrt", pooled_var));
    if (values_equal(pooled_sd, num(0))) return value_error("both samples have zero variance");

    QS_LET(mx, list_mean(xs));
    QS_LET(my, list_mean(ys));
    QS_LET(diff, op_sub(mx, my));
    QS_LET(d, op_truediv(diff, pooled_sd));

    QS_LET(four_n, op_mul(num(4), both));
    QS_LET(den, op_sub(four_n, num(9)));
    QS_LET(frac, op_truediv(num(3), den));
    QS_LET(factor, op_sub(num(1), frac));
    QS_LET(g, op_mul(d, factor));
    return tools::result_dict({{"d", d}, {"hedges_g", g}, {"pooled_sd", pooled_sd}});
}

}  // namespace

PyResult cohens_d(PyValue x, PyValue y) { return tools::overflow_as_input_error(cohens_d_body(std::move(x), std::move(y))); }

}  // namespace qv::stats
