// Reading queries, scoring documents, bonuses, ordering and the hit JSON.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "json/json.h"
#include "search/scored_search.h"
#include "search_test_pack.h"

namespace qv {
namespace {

using namespace search_test;  // the small pack and its builders

// Follows a query through the scored search: query_word_lists turns its text into one list of
// weighted vocabulary terms per word, score_documents turns those lists into scored documents, and
// search_index and search_capabilities give the hits as JSON text. The first two steps run on tiny
// hand-built indexes whose scores can be worked out by hand, while the full path runs on models
// built from packs and is read back through hits_of. Several scores are compared exactly, so even
// a change in the order of float arithmetic can fail a test.
json::Value hits_of(const std::string& text) {
    auto r = json::parse(text);
    EXPECT_TRUE(r.ok()) << text;
    EXPECT_TRUE(r.ok() && r.value().is_array()) << text;
    // The failure is already recorded above, so an empty array lets the caller carry on and loop
    // over no hits.
    return r.ok() ? r.value() : json::Value::array();
}

std::string keys_of(const std::string& text) {
    std::string out;
    const json::Value hits = hits_of(text);
    for (const json::Value& h : hits.items()) out += (out.empty() ? "" : " ") + std::string(h.get("key").as_string());
    return out;
}

TEST(ScoredSearch, ReferenceQueries) {
    // The pack is built from the same reference file that holds the expected hits, so the two have
    // to change together.
    static const Model model{search_test::reference_pack("search-reference"), {}, {}};
    for (const json::Value& s : reference().get("searches").items()) {
        const std::string query(s.get("query").as_string());
        const std::size_t limit = static_cast<std::size_t>(*s.get("limit").if_number()->to_int64());
        const json::Value got = hits_of(search_capabilities(model, query, limit));
        const json::Value& want = s.get("hits");
        // This stops the test on a size mismatch, which keeps got.at(i) in range in the loop
        // below.
        ASSERT_EQ(got.size(), want.size()) << "'" << query << "': " << json::write(got);
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got.at(i).get("key").as_string(), want.at(i).get("key").as_string()) << query << " #" << i;
            // Scores are compared without a tolerance, so rounding in the answer has to match the
            // reference too.
            EXPECT_EQ(got.at(i).get("score").if_number()->to_double(), want.at(i).get("score").if_number()->to_double())
                << query << " #" << i;
        }
    }
}

// The worked example: one document "Sample mean" whose field of weight 4
// holds "mean", with idf 2 for "mean" and 1 for "sample".
SearchIndex worked_index() {
    SearchIndex ix;
    SearchDocument d;
    d.key = "sample_average";
    d.name = "Sample mean";
    d.topic = "descriptive";
    d.kind = "procedure";
    d.fields.push_back(IndexField{4.0f, {"mean", "sample"}});
    // The same word again in a lighter field: the best field counts, not the sum, so "mean" earns
    // 4 * 2 = 8 and not (4 + 1) * 2 = 10.
    d.fields.push_back(IndexField{1.0f, {"mean"}});
    d.summary = "the summary";
    ix.documents.push_back(d);
    ix.vocabulary = {"mean", "sample"};
    ix.idf = {{"mean", 2.0f}, {"sample", 1.0f}};
    // The 3 is the idf total of the name's words, 2 + 1, and is the divisor of the share bonus.
    ix.name_words.push_back(NameWords{{"mean", "sample"}, 3.0f});
    // Linking comes last, once the documents, vocabulary, idf values and name words are all in
    // place.
    link_index(ix);
    return ix;
}

// Narrows the stored double to float, so that it can equal a float score exactly.
float reference_worked(const char* step) {
    return static_cast<float>(reference().get("worked").get(step).if_number()->to_double());
}

TEST(ScoredSearch, WorkedExample) {
    const SearchIndex ix = worked_index();
    const auto words = query_word_lists(ix, "mean ");
    ASSERT_EQ(words.size(), 1u);
    ASSERT_EQ(words[0].size(), 1u);
    EXPECT_EQ(words[0][0].term, "mean");
    EXPECT_EQ(words[0][0].weight, 1.0f);

    const auto scored = score_documents(ix, words);
    ASSERT_EQ(scored.size(), 1u);
    EXPECT_EQ(scored[0].score, reference_worked("after_share"));
    // The field gives 4 * 2 = 8, and the share bonus is 4 times the matched part of the name's
    // idf, 4 * 2 / 3 = 2.666667.
    EXPECT_EQ(scored[0].score, 10.666667f);

    const std::string text = search_index(ix, "mean ", 60);
    // The whole text is compared, so member order and number format are fixed as well. The score
    // is 4.5 above that of score_documents, 15.166667, and is written with three decimals.
    EXPECT_EQ(text, R"([{"key":"sample_average","name":"Sample mean","kind":"procedure","topic":"descriptive","score":15.167,"snippet":"the summary"}])");
    EXPECT_EQ(reference().get("worked").get("rounded").if_number()->to_double(), 15.167);
    EXPECT_EQ(reference_worked("final"), 15.166667f);
}

