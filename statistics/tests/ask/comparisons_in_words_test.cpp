// Comparisons said in plain words, with no method named: counts of totals in
// several groups, a change per unit more of a measure, and one sample held
// against a value someone states.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// The capability a question opens, whatever its outcome; empty for none.
std::string capability_of(const char* question) {
    const json::Value r = answer_question(statistics_model(), question);
    return r.get("capability").is_null() ? std::string() : std::string(r.get("capability").as_string());
}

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

}  // namespace
}  // namespace qv::stats
