// The embedded catalogue and model index: the shipped documents, the strict
// reading rules, and the silent empty index of a document that does not read.
#include <gtest/gtest.h>

#include <string>

#include "data/catalogue.h"
#include "data/model_index.h"
#include "json/json.h"
#include "stats_model/registration.h"

namespace qv::desktop {
namespace {

// Pins the shipped content, so adding, renaming or moving a capability means updating the counts
// and names here.
TEST(Catalogue, ShipsTheStatisticsEntryInOrder) {
    const Catalogue& kept = load_catalogue();
    ASSERT_EQ(kept.size(), 1u);
    const IndexModel& e = kept[0];
    EXPECT_EQ(e.id, "statistics");
    EXPECT_EQ(e.display, "Statistics");
    EXPECT_EQ(e.field, "Mathematics & Statistics");
    EXPECT_EQ(e.version, "1.0.3");
    ASSERT_EQ(e.topics.size(), 16u);
    EXPECT_EQ(e.topics[0].name, "Analysis of variance");
    EXPECT_EQ(e.topics[15].name, "Sampling distributions");
    std::size_t caps = 0;
    for (const IndexTopic& t : e.topics) {
        caps += t.caps.size();
        for (const CapTriple& c : t.caps) EXPECT_EQ(c.kind, "procedure") << c.key;
    }
    // The same total is expected of the model index in ShipsEveryCapability, so the two numbers
    // change together.
    EXPECT_EQ(caps, 110u);
    CatalogueCap z = find_catalogue_cap(e, "z_score");
    // Asserted before the topic and title are read, since a key that is not found would leave no
    // entry to look at.
    ASSERT_NE(z.cap, nullptr);
    EXPECT_EQ(z.topic->name, "Descriptive statistics");
    EXPECT_EQ(z.cap->title, "z-score of a value");
    // Read once: the same list at the same address.
    EXPECT_EQ(&load_catalogue(), &kept);
    EXPECT_EQ(&load_catalogue()[0], &e);
}

// The catalogue and the model index are written apart; they must list the
// same topics with the same keys in the same order, titled alike.
TEST(Catalogue, AgreesWithTheModelIndex) {
    // The topics are read from the raw text because the index reader does not check them:
    // ReadingRules below passes it "topics":[1] and it succeeds. Titles are then compared through
    // the loaded index.
    auto doc = json::parse(stats::model_index_text());
    ASSERT_TRUE(doc.ok());
    const json::Value& topics = doc.value().get("topics");
    const IndexModel& e = load_catalogue()[0];
    // Equal sizes are asserted first because the loops walk both lists by position, which is also
    // how a difference in order is caught.
    ASSERT_EQ(topics.size(), e.topics.size());
    const ModelIndex* index = load_model_index("statistics");
    ASSERT_NE(index, nullptr);
    for (std::size_t i = 0; i < e.topics.size(); ++i) {
        EXPECT_EQ(topics.at(i).get("name").as_string(), e.topics[i].name);
        const json::Value& keys = topics.at(i).get("caps");
        ASSERT_EQ(keys.size(), e.topics[i].caps.size()) << e.topics[i].name;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const CapTriple& c = e.topics[i].caps[k];
            EXPECT_EQ(keys.at(k).as_string(), c.key);
            const CapData* cap = index->find_cap(c.key);
            ASSERT_NE(cap, nullptr) << c.key;
            EXPECT_EQ(cap->name, c.title) << c.key;
        }
    }
}

const char* const kEntry = R"({"id":"statistics","display":"Statistics","field":"F","summary":"S","version":"1",
 "topics":[{"name":"T","caps":[["mean","Mean","procedure"]]}]})";

// A null error picks the success branch, where kept is compared; in a failing case kept is not
// looked at.
struct CatalogueCase {
    const char* name;
    std::string text;
    const char* error;  // part of the reader's message; null when it reads
    std::size_t kept;   // entries kept after filtering (when it reads)
};

