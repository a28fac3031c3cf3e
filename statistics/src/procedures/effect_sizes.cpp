// Cohen's d and Hedges' g for two independent samples.
#include "procedures/effect_sizes.h"

#include <utility>

#include "base/calc.h"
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
    QS_LET(n1, len(xs));
    QS_LET(n2, len(ys));

    QS_LET(var_x, list_variance(xs, num(1)));
    QS_LET(var_y, list_variance(ys, num(1)));
    QS_LET(both, Calc(n1) + n2);
    QS_LET(df, Calc(both) - 2);
    QS_LET(pooled_var, pooled_variance(var_x, n1, var_y, n2, df));
    QS_LET(pooled_sd, sqrt(pooled_var));
    QS_LET(mx, list_mean(xs));
    QS_LET(my, list_mean(ys));
    {
        // A pooled spread at the rounding level of the means is no spread.
        QS_LET(scale, max_of(abs(mx), abs(my)));
        QS_LET(se, sqrt(Calc(pooled_var) / both));
        QS_TEST(constant, essentially_constant(se, scale));
        if (constant) return constant_data_error("x and of y", "Cohen's d is undefined");
    }
    QS_LET(d, (Calc(mx) - my) / pooled_sd);
    QS_LET(g, d * (1 - 3 / (4 * Calc(both) - 9)));
    return tools::result_dict({{"d", d}, {"hedges_g", g}, {"pooled_sd", pooled_sd}});
}

}  // namespace

PyResult cohens_d(PyValue x, PyValue y) { return tools::overflow_as_input_error(cohens_d_body(std::move(x), std::move(y))); }

}  // namespace qv::stats
