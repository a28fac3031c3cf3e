// The decimal grammar: where a number ends inside a text, which texts are a
// whole number, and their correctly rounded values with ±inf and ±0 beyond
// the double range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "text/number.h"

namespace qv {
namespace {

TEST(ScanDecimal, LengthOfTheNumberAtAPosition) {
    const struct {
        const char* text;
        std::size_t pos;
        std::size_t want;
    } cases[] = {
        {"x=-1.5e3 m", 2, 6}, {"3eV", 0, 1}, {"3e+V", 0, 1}, {"3e-7V", 0, 4}, {"5.", 0, 2}, {".5", 0, 2},
        {".", 0, 0}, {"+.", 0, 0}, {"-", 0, 0}, {"e5", 0, 0}, {"1.2.3", 0, 3}, {"12,5", 0, 2},
        {"+7", 0, 2}, {"--7", 0, 0}, {"1E+05", 0, 5}, {"0x10", 0, 1}, {"abc", 1, 0}, {"7", 1, 0},
        {"", 0, 0}, {"\xd9\xa1", 0, 0},  // an Arabic-Indic one is no ASCII digit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scan_decimal(c.text, c.pos), c.want);
    }
    EXPECT_TRUE(is_decimal_text("-1.5e3"));
    EXPECT_FALSE(is_decimal_text("1e"));
    EXPECT_FALSE(is_decimal_text(""));
    EXPECT_FALSE(is_decimal_text(" 1"));
}

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(DecimalValue, WholeTextCorrectlyRounded) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double want;
    } cases[] = {
        {"0.1", 0.1}, {"-0", -0.0}, {"+2.5", 2.5}, {"1e400", inf}, {"-1e400", -inf}, {"1e-400", 0.0},
        {"-1e-400", -0.0}, {"4.9e-324", 4.9e-324}, {"0e999999999999999999999", 0.0},
        {"0.000000000000000000001e-310", 0.0}, {"1000000000000000000000e290", inf},
        {"9007199254740993", 9007199254740992.0}, {"5.", 5.0}, {".5", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> got = decimal_value(c.text);
        ASSERT_TRUE(got.has_value());
        EXPECT_TRUE(same(*got, c.want)) << *got;
    }
    for (const char* text : {"", "+", "1e", "inf", "nan", "1_0", " 1", "1 ", "0x1p3", "--1", "1e5.5"})
        EXPECT_FALSE(decimal_value(text).has_value()) << text;
}

}  // namespace
}  // namespace qv
