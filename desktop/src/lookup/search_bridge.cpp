/*
 * Turns the engine's JSON hits into display records and hands them out ordered and cut to a limit.
 * A search asks the one-entry cache first; on a miss it runs the engine, reads, orders and cuts
 * the hits, then stores the finished list. The cache is shared between calling threads and guarded
 * by its mutex, which is not held while the engine runs, so two threads may both search for the
 * same query.
 */
#include "lookup/search_bridge.h"

#include <algorithm>
#include <cmath>

#include "data/catalogue.h"
#include "json/json.h"
#include "stats_model/registration.h"
#include "search/scored_search.h"

namespace qv::desktop {

namespace {

std::string_view static_model(std::string_view model) {
    // The record keeps the model id as static text; only registered ids (and
    // literals) are passed in.
    return model;
}

float read_score(const json::Value& v) {
    const json::Number* n = v.if_number();
    if (!n) return 0.0f;
    json::DoubleRead d = n->read_double();
    if (d.range != json::Range::InRange && d.range != json::Range::Underflow) return 0.0f;
    // A double beyond float's range, such as 1e300, ends as 0 instead of infinity, so the scores
    // that order_hits compares stay finite.
    const float f = static_cast<float>(d.value);
    return std::isfinite(f) ? f : 0.0f;
}

SearchCache& shared_cache() {
    static SearchCache* cache = new SearchCache();  // never destroyed: workers may search at exit
    return *cache;
}

}  // namespace

SearchHit search_hit(std::string_view model, std::string_view key, std::string_view name, float score,
                     std::string_view topic) {
    SearchHit hit;
    hit.key = std::string(key);
    // The record holds only a view here, so the text behind model must outlive the hit and its
    // copies; the other texts are owned.
    hit.model = static_model(model);
    hit.score = score;
    const IndexModel* entry = find_catalogue_entry(load_catalogue(), model);
    // An unknown model gives an empty result, which takes the same fallback as a key the catalogue
    // does not list.
    CatalogueCap found = entry ? find_catalogue_cap(*entry, key) : CatalogueCap{};
    if (found.cap) {
        hit.title = found.cap->title;
        hit.topic = found.topic->name;
    } else {
        hit.title = std::string(name.empty() ? key : name);
        hit.topic = std::string(topic);
    }
    hit.model_name = entry ? entry->display : std::string(model);
    return hit;
}

SearchHit clone_search_hit(const SearchHit& hit) { return hit; }

bool SearchCache::lookup(std::string_view query, std::uint64_t limit, std::vector<SearchHit>& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    // On a miss, out is left untouched. The query must match exactly, so "mean" and "mean " are
    // different entries.
    if (abandoned_ || !filled_ || query_ != query || limit_ != limit) return false;
    try {
        out.clear();
        out.reserve(hits_.size());
        for (const SearchHit& h : hits_) out.push_back(clone_search_hit(h));
    } catch (...) {
        abandoned_ = true;  // a failure while holding the lock: bypass the cache from now on
        throw;
    }
    return true;
}

void SearchCache::store(std::string_view query, std::uint64_t limit, const std::vector<SearchHit>& hits) {
    // Copying happens before the lock is taken: if it throws, the old entry is still whole and the
    // cache is not abandoned.
    std::vector<SearchHit> copy;
    copy.reserve(hits.size());
    for (const SearchHit& h : hits) copy.push_back(clone_search_hit(h));
    std::string text(query);
    // Declared after copy and text, so it is destroyed before them; they free the swapped-out
    // entry once the mutex is released.
    std::lock_guard<std::mutex> lock(mutex_);
    if (abandoned_) return;
    // The old entry is released outside the lock.
    query_.swap(text);
    hits_.swap(copy);
    limit_ = limit;
    filled_ = true;
}

void SearchCache::abandon() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Nothing sets this back to false, so the cache stays bypassed for good.
    abandoned_ = true;
}

bool SearchCache::abandoned() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return abandoned_;
}

std::vector<SearchHit> read_engine_hits(std::string_view hits_json) {
    std::vector<SearchHit> hits;
    json::ParseResult parsed = json::parse(hits_json);
    if (!parsed.ok() || !parsed.value().is_array()) return hits;
    for (const json::Value& e : parsed.value().items()) {
        const json::Value& key = e.get("key");
        // The key identifies a capability, so an entry without one is skipped; a missing name,
        // topic or score only falls back to a default.
        if (!key.is_string()) continue;
        const json::Value& name = e.get("name");
        const json::Value& topic = e.get("topic");
        hits.push_back(search_hit(kModelId, *key.if_string(), name.is_string() ? *name.if_string() : "",
                                  read_score(e.get("score")), topic.is_string() ? *topic.if_string() : ""));
    }
    return hits;
}

void order_hits(std::vector<SearchHit>& hits) {
    // Higher score first; equal (or unordered) scores by model, then key, in byte order.
    std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
        // Scores 0.9 "b", 0.9 "a" and 1.2 "c" of one model come out as "c", "a", "b".
        if (a.score > b.score) return true;
        if (b.score > a.score) return false;
        if (a.model != b.model) return a.model < b.model;
        return a.key < b.key;
    });
}

std::vector<SearchHit> search_model_with(std::string_view query, std::uint64_t limit, const EngineSearch& engine,
                                         SearchCache& cache) {
    const std::string_view sent = utf8::trim_left(query);
    // A blank query returns before it reaches the cache or the engine, so the cached entry
    // survives it.
    if (utf8::trim_right(sent).empty()) return {};
    std::vector<SearchHit> hits;
    if (cache.lookup(sent, limit, hits)) return hits;
    hits = read_engine_hits(engine(sent, static_cast<std::size_t>(limit)));
    order_hits(hits);
    // Cutting after ordering keeps the best hits, even if the engine returns more than the limit
    // or in another order.
    if (hits.size() > limit) hits.resize(static_cast<std::size_t>(limit));
    cache.store(sent, limit, hits);
    return hits;
}

std::vector<SearchHit> search_model(std::string_view query, std::uint64_t limit) {
    static const EngineSearch engine = [](std::string_view q, std::size_t n) {
        // Runs only on a cache miss, and makes sure the model is there before statistics_model()
        // is used.
        stats::ensure_statistics_model();
        return search_capabilities(stats::statistics_model(), q, n);
    };
    return search_model_with(query, limit, engine, shared_cache());
}

}  // namespace qv::desktop
