// The odds that a question's words are of another subject, against the
// counts of the development question sets.
#include <gtest/gtest.h>

#include "stats_model/everyday_odds.h"

namespace qv::stats {
namespace {

struct OddsCase {
    const char* question;
    double odds;
};

// The questions and their odds as the script counts them, beside the table
// it counts (accents, dashes, digits, upper case, numbers with and without a
// decimal part, the empty question).
TEST(EverydayOdds, CountsWordsAsTheTableWasCounted) {
    const OddsCase cases[] = {
#include "everyday_odds_examples.inc"
    };
    for (const OddsCase& c : cases) EXPECT_NEAR(everyday_odds(c.question), c.odds, 1e-9) << c.question;
}

TEST(EverydayOdds, TheLimitSplitsEverydayFromStatisticsWords) {
    EXPECT_TRUE(sounds_like_another_subject("How do I measure my wrist for a 20 mm strap?"));
    EXPECT_FALSE(sounds_like_another_subject("What is the mean of 12, 15, 18, 20 and 25?"));
}

}  // namespace
}  // namespace qv::stats
