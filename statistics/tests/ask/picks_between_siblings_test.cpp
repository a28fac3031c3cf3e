// How the question reader chooses among close capabilities: the words, values
// and designs that tell one sibling from another.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "the first red sweet I pull out is the 5th one": a first success waited
// for, with no population size stated to draw from, is the geometric one's;
// a draw from a stated box stays a draw without replacement, "first" or not.
TEST(Siblings, AFirstSuccessWithNoPopulationToDrawFrom) {
    expect_request("A jar of sweets: what's the probability that the first red sweet I pull out is the 5th one?",
                   "geometric_probability", R"({"k":5})", false);
    const ReplyCase cases[] = {
        {"In the first round I draw 3 cards without putting any back from a box of 20 cards, 4 of them winners. What is "
         "the chance exactly 1 is a winner?",
         "SOLVED", "hypergeometric_probability", R"({"N":20,"K":4,"n":3,"k":1})"},
        {"A box holds 30 bulbs, 6 of them faulty. I take 5 without putting any back. What is the chance exactly 2 are "
         "faulty?",
         "SOLVED", "hypergeometric_probability", R"({"N":30,"K":6,"n":5,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Were they faster on day two?": two lists compared with no word of spread
// at all ask about their level, which tells a test of means from its sibling
// that tests spreads; a word of spread keeps the two apart no longer.
TEST(Siblings, AComparisonWithNoWordOfSpreadIsOfTheLevel) {
    expect_reply("The same 6 hens were weighed in spring and in autumn. Spring: 2.1, 2.4, 1.9, 2.6, 2.2, 2.3 kg. Autumn: "
                 "2.3, 2.5, 2.2, 2.7, 2.4, 2.3 kg. Were they heavier in autumn?",
                 "SOLVED", "paired_t_test", nullptr);
    expect_not_solved("Press one cut pieces of 20.3, 20.6, 19.8, 20.1, 20.4, 19.9 mm and press two cut 20.0, 20.1, 20.0, "
                      "19.9, 20.1, 20.0 mm. Is press one more variable than press two?");
}

// "the simple Wald one", "the simple formula": the plain interval for a
// proportion is called simple; a simple random sample is still a sample.
TEST(Siblings, TheSimpleIntervalOfAProportion) {
    const ReplyCase cases[] = {
        {"27 of 80 tickets were late; give the 90% interval for the proportion late by the simple Wald formula",
         "SOLVED", "ci_proportion", R"({"x":27,"n":80,"confidence":0.9})"},
        {"how big a simple random sample do I need to estimate a proportion within 3% at 95% confidence?", "SOLVED",
         "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "95% CI proportion, 80 of 200": an interval for a proportion that names no
// method is the usual Wald one; "Wilson" or "score interval" names the other.
TEST(Siblings, AnUnnamedCiOfAProportionIsTheWaldOne) {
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

// "90% CI for μ1 − μ2, Welch": two lists and a level, asked as an interval,
// are the interval's even where a test of the same lists scores higher; the
// test asked by name stays the test.
TEST(Siblings, AnIntervalOfTwoListsBesideTheirTest) {
    const ReplyCase cases[] = {
        {"a = {12.1, 13.4, 12.8, 13.0, 12.5}, b = {11.2, 11.9, 11.5, 12.0}; 95% CI for μa − μb, Welch (unequal variances).",
         "SOLVED", "ci_two_means",
         R"({"x":[12.1,13.4,12.8,13.0,12.5],"y":[11.2,11.9,11.5,12.0],"confidence":0.95,"variance":"welch"})"},
        {"a = {12.1, 13.4, 12.8, 13.0, 12.5}, b = {11.2, 11.9, 11.5, 12.0}; Welch t-test, what is t?", "SOLVED",
         "welch_t_test", R"({"x":[12.1,13.4,12.8,13.0,12.5],"y":[11.2,11.9,11.5,12.0]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a 95% t-interval for the mean of my readings": with no value but the level
// stated, the summary form reads nothing the data form does not; the data
// form is kept. Stated summaries still go to the summary form.
TEST(Siblings, NoSummaryStatedKeepsTheDataForm) {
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

// "Is the mean greater than 18?" at a level, with every value, asks for the
// test's verdict, not an interval; a question that asks for an interval too
// keeps the choice open, and one that asks only for an interval gets it.
TEST(Siblings, DirectionAskedIsATestNotAnInterval) {
    const ReplyCase cases[] = {
        {"A gym says 25% of its members come every week. We sampled 300 members and 90 came every week. At the 1% "
         "level, is the true proportion greater than 25%?",
         "SOLVED", "proportion_z_test", R"({"x":90,"n":300,"p0":0.25,"alternative":"greater"})"},
        {"A bottler claims its mean fill is 500 ml. Eight bottles held 503, 501, 499, 505, 502, 504, 500, 506 ml. At "
         "the 1% level, is the mean fill more than 500 ml?",
         "SOLVED", "t_test_one_sample", R"({"x":[503,501,499,505,502,504,500,506],"mu0":500,"alternative":"greater"})"},
        {"Ten bolts measured 10.2, 10.4, 9.9, 10.3, 10.5, 10.1, 10.6, 10.2, 10.4, 10.3 mm. Estimate the true mean with "
         "95% confidence.",
         "SOLVED", "ci_mean_t", R"({"x":[10.2,10.4,9.9,10.3,10.5,10.1,10.6,10.2,10.4,10.3],"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(
        statistics_model(),
        "A gym says 25% of its members come every week. We sampled 300 members and 90 came every week. Give a 95% "
        "confidence interval for the true proportion. Is it greater than 25%?");
    EXPECT_NE(r.get("capability").as_string(), "proportion_z_test") << json::write(r);
}

// Counts said to be fair or equally common ask for the equal shares of a
// goodness-of-fit test, which tells it from a sign test of the same list; a
// sign test asked of differences stays one.
TEST(Siblings, EqualSharesTellGoodnessOfFit) {
    const ReplyCase cases[] = {
        {"A spinner with five sectors was spun 150 times, landing on the sectors 35, 28, 26, 31 and 30 times. Test at "
         "the 5% level whether the spinner is fair.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[35,28,26,31,30]})"},
        {"Our gym logged class bookings by type: yoga 52, spin 61, pilates 40, boxing 47. Test whether the four "
         "classes are equally popular.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[52,61,40,47]})"},
        {"Differences after minus before: 3, -1, 4, 2, -2, 5, 1, 3. Sign test: is the median difference above zero?",
         "SOLVED", "sign_test", R"({"x":[3,-1,4,2,-2,5,1,3],"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "What time marks the 30th percentile?": a rank the median's own keyword
// does not give goes to the percentile of the data, though other words of
// the setting leave both readings in doubt.
TEST(Siblings, OtherRankThanTheMedians) {
    const ReplyCase cases[] = {
        {"Our club (founded 1990, 400 members) timed 7 runners on the 5 km loop: 21.4, 24.9, 19.8, 26.3, 22.7, 23.5, "
         "20.6 minutes. What time marks the 30th percentile?",
         nullptr, "percentile", nullptr},
        {"Runners' times: 21.4, 24.9, 19.8, 26.3, 22.7, 23.5, 20.6 minutes. What is the median, the 50th percentile?",
         nullptr, "median", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "What's the average video length?": a weighted mean that lacks its weights
// and names no result of its own gives way to the mean, which places every
// value and is named by the asked words.
TEST(Siblings, AverageOfMeasuredThings) {
    const ReplyCase cases[] = {
        {"The last 5 videos I watched lasted 4.2, 6.1, 3.3, 5.0 and 7.4 minutes. What's the average video length?",
         "SOLVED", "mean", R"({"x":[4.2,6.1,3.3,5.0,7.4]})"},
        {"My last 4 bus rides took 22, 31, 27 and 25 minutes. What's the average ride time?", "SOLVED", "mean",
         R"({"x":[22,31,27,25]})"},
        {"What is the weighted average of 4.2, 6.1, 3.3?", "NEEDS_INPUT", "weighted_mean", R"({"x":[4.2,6.1,3.3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two lists compared, and no test named: a test of several groups is not
// chosen for them. Named, or given three groups, it still is.
TEST(Siblings, TwoListsAreNoChosenTestOfSeveralGroups) {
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

// Tests of equal spreads said in everyday words: "equality of variances", a
// check before an ANOVA, data "spread evenly" over categories, a process
// "more variable" than its stated deviation. The ANOVA itself, a mean tested
// and a fair die's binomial chance stay as they were.
TEST(Siblings, SpreadAndEvennessInEverydayWords) {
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

// "Test whether the two proportions are equal" asks the two-proportion test
// in its plainest words; one share said equal to a value stays the
// one-proportion test.
TEST(Siblings, ProportionsSaidEqual) {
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
TEST(Siblings, AMixOfCategoriesIsAGoodnessOfFit) {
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
TEST(Siblings, EffectAndAnovaAskedByTheirUsualWords) {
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
TEST(Siblings, RatiosRatesAndComparedMeans) {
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

// "Consistency" of groups is their spread, for a test of equal variances;
// the internal consistency of a scale's items stays Cronbach's alpha.
TEST(Siblings, ConsistencyOfGroupsIsTheirSpread) {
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

// "Is X independent of Y?" asks for the test of independence of the counts
// by row; "independent samples" of two lists is still a two-sample test.
TEST(Siblings, IndependentOfAsksForTheTestOfIndependence) {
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

// A poll's share tested against a value, or two polls compared, are tests of
// proportions; a poll's interval or size stays with the estimates. A coin
// asked to be biased is tested the same way.
TEST(Siblings, PollsAreProportionTests) {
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

// A rank test named without "exact" or "large-sample" is told by its sample
// sizes when they are large: a dozen values or more call for the normal
// approximation. Small samples stay open, and a variant said outright is kept
// whatever the sizes.
TEST(Siblings, LargeSamplesTellTheLargeSampleRankTest) {
    const ReplyCase cases[] = {
        {"Wilcoxon signed-rank test on my paired differences: 1.2, -0.4, 2.1, 0.8, 1.6, -0.3, 0.9, 1.4, 0.7, 2.4, "
         "1.1, -0.6, 1.9, 0.5",
         "SOLVED", "wilcoxon_signed_rank", R"({"x":[1.2,-0.4,2.1,0.8,1.6,-0.3,0.9,1.4,0.7,2.4,1.1,-0.6,1.9,0.5]})"},
        // Eleven values, or eight: either variant could be meant.
        {"Wilcoxon signed-rank test on my paired differences: 1.2, -0.4, 2.1, 0.8, 1.6, -0.3, 0.9, 1.4, 0.7, 2.4, 1.1",
         "NEEDS_INPUT", "wilcoxon_signed_rank_exact", nullptr},
        {"Wilcoxon signed-rank test on my paired differences: 1.2, -0.4, 2.1, 0.8, 1.6, -0.3, 0.9, 1.4", "NEEDS_INPUT",
         "wilcoxon_signed_rank_exact", nullptr},
        // Said outright, the variant stands.
        {"Exact Wilcoxon signed-rank test on my paired differences: 1.2, -0.4, 2.1, 0.8, 1.6, -0.3, 0.9, 1.4, 0.7, "
         "2.4, 1.1, -0.6, 1.9, 0.5",
         "SOLVED", "wilcoxon_signed_rank_exact", R"({"x":[1.2,-0.4,2.1,0.8,1.6,-0.3,0.9,1.4,0.7,2.4,1.1,-0.6,1.9,0.5]})"},
        {"Mann-Whitney U test, normal approximation: A: 14, 18, 11, 20, 16 and B: 22, 25, 19, 27, 24, 21", "SOLVED",
         "mann_whitney_u", R"({"x":[14,18,11,20,16],"y":[22,25,19,27,24,21]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two independent samples compared with a Mann-Whitney (rank-sum) test named
// plainly get the usual large-sample test, whatever their sizes; "exact" or
// "small samples" asks for the exact one. "Larger" or "smaller" is a
// direction, not a size. Paired data keep the size rule.
TEST(Siblings, PlainTwoSampleRankTestIsTheLargeSampleOne) {
    const ReplyCase cases[] = {
        {"Mann-Whitney U test for these two groups: A 14, 18, 11, 20, 16; B 22, 25, 19, 27, 24, 21", "SOLVED",
         "mann_whitney_u", R"({"x":[14,18,11,20,16],"y":[22,25,19,27,24,21]})"},
        {"Run a Wilcoxon rank-sum test on clinic A 31, 44, 27, 39, 35, 41, 30 and clinic B 25, 22, 33, 20, 28, 24, 26.",
         "SOLVED", "mann_whitney_u", R"({"x":[31,44,27,39,35,41,30],"y":[25,22,33,20,28,24,26]})"},
        {"Mann-Whitney test: does group A (12, 15, 11, 17, 14, 16) tend to be larger than group B (9, 10, 8, 13, 7)?",
         "SOLVED", "mann_whitney_u", R"({"x":[12,15,11,17,14,16],"y":[9,10,8,13,7],"alternative":"greater"})"},
        {"Mann-Whitney test on two small samples: A 14, 18, 11, 20, 16; B 22, 25, 19, 27, 24, 21", "SOLVED",
         "mann_whitney_exact", R"({"x":[14,18,11,20,16],"y":[22,25,19,27,24,21]})"},
        {"Exact Mann-Whitney U test for these two groups: A 14, 18, 11, 20, 16; B 22, 25, 19, 27, 24, 21", "SOLVED",
         "mann_whitney_exact", R"({"x":[14,18,11,20,16],"y":[22,25,19,27,24,21]})"},
        // Pairs of a few values: either variant of the signed-rank test could be meant.
        {"Wilcoxon signed-rank test on my paired differences: 2.5, -1.0, 3.2, 0.7, 1.9, -0.4, 2.8", "NEEDS_INPUT",
         "wilcoxon_signed_rank_exact", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "compare the clinics with a Mann-Whitney test", "different yields?
// Kruskal-Wallis": a rank test named by its own words and asked to compare
// gives its result; without the test's name the comparison keeps its doubt.
TEST(Siblings, ComparingByANamedRankTest) {
    const ReplyCase cases[] = {
        {"I'd like to compare the waiting times at two clinics using the Mann-Whitney test (normal approximation). "
         "Clinic A: 14, 22, 18, 30, 25, 19, 27, 16, 21, 24, 17, 29. Clinic B: 11, 15, 13, 20, 12, 18, 10, 14, 16, 9, "
         "19, 13.",
         "SOLVED", "mann_whitney_u",
         R"({"x":[14,22,18,30,25,19,27,16,21,24,17,29],"y":[11,15,13,20,12,18,10,14,16,9,19,13]})"},
        {"Compare these two independent groups with a Mann-Whitney U test: 8, 11, 9, 14, 10 and 5, 7, 6, 9.5, 4",
         "SOLVED", "mann_whitney_u", R"({"x":[8,11,9,14,10],"y":[5,7,6,9.5,4]})"},
        {"Do the three fertilisers give different yields? Kruskal-Wallis please. F1: 12, 15, 11, 14, 13; F2: 18, 17, "
         "20, 16, 19; F3: 10, 9, 12, 11, 8.",
         "SOLVED", "kruskal_wallis", R"({"g1":[12,15,11,14,13],"g2":[18,17,20,16,19],"g3":[10,9,12,11,8]})"},
        // No test named: the groups might be compared by their means.
        {"Compare the waiting times at two clinics. Clinic A: 14, 22, 18, 30, 25, 19, 27, 16. Clinic B: 11, 15, 13, "
         "20, 12, 18, 10, 14.",
         "NEEDS_INPUT", "kruskal_wallis", R"({"g1":[14,22,18,30,25,19,27,16],"g2":[11,15,13,20,12,18,10,14]})"},
        // A value missing: still asked.
        {"Compare the two machines with a Mann-Whitney test. Machine A: 5, 7, 6, 9. Machine B", "NEEDS_INPUT",
         "mann_whitney_u", R"({"x":[5,7,6,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(a) Explain why a one-way ANOVA is unsuitable. (b) Use the Friedman
// test": a method said to be the wrong one is turned away from, as "rather
// than" turns it away; said plainly, it still asks about that method.
TEST(Siblings, MethodSaidUnsuitableIsTurnedAway) {
    const ReplyCase cases[] = {
        {"Five judges scored three desserts. Judge 1: 7, 5, 6; Judge 2: 8, 6, 6; Judge 3: 6, 4, 5; Judge 4: 9, 6, 8; "
         "Judge 5: 7, 5, 5. A one-way ANOVA is unsuitable here, so use the Friedman test.",
         "SOLVED", "friedman_test", R"({"data":[[7,5,6],[8,6,6],[6,4,5],[9,6,8],[7,5,5]]})"},
        // Said to be the right one, the method is still asked for.
        {"Scores of three classes: A 7, 5, 6, 8; B 8, 6, 6, 9; C 6, 4, 5, 5. A one-way ANOVA is suitable here; give "
         "its F statistic.",
         "SOLVED", "one_way_anova", R"({"g1":[7,5,6,8],"g2":[8,6,6,9],"g3":[6,4,5,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A misspelt keyword that misspells a word only this capability's name has
// ("seris") tells it from its sibling; one both names share does not.
TEST(Siblings, MisspeltNameWordTellsSiblings) {
    const ReplyCase cases[] = {
        {"reliabilty of a seris system with parts 0.95, 0.9, 0.99", "SOLVED", "series_system_reliability",
         R"({"r":[0.95,0.9,0.99]})"},
        {"reliability of a parallel system with parts 0.95, 0.9", "SOLVED", "parallel_system_reliability",
         R"({"r":[0.95,0.9]})"},
        {"sample varience of 4, 8, 6, 5, 3", "SOLVED", "sample_variance", R"({"x":[4,8,6,5,3]})"},
        {"population varience of 4, 8, 6, 5, 3", "SOLVED", "population_variance", R"({"x":[4,8,6,5,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A sibling's name word is said in the forms people write it: hyphenated
// ("F-test"), as an adverb ("exponentially distributed"), misspelt by a
// letter ("harmonc"), or by a keyword the sibling never uses ("normal
// approximation", "modal"). A sibling's own phrase ("divisor n") keeps the
// doubt even when the plain name reads as this capability.
TEST(Siblings, SiblingWordsAsPeopleWriteThem) {
    struct Case {
        const char* question;
        const char* capability;
        const char* inputs;
    };
    const Case solved[] = {
        {"harmonc mean of 12, 15, 20", "harmonic_mean", R"({"x":[12,15,20]})"},
        {"Travel times are exponentially distributed with mean 8 minutes. What is the probability that a trip "
         "takes more than 10 minutes?",
         "exponential_probability_above", R"({"x":10,"mean":8})"},
        {"Weights are normally distributed with mean 50 and standard deviation 5. Find the probability that a "
         "weight is below 45.",
         "normal_probability_below", R"({"x":45,"mu":50,"sigma":5})"},
        {"F-test for the variances of 12, 15, 11, 14, 13 and 10, 18, 9, 16, 20", "f_test_variances",
         R"({"x":[12,15,11,14,13],"y":[10,18,9,16,20]})"},
        {"Mann-Whitney U test with the normal approximation: 3, 5, 8, 9, 12, 14, 15, 17 and 6, 10, 11, 13, 16, "
         "18, 19, 21",
         "mann_whitney_u", R"({"x":[3,5,8,9,12,14,15,17],"y":[6,10,11,13,16,18,19,21]})"},
        {"What is the modal value of 2, 3, 3, 5, 7, 3?", "mode", R"({"x":[2,3,3,5,7,3]})"},
        // a keyword phrase the sibling never says tells the two apart
        {"Each bulb works with probability 0.9. With 20 bulbs, find the binomial probability that 17 or fewer work.",
         "binomial_at_most", R"({"n":20,"k":17,"p":0.9})"},
        // the average of what was measured is the arithmetic mean
        {"Our six goats gave 3.2, 2.8, 3.5, 3.1, 2.9 and 3.4 litres of milk. What is the average yield?", "mean",
         R"({"x":[3.2,2.8,3.5,3.1,2.9,3.4]})"},
        // a value written after the symbol of an input the sibling lacks
        {"How many households must be surveyed to estimate the share that own a dog to within 4 percentage points "
         "with 95% confidence, taking p = 0.3?",
         "sample_size_proportion", R"({"margin":0.04,"confidence":0.95,"p":0.3})"},
        // the r-th success on the n-th trial is the waiting-time reading
        {"A basketball player makes 40% of her free throws. What is the probability that her 2nd basket comes on "
         "her 6th throw?",
         "negative_binomial_probability", R"({"r":2,"p":0.4,"n":6})"},
        // a strict bound says the tail ("no fewer than" of the sibling is not said)
        {"Emails arrive at an average of 3 per hour, following a Poisson distribution. What is the probability of "
         "more than 5 emails in an hour?",
         "poisson_at_least", R"({"lam":3,"k":6})"},
        {"A help desk gets an average of 9 tickets per day, Poisson distributed. What is the probability of fewer "
         "than 4 tickets tomorrow?",
         "poisson_at_most", R"({"lam":9,"k":3})"},
        {"Each seed sprouts with probability 0.8. Out of 15 seeds planted, what is the binomial probability that "
         "fewer than 10 sprout?",
         "binomial_at_most", R"({"n":15,"k":9,"p":0.8})"},
        // small samples and the U test name the exact rank tests
        {"Mann-Whitney U test on two small samples: 12, 15, 11, 14 and 18, 17, 20, 16, 19", "mann_whitney_exact",
         R"({"x":[12,15,11,14],"y":[18,17,20,16,19]})"},
        {"Exact U test for drying times 31, 28, 35, 30 versus 38, 36, 41, 33, 39", "mann_whitney_exact",
         R"({"x":[31,28,35,30],"y":[38,36,41,33,39]})"},
        {"Wilcoxon signed-rank test, small sample: differences 3, -1, 4, 6, 2, 5", "wilcoxon_signed_rank_exact",
         R"({"x":[3,-1,4,6,2,5]})"},
        // the model's own name ("constant failure rate") is not a value of the rate
        {"A sensor with a constant failure rate has a mean time between failures of 8,000 hours. What is its "
         "reliability over 1,000 hours?",
         "exponential_reliability", R"({"t":1000,"mtbf":8000})"},
        // capital initials say the words of the name they stand for
        {"MAD around the mean for 1, 4, 6, 9", "mean_absolute_deviation", R"({"x":[1,4,6,9]})"},
        // a subscript after an underscore is a word of the name
        {"R_parallel for 0.9, 0.85", "parallel_system_reliability", R"({"r":[0.9,0.85]})"},
        // a keyword with a percentage between its words
        {"upper 1% point of F with 4 and 20 df", "f_critical_value", R"({"df1":4,"df2":20,"alpha":0.01})"},
    };
    for (const Case& c : solved) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        if (r.get("outcome").as_string() != "SOLVED" || r.get("capability").as_string() != c.capability) {
            ADD_FAILURE() << c.question << "\n" << text;
        }
        if (r.get("outcome").as_string() == "SOLVED") {
            EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question << "\n" << text;
        }
    }
    // Never answered as the sibling the words rule out.
    const Case not_solved_as[] = {
        {"standard deviation with divisor n of 2, 4, 4, 5, 9", "sample_standard_deviation", nullptr},
        {"standard deviation with divisor n - 1 of 2, 4, 4, 5, 9", "population_standard_deviation", nullptr},
        {"Each seed sprouts with probability 0.8. Out of 15 seeds planted, what is the binomial probability that "
         "no fewer than 10 sprout?",
         "binomial_at_most", nullptr},
        // a failure rate stated but not read leaves the doubt
        {"A pump has a constant failure rate, a failure rate of 1 in 500 hours. Reliability over 100 hours?",
         "exponential_reliability", nullptr},
        // initials both names share tell neither
        {"What is the MAD of 3, 5, 9, 11?", "mean_absolute_deviation", nullptr},
    };
    for (const Case& c : not_solved_as) {
        const json::Value r = answer_question(statistics_model(), c.question);
        if (r.get("outcome").as_string() == "SOLVED") {
            EXPECT_NE(r.get("capability").as_string(), c.capability) << c.question << "\n" << json::write(r);
        }
    }
}

// A terse request made of a name and the values: a name several capabilities
// share names the one whose inputs the values fit, and only that one.
TEST(Siblings, SharedNamesSettledByTheStatedValues) {
    const ReplyCase cases[] = {
        {"geometric, k = 4, p = 0.3", "SOLVED", "geometric_probability", R"({"p":0.3,"k":4})"},
        {"geometric 2, 8, 4", "SOLVED", "geometric_mean", R"({"x":[2,8,4]})"},
        {"xbar of 2.5, 3.1, 4.0, 3.3", "SOLVED", "mean", R"({"x":[2.5,3.1,4.0,3.3]})"},
        // Subgroups fit both charts called "xbar": the name settles neither.
        {"xbar for subgroups (5, 6, 7), (6, 7, 8), (5, 7, 9)", "NEEDS_INPUT", "xbar_r_chart", nullptr},
        // The length of the list tells the designs apart.
        {"Estimate the main effects from the four responses 12, 15, 9, 20", "SOLVED", "factorial_2x2_effects",
         R"({"y":[12,15,9,20]})"},
        {"Estimate the main effects from the eight responses 12, 15, 9, 20, 11, 14, 10, 18", "SOLVED",
         "factorial_2x2x2_effects", R"({"y":[12,15,9,20,11,14,10,18]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A sibling's keyword that holds the question's phrase only after "without"
// or "not" ("without assuming equal variances") says the opposite: the
// phrase still tells the capability that owns it.
TEST(Siblings, APhraseNegatedInASiblingStillTells) {
    const ReplyCase cases[] = {
        {"Independent samples t-test assuming equal variances for 8.1, 7.9, 8.4, 8.0 and 8.8, 9.1, 8.6, 9.0.",
         "SOLVED", "t_test_two_sample_pooled", nullptr},
        {"Run the t-test without assuming equal variances on 8.1, 7.9, 8.4, 8.0 and 8.8, 9.1, 8.6, 9.0.", "SOLVED",
         "welch_t_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// When both close readings meet a word doubt the other does not (one a
// misspelt name), the words tell neither apart: the one that places every
// value goes first.
TEST(Siblings, MisspeltNamesLeaveTheChoiceToTheValues) {
    const ReplyCase cases[] = {
        {"two-sample proprotion test: group A had 21 sucesses out of 70, group B had 35 out of 80", nullptr,
         "two_proportion_z_test", R"({"x1":21,"n1":70,"x2":35,"n2":80})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values listed with their counts or chances are a distribution to summarise,
// not a binomial, unless the question speaks of trials.
TEST(Siblings, ATableOfValuesIsNoUntoldBinomial) {
    const ReplyCase cases[] = {
        {"Books read per pupil last term - 0 books: 5 pupils, 1 book: 12 pupils, 2 books: 9 pupils, 3 books: 4 "
         "pupils. What are the mean and standard deviation of books read?",
         nullptr, "frequency_table_statistics", nullptr},
        {"Tickets win nothing with chance 0.7, 5 euros with chance 0.25 and 50 euros with chance 0.05. Expected win "
         "and its standard deviation?",
         nullptr, "discrete_random_variable", nullptr},
        {"Breakdowns per week at a plant: 0 breakdowns: 0.35, 1 breakdown: 0.40, 2 breakdowns: 0.20, 3 breakdowns: "
         "0.05. What is the expected number of breakdowns and the SD?",
         nullptr, "discrete_random_variable", nullptr},
        {"Each of 40 independent trials succeeds with probability 0.25. Mean and standard deviation of the number of "
         "successes?",
         "SOLVED", "binomial_mean_sd", R"({"n":40,"p":0.25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A name shared by capabilities with the same main result ("Mann-Whitney",
// "rejection cutoff") asks for that result once a word said of one alone
// tells it; with no such word the doubt stays.
TEST(Siblings, ANameSharedBySiblingsWithOneResult) {
    const ReplyCase cases[] = {
        {"exact Mann-Whitney, group 1: 3 5 4 7, group 2: 9 8 11 10 12, alternative greater", "SOLVED",
         "mann_whitney_exact", R"({"x":[3,5,4,7],"y":[9,8,11,10,12],"alternative":"greater"})"},
        {"Mann-Whitney large sample, group 1: 3 5 4 7, group 2: 9 8 11 10 12, two-sided", "SOLVED", "mann_whitney_u",
         R"({"x":[3,5,4,7],"y":[9,8,11,10,12],"alternative":"two-sided"})"},
        {"rejection cutoff for a right-tailed z-test at alpha 0.02", "SOLVED", "z_critical_value",
         R"({"alpha":0.02,"tails":"right-tailed"})"},
        {"Mann-Whitney, group 1: 3 5 4 7, group 2: 9 8 11 10 12, alternative greater", nullptr, nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (!c.outcome) {
            const json::Value r = answer_question(statistics_model(), c.question);
            EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << c.question << "\n" << json::write(r);
            continue;
        }
        expect_reply(c.question, c.outcome, c.capability, c.inputs);
    }
}

// A method the question names in full by a keyword of several words ("an
// analysis of variance") goes before a close reading that knows the setting's
// words but not the asked one; a question that names the other method keeps it.
TEST(Siblings, AMethodNamedInFullOutweighsItsSetting) {
    const ReplyCase cases[] = {
        {"Lap times under two tyre compounds. Soft: 81.2, 80.9, 81.5, 81.0, 80.7. Hard: 82.1, 82.4, 81.9, 82.6, 82.0. "
         "Do an analysis of variance comparing the two compounds and tell me the F ratio.",
         nullptr, "one_way_anova", R"({"g1":[81.2,80.9,81.5,81.0,80.7],"g2":[82.1,82.4,81.9,82.6,82.0]})"},
        {"Is the spread the same for both machines? Use the variance ratio F test on 5.1, 5.4, 4.9, 5.6, 5.0 and 5.2, "
         "5.3, 5.1, 5.2, 5.3.",
         nullptr, "f_test_variances", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One list stated and no level: the one-sample interval, which needs only
// the level, is read before the two-sample one, which would need a second list.
TEST(Siblings, OneListIsNotHalfOfTwoSamples) {
    const ReplyCase cases[] = {
        {"Give me a confidence interval for the mean of these: 8, 11, 9, 12, 10.", "NEEDS_INPUT", "ci_mean_t",
         R"({"x":[8,11,9,12,10]})"},
        {"Give me the confidence interval for the mean of these waiting times: 3.1, 2.7, 3.6, 2.9 minutes.",
         "NEEDS_INPUT", "ci_mean_t", R"({"x":[3.1,2.7,3.6,2.9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The 40th percentile" is no median, whose keyword fixes the 50th; the
// 50th percentile and the median said together still read as written.
TEST(Siblings, AnotherRankThanTheKeywordFixes) {
    const ReplyCase cases[] = {
        {"Find the 40th percentile of 3, 9, 4, 12, 7, 5.", "SOLVED", "percentile", R"({"x":[3,9,4,12,7,5],"p":40})"},
        {"median (the 50th percentile) of 3 9 4 12 7 5", "SOLVED", "median", R"({"x":[3,9,4,12,7,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question that names the normal distribution is not answered by a count
// family whose inputs its numbers happen to fill: without the standard
// deviation it needs that, and says so.
TEST(Siblings, NamedNormalIsNotAnsweredByACountFamily) {
    const ReplyCase cases[] = {
        {"Bills are normally distributed with a mean of 1,250 euros. What share of bills is under 1,000 euros?",
         "NEEDS_INPUT", "normal_probability_below", nullptr},
        {"Weights follow a normal distribution with mean 72 kg. What fraction weigh less than 60 kg?", "NEEDS_INPUT",
         "normal_probability_below", nullptr},
        {"Calls arrive at 4 per hour, Poisson. What is the probability of at most 2 calls in an hour?", "SOLVED",
         "poisson_at_most", R"({"lam":4,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A named t-test is not answered by the z-test of a mean with the sample's
// deviation taken for sigma; a named z-test with a known sigma still is.
TEST(Siblings, NamedTTestIsNotAnsweredByAZTest) {
    const ReplyCase cases[] = {
        {"A sample of 25 rods has mean 50.4 cm and sd 1.2 cm. Is the mean different from 50 cm? One-sample t-test.",
         "NEEDS_INPUT", "z_test_mean", nullptr},
        {"A sample of 36 has mean 52 and the population sd is 6. Is the mean above 50? Use a z-test.", "SOLVED",
         "z_test_mean", R"({"xbar":52,"mu0":50,"sigma":6,"n":36,"alternative":"greater"})"},
        {"Data 12, 14, 11, 15, 13. One-sample t-test against 12.", "SOLVED", "t_test_one_sample",
         R"({"x":[12,14,11,15,13],"mu0":12})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "varience" is kept as a keyword of the analysis of variance, but a slip of
// "variance" beside two samples names no test of several groups.
TEST(Siblings, MisspeltVarianceOfTwoSamplesDoesNotChooseAnova) {
    const char* q = "Fill weights (g) from the new filler: 500.2, 499.8, 500.5, 500.1, 499.9, 500.3. From the old filler: 501.2, "
                    "498.9, 500.8, 499.1, 502.0, 498.5. Is the varience of the new one smaller than the old one's?";
    const json::Value reply = answer_question(statistics_model(), q);
    EXPECT_FALSE(reply.get("outcome").as_string() == "SOLVED" && reply.get("capability").as_string() == "one_way_anova") << q;
}

// "drops of exactly 12 km each", "the same 8 km loop", "over the 900 m": the
// equal amount the rates are over makes the mean harmonic and is no value of
// the list. An amount in all, or a value in the asked clause, stays unplaced.
TEST(Siblings, EqualAmountOfAHarmonicMean) {
    const ReplyCase cases[] = {
        {"A van did three drops of exactly 12 km each, at 40, 60 and 30 km/h. What is the harmonic mean of the "
         "speeds?",
         "SOLVED", "harmonic_mean", R"({"x":[40,60,30]})"},
        {"I run the same 8 km loop three times, at 10, 12 and 11 km/h. What's the harmonic mean of my speeds?",
         "SOLVED", "harmonic_mean", R"({"x":[10,12,11]})"},
        {"A rower covers three equal stretches at 2.5, 3.0 and 3.5 m/s. What is the harmonic mean of her speeds over "
         "the 900 m?",
         "SOLVED", "harmonic_mean", R"({"x":[2.5,3.0,3.5]})"},
        {"A van did three drops at 40, 60 and 30 km/h, and 25 km in all. What is the harmonic mean of the speeds?",
         "NEEDS_INPUT", "harmonic_mean", nullptr},
        {"A van did three drops at 40, 60 and 30 km/h. What is the harmonic mean of the speeds if the last one was "
         "12 km/h?",
         "NEEDS_INPUT", "harmonic_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "xbar = 18.2, ... 95% CI for the mean": the initials name the interval as
// its words would, so the asked mean is the interval's, not the sample mean
// the question states by its symbol. A mean stated in words beside a known
// population SD is still the z-interval's.
TEST(Siblings, CiInitialsBesideASymbolStatedMean) {
    const ReplyCase cases[] = {
        {"Battery life in hours: xbar = 18.2, s = 2.4, n = 25. 95% CI for the mean?", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":18.2,"s":2.4,"n":25,"confidence":0.95})"},
        {"xbar = 7.9, s = 1.1, n = 16. Give a 99% CI for the population mean.", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":7.9,"s":1.1,"n":16,"confidence":0.99})"},
        {"We timed 64 uploads with a mean of 310 ms; the population standard deviation is known to be 40 ms. "
         "Compute the 95 percent CI for the mean upload time.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":310,"sigma":40,"n":64,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a repeated-measures rank test" written with its hyphen names the test of
// the same subjects under every condition first; independent groups keep
// the rank test of groups.
TEST(Siblings, RepeatedMeasuresWrittenWithAHyphen) {
    const ReplyCase cases[] = {
        {"Do three diets differ? The same 4 dogs tried each diet, weight gain in g for diet A, B, C: 12, 15, 11; 14, "
         "16, 13; 10, 13, 9; 15, 18, 14. Nonparametric repeated-measures rank test please.",
         nullptr, "friedman_test", R"({"data":[[12,15,11],[14,16,13],[10,13,9],[15,18,14]]})"},
        {"Do three diets differ? Different dogs tried each diet, weight gain in g for diet A: 12, 15, 11, 14; diet B: "
         "16, 13, 10, 13; diet C: 9, 15, 18, 14. Nonparametric rank test for independent groups please.",
         "SOLVED", "kruskal_wallis", R"({"g1":[12,15,11,14],"g2":[16,13,10,13],"g3":[9,15,18,14]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the scores are ordinal", "these are only ratings", "the times are
// lopsided": a reason for ranks said in place of the rank test's name tells
// the rank test from the sibling that assumes normal data. No reason, or the normal-theory test named beside one, keeps that
// sibling; lists all of one length may be blocks of raters, where the reason
// alone names no test of independent groups.
TEST(Siblings, AReasonForRanksTellsTheRankTest) {
    const ReplyCase cases[] = {
        {"Diners at our three cafes rated the food from 1 to 5. Cafe A: 3, 4, 5, 4, 4. Cafe B: 2, 3, 2, 1. "
         "Cafe C: 4, 3, 4, 5, 3, 4. The ratings are ordinal. Do the cafes differ?",
         nullptr, "kruskal_wallis", R"({"g1":[3,4,5,4,4],"g2":[2,3,2,1],"g3":[4,3,4,5,3,4]})"},
        {"Satisfaction scores at two help desks, from 1 to 10. Desk one: 3, 5, 4, 8, 6, 2, 7. Desk two: 8, 9, 7, 10, "
         "6, 9. The scores are ordinal. Are desk one's scores lower?",
         nullptr, "mann_whitney_u", R"({"x":[3,5,4,8,6,2,7],"y":[8,9,7,10,6,9],"alternative":"less"})"},
        // Near misses: no reason given, or the normal-theory test named beside one.
        {"Diners at our three cafes rated the food from 1 to 5. Cafe A: 3, 4, 5, 4, 4. Cafe B: 2, 3, 2, 1. "
         "Cafe C: 4, 3, 4, 5, 3, 4. Do the cafes differ?",
         nullptr, "one_way_anova", R"({"g1":[3,4,5,4,4],"g2":[2,3,2,1],"g3":[4,3,4,5,3,4]})"},
        {"Satisfaction scores at two help desks, from 1 to 10. Desk one: 3, 5, 4, 8, 6, 2, 7. Desk two: 8, 9, 7, 10, "
         "6, 9. The scores are ordinal, but run a Welch t-test: are desk one's scores lower?",
         "SOLVED", "welch_t_test", R"({"x":[3,5,4,8,6,2,7],"y":[8,9,7,10,6,9],"alternative":"less"})"},
        {"Ward A: 2, 4, 3, 5, 1, 3. Ward B: 5, 6, 4, 7, 6, 5. Ward C: 3, 2, 4, 3, 2, 4. One-way ANOVA: do the wards "
         "differ?",
         "SOLVED", "one_way_anova", R"({"g1":[2,4,3,5,1,3],"g2":[5,6,4,7,6,5],"g3":[3,2,4,3,2,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Every judge scored every cake: rows of blocks, not independent groups.
    expect_not_solved("Four judges each scored three cakes from 1 to 10. Judge A: 7, 5, 8; B: 6, 4, 9; C: 8, 6, 7; "
                      "D: 5, 3, 8. The scores are ordinal. Do the cakes differ?");
}

// "9 visitors an afternoon ... can cope with 12 at most": values that count
// things in a period, with no unit of time on any, are no wait or life; a
// capability of waiting times does not answer them, the count's does. Waits
// and lives said with their units, or the family named, still are.
TEST(Siblings, CountsInAPeriodAreNoWaitingTime) {
    const ReplyCase cases[] = {
        {"The food bank sees on average 14 families on a Saturday, arriving independently. The volunteers can serve 18 "
         "at most. How likely is it that a Saturday stays within that?",
         "SOLVED", "poisson_at_most", R"({"lam":14,"k":18})"},
        {"Taxis pass on average every 6 minutes. What is the chance I wait less than 4 minutes?", "SOLVED",
         "exponential_probability_below", R"({"x":4,"mean":6})"},
        {"Exponential distribution with mean 14: find P(X < 18).", "SOLVED", "exponential_probability_below",
         R"({"x":18,"mean":14})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Are the tills really different in how long people wait, or is it just
// chance?": three groups of data or more and a yes-or-no question whether
// they differ on average ask the comparison of their means, found without its
// name and told from the spread tests and the two-sample tests. A reason
// for ranks, a word of unsteadiness, or a question for each group's own
// average asks something else.
TEST(Siblings, SeveralGroupsComparedInPlainWords) {
    const ReplyCase cases[] = {
        {"We timed the queue at three tills. Till 1: 4.2, 3.8, 5.1, 4.6. Till 2: 5.5, 6.1, 4.9, 5.8. Till 3: 7.0, 6.4, "
         "7.8, 6.9. Are the tills really different in how long people wait on average, or is it just chance?",
         "SOLVED", "one_way_anova", R"({"g1":[4.2,3.8,5.1,4.6],"g2":[5.5,6.1,4.9,5.8],"g3":[7.0,6.4,7.8,6.9]})"},
        {"Weight gain in grams on three feeds. Feed A: 31, 28, 35, 30. Feed B: 26, 30, 24, 27. Feed C: 36, 38, 35, 39. "
         "Is the difference in average gain real, or could it be luck?",
         "SOLVED", "one_way_anova", R"({"g1":[31,28,35,30],"g2":[26,30,24,27],"g3":[36,38,35,39]})"},
        {"Four wards, days patients stayed. Ward 1: 5, 7, 6, 8. Ward 2: 9, 11, 10, 12. Ward 3: 4, 5, 6, 5. Ward 4: 7, 8, "
         "7, 9. Do the wards really differ in their average stay?",
         "SOLVED", "one_way_anova", R"({"g1":[5,7,6,8],"g2":[9,11,10,12],"g3":[4,5,6,5],"g4":[7,8,7,9]})"},
        // Near misses: ranks asked for, spreads asked about, each group's own average.
        {"Three drivers' delivery times in minutes. Ann: 22, 25, 31, 24, 28. Bo: 20, 35, 18, 40, 27. Cy: 26, 27, 25, 28, "
         "26. Are some drivers more erratic than others?",
         "NEEDS_INPUT", "levene_test", nullptr},
        {"Four wards, days patients stayed. Ward 1: 5, 7, 6, 8. Ward 2: 9, 11, 10, 12. Ward 3: 4, 5, 6, 5. Ward 4: 7, 8, "
         "7, 9. What is the average stay on each ward?",
         "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Only ratings: the groups are compared by ranks, not by their means.
    expect_reply("Customers rated three cafes from 1 to 10. Cafe A: 7, 8, 6, 9, 7. Cafe B: 4, 5, 6, 3, 5. Cafe C: 8, "
                 "9, 9, 7, 10. These are only ratings, not real measurements. Do the cafes differ?",
                 "SOLVED", "kruskal_wallis", R"({"g1":[7,8,6,9,7],"g2":[4,5,6,3,5],"g3":[8,9,9,7,10]})");
    // Lists of one length, each a unit that took every treatment, are blocks and no groups of their own.
    expect_reply("Five students each sat all three versions of the quiz. Sam: 12, 15, 11. Lee: 14, 16, 13. Kim: 10, 12, "
                 "9. Ray: 15, 17, 14. Jo: 11, 14, 10. Do the versions differ in average score?",
                 "SOLVED", "randomized_block_anova", nullptr);
    expect_reply("Each of four machines ran all three programs. Machine 1: 31.2, 30.1, 32.4; Machine 2: 33.5, 32.0, "
                 "34.1; Machine 3: 29.8, 29.0, 30.9; Machine 4: 32.2, 31.4, 33.0. Do the programs really differ?",
                 "SOLVED", "randomized_block_anova", nullptr);
}

// The quartiles asked with no word of values standing apart are the
// summary's; a cut-off a share of the data lies below is no fence either;
// outliers named keep the outlier rule.
TEST(Siblings, QuartilesAndCutOffsAreNoOutliers) {
    const ReplyCase cases[] = {
        {"Work out Q1, Q3 and the IQR for 4, 8, 15, 16, 23, 42, 7, 11.", nullptr, "five_number_summary", nullptr},
        {"Which of 4, 8, 15, 16, 23, 42, 7, 11 are outliers, using Q1 and Q3?", "SOLVED", "iqr_outliers",
         R"({"x":[4,8,15,16,23,42,7,11]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Delivery times in days: 2, 3, 3, 4, 5, 3, 2, 9, 4, 3, 6, 4. What delivery time do all but a "
                      "small share of orders beat?");
    expect_not_solved("Using the quartiles, which of these readings should be flagged as odd ones out: 12, 14, 13, "
                      "15, 40, 14, 13?");
}

}  // namespace
}  // namespace qv::stats
