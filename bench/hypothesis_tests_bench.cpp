// The hypothesis-test bodies at their worked examples and at the size limits
// of the exact tests, where the exact sums cost the most: 100000 discordant
// pairs or non-zero differences, a table total of 50000 (the binomial and
// hypergeometric tails), 60 signed ranks, 30 values per Mann-Whitney sample.
#include <benchmark/benchmark.h>

#include <vector>

#include "procedures/anova.h"
#include "procedures/tests_categorical.h"
#include "procedures/tests_nonparametric.h"
#include "procedures/tests_parametric.h"
#include "runtime/value.h"

namespace {

using qv::PyValue;

PyValue floats(std::vector<double> xs) { return qv::make_float_list(xs); }
// The cells are given row by row: a and b form the first row, c and d the second.
PyValue table(double a, double b, double c, double d) { return qv::make_list({floats({a, b}), floats({c, d})}); }
PyValue two_sided() { return qv::make_str("two-sided"); }

void BM_WelchWorkedExample(benchmark::State& st) {
    // The samples are built inside the loop, so their construction is part of the time; the larger
    // benchmarks below prepare their sample lists beforehand.
    for (auto _ : st)
        benchmark::DoNotOptimize(
            qv::stats::run(qv::stats::welch_t_test, floats({12, 15, 11, 18, 14}), floats({10, 9, 13, 11, 8}), two_sided()));
}
BENCHMARK(BM_WelchWorkedExample);

void BM_AnovaWorkedExample(benchmark::State& st) {
    // Three groups of four values are passed; the two default values fill the remaining group
    // arguments.
    for (auto _ : st)
        benchmark::DoNotOptimize(qv::stats::run(qv::stats::one_way_anova, floats({23, 25, 21, 22}), floats({30, 28, 31, 29}),
                                                          floats({26, 27, 24, 25}), PyValue(), PyValue()));
}
BENCHMARK(BM_AnovaWorkedExample);

void BM_FisherAtTheLimit(benchmark::State& st) {
    // Equal cells make every margin 25000, so the top-left cell can take any value from 0 to
    // 25000. That is 25001 possible tables, the most that a total of 50000 allows.
    for (auto _ : st)
        benchmark::DoNotOptimize(qv::stats::run(qv::stats::fisher_exact_test, table(12500, 12500, 12500, 12500), two_sided()));
}
BENCHMARK(BM_FisherAtTheLimit)->Unit(benchmark::kMillisecond);

void BM_McNemarAtTheLimit(benchmark::State& st) {
    // The discordant pairs are the cells off the main diagonal, 50000 + 50000 = 100000; the two
    // cells of 1 are concordant pairs and do not count towards the limit.
    for (auto _ : st) benchmark::DoNotOptimize(qv::stats::run(qv::stats::mcnemar_test, table(1, 50000, 50000, 1)));
}
BENCHMARK(BM_McNemarAtTheLimit)->Unit(benchmark::kMillisecond);

void BM_SignTestAtTheLimit(benchmark::State& st) {
    std::vector<double> d(100000);
    // Odd positions get 1 and even ones -1, an even split of 50000 each. No difference is zero, so
    // all 100000 count.
    for (size_t i = 0; i < d.size(); ++i) d[i] = i % 2 ? 1.0 : -1.0;
    const PyValue x = floats(d);
    for (auto _ : st) benchmark::DoNotOptimize(qv::stats::run(qv::stats::sign_test, x, PyValue(), two_sided()));
}
BENCHMARK(BM_SignTestAtTheLimit)->Unit(benchmark::kMillisecond);

void BM_ExactWilcoxonSixty(benchmark::State& st) {
    std::vector<double> d;
    // Multiples of 3 become negative, the rest stay positive. The magnitudes 1 to 60 are distinct
    // and non-zero, so there are no ties and each value's rank is its own magnitude: the negative
    // ranks sum to 630 and the positive ones to 1200.
    for (int k = 1; k <= 60; ++k) d.push_back(k % 3 ? k : -k);
    const PyValue x = floats(d);
    for (auto _ : st) benchmark::DoNotOptimize(qv::stats::run(qv::stats::wilcoxon_signed_rank_exact, x, PyValue(), two_sided()));
}
BENCHMARK(BM_ExactWilcoxonSixty)->Unit(benchmark::kMillisecond);

void BM_ExactMannWhitneyThirty(benchmark::State& st) {
    std::vector<double> x, y;
    for (int k = 0; k < 30; ++k) {
        // The first sample gets the even numbers 0 to 58 and the second the odd numbers 1 to 59.
        // They interleave without a tie, and the 900 pairs split almost evenly, 465 to 435.
        x.push_back(2 * k);
        y.push_back(2 * k + 1);
    }
    const PyValue xs = floats(x), ys = floats(y);
    for (auto _ : st) benchmark::DoNotOptimize(qv::stats::run(qv::stats::mann_whitney_exact, xs, ys, two_sided()));
}
BENCHMARK(BM_ExactMannWhitneyThirty)->Unit(benchmark::kMillisecond);

}  // namespace
