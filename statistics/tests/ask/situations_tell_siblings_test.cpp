// A situation heard in plain words tells its capability from a close sibling
// whose keywords or name share a word the setting happens to say.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "a typical price the one villa does not drag up": the situation heard
// names the median, which tells it from the five-number summary whose
// keywords hold the median too; the summary's own word said ("the
// quartiles") names the summary.
TEST(SituationsTellSiblings, ASituationNamingThisCapability) {
    const ReplyCase cases[] = {
        {"House prices in the street (thousands): 210, 225, 232, 240, 251, 980. What's a typical price that isn't "
         "dragged up by the one huge villa?",
         "SOLVED", "median", R"({"x":[210,225,232,240,251,980]})"},
        // Near misses: the sibling's own result asked, or its method named.
        {"House prices in the street (thousands): 210, 225, 232, 240, 251, 980. The one huge villa drags them up, so "
         "give the quartiles of the prices.",
         "SOLVED", "five_number_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "every judge tasted every tea ... do the teas differ?": of the situations
// of compared groups the one heard is blocks measured, not blocks ranked, so
// the block design's analysis of variance is told from the rank test of
// blocks though both speak of blocks; put in order, the rank test's
// situation is heard and the analysis of variance is not answered.
TEST(SituationsTellSiblings, TheSituationItsGroupChose) {
    expect_reply("Four judges each tasted all three of our teas, scoring them out of 10. Ann: 7, 5, 8; Raj: 6, 4, 7; Lee: "
                 "8, 6, 9; Kim: 5, 4, 7 (teas in the same order each time). Some judges are just more generous. Do the "
                 "teas differ?",
                 "SOLVED", "randomized_block_anova", nullptr);
    const json::Value r = answer_question(statistics_model(),
                                          "Four judges each tasted all three of our teas and put them in order of "
                                          "preference. Ann: 2, 3, 1; Raj: 2, 3, 1; Lee: 1, 3, 2; Kim: 2, 3, 1 (teas in the "
                                          "same order each time). Do the teas differ?");
    EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && r.get("capability").is_string() &&
                 r.get("capability").as_string() == "randomized_block_anova")
        << json::write(r);
}

// "assuming both groups have the same variance": the spread assumed alike,
// in the words of the class the pooled test's keywords speak, tells it from
// the test that does not pool; the assumption denied leaves the pooled test
// unanswered.
TEST(SituationsTellSiblings, EqualSpreadAssumedInOtherWords) {
    expect_reply("Two fertilisers were tried on plots. A: 21 24 19 23 25 22; B: 18 20 17 21 19 18. Assuming both groups "
                 "have the same variance, test whether the mean yields differ.",
                 "SOLVED", "t_test_two_sample_pooled",
                 R"({"x":[21,24,19,23,25,22],"y":[18,20,17,21,19,18],"alternative":"two-sided"})");
    const json::Value r = answer_question(statistics_model(),
                                          "Two fertilisers were tried on plots. A: 21 24 19 23 25 22; B: 14 26 17 29 11 "
                                          "18. Without assuming the same variance, test whether the mean yields differ.");
    EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && r.get("capability").is_string() &&
                 r.get("capability").as_string() == "t_test_two_sample_pooled")
        << json::write(r);
}

// "wins 2 dollars with a chance of 0.15 ... what does a card come to on
// average?": values given their chances are a chance variable's, not values
// with weights, and the average asked of them is its expected value. Shares
// of a grade said in percent are weights, no chances.
TEST(SituationsTellSiblings, ValuesWithTheirChancesAndTheirAverage) {
    const ReplyCase cases[] = {
        {"A prize draw pays 0, 5 or 50 dollars with chances 0.9, 0.08 and 0.02. On average, what is one ticket worth?",
         "SOLVED", "discrete_random_variable", R"({"x":[0,5,50],"p":[0.9,0.08,0.02]})"},
        {"A game pays 0, 2 or 10 dollars with probabilities 0.7, 0.25 and 0.05. What do you expect to win per game?",
         "SOLVED", "discrete_random_variable", R"({"x":[0,2,10],"p":[0.7,0.25,0.05]})"},
        {"X takes the values 0, 1, 2, 3 with probabilities 0.3, 0.4, 0.2, 0.1. Find the expected value of X.", "SOLVED",
         "discrete_random_variable", R"({"x":[0,1,2,3],"p":[0.3,0.4,0.2,0.1]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Near miss: weights of a grade, no chances.
    const json::Value r = answer_question(statistics_model(),
                                          "Coursework 68, midterm 74 and final 81 count 20%, 30% and 50% of the grade. "
                                          "On average, what is my overall mark?");
    EXPECT_FALSE(r.get("capability").is_string() && r.get("capability").as_string() == "discrete_random_variable")
        << json::write(r);
}

}  // namespace
}  // namespace qv::stats
