// Tests about variances.
#include "procedures/tests_variance.h"

#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/fisher_f.h"
#include "numerics/gamma_chi2.h"
#include "numerics/list_stats.h"
#include "numerics/quantiles.h"
#include "procedures/anova.h"
#include "procedures/body_tools.h"
#include "procedures/tests_guard.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

namespace {

PyValue groups_tuple(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5) {
    return make_tuple({std::move(g1), std::move(g2), std::move(g3), std::move(g4), std::move(g5)});
}

}  // namespace

static PyResult levene_test_body(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5, PyValue center) {
    QS_LET(parsed,
           parse_groups(groups_tuple(std::move(g1), std::move(g2), std::move(g3), std::move(g4), std::move(g5))));
    const std::vector<PyValue> groups = parsed.list_items();
    const PyValue center_of = values_equal(center, make_str("median")) ? median_center() : mean_center();

    // The centre is the same for every value of a group, so it is found once;
    // an empty group has none and yields no deviations.
    std::vector<PyValue> deviations;
    for (const PyValue& g : groups) {
        std::vector<PyValue> dev;
        if (!g.list_items().empty()) {
            QS_LET(c, call1(center_of, g));
            for (const PyValue& x : g.list_items()) {
                QS_LET(a, abs(Calc(x) - c));
                dev.push_back(std::move(a));
            }
        }
        deviations.push_back(make_list(std::move(dev)));
    }
    for (const PyValue& d : deviations) QS_DO(check_min_length(d, PyValue::integer(2), desc("each group")));

    deviations.resize(5);  // the groups not given are None
    const PyError constant =
        constant_data_error("the absolute deviations within each group", "the W statistic is undefined");
    PyResult fit = extreme_data_as_input_error(
        run(one_way_anova, deviations[0], deviations[1], deviations[2], deviations[3], deviations[4]));
    // The analysis of variance speaks of its own groups; here they are deviations.
    if (!fit.ok() && fit.error().kind == ErrKind::Value &&
        fit.error().msg == constant_data_error("each group", "the F statistic is undefined").msg)
        return constant;
    QS_LET(anova, std::move(fit));
    {
        // Deviations at the rounding level of the data are no spread.
        PyValue largest = PyValue::real(0.0);
        for (const PyValue& g : groups) {
            QS_SET(largest, max_of(largest, abs(list_mean(g))));
        }
        QS_LET(ms, getitem(anova, make_str("ms_within")));
        QS_LET(df_within, getitem(anova, make_str("df_within")));
        // N = df_within + k deviations in all.
        QS_LET(se, sqrt(ms / (Calc(df_within) + len(parsed))));
        QS_TEST(constant_spread, essentially_constant(se, largest));
        if (constant_spread) return constant;
    }
    QS_LET(w, getitem(anova, make_str("f")));
    QS_LET(p_value, getitem(anova, make_str("p_value")));
    QS_LET(df1, getitem(anova, make_str("df_between")));
    QS_LET(df2, getitem(anova, make_str("df_within")));
    return tools::result_dict({{"w", w}, {"p_value", p_value}, {"df1", df1}, {"df2", df2}});
}

static PyResult bartlett_test_body(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5) {
    QS_LET(parsed,
           parse_groups(groups_tuple(std::move(g1), std::move(g2), std::move(g3), std::move(g4), std::move(g5))));
    const std::vector<PyValue> groups = parsed.list_items();
    for (const PyValue& g : groups) QS_DO(check_min_length(g, PyValue::integer(2), desc("each group")));

    std::vector<PyValue> variances;
    for (const PyValue& g : groups) {
        QS_LET(v, list_variance(g, PyValue::integer(1)));
        variances.push_back(std::move(v));
    }
    for (const PyValue& g : groups) {
        QS_TEST(constant, list_is_constant(g));
        if (constant) return constant_data_error("a group", "Bartlett's statistic is undefined");
    }

    const PyValue k = PyValue::integer(static_cast<int64_t>(groups.size()));
    std::vector<PyValue> sizes;
    for (const PyValue& g : groups) {
        QS_LET(n_i, builtin_len(g));
        sizes.push_back(std::move(n_i));
    }
    QS_LET(n_total, builtin_sum(make_list(sizes), PyValue::integer(0)));
    QS_LET(dof, Calc(n_total) - k);

    std::vector<PyValue> weighted, weighted_logs, reciprocals;
    for (size_t i = 0; i < groups.size(); ++i) {
        QS_LET(wv, (Calc(sizes[i]) - 1) * variances[i]);
        weighted.push_back(std::move(wv));
    }
    QS_LET(pooled_sum, math_fsum(make_list(std::move(weighted))));
    QS_LET(a, dof * log(Calc(pooled_sum) / dof));
    for (size_t i = 0; i < groups.size(); ++i) {
        QS_LET(t, (Calc(sizes[i]) - 1) * log(variances[i]));
        weighted_logs.push_back(std::move(t));
    }
    QS_LET(b, math_fsum(make_list(std::move(weighted_logs))));
    QS_LET(numerator, Calc(a) - b);

    for (size_t i = 0; i < groups.size(); ++i) {
        QS_LET(r, 1 / (Calc(sizes[i]) - 1));
        reciprocals.push_back(std::move(r));
    }
    QS_LET(q, math_fsum(make_list(std::move(reciprocals))));
    QS_LET(correction, 1 + (Calc(q) - 1 / Calc(dof)) / (3 * (Calc(k) - 1)));

    QS_LET(statistic, Calc(numerator) / correction);
    QS_LET(df, Calc(k) - 1);
    QS_LET(p_value, chi2_sf(statistic, df));
    return tools::result_dict({{"statistic", statistic}, {"df", df}, {"p_value", p_value}});
}

