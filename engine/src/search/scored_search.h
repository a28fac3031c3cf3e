// Scored search of a model's capabilities: the search box's query read into
// weighted words, every document scored, bonuses for the capability's name
// and key, and the best hits written as JSON.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/pack.h"
#include "search/expand.h"
#include "search/index.h"

namespace qv {

struct ScoredDocument {
    uint64_t document = 0;  // position in the index's documents
    float score = 0.0f;     // always greater than 0
};
// The question reader's name for the same record.
using DocumentScore = ScoredDocument;

// Query limits.
inline constexpr std::size_t kQueryChars = 200;
inline constexpr std::size_t kQueryWords = 12;
inline constexpr std::size_t kSnippetChars = 160;

// Every document that scores above 0 against the word lists (one list of
// expansions per query word), best first, then by key.
std::vector<ScoredDocument> score_documents(const SearchIndex& index,
                                            const std::vector<std::vector<WordMatch>>& query_words);

// The query's word lists as the search box reads them (stop words skipped,
// hyphen parts added, the last word expanded as being typed unless the
// query ends in white space).
std::vector<std::vector<WordMatch>> query_word_lists(const SearchIndex& index, std::string_view query);

// The hits of a query as compact JSON text: an array of at most `limit`
// objects {"key", "name", "kind", "topic", "score", "snippet"}, best first;
// "[]" when nothing matches (or the limit is 0).
std::string search_capabilities(const Model& model, std::string_view query, std::size_t limit);
// The same over an index already at hand.
std::string search_index(const SearchIndex& index, std::string_view query, std::size_t limit);

}  // namespace qv