TEST(Catalogue, ReadingRules) {
    const std::string e = kEntry;
    // Reading and filtering are separate steps. An entry for another model must still be well
    // formed, although it is dropped afterwards, and a null error with 0 kept means that the text
    // was read and no id matched. Objects may have their keys in any order, but an array entry
    // needs all six fields in place, so five give "invalid length 5".
    const CatalogueCase cases[] = {
        {"shipped form", "[" + e + "]", nullptr, 1},
        {"keys in any order, unknown key skipped",
         R"([{"topics":[],"extra":{"a":[1,{"b":null}]},"version":"1","summary":"S","field":"F","display":"D","id":"statistics"}])",
         nullptr, 1},
        {"array form", R"([["statistics","D","F","S","1",[["T",[["mean","Mean","procedure"]]]]]])", nullptr, 1},
        {"two statistics entries both kept", "[" + e + "," + e + "]", nullptr, 2},
        {"other models read, then dropped", R"([{"id":"chemistry","display":"C","field":"F","summary":"S","version":"1","topics":[]}, )" + e + "]",
         nullptr, 1},
        {"ids compare exactly", R"([{"id":"Statistics","display":"D","field":"F","summary":"S","version":"1","topics":[]},
           {"id":"statistics ","display":"D","field":"F","summary":"S","version":"1","topics":[]}])",
         nullptr, 0},
        {"missing version", R"([{"id":"statistics","display":"D","field":"F","summary":"S","topics":[]}])",
         "missing field `version` at line 1", 0},
        {"id twice", R"([{"id":"statistics","id":"statistics","display":"D","field":"F","summary":"S","version":"1","topics":[]}])",
         "duplicate field `id` at line 1 column 26", 0},
        {"triple of two", R"([{"id":"statistics","display":"D","field":"F","summary":"S","version":"1","topics":[{"name":"T","caps":[["mean","Mean"]]}]}])",
         "invalid length 2", 0},
        {"triple of four", R"([{"id":"statistics","display":"D","field":"F","summary":"S","version":"1","topics":[{"name":"T","caps":[["a","b","c","d"]]}]}])",
         "invalid length 4", 0},
        {"number for text", R"([{"id":"statistics","display":7,"field":"F","summary":"S","version":"1","topics":[]}])",
         "expected a string for `display`", 0},
        {"short array form", R"([["statistics","D","F","S","1"]])", "invalid length 5", 0},
        {"topic missing caps", R"([{"id":"statistics","display":"D","field":"F","summary":"S","version":"1","topics":[{"name":"T"}]}])",
         "missing field `caps`", 0},
        {"not an array", "{}", "expected a sequence", 0},
        {"trailing text", "[" + e + "] x", "at line 2", 0},
    };
    for (const CatalogueCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextResult<Catalogue> r = read_catalogue(c.text);
        if (c.error) {
            ASSERT_FALSE(r.ok());
            // Looks for part of the message, so a case fixes the line or column only where its
            // text includes one.
            EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
        } else {
            ASSERT_TRUE(r.ok()) << r.error();
            // Filtering compares ids exactly and keeps repeats, so two statistics entries give 2.
            Catalogue kept = keep_registered(r.take(), {"statistics"});
            EXPECT_EQ(kept.size(), c.kept);
        }
    }
}

// GoogleTest runs suites whose names end in DeathTest before the others.
TEST(CatalogueDeathTest, ABrokenDocumentStopsTheProgram) {
    // The statement runs in a child process, which must end with code 70 and print text matching
    // the pattern to standard error. The entry lacks its version, the same fault that ReadingRules
    // sees returned as an ordinary error.
    EXPECT_EXIT(catalogue_or_stop(R"([{"id":"statistics","display":"D","field":"F","summary":"S","topics":[]}])"),
                ::testing::ExitedWithCode(70), "the bundled index is valid: missing field `version` at line 1 column 2");
}

TEST(ModelIndex, ShipsEveryCapability) {
    const ModelIndex* index = load_model_index("statistics");
    ASSERT_NE(index, nullptr);
    EXPECT_FALSE(model_index_error("statistics").has_value());
    EXPECT_EQ(index->caps.size(), 110u);
    // One fewer than the capabilities: mann_whitney_u has no explanation, so a null from
    // find_explain is a normal result that callers must handle.
    EXPECT_EQ(index->explain.size(), 109u);
    EXPECT_EQ(index->find_explain("mann_whitney_u"), nullptr);
    EXPECT_EQ(index->id, "statistics");
    EXPECT_EQ(index->display, "Statistics");
    // The same address comes back on a second call, so callers may keep the pointer and compare
    // it.
    EXPECT_EQ(load_model_index("statistics"), index);
    // Ids match by exact case, and an unknown id gives null rather than an empty index.
    EXPECT_EQ(load_model_index("Statistics"), nullptr);
    EXPECT_EQ(load_model_index("chemistry"), nullptr);

    const CapData* z = index->find_cap("z_score");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->name, "z-score of a value");
    EXPECT_EQ(z->kind, "procedure");
    ASSERT_EQ(z->outputs.size(), 1u);
    EXPECT_EQ(z->outputs[0].symbol, "z");
    EXPECT_TRUE(z->math.has_value());
    ASSERT_EQ(z->example.size(), 3u);
    // Examples keep the order of the document, and example_for finds one by symbol whatever its
    // place.
    EXPECT_EQ(z->example[0].first, "x");
    EXPECT_EQ(z->example_for("x")->value, "85");
    EXPECT_EQ(z->example_for("mu")->value, "70");
    EXPECT_EQ(z->example_for("sigma")->value, "10");
    EXPECT_EQ(z->example_for("sigma")->unit, "");
    EXPECT_FALSE(z->target.has_value());
    EXPECT_FALSE(z->question.empty());
}

