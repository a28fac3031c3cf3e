// ExactInt and Rational against CPython's int and fractions.Fraction
// (table from tools/fixtures/engine_exact.py), plus the documented edge cases.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exact/exact.h"

namespace qv {
namespace {

// Parses a literal that must be valid. A bad one is recorded as a non-fatal failure showing the
// text in brackets, and a default ExactInt is returned so the calling test runs on instead of
// dereferencing an empty optional.
ExactInt Z(const std::string& s) {
    auto v = ExactInt::from_decimal(s);
    EXPECT_TRUE(v.has_value()) << "[" << s << "]";
    return v ? *v : ExactInt();
}

// Writes the 64-bit pattern as 16 hex digits, highest first, so 1.0 gives 3ff0000000000000.
// Comparing bits instead of values tells -0.0 from 0.0 and shows an error of one unit in the last
// place.
std::string hex_bits(double d) {
    char buf[17];
    uint64_t u = std::bit_cast<uint64_t>(d);
    static const char* h = "0123456789abcdef";
    // u & 15 is the lowest remaining digit, so the buffer has to be filled from its right end.
    for (int i = 15; i >= 0; --i) {
        buf[i] = h[u & 15];
        u >>= 4;
    }
    buf[16] = 0;
    return buf;
}

// One row of the table. The operands and expected results stay as text, because each op reads its
// fields differently; line is the 1-based position in the file, used in failure messages.
struct Case {
    int line;
    std::string op;
    std::vector<std::string> in, out;
};

std::vector<Case> load_cases() {
    std::ifstream f(std::string(QV_TEST_DATA) + "/exact_cases.txt");
    EXPECT_TRUE(f.good());
    std::vector<Case> cases;
    std::string text;
    int line = 0;
    while (std::getline(f, text)) {
        // Counted before blank and comment lines are skipped, so the number matches the file.
        ++line;
        if (text.empty() || text[0] == '#') continue;
        std::istringstream in(text);
        Case c;
        c.line = line;
        in >> c.op;
        std::string w;
        // Turns true at the arrow, which itself is not stored: "add 2 3 -> 5" gives in = {2, 3}
        // and out = {5}.
        bool right = false;
        while (in >> w) {
            if (w == "->") right = true;
            else (right ? c.out : c.in).push_back(w);
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

TEST(ExactTable, MatchesCPython) {
    auto cases = load_cases();
    // load_cases only records a non-fatal failure when the file won't open; without this check an
    // empty table would end with zero failures in the loop.
    ASSERT_GT(cases.size(), 10000u);
    int failures = 0;
    for (const auto& c : cases) {
        std::string got, want;
        // Rejoined with single spaces, the form in which got is built for ops with two results.
        for (size_t i = 0; i < c.out.size(); ++i) want += (i ? " " : "") + c.out[i];
        const std::string& op = c.op;
        if (op == "rtod") {
            got = hex_bits(exact_ratio_to_double(Z(c.in[0]), Z(c.in[1])));
            std::string via_rational = hex_bits(Rational::make(Z(c.in[0]), Z(c.in[1])).to_double());
            // The two routes to a double must agree bit for bit. The added text makes got differ
            // from want, so a disagreement fails even when one of them is right.
            if (via_rational != got) got += " (rational " + via_rational + ")";
        } else if (op == "rnew" || op == "radd" || op == "rsub" || op == "rmul" || op == "rdiv" || op == "rcmp") {
            Rational x = Rational::make(Z(c.in[0]), Z(c.in[1]));
            if (op == "rnew") {
                got = x.num().to_decimal() + " " + x.den().to_decimal();
            } else {
                Rational y = Rational::make(Z(c.in[2]), Z(c.in[3]));
                if (op == "rcmp") {
                    got = std::to_string(Rational::compare(x, y));
                } else {
                    Rational r = op == "radd" ? x + y : op == "rsub" ? x - y : op == "rmul" ? x * y : x / y;
                    got = r.num().to_decimal() + " " + r.den().to_decimal();
                }
            }
        } else {
            // Ops with one operand, or with a plain count as the second field, come first; only
            // the rest read the second field as an ExactInt.
            ExactInt a = Z(c.in[0]);
            if (op == "dec") got = a.to_decimal();
            else if (op == "neg") got = (-a).to_decimal();
            else if (op == "abs") got = a.abs().to_decimal();
            else if (op == "bits") got = std::to_string(a.bit_length());
            else if (op == "odd") got = a.is_odd() ? "1" : "0";
            else if (op == "sign") got = std::to_string(a.sign());
            else if (op == "tod") got = hex_bits(a.to_double());
            else if (op == "fits") got = a.to_i64() ? "1" : "0";
            else if (op == "shl") got = a.shl(std::stoull(c.in[1])).to_decimal();
            else if (op == "shr") got = a.shr(std::stoull(c.in[1])).to_decimal();
            else if (op == "pow") got = a.pow(std::stoull(c.in[1])).to_decimal();
            else if (op == "root") got = a.root_floor(std::stoull(c.in[1])).to_decimal();
            else {
                ExactInt b = Z(c.in[1]);
                if (op == "add") got = (a + b).to_decimal();
                else if (op == "sub") got = (a - b).to_decimal();
                else if (op == "mul") got = (a * b).to_decimal();
                else if (op == "cmp") got = std::to_string(ExactInt::compare(a, b));
                else if (op == "gcd") got = ExactInt::gcd(a, b).to_decimal();
                else if (op == "lcm") got = ExactInt::lcm(a, b).to_decimal();
                else if (op == "and") got = bit_and(a, b).to_decimal();
                else if (op == "or") got = bit_or(a, b).to_decimal();
                else if (op == "xor") got = bit_xor(a, b).to_decimal();
                else if (op == "divt" || op == "divf") {
                    // The quotient is printed before the remainder. The two roundings part when
                    // the signs differ: -7 by 2 is -3 rest -1 truncated, but -4 rest 1 floored.
                    ExactInt q, r;
                    if (op == "divt") ExactInt::divmod_trunc(a, b, q, r);
                    else ExactInt::divmod_floor(a, b, q, r);
                    got = q.to_decimal() + " " + r.to_decimal();
                } else {
                    ADD_FAILURE() << "unknown op " << op;
                }
            }
        }
        if (got != want) {
            ++failures;
            // Only the first 29 mismatches are printed; the check after the loop still reports the
            // full count.
            if (failures < 30) ADD_FAILURE() << "line " << c.line << ": " << op << " got " << got << " want " << want;
        }
    }
    EXPECT_EQ(failures, 0);
}

// The inline form is kept exactly for values that fit 64 bits, whatever
// operation produced them.
TEST(ExactInt, NormalisesBackToInline) {
    ExactInt big = Z("9223372036854775808");  // 2^63
    EXPECT_FALSE(big.fits_i64());
    ExactInt back = big - ExactInt(1);
    EXPECT_TRUE(back.fits_i64());
    EXPECT_EQ(*back.to_i64(), INT64_MAX);
    // The 64-bit range is lopsided: -2^63 fits although 2^63 does not, and one less no longer
    // fits.
    EXPECT_EQ(*(-big).to_i64(), INT64_MIN);
    EXPECT_FALSE((-big - ExactInt(1)).to_i64());
    // The top bit must count as magnitude; read as signed, this value would be -1.
    EXPECT_EQ(ExactInt::from_u64(UINT64_MAX).to_decimal(), "18446744073709551615");
    EXPECT_FALSE(ExactInt::from_u64(UINT64_MAX).fits_i64());
}

TEST(ExactInt, DecimalReadingIsStrict) {
    // Stricter than Python's int(), which accepts surrounding blanks and "1_000".
    for (const char* bad : {"", "-", "+", " 1", "1 ", "1_000", "0x10", "1.0", "--1", "12a"})
        EXPECT_FALSE(ExactInt::from_decimal(bad).has_value()) << bad;
    EXPECT_EQ(ExactInt::from_decimal("-0")->sign(), 0);
    EXPECT_EQ(ExactInt::from_decimal("+0007")->to_decimal(), "7");
    EXPECT_EQ(ExactInt::from_decimal("-000000000000000000000000012")->to_decimal(), "-12");
}

TEST(ExactInt, CopiesAreIndependent) {
    // Needs 97 bits, so the copies and assignments below involve the form that is not inline, and
    // c switches between the two forms.
    ExactInt a = Z("123456789012345678901234567890");
    ExactInt b = a;
    b = b + ExactInt(1);
    EXPECT_EQ(a.to_decimal(), "123456789012345678901234567890");
    EXPECT_EQ(b.to_decimal(), "123456789012345678901234567891");
    ExactInt c(5);
    c = a;
    EXPECT_EQ(c, a);
    c = ExactInt(3);
    EXPECT_EQ(*c.to_i64(), 3);
    c = std::move(a);
    EXPECT_EQ(c.to_decimal(), "123456789012345678901234567890");
    ExactInt& self = c;
    // Self-assignment must keep the value; an operator that released its storage before copying
    // would lose it.
    c = self;
    EXPECT_EQ(c.to_decimal(), "123456789012345678901234567890");
}

TEST(Rational, Reduction) {
    // Dividing by the gcd 2 and moving the sign to the numerator turns 6/-4 into -3/2.
    Rational r = Rational::make(ExactInt(6), ExactInt(-4));
    EXPECT_EQ(r.num(), ExactInt(-3));
    EXPECT_EQ(r.den(), ExactInt(2));
    Rational z = Rational::make(ExactInt(0), ExactInt(-7));
    EXPECT_EQ(z.num(), ExactInt(0));
    EXPECT_EQ(z.den(), ExactInt(1));
    EXPECT_EQ(Rational::from_i64(1, 3) + Rational::from_i64(1, 6), Rational::from_i64(1, 2));
    // Equal denominators still need reducing afterwards: 2/4 has to become 1/2.
    EXPECT_EQ(Rational::from_i64(1, 4) + Rational::from_i64(1, 4), Rational::from_i64(1, 2));
    EXPECT_TRUE(Rational::make(ExactInt(2), ExactInt(2)).is_one());
    EXPECT_FALSE(Rational(ExactInt(-1)).is_one());
    EXPECT_TRUE(Rational::from_i64(4, 2).is_integer());
}

TEST(Rational, ToDoubleEdges) {
    auto d = [](const char* n, const char* den) { return Rational::make(Z(n), Z(den)).to_double(); };
    EXPECT_EQ(d("1", "3"), 0.3333333333333333);
    // 2^1100 / 3 is about 2^1098, past the largest double (just under 2^1024), so the result is
    // infinity.
    ExactInt p1100 = ExactInt(1).shl(1100);
    EXPECT_EQ(Rational::make(p1100, ExactInt(3)).to_double(), HUGE_VAL);
    double negtiny = Rational::make(ExactInt(-1), p1100).to_double();
    EXPECT_EQ(negtiny, 0.0);
    // The check above also passes for 0.0, as -0.0 == 0.0; only the sign bit shows that underflow
    // kept the sign.
    EXPECT_TRUE(std::signbit(negtiny));
    // 2^53 + 1 lies halfway between two doubles and goes to the even one, 2^53. Below, 2^53 + 3 is
    // also a tie, but its even neighbour is 2^53 + 4, so the magnitude rises.
    EXPECT_EQ(d("9007199254740993", "1"), 9007199254740992.0);
    EXPECT_EQ(d("-9007199254740995", "1"), -9007199254740996.0);
    EXPECT_EQ(Rational().to_double(), 0.0);
    EXPECT_FALSE(std::signbit(Rational().to_double()));
    // Smallest subnormal, and the tie below it that rounds to zero (even).
    ExactInt p1074 = ExactInt(1).shl(1074), p1075 = ExactInt(1).shl(1075);
    EXPECT_EQ(Rational::make(ExactInt(1), p1074).to_double(), 5e-324);
    EXPECT_EQ(Rational::make(ExactInt(1), p1075).to_double(), 0.0);
    EXPECT_EQ(Rational::make(ExactInt(3), p1075).to_double(), 1e-323);  // 1.5 ulps: tie to even (2)
}

TEST(GcdI64, TwoComplementEdges) {
    EXPECT_EQ(gcd_i64(12, -18), 6);
    EXPECT_EQ(gcd_i64(0, 0), 0);
    EXPECT_EQ(gcd_i64(-7, 0), 7);
    EXPECT_EQ(gcd_i64(INT64_MIN, 2), 2);
    // The true gcd, 2^63, has no positive int64_t form, so a caller must allow for a negative
    // result when INT64_MIN is an operand.
    EXPECT_EQ(gcd_i64(INT64_MIN, 0), INT64_MIN);
    // 2^63 leaves 2 on division by 6, so the first remainder is -2; it divides 6 and stands as the
    // result.
    EXPECT_EQ(gcd_i64(INT64_MIN, 6), -2);
    EXPECT_EQ(gcd_i64(INT64_MIN, INT64_MIN), INT64_MIN);
    EXPECT_EQ(gcd_i64(INT64_MIN, 7), -1);  // remainders keep the dividend's sign
}

}  // namespace
}  // namespace qv
