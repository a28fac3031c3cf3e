// Tests about means and proportions.
#include "procedures/tests_parametric.h"

#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/list_stats.h"
#include "numerics/normal_tails.h"
#include "numerics/t_tests.h"
#include "numerics/two_sample.h"
#include "procedures/shared_steps.h"
#include "procedures/tests_guard.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/methods.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {


namespace {

// The raw-data two-sample tests differ only in the standard error and df.
Num two_sample_test(const Num& x, const Num& y, const Num& alternative, std::string_view method) {
    // The alternative is checked before the samples are touched, so a bad one is reported ahead of
    // any fault in the data.
    must(check_alternative(alternative));
    // two_sample_t does the work that depends on method and gives a tuple of the difference of
    // means, its standard error and the degrees of freedom, the order t_test_outputs takes them
    // in.
    Num parts = two_sample_t(x, y, make_str(method));
    // t refers to items inside the tuple, so parts has to stay alive until the outputs are made.
    const std::vector<PyValue>& t = parts.py().tuple_items();
    return t_test_outputs(t[0], t[1], t[2], alternative);
}

}  // namespace

// Divides the distance from mu0 by the standard error of the mean. With xbar = 103, mu0 = 100,
// sigma = 10 and n = 25 the error is 10 / 5 = 2 and z = 1.5.
Num z_test_mean(Num xbar, Num mu0, Num sigma, Num n, Num alternative) {
    must(check_alternative(alternative));
    sigma = check_positive(sigma, desc("sigma"));
    n = check_whole_number(n, desc("n"), int_value(1));
    Num z = (xbar - mu0) / (sigma / sqrt(n));
    Num p_value = p_value_for_alternative(z, alternative, normal_upper_tail(), normal_lower_tail());
    return tools::result_dict({{"z", z}, {"p_value", p_value}});
}

Num t_test_one_sample(Num x, Num mu0, Num alternative) {
    must(check_alternative(alternative));
    x = parse_finite_numbers(x, desc("data"));
    // Two values are the least that leave n - 1 above zero, which both the standard deviation and
    // df need.
    must(check_min_length(x, int_value(2), desc("the sample")));
    Num s = list_stdev(x, int_value(1));
    Num n = len(x);
    Num m = list_mean(x);
    // Found before the constant-data check, which must not hide its error.
    Num d = m - mu0;
    Num se = s / sqrt(n);
    // The error is judged against the size of the mean, so that spread which is only rounding
    // noise does not pass for a real divisor.
    if (must(essentially_constant(se, m))) fail(constant_data_error("x", "the t statistic is undefined"));
    Num t = d / se;
    Num df = n - 1;
    // The tail functions are built from n, not from df; passing df here would shift the p-value.
    Num p_value = p_value_for_alternative(t, alternative, sample_t_upper_tail(n), sample_t_lower_tail(n));
    return tools::result_dict({{"t", t}, {"df", df}, {"p_value", p_value}, {"mean", m}, {"standard_deviation", s}});
}

Num welch_t_test(Num x, Num y, Num alternative) { return two_sample_test(x, y, alternative, "welch"); }

Num t_test_two_sample_pooled(Num x, Num y, Num alternative) { return two_sample_test(x, y, alternative, "pooled"); }

// Reduces the pairs to one list of differences and tests its mean against zero. For x = 5, 7, 9
// and y = 4, 5, 6 the differences are 1, 2, 3, so m = 2, s_d = 1, se = 0.577 and t = 3.464 on 2
// degrees of freedom.
Num paired_t_test(Num x, Num y, Num alternative) {
    must(check_alternative(alternative));
    Num pair = parse_paired(x, y, int_value(2));
    const PyValue xs = pair.py().tuple_items()[0];
    const PyValue ys = pair.py().tuple_items()[1];
    std::vector<PyValue> diffs;
    diffs.reserve(xs.list_items().size());
    // Value i of x is matched with value i of y. The loop is bounded by xs alone, so it relies on
    // parse_paired giving lists of equal length.
    for (size_t i = 0; i < xs.list_items().size(); ++i) diffs.push_back(Num(xs.list_items()[i]) - ys.list_items()[i]);
    const Num d = make_list(std::move(diffs));
    Num s_d = list_stdev(d, int_value(1));
    Num n = len(d);
    Num m = list_mean(d);
    Num se = s_d / sqrt(n);
    // Judged against the larger of the two sample means, as R does.
    Num mx = list_mean(xs);
    Num my = list_mean(ys);
    // The mean difference alone is a poor yardstick: it can be near zero while x and y are large,
    // and the rounding error of x - y follows the size of x and y.
    Num scale = max_of(max_of(abs(mx), abs(my)), abs(m));
    if (must(essentially_constant(se, scale)))
        fail(constant_data_error("the differences x - y", "the t statistic is undefined"));
    Num df = n - 1;
    return t_test_outputs(m, se, df, alternative, "mean_difference");
}

