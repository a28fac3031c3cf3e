// The search index of one model: one document per capability with weighted
// word fields, the vocabulary and its inverse document frequencies, plus
// what the question reader needs of the model's capabilities (name words,
// input symbols, input signatures).
//
// An index is immutable once built and shared through a process-wide cache
// of at most 64 entries; the cache's lock is never held while an index is
// built, and a model's index is built once however many threads ask at once.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/pack.h"
#include "search/tokens.h"

namespace qv {

using WordSet = std::set<std::string, std::less<>>;

struct IndexField {
    float weight = 0.0f;
    WordSet words;  // the content words of the field's texts, each once
};

struct SearchDocument {
    std::string key;
    std::string name;
    std::string topic;  // as a hit shows it
    std::vector<IndexField> fields;
    std::vector<std::string> snippet_texts;
    std::string summary;
    std::string kind;   // "procedure" or "formula"

    // Derived by link_index: the content words of each snippet text, sorted.
    std::vector<std::vector<std::string>> snippet_words;
};

struct NameWords {
    std::vector<std::string> words;  // the distinct content words of the name, sorted
    float idf_total = 0.0f;          // their idf values added in that order
};

// One (type, kind) pair of a procedure input; ordered by type, then kind.
struct InputKind {
    std::string type;
    std::string kind;
    friend bool operator==(const InputKind&, const InputKind&) = default;
    friend std::strong_ordering operator<=>(const InputKind&, const InputKind&) = default;
};
using InputSignature = std::vector<InputKind>;

// Where a vocabulary word occurs: a document and the largest weight among
// that document's fields holding the word.
struct Posting {
    uint32_t document = 0;
    float weight = 0.0f;
};

struct SearchIndex {
    std::vector<SearchDocument> documents;    // formulas, then procedures, in pack order
    std::vector<std::string> vocabulary;      // every distinct word, ascending bytes
    std::vector<NameWords> name_words;        // one per document
    std::map<std::string, float, std::less<>> idf;
    WordSet input_symbols;                    // lower-case formula symbols and procedure inputs
    std::map<InputSignature, std::vector<std::string>> input_signatures;

    // Derived from documents, vocabulary and idf by link_index: per
    // vocabulary word, its idf and its postings in document order.
    std::vector<float> vocabulary_idf;
    std::vector<std::vector<Posting>> postings;
    // The words of the fields that name a capability, its topic, inputs and
    // results (weight 1.5 or more; not example questions or method text), sorted.
    std::vector<std::string> naming_words;
    // Made by build_index for the reader, which asks of them on every question:
    // the content words of every procedure keyword, in pack order, and the
    // words that the procedures' input and result meanings and assumptions use.
    std::vector<std::vector<std::string>> keyword_words;
    WordSet meaning_words;

    // The idf of a word, 0 when it has none.
    float idf_of(std::string_view word) const noexcept;
    // The position of a word in the vocabulary, or npos.
    std::size_t vocabulary_position(std::string_view word) const noexcept;
};

// The model's shared index, from the cache or newly built.
std::shared_ptr<const SearchIndex> index_for_model(const Model& model);

// A new index of the model's capabilities.
SearchIndex build_index(const Model& model);
SearchIndex build_index(const Pack& pack);

// Fills the derived lookup tables (postings, per-word idf, snippet words) of
// an index whose documents, vocabulary and idf are set (build_index does
// this; a hand-made index needs it too).
void link_index(SearchIndex& index);

// One weighted field: the content words of all the texts.
IndexField index_field(const std::vector<std::string>& texts, float weight);

// The sorted (type, kind) pairs of a procedure's inputs (an empty type reads
// as "number"), of all of them or of the required ones only.
InputSignature collect_input_kinds(const std::vector<ProcedureInput>& inputs, bool required_only);

// The first record of the list with exactly this key, or null.
const Procedure* find_capability(const std::vector<Procedure>& list, std::string_view key) noexcept;
const Formula* find_capability(const std::vector<Formula>& list, std::string_view key) noexcept;

// The cache key of a model's content: SipHash-1-3 of its id, version, form
// count, formula keys and procedure keys, names and sizes.
uint64_t model_fingerprint(const Pack& pack);

// How many indexes this process has built (for tests and benchmarks).
uint64_t index_build_count() noexcept;

}  // namespace qv
