// The builtins on the cases their rules single out: error texts, ties,
// unordered items, the error cell of sorting, and exact integer results.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/builtins.h"
#include "runtime/builtins_sort.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/text.h"
#include "test_values.h"

namespace qv {
namespace {

using namespace testing;  // the short constructors of test_values.h

// Reads the first argument without a check, so it must be called with at least one.
PyValue identity_fn() { return make_function([](std::span<const PyValue> a) -> PyResult { return a[0]; }); }

void expect_error(const PyResult& r, ErrKind kind, const std::string& msg) {
    // The streamed text is built only when the assertion fails, that is when r is ok, so reading
    // its value here is valid. The return also keeps error() from being read on a success.
    ASSERT_FALSE(r.ok()) << repr(r.value());
    EXPECT_EQ(r.error().kind, kind) << py_error_debug(r.error());
    EXPECT_EQ(r.error().msg, msg);
}

void expect_repr(const PyResult& r, const std::string& text, Tag tag) {
    ASSERT_TRUE(r.ok()) << py_error_debug(r.error());
    EXPECT_EQ(repr(r.value()), text);
    // The text alone cannot tell Int from BigInt, since both print plain digits, so the tag is
    // checked as well.
    EXPECT_EQ(r.value().tag(), tag);
}

TEST(Call, FunctionsAndNonCallables) {
    expect_repr(call1(identity_fn(), I(4)), "4", Tag::Int);
    expect_error(call1(I(1), I(4)), ErrKind::Type, "object is not callable");
    const PyValue items[] = {I(1), I(-2)};
    PyValue neg = make_function([](std::span<const PyValue> a) { return op_neg(a[0]); });
    expect_repr(map_call(neg, items), "[-1, 2]", Tag::List);
    expect_repr(map_call(I(5), {}), "[]", Tag::List);  // f is checked at the first item only
    expect_error(map_call(I(5), items), ErrKind::Type, "object is not callable");
    PyValue fails = make_function([](std::span<const PyValue>) -> PyResult { return value_error("bad"); });
    expect_error(map_call(fails, items), ErrKind::Value, "bad");
}

TEST(MinMax, FirstOfEqualsWinsAndNaNNeverReplaces) {
    // A single argument is iterated, several are compared with each other. The flag false asks for
    // the smallest: of 3, 1 and 1.0 the integer 1 is kept, because the equal 1.0 comes later.
    const PyValue one[] = {L({I(3), I(1), F(1.0)})};
    expect_repr(builtin_min_max(one, false), "1", Tag::Int);
    const PyValue two[] = {I(1), F(1.0)};
    expect_repr(builtin_min_max(two, true), "1", Tag::Int);
    // No comparison with NaN is true, so neither 5 nor -5 replaces a NaN that comes first.
    const PyValue nan_first[] = {L({F(kNaN), I(5), I(-5)})};
    expect_repr(builtin_min_max(nan_first, true), "nan", Tag::Float);
    const PyValue empty[] = {L({})};
    expect_error(builtin_min_max(empty, true), ErrKind::Value, "min() arg is an empty sequence");
    const PyValue mixed[] = {L({I(1), S("a")})};
    EXPECT_FALSE(builtin_min_max(mixed, false).ok());
    const PyValue not_iterable[] = {I(3)};
    expect_error(builtin_min_max(not_iterable, false), ErrKind::Type, "object is not iterable");
}

TEST(MinMax, KeyForm) {
    // Emptiness is reported before the key is looked at, although 5 is not callable.
    expect_error(min_max_key(L({}), I(5)), ErrKind::Value, "min() arg is an empty sequence");
    expect_error(min_max_key(L({I(1)}), I(5)), ErrKind::Type, "object is not callable");
    PyValue absf = make_function([](std::span<const PyValue> a) { return builtin_abs(a[0]); });
    // The keys are 3, 4 and 4. The largest wins with the first item that has it, and the item -4
    // is returned, not its key.
    expect_repr(min_max_key(L({I(3), I(-4), I(4)}), absf), "-4", Tag::Int);
}

TEST(Sorted, ReverseFlipsTiesButKeyedReverseKeepsThem) {
    // 1.0 and 1 are equal but print differently, which makes the order of ties visible. Without a
    // key, reverse turns the ties round as well; with a key they stay in input order.
    expect_repr(builtin_sorted(L({F(1.0), I(1)}), true), "[1, 1.0]", Tag::List);
    expect_repr(sorted_key(L({F(1.0), I(1)}), identity_fn(), true), "[1.0, 1]", Tag::List);
    expect_repr(sorted_key(L({F(1.0), I(1)}), identity_fn(), false), "[1.0, 1]", Tag::List);
}

TEST(Sorted, KeyIsCheckedOnlyWhenThereAreItems) {
    expect_repr(sorted_key(L({}), I(5), false), "[]", Tag::List);
    expect_error(sorted_key(L({I(2), I(1)}), I(5), false), ErrKind::Type, "object is not callable");
}

TEST(Sorted, FailedComparisonsAreReportedAfterTheSort) {
    // A comparison with NaN is an error here and not simply false. A list of one item makes no
    // comparison, so a lone NaN goes through.
    expect_error(builtin_sorted(L({F(1.0), F(kNaN)}), false), ErrKind::Unsupported, "nan");
    expect_repr(builtin_sorted(L({F(kNaN)}), false), "[nan]", Tag::List);
    expect_error(builtin_sorted(L({I(3), S("x"), I(1)}), false), ErrKind::Type, "'<' not supported");
    expect_error(builtin_sorted(I(3), false), ErrKind::Type, "object is not iterable");
    // The sort runs to its end: a key that fails late still reports the last failure.
    expect_error(sorted_key(L({I(1), I(2), I(3)}),
                            make_function([](std::span<const PyValue> a) -> PyResult {
                                // The item 2 gets a text as its key while its neighbours keep
                                // integers, so comparing the keys fails partway through the sort.
                                return a[0].as_int() == 2 ? PyValue(make_str("s")) : a[0];
                            }),
                            false),
                 ErrKind::Type, "'<' not supported");
}

TEST(Sorted, MergeSortIsStableAndSurvivesAnInconsistentComparator) {
    // Pairs (key, position): sorting by key keeps positions ascending among ties.
    std::vector<std::pair<int, int>> v;
    // 7919 leaves 2 when divided by 13, so the keys run 0, 2, 4 and so on through all 13 values.
    // Each occurs 76 or 77 times, which gives plenty of ties for the stability check below.
    for (int i = 0; i < 1000; ++i) v.emplace_back((i * 7919) % 13, i);
    stable_merge_sort(v, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < v.size(); ++i) {
        ASSERT_LE(v[i - 1].first, v[i].first);
        if (v[i - 1].first == v[i].first) {
            ASSERT_LT(v[i - 1].second, v[i].second);
        }
    }
    // A comparator that answers at random must neither crash nor lose items.
    std::vector<int> w(777);
    for (int i = 0; i < 777; ++i) w[i] = i;
    unsigned state = 12345;
    // The seed is fixed, so the answers repeat from run to run, and unsigned arithmetic wraps
    // without undefined behaviour. Such a comparator is no strict weak ordering, which
    // std::stable_sort would require.
    stable_merge_sort(w, [&](int, int) { state = state * 1103515245u + 12345u; return (state >> 16) & 1; });
    // The order after such a sort means nothing. Sorting a copy properly and finding 0 to 776 once
    // each shows that no item was lost or doubled.
    std::vector<int> sorted_w = w;
    std::stable_sort(sorted_w.begin(), sorted_w.end());
    for (int i = 0; i < 777; ++i) ASSERT_EQ(sorted_w[i], i);
}

TEST(Float, TextAndOtherValues) {
    // Blanks around the text and underscores between digits are accepted, a comma is not.
    expect_repr(builtin_float(S(" 1_000.5 ")), "1000.5", Tag::Float);
    expect_error(builtin_float(S("1,5")), ErrKind::Value, "could not convert string to float: '1,5'");
    expect_error(builtin_float(S("it's")), ErrKind::Value, "could not convert string to float: \"it's\"");
    expect_repr(builtin_float(PyValue::boolean(true)), "1.0", Tag::Float);
    expect_error(builtin_float(L({})), ErrKind::Type, "a number is required");
}

TEST(Int, TextGrammar) {
    expect_repr(builtin_int(S(" -1_000 ")), "-1000", Tag::Int);
    // The last text is a full-width digit: digits outside ASCII are refused, as are a base prefix
    // and a decimal point.
    for (const char* bad : {"1__0", "_1", "1_", "+", "0x10", "1.5", "", " ", "+-1", "１"}) {
        const std::string text = bad;
        expect_error(builtin_int(S(bad)), ErrKind::Value, "invalid literal for int() with base 10: " + str_repr(text));
    }
    expect_repr(builtin_int(S("1_0")), "10", Tag::Int);
    // One digit over the limit of 4300. The count leaves out the sign, as the case with "-" and
    // 4300 zeros shows: it has 4301 characters, reads, and gives 0.
    const std::string digits4301(4301, '7');
    expect_error(builtin_int(make_str(digits4301)), ErrKind::Value,
                 "Exceeds the limit (4300 digits) for integer string conversion: value has 4301 digits; use "
                 "sys.set_int_max_str_digits() to increase the limit");
    expect_repr(builtin_int(make_str("-" + std::string(4300, '0'))), "0", Tag::Int);
    // One past the largest int64_t needs a BigInt, while the smallest int64_t still fits an Int.
    expect_repr(builtin_int(S("9223372036854775808")), "9223372036854775808", Tag::BigInt);
    expect_repr(builtin_int(S("-9223372036854775808")), "-9223372036854775808", Tag::Int);
}

TEST(Int, NumbersAndRefusals) {
    // 2.5e18 lies below 2^63, about 9.22e18, and stays an Int; 1e19 lies above it and becomes a
    // BigInt.
    expect_repr(builtin_int(F(2.5e18)), "2500000000000000000", Tag::Int);
    expect_repr(builtin_int(F(1e19)), "10000000000000000000", Tag::BigInt);
    // The fraction is cut off toward zero, so -0.5 gives 0 and, below, -7/2 gives -3 and not -4.
    expect_repr(builtin_int(F(-0.5)), "0", Tag::Int);
    expect_error(builtin_int(F(kNaN)), ErrKind::Value, "cannot convert float NaN to integer");
    expect_error(builtin_int(F(-kInf)), ErrKind::Overflow, "");
    expect_repr(builtin_int(make_fraction(Rational::from_i64(-7, 2))), "-3", Tag::Int);
    expect_error(builtin_int(PyValue::complex(1, 0)), ErrKind::Type, "unsupported operand for int");
    expect_error(builtin_int(PyValue::none()), ErrKind::Type, "unsupported operand for int");
}

TEST(Abs, AllNumberKinds) {
    // The result is 2^63, one more than an int64_t holds, so negating in place would overflow.
    expect_repr(builtin_abs(I(std::numeric_limits<int64_t>::min())), "9223372036854775808", Tag::BigInt);
    expect_repr(builtin_abs(PyValue::boolean(true)), "1", Tag::Int);
    expect_repr(builtin_abs(F(-0.0)), "0.0", Tag::Float);
    // An infinite part gives infinity even beside a NaN; without one, a NaN part gives NaN.
    expect_repr(builtin_abs(PyValue::complex(kInf, kNaN)), "inf", Tag::Float);
    expect_repr(builtin_abs(PyValue::complex(kNaN, 1.0)), "nan", Tag::Float);
    // Both parts are finite, but the length is about 2.12e308, beyond the largest double, and that
    // is an error rather than infinity.
    expect_error(builtin_abs(PyValue::complex(1.5e308, 1.5e308)), ErrKind::Overflow, "");
    expect_repr(builtin_abs(make_fraction(Rational::from_i64(-3, 4))), "Fraction(3, 4)", Tag::Fraction);
    expect_error(builtin_abs(S("x")), ErrKind::Type, "unsupported operand for abs");
}

TEST(Round, HalfToEvenAndExactFractions) {
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4. Fractions follow the same rule,
    // so -7/2 gives -4.
    expect_repr(builtin_round(F(2.5)), "2", Tag::Int);
    expect_repr(builtin_round(F(3.5)), "4", Tag::Int);
    expect_repr(builtin_round(F(-2.5)), "-2", Tag::Int);
    expect_repr(builtin_round(make_fraction(Rational::from_i64(5, 2))), "2", Tag::Int);
    expect_repr(builtin_round(make_fraction(Rational::from_i64(-5, 2))), "-2", Tag::Int);
    expect_repr(builtin_round(make_fraction(Rational::from_i64(-7, 2))), "-4", Tag::Int);
    // Both this value and the next one catch rounding done by adding 0.5 and taking the floor.
    // 4503599627370497 + 0.5 is not representable and rounds up to ...498, and 0.49999999999999994
    // + 0.5 rounds to 1.0.
    expect_repr(builtin_round(F(4503599627370497.0)), "4503599627370497", Tag::Int);
    expect_repr(builtin_round(F(0.49999999999999994)), "0", Tag::Int);
    expect_error(builtin_round(F(kNaN)), ErrKind::Value, "cannot convert float NaN to integer");
    expect_error(builtin_round(F(kInf)), ErrKind::Overflow, "");
    expect_error(builtin_round(PyValue::complex(1, 1)), ErrKind::Type, "a number is required");
}

TEST(Sum, IntegersExactFloatsCompensatedOthersByPlus) {
    expect_repr(builtin_sum(L({I(1), I(2), I(3)})), "6", Tag::Int);
    expect_repr(builtin_sum(L({})), "0", Tag::Int);
    // Added one by one without compensation, ten times 0.1 gives 0.9999999999999999.
    std::vector<PyValue> tenths(10, F(0.1));
    expect_repr(builtin_sum(L(tenths)), "1.0", Tag::Float);
    expect_repr(builtin_sum(L({I(1), F(0.5)})), "1.5", Tag::Float);
    // A plain sum loses the 1.0 beside 1e100 and ends at 0.0; the compensation carries it to the
    // end.
    expect_repr(builtin_sum(L({F(1e100), F(1.0), F(-1e100)})), "1.0", Tag::Float);
    expect_repr(builtin_sum(L({L({I(1)}), L({I(2), I(3)})}), L({})), "[1, 2, 3]", Tag::List);
    expect_repr(builtin_sum(L({I(std::numeric_limits<int64_t>::max()), I(1)})), "9223372036854775808", Tag::BigInt);
    // With an infinity the correction term turns into NaN, and it must not reach the result.
    expect_repr(builtin_sum(L({F(kInf), F(1.0)})), "inf", Tag::Float);
    // The sum starts from the integer 0, so the first step is 0 + 'a', which + does not support.
    expect_error(builtin_sum(L({S("a")})), ErrKind::Type, "unsupported operand for +");
    // Exact kinds after the integer phase go through `+`.
    expect_repr(builtin_sum(L({I(1), make_fraction(Rational::from_i64(1, 2))})), "Fraction(3, 2)", Tag::Fraction);
}

TEST(Zip, ShortestWins) {
    // A text is iterated by its characters, and the third list item is left without a partner and
    // dropped.
    const PyValue args[] = {L({I(1), I(2), I(3)}), S("ab")};
    expect_repr(builtin_zip(args), "[(1, 'a'), (2, 'b')]", Tag::List);
    expect_repr(builtin_zip({}), "[]", Tag::List);
    const PyValue bad[] = {L({I(1)}), I(3)};
    expect_error(builtin_zip(bad), ErrKind::Type, "object is not iterable");
}

TEST(FloatToInt, ExactAcrossTheRange) {
    // Doubles of this size are 1024 apart, so the sum is exact and each digit of the result
    // counts.
    expect_repr(float_to_int(-9.2e18 + 2048), "-9199999999999997952", Tag::Int);
    // 2^63 is the first value past int64_t and becomes a BigInt, while -2^63 is still an Int.
    expect_repr(float_to_int(9223372036854775808.0), "9223372036854775808", Tag::BigInt);
    expect_repr(float_to_int(-9223372036854775808.0), "-9223372036854775808", Tag::Int);
    // The digits are the exact value of the double nearest to 1e30, not a 1 followed by thirty
    // zeros.
    expect_repr(float_to_int(1e30), "1000000000000000019884624838656", Tag::BigInt);
    EXPECT_EQ(str_text(S("é")), "é");
    // A value that is not a string gives an empty text, which looks the same as an empty string.
    EXPECT_EQ(str_text(I(1)), "");
}

}  // namespace
}  // namespace qv
