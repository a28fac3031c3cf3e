// Critical values of the reference distributions for a significance level.
#include "procedures/critical_values.h"

#include <utility>

#include "base/formula.h"
#include "numerics/fisher_f.h"
#include "numerics/gamma_chi2.h"
#include "numerics/normal_tails.h"
#include "procedures/shared_steps.h"
#include "runtime/ops.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::result_dict;

// critical_value_for_tails takes a quantile function, not a number, so the normal and t versions
// share one reading of alpha and tails and differ only in the quantile passed.
Num z_critical_value(Num alpha, Num tails) {
    return result_dict({{"critical_value", Num(critical_value_for_tails(normal_quantile(), alpha, tails))}});
}

Num t_critical_value(Num df, Num alpha, Num tails) {
    Num d = check_positive(df, desc("the degrees of freedom"));
    return result_dict({{"critical_value", Num(critical_value_for_tails(t_quantile(d), alpha, tails))}});
}

Num f_critical_value(Num df1, Num df2, Num alpha) {
    Num d1 = check_positive(df1, desc("df1"));
    Num d2 = check_positive(df2, desc("df2"));
    Num a = check_probability(alpha, desc("alpha"), PyValue::boolean(true));
    // f_ppf takes the probability below the point, so the right-tail level is turned round first:
    // alpha 0.05 asks for the 0.95 quantile.
    Num p = 1.0 - a;
    return result_dict({{"critical_value", Num(tools::overflow_as_input_error(f_ppf(p, d1, d2)))}});
}

Num chi_square_critical_value(Num df, Num alpha) {
    Num d = check_positive(df, desc("the degrees of freedom"));
    Num a = check_probability(alpha, desc("alpha"), PyValue::boolean(true));
    Num p = 1.0 - a;
    // Each point cuts off the whole of alpha, not half of it: with alpha 0.05 these are the 0.95
    // and 0.05 quantiles, which enclose 0.90 together.
    Num right = chi2_ppf(p, d);
    Num left = chi2_ppf(a, d);
    return result_dict({{"critical_value", right}, {"left_critical_value", left}});
}

}  // namespace qv::stats
