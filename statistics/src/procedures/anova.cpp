// One-way analysis of variance: between- and within-group sums of squares
// and the upper tail of their F ratio.
#include "procedures/anova.h"

#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/fisher_f.h"
#include "numerics/list_stats.h"
#include "procedures/body_tools.h"
#include "procedures/tests_guard.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

static PyResult one_way_anova_body(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5) {
    QS_LET(parsed,
           parse_groups(make_tuple({std::move(g1), std::move(g2), std::move(g3), std::move(g4), std::move(g5)})));
    const std::vector<PyValue> groups = parsed.list_items();
    for (const PyValue& g : groups) QS_DO(check_min_length(g, PyValue::integer(1), desc("each group")));

    std::vector<PyValue> pooled;
    for (const PyValue& g : groups)
        for (const PyValue& v : g.list_items()) pooled.push_back(v);
    const PyValue k = PyValue::integer(static_cast<int64_t>(groups.size()));
    const PyValue n_total = PyValue::integer(static_cast<int64_t>(pooled.size()));
    QS_TEST(too_few, le(n_total, k));
    if (too_few) return value_error("more observations than groups are required");

    QS_LET(grand, list_mean(make_list(std::move(pooled))));
    std::vector<PyValue> between_terms, within_terms;
    PyValue largest_mean = PyValue::real(0.0);
    for (const PyValue& g : groups) {
        QS_LET(m_i, list_mean(g));
        QS_SET(largest_mean, max_of(largest_mean, abs(m_i)));
        QS_LET(term, len(g) * pow(Calc(m_i) - grand, 2));
        between_terms.push_back(std::move(term));
    }
    QS_LET(ss_between, math_fsum(make_list(std::move(between_terms))));
    for (const PyValue& g : groups) {
        QS_LET(ss, sum_squared_deviations(g));
        within_terms.push_back(std::move(ss));
    }
    QS_LET(ss_within, math_fsum(make_list(std::move(within_terms))));

    QS_LET(df_between, Calc(k) - 1);
    QS_LET(df_within, Calc(n_total) - k);
    QS_LET(ms_between, Calc(ss_between) / df_between);
    QS_LET(ms_within, Calc(ss_within) / df_within);
    // Within-group spread at the rounding level of the means is no spread.
    QS_LET(se, sqrt(Calc(ms_within) / n_total));
    QS_TEST(constant, essentially_constant(se, largest_mean));
    if (constant) return constant_data_error("each group", "the F statistic is undefined");
    QS_LET(f, Calc(ms_between) / ms_within);
    QS_LET(tails, f_tails(f, df_between, df_within));
    QS_LET(p_value, getitem(tails, PyValue::integer(1)));
    QS_LET(eta_squared, Calc(ss_between) / (Calc(ss_between) + ss_within));
    return tools::result_dict({{"f", f},
                               {"p_value", p_value},
                               {"df_between", df_between},
                               {"df_within", df_within},
                               {"ss_between", ss_between},
                               {"ss_within", ss_within},
                               {"ms_between", ms_between},
                               {"ms_within", ms_within},
                               {"eta_squared", eta_squared}});
}

// Finite data of extreme magnitude can still leave the doubles on the way;
// the user hears that about the data rather than an internal error.

PyResult one_way_anova(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5) {
    return extreme_data_as_input_error(
        one_way_anova_body(std::move(g1), std::move(g2), std::move(g3), std::move(g4), std::move(g5)));
}

}  // namespace qv::stats