TEST(ScoreDocuments, EdgeCases) {
    const SearchIndex ix = worked_index();
    EXPECT_TRUE(score_documents(ix, {}).empty());
    // An index with no documents gives no hits and needs no linking first.
    EXPECT_TRUE(score_documents(SearchIndex{}, {{WordMatch{"mean", 1.0f}}}).empty());
    // A list without matches adds 0; a term without an idf scores 0.
    EXPECT_TRUE(score_documents(ix, {{}}).empty());
    EXPECT_TRUE(score_documents(ix, {{WordMatch{"absent", 1.0f}}}).empty());
    // The empty first list neither adds to the score nor stops the second word from counting.
    auto two = score_documents(ix, {{}, {WordMatch{"sample", 0.5f}}});
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].score, (4.0f * 0.5f) * 1.0f);  // no exact match: no share bonus
    // Each word adds the best expansion over the best field, once.
    auto best = score_documents(ix, {{WordMatch{"mean", 0.5f}, WordMatch{"mean", 0.7f}}});
    ASSERT_EQ(best.size(), 1u);
    // Both expansions belong to one word, so only the larger counts: 4 * 0.7 * 2 = 5.6, not the
    // sum of the two.
    EXPECT_EQ(best[0].score, (4.0f * 0.7f) * 2.0f);
    // The question reader's words of weight 1.0 all count toward the share.
    auto reader = score_documents(ix, {{WordMatch{"mean", 1.0f}}, {WordMatch{"sample", 1.0f}}});
    ASSERT_EQ(reader.size(), 1u);
    // The words give 8 + 4 = 12, and as both are in the name the share is whole, 3 * 4 / 3 = 4,
    // making 16.
    EXPECT_EQ(reader[0].score, ((4.0f * 2.0f) + 4.0f) + (3.0f * 4.0f) / 3.0f);
}

TEST(ScoreDocuments, TiesInKeyOrder) {
    SearchIndex ix;
    // The keys are added out of order, so a result left in insertion order would fail.
    for (const char* key : {"b", "ab", "a", "c"}) {
        SearchDocument d;
        d.key = key;
        d.name = key;
        d.fields.push_back(IndexField{1.0f, {"w"}});
        ix.documents.push_back(d);
        ix.name_words.push_back(NameWords{});
    }
    // Document "c" scores twice the others and must come first although its key sorts last; the
    // other three tie.
    ix.documents[3].fields[0].weight = 2.0f;
    ix.vocabulary = {"w"};
    ix.idf = {{"w", 1.0f}};
    link_index(ix);
    auto s = score_documents(ix, {{WordMatch{"w", 1.0f}}});
    ASSERT_EQ(s.size(), 4u);
    std::string order;
    for (auto& h : s) order += ix.documents[h.document].key + " ";
    EXPECT_EQ(order, "c a ab b ");
}

std::string weights_of(const std::vector<std::vector<WordMatch>>& lists) {
    std::string out;
    for (const auto& l : lists) {
        out += "[";
        // Adding a half before the cast rounds to the nearest hundredth, so a weight of 0.7 prints
        // as 70 even if the float product falls just short.
        for (const WordMatch& m : l) out += m.term + ":" + std::to_string(static_cast<int>(m.weight * 100 + 0.5f)) + " ";
        out += "]";
    }
    return out;
}

SearchIndex vocabulary_index(std::vector<std::string> vocabulary) {
    SearchIndex ix;
    ix.vocabulary = std::move(vocabulary);
    // Sorted before linking, so a test may list its words in any order.
    std::sort(ix.vocabulary.begin(), ix.vocabulary.end());
    for (const auto& w : ix.vocabulary) ix.idf[w] = 1.0f;
    link_index(ix);
    return ix;
}

