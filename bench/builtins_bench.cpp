// Builtins, text methods and the JSON form on inputs of the sizes the
// statistics procedures meet (thousands of floats, short texts).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "json/write.h"
#include "runtime/builtins.h"
#include "runtime/json_form.h"
#include "runtime/methods.h"

namespace {

// The values come from a fixed formula, so runs read the same list each time. They swing unevenly
// between about -43758.5 and 43758.5, starting at 0, so the list arrives unsorted and its sum
// mixes signs.
qv::PyValue float_list(std::size_t n) {
    std::vector<double> xs(n);
    for (std::size_t i = 0; i < n; ++i) xs[i] = std::sin(static_cast<double>(i) * 12.9898) * 43758.5453;
    return qv::make_float_list(xs);
}

void BM_SortedFloats(benchmark::State& state) {
    const qv::PyValue xs = float_list(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(qv::builtin_sorted(xs, false));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortedFloats)->Arg(1000)->Arg(100000);

void BM_SumFloats(benchmark::State& state) {
    const qv::PyValue xs = float_list(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(qv::builtin_sum(xs));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SumFloats)->Arg(1000)->Arg(100000);

void BM_FloatOfText(benchmark::State& state) {
    // Outer spaces, a digit separator and a negative exponent make the parser handle more than
    // plain digits; Python's float() reads this text as 1.2345678.
    const qv::PyValue text = qv::make_str(" 1_234.5678e-3 ");
    for (auto _ : state) benchmark::DoNotOptimize(qv::builtin_float(text));
}
BENCHMARK(BM_FloatOfText);

void BM_StrUpperLower(benchmark::State& state) {
    std::string s;
    // Arg 0 is plain ASCII. Arg 1 takes letters whose Unicode case mapping changes length or
    // depends on position: ß uppercases to SS, a word-final Σ lowers to ς, and İ lowers to two
    // code points.
    for (int i = 0; i < 200; ++i) s += state.range(0) ? "Straße ΟΔΟΣ İstanbul " : "Hello wide world ";
    const qv::PyValue text = qv::make_str(s);
    for (auto _ : state) {
        benchmark::DoNotOptimize(qv::call_method(text, "upper", {}));
        benchmark::DoNotOptimize(qv::call_method(text, "lower", {}));
    }
    // Each iteration passes the text through upper and lower, hence the factor 2. The size is in
    // UTF-8 bytes, not letters: arg 0 gives 200 * 17 = 3400 bytes, so 6800 per iteration.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(2 * s.size()));
}
BENCHMARK(BM_StrUpperLower)->Arg(0)->Arg(1);

void BM_ValueToJson(benchmark::State& state) {
    const qv::PyValue xs = float_list(10000);
    const qv::PyValue dict = qv::make_dict({{qv::make_str("values"), xs}, {qv::make_str("n"), qv::PyValue::integer(10000)}});
    // The time covers both steps, turning the dict into a JSON value and writing that value as
    // text.
    for (auto _ : state) benchmark::DoNotOptimize(qv::json::write(qv::value_to_json(dict)));
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ValueToJson);

}  // namespace
