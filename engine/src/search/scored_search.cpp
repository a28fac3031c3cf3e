/*
 * Ranks the documents of an index for a typed query and writes the best ones as a JSON array.
 * query_word_lists cuts the query into words and expands each into weighted terms; score_documents
 * sums their worth over the postings and adds a share for exactly matched name words. search_index
 * then adds its own name and key bonuses, sorts again, cuts to the limit and picks a snippet for
 * each hit. Scores are floats added in a fixed order, so regrouping the sums can change their last
 * bits and the ranking of near ties.
 */
#include "search/scored_search.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "json/json.h"
#include "runtime/methods_unicode.h"
#include "search/tokens.h"

namespace qv {

namespace {

// Equal to kExactWeight, so only exact matches count as strong; prefix and edit matches weigh
// less.
constexpr float kStrongWeight = 1.0f;
constexpr float kNameShareFactor = 4.0f;
constexpr float kNameWeightFactor = 3.0f;
constexpr float kKeyBonus = 10.0f;
constexpr float kNameBonus = 3.0f;
// A shorter query would be found inside too many names to say much.
constexpr std::size_t kNameBonusChars = 3;

// Best score first; equal scores by key in byte order.
void order_hits(const SearchIndex& index, std::vector<ScoredDocument>& hits) {
    // Hits with equal score and equal key, such as a formula and a procedure sharing one, keep the
    // order they came in.
    std::stable_sort(hits.begin(), hits.end(), [&](const ScoredDocument& a, const ScoredDocument& b) {
        if (a.score != b.score) return a.score > b.score;
        return index.documents[a.document].key < index.documents[b.document].key;
    });
}

std::string strip_apostrophes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) if (c != '\'') out.push_back(c);
    return out;
}

bool ends_in_white_space(std::string_view s) {
    if (s.empty()) return false;
    std::size_t i = s.size();
    // The last whole character is decoded rather than the last byte, so white space of several
    // bytes is recognised too.
    return is_white_space(utf8::prev(s, i));
}

// "123.456" style: the score rounded to 3 decimals, halves away from zero.
json::Value rounded_score(float score) {
    // This affects only the number shown. Hits are sorted by the unrounded score, so 5.1234 and
    // 5.1231 both show as 5.123 yet keep their order.
    const double r = std::round(static_cast<double>(score) * 1000.0) / 1000.0;
    return json::Value::from_double(r);
}

std::string snippet_of(const SearchDocument& doc, const WordSet& query_terms) {
    const std::string* chosen = &doc.summary;
    // An index that has not been through link_index has no prepared words; they are then worked
    // out here for each text.
    const bool linked = doc.snippet_words.size() == doc.snippet_texts.size();
    for (std::size_t i = 0; i < doc.snippet_texts.size(); ++i) {
        const std::vector<std::string> words = linked ? std::vector<std::string>{} : content_words(doc.snippet_texts[i]);
        const std::vector<std::string>& w = linked ? doc.snippet_words[i] : words;
        // The terms are the expanded ones, so a misspelled query still finds a text with the
        // correct spelling. The first text that matches wins, and the summary serves when none
        // does.
        if (std::any_of(w.begin(), w.end(), [&](const std::string& x) { return query_terms.contains(x); })) {
            chosen = &doc.snippet_texts[i];
            break;
        }
    }
    if (utf8::count(*chosen) <= kSnippetChars) return *chosen;
    std::string cut = take_chars(*chosen, kSnippetChars);
    // The mark comes on top of the kept characters, so a cut snippet is one character longer than
    // kSnippetChars.
    cut += "\u2026";
    return cut;
}

}  // namespace

std::vector<ScoredDocument> score_documents(const SearchIndex& index,
                                            const std::vector<std::vector<WordMatch>>& query_words) {
    std::vector<ScoredDocument> hits;
    const std::size_t docs = index.documents.size();
    if (docs == 0 || query_words.empty()) return hits;

    // Each word adds the best of its expansions over the document's best
    // field. A word's best field weight per document is precomputed in the
    // postings; the product is monotone in it, so the maximum is the same.
    std::vector<float> total(docs, 0.0f);
    std::vector<float> best(docs, 0.0f);
    std::vector<uint32_t> touched;
    for (const std::vector<WordMatch>& list : query_words) {
        touched.clear();
        for (const WordMatch& m : list) {
            const std::size_t pos = index.vocabulary_position(m.term);
            // The second test covers an index whose postings have not been filled.
            if (pos == std::string::npos || pos >= index.postings.size()) continue;
            const float idf = index.vocabulary_idf[pos];
            for (const Posting& p : index.postings[pos]) {
                // A word with idf 2, matched at one edit (0.65) in a name field (4.0), is worth
                // 5.2.
                const float candidate = (p.weight * m.weight) * idf;
                // Zero means this query word has not reached the document yet. The list of touched
                // documents lets the loop below visit and reset just those instead of all.
                if (best[p.document] == 0.0f) touched.push_back(p.document);
                best[p.document] = std::max(best[p.document], candidate);
            }
        }
        for (uint32_t d : touched) {
            // Different query words add up, while the expansions of one word do not: "form" and
            // "forms" in one document count as the better of the two.
            total[d] = total[d] + best[d];
            best[d] = 0.0f;
        }
    }
    // Only documents with a positive score become hits; the later name and key bonuses raise hits
    // but never add one.
    for (std::size_t d = 0; d < docs; ++d)
        if (total[d] > 0.0f) hits.push_back(ScoredDocument{d, total[d]});

    // Name-word share: up to 4.0 when every name word is matched exactly.
    WordSet strong;
    for (const auto& list : query_words)
        for (const WordMatch& m : list)
            if (m.weight >= kStrongWeight) strong.insert(m.term);
    for (ScoredDocument& h : hits) {
        if (h.document >= index.name_words.size()) continue;
        const NameWords& nw = index.name_words[h.document];
        // A name without content words has a total of 0 and must not be divided by; written this
        // way, the test also turns away a NaN.
        if (!(nw.idf_total > 0.0f)) continue;
        float sum = 0.0f;
        for (const std::string& w : nw.words)
            if (strong.contains(w)) sum = sum + index.idf_of(w);
        // For name words with idf 2 and 1 of which only the first is matched exactly, this adds 2
        // * 4 / 3, about 2.67.
        h.score = h.score + (sum * kNameShareFactor) / nw.idf_total;
    }
    order_hits(index, hits);
    return hits;
}

