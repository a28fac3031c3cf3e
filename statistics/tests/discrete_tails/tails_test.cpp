// Tail sums without big integers against the exact sums of
// tools/fixtures/statistics_discrete_tails.py (exact fractions, and mpmath at 80 digits),
// rounded once to a double. Tolerance: 1e-12 relative for every value in
// the normal range; a value below the smallest normal double may differ by
// one unit of the subnormal spacing. The tails run from 1e-300 and below
// to within 1e-16 of 1, and each is summed directly by the generator, so a
// complement road that loses digits shows here.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "numerics/discrete_tails.h"
#include "procedures/tests_categorical.h"
#include "procedures/tests_nonparametric.h"
#include "runtime/budget.h"
#include "runtime/value.h"

namespace qv::stats {
namespace {

using nlohmann::json;

constexpr double kRelative = 1e-12;
constexpr double kSubnormalStep = 0x1p-1074;

PyValue table_of(double a, double b, double c, double d) {
    const double top[2] = {a, b}, bottom[2] = {c, d};
    return make_list(std::vector<PyValue>{make_float_list(top), make_float_list(bottom)});
}

// The named output of a procedure's answer, or its error (-1 when absent).
PyOr<double> output_of(const PyResult& res, std::string_view name) {
    if (!res.ok()) return res.error();
    for (const auto& [key, v] : res.value().dict_items())
        if (key.as_str() == name) return v.as_float();
    return -1.0;
}

const json& grid() {
    static const json data = [] {
        std::ifstream in(std::string(QV_TEST_DATA) + "/data/tails.json");
        EXPECT_TRUE(in.good()) << "cannot read tails.json";
        return json::parse(in);
    }();
    return data;
}

double number(const json& text) {
    const std::string s = text.get<std::string>();
    double d = 0.0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == s.data() + s.size()) << s;
    return d;
}

DiscreteTail tail_of(const json& name) {
    return name.get<std::string>() == "at_most" ? DiscreteTail::AtMost : DiscreteTail::AtLeast;
}

// Largest relative error seen in a table, and how many values were tiny or near 1.
struct Tally {
    const char* name;
    double worst = 0.0;
    int tiny = 0, near_one = 0, rows = 0;

    ::testing::AssertionResult check(const PyOr<double>& got, double want) {
        ++rows;
        if (!got.ok()) return ::testing::AssertionFailure() << "error " << got.error().msg;
        const double g = *got;
        if (want != 0.0 && want < 1e-100) ++tiny;
        if (want > 1.0 - 1e-12 && want < 1.0) ++near_one;
        if (g == want) return ::testing::AssertionSuccess();
        const double err = std::fabs(g - want);
        if (std::fabs(want) < DBL_MIN) {
            if (err <= kSubnormalStep) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "got " << g << ", want " << want << " (subnormal)";
        }
        worst = std::max(worst, err / want);
        if (err <= kRelative * want) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "got " << g << ", want " << want << ", relative error " << err / want;
    }
    ~Tally() {
        std::printf("%s: %d rows (%d below 1e-100, %d within 1e-12 of 1), worst relative error %.3g\n", name, rows,
                    tiny, near_one, worst);
    }
};

TEST(DiscreteTails, BinomialGrid) {
    Tally tally{"binomial"};
    for (const json& r : grid()["binomial"]) {
        const int64_t n = r[0], k = r[1];
        const double p = r[2];
        EXPECT_TRUE(tally.check(binomial_tail(n, k, p, tail_of(r[3])), number(r[4])))
            << "n " << n << " k " << k << " p " << p << " " << r[3];
    }
}

TEST(DiscreteTails, PoissonGrid) {
    Tally tally{"poisson"};
    for (const json& r : grid()["poisson"]) {
        const double lam = r[0];
        const int64_t k = r[1];
        EXPECT_TRUE(tally.check(poisson_tail(lam, k, tail_of(r[2])), number(r[3])))
            << "lam " << lam << " k " << k << " " << r[2];
    }
}

TEST(DiscreteTails, HypergeometricGrid) {
    Tally tally{"hypergeometric"};
    for (const json& r : grid()["hypergeometric"]) {
        const int64_t N = r[0], K = r[1], n = r[2], k = r[3];
        const std::string kind = r[4];
        const PyOr<double> got = kind == "point" ? PyOr<double>(hypergeometric_point(N, K, n, k))
                                                 : hypergeometric_tail(N, K, n, k, tail_of(r[4]));
        EXPECT_TRUE(tally.check(got, number(r[5]))) << "N " << N << " K " << K << " n " << n << " k " << k << " "
                                                    << kind;
    }
}

// Through the procedure, with the alternative as the user gives it.
TEST(DiscreteTails, FisherGrid) {
    Tally tally{"fisher"};
    for (const json& r : grid()["fisher"]) {
        const double a = r[0], b = r[1], c = r[2], d = r[3];
        const std::string alternative = r[4];
        const PyValue table = table_of(a, b, c, d);
        const PyResult res = run(fisher_exact_test, table, make_str(alternative));
        const PyOr<double> got = output_of(res, "p_value");
        EXPECT_TRUE(tally.check(got, number(r[5]))) << a << " " << b << " " << c << " " << d << " " << alternative;
    }
}

// McNemar's exact p-value is min(1, 2 P(X <= min(b, c))) at p = 1/2: the
// grid's rows at one half give it for discordant counts up to the limit.
TEST(DiscreteTails, McNemarFromTheHalfRows) {
    Tally tally{"mcnemar"};
    for (const json& r : grid()["binomial"]) {
        const int64_t n = r[0], k = r[1];
        if (r[2] != 0.5 || r[3] != "at_most" || 2 * k > n) continue;
        const PyValue table = table_of(3.0, static_cast<double>(k), static_cast<double>(n - k), 4.0);
        const PyResult res = run(mcnemar_test, table);
        const PyOr<double> got = output_of(res, "exact_p_value");
        EXPECT_TRUE(tally.check(got, std::min(1.0, 2.0 * number(r[4])))) << "b " << k << " c " << n - k;
    }
}

// The sign test's p-values from the same rows: k positive differences of n,
// "less" the lower tail, "greater" the upper one, "two-sided" twice the
// smaller capped at 1. Lists of up to 1000 differences, and one at the limit.
TEST(DiscreteTails, SignTestFromTheHalfRows) {
    Tally tally{"sign test"};
    const json& rows = grid()["binomial"];
    auto want_of = [&](int64_t n, int64_t k, const char* tail) {
        for (const json& r : rows)
            if (r[0] == n && r[1] == k && r[2] == 0.5 && r[3] == tail) return number(r[4]);
        return -1.0;
    };
    for (const json& r : rows) {
        const int64_t n = r[0], k = r[1];
        if (r[2] != 0.5 || r[3] != "at_most" || (n > 1000 && !(n == 100000 && k == 50000))) continue;
        std::vector<double> d(static_cast<size_t>(n), -1.0);
        std::fill(d.begin(), d.begin() + k, 1.0);
        const PyValue x = make_float_list(d);
        const double lower = number(r[4]), upper = want_of(n, k, "at_least");
        ASSERT_GE(upper, 0.0) << "no upper tail for n " << n << " k " << k;
        for (const auto& [alternative, want] :
             {std::pair<const char*, double>{"less", lower}, {"greater", upper},
              {"two-sided", std::min(1.0, 2.0 * std::min(lower, upper))}}) {
            const PyResult res = run(sign_test, x, PyValue::none(), make_str(alternative));
            const PyOr<double> got = output_of(res, "p_value");
            EXPECT_TRUE(tally.check(got, want)) << "n " << n << " positives " << k << " " << alternative;
        }
    }
}

// Each term ticks the work budget, and a walk ends where its terms leave
// the normal doubles (relative to the first).
TEST(DiscreteTails, WorkIsCountedAndBounded) {
    {
        ScopedWorkLimit cap(100);
        const auto r = binomial_tail(100000, 50000, 0.5, DiscreteTail::AtMost);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().msg, "work limit");
    }
    {
        ScopedWorkLimit cap(100);
        EXPECT_FALSE(hypergeometric_no_more_likely(50000, 25000, 25000, 12000).ok());
    }
    const auto steps = [](auto fn) {
        const uint64_t before = work_budget().steps;
        fn();
        return work_budget().steps - before;
    };
    // About 38.6 standard deviations (158) of terms at the centre...
    EXPECT_LT(steps([] { (void)binomial_tail(100000, 50000, 0.5, DiscreteTail::AtMost); }), 6500u);
    // ...a few dozen in a far tail, however far...
    EXPECT_LT(steps([] { (void)poisson_tail(4.0, 1000000, DiscreteTail::AtLeast); }), 70u);
    EXPECT_LE(steps([] { (void)binomial_tail(100000, 10, 0.5, DiscreteTail::AtMost); }), 10u);
    // ...and the whole support at most for Fisher's two-sided sum.
    EXPECT_LE(steps([] { (void)hypergeometric_no_more_likely(50000, 25000, 25000, 0); }), 25001u);
}

