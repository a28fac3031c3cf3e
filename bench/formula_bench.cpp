// The formula road on the engine's test model: a plain product, a quadratic
// with two forms and their variants, and an overflow found by estimate.
#include <benchmark/benchmark.h>

#include "compute/solve_json.h"
#include "model/formula.h"
#include "model/solve.h"
#include "test_model/test_model.h"

namespace {

void BM_FormulaSolveJson(benchmark::State& state) {
    const qv::Model& m = qv::test_model();
    const char* req = "{\"key\":\"newton_second_law\",\"inputs\":{\"m\":\"3000 g\",\"a\":\"2 m/s^2\"}}";
    for (auto _ : state) benchmark::DoNotOptimize(qv::solve_json(m, req));
}
BENCHMARK(BM_FormulaSolveJson);

void BM_FormulaTwoRoots(benchmark::State& state) {
    const qv::Model& m = qv::test_model();
    const char* req = "{\"key\":\"projectile_height\",\"inputs\":{\"v\":\"20 m/s\",\"h\":\"10 m\"}}";
    for (auto _ : state) benchmark::DoNotOptimize(qv::solve_json(m, req));
}
BENCHMARK(BM_FormulaTwoRoots);

void BM_SolveFormulaOverflow(benchmark::State& state) {
    const qv::Formula* f = qv::find_formula(qv::test_model().pack, "exponential_growth");
    const qv::Bindings b{{"N0", 1.0}, {"r", 1000.0}};
    for (auto _ : state) benchmark::DoNotOptimize(qv::solve_formula(*f, "N", b));
}
BENCHMARK(BM_SolveFormulaOverflow);

}  // namespace
