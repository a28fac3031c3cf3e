// The figure generator against its aim of a quarter second: the planning time of every
// worked example (median, worst and which capability is worst), and the time
// to rasterise one of its figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "compute/solve_json.h"
#include "figures/figures.h"
#include "json/json.h"
#include "model/solve.h"
#include "raster/rasterize.h"
#include "stats_model/registration.h"

namespace {

struct Example {
    std::string key;
    std::string request;
};

const std::vector<Example>& examples() {
    static const std::vector<Example> all = [] {
        std::vector<Example> out;
        qv::json::ParseResult index = qv::json::parse(qv::stats::model_index_text());
        for (const qv::json::Member& cap : index.value().get("caps").members()) {
            qv::json::Value inputs = qv::json::Value::object();
            for (const qv::json::Member& ex : cap.value.get("example").members())
                inputs.append(ex.key, ex.value.at(0));
            qv::json::Value request = qv::json::Value::object();
            request.append("key", cap.key);
            request.append("inputs", std::move(inputs));
            out.push_back(Example{cap.key, qv::json::write(request)});
        }
        return out;
    }();
    return all;
}

// One pass over every capability per iteration: the compute step, then the
// timed figure step that reuses its answer, as on the desktop.
void BM_PlanEveryWorkedExample(benchmark::State& state) {
    const qv::Model& model = qv::stats::statistics_model();
    std::vector<double> ms;
    std::string worst_key;
    double worst = 0;
    for (auto _ : state) {
        ms.clear();
        for (const Example& ex : examples()) {
            qv::solve_json(model, ex.request);
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(qv::figures_json(model, ex.request));
            const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            ms.push_back(t);
            if (t > worst) {
                worst = t;
                worst_key = ex.key;
            }
        }
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_ms"] = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    state.counters["worst_ms"] = worst;
    state.counters["budget_ms"] = 250;
    state.SetLabel("worst: " + worst_key);
}
BENCHMARK(BM_PlanEveryWorkedExample)->Unit(benchmark::kMillisecond)->Iterations(2);

// Rasterising one figure of each of a few kinds, at the pages' scale.
void BM_RasterizeWorkedExampleFigure(benchmark::State& state) {
    static const std::vector<std::string> svgs = [] {
        std::vector<std::string> out;
        const qv::Model& model = qv::stats::statistics_model();
        for (const char* key : {"mean", "one_way_anova", "multiple_linear_regression", "binomial_at_most"}) {
            for (const Example& ex : examples()) {
                if (ex.key != key) continue;
                qv::json::ParseResult list = qv::json::parse(qv::figures_json(model, ex.request));
                for (const qv::json::Value& f : list.value().items()) out.emplace_back(f.get("svg").as_string());
            }
        }
        return out;
    }();
    std::size_t i = 0;
    for (auto _ : state) {
        if (svgs.empty()) break;
        const bool dark = (i & 1) != 0;
        benchmark::DoNotOptimize(qv::desktop::rasterize_svg(svgs[i % svgs.size()], dark, 2.0f));
        ++i;
    }
    state.SetLabel(std::to_string(svgs.size()) + " figures, scale 2");
}
BENCHMARK(BM_RasterizeWorkedExampleFigure)->Unit(benchmark::kMillisecond);

}  // namespace
