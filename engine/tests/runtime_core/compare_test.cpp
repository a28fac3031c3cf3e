// Equality, ordering and number conversions: CPython tables for the
// conversions (tools/fixtures/engine_runtime_core.py), documented cases, and the
// differences from CPython that the runtime keeps on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/compare.h"
#include "runtime/value.h"

namespace qv {
namespace {

// NaN compares unequal to itself, so the tests below look at flags, error kinds or order names and
// do not use EXPECT_EQ on a NaN.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

PyValue I(int64_t i) { return PyValue::integer(i); }
PyValue F(double d) { return PyValue::real(d); }
PyValue S(const char* s) { return make_str(s); }
// Chooses the tag by size: a value that fits int64 becomes an Int, anything larger a BigInt.
// Big(P2(64)) therefore tests the BigInt paths, while Big(P2(62)) would test the Int paths; call
// make_bigint directly to skip the choice.
PyValue Big(const ExactInt& n) {
    if (auto i = n.to_i64()) return I(*i);
    return make_bigint(n);
}
PyValue Frac(int64_t n, int64_t d) { return make_fraction(Rational::from_i64(n, d)); }
ExactInt P2(uint64_t k) { return ExactInt(1).shl(k); }

// Reads the raw bit pattern of a double, not a decimal number: "3ff0000000000000" gives 1.0. This
// keeps the sign of zero and the exact last bit, which decimal text could blur. std::stoull throws
// if the word does not start with hex digits.
double from_hex(const std::string& h) { return std::bit_cast<double>(std::stoull(h, nullptr, 16)); }

// Turns a result into text so that a failed check prints a readable name. A failed comparison
// becomes "error", so a table row that expects "Less" fails cleanly and value() is not read from
// an error. The pointers are to literals; compare them as text, with EXPECT_STREQ or through
// std::string.
const char* order_name(const Expected<Ordering>& o) {
    if (!o.ok()) return "error";
    switch (o.value()) {
        case Ordering::Less: return "Less";
        case Ordering::Equal: return "Equal";
        case Ordering::Greater: return "Greater";
        case Ordering::Unordered: return "Unordered";
    }
    return "?";
}

// ---- conversions against CPython ----

TEST(Conversions, MatchCPython) {
    // QV_TEST_DATA is a macro that the build must define as the text of the fixture directory.
    std::ifstream f(std::string(QV_TEST_DATA) + "/conv_cases.txt");
    ASSERT_TRUE(f.good());
    std::string line;
    int count = 0;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string op;
        in >> op;
        // Words before the arrow go to args and words after it to res; the arrow itself is stored
        // in neither. A line "ratio 3fe8000000000000 -> 3 4" gives one argument, the bits of 0.75,
        // and the results 3 and 4.
        std::vector<std::string> args, res;
        std::string w;
        bool right = false;
        while (in >> w) {
            if (w == "->") right = true;
            else (right ? res : args).push_back(w);
        }
        ++count;
        if (op == "ratio") {
            auto r = float_as_ratio(from_hex(args[0]));
            // The result column holds either numbers or the name of an error kind, so the first
            // result word decides which checks apply.
            if (res[0] == "Value") {
                ASSERT_FALSE(r.ok());
                EXPECT_EQ(r.error().kind, ErrKind::Value);
                EXPECT_EQ(r.error().msg, "cannot convert NaN to integer ratio");
            } else if (res[0] == "Overflow") {
                ASSERT_FALSE(r.ok());
                EXPECT_EQ(r.error().kind, ErrKind::Overflow);
            } else {
                ASSERT_TRUE(r.ok()) << line;
                // The parts are compared as decimal text, just as the table holds them, so they
                // may have any number of digits.
                EXPECT_EQ(r.value().num().to_decimal(), res[0]) << args[0];
                EXPECT_EQ(r.value().den().to_decimal(), res[1]) << args[0];
            }
        } else if (op == "tof_int") {
            // Big makes small inputs Int and large ones BigInt, so this one operation can exercise
            // both conversions. The dereference relies on the table holding well-formed decimal
            // digits.
            auto d = to_f64(Big(*ExactInt::from_decimal(args[0])));
            if (res[0] == "Overflow") {
                // An integer that overflows a double has at least 309 digits, so the message shows
                // just the first 40 characters.
                ASSERT_FALSE(d.ok()) << args[0].substr(0, 40);
                EXPECT_EQ(d.error().kind, ErrKind::Overflow);
            } else {
                ASSERT_TRUE(d.ok()) << args[0].substr(0, 40);
                // Comparing bits is stricter than comparing doubles: 0.0 and -0.0 are equal as
                // doubles but differ here.
                EXPECT_EQ(std::bit_cast<uint64_t>(d.value()), std::bit_cast<uint64_t>(from_hex(res[0])))
                    << args[0].substr(0, 40);
            }
        } else if (op == "tof_frac") {
            Rational r = Rational::make(*ExactInt::from_decimal(args[0]), *ExactInt::from_decimal(args[1]));
            auto d = to_f64(make_fraction(r));
            ASSERT_TRUE(d.ok());
            EXPECT_EQ(std::bit_cast<uint64_t>(d.value()), std::bit_cast<uint64_t>(from_hex(res[0])))
                << args[0].substr(0, 40) << "/" << args[1].substr(0, 40);
            // The direct conversion of a Rational and the one through a PyValue must agree to the
            // last bit.
            EXPECT_EQ(std::bit_cast<uint64_t>(fraction_to_f64(r)), std::bit_cast<uint64_t>(d.value()));
        } else {
            ADD_FAILURE() << "unknown op " << op;
        }
    }
    // Without a lower bound on the count, a table that is empty or cut short would pass with
    // nothing checked.
    EXPECT_GT(count, 1000);
}

TEST(Conversions, DocumentedCases) {
    auto big400 = ExactInt(10).pow(400);
    auto o = to_f64(make_bigint(big400));
    ASSERT_FALSE(o.ok());
    EXPECT_EQ(o.error().kind, ErrKind::Overflow);
    // The same 10^400 that is an Overflow error as an integer becomes infinity as a Fraction. Both
    // outcomes are expected, so the two paths must not be merged without care.
    EXPECT_EQ(to_f64(make_fraction(Rational(big400))).value(), HUGE_VAL);
    EXPECT_EQ(to_f64(Frac(1, 3)).value(), 0.3333333333333333);
    EXPECT_EQ(to_f64(PyValue::boolean(true)).value(), 1.0);
    // 2^53 + 1 lies halfway between the doubles 2^53 and 2^53 + 2, and the tie goes to the even
    // one, 2^53.
    EXPECT_EQ(to_f64(I((int64_t{1} << 53) + 1)).value(), 9007199254740992.0);
    auto t = to_f64(S("1"));
    ASSERT_FALSE(t.ok());
    EXPECT_EQ(t.error().kind, ErrKind::Type);
    EXPECT_EQ(t.error().msg, "a number is required");
    // A complex is refused even when its imaginary part is zero.
    EXPECT_FALSE(to_f64(PyValue::complex(1, 0)).ok());

    // A float is not taken as an integer even when its value is whole, and the error is Type.
    auto i = to_i64(F(2.0));
    ASSERT_FALSE(i.ok());
    EXPECT_EQ(i.error().kind, ErrKind::Type);
    EXPECT_EQ(i.error().msg, "an integer is required");
    // 2^70 has the right type but is too large, so the kind is Unsupported where a float gives
    // Type.
    auto b = to_i64(make_bigint(P2(70)));
    ASSERT_FALSE(b.ok());
    EXPECT_EQ(b.error().kind, ErrKind::Unsupported);
    EXPECT_EQ(b.error().msg, "an integer beyond 64 bits");
    EXPECT_EQ(to_i64(PyValue::boolean(true)).value(), 1);
    EXPECT_EQ(to_i64(I(INT64_MIN)).value(), INT64_MIN);

    // Calls value() without looking for an error, so pass finite doubles here; NaN and infinity
    // are tested through the table.
    auto r = [](double x) {
        auto q = float_as_ratio(x).value();
        return q.num().to_decimal() + "/" + q.den().to_decimal();
    };
    EXPECT_EQ(r(0.75), "3/4");
    EXPECT_EQ(r(-2.5), "-5/2");
    EXPECT_EQ(r(std::ldexp(1.0, 60)), "1152921504606846976/1");
    // 5e-324 is the smallest positive double, 2^-1074, so its denominator needs 1075 bits and goes
    // far beyond int64.
    EXPECT_EQ(r(5e-324), "1/" + P2(1074).to_decimal());
    // A ratio has no negative zero, so the sign is lost.
    EXPECT_EQ(r(-0.0), "0/1");
}

TEST(Conversions, MpfPartsRounding) {
    // 1 + 2^-53 is a tie: to even (1.0); a further 2^-80 breaks it upwards.
    ExactInt one_half_ulp = P2(53) + ExactInt(1);  // x 2^-53
    // The arguments are a sign flag, a magnitude and a power of two: (2^53 + 1) x 2^-53 is 1 +
    // 2^-53, halfway between 1.0 and the next double.
    EXPECT_EQ(mpf_parts_to_f64(false, one_half_ulp, -53), 1.0);
    ExactInt above = P2(80) + P2(27) + ExactInt(1);  // x 2^-80
    EXPECT_EQ(mpf_parts_to_f64(false, above, -80), std::nextafter(1.0, 2.0));
    EXPECT_EQ(mpf_parts_to_f64(true, ExactInt(3), -1), -1.5);
    // 2^1024 is just past the largest finite double. This function answers with infinity, unlike
    // to_f64 on a large integer, which returns an error.
    EXPECT_EQ(mpf_parts_to_f64(false, ExactInt(1), 1024), HUGE_VAL);
    EXPECT_EQ(mpf_parts_to_f64(false, ExactInt(1), -1074), 5e-324);
    // 2^-1076 is a quarter of the smallest subnormal, less than half a step, so it rounds to zero.
    EXPECT_EQ(mpf_parts_to_f64(false, ExactInt(1), -1076), 0.0);
    // An extreme exponent must also end in plain zero.
    EXPECT_EQ(mpf_parts_to_f64(false, ExactInt(1), -2000000000), 0.0);
    // The top 53 bits round up to 2^53: the carry moves the exponent.
    ExactInt all_ones = P2(60) - ExactInt(1);
    EXPECT_EQ(mpf_parts_to_f64(false, all_ones, -60), 1.0);
}

TEST(Conversions, CappedIntAndExactKinds) {
    auto small = capped_int_value(P2(62));
    ASSERT_TRUE(small.ok());
    EXPECT_TRUE(small.value().is(Tag::Int));
    // 2^63 is one more than INT64_MAX, so it is the first positive value that needs a BigInt.
    auto big = capped_int_value(P2(63));
    ASSERT_TRUE(big.ok());
    EXPECT_TRUE(big.value().is(Tag::BigInt));
    // The int64 range is not symmetric: -2^63 is INT64_MIN and still fits an Int.
    auto neg = capped_int_value(-P2(63));
    EXPECT_TRUE(neg.value().is(Tag::Int));
    EXPECT_TRUE(capped_int_value(P2(4194303)).ok());  // 2^22 bits exactly
    auto over = capped_int_value(P2(4194304));         // 2^22 + 1 bits
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().kind, ErrKind::Unsupported);
    EXPECT_EQ(over.error().msg, "an integer beyond 64 bits");

