// Reading and writing a document shaped like the embedded model data
// (about half a megabyte of records with strings, lists and numbers).
#include <benchmark/benchmark.h>

#include <string>

#include "json/json.h"

namespace {

// Builds the same text on every call: 110 procedures, each with 4 inputs and 12 questions, so 440
// input records and 1320 question strings. Each finished record is moved into its parent.
std::string model_like_document() {
    qv::json::Value procs = qv::json::Value::array();
    for (int p = 0; p < 110; ++p) {
        qv::json::Value proc;
        proc.set("key", "procedure_" + std::to_string(p));
        // The two escaped bytes are the Greek letter mu in UTF-8, which puts text outside ASCII
        // into the document. The space after them also ends the hex escape.
        proc.set("name", "A procedure with a descriptive name \xce\xbc " + std::to_string(p));
        proc.set("native", true);
        qv::json::Value inputs = qv::json::Value::array();
        for (int i = 0; i < 4; ++i) {
            qv::json::Value in;
            in.set("symbol", "x" + std::to_string(i));
            in.set("type", "vector");
            in.set("min_length", 2);
            // Gives 0, 0.5, 1 and 1.5 as doubles, beside the integer set just above.
            in.set("min", 0.5 * i);
            // JSON allows no raw newline in a string, so the one at the end has to be escaped on
            // writing and restored on parsing.
            in.set("meaning", "the observed values of the sample, one per line\n");
            inputs.push_back(std::move(in));
        }
        proc.set("inputs", std::move(inputs));
        qv::json::Value questions = qv::json::Value::array();
        for (int q = 0; q < 12; ++q)
            questions.push_back("What is the value for the data 12, 15, 11, 18, 14 at alpha = 0.05?");
        proc.set("questions", std::move(questions));
        procs.push_back(std::move(proc));
    }
    qv::json::Value doc;
    doc.set("model", "statistics");
    doc.set("procedures", std::move(procs));
    return qv::json::write(doc);
}

void BM_JsonParse(benchmark::State& state) {
    const std::string text = model_like_document();
    for (auto _ : state) {
        auto r = qv::json::parse(text);
        // The result lives until the end of the iteration, so freeing the parsed tree is timed
        // too.
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParse);

// A compute request whose data are one long text of numbers, the common shape.
void BM_JsonParseNumberText(benchmark::State& state) {
    std::string text = R"({"op":"compute","key":"mean","inputs":{"x":")";
    // Every number is written with six decimals, such as 0.370000 for i = 1, and followed by a
    // comma and a space. The closing 1 makes the list end on a number.
    for (int i = 0; i < 100000; ++i) text += std::to_string(i * 0.37) + ", ";
    text += "1\"}}";
    for (auto _ : state) {
        auto r = qv::json::parse(text);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParseNumberText);

// The same data as a JSON array of numbers.
void BM_JsonParseNumberArray(benchmark::State& state) {
    std::string text = R"({"op":"compute","key":"mean","inputs":{"x":[)";
    for (int i = 0; i < 100000; ++i) text += std::to_string(i * 0.37) + ",";
    // The final 1 is required here, since JSON does not allow a comma before the closing bracket.
    text += "1]}}";
    for (auto _ : state) {
        auto r = qv::json::parse(text);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParseNumberArray);

void BM_JsonWrite(benchmark::State& state) {
    const qv::json::Value doc = qv::json::parse(model_like_document()).value();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = qv::json::write(doc);
        // The output sizes are added up over the whole run, so the total goes to the byte counter
        // without being multiplied by the iterations.
        bytes += out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_JsonWrite);

void BM_DoubleRepr(benchmark::State& state) {
    double x = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qv::json::double_repr(x));
        // Each step gives a new value with a long fraction: 0.1, 0.148, 0.21376 and so on. After
        // roughly 2200 steps x passes 1e300 and starts again, so it never reaches infinity.
        x = x * 1.37 + 0.011;
        if (x > 1e300) x = 0.1;
    }
}
BENCHMARK(BM_DoubleRepr);

}  // namespace
