// Concordant and discordant pairs by sorting agree with the pairwise
// definition: the sign of (x_i - x_j) * (y_i - y_j) in doubles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "numerics/pair_order.h"
#include "runtime/budget.h"

namespace {

using qv::stats::count_pair_orders;
using qv::stats::PairOrderCounts;

// Checks pair counting by sorting against a brute-force count. The quadratic helper visits each
// pair i < j once and classes it by the sign of the product; the random test holds
// count_pair_orders to those totals, and the other tests use fixed data. Where counts are
// compared, the status is asserted first, and the last two tests look at the status alone.
PairOrderCounts pairwise(const std::vector<double>& x, const std::vector<double>& y) {
    PairOrderCounts c;
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = i + 1; j < x.size(); ++j) {
            const double s = (x[i] - x[j]) * (y[i] - y[j]);
            c.concordant += 0 < s;
            c.discordant += s < 0;
        }
    return c;
}

TEST(PairOrder, ChosenData) {
    struct Case {
        std::vector<double> x, y;
        std::int64_t concordant, discordant;
    };
    // A pair tied in x or y enters neither count: the second case has 10 pairs but 2 + 6 = 8,
    // because 12, 12 and 2, 2 tie in x. In the last case 1e308 - (-1e308) overflows to infinity,
    // whose sign still counts.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, {2, 1, 4, 3, 6, 5}, 12, 3},
        {{12, 2, 1, 12, 2}, {1, 4, 7, 1, 0}, 2, 6},
        {{1, 2, 3, 4}, {1, 4, 3, 2}, 3, 3},
        {{1, 1, 1}, {2, 1, 4}, 0, 0},
        {{-0.0, 0.0, 1}, {1, 2, 3}, 2, 0},
        {{1e308, -1e308, 0}, {1, -1, 5}, 2, 1},
    };
    for (const Case& c : cases) {
        const PairOrderCounts got = count_pair_orders(c.x, c.y);
        ASSERT_EQ(got.status, PairOrderCounts::Status::Counted);
        EXPECT_EQ(got.concordant, c.concordant);
        EXPECT_EQ(got.discordant, c.discordant);
    }
}

TEST(PairOrder, RandomDataWithTies) {
    std::uint64_t state = 12345;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 33;
    };
    for (int round = 0; round < 300; ++round) {
        const std::size_t n = 3 + next() % 60;
        const std::uint64_t spread = 1 + next() % 20;  // small spreads make many ties
        std::vector<double> x(n), y(n);
        for (std::size_t i = 0; i < n; ++i) {
            x[i] = static_cast<double>(next() % spread) * 0.5 - 3;
            y[i] = static_cast<double>(next() % spread) * 0.25 + 1;
        }
        const PairOrderCounts want = pairwise(x, y), got = count_pair_orders(x, y);
        ASSERT_EQ(got.status, PairOrderCounts::Status::Counted);
        EXPECT_EQ(got.concordant, want.concordant) << round;
        EXPECT_EQ(got.discordant, want.discordant) << round;
    }
}

TEST(PairOrder, ProductsThatCouldUnderflowAreLeftToThePairwiseCount) {
    // (1e-200)(1e-200) rounds to zero: the pairwise rule calls such a pair tied.
    const std::vector<double> x = {0, 1e-200, 2e-200}, y = {0, 1e-200, 3e-200};
    // By order alone these three pairs are concordant, but their products, about 1e-400 to 6e-400,
    // are 0.0 in doubles, so the pairwise rule counts none.
    EXPECT_EQ(count_pair_orders(x, y).status, PairOrderCounts::Status::NeedsPairwise);
}

TEST(PairOrder, WorkLimitStopsTheCount) {
    std::vector<double> x(1000), y(1000);
    for (int i = 0; i < 1000; ++i) {
        x[i] = i;
        // 7919 and 1000 share no factor, so y is a permutation of 0..999 without ties.
        y[i] = (i * 7919) % 1000;
    }
    qv::ScopedWorkLimit limit(50);
    EXPECT_EQ(count_pair_orders(x, y).status, PairOrderCounts::Status::WorkLimit);
}

}  // namespace