// The ends of the supports and the exact values the procedures promise.
TEST(DiscreteTails, Ends) {
    EXPECT_EQ(*binomial_tail(10, 10, 0.3, DiscreteTail::AtMost), 1.0);
    EXPECT_EQ(*binomial_tail(10, 0, 0.3, DiscreteTail::AtLeast), 1.0);
    EXPECT_EQ(*binomial_tail(10, 11, 0.3, DiscreteTail::AtLeast), 0.0);
    EXPECT_EQ(*binomial_tail(10, -1, 0.3, DiscreteTail::AtMost), 0.0);
    EXPECT_EQ(*binomial_tail(8, 5, 0.5, DiscreteTail::AtLeast), 93.0 / 256);
    EXPECT_EQ(*binomial_tail(0, 0, 0.5, DiscreteTail::AtMost), 1.0);
    EXPECT_EQ(*poisson_tail(4.0, 0, DiscreteTail::AtLeast), 1.0);
    EXPECT_EQ(*poisson_tail(1e300, 1000000, DiscreteTail::AtMost), 0.0);
    EXPECT_EQ(*poisson_tail(1e300, 1000000, DiscreteTail::AtLeast), 1.0);
    EXPECT_EQ(*poisson_tail(1e-300, 0, DiscreteTail::AtMost), 1.0);
    EXPECT_EQ(*poisson_tail(1e-300, 1, DiscreteTail::AtLeast), 1e-300);
    EXPECT_EQ(hypergeometric_point(10, 3, 10, 2), 0.0);
    EXPECT_EQ(*hypergeometric_tail(10, 3, 10, 3, DiscreteTail::AtMost), 1.0);
    EXPECT_EQ(*hypergeometric_tail(10, 0, 4, 0, DiscreteTail::AtMost), 1.0);
    EXPECT_EQ(*hypergeometric_no_more_likely(7, 0, 3, 0), 1.0);
    // Both halves of a symmetric table are exactly as likely: all count.
    EXPECT_EQ(*hypergeometric_no_more_likely(10, 5, 5, 2), 1.0);
    EXPECT_EQ(*hypergeometric_no_more_likely(10, 5, 5, 1), 52.0 / 252);
}

}  // namespace
}  // namespace qv::stats
