// The question reader on reliability, survival and quality control questions
// written as people tell them: stories of systems and their parts, charts and
// capability studies.
#include <gtest/gtest.h>

#include "ask_cases.h"

namespace qv::stats {
namespace {

// A redundant system told as a story: the one chance is the reliability of a
// part, the count said with "at least", "needs" or "of them" must work, and
// the other count is how many parts there are. A count that cannot be the
// number that must work, or a story of another kind, is not read so.
TEST(RelqAsk, RedundantSystemStoryGivesItsCounts) {
    const ReplyCase cases[] = {
        {"A storage pool has 9 drives and keeps data safe while at least 7 of them work. Each drive is 96% reliable "
         "over the year. What is the reliability of the pool?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":9,"k":7,"r":0.96})"},
        {"A ferry has 4 engines and crosses safely if 3 of them are running; each engine works with a 0.9 chance on "
         "a crossing. What is the reliability?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":4,"k":3,"r":0.9})"},
        // More must work than there are: nothing is guessed.
        {"A relay bank has 6 relays and works as long as at least 8 of them work; each relay is 0.9 reliable. What "
         "is the reliability?",
         "NEEDS_INPUT", "k_out_of_n_reliability", nullptr},
        // Seeds that sprout are no system of parts.
        {"I need at least 30 of the 40 seeds I sow to sprout, and each sprouts with a chance of 0.8. How likely is "
         "that?",
         nullptr, "binomial_at_least", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
