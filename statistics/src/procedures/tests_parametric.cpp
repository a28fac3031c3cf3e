// Tests about means and proportions.
#include "procedures/tests_parametric.h"

#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/list_stats.h"
#include "numerics/normal_tails.h"
#include "numerics/t_tests.h"
#include "numerics/two_sample.h"
#include "procedures/body_tools.h"
#include "procedures/tests_guard.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/methods.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::num;

namespace {

// The raw-data two-sample tests differ only in the standard error and df.
PyResult two_sample_test(PyValue x, PyValue y, PyValue alternative, std::string_view method) {
    QS_DO(check_alternative(alternative));
    QS_LET(parts, two_sample_t(std::move(x), std::move(y), make_str(method)));
    const std::vector<PyValue>& t = parts.tuple_items();
    return t_test_outputs(t[0], t[1], t[2], std::move(alternative));
}

}  // namespace

static PyResult z_test_mean_body(PyValue xbar, PyValue mu0, PyValue sigma, PyValue n, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_SET(sigma, check_positive(std::move(sigma), desc("sigma")));
    QS_SET(n, check_whole_number(std::move(n), desc("n"), num(1)));
    QS_LET(z, (Calc(xbar) - mu0) / (sigma / sqrt(n)));
    QS_LET(p_value, p_value_for_alternative(z, alternative, normal_upper_tail(), normal_lower_tail()));
    return tools::result_dict({{"z", z}, {"p_value", p_value}});
}

static PyResult t_test_one_sample_body(PyValue x, PyValue mu0, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_SET(x, parse_finite_numbers(std::move(x), desc("data")));
    QS_DO(check_min_length(x, num(2), desc("the sample")));
    QS_LET(s, list_stdev(x, num(1)));
    QS_LET(n, len(x));
    QS_LET(m, list_mean(x));
    // Found before the constant-data check, which must not hide its error.
    QS_LET(d, Calc(m) - mu0);
    QS_LET(se, s / sqrt(n));
    QS_TEST(constant, essentially_constant(se, m));
    if (constant) return constant_data_error("x", "the t statistic is undefined");
    QS_LET(t, Calc(d) / se);
    QS_LET(df, n - 1);
    QS_LET(p_value, p_value_for_alternative(t, alternative, sample_t_upper_tail(n), sample_t_lower_tail(n)));
    return tools::result_dict({{"t", t}, {"df", df}, {"p_value", p_value}, {"mean", m}, {"standard_deviation", s}});
}

static PyResult welch_t_test_body(PyValue x, PyValue y, PyValue alternative) {
    return two_sample_test(std::move(x), std::move(y), std::move(alternative), "welch");
}

static PyResult t_test_two_sample_pooled_body(PyValue x, PyValue y, PyValue alternative) {
    return two_sample_test(std::move(x), std::move(y), std::move(alternative), "pooled");
}

static PyResult paired_t_test_body(PyValue x, PyValue y, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_LET(pair, parse_paired(std::move(x), std::move(y), num(2)));
    const PyValue xs = pair.tuple_items()[0];
    const PyValue ys = pair.tuple_items()[1];
    std::vector<PyValue> diffs;
    diffs.reserve(xs.list_items().size());
    for (size_t i = 0; i < xs.list_items().size(); ++i) {
        QS_LET(d, op_sub(xs.list_items()[i], ys.list_items()[i]));
        diffs.push_back(std::move(d));
    }
    const PyValue d = make_list(std::move(diffs));
    QS_LET(s_d, list_stdev(d, num(1)));
    QS_LET(n, len(d));
    QS_LET(m, list_mean(d));
    QS_LET(se, s_d / sqrt(n));
    // Judged against the larger of the two sample means, as R does.
    QS_LET(mx, list_mean(xs));
    QS_LET(my, list_mean(ys));
    QS_LET(scale, max_of(abs(mx), abs(my)));
    QS_SET(scale, max_of(scale, abs(m)));
    QS_TEST(constant, essentially_constant(se, scale));
    if (constant) return constant_data_error("the differences x - y", "the t statistic is undefined");
    QS_LET(df, n - 1);
    QS_LET(r, t_test_outputs(m, se, df, std::move(alternative)));
    const PyValue key = make_str("difference");
    QS_LET(mean_difference, call_method(r, "pop", std::span<const PyValue>(&key, 1)));
    QS_DO(setitem(r, make_str("mean_difference"), std::move(mean_difference)));
    return r;
}

