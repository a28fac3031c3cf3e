// Mean, spread, binomial point probability and the p-value rule.
#include <bit>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "numerics/list_stats.h"
#include "numerics_test_util.h"
#include "runtime/budget.h"
#include "runtime/compare.h"

namespace qv::stats::testing {
namespace {

PyValue floats(std::vector<double> xs) { return make_float_list(xs); }

TEST(ListStats, MeanIsTheCorrectlyRoundedSumOverTheCount) {
    NUMERICS_NEEDS_RUNTIME();
    // A running float sum would give 0.0.
    EXPECT_EQ(float_of(list_mean(floats({1e16, 1.0, -1e16}))), 0.3333333333333333);
    EXPECT_EQ(float_of(list_mean(floats({2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0}))), 5.0);
    EXPECT_EQ(float_of(list_mean(make_list({I(1), I(2)}))), 1.5);
    EXPECT_EQ(steps_of([] { (void)list_mean(floats({1.0, 2.0, 3.0})); }), 1u);
}

// The mean against exact fractions: sums that cancel, subnormals, sums
// beyond the doubles whose mean is not, and one rounding at the end.
TEST(ListStats, MeanAgreesWithExactFractions) {
    NUMERICS_NEEDS_RUNTIME();
    const double tiny = 4.9406564584124654e-324, big = 1.7976931348623157e308;
    const std::vector<std::vector<double>> lists = {
        {tiny, tiny, tiny},
        {tiny, -2.5e-320, 1e-310},
        {big, big, big},
        {big, -big, 1.0},
        {1e308, 1e308, -1e-300, 3.0},
        {0.1, 0.2, 0.3},
        {1e16, 1.0, 1.0, -1e16, 1e-16},
        {-1.5, -2.25, 7.125e100, -7.125e100, 2.2250738585072014e-308},
        {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 2.0},
        {-0.0, 5e-324},
        // Quotients on a tie, just past one, and below the normal doubles.
        {1.0, 0x1p-53},
        {1.0, 3 * 0x1p-53},
        {-1.0, -0x1p-53},
        {2.0, 0x1p-52, 0.0, 0.0},
        {2.0, 0x1p-52, 0x1p-1074, 0.0},
        {2.0, 0x1p-52, -0x1p-1074, 0.0},
        {0x1p-1020, 0x1p-1074, 0.0},
        {0x1p-1022, 0.0, 0.0},
        {0x1p-1022, 0x1p-1074, 0.0, 0.0, 0.0},
    };
    std::vector<std::vector<double>> all = lists;
    // Random lists: lengths past the carry into digits, powers of two and
    // thirds as counts, magnitudes far apart and cancelling.
    std::mt19937_64 rng(71);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-60, 60);
    for (int round = 0; round < 400; ++round) {
        const size_t n = round % 4 == 0 ? 1024 + round : 1 + round % 48;
        std::vector<double> xs(n);
        for (double& x : xs) x = std::ldexp(unit(rng), round % 3 == 0 ? scale(rng) : 0);
        if (round % 5 == 0) xs.push_back(-xs[0]);
        all.push_back(std::move(xs));
    }
    for (const std::vector<double>& xs : all) {
        Rational sum(0);
        for (double x : xs) sum = sum + float_as_ratio(x).value();
        const double want = fraction_to_f64(sum / Rational(static_cast<int64_t>(xs.size())));
        EXPECT_EQ(float_of(list_mean(floats(xs))), want) << repr(floats(xs));
        // The mean and the sum from one exact sum: the same mean, and the sum
        // rounded once; it declines a zero sum and sums past its bounds.
        const auto both = mean_and_sum_of_floats(floats(xs));
        ASSERT_TRUE(both.ok());
        if (*both) {
            EXPECT_EQ((*both)->mean, want) << repr(floats(xs));
            EXPECT_EQ((*both)->sum, fraction_to_f64(sum)) << repr(floats(xs));
        } else {
            // Declined only for a zero sum, or where the magnitudes' bound
            // (largest exponent + bits of the count + 2) passes 1020.
            double largest = 0.0;
            for (double x : xs) largest = std::fmax(largest, std::fabs(x));
            const bool large = std::ilogb(largest) + static_cast<int>(std::bit_width(xs.size())) + 2 > 1020;
            EXPECT_TRUE(sum == Rational(0) || large) << repr(floats(xs));
        }
    }
}

TEST(ListStats, MeanAndSumDeclineWhatTheirOwnRoadsDecide) {
    NUMERICS_NEEDS_RUNTIME();
    const double inf = INFINITY;
    const std::vector<PyValue> declined = {
        floats({}),
        floats({1.0, -1.0}),        // a zero sum: fsum's signed zeros
        floats({0x1p1018, 1.0}),    // past the bound below fsum's exact limit
        floats({1.0, inf}),
        floats({1.0, NAN}),
        make_list({F(1.0), I(2)}),  // not all Floats
        make_tuple({F(1.0), F(2.0)}),
    };
    for (const PyValue& v : declined) {
        const auto both = mean_and_sum_of_floats(v);
        ASSERT_TRUE(both.ok()) << repr(v);
        EXPECT_FALSE(*both) << repr(v);
    }
    const auto both = mean_and_sum_of_floats(floats({0x1.fffffffffffffp999, -1.0, 3.0}));
    ASSERT_TRUE(both.ok() && *both);
    EXPECT_EQ((*both)->sum, 0x1.fffffffffffffp999);
    // The bound's edge: one value of exponent 1017 is taken, as fsum takes it.
    const auto edge = mean_and_sum_of_floats(floats({0x1.fffffffffffffp1017}));
    ASSERT_TRUE(edge.ok() && *edge);
    EXPECT_EQ((*edge)->sum, 0x1.fffffffffffffp1017);
    // Long lists too: 2^19 + 1 values.
    const auto many = mean_and_sum_of_floats(floats(std::vector<double>((size_t{1} << 19) + 1, 1.5)));
    ASSERT_TRUE(many.ok() && *many);
    EXPECT_EQ((*many)->mean, 1.5);
    EXPECT_EQ((*many)->sum, 1.5 * ((1 << 19) + 1));
    // One step, the mean's division.
    EXPECT_EQ(steps_of([] { (void)mean_and_sum_of_floats(floats({1.0, 2.0, 3.0})); }), 1u);
}

TEST(ListStats, SpreadWithDeltaDegreesOfFreedom) {
    NUMERICS_NEEDS_RUNTIME();
    const PyValue v = floats({2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0});
    EXPECT_EQ(float_of(sum_squared_deviations(v)), 32.0);
    EXPECT_EQ(float_of(list_variance(v, I(0))), 4.0);
    EXPECT_EQ(float_of(list_variance(v, I(1))), 4.571428571428571);
    EXPECT_TRUE(close(float_of(list_stdev(v, I(1))), reference("stdev sample 2 4 4 4 5 5 7 9"), 1e-15));
    // One step for the mean, one subtraction per item, then n - ddof and the quotient.
    EXPECT_EQ(steps_of([&] { (void)list_variance(v, I(1)); }), 1u + 8u + 2u);
}

TEST(ListStats, EmptyListsAndTooFewItemsDivideByZero) {
    NUMERICS_NEEDS_RUNTIME();
    expect_error(list_mean(floats({})), ErrKind::ZeroDivision, "");
    expect_error(list_variance(floats({3.0}), I(1)), ErrKind::ZeroDivision, "");
    expect_error(list_stdev(floats({}), I(0)), ErrKind::ZeroDivision, "");
}

TEST(ListStats, ItemsThatAreNotNumbersFailInTheSum) {
    NUMERICS_NEEDS_RUNTIME();
    const PyResult r = list_mean(make_list({F(1.0), S("x")}));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, ErrKind::Type);
}

