// Regression, correlation and survival bodies at the sizes a pasted column
// of data reaches: the sorted pair count of Kendall's tau, the sorted
// sweeps of the survival estimates, and the normal equations of a multiple
// regression.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "procedures/correlation.h"
#include "procedures/regression.h"
#include "procedures/reliability.h"

namespace {

// The seed is added to the index, so it is an offset into one fixed sequence and every run gets
// the same data. The step of one decimal leaves at most 1001 distinct values between 0.0 and
// 100.0, so a column of 100000 is full of ties.
std::vector<double> noise(std::size_t n, double seed) {
    std::vector<double> xs(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double s = std::sin((static_cast<double>(i) + seed) * 12.9898) * 43758.5453;
        // Subtracting the floor gives a fraction of at least 0 for negative sines too: -2.25 has
        // floor -3 and leaves 0.75. A fraction of 0.4567 becomes round(456.7) / 10 = 45.7.
        xs[i] = std::round((s - std::floor(s)) * 1000.0) / 10.0;
    }
    return xs;
}

void BM_KendallTau(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const qv::PyValue x = qv::make_float_list(noise(n, 1.0)), y = qv::make_float_list(noise(n, 2.0));
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::kendall_tau, x, y));
    // Gives the fit against n log n its n. At 100000 values, comparing the pairs one by one would
    // mean about 5 * 10^9 comparisons.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KendallTau)->Arg(100)->Arg(1000)->Arg(100000)->Complexity(benchmark::oNLogN);

void BM_SimpleLinearRegression(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const qv::PyValue x = qv::make_float_list(noise(n, 3.0)), y = qv::make_float_list(noise(n, 4.0));
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::simple_linear_regression, x, y));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SimpleLinearRegression)->Arg(1000)->Arg(100000);

void BM_MultipleLinearRegression(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0)), k = 5;
    std::vector<qv::PyValue> rows;
    // A row uses k = 5 consecutive places of the sequence, so the step of 7 keeps rows from
    // sharing values: row 0 takes places 0 to 4, row 1 places 7 to 11.
    for (std::size_t i = 0; i < n; ++i) rows.push_back(qv::make_float_list(noise(k, static_cast<double>(i) * 7.0)));
    const qv::PyValue X = qv::make_list(rows), y = qv::make_float_list(noise(n, 5.0));
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::multiple_linear_regression, X, y));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MultipleLinearRegression)->Arg(100)->Arg(10000);

void BM_KaplanMeier(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    std::vector<double> t = noise(n, 6.0), e(n);
    // Marks 0, 4, 8 and so on are 0 and the rest are 1, so both kinds occur throughout the column.
    for (std::size_t i = 0; i < n; ++i) e[i] = (i % 4 == 0) ? 0.0 : 1.0;
    const qv::PyValue times = qv::make_float_list(t), events = qv::make_float_list(e);
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::kaplan_meier, times, events, qv::PyValue::real(50.0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_KaplanMeier)->Arg(1000)->Arg(100000);

void BM_LogRank(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    std::vector<double> e(n);
    for (std::size_t i = 0; i < n; ++i) e[i] = (i % 3 == 0) ? 0.0 : 1.0;
    const qv::PyValue t1 = qv::make_float_list(noise(n, 7.0)), t2 = qv::make_float_list(noise(n, 8.0));
    const qv::PyValue ev = qv::make_float_list(e);
    for (auto _ : state) benchmark::DoNotOptimize(qv::stats::run(qv::stats::log_rank_test, t1, ev, t2, ev));
    // Twice n, because each of the two groups holds n times.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_LogRank)->Arg(1000)->Arg(100000);

}  // namespace
