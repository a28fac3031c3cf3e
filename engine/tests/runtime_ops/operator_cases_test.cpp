// The operators' rules case by case: results, error kinds and messages,
// size bounds and self-aliasing.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "runtime/ops.h"
#include "test_values.h"

namespace qv {
namespace {

using namespace qv::test;

// Renders a result as one string, so that a single comparison covers type and value, or error kind
// and message. The message is left off when empty, so an expected "!ZeroDivision" also asserts
// that there is no message.
std::string show(const PyResult& r) {
    if (r.ok()) return std::string(type_name(r.value())) + " " + test_repr(r.value());
    return "!" + kind_name(r.error().kind) + (r.error().msg.empty() ? "" : " " + r.error().msg);
}
// Comparisons return a C++ bool instead of a PyValue, so they need their own overload and print
// without a type name.
std::string show(const PyOr<bool>& r) {
    if (r.ok()) return *r ? "True" : "False";
    return "!" + kind_name(r.error().kind) + (r.error().msg.empty() ? "" : " " + r.error().msg);
}

// Kept as decimal text for Big, because C++ has no negative literals and 9223372036854775808
// without its minus sign does not fit a signed 64-bit integer.
const char* kMin = "-9223372036854775808";
const char* kTwo63 = "9223372036854775808";

TEST(Arithmetic, IntegerPromotionAndFloorDivision) {
    EXPECT_EQ(show(op_add(I(INT64_MAX), I(1))), "int 9223372036854775808");
    // An Int and a BigInt both print as "int", so show cannot tell them apart. The tag is asserted
    // separately to prove that a sum past INT64_MAX becomes a BigInt and that a small difference
    // of two large numbers comes back as an Int.
    EXPECT_EQ(op_add(I(INT64_MAX), I(1)).value().tag(), Tag::BigInt);
    EXPECT_EQ(show(op_sub(Big(kMin), I(1))), "int -9223372036854775809");
    EXPECT_EQ(show(op_mul(I(4611686018427387904), I(2))), "int 9223372036854775808");
    PyResult back = op_sub(Big("9223372036854775809"), Big("9223372036854775808"));
    EXPECT_EQ(back.value().tag(), Tag::Int);
    EXPECT_EQ(show(back), "int 1");
    EXPECT_EQ(show(op_neg(Big(kMin))), std::string("int ") + kTwo63);
    EXPECT_EQ(op_neg(Big(kTwo63)).value().tag(), Tag::Int);
    // -2^63 / -1 = 2^63 is the one quotient of two 64-bit integers that does not fit. C++ leaves
    // both / and % undefined for this pair, so neither answer may come from a plain int64_t
    // operation.
    EXPECT_EQ(show(op_floordiv(Big(kMin), I(-1))), std::string("int ") + kTwo63);
    EXPECT_EQ(show(op_mod(Big(kMin), I(-1))), "int 0");
    EXPECT_EQ(show(op_add(B(true), B(true))), "int 2");

    struct Case { PyValue a, b; const char* div; const char* mod; };
    // Quotients round down and a nonzero remainder takes the divisor's sign, so that a = q * b +
    // m: 7 // -2 = -4 leaves 7 - 8 = -1, and 1.0 // -5.0 = -1.0 leaves 1 - 5 = -4.0. Zeros carry a
    // sign as well: -0.0 // 5.0 stays -0.0 while its remainder is 0.0.
    const Case cases[] = {
        {I(7), I(-2), "int -4", "int -1"},
        {I(-7), I(2), "int -4", "int 1"},
        {F(7.5), I(2), "float 3.0", "float 1.5"},
        {F(-0.0), F(5.0), "float -0.0", "float 0.0"},
        {F(1.0), F(-5.0), "float -1.0", "float -4.0"},
        {I(5), I(0), "!ZeroDivision", "!ZeroDivision"},
        {F(5.0), F(0.0), "!ZeroDivision", "!ZeroDivision"},
        {Q(7, 2), I(1), "int 3", "Fraction Fraction(1, 2)"},
        {S("a"), I(1), "!Type unsupported operand for //", "!Type unsupported operand for %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show(op_floordiv(c.a, c.b)), c.div) << test_repr(c.a) << " // " << test_repr(c.b);
        EXPECT_EQ(show(op_mod(c.a, c.b)), c.mod) << test_repr(c.a) << " % " << test_repr(c.b);
    }
}

TEST(Arithmetic, DivisionFractionsAndComplex) {
    EXPECT_EQ(show(op_truediv(I(1), I(2))), "float 0.5");
    EXPECT_EQ(show(op_truediv(Q(1, 2), I(0))), "!ZeroDivision");
    // A float operand turns the fraction into a float, while an int keeps the result a Fraction
    // even when it is whole, as 3/2 * 2 = 3/1 shows.
    EXPECT_EQ(show(op_add(Q(1, 2), F(0.25))), "float 0.75");
    EXPECT_EQ(show(op_mul(Q(3, 2), I(2))), "Fraction Fraction(3, 1)");
    EXPECT_EQ(show(op_truediv(C(1, 2), C(0, 0))), "!ZeroDivision");
    EXPECT_EQ(show(op_mul(C(1, 1), C(1, -1))), "complex (2+0j)");
    EXPECT_EQ(show(op_truediv(Big("100000000000000000000"), I(8))), "float 1.25e+19");
    EXPECT_EQ(show(op_truediv(F(1.0), F(std::nan("")))), "float nan");
    // A BigInt quotient beyond the doubles is an error, a float one an infinity.
    PyValue huge = normalize_int(ExactInt(1).shl(1100));
    // 2^1100 / 3 is about 2^1098, and the largest double lies just under 2^1024.
    EXPECT_EQ(show(op_truediv(huge, I(3))), "!Overflow");
    EXPECT_EQ(show(op_mul(F(1e308), F(10.0))), "float inf");
    EXPECT_EQ(show(op_neg(F(0.0))), "float -0.0");
    EXPECT_EQ(show(op_neg(S("x"))), "!Type unsupported operand for unary -");
    EXPECT_EQ(show(op_neg(B(true))), "int -1");
}

TEST(Arithmetic, TextsAndSequences) {
    EXPECT_EQ(show(op_mul(S("ab"), I(3))), "str 'ababab'");
    EXPECT_EQ(show(op_mul(I(3), S("ab"))), "str 'ababab'");
    EXPECT_EQ(show(op_mul(S("ab"), I(-1))), "str ''");
    // A bool is refused as a repeat count, although it adds as a number in True + True = 2.
    EXPECT_EQ(show(op_mul(B(true), S("ab"))), "!Type unsupported operand for *");
    EXPECT_EQ(show(op_mul(L({I(1), I(2)}), I(2))), "list [1, 2, 1, 2]");
    EXPECT_EQ(show(op_mul(T({I(1)}), I(2))), "!Type unsupported operand for *");
    EXPECT_EQ(show(op_add(L({I(1)}), T({I(2)}))), "!Type unsupported operand for +");
    EXPECT_EQ(show(op_sub(S("a"), S("b"))), "!Type unsupported operand for -");
    EXPECT_EQ(show(op_add(S("a"), S("b"))), "str 'ab'");
    EXPECT_EQ(show(op_add(T({I(1)}), T({I(2)}))), "tuple (1, 2)");
}

TEST(Arithmetic, RepetitionIsBoundedBeforeAllocating) {
    // 'a' * 10**15 used to try to build a petabyte.
    EXPECT_EQ(show(op_mul(S("a"), I(1000000000000000))), "!Unsupported a result beyond 2**28 items or bytes");
    EXPECT_EQ(show(op_mul(I(INT64_MAX), S("ab"))), "!Unsupported a result beyond 2**28 items or bytes");
    // The bound applies to the size of the result, not to the count: 4 bytes times 2^26 + 1 is
    // 2^28 + 4, just over it. For the list below it is items that count, 2 * (2^27 + 1) = 2^28 +
    // 2.
    EXPECT_EQ(show(op_mul(S("abcd"), I((int64_t{1} << 26) + 1))), "!Unsupported a result beyond 2**28 items or bytes");
    EXPECT_EQ(op_mul(S("abcd"), I(1 << 10)).value().as_str().size(), 4096u);
    EXPECT_EQ(show(op_mul(L({I(1), I(2)}), I((int64_t{1} << 27) + 1))),
              "!Unsupported a result beyond 2**28 items or bytes");
    // An empty operand gives an empty result for whatever count, so a large count alone must not
    // trigger the bound.
    EXPECT_EQ(show(op_mul(S(""), I(INT64_MAX))), "str ''");
    EXPECT_EQ(show(op_mul(L({}), I(INT64_MAX))), "list []");
    EXPECT_EQ(kMaxRepeatSize, size_t{1} << 28);
}

TEST(Comparison, MixedKindsAndSets) {
    const double nan = std::nan("");
    EXPECT_EQ(show(op_lt(I(1), F(1.5))), "True");
    EXPECT_EQ(show(op_lt(I(9007199254740993), F(9007199254740992.0))), "False");
    EXPECT_EQ(show(op_lt(F(nan), F(1.0))), "False");
    EXPECT_EQ(show(op_le(F(nan), F(nan))), "False");
    // Between sets, < means proper subset and <= means subset, whatever the item order: {1, 2} <
    // {2, 1} is False, but <= on the same items is True.
    EXPECT_EQ(show(op_lt(Set({I(1)}), Set({I(1), I(2)}))), "True");
    EXPECT_EQ(show(op_le(Set({I(1), I(2)}), Set({I(2), I(1)}))), "True");
    EXPECT_EQ(show(op_lt(Set({I(1), I(2)}), Set({I(2), I(1)}))), "False");
    EXPECT_EQ(show(op_lt(Set({I(1)}), L({I(1)}))), "!Type unsupported operand for <");
    EXPECT_EQ(show(op_le(L({I(1)}), Set({I(1)}))), "!Type unsupported operand for <=");
    EXPECT_EQ(show(op_lt(I(1), S("a"))), "!Type '<' not supported");
    // NaN against a float simply compares as False; against a Fraction it is an error.
    EXPECT_EQ(show(op_lt(Q(1, 2), F(nan))), "!Unsupported nan");
    EXPECT_EQ(show(op_lt(S("abc"), S("abd"))), "True");
    EXPECT_EQ(show(op_le(L({I(1), I(2)}), L({I(1), I(2)}))), "True");
    // 2^63 is exactly a double, so False for < together with True for <= shows that the BigInt and
    // the float are taken as equal.
    EXPECT_EQ(show(op_lt(Big(kTwo63), F(9223372036854775808.0))), "False");
    EXPECT_EQ(show(op_le(Big(kTwo63), F(9223372036854775808.0))), "True");
}

TEST(Powers, IntegerFractionFloatAndComplex) {
    struct Case { PyValue a, b; const char* want; };
    // An int to a negative int power becomes a float, but a Fraction exponent keeps it exact: 2 **
    // Fraction(-1, 1) is Fraction(1, 2). Powers of -1 do not grow, so they accept huge exponents
    // and only the parity matters. For base 2, 4194305 is the first exponent past the size bound.
    const Case cases[] = {
        {I(2), I(10), "int 1024"},
        {I(2), I(-1), "float 0.5"},
        {I(0), I(-1), "!ZeroDivision"},
        {I(-1), I(4294967297), "int -1"},
        {I(2), I(4294967296), "!Unsupported an integer beyond 64 bits"},
        {I(2), I(4194305), "!Unsupported an integer beyond 64 bits"},
        {Q(2, 3), I(100001), "!Unsupported an exact power beyond 100000"},
        {I(2), Q(-1, 1), "Fraction Fraction(1, 2)"},
        {F(0.0), F(-1.0), "!ZeroDivision"},
        {F(10.0), I(400), "!Overflow"},
        {F(1.0), F(std::nan("")), "float 1.0"},
        {F(std::nan("")), I(0), "float 1.0"},
        {I(3), I(40), "int 12157665459056928801"},
        {I(-3), I(39), "int -4052555153018976267"},
        {Q(-2, 3), I(-3), "Fraction Fraction(-27, 8)"},
        {Q(1, 2), Big("100000000000000000000"), "float 0.0"},
        {I(2), Big("100000000000000000000"), "!Unsupported an integer beyond 64 bits"},
        {I(-1), Big("100000000000000000001"), "int -1"},
        {Big(kTwo63), I(-1), "float 1.0842021724855044e-19"},
        {S("a"), I(2), "!Type unsupported operand for **"},
        {S("a"), Q(1, 1), "!Type unsupported operand for **"},
        {Q(1, 2), S("a"), "!Type a number is required"},
        {C(0, 0), I(-1), "!ZeroDivision"},
        {C(1, 1), I(2), "complex 2j"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(op_pow(c.a, c.b)), c.want) << test_repr(c.a) << " ** " << test_repr(c.b);
    PyResult big = op_pow(I(2), I(4194304));
    ASSERT_TRUE(big.ok());
    // 2^n has n + 1 bits, so the exponent 2^22 = 4194304 gives 4194305. Checking the length avoids
    // comparing a decimal text of over a million digits.
    EXPECT_EQ(big.value().as_bigint().bit_length(), 4194305u);
    // A negative float to a fractional power has no real principal value, so the result switches
    // to Complex instead of failing.
    PyResult cube_root = op_pow(F(-8.0), op_truediv(I(1), I(3)).value());
    ASSERT_TRUE(cube_root.ok());
    EXPECT_EQ(cube_root.value().tag(), Tag::Complex);
}

// A float squared gives what the C library's pow gives, also where the square
// lies at or next to a tie between two doubles (pow need not round those as
// a * a does) and at the ends of the range.
TEST(Powers, FloatSquaresAgreeWithPow) {
    volatile double two = 2.0;  // keeps the compiler from folding pow into a * a
    std::vector<double> xs = {0.0, -0.0, 1.0, -3.0, 0.1, 1e-300, 1e-160, 1e154, 1.3e154, -1e200, 5e-324,
                              0x1.e3ba124p+32, 0x1.d08a20cp+29, 0x1.096e4a972b7b5p+0, 0x1.b9b7f77903a2fp+6};
    // The fixed seed makes each run test the same numbers. The step below relies on unsigned
    // arithmetic wrapping at 2^64, and the shift by 11 keeps the upper 53 bits, the width of a
    // double's significand.
    uint64_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const uint64_t r = state >> 11;
        if (i % 2 == 0) {
            // 27-bit odd significands: their squares are exact ties.
            xs.push_back(std::ldexp(static_cast<double>((r >> 26) | (uint64_t{1} << 26) | 1), static_cast<int>(r % 61) - 30));
        } else {
            // r has 53 bits, so scaling by 2^-53 is exact and gives a value in [0, 1); only the
            // product with 1000 can round.
            xs.push_back(static_cast<double>(r) * 0x1p-53 * 1000.0);
        }
    }
    int differ = 0;
    for (double x : xs) {
        PyResult got = op_pow(PyValue::real(x), PyValue::real(2.0));
        const double want = std::pow(x, two);
        // Where pow overflows, as for -1e200, op_pow must report an error, so there are no bits to
        // compare.
        if (std::isinf(want)) {
            ASSERT_FALSE(got.ok()) << x;
            continue;
        }
        ASSERT_TRUE(got.ok()) << x;
        if (std::bit_cast<uint64_t>(got.value().as_float()) != std::bit_cast<uint64_t>(want) && ++differ < 5)
            ADD_FAILURE() << std::hexfloat << x << " squared gives " << got.value().as_float() << ", pow " << want;
    }
    EXPECT_EQ(differ, 0);
}

TEST(Powers, SizeBoundsDoNotWrap) {
    // (bits - 1)·n = 64 · 2^58 = 2^64 wraps to 0 in 64-bit arithmetic.
    EXPECT_EQ(show(exact_int_pow(ExactInt(1).shl(64), uint64_t{1} << 58)), "!Unsupported an integer beyond 64 bits");
    // 3 has two bits, so the estimate is (2 - 1) * (2^64 - 1), the largest product that still fits
    // 64 bits. The same exponent on -1 must succeed, and being odd it gives -1.
    EXPECT_EQ(show(exact_int_pow(ExactInt(3), ~uint64_t{0})), "!Unsupported an integer beyond 64 bits");
    EXPECT_EQ(show(exact_int_pow(ExactInt(-1), ~uint64_t{0})), "int -1");
    EXPECT_EQ(show(exact_int_pow(ExactInt(0), 0)), "int 1");
    // Fractions get the same bound on numerator and denominator.
    const Rational wide = Rational::make(ExactInt(1).shl(64), ExactInt(3));
    // 100000 is still an accepted exponent, so here the size refuses: 64 * 100000 = 6400000 is
    // above the 4194304 that base 2 may reach. The negative exponent after it swaps numerator and
    // denominator, which puts 2^64 on top again.
    EXPECT_EQ(show(rational_pow(wide, 100000)), "!Unsupported an integer beyond 64 bits");
    EXPECT_EQ(show(rational_pow(Rational::make(ExactInt(3), ExactInt(1).shl(64)), -100000)),
              "!Unsupported an integer beyond 64 bits");
    EXPECT_EQ(show(rational_pow(Rational::from_i64(0, 1), -1)), "!ZeroDivision");
    EXPECT_EQ(show(rational_pow(Rational::from_i64(-2, 3), 0)), "Fraction Fraction(1, 1)");
    // The minimum has no positive counterpart in 64 bits, so the limit must catch this exponent
    // without negating it as an int64_t.
    EXPECT_EQ(show(rational_pow(Rational::from_i64(2, 3), std::numeric_limits<int64_t>::min())),
              "!Unsupported an exact power beyond 100000");
}

TEST(Bitwise, AndShift) {
    struct Case { PyValue a, b; const char* and_; const char* shift; };
    // Negative integers act as endless two's complement, so -3 & 1 = 1, and >> rounds down, so -5
    // >> 1 = -3. The long operands lie at 2^70 or one past it: (2^70 + 1) >> 1 = 2^69, and the
    // negated number gives -2^69 - 1. A count of 2^70 shifts 7 to 0, while -1 and -2^70 are both
    // refused as counts.
    const Case cases[] = {
        {I(5), I(1), "int 1", "int 2"},
        {I(4), I(1), "int 0", "int 2"},
        {I(-3), I(1), "int 1", "int -2"},
        {B(true), I(1), "int 1", "int 0"},
        {I(-5), I(1), "int 1", "int -3"},
        {I(-1), I(100), "int 100", "int -1"},
        {Big("1180591620717411303425"), I(1), "int 1", "int 590295810358705651712"},
        {Big("-1180591620717411303425"), I(1), "int 1", "int -590295810358705651713"},
        {I(7), Big("1180591620717411303424"), "int 0", "int 0"},
        {Big("1180591620717411303424"), I(69), "int 0", "int 2"},
        {I(1), I(-1), "int 1", "!Value negative shift count"},
        {I(1), Big("-1180591620717411303424"), "int 0", "!Value negative shift count"},
        {F(1.5), I(1), "!Type unsupported operand for &", "!Type unsupported operand for >>"},
        {I(1), F(1.0), "!Type unsupported operand for &", "!Type unsupported operand for >>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show(op_bitwise(c.a, c.b)), c.and_) << test_repr(c.a) << " & " << test_repr(c.b);
        EXPECT_EQ(show(op_shift(c.a, c.b)), c.shift) << test_repr(c.a) << " >> " << test_repr(c.b);
    }
    EXPECT_EQ(show(op_shift(I(INT64_MIN), I(63))), "int -1");
    // C++ leaves shifting a 64-bit value by 64 undefined, so this count needs handling of its own;
    // the sign fills the result and leaves -1.
    EXPECT_EQ(show(op_shift(I(INT64_MIN), I(64))), "int -1");
}

TEST(Membership, ByContainerKind) {
    PyValue dict = make_dict({{I(1), S("x")}});
    struct Case { PyValue c, item; const char* want; };
    // A dict is searched by key: 1 is found, and so is 1.0 because it equals 1, but "x" is only a
    // value and is not. A str container refuses an item that is not a str instead of answering
    // False.
    const Case cases[] = {
        {S("abc"), S("b"), "True"},
        {S(""), S(""), "True"},
        {S("abc"), I(1), "!Type a str is required"},
        {dict, I(1), "True"},
        {dict, F(1.0), "True"},
        {dict, S("x"), "False"},
        {L({I(1), I(2)}), F(1.0), "True"},
        {T({S("a")}), S("a"), "True"},
        {Set({I(3)}), B(false), "False"},
        {I(5), S("a"), "!Type object is not iterable"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(op_in(c.c, c.item)), c.want) << test_repr(c.item) << " in " << test_repr(c.c);
}

TEST(SetAlgebra, DifferenceIntersectionAndAliasing) {
    EXPECT_EQ(show(op_sub(Set({I(1), I(2), I(3)}), Set({I(2)}))), "set {1, 3}");
    // A list is accepted on the left and the result is a set. Duplicates go and the first-seen
    // order stays, so [3, 1, 3] - {9} must print as {3, 1}; the order is part of the comparison.
    EXPECT_EQ(show(op_sub(L({I(3), I(1), I(3)}), Set({I(9)}))), "set {3, 1}");
    EXPECT_EQ(show(op_sub(L({I(1), I(1), I(2)}), L({I(2)}))), "set {1}");
    PyValue x = Set({I(1), I(2)});
    EXPECT_EQ(show(op_sub(x, x)), "set set()");
    EXPECT_EQ(show(op_bitwise(x, x)), "set {1, 2}");
    // The intersection takes its items and their order from the left operand: 2.0 matches the 2 on
    // the right, and 2.0 is what the result holds.
    EXPECT_EQ(show(op_bitwise(L({I(3), I(1), F(2.0)}), Set({I(2), I(3)}))), "set {3, 2.0}");
    // An empty return means that set_op declines the pair, which is neither a value nor an error.
    EXPECT_FALSE(set_op(make_dict({}), make_dict({}), '-'));
    EXPECT_FALSE(set_op(L({}), T({}), '-'));
    EXPECT_EQ(test_repr(x), "{1, 2}");  // operands unchanged
}

TEST(ListInPlaceAdd, ExtendsTheSharedList) {
    PyValue x = L({I(1)});
    // y refers to the same list, so reading it later proves that the items were added in place and
    // not to a copy.
    PyValue y = x;
    PyResult r = list_iadd(x, L({I(2)}));
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(op_is(r.value(), x));
    EXPECT_EQ(test_repr(y), "[1, 2]");
    ASSERT_TRUE(list_iadd(x, T({I(3)})).ok());
    EXPECT_EQ(show(list_iadd(x, S("ab"))), "!Type unsupported operand for +");
    // Source and target are the same list, so a loop that reads while it appends would meet its
    // own new items. One doubling is expected, from three items to six; that also shows the
    // refused str above added nothing.
    ASSERT_TRUE(list_iadd(x, x).ok());
    EXPECT_EQ(test_repr(y), "[1, 2, 3, 1, 2, 3]");
    // Not a List target: plain +, a new value.
    PyValue t = T({I(1)});
    EXPECT_EQ(show(list_iadd(t, T({I(2)}))), "tuple (1, 2)");
    EXPECT_EQ(test_repr(t), "(1,)");
    EXPECT_EQ(show(list_iadd(I(1), I(2))), "int 3");
    // Self-concatenation and repetition read before they build.
    EXPECT_EQ(show(op_add(x, x)), "list [1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3]");
    PyValue s = S("ab");
    EXPECT_EQ(show(op_add(s, s)), "str 'abab'");
}

TEST(DictPopStr, RemovesByTextKey) {
    PyValue d = make_dict({{S("a"), I(1)}, {S("b"), I(2)}, {S("c"), I(3)}});
    OptValue v = dict_pop_str(d.dict_items(), "b");
    ASSERT_TRUE(v);
    EXPECT_EQ(test_repr(*v), "2");
    ASSERT_EQ(d.dict_items().size(), 2u);
    EXPECT_EQ(d.dict_items()[0].first.as_str(), "a");
    // The entry after the removed one moves up, so the remaining keys keep their order.
    EXPECT_EQ(d.dict_items()[1].first.as_str(), "c");
    EXPECT_FALSE(dict_pop_str(d.dict_items(), "z"));
    PyValue e = make_dict({{I(1), S("a")}});
    // The int key 1 does not match the text "1", and a miss leaves the dict as it was.
    EXPECT_FALSE(dict_pop_str(e.dict_items(), "1"));
    EXPECT_EQ(e.dict_items().size(), 1u);
}

TEST(Hooks, DeclineUntilRegistered) {
    EXPECT_FALSE(mpf_binary_op(I(1), I(2), "+"));
    EXPECT_FALSE(sym_binary_op(I(1), I(2), "+"));
    EXPECT_FALSE(sym_neg_op(I(1)));
}

TEST(ComplexAbs, SpecialValues) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // An infinite part wins over a NaN in the other, whichever side it is on and whatever its
    // sign.
    EXPECT_EQ(complex_abs(inf, nan), inf);
    EXPECT_EQ(complex_abs(nan, -inf), inf);
    EXPECT_TRUE(std::isnan(complex_abs(nan, 1.0)));
    EXPECT_EQ(complex_abs(-0.0, 0.0), 0.0);
    EXPECT_EQ(complex_abs(3.0, -4.0), 5.0);
    EXPECT_EQ(complex_abs(1.7976931348623157e308, 1.7976931348623157e308), inf);
    // Squaring the parts directly would underflow to 0 here and overflow to infinity for large
    // ones. The true length is about 1.41 times the smallest subnormal, which rounds to that
    // subnormal itself.
    EXPECT_EQ(complex_abs(5e-324, 5e-324), 5e-324);
}

}  // namespace
}  // namespace qv
