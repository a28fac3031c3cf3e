// The longest computations of the probability and sample-size procedures,
// at the limits that bound them: the binomial tails at 100000 trials (all of
// them, and the lower half), the Poisson sums at k = 1000000, the
// hypergeometric sum over the largest accepted population, and the bisection
// of the two-group sample size. One iteration is one run of the body (a
// request runs it twice). The work-step count of one call is reported beside
// the time.
#include <benchmark/benchmark.h>

#include "procedures/power.h"
#include "procedures/probability.h"
#include "runtime/budget.h"
#include "runtime/value.h"

namespace {

using qv::PyValue;

PyValue F(double x) { return PyValue::real(x); }
PyValue I(int64_t x) { return PyValue::integer(x); }

template <class Fn>
void run(benchmark::State& st, Fn fn) {
    const uint64_t before = qv::work_budget().steps;
    benchmark::DoNotOptimize(fn());
    st.counters["steps"] = static_cast<double>(qv::work_budget().steps - before);
    for (auto _ : st) benchmark::DoNotOptimize(fn());
}

// Args: n, k.
void BM_BinomialAtMost(benchmark::State& st) {
    run(st, [&] { return qv::stats::run(qv::stats::binomial_at_most, I(st.range(0)), I(st.range(1)), F(0.5)); });
}
BENCHMARK(BM_BinomialAtMost)
    ->Args({100, 100})
    ->Args({100000, 100000})
    ->Args({100, 50})
    ->Args({100000, 50000})
    ->Unit(benchmark::kMillisecond);

void BM_PoissonAtMost(benchmark::State& st) {
    run(st, [&] { return qv::stats::run(qv::stats::poisson_at_most, F(static_cast<double>(st.range(0))), I(st.range(0))); });
}
BENCHMARK(BM_PoissonAtMost)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_PoissonAtLeastAboveMean(benchmark::State& st) {
    run(st, [&] { return qv::stats::run(qv::stats::poisson_at_least, F(static_cast<double>(st.range(0)) - 0.5), I(st.range(0))); });
}
BENCHMARK(BM_PoissonAtLeastAboveMean)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

// N, K = N / 2, n = N / 2, k = N / 4: about N / 4 exact terms of up to N bits.
void BM_Hypergeometric(benchmark::State& st) {
    const int64_t n = st.range(0);
    run(st, [&] { return qv::stats::run(qv::stats::hypergeometric_probability, I(n), I(n / 2), I(n / 2), I(n / 4)); });
}
BENCHMARK(BM_Hypergeometric)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SampleSizeTwoMeans(benchmark::State& st) {
    run(st, [&] {
        return qv::stats::run(qv::stats::sample_size_two_means, F(0.01), F(0.05), F(0.8), qv::make_str("two-sided"));
    });
}
BENCHMARK(BM_SampleSizeTwoMeans)->Unit(benchmark::kMicrosecond);

}  // namespace
