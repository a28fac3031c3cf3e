// The question reader: CPU time to read one question of the evaluation set
// (median and worst over the set, each question read whole through
// answer_question, the solve included), and the first question of a model,
// which builds the model's search index.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <initializer_list>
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
std::vector<std::string> evaluation_questions(std::initializer_list<const char*> files = {"questions.jsonl"}) {
    std::vector<std::string> out;
    for (const char* file : files) {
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
// halves of the blind set and the later development sets, off-topic
// questions included).
void BM_AskBlindSet(benchmark::State& state) {
    const qv::Model& model = qv::stats::statistics_model();
    const std::vector<std::string> questions = evaluation_questions({"blind/dev.jsonl", "blind/heldout.jsonl", "blind/dev2.jsonl", "blind/dev3.jsonl", "blind/dev4.jsonl", "blind/dev5.jsonl", "blind/dev6.jsonl", "blind/dev7.jsonl", "blind/dev8.jsonl", "blind/dev9.jsonl", "blind/dev10.jsonl", "blind/dev11.jsonl", "blind/dev12.jsonl", "blind/dev13.jsonl", "blind/dev14.jsonl", "blind/dev15.jsonl", "blind/dev16.jsonl", "blind/dev17.jsonl", "blind/dev18.jsonl", "blind/dev19.jsonl", "blind/dev20.jsonl", "blind/dev21.jsonl", "blind/dev22.jsonl", "blind/dev23.jsonl", "blind/dev24.jsonl", "blind/dev25.jsonl", "blind/dev26.jsonl", "blind/dev27.jsonl", "blind/dev28.jsonl", "blind/dev29.jsonl", "blind/dev30.jsonl", "blind/dev31.jsonl", "blind/dev32.jsonl", "blind/dev33.jsonl", "blind/dev34.jsonl", "blind/dev35.jsonl", "blind/dev36.jsonl", "blind/dev37.jsonl", "blind/dev38.jsonl", "blind/dev39.jsonl", "blind/dev40.jsonl", "blind/dev41.jsonl", "blind/dev42.jsonl", "blind/dev43.jsonl", "blind/dev44.jsonl", "blind/dev45.jsonl", "blind/dev46.jsonl", "blind/dev47.jsonl", "blind/dev48.jsonl", "blind/dev49.jsonl", "blind/dev50.jsonl", "blind/dev51.jsonl", "blind/dev52.jsonl", "blind/dev53.jsonl", "blind/dev54.jsonl", "blind/dev55.jsonl", "blind/dev56.jsonl", "blind/dev57.jsonl", "blind/dev58.jsonl", "blind/dev59.jsonl", "blind/dev60.jsonl", "blind/dev61.jsonl", "blind/dev62.jsonl", "blind/dev63.jsonl", "blind/dev64.jsonl", "blind/dev65.jsonl", "blind/dev66.jsonl", "blind/dev67.jsonl", "blind/dev68.jsonl", "blind/dev69.jsonl", "blind/dev70.jsonl", "blind/dev71.jsonl", "blind/dev72.jsonl", "blind/dev73.jsonl", "blind/dev74.jsonl", "blind/dev75.jsonl", "blind/dev76.jsonl", "blind/dev77.jsonl", "blind/dev78.jsonl", "blind/dev79.jsonl", "blind/dev80.jsonl", "blind/dev81.jsonl", "blind/dev82.jsonl", "blind/dev83.jsonl", "blind/dev84.jsonl", "blind/dev85.jsonl", "blind/dev86.jsonl", "blind/dev87.jsonl", "blind/dev88.jsonl", "blind/dev89.jsonl", "blind/dev90.jsonl", "blind/dev91.jsonl", "blind/dev92.jsonl", "blind/dev93.jsonl", "blind/dev94.jsonl"});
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
