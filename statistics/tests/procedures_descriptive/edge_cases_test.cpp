// Exact results that depend on the order of the floating-point operations,
// the kinds of the values (an Int count, a Float statistic), key orders, and
// the cases where the data would leave the doubles. The expected doubles are
// the ones the procedures' definitions give (each checked against CPython
// evaluating the same expression in the same order).
#include <gtest/gtest.h>

#include <limits>
#include <cmath>
#include <string>

#include "../support.h"
#include "procedures/critical_values.h"
#include "procedures/dispersion.h"
#include "procedures/effect_sizes.h"
#include "procedures/intervals.h"
#include "procedures/means.h"
#include "procedures/moments.h"
#include "procedures/positions.h"
#include "procedures/sampling.h"
#include "stats_model/dispatch.h"

namespace qv::stats {
namespace {

using namespace testing;

// Both ends are included, so seq(1, 100) has 100 values; from greater than to gives an empty list.
PyValue seq(int from, int to) {
    std::vector<double> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return make_float_list(v);
}

// Whole results are compared as text, so a changed key order, an Int count turned Float, or a
// different last digit fails. Rearranging a formula in a way that is equal on paper can therefore
// break a case: the harmonic mean of 40 and 60 is 48 by algebra, yet 47.99999999999999 is what is
// expected.
TEST(DescriptiveEdgeCases, ExactResults) {
    // Two traces for the spread and the means. For 2, 4, 4, 4, 5, 5, 7, 9 the mean is 5 and the
    // squared deviations add up to 32: 32 / 7 = 4.571... for the sample, 32 / 8 = 4 for the
    // population. For the trimmed mean, 0.3 of 3 values is 0.9 and removes none, but 0.29 * 100
    // comes out just below 29 in doubles and must still remove 29, so a plain truncation of the
    // product is not enough.
    const struct {
        const char* what;
        // The bodies run while the table is being built, before the first comparison in the loop.
        PyResult got;
        // Traces for the positions. The 90th percentile of five values, linear, lies 0.9 * 4 = 3.6
        // steps past the first: 40 + 0.6 * 10 = 46. With weibull the place is 0.9 * 6 = 5.4, past
        // the fifth value, so the last one is the answer. The method "Linear" gives 6.75, the
        // weibull result (place 2.75), where linear would give 7.25: the text is matched exactly.
        // The upper outlier fence is 8.5 + 1.5 * 5 = 16, and a value equal to it is not listed.
        const char* expected;
    } cases[] = {
        // spread: the mean stays in front of the two spread measures; n is an Int
        {"sample variance", run(sample_variance, Floats({2, 4, 4, 4, 5, 5, 7, 9})),
         "ok: {'mean': 5.0, 'n': 8, 'variance': 4.571428571428571, 'standard_deviation': 2.138089935299395}"},
        {"sample sd", run(sample_standard_deviation, Floats({2, 4, 4, 4, 5, 5, 7, 9})),
         "ok: {'mean': 5.0, 'n': 8, 'standard_deviation': 2.138089935299395, 'variance': 4.571428571428571}"},
        {"population variance", run(population_variance, Floats({2, 4, 4, 4, 5, 5, 7, 9})),
         "ok: {'mean': 5.0, 'n': 8, 'variance': 4.0, 'standard_deviation': 2.0}"},
        {"population sd of one value", run(population_standard_deviation, Floats({3.5})),
         "ok: {'mean': 3.5, 'n': 1, 'standard_deviation': 0.0, 'variance': 0.0}"},
        {"standard error", run(standard_error_of_mean, Floats({12, 15, 11, 18, 14})),
         "ok: {'standard_error': 1.224744871391589, 'standard_deviation': 2.7386127875258306, 'n': 5}"},
        {"cv: 100 s / mean, not 100 cv", run(coefficient_of_variation, Floats({52, 48, 50, 55, 45})),
         "ok: {'cv': 0.07615773105863909, 'cv_percent': 7.6157731058639095, 'mean': 50.0, 'standard_deviation': 3.8078865529319543}"},
        {"cv of equal values", run(coefficient_of_variation, Floats({5, 5})),
         "ok: {'cv': 0.0, 'cv_percent': 0.0, 'mean': 5.0, 'standard_deviation': 0.0}"},
        {"mean absolute deviation", run(mean_absolute_deviation, Floats({10, 15, 20, 30, 50})),
         "ok: {'mean_absolute_deviation': 12.0, 'mean': 25.0}"},
        {"median absolute deviation", run(median_absolute_deviation, Floats({1, 1, 2, 2, 4, 6, 9})),
         "ok: {'median_absolute_deviation': 1.0, 'median': 2.0}"},
        {"median absolute deviation, an outlier", run(median_absolute_deviation, Floats({10, 12, 13, 15, 1e6})),
         "ok: {'median_absolute_deviation': 2.0, 'median': 13.0}"},
        {"median absolute deviation, even count", run(median_absolute_deviation, Floats({1, 2})),
         "ok: {'median_absolute_deviation': 0.5, 'median': 1.5}"},
        {"median absolute deviation of three tenths", run(median_absolute_deviation, Floats({0.1, 0.1, 0.1})),
         "ok: {'median_absolute_deviation': 0.0, 'median': 0.1}"},
        {"z-score", run(z_score, F(42), F(50), F(4)), "ok: {'z': -2.0}"},
        {"z-score at the mean", run(z_score, F(7), F(7), F(2)), "ok: {'z': 0.0}"},
        // means
        {"weighted mean", run(weighted_mean, Floats({90, 80, 70}), Floats({3, 2, 1})),
         "ok: {'weighted_mean': 83.33333333333333, 'total_weight': 6.0}"},
        {"weighted mean, grades", run(weighted_mean, Floats({3.7, 3.0, 4.0}), Floats({4, 3, 2})),
         "ok: {'weighted_mean': 3.533333333333333, 'total_weight': 9.0}"},
        {"weighted mean, a zero weight", run(weighted_mean, Floats({5, 7}), Floats({0, 1})),
         "ok: {'weighted_mean': 7.0, 'total_weight': 1.0}"},
        {"weighted mean, a weight of -0.0", run(weighted_mean, Floats({5, 7}), Floats({-0.0, 1})),
         "ok: {'weighted_mean': 7.0, 'total_weight': 1.0}"},
        {"trimmed mean", run(trimmed_mean, Floats({2, 4, 5, 6, 7, 8, 9, 10, 12, 50}), F(0.1)),
         "ok: {'trimmed_mean': 7.625, 'removed_each_end': 1}"},
        {"trimmed mean, a quarter", run(trimmed_mean, Floats({3, 8, 1, 9, 4, 6, 100, 5}), F(0.25)),
         "ok: {'trimmed_mean': 5.75, 'removed_each_end': 2}"},
        {"trimmed mean, 0.9 truncated", run(trimmed_mean, Floats({1, 2, 3}), F(0.3)),
         "ok: {'trimmed_mean': 2.0, 'removed_each_end': 0}"},
        {"trimmed mean, 0.29 of 100 is 29", run(trimmed_mean, seq(1, 100), F(0.29)),
         "ok: {'trimmed_mean': 50.5, 'removed_each_end': 29}"},
        {"harmonic mean: not 48", run(harmonic_mean, Floats({40, 60})), "ok: {'harmonic_mean': 47.99999999999999}"},
        {"harmonic mean", run(harmonic_mean, Floats({1, 2, 4})), "ok: {'harmonic_mean': 1.7142857142857142}"},
        {"geometric mean", run(geometric_mean, Floats({2, 8})), "ok: {'geometric_mean': 4.0}"},
        // positions
        {"percentile, linear", run(percentile, Floats({15, 20, 35, 40, 50}), F(90), S("linear")), "ok: {'percentile': 46.0}"},
        {"percentile, weibull beyond the last", run(percentile, Floats({15, 20, 35, 40, 50}), F(90), S("weibull")),
         "ok: {'percentile': 50.0}"},
        {"percentile, weibull before the first", run(percentile, Floats({15, 20, 35, 40, 50}), F(10), S("weibull")),
         "ok: {'percentile': 15.0}"},
        {"percentile 0 and 100 are allowed", run(percentile, Floats({15, 20, 35, 40, 50}), F(100), S("weibull")),
         "ok: {'percentile': 50.0}"},
        {"percentile, a method text other than linear", run(percentile, Floats({3, 6, 7, 8, 8, 10, 13, 15, 16, 20}), F(25), S("Linear")),
         "ok: {'percentile': 6.75}"},
        {"five numbers of two values", run(five_number_summary, Floats({3, 1}), S("linear")),
         "ok: {'minimum': 1.0, 'q1': 1.5, 'median': 2.0, 'q3': 2.5, 'maximum': 3.0, 'iqr': 1.0}"},
        {"five numbers, weibull", run(five_number_summary, Floats({6, 47, 49, 15, 42, 41, 7, 39, 43, 40, 36}), S("weibull")),
         "ok: {'minimum': 6.0, 'q1': 15.0, 'median': 40.0, 'q3': 43.0, 'maximum': 49.0, 'iqr': 28.0}"},
        {"outliers: a value on the fence is not one", run(iqr_outliers, Floats({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16})),
         "ok: {'lower_fence': -4.0, 'upper_fence': 16.0, 'outliers': [], 'q1': 3.5, 'q3': 8.5, 'iqr': 5.0}"},
        {"outliers of equal values", run(iqr_outliers, Floats({5, 5, 5, 5})),
         "ok: {'lower_fence': 5.0, 'upper_fence': 5.0, 'outliers': [], 'q1': 5.0, 'q3': 5.0, 'iqr': 0.0}"},
        // moments
        {"skewness", run(skewness_kurtosis, Floats({2, 3, 3, 4, 8, 12, 20})),
         "ok: {'skewness': 1.3998537567794695, 'excess_kurtosis': 1.372063741027569, 'skewness_biased': 1.0800106206404578, "
         "'excess_kurtosis_biased': -0.1783067745718463}"},
        {"skewness, eight values", run(skewness_kurtosis, Floats({1, 2, 2, 3, 3, 3, 4, 10})),
         "ok: {'skewness': 2.240256043894075, 'excess_kurtosis': 5.6691358024691345, 'skewness_biased': 1.7962008374788356, "
         "'excess_kurtosis_biased': 2.0329218106995883}"},
        {"kurtosis of 1 to 4 through rounding", run(skewness_kurtosis, Floats({1, 2, 3, 4})),
         "ok: {'skewness': 0.0, 'excess_kurtosis': -1.200000000000001, 'skewness_biased': 0.0, 'excess_kurtosis_biased': -1.36}"},
        {"frequency table", run(frequency_table_statistics, Floats({1, 2, 3, 4}), Floats({3, 5, 8, 4})),
         "ok: {'mean': 2.65, 'sample_standard_deviation': 0.9880869341680844, 'population_standard_deviation': 0.9630680142129111, 'n': 20}"},
        {"frequency table, zero frequencies", run(frequency_table_statistics, Floats({10, 20, 30}), Floats({0, 2, 0})),
         "ok: {'mean': 20.0, 'sample_standard_deviation': 0.0, 'population_standard_deviation': 0.0, 'n': 2}"},
        {"frequency table, repeated values", run(frequency_table_statistics, Floats({2, 2, 5}), Floats({1, 2, 1})),
         "ok: {'mean': 2.75, 'sample_standard_deviation': 1.5, 'population_standard_deviation': 1.299038105676658, 'n': 4}"},
        // intervals, sampling, effect size
        {"variance interval of equal values", run(ci_variance, Floats({4, 4, 4}), F(0.9)),
         "ok: {'variance': 0.0, 'lower': 0.0, 'upper': 0.0, 'sd_lower': 0.0, 'sd_upper': 0.0}"},
        {"sample mean below", run(sample_mean_probability_below, F(52), F(50), F(10), I(25)),
         "ok: {'probability': 0.8413447460685429, 'z': 1.0, 'standard_error': 2.0}"},
        {"Cohen's d", run(cohens_d, Floats({12, 15, 11, 18, 14}), Floats({10, 9, 13, 11, 8})),
         "ok: {'d': 1.6057930839841819, 'hedges_g': 1.4503937532760351, 'pooled_sd': 2.3664319132398464}"},
        {"Cohen's d, one constant sample", run(cohens_d, Floats({1, 1}), Floats({3, 4})),
         "ok: {'d': -5.0, 'hedges_g': -2.8571428571428568, 'pooled_sd': 0.5}"},
        {"Cohen's d of equal samples", run(cohens_d, Floats({3, 4, 5}), Floats({3, 4, 5})),
         "ok: {'d': 0.0, 'hedges_g': 0.0, 'pooled_sd': 1.0}"},
    };
    // The effect size with one constant sample shows that a single zero variance is allowed: the
    // means are 1 and 3.5, the pooled variance is (0 + 0.5) / 2 = 0.25, so d = -2.5 / 0.5 = -5,
    // and the factor 1 - 3 / 7 makes it -2.857... for hedges_g.
    for (const auto& c : cases) EXPECT_EQ(outcome(c.got), c.expected) << c.what;
}

// Results fixed by the tail rules rather than by digits: the upper tail is
// taken directly, a tails text other than the two exact choices is the left
// tail, and the two chi-square tails meet at the median.
TEST(DescriptiveEdgeCases, TailRules) {
    // The standard error is 10 / sqrt(25) = 2, so z = (52 - 50) / 2 = 1, and the upper tail is
    // asked for.
    EXPECT_EQ(outcome(run(sample_mean_probability_above, F(52), F(50), F(10), I(25))),
              "ok: {'probability': 0.15865525393145707, 'z': 1.0, 'standard_error': 2.0}");
    // Below the mean z turns negative: (97 - 100) / (15 / 6) = -1.2. The upper tail is then the
    // large one, and the next check takes the small lower tail of the same data.
    EXPECT_EQ(outcome(run(sample_mean_probability_above, F(97), F(100), F(15), I(36))),
              "ok: {'probability': 0.8849303297782917, 'z': -1.2, 'standard_error': 2.5}");
    EXPECT_EQ(outcome(run(sample_mean_probability_below, F(97), F(100), F(15), I(36))),
              "ok: {'probability': 0.1150696702217083, 'z': -1.2, 'standard_error': 2.5}");
    EXPECT_EQ(outcome(run(sample_mean_probability_above, F(50), F(50), F(10), I(4))),
              "ok: {'probability': 0.5, 'z': 0.0, 'standard_error': 5.0}");
    // With n = 1 the standard error is sigma itself; at the mean both tails are 0.5 and z is a
    // plain 0.0, not -0.0.
    EXPECT_EQ(outcome(run(sample_mean_probability_below, F(50), F(50), F(10), I(1))),
              "ok: {'probability': 0.5, 'z': 0.0, 'standard_error': 10.0}");

    const PyResult right = run(z_critical_value, F(0.05), S("right-tailed"));
    ASSERT_TRUE(right.ok());
    // Read by position, so the critical value has to stay the first output.
    const double r = right.value().dict_items()[0].second.as_float();
    // "Two-tailed" with a capital, a shortened text and an empty one fall through to the left tail
    // instead of being refused. The comparison is exact: the left value must mirror the right one
    // to the last bit.
    for (const char* other : {"left-tailed", "Two-tailed", "two", ""}) {
        const PyResult left = run(z_critical_value, F(0.05), S(other));
        ASSERT_TRUE(left.ok()) << other;
        EXPECT_EQ(left.value().dict_items()[0].second.as_float(), -r) << other;
    }
    const PyResult t_right = run(t_critical_value, I(7), F(0.1), S("right-tailed"));
    // The same rule for Student's t, where only the letter case differs from a valid choice.
    const PyResult t_left = run(t_critical_value, I(7), F(0.1), S("RIGHT-TAILED"));
    ASSERT_TRUE(t_right.ok() && t_left.ok());
    EXPECT_EQ(t_left.value().dict_items()[0].second.as_float(), -t_right.value().dict_items()[0].second.as_float());

    // At alpha 0.5 the right and the left critical value both cut off half the distribution, so
    // the first two outputs must be the same double. The degrees of freedom need not be whole.
    const PyResult median = run(chi_square_critical_value, F(3.5), F(0.5));
    ASSERT_TRUE(median.ok());
    EXPECT_EQ(median.value().dict_items()[0].second.as_float(), median.value().dict_items()[1].second.as_float());
}

// The procedure as the table registers it: its answers pass through the
// guard registered with it.
PyResult registered(std::string_view key, std::vector<PyValue> args) {
    // An unknown key becomes an ordinary value error, so the test fails on the text it compares
    // and no null entry is dereferenced. Calling through entry->body matters: run on the plain
    // function would go round the guard.
    const ProcedureEntry* entry = find_procedure_entry(key);
    if (entry == nullptr) return value_error("no procedure " + std::string(key));
    return entry->body(args);
}

// Data whose powers leave the doubles: the spread procedures say so in
// words; skewness and kurtosis, which do not depend on the scale, are
// computed on data scaled by a power of two and agree with the unscaled
// results.
TEST(DescriptiveEdgeCases, DataBeyondTheDoubles) {
    const std::string too_large = value_msg("the values are too large in magnitude for floating-point arithmetic");
    // The squares are 1e400, far above the largest double of about 1.8e308.
    EXPECT_EQ(outcome(registered("sample_variance", {Floats({1e200, -1e200, 3.0})})), too_large);
    // Here the sum already leaves the doubles: 1e308 + 1.7e308 = 2.7e308.
    EXPECT_EQ(outcome(registered("population_standard_deviation", {Floats({1e308, 1.7e308})})), too_large);
    // Squares beyond the doubles, spreads within them: scaled first.
    const PyResult table = run(frequency_table_statistics, Floats({1e300, 0.0}), Floats({1.0, 1.0}));
    ASSERT_TRUE(table.ok());
    // The mean is 5e299 and both deviations have that size. The sample value divides the two
    // squares by 1, giving 5e299 * sqrt(2); the population value divides by 2, giving 5e299.
    // Squared directly they would be about 2.5e599. Outputs 1 and 2 are the two standard
    // deviations, after the mean.
    EXPECT_EQ(table.value().dict_items()[1].second.as_float(), 5e299 * std::sqrt(2.0));
    EXPECT_EQ(table.value().dict_items()[2].second.as_float(), 5e299);
    // Squares of 1e160 are 1e320; one such sample is enough, although the other is harmless.
    EXPECT_EQ(outcome(registered("cohens_d", {Floats({1e160, -1e160}), Floats({1.0, 2.0})})), too_large);
    EXPECT_EQ(outcome(registered("ci_variance", {Floats({1e160, -1e160}), F(0.95)})), too_large);

    const PyResult plain = run(skewness_kurtosis, Floats({2, 3, 3, 4, 8, 12, 20}));
    // The factor 1e150 is not a power of two, so these values are already rounded before the body
    // sees them; that is why they are compared with a tolerance further down and not as text.
    const PyResult huge = run(skewness_kurtosis, Floats({2e150, 3e150, 3e150, 4e150, 8e150, 12e150, 20e150}));
    // Multiplying small whole numbers by 2^-1000 changes the exponent alone and stays within the
    // normal doubles, so nothing is rounded and the result must match the plain data digit for
    // digit.
    const PyResult tiny = run(skewness_kurtosis, Floats({0x1p-1000 * 2, 0x1p-1000 * 3, 0x1p-1000 * 3, 0x1p-1000 * 4,
                                                    0x1p-1000 * 8, 0x1p-1000 * 12, 0x1p-1000 * 20}));
    const PyResult scaled = run(skewness_kurtosis, Floats({0x1p-1000 * 2, 0x1p-1000 * 3, 0x1p-1000 * 3, 0x1p-1000 * 4,
                                                      0x1p-1000 * 8, 0x1p-1000 * 12, 0x1p-1000 * 20}));
    ASSERT_TRUE(plain.ok() && huge.ok() && tiny.ok());
    EXPECT_EQ(outcome(tiny), outcome(plain));
    EXPECT_EQ(outcome(scaled), outcome(tiny));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(huge.value().dict_items()[i].second.as_float(), plain.value().dict_items()[i].second.as_float(), 1e-12);
    // Fourth powers below the smallest double do not make "all values equal".
    const PyResult small = run(skewness_kurtosis, Floats({0x1p-600, 0.0, 0.0, 0.0}));
    // 2^-600 squared is 2^-1200, already below the smallest double, 2^-1074. Without scaling the
    // spread would come out as zero and the data would be refused as constant.
    ASSERT_TRUE(small.ok()) << outcome(small);
    EXPECT_EQ(outcome(small), outcome(run(skewness_kurtosis, Floats({1, 0, 0, 0}))));
}

// A proportion within rounding of one half still leaves a value to average.
TEST(DescriptiveEdgeCases, TrimmingNeverRemovesEverything) {
    // The product is 0.9999999999999998. Taking it as 1, the way 0.29 of 100 is taken as 29, would
    // remove both values, so the count must fall back to 0.
    EXPECT_EQ(outcome(run(trimmed_mean, Floats({1, 2}), F(0.4999999999999999))),
              "ok: {'trimmed_mean': 1.5, 'removed_each_end': 0}");
    // The product is just below 2, and cutting 2 from each end would leave nothing. One is cut,
    // and 2 and 3 are averaged.
    EXPECT_EQ(outcome(run(trimmed_mean, Floats({4, 1, 3, 2}), F(0.4999999999999999))),
              "ok: {'trimmed_mean': 2.5, 'removed_each_end': 1}");
    // With an odd count the middle value survives: the product is just below 1.5, one goes from
    // each end, and 3 is left.
    EXPECT_EQ(outcome(run(trimmed_mean, Floats({5, 1, 3}), F(0.4999999999999999))),
              "ok: {'trimmed_mean': 3.0, 'removed_each_end': 1}");
}

TEST(DescriptiveEdgeCases, BodiesLeaveTheirInputsAlone) {
    // Both lists are deliberately out of order, so a body that sorts the caller's list in place
    // changes the printed form checked at the end. The results are discarded, because the effect
    // on the inputs is what counts here.
    const PyValue x = Floats({3, 1, 2, 10, 7});
    const PyValue y = Floats({2, 9, 4});
    const std::string before = repr(x);
    (void)run(trimmed_mean, x, F(0.2));
    (void)run(five_number_summary, x, S("weibull"));
    (void)run(iqr_outliers, x);
    (void)run(median_absolute_deviation, x);
    (void)run(ci_two_means, x, y, F(0.9), S("welch"));
    (void)run(cohens_d, x, y);
    EXPECT_EQ(repr(x), before);
    EXPECT_EQ(repr(y), "[2.0, 9.0, 4.0]");
}

}  // namespace
}  // namespace qv::stats
