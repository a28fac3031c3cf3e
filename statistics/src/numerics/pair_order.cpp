#include "numerics/pair_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "runtime/budget.h"

namespace qv::stats {

namespace {

// The smallest non-zero gap between sorted values (infinity when all equal).
double smallest_gap(const std::vector<double>& sorted) {
    double gap = HUGE_VAL;
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i] != sorted[i - 1]) gap = std::min(gap, sorted[i] - sorted[i - 1]);
    return gap;
}

// Pairs of equal neighbours in runs of a sorted sequence: sum of t (t - 1) / 2.
template <class Equal>
std::int64_t tied_pairs(std::size_t n, Equal equal) {
    std::int64_t pairs = 0, run = 1;
    for (std::size_t i = 1; i <= n; ++i) {
        if (i < n && equal(i - 1, i)) {
            ++run;
        } else {
            pairs += run * (run - 1) / 2;
            run = 1;
        }
    }
    return pairs;
}

// Sorts v ascending by merging runs bottom-up; returns the number of pairs
// i < j with v[i] > v[j], or -1 when the work budget refuses a step.
std::int64_t sort_counting_inversions(std::vector<double>& v) {
    const std::size_t n = v.size();
    std::vector<double> buf(n);
    std::int64_t swaps = 0;
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            const std::size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            std::size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                if (!count_work_step()) return -1;
                if (v[j] < v[i]) {
                    swaps += static_cast<std::int64_t>(mid - i);
                    buf[k++] = v[j++];
                } else {
                    buf[k++] = v[i++];
                }
            }
            while (i < mid) buf[k++] = v[i++];
            while (j < hi) buf[k++] = v[j++];
        }
        v.swap(buf);
    }
    return swaps;
}

}  // namespace

PairOrderCounts count_pair_orders(std::span<const double> x, std::span<const double> y) {
    PairOrderCounts out;
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n; ++i)
        if (!count_work_step()) return {PairOrderCounts::Status::WorkLimit};

    std::vector<double> xs(x.begin(), x.end()), ys(y.begin(), y.end());
    std::stable_sort(xs.begin(), xs.end());
    std::stable_sort(ys.begin(), ys.end());
    // A non-zero product of differences is at least the product of the two
    // smallest gaps (rounding is monotone), so it cannot underflow when that does not.
    if (smallest_gap(xs) * smallest_gap(ys) == 0.0) return {PairOrderCounts::Status::NeedsPairwise};

    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return x[a] < x[b] || (x[a] == x[b] && y[a] < y[b]);
    });
    const std::int64_t tied_x = tied_pairs(n, [&](std::size_t a, std::size_t b) { return x[order[a]] == x[order[b]]; });
    const std::int64_t tied_xy = tied_pairs(n, [&](std::size_t a, std::size_t b) {
        return x[order[a]] == x[order[b]] && y[order[a]] == y[order[b]];
    });

    std::vector<double> by_x(n);
    for (std::size_t i = 0; i < n; ++i) by_x[i] = y[order[i]];
    const std::int64_t discordant = sort_counting_inversions(by_x);
    if (discordant < 0) return {PairOrderCounts::Status::WorkLimit};
    const std::int64_t tied_y = tied_pairs(n, [&](std::size_t a, std::size_t b) { return by_x[a] == by_x[b]; });

    const std::int64_t all = n < 2 ? 0 : static_cast<std::int64_t>(n) * static_cast<std::int64_t>(n - 1) / 2;
    out.discordant = discordant;
    out.concordant = all - tied_x - tied_y + tied_xy - discordant;
    return out;
}

}  // namespace qv::stats