TEST(BinomialPmf, PointProbabilities) {
    NUMERICS_NEEDS_RUNTIME();
    // 120 * 0.4^3 * 0.6^7; the log-space form keeps about 15 digits.
    EXPECT_TRUE(close(float_of(binomial_pmf(I(3), I(10), F(0.4))), reference("binomial_pmf 3 10 0.4"), 1e-14));
    EXPECT_TRUE(close(float_of(binomial_pmf(I(0), I(10), F(0.4))), 0.0060466176, 1e-14));
    EXPECT_TRUE(close(float_of(binomial_pmf(I(10), I(10), F(0.4))), 0.0001048576, 1e-14));
    // C(100000, 50000) is far beyond 64 bits and the doubles.
    EXPECT_TRUE(close(float_of(binomial_pmf(I(50000), I(100000), F(0.5))), reference("binomial_pmf 50000 100000 0.5"),
                      1e-10));
    EXPECT_EQ(steps_of([] { (void)binomial_pmf(I(3), I(10), F(0.4)); }), 7u);
}

TEST(BinomialPmf, CountsOutsideTheTrialsAreImpossibleWithoutLookingAtP) {
    NUMERICS_NEEDS_RUNTIME();
    for (int64_t k : {-1, 11}) {
        const PyResult r = binomial_pmf(I(k), I(10), S("not a probability"));
        ASSERT_TRUE(r.ok()) << describe(r);
        EXPECT_EQ(r.value().as_float(), 0.0);
    }
    // k < 0 is decided by the first test alone.
    EXPECT_EQ(steps_of([] { (void)binomial_pmf(I(-1), I(10), F(0.4)); }), 1u);
}

