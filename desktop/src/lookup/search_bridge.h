// The search bridge: the desktop's one road to the engine's capability
// search. Hits get their titles and topics from the catalogue, are ordered
// (score, then model, then key), cut to the limit, and the last result is
// kept in a one-entry cache, so an unchanged query costs a copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "data/program_names.h"
#include "text/utf8.h"

namespace qv::desktop {

struct SearchHit {
    std::string key;
    std::string title;       // catalogue title, else the engine's name, else the key
    std::string topic;       // catalogue topic, else the engine's topic text
    std::string model_name;  // the catalogue entry's display, else the model id
    std::string_view model;  // static text, never owned
    float score = 0.0f;
};

// One display record; title and topic from the catalogue when it lists the key.
SearchHit search_hit(std::string_view model, std::string_view key, std::string_view name, float score,
                     std::string_view topic);
SearchHit clone_search_hit(const SearchHit& hit);

// The ordered hits of the statistics model for the search box's text, at
// most `limit`. The text loses its leading white space only (a query that
// does not end in white space has its last word still being typed).
std::vector<SearchHit> search_model(std::string_view query, std::uint64_t limit);

// ---- The pieces, for tests and benchmarks ----

// The engine's search: hits JSON text for (query, limit).
using EngineSearch = std::function<std::string(std::string_view query, std::size_t limit)>;

// The one-entry cache. An abandoned lock (a failure while it was held)
// makes lookups miss and stores do nothing.
class SearchCache {
public:
    // A copy of the cached hits for exactly this query and limit.
    bool lookup(std::string_view query, std::uint64_t limit, std::vector<SearchHit>& out);
    void store(std::string_view query, std::uint64_t limit, const std::vector<SearchHit>& hits);
    // Marks the lock abandoned (what a failure while holding it leaves).
    void abandon();
    bool abandoned() const;

private:
    mutable std::mutex mutex_;
    bool abandoned_ = false;
    bool filled_ = false;
    std::string query_;
    std::uint64_t limit_ = 0;
    std::vector<SearchHit> hits_;
};

// search_model over a given engine search and cache.
std::vector<SearchHit> search_model_with(std::string_view query, std::uint64_t limit, const EngineSearch& engine,
                                         SearchCache& cache);

// The engine's hit list read into records (unordered), and the order.
std::vector<SearchHit> read_engine_hits(std::string_view hits_json);
void order_hits(std::vector<SearchHit>& hits);

}  // namespace qv::desktop
