// Least squares and the simple regression line: worked values, failures,
// and the reference tables of tools/fixtures/statistics_numerics_inference.py (exact
// rational solutions of the same double data, rounded once).
#include <algorithm>
#include <functional>
#include <vector>

#include "numerics/least_squares.h"
#include "numerics/simple_regression.h"
#include "numerics_inference_util.h"

namespace qv::stats::testing {
namespace {

struct Case {
    const char* name;
    std::function<PyResult()> run;
    std::string want;
};

void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(outcome(c.run()), c.want) << c.name;
}

PyValue Matrix(std::initializer_list<std::initializer_list<double>> rows) {
    std::vector<PyValue> out;
    for (const auto& row : rows) out.push_back(Floats(std::vector<double>(row)));
    return make_list(std::move(out));
}

const char* const kCollinear = "Value: the predictors are collinear (the design matrix is singular)";

TEST(LeastSquares, WorkedValues) {
    run_cases({
        {"two by two", [] { return least_squares(Matrix({{2, 1}, {1, 3}}), Floats({3, 5})); }, "ok: [0.8, 1.4]"},
        {"three by three", [] { return least_squares(Matrix({{4, 2, 0}, {2, 5, 1}, {0, 1, 3}}), Floats({2, 1, 4})); },
         "ok: [0.6818181818181819, -0.36363636363636365, 1.4545454545454546]"},
        {"empty", [] { return least_squares(L({}), L({})); }, "ok: []"},
        {"one by one", [] { return least_squares(L({Ints({5})}), Ints({10})); }, "ok: [2.0]"},
        {"zero diagonal pivots to row 1", [] { return least_squares(Matrix({{0, 1}, {1, 0}}), Floats({4, 7})); },
         "ok: [7.0, 4.0]"},
        {"singular", [] { return least_squares(Matrix({{1, 2}, {2, 4}}), Floats({1, 1})); }, kCollinear},
        {"zero", [] { return least_squares(Matrix({{0}}), Floats({1})); }, kCollinear},
        // The threshold 1e-12 * scale is itself singular, and so is below it.
        {"pivot at the threshold", [] { return least_squares(Matrix({{1, 0}, {0, 1e-12}}), Floats({1, 1})); },
         kCollinear},
        {"pivot below the threshold", [] { return least_squares(Matrix({{1, 0}, {0, 1e-13}}), Floats({1, 1})); },
         kCollinear},
        // The threshold is relative: 1e-13 alone is its own scale.
        {"relative threshold", [] { return least_squares(Matrix({{1e-13}}), Floats({1})); },
         "ok: [10000000000000.0]"},
        // Equal candidates keep the lower row; row 1 first would give
        // -0.09999999999999998.
        {"pivot tie", [] { return least_squares(Matrix({{1, 1}, {-1, 1}}), Floats({0.1, 0.3})); },
         "ok: [-0.1, 0.2]"},
        {"Ints and text numbers", [] { return least_squares(L({L({I(2), S("1")}), Ints({1, 3})}), Ints({3, 5})); },
         "ok: [0.8, 1.4]"},
        {"bad entry", [] { return least_squares(L({L({S("x")})}), Ints({1})); },
         "Value: could not convert string to float: 'x'"},
        {"short row", [] { return least_squares(L({Ints({1, 0}), Ints({1})}), Ints({1, 1})); }, "Index: "},
        {"short b", [] { return least_squares(Matrix({{1, 0}, {0, 1}}), Ints({1})); }, "Index: "},
    });
}

TEST(LeastSquares, LeavesArgumentsAlone) {
    for (auto a : {Matrix({{0, 1}, {1, 0}}), Matrix({{1, 2}, {2, 4}})}) {
        const PyValue b = Floats({4, 7});
        const std::string before = repr(a);
        (void)least_squares(a, b);
        EXPECT_EQ(repr(a), before);
        EXPECT_EQ(repr(b), "[4.0, 7.0]");
    }
}

TEST(LeastSquares, StopsAtTheWorkLimit) {
    ScopedWorkLimit limit(20);
    auto r = least_squares(Matrix({{4, 2, 0}, {2, 5, 1}, {0, 1, 3}}), Floats({2, 1, 4}));
    EXPECT_EQ(outcome(r), "Unsupported: work limit");
}

// Row: n, A (n * n, by rows), b (n), x (n), cond_inf(A). Norm-wise bound of
// partial pivoting: |x - x_ref|_inf <= 32 n eps cond(A) |x_ref|_inf.
TEST(LeastSquares, ReferenceTable) {
    for (const Row& row : load_table("least_squares.csv")) {
        const size_t n = static_cast<size_t>(row.v[0]);
        std::vector<PyValue> rows;
        for (size_t i = 0; i < n; ++i)
            rows.push_back(Floats(std::vector<double>(row.v.begin() + 1 + i * n, row.v.begin() + 1 + (i + 1) * n)));
        const auto b_begin = row.v.begin() + 1 + n * n;
        const PyValue b = Floats(std::vector<double>(b_begin, b_begin + n));
        const std::vector<double> want(b_begin + n, b_begin + 2 * n);
        const double cond = row.v.back();
        auto r = least_squares(make_list(std::move(rows)), b);
        ASSERT_TRUE(r.ok()) << describe(r);
        double scale = 0, err = 0;
        for (size_t j = 0; j < n; ++j) {
            scale = std::max(scale, std::fabs(want[j]));
            err = std::max(err, std::fabs(r.value().list_items()[j].as_float() - want[j]));
        }
        EXPECT_LE(err, 32.0 * n * kEps * cond * scale) << "n " << n << " cond " << cond;
    }
}

// ---- Simple regression ----

// Five points against exact rational arithmetic (CPython's fractions and
// statistics.mean): mean_y 6.02, sxx 10, slope 1.99 and intercept
// 0.04999999999999982 (6.02 - 1.99 * 3.0), each to a few units in the last place.
TEST(SimpleRegression, FivePointsAgainstExactArithmetic) {
    const PyResult r = simple_regression(Ints({1, 2, 3, 4, 5}), Floats({2.1, 3.9, 6.2, 7.8, 10.1}));
    ASSERT_TRUE(r.ok());
    const std::vector<PyValue>& t = r.value().tuple_items();
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[2].as_float(), 3.0);
    EXPECT_EQ(t[3].as_float(), 6.02);  // the correctly rounded mean
    EXPECT_EQ(t[4].as_float(), 10.0);
    EXPECT_NEAR(t[5].as_float(), 1.99, 4 * kEps * 1.99);
    EXPECT_NEAR(t[6].as_float(), 0.04999999999999982, 8 * kEps * 6.02);
}

