// Unit words, exact exponents and unit expressions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "model/units.h"

namespace qv {
namespace {

// Stores the pair as given, without reducing it, so expected values are written in lowest terms
// with a positive denominator.
DimRatio R(int64_t n, int64_t d = 1) { return DimRatio{n, d}; }

// Exponents in the order kg, m, s, A, K, mol, cd, rad.
Dims dims(std::initializer_list<DimRatio> e) {
    // Exponents left off the end keep their value-initialised state, so dims({}) describes a
    // dimensionless unit such as %. The list must not be longer than Dims, since the loop writes
    // one slot per entry.
    Dims d{};
    size_t i = 0;
    for (const DimRatio& r : e) d[i++] = r;
    return d;
}

TEST(ParseRationalText, ReadsTheDocumentedForms) {
    struct Case { const char* text; int64_t num, den; };
    // Results come back reduced, with the sign in the numerator: 3/-6 becomes -1/2. Eighteen
    // decimals still fit, because the denominator 10^18 is below 2^63.
    const Case cases[] = {
        {"1/2", 1, 2}, {" 1 / 2 ", 1, 2}, {"3/-6", -1, 2}, {"+3", 3, 1}, {"0/5", 0, 1},
        {"-0.5", -1, 2}, {"0.5", 1, 2}, {"-1.25", -5, 4}, {".5", 1, 2}, {"3.", 3, 1},
        {"7", 7, 1}, {"-4/-8", 1, 2}, {"\t2\u3000", 2, 1}, {"0.000000000000000001", 1, 1000000000000000000},
        {"9223372036854775807", INT64_MAX, 1}, {"-9223372036854775808", INT64_MIN, 1},
        {"-9223372036854775808/2", -4611686018427387904, 1},
    };
    for (const Case& c : cases) {
        auto r = parse_rational_text(c.text);
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(*r, R(c.num, c.den)) << c.text;
    }
}

TEST(ParseRationalText, RefusesEverythingElse) {
    // Several of these fail on range, not on form: nineteen decimals would need a denominator of
    // 10^19, and 1/-9223372036854775808 would need 2^63 once the sign moves to the numerator.
    const char* bad[] = {"", "  ", ".", "1/0", "1.5/2", "1e3", "2/3/4", "0.1234567890123456789",
                         "1.2.3", "abc", "1 2", "9223372036854775808", "1/-9223372036854775808",
                         "- 1", "1/", "/2", "++", "-.", "1.-5", "٣"};
    for (const char* t : bad) EXPECT_FALSE(parse_rational_text(t)) << t;
}

TEST(DimArithmetic, IsExactAndRefusesOverflow) {
    EXPECT_EQ(dim_add(R(1, 2), R(1, 3)), R(5, 6));
    EXPECT_EQ(dim_sub(R(1, 2), R(1, 2)), R(0, 1));
    EXPECT_EQ(dim_mul(R(-2, 3), R(3, 4)), R(-1, 2));
    // Intermediate products past 64 bits are fine when the reduced result fits.
    EXPECT_EQ(dim_mul(R(INT64_MAX, 2), R(2, INT64_MAX)), R(1, 1));
    // The sum is 2 * INT64_MAX / 2, which fits only after reduction. With denominator 3 on the
    // next line nothing cancels, so the numerator stays too large.
    EXPECT_EQ(dim_add(R(INT64_MAX, 2), R(INT64_MAX, 2)), R(INT64_MAX, 1));
    EXPECT_FALSE(dim_add(R(INT64_MAX, 3), R(INT64_MAX, 3)));
    EXPECT_FALSE(dim_mul(R(9999999999), R(9999999999)));
    EXPECT_FALSE(dim_add(R(INT64_MAX), R(1)));
    EXPECT_FALSE(dim_sub(R(INT64_MIN), R(1)));
    EXPECT_FALSE(dim_mul(R(INT64_MIN), R(-1)));
    // The denominators are consecutive integers and share no factor, so the result needs their
    // product, about 10^20.
    EXPECT_FALSE(dim_add(R(1, 9999999999), R(1, 9999999998)));
    // A denominator is kept positive, and negating INT64_MIN gives 2^63, one more than int64_t
    // holds.
    EXPECT_FALSE(dim_ratio(1, INT64_MIN));
    EXPECT_FALSE(dim_ratio(1, 0));
    // Reducing by 2 first brings the denominator down to 2^62, so the sign can then move to the
    // numerator.
    EXPECT_EQ(dim_ratio(2, INT64_MIN), R(-1, 4611686018427387904));
    EXPECT_EQ(dim_ratio(INT64_MIN, INT64_MIN), R(1, 1));
}

TEST(UnitWords, TableAndPrefixes) {
    struct Case { const char* word; Dims dim; double scale; };
    // Scales are compared with ==, so products such as 1e9 * 1.602176634e-19 are written as a
    // multiplication and not as a rounded decimal. The word min must give 60 seconds and not a
    // prefixed unit, and the micro prefix has three spellings: u, U+00B5 and U+03BC.
    const Case cases[] = {
        {"m", dims({R(0), R(1)}), 1.0},
        {"mm", dims({R(0), R(1)}), 1e-3},
        {"kg", dims({R(1)}), 1.0},
        {"mg", dims({R(1)}), 1e-3 * 0.001},
        {"min", dims({R(0), R(0), R(1)}), 60.0},
        {"mi", dims({R(0), R(1)}), 1609.344},
        {"cd", dims({R(0), R(0), R(0), R(0), R(0), R(0), R(1)}), 1.0},
        {"Pa", dims({R(1), R(-1), R(-2)}), 1.0},
        {"kPa", dims({R(1), R(-1), R(-2)}), 1000.0},
        {"ks", dims({R(0), R(0), R(1)}), 1000.0},
        {"kWh", dims({R(1), R(2), R(-2)}), 3.6e6},
        {"kcal", dims({R(1), R(2), R(-2)}), 1e3 * 4.184},
        {"k\u03A9", dims({R(1), R(2), R(-3), R(-2)}), 1000.0},
        {"Mohm", dims({R(1), R(2), R(-3), R(-2)}), 1e6},
        {"us", dims({R(0), R(0), R(1)}), 1e-6},
        {"\u00B5s", dims({R(0), R(0), R(1)}), 1e-6},
        {"\u03BCs", dims({R(0), R(0), R(1)}), 1e-6},
        {"\u00B0", dims({R(0), R(0), R(0), R(0), R(0), R(0), R(0), R(1)}), 0.017453292519943295},
        {"deg", dims({R(0), R(0), R(0), R(0), R(0), R(0), R(0), R(1)}), 0.017453292519943295},
        {"rev", dims({R(0), R(0), R(0), R(0), R(0), R(0), R(0), R(1)}), 6.283185307179586},
        {"rpm", dims({R(0), R(0), R(-1), R(0), R(0), R(0), R(0), R(1)}), 0.10471975511965977},
        {"Hz", dims({R(0), R(0), R(-1)}), 1.0},
        {"%", dims({}), 0.01},
        {"mmHg", dims({R(1), R(-1), R(-2)}), 133.322387415},
        {"GeV", dims({R(1), R(2), R(-2)}), 1e9 * 1.602176634e-19},
    };
    for (const Case& c : cases) {
        UnitResult u = lookup_word(c.word);
        ASSERT_TRUE(u.ok()) << c.word << ": " << u.error();
        EXPECT_EQ(u.value().dim, c.dim) << c.word;
        EXPECT_EQ(u.value().scale, c.scale) << c.word;
        EXPECT_EQ(u.value().offset, 0.0) << c.word;
    }
    // Pins the size of the table, so adding or removing a unit means changing this count too.
    EXPECT_EQ(unit_table().size(), 49u);
}

TEST(UnitWords, CelsiusAndFailures) {
    for (const char* w : {"\u00B0C", "degC"}) {
        UnitResult u = lookup_word(w);
        ASSERT_TRUE(u.ok());
        EXPECT_EQ(u.value().offset, 273.15);
        EXPECT_EQ(u.value().dim, dims({R(0), R(0), R(0), R(0), R(1)}));
    }
    // A prefix cannot be doubled (kkm), put on a minute (kmin) or on a Celsius degree, or stand
    // alone (U+00B5). Ordinary-looking words such as dm and hPa are refused as well.
    for (const char* w : {"kkm", "kmin", "\u00B0F", "m\u00B0C", "\u00B5", "Tm", "dm", "hPa", "am", "xyz", "kkg"}) {
        UnitResult u = lookup_word(w);
        ASSERT_FALSE(u.ok()) << w;
        EXPECT_EQ(u.error(), std::string("unknown unit: ") + w);
    }
    // Both are per second, but rpm also carries a radian exponent of 1, which keeps rotation apart
    // from frequency.
    EXPECT_NE(lookup_word("rpm").value().dim, lookup_word("Hz").value().dim);
}

TEST(ParseUnit, Expressions) {
    struct Case { const char* text; Dims dim; double scale; };
    // Division runs from left to right, so m/s/s is m/s^2. A prefix belongs to its unit before the
    // power applies: km^2 scales by 1000^2 = 1e6. The huge exponent on m is harmless to the scale,
    // since 1 to any power is 1.
    const Case cases[] = {
        {"kg\u00B7m\u00B2/s\u00B2", dims({R(1), R(2), R(-2)}), 1.0},
        {"kg*m^2/s^2", dims({R(1), R(2), R(-2)}), 1.0},
        {"km/h", dims({R(0), R(1), R(-1)}), 1000.0 / 3600.0},
        {"m\u00B2", dims({R(0), R(2)}), 1.0},
        {"m\u00B3", dims({R(0), R(3)}), 1.0},
        {"m**2", dims({R(0), R(2)}), 1.0},
        {"m^(2)", dims({R(0), R(2)}), 1.0},
        {"m^(1/2)", dims({R(0), R(1, 2)}), 1.0},
        {"m^0.5", dims({R(0), R(1, 2)}), 1.0},
        {"m^( -1 / 2 )", dims({R(0), R(-1, 2)}), 1.0},
        {"s^-1", dims({R(0), R(0), R(-1)}), 1.0},
        {"s^\u22121", dims({R(0), R(0), R(-1)}), 1.0},
        {"N\u22C5m", dims({R(1), R(2), R(-2)}), 1.0},
        {"(m/s)^2", dims({R(0), R(2), R(-2)}), 1.0},
        {"m/s^2", dims({R(0), R(1), R(-2)}), 1.0},
        {"m/s/s", dims({R(0), R(1), R(-2)}), 1.0},
        {"1/s", dims({R(0), R(0), R(-1)}), 1.0},
        {"1", dims({}), 1.0},
        {"  1  ", dims({}), 1.0},
        {"%", dims({}), 0.01},
        {"km^2", dims({R(0), R(2)}), 1e6},
        {"(\u00B0C)", dims({R(0), R(0), R(0), R(0), R(1)}), 1.0},
        {"degC", dims({R(0), R(0), R(0), R(0), R(1)}), 1.0},
        {"m^9999999999999", dims({R(0), R(9999999999999)}), 1.0},
    };
    for (const Case& c : cases) {
        UnitResult u = parse_unit(c.text);
        ASSERT_TRUE(u.ok()) << c.text << ": " << u.error();
        EXPECT_EQ(u.value().dim, c.dim) << c.text;
        // Allows a few units in the last place for rounding in powers and quotients; km/h is
        // checked exactly after the loop.
        EXPECT_DOUBLE_EQ(u.value().scale, c.scale) << c.text;
    }
    EXPECT_EQ(parse_unit("\u00B0C").value().offset, 273.15);
    // Parentheses around a lone offset unit do not count as combining it, so the offset survives.
    EXPECT_EQ(parse_unit("(\u00B0C)").value().offset, 273.15);
    EXPECT_EQ(parse_unit("km/h").value().scale, 1000.0 / 3600.0);
}

TEST(ParseUnit, FailureTexts) {
    struct Case { std::string text; std::string error; };
    const std::string sixty_one(61, 'm');
    // Where two faults meet, the cases fix which message wins: °C^(2.5) is reported as malformed,
    // not as an offset unit raised to a power. An unknown word is named alone, so m/xyz^2 reports
    // just xyz. A decimal exponent is refused inside parentheses although m^0.5 is accepted.
    const Case cases[] = {
        {"", "empty or oversized unit"},
        {" \t\u3000", "empty or oversized unit"},
        {sixty_one, "empty or oversized unit"},
        {"m^(1.5)", "not a unit: m^(1.5)"},
        {"m^ 2", "not a unit: m^ 2"},
        {"m^2.", "not a unit: m^2."},
        {"m^", "not a unit: m^"},
        {"m^-", "not a unit: m^-"},
        {"1m", "not a unit: 1m"},
        {"s1", "not a unit: s1"},
        {"m2", "not a unit: m2"},
        {"1.", "not a unit: 1."},
        {"1_", "not a unit: 1_"},
        {"1\u00E9", "not a unit: 1\u00E9"},
        {"N m", "not a unit: N m"},
        {"kg m/s", "not a unit: kg m/s"},
        {"deg C", "not a unit: deg C"},
        {"m/s)", "not a unit: m/s)"},
        {"m/", "not a unit: m/"},
        {"*m", "not a unit: *m"},
        {"^2", "not a unit: ^2"},
        {"()", "not a unit: ()"},
        {"m-1", "not a unit: m-1"},
        {"2m", "not a unit: 2m"},
        {"(m/s", "unbalanced parenthesis"},
        {"((m)", "unbalanced parenthesis"},
        {"xyz", "unknown unit: xyz"},
        {"\u00B5", "unknown unit: \u00B5"},
        {"m/xyz^2", "unknown unit: xyz"},
        {"\u00B0C/s", "an offset unit cannot be combined with another unit"},
        {"\u00B0C*m", "an offset unit cannot be combined with another unit"},
        {"m*degC", "an offset unit cannot be combined with another unit"},
        {"\u00B0C^2", "an offset unit cannot be raised to a power"},
        {"\u00B0C^(2.5)", "not a unit: \u00B0C^(2.5)"},
        // Exponents that leave 64 bits are refused, never wrapped.
        {"(m^9999999999)^9999999999", "not a unit: (m^9999999999)^9999999999"},
        {"m^9223372036854775807*m", "not a unit: m^9223372036854775807*m"},
        {"m^-9223372036854775808/m", "not a unit: m^-9223372036854775808/m"},
        {"m^(1/9999999999)*m^(1/9999999998)", "not a unit: m^(1/9999999999)*m^(1/9999999998)"},
        {"m^99999999999999999999", "not a unit: m^99999999999999999999"},
        {"(m^-9223372036854775808)^-1", "not a unit: (m^-9223372036854775808)^-1"},
    };
    for (const Case& c : cases) {
        UnitResult u = parse_unit(c.text);
        ASSERT_FALSE(u.ok()) << c.text;
        EXPECT_EQ(u.error(), c.error) << c.text;
    }
}

TEST(ParseUnit, MessagesQuoteTheCallersText) {
    // The replacements are made for reading only; messages show what was typed.
    EXPECT_EQ(parse_unit("  m\u00B2 m ").error(), "not a unit:   m\u00B2 m ");
    // The length limit counts characters after the replacements.
    std::string sixty(60, 'm');
    // Sixty characters pass the length check and fail only later, as an unknown word.
    EXPECT_EQ(parse_unit(sixty).error(), "unknown unit: " + sixty);
    // As typed this is 60 characters, but the square sign is replaced by two, giving 59 + 2 = 61.
    std::string fifty_nine_and_square(59, 'm');
    fifty_nine_and_square += "\u00B2";  // becomes 61 characters
    EXPECT_EQ(parse_unit(fifty_nine_and_square).error(), "empty or oversized unit");
}

TEST(ParseUnit, LargeButExactExponentsStillRead) {
    // The exponents are 2^62 - 1 and 2^62, and their sum is exactly INT64_MAX.
    UnitResult u = parse_unit("m^4611686018427387903*m^4611686018427387904");
    ASSERT_TRUE(u.ok()) << u.error();
    EXPECT_EQ(u.value().dim[1], R(INT64_MAX));
    // 3037000499 is the largest integer whose square fits in int64_t, so this denominator is about
    // as large as squaring can make it.
    UnitResult half = parse_unit("(m^(1/3037000499))^(1/3037000499)");
    ASSERT_TRUE(half.ok());
    EXPECT_EQ(half.value().dim[1], R(1, 3037000499LL * 3037000499LL));
}

TEST(UnitToSi, OffsetsApplyToLevelsNotToDifferences) {
    struct Case { const char* unit; double v; bool difference; double si; };
    // A level is scaled and then shifted, so 20 °C gives 293.15; a difference is only scaled and
    // stays 20. Units without an offset give the same result either way, as km/h shows with 36 *
    // 1000 / 3600 = 10.
    const Case cases[] = {
        {"\u00B0C", 20.0, false, 293.15},
        {"\u00B0C", 20.0, true, 20.0},
        {"degC", -273.15, false, 0.0},
        {"degC", 5.0, true, 5.0},
        {"(\u00B0C)", 0.0, false, 273.15},
        {"K", 20.0, false, 20.0},
        {"mK", 20.0, false, 0.02},
        {"km/h", 36.0, false, 10.0},
        {"km/h", 36.0, true, 10.0},
        {"%", 50.0, false, 0.5},
        {"min", 2.0, false, 120.0},
    };
    for (const Case& c : cases) {
        UnitResult u = parse_unit(c.unit);
        ASSERT_TRUE(u.ok()) << c.unit;
        EXPECT_DOUBLE_EQ(unit_to_si(u.value(), c.v, c.difference), c.si) << c.unit << " " << c.v;
    }
}

// Intermediate scales count too. In km^400/km^400 the dimensions cancel, but each side is 1e1200,
// which overflows to infinity, and the quotient is NaN. fm^30 would be 1e-450, which underflows to
// zero.
TEST(ParseUnit, ScalesThatLeaveTheDoubleRangeAreRefused) {
    // A unit whose scale is infinite, zero or NaN would turn every value
    // into a meaningless number.
    for (const char* text : {"km^400", "fm^30", "km^400/km^400", "%^-400", "(km^200*km^200)/km^399", "Gs^(40)"}) {
        UnitResult u = parse_unit(text);
        ASSERT_FALSE(u.ok()) << text;
        EXPECT_EQ(u.error(), std::string("not a unit: ") + text);
    }
    // These two stay inside the range of a double, at 1e-300 and 1e300.
    EXPECT_TRUE(parse_unit("fm^20").ok());
    EXPECT_TRUE(parse_unit("km^100").ok());
}

}  // namespace
}  // namespace qv
