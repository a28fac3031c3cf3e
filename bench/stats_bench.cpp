// The whole compute road of the statistics model (request text in, answer
// text out: parsing, reading the list, both runs of the body, the check and
// the answer) for the mean and the median of 10^3 to 10^6 values. Time per
// value should stay flat across the sizes.
//
// The data are the same as bench/stats_compare.py uses for Python's
// statistics module and numpy: splitmix64 draws scaled to [0, 1000).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>

#include "compute/solve_json.h"
#include "model/solve.h"
#include "stats_model/registration.h"

namespace {

std::string request(const char* key, int64_t n) {
    std::string text = std::string("{\"key\":\"") + key + "\",\"inputs\":{\"x\":\"";
    uint64_t state = 20240611;
    char buf[32];
    for (int64_t i = 0; i < n; ++i) {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        const double x = static_cast<double>(z >> 11) * 0x1.0p-53 * 1000.0;
        if (i) text += ", ";
        text.append(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
    }
    text += "\"}}";
    return text;
}

void solve_road(benchmark::State& st, const char* key) {
    const qv::Model& model = qv::stats::statistics_model();
    const std::string text = request(key, st.range(0));
    for (auto _ : st) {
        std::string answer = qv::solve_json(model, text);
        if (answer.compare(0, 20, "{\"outcome\":\"SOLVED\",") != 0) {
            st.SkipWithError(answer.substr(0, 200).c_str());
            break;
        }
        benchmark::DoNotOptimize(answer);
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
    st.counters["ns_per_value"] =
        benchmark::Counter(static_cast<double>(st.iterations() * st.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SolveJsonMean(benchmark::State& st) { solve_road(st, "mean"); }
void BM_SolveJsonMedian(benchmark::State& st) { solve_road(st, "median"); }

BENCHMARK(BM_SolveJsonMean)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveJsonMedian)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

}  // namespace
