// Two-sample t statistics, Pearson correlation, Yates effects and quantiles.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "numerics/list_stats.h"
#include "numerics/quantiles.h"
#include "numerics/two_sample.h"
#include "numerics/yates.h"
#include "numerics_test_util.h"

namespace qv::stats::testing {
namespace {

// Runs two-sample t statistics, Pearson correlation, Yates effects, quantiles and medians on small
// lists and compares the results with hand-worked numbers, rows of the reference table, or a plain
// recomputation on sorted data. Inputs are built as lists of Ints or of Floats, because some
// results keep the kind of the item they came from. Successful results are unpacked by helpers
// that record a failure and return NaN on a wrong kind, while failing calls are matched on both
// error kind and message, or on kind alone. Apart from the range_list test, the tests first assert
// that the runtime operations work.
PyValue ints(std::vector<int64_t> xs) {
    std::vector<PyValue> items;
    for (int64_t x : xs) items.push_back(I(x));
    return make_list(std::move(items));
}
PyValue floats(std::vector<double> xs) { return make_float_list(xs); }

// ---- two_sample_t ----

TEST(TwoSampleT, PooledAndWelch) {
    NUMERICS_NEEDS_RUNTIME();
    const PyValue x = ints({13, 15, 11, 18, 14}), y = ints({10, 9, 13, 11, 8});
    const PyResult pooled = two_sample_t(x, y, S("pooled"));
    // Item 0 is the difference of the means: 71/5 - 51/5 = 14.2 - 10.2 = 4.0. Item 1 is the
    // standard error and item 2 the degrees of freedom.
    EXPECT_EQ(item_of(pooled, 0), 4.0);
    EXPECT_TRUE(close(item_of(pooled, 1), reference("pooled se"), 1e-15));
    ASSERT_TRUE(pooled.ok());
    // Pooled degrees of freedom are an Int, 5 + 5 - 2 = 8, so item_of, which accepts Floats only,
    // cannot read them. The Welch value below is a Float.
    ASSERT_TRUE(pooled.value().tuple_items()[2].is(Tag::Int));
    EXPECT_EQ(pooled.value().tuple_items()[2].as_int(), 8);
    const PyResult welch = two_sample_t(x, y, S("welch"));
    EXPECT_EQ(item_of(welch, 0), 4.0);
    EXPECT_TRUE(close(item_of(welch, 1), reference("welch se"), 1e-15));
    EXPECT_TRUE(close(item_of(welch, 2), reference("welch df"), 1e-14));
    // Only the exact text "pooled" selects pooling.
    for (const PyValue& m : {S("Pooled"), PyValue(), S("")})
        EXPECT_EQ(item_of(two_sample_t(x, y, m), 2), item_of(welch, 2));
}

TEST(TwoSampleT, ZeroVarianceAndOneConstantSample) {
    NUMERICS_NEEDS_RUNTIME();
    // Both methods must refuse, even though the means 3 and 5 differ: with no spread in either
    // sample the standard error is 0.
    for (const char* method : {"pooled", "welch"})
        expect_error(two_sample_t(floats({3, 3, 3}), floats({5, 5}), S(method)), ErrKind::Value,
                     "the values of x and of y are constant: the t statistic is undefined");
    // A constant x leaves the other sample's n - 1 degrees of freedom.
    EXPECT_TRUE(close(item_of(two_sample_t(floats({2, 2, 2, 2}), floats({1, 4, 2, 8, 5, 7}), S("welch")), 2), 5.0,
                      1e-15));
}

TEST(TwoSampleT, WelchDegreesOfFreedomForTinySpreads) {
    NUMERICS_NEEDS_RUNTIME();
    // Spreads near 1e-90: the squares of vx/nx underflow, yet the degrees of
    // freedom do not depend on the scale of the data.
    const std::vector<double> xs = {13, 15, 11, 18, 14}, ys = {10, 9, 13, 11, 8};
    std::vector<double> xt, yt;
    for (double v : xs) xt.push_back(1e-90 * (v - 14.2) + 1.0);
    for (double v : ys) yt.push_back(1e-90 * (v - 10.2) + 2.0);
    // Values this close to 1.0 and 2.0 round to them; use the deviations alone.
    xt.clear();
    yt.clear();
    // Here vx/nx is about 1.34e-180 and its square about 1.8e-360, far below the smallest
    // subnormal, 5e-324. A formula that squares these terms directly would divide 0 by 0.
    for (double v : xs) xt.push_back(1e-90 * v);
    for (double v : ys) yt.push_back(1e-90 * v);
    const PyResult r = two_sample_t(floats(xt), floats(yt), S("welch"));
    // The common factor cancels in the ratio, so the unscaled reference, (1.34 + 0.74)^2 /
    // ((1.34^2 + 0.74^2) / 4) or about 7.39, still applies. The bound is looser than in the
    // unscaled test because multiplying by 1e-90 rounds each input.
    EXPECT_TRUE(close(item_of(r, 2), reference("welch df"), 1e-13)) << describe(r);
    const PyResult p = two_sample_t(floats(xt), floats(yt), S("pooled"));
    ASSERT_TRUE(p.ok()) << describe(p);
    EXPECT_EQ(p.value().tuple_items()[2].as_int(), 8);
}

TEST(TwoSampleT, ValidationOrder) {
    NUMERICS_NEEDS_RUNTIME();
    // Both samples' contents are read before either length is tested.
    expect_error(two_sample_t(floats({1}), floats({1, kInf}), S("welch")), ErrKind::Value,
                 "y must contain finite numbers only");
    // A text item gets the same Value error as an infinity, not a Type error.
    expect_error(two_sample_t(make_list({S("a")}), floats({1, 2}), S("welch")), ErrKind::Value,
                 "x must contain finite numbers only");
    // One value leaves n - 1 = 0 degrees of freedom, so no variance can be formed.
    expect_error(two_sample_t(floats({1}), floats({1, 2}), S("welch")), ErrKind::Value,
                 "the first sample needs at least 2 values");
    expect_error(two_sample_t(floats({1, 2}), floats({1}), S("pooled")), ErrKind::Value,
                 "the second sample needs at least 2 values");
}

// ---- pearson_r ----

TEST(PearsonR, Values) {
    NUMERICS_NEEDS_RUNTIME();
    const PyValue x = ints({1, 2, 3, 4, 5, 6});
    // The deviations give sxy = 16.5 and sxx = syy = 17.5, so r = 16.5 / 17.5, about 0.942857.
    EXPECT_TRUE(close(float_of(pearson_r(x, ints({2, 3, 5, 4, 6, 7}))), reference("pearson r"), 1e-15));
    // y = 3x + 1 here and y = 5 - 2x in the next check. Both are exact lines on small integers, so
    // r must be exactly 1.0 and -1.0, with no tolerance.
    EXPECT_EQ(float_of(pearson_r(x, ints({4, 7, 10, 13, 16, 19}))), 1.0);
    EXPECT_EQ(float_of(pearson_r(x, ints({3, 1, -1, -3, -5, -7}))), -1.0);
}

TEST(PearsonR, NeverBeyondOne) {
    NUMERICS_NEEDS_RUNTIME();
    // Data whose rounding would carry r a hair past 1; at 1e100 and 1e-100
    // the product sxx syy leaves the doubles.
    for (double scale : {0.1, 1e-7, 3.3, 1e100, 1e-100}) {
        std::vector<double> x, y;
        for (int i = 0; i < 17; ++i) {
            x.push_back(scale * (i * 0.7 + 0.1));
            // y is 3x plus a constant, so the true r is 1 at each scale. With sxx near 200 scale^2
            // and syy nine times that, the product is about 3.6e405 at scale 1e100, which
            // overflows, and about 3.6e-395 at 1e-100, which underflows to 0.
            y.push_back(3.0 * scale * (i * 0.7 + 0.1) + 0.3 * scale);
        }
        const double r = float_of(pearson_r(floats(x), floats(y)));
        // The upper bound is strict, since a correlation above 1 would be invalid for later
        // formulas such as 1 - r^2; only the lower side allows for rounding.
        EXPECT_LE(r, 1.0);
        EXPECT_GE(r, 1.0 - 1e-15);
    }
}

TEST(PearsonR, ConstantVariable) {
    NUMERICS_NEEDS_RUNTIME();
    const char* msg = "a variable is constant: the correlation is undefined";
    // Either variable being constant makes its sum of squares 0 and r a 0/0, so the message is the
    // same in both positions.
    expect_error(pearson_r(floats({2, 2, 2}), floats({1, 2, 3})), ErrKind::Value, msg);
    expect_error(pearson_r(floats({1, 2, 3}), floats({5, 5, 5})), ErrKind::Value, msg);
}

// ---- yates_effects and range_list ----

struct YatesCase {
    // Responses in standard order, the first factor changing fastest: for two factors, neither, A
    // alone, B alone, both.
    std::vector<double> y;
    // Number of two-level factors; y must hold 2^k responses.
    int64_t k;
    // Expected names and effects in the order of the returned dict, which is checked as well as
    // the values.
    std::vector<std::pair<const char*, double>> want;
};

TEST(Yates, Effects) {
    NUMERICS_NEEDS_RUNTIME();
    // In the first case A = ((36 - 28) + (31 - 18)) / 2 = 10.5, B = ((18 + 31) - (28 + 36)) / 2 =
    // -7.5, AB = ((28 + 31) - (36 + 18)) / 2 = 2.5, and the mean is 113 / 4 = 28.25.
    const YatesCase cases[] = {
        {{28, 36, 18, 31}, 2, {{"grand_mean", 28.25}, {"A", 10.5}, {"B", -7.5}, {"AB", 2.5}}},
        {{22, 32, 35, 55, 44, 40, 60, 39},
         3,
         {{"grand_mean", 40.875}, {"A", 1.25}, {"B", 12.75}, {"C", 9.75}, {"AB", -1.75}, {"AC", -13.75},
          {"BC", -5.25}, {"ABC", -6.75}}},
        {{0.1, 0.2, 0.3, 0.4}, 2, {{"grand_mean", 0.25}, {"A", 0.10000000000000002}, {"B", 0.2}, {"AB", 0.0}}},
        {{1, 1, 1, 1}, 2, {{"grand_mean", 1.0}, {"A", 0.0}, {"B", 0.0}, {"AB", 0.0}}},
        {{0, 0, 0, 0}, 2, {{"grand_mean", 0.0}, {"A", 0.0}, {"B", 0.0}, {"AB", 0.0}}},
    };
    for (const YatesCase& c : cases) {
        const PyResult r = yates_effects(floats(c.y), I(c.k));
        ASSERT_TRUE(r.ok()) << describe(r);
        const auto& items = r.value().dict_items();
        ASSERT_EQ(items.size(), c.want.size());
        for (size_t i = 0; i < items.size(); ++i) {
            // With three factors the single letters come first, then the pairs, then ABC. This
            // differs from the standard order of the responses, where AB precedes C.
            EXPECT_EQ(items[i].first.as_str(), c.want[i].first);
            ASSERT_TRUE(items[i].second.is(Tag::Float));
            // Equality is exact, so the order of additions matters: the 0.1 to 0.4 case expects
            // 0.10000000000000002 for A, and regrouping the sums could change that last digit.
            EXPECT_EQ(items[i].second.as_float(), c.want[i].second) << c.want[i].first;
        }
    }
}

TEST(Yates, Failures) {
    NUMERICS_NEEDS_RUNTIME();
    expect_error(yates_effects(floats({1, 2, 3}), I(2)), ErrKind::Value, "give 4 responses in standard (Yates) order");
    expect_error(yates_effects(floats({1, 2, 3, 4}), I(3)), ErrKind::Value,
                 "give 8 responses in standard (Yates) order");
    expect_error(yates_effects(floats({1, 2, std::nan(""), 4}), I(2)), ErrKind::Value,
                 "responses must contain finite numbers only");
    expect_error(yates_effects(make_list({F(1), S("2"), F(3), F(4)}), I(2)), ErrKind::Value,
                 "responses must contain finite numbers only");
    // A fourth factor has no letter.
    const PyResult four = yates_effects(floats(std::vector<double>(16, 1.0)), I(4));
    ASSERT_FALSE(four.ok());
    // Sixteen responses match 2^4, so this is not the wrong-length failure, which is a Value
    // error.
    EXPECT_EQ(four.error().kind, ErrKind::Index);
}

TEST(Yates, RangeList) {
    auto values = [](std::vector<PyValue> v) {
        std::vector<int64_t> out;
        for (const PyValue& x : v) out.push_back(x.as_int());
        return out;
    };
    EXPECT_EQ(values(range_list(0, 3, 1)), (std::vector<int64_t>{0, 1, 2}));
    EXPECT_EQ(values(range_list(3, 0, -1)), (std::vector<int64_t>{3, 2, 1}));
    EXPECT_TRUE(range_list(0, 0, 1).empty());
    // A zero step gives an empty list instead of looping forever.
    EXPECT_TRUE(range_list(0, 3, 0).empty());
    // Adding the step to INT64_MAX - 2 would overflow int64_t, so the end must be detected without
    // forming that sum.
    EXPECT_EQ(values(range_list(INT64_MAX - 2, INT64_MAX, 5)), (std::vector<int64_t>{INT64_MAX - 2}));
}

// ---- quantile and median_of ----

TEST(Quantile, LinearAndWeibull) {
    NUMERICS_NEEDS_RUNTIME();
    const PyValue five = floats({40, 15, 50, 20, 35});
    // Sorted, the data are 15, 20, 35, 40, 50. The linear position is (5 - 1) * 0.9 = 3.6, giving
    // 40 + 0.6 * (50 - 40) = 46.
    EXPECT_EQ(float_of(quantile(five, F(0.9), S("linear"))), 46.0);
    // The Weibull position is (5 + 1) * 0.9 - 1 = 4.4, past the last index 4, so the largest item
    // is returned.
    EXPECT_EQ(float_of(quantile(five, F(0.9), S("weibull"))), 50.0);
    const PyValue ten = floats({20, 3, 8, 6, 16, 7, 8, 13, 10, 15});
    // Sorted, the ten values are 3, 6, 7, 8, 8, 10, 13, 15, 16, 20. At q = 0.25 the linear
    // position 2.25 gives 7 + 0.25 * 1 = 7.25 and the Weibull position 1.75 gives 6 + 0.75 * 1 =
    // 6.75. A q outside 0 to 1 is clamped to an end item, not refused.
    struct Case {
        double q;
        const char* method;
        double want;
    } cases[] = {{0.25, "linear", 7.25}, {0.25, "weibull", 6.75}, {0.5, "linear", 9.0},
                 {0.5, "weibull", 9.0},  {0.75, "linear", 14.5}, {0.75, "weibull", 15.25},
                 {0.0, "linear", 3.0},   {1.0, "linear", 20.0},  {-1.0, "linear", 3.0}, {2.0, "linear", 20.0},
                 // Only the exact text selects the linear rule.
                 {0.25, "Linear", 6.75}, {0.25, "linear ", 6.75}};
    for (const Case& c : cases) EXPECT_EQ(float_of(quantile(ten, F(c.q), S(c.method))), c.want) << c.q << c.method;
    const PyValue four = floats({1, 2, 3, 4});
    // The position is 5 * 0.1 - 1 = -0.5, below the first index; at q = 0.9 it is 3.5, above the
    // last index 3.
    EXPECT_EQ(float_of(quantile(four, F(0.1), S("weibull"))), 1.0);
    EXPECT_EQ(float_of(quantile(four, F(0.9), S("weibull"))), 4.0);
    // The caller's list keeps its order.
    EXPECT_EQ(repr(ten), "[20.0, 3.0, 8.0, 6.0, 16.0, 7.0, 8.0, 13.0, 10.0, 15.0]");
}

TEST(Quantile, EndsReturnTheItemItselfAndEmptyFails) {
    NUMERICS_NEEDS_RUNTIME();
    for (const char* method : {"linear", "weibull"})
        for (double q : {0.0, 0.3, 1.0}) {
            const PyResult r = quantile(ints({7}), F(q), S(method));
            ASSERT_TRUE(r.ok()) << describe(r);
            // With one item the position always falls at or beyond an end, for instance 2 * 0.3 -
            // 1 = -0.4 under Weibull, so no interpolation turns the Int into a Float.
            EXPECT_TRUE(r.value().is(Tag::Int));
            EXPECT_EQ(r.value().as_int(), 7);
        }
    expect_error(quantile(floats({}), F(0.5), S("linear")), ErrKind::Index, "");
}

// A NaN position (from a NaN q, or 0 * inf at one item) reaches floor(h),
// which refuses it as Python's math.floor(float("nan")) does; Float data and
// data of other kinds fail alike.
TEST(Quantile, NanPositionFails) {
    NUMERICS_NEEDS_RUNTIME();
    for (const char* method : {"linear", "weibull"}) {
        // Comparisons with NaN are false, so a NaN position is caught by neither end test.
        expect_error(quantile(floats({1, 2, 3}), F(std::nan("")), S(method)), ErrKind::Value,
                     "cannot convert float NaN to integer");
        expect_error(quantile(ints({1, 2, 3}), F(std::nan("")), S(method)), ErrKind::Value,
                     "cannot convert float NaN to integer");
    }
    expect_error(quantile(floats({5}), F(INFINITY), S("linear")), ErrKind::Value, "cannot convert float NaN to integer");
}

TEST(Median, OddEvenAndOverflow) {
    NUMERICS_NEEDS_RUNTIME();
    EXPECT_EQ(float_of(median_of(floats({50, 15, 35, 20, 40}))), 35.0);
    EXPECT_EQ(float_of(median_of(floats({20, 3, 8, 6, 16, 7, 8, 13, 10, 15}))), 9.0);
    // An even count averages the middle pair and yields a Float even for Ints, whereas the single
    // item below comes back as an Int.
    EXPECT_EQ(float_of(median_of(ints({2, 1}))), 1.5);
    const PyResult one = median_of(ints({4}));
    ASSERT_TRUE(one.ok());
    EXPECT_EQ(one.value().as_int(), 4);
    // A middle pair whose sum overflows is halved first.
    EXPECT_EQ(float_of(median_of(floats({1e308, 1.7e308}))), 1.35e308);
    // The sum -2.7e308 would be -inf; halving first gives -0.85e308 - 0.5e308 = -1.35e308.
    EXPECT_EQ(float_of(median_of(floats({-1.7e308, -1e308}))), -1.35e308);
    expect_error(median_of(floats({})), ErrKind::Index, "");
    // A Float and a text have no order, so the comparison itself fails.
    const PyResult mixed = median_of(make_list({F(1.0), S("a")}));
    ASSERT_FALSE(mixed.ok());
    EXPECT_EQ(mixed.error().kind, ErrKind::Type);
}

// Selection must give what the stable sort gives, down to which zero: a
// differential check against sorted() on lists full of ties and signed zeros.
TEST(Median, SelectionAgreesWithTheStableSort) {
    NUMERICS_NEEDS_RUNTIME();
    // The fixed seed makes the 400 lists the same on each run, so a failure can be reproduced.
    uint64_t state = 12345;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of a generator modulo 2^64 repeat with short periods, so only the high 31
        // bits are used.
        return state >> 33;
    };
    const double pool[] = {0.0, -0.0, 1.0, -1.0, 2.5, -2.5, 1e308, -1e308, 5e-324, -5e-324};
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<double> xs(1 + next() % 12);
        // Odd trials draw from the first four entries only, both zeros and both ones, which packs
        // the lists with ties; even trials also reach the huge and subnormal values.
        for (double& x : xs) x = pool[next() % (trial % 2 ? 4 : 10)];
        const PyValue data = floats(xs);
        const PyValue sorted_data = builtin_sorted(data, false).value();
        const size_t n = xs.size();
        // The reference: the middle of the sorted list, halves added when the sum overflows.
        double want;
        // For odd n both indices meet: n = 5 gives 2 and 2, while n = 4 gives 1 and 2.
        const double lo = sorted_data.list_items()[(n - 1) / 2].as_float();
        const double hi = sorted_data.list_items()[n / 2].as_float();
        if (n % 2) want = hi;
        else want = std::isinf(lo + hi) ? lo / 2.0 + hi / 2.0 : (lo + hi) / 2.0;
        const double got = float_of(median_of(data));
        // 0.0 == -0.0 holds, so the equality check alone would miss the wrong zero being selected.
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << repr(data);
        EXPECT_EQ(got, want) << repr(data);
        for (double q : {0.0, 0.1, 0.25, 0.5, 0.75, 0.9, 1.0}) {
            for (const char* method : {"linear", "weibull"}) {
                // The reference: the same rule on the sorted list.
                const double h = std::string(method) == "linear" ? (n - 1.0) * q : (n + 1.0) * q - 1.0;
                double wq;
                if (h <= 0) {
                    wq = sorted_data.list_items()[0].as_float();
                } else if (n - 1.0 <= h) {
                    wq = sorted_data.list_items()[n - 1].as_float();
                } else {
                    // Here 0 < h < n - 1, so k + 1 is at most n - 1 and both reads stay inside the
                    // list.
                    const size_t k = static_cast<size_t>(std::floor(h));
                    const double a = sorted_data.list_items()[k].as_float();
                    const double b = sorted_data.list_items()[k + 1].as_float();
                    const double w = h - static_cast<double>(k);
                    // From -1e308 to 1e308 the difference b - a overflows to infinity, so the
                    // weighted sum is used; elsewhere a + w * (b - a) is kept, because the two
                    // forms can round differently and the check is exact.
                    wq = std::isinf(b - a) ? (1.0 - w) * a + w * b : a + w * (b - a);
                }
                const double gq = float_of(quantile(data, F(q), S(method)));
                EXPECT_EQ(std::signbit(gq), std::signbit(wq)) << repr(data) << q << method;
                EXPECT_EQ(gq, wq) << repr(data) << q << method;
            }
        }
    }
    // Python's statistics.median([0.0, -0.0, 1.0]) is -0.0: the second item of the stable order.
    EXPECT_TRUE(std::signbit(float_of(median_of(floats({0.0, -0.0, 1.0})))));
    EXPECT_FALSE(std::signbit(float_of(median_of(floats({-0.0, 0.0, 1.0})))));
}

TEST(Median, CentringFunctions) {
    NUMERICS_NEEDS_RUNTIME();
    const PyValue data = floats({1, 2, 10});
    const PyValue args[1] = {data};
    // The mean 13/3 has no exact double, so the centring function is compared with list_mean
    // itself instead of a literal.
    EXPECT_EQ(float_of(function_call(mean_center(), args)), float_of(list_mean(data)));
    EXPECT_EQ(float_of(function_call(median_center(), args)), 2.0);
}

}  // namespace
}  // namespace qv::stats::testing
