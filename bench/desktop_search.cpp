// The search panel as a user types: every keystroke changes the query, so
// each one is a real engine search through the bridge (limit 60); and the
// frames in between, which only hit the bridge's one-entry cache.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "lookup/search_bridge.h"

namespace {

using qv::desktop::search_model;

// Types `query` one character at a time; reports the time per keystroke.
void typed(benchmark::State& state, std::string_view query) {
    benchmark::DoNotOptimize(search_model("warm the index", 60));
    for (auto _ : state)
        for (std::size_t n = 1; n <= query.size(); ++n) benchmark::DoNotOptimize(search_model(query.substr(0, n), 60));
    state.counters["per_keystroke"] = benchmark::Counter(static_cast<double>(query.size()),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

void BM_SearchTypedStandardDeviation(benchmark::State& state) { typed(state, "standard deviation of a sample"); }
void BM_SearchTypedConfidenceInterval(benchmark::State& state) { typed(state, "confidence interval for a proportion"); }
void BM_SearchTypedMisspelt(benchmark::State& state) { typed(state, "avrage of my test scroes"); }

// A frame that redraws the panel with the query unchanged.
void BM_SearchUnchangedQuery(benchmark::State& state) {
    benchmark::DoNotOptimize(search_model("mean", 60));
    for (auto _ : state) benchmark::DoNotOptimize(search_model("mean", 60));
}

BENCHMARK(BM_SearchTypedStandardDeviation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTypedConfidenceInterval)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTypedMisspelt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchUnchangedQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