    // No float is turned into a rational here, not even 0.5, which is exactly 1/2; the answer is
    // an empty optional and not an error.
    EXPECT_FALSE(to_rational(F(0.5)).has_value());
    EXPECT_EQ(*to_rational(PyValue::boolean(true)), Rational(ExactInt(1)));
    EXPECT_EQ(*to_rational(Frac(2, 4)), Rational::from_i64(1, 2));
    // The tag decides, not the value: a Fraction equal to 2 is still no exact integer, although
    // values_equal treats it as equal to the Int 2.
    EXPECT_FALSE(to_exact_int(Frac(2, 1)).has_value());
    EXPECT_EQ(*to_exact_int(make_bigint(P2(80))), P2(80));

    auto c = as_complex(Frac(1, 2));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->first, 0.5);
    EXPECT_EQ(c->second, 0.0);
    EXPECT_FALSE(as_complex(S("1")).has_value());
    // 10^400 has no finite double, so the number has no complex form and the result is empty, as
    // it is for a string.
    EXPECT_FALSE(as_complex(make_bigint(ExactInt(10).pow(400))).has_value());
    EXPECT_EQ(as_complex(PyValue::complex(1, -2))->second, -2.0);
    // A bool counts as an integer in the pair, but a float does not, even one with a whole value
    // such as 3.0.
    EXPECT_TRUE(as_int_pair(PyValue::boolean(true), I(3)).has_value());
    EXPECT_FALSE(as_int_pair(I(1), F(3)).has_value());
}

