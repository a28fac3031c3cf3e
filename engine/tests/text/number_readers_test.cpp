// The float text reader: the grammar by hand, then a correctly rounded
// conversion whose out-of-range results are ±inf and ±0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "text/number.h"

namespace qv {
namespace {

// Overflowing text reads as this value, with the sign kept: 1e400 gives it and -1e400 its
// negative.
const double kInf = std::numeric_limits<double>::infinity();

// Compares bit patterns, because == would let 0.0 pass for -0.0. NaNs are matched by kind alone,
// so sign and payload do not matter.
bool same(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ParseFloatText, Accepted) {
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one.
    // 2.4e-324 lies below half the smallest subnormal, about 2.47e-324, and becomes zero.
    const std::pair<const char*, double> cases[] = {
        {" 1_000.5 ", 1000.5}, {"1e1_0", 1e10}, {"-inf", -kInf}, {"+Infinity", kInf}, {"INF", kInf},
        {"nan", NAN}, {"-NaN", NAN}, {".5", 0.5}, {"5.", 5.0}, {"1E+3", 1000.0}, {"1e400", kInf},
        {"-1e400", -kInf}, {"1e-400", 0.0}, {"-1e-400", -0.0}, {"-0", -0.0}, {"4.9e-324", 4.9e-324},
        {"2.4e-324", 0.0}, {"1e99999999999999999999999", kInf}, {"0e99999999999999999999", 0.0},
        {"\u00a0\u30003.25\u2029", 3.25}, {"\t\n\v\f\r 7 ", 7.0}, {"0.1", 0.1},
        {"9007199254740993", 9007199254740992.0}, {"1.7976931348623159e308", kInf},
        {"000123.4500e-2", 1.2345},
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        const std::optional<double> got = parse_float_text(text);
        ASSERT_TRUE(got.has_value());
        EXPECT_TRUE(same(*got, want)) << *got;
    }
}

TEST(ParseFloatText, Refused) {
    for (const char* text : {"1__0", "_1", "1_", "1_.5", "1._5", "--1", "+-1", "e5", ".", "1e", "1e+", "1.2.3",
                             "0x10", "1,000", "", "   ", "+", "-", "١", "１", "\u200b1", "1 2", "infinit",
                             "nan1", "in_f", "1e5.5", ".e1", "1_e5", "\x1c" "1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parse_float_text(text).has_value());
    }
    // The explicit length keeps the NUL in the text; passed as a plain C string it would read as
    // "1" and be accepted.
    EXPECT_FALSE(parse_float_text(std::string_view("1\0", 2)).has_value());
}

}  // namespace
}  // namespace qv
