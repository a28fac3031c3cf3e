// Tests, comparisons and relations told in everyday words: two groups of
// different sizes compared, two measures varying together in their own
// units, a forecast's errors following on from one another, the same people
// trying both of two things, a level held against a target, and a strength of
// relation already worked out asked whether it is real.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "Ann's took 12, 15, 11, 14; Raj's took 16, 18, 15, 17, 19, 16": lists of
// different lengths cannot pair the same units, so their levels compared are
// two independent samples. Lists from units measured twice stay paired, and
// spreads said to be alike still name the pooled test.
TEST(RelationsInEverydayWords, GroupsOfDifferentSizesAreIndependent) {
    expect_opened({
        {"Morning bakes took 41, 44, 39, 46, 43 minutes and the evening bakes 48, 51, 47, 50, 49, 52 minutes. Are the "
         "evening bakes slower?",
         "t_test_two_sample_pooled"},
        {"Ann's deliveries took 12, 15, 11, 14 minutes; Raj's took 16, 18, 15, 17, 19, 16. Is Raj really slower on "
         "average?",
         "t_test_two_sample_pooled"},
    });
    expect_not_opened({
        {"Morning bakes took 41, 44, 39, 46, 43 minutes and the evening bakes 48, 51, 47, 50, 49, 52 minutes. Are the "
         "evening bakes slower?",
         "paired_t_test"},
        {"Each of 6 runners ran the course in old shoes and in new shoes. Old: 41.2, 39.8, 44.0, 40.5, 42.1, 43.3. "
         "New: 40.1, 39.5, 42.7, 40.6, 41.0, 42.2. Are they quicker in the new shoes?",
         "t_test_two_sample_pooled"},
        {"Each of 6 runners ran the course in old shoes and in new shoes. Old: 41.2, 39.8, 44.0, 40.5, 42.1, 43.3. "
         "New: 40.1, 39.5, 42.7, 40.6, 41.0, 42.2. Are they quicker in the new shoes?",
         "welch_t_test"},
    });
}

// "How do they co-vary, in the original units?": two measures varying
// together, asked in their units, is their covariance; asked how closely,
// their correlation.
TEST(RelationsInEverydayWords, VaryingTogetherInTheirUnits) {
    expect_requests({
        {"Rain (mm) 3, 8, 1, 12, 6 and umbrellas sold 14, 30, 9, 41, 25. How do they co-vary, in the original units?",
         "covariance", R"({"x":[3,8,1,12,6],"y":[14,30,9,41,25]})", true},
        {"Rain (mm) 3, 8, 1, 12, 6 and umbrellas sold 14, 30, 9, 41, 25. How closely do they go together?",
         "pearson_correlation", R"({"x":[3,8,1,12,6],"y":[14,30,9,41,25]})", true},
    });
}

// "The errors from our forecast line ... does each week's follow on from the
// week before?": errors of a fit in time order asked whether they carry on
// are its residuals' serial link. Errors counted, with no such link asked,
// are only values.
TEST(RelationsInEverydayWords, ForecastErrorsFollowingOn) {
    expect_opened({
        {"The errors from our sales forecast line, week by week: 1.2, 0.8, -0.3, -1.1, -0.6, 0.4, 1.0, 0.7. Does each "
         "week's error follow on from the week before?",
         "durbin_watson"},
    });
    expect_not_opened({
        {"Typing errors from our staff this week: 3, 5, 2, 4, 6. What is the average?", "durbin_watson"},
    });
}

// "The same 50 diners tasted both sauces; 12 liked only the new one": yes or
// no from the same people on both things is a paired table. Two separate
// groups asked once each are not.
TEST(RelationsInEverydayWords, TheSamePeopleTryingBoth) {
    EXPECT_EQ(capability_of("The same 50 diners tasted both sauces. 18 liked both, 12 liked only the new one, 4 liked "
                            "only the old one and 16 liked neither. Do more of them like the new sauce?"),
              "mcnemar_test");
    expect_not_opened({
        {"We asked 60 shoppers about the old cola and a different 60 about the new one: 25 liked the old and 39 liked "
         "the new. Is the new one liked more?",
         "mcnemar_test"},
    });
}

// "Our target is 30 minutes: are we over target?": a target is a value the
// data are held against, and being over or under it is a verdict asked. The
// same target beside a plain average asked is no test.
TEST(RelationsInEverydayWords, ALevelHeldAgainstATarget) {
    expect_requests({
        {"Our target is 30 minutes per job. This week's jobs took 34, 29, 36, 38, 31, 35 minutes. Are we over target "
         "on average?",
         "t_test_one_sample", R"({"x":[34,29,36,38,31,35],"mu0":30})", true},
    });
    expect_not_opened({
        {"Our target is 30 minutes per job. This week's jobs took 34, 29, 36, 38, 31, 35 minutes. What is the average "
         "job time?",
         "t_test_one_sample"},
    });
}

// "The link came out at r = -0.41 across 36 schools: is it real?": a strength
// of relation already stated for a sample, asked whether it holds, is the test
// of that coefficient, its value read after the words that state it; with the
// two lists given it is worked out from them.
TEST(RelationsInEverydayWords, AStatedRelationAskedWhetherReal) {
    expect_requests({
        {"Over 40 stores the link between staff numbers and weekly sales came out at 0.38. Is that link real?",
         "correlation_t_test", R"({"r":0.38,"n":40})", true},
        {"Across 36 schools the link between class size and test score came out at r = -0.41. Is that link real, or "
         "could it be chance?",
         "correlation_t_test", R"({"r":-0.41,"n":36})", true},
        {"Class sizes 22, 25, 28, 30, 19 and scores 71, 68, 62, 60, 75. Is the link real?", "pearson_correlation",
         R"({"x":[22,25,28,30,19],"y":[71,68,62,60,75]})", true},
    });
    // Near misses: a table of counts asked whether its two ways are related
    // states no strength, and a whole number after such a phrase is none.
    expect_requests({
        {"Faults by line and shift - Line 1: 14 early, 9 late; Line 2: 8 early, 17 late; Line 3: 11 early, 12 late. "
         "Are line and shift related?",
         "chi_square_independence", R"({"table":[[14,9],[8,17],[11,12]]})", false},
    });
    expect_not_solved("Our survey came out at 40 stores and the link was strong. Is that link real?");
}

}  // namespace
}  // namespace qv::stats
