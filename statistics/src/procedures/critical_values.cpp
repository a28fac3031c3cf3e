// Critical values of the reference distributions for a significance level.
#include "procedures/critical_values.h"

#include <utility>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/fisher_f.h"
#include "numerics/gamma_chi2.h"
#include "numerics/normal_tails.h"
#include "procedures/body_tools.h"
#include "runtime/ops.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::result_dict;

PyResult z_critical_value(PyValue alpha, PyValue tails) {
    QS_LET(c, critical_value_for_tails(normal_quantile(), std::move(alpha), std::move(tails)));
    return result_dict({{"critical_value", c}});
}

PyResult t_critical_value(PyValue df, PyValue alpha, PyValue tails) {
    QS_LET(d, check_positive(std::move(df), desc("the degrees of freedom")));
    QS_LET(c, critical_value_for_tails(t_quantile(d), std::move(alpha), std::move(tails)));
    return result_dict({{"critical_value", c}});
}

PyResult f_critical_value(PyValue df1, PyValue df2, PyValue alpha) {
    QS_LET(d1, check_positive(std::move(df1), desc("df1")));
    QS_LET(d2, check_positive(std::move(df2), desc("df2")));
    QS_LET(a, check_probability(std::move(alpha), desc("alpha"), PyValue::boolean(true)));
    QS_LET(p, 1.0 - Calc(a));
    QS_LET(c, tools::overflow_as_input_error(f_ppf(p, d1, d2)));
    return result_dict({{"critical_value", c}});
}

PyResult chi_square_critical_value(PyValue df, PyValue alpha) {
    QS_LET(d, check_positive(std::move(df), desc("the degrees of freedom")));
    QS_LET(a, check_probability(std::move(alpha), desc("alpha"), PyValue::boolean(true)));
    QS_LET(p, 1.0 - Calc(a));
    QS_LET(right, chi2_ppf(p, d));
    QS_LET(left, chi2_ppf(a, d));
    return result_dict({{"critical_value", right}, {"left_critical_value", left}});
}

}  // namespace qv::stats