TEST(QueryWords, Reading) {
    const SearchIndex ix = vocabulary_index({"mean", "meant", "the", "theta", "test", "t-test", "chi-square", "chi",
                                             "square", "value", "x", "two", "sample", "sample-size"});
    struct Case {
        const char* query;
        const char* lists;
    };
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"mean ", "[mean:100 meant:70 ]"},
        {"mean", "[mean:100 meant:85 ]"},
        {"mean?", "[mean:100 meant:85 ]"},
        {"mean 5", "[mean:100 meant:85 ]"},
        {"mean\t", "[mean:100 meant:70 ]"},
        {"mean\u3000", "[mean:100 meant:70 ]"},
        {"mean of the ", "[mean:100 meant:70 ]"},
        {"mean of the", "[mean:100 meant:70 ][the:100 theta:85 ]"},
        {"the of ", ""},
        {"t-test ", "[t-test:100 ][test:100 ]"},
        {"chi-square ", "[chi-square:100 ][chi:100 chi-square:70 ][square:100 ]"},
        {"values ", "[value:100 ]"},
        {"What's the mean ", "[mean:100 meant:70 ]"},
        {"x-a ", "[]"},  // parts of one byte are skipped; the word itself has no match
        {"two-sample-size ", "[][two:100 ][sample:100 sample-size:70 ][]"},
    };
    // Weight 100 is the word itself, and longer words starting with it get 70, or 85 while it is
    // still being typed. Only white space after the word completes it: "mean?" and "mean 5" still
    // give 85. A stop word is dropped once complete, but a last "the" is kept because it may
    // become "theta". A hyphenated word gives a list for the whole and then one for each part.
    for (const Case& c : cases) EXPECT_EQ(weights_of(query_word_lists(ix, c.query)), c.lists) << "'" << c.query << "'";

    // Only the first 12 words are read; the 12th is the one being typed.
    std::string fifteen;
    for (int i = 0; i < 11; ++i) fifteen += "zz ";
    fifteen += "mean mean mean mean";
    EXPECT_EQ(weights_of(query_word_lists(ix, fifteen)),
              "[][][][][][][][][][][][mean:100 meant:85 ]");
    // Stop words count toward the 12.
    std::string stops;
    // These twelve use up the whole allowance, so "mean" is never reached.
    for (int i = 0; i < 12; ++i) stops += "the ";
    EXPECT_EQ(weights_of(query_word_lists(ix, stops + "mean ")), "");
    // The first 200 characters are read; the 200th decides whether the last word is being typed.
    EXPECT_EQ(weights_of(query_word_lists(ix, std::string(196, ' ') + "mean meant")), "[mean:100 meant:85 ]");
    // After 196 spaces "mean" fills characters 197 to 200 and ends the text read, so it counts as
    // being typed. After 195 the 200th character is the space behind it, which completes the word.
    EXPECT_EQ(weights_of(query_word_lists(ix, std::string(195, ' ') + "mean meant")), "[mean:100 meant:70 ]");
}

Model snippet_model() {
    Model m;
    m.pack.model = "search-snippets";
    m.pack.version = "1";
    Procedure a = procedure("alpha_test", "Alpha test", "", "the alpha method");
    // The second template has 8 + 147 + 6 = 161 characters, one more than a snippet keeps.
    a.templates = {std::string(160, 'z') + " ignored words", "Exactly " + std::string(147, 'q') + " omega"};
    // 143 + 17 = 160 characters, the longest text that is shown whole.
    a.questions = {std::string(143, 'y') + " beta gamma delta"};
    Procedure b = procedure("welch_t_test", "Welch t test", "hypothesis tests", "Welch");
    b.templates = {"compare two means"};
    Procedure c = procedure("ab", "Ab", "", "abc");
    Procedure d = procedure("abc_thing", "Abc thing", "", "xyz");
    m.pack.procedures = {a, b, c, d};
    return m;
}