TEST(SimpleRegression, WorkedValues) {
    run_cases({
        {"three points", [] { return simple_regression(Ints({1, 2, 3}), Ints({2, 4, 7})); },
         "ok: ([1.0, 2.0, 3.0], [2.0, 4.0, 7.0], 2.0, 4.333333333333333, 2.0, 2.5, -0.666666666666667)"},
        {"Ints become Floats", [] { return simple_regression(L({I(1), I(2), F(3)}), Ints({1, 1, 1})); },
         "ok: ([1.0, 2.0, 3.0], [1.0, 1.0, 1.0], 2.0, 1.0, 2.0, 0.0, 1.0)"},
        {"constant x", [] { return simple_regression(Ints({2, 2, 2}), Ints({1, 5, 3})); },
         "Value: the values of x are constant: the slope is undefined"},
        {"two pairs", [] { return simple_regression(Ints({1, 2}), Ints({1, 2})); },
         "Value: the paired data needs at least 3 values"},
        {"lengths before the minimum", [] { return simple_regression(Ints({1, 2, 3, 4}), Ints({1, 2, 3})); },
         "Value: x and y must have the same number of values (paired data)"},
        {"x not finite", [] { return simple_regression(Floats({1, INFINITY, 3}), Ints({1, 2, 3})); },
         "Value: x must contain finite numbers only"},
        {"y not finite", [] { return simple_regression(Ints({1, 2, 3}), Floats({1, 2, NAN})); },
         "Value: y must contain finite numbers only"},
    });
}

TEST(SimpleRegression, TinySpreadIsNotZero) {
    // The zero test is exact: a spread of one unit in the last place fits.
    auto r = simple_regression(Floats({1.0, 1.0, 1.0000000000000002}), Floats({0, 0, 1}));
    ASSERT_TRUE(r.ok()) << describe(r);
}

// Row: n, x (n), y (n), mean_x, mean_y, sxx, slope, intercept, then the
// condition numbers k_sxx, k_slope, k_intercept of the script. Each
// deviation x_i - mean carries a rounding the size of the data, so
//   mean:       2 eps (two roundings of a correctly rounded sum)
//   sxx:        32 eps (1 + k_sxx)
//   slope:      32 eps (1 + k_slope)
//   intercept:  32 eps (1 + k_intercept)
TEST(SimpleRegression, ReferenceTable) {
    for (const Row& row : load_table("regression.csv")) {
        const size_t n = static_cast<size_t>(row.v[0]);
        const std::vector<double> x(row.v.begin() + 1, row.v.begin() + 1 + n);
        const std::vector<double> y(row.v.begin() + 1 + n, row.v.begin() + 1 + 2 * n);
        const double* w = row.v.data() + 1 + 2 * n;
        auto r = simple_regression(Floats(x), Floats(y));
        ASSERT_TRUE(r.ok()) << describe(r);
        const auto& t = r.value().tuple_items();
        EXPECT_TRUE(close(t[2].as_float(), w[0], 2 * kEps)) << "mean_x, n " << n;
        EXPECT_TRUE(close(t[3].as_float(), w[1], 2 * kEps)) << "mean_y, n " << n;
        EXPECT_TRUE(close(t[4].as_float(), w[2], 32 * kEps * (1 + w[5]))) << "sxx, n " << n;
        EXPECT_TRUE(close(t[5].as_float(), w[3], 32 * kEps * (1 + w[6]))) << "slope, n " << n;
        EXPECT_TRUE(close(t[6].as_float(), w[4], 32 * kEps * (1 + w[7]), 32 * kEps * std::fabs(w[1])))
            << "intercept, n " << n;
    }
}

}  // namespace
}  // namespace qv::stats::testing
