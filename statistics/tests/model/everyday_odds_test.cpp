// The other-subject check: how it cuts a question into words, that the table
// count_everyday_words writes is read back as counted, and the odds of the
// development sets' own table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "stats_model/everyday_odds.h"
#include "stats_model/everyday_words.h"

namespace qv::stats {
namespace {

struct OddsCase {
    const char* question;
    double odds;
};

struct ExpectedWord {
    const char* word;
    std::uint32_t other;
    std::uint32_t statistics;
};

// count_everyday_words' table of the questions in word_counts_fixture/ (built
// with the test), and the counts and odds expected_odds.py finds there.
#include "word_counts_fixture.inc"
#include "word_counts_fixture/expected_odds.inc"

using Words = std::vector<std::string>;

TEST(EverydayOdds, CutsWordsAtAnythingButALetter) {
    struct Case {
        const char* question;
        Words words;
    };
    const Case cases[] = {
        {"", {"#n0"}},
        {"   ?!", {"#n0"}},
        {"Mean", {"#n0", "mean"}},
        // Lowered, so that case never splits a word's counts.
        {"WILL it SAG", {"#n0", "it", "it_sag", "sag", "will", "will_it", "will_it_sag"}},
        // An accented letter, a dash and a degree sign end a word.
        {"Caf\xc3\xa9 au-lait\xe2\x80\x93" "x 3\xc2\xb0" "C",
         {"#n1", "au", "au_lait", "au_lait_x", "c", "caf", "caf_au", "caf_au_lait", "lait", "lait_x", "lait_x_c", "x",
          "x_c"}},
        // Digits a word runs on into name a thing ("Q2", "H2SO4") and are no
        // number; digits before a word ("2x", "5 kg") are one.
        {"2x2 knit", {"#n1", "knit", "x#", "x#_knit"}},
        {"Q2(b)", {"#n0", "b", "q#", "q#_b"}},
        {"H2SO4 in 5g", {"#n1", "g", "h#so#", "h#so#_in", "h#so#_in_g", "in", "in_g"}},
        {"x 2 and x2.5", {"#n2", "and", "and_x#", "x", "x#", "x_and", "x_and_x#"}},
        // One decimal part belongs to a number; a second point starts another.
        {"1.2.3", {"#n2"}},
        {"2.5 and .5 and 7.", {"#n3", "and", "and_and"}},
        // Six numbers or more are all one count.
        {"1 2 3 4 5 6 7 8", {"#n6"}},
        // Four words give their runs of two and three, each once.
        {"the mean the mean", {"#n0", "mean", "mean_the", "mean_the_mean", "the", "the_mean", "the_mean_the"}},
    };
    for (const Case& c : cases) EXPECT_EQ(everyday_words(c.question), c.words) << c.question;
}

TEST(EverydayOdds, ReadsBackTheTableAsCounted) {
    EXPECT_EQ(kWordCountTable.other_questions, kExpectedOther);
    EXPECT_EQ(kWordCountTable.statistics_questions, kExpectedStatistics);
    ASSERT_EQ(kWordCountTable.words.size(), std::size(kExpectedWords));
    for (std::size_t i = 0; i < std::size(kExpectedWords); ++i) {
        const WordCounts& got = kWordCountTable.words[i];
        const ExpectedWord& want = kExpectedWords[i];
        EXPECT_EQ(kWordCountTable.word(got), want.word);
        EXPECT_EQ(got.other, want.other) << want.word;
        EXPECT_EQ(got.statistics, want.statistics) << want.word;
    }
    for (const OddsCase& c : kExpectedOdds) EXPECT_NEAR(everyday_odds(c.question, kWordCountTable), c.odds, 1e-12) << c.question;
}

TEST(EverydayOdds, TheLimitSplitsEverydayFromStatisticsWords) {
    EXPECT_TRUE(sounds_like_another_subject("How do I measure my wrist for a 20 mm strap?"));
    EXPECT_FALSE(sounds_like_another_subject("What is the mean of 12, 15, 18, 20 and 25?"));
}

}  // namespace
}  // namespace qv::stats
