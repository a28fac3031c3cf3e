// Ranks, the exact Mann-Whitney distribution, least squares, regression,
// the Poisson sums and the z-test power, through the counted runtime
// operators. The work-step count of one call is reported beside the time.
#include <benchmark/benchmark.h>

#include <vector>

#include "counted_run.h"
#include "numerics/least_squares.h"
#include "numerics/mann_whitney.h"
#include "numerics/poisson.h"
#include "numerics/ranks.h"
#include "numerics/simple_regression.h"
#include "numerics/z_power.h"
#include "runtime/budget.h"
#include "runtime/value.h"

namespace {

using qv::PyValue;

using qv::bench::integer;
using qv::bench::real;
using qv::bench::run_counted;

// n values with about n / 4 distinct ones, in a scrambled order.
PyValue tied_data(int64_t n) {
    std::vector<double> xs;
    // The fixed start makes the data the same in every run, so times stay comparable.
    uint32_t seed = 1;
    for (int64_t i = 0; i < n; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, which this generator relies on; a signed type
        // would overflow.
        seed = seed * 1664525u + 1013904223u;
        // The + 1 keeps the divisor above zero for small n. For n = 100 it is 26, so the values
        // lie in 0 to 25 and the first one is 12.
        xs.push_back(static_cast<double>(seed % static_cast<uint32_t>(n / 4 + 1)));
    }
    return qv::make_float_list(xs);
}

void BM_RankWithTies(benchmark::State& st) {
    // The data are made once, before the measurement, so only the ranking is counted.
    const PyValue data = tied_data(st.range(0));
    run_counted(st, [&] { return qv::stats::rank_with_ties(data); });
}
BENCHMARK(BM_RankWithTies)->Arg(100)->Arg(10000);

void BM_TieCounts(benchmark::State& st) {
    const PyValue data = tied_data(st.range(0));
    run_counted(st, [&] { return qv::stats::tie_counts(data); });
}
BENCHMARK(BM_TieCounts)->Arg(100)->Arg(10000);

void BM_MannWhitneyExact30(benchmark::State& st) {
    // Two samples of 30 form 900 pairs, so the statistic ranges over 0 to 900.
    run_counted(st, [] { return qv::stats::mann_whitney_exact_distribution(integer(30), integer(30)); });
}
BENCHMARK(BM_MannWhitneyExact30);

void BM_LeastSquares6(benchmark::State& st) {
    std::vector<PyValue> rows;
    for (int i = 0; i < 6; ++i) {
        std::vector<double> row;
        // Off the diagonal the entries are at most 1/2, and the first row's sum to only 1.45
        // against the 10 on the diagonal. The matrix is therefore strictly diagonally dominant and
        // cannot be singular.
        for (int j = 0; j < 6; ++j) row.push_back(i == j ? 10.0 : 1.0 / (1 + i + j));
        rows.push_back(qv::make_float_list(row));
    }
    const PyValue a = qv::make_list(rows);
    // One right-hand value per row; its length must follow the 6 rows above.
    const PyValue b = qv::make_float_list(std::vector<double>{1, 2, 3, 4, 5, 6});
    run_counted(st, [&] { return qv::stats::least_squares(a, b); });
}
BENCHMARK(BM_LeastSquares6);

void BM_SimpleRegression1000(benchmark::State& st) {
    std::vector<double> x, y;
    // Since i is twice x, y falls by about 0.5 per unit of x. The term that cycles through 0 to
    // 0.6 keeps the points off a perfect line, so the residuals are not zero.
    for (int i = 0; i < 1000; ++i) x.push_back(i * 0.5), y.push_back(3.0 - 0.25 * i + (i % 7) * 0.1);
    const PyValue xs = qv::make_float_list(x), ys = qv::make_float_list(y);
    run_counted(st, [&] { return qv::stats::simple_regression(xs, ys); });
}
BENCHMARK(BM_SimpleRegression1000);

void BM_PoissonCdf(benchmark::State& st) {
    run_counted(st,
                [&] { return qv::stats::poisson_cdf(integer(st.range(0)), real(static_cast<double>(st.range(0)))); });
}
BENCHMARK(BM_PoissonCdf)->Arg(4)->Arg(1000);

void BM_PoissonAtLeastUpperTail(benchmark::State& st) {
    // The two arguments travel as one tuple, mean first and then count. The count of 130 is three
    // standard deviations above a mean of 100, whose deviation is 10.
    const PyValue pack = qv::make_tuple({real(100.0), integer(130)});
    run_counted(st, [&] { return qv::stats::poisson_at_least_f(pack); });
}
BENCHMARK(BM_PoissonAtLeastUpperTail);

void BM_ZTestPower(benchmark::State& st) {
    run_counted(st,
                [] { return qv::stats::z_test_power(real(0.5), real(25.0), real(0.05), qv::make_str("two-sided")); });
}
BENCHMARK(BM_ZTestPower);

}  // namespace
