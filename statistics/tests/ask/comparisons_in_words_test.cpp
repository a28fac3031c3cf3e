// Situations said in plain words, with no method named, read by the model's
// table of situations: counts of totals in several groups, a change per unit
// more of a measure, one sample held against a value someone states, groups
// of data compared by level, by ranks or within blocks, two measures linked,
// a prediction from a line, and an effect's size.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// The capability a question opens, whatever its outcome; empty for none.
// "45 of 300 caught flu at one site, 28 of 280 at the other: is it really
// different?": counts of totals in two groups asked whether they differ
// compare two shares; in three groups, the groups' table of counts. A chance asked of such counts, or a
// bound of a count, is no comparison.
TEST(ComparisonsInWords, CountsOfTotalsInGroupsCompared) {
    // "Worse" leaves open whether more or fewer of what was counted: the side is asked.
    expect_request("At the north depot 36 of 240 vans failed the safety check, and at the south depot 19 of 250 did. Is "
                   "the north depot really worse?",
                   "two_proportion_z_test", R"({"x1":36,"n1":240,"x2":19,"n2":250,"alternative":"less"})", false);
    expect_reply("Ponds with frogspawn this spring: 12 of 40 in the north valley, 25 of 45 in the middle valley and 9 of "
                 "38 in the south valley. Is frogspawn more common in some valleys than others?",
                 "SOLVED", "chi_square_independence", R"({"table":[[12,28],[25,20],[9,29]]})");
    // Near misses: a chance asked of drawn counts, and a bound of a count.
    EXPECT_NE(capability_of("A tray holds 40 eggs, 6 of them cracked. If I pick 5 of the 40 eggs, what is the probability "
                            "that 2 of them are cracked?"),
              "two_proportion_z_test");
    EXPECT_NE(capability_of("3 of 10 seeds usually fail. What is the chance that at least 4 of the next 12 seeds fail?"),
              "two_proportion_z_test");
}

// "For every extra hour of revision, how much higher is the mark?": two lists
// of one length and a change asked per unit more of one of them is the slope
// of the line through them. A change per unit beside a chance asked is no slope.
TEST(ComparisonsInWords, AChangePerUnitMoreIsTheSlope) {
    expect_request("Rainfall in mm: 10, 25, 40, 55, 70. Visitors: 950, 820, 700, 560, 430. By how much do visitor numbers "
                   "change for each extra mm of rain?",
                   "simple_linear_regression", R"({"x":[10,25,40,55,70],"y":[950,820,700,560,430]})", true);
    expect_request("Hours of sun: 2, 4, 5, 7, 9. Ice creams sold: 30, 45, 52, 70, 88. What does each extra hour of sun add "
                   "to sales?",
                   "simple_linear_regression", R"({"x":[2,4,5,7,9],"y":[30,45,52,70,88]})", false);
    // Near miss: a chance per extra unit, with no list.
    EXPECT_NE(capability_of("Each additional ticket costs 2 pounds. What is the probability of winning with 5 tickets?"),
              "simple_linear_regression");
}

// "The label says 250 ml; I measured 246, 249, 244, 251, 247: are we being
// short-changed?": one list of data, a value someone states and a question
// whether the data stray from it test the data against the value: its mean,
// or with a word of spread and none of averages, its spread. A value stated
// without a list, or a chance asked, is not so read.
TEST(ComparisonsInWords, OneSampleAgainstAStatedValue) {
    expect_request("The label says each bottle holds 250 ml. I measured six: 246, 249, 244, 251, 247, 245. Are we being "
                   "short-changed?",
                   "t_test_one_sample", R"({"x":[246,249,244,251,247,245],"mu0":250})", false);
    expect_request("The timetable promises the ferry crossing takes 40 minutes. My crossings took 44, 41, 46, 43, 45, 42, "
                   "47 minutes. Does it really take longer than they promise?",
                   "t_test_one_sample", R"({"x":[44,41,46,43,45,42,47],"mu0":40,"alternative":"greater"})", true);
    expect_request("The scale is supposed to be very steady, but weighing one bag five times gave 1002, 997, 1005, 994, "
                   "1003 g. Is it more variable than claimed?",
                   "chi_square_variance_test", R"({"x":[1002,997,1005,994,1003],"alternative":"greater"})", false);
    // Near misses: no list, and a chance of one reading.
    EXPECT_NE(capability_of("The label says 250 ml. Is that a lot for a bottle of juice?"), "t_test_one_sample");
    EXPECT_NE(capability_of("The label says 250 ml and fills vary: 246, 249, 244, 251, 247. What is the probability "
                            "that a bottle holds less than 245 ml?"),
              "t_test_one_sample");
}

