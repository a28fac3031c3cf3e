// One-way analysis of variance: between- and within-group sums of squares
// and the upper tail of their F ratio.
#include "procedures/anova.h"

#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/fisher_f.h"
#include "numerics/list_stats.h"
#include "procedures/shared_steps.h"
#include "procedures/tests_guard.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

// Splits the total spread into between and within parts and compares their mean squares. For
// groups 1 2 3, 2 3 4 and 6 7 8 the means are 2, 3 and 7 and the grand mean 4, so ss_between is
// 42, ss_within 6, f = 21 / 1 and eta_squared 42 / 48 = 0.875.
Num one_way_anova(Num g1, Num g2, Num g3, Num g4, Num g5) {
    Num parsed = parse_groups(make_tuple({g1, g2, g3, g4, g5}));
    const std::vector<PyValue> groups = parsed.list_items();
    for (const PyValue& g : groups) must(check_min_length(g, PyValue::integer(1), desc("each group")));

    std::vector<PyValue> pooled;
    for (const PyValue& g : groups)
        for (const PyValue& v : g.list_items()) pooled.push_back(v);
    const Num k = static_cast<int64_t>(groups.size());
    // Taken before pooled is moved into the List for the grand mean, which leaves the vector
    // unusable.
    const Num n_total = static_cast<int64_t>(pooled.size());
    // Keeps df_within at 1 or more: three groups of one value each give 3 <= 3 and stop here.
    if (n_total <= k) fail(value_error("more observations than groups are required"));

    Num grand = list_mean(make_list(std::move(pooled)));
    std::vector<PyValue> between_terms, within_terms;
    Num largest_mean = 0.0;
    for (const PyValue& g : groups) {
        Num m_i = list_mean(g);
        // The largest absolute group mean is the scale against which the within-group spread is
        // judged below.
        largest_mean = max_of(largest_mean, abs(m_i));
        between_terms.push_back(len(g) * pow(m_i - grand, 2));
    }
    Num ss_between = math_fsum(make_list(std::move(between_terms)));
    for (const PyValue& g : groups) within_terms.push_back(Num(sum_squared_deviations(g)));
    Num ss_within = math_fsum(make_list(std::move(within_terms)));

    Num df_between = k - 1;
    Num df_within = n_total - k;
    Num ms_between = ss_between / df_between;
    Num ms_within = ss_within / df_within;
    // Within-group spread at the rounding level of the means is no spread.
    Num se = sqrt(ms_within / n_total);
    // Must come before the F ratio, which divides by ms_within; groups without inner spread would
    // otherwise give a zero division or a huge, meaningless f.
    if (must(essentially_constant(se, largest_mean))) fail(constant_data_error("each group", "the F statistic is undefined"));
    Num f = ms_between / ms_within;
    Num tails = f_tails(f, df_between, df_within);
    // Item 1 of the pair is the upper tail, since only a large F speaks against equal means.
    Num p_value = getitem(tails, PyValue::integer(1));
    Num eta_squared = ss_between / (ss_between + ss_within);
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

}  // namespace qv::stats
