// The control-chart factors, as plain read-only tables shared by every thread.
//
// A table gives the published three-decimal Shewhart factor for subgroup
// sizes 2 to 10 (each value is the double nearest to the decimal); a lower
// factor of zero is 0.0. The floors and factors of the distribution
// functions (TINY, SQRT2) live beside them in numerics/constants.h.
#pragma once

#include <cstdint>
#include <optional>

namespace qv::stats {

struct ChartFactorTable {
    static constexpr int64_t kSmallest = 2;
    static constexpr int64_t kLargest = 10;
    double by_size[kLargest - kSmallest + 1];

    // The factor for subgroup size n; nothing outside 2 to 10.
    constexpr std::optional<double> at(int64_t n) const noexcept {
        if (n < kSmallest || n > kLargest) return std::nullopt;
        return by_size[n - kSmallest];
    }
};

inline constexpr double kE2 = 2.66;  // individuals chart: 3 / d2(2), two decimals

inline constexpr ChartFactorTable kA2{{1.88, 1.023, 0.729, 0.577, 0.483, 0.419, 0.373, 0.337, 0.308}};  // X-bar from ranges
inline constexpr ChartFactorTable kD3{{0.0, 0.0, 0.0, 0.0, 0.0, 0.076, 0.136, 0.184, 0.223}};  // R chart, lower
inline constexpr ChartFactorTable kD4{{3.267, 2.574, 2.282, 2.114, 2.004, 1.924, 1.864, 1.816, 1.777}};  // R chart, upper
inline constexpr ChartFactorTable kA3{{2.659, 1.954, 1.628, 1.427, 1.287, 1.182, 1.099, 1.032, 0.975}};  // X-bar from sds
inline constexpr ChartFactorTable kB3{{0.0, 0.0, 0.0, 0.0, 0.03, 0.118, 0.185, 0.239, 0.284}};  // S chart, lower
inline constexpr ChartFactorTable kB4{{3.267, 2.568, 2.266, 2.089, 1.97, 1.882, 1.815, 1.761, 1.716}};  // S chart, upper

}  // namespace qv::stats