// "Do the greenhouses differ?", "do the feeds make a difference to yield?":
// the words before the verdict name what is compared, not a result asked;
// a result named there ("do the variances differ?") is still heard as one.
TEST(ComparisonsInWords, WhatIsComparedSaidBeforeTheVerdict) {
    const char* heights = "Crop heights in cm from three greenhouses. East: 41, 44, 39, 42. West: 47, 49, 46, 50. "
                          "South: 43, 40, 45, 42. ";
    const std::string groups = std::string(heights) + "Do the greenhouses differ?";
    expect_reply(groups.c_str(), "SOLVED", "one_way_anova", R"({"g1":[41,44,39,42],"g2":[47,49,46,50],"g3":[43,40,45,42]})");
    expect_reply("Yield in kg per plot with three feeds. Feed one: 20, 22, 19, 21. Feed two: 25, 27, 24, 26. Feed three: "
                 "21, 23, 22, 20. Do the feeds make a difference to yield?",
                 "SOLVED", "one_way_anova", R"({"g1":[20,22,19,21],"g2":[25,27,24,26],"g3":[21,23,22,20]})");
    // Near misses: a result named before the verdict, or a word of nothing said
    // earlier, is not taken as what is compared.
    for (const char* asked : {"Do the variances differ?", "Do the medians differ?", "Do the soils differ?"}) {
        const std::string q = std::string(heights) + asked;
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_FALSE(r.get("capability").is_string() && r.get("capability").as_string() == "one_way_anova" &&
                     r.get("outcome").as_string() == "SOLVED")
            << q;
    }
}

// "How sure can we be about the share? 95% please": "how" and a word of
// sureness beside a level of confidence ask for the interval around the
// estimate. Without a level, or beside a chance asked, they ask no interval.
TEST(ComparisonsInWords, HowSureAnEstimateIsAskedWithALevel) {
    // A share's interval is found; which of its two intervals is left to the close siblings.
    {
        const json::Value r = answer_question(statistics_model(), "Of 250 voters polled, 110 backed the bypass. How sure can "
                                                                  "we be about the share of all voters who back it? 95% please.");
        EXPECT_EQ(json::write(r.get("request").get("inputs")), R"({"x":110,"n":250,"confidence":0.95})") << json::write(r);
        const std::string cap = r.get("capability").is_string() ? std::string(r.get("capability").as_string()) : "";
        EXPECT_TRUE(cap == "ci_proportion" || cap == "wilson_interval") << json::write(r);
    }
    expect_reply("Thirty crates averaged 18.4 kg with a standard deviation of 2.2 kg. How confident can we be about the "
                 "average crate weight, at 90%?",
                 "SOLVED", "ci_mean_t_summary", R"({"xbar":18.4,"s":2.2,"n":30,"confidence":0.9})");
    // Near misses: no level stated, and a chance asked.
    for (const char* q : {"How sure can we be that the coin is fair if it landed heads 61 times in 100 tosses?",
                          "Each seed sprouts with chance 0.6. How sure can we be that at least 3 of 10 seeds sprout?"}) {
        const json::Value r = answer_question(statistics_model(), q);
        const std::string cap = r.get("capability").is_string() ? std::string(r.get("capability").as_string()) : "";
        EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && (cap.starts_with("ci_") || cap == "wilson_interval")) << q;
    }
}

