// How the question reader reads two groups: their summaries told in words or
// symbols, the size of each group, and a group named again in the request.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "mean1 50.2 sd1 5.1": a summary word with its group's number names that
// group's input, as "m1" does. A number that no group has, or a word that is
// no summary, names nothing; a value left out is still asked for.
TEST(TwoGroups, NumberedSummaryWordsNameTheirGroup) {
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

// Two groups' summaries with the first group named again in the request
// ("is the mean of group 1 greater?") are still read; the second group named
// there first, whose side would turn round, leaves them unplaced.
TEST(TwoGroups, GroupLabelSaidAgainInTheRequest) {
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

// "Means 41.2 and 38.5, standard deviations 3.1 and 4.0, and sample sizes 12
// and 14": each kind named in the plural for both groups at once, the first
// of each pair the first group's. A singular name before "and" and a count
// ("SD 0.6 and 12 people") still reads the count as the size.
TEST(TwoGroups, SummariesGivenInPairsOfEachKind) {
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

// "30 patients on drug A had a mean of 5.1 (s = 1.2) and 28 on drug B had
// 4.6 (s = 1.4)": the second count names its things no more; the level of
// the test is no group's value.
TEST(TwoGroups, SecondGroupCountWithoutItsNoun) {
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

// Two groups' summaries beside a year that dates the study, with means
// given as percentages, or a second sample counted as "a sample of 40".
TEST(TwoGroups, TwoGroupSummariesWithYearsPercentMeansAndSampleCounts) {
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

// "Group 1: m1 = ..., group 2: m2 = ...": the labels name the groups whose
// symbols carry their numbers. Named again in the request, they stay names
// when the first group is named first; a side said of the second group is
// left to be checked.
TEST(TwoGroups, GroupLabelsBesideNumberedSymbols) {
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
TEST(TwoGroups, TwoGroupsCountedInWordsBesideSummaries) {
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
TEST(TwoGroups, GroupSizesLeftUnnamedBesideNamedSummaries) {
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

// The size of each group said after its things: "30 loaves from each oven",
// "40 pens each.", "50 cows on each of two feeds".
TEST(TwoGroups, SizeOfEachGroupSaidAfterItsThings) {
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

// "randomise 60 patients to each arm": the number shared out to each group
// is the size per group.
TEST(TwoGroups, SizeSharedOutToEachGroup) {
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

// "45 pupils taught by each method": the counted things, what was done to
// them and "each" before the group word make the count a size per group.
TEST(TwoGroups, CountTreatedByEachGroupIsPerGroup) {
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

// The size of each group written with "per" or "in each", also when the
// groups themselves are counted; two such numbers leave the size open.
TEST(TwoGroups, TheSizeSharedOutPerGroup) {
    const ReplyCase cases[] = {
        {"Two fertilisers are compared on 25 plots per fertiliser; power of the two-sample "
         "z-test for effect size 0.6 at alpha 0.05?",
         "SOLVED", "power_two_sample_z", R"({"d":0.6,"n":25,"alpha":0.05})"},
        {"power of a two-sample z test, 90 per arm, d = 0.2, alpha 0.1", "SOLVED", "power_two_sample_z",
         R"({"d":0.2,"n":90,"alpha":0.1})"},
        {"Two clinics enrol 50 patients in each of the two groups. Power of the two-sample z-test for d = 0.4 at "
         "alpha = 0.05?",
         "SOLVED", "power_two_sample_z", R"({"d":0.4,"n":50,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean, SD and size per group, with no list of values: the method named is
// read in its summary-statistics form, not as the one that needs raw data;
// written lists still go to the raw-data form.
TEST(TwoGroups, SummariesOfGroupsWithoutTheirData) {
    const ReplyCase cases[] = {
        {"Two shops, Welch test please: shop 1 average basket 23.5 euros, SD 6.1, 40 receipts; shop 2 average "
         "basket 27.0 euros, SD 7.4, 38 receipts.",
         "NEEDS_INPUT", "t_test_summary_statistics",
         R"({"m1":23.5,"s1":6.1,"n1":40,"m2":27.0,"s2":7.4,"n2":38,"variance":"welch"})"},
        {"Pooled t-test for line A 5.2, 5.6, 4.9, 5.1 and line B 4.7, 4.4, 4.9, 4.6", "SOLVED",
         "t_test_two_sample_pooled", R"({"x":[5.2,5.6,4.9,5.1],"y":[4.7,4.4,4.9,4.6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two groups' summaries told in words: a size after "size" or before a
// counted noun ("18 male runners"), a deviation after a currency sign, the
// groups named by one word numbered 1 and 2 ("lab 1 ... lab 2"), and a
// sample mean or deviation written with its group's number ("x̄1", "sd2").
TEST(TwoGroups, TwoGroupsSummariesToldInWords) {
    const ReplyCase cases[] = {
        {"A two-sample test on summaries: 18 male runners averaged 41.2 min (SD 3.9); 22 female runners averaged 44.0 "
         "min (SD 4.4). Pooled variance. Is there a difference?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":41.2,"s1":3.9,"n1":18,"m2":44.0,"s2":4.4,"n2":22,"variance":"pooled"})"},
        {"Shop X: average bill $31.40, standard deviation $6.20, 45 receipts. Shop Y: average bill $28.90, standard "
         "deviation $7.10, 50 receipts. Variances assumed unequal. Test whether the mean bills differ.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":31.40,"s1":6.20,"n1":45,"m2":28.90,"s2":7.10,"n2":50,"variance":"welch","alternative":"two-sided"})"},
        {"Lab 1 reported mean 7.4 (SD 0.6, n = 16) and lab 2 reported mean 7.0 (SD 0.9, n = 19). Welch t-test, "
         "two-sided.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":7.4,"s1":0.6,"n1":16,"m2":7.0,"s2":0.9,"n2":19,"variance":"welch","alternative":"two-sided"})"},
        {"x̄1 = 12.5, sd1 = 2.1, n1 = 20; x̄2 = 11.2, sd2 = 2.6, n2 = 24; variances are equal; H1: μ1 > μ2",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":12.5,"s1":2.1,"n1":20,"m2":11.2,"s2":2.6,"n2":24,"variance":"pooled","alternative":"greater"})"},
        {"Two-sample t-test from summary statistics: mean 14.1, SD 2.2, 20 plots; mean 12.9, SD 2.8, 24 plots. The "
         "variances are equal. Test whether the means differ.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":14.1,"s1":2.2,"n1":20,"m2":12.9,"s2":2.8,"n2":24,"variance":"pooled","alternative":"two-sided"})"},
        {"Are older drivers slower to react? Group 1 (older): mean 0.82 s, sd 0.11 s, n 25. Group 2 (younger): mean "
         "0.74 s, sd 0.09 s, n 28. Welch test, one-sided, greater.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":0.82,"s1":0.11,"n1":25,"m2":0.74,"s2":0.09,"n2":28,"variance":"welch","alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the probability that a bulb is faulty is 0.02 ... 40 bulbs": a chance of
// any one of the counted things makes each a trial; two counts of things
// ("40 seeds in 5 pots") leave the trials unread.
TEST(TwoGroups, AChanceOfOneOfTheCountedThings) {
    const ReplyCase cases[] = {
        {"The chance that a bulb is faulty is 0.02. If 40 bulbs are fitted, what is the probability that at least "
         "one is faulty?",
         "SOLVED", "probability_at_least_one", R"({"p":0.02,"n":40})"},
        {"The chance that a seed sprouts is 0.8. I plant 40 seeds. What is the probability that at least 30 "
         "sprout?",
         "SOLVED", "binomial_at_least", R"({"n":40,"k":30,"p":0.8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("The chance that a seed sprouts is 0.8. I plant 40 seeds in 5 pots. What is the probability "
                      "that at least 30 sprout?");
}

// "claims that the mean weight of his large white loaves is 800 g": the
// claimed value after a long phrase of what is claimed, in its sentence. A
// claim of another measure ("a standard deviation of 8 g") is no claimed mean.
TEST(TwoGroups, ClaimedValueAfterALongPhrase) {
    const ReplyCase cases[] = {
        {"A baker claims that the mean weight of his large white loaves is 800 g. Weights of 6 loaves: 790, 805, "
         "780, 795, 810, 785. Test the claim with a t-test at the 5% level.",
         "SOLVED", "t_test_one_sample", R"({"x":[790,805,780,795,810,785],"mu0":800})"},
        {"A baker claims that the weight of his large white loaves has a standard deviation of 8 g. Weights of 6 "
         "loaves: 790, 805, 780, 795, 810, 785. Test the claim with a t-test at the 5% level.",
         "NEEDS_INPUT", "t_test_one_sample", R"({"x":[790,805,780,795,810,785]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Claims paid per branch", "the claims", "Target audience ages: 24, 31, ...":
// a claim word naming what was counted or measured, or a cue word before a
// list of values, claims no value; a claim said of one value still does.
TEST(TwoGroups, ClaimWordsNamingTheThingsMeasured) {
    const ReplyCase cases[] = {
        {"Claims settled per branch this month (\u00a3k): 3.1, 2.7, 4.4, 3.0, 2.6. Run a one-sample t-test on them.",
         "NEEDS_INPUT", "t_test_one_sample", R"({"x":[3.1,2.7,4.4,3.0,2.6]})"},
        {"We logged the claims each day: 14, 9, 12, 11, 16. Is the mean above 10? One-sample t test.", "SOLVED",
         "t_test_one_sample", R"({"x":[14,9,12,11,16],"mu0":10,"alternative":"greater"})"},
        {"Benchmark timings (ms)\n41.2\n39.8\n42.5\n40.1\n43.0\nt test: is the mean time above 40 ms?", "SOLVED",
         "t_test_one_sample", R"({"x":[41.2,39.8,42.5,40.1,43.0],"mu0":40,"alternative":"greater"})"},
        // Near misses: a claim, a promise or a target of one value.
        {"The maker claims 500 g. Packs weighed 497, 502, 495, 499, 494 g. One-sample t-test.", "SOLVED",
         "t_test_one_sample", R"({"x":[497,502,495,499,494],"mu0":500})"},
        {"Their claim is 40 hours. Battery lives: 38, 41, 37, 39, 36 hours. Test it with a t-test.", "SOLVED",
         "t_test_one_sample", R"({"x":[38,41,37,39,36],"mu0":40})"},
        {"Target 25.0 mm. Shafts measured 24.8, 25.1, 24.9, 24.7, 25.0 mm; one sample t test please.", "SOLVED",
         "t_test_one_sample", R"({"x":[24.8,25.1,24.9,24.7,25.0],"mu0":25.0})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