static PyResult t_test_summary_statistics_body(PyValue m1, PyValue s1, PyValue n1, PyValue m2, PyValue s2, PyValue n2,
                                               PyValue variance, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_SET(s1, check_positive(std::move(s1), desc("s1")));
    QS_SET(s2, check_positive(std::move(s2), desc("s2")));
    QS_SET(n1, check_whole_number(std::move(n1), desc("n1"), num(2)));
    QS_SET(n2, check_whole_number(std::move(n2), desc("n2"), num(2)));
    QS_LET(v1, Calc(s1) * s1);
    QS_LET(v2, Calc(s2) * s2);
    PyValue se, df;
    if (values_equal(variance, make_str("pooled"))) {
        QS_SET(df, Calc(n1) + n2 - 2);
        QS_LET(sp2, pooled_variance(v1, n1, v2, n2, df));
        QS_SET(se, sqrt(sp2 * (1 / Calc(n1) + 1 / Calc(n2))));
    } else {
        QS_LET(a, Calc(v1) / n1);
        QS_LET(b, Calc(v2) / n2);
        QS_SET(se, sqrt(Calc(a) + b));
        QS_SET(df, welch_df(a, b, n1, n2));
    }
    QS_LET(difference, Calc(m1) - m2);
    return t_test_outputs(difference, se, df, std::move(alternative));
}

static PyResult proportion_z_test_body(PyValue x, PyValue n, PyValue p0, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_LET(xn, check_successes(std::move(x), std::move(n)));
    x = xn.tuple_items()[0];
    n = xn.tuple_items()[1];
    QS_SET(p0, check_probability(std::move(p0), desc("p0"), PyValue::boolean(true)));
    QS_LET(phat, Calc(x) / n);
    QS_LET(z, (Calc(phat) - p0) / sqrt(p0 * (1 - Calc(p0)) / n));
    QS_LET(p_value, p_value_for_alternative(z, alternative, normal_upper_tail(), normal_lower_tail()));
    QS_LET(proportion, Calc(x) / n);
    return tools::result_dict({{"z", z}, {"p_value", p_value}, {"proportion", proportion}});
}

static PyResult two_proportion_z_test_body(PyValue x1, PyValue n1, PyValue x2, PyValue n2, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_LET(first, check_successes(std::move(x1), std::move(n1)));
    x1 = first.tuple_items()[0];
    n1 = first.tuple_items()[1];
    QS_LET(second, check_successes(std::move(x2), std::move(n2)));
    x2 = second.tuple_items()[0];
    n2 = second.tuple_items()[1];
    QS_LET(pooled, (Calc(x1) + x2) / (Calc(n1) + n2));
    QS_TEST(degenerate, op_in(make_tuple({PyValue::real(0.0), PyValue::real(1.0)}), pooled));
    if (degenerate) return value_error("the pooled proportion is 0 or 1: the test is undefined");

    QS_LET(difference, Calc(x1) / n1 - Calc(x2) / n2);
    QS_LET(z, difference / sqrt(pooled * (1 - Calc(pooled)) * (1 / Calc(n1) + 1 / Calc(n2))));
    QS_LET(p_value, p_value_for_alternative(z, alternative, normal_upper_tail(), normal_lower_tail()));
    return tools::result_dict(
        {{"z", z}, {"p_value", p_value}, {"pooled_proportion", pooled}, {"difference", difference}});
}

// Finite data of extreme magnitude can still leave the doubles on the way;
// the user hears that about the data rather than an internal error.

PyResult z_test_mean(PyValue xbar, PyValue mu0, PyValue sigma, PyValue n, PyValue alternative) {
    return extreme_data_as_input_error(
        z_test_mean_body(std::move(xbar), std::move(mu0), std::move(sigma), std::move(n), std::move(alternative)));
}

PyResult t_test_one_sample(PyValue x, PyValue mu0, PyValue alternative) {
    return extreme_data_as_input_error(t_test_one_sample_body(std::move(x), std::move(mu0), std::move(alternative)));
}

PyResult welch_t_test(PyValue x, PyValue y, PyValue alternative) {
    return extreme_data_as_input_error(welch_t_test_body(std::move(x), std::move(y), std::move(alternative)));
}

PyResult t_test_two_sample_pooled(PyValue x, PyValue y, PyValue alternative) {
    return extreme_data_as_input_error(
        t_test_two_sample_pooled_body(std::move(x), std::move(y), std::move(alternative)));
}

PyResult paired_t_test(PyValue x, PyValue y, PyValue alternative) {
    return extreme_data_as_input_error(paired_t_test_body(std::move(x), std::move(y), std::move(alternative)));
}

PyResult t_test_summary_statistics(PyValue m1, PyValue s1, PyValue n1, PyValue m2, PyValue s2, PyValue n2,
                                   PyValue variance, PyValue alternative) {
    return extreme_data_as_input_error(t_test_summary_statistics_body(std::move(m1), std::move(s1), std::move(n1),
                                                                         std::move(m2), std::move(s2), std::move(n2),
                                                                         std::move(variance), std::move(alternative)));
}

PyResult proportion_z_test(PyValue x, PyValue n, PyValue p0, PyValue alternative) {
    return extreme_data_as_input_error(
        proportion_z_test_body(std::move(x), std::move(n), std::move(p0), std::move(alternative)));
}

PyResult two_proportion_z_test(PyValue x1, PyValue n1, PyValue x2, PyValue n2, PyValue alternative) {
    return extreme_data_as_input_error(
        two_proportion_z_test_body(std::move(x1), std::move(n1), std::move(x2), std::move(n2), std::move(alternative)));
}

}  // namespace qv::stats
