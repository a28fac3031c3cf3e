// What a question names: capability and keyword words, input symbols,
// acronyms, and the numbers and lists it writes.
#include "ask/question/reader.h"
#include "ask/tokens_memo.h"

namespace qv {

bool input_is_dimensional(const Model& model, const ProcedureInput& input) {
    const Kind* k = find_kind(model.pack, input.kind);
    return k && !is_dimensionless(k->dim);
}

namespace reader {

namespace {

// What a lookup found for each word in one index's words, per thread: a
// question's readings ask about the same few words. Forgotten when the index
// or its words change, or past a few hundred words.
template <class T>
class IndexWordMemo {
public:
    template <class Compute>
    const T& get(const void* index, const void* words, std::string_view w, Compute&& compute) {
        if (index_ != index || words_ != words || found_.size() > 512) {
            found_.clear();
            index_ = index;
            words_ = words;
        }
        auto it = found_.find(std::string(w));
        if (it == found_.end()) it = found_.emplace(std::string(w), compute()).first;
        return it->second;
    }

private:
    const void* index_ = nullptr;
    const void* words_ = nullptr;
    std::unordered_map<std::string, T> found_;
};

}  // namespace

bool is_scalar_type(const std::string& t) { return t.empty() || t == "number" || t == "integer"; }

std::string fill(std::string_view tmpl, std::string_view a) {
    std::string out(tmpl);
    if (auto at = out.find("{}"); at != std::string::npos) out.replace(at, 2, a);
    return out;
}

std::string fill2(std::string_view tmpl, std::string_view a, std::string_view b) { return fill(fill(tmpl, a), b); }

bool is_arithmetic_word(std::string_view w) {
    return std::find(kArithmeticWords.begin(), kArithmeticWords.end(), w) != kArithmeticWords.end();
}

void add_words(WordSet& set, std::string_view text) {
    for (std::string& w : content_words(text)) set.insert(std::move(w));
}

WordSet to_set(const std::vector<std::string>& words) { return WordSet(words.begin(), words.end()); }

// Whether a word is a word of some capability's name: "the standard deviation
// of the lifetimes" asks about the user's lifetimes, "the mean of the
// differences" about another quantity.
bool names_some_capability(const SearchIndex& index, std::string_view w) {
    // Every capability's name words in one sorted list, made once per index
    // and thread: most words of every reading are asked about.
    thread_local const SearchIndex* cached_index = nullptr;
    thread_local const NameWords* cached_words = nullptr;
    thread_local std::vector<std::string> all;
    if (cached_index != &index || cached_words != index.name_words.data()) {
        all.clear();
        for (const NameWords& nw : index.name_words) all.insert(all.end(), nw.words.begin(), nw.words.end());
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        cached_index = &index;
        cached_words = index.name_words.data();
    }
    return std::binary_search(all.begin(), all.end(), w);
}

// The index words a word may stand for; a question's readings ask about the
// same few words, so they are looked up once per index and word.
const std::vector<WordMatch>& word_matches(const SearchIndex& index, std::string_view w) {
    thread_local IndexWordMemo<std::vector<WordMatch>> memo;
    return memo.get(&index, index.vocabulary.data(), w, [&] { return expand_word(index.vocabulary, w, false); });
}

// The word of `own` that a word the model does not know misspells or begins:
// "varience", "standrad", "dist". None when the nearest known words name
// another capability too ("geometrc" is the geometric mean's).
std::optional<std::string> misspelt_word_of(const SearchIndex& index, std::string_view w, const WordSet& own) {
    if (char_count(w) < 4 || index.idf.contains(w)) return std::nullopt;
    const std::vector<WordMatch>& matches = word_matches(index, w);
    if (matches.empty()) return std::nullopt;
    std::optional<std::string> hit;
    for (const WordMatch& m : matches) {
        if (m.weight < matches.front().weight) break;
        if (own.contains(m.term)) {
            if (!hit) hit = m.term;
        } else if (names_some_capability(index, m.term)) {
            return std::nullopt;
        }
    }
    return hit;
}

// The name word of some capability, not among `own`, that a word of no
// capability's name misspells by one letter: "absolut", "deviaton". None for
// short words, or when a word of `own` is as near.
namespace {

// The name words one letter from a word, in index order, each with whether
// it is the word itself (a plural, a past, the other spelling), which ends
// the search; the same for every capability read, so found once per word.
struct NearNameWord {
    std::string word, normalized;
    bool itself = false;
};

std::vector<NearNameWord> near_name_words(const SearchIndex& index, std::string_view w) {
    std::vector<NearNameWord> out;
    const std::u32string ww(w.begin(), w.end());
    for (const NameWords& nw : index.name_words)
        for (const std::string& n : nw.words) {
            if (char_count(n) < 6 || n.size() + 1 < w.size() || w.size() + 1 < n.size()) continue;
            if (bounded_edit_distance(ww, std::u32string(n.begin(), n.end()), 1) > 1) continue;
            // "variances", "estimated", "standardised": a plural, a past or the
            // other spelling is the word itself.
            const std::string_view a = w.size() < n.size() ? w : std::string_view(n);
            const std::string_view b = w.size() < n.size() ? std::string_view(n) : w;
            bool itself = b.size() == a.size() + 1 && b.starts_with(a) && (b.back() == 's' || b.back() == 'd');
            if (!itself && a.size() == b.size()) {
                std::size_t k = 0;
                while (k < a.size() && a[k] == b[k]) ++k;
                itself = k < a.size() && ((a[k] == 's' && b[k] == 'z') || (a[k] == 'z' && b[k] == 's'));
            }
            out.push_back({n, itself ? std::string() : normalize_word(n), itself});
            if (itself) return out;
        }
    return out;
}

}  // namespace

std::optional<std::string> misspelt_name_word_of_other(const SearchIndex& index, std::string_view w, const WordSet& own) {
    if (char_count(w) < 6 || names_some_capability(index, w)) return std::nullopt;
    thread_local IndexWordMemo<std::vector<NearNameWord>> memo;
    const std::vector<NearNameWord>& near =
        memo.get(&index, index.name_words.data(), w, [&] { return near_name_words(index, w); });
    std::optional<std::string> hit;
    for (const NearNameWord& n : near) {
        if (n.itself || own.contains(n.normalized)) return std::nullopt;
        if (!hit) hit = n.word;
    }
    return hit;
}

// The distinctive content words of a text: what a phrase says once stop words
// and generic data words are gone.
WordSet named_words(std::string_view text) {
    WordSet out;
    for (std::string& w : content_words(text))
        if (!is_generic_data_word(w)) out.insert(std::move(w));
    return out;
}

// The asked phrase's head as distinctive content words.
WordSet asked_head_words(Tokens tokens) {
    thread_local TokensMemo<WordSet> memo;
    return memo.get(tokens, [](Tokens t) {
        std::string text;
        for (const std::string& w : asked_quantity_words(t)) text += w + " ";
        return named_words(text);
    });
}

// Whether the asked words are, word for word, one of the names people give
// this capability: its name, one of its keywords, or its main result's
// symbol ("mean", "sample covariance", "regression line").
bool asked_names(const Procedure& p, const WordSet& asked) {
    if (asked.empty()) return false;
    if (cached_named_words(p.name) == asked) return true;
    for (const std::string& k : p.keywords)
        if (cached_named_words(k) == asked) return true;
    std::string text = lower_text(p.primary);
    std::replace(text.begin(), text.end(), '_', ' ');
    return cached_named_words(text) == asked;
}

// Whether w is the initials of two to four words in a row of the text.
bool initials_in(std::string_view text, std::string_view w) {
    if (w.size() < 2 || w.size() > 4) return false;
    const std::vector<std::string> words = phrase_words(text);
    for (std::size_t a = 0; a < words.size(); ++a) {
        std::string initials;
        for (std::size_t b = a; b < words.size() && b < a + 4; ++b) {
            initials += words[b].substr(0, 1);
            if (b > a && initials == w) return true;
        }
    }
    return false;
}

// Whether a word is the initials of two to four words in a row of the
// capability's name: "ci" of a confidence interval.
bool name_initials(const Procedure& p, std::string_view w) { return initials_in(p.name, w); }

// The words of a capability's name and keywords, where its usual symbols
// ("t" of a critical t value, "cp" and "cpk") stand; made once per
// capability and thread, as every reading asks for them.
const WordSet& name_and_keyword_words(const Procedure& p) {
    struct Entry {
        std::string name;
        std::vector<std::string> keywords;
        WordSet words;
    };
    thread_local std::unordered_map<const Procedure*, Entry> cache;
    auto it = cache.find(&p);
    if (it != cache.end() && it->second.name == p.name && it->second.keywords == p.keywords) return it->second.words;
    if (it == cache.end() && cache.size() > 4096) cache.clear();
    Entry e{p.name, p.keywords, {}};
    add_words(e.words, p.name);
    for (const std::string& k : p.keywords) add_words(e.words, k);
    Entry& slot = cache[&p];
    slot = std::move(e);
    return slot.words;
}

// A phrase's words, normalised, with the parts of hyphenated words apart.
std::vector<std::string> normalized_phrase_words(std::string_view phrase) {
    std::vector<std::string> pw = phrase_words(phrase);
    for (std::string& w : pw) w = normalize_word(w);
    return pw;
}

// The normalised words of each capability's name (first) and keywords, in
// the pack's order: which capabilities a phrase names is asked for every
// reading, so the words are made once per pack and thread.
const std::vector<std::vector<std::vector<std::string>>>& pack_phrase_words(const Pack& pack) {
    struct Cached {
        const Pack* pack = nullptr;
        std::size_t procedures = 0;
        std::vector<std::vector<std::vector<std::string>>> words;
    };
    thread_local Cached cached;
    if (cached.pack != &pack || cached.procedures != pack.procedures.size()) {
        cached = Cached{&pack, pack.procedures.size(), {}};
        for (const Procedure& p : pack.procedures) {
            std::vector<std::vector<std::string>>& phrases = cached.words.emplace_back();
            phrases.push_back(normalized_phrase_words(p.name));
            for (const std::string& k : p.keywords) phrases.push_back(normalized_phrase_words(k));
        }
    }
    return cached.words;
}

// Whether the pack's capability at `index` has a name or keyword of these words.
bool named_by_phrase(const Pack& pack, std::size_t index, const std::vector<std::string>& pw) {
    const std::vector<std::vector<std::string>>& phrases = pack_phrase_words(pack)[index];
    return std::find(phrases.begin(), phrases.end(), pw) != phrases.end();
}

// The normalised words of a capability's name and keywords, with the parts
// of hyphenated words apart ("mann", "whitney").
WordSet name_and_keyword_phrase_words(const Procedure& p) {
    WordSet out;
    for (std::string& w : normalized_phrase_words(p.name)) out.insert(std::move(w));
    for (const std::string& k : p.keywords)
        for (std::string& w : normalized_phrase_words(k)) out.insert(std::move(w));
    return out;
}

// An acronym: at least two characters, each an upper-case letter or an ASCII digit.
bool is_acronym(const QuestionToken& t, bool need_letter) {
    // Plain ASCII, nearly every token asked about, is read byte by byte.
    if (std::all_of(t.text.begin(), t.text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        if (t.text.size() < 2) return false;
        bool letter = false;
        for (char c : t.text) {
            if (c >= '0' && c <= '9') continue;
            if (c < 'A' || c > 'Z') return false;
            letter = true;
        }
        return !need_letter || letter;
    }
    const std::vector<char32_t> cps = utf8::decode(t.text);
    if (cps.size() < 2) return false;
    bool letter = false;
    for (char32_t c : cps) {
        if (c >= '0' && c <= '9') continue;
        if (!is_upper_case(c) || !is_letter(c)) return false;
        letter = true;
    }
    return !need_letter || letter;
}

// A number token as the JSON number the question writes ("7", "0.05"), or
// its value's own form when the text is not a JSON number ("1,000", ".5").
json::Value written_number(const QuestionToken& t) {
    if (auto v = json::Value::from_number_text(t.text)) return std::move(*v);
    std::string plain = t.text;  // "50,000" is written 50000
    std::erase(plain, ',');
    if (auto v = json::Value::from_number_text(plain)) return std::move(*v);
    return json::Value::from_double(t.value);
}

// A bracket group as a list: the capability search's reading, or else a
// table written row by row, rows separated by ";" or line breaks and
// numbers by commas or blanks ("[8, 2; 1, 5]").
std::optional<json::Value> list_value(std::string_view text) {
    if (auto v = parse_value_text(text)) return v;
    const std::string_view t = trim_white_space(text);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return std::nullopt;
    const std::string_view inner = t.substr(1, t.size() - 2);
    if (inner.find(';') == std::string_view::npos && inner.find('\n') == std::string_view::npos) return std::nullopt;
    json::Value rows = json::Value::array();
    std::size_t width = 0;
    std::size_t from = 0;
    while (from <= inner.size()) {
        std::size_t at = inner.find_first_of(";\n", from);
        if (at == std::string_view::npos) at = inner.size();
        const std::string_view row_text = trim_white_space(inner.substr(from, at - from));
        from = at + 1;
        if (row_text.empty()) continue;
        json::Value row = json::Value::array();
        std::size_t i = 0;
        while (i < row_text.size()) {
            while (i < row_text.size() && (row_text[i] == ',' || row_text[i] == ' ' || row_text[i] == '\t')) ++i;
            const std::size_t start = i;
            while (i < row_text.size() && row_text[i] != ',' && row_text[i] != ' ' && row_text[i] != '\t') ++i;
            if (i == start) break;
            const auto x = parse_float_text(row_text.substr(start, i - start));
            if (!x || !std::isfinite(*x) || row.size() >= 2000) return std::nullopt;
            row.push_back(json::Value::from_double(*x));
        }
        if (row.size() == 0 || (width != 0 && row.size() != width) || rows.size() >= 2000) return std::nullopt;
        width = row.size();
        rows.push_back(std::move(row));
    }
    if (rows.size() == 0) return std::nullopt;
    return rows;
}

// An input named by a word: the symbol written exactly as the word first, so
// that "n = 10" reaches n and not N when a capability has both; otherwise the
// first symbol that equals the word in lower case ("N = 30" for n).
const ProcedureInput* input_by_symbol(const Procedure& p, const QuestionToken& word) {
    for (const ProcedureInput& in : p.inputs)
        if (in.symbol == word.text) return &in;
    for (const ProcedureInput& in : p.inputs)
        if (lower_text(in.symbol) == word.lower) return &in;
    // "β = 1.8 and η = 120 h": the Greek letter of an input named by its spelling.
    static constexpr std::pair<std::string_view, std::string_view> kGreek[] = {
        {"\u03b2", "beta"}, {"\u03b7", "eta"}, {"\u03b3", "gamma"}, {"\u03b8", "theta"},
        {"\u03c1", "rho"},  {"\u03c4", "tau"}, {"\u03b4", "delta"}, {"\u03bd", "nu"}};
    for (const auto& [letter, name] : kGreek)
        if (word.text == letter)
            for (const ProcedureInput& in : p.inputs)
                if (lower_text(in.symbol) == name) return &in;
    return nullptr;
}

// A table read from the question's number tokens, placed with its numbers as written.
bool place_table(ReadState& s, const ProcedureInput& in, const std::vector<std::vector<std::size_t>>& cells,
                 const std::vector<std::size_t>& taken, RuleName rule) {
    json::Value value = json::Value::array(), written = json::Value::array();
    for (const auto& row : cells) {
        json::Value v = json::Value::array(), w = json::Value::array();
        for (std::size_t k : row) {
            v.push_back(json::Value(s.tokens[k].value));
            w.push_back(written_number(s.tokens[k]));
        }
        value.push_back(std::move(v));
        written.push_back(std::move(w));
    }
    if (!s.place_reading(taken, in.symbol, InputValue::of_json(std::move(value)), std::move(written), rule)) return false;
    for (std::size_t k : taken) s.used[k] = true;
    s.reading.table_tokens = taken;
    return true;
}

}  // namespace reader

}  // namespace qv
