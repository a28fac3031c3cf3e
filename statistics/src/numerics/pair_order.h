// Concordant and discordant pairs of paired data in O(n log n).
//
// Knight's method: order the pairs by x (then y), count the pairs tied in
// x and in both, count the pairs whose y values are out of order while a
// merge sort puts y in order (the discordant pairs), and count the pairs
// tied in y. A pair tied in x or in y is neither concordant nor discordant.
#pragma once

#include <cstdint>
#include <span>

namespace qv::stats {

struct PairOrderCounts {
    enum class Status : std::uint8_t {
        Counted,
        // The product of two differences could underflow to zero, where the
        // pairwise test of its sign would call the pair tied: count pairwise.
        NeedsPairwise,
        WorkLimit,  // the thread's work budget refused a step
    };
    Status status = Status::Counted;
    std::int64_t concordant = 0;
    std::int64_t discordant = 0;
};

// x and y hold finite numbers and have the same length. The result equals
// classifying every pair by the sign of (x_i - x_j) * (y_i - y_j) computed in
// doubles, whenever the status is Counted.
PairOrderCounts count_pair_orders(std::span<const double> x, std::span<const double> y);

}  // namespace qv::stats
