// The decimal grammar: where a number ends inside a text, which texts are a
// whole number, and their correctly rounded values with ±inf and ±0 beyond
// the double range.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "text/number.h"
#include "text/plain_decimal.h"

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

// The quick reader either leaves a text to std::from_chars or gives exactly
// what std::from_chars gives: the same bits and the same end.
std::string quick_versus_from_chars(const std::string& text) {
    const std::string padded = text + std::string(40, ' ');
    const char* end = padded.data() + padded.size();
    double quick = 0.0;
    const char* stop = read_plain_decimal(padded.data(), end, quick);
    if (stop == nullptr) return "";
    double want = 0.0;
    const auto [want_stop, ec] = std::from_chars(padded.data(), end, want);
    if (ec != std::errc()) return "read a text std::from_chars refuses";
    if (stop != want_stop) return "ends at " + std::to_string(stop - padded.data());
    if (std::bit_cast<uint64_t>(quick) != std::bit_cast<uint64_t>(want)) return "value differs";
    return "";
}

TEST(PlainDecimal, ReadsShortDecimalsAndLeavesTheRest) {
    const struct {
        const char* text;
        bool read;  // by the quick reader, not left to std::from_chars
    } cases[] = {
        {"0.1", true}, {"962.5384162773977", true}, {"214.61229247189638", true}, {"1.123456789", true},
        {"12345678.12345678901", true}, {"0.0000000000000001", true}, {"99999999.99999999999", true},
        {"0.0", true}, {"7", true}, {"12345678", true}, {"00.5000000000000000", true}, {"3.5,", true},
        {"1.0000000000000002", true}, {"4503599627370497.5", false},  // 17 digits before the point
        {"123456789", false}, {"123456789.5", false}, {"0.12345678901234567", false},
        {"1234.1234567890123456", false},  // twenty digits
        {"1e5", false}, {"1.5e3", false}, {"1.5E3", false}, {"1.2.3", false}, {".5", false}, {"5.", false},
        {"-1.5", false}, {"+1.5", false}, {"x", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string padded = std::string(c.text) + std::string(40, ' ');
        double v = 0.0;
        EXPECT_EQ(read_plain_decimal(padded.data(), padded.data() + padded.size(), v) != nullptr, c.read);
        EXPECT_EQ(quick_versus_from_chars(c.text), "");
    }
    // It looks at 32 bytes at once, so a decimal near the end is left over.
    const std::string room = "1.5" + std::string(29, ' ');
    double v = 0.0;
    EXPECT_NE(read_plain_decimal(room.data(), room.data() + 32, v), nullptr);
    EXPECT_EQ(read_plain_decimal(room.data(), room.data() + 31, v), nullptr);
}

TEST(PlainDecimal, AgreesWithFromCharsOnRandomDecimals) {
    std::mt19937_64 rng(20261213);
    int read = 0;
    int long_read = 0;  // numbers that fill the 16 bytes before their end
    char buf[64];
    for (int i = 0; i < 300000; ++i) {
        std::string s;
        switch (i % 3) {
            case 0: {  // random digits with a point somewhere
                const int digits = 1 + static_cast<int>(rng() % 20);
                const int point = static_cast<int>(rng() % (digits + 1));
                for (int j = 0; j < digits; ++j) {
                    if (j == point) s += '.';
                    s += static_cast<char>('0' + rng() % 10);
                }
                break;
            }
            case 1: {  // the shortest text of a random double, as Python's repr writes most
                const double x = std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 70));
                s.assign(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
                break;
            }
            default: {  // digits near a double's rounding boundary: 2^52..2^64 scaled down
                const uint64_t m = rng() >> (rng() % 12);
                const std::string digits = std::to_string(m);
                const size_t point = 1 + rng() % std::min<size_t>(8, digits.size());
                s = digits.substr(0, point) + "." + digits.substr(point);
                break;
            }
        }
        const std::string tails[] = {"", ",", " ", "e5", ".5", "x"};
        s += tails[rng() % 6];
        const std::string padded = s + std::string(40, ' ');
        double v = 0.0;
        const char* stop = read_plain_decimal(padded.data(), padded.data() + padded.size(), v);
        if (stop != nullptr) {
            ++read;
            if (stop - padded.data() >= 16) ++long_read;
        }
        ASSERT_EQ(quick_versus_from_chars(s), "") << s;
    }
    // Both roads of the reader were taken many times.
    EXPECT_GT(read, 100000);
    EXPECT_GT(long_read, 20000);
}

}  // namespace
}  // namespace qv
