// The question reader: time to read one question of the evaluation set
// (median and worst over the set, each question read whole through
// answer_question, the solve included), and the first question of a model,
// which builds the model's search index.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "ask/ask.h"
#include "json/json.h"
#include "stats_model/registration.h"

namespace {

std::vector<std::string> evaluation_questions() {
    const std::string path = std::string(QV_SOURCE_DIR) + "/tools/ask_eval/questions.jsonl";
    std::ifstream in(path);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        auto parsed = qv::json::parse(line);
        if (parsed.ok()) out.emplace_back(parsed.value().get("question").as_string());
    }
    return out;
}

void BM_AskEvaluationSet(benchmark::State& state) {
    const qv::Model& model = qv::stats::statistics_model();
    const std::vector<std::string> questions = evaluation_questions();
    if (questions.empty()) {
        state.SkipWithError("tools/ask_eval/questions.jsonl not found");
        return;
    }
    (void)qv::answer_question(model, questions.front());  // the index, built once
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (const std::string& q : questions) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(qv::answer_question(model, q));
            const auto t1 = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
    }
    std::stable_sort(ms.begin(), ms.end());
    state.counters["questions"] = static_cast<double>(ms.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}
BENCHMARK(BM_AskEvaluationSet)->Unit(benchmark::kMillisecond)->Iterations(3);

// A copy of the model under a new version, so that its index is built anew.
void BM_AskFirstQuestion(benchmark::State& state) {
    const qv::Model& shipped = qv::stats::statistics_model();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        qv::Model fresh = shipped;
        fresh.pack.version += "-bench-" + std::to_string(run++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(qv::answer_question(fresh, "Find the median of 7, 1, 5, 3 and 9."));
    }
}
BENCHMARK(BM_AskFirstQuestion)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
