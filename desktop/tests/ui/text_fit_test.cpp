// Line breaking, shortened names and shortened number lists, measured with
// every character one unit wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/text_fit.h"

namespace {

using qv::desktop::fit_with_ellipsis;
using qv::desktop::shorten_number_lists;
using qv::desktop::wrap_lines;

float chars(std::string_view s) {
    float n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 1;
    return n;
}

std::vector<std::string> wrapped(std::string_view text, float width) {
    std::vector<std::string> out;
    for (std::string_view l : wrap_lines(text, width, chars)) out.emplace_back(l);
    return out;
}

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

TEST(WrapLines, BreaksOnlyAtBlanksAndKeepsNumbersWhole) {
    const std::vector<WrapCase> cases = {
        // The faults met: a break after the decimal point.
        {"so p = 0.221199 here", 12, {"so p =", "0.221199", "here"}},
        {"scale 886.227 and", 10, {"scale", "886.227", "and"}},
        {"d = 2.36643", 8, {"d =", "2.36643"}},
        // Sign, exponent and a unit stay with their number.
        {"value is -1.5e-07 so", 10, {"value is", "-1.5e-07", "so"}},
        {"wait 886.227 h now", 13, {"wait", "886.227 h now"}},
        {"rate 12 % of", 8, {"rate", "12 % of"}},
        {"mean = \xe2\x88\x92 3.5 so", 9, {"mean =", "\xe2\x88\x92 3.5 so"}},
        // Near misses: a short common word after a number is not its unit;
        // a number then a comma ends the number.
        {"3 of 10 values", 6, {"3 of", "10", "values"}},
        {"12.5, kg", 6, {"12.5,", "kg"}},
        // Blanks and line breaks of the text.
        {"one two  three", 7, {"one two", "three"}},
        {"a\nb c", 10, {"a", "b c"}},
        {"", 10, {""}},
        // A word wider than the line is cut, outside its numbers when it can be.
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"x=12345;y=6", 5, {"x=", "12345", ";y=6"}},
        {"1234567890", 4, {"1234", "5678", "90"}},
    };
    for (const WrapCase& c : cases) EXPECT_EQ(wrapped(c.text, c.width), c.lines) << c.text << " at " << c.width;
}

TEST(WrapLines, NoLineIsWiderThanTheWidthUnlessOneCharacterIs) {
    const std::string text = "The Weibull scale 886.227 h, shape 1.5; Cohen's d = 2.36643 (large), p = 0.4.";
    for (float w = 1; w <= 40; ++w)
        for (std::string_view l : wrap_lines(text, w, chars)) EXPECT_LE(chars(l), std::max(w, 1.0f)) << l;
}

struct FitCase {
    const char* text;
    float width;
    const char* shown;
};

TEST(FitWithEllipsis, EndsAtAWordOutsideParentheses) {
    const std::vector<FitCase> cases = {
        {"Mean", 10, "Mean"},
        {"Two-sample t-test (equal variances)", 35, "Two-sample t-test (equal variances)"},
        {"Two-sample t-test (equal variances)", 30, "Two-sample t-test\xe2\x80\xa6"},
        {"Sample size to estimate a mean", 20, "Sample size to\xe2\x80\xa6"},
        {"Expected value, variance and more", 17, "Expected value\xe2\x80\xa6"},
        {"Supercalifragilistic", 8, "Superca\xe2\x80\xa6"},
        {"Anything", 0.5f, "\xe2\x80\xa6"},
    };
    for (const FitCase& c : cases) EXPECT_EQ(fit_with_ellipsis(c.text, c.width, chars), c.shown) << c.text;
}

struct ListCase {
    std::string text, shown;
};

std::string numbers(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? ", " : "") + std::to_string(10 + i % 7) + "." + std::to_string(i % 10);
    return s;
}

TEST(ShortenNumberLists, LongListsKeepTheirFirstNumbersAndACount) {
    const std::vector<ListCase> cases = {
        {"The values " + numbers(1000) + " have mean 13.", "The values 10.0, 11.1, 12.2, ... (1,000 values) have mean 13."},
        {"x = [" + numbers(7) + "]", "x = [10.0, 11.1, 12.2, ... (7 values)]"},
        // Six or fewer stay whole; so do numbers not separated as a list.
        {"x = [" + numbers(6) + "]", "x = [" + numbers(6) + "]"},
        {"n = 1,000 and 2,500, 3, 4", "n = 1,000 and 2,500, 3, 4"},
        {"-1, -2, -3, -4, -5, -6, -7", "-1, -2, -3, ... (7 values)"},
        {"1e-3, 2, 3, 4, 5, 6, 7 done", "1e-3, 2, 3, ... (7 values) done"},
        {"a1, 2, 3, 4, 5, 6, 7", "a1, 2, 3, 4, 5, 6, 7"},
    };
    for (const ListCase& c : cases) EXPECT_EQ(shorten_number_lists(c.text), c.shown) << c.text.substr(0, 60);
}

}  // namespace
