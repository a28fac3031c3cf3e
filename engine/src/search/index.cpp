/*
 * Builds the searchable form of a pack and keeps finished indexes for reuse. build_index turns
 * formulas and then procedures into documents of weighted word sets, counts the documents each
 * word occurs in, derives idf values and the sorted vocabulary, and ends with link_index, which
 * resolves words to vocabulary positions. index_for_model finds an index by model address and
 * content fingerprint under one mutex: it returns a stored index, waits for a build under way, or
 * builds one itself with the lock released. Postings and name words refer to documents by
 * position, so the document order must stay fixed after the build.
 */
#include "search/index.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "search/siphash.h"
#include "search/tokens.h"

namespace qv {

namespace {

std::string underscores_as_spaces(std::string_view s) {
    std::string out(s);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

SearchDocument procedure_document(const Procedure& p) {
    SearchDocument d;
    d.key = p.key;
    d.name = p.name;
    // The fallback is for display only. The topic field below is made from p.topic itself, so an
    // empty topic does not make the procedure searchable under "other".
    d.topic = p.topic.empty() ? "other" : underscores_as_spaces(p.topic);
    d.kind = "procedure";

    std::vector<std::string> meanings;
    for (const ProcedureInput& in : p.inputs) meanings.push_back(in.meaning);
    for (const ProcedureOutput& out : p.outputs) meanings.push_back(out.meaning);
    std::vector<std::string> phrases = p.templates;
    phrases.insert(phrases.end(), p.questions.begin(), p.questions.end());

    // The weights do more than rank: link_index takes the words of fields weighing 1.5 or more as
    // naming words. Moving a weight across that line changes that set as well as the scores.
    d.fields.push_back(index_field({p.name}, 4.0f));
    // The key is split at its underscores so that its parts are indexed as words:
    // "net_present_value" is read as "net present value".
    d.fields.push_back(index_field({underscores_as_spaces(p.key)}, 3.5f));
    d.fields.push_back(index_field(p.keywords, 3.0f));
    d.fields.push_back(index_field({underscores_as_spaces(p.topic)}, 2.0f));
    d.fields.push_back(index_field(meanings, 1.5f));
    d.fields.push_back(index_field(phrases, 1.0f));
    d.fields.push_back(index_field({p.method}, 0.7f));

    // The phrases are moved away here, so their field has to be made first. The method text goes
    // last because snippet_of takes the first text that matches, which favours a template or
    // question.
    d.snippet_texts = std::move(phrases);
    d.snippet_texts.push_back(p.method);
    d.summary = p.method;
    return d;
}

SearchDocument formula_document(const Formula& f) {
    SearchDocument d;
    d.key = f.key;
    d.name = f.name;
    d.topic = f.family.empty() ? "formulas" : underscores_as_spaces(f.family);
    d.kind = "formula";

    std::vector<std::string> symbols;
    // Only the description and kind of a symbol become searchable words here; its name goes into
    // input_symbols in build_index.
    for (const FormulaSymbol& s : f.symbols) symbols.push_back(s.desc + " " + underscores_as_spaces(s.kind));

    d.fields.push_back(index_field({f.name}, 4.0f));
    d.fields.push_back(index_field({underscores_as_spaces(f.key)}, 3.5f));
    d.fields.push_back(index_field({underscores_as_spaces(f.family)}, 2.0f));
    d.fields.push_back(index_field(symbols, 1.5f));
    d.fields.push_back(index_field(f.examples, 1.0f));
    d.fields.push_back(index_field(f.assumptions, 0.7f));

    d.snippet_texts = f.examples;
    // The equation can be shown as a snippet, but no field is made from it, so it adds nothing to
    // the score.
    d.snippet_texts.push_back(f.equation);
    d.summary = f.equation;
    return d;
}

// ln(1 + N / df) in single precision. The logarithm is taken in double and
// rounded once to float, so every machine gets the same bits whatever its
// logf does.
float inverse_document_frequency(std::size_t documents, std::size_t df) {
    // df must not be 0; build_index passes only words it has counted at least once. With 10
    // documents, a word in 2 of them gets ln(6), about 1.79, and a word in all of them still gets
    // ln(2), about 0.69.
    const float ratio = static_cast<float>(documents) / static_cast<float>(df);
    const float x = 1.0f + ratio;
    return static_cast<float>(std::log(static_cast<double>(x)));
}

// ---- The cache ----

using IndexRef = std::shared_ptr<const SearchIndex>;

// The model pointer is only compared, and the entry does not own the model. The fingerprint is
// checked with it because another model may later occupy the same address, or the same object may
// get new content.
struct CacheEntry {
    const Model* model;
    uint64_t fingerprint;
    IndexRef index;
};

// A build under way: later callers for the same model wait for it instead
// of building a second copy.
struct PendingBuild {
    const Model* model;
    uint64_t fingerprint;
    std::shared_future<IndexRef> result;
};

constexpr std::size_t kCacheEntries = 64;

struct IndexCache {
    std::mutex mutex;
    std::vector<CacheEntry> entries;  // oldest first
    std::vector<PendingBuild> pending;
};

IndexCache& index_cache() {
    // Never destroyed: worker threads may still search while the process exits.
    static IndexCache* cache = new IndexCache;
    return *cache;
}

std::atomic<uint64_t> g_builds{0};

// The byte 0xFF does not occur in valid UTF-8, so it marks where a text ends: "ab", "c" and "a",
// "bc" give different streams.
void put_text(std::string& stream, std::string_view text) {
    stream.append(text);
    stream.push_back(static_cast<char>(0xFF));
}

// Always eight bytes, lowest first, whatever the machine's byte order: 258 is written as 02 01 and
// six zero bytes. The fixed width makes an end mark unnecessary.
void put_count(std::string& stream, uint64_t n) {
    for (int i = 0; i < 8; ++i) stream.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
}

}  // namespace

float SearchIndex::idf_of(std::string_view word) const noexcept {
    auto it = idf.find(word);
    return it == idf.end() ? 0.0f : it->second;
}

std::size_t SearchIndex::vocabulary_position(std::string_view word) const noexcept {
    // Binary search, so the vocabulary must be in ascending byte order. It finds the first word
    // not less than the one asked for, which is why equality is still checked below.
    auto it = std::lower_bound(vocabulary.begin(), vocabulary.end(), word,
                               [](const std::string& a, std::string_view b) { return std::string_view(a) < b; });
    if (it == vocabulary.end() || *it != word) return std::string::npos;
    return static_cast<std::size_t>(it - vocabulary.begin());
}

IndexField index_field(const std::vector<std::string>& texts, float weight) {
    IndexField f;
    f.weight = weight;
    // The set drops repeats, so a word used in ten of the texts weighs no more than one used once.
    for (const std::string& t : texts)
        for (std::string& w : content_words(t)) f.words.insert(std::move(w));
    return f;
}

InputSignature collect_input_kinds(const std::vector<ProcedureInput>& inputs, bool required_only) {
    InputSignature sig;
    for (const ProcedureInput& in : inputs) {
        if (required_only && !in.required) continue;
        sig.push_back(InputKind{in.type.empty() ? "number" : in.type, in.kind});
    }
    // Sorting lets procedures that list the same inputs in different orders share one map key.
    // Duplicates stay, so two inputs of one kind differ from a single one.
    std::stable_sort(sig.begin(), sig.end(), [](const InputKind& a, const InputKind& b) { return a < b; });
    return sig;
}

// The result points into the list and is valid only while the list lives and is not reallocated.
const Procedure* find_capability(const std::vector<Procedure>& list, std::string_view key) noexcept {
    for (const Procedure& p : list)
        if (p.key == key) return &p;
    return nullptr;
}

const Formula* find_capability(const std::vector<Formula>& list, std::string_view key) noexcept {
    for (const Formula& f : list)
        if (f.key == key) return &f;
    return nullptr;
}

// Each table filled here is reset first, so the function can run again on the same index. The
// vocabulary must already be sorted, as the positions are found by binary search.
void link_index(SearchIndex& index) {
    const std::size_t v = index.vocabulary.size();
    index.vocabulary_idf.assign(v, 0.0f);
    for (std::size_t i = 0; i < v; ++i) index.vocabulary_idf[i] = index.idf_of(index.vocabulary[i]);
    index.postings.assign(v, {});
    std::unordered_map<std::size_t, float> best;  // vocabulary position -> largest field weight
    for (std::size_t d = 0; d < index.documents.size(); ++d) {
        SearchDocument& doc = index.documents[d];
        doc.snippet_words.clear();
        for (const std::string& text : doc.snippet_texts) {
            std::vector<std::string> words = content_words(text);
            std::sort(words.begin(), words.end());
            words.erase(std::unique(words.begin(), words.end()), words.end());
            // One entry is added per snippet text, even when it has no words; snippet_of relies on
            // the two lists having equal length.
            doc.snippet_words.push_back(std::move(words));
        }
        best.clear();
        for (const IndexField& f : index.documents[d].fields) {
            for (const std::string& w : f.words) {
                const std::size_t pos = index.vocabulary_position(w);
                // In a hand-made index a field may hold words the vocabulary lacks; they get no
                // posting.
                if (pos == std::string::npos) continue;
                // A word in a name (4.0) and also in the method text (0.7) gives one posting with
                // weight 4.0.
                auto [it, fresh] = best.try_emplace(pos, f.weight);
                if (!fresh) it->second = std::max(it->second, f.weight);
            }
        }
        // The map's order is unspecified, but each position receives at most one posting per
        // document and documents are visited in ascending order, so every posting list stays in
        // document order.
        for (const auto& [pos, weight] : best)
            index.postings[pos].push_back(Posting{static_cast<uint32_t>(d), weight});
    }
    WordSet naming;
    for (const SearchDocument& d : index.documents)
        for (const IndexField& f : d.fields)
            if (f.weight >= 1.5f) naming.insert(f.words.begin(), f.words.end());
    index.naming_words.assign(naming.begin(), naming.end());
}

SearchIndex build_index(const Pack& pack) {
    SearchIndex ix;
    for (const Formula& f : pack.formulas) ix.documents.push_back(formula_document(f));
    for (const Procedure& p : pack.procedures) ix.documents.push_back(procedure_document(p));

    // Document frequencies: each document counts a word once.
    std::map<std::string, std::size_t, std::less<>> df;
    for (const SearchDocument& d : ix.documents) {
        WordSet words;
        for (const IndexField& f : d.fields) words.insert(f.words.begin(), f.words.end());
        for (const std::string& w : words) ++df[w];
    }
    const std::size_t n = std::max<std::size_t>(ix.documents.size(), 1);
    for (const auto& [word, count] : df) ix.idf.emplace(word, inverse_document_frequency(n, count));
    ix.vocabulary.reserve(ix.idf.size());
    // The map yields its words in ascending byte order, which vocabulary_position depends on.
    for (const auto& entry : ix.idf) ix.vocabulary.push_back(entry.first);

    for (const Formula& f : pack.formulas)
        for (const FormulaSymbol& s : f.symbols) ix.input_symbols.insert(lower_text(s.name));
    for (const Procedure& p : pack.procedures)
        for (const ProcedureInput& in : p.inputs) ix.input_symbols.insert(lower_text(in.symbol));

    for (const SearchDocument& d : ix.documents) {
        NameWords nw;
        for (std::string& w : content_words(d.name)) nw.words.push_back(std::move(w));
        std::sort(nw.words.begin(), nw.words.end());
        nw.words.erase(std::unique(nw.words.begin(), nw.words.end()), nw.words.end());
        // Float sums depend on the order of addition. score_documents adds the same values in the
        // same sorted order, so a fully matched name reaches exactly this total.
        for (const std::string& w : nw.words) nw.idf_total = nw.idf_total + ix.idf_of(w);
        // Added even when the name has no content words, to keep the positions in step with
        // documents.
        ix.name_words.push_back(std::move(nw));
    }

    for (const Procedure& p : pack.procedures) {
        for (const std::string& k : p.keywords) ix.keyword_words.push_back(content_words(k));
        auto meaning = [&](std::string_view text) {
            for (std::string& w : content_words(text)) ix.meaning_words.insert(std::move(w));
        };
        for (const ProcedureInput& in : p.inputs) meaning(in.meaning);
        for (const ProcedureOutput& out : p.outputs) meaning(out.meaning);
        for (const std::string& a : p.assumptions) meaning(a);
        ix.input_signatures[collect_input_kinds(p.inputs, true)].push_back(p.key);
        InputSignature all = collect_input_kinds(p.inputs, false);
        // The marker is appended after sorting, so it stays last and keeps this key apart from the
        // required-only one. A procedure whose inputs are all required is thus found under two
        // keys, with and without the marker.
        all.push_back(InputKind{"*", "all"});
        ix.input_signatures[all].push_back(p.key);
    }

    link_index(ix);
    g_builds.fetch_add(1, std::memory_order_relaxed);
    return ix;
}

SearchIndex build_index(const Model& model) { return build_index(model.pack); }

uint64_t model_fingerprint(const Pack& pack) {
    std::string stream;
    put_text(stream, pack.model);
    put_text(stream, pack.version);
    put_count(stream, pack.forms.size());
    for (const Formula& f : pack.formulas) put_text(stream, f.key);
    for (const Procedure& p : pack.procedures) {
        put_text(stream, p.key);
        put_text(stream, p.name);
        put_count(stream, p.templates.size());
        put_count(stream, p.inputs.size());
    }
    return siphash13(0, 0, stream);
}

uint64_t index_build_count() noexcept { return g_builds.load(std::memory_order_relaxed); }

std::shared_ptr<const SearchIndex> index_for_model(const Model& model) {
    // Hashed before the lock is taken, so other callers do not wait for it.
    const uint64_t fp = model_fingerprint(model.pack);
    IndexCache& cache = index_cache();
    std::optional<std::promise<IndexRef>> promise;  // made only by the caller that builds
    {
        std::unique_lock lock(cache.mutex);
        for (const CacheEntry& e : cache.entries)
            if (e.model == &model && e.fingerprint == fp) return e.index;
        for (const PendingBuild& p : cache.pending) {
            if (p.model == &model && p.fingerprint == fp) {
                // The future is copied while the lock is held, because the pending list may
                // change, and p with it, once the lock is released.
                std::shared_future<IndexRef> result = p.result;
                // The builder needs this mutex to store its result, so waiting with it held would
                // deadlock.
                lock.unlock();
                // If the build failed, this rethrows the builder's exception to the waiting
                // caller.
                return result.get();
            }
        }
        promise.emplace();
        // Registered under the same lock as the two look-ups above, so a second caller cannot slip
        // in between and start the same build.
        cache.pending.push_back(PendingBuild{&model, fp, promise->get_future().share()});
    }
    auto forget_pending = [&] {
        std::lock_guard lock(cache.mutex);
        std::erase_if(cache.pending, [&](const PendingBuild& p) { return p.model == &model && p.fingerprint == fp; });
    };
    IndexRef built;
    try {
        built = std::make_shared<const SearchIndex>(build_index(model));
    } catch (...) {
        // Removed before the exception is handed out, so a later call starts a fresh build while
        // those already waiting see this failure.
        forget_pending();
        promise->set_exception(std::current_exception());
        throw;
    }
    {
        std::lock_guard lock(cache.mutex);
        // The entry stored first goes, however recently it was used, since hits do not reorder the
        // list. Callers still holding that index keep it alive through their shared pointer.
        if (cache.entries.size() >= kCacheEntries) cache.entries.erase(cache.entries.begin());
        cache.entries.push_back(CacheEntry{&model, fp, built});
        // The entry appears and the pending record goes under one lock, so no caller can find
        // neither and build again.
        std::erase_if(cache.pending, [&](const PendingBuild& p) { return p.model == &model && p.fingerprint == fp; });
    }
    promise->set_value(built);
    return built;
}

}  // namespace qv
