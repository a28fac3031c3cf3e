// The distribution functions and quantiles of the statistics numerics, each
// computed through the counted runtime operators. The work-step count of one
// call is reported beside the time, since the figure generator bounds
// re-solves by steps.
#include <benchmark/benchmark.h>

#include <vector>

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

PyValue F(double x) { return PyValue::real(x); }

template <class Fn>
void run(benchmark::State& st, Fn fn) {
    const uint64_t before = qv::work_budget().steps;
    benchmark::DoNotOptimize(fn());
    st.counters["steps"] = static_cast<double>(qv::work_budget().steps - before);
    for (auto _ : st) benchmark::DoNotOptimize(fn());
}

void BM_NormalPpf(benchmark::State& st) {
    run(st, [] { return qv::stats::normal_ppf(F(0.975)); });
}
BENCHMARK(BM_NormalPpf);

void BM_TCdf(benchmark::State& st) {
    run(st, [] { return qv::stats::t_cdf(F(2.0), F(10.0)); });
}
BENCHMARK(BM_TCdf);

void BM_TCdfHugeDf(benchmark::State& st) {
    run(st, [] { return qv::stats::t_cdf(F(2.0), F(1e12)); });
}
BENCHMARK(BM_TCdfHugeDf);

void BM_TPpf(benchmark::State& st) {
    run(st, [] { return qv::stats::t_ppf(F(0.975), F(10.0)); });
}
BENCHMARK(BM_TPpf);

void BM_Chi2Ppf(benchmark::State& st) {
    run(st, [] { return qv::stats::chi2_ppf(F(0.95), F(10.0)); });
}
BENCHMARK(BM_Chi2Ppf);

void BM_Chi2SfLargeDf(benchmark::State& st) {
    run(st, [] { return qv::stats::chi2_sf(F(1001000.0), F(1e6)); });
}
BENCHMARK(BM_Chi2SfLargeDf);

void BM_Chi2SfHugeDf(benchmark::State& st) {
    run(st, [] { return qv::stats::chi2_sf(F(1e12 + 1e6), F(1e12)); });
}
BENCHMARK(BM_Chi2SfHugeDf);

void BM_FPpf(benchmark::State& st) {
    run(st, [] { return qv::stats::f_ppf(F(0.95), F(3.0), F(10.0)); });
}
BENCHMARK(BM_FPpf);

void BM_FTailsLargeDf(benchmark::State& st) {
    run(st, [] { return qv::stats::f_tails(F(1.001), F(1e6), F(1e6)); });
}
BENCHMARK(BM_FTailsLargeDf);

void BM_YatesThreeFactors(benchmark::State& st) {
    const std::vector<double> y = {22, 32, 35, 55, 44, 40, 60, 39};
    run(st, [&] { return qv::stats::yates_effects(qv::make_float_list(y), PyValue::integer(3)); });
}
BENCHMARK(BM_YatesThreeFactors);

void BM_Quantile1000(benchmark::State& st) {
    std::vector<double> xs;
    for (int i = 0; i < 1000; ++i) xs.push_back((i * 7919) % 1000 * 0.5);
    const PyValue data = qv::make_float_list(xs);
    run(st, [&] { return qv::stats::quantile(data, F(0.9), qv::make_str("linear")); });
}
BENCHMARK(BM_Quantile1000);

}  // namespace
