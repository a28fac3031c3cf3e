// The engine's compute entry and expression trees on the engine's test model.
#include <benchmark/benchmark.h>

#include "compute/solve_json.h"
#include "json/json.h"
#include "model/expr_tree.h"
#include "model/solve.h"
#include "test_model/test_model.h"

namespace {

void BM_SolveJsonMeasured(benchmark::State& state) {
    const qv::Model& m = qv::test_model();
    // The request is passed as text, so every iteration pays for reading the JSON as well as for
    // the answer. The speed is stated in km/h rather than m/s (36 km/h is 10 m/s).
    const char* req = "{\"key\":\"kinetic_energy\",\"inputs\":{\"m\":\"3 kg\",\"v\":\"36 km/h\"}}";
    for (auto _ : state) benchmark::DoNotOptimize(qv::solve_json(m, req));
}
BENCHMARK(BM_SolveJsonMeasured);

void BM_SolveJsonVector(benchmark::State& state) {
    const qv::Model& m = qv::test_model();
    std::string req = "{\"key\":\"vector_stats\",\"inputs\":{\"x\":\"";
    // The values run from 0.5 to 96.5 and then repeat, so with 1000 items each one occurs at least
    // ten times. The text is complete before the loop, which leaves its building untimed.
    for (int i = 0; i < state.range(0); ++i) req += std::to_string(i % 97) + ".5 ";
    req += "\"}}";
    for (auto _ : state) benchmark::DoNotOptimize(qv::solve_json(m, req));
    // Counting values rather than requests lets the runs of 10 and 1000 be compared as time per
    // value.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SolveJsonVector)->Arg(10)->Arg(1000);

void BM_SolveJsonNotJson(benchmark::State& state) {
    const qv::Model& m = qv::test_model();
    // The text stops after the colon, so it can never be a complete object; this times the answer
    // to malformed input.
    for (auto _ : state) benchmark::DoNotOptimize(qv::solve_json(m, "{\"key\":"));
}
BENCHMARK(BM_SolveJsonNotJson);

void BM_LoadTestModel(benchmark::State& state) {
    // The call that supplies the document sits inside the loop, so its cost is counted along with
    // the loading.
    for (auto _ : state) benchmark::DoNotOptimize(qv::load_pack(qv::test_model_document()));
}
BENCHMARK(BM_LoadTestModel);

void BM_EvalExpression(benchmark::State& state) {
    // Parsing and building the tree happen once, before the loop, so only evaluation is timed.
    // Neither result is checked, so the text must stay valid; the bindings must cover both names
    // it uses, m and v.
    auto parsed = qv::json::parse(
        "{\"+\": [{\"*\": [{\"q\": [1, 2]}, {\"s\": \"m\"}, {\"^\": [{\"s\": \"v\"}, {\"n\": 2}]}]},"
        " {\"f\": \"log1p\", \"a\": [{\"s\": \"v\"}]}, {\"f\": \"sin\", \"a\": [{\"c\": [0.5, 0.25]}]}]}");
    qv::ExprNode node = qv::expr_from_json(parsed.value()).take();
    qv::Bindings b{{"m", 3.0}, {"v", 4.0}};
    for (auto _ : state) benchmark::DoNotOptimize(qv::eval_value(node, b));
}
BENCHMARK(BM_EvalExpression);

void BM_EvalExpressionBounded(benchmark::State& state) {
    auto parsed = qv::json::parse(
        "{\"+\": [{\"*\": [{\"q\": [1, 2]}, {\"s\": \"m\"}, {\"^\": [{\"s\": \"v\"}, {\"n\": 2}]}]},"
        " {\"f\": \"log1p\", \"a\": [{\"s\": \"v\"}]}, {\"f\": \"sin\", \"a\": [{\"c\": [0.5, 0.25]}]}]}");
    qv::ExprNode node = qv::expr_from_json(parsed.value()).take();
    qv::Bindings b{{"m", 3.0}, {"v", 4.0}};
    // The tree and bindings repeat those of BM_EvalExpression, so the gap between the two times is
    // the cost of eval_expr over eval_value. Change both texts together or the comparison is lost.
    for (auto _ : state) benchmark::DoNotOptimize(qv::eval_expr(node, b));
}
BENCHMARK(BM_EvalExpressionBounded);

void BM_LambertW(benchmark::State& state) {
    double x = 0.0;
    for (auto _ : state) {
        // The argument climbs in steps of 0.37 to 100.27, then restarts at -0.3. That restart
        // stays above -1/e (about -0.368), where the real principal branch begins.
        x = x > 100 ? -0.3 : x + 0.37;
        benchmark::DoNotOptimize(qv::lambert_w(x, qv::LambertBranch::Principal));
    }
}
BENCHMARK(BM_LambertW);

}  // namespace
