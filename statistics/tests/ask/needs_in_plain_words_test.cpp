// Tests, comparisons and relations asked by people who do not know the
// method's name, in more of their own words: a change for each degree or
// year, two measures going with each other, how big a difference really is,
// counts coming equally across days, answers given before only or after
// only, several groups the same on average, spreads the same across groups
// and things described by a word of a test.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "How much less gas for each degree warmer?": a change asked per unit of
// the other measure, said with its unit or a verb of going up, is the slope.
// A list of degrees asked its average is no such change.
TEST(NeedsInPlainWords, ChangeForEachUnitOfTheOther) {
    expect_requests({
        {"How much less gas do we burn for each degree warmer? Temperature (°C): 1, 4, 7, 10, 13. Gas (m³): 30, 26, "
         "21, 18, 14.",
         "simple_linear_regression", R"({"x":[1,4,7,10,13],"y":[30,26,21,18,14]})", true},
        {"Years on the job 1, 3, 5, 7, 9 and weekly pay 410, 455, 490, 540, 585. By how much does the pay go up per "
         "year?",
         "simple_linear_regression", R"({"x":[1,3,5,7,9],"y":[410,455,490,540,585]})", true},
    });
    expect_not_opened({
        {"Temperatures this week: 12, 15, 11, 14, 13 degrees. What is the average?", "simple_linear_regression"},
        {"Calls per weekday: 40, 52, 47, 38, 43. What is the average per day?", "simple_linear_regression"},
    });
}

// "How tightly do the two go with each other?", "how big a difference is
// that really?": a relation and the size of a difference asked in everyday
// words. One list asked how tightly its values bunch is neither.
TEST(NeedsInPlainWords, RelationAndSizeOfADifference) {
    expect_opened({
        {"Rainfall (mm) 20, 35, 15, 40, 30 and mushrooms picked 12, 20, 9, 25, 17. How tightly do the two go with each "
         "other?",
         "pearson_correlation"},
        {"Kiln firings with the new glaze scored 7, 8, 6, 9, 8 and with the old glaze 5, 6, 5, 7, 6. I can see the new "
         "one is better, but how big a difference is that really?",
         "cohens_d"},
    });
    expect_not_opened({
        {"Rainfall this week in mm: 20, 35, 15, 40, 30. How tightly are the values bunched around their middle?",
         "pearson_correlation"},
        {"Kiln firings with the new glaze scored 7, 8, 6, 9, 8 and with the old glaze 5, 6, 5, 7, 6. Is the new glaze "
         "really better?",
         "cohens_d"},
    });
}

// "Do calls come equally across the week?": counts asked whether they fall
// evenly are held against equal shares; the same counts asked their average
// are only values.
TEST(NeedsInPlainWords, CountsComingEquallyAcross) {
    expect_requests({
        {"Calls per weekday: 40, 52, 47, 38, 43. Do calls come equally across the week?", "chi_square_goodness_of_fit",
         R"({"observed":[40,52,47,38,43]})", true},
    });
    expect_not_opened({
        {"Calls per weekday: 40, 52, 47, 38, 43. What is the average per day?", "chi_square_goodness_of_fit"},
    });
}

// "30 would both times, 20 after only, 6 before only, 34 neither time": the
// same people answering twice, told by when each said yes, are a paired
// table. Two groups asked once each are not.
TEST(NeedsInPlainWords, AnswersBeforeOnlyOrAfterOnly) {
    expect_requests({
        {"The same 90 shoppers were asked before and after the advert whether they would buy. 30 would both times, 20 "
         "would after only, 6 would before only and 34 would neither time. Did the advert change minds?",
         "mcnemar_test", R"({"table":[[30,20],[6,34]]})", true},
    });
    expect_not_opened({
        {"We asked 90 shoppers before the advert and a different 80 after it: 36 and 45 would buy. Did the advert "
         "change minds?",
         "mcnemar_test"},
    });
}

// "Are the ovens the same on average?": 'same' asking whether
// levels are alike names no units shared by the lists, so the groups stay
// separate; "the same four tasters" still scored every ale, and a spread
// asked the same across groups compares their spreads, not their levels.
TEST(NeedsInPlainWords, SameLevelsSameSpreadsOrSameUnits) {
    expect_requests({
        {"Loaves from three ovens weighed (g): oven A 402, 398, 405, 401; oven B 410, 412, 409, 414; oven C 399, 403, "
         "400, 402. Are the three ovens the same on average?",
         "one_way_anova", R"({"g1":[402,398,405,401],"g2":[410,412,409,414],"g3":[399,403,400,402]})", true},
    });
    expect_not_opened({
        {"The same four tasters scored three ales: taster 1: 6, 7, 5; taster 2: 5, 7, 4; taster 3: 7, 8, 6; taster 4: "
         "6, 6, 5. Do the ales differ?",
         "one_way_anova"},
        {"Is the spread the same for all three machines? Machine A: 10.1, 10.3, 9.9, 10.2, 10.0. Machine B: 9.5, 10.8, "
         "9.2, 10.9, 10.4. Machine C: 10.0, 10.1, 10.2, 9.9, 10.0.",
         "one_way_anova"},
    });
}

// "Three hop varieties went into our test brews": a word of a test before
// the plural it describes names the things measured, so the groups compared
// are still heard; a test asked for, or its statistics, keeps the question
// to the words it says.
TEST(NeedsInPlainWords, TestBeforeThePluralItDescribes) {
    expect_opened({
        {"Three hop varieties went into our test brews. Cascade 38, 41, 40, 37; Fuggle 30, 33, 31, 29; Saaz 26, 28, "
         "27, 30. Do the hops differ in bitterness?",
         "one_way_anova"},
    });
    expect_not_opened({
        {"Cascade 38, 41, 40, 37; Fuggle 30, 33, 31, 29; Saaz 26, 28, 27, 30. Do the hops differ in bitterness? Give "
         "me the test statistics.",
         "one_way_anova"},
        {"Cascade 38, 41, 40, 37; Fuggle 30, 33, 31, 29; Saaz 26, 28, 27, 30. Do the hops differ in bitterness? Which "
         "test do I use?",
         "one_way_anova"},
    });
}

}  // namespace
}  // namespace qv::stats
