// Expanding a query word into weighted vocabulary terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "search/expand.h"

namespace qv {
namespace {

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// "term:weight" with the weight as one of the named kinds.
std::string listing(const std::vector<WordMatch>& m) {
    std::string out;
    for (const WordMatch& w : m) {
        if (!out.empty()) out += " ";
        const char* kind = w.weight == kExactWeight           ? "exact"
                           : w.weight == kTypingPrefixWeight ? "typing"
                           : w.weight == kPrefixWeight       ? "prefix"
                           : w.weight == kOneEditWeight      ? "one"
                           : w.weight == kTwoEditsWeight     ? "two"
                                                             : "?";
        out += w.term + ":" + kind;
    }
    return out;
}

const std::vector<std::string> kVocabulary = sorted({
    "anova", "anova-table", "mean", "meant", "median", "sd", "sdx", "t", "te", "test", "variance",
    "var", "variable", "chi", "chi-square", "the", "theta", "there", "\u00e9t\u00e9",
});

TEST(ExpandWord, Table) {
    struct Case {
        const char* word;
        bool typing;
        const char* expected;
    };
    const Case cases[] = {
        {"t", true, "t:exact"},
        {"t", false, "t:exact"},
        {"sd", false, "sd:exact"},
        {"sd", true, "sd:exact sdx:typing"},
        {"var", false, "var:exact variable:prefix variance:prefix"},
        {"var", true, "var:exact variable:typing variance:typing"},
        {"vari", false, "variable:prefix variance:prefix var:one"},
        {"mean", false, "mean:exact meant:prefix"},
        {"mena", false, ""},
        {"varience", false, "variance:one"},
        {"varaince", false, "variance:two"},
        {"varince", false, "variance:one"},
        {"meadan", false, ""},
        {"medin", false, "median:one"},
        {"anova", false, "anova:exact anova-table:prefix"},
        {"the", true, "the:exact there:typing theta:typing"},
        {"th", false, ""},
        {"", true, ""},
        {"\u00e9t\u00e8", false, ""},  // 3 characters: no near matches
        {"\u00e9t\u00e9s", false, "\u00e9t\u00e9:one"},  // 4 characters, counted as such
        {"chi-squar", false, "chi-square:prefix"},
        {"testt", false, "test:one"},
        {"tesst", true, "test:one"},
    };
    for (const Case& c : cases) EXPECT_EQ(listing(expand_word(kVocabulary, c.word, c.typing)), c.expected) << c.word;
}

TEST(ExpandWord, EmptyVocabulary) {
    for (const char* w : {"", "t", "mean", "varience"}) EXPECT_TRUE(expand_word({}, w, true).empty()) << w;
}

TEST(ExpandWord, LengthRejectionAndLongWords) {
    // A 5-character word and a term two characters longer that it does not begin.
    EXPECT_TRUE(expand_word({"abcxyzz"}, "abcde", false).empty());
    // Words agreeing in their first 40 characters are at distance 0.
    const std::string base(40, 'q');
    auto m = expand_word({base + "zz"}, base + "yy", false);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].weight, kOneEditWeight);
    // A word longer than 40 characters allows 2 edits in its first 40.
    m = expand_word({std::string(38, 'q') + "ab"}, std::string(38, 'q') + "ba" + "rest", false);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].weight, kTwoEditsWeight);
}

TEST(ExpandWord, OrderAndCap) {
    std::vector<std::string> vocab;
    for (int i = 0; i < 50; ++i) vocab.push_back("stat" + std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i));
    vocab.push_back("stas");  // one edit from "stat"
    vocab.push_back("stat");
    std::sort(vocab.begin(), vocab.end());
    auto m = expand_word(vocab, "stat", false);
    ASSERT_EQ(m.size(), kMaxExpansions);
    EXPECT_EQ(m[0].term, "stat");
    EXPECT_EQ(m[0].weight, kExactWeight);
    for (std::size_t i = 1; i < m.size(); ++i) {
        EXPECT_EQ(m[i].weight, kPrefixWeight);  // prefixes push the near match out
        if (i > 1) {
            EXPECT_LT(m[i - 1].term, m[i].term);
        }
    }
    // Equal weights come out in byte order, a proper prefix first.
    auto a = expand_word({"anova", "anova-table", "anovas"}, "ano", false);
    EXPECT_EQ(listing(a), "anova:prefix anova-table:prefix anovas:prefix");
}

TEST(EditDistance, Bounded) {
    EXPECT_EQ(bounded_edit_distance(U"kitten", U"sitting", 5), 3u);
    EXPECT_EQ(bounded_edit_distance(U"kitten", U"sitting", 1), 2u);  // stopped: limit + 1
    EXPECT_EQ(bounded_edit_distance(U"", U"abc", 5), 3u);
    EXPECT_EQ(bounded_edit_distance(U"mean", U"mena", 2), 2u);
}

}  // namespace
}  // namespace qv
