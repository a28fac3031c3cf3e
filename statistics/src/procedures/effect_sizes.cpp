// Cohen's d and Hedges' g for two independent samples.
#include "procedures/effect_sizes.h"

#include <utility>

#include "base/flow.h"
#include "numerics/list_stats.h"
#include "numerics/two_sample.h"
#include "procedures/body_tools.h"
#include "runtime/builtins.h"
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
    QS_LET(both, op_add(n1, n2));
    QS_LET(df, op_sub(both, num(2)));
    QS_LET(pooled_var, pooled_variance(var_x, n1, var_y, n2, df));
    QS_LET(pooled_sd, math_call("sqrt", pooled_var));
    QS_LET(mx, list_mean(xs));
    QS_LET(my, list_mean(ys));
    {
        // A pooled spread at the rounding level of the means is no spread.
        QS_LET(ax, builtin_abs(mx));
        QS_LET(ay, builtin_abs(my));
        QS_LET(scale, tools::max2(ax, ay));
        QS_LET(v_mean, op_truediv(pooled_var, both));
        QS_LET(se, math_call("sqrt", v_mean));
        QS_TEST(constant, essentially_constant(se, scale));
        if (constant) return constant_data_error("x and of y", "Cohen's d is undefined");
    }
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
