// math.<name>(x) against CPython, the kernels' edges, and the cases where
// our rules differ from CPython on purpose.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixture.h"
#include "runtime/pymath.h"

namespace qv {
namespace {

using testing_fixture::arg_value;
using testing_fixture::result_matches;

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

PyValue F(double d) { return PyValue::real(d); }
PyValue I(int64_t i) { return PyValue::integer(i); }
PyValue Q(int64_t n, int64_t d) { return make_fraction(Rational::from_i64(n, d)); }

// Tolerance: 0 ulps (bit for bit) unless the table says otherwise. The
// kernels are CPython's own arrangement over the same C library.
TEST(MathCall, MatchesCPythonTable) {
    for (const auto& row : testing_fixture::read_jsonl("math_cases.jsonl")) {
        std::string fn = row["fn"].get<std::string>();
        // A row can widen the tolerance for itself alone; without "ulps" it must match exactly.
        uint64_t ulps = row.contains("ulps") ? row["ulps"].get<uint64_t>() : 0;
        // prod rows carry a list under "xs" and have no "x", so they must be handled before the
        // lookup of "x" below.
        if (fn == "prod") {
            std::vector<PyValue> items;
            for (const auto& a : row["xs"]) items.push_back(arg_value(a));
            EXPECT_TRUE(result_matches(math_prod(make_list(std::move(items))), row["r"])) << "prod " << row["xs"].dump();
            continue;
        }
        PyValue x = arg_value(row["x"]);
        EXPECT_TRUE(result_matches(math_call(fn, x), row["r"], ulps)) << fn << " " << row["x"].dump();
    }
}

TEST(MathCall, ErrorsAndNames) {
    auto err = [](const PyResult& r) { return r.ok() ? std::string("ok") : py_error_debug(r.error()); };
    EXPECT_EQ(err(math_call("sqrt", make_str("4"))), "Type(\"a number is required\")");
    EXPECT_EQ(err(math_call("foo", F(1.0))), "Unsupported(\"math.foo\")");
    // The argument is converted before the name is looked at.
    EXPECT_EQ(err(math_call("foo", make_str("x"))), "Type(\"a number is required\")");
    // 10^400 is above the largest double, about 1.8e308, so the conversion to a float fails before
    // any square root is taken.
    EXPECT_EQ(err(math_call("sqrt", normalize_int(ExactInt(10).pow(400)))), "Overflow");
    EXPECT_EQ(err(math_call("sin", F(kInf))), "Value(\"math domain error\")");
    // floor has to produce an integer, and NaN has none.
    EXPECT_EQ(err(math_call("floor", F(kNaN))), "Value(\"cannot convert float NaN to integer\")");
}

TEST(MathCall, RoundingKeepsIntegersAsTheyAre) {
    // 3^100 needs 159 bits, so it cannot be held as a 64-bit integer and lives in a box whose
    // identity can be compared.
    PyValue big = normalize_int(ExactInt(3).pow(100));
    for (const char* fn : {"floor", "ceil", "trunc"}) {
        PyResult r = math_call(fn, big);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value().box(), big.box()) << fn;  // the same value, not a copy
        PyResult i = math_call(fn, I(-7));
        ASSERT_TRUE(i.ok());
        EXPECT_EQ(i.value().as_int(), -7);
    }
    // A bool is the exception to returning the argument unchanged: True comes back as the Int 1,
    // so the tag is checked as well as the value.
    PyResult b = math_call("floor", PyValue::boolean(true));
    ASSERT_TRUE(b.ok());
    EXPECT_TRUE(b.value().is(Tag::Int));
    EXPECT_EQ(b.value().as_int(), 1);
}

// Deliberate: CPython returns NaN for these.
TEST(MathCall, DeliberateAsinAcosOfNaNIsDomainError) {
    for (const char* fn : {"asin", "acos"}) {
        PyResult r = math_call(fn, F(kNaN));
        ASSERT_FALSE(r.ok()) << fn;
        EXPECT_EQ(py_error_debug(r.error()), "Value(\"math domain error\")");
    }
    // atan is defined for every real number and has no domain to leave, so NaN passes through it
    // as NaN.
    PyResult t = math_call("atan", F(kNaN));
    ASSERT_TRUE(t.ok());
    EXPECT_TRUE(std::isnan(t.value().as_float()));
}

// Fractions beyond the double range convert to an infinity (no error), where
// CPython raises OverflowError in float(Fraction).
TEST(MathCall, DeliberateHugeFractionConvertsToInfinity) {
    // 10^400 leaves remainder 1 when divided by 3, so the fraction does not reduce to a whole
    // number. Its value is still far above the largest double.
    PyValue q = make_fraction(Rational::make(ExactInt(10).pow(400), ExactInt(3)));
    PyResult r = math_call("sqrt", q);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().as_float(), kInf);
    // Floor of the same fraction stays exact.
    PyResult f = math_call("floor", q);
    ASSERT_TRUE(f.ok());
    EXPECT_TRUE(f.value().is(Tag::BigInt));
}

