// The question reader: CPU time to read one question of the evaluation set
// (median and worst over the set, each question read whole through
// answer_question, the solve included), and the first question of a model,
// which builds the model's search index.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ask/ask.h"
#include "json/json.h"
#include "stats_model/registration.h"
#include "test_model/test_model.h"

namespace {

// The calling thread's CPU time in milliseconds: on a shared machine the
// wall clock measures the neighbours as much as the reader.
double thread_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The questions of evaluation files under tools/eval/ask, in file order.
std::vector<std::string> evaluation_questions(const std::vector<std::string>& files = {"questions.jsonl"}) {
    std::vector<std::string> out;
    for (const std::string& file : files) {
        std::ifstream in(std::string(QV_SOURCE_DIR) + "/tools/eval/ask/" + file);
        std::string line;
        while (std::getline(in, line)) {
            auto parsed = qv::json::parse(line);
            if (parsed.ok()) out.emplace_back(parsed.value().get("question").as_string());
        }
    }
    return out;
}

// Reads every question once per iteration (the index built before the
// clock starts). A question's read time is the median of its readings, so a
// reading slowed by the machine (a page fault, a cache the run refills) does
// not stand for the question; the slowest single reading is reported beside.
void read_each(benchmark::State& state, const qv::Model& model, const std::vector<std::string>& questions) {
    (void)qv::answer_question(model, questions.front());
    std::vector<std::vector<double>> readings(questions.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const double t0 = thread_ms();
            benchmark::DoNotOptimize(qv::answer_question(model, questions[i]));
            readings[i].push_back(thread_ms() - t0);
        }
    }
    std::vector<double> ms;
    double slowest = 0;
    for (std::vector<double>& r : readings) {
        std::sort(r.begin(), r.end());
        ms.push_back(r[r.size() / 2]);
        slowest = std::max(slowest, r.back());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["questions"] = static_cast<double>(ms.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["slowest_reading_ms"] = slowest;
}

void BM_AskEvaluationSet(benchmark::State& state) {
    const qv::Model& model = qv::stats::statistics_model();
    const std::vector<std::string> questions = evaluation_questions();
    if (questions.empty()) {
        state.SkipWithError("tools/eval/ask/questions.jsonl not found");
        return;
    }
    read_each(state, model, questions);
}
BENCHMARK(BM_AskEvaluationSet)->Unit(benchmark::kMillisecond)->Iterations(3);

// Questions written by people who never saw the reader's content (both
// halves of the first blind set and every development set, off-topic
// questions included).
void BM_AskBlindSet(benchmark::State& state) {
    const qv::Model& model = qv::stats::statistics_model();
    std::vector<std::string> files = {"blind/heldout.jsonl"};
    const std::filesystem::path blind = std::filesystem::path(QV_SOURCE_DIR) / "tools/eval/ask/blind";
    if (std::filesystem::is_directory(blind))
        for (const auto& entry : std::filesystem::directory_iterator(blind)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("dev") && name.ends_with(".jsonl")) files.push_back("blind/" + name);
        }
    std::sort(files.begin(), files.end());
    const std::vector<std::string> questions = evaluation_questions(files);
    if (questions.empty()) {
        state.SkipWithError("tools/eval/ask/blind/*.jsonl not found");
        return;
    }
    read_each(state, model, questions);
}
BENCHMARK(BM_AskBlindSet)->Unit(benchmark::kMillisecond)->Iterations(3);

// Questions about the engine's test model, read by the forms of its
// relations (formula readings) next to its procedures.
void BM_AskTestModelRelations(benchmark::State& state) {
    const qv::Model& model = qv::test_model();
    const std::vector<std::string> questions = {
        "What is the force on a 3 kg mass accelerating at 2 m/s^2?",
        "What is the weight of a 5 kg mass on earth?",
        "What is the weight of a 5 kg mass?",
        "How high is a ball thrown up at 20 m/s after 2 s?",
        "How high is an object 2 s after it is dropped?",
        "What length has a square of area 16 m^2?",
        "What is the final temperature if the starting temperature is 300 K and the temperature rise is 20 K?",
        "What is the final amount if the initial amount is 100 and the growth exponent is 0.5?",
        "How high is a ball thrown downwards at 20 m/s after 2 s with air resistance?",
        "What is the momentum of a thrown ball?",
    };
    read_each(state, model, questions);
}
BENCHMARK(BM_AskTestModelRelations)->Unit(benchmark::kMillisecond)->Iterations(20);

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
BENCHMARK(BM_AskFirstQuestion)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

}  // namespace
