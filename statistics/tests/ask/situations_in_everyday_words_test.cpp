// Situations said in everyday words by people who do not know the method's
// name, read by the model's table of situations: a range asked at a level, a
// spread known from the maker or long records, a range around how much data
// vary, units measured twice, few cases in a 2 x 2 table, either of two
// groups compared, a total spread evenly, how far values sit from their
// average, a process kept within its limits, and scores that are only an order.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "Give me a 90% range for the average": a level written right before the
// range makes it an interval's limits, as "sure" would; the range of the
// data asked with no level stays the range.
TEST(SituationsInEverydayWords, ARangeAtALevelIsAnInterval) {
    expect_requests({
        {"Loaf weights in grams: 801, 795, 806, 799, 803, 797. Give me a 90% range for the average loaf weight.",
         "ci_mean_t", R"({"x":[801,795,806,799,803,797],"confidence":0.9})", true},
        {"What is the range of these loaf weights in grams: 801, 795, 806, 799, 803, 797?", "range",
         R"({"x":[801,795,806,799,803,797]})", true},
    });
}

// "Years of records show the readings scatter by 3": a spread known from the
// maker's sheet or long records, beside a mean of readings, gives the
// interval or test with the spread known. A standard deviation worked out
// from the readings is the sample's.
TEST(SituationsInEverydayWords, ASpreadKnownBeforehandIsNoEstimate) {
    expect_requests({
        {"Years of records show the kiln temperature scatters with a standard deviation of 4 degrees. Thirty-six "
         "readings this week averaged 1012.5 degrees. Give me a 95% range for the true average temperature.",
         "ci_mean_known_sigma", R"({"xbar":1012.5,"sigma":4,"n":36,"confidence":0.95})", true},
        {"Thirty-six readings this week averaged 1012.5 degrees, with a standard deviation of 4 degrees worked out "
         "from them. Give me a 95% range for the true average temperature.",
         "ci_mean_t_summary", R"({"xbar":1012.5,"s":4,"n":36,"confidence":0.95})", true},
    });
    EXPECT_EQ(capability_of("Years of records show the kiln temperature scatters with a standard deviation of 4 "
                            "degrees. Thirty-six readings this week averaged 1012.5 degrees against the usual 1010. Has "
                            "the kiln drifted?"),
              "z_test_mean");
}

// "Put a 90% range on how much the thickness varies": a range asked around
// how much one list varies is the interval of its spread, not of its mean.
TEST(SituationsInEverydayWords, ARangeAroundHowMuchDataVary) {
    EXPECT_EQ(capability_of("Slate thicknesses in mm: 8.1, 7.9, 8.3, 8.0, 8.2, 7.8, 8.1. Put a 90% range on how much "
                            "the thickness varies."),
              "ci_variance");
    expect_not_opened({
        {"Slate thicknesses in mm: 8.1, 7.9, 8.3, 8.0, 8.2, 7.8, 8.1. Put a 90% range on the average thickness.",
         "ci_variance"},
        {"Slate thicknesses in mm: 8.1, 7.9, 8.3, 8.0, 8.2, 7.8, 8.1. How much does the thickness vary?",
         "ci_variance"},
    });
}

// "Each runner ran it once in the old shoes and once in the new": two lists of
// one length from units measured twice are paired, though neither "paired"
// nor "before" and "after" is said. "Once" in a chance asked is no pairing.
TEST(SituationsInEverydayWords, UnitsMeasuredTwiceArePaired) {
    EXPECT_EQ(capability_of("Each of 6 cyclists rode the hill once on the old bike and once on the new one. Old: 71, "
                            "68, 75, 70, 73, 69. New: 69, 67, 72, 70, 71, 66. Are they quicker on the new bike?"),
              "paired_t_test");
    EXPECT_EQ(capability_of("Each of 7 plots was split in two halves, one half limed and the other not. Limed: 4.1, "
                            "3.8, 4.4, 4.0, 3.9, 4.3, 4.2. Not limed: 3.9, 3.7, 4.1, 4.0, 3.6, 4.0, 3.9. Does lime "
                            "make a difference?"),
              "paired_t_test");
    expect_not_opened({
        {"A fair coin is tossed once with the left hand and once with the right. What is the chance of two heads?",
         "paired_t_test"},
    });
}

// "Only a handful of calves": counts of a few cases in two groups, said to be
// few, asked whether the outcome goes with the group, are the exact test's.
// Counts of many cases are not.
TEST(SituationsInEverydayWords, FewCasesInATwoByTwoTable) {
    expect_requests({
        {"Only a handful of ewes: 4 of the 5 vaccinated ewes stayed healthy, and 1 of the 6 unvaccinated ones did. "
         "Is staying healthy linked to the jab?",
         "fisher_exact_test", R"({"table":[[4,1],[1,5]]})", true},
    });
    expect_not_opened({
        {"At the east farm 40 of 120 vaccinated ewes stayed healthy and 22 of 130 unvaccinated ones did. Is staying "
         "healthy linked to the jab?",
         "fisher_exact_test"},
    });
}

