// Tests about variances.
#include "procedures/tests_variance.h"

#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/fisher_f.h"
#include "numerics/gamma_chi2.h"
#include "numerics/list_stats.h"
#include "numerics/quantiles.h"
#include "procedures/anova.h"
#include "procedures/shared_steps.h"
#include "procedures/tests_guard.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

namespace {

// Keeps the five group arguments in their order as one tuple, the form parse_groups takes; a group
// that was not given travels along as None.
PyValue groups_tuple(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5) {
    return make_tuple({std::move(g1), std::move(g2), std::move(g3), std::move(g4), std::move(g5)});
}

}  // namespace

Num levene_test(Num g1, Num g2, Num g3, Num g4, Num g5, Num center) {
    Num parsed = parse_groups(groups_tuple(g1, g2, g3, g4, g5));
    const std::vector<PyValue> groups = parsed.list_items();
    const PyValue center_of = values_equal(center, make_str("median")) ? median_center() : mean_center();

    // The centre is the same for every value of a group, so it is found once;
    // an empty group has none and yields no deviations.
    std::vector<PyValue> deviations;
    for (const PyValue& g : groups) {
        std::vector<PyValue> dev;
        if (!g.list_items().empty()) {
            Num c = call1(center_of, g);
            for (const PyValue& x : g.list_items()) dev.push_back(abs(Num(x) - c));
        }
        deviations.push_back(make_list(std::move(dev)));
    }
    // A group has as many deviations as values, so this checks the group sizes, and an empty group
    // is refused here with the same message as a group of one.
    for (const PyValue& d : deviations) must(check_min_length(d, PyValue::integer(2), desc("each group")));

    // one_way_anova takes five arguments, so the list is padded for the indexing below. After this
    // its size is no longer the number of groups, which is why the later count uses parsed.
    deviations.resize(5);  // the groups not given are None
    const PyError constant =
        constant_data_error("the absolute deviations within each group", "the W statistic is undefined");
    // run turns a thrown error into a result that can be inspected. The comparison below goes by
    // message text, so its two arguments must stay the same as those one_way_anova uses for
    // constant groups.
    PyResult fit = extreme_data_as_input_error(
        run(one_way_anova, deviations[0], deviations[1], deviations[2], deviations[3], deviations[4]));
    // The analysis of variance speaks of its own groups; here they are deviations.
    if (!fit.ok() && fit.error().kind == ErrKind::Value &&
        fit.error().msg == constant_data_error("each group", "the F statistic is undefined").msg)
        fail(constant);
    Num anova = std::move(fit);
    {
        // Deviations at the rounding level of the data are no spread.
        Num largest = 0.0;
        // Takes the means of the original groups, not of the deviations, because the rounding
        // error in x - c grows with the size of x.
        for (const PyValue& g : groups) largest = max_of(largest, abs(list_mean(g)));
        Num ms = getitem(anova, make_str("ms_within"));
        Num df_within = getitem(anova, make_str("df_within"));
        // N = df_within + k deviations in all.
        Num se = sqrt(ms / (df_within + len(parsed)));
        if (must(essentially_constant(se, largest))) fail(constant);
    }
    Num w = getitem(anova, make_str("f"));
    Num p_value = getitem(anova, make_str("p_value"));
    Num df1 = getitem(anova, make_str("df_between"));
    Num df2 = getitem(anova, make_str("df_within"));
    return tools::result_dict({{"w", w}, {"p_value", p_value}, {"df1", df1}, {"df2", df2}});
}