// Adds the required id and display around the given caps text, so a failure comes from that text
// alone. The text is pasted in as it is, which lets a case pass "[]" or broken content.
std::string index_doc(const std::string& caps) {
    return R"({"id":"statistics","display":"Statistics","caps":)" + caps + "}";
}

// Repeats are judged by where they stand. In a map keyed by name, such as caps or example, the
// later entry replaces the earlier one; a fixed field given twice, such as name, is an error.
TEST(ModelIndex, ReadingRules) {
    // Optional keys default; a later repeat of a capability wins.
    auto ok = read_model_index(R"({"display":"S","id":"s","field":"x","topics":[1],
        "caps":{"a":{"name":"first"},"b":{"name":"B","eq":[["x",0],["2",1],["i",2],["y",255]],
               "conditions":["c1","c2"],"cond_math":[null,["i","x"]],"math":null,"target":"t",
               "outputs":[{"symbol":"p","meaning":"p-value"},{}],"example":{"n":["5",""],"n":["6","kg"]}},
               "a":{"name":"second"}},
        "explain":{"a":{"short":"s"}}})");
    ASSERT_TRUE(ok.ok()) << ok.error();
    const ModelIndex& idx = ok.value();
    EXPECT_EQ(idx.dist, "");
    EXPECT_EQ(idx.version, "");
    EXPECT_EQ(idx.find_cap("a")->name, "second");
    EXPECT_EQ(idx.find_cap("a")->kind, "");
    EXPECT_TRUE(idx.find_cap("a")->eq.empty());
    EXPECT_FALSE(idx.find_cap("a")->math.has_value());
    const CapData& b = *idx.find_cap("b");
    ASSERT_EQ(b.eq.size(), 4u);
    EXPECT_EQ(b.eq[2].level, 2);
    // 255 is the highest level accepted here. The bad cases show that 300, -1 and even 1.0 are
    // refused, so a level must be written as a whole number that fits in one byte.
    EXPECT_EQ(b.eq[3].level, 255);
    // A null inside cond_math keeps its place in the list, whereas a null for math reads the same
    // as leaving the key out.
    EXPECT_TRUE(b.cond_math[0].is_null());
    EXPECT_FALSE(b.math.has_value());
    EXPECT_EQ(b.target, "t");
    // An output written as {} is accepted and has an empty symbol.
    EXPECT_EQ(b.outputs[1].symbol, "");
    // n was given twice, and one entry remains with the later value, 6.
    ASSERT_EQ(b.example.size(), 1u);
    EXPECT_EQ(b.example_for("n")->value, "6");
    EXPECT_EQ(idx.find_explain("a")->short_text, "s");
    EXPECT_EQ(idx.find_explain("a")->standard, "");

    // These texts are valid JSON of the wrong shape, except the last, where a bracket follows a
    // complete document.
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } bad[] = {
        {"no display", R"({"id":"s","caps":{}})", "missing field `display`"},
        {"capability without name", index_doc(R"({"a":{"kind":"procedure"}})"), "missing field `name`"},
        {"example value as a number", index_doc(R"({"a":{"name":"A","example":{"x":[85,""]}}})"), "expected a string"},
        {"level 300", index_doc(R"({"a":{"name":"A","eq":[["x",300]]}})"), "formula level"},
        {"level -1", index_doc(R"({"a":{"name":"A","eq":[["x",-1]]}})"), "formula level"},
        {"level 1.0", index_doc(R"({"a":{"name":"A","eq":[["x",1.0]]}})"), "formula level"},
        {"name twice", index_doc(R"({"a":{"name":"A","name":"B"}})"), "duplicate field `name`"},
        {"caps not an object", index_doc("[]"), "expected object"},
        {"trailing text", index_doc("{}") + "]", "at line 1"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        auto r = read_model_index(c.text);
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
    }
}

}  // namespace
}  // namespace qv::desktop
