// Cohen's d and Hedges' g for two independent samples.
#include "procedures/effect_sizes.h"

#include <utility>

#include "base/formula.h"
#include "numerics/list_stats.h"
#include "numerics/two_sample.h"
#include "procedures/shared_steps.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {


Num cohens_d(Num x, Num y) {
    Num xs = parse_finite_numbers(x, desc("x"));
    Num ys = parse_finite_numbers(y, desc("y"));
    must(check_min_length(xs, int_value(2), desc("the first sample")));
    must(check_min_length(ys, int_value(2), desc("the second sample")));
    Num n1 = len(xs);
    Num n2 = len(ys);

    Num var_x = list_variance(xs, int_value(1));
    Num var_y = list_variance(ys, int_value(1));
    Num both = n1 + n2;
    // Two values in each sample make this at least 2, so the pooled variance never has zero
    // degrees of freedom.
    Num df = both - 2;
    Num pooled_var = pooled_variance(var_x, n1, var_y, n2, df);
    Num pooled_sd = sqrt(pooled_var);
    Num mx = list_mean(xs);
    Num my = list_mean(ys);
    // A pooled spread at the rounding level of the means is no spread.
    Num scale = max_of(abs(mx), abs(my));
    // This quantity serves only the test below and does not enter d or g. The test has to stay
    // ahead of the division by pooled_sd, which is zero when both samples are constant.
    Num se = sqrt(pooled_var / both);
    if (must(essentially_constant(se, scale))) fail(constant_data_error("x and of y", "Cohen's d is undefined"));
    Num d = (mx - my) / pooled_sd;
    // The factor shrinks d for small samples: with 5 values each, both is 10 and it is 1 - 3/31,
    // about 0.903. As both is at least 4, the divisor is at least 7.
    Num g = d * (1 - 3 / (4 * both - 9));
    return tools::result_dict({{"d", d}, {"hedges_g", g}, {"pooled_sd", pooled_sd}});
}

}  // namespace qv::stats