// Compares the log of the pooled variance with the weighted logs of the group variances. Two
// groups of 5 with variances 2 and 8 pool to 40 / 8 = 5, the numerator is 12.8755 - 11.0904 =
// 1.7851, the correction is 1.125 and the statistic is 1.587 on 1 degree of freedom.
Num bartlett_test(Num g1, Num g2, Num g3, Num g4, Num g5) {
    Num parsed = parse_groups(groups_tuple(g1, g2, g3, g4, g5));
    const std::vector<PyValue> groups = parsed.list_items();
    // At least two values per group keep each n - 1 at 1 or more; it is a weight and, in the
    // correction, a divisor.
    for (const PyValue& g : groups) must(check_min_length(g, PyValue::integer(2), desc("each group")));

    std::vector<PyValue> variances;
    for (const PyValue& g : groups) variances.push_back(Num(list_variance(g, PyValue::integer(1))));
    // One constant group is enough to stop the test, since its variance of zero has no logarithm.
    // This has to come before the logs are taken.
    for (const PyValue& g : groups)
        if (must(list_is_constant(g))) fail(constant_data_error("a group", "Bartlett's statistic is undefined"));

    const Num k = static_cast<int64_t>(groups.size());
    std::vector<PyValue> sizes;
    for (const PyValue& g : groups) sizes.push_back(Num(builtin_len(g)));
    // The sizes are copied into this list rather than moved, because the loops below still index
    // them.
    Num n_total = builtin_sum(make_list(sizes), PyValue::integer(0));
    Num dof = n_total - k;

    std::vector<PyValue> weighted, weighted_logs, reciprocals;
    for (size_t i = 0; i < groups.size(); ++i) weighted.push_back((Num(sizes[i]) - 1) * variances[i]);
    Num pooled_sum = math_fsum(make_list(std::move(weighted)));
    Num a = dof * log(pooled_sum / dof);
    for (size_t i = 0; i < groups.size(); ++i) weighted_logs.push_back((Num(sizes[i]) - 1) * log(variances[i]));
    Num b = math_fsum(make_list(std::move(weighted_logs)));
    // Equal variances make a and b equal, and unequal ones make a the larger. Near equality this
    // subtracts two close numbers, so both sums are taken with fsum to keep rounding small.
    Num numerator = a - b;

    for (size_t i = 0; i < groups.size(); ++i) reciprocals.push_back(1 / (Num(sizes[i]) - 1));
    Num q = math_fsum(make_list(std::move(reciprocals)));
    // Relies on k being at least 2, as k - 1 is a divisor. In the example q = 1/4 + 1/4 = 0.5,
    // giving 1 + (0.5 - 0.125) / 3 = 1.125.
    Num correction = 1 + (q - 1 / dof) / (3 * (k - 1));

    Num statistic = numerator / correction;
    Num df = k - 1;
    Num p_value = chi2_sf(statistic, df);
    return tools::result_dict({{"statistic", statistic}, {"df", df}, {"p_value", p_value}});
}

// The variance of x is always the numerator, so swapping the samples inverts f and swaps df1 with
// df2. Variances of 8 from 5 values and 2 from 7 values give f = 4 on 4 and 6 degrees of freedom.
Num f_test_variances(Num x, Num y, Num alternative) {
    must(check_alternative(alternative));
    x = parse_finite_numbers(x, desc("x"));
    y = parse_finite_numbers(y, desc("y"));
    must(check_min_length(x, PyValue::integer(2), desc("the first sample")));
    must(check_min_length(y, PyValue::integer(2), desc("the second sample")));
    Num vx = list_variance(x, PyValue::integer(1));
    Num vy = list_variance(y, PyValue::integer(1));
    // Both samples are checked before the division, although only the variance of y is a divisor.
    if (must(list_is_constant(x))) fail(constant_data_error("x", "the F statistic is undefined"));
    if (must(list_is_constant(y))) fail(constant_data_error("y", "the F statistic is undefined"));

    Num f = vx / vy;
    Num df1 = len(x) - 1;
    Num df2 = len(y) - 1;
    Num p_value = p_value_for_alternative(f, alternative, f_upper_tail(df1, df2), f_lower_tail(df1, df2));
    return tools::result_dict({{"f", f}, {"df1", df1}, {"df2", df2}, {"p_value", p_value}});
}

// sigma0 is a standard deviation and is squared in the statistic. With n = 10, a sample variance
// of 6 and sigma0 = 2, chi_square = 9 * 6 / 4 = 13.5 on 9 degrees of freedom.
Num chi_square_variance_test(Num x, Num sigma0, Num alternative) {
    must(check_alternative(alternative));
    x = parse_finite_numbers(x, desc("data"));
    must(check_min_length(x, PyValue::integer(2), desc("the sample")));
    sigma0 = check_positive(sigma0, desc("sigma0"));
    Num n = len(x);
    Num s2 = list_variance(x, PyValue::integer(1));
    Num chi_square = (n - 1) * s2 / pow(sigma0, 2);
    Num df = n - 1;
    // These tail functions take the sample size n, not df, unlike the F tails above.
    Num p_value = p_value_for_alternative(chi_square, alternative, variance_test_upper_tail(n), variance_test_lower_tail(n));
    Num sample_variance = list_variance(x, PyValue::integer(1));
    return tools::result_dict(
        {{"chi_square", chi_square}, {"df", df}, {"p_value", p_value}, {"sample_variance", sample_variance}});
}

}  // namespace qv::stats
