// Walking UTF-8 by code point: well-formed text both ways, the one rule for
// malformed bytes (U+FFFD, one byte at a time), White_Space and trimming.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/utf8.h"

namespace qv {
namespace {

constexpr char32_t R = utf8::kReplacement;

TEST(Utf8, DecodesForwardAndBackward) {
    const std::string s = "a\u00e9\u20ac\U0001F600z";  // 1, 2, 3 and 4 bytes
    const std::vector<char32_t> want = {U'a', 0xE9, 0x20AC, 0x1F600, U'z'};
    EXPECT_EQ(utf8::decode(s), want);
    EXPECT_EQ(utf8::encode(want), s);
    EXPECT_EQ(utf8::count(s), 5u);
    // Counts code points and returns bytes: the first three characters take 1 + 2 + 3 = 6 bytes.
    EXPECT_EQ(utf8::offset_of(s, 3), 6u);
    // An index past the last character gives the end of the text.
    EXPECT_EQ(utf8::offset_of(s, 99), s.size());
    std::vector<char32_t> back;
    // The loop has no step of its own: prev moves i back to the start of the character it returns.
    // Inserting at the front restores reading order.
    for (std::size_t i = s.size(); i > 0;) back.insert(back.begin(), utf8::prev(s, i));
    EXPECT_EQ(back, want);
}

TEST(Utf8, MalformedBytesAreReplacementsOneByteWide) {
    // Some literals are split, as in "a\x80" "b", because a hex escape takes in every hex digit
    // after it, and b is one.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<char32_t> want;
    } cases[] = {
        {"stray continuation", "a\x80" "b", {U'a', R, U'b'}},
        {"lead byte at the end", "a\xC3", {U'a', R}},
        {"cut-short sequence", "\xE2\x82" "x", {R, R, U'x'}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"invalid lead", "\xFF\xFE", {R, R}},
        {"stray NEL byte is no space", "\x85", {R}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8::decode(c.bytes), c.want);
        EXPECT_EQ(utf8::count(c.bytes), c.want.size());
        std::vector<char32_t> back;
        // Walking backward must split malformed bytes exactly as decoding does: E2 82 before x
        // gives two replacements from either end, not one for the cut-short sequence.
        for (std::size_t i = c.bytes.size(); i > 0;) back.insert(back.begin(), utf8::prev(c.bytes, i));
        EXPECT_EQ(back, c.want);
        EXPECT_FALSE(utf8::is_valid(c.bytes));
    }
    EXPECT_TRUE(utf8::is_valid(""));
    EXPECT_TRUE(utf8::is_valid("a\u00e9\u20ac\U0001F600z"));
    EXPECT_TRUE(utf8::is_valid("\uFFFD"));  // the replacement character itself is well formed
}

TEST(Utf8, WhiteSpaceIsTheUnicodeProperty) {
    const char32_t spaces[] = {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x2005,
                               0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (char32_t c : spaces) EXPECT_TRUE(utf8::is_white_space(c)) << std::hex << static_cast<unsigned>(c);
    // Mostly near misses: 0x08 and 0x0E border the run 0x09 to 0x0D, and 0x84 and 0x86 border NEL.
    // 0x1C and 0x1F count as spaces in Python's str.isspace but lack the Unicode property.
    const char32_t others[] = {0x00, 0x08, 0x0E, 0x1C, 0x1F, 0x21, 0x84, 0x86, 0x9F, 0x180E, 0x200B,
                               0x200C, 0x2060, 0xFEFF, R};
    for (char32_t c : others) EXPECT_FALSE(utf8::is_white_space(c)) << std::hex << static_cast<unsigned>(c);
}

TEST(Utf8, TrimsWhiteSpaceOnly) {
    EXPECT_EQ(utf8::trim("\u00a0\u3000 x y\t\u2029"), "x y");
    EXPECT_EQ(utf8::trim_left("  x  "), "x  ");
    EXPECT_EQ(utf8::trim_right("  x  "), "  x");
    EXPECT_EQ(utf8::trim("\u200bx\u200b"), "\u200bx\u200b");  // zero width space is no White_Space
    EXPECT_EQ(utf8::trim(" \x85 "), "\x85");                   // a stray byte is not NEL
    // Text made of nothing but white space trims to the empty string.
    EXPECT_EQ(utf8::trim(" \t "), "");
}

}  // namespace
}  // namespace qv