TEST(Kernels, GammaEdges) {
    struct Row {
        double x;
        KernelFail fail;
    };
    // Zero and the negative integers are poles. gamma(172) is 171!, about 1.2e309 and too large
    // for a double. Near zero gamma(x) is about 1/x, so 5e-324 overflows while 1e-30 gives about
    // 1e30.
    for (Row r : {Row{0.0, KernelFail::Domain}, Row{-0.0, KernelFail::Domain}, Row{-1.0, KernelFail::Domain},
                  Row{-kInf, KernelFail::Domain}, Row{172.0, KernelFail::Overflow}, Row{201.0, KernelFail::Overflow},
                  Row{5e-324, KernelFail::Overflow}, Row{1e-30, KernelFail::None}}) {
        EXPECT_EQ(math_gamma(r.x).fail, r.fail) << r.x;
    }
    EXPECT_EQ(math_gamma(5.0).value, 24.0);
    // gamma(n) is (n-1)!, here 22!, which a double holds exactly, so no tolerance is needed.
    EXPECT_EQ(math_gamma(23.0).value, 1124000727777607680000.0);
    // Between two poles gamma is finite, but here its size is about 1e-376, below the smallest
    // double. That underflow gives zero and is not a failure. EXPECT_EQ takes -0.0 for 0.0, so the
    // sign is left unchecked.
    KernelResult z = math_gamma(-200.5);
    EXPECT_EQ(z.fail, KernelFail::None);
    EXPECT_EQ(z.value, 0.0);
    EXPECT_TRUE(std::isnan(math_gamma(kNaN).value));
    EXPECT_EQ(math_gamma(kInf).value, kInf);
}

TEST(Kernels, LgammaEdges) {
    // gamma is 1 at both 1 and 2, so the logarithm must be exactly zero and not merely a tiny
    // rounding residue.
    EXPECT_EQ(math_lgamma(1.0).value, 0.0);
    EXPECT_EQ(math_lgamma(2.0).value, 0.0);
    EXPECT_EQ(math_lgamma(0.0).fail, KernelFail::Domain);
    EXPECT_EQ(math_lgamma(-3.0).fail, KernelFail::Domain);
    // Minus infinity is a domain error for math_gamma but gives plus infinity here.
    EXPECT_EQ(math_lgamma(-kInf).value, kInf);
    // lgamma(x) grows like x * (ln x - 1): 1e308 * 708 is about 7e310, past the double range.
    EXPECT_EQ(math_lgamma(1e308).fail, KernelFail::Overflow);
}

