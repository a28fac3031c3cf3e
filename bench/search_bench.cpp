// The capability search: building a model's index and answering queries,
// over the shipped statistics model and over a synthetic model of the
// full model's size (110 capabilities, about 370 documented forms).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "ask/form_match.h"
#include "json/json.h"
#include "search/index.h"
#include "search/scored_search.h"
#include "stats_model/registration.h"

namespace {

// Pronounceable pseudo-words, so the vocabulary has the full model's size.
std::vector<std::string> word_pool(std::mt19937& rng, std::size_t n) {
    // The draw below takes the remainder by 30, the number of syllables here; the two must change
    // together.
    static const char* syllables[] = {"sta", "ti", "var", "ian", "ce", "mo", "de", "pro", "ba", "bil",
                                      "ty", "re", "gres", "sion", "cor", "la", "tion", "me", "di", "an",
                                      "nor", "mal", "chi", "squa", "test", "sam", "ple", "pow", "er", "in"};
    std::vector<std::string> out;
    // Repeats are not filtered out, so the pool has n entries but may have fewer distinct words.
    while (out.size() < n) {
        std::string w;
        // The remainder is 0, 1 or 2, so a word has two to four syllables.
        const int parts = 2 + static_cast<int>(rng() % 3);
        for (int i = 0; i < parts; ++i) w += syllables[rng() % 30];
        out.push_back(w);
    }
    return out;
}

// Words are drawn with replacement and joined by single blanks, with none at either end. Each word
// costs one draw from the shared generator.
std::string phrase(std::mt19937& rng, const std::vector<std::string>& pool, int words) {
    std::string s;
    for (int i = 0; i < words; ++i) s += (i ? " " : "") + pool[rng() % pool.size()];
    return s;
}

// All text comes from one generator with a fixed seed, so each run builds the same model. The
// order of the draws is part of that: one more phrase anywhere changes every name, question and
// form drawn after it.
qv::Model synthetic_model() {
    std::mt19937 rng(2024);
    const auto pool = word_pool(rng, 1500);
    qv::Model m;
    m.pack.model = "synthetic";
    m.pack.version = "1";
    for (int p = 0; p < 110; ++p) {
        qv::Procedure proc;
        // The pass number keeps keys distinct even when the same word is drawn twice.
        proc.key = pool[rng() % pool.size()] + "_" + std::to_string(p);
        proc.name = phrase(rng, pool, 3);
        // Spreads the 110 capabilities over 16 topics: topics 0 to 13 get seven each, 14 and 15
        // get six.
        proc.topic = "topic_" + std::to_string(p % 16);
        proc.method = phrase(rng, pool, 12);
        for (int i = 0; i < 3; ++i) proc.keywords.push_back(phrase(rng, pool, 2));
        for (int i = 0; i < 4; ++i) {
            qv::ProcedureInput in;
            in.symbol = "x" + std::to_string(i);
            in.meaning = phrase(rng, pool, 3);
            in.type = i == 0 ? "vector" : "";
            in.kind = "number";
            proc.inputs.push_back(in);
            qv::ProcedureOutput out;
            out.symbol = "y" + std::to_string(i);
            out.meaning = phrase(rng, pool, 3);
            proc.outputs.push_back(out);
        }
        for (int i = 0; i < 6; ++i) proc.templates.push_back(phrase(rng, pool, 8));
        for (int i = 0; i < 4; ++i) proc.questions.push_back("Find the " + phrase(rng, pool, 6) + " of [1, 2, 3].");
        // Drawn once per capability, so its three solved forms and the form without values all ask
        // for the same thing.
        const std::string what = phrase(rng, pool, 4);
        for (int f = 0; f < 3; ++f) {
            // The two further questions each change one value of the first. For f = 1 the first
            // has [1, 4, 9] and k = 11, the second [1, 4, 10] and k = 11, the third [1, 4, 9] and
            // k = 21.
            const std::string q = "Find the " + what + " of [" + std::to_string(f) + ", 4, 9] with k = " + std::to_string(10 + f) + ".";
            const std::string q2 = "Find the " + what + " of [" + std::to_string(f) + ", 4, 10] with k = " + std::to_string(10 + f) + ".";
            const std::string q3 = "Find the " + what + " of [" + std::to_string(f) + ", 4, 9] with k = " + std::to_string(20 + f) + ".";
            const std::string x = std::to_string(f) + ", 4, 9";
            // The JSON is put together as text without escaping, which works because the words are
            // made of plain letters and the key adds only an underscore and digits. A syllable
            // with a quote or backslash would break the parse. The inputs must repeat the numbers
            // of their question: x0 as a text, x1 as a bare number.
            std::string doc = R"({"q": ")" + q + R"(", "outcome": "SOLVED", "key": ")" + proc.key +
                              R"(", "inputs": {"x0": ")" + x + R"(", "x1": )" + std::to_string(10 + f) +
                              R"(}, "checks": [{"q": ")" + q2 + R"(", "inputs": {"x0": ")" + std::to_string(f) +
                              R"(, 4, 10", "x1": )" + std::to_string(10 + f) + R"(}}, {"q": ")" + q3 +
                              R"(", "inputs": {"x0": ")" + x + R"(", "x1": )" + std::to_string(20 + f) + "}}]}";
            m.pack.forms.push_back(qv::json::parse(doc).value());
        }
        // The fourth form of each capability has no values, key or checks, which brings the pack
        // to 110 * 4 = 440 form records.
        m.pack.forms.push_back(qv::json::parse(R"({"q": "Find the )" + what + R"(.", "outcome": "NEEDS_INPUT"})").value());
        // Moved only here, since the forms above still read the key.
        m.pack.procedures.push_back(std::move(proc));
    }
    return m;
}