// ---- equality ----

struct EqRow {
    const char* name;
    PyValue a, b;
    bool want;
};

TEST(Equality, Table) {
    // The rows beyond 2^64 need an exact comparison: 2^64 + 1 rounded to a double would equal
    // 2^64. Likewise the double 0.1 lies slightly above 1/10, so it differs from the Fraction.
    // Sets and dicts ignore the order of their items, while a list and a tuple with equal items
    // stay unequal.
    EqRow rows[] = {
        {"1 == 1.0", I(1), F(1.0), true},
        {"True == 1", PyValue::boolean(true), I(1), true},
        {"0.0 == -0.0", F(0.0), F(-0.0), true},
        {"nan == nan", F(kNaN), F(kNaN), false},
        {"[nan] == [nan]", make_list({F(kNaN)}), make_list({F(kNaN)}), false},
        {"2^64+1 == 2.0^64", Big(P2(64) + ExactInt(1)), F(18446744073709551616.0), false},
        {"2^64 == 2.0^64", Big(P2(64)), F(18446744073709551616.0), true},
        {"Fraction(1,10) == 0.1", Frac(1, 10), F(0.1), false},
        {"Fraction(1,2) == 0.5", Frac(1, 2), F(0.5), true},
        {"Fraction(2,1) == 2", Frac(2, 1), I(2), true},
        {"Fraction(1,2) == nan", Frac(1, 2), F(kNaN), false},
        {"Fraction == inf", Frac(1, 2), F(HUGE_VAL), false},
        {"1+0j == 1", PyValue::complex(1, 0), I(1), true},
        {"1+0j == '1'", PyValue::complex(1, 0), S("1"), false},
        {"1+1j == 1+1j", PyValue::complex(1, 1), PyValue::complex(1, 1), true},
        {"nanj", PyValue::complex(0, kNaN), PyValue::complex(0, kNaN), false},
        {"dict order", make_dict({{S("a"), I(1)}, {S("b"), I(2)}}), make_dict({{S("b"), I(2)}, {S("a"), I(1)}}), true},
        {"dict values", make_dict({{S("a"), I(1)}}), make_dict({{S("a"), I(2)}}), false},
        {"set order", make_set_from_items({I(1), I(2)}), make_set_from_items({I(2), I(1)}), true},
        {"set sizes", make_set_from_items({I(1)}), make_set_from_items({I(1), I(2)}), false},
        {"list vs tuple", make_list({I(1), I(2)}), make_tuple({I(1), I(2)}), false},
        {"tuple", make_tuple({I(1), S("x")}), make_tuple({F(1.0), S("x")}), true},
        {"str", S("abc"), S("abc"), true},
        {"str prefix", S("ab"), S("abc"), false},
        {"str vs number", S("1"), I(1), false},
        {"None", PyValue::none(), PyValue::none(), true},
        {"None vs 0", PyValue::none(), I(0), false},
        {"bigint vs fraction", Big(P2(70)), make_fraction(Rational(P2(70))), true},
        {"bigint vs bigint", Big(P2(70)), Big(P2(70)), true},
        {"bigint vs float nan", Big(P2(70)), F(kNaN), false},
        {"empty list vs empty dict", make_list({}), make_dict({}), false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(values_equal(r.a, r.b), r.want) << r.name;
        // Equality must be symmetric, so each row is also tried with its sides exchanged; mixed
        // kinds could otherwise take a different path.
        EXPECT_EQ(values_equal(r.b, r.a), r.want) << r.name << " (swapped)";
    }
}

TEST(Equality, FunctionsEqualNothing) {
    PyValue f = make_function(nullptr);
    // This holds even for one function against itself, so sharing a payload does not make
    // functions equal as it does for lists.
    EXPECT_FALSE(values_equal(f, f));
    PyValue s = S("x");
    EXPECT_TRUE(values_equal(s, PyValue(s)));
}

TEST(Equality, DifferenceIntAgainstFloatThroughDoubles) {
    // CPython compares 2**53 + 1 with 2.0**53 exactly (not equal); the
    // runtime converts the Int to the nearest double first.
    PyValue i = I((int64_t{1} << 53) + 1);
    PyValue f = F(9007199254740992.0);
    EXPECT_TRUE(values_equal(i, f));
    EXPECT_EQ(order_name(value_order(i, f)), std::string("Equal"));
    // INT64_MAX is 2^63 - 1, whose nearest double is 2^63. A BigInt does not take this route and
    // is compared exactly.
    EXPECT_TRUE(values_equal(I(INT64_MAX), F(9223372036854775808.0)));
}

TEST(Equality, SamePayloadIsEqualToItself) {
    // Like CPython's identity shortcut for the items of containers.
    PyValue l = make_list({F(kNaN)});
    EXPECT_TRUE(values_equal(l, l));
    // A fresh list has its own payload, so the items are compared, and NaN differs from NaN.
    EXPECT_FALSE(values_equal(l, make_list({F(kNaN)})));
}

// ---- ordering ----

TEST(Ordering, Table) {
    // The code point row compares U+FF41 with U+1F600. Their UTF-8 bytes sort like the code
    // points, whereas UTF-16 units would put the second one first because its surrogate begins at
    // D83D.
    struct Row {
        const char* name;
        PyValue a, b;
        const char* want;
    } rows[] = {
        {"abc < abd", S("abc"), S("abd"), "Less"},
        {"ab < abc", S("ab"), S("abc"), "Less"},
        {"utf8 code point order", S("\xEF\xBD\x81"), S("\xF0\x9F\x98\x80"), "Less"},
        {"[1,2] < [1,3]", make_list({I(1), I(2)}), make_list({I(1), I(3)}), "Less"},
        {"[1,2] < [1,2,0]", make_list({I(1), I(2)}), make_list({I(1), I(2), I(0)}), "Less"},
        {"tuples equal", make_tuple({I(1), F(2.0)}), make_tuple({F(1.0), I(2)}), "Equal"},
        {"tuple greater", make_tuple({I(2)}), make_tuple({I(1), I(5)}), "Greater"},
        {"True > 0", PyValue::boolean(true), I(0), "Greater"},
        {"-0.0 == 0.0", F(-0.0), F(0.0), "Equal"},
        {"int < float", I(1), F(1.5), "Less"},
        {"bigint > float", Big(P2(64) + ExactInt(1)), F(18446744073709551616.0), "Greater"},
        {"bigint < inf", Big(P2(2000)), F(HUGE_VAL), "Less"},
        {"-inf < bigint", F(-HUGE_VAL), Big(P2(2000)), "Less"},
        {"fraction < float", Frac(1, 10), F(0.1), "Less"},
        {"fraction > -inf", Frac(-1, 3), F(-HUGE_VAL), "Greater"},
        {"fraction vs int", Frac(7, 2), I(3), "Greater"},
        {"fraction vs bool", Frac(1, 2), PyValue::boolean(true), "Less"},
        {"bigint vs fraction", Big(-P2(64)), Frac(-1, 2), "Less"},
    };
    for (const auto& r : rows) EXPECT_STREQ(order_name(value_order(r.a, r.b)), r.want) << r.name;
}

TEST(Ordering, Errors) {
    struct Row {
        const char* name;
        PyValue a, b;
        ErrKind kind;
        // The kind and text of the row "bigint beyond doubles vs float" are not checked, because
        // the loop handles that row separately.
        const char* msg;
    } rows[] = {
        {"1 < 'a'", I(1), S("a"), ErrKind::Type, "'<' not supported"},
        {"list < tuple", make_list({}), make_tuple({}), ErrKind::Type, "'<' not supported"},
        {"sets", make_set_from_items({}), make_set_from_items({}), ErrKind::Type, "'<' not supported"},
        {"dicts", make_dict({}), make_dict({}), ErrKind::Type, "'<' not supported"},
        {"None", PyValue::none(), PyValue::none(), ErrKind::Type, "'<' not supported"},
        {"complex", PyValue::complex(1, 0), PyValue::complex(2, 0), ErrKind::Type, "'<' not supported"},
        {"1.0 < nan", F(1.0), F(kNaN), ErrKind::Unsupported, "nan"},
        {"Fraction < nan", Frac(1, 2), F(kNaN), ErrKind::Unsupported, "nan"},
        {"Fraction < 'a'", Frac(1, 2), S("a"), ErrKind::Type, "unsupported operand for <"},
        {"bigint beyond doubles vs float", make_bigint(ExactInt(10).pow(400)), F(1.0), ErrKind::Unsupported, ""},
        {"items", make_list({I(1), S("a")}), make_list({I(1), I(2)}), ErrKind::Type, "'<' not supported"},
    };
    for (const auto& r : rows) {
        auto o = value_order(r.a, r.b);
        // The row is found by its name, so a change to the name in the table must be made here
        // too.
        if (std::string(r.name) == "bigint beyond doubles vs float") {
            // exact comparison: no overflow here
            ASSERT_TRUE(o.ok()) << r.name;
            EXPECT_EQ(o.value(), Ordering::Greater);
            continue;
        }
        ASSERT_FALSE(o.ok()) << r.name;
        EXPECT_EQ(o.error().kind, r.kind) << r.name;
        // In the row "items" the leading 1s are equal, so the comparison moves on to 'a' against 2
        // and passes that error up unchanged.
        EXPECT_EQ(o.error().msg, r.msg) << r.name;
    }
}

TEST(Ordering, DifferenceNaNIsAnError) {
    // CPython answers False for every comparison with NaN; the runtime's
    // ordering refuses, so that sorting never sees an inconsistent order.
    auto o = value_order(F(kNaN), F(kNaN));
    ASSERT_FALSE(o.ok());
    EXPECT_EQ(o.error().msg, "nan");
    // compare_float_exact reports NaN as a successful Unordered result; value_order is what turns
    // it into an error.
    EXPECT_STREQ(order_name(compare_float_exact(Frac(1, 2), F(kNaN))), "Unordered");
}

TEST(Ordering, CompareFloatExact) {
    // 2^1100 is above the finite doubles but still below infinity, so it must not be rounded to
    // infinity before comparing, which would give Equal.
    EXPECT_STREQ(order_name(compare_float_exact(Big(P2(1100)), F(HUGE_VAL))), "Less");
    EXPECT_STREQ(order_name(compare_float_exact(F(HUGE_VAL), Big(P2(1100)))), "Greater");
    EXPECT_STREQ(order_name(compare_float_exact(F(-HUGE_VAL), Frac(1, 2))), "Less");
    EXPECT_STREQ(order_name(compare_float_exact(F(0.1), Frac(1, 10))), "Greater");
    auto e = compare_float_exact(S("x"), Frac(1, 2));
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().kind, ErrKind::Type);
    EXPECT_EQ(e.error().msg, "unsupported operand for <");
    // NaN on the left still converts the right operand first.
    EXPECT_FALSE(compare_float_exact(F(kNaN), S("x")).ok());
}