TEST(Kernels, SinPiIsExactAtIntegersAndHalves) {
    // Multiplying by a rounded pi and calling sin would give about 1.2e-16 here, which this exact
    // comparison refuses.
    EXPECT_EQ(sin_pi(1.0), 0.0);
    EXPECT_EQ(sin_pi(0.5), 1.0);
    EXPECT_EQ(sin_pi(1.5), -1.0);
    EXPECT_EQ(sin_pi(-0.5), -1.0);
    // The result is -0.0. EXPECT_EQ cannot tell it from 0.0, so the sign bit is read directly.
    EXPECT_TRUE(std::signbit(sin_pi(-2.0)));
}

TEST(BigIntLog, MantissaIsRoundedOnce) {
    // 2^100000 - 1 rounds up to 2^100000: the carry moves the exponent.
    PyResult r = math_call("log2", normalize_int(ExactInt(1).shl(100000) - ExactInt(1)));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().as_float(), 100000.0);
    // 2^2000 is itself too large for a double, yet its logarithm is small: 2000 * 0.693147 is
    // about 1386.294.
    PyResult l = math_call("log", normalize_int(ExactInt(1).shl(2000)));
    ASSERT_TRUE(l.ok());
    EXPECT_NEAR(l.value().as_float(), 1386.29, 0.01);
    PyResult d = math_call("log10", normalize_int(ExactInt(10).pow(400)));
    ASSERT_TRUE(d.ok());
    // Neighbouring doubles near 400 are about 5.7e-14 apart, so this allows an error of some 17
    // steps.
    EXPECT_NEAR(d.value().as_float(), 400.0, 1e-12);
    EXPECT_FALSE(math_call("log", normalize_int(-ExactInt(10).pow(4000))).ok());
}

TEST(Copysign, SignBitOfTheSecond) {
    // -0.0 compares equal to zero but its sign bit is set, so the integer 3 becomes the Float
    // -3.0.
    PyResult a = math_copysign(I(3), F(-0.0));
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.value().as_float(), -3.0);
    PyResult b = math_copysign(F(-2.5), I(1));
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.value().as_float(), 2.5);
    PyResult c = math_copysign(F(1.0), F(-kNaN));
    ASSERT_TRUE(c.ok());
    // A NaN has a sign bit too. The expected sign is read from the same expression instead of
    // being assumed negative.
    EXPECT_EQ(c.value().as_float(), std::signbit(-kNaN) ? -1.0 : 1.0);
    EXPECT_FALSE(math_copysign(make_str("a"), F(1.0)).ok());
}

TEST(Prod, FollowsMultiplication) {
    PyResult empty = math_prod(make_list({}));
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty.value().as_int(), 1);
    PyResult ints = math_prod(make_list({I(2), I(3)}));
    ASSERT_TRUE(ints.ok());
    EXPECT_EQ(ints.value().as_int(), 6);
    // One Float makes the whole product a Float, even when 2 * 0.5 comes out whole.
    PyResult mixed = math_prod(make_list({I(2), F(0.5)}));
    ASSERT_TRUE(mixed.ok());
    EXPECT_TRUE(mixed.value().is(Tag::Float));
    EXPECT_EQ(mixed.value().as_float(), 1.0);
    PyResult frac = math_prod(make_list({Q(1, 2), I(4)}));
    ASSERT_TRUE(frac.ok());
    ASSERT_TRUE(frac.value().is(Tag::Fraction));
    // 1/2 * 4 is 2/1 and stays a Fraction; it does not collapse to an Int.
    EXPECT_EQ(frac.value().as_fraction(), Rational::from_i64(2, 1));
    // The square of 2^63 - 1 needs 126 bits, so the product must widen to a BigInt instead of
    // wrapping.
    PyResult big = math_prod(make_list({I(INT64_MAX), I(INT64_MAX)}));
    ASSERT_TRUE(big.ok());
    EXPECT_TRUE(big.value().is(Tag::BigInt));
    EXPECT_FALSE(math_prod(I(3)).ok());
}

}  // namespace
}  // namespace qv
