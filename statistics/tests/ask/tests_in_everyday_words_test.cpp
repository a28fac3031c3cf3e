// Tests, comparisons and relations asked by people who do not know the
// method's name: spreads said to differ, groups that choose differently, the
// same people asked twice, residuals that follow each other, two measures
// moving together in their own units or within a range, several spreads
// granted a bell curve or denied one, the size of a gap against the spread,
// two predictors taken together and a negated average as a reason for ranks.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "The bus times are all over the place": spreads said to differ keep the
// comparison of two means off the pooled variance; said alike, they pool it.
TEST(TestsInEverydayWords, SpreadsSaidToDifferOrAlike) {
    expect_opened({
        {"Commute times for cyclists: 22, 25, 21, 24, 23, 26; for bus riders: 30, 18, 41, 25, 35. The bus times are "
         "all over the place. Do the two groups take different times on average?",
         "welch_t_test"},
        {"Commute times for cyclists: 22, 25, 21, 24, 23, 26; for bus riders: 30, 18, 41, 25, 35. The two groups vary "
         "by about the same amount. Do the two groups take different times on average?",
         "t_test_two_sample_pooled"},
    });
}

// "Do younger and older shoppers choose differently?": counts of two totals
// compared by what people chose; the asked phrase breaks at "and", and its
// words name the groups counted after it. Choosing at random stays a chance.
TEST(TestsInEverydayWords, GroupsThatChooseDifferently) {
    expect_request("Do younger and older shoppers choose differently? 66 of 150 younger shoppers took the loyalty card, "
                   "and 48 of 160 older shoppers did.",
                   "two_proportion_z_test", R"({"x1":66,"n1":150,"x2":48,"n2":160})", true);
    expect_not_opened({
        {"A box has 150 red and 160 blue counters. If I choose 5 at random, what is the chance that 2 are red?",
         "two_proportion_z_test"},
    });
}

// The same people asked yes or no twice, with who kept or switched their
// answer: the paired table of answers.
TEST(TestsInEverydayWords, TheSamePeopleAskedTwice) {
    expect_request("The same 90 voters were asked before and after the debate whether they backed the plan: 30 said yes "
                   "both times, 20 went from no to yes, 8 went from yes to no, 32 said no both times. Did the debate "
                   "change minds?",
                   "mcnemar_test", R"({"table":[[30,8],[20,32]]})", true);
}

// "Do neighbouring errors follow each other?": what is left after a line,
// in time order, asked whether neighbours follow on; their average asked is
// only the mean.
TEST(TestsInEverydayWords, LeftoversThatFollowEachOther) {
    expect_opened({
        {"After fitting a straight line to monthly sales, the leftover errors in time order were 1.4, 1.1, 0.6, -0.2, "
         "-0.9, -1.3, -0.8, 0.1, 0.9, 1.2. Do neighbouring errors follow each other?",
         "durbin_watson"},
    });
    expect_not_opened({
        {"After fitting a straight line to monthly sales, the leftover errors were 1.4, 1.1, 0.6, -0.2, -0.9, -1.3, "
         "-0.8, 0.1, 0.9, 1.2. What is their average?",
         "durbin_watson"},
    });
}

// Two measures that move together: in their own units the covariance, with
// a range around how strongly the interval of the correlation, plainly the
// correlation itself, and their order alone the rank correlation.
TEST(TestsInEverydayWords, TwoMeasuresMovingTogether) {
    expect_opened({
        {"Rain (mm): 12, 30, 25, 8, 40, 18 and umbrellas sold: 20, 44, 39, 15, 61, 30. How do the two move together in "
         "their own units, not scaled?",
         "covariance"},
        {"Rain (mm): 12, 30, 25, 8, 40, 18 and umbrellas sold: 20, 44, 39, 15, 61, 30. How strongly are the two linked?",
         "pearson_correlation"},
        {"Two coaches each ranked the same nine swimmers. Coach A: 1, 2, 3, 4, 5, 6, 7, 8, 9; coach B: 2, 1, 3, 5, 4, "
         "6, 8, 7, 9. How well do their orders agree?",
         "spearman_correlation"},
        {"Do the two judges put the eight bands in the same order? Judge one: 2, 1, 4, 3, 6, 5, 8, 7; judge two: 1, 2, "
         "3, 5, 4, 6, 7, 8.",
         "spearman_correlation"},
    });
    expect_request("Rain (mm): 12, 30, 25, 8, 40, 18, 22, 35 and umbrellas sold: 20, 44, 39, 15, 61, 30, 33, 50. How "
                   "strongly are the two linked, and give a 95% range for it.",
                   "correlation_confidence_interval",
                   R"({"x":[12,30,25,8,40,18,22,35],"y":[20,44,39,15,61,30,33,50],"confidence":0.95})", true);
}

// Several spreads compared: granted a bell curve, the test that rests on
// it; denied one, the test from the groups' medians.
TEST(TestsInEverydayWords, SpreadsWithOrWithoutABellCurve) {
    expect_opened({
        {"Yields from four plots, normal data: plot A 31, 35, 29, 33; plot B 30, 40, 25, 38; plot C 32, 33, 31, 34; "
         "plot D 28, 36, 30, 35. Do the plots have equal variances?",
         "bartlett_test"},
        {"Are some of the three cashiers more erratic than the others? Minutes per customer, Ann: 3, 4, 3, 5, 4; Bo: 2, "
         "7, 3, 8, 4; Cy: 4, 4, 5, 4, 4. The times are not bell-shaped.",
         "levene_test"},
    });
}

// "How big is the gap relative to the spread?": the standardised size of a
// difference, not whether it is real.
TEST(TestsInEverydayWords, TheSizeOfAGapAgainstTheSpread) {
    expect_request("Tutored pupils scored 66, 71, 69, 74, 70; untutored pupils scored 61, 64, 60, 66, 63. How big is "
                   "the gap relative to the spread?",
                   "cohens_d", R"({"x":[66,71,69,74,70],"y":[61,64,60,66,63]})", true);
}

// Two measures taken together to account for a third, each with the other
// held fixed: the regression on several predictors.
TEST(TestsInEverydayWords, TwoPredictorsTakenTogether) {
    expect_opened({
        {"How do both floor area and age of a house affect its price? Area: 80, 95, 70, 120, 100, 85; age: 30, 12, 45, "
         "5, 20, 25; price: 210, 260, 180, 340, 280, 230. I want them together, holding the other fixed.",
         "multiple_linear_regression"},
    });
}

// "I don't want to compare means": a reason for ranks said with a negation
// is read, not doubted; a negation about something else asks no ranks.
TEST(TestsInEverydayWords, ANegatedAverageIsAReasonForRanks) {
    expect_request("Queue lengths are skewed so I don't want to compare means. Till 1: 3, 6, 4, 9, 5; till 2: 7, 8, 10, "
                   "6, 9, 8; till 3: 2, 4, 3, 5. Do the tills' queues differ?",
                   "kruskal_wallis", R"({"g1":[3,6,4,9,5],"g2":[7,8,10,6,9,8],"g3":[2,4,3,5]})", true);
    expect_not_opened({
        {"Queue lengths at till 1: 3, 6, 4, 9, 5; till 2: 7, 8, 10, 6, 9, 8; till 3: 2, 4, 3, 5. I don't want to wait. "
         "Do the tills' queues differ?",
         "kruskal_wallis"},
    });
}

}  // namespace
}  // namespace qv::stats
