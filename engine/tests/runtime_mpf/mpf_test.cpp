// mpf: arithmetic and the decimal reader against mpmath (mpf_cases.txt,
// written by tools/fixtures/engine_symbolic_expr.py), and the runtime's view of mpf
// values.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "json/write.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/json_form.h"
#include "runtime/ops.h"
#include "runtime/pympf.h"
#include "runtime/text.h"

namespace qv {
namespace {

// The optional is dereferenced unchecked, so the text must be one the reader accepts. The default
// of 64 bits is finer than a double's 53, which several cases below depend on.
PyValue mpf(const char* text, mpfr_prec_t bits = 64) { return mpf_value(*mpf_from_decimal(text, bits)); }

// Reads without regard to the locale. The error code is ignored: text that from_chars cannot
// convert leaves d at 0.
double parse_double(const std::string& s) {
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

// "a:<decimal>" an mpf read at 64 bits; "f:<repr>" a Float; "i:<digits>" an integer.
PyValue operand(const std::string& spec) {
    // Drops the letter and the colon, so a spec needs at least two characters; substr throws on a
    // shorter one.
    const std::string text = spec.substr(2);
    switch (spec[0]) {
        case 'a': return mpf(text.c_str());
        case 'f': return PyValue::real(parse_double(text));
        default: return normalize_int(*ExactInt::from_decimal(text));
    }
}

std::string show(const PyResult& r) {
    if (r.ok()) return std::string(type_name(r.value())) + " " + repr(r.value());
    // Indexed by the numeric value of ErrKind, so the names must stay in the enum's order. A new
    // kind without a name here would read past the end.
    static const char* kinds[] = {"Value", "ZeroDivision", "Overflow", "Type", "Key", "Index", "Unsupported", "Other"};
    return std::string(kinds[static_cast<int>(r.error().kind)]) + (r.error().msg.empty() ? "" : ": " + r.error().msg);
}

TEST(MpfFixture, ArithmeticAndDecimalReading) {
    std::ifstream in(std::string(QV_TEST_DATA) + "/mpf_cases.txt");
    ASSERT_TRUE(in.good());
    std::string line;
    size_t arithmetic = 0, decimal = 0;
    while (std::getline(in, line)) {
        // Blank lines and # comments are not cases and must not reach the counters checked at the
        // end.
        if (line.empty() || line[0] == '#') continue;
        SCOPED_TRACE(line);
        std::istringstream ss(line);
        std::string op, a, b, arrow, r1, r2;
        // A line reads as operator, two operands, an arrow and up to two result words. For "dec"
        // the operands are the precision in bits and the decimal text, and the result is a
        // mantissa and a binary exponent. With a one-word result r2 stays empty.
        ss >> op >> a >> b >> arrow >> r1 >> r2;
        if (op == "dec") {
            const auto bits = static_cast<mpfr_prec_t>(std::stol(a));
            std::optional<MpfNum> m = mpf_from_decimal(b, bits);
            ASSERT_TRUE(m.has_value());
            EXPECT_EQ(m->precision(), bits);
            mpz_t z;
            mpz_init(z);
            long e = 0;
            // Zero has no set bit for mpz_scan1 to find, so it skips the reduction and compares as
            // "0 0".
            if (!m->is_zero()) {
                // MPFR returns the mantissa at full width, so trailing zero bits are moved into
                // the exponent. At 64 bits 1.5 arrives as 3 * 2^62 with exponent -63; dropping 62
                // bits leaves 3 and -1.
                e = mpfr_get_z_2exp(z, m->get());
                const mp_bitcnt_t tz = mpz_scan1(z, 0);  // mpmath keeps the mantissa odd
                mpz_fdiv_q_2exp(z, z, tz);
                e += static_cast<long>(tz);
            }
            char* digits = mpz_get_str(nullptr, 10, z);
            EXPECT_EQ(std::string(digits) + " " + std::to_string(e), r1 + " " + r2);
            // With a null buffer mpz_get_str allocates through GMP's allocator. That is malloc
            // unless it has been replaced, and then free would no longer match.
            std::free(digits);
            mpz_clear(z);
            ++decimal;
            continue;
        }
        PyValue x = operand(a), y = operand(b);
        // The hook declines a pair with no mpf in it, so the left operand is converted first to
        // make the row reach it.
        if (!x.is(Tag::Mpf) && !y.is(Tag::Mpf)) x = mpf_value(*value_to_mpf(x));
        HookResult h = mpf_hook_binary_op(x, y, op);
        ASSERT_TRUE(h.has_value());
        if (r1 == "ZeroDivision" || r1 == "Unsupported") {
            ASSERT_FALSE(h->ok());
            EXPECT_EQ(h->error().kind, r1 == "ZeroDivision" ? ErrKind::ZeroDivision : ErrKind::Unsupported);
        } else {
            ASSERT_TRUE(h->ok()) << h->error().msg;
            ASSERT_TRUE(h->value().is(Tag::Float));
            const double want = parse_double(r1), got = h->value().as_float();
            // NaN is not equal to itself, so it needs a check of its own.
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(got));
            } else {
                EXPECT_EQ(float_repr(got), float_repr(want));
            }
        }
        ++arithmetic;
    }
    // Without these floors an emptied or cut-off fixture would pass, because a loop over no lines
    // checks nothing.
    EXPECT_GT(arithmetic, 1000u);
    EXPECT_GT(decimal, 200u);
}

TEST(MpfOperators, EdgeCases) {
    struct Case {
        PyResult got;
        std::string want;
    };
    // An mpf operation hands back a plain Float, so 1.5 + 2 shows as "float 3.5". A power beyond
    // the double range gives inf, but a zero divisor is an error, even -0.0. A negative base
    // accepts the Int exponent 3 yet refuses the mpf exponent 1e9, whole though it is.
    const std::vector<Case> cases = {
        {op_add(mpf("1.5"), PyValue::integer(2)), "float 3.5"},
        {op_mul(mpf("1.5"), make_str("a")), "Type: unsupported operand type(s) for *"},
        {op_add(make_str("a"), mpf("1.5")), "Type: unsupported operand type(s) for +"},
        {op_add(mpf("1.5"), PyValue::complex(1, 2)), "complex (2.5+2j)"},
        {op_truediv(mpf("1"), mpf("0")), "ZeroDivision"},
        {op_truediv(mpf("1"), PyValue::real(-0.0)), "ZeroDivision"},
        {op_truediv(mpf("1"), mpf("inf")), "float 0.0"},
        {op_truediv(mpf("1"), mpf("nan")), "float nan"},
        {op_pow(mpf("2"), PyValue::integer(-1)), "float 0.5"},
        {op_pow(mpf("0"), PyValue::integer(-2)), "ZeroDivision"},
        {op_pow(mpf("0"), PyValue::real(0.5)), "float 0.0"},
        {op_pow(mpf("0"), PyValue::real(-0.5)), "ZeroDivision"},
        {op_pow(mpf("0"), mpf("-inf")), "ZeroDivision"},
        {op_pow(mpf("0"), mpf("nan")), "float 0.0"},
        {op_pow(mpf("-8"), PyValue::real(0.5)), "Unsupported: a complex power (mpc) of a negative mpf"},
        {op_pow(mpf("-inf"), PyValue::real(0.5)), "Unsupported: a complex power (mpc) of a negative mpf"},
        {op_pow(mpf("-8"), PyValue::integer(3)), "float -512.0"},
        {op_pow(mpf("-8"), mpf("1e9")), "Unsupported: a complex power (mpc) of a negative mpf"},
        {op_pow(mpf("1.5"), mpf("1e9")), "float inf"},
        {op_pow(PyValue::integer(2), mpf("0.5")), "float 1.4142135623730951"},
        {op_pow(mpf("inf"), PyValue::real(0.5)), "float inf"},
        {op_pow(mpf("nan"), PyValue::integer(0)), "float 1.0"},
        {op_sub(PyValue::integer(1), mpf("0.25")), "float 0.75"},
        {op_mul(mpf("0.1"), make_fraction(Rational::from_i64(1, 3))), "float 0.03333333333333333"},
        {op_add(mpf("1"), PyValue::boolean(true)), "float 2.0"},
        {op_add(mpf("1"), PyValue::none()), "Type: unsupported operand type(s) for +"},
        {op_neg(mpf("1.5")), "float -1.5"},
        {op_neg(mpf("0")), "float 0.0"},
        {builtin_abs(mpf("-2.5")), "float 2.5"},
        {builtin_int(mpf("-2.5")), "int -2"},
        {op_floordiv(mpf("7"), PyValue::integer(2)), "float 3.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(c.got), c.want);
    // An empty optional means the hook declines, which is different from an error. It does so here
    // because neither operand is an mpf, and below because the other operand is complex.
    EXPECT_FALSE(mpf_hook_binary_op(PyValue::integer(1), PyValue::real(2), "+").has_value());
    EXPECT_FALSE(mpf_hook_binary_op(mpf("1"), PyValue::complex(1, 0), "*").has_value());
}

TEST(MpfConversions, ExactAndRounded) {
    // 2**63 - 1 and 0.1 convert exactly at 64 bits.
    std::optional<MpfNum> big = value_to_mpf(PyValue::integer(INT64_MAX));
    ASSERT_TRUE(big);
    // mpfr_cmp_si takes a long, so this comparison relies on long having 64 bits.
    EXPECT_EQ(mpfr_cmp_si(big->get(), INT64_MAX), 0);
    std::optional<MpfNum> tenth = value_to_mpf(PyValue::real(0.1));
    ASSERT_TRUE(tenth);
    EXPECT_EQ(mpfr_cmp_d(tenth->get(), 0.1), 0);
    EXPECT_EQ(value_to_mpf(PyValue::integer(INT64_MIN))->precision(), 64);
    // The lowest integer has no positive counterpart in 64 bits, so a conversion that negated it
    // first would overflow.
    EXPECT_EQ(mpfr_cmp_si(value_to_mpf(PyValue::integer(INT64_MIN))->get(), INT64_MIN), 0);
    EXPECT_FALSE(value_to_mpf(make_str("1")).has_value());
    // A complex number is refused even when its imaginary part is zero.
    EXPECT_FALSE(value_to_mpf(PyValue::complex(1, 0)).has_value());
    // A BigInt is rounded to 64 bits: 2**64 + 1 becomes 2**64.
    PyValue b = normalize_int(ExactInt(1).shl(64) + ExactInt(1));
    std::optional<MpfNum> rb = value_to_mpf(b);
    ASSERT_TRUE(rb);
    // Compares with 1 * 2^64. The input needs 65 bits and lies halfway between two 64-bit values,
    // so the tie goes to the even one.
    EXPECT_EQ(mpfr_cmp_ui_2exp(rb->get(), 1, 64), 0);
    // A copy of an mpf keeps its precision.
    EXPECT_EQ(value_to_mpf(mpf("0.1", 117))->precision(), 117);

    // The nearest double: ties to even, with the lower bits as a sticky bit.
    MpfNum m(200);
    mpfr_set_ui(m.get(), 1, MPFR_RNDN);
    // 1 + 2^-53 is exactly halfway between 1 and the next double, and the even neighbour is 1. The
    // 200 bits keep the sum exact.
    mpfr_add(m.get(), m.get(), MpfNum::from_double(std::ldexp(1.0, -53), 200).get(), MPFR_RNDN);
    EXPECT_EQ(mpf_to_f64(m), 1.0);
    // The extra 2^-80 lifts the number just above the halfway point, so it must round up. Rounding
    // to 64 bits on the way would lose that bit and give 1.0 again.
    mpfr_add(m.get(), m.get(), MpfNum::from_double(std::ldexp(1.0, -80), 200).get(), MPFR_RNDN);
    EXPECT_EQ(mpf_to_f64(m), std::nextafter(1.0, 2.0));
    EXPECT_TRUE(std::isnan(mpf_to_f64(*mpf_from_decimal("nan", 64))));
    EXPECT_EQ(mpf_to_f64(*mpf_from_decimal("-inf", 64)), -INFINITY);
    EXPECT_EQ(mpf_to_f64(*mpf_from_decimal("1e400", 64)), INFINITY);
    EXPECT_EQ(mpf_to_f64(*mpf_from_decimal("-0", 64)), 0.0);
    // The comparison above accepts either zero, so the sign bit is checked separately: the minus
    // of "-0" is dropped.
    EXPECT_FALSE(std::signbit(mpf_to_f64(*mpf_from_decimal("-0", 64))));
    // 1e-330 is below half of the smallest positive double and becomes zero, while the next line
    // reads that smallest double itself and must keep it.
    EXPECT_EQ(mpf_to_f64(*mpf_from_decimal("1e-330", 64)), 0.0);
    EXPECT_EQ(mpf_to_f64(*mpf_from_decimal("4.9406564584124654e-324", 64)), 5e-324);

    EXPECT_FALSE(mpf_from_decimal("", 64).has_value());
    EXPECT_FALSE(mpf_from_decimal(" 1", 64).has_value());
    EXPECT_FALSE(mpf_from_decimal("1x", 64).has_value());
    // The explicit length keeps the embedded zero byte and the 2 after it. A reader that stopped
    // at the zero byte would accept this as "1". The literal is split so that the escape does not
    // swallow the 2.
    EXPECT_FALSE(mpf_from_decimal(std::string("1\0" "2", 3), 64).has_value());
}

TEST(MpfValues, RuntimeViews) {
    EXPECT_EQ(repr(mpf("1.5")), "mpf('1.5')");
    EXPECT_EQ(repr(mpf("0.1", 117)), "mpf('0.1')");
    // Truth means "not zero", so NaN counts as true.
    EXPECT_TRUE(truthy(mpf("nan")));
    EXPECT_TRUE(truthy(mpf("-inf")));
    EXPECT_FALSE(truthy(mpf("0")));
    EXPECT_TRUE(values_equal(mpf("1.5"), PyValue::real(1.5)));
    EXPECT_TRUE(values_equal(PyValue::integer(2), mpf("2")));
    EXPECT_FALSE(values_equal(mpf("nan"), mpf("nan")));
    EXPECT_FALSE(values_equal(mpf("1"), make_str("1")));
    // 0.1 read at 64 bits is not the double 0.1.
    EXPECT_FALSE(values_equal(mpf("0.1"), PyValue::real(0.1)));
    Expected<Ordering> o = value_order(mpf("nan"), PyValue::integer(1));
    ASSERT_FALSE(o.ok());
    EXPECT_EQ(o.error().msg, "nan or not a number");
    EXPECT_EQ(*value_order(PyValue::integer(7), mpf("7.5")), Ordering::Less);
    EXPECT_TRUE(*op_lt(PyValue::integer(7), mpf("7.5")));
    // value_order reports NaN as an error, but < simply answers false.
    EXPECT_FALSE(*op_lt(mpf("nan"), PyValue::integer(1)));
    EXPECT_FALSE(*op_lt(mpf("1"), make_str("a")));
    // 1 + 1e-19 read at 64 bits is 1 + 2**-63: < compares the mpf numbers,
    // <= the nearest doubles.
    const PyValue above_one = mpf("1.0000000000000000001");
    // 1e-19 is nearer to 2^-63 than to zero, so the text does not round to 1. Its nearest double
    // is 1.0, however, which is why this line and the next can both hold.
    EXPECT_TRUE(*op_lt(PyValue::real(1.0), above_one));
    EXPECT_TRUE(*op_le(above_one, PyValue::real(1.0)));
    EXPECT_EQ(json::write(value_to_json(mpf("2.5"))), "2.5");
    // JSON has no way to write an infinity.
    EXPECT_EQ(json::write(value_to_json(mpf("inf"))), "null");
    EXPECT_EQ(to_f64(mpf("0.25")).value(), 0.25);
}

TEST(MpfConstantsCache, PerThread) {
    // Builds the constants on this thread first. Otherwise the worker's "not built" would prove
    // nothing about separation.
    mpf_from_decimal("1.25", 64);
    EXPECT_TRUE(mpf_constants_built());
    // Each flag starts at the opposite of what is expected, so a worker that failed to write it
    // would be noticed.
    bool built_at_start = true, built_after = false;
    double power = 0;
    std::thread worker([&] {
        built_at_start = mpf_constants_built();
        HookResult r = mpf_hook_binary_op(mpf("2"), PyValue::real(0.5), "**");
        power = r->value().as_float();
        built_after = mpf_constants_built();
    });
    // The worker writes to locals of this thread, so they may be read only after the join.
    worker.join();
    EXPECT_FALSE(built_at_start);
    EXPECT_TRUE(built_after);
    EXPECT_EQ(power, std::sqrt(2.0));
}

}  // namespace
}  // namespace qv
