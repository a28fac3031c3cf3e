// Descriptive and interval bodies at the sizes a pasted column of data
// reaches: the two-pass variance, the sorts behind the quartiles, the three
// moment passes, and the intervals whose cost is a t or chi-square quantile.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "procedures/critical_values.h"
#include "procedures/dispersion.h"
#include "procedures/intervals.h"
#include "procedures/moments.h"
#include "procedures/positions.h"

namespace {

// Builds a repeatable column of values from 0.0 to 100.0 with one decimal, like typed
// measurements. The seed shifts the index, so the column for seed 2 is the one for seed 1 moved
// along by one place.
std::vector<double> column(std::size_t n, double seed) {
    std::vector<double> xs(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double s = std::sin((static_cast<double>(i) + seed) * 12.9898) * 43758.5453;
        // Subtracting the floor leaves a fraction in [0, 1) for negative s too: -0.25 becomes
        // 0.75. Rounding after the factor 1000 and dividing by 10 keeps one decimal, so 0.73456
        // becomes 73.5. Only 1001 different values can occur, so a column of 100000 is full of
        // ties.
        xs[i] = std::round((s - std::floor(s)) * 1000.0) / 10.0;
    }
    return xs;
}

void BM_SampleVariance(benchmark::State& state) {
    const qv::PyValue x = qv::make_float_list(column(static_cast<std::size_t>(state.range(0)), 1.0));
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::sample_variance, x));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SampleVariance)->Arg(1000)->Arg(100000);

void BM_FiveNumberSummary(benchmark::State& state) {
    // Building the column and its list stays outside the loop, so the time is that of the summary
    // alone. The many ties at 100000 values are part of what its sort meets.
    const qv::PyValue x = qv::make_float_list(column(static_cast<std::size_t>(state.range(0)), 2.0));
    const qv::PyValue method = qv::make_str("linear");
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::five_number_summary, x, method));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FiveNumberSummary)->Arg(1000)->Arg(100000);

void BM_IqrOutliers(benchmark::State& state) {
    // The values spread over 0 to 100, with quartiles near 25 and 75. Fences at the usual 1.5
    // interquartile ranges would lie near -50 and 150, so this input stands for a column without
    // outliers.
    const qv::PyValue x = qv::make_float_list(column(static_cast<std::size_t>(state.range(0)), 3.0));
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::iqr_outliers, x));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IqrOutliers)->Arg(1000)->Arg(100000);

void BM_SkewnessKurtosis(benchmark::State& state) {
    const qv::PyValue x = qv::make_float_list(column(static_cast<std::size_t>(state.range(0)), 4.0));
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::skewness_kurtosis, x));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SkewnessKurtosis)->Arg(1000)->Arg(100000);

void BM_CiMeanT(benchmark::State& state) {
    const qv::PyValue x = qv::make_float_list(column(static_cast<std::size_t>(state.range(0)), 5.0));
    const qv::PyValue confidence = qv::PyValue::real(0.95);
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::ci_mean_t, x, confidence));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// With 10 values the pass over the data is tiny and the quantile dominates; with 100000 the pass
// over the data shows as well. The items rate is thus worth comparing only at the same size.
BENCHMARK(BM_CiMeanT)->Arg(10)->Arg(100000);

void BM_CiVariance(benchmark::State& state) {
    const qv::PyValue x = qv::make_float_list(column(static_cast<std::size_t>(state.range(0)), 6.0));
    const qv::PyValue confidence = qv::PyValue::real(0.95);
    // The two column lengths also set the degrees of freedom of the chi-square quantiles, so they
    // change the quantile work as well as the summing.
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::ci_variance, x, confidence));
}
BENCHMARK(BM_CiVariance)->Arg(10)->Arg(100000);

void BM_TCriticalValue(benchmark::State& state) {
    // The argument is the degrees of freedom here, not a column length; no data is read, so no
    // items rate is reported.
    const qv::PyValue df = qv::PyValue::real(static_cast<double>(state.range(0)));
    // Two-tailed splits alpha into 0.025 on each side, which by the standard tables gives about
    // 2.571 at 5 degrees of freedom and 1.962 at 1000.
    const qv::PyValue alpha = qv::PyValue::real(0.05), tails = qv::make_str("two-tailed");
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::t_critical_value, df, alpha, tails));
}
BENCHMARK(BM_TCriticalValue)->Arg(5)->Arg(1000);

void BM_ChiSquareCriticalValue(benchmark::State& state) {
    // From 4 to 100000 degrees of freedom the chi-square distribution goes from strongly skewed to
    // nearly normal, so the two arguments put the quantile search in very different ranges.
    const qv::PyValue df = qv::PyValue::real(static_cast<double>(state.range(0)));
    const qv::PyValue alpha = qv::PyValue::real(0.05);
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::chi_square_critical_value, df, alpha));
}
BENCHMARK(BM_ChiSquareCriticalValue)->Arg(4)->Arg(100000);

}  // namespace
