/*
 * Pins down what a desktop start makes of its command line: the argument list becomes optional
 * open, theme and ask values, and those decide whether a capability's key is computed before the
 * window opens. Tables of cases drive both steps separately, so the second builds its options by
 * hand. Fixed names and UTF-8 validation are checked on their own.
 */
#include <gtest/gtest.h>

#include "entry.h"
#include "utf8_args.h"

using qv::desktop::option_value;
using qv::desktop::parse_start_options;

TEST(StartOptions, FirstOccurrenceAndMissingValues) {
    struct Case { std::vector<std::string> args; std::optional<std::string> open, theme, ask; };
    // A flag takes the next argument even when it looks like a flag: "--theme --ask" gives theme
    // "--ask" and leaves ask unset.
    const Case cases[] = {
        {{}, {}, {}, {}},
        {{"--theme"}, {}, {}, {}},
        {{"--theme", "--ask"}, {}, "--ask", {}},
        {{"--open", "a", "--open", "b"}, "a", {}, {}},
        {{"x", "--ask", "", "--theme", "dark"}, {}, "dark", ""},
        {{"--ask", "what is the mean of 1, 2", "--open", "statistics/mean"}, "statistics/mean", {}, "what is the mean of 1, 2"},
    };
    for (const auto& c : cases) {
        auto o = parse_start_options(c.args);
        EXPECT_EQ(o.open, c.open);
        EXPECT_EQ(o.theme, c.theme);
        // Comparing optionals keeps an empty question ("") distinct from no question at all.
        EXPECT_EQ(o.ask, c.ask);
    }
}

// Only a start on a capability's page computes before the window opens.
TEST(StartOptions, TheStartPageThatComputes) {
    using qv::desktop::StartOptions;
    struct Case { StartOptions start; std::optional<std::string> key; };
    const Case cases[] = {
        {{"statistics/mean", {}, {}}, "mean"},
        {{"statistics/mean", "dark", {}}, "mean"},
        {{"statistics/mean", {}, "mean of 1, 2"}, {}},  // the question wins
        {{"statistics", {}, {}}, {}},                   // the model's home
        {{"statistics/", {}, {}}, {}},
        {{"other/mean", {}, {}}, {}},
        {{{}, {}, {}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(qv::desktop::start_page_key(c.start), c.key) << c.start.open.value_or("-");
}

TEST(Names, TitleAndAppId) {
    EXPECT_EQ(qv::desktop::window_title(), "QOVARN Statistics");
    EXPECT_EQ(qv::desktop::app_id(), "qovarn-statistics");
}

TEST(Utf8Args, AcceptsTextRejectsBrokenBytes) {
    EXPECT_TRUE(qv::desktop::is_valid_utf8("plain"));
    EXPECT_TRUE(qv::desktop::is_valid_utf8("x\xcc\x84 \xce\xbc \xf0\x9f\x98\x80"));
    // The byte 0xff occurs in no UTF-8 sequence.
    EXPECT_FALSE(qv::desktop::is_valid_utf8("\xff"));
    EXPECT_FALSE(qv::desktop::is_valid_utf8("\xc0\xaf"));          // overlong '/'
    EXPECT_FALSE(qv::desktop::is_valid_utf8("\xed\xa0\x80"));      // surrogate
    // 0xe2 announces three bytes, but only two are present.
    EXPECT_FALSE(qv::desktop::is_valid_utf8("\xe2\x82"));          // truncated
}
