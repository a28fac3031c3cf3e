// Building the search index, its fingerprint and its shared cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "json/json.h"
#include "search/index.h"
#include "search/scored_search.h"
#include "search/siphash.h"
#include "search_test_pack.h"

namespace qv {
namespace {

using namespace search_test;  // the small pack and its builders

// Builds search indexes from small in-memory packs and compares each derived part with values
// worked out by hand or read from reference data. A pack goes through build_index, which turns
// formulas and procedures into documents with weighted word fields, word frequencies and input
// signatures. The cache tests go through index_for_model instead and measure work with the build
// counter, which is compared with an earlier reading because other tests may already have raised
// it. Words are compared as sets, so these tests fix which words a field has but not their order.
WordSet words(std::initializer_list<const char*> w) {
    WordSet s;
    for (const char* x : w) s.insert(x);
    return s;
}

// This record fills inputs, outputs, templates, questions and method text, so one document shows
// where each source ends up. The cache tests use it as model content too.
Procedure bartlett() {
    Procedure p = procedure("bartlett_test", "Bartlett's test for equal variances", "hypothesis tests",
                            "Bartlett's statistic from the pooled variance");
    for (int i = 1; i <= 5; ++i) p.inputs.push_back(input("g" + std::to_string(i), "group " + std::to_string(i), "vector"));
    p.outputs = {output("Bartlett's chi-square statistic"), output("k - 1"), output("p-value")};
    p.templates = {"Test whether groups share one variance"};
    p.questions = {"Do these groups have equal variances?"};
    return p;
}

TEST(SearchIndex, WorkedBartlettDocument) {
    Pack pack;
    pack.procedures.push_back(bartlett());
    const SearchIndex ix = build_index(pack);
    ASSERT_EQ(ix.documents.size(), 1u);
    const SearchDocument& d = ix.documents[0];
    EXPECT_EQ(d.key, "bartlett_test");
    EXPECT_EQ(d.topic, "hypothesis tests");
    EXPECT_EQ(d.kind, "procedure");
    // A field without words, like the third one here, keeps its place, so the positions of the
    // later fields don't move. The exact float comparison works because the weights are plain
    // constants, not computed sums.
    ASSERT_EQ(d.fields.size(), 7u);
    const float weights[] = {4.0f, 3.5f, 3.0f, 2.0f, 1.5f, 1.0f, 0.7f};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(d.fields[i].weight, weights[i]) << i;
    // Plurals and possessives are reduced, so "variances" becomes variance and "Bartlett's"
    // becomes bartlett, and "for" is dropped.
    EXPECT_EQ(d.fields[0].words, words({"bartlett", "test", "equal", "variance"}));
    EXPECT_EQ(d.fields[1].words, words({"bartlett", "test"}));
    EXPECT_TRUE(d.fields[2].words.empty());
    EXPECT_EQ(d.fields[3].words, words({"hypothesis", "test"}));
    // Input descriptions and outputs share this field. A hyphenated word is indexed whole and in
    // parts, so chi-square adds chi and square. From p-value only p is added, and the digits in
    // "group 1" and "k - 1" leave no word.
    EXPECT_EQ(d.fields[4].words,
              words({"group", "bartlett", "chi-square", "chi", "square", "statistic", "k", "p-value", "p"}));
    // Templates and questions are merged, and "do", "these" and "have" leave no entry.
    EXPECT_EQ(d.fields[5].words, words({"test", "whether", "group", "share", "one", "variance", "equal"}));
    EXPECT_EQ(d.fields[6].words, words({"bartlett", "statistic", "pooled", "variance"}));
    // Snippets keep the original wording, in the order templates, questions, method text.
    EXPECT_EQ(d.snippet_texts, (std::vector<std::string>{"Test whether groups share one variance",
                                                         "Do these groups have equal variances?",
                                                         "Bartlett's statistic from the pooled variance"}));
    EXPECT_EQ(d.summary, "Bartlett's statistic from the pooled variance");
    ASSERT_EQ(ix.name_words.size(), 1u);
    EXPECT_EQ(ix.name_words[0].words, (std::vector<std::string>{"bartlett", "equal", "test", "variance"}));
    // One document: every word has idf ln(2).
    EXPECT_EQ(ix.idf_of("bartlett"), static_cast<float>(std::log(2.0)));
    // The name has four distinct words, each with idf ln(2), which gives 4 ln(2), about 2.77.
    EXPECT_EQ(ix.name_words[0].idf_total, 4.0f * static_cast<float>(std::log(2.0)));
    EXPECT_TRUE(std::is_sorted(ix.vocabulary.begin(), ix.vocabulary.end()));
    EXPECT_EQ(ix.vocabulary.size(), ix.idf.size());
    // Input names are kept as symbols and appear in none of the word fields above.
    EXPECT_EQ(ix.input_symbols, words({"g1", "g2", "g3", "g4", "g5"}));
}

TEST(SearchIndex, FieldsOfOddRecords) {
    Pack pack;
    Procedure anova = procedure("one_way_anova", "One-way ANOVA", "analysis_of_variance", "");
    pack.procedures.push_back(anova);
    // An entry with nothing but a key, to show what stands in for an empty name, topic and method
    // text.
    pack.procedures.push_back(procedure("bare", "", "", ""));
    Formula f;
    f.key = "kinetic_energy";
    f.name = "Kinetic energy";
    f.equation = "E = m v^2 / 2";
    f.examples = {"A 3 kg object moves at 4 m/s"};
    f.assumptions = {"speeds well below light"};
    FormulaSymbol m;
    m.name = "M";
    m.kind = "mass_kind";
    m.desc = "the mass";
    f.symbols.push_back(m);
    pack.formulas.push_back(f);

    const SearchIndex ix = build_index(pack);
    ASSERT_EQ(ix.documents.size(), 3u);
    const SearchDocument& fd = ix.documents[0];  // formulas come first
    EXPECT_EQ(fd.kind, "formula");
    EXPECT_EQ(fd.topic, "formulas");
    // A formula has six fields where a procedure has seven, so the same position can carry a
    // different weight: 1.5 is at index 3 here and at index 4 for a procedure.
    ASSERT_EQ(fd.fields.size(), 6u);
    EXPECT_EQ(fd.fields[1].words, words({"kinetic", "energy"}));
    EXPECT_EQ(fd.fields[3].weight, 1.5f);
    // The kind "mass_kind" splits at the underscore, and "the mass" adds nothing new because mass
    // is already in the set.
    EXPECT_EQ(fd.fields[3].words, words({"mass", "kind"}));
    EXPECT_EQ(fd.fields[5].weight, 0.7f);
    // Examples come before the equation, and the assumptions are not used as a snippet. The
    // equation also serves as the summary.
    EXPECT_EQ(fd.snippet_texts, (std::vector<std::string>{"A 3 kg object moves at 4 m/s", "E = m v^2 / 2"}));
    EXPECT_EQ(fd.summary, "E = m v^2 / 2");

    const SearchDocument& ad = ix.documents[1];
    EXPECT_EQ(ad.fields[1].words, words({"one", "way", "anova"}));
    // The name keeps the hyphenated form besides its parts, whereas the key, which has
    // underscores, gives the parts alone.
    EXPECT_EQ(ad.fields[0].words, words({"one-way", "one", "way", "anova"}));
    EXPECT_EQ(ad.topic, "analysis of variance");
    // A missing topic becomes "other", and the empty record still gets all seven fields. With no
    // name words its idf total is 0.
    EXPECT_EQ(ix.documents[2].topic, "other");
    EXPECT_EQ(ix.documents[2].fields.size(), 7u);
    EXPECT_EQ(ix.name_words[2].idf_total, 0.0f);
    // The symbol was given as M and is stored in lower case.
    EXPECT_EQ(ix.input_symbols, words({"m"}));

    Formula family = f;
    family.family = "classical_mechanics";
    Pack p2;
    p2.formulas.push_back(family);
    // "formulas" is the topic only when no family is set; a family name is used with its
    // underscores turned into spaces.
    EXPECT_EQ(build_index(p2).documents[0].topic, "classical mechanics");
}

TEST(SearchIndex, InverseDocumentFrequencies) {
    Pack pack;
    // "common" is in all 110 documents, "five" in the first five and "single" in one, each through
    // a different field.
    for (int i = 0; i < 110; ++i) {
        Procedure p = procedure("p" + std::to_string(i), "", "", "common");
        if (i < 5) p.keywords = {"five"};
        if (i == 0) p.templates = {"single"};
        pack.procedures.push_back(p);
    }
    const SearchIndex ix = build_index(pack);
    // The reference holds doubles and is narrowed to float before the exact comparison. A pair
    // missing from the table fails the test instead of passing with 0.
    auto expected = [](int n, int df) -> float {
        for (const json::Value& row : reference().get("idf").items())
            if (row.get("n").if_number()->to_int64() == n && row.get("df").if_number()->to_int64() == df)
                return static_cast<float>(row.get("idf").if_number()->to_double());
        ADD_FAILURE() << "no reference for " << n << " " << df;
        return 0.0f;
    };
    // The values follow ln(1 + n/df). With 110 documents, df 1 gives ln(111) = 4.7095, df 5 gives
    // ln(23) = 3.1355 and df 110 gives ln(2) = 0.6931, so a word found everywhere still counts a
    // little.
    EXPECT_EQ(ix.idf_of("single"), expected(110, 1));
    EXPECT_EQ(ix.idf_of("five"), expected(110, 5));
    EXPECT_EQ(ix.idf_of("common"), expected(110, 110));
    EXPECT_EQ(ix.idf_of("single"), 4.7095304f);
    EXPECT_EQ(ix.idf_of("five"), 3.1354942f);
    EXPECT_EQ(ix.idf_of("common"), 0.6931472f);
    // An unknown word gets 0, not the high value that a very rare word would have.
    EXPECT_EQ(ix.idf_of("absent"), 0.0f);

    // A word in three fields of one document counts once.
    Pack three;
    for (int i = 0; i < 4; ++i) three.procedures.push_back(procedure("q" + std::to_string(i), "", "", "filler"));
    three.procedures[0].name = "triple";
    three.procedures[0].keywords = {"triple"};
    // This overwrites the "filler" text of the first procedure, so filler is left in three of the
    // four documents. "triple" is in three fields of one document and has df 1, not 3.
    three.procedures[0].method = "triple";
    EXPECT_EQ(build_index(three).idf_of("triple"), expected(4, 1));
    EXPECT_EQ(build_index(three).idf_of("filler"), expected(4, 3));

    // No documents: an empty index.
    const SearchIndex empty = build_index(Pack{});
    EXPECT_TRUE(empty.documents.empty() && empty.vocabulary.empty() && empty.idf.empty());
}

TEST(SearchIndex, InputSignatures) {
    const std::vector<ProcedureInput> ins = {input("x", "", "vector", true, "number"), input("y", "", "", true, "number"),
                                             input("alt", "", "choice", false, "")};
    // With true, only required inputs are collected. An empty kind counts as "number", and the
    // pairs are sorted, so y comes before x although it was declared second.
    EXPECT_EQ(collect_input_kinds(ins, true),
              (InputSignature{{"number", "number"}, {"vector", "number"}}));
    EXPECT_EQ(collect_input_kinds(ins, false),
              (InputSignature{{"choice", ""}, {"number", "number"}, {"vector", "number"}}));
    const std::vector<ProcedureInput> same = {input("a", "", "", true, "z"), input("b", "", "number", true, "a"),
                                              input("c", "", "", true, "z")};
    // Repeated pairs are kept, so the signature also tells how many inputs of a sort there are.
    // Within one kind, the second part decides the order.
    EXPECT_EQ(collect_input_kinds(same, true), (InputSignature{{"number", "a"}, {"number", "z"}, {"number", "z"}}));

    Pack pack;
    Procedure a = procedure("a", "A");
    a.inputs = {input("x", "", "vector"), input("y", "")};
    Procedure b = procedure("b", "B");
    b.inputs = {input("opt", "", "", false)};
    Procedure c = procedure("c", "C");
    c.inputs = {input("y", ""), input("x", "", "vector")};
    pack.procedures = {a, b, c};
    const SearchIndex ix = build_index(pack);
    const InputSignature req{{"number", "number"}, {"vector", "number"}};
    InputSignature all = req;
    // Each procedure is filed under its required inputs and again under all of its inputs with
    // this marker pair. The marker is appended after sorting, since "*" would otherwise sort ahead
    // of the letters.
    all.push_back({"*", "all"});
    // a and c declare the same inputs in opposite order and share an entry, with the keys in pack
    // order.
    EXPECT_EQ(ix.input_signatures.at(req), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(ix.input_signatures.at(all), (std::vector<std::string>{"a", "c"}));
    // b has only an optional input, so its required signature is empty, while its full one has
    // that input and the marker. Two entries for a and c and two for b make the four counted
    // below.
    EXPECT_EQ(ix.input_signatures.at(InputSignature{}), (std::vector<std::string>{"b"}));
    EXPECT_EQ(ix.input_signatures.at(InputSignature{{"number", "number"}, {"*", "all"}}), (std::vector<std::string>{"b"}));
    EXPECT_EQ(ix.input_signatures.size(), 4u);
}

TEST(SearchIndex, FindCapability) {
    std::vector<Procedure> list = {procedure("a", "first"), procedure("b", "B"), procedure("a", "second")};
    ASSERT_NE(find_capability(list, "a"), nullptr);
    // With duplicate keys the first entry wins. The key must match exactly, including case, and a
    // miss gives a null pointer.
    EXPECT_EQ(find_capability(list, "a")->name, "first");
    EXPECT_EQ(find_capability(list, "A"), nullptr);
    EXPECT_EQ(find_capability(list, "c"), nullptr);
    EXPECT_EQ(find_capability(std::vector<Procedure>{}, "a"), nullptr);
}

TEST(SipHash, MatchesCPython) {
    for (const json::Value& row : reference().get("siphash").items()) {
        std::string hex(row.get("hex").as_string()), bytes;
        // Two hex digits become one raw byte, so inputs with zero or non-ASCII bytes can be listed
        // too. The hashes are compared as decimal text, which avoids rounding a 64-bit value
        // through a double.
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        EXPECT_EQ(std::to_string(siphash13(0, 0, bytes)), row.get("hash").as_string()) << hex;
    }
}

TEST(SearchIndex, Fingerprint) {
    Pack pack;
    pack.model = "testmodel";
    pack.version = "0.1";
    pack.forms = {json::Value(), json::Value(), json::Value()};
    Formula f;
    f.key = "kinetic_energy";
    pack.formulas.push_back(f);
    Procedure mean = procedure("mean", "Sample mean");
    mean.templates = {"a", "b"};
    mean.inputs = {input("x", "")};
    Procedure welch = procedure("welch_t_test", "Welch's t-test");
    welch.inputs = {input("a", ""), input("b", ""), input("c", ""), input("d", "")};
    pack.procedures = {mean, welch};
    // The result is pinned to a reference value, so a change in what is hashed, or in its order,
    // shows up here even if the function stays consistent with itself.
    EXPECT_EQ(std::to_string(model_fingerprint(pack)), reference().get("fingerprint").as_string());
    // Texts the fingerprint does not read leave it alone; those it reads change it.
    Pack other = pack;
    other.procedures[0].keywords = {"changed"};
    EXPECT_EQ(model_fingerprint(other), model_fingerprint(pack));
    other.procedures[0].name = "Mean";
    EXPECT_NE(model_fingerprint(other), model_fingerprint(pack));
}

Model small_model(std::string id) {
    Model m;
    m.pack.model = std::move(id);
    m.pack.version = "1";
    m.pack.procedures.push_back(bartlett());
    return m;
}

TEST(IndexCache, SharedAndBounded) {
    // The cache tells model objects apart even when their content is equal. Static storage keeps
    // this address from being reused by a model made later.
    static Model first = small_model("cache-first");
    const uint64_t before = index_build_count();
    auto a = index_for_model(first);
    auto b = index_for_model(first);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(index_build_count(), before + 1);

    // The same content in another model object is another entry.
    static Model twin = small_model("cache-first");
    auto t = index_for_model(twin);
    EXPECT_NE(t.get(), a.get());
    EXPECT_EQ(index_build_count(), before + 2);

    // 64 newer entries push the first one out; holders keep theirs.
    static std::vector<std::unique_ptr<Model>> others;
    // The models are allocated one by one on the heap, so their addresses hold while the vector
    // grows. These 64 builds and the two above make 66.
    for (int i = 0; i < 64; ++i) {
        others.push_back(std::make_unique<Model>(small_model("cache-other-" + std::to_string(i))));
        index_for_model(*others.back());
    }
    const uint64_t mid = index_build_count();
    EXPECT_EQ(mid, before + 66);
    // a shares ownership, so its index stays readable after the cache has dropped the entry.
    EXPECT_EQ(a->documents.size(), 1u);
    auto c = index_for_model(first);
    // The old index is still alive through a, so the rebuilt one can't have the same address and
    // the comparison is reliable.
    EXPECT_NE(c.get(), a.get());
    EXPECT_EQ(index_build_count(), mid + 1);
    index_for_model(*others.back());  // still cached
    EXPECT_EQ(index_build_count(), mid + 1);
}

TEST(IndexCache, ChangedContentRebuilds) {
    static Model m = small_model("cache-changing");
    auto a = index_for_model(m);
    // The model object is the same but its content is not, which must lead to a new index. The one
    // already handed out is left as it was, with one document.
    m.pack.procedures.push_back(procedure("extra", "Extra"));
    auto b = index_for_model(m);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(b->documents.size(), 2u);
    EXPECT_EQ(a->documents.size(), 1u);
}

TEST(IndexCache, ConcurrentCallersBuildOnce) {
    for (int round = 0; round < 3; ++round) {
        static std::vector<std::unique_ptr<Model>> models;
        // Each round needs a model the cache has not seen, or there would be no build to race for.
        models.push_back(std::make_unique<Model>(small_model("cache-concurrent-" + std::to_string(round))));
        for (int i = 0; i < 40; ++i)
            models.back()->pack.procedures.push_back(procedure("p" + std::to_string(i), "Procedure number " + std::to_string(i)));
        const Model& model = *models.back();
        const uint64_t before = index_build_count();
        constexpr int kThreads = 16;
        // Each thread writes only its own slot, so no lock is needed, and the slots are read after
        // the joins. The shared pointer is dropped at once, so these addresses are compared and
        // never followed.
        std::vector<const SearchIndex*> seen(kThreads, nullptr);
        std::vector<std::string> hits(kThreads);
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                // The threads wait until all 16 have arrived, so their first lookups fall close
                // together, while the index is still missing.
                ready.fetch_add(1);
                while (ready.load() < kThreads) std::this_thread::yield();
                seen[i] = index_for_model(model).get();
                // The search needs the index of the same model too, so the single build counted
                // below covers both calls in all threads.
                hits[i] = search_capabilities(model, "bartlett variances ", 5);
            });
        }
        for (auto& t : threads) t.join();
        EXPECT_EQ(index_build_count(), before + 1);
        for (int i = 0; i < kThreads; ++i) {
            EXPECT_EQ(seen[i], seen[0]);
            // Equal text from every thread shows that none of them searched a partly built index.
            EXPECT_EQ(hits[i], hits[0]);
        }
        EXPECT_NE(hits[0].find("\"key\":\"bartlett_test\""), std::string::npos);
    }
}

}  // namespace
}  // namespace qv
