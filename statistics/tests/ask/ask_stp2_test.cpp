// The question reader on words that name the setting of the user's values and
// were read as a value or a request: the distance of the race the times were
// run in, the verb of a weighting, "chi squared" for chi-square, a draw with
// nothing put back, what was timed or counted, a reason given after the
// request, a noun made of a verb and its particle, a design with blocks, the
// order of a correlation's lists, the answers of a yes/no question and a
// capital word that names the kind of things counted.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "my 100 m swim times", "a 10 km time trial", "runs of 10 km": a distance said
// once with its unit names the event the listed values were measured in. A
// distance asked for a prediction is still read, and a run of distances is
// still data.
TEST(SettingOfValuesAsk, DistanceNamingTheEventIsNoValue) {
    const ReplyCase cases[] = {
        {"Find the 20% trimmed mean of my 100 m swim times (s): 71.2, 69.8, 70.5, 74.9, 70.1, 69.5, 70.8, 72.0, "
         "68.9, 70.3",
         "SOLVED", "trimmed_mean", R"({"x":[71.2,69.8,70.5,74.9,70.1,69.5,70.8,72.0,68.9,70.3],"proportion":0.2})"},
        {"I ranked 6 cyclists on a 10 km time trial and on a hill climb. Trial ranks: 1, 2, 3, 4, 5, 6. Climb ranks: "
         "2, 1, 4, 3, 6, 5. What is Spearman's rank correlation?",
         "SOLVED", "spearman_correlation", R"({"x":[1,2,3,4,5,6],"y":[2,1,4,3,6,5]})"},
        {"My split times over the last 8 runs of 10 km (minutes): 48.2, 47.5, 49.9, 46.8, 55.0, 47.1, 48.6, 47.9. "
         "Give the 25% trimmed mean.",
         "SOLVED", "trimmed_mean", R"({"x":[48.2,47.5,49.9,46.8,55.0,47.1,48.6,47.9],"proportion":0.25})"},
        // The distance is the point a prediction is asked at.
        {"Distances (km): 1, 2, 3, 4, 5; times (min): 5.1, 10.4, 15.2, 21.0, 26.3. Using the least squares line, "
         "predict the time for a 6 km run.",
         "SOLVED", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[5.1,10.4,15.2,21.0,26.3],"x0":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "weighting each price by the kilograms bought": the verb of a one-word name
// ("weighted") says that name. Without it, an average of prices stays in
// doubt; "relating to" relates no samples.
TEST(SettingOfValuesAsk, VerbOfOneWordNameSaysTheName) {
    const ReplyCase cases[] = {
        {"I bought coffee three times: 4 kg at £11.20, 10 kg at £10.40 and 6 kg at £12.10. What was my average price "
         "per kg, weighting each price by the kilograms bought?",
         "SOLVED", "weighted_mean", R"({"x":[11.20,10.40,12.10],"w":[4,10,6]})"},
        {"I bought coffee three times: 4 kg at £11.20, 10 kg at £10.40 and 6 kg at £12.10. What was my average price "
         "per kg?",
         "NEEDS_INPUT", "weighted_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "chi squared", "Chi-Squared": the name chi-square as many write it. "r
// squared" is still the square of a correlation.
TEST(SettingOfValuesAsk, ChiSquaredIsChiSquare) {
    const ReplyCase cases[] = {
        {"A die was rolled 60 times and the faces came up 8, 11, 9, 13, 7 and 12 times. chi squared goodness of fit "
         "test for a fair die please",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[8,11,9,13,7,12]})"},
        {"A die was rolled 60 times and the faces came up 8, 11, 9, 13, 7 and 12 times. Run a Chi-Squared "
         "goodness-of-fit test for a fair die.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[8,11,9,13,7,12]})"},
        {"x: 1, 2, 3, 4, 5 and y: 2, 4, 5, 4, 5. What is r squared?", "SOLVED", "pearson_correlation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I take 4 and don't put them back", "the bulbs are not replaced": the
// negation says sampling without replacement, the capability's own setting.
// Another negation in the same story is still doubted.
TEST(SettingOfValuesAsk, NothingPutBackIsWithoutReplacement) {
    const ReplyCase cases[] = {
        {"A box holds 25 bulbs, 6 of them faulty. I take 4 and don't put them back. What is the probability exactly 1 "
         "is faulty?",
         "SOLVED", "hypergeometric_probability", R"({"N":25,"K":6,"n":4,"k":1})"},
        {"A box holds 25 bulbs, 6 of them faulty. I take 4; the bulbs are not replaced. What is the probability "
         "exactly 1 is faulty?",
         "SOLVED", "hypergeometric_probability", R"({"N":25,"K":6,"n":4,"k":1})"},
        {"A box holds 25 bulbs, 6 of them faulty. I take 4 without looking and I don't test the first one. What is the "
         "probability exactly 1 is faulty?",
         "NEEDS_INPUT", "hypergeometric_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I timed how long each snail took": a question word after a verb of
// measuring tells what was measured; the request comes after. A reason given
// after the request ("since the waits are skewed") asks for nothing.
TEST(SettingOfValuesAsk, WhatWasMeasuredAndWhyAskNothing) {
    const ReplyCase cases[] = {
        {"I timed how long 7 snails took to cross a tile, first on glass then on wood. Glass: 41, 38, 52, 47, 36, 44, "
         "50. Wood: 35, 34, 49, 40, 35, 39, 41. Can you run an exact Wilcoxon signed-rank test on the pairs, "
         "two-sided?",
         "SOLVED", "wilcoxon_signed_rank_exact",
         R"({"x":[41,38,52,47,36,44,50],"y":[35,34,49,40,35,39,41],"alternative":"two-sided"})"},
        {"Three stalls logged waits (minutes). Stall A: 6, 9, 4, 8, 5. Stall B: 31, 44, 26, 52. Stall C: 13, 10, 17, "
         "18, 12. Do the waits differ? Use the Kruskal-Wallis test since the waits are skewed.",
         "SOLVED", "kruskal_wallis", R"({"g1":[6,9,4,8,5],"g2":[31,44,26,52],"g3":[13,10,17,18,12]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(one year, 24/7)": round the clock restates a time in words; the hours of
// a day and the days of a week are no values. A chance written as a fraction
// ("2/7") is still a value.
TEST(SettingOfValuesAsk, RoundTheClockIsNoValue) {
    const ReplyCase cases[] = {
        {"A fan has an MTBF of 60,000 hours with a constant failure rate. What is the probability it runs 8,760 hours "
         "(one year, 24/7) without failing?",
         "SOLVED", "exponential_reliability", R"({"t":8760,"mtbf":60000})"},
        {"Each trial succeeds with probability 2/7. What is the probability that the first success comes on the 3rd "
         "trial?",
         "SOLVED", "geometric_probability", R"({"p":0.2857142857142857,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "sign-ups", "check-ins": a verb joined to its particle names the user's
// things, not the capability its verb names. The sign test asked by name is
// still read.
TEST(SettingOfValuesAsk, VerbWithParticleIsAPlainNoun) {
    const ReplyCase cases[] = {
        {"Monthly ad spend (hundreds) and sign-ups: spend 1, 3, 4, 6, 8; sign-ups 9, 14, 18, 24, 30. From the least "
         "squares line, how many sign-ups should I expect at a spend of 5?",
         "SOLVED", "regression_prediction", R"({"x":[1,3,4,6,8],"y":[9,14,18,24,30],"x0":5})"},
        {"Use a sign test on these differences: 3, -1, 4, 2, 5, -2, 6, 1, 3, 2", "SOLVED", "sign_test",
         R"({"x":[3,-1,4,2,5,-2,6,1,3,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "using each oven as a block", "a randomized block ANOVA": a one-way
// comparison leaves the blocks out, so the blocked design is the reading.
// Groups that are apartment blocks are no design with blocks.
TEST(SettingOfValuesAsk, BlockDesignSaidIsNoOneWayComparison) {
    const ReplyCase cases[] = {
        {"A baker compares three flours (A, B, C) in four ovens, using each oven as a block with one loaf per flour. "
         "Loaf heights in cm: oven 1: 9.1, 9.6, 9.9; oven 2: 8.7, 9.0, 9.4; oven 3: 9.5, 9.8, 10.3; oven 4: 8.5, 9.1, "
         "9.0. Using a randomized block ANOVA, do the flours differ?",
         "SOLVED", "randomized_block_anova", R"({"data":[[9.1,9.6,9.9],[8.7,9.0,9.4],[9.5,9.8,10.3],[8.5,9.1,9.0]]})"},
        {"Rents in three apartment blocks. Block A: 900, 950, 1000, 980; Block B: 1100, 1050, 1150, 1120; Block C: "
         "800, 850, 900, 870. One-way ANOVA: do the mean rents differ?",
         "SOLVED", "one_way_anova", R"({"g1":[900,950,1000,980],"g2":[1100,1050,1150,1120],"g3":[800,850,900,870]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A correlation is the same whichever list comes first, so the written order
// serves even when a word of the story ("the first freezer") seems to point
// a list elsewhere. A regression line, which is not, stays in doubt.
TEST(SettingOfValuesAsk, CorrelationTakesListsInWrittenOrder) {
    const ReplyCase cases[] = {
        {"Hours of sunshine by week last summer: 40, 52, 35, 61, 48, 44. Ice creams sold from the first freezer in "
         "those weeks: 210, 260, 180, 300, 250, 230. What's the Spearman rank correlation between sunshine and sales?",
         "SOLVED", "spearman_correlation", R"({"x":[40,52,35,61,48,44],"y":[210,260,180,300,250,230]})"},
        {"Hours of sunshine by week last summer: 40, 52, 35, 61, 48, 44. Ice creams sold from the first freezer in "
         "those weeks: 210, 260, 180, 300, 250, 230. What's the Pearson correlation between sunshine and sales?",
         "SOLVED", "pearson_correlation", R"({"x":[40,52,35,61,48,44],"y":[210,260,180,300,250,230]})"},
        {"Hours of sunshine by week last summer: 40, 52, 35, 61, 48, 44. Ice creams sold from the first freezer in "
         "those weeks: 210, 260, 180, 300, 250, 230. Fit the least squares regression line.",
         "NEEDS_INPUT", "simple_linear_regression", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a yes/no question", "a yes or no question": the two answers a share
// counts, no negation. Another negation in the question is still doubted.
TEST(SettingOfValuesAsk, YesOrNoNegatesNothing) {
    const ReplyCase cases[] = {
        {"How many people must I survey so the margin of error on a yes/no question is at most 3 percentage points "
         "with 95% confidence? I have no prior estimate of the proportion.",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95,"p":0.5})"},
        {"How many people must I survey so the margin of error on a yes or no question is within 3 percentage points "
         "with 95% confidence? I have no prior estimate of the proportion.",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95,"p":0.5})"},
        {"How many people must I survey so the margin of error is at most 3 percentage points with 95% confidence, "
         "not counting those who refuse? I have no prior estimate of the proportion.",
         "NEEDS_INPUT", "sample_size_proportion", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the next 25 CI runs": a capital word between a count and the plural
// things counted says what kind of things they are. "the 95% CI" asked for is
// still the interval.
TEST(SettingOfValuesAsk, CapitalWordBeforeCountedThingsNamesThem) {
    const ReplyCase cases[] = {
        {"Our deploy script fails on 4% of runs, independently each time. Over the next 25 CI runs, what is the chance "
         "it fails no more than 2 times?",
         "SOLVED", "binomial_at_most", R"({"n":25,"k":2,"p":0.04})"},
        {"Scores of 12 students: 71, 65, 80, 77, 69, 74, 83, 66, 72, 79, 70, 75. Give the 95% CI for the mean.",
         "SOLVED", "ci_mean_t", R"({"x":[71,65,80,77,69,74,83,66,72,79,70,75],"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
