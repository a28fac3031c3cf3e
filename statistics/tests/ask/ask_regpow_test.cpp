// The question reader on regression and correlation, power and sample size:
// the ways people state paired data, prediction points, planning values and
// the sizes and effects of a design.
#include <gtest/gtest.h>

#include "ask_cases.h"

namespace qv::stats {
namespace {

// Values said to be in thousands make an amount said "N thousand" N of them;
// a question that writes an amount at full size keeps the thousands.
TEST(RegPowAsk, AmountSaidInThousandsOfValuesInThousands) {
    const ReplyCase cases[] = {
        {"rent in thousands was one two three four five and tenants were ten fourteen seventeen twenty one twenty "
         "five, what would the line predict for six thousand",
         "SOLVED", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[10,14,17,21,25],"x0":6})"},
        // Values at full size: the amount stays as said.
        {"budgets 1000, 2000, 3000, 4000 and sales 12, 15, 19, 22. Predict sales for a budget of five thousand "
         "with the regression line.",
         "SOLVED", "regression_prediction", R"({"x":[1000,2000,3000,4000],"y":[12,15,19,22],"x0":5000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A planning guess of the proportion tells the sample size for a proportion
// from the one for a mean, which has no such input; without a guess or a
// word of proportions the doubt stays.
TEST(RegPowAsk, PlanningGuessTellsAProportionsSampleSize) {
    const ReplyCase cases[] = {
        {"How many voters must we poll to estimate the support for the new bridge within 3 points at 95% "
         "confidence? An earlier poll found about 40%.",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95,"p":0.4})"},
        {"sample size with a pilot p̂ = 0.3, E = 0.02 and 90% confidence", "SOLVED", "sample_size_proportion",
         R"({"margin":0.02,"confidence":0.9,"p":0.3})"},
        // No guess and no word of proportions: which sample size is asked stays open.
        {"sample size for E = 0.02 at 90% confidence", "NEEDS_INPUT", "sample_size_mean", nullptr},
        // A mean's planning sigma is no proportion.
        {"How many parts must we weigh to estimate the mean weight within 2 g at 95% confidence if the standard "
         "deviation is 9 g?",
         "SOLVED", "sample_size_mean", R"({"sigma":9,"margin":2,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The size of each group said after its things: "30 loaves from each oven",
// "40 pens each.", "50 cows on each of two feeds".
TEST(RegPowAsk, SizeOfEachGroupSaidAfterItsThings) {
    const ReplyCase cases[] = {
        {"What power does a two-sample z test have, at alpha 0.05 two-sided, with 30 loaves from each oven and an "
         "effect size of 0.5?",
         "SOLVED", "power_two_sample_z", R"({"d":0.5,"n":30,"alpha":0.05,"alternative":"two-sided"})"},
        {"Two feeds are compared on 40 pens each. Effect size 0.4, alpha 0.05 two-sided: what is the power of the "
         "two-sample z test?",
         "SOLVED", "power_two_sample_z", R"({"d":0.4,"n":40,"alpha":0.05,"alternative":"two-sided"})"},
        {"We will put 50 cows on each of two feeds and compare mean milk yield with a two-sample z test at 1%, "
         "two-sided. If the new feed adds 0.3 standard deviations, what is the power?",
         "SOLVED", "power_two_sample_z", R"({"d":0.3,"n":50,"alpha":0.01,"alternative":"two-sided"})"},
        // Two numbers that could each be the size of a group: neither is taken.
        {"Two diets are compared on 40 rats each, and 12 cages from each lab. Effect size 0.4, alpha 0.05: what is "
         "the power of the two-sample z test?",
         "NEEDS_INPUT", "power_two_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An input's symbol misspelt by a letter, two letters swapped or "ph" said
// "f" names it as the symbol does; a known word a letter away does not.
TEST(RegPowAsk, MisspeltSymbolOfAnInput) {
    const ReplyCase cases[] = {
        {"how many per group: effect size 0.5, pwoer 0.9, alfa 0.01", "SOLVED", "sample_size_two_means",
         R"({"d":0.5,"alpha":0.01,"power":0.9})"},
        {"power of a one sample z test, d = 0.3, n = 50, alpah = 0.1", "SOLVED", "power_one_sample_z",
         R"({"d":0.3,"n":50,"alpha":0.1})"},
        {"how many per group: effect size 0.5, alpha 0.05, tower 0.9", "NEEDS_INPUT", "sample_size_two_means",
         R"({"d":0.5,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "point four two", "point zero five": a fraction said in words without its
// leading zero; a count of tails after it is not one of its digits.
TEST(RegPowAsk, FractionSaidFromItsPoint) {
    const ReplyCase cases[] = {
        {"i found a correlation of point three six over forty pairs, is it significant", "SOLVED",
         "correlation_t_test", R"({"r":0.36,"n":40})"},
        {"power of a two sample z test with effect size 0.4, 30 per group, alpha point zero one two sided", "SOLVED",
         "power_two_sample_z", R"({"d":0.4,"n":30,"alpha":0.01,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "of 6 orchards": a count as large as the pairs counts them, so the one
// point the question asks to predict at is read beside it.
TEST(RegPowAsk, CountOfThePairsBesidePredictionPoint) {
    const ReplyCase cases[] = {
        {"Rainfall (mm) and apple yield (t) of 6 orchards: rainfall 50, 60, 70, 80, 90, 100; yield 10, 12, 15, "
         "16, 19, 21. Using the least-squares line, predict the yield of an orchard with 75 mm of rain.",
         "SOLVED", "regression_prediction", R"({"x":[50,60,70,80,90,100],"y":[10,12,15,16,19,21],"x0":75})"},
        // Two other numbers beside the count: which is the point stays open.
        {"Rainfall (mm) and apple yield (t) of 6 orchards: rainfall 50, 60, 70, 80, 90, 100; yield 10, 12, 15, "
         "16, 19, 21. Using the least-squares line, predict the yield at 75 mm and at 85 mm.",
         "NEEDS_INPUT", "simple_linear_regression", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the correlation between study time and attendance percentage": a
// variable of the paired data named by what it measures asks for no
// percentage; the plain correlation is Pearson's.
TEST(RegPowAsk, PercentageNamingAPairedVariable) {
    const ReplyCase cases[] = {
        {"What is the correlation between weekly study time and attendance percentage? Five pupils studied 1, 3, 4, "
         "6, 8 hours and attended 70, 78, 85, 88, 95 percent.",
         "SOLVED", "pearson_correlation", R"({"x":[1,3,4,6,8],"y":[70,78,85,88,95]})"},
        // Ranks asked for still choose Spearman.
        {"What is the Spearman correlation between weekly study time and attendance percentage? Five pupils studied "
         "1, 3, 4, 6, 8 hours and attended 70, 78, 85, 88, 95 percent.",
         "SOLVED", "spearman_correlation", R"({"x":[1,3,4,6,8],"y":[70,78,85,88,95]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The prevalence of a condition is a proportion to estimate.
TEST(RegPowAsk, PrevalenceToEstimate) {
    const ReplyCase cases[] = {
        {"What sample size do we need to estimate the prevalence of asthma in schoolchildren within 3% at 95% "
         "confidence, if earlier work suggests about 12%?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95,"p":0.12})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a 6-point difference", "raise height by 3 cm": a raw difference named
// after its number and unit, or by a verb of change through "by", is read
// over the standard deviation as the standardized effect. A verb without
// "by", or two such differences, leaves the effect to ask for.
TEST(RegPowAsk, RawDifferenceNamedAfterItsNumberOrByAVerb) {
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

// "set to fill 250 g ... if the true mean is 252 g": the value a mean is held
// to, said in the true mean's unit, gives the effect over sigma; such a story
// of one mean is a one-sample test's power even when "one-sample" is not said.
TEST(RegPowAsk, HeldValueInTheTrueMeansUnit) {
    const ReplyCase cases[] = {
        {"The machine is set to fill 250 g, with sigma = 5 g. If the true mean is 252 g, what is the power of a "
         "two-sided z test at the 5% level with 40 packs?",
         "SOLVED", "power_one_sample_z", R"({"d":0.4,"n":40,"alpha":0.05,"alternative":"two-sided"})"},
        {"A supplier claims the mean weight is 80 kg, sigma = 4 kg. With 36 sacks and a two-sided z test at 5%, "
         "what is the power if the real mean is 82 kg?",
         "SOLVED", "power_one_sample_z", R"({"d":0.5,"n":36,"alpha":0.05,"alternative":"two-sided"})"},
        // The true mean said without a unit: the held value is not guessed.
        {"The machine is set to fill 250 g, with sigma = 5 g, on 40 packs. If the true mean is 252, what is the "
         "power of a two-sided one-sample z test at the 5% level?",
         "NEEDS_INPUT", "power_one_sample_z", R"({"n":40,"alpha":0.05,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "comparing two means" says which sample size is asked.
TEST(RegPowAsk, ComparingTwoMeansForSizePerGroup) {
    const ReplyCase cases[] = {
        {"sample size per group for comparing two means, effect size 0.5, alpha 0.05, power 0.8", "SOLVED",
         "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.8})"},
        // Power asked of a given size is still the power.
        {"power for comparing two means with 30 per group, effect size 0.5, alpha 0.05", "SOLVED",
         "power_two_sample_z", R"({"d":0.5,"n":30,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "regress sales on price and advertising": the verb with "on" asks a
// regression for its fit; the data alone, with no such words, does not.
TEST(RegPowAsk, RegressOnAsksForTheFit) {
    const ReplyCase cases[] = {
        {"regress sales on price and advertising: sales = 20, 24, 23, 29, 31, 35; price = 5, 4, 5, 3, 3, 2; "
         "advertising = 1, 2, 2, 3, 4, 4",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[5,1],[4,2],[5,2],[3,3],[3,4],[2,4]],"y":[20,24,23,29,31,35]})"},
        // A named result is still that result.
        {"regress sales on price and advertising: sales = 20, 24, 23, 29, 31, 35; price = 5, 4, 5, 3, 3, 2; "
         "advertising = 1, 2, 2, 3, 4, 4. What is the F statistic?",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[5,1],[4,2],[5,2],[3,3],[3,4],[2,4]],"y":[20,24,23,29,31,35]})"},
        // One predictor is a simple regression, and a point to predict at asks the prediction.
        {"regress y on x: x = 1, 2, 3, 4, 5; y = 2, 4, 5, 4, 6", "SOLVED", "simple_linear_regression",
         R"({"x":[1,2,3,4,5],"y":[2,4,5,4,6]})"},
        {"regress y on x: x = 1, 2, 3, 4, 5; y = 2, 4, 5, 4, 6, then predict y at x = 7", "SOLVED",
         "regression_prediction", R"({"x":[1,2,3,4,5],"y":[2,4,5,4,6],"x0":7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the Durbin-Watson d": the statistic's usual letter names it.
TEST(RegPowAsk, DurbinWatsonStatisticByItsLetter) {
    const ReplyCase cases[] = {
        {"Residuals of my sales model, in week order: 1.2, 0.8, -0.3, -1.1, -0.6, 0.4, 1.0, -0.2, -0.9, 0.5. "
         "Compute the Durbin-Watson d.",
         "SOLVED", "durbin_watson", R"({"residuals":[1.2,0.8,-0.3,-1.1,-0.6,0.4,1.0,-0.2,-0.9,0.5]})"},
        // Another letter still names no result of it.
        {"Residuals of my sales model, in week order: 1.2, 0.8, -0.3, -1.1, -0.6, 0.4, 1.0, -0.2, -0.9, 0.5. "
         "Compute the Durbin-Watson k.",
         "NEEDS_INPUT", "durbin_watson", R"({"residuals":[1.2,0.8,-0.3,-1.1,-0.6,0.4,1.0,-0.2,-0.9,0.5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "..., 90% confidence, n = ?": a closing letter that is the asked result's
// own symbol asks that result; the words before it state inputs.
TEST(RegPowAsk, ClosingLetterOfTheAskedResult) {
    const ReplyCase cases[] = {
        {"sigma = 15, E = 3, 90% confidence, n = ?", "SOLVED", "sample_size_mean",
         R"({"sigma":15,"margin":3,"confidence":0.9})"},
        {"sigma = 8, margin of error E = 2, 95% confidence, n = ?", "SOLVED", "sample_size_mean",
         R"({"sigma":8,"margin":2,"confidence":0.95})"},
        // A letter that is an input, not the size, asks no sample size.
        {"sigma = 8, E = 2, 95% confidence, xbar = ?", "NEEDS_INPUT", "ci_mean_known_sigma", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question that says "two-sample" asks no one-sample power, even when
// "one-sided" puts the word "one" in it.
TEST(RegPowAsk, TwoSampleDesignNamedBesideOneSided) {
    const ReplyCase cases[] = {
        {"What is the power of a one-sided two-sample z-test (treatment greater) with 80 per group, d = 0.25, "
         "alpha = 0.05?",
         "SOLVED", "power_two_sample_z", R"({"d":0.25,"n":80,"alpha":0.05,"alternative":"greater"})"},
        {"Power of a one-tailed 2-sample z test, new mean greater, 40 per group, effect size 0.5, alpha 0.01?",
         "SOLVED", "power_two_sample_z", R"({"d":0.5,"n":40,"alpha":0.01,"alternative":"greater"})"},
        // The one-sample design named outright stays with the one-sample capability.
        {"What is the power of a one-sided one-sample z-test (mean greater) with n = 80, d = 0.25, alpha = 0.05?",
         "SOLVED", "power_one_sample_z", R"({"d":0.25,"n":80,"alpha":0.05,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "randomise 60 patients to each arm": the number shared out to each group
// is the size per group.
TEST(RegPowAsk, SizeSharedOutToEachGroup) {
    const ReplyCase cases[] = {
        {"We will randomise 60 patients to each arm. What is the power of a two-sample z-test for d = 0.4 at "
         "alpha = 0.05?",
         "SOLVED", "power_two_sample_z", R"({"d":0.4,"n":60,"alpha":0.05})"},
        {"A farm trial assigns 24 plots to each treatment. Find the power of a two-sample z-test with effect size "
         "0.7 and alpha 0.1.",
         "SOLVED", "power_two_sample_z", R"({"d":0.7,"n":24,"alpha":0.1})"},
        {"Our trial has two equal arms of 75 volunteers. Find the power of a two-sample z-test for d = 0.35 at "
         "alpha 0.05.",
         "SOLVED", "power_two_sample_z", R"({"d":0.35,"n":75,"alpha":0.05})"},
        // A number given to each patient is no size per group.
        {"What is the power of a two-sample z-test for d = 0.4 at alpha = 0.05 if we give 3 tablets to each patient?",
         "NEEDS_INPUT", "power_two_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A percentage is never a sample size: "how many per group for 80% power"
// asks the size, it does not state it.
TEST(RegPowAsk, PercentIsNoSampleSize) {
    const ReplyCase cases[] = {
        {"How many per group for 80% power at 5% two sided to detect d = 0.5?", "SOLVED", "sample_size_two_means",
         R"({"d":0.5,"alpha":0.05,"power":0.8,"alternative":"two-sided"})"},
        {"How many per group for 80% power at the 5% significance level to detect d = 0.5?", "SOLVED",
         "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.8})"},
        // A whole size per group is still read.
        {"What is the power of a two-sample z-test with 35 per group, d = 0.5 and alpha = 0.05?", "SOLVED",
         "power_two_sample_z", R"({"d":0.5,"n":35,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "What is the minimum sample size?": a required size is the least one that
// serves, so "minimum" names it.
TEST(RegPowAsk, MinimumSampleSizeAsked) {
    const ReplyCase cases[] = {
        {"A dietitian wants the mean salt intake within 0.4 g at 95% confidence. Take sigma = 2 g. What is the "
         "minimum sample size?",
         "SOLVED", "sample_size_mean", R"({"sigma":2,"margin":0.4,"confidence":0.95})"},
        {"We expect about 40% to agree and want the share within 3 percentage points at 90% confidence. What is "
         "the smallest sample size that will do?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.9,"p":0.4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // A minimum of something else asks no sample size.
    const char* other = "A dietitian wants the mean salt intake within 0.4 g at 95% confidence, with sigma = 2 g. "
                        "What is the minimum daily intake?";
    const json::Value r = answer_question(statistics_model(), other);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << other << "\n" << json::write(r);
}

// "80% power at 5%", "90% power with a two-sided 5% z test": beside a power
// already read, the small percentage after "at" or before "test" is the level.
TEST(RegPowAsk, BareLevelBesidePower) {
    const ReplyCase cases[] = {
        {"How many volunteers per group to detect an effect size of 0.45 with 85% power at 1% two sided?", "SOLVED",
         "sample_size_two_means", R"({"d":0.45,"alpha":0.01,"power":0.85,"alternative":"two-sided"})"},
        {"Per group sample size for d = 0.3 and 90% power with a one-sided 5% z test (new group greater)?", "SOLVED",
         "sample_size_two_means", R"({"d":0.3,"alpha":0.05,"power":0.9,"alternative":"greater"})"},
        // No level said: none is guessed.
        {"How many per group for 80% power to detect d = 0.5?", "NEEDS_INPUT", "sample_size_two_means",
         R"({"d":0.5,"power":0.8})"},
        // A second small percentage leaves the level open.
        {"How many per group for 80% power at 5% to detect d = 0.5 if 3% drop out?", "NEEDS_INPUT",
         "sample_size_two_means", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "estimate the percent who ...": a percentage of a population is a
// proportion to estimate; an interval for a percent already counted is not a size.
TEST(RegPowAsk, PercentOfAPopulationToEstimate) {
    const ReplyCase cases[] = {
        {"How many voters should we poll to estimate the percent who back the plan within 3% at 95% confidence? "
         "A guess is 40%.",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95,"p":0.4})"},
        {"A poll of 500 voters found 230 back the plan. Give a 95% confidence interval for the percent who back it.",
         nullptr, "ci_proportion", R"({"x":230,"n":500,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "τ_b = ?", "r_s = ?": the usual symbols of the rank correlations name them;
// a bare "r" stays Pearson's.
TEST(RegPowAsk, RankCorrelationSymbols) {
    const ReplyCase cases[] = {
        {"τ_b for x = (7, 2, 9, 4, 5, 1), y = (15, 8, 20, 11, 9, 3)?", "SOLVED", "kendall_tau",
         R"({"x":[7,2,9,4,5,1],"y":[15,8,20,11,9,3]})"},
        {"r_s for x = (7, 2, 9, 4, 5, 1), y = (15, 8, 20, 11, 9, 3)?", "SOLVED", "spearman_correlation",
         R"({"x":[7,2,9,4,5,1],"y":[15,8,20,11,9,3]})"},
        {"x = (7, 2, 9, 4, 5, 1), y = (15, 8, 20, 11, 9, 3): r = ?", nullptr, "pearson_correlation",
         R"({"x":[7,2,9,4,5,1],"y":[15,8,20,11,9,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A word beside a number that misspells a word of one input's meaning by a
// letter ("efect size", "signficance") labels that input; a known word that
// happens to be near stays as it is.
TEST(RegPowAsk, MisspeltLabelBesideANumber) {
    const ReplyCase cases[] = {
        {"power of a two sample z test, efect size 0.4, 50 per group, alpha 0.05", "SOLVED", "power_two_sample_z",
         R"({"d":0.4,"n":50,"alpha":0.05})"},
        {"sample size per group to compare two means, effect size 0.5, signficance 0.01, power 90%", "SOLVED",
         "sample_size_two_means", R"({"d":0.5,"alpha":0.01,"power":0.9})"},
        {"confidense 95%, margin of error 3%, how many people to poll for a proportion, guess 20%", "SOLVED",
         "sample_size_proportion", R"({"margin":0.03,"confidence":0.95,"p":0.2})"},
        // Spelled right: unchanged.
        {"power of a two sample z test, effect size 0.4, 50 per group, alpha 0.05", "SOLVED", "power_two_sample_z",
         R"({"d":0.4,"n":50,"alpha":0.05})"},
        // The misspelt label counts for the check of result words as well.
        {"critcal value of t for a two tailed test at 5% signficance, 14 degrees of freedom", "SOLVED",
         "t_critical_value", R"({"df":14,"alpha":0.05,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "powre", "powar", "powr": the name word of five letters misspelt by a
// swapped, changed, added or dropped letter still names the asked result.
TEST(RegPowAsk, MisspeltShortNameWordOfTheResult) {
    const ReplyCase cases[] = {
        {"powre of a two sample z test, d = 0.5, 40 in each group, alpha 0.05", "SOLVED", "power_two_sample_z",
         R"({"d":0.5,"n":40,"alpha":0.05})"},
        {"two sample z test powr: d 0.3, 80 per group, alpha 0.01", "SOLVED", "power_two_sample_z",
         R"({"d":0.3,"n":80,"alpha":0.01})"},
        {"powar of a one sample z test, d 0.6, n 20, alpha 0.05", "SOLVED", "power_one_sample_z",
         R"({"d":0.6,"n":20,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A power question that names no second group, sample or arm is of one
// sample, "two sided" or not; a second group said keeps the two-sample test.
TEST(RegPowAsk, PowerWithNoSecondGroupIsOneSample) {
    const ReplyCase cases[] = {
        {"power of a z test: d = 0.4, n = 60, alpha = 0.05, H1: mu > mu0", "SOLVED", "power_one_sample_z",
         R"({"d":0.4,"n":60,"alpha":0.05,"alternative":"greater"})"},
        {"I will weigh 30 parcels. The standardized effect is 0.5. At alpha 0.05 two sided, what is the power of "
         "my z test?",
         "SOLVED", "power_one_sample_z", R"({"d":0.5,"n":30,"alpha":0.05,"alternative":"two-sided"})"},
        // A second group said: the two-sample test.
        {"power of a z test comparing two groups of 30, d = 0.5, alpha 0.05", "SOLVED", "power_two_sample_z",
         R"({"d":0.5,"n":30,"alpha":0.05})"},
        {"power of a two-sample z test with n = 25, d = 0.5, alpha 0.05", "SOLVED", "power_two_sample_z",
         R"({"d":0.5,"n":25,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A margin of error placed ("to within 30 hours") in a question that says no
// power asks for the size that estimates a mean, not the size per group that
// detects a difference; with power said the doubt stays.
TEST(RegPowAsk, MarginToWithinAsksForAnEstimatesSize) {
    const ReplyCase cases[] = {
        {"How many tyres should we test to pin down the mean tread life to within 500 km with 95% confidence, if "
         "the SD is about 3000 km?",
         "SOLVED", "sample_size_mean", R"({"sigma":3000,"margin":500,"confidence":0.95})"},
        {"How many per group to detect a 0.5 SD difference with power 0.8 at alpha 0.05?", "SOLVED",
         "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A margin in the units of a measurement ("within 3 cm") is no margin of a
// proportion; a margin in percentage points still is.
TEST(RegPowAsk, MarginInUnitsIsNoProportionsMargin) {
    const ReplyCase cases[] = {
        {"How many seedlings do I need to measure to get the average height to within 3 cm with 90% confidence? "
         "Earlier work says the SD is about 12 cm.",
         "SOLVED", "sample_size_mean", R"({"sigma":12,"margin":3,"confidence":0.9})"},
        {"How many shoppers should we ask to estimate the share who use coupons to within 4 percentage points at 95% "
         "confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.04,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A margin written as a percentage, with no standard deviation said, is a
// proportion's margin; a standard deviation said keeps the mean in play.
TEST(RegPowAsk, PercentMarginWithNoSpreadIsAProportions) {
    const ReplyCase cases[] = {
        {"how many customers to survey for +/-3% at 95% confidence?", "SOLVED", "sample_size_proportion",
         R"({"margin":0.03,"confidence":0.95})"},
        {"How many households should we ask to estimate the share that recycle to within 5 percentage points at "
         "90% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.05,"confidence":0.9})"},
        // A standard deviation said: the mean's size, as before.
        {"How many bolts to measure to estimate the mean length to within 0.5 mm at 95% confidence, SD 2 mm?",
         "SOLVED", "sample_size_mean", R"({"sigma":2,"margin":0.5,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// In planning a study, once every value it needs is placed, whole numbers in
// a sentence that says nothing of those values describe the setting; a
// number beside an input's word is still read.
TEST(RegPowAsk, SettingNumbersBesideAPlannedStudy) {
    const ReplyCase cases[] = {
        {"The council maintains 2,600 streetlights in 40 districts. It wants to estimate the mean lamp life to "
         "within 50 hours with 95% confidence; a pilot gave a standard deviation of 400 hours. How many lamps "
         "should be tested?",
         "SOLVED", "sample_size_mean", R"({"sigma":400,"margin":50,"confidence":0.95})"},
        // The count stands beside the margin's own words: it is still read, and the reading is not complete.
        {"How many lamps to test to estimate the mean life within 50 hours, margin 2,600, with 95% confidence and "
         "a standard deviation of 400 hours?",
         "NEEDS_INPUT", "sample_size_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the power of our design", "the power of our study": the study whose power
// is asked, no other result; a design question without power is not read as one.
TEST(RegPowAsk, PowerOfAStudyDesign) {
    const ReplyCase cases[] = {
        {"The reviewers want the power of our design: one-sample z test, 64 subjects, standardized effect 0.3, "
         "alpha 0.05 two-sided.",
         "SOLVED", "power_one_sample_z", R"({"d":0.3,"n":64,"alpha":0.05,"alternative":"two-sided"})"},
        {"What is the power of our study, a two-sample z test with 40 per group, d = 0.6, alpha 0.01?", "SOLVED",
         "power_two_sample_z", R"({"d":0.6,"n":40,"alpha":0.01})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "A completely randomized design has 4 treatments with 5 replicates each. "
                                          "How many experimental units are needed?");
    EXPECT_NE(r.get("capability").as_string(), "power_one_sample_z");
    EXPECT_NE(r.get("capability").as_string(), "power_two_sample_z");
}

// "n for a 95% CI of the mean" with its margin and spread asks for the size;
// a CI asked of a stated sample stays the interval.
TEST(RegPowAsk, SizeForACIOfAMean) {
    const ReplyCase cases[] = {
        {"sigma = 6, E = 1.5, 95% CI for mu: minimum n?", "SOLVED", "sample_size_mean",
         R"({"sigma":6,"margin":1.5,"confidence":0.95})"},
        {"A sample of 30 has mean 8.4 and SD 2.1. Find the 90% confidence interval for the population mean.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":8.4,"s":2.1,"n":30,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question of what or how much, or a verb of estimating, holding the one
// number left beside two paired lists asks for the line's value at it; the
// line's own results, or a count of the pairs, do not.
TEST(RegpowAsk, PointAskedInAQuestionOfWhatOrHowMuch) {
    const ReplyCase cases[] = {
        {"Floor area 50, 65, 80, 95, 110 and rent 700, 820, 950, 1090, 1200. What rent does the regression line "
         "give for a flat of 90?",
         "SOLVED", "regression_prediction", R"({"x":[50,65,80,95,110],"y":[700,820,950,1090,1200],"x0":90})"},
        {"Machine ages 2, 3, 5, 6, 8 and repair costs 120, 150, 210, 230, 300. What repair cost for a 4-year-old "
         "machine from the least-squares line?",
         "SOLVED", "regression_prediction", R"({"x":[2,3,5,6,8],"y":[120,150,210,230,300],"x0":4})"},
        {"Machine ages 2, 3, 5, 6, 8 and repair costs 120, 150, 210, 230, 300. Fit a least-squares line and use it "
         "to estimate the cost for a 7-year-old machine.",
         "SOLVED", "regression_prediction", R"({"x":[2,3,5,6,8],"y":[120,150,210,230,300],"x0":7})"},
        // The line's own results, or the number of pairs, are no point.
        {"Machine ages 2, 3, 5, 6, 8 and repair costs 120, 150, 210, 230, 300. What is the slope of the "
         "least-squares line for these 5 machines?",
         "SOLVED", "simple_linear_regression", R"({"x":[2,3,5,6,8],"y":[120,150,210,230,300]})"},
        {"Machine ages 2, 3, 5, 6, 8 and repair costs 120, 150, 210, 230, 300. Estimate the least-squares line.",
         "SOLVED", "simple_linear_regression", R"({"x":[2,3,5,6,8],"y":[120,150,210,230,300]})"},
        {"What is the mean of 4, 8, 15, 16?", "SOLVED", "mean", R"({"x":[4,8,15,16]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Rows of three values for a multiple regression: the column of the
// response is the one the question names as the response, by the names over
// the rows or by naming it after (or before) every predictor; a response
// named between the predictors leaves the rows whole.
TEST(RegpowAsk, ResponseColumnOfRowsNamedByTheQuestion) {
    const ReplyCase cases[] = {
        {"For 6 shops I noted floor space, staff and monthly profit: (40, 3, 12), (55, 4, 15), (30, 2, 9), "
         "(70, 5, 21), (45, 3, 13), (60, 6, 19). Run a multiple regression of profit on floor space and staff.",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[40,3],[55,4],[30,2],[70,5],[45,3],[60,6]],"y":[12,15,9,21,13,19]})"},
        {"Multiple regression, predicting rent (in euros) from size and age. Flats as (rent, size, age): "
         "(900, 60, 10), (1200, 85, 5), (700, 45, 30), (1000, 70, 20), (1400, 95, 2).",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[60,10],[85,5],[45,30],[70,20],[95,2]],"y":[900,1200,700,1000,1400]})"},
        {"Multiple regression: the yield is predicted from water and light. Plot 1: 5, 20, 14; plot 2: 7, 25, 18; "
         "plot 3: 4, 15, 11; plot 4: 8, 30, 21; plot 5: 6, 22, 16. Each plot gives yield, then water, then light.",
         "NEEDS_INPUT", "multiple_linear_regression", "{}"},
        // The order of the variables told only after the rows, or the response
        // named between the predictors: no column is taken for it.
        {"For 6 shops I noted floor space, monthly profit and staff: (40, 12, 3), (55, 15, 4), (30, 9, 2), "
         "(70, 21, 5), (45, 13, 3), (60, 19, 6). Run a multiple regression of profit on floor space and staff.",
         "NEEDS_INPUT", "multiple_linear_regression", R"({"X":[[40,12,3],[55,15,4],[30,9,2],[70,21,5],[45,13,3],[60,19,6]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Y is predicted from A and B", "Y ~ A + B": the response of lists named
// one by one is the one the sentence names first.
TEST(RegpowAsk, ResponseNamedByPassiveOrFormula) {
    const ReplyCase cases[] = {
        {"Multiple regression: crop height is predicted from water and light. Water 5, 7, 4, 8, 6; light 20, 25, "
         "15, 30, 22; height 14, 18, 11, 21, 16.",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[5,20],[7,25],[4,15],[8,30],[6,22]],"y":[14,18,11,21,16]})"},
        {"Water 5, 7, 4, 8, 6; height 14, 18, 11, 21, 16; light 20, 25, 15, 30, 22. Fit the multiple regression "
         "height ~ water + light.",
         nullptr, "multiple_linear_regression",
         R"({"X":[[5,20],[7,25],[4,15],[8,30],[6,22]],"y":[14,18,11,21,16]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "predcit", "perdict": the verb of predicting with two keys swapped still
// asks for the line's value at the point; a misspelt line asked for its
// slope is no prediction.
TEST(RegpowAsk, MisspeltVerbOfPredicting) {
    const ReplyCase cases[] = {
        {"use the regresion line to predcit sales for a budget of 9. budgets 2, 4, 6, 8, 10; sales 12, 17, 22, 26, 31",
         "SOLVED", "regression_prediction", R"({"x":[2,4,6,8,10],"y":[12,17,22,26,31],"x0":9})"},
        {"perdict the weight of a 170 cm person from the least squares line: heights 150 160 165 175 180, weights 50 "
         "57 60 70 74",
         "SOLVED", "regression_prediction", R"({"x":[150,160,165,175,180],"y":[50,57,60,70,74],"x0":170})"},
        {"find the slope of the regresion line: budgets 2, 4, 6, 8, 10; sales 12, 17, 22, 26, 31", "SOLVED",
         "simple_linear_regression", R"({"x":[2,4,6,8,10],"y":[12,17,22,26,31]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "MoE", "what n do I need", "how many must I measure": a sample size asked
// for a mean's interval, not the interval of a summary; a summary that
// states its n is still the interval.
TEST(RegpowAsk, SampleSizeAskedWithShortWords) {
    const ReplyCase cases[] = {
        {"MoE 2 cm, SD about 9 cm, 95% CI for the mean height of the pupils - what n do I need?", "SOLVED",
         "sample_size_mean", R"({"sigma":9,"margin":2,"confidence":0.95})"},
        {"How many bags must I measure to know the mean weight within 4 g at 99% confidence if the SD is 15 g?",
         "SOLVED", "sample_size_mean", R"({"sigma":15,"margin":4,"confidence":0.99})"},
        {"What n do I need for a 90% CI of a proportion with MoE 0.05?", "SOLVED", "sample_size_proportion",
         R"({"margin":0.05,"confidence":0.9})"},
        // A summary with its n: the interval itself.
        {"Sample mean 12.4, SD 3.2, n = 25: 90% CI for the mean weight?", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":12.4,"s":3.2,"n":25,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A stated correlation named with a slip of the keys ("corelation",
// "coefficent") or its short "corr" is still the sample correlation; "is it
// positive?", "significantly negative" asked of it is the side of the test;
// without such a question the test stays two-sided.
TEST(RegpowAsk, StatedCorrelationMisspeltAndItsSignAsked) {
    const ReplyCase cases[] = {
        {"signifcance of a corelation of 0.55 with 20 paired observations?", "SOLVED", "correlation_t_test",
         R"({"r":0.55,"n":20})"},
        {"is a corr of 0.31 with 40 pairs significant?", "SOLVED", "correlation_t_test", R"({"r":0.31,"n":40})"},
        {"a correlation coefficent of 0.28 from 90 pairs: is it positive?", "SOLVED", "correlation_t_test",
         R"({"r":0.28,"n":90,"alternative":"greater"})"},
        {"Is a correlation of -0.24 over 70 pairs significantly negative?", "SOLVED", "correlation_t_test",
         R"({"r":-0.24,"n":70,"alternative":"less"})"},
        // No sign asked: two-sided, the default.
        {"Is a correlation of -0.24 over 70 pairs significant?", "SOLVED", "correlation_t_test",
         R"({"r":-0.24,"n":70})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "12 obs": the short form of observations counts the sample.
TEST(RegpowAsk, ShortObservationsCountTheSample) {
    const ReplyCase cases[] = {
        {"power of a one-sample z test, d = 0.6, 15 obs, alpha 0.05, two-sided", "SOLVED", "power_one_sample_z",
         R"({"d":0.6,"n":15,"alpha":0.05,"alternative":"two-sided"})"},
        {"What is the mean of 3, 5, 9 (3 obs)?", "SOLVED", "mean", R"({"x":[3,5,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a two-sided z test at 0.05": the small fraction a test is run at is its
// level; an effect in standard deviations after "at" is not.
TEST(RegpowAsk, LevelATestIsRunAt) {
    const ReplyCase cases[] = {
        {"Power of a one-sample z test at 0.01 with 40 subjects and d = 0.5, two-sided?", "SOLVED",
         "power_one_sample_z", R"({"d":0.5,"n":40,"alpha":0.01,"alternative":"two-sided"})"},
        {"What is the power of a two-sample z test at 0.05 with 30 per group and d = 0.6?", "SOLVED",
         "power_two_sample_z", R"({"d":0.6,"n":30,"alpha":0.05})"},
        {"Power of a one-sample z test with 40 subjects, alpha 0.05, for a shift tested at 0.2 standard deviations?",
         nullptr, "power_one_sample_z", R"({"d":0.2,"n":40,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "y = [...]; x1 = [...]; x2 = [...]": bracketed lists named x1, x2, ... are
// the predictors' columns even when y was read first; one such list, or lists
// of unequal length, make no matrix.
TEST(RegpowAsk, BracketedPredictorListsMakeTheMatrix) {
    const ReplyCase cases[] = {
        {"y = [20, 24, 30, 33, 41]; x1 = [2, 3, 5, 6, 8]; x2 = [7, 5, 6, 3, 4]. Regression coefficients of y on x1 "
         "and x2?",
         "SOLVED", "multiple_linear_regression", R"({"X":[[2,7],[3,5],[5,6],[6,3],[8,4]],"y":[20,24,30,33,41]})"},
        {"y = [20, 24, 30, 33, 41, 45]; x1 = [2, 3, 5, 6, 8, 9]; x2 = [7, 5, 6, 3, 4, 2]; x3 = [1, 0, 1, 1, 0, 1]. "
         "Report the adjusted R squared of the multiple regression.",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[2,7,1],[3,5,0],[5,6,1],[6,3,1],[8,4,0],[9,2,1]],"y":[20,24,30,33,41,45]})"},
        {"y = [20, 24, 30, 33, 41]; x1 = [2, 3, 5, 6, 8]. Fit a multiple regression.", "NEEDS_INPUT",
         "multiple_linear_regression", R"({"y":[20,24,30,33,41]})"},
        {"y = [20, 24, 30, 33, 41]; x1 = [2, 3, 5, 6, 8]; x2 = [7, 5, 6]. Fit a multiple regression.", "NEEDS_INPUT",
         "multiple_linear_regression", R"({"y":[20,24,30,33,41]})"},
        {"x = [2, 3, 5, 6, 8]; y = [20, 24, 30, 33, 41]. What is the slope of the least squares line?", "SOLVED",
         "simple_linear_regression", R"({"x":[2,3,5,6,8],"y":[20,24,30,33,41]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "R²" asked: the R squared of a fitted line or model, not an unknown symbol.
TEST(RegpowAsk, RSquaredSymbolIsAsked) {
    const ReplyCase cases[] = {
        {"x = [2, 3, 5, 6, 8]; y = [20, 24, 30, 33, 41]. What is R² of the least squares line?", "SOLVED",
         "simple_linear_regression", R"({"x":[2,3,5,6,8],"y":[20,24,30,33,41]})"},
        {"y = [20, 24, 30, 33, 41]; x1 = [2, 3, 5, 6, 8]; x2 = [7, 5, 6, 3, 4]. Fit y = b0 + b1·x1 + b2·x2; R²?",
         nullptr, "multiple_linear_regression", R"({"X":[[2,7],[3,5],[5,6],[6,3],[8,4]],"y":[20,24,30,33,41]})"},
        {"y = [20, 24, 30, 33, 41]; x1 = [2, 3, 5, 6, 8]; x2 = [7, 5, 6, 3, 4]. Multiple regression of y on x1 and "
         "x2: what is R²?",
         "SOLVED", "multiple_linear_regression", R"({"X":[[2,7],[3,5],[5,6],[6,3],[8,4]],"y":[20,24,30,33,41]})"},
        // A correlation asked as r stays a correlation.
        {"x = [2, 3, 5, 6, 8]; y = [20, 24, 30, 33, 41]. What is the Pearson correlation r?", "SOLVED",
         "pearson_correlation", R"({"x":[2,3,5,6,8],"y":[20,24,30,33,41]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a 2 sample z test": the digit before "sample", with a space, is the
// name's number word; after "=" or another number it stays a value.
TEST(RegpowAsk, DigitBeforeSampleSaysTheNameWord) {
    const ReplyCase cases[] = {
        {"power 2 sample z test, effect 0.6, n 40 each, alpha .01", "SOLVED", "power_two_sample_z",
         R"({"d":0.6,"n":40,"alpha":0.01})"},
        {"a 1 sample z test: power for effect 0.3 with n 40 at alpha 0.05", "SOLVED", "power_one_sample_z",
         R"({"d":0.3,"n":40,"alpha":0.05})"},
        // Written joined, as before.
        {"power of a 2-sample z test with d = 0.5, n = 30 per group, alpha 0.05", "SOLVED", "power_two_sample_z",
         R"({"d":0.5,"n":30,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "n = ? for ...": a letter opening the question with "= ?" asks for it.
TEST(RegpowAsk, LetterOpeningWithEqualsMarkIsAsked) {
    const ReplyCase cases[] = {
        {"n = ? for p̂ = 0.3, E = 0.04, 90% CI for a proportion", "SOLVED", "sample_size_proportion",
         R"({"margin":0.04,"confidence":0.9,"p":0.3})"},
        {"n = ? when estimating a mean with sigma = 8, E = 1.5 and 95% confidence", "SOLVED", "sample_size_mean",
         R"({"sigma":8,"margin":1.5,"confidence":0.95})"},
        // A closing "n = ?" reads as before.
        {"sigma = 8, E = 1.5, 95% confidence, sample size to estimate the mean: n = ?", "SOLVED", "sample_size_mean",
         R"({"sigma":8,"margin":1.5,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Everyday words for the method: "fit a straight line", "the Pearson
// correlation" of an interval, "each arm of a trial" for a group.
TEST(RegpowAsk, EverydayWordsOfTheMethod) {
    const ReplyCase cases[] = {
        {"does the age of a bike explain its price? age 1, 2, 3, 5, 7 and price 900, 800, 650, 500, 300. fit a "
         "straight line please",
         "SOLVED", "simple_linear_regression", R"({"x":[1,2,3,5,7],"y":[900,800,650,500,300]})"},
        {"Temperatures 10, 12, 15, 18, 20 and sales 40, 45, 52, 60, 66: fit a straight line and predict sales at 16 "
         "degrees",
         "SOLVED", "regression_prediction", R"({"x":[10,12,15,18,20],"y":[40,45,52,60,66],"x0":16})"},
        {"90% confidence interval for the Pearson correlation of x 1 2 3 4 5 6 and y 2 4 5 4 6 8", "SOLVED",
         "correlation_confidence_interval", R"({"x":[1,2,3,4,5,6],"y":[2,4,5,4,6,8],"confidence":0.9})"},
        // Without an interval the Pearson correlation is the coefficient.
        {"what is the Pearson correlation of x 1 2 3 4 5 6 and y 2 4 5 4 6 8?", "SOLVED", "pearson_correlation",
         R"({"x":[1,2,3,4,5,6],"y":[2,4,5,4,6,8]})"},
        {"how many patients do I need in each arm of the trial for 90% power to detect d = 0.4 at 5% significance?",
         "SOLVED", "sample_size_two_means", R"({"d":0.4,"alpha":0.05,"power":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "ŷ at x0 = 12": the fitted value asked by its symbol.
TEST(RegpowAsk, FittedValueAskedBySymbol) {
    const ReplyCase cases[] = {
        {"x = {2, 4, 6, 8, 10}, y = {3.1, 5.2, 6.8, 9.1, 11.0}; ŷ at x0 = 12 from the least squares line", "SOLVED",
         "regression_prediction", R"({"x":[2,4,6,8,10],"y":[3.1,5.2,6.8,9.1,11.0],"x0":12})"},
        // With no x0 the slope of the line is asked.
        {"x = {1, 2, 3, 4, 5}, y = {2, 4, 5, 4, 6}; slope of the least squares line", "SOLVED",
         "simple_linear_regression", R"({"x":[1,2,3,4,5],"y":[2,4,5,4,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a quarter of a standard deviation": a share of the spread said in words
// is the standardized effect, as "half a standard deviation" is.
TEST(RegPowAsk, ShareOfAStandardDeviationInWordsIsTheEffect) {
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

// "45 pupils taught by each method": the counted things, what was done to
// them and "each" before the group word make the count a size per group.
TEST(RegPowAsk, CountTreatedByEachGroupIsPerGroup) {
    const ReplyCase cases[] = {
        {"Two diets are compared with 35 rats fed on each diet. The expected difference is 0.5 standard deviations. "
         "What is the power of a two-sided two-sample z test at alpha 0.05?",
         "SOLVED", "power_two_sample_z", R"({"d":0.5,"n":35,"alpha":0.05,"alternative":"two-sided"})"},
        {"Two methods are compared with 45 students taught by each method, effect size 0.4, alpha 0.05: power of "
         "the two-sample z test?",
         "SOLVED", "power_two_sample_z", R"({"d":0.4,"n":45,"alpha":0.05})"},
        // Two counts so written: which is the size per group is not told.
        {"40 plants grown under each lamp and 30 plants grown under each filter, effect size 0.4, alpha 0.05: power "
         "of the two-sample z test?",
         "NEEDS_INPUT", "power_two_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "what's the chance my test picks it up": the chance of detecting an
// effect, with the verb in any person, is a test's power.
TEST(RegPowAsk, ChanceTheTestPicksUpAnEffectIsPower) {
    const ReplyCase cases[] = {
        {"with 50 people in each arm and a true difference of 0.3 SD, what is the chance my two-sided z test at 5% "
         "picks it up?",
         "SOLVED", "power_two_sample_z", R"({"d":0.3,"n":50,"alpha":0.05,"alternative":"two-sided"})"},
        {"what are the odds that a one-sample z test on 25 readings at the 1% level catches a shift of 0.6 "
         "standard deviations?",
         "SOLVED", "power_one_sample_z", R"({"d":0.6,"n":25,"alpha":0.01})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a difference of 5 with an SD of 20, so d = 0.25": the numbers a stated
// effect size was worked out from say it again; numbers that do not give it
// are still unread.
TEST(RegPowAsk, DifferenceAndSpreadRestatingTheEffect) {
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

// "for the years 2012 to 2017", "in weeks 1 to 5": a run of periods given by
// its first and last, as many as the values, is the first variable.
TEST(RegPowAsk, RunOfPeriodsByItsEndsIsTheFirstList) {
    const ReplyCase cases[] = {
        {"Rainfall for the years 2012 to 2017 was 710, 682, 695, 650, 640 and 622 mm. Fit the least squares line of "
         "rainfall on year.",
         "SOLVED", "simple_linear_regression", R"({"x":[2012,2013,2014,2015,2016,2017],"y":[710,682,695,650,640,622]})"},
        {"My times in weeks 1 to 5 were 31.2, 30.5, 30.1, 29.4, 29.0 minutes. What does the least squares line "
         "predict for week 7?",
         "SOLVED", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[31.2,30.5,30.1,29.4,29.0],"x0":7})"},
        // The run and the values disagree in number: the run is not read so.
        {"My times in weeks 1 to 4 were 31.2, 30.5, 30.1, 29.4, 29.0 minutes. What is the slope of the least squares "
         "line?",
         "NEEDS_INPUT", "simple_linear_regression", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "day 1 4.1, day 2 4.6, ...", "2019 51.2, 2020 53.0, ...": each value after
// the period it belongs to, the periods counting up by one.
TEST(RegPowAsk, ValuesEachAfterTheirPeriod) {
    const ReplyCase cases[] = {
        {"my resting pulse: day 1 72, day 2 70, day 3 69, day 4 67, day 5 66. slope of the least squares line of "
         "pulse on day?",
         "SOLVED", "simple_linear_regression", R"({"x":[1,2,3,4,5],"y":[72,70,69,67,66]})"},
        {"Members of our club: 2019 51, 2020 53, 2021 58, 2022 60. Fit a least squares line of members on year.",
         "SOLVED", "simple_linear_regression", R"({"x":[2019,2020,2021,2022],"y":[51,53,58,60]})"},
        // Two values after each period: no pairs of a period and a value.
        {"day 1 72 80, day 2 70 78, day 3 69 77: slope of the least squares line", "NEEDS_INPUT",
         "simple_linear_regression", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "margin of eror", "99% confidance": the usual slips in the words that
// label a plan's values are read as the words meant.
TEST(RegPowAsk, UsualSlipsInLabelWords) {
    const ReplyCase cases[] = {
        {"sampel size to estimate a proportion with a margin of eror 0.03 and 99% confidance, expected proportion "
         "0.2",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.99,"p":0.2})"},
        {"how many measurements for the mean within a margine of 2 at 95% confidense, sd 9?", "SOLVED",
         "sample_size_mean", R"({"sigma":9,"margin":2,"confidence":0.95})"},
        // Spelt right, read the same.
        {"sample size to estimate a proportion with a margin of error 0.03 and 99% confidence, expected proportion "
         "0.2",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.99,"p":0.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "... ? no idea what the true proportion is": a question word after saying
// one does not know opens what is unknown; the request is asked before it.
TEST(RegPowAsk, WhatIsNotKnownIsNoRequest) {
    const ReplyCase cases[] = {
        {"how many shoppers should we ask for a margin of error of 4 percentage points at 90% confidence? no idea "
         "what the true proportion is",
         "SOLVED", "sample_size_proportion", R"({"margin":0.04,"confidence":0.9,"p":0.5})"},
        // With nothing asked before it, the question word still opens the
        // request, and the "not" before it is left to the reader's doubt.
        {"not sure what the sample size should be for a margin of error of 4 percentage points at 90% confidence",
         "NEEDS_INPUT", "sample_size_proportion", R"({"margin":0.04,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "fit y = b0 + b1x", "ŷ = a + b·x": the written equation of a straight
// line in one predictor is the least squares line; a model in two
// predictors written so is not.
TEST(RegPowAsk, WrittenEquationOfALine) {
    const ReplyCase cases[] = {
        {"x = 1, 3, 5, 7, 9; y = 4.2, 6.9, 9.1, 12.2, 14.8. fit y = a + bx and give the slope's p-value", "SOLVED",
         "simple_linear_regression", R"({"x":[1,3,5,7,9],"y":[4.2,6.9,9.1,12.2,14.8]})"},
        {"x = [2, 4, 6, 8, 10], y = [11, 15, 20, 22, 27]; ŷ = b0 + b1·x; ŷ(x0 = 7) = ?", "SOLVED",
         "regression_prediction", R"({"x":[2,4,6,8,10],"y":[11,15,20,22,27],"x0":7})"},
        {"x = 1, 2, 3, 4, 5, 6; y = 3, 5, 8, 9, 12, 13. Estimate b0 and b1 in y = b0 + b1 x.", "SOLVED",
         "simple_linear_regression", R"({"x":[1,2,3,4,5,6],"y":[3,5,8,9,12,13]})"},
        // Two predictors: the model of a multiple regression.
        {"y = [10, 14, 19, 21, 26, 30]; x1 = [1, 2, 3, 4, 5, 6]; x2 = [4, 2, 5, 3, 6, 4]. Fit y = b0 + b1·x1 + "
         "b2·x2: the coefficients and R²?",
         "SOLVED", "multiple_linear_regression", R"({"X":[[1,4],[2,2],[3,5],[4,3],[5,6],[6,4]],"y":[10,14,19,21,26,30]})"},
        {"y = [10, 14, 19, 21, 26, 30]; x1 = [1, 2, 3, 4, 5, 6]; x2 = [4, 2, 5, 3, 6, 4]. Use OLS to fit y = β0 + "
         "β1x1 + β2x2 and give R².",
         "SOLVED", "multiple_linear_regression", R"({"X":[[1,4],[2,2],[3,5],[4,3],[5,6],[6,4]],"y":[10,14,19,21,26,30]})"},
        // An OLS fit of one predictor stays the line.
        {"x = 1, 2, 3, 4, 5; y = 2, 4, 5, 4, 6. OLS slope and intercept?", "SOLVED", "simple_linear_regression",
         R"({"x":[1,2,3,4,5],"y":[2,4,5,4,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