// Groups of data asked whether they differ: the shape of the lists (two,
// several, measured twice on the same units) and a qualifier (ratings,
// skewed values, spreads) choose among close siblings. A chance asked of
// such lists is no comparison.
TEST(ComparisonsInWords, GroupsComparedByTheirShapeAndQualifiers) {
    // Two separate lists, values a few of which run very long: by the rank-sum comparison.
    const std::string rank_sum = capability_of(
        "Days to settle a claim at two offices. East: 12, 15, 9, 14, 95, 11. West: 20, 24, 18, 130, 22, 25. A couple of "
        "claims took forever, so the averages are misleading. Does one office settle faster?");
    EXPECT_TRUE(rank_sum == "mann_whitney_u" || rank_sum == "mann_whitney_exact") << rank_sum;
    // Three separate lists, a few very long values: by ranks, not by averages.
    expect_reply("Minutes to unload at three docks, heavily skewed by a few very long jobs. Dock A: 12, 15, 11, 60, 14. "
                 "Dock B: 20, 22, 19, 24, 21. Dock C: 13, 12, 45, 14, 16. Do the docks differ?",
                 nullptr, "kruskal_wallis", R"({"g1":[12,15,11,60,14],"g2":[20,22,19,24,21],"g3":[13,12,45,14,16]})");
    // Three separate lists asked whether they differ on average.
    expect_reply("Litres of milk per cow on three feeds. Hay: 21, 23, 20, 22. Silage: 25, 27, 26, 24. Pasture: 22, 21, 24, "
                 "23. Do the feeds really give different yields on average?",
                 nullptr, "one_way_anova", R"({"g1":[21,23,20,22],"g2":[25,27,26,24],"g3":[22,21,24,23]})");
    // Near miss: a chance asked of such lists.
    EXPECT_NE(capability_of("Litres of milk per cow on three feeds. Hay: 21, 23, 20, 22. Silage: 25, 27, 26, 24. Pasture: "
                            "22, 21, 24, 23. What is the probability that a cow on hay gives more than 22 litres?"),
              "one_way_anova");
}

// "use a non-parametric test", "normality cannot be assumed": a call for a
// method that does not rest on normal data chooses the rank test of the
// design even where a test is asked in words; data said to be normal, or a
// correlation asked, keep their own methods.
TEST(ComparisonsInWords, ACallForARankMethodBesideATestAsked) {
    EXPECT_EQ(capability_of("Tread depth after a year on two tyre brands. Brand X: 4.1, 3.2, 5.0, 2.9, 4.4, 3.8. Brand Y: "
                            "5.2, 6.1, 4.9, 6.6, 5.8, 7.0. Normality cannot be assumed, so use a non-parametric test."),
              "mann_whitney_u");
    const std::string signed_rank = capability_of(
        "Heart rate of the same 7 runners before and after a drink: before 72, 80, 68, 75, 90, 77, 83; after 70, 76, 69, "
        "71, 84, 75, 79. The differences are not normally distributed; use a rank-based test on the pairs.");
    EXPECT_TRUE(signed_rank == "wilcoxon_signed_rank" || signed_rank == "wilcoxon_signed_rank_exact") << signed_rank;
    EXPECT_EQ(capability_of("Plot A: 30, 35, 28, 33; Plot B: 41, 39, 44, 40; Plot C: 29, 31, 27, 30. The data are not "
                            "normal; test whether the plots differ."),
              "kruskal_wallis");
    // Near misses: normal data compared by a t-test, a correlation asked of data not normal.
    const std::string t_test = capability_of("Brand X: 4.1, 3.2, 5.0, 2.9, 4.4, 3.8. Brand Y: 5.2, 6.1, 4.9, 6.6, 5.8, 7.0. "
                                             "The readings are normal; compare the means with a t-test.");
    EXPECT_TRUE(t_test == "t_test_two_sample_pooled" || t_test == "welch_t_test") << t_test;
    EXPECT_NE(capability_of("Two measures on the same 8 fields, rain: 30, 42, 25, 51, 38, 44, 29, 35 and yield: 3.1, 3.9, "
                            "2.8, 4.6, 3.5, 4.0, 3.0, 3.3. The data are not normal. How strongly are they correlated?"),
              "mann_whitney_u");
}

// "the two lines vary by about the same amount": equal spreads said in plain
// words beside two separate groups compared choose the pooled test of means;
// a question whether one varies more asks about the spreads themselves.
TEST(ComparisonsInWords, EqualSpreadsSaidInPlainWords) {
    EXPECT_EQ(capability_of("Cartons filled on line one: 1002, 998, 1005, 1001, 999 ml and on line two: 995, 997, 993, 996, "
                            "994, 998 ml. The two lines vary by about the same amount. Do they fill different amounts on "
                            "average?"),
              "t_test_two_sample_pooled");
    EXPECT_NE(capability_of("Cartons filled on line one: 1002, 998, 1005, 1001, 999 ml and on line two: 995, 997, 993, 996, "
                            "994, 998 ml. Does line two vary more than line one?"),
              "t_test_two_sample_pooled");
}

