// Reading units, stated inputs and explanation templates.
#include <benchmark/benchmark.h>

#include <string>

#include "json/json.h"
#include "model/answer.h"
#include "model/coerce.h"
#include "model/explain.h"
#include "model/pack.h"
#include "model/units.h"

namespace {

void BM_ParseUnit(benchmark::State& state) {
    // The texts mix products, quotients, powers, brackets, a fractional exponent and characters
    // outside ASCII, so the time is an average over different shapes of unit.
    const char* texts[] = {"kg*m^2/s^2", "km/h", "m\u00B2", "(m/s)^2", "kWh", "m^(1/2)", "\u00B0C", "mmHg"};
    for (auto _ : state)
        for (const char* t : texts) benchmark::DoNotOptimize(qv::parse_unit(t));
    // The 8 is the number of texts above and must change with that list, or the rate per unit will
    // be wrong.
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_ParseUnit);

// Builds the smallest declaration these benchmarks need; every field not set here keeps its
// default.
qv::ProcedureInput declared(const char* type) {
    qv::ProcedureInput d;
    d.symbol = "x";
    d.kind = "number";
    d.type = type;
    return d;
}

void BM_CoerceVectorText(benchmark::State& state) {
    std::string text = "[";
    // The separator is left out before the first number, which gives "[0.25, 1.25, 2.25]" for
    // three items.
    for (int i = 0; i < state.range(0); ++i) text += (i ? ", " : "") + std::to_string(i) + ".25";
    text += "]";
    const qv::ProcedureInput d = declared("vector");
    // The value stays as text, so turning it into numbers falls to the timed call.
    // BM_CoerceMatrixJson differs here: its JSON is parsed before the loop.
    const qv::InputValue v = qv::InputValue::text(text);
    for (auto _ : state) benchmark::DoNotOptimize(qv::coerce_inputs(d, v));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CoerceVectorText)->Arg(100)->Arg(10000);

void BM_CoerceMatrixJson(benchmark::State& state) {
    std::string text = "[";
    for (int i = 0; i < state.range(0); ++i) text += std::string(i ? "," : "") + "[1.5, 2, 3, 4]";
    text += "]";
    const qv::ProcedureInput d = declared("matrix");
    const qv::InputValue v = qv::InputValue::of_json(qv::json::parse(text).value());
    for (auto _ : state) benchmark::DoNotOptimize(qv::coerce_inputs(d, v));
    // Each row holds four numbers, so 1000 rows count as 4000 items per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 4);
}
BENCHMARK(BM_CoerceMatrixJson)->Arg(1000);

void BM_FillExplanation(benchmark::State& state) {
    // The context has an entry for each placeholder of the template. Between them they cover a
    // list, an integer and decimals, and units that are null, empty or "1".
    const qv::json::Value ctx = qv::json::parse(R"({"inputs": {"x": {"value": [1, 2.5, 3], "unit": null}},
        "outputs": {"t": {"value": 2.0417, "unit": "1"}, "p_value": {"value": 0.0312, "unit": "1"},
                    "df": {"value": 9, "unit": ""}}})").value();
    const std::string tmpl = "With t = {out:t} on {out:df} degrees of freedom, p = {out:p_value} for {in:x}.";
    for (auto _ : state) benchmark::DoNotOptimize(qv::fill_explanation(tmpl, ctx));
}
BENCHMARK(BM_FillExplanation);

}  // namespace