// "Is one loader more erratic than the other?": a comparison said of either
// group names no side, so the test is two-sided; a group named keeps its side.
TEST(SituationsInEverydayWords, EitherGroupComparedIsTwoSided) {
    expect_requests({
        {"Crate weights from two loaders. Loader A: 212, 208, 215, 210, 209, 214. Loader B: 220, 199, 225, 204, 218, "
         "196. Is one loader more erratic than the other?",
         "f_test_variances",
         R"({"x":[212,208,215,210,209,214],"y":[220,199,225,204,218,196],"alternative":"two-sided"})", true},
        {"Crate weights from two loaders. Loader A: 212, 208, 215, 210, 209, 214. Loader B: 220, 199, 225, 204, 218, "
         "196. Is loader B more erratic than loader A?",
         "f_test_variances", R"({"x":[212,208,215,210,209,214],"y":[220,199,225,204,218,196],"alternative":"less"})",
         true},
    });
}

// "If you spread the total evenly, how much a month?": the share of a total
// spread evenly over the values is their mean; counts asked whether they
// fall evenly are a goodness of fit.
TEST(SituationsInEverydayWords, ATotalSpreadEvenlyIsTheMean) {
    expect_requests({
        {"Gas used each month this year in kWh: 410, 390, 350, 300, 240, 200, 190, 210, 260, 320, 380, 420. If you "
         "spread the total evenly, how much is that per month?",
         "mean", R"({"x":[410,390,350,300,240,200,190,210,260,320,380,420]})", true},
        {"Visitors to the gallery each month: 410, 390, 350, 300, 240, 200. Are visitors spread evenly over the "
         "months?",
         "chi_square_goodness_of_fit", R"({"observed":[410,390,350,300,240,200]})", true},
    });
}

// "What's typical, not thrown by the one mansion?": a typical value asked
// not to be pulled by a few extreme values is no average, whichever
// capability the question then opens.
TEST(SituationsInEverydayWords, ATypicalValueNotPulledByExtremesIsNoMean) {
    expect_not_opened({
        {"House prices on my road in thousands: 250, 265, 240, 1200, 255, 260. What's a typical price, not thrown "
         "by the one mansion?",
         "mean"},
        {"Salaries in the team (k): 38, 41, 40, 39, 150. What's typical here, without the boss's pay pulling it up?",
         "mean"},
    });
    // near miss: a typical value with nothing said of extremes stays the mean
    EXPECT_EQ(capability_of("Receipts this week: 12.50, 8.20, 15.00, 9.80, 11.40. What's the typical amount?"), "mean");
}

// "How far do they typically stray from their average?": how far one list's
// values sit from their own average is their spread; a value held against
// an average someone expects is not.
TEST(SituationsInEverydayWords, HowFarValuesSitFromTheirAverage) {
    EXPECT_EQ(capability_of("How far do these ferry crossing times typically stray from their average, in minutes: 52, "
                            "61, 48, 56, 65, 50?"),
              "sample_standard_deviation");
    expect_not_opened({
        {"Ferry crossing times in minutes: 52, 61, 48, 56, 65, 50. Are they far from the average of 50 the timetable "
         "claims?",
         "sample_standard_deviation"},
    });
}

// "Is the damage rate staying under control?": values over time asked
// whether they stay within their own limits ask for a control chart; control
// said of something else, with no list, does not.
TEST(SituationsInEverydayWords, StayingWithinItsLimitsIsAControlChart) {
    EXPECT_EQ(capability_of("Each morning we check 80 tins for dents. Dented tins over 8 mornings: 3, 5, 2, 4, 8, 3, 1, "
                            "4. Is the denting rate staying under control?"),
              "p_chart");
    expect_not_opened({
        {"Is the heating under control of the timer, or does it come on by itself?", "p_chart"},
    });
}

// "The scores are really only an ordering": groups of scores said to be only
// an order are compared by ranks; without it, by their means.
TEST(SituationsInEverydayWords, ScoresThatAreOnlyAnOrder) {
    const char* scores = "Three potters' mugs were scored out of 10 by visitors. Potter A: 7, 8, 6, 9. Potter B: 5, 6, "
                         "4, 6, 5. Potter C: 8, 9, 9, 7. ";
    EXPECT_EQ(capability_of((std::string(scores) + "The scores are really only an ordering. Do the potters get "
                                                   "different scores?")
                                .c_str()),
              "kruskal_wallis");
    EXPECT_EQ(capability_of((std::string(scores) + "Do the potters get different scores?").c_str()), "one_way_anova");
}

}  // namespace
}  // namespace qv::stats
