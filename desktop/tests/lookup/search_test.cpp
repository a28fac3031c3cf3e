// The search bridge (cache, order, truncation, catalogue titles) over a fake
// engine and over the real one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup/search_bridge.h"

namespace qv::desktop {
namespace {

// A fake engine search that records what it was asked and answers a fixed text.
struct FakeSearch {
    // Read at call time, so a test can change it after handing out the function.
    std::string reply = "[]";
    std::vector<std::pair<std::string, std::size_t>> calls;
    // The returned function keeps a pointer to this object, which must outlive it. Copies of the
    // function log into the same calls list.
    EngineSearch fn() {
        return [this](std::string_view q, std::size_t limit) {
            calls.emplace_back(std::string(q), limit);
            return reply;
        };
    }
};

// Keeps the order of the hits, so comparing the result checks the ranking as well.
std::vector<std::string> keys(const std::vector<SearchHit>& hits) {
    std::vector<std::string> out;
    for (const SearchHit& h : hits) out.push_back(h.key);
    return out;
}

TEST(SearchBridge, CacheKeysOnTheSentQueryAndLimit) {
    FakeSearch fake;
    fake.reply = R"([{"key":"mean","name":"m","score":2.0}])";
    SearchCache cache;
    EngineSearch engine = fake.fn();

    // A query of blanks alone, the ideographic space U+3000 included, is answered before the
    // engine or the cache is touched.
    EXPECT_TRUE(search_model_with("   ", 60, engine, cache).empty());
    EXPECT_TRUE(search_model_with(" \u3000\t", 60, engine, cache).empty());
    EXPECT_TRUE(fake.calls.empty());
    std::vector<SearchHit> probe;
    EXPECT_FALSE(cache.lookup("   ", 60, probe));

    EXPECT_EQ(keys(search_model_with("mean", 60, engine, cache)), std::vector<std::string>{"mean"});
    // Leading blanks are removed before the cache is asked, so this is the same query as the line
    // above and the engine still has one call.
    EXPECT_EQ(keys(search_model_with("  mean", 60, engine, cache)), std::vector<std::string>{"mean"});
    ASSERT_EQ(fake.calls.size(), 1u);
    search_model_with("mean ", 60, engine, cache);
    ASSERT_EQ(fake.calls.size(), 2u);
    EXPECT_EQ(fake.calls[1].first, "mean ");  // the trailing blank is sent

    // The limit belongs to the key, so 6 is call three. Going back to 60 is call four although
    // call two asked the same: the search in between displaced that entry.
    search_model_with("mean ", 6, engine, cache);
    search_model_with("mean ", 60, engine, cache);
    EXPECT_EQ(fake.calls.size(), 4u);
    EXPECT_EQ(fake.calls[2].second, 6u);
}

TEST(SearchBridge, OrderTruncationAndOddHits) {
    FakeSearch fake;
    // Seven hits, of which five survive: the one without a key and the one whose key is a number
    // are dropped. The overflowing 1e999 and the text "high" both become score 0.
    fake.reply = R"([
        {"key":"median","name":"x","score":1.5},
        {"key":"mean","name":"x","score":1.5},
        {"name":"no key","score":9},
        {"key":7,"score":9},
        {"key":"zz_unknown","name":"Engine name","topic":"engine topic","score":1e999},
        {"key":"yy_unknown","name":"","score":"high"},
        {"key":"mode","score":3.25}
    ])";
    SearchCache cache;
    std::vector<SearchHit> hits = search_model_with("m", 60, fake.fn(), cache);
    // Highest score first, equal scores by key: mean precedes median at 1.5 although the reply
    // lists it second, and yy_unknown precedes zz_unknown at 0.
    EXPECT_EQ(keys(hits), (std::vector<std::string>{"mode", "mean", "median", "yy_unknown", "zz_unknown"}));
    EXPECT_FLOAT_EQ(hits[0].score, 3.25f);
    EXPECT_EQ(hits[3].score, 0.0f);
    EXPECT_EQ(hits[4].score, 0.0f);
    // Catalogue titles and topics where it lists the key; the engine's otherwise.
    EXPECT_EQ(hits[1].title, "Arithmetic mean");
    EXPECT_EQ(hits[1].topic, "Descriptive statistics");
    EXPECT_EQ(hits[1].model_name, "Statistics");
    EXPECT_EQ(hits[1].model, "statistics");
    EXPECT_EQ(hits[4].title, "Engine name");
    EXPECT_EQ(hits[4].topic, "engine topic");
    // An empty name falls back to the key, and a missing topic stays empty.
    EXPECT_EQ(hits[3].title, "yy_unknown");
    EXPECT_EQ(hits[3].topic, "");

