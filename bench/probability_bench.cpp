// The longest computations of the probability and sample-size procedures,
// at the limits that bound them: the binomial tails at 100000 trials (all of
// them, and the lower half), the Poisson sums at k = 1000000, the
// hypergeometric sum over the largest accepted population, and the bisection
// of the two-group sample size. One iteration is one run of the body (a
// request runs it twice). The work-step count of one call is reported beside
// the time.
#include <benchmark/benchmark.h>

#include "counted_run.h"
#include "procedures/power.h"
#include "procedures/probability.h"
#include "runtime/budget.h"
#include "runtime/value.h"

namespace {

using qv::PyValue;

using qv::bench::integer;
using qv::bench::real;
using qv::bench::run_counted;

// Args: n, k.
void BM_BinomialAtMost(benchmark::State& st) {
    run_counted(st, [&] {
        return qv::stats::run(qv::stats::binomial_at_most, integer(st.range(0)), integer(st.range(1)), real(0.5));
    });
}
BENCHMARK(BM_BinomialAtMost)
    ->Args({100, 100})
    ->Args({100000, 100000})
    ->Args({100, 50})
    ->Args({100000, 50000})
    ->Unit(benchmark::kMillisecond);

void BM_PoissonAtMost(benchmark::State& st) {
    run_counted(st, [&] {
        return qv::stats::run(qv::stats::poisson_at_most, real(static_cast<double>(st.range(0))), integer(st.range(0)));
    });
}
BENCHMARK(BM_PoissonAtMost)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_PoissonAtLeastAboveMean(benchmark::State& st) {
    run_counted(st, [&] {
        return qv::stats::run(qv::stats::poisson_at_least, real(static_cast<double>(st.range(0)) - 0.5),
                              integer(st.range(0)));
    });
}
BENCHMARK(BM_PoissonAtLeastAboveMean)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

// N, K = N / 2, n = N / 2, k = N / 4: about N / 4 exact terms of up to N bits.
void BM_Hypergeometric(benchmark::State& st) {
    const int64_t n = st.range(0);
    run_counted(st, [&] {
        return qv::stats::run(qv::stats::hypergeometric_probability, integer(n), integer(n / 2), integer(n / 2),
                              integer(n / 4));
    });
}
BENCHMARK(BM_Hypergeometric)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SampleSizeTwoMeans(benchmark::State& st) {
    run_counted(st, [&] {
        return qv::stats::run(qv::stats::sample_size_two_means, real(0.01), real(0.05), real(0.8),
                              qv::make_str("two-sided"));
    });
}
BENCHMARK(BM_SampleSizeTwoMeans)->Unit(benchmark::kMicrosecond);

}  // namespace
