// The hypothesis-test bodies called directly, for what a request through the
// engine cannot reach: the order of the checks, values the engine's input
// reading refuses first (NaN, one-value groups, ragged tables), absent
// optional groups, value kinds, exact zero tests and the work limits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../support.h"
#include "numerics/list_stats.h"
#include "procedures/anova.h"
#include "procedures/tests_categorical.h"
#include "procedures/tests_nonparametric.h"
#include "procedures/tests_parametric.h"
#include "procedures/tests_variance.h"

namespace qv::stats {
namespace {

using namespace testing;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Looks an output up by its key. A refused result or a missing key is recorded as a test failure
// and gives none, so the calling test runs on and reports its other checks too.
PyValue member(const PyResult& r, std::string_view key) {
    if (!r.ok()) {
        ADD_FAILURE() << outcome(r);
        return PyValue::none();
    }
    for (const auto& [k, v] : r.value().dict_items())
        if (k.as_str() == key) return v;
    ADD_FAILURE() << "no output " << key;
    return PyValue::none();
}

// Insists on the Float kind, so an Int output fails here even when its value is right. The NaN
// returned then also fails the caller's numeric comparison, since NaN is neither equal nor near to
// a number.
double number(const PyResult& r, std::string_view key) {
    const PyValue v = member(r, key);
    EXPECT_TRUE(v.is(Tag::Float)) << key << ": " << repr(v);
    return v.is(Tag::Float) ? v.as_float() : kNaN;
}

const PyValue two_sided = S("two-sided");

// ---- Validation order and messages that only a direct call meets ----

TEST(HypothesisTestBodies, TheAlternativeIsCheckedFirst) {
    // Almost every call below has a second fault besides the alternative, so getting this message
    // shows that the alternative is checked before the data and the parameters.
    const std::string bad = value_msg("alternative must be two-sided, greater or less");
    const PyValue alt = S("two-tailed");
    const PyValue nan_list = Floats({1.0, kNaN});
    // With a valid alternative the same sigma of 0 and n of 0 are refused for sigma, as the next
    // test shows.
    EXPECT_EQ(outcome(run(z_test_mean, F(52), F(50), F(0), I(0), alt)), bad);
    EXPECT_EQ(outcome(run(t_test_one_sample, nan_list, F(0), alt)), bad);
    EXPECT_EQ(outcome(run(welch_t_test, nan_list, nan_list, alt)), bad);
    EXPECT_EQ(outcome(run(t_test_two_sample_pooled, nan_list, nan_list, alt)), bad);
    EXPECT_EQ(outcome(run(paired_t_test, nan_list, Floats({1}), alt)), bad);
    EXPECT_EQ(outcome(run(t_test_summary_statistics, F(1), F(0), I(1), F(1), F(1), I(2), S("pooled"), alt)), bad);
    // Two more faults are present here: 11 successes exceed 10 trials, and p0 = 2 is no
    // probability.
    EXPECT_EQ(outcome(run(proportion_z_test, I(11), I(10), F(2), alt)), bad);
    EXPECT_EQ(outcome(run(two_proportion_z_test, I(11), I(10), I(0), I(1), alt)), bad);
    EXPECT_EQ(outcome(run(f_test_variances, nan_list, nan_list, alt)), bad);
    EXPECT_EQ(outcome(run(chi_square_variance_test, nan_list, F(0), alt)), bad);
    // One row of three cells is not a 2 x 2 table either, so the shape check has to come later.
    EXPECT_EQ(outcome(run(fisher_exact_test, L({Floats({1, 2, 3})}), alt)), bad);
    EXPECT_EQ(outcome(run(mann_whitney_u, nan_list, nan_list, alt)), bad);
    EXPECT_EQ(outcome(run(mann_whitney_exact, nan_list, nan_list, alt)), bad);
    EXPECT_EQ(outcome(run(sign_test, nan_list, None(), alt)), bad);
    EXPECT_EQ(outcome(run(wilcoxon_signed_rank, nan_list, None(), alt)), bad);
    EXPECT_EQ(outcome(run(wilcoxon_signed_rank_exact, nan_list, None(), alt)), bad);
    // The other arguments are valid here; an Int where the text belongs must give the same message
    // as an unknown word.
    EXPECT_EQ(outcome(run(z_test_mean, F(52), F(50), F(5), I(36), I(1))), bad) << "a value of another kind";
}

// Many rows carry two faults at once, and the expected message tells which check comes first.
// Welch with one x value and an infinite y is refused for y, so both samples are tested for finite
// numbers before either length is looked at.
TEST(HypothesisTestBodies, SampleChecksInTheirOrder) {
    const PyValue nan_list = Floats({1.0, kNaN});
    const PyValue inf_list = Floats({kInf, 2.0});
    // Too short for the t, variance and F tests, which need 2 values, but long enough for
    // Mann-Whitney, which needs 1. There it is the valid partner of the empty list.
    const PyValue one = Floats({1.0});
    // An empty sample is refused for its length by Mann-Whitney, while the sign test reports that
    // all differences are zero, the same answer it gives for 0.0 and -0.0, which both count as
    // zero.
    const PyValue empty = L({});
    // The calls run while this array is initialised, so each row already holds its result when the
    // loop compares it. Where a row lists sigma, s1 or s2 together with a bad size, the deviations
    // are expected to be refused before the sizes.
    const struct {
        const char* what;
        PyResult got;
        const char* message;
    } cases[] = {
        {"t: finite before length", run(t_test_one_sample, Floats({kInf}), F(0), two_sided),
         "data must contain finite numbers only"},
        {"t: length", run(t_test_one_sample, one, F(0), two_sided), "the sample needs at least 2 values"},
        {"welch: y finite before x length", run(welch_t_test, one, inf_list, two_sided),
         "y must contain finite numbers only"},
        {"welch: x finite first", run(welch_t_test, nan_list, inf_list, two_sided), "x must contain finite numbers only"},
        {"welch: first length", run(welch_t_test, one, Floats({1, 2}), two_sided),
         "the first sample needs at least 2 values"},
        {"pooled: second length", run(t_test_two_sample_pooled, Floats({1, 2}), one, two_sided),
         "the second sample needs at least 2 values"},
        {"paired: y finite before lengths", run(paired_t_test, Floats({1, 2, 3}), Floats({kNaN, 1}), two_sided),
         "y must contain finite numbers only"},
        {"paired: too few pairs", run(paired_t_test, one, one, two_sided), "the paired data needs at least 2 values"},
        {"z: sigma before n", run(z_test_mean, F(52), F(50), F(0), I(0), two_sided), "sigma must be a positive number"},
        {"z: n below 1", run(z_test_mean, F(52), F(50), F(5), I(0), two_sided), "n must be a whole number >= 1"},
        {"z: infinite sigma", run(z_test_mean, F(52), F(50), F(kInf), I(4), two_sided), "sigma must be a positive number"},
        {"summary: s1 before s2",
         run(t_test_summary_statistics, F(1), F(-1), I(5), F(1), F(0), I(5), S("pooled"), two_sided),
         "s1 must be a positive number"},
        {"summary: sizes after both deviations",
         run(t_test_summary_statistics, F(1), F(1), I(1), F(1), F(kNaN), I(5), S("welch"), two_sided),
         "s2 must be a positive number"},
        {"summary: n1", run(t_test_summary_statistics, F(1), F(1), I(1), F(1), F(1), I(5), S("welch"), two_sided),
         "n1 must be a whole number >= 2"},
        {"summary: n2", run(t_test_summary_statistics, F(1), F(1), I(5), F(1), F(1), I(1), S("welch"), two_sided),
         "n2 must be a whole number >= 2"},
        {"proportion: x below 0", run(proportion_z_test, I(-1), I(10), F(0.5), two_sided), "x must be a whole number >= 0"},
        {"proportion: n below 1", run(proportion_z_test, I(0), I(0), F(0.5), two_sided), "n must be a whole number >= 1"},
        {"proportion: NaN p0", run(proportion_z_test, I(5), I(10), F(kNaN), two_sided),
         "p0 must be a probability strictly between 0 and 1"},
        {"two proportions: second sample", run(two_proportion_z_test, I(1), I(10), I(3), I(2), two_sided),
         "the number of successes x cannot exceed n"},
        {"variance: finite before sigma0", run(chi_square_variance_test, nan_list, F(0), two_sided),
         "data must contain finite numbers only"},
        {"variance: length before sigma0", run(chi_square_variance_test, one, F(0), two_sided),
         "the sample needs at least 2 values"},
        {"f: y finite", run(f_test_variances, Floats({1, 2}), nan_list, two_sided), "y must contain finite numbers only"},
        {"f: one value", run(f_test_variances, Floats({1, 2}), one, two_sided), "the second sample needs at least 2 values"},
        {"mann-whitney: empty x", run(mann_whitney_u, empty, one, two_sided), "the first sample needs at least 1 values"},
        {"mann-whitney: y finite before x length", run(mann_whitney_u, empty, nan_list, two_sided),
         "y must contain finite numbers only"},
        {"exact mann-whitney: empty y", run(mann_whitney_exact, one, empty, two_sided),
         "the second sample needs at least 1 values"},
        {"sign: empty", run(sign_test, empty, None(), two_sided), "all differences are zero"},
        {"sign: zeros of both signs", run(sign_test, Floats({0.0, -0.0}), None(), two_sided), "all differences are zero"},
        {"sign: y finite", run(sign_test, Floats({1, 2}), nan_list, two_sided), "y must contain finite numbers only"},
        {"wilcoxon: x finite", run(wilcoxon_signed_rank, inf_list, None(), two_sided), "x must contain finite numbers only"},
    };
    // The label in the first column is the only hint to the failing row, so it should stay
    // distinct.
    for (const auto& c : cases) EXPECT_EQ(outcome(c.got), value_msg(c.message)) << c.what;
}

// Spreads of 1e-90: the squared variance shares underflow, and both roads
// take the Welch degrees of freedom by the same rescaled formula (the
// summary road once refused these as too small).
TEST(HypothesisTestBodies, SummaryAndRawWelchAgreeOnTinySpreads) {
    // At 1e-90 the variance of x is about 2.3e-180 and its share, divided by 3, about 7.8e-181;
    // squared, that is near 6e-361, below the smallest double, and the plain formula for df would
    // come to 0 / 0. The scale of 1 runs the same comparison on ordinary numbers.
    for (double scale : {1e-90, 1.0}) {
        SCOPED_TRACE(scale);
        const PyValue x = Floats({1 * scale, 2 * scale, 4 * scale});
        const PyValue y = Floats({3 * scale, 5 * scale, 6 * scale, 9 * scale});
        const PyResult raw = run(welch_t_test, x, y, two_sided);
        // Mean and deviation are taken from the same lists, so both calls describe the same data.
        // The sizes 3 and 4 are written by hand and must follow the lengths of x and y.
        const PyResult summary = run(t_test_summary_statistics, list_mean(x).value(), list_stdev(x, I(1)).value(), I(3),
                                                           list_mean(y).value(), list_stdev(y, I(1)).value(), I(4),
                                                           S("welch"), two_sided);
        ASSERT_TRUE(raw.ok()) << outcome(raw);
        ASSERT_TRUE(summary.ok()) << outcome(summary);
        for (const char* key : {"t", "df", "p_value"}) {
            const double a = number(raw, key), b = number(summary, key);
            // The bound is relative to the raw result, because t, df and the p-value differ in
            // size.
            EXPECT_NEAR(a, b, 1e-12 * std::fabs(a)) << key;
        }
    }
}

TEST(HypothesisTestBodies, GroupsAndTables) {
    // A valid group, so that the fault lies in the argument beside it.
    const PyValue g = Floats({1, 2, 3});
    // Rows with two faults again fix the order: Kruskal-Wallis with an empty group and an infinite
    // value names the infinite value, and Bartlett with {5, 5, 5} and {1} names the size, not the
    // zero variance. Groups are counted by what is given, so a none followed by g is one group.
    // ANOVA on {1} and {2} has 2 observations for 2 groups, which leaves no degrees of freedom
    // within.
    const struct {
        const char* what;
        PyResult got;
        const char* message;
    } cases[] = {
        {"anova: one group", run(one_way_anova, g, None(), None(), None(), None()), "at least two groups are required"},
        {"anova: finite", run(one_way_anova, g, Floats({kNaN, 1}), None(), None(), None()),
         "each group must contain finite numbers only"},
        {"anova: empty group", run(one_way_anova, g, L({}), None(), None(), None()), "each group needs at least 1 values"},
        {"anova: one value each", run(one_way_anova, Floats({1}), Floats({2}), None(), None(), None()),
         "more observations than groups are required"},
        {"kruskal: empty group", run(kruskal_wallis, g, L({}), None(), None(), None()),
         "each group needs at least 1 values"},
        {"kruskal: finite before size", run(kruskal_wallis, L({}), Floats({kInf}), None(), None(), None()),
         "each group must contain finite numbers only"},
        {"kruskal: one group given", run(kruskal_wallis, None(), g, None(), None(), None()),
         "at least two groups are required"},
        {"levene: one value", run(levene_test, g, Floats({4}), None(), None(), None(), S("median")),
         "each group needs at least 2 values"},
        {"levene: empty", run(levene_test, g, L({}), None(), None(), None(), S("mean")),
         "each group needs at least 2 values"},
        {"bartlett: size before zero variance", run(bartlett_test, Floats({5, 5, 5}), Floats({1}), None(), None(), None()),
         "each group needs at least 2 values"},
        {"independence: empty table", run(chi_square_independence, L({})), "the contingency table must be rectangular"},
        {"independence: ragged", run(chi_square_independence, L({Floats({20, 30}), Floats({25})})),
         "the contingency table must be rectangular"},
        {"independence: NaN cell", run(chi_square_independence, L({Floats({1, 2}), Floats({kNaN, 1})})),
         "the contingency table must contain finite numbers only"},
        {"friedman: ragged", run(friedman_test, L({Floats({1, 2, 3}), Floats({1, 2})})),
         "the data table must be rectangular"},
        {"friedman: NaN", run(friedman_test, L({Floats({1, 2, 3}), Floats({1, kNaN, 3})})),
         "the data table must contain finite numbers only"},
        {"fit: NaN count", run(chi_square_goodness_of_fit, Floats({1, kNaN}), None()),
         "observed counts must contain finite numbers only"},
        {"fit: one count", run(chi_square_goodness_of_fit, Floats({4}), None()),
         "the observed counts needs at least 2 values"},
        {"fit: NaN proportion", run(chi_square_goodness_of_fit, Floats({1, 2}), Floats({0.5, kNaN})),
         "expected proportions must contain finite numbers only"},
        {"mcnemar: 3 rows", run(mcnemar_test, L({Floats({1, 2}), Floats({3, 4}), Floats({5, 6})})),
         "a 2 x 2 table is required"},
        {"fisher: ragged", run(fisher_exact_test, L({Floats({1, 2}), Floats({3})}), two_sided),
         "the 2 x 2 table must be rectangular"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(c.got), value_msg(c.message)) << c.what;
}

// ---- Results the engine's reading would not let through ----

TEST(HypothesisTestBodies, AbsentGroupsLeaveNoGap) {
    // Two groups with 3 values in all give df_between = 2 - 1 = 1 and df_within = 3 - 2 = 1.
    // Comparing the printed form also fixes the kind, as a float would print as 1.0.
    const PyResult r = run(one_way_anova, Floats({5}), Floats({3, 4}), None(), None(), None());
    EXPECT_EQ(repr(member(r, "df_between")), "1");
    EXPECT_EQ(repr(member(r, "df_within")), "1");
    // The none between the groups must be skipped: three groups are given, so df_between is 2,
    // where counting the gap as a group would make it 3.
    const PyResult gap = run(one_way_anova, Floats({1, 2}), Floats({3, 5}), None(), Floats({7, 9}), None());
    EXPECT_EQ(repr(member(gap, "df_between")), "2");

    // A group of one value is the body's to accept: H = 1.0 for [1] and [2].
    const PyResult h = run(kruskal_wallis, Floats({1}), Floats({2}), None(), None(), None());
    // The ranks are 1 and 2, so H = 12 / (2 * 3) * (1 + 4) - 3 * 3 = 1. Only the first 23
    // characters are compared, up to the comma after df, because the p-value that follows needs a
    // tolerance.
    EXPECT_EQ(outcome(h).substr(0, 23), "ok: {'h': 1.0, 'df': 1,");
    // This is the upper tail of the chi-square distribution with 1 degree of freedom at 1.
    EXPECT_NEAR(number(h, "p_value"), 0.31731050786291415, 1e-12);
}

TEST(HypothesisTestBodies, LeveneCentre) {
    // The centres of g1 differ, mean 5.65 against median 5.7, while those of g2 are both 5.05. The
    // two choices therefore give different statistics through g1 alone.
    const PyValue g1 = Floats({5.1, 6.3, 4.2, 7.0}), g2 = Floats({5.0, 5.2, 4.9, 5.1});
    const PyResult mean = run(levene_test, g1, g2, None(), None(), None(), S("mean"));
    // Only the exact text "median" picks the median.
    EXPECT_EQ(outcome(run(levene_test, g1, g2, None(), None(), None(), S("Median"))), outcome(mean));
    // An absent centre is taken as the mean too.
    EXPECT_EQ(outcome(run(levene_test, g1, g2, None(), None(), None(), None())), outcome(mean));
    // Without this inequality the two checks above would prove nothing, as they would also hold if
    // the centre were ignored.
    EXPECT_NE(outcome(run(levene_test, g1, g2, None(), None(), None(), S("median"))), outcome(mean));
    // Deviations that differ only by rounding are no spread.
    EXPECT_EQ(outcome(run(levene_test, Floats({0.1, 0.7}), Floats({0.2, 0.5}), None(), None(), None(), S("median"))),
              value_msg("the values of the absolute deviations within each group are constant: "
                        "the W statistic is undefined"));
}

// A spread of zero, or of the size of the rounding of the means (R's rule for
// essentially constant data), is refused; the correctly rounded mean makes
// equal values deviate by exactly zero.
TEST(HypothesisTestBodies, SpreadAtTheRoundingLevelIsRefused) {
    // Summed naively, three times 0.1 is 0.30000000000000004, and a third of that is
    // 0.10000000000000002, so each value would seem to deviate from the mean and a tiny false
    // spread would remain.
    const PyValue tenths = Floats({0.1, 0.1, 0.1});
    const std::string constant_x = value_msg("the values of x are constant: the t statistic is undefined");
    EXPECT_EQ(outcome(run(t_test_one_sample, tenths, F(0.1), two_sided)), constant_x);
    // The hypothesised mean is now far from the data, yet the message is the same: the refusal
    // depends on the spread of x and not on the difference from the mean.
    EXPECT_EQ(outcome(run(t_test_one_sample, tenths, F(0.0), two_sided)), constant_x);
    // Here the arithmetic is exact, and t would be 0 / 0.
    EXPECT_EQ(outcome(run(t_test_one_sample, Floats({5, 5, 5}), F(5), two_sided)), constant_x);

    // Differences 0.09999999999999998, 0.09999999999999998, 0.10000000000000009.
    EXPECT_EQ(outcome(run(paired_t_test, Floats({0.3, 0.7, 1.1}), Floats({0.2, 0.6, 1.0}), two_sided)),
              value_msg("the values of the differences x - y are constant: the t statistic is undefined"));

    const std::string constant_xy = value_msg("the values of x and of y are constant: the t statistic is undefined");
    EXPECT_EQ(outcome(run(welch_t_test, tenths, Floats({0.1, 0.1}), two_sided)), constant_xy);
    // Means of 3 and 5 do not help when neither sample varies, since the standard error is still
    // zero.
    EXPECT_EQ(outcome(run(welch_t_test, Floats({3, 3}), Floats({5, 5, 5}), two_sided)), constant_xy);
    // One constant sample beside a varying one is a sound test.
    EXPECT_TRUE(run(welch_t_test, tenths, Floats({0.1, 0.2}), two_sided).ok());

    // Unlike Welch's test, Bartlett's is refused as soon as one group is constant, because it
    // takes the logarithm of each group's variance and that of zero is not finite.
    const std::string constant_group = value_msg("the values of a group are constant: Bartlett's statistic is undefined");
    EXPECT_EQ(outcome(run(bartlett_test, tenths, Floats({1, 2, 3}), None(), None(), None())), constant_group);
    EXPECT_EQ(outcome(run(bartlett_test, Floats({21, 21, 21}), Floats({22, 23, 22}), None(), None(), None())),
              constant_group);
}

// Callers see whether a number is an Int or a Float, so the kind belongs to the result. Welch's df
// is generally fractional and stays a Float, while the pooled df is a count, here 5 + 5 - 2 = 8,
// and must be an Int.
TEST(HypothesisTestBodies, KindsOfTheOutputs) {
    const PyValue x = Floats({12, 15, 11, 18, 14}), y = Floats({10, 9, 13, 11, 8});
    EXPECT_TRUE(member(run(welch_t_test, x, y, two_sided), "df").is(Tag::Float));
    EXPECT_TRUE(member(run(t_test_two_sample_pooled, x, y, two_sided), "df").is(Tag::Int));
    // The summary form returns the kind that goes with its method: pooled gives the whole number
    // 15 + 12 - 2 = 25, Welch a Float.
    EXPECT_TRUE(member(run(t_test_summary_statistics, F(20), F(4), I(15), F(17), F(5), I(12), S("pooled"), two_sided), "df")
                    .is(Tag::Int));
    EXPECT_TRUE(member(run(t_test_summary_statistics, F(20), F(4), I(15), F(17), F(5), I(12), S("welch"), two_sided), "df")
                    .is(Tag::Float));
    const PyResult paired = run(paired_t_test, x, y, two_sided);
    ASSERT_TRUE(paired.ok()) << outcome(paired);
    std::vector<std::string> keys;
    for (const auto& kv : paired.value().dict_items()) keys.push_back(kv.first.as_str());
    // Vectors are compared, so the order of the outputs counts as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"t", "df", "p_value", "mean_difference"}));
    // The odds ratio would be (0 * 4) / (0 * 3), which has no value; the test still succeeds and
    // reports none for this one output.
    EXPECT_TRUE(member(run(fisher_exact_test, L({Floats({0, 0}), Floats({3, 4})}), two_sided), "odds_ratio").is(Tag::None));
    // The table holds floats, but 12 + 5 = 17 discordant pairs are a count and come back as an
    // Int.
    EXPECT_TRUE(member(run(mcnemar_test, L({Floats({30, 12}), Floats({5, 53})})), "discordant").is(Tag::Int));
    EXPECT_TRUE(member(run(sign_test, Floats({1, -2, 3}), None(), two_sided), "positives").is(Tag::Int));
}

TEST(HypothesisTestBodies, InputsAreLeftAlone) {
    // Both lists are out of order and g2 has a tie, so a body that sorted or ranked its argument
    // in place would change the printed form taken on the next line.
    const PyValue g1 = Floats({3, 1, 2}), g2 = Floats({6, 4, 5, 4});
    const std::string before1 = repr(g1), before2 = repr(g2);
    EXPECT_TRUE(run(levene_test, g1, g2, None(), None(), None(), S("median")).ok());
    EXPECT_TRUE(run(kruskal_wallis, g1, g2, None(), None(), None()).ok());
    EXPECT_TRUE(run(bartlett_test, g1, g2, None(), None(), None()).ok());
    EXPECT_TRUE(run(mann_whitney_u, g1, g2, two_sided).ok());
    // The rows are unsorted as well, since the Friedman test ranks within each row.
    const PyValue t = L({Floats({3, 1, 2}), Floats({6, 4, 5})});
    const std::string before_t = repr(t);
    EXPECT_TRUE(run(friedman_test, t).ok());
    EXPECT_TRUE(run(chi_square_independence, t).ok());
    // Compared only after all the calls, so a change made by any one of them shows up here.
    EXPECT_EQ(repr(g1), before1);
    EXPECT_EQ(repr(g2), before2);
    EXPECT_EQ(repr(t), before_t);
}

// ---- The exact tests' bounds ----

TEST(HypothesisTestBodies, ExactTestsRefuseWorkBeyondTheirLimits) {
    // One value more than the limit, all of them non-zero, so none drops out before the count is
    // checked.
    std::vector<double> many(static_cast<size_t>(kMaxSignTestDifferences) + 1, 1.0);
    EXPECT_EQ(outcome(run(sign_test, make_float_list(many), None(), two_sided)),
              value_msg("the exact sign test is limited to 100000 non-zero differences"));

    // Counts of 2^63 and more reach the bodies as arbitrary-size integers.
    const PyValue huge = F(9.3e18);
    // The huge count is b, the top right cell, so b + c is over the limit whatever c is.
    EXPECT_EQ(outcome(run(mcnemar_test, L({L({F(1), huge}), Floats({1, 1})}))),
              value_msg("the exact p-value is limited to 100000 discordant pairs (b + c)"));
    EXPECT_EQ(
        outcome(run(fisher_exact_test, L({L({huge, F(1)}), Floats({1, 1})}), two_sided)),
        value_msg(
            "the exact test is limited to tables with a total of at most 50000 counts; use the chi-square test"));

    // At the limits themselves the exact sums are formed.
    const PyResult m = run(mcnemar_test, L({Floats({1, 1}), Floats({99999, 1})}));
    EXPECT_EQ(number(m, "exact_p_value"), 0.0);  // 2 (1 + 99999) / 2^100000 underflows
    EXPECT_EQ(repr(member(m, "discordant")), "100000");
    // The total is 1 + 49999 = 50000, again the limit itself. With a first row and a first column
    // that each sum to 1, only two tables are possible, and the observed one has probability 1 /
    // 50000 = 2e-05.
    const PyResult f = run(fisher_exact_test, L({Floats({1, 0}), Floats({0, 49999})}), two_sided);
    EXPECT_EQ(number(f, "p_value"), 2e-05);  // only the observed table, weight 1 of C(50000, 1)
    std::vector<double> sixty;
    // The signs alternate and the sizes 1 to 60 are all different, so there are no zeros to drop
    // and no ties to share ranks.
    for (int k = 1; k <= 60; ++k) sixty.push_back(k % 2 ? k : -k);
    const PyResult w = run(wilcoxon_signed_rank_exact, make_float_list(sixty), None(), two_sided);
    // All 60 differences must be counted, and the printed form shows an Int.
    EXPECT_EQ(repr(member(w, "n")), "60");
}

}  // namespace
}  // namespace qv::stats
