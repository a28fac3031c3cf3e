// The user-facing messages of the procedures: through the engine, where a
// request can reach the body, each comes back as INVALID_INPUT with the
// capability's name in front; the ones the engine's own input checks stand
// in front of are tested on the bodies directly. The order of the checks
// decides which message a request with several faults gets.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "../support.h"
#include "compute/solve_json.h"
#include "json/json.h"
#include "model/solve.h"
#include "procedures/critical_values.h"
#include "procedures/dispersion.h"
#include "procedures/effect_sizes.h"
#include "procedures/intervals.h"
#include "procedures/means.h"
#include "procedures/moments.h"
#include "procedures/positions.h"
#include "procedures/sampling.h"
#include "stats_model/registration.h"

namespace qv::stats {
namespace {

using namespace testing;

// Both constants go to the bodies directly; the JSON requests in this file reach their faults with
// finite numbers.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Joins outcome and message with one space so that a single comparison covers both. An answer that
// does not parse gives a fixed text that equals no expected string, so the test fails with the
// request printed and the loop goes on.
std::string outcome_and_message(std::string_view request) {
    json::ParseResult r = json::parse(solve_json(statistics_model(), request));
    if (!r.ok()) return "unreadable answer";
    return std::string(r.value().get("outcome").as_string()) + " " + std::string(r.value().get("message").as_string());
}

// These requests are finite numbers in lists long enough to pass the engine's reading, so the
// refusal comes from the calculation behind it. Where a request has several faults, the expected
// text shows which check comes first: df before alpha for t; df1, then df2, then alpha for F;
// sigma, s and the sample data before the confidence level. Moving a check in a body changes what
// the user is told even though the request is refused either way.
TEST(DescriptiveMessages, ThroughTheEngine) {
    // Limits worth knowing before changing a check. The coefficient of variation refuses a mean of
    // exactly 0 (-1 and 1) as well as a negative one. A trimming proportion of 0.5 is already too
    // much. Weights of 0, 0, 0 are each allowed but their sum is not. Frequencies 1, 0, 0 are
    // whole and non-negative, yet their total of 1 is below 2. For the Wald interval x = n is
    // refused with the advice to use Wilson, while x = 121 of 120, which breaks that rule too,
    // gets the message that x exceeds n: that check has to stay in front.
    const struct {
        // Some requests are legal on their face and fail through rounding. An alpha of 1e-17 lies
        // strictly between 0 and 1, but 1 - 1e-17 is exactly 1 in doubles. A confidence of
        // 0.9999999999999999 is the largest double below 1; adding half of what is left to 1 also
        // rounds to 1. These cases expect the second wording, "a probability strictly between 0
        // and 1 is required", and not the one that names alpha or the confidence level, so both
        // checks are needed.
        const char* request;
        // The text after the outcome, with the full stop that ends it. Refusals about a rule of
        // the procedure carry the capability's title in front; the two about magnitude carry the
        // input's symbol x instead. The standard error case shows why the outputs matter too: the
        // standard error would be 2.4e308 / sqrt(2) = 1.7e308, which still fits, but the standard
        // deviation given next to it does not.
        const char* expected;
    } cases[] = {
        // spread
        {R"({"key":"coefficient_of_variation","inputs":{"x":"-5, -3, -1"}})",
         "Coefficient of variation: the coefficient of variation needs a positive mean (ratio-scale data)."},
        {R"({"key":"coefficient_of_variation","inputs":{"x":"-1, 1"}})",
         "Coefficient of variation: the coefficient of variation needs a positive mean (ratio-scale data)."},
        {R"({"key":"z_score","inputs":{"x":85,"mu":70,"sigma":0}})",
         "z-score of a value: the standard deviation must be a positive number."},
        {R"({"key":"z_score","inputs":{"x":85,"mu":70,"sigma":-3}})",
         "z-score of a value: the standard deviation must be a positive number."},
        {R"({"key":"sample_variance","inputs":{"x":"1e200, -1e200, 3"}})",
         "x: the values are too large in magnitude for floating-point arithmetic."},
        // The standard deviation it reports, 2.4e308, is beyond the doubles.
        {R"({"key":"standard_error_of_mean","inputs":{"x":"-1.7e308, 1.7e308"}})",
         "x: the values are too large in magnitude for floating-point arithmetic."},
        // means
        {R"({"key":"weighted_mean","inputs":{"x":"90, 80, 70","w":"3, 2"}})",
         "Weighted mean: values and weights must have the same length."},
        {R"({"key":"weighted_mean","inputs":{"x":"90, 80, 70","w":"1, -1, 1"}})",
         "Weighted mean: weights must be non-negative with a positive sum."},
        {R"({"key":"weighted_mean","inputs":{"x":"90, 80, 70","w":"0, 0, 0"}})",
         "Weighted mean: weights must be non-negative with a positive sum."},
        {R"({"key":"trimmed_mean","inputs":{"x":"1, 2, 3","proportion":0.5}})",
         "Trimmed mean: the proportion cut from each end must be at least 0 and below 0.5."},
        {R"({"key":"trimmed_mean","inputs":{"x":"1, 2, 3","proportion":-0.1}})",
         "Trimmed mean: the proportion cut from each end must be at least 0 and below 0.5."},
        {R"({"key":"harmonic_mean","inputs":{"x":"0, 2"}})", "Harmonic mean: all values must be positive."},
        {R"({"key":"geometric_mean","inputs":{"x":"2, -8"}})", "Geometric mean: all values must be positive."},
        // positions and moments
        {R"({"key":"percentile","inputs":{"x":"15, 20, 35","p":150}})",
         "Percentile of a data set: the percentile must be between 0 and 100."},
        {R"({"key":"percentile","inputs":{"x":"15, 20, 35","p":-0.5,"method":"weibull"}})",
         "Percentile of a data set: the percentile must be between 0 and 100."},
        {R"({"key":"skewness_kurtosis","inputs":{"x":"5, 5, 5, 5"}})",
         "Skewness and kurtosis: the values of x are constant: skewness and kurtosis are undefined."},
        {R"({"key":"frequency_table_statistics","inputs":{"x":"10, 20, 30","f":"2, 5"}})",
         "Mean and standard deviation of a frequency table: values and frequencies must have the same length."},
        {R"({"key":"frequency_table_statistics","inputs":{"x":"10, 20, 30","f":"2, 5.5, 3"}})",
         "Mean and standard deviation of a frequency table: frequencies must be whole numbers >= 0."},
        {R"({"key":"frequency_table_statistics","inputs":{"x":"10, 20, 30","f":"1, -1, 2"}})",
         "Mean and standard deviation of a frequency table: frequencies must be whole numbers >= 0."},
        {R"({"key":"frequency_table_statistics","inputs":{"x":"10, 20, 30","f":"1, 0, 0"}})",
         "Mean and standard deviation of a frequency table: the table needs a total frequency of at least 2."},
        // critical values: the degrees of freedom before alpha
        {R"({"key":"t_critical_value","inputs":{"df":0,"alpha":0,"tails":"two-tailed"}})",
         "Critical value of Student's t: the degrees of freedom must be a positive number."},
        {R"({"key":"chi_square_critical_value","inputs":{"df":-2,"alpha":0.05}})",
         "Critical value of chi-square: the degrees of freedom must be a positive number."},
        {R"({"key":"f_critical_value","inputs":{"df1":0,"df2":0,"alpha":0.05}})",
         "Critical value of F: df1 must be a positive number."},
        {R"({"key":"f_critical_value","inputs":{"df1":3,"df2":0,"alpha":2}})", "Critical value of F: df2 must be a positive number."},
        {R"({"key":"z_critical_value","inputs":{"alpha":1,"tails":"two-tailed"}})",
         "Critical value of z: alpha must be a probability strictly between 0 and 1."},
        {R"({"key":"t_critical_value","inputs":{"df":10,"alpha":0,"tails":"left-tailed"}})",
         "Critical value of Student's t: alpha must be a probability strictly between 0 and 1."},
        {R"({"key":"f_critical_value","inputs":{"df1":3,"df2":20,"alpha":1.5}})",
         "Critical value of F: alpha must be a probability strictly between 0 and 1."},
        {R"({"key":"chi_square_critical_value","inputs":{"df":4,"alpha":0}})",
         "Critical value of chi-square: alpha must be a probability strictly between 0 and 1."},
        {R"({"key":"z_critical_value","inputs":{"alpha":1e-17,"tails":"right-tailed"}})",
         "Critical value of z: a probability strictly between 0 and 1 is required."},
        {R"({"key":"t_critical_value","inputs":{"df":10,"alpha":1e-17,"tails":"two-tailed"}})",
         "Critical value of Student's t: a probability strictly between 0 and 1 is required."},
        {R"({"key":"chi_square_critical_value","inputs":{"df":4,"alpha":1e-17}})",
         "Critical value of chi-square: a probability strictly between 0 and 1 is required."},
        // intervals: the data and sizes before the confidence level
        {R"({"key":"ci_mean_known_sigma","inputs":{"xbar":52,"sigma":0,"n":36,"confidence":95}})",
         "Confidence interval for a mean (sigma known, z-interval): sigma must be a positive number."},
        {R"({"key":"ci_mean_known_sigma","inputs":{"xbar":52,"sigma":8,"n":36,"confidence":95}})",
         "Confidence interval for a mean (sigma known, z-interval): the confidence level must be strictly between 0 and 1 (for example 0.95)."},
        {R"({"key":"ci_mean_known_sigma","inputs":{"xbar":52,"sigma":8,"n":36,"confidence":0.9999999999999999}})",
         "Confidence interval for a mean (sigma known, z-interval): a probability strictly between 0 and 1 is required."},
        {R"({"key":"ci_mean_t_summary","inputs":{"xbar":25,"s":-4,"n":16,"confidence":1}})",
         "Confidence interval for a mean from summary statistics (t-interval): s must be a positive number."},
        {R"({"key":"ci_mean_t_summary","inputs":{"xbar":25,"s":4,"n":16,"confidence":0}})",
         "Confidence interval for a mean from summary statistics (t-interval): the confidence level must be strictly between 0 and 1 (for example 0.95)."},
        {R"({"key":"ci_mean_t","inputs":{"x":"12, 15, 11","confidence":1}})",
         "Confidence interval for a mean from data (t-interval): the confidence level must be strictly between 0 and 1 (for example 0.95)."},
        {R"({"key":"ci_mean_t","inputs":{"x":"12, 15, 11","confidence":0.9999999999999999}})",
         "Confidence interval for a mean from data (t-interval): a probability strictly between 0 and 1 is required."},
        {R"({"key":"ci_two_means","inputs":{"x":"5, 5","y":"7, 7","confidence":0.95,"variance":"welch"}})",
         "Confidence interval for the difference of two means: the values of x and of y are constant: the t statistic is undefined."},
        {R"({"key":"ci_two_means","inputs":{"x":"5, 5","y":"7, 7","confidence":2,"variance":"pooled"}})",
         "Confidence interval for the difference of two means: the values of x and of y are constant: the t statistic is undefined."},
        {R"({"key":"ci_two_means","inputs":{"x":"5, 6","y":"7, 7","confidence":2,"variance":"pooled"}})",
         "Confidence interval for the difference of two means: the confidence level must be strictly between 0 and 1 (for example 0.95)."},
        {R"({"key":"wilson_interval","inputs":{"x":30,"n":20,"confidence":0.95}})",
         "Wilson score interval for a proportion: the number of successes x cannot exceed n."},
        {R"({"key":"wilson_interval","inputs":{"x":3,"n":20,"confidence":1}})",
         "Wilson score interval for a proportion: the confidence level must be strictly between 0 and 1 (for example 0.95)."},
        {R"({"key":"wilson_interval","inputs":{"x":3,"n":20,"confidence":0.9999999999999999}})",
         "Wilson score interval for a proportion: a probability strictly between 0 and 1 is required."},
        {R"({"key":"ci_proportion","inputs":{"x":0,"n":120,"confidence":0.95}})",
         "Confidence interval for a proportion (Wald): the Wald interval needs 0 < x < n; use the Wilson interval."},
        {R"({"key":"ci_proportion","inputs":{"x":120,"n":120,"confidence":7}})",
         "Confidence interval for a proportion (Wald): the Wald interval needs 0 < x < n; use the Wilson interval."},
        {R"({"key":"ci_proportion","inputs":{"x":121,"n":120,"confidence":0.95}})",
         "Confidence interval for a proportion (Wald): the number of successes x cannot exceed n."},
        {R"({"key":"ci_variance","inputs":{"x":"12, 15, 11","confidence":0}})",
         "Confidence interval for a variance and standard deviation: the confidence level must be strictly between 0 and 1 (for example 0.95)."},
        {R"({"key":"ci_variance","inputs":{"x":"12, 15, 11","confidence":0.9999999999999999}})",
         "Confidence interval for a variance and standard deviation: a probability strictly between 0 and 1 is required."},
        // sampling distribution and effect size
        {R"({"key":"sample_mean_probability_below","inputs":{"x":52,"mu":50,"sigma":0,"n":25}})",
         "Probability that a sample mean is below a value: sigma must be a positive number."},
        {R"({"key":"sample_mean_probability_above","inputs":{"x":52,"mu":50,"sigma":-1,"n":25}})",
         "Probability that a sample mean is above a value: sigma must be a positive number."},
        {R"({"key":"cohens_d","inputs":{"x":"1, 1","y":"3, 3"}})", "Cohen's d and Hedges' g: the values of x and of y are constant: Cohen's d is undefined."},
        {R"({"key":"sample_mean_probability_below","inputs":{"x":1,"mu":0,"sigma":1e-320,"n":100000000}})",
         "Probability that a sample mean is below a value: sigma / sqrt(n) is too small for floating-point arithmetic."},
    };
    // The last request has a sigma of 1e-320, which is positive and passes that check. Divided by
    // sqrt(100000000) = 10000 it becomes 1e-324, which rounds to zero, and z would need a division
    // by it; hence a message of its own.
    for (const auto& c : cases) EXPECT_EQ(outcome_and_message(c.request), std::string("INVALID_INPUT ") + c.expected) << c.request;
}

// Messages that the engine's own input checks (list lengths, finite list
// items, whole numbers, minimums) stand in front of: what a direct caller of
// the body gets.
TEST(DescriptiveMessages, OnTheBodies) {
    // The wording for bodies with a single sample, which call their list data. Bodies with two
    // lists name the one at fault instead: values, weights, frequencies, x or y.
    const std::string finite = value_msg("data must contain finite numbers only");
    // The minimum belongs to the procedure: 2 where a sample variance, a percentile or the five
    // numbers are computed, 1 for the population measures and the means, 4 for outliers and
    // skewness. The wording is fixed, so a minimum of one also reads "1 values".
    const std::string two = value_msg("the sample needs at least 2 values");
    const std::string one = value_msg("the sample needs at least 1 values");
    const std::string four = value_msg("the sample needs at least 4 values");
    // Against a minimum length this gives the length message. The weighted mean and the frequency
    // table have no such message: two empty lists are equally long, pass the length comparison,
    // and are refused one step later because the sum of the weights, or the total frequency, is 0.
    const PyValue empty = L({});
    // One good value, short of the minimum of 2. It is also paired with a percentile of 150 and a
    // confidence of 95, and the length message is still expected: the sample is judged before the
    // other arguments.
    const PyValue single = Floats({7.0});
    // Has two faults for a body that needs 2 values: it is too short and not finite. The expected
    // message is the finite one, so the values must be parsed before they are counted. For the
    // population measure, with its minimum of 1, being infinite is its one fault.
    const PyValue inf_only = Floats({kInf});
    // Long enough for the procedures it is given to, so the NaN in the middle is the fault they
    // meet.
    const PyValue nan_three = Floats({1.0, kNaN, 3.0});
    // A valid level, so that the refusal comes from the sample or the size under test and not from
    // the confidence check.
    const PyValue conf = F(0.95);

    // In the procedures with two samples x is read before y, and values are judged before lengths:
    // a y that is both short and NaN is reported as not finite, and of two short samples the first
    // is named. Likewise a weighted mean with faults in both lists complains about the values, and
    // a sample mean with sigma 0 and n 0 complains about sigma.
    const struct {
        // Printed when a comparison fails. The order of checks under test is often written into
        // it, so keep it in step with the row.
        const char* what;
        // Filled while the table is built, so the bodies have run before the loop starts. Several
        // rows pass NaN as a plain argument: a percentile, a proportion, an alpha. Comparisons
        // with NaN are false, so a check written as "below 0 or above 100" would let it through;
        // the condition has to require the good range and refuse everything else. An infinite
        // sigma for the z-score must be refused as well, although it is greater than 0.
        PyResult got;
        // A std::string, unlike the plain text in the table above, because value_msg builds the
        // full form that outcome prints for a value error. Arguments of the wrong kind are
        // expected in the same form: a text "10" for the degrees of freedom and a Float 2.5 for n
        // give the procedure's own message, not a type error.
        std::string expected;
    } cases[] = {
        {"sample variance, one value", run(sample_variance, single), two},
        {"sample sd, empty", run(sample_standard_deviation, empty), two},
        {"population variance, empty", run(population_variance, empty), one},
        {"population sd, one infinite value", run(population_standard_deviation, inf_only), finite},
        {"sample variance, one infinite value: parsed before the length", run(sample_variance, inf_only), finite},
        {"standard error, one value", run(standard_error_of_mean, single), two},
        {"standard error, NaN", run(standard_error_of_mean, nan_three), finite},
        {"coefficient of variation, one infinite value", run(coefficient_of_variation, inf_only), finite},
        {"coefficient of variation, empty", run(coefficient_of_variation, empty), two},
        {"weighted mean, bad values before bad weights", run(weighted_mean, Floats({1.0, kInf}), Floats({kNaN, 1.0})),
         value_msg("values must contain finite numbers only")},
        {"weighted mean, bad weights", run(weighted_mean, Floats({1.0, 2.0}), Floats({kNaN, 1.0})),
         value_msg("weights must contain finite numbers only")},
        {"weighted mean, two empty lists", run(weighted_mean, empty, empty),
         value_msg("weights must be non-negative with a positive sum")},
        {"trimmed mean, empty whatever the proportion", run(trimmed_mean, empty, F(0.9)), one},
        {"trimmed mean, NaN proportion", run(trimmed_mean, Floats({1.0, 2.0}), F(kNaN)),
         value_msg("the proportion cut from each end must be at least 0 and below 0.5")},
        {"harmonic mean, empty", run(harmonic_mean, empty), one},
        {"harmonic mean, infinite and negative: parsing first", run(harmonic_mean, Floats({-1.0, kInf})), finite},
        {"geometric mean, empty", run(geometric_mean, empty), one},
        {"mean absolute deviation, empty", run(mean_absolute_deviation, empty), one},
        {"median absolute deviation, NaN", run(median_absolute_deviation, nan_three), finite},
        {"z-score, infinite sigma", run(z_score, F(1.0), F(0.0), F(kInf)),
         value_msg("the standard deviation must be a positive number")},
        {"percentile, one value", run(percentile, single, F(50.0), S("linear")), two},
        {"percentile, bad data and bad p", run(percentile, single, F(150.0), S("linear")), two},
        {"percentile, NaN p", run(percentile, Floats({1.0, 2.0}), F(kNaN), S("linear")),
         value_msg("the percentile must be between 0 and 100")},
        {"five-number summary, one value", run(five_number_summary, single, S("linear")), two},
        {"outliers, three values", run(iqr_outliers, Floats({1.0, 2.0, 3.0})), four},
        {"outliers, infinite", run(iqr_outliers, Floats({1.0, 2.0, 3.0, kInf})), finite},
        {"skewness, three values", run(skewness_kurtosis, Floats({1.0, 2.0, 3.0})), four},
        {"skewness, four values of 0.1", run(skewness_kurtosis, Floats({0.1, 0.1, 0.1, 0.1})),
         value_msg("the values of x are constant: skewness and kurtosis are undefined")},
        {"frequency table, bad values before bad frequencies", run(frequency_table_statistics, Floats({kNaN}), Floats({kNaN})),
         value_msg("values must contain finite numbers only")},
        {"frequency table, bad frequencies", run(frequency_table_statistics, Floats({1.0}), Floats({kInf})),
         value_msg("frequencies must contain finite numbers only")},
        {"frequency table, two empty lists", run(frequency_table_statistics, empty, empty),
         value_msg("the table needs a total frequency of at least 2")},
        {"t critical value, text df", run(t_critical_value, S("10"), F(0.05), S("two-tailed")),
         value_msg("the degrees of freedom must be a positive number")},
        {"chi-square critical value, NaN alpha", run(chi_square_critical_value, F(4.0), F(kNaN)),
         value_msg("alpha must be a probability strictly between 0 and 1")},
        {"z interval, n zero", run(ci_mean_known_sigma, F(52.0), F(8.0), I(0), conf), value_msg("n must be a whole number >= 1")},
        {"z interval, n 2.5", run(ci_mean_known_sigma, F(52.0), F(8.0), F(2.5), conf), value_msg("n must be a whole number >= 1")},
        {"t interval, n one", run(ci_mean_t_summary, F(25.0), F(4.0), I(1), conf), value_msg("n must be a whole number >= 2")},
        {"t interval from data, one value and a bad confidence", run(ci_mean_t, single, F(95.0)), two},
        {"t interval from data, NaN", run(ci_mean_t, nan_three, conf), finite},
        {"two means, bad x before bad y", run(ci_two_means, Floats({kInf, 1.0}), Floats({kNaN}), conf, S("welch")),
         value_msg("x must contain finite numbers only")},
        {"two means, bad y", run(ci_two_means, Floats({2.0, 1.0}), Floats({kNaN}), conf, S("welch")),
         value_msg("y must contain finite numbers only")},
        {"two means, short x after both parses", run(ci_two_means, single, Floats({1.0}), conf, S("welch")),
         value_msg("the first sample needs at least 2 values")},
        {"two means, short y", run(ci_two_means, Floats({1.0, 2.0}), single, conf, S("pooled")),
         value_msg("the second sample needs at least 2 values")},
        {"Wilson, negative x", run(wilson_interval, I(-1), I(20), conf), value_msg("x must be a whole number >= 0")},
        {"Wilson, n zero", run(wilson_interval, I(0), I(0), conf), value_msg("n must be a whole number >= 1")},
        {"Wald, fractional x", run(ci_proportion, F(2.5), I(20), conf), value_msg("x must be a whole number >= 0")},
        {"variance interval, one value", run(ci_variance, single, conf), two},
        {"variance interval, infinite", run(ci_variance, Floats({1.0, kInf}), conf), finite},
        {"sample mean, n zero", run(sample_mean_probability_below, F(52.0), F(50.0), F(10.0), I(0)),
         value_msg("n must be a whole number >= 1")},
        {"sample mean, n 2.5", run(sample_mean_probability_above, F(52.0), F(50.0), F(10.0), F(2.5)),
         value_msg("n must be a whole number >= 1")},
        {"sample mean, sigma before n", run(sample_mean_probability_above, F(52.0), F(50.0), F(0.0), I(0)),
         value_msg("sigma must be a positive number")},
        {"Cohen's d, bad y", run(cohens_d, Floats({1.0, 2.0}), Floats({3.0, kNaN})), value_msg("y must contain finite numbers only")},
        {"Cohen's d, one value in x", run(cohens_d, Floats({12.0}), Floats({10.0, 9.0, 13.0})),
         value_msg("the first sample needs at least 2 values")},
        {"Cohen's d, one value in y", run(cohens_d, Floats({12.0, 3.0}), Floats({10.0})),
         value_msg("the second sample needs at least 2 values")},
    };
    // Compares the complete text, so a body that wrongly succeeds fails here too: its outcome
    // starts with "ok:". Unlike the engine's answers, these texts have no procedure name in front
    // and no added full stop.
    for (const auto& c : cases) EXPECT_EQ(outcome(c.got), c.expected) << c.what;
}

}  // namespace
}  // namespace qv::stats
