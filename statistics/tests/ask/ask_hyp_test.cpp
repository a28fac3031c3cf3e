// The question reader on hypothesis tests, analysis of variance and effect
// sizes: the ways people state a test's side, its samples and its groups.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "Beat" and "surpass" name the upper side; "beat" of something better low
// (defects, times) leaves the side to be asked. A side said otherwise stays.
TEST(HypothesisAsk, VerbsOfWinningNameTheSide) {
    const ReplyCase cases[] = {
        {"Our new landing page has to beat the usual 6% sign-up rate. Out of 900 visitors, 71 signed up. "
         "One-proportion z-test.",
         "SOLVED", "proportion_z_test", R"({"x":71,"n":900,"p0":0.06,"alternative":"greater"})"},
        {"Does the mean rating of the new recipe surpass 7? Ratings 7.5, 8.1, 6.9, 7.8, 8.4. One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[7.5,8.1,6.9,7.8,8.4],"mu0":7,"alternative":"greater"})"},
        {"The new press should beat the old 5% defect rate: 38 defective out of 1000 parts. One-proportion z-test.",
         "NEEDS_INPUT", "proportion_z_test", nullptr},
        {"Is the share different from 40%? 130 of 300 said yes. One-proportion z-test.", "SOLVED",
         "proportion_z_test", R"({"x":130,"n":300,"p0":0.4,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two lists compared, and no test named: a test of several groups is not
// chosen for them. Named, or given three groups, it still is.
TEST(HypothesisAsk, TwoListsAreNoChosenTestOfSeveralGroups) {
    const ReplyCase cases[] = {
        {"Grip strength of the left and right hand of each of 6 people. Left: 30, 28, 35, 32, 29, 31; right: 32, "
         "30, 36, 35, 30, 33. Is there a difference?",
         "NEEDS_INPUT", "paired_t_test", nullptr},
        {"One-way ANOVA on two groups: 3, 5, 4, 6 and 7, 8, 6, 9.", "SOLVED", "one_way_anova",
         R"({"g1":[3,5,4,6],"g2":[7,8,6,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(
        statistics_model(),
        "Seedling heights in shaded and sunny beds: shaded 12, 14, 11, 13, 15; sunny 16, 18, 15, 17, 19. Do the beds "
        "differ?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// Numbers listed as the names of groups ("machines 2, 5 and 8"), each later
// heading its group's values, are no group of values; a labelled list whose
// values happen to be labels stays data.
TEST(HypothesisAsk, NumbersNamingGroupsAreNoData) {
    const ReplyCase cases[] = {
        {"Fill weights from three machines numbered 2, 5 and 8. Machine 2: 501, 499, 502, 500; machine 5: 497, "
         "503, 498, 502; machine 8: 500, 501, 499, 500. One-way ANOVA.",
         "SOLVED", "one_way_anova", R"({"g1":[501,499,502,500],"g2":[497,503,498,502],"g3":[500,501,499,500]})"},
        {"One-way ANOVA. Group 1: 3, 2, 1, 2; group 2: 4, 5, 4, 6; group 3: 7, 6, 8, 7.", "SOLVED", "one_way_anova",
         R"({"g1":[3,2,1,2],"g2":[4,5,4,6],"g3":[7,6,8,7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Ways of saying the variances are pooled or not.
TEST(HypothesisAsk, PoolingSaidInOtherWords) {
    const ReplyCase cases[] = {
        {"Test whether two classes' mean scores differ, assuming equal population variances. Class A: 71, 68, 75, "
         "80, 66; class B: 62, 70, 65, 59, 68.",
         "SOLVED", "t_test_two_sample_pooled", R"({"x":[71,68,75,80,66],"y":[62,70,65,59,68],"alternative":"two-sided"})"},
        {"Two-sample t-test, not equal variances assumed. Sample 1: 5, 7, 6, 8, 6; sample 2: 9, 4, 12, 3, 10. Do "
         "the means differ?",
         "SOLVED", "welch_t_test", R"({"x":[5,7,6,8,6],"y":[9,4,12,3,10],"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A closing question about a difference, with no side, asks about both
// sides, whatever comparisons describe the data before it.
TEST(HypothesisAsk, AClosingQuestionOfADifferenceIsTwoSided) {
    const ReplyCase cases[] = {
        {"Two ovens bake our loaves, and oven B gives more even loaves. Weights A: 502, 498, 505, 497, 503; B: 500, "
         "501, 499, 502, 500. Welch t-test. Is there a difference in mean weight?",
         "SOLVED", "welch_t_test", R"({"x":[502,498,505,497,503],"y":[500,501,499,502,500],"alternative":"two-sided"})"},
        {"Two ovens bake our loaves, and oven B gives more even loaves. Weights A: 502, 498, 505, 497, 503; B: 500, "
         "501, 499, 502, 500. Welch t-test. Is the mean weight of A greater?",
         "SOLVED", "welch_t_test", R"({"x":[502,498,505,497,503],"y":[500,501,499,502,500],"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A coin said to be fair or biased, its heads counted, is tested against one
// half; a share written out is tested instead.
TEST(HypothesisAsk, AFairCoinIsTestedAgainstOneHalf) {
    const ReplyCase cases[] = {
        {"Is a coin fair if I got 58 heads in 100 flips? one-proportion z test", "SOLVED", "proportion_z_test",
         R"({"x":58,"n":100,"p0":0.5})"},
        {"Is the coin biased towards heads, with the proportion of heads above 0.55? 84 heads in 150 tosses. "
         "One-proportion z-test.",
         "SOLVED", "proportion_z_test", R"({"x":84,"n":150,"p0":0.55,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A choice the question sets ("the median version", "center = mean") is a
// setting of the test, not what is asked; its value written as one of the
// choices is read whatever follows it.
TEST(HypothesisAsk, ASetChoiceIsNoAskedQuantity) {
    const ReplyCase cases[] = {
        {"Weights lost on two plans. Plan A: 3.1, 2.4, 4.0, 3.3, 2.8; plan B: 1.2, 5.1, 0.9, 4.7, 3.0. Check the "
         "spreads with the median-centred (Brown-Forsythe) version of Levene's test.",
         "SOLVED", "levene_test", R"({"g1":[3.1,2.4,4.0,3.3,2.8],"g2":[1.2,5.1,0.9,4.7,3.0],"center":"median"})"},
        {"levene center=mean g1 4 6 5 7 g2 1 9 2 8", "SOLVED", "levene_test",
         R"({"g1":[4,6,5,7],"g2":[1,9,2,8],"center":"mean"})"},
        // A value that is no choice is still not read, nor a choice word that
        // begins a longer phrase.
        {"levene center=middle g1 4 6 5 7 g2 1 9 2 8", "NEEDS_INPUT", "levene_test", nullptr},
        {"Paired t-test with x = [5.1, 4.8, 6.0, 5.5] and y = [4.7, 4.9, 5.2, 5.0], alternative = greater than the "
         "usual",
         "NEEDS_INPUT", "paired_t_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Tests of equal spreads said in everyday words: "equality of variances", a
// check before an ANOVA, data "spread evenly" over categories, a process
// "more variable" than its stated deviation. The ANOVA itself, a mean tested
// and a fair die's binomial chance stay as they were.
TEST(HypothesisAsk, SpreadAndEvennessInEverydayWords) {
    const ReplyCase cases[] = {
        {"Use Bartlett's test to check equality of variances for three batches. Batch A: 4.1, 4.5, 3.9, 4.3; batch "
         "B: 5.0, 3.2, 6.1, 4.4; batch C: 4.2, 4.4, 4.3, 4.1.",
         "SOLVED", "bartlett_test", R"({"g1":[4.1,4.5,3.9,4.3],"g2":[5.0,3.2,6.1,4.4],"g3":[4.2,4.4,4.3,4.1]})"},
        {"As an ANOVA assumption check, run Levene's test on these groups: 12, 15, 11, 14; 18, 9, 22, 13; 14, 15, "
         "13, 16.",
         "SOLVED", "levene_test", R"({"g1":[12,15,11,14],"g2":[18,9,22,13],"g3":[14,15,13,16]})"},
        {"Run a one-way ANOVA on these groups: 12, 15, 11, 14; 18, 9, 22, 13; 14, 15, 13, 16.", "SOLVED",
         "one_way_anova", R"({"g1":[12,15,11,14],"g2":[18,9,22,13],"g3":[14,15,13,16]})"},
        {"Calls to a help desk by weekday, Monday to Friday: 42, 35, 38, 51, 44. Are the calls spread evenly over "
         "the week?",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[42,35,38,51,44]})"},
        {"A filling machine is supposed to have a standard deviation of 3 g. Six fills: 248, 252, 255, 246, 251, "
         "249 g. Is the machine more variable than it should be?",
         "SOLVED", "chi_square_variance_test", R"({"x":[248,252,255,246,251,249],"sigma0":3,"alternative":"greater"})"},
        {"Is the new assay less variable than the stated standard deviation of 0.8? Readings: 10.2, 10.9, 9.8, "
         "10.4, 10.1, 10.6.",
         "SOLVED", "chi_square_variance_test", R"({"x":[10.2,10.9,9.8,10.4,10.1,10.6],"sigma0":0.8,"alternative":"less"})"},
        {"The bottles should hold 250 ml on average. Six fills: 248, 252, 255, 246, 251, 249 ml. Is the mean fill "
         "more than 250 ml? One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[248,252,255,246,251,249],"mu0":250,"alternative":"greater"})"},
        {"If I roll a fair die 30 times, what is the probability of at most 4 sixes?", "SOLVED", "binomial_at_most",
         R"({"n":30,"k":4,"p":0.16666666666666666})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "mean1 50.2 sd1 5.1": a summary word with its group's number names that
// group's input, as "m1" does. A number that no group has, or a word that is
// no summary, names nothing; a value left out is still asked for.
TEST(HypothesisAsk, NumberedSummaryWordsNameTheirGroup) {
    const ReplyCase cases[] = {
        {"Welch t test from summary statistics: mean1 50.2 sd1 5.1 n1 12, mean2 47.9 sd2 6.4 n2 14", "SOLVED",
         "t_test_summary_statistics",
         R"({"m1":50.2,"s1":5.1,"n1":12,"m2":47.9,"s2":6.4,"n2":14,"variance":"welch"})"},
        {"Pooled t test from summary statistics: avg1 = 8.4, stdev1 = 1.2, n1 = 20; avg2 = 7.6, stdev2 = 1.5, n2 = "
         "25. Two-sided.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":8.4,"s1":1.2,"n1":20,"m2":7.6,"s2":1.5,"n2":25,"variance":"pooled","alternative":"two-sided"})"},
        {"Welch t test from summary statistics: mean1 50.2 sd1 5.1 n1 12, mean2 47.9 n2 14", "NEEDS_INPUT",
         "t_test_summary_statistics", nullptr},
        {"Welch t test from summary statistics: mean3 50.2 sd3 5.1 n1 12, mean2 47.9 sd2 6.4 n2 14", "NEEDS_INPUT",
         "t_test_summary_statistics", nullptr},
        {"Welch t test from summary statistics: mean 50.2 sd 5.1 n 12, mean 47.9 sd 6.4 n 14", "SOLVED",
         "t_test_summary_statistics",
         R"({"m1":50.2,"s1":5.1,"n1":12,"m2":47.9,"s2":6.4,"n2":14,"variance":"welch"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Test whether the two proportions are equal" asks the two-proportion test
// in its plainest words; one share said equal to a value stays the
// one-proportion test.
TEST(HypothesisAsk, ProportionsSaidEqual) {
    const ReplyCase cases[] = {
        {"In town A 120 of 400 households recycle glass; in town B 150 of 420. Test whether the two proportions "
         "are equal.",
         "SOLVED", "two_proportion_z_test", R"({"x1":120,"n1":400,"x2":150,"n2":420})"},
        {"Is the proportion of defectives equal to 5%? 12 defective of 300. one-proportion z test", "SOLVED",
         "proportion_z_test", R"({"x":12,"n":300,"p0":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A "mix" of categories compared with the shares it should have (orders by
// channel, customers by age) asks a goodness of fit; concrete mixes compared
// by their means stay an ANOVA.
TEST(HypothesisAsk, AMixOfCategoriesIsAGoodnessOfFit) {
    const ReplyCase cases[] = {
        {"Last year our orders came 50% online, 30% in store and 20% by phone. This quarter: 210 online, 118 in "
         "store and 72 by phone. Has the order mix changed?",
         nullptr, "chi_square_goodness_of_fit", nullptr},
        {"Does our customer mix match the regional one? Regional shares 40% young, 35% middle-aged, 25% older; our "
         "customers: 52 young, 30 middle-aged, 18 older.",
         nullptr, "chi_square_goodness_of_fit", nullptr},
        {"Three concrete mixes were tested for strength. Mix A: 31, 33, 30, 32; mix B: 35, 36, 34, 37; mix C: 30, "
         "29, 31, 30. One-way ANOVA: do the mean strengths differ?",
         "SOLVED", "one_way_anova", R"({"g1":[31,33,30,32],"g2":[35,36,34,37],"g3":[30,29,31,30]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An effect asked as a "standardised" mean difference or in standard
// deviation units is Cohen's d; an ANOVA asked for by its table is the ANOVA.
// A deviation asked of one list, or a table of counts, stay what they were.
TEST(HypothesisAsk, EffectAndAnovaAskedByTheirUsualWords) {
    const ReplyCase cases[] = {
        {"Give the standardised mean difference between the two groups. Trained: 14, 17, 15, 19, 16; untrained: 12, "
         "13, 11, 14, 12.",
         "SOLVED", "cohens_d", R"({"x":[14,17,15,19,16],"y":[12,13,11,14,12]})"},
        {"How far apart are the two groups in standard deviation units? Trained: 14, 17, 15, 19, 16; untrained: 12, "
         "13, 11, 14, 12.",
         "SOLVED", "cohens_d", R"({"x":[14,17,15,19,16],"y":[12,13,11,14,12]})"},
        {"Delivery times at three depots. Depot A: 31, 35, 29, 33; depot B: 40, 38, 42, 39; depot C: 30, 32, 28, "
         "31. Give the ANOVA table.",
         "SOLVED", "one_way_anova", R"({"g1":[31,35,29,33],"g2":[40,38,42,39],"g3":[30,32,28,31]})"},
        {"What is the sample standard deviation of 14, 17, 15, 19, 16?", "SOLVED", "sample_standard_deviation",
         R"({"x":[14,17,15,19,16]})"},
        {"Chi-square test of independence for the table [[20, 30], [25, 25]].", "SOLVED", "chi_square_independence",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Everyday words of these tests: counts fit "the expected ratio", a defect
// rate compared between two lines, "compare the means" with the pooling
// said. A ratio of two variances stays the F-test.
TEST(HypothesisAsk, RatiosRatesAndComparedMeans) {
    const ReplyCase cases[] = {
        {"Counts of four flower colours: 88, 30, 27, 15. Do they fit the expected 9:3:3:1 ratio?", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[88,30,27,15],"proportions":[9,3,3,1]})"},
        {"Line A made 58 defective chips out of 2000; line B made 31 out of 1800. Is line A's defect rate "
         "greater? Two-proportion z-test.",
         "SOLVED", "two_proportion_z_test", R"({"x1":58,"n1":2000,"x2":31,"n2":1800,"alternative":"greater"})"},
        {"Compare the means without assuming equal variances. Plant X: 12.1, 12.4, 11.9, 12.6; plant Y: 10.2, "
         "14.8, 9.7, 13.9, 12.0.",
         "SOLVED", "welch_t_test", R"({"x":[12.1,12.4,11.9,12.6],"y":[10.2,14.8,9.7,13.9,12.0]})"},
        {"Compare the means of two brands, pooled two-sample t-test. Brand X: 48, 52, 50, 47, 53; brand Y: 45, 47, "
         "44, 49, 46.",
         "SOLVED", "t_test_two_sample_pooled", R"({"x":[48,52,50,47,53],"y":[45,47,44,49,46]})"},
        {"The F test compares two variances by their ratio. Sample 1: 4.1, 5.2, 3.8, 6.0, 4.9; sample 2: 4.5, 4.6, "
         "4.4, 4.7, 4.5.",
         "SOLVED", "f_test_variances", R"({"x":[4.1,5.2,3.8,6.0,4.9],"y":[4.5,4.6,4.4,4.7,4.5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The quantity said just before the value it is held to ("the mean fill is
// less than 250 ml", "the standard deviation is different from 0.2 mm") tells
// a test of a mean from a test of a spread. A value taken out of the data
// list is no such value: the reading still asks.
TEST(HypothesisAsk, QuantityBeforeTheHeldValueTellsMeanFromSpread) {
    const ReplyCase cases[] = {
        {"Jars are filled to a nominal 250 ml. A sample of eight jars held 248, 251, 246, 249, 247, 250, 245, 248 ml. "
         "Test whether the mean fill is less than 250 ml.",
         "SOLVED", "t_test_one_sample", R"({"x":[248,251,246,249,247,250,245,248],"mu0":250,"alternative":"less"})"},
        {"Our bolts are sold as 40 mm long. Measured lengths: 40.3, 39.8, 40.6, 40.1, 40.4, 39.9, 40.5. I want to test "
         "if the mean length is different from 40 mm.",
         "SOLVED", "t_test_one_sample", R"({"x":[40.3,39.8,40.6,40.1,40.4,39.9,40.5],"mu0":40,"alternative":"two-sided"})"},
        {"A lathe should cut rods with a standard deviation of 0.2 mm. Ten rods measured 15.1, 14.8, 15.3, 14.7, 15.4, "
         "14.9, 15.2, 14.6, 15.5, 15.0 mm. Test whether the standard deviation is different from 0.2 mm.",
         "SOLVED", "chi_square_variance_test",
         R"({"x":[15.1,14.8,15.3,14.7,15.4,14.9,15.2,14.6,15.5,15.0],"sigma0":0.2,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    for (const char* q : {"Test whether the standard deviation of these fill weights differs from the target: 12, 15, 11, 14, "
                          "13, 16 g.",
                          "Test whether the mean of these fill weights differs from the target: 12, 15, 11, 14, 13, 16 g."}) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
    }
}

// Two samples whose means are asked about, with equal variances said only as
// the test's assumption, are no comparison of spreads. Asking about the
// spread, or about both, leaves the test to be chosen.
TEST(HypothesisAsk, MeansComparedWithSpreadOnlyAssumed) {
    const char* data = "Two diets were tried on separate groups. Diet A weight loss (kg): 3.1, 4.2, 2.8, 3.9, 3.5, 4.0; "
                       "diet B: 2.2, 2.9, 1.8, 3.0, 2.5. ";
    const std::string pooled = std::string(data) + "Assuming equal variances, test whether the mean losses differ.";
    expect_reply(pooled.c_str(), "SOLVED", "t_test_two_sample_pooled",
                 R"({"x":[3.1,4.2,2.8,3.9,3.5,4.0],"y":[2.2,2.9,1.8,3.0,2.5],"alternative":"two-sided"})");
    for (const char* tail : {"Test whether the spread of the losses differs.",
                             "Assuming equal variances, do the means or the variability differ?"}) {
        const std::string q = std::string(data) + tail;
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
    }
}

// "Equal expected frequencies" asks for the shares the test takes when none
// are given; expected proportions said to come from elsewhere are still asked for.
TEST(HypothesisAsk, EqualExpectedSharesAreTheDefault) {
    const ReplyCase cases[] = {
        {"Chi-square goodness of fit on the counts 40, 35, 52, 33 with equal expected frequencies.", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[40,35,52,33]})"},
        {"chi square gof: observed 61 48 55 36, equal proportions", "SOLVED", "chi_square_goodness_of_fit",
         R"({"observed":[61,48,55,36]})"},
        {"Chi-square goodness of fit on the counts 40, 35, 52, 33; the expected proportions come from last year's "
         "survey.",
         "NEEDS_INPUT", "chi_square_goodness_of_fit", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Consistency" of groups is their spread, for a test of equal variances;
// the internal consistency of a scale's items stays Cronbach's alpha.
TEST(HypothesisAsk, ConsistencyOfGroupsIsTheirSpread) {
    const ReplyCase cases[] = {
        {"Two baristas pulled espresso shots (seconds): Ana 27, 29, 28, 30, 28, 27; Ben 22, 34, 25, 31, 36, 24. Use "
         "Levene's test with the median as centre to check whether their consistency differs.",
         "SOLVED", "levene_test", R"({"g1":[27,29,28,30,28,27],"g2":[22,34,25,31,36,24],"center":"median"})"},
        {"Bartlett's test on the consistency of three presses: press 1: 10.1, 10.3, 9.9, 10.2; press 2: 9.5, 10.8, "
         "9.2, 10.9; press 3: 10.0, 10.1, 10.2, 9.9.",
         "SOLVED", "bartlett_test", R"({"g1":[10.1,10.3,9.9,10.2],"g2":[9.5,10.8,9.2,10.9],"g3":[10.0,10.1,10.2,9.9]})"},
        {"Internal consistency of a 3-item scale: item 1: 4, 5, 3, 4, 5; item 2: 4, 4, 3, 5, 5; item 3: 5, 5, 2, 4, "
         "4. Cronbach's alpha?",
         "SOLVED", "cronbach_alpha", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Greater than one half" is the proportion tested also when the count and
// the sample size are read only as free numbers; a claimed value not stated
// is still asked for.
TEST(HypothesisAsk, FractionWordIsTheTestedShareAfterFreeCounts) {
    const ReplyCase cases[] = {
        {"In a survey of 800 readers, 437 prefer print. Test whether the share who prefer print is greater than one "
         "half.",
         "SOLVED", "proportion_z_test", R"({"x":437,"n":800,"p0":0.5,"alternative":"greater"})"},
        {"proportion test: 270 of 500 customers renewed, is it different from half?", "SOLVED", "proportion_z_test",
         R"({"x":270,"n":500,"p0":0.5,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* unstated = "In a survey of 800 readers, 437 prefer print. Test whether the share who prefer print is "
                           "greater than the claimed value.";
    const json::Value r = answer_question(statistics_model(), unstated);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// Equal variances negated ("do not assume", "don't want to assume", "the
// variances are not assumed equal") choose the test with separate
// variances; said plainly they still choose the pooled test, and a test with
// a choice of variance takes the negated choice's other value.
TEST(HypothesisAsk, NegatedEqualVariancesChooseWelch) {
    const ReplyCase cases[] = {
        {"Two-sample t-test, do not assume equal variances. Line 1: 12, 14, 13, 15, 12; line 2: 10, 18, 9, 19, 11. "
         "Do the means differ?",
         "SOLVED", "welch_t_test", R"({"x":[12,14,13,15,12],"y":[10,18,9,19,11],"alternative":"two-sided"})"},
        {"Shop A waits 6, 8, 5, 7, 9, 6; shop B waits 4, 11, 3, 12, 5. Is the mean at shop A greater? Don't assume "
         "equal variances.",
         "SOLVED", "welch_t_test", R"({"x":[6,8,5,7,9,6],"y":[4,11,3,12,5],"alternative":"greater"})"},
        {"Shop A waits 6, 8, 5, 7, 9, 6; shop B waits 4, 11, 3, 12, 5. Is the mean at shop A greater? I don't want "
         "to assume equal variances.",
         "SOLVED", "welch_t_test", R"({"x":[6,8,5,7,9,6],"y":[4,11,3,12,5],"alternative":"greater"})"},
        {"Shop A waits 6, 8, 5, 7, 9, 6; shop B waits 4, 11, 3, 12, 5. Is the mean at shop A greater? Two-sample "
         "t-test, assume equal variances.",
         "SOLVED", "t_test_two_sample_pooled", R"({"x":[6,8,5,7,9,6],"y":[4,11,3,12,5],"alternative":"greater"})"},
        {"Two-sample t-test with equal variances assumed: plot A 3.1, 3.4, 2.9, 3.3; plot B 3.8, 3.6, 4.0, 3.9. "
         "Two-sided.",
         "SOLVED", "t_test_two_sample_pooled", R"({"x":[3.1,3.4,2.9,3.3],"y":[3.8,3.6,4.0,3.9],"alternative":"two-sided"})"},
        {"Group 1 had mean 52 (SD 6, n = 30) and group 2 mean 49 (SD 9, n = 35). Is the mean of group 1 greater? "
         "Don't assume equal variances.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":52,"s1":6,"n1":30,"m2":49,"s2":9,"n2":35,"variance":"welch","alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Before: ...; after: ..." and a verb of change: the change runs from the
// earlier list to the later, so a fall is first greater than second and a
// rise is first less. Lists given later first turn it round; "improve" of a
// measure better low (pain) leaves the side to be asked.
TEST(HypothesisAsk, ChangeVerbReadsFromTimedLists) {
    const ReplyCase cases[] = {
        {"Resting pulse of 7 runners before and after a training block. Before: 72, 68, 75, 70, 74, 69, 71. After: "
         "68, 66, 71, 69, 70, 65, 69. Did the training reduce the pulse? Paired t-test.",
         "SOLVED", "paired_t_test",
         R"({"x":[72,68,75,70,74,69,71],"y":[68,66,71,69,70,65,69],"alternative":"greater"})"},
        {"Reading scores before and after a summer course. Before: 55, 61, 48, 66, 59, 52. After: 60, 63, 55, 70, "
         "58, 57. Did the course improve the scores? Paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[55,61,48,66,59,52],"y":[60,63,55,70,58,57],"alternative":"less"})"},
        {"Reading scores after and before a summer course. After: 60, 63, 55, 70, 58, 57. Before: 55, 61, 48, 66, 59, "
         "52. Did the scores increase? Paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[60,63,55,70,58,57],"y":[55,61,48,66,59,52],"alternative":"greater"})"},
        {"Pain scores before and after a stretching plan. Before: 7, 6, 8, 5, 7, 6. After: 5, 5, 6, 4, 6, 5. Did the "
         "plan improve pain? Paired t-test.",
         "NEEDS_INPUT", "paired_t_test", nullptr},
        {"Two values for each of 6 people: 80, 92, 75, 88, 101, 70 and 78, 90, 75, 85, 97, 69. Did the weight drop? "
         "Paired t-test.",
         "NEEDS_INPUT", "paired_t_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two groups' summaries with the first group named again in the request
// ("is the mean of group 1 greater?") are still read; the second group named
// there first, whose side would turn round, leaves them unplaced.
TEST(HypothesisAsk, GroupLabelSaidAgainInTheRequest) {
    const ReplyCase cases[] = {
        {"Group 1: mean 14.2, SD 2.1, n = 20. Group 2: mean 12.9, SD 3.4, n = 24. Is the mean of group 1 higher? "
         "Welch t-test.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":14.2,"s1":2.1,"n1":20,"m2":12.9,"s2":3.4,"n2":24,"variance":"welch","alternative":"greater"})"},
        {"Group 1: mean 14.2, SD 2.1, n = 20. Group 2: mean 12.9, SD 3.4, n = 24. Is group 2 lower than group 1? "
         "Welch t-test.",
         "NEEDS_INPUT", "t_test_summary_statistics", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "More consistent", "less precise": of a spread tested, steadiness is the
// lower side and imprecision the upper; of means it names no side. "Lighter"
// is the lower side as "heavier" is the upper, and words in brackets before
// "than" do not hide which sample the comparison is of.
TEST(HypothesisAsk, SteadinessAndLightnessNameTheSide) {
    const ReplyCase cases[] = {
        {"Is oven 1 more consistent than oven 2? Oven 1: 180, 182, 179, 181, 180; oven 2: 175, 188, 178, 186, 173. "
         "F-test.",
         "SOLVED", "f_test_variances",
         R"({"x":[180,182,179,181,180],"y":[175,188,178,186,173],"alternative":"less"})"},
        {"Is oven 2 less precise than oven 1? Oven 1: 180, 182, 179, 181, 180; oven 2: 175, 188, 178, 186, 173. "
         "F-test.",
         "SOLVED", "f_test_variances",
         R"({"x":[180,182,179,181,180],"y":[175,188,178,186,173],"alternative":"less"})"},
        {"Is oven 1 more variable than oven 2? Oven 1: 180, 182, 179, 181, 180; oven 2: 175, 188, 178, 186, 173. "
         "F-test.",
         "SOLVED", "f_test_variances",
         R"({"x":[180,182,179,181,180],"y":[175,188,178,186,173],"alternative":"greater"})"},
        {"The new line gives more uniform fills (a smaller variance) than the old one, I think. New: 500, 501, 499, "
         "500, 501. Old: 497, 504, 495, 503, 498. One-sided F-test.",
         "SOLVED", "f_test_variances",
         R"({"x":[500,501,499,500,501],"y":[497,504,495,503,498],"alternative":"less"})"},
        {"Are the scores of class A more consistent? A: 5, 6, 5, 6, 5; B: 3, 8, 2, 9, 4. Welch t-test.", "NEEDS_INPUT",
         "welch_t_test", nullptr},
        {"The pack says 250 g. Six packs weighed 247, 249, 246, 248, 250, 245 g. Are the packs lighter than stated? "
         "One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[247,249,246,248,250,245],"mu0":250,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two groups' counts or summaries are two samples as two lists are: a verb
// of change said of neither group by name leaves the side to be asked, and
// a side said outright still sets it. "Worse" of a measure better low (an
// error rate) is no side either; of one better high it is the lower side.
TEST(HypothesisAsk, ChangeOfTwoGroupsCountsAndWorseOfALowMeasure) {
    const ReplyCase cases[] = {
        {"Has the scrap rate been reduced? Line A: 28 scrapped out of 450; line B: 15 scrapped out of 470. "
         "Two-proportion z-test.",
         "NEEDS_INPUT", "two_proportion_z_test", nullptr},
        {"Group 1: mean 14.2, SD 2.1, n = 20. Group 2: mean 12.9, SD 3.4, n = 24. Did the coaching reduce the mean? "
         "Welch t-test.",
         "NEEDS_INPUT", "t_test_summary_statistics", nullptr},
        {"Scrap: line A had 28 scrapped out of 450, line B had 15 out of 470. Is line A's scrap rate higher than "
         "line B's? Two-proportion z-test.",
         "SOLVED", "two_proportion_z_test", R"({"x1":28,"n1":450,"x2":15,"n2":470,"alternative":"greater"})"},
        {"Is our error rate worse than the 4% target? 31 of 500 forms had errors. One-proportion z-test.",
         "NEEDS_INPUT", "proportion_z_test", nullptr},
        {"The class average used to be 70. This year's marks: 64, 68, 71, 62, 66, 69, 65. Are the marks worse than "
         "before? One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[64,68,71,62,66,69,65],"mu0":70,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Means 41.2 and 38.5, standard deviations 3.1 and 4.0, and sample sizes 12
// and 14": each kind named in the plural for both groups at once, the first
// of each pair the first group's. A singular name before "and" and a count
// ("SD 0.6 and 12 people") still reads the count as the size.
TEST(HypothesisAsk, SummariesGivenInPairsOfEachKind) {
    const ReplyCase cases[] = {
        {"Test whether two bean strains differ in mean height, assuming equal variances. The strains had means 41.2 "
         "and 38.5 cm, standard deviations 3.1 and 4.0, and sample sizes 12 and 14 respectively.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":41.2,"s1":3.1,"n1":12,"m2":38.5,"s2":4.0,"n2":14,"variance":"pooled","alternative":"two-sided"})"},
        {"Group one has mean 3.4, standard deviation 0.6 and 12 people; group two has mean 3.1, standard deviation "
         "0.5 and 14 people. Pooled t-test, do the means differ?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":3.4,"s1":0.6,"n1":12,"m2":3.1,"s2":0.5,"n2":14,"variance":"pooled","alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "2-prop z test", "1-prop z test": the name's number written as a digit
// joined by a hyphen says the name, which asks for the test's result.
TEST(HypothesisAsk, NameNumberWrittenAsDigit) {
    const ReplyCase cases[] = {
        {"2-prop z test: 33/140 vs 21/150", "SOLVED", "two_proportion_z_test",
         R"({"x1":33,"n1":140,"x2":21,"n2":150})"},
        {"2-prop z test on 33 of 140 against 21 of 150, right-tailed", "SOLVED", "two_proportion_z_test",
         R"({"x1":33,"n1":140,"x2":21,"n2":150,"alternative":"greater"})"},
        {"1-prop z test: x = 52, n = 130, p0 = 0.35", "SOLVED", "proportion_z_test", R"({"x":52,"n":130,"p0":0.35})"},
        // The number of groups in a name it does not have stays unread.
        {"2-way ANOVA", "NEEDS_INPUT", "one_way_anova", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two counts of totals fill the two-proportion test's four inputs: a reading
// that takes them all goes before a chart's that takes none of them.
TEST(HypothesisAsk, TwoCountsOfTotalsBeforeChartWords) {
    const ReplyCase cases[] = {
        {"Plant A had 12 defective in 300 parts; plant B had 25 defective in 310 parts. Is plant A's defect rate "
         "lower?",
         "SOLVED", "two_proportion_z_test", R"({"x1":12,"n1":300,"x2":25,"n2":310,"alternative":"less"})"},
        // Counts per board are the chart's own data.
        {"Defects found per board on 6 boards: 4, 7, 3, 5, 6, 2. Find the c chart limits.", "SOLVED", "c_chart",
         R"({"counts":[4,7,3,5,6,2]})"},
        // One count of a total is no two-proportion test.
        {"Plant A had 12 defective in 300 parts. Find the p chart limits.", "NEEDS_INPUT", "p_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// Two lists measured before and after, or on "the same 5 <units>", are
// paired data said without the word. Different units measured once each,
// or one list, are not.
TEST(HypothesisAsk, BeforeAndAfterListsArePaired) {
    const ReplyCase cases[] = {
        {"Pulse of 5 swimmers before and after a training camp. Before: 64, 70, 58, 61, 67. After: 60, 66, 57, 59, "
         "62. Did the camp lower the pulse?",
         "SOLVED", "paired_t_test", R"({"x":[64,70,58,61,67],"y":[60,66,57,59,62],"alternative":"greater"})"},
        {"The same 4 judges scored two wines. Wine A: 7.5, 8.0, 6.5, 7.0; wine B: 8.0, 8.0, 7.5, 7.5. Do the mean "
         "scores differ?",
         "SOLVED", "paired_t_test", R"({"x":[7.5,8.0,6.5,7.0],"y":[8.0,8.0,7.5,7.5],"alternative":"two-sided"})"},
        // One list said with "before" is no pair.
        {"Weights before the diet were 80, 82, 79, 85, 77. What is their mean?", "SOLVED", "mean",
         R"({"x":[80,82,79,85,77]})"},
        // Another test of pairs named keeps its name.
        {"Weights of 6 dieters before and after. Before: 90, 84, 101, 77, 88, 95. After: 87, 83, 97, 78, 85, 91. "
         "Use the sign test: did weights drop?",
         "SOLVED", "sign_test", R"({"x":[90,84,101,77,88,95],"y":[87,83,97,78,85,91],"alternative":"greater"})"},
        // A 2 x 2 table is still McNemar's.
        {"McNemar test on the table [[25, 9], [4, 40]]", "SOLVED", "mcnemar_test", R"({"table":[[25,9],[4,40]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Two classes that took "the same test" are two samples, not pairs.
    const json::Value r = answer_question(
        statistics_model(),
        "Two classes took the same test. Class A: 71, 65, 80, 77, 69; class B: 62, 70, 58, 66, 64. Do the means "
        "differ?");
    EXPECT_NE(r.get("capability").as_string(), "paired_t_test") << json::write(r);
}

// The mean of a list held against a value is a test of the mean, with the
// list said between the two; the spread held against a value stays a test
// of the spread, and a chance of a mean above a value stays a chance.
TEST(HypothesisAsk, MeanOfAListHeldAgainstAValue) {
    const ReplyCase cases[] = {
        {"Test whether the mean of 4.2, 3.9, 4.5, 4.1, 4.4 differs from 4.", "SOLVED", "t_test_one_sample",
         R"({"x":[4.2,3.9,4.5,4.1,4.4],"mu0":4,"alternative":"two-sided"})"},
        {"Test whether the average of 12.5, 13.1, 12.2, 12.8, 13.4 is below 13.5.", "SOLVED", "t_test_one_sample",
         R"({"x":[12.5,13.1,12.2,12.8,13.4],"mu0":13.5,"alternative":"less"})"},
        {"Test whether the standard deviation of 4.2, 3.9, 4.5, 4.1, 4.4 differs from 0.2.", "SOLVED",
         "chi_square_variance_test", R"({"x":[4.2,3.9,4.5,4.1,4.4],"sigma0":0.2,"alternative":"two-sided"})"},
        {"What is the probability that the mean of 25 draws is above 5?", "NEEDS_INPUT",
         "sample_mean_probability_above", nullptr},
        {"What is the mean of 4.2, 3.9, 4.5, 4.1, 4.4?", "SOLVED", "mean", R"({"x":[4.2,3.9,4.5,4.1,4.4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Is X independent of Y?" asks for the test of independence of the counts
// by row; "independent samples" of two lists is still a two-sample test.
TEST(HypothesisAsk, IndependentOfAsksForTheTestOfIndependence) {
    const ReplyCase cases[] = {
        {"Favourite sport by year group. Year 7: 22 football, 15 tennis, 13 swimming; Year 8: 18 football, 20 "
         "tennis, 12 swimming. Is favourite sport independent of year group?",
         "SOLVED", "chi_square_independence", R"({"table":[[22,15,13],[18,20,12]]})"},
        {"Ticket class (first, second, third) by port - Leeds: 30, 45, 60; York: 20, 50, 70; Hull: 25, 35, 80. Is "
         "ticket class independent of port?",
         "SOLVED", "chi_square_independence", R"({"table":[[30,45,60],[20,50,70],[25,35,80]]})"},
        {"Two independent samples: 21, 24, 19, 23 and 27, 25, 29, 26. Welch test.", "SOLVED", "welch_t_test",
         R"({"x":[21,24,19,23],"y":[27,25,29,26]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The times a coin or die was thrown are the sample and the count of one
// face the successes; a face count above the throws is read as neither.
TEST(HypothesisAsk, ThrowsAndFaceCountOfAProportionTest) {
    const ReplyCase cases[] = {
        {"A coin was flipped 250 times and gave 140 heads. Is it different from a fair coin? One-proportion z-test.",
         "SOLVED", "proportion_z_test", R"({"x":140,"n":250,"p0":0.5,"alternative":"two-sided"})"},
        {"One-proportion z-test: a die was rolled 180 times and a six came up 41 times; is the chance of a six "
         "above 0.2?",
         "SOLVED", "proportion_z_test", R"({"x":41,"n":180,"p0":0.2,"alternative":"greater"})"},
        {"A coin is tossed 12 times. Find the probability of exactly 5 heads.", "NEEDS_INPUT", "binomial_exactly",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r =
        answer_question(statistics_model(), "One-proportion z-test: I tossed a coin 20 times and got 25 heads.");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "30 patients on drug A had a mean of 5.1 (s = 1.2) and 28 on drug B had
// 4.6 (s = 1.4)": the second count names its things no more; the level of
// the test is no group's value.
TEST(HypothesisAsk, SecondGroupCountWithoutItsNoun) {
    const ReplyCase cases[] = {
        {"32 mice on feed A gained a mean of 4.1 g (s = 0.9) and 30 on feed B gained 3.6 g (s = 1.1). Assuming "
         "equal variances, test at the 5% level whether the mean gains differ.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":4.1,"s1":0.9,"n1":32,"m2":3.6,"s2":1.1,"n2":30,"variance":"pooled","alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // A count not said as the first group was ("in the cage", not "on feed B") is no second size.
    const json::Value r = answer_question(statistics_model(),
                                          "32 mice on feed A gained a mean of 4.1 g (s = 0.9) and 30 in the cage "
                                          "gained 3.6 g (s = 1.1). Assuming equal variances, test whether the mean "
                                          "gains differ.");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "Ward A: 60 recovered, 15 not; Ward B: ...": a letter and a colon before
// counts that say what they count name a row of the table, not a symbol.
TEST(HypothesisAsk, LetteredRowsOfWordedCounts) {
    const ReplyCase cases[] = {
        {"Site A: 60 passed, 15 failed; Site B: 50 passed, 25 failed; Site C: 44 passed, 9 failed. Chi-square test "
         "of independence.",
         "SOLVED", "chi_square_independence", R"({"table":[[60,15],[50,25],[44,9]]})"},
        {"Clinic X: 33 yes, 17 no; Clinic Y: 21 yes, 29 no. Is the answer independent of clinic?", "SOLVED",
         "chi_square_independence", R"({"table":[[33,17],[21,29]]})"},
        // Bare counts after the letters were read before and still are.
        {"Clinic X: 60, 15; Clinic Y: 50, 25. Is passing independent of clinic?", "SOLVED", "chi_square_independence",
         R"({"table":[[60,15],[50,25]]})"},
        // An input's own letter still takes its value.
        {"One-proportion z-test: x: 12 heads, n: 40 tosses, p0 = 0.5.", "SOLVED", "proportion_z_test",
         R"({"x":12,"n":40,"p0":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "test of homogeneity", "cross-classified": common names for the same
// contingency-table test; homogeneity of variances stays with its own tests.
TEST(HypothesisAsk, HomogeneityOfProportionsNamesTheTableTest) {
    const ReplyCase cases[] = {
        {"Three schools report exam results. School A: 45 passed, 15 not; School B: 38 passed, 22 not; School C: 50 "
         "passed, 10 not. Run a test of homogeneity on the pass rates.",
         "SOLVED", "chi_square_independence", R"({"table":[[45,15],[38,22],[50,10]]})"},
        {"Shoppers were cross-classified by age and store. Young: 30 online, 20 in store; old: 15 online, 35 in store. "
         "Is the choice independent of age?",
         "SOLVED", "chi_square_independence", R"({"table":[[30,20],[15,35]]})"},
        {"Bartlett test of homogeneity of variances: A 4.1, 5.2, 6.0, 5.5; B 3.9, 4.0, 4.2, 4.1", "SOLVED",
         "bartlett_test", R"({"g1":[4.1,5.2,6.0,5.5],"g2":[3.9,4.0,4.2,4.1]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "A = [...], B = [...]", "x1 = [...], x2 = [...]": names set before two or
// more lists of a capability of several lists name its groups in order.
TEST(HypothesisAsk, NamedBracketListsAreTheGroups) {
    const ReplyCase cases[] = {
        {"Bartlett test, A = [3.2, 3.8, 2.9, 3.5], B = [4.1, 2.2, 5.0, 3.3]", "SOLVED", "bartlett_test",
         R"({"g1":[3.2,3.8,2.9,3.5],"g2":[4.1,2.2,5.0,3.3]})"},
        {"Effect size (Cohen's d) of x1 = [14, 17, 15, 19] against x2 = [11, 12, 10, 13, 12]", "SOLVED", "cohens_d",
         R"({"x":[14,17,15,19],"y":[11,12,10,13,12]})"},
        {"One-way ANOVA on A = [7, 9, 8, 6], B = [10, 12, 11, 13], C = [8, 8, 9, 7]. F and p?", "SOLVED",
         "one_way_anova", R"({"g1":[7,9,8,6],"g2":[10,12,11,13],"g3":[8,8,9,7]})"},
        // Which list is the observed counts is not told by letters alone.
        {"p = [0.25, 0.25, 0.5], O = [31, 22, 47]; chi-square goodness-of-fit test", "NEEDS_INPUT",
         "chi_square_goodness_of_fit", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "hypothesised variance 16", "H0: σ² = 4": a test of a standard deviation
// told its variance takes the root; a standard deviation said as one stays.
TEST(HypothesisAsk, TestedVarianceGivesTheStandardDeviation) {
    const ReplyCase cases[] = {
        {"Chi-square test of a variance: hypothesised variance 16, sample 31 38 27 44 35 29 40, two-sided", "SOLVED",
         "chi_square_variance_test", R"({"x":[31,38,27,44,35,29,40],"sigma0":4.0,"alternative":"two-sided"})"},
        {"H0: σ² = 4 against H1: σ² > 4; chi-square test with data 12.1, 9.8, 14.2, 11.5, 8.9, 13.7", "SOLVED",
         "chi_square_variance_test", R"({"x":[12.1,9.8,14.2,11.5,8.9,13.7],"sigma0":2.0,"alternative":"greater"})"},
        {"chi-square test: H0: sigma^2 = 0.25 vs sigma^2 < 0.25, data 5.1 5.3 4.9 5.0 5.2", "SOLVED",
         "chi_square_variance_test", R"({"x":[5.1,5.3,4.9,5.0,5.2],"sigma0":0.5,"alternative":"less"})"},
        {"Chi-square test of a standard deviation: hypothesised sd 4, sample 31 38 27 44 35 29 40", "SOLVED",
         "chi_square_variance_test", R"({"x":[31,38,27,44,35,29,40],"sigma0":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two groups' summaries beside a year that dates the study, with means
// given as percentages, or a second sample counted as "a sample of 40".
TEST(HypothesisAsk, TwoGroupSummariesWithYearsPercentMeansAndSampleCounts) {
    const ReplyCase cases[] = {
        {"A 2019 trial compared two inhalers. Inhaler A: 52 patients, mean FEV1 gain 0.31 L, SD 0.12. Inhaler B: 48 "
         "patients, mean gain 0.25 L, SD 0.15. Welch test: is A's mean gain higher?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":0.31,"s1":0.12,"n1":52,"m2":0.25,"s2":0.15,"n2":48,"variance":"welch","alternative":"greater"})"},
        {"Clinic A (n = 25) had a mean body fat of 24.3% with SD 3.1, and clinic B (n = 30) had a mean of 26.0% with "
         "SD 3.6. Pooled t-test, two-sided.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":24.3,"s1":3.1,"n1":25,"m2":26.0,"s2":3.6,"n2":30,"variance":"pooled","alternative":"two-sided"})"},
        {"A sample of 22 pupils taught online averaged 64 with standard deviation 9, and a sample of 26 taught in "
         "class averaged 69 with standard deviation 8. Welch test, two-sided.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":64,"s1":9,"n1":22,"m2":69,"s2":8,"n2":26,"variance":"welch","alternative":"two-sided"})"},
        // One mean as a percentage and the other not: not read as the same measure.
        {"Clinic A (n = 25) had a mean of 24.3% with SD 3.1, and clinic B (n = 30) had a mean of 26.0 with SD 3.6. "
         "Pooled t-test, two-sided.",
         "NEEDS_INPUT", "t_test_summary_statistics", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "36 cans averaged 331 ml against the nominal mean of 330 ml": the sample's
// mean and the one it is held against, parted by "against"; a number that
// names a thing ("line 4") is neither.
TEST(HypothesisAsk, SampleMeanHeldAgainstAClaimedMean) {
    const ReplyCase cases[] = {
        {"The fill volume has a known population SD of 2 ml. 36 cans averaged 331.1 ml against the nominal mean of 330 "
         "ml. Is the mean fill higher? z-test",
         "SOLVED", "z_test_mean", R"({"xbar":331.1,"mu0":330,"sigma":2,"n":36,"alternative":"greater"})"},
        {"Parcels on line 4 should weigh 500 g on average, and the process sigma is known to be 12 g. Today 49 parcels "
         "averaged 496 g. Is the mean below target? z-test",
         "SOLVED", "z_test_mean", R"({"xbar":496,"mu0":500,"sigma":12,"n":49,"alternative":"less"})"},
        // Both values said with no word of the claim: which is which stays open.
        {"z-test with known sigma 3: 40 runs averaged 21.5 against a mean of 20.", "NEEDS_INPUT", "z_test_mean",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the legal limit is 50", "jars labelled 454 g", "the recommended 8
// hours": a norm the data are held to is the tested value; the limits of an
// interval are not.
TEST(HypothesisAsk, LimitsLabelsAndRecommendationsAreTheTestedValue) {
    const ReplyCase cases[] = {
        {"Noise readings at the fence were 52, 49, 55, 51, 54, 50 dB and the permitted limit is 50 dB. Is the mean "
         "above the limit? One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[52,49,55,51,54,50],"mu0":50,"alternative":"greater"})"},
        {"Jars labelled 454 g weighed 451.2, 455.0, 449.8, 452.6, 450.9 g. t-test: is the mean less than the label?",
         "SOLVED", "t_test_one_sample", R"({"x":[451.2,455.0,449.8,452.6,450.9],"mu0":454,"alternative":"less"})"},
        {"one-sample t-test of study hours 7.5, 6.8, 8.1, 7.2, 6.9 against the recommended 8 hours", "SOLVED",
         "t_test_one_sample", R"({"x":[7.5,6.8,8.1,7.2,6.9],"mu0":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Each group's total said before its count: "of the 90 trainees at site A,
// 27 passed", "had 300 users and 45 churned", "took 50 shots and scored 19",
// "made 1,500 parts with 42 faulty", "2,000 visitors, 88 signed up".
TEST(HypothesisAsk, TotalsSaidBeforeTheirCountsOfTwoProportions) {
    const ReplyCase cases[] = {
        {"Two-proportion z-test: of the 90 trainees at site A, 27 passed; of the 110 at site B, 44 passed.", "SOLVED",
         "two_proportion_z_test", R"({"x1":27,"n1":90,"x2":44,"n2":110})"},
        {"Two-proportion z-test: app version 1 had 300 users and 45 churned, version 2 had 320 users and 32 churned.",
         "SOLVED", "two_proportion_z_test", R"({"x1":45,"n1":300,"x2":32,"n2":320})"},
        {"two proportion z test: Sam took 50 shots and scored 19, Alex took 44 and scored 21", "SOLVED",
         "two_proportion_z_test", R"({"x1":19,"n1":50,"x2":21,"n2":44})"},
        {"Two-proportion z-test, two-sided: the old press made 1,500 parts with 42 faulty; the new press made 1,400 with 30 "
         "faulty.",
         "SOLVED", "two_proportion_z_test", R"({"x1":42,"n1":1500,"x2":30,"n2":1400,"alternative":"two-sided"})"},
        // Totals and counts said apart, or a count above its total: not read as pairs.
        {"Two-proportion z-test: A had 80 applicants and B had 120 applicants; 18 and 21 were hired.", "NEEDS_INPUT",
         "two_proportion_z_test", nullptr},
        {"Two-proportion z-test: team A took 50 shots and scored 61, team B took 44 and scored 21", "NEEDS_INPUT",
         "two_proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "O 102, A 108, B 29, AB 11": capital letters before counts name the
// categories of a goodness of fit, as words would.
TEST(HypothesisAsk, CapitalLettersNameCategoriesOfCounts) {
    const ReplyCase cases[] = {
        {"Grades are expected as A 20%, B 30%, C 30%, D 20%. This class got A 9, B 14, C 19, D 8. Goodness of fit "
         "test.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[9,14,19,8],"proportions":[0.2,0.3,0.3,0.2]})"},
        // Words name them as before.
        {"Chi-square goodness of fit test: red 31, blue 22, green 27.", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[31,22,27]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I don't want to assume equal variances": a wish not to assume names the
// other choice, and a closing "Did ...?" asks whether, not for a quantity.
TEST(HypothesisAsk, WishNotToAssumeEqualVariances) {
    const ReplyCase cases[] = {
        {"Two classes: 25 pupils averaged 71.2 (SD 8.4) and 22 pupils averaged 66.5 (SD 12.9). We do not want to "
         "assume equal variances. Did the first class score higher?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":71.2,"s1":8.4,"n1":25,"m2":66.5,"s2":12.9,"n2":22,"variance":"welch","alternative":"greater"})"},
        // Said plainly, the equal variances stay the pooled choice.
        {"Two classes: 25 pupils averaged 71.2 (SD 8.4) and 22 pupils averaged 66.5 (SD 12.9). We want to assume "
         "equal variances. Did the first class score higher?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":71.2,"s1":8.4,"n1":25,"m2":66.5,"s2":12.9,"n2":22,"variance":"pooled","alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "claims 250 ml on average ... a sample of 40 has a mean of 247.9 ml, and the
// population sd is known to be 6 ml ... differs from 250 ml": with the claimed
// mean read, the mean in the sample's clause is the sample's own.
TEST(HypothesisAsk, SampleMeanInClauseBesideKnownSpread) {
    const ReplyCase cases[] = {
        {"A dairy says its bottles hold 250 ml on average. A sample of 40 bottles has a mean of 247.9 ml, and the "
         "population standard deviation is known to be 6 ml. Test whether the mean differs from 250 ml.",
         "SOLVED", "z_test_mean", R"({"xbar":247.9,"mu0":250,"sigma":6,"n":40,"alternative":"two-sided"})"},
        // The claimed mean in the sample's own clause: not read as the sample's.
        {"A sample of 40 bottles, with a population mean of 250 ml and a mean of 247.9 ml. The standard deviation "
         "is known to be 6 ml. z test",
         "NEEDS_INPUT", "z_test_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "over 9 days: 412, 398, ...": a stretch of days or weeks before a list as
// long as it is the stretch the list was logged over, not the tested value.
TEST(HypothesisAsk, StretchBeforeListIsNoTestedValue) {
    const ReplyCase cases[] = {
        {"Parcels shipped by our depot over 8 days: 312, 298, 325, 305, 290, 317, 309, 301. One-sample t-test "
         "please.",
         "NEEDS_INPUT", "t_test_one_sample", R"({"x":[312,298,325,305,290,317,309,301]})"},
        {"For 6 weeks I logged my running distance: 21, 24, 19, 26, 22, 25 km. One-sample t-test against 20.",
         "SOLVED", "t_test_one_sample", R"({"x":[21,24,19,26,22,25],"mu0":20})"},
        // After the list, "over 5 days" still compares.
        {"Healing times: 4, 6, 7, 5, 8 days. Is the mean over 5 days? One-sample t-test, upper tail.",
         "SOLVED", "t_test_one_sample", R"({"x":[4,6,7,5,8],"mu0":5,"alternative":"greater"})"},
        // Said of the mean before the list, it compares too.
        {"Test whether the mean is over 5 days: 4, 6, 7, 5, 8. One-sample t-test, upper tail.",
         "SOLVED", "t_test_one_sample", R"({"x":[4,6,7,5,8],"mu0":5,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Rows of a table in words labelled by an age range or a dashed word, and a
// first row that names the columns before rows of bare counts.
TEST(HypothesisAsk, TableRowsLabelledByRangesAndDashes) {
    const ReplyCase cases[] = {
        {"Chi-square test of independence. 18-29: 40 walk, 25 drive; 30-49: 30 walk, 45 drive; 50+: 20 walk, "
         "50 drive.",
         "SOLVED", "chi_square_independence", R"({"table":[[40,25],[30,45],[20,50]]})"},
        {"Chi-square test of independence. Under 30: 52 Brand X, 33 Brand Y, 15 neither; 30 to 50: 41, 44, 20; "
         "over 50: 29, 51, 25.",
         "SOLVED", "chi_square_independence", R"({"table":[[52,33,15],[41,44,20],[29,51,25]]})"},
        {"Chi-square test of independence: town – 34 cycle, 16 drive; village – 21 cycle, 29 drive.",
         "SOLVED", "chi_square_independence", R"({"table":[[34,16],[21,29]]})"},
        {"Chi-square test of independence. Morning shift: 18 for A, 27 for B; night shift: 31 for A, 12 for B.",
         "SOLVED", "chi_square_independence", R"({"table":[[18,27],[31,12]]})"},
        // Rows with no label mark: words of the setting are no column names.
        {"Six tasters each scored four sauces on a 10-point scale. Taster 1: 7, 8, 6, 5; Taster 2: 6, 9, 5, 6; "
         "Taster 3: 8, 9, 7, 7. Friedman test.",
         "SOLVED", "friedman_test", R"({"data":[[7,8,6,5],[6,9,5,6],[8,9,7,7]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "chi-squared test" reads the test of independence, and R squared stays apart.
TEST(HypothesisAsk, ChiSquaredSpelling) {
    const ReplyCase cases[] = {
        {"Dog owners: 50 active, 30 inactive; cat owners: 35 active, 45 inactive. Is activity related to the pet? "
         "Chi-squared test.",
         "SOLVED", "chi_square_independence", R"({"table":[[50,30],[35,45]]})"},
        {"What R squared counts as good in an economics article?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The side of a test said by comparison words.
TEST(HypothesisAsk, SideFromComparisonWords) {
    const ReplyCase cases[] = {
        // Of a speed alone, faster is higher.
        {"My cycling speed (km/h) on two bikes. Bike A: 28, 31, 29, 30, 32; Bike B: 26, 27, 25, 28, 27. Pooled "
         "t-test: am I faster on A than on B?",
         "SOLVED", "t_test_two_sample_pooled", R"({"x":[28,31,29,30,32],"y":[26,27,25,28,27],"alternative":"greater"})"},
        // Of times per item, slower is higher.
        {"Minutes per order at shop East 5.1, 4.8, 5.5, 5.0, 4.9 and shop West 6.2, 5.9, 6.8, 6.0, 6.5. Welch "
         "t-test: is West slower?",
         "SOLVED", "welch_t_test", R"({"x":[5.1,4.8,5.5,5.0,4.9],"y":[6.2,5.9,6.8,6.0,6.5],"alternative":"less"})"},
        // Of a rate per hour with no speed word, "faster" stays open.
        {"Orders packed per hour at site A 41, 44, 39, 45, 42 and at site B 38, 36, 40, 37, 35. Welch t-test: is "
         "A faster?",
         "NEEDS_INPUT", "welch_t_test", R"({"x":[41,44,39,45,42],"y":[38,36,40,37,35]})"},
        // A sample and what befell it between the comparative and "than".
        {"Before: 30, 28, 35, 33, 29. After: 34, 31, 36, 32, 33. Were scores lower before the course than after? "
         "Paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[30,28,35,33,29],"y":[34,31,36,32,33],"alternative":"less"})"},
        // A spaced dash parts the setting from a list's label.
        {"Weights kg — old: 6.1, 5.8, 7.0, 6.4, 5.5; new: 6.6, 6.0, 7.4, 6.5, 6.1. Does the new feed give more "
         "than the old? Paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[6.1,5.8,7.0,6.4,5.5],"y":[6.6,6.0,7.4,6.5,6.1],"alternative":"less"})"},
        // One sample: a verb of change names the side, "up or down" both.
        {"Historically the mean wait is 6.5 min with a known sigma of 1.8 min. This week 60 customers waited 6.1 "
         "min on average. Has the wait gone down? z-test",
         "SOLVED", "z_test_mean", R"({"xbar":6.1,"mu0":6.5,"sigma":1.8,"n":60,"alternative":"less"})"},
        {"Historically the mean wait is 6.5 min with a known sigma of 1.8 min. This week 60 customers waited 6.1 "
         "min on average. Has the wait gone up or down? z-test",
         "SOLVED", "z_test_mean", R"({"xbar":6.1,"mu0":6.5,"sigma":1.8,"n":60,"alternative":"two-sided"})"},
        // Of a mean that "has dropped", the side is below.
        {"The mean fill used to be 500 ml with a known sigma of 4 ml. A check of 36 bottles gave a mean of 498.6 "
         "ml. Has the fill dropped? z-test",
         "SOLVED", "z_test_mean", R"({"xbar":498.6,"mu0":500,"sigma":4,"n":36,"alternative":"less"})"},
        // Seeds that "came up" sprouted; the side is the comparison's.
        {"The packet says 90% germinate. I sowed 150 seeds and 126 came up. One-proportion z-test: is my "
         "germination rate lower than the packet says?",
         "SOLVED", "proportion_z_test", R"({"x":126,"n":150,"p0":0.9,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A poll's share tested against a value, or two polls compared, are tests of
// proportions; a poll's interval or size stays with the estimates. A coin
// asked to be biased is tested the same way.
TEST(HypothesisAsk, PollsAreProportionTests) {
    const ReplyCase cases[] = {
        {"A poll of 500 residents found 285 in favour of the new cycle lane. At the 5% level, is support above "
         "50%?",
         "SOLVED", "proportion_z_test", R"({"x":285,"n":500,"p0":0.5,"alternative":"greater"})"},
        {"In a spring poll 380 of 900 voters backed the plan; in an autumn poll 430 of 950 did. Two proportions: "
         "has support changed?",
         "SOLVED", "two_proportion_z_test", R"({"x1":380,"n1":900,"x2":430,"n2":950})"},
        {"A poll of 800 adults found 45% support. Find a 95% confidence interval for the proportion.",
         "SOLVED", "ci_proportion", R"({"x":360,"n":800,"confidence":0.95})"},
        {"How many people should we poll to estimate support within 3 points at 95% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
        // "Is the coin biased?" asks a test of its share of heads against a fair coin's.
        {"Is my coin biased? I tossed it 150 times and got 87 heads. Is that different from a fair coin?",
         "SOLVED", "proportion_z_test", R"({"x":87,"n":150,"p0":0.5,"alternative":"two-sided"})"},
        // A biased coin's chance stated: a probability, not a test.
        {"A biased coin lands heads with probability 0.7. What is the probability of exactly 4 heads in 6 tosses?",
         "SOLVED", "binomial_exactly", R"({"n":6,"k":4,"p":0.7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "sigma = 2" beside data in a test of a variance, "mu = 15" beside data in a
// one-sample t-test: the spelt-out letter is the hypothesised value. Without
// data the letters are the population's, as for a sample mean's chance.
TEST(HypothesisAsk, SpeltLetterBesideDataIsHypothesisedValue) {
    const ReplyCase cases[] = {
        {"chi-square test for a standard deviation, sigma = 3, data 21 25 18 27 22 19 26 24, two-sided",
         "SOLVED", "chi_square_variance_test", R"({"x":[21,25,18,27,22,19,26,24],"sigma0":3,"alternative":"two-sided"})"},
        {"one-sample t-test mu = 20, data 21 25 18 27 22 19 26 24",
         "SOLVED", "t_test_one_sample", R"({"x":[21,25,18,27,22,19,26,24],"mu0":20})"},
        {"mu = 40, sigma = 6, n = 25, P(xbar > 42) = ?",
         "SOLVED", "sample_mean_probability_above", R"({"x":42,"mu":40,"sigma":6,"n":25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