    EXPECT_EQ(search_model_with("m", 2, fake.fn(), cache).size(), 2u);
    EXPECT_TRUE(search_model_with("m", 0, fake.fn(), cache).empty());
    std::vector<SearchHit> cached;
    EXPECT_TRUE(cache.lookup("m", 0, cached));  // the empty result is cached too

    // Text that is no JSON, and below it JSON that is no array, give an empty result instead of an
    // error. The empty result for "q" is cached like any other.
    fake.reply = "not json";
    EXPECT_TRUE(search_model_with("q", 60, fake.fn(), cache).empty());
    EXPECT_TRUE(cache.lookup("q", 60, cached));
    fake.reply = R"({"key":"mean"})";
    EXPECT_TRUE(search_model_with("r", 60, fake.fn(), cache).empty());
}

TEST(SearchBridge, AnAbandonedCacheIsBypassed) {
    FakeSearch fake;
    fake.reply = R"([{"key":"mean","score":1}])";
    SearchCache cache;
    search_model_with("mean", 60, fake.fn(), cache);
    cache.abandon();
    EXPECT_EQ(keys(search_model_with("mean", 60, fake.fn(), cache)), std::vector<std::string>{"mean"});
    EXPECT_EQ(keys(search_model_with("mean", 60, fake.fn(), cache)), std::vector<std::string>{"mean"});
    // One call before abandon() and two after it. A cache still being read would have left the
    // count at 1, one still being filled at 2.
    EXPECT_EQ(fake.calls.size(), 3u);
}

TEST(SearchBridge, SearchHitRecords) {
    // For this model the catalogue's title and topic win over the ones passed in. For a model it
    // does not cover, below, the passed topic stays, an empty title becomes the key and the model
    // id serves as its name.
    SearchHit h = search_hit(kModelId, "one_way_anova", "ignored", 2.5f, "ignored");
    EXPECT_EQ(h.title, "One-way ANOVA");
    EXPECT_EQ(h.topic, "Analysis of variance");
    SearchHit other = search_hit("chemistry", "x", "", 0.0f, "t");
    EXPECT_EQ(other.title, "x");
    EXPECT_EQ(other.topic, "t");
    EXPECT_EQ(other.model_name, "chemistry");
    SearchHit copy = clone_search_hit(h);
    EXPECT_EQ(copy.key, h.key);
    EXPECT_EQ(copy.score, h.score);
}

TEST(SearchBridge, TheStatisticsModel) {
    std::vector<SearchHit> mean = search_model("mean", 60);
    ASSERT_FALSE(mean.empty());
    EXPECT_EQ(mean[0].key, "mean");
    EXPECT_LE(mean.size(), 60u);
    // Starts at 1 to compare neighbours; equal scores are allowed.
    for (std::size_t i = 1; i < mean.size(); ++i) EXPECT_GE(mean[i - 1].score, mean[i].score);

    std::vector<SearchHit> typo = search_model("avrage", 60);
    ASSERT_GE(typo.size(), 1u);
    bool found = false;
    // The misspelt word must still bring up the mean among the first three hits, and the size test
    // keeps shorter lists in bounds.
    for (std::size_t i = 0; i < typo.size() && i < 3; ++i) found |= typo[i].key == "mean";
    EXPECT_TRUE(found) << (typo.empty() ? "" : typo[0].key);
    EXPECT_LE(search_model("standard deviation", 6).size(), 6u);
}

}  // namespace
}  // namespace qv::desktop