// "H0: μ1 = μ2 = μ3": a null hypothesis that writes every group's mean equal
// is the comparison of the group means; one of equal variances is not.
TEST(ComparisonsInWords, ANullOfEqualMeansOverSeveralGroups) {
    EXPECT_EQ(capability_of("Lab 1: 8.2, 8.5, 8.1, 8.4\nLab 2: 9.0, 9.3, 8.8, 9.1\nLab 3: 8.3, 8.0, 8.6, 8.2\nH0: μ1 = "
                            "μ2 = μ3 against H1: not all means equal."),
              "one_way_anova");
    EXPECT_NE(capability_of("Lab 1: 8.2, 8.5, 8.1, 8.4\nLab 2: 9.0, 9.3, 8.8, 9.1\nLab 3: 8.3, 8.0, 8.6, 8.2\nH0: "
                            "σ1² = σ2² = σ3² against H1: not all variances equal."),
              "one_way_anova");
}

// Rows of blocks, each unit given every treatment: the comparison within
// blocks. Two lists of the same units are pairs, not blocks.
TEST(ComparisonsInWords, UnitsGivenEveryTreatmentAreBlocks) {
    expect_reply("Three glues were each tried on four kinds of timber, every timber got all three glues. Strength: "
                 "oak: 31, 35, 29; pine: 24, 28, 22; ash: 33, 36, 30; elm: 27, 31, 25. Do the glues differ in strength?",
                 nullptr, "randomized_block_anova", nullptr);
    EXPECT_NE(capability_of("The same nine runners ran 5 km on old shoes and new shoes. Old: 25.1, 26.3, 24.8, 27.0, 25.9, "
                            "26.1, 24.5, 25.5, 26.8. New: 24.6, 25.9, 24.9, 26.2, 25.1, 25.8, 24.0, 25.2, 26.1. Did "
                            "the shoes make a difference?"),
              "randomized_block_anova");
}

// Two lists of one length asked whether the measures go together, or
// whether two orderings agree, or a value of one for a given value of the
// other: the correlation, the rank correlation and the prediction.
TEST(ComparisonsInWords, TwoMeasuresLinkedOrPredicted) {
    expect_reply("Weekly ads placed: 3, 5, 2, 8, 6, 4, 7. Enquiries that week: 14, 22, 11, 35, 27, 18, 30. Are the ads "
                 "and the enquiries linked?",
                 nullptr, "pearson_correlation", R"({"x":[3,5,2,8,6,4,7],"y":[14,22,11,35,27,18,30]})");
    // Either correlation of ranks reads two orderings.
    const std::string orders = capability_of("Two chefs put six cakes in order of taste. Chef A: 1, 2, 3, 4, 5, 6. Chef B: "
                                             "2, 1, 3, 5, 4, 6. How well do the two chefs agree on the order?");
    EXPECT_TRUE(orders == "spearman_correlation" || orders == "kendall_tau") << orders;
    expect_reply("Years of service: 2, 4, 6, 8, 10. Salary (k): 28, 31, 35, 38, 42. What salary would I expect for "
                 "someone with 12 years?",
                 nullptr, "regression_prediction", R"({"x":[2,4,6,8,10],"y":[28,31,35,38,42],"x0":12})");
    // Near miss: lists of different lengths are no pairs of one unit.
    EXPECT_NE(capability_of("Ads in spring: 3, 5, 2, 8. Ads in autumn: 6, 4, 7, 9, 5, 3. Are spring and autumn linked?"),
              "pearson_correlation");
}

// "How big is the difference, in standard deviations?": the size of an
// effect, not whether it is real.
TEST(ComparisonsInWords, TheSizeOfAnEffect) {
    expect_reply("Reading scores with the new phonics scheme: 55, 61, 58, 64, 60; without it: 50, 53, 49, 56, 52. How "
                 "large is the effect, as a standardised difference?",
                 nullptr, "cohens_d", R"({"x":[55,61,58,64,60],"y":[50,53,49,56,52]})");
}

}  // namespace
}  // namespace qv::stats
