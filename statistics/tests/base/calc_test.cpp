// Formulas over runtime values: the same operations and errors as the
// step-by-step code they replace.
#include <gtest/gtest.h>

#include <string>

#include "base/calc.h"
#include "runtime/text.h"
#include "runtime/value.h"

namespace qv::stats {
namespace {

PyValue F(double x) { return PyValue::real(x); }
PyValue I(int64_t i) { return PyValue::integer(i); }

std::string shown(const Calc& c) { return c.ok() ? repr(c.value()) : "error " + py_error_debug(c.error()); }

TEST(Calc, FormulaGivesWhatTheStepsGive) {
    // z = (xbar - mu0) / (sigma / sqrt(n)) with xbar 52, mu0 50, sigma 6, n 25:
    // Python's (52 - 50) / (6 / math.sqrt(25)) is 1.6666666666666667.
    const Calc z = (Calc(I(52)) - I(50)) / (I(6) / sqrt(I(25)));
    ASSERT_TRUE(z.ok()) << shown(z);
    EXPECT_EQ(shown(z), "1.6666666666666667");
}

TEST(Calc, LiteralsKeepPythonTypes) {
    const struct {
        Calc value;
        const char* repr;
    } cases[] = {
        {Calc(I(10)) - 1, "9"},            // Int stays Int
        {1 / Calc(I(4)), "0.25"},          // true division
        {Calc(I(3)) * 0.5, "1.5"},         // a Float literal makes a Float
        {pow(Calc(I(2)), 10), "1024"},     // Int power
        {-Calc(F(2.5)), "-2.5"},
        {abs(Calc(I(-7))), "7"},
        {to_float(I(3)), "3.0"},
        {to_int(F(3.9)), "3"},
        {len(make_list({I(1), I(2), I(3)})), "3"},
        {max_of(I(2), 3.5), "3.5"},
        {min_of(I(1), 1.0), "1"},  // of two equal values the first wins
        {max_of(F(1.0), 1), "1.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(c.value), c.repr);
}

TEST(Calc, TheLeftOperandsErrorComesFirst) {
    // Both sides fail; the formula reports what the step-by-step code
    // evaluating left to right would have stopped on.
    const Calc left_first = 1 / Calc(I(0)) + sqrt(F(-1.0));
    const Calc right_first = sqrt(F(-1.0)) + 1 / Calc(I(0));
    ASSERT_FALSE(left_first.ok());
    ASSERT_FALSE(right_first.ok());
    EXPECT_EQ(left_first.error().kind, ErrKind::ZeroDivision);
    EXPECT_EQ(right_first.error().kind, ErrKind::Value);
    EXPECT_EQ(right_first.error().msg, "math domain error");
}

TEST(Calc, AnErrorSkipsTheFunctionsAfterIt) {
    int calls = 0;
    auto counted = [&calls](const PyValue& a, const PyValue& b) -> PyResult {
        ++calls;
        return op_add(a, b);
    };
    const Calc failed = apply(counted, Calc(value_error("bad input")), I(1));
    EXPECT_EQ(calls, 0);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().msg, "bad input");
    EXPECT_EQ(shown(apply(counted, I(2), Calc(I(3)))), "5");
    EXPECT_EQ(calls, 1);
}

TEST(Calc, ComparisonsGiveTheOrderOrTheError) {
    const struct {
        PyOr<bool> got;
        bool want;
    } cases[] = {
        {lt(I(1), 2), true}, {lt(I(2), 2), false}, {le(I(2), 2), true},
        {gt(F(2.5), 2), true}, {gt(I(2), 2), false}, {ge(I(2), 2.0), true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.got.ok());
        EXPECT_EQ(c.got.value(), c.want);
    }
    const PyOr<bool> failed = lt(1 / Calc(I(0)), 1);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().kind, ErrKind::ZeroDivision);
}

}  // namespace
}  // namespace qv::stats
