// How the question reader reads degrees of freedom and effect sizes: freedoms
// from sizes, layouts and tables, and an effect told as a difference and a spread.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "a 2 x 5 contingency table": the table's shape gives a chi-square critical
// value its (r - 1)(c - 1) degrees of freedom; stated ones are kept.
TEST(FreedomAndEffects, TheShapeOfATableGivesTheFreedom) {
    const ReplyCase cases[] = {
        {"chi-square critical value for a 4 by 3 table at the 1% level", "SOLVED", "chi_square_critical_value",
         R"({"df":6,"alpha":0.01})"},
        {"critical value of chi-square, 2 x 5 contingency table, alpha = 0.05", nullptr, "chi_square_critical_value",
         R"({"df":4,"alpha":0.05})"},
        {"chi-square critical value, df 6, alpha 0.05", "SOLVED", "chi_square_critical_value",
         R"({"df":6,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the numerator sample has 11 values and the denominator sample 9": for a
// ratio of two sample variances, F has n - 1 degrees of freedom on each side;
// degrees of freedom said as such are kept.
TEST(FreedomAndEffects, SampleSizesOfAVarianceRatio) {
    const ReplyCase cases[] = {
        {"Comparing two variances: the numerator sample has 11 values and the denominator sample 9. Right-tail F "
         "critical value at alpha = 0.05?",
         "SOLVED", "f_critical_value", R"({"df1":10,"df2":8,"alpha":0.05})"},
        {"F critical value for comparing two variances, sample sizes 13 and 25, alpha 0.01", nullptr,
         "f_critical_value", R"({"df1":12,"df2":24,"alpha":0.01})"},
        {"the denominator sample has 31 observations and the numerator sample 16; F critical value for the variance "
         "ratio at alpha 0.1",
         nullptr, "f_critical_value", R"({"df1":15,"df2":30,"alpha":0.1})"},
        {"F critical value with 11 and 9 degrees of freedom, alpha 0.05", "SOLVED", "f_critical_value",
         R"({"df1":11,"df2":9,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "df 4 and 15", "df = 3, 24": a pair right after "df" gives F both its
// degrees of freedom; one number after "df" gives no pair.
TEST(FreedomAndEffects, APairOfFreedomsAfterDf) {
    const ReplyCase cases[] = {
        {"what is the F table value for df 6 and 22 at alpha 0.05", "SOLVED", "f_critical_value",
         R"({"df1":6,"df2":22,"alpha":0.05})"},
        {"critical F, df = 3, 24, alpha 0.01", "SOLVED", "f_critical_value", R"({"df1":3,"df2":24,"alpha":0.01})"},
        {"F critical value, df 5 and alpha 0.05", "NEEDS_INPUT", "f_critical_value", R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "n = 21 ... 20 df": a sample size written "n =" that is one more than the
// degrees of freedom restates them; a size that is not leaves the question open.
TEST(FreedomAndEffects, AnAssignedSizeRestatesTheFreedom) {
    const ReplyCase cases[] = {
        {"for my sample, n = 21: chi-square critical value on 20 df at alpha 0.01", "SOLVED",
         "chi_square_critical_value", R"({"df":20,"alpha":0.01})"},
        {"n = 9, t critical value with df = 8, alpha 0.1, right-tailed", "SOLVED", "t_critical_value",
         R"({"df":8,"alpha":0.1,"tails":"right-tailed"})"},
        {"n = 30, chi-square critical value on 20 df at alpha 0.01", "NEEDS_INPUT", "chi_square_critical_value",
         R"({"df":20,"alpha":0.01})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a 3 × 3 contingency table": the times sign joins rows and columns as "x"
// and "by" do, and gives the chi-square's (r - 1)(c - 1) degrees of freedom.
TEST(FreedomAndEffects, ATableShapeWrittenWithATimesSign) {
    const ReplyCase cases[] = {
        {"chi-square critical value for a 3 × 3 contingency table at α = 0.05", "SOLVED", "chi_square_critical_value",
         R"({"df":4,"alpha":0.05})"},
        {"chi-square critical value for a 3 by 3 contingency table at α = 0.05", "SOLVED", "chi_square_critical_value",
         R"({"df":4,"alpha":0.05})"},
        // Unchanged: a product that names no table gives no degrees of freedom.
        {"critical value of chi-square at α = 0.05 for 3 × 3 = 9 cells", "NEEDS_INPUT", "chi_square_critical_value",
         R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "on a sample of 16 cans from a line filling 3,000 cans a day": a size named
// as the sample's gives t's degrees of freedom beside other counts of the
// setting; two samples, or two bare counts, leave them open.
TEST(FreedomAndEffects, TheNamedSampleSizeGivesTheFreedom) {
    const ReplyCase cases[] = {
        {"A one-sided upper-tail t test at the 5% level on a sample of 16 cans from a line filling 3,000 cans a "
         "day: what is the critical t?",
         nullptr, "t_critical_value", R"({"df":15,"alpha":0.05,"tails":"right-tailed"})"},
        {"critical t, two-sided, 1% level, 25 cans measured", "SOLVED", "t_critical_value",
         R"({"df":24,"alpha":0.01,"tails":"two-tailed"})"},
        {"critical t, two-sided, 5% level, for a sample of 16 cans and a sample of 20 cans", "NEEDS_INPUT",
         "t_critical_value", R"({"alpha":0.05,"tails":"two-tailed"})"},
        {"critical t, two-sided, 1% level, 25 cans measured from 400 cans", "NEEDS_INPUT", "t_critical_value",
         R"({"alpha":0.01,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "5 fertilisers with 6 plots on each", "3 groups of 10": a balanced one-way
// layout gives the F critical value's degrees of freedom k - 1 and k(m - 1).
// Two groups of a size are a variance ratio's, not a layout's.
TEST(FreedomAndEffects, DegreesOfFreedomOfABalancedLayout) {
    const ReplyCase cases[] = {
        {"An ANOVA compares 5 feeds with 6 pigs on each feed. What is the critical F value at alpha = 0.05?", "SOLVED",
         "f_critical_value", R"({"df1":4,"df2":25,"alpha":0.05})"},
        {"Critical F value for 3 groups of 10 subjects each at the 1% level", "SOLVED", "f_critical_value",
         R"({"df1":2,"df2":27,"alpha":0.01})"},
        {"Critical F value for 4 teaching methods, 7 pupils per method, alpha 0.05", "SOLVED", "f_critical_value",
         R"({"df1":3,"df2":24,"alpha":0.05})"},
        // Unchanged: two groups, and degrees of freedom said outright.
        {"Two machines, 10 parts each: critical F value at alpha 0.05", "NEEDS_INPUT", "f_critical_value",
         R"({"alpha":0.05})"},
        {"Critical F value with 3 and 24 degrees of freedom at alpha 0.05", "SOLVED", "f_critical_value",
         R"({"df1":3,"df2":24,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "t* for a 90% CI, n = 12": a sample size written "n =" beside a critical
// value gives one sample's n - 1 degrees of freedom; two sizes, or stated
// degrees of freedom, leave it as it was.
TEST(FreedomAndEffects, AnAssignedSizeGivesTheFreedom) {
    const ReplyCase cases[] = {
        {"t* for a 90% CI when n = 12", "SOLVED", "t_critical_value",
         R"({"df":11,"alpha":0.1,"tails":"two-tailed"})"},
        {"critical t value with n = 30, alpha 0.01, left-tailed", "SOLVED", "t_critical_value",
         R"({"df":29,"alpha":0.01,"tails":"left-tailed"})"},
        // Unchanged: stated degrees of freedom, and two samples.
        {"n = 9, t critical value with df = 8, alpha 0.1, right-tailed", "SOLVED", "t_critical_value",
         R"({"df":8,"alpha":0.1,"tails":"right-tailed"})"},
        {"critical t, two-sided, 5% level, n1 = 10 and n2 = 14", "NEEDS_INPUT", "t_critical_value",
         R"({"alpha":0.05,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "5 and 30 degres of freedom": a slipped "degrees" after a pair of counts
// still gives an F its two degrees of freedom in order.
TEST(FreedomAndEffects, APairOfFreedomsWithASlippedDegrees) {
    const ReplyCase cases[] = {
        {"F critical value, 5 and 30 degres of freedom, alpha 0.05", "SOLVED", "f_critical_value",
         R"({"df1":5,"df2":30,"alpha":0.05})"},
        {"F critical value, 5 and 30 degrees of freedom, alpha 0.05", "SOLVED", "f_critical_value",
         R"({"df1":5,"df2":30,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "6 degrees of freedom in the numerator and 28 in the denominator", "2 df
// for the numerator", "df = (3, 16)", "within-groups df 30": the ways an F
// critical value's two degrees of freedom are said, each placed by the part
// it is said of. One part alone is read and the other asked for.
TEST(FreedomAndEffects, FreedomSaidOfNumeratorAndDenominator) {
    const ReplyCase cases[] = {
        {"Critical F with 6 degrees of freedom in the numerator and 28 in the denominator, alpha = 0.05", "SOLVED",
         "f_critical_value", R"({"df1":6,"df2":28,"alpha":0.05})"},
        {"Upper 1% critical value of F, 2 df for the numerator and 40 df for the denominator", "SOLVED",
         "f_critical_value", R"({"df1":2,"df2":40,"alpha":0.01})"},
        {"F critical value at the 10% level with 12 degrees of freedom in the denominator and 3 in the numerator",
         "SOLVED", "f_critical_value", R"({"df1":3,"df2":12,"alpha":0.1})"},
        {"critical F at alpha 0.01, df = (3, 16)", "SOLVED", "f_critical_value", R"({"df1":3,"df2":16,"alpha":0.01})"},
        {"Critical F for my ANOVA: within-groups df 30, between-groups df 4, 5% level", "SOLVED", "f_critical_value",
         R"({"df1":4,"df2":30,"alpha":0.05})"},
        {"critical F with 5 degrees of freedom in the numerator at alpha 0.05", "NEEDS_INPUT", "f_critical_value",
         R"({"df1":5,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a goodness-of-fit test with 7 categories": the chi-square critical value
// of a fit to k categories has k - 1 degrees of freedom; stated degrees of
// freedom stand, and categories with no fit said give none.
TEST(FreedomAndEffects, FreedomFromCategoriesOfAFit) {
    const ReplyCase cases[] = {
        {"critical chi-square for a goodness-of-fit test with 7 categories at alpha 0.10", "SOLVED",
         "chi_square_critical_value", R"({"df":6,"alpha":0.10})"},
        {"chi-square critical value at the 5% level for a goodness of fit test with 4 possible outcomes", "SOLVED",
         "chi_square_critical_value", R"({"df":3,"alpha":0.05})"},
        {"chi-square critical value with 5 degrees of freedom for a goodness-of-fit test with 6 categories, alpha 0.01",
         "SOLVED", "chi_square_critical_value", R"({"df":5,"alpha":0.01})"},
        {"chi-square critical value for 7 categories at alpha 0.05", "NEEDS_INPUT", "chi_square_critical_value",
         R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "k = 4 groups and N = 32 observations", "k = 4 and n = 6 in each group": a
// one-way layout in its letters gives F's k - 1 and N - k or k(n - 1) degrees
// of freedom; a lower-case n said of no group is not taken for either.
TEST(FreedomAndEffects, FreedomFromLayoutLetters) {
    const ReplyCase cases[] = {
        {"ANOVA with k = 4 groups and N = 32 observations: critical F at 5%?", "SOLVED", "f_critical_value",
         R"({"df1":3,"df2":28,"alpha":0.05})"},
        {"ANOVA critical F, k = 4 and n = 6 in each group, 1% level", "SOLVED", "f_critical_value",
         R"({"df1":3,"df2":20,"alpha":0.01})"},
        {"critical F for an ANOVA with k = 3, n = 8 at the 5% level", "NEEDS_INPUT", "f_critical_value",
         R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "5 rows and 2 columns": a chi-square critical value for a table said by its
// rows and columns has (r - 1)(c - 1) degrees of freedom; rows alone give none.
TEST(FreedomAndEffects, FreedomFromRowsAndColumnsInWords) {
    const ReplyCase cases[] = {
        {"Chi-square critical value for an independence test on a table with 5 rows and 2 columns, alpha 0.05",
         "SOLVED", "chi_square_critical_value", R"({"df":4,"alpha":0.05})"},
        {"critical chi-square, 3 columns and 4 rows, 1% level", "SOLVED", "chi_square_critical_value",
         R"({"df":6,"alpha":0.01})"},
        {"chi-square critical value, 3 rows, alpha 0.05", "NEEDS_INPUT", "chi_square_critical_value",
         R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "for a variance test, n = 13": the chi-square critical value of one
// sample's variance or standard deviation has n - 1 degrees of freedom; a
// sample with no variance said gives none.
TEST(FreedomAndEffects, ChiSquareFreedomOfOneVariance) {
    const ReplyCase cases[] = {
        {"chi-square critical value for a variance test, n = 13, alpha = 0.05", "SOLVED", "chi_square_critical_value",
         R"({"df":12,"alpha":0.05})"},
        {"chi-square critical value for testing a standard deviation, sample of 21, alpha 0.10", "SOLVED",
         "chi_square_critical_value", R"({"df":20,"alpha":0.10})"},
        {"chi-square critical value for a sample of 30, alpha 0.05", "NEEDS_INPUT", "chi_square_critical_value",
         R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "an interval for a variance from a sample of 21 ... 0.05 in each tail":
// the sample size gives the chi-square degrees of freedom once the tail area
// is read; a goodness-of-fit test's sample size does not.
TEST(FreedomAndEffects, ChiSquareFreedomFromSampleBesideTailArea) {
    const ReplyCase cases[] = {
        {"For an interval for a variance from a sample of 21, find the chi-square critical values with 0.05 in each "
         "tail.",
         "SOLVED", "chi_square_critical_value", R"({"df":20,"alpha":0.05})"},
        {"Chi-square critical value for a goodness-of-fit test on a sample of 60 with 0.05 in the upper tail",
         "NEEDS_INPUT", "chi_square_critical_value", R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a 6-point difference", "raise height by 3 cm": a raw difference named
// after its number and unit, or by a verb of change through "by", is read
// over the standard deviation as the standardized effect. A verb without
// "by", or two such differences, leaves the effect to ask for.
TEST(FreedomAndEffects, RawDifferenceNamedAfterItsNumberOrByAVerb) {
    const ReplyCase cases[] = {
        {"How many patients per group do we need for 80% power at the 5% level, two-sided, to detect a 6-point "
         "difference in mean score if the SD is 15 points?",
         "SOLVED", "sample_size_two_means", R"({"d":0.4,"alpha":0.05,"power":0.8,"alternative":"two-sided"})"},
        {"How many plants in each group are needed for 90% power at alpha 0.05, two-sided, if the new feed should "
         "raise height by 3 cm and the standard deviation is 12 cm?",
         "SOLVED", "sample_size_two_means", R"({"d":0.25,"alpha":0.05,"power":0.9,"alternative":"two-sided"})"},
        // "raise height to 3 cm" is a level reached, not an amount of change.
        {"How many plants in each group are needed for 90% power at alpha 0.05, two-sided, if the new feed should "
         "raise height to 3 cm and the standard deviation is 12 cm?",
         "NEEDS_INPUT", "sample_size_two_means", R"({"alpha":0.05,"power":0.9,"alternative":"two-sided"})"},
        // Two differences: which one the design is for stays open.
        {"How many pupils per group for 80% power at the 5% level, two-sided, to detect a 6-point difference in "
         "reading and a 4-point difference in maths, if the SD is 15 points?",
         "NEEDS_INPUT", "sample_size_two_means", R"({"alpha":0.05,"power":0.8,"alternative":"two-sided"})"},
        // "lift ... above the usual 40": the verb names no amount without "by".
        {"A campaign aims to lift mean spending above the usual 40 dollars (sigma = 12). With 50 shoppers and a "
         "two-sided one-sample z test at 5%, what is the power if the real mean is 43?",
         "NEEDS_INPUT", "power_one_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a quarter of a standard deviation": a share of the spread said in words
// is the standardized effect, as "half a standard deviation" is.
TEST(FreedomAndEffects, ShareOfAStandardDeviationInWordsIsTheEffect) {
    const ReplyCase cases[] = {
        {"how likely is a one-sample z test with 60 measurements at alpha 0.05 to catch a shift of a quarter of a "
         "standard deviation?",
         "SOLVED", "power_one_sample_z", R"({"d":0.25,"n":60,"alpha":0.05})"},
        {"power of a two-sample z test with 40 per group at alpha 0.01 for an effect of one fifth of an SD", "SOLVED",
         "power_two_sample_z", R"({"d":0.2,"n":40,"alpha":0.01})"},
        // A quarter of the things counted is no effect.
        {"a quarter of the 40 pupils improved; power of a one-sample z test at alpha 0.05 with d = 0.3 and n = 40?",
         "SOLVED", "power_one_sample_z", R"({"d":0.3,"n":40,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a difference of 5 with an SD of 20, so d = 0.25": the numbers a stated
// effect size was worked out from say it again; numbers that do not give it
// are still unread.
TEST(FreedomAndEffects, DifferenceAndSpreadRestatingTheEffect) {
    const ReplyCase cases[] = {
        {"We expect means to differ by 5 points with SD 20, so d = 0.25. With 64 per group and alpha 0.05, what is "
         "the power of the two-sample z test?",
         "SOLVED", "power_two_sample_z", R"({"d":0.25,"n":64,"alpha":0.05,"alternative":"two-sided"})"},
        {"We expect means to differ by 5 points with SD 10, so d = 0.25. With 64 per group and alpha 0.05, what is "
         "the power of the two-sample z test?",
         "NEEDS_INPUT", "power_two_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One sample's count gives the degrees of freedom n - 1 of a critical t;
// two samples leave them open.
TEST(FreedomAndEffects, ACountOfObservationsGivesTheFreedom) {
    const ReplyCase cases[] = {
        {"Find the two-tailed critical t value at alpha 0.1 with a sample of 26 tyres.", "SOLVED", "t_critical_value",
         R"({"df":25,"alpha":0.1,"tails":"two-tailed"})"},
        {"critical t, right-tailed, alpha 0.01, 9 measurements", "SOLVED", "t_critical_value",
         R"({"df":8,"alpha":0.01,"tails":"right-tailed"})"},
        {"Critical t at alpha 0.05 for two samples of 8 measurements", "NEEDS_INPUT", "t_critical_value",
         R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A standardized effect told as a raw difference and the standard deviation
// it is measured in is their ratio; an effect already in standard deviations
// is kept, and a difference and a spread in different units are not divided.
TEST(FreedomAndEffects, AnEffectToldAsADifferenceAndItsSpread) {
    const ReplyCase cases[] = {
        {"Two groups of 30 patients each; we expect the means to differ by 6 mmHg and the SD is 12 mmHg. Power of a "
         "two-sample z-test at alpha 0.05?",
         "SOLVED", "power_two_sample_z", R"({"d":0.5,"n":30,"alpha":0.05,"alternative":"two-sided"})"},
        {"One-sample z-test with n = 25 at alpha = 0.01: what is the power against a shift of 2 units when sigma = 8?",
         "SOLVED", "power_one_sample_z", R"({"d":0.25,"n":25,"alpha":0.01})"},
        {"How many subjects per group to detect a reduction of 9 points if the standard deviation of scores is 18, "
         "with 90% power at the 5% level?",
         "SOLVED", "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.9})"},
        {"Sample size per group to detect a difference of 5 kg between two means when the SD is 10 lb, with 80% power "
         "at alpha 0.05",
         "NEEDS_INPUT", "sample_size_two_means", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The groups and the total count of a one-way layout give the degrees of
// freedom of F, k - 1 and N - k; a size per group is no total.
TEST(FreedomAndEffects, FreedomOfFFromTheGroupsAndTheTotal) {
    const ReplyCase cases[] = {
        {"Six treatments were tried on 42 plots in total; what is the upper 5% critical value of F?", "SOLVED",
         "f_critical_value", R"({"df1":5.0,"df2":36.0,"alpha":0.05})"},
        {"F critical value, alpha 0.01, 3 groups and 33 patients overall", "SOLVED", "f_critical_value",
         R"({"df1":2.0,"df2":30.0,"alpha":0.01})"},
        {"critical F at alpha 0.05 for 3 groups of 6 subjects", "NEEDS_INPUT", "f_critical_value", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A number counted in standard deviations is the standardized effect itself;
// a spread word that labels the number after it ("sd 3") is no such count.
TEST(FreedomAndEffects, AnEffectCountedInStandardDeviations) {
    const ReplyCase cases[] = {
        {"Per-group sample size to detect an effect of half a standard deviation with 80% power at alpha 0.05?",
         "SOLVED", "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.8})"},
        {"power one sample z n 20 sd 3 alpha 0.05 difference 1.5", "SOLVED", "power_one_sample_z",
         R"({"d":0.5,"n":20,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An effect told as a hypothesised and a true mean, or as two means, beside a
// standard deviation is their difference in standard deviations: (52 - 50) / 8
// = 0.25 and (6 - 4) / 4 = 0.5.
TEST(FreedomAndEffects, AnEffectToldAsTwoMeansAndASpread) {
    const ReplyCase cases[] = {
        {"One-sample z test of H0: mu = 50 with sigma = 8, n = 25 and alpha = 0.05. What is the power if the true mean "
         "is 52?",
         "SOLVED", "power_one_sample_z", R"({"d":0.25,"n":25,"alpha":0.05})"},
        {"Two diets: expected mean losses of 4 and 6 kg with a standard deviation of 4 kg. How many people per diet for "
         "80% power at alpha 0.05?",
         "SOLVED", "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "yields vary by about 8 kg", "scores spread about 12 points": a spread said
// in everyday words is the standard deviation a raw difference is measured
// in, and "a 90% chance of spotting it" is the power wanted. A chance of
// something else, or a difference in another unit, reads neither.
TEST(FreedomAndEffects, AnEverydaySpreadAndAChanceOfSpottingPlanAStudy) {
    const ReplyCase cases[] = {
        {"Two fertilisers on barley: yields vary by about 8 kg a plot, and a 2 kg difference would be worth finding. "
         "How many plots per fertiliser to have a 90% chance of spotting it at the 5% level?",
         "SOLVED", "sample_size_two_means", R"({"d":0.25,"alpha":0.05,"power":0.9})"},
        {"Reading scores spread about 12 points between children and a 3-point gap matters to us. How many children "
         "in each group for us to be 80% sure of picking up that gap at the 1% level?",
         nullptr, "sample_size_two_means", R"({"d":0.25,"alpha":0.01,"power":0.8})"},
        // Near misses: the chance of rain finds nothing; pounds against kilograms are not divided.
        {"Two fertilisers on barley: yields vary by about 8 kg a plot, and a 2 kg difference would be worth finding. "
         "How many plots per fertiliser at the 5% level? There is a 90% chance of rain at sowing.",
         "NEEDS_INPUT", "sample_size_two_means", nullptr},
        {"Two fertilisers on barley: yields vary by about 8 kg a plot, and a 2 lb difference would be worth finding. "
         "How many plots per fertiliser to have a 90% chance of spotting it at the 5% level?",
         "NEEDS_INPUT", "sample_size_two_means", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "yields vary by about 8 kg ... a difference of 2 kg", "a spread of 0.2 mm
// ... drifted by 0.1 mm": a spread and a difference in everyday words give
// the standardized effect (2 / 8 = 0.25, 0.1 / 0.2 = 0.5), and "90% sure of
// detecting it" the power. A spread alone is no effect, two units give none,
// and a chance of something else is no power.
TEST(FreedomAndEffects, PlanningValuesInEverydayWords) {
    const ReplyCase cases[] = {
        {"We compare two fertilisers. Plot yields vary by about 8 kg and a difference of 2 kg would matter. How many "
         "plots per fertiliser do we need to be 90% sure of detecting it at the 5% level?",
         "SOLVED", "sample_size_two_means", R"({"d":0.25,"alpha":0.05,"power":0.9})"},
        {"Sample size per group: scores spread about 16 points and a 4-point difference matters; we want a 90% chance "
         "of picking it up at the 5% level.",
         "SOLVED", "sample_size_two_means", R"({"d":0.25,"alpha":0.05,"power":0.9})"},
        {"Sheet thickness has a spread of 0.2 mm. If the average drifted by 0.1 mm, what is the power of a one-sample "
         "z test on 25 sheets at the 1% level, two-sided?",
         "SOLVED", "power_one_sample_z", R"({"d":0.5,"n":25,"alpha":0.01,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Sample size per group: scores spread about 16 points; we want a 90% chance of picking up a "
                      "difference at the 5% level.");
    expect_not_solved("Sample size per group: scores spread about 16 points and a 4 kg difference matters; we want a "
                      "90% chance of picking it up at the 5% level.");
    expect_not_solved("Sample size per group for d = 0.5 at the 5% level; we want an 80% chance that the trial fails "
                      "to finish.");
}

}  // namespace
}  // namespace qv::stats