static PyResult f_test_variances_body(PyValue x, PyValue y, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_SET(x, parse_finite_numbers(std::move(x), desc("x")));
    QS_SET(y, parse_finite_numbers(std::move(y), desc("y")));
    QS_DO(check_min_length(x, PyValue::integer(2), desc("the first sample")));
    QS_DO(check_min_length(y, PyValue::integer(2), desc("the second sample")));
    QS_LET(vx, list_variance(x, PyValue::integer(1)));
    QS_LET(vy, list_variance(y, PyValue::integer(1)));
    QS_TEST(constant_x, list_is_constant(x));
    if (constant_x) return constant_data_error("x", "the F statistic is undefined");
    QS_TEST(constant_y, list_is_constant(y));
    if (constant_y) return constant_data_error("y", "the F statistic is undefined");

    QS_LET(f, Calc(vx) / vy);
    QS_LET(df1, len(x) - 1);
    QS_LET(df2, len(y) - 1);
    QS_LET(p_value, p_value_for_alternative(f, alternative, f_upper_tail(df1, df2), f_lower_tail(df1, df2)));
    return tools::result_dict({{"f", f}, {"df1", df1}, {"df2", df2}, {"p_value", p_value}});
}

static PyResult chi_square_variance_test_body(PyValue x, PyValue sigma0, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_SET(x, parse_finite_numbers(std::move(x), desc("data")));
    QS_DO(check_min_length(x, PyValue::integer(2), desc("the sample")));
    QS_SET(sigma0, check_positive(std::move(sigma0), desc("sigma0")));
    QS_LET(n, len(x));
    QS_LET(s2, list_variance(x, PyValue::integer(1)));
    QS_LET(chi_square, (n - 1) * s2 / pow(sigma0, 2));
    QS_LET(df, n - 1);
    QS_LET(p_value,
           p_value_for_alternative(chi_square, alternative, variance_test_upper_tail(n), variance_test_lower_tail(n)));
    QS_LET(sample_variance, list_variance(x, PyValue::integer(1)));
    return tools::result_dict(
        {{"chi_square", chi_square}, {"df", df}, {"p_value", p_value}, {"sample_variance", sample_variance}});
}

// Finite data of extreme magnitude can still leave the doubles on the way;
// the user hears that about the data rather than an internal error.

PyResult levene_test(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5, PyValue center) {
    return extreme_data_as_input_error(
        levene_test_body(std::move(g1), std::move(g2), std::move(g3), std::move(g4), std::move(g5), std::move(center)));
}

PyResult bartlett_test(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5) {
    return extreme_data_as_input_error(
        bartlett_test_body(std::move(g1), std::move(g2), std::move(g3), std::move(g4), std::move(g5)));
}

PyResult f_test_variances(PyValue x, PyValue y, PyValue alternative) {
    return extreme_data_as_input_error(f_test_variances_body(std::move(x), std::move(y), std::move(alternative)));
}

PyResult chi_square_variance_test(PyValue x, PyValue sigma0, PyValue alternative) {
    return extreme_data_as_input_error(
        chi_square_variance_test_body(std::move(x), std::move(sigma0), std::move(alternative)));
}

}  // namespace qv::stats