TEST(Ordering, SortLessKeepsLastError) {
    // A sort comparator can return just a bool, so sort_less reports failures through this
    // optional.
    std::optional<PyError> err;
    EXPECT_TRUE(sort_less(I(1), I(2), err));
    EXPECT_FALSE(err.has_value());
    EXPECT_FALSE(sort_less(I(3), S("x"), err));
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->kind, ErrKind::Type);
    // On an error the answer is false and err is overwritten: the Type error from the string gives
    // way to the NaN error.
    EXPECT_FALSE(sort_less(F(1.0), F(kNaN), err));
    EXPECT_EQ(err->kind, ErrKind::Unsupported);
    EXPECT_EQ(err->msg, "nan");

    // A stable sort with sort_less over mixed numbers.
    std::vector<PyValue> xs = {F(2.5), I(1), Frac(3, 2), PyValue::boolean(false), Big(P2(70)), I(-3)};
    std::optional<PyError> e2;
    // The comparator cannot stop the sort, so e2 is captured by reference and examined once the
    // sort is done.
    std::stable_sort(xs.begin(), xs.end(), [&](const PyValue& a, const PyValue& b) { return sort_less(a, b, e2); });
    EXPECT_FALSE(e2.has_value());
    // The expected order is -3, False, 1, 3/2, 2.5, 2^70, so the checked positions show five
    // different kinds being ordered by value.
    EXPECT_EQ(xs[0].as_int(), -3);
    EXPECT_TRUE(xs[1].is(Tag::Bool));
    EXPECT_TRUE(xs[3].is(Tag::Fraction));
    EXPECT_TRUE(xs[5].is(Tag::BigInt));
}

}  // namespace
}  // namespace qv