TEST(BinomialPmf, ProbabilitiesZeroAndOneReachTheLogarithmOfZero) {
    NUMERICS_NEEDS_RUNTIME();
    expect_error(binomial_pmf(I(3), I(10), F(0.0)), ErrKind::Value, "math domain error");
    expect_error(binomial_pmf(I(3), I(10), F(1.0)), ErrKind::Value, "math domain error");
}

// A tail function that returns a fixed value and records its calls.
PyValue recording_tail(double value, std::vector<std::string>& log, std::string name) {
    return make_function([value, &log, name](std::span<const PyValue> args) -> PyResult {
        log.push_back(name + "(" + (args.empty() ? std::string("none") : repr(args[0])) + ")");
        return F(value);
    });
}

TEST(PValueForAlternative, TwoSidedDoublesTheSmallerTailAndCapsAtOne) {
    NUMERICS_NEEDS_RUNTIME();
    struct Case {
        double upper, lower, want;
    } cases[] = {{0.7, 0.3, 0.6}, {0.6, 0.6, 1.0}, {0.02, 0.98, 0.04}, {0.5, 0.5, 1.0}};
    for (const Case& c : cases) {
        std::vector<std::string> log;
        const PyResult r = p_value_for_alternative(F(1.25), S("two-sided"), recording_tail(c.upper, log, "upper"),
                                                   recording_tail(c.lower, log, "lower"));
        EXPECT_EQ(float_of(r), c.want) << c.upper << " " << c.lower;
        EXPECT_EQ(log, (std::vector<std::string>{"upper(1.25)", "lower(1.25)"}));
    }
}

TEST(PValueForAlternative, OneSidedCallsOnlyItsTail) {
    NUMERICS_NEEDS_RUNTIME();
    std::vector<std::string> log;
    // The unused side is not even tested for being callable.
    EXPECT_EQ(float_of(p_value_for_alternative(F(2.0), S("greater"), recording_tail(0.1, log, "upper"), S("x"))), 0.1);
    EXPECT_EQ(float_of(p_value_for_alternative(F(2.0), S("less"), S("x"), recording_tail(0.9, log, "lower"))), 0.9);
    // Anything but the two known words means "less".
    EXPECT_EQ(float_of(p_value_for_alternative(F(2.0), S("Greater"), S("x"), recording_tail(0.8, log, "lower"))), 0.8);
    EXPECT_EQ(log, (std::vector<std::string>{"upper(2.0)", "lower(2.0)", "lower(2.0)"}));
}

TEST(PValueForAlternative, TailsThatAreNotFunctionsAndTailErrors) {
    NUMERICS_NEEDS_RUNTIME();
    std::vector<std::string> log;
    expect_error(p_value_for_alternative(F(1.0), S("greater"), I(3), recording_tail(0.5, log, "lower")), ErrKind::Type,
                 "object is not callable");
    const PyValue failing = make_function([](std::span<const PyValue>) -> PyResult { return zero_division(); });
    expect_error(p_value_for_alternative(F(1.0), S("two-sided"), failing, recording_tail(0.5, log, "lower")),
                 ErrKind::ZeroDivision, "");
    EXPECT_TRUE(log.empty());
}

TEST(ListStats, StepLimitStopsTheArithmetic) {
    NUMERICS_NEEDS_RUNTIME();
    ScopedWorkLimit limit(0);
    expect_error(list_mean(floats({1.0})), ErrKind::Unsupported, "work limit");
}

}  // namespace
}  // namespace qv::stats::testing
