// The question reader on where stated numbers go: counts and shares per
// category, group labels beside numbered symbols, and the count of groups
// said in words beside two groups' summaries.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "55 were white, 38 brown and 27 rye": a verb between a count and its
// category still makes a count per category; shares of the whole a few words
// apart in one clause are the expected split. Shares that do not make up the
// whole are no split, and weights written apart stay as they were.
TEST(PlacingAsk, CountsAndSharesPerCategoryInSentences) {
    const ReplyCase cases[] = {
        {"A bakery says 40% of its loaves are white, 35% brown and 25% rye. Of 120 loaves we bought, 55 were white, "
         "38 brown and 27 rye. Use a chi-square goodness-of-fit test.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[55,38,27],"proportions":[0.4,0.35,0.25]})"},
        {"A seed mix is sold as 50% of seeds clover, 30% rye grass and 20% fescue. In a tray of 90 seedlings, 41 are "
         "clover, 30 are rye grass and 19 are fescue. Chi-square goodness-of-fit test.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[41,30,19],"proportions":[0.5,0.3,0.2]})"},
        {"In a tray of 90 seedlings, 41 clover, 30 rye grass and 19 fescue. Chi-square goodness-of-fit test for equal "
         "shares.",
         nullptr, "chi_square_goodness_of_fit", R"({"observed":[41,30,19]})"},
        {"A bakery says 40% of its loaves are white, 35% brown and 20% rye. Of 120 loaves we bought, 55 were white, "
         "38 brown and 27 rye. Use a chi-square goodness-of-fit test.",
         "NEEDS_INPUT", "chi_square_goodness_of_fit", nullptr},
        {"A bakery says its loaves are 40% white, 35% brown and 25% rye. We bought 55 white, 38 brown and 27 rye. "
         "Chi-square goodness-of-fit test.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[55,38,27],"proportions":[0.4,0.35,0.25]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Group 1: m1 = ..., group 2: m2 = ...": the labels name the groups whose
// symbols carry their numbers. Named again in the request, they stay names
// when the first group is named first; a side said of the second group is
// left to be checked.
TEST(PlacingAsk, GroupLabelsBesideNumberedSymbols) {
    const ReplyCase cases[] = {
        {"Group 1: m1 = 54.2, s1 = 6.1, n1 = 25; group 2: m2 = 50.8, s2 = 7.4, n2 = 21. Welch t-test, H1: mu1 > mu2.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":54.2,"s1":6.1,"n1":25,"m2":50.8,"s2":7.4,"n2":21,"variance":"welch","alternative":"greater"})"},
        {"Sample 1: xbar1 = 12.5, s1 = 2.1, n1 = 30. Sample 2: xbar2 = 11.2, s2 = 2.4, n2 = 28. Two-sample t-test with "
         "unequal variances: is the mean of sample 1 greater than the mean of sample 2?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":12.5,"s1":2.1,"n1":30,"m2":11.2,"s2":2.4,"n2":28,"variance":"welch","alternative":"greater"})"},
        {"Sample 1: xbar1 = 12.5, s1 = 2.1, n1 = 30. Sample 2: xbar2 = 11.2, s2 = 2.4, n2 = 28. Two-sample t-test with "
         "unequal variances: is the mean of sample 2 greater than the mean of sample 1?",
         "NEEDS_INPUT", "t_test_summary_statistics", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the two population means", "between the two depots": "two" in words
// counts the groups wherever it stands; named as a value it stays a value.
TEST(PlacingAsk, TwoGroupsCountedInWordsBesideSummaries) {
    const ReplyCase cases[] = {
        {"Group 1 (n = 14) had a mean time of 31.5 with SD 4.2; group 2 (n = 17) had a mean of 28.9 with SD 5.0. "
         "Assuming equal variances, test whether the two population means differ.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":31.5,"s1":4.2,"n1":14,"m2":28.9,"s2":5.0,"n2":17,"variance":"pooled","alternative":"two-sided"})"},
        {"Two classes: class A has 25 pupils with mean 64 and standard deviation 8; class B has 22 pupils with mean "
         "60 and a standard deviation of two. Welch test.",
         "SOLVED", "t_test_summary_statistics", R"({"m1":64,"s1":8,"n1":25,"m2":60,"s2":2,"n2":22,"variance":"welch"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Kitchen A: 18 staff, mean 41.2, standard deviation 3.8": with both means
// and both spreads named, the whole numbers left unnamed count the groups;
// a number that cannot count stays unplaced.
TEST(PlacingAsk, GroupSizesLeftUnnamedBesideNamedSummaries) {
    const ReplyCase cases[] = {
        {"Two kitchens were timed. Kitchen A: 18 staff, mean 41.2 minutes, standard deviation 3.8. Kitchen B: 22 "
         "staff, mean 38.6 minutes, standard deviation 4.5. Assuming equal variances, do the mean times differ?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":41.2,"s1":3.8,"n1":18,"m2":38.6,"s2":4.5,"n2":22,"variance":"pooled","alternative":"two-sided"})"},
        {"Kitchen A: 18.5 staff, average 41.2, sd 3.8. Kitchen B: 22 staff, average 38.6, sd 4.5. Welch test.",
         "NEEDS_INPUT", "t_test_summary_statistics", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "do the means differ?" of two stated means asks whether the test finds a
// difference, not for a mean; "what is the mean of depot A?" is no test.
TEST(PlacingAsk, StatedMeansAskedWhetherTheyDiffer) {
    const ReplyCase cases[] = {
        {"Depot A: 16 drivers, mean 7.4 hours, standard deviation 1.2. Depot B: 20 drivers, mean 6.8 hours, standard "
         "deviation 1.5. Assuming equal variances, do the means differ?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":7.4,"s1":1.2,"n1":16,"m2":6.8,"s2":1.5,"n2":20,"variance":"pooled","alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "Depot A: 16 drivers, mean 7.4 hours, standard deviation 1.2. Depot B: 20 "
                                          "drivers, mean 6.8 hours, standard deviation 1.5. What is the mean of depot A?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "51 arrived more than 2 days late", "last at least 5,000 hours": of a test
// of counted events, a measure after words of comparison sets what is
// counted; it is no value, and its "more than" names no side. A value tested
// against ("is the mean more than 10 mm?") still does.
TEST(PlacingAsk, ThresholdOfACountedEventIsNoValue) {
    const ReplyCase cases[] = {
        {"Of 240 parcels sampled, 51 arrived more than 2 days late. The national rate is 18%. Test whether this "
         "depot's proportion differs from 18%.",
         "SOLVED", "proportion_z_test", R"({"x":51,"n":240,"p0":0.18,"alternative":"two-sided"})"},
        {"A maker claims that 90% of its bulbs last at least 5,000 hours. In a test of 300 bulbs, 262 lasted that "
         "long. Test whether the true proportion is less than claimed.",
         "SOLVED", "proportion_z_test", R"({"x":262,"n":300,"p0":0.9,"alternative":"less"})"},
        {"Of 200 calls, 46 lasted over 10 minutes. Find a 95% confidence interval for the proportion.", "SOLVED",
         "ci_proportion", R"({"x":46,"n":200,"confidence":0.95})"},
        {"A sample of 12 rods has lengths 10.4, 10.1, 10.6, 10.2, 10.5, 10.3, 10.7, 10.2, 10.4, 10.6, 10.3, 10.5 mm. "
         "Is the mean more than 10 mm? One-sample t-test.",
         "SOLVED", "t_test_one_sample",
         R"({"x":[10.4,10.1,10.6,10.2,10.5,10.3,10.7,10.2,10.4,10.6,10.3,10.5],"mu0":10,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "$4 for 12 kg, $6 for 9 kg": a price paid for an amount is a value with
// the amount as its weight; a count of items said with "for" is no pair.
TEST(PlacingAsk, ValueForAnAmountIsWeighted) {
    const ReplyCase cases[] = {
        {"weighted average price: $4 for 12 kg, $6 for 9 kg, $3 for 21 kg", "SOLVED", "weighted_mean",
         R"({"x":[4,6,3],"w":[12,9,21]})"},
        {"I paid 20 per hour for 10 hours, 25 per hour for 6 hours and 18 per hour for 14 hours. Weighted mean?",
         "SOLVED", "weighted_mean", R"({"x":[20,25,18],"w":[10,6,14]})"},
        {"Weighted mean for 3 items: 4, 6 and 3 with weights 12, 9 and 21.", "SOLVED", "weighted_mean",
         R"({"x":[4,6,3],"w":[12,9,21]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