// Needs no constant-data check, because both standard deviations must be positive and so se cannot
// vanish for want of spread.
Num t_test_summary_statistics(Num m1, Num s1, Num n1, Num m2, Num s2, Num n2, Num variance, Num alternative) {
    must(check_alternative(alternative));
    s1 = check_positive(s1, desc("s1"));
    s2 = check_positive(s2, desc("s2"));
    // Each size must be at least 2, since the variances rest on n1 - 1 and n2 - 1 degrees of
    // freedom.
    n1 = check_whole_number(n1, desc("n1"), int_value(2));
    n2 = check_whole_number(n2, desc("n2"), int_value(2));
    Num v1 = s1 * s1;
    Num v2 = s2 * s2;
    Num se, df;
    // With s1 = 2, n1 = 10, s2 = 3 and n2 = 15, df is 23, the pooled variance is 162 / 23 = 7.043
    // and se = 1.083.
    if (values_equal(variance, make_str("pooled"))) {
        df = n1 + n2 - 2;
        Num sp2 = pooled_variance(v1, n1, v2, n2, df);
        se = sqrt(sp2 * (1 / n1 + 1 / n2));
    } else {
        // A value of variance other than "pooled" lands here. The same figures give a = 0.4, b =
        // 0.6 and se = 1.
        Num a = v1 / n1;
        Num b = v2 / n2;
        se = sqrt(a + b);
        df = welch_df(a, b, n1, n2);
    }
    return t_test_outputs(m1 - m2, se, df, alternative);
}

// The standard error comes from p0, not from the observed proportion, so a sample of all successes
// or none still has a defined z. For x = 60, n = 100 and p0 = 0.5, z = 0.1 / 0.05 = 2.
Num proportion_z_test(Num x, Num n, Num p0, Num alternative) {
    must(check_alternative(alternative));
    Num xn = check_successes(x, n);
    // From here on x and n are the checked values, not the ones passed in.
    x = xn.py().tuple_items()[0];
    n = xn.py().tuple_items()[1];
    p0 = check_probability(p0, desc("p0"), PyValue::boolean(true));
    Num phat = x / n;
    Num z = (phat - p0) / sqrt(p0 * (1 - p0) / n);
    Num p_value = p_value_for_alternative(z, alternative, normal_upper_tail(), normal_lower_tail());
    return tools::result_dict({{"z", z}, {"p_value", p_value}, {"proportion", x / n}});
}

// Under the hypothesis both groups share one proportion, so the error uses the pooled one. With 30
// of 100 against 20 of 100, pooled = 0.25, difference = 0.1 and z = 0.1 / 0.0612 = 1.63.
Num two_proportion_z_test(Num x1, Num n1, Num x2, Num n2, Num alternative) {
    must(check_alternative(alternative));
    Num first = check_successes(x1, n1);
    x1 = first.py().tuple_items()[0];
    n1 = first.py().tuple_items()[1];
    Num second = check_successes(x2, n2);
    x2 = second.py().tuple_items()[0];
    n2 = second.py().tuple_items()[1];
    Num pooled = (x1 + x2) / (n1 + n2);
    // When both groups are all successes or all failures, pooled * (1 - pooled) is zero and z
    // would divide by it.
    if (must(op_in(make_tuple({PyValue::real(0.0), PyValue::real(1.0)}), pooled)))
        fail(value_error("the pooled proportion is 0 or 1: the test is undefined"));

    Num difference = x1 / n1 - x2 / n2;
    Num z = difference / sqrt(pooled * (1 - pooled) * (1 / n1 + 1 / n2));
    Num p_value = p_value_for_alternative(z, alternative, normal_upper_tail(), normal_lower_tail());
    return tools::result_dict(
        {{"z", z}, {"p_value", p_value}, {"pooled_proportion", pooled}, {"difference", difference}});
}

}  // namespace qv::stats
