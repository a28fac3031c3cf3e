// A number a question writes beyond the range of doubles is named as written
// in the reply: its inputs hold the number's text (never a JSON number no
// program reads back, nor null), and the refusal says what it is.
#include <gtest/gtest.h>

#include "ask_cases.h"

namespace qv::stats {
namespace {

struct BeyondCase {
    const char* question;
    const char* capability;
    const char* message;
    const char* inputs;
};

TEST(AskBeyondRange, ANumberBeyondTheDoublesIsNamedAsWritten) {
    const BeyondCase cases[] = {
        {"Find the mean of 1e309, 2, 3", "mean", "x: 1e309 is beyond the largest number this program computes with.",
         R"({"x":["1e309",2,3]})"},
        {"Find the probability of exactly 3 successes in 1e309 trials when p = 0.5", "binomial_exactly",
         "n: 1e309 is beyond the largest number this program computes with.", R"({"n":"1e309","k":3,"p":0.5})"},
        {"Find the z-score of x = 1e309 when the mean = 70 and the standard deviation = 10.", "z_score",
         "x: 1e309 is beyond the largest number this program computes with.", R"({"x":"1e309","mu":70,"sigma":10})"},
        {"Find the mean of 4, -2.5E+400 and 7", "mean",
         "x: -2.5E+400 is beyond the largest number this program computes with.",
         R"({"x":[4,"-2.5E+400",7]})"},
    };
    for (const BeyondCase& c : cases) {
        expect_reply(c.question, "INVALID_INPUT", c.capability, c.inputs);
        const json::Value r = answer_question(statistics_model(), c.question);
        EXPECT_EQ(r.get("message").as_string(), c.message) << c.question;
        EXPECT_EQ(json::write(r.get("request").get("inputs")), c.inputs) << c.question;
        EXPECT_EQ(r.get("answer").get("message").as_string(), c.message) << c.question;
    }
}

// Near misses: large numbers within the doubles are read and answered.
TEST(AskBeyondRange, NumbersWithinTheDoublesAreAnswered) {
    expect_reply("Find the mean of 1e300, 2, 3", "SOLVED", "mean", R"({"x":[1e300,2,3]})");
    expect_reply("Find the mean of 1e308, 2, 3", "SOLVED", "mean", R"({"x":[1e308,2,3]})");
}

}  // namespace
}  // namespace qv::stats