std::vector<std::vector<WordMatch>> query_word_lists(const SearchIndex& index, std::string_view query) {
    const std::string q = take_chars(query, kQueryChars);
    // Without white space at its end the query may stop in the middle of a word, so the last word
    // gets the typing rules of expand_word.
    const bool typing = !ends_in_white_space(q);
    std::vector<std::string> words;
    for (const QuestionToken& t : tokenize_question(q)) {
        if (t.kind != QuestionTokenKind::Word) continue;
        if (words.size() == kQueryWords) break;
        words.push_back(strip_apostrophes(t.lower));
    }
    std::vector<std::vector<WordMatch>> lists;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        const bool last = typing && i + 1 == words.size();
        // A stop word still being typed may be the start of a longer word, so it is kept;
        // elsewhere it is dropped.
        if (is_stop_word(w) && !last) continue;
        lists.push_back(expand_word(index.vocabulary, normalize_word(w), last));
        if (w.find('-') == std::string::npos) continue;
        // A hyphenated word is looked up whole and also by its pieces of at least two bytes. Each
        // lookup is a list of its own, so matches of the whole and of the pieces add up in the
        // score.
        for (std::string_view piece : hyphen_pieces(w))
            if (piece.size() >= 2) lists.push_back(expand_word(index.vocabulary, normalize_word(piece), false));
    }
    return lists;
}

std::string search_index(const SearchIndex& index, std::string_view query, std::size_t limit) {
    const std::vector<std::vector<WordMatch>> query_words = query_word_lists(index, query);
    const std::string q = take_chars(query, kQueryChars);
    const std::string s = lower_text(trim_white_space(q));

    std::vector<ScoredDocument> hits = score_documents(index, query_words);

    // The largest weight each term was matched with, for the name-word bonus.
    std::map<std::string, float, std::less<>> term_weight;
    WordSet query_terms;
    for (const auto& list : query_words) {
        for (const WordMatch& m : list) {
            // A term can be reached from several query words; the surest match is kept.
            auto [it, fresh] = term_weight.try_emplace(m.term, m.weight);
            if (!fresh) it->second = std::max(it->second, m.weight);
            query_terms.insert(m.term);
        }
    }
    // Lets a query typed with spaces equal a key: "Net present value" becomes "net_present_value".
    std::string key_form = s;
    std::replace(key_form.begin(), key_form.end(), ' ', '_');
    const std::size_t s_chars = utf8::count(s);

    for (ScoredDocument& h : hits) {
        const SearchDocument& doc = index.documents[h.document];
        if (h.document < index.name_words.size()) {
            const NameWords& nw = index.name_words[h.document];
            if (!nw.words.empty()) {
                float sum = 0.0f;
                for (const std::string& w : nw.words) {
                    auto it = term_weight.find(w);
                    sum = sum + (it == term_weight.end() ? 0.0f : it->second);
                }
                // The average match weight of the name's words, times 3. Inexact matches count
                // here, unlike in score_documents: a two-word name matched at 1.0 and 0.7 gains
                // 1.7 * 3 / 2 = 2.55.
                h.score = h.score + (sum * kNameWeightFactor) / static_cast<float>(nw.words.size());
            }
        }
        if (!s.empty()) {
            // The two bonuses exclude each other: a query equal to the key gains 10 and is not
            // also given the 3 for occurring in the name.
            if (key_form == lower_text(doc.key)) h.score = h.score + kKeyBonus;
            else if (s_chars >= kNameBonusChars && lower_text(doc.name).find(s) != std::string::npos)
                h.score = h.score + kNameBonus;
        }
    }
    // The bonuses can change the ranking, so the hits are sorted again before the cut to the
    // limit.
    order_hits(index, hits);
    if (hits.size() > limit) hits.resize(limit);

    json::Value out = json::Value::array();
    for (const ScoredDocument& h : hits) {
        const SearchDocument& doc = index.documents[h.document];
        json::Value hit = json::Value::object();
        hit.append("key", doc.key);
        hit.append("name", doc.name);
        hit.append("kind", doc.kind);
        hit.append("topic", doc.topic);
        hit.append("score", rounded_score(h.score));
        hit.append("snippet", snippet_of(doc, query_terms));
        out.push_back(std::move(hit));
    }
    return json::write(out);
}

std::string search_capabilities(const Model& model, std::string_view query, std::size_t limit) {
    // Answered before the index is asked for, so a limit of 0 never causes a build.
    if (limit == 0) return "[]";
    // This pointer keeps the index alive during the search even if another thread pushes it out of
    // the cache.
    const std::shared_ptr<const SearchIndex> index = index_for_model(model);
    return search_index(*index, query, limit);
}

}  // namespace qv
