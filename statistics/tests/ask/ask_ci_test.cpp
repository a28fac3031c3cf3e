// The reader on intervals and critical values as people write them.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "ninety five percent", "the one percent level": a level said in words before
// "percent" is read as its digits are; "seventy percent" stays a chance.
TEST(StatisticsAskIntervals, ALevelSaidInWordsBeforePercent) {
    const ReplyCase cases[] = {
        {"120 of 300 customers said yes; give me a ninety five percent confidence interval for the proportion",
         "SOLVED", "ci_proportion", R"({"x":120,"n":300,"confidence":0.95})"},
        {"critical value of chi square with six degrees of freedom at the ten percent level",
         "SOLVED", "chi_square_critical_value", R"({"df":6,"alpha":0.1})"},
        {"two tailed z critical value at one percent", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"two-tailed"})"},
        {"t critical value, twenty degrees of freedom, right tailed, five percent", "SOLVED", "t_critical_value",
         R"({"df":20,"alpha":0.05,"tails":"right-tailed"})"},
        // Unchanged: a chance said in words, and a level written in digits.
        {"sixty percent of bulbs last a year; of 8 bulbs, what is the probability that exactly 5 last a year?",
         "SOLVED", "binomial_exactly", R"({"n":8,"k":5,"p":0.6})"},
        {"two tailed z critical value at 1 percent", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "an interval for the true mean": the true value is what an interval estimates.
TEST(StatisticsAskIntervals, TheTrueValueIsWhatAnIntervalEstimates) {
    const ReplyCase cases[] = {
        {"a sample of 40 jars has a mean of 250 grams and sigma is known to be 6 grams; ninety percent "
         "confidence interval for the true mean",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":250,"sigma":6,"n":40,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "..., 25.40, 80% confidence": the level said after the values ends their
// run; a run written with "%" after each value is still a list of fractions.
TEST(StatisticsAskIntervals, ALevelAfterTheValuesIsNoValue) {
    const ReplyCase cases[] = {
        {"confidence interval for the mean weight, 4.1 3.9 4.4 4.0 4.2, 90% confidence", "SOLVED", "ci_mean_t",
         R"({"x":[4.1,3.9,4.4,4.0,4.2],"confidence":0.9})"},
        {"interval for the variance of 12, 15, 11, 14, 13 at 99 percent", "SOLVED", "ci_variance",
         R"({"x":[12,15,11,14,13],"confidence":0.99})"},
        {"confidence interval for the mean of these yields: 97%, 95%, 98%, 96%, 99%", "NEEDS_INPUT", "ci_mean_t",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The ways an interval's method is named: "large-sample", "the Wilson score
// method", "chi sq"; the unnamed interval is read as before.
TEST(StatisticsAskIntervals, NamesOfTheMethod) {
    const ReplyCase cases[] = {
        {"Give a 98% large-sample confidence interval for the proportion: 56 of 140 said yes.", "SOLVED",
         "ci_proportion", R"({"x":56,"n":140,"confidence":0.98})"},
        {"chi sq crit value, df 5, alpha 0.05", "SOLVED", "chi_square_critical_value", R"({"df":5,"alpha":0.05})"},
        {"use the Wilson score method: 9 of 12 passed, 90% interval", "SOLVED", "wilson_interval",
         R"({"x":9,"n":12,"confidence":0.9})"},
        {"95% confidence interval for a proportion, 30 of 75", "SOLVED", "ci_proportion",
         R"({"x":30,"n":75,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "F(0.01; 3, 20)": the family's letter with a tail area and degrees of
// freedom writes the critical value; without the tail area it does not.
TEST(StatisticsAskIntervals, TheNotationOfACriticalValue) {
    const ReplyCase cases[] = {
        {"F(0.01; 3, 20)", "SOLVED", "f_critical_value", R"({"df1":3,"df2":20,"alpha":0.01})"},
        {"What is F(0.10; 4, 30) ?", "SOLVED", "f_critical_value", R"({"df1":4,"df2":30,"alpha":0.1})"},
        {"F(2, 27) = 3.1, p-value?", nullptr, nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the critical value of the test statistic", "t* for a 95% CI": the words
// people say around a critical value name no other result.
TEST(StatisticsAskIntervals, WordsAroundACriticalValue) {
    const ReplyCase cases[] = {
        {"We test H1: mu < 12 on a sample of 15 with a t test. What is the critical value of the test statistic at "
         "alpha = 0.01?",
         "SOLVED", "t_critical_value", R"({"df":14,"alpha":0.01,"tails":"left-tailed"})"},
        {"right-tailed z test, significance 0.05: the critical value of the test statistic?", "SOLVED",
         "z_critical_value", R"({"alpha":0.05,"tails":"right-tailed"})"},
        {"df = 24, 99% CI: t critical value?", "SOLVED", "t_critical_value",
         R"({"df":24,"alpha":0.01,"tails":"two-tailed"})"},
        // Still a test: the statistic itself is asked for.
        {"t test statistic for mean 12.4, sd 2, n 16, testing mu = 11", nullptr, "t_test_summary_statistics", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "chi-square cut-off, 4 df, testing at 0.05": the one share left over is the
// tail area of the critical value; two such shares are not guessed between.
TEST(StatisticsAskIntervals, TheOneShareLeftIsTheTailArea) {
    const ReplyCase cases[] = {
        {"critical value of chi-square with 4 df, I am testing at 0.05", nullptr, "chi_square_critical_value",
         R"({"df":4,"alpha":0.05})"},
        {"z crit one tail right 0.01", nullptr, "z_critical_value", R"({"alpha":0.01,"tails":"right-tailed"})"},
        {"z crit two tail 0.05 or 0.01", "NEEDS_INPUT", "z_critical_value", R"({"tails":"two-tailed"})"},
        {"t crit, df 9, two-sided, 0.7", "NEEDS_INPUT", "t_critical_value", R"({"df":9,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a 2 x 5 contingency table": the table's shape gives a chi-square critical
// value its (r - 1)(c - 1) degrees of freedom; stated ones are kept.
TEST(StatisticsAskIntervals, TheShapeOfATableGivesTheFreedom) {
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

// "to 3 dp", "to 4 decimal places": how far to round is no value; a count of
// places that are things ("12 places had ...") stays a count.
TEST(StatisticsAskIntervals, RoundingIsNoValue) {
    const ReplyCase cases[] = {
        {"to 3 dp: a sample of 25 bags had mean 502.4 g and SD 6.1 g; 90% confidence interval for the mean", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":502.4,"s":6.1,"n":25,"confidence":0.9})"},
        {"90% confidence interval for the proportion, 33 of 120 said yes, answer to 4 decimal places", "SOLVED",
         "ci_proportion", R"({"x":33,"n":120,"confidence":0.9})"},
        {"a sample of 12 places had mean rent 840 and SD 95; 95% confidence interval for the mean", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":840,"s":95,"n":12,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the numerator sample has 11 values and the denominator sample 9": for a
// ratio of two sample variances, F has n - 1 degrees of freedom on each side;
// degrees of freedom said as such are kept.
TEST(StatisticsAskIntervals, SampleSizesOfAVarianceRatio) {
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

// "..., 4.9, 99%" at the end, "..., 8, 95 percent, unequal variances": a usual
// level that closes the question or its clause is the level, not a value; an
// unusual one stays a value and the level is asked for.
TEST(StatisticsAskIntervals, AUsualLevelClosingTheValues) {
    const ReplyCase cases[] = {
        {"confidence interval for the mean of 5.1, 4.8, 5.5, 5.0, 4.9, 99%", "SOLVED", "ci_mean_t",
         R"({"x":[5.1,4.8,5.5,5.0,4.9],"confidence":0.99})"},
        {"interval for the difference of means, plant A 12 14 11 15 13, plant B 10 9 12 11 8, 95 percent, unequal "
         "variances",
         "SOLVED", "ci_two_means", R"({"x":[12,14,11,15,13],"y":[10,9,12,11,8],"confidence":0.95,"variance":"welch"})"},
        {"confidence interval for the mean of 61, 64, 58, 66, 72 percent", "NEEDS_INPUT", "ci_mean_t", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "so I can check whether 500 is inside it", "to see if 90% is plausible":
// the value an interval is checked against, and its first statement, are no
// inputs; a count after "if" that is data stays.
TEST(StatisticsAskIntervals, TheValueAnIntervalIsCheckedAgainst) {
    const ReplyCase cases[] = {
        {"The label says 500 ml on average. We filled 6 bottles: 497, 502, 495, 499, 498, 496. 95% confidence "
         "interval for the mean, so I can check whether 500 is inside it.",
         "SOLVED", "ci_mean_t", R"({"x":[497,502,495,499,498,496],"confidence":0.95})"},
        {"A shop advertises that 90% of orders ship the next day. 172 of 200 orders did. Give the 95% Wilson "
         "interval to see if 90% is plausible.",
         "SOLVED", "wilson_interval", R"({"x":172,"n":200,"confidence":0.95})"},
        {"What's the 95% confidence interval for the proportion if 45 in 150 said yes?", nullptr, "ci_proportion",
         R"({"x":45,"n":150,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Is the machine under-filling?": an over- or under- word of amount written
// with a hyphen names the side as the word written whole does.
TEST(StatisticsAskIntervals, AHyphenedOverOrUnderWordNamesTheSide) {
    const ReplyCase cases[] = {
        {"Is the machine under-filling? sigma = 3 g, target 250 g, 25 packs had a mean of 248.6 g", "SOLVED",
         "z_test_mean", R"({"xbar":248.6,"mu0":250,"sigma":3,"n":25,"alternative":"less"})"},
        {"Is the machine over-filling? sigma = 3 g, target 250 g, 25 packs had a mean of 251.2 g", "SOLVED",
         "z_test_mean", R"({"xbar":251.2,"mu0":250,"sigma":3,"n":25,"alternative":"greater"})"},
        {"Is the machine filling correctly? sigma = 3 g, target 250 g, 25 packs had a mean of 251.2 g", nullptr,
         "z_test_mean", R"({"xbar":251.2,"mu0":250,"sigma":3,"n":25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "df 4 and 15", "df = 3, 24": a pair right after "df" gives F both its
// degrees of freedom; one number after "df" gives no pair.
TEST(StatisticsAskIntervals, APairOfFreedomsAfterDf) {
    const ReplyCase cases[] = {
        {"what is the F table value for df 6 and 22 at alpha 0.05", "SOLVED", "f_critical_value",
         R"({"df1":6,"df2":22,"alpha":0.05})"},
        {"critical F, df = 3, 24, alpha 0.01", "SOLVED", "f_critical_value", R"({"df1":3,"df2":24,"alpha":0.01})"},
        {"F critical value, df 5 and alpha 0.05", "NEEDS_INPUT", "f_critical_value", R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "z_alpha", "NORM.S.INV", "T.INV.2T": the symbol and the spreadsheet names
// of a critical value name its distribution.
TEST(StatisticsAskIntervals, SymbolsAndSheetNamesOfACriticalValue) {
    const ReplyCase cases[] = {
        {"z_alpha for alpha = 0.01, upper tail", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"right-tailed"})"},
        {"what does NORM.S.INV give for a right-tailed test at alpha 0.1?", nullptr, "z_critical_value",
         R"({"alpha":0.1,"tails":"right-tailed"})"},
        {"I would use T.INV.2T in a sheet: two-tailed t critical value for alpha 5% and 9 df", nullptr,
         "t_critical_value", R"({"df":9,"alpha":0.05,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the simple Wald one", "the simple formula": the plain interval for a
// proportion is called simple; a simple random sample is still a sample.
TEST(StatisticsAskIntervals, TheSimpleIntervalOfAProportion) {
    const ReplyCase cases[] = {
        {"27 of 80 tickets were late; give the 90% interval for the proportion late by the simple Wald formula",
         "SOLVED", "ci_proportion", R"({"x":27,"n":80,"confidence":0.9})"},
        {"how big a simple random sample do I need to estimate a proportion within 3% at 95% confidence?", "SOLVED",
         "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "n = 21 ... 20 df": a sample size written "n =" that is one more than the
// degrees of freedom restates them; a size that is not leaves the question open.
TEST(StatisticsAskIntervals, AnAssignedSizeRestatesTheFreedom) {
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

// A question that must not be answered as a critical value.
void expect_no_critical_value_solved(const char* question) {
    const json::Value r = answer_question(statistics_model(), question);
    const std::string key = r.get("capability").is_null() ? std::string() : std::string(r.get("capability").as_string());
    EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && key.ends_with("_critical_value")) << question << "\n"
                                                                                               << json::write(r);
}

// "F_{0.05}(4, 18)", "t_{0.005, 11}", "z_0.01", "z_{α/2}": a critical value
// written with its tail area as a subscript; subscripts that are no tail area
// ("t_1 = 12") and a notation given its value ("= 3.2") are left alone.
TEST(StatisticsAskIntervals, ACriticalValueWrittenWithASubscript) {
    const ReplyCase cases[] = {
        {"F_{0.05}(4, 18) = ?", "SOLVED", "f_critical_value", R"({"df1":4,"df2":18,"alpha":0.05})"},
        {"t_{0.005, 11}, right-tailed = ?", "SOLVED", "t_critical_value",
         R"({"df":11,"alpha":0.005,"tails":"right-tailed"})"},
        {"z_0.01, left-tailed", "SOLVED", "z_critical_value", R"({"alpha":0.01,"tails":"left-tailed"})"},
        {"χ²_{0.025}(9) = ?", "SOLVED", "chi_square_critical_value", R"({"df":9,"alpha":0.025})"},
        {"z_{α/2} for a 98% confidence interval", "SOLVED", "z_critical_value",
         R"({"alpha":0.02,"tails":"two-tailed"})"},
        {"z_α with α = 0.10, right-tailed", "SOLVED", "z_critical_value", R"({"alpha":0.10,"tails":"right-tailed"})"},
        // Unchanged: the plain notation, a statistic's value, and subscripts that number values.
        {"F(0.05, 4, 18) = ?", "SOLVED", "f_critical_value", R"({"df1":4,"df2":18,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    for (const char* q : {"F_{0.05}(4, 18) = 3.2: is the statistic significant?",
                          "Find the mean of t_1 = 12, t_2 = 15, t_3 = 11 and t_4 = 14",
                          "t_1 = 0.5 s and t_2 = 0.8 s: the mean time"})
        expect_no_critical_value_solved(q);
}

// "a 3 × 3 contingency table": the times sign joins rows and columns as "x"
// and "by" do, and gives the chi-square's (r - 1)(c - 1) degrees of freedom.
TEST(StatisticsAskIntervals, ATableShapeWrittenWithATimesSign) {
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
TEST(StatisticsAskIntervals, TheNamedSampleSizeGivesTheFreedom) {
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

// "the pass rate", "the failure rate": for an interval of a proportion the
// word before the rate says what was counted; a rate per unit is no proportion.
TEST(StatisticsAskIntervals, TheRateOfWhatWasCounted) {
    const ReplyCase cases[] = {
        {"20 of 25 kits passed; 95% Wilson interval for the pass rate", "SOLVED", "wilson_interval",
         R"({"x":20,"n":25,"confidence":0.95})"},
        {"12 of 80 bulbs failed; 95% Wilson interval for the failure rate", "SOLVED", "wilson_interval",
         R"({"x":12,"n":80,"confidence":0.95})"},
        {"Give a 95% Wald interval for the side-effect rate: 9 of 120 patients", "SOLVED", "ci_proportion",
         R"({"x":9,"n":120,"confidence":0.95})"},
        {"20 of 25 kits passed; 95% Wald interval for the pass percentage", "SOLVED", "ci_proportion",
         R"({"x":20,"n":25,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Unchanged: a rate per unit of time or people is not a proportion of n.
    const json::Value r = answer_question(
        statistics_model(), "The hospital's readmission rate is 12 per 100 patients a month; 95% interval for the rate");
    const std::string key = r.get("capability").is_null() ? std::string() : std::string(r.get("capability").as_string());
    EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && (key == "wilson_interval" || key == "ci_proportion"))
        << json::write(r);
}

// "which chi-square value do I compare my statistic against": the value a
// statistic is compared with is the critical value.
TEST(StatisticsAskIntervals, TheValueToCompareAgainst) {
    const ReplyCase cases[] = {
        {"My test of independence has 6 degrees of freedom; at the 5% level, which chi-square value do I compare "
         "my statistic against?",
         "SOLVED", "chi_square_critical_value", R"({"df":6,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a sample of 20 hens averaged 52.1 g": the number after "averaged" is the
// sample's mean, as after "average"; a sample's size is still its size.
TEST(StatisticsAskIntervals, TheValueASampleAveraged) {
    const ReplyCase cases[] = {
        {"A sample of 20 hens averaged 52.1 g with sd 4.4 g; 95% confidence interval for the mean", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":52.1,"s":4.4,"n":20,"confidence":0.95})"},
        {"A sample of 20 eggs averaged 52.1 g, and sigma is known to be 4 g; 95% confidence interval for the mean",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":52.1,"sigma":4,"n":20,"confidence":0.95})"},
        // Unchanged: the average written as a noun.
        {"A sample of 20 hens has an average of 52.1 g with sd 4.4 g; 95% confidence interval for the mean", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":52.1,"s":4.4,"n":20,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "x-bar = 52.1": the sample mean's symbol written with a hyphen, as "xbar" is.
TEST(StatisticsAskIntervals, TheSampleMeanWrittenXHyphenBar) {
    const ReplyCase cases[] = {
        {"n = 20, x-bar = 52.1, s = 4.4; 95% t-interval for mu", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":52.1,"s":4.4,"n":20,"confidence":0.95})"},
        {"x-bar = 52.1, sigma = 4, n = 20; 90% z-interval for mu", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":52.1,"sigma":4,"n":20,"confidence":0.9})"},
        // Unchanged: the symbol written without the hyphen.
        {"n = 20, xbar = 52.1, s = 4.4; 95% t-interval for mu", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":52.1,"s":4.4,"n":20,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "CI for μ1 − μ2", "μx − μy", "μA − μB": a mean's letter with its group's
// mark after it names that group's mean, as "mu1" does; "μ0" stays the
// hypothesised mean.
TEST(StatisticsAskIntervals, TheGroupMeanLetterWithItsMark) {
    const ReplyCase cases[] = {
        {"x = (4.1, 3.9, 4.4, 4.0), y = (3.2, 3.6, 3.1, 3.4, 3.5). 95% CI for μ1 − μ2, Welch.", "SOLVED",
         "ci_two_means", R"({"x":[4.1,3.9,4.4,4.0],"y":[3.2,3.6,3.1,3.4,3.5],"confidence":0.95,"variance":"welch"})"},
        {"group A: 22, 25, 21, 24, 23; group B: 19, 18, 21, 17, 20, 18. 90% CI for μA − μB assuming equal variances",
         "SOLVED", "ci_two_means",
         R"({"x":[22,25,21,24,23],"y":[19,18,21,17,20,18],"confidence":0.9,"variance":"pooled"})"},
        // Unchanged: the letters written out.
        {"x = (4.1, 3.9, 4.4, 4.0), y = (3.2, 3.6, 3.1, 3.4, 3.5). 95% CI for mu1 - mu2, Welch.", "SOLVED",
         "ci_two_means", R"({"x":[4.1,3.9,4.4,4.0],"y":[3.2,3.6,3.1,3.4,3.5],"confidence":0.95,"variance":"welch"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "What range is the true mean likely in, at 95% confidence?": with a level
// of confidence, the range asked is the interval; "the range" alone is still
// the data's spread, and a range asked beside an interval keeps its doubt.
TEST(StatisticsAskIntervals, ARangeAskedAtALevelOfConfidence) {
    const ReplyCase cases[] = {
        {"What range would contain the true mean fill? 36 bottles were sampled, mean 501.2 ml; the population "
         "standard deviation sigma = 3 ml is known. Use 90% confidence.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":501.2,"sigma":3,"n":36,"confidence":0.9})"},
        {"Lap times in seconds: 61, 64, 59, 66, 62, 63. What range is my true average lap probably in, at 95% "
         "confidence?",
         "SOLVED", "ci_mean_t", R"({"x":[61,64,59,66,62,63],"confidence":0.95})"},
        {"What range of cure rates is plausible at 95% confidence? 37 of 40 plants recovered. Use the Wilson method.",
         "SOLVED", "wilson_interval", R"({"x":37,"n":40,"confidence":0.95})"},
        // Unchanged: the range of the data.
        {"Lap times in seconds: 61, 64, 59, 66, 62, 63. What is the range?", "SOLVED", "range",
         R"({"x":[61,64,59,66,62,63]})"},
        {"Lap times in seconds: 61, 64, 59, 66, 62, 63. Find the range and the 95% confidence interval for the mean.",
         "NEEDS_INPUT", "ci_mean_t", R"({"x":[61,64,59,66,62,63],"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I want to be 90% confident", "that I can be 95% sure of": a level of
// confidence said loosely tells an interval from its siblings as "confidence" does.
TEST(StatisticsAskIntervals, ALevelOfConfidenceSaidLoosely) {
    const ReplyCase cases[] = {
        {"A sample of 25 loaves had mean weight 802 g with a sample standard deviation of 9 g. Give a range for the "
         "true mean that I can be 95% sure about.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":802,"s":9,"n":25,"confidence":0.95})"},
        {"A sample of 25 loaves had mean weight 802 g with a sample standard deviation of 9 g. What range for the "
         "true mean? I want to be 99% confident.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":802,"s":9,"n":25,"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the F cut-off", "the F I need to exceed", "the rejection cut-off": a
// critical value's everyday names tell it from the capabilities its values
// could also feed, as "critical" does.
TEST(StatisticsAskIntervals, ACriticalValueByItsEverydayNames) {
    const ReplyCase cases[] = {
        {"I'm comparing two ovens' variances, so numerator df 7 and denominator df 12. What's the F cut-off at "
         "alpha = 0.01 (upper tail)?",
         "SOLVED", "f_critical_value", R"({"df1":7,"df2":12,"alpha":0.01})"},
        {"With numerator df 5 and denominator df 16, what F value would my statistic have to exceed at the 5% "
         "level?",
         "SOLVED", "f_critical_value", R"({"df1":5,"df2":16,"alpha":0.05})"},
        {"For the F test of equal variances (upper tail) with 6 and 10 degrees of freedom at the 5% level, what is "
         "the rejection cut-off?",
         "SOLVED", "f_critical_value", R"({"df1":6,"df2":10,"alpha":0.05})"},
        // Unchanged: said with the word itself.
        {"What is the critical F value with 6 and 10 degrees of freedom at the 5% level?", "SOLVED",
         "f_critical_value", R"({"df1":6,"df2":10,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "5 fertilisers with 6 plots on each", "3 groups of 10": a balanced one-way
// layout gives the F critical value's degrees of freedom k - 1 and k(m - 1).
// Two groups of a size are a variance ratio's, not a layout's.
TEST(StatisticsAskIntervals, DegreesOfFreedomOfABalancedLayout) {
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

// "a confidence interval for the hatch rate ... Use the Wilson interval": a
// method named after its author anywhere in the question leaves out the
// capability taking the same values that is never so named; with both
// named, the words around them still tell which.
TEST(StatisticsAskIntervals, AMethodNamedForItsAuthor) {
    const ReplyCase cases[] = {
        {"For the club newsletter I need a confidence interval for the success rate of our penalty takers: 17 of 21 "
         "penalties were scored. Please use the Wilson interval at 95%.",
         "SOLVED", "wilson_interval", R"({"x":17,"n":21,"confidence":0.95})"},
        {"2 of 25 sensors failed. The Wald interval is poor for so few failures, so give the 95% Wilson interval "
         "for the failure rate.",
         "SOLVED", "wilson_interval", R"({"x":2,"n":25,"confidence":0.95})"},
        // Unchanged: no method named is the large-sample interval.
        {"Find the 90% confidence interval for a proportion with 17 successes out of 21 trials.", "SOLVED",
         "ci_proportion", R"({"x":17,"n":21,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "t* = ?", "t_crit = ?": the family's letter starred or marked "crit" writes
// the critical value itself, as "t crit" in words does.
TEST(StatisticsAskIntervals, ACriticalValueWrittenAsItsStarredLetter) {
    const ReplyCase cases[] = {
        {"t* = ? for df = 11, 90% confidence", "SOLVED", "t_critical_value",
         R"({"df":11,"alpha":0.1,"tails":"two-tailed"})"},
        {"df = 18, α = 0.01 two-sided, t_crit = ?", "SOLVED", "t_critical_value",
         R"({"df":18,"alpha":0.01,"tails":"two-tailed"})"},
        // Unchanged: the letter in words, and a statistic given, not asked.
        {"t crit for df = 18, alpha 0.01, two-tailed", "SOLVED", "t_critical_value",
         R"({"df":18,"alpha":0.01,"tails":"two-tailed"})"},
        {"mean 7.8, sd 1.3, n 12, 99% confidence interval for the mean", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":7.8,"s":1.3,"n":12,"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "98% CI for μ", "interval for σ": the parameter's letter after "for" names
// what the interval estimates, the mean or the spread; "σ unknown" and
// "σ = 4" state a setting and name nothing.
TEST(StatisticsAskIntervals, TheParameterLetterNamesWhatIsEstimated) {
    const ReplyCase cases[] = {
        {"x = (14.2, 13.8, 15.1, 14.6, 14.0), sigma unknown; 90% CI for μ", "SOLVED", "ci_mean_t",
         R"({"x":[14.2,13.8,15.1,14.6,14.0],"confidence":0.9})"},
        {"x = {7.1, 6.8, 7.4, 7.0, 6.9}: give the 95% confidence interval for mu", "SOLVED", "ci_mean_t",
         R"({"x":[7.1,6.8,7.4,7.0,6.9],"confidence":0.95})"},
        {"weights x = (50.2, 49.8, 50.5, 49.6, 50.1, 50.3); a 99% CI for σ", "SOLVED", "ci_variance",
         R"({"x":[50.2,49.8,50.5,49.6,50.1,50.3],"confidence":0.99})"},
        // Unchanged: sigma stated as a setting, beside a mean and a size.
        {"σ = 4, a sample of 25 has mean 60; 95% CI for μ", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":60,"sigma":4,"n":25,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the upper and lower limits please: mean 48.2, SD 6.1": a colon after the
// words of the request ends the context of the value labelled after it; a
// result named right before the colon still labels it.
TEST(StatisticsAskIntervals, ARequestBeforeAColonLabelsNoValue) {
    const ReplyCase cases[] = {
        {"I only need the lower and upper limits: mean resting pulse 68.4 bpm, SD 7.2, n = 30 adults, 90% confidence, "
         "t-interval",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":68.4,"s":7.2,"n":30,"confidence":0.9})"},
        {"what I need is the 95% confidence interval: average 12.5, SD 2, 25 readings, t-interval", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":12.5,"s":2,"n":25,"confidence":0.95})"},
        // Unchanged: the value right after "lower limit:" is a result, not the mean.
        {"95% t-interval, lower limit: 66.1, SD 7.2, n = 30", "NEEDS_INPUT", "ci_mean_t_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "pooled SD", "a pooled standard deviation": the equal-variance way of the
// interval for a difference of means, said by its short name.
TEST(StatisticsAskIntervals, APooledSdIsTheEqualVarianceInterval) {
    const ReplyCase cases[] = {
        {"99% CI for the difference in means using a pooled SD; group 1: 31, 28, 35, 30, 33; group 2: 26, 29, 24, 27, 25",
         "SOLVED", "ci_two_means", R"({"x":[31,28,35,30,33],"y":[26,29,24,27,25],"confidence":0.99,"variance":"pooled"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "t* for a 90% CI, n = 12": a sample size written "n =" beside a critical
// value gives one sample's n - 1 degrees of freedom; two sizes, or stated
// degrees of freedom, leave it as it was.
TEST(StatisticsAskIntervals, AnAssignedSizeGivesTheFreedom) {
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

// "95% CI proportion, 80 of 200": an interval for a proportion that names no
// method is the usual Wald one; "Wilson" or "score interval" names the other.
TEST(StatisticsAskIntervals, AnUnnamedCiOfAProportionIsTheWaldOne) {
    const ReplyCase cases[] = {
        {"90% CI proportion, 80 of 200", "SOLVED", "ci_proportion", R"({"x":80,"n":200,"confidence":0.9})"},
        {"CI for the proportion at 99%: 33 of 120", "SOLVED", "ci_proportion", R"({"x":33,"n":120,"confidence":0.99})"},
        // Unchanged: the method named.
        {"90% Wilson CI, 80 of 200", "SOLVED", "wilson_interval", R"({"x":80,"n":200,"confidence":0.9})"},
        {"score interval for the proportion, 80 of 200, 90%", "SOLVED", "wilson_interval",
         R"({"x":80,"n":200,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "find the critical z", "what cut-off do we use", "what t do I compare my
// statistic with": beside a test that states no data, the value its statistic is
// compared with is asked; a test asked with its data stays the test.
TEST(StatisticsAskIntervals, TheValueATestIsComparedWithIsAsked) {
    const ReplyCase cases[] = {
        {"A mill says its sacks hold at least 25 kg on average; with known σ an auditor tests H1: μ < 25 kg. "
         "Find the critical z at the 1% level.",
         "SOLVED", "z_critical_value", R"({"alpha":0.01,"tails":"left-tailed"})"},
        {"which cut-off should we use for a two-sided z-test on the churn rate at a significance level of 10%?",
         nullptr, "z_critical_value", R"({"alpha":0.1,"tails":"two-tailed"})"},
        {"My sample has n = 19 for a one-sample test, so df = 18. At the 0.01 level, one-sided (lower tail), "
         "what t do I compare my statistic with?",
         "SOLVED", "t_critical_value", R"({"df":18,"alpha":0.01,"tails":"left-tailed"})"},
        // Unchanged: the test asked with its data.
        {"one-sample t-test of whether the mean exceeds 20: 21.4, 22.1, 19.8, 23.0, 21.7, 22.5", "SOLVED",
         "t_test_one_sample", R"({"x":[21.4,22.1,19.8,23.0,21.7,22.5],"mu0":20,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "H0: μ ≥ 50 vs H1: μ < 50": with both hypotheses written in signs, the
// alternative's sign is the side; the null's names none.
TEST(StatisticsAskIntervals, TheAlternativesSignIsTheSide) {
    const ReplyCase cases[] = {
        {"H0: μ ≥ 12 vs H1: μ < 12, α = 0.10. Critical z?", "SOLVED", "z_critical_value",
         R"({"alpha":0.10,"tails":"left-tailed"})"},
        {"H0: μ <= 12 against H1: μ > 12, α = 0.05, critical z", "SOLVED", "z_critical_value",
         R"({"alpha":0.05,"tails":"right-tailed"})"},
        // Unchanged: one side written.
        {"H1: μ > 12, α = 0.05, critical z", "SOLVED", "z_critical_value", R"({"alpha":0.05,"tails":"right-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the critical value of χ²": the letter names the chi-square family as the words do.
TEST(StatisticsAskIntervals, TheChiSquareLetterNamesTheFamily) {
    const ReplyCase cases[] = {
        {"Find the critical value of χ² at α = 0.05 with 7 degrees of freedom", "SOLVED", "chi_square_critical_value",
         R"({"df":7,"alpha":0.05})"},
        {"critical value of χ² at α = 0.10", "NEEDS_INPUT", "chi_square_critical_value", R"({"alpha":0.10})"},
        // Unchanged: z named.
        {"critical value of z at α = 0.10, two-tailed", "SOLVED", "z_critical_value",
         R"({"alpha":0.10,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the 95% two-tailed critical value of t": a high level said of a critical
// value is a confidence level and leaves alpha; a low one is alpha itself.
TEST(StatisticsAskIntervals, AHighLevelOfACriticalValueIsItsConfidence) {
    const ReplyCase cases[] = {
        {"The 90% two-sided critical value of t on 7 df is what?", "SOLVED", "t_critical_value",
         R"({"df":7,"alpha":0.1,"tails":"two-tailed"})"},
        {"the 98% critical value of z, two-tailed", "SOLVED", "z_critical_value", R"({"alpha":0.02,"tails":"two-tailed"})"},
        // Unchanged: a significance level written as a percentage.
        {"the 10% critical value of t with 7 df, two-tailed", "SOLVED", "t_critical_value",
         R"({"df":7,"alpha":0.1,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "5 and 30 degres of freedom": a slipped "degrees" after a pair of counts
// still gives an F its two degrees of freedom in order.
TEST(StatisticsAskIntervals, APairOfFreedomsWithASlippedDegrees) {
    const ReplyCase cases[] = {
        {"F critical value, 5 and 30 degres of freedom, alpha 0.05", "SOLVED", "f_critical_value",
         R"({"df1":5,"df2":30,"alpha":0.05})"},
        {"F critical value, 5 and 30 degrees of freedom, alpha 0.05", "SOLVED", "f_critical_value",
         R"({"df1":5,"df2":30,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "confidnce intervall": the usual slips of the interval's words name it as
// the words spelt right do.
TEST(StatisticsAskIntervals, SlippedWordsOfAnInterval) {
    const ReplyCase cases[] = {
        {"confidnce intervall for the mean wait, 90%: 12 15 9 14 11 13 minutes", "SOLVED", "ci_mean_t",
         R"({"x":[12,15,9,14,11,13],"confidence":0.9})"},
        {"95% confidnce intervall for a proportion, 40 of 160", "SOLVED", "ci_proportion",
         R"({"x":40,"n":160,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "90% CI for μ1 − μ2, Welch": two lists and a level, asked as an interval,
// are the interval's even where a test of the same lists scores higher; the
// test asked by name stays the test.
TEST(StatisticsAskIntervals, AnIntervalOfTwoListsBesideTheirTest) {
    const ReplyCase cases[] = {
        {"a = {12.1, 13.4, 12.8, 13.0, 12.5}, b = {11.2, 11.9, 11.5, 12.0}; 95% CI for μa − μb, Welch (unequal variances).",
         "SOLVED", "ci_two_means",
         R"({"x":[12.1,13.4,12.8,13.0,12.5],"y":[11.2,11.9,11.5,12.0],"confidence":0.95,"variance":"welch"})"},
        {"a = {12.1, 13.4, 12.8, 13.0, 12.5}, b = {11.2, 11.9, 11.5, 12.0}; Welch t-test, what is t?", "SOLVED",
         "welch_t_test", R"({"x":[12.1,13.4,12.8,13.0,12.5],"y":[11.2,11.9,11.5,12.0]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "our return rate: 14 returned out of 350": after a label and a colon, a
// count with what was counted before "out of" is still a count of a total.
TEST(StatisticsAskIntervals, ACountOfATotalAfterALabel) {
    const ReplyCase cases[] = {
        {"Wald 95% CI for our return rate: 14 returned out of 350 orders.", "SOLVED", "ci_proportion",
         R"({"x":14,"n":350,"confidence":0.95})"},
        {"Wald 95% CI for our return rate: 14 out of 350 orders.", "SOLVED", "ci_proportion",
         R"({"x":14,"n":350,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a poll of 800 voters, 45% backed it": with the sample size read, the one
// percentage besides the level is the share counted, when it makes a whole
// count; a share that does not, or two shares, leave the count open.
TEST(StatisticsAskIntervals, TheShareOfAStatedSampleGivesTheCount) {
    const ReplyCase cases[] = {
        {"We asked a sample of 500 shoppers and 36% paid by card. 99% confidence interval for the proportion?", "SOLVED",
         "ci_proportion", R"({"x":180,"n":500,"confidence":0.99})"},
        {"We asked a sample of 500 shoppers and 36.1% paid by card. 99% confidence interval for the proportion?",
         "NEEDS_INPUT", "ci_proportion", R"({"n":500,"confidence":0.99})"},
        {"We asked a sample of 500 shoppers: 36% paid by card and 40% in cash. 99% confidence interval for the proportion?",
         "NEEDS_INPUT", "ci_proportion", R"({"n":500,"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "a 95% t-interval for the mean of my readings": with no value but the level
// stated, the summary form reads nothing the data form does not; the data
// form is kept. Stated summaries still go to the summary form.
TEST(StatisticsAskIntervals, NoSummaryStatedKeepsTheDataForm) {
    const ReplyCase cases[] = {
        {"Please give a 90% t-interval for the mean of my pulse readings.", "NEEDS_INPUT", "ci_mean_t",
         R"({"confidence":0.9})"},
        {"Please give a 90% t-interval for the mean: my pulse readings averaged 72.4 with a standard deviation of 5.1, n = 16.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":72.4,"s":5.1,"n":16,"confidence":0.9})"},
        {"Please give a 90% t-interval for the mean of my pulse readings 71, 74, 69, 77, 73.", "SOLVED", "ci_mean_t",
         R"({"x":[71,74,69,77,73],"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "when sigma is known: sample mean 3.75, ...": a label after the colon that
// says all of an input's meaning names its number; the words heading the
// list before the colon ("sigma is known") do not pull it to sigma. A value
// right after such a heading still belongs to it.
TEST(StatisticsAskIntervals, AHeadingColonDoesNotNameTheLabelledValues) {
    const ReplyCase cases[] = {
        {"90% interval for the mean when sigma is known: sample mean 12.4, population sd 2.2, sample size 30", "SOLVED",
         "ci_mean_known_sigma", R"({"xbar":12.4,"sigma":2.2,"n":30,"confidence":0.9})"},
        {"Mean interval, population sd known: sample mean 7.1, sample size 45, population sd 1.5, 95% level", "SOLVED",
         "ci_mean_known_sigma", R"({"xbar":7.1,"sigma":1.5,"n":45,"confidence":0.95})"},
        {"Known sigma: 2.2. Sample mean 12.4, n = 30, 90% confidence interval for the mean.", "SOLVED",
         "ci_mean_known_sigma", R"({"xbar":12.4,"sigma":2.2,"n":30,"confidence":0.9})"},
        {"Two-sample t test. Group 1: sample mean 5.2, sample sd 1.1, n 20; group 2: sample mean 4.6, sample sd 1.3, n 22.",
         "NEEDS_INPUT", "t_test_summary_statistics", R"({"m1":5.2,"s1":1.1,"n1":20,"m2":4.6,"s2":1.3,"n2":22})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "avrage 14.2, standard devation 0.8": the usual slips in the words a
// summary is labelled by still label its values; with no "known", the
// t-interval reads them. Spelt right, the reading is the same.
TEST(StatisticsAskIntervals, MisspeltSummaryLabelsStillLabel) {
    const ReplyCase cases[] = {
        {"Confidence interval for the mean at 90%: sample of 25 runs, avrage 14.2 s, standard devation 0.8 s", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":14.2,"s":0.8,"n":25,"confidence":0.9})"},
        {"Confidence interval for the mean at 90%: sample of 25 runs, average 14.2 s, standard deviation 0.8 s", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":14.2,"s":0.8,"n":25,"confidence":0.9})"},
        {"A sample of 20 jars had an averge weight of 412.5 g with a standerd deviation of 6.2 g. 95% confidence interval for the mean?",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":412.5,"s":6.2,"n":20,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "6 degrees of freedom in the numerator and 28 in the denominator", "2 df
// for the numerator", "df = (3, 16)", "within-groups df 30": the ways an F
// critical value's two degrees of freedom are said, each placed by the part
// it is said of. One part alone is read and the other asked for.
TEST(StatisticsAskIntervals, FreedomSaidOfNumeratorAndDenominator) {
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

// "0.5% in each tail", "alpha/2 = 0.005": the share said of each tail is half
// the significance level of a two-tailed t or z value. A chi-square tail area
// said of each side is its alpha as it stands; an upper tail area stays one-tailed.
TEST(StatisticsAskIntervals, ShareInEachTailIsHalfTheLevel) {
    const ReplyCase cases[] = {
        {"two-tailed t critical value with 0.5% in each tail and 12 df", "SOLVED", "t_critical_value",
         R"({"df":12,"alpha":0.01,"tails":"two-tailed"})"},
        {"critical z with 5% in each tail", "SOLVED", "z_critical_value", R"({"alpha":0.1,"tails":"two-tailed"})"},
        {"z critical value, alpha/2 = 0.005", "SOLVED", "z_critical_value", R"({"alpha":0.01,"tails":"two-tailed"})"},
        {"chi-square critical values on 9 df with 2.5% in each tail", "SOLVED", "chi_square_critical_value",
         R"({"df":9,"alpha":0.025})"},
        {"t critical value, upper tail area 0.025, 9 df", "SOLVED", "t_critical_value",
         R"({"df":9,"alpha":0.025,"tails":"right-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "one-sided, alpha = 0.01, lower": in a one-sided question the side may be a
// field of its own between commas. Without it the side is asked for.
TEST(StatisticsAskIntervals, SideSaidAsItsOwnField) {
    const ReplyCase cases[] = {
        {"critical z, one-sided, alpha = 0.01, lower", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"left-tailed"})"},
        {"t crit, df 14, one tailed, alpha 0.05, upper", "SOLVED", "t_critical_value",
         R"({"df":14,"alpha":0.05,"tails":"right-tailed"})"},
        {"critical z, one-sided, alpha 0.05", "NEEDS_INPUT", "z_critical_value", R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a goodness-of-fit test with 7 categories": the chi-square critical value
// of a fit to k categories has k - 1 degrees of freedom; stated degrees of
// freedom stand, and categories with no fit said give none.
TEST(StatisticsAskIntervals, FreedomFromCategoriesOfAFit) {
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

// "t* with 15 df at 90%": the starred letter is an interval's multiplier, so
// a bare high percentage is its confidence and both tails are meant; a side
// said beside it still stands.
TEST(StatisticsAskIntervals, StarredMultiplierTakesTheLevel) {
    const ReplyCase cases[] = {
        {"What is t* with 15 df at 90%?", "SOLVED", "t_critical_value", R"({"df":15,"alpha":0.1,"tails":"two-tailed"})"},
        {"z* at 98%", "SOLVED", "z_critical_value", R"({"alpha":0.02,"tails":"two-tailed"})"},
        {"t* with 15 df, one-sided 5% test, upper tail", "SOLVED", "t_critical_value",
         R"({"df":15,"alpha":0.05,"tails":"right-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the upper 2.5% point of the t distribution": a percentage point of t is its
// critical value, as for F.
TEST(StatisticsAskIntervals, PercentagePointOfT) {
    const ReplyCase cases[] = {
        {"Find the upper 2.5% point of the t distribution with 7 degrees of freedom.", "SOLVED", "t_critical_value",
         R"({"df":7,"alpha":0.025,"tails":"right-tailed"})"},
        {"What is the percentage point of t with 20 df for a two-tailed 5% test?", "SOLVED", "t_critical_value",
         R"({"df":20,"alpha":0.05,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "k = 4 groups and N = 32 observations", "k = 4 and n = 6 in each group": a
// one-way layout in its letters gives F's k - 1 and N - k or k(n - 1) degrees
// of freedom; a lower-case n said of no group is not taken for either.
TEST(StatisticsAskIntervals, FreedomFromLayoutLetters) {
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
TEST(StatisticsAskIntervals, FreedomFromRowsAndColumnsInWords) {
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
TEST(StatisticsAskIntervals, ChiSquareFreedomOfOneVariance) {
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

// "16 d.f.", "95 percent", "t-table", "testing at 0.1": more of the short ways
// a critical value's inputs are written, each read as its longer form is.
TEST(StatisticsAskIntervals, ShortFormsOfCriticalValueInputs) {
    const ReplyCase cases[] = {
        {"critical t, alpha 0.01, two-tailed, 20 d.f.", "SOLVED", "t_critical_value",
         R"({"df":20,"alpha":0.01,"tails":"two-tailed"})"},
        {"critical t, 90 percent, two-sided, 12 df", "SOLVED", "t_critical_value",
         R"({"df":12,"alpha":0.1,"tails":"two-tailed"})"},
        {"t-table value for 9 degrees of freedom at 0.05, two-tailed", "SOLVED", "t_critical_value",
         R"({"df":9,"alpha":0.05,"tails":"two-tailed"})"},
        {"z-table critical value for a two-sided test at alpha 0.10", "SOLVED", "z_critical_value",
         R"({"alpha":0.10,"tails":"two-tailed"})"},
        {"what's the chi-square cutoff on 3 df if I test at 0.05", "SOLVED", "chi_square_critical_value",
         R"({"df":3,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "H1: μ > 12 at α = 0.05": a level assigned after the hypothesis's own value
// is no tested value; the hypothesis's value still counts for nothing.
TEST(StatisticsAskIntervals, LevelAfterTheHypothesisValue) {
    const ReplyCase cases[] = {
        {"Critical z for H1: μ > 12 at α = 0.05", "SOLVED", "z_critical_value", R"({"alpha":0.05,"tails":"right-tailed"})"},
        {"critical t, df 9, H1: mu < 30 at alpha = 0.10", "SOLVED", "t_critical_value",
         R"({"df":9,"alpha":0.10,"tails":"left-tailed"})"},
        {"Critical z for H1: μ > 12, α = 0.05", "SOLVED", "z_critical_value", R"({"alpha":0.05,"tails":"right-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "p-hat = 0.36 (162 of the 450)": a hatted estimate the count and the total
// restate counts for nothing more; one that disagrees with them is still
// a value the reading could not place.
TEST(StatisticsAskIntervals, HattedEstimateRestatingTheCounts) {
    const ReplyCase cases[] = {
        {"I already worked out p-hat = 0.36 for our users (162 of the 450 we polled). Now the 90% confidence interval?",
         "SOLVED", "ci_proportion", R"({"x":162,"n":450,"confidence":0.9})"},
        {"p̂ = 0.25, 30 of 120 customers complained. 95% confidence interval for the proportion?", "SOLVED",
         "ci_proportion", R"({"x":30,"n":120,"confidence":0.95})"},
        {"p-hat = 0.40, 30 of 120 customers complained. 95% confidence interval for the proportion?", "NEEDS_INPUT",
         "ci_proportion", R"({"x":30,"n":120,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "without assuming equal variances (Welch)": the negated choice and the
// other choice written plainly agree, and "without" is read as the choice.
// Both choices said plainly beside the negation still meet a doubt.
TEST(StatisticsAskIntervals, NegatedEqualVariancesBesideTheOtherChoice) {
    const ReplyCase cases[] = {
        {"Line A: 4.1, 4.6, 3.9, 4.4, 4.8; line B: 3.6, 3.2, 3.9, 3.4, 3.1, 3.5. 95% confidence interval for the difference "
         "of the means, without assuming equal variances (Welch).",
         "SOLVED", "ci_two_means", R"({"x":[4.1,4.6,3.9,4.4,4.8],"y":[3.6,3.2,3.9,3.4,3.1,3.5],"confidence":0.95,"variance":"welch"})"},
        {"Line A: 4.1, 4.6, 3.9, 4.4, 4.8; line B: 3.6, 3.2, 3.9, 3.4, 3.1, 3.5. Give a 90% CI for the difference in mean "
         "output without assuming the variances are equal.",
         "SOLVED", "ci_two_means", R"({"x":[4.1,4.6,3.9,4.4,4.8],"y":[3.6,3.2,3.9,3.4,3.1,3.5],"confidence":0.9,"variance":"welch"})"},
        {"Line A: 4.1, 4.6, 3.9, 4.4, 4.8; line B: 3.6, 3.2, 3.9, 3.4, 3.1, 3.5. 99% CI for the difference of the means, "
         "assuming equal variances, not Welch.",
         "SOLVED", "ci_two_means", R"({"x":[4.1,4.6,3.9,4.4,4.8],"y":[3.6,3.2,3.9,3.4,3.1,3.5],"confidence":0.99,"variance":"pooled"})"},
        {"Line A: 4.1, 4.6, 3.9, 4.4, 4.8; line B: 3.6, 3.2, 3.9, 3.4, 3.1, 3.5. 99% CI for the difference of the means, "
         "without assuming equal variances, pooled.",
         "NEEDS_INPUT", "ci_two_means", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "90% CI for mu", "CI for mu1 - mu2": the Greek letter spelt out names the
// mean the interval estimates; "pooled variance" beside the CI is the choice
// of method, not another asked quantity, and a pooled test without a CI is
// still the test.
TEST(StatisticsAskIntervals, SpeltMuAndChoiceWordsBesideCi) {
    const ReplyCase cases[] = {
        {"mean 71.4, sd 8.2, n = 25; 95% CI for mu", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":71.4,"s":8.2,"n":25,"confidence":0.95})"},
        {"x = 7, 9, 6, 8, 10; y = 5, 4, 6, 5, 3, 4. Welch 90% CI for mu1 - mu2", "SOLVED", "ci_two_means",
         R"({"x":[7,9,6,8,10],"y":[5,4,6,5,3,4],"confidence":0.9,"variance":"welch"})"},
        {"Group 1: {7, 9, 6, 8, 10}, Group 2: {5, 4, 6, 5, 3, 4}. Pooled variance, 95% CI for μ1 − μ2?", "SOLVED",
         "ci_two_means", R"({"x":[7,9,6,8,10],"y":[5,4,6,5,3,4],"confidence":0.95,"variance":"pooled"})"},
        {"Group 1: {7, 9, 6, 8, 10}, Group 2: {5, 4, 6, 5, 3, 4}. Pooled variance two-sample t test", "SOLVED",
         "t_test_two_sample_pooled", R"({"x":[7,9,6,8,10],"y":[5,4,6,5,3,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "I'd rather not assume the two lines have the same spread": a negated
// equal-spread assumption whose words the choice's gloss does not reach
// still sets the unequal-variance choice; the same spread said plainly
// sets nothing here.
TEST(StatisticsAskIntervals, NegatedSameSpreadSetsTheChoice) {
    const ReplyCase cases[] = {
        {"Line A: 4.1, 4.6, 3.9, 4.4, 4.8; line B: 3.6, 3.2, 3.9, 3.4, 3.1, 3.5. Give a 95% confidence interval for "
         "the difference of the means. I'd rather not assume the two lines have the same spread.",
         nullptr, "ci_two_means", R"({"x":[4.1,4.6,3.9,4.4,4.8],"y":[3.6,3.2,3.9,3.4,3.1,3.5],"confidence":0.95,"variance":"welch"})"},
        {"Line A: 4.1, 4.6, 3.9, 4.4, 4.8; line B: 3.6, 3.2, 3.9, 3.4, 3.1, 3.5. Give a 95% confidence interval for "
         "the difference of the means. The two lines have the same spread.",
         nullptr, "ci_two_means", R"({"x":[4.1,4.6,3.9,4.4,4.8],"y":[3.6,3.2,3.9,3.4,3.1,3.5],"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "all 18 sampled valves sealed", "none of the 40 patients had a relapse":
// an outcome said of every member of the sample, or of none, is the count;
// taking the sample ("were surveyed") says no outcome, and a count stated
// beside the sample stays the count.
TEST(StatisticsAskIntervals, OutcomeOfAllOrNoneOfTheSample) {
    const ReplyCase cases[] = {
        {"A technician found that all 18 sampled valves sealed properly. Give a 95% Wilson interval for the proportion "
         "that seal.",
         "SOLVED", "wilson_interval", R"({"x":18,"n":18,"confidence":0.95})"},
        {"None of the 40 patients had a relapse. 90% Wilson interval for the relapse rate.", "SOLVED", "wilson_interval",
         R"({"x":0,"n":40,"confidence":0.9})"},
        {"All 30 seedlings survived; 95% confidence interval for the proportion surviving (Wald).", "INVALID_INPUT",
         "ci_proportion", R"({"x":30,"n":30,"confidence":0.95})"},
        {"All 50 students were surveyed. Give the 95% Wilson interval.", "NEEDS_INPUT", "wilson_interval",
         R"({"n":50,"confidence":0.95})"},
        {"Of all 60 chips tested, 9 failed. 95% Wilson interval for the failure rate.", "SOLVED", "wilson_interval",
         R"({"x":9,"n":60,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "my mean pulse rate", "a side effect", "the survival rate", "errors"
// counted: everyday names of what was measured or counted, not another
// capability's result; "an A/B test" is no rate per unit.
TEST(StatisticsAskIntervals, EverydayNamesOfWhatWasMeasuredOrCounted) {
    const ReplyCase cases[] = {
        {"Pulse rate over 6 days: 72, 75, 70, 78, 74, 73 bpm. 90% confidence interval for my mean pulse rate.", "SOLVED",
         "ci_mean_t", R"({"x":[72,75,70,78,74,73],"confidence":0.9})"},
        {"5 of 40 volunteers reported a side effect. 95% Wilson interval for the proportion with side effects.",
         "SOLVED", "wilson_interval", R"({"x":5,"n":40,"confidence":0.95})"},
        {"63 of 90 cuttings survived the winter. 95% Wilson interval for the survival rate.", "SOLVED", "wilson_interval",
         R"({"x":63,"n":90,"confidence":0.95})"},
        {"Of 200 invoices checked, 14 had errors. Give a 95% confidence interval for the error rate.", "SOLVED",
         "ci_proportion", R"({"x":14,"n":200,"confidence":0.95})"},
        {"An A/B test variant converted 41 of 520 visitors. 95% Wilson interval for the conversion rate.", "SOLVED",
         "wilson_interval", R"({"x":41,"n":520,"confidence":0.95})"},
        // The standard error stated of a mean is no count of errors.
        {"A sample of 40 readings has a standard error of 2; 95% confidence interval for the mean 50", "NEEDS_INPUT",
         "ci_mean_t_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "11 confirmed out of 14 reports, 90%": a claim word counted by a number
// is a noun, and the percentage after it is the level; "the vendor reports
// 90% of units pass" is still a claimed share.
TEST(StatisticsAskIntervals, CountedClaimWordIsANoun) {
    const ReplyCase cases[] = {
        {"Wilson interval, 11 confirmed out of 14 reports, 90%", "SOLVED", "wilson_interval",
         R"({"x":11,"n":14,"confidence":0.9})"},
        {"The vendor reports 90% of units pass; 44 of 50 passed. Wilson interval at 95%.", "NEEDS_INPUT",
         "wilson_interval", R"({"x":44,"n":50,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "an interval for a variance from a sample of 21 ... 0.05 in each tail":
// the sample size gives the chi-square degrees of freedom once the tail area
// is read; a goodness-of-fit test's sample size does not.
TEST(StatisticsAskIntervals, ChiSquareFreedomFromSampleBesideTailArea) {
    const ReplyCase cases[] = {
        {"For an interval for a variance from a sample of 21, find the chi-square critical values with 0.05 in each "
         "tail.",
         "SOLVED", "chi_square_critical_value", R"({"df":20,"alpha":0.05})"},
        {"Chi-square critical value for a goodness-of-fit test on a sample of 60 with 0.05 in the upper tail",
         "NEEDS_INPUT", "chi_square_critical_value", R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "data = [...]", "data = [a; b; c]": a list given to "data" is the one list
// of a capability without a table, and a column of single values is a list;
// "data" with rows stays a table's.
TEST(StatisticsAskIntervals, ListGivenToData) {
    const ReplyCase cases[] = {
        {"data = [2.3, 2.9, 2.5, 2.7, 3.1], 90% CI for the mean", "SOLVED", "ci_mean_t",
         R"({"x":[2.3,2.9,2.5,2.7,3.1],"confidence":0.9})"},
        {"data = [2.3; 2.9; 2.5; 2.7; 3.1], 90% CI for the mean", "SOLVED", "ci_mean_t",
         R"({"x":[2.3,2.9,2.5,2.7,3.1],"confidence":0.9})"},
        {"data = [3 4 5; 4 5 6; 2 4 6]: Friedman test", "SOLVED", "friedman_test",
         R"({"data":[[3.0,4.0,5.0],[4.0,5.0,6.0],[2.0,4.0,6.0]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// Questions said aloud: "out of sixty trials forty four worked" leaves one
// count said in words for the count of successes, within the total read;
// "two" stays a pair. Values said in words one after another are the
// user's data, so the words around them name what was measured.
TEST(StatisticsAskIntervals, CountsAndValuesSaidInWords) {
    const ReplyCase cases[] = {
        {"wilson interval ninety five percent, out of sixty trials forty four worked", "SOLVED", "wilson_interval",
         R"({"x":44,"n":60,"confidence":0.95})"},
        {"out of three hundred customers asked one hundred and eight said yes, give a ninety percent wald confidence "
         "interval for the proportion",
         nullptr, "ci_proportion", R"({"x":108,"n":300,"confidence":0.9})"},
        {"ninety five percent confidence interval for the mean weight of my cats four point one three point eight five "
         "point two four point six",
         "SOLVED", "ci_mean_t", R"({"x":[4.1,3.8,5.2,4.6],"confidence":0.95})"},
        {"confidence interval for the mean of my lap times three point nine four point two three point seven four "
         "point five ninety percent",
         "SOLVED", "ci_mean_t", R"({"x":[3.9,4.2,3.7,4.5],"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "99% ci", "ci variance": the short name says "confidence interval", which
// tells an interval from its test; "7/25" written to an interval is the
// count over the total, not words of a result. A test without "ci" stays a test.
TEST(StatisticsAskIntervals, ShortNameAndCountOverTotal) {
    const ReplyCase cases[] = {
        {"ci variance 95% 8 11 9 12 10 13", "SOLVED", "ci_variance", R"({"x":[8,11,9,12,10,13],"confidence":0.95})"},
        {"mean 12.4 sd 2.2 n 15 95% ci t", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":12.4,"s":2.2,"n":15,"confidence":0.95})"},
        {"mean 12.4 sd 2.2 n 15 probability sample mean above 13", "SOLVED", "sample_mean_probability_above",
         R"({"x":13,"mu":12.4,"sigma":2.2,"n":15})"},
        {"wilson interval 7/25, 95%", "SOLVED", "wilson_interval", R"({"x":7,"n":25,"confidence":0.95})"},
        {"Wald interval for 30/120 at 99%", "SOLVED", "ci_proportion", R"({"x":30,"n":120,"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "pop sd 2.1": the short form of "population" before a summary's name says
// the standard deviation is the population's, so the interval is the
// z-interval; a bare "sd" is still the sample's.
TEST(StatisticsAskIntervals, PopBeforeASummaryIsPopulation) {
    const ReplyCase cases[] = {
        {"mean 41.2 pop sd 3.5 n 36 95% confidence interval", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":41.2,"sigma":3.5,"n":36,"confidence":0.95})"},
        {"mean 41.2 sd 3.5 n 36 95% confidence interval", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":41.2,"s":3.5,"n":36,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "... 6.4 7.1 ninety percent keep the variances separate": a usual level
// after values written without a percent sign closes them even when the
// words go on unpunctuated; "95 percent of the class" is a share, and stays
// one of the values.
TEST(StatisticsAskIntervals, LevelClosingValuesSaidAloud) {
    const ReplyCase cases[] = {
        {"confidence interval for the difference in mean commute first route 31 28 35 30 second route 26 27 24 29 "
         "ninety five percent dont assume equal variances",
         "SOLVED", "ci_two_means", R"({"x":[31,28,35,30],"y":[26,27,24,29],"confidence":0.95,"variance":"welch"})"},
        {"interval for the mean of the scores 70 85 95 percent of the class", "NEEDS_INPUT", "ci_mean_t",
         R"({"x":[70,85,95]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
