// The distribution functions and quantiles of the statistics numerics, each
// computed through the counted runtime operators. The work-step count of one
// call is reported beside the time, since the figure generator bounds
// re-solves by steps.
#include <benchmark/benchmark.h>

#include <vector>

#include "counted_run.h"
#include "numerics/beta.h"
#include "numerics/fisher_f.h"
#include "numerics/gamma_chi2.h"
#include "numerics/normal.h"
#include "numerics/quantiles.h"
#include "numerics/student_t.h"
#include "numerics/yates.h"
#include "runtime/budget.h"
#include "runtime/value.h"

namespace {

using qv::PyResult;
using qv::PyValue;

using qv::bench::integer;
using qv::bench::real;
using qv::bench::run_counted;

void BM_NormalPpf(benchmark::State& st) {
    // The callable returns the result of one call, and its arguments are built anew each time. The
    // expected quantile is about 1.96.
    run_counted(st, [] { return qv::stats::normal_ppf(real(0.975)); });
}
BENCHMARK(BM_NormalPpf);

void BM_TCdf(benchmark::State& st) {
    run_counted(st, [] { return qv::stats::t_cdf(real(2.0), real(10.0)); });
}
BENCHMARK(BM_TCdf);

void BM_TCdfHugeDf(benchmark::State& st) {
    // Uses the same t as BM_TCdf with a vastly larger df, where the distribution is practically
    // normal. Comparing the two shows how the cost depends on df.
    run_counted(st, [] { return qv::stats::t_cdf(real(2.0), real(1e12)); });
}
BENCHMARK(BM_TCdfHugeDf);

void BM_TPpf(benchmark::State& st) {
    // The expected quantile is about 2.228.
    run_counted(st, [] { return qv::stats::t_ppf(real(0.975), real(10.0)); });
}
BENCHMARK(BM_TPpf);

void BM_Chi2Ppf(benchmark::State& st) {
    // The expected quantile is about 18.31.
    run_counted(st, [] { return qv::stats::chi2_ppf(real(0.95), real(10.0)); });
}
BENCHMARK(BM_Chi2Ppf);

void BM_Chi2SfLargeDf(benchmark::State& st) {
    // With df = 1e6 the mean is 1e6 and the standard deviation about 1414, so this point lies
    // about 0.7 deviations above the mean, in the body of the distribution.
    run_counted(st, [] { return qv::stats::chi2_sf(real(1001000.0), real(1e6)); });
}
BENCHMARK(BM_Chi2SfLargeDf);

void BM_Chi2SfHugeDf(benchmark::State& st) {
    // Scaled to match BM_Chi2SfLargeDf: the deviation is now about 1.41e6, so the point is again
    // about 0.7 deviations above the mean.
    run_counted(st, [] { return qv::stats::chi2_sf(real(1e12 + 1e6), real(1e12)); });
}
BENCHMARK(BM_Chi2SfHugeDf);

void BM_FPpf(benchmark::State& st) {
    run_counted(st, [] { return qv::stats::f_ppf(real(0.95), real(3.0), real(10.0)); });
}
BENCHMARK(BM_FPpf);

void BM_FTailsLargeDf(benchmark::State& st) {
    // With both df at 1e6, F has a standard deviation of about 0.002, so 1.001 is about half a
    // deviation above 1.
    run_counted(st, [] { return qv::stats::f_tails(real(1.001), real(1e6), real(1e6)); });
}
BENCHMARK(BM_FTailsLargeDf);

void BM_YatesThreeFactors(benchmark::State& st) {
    // Three factors at two levels need 2^3 = 8 values, so the length of this list and the 3 passed
    // below must change together.
    const std::vector<double> y = {22, 32, 35, 55, 44, 40, 60, 39};
    run_counted(st, [&] { return qv::stats::yates_effects(qv::make_float_list(y), PyValue::integer(3)); });
}
BENCHMARK(BM_YatesThreeFactors);

void BM_Quantile1000(benchmark::State& st) {
    std::vector<double> xs;
    // 7919 and 1000 share no factor, so the remainders take every value from 0 to 999 once. The
    // data are 0 to 499.5 in steps of 0.5, scrambled and without duplicates; i = 1 gives 459.5.
    for (int i = 0; i < 1000; ++i) xs.push_back((i * 7919) % 1000 * 0.5);
    const PyValue data = qv::make_float_list(xs);
    run_counted(st, [&] { return qv::stats::quantile(data, real(0.9), qv::make_str("linear")); });
}
BENCHMARK(BM_Quantile1000);

}  // namespace