// Built at the first call and kept for the rest of the process, so the benchmarks that use it
// share one model and those that don't never pay for it.
const qv::Model& synthetic() {
    static const qv::Model m = synthetic_model();
    return m;
}

void BM_BuildIndexStatistics(benchmark::State& state) {
    const qv::Model& m = qv::stats::statistics_model();
    for (auto _ : state) benchmark::DoNotOptimize(qv::build_index(m));
}
BENCHMARK(BM_BuildIndexStatistics)->Unit(benchmark::kMicrosecond);

void BM_BuildIndexFullSize(benchmark::State& state) {
    const qv::Model& m = synthetic();
    std::size_t forms = 0, words = 0;
    for (auto _ : state) {
        qv::SearchIndex ix = qv::build_index(m);
        // Reset in each iteration, so the counter reports the forms of one pass and not a sum over
        // all iterations. Reading the forms is part of the measured time, along with building the
        // index.
        forms = 0;
        for (const qv::json::Value& f : m.pack.forms)
            if (qv::read_documented_forms(f, m.pack)) ++forms;
        words = ix.vocabulary.size();
        benchmark::DoNotOptimize(ix);
    }
    state.counters["forms"] = static_cast<double>(forms);
    state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_BuildIndexFullSize)->Unit(benchmark::kMillisecond);

void BM_CachedIndexLookup(benchmark::State& state) {
    const qv::Model& m = qv::stats::statistics_model();
    // One call ahead of the loop keeps any work done only at the first call out of the timing.
    qv::index_for_model(m);
    for (auto _ : state) benchmark::DoNotOptimize(qv::index_for_model(m));
}
BENCHMARK(BM_CachedIndexLookup);

const char* const kQueries[] = {"mean", "median ", "varience of data", "two sample t-test for means ",
                                "what is the standard deviation of these numbers"};

void BM_SearchStatistics(benchmark::State& state) {
    const qv::Model& m = qv::stats::statistics_model();
    // The benchmark's argument is an index into the query table. A query added there is run only
    // if the DenseRange below is widened too.
    const char* q = kQueries[state.range(0)];
    qv::search_capabilities(m, q, 60);
    for (auto _ : state) benchmark::DoNotOptimize(qv::search_capabilities(m, q, 60));
    state.SetLabel(q);
}
BENCHMARK(BM_SearchStatistics)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_SearchFullSize(benchmark::State& state) {
    const qv::Model& m = synthetic();
    std::mt19937 rng(5);
    const auto pool = word_pool(rng, 1500);
    // Typed words, misspellings and complete queries over the synthetic vocabulary.
    const std::string queries[] = {pool[3].substr(0, 3), pool[7] + " ", pool[11] + "x " + pool[12],
                                   pool[1] + " " + pool[2] + " " + pool[3] + " " + pool[4] + " " + pool[5] + " ",
                                   std::string(200, 'a')};
    const std::string& q = queries[state.range(0)];
    // As above, a first search outside the timing; the loop then repeats the same query with the
    // same limit.
    qv::search_capabilities(m, q, 60);
    for (auto _ : state) benchmark::DoNotOptimize(qv::search_capabilities(m, q, 60));
}
BENCHMARK(BM_SearchFullSize)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_MatchAllForms(benchmark::State& state) {
    const qv::Model& m = synthetic();
    const auto forms = qv::forms_for_model(m);
    // The question is split into tokens and trimmed once, before the loop, so the timing covers
    // only the matching against the forms.
    const auto tokens = qv::tokenize_question("Please find the value of [1, 2, 3] with k = 12?");
    const auto range = qv::strip_request_words(tokens);
    for (auto _ : state) {
        int matched = 0;
        // Each match adds 1 and each miss 0. Handing the count to DoNotOptimize keeps the matching
        // from being dropped as unused work.
        for (const qv::DocumentedForm& f : *forms) matched += qv::match_form(f, qv::token_span(tokens, range)).has_value();
        benchmark::DoNotOptimize(matched);
    }
}
BENCHMARK(BM_MatchAllForms)->Unit(benchmark::kMicrosecond);

}  // namespace