TEST(ScoredSearch, SnippetsAndBonuses) {
    static const Model model = snippet_model();
    // The first snippet text holding a query term; cut to 160 characters and an ellipsis.
    auto first = hits_of(search_capabilities(model, "omega ", 60));
    ASSERT_EQ(first.size(), 1u);
    // 161 characters: the first 160 and an ellipsis.
    EXPECT_EQ(first.at(0).get("snippet").as_string(), "Exactly " + std::string(147, 'q') + " omeg\u2026");
    auto beta = hits_of(search_capabilities(model, "gamma ", 60));
    ASSERT_EQ(beta.size(), 1u);
    EXPECT_EQ(beta.at(0).get("snippet").as_string(), std::string(143, 'y') + " beta gamma delta");  // 160: whole
    auto summary = hits_of(search_capabilities(model, "alpha ", 60));
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary.at(0).get("snippet").as_string(), "the alpha method");
    // The procedure's topic is empty, and the hit reports it as "other".
    EXPECT_EQ(summary.at(0).get("topic").as_string(), "other");
    EXPECT_EQ(summary.at(0).get("kind").as_string(), "procedure");

    // A query naming a key in words, any case: 10 more than the same words otherwise.
    auto score_of = [](const json::Value& hits, std::string_view key) {
        for (const json::Value& h : hits.items())
            if (h.get("key").as_string() == key) return h.get("score").if_number()->to_double();
        // ADD_FAILURE records the miss and goes on; a fatal assertion cannot be used in a function
        // that returns a value.
        ADD_FAILURE() << "no hit " << key;
        return 0.0;
    };
    auto welch = hits_of(search_capabilities(model, "Welch T Test", 60));
    auto welch2 = hits_of(search_capabilities(model, "test welch t", 60));
    EXPECT_EQ(keys_of(search_capabilities(model, "Welch T Test", 60)), "welch_t_test alpha_test");
    // Both queries hold the same words, but only the first has them in the order of the key. Each
    // score is rounded to three decimals, so the difference can be off by about 0.001.
    EXPECT_NEAR(score_of(welch, "welch_t_test") - score_of(welch2, "welch_t_test"), 10.0, 0.002);
    EXPECT_NEAR(score_of(welch, "alpha_test"), score_of(welch2, "alpha_test"), 0.002);

    // Two characters never earn the name bonus; three do.
    EXPECT_EQ(keys_of(search_capabilities(model, "ab", 60)), "ab abc_thing");
    auto ab = hits_of(search_capabilities(model, "ab ", 60));
    auto abc = hits_of(search_capabilities(model, "abc ", 60));
    ASSERT_EQ(ab.size(), 1u);  // complete two-character words match only themselves
    ASSERT_GT(abc.size(), 0u);
    EXPECT_EQ(abc.at(0).get("key").as_string(), "abc_thing");

    // Limits.
    EXPECT_EQ(keys_of(search_capabilities(model, "ab", 1)), "ab");
    // A limit of zero still gives a valid empty array.
    EXPECT_EQ(search_capabilities(model, "ab", 0), "[]");
    EXPECT_EQ(keys_of(search_capabilities(model, "ab", 1000)), "ab abc_thing");
}

TEST(ScoredSearch, BadQueries) {
    static const Model model{search_test::reference_pack("search-bad-queries"), {}, {}};
    // The trailing spaces matter: without one, the last stop word would count as being typed and
    // could match longer words.
    for (const char* q : {"", " ", "\t\n", "the ", "of the and ", "???", "[1, 2, 3]", "12345", "\u00a0\u3000"})
        EXPECT_EQ(search_capabilities(model, q, 60), "[]") << "'" << q << "'";

    // Long, odd and random queries give clean JSON and never more than the limit.
    std::mt19937 rng(7);
    std::vector<std::string> queries = {std::string(100000, 'm'), std::string(5000, ' ') + "mean",
                                        "mean " + std::string(300, '-'), "\xff\xfe\xfd mean \xc3", "m\u0301ean \u202e",
                                        std::string(2000, '['), "\U0010FFFF\U0001F600 mean"};
    for (int i = 0; i < 200; ++i) {
        std::string q;
        // Lengths run from 0 to 299, so some queries are empty and others pass the 200 characters
        // that are read. The fixed seed repeats the same bytes on each run.
        const int len = static_cast<int>(rng() % 300);
        for (int j = 0; j < len; ++j) q.push_back(static_cast<char>(rng() % 256));
        queries.push_back(q);
    }
    for (const std::string& q : queries) {
        const std::string text = search_capabilities(model, q, 3);
        const json::Value hits = hits_of(text);
        EXPECT_LE(hits.size(), 3u);
        for (const json::Value& h : hits.items()) EXPECT_GT(h.get("score").if_number()->to_double(), 0.0);
    }
    // "mean" starts far beyond the 200th character, so the query reads as blank.
    EXPECT_EQ(keys_of(search_capabilities(model, std::string(5000, ' ') + "mean", 60)), "");
}

}  // namespace
}  // namespace qv
