#include <cstdio>
#include <cstdlib>
#include "ask/read_question.h"
#include "ask/notation.h"
#include "ask/tables_in_words.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <unordered_map>
#include <array>
#include <cctype>
#include <cmath>

#include "ask/form_match.h"
#include "ask/values.h"
#include "model/number_readers.h"
#include "runtime/methods_unicode.h"
#include "search/expand.h"
#include "text/ascii.h"

namespace qv {

bool input_is_dimensional(const Model& model, const ProcedureInput& input) {
    const Kind* k = find_kind(model.pack, input.kind);
    return k && !is_dimensionless(k->dim);
}

namespace {

bool is_scalar_type(const std::string& t) { return t.empty() || t == "number" || t == "integer"; }

std::string fill(std::string_view tmpl, std::string_view a) {
    std::string out(tmpl);
    if (auto at = out.find("{}"); at != std::string::npos) out.replace(at, 2, a);
    return out;
}

std::string fill2(std::string_view tmpl, std::string_view a, std::string_view b) { return fill(fill(tmpl, a), b); }

constexpr std::array<std::string_view, 30> kArithmeticWords = {
    "divided", "divide", "ratio", "times", "plus", "minus", "multiplied", "multiply", "product", "squared",
    "square", "root", "twice", "double", "triple", "half", "adding", "add", "subtract", "subtracting",
    "difference", "quotient", "reciprocal", "inverse", "percent", "percentage", "fraction", "proportion",
    "total", "combined"};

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
    for (const NameWords& nw : index.name_words)
        if (std::binary_search(nw.words.begin(), nw.words.end(), w)) return true;
    return false;
}

// The index words a word may stand for; a question's readings ask about the
// same few words, so they are looked up once per index and word.
const std::vector<WordMatch>& word_matches(const SearchIndex& index, std::string_view w) {
    thread_local const SearchIndex* cached_index = nullptr;
    thread_local const std::string* cached_words = nullptr;
    thread_local std::unordered_map<std::string, std::vector<WordMatch>> cache;
    if (cached_index != &index || cached_words != index.vocabulary.data() || cache.size() > 512) {
        cache.clear();
        cached_index = &index;
        cached_words = index.vocabulary.data();
    }
    auto it = cache.find(std::string(w));
    if (it == cache.end()) it = cache.emplace(std::string(w), expand_word(index.vocabulary, w, false)).first;
    return it->second;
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
    std::string text;
    for (const std::string& w : asked_quantity_words(tokens)) text += w + " ";
    return named_words(text);
}

// Whether the asked words are, word for word, one of the names people give
// this capability: its name, one of its keywords, or its main result's
// symbol ("mean", "sample covariance", "regression line").
bool asked_names(const Procedure& p, const WordSet& asked) {
    if (asked.empty()) return false;
    if (named_words(p.name) == asked) return true;
    for (const std::string& k : p.keywords)
        if (named_words(k) == asked) return true;
    std::string text = lower_text(p.primary);
    std::replace(text.begin(), text.end(), '_', ' ');
    return named_words(text) == asked;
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
// ("t" of a critical t value, "cp" and "cpk") stand.
WordSet name_and_keyword_words(const Procedure& p) {
    WordSet out;
    add_words(out, p.name);
    for (const std::string& k : p.keywords) add_words(out, k);
    return out;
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

// The working state of one reading.
struct ReadState {
    const Model& model;
    const SearchIndex& index;
    const Procedure& procedure;
    Tokens tokens;
    std::size_t n;
    std::vector<bool> used;
    PlacedInputs placed;
    std::vector<std::pair<std::size_t, json::Value>> found;
    std::unordered_map<std::size_t, json::Value> found_written;  // found entry -> its numbers as written
    Reading reading;
    WordSet q;   // question words as written
    WordSet qn;  // the same with their normalised forms, to meet content words
    std::unordered_map<std::string, json::Value> written;  // symbol -> the value as written
    // No kind of the model has a dimension: a unit after a number ("500 g",
    // "18 hours") only says what was counted or measured.
    bool units_descriptive = true;
    bool states_values = false;  // the question writes at least one number or list
    bool asked_by_name = false;  // the asked words are this capability's own name words
    bool ordinal_trials = false;  // "the 3rd head on the 7th flip" placed the successes and the trial
    bool critical_notation = false;  // "F(0.05; 6, 12)" placed a critical value's inputs
    std::vector<bool> spelled;  // a number written as a word ("ten", "a dozen"), read as a number while placing
    // Words that named numbers a placed input was worked out from ("SD" of
    // "a difference of 4 with SD 8" for an effect size): they name that input.
    WordSet derived_labels;
    bool effect_from_null_and_true = false;  // d read as (true mean - held value) / sigma: one mean's test
    // Numbers set beside another capability's symbol ("sigma = 12"), counted unread.
    std::vector<std::size_t> foreign_assigned;

    void place(const std::string& symbol, InputValue value, std::optional<json::Value> as_written = std::nullopt) {
        if (as_written) written.insert_or_assign(symbol, std::move(*as_written));
        else written.erase(symbol);
        placed.insert_or_assign(symbol, std::move(value));
    }

    ReadState(const Model& m, const SearchIndex& ix, const Procedure& p, Tokens t)
        : model(m), index(ix), procedure(p), tokens(t), n(t.size()), used(t.size(), false), spelled(t.size(), false) {}

    void doubt(std::string text) { reading.doubts.push_back(std::move(text)); }
    float rare_threshold() const {
        const float docs = static_cast<float>(index.documents.size());
        return std::log(docs / 15.0f + 1.0f);
    }
    bool rare(std::string_view w) const {
        auto it = index.idf.find(w);
        return it != index.idf.end() && it->second >= rare_threshold();
    }
};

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
    return nullptr;
}

// A table read from the question's number tokens, placed with its numbers as written.
void place_table(ReadState& s, const ProcedureInput& in, const std::vector<std::vector<std::size_t>>& cells,
                 const std::vector<std::size_t>& taken) {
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
    for (std::size_t k : taken) s.used[k] = true;
    s.reading.table_tokens = taken;
    s.place(in.symbol, InputValue::of_json(std::move(value)), std::move(written));
}

// A 2 x 2 table written cell by cell, for a matrix input of that shape.
void read_four_cells(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "matrix" || s.placed.contains(in.symbol) || in.meaning.find("2 x 2") == std::string::npos) continue;
        const auto table = find_four_cells(s.tokens, s.used);
        if (!table) return;
        place_table(s, in, table->cells, table->tokens);
        return;
    }
}

// A symbol with a count after it ("R2" gives R and 2); none otherwise.
std::optional<std::pair<std::string, int>> numbered_symbol(std::string_view text) {
    std::size_t cut = 0;
    while (cut < text.size() && std::isalpha(static_cast<unsigned char>(text[cut]))) ++cut;
    if (cut == 0 || cut == text.size() || text.size() - cut > 2) return std::nullopt;
    int k = 0;
    for (std::size_t i = cut; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        k = k * 10 + (text[i] - '0');
    }
    return std::pair{std::string(text.substr(0, cut)), k};
}

// "R1 = 0.999, R2 = 0.995, R3 = 0.990": single values under one symbol
// numbered 1, 2, 3, ... are the entries of the list input of that symbol,
// when the capability has no input written with the numbers itself.
void read_numbered_values(ReadState& s) {
    auto value_at = [&](std::size_t i, const std::string& stem, int k) -> bool {
        if (i + 2 >= s.n || s.used[i] || s.used[i + 2] || !is_word(s.tokens[i])) return false;
        const auto sym = numbered_symbol(s.tokens[i].text);
        if (!sym || sym->first != stem || sym->second != k) return false;
        if (s.tokens[i + 1].text != "=" || s.tokens[i + 2].kind != QuestionTokenKind::Number) return false;
        // The value stands alone: a separator or the end follows it, no unit, per cent or list.
        if (i + 3 >= s.n) return true;
        const QuestionToken& next = s.tokens[i + 3];
        if (next.text == "," || next.text == ";" || next.text == "." || next.text == ":" || next.lower == "and")
            return true;
        // "R3 = 0.58 in parallel", "p3 = 0.2 are independent": a word that goes on
        // the sentence about all of them, not a unit ("in" then a word, not "in.").
        static constexpr std::string_view kGoesOn[] = {"in", "are", "all", "connected", "respectively", "each"};
        return is_word(next) &&
               std::find(std::begin(kGoesOn), std::end(kGoesOn), next.lower) != std::end(kGoesOn) &&
               i + 4 < s.n && is_word(s.tokens[i + 4]);
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const auto first = numbered_symbol(s.tokens[i].text);
        if (!first || first->second != 1 || !value_at(i, first->first, 1)) continue;
        std::vector<std::size_t> at{i};
        for (std::size_t j = i + 3; j < s.n;) {
            std::size_t next = j;
            if (s.tokens[next].text == "," || s.tokens[next].text == ";") ++next;
            if (next < s.n && s.tokens[next].lower == "and") ++next;
            if (!value_at(next, first->first, static_cast<int>(at.size()) + 1)) break;
            at.push_back(next);
            j = next + 3;
        }
        if (at.size() < 2) continue;
        const std::string stem = lower_text(first->first);
        const ProcedureInput* list = nullptr;
        bool numbered_input = false;
        for (const ProcedureInput& in : s.procedure.inputs) {
            const std::string sym = lower_text(in.symbol);
            if (sym == stem && in.type == "vector") list = &in;
            if (sym.size() > stem.size() && sym.starts_with(stem) && numbered_symbol(sym)) numbered_input = true;
        }
        if (!list || numbered_input || s.placed.contains(list->symbol)) continue;
        json::Value v = json::Value::array(), w = json::Value::array();
        for (std::size_t k : at) {
            v.push_back(json::Value(s.tokens[k + 2].value));
            w.push_back(written_number(s.tokens[k + 2]));
            for (std::size_t m = k; m <= k + 2; ++m) s.used[m] = true;
        }
        s.place(list->symbol, InputValue::of_json(std::move(v)), std::move(w));
        i = at.back() + 2;
    }
}

// The k of a capability named for a two-level design "2^k ..."; 0 for any other.
int design_factors(const Procedure& p) {
    const std::size_t at = p.name.find("2^");
    if (at == std::string::npos || at + 2 >= p.name.size()) return 0;
    const char k = p.name[at + 2];
    return k >= '2' && k <= '9' ? k - '0' : 0;
}

// The response of a run whose label spans [label, eq): "a = 59", or, when
// loose, "a: 59", "(1) 30", "ab gave a rise of 5.8", "134 for a", "120 for run (1)".
std::optional<std::size_t> run_value_at(const ReadState& s, std::size_t label, std::size_t eq, bool loose) {
    auto free_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k];
    };
    if (eq < s.n && (s.tokens[eq].text == "=" || (loose && s.tokens[eq].text == ":"))) {
        if (free_at(eq + 1)) return eq + 1;
        return std::nullopt;
    }
    if (!loose) return std::nullopt;
    // "a 36, b 33": the value stands alone, unlike "a 2 by 2 design".
    auto alone = [&](std::size_t k) {
        return k + 1 >= s.n || s.tokens[k + 1].text == "," || s.tokens[k + 1].text == ";" ||
               s.tokens[k + 1].text == "." || s.tokens[k + 1].lower == "and";
    };
    if (free_at(eq)) return alone(eq) ? std::optional<std::size_t>(eq) : std::nullopt;
    static constexpr std::string_view kGave[] = {"gave", "gives", "yielded", "yields", "produced", "scored"};
    if (eq < s.n && std::find(std::begin(kGave), std::end(kGave), s.tokens[eq].lower) != std::end(kGave))
        for (std::size_t k = eq + 1; k < s.n && k <= eq + 4; ++k) {
            if (free_at(k)) return k;
            if (!is_word(s.tokens[k])) break;
        }
    std::size_t f = label;
    if (f > 0 && s.tokens[f - 1].lower == "run") --f;
    if (f >= 2 && s.tokens[f - 1].lower == "for" && free_at(f - 2)) return f - 2;
    return std::nullopt;
}

bool gives_critical_value(const Procedure& p);
bool names_critical_value_in_other_words(const ReadState& s);
bool writes_own_critical_symbol(const ReadState& s);
bool word_at(const ReadState& s, std::size_t i, std::string_view w);

// "2 by 2", "2 by 2 by 2", "2 squared", "2 cubed", "a 2 level design",
// "2-level": the size of a two-level design said in words names the design,
// not a value.
void read_design_notation_in_words(ReadState& s, int k) {
    auto two = [&](std::size_t i) {
        return i < s.n && s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == 2.0 && !s.used[i];
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!two(i)) continue;
        std::size_t j = i;
        int twos = 1;
        while (word_at(s, j + 1, "by") && two(j + 2)) j += 2, ++twos;
        if (twos == k) {
            for (std::size_t m = i; m <= j; m += 2) s.used[m] = true;
            continue;
        }
        if ((k == 2 && word_at(s, i + 1, "squared")) || (k == 3 && word_at(s, i + 1, "cubed"))) {
            s.used[i] = true;
            continue;
        }
        std::size_t l = i + 1;
        if (l < s.n && s.tokens[l].text == "-" && !s.tokens[l].space_before) ++l;
        if (word_at(s, l, "level") || word_at(s, l, "levels")) s.used[i] = true;
    }
    // "with one replicate", "1 replication": the design is unreplicated.
    for (std::size_t i = 0; i + 1 < s.n; ++i)
        if (s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == 1.0 && !s.used[i] &&
            (word_at(s, i + 1, "replicate") || word_at(s, i + 1, "replication")))
            s.used[i] = true;
}

// "2^2", "2²", "2×2×2", "2x2x2", "with 3 factors", "(1)": the notation of a
// two-level design names the design and its runs. In "(1) = 47, a = 59,
// b = 50, ab = 64" the runs' labels say each response's place in standard
// order, whatever order they are written in.
void read_design_notation(ReadState& s) {
    const int k = design_factors(s.procedure);
    if (k == 0) return;
    auto number_is = [&](std::size_t i, double v) {
        return i < s.n && s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == v && !s.used[i];
    };
    const std::string power = k == 2 ? "\u00b2" : k == 3 ? "\u00b3" : "";
    std::string times_word;
    for (int r = 1; r < k; ++r) times_word += "x2";
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!number_is(i, 2.0) && !number_is(i, k)) continue;
        if (number_is(i, 2.0) && i + 1 < s.n) {
            const QuestionToken& next = s.tokens[i + 1];
            if (next.text == "^" && number_is(i + 2, k)) {
                s.used[i] = s.used[i + 2] = true;
                continue;
            }
            if (!power.empty() && next.text == power) {
                s.used[i] = true;
                continue;
            }
            if (next.lower == times_word) {
                s.used[i] = true;
                continue;
            }
            std::size_t j = i;
            int twos = 1;
            while (j + 2 < s.n && s.tokens[j + 1].text == "*" && number_is(j + 2, 2.0)) j += 2, ++twos;
            if (twos == k) {
                for (std::size_t m = i; m <= j; m += 2) s.used[m] = true;
                continue;
            }
        }
        if (number_is(i, k) && i + 1 < s.n && (s.tokens[i + 1].lower == "factors" || s.tokens[i + 1].lower == "factor"))
            s.used[i] = true;
    }
    read_design_notation_in_words(s, k);
    // The runs' labels in standard order: (1), a, b, ab, c, ac, bc, abc, ...
    std::vector<std::string> labels{"(1)"};
    for (int f = 0; f < k; ++f) {
        const std::string letter(1, static_cast<char>('a' + f));
        const std::size_t before = labels.size();
        labels.push_back(letter);
        for (std::size_t r = 1; r < before; ++r) labels.push_back(labels[r] + letter);
    }
    const bool says_labels = std::any_of(s.tokens.begin(), s.tokens.end(), [](const QuestionToken& t) {
        return t.lower == "ab";
    });
    if (!says_labels) return;
    std::vector<std::optional<std::size_t>> value_of(labels.size());
    std::vector<std::size_t> taken;
    bool clash = false;
    // Runs labelled with "=" first; the looser ways of writing a run's value
    // only when those do not give every run.
    for (const bool loose : {false, true}) {
    if (loose) {
        if (!clash && std::all_of(value_of.begin(), value_of.end(), [](const auto& v) { return v.has_value(); })) break;
        value_of.assign(labels.size(), std::nullopt);
        taken.clear();
        clash = false;
    }
    // "... 75 for ab.": a label may stand last but one.
    for (std::size_t i = 0; i + (loose ? 1 : 2) < s.n; ++i) {
        std::size_t label = labels.size(), eq = i + 1;
        // The first pass marks the 1 of "(1)" as read.
        const bool one = number_is(i + 1, 1.0) || (loose && s.tokens[i + 1].kind == QuestionTokenKind::Number &&
                                                     s.tokens[i + 1].value == 1.0);
        if (s.tokens[i].text == "(" && one && i + 2 < s.n && s.tokens[i + 2].text == ")") {
            // "(1)" names the run with every factor low.
            s.used[i + 1] = true;
            label = 0;
            eq = i + 3;
        } else if (is_word(s.tokens[i])) {
            for (std::size_t l = 1; l < labels.size(); ++l)
                if (s.tokens[i].lower == labels[l]) label = l;
        }
        if (label == labels.size()) continue;
        const std::optional<std::size_t> at = run_value_at(s, i, eq, loose);
        if (!at) continue;
        if (value_of[label] || std::find(taken.begin(), taken.end(), *at) != taken.end()) clash = true;
        value_of[label] = *at;
        taken.push_back(*at);
    }
    }
    const ProcedureInput* y = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && in.min_length && *in.min_length == labels.size()) y = &in;
    const bool all = std::all_of(value_of.begin(), value_of.end(), [](const auto& v) { return v.has_value(); });
    if (!y || clash || !all || s.placed.contains(y->symbol)) return;
    json::Value value = json::Value::array(), written = json::Value::array();
    for (const auto& at : value_of) {
        value.push_back(json::Value(s.tokens[*at].value));
        written.push_back(written_number(s.tokens[*at]));
    }
    for (std::size_t i : taken) s.used[i] = true;
    s.place(y->symbol, InputValue::of_json(std::move(value)), std::move(written));
}

bool word_at(const ReadState& s, std::size_t i, std::string_view w);

// "both low = 410; A high, B low = 455; A low, B high = 432; both high = 498",
// "A high only = 6.8": the runs of a two-level design named by the levels of
// their factors, lettered A, B, C. A factor the label leaves out is low only
// after "only"; every run must be named once.
void read_level_cells(ReadState& s) {
    const int k = design_factors(s.procedure);
    if (k < 2 || k > 3) return;
    const ProcedureInput* y = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && in.min_length && *in.min_length == (1u << k)) y = &in;
    if (!y || s.placed.contains(y->symbol)) return;
    auto label_word = [&](const QuestionToken& t) {
        static constexpr std::string_view kWords[] = {"a",   "b",   "c",    "high", "low", "both", "all",
                                                      "only", "and", ",",   "=",    ":",   "-"};
        return std::find(std::begin(kWords), std::end(kWords), t.lower) != std::end(kWords);
    };
    std::vector<std::optional<std::size_t>> value_of(std::size_t{1} << k);
    std::vector<std::size_t> labels;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        std::size_t from = i;
        while (from > 0 && label_word(s.tokens[from - 1]) && !s.used[from - 1]) --from;
        // Each factor's level: -1 unsaid, 0 low, 1 high.
        std::vector<int> level(static_cast<std::size_t>(k), -1);
        bool only = false, any = false;
        for (std::size_t j = from; j < i; ++j) {
            const std::string& w = s.tokens[j].lower;
            if (w == "only") only = true;
            if (w != "high" && w != "low") continue;
            any = true;
            const int v = w == "high" ? 1 : 0;
            const std::string& before = j > from ? s.tokens[j - 1].lower : std::string();
            if (before == "both" || before == "all") {
                std::fill(level.begin(), level.end(), v);
            } else if (before.size() == 1 && before[0] >= 'a' && before[0] < 'a' + k) {
                // "A and C high": every letter joined before the level.
                for (std::size_t b = j - 1; b >= from; b -= 2) {
                    const std::string& l = s.tokens[b].lower;
                    if (l.size() != 1 || l[0] < 'a' || l[0] >= 'a' + k) break;
                    level[static_cast<std::size_t>(l[0] - 'a')] = v;
                    if (b < from + 2 || s.tokens[b - 1].lower != "and") break;
                }
            } else {
                return;  // a level not tied to a lettered factor
            }
        }
        if (!any) continue;
        std::size_t run = 0;
        for (int f = 0; f < k; ++f) {
            int v = level[static_cast<std::size_t>(f)];
            if (v < 0 && !only) return;
            if (v == 1) run |= std::size_t{1} << f;
        }
        // Standard order: (1), a, b, ab, c, ...; the bits of a run's high factors give its place.
        if (value_of[run]) return;
        value_of[run] = i;
        for (std::size_t j = from; j < i; ++j) labels.push_back(j);
    }
    if (!std::all_of(value_of.begin(), value_of.end(), [](const auto& v) { return v.has_value(); })) return;
    json::Value value = json::Value::array(), written = json::Value::array();
    for (const auto& at : value_of) {
        value.push_back(json::Value(s.tokens[*at].value));
        written.push_back(written_number(s.tokens[*at]));
        s.used[*at] = true;
    }
    s.reading.table_tokens.insert(s.reading.table_tokens.end(), labels.begin(), labels.end());
    std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
    s.place(y->symbol, InputValue::of_json(std::move(value)), std::move(written));
}

// "3.2 with both factors low, 4.1 with only A high, ...", "neither on 840, A
// only 710, B only 790, both 620": the runs of a two-level design named in
// words before or after their responses. "neither"/"none" is every factor
// low, "both"/"all" every factor at the level said (high when none is said),
// letters with "only" those factors high and the rest low; "on"/"off" are
// the levels. Every run must be named exactly once, or nothing is read.
void read_level_words_around_values(ReadState& s) {
    const int k = design_factors(s.procedure);
    if (k < 2 || k > 3) return;
    const ProcedureInput* y = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && in.min_length && *in.min_length == (1u << k)) y = &in;
    if (!y || s.placed.contains(y->symbol)) return;
    auto letter = [&](const std::string& w) { return w.size() == 1 && w[0] >= 'a' && w[0] < 'a' + k; };
    auto vocabulary = [&](const QuestionToken& t) {
        static constexpr std::string_view kWords[] = {"high", "low",  "on",     "off",     "only",  "both",   "all",
                                                      "neither", "none", "and",  "at",      "the",   "level", "levels",
                                                      "factor",  "factors", "set", "alone", "just", "is", "are"};
        return is_word(t) && (letter(t.lower) ||
                              std::find(std::begin(kWords), std::end(kWords), t.lower) != std::end(kWords));
    };
    auto separator = [](const QuestionToken& t) { return t.text == "," || t.text == ";" || t.text == "." || t.text == ":"; };
    // The run a label names, or -1 when it names none, -2 when it cannot be read.
    auto run_of = [&](std::size_t from, std::size_t to) -> long {
        std::vector<int> level(static_cast<std::size_t>(k), -1);
        bool only = false, every = false, none = false, any_letter = false;
        int said = -1;  // a level word not tied to a letter
        for (std::size_t j = from; j < to; ++j) {
            const std::string& w = s.tokens[j].lower;
            if (w == "only" || w == "alone" || w == "just") only = true;
            else if (w == "both" || w == "all") every = true;
            else if (w == "neither" || w == "none") none = true;
            else if (letter(w)) any_letter = true;
            else if (w == "high" || w == "low" || w == "on" || w == "off") {
                const int v = (w == "high" || w == "on") ? 1 : 0;
                // "A high", "B low": the level after a letter is that letter's.
                if (j > from && letter(s.tokens[j - 1].lower) && !every) level[static_cast<std::size_t>(s.tokens[j - 1].lower[0] - 'a')] = v;
                else said = v;
            }
        }
        if (!only && !every && !none && !any_letter && said < 0) return -1;
        std::size_t run = 0;
        // "neither on", "none high": no factor at its high level.
        if (none) {
            if (any_letter || every || said == 0) return -2;
            return 0;
        }
        if (every) {
            if (any_letter) return -2;
            return said == 0 ? 0 : static_cast<long>((std::size_t{1} << k) - 1);
        }
        if (!any_letter) return -2;
        for (std::size_t j = from; j < to; ++j)
            if (letter(s.tokens[j].lower) && level[static_cast<std::size_t>(s.tokens[j].lower[0] - 'a')] < 0 && only)
                level[static_cast<std::size_t>(s.tokens[j].lower[0] - 'a')] = said == 0 ? 0 : 1;
        for (int f = 0; f < k; ++f) {
            int v = level[static_cast<std::size_t>(f)];
            if (v < 0 && !only) return -2;
            if (v == 1) run |= std::size_t{1} << f;
        }
        return static_cast<long>(run);
    };
    std::vector<std::optional<std::size_t>> value_of(std::size_t{1} << k);
    std::vector<std::size_t> labels;
    for (const bool after : {false, true}) {
        value_of.assign(value_of.size(), std::nullopt);
        labels.clear();
        bool failed = false;
        for (std::size_t i = 0; i < s.n && !failed; ++i) {
            if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
            std::size_t from = i, to = i;
            if (after) {
                // "3.2 t/ha with both factors low": a unit may stand before "with".
                std::size_t j = i + 1;
                while (j < s.n && j <= i + 3 && !separator(s.tokens[j]) && s.tokens[j].kind != QuestionTokenKind::Number &&
                       !word_at(s, j, "with") && !word_at(s, j, "when"))
                    ++j;
                if (!(word_at(s, j, "with") || word_at(s, j, "when"))) continue;
                from = j + 1;
                to = from;
                while (to < s.n && vocabulary(s.tokens[to])) ++to;
            } else {
                while (from > 0 && vocabulary(s.tokens[from - 1]) && !s.used[from - 1]) --from;
                if (from > 0 && !separator(s.tokens[from - 1]) && s.tokens[from - 1].kind != QuestionTokenKind::Number)
                    continue;
            }
            if (from == to) continue;
            const long run = run_of(from, to);
            if (run == -1) continue;
            if (run == -2 || value_of[static_cast<std::size_t>(run)]) {
                failed = true;
                break;
            }
            value_of[static_cast<std::size_t>(run)] = i;
            for (std::size_t j = from; j < to; ++j) labels.push_back(j);
        }
        if (!failed && std::all_of(value_of.begin(), value_of.end(), [](const auto& v) { return v.has_value(); })) break;
        if (after) return;
    }
    json::Value value = json::Value::array(), written = json::Value::array();
    for (const auto& at : value_of) {
        value.push_back(json::Value(s.tokens[*at].value));
        written.push_back(written_number(s.tokens[*at]));
        s.used[*at] = true;
    }
    s.reading.table_tokens.insert(s.reading.table_tokens.end(), labels.begin(), labels.end());
    std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
    s.place(y->symbol, InputValue::of_json(std::move(value)), std::move(written));
}

// "caching (A) and compression (B) ... neither: 62; caching only: 71; ...",
// "oven temperature (factor A: low/high) ... low temp & short time: 42",
// "Sugar is factor A ... low sugar & high oven temp 5.8": the runs of a
// two-level design named by their factors' names or levels, where the
// question ties each name and each pair of levels to the factor's letter. A
// factor a label leaves out is low; "no" or "without" before a name is low,
// "neither", "none" or "nothing" every factor low, "both" or "all" every
// factor high. Every run must be named exactly once, or nothing is read.
void read_named_level_cells(ReadState& s) {
    const int k = design_factors(s.procedure);
    if (k < 2 || k > 3) return;
    const ProcedureInput* y = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && in.min_length && *in.min_length == (1u << k)) y = &in;
    if (!y || s.placed.contains(y->symbol)) return;
    struct Factor {
        std::vector<std::string> names;
        std::vector<std::string> levels[2];
    };
    std::vector<Factor> factors(static_cast<std::size_t>(k));
    std::vector<std::size_t> level_pairs;  // "no/yes": words of the design, not negations
    // A capital letter alone is a factor's letter; "a" may be the article.
    auto letter_at = [&](std::size_t i) -> int {
        if (i >= s.n || !is_word(s.tokens[i]) || s.tokens[i].text.size() != 1) return -1;
        const char c = s.tokens[i].text[0];
        return c >= 'A' && c < 'A' + k ? c - 'A' : -1;
    };
    auto stop = [&](std::size_t i) {
        if (i >= s.n || !is_word(s.tokens[i])) return true;
        static constexpr std::string_view kNot[] = {"factor", "factors", "two", "level", "levels", "each", "and",
                                                    "is", "are", "with", "of", "the", "a", "an", "at"};
        return letter_at(i) >= 0 || std::find(std::begin(kNot), std::end(kNot), s.tokens[i].lower) != std::end(kNot);
    };
    auto add_name = [&](int f, std::size_t i) {
        if (char_count(s.tokens[i].lower) >= 3) factors[static_cast<std::size_t>(f)].names.push_back(s.tokens[i].lower);
    };
    // "low/high", "(off/on)": a pair of levels, low first.
    auto levels_at = [&](std::size_t i, int f) {
        if (i + 2 < s.n && is_word(s.tokens[i]) && s.tokens[i + 1].text == "/" && is_word(s.tokens[i + 2])) {
            factors[static_cast<std::size_t>(f)].levels[0].push_back(s.tokens[i].lower);
            factors[static_cast<std::size_t>(f)].levels[1].push_back(s.tokens[i + 2].lower);
            level_pairs.insert(level_pairs.end(), {i, i + 2});
            return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const int f = letter_at(i);
        if (f < 0) continue;
        std::size_t j = i + 1;
        if (j < s.n && (s.tokens[j].text == ":" || s.tokens[j].text == "=")) ++j;
        // After the letter: its name and levels ("A = caching (off/on)", "A fertiliser (no/yes)", "A: low/high").
        if (!levels_at(j, f))
            for (std::size_t m = j; m < s.n && m < j + 3 && !stop(m); ++m) {
                add_name(f, m);
                if (levels_at(m + 1, f) || (m + 1 < s.n && s.tokens[m + 1].text == "(" && levels_at(m + 2, f))) break;
            }
        // Before it: "caching (A)", "two oven temperatures (factor A: ...)", "Sugar is factor A".
        std::size_t b = i;
        if (b > 0 && word_at(s, b - 1, "factor")) --b;
        if (b > 0 && (s.tokens[b - 1].text == "(" || word_at(s, b - 1, "is") || word_at(s, b - 1, "="))) {
            --b;
            if (s.tokens[b].text == "(") levels_at(i + 2, f);
            for (std::size_t m = b, steps = 0; m > 0 && steps < 3 && !stop(m - 1); --m, ++steps) add_name(f, m - 1);
        }
    }
    // "each off/on": levels said once for every factor.
    for (std::size_t i = 0; i + 1 < s.n; ++i)
        if (word_at(s, i, "each") || word_at(s, i, "both") || word_at(s, i, "all")) {
            std::size_t j = i + 1;
            if (word_at(s, j, "at")) ++j;
            for (int f = 0; f < k; ++f)
                if (factors[static_cast<std::size_t>(f)].levels[0].empty()) levels_at(j, f);
        }
    for (const Factor& f : factors)
        if (f.names.empty() && f.levels[0].empty()) return;
    auto same_word = [](const std::string& a, const std::string& b) {
        if (a == b) return true;
        const std::size_t n = std::min(a.size(), b.size());
        return n >= 4 && a.compare(0, n, b, 0, n) == 0;
    };
    auto name_of = [&](const std::string& w) -> int {
        int found = -1;
        for (int f = 0; f < k; ++f)
            for (const std::string& n : factors[static_cast<std::size_t>(f)].names)
                if (same_word(w, n)) {
                    if (found >= 0 && found != f) return -2;
                    found = f;
                }
        return found;
    };
    // A level said for one factor only: its factor and level.
    auto stated_level = [&](const std::string& w) -> std::pair<int, int> {
        std::pair<int, int> found{-1, -1};
        for (int f = 0; f < k; ++f)
            for (int v = 0; v < 2; ++v)
                for (const std::string& l : factors[static_cast<std::size_t>(f)].levels[v])
                    if (w == l) {
                        if (found.first >= 0 && found.first != f) return {-2, -1};
                        found = {f, v};
                    }
        return found;
    };
    auto generic_level = [](const std::string& w) {
        if (w == "low" || w == "off" || w == "short" || w == "small") return 0;
        if (w == "high" || w == "on" || w == "long" || w == "large") return 1;
        return -1;
    };
    auto separator = [](const QuestionToken& t) {
        return t.text == "," || t.text == ";" || t.text == "." || t.text == ":" || t.text == "(" || t.text == ")" ||
               t.text == "?" || t.text == "=";
    };
    // The run a label names: -1 when it names none.
    auto run_of = [&](std::size_t from, std::size_t to) -> long {
        std::vector<std::string> words;
        for (std::size_t j = from; j < to; ++j)
            if (is_word(s.tokens[j]))
                for (const std::string& w : split_at(s.tokens[j].lower, '-'))
                    if (!w.empty()) words.push_back(w);
        std::vector<int> level(static_cast<std::size_t>(k), -1);
        bool none = false, every = false, conflict = false, any = false;
        int every_level = 1, pending = -1, last_named = -1;
        auto set = [&](int f, int v) {
            int& l = level[static_cast<std::size_t>(f)];
            if (l >= 0 && l != v) conflict = true;
            l = v;
            any = true;
        };
        for (std::size_t j = 0; j < words.size(); ++j) {
            const std::string& w = words[j];
            const std::string next = j + 1 < words.size() ? words[j + 1] : std::string();
            const int named = name_of(w);
            if (named == -2) return -1;
            // "(B: none/drip) ... low-none": a level said for a factor is that factor's.
            if (const auto [f, v] = stated_level(w); f >= 0 && named < 0) {
                set(f, v);
                last_named = -1;
                pending = -1;
                continue;
            }
            if (w == "neither" || w == "none" || w == "nothing") {
                none = true;
                continue;
            }
            if (w == "both" || w == "all") {
                every = true;
                continue;
            }
            if ((w == "no" || w == "without" || w == "non") && name_of(next) >= 0) continue;
            if (named >= 0) {
                const bool negated = j > 0 && (words[j - 1] == "no" || words[j - 1] == "without" || words[j - 1] == "non");
                if (negated) set(named, 0);
                else if (pending >= 0) set(named, pending);
                else if (level[static_cast<std::size_t>(named)] < 0) set(named, 1);
                pending = -1;
                last_named = named;
                continue;
            }
            const auto [f, v] = stated_level(w);
            if (f >= 0) {
                set(f, v);
                last_named = -1;
                pending = -1;
                continue;
            }
            const int g = generic_level(w);
            if (g >= 0 || f == -2) {
                const int gv = g >= 0 ? g : (w == "off" || w == "no" ? 0 : 1);
                if (name_of(next) >= 0) pending = gv;
                else if (last_named >= 0) {
                    level[static_cast<std::size_t>(last_named)] = gv;
                    last_named = -1;
                } else if (every) every_level = gv;
                continue;
            }
            last_named = -1;
        }
        if (conflict) return -1;
        if (none) return any || every ? -1 : 0;
        if (every) return any ? -1 : every_level == 1 ? static_cast<long>((std::size_t{1} << k) - 1) : 0;
        if (!any) return -1;
        std::size_t run = 0;
        for (int f = 0; f < k; ++f)
            if (level[static_cast<std::size_t>(f)] == 1) run |= std::size_t{1} << f;
        return static_cast<long>(run);
    };
    // "all three 67": the count of factors after "all" is part of the label.
    auto all_count = [&](std::size_t i) {
        return i > 0 && s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == k &&
               word_at(s, i - 1, "all");
    };
    std::vector<std::optional<std::size_t>> value_of(std::size_t{1} << k);
    std::vector<std::size_t> labels;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || all_count(i)) continue;
        std::size_t to = i;
        if (s.tokens[to - 1].text == ":" || s.tokens[to - 1].text == "=") --to;
        std::size_t from = to;
        while (from > 0 && from + 8 > to && !separator(s.tokens[from - 1]) &&
               (s.tokens[from - 1].kind != QuestionTokenKind::Number || all_count(from - 1)))
            --from;
        if (from == to) continue;
        const long run = run_of(from, to);
        if (run < 0) continue;
        if (value_of[static_cast<std::size_t>(run)]) return;
        value_of[static_cast<std::size_t>(run)] = i;
        for (std::size_t j = from; j < to; ++j) labels.push_back(j);
    }
    if (!std::all_of(value_of.begin(), value_of.end(), [](const auto& v) { return v.has_value(); })) return;
    json::Value value = json::Value::array(), written = json::Value::array();
    for (const auto& at : value_of) {
        value.push_back(json::Value(s.tokens[*at].value));
        written.push_back(written_number(s.tokens[*at]));
        s.used[*at] = true;
    }
    for (std::size_t j : labels)
        if (all_count(j)) s.used[j] = true;
    s.reading.table_tokens.insert(s.reading.table_tokens.end(), labels.begin(), labels.end());
    s.reading.table_tokens.insert(s.reading.table_tokens.end(), level_pairs.begin(), level_pairs.end());
    std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
    s.place(y->symbol, InputValue::of_json(std::move(value)), std::move(written));
}

// Values written as symbol = value.
std::size_t percent_mark(const ReadState& s, std::size_t i);

// "Line A: 41 44 39", "r: 2.3; 4.1; 3.5": a label before a list parted by
// blanks or semicolons names the list; its first number is no value of the
// label, even when the label is some other capability's symbol.
bool starts_blank_or_semicolon_list(const ReadState& s, std::size_t v) {
    auto number_at = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number; };
    if (!number_at(v)) return false;
    const bool blanks = number_at(v + 1) && number_at(v + 2) && s.tokens[v + 1].space_before && s.tokens[v + 2].space_before;
    const bool semicolons = v + 4 < s.n && s.tokens[v + 1].text == ";" && number_at(v + 2) && s.tokens[v + 3].text == ";" &&
                            number_at(v + 4);
    return blanks || semicolons;
}

// "mean = 62" where the mean is mu: the one scalar input whose meaning is
// just "the <word>" (its notes in brackets aside) is named by that word,
// though another capability uses the word as a symbol.
const ProcedureInput* input_named_by_its_meaning(const Procedure& p, const std::string& word) {
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : p.inputs) {
        if (!is_scalar_type(in.type)) continue;
        std::string m = lower_text(in.meaning);
        if (const std::size_t b = m.find(" ("); b != std::string::npos) m.resize(b);
        if (m != "the " + word) continue;
        if (found) return nullptr;
        found = &in;
    }
    return found;
}

// "mean1 18.4 sd1 3.2", "avg2 = 95": a word of what is summarized with the
// group's number after it names the numbered input of that group whose
// meaning says the same thing (m1, "mean of group 1").
const ProcedureInput* input_by_indexed_word(const Procedure& p, std::string_view w) {
    const auto sym = numbered_symbol(w);
    if (!sym || sym->second < 1 || sym->second > 9) return nullptr;
    const std::string& head = sym->first;
    std::string_view says;
    if (head == "mean" || head == "avg" || head == "average" || head == "xbar") says = "mean of ";
    else if (head == "sd" || head == "std" || head == "stdev" || head == "stddev") says = "standard deviation of ";
    else if (head == "size") says = "size of ";
    else return nullptr;
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : p.inputs) {
        const auto own = numbered_symbol(in.symbol);
        if (!is_scalar_type(in.type) || !own || own->second != sym->second) continue;
        const std::string m = lower_text(in.meaning);
        const std::size_t at = m.find(says);
        // "mean of group 1", "sample standard deviation of group 1", not "mean difference of ...".
        if (at == std::string::npos || (at > 0 && m.substr(0, at) != "sample ")) continue;
        if (found) return nullptr;
        found = &in;
    }
    return found;
}

bool one_edit_apart(std::string_view a, std::string_view b);

// "powar 0.8", "alfa = 0.05", "powre 0.9": a word the model does not know
// that misspells the symbol of one of the inputs, a word of five letters or
// more, by a letter, two letters swapped or "ph" said "f".
const ProcedureInput* input_by_misspelt_symbol(const ReadState& s, const std::string& w) {
    // A word some capability is named by is that word; a misspelling kept as
    // a keyword elsewhere ("cronbachs alfa") is still one here.
    if (char_count(w) < 4 || names_some_capability(s.index, w)) return nullptr;
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const std::string sym = lower_text(in.symbol);
        if (!is_scalar_type(in.type) || sym.size() < 5 || sym == w || sym[0] != w[0]) continue;
        bool near = one_edit_apart(w, sym);
        for (std::size_t k = 0; !near && k + 1 < sym.size(); ++k) {
            std::string swapped = sym;
            std::swap(swapped[k], swapped[k + 1]);
            near = swapped == w;
        }
        if (const std::size_t ph = sym.find("ph"); !near && ph != std::string::npos)
            near = sym.substr(0, ph) + "f" + sym.substr(ph + 2) == w;
        if (!near) continue;
        if (found) return nullptr;
        found = &in;
    }
    return found;
}
bool meaning_has(const ProcedureInput& in, std::initializer_list<std::string_view> parts);

// "d = [4, -2, 6, ...]": a list written to "d" is the paired differences,
// for a test whose one list input is of differences; "d" as one number is
// an effect size, read elsewhere.
const ProcedureInput* differences_named_d(const ReadState& s, const std::string& w) {
    if (w != "d" && w != "diff" && w != "diffs" && w != "differences") return nullptr;
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || !meaning_has(in, {"differences"})) continue;
        if (found) return nullptr;
        found = &in;
    }
    return found && !s.placed.contains(found->symbol) ? found : nullptr;
}
bool null_zero_in_hypothesis(const ReadState& s, std::size_t i);
// "d = [6, 4, 9] defectives", "c = {3, 5, 2} defects": a one-letter symbol
// given a list is the initial of the one open list input whose own name the
// question also says ("defectives"), written short.
const ProcedureInput* list_named_by_initial(const ReadState& s, const std::string& w) {
    if (char_count(w) != 1) return nullptr;
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const std::string sym = lower_text(in.symbol);
        if (in.type != "vector" || char_count(sym) < 3 || !sym.starts_with(w)) continue;
        if (found) return nullptr;
        found = &in;
    }
    if (!found || s.placed.contains(found->symbol)) return nullptr;
    const std::string sym = lower_text(found->symbol);
    return s.q.contains(sym) || s.qn.contains(normalize_word(sym)) ? found : nullptr;
}

// "Hospital A: 80 recovered, 20 not; Hospital B: ...": a letter and a colon
// before counts that each say what they count label a row of a table; the
// letter is no symbol given a value.
bool labels_worded_counts(const ReadState& s, std::size_t i) {
    const std::size_t vi = i + 2;
    if (s.tokens[i + 1].text != ":" || vi + 3 >= s.n || s.tokens[vi].kind != QuestionTokenKind::Number) return false;
    std::size_t k = vi + 1;
    if (!is_word(s.tokens[k])) return false;
    while (k < s.n && k < vi + 5 && is_word(s.tokens[k])) ++k;
    if (k < s.n && s.tokens[k].text == ",") ++k;
    if (k < s.n && word_at(s, k, "and")) ++k;
    return k + 1 < s.n && s.tokens[k].kind == QuestionTokenKind::Number && is_word(s.tokens[k + 1]);
}

void read_assignments(ReadState& s) {
    read_four_cells(s);
    read_numbered_values(s);
    if (s.n < 2) return;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t) || s.used[i]) continue;
        const bool sign = s.tokens[i + 1].text == "=" || s.tokens[i + 1].text == ":";
        // "sigma 15 n 40": an input's own symbol right before a number, in a terse question.
        const bool bare = !sign && s.tokens[i + 1].kind == QuestionTokenKind::Number && !is_stop_word(t.lower);
        if (!sign && !bare) continue;
        const std::size_t vi = sign ? i + 2 : i + 1;
        if (vi >= s.n || s.used[vi]) continue;
        const QuestionToken& v = s.tokens[vi];
        const ProcedureInput* in = input_by_symbol(s.procedure, t);
        // "mean = 62", and "mean 62" in a terse question, as for a symbol.
        const ProcedureInput* by_meaning = in ? nullptr : input_named_by_its_meaning(s.procedure, t.lower);
        if (by_meaning) in = by_meaning;
        const ProcedureInput* misspelt = in ? nullptr : input_by_misspelt_symbol(s, t.lower);
        if (misspelt) in = misspelt;
        const ProcedureInput* indexed = in ? nullptr : input_by_indexed_word(s.procedure, t.lower);
        if (indexed) in = indexed;
        if (!in && !bare && v.kind == QuestionTokenKind::List) in = differences_named_d(s, t.lower);
        if (!in && !bare && v.kind == QuestionTokenKind::List) in = list_named_by_initial(s, t.lower);
        if (bare && (!in || !is_scalar_type(in->type) ||
                     (in->symbol != t.text && in != by_meaning && in != misspelt && in != indexed)))
            continue;
        // "Diet A: 3.2, 4.1, ...": a label before a list, not one value.
        const bool starts_list = v.kind == QuestionTokenKind::Number && vi + 2 < s.n && s.tokens[vi + 1].text == "," &&
                                 s.tokens[vi + 2].kind == QuestionTokenKind::Number;
        if (bare && (starts_list || s.placed.contains(in->symbol) || input_is_dimensional(s.model, *in))) continue;
        if (!in || (starts_list && !is_scalar_type(in->type))) {
            // "x1 = [...], x2 = [...]" for groups written g1, g2, ...: the lists
            // number the groups and are read in order with the other lists.
            auto numbers_a_group = [&] {
                const auto sym = numbered_symbol(t.text);
                if (!sym || v.kind != QuestionTokenKind::List) return false;
                return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& g) {
                    const auto own = numbered_symbol(g.symbol);
                    return g.type == "vector" && own && own->second == sym->second;
                });
            };
            // "x1 = [...]; x2 = [...]" beside a matrix of predictors X: each list
            // is one predictor's column, read with the other lists.
            auto numbers_a_predictor = [&] {
                const auto sym = numbered_symbol(t.lower);
                if (!sym || sym->first != "x" || sym->second < 1 || v.kind != QuestionTokenKind::List) return false;
                return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& g) {
                    return g.type == "matrix" && g.symbol == "X" && meaning_has(g, {"predictor"});
                });
            };
            // "proportions: 27 of 120 and ...": a word that labels counts of totals assigns nothing.
            auto count_of_total_follows = [&] {
                std::size_t k = vi + 1;
                // "rate: 27 defective out of 600": what was counted may stand between.
                for (std::size_t words = 0; words < 2 && k + 1 < s.n && is_word(s.tokens[k]) && !word_at(s, k, "of") &&
                                            !word_at(s, k, "out") && !word_at(s, k, "and") && !word_at(s, k, "in");
                     ++words)
                    ++k;
                if (word_at(s, k, "out")) ++k;
                return s.tokens[i + 1].text == ":" && word_at(s, k, "of") && k + 1 < s.n &&
                       s.tokens[k + 1].kind == QuestionTokenKind::Number;
            };
            if (!in && !starts_list && !starts_blank_or_semicolon_list(s, vi) && s.index.input_symbols.contains(t.lower) &&
                (v.kind == QuestionTokenKind::Number || v.kind == QuestionTokenKind::List) && !numbers_a_group() &&
                !numbers_a_predictor() && !count_of_total_follows() && !labels_worded_counts(s, i) &&
                !null_zero_in_hypothesis(s, vi)) {
                s.used[vi] = true;
                ++s.reading.unread;
                s.foreign_assigned.push_back(vi);
            }
            continue;
        }
        const auto unit = read_unit_text(s.tokens, vi);
        const bool dimensional = input_is_dimensional(s.model, *in);
        std::optional<InputValue> taken;
        std::optional<json::Value> as_written;
        if (v.kind == QuestionTokenKind::Word) {
            if (in->type == "choice" || in->type == "text") {
                bool ends = vi + 1 >= s.n;
                if (!ends) {
                    const QuestionToken& next = s.tokens[vi + 1];
                    ends = next.lower == "and" || (next.text.size() == 1 && std::string_view("!,.;?").find(next.text[0]) != std::string_view::npos);
                }
                // "center = mean g1 3 5 ...", "(center = mean):" : one of the
                // choices, written as it stands, before a bracket, a colon or
                // the next numbered label, is that choice ("greater than zero"
                // is not "greater").
                bool closed = false;
                if (vi + 1 < s.n) {
                    const QuestionToken& next = s.tokens[vi + 1];
                    closed = next.text == ")" || next.text == ":" ||
                             (is_word(next) && std::any_of(next.text.begin(), next.text.end(), [](char ch) {
                                  return std::isdigit(static_cast<unsigned char>(ch)) != 0;
                              }));
                }
                const bool a_choice = closed && in->type == "choice" &&
                                      std::any_of(in->choices.begin(), in->choices.end(),
                                                  [&](const std::string& c) { return lower_text(c) == v.lower; });
                if (ends || a_choice) taken = InputValue::text(v.text);
                else s.doubt(fill("{} is written as an expression this reader does not read", in->symbol));
            }
        } else if (v.kind == QuestionTokenKind::Number) {
            if (is_scalar_type(in->type)) {
                if (dimensional) {
                    const Kind* k = find_kind(s.model.pack, in->kind);
                    if (unit && dims_equal(unit->unit.dim, k->dim)) {
                        for (std::size_t j = vi + 1; j <= vi + unit->tokens && j < s.n; ++j) s.used[j] = true;
                        taken = InputValue::text(v.text + " " + unit->text);
                    } else {
                        s.doubt(fill("{} needs a unit of its kind", in->symbol));
                    }
                } else if (unit && !is_dimensionless(unit->unit.dim) && !s.units_descriptive) {
                    s.doubt(fill("{} is a pure number, but a unit is written after it", in->symbol));
                } else if (const std::size_t pm = percent_mark(s, vi); pm > 0) {
                    // "power 90 percent", "alpha 5 per cent": the words say "%" as the sign does.
                    for (std::size_t j = vi + 1; j <= vi + pm; ++j) s.used[j] = true;
                    taken = InputValue::real(v.value / 100.0);
                } else {
                    taken = InputValue::real(v.value);
                    as_written = written_number(v);
                }
            }
        } else if (v.kind == QuestionTokenKind::List) {
            if (!is_scalar_type(in->type))
                if (auto pv = list_value(v.text)) taken = InputValue::of_json(std::move(*pv));
        }
        if (!taken) continue;
        if (s.placed.contains(in->symbol)) s.doubt(fill("{} is given twice", in->symbol));
        s.place(in->symbol, std::move(*taken), std::move(as_written));
        for (std::size_t j = i; j <= vi; ++j) s.used[j] = true;
    }
}

std::optional<json::Value> written_list(const ReadState& s, std::size_t r) {
    if (auto it = s.found_written.find(r); it != s.found_written.end()) return it->second;
    return std::nullopt;
}

bool fits(const json::Value& list, const ProcedureInput& in) {
    const std::size_t depth = array_depth(list);
    if (in.type == "vector") return depth == 1;
    return (in.type == "matrix" || in.type == "edges") && depth == 2;
}

// "[10 12 11 13]": numbers apart by spaces alone in square brackets, two or
// more, nothing else inside.
std::optional<json::Value> spaced_bracket_row(std::string_view text) {
    const std::string_view t = trim_white_space(text);
    if (t.size() < 5 || t.front() != '[' || t.back() != ']') return std::nullopt;
    const std::string_view inner = t.substr(1, t.size() - 2);
    json::Value row = json::Value::array();
    std::size_t i = 0;
    while (i < inner.size()) {
        while (i < inner.size() && (inner[i] == ' ' || inner[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < inner.size() && inner[i] != ' ' && inner[i] != '\t') ++i;
        if (i == start) break;
        const std::string_view piece = inner.substr(start, i - start);
        const auto x = parse_float_text(piece);
        if (!x || !std::isfinite(*x) || row.size() >= 2000) return std::nullopt;
        auto written = json::Value::from_number_text(std::string(piece));
        row.push_back(written ? std::move(*written) : json::Value::from_double(*x));
    }
    if (row.size() < 2) return std::nullopt;
    return row;
}

// Rows written one bracket group each ("[10,12,11],[11,13,12]", "(5.2, 5.4);
// (5.3, 5.5)", "{102, 98}, {99, 100}"), each after its label or not ("J1 (80,
// 85), J2 (90, 93)", "day 1: [3, 4]; day 2: [5, 2]"): the groups of the longest
// such run, when all have the same width of at least two.
std::optional<json::Value> bracket_rows(ReadState& s) {
    // Only where the table is all the data: beside a list input ("(x1, x2,
    // y): (2, 1, 8), ...") the response's column is read apart.
    const bool whole_table = std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                          [](const ProcedureInput& in) { return in.type == "vector"; });
    // A group from j: its numbers and its last token.
    auto group_at = [&](std::size_t j) -> std::optional<std::pair<json::Value, std::size_t>> {
        if (j >= s.n || s.used[j]) return std::nullopt;
        if (s.tokens[j].kind == QuestionTokenKind::List) {
            auto v = list_value(s.tokens[j].text);
            // "[10 12 11 13]": a row's numbers apart by spaces alone.
            if (!v && whole_table) v = spaced_bracket_row(s.tokens[j].text);
            if (!v || array_depth(*v) != 1 || v->size() < 2) return std::nullopt;
            return std::pair{std::move(*v), j};
        }
        if (!whole_table) return std::nullopt;
        // Brackets the tokens leave open: "{102, 98}", "(2, 3, 2);".
        const std::string& open = s.tokens[j].text;
        const std::string close = open == "{" ? "}" : open == "(" ? ")" : open == "[" ? "]" : "";
        if (close.empty()) return std::nullopt;
        json::Value row = json::Value::array();
        std::size_t k = j + 1;
        for (; k < s.n; k += 2) {
            if (s.tokens[k].kind != QuestionTokenKind::Number || s.used[k]) return std::nullopt;
            row.push_back(written_number(s.tokens[k]));
            if (k + 1 < s.n && s.tokens[k + 1].text == close) break;
            if (k + 1 >= s.n || s.tokens[k + 1].text != ",") return std::nullopt;
        }
        if (k + 1 >= s.n || row.size() < 2) return std::nullopt;
        return std::pair{std::move(row), k + 1};
    };
    // What may stand between two groups: a mark, then a short label.
    auto next_group = [&](std::size_t k) {
        if (!whole_table) {
            if (k < s.n && s.tokens[k].text == ",") ++k;
            return group_at(k) ? k : s.n;
        }
        if (k < s.n && (s.tokens[k].text == "," || s.tokens[k].text == ";" || s.tokens[k].text == "/" ||
                        s.tokens[k].text == "|"))
            ++k;
        if (word_at(s, k, "and")) ++k;
        const std::size_t plain = k;
        if (group_at(plain)) return plain;
        // "J2", "Ben", "day 2", "hour 3:"; "y = {...}" names a variable, not a row.
        if (k < s.n && is_word(s.tokens[k]) && !is_stop_word(s.tokens[k].lower)) {
            ++k;
            if (k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value == std::trunc(s.tokens[k].value))
                ++k;
            if (k < s.n && s.tokens[k].text == ":") ++k;
            if (group_at(k)) return k;
        }
        return s.n;
    };
    std::optional<json::Value> best;
    std::pair<std::size_t, std::size_t> best_span{0, 0};
    std::size_t best_rows = 0;
    for (std::size_t i = 0; i < s.n; ++i) {
        auto first = group_at(i);
        if (!first) continue;
        json::Value rows = json::Value::array();
        const std::size_t width = first->first.size();
        std::size_t last = first->second;
        rows.push_back(std::move(first->first));
        for (std::size_t j = next_group(last + 1); j < s.n; j = next_group(last + 1)) {
            auto g = group_at(j);
            if (!g || g->first.size() != width) break;
            rows.push_back(std::move(g->first));
            last = g->second;
        }
        if (rows.size() >= 2 && rows.size() > best_rows) {
            best_rows = rows.size();
            best = std::move(rows);
            best_span = {i, last};
        }
        i = last;
    }
    if (!best) return best;
    for (std::size_t k = best_span.first; k <= best_span.second; ++k) s.used[k] = true;
    // The number of the first row's label ("day 1: [3, 4]") numbers it too.
    std::size_t k = best_span.first;
    if (k > 0 && (s.tokens[k - 1].text == ":" || s.tokens[k - 1].text == "=")) --k;
    if (k >= 2 && s.tokens[k - 1].kind == QuestionTokenKind::Number && is_word(s.tokens[k - 2]) &&
        s.tokens[k - 1].value == std::trunc(s.tokens[k - 1].value))
        s.used[k - 1] = true;
    return best;
}

// The names written over rows in brackets, right before the first row:
// "(x1, x2, y): (2, 1, 8), ..." or "as (size, age, price): ...".
std::vector<std::string> row_names(const ReadState& s, std::size_t first) {
    std::vector<std::string> names;
    std::size_t j = first;
    if (j > 0 && (s.tokens[j - 1].text == ":" || s.tokens[j - 1].text == "=")) --j;
    if (j == 0 || s.tokens[j - 1].text != ")") return {};
    --j;
    while (j > 0) {
        const QuestionToken& t = s.tokens[j - 1];
        if (!is_word(t) || names.size() >= 20) return {};
        names.push_back(t.lower);
        --j;
        if (j > 0 && s.tokens[j - 1].text == ",") { --j; continue; }
        if (j > 0 && s.tokens[j - 1].text == "(") {
            std::reverse(names.begin(), names.end());
            return names;
        }
        return {};
    }
    return {};
}

// The column of the response among the row names: the vector input's own
// symbol ("y"), or the name the question regresses on the others ("price on size").
std::optional<std::size_t> response_column(const ReadState& s, const std::vector<std::string>& names,
                                           const ProcedureInput& response) {
    std::optional<std::size_t> out;
    for (std::size_t c = 0; c < names.size(); ++c)
        if (names[c] == lower_text(response.symbol)) {
            if (out) return std::nullopt;
            out = c;
        }
    if (out) return out;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i + 1].lower != "on" || !is_word(s.tokens[i + 2])) continue;
        const auto a = std::find(names.begin(), names.end(), s.tokens[i].lower);
        const auto b = std::find(names.begin(), names.end(), s.tokens[i + 2].lower);
        if (a == names.end() || b == names.end() || a == b) continue;
        const auto c = static_cast<std::size_t>(a - names.begin());
        if (out && *out != c) return std::nullopt;
        out = c;
    }
    return out;
}

// Whether every row of a table in words is written in its own parentheses.
bool parenthesized(const ReadState& s, const WordTable& table) {
    return std::all_of(table.cells.begin(), table.cells.end(), [&](const std::vector<std::size_t>& row) {
        return !row.empty() && row.front() > 0 && s.tokens[row.front() - 1].text == "(" && row.back() + 1 < s.n &&
               s.tokens[row.back() + 1].text == ")";
    });
}

// A list input's numbers from one column of a table in words, with the numbers as written.
// The numbers at `at` as one list, as written, each read once.
void place_as_list(ReadState& s, const ProcedureInput& in, const std::vector<std::size_t>& at) {
    json::Value v = json::Value::array(), w = json::Value::array();
    for (std::size_t k : at) {
        v.push_back(json::Value(s.tokens[k].value));
        w.push_back(written_number(s.tokens[k]));
        s.used[k] = true;
    }
    s.place(in.symbol, InputValue::of_json(std::move(v)), std::move(w));
}

void place_column(ReadState& s, const ProcedureInput& in, const std::vector<std::vector<std::size_t>>& cells, std::size_t c) {
    json::Value v = json::Value::array(), w = json::Value::array();
    for (const auto& row : cells) {
        v.push_back(json::Value(s.tokens[row[c]].value));
        w.push_back(written_number(s.tokens[row[c]]));
    }
    s.place(in.symbol, InputValue::of_json(std::move(v)), std::move(w));
}

// Pairs written in parentheses ("(5.1, 4.8), (6.0, 5.7), ...") for two list
// inputs of paired values: the first of each pair to the first input, unless
// names over the pairs say the other way ("(y, x): ...").
void read_bracket_pairs(ReadState& s) {
    std::vector<const ProcedureInput*> lists = unfilled_list_inputs(s.procedure.inputs, s.placed);
    if (lists.size() != 2 || lists[0]->type != "vector" || lists[1]->type != "vector") return;
    const bool paired = std::any_of(lists.begin(), lists.end(), [](const ProcedureInput* in) {
        return lower_text(in->meaning).find("pair") != std::string::npos;
    });
    if (!paired) return;
    const auto table = find_word_table(s.tokens, s.used);
    if (!table || table->cells.size() < 3 || table->cells[0].size() != 2 || !parenthesized(s, *table)) return;
    std::size_t a = 0, b = 1;
    const auto names = row_names(s, table->cells[0][0] - 1);
    if (names.size() == 2 && names[0] == lower_text(lists[1]->symbol) && names[1] == lower_text(lists[0]->symbol))
        std::swap(a, b);
    for (std::size_t k : table->tokens) s.used[k] = true;
    place_column(s, *lists[0], table->cells, a);
    place_column(s, *lists[1], table->cells, b);
}

// "12 min 5 pts, 18 min 9 pts, 25 min 13 pts", "$5 sold 120, $6 sold 110,
// ...", "95 and 78, 60 and 55, ...": values written pair by pair, every pair
// in the same words, for two list inputs of paired values; the first of
// each pair goes to the first input, as two lists go in their order. At
// least three pairs, so that the shared words are a pattern.
void read_value_pair_runs(ReadState& s) {
    std::vector<const ProcedureInput*> lists = unfilled_list_inputs(s.procedure.inputs, s.placed);
    if (lists.size() != 2 || lists[0]->type != "vector" || lists[1]->type != "vector") return;
    if (std::none_of(lists.begin(), lists.end(),
                     [](const ProcedureInput* in) { return lower_text(in->meaning).find("pair") != std::string::npos; }))
        return;
    auto number_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k];
    };
    auto stop = [&](std::size_t k) {
        const std::string& t = s.tokens[k].text;
        return t == "." || t == "?" || t == "!" || t == "(" || t == ")" || s.tokens[k].kind == QuestionTokenKind::List ||
               s.used[k];
    };
    // The tokens from `from` to the next number (at most `most`), or none.
    auto gap = [&](std::size_t from, std::size_t most) -> std::optional<std::pair<std::size_t, std::vector<std::string>>> {
        std::vector<std::string> words;
        for (std::size_t k = from + 1; k < s.n && k <= from + most + 1; ++k) {
            if (number_at(k)) return std::make_pair(k, words);
            if (s.tokens[k].kind == QuestionTokenKind::Number || stop(k)) return std::nullopt;
            words.push_back(s.tokens[k].lower);
        }
        return std::nullopt;
    };
    auto has_part = [&](const std::vector<std::string>& ws) {
        return std::any_of(ws.begin(), ws.end(), [](const std::string& w) { return w == "," || w == ";" || w == "and"; });
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!number_at(i)) continue;
        const auto first = gap(i, 4);
        if (!first || first->second.empty()) continue;
        const std::vector<std::string> inner = first->second;
        // Inside a pair: words or a mark, never a comma or a semicolon.
        if (std::any_of(inner.begin(), inner.end(), [](const std::string& w) { return w == "," || w == ";"; })) continue;
        std::vector<std::pair<std::size_t, std::size_t>> pairs{{i, first->first}};
        std::optional<std::vector<std::string>> between;  // the words between pairs, less their separators
        while (pairs.size() < 2000) {
            const auto out = gap(pairs.back().second, 5);
            if (!out || !has_part(out->second)) break;
            std::vector<std::string> words;
            for (const std::string& w : out->second)
                if (w != "," && w != ";" && w != "and") words.push_back(w);
            if (inner == std::vector<std::string>{"and"} && out->second == std::vector<std::string>{"and"}) break;
            if (between && words != *between) break;
            const auto in = gap(out->first, 4);
            if (!in || in->second != inner) break;
            between = words;
            pairs.emplace_back(out->first, in->first);
        }
        if (pairs.size() < 3) continue;
        json::Value xv = json::Value::array(), xw = json::Value::array(), yv = json::Value::array(),
                    yw = json::Value::array();
        for (const auto& [a, b] : pairs) {
            xv.push_back(json::Value(s.tokens[a].value));
            xw.push_back(written_number(s.tokens[a]));
            yv.push_back(json::Value(s.tokens[b].value));
            yw.push_back(written_number(s.tokens[b]));
            s.used[a] = s.used[b] = true;
        }
        s.place(lists[0]->symbol, InputValue::of_json(std::move(xv)), std::move(xw));
        s.place(lists[1]->symbol, InputValue::of_json(std::move(yv)), std::move(yw));
        return;
    }
}

// "height weight / 160 55 / 170 68 / ...", "BMI | Insulin / 22.1 | 6.8 /
// ...": two column names and then the pairs row by row, for two list inputs
// of paired values: the first of each row to the first input. Without a bar
// the rows are told only by the two names standing right before an even run
// of numbers set apart by blanks, at least three rows, with no colon after
// the names (which would label one list).
void read_headed_pair_rows(ReadState& s) {
    std::vector<const ProcedureInput*> lists = unfilled_list_inputs(s.procedure.inputs, s.placed);
    if (lists.size() != 2 || lists[0]->type != "vector" || lists[1]->type != "vector") return;
    // Two variables measured on the same units, not two measurements of a pair.
    if (!std::all_of(lists.begin(), lists.end(),
                     [](const ProcedureInput* in) { return lower_text(in->meaning).find("variable") != std::string::npos; }))
        return;
    auto number_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] && !s.spelled[k];
    };
    // "spearman correlation 3 1 4 ...": the name of a capability is no column name.
    auto column_name = [&](std::size_t k) {
        if (!is_word(s.tokens[k])) return false;
        const std::string& w = s.tokens[k].lower;
        if (w == lower_text(lists[0]->symbol) || w == lower_text(lists[1]->symbol)) return true;
        return !is_stop_word(w) && !names_some_capability(s.index, normalize_word(w));
    };
    auto bar_at = [&](std::size_t k) { return k < s.n && s.tokens[k].text == "|"; };
    for (std::size_t i = 3; i < s.n; ++i) {
        if (!number_at(i) || number_at(i - 1)) continue;
        // The header: a name, a bar or not, a name, right before the first row.
        const bool barred = bar_at(i + 1);
        std::size_t h = i;
        if (!column_name(h - 1)) continue;
        --h;
        if (barred) {
            while (h > 0 && is_word(s.tokens[h - 1]) && !bar_at(h - 1) && i - h < 3) --h;
            if (h == 0 || !bar_at(h - 1)) continue;
            --h;
            if (h == 0 || !column_name(h - 1)) continue;
        } else if (!column_name(h - 1)) {
            continue;
        } else {
            // "Ages 25 32 41 and blood pressure 118 121 130": numbers before the
            // names make them a second list's label, not a header.
            bool before = false;
            for (std::size_t t = 0; t + 1 < h && !before; ++t) before = number_at(t);
            if (before) continue;
        }
        // "x y" names both lists or neither: "for rho x 1 2 3 ... y 4 5 6" labels one list.
        const auto symbol_at = [&](std::size_t t) {
            return word_at(s, t, lower_text(lists[0]->symbol)) || word_at(s, t, lower_text(lists[1]->symbol));
        };
        if (symbol_at(h - 1) != symbol_at(i - 1)) continue;
        std::vector<std::pair<std::size_t, std::size_t>> rows;
        std::size_t k = i;
        while (rows.size() < 2000 && number_at(k)) {
            std::size_t second = k + 1;
            if (barred) {
                if (!bar_at(second)) break;
                ++second;
            }
            if (!number_at(second)) break;
            if (!barred && !(s.tokens[k].space_before && s.tokens[second].space_before)) break;
            rows.emplace_back(k, second);
            k = second + 1;
        }
        if (rows.size() < 3) continue;
        // The run ends the rows: no number or comma goes on from it.
        if (k < s.n && (s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].text == "," || bar_at(k))) continue;
        // Nor does a labelled list follow it ("x 1 2 3 4 y 5 6 7 8").
        if (k + 1 < s.n && is_word(s.tokens[k]) && s.tokens[k + 1].kind == QuestionTokenKind::Number) continue;
        json::Value xv = json::Value::array(), xw = json::Value::array(), yv = json::Value::array(),
                    yw = json::Value::array();
        for (const auto& [a, b] : rows) {
            xv.push_back(json::Value(s.tokens[a].value));
            xw.push_back(written_number(s.tokens[a]));
            yv.push_back(json::Value(s.tokens[b].value));
            yw.push_back(written_number(s.tokens[b]));
            s.used[a] = s.used[b] = true;
            if (barred) s.used[a + 1] = true;
        }
        s.place(lists[0]->symbol, InputValue::of_json(std::move(xv)), std::move(xw));
        s.place(lists[1]->symbol, InputValue::of_json(std::move(yv)), std::move(yw));
        return;
    }
}

// A table for the matrix input: rows written in brackets, or a table laid
// out in words, turned when its labels name the columns of the input.
bool read_response_and_predictor_rows(ReadState& s, const WordTable& table, const ProcedureInput& matrix);

// "on the same 5 days", "with the same six pupils": the units measured
// again under every treatment are the blocks; their count so stated says
// whether the rows or the columns are the blocks when the table's sides
// differ in length. ("Each of" names blocks and treatments alike.)
TableWay way_by_repeated_units(const ReadState& s, const WordTable& table, std::string_view meaning) {
    if (lower_text(meaning).find("one row per block") == std::string::npos || table.cells.empty()) return TableWay::Unclear;
    const double rows = static_cast<double>(table.cells.size()), cols = static_cast<double>(table.cells[0].size());
    if (rows == cols) return TableWay::Unclear;
    std::optional<TableWay> way;
    auto note = [&](double count) {
        TableWay w = TableWay::Unclear;
        if (count == rows) w = TableWay::AsWritten;
        else if (count == cols) w = TableWay::Turned;
        if (w == TableWay::Unclear) return;
        way = way && *way != w ? TableWay::Unclear : w;
    };
    auto count_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number &&
               std::find(table.tokens.begin(), table.tokens.end(), k) == table.tokens.end();
    };
    // "tried the same three diets" names the treatments; only the units a
    // measure was taken on, by or at are the blocks.
    static constexpr std::string_view kOn[] = {"on", "with", "for", "over", "by", "from", "to", "in", "at", "across"};
    // "timed the same 4 people", "weighed the same six pigs": what a verb of
    // measuring is said of is measured again, so it is the blocks too.
    static constexpr std::string_view kMeasured[] = {"timed", "measured", "weighed", "tested", "surveyed", "monitored"};
    for (std::size_t i = 2; i + 1 < s.n; ++i) {
        if (!word_at(s, i, "same") || !count_at(i + 1) || !word_at(s, i - 1, "the")) continue;
        if (std::any_of(std::begin(kOn), std::end(kOn), [&](std::string_view w) { return word_at(s, i - 2, w); }) ||
            std::any_of(std::begin(kMeasured), std::end(kMeasured), [&](std::string_view w) { return word_at(s, i - 2, w); }))
            note(s.tokens[i + 1].value);
    }
    return way.value_or(TableWay::Unclear);
}

// "on 5 websites (websites are the blocks)", "three shifts (the blocks)",
// "five weekdays (blocks)", "5 age groups ... with the age groups as blocks":
// the units the question calls the blocks, counted where they are named,
// tell whether the rows or the columns are the blocks when the table's
// sides differ in length. A count of some other thing says nothing.
TableWay way_by_named_blocks(const ReadState& s, const WordTable& table, std::string_view meaning) {
    if (lower_text(meaning).find("one row per block") == std::string::npos || table.cells.empty()) return TableWay::Unclear;
    const double rows = static_cast<double>(table.cells.size()), cols = static_cast<double>(table.cells[0].size());
    if (rows == cols) return TableWay::Unclear;
    auto noun = [&](std::size_t k) {
        return k < s.n && is_word(s.tokens[k]) && !is_stop_word(s.tokens[k].lower) ? normalize_word(s.tokens[k].lower)
                                                                                     : std::string();
    };
    auto blocks_at = [&](std::size_t k) { return word_at(s, k, "blocks") || word_at(s, k, "block"); };
    // The words marked as the blocks.
    std::vector<std::string> marked;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!blocks_at(i)) continue;
        std::size_t b = i;
        if (word_at(s, b - 1, "the")) --b;
        if (b == 0) continue;
        // "weekdays (blocks)", "shifts (the blocks)"
        if (s.tokens[b - 1].text == "(" && i + 1 < s.n && s.tokens[i + 1].text == ")" && b >= 2) {
            marked.push_back(noun(b - 2));
            continue;
        }
        // "websites are the blocks", "the age groups as blocks", "sites used as blocks"
        if (b >= 2 && (word_at(s, b - 1, "are") || word_at(s, b - 1, "as") || word_at(s, b - 1, "were")))
            marked.push_back(noun(b - 2));
        else if (b >= 3 && word_at(s, b - 1, "as") && (word_at(s, b - 2, "used") || word_at(s, b - 2, "treated")))
            marked.push_back(noun(b - 3));
    }
    std::erase(marked, std::string());
    if (marked.empty()) return TableWay::Unclear;
    auto counted = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number &&
               std::find(table.tokens.begin(), table.tokens.end(), k) == table.tokens.end();
    };
    std::optional<TableWay> way;
    for (std::size_t i = 1; i < s.n; ++i) {
        const std::string w = noun(i);
        if (w.empty() || std::find(marked.begin(), marked.end(), w) == marked.end()) continue;
        // "5 websites", "5 age groups": the count just before the noun, or one word before it.
        std::optional<std::size_t> at;
        if (counted(i - 1)) at = i - 1;
        else if (i >= 2 && is_word(s.tokens[i - 1]) && counted(i - 2)) at = i - 2;
        if (!at) continue;
        const double count = s.tokens[*at].value;
        TableWay w2 = TableWay::Unclear;
        if (count == rows) w2 = TableWay::AsWritten;
        else if (count == cols) w2 = TableWay::Turned;
        if (w2 == TableWay::Unclear) continue;
        way = way && *way != w2 ? TableWay::Unclear : w2;
    }
    return way.value_or(TableWay::Unclear);
}

// "scores for respondents 1 to 5 are ...", "apps 1-4", "litters 1–4": a
// range from 1 after a noun numbers the units along one side of a table. The
// first and last tokens of each such range, and its last number.
struct UnitRange {
    std::size_t from, to;
    double last;
};
std::vector<UnitRange> unit_ranges(const ReadState& s) {
    std::vector<UnitRange> out;
    auto number = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number; };
    for (std::size_t i = 1; i + 1 < s.n && out.size() < 8; ++i) {
        if (!number(i) || s.used[i] || s.tokens[i].value != 1.0 || s.tokens[i].text != "1") continue;
        if (!is_word(s.tokens[i - 1]) || is_stop_word(s.tokens[i - 1].lower) || word_at(s, i - 1, "from") ||
            word_at(s, i - 1, "between"))
            continue;
        std::size_t last = i + 1;
        const std::string& sep = s.tokens[i + 1].text;
        if (word_at(s, i + 1, "to") || sep == "-" || sep == "\u2013" || sep == "\u2014") last = i + 2;
        if (!number(last) || s.used[last]) continue;
        // "1-4" may be read as 1 and -4.
        const double n = last == i + 1 ? -s.tokens[last].value : s.tokens[last].value;
        if (last == i + 1 && !s.tokens[last].text.starts_with("-")) continue;
        if (n < 2 || n > 50 || n != std::floor(n)) continue;
        if (number(last + 1)) continue;
        out.push_back({i, last, n});
    }
    return out;
}

void read_tables_as_written(ReadState& s);

// A range that numbers the units of the table's rows or columns is set aside
// while the table is read, and kept aside only when its count is a side of
// the table read; otherwise it stays a stated value.
void read_tables(ReadState& s) {
    std::vector<std::size_t> masked;
    std::vector<UnitRange> ranges;
    const bool takes_matrix = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        return in.type == "matrix" && !s.placed.contains(in.symbol);
    });
    if (takes_matrix) ranges = unit_ranges(s);
    for (const UnitRange& r : ranges)
        for (std::size_t k = r.from; k <= r.to; ++k)
            if (!s.used[k]) { s.used[k] = true; masked.push_back(k); }
    read_tables_as_written(s);
    if (masked.empty()) return;
    std::size_t rows = 0, cols = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "matrix") continue;
        auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Json) continue;
        const json::Array* a = it->second.as_json().if_array();
        if (!a || a->empty() || !(*a)[0].if_array()) continue;
        rows = a->size();
        cols = (*a)[0].if_array()->size();
    }
    for (const UnitRange& r : ranges) {
        if (rows > 0 && (r.last == static_cast<double>(rows) || r.last == static_cast<double>(cols))) continue;
        for (std::size_t k = r.from; k <= r.to; ++k)
            if (std::find(masked.begin(), masked.end(), k) != masked.end()) s.used[k] = false;
    }
}

void read_tables_as_written(ReadState& s) {
    const ProcedureInput* matrix = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "matrix" && !s.placed.contains(in.symbol)) { matrix = &in; break; }
    if (!matrix) return;
    if (auto rows = bracket_rows(s)) {
        // "k = 5 subgroups, n = 4: {...}, ...", "subgroups (n = 3)": the counts
        // of rows and of values per row restate the table's shape.
        const double height = static_cast<double>(rows->size()), width = static_cast<double>(rows->at(0).size());
        for (std::size_t i = 0; i < s.n; ++i) {
            if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
            // "n = 4" was set aside unread, n being no input here.
            const auto foreign = std::find(s.foreign_assigned.begin(), s.foreign_assigned.end(), i);
            if (s.used[i] && foreign == s.foreign_assigned.end()) continue;
            const double x = s.tokens[i].value;
            std::size_t k = i;
            if (k > 0 && s.tokens[k - 1].text == "=") --k;
            const bool per_row = k > 0 && k < i && word_at(s, k - 1, "n");
            const bool row_count = (k > 0 && k < i && word_at(s, k - 1, "k")) ||
                                   word_at(s, i + 1, "subgroups") || word_at(s, i + 1, "samples") ||
                                   word_at(s, i + 1, "groups");
            if (!(per_row && x == width) && !(row_count && x == height)) continue;
            s.used[i] = true;
            if (foreign != s.foreign_assigned.end()) {
                s.foreign_assigned.erase(foreign);
                if (s.reading.unread > 0) --s.reading.unread;
            }
        }
        s.place(matrix->symbol, InputValue::of_json(std::move(*rows)));
        return;
    }
    auto table = find_word_table(s.tokens, s.used);
    // Cells that name their column before the count: the larger table wins.
    if (auto prefixed = find_prefixed_table(s.tokens, s.used)) {
        auto size = [](const WordTable& t) {
            std::size_t k = 0;
            for (const auto& row : t.cells) k += row.size();
            return k;
        };
        if (!table || size(*prefixed) > size(*table)) table = std::move(prefixed);
    }
    if (!table) return;
    // "y = 4, 6, 9; x1 = 1, 2, 3; ...": a row named by a list input's own
    // symbol is that list, so the rows are lists named one by one, not a table.
    for (const auto& row : table->cells) {
        std::size_t k = row.empty() ? 0 : row[0];
        if (k >= 2 && (s.tokens[k - 1].text == "=" || s.tokens[k - 1].text == ":")) k -= 1;
        if (k == 0 || !is_word(s.tokens[k - 1])) continue;
        for (const ProcedureInput& in : s.procedure.inputs)
            if (in.type == "vector" && lower_text(in.symbol) == s.tokens[k - 1].lower) return;
    }
    if (parenthesized(s, *table)) {
        // "(size, age, price): (15, 10, 250), ...": the response's column goes to the response list.
        const auto names = row_names(s, table->cells[0][0] - 1);
        const ProcedureInput* response = nullptr;
        std::size_t vectors = 0;
        for (const ProcedureInput& in : s.procedure.inputs)
            if (in.type == "vector" && !s.placed.contains(in.symbol)) { response = &in; ++vectors; }
        if (vectors == 1 && names.size() == table->cells[0].size() && names.size() >= 3) {
            if (const auto c = response_column(s, names, *response)) {
                std::vector<std::vector<std::size_t>> rest;
                for (const auto& row : table->cells) {
                    rest.emplace_back();
                    for (std::size_t k = 0; k < row.size(); ++k)
                        if (k != *c) rest.back().push_back(row[k]);
                }
                place_table(s, *matrix, rest, table->tokens);
                place_column(s, *response, table->cells, *c);
                return;
            }
        }
    }
    if (read_response_and_predictor_rows(s, *table, *matrix)) return;
    TableWay way = table_way(*table, matrix->meaning, s.tokens);
    if (way == TableWay::Unclear) way = way_by_repeated_units(s, *table, matrix->meaning);
    if (way == TableWay::Unclear) way = way_by_named_blocks(s, *table, matrix->meaning);
    if (way == TableWay::Unclear) {
        for (std::size_t k : table->tokens) s.used[k] = true;
        s.reading.table_tokens = table->tokens;
        s.doubt("which way the table runs is not clear from its labels");
        return;
    }
    place_table(s, *matrix, way == TableWay::Turned ? turned_table(table->cells) : table->cells, table->tokens);
}

// The follow-up inputs still open: each list of times, and the list of
// events (or censoring marks) beside it, in the capability's order.
std::pair<std::vector<const ProcedureInput*>, std::vector<const ProcedureInput*>> open_times_and_events(
    const ReadState& s) {
    std::vector<const ProcedureInput*> times, events;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || s.placed.contains(in.symbol)) continue;
        const std::string m = lower_text(in.meaning);
        if (m.find("censored") != std::string::npos || in.symbol.starts_with("events")) events.push_back(&in);
        else if (m.find("time") != std::string::npos) times.push_back(&in);
    }
    return {times, events};
}

std::optional<std::pair<double, std::size_t>> ordinal_at(const ReadState& s, std::size_t i);
bool sentence_end(const QuestionToken& t);

// "Eight pumps ran 1200, 1500, ... hours; the 2nd, 5th and 8th were withdrawn
// (censored)": ordinals in a run, then within a few words a verb of being
// withdrawn or censored, name the times that are censored; every other time
// of the one list stated is an event. Ordinals beyond the list, or a second
// list of times, leave the events unread.
void read_censored_positions(ReadState& s) {
    const auto [open_times, events] = open_times_and_events(s);
    if (events.size() != 1) return;
    const ProcedureInput* times = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || &in == events.front() || !meaning_has(in, {"time"})) continue;
        if (times) return;
        times = &in;
    }
    if (!times) return;
    const json::Value* stated = nullptr;
    if (const auto it = s.placed.find(times->symbol); it != s.placed.end()) {
        if (it->second.is_json()) stated = &it->second.as_json();
    } else if (s.found.size() == 1) {
        stated = &s.found.front().second;
    }
    if (!stated) return;
    const json::Value& list = *stated;
    if (!list.is_array() || list.size() < 2) return;
    static constexpr std::string_view kCensored[] = {"withdrawn", "censored", "removed", "lost", "dropped",
                                                     "suspended", "survived", "unfailed"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!ordinal_at(s, i) || (i > 0 && word_at(s, i - 1, "of"))) continue;
        std::vector<std::size_t> at;
        std::size_t j = i;
        while (at.size() < 400) {
            const auto o = ordinal_at(s, j);
            if (!o) break;
            at.push_back(j);
            j += o->second;
            if (j < s.n && s.tokens[j].text == ",") ++j;
            if (word_at(s, j, "and")) ++j;
        }
        // The verb comes after the run: "were withdrawn", "are censored", "was lost to follow-up".
        bool censored = false;
        for (std::size_t k = j; k < s.n && k < j + 4 && !sentence_end(s.tokens[k]); ++k)
            if (is_word(s.tokens[k]) && std::find(std::begin(kCensored), std::end(kCensored), s.tokens[k].lower) !=
                                            std::end(kCensored))
                censored = true;
        if (!censored) {
            i = j;
            continue;
        }
        std::vector<bool> e(list.size(), true);
        for (std::size_t a : at) {
            const double k = ordinal_at(s, a)->first;
            if (k < 1 || k > static_cast<double>(list.size()) || k != std::floor(k)) return;
            e[static_cast<std::size_t>(k) - 1] = false;
        }
        json::Value v = json::Value::array();
        for (bool x : e) v.push_back(json::Value(x ? 1 : 0));
        for (std::size_t a : at)
            for (std::size_t u = a; u < a + ordinal_at(s, a)->second; ++u) s.used[u] = true;
        s.place(events.front()->symbol, InputValue::of_json(v), v);
        return;
    }
}

// Follow-up times with censoring written as "+" after a time ("2, 4+, 5, 9+"):
// each such run gives a times input its times and the events input beside it
// 1 for an event and 0 for a "+".
void read_censored_times(ReadState& s) {
    const auto [times, events] = open_times_and_events(s);
    if (times.empty() || times.size() != events.size()) return;
    // "(1 = died, 0 = censored)": which status in brackets marks a censored time.
    double censored_mark = 0.0;
    for (std::size_t i = 0; i + 2 < s.n; ++i)
        if (s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i + 1].text == "=" && s.tokens[i + 2].lower.starts_with("censor") &&
            (s.tokens[i].value == 0.0 || s.tokens[i].value == 1.0))
            censored_mark = s.tokens[i].value;
    // "3 (1)": a status of 0 or 1 in brackets right after a time.
    auto status_after = [&](std::size_t j) -> std::optional<bool> {
        if (j + 3 >= s.n || s.tokens[j + 1].text != "(" || s.tokens[j + 3].text != ")") return std::nullopt;
        const QuestionToken& v = s.tokens[j + 2];
        if (v.kind != QuestionTokenKind::Number || s.used[j + 2] || (v.value != 0.0 && v.value != 1.0)) return std::nullopt;
        return v.value == censored_mark;
    };
    std::size_t pair = 0;
    for (std::size_t i = 0; i < s.n && pair < times.size(); ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        std::vector<std::size_t> at;
        std::vector<bool> censored;
        std::size_t j = i;
        const bool bracketed = status_after(i).has_value();
        while (j < s.n && s.tokens[j].kind == QuestionTokenKind::Number && !s.used[j] && at.size() < 2000) {
            const auto status = status_after(j);
            if (bracketed && !status) break;
            at.push_back(j);
            const bool plus = !bracketed && j + 1 < s.n && s.tokens[j + 1].text == "+" && !s.tokens[j + 1].space_before;
            censored.push_back(bracketed ? *status : plus);
            const std::size_t after = j + (bracketed ? 4 : plus ? 2 : 1);
            std::size_t k = after;
            if (k < s.n && s.tokens[k].text == ",") ++k;
            if (k < s.n && is_word(s.tokens[k]) && s.tokens[k].lower == "and") ++k;
            if (k >= s.n || (k == after && !s.tokens[k].space_before)) break;
            j = k;
        }
        const bool any = std::find(censored.begin(), censored.end(), true) != censored.end();
        if (at.size() < 3 || (!any && !bracketed)) {
            if (!at.empty()) i = at.back();
            continue;
        }
        json::Value t = json::Value::array(), tw = json::Value::array(), e = json::Value::array();
        for (std::size_t k = 0; k < at.size(); ++k) {
            t.push_back(json::Value(s.tokens[at[k]].value));
            tw.push_back(written_number(s.tokens[at[k]]));
            e.push_back(json::Value(censored[k] ? 0 : 1));
        }
        for (std::size_t k = at.front(); k <= at.back() + (bracketed ? 3 : censored.back() ? 1 : 0); ++k) s.used[k] = true;
        s.place(times[pair]->symbol, InputValue::of_json(std::move(t)), std::move(tw));
        s.place(events[pair]->symbol, InputValue::of_json(e), e);
        ++pair;
        // The key to the statuses ("1 = died, 0 = censored") states no value.
        if (bracketed)
            for (std::size_t k = 0; k + 2 < s.n; ++k)
                if (s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] && (s.tokens[k].value == 0.0 || s.tokens[k].value == 1.0) &&
                    s.tokens[k + 1].text == "=" && is_word(s.tokens[k + 2]))
                    s.used[k] = true;
        i = at.back();
    }
}

bool word_at(const ReadState& s, std::size_t i, std::string_view w);
bool sentence_end(const QuestionToken& t);

// "(10,1), (14,0), (18,1)", "(t, δ): (2,1), (4,1), ...": follow-up times
// written as pairs of a time and its status. Each run of at least three
// pairs whose second values are all 0 or 1 gives a times input its times and
// the events input beside it the statuses (1 an event, unless the question
// keys "1 = censored"). Runs that do not match the open lists one for one
// leave the pairs to the other readers.
void read_time_status_pairs(ReadState& s) {
    const auto [times, events] = open_times_and_events(s);
    if (times.empty() || times.size() != events.size()) return;
    // The time as written, its status and the pair's last token: one bracket
    // group "(10,1)", or the tokens "(", time, ",", status, ")".
    struct Pair {
        json::Value time;
        double status = 0.0;
        std::size_t last = 0;
    };
    auto pair_at = [&](std::size_t k) -> std::optional<Pair> {
        const QuestionToken& t = s.tokens[k];
        if (s.used[k]) return std::nullopt;
        if (t.kind == QuestionTokenKind::List && t.text.starts_with("(")) {
            auto v = list_value(t.text);
            const json::Array* a = v ? v->if_array() : nullptr;
            if (!a || a->size() != 2 || !(*a)[0].is_number() || !(*a)[1].is_number()) return std::nullopt;
            const double status = (*a)[1].if_number()->to_double();
            if (status != 0.0 && status != 1.0) return std::nullopt;
            return Pair{(*a)[0], status, k};
        }
        if (t.text != "(" || k + 4 >= s.n || s.tokens[k + 2].text != "," || s.tokens[k + 4].text != ")") return std::nullopt;
        const QuestionToken& a = s.tokens[k + 1];
        const QuestionToken& b = s.tokens[k + 3];
        if (a.kind != QuestionTokenKind::Number || b.kind != QuestionTokenKind::Number || s.used[k + 1] || s.used[k + 3] ||
            (b.value != 0.0 && b.value != 1.0))
            return std::nullopt;
        return Pair{written_number(a), b.value, k + 4};
    };
    double censored_mark = 0.0;
    for (std::size_t i = 0; i + 2 < s.n; ++i)
        if (s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i + 1].text == "=" &&
            s.tokens[i + 2].lower.starts_with("censor") && (s.tokens[i].value == 0.0 || s.tokens[i].value == 1.0))
            censored_mark = s.tokens[i].value;
    std::vector<std::vector<std::size_t>> runs;
    for (std::size_t i = 0; i < s.n && runs.size() <= times.size(); ++i) {
        if (!pair_at(i)) continue;
        std::vector<std::size_t> run{i};
        std::size_t j = pair_at(i)->last;
        while (run.size() < 2000) {
            std::size_t k = j + 1;
            if (k < s.n && (s.tokens[k].text == "," || s.tokens[k].text == ";")) ++k;
            if (k < s.n && word_at(s, k, "and")) ++k;
            if (k >= s.n || !pair_at(k)) break;
            run.push_back(k);
            j = pair_at(k)->last;
        }
        if (run.size() >= 3) runs.push_back(run);
        i = j;
    }
    if (runs.size() != times.size()) return;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        json::Value t = json::Value::array(), e = json::Value::array();
        for (std::size_t k : runs[r]) {
            Pair p = *pair_at(k);
            t.push_back(std::move(p.time));
            e.push_back(json::Value(p.status == censored_mark ? 0 : 1));
        }
        for (std::size_t k : runs[r])
            for (std::size_t u = k, last = pair_at(k)->last; u <= last; ++u) s.used[u] = true;
        s.place(times[r]->symbol, InputValue::of_json(t), t);
        s.place(events[r]->symbol, InputValue::of_json(e), e);
    }
    // The key to the statuses ("δ = 1 for an event", "1 = death") states no value.
    for (std::size_t k = 0; k < s.n; ++k) {
        const QuestionToken& v = s.tokens[k];
        if (v.kind != QuestionTokenKind::Number || s.used[k] || (v.value != 0.0 && v.value != 1.0)) continue;
        const bool keyed_after = k + 2 < s.n && s.tokens[k + 1].text == "=" && is_word(s.tokens[k + 2]);
        const bool keyed_before = k >= 2 && s.tokens[k - 1].text == "=" && is_word(s.tokens[k - 2]) &&
                                  char_count(s.tokens[k - 2].text) <= 6 && k + 1 < s.n && is_word(s.tokens[k + 1]);
        if (keyed_after || keyed_before) s.used[k] = true;
    }
}

// "12 (died), 30 (tag lost), 90 (still alive)", "0.5 churned, 1.2 still
// active", "6, 9*, 13": follow-up times each told with its status in words
// (or a star beside censoring said in words) give a times input its times and
// the events input beside it 1 for an event and 0 for a censored time. A
// status that says neither leaves the run unread.
void read_times_with_status_words(ReadState& s) {
    const auto [times, events] = open_times_and_events(s);
    if (times.empty() || times.size() != events.size()) return;
    static constexpr std::string_view kCensored[] = {"censored", "still", "alive", "lost", "withdrew", "withdrawn",
                                                     "dropped", "removed", "active", "survived", "ongoing"};
    static constexpr std::string_view kEvent[] = {"died",  "dead",    "death",    "failed", "failure", "broke",
                                                  "broken", "left",   "churned",  "relapsed", "relapse", "event",
                                                  "quit",  "cancelled", "canceled", "deceased"};
    auto among = [&](std::size_t k, const auto& words) {
        return is_word(s.tokens[k]) &&
               std::find(std::begin(words), std::end(words), s.tokens[k].lower) != std::end(words);
    };
    bool censoring_said = false;
    for (std::size_t k = 0; k < s.n; ++k) censoring_said = censoring_said || s.tokens[k].lower.starts_with("censor");
    // The status after the time at j: 1 an event, 0 censored; and where it ends.
    auto status_after = [&](std::size_t j) -> std::optional<std::pair<int, std::size_t>> {
        std::size_t k = j + 1;
        if (k >= s.n) return std::nullopt;
        if (censoring_said && s.tokens[k].text == "*" && !s.tokens[k].space_before) return std::make_pair(0, k + 1);
        const bool bracket = s.tokens[k].text == "(";
        if (bracket) ++k;
        bool event = false, censored = false;
        std::size_t words = 0;
        for (; k < s.n && words < 6; ++k, ++words) {
            if (!is_word(s.tokens[k])) break;
            censored = censored || among(k, kCensored);
            event = event || among(k, kEvent);
        }
        if (words == 0 || (!bracket && words > 3)) return std::nullopt;
        if (bracket) {
            if (k >= s.n || s.tokens[k].text != ")") return std::nullopt;
            ++k;
        }
        if (censored) return std::make_pair(0, k);
        if (event) return std::make_pair(1, k);
        return std::nullopt;
    };
    std::size_t pair = 0;
    for (std::size_t i = 0; i < s.n && pair < times.size(); ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        // A plain time between starred ones ("6, 9*, 13") is an event.
        const bool starred = censoring_said && i + 3 < s.n &&
                             (s.tokens[i + 1].text == "*" || (s.tokens[i + 1].text == "," && s.tokens[i + 3].text == "*"));
        if (!starred && !status_after(i)) continue;
        std::vector<std::size_t> at;
        std::vector<int> status;
        std::size_t j = i, last = i;
        while (j < s.n && s.tokens[j].kind == QuestionTokenKind::Number && !s.used[j] && at.size() < 2000) {
            auto st = status_after(j);
            if (!st && starred && s.tokens[j].kind == QuestionTokenKind::Number) st = std::make_pair(1, j + 1);
            if (!st) break;
            at.push_back(j);
            status.push_back(st->first);
            last = st->second;
            std::size_t k = st->second;
            if (k < s.n && (s.tokens[k].text == "," || s.tokens[k].text == ";")) ++k;
            if (k < s.n && word_at(s, k, "and")) ++k;
            j = k;
        }
        if (at.size() < 3 || std::find(status.begin(), status.end(), 0) == status.end()) continue;
        json::Value t = json::Value::array(), tw = json::Value::array(), e = json::Value::array();
        for (std::size_t k = 0; k < at.size(); ++k) {
            t.push_back(json::Value(s.tokens[at[k]].value));
            tw.push_back(written_number(s.tokens[at[k]]));
            e.push_back(json::Value(status[k]));
        }
        for (std::size_t k = at.front(); k < last; ++k) s.used[k] = true;
        s.place(times[pair]->symbol, InputValue::of_json(std::move(t)), std::move(tw));
        s.place(events[pair]->symbol, InputValue::of_json(e), e);
        ++pair;
        i = last;
    }
}

// "(1 = died, 0 = censored)", "1 is failed, 0 still working", "0 means the
// test stopped", "failed (1) or still running (0)": once the statuses are
// placed, a 0 or a 1 that explains what a status means states no value.
void set_aside_status_key(ReadState& s) {
    bool statuses = false;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && s.placed.contains(in.symbol) &&
            (lower_text(in.meaning).find("censored") != std::string::npos || in.symbol.starts_with("events")))
            statuses = true;
    if (!statuses) return;
    static constexpr std::string_view kStatus[] = {
        "censored", "censoring", "still",   "alive",    "survived", "withdrew", "withdrawn", "lost",  "dropped",
        "died",     "dead",      "death",   "failed",   "failure",  "broken",   "broke",     "event", "relapsed",
        "churned",  "left",      "removed", "stopped",  "running",  "working",  "healed",    "active",
        "cancelled", "canceled", "quit"};
    auto status_word = [&](std::size_t k) {
        return k < s.n && is_word(s.tokens[k]) &&
               std::find(std::begin(kStatus), std::end(kStatus), s.tokens[k].lower) != std::end(kStatus);
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || s.used[i] || (t.value != 0.0 && t.value != 1.0)) continue;
        const bool explained = i + 1 < s.n && (s.tokens[i + 1].text == "=" || word_at(s, i + 1, "is") ||
                                               word_at(s, i + 1, "means") || word_at(s, i + 1, "indicates") ||
                                               status_word(i + 1));
        const bool bracketed = i >= 2 && i + 1 < s.n && s.tokens[i - 1].text == "(" && s.tokens[i + 1].text == ")" &&
                               status_word(i - 2);
        if (explained || bracketed) s.used[i] = true;
    }
}

// Event times and censored times written as separate runs, each after the
// words that say which ("relapses at 3, 5 and 8 months; censored at 6 and
// 10", "five died, at 4, 9 and 12 weeks; three were still alive at 12 and
// 26"): the times in the order written, 1 for an event and 0 for a censored
// time. Only when both kinds are named and no run is named as both.
struct CensoredRun {
    std::vector<std::size_t> at;
    bool censored;
};

// "times: 30, 45, 60, 90; censored: the ones at 45 and 90": when every
// censored time (two or more) is already one of the listed times, the
// censored run points back into that list rather than adding subjects.
bool mark_censored_within(ReadState& s, const std::vector<CensoredRun>& runs, const ProcedureInput& times,
                          const ProcedureInput& events) {
    std::vector<std::size_t> all;
    std::vector<std::size_t> back;
    for (const CensoredRun& r : runs)
        if (!r.censored) all.insert(all.end(), r.at.begin(), r.at.end());
        else back.insert(back.end(), r.at.begin(), r.at.end());
    if (back.size() < 2 || all.size() < back.size() + 2) return false;
    std::vector<bool> marked(all.size(), false);
    for (std::size_t c : back) {
        bool found = false;
        for (std::size_t k = 0; k < all.size() && !found; ++k)
            if (!marked[k] && s.tokens[all[k]].value == s.tokens[c].value) marked[k] = found = true;
        if (!found) return false;
    }
    json::Value t = json::Value::array(), tw = json::Value::array(), e = json::Value::array();
    for (std::size_t k = 0; k < all.size(); ++k) {
        t.push_back(json::Value(s.tokens[all[k]].value));
        tw.push_back(written_number(s.tokens[all[k]]));
        e.push_back(json::Value(marked[k] ? 0 : 1));
        s.used[all[k]] = true;
    }
    for (std::size_t c : back) s.used[c] = true;
    // A stated number of subjects equal to the list's length settles it; else ties stay possible.
    bool counted = false;
    for (std::size_t i = 0; i < s.n && !counted; ++i)
        counted = s.tokens[i].kind == QuestionTokenKind::Number && !s.used[i] &&
                  s.tokens[i].value == static_cast<double>(all.size());
    if (!counted) s.doubt(fill("the censored times repeat times of the list; whether {} holds them once is not certain", times.symbol));
    s.place(times.symbol, InputValue::of_json(std::move(t)), std::move(tw));
    s.place(events.symbol, InputValue::of_json(e), e);
    return true;
}

// The positions of a run of numbers from `i`, parted by commas or "and"
// ("12, 15 and 18"), each one that `is_number` takes.
template <class IsNumber>
std::vector<std::size_t> run_of_numbers(const ReadState& s, std::size_t i, IsNumber is_number) {
    std::vector<std::size_t> at{i};
    for (std::size_t j = i;;) {
        std::size_t k = j + 1;
        if (k < s.n && s.tokens[k].text == ",") ++k;
        if (word_at(s, k, "and")) ++k;
        if (k == j + 1 || !is_number(k)) break;
        at.push_back(k);
        j = k;
    }
    return at;
}

void read_censored_runs(ReadState& s) {
    const ProcedureInput* times = nullptr;
    const ProcedureInput* events = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        const std::string m = lower_text(in.meaning);
        if (m.find("censored") != std::string::npos) {
            if (events) return;
            events = &in;
        } else if (m.find("time") != std::string::npos) {
            if (times) return;
            times = &in;
        }
    }
    if (!times || !events || s.placed.contains(times->symbol) || s.placed.contains(events->symbol)) return;
    static constexpr std::string_view kCensored[] = {"censored", "censoring", "still", "alive", "survived",
                                                     "withdrew", "withdrawn", "lost", "dropped"};
    static constexpr std::string_view kEvent[] = {"die",      "died",    "dies",     "death",     "deaths",
                                                  "dead",     "fail",    "failed",   "fails",     "failure",
                                                  "failures", "relapse", "relapsed", "relapses",  "event",
                                                  "events",   "occurred", "happened", "broke",    "broken",
                                                  "failing"};
    auto in_list = [](const auto& list, std::string_view w) {
        return std::find(std::begin(list), std::end(list), w) != std::end(list);
    };
    auto number_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] && !s.spelled[k];
    };
    std::vector<CensoredRun> runs, unnamed;
    std::size_t after_last = 0;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!number_at(i)) continue;
        std::vector<std::size_t> at = run_of_numbers(s, i, number_at);
        std::size_t j = at.back();
        bool censored = false, event = false;
        for (std::size_t b = i; b-- > after_last && b + 12 > i;) {
            if (sentence_end(s.tokens[b])) break;
            if (!is_word(s.tokens[b])) continue;
            censored = censored || in_list(kCensored, s.tokens[b].lower);
            if (!in_list(kEvent, s.tokens[b].lower)) continue;
            // "removed without failure", "never broke": a negated event is a censored time.
            bool negated = false;
            for (std::size_t a = b; a-- > 0 && a + 3 > b && !negated;)
                negated = is_word(s.tokens[a]) &&
                          (s.tokens[a].lower == "without" || s.tokens[a].lower == "never" || s.tokens[a].lower == "not" ||
                           s.tokens[a].lower == "no" || s.tokens[a].lower == "didn't" || s.tokens[a].lower == "n't");
            if (negated) censored = true;
            else event = true;
        }
        // "the ones at 180 and 300 were still running": the words after a run not named before it.
        for (std::size_t b = j + 1; at.size() >= 2 && !censored && !event && b < s.n && b <= j + 8; ++b) {
            if (sentence_end(s.tokens[b]) || s.tokens[b].text == ":" || s.tokens[b].kind == QuestionTokenKind::Number)
                break;
            censored = is_word(s.tokens[b]) && in_list(kCensored, s.tokens[b].lower);
            // "were pulled without failing", "never failed": a negated event after the run.
            if (censored || !is_word(s.tokens[b]) || !in_list(kEvent, s.tokens[b].lower)) continue;
            if (b > j + 1 && (word_at(s, b - 1, "without") || word_at(s, b - 1, "never") || word_at(s, b - 1, "not")))
                censored = true;
            // "the ones at 40 and 90 failed, the others were still running": the run is the events.
            break;
        }
        after_last = j + 1;
        i = j;
        // "relapse indicators 1, 1, 0, 1": the statuses are written out, which is another reading.
        const bool statuses = at.size() >= 3 && std::all_of(at.begin(), at.end(), [&](std::size_t k) {
            return s.tokens[k].value == 0.0 || s.tokens[k].value == 1.0;
        });
        if (statuses || (censored && event)) return;
        if (censored || event) runs.push_back(CensoredRun{std::move(at), censored});
        // "tumours recurred at 5, 11 and 17": a run of times named by neither kind of word.
        else if (at.size() >= 2) unnamed.push_back(CensoredRun{std::move(at), false});
    }
    bool some_censored = std::any_of(runs.begin(), runs.end(), [](const CensoredRun& r) { return r.censored; });
    bool some_events = std::any_of(runs.begin(), runs.end(), [](const CensoredRun& r) { return !r.censored; });
    // Beside runs named as censored, the one run of several times named by
    // neither kind holds the events.
    if (some_censored && !some_events && unnamed.size() == 1) {
        const std::size_t first = unnamed[0].at.front();
        auto pos = std::find_if(runs.begin(), runs.end(), [&](const CensoredRun& r) { return r.at.front() > first; });
        runs.insert(pos, std::move(unnamed[0]));
        some_events = true;
    }
    std::size_t count = 0;
    for (const CensoredRun& r : runs) count += r.at.size();
    if (!some_censored || !some_events || count < 3) return;
    if (mark_censored_within(s, runs, *times, *events)) return;
    json::Value t = json::Value::array(), tw = json::Value::array(), e = json::Value::array();
    for (const CensoredRun& r : runs)
        for (std::size_t k : r.at) {
            t.push_back(json::Value(s.tokens[k].value));
            tw.push_back(written_number(s.tokens[k]));
            e.push_back(json::Value(r.censored ? 0 : 1));
            s.used[k] = true;
        }
    s.place(times->symbol, InputValue::of_json(std::move(t)), std::move(tw));
    s.place(events->symbol, InputValue::of_json(e), e);
}

// "Agency: 3, 5, 8, 12, 20 (all left except the 20, still employed)",
// "plan B: 4, 9, 16, 18, with the ones at 16 and 18 still active", "..., the
// last two still subscribed (censored)", "placebo: 4, 7, 9 (all relapsed)":
// each group's follow-up times with its censoring said in words after them.
// Every group must be read: its statuses written out after it, censored times
// named by value or as the last ones, or every time an event ("all relapsed",
// or an event said before the times and nothing after). Otherwise nothing.
void read_group_censoring_words(ReadState& s) {
    const auto [times, events] = open_times_and_events(s);
    if (times.empty() || times.size() != events.size()) return;
    static constexpr std::string_view kCensored[] = {"still", "alive", "lost", "withdrew", "withdrawn", "dropped",
                                                     "removed", "active", "survived", "ongoing", "surviving"};
    static constexpr std::string_view kEvent[] = {"died", "dead", "failed", "left", "churned", "relapsed", "quit",
                                                  "cancelled", "canceled", "broke", "burned", "laid", "stopped",
                                                  "recurred", "crashed", "resigned", "wore", "expired"};
    auto among = [&](std::size_t k, const auto& words) {
        return is_word(s.tokens[k]) && std::find(std::begin(words), std::end(words), s.tokens[k].lower) != std::end(words);
    };
    auto censor_word = [&](std::size_t k) {
        return among(k, kCensored) || (is_word(s.tokens[k]) && s.tokens[k].lower.starts_with("censor")) ||
               (word_at(s, k, "yet") && k > 0 && word_at(s, k - 1, "not"));
    };
    auto free_number = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] && !s.spelled[k];
    };
    // The runs of three or more numbers, in the order written.
    std::vector<std::vector<std::size_t>> runs;
    for (std::size_t i = 0; i < s.n && runs.size() < 16; ++i) {
        if (!free_number(i)) continue;
        std::vector<std::size_t> at = run_of_numbers(s, i, free_number);
        i = at.back();
        if (at.size() >= 3) runs.push_back(std::move(at));
    }
    auto statuses_run = [&](const std::vector<std::size_t>& r) {
        return std::all_of(r.begin(), r.end(), [&](std::size_t k) { return s.tokens[k].value == 0.0 || s.tokens[k].value == 1.0; });
    };
    struct Group {
        std::vector<std::size_t> at;
        std::vector<int> status;
        std::vector<std::size_t> extra;  // a censored time told after the run ("and one still alive at 100")
        std::vector<std::size_t> spent;  // the tokens read
        std::vector<std::size_t> negations;  // "all died except the 19", "not yet laying": read here
    };
    std::vector<Group> groups;
    bool plus_marks = false;
    for (std::size_t k = 1; k < s.n; ++k)
        plus_marks = plus_marks || (s.tokens[k].text == "+" && !s.tokens[k].space_before &&
                                    s.tokens[k - 1].kind == QuestionTokenKind::Number && s.used[k - 1]);
    bool any_censored = false;
    for (std::size_t g = 0; g < runs.size(); ++g) {
        const std::vector<std::size_t>& r = runs[g];
        if (statuses_run(r)) return;
        Group group{r, std::vector<int>(r.size(), 1), {}, {}, {}};
        const std::size_t end = g + 1 < runs.size() ? runs[g + 1].front() : s.n;
        // "with failure indicators 1, 1, 0": the statuses written out right after.
        if (g + 1 < runs.size() && statuses_run(runs[g + 1]) && runs[g + 1].size() == r.size()) {
            std::size_t words = 0;
            for (std::size_t k = r.back() + 1; k < runs[g + 1].front(); ++k) words += is_word(s.tokens[k]) ? 1 : 0;
            if (words > 4) return;
            for (std::size_t k = 0; k < r.size(); ++k) group.status[k] = static_cast<int>(s.tokens[runs[g + 1][k]].value);
            group.spent = runs[g + 1];
            // "(the 20 is still burning)": a censored time named again after its statuses.
            const std::size_t next = g + 2 < runs.size() ? runs[g + 2].front() : s.n;
            for (std::size_t k = runs[g + 1].back() + 1; k < next && k < runs[g + 1].back() + 12 && !sentence_end(s.tokens[k]); ++k)
                for (std::size_t a = 0; a < r.size() && free_number(k); ++a)
                    if (group.status[a] == 0 && s.tokens[r[a]].value == s.tokens[k].value) {
                        group.spent.push_back(k);
                        break;
                    }
            ++g;
            any_censored = any_censored || std::find(group.status.begin(), group.status.end(), 0) != group.status.end();
            groups.push_back(std::move(group));
            continue;
        }
        // The words after the run, to the end of its clause.
        std::size_t stop = r.back() + 1;
        while (stop < end && stop < r.back() + 30 && !sentence_end(s.tokens[stop])) ++stop;
        bool censored = false, all = false, last = false, one = false, event_after = false;
        std::size_t last_count = 1;
        std::vector<std::size_t> named, strange;
        for (std::size_t k = r.back() + 1; k < stop; ++k) {
            censored = censored || censor_word(k);
            event_after = event_after || among(k, kEvent);
            all = all || word_at(s, k, "all");
            if (word_at(s, k, "except") && all) censored = true;
            if (word_at(s, k, "except") || word_at(s, k, "not")) group.negations.push_back(k);
            if (word_at(s, k, "one") || (s.tokens[k].kind == QuestionTokenKind::Number && s.spelled[k] && s.tokens[k].value == 1.0 &&
                                         k + 1 < stop && censor_word(k + 1)))
                one = true;
            if (word_at(s, k, "last")) {
                last = true;
                if (k + 1 < stop && s.tokens[k + 1].kind == QuestionTokenKind::Number && s.tokens[k + 1].value >= 1.0 &&
                    s.tokens[k + 1].value == std::floor(s.tokens[k + 1].value)) {
                    last_count = static_cast<std::size_t>(std::min(s.tokens[k + 1].value, 1e6));
                    if (!s.spelled[k + 1]) group.spent.push_back(k + 1);
                    ++k;
                    continue;
                }
            }
            if (!free_number(k)) continue;
            const bool in_run = std::any_of(r.begin(), r.end(), [&](std::size_t a) { return s.tokens[a].value == s.tokens[k].value; });
            (in_run ? named : strange).push_back(k);
        }
        // The words before it, back to a colon or the clause's start.
        bool event_before = false;
        for (std::size_t b = r.front(); b-- > 0 && b + 6 > r.front();) {
            if (sentence_end(s.tokens[b]) || s.tokens[b].text == ":") break;
            event_before = event_before || among(b, kEvent);
        }
        if (censored) {
            if (last && named.empty() && strange.empty()) {
                if (last_count == 0 || last_count >= r.size()) return;
                for (std::size_t k = r.size() - last_count; k < r.size(); ++k) group.status[k] = 0;
            } else if (!named.empty() && strange.empty() && !last) {
                for (std::size_t k : named) {
                    std::size_t hits = 0, at = 0;
                    for (std::size_t a = 0; a < r.size(); ++a)
                        if (s.tokens[r[a]].value == s.tokens[k].value) ++hits, at = a;
                    if (hits != 1) return;
                    group.status[at] = 0;
                    group.spent.push_back(k);
                }
            } else if (one && named.empty() && strange.size() == 1 && !last && event_before) {
                group.extra = strange;
            } else {
                return;
            }
            any_censored = true;
        } else if (!(all && event_after) && !((event_before || plus_marks) && named.empty() && strange.empty())) {
            // Times with no censoring said: events only when said so, or where "+" marks the censored ones.
            return;
        }
        groups.push_back(std::move(group));
    }
    if (groups.size() != times.size() || (!any_censored && !plus_marks)) return;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        json::Value t = json::Value::array(), tw = json::Value::array(), e = json::Value::array();
        for (std::size_t k = 0; k < groups[g].at.size(); ++k) {
            t.push_back(json::Value(s.tokens[groups[g].at[k]].value));
            tw.push_back(written_number(s.tokens[groups[g].at[k]]));
            e.push_back(json::Value(groups[g].status[k]));
            s.used[groups[g].at[k]] = true;
        }
        for (std::size_t k : groups[g].extra) {
            t.push_back(json::Value(s.tokens[k].value));
            tw.push_back(written_number(s.tokens[k]));
            e.push_back(json::Value(0));
        }
        for (std::size_t k : groups[g].extra) s.used[k] = true;
        for (std::size_t k : groups[g].spent) s.used[k] = true;
        s.reading.table_tokens.insert(s.reading.table_tokens.end(), groups[g].negations.begin(), groups[g].negations.end());
        std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
        s.place(times[g]->symbol, InputValue::of_json(std::move(t)), std::move(tw));
        s.place(events[g]->symbol, InputValue::of_json(e), e);
    }
}

// Counts written each with its category, after it ("45 red, 38 blue and 25
// black") or before it ("Mon 42, Tue 35, Wed 38"), for an input of counts
// per category.
void read_category_counts(ReadState& s) {
    const ProcedureInput* counts = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && !s.placed.contains(in.symbol) && in.meaning.find("counts per category") != std::string::npos) {
            counts = &in;
            break;
        }
    if (!counts) return;
    auto is_name = [&](std::size_t k) {
        return k < s.n && !s.used[k] && is_word(s.tokens[k]) && s.tokens[k].lower != "and" && !is_stop_word(s.tokens[k].lower);
    };
    auto is_count = [&](std::size_t k) {
        return k < s.n && !s.used[k] && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value >= 0.0 &&
               s.tokens[k].value == std::floor(s.tokens[k].value);
    };
    for (const bool name_first : {false, true}) {
        for (std::size_t i = 0; i < s.n; ++i) {
            std::vector<std::size_t> at;
            std::size_t j = i;
            while (at.size() < 2000) {
                std::size_t num = j, k = j;
                if (name_first) {
                    if (!is_name(k)) break;
                    num = k + 1;
                    if (!is_count(num)) break;
                    k = num + 1;
                } else {
                    if (!is_count(k) || !is_name(k + 1)) break;
                    k += 2;
                    if (is_name(k)) ++k;  // "32 wrinkled green"
                }
                at.push_back(num);
                if (k < s.n && s.tokens[k].text == ",") ++k;
                if (k < s.n && s.tokens[k].lower == "and") ++k;
                // Without a mark between them, a name and its count go on only
                // when a further name and count follow ("Mon 23 Tue 17 ...").
                if (k == j + (name_first ? 2 : 1) && !(name_first && is_name(k) && is_count(k + 1))) break;
                j = k;
            }
            if (at.size() < 3) continue;
            // "mon 34 tue 28 ... fri 42": a name before the first count and a
            // count after the last name show each name comes first.
            if (!name_first && at.front() > 0 && is_name(at.front() - 1) && is_count(j)) continue;
            json::Value v = json::Value::array(), w = json::Value::array();
            for (std::size_t k : at) {
                v.push_back(json::Value(s.tokens[k].value));
                w.push_back(written_number(s.tokens[k]));
            }
            for (std::size_t k = i; k <= at.back() + (name_first ? 0 : 1); ++k) s.used[k] = true;
            s.place(counts->symbol, InputValue::of_json(std::move(v)), std::move(w));
            return;
        }
    }
}

// Lists each written right after a list input's own symbol ("x 10.2 11.5 ...
// and y 9.7 ...", "y = 4, 6, 9; x1 = 1, 2, 3; x2 = ..."): every list to its
// symbol; lists named x1, x2, ... are the columns of a matrix of predictors.
bool read_lists_by_symbol(ReadState& s, const std::vector<const ProcedureInput*>& lists) {
    auto& found = s.found;
    std::vector<const ProcedureInput*> to(found.size(), nullptr);
    std::vector<std::size_t> columns;  // found entries named x1, x2, ... in order
    const ProcedureInput* matrix = nullptr;
    for (const ProcedureInput* in : lists)
        if (in->type == "matrix" && in->symbol == "X") matrix = in;
    for (std::size_t r = 0; r < found.size(); ++r) {
        if (!found[r].second.is_array() || array_depth(found[r].second) != 1) return false;
        std::size_t k = found[r].first;
        if (k > 0 && (s.tokens[k - 1].text == "=" || s.tokens[k - 1].text == ":")) --k;
        if (k == 0 || !is_word(s.tokens[k - 1])) return false;
        const QuestionToken& label = s.tokens[k - 1];
        for (const ProcedureInput* in : lists)
            if (in->type == "vector" && in->symbol == label.text) to[r] = in;
        if (!to[r] && matrix && label.lower == "x" + std::to_string(columns.size() + 1)) {
            columns.push_back(r);
            continue;
        }
        if (!to[r]) return false;
        for (std::size_t q = 0; q < r; ++q)
            if (to[q] == to[r]) return false;
    }
    if (!columns.empty()) {
        if (columns.size() < 2) return false;
        const std::size_t rows = found[columns[0]].second.size();
        json::Value m = json::Value::array(), w = json::Value::array();
        for (std::size_t i = 0; i < rows; ++i) {
            json::Value row = json::Value::array(), row_w = json::Value::array();
            for (std::size_t r : columns) {
                if (found[r].second.size() != rows) return false;
                row.push_back(found[r].second.at(i));
                const auto written = written_list(s, r);
                row_w.push_back(written ? written->at(i) : found[r].second.at(i));
            }
            m.push_back(std::move(row));
            w.push_back(std::move(row_w));
        }
        s.place(matrix->symbol, InputValue::of_json(std::move(m)), std::move(w));
    }
    for (std::size_t r = 0; r < found.size(); ++r)
        if (to[r]) s.place(to[r]->symbol, InputValue::of_json(found[r].second), written_list(s, r));
    found.clear();
    return true;
}

// The words that label a list written right after them ("hours of study:",
// "route time y (min) =", "predictor A"): back from the list over a "=" or
// ":" and a bracketed unit, up to four words.
std::vector<std::string> list_label_words(const ReadState& s, std::size_t at) {
    std::vector<std::string> out;
    std::size_t k = at;
    if (k > 0 && (s.tokens[k - 1].text == "=" || s.tokens[k - 1].text == ":")) --k;
    if (k > 0 && s.tokens[k - 1].text == ")") {
        std::size_t open = k - 1;
        while (open > 0 && s.tokens[open].text != "(" && k - open < 6) --open;
        if (s.tokens[open].text != "(") return out;
        k = open;
    }
    while (k > 0 && out.size() < 4 && (is_word(s.tokens[k - 1]) || s.tokens[k - 1].kind == QuestionTokenKind::Symbol)) {
        const QuestionToken& t = s.tokens[k - 1];
        if (!is_word(t)) break;
        out.push_back(normalize_word(t.lower));
        --k;
    }
    return out;
}

// A phrase that says which variable a regression explains: "regress R on A
// and B", "the regression of R on A", "predict R from A", "R is predicted
// from A and B", "R ~ A + B". Its tokens and the (normalised) words of the
// response and of the predictors.
struct RegressionPhrase {
    std::size_t from = 0, to = 0;
    WordSet response, predictors;
};

std::vector<RegressionPhrase> regression_phrases(const ReadState& s) {
    std::vector<RegressionPhrase> out;
    auto plain_word = [&](std::size_t k) { return k < s.n && is_word(s.tokens[k]) && !is_stop_word(s.tokens[k].lower); };
    // The predictors' words after the phrase's "on"/"from", to the sentence's end.
    auto predictors_from = [&](std::size_t k, RegressionPhrase& p) {
        for (std::size_t steps = 0; k < s.n && steps < 12; ++k, ++steps) {
            const QuestionToken& t = s.tokens[k];
            if (sentence_end(t) || t.text == ":" || t.kind == QuestionTokenKind::Number ||
                t.kind == QuestionTokenKind::List)
                break;
            if (plain_word(k)) p.predictors.insert(normalize_word(t.lower));
        }
        p.to = k;
    };
    // Up to three words right before `k` (over "the"), as the response's.
    auto response_before = [&](std::size_t k, RegressionPhrase& p) {
        while (k > 0 && p.response.size() < 3 && is_word(s.tokens[k - 1])) {
            if (!is_stop_word(s.tokens[k - 1].lower)) p.response.insert(normalize_word(s.tokens[k - 1].lower));
            else if (s.tokens[k - 1].lower != "the") break;
            --k;
        }
        p.from = k;
    };
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        RegressionPhrase p;
        if (is_word(s.tokens[i]) && (w == "predicted" || w == "explained" || w == "modelled" || w == "modeled" ||
                                     w == "regressed")) {
            // "exam score is predicted from hours of revision"
            if (i < 2 || !(word_at(s, i - 1, "is") || word_at(s, i - 1, "are") || word_at(s, i - 1, "was") ||
                           word_at(s, i - 1, "were")))
                continue;
            if (!(word_at(s, i + 1, "from") || word_at(s, i + 1, "by") || word_at(s, i + 1, "on") ||
                  word_at(s, i + 1, "using")))
                continue;
            response_before(i - 1, p);
            predictors_from(i + 2, p);
        } else if (s.tokens[i].text == "~") {
            // "completed ~ committed + on leave"
            response_before(i, p);
            predictors_from(i + 1, p);
        } else if (is_word(s.tokens[i]) && (w == "regress" || w == "predict" || w == "predicting" ||
                                            (w == "regression" && word_at(s, i + 1, "of")))) {
            std::size_t k = i + 1 + (w == "regression" ? 1 : 0);
            bool closed = false;
            for (std::size_t steps = 0; k < s.n && steps < 10; ++k, ++steps) {
                if (word_at(s, k, "on") || word_at(s, k, "from") || word_at(s, k, "using")) { closed = true; break; }
                // "predict employee salary (in $k) from": a unit in brackets is passed over.
                if (s.tokens[k].text == "(") {
                    std::size_t close = k + 1;
                    while (close < s.n && close < k + 6 && s.tokens[close].text != ")") ++close;
                    if (close >= s.n || s.tokens[close].text != ")") break;
                    k = close;
                    continue;
                }
                if (!is_word(s.tokens[k])) break;
                if (plain_word(k)) p.response.insert(normalize_word(s.tokens[k].lower));
            }
            if (!closed) continue;
            p.from = i;
            predictors_from(k + 1, p);
        } else {
            continue;
        }
        for (const std::string& r : p.response) p.predictors.erase(r);
        if (!p.response.empty() && !p.predictors.empty()) out.push_back(std::move(p));
    }
    return out;
}

// "regress yield on rainfall and fertilizer", "the regression of price on
// area", "predict house price from size": the words that name the response.
WordSet named_response_words(const ReadState& s) {
    WordSet out;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        std::size_t k = i + 1;
        if (w == "regression" && word_at(s, k, "of")) ++k;
        else if (w != "regress" && w != "predict" && w != "predicting" && w != "model" && w != "explain") continue;
        WordSet words;
        bool closed = false;
        for (std::size_t steps = 0; k < s.n && steps < 4; ++k, ++steps) {
            if (word_at(s, k, "on") || word_at(s, k, "from") || word_at(s, k, "using")) { closed = true; break; }
            if (!is_word(s.tokens[k])) break;
            if (!is_stop_word(s.tokens[k].lower)) words.insert(normalize_word(s.tokens[k].lower));
        }
        if (closed) out.insert(words.begin(), words.end());
    }
    for (const RegressionPhrase& p : regression_phrases(s)) out.insert(p.response.begin(), p.response.end());
    return out;
}

// Whether a list's label names the response ("y", "response", a word the
// question names as the response) and no predictor ("x", "x1").
bool labels_the_response(const std::vector<std::string>& label, const WordSet& named) {
    const bool response = std::any_of(label.begin(), label.end(), [&](const std::string& w) {
        return w == "y" || w == "response" || w == "dependent" || w == "outcome" || named.contains(w);
    });
    const bool predictor = std::any_of(label.begin(), label.end(), [](const std::string& w) {
        return w == "predictor" || w == "x" || w == "independent" || w.starts_with("x1") || w.starts_with("x2");
    });
    return response && !predictor;
}

// "yield 3.1, 3.8, ...; rainfall 410, ...; fertilizer 50, ...; regress yield
// on rainfall and fertilizer", "response 3.2 ..., predictor A ..., predictor
// B ...": three lists or more of one length for a matrix of predictors and a
// response; the one list labelled as the response (by "y", "response", or
// the words the question regresses) is it, the others in order are the
// predictors' columns. No such one list: nothing is read here.
bool read_response_and_predictor_lists(ReadState& s, const std::vector<const ProcedureInput*>& lists) {
    const ProcedureInput* matrix = nullptr;
    const ProcedureInput* response = nullptr;
    for (const ProcedureInput* in : lists) {
        const std::string m = lower_text(in->meaning);
        if (in->type == "matrix" && m.find("predictor") != std::string::npos) matrix = in;
        else if (in->type == "vector" && m.find("response") != std::string::npos) response = in;
    }
    auto& found = s.found;
    if (!matrix || !response || found.size() < 3) return false;
    const std::size_t rows = found[0].second.is_array() ? found[0].second.size() : 0;
    if (rows < 3) return false;
    const WordSet named = named_response_words(s);
    std::optional<std::size_t> y;
    for (std::size_t r = 0; r < found.size(); ++r) {
        if (!found[r].second.is_array() || array_depth(found[r].second) != 1 || found[r].second.size() != rows)
            return false;
        const std::vector<std::string> label = list_label_words(s, found[r].first);
        if (label.empty()) return false;
        if (!labels_the_response(label, named)) continue;
        if (y) return false;
        y = r;
    }
    if (!y) return false;
    json::Value m = json::Value::array(), w = json::Value::array();
    for (std::size_t i = 0; i < rows; ++i) {
        json::Value row = json::Value::array(), row_w = json::Value::array();
        for (std::size_t r = 0; r < found.size(); ++r) {
            if (r == *y) continue;
            row.push_back(found[r].second.at(i));
            const auto written = written_list(s, r);
            row_w.push_back(written ? written->at(i) : found[r].second.at(i));
        }
        m.push_back(std::move(row));
        w.push_back(std::move(row_w));
    }
    s.place(matrix->symbol, InputValue::of_json(std::move(m)), std::move(w));
    s.place(response->symbol, InputValue::of_json(found[*y].second), written_list(s, *y));
    found.clear();
    return true;
}

// "yield 3.1, 3.8, 2.7; rainfall 410, 480, 380; fertilizer 50, 60, 40",
// written one variable to a row: for a matrix of predictors beside a
// response list, the one row labelled as the response is that list and the
// other rows, turned, are the predictors' columns.
bool read_response_and_predictor_rows(ReadState& s, const WordTable& table, const ProcedureInput& matrix) {
    if (lower_text(matrix.meaning).find("predictor") == std::string::npos) return false;
    const ProcedureInput* response = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && !s.placed.contains(in.symbol) &&
            lower_text(in.meaning).find("response") != std::string::npos)
            response = &in;
    if (!response || table.cells.size() < 3 || table.cells[0].size() < 3) return false;
    const WordSet named = named_response_words(s);
    std::optional<std::size_t> y;
    for (std::size_t r = 0; r < table.cells.size(); ++r) {
        if (table.cells[r].size() != table.cells[0].size() || table.cells[r].empty()) return false;
        const std::vector<std::string> label = list_label_words(s, table.cells[r][0]);
        if (label.empty()) return false;
        if (!labels_the_response(label, named)) continue;
        if (y) return false;
        y = r;
    }
    if (!y) return false;
    std::vector<std::vector<std::size_t>> rest;
    for (std::size_t c = 0; c < table.cells[0].size(); ++c) {
        rest.emplace_back();
        for (std::size_t r = 0; r < table.cells.size(); ++r)
            if (r != *y) rest.back().push_back(table.cells[r][c]);
    }
    place_table(s, matrix, rest, table.tokens);
    json::Value v = json::Value::array(), w = json::Value::array();
    for (std::size_t k : table.cells[*y]) {
        v.push_back(json::Value(s.tokens[k].value));
        w.push_back(written_number(s.tokens[k]));
    }
    s.place(response->symbol, InputValue::of_json(std::move(v)), std::move(w));
    return true;
}

// "(5, 60, 62), (8, 72, 74), ...", "row 1: 10, 7, 72; row 2: ...": rows of
// three values or more read whole as the predictors while the response list
// is open. The question says which column is the response: by the names
// over the rows ("(exp, edu, salary): ...") or by the order it names the
// variables before the rows ("hours of study, attendance and exam mark"
// with "the regression of mark on hours and attendance"): named after every
// predictor, the response is the last column; named before them, the first.
void split_response_column(ReadState& s) {
    const ProcedureInput* matrix = nullptr;
    const ProcedureInput* response = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const std::string m = lower_text(in.meaning);
        if (in.type == "matrix" && m.find("predictor") != std::string::npos) matrix = &in;
        else if (in.type == "vector" && m.find("response") != std::string::npos) response = &in;
    }
    if (!matrix || !response || s.placed.contains(response->symbol)) return;
    const auto it = s.placed.find(matrix->symbol);
    if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Json) return;
    const json::Array* rows = it->second.as_json().if_array();
    if (!rows || rows->size() < 3 || !(*rows)[0].if_array()) return;
    const std::size_t width = (*rows)[0].if_array()->size();
    if (width < 3) return;
    for (const json::Value& r : *rows)
        if (!r.if_array() || r.if_array()->size() != width) return;
    // The first row's first value: where the rows begin.
    const json::Number* first_number = (*rows)[0].at(0).if_number();
    if (!first_number) return;
    const double first = first_number->to_double();
    std::optional<std::size_t> start;
    for (std::size_t k = 0; k < s.n && !start; ++k) {
        if (!s.used[k]) continue;
        if (s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value == first) start = k;
        if (s.tokens[k].kind == QuestionTokenKind::List) {
            const auto v = list_value(s.tokens[k].text);
            if (v && array_depth(*v) == 1 && v->size() == width && v->at(0).if_number() &&
                v->at(0).if_number()->to_double() == first)
                start = k;
        }
    }
    if (!start) return;
    std::optional<std::size_t> c;
    // A row in brackets read as numbers: its names stand before its "(".
    if (*start > 0 && s.tokens[*start].kind == QuestionTokenKind::Number && s.tokens[*start - 1].text == "(") --*start;
    const std::vector<std::string> names = row_names(s, *start);
    if (names.size() == width) {
        const WordSet named = named_response_words(s);
        for (std::size_t k = 0; k < width; ++k) {
            if (names[k] != "y" && !named.contains(normalize_word(names[k]))) continue;
            if (c) return;
            c = k;
        }
    } else if (const std::vector<RegressionPhrase> phrases = regression_phrases(s); phrases.size() == 1) {
        const RegressionPhrase& p = phrases[0];
        std::optional<std::size_t> first_r, last_r, first_p, last_p;
        const std::size_t from = *start > 80 ? *start - 80 : 0;
        for (std::size_t k = from; k < *start; ++k) {
            if ((k >= p.from && k < p.to) || !is_word(s.tokens[k])) continue;
            const std::string w = normalize_word(s.tokens[k].lower);
            if (p.response.contains(w)) {
                if (!first_r) first_r = k;
                last_r = k;
            } else if (p.predictors.contains(w)) {
                if (!first_p) first_p = k;
                last_p = k;
            }
        }
        if (!first_r || !first_p) return;
        if (*last_p < *first_r) c = width - 1;
        else if (*last_r < *first_p) c = 0;
    }
    if (!c) return;
    const auto w_it = s.written.find(matrix->symbol);
    const json::Array* written = w_it != s.written.end() ? w_it->second.if_array() : nullptr;
    if (written && written->size() != rows->size()) written = nullptr;
    json::Value x = json::Value::array(), xw = json::Value::array(), y = json::Value::array(),
                yw = json::Value::array();
    for (std::size_t r = 0; r < rows->size(); ++r) {
        const json::Value& row = (*rows)[r];
        const json::Value* row_w = written && (*written)[r].if_array() && (*written)[r].if_array()->size() == width
                                       ? &(*written)[r]
                                       : &row;
        json::Value a = json::Value::array(), aw = json::Value::array();
        for (std::size_t k = 0; k < width; ++k) {
            if (k == *c) {
                y.push_back(row.at(k));
                yw.push_back(row_w->at(k));
            } else {
                a.push_back(row.at(k));
                aw.push_back(row_w->at(k));
            }
        }
        x.push_back(std::move(a));
        xw.push_back(std::move(aw));
    }
    s.place(response->symbol, InputValue::of_json(std::move(y)), std::move(yw));
    s.place(matrix->symbol, InputValue::of_json(std::move(x)), std::move(xw));
}

// The list input each found list takes in order: the next input it fits,
// passing over optional inputs it does not fit; none when a required input
// does not fit it or the inputs are used up.
std::vector<std::optional<std::size_t>> in_order_places(const std::vector<std::pair<std::size_t, json::Value>>& found,
                                                        const std::vector<const ProcedureInput*>& lists) {
    std::vector<std::optional<std::size_t>> out(found.size());
    std::size_t p = 0;
    for (std::size_t r = 0; r < found.size(); ++r) {
        while (p < lists.size() && !fits(found[r].second, *lists[p]) && !lists[p]->required) ++p;
        if (p < lists.size() && fits(found[r].second, *lists[p])) out[r] = p++;
    }
    return out;
}

// Whether the words before the lists, where they point at all, point the way
// the lists are written: no list scores higher for another input than for its
// own in order, and no two lists would score more with their inputs swapped.
// Words that only name one of the lists ("values 1 2 3, weights 4 5 6") or
// that fit every input alike ("three groups: ...") then confirm the order.
bool words_agree_with_order(const std::vector<std::vector<float>>& m,
                            const std::vector<std::optional<std::size_t>>& places) {
    for (std::size_t r = 0; r < m.size(); ++r) {
        if (!places[r]) continue;
        for (float x : m[r])
            if (x > m[r][*places[r]]) return false;
        for (std::size_t q = r + 1; q < m.size(); ++q) {
            if (!places[q]) continue;
            const std::size_t a = *places[r], b = *places[q];
            if (m[r][b] + m[q][a] > m[r][a] + m[q][b]) return false;
        }
    }
    return true;
}

// "first list 3, 7, 5 and second list 10, 18, 14": each list labelled, at
// most two words before it, by its own ordinal in order, which says the
// order of the inputs whatever other words stand near.
bool ordinals_in_order(const ReadState& s, const std::vector<std::pair<std::size_t, json::Value>>& found) {
    static constexpr std::string_view kOrdinals[] = {"first", "second", "third", "fourth", "fifth"};
    if (found.size() > std::size(kOrdinals)) return false;
    for (std::size_t r = 0; r < found.size(); ++r) {
        const std::size_t at = found[r].first;
        bool labelled = false;
        for (std::size_t back = 1; back <= 3 && back <= at && !labelled; ++back) {
            const QuestionToken& t = s.tokens[at - back];
            if (!is_word(t) && t.text != ":") break;
            labelled = t.lower == kOrdinals[r];
        }
        if (!labelled) return false;
    }
    return true;
}

// Lists: bracket groups and runs of numbers, given to the list inputs.
// Whether the `count` tokens from a and from b are the same words and marks.
bool same_tokens(const ReadState& s, std::size_t a, std::size_t b, std::size_t count) {
    if (a + count > s.n || b + count > s.n) return false;
    for (std::size_t k = 0; k < count; ++k)
        if (s.tokens[a + k].lower != s.tokens[b + k].lower || s.tokens[b + k].kind == QuestionTokenKind::Number)
            return false;
    return true;
}

// "2.5 kg, 3.1 kg, 1.8 kg": the count of tokens of a unit written after the
// number at i and again after the next number of the run, else 0.
std::size_t repeated_unit_after(const ReadState& s, std::size_t i) {
    std::size_t k = i + 1;
    while (k < s.n && k <= i + 3 && s.tokens[k].kind != QuestionTokenKind::Number && s.tokens[k].text != "," &&
           s.tokens[k].text != ";" && s.tokens[k].text != "%" && !sentence_end(s.tokens[k]) &&
           !(is_word(s.tokens[k]) && is_stop_word(s.tokens[k].lower)))
        ++k;
    const std::size_t unit = k - (i + 1);
    if (unit == 0 || k >= s.n || (s.tokens[k].text != "," && !word_at(s, k, "and"))) return 0;
    std::size_t next = k + 1;
    if (s.tokens[k].text == "," && word_at(s, next, "and")) ++next;
    if (next >= s.n || s.tokens[next].kind != QuestionTokenKind::Number || s.used[next]) return 0;
    return same_tokens(s, i + 1, next + 1, unit) ? unit : 0;
}

// "62cm 75cm 58cm", "12kg 15kg 11kg": a unit written against each number of a
// run parted by blanks alone. Three numbers at least, each with the same unit
// word glued to it, so "5 km 3 days" or "2 cm and 3 mm" are not a run.
bool glued_unit_run_at(const ReadState& s, std::size_t i) {
    auto glued = [&](std::size_t k) {
        return k + 1 < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] &&
               is_word(s.tokens[k + 1]) && !s.tokens[k + 1].space_before &&
               s.tokens[k + 1].lower == s.tokens[i + 1].lower;
    };
    return glued(i) && glued(i + 2) && s.tokens[i + 2].space_before && glued(i + 4) && s.tokens[i + 4].space_before;
}

// "group 1 12 15 11, group 2 18 9 22", "sample one 45 52 ..., sample two 55
// 66 ...": a small whole number after a word that the question numbers 1, 2,
// ... (in digits or words) names the run of values that follows it.

bool numbers_a_labelled_run(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (i == 0 || i + 1 >= s.n || x < 1 || x > 9 || x != std::trunc(x)) return false;
    if (s.tokens[i + 1].kind != QuestionTokenKind::Number) return false;
    if (!is_word(s.tokens[i - 1]) || is_stop_word(s.tokens[i - 1].lower)) return false;
    const std::string& label = s.tokens[i - 1].lower;
    std::vector<int> seen;
    for (std::size_t j = 1; j < s.n; ++j) {
        if (s.tokens[j - 1].lower != label || !is_word(s.tokens[j - 1])) continue;
        const QuestionToken& t = s.tokens[j];
        if (t.kind == QuestionTokenKind::Number) {
            if (t.value < 1 || t.value > 9 || t.value != std::trunc(t.value)) return false;
            seen.push_back(static_cast<int>(t.value));
        } else if (const auto w = number_word_value(t.lower); w && *w >= 1 && *w <= 9) {
            seen.push_back(static_cast<int>(*w));
        }
    }
    // "... group 2 25 31 28, is group 1 smaller?": a label named again when
    // the groups are compared is the same label.
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    if (seen.size() < 2) return false;
    for (std::size_t k = 0; k < seen.size(); ++k)
        if (seen[k] != static_cast<int>(k) + 1) return false;
    return true;
}

bool is_currency_sign(std::string_view t) { return t == "$" || t == "\u20ac" || t == "\u00a3"; }

bool meaning_has(const ProcedureInput& in, std::initializer_list<std::string_view> parts);
void read_total_first_rows(ReadState& s);

// "day 1: 2, day 2: 1, day 3: 3": values each after a label numbered 1, 2,
// 3, ... in turn are one list in that order, for the one list input.
void read_numbered_label_values(ReadState& s) {
    const ProcedureInput* list = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" && in.type != "matrix" && in.type != "edges") continue;
        if (list || in.type != "vector") return;
        list = &in;
    }
    if (!list || s.placed.contains(list->symbol)) return;
    auto number_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k];
    };
    // The value of the label numbered k at i ("day 3: 4"), or nothing.
    auto value_at = [&](std::size_t i, const std::string& word, int k) -> std::optional<std::size_t> {
        if (i + 3 >= s.n || !is_word(s.tokens[i]) || s.tokens[i].lower != word) return std::nullopt;
        if (!number_at(i + 1) || s.tokens[i + 1].value != k || s.tokens[i + 2].text != ":" || !number_at(i + 3))
            return std::nullopt;
        if (i + 4 < s.n && !(s.tokens[i + 4].text == "," || s.tokens[i + 4].text == ";" || s.tokens[i + 4].text == "." ||
                             s.tokens[i + 4].lower == "and" || s.tokens[i + 4].text == "?"))
            return std::nullopt;
        return i + 3;
    };
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || is_stop_word(s.tokens[i].lower)) continue;
        const std::string word = s.tokens[i].lower;
        std::vector<std::size_t> at;
        std::size_t j = i;
        while (const auto v = value_at(j, word, static_cast<int>(at.size()) + 1)) {
            at.push_back(*v);
            j = *v + 1;
            if (j < s.n && (s.tokens[j].text == "," || s.tokens[j].text == ";")) ++j;
            if (j < s.n && s.tokens[j].lower == "and") ++j;
        }
        if (at.size() < 3) continue;
        json::Value v = json::Value::array(), w = json::Value::array();
        for (std::size_t k : at) {
            v.push_back(json::Value(s.tokens[k].value));
            w.push_back(written_number(s.tokens[k]));
            s.used[k] = s.used[k - 2] = true;
        }
        s.place(list->symbol, InputValue::of_json(std::move(v)), std::move(w));
        return;
    }
}

// "1) 64  2) 81  3) 57": one value after each of the numbers 1), 2), 3), ...
// in turn are one list in that order, for a capability of that one list
// alone (a chart of counts over samples of a stated size reads the numbers
// otherwise); several values after a number still make a list of their own.
void read_numbered_single_values(ReadState& s) {
    const ProcedureInput* list = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" && in.type != "matrix" && in.type != "edges") {
            if (in.required && !in.default_value) return;
            continue;
        }
        if (list || in.type != "vector") return;
        list = &in;
    }
    if (!list || s.placed.contains(list->symbol)) return;
    auto label_at = [&](std::size_t i, double k) {
        return i + 2 < s.n && s.tokens[i].kind == QuestionTokenKind::Number && !s.used[i] && s.tokens[i].value == k &&
               s.tokens[i + 1].text == ")" && !s.tokens[i + 1].space_before &&
               !(i > 0 && s.tokens[i - 1].text == "(") && s.tokens[i + 2].kind == QuestionTokenKind::Number &&
               !s.used[i + 2];
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!label_at(i, 1.0)) continue;
        std::vector<std::size_t> at;
        std::size_t j = i;
        while (at.size() < 400 && label_at(j, static_cast<double>(at.size() + 1))) {
            at.push_back(j + 2);
            j += 3;
            if (j < s.n && (s.tokens[j].text == "," || s.tokens[j].text == ";")) ++j;
        }
        if (at.size() < 3) return;
        // A further number after the last value: the rows hold several values each.
        if (j < s.n && s.tokens[j].kind == QuestionTokenKind::Number) return;
        json::Value v = json::Value::array(), w = json::Value::array();
        for (std::size_t k : at) {
            v.push_back(json::Value(s.tokens[k].value));
            w.push_back(written_number(s.tokens[k]));
            s.used[k] = s.used[k - 1] = s.used[k - 2] = true;
        }
        s.place(list->symbol, InputValue::of_json(std::move(v)), std::move(w));
        return;
    }
}

// "1) 14 16 15, 2) 10 20 12": lists numbered 1), 2), 3), ... in turn; each
// such number labels the list after it and is no value of the list before.
void mark_numbered_list_labels(ReadState& s) {
    std::vector<std::size_t> labels;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || s.used[i] || t.value != static_cast<double>(labels.size() + 1)) continue;
        if (s.tokens[i + 1].text != ")" || s.tokens[i + 1].space_before) continue;
        if (i > 0 && s.tokens[i - 1].text == "(") continue;
        if (s.tokens[i + 2].kind != QuestionTokenKind::Number) continue;
        labels.push_back(i);
    }
    if (labels.size() < 2) return;
    for (std::size_t i : labels) s.used[i] = s.used[i + 1] = true;
}

bool is_weekday_name(const std::string& lower) {
    static constexpr std::string_view kDays[] = {"mon", "tue", "tues", "wed", "thu", "thur", "thurs", "fri", "sat", "sun",
                                                 "monday", "tuesday", "wednesday", "thursday", "friday", "saturday",
                                                 "sunday"};
    return std::find(std::begin(kDays), std::end(kDays), lower) != std::end(kDays);
}

// "Mon 112, Tue 98, Wed 105", "Ann 14, Ben 11, Cara 16": one value after
// each of three or more different names written with a capital, parted by
// commas or semicolons, make one list; the names only tell whose value is
// whose. Not when a name is a word of an input ("Mean 12, Sd 3, N 25").
void read_named_value_runs(ReadState& s) {
    const bool has_vector = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [](const ProcedureInput& in) { return in.type == "vector"; });
    if (!has_vector) return;
    WordSet input_vocabulary;
    for (const ProcedureInput& in : s.procedure.inputs)
        for (const std::string& w : input_words(in)) input_vocabulary.insert(w);
    auto name_at = [&](std::size_t k) {
        if (k + 1 >= s.n || s.used[k] || s.used[k + 1] || !is_word(s.tokens[k])) return false;
        const std::string& text = s.tokens[k].text;
        if (text.size() < 2 || !std::isupper(static_cast<unsigned char>(text[0]))) return false;
        if (std::any_of(text.begin() + 1, text.end(), [](char c) { return !std::islower(static_cast<unsigned char>(c)); }))
            return false;
        if (is_stop_word(s.tokens[k].lower) || input_vocabulary.contains(normalize_word(s.tokens[k].lower))) return false;
        return s.tokens[k + 1].kind == QuestionTokenKind::Number;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!name_at(i) || (i > 0 && is_word(s.tokens[i - 1]) && !is_stop_word(s.tokens[i - 1].lower))) continue;
        std::vector<std::size_t> at{i};
        std::size_t k = i;
        while (k + 3 < s.n && (s.tokens[k + 2].text == "," || s.tokens[k + 2].text == ";") && name_at(k + 3)) {
            k += 3;
            at.push_back(k);
        }
        if (at.size() < 3) continue;
        // The run ends at the last value: a further number there ("Fri 305 5") is not one of it.
        if (k + 2 < s.n && s.tokens[k + 2].kind == QuestionTokenKind::Number) continue;
        std::vector<std::string> names;
        for (std::size_t a : at) names.push_back(s.tokens[a].lower);
        // Days of the week come round again over several weeks ("Mon 10, ...,
        // Fri 8, Mon 11"); other names said twice are no run of one value each.
        const bool weekdays = std::all_of(names.begin(), names.end(), is_weekday_name);
        std::sort(names.begin(), names.end());
        if (!weekdays && std::adjacent_find(names.begin(), names.end()) != names.end()) continue;
        json::Value arr = json::Value::array(), written = json::Value::array();
        for (std::size_t a : at) {
            arr.push_back(json::Value(s.tokens[a + 1].value));
            written.push_back(written_number(s.tokens[a + 1]));
            s.used[a] = s.used[a + 1] = true;
        }
        s.found_written.emplace(s.found.size(), std::move(written));
        s.found.emplace_back(i + 1, std::move(arr));
        i = k + 1;
    }
}

// "Branch Staff / Leeds 14 / York 9 / Hull 12", "Route | Riders / 1 | 132 /
// 2 | 98 / ...": a table pasted with a name or a row number before each one
// value reads as the words and numbers taking turns. Three or more rows make
// one list of the values; the names only say whose value is whose. Without
// bars a row is one word and a number, each set apart by a blank, the names
// all different and no word of an input ("Mean 12 Sd 3 N 25"); a run of
// repeated words is a unit ("12 kg 15 kg 18 kg"). Row numbers are labels
// only between bars, counting up by one.
void read_labelled_table_rows(ReadState& s) {
    const bool has_vector = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [](const ProcedureInput& in) { return in.type == "vector"; });
    if (!has_vector) return;
    WordSet input_vocabulary;
    for (const ProcedureInput& in : s.procedure.inputs)
        for (const std::string& w : input_words(in)) input_vocabulary.insert(w);
    auto bar_at = [&](std::size_t k) { return k < s.n && s.tokens[k].text == "|"; };
    auto value_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] && !s.spelled[k] &&
               percent_mark(s, k) == 0;
    };
    auto name_word = [&](std::size_t k) {
        if (k >= s.n || s.used[k] || !is_word(s.tokens[k]) || !s.tokens[k].space_before) return false;
        const std::string& text = s.tokens[k].text;
        if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
        // "Room A", "Site B": a capital letter alone names a row.
        if (text.size() == 1 && std::isupper(static_cast<unsigned char>(text[0]))) return true;
        return !is_stop_word(s.tokens[k].lower) && !input_vocabulary.contains(normalize_word(s.tokens[k].lower));
    };
    // A row from k: its value's place and the row's end, or nothing.
    struct Row {
        std::size_t at = 0, value = 0, end = 0;
        std::string label;
        bool numbered = false;
    };
    auto row_at = [&](std::size_t k, bool barred) -> std::optional<Row> {
        Row r;
        r.at = k;
        std::size_t j = k;
        if (barred && value_at(k) && s.tokens[k].value == std::trunc(s.tokens[k].value)) {
            r.numbered = true;
            r.label = s.tokens[k].text;
            ++j;
        } else {
            while (j < s.n && j < k + 3 && name_word(j)) r.label += s.tokens[j++].lower + " ";
            if (j == k || (!barred && j != k + 1)) return std::nullopt;
        }
        if (barred) {
            if (!bar_at(j)) return std::nullopt;
            ++j;
        }
        if (j < s.n && is_currency_sign(s.tokens[j].text)) ++j;
        else if (j < s.n && !s.tokens[j].space_before) return std::nullopt;
        if (!value_at(j)) return std::nullopt;
        r.value = j;
        r.end = j + 1;
        return r;
    };
    // The header's first column right before the rows: "Route | Riders".
    auto numbering_column = [&](std::size_t i) {
        static constexpr std::string_view kNumbered[] = {"route", "day", "week", "month", "trial", "run", "row",
                                                         "id", "no", "subject", "student", "participant", "patient",
                                                         "plot", "site", "store", "shop", "branch", "team", "player",
                                                         "machine", "batch", "sample", "item", "unit", "lane", "room"};
        if (i < 3 || !bar_at(i - 2) || !is_word(s.tokens[i - 3])) return false;
        const std::string w = normalize_word(s.tokens[i - 3].lower);
        return std::find(std::begin(kNumbered), std::end(kNumbered), w) != std::end(kNumbered);
    };
    for (const bool barred : {true, false}) {
        for (std::size_t i = 0; i < s.n; ++i) {
            if (i > 0 && s.tokens[i - 1].kind == QuestionTokenKind::Number) continue;
            std::vector<Row> rows;
            std::size_t k = i;
            while (rows.size() < 400) {
                const auto r = row_at(k, barred);
                if (!r) break;
                // Row numbers count up by one from the first.
                if (!rows.empty() && (r->numbered != rows[0].numbered ||
                                      (r->numbered && s.tokens[r->at].value != s.tokens[rows.back().at].value + 1)))
                    break;
                rows.push_back(*r);
                k = r->end;
            }
            if (rows.size() < 3) continue;
            // "Route | Riders / 1 | 132": numbers from 1 under a column that names
            // things counted off one by one; under "defects" or "goals" they are values.
            if (rows[0].numbered && (s.tokens[rows[0].at].value != 1 || !numbering_column(i))) continue;
            // The rows end the run: no number or bar goes on from the last value.
            if (k < s.n && (s.tokens[k].kind == QuestionTokenKind::Number || bar_at(k) || s.tokens[k].text == ","))
                continue;
            std::vector<std::string> names;
            for (const Row& r : rows) names.push_back(r.label);
            std::sort(names.begin(), names.end());
            if (std::adjacent_find(names.begin(), names.end()) != names.end()) continue;
            // "men: coffee 40 tea 22 juice 18; women: coffee 35 ...": names said
            // again elsewhere are the levels of a table of counts, not row names.
            const bool again = std::any_of(rows.begin(), rows.end(), [&](const Row& r) {
                for (std::size_t u = 0; u < s.n; ++u)
                    if ((u < i || u >= k) && is_word(s.tokens[u]) && s.tokens[u].lower + " " == r.label) return true;
                return false;
            });
            if (again) continue;
            json::Value arr = json::Value::array(), written = json::Value::array();
            for (const Row& r : rows) {
                arr.push_back(json::Value(s.tokens[r.value].value));
                written.push_back(written_number(s.tokens[r.value]));
            }
            for (std::size_t u = i; u < k; ++u) s.used[u] = true;
            // The header's bar: "Shop | Sales" before the rows.
            for (std::size_t h = i; barred && h > 0 && h + 3 >= i; --h)
                if (bar_at(h - 1)) {
                    s.used[h - 1] = true;
                    break;
                }
            s.found_written.emplace(s.found.size(), std::move(written));
            s.found.emplace_back(rows[0].value, std::move(arr));
            i = k - 1;
        }
    }
}

void place_number(ReadState& s, const ProcedureInput& in, std::size_t at, double x, bool as_written);

// "12 out of 250, 9 out of 250, 15 out of 250": three or more counts, each
// out of the same number, are the list of counts of a capability whose one
// list is counted in samples of one stated size, and that number is the
// size. Counts out of different sizes are left unread.
void read_counts_out_of_one_size(ReadState& s) {
    const ProcedureInput* list = nullptr;
    const ProcedureInput* size = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type == "vector" && meaning_has(in, {"number of"})) {
            if (list) return;
            list = &in;
        } else if (is_scalar_type(in.type) && meaning_has(in, {"sample size"})) {
            if (size) return;
            size = &in;
        }
    }
    if (!list || !size || s.placed.contains(list->symbol) || s.placed.contains(size->symbol)) return;
    // The index of the size after the count at k ("12 out of 250", "12 of 250"), or 0.
    auto size_after = [&](std::size_t k) -> std::size_t {
        if (k >= s.n || s.used[k] || s.tokens[k].kind != QuestionTokenKind::Number) return 0;
        std::size_t j = k + 1;
        if (word_at(s, j, "out")) ++j;
        if (!word_at(s, j, "of")) return 0;
        ++j;
        if (j >= s.n || s.used[j] || s.tokens[j].kind != QuestionTokenKind::Number) return 0;
        return j;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const std::size_t first = size_after(i);
        if (!first) continue;
        std::vector<std::pair<std::size_t, std::size_t>> at{{i, first}};
        std::size_t j = first;
        while (at.size() < 400) {
            std::size_t next = j + 1;
            if (next < s.n && (s.tokens[next].text == "," || s.tokens[next].text == ";")) ++next;
            if (word_at(s, next, "and")) ++next;
            const std::size_t of = next > j + 1 ? size_after(next) : 0;
            if (!of) break;
            at.emplace_back(next, of);
            j = of;
        }
        if (at.size() < 3) {
            i = j;
            continue;
        }
        const double total = s.tokens[first].value;
        const bool same = std::all_of(at.begin(), at.end(), [&](const auto& a) {
            return s.tokens[a.second].value == total && s.tokens[a.first].value <= total &&
                   s.tokens[a.first].value >= 0 && s.tokens[a.first].value == std::floor(s.tokens[a.first].value);
        });
        if (!same || total < 1 || total != std::floor(total)) return;
        json::Value v = json::Value::array(), w = json::Value::array();
        for (const auto& [count, of] : at) {
            v.push_back(json::Value(s.tokens[count].value));
            w.push_back(written_number(s.tokens[count]));
            for (std::size_t u = count; u <= of; ++u) s.used[u] = true;
        }
        s.place(list->symbol, InputValue::of_json(std::move(v)), std::move(w));
        place_number(s, *size, first, total, true);
        return;
    }
}

// "with probabilities 1/4, 1/2 and 1/4": fractions written with a slash and
// no blanks, two or more in a run, are one list of chances where a list input
// holds probabilities.
void read_fraction_runs(ReadState& s) {
    const bool takes_chances = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                           [](const ProcedureInput& in) {
                                               return in.type == "vector" && meaning_has(in, {"probabilit"});
                                           });
    if (!takes_chances) return;
    auto fraction_at = [&](std::size_t k) -> std::optional<double> {
        if (k + 2 >= s.n || s.used[k] || s.used[k + 2] || s.tokens[k].kind != QuestionTokenKind::Number ||
            s.tokens[k + 1].text != "/" || s.tokens[k + 1].space_before || s.tokens[k + 2].space_before ||
            s.tokens[k + 2].kind != QuestionTokenKind::Number)
            return std::nullopt;
        const double a = s.tokens[k].value, b = s.tokens[k + 2].value;
        if (a < 0 || b <= 0 || a > b || a != std::floor(a) || b != std::floor(b)) return std::nullopt;
        // "3/4/2024" is a date, not a fraction.
        if (k + 3 < s.n && s.tokens[k + 3].text == "/" && !s.tokens[k + 3].space_before) return std::nullopt;
        return a / b;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!fraction_at(i) || (i > 0 && s.tokens[i - 1].text == "/")) continue;
        std::vector<std::size_t> at{i};
        std::size_t k = i;
        while (true) {
            std::size_t next = k + 3;
            if (next < s.n && s.tokens[next].text == ",") ++next;
            if (next < s.n && word_at(s, next, "and")) ++next;
            if (next == k + 3 || !fraction_at(next)) break;
            k = next;
            at.push_back(k);
        }
        if (at.size() < 2) continue;
        json::Value arr = json::Value::array();
        for (std::size_t a : at) {
            arr.push_back(json::Value(*fraction_at(a)));
            s.used[a] = s.used[a + 1] = s.used[a + 2] = true;
        }
        s.found_written.emplace(s.found.size(), arr);
        s.found.emplace_back(i, std::move(arr));
        i = k + 2;
    }
}

bool misspelling_of(std::string_view w, std::string_view u);

// "values 10 20 30 40 freqs 3 7 6 4", "x-values: ...; frequencies: ...": the
// word right before each of two lists names one list input and not the
// other, each a different one; that settles which is which, whatever other
// words stand further back ("frequency table values ..."). A short form
// ("freq") or a misspelling of an input's word names it too.
std::optional<std::vector<std::size_t>> lists_told_by_labels(const ReadState& s,
                                                             const std::vector<const ProcedureInput*>& lists) {
    if (s.found.size() != 2 || lists.size() != 2) return std::nullopt;
    // Two plain lists only: a table input is told by its own readers.
    if (lists[0]->type != "vector" || lists[1]->type != "vector") return std::nullopt;
    std::vector<WordSet> words;
    for (const ProcedureInput* in : lists) words.push_back(input_words(*in));
    auto names = [&](const std::string& nn, std::size_t c) {
        if (words[c].contains(nn)) return true;
        // "values" is a generic word, kept out of an input's words, but it
        // names the list whose meaning is values.
        if (nn == "value") return lower_text(lists[c]->meaning).find("value") != std::string::npos;
        for (const std::string& m : words[c]) {
            if (char_count(m) < 5) continue;
            if (char_count(nn) >= 4 && m.size() > nn.size() && m.compare(0, nn.size(), nn) == 0) return true;
            if (misspelling_of(nn, m)) return true;
        }
        return false;
    };
    std::vector<std::size_t> told;
    for (std::size_t r = 0; r < 2; ++r) {
        std::size_t k = s.found[r].first;
        if (k > 0 && (s.tokens[k - 1].text == ":" || s.tokens[k - 1].text == "=" || is_currency_sign(s.tokens[k - 1].text))) --k;
        if (k == 0 || !is_word(s.tokens[k - 1])) return std::nullopt;
        std::string nn = normalize_word(s.tokens[k - 1].lower);
        if (nn.size() > 4 && nn.back() == 's') nn.pop_back();  // "freqs"
        const bool a = names(nn, 0), b = names(nn, 1);
        if (a == b) return std::nullopt;
        told.push_back(a ? 0 : 1);
    }
    if (told[0] == told[1]) return std::nullopt;
    return told;
}

// Which of two lists holds the weights (or counts) and which the values,
// from how the question names them: "weighted by units sold" names the
// weights' list, "the mean price" names the values' list (the average is of
// the values). Returns the list input of each found list, or nothing when
// the words do not settle it or the two cues disagree.
std::optional<std::vector<std::size_t>> lists_told_by_weighting(const ReadState& s,
                                                                const std::vector<const ProcedureInput*>& lists) {
    if (s.found.size() != 2 || lists.size() != 2) return std::nullopt;
    std::optional<std::size_t> values_col, weights_col;
    for (std::size_t c = 0; c < 2; ++c) {
        if (meaning_has(*lists[c], {"values"})) values_col = c;
        else if (meaning_has(*lists[c], {"weight"}) || meaning_has(*lists[c], {"frequenc"})) weights_col = c;
    }
    if (!values_col || !weights_col) return std::nullopt;
    std::vector<WordSet> ctx(2);
    for (std::size_t r = 0; r < 2; ++r)
        for (const WeightedWord& w : context_words(s.tokens, s.n, s.found[r].first, 0)) ctx[r].insert(w.word);
    // "worth 4, 3 and 2 credit hours", "with 25, 30 and 20 students": the two
    // words right after a list name what its numbers count.
    for (std::size_t r = 0; r < 2; ++r) {
        std::size_t k = s.found[r].first;
        if (s.tokens[k].kind == QuestionTokenKind::List) {
            ++k;
        } else {
            while (k < s.n && (s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].text == "," ||
                               (word_at(s, k, "and") && k + 1 < s.n && s.tokens[k + 1].kind == QuestionTokenKind::Number)))
                ++k;
        }
        for (std::size_t j = k; j < s.n && j < k + 2 && is_word(s.tokens[j]); ++j)
            for (const std::string& part : split_at(s.tokens[j].lower, '-')) {
                const std::string nn = normalize_word(part);
                if (!nn.empty() && !is_stop_word(nn) && !is_generic_data_word(nn)) ctx[r].insert(nn);
            }
    }
    // The one list whose words hold `w`, if exactly one does.
    auto only_list_with = [&](const std::string& w) -> std::optional<std::size_t> {
        const bool a = ctx[0].contains(w), b = ctx[1].contains(w);
        if (a == b) return std::nullopt;
        return a ? 0 : 1;
    };
    // The first word after `i` that is neither a stop word nor a generic data word.
    auto content_after = [&](std::size_t i) -> std::optional<std::string> {
        for (std::size_t k = i + 1; k < s.n && k <= i + 3 && is_word(s.tokens[k]); ++k) {
            const std::string nn = normalize_word(s.tokens[k].lower);
            if (!is_stop_word(nn) && !is_generic_data_word(nn)) return nn;
        }
        return std::nullopt;
    };
    std::optional<std::size_t> weights_row, values_row;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        // "weighted by units sold", "weighting each field by its area".
        if (w.starts_with("weight") && !weights_row)
            for (std::size_t k = i + 1; k < s.n && k <= i + 4 && is_word(s.tokens[k]); ++k)
                if (s.tokens[k].lower == "by") {
                    if (auto nn = content_after(k)) weights_row = only_list_with(*nn);
                    break;
                }
        // "credit-weighted average", "area-weighted mean": the word before
        // "-weighted" names the weights' list.
        if (!weights_row && w.find('-') != std::string::npos) {
            const std::vector<std::string> parts = split_at(w, '-');
            if (parts.size() == 2 && parts[1].starts_with("weight")) {
                const std::string nn = normalize_word(parts[0]);
                if (!nn.empty() && !is_stop_word(nn)) weights_row = only_list_with(nn);
            }
        }
        // "the weighted grade point average": without "by", the word after
        // "weighted" names the values.
        if (w == "weighted" && !values_row) {
            bool by = false;
            for (std::size_t k = i + 1; k < s.n && k <= i + 4 && is_word(s.tokens[k]); ++k) by = by || s.tokens[k].lower == "by";
            // "weighted mean of ..." names the capability, not a list.
            if (auto nn = content_after(i); nn && !by && *nn != "mean" && *nn != "average" && *nn != "avg")
                values_row = only_list_with(*nn);
        }
        // "the mean price", "average yield per hectare".
        if ((w == "mean" || w == "average") && !values_row)
            if (auto nn = content_after(i)) values_row = only_list_with(*nn);
    }
    if (!weights_row && !values_row) return std::nullopt;
    if (weights_row && values_row && *weights_row == *values_row) return std::nullopt;
    const std::size_t v = values_row ? *values_row : 1 - *weights_row;
    std::vector<std::size_t> cols(2);
    cols[v] = *values_col;
    cols[1 - v] = *weights_col;
    return cols;
}

// The width of the rows when a run of numbers is rows that each begin with
// their number, 1, 2, 3, ... (or 0, 1, 2, ...), at least four of them; 0
// when it is not.
std::size_t row_numbered_width(const ReadState& s, const std::vector<std::size_t>& run) {
    for (std::size_t width = 2; width <= 12; ++width) {
        const std::size_t rows = run.size() / width;
        if (rows < 4 || run.size() % width != 0) continue;
        const double first = s.tokens[run[0]].value;
        if (first != 0.0 && first != 1.0) continue;
        bool numbered = true;
        for (std::size_t r = 0; r < rows && numbered; ++r)
            numbered = s.tokens[run[r * width]].value == first + static_cast<double>(r);
        if (numbered) return width;
    }
    return 0;
}

bool taken_by_other_readers(const QuestionToken& next);

// "..., 4.9, 90%", "... 62, 90 percent, equal variances": a usual level set
// off at the very end of the question or of its clause, where the question
// marks no other number as a percentage, is the level and not the last value.
bool closes_with_usual_level(const ReadState& s, std::size_t k) {
    static constexpr double kUsual[] = {80, 85, 90, 95, 98, 99, 99.5, 99.9};
    if (std::find(std::begin(kUsual), std::end(kUsual), s.tokens[k].value) == std::end(kUsual)) return false;
    std::size_t after = k + 2;
    while (after < s.n && (s.tokens[after].text == "." || s.tokens[after].text == "?" || s.tokens[after].text == "!"))
        ++after;
    const bool at_end = after >= s.n;
    const bool clause_ends = k + 3 < s.n && s.tokens[k + 2].text == "," && is_word(s.tokens[k + 3]);
    if (!at_end && !clause_ends) return false;
    for (std::size_t j = 0; j < s.n; ++j) {
        if (j == k + 1) continue;
        if (s.tokens[j].text == "%" || s.tokens[j].lower == "percent" || s.tokens[j].lower == "percentage" ||
            s.tokens[j].lower == "percentages")
            return false;
    }
    return true;
}

// A number marked as a percentage ("80%", "95 percent") where the capability
// asks for a confidence level: that level, said after the values.
bool level_after_values(const ReadState& s, std::size_t k) {
    const bool marked = k + 1 < s.n && (s.tokens[k + 1].text == "%" || s.tokens[k + 1].lower == "percent");
    if (!marked || s.tokens[k].value <= 50 || s.tokens[k].value >= 100) return false;
    // "70, 78, 95 percent" writes the unit of every value; the level is named.
    bool named = false;
    for (std::size_t j = k + 2; j < s.n && j <= k + 3 && is_word(s.tokens[j]); ++j)
        for (std::string_view w : {"confidence", "conf", "level", "interval", "ci", "sure", "certain"})
            named = named || s.tokens[j].lower == w;
    if (!named && !closes_with_usual_level(s, k)) return false;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return lower_text(in.meaning).find("confidence level") != std::string::npos;
    });
}

void read_outcome_word_rows(ReadState& s);

void read_lists(ReadState& s) {
    read_numbered_single_values(s);
    mark_numbered_list_labels(s);
    read_numbered_label_values(s);
    read_category_counts(s);
    read_censored_times(s);
    read_time_status_pairs(s);
    read_times_with_status_words(s);
    read_censored_runs(s);
    read_group_censoring_words(s);
    read_total_first_rows(s);
    read_outcome_word_rows(s);
    read_tables(s);
    split_response_column(s);
    read_bracket_pairs(s);
    read_value_pair_runs(s);
    read_headed_pair_rows(s);
    read_named_value_runs(s);
    read_labelled_table_rows(s);
    read_fraction_runs(s);
    read_counts_out_of_one_size(s);
    const auto& inputs = s.procedure.inputs;
    const bool has_list_input = std::any_of(inputs.begin(), inputs.end(), [](const ProcedureInput& in) {
        return in.type == "vector" || in.type == "matrix" || in.type == "edges";
    });
    std::size_t paren_groups = 0;
    for (const QuestionToken& t : s.tokens)
        if (t.kind == QuestionTokenKind::List && t.text.starts_with("(")) ++paren_groups;
    // "97%, 99.5%, 98%" are fractions where a list holds chances or shares
    // (component reliabilities, probabilities); as data ("yields of 4.2%,
    // 5.1%") they keep the numbers written, so a variance comes out in %^2.
    const bool percent_lists_as_fractions = std::any_of(inputs.begin(), inputs.end(), [](const ProcedureInput& in) {
        return in.type == "vector" && meaning_has(in, {"probabilit", "reliabilit", "proportion"});
    });

    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind == QuestionTokenKind::List && !s.used[i]) {
            if (t.text.starts_with("(") && paren_groups >= 2) s.doubt("points written as pairs are read only by a documented form");
            if (auto pv = list_value(t.text)) s.found.emplace_back(i, std::move(*pv));
            else s.doubt("a list that is not a list of numbers");
            s.used[i] = true;
            continue;
        }
        if (t.kind != QuestionTokenKind::Number || s.used[i] || !has_list_input) continue;
        if (numbers_a_labelled_run(s, i)) {
            s.used[i] = true;
            continue;
        }
        std::vector<std::size_t> run{i};
        std::size_t j = i;
        // Numbers separated by blanks alone ("median of 3 9 4 1") also make a
        // run, as long as the run has no comma.
        bool blank_run = true;
        bool and_chain = true;  // every number so far joined by "and"
        auto number_at = [&](std::size_t k) {
            return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k];
        };
        auto mark_at = [&](std::size_t k, std::string_view m) { return k < s.n && s.tokens[k].text == m; };
        // "14.2; 13.8; 15.1": numbers parted by semicolons alone, one by one.
        const bool semicolon_run = mark_at(i + 1, ";") && number_at(i + 2) && mark_at(i + 3, ";") && number_at(i + 4);
        // "97%, 99.5%, 98%": a run of percentages is a list of fractions.
        const bool percent_run = mark_at(i + 1, "%");
        // "$12, $8 and $15", "£63.20, £58.90": the same currency sign before each
        // number of a run belongs to the numbers, not between them.
        const std::string_view currency =
            i > 0 && is_currency_sign(s.tokens[i - 1].text) ? std::string_view(s.tokens[i - 1].text) : std::string_view();
        while (semicolon_run) {
            if (!mark_at(j + 1, ";") || !number_at(j + 2) || run.size() >= 2000) break;
            j += 2;
            run.push_back(j);
        }
        std::size_t unit = repeated_unit_after(s, i);
        const bool glued_units = unit == 0 && !semicolon_run && glued_unit_run_at(s, i);
        if (glued_units) unit = 1;
        while (unit > 0) {
            std::size_t k = j + 1 + unit;
            const bool comma = mark_at(k, ",");
            if (comma) ++k;
            const bool after_and = word_at(s, k, "and");
            if (after_and) ++k;
            const bool blank = glued_units && !comma && !after_and && number_at(k) && s.tokens[k].space_before &&
                               k + 1 < s.n && !s.tokens[k + 1].space_before;
            if ((!comma && !after_and && !blank) || !number_at(k) || run.size() >= 2000 ||
                !same_tokens(s, i + 1, k + 1, unit))
                break;
            run.push_back(k);
            j = k;
            if (after_and) break;
        }
        while (!semicolon_run && unit == 0) {
            if (percent_run) ++j;  // past the number's "%"
            std::size_t k = j + 1;
            if (!(k < s.n && is_word(s.tokens[k]) && s.tokens[k].lower == "and")) and_chain = false;
            bool comma = false;
            if (k < s.n && s.tokens[k].text == ",") { comma = true; blank_run = false; ++k; }
            bool after_and = false;
            if (k < s.n && is_word(s.tokens[k]) && s.tokens[k].lower == "and") {
                // "5.5 6.1 4.9 and 6.0 6.2": "and" between lists written with blanks parts them.
                // "0.25 0.5 0.125 and 1": one last number after "and" ends the same run.
                const bool last_one = k + 1 < s.n && s.tokens[k + 1].kind == QuestionTokenKind::Number &&
                                      !(k + 2 < s.n && (s.tokens[k + 2].kind == QuestionTokenKind::Number ||
                                                        s.tokens[k + 2].text == ","));
                if (blank_run && run.size() >= 2 && !and_chain && !last_one) break;
                ++k;
                // "scores of 72, 80 and 68, with 25, 30 and 20 students": after
                // numbers parted by commas, the one after "and" ends the list
                // even when a comma and words follow it.
                const bool ends_comma_list = !blank_run && run.size() >= 2 && k + 2 < s.n && number_at(k) &&
                                             s.tokens[k + 1].text == "," && is_word(s.tokens[k + 2]) &&
                                             s.tokens[k + 2].lower != "and" && s.tokens[k + 2].lower != "respectively";
                if (ends_comma_list) {
                    if (level_after_values(s, k)) break;
                    run.push_back(k);
                    break;
                }
                if (k + 1 < s.n && s.tokens[k + 1].text == ",") break;
                // "1.1 and 0.9 and -0.2 and 0.7": every number joined by "and" goes on.
                after_and = !(and_chain && k + 2 < s.n && is_word(s.tokens[k + 1]) && s.tokens[k + 1].lower == "and" &&
                              number_at(k + 2));
            } else if (!blank_run && run.size() >= 2 && word_at(s, k, "or") && number_at(k + 1)) {
                // "0, 1, 2 or 3": after two numbers parted by commas, "or"
                // before the last one ends the list as "and" does.
                ++k;
                after_and = true;
            } else if (!comma && !(blank_run && k < s.n && s.tokens[k].space_before)) {
                break;
            }
            if (!currency.empty() && mark_at(k, currency)) ++k;
            if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number || s.used[k]) break;
            // "..., 25.40, 80% confidence": a percentage after values written
            // without one is the level asked for, not another value.
            if (!percent_run && level_after_values(s, k)) break;
            // "..., 6.80, 2 sided": the number of tails is no value of the list.
            if (k + 1 < s.n && taken_by_other_readers(s.tokens[k + 1]) && s.tokens[k + 1].lower != "percent") break;
            if (run.size() >= 2000) break;
            if (percent_run && !mark_at(k + 1, "%")) break;
            run.push_back(k);
            if (after_and) break;
            j = k;
        }
        // "tank 1 7.2, 7.4, 7.1": a number after a label word and set off by a blank
        // from a list written with commas numbers the list, not a value of it.
        if (!percent_run && !semicolon_run && run.size() >= 4 && i > 0 && is_word(s.tokens[i - 1]) && !is_stop_word(s.tokens[i - 1].lower) &&
            s.tokens[run[1] - 1].kind == QuestionTokenKind::Number &&
            s.tokens[run[2] - 1].text == "," && s.tokens[i].value >= 1.0 && s.tokens[i].value <= 9.0 &&
            s.tokens[i].value == std::floor(s.tokens[i].value)) {
            s.used[i] = true;
            run.erase(run.begin());
        }
        // "Panel Scratches 1 4 2 7 3 3 ...": rows pasted from a sheet that each
        // begin with their row number. With one value per row the values are
        // the list; with more the run is a table, not one list.
        // Pairs of lists ("x y 1 2.1 2 3.9 ...") keep their first column.
        const bool one_list = std::count_if(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                            [](const ProcedureInput& in) { return in.type == "vector"; }) == 1;
        if (blank_run && !percent_run && !semicolon_run && one_list) {
            const std::size_t width = row_numbered_width(s, run);
            if (width == 2) {
                std::vector<std::size_t> values;
                for (std::size_t k = 0; k < run.size(); ++k) {
                    if (k % 2 == 0) s.used[run[k]] = true;
                    else values.push_back(run[k]);
                }
                run = std::move(values);
            } else if (width > 2) {
                continue;
            }
        }
        if (run.size() < 3) continue;
        json::Value arr = json::Value::array();
        json::Value as_written = json::Value::array();
        for (std::size_t k : run) {
            if (percent_run) s.used[k + 1] = true;
            if (percent_run && percent_lists_as_fractions) {
                arr.push_back(json::Value(s.tokens[k].value / 100.0));
                as_written.push_back(json::Value(s.tokens[k].value / 100.0));
            } else {
                arr.push_back(json::Value(s.tokens[k].value));
                as_written.push_back(written_number(s.tokens[k]));
            }
            s.used[k] = true;
        }
        s.found_written.emplace(s.found.size(), std::move(as_written));
        s.found.emplace_back(i, std::move(arr));
    }

    // Lists read ahead of the run above (names, fractions) take their place in the question's order.
    if (!std::is_sorted(s.found.begin(), s.found.end(), [](const auto& a, const auto& b) { return a.first < b.first; })) {
        std::vector<std::size_t> order(s.found.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return s.found[a].first < s.found[b].first; });
        std::vector<std::pair<std::size_t, json::Value>> sorted;
        std::unordered_map<std::size_t, json::Value> written;
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (auto it = s.found_written.find(order[k]); it != s.found_written.end()) written.emplace(k, it->second);
            sorted.push_back(std::move(s.found[order[k]]));
        }
        s.found = std::move(sorted);
        s.found_written = std::move(written);
    }
    std::vector<const ProcedureInput*> lists = unfilled_list_inputs(inputs, s.placed);
    auto& found = s.found;
    if (found.size() >= 2 && lists.size() >= 2 && read_lists_by_symbol(s, lists)) return;
    // "y = [...]" already read as assigned; "x1 = [...]; x2 = [...]" are still
    // the columns of the predictors.
    if (found.size() >= 2 && lists.size() == 1 && lists[0]->type == "matrix" && read_lists_by_symbol(s, lists)) return;
    if (found.size() >= 3 && lists.size() >= 2 && read_response_and_predictor_lists(s, lists)) return;
    if (found.size() >= 2 && lists.size() >= 2) {
        std::vector<std::vector<float>> m(found.size(), std::vector<float>(lists.size(), 0.0f));
        bool any_positive = false;
        for (std::size_t r = 0; r < found.size(); ++r) {
            if (!found[r].second.is_array()) continue;
            const auto ctx = context_words(s.tokens, s.n, found[r].first, 0);
            for (std::size_t c = 0; c < lists.size(); ++c) {
                if (!fits(found[r].second, *lists[c])) continue;
                m[r][c] = context_score(ctx, input_words(*lists[c]), s.index.idf);
                if (m[r][c] > 0.0f) any_positive = true;
            }
        }
        const Alignment al = align_words(m, 1.25f);
        if (al.pairs.size() == found.size()) {
            for (auto [r, c] : al.pairs) s.place(lists[c]->symbol, InputValue::of_json(found[r].second), written_list(s, r));
            found.clear();
            return;
        }
        if (const auto told = lists_told_by_labels(s, lists)) {
            for (std::size_t r = 0; r < 2; ++r)
                s.place(lists[(*told)[r]]->symbol, InputValue::of_json(found[r].second), written_list(s, r));
            found.clear();
            return;
        }
        if (const auto told = lists_told_by_weighting(s, lists)) {
            for (std::size_t r = 0; r < 2; ++r)
                s.place(lists[(*told)[r]]->symbol, InputValue::of_json(found[r].second), written_list(s, r));
            found.clear();
            return;
        }
        if (any_positive && !words_agree_with_order(m, in_order_places(found, lists)) &&
            !ordinals_in_order(s, found))
            s.doubt("which list is which is not clear from the words before them");
        // Values and their weights or counts are not told apart by their order
        // alone ("sold 40, 25 and 35 units at 2.50, 3.00 and 2.80"): with no
        // word pointing either way, which list weighs the other stays open.
        const bool weighs = std::any_of(lists.begin(), lists.end(), [](const ProcedureInput* in) {
            return meaning_has(*in, {"weight"}) || meaning_has(*in, {"frequenc"});
        });
        if (!any_positive && weighs) s.doubt("which list is which is not clear from the words before them");
    }
    const std::vector<std::optional<std::size_t>> places = in_order_places(found, lists);
    for (std::size_t r = 0; r < found.size(); ++r) {
        if (places[r]) s.place(lists[*places[r]]->symbol, InputValue::of_json(found[r].second), written_list(s, r));
        else ++s.reading.unread;
    }
}

WordSet output_set_with_symbol_parts(const ProcedureOutput& o) {
    WordSet set;
    add_words(set, o.meaning);
    for (const std::string& part : split_at(lower_text(o.symbol), '_'))
        if (!part.empty()) set.insert(normalize_word(part));
    return set;
}

// The words of a result that say a number is that result rather than an
// input. A word an input is described by too ("the mean" of z = (x - mean) /
// sd) or a generic data word ("score") tells nothing; nor, once the number's
// own words name its input ("with mean 72"), does a word of the capability's
// name ("normal", "interval"), which describes the whole setting.
// "Give me the upper and lower limits: mean 212.5, SD 31.4": a colon after
// words that already label the value ends its context; the words before the
// colon ask for the results and describe no stated value. A colon right
// after the number's own label ("sample mean: 25") keeps that label.
std::vector<WeightedWord> context_after_heading(const ReadState& s, std::size_t index,
                                                const std::vector<WeightedWord>& context) {
    bool label = false;
    for (std::size_t j = index; j > 0 && j + 8 > index;) {
        --j;
        const QuestionToken& t = s.tokens[j];
        if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) break;
        if (t.text == ":") {
            if (!label) break;
            WordSet beyond;
            for (const WeightedWord& w : context_words(s.tokens, index + 1, index, 0)) beyond.insert(w.word);
            for (const WeightedWord& w : context_words(s.tokens.subspan(j + 1), index - j, index - j - 1, 0))
                beyond.erase(w.word);
            std::vector<WeightedWord> out;
            for (const WeightedWord& w : context)
                if (!beyond.contains(w.word)) out.push_back(w);
            return out;
        }
        if (t.kind == QuestionTokenKind::Symbol) {
            if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";" || t.text == ",") break;
            continue;
        }
        label = true;
    }
    return context;
}

WordSet result_evidence(const Procedure& p, const ProcedureOutput& o, bool input_named) {
    WordSet set = output_set_with_symbol_parts(o);
    WordSet plain;
    for (const ProcedureInput& in : p.inputs)
        for (const std::string& w : input_words(in)) plain.insert(w);
    if (input_named) add_words(plain, p.name);
    std::erase_if(set, [&](const std::string& w) { return plain.contains(w) || is_generic_data_word(w); });
    return set;
}

// Integers beyond the 64-bit range stay floats, so that coercion refuses
// them in words instead of reading a saturated integer.
InputValue integer_value(double x) {
    if (x >= -9223372036854775808.0 && x < 9223372036854775808.0) return InputValue::integer(static_cast<int64_t>(x));
    return InputValue::real(x);
}

bool meaning_has(const ProcedureInput& in, std::initializer_list<std::string_view> parts) {
    const std::string m = lower_text(in.meaning);
    return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) { return m.find(p) != std::string::npos; });
}

// The one unfilled scalar input whose meaning passes `test`, if exactly one does.
const ProcedureInput* only_input(const ReadState& s, auto test) {
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput* in : unfilled_number_inputs(s.procedure.inputs, s.placed)) {
        if (!test(*in)) continue;
        if (found) return nullptr;
        found = in;
    }
    return found;
}

bool is_count_input(const ProcedureInput& in) {
    // "at least 3 of the 4 disks working": the number of components that must work counts too.
    if (meaning_has(in, {"number that must work"})) return true;
    // "the mean number of events" is a rate, not the count a bound asks about.
    return meaning_has(in, {"success", "number of events"}) &&
           !meaning_has(in, {"probability", "proportion", "population", "required", "must", "mean", "average"});
}

bool is_total_input(const ProcedureInput& in) {
    return meaning_has(in, {"number of trials", "independent trials", "sample size", "number of draws",
                            "components in all"}) &&
           !meaning_has(in, {"group", "planning"});
}

bool free_number_at(const ReadState& s, std::size_t i) {
    return i < s.n && s.tokens[i].kind == QuestionTokenKind::Number && !s.used[i] &&
           !(i > 0 && s.tokens[i - 1].text == "^") && (s.units_descriptive || !read_unit_text(s.tokens, i));
}

bool word_at(const ReadState& s, std::size_t i, std::string_view w) {
    return i < s.n && is_word(s.tokens[i]) && s.tokens[i].lower == w;
}

void place_number(ReadState& s, const ProcedureInput& in, std::size_t at, double x, bool as_written) {
    if (in.type == "integer") s.place(in.symbol, integer_value(x));
    else s.place(in.symbol, InputValue::real(x),
                 as_written ? std::optional<json::Value>(written_number(s.tokens[at])) : std::nullopt);
}

// Counts of a total ("156 of 400", "7 out of 40", "3 heads in 10 tosses",
// "58% of 200"): the first number is the count of successes, the second the
// number of trials or the sample size, whatever other words stand near them.
// +1 for "more than" or "greater than" right before the number at i, -1 for
// "fewer than" or "less than", 0 for none or a negated one ("not more than 4"
// is the inclusive bound).
int strict_bound_before(const ReadState& s, std::size_t i) {
    if (i < 2 || !word_at(s, i - 1, "than")) return 0;
    if (i >= 3 && (word_at(s, i - 3, "no") || word_at(s, i - 3, "not"))) return 0;
    if (word_at(s, i - 2, "more") || word_at(s, i - 2, "greater")) return 1;
    if (word_at(s, i - 2, "fewer") || word_at(s, i - 2, "less")) return -1;
    return 0;
}

// A count under a strict bound as the capability's own bound: "more than 2"
// is "at least 3" for an "at least" capability, "fewer than 3" is "at most 2"
// for an "at most" one; none when the capability takes the other bound.
std::optional<double> shifted_to_own_bound(const Procedure& p, int strict, double x) {
    const std::string name = lower_text(p.name);
    if (strict > 0 && name.find("at least") != std::string::npos) return x + 1;
    if (strict < 0 && name.find("at most") != std::string::npos && x >= 1) return x - 1;
    return std::nullopt;
}

void read_count_phrases(ReadState& s) {
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const bool percent = i + 1 < s.n && s.tokens[i + 1].text == "%";
        std::size_t j = i + (percent ? 2 : 1);
        // "3 heads in 10", "7 successes out of 40": at most two words between.
        std::size_t words = 0;
        while (!percent && words < 2 && j < s.n && is_word(s.tokens[j]) && !word_at(s, j, "of") &&
               !word_at(s, j, "in") && !word_at(s, j, "out") && !word_at(s, j, "and"))
            ++j, ++words;
        bool joined = false, in_form = false;
        if (word_at(s, j, "out") && word_at(s, j + 1, "of")) j += 2, joined = true;
        else if (word_at(s, j, "of")) j += 1, joined = true;
        else if (words > 0 && word_at(s, j, "in")) j += 1, joined = in_form = true;
        if (!joined) continue;
        if (word_at(s, j, "the")) ++j;
        if (!free_number_at(s, j) || (j + 1 < s.n && s.tokens[j + 1].text == "%")) continue;
        const ProcedureInput* count = only_input(s, is_count_input);
        const ProcedureInput* total = only_input(s, is_total_input);
        // "2,600 streetlights in 40 districts": a count larger than the number
        // after "in" is spread over those, no count of a total.
        if (in_form && !percent && s.tokens[i].value > s.tokens[j].value) continue;
        if (in_form && std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), is_count_input)) {
            // "7 successes in 40 trials" states a count this capability has no input for.
            s.doubt(fill2("'{} of {}' is a count of a total, which this capability does not read", s.tokens[i].text,
                          s.tokens[j].text));
            return;
        }
        if (!count || !total || count == total) return;
        double k = s.tokens[i].value;
        const double n = s.tokens[j].value;
        if (percent) {
            k = k / 100.0 * n;
            if (std::abs(k - std::round(k)) > 1e-9 * std::max(1.0, n)) continue;
            k = std::round(k);
        }
        if (!(n > 0) || n != std::trunc(n) || k != std::trunc(k) || k < 0 || k > n) continue;
        // "fewer than 3 of the 16": a strict bound before the count is the
        // capability's own bound shifted by one, as for a count alone.
        bool as_written = !percent;
        if (const int strict = strict_bound_before(s, i); strict != 0 && !percent) {
            const std::optional<double> shifted = shifted_to_own_bound(s.procedure, strict, k);
            if (!shifted) continue;
            k = *shifted;
            as_written = false;
        }
        place_number(s, *count, i, k, as_written);
        place_number(s, *total, j, n, true);
        s.used[i] = s.used[j] = true;
        if (percent) s.used[i + 1] = true;
        return;
    }
}

// The chance of success on one trial, when the capability takes one.
const ProcedureInput* trial_chance_input(const ReadState& s) {
    return only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"probability of success", "probability of the event on one trial"});
    });
}

std::size_t percent_mark(const ReadState& s, std::size_t i);

// The one unfilled scalar input whose meaning has every part of `all`.
const ProcedureInput* only_input_with(const ReadState& s, std::initializer_list<std::string_view> all) {
    return only_input(s, [&](const ProcedureInput& in) {
        return std::all_of(all.begin(), all.end(), [&](std::string_view p) { return meaning_has(in, {p}); });
    });
}

// "x̄1 = 102.5, x̄2 = 95.1", "mean2 = 17", "sd1 = 4": a sample mean's or
// standard deviation's notation with a group's number assigns that value of
// the group, whatever the capability's own symbol for it ("m1", "s1").
void read_numbered_group_values(ReadState& s) {
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.used[i] || s.used[i + 2]) continue;
        if (s.tokens[i + 1].text != "=" || s.tokens[i + 2].kind != QuestionTokenKind::Number) continue;
        std::string text = s.tokens[i].lower;
        std::erase(text, '_');
        const auto sym = numbered_symbol(text);
        if (!sym || (sym->second != 1 && sym->second != 2)) continue;
        std::string_view what;
        if (sym->first == "xbar" || sym->first == "mean") what = "mean";
        else if (sym->first == "sd" || sym->first == "std" || sym->first == "stdev") what = "standard deviation";
        else continue;
        const std::string group = "group " + std::to_string(sym->second);
        const ProcedureInput* in = only_input_with(s, {what, group});
        if (!in || !is_scalar_type(in->type) || percent_mark(s, i + 2) > 0) continue;
        place_number(s, *in, i + 2, s.tokens[i + 2].value, true);
        for (std::size_t k = i; k <= i + 2; ++k) s.used[k] = true;
    }
}

// "33 of 90", "33 successes out of 90": the index of the total when a count
// of a total starts at i.
bool plural_noun(const QuestionToken& t);
bool time_unit_word(const ReadState& s, std::size_t i);

std::optional<std::size_t> count_of_total_at(const ReadState& s, std::size_t i) {
    if (!free_number_at(s, i) || percent_mark(s, i) > 0) return std::nullopt;
    std::size_t j = i + 1, words = 0;
    while (words < 2 && j < s.n && is_word(s.tokens[j]) && !word_at(s, j, "of") && !word_at(s, j, "in") &&
           !word_at(s, j, "out") && !word_at(s, j, "and") && !word_at(s, j, "from") && !word_at(s, j, "among"))
        ++j, ++words;
    // "18 infections among 240 patients", "9 failures in 400 parts" (words
    // between): a count and the things it is counted among; "3 in 12 months"
    // is a rate over a stretch of time, not a count of a total.
    auto among_total = [&] {
        if (word_at(s, j, "among")) return free_number_at(s, j + 1);
        if (words == 0 || !word_at(s, j, "in")) return false;
        return free_number_at(s, j + 1) && j + 2 < s.n && plural_noun(s.tokens[j + 2]) && !time_unit_word(s, j + 2);
    };
    if (word_at(s, j, "out") && word_at(s, j + 1, "of")) j += 2;
    else if (word_at(s, j, "of")) j += 1;
    else if (among_total()) j += 1;
    // "120 sign-ups from 2,400 visitors": a count and the total it came from.
    else if (word_at(s, j, "from")) j += 1;
    // "17/120": a count over its total, written without spaces.
    else if (j == i + 1 && j + 1 < s.n && s.tokens[j].text == "/" && !s.tokens[j].space_before &&
             !s.tokens[j + 1].space_before) j += 1;
    else return std::nullopt;
    if (word_at(s, j, "the")) ++j;
    if (!free_number_at(s, j) || percent_mark(s, j) > 0) return std::nullopt;
    const double k = s.tokens[i].value, n = s.tokens[j].value;
    if (!(n > 0) || n != std::trunc(n) || k != std::trunc(k) || k < 0 || k > n) return std::nullopt;
    return j;
}

bool whole_number_at(const ReadState& s, std::size_t i);

// "3 of 12 treated mice ... versus 9 of 11 controls", "1 failure in 15 units
// from plant X and 6 in 14 from plant Y": counts of totals, one per group,
// are the rows of a table of counts, each row the count and the rest of its
// total. A 2 x 2 table takes exactly two such phrases; paired counts are not
// written so.
void read_count_tables(ReadState& s) {
    const ProcedureInput* table = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "matrix" && !s.placed.contains(in.symbol) && meaning_has(in, {"table of counts"})) table = &in;
    if (!table) return;
    const bool two_by_two = meaning_has(*table, {"2 x 2"});
    std::vector<std::pair<std::size_t, std::size_t>> rows;
    for (std::size_t i = 0; i < s.n; ++i) {
        std::optional<std::size_t> total = count_of_total_at(s, i);
        if (!total && whole_number_at(s, i)) {
            // "1 failure in 15 units": the same with "in" after the counted word.
            std::size_t j = i + 1, words = 0;
            while (words < 2 && j < s.n && is_word(s.tokens[j]) && !word_at(s, j, "in") && !word_at(s, j, "and"))
                ++j, ++words;
            if (word_at(s, j, "in") && whole_number_at(s, j + 1) && s.tokens[j + 1].value >= s.tokens[i].value &&
                s.tokens[j + 1].value > 0)
                total = j + 1;
        }
        if (!total) continue;
        rows.emplace_back(i, *total);
        i = *total;
    }
    if (rows.size() < 2 || (two_by_two && rows.size() != 2) || rows.size() > 10) return;
    json::Value value = json::Value::array();
    std::vector<std::size_t> taken;
    for (const auto& [k, n] : rows) {
        const double a = s.tokens[k].value, b = s.tokens[n].value;
        if (b > 1e9) return;
        json::Value row = json::Value::array();
        row.push_back(json::Value(static_cast<int>(a)));
        row.push_back(json::Value(static_cast<int>(b - a)));
        value.push_back(std::move(row));
        taken.push_back(k);
        taken.push_back(n);
    }
    for (std::size_t k : taken) s.used[k] = true;
    s.reading.table_tokens = taken;
    s.place(table->symbol, InputValue::of_json(std::move(value)));
}

// "Of 12 internal applicants we promoted 8, of 11 external ones we promoted
// 3", "among 20 smokers, 6 developed it": each group's total stated first,
// then its count of the one outcome; the rows of a table of counts, each the
// count and the rest of its total. Every phrase must count the same outcome
// (a word they share after the total), and a 2 x 2 table takes exactly two.
void read_total_first_rows(ReadState& s) {
    const ProcedureInput* table = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "matrix" && !s.placed.contains(in.symbol) && meaning_has(in, {"table of counts"})) table = &in;
    if (!table) return;
    struct Phrase {
        std::size_t total, count;
        std::optional<std::size_t> rest;  // "3 'milk first' and 1 'tea first'": the other count, stated
        std::vector<std::string> words;
        bool negated = false;  // "8 were not promoted": the count is of the other outcome
        std::size_t end = 0;
    };
    auto negation = [](const std::string& w) {
        const std::string b = without_apostrophes(w);
        return b == "no" || b == "not" || b == "never" || b == "none" || b == "didnt" || b == "dont" ||
               b == "doesnt" || b == "wasnt" || b == "werent" || b == "without";
    };
    std::vector<Phrase> rows;
    for (std::size_t i = 0; i < s.n; ++i) {
        std::size_t j = i;
        // "30 of 90 students": a count before its total, read as such elsewhere.
        if (i > 0 && s.tokens[i - 1].kind == QuestionTokenKind::Number) continue;
        if (word_at(s, j, "out") && word_at(s, j + 1, "of")) j += 2;
        else if (word_at(s, j, "of") || word_at(s, j, "among") || word_at(s, j, "amongst")) j += 1;
        else continue;
        if (word_at(s, j, "the")) ++j;
        if (!whole_number_at(s, j) || !(s.tokens[j].value > 0)) continue;
        Phrase p{j, 0, std::nullopt, {}, false, 0};
        std::size_t k = j + 1, words = 0;
        // "of the 10 who didn't attend, 4 passed": a negation in the clause
        // that says who the group is names the group, not the outcome counted.
        bool describing = false;
        for (; k < s.n && words <= 9; ++k) {
            const QuestionToken& t = s.tokens[k];
            if (t.kind == QuestionTokenKind::Number || s.used[k] || word_at(s, k, "and")) break;
            if (is_word(t)) {
                ++words;
                if (t.lower == "who" || t.lower == "that" || t.lower == "which" || t.lower == "whose") describing = true;
                p.negated = p.negated || (negation(t.lower) && !describing);
                if (!is_stop_word(t.lower)) p.words.push_back(normalize_word(t.lower));
            } else if (t.text != "," && t.text != "-") {
                break;
            } else if (t.text == ",") {
                describing = false;
            }
        }
        if (words == 0 || words > 9 || !whole_number_at(s, k) || s.tokens[k].value > s.tokens[j].value) continue;
        p.count = k;
        std::size_t e = k + 1;
        for (std::size_t w = 0; e < s.n && w < 3 && is_word(s.tokens[e]) && !word_at(s, e, "and"); ++e, ++w) {
            p.negated = p.negated || negation(s.tokens[e].lower);
            if (!is_stop_word(s.tokens[e].lower)) p.words.push_back(normalize_word(s.tokens[e].lower));
        }
        // The other count right after, when the two make up the total.
        for (std::size_t a = k + 1; a < s.n && a <= k + 5; ++a) {
            if (!word_at(s, a, "and")) continue;
            if (whole_number_at(s, a + 1) && s.tokens[k].value + s.tokens[a + 1].value == s.tokens[j].value) p.rest = a + 1;
            break;
        }
        // "of 80 students, 30 chose art, 25 music and 25 drama": more counts
        // in the phrase make another layout, which this rule does not read.
        p.end = k + 1;
        for (; p.end < s.n; ++p.end) {
            const std::string& w = s.tokens[p.end].lower;
            if (w == "." || w == ";" || w == "?" || w == "!" || w == "of" || w == "among" || w == "amongst" || w == "out")
                break;
            if (s.tokens[p.end].kind == QuestionTokenKind::Number && p.end != p.rest) return;
        }
        rows.push_back(std::move(p));
        i = rows.back().rest ? *rows.back().rest : k;
    }
    if (rows.size() < 2 || rows.size() > 10 || (meaning_has(*table, {"2 x 2"}) && rows.size() != 2)) return;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].negated != rows[0].negated) return;
        const auto& a = rows[0].words;
        const bool shared = std::any_of(rows[r].words.begin(), rows[r].words.end(),
                                        [&](const std::string& w) { return std::find(a.begin(), a.end(), w) != a.end(); });
        if (!shared) return;
    }
    json::Value value = json::Value::array();
    std::vector<std::size_t> taken;
    for (const Phrase& p : rows) {
        const double n = s.tokens[p.total].value, k = s.tokens[p.count].value;
        if (n > 1e9) return;
        json::Value row = json::Value::array();
        row.push_back(json::Value(static_cast<int>(k)));
        row.push_back(json::Value(static_cast<int>(n - k)));
        value.push_back(std::move(row));
        taken.push_back(p.total);
        taken.push_back(p.count);
        if (p.rest) taken.push_back(*p.rest);
    }
    for (std::size_t k : taken) s.used[k] = true;
    // "4 sprouted and 1 did not sprout": with both counts stated, the words of
    // the phrase name the table's two columns.
    for (const Phrase& p : rows)
        if (p.rest)
            for (std::size_t k = p.total; k < p.end; ++k) taken.push_back(k);
    std::sort(taken.begin(), taken.end());
    taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    s.reading.table_tokens = taken;
    s.place(table->symbol, InputValue::of_json(std::move(value)));
}

// "version A clicked 2, didn't click 10; version B clicked 9, didn't click
// 3", "lefties won 4 lost 1, righties won 3 lost 9": each group's two counts
// told by the outcome word before each, the same two words in both groups,
// are the rows of a 2 x 2 table. Only when the question states exactly these
// four numbers.
void read_outcome_word_rows(ReadState& s) {
    const ProcedureInput* table = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "matrix" && !s.placed.contains(in.symbol) && meaning_has(in, {"2 x 2 table of counts"})) table = &in;
    if (!table) return;
    std::vector<std::size_t> counts;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        if (!whole_number_at(s, i) || s.tokens[i].value < 0 || s.tokens[i].value > 1e9) return;
        counts.push_back(i);
        if (counts.size() > 4) return;
    }
    if (counts.size() != 4) return;
    auto negation = [](const std::string& w) {
        const std::string b = without_apostrophes(w);
        return b == "no" || b == "not" || b == "never" || b == "didnt" || b == "dont" || b == "doesnt" ||
               b == "wasnt" || b == "werent";
    };
    // The outcome a count is told by: the word right before it, with a negation before that word.
    auto outcome = [&](std::size_t k) -> std::string {
        if (k == 0 || !is_word(s.tokens[k - 1]) || s.used[k - 1]) return {};
        const std::string& w = s.tokens[k - 1].lower;
        if (is_stop_word(w) || negation(w) || char_count(w) < 2) return {};
        if (k >= 2 && is_word(s.tokens[k - 2]) && negation(s.tokens[k - 2].lower)) return "not " + normalize_word(w);
        return normalize_word(w);
    };
    std::string o[4];
    for (int r = 0; r < 4; ++r) {
        o[r] = outcome(counts[r]);
        if (o[r].empty()) return;
    }
    if (o[0] != o[2] || o[1] != o[3] || o[0] == o[1]) return;
    // A group's two counts stand together: only a comma, "and" or the second outcome ("did not pass") between them.
    for (int r = 0; r < 4; r += 2) {
        for (std::size_t k = counts[r] + 1; k < counts[r + 1]; ++k) {
            const QuestionToken& t = s.tokens[k];
            if (t.text == "," || word_at(s, k, "and")) continue;
            if (is_word(t) && k + 3 >= counts[r + 1]) continue;
            return;
        }
    }
    json::Value value = json::Value::array();
    for (int r = 0; r < 4; r += 2) {
        json::Value row = json::Value::array();
        row.push_back(json::Value(static_cast<int>(s.tokens[counts[r]].value)));
        row.push_back(json::Value(static_cast<int>(s.tokens[counts[r + 1]].value)));
        value.push_back(std::move(row));
    }
    std::vector<std::size_t> taken(counts.begin(), counts.end());
    for (std::size_t k : taken) s.used[k] = true;
    s.reading.table_tokens = taken;
    s.place(table->symbol, InputValue::of_json(std::move(value)));
}

// "group 2 had 48 of 95": the group a phrase is labelled with, when a
// "group 1"/"sample 2" stands just before it.
std::optional<std::size_t> group_label_before(const ReadState& s, std::size_t i) {
    for (std::size_t d = 1; d <= 4 && d <= i; ++d) {
        const std::size_t g = i - d;
        if (g == 0 || !free_number_at(s, g) || !is_word(s.tokens[g - 1])) continue;
        const std::string w = normalize_word(s.tokens[g - 1].lower);
        if (w != "group" && w != "sample") continue;
        if (s.tokens[g].value == 1.0 || s.tokens[g].value == 2.0) return g;
    }
    return std::nullopt;
}

// Two counts of a total ("172 of 220 ... and 148 of 215") for a capability
// that compares two samples: the first is sample 1, the second sample 2,
// unless "group 2"/"sample 1" labels say otherwise. Three or more such
// phrases are left alone.
void read_two_count_phrases(ReadState& s) {
    const ProcedureInput* x1 = only_input_with(s, {"success", "1"});
    const ProcedureInput* x2 = only_input_with(s, {"success", "2"});
    const ProcedureInput* n1 = only_input_with(s, {"size", "1"});
    const ProcedureInput* n2 = only_input_with(s, {"size", "2"});
    if (!x1 || !x2 || !n1 || !n2 || x1 == x2 || n1 == n2) return;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < s.n; ++i) {
        const auto j = count_of_total_at(s, i);
        if (!j) continue;
        pairs.emplace_back(i, *j);
        i = *j;
    }
    if (pairs.size() != 2) return;
    const auto a = group_label_before(s, pairs[0].first), b = group_label_before(s, pairs[1].first);
    bool swap = false;
    if (a && b) {
        const double la = s.tokens[*a].value, lb = s.tokens[*b].value;
        if (la == lb) return;
        swap = la == 2.0;
    } else if (a || b) {
        const double l = s.tokens[a ? *a : *b].value;
        if ((a && l != 1.0) || (b && l != 2.0)) return;
    }
    // "in trial 1, 52/80 ...; in trial 2, 41/85", "... from line 1 versus ...
    // from line 2": the same word numbered 1 and 2 names the two groups.
    std::optional<std::pair<std::size_t, std::size_t>> named;
    if (!a && !b) {
        for (std::size_t i = 1; i < s.n && !named; ++i) {
            if (!whole_number_at(s, i) || s.tokens[i].value != 1.0 || !is_word(s.tokens[i - 1]) ||
                is_stop_word(s.tokens[i - 1].lower))
                continue;
            for (std::size_t j = 1; j < s.n; ++j)
                if (j != i && whole_number_at(s, j) && s.tokens[j].value == 2.0 &&
                    s.tokens[j - 1].lower == s.tokens[i - 1].lower) {
                    named = std::make_pair(i, j);
                    break;
                }
        }
        if (named) swap = named->second < named->first;
    }
    if (swap) std::swap(pairs[0], pairs[1]);
    if (named) s.used[named->first] = s.used[named->second] = true;
    place_number(s, *x1, pairs[0].first, s.tokens[pairs[0].first].value, true);
    place_number(s, *n1, pairs[0].second, s.tokens[pairs[0].second].value, true);
    place_number(s, *x2, pairs[1].first, s.tokens[pairs[1].first].value, true);
    place_number(s, *n2, pairs[1].second, s.tokens[pairs[1].second].value, true);
    for (const auto& [k, n] : pairs) s.used[k] = s.used[n] = true;
    if (a) s.used[*a] = true;
    if (b) s.used[*b] = true;
}

// "1 and 60 degrees of freedom", "8 and 10 df", "6 numerator and 18
// denominator degrees of freedom": the numerator and the denominator
// degrees of freedom, in that order.
void read_freedom_pairs(ReadState& s) {
    const ProcedureInput* num = only_input_with(s, {"numerator degrees of freedom"});
    const ProcedureInput* den = only_input_with(s, {"denominator degrees of freedom"});
    if (!num || !den || num == den) return;
    // "treatment df 4 and error df 35", "between-groups df = 2, within df = 27":
    // an ANOVA table's rows name which is which.
    {
        static constexpr std::string_view kNum[] = {"treatment", "treatments", "between", "groups", "factor", "model",
                                                    "regression", "numerator"};
        static constexpr std::string_view kDen[] = {"error", "within", "residual", "residuals", "denominator"};
        auto labelled = [&](std::size_t at, auto& words) {
            if (at >= s.n || !is_word(s.tokens[at])) return false;
            for (const std::string& part : split_at(s.tokens[at].lower, '-'))
                if (std::find(std::begin(words), std::end(words), part) != std::end(words)) return true;
            return false;
        };
        std::vector<std::size_t> nums, dens;
        for (std::size_t i = 1; i + 1 < s.n; ++i) {
            if (!word_at(s, i, "df")) continue;
            std::size_t v = i + 1;
            if (v < s.n && (s.tokens[v].text == "=" || s.tokens[v].text == ":" || word_at(s, v, "of") || word_at(s, v, "is"))) ++v;
            if (!free_number_at(s, v) || percent_mark(s, v) > 0 || !(s.tokens[v].value > 0)) continue;
            if (labelled(i - 1, kNum)) nums.push_back(v);
            else if (labelled(i - 1, kDen)) dens.push_back(v);
        }
        if (nums.size() == 1 && dens.size() == 1) {
            place_number(s, *num, nums[0], s.tokens[nums[0]].value, true);
            place_number(s, *den, dens[0], s.tokens[dens[0]].value, true);
            s.used[nums[0]] = s.used[dens[0]] = true;
            return;
        }
    }
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        std::size_t j = i + 1;
        const bool named = word_at(s, j, "numerator");
        if (named) ++j;
        if (!word_at(s, j, "and") || !free_number_at(s, j + 1) || percent_mark(s, j + 1) > 0) continue;
        std::size_t k = j + 2;
        if (named != word_at(s, k, "denominator")) continue;
        if (named) ++k;
        // "4 and 20 degres of freedom": a slipped "degrees" before "of" as well.
        const bool slipped = k + 1 < s.n && is_word(s.tokens[k]) && s.tokens[k].lower.starts_with("degr") &&
                             word_at(s, k + 1, "of");
        if (!(word_at(s, k, "degrees") || word_at(s, k, "degree") || word_at(s, k, "df") || slipped)) continue;
        const double a = s.tokens[i].value, b = s.tokens[j + 1].value;
        if (!(a > 0) || !(b > 0)) continue;
        place_number(s, *num, i, a, true);
        place_number(s, *den, j + 1, b, true);
        s.used[i] = s.used[j + 1] = true;
        return;
    }
}

// "df 4 and 15", "df = 3, 24": two whole numbers right after "df" are the
// numerator and the denominator degrees of freedom, in that order.
void read_freedom_pair_after_df(ReadState& s) {
    const ProcedureInput* num = only_input_with(s, {"numerator degrees of freedom"});
    const ProcedureInput* den = only_input_with(s, {"denominator degrees of freedom"});
    if (!num || !den || num == den || s.placed.contains(num->symbol) || s.placed.contains(den->symbol)) return;
    auto whole_at = [&](std::size_t k) {
        return free_number_at(s, k) && percent_mark(s, k) == 0 && s.tokens[k].value >= 1 &&
               s.tokens[k].value == std::trunc(s.tokens[k].value);
    };
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        if (!word_at(s, i, "df") && !word_at(s, i, "dfs")) continue;
        std::size_t a = i + 1;
        if (s.tokens[a].text == "=" || s.tokens[a].text == ":" || word_at(s, a, "of") || word_at(s, a, "are")) ++a;
        if (a + 2 >= s.n || !whole_at(a)) continue;
        const bool joined = word_at(s, a + 1, "and") || s.tokens[a + 1].text == "," || s.tokens[a + 1].text == "&";
        const std::size_t b = a + 2;
        if (!joined || !whole_at(b)) continue;
        // "df 4, 15, 0.05 and 2": a longer run is no pair.
        if (b + 2 < s.n && s.tokens[b + 1].text == "," && s.tokens[b + 2].kind == QuestionTokenKind::Number &&
            s.tokens[b + 2].value >= 1)
            return;
        place_number(s, *num, a, s.tokens[a].value, true);
        place_number(s, *den, b, s.tokens[b].value, true);
        s.used[a] = s.used[b] = true;
        return;
    }
}

// Tolerance limits written as a range: "between 95 mg and 105 mg",
// "24.90 mm to 25.10 mm", "10.00 ± 0.05": the lower and the upper limit.
void read_limit_ranges(ReadState& s) {
    const ProcedureInput* lower = only_input_with(s, {"lower limit"});
    const ProcedureInput* upper = only_input_with(s, {"upper limit"});
    if (!lower || !upper || lower == upper) return;
    auto after_unit = [&](std::size_t i) {
        const auto u = read_unit_text(s.tokens, i);
        return i + 1 + (u ? u->tokens : 0);
    };
    auto decimals = [&](std::size_t i) {
        const std::string& t = s.tokens[i].text;
        const std::size_t dot = t.find('.');
        return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        std::size_t j = after_unit(i);
        // "A ± B", "A +/- B", "A plus or minus B"
        std::size_t k = j;
        while (k < s.n && s.tokens[k].kind == QuestionTokenKind::Symbol &&
               (s.tokens[k].text == "±" || s.tokens[k].text == "+" || s.tokens[k].text == "/" || s.tokens[k].text == "-"))
            ++k;
        bool pm_sign = k == j + 1 && s.tokens[j].text == "±";
        pm_sign = pm_sign || (k == j + 3 && s.tokens[j].text == "+" && s.tokens[j + 1].text == "/" &&
                              s.tokens[j + 2].text == "-");
        if (k == j && word_at(s, k, "plus") && word_at(s, k + 1, "or") && word_at(s, k + 2, "minus")) {
            k += 3;
            pm_sign = true;
        }
        if (pm_sign && free_number_at(s, k) && percent_mark(s, k) == 0) {
            const double c = s.tokens[i].value, h = s.tokens[k].value;
            if (!(h > 0)) continue;
            const double scale = std::pow(10.0, std::max(decimals(i), decimals(k)));
            place_number(s, *lower, i, std::round((c - h) * scale) / scale, false);
            place_number(s, *upper, k, std::round((c + h) * scale) / scale, false);
            s.used[i] = s.used[k] = true;
            return;
        }
        // "limits 19.90 and 20.10 mm", "tolerance limits are 9.8 and
        // 10.2": two numbers joined by "and" right after the plural "limits"
        // name both ends, the smaller the lower.
        const std::size_t named_at = i >= 2 && (word_at(s, i - 1, "are") || word_at(s, i - 1, "of")) ? i - 2 : i - 1;
        if (i >= 1 && word_at(s, named_at, "limits") && word_at(s, j, "and") && free_number_at(s, j + 1) &&
            percent_mark(s, j + 1) == 0 && s.tokens[i].value < s.tokens[j + 1].value &&
            !word_at(s, after_unit(j + 1), "respectively")) {
            place_number(s, *lower, i, s.tokens[i].value, true);
            place_number(s, *upper, j + 1, s.tokens[j + 1].value, true);
            s.used[i] = s.used[j + 1] = true;
            return;
        }
        // "between A and B", "from A to B", "A to B"
        const bool between = i > 0 && word_at(s, i - 1, "between");
        if (!(between ? word_at(s, j, "and") : word_at(s, j, "to")) || !free_number_at(s, j + 1) ||
            percent_mark(s, j + 1) > 0)
            continue;
        if (!(s.tokens[i].value < s.tokens[j + 1].value)) continue;
        place_number(s, *lower, i, s.tokens[i].value, true);
        place_number(s, *upper, j + 1, s.tokens[j + 1].value, true);
        s.used[i] = s.used[j + 1] = true;
        return;
    }
}

// "a two-sided z test at 0.05", "tested at 0.01": a small fraction a test is
// run at is its significance level.
void read_level_a_test_is_run_at(ReadState& s) {
    const ProcedureInput* alpha = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"significance level"}); });
    if (!alpha) return;
    for (std::size_t i = 2; i < s.n; ++i) {
        if (!free_number_at(s, i) || !word_at(s, i - 1, "at") || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        if (!(x > 0 && x <= 0.2)) continue;
        // "a test at 0.2 standard deviations" is an effect, not a level.
        if (i + 1 < s.n && is_word(s.tokens[i + 1]) && !sentence_end(s.tokens[i + 1]) &&
            (word_at(s, i + 1, "standard") || word_at(s, i + 1, "sd") || word_at(s, i + 1, "sigma") ||
             word_at(s, i + 1, "sds")))
            continue;
        const std::string& w = s.tokens[i - 2].lower;
        if (!is_word(s.tokens[i - 2]) || !(w == "test" || w == "tested" || w == "z-test" || w.ends_with("-test")))
            continue;
        place_number(s, *alpha, i, x, true);
        s.used[i] = true;
        return;
    }
}

// "a sample of 25", "a sample size of 40", "30 observations": the number is
// the one sample size.
void read_size_phrases(ReadState& s) {
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || (i + 1 < s.n && s.tokens[i + 1].text == "%")) continue;
        const bool of_sample = i >= 2 && word_at(s, i - 1, "of") &&
                               (word_at(s, i - 2, "sample") || word_at(s, i - 2, "size"));
        const bool counted = word_at(s, i + 1, "observations") || word_at(s, i + 1, "measurements") ||
                             word_at(s, i + 1, "subjects") || word_at(s, i + 1, "participants") ||
                             word_at(s, i + 1, "respondents");
        if (!of_sample && !counted) continue;
        const double x = s.tokens[i].value;
        if (!(x > 0) || x != std::trunc(x)) continue;
        const ProcedureInput* n = only_input(s, [](const ProcedureInput& in) {
            return meaning_has(in, {"sample size"}) && !meaning_has(in, {"group", "planning"});
        });
        if (!n) return;
        place_number(s, *n, i, x, true);
        s.used[i] = true;
        return;
    }
}

}  // namespace

std::optional<double> number_word_value(std::string_view w) {
    static constexpr std::string_view kUnits[] = {"zero",    "one",     "two",       "three",    "four",
                                                  "five",    "six",     "seven",     "eight",    "nine",
                                                  "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                                  "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static constexpr std::string_view kTens[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    auto unit = [&](std::string_view u) -> std::optional<int> {
        for (std::size_t k = 0; k < std::size(kUnits); ++k)
            if (kUnits[k] == u) return static_cast<int>(k);
        return std::nullopt;
    };
    auto tens = [&](std::string_view t) -> std::optional<int> {
        for (std::size_t k = 0; k < std::size(kTens); ++k)
            if (kTens[k] == t) return static_cast<int>(20 + 10 * k);
        return std::nullopt;
    };
    if (auto u = unit(w)) return *u;
    if (auto t = tens(w)) return *t;
    const std::size_t dash = w.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto t = tens(w.substr(0, dash));
    const auto u = unit(w.substr(dash + 1));
    if (t && u && *u >= 1 && *u <= 9) return *t + *u;
    return std::nullopt;
}

namespace {

std::optional<double> times_word_value(std::string_view w) {
    if (w == "once") return 1.0;
    if (w == "twice") return 2.0;
    if (w == "thrice") return 3.0;
    return std::nullopt;
}

// "exactly 3", "at least 7", "at most 2", "6 or fewer", "more than 2": the
// number is the count the probability is about. A strict bound becomes the
// capability's own bound ("more than 2" is "at least 3") only when its name
// says which bound it takes.
void read_bound_phrases(ReadState& s) {
    // Digits first; a count written as a word ("exactly two sixes") only when no digits give one.
    for (std::size_t pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < s.n; ++i) {
        double x = 0;
        if (pass == 0) {
            if (!free_number_at(s, i)) continue;
            x = s.tokens[i].value;
        } else {
            if (s.used[i] || !is_word(s.tokens[i])) continue;
            std::optional<double> w = number_word_value(s.tokens[i].lower);
            // "at most twice", "exactly once": a count of times said in one word.
            // "At least once" is the chance of at least one occurrence, read on its own.
            if (!w && !(i > 0 && word_at(s, i - 1, "least"))) w = times_word_value(s.tokens[i].lower);
            if (!w) continue;
            x = *w;
        }
        if (x < 0 || x != std::trunc(x)) continue;
        auto before = [&](std::string_view a, std::string_view b) {
            return i >= 2 && word_at(s, i - 2, a) && word_at(s, i - 1, b);
        };
        auto after = [&](std::string_view a, std::string_view b) { return word_at(s, i + 1, a) && word_at(s, i + 2, b); };
        std::optional<double> k;
        if ((i > 0 && word_at(s, i - 1, "exactly")) || before("at", "least") || before("at", "most") ||
            after("or", "more") || after("or", "fewer") || after("or", "less") || after("or", "greater") ||
            // A negated strict bound is the inclusive one: "not more than 4" is "at most 4".
            (i >= 3 && (word_at(s, i - 3, "no") || word_at(s, i - 3, "not")) &&
             (before("more", "than") || before("fewer", "than") || before("less", "than") ||
              before("greater", "than"))) ||
            before("up", "to") ||
            // "maximum 4 emails", "minimum 3 errors": the word alone says the inclusive bound.
            (i > 0 && (word_at(s, i - 1, "maximum") || word_at(s, i - 1, "minimum"))))
            k = x;
        else if (const int strict = strict_bound_before(s, i); strict != 0)
            k = shifted_to_own_bound(s.procedure, strict, x);
        if (!k) continue;
        // "at least one defective in 20 items", "one or more sixes": said in
        // words over a number of trials, this is the chance of at least one
        // occurrence, which its own capability reads; a binomial bound is not
        // filled with it, nor with another number in its stead.
        if (pass == 1 && x == 1 && (before("at", "least") || after("or", "more")) &&
            only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"number of trials"}); })) {
            s.used[i] = true;
            s.doubt("the question asks for the chance of at least one occurrence, which another capability gives");
            return;
        }
        const ProcedureInput* count = only_input(s, is_count_input);
        if (!count) return;
        const bool same = *k == x && pass == 0;
        place_number(s, *count, i, *k, same);
        s.used[i] = true;
        return;
    }
}

// "15 degrees of freedom", "df 24": the number goes to the one
// degrees-of-freedom input.
void read_freedom_phrases(ReadState& s) {
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        // "19 degres of freedom", "8 degress of freedum": a slipped "degrees" before "of".
        const bool slipped = i + 2 < s.n && is_word(s.tokens[i + 1]) && s.tokens[i + 1].lower.starts_with("degr") &&
                             word_at(s, i + 2, "of");
        const bool after = word_at(s, i + 1, "degrees") || word_at(s, i + 1, "degree") || word_at(s, i + 1, "df") ||
                           slipped;
        const bool before = i > 0 && word_at(s, i - 1, "df");
        if (!after && !before) continue;
        const ProcedureInput* df = only_input(s, [](const ProcedureInput& in) {
            return meaning_has(in, {"degrees of freedom"});
        });
        if (!df) return;
        place_number(s, *df, i, s.tokens[i].value, true);
        s.used[i] = true;
        return;
    }
}

// "a 95% confidence interval", "90% CI", "99 percent confident", "t interval
// 99%": a percentage beside the words of an interval is its confidence level.
// Whether the percentage at i is a share of something or a claimed value,
// not a level: "85% of customers", "the firm claims 85% are satisfied".
bool states_a_share(const ReadState& s, std::size_t i) {
    if (word_at(s, i + 2, "of")) return true;  // i + 1 holds "%" or "percent"
    static constexpr std::string_view kClaimWords[] = {
        "claim", "claims", "claimed", "say", "says", "said", "believe", "believes", "believed", "think", "thinks",
        "assert", "asserts", "report", "reports", "reported", "state", "states", "stated", "advertise",
        "advertises", "advertised", "promise", "promises", "suspect", "suspects", "hypothesised", "hypothesized"};
    for (std::size_t d = 1; d <= 6 && d <= i; ++d) {
        const QuestionToken& t = s.tokens[i - d];
        if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";") break;
        for (std::string_view w : kClaimWords)
            if (word_at(s, i - d, w)) return true;
    }
    return false;
}

// A share worked out from a percentage, rid of the binary rounding the
// division leaves (99.9 / 100 is 0.9990000000000001).
double to_twelve_places(double x) { return std::round(x * 1e12) / 1e12; }

void read_confidence_phrases(ReadState& s) {
    auto interval_word = [&](std::size_t j) {
        for (std::string_view w : {"ci", "interval", "intervals", "confidence", "confident", "cl"})
            if (word_at(s, j, w)) return true;
        return false;
    };
    // The confidence level, or the significance level it leaves: the critical
    // value "for a 90% confidence interval" has alpha 0.10.
    auto place_level = [&](std::size_t i) {
        const double x = s.tokens[i].value;
        if (const ProcedureInput* level = only_input(s, [](const ProcedureInput& in) {
                return meaning_has(in, {"confidence level"});
            })) {
            s.place(level->symbol, InputValue::real(to_twelve_places(x / 100.0)));
        } else if (const ProcedureInput* alpha = only_input(s, [](const ProcedureInput& in) {
                       return meaning_has(in, {"1 - confidence"});
                   })) {
            // 99.9% leaves 0.001, not the 0.000999... the subtraction gives.
            s.place(alpha->symbol, InputValue::real(to_twelve_places((100.0 - x) / 100.0)));
        } else {
            return false;
        }
        s.used[i] = s.used[i + 1] = true;
        return true;
    };
    bool interval_named = false;
    for (std::size_t j = 0; j < s.n && !interval_named; ++j) interval_named = interval_word(j);
    std::vector<std::size_t> apart;  // percentages of 50 or more away from the interval's words
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const bool sign = s.tokens[i + 1].text == "%";
        if (!sign && !word_at(s, i + 1, "percent")) continue;
        const double x = s.tokens[i].value;
        if (!(x > 0 && x < 100)) continue;
        bool beside = false;
        for (std::size_t j = i + 2; j < std::min(s.n, i + 5) && !beside; ++j) beside = interval_word(j);
        for (std::size_t d = 1; d <= 3 && d <= i && !beside; ++d) beside = interval_word(i - d);
        // "the 95% two-tailed critical value": a high level said of a critical value is its confidence.
        if (sign && x >= 80 && gives_critical_value(s.procedure))
            for (std::size_t j = i + 2; j < std::min(s.n, i + 6) && !beside; ++j) beside = word_at(s, j, "critical");
        if (!beside) {
            if (x >= 50 && !(i > 0 && s.tokens[i - 1].text == "=") && !states_a_share(s, i)) apart.push_back(i);
            continue;
        }
        place_level(i);
        return;
    }
    // "wald interval 212 of 500 99%": the one such percentage of a question about an interval.
    if (interval_named && apart.size() == 1) place_level(apart[0]);
}

bool whole_number_at(const ReadState& s, std::size_t i) {
    return free_number_at(s, i) && percent_mark(s, i) == 0 && s.tokens[i].value >= 0 &&
           s.tokens[i].value == std::trunc(s.tokens[i].value);
}

// Reliabilities of components: "each is available with probability 0.88",
// "each 98% reliable" for one component's reliability; "reliabilities of 85%,
// 92% and 78%", "(0.97) ... (0.93) ... (0.99)" for a list of them, when every
// other number of the question is a whole count.
void read_reliability_phrases(ReadState& s) {
    auto chance_at = [&](std::size_t i) -> std::optional<double> {
        if (!free_number_at(s, i)) return std::nullopt;
        const double x = s.tokens[i].value;
        if (percent_mark(s, i) > 0) {
            if (x > 0 && x <= 100) return x / 100.0;
            return std::nullopt;
        }
        if (x > 0 && x < 1) return x;
        return std::nullopt;
    };
    if (const ProcedureInput* r = only_input_with(s, {"reliability of one component"})) {
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i < s.n; ++i) {
            const bool with_probability = i >= 2 && word_at(s, i - 1, "probability") && word_at(s, i - 2, "with");
            const bool reliable = word_at(s, i + 1 + percent_mark(s, i), "reliable");
            if ((!with_probability && !reliable) || !chance_at(i)) continue;
            if (at) return;  // two of them: which one is meant is not clear
            at = i;
        }
        if (at) {
            s.place(r->symbol, InputValue::real(*chance_at(*at)));
            s.used[*at] = true;
            if (percent_mark(s, *at) > 0) s.used[*at + 1] = true;
        }
        return;
    }
    const ProcedureInput* list = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && !s.placed.contains(in.symbol) && meaning_has(in, {"component reliabilities"}))
            list = &in;
    if (!list) return;
    std::vector<std::size_t> chances;
    std::optional<std::size_t> count;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind == QuestionTokenKind::List && !s.used[i]) return;
        if (!free_number_at(s, i)) continue;
        if (chance_at(i)) chances.push_back(i);
        else if (whole_number_at(s, i) && s.tokens[i].value >= 1 && !count) count = i;
        else return;
    }
    std::vector<double> values;
    for (std::size_t i : chances) values.push_back(*chance_at(i));
    // A count written as a word ("four components") must agree with the list, too.
    std::optional<double> said;
    for (std::size_t i = 0; i < s.n && !said; ++i)
        if (!s.used[i] && is_word(s.tokens[i]))
            if (const auto w = number_word_value(s.tokens[i].lower); w && *w >= 2) said = w;
    if (said && values.size() >= 2 && *said != static_cast<double>(values.size())) return;
    // "two redundant supplies, each 98% reliable": one reliability for each of a stated count.
    if (values.size() == 1) {
        // A stated count wins over a count written as a word; none reads as 0.
        const double many = count ? s.tokens[*count].value : said.value_or(0.0);
        bool each = false;
        for (std::size_t i = 0; i < s.n && !each; ++i) each = word_at(s, i, "each");
        if (!each || !(many >= 2 && many <= 20)) return;
        values.assign(static_cast<std::size_t>(many), values[0]);
    } else if (count && s.tokens[*count].value != static_cast<double>(values.size())) {
        return;  // "3 components" beside two reliabilities: something is not stated
    }
    if (values.size() < 2) return;
    json::Value arr = json::Value::array();
    for (double v : values) arr.push_back(json::Value(v));
    s.place(list->symbol, InputValue::of_json(std::move(arr)));
    for (std::size_t i : chances) {
        s.used[i] = true;
        if (percent_mark(s, i) > 0) s.used[i + 1] = true;
    }
    if (count) s.used[*count] = true;
}

// "a RAID array of 8 disks survives while at least 6 work; each disk has a
// 97% chance of lasting": a story of a redundant system states its one
// component reliability as the question's only chance, and its two counts as
// the only whole numbers that are no times; the count said with "at least",
// "needs" or "of them" is the number that must work.
bool must_work_cue(const ReadState& s, std::size_t i) {
    if (i >= 1 && (word_at(s, i - 1, "least") || word_at(s, i - 1, "needs") || word_at(s, i - 1, "requires")))
        return true;
    return word_at(s, i + 1, "of") && (word_at(s, i + 2, "them") || word_at(s, i + 2, "these") ||
                                      word_at(s, i + 2, "the") || word_at(s, i + 2, "its"));
}

void read_redundant_system_story(ReadState& s) {
    const ProcedureInput* n = nullptr;
    const ProcedureInput* k = nullptr;
    const ProcedureInput* r = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (meaning_has(in, {"components in all"})) n = &in;
        else if (meaning_has(in, {"number that must work"})) k = &in;
        else if (meaning_has(in, {"reliability of one component"})) r = &in;
    }
    if (!n || !k || !r) return;
    // A list is data of another kind; a system's story says its parts work, hold or survive.
    bool working = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind == QuestionTokenKind::List) return;
        static constexpr std::string_view kWorking[] = {
            "work",    "works",     "working",   "function",  "functions",   "functioning", "operate",
            "operates", "operating", "operational", "alive", "intact",   "hold",        "holds",
            "reliable", "reliability", "survive", "survives", "surviving", "available", "availability"};
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        // "reliabilty", "relability", "R_component", "a 2-out-of-3 voting system" say it too.
        if (std::find(std::begin(kWorking), std::end(kWorking), w) != std::end(kWorking) || w.starts_with("reli") ||
            w.starts_with("rela") || w.find("component") != std::string::npos || w == "voting" ||
            w.find("out-of") != std::string::npos)
            working = true;
    }
    if (!working) return;
    if (!s.placed.contains(r->symbol)) {
        std::optional<std::size_t> at;
        std::size_t chances = 0;
        for (std::size_t i = 0; i < s.n; ++i) {
            if (!free_number_at(s, i)) continue;
            const double x = s.tokens[i].value;
            const bool percent = percent_mark(s, i) > 0;
            if ((percent && x > 0 && x <= 100) || (!percent && x > 0 && x < 1)) {
                ++chances;
                at = i;
            }
        }
        if (chances == 1) {
            const bool percent = percent_mark(s, *at) > 0;
            s.place(r->symbol, InputValue::real(percent ? s.tokens[*at].value / 100.0 : s.tokens[*at].value));
            s.used[*at] = true;
            for (std::size_t m = 1; m <= percent_mark(s, *at); ++m) s.used[*at + m] = true;
        }
    }
    std::vector<std::size_t> counts;
    for (std::size_t i = 0; i < s.n; ++i)
        if (whole_number_at(s, i) && s.tokens[i].value >= 1 && s.tokens[i].value <= 1000 && !time_unit_word(s, i + 1))
            counts.push_back(i);
    auto value = [&](const ProcedureInput* in) -> std::optional<double> {
        const auto it = std::find_if(s.reading.inputs.begin(), s.reading.inputs.end(),
                                     [&](const NamedInput& x) { return x.symbol == in->symbol; });
        if (it == s.reading.inputs.end()) return std::nullopt;
        const json::Value v = input_value_to_json(it->value);
        const auto* number = v.if_number();
        if (!number) return std::nullopt;
        return number->to_double();
    };
    auto put = [&](const ProcedureInput* in, std::size_t i) {
        place_number(s, *in, i, s.tokens[i].value, true);
        s.used[i] = true;
    };
    const bool has_n = s.placed.contains(n->symbol);
    const bool has_k = s.placed.contains(k->symbol);
    if (has_k && !has_n && counts.size() == 1) {
        const std::optional<double> kv = value(k);
        if (kv && s.tokens[counts[0]].value >= *kv && !must_work_cue(s, counts[0])) put(n, counts[0]);
    } else if (has_n && !has_k && counts.size() == 1) {
        const std::optional<double> nv = value(n);
        if (nv && s.tokens[counts[0]].value <= *nv && must_work_cue(s, counts[0])) put(k, counts[0]);
    } else if (!has_n && !has_k && counts.size() == 2) {
        const bool first = must_work_cue(s, counts[0]);
        const bool second = must_work_cue(s, counts[1]);
        if (first == second) return;
        const std::size_t ki = first ? counts[0] : counts[1];
        const std::size_t ni = first ? counts[1] : counts[0];
        if (s.tokens[ki].value > s.tokens[ni].value) return;
        put(k, ki);
        put(n, ni);
    }
}

// "standardize 1.85": the number after the verb is the value to standardize.
void read_standardized_value(ReadState& s) {
    const ProcedureInput* x = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "the value"; });
    if (!x) return;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (!w.starts_with("standardi") || w.starts_with("standardized") || w.starts_with("standardised")) continue;
        if (!free_number_at(s, i + 1) || percent_mark(s, i + 1) > 0) continue;
        place_number(s, *x, i + 1, s.tokens[i + 1].value, true);
        s.used[i + 1] = true;
        return;
    }
}

// Chances a reader assumes without being told: a guess at a true/false
// question is right half the time, a guess among 5 options one time in 5;
// "seventy percent of the emails" states the chance in words.
void read_known_chances(ReadState& s) {
    const ProcedureInput* p = trial_chance_input(s);
    if (!p) return;
    bool guess = false;
    for (std::size_t i = 0; i < s.n && !guess; ++i) guess = is_word(s.tokens[i]) && s.tokens[i].lower.starts_with("guess");
    if (guess) {
        for (std::size_t i = 0; i < s.n; ++i) {
            const bool joined = s.tokens[i].lower == "true-false" || s.tokens[i].lower == "true/false";
            const bool apart = word_at(s, i, "true") && i + 2 < s.n &&
                               (s.tokens[i + 1].text == "/" || s.tokens[i + 1].text == "-") && word_at(s, i + 2, "false");
            if (!joined && !apart) continue;
            s.place(p->symbol, InputValue::real(0.5), json::Value::from_double(0.5));
            return;
        }
        static constexpr std::string_view kOptions[] = {"options", "choices", "alternatives", "answers"};
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i + 1 < s.n; ++i) {
            if (!whole_number_at(s, i) || !(s.tokens[i].value >= 2 && s.tokens[i].value <= 26)) continue;
            // "5 options", "5 answer choices", "4 possible answers"
            for (std::size_t j = i + 1; j <= i + 2 && j < s.n; ++j)
                if (is_word(s.tokens[j]) &&
                    std::find(std::begin(kOptions), std::end(kOptions), s.tokens[j].lower) != std::end(kOptions)) {
                    if (at) return;  // two such numbers: which one is meant is not clear
                    at = i;
                    break;
                }
        }
        if (at) {
            const double chance = 1.0 / s.tokens[*at].value;
            s.place(p->symbol, InputValue::real(chance), json::Value::from_double(chance));
            s.used[*at] = true;
            return;
        }
    }
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (s.used[i] || !is_word(s.tokens[i]) || !word_at(s, i + 1, "percent")) continue;
        const auto x = number_word_value(s.tokens[i].lower);
        if (!x || !(*x >= 1 && *x <= 99)) continue;
        s.place(p->symbol, InputValue::real(*x / 100.0));
        s.used[i] = s.used[i + 1] = true;
        return;
    }
}

// "a 1 in 500 chance", "one in fifty days": odds of one in a whole number
// are the chance of the event on one trial. After "exactly", "at least" or
// "only" the 1 counts successes instead, and two such odds are not guessed between.
void read_one_in_chances(ReadState& s) {
    const ProcedureInput* p = trial_chance_input(s);
    if (!p) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || s.tokens[i].value != 1.0 || !word_at(s, i + 1, "in")) continue;
        if (!whole_number_at(s, i + 2) || s.used[i + 2] || s.tokens[i + 2].value < 2 || percent_mark(s, i + 2) > 0)
            continue;
        if (i > 0 && (word_at(s, i - 1, "exactly") || word_at(s, i - 1, "least") || word_at(s, i - 1, "most") ||
                      word_at(s, i - 1, "only") || word_at(s, i - 1, "than")))
            continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    const double chance = 1.0 / s.tokens[*at + 2].value;
    s.place(p->symbol, InputValue::real(chance), json::Value::from_double(chance));
    s.used[*at] = s.used[*at + 2] = true;
}

// "p = 1/6", "with probability 1/4", "a 2/3 chance": a fraction of two whole
// numbers written beside a word of chance is the chance of the event on one
// trial. "45/120" without such a word stays a count of a total, and two
// fractions are not guessed between.
void read_fraction_chances(ReadState& s) {
    const ProcedureInput* p = trial_chance_input(s);
    if (!p || s.placed.contains(p->symbol)) return;
    static constexpr std::string_view kChance[] = {"p", "prob", "probability", "chance", "chances", "\u03c0"};
    auto chance_word = [&](std::size_t k) {
        return k < s.n && is_word(s.tokens[k]) &&
               std::find(std::begin(kChance), std::end(kChance), s.tokens[k].lower) != std::end(kChance);
    };
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const QuestionToken& slash = s.tokens[i + 1];
        if (slash.text != "/" || slash.space_before || s.tokens[i + 2].space_before) continue;
        if (!whole_number_at(s, i) || !whole_number_at(s, i + 2)) continue;
        const double a = s.tokens[i].value, b = s.tokens[i + 2].value;
        if (!(a > 0 && a < b && b <= 100)) continue;
        // The word of chance before ("p = 1/6", "with probability 1/4") or after ("a 1/3 chance").
        std::size_t k = i;
        while (k > 0 && i - k < 3 && (s.tokens[k - 1].text == "=" || s.tokens[k - 1].text == ":" ||
                                      word_at(s, k - 1, "is") || word_at(s, k - 1, "of")))
            --k;
        if (!(k > 0 && chance_word(k - 1)) && !chance_word(i + 3)) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    const double chance = s.tokens[*at].value / s.tokens[*at + 2].value;
    s.place(p->symbol, InputValue::real(chance), json::Value::from_double(chance));
    s.used[*at] = s.used[*at + 1] = s.used[*at + 2] = true;
}

// "a fair coin" (one half) or "a fair die" (one in six): the chance of the
// event on one trial, known without being stated.
void read_fair_objects(ReadState& s) {
    struct Fair {
        const char* one;
        const char* many;
        double chance;
    };
    static constexpr Fair kFair[] = {{"coin", "coins", 0.5}, {"die", "dice", 1.0 / 6.0}};
    for (const Fair& f : kFair) {
        bool fair = false;
        for (std::size_t i = 0; i + 1 < s.n && !fair; ++i)
            fair = (word_at(s, i, "fair") || word_at(s, i, "unbiased")) &&
                   (word_at(s, i + 1, f.one) || word_at(s, i + 1, f.many));
        if (!fair) continue;
        const ProcedureInput* p = trial_chance_input(s);
        if (p) s.place(p->symbol, InputValue::real(f.chance), json::Value::from_double(f.chance));
    }
    read_known_chances(s);
}

// "Is the coin fair? 58 heads in 100 flips", "is it a biased coin?": a test
// of the share of heads or tails of a coin said to be fair or biased tests it
// against one half.
void read_fair_coin_proportion(ReadState& s) {
    const ProcedureInput* p0 = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"hypothesised proportion", "hypothesized proportion"});
    });
    if (!p0 || s.placed.contains(p0->symbol)) return;
    bool coin = false, judged = false, sides = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        for (std::string_view w : {"coin", "coins"}) coin = coin || word_at(s, i, w);
        for (std::string_view w : {"fair", "unbiased", "biased", "bias"}) judged = judged || word_at(s, i, w);
        for (std::string_view w : {"heads", "head"}) sides = sides || word_at(s, i, w);
    }
    // Heads counted: tails may be the tails of a test.
    if (!coin || !judged || !sides) return;
    // A share written out ("above 0.55", "60%") is the tested value instead.
    for (std::size_t i = 0; i < s.n; ++i)
        if (s.tokens[i].kind == QuestionTokenKind::Number &&
            ((s.tokens[i].value > 0 && s.tokens[i].value < 1) || percent_mark(s, i) > 0))
            return;
    s.place(p0->symbol, InputValue::real(0.5), json::Value::from_double(0.5));
}

bool sentence_end(const QuestionToken& t) {
    return t.kind == QuestionTokenKind::Symbol && (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";");
}

// A population and the successes in it ("30 students, 12 of them girls", "a
// pool of 40 people, 15 of whom are women", "a shipment of 40 parts contains
// 3 defective ones"), and the number drawn from it: the whole number a word
// of choosing or a chosen group stands before ("pick a committee of 6",
// "samples 10 parts", "a jury of 12").
void read_population_phrases(ReadState& s) {
    const ProcedureInput* size = only_input_with(s, {"population size"});
    const ProcedureInput* successes = only_input_with(s, {"successes in the population"});
    if (size && successes && size != successes) {
        for (std::size_t i = 0; i < s.n; ++i) {
            if (!whole_number_at(s, i)) continue;
            std::optional<std::size_t> total;
            std::size_t at = i;  // the successes
            const bool of_them = word_at(s, i + 1, "of") &&
                                 (word_at(s, i + 2, "them") || word_at(s, i + 2, "whom") || word_at(s, i + 2, "which"));
            if (of_them) {
                // the nearest whole number before it, in the same sentence
                for (std::size_t j = i; j-- > 0;) {
                    if (sentence_end(s.tokens[j])) break;
                    if (s.tokens[j].kind == QuestionTokenKind::Number) {
                        if (whole_number_at(s, j)) total = j;
                        break;
                    }
                }
            } else {
                // "40 parts contains 3": a verb of holding within two words
                std::size_t j = i + 1, words = 0;
                while (words < 2 && j < s.n && is_word(s.tokens[j]) && !word_at(s, j, "contains") &&
                       !word_at(s, j, "contain") && !word_at(s, j, "containing") && !word_at(s, j, "includes") &&
                       !word_at(s, j, "including"))
                    ++j, ++words;
                if ((word_at(s, j, "contains") || word_at(s, j, "contain") || word_at(s, j, "containing") ||
                     word_at(s, j, "includes") || word_at(s, j, "including")) &&
                    whole_number_at(s, j + 1)) {
                    total = i;
                    at = j + 1;
                }
            }
            if (!total) continue;
            const std::size_t t = *total, k = at;
            const double N = s.tokens[t].value, K = s.tokens[k].value;
            if (t == k || !(N >= 1) || K > N) return;
            place_number(s, *size, t, N, true);
            place_number(s, *successes, k, K, true);
            s.used[t] = s.used[k] = true;
            break;
        }
    }
    const ProcedureInput* draws = only_input_with(s, {"number of draws"});
    if (!draws) return;
    static constexpr std::string_view kChoose[] = {"pick",   "picks",   "picked", "choose",  "chooses", "chose",
                                                   "select", "selects", "draw",   "draws",   "drew",    "sample",
                                                   "samples", "sampled", "grab",  "grabs",   "grabbed", "deal",
                                                   "dealt",  "committee", "jury", "panel",   "hand",
                                                   "catch",  "catches", "pull",  "pulls",   "pulled"};
    for (std::size_t j = 0; j < s.n; ++j) {
        if (!is_word(s.tokens[j]) ||
            std::find(std::begin(kChoose), std::end(kChoose), s.tokens[j].lower) == std::end(kChoose))
            continue;
        std::size_t i = j + 1, words = 0;
        while (words < 4 && i < s.n && is_word(s.tokens[i]) && !word_at(s, i, "from") && !word_at(s, i, "out"))
            ++i, ++words;
        if (!whole_number_at(s, i) || !(s.tokens[i].value >= 1)) continue;
        place_number(s, *draws, i, s.tokens[i].value, true);
        s.used[i] = true;
        return;
    }
}

// "a lake has 100 fish, 8 are tagged", "of 120 invoices, 9 have errors", "a
// tray of 40 vials has 10 that were mislabelled": a whole number of things,
// then after a comma or a verb of holding a smaller one that says what those
// are. Read only when that word is said again of the draw ("exactly 2
// tagged"), and not when a second part follows ("10 are boys and 15 are girls").
void read_population_with_part(ReadState& s) {
    const ProcedureInput* size = only_input_with(s, {"population size"});
    const ProcedureInput* successes = only_input_with(s, {"successes in the population"});
    if (!size || !successes || size == successes) return;
    auto holding = [&](std::size_t k) {
        for (std::string_view w : {"has", "have", "with", "holds", "hold", "had"})
            if (word_at(s, k, w)) return true;
        return false;
    };
    auto filler = [&](std::size_t k) {
        for (std::string_view w : {"are", "is", "were", "was", "have", "has", "had", "that", "which", "who", "being"})
            if (word_at(s, k, w)) return true;
        return false;
    };
    for (std::size_t t = 0; t < s.n; ++t) {
        if (!whole_number_at(s, t) || !(s.tokens[t].value >= 2)) continue;
        std::size_t j = t + 1, words = 0;
        while (j < s.n && words < 4 && (is_word(s.tokens[j]) || s.tokens[j].text == "-") && !holding(j)) ++j, ++words;
        if (words == 0 || j >= s.n) continue;
        if (s.tokens[j].text == ",") ++j;
        else if (!holding(j)) continue;
        if (holding(j)) ++j;
        const std::size_t k = j;
        if (!whole_number_at(s, k) || !(s.tokens[k].value < s.tokens[t].value)) continue;
        std::size_t w = k + 1;
        while (w < s.n && filler(w)) ++w;
        if (w == k + 1 && !holding(k - 1)) return;  // "40 parts, 3 defective": no verb says what the 3 are
        if (w >= s.n || !is_word(s.tokens[w]) || is_stop_word(s.tokens[w].lower)) return;
        const std::string part = normalize_word(s.tokens[w].lower);
        for (std::size_t a = w + 1; a + 1 < s.n && a <= w + 2; ++a)
            if (word_at(s, a, "and") && s.tokens[a + 1].kind == QuestionTokenKind::Number) return;
        bool again = false;
        for (std::size_t a = w + 1; a < s.n; ++a)
            again = again || (is_word(s.tokens[a]) && normalize_word(s.tokens[a].lower) == part);
        if (!again) return;
        place_number(s, *size, t, s.tokens[t].value, true);
        place_number(s, *successes, k, s.tokens[k].value, true);
        s.used[t] = s.used[k] = true;
        return;
    }
}

// "a pond has 50 fish of which 10 are tagged", "200 fish, of which 40 are
// tagged", "a class of 30, of whom 18 are girls": the whole number before
// "of which" or "of whom" is the population, the one after it the successes.
void read_population_of_which(ReadState& s) {
    const ProcedureInput* size = only_input_with(s, {"population size"});
    const ProcedureInput* successes = only_input_with(s, {"successes in the population"});
    if (!size || !successes || size == successes || s.placed.contains(size->symbol) ||
        s.placed.contains(successes->symbol))
        return;
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        if (!word_at(s, i, "of") || !(word_at(s, i + 1, "which") || word_at(s, i + 1, "whom"))) continue;
        const std::size_t k = i + 2;
        if (!whole_number_at(s, k) || s.spelled[k]) continue;
        // The population: a whole number at most three words and a comma before.
        std::size_t j = i, words = 0;
        if (j > 0 && s.tokens[j - 1].text == ",") --j;
        while (j > 0 && words < 3 && is_word(s.tokens[j - 1]) && !is_stop_word(s.tokens[j - 1].lower)) --j, ++words;
        if (j == 0 || !whole_number_at(s, j - 1) || s.spelled[j - 1]) return;
        const std::size_t t = j - 1;
        const double N = s.tokens[t].value, K = s.tokens[k].value;
        if (!(K < N)) return;
        place_number(s, *size, t, N, true);
        place_number(s, *successes, k, K, true);
        s.used[t] = s.used[k] = true;
        return;
    }
}

// "a 5-card hand from a standard 52-card deck ... exactly 2 aces": a deck
// of 52 playing cards holds 4 of each rank, 13 of each suit, 26 of each
// colour and 12 face cards; the successes are those the question counts.
void read_deck_of_cards(ReadState& s) {
    const ProcedureInput* size = only_input_with(s, {"population size"});
    const ProcedureInput* successes = only_input_with(s, {"successes in the population"});
    if (!size || !successes || size == successes || s.placed.contains(size->symbol) ||
        s.placed.contains(successes->symbol))
        return;
    std::optional<std::size_t> deck;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || s.tokens[i].value != 52) continue;
        std::size_t j = i + 1;
        if (j < s.n && s.tokens[j].text == "-") ++j;
        if (word_at(s, j, "card") || word_at(s, j, "cards") || word_at(s, j, "card-deck") ||
            (word_at(s, j, "deck") && i + 1 == j))
            deck = i;
    }
    if (!deck) return;
    struct Kind {
        std::string_view word;
        double count;
    };
    static constexpr Kind kKinds[] = {{"ace", 4},    {"aces", 4},     {"king", 4},     {"kings", 4},    {"queen", 4},
                                      {"queens", 4}, {"jack", 4},     {"jacks", 4},    {"heart", 13},   {"hearts", 13},
                                      {"spade", 13}, {"spades", 13},  {"diamond", 13}, {"diamonds", 13}, {"club", 13},
                                      {"clubs", 13}};
    std::optional<double> K;
    std::string kind;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        std::optional<double> here;
        std::string_view word = s.tokens[i].lower;
        for (const Kind& k : kKinds)
            if (word == k.word) here = k.count;
        if ((word_at(s, i, "red") || word_at(s, i, "black")) && (word_at(s, i + 1, "card") || word_at(s, i + 1, "cards")))
            here = 26;
        if (word_at(s, i, "face") && (word_at(s, i + 1, "card") || word_at(s, i + 1, "cards"))) here = 12;
        if (!here) continue;
        if (word.ends_with("s")) word.remove_suffix(1);
        // Two kinds counted ("aces or kings") are not guessed between.
        if (K && kind != word) return;
        K = here;
        kind = std::string(word);
    }
    if (!K) return;
    place_number(s, *size, *deck, 52, true);
    place_number(s, *successes, *deck, *K, false);
    s.used[*deck] = true;
    // "a 5-card hand": the cards drawn.
    const ProcedureInput* draws = only_input_with(s, {"number of draws"});
    if (!draws || s.placed.contains(draws->symbol)) return;
    for (std::size_t i = 0; i + 3 < s.n; ++i)
        if (whole_number_at(s, i) && s.tokens[i + 1].text == "-" && word_at(s, i + 2, "card") && word_at(s, i + 3, "hand") &&
            s.tokens[i].value >= 1 && s.tokens[i].value < 52) {
            place_number(s, *draws, i, s.tokens[i].value, true);
            s.used[i] = true;
            return;
        }
}

// "The lower and upper limits are 9.5 and 10.5 respectively", "mean and
// standard deviation 170 and 8, respectively": the names before the values
// say, in order, which input each value goes to. Each name must point to one
// open input alone, else nothing is placed.
void read_respective_values(ReadState& s) {
    for (std::size_t r = 1; r < s.n; ++r) {
        if (!word_at(s, r, "respectively")) continue;
        std::size_t j = r;
        if (s.tokens[j - 1].text == ",") --j;
        // "1200 and 150 hours respectively": a unit after the last value.
        if (j >= 2 && is_word(s.tokens[j - 1]) && !is_stop_word(s.tokens[j - 1].lower) && free_number_at(s, j - 2)) --j;
        // the values, read backwards: numbers parted by "," or "and"
        std::vector<std::size_t> values;
        while (j > 0 && free_number_at(s, j - 1) && percent_mark(s, j - 1) == 0) {
            values.insert(values.begin(), j - 1);
            j -= 1;
            if (j > 0 && word_at(s, j - 1, "and")) --j;
            if (j > 0 && s.tokens[j - 1].text == ",") --j;
            if (j == 0 || !free_number_at(s, j - 1)) break;
        }
        if (values.size() < 2) continue;
        j = values.front();
        static constexpr std::string_view kLinks[] = {"are", "is", "were", "was", "of", "be", "at", "equal"};
        while (j > 0 && (s.tokens[j - 1].text == "=" || s.tokens[j - 1].text == ":" ||
                         (is_word(s.tokens[j - 1]) &&
                          std::find(std::begin(kLinks), std::end(kLinks), s.tokens[j - 1].lower) != std::end(kLinks))))
            --j;
        // the names, read backwards up to anything that is no word, "," or "and"
        std::vector<std::vector<std::string>> names(1);
        std::size_t k = j;
        while (k > 0 && j - k < 12 &&
               (is_word(s.tokens[k - 1]) || s.tokens[k - 1].text == "," || s.tokens[k - 1].text == "(" ||
                s.tokens[k - 1].text == ")")) {
            const QuestionToken& t = s.tokens[k - 1];
            --k;
            // "limits (lower and upper) are": brackets around the names part nothing.
            if (t.text == "(" || t.text == ")") continue;
            if (t.text == "," || t.lower == "and") {
                if (!names.front().empty()) names.insert(names.begin(), std::vector<std::string>{});
                continue;
            }
            if (is_stop_word(t.lower)) {
                if (names.size() >= values.size()) break;
                continue;
            }
            if (names.size() >= values.size() && !names.front().empty() && names.size() > 1) break;
            names.front().insert(names.front().begin(), normalize_word(without_apostrophes(t.lower)));
        }
        if (!names.empty() && names.front().empty()) names.erase(names.begin());
        if (names.size() != values.size()) return;
        const std::vector<const ProcedureInput*> open = unfilled_number_inputs(s.procedure.inputs, s.placed);
        std::vector<const ProcedureInput*> to;
        for (const auto& name : names) {
            std::vector<const ProcedureInput*> fit;
            for (const ProcedureInput* in : open) {
                const WordSet w = input_words(*in);
                if (w.contains(name.front())) fit.push_back(in);
            }
            if (fit.size() > 1)
                std::erase_if(fit, [&](const ProcedureInput* in) {
                    const WordSet w = input_words(*in);
                    return !std::all_of(name.begin(), name.end(), [&](const std::string& x) { return w.contains(x); });
                });
            if (fit.size() != 1 || std::find(to.begin(), to.end(), fit[0]) != to.end()) return;
            to.push_back(fit[0]);
        }
        for (std::size_t v = 0; v < values.size(); ++v) {
            const double x = s.tokens[values[v]].value;
            if (to[v]->type == "integer" && x != std::trunc(x)) return;
            if (input_is_dimensional(s.model, *to[v])) return;
        }
        for (std::size_t v = 0; v < values.size(); ++v) {
            place_number(s, *to[v], values[v], s.tokens[values[v]].value, true);
            s.used[values[v]] = true;
        }
        return;
    }
}

// A population written as its two parts ("7 red and 13 green balls", "6
// women and 9 men"): its size is their sum, and the successes are the part
// whose word the question says again ("exactly 2 are red"); when it says
// both or neither, which part is meant is left open.
void read_population_parts(ReadState& s) {
    const ProcedureInput* size = only_input_with(s, {"population size"});
    const ProcedureInput* successes = only_input_with(s, {"successes in the population"});
    if (!size || !successes || size == successes) return;
    auto first_word = [&](std::size_t i) -> std::string {
        return i < s.n && is_word(s.tokens[i]) ? normalize_word(without_apostrophes(s.tokens[i].lower)) : std::string();
    };
    for (std::size_t i = 0; i + 4 < s.n; ++i) {
        if (!whole_number_at(s, i) || s.spelled[i]) continue;
        std::size_t a = i + 1;
        while (a < s.n && a <= i + 2 && is_word(s.tokens[a]) && !word_at(s, a, "and")) ++a;
        if (a == i + 1 || !word_at(s, a, "and") || !whole_number_at(s, a + 1) || s.spelled[a + 1]) continue;
        const std::size_t j = a + 1;
        const std::string w1 = first_word(i + 1), w2 = first_word(j + 1);
        if (w1.empty() || w2.empty() || w1 == w2 || is_stop_word(w1) || is_stop_word(w2)) return;
        std::size_t end = j + 1;
        while (end < s.n && end <= j + 2 && is_word(s.tokens[end])) ++end;
        bool said1 = false, said2 = false;
        for (std::size_t k = end; k < s.n; ++k) {
            const std::string w = first_word(k);
            said1 = said1 || w == w1;
            said2 = said2 || w == w2;
        }
        if (said1 == said2) return;
        const double A = s.tokens[i].value, B = s.tokens[j].value;
        place_number(s, *size, i, A + B, false);
        place_number(s, *successes, said1 ? i : j, said1 ? A : B, true);
        s.used[i] = s.used[j] = true;
        return;
    }
}

// "If 5 are drawn", "four chips are taken": the number of draws written
// before a verb of drawing.
void read_passive_draws(ReadState& s) {
    const ProcedureInput* draws = only_input_with(s, {"number of draws"});
    if (!draws) return;
    static constexpr std::string_view kDrawn[] = {"drawn", "chosen", "selected", "picked", "taken",
                                                  "sampled", "caught", "dealt", "removed"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!whole_number_at(s, i) || !(s.tokens[i].value >= 1)) continue;
        for (std::size_t j = i + 1; j < s.n && j <= i + 3 && is_word(s.tokens[j]); ++j) {
            if (std::find(std::begin(kDrawn), std::end(kDrawn), s.tokens[j].lower) == std::end(kDrawn)) continue;
            place_number(s, *draws, i, s.tokens[i].value, true);
            s.used[i] = true;
            return;
        }
    }
}

// "the first success comes on the 4th trial", "the 3rd head comes on the 7th
// flip": the ordinal after "on the" or "is the" is the trial number; an
// ordinal before it is the number of successes required.
// "the 7th" or "the seventh": an ordinal's value and its count of tokens.
std::optional<std::pair<double, std::size_t>> ordinal_at(const ReadState& s, std::size_t i) {
    if (whole_number_at(s, i) && is_ordinal_suffix(s.tokens, i + 1)) return std::make_pair(s.tokens[i].value, std::size_t{2});
    // "first" is left out: "the first success" names the geometric case, not a count of one.
    static constexpr std::string_view kWords[] = {
        "second",    "third",      "fourth",     "fifth",     "sixth",     "seventh",
        "eighth",   "ninth",     "tenth",      "eleventh",   "twelfth",   "thirteenth", "fourteenth",
        "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth", "twentieth"};
    if (i >= s.n || s.used[i] || !is_word(s.tokens[i])) return std::nullopt;
    for (std::size_t k = 0; k < std::size(kWords); ++k)
        if (s.tokens[i].lower == kWords[k]) return std::make_pair(static_cast<double>(k + 2), std::size_t{1});
    return std::nullopt;
}

// "the second yes comes from the 6th caller": "from" after a verb of
// arriving says the trial as "on" does; "from the 5th to the 10th" is no trial.
bool comes_from_trial(const ReadState& s, std::size_t i) {
    if (i == 0 || !word_at(s, i, "from")) return false;
    static constexpr std::string_view kArrive[] = {"comes", "come", "coming", "came", "arrives", "arrive", "is", "be"};
    return std::any_of(std::begin(kArrive), std::end(kArrive), [&](std::string_view w) { return word_at(s, i - 1, w); });
}

void read_trial_ordinals(ReadState& s) {
    const ProcedureInput* trial = only_input_with(s, {"trial number"});
    if (!trial) return;
    for (std::size_t i = 2; i + 1 < s.n; ++i) {
        // "on the 7th trial", "on the seventh trial": written with digits or in words.
        const auto ordinal = ordinal_at(s, i);
        if (!ordinal || !(ordinal->first >= 1)) continue;
        // "at the 10th visit", "in the 7th trial" say the trial as "on the" does.
        // "on exactly the 7th flip": a word of stress between them says the same.
        const std::size_t lead = i >= 3 && (word_at(s, i - 2, "exactly") || word_at(s, i - 2, "just")) ? i - 3 : i - 2;
        const bool on = word_at(s, lead, "on") || word_at(s, lead, "is") || word_at(s, lead, "be") ||
                        word_at(s, lead, "at") || word_at(s, lead, "in") || comes_from_trial(s, lead);
        const bool the = word_at(s, i - 1, "the") || word_at(s, i - 1, "my") || word_at(s, i - 1, "her") ||
                         word_at(s, i - 1, "his") || word_at(s, i - 1, "their") || word_at(s, i - 1, "your");
        if (!on || !the) continue;
        const ProcedureInput* required = only_input_with(s, {"successes required"});
        std::optional<std::size_t> before;
        if (required) {
            for (std::size_t j = i - 2; j-- > 0;) {
                if (sentence_end(s.tokens[j])) break;
                if (ordinal_at(s, j)) {
                    before = j;
                    break;
                }
            }
            if (before && !(ordinal_at(s, *before)->first <= ordinal->first)) return;
        }
        const auto first_before = before ? ordinal_at(s, *before) : std::nullopt;
        place_number(s, *trial, i, ordinal->first, ordinal->second == 2);
        for (std::size_t k = i; k < i + ordinal->second; ++k) s.used[k] = true;
        if (before) {
            place_number(s, *required, *before, first_before->first, first_before->second == 2);
            for (std::size_t k = *before; k < *before + first_before->second; ++k) s.used[k] = true;
            s.ordinal_trials = true;
        }
        return;
    }
}

// "first success on trial 5", "the 6th success is on trial 12", "on attempt
// 3": a whole number right after the noun of a trial, after "on" or "is",
// is the trial number; an ordinal before it is the successes required.
void read_trial_numbers(ReadState& s) {
    const ProcedureInput* trial = only_input_with(s, {"trial number"});
    if (!trial || s.placed.contains(trial->symbol)) return;
    static constexpr std::string_view kTrials[] = {"trial", "attempt", "try", "toss", "roll", "flip", "shot", "draw"};
    std::optional<std::size_t> found;
    for (std::size_t i = 2; i < s.n; ++i) {
        if (!whole_number_at(s, i) || !free_number_at(s, i) || !(s.tokens[i].value >= 1)) continue;
        // "on call number 20", "is exactly run number 5": any noun before
        // "number" names the trial, and a word of stress may come before it.
        std::size_t noun = i - 1;
        const bool numbered = i >= 3 && word_at(s, i - 1, "number") && is_word(s.tokens[i - 2]);
        if (numbered) noun = i - 2;
        else if (std::none_of(std::begin(kTrials), std::end(kTrials), [&](std::string_view w) { return word_at(s, i - 1, w); }))
            continue;
        std::size_t lead = noun - 1;
        if (lead >= 1 && (word_at(s, lead, "exactly") || word_at(s, lead, "just"))) --lead;
        if (!word_at(s, lead, "on") && !word_at(s, lead, "is") && !word_at(s, lead, "at")) continue;
        if (found) return;  // two trials: which one is asked about is not clear
        found = i;
    }
    if (!found) return;
    const ProcedureInput* required = only_input_with(s, {"successes required"});
    std::optional<std::size_t> before;
    if (required)
        for (std::size_t j = *found - 2; j-- > 0;) {
            if (sentence_end(s.tokens[j])) break;
            if (ordinal_at(s, j)) {
                before = j;
                break;
            }
        }
    if (before && !(ordinal_at(s, *before)->first <= s.tokens[*found].value)) return;
    place_number(s, *trial, *found, s.tokens[*found].value, true);
    s.used[*found] = true;
    if (before) {
        const auto ordinal = ordinal_at(s, *before);
        place_number(s, *required, *before, ordinal->first, ordinal->second == 2);
        for (std::size_t k = *before; k < *before + ordinal->second; ++k) s.used[k] = true;
        s.ordinal_trials = true;
    }
}

// "I tossed a coin 150 times and got 84 heads", "rolled it 300 times and a
// six came up 62 times": the number of times a coin or die was thrown is
// the sample, the count of one face the successes. Only one throw count and
// one face count, no greater than it, are read so.
void read_throws_and_face_count(ReadState& s) {
    const ProcedureInput* x = only_input_with(s, {"number of successes"});
    const ProcedureInput* n = only_input_with(s, {"sample size"});
    if (!x || !n || s.placed.contains(x->symbol) || s.placed.contains(n->symbol)) return;
    static constexpr std::string_view kThrows[] = {"tossed", "flipped", "rolled", "threw", "thrown", "spun",
                                                   "toss",   "flip",    "roll",   "spin"};
    static constexpr std::string_view kFaces[] = {"heads", "tails", "sixes", "ones", "twos", "threes", "fours", "fives"};
    auto one_of = [&](std::size_t i, std::span<const std::string_view> ws) {
        return i < s.n && is_word(s.tokens[i]) &&
               std::find(ws.begin(), ws.end(), std::string_view(s.tokens[i].lower)) != ws.end();
    };
    std::optional<std::size_t> throws, faces;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!one_of(i, kThrows)) continue;
        // "tossed a coin 150 times", "rolled it 300 times"
        for (std::size_t j = i + 1; j < s.n && j <= i + 4; ++j) {
            if (sentence_end(s.tokens[j])) break;
            if (!free_number_at(s, j) || !whole_number_at(s, j) || !word_at(s, j + 1, "times")) continue;
            if (throws && *throws != j) return;
            throws = j;
            break;
        }
    }
    if (!throws) return;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (i == *throws || !free_number_at(s, i) || !whole_number_at(s, i)) continue;
        // "84 heads"; "came up 62 times", "landed heads 84 times"
        const bool face = one_of(i + 1, kFaces) ||
                          (word_at(s, i + 1, "times") && i >= 1 &&
                           (word_at(s, i - 1, "up") || one_of(i - 1, kFaces) || word_at(s, i - 1, "six")));
        if (!face) continue;
        if (faces) return;
        faces = i;
    }
    if (!faces || !(s.tokens[*faces].value <= s.tokens[*throws].value)) return;
    place_number(s, *n, *throws, s.tokens[*throws].value, true);
    place_number(s, *x, *faces, s.tokens[*faces].value, true);
    s.used[*throws] = s.used[*faces] = true;
}

// "P(X = 5)" where X counts the trials: for a capability of the trial on
// which a success comes, the one value so written is that trial.
void read_trial_statement(ReadState& s) {
    const ProcedureInput* trial = only_input_with(s, {"trial number"});
    if (!trial || s.placed.contains(trial->symbol) || only_input_with(s, {"successes required"})) return;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i + 5 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i].lower != "p" || s.tokens[i + 1].text != "(" || s.tokens[i + 1].space_before)
            continue;
        if (!is_word(s.tokens[i + 2]) || char_count(s.tokens[i + 2].text) != 1 || s.tokens[i + 3].text != "=" ||
            !whole_number_at(s, i + 4) || s.used[i + 4] || s.tokens[i + 5].text != ")")
            continue;
        // "P(X = 2) = 0.3" gives a chance rather than asking one.
        if (i + 7 < s.n && s.tokens[i + 6].text == "=" && s.tokens[i + 7].kind == QuestionTokenKind::Number) return;
        if (found) return;
        found = i + 4;
    }
    if (!found || !(s.tokens[*found].value >= 1)) return;
    place_number(s, *trial, *found, s.tokens[*found].value, true);
    s.used[*found] = true;
}

// "the 90th percentile", "10th percentil": an ordinal percentile is the
// chance to its left, for an input of a cumulative probability.
void read_percentile_ordinals(ReadState& s) {
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || !is_ordinal_suffix(s.tokens, i + 1) || !is_word(s.tokens[i + 2])) continue;
        if (s.tokens[i + 2].lower.rfind("percentil", 0) != 0) continue;
        const double x = s.tokens[i].value;
        if (!(x >= 1 && x <= 99) || x != std::trunc(x)) continue;
        const ProcedureInput* p = only_input(s, [](const ProcedureInput& in) {
            return in.type != "integer" && meaning_has(in, {"cumulative probability"});
        });
        if (!p) return;
        s.place(p->symbol, InputValue::real(x / 100.0));
        s.used[i] = s.used[i + 1] = true;
        return;
    }
}

// The percentile of a data set written without its number in digits: "the
// sixtieth percentile", "the ninety-fifth percentile", "P20 of ...", "the 3rd
// quartile" (75), "the lower quartile" (25).
std::optional<double> spelled_tens_ordinal(std::string_view w) {
    static constexpr std::string_view kTens[] = {"tenth",    "twentieth", "thirtieth",  "fortieth", "fiftieth",
                                                 "sixtieth", "seventieth", "eightieth", "ninetieth"};
    static constexpr std::string_view kTensWords[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    static constexpr std::string_view kUnits[] = {"first", "second", "third", "fourth", "fifth",
                                                  "sixth", "seventh", "eighth", "ninth"};
    for (std::size_t k = 0; k < std::size(kTens); ++k)
        if (w == kTens[k]) return 10.0 * static_cast<double>(k + 1);
    const std::size_t dash = w.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view tens = w.substr(0, dash), unit = w.substr(dash + 1);
    for (std::size_t t = 0; t < std::size(kTensWords); ++t) {
        if (tens != kTensWords[t]) continue;
        for (std::size_t u = 0; u < std::size(kUnits); ++u)
            if (unit == kUnits[u]) return 10.0 * static_cast<double>(t + 2) + static_cast<double>(u + 1);
    }
    return std::nullopt;
}

void read_data_percentile_words(ReadState& s) {
    const ProcedureInput* p = only_input(s, [](const ProcedureInput& in) {
        return in.type == "number" && meaning_has(in, {"the percentile, 0 to 100"});
    });
    if (!p || s.placed.contains(p->symbol)) return;
    std::optional<std::pair<std::size_t, double>> found;
    auto take = [&](std::size_t at, double x) {
        if (found && found->second != x) return false;  // two different ones: which is asked is not clear
        found = std::make_pair(at, x);
        return true;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.used[i]) continue;
        const std::string& w = s.tokens[i].lower;
        const bool next_percentile = i + 1 < s.n && is_word(s.tokens[i + 1]) && s.tokens[i + 1].lower.starts_with("percentil");
        const bool next_quartile = i + 1 < s.n && word_at(s, i + 1, "quartile");
        if (next_percentile) {
            if (const auto x = spelled_tens_ordinal(w); x && !take(i, *x)) return;
        }
        if (next_quartile) {
            std::optional<double> x;
            if (w == "first" || w == "lower") x = 25.0;
            else if (w == "third" || w == "upper") x = 75.0;
            if (x && !take(i, *x)) return;
        }
        // "P20 of 4.5 6.1 ...", "P95 of latencies ...": a percentile's short form.
        if (w.size() >= 2 && w.size() <= 3 && w[0] == 'p' && std::isdigit(static_cast<unsigned char>(w[1])) &&
            (w.size() == 2 || std::isdigit(static_cast<unsigned char>(w[2]))) && word_at(s, i + 1, "of")) {
            const double x = std::stod(w.substr(1));
            if (x >= 1 && x <= 99 && !take(i, x)) return;
        }
    }
    // "the 3rd quartile", "1st quartile": an ordinal written with digits.
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || !is_ordinal_suffix(s.tokens, i + 1) || !word_at(s, i + 2, "quartile")) continue;
        const double v = s.tokens[i].value;
        if (v == 1.0 || v == 3.0) {
            if (!take(i, v * 25.0)) return;
            s.used[i] = s.used[i + 1] = true;
        }
    }
    if (!found) return;
    const json::Value written = json::Value::from_number_text(std::to_string(static_cast<int>(found->second)))
                                    .value_or(json::Value::from_double(found->second));
    s.place(p->symbol, InputValue::real(found->second), written);
    s.used[found->first] = true;
}

// A share of a distribution said to lie beyond a value the question asks
// for: "the top 5%", "the smallest 15%" (read_tail_shares' words), "a life
// that 99% of batteries exceed", "the mark exceeded by only 1%", "what time
// will 95% of orders come in under?". Gives the token of the share and the
// cumulative probability to the left of the value; none when a number
// follows the verb ("95% of orders take under 5 days" bounds a stated value).
struct TailShare {
    std::size_t at;
    std::size_t mark;
    double p;
};
std::optional<TailShare> tail_share(const ReadState& s) {
    static constexpr std::string_view kTop[] = {"top",     "highest", "upper",   "largest", "biggest",
                                                "heaviest", "tallest", "longest", "most"};
    static constexpr std::string_view kBottom[] = {"bottom",   "lowest",   "lower", "smallest",
                                                   "lightest", "shortest", "least"};
    static constexpr std::string_view kExceed[] = {"exceed", "exceeds", "surpass", "surpasses", "outlast",
                                                   "outlasts", "beat", "beats", "outlive", "outlives"};
    static constexpr std::string_view kUnder[] = {"under", "below", "beneath"};
    auto one_of = [](const QuestionToken& t, const auto& words) {
        return std::find(std::begin(words), std::end(words), t.lower) != std::end(words);
    };
    for (std::size_t v = 1; v + 1 < s.n; ++v) {
        if (s.tokens[v].kind != QuestionTokenKind::Number) continue;
        const std::size_t mark = percent_mark(s, v);
        const double share = s.tokens[v].value;
        if (mark == 0 || !(share > 0 && share < 100)) continue;
        const QuestionToken& before = s.tokens[v - 1];
        if (is_word(before) && (one_of(before, kTop) || one_of(before, kBottom)))
            return TailShare{v, mark, one_of(before, kTop) ? 1.0 - share / 100.0 : share / 100.0};
        // "exceeded by (only) 1%"
        std::size_t b = v - 1;
        if (b > 0 && (word_at(s, b, "only") || word_at(s, b, "just"))) --b;
        if (b > 0 && word_at(s, b, "by") && (word_at(s, b - 1, "exceeded") || word_at(s, b - 1, "surpassed")))
            return TailShare{v, mark, 1.0 - share / 100.0};
        // "99% of batteries exceed", "95% of our orders come in under ?"
        for (std::size_t j = v + mark + 1; j < s.n && j <= v + mark + 7; ++j) {
            const QuestionToken& t = s.tokens[j];
            if (t.kind == QuestionTokenKind::Number || sentence_end(t) || t.text == ",") break;
            if (!is_word(t)) continue;
            const bool exceed = one_of(t, kExceed), under = one_of(t, kUnder);
            if (!exceed && !under) continue;
            // The value is the one asked for: nothing stated after the verb.
            if (j + 1 < s.n && !sentence_end(s.tokens[j + 1])) break;
            return TailShare{v, mark, exceed ? 1.0 - share / 100.0 : share / 100.0};
        }
    }
    return std::nullopt;
}

// "the top 2%", "the lowest 10 percent", "the heaviest 5%": a share at one
// end of a distribution fixes the cumulative probability to the left of its
// cut-off, the share itself at the bottom and one minus it at the top.
// "Best" and "fastest" name no end: for times the best are the lowest.
void read_tail_shares(ReadState& s) {
    static constexpr std::string_view kTop[] = {"top",     "highest", "upper",   "largest", "biggest",
                                                "heaviest", "tallest", "longest", "most"};
    static constexpr std::string_view kBottom[] = {"bottom",   "lowest",   "lower", "smallest",
                                                   "lightest", "shortest", "least"};
    const ProcedureInput* p = only_input(s, [](const ProcedureInput& in) {
        return in.type != "integer" && meaning_has(in, {"cumulative probability to the left"});
    });
    if (!p || s.placed.contains(p->symbol)) return;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const bool top = std::find(std::begin(kTop), std::end(kTop), s.tokens[i].lower) != std::end(kTop);
        const bool bottom = std::find(std::begin(kBottom), std::end(kBottom), s.tokens[i].lower) != std::end(kBottom);
        if (!top && !bottom) continue;
        const std::size_t v = i + 1;
        const std::size_t mark = percent_mark(s, v);
        if (!free_number_at(s, v) || mark == 0) continue;
        const double share = s.tokens[v].value;
        if (!(share > 0 && share < 100)) continue;
        s.place(p->symbol, InputValue::real(top ? 1.0 - share / 100.0 : share / 100.0));
        for (std::size_t k = v; k <= v + mark; ++k) s.used[k] = true;
        return;
    }
    // "a life that 99% of batteries exceed", "the mark exceeded by only 1%".
    if (const std::optional<TailShare> t = tail_share(s); t && free_number_at(s, t->at)) {
        s.place(p->symbol, InputValue::real(to_twelve_places(t->p)));
        for (std::size_t k = t->at; k <= t->at + t->mark; ++k) s.used[k] = true;
    }
}

// "the 1.5 IQR rule", "with n - 1 in the denominator", "a 2^3 design": a
// number written inside one of the capability's own names is part of that
// name, not a value. At least one word of the name must stand beside it.
void read_name_numbers(ReadState& s) {
    auto dash = [](const QuestionToken& t) {
        return t.kind == QuestionTokenKind::Symbol && (t.text == "-" || t.text == "\u2212");
    };
    auto same = [](const QuestionToken& a, const QuestionToken& b) {
        if (a.kind != b.kind) return false;
        // "n-1" may be read as "n" and the number -1.
        if (a.kind == QuestionTokenKind::Number) return std::abs(a.value) == std::abs(b.value);
        return a.lower == b.lower;
    };
    std::vector<std::size_t> q;
    for (std::size_t i = 0; i < s.n; ++i)
        if (!dash(s.tokens[i])) q.push_back(i);
    auto look = [&](const std::string& phrase) {
        if (std::none_of(phrase.begin(), phrase.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
        std::vector<QuestionToken> k;
        for (QuestionToken& t : tokenize_question(phrase))
            if (!dash(t)) k.push_back(std::move(t));
        for (std::size_t a = 0; a < q.size(); ++a) {
            for (std::size_t b = 0; b < k.size(); ++b) {
                std::size_t len = 0;
                while (a + len < q.size() && b + len < k.size() && same(s.tokens[q[a + len]], k[b + len])) ++len;
                if (len < 2) continue;
                bool number = false, word = false, free = true;
                for (std::size_t d = 0; d < len; ++d) {
                    const std::size_t i = q[a + d];
                    if (s.tokens[i].kind == QuestionTokenKind::Number) {
                        number = true;
                        free = free && !s.used[i] && percent_mark(s, i) == 0;
                    }
                    word = word || is_word(s.tokens[i]);
                }
                if (!number || !word || !free) continue;
                for (std::size_t d = 0; d < len; ++d)
                    if (s.tokens[q[a + d]].kind == QuestionTokenKind::Number) s.used[q[a + d]] = true;
            }
        }
    };
    look(s.procedure.name);
    for (const std::string& kw : s.procedure.keywords) look(kw);
}

// "1-sample z test", "2-sample": a digit joined by a hyphen to the word that
// follows a number word in the capability's name or keywords ("one-sample",
// "two-sample") writes that name word, not a value.
// The number word a digit from 1 to 3 stands for when joined by a hyphen,
// with no space, to the word after it ("2-prop", "1-sample"), as names
// spell it ("two-proportion", "one-sample").
std::optional<std::string_view> digit_before_name_word(Tokens tokens, std::size_t i) {
    static constexpr std::string_view kWords[] = {"one", "two", "three"};
    if (i + 2 >= tokens.size() || tokens[i].kind != QuestionTokenKind::Number || tokens[i + 1].text != "-" ||
        tokens[i + 1].space_before || tokens[i + 2].space_before || !is_word(tokens[i + 2]))
        return std::nullopt;
    const double v = tokens[i].value;
    if (!(v >= 1 && v <= 3 && v == std::trunc(v))) return std::nullopt;
    return kWords[static_cast<std::size_t>(v) - 1];
}

void set_aside_digit_name_words(ReadState& s) {
    std::vector<std::string> names{lower_text(s.procedure.name)};
    for (const std::string& kw : s.procedure.keywords) names.push_back(lower_text(kw));
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (s.used[i]) continue;
        const std::optional<std::string_view> digit = digit_before_name_word(s.tokens, i);
        if (!digit) continue;
        const QuestionToken& word = s.tokens[i + 2];
        const std::string_view spelled = *digit;
        const bool named = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
            for (const char sep : {'-', ' '})
                if (n.find(std::string(spelled) + sep + word.lower) != std::string::npos) return true;
            return false;
        });
        if (named) s.used[i] = true;
    }
}

// "roll a fair die until a 6 appears", "the chance I get a 1 at most 3
// times": with a die in the question, a face from 1 to 6 after "a" or
// "first" names the outcome counted, not a value ("the first 6 rolls" is a
// count of rolls and stays).
void set_aside_die_faces(ReadState& s) {
    bool die = false;
    for (std::size_t i = 0; i < s.n && !die; ++i) die = word_at(s, i, "die") || word_at(s, i, "dice");
    if (!die) return;
    static constexpr std::string_view kCounted[] = {"times", "time", "rolls", "roll", "throws", "throw", "tosses",
                                                    "trials", "tries", "dice", "die", "sided", "faces", "of", "or",
                                                    "and", "to", "-", "%", "per", "out"};
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const double x = s.tokens[i].value;
        if (!(x >= 1 && x <= 6) || x != std::trunc(x)) continue;
        if (!word_at(s, i - 1, "a") && !word_at(s, i - 1, "first")) continue;
        if (i + 1 < s.n && std::any_of(std::begin(kCounted), std::end(kCounted),
                                       [&](std::string_view w) { return s.tokens[i + 1].lower == w; }))
            continue;
        if (i + 1 < s.n && s.tokens[i + 1].kind == QuestionTokenKind::Number) continue;
        s.used[i] = true;
    }
}

// "Model X-200", "batch B-2217", "Machine M-12": a whole number joined by a
// hyphen, with no space, to a capital-letter code is part of the code that
// names a thing, never a value. A capability's own symbol ("N-1") stays.
void set_aside_code_numbers(ReadState& s) {
    for (std::size_t i = 2; i < s.n; ++i) {
        const QuestionToken& num = s.tokens[i];
        const QuestionToken& dash = s.tokens[i - 1];
        const QuestionToken& code = s.tokens[i - 2];
        if (num.kind != QuestionTokenKind::Number || num.space_before || s.used[i]) continue;
        if (dash.kind != QuestionTokenKind::Symbol || dash.text != "-" || dash.space_before) continue;
        if (!is_word(code) || !(num.value >= 0 && num.value == std::trunc(num.value))) continue;
        const bool capitals = std::all_of(code.text.begin(), code.text.end(),
                                          [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
        if (!capitals || !std::any_of(code.text.begin(), code.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            continue;
        const bool symbol = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [&](const ProcedureInput& in) { return in.symbol == code.text; });
        if (!symbol && percent_mark(s, i) == 0) s.used[i] = true;
    }
}

// "more than 2 standard deviations above the mean", "within 1.5 SD of the
// mean": a count of standard deviations from the mean is no value of the
// variable, nor its mean or spread. In a capability that takes a mean and a
// spread it is left unplaced, so the reading is not complete (a power's "a
// shift of 0.5 standard deviations" is an input of its own and not meant).
void set_aside_counts_of_deviations(ReadState& s) {
    auto has = [&](std::string_view symbol) {
        return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                           [&](const ProcedureInput& in) { return in.symbol == symbol; });
    };
    if (!has("mu") || !has("sigma")) return;
    static constexpr std::string_view kPlace[] = {"above", "below", "from", "away", "beyond", "of", "over", "under"};
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        std::size_t k = i + 1;
        if (word_at(s, k, "standard") && (word_at(s, k + 1, "deviations") || word_at(s, k + 1, "deviation"))) k += 2;
        else if (word_at(s, k, "sd") || word_at(s, k, "sds") || word_at(s, k, "sigma") || word_at(s, k, "sigmas") ||
                 s.tokens[k].text == "\u03c3")
            k += 1;
        else
            continue;
        if (k >= s.n || !is_word(s.tokens[k]) ||
            std::find(std::begin(kPlace), std::end(kPlace), s.tokens[k].lower) == std::end(kPlace))
            continue;
        s.used[i] = true;
        ++s.reading.unread;
    }
}

// "plant #3", "ticket #8812", "p. 17", "Ch. 14", "the 4G backup": a number
// glued to "#", after the stop of a page or chapter mark, or naming a mobile
// network, labels a thing and is never a value.
void set_aside_marked_labels(ReadState& s) {
    static constexpr std::string_view kMarks[] = {"p", "pp", "ch", "fig", "no", "nos", "vol", "sec", "ex", "q"};
    for (std::size_t i = 1; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || s.used[i] || !(t.value >= 0 && t.value == std::trunc(t.value))) continue;
        const QuestionToken& before = s.tokens[i - 1];
        const bool hash = before.text == "#" && !t.space_before;
        const bool mark = before.text == "." && !before.space_before && i >= 2 && is_word(s.tokens[i - 2]) &&
                          std::find(std::begin(kMarks), std::end(kMarks), s.tokens[i - 2].lower) != std::end(kMarks) &&
                          (i < 3 || !is_word(s.tokens[i - 3]) || s.tokens[i - 3].lower != "the");
        const bool network = i + 1 < s.n && s.tokens[i + 1].text == "G" && !s.tokens[i + 1].space_before &&
                             t.value >= 2 && t.value <= 5;
        if (hash || (mark && t.value >= 1) || network) s.used[i] = true;
    }
}

// "(£000)", "in $000s", "('000)": three zeros after a currency sign or an
// apostrophe, or in brackets of their own, say the values are in thousands;
// they are no value. A zero inside a run of values ("4, 000, 7") stays.
void set_aside_thousands_notes(ReadState& s, Tokens written) {
    auto sign = [](const QuestionToken& t) { return is_currency_sign(t.text) || t.text == "'" || t.text == "\u2019"; };
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& num = s.tokens[i];
        if (num.kind != QuestionTokenKind::Number || s.used[i] || num.value != 0) continue;
        if (!num.text.starts_with("000") || num.text.find_first_not_of("0s") != std::string::npos) continue;
        const bool bracketed = i > 0 && i + 1 < s.n && s.tokens[i - 1].text == "(" &&
                               (s.tokens[i + 1].text == ")" || (s.tokens[i + 1].lower == "s" && i + 2 < s.n && s.tokens[i + 2].text == ")"));
        bool after_sign = i > 0 && sign(s.tokens[i - 1]) && !num.space_before;
        // A currency sign the money reading took away stands before it as written.
        for (std::size_t k = 1; !after_sign && k < written.size(); ++k)
            after_sign = sign(written[k - 1]) && written[k].kind == QuestionTokenKind::Number && written[k].text == num.text &&
                         !written[k].space_before;
        if (bracketed || after_sign) s.used[i] = true;
    }
}

// "the 10% trimmed mean, trimming 10% from each end", "95% of tickets ...
// the 95th percentile": a percentage left over that says again the value a
// placed input already holds, as a share or in percent, is that input said
// twice, not a value of its own.
// After the free numbers are placed, one they left unread is taken off the
// count.
void set_aside_restated_percent(ReadState& s, bool counted_unread) {
    std::vector<double> held;
    for (const auto& [symbol, value] : s.placed) {
        if (value.is_int()) held.push_back(static_cast<double>(value.as_int()));
        else if (value.is_float()) held.push_back(value.as_float());
    }
    if (held.empty()) return;
    std::vector<std::size_t> restated;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        const double v = s.tokens[i].value;
        const bool same = !s.spelled[i] && std::any_of(held.begin(), held.end(), [&](double x) {
            return std::fabs(x - v) < 1e-9 * std::max(1.0, std::fabs(v)) || (pm > 0 && std::fabs(x - v / 100.0) < 1e-12);
        });
        if (same && pm > 0) restated.push_back(i);
        else if (same) continue;  // the number the input was read from ("the 90th")
        // Once counted, which free number was left unread is not known: only
        // when every one left says a held value again are they set aside.
        else if (counted_unread) return;
    }
    for (std::size_t i : restated) {
        s.used[i] = true;
        for (std::size_t k = 1, pm = percent_mark(s, i); k <= pm; ++k) s.used[i + k] = true;
    }
    if (counted_unread) s.reading.unread -= std::min(s.reading.unread, restated.size());
}

// "(built 1974)", "(open Saturdays 10-2, 6 volunteers)", "(page 48, £3.99 a
// packet)": numbers inside a short aside in brackets, beside words of three
// letters or more that none of this capability's inputs or names use and no
// capability writes as a symbol, describe the setting. An aside that holds
// a value already placed, a run of values, a formula or the sign of a stated
// input ("(n = 12)", "(5%)", "(1/n)", "(so sd 5)") is not one.
bool number_went_to_input(const ReadState& s, std::size_t k);
bool writes_a_unit(Tokens tokens, std::size_t i);
void set_aside_bracketed_asides(ReadState& s) {
    if (std::none_of(s.tokens.begin(), s.tokens.end(), [](const QuestionToken& t) { return t.text == "("; })) return;
    WordSet own = name_and_keyword_words(s.procedure);
    for (const ProcedureInput& in : s.procedure.inputs) {
        add_words(own, in.meaning);
        own.insert(normalize_word(lower_text(in.symbol)));
    }
    static constexpr std::string_view kMarks[] = {",", ".", "-", "\u2013", "$", "\u00a3", "\u20ac", "'", "\u2019"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].text != "(") continue;
        std::size_t j = i + 1;
        while (j < s.n && j <= i + 16 && s.tokens[j].text != ")" && s.tokens[j].text != "(") ++j;
        if (j >= s.n || s.tokens[j].text != ")") continue;
        bool aside = true, said = false;
        std::vector<std::size_t> numbers;
        std::size_t run = 0;
        for (std::size_t k = i + 1; k < j && aside; ++k) {
            const QuestionToken& t = s.tokens[k];
            if (t.kind == QuestionTokenKind::Number) {
                if (++run >= 3 || number_went_to_input(s, k) || percent_mark(s, k) > 0) aside = false;
                else if (!s.used[k]) numbers.push_back(k);
                continue;
            }
            if (t.text != "," && t.lower != "and") run = 0;
            if (!is_word(t)) {
                if (std::find(std::begin(kMarks), std::end(kMarks), t.text) == std::end(kMarks) &&
                    !writes_a_unit(s.tokens, k))
                    aside = false;
                continue;
            }
            const std::string w = normalize_word(t.lower);
            if (is_stop_word(w)) continue;
            // "22 km", "km/h": a short word is a unit only right after a number or a unit's slash.
            const bool unit = k > i + 1 && (s.tokens[k - 1].kind == QuestionTokenKind::Number ||
                                            (s.tokens[k - 1].text == "/" && !t.space_before));
            if ((char_count(t.lower) < 3 && !unit) || own.contains(w) || s.index.input_symbols.contains(t.lower))
                aside = false;
            // "(0.5 h)" says a value again in its unit; an aside says something of its own.
            if (!unit) said = true;
        }
        if (!aside || !said) continue;
        for (std::size_t k : numbers) s.used[k] = true;
        i = j;
    }
}

// "so I can see whether 20 is inside it", "does it sit below 0.05?", "to see
// if 98% is believable": for an interval, which takes no hypothesised value,
// the value it is to be checked against is no input; nor is the same value
// where the question first states it ("the maker says it lasts 20 hours").
void set_aside_value_an_interval_is_checked_against(ReadState& s) {
    auto has_output = [&](std::string_view sym) {
        return std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(),
                           [&](const ProcedureOutput& o) { return o.symbol == sym; });
    };
    if (!has_output("lower") || !has_output("upper")) return;
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
            return meaning_has(in, {"hypothesised", "hypothesized"});
        }))
        return;
    auto any_word = [&](std::size_t k, std::initializer_list<std::string_view> ws) {
        for (std::string_view w : ws)
            if (word_at(s, k, w)) return true;
        return false;
    };
    auto stop = [&](std::size_t k) {
        const std::string& t = s.tokens[k].text;
        return t == "." || t == "?" || t == "!" || t == ";" || t == ",";
    };
    auto in_run = [&](std::size_t i) {
        auto num = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number; };
        return (i >= 1 && num(i - 1)) || num(i + 1) || (i >= 2 && s.tokens[i - 1].text == "," && num(i - 2)) ||
               (i + 2 < s.n && s.tokens[i + 1].text == "," && num(i + 2));
    };
    std::optional<std::size_t> checked;
    for (std::size_t w = 0; w < s.n && !checked; ++w) {
        if (any_word(w, {"whether", "if"})) {
            // "whether 20 is inside it", "if 98% is believable"
            std::optional<std::size_t> at;
            for (std::size_t k = w + 1; k < s.n && k <= w + 4 && !stop(k); ++k)
                if (s.tokens[k].kind == QuestionTokenKind::Number) { at = k; break; }
            if (!at || !free_number_at(s, *at) || in_run(*at)) continue;
            // The value is said to lie in the interval: "is inside", "falls within".
            bool verb = false, compared = false;
            for (std::size_t k = *at + 1; k < s.n && k <= *at + 6 && !stop(k) && !compared; ++k) {
                if (s.tokens[k].kind == QuestionTokenKind::Number) break;
                if (any_word(k, {"is", "lies", "lie", "falls", "fall", "sits", "sit", "be", "stays"})) verb = true;
                else if (verb) compared = any_word(k, {"inside", "in", "within", "believable", "plausible", "covered",
                                                       "included", "contained", "captured", "realistic", "credible"});
            }
            if (compared) checked = at;
        } else if (any_word(w, {"it", "interval", "ci"})) {
            // "does it sit below 0.05", "does the interval include 8"
            for (std::size_t k = w + 1; k < s.n && k <= w + 3 && !stop(k); ++k) {
                if (!any_word(k, {"include", "includes", "contain", "contains", "cover", "covers", "below", "above",
                                  "exceed", "exceeds"}))
                    continue;
                std::size_t at = k + 1;
                if (at < s.n && is_currency_sign(s.tokens[at].text)) ++at;
                if (free_number_at(s, at) && !in_run(at)) checked = at;
                break;
            }
        }
    }
    if (!checked) return;
    const double v = s.tokens[*checked].value;
    const bool percent = percent_mark(s, *checked) > 0;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (i != *checked && (!free_number_at(s, i) || in_run(i))) continue;
        if (s.tokens[i].value != v || (percent_mark(s, i) > 0) != percent) continue;
        const std::size_t pm = percent_mark(s, i);
        for (std::size_t k = i; k <= i + pm; ++k) s.used[k] = true;
    }
}

// Numbers that belong to a formula or to the setting rather than to the
// inputs. "p(n+1)", "n - 1": a number joined to the count's letter n writes
// a rule. "1.5·IQR": a number the capability's own results write before the
// same word is its own constant. For a capability that takes only lists of
// data, "±2 standard deviations" is a band and "three equal 10 km stages",
// "an equal €1,000 each month" the amount every value covers.
bool one_edit_apart(std::string_view a, std::string_view b);
std::string choice_gloss(std::string_view meaning, std::string_view choice);
void set_aside_formula_and_setting_numbers(ReadState& s) {
    auto minus_or_plus = [](std::string_view t) { return t == "+" || t == "-" || t == "\u2212"; };
    const bool data_only = std::all_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                       [](const ProcedureInput& in) { return in.type == "vector" || in.type == "choice"; });
    auto word_is = [&](std::size_t k, std::initializer_list<std::string_view> ws) {
        return k < s.n && is_word(s.tokens[k]) && std::find(ws.begin(), ws.end(), s.tokens[k].lower) != ws.end();
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || s.used[i]) continue;
        const bool after_n = (i >= 2 && s.tokens[i - 1].kind == QuestionTokenKind::Symbol &&
                              minus_or_plus(s.tokens[i - 1].text) && word_is(i - 2, {"n"})) ||
                             (i >= 1 && !t.space_before && word_is(i - 1, {"n"}) &&
                              (t.text.starts_with("-") || t.text.starts_with("+") || t.text.starts_with("\u2212")));
        if (after_n) {
            s.used[i] = true;
            // "p(n+1)", "(n+1)p": the rule one choice's gloss writes names that choice.
            const bool plus = t.text.starts_with("+") || s.tokens[i - 1].text == "+";
            for (const ProcedureInput& in : s.procedure.inputs) {
                if (!plus || t.value != 1 || in.type != "choice" || s.placed.contains(in.symbol)) continue;
                std::vector<std::string> named;
                for (const std::string& c : in.choices) {
                    std::string gloss = choice_gloss(in.meaning, c);
                    std::erase(gloss, ' ');
                    if (gloss.find("n+1") != std::string::npos) named.push_back(c);
                }
                if (named.size() == 1) s.place(in.symbol, InputValue::text(named.front()));
            }
            continue;
        }
        std::size_t k = i + 1;
        // "1.5 x IQR": a letter x between the number and the word is a times sign.
        while (k < s.n && (s.tokens[k].text == "\u00b7" || s.tokens[k].text == "*" || s.tokens[k].text == "\u00d7" ||
                           (s.tokens[k].text == "x" && k + 1 < s.n && is_word(s.tokens[k + 1]))))
            ++k;
        if (k < s.n && is_word(s.tokens[k])) {
            const std::string written = lower_text(t.text) + " " + s.tokens[k].lower;
            if (std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [&](const ProcedureOutput& o) {
                    return lower_text(o.meaning).find(written) != std::string::npos;
                })) {
                s.used[i] = true;
                continue;
            }
        }
        if (!data_only) continue;
        // A number that starts a run of values is data, whatever stands before it.
        const bool starts_run = i + 1 < s.n && (s.tokens[i + 1].kind == QuestionTokenKind::Number ||
                                                (s.tokens[i + 1].text == "," && i + 2 < s.n &&
                                                 s.tokens[i + 2].kind == QuestionTokenKind::Number));
        if (starts_run) continue;
        const bool band = i >= 1 && (s.tokens[i - 1].text == "\u00b1" ||
                                     (i >= 3 && s.tokens[i - 1].text == "-" && s.tokens[i - 2].text == "/" &&
                                      s.tokens[i - 3].text == "+"));
        std::size_t before = i;
        if (before >= 1 && is_currency_sign(s.tokens[before - 1].text)) --before;
        const bool shared = before >= 1 && word_is(before - 1, {"equal"}) && percent_mark(s, i) == 0;
        if (band || shared) s.used[i] = true;
    }
}

// "My friend says the median wait is over 20 minutes. Our waits were 12,
// 35, 18, ...": for a capability that takes only data, a lone number in a
// sentence that reports what someone says or claims is the claim to check
// against the answer, not a value. A run of values there is still data.
void set_aside_claimed_numbers(ReadState& s) {
    // One list of data and nothing else to state.
    std::size_t lists = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type == "vector") ++lists;
        else if (in.type != "choice") return;
    }
    if (lists != 1) return;
    static constexpr std::string_view kSays[] = {"says", "said", "claims", "claimed", "reckons", "thinks",
                                                 "believes", "insists", "boasts", "promises", "told"};
    auto ends = [&](std::size_t k) {
        const std::string& t = s.tokens[k].text;
        return s.tokens[k].kind == QuestionTokenKind::Symbol && (t == "." || t == "?" || t == "!");
    };
    auto value_at = [&](std::size_t k) {
        return k < s.n && (s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].kind == QuestionTokenKind::List);
    };
    for (std::size_t a = 0; a < s.n;) {
        std::size_t b = a;
        while (b < s.n && !ends(b)) ++b;
        const bool claim = std::any_of(s.tokens.begin() + static_cast<std::ptrdiff_t>(a),
                                       s.tokens.begin() + static_cast<std::ptrdiff_t>(b), [&](const QuestionToken& t) {
                                           return is_word(t) && std::find(std::begin(kSays), std::end(kSays), t.lower) != std::end(kSays);
                                       });
        // A sentence that holds a run of values ("claims came to €86, €142,
        // ...") is one of data, whatever its words.
        auto in_run = [&](std::size_t i) {
            for (std::size_t d = 1; d <= 3; ++d)
                if ((i >= d && value_at(i - d)) || value_at(i + d)) return true;
            return false;
        };
        bool data = false;
        for (std::size_t i = a; claim && i < b; ++i)
            if (value_at(i) && (s.tokens[i].kind == QuestionTokenKind::List || in_run(i))) data = true;
        for (std::size_t i = a; claim && !data && i < b; ++i)
            if (s.tokens[i].kind == QuestionTokenKind::Number && !s.used[i]) s.used[i] = true;
        a = b + 1;
    }
}

// "meets Cpk >= 1.33", "a Cpk above 1.33", "target Cpk of 1.33": a number
// compared with a result this capability gives, written right after the
// result's name, is the mark the answer is checked against, not a value.
// The number's place when the word at i names such a result.
bool is_probability_result(std::string_view symbol);

std::optional<std::size_t> benchmark_of_result_at(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kSigns[] = {">", "≥", ">=", "<", "≤", "<="};
    static constexpr std::string_view kWords[] = {"above", "exceeds", "exceed", "exceeding", "below"};
    static constexpr std::string_view kGoal[] = {"meet", "meets", "achieve", "achieves", "reach", "reaches", "target",
                                                 "required", "require", "requires", "minimum", "least"};
    auto is_in = [](std::string_view w, auto const& set) { return std::find(std::begin(set), std::end(set), w) != std::end(set); };
    if (i + 2 >= s.n || !is_word(s.tokens[i]) || char_count(s.tokens[i].lower) < 2) return std::nullopt;
    // "Is the mean above 5?" of a list of data asks for a test, not the mean
    // with its mark: only a result worked from stated figures is so checked.
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [](const ProcedureInput& in) { return in.type == "vector" || in.type == "matrix"; }))
        return std::nullopt;
    const std::string& w = s.tokens[i].lower;
    // "the reliability over 2000 hours": a chance is asked over a time, not compared.
    if (is_probability_result(w)) return std::nullopt;
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [&](const ProcedureInput& in) { return lower_text(in.symbol) == w; }))
        return std::nullopt;
    if (std::none_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [&](const ProcedureOutput& o) {
            return lower_text(o.symbol) == w && o.symbol.find('_') == std::string::npos;
        }))
        return std::nullopt;
    std::size_t k = i + 1;
    const bool sign = is_in(s.tokens[k].text, kSigns) || (is_word(s.tokens[k]) && is_in(s.tokens[k].lower, kWords));
    // "Cpk of 1.33" after a goal word: "meet a Cpk of 1.33", "a minimum Cpk of 1.33".
    bool goal = false;
    for (std::size_t b = i; b-- > 0 && i - b <= 2;)
        if (is_word(s.tokens[b]) && is_in(s.tokens[b].lower, kGoal)) goal = true;
    if (!sign && !(goal && word_at(s, k, "of"))) return std::nullopt;
    ++k;
    if (k < s.n && s.tokens[k].text == "=" && s.tokens[k - 1].text != "=") ++k;
    if (k + 1 < s.n && word_at(s, k, "at") && (word_at(s, k + 1, "least") || word_at(s, k + 1, "most"))) k += 2;
    if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number) return std::nullopt;
    return k;
}

void set_aside_benchmark_of_result(ReadState& s) {
    for (std::size_t i = 0; i < s.n; ++i)
        if (const auto k = benchmark_of_result_at(s, i); k && !s.used[*k]) s.used[*k] = true;
}

// "Does the process meet Cpk of 1.33?": the main result compared with a mark is asked.
bool compares_main_result_with_mark(const ReadState& s) {
    const std::string primary = lower_text(s.procedure.primary);
    for (std::size_t i = 0; i < s.n; ++i)
        if (s.tokens[i].lower == primary && benchmark_of_result_at(s, i)) return true;
    return false;
}

// "10th percentil", "the 40th percentle": an ordinal before a misspelling
// of the one word that names an unfilled number input gives that input.
void read_ordinal_before_misspelt_input(ReadState& s) {
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || !is_ordinal_suffix(s.tokens, i + 1) || !is_word(s.tokens[i + 2])) continue;
        const std::string w = normalize_word(s.tokens[i + 2].lower);
        if (char_count(w) < 7) continue;
        const ProcedureInput* target = nullptr;
        int matches = 0;
        for (const ProcedureInput& in : s.procedure.inputs) {
            if (!is_scalar_type(in.type) || s.placed.contains(in.symbol)) continue;
            const WordSet words = input_words(in);
            if (words.contains(w)) return;  // said as written: the usual reading places it
            if (std::any_of(words.begin(), words.end(),
                            [&](const std::string& u) { return char_count(u) >= 7 && one_edit_apart(w, u); })) {
                target = &in;
                ++matches;
            }
        }
        if (matches != 1) continue;
        place_number(s, *target, i, s.tokens[i].value, true);
        s.used[i] = s.used[i + 1] = true;
        return;
    }
}

// "roll it 24 times": a whole number of times is the number of trials.
void read_times_phrases(ReadState& s) {
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i) || !word_at(s, i + 1, "times")) continue;
        if (i + 2 < s.n && s.tokens[i + 2].kind == QuestionTokenKind::Number) continue;  // "17 times 23"
        const double x = s.tokens[i].value;
        if (!(x >= 1) || x != std::trunc(x)) continue;
        const ProcedureInput* total = only_input(s, [](const ProcedureInput& in) {
            return meaning_has(in, {"number of trials", "independent trials"}) && !meaning_has(in, {"group"});
        });
        if (!total) return;
        place_number(s, *total, i, x, true);
        s.used[i] = true;
        return;
    }
}

// "each day carries a 0.4% risk ... in the next 30 days": a chance stated for
// each unit of a stretch makes every unit a trial, so the count of units
// asked about is the number of trials.
void read_trials_over_stretch(ReadState& s) {
    static const WordSet kUnits{"second", "minute", "hour", "day", "night", "shift", "week", "month", "year", "game",
                                "match", "round", "flight", "trip", "visit", "call", "attempt", "try"};
    auto unit_at = [&](std::size_t k) -> std::string {
        if (k >= s.n || !is_word(s.tokens[k])) return {};
        const std::string w = normalize_word(s.tokens[k].lower);
        return kUnits.contains(w) ? w : std::string();
    };
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const double x = s.tokens[i].value;
        if (!(x >= 2) || x != std::trunc(x) || percent_mark(s, i) > 0) continue;
        const std::string unit = unit_at(i + 1);
        if (unit.empty() || s.tokens[i + 1].lower == unit) continue;  // "30 days", not "30 day"
        bool each = false;
        for (std::size_t k = 0; k + 1 < s.n && !each; ++k)
            if ((word_at(s, k, "each") || word_at(s, k, "per") || word_at(s, k, "every")) && k + 1 != i + 1 &&
                unit_at(k + 1) == unit && s.tokens[k + 1].lower == unit)
                each = true;
        if (!each) continue;
        const ProcedureInput* total = only_input(s, [](const ProcedureInput& in) {
            return meaning_has(in, {"number of trials", "independent trials"}) && !meaning_has(in, {"group"});
        });
        if (!total) return;
        place_number(s, *total, i, x, true);
        s.used[i] = true;
        return;
    }
}

// "5%", "5 percent", "5 per cent", "3 percentage points": how many tokens
// after a number say that it is a percentage.
std::size_t percent_mark(const ReadState& s, std::size_t i) {
    if (i + 1 >= s.n) return 0;
    if (s.tokens[i + 1].text == "%") return 1;
    if (word_at(s, i + 1, "percent") || word_at(s, i + 1, "pct") || word_at(s, i + 1, "percentage"))
        return word_at(s, i + 2, "points") ? 2 : 1;
    if (word_at(s, i + 1, "per") && word_at(s, i + 2, "cent")) return 2;
    return 0;
}

bool is_level_input(const ProcedureInput& in) {
    return meaning_has(in, {"significance level", "tail area"});
}

// A test: some result is a p-value ("p_value", "p_treatment", "f_p_value").
bool reports_p_value(const Procedure& p) {
    return std::any_of(p.outputs.begin(), p.outputs.end(), [](const ProcedureOutput& o) {
        return o.symbol == "p_value" || lower_text(o.meaning).find("p-value") != std::string::npos;
    });
}

// "α = 0.01", "alpha of .05", "at alpha 0.1": a significance level written with its letter.
bool alpha_level_at(const ReadState& s, std::size_t i) {
    const std::string& w = s.tokens[i].lower;
    if (!is_word(s.tokens[i]) || (w != "\u03b1" && normalize_word(w) != "alpha") || i + 1 >= s.n) return false;
    std::size_t k = i + 1;
    if (s.tokens[k].text == "=" || s.tokens[k].text == ":" || word_at(s, k, "of")) ++k;
    return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value > 0 &&
           s.tokens[k].value <= 0.2;
}

// "at the 5% level", "5% significance", "alpha of .01", "α = 0.05": a
// significance level. It goes to the capability's level input; a test that
// takes none reports its p-value, so the level is read and set aside. Run
// before the assignments, only the "alpha = 0.05" forms are set aside.
void read_level_phrases(ReadState& s, bool before_assignments) {
    const auto& inputs = s.procedure.inputs;
    const bool takes_level = std::any_of(inputs.begin(), inputs.end(), is_level_input);
    const bool takes_confidence =
        std::any_of(inputs.begin(), inputs.end(), [](const ProcedureInput& in) { return meaning_has(in, {"confidence"}); });
    if (before_assignments && (takes_level || takes_confidence)) return;
    auto alpha_word = [&](std::size_t j) { return j < s.n && is_word(s.tokens[j]) && normalize_word(s.tokens[j].lower) == "alpha"; };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        const double x = s.tokens[i].value;
        std::size_t from = i, to = i + pm;  // the tokens that say it
        bool level = false;
        if (pm > 0) {
            const std::size_t k = i + pm + 1;
            level = word_at(s, k, "level") || word_at(s, k, "significance") || word_at(s, k, "significant");
        }
        if (!level) {
            // "alpha = 0.05", "alpha of .01", "at alpha .10", "significance level of 0.05"
            std::size_t j = i;
            if (j > 0 && (s.tokens[j - 1].text == "=" || s.tokens[j - 1].text == ":" || word_at(s, j - 1, "of") ||
                          word_at(s, j - 1, "is")))
                --j;
            if (j > 0 && (alpha_word(j - 1) || (word_at(s, j - 1, "level") && j >= 2 && word_at(s, j - 2, "significance")) ||
                          word_at(s, j - 1, "significance"))) {
                level = true;
                from = j - 1;
            }
        }
        if (!level) continue;
        const double a = pm > 0 ? x / 100.0 : x;
        if (!(a > 0.0 && a <= 0.5)) continue;
        if (takes_level) {
            const ProcedureInput* in = only_input(s, is_level_input);
            if (!in) return;
            if (pm > 0) s.place(in->symbol, InputValue::real(a));
            else place_number(s, *in, i, a, true);
        } else if (takes_confidence) {
            return;
        } else if (!reports_p_value(s.procedure)) {
            // A chance or a statistic is judged at no level: a level said
            // beside it asks for a test ("is there evidence at α = 0.01 that
            // the mean exceeds 100?"), so it stays unplaced.
            return;
        }
        for (std::size_t k = from; k <= to && k < s.n; ++k) s.used[k] = true;
    }
}

// "the value" a probability asks about: "above 700", "less than 780 g",
// "P(X > 83)", "exceeds 503"; "between 230 and 250" for a lower and an upper
// value. Counts have their own bounds ("at least 3").
bool misspelling_of(std::string_view w, std::string_view u);

// "a lottery draws 6 numbers from 1 to 49 ... I picked 6", "49 numbers, 6
// drawn": in a lottery the pool of numbers is the population, the numbers
// drawn its successes and the numbers picked the draws. The pool is the
// largest whole number, said as "from 49", "1 to 49" or "49 numbers"; the two
// other whole numbers are the drawn and the picked, told apart by the word
// beside them. Only when the question speaks of a lottery or of numbers.
void read_lottery_draw(ReadState& s) {
    const ProcedureInput* pool = only_input_with(s, {"population size"});
    const ProcedureInput* drawn = only_input_with(s, {"successes in the population"});
    const ProcedureInput* picked = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "integer" && meaning_has(in, {"number of draws"})) picked = &in;
    if (!pool || !drawn || !picked) return;
    // "I picked 6" may be read already as the draws; then one number is left for the drawn.
    const bool picked_read = s.placed.contains(picked->symbol);
    static constexpr std::string_view kLottery[] = {"lottery", "lotto", "numbers"};
    if (!says_any_word(std::span(s.tokens.data(), s.n), kLottery)) return;
    auto whole_at = [&](std::size_t i) {
        return free_number_at(s, i) && percent_mark(s, i) == 0 && s.tokens[i].value >= 1 &&
               s.tokens[i].value == std::trunc(s.tokens[i].value);
    };
    std::optional<std::size_t> top;
    for (std::size_t i = 0; i < s.n; ++i)
        if (whole_at(i) && (!top || s.tokens[i].value > s.tokens[*top].value)) top = i;
    if (!top || s.tokens[*top].value < 10) return;
    const std::size_t b = *top;
    std::optional<std::size_t> one;  // the 1 of "from 1 to 49"
    if (b >= 2 && word_at(s, b - 1, "to") && whole_at(b - 2) && s.tokens[b - 2].value == 1) one = b - 2;
    const bool said = one || (b > 0 && word_at(s, b - 1, "from")) || word_at(s, b + 1, "numbers") || word_at(s, b + 1, "balls");
    if (!said) return;
    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < s.n; ++i)
        if (i != b && (!one || i != *one) && whole_at(i)) rest.push_back(i);
    if (rest.size() != (picked_read ? 1u : 2u) ||
        std::any_of(rest.begin(), rest.end(), [&](std::size_t i) { return s.tokens[i].value >= s.tokens[b].value; }))
        return;
    if (picked_read) {
        place_number(s, *pool, b, s.tokens[b].value, true);
        place_number(s, *drawn, rest[0], s.tokens[rest[0]].value, true);
        s.used[b] = s.used[rest[0]] = true;
        if (one) s.used[*one] = true;
        return;
    }
    // "6 winning numbers are drawn", "draws 6 numbers": the drawn; "I picked 6": the picked.
    auto near_drawn = [&](std::size_t i) {
        for (std::size_t k = i > 2 ? i - 2 : 0; k < s.n && k <= i + 3; ++k)
            for (std::string_view w : {"drawn", "draws", "draw", "winning", "winners"})
                if (k != i && word_at(s, k, w)) return true;
        return false;
    };
    const bool first_drawn = near_drawn(rest[0]) && !near_drawn(rest[1]);
    const std::size_t d = first_drawn ? rest[0] : rest[1];
    const std::size_t p = first_drawn ? rest[1] : rest[0];
    place_number(s, *pool, b, s.tokens[b].value, true);
    place_number(s, *drawn, d, s.tokens[d].value, true);
    place_number(s, *picked, p, s.tokens[p].value, true);
    s.used[b] = s.used[d] = s.used[p] = true;
    if (one) s.used[*one] = true;
}

// "The tolerance is 9.8 to 10.2 mL", "limits of 97 Ω to 103 Ω": one range
// written "a to b" without "from" gives the lower and the upper value, once
// no range in words was read. Not "3 to 7 of 10" (a share), nor a range
// after a number, nor when two such ranges are written.
void read_bare_range(ReadState& s, const ProcedureInput& lower, const ProcedureInput& upper) {
    if (s.placed.contains(lower.symbol) || s.placed.contains(upper.symbol)) return;
    std::optional<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        if (i > 0 && (s.tokens[i - 1].kind == QuestionTokenKind::Number || word_at(s, i - 1, "from"))) continue;
        const auto u = read_unit_text(s.tokens, i);
        const std::size_t j = i + 1 + (u ? u->tokens : 0);
        if (!word_at(s, j, "to") || !free_number_at(s, j + 1) || percent_mark(s, j + 1) > 0) continue;
        const auto v = read_unit_text(s.tokens, j + 1);
        const std::size_t after = j + 2 + (v ? v->tokens : 0);
        if (word_at(s, after, "of") || word_at(s, after, "out") || word_at(s, after, "in")) continue;
        if (!(s.tokens[i].value < s.tokens[j + 1].value)) continue;
        if (found) return;
        found = {i, j + 1};
    }
    if (!found) return;
    place_number(s, lower, found->first, s.tokens[found->first].value, true);
    place_number(s, upper, found->second, s.tokens[found->second].value, true);
    s.used[found->first] = s.used[found->second] = true;
}

void read_comparison_values(ReadState& s) {
    const auto& inputs = s.procedure.inputs;
    if (std::any_of(inputs.begin(), inputs.end(), is_count_input)) return;
    const ProcedureInput* lower = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"lower value"}); });
    const ProcedureInput* upper = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"upper value"}); });
    auto skip_unit = [&](std::size_t i) {
        const auto u = read_unit_text(s.tokens, i);
        return i + 1 + (u ? u->tokens : 0);
    };
    if (lower && upper && lower != upper) {
        for (std::size_t i = 0; i + 1 < s.n; ++i) {
            // "between 60 and 75", "betwen 60 and 75", "from 130 to 180 g": a
            // range said in words, misspelt by a letter or not.
            const bool from = word_at(s, i, "from");
            const bool between = word_at(s, i, "between") || (is_word(s.tokens[i]) && misspelling_of(s.tokens[i].lower, "between"));
            if ((!between && !from) || !free_number_at(s, i + 1)) continue;
            const std::size_t j = skip_unit(i + 1);
            if (!word_at(s, j, from ? "to" : "and") || !free_number_at(s, j + 1)) continue;
            if (!(s.tokens[i + 1].value < s.tokens[j + 1].value)) continue;
            place_number(s, *lower, i + 1, s.tokens[i + 1].value, true);
            place_number(s, *upper, j + 1, s.tokens[j + 1].value, true);
            s.used[i + 1] = s.used[j + 1] = true;
            break;
        }
        read_bare_range(s, *lower, *upper);
    }
    const ProcedureInput* value = only_input(s, [](const ProcedureInput& in) {
        return lower_text(in.meaning).starts_with("the value");
    });
    if (!value) return;
    static constexpr std::string_view kBefore[] = {"above", "below", "exceed", "exceeds", "exceeding", "over", "under", "beyond"};
    static constexpr std::string_view kThan[] = {"more", "less", "greater", "fewer", "lower", "higher", "longer",
                                                 "shorter", "larger", "smaller", "heavier", "lighter", "bigger"};
    std::optional<std::size_t> at;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        const QuestionToken& b = s.tokens[i - 1];
        bool cmp = b.kind == QuestionTokenKind::Symbol && (b.text == "<" || b.text == ">" || b.text == "<=" || b.text == ">=");
        for (std::string_view w : kBefore) cmp = cmp || word_at(s, i - 1, w);
        // "greater then 26": "then" after a comparative is "than" misspelt.
        if ((word_at(s, i - 1, "than") || word_at(s, i - 1, "then")) && i >= 2)
            for (std::string_view w : kThan) cmp = cmp || word_at(s, i - 2, w);
        if (!cmp) continue;
        if (at && s.tokens[*at].value != s.tokens[i].value) return;  // two values asked about
        if (!at) at = i;
        else s.used[i] = true;  // the same value said again
    }
    if (!at) return;
    place_number(s, *value, *at, s.tokens[*at].value, true);
    s.used[*at] = true;
}

bool plural_noun(const QuestionToken& t) {
    if (!is_word(t) || is_stop_word(t.lower)) return false;
    // "obs": the short form of observations.
    for (std::string_view w : {"people", "children", "men", "women", "mice", "persons", "obs"})
        if (t.lower == w) return true;
    const std::string& w = t.lower;
    if (char_count(w) < 4 || !w.ends_with("s") || w.ends_with("ss") || w.ends_with("us") || w.ends_with("is")) return false;
    // Measures, not things counted: "28 minutes", "15 dollars".
    for (std::string_view x : {"times", "degrees", "percents", "points", "values", "numbers", "scores", "levels",
                               "seconds", "minutes", "hours", "days", "weeks", "months", "years", "grams", "kilograms",
                               "pounds", "ounces", "metres", "meters", "miles", "inches", "feet", "dollars", "cents",
                               "euros", "calories", "litres", "liters", "units", "cycles"})
        if (w == x) return false;
    return true;
}

// Two groups' summaries written in words ("class A mean 81.5, SD 6.2, 28
// students; class B mean 77.9, SD 10.4, 31 students", "6.8 h on average (SD
// 1.1, n = 45) and 7.2 h (SD 0.9, n = 50)"): two standard deviations, two
// sizes and two means, the one group's three all before the other's. Any
// other number left free, or groups that overlap, and nothing is placed.
void read_two_group_summaries(ReadState& s) {
    const ProcedureInput* m1 = only_input_with(s, {"mean", "group 1"});
    const ProcedureInput* s1 = only_input_with(s, {"standard deviation", "group 1"});
    const ProcedureInput* n1 = only_input_with(s, {"size", "group 1"});
    const ProcedureInput* m2 = only_input_with(s, {"mean", "group 2"});
    const ProcedureInput* s2 = only_input_with(s, {"standard deviation", "group 2"});
    const ProcedureInput* n2 = only_input_with(s, {"size", "group 2"});
    if (!m1 || !s1 || !n1 || !m2 || !s2 || !n2) return;
    // The word naming a number: the one before it, past "=", ":", "of", "is".
    auto word_before = [&](std::size_t i) -> std::string {
        std::size_t j = i;
        // "SD £5,300", "average $54.20": a currency sign stands between the word and its number.
        while (j > 0 && (s.tokens[j - 1].text == "=" || s.tokens[j - 1].text == ":" || word_at(s, j - 1, "is") ||
                         word_at(s, j - 1, "of") || is_currency_sign(s.tokens[j - 1].text)))
            --j;
        if (j == 0 || !is_word(s.tokens[j - 1])) return {};
        return s.tokens[j - 1].lower;
    };
    // "28 students", "25 male students": a whole number that counts things.
    auto counts_things = [&](std::size_t i) {
        if (i + 1 >= s.n) return false;
        if (plural_noun(s.tokens[i + 1])) return true;
        const QuestionToken& next = s.tokens[i + 1];
        return i + 2 < s.n && s.tokens[i].value == std::trunc(s.tokens[i].value) && is_word(next) &&
               !is_stop_word(next.lower) && plural_noun(s.tokens[i + 2]);
    };
    // "n = 45" where n is no input of this capability was set aside unread
    // by the assignments (the value alone marked): it is read here again.
    auto set_aside = [&](std::size_t i) {
        return i >= 2 && s.used[i] && (s.tokens[i - 1].text == "=" || s.tokens[i - 1].text == ":") && !s.used[i - 1] &&
               is_word(s.tokens[i - 2]) && !s.used[i - 2];
    };
    // Whether a number stands before every value read.
    auto i_before_values = [](std::size_t i, const auto& a, const auto& b, const auto& c) {
        for (const auto* v : {&a, &b, &c})
            for (std::size_t k : *v)
                if (k < i) return false;
        return true;
    };
    // "plant 1 ... plant 2", "Lab 2 ... lab 1": one word numbered 1 and 2 names the two groups.
    auto numbers_a_pair_of_labels = [&](std::size_t i) {
        if (i == 0 || !is_word(s.tokens[i - 1]) || is_stop_word(s.tokens[i - 1].lower)) return false;
        const double x = s.tokens[i].value;
        if (x != 1.0 && x != 2.0) return false;
        for (std::size_t k = 1; k < s.n; ++k)
            if (k != i && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value == 3.0 - x &&
                is_word(s.tokens[k - 1]) && s.tokens[k - 1].lower == s.tokens[i - 1].lower)
                return true;
        return false;
    };
    // "30 patients on drug A had ... and 28 on drug B had ...": the second
    // group's count says its things no more, only how it was treated.
    auto elided_count = [&](std::size_t i, const std::vector<std::size_t>& counted) {
        static constexpr std::string_view kHow[] = {"on", "in", "with", "using", "taking", "receiving", "given", "from"};
        if (counted.size() != 1 || !counts_things(counted[0]) || i == 0 || i + 1 >= s.n) return false;
        if (!(s.tokens[i].value >= 2) || s.tokens[i].value != std::trunc(s.tokens[i].value)) return false;
        if (!word_at(s, i - 1, "and") && s.tokens[i - 1].text != "," && s.tokens[i - 1].text != ";" &&
            !word_at(s, i - 1, "while") && !word_at(s, i - 1, "whereas"))
            return false;
        return std::any_of(std::begin(kHow), std::end(kHow), [&](std::string_view w) { return word_at(s, i + 1, w); }) &&
               word_at(s, counted[0] + 2, s.tokens[i + 1].lower);
    };
    std::vector<std::size_t> means, sds, sizes, labels;
    std::vector<std::size_t> plural_named;  // numbers after a plural name of their kind
    std::size_t reclaimed = 0;
    bool first = true;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        if (set_aside(i)) {
            ++reclaimed;
        } else {
            if (s.used[i]) continue;
            if (!free_number_at(s, i)) return;
        }
        if (percent_mark(s, i) > 0) {
            // "test at the 5% level": the level of the test is no group's value.
            if (word_at(s, i + 2, "level") || word_at(s, i + 2, "significance")) continue;
            return;
        }
        const double x = s.tokens[i].value;
        // "my two classes: ...": a 2 before every value counts the groups themselves.
        // "a two-sample t test", "two group comparison": the 2 names the kind of test.
        if (std::exchange(first, false) && x == 2.0 && i + 1 < s.n &&
            (counts_things(i) || word_at(s, i + 1, "sample") || word_at(s, i + 1, "group"))) {
            labels.push_back(i);
            continue;
        }
        std::string w = word_before(i);
        const std::string right = i > 0 && is_word(s.tokens[i - 1]) ? s.tokens[i - 1].lower : std::string();
        // "means 5.8 and 5.1, standard deviations 0.9 and 0.4 and sample sizes
        // 15 and 18": plural names, and the second number of a pair joined by
        // "and" is of the kind of the first.
        const bool plural = w == "means" || w == "averages" || w == "deviations" || w == "sds" || w == "sizes";
        if (plural) plural_named.push_back(i);
        if (w == "means" || w == "averages") w = "mean";
        if (w == "deviations" || w == "sds") w = "sd";
        if (w == "sizes") w = "size";
        auto paired_with = [&](const std::vector<std::size_t>& v) {
            return i >= 2 && !v.empty() && v.back() == i - 2 &&
                   std::find(plural_named.begin(), plural_named.end(), i - 2) != plural_named.end();
        };
        const bool second_of_pair = right == "and";
        if ((right == "group" || right == "sample" || numbers_a_pair_of_labels(i)) && (x == 1.0 || x == 2.0)) labels.push_back(i);
        else if (second_of_pair && paired_with(sds)) sds.push_back(i);
        else if (second_of_pair && paired_with(sizes)) sizes.push_back(i);
        else if (w == "mean" || w == "average" || w == "avg") means.push_back(i);
        else if (w == "sd" || w == "deviation" || w == "s" || w == "stdev") sds.push_back(i);
        else if (w == "n" || w == "size" || counts_things(i) || elided_count(i, sizes)) sizes.push_back(i);
        else means.push_back(i);
    }
    if (means.size() != 2 || sds.size() != 2 || sizes.size() != 2) return;
    for (std::size_t i : sizes)
        if (!(s.tokens[i].value >= 2) || s.tokens[i].value != std::trunc(s.tokens[i].value)) return;
    for (std::size_t i : sds)
        if (!(s.tokens[i].value > 0)) return;
    // Each kind said for both groups at once ("means 5.8 and 5.1"): the
    // first of each pair is the first group's.
    auto pair = [&](const std::vector<std::size_t>& v) { return v[1] == v[0] + 2 && word_at(s, v[0] + 1, "and"); };
    const bool pairs = pair(means) && pair(sds) && pair(sizes);
    if (!pairs && std::max({means[0], sds[0], sizes[0]}) > std::min({means[1], sds[1], sizes[1]})) return;
    std::vector<std::size_t> numbered = labels;
    // "... Is the mean of group 1 greater?": a label said again after both
    // groups' values names a group in the request; it numbers nothing. Only
    // when the first group is named first there: a side said of the second
    // ("is group 2 lower?") is turned round, which is not read here.
    const std::size_t last_value = std::max({means[1], sds[1], sizes[1]});
    const auto trailing = std::find_if(numbered.begin(), numbered.end(), [&](std::size_t at) { return at > last_value; });
    if (trailing != numbered.end() && s.tokens[*trailing].value == 1.0) numbered.erase(trailing, numbered.end());
    if (!numbered.empty() && s.tokens[numbered[0]].value == 2.0 && i_before_values(numbered[0], means, sds, sizes))
        numbered.erase(numbered.begin());
    // "group one ..., group 2 ...": a label written in words may not read as a
    // number, so one label alone is enough where it stands: 1 before the first
    // group's values, 2 between the groups'.
    if (numbered.size() == 1) {
        const std::size_t at = numbered[0];
        const double k = s.tokens[at].value;
        const std::size_t first_from = std::min({means[0], sds[0], sizes[0]});
        const std::size_t first_to = std::max({means[0], sds[0], sizes[0]});
        const std::size_t second_from = std::min({means[1], sds[1], sizes[1]});
        if (!(k == 1.0 && at < first_from) && !(k == 2.0 && at > first_to && at < second_from)) return;
    }
    if (numbered.size() > 1 &&
        (numbered.size() != 2 || s.tokens[numbered[0]].value != 1.0 || s.tokens[numbered[1]].value != 2.0))
        return;
    place_number(s, *m1, means[0], s.tokens[means[0]].value, true);
    place_number(s, *s1, sds[0], s.tokens[sds[0]].value, true);
    place_number(s, *n1, sizes[0], s.tokens[sizes[0]].value, true);
    place_number(s, *m2, means[1], s.tokens[means[1]].value, true);
    place_number(s, *s2, sds[1], s.tokens[sds[1]].value, true);
    place_number(s, *n2, sizes[1], s.tokens[sizes[1]].value, true);
    for (const auto* v : {&means, &sds, &sizes, &labels})
        for (std::size_t i : *v) s.used[i] = true;
    s.reading.unread -= std::min(s.reading.unread, reclaimed);
}

bool time_unit_word(const ReadState& s, std::size_t i) {
    for (std::string_view w : {"hour", "hours", "hr", "hrs", "h", "day", "days", "week", "weeks", "month", "months",
                               "year", "years", "minute", "minutes", "min", "cycle", "cycles", "mile", "miles", "km"})
        if (word_at(s, i, w)) return true;
    return false;
}

// "fails before 10,000 hours", "worn out by 60,000 km", "during 500 hours":
// a time by which failure is asked about is the age the time input asks about.
bool failure_by_time_cue(const ReadState& s, std::size_t j) {
    return word_at(s, j - 1, "before") || word_at(s, j - 1, "by") || word_at(s, j - 1, "during") ||
           word_at(s, j - 1, "through");
}

// "a mission of 150 cycles", "an operating period of 400 hours": a span
// named as such and then "of" states the time.
bool span_of_time_cue(const ReadState& s, std::size_t j) {
    if (j < 2 || !word_at(s, j - 1, "of")) return false;
    for (std::string_view w : {"mission", "period", "interval", "duration", "season", "operation", "trip", "journey"})
        if (word_at(s, j - 2, w)) return true;
    return false;
}

// "R(800)", "S(21)", "F(300 h)": a number, with or without its unit, in
// brackets right after a one-letter function name is the time the function
// is evaluated at.
bool time_as_function_argument(const ReadState& s, std::size_t i) {
    if (i < 2 || s.tokens[i - 1].text != "(" || s.tokens[i - 1].space_before) return false;
    const QuestionToken& f = s.tokens[i - 2];
    if (!is_word(f) || char_count(f.lower) != 1) return false;
    const std::string& l = f.lower;
    if (l != "r" && l != "s" && l != "f" && l != "h" && l != "ŝ") return false;
    std::size_t k = i + 1;
    if (time_unit_word(s, k)) ++k;
    return k < s.n && s.tokens[k].text == ")";
}

// The unit a time is counted in: "hrs" and "h" are hours, "years" a year.
std::string time_unit_family(const ReadState& s, std::size_t i) {
    if (!time_unit_word(s, i)) return {};
    const std::string& w = s.tokens[i].lower;
    if (w == "h" || w.starts_with("hr") || w.starts_with("hour")) return "hour";
    if (w.starts_with("min")) return "minute";
    if (w == "km") return w;
    return w.ends_with("s") ? w.substr(0, w.size() - 1) : w;
}

// "over 5 years of continuous use (43,800 hours)": a time said again in
// brackets in another unit is one time. The one in the unit the question's
// other times are counted in ("an MTBF of 1,000,000 hours") is the time asked
// about, and the other says the same.
void read_time_restated_in_brackets(ReadState& s) {
    const ProcedureInput* t = only_input(s, [](const ProcedureInput& in) {
        const std::string m = lower_text(in.meaning);
        return m.starts_with("time") || m.starts_with("mission time");
    });
    if (!t) return;
    auto timed = [&](std::size_t i) {
        return free_number_at(s, i) && percent_mark(s, i) == 0 && s.tokens[i].value > 0 && time_unit_word(s, i + 1);
    };
    std::optional<std::size_t> first, again;
    for (std::size_t i = 0; i + 1 < s.n && !again; ++i) {
        if (!timed(i)) continue;
        for (std::size_t j = i + 2; j < std::min(s.n, i + 9); ++j) {
            const std::string& x = s.tokens[j].text;
            if (x == "." || x == ";" || x == "?" || x == "!") break;
            if (x != "(" || !timed(j + 1)) continue;
            if (j + 3 < s.n && s.tokens[j + 3].text != ")" && s.tokens[j + 3].text != ",") break;
            first = i;
            again = j + 1;
            break;
        }
    }
    if (!again) return;
    const std::string a = time_unit_family(s, *first + 1), b = time_unit_family(s, *again + 1);
    if (a.empty() || b.empty() || a == b) return;
    // The units of the question's other times and rates ("per hour", "5,000 hours").
    bool says_a = false, says_b = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (i == *first + 1 || i == *again + 1) continue;
        const std::string f = time_unit_family(s, i);
        says_a = says_a || f == a;
        says_b = says_b || f == b;
    }
    if (says_a == says_b) return;
    const std::size_t at = says_a ? *first : *again;
    place_number(s, *t, at, s.tokens[at].value, true);
    s.used[*first] = true;
    s.used[*again] = true;
}

// "reliability at 5,000 hours", "survive 12 months", "over 30 days", "after a
// 24 hour burn-in": a time after such a word is the age a time input asks
// about. Another time in the question that no other input's words name
// ("over 5 years ... (43,800 hours)") leaves both unplaced.
void read_time_phrases(ReadState& s) {
    // "a mean time between failures of 12,000 hours": the MTBF written out.
    if (const ProcedureInput* mtbf = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"mtbf"}); })) {
        for (std::size_t i = 0; i + 4 < s.n; ++i) {
            if (!word_at(s, i, "mean") || !word_at(s, i + 1, "time") ||
                !((word_at(s, i + 2, "between") && word_at(s, i + 3, "failures")) ||
                  (word_at(s, i + 2, "to") && word_at(s, i + 3, "failure"))))
                continue;
            std::size_t j = i + 4;
            if (word_at(s, j, "of") || word_at(s, j, "is") || (j < s.n && s.tokens[j].text == "=")) ++j;
            if (!free_number_at(s, j) || percent_mark(s, j) > 0 || !(s.tokens[j].value > 0)) continue;
            place_number(s, *mtbf, j, s.tokens[j].value, true);
            s.used[j] = true;
            break;
        }
    }
    // "time: the age ...", "mission time: how long ..."
    const ProcedureInput* t = only_input(s, [](const ProcedureInput& in) {
        const std::string m = lower_text(in.meaning);
        return m.starts_with("time") || m.starts_with("mission time");
    });
    if (!t) return;
    auto cue_before = [&](std::size_t i) {
        std::size_t j = i;
        while (j > 0 && (word_at(s, j - 1, "a") || word_at(s, j - 1, "an") || word_at(s, j - 1, "the") ||
                         word_at(s, j - 1, "first")))
            --j;
        if (j == 0) return false;
        for (std::string_view w : {"at", "after", "over", "for", "within", "survive", "survives", "surviving", "past",
                                   "beyond", "until", "to", "lasts", "last"})
            if (word_at(s, j - 1, w)) return true;
        return failure_by_time_cue(s, j) || span_of_time_cue(s, j);
    };
    std::vector<std::size_t> at, others;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        if (!time_unit_word(s, i + 1)) {
            if (time_as_function_argument(s, i)) at.push_back(i);
            continue;
        }
        if (cue_before(i) || time_as_function_argument(s, i)) at.push_back(i);
        else others.push_back(i);
    }
    // "at day 10", "past year 15": the unit written before the number.
    for (std::size_t i = 1; i < s.n; ++i)
        if (free_number_at(s, i) && percent_mark(s, i) == 0 && time_unit_word(s, i - 1) &&
            !s.tokens[i - 1].lower.ends_with("s") && cue_before(i - 1))
            at.push_back(i);
    if (at.empty()) return;
    for (std::size_t i : at)
        if (s.tokens[i].value != s.tokens[at[0]].value) return;
    if (!(s.tokens[at[0]].value > 0)) return;
    for (std::size_t i : others) {
        // "scale parameter 10,000 hours", "an MTBF of 2,000 hours": named by another input's words.
        std::size_t j = i;
        while (j > 0 && (s.tokens[j - 1].text == "=" || s.tokens[j - 1].text == ":" || word_at(s, j - 1, "of") ||
                         word_at(s, j - 1, "is")))
            --j;
        bool named = false;
        if (j > 0 && is_word(s.tokens[j - 1])) {
            const std::string w = normalize_word(s.tokens[j - 1].lower);
            for (const ProcedureInput* in : unfilled_number_inputs(s.procedure.inputs, s.placed))
                named = named || (in != t && input_words(*in).contains(w));
        }
        if (!named) return;
    }
    place_number(s, *t, at[0], s.tokens[at[0]].value, true);
    for (std::size_t i : at) s.used[i] = true;
}

// "80% power at 5%", "90% power with a two-sided 5% z test": where the power
// is already read, the one small percentage left after "at" or before "test"
// is the significance level, the only other percentage such a plan states.
void read_bare_level_beside_power(ReadState& s) {
    const ProcedureInput* level = only_input(s, [](const ProcedureInput& in) { return is_level_input(in); });
    const bool power_read = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        return lower_text(in.symbol) == "power" && s.placed.contains(in.symbol);
    });
    if (!level || s.placed.contains(level->symbol) || !power_read) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t mark = percent_mark(s, i);
        if (mark == 0 || s.tokens[i].value <= 0 || s.tokens[i].value > 10) continue;
        std::size_t before = i;
        while (before > 0 && (word_at(s, before - 1, "two-sided") || word_at(s, before - 1, "one-sided") ||
                              word_at(s, before - 1, "two-tailed") || word_at(s, before - 1, "one-tailed") ||
                              word_at(s, before - 1, "a") || word_at(s, before - 1, "the")))
            --before;
        const bool after_at = before > 0 && word_at(s, before - 1, "at");
        std::size_t k = i + mark + 1;
        while (k < s.n && (word_at(s, k, "two-sided") || word_at(s, k, "one-sided") || word_at(s, k, "z") ||
                           word_at(s, k, "two-tailed") || word_at(s, k, "one-tailed")))
            ++k;
        const bool before_test = word_at(s, k, "test") || word_at(s, k, "z-test");
        // "at 5% power" or "5% power" names the power, not the level.
        if (word_at(s, i + mark + 1, "power")) continue;
        if (!after_at && !before_test) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    place_number(s, *level, *at, s.tokens[*at].value / 100.0, false);
    for (std::size_t k = *at; k <= *at + percent_mark(s, *at); ++k) s.used[k] = true;
    // Run after the free numbers, which counted it unread.
    if (s.reading.unread > 0) --s.reading.unread;
}

// "35 students per method", "60 per arm", "120 people in each of two groups":
// the number the group word is shared out by is the size of each group, even
// when the groups are also counted ("two diets with 40 people per diet").
// Only for an input that is a size per group, and only when one number reads so.
void read_per_group_sizes(ReadState& s) {
    const ProcedureInput* size = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"per group"}); });
    if (!size) return;
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0 || read_unit_text(s.tokens, i)) continue;
        const double x = s.tokens[i].value;
        if (x < 2 || x != std::trunc(x)) continue;
        // The counted things may stand between the number and "per" ("35 students per").
        std::size_t j = i + 1;
        if (is_word(s.tokens[j]) && plural_noun(s.tokens[j])) ++j;
        const bool per = j + 1 < s.n && (word_at(s, j, "per") || word_at(s, j, "each")) && is_word(s.tokens[j + 1]);
        const bool in_each = word_at(s, j, "in") && word_at(s, j + 1, "each");
        // "25 plots each.", "20 boxes from each machine", "45 pens on each of two feeds".
        const bool closing_each = j > i + 1 && word_at(s, j, "each") && (j + 1 == s.n || !is_word(s.tokens[j + 1]));
        const bool from_each = j > i + 1 && (word_at(s, j, "from") || word_at(s, j, "on") || word_at(s, j, "for")) &&
                               word_at(s, j + 1, "each");
        // "randomise 50 patients to each arm": the number shared out to each group of a trial.
        const bool to_each_group = j > i + 1 && word_at(s, j, "to") && word_at(s, j + 1, "each") &&
                                   (word_at(s, j + 2, "arm") || word_at(s, j + 2, "group") ||
                                    word_at(s, j + 2, "treatment") || word_at(s, j + 2, "condition"));
        // "two equal arms of 60 patients": the size of each of the groups named before it.
        const bool arms_of = i >= 2 && word_at(s, i - 1, "of") && (word_at(s, i - 2, "arms") || word_at(s, i - 2, "groups"));
        if (per || in_each || closing_each || from_each || to_each_group || arms_of) found.push_back(i);
    }
    if (found.size() != 1) return;
    place_number(s, *size, found[0], s.tokens[found[0]].value, true);
    s.used[found[0]] = true;
}

// "two classes, each with 45 students", "each arm has 80 patients": "each"
// a few words before a count, in its clause, makes it a count per group.
bool each_before_count(const ReadState& s, std::size_t at) {
    for (std::size_t k = at, steps = 0; k > 0 && steps < 3; ++steps) {
        const QuestionToken& t = s.tokens[--k];
        if (!is_word(t)) return false;
        if (t.lower == "each" || t.lower == "every") return true;
    }
    return false;
}

// "a study of 20 newborns", "if I test 40 phones", "survey 81 commuters":
// a whole number of things counted, when it is the only such number, is the
// sample size (per group when "per" or "each" follows); it is the number of
// trials or components when the same things are also named one by one
// ("3 sensors ... each sensor").
void read_counted_things(ReadState& s) {
    struct Counted {
        std::size_t at;
        std::size_t noun;
    };
    std::vector<Counted> counted;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0 || is_ordinal_suffix(s.tokens, i + 1)) continue;
        const double x = s.tokens[i].value;
        if (x < 2 || x != std::trunc(x) || read_unit_text(s.tokens, i)) continue;
        if (i > 0 && (s.tokens[i - 1].text == "=" || s.tokens[i - 1].text == ":")) continue;
        std::optional<std::size_t> noun;
        for (std::size_t j = i + 1; j < std::min(s.n, i + 3) && !noun; ++j) {
            if (!is_word(s.tokens[j]) || is_stop_word(s.tokens[j].lower)) break;
            if (plural_noun(s.tokens[j])) noun = j;
        }
        if (!noun) continue;
        // "two classes, each with 30 pupils": the count of the groups "each" describes.
        if (*noun + 2 < s.n && s.tokens[*noun + 1].text == "," && word_at(s, *noun + 2, "each")) continue;
        // "10 patients: 15, 22, ...": the size of a list already read.
        const bool list_size = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& kv) {
            if (kv.second.kind() != InputValue::Kind::Json) return false;
            const json::Value& v = kv.second.as_json();
            return v.is_array() && static_cast<double>(v.size()) == x;
        });
        if (list_size) continue;
        // The words right before the number name another input ("mean 28 visits").
        bool other = false;
        if (i > 0 && is_word(s.tokens[i - 1])) {
            const std::string before = normalize_word(s.tokens[i - 1].lower);
            for (const ProcedureInput* in : unfilled_number_inputs(s.procedure.inputs, s.placed))
                other = other || (!meaning_has(*in, {"size", "number of"}) && input_words(*in).contains(before));
            other = other || before == "sd" || before == "average" || before == "mean";
        }
        if (other) continue;
        counted.push_back({i, *noun});
    }
    if (counted.size() != 1) return;
    const Counted c = counted[0];
    const bool per = word_at(s, c.noun + 1, "per") || word_at(s, c.noun + 1, "each") ||
                     ((word_at(s, c.noun + 1, "in") || word_at(s, c.noun + 1, "on") || word_at(s, c.noun + 1, "for")) &&
                      word_at(s, c.noun + 2, "each")) ||
                     each_before_count(s, c.at);
    const ProcedureInput* size = only_input(s, [&](const ProcedureInput& in) {
        if (meaning_has(in, {"planning"})) return false;
        if (meaning_has(in, {"per group"})) return per;
        return meaning_has(in, {"sample size", "number of pairs"}) && !meaning_has(in, {"group"});
    });
    if (!size) {
        const std::string one = normalize_word(s.tokens[c.noun].lower);
        bool each = false;
        for (std::size_t j = 0; j + 1 < s.n && !each; ++j)
            each = (word_at(s, j, "each") || word_at(s, j, "every")) && j + 1 != c.noun &&
                   is_word(s.tokens[j + 1]) && normalize_word(s.tokens[j + 1].lower) == one;
        if (!each) return;
        size = only_input(s, [](const ProcedureInput& in) {
            return meaning_has(in, {"number of trials", "independent trials", "number of components"}) &&
                   !meaning_has(in, {"group"});
        });
    }
    if (!size) return;
    place_number(s, *size, c.at, s.tokens[c.at].value, true);
    s.used[c.at] = true;
}

// "a company claims the mean is 1,200", "the maker promises 15 hours",
// "H0: mu = 3.5", "xbar 104.5 vs mu 100": the hypothesised value. A symbol
// written without its 0 ("mu" for mu0) is read as the hypothesised one when
// the capability has no input of that symbol. Run before the assignments.
void read_claimed_values(ReadState& s) {
    const ProcedureInput* h = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"hypothesised", "hypothesized"});
    });
    if (!h) return;
    const std::string base = h->symbol.ends_with("0") ? h->symbol.substr(0, h->symbol.size() - 1) : std::string();
    const bool base_taken = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [&](const ProcedureInput& in) { return lower_text(in.symbol) == base; });
    bool h0 = false;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t)) continue;
        if (t.lower == "h0" || t.lower == "null") h0 = true;
        // The symbol: "mu = 3.5" after "H0", "xbar 104.5 vs mu 100".
        const bool versus = i > 0 && (word_at(s, i - 1, "vs") || word_at(s, i - 1, "versus") || word_at(s, i - 1, "against"));
        if (!base.empty() && !base_taken && normalize_word(t.lower) == base && (h0 || versus)) {
            std::size_t v = i + 1;
            if (s.tokens[v].text == "=" || s.tokens[v].text == ":") ++v;
            if (free_number_at(s, v) && percent_mark(s, v) == 0) {
                place_number(s, *h, v, s.tokens[v].value, true);
                for (std::size_t k = i; k <= v; ++k) s.used[k] = true;
                return;
            }
        }
    }
    static constexpr std::string_view kClaim[] = {"claim", "claims", "claimed", "says", "promise", "promises", "promised",
                                                  "advertise", "advertises", "advertised", "hypothesised", "hypothesized",
                                                  "hypothesized", "supposedly", "supposed", "states", "stated",
                                                  // a norm the data are held to: "should be 80", "certified at 25.0"
                                                  "should", "target", "nominal", "certified"};
    for (std::size_t i = 0; i < s.n; ++i) {
        bool cue = false;
        for (std::string_view w : kClaim) cue = cue || word_at(s, i, w);
        if (!cue) continue;
        for (std::size_t j = i + 1; j < std::min(s.n, i + 9); ++j) {
            const QuestionToken& t = s.tokens[j];
            if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";") break;
            if (t.kind == QuestionTokenKind::List) break;
            if (t.kind != QuestionTokenKind::Number) continue;
            if (!free_number_at(s, j)) break;
            const std::size_t pm = percent_mark(s, j);
            if (pm > 0 && !meaning_has(*h, {"percent"})) s.place(h->symbol, InputValue::real(s.tokens[j].value / 100.0));
            else if (pm > 0) break;
            else place_number(s, *h, j, s.tokens[j].value, true);
            for (std::size_t k = j; k <= j + pm; ++k) s.used[k] = true;
            return;
        }
    }
}

// "to within 1.5 minutes", "within ±3 points", "E = 0.02": the margin of error.
std::size_t margin_percent_mark(const ReadState& s, const ProcedureInput& margin, std::size_t j);
bool one_edit_apart(std::string_view a, std::string_view b);

void read_margin_phrases(ReadState& s) {
    const ProcedureInput* margin = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"margin of error"}); });
    if (!margin) return;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        std::size_t j = i + 1;
        if (word_at(s, i, "within")) {
            while (j < s.n && s.tokens[j].kind == QuestionTokenKind::Symbol &&
                   (s.tokens[j].text == "±" || s.tokens[j].text == "+" || s.tokens[j].text == "/" || s.tokens[j].text == "-"))
                ++j;
            if (word_at(s, j, "plus") && word_at(s, j + 1, "or") && word_at(s, j + 2, "minus")) j += 3;
        } else if (s.tokens[i].text == "E" && (s.tokens[j].text == "=" || s.tokens[j].text == ":") &&
                   std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                [](const ProcedureInput& in) { return lower_text(in.symbol) == "e"; })) {
            ++j;
        } else {
            continue;
        }
        if (!free_number_at(s, j)) continue;
        const std::size_t pm = margin_percent_mark(s, *margin, j);
        if (pm > 0 && !meaning_has(*margin, {"proportion"})) continue;
        // "within 2 cm" is no margin on a share, which stays below 1.
        if (pm == 0 && meaning_has(*margin, {"proportion"}) && s.tokens[j].value >= 1) continue;
        if (pm > 0) s.place(margin->symbol, InputValue::real(s.tokens[j].value / 100.0));
        else place_number(s, *margin, j, s.tokens[j].value, true);
        for (std::size_t k = i; k <= j + pm; ++k) s.used[k] = true;
        return;
    }
}

// "within 2 points", "plus or minus 3 points" of a share: points are
// percentage points, as "%" would say, for a margin on a proportion.
std::size_t margin_percent_mark(const ReadState& s, const ProcedureInput& margin, std::size_t j) {
    const std::size_t pm = percent_mark(s, j);
    if (pm > 0 || !meaning_has(margin, {"proportion"})) return pm;
    return word_at(s, j + 1, "points") || word_at(s, j + 1, "point") ? 1 : 0;
}

// "precision ±4%", "margin 3%", "+/- 2 points", "an error not more than 5
// percentage points", "within half a day": a margin said in words. The number
// follows a margin word over linking words only; a "±" right after a number
// ("10 ± 0.5") is a range, not a margin. Two such numbers leave it unread.
void read_margin_in_words(ReadState& s) {
    const ProcedureInput* margin = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"margin of error"}); });
    if (!margin) return;
    const bool share = meaning_has(*margin, {"proportion"});
    static constexpr std::string_view kLink[] = {"=", ":", "±", "+", "/", "-", "of", "is", "be", "at", "most", "no",
                                                 "not", "more", "than", "to", "maximum", "max", "plus", "or", "minus",
                                                 "about", "around", "only", "should", "must", "within", "a"};
    auto margin_word = [&](std::size_t k) {
        if (!is_word(s.tokens[k])) return s.tokens[k].text == "±";
        const std::string w = normalize_word(s.tokens[k].lower);
        if (w == "error") return k == 0 || (!word_at(s, k - 1, "standard") && !word_at(s, k - 1, "type"));
        return w == "margin" || w == "precision" || w == "moe" || w == "within" || one_edit_apart(w, "margin");
    };
    std::optional<std::size_t> found, half_at;
    std::optional<double> half;
    std::vector<std::size_t> negations;
    for (std::size_t j = 1; j < s.n; ++j) {
        // "to within half a day", "within a quarter of a kilogram".
        if (word_at(s, j - 1, "within") && j + 1 < s.n && !share) {
            const bool h = word_at(s, j, "half") && (word_at(s, j + 1, "a") || word_at(s, j + 1, "an"));
            const bool q = word_at(s, j, "a") && word_at(s, j + 1, "quarter") && word_at(s, j + 2, "of");
            if (h || q) {
                if (half || found) return;
                half = h ? 0.5 : 0.25;
                half_at = h ? j : j + 1;
                continue;
            }
        }
        if (!free_number_at(s, j)) continue;
        if (j >= 2 && s.tokens[j - 1].text == "±" && s.tokens[j - 2].kind == QuestionTokenKind::Number) continue;
        bool said = false;
        std::vector<std::size_t> negated;
        for (std::size_t k = j, steps = 0; k > 0 && steps < 6; ++steps) {
            --k;
            if (margin_word(k)) { said = true; break; }
            const std::string& w = s.tokens[k].lower;
            if (std::find(std::begin(kLink), std::end(kLink), w) == std::end(kLink)) break;
            if (w == "no" || w == "not") negated.push_back(k);
        }
        if (!said) continue;
        const std::size_t pm = margin_percent_mark(s, *margin, j);
        if (pm > 0 && !share) continue;
        if (share && pm == 0 && s.tokens[j].value >= 1) continue;
        if (found || half) return;
        found = j;
        negations = negated;
    }
    // "no more than 4 points" bounds the margin: the "no" is read with it.
    s.reading.table_tokens.insert(s.reading.table_tokens.end(), negations.begin(), negations.end());
    std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
    if (half) {
        s.place(margin->symbol, InputValue::real(*half));
        // The spelled fraction is the margin's value, no word of the question.
        s.used[*half_at] = s.spelled[*half_at] = true;
        return;
    }
    if (!found) return;
    const std::size_t pm = margin_percent_mark(s, *margin, *found);
    if (pm > 0) s.place(margin->symbol, InputValue::real(s.tokens[*found].value / 100.0));
    else place_number(s, *margin, *found, s.tokens[*found].value, true);
    for (std::size_t k = 0; k <= pm; ++k) s.used[*found + k] = true;
}

bool is_comparison_word(std::string_view w) {
    for (std::string_view c : {"above", "below", "exceed", "exceeds", "more", "less", "fewer", "greater", "over",
                               "under", "least", "most", "between", "than", "higher", "lower"})
        if (w == c) return true;
    return false;
}

// Damerau distance of at most one: "harmonc", "populaton", "standrad".
bool one_edit_apart(std::string_view a, std::string_view b) {
    if (a == b) return true;
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    if (a.size() == b.size())
        return a.substr(i + 1) == b.substr(i + 1) ||
               (i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2));
    return a.substr(i) == b.substr(i + 1);
}

// `w` is `u` with a letter doubled ("lesss", "smalller"), or a long `u` with
// one edit before its last letter ("grater"); a changed, added or dropped
// last letter makes another form of the word ("improved"), no misspelling.
bool misspelling_of(std::string_view w, std::string_view u) {
    if (w == u || !one_edit_apart(w, u)) return false;
    if (w.size() == u.size() + 1)
        for (std::size_t k = 1; k < w.size(); ++k)
            if (w[k] == w[k - 1] && std::string(w.substr(0, k)) + std::string(w.substr(k + 1)) == u) return true;
    if (u.size() < 6) return false;
    std::size_t c = 0;
    while (c < w.size() && c < u.size() && w[c] == u[c]) ++c;
    return c + 1 < std::max(w.size(), u.size());
}

// "is the standard deviation different from 0.5 mm?", "greater than 80",
// "exceeds 0.05", "above the 2% target", "a t-test against 25.00": a test
// asks about its data against one value, which is the hypothesised one. Two
// different values so compared leave the doubt; a count after the value
// ("more than 30 patients") is no tested value.
void read_tested_value_compared(ReadState& s) {
    const ProcedureInput* h = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"hypothesised", "hypothesized"});
    });
    if (!h) return;
    const bool proportion = meaning_has(*h, {"proportion"});
    static constexpr std::string_view kBefore[] = {"above", "below", "exceed", "exceeds", "exceeding", "exceeded",
                                                   "over", "under", "against", "surpass", "surpasses", "beat",
                                                   "beats"};
    static constexpr std::string_view kThan[] = {"more", "less", "greater", "lower", "higher", "larger", "smaller",
                                                 "bigger", "longer", "shorter", "heavier", "lighter", "worse", "better"};
    static constexpr std::string_view kFrom[] = {"different", "differ", "differs", "differed", "deviate", "deviates",
                                                 "drifted", "changed", "shifted", "departs", "away"};
    auto cue_before = [&](std::size_t k) {
        for (std::string_view w : kBefore)
            if (word_at(s, k, w)) return true;
        if (word_at(s, k, "than"))
            // "smaller standard deviation than 0.3": the comparative may stand a few words back.
            for (std::size_t b = k, steps = 0; b > 0 && steps < 4; --b, ++steps) {
                if (!is_word(s.tokens[b - 1])) break;
                for (std::string_view w : kThan)
                    if (s.tokens[b - 1].lower == w || misspelling_of(s.tokens[b - 1].lower, w)) return true;
            }
        if (word_at(s, k, "from") && k > 0)
            for (std::string_view w : kFrom)
                if (word_at(s, k - 1, w) || (is_word(s.tokens[k - 1]) && misspelling_of(s.tokens[k - 1].lower, w)))
                    return true;
        return word_at(s, k, "to") && k > 0 && word_at(s, k - 1, "equal");
    };
    std::optional<std::size_t> at;
    double value = 0.0;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        std::size_t k = i - 1;
        if (k > 0 && (word_at(s, k, "the") || word_at(s, k, "its") || word_at(s, k, "their"))) --k;
        if (!cue_before(k)) continue;
        const std::size_t pm = percent_mark(s, i);
        if (pm > 0 && !proportion) continue;
        const double x = pm > 0 ? s.tokens[i].value / 100.0 : s.tokens[i].value;
        if (proportion && !(x > 0.0 && x < 1.0)) continue;
        if (i + pm + 1 < s.n && plural_noun(s.tokens[i + pm + 1])) continue;
        if (at && value != x) return;
        if (!at) {
            at = i;
            value = x;
        }
    }
    if (!at) return;
    if (percent_mark(s, *at) > 0) s.place(h->symbol, InputValue::real(value));
    else place_number(s, *h, *at, value, true);
    // The same value said again ("a target sd of 3 mL ... different from 3 mL").
    for (std::size_t i = 0; i < s.n; ++i)
        if (free_number_at(s, i) && s.tokens[i].value == s.tokens[*at].value) {
            s.used[i] = true;
            if (const std::size_t pm = percent_mark(s, i); pm > 0) s.used[i + pm] = true;
        }
}

// "Nationally, 12% of patients are readmitted. Here 31 of 200 were": with
// the sample's count and size read, the one share left stated in the
// question is the reference a proportion is tested against. A share that is
// a significance level, or two different shares, leave the doubt.
void read_reference_share(ReadState& s) {
    const ProcedureInput* h = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"hypothesised proportion", "hypothesized proportion"});
    });
    if (!h) return;
    std::size_t scalars = 0, placed = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "integer" || &in == h) continue;
        ++scalars;
        placed += s.placed.contains(in.symbol) ? 1 : 0;
    }
    if (scalars == 0 || placed != scalars) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        if (pm == 0) continue;
        const std::size_t k = i + pm + 1;
        if (word_at(s, k, "level") || word_at(s, k, "significance") || word_at(s, k, "significant") ||
            word_at(s, k, "confidence") || word_at(s, k, "alpha") || (i > 0 && word_at(s, i - 1, "alpha")) ||
            (i > 0 && word_at(s, i - 1, "significance")))
            continue;
        const double x = s.tokens[i].value / 100.0;
        if (!(x > 0.0 && x < 1.0)) continue;
        if (at && s.tokens[*at].value != s.tokens[i].value) return;
        if (!at) at = i;
    }
    if (!at) return;
    s.place(h->symbol, InputValue::real(s.tokens[*at].value / 100.0));
    for (std::size_t i = 0; i < s.n; ++i)
        if (free_number_at(s, i) && s.tokens[i].value == s.tokens[*at].value && percent_mark(s, i) > 0)
            for (std::size_t k = i; k <= i + percent_mark(s, i); ++k) s.used[k] = true;
}

// "is it more than half?", "different from a third": a share named by a
// fraction word after a comparison is the proportion tested, once the
// sample's count and size are read.
void read_reference_fraction_word(ReadState& s) {
    const ProcedureInput* h = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"hypothesised proportion", "hypothesized proportion"});
    });
    if (!h) return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "integer" && &in != h && !s.placed.contains(in.symbol)) return;
    std::optional<double> share;
    std::size_t word = 0;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.used[i]) continue;
        const std::string& w = s.tokens[i].lower;
        const double x = w == "half" ? 0.5 : w == "third" ? 1.0 / 3.0 : w == "quarter" ? 0.25 : 0.0;
        if (x == 0.0) continue;
        std::size_t k = i - 1;
        if (k > 0 && (word_at(s, k, "a") || word_at(s, k, "one"))) --k;
        if (!(word_at(s, k, "than") || word_at(s, k, "from") || word_at(s, k, "exceeds") || word_at(s, k, "below") ||
              word_at(s, k, "above") || word_at(s, k, "under") || word_at(s, k, "over")))
            continue;
        if (share && *share != x) return;
        share = x;
        word = i;
    }
    if (!share) return;
    s.place(h->symbol, InputValue::real(*share));
    s.used[word] = true;
}

// "In a survey of 800 readers, 437 prefer print ... greater than half": the
// count and the size may be read only from the free numbers, after the
// fraction word was first looked at; it is read again once they are.
void read_reference_fraction_word_after_counts(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs)
        if (meaning_has(in, {"hypothesised proportion", "hypothesized proportion"}) && s.placed.contains(in.symbol)) return;
    read_reference_fraction_word(s);
}

// When a list's label says it was measured: 1 for the earlier ("before",
// "pre", "baseline", "last month"), 2 for the later ("after", "post", "this
// month"), 0 for neither. "befor" and "aftr" are read as written wrongly.
int time_of_label(std::string_view w) {
    static constexpr std::string_view kEarlier[] = {"before", "pre", "baseline", "last", "previous", "earlier"};
    static constexpr std::string_view kLater[] = {"after", "post", "this", "later", "afterwards", "followup"};
    for (std::string_view e : kEarlier)
        if (w == e || (e.size() >= 5 && misspelling_of(w, e))) return 1;
    for (std::string_view l : kLater)
        if (w == l || (l.size() >= 5 && misspelling_of(w, l))) return 2;
    return 0;
}

// Which sample a comparison names first, for a two-sample test whose side
// is first minus second: "Is 'after' higher than 'before'?" after "before
// ...: 31, 28, ...; after ...: 36, 30, ..." names the second sample first, so
// its side turns round. A sample's labels are the words just before its
// list (back to the sentence's start or the list before), less the words
// both lists have; for a verb of change (`verb`), only the words before it
// name a sample. 1: the side is the first sample's; -1: the second's;
// 0: unknown; 2: the words name both samples on one side.
int compared_sample_order(const ReadState& s, std::size_t at, bool verb = false, bool by_time = false) {
    // The first two runs of numbers: bracketed lists or numbers joined by commas, "and" or blanks.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < s.n && runs.size() < 2; ++i) {
        if (s.tokens[i].kind == QuestionTokenKind::List) {
            runs.emplace_back(i, i + 1);
            continue;
        }
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        // "sample 1 3 5 4 6": the label's number is no value of the run.
        if (numbers_a_labelled_run(s, i)) continue;
        std::size_t j = i, count = 1;
        for (;;) {
            std::size_t k = j + 1;
            if (k < s.n && (s.tokens[k].text == "," || word_at(s, k, "and"))) ++k;
            if (k < s.n && word_at(s, k, "and")) ++k;
            if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number) break;
            j = k;
            ++count;
        }
        if (count >= 3) runs.emplace_back(i, j + 1);
        i = j;
    }
    if (runs.size() < 2) return 0;
    static constexpr std::string_view kPlain[] = {"the", "a", "an", "is", "are", "was", "were", "be", "it", "they",
                                                  "of", "on", "in", "at", "to", "for", "with", "from", "and", "than",
                                                  "by", "per", "their", "our", "my", "its", "had", "have", "has"};
    // One capital letter is a name ("supplier A"), not the article.
    auto words_of = [&](std::size_t i) {
        std::vector<std::string> out;
        const QuestionToken& t = s.tokens[i];
        // "sample 2", "group 1": a small whole number after a word numbers
        // that word, so "sample 2" names one list where "sample" names both.
        if (t.kind == QuestionTokenKind::Number && i > 0 && is_word(s.tokens[i - 1]) && t.value >= 1 &&
            t.value <= 9 && t.value == std::trunc(t.value)) {
            out.push_back(normalize_word(s.tokens[i - 1].lower) + "#" + t.text);
            return out;
        }
        if (!is_word(t)) return out;
        if (char_count(t.text) == 1) {
            if (t.text != "a") out.push_back(t.text);
            return out;
        }
        for (const std::string& w : split_at(t.lower, '-'))
            if (!w.empty() && std::find(std::begin(kPlain), std::end(kPlain), w) == std::end(kPlain))
                out.push_back(normalize_word(w));
        return out;
    };
    std::vector<std::string> labels[2];
    for (int k = 0; k < 2; ++k) {
        std::size_t stop = k == 0 ? 0 : runs[0].second;
        if (at < runs[static_cast<std::size_t>(k)].first) stop = std::max(stop, at + 1);
        for (std::size_t i = runs[static_cast<std::size_t>(k)].first, steps = 0; i > stop && steps < 8; ++steps) {
            --i;
            if (sentence_end(s.tokens[i]) || s.tokens[i].text == ",") break;
            for (std::string& w : words_of(i)) labels[k].push_back(std::move(w));
        }
    }
    // "weights before ... and after ...": lists told apart by when they were
    // measured change from the earlier to the later, and the verb is said of
    // what was measured ("did weight drop?"): what goes up is the later list.
    // Times on both lists, or on one only, leave the side open, and so does
    // a verb of no direction (`by_time` false: "improved the times").
    if (verb) {
        const int when = [&] {
            // "sign test before and after the diet, weights before 82 ...
            // after 80 ...": the time word nearest a list labels it; the
            // words of the test's setting stand further back.
            int sides[2] = {0, 0};  // 1: earlier, 2: later
            for (int k = 0; k < 2; ++k)
                for (const std::string& w : labels[k])
                    if ((sides[k] = time_of_label(w)) != 0) break;
            if (sides[0] == 0 && sides[1] == 0) return 0;
            if (sides[0] == 1 && sides[1] == 2) return -1;
            if (sides[0] == 2 && sides[1] == 1) return 1;
            return 2;
        }();
        if (when == 2 || (when != 0 && !by_time)) return 0;
        if (when != 0) return when;
    }
    auto sample_of = [&](const std::string& w) {
        const bool first = std::find(labels[0].begin(), labels[0].end(), w) != labels[0].end();
        const bool second = std::find(labels[1].begin(), labels[1].end(), w) != labels[1].end();
        return first == second ? 0 : (first ? 1 : 2);
    };
    // The comparison's own clause: "..., Welch, H1: mu1 < mu2".
    auto clause_end = [&](std::size_t i) {
        return sentence_end(s.tokens[i]) || s.tokens[i].text == "," || s.tokens[i].text == ":";
    };
    std::size_t from = at, to = at;
    while (from > 0 && !clause_end(from - 1)) --from;
    while (to < s.n && !clause_end(to)) ++to;
    // "group1 15 22 19 group2 25 31 28 one sided group1 smaller": with no
    // mark after the lists, the comparison's clause starts where they end.
    if (at >= runs[1].second) from = std::max(from, runs[1].second);
    int before = 0, after = 0, then = 0;
    auto note = [&](int& side, std::size_t i) {
        // The lists' own numbers say nothing of which side they are on.
        if ((i >= runs[0].first && i < runs[0].second) || (i >= runs[1].first && i < runs[1].second)) return;
        for (const std::string& w : words_of(i)) {
            const int sample = sample_of(w);
            if (sample != 0) side = side == 0 || side == sample ? sample : 3;
        }
    };
    for (std::size_t i = from; i < at; ++i) note(before, i);
    // Without "than" the words after name the sample the side is of, before
    // the words that name what is measured ("are the scores lower with the
    // new method?"); after a verb of change they name what changed ("did the
    // new drug lower pressure?").
    // "higher yields than conventional ones": the measured thing may stand
    // between the comparative and its "than".
    // "shifted to the right of y" compares as "than" does.
    bool than = s.tokens[at].kind == QuestionTokenKind::Symbol || word_at(s, at + 1, "of");
    std::size_t than_at = at;
    // "more uniform yields (smaller variance) than the old one": words in
    // brackets stand aside from the comparison.
    for (std::size_t i = at + 1, seen = 0; i < to && seen < 3 && !than; ++i) {
        if (s.tokens[i].text == "(") {
            std::size_t k = i + 1;
            while (k < to && k <= i + 6 && s.tokens[k].text != ")") ++k;
            if (k < to && s.tokens[k].text == ")") {
                i = k;
                continue;
            }
        }
        if ((than = word_at(s, i, "than"))) than_at = i;
        ++seen;
    }
    // "spend more on Saturdays than on Wednesdays": a sample named between
    // the comparative and its "than" is the one the side is of.
    if (!verb)
        for (std::size_t i = at + 1; i < to; ++i) note(than ? (i < than_at ? before : after) : then, i);
    if (then != 0) before = then;
    if (before == 3 || after == 3 || (before != 0 && before == after)) return 2;
    if (before == 1 || after == 2) return 1;
    if (before == 2 || after == 1) return -1;
    return 0;
}

// "is that correlation significantly positive?", "whether the population
// correlation is negative": a sign said of a relation after "is" or
// "significantly" names the side tested, as "a positive correlation" does.
bool names_correlation(std::string_view w);

// "r = 0.19 with 102 pairs, is it positive?", "is a correlation of 0.3 in 40
// pairs significantly positive?": asked of a correlation the question
// states, the sign is the side of the test however far back it was named.
bool sign_asked_of_stated_correlation(const ReadState& s, std::size_t i) {
    const bool asked = i >= 2 && ((word_at(s, i - 1, "it") && (word_at(s, i - 2, "is") || word_at(s, i - 2, "was"))) ||
                                  word_at(s, i - 1, "significantly"));
    if (!asked) return false;
    for (std::size_t k = i - 1, steps = 0; k-- > 0 && steps < 24; ++steps) {
        if (s.tokens[k].text == "." || s.tokens[k].text == "!") return false;
        if (is_word(s.tokens[k]) && (names_correlation(s.tokens[k].lower) || s.tokens[k].lower == "r")) return true;
    }
    return false;
}

bool relation_said_signed(const ReadState& s, std::size_t i) {
    if (sign_asked_of_stated_correlation(s, i)) return true;
    if (i == 0 || !(word_at(s, i - 1, "significantly") || word_at(s, i - 1, "is") || word_at(s, i - 1, "be") ||
                    word_at(s, i - 1, "are")))
        return false;
    for (std::size_t k = i - 1, steps = 0; k-- > 0 && steps < 5; ++steps) {
        if (sentence_end(s.tokens[k])) return false;
        if (!is_word(s.tokens[k])) continue;
        const std::string w = normalize_word(s.tokens[k].lower);
        for (std::string_view r : {"correlation", "association", "relationship", "relation", "slope", "that", "it"})
            if (w == r) return w != "that" && w != "it" ? true : word_at(s, i - 1, "significantly");
    }
    return false;
}

// "left-tailed", "right tail", "the left side", "shifted to the right of
// y": "left" or "right" beside a word of tails or sides, or as the way one
// sample lies from another, names the side of a test.
bool names_a_tail(const ReadState& s, std::size_t i) {
    if (i >= 2 && word_at(s, i - 1, "the") && word_at(s, i - 2, "to") && word_at(s, i + 1, "of")) return true;
    auto tail_word = [](std::string_view w) {
        return w.starts_with("tail") || w.starts_with("side") || misspelling_of(w, "tailed") ||
               misspelling_of(w, "sided");
    };
    const std::vector<std::string> parts = split_at(s.tokens[i].lower, '-');
    if (parts.size() > 1 && std::any_of(parts.begin() + 1, parts.end(), [&](const std::string& p) { return tail_word(p); }))
        return true;
    std::size_t k = i + 1;
    if (k < s.n && s.tokens[k].text == "-") ++k;
    return k < s.n && is_word(s.tokens[k]) && tail_word(s.tokens[k].lower);
}

// "differences (after minus before)", "before − after": one list of
// differences whose order in time is written beside it. A rise is a positive
// later-minus-earlier difference (1) and a negative earlier-minus-later one
// (-1); 0 when no such difference is written, or the second sample of the
// pairs is given too.
int difference_time_order(const ReadState& s) {
    int vectors = 0;
    for (const ProcedureInput& p : s.procedure.inputs) {
        if (p.type != "vector") continue;
        if (++vectors == 2 && s.placed.contains(p.symbol)) return 0;
    }
    int order = 0;
    auto note = [&](std::string_view first, std::string_view second) {
        const int a = time_of_label(first), b = time_of_label(second);
        if (a == 0 || b == 0 || a == b) return;
        const int o = a == 2 ? 1 : -1;
        order = order == 0 || order == o ? o : 2;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        const std::vector<std::string> parts = split_at(t.lower, '-');
        if (is_word(t) && parts.size() == 3 && parts[1] == "minus") note(parts[0], parts[2]);
        const bool minus = word_at(s, i, "minus") || t.text == "−" || t.text == "-" || t.text == "–";
        if (!minus || i == 0 || i + 1 >= s.n || !is_word(s.tokens[i - 1]) || !is_word(s.tokens[i + 1])) continue;
        note(s.tokens[i - 1].lower, s.tokens[i + 1].lower);
    }
    return order == 2 ? 0 : order;
}

// "H0: μ ≥ 50 vs H1: μ < 50": the sign written in the alternative
// hypothesis after its label and a colon; 1 above, -1 below, 2 either side,
// 0 when none is written there.
int sign_of_written_alternative(const ReadState& s) {
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i + 1].text != ":") continue;
        const std::string& w = s.tokens[i].lower;
        if (!(w == "h1" || w == "ha" || w == "h₁" || w == "hₐ")) continue;
        for (std::size_t k = i + 2; k < s.n && k <= i + 7; ++k) {
            const std::string& t = s.tokens[k].text;
            if (t == ">" || t == ">=" || t == "≥") return 1;
            if (t == "<" || t == "<=" || t == "≤") return -1;
            if (t == "≠" || t == "!=" || t == "<>") return 2;
            if (t == "," || t == ";" || sentence_end(s.tokens[k])) break;
        }
    }
    return 0;
}

// The direction of a test written in words or signs ("bigger than 3",
// "lower than the after scores", "Ha: mu < 50"), for a choice between a
// lower and an upper alternative. Both directions written: a doubt, since a
// default two-sided test would answer another question.
void read_direction(ReadState& s, const ProcedureInput& in) {
    const std::string* lower = nullptr;
    const std::string* upper = nullptr;
    const std::string* both = nullptr;
    for (const std::string& c : in.choices) {
        if (c == "less" || c == "left-tailed") lower = &c;
        else if (c == "greater" || c == "right-tailed") upper = &c;
        else if (c == "two-sided" || c == "two-tailed") both = &c;
    }
    if (!lower || !upper) return;
    static constexpr std::string_view kUp[] = {"greater", "bigger", "larger", "more", "higher", "exceed", "exceeds",
                                               "above", "increase", "increases", "increased", "raise", "raises",
                                               "improve", "improves", "right", "longer", "taller", "heavier",
                                               "exceeding", "exceeded", "stronger"};
    static constexpr std::string_view kDown[] = {"less", "smaller", "lower", "fewer", "below", "decrease",
                                                 "decreases", "decreased", "reduce", "reduces", "left", "worse",
                                                 "shorter", "sooner", "earlier", "weaker"};
    // Comparatives of one measure each; read only as written, since many
    // everyday words are a letter from them ("farmer", "order", "folder").
    static constexpr std::string_view kUpAsWritten[] = {"louder", "warmer", "hotter", "wider", "deeper", "thicker"};
    static constexpr std::string_view kDownAsWritten[] = {"quieter", "colder",    "cooler",   "cheaper",
                                                          "thinner", "narrower", "shallower", "lighter"};
    // "more consistent", "less precise": of a spread, steadiness is its
    // opposite side; of a mean it names no side at all.
    static constexpr std::string_view kSteady[] = {"consistent", "precise", "stable", "uniform", "steady",
                                                   "predictable", "reliable", "repeatable", "homogeneous"};
    const std::string own_name = lower_text(s.procedure.name);
    const bool tests_spread = own_name.find("t-test") == std::string::npos &&
                              (own_name.find("variance") != std::string::npos ||
                               own_name.find("standard deviation") != std::string::npos);
    static constexpr std::string_view kTwo[] = {"differ", "differs", "different"};
    // "Did the diet reduce weight?": a change from the first measurement to
    // the second is the opposite side of first minus second, and which list
    // is the first is the reader's guess; comparing two samples, such a verb
    // leaves the side open instead of choosing it.
    static constexpr std::string_view kChange[] = {"increase", "increases", "increased", "raise",   "raises",
                                                   "raised",   "improve",   "improves",  "improved", "decrease",
                                                   "decreases", "decreased", "reduce",   "reduces",  "reduced",
                                                   "lowered",  "lowers",    "boost",     "boosts",   "boosted"};
    int samples = 0;
    for (const ProcedureInput& p : s.procedure.inputs) samples += p.type == "vector" ? 1 : 0;
    // Two groups' counts or summaries ("successes in sample 2", "mean of
    // group 2") compare two samples as two lists do.
    const bool second_group = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& p) {
        return is_scalar_type(p.type) && (meaning_has(p, {"sample 2"}) || meaning_has(p, {"group 2"}));
    });
    const bool two_samples = samples >= 2 || second_group;
    bool change = false;
    bool up = false, down = false, two = false;
    std::size_t side_at = s.n;  // where the word or sign naming the side stands
    // "did the new drug lower it?": "lower" as a verb of change, not "lower than".
    auto lower_as_verb = [&](std::size_t i, std::string_view w) {
        if (w != "lower" || word_at(s, i + 1, "than")) return false;
        for (std::size_t k = i, steps = 0; k > 0 && steps < 4 && !sentence_end(s.tokens[k - 1]); --k, ++steps)
            for (std::string_view v : {"did", "does", "do", "will", "would", "can", "could", "to"})
                if (word_at(s, k - 1, v)) return true;
        return false;
    };
    // "did weight go down?", "sales went up", "did it drop?": phrasal and
    // plain verbs of change are such a verb too.
    auto phrasal_change = [&](std::size_t i, std::string_view w) {
        static constexpr std::string_view kMove[] = {"go", "goes", "went", "gone", "going", "come", "comes", "came"};
        static constexpr std::string_view kPlain[] = {"drop", "drops", "dropped", "fall", "falls", "fell",
                                                      "rise", "rises", "rose", "decline", "declines", "declined"};
        if (std::find(std::begin(kPlain), std::end(kPlain), w) != std::end(kPlain)) return true;
        return std::find(std::begin(kMove), std::end(kMove), w) != std::end(kMove) &&
               (word_at(s, i + 1, "up") || word_at(s, i + 1, "down"));
    };
    std::size_t change_at = s.n;
    bool change_up = false;
    bool change_vague = false;
    // "Are they doing better than average?": better is higher for scores and
    // lower for times or errors, so such a word alone leaves the side open.
    bool vague = false;
    // Times measured, and no speed or rate: "faster" means a lower time.
    static constexpr std::string_view kTimes[] = {"time", "times", "ms", "millisecond", "milliseconds", "second",
                                                  "seconds", "sec", "secs", "minute", "minutes", "min", "mins",
                                                  "hour", "hours", "hr", "hrs", "latency", "duration", "durations",
                                                  "wait", "waits", "waiting"};
    static constexpr std::string_view kSpeeds[] = {"speed", "speeds", "velocity", "mph", "kph", "throughput",
                                                   "per", "rate", "rates"};
    const bool timed = says_any_word(s.tokens, kTimes) && !says_any_word(s.tokens, kSpeeds);
    // "beats the old 3.5%", "tops last year's rate": a verb of winning is
    // higher, unless what is measured is better low (times, defects, costs).
    static constexpr std::string_view kLowIsGood[] = {
        "defect", "defects", "defective", "defectives", "error", "errors", "failure", "failures", "fault",
        "faults", "cost", "costs", "complaint", "complaints", "churn", "loss", "losses", "death", "deaths",
        "mortality", "crash", "crashes", "accident", "accidents", "injury", "injuries", "returns", "scrap",
        "rejects", "rejected", "dropout", "dropouts", "abandoned", "bounce", "price", "prices", "pollution",
        "latency", "delay", "delays", "golf", "strokes", "handicap", "pain", "relapse", "infections"};
    const bool low_is_good = timed || says_any_word(s.tokens, kLowIsGood);
    // "Surpass" and "outsell" are higher whatever is measured.
    auto wins = [](std::string_view w) {
        for (std::string_view v : {"beat", "beats", "beating", "outdo", "outdoes", "outdid"})
            if (w == v) return true;
        return false;
    };
    auto surpasses = [](std::string_view w) {
        for (std::string_view v : {"surpass", "surpasses", "surpassed", "surpassing", "outsell", "outsells"})
            if (w == v) return true;
        return false;
    };
    auto scan = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const QuestionToken& t = s.tokens[i];
            if (t.kind == QuestionTokenKind::Symbol) {
                if (t.text == ">" || t.text == ">=") up = true;
                if (t.text == "<" || t.text == "<=") down = true;
                if (t.text == "≠" || t.text == "!=") two = true;
                if (t.text == ">" || t.text == ">=" || t.text == "<" || t.text == "<=") side_at = i;
                continue;
            }
            if (!is_word(t)) continue;
            // "a one-sided upper-tail test": "upper" names a side only beside "tail".
            if ((t.lower.starts_with("upper-tail") ||
                 (t.lower == "upper" && (word_at(s, i + 1, "tail") || word_at(s, i + 1, "tailed")))) &&
                !up && !down) {
                up = true;
                side_at = i;
                continue;
            }
            for (const std::string& w : split_at(t.lower, '-')) {
                if (two_samples && (std::find(std::begin(kChange), std::end(kChange), w) != std::end(kChange) ||
                                    lower_as_verb(i, w) || phrasal_change(i, w))) {
                    if (!change) {
                        change_at = i;
                        // "improved the times": better, which is lower for times.
                        change_vague = w.starts_with("impro") && low_is_good;
                        change_up = w.starts_with("incr") || w.starts_with("rais") || w.starts_with("impro") ||
                                    w.starts_with("boost") || w.starts_with("ris") || w == "rose" ||
                                    word_at(s, i + 1, "up");
                    }
                    change = true;
                    continue;
                }
                const bool was = up || down;
                if ((w == "more" || w == "less") && i + 1 < s.n && is_word(s.tokens[i + 1]) &&
                    std::find(std::begin(kSteady), std::end(kSteady), s.tokens[i + 1].lower) != std::end(kSteady)) {
                    if (!tests_spread) vague = true;
                    else {
                        if (!was) side_at = i;
                        ((w == "more") ? down : up) = true;
                    }
                    continue;
                }
                if (w == "better" || w.starts_with("outperform")) vague = true;
                // "a worse error rate" is a higher one: of a measure better low, "worse" says no side here.
                if (w == "worse" && low_is_good) {
                    vague = true;
                    continue;
                }
                if (wins(w) || surpasses(w)) {
                    if (low_is_good && !surpasses(w)) vague = true;
                    else {
                        if (!was) side_at = i;
                        up = true;
                    }
                }
                // "is A preferred?": a preference, like "better", says no side of the scale.
                if (w == "preferred" || w == "prefer" || w == "favoured" || w == "favored") vague = true;
                // "faster" is lower for times and higher for speeds.
                if (w == "faster" || w == "quicker" || w == "slower") {
                    if (!timed) vague = true;
                    else ((w == "slower") ? up : down) = true;
                }
                // "a positive correlation", "negatively associated": the sign of
                // a relation names the side of a test of it.
                if ((w == "positive" || w == "positively" || w == "negative" || w == "negatively") && i + 1 < s.n &&
                    is_word(s.tokens[i + 1])) {
                    const std::string next = normalize_word(s.tokens[i + 1].lower);
                    for (std::string_view r : {"correlation", "correlated", "association", "associated",
                                               "relationship", "related", "relation", "trend", "slope"})
                        if (next == r) (w.starts_with("pos") ? up : down) = true;
                }
                if ((w == "positive" || w == "negative") && relation_said_signed(s, i)) (w == "positive" ? up : down) = true;
                // "left eye", "right hand": a side of the body or a place; only
                // "left-tailed", "right tail" and the like name a tail.
                if ((w == "left" || w == "right") && !names_a_tail(s, i)) continue;
                for (std::string_view u : kUp) up = up || w == u;
                for (std::string_view d : kDown) down = down || w == d;
                for (std::string_view u : kUpAsWritten) up = up || w == u;
                for (std::string_view d : kDownAsWritten) down = down || w == d;
                if (!was && (up || down)) side_at = i;
                for (std::string_view d : kTwo) two = two || w == d;
                // "is the machine overfilling?", "are bags underweight?": an
                // over- or under- word of amount names the side by its prefix.
                // "under-filling" is written with a hyphen as often as without.
                std::string joined = w;
                if ((w == "over" || w == "under") && t.lower.starts_with(w + "-")) joined = w + t.lower.substr(w.size() + 1);
                for (std::string_view stem : {"fill", "weigh", "charg", "estimat", "stat", "spend", "spent",
                                              "perform", "dos", "paid", "pay"}) {
                    const bool over = joined.starts_with("over") && std::string_view(joined).substr(4).starts_with(stem);
                    const bool under = joined.starts_with("under") && std::string_view(joined).substr(5).starts_with(stem);
                    if (!was && (over || under)) side_at = i;
                    up = up || over;
                    down = down || under;
                }
                // "lesss", "grater": a word of no capability one edit from a word of a side.
                if (char_count(w) < 5 || s.index.idf.contains(w) || s.index.idf.contains(normalize_word(w))) continue;
                for (std::string_view u : kUp) up = up || misspelling_of(w, u);
                for (std::string_view d : kDown) down = down || misspelling_of(w, d);
            }
        }
    };
    scan(0, s.n);
    // Both sides written, one in the null and one in the alternative: the alternative's is the test's.
    if (up && down) {
        if (const int sign = sign_of_written_alternative(s); sign != 0) {
            up = sign == 1;
            down = sign == -1;
            two = sign == 2;
        }
    }
    // "The variances look different ... Is downtown higher?": the question
    // that ends the text names one side and no other; the words before it
    // describe the setting.
    if (two && (up || down) && s.n >= 2 && s.tokens[s.n - 1].text == "?") {
        std::size_t from = s.n - 1;
        while (from > 0 && !sentence_end(s.tokens[from - 1])) --from;
        // The side is the first list's only: a later list's label there ("is
        // south higher?") turns it round, which this rule does not read.
        std::vector<std::string> labels;
        for (std::size_t i = 0; i + 1 < s.n; ++i) {
            if (!is_word(s.tokens[i])) continue;
            std::size_t j = i + 1;
            if (s.tokens[j].text == ":" || s.tokens[j].text == "=") ++j;
            const bool list = j < s.n && (s.tokens[j].kind == QuestionTokenKind::List ||
                                          (s.tokens[j].kind == QuestionTokenKind::Number && j + 2 < s.n &&
                                           s.tokens[j + 1].text == "," && s.tokens[j + 2].kind == QuestionTokenKind::Number));
            if (list) labels.push_back(s.tokens[i].lower);
        }
        for (std::size_t i = from; i < s.n; ++i)
            if (is_word(s.tokens[i]) && std::find(labels.begin() + (labels.empty() ? 0 : 1), labels.end(), s.tokens[i].lower) != labels.end())
                from = s.n;
        up = down = two = false;
        side_at = s.n;
        scan(from, s.n);
        if (!up && !down) {
            up = down = two = false;
            side_at = s.n;
            scan(0, s.n);
        }
    }
    // "... one courier is way more erratic. Is there a difference in average
    // time?": a closing question about a difference and no side asks about
    // both sides; a side word in the setting before it describes the data.
    if ((up || down) && !two && side_at < s.n && s.n >= 2 && s.tokens[s.n - 1].text == "?") {
        std::size_t from = s.n - 1;
        while (from > 0 && !sentence_end(s.tokens[from - 1])) --from;
        bool differs = false;
        for (std::size_t i = from; i < s.n; ++i)
            for (std::string_view w : {"difference", "differences", "differ", "differs", "different"})
                differs = differs || word_at(s, i, w);
        if (differs && side_at < from) {
            const bool was_up = up, was_down = down, was_vague = vague;
            up = down = false;
            scan(from, s.n);
            if (!up && !down) {
                two = true;
                side_at = s.n;
            } else {
                up = was_up;
                down = was_down;
                vague = was_vague;
            }
        }
    }
    // "one-tailed upper", "lower one-sided": a side word beside the number of
    // tails names the side; "one-sided" with no side read at all leaves it
    // open, since the two-sided default would answer another question.
    bool one_sided = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        const bool one = w == "one-sided" || w == "one-tailed" || w == "one-tail" || w == "onesided" ||
                         ((w == "sided" || w == "tailed") && i >= 2 && s.tokens[i - 1].text == "-" &&
                          s.tokens[i - 2].text == "1") ||
                         (w == "one" && (word_at(s, i + 1, "sided") || word_at(s, i + 1, "tailed")));
        if (!one) continue;
        one_sided = true;
        // "one tailed (upper)": the side may stand in brackets after the run.
        const std::size_t bracketed = i + 2 < s.n && s.tokens[i + 2].text == "(" ? i + 3 : i - 1;
        for (std::size_t k : {i + 1, i + 2, i - 1, bracketed}) {
            if (k >= s.n || up || down) continue;
            if (word_at(s, k, "upper")) up = true;
            if (word_at(s, k, "lower")) down = true;
            if (up || down) side_at = k;
        }
    }
    if (one_sided && !up && !down && !change) {
        s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
        return;
    }
    // "Which class waits longer?": asking which of two samples is no side.
    if (two_samples && (up || down) && side_at < s.n) {
        std::size_t from = side_at;
        while (from > 0 && !sentence_end(s.tokens[from - 1])) --from;
        if (word_at(s, from, "which")) {
            up = down = false;
            vague = true;
        }
    }
    if (change && !up && !down) {
        // "Did the new drug lower it?" with the lists labelled old and new:
        // the sample the verb is said of sets the side.
        int order = compared_sample_order(s, change_at, true, !change_vague);
        if (order == 0 && !change_vague) order = difference_time_order(s);
        // "did the physio improve pain?": of a measure better low, an
        // improvement is a fall, which the verb alone does not say.
        const bool improves_low = low_is_good && s.tokens[change_at].lower.starts_with("impro");
        if ((order != 1 && order != -1) || improves_low) {
            s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
            return;
        }
        s.placed.insert_or_assign(in.symbol, InputValue::text(change_up == (order == 1) ? *upper : *lower));
        return;
    }
    if (vague && !up && !down) {
        s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
        return;
    }
    if (up == down) {
        if (up && !two) s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
        // "H1: p ≠ p0", "do the means differ": no side named, both sides meant.
        if (!up && two && both) s.placed.insert_or_assign(in.symbol, InputValue::text(*both));
        return;
    }
    if (two && both) {
        s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
        return;
    }
    if (two_samples && side_at < s.n) {
        const int order = compared_sample_order(s, side_at);
        if (order == 2) {
            s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
            return;
        }
        if (order == -1) up = !up;
    }
    s.placed.insert_or_assign(in.symbol, InputValue::text(up ? *upper : *lower));
}

// The words an input's meaning gives a choice in brackets right after it:
// "pooled" is "equal variances" in "welch (unequal variances) or pooled
// (equal variances)". Empty when the meaning gives none.
std::string choice_gloss(std::string_view meaning, std::string_view choice) {
    const std::string m = lower_text(meaning);
    const std::string c = lower_text(choice) + " (";
    std::size_t at = m.find(c);
    while (at != std::string::npos && at > 0 && std::isalnum(static_cast<unsigned char>(m[at - 1])))
        at = m.find(c, at + 1);
    if (at == std::string::npos) return {};
    const std::size_t open = at + c.size();
    const std::size_t close = m.find(')', open);
    if (close == std::string::npos) return {};
    return m.substr(open, close - open);
}

// "equal population variances", "the variances are (not) equal", "the same
// variance", "different variances": a two-word gloss of a choice said with a
// word between, turned round after a verb of being, or with "same" for
// "equal" and "different" for "unequal". A negation inside the turned phrase
// or before it negates the choice. Exact writings are found elsewhere.
void loose_gloss_choices(const ProcedureInput& in, std::size_t c, Tokens tokens, std::vector<NegatedChoice>& out) {
    const std::string gloss = choice_gloss(in.meaning, in.choices[c]);
    // Plain words only: a name ("Levene's original", "Brown-Forsythe") is said as written.
    if (std::any_of(gloss.begin(), gloss.end(), [](char ch) { return ch == '\'' || ch == '-'; })) return;
    if (in.meaning.find(gloss) == std::string::npos) return;  // written with capitals
    const std::vector<std::string> pw = phrase_words(gloss);
    if (pw.size() != 2) return;
    static constexpr std::string_view kNegations[] = {"not", "no", "dont", "doesnt", "without", "never", "cannot",
                                                      "arent", "isnt", "werent", "wasnt", "shouldnt"};
    static constexpr std::string_view kBefore[] = {"assume", "assuming", "assumed", "assumption", "of", "the", "that",
                                                   "use", "using", "be", "to", "two", "both", "their", "its"};
    static constexpr std::string_view kLink[] = {"are", "is", "were", "was", "be", "assumed", "taken", "believed",
                                                 "known", "to", "both", "all", "roughly", "approximately", "about"};
    auto one_of = [](std::span<const std::string_view> set, std::string_view w) {
        return std::find(set.begin(), set.end(), w) != set.end();
    };
    auto word = [&](std::size_t i) {
        return i < tokens.size() && is_word(tokens[i]) ? normalize_word(without_apostrophes(tokens[i].lower)) : std::string();
    };
    const std::string adj = normalize_word(pw[0]), noun = normalize_word(pw[1]);
    auto is_adj = [&](const std::string& w, bool& synonym) {
        synonym = (adj == "equal" && w == "same") || (adj == "unequal" && w == "different");
        return w == adj || synonym;
    };
    auto is_noun = [&](const std::string& w) { return !w.empty() && (w == noun || w + "s" == noun || w == noun + "s"); };
    auto negated_before = [&](std::size_t at) -> std::optional<std::size_t> {
        for (std::size_t k = at; k > 0 && at - k < 4; --k) {
            const std::string w = word(k - 1);
            if (one_of(kNegations, w)) return k - 1;
            if (!one_of(kBefore, w)) break;
        }
        return std::nullopt;
    };
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        bool synonym = false;
        const std::string w = word(at);
        if (is_adj(w, synonym)) {
            // "equal population variances": up to two plain words between.
            for (std::size_t k = at + 1; k < tokens.size() && k <= at + 3; ++k) {
                const std::string v = word(k);
                if (v.empty() || one_of(kNegations, v)) break;
                if (!is_noun(v)) continue;
                if (k == at + 1 && !synonym) break;  // the exact writing
                out.push_back({&in, c, negated_before(at)});
                break;
            }
        } else if (is_noun(w)) {
            // "the variances are not assumed equal"
            std::optional<std::size_t> negation = negated_before(at);
            std::size_t k = at + 1;
            bool linked = false;
            for (; k < tokens.size() && k <= at + 4; ++k) {
                const std::string v = word(k);
                if (one_of(kLink, v)) linked = true;
                else if (one_of(kNegations, v) && v != "without") negation = k;
                else break;
            }
            bool syn = false;
            if (linked && is_adj(word(k), syn)) out.push_back({&in, c, negation});
        }
    }
}

// "don't assume equal variances", "without assuming equal variances", "do
// not pool", "equal variances not assumed": a negated choice of a two-way
// choice names the other one. The negation stands right before the choice's
// words (or its bracketed gloss), with only words of assuming or using
// between, or right after them ("not assumed", "are not assumed").
}  // namespace

std::vector<NegatedChoice> negated_choices(const Procedure& procedure, Tokens tokens) {
    std::vector<NegatedChoice> out;
    static constexpr std::string_view kNegations[] = {"not", "no", "dont", "doesnt", "without", "never", "cannot", "arent", "isnt", "shouldnt"};
    static constexpr std::string_view kBetween[] = {"assume", "assuming", "assumed", "assumption", "of", "the", "that", "use", "using", "be", "to"};
    auto one_of = [](std::span<const std::string_view> set, std::string_view w) {
        return std::find(set.begin(), set.end(), w) != set.end();
    };
    auto word = [&](std::size_t i) { return is_word(tokens[i]) ? without_apostrophes(tokens[i].lower) : std::string(); };
    if (std::none_of(procedure.inputs.begin(), procedure.inputs.end(), [](const ProcedureInput& in) {
            return in.type == "choice" && in.choices.size() == 2;
        }))
        return out;
    // The question's words in index form, once for every phrase compared.
    std::vector<std::string> normalized(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) normalized[i] = normalize_word(word(i));
    // "pool" for "pooled", "variance" for "variances" (both in index form).
    auto same = [](const std::string& x, const std::string& y) {
        const std::string& a = x.size() > y.size() ? y : x;
        const std::string& b = x.size() > y.size() ? x : y;
        return a == b || (!a.empty() && (b == a + "ed" || b == a + "ing"));
    };
    for (const ProcedureInput& in : procedure.inputs) {
        if (in.type != "choice" || in.choices.size() != 2) continue;
        for (std::size_t c = 0; c < 2; ++c) {
            for (const std::string& phrase : {in.choices[c], choice_gloss(in.meaning, in.choices[c])}) {
                std::vector<std::string> pw = phrase_words(phrase);
                if (pw.empty()) continue;
                for (std::string& w : pw) w = normalize_word(w);
                for (std::size_t at = 0; at + pw.size() <= tokens.size(); ++at) {
                    bool match = true;
                    for (std::size_t k = 0; k < pw.size() && match; ++k) match = same(normalized[at + k], pw[k]);
                    if (!match) continue;
                    std::size_t negation = tokens.size();
                    for (std::size_t k = at; k > 0 && at - k < 4; --k) {
                        const std::string w = word(k - 1);
                        if (one_of(kNegations, w)) { negation = k - 1; break; }
                        if (!one_of(kBetween, w)) break;
                    }
                    for (std::size_t k = at + pw.size(); negation == tokens.size() && k < tokens.size() && k < at + pw.size() + 2; ++k) {
                        const std::string w = word(k);
                        if (one_of(kNegations, w) && w != "without" && w != "no") negation = k;
                        else if (w != "are" && w != "is" && w != "were" && w != "was") break;
                    }
                    out.push_back({&in, c, negation == tokens.size() ? std::nullopt : std::optional<std::size_t>(negation)});
                }
            }
            loose_gloss_choices(in, c, tokens, out);
        }
    }
    return out;
}

namespace {

// The other choice of a two-way choice the question writes only negated,
// when the other one is not written plainly either; null otherwise.
const std::string* choice_by_negation(const Procedure& procedure, Tokens tokens, const ProcedureInput& in) {
    bool negated[2] = {false, false};
    bool plain[2] = {false, false};
    for (const NegatedChoice& n : negated_choices(procedure, tokens)) {
        if (n.input != &in) continue;
        (n.negation ? negated : plain)[n.choice] = true;
    }
    for (std::size_t c = 0; c < 2; ++c)
        if (negated[c] && !plain[c] && !negated[1 - c] && !plain[1 - c]) return &in.choices[1 - c];
    return nullptr;
}

// The one choice of a two-way choice written plainly, though not word for
// word ("equal population variances", "the variances are equal"), when
// neither choice is also written negated or the other plainly.
const std::string* choice_said_loosely(const Procedure& procedure, Tokens tokens, const ProcedureInput& in) {
    if (in.choices.size() != 2) return nullptr;
    bool negated[2] = {false, false};
    bool plain[2] = {false, false};
    for (const NegatedChoice& n : negated_choices(procedure, tokens))
        if (n.input == &in && n.negation) negated[n.choice] = true;
    std::vector<NegatedChoice> loose;
    for (std::size_t c = 0; c < 2; ++c) loose_gloss_choices(in, c, tokens, loose);
    for (const NegatedChoice& n : loose) (n.negation ? negated : plain)[n.choice] = true;
    // "Welch's method": a choice named after a person, written in the possessive.
    for (std::size_t c = 0; c < 2; ++c)
        for (const QuestionToken& t : tokens)
            if (is_word(t) && (t.lower == lower_text(in.choices[c]) + "'s" || t.lower == lower_text(in.choices[c]) + "’s"))
                plain[c] = true;
    for (std::size_t c = 0; c < 2; ++c)
        if (plain[c] && !negated[c] && !plain[1 - c] && !negated[1 - c]) return &in.choices[c];
    return nullptr;
}

// Free numbers by the words around them, then the choices.
// "0 with probability 0.05, 1 with probability 0.35, ...", "1 came up 8 times,
// 2 came up 11 times, ...", "120 units at $4.50, 80 units at $5.25": a run of
// value pairs joined each by the same word gives a list of values and a list
// of their probabilities, frequencies or weights. The joining word says which
// side is which: after "with", "in" or "came up" stands the companion, after
// "at" the value (a price or a score at which a count was taken).
void read_value_pairs(ReadState& s) {
    const ProcedureInput* values = nullptr;
    const ProcedureInput* companion = nullptr;
    int vectors = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        ++vectors;
        if (meaning_has(in, {"values"})) values = &in;
        else if (meaning_has(in, {"frequenc", "probabilit", "weight"})) companion = &in;
    }
    if (vectors != 2 || !values || !companion || s.placed.contains(values->symbol) ||
        s.placed.contains(companion->symbol))
        return;
    const bool chances = meaning_has(*companion, {"probabilit"});
    const bool counts = meaning_has(*companion, {"frequenc"});
    // "pays nothing with probability 0.6": the word is the value 0.
    auto nothing_at = [&](std::size_t i) {
        return i < s.n && chances && word_at(s, i, "nothing");
    };
    // "0 pts 55% of the time, 1 pt 5%": a percentage beside a value is its chance.
    auto percent_at = [&](std::size_t i) {
        return chances && i < s.n && s.tokens[i].kind == QuestionTokenKind::Number && percent_mark(s, i) > 0;
    };
    // "homework 88 (weight 25%)", "bonds 3.2% with weight 0.4": beside weights a
    // percentage is a value or a weight like any other number.
    const bool weights = meaning_has(*companion, {"weight"});
    auto number_at = [&](std::size_t i) {
        return i < s.n && ((s.tokens[i].kind == QuestionTokenKind::Number && !s.used[i] &&
                            (weights || percent_mark(s, i) == 0 || percent_at(i))) ||
                           nothing_at(i));
    };
    auto value_of = [&](std::size_t i) {
        return nothing_at(i) ? 0.0 : percent_at(i) ? s.tokens[i].value / 100.0 : s.tokens[i].value;
    };
    auto separator = [&](std::size_t i) {
        return s.tokens[i].text == "," || s.tokens[i].text == ";" || s.tokens[i].lower == "and";
    };
    auto connector = [&](std::size_t i, bool inner) -> std::string {
        const std::string& w = s.tokens[i].lower;
        // "0 falls: 40 patients, 1 fall: 15", "mark 2 (3 students), mark 3 (7 students)":
        // a colon or a bracket after a value brings its companion, as "with" does;
        // between pairs they only mark labels.
        if (w == ":" || w == "(") return inner ? w : std::string();
        // "0 children - 12 households, 1 - 15": a spaced dash, unlike the range "1-15".
        if ((w == "-" || w == "–" || w == "—") && s.tokens[i].space_before) return inner ? std::string("-") : std::string();
        // "0 defects on 21 panels, 1 on 15", "0 seen by 15 people, 1 by 14", "size 6 sold 4 pairs":
        // words that bring a count after the value it counts.
        if ((w == "on" || w == "by" || w == "sold") && counts) return w;
        // "class A (28 pupils) averaged 6.5": the value after "averaged" is an average over the count before it.
        if ((w == "averaged" || w == "averaging") && weights) return "at";
        return w == "with" || w == "in" || w == "at" || w == "up" ? w : std::string();
    };
    // The number after `from` past a gap of at most `most` tokens without
    // numbers or a sentence end; the gap's joining word, and whether it parts pairs.
    struct Gap {
        std::size_t next = 0;
        std::string join;
        int joins = 0;
        bool parts = false;
    };
    // "64 in paper 1, 71 in paper 2": a number right after such a word numbers an item, it counts nothing.
    auto item_number_at = [&](std::size_t j) {
        static constexpr std::string_view kItems[] = {"paper", "round", "game", "match", "week", "day", "year",
                                                      "question", "part", "stage", "heat", "lane", "module", "unit"};
        return j > 0 && is_word(s.tokens[j - 1]) &&
               std::find(std::begin(kItems), std::end(kItems), s.tokens[j - 1].lower) != std::end(kItems);
    };
    auto gap_after = [&](std::size_t from, std::size_t most, bool inner) -> std::optional<Gap> {
        Gap g;
        for (std::size_t j = from + 1; j < s.n && j <= from + most + 1; ++j) {
            if (s.tokens[j].kind == QuestionTokenKind::Number || nothing_at(j)) {
                if (!number_at(j) || (inner && item_number_at(j))) return std::nullopt;
                g.next = j;
                return g;
            }
            if (s.tokens[j].kind == QuestionTokenKind::List || s.tokens[j].text == "." || s.tokens[j].text == "?")
                return std::nullopt;
            if (separator(j)) g.parts = true;
            if (const std::string c = connector(j, inner); !c.empty()) {
                g.join = c;
                ++g.joins;
            }
        }
        return std::nullopt;
    };
    // "size 38 sold 5 times, 39 sold 9 times", "1 ten times, 2 eight times":
    // a count followed by "times" is the frequency of the value before it,
    // whatever words stand between them.
    auto times_after = [&](std::size_t k) {
        return counts && k + 1 < s.n && word_at(s, k + 1, "times") &&
               s.tokens[k].value == std::trunc(s.tokens[k].value);
    };
    std::vector<std::pair<std::size_t, std::size_t>> best;
    std::string best_join;
    int runs = 0;
    // Only words between a value and its chance: "1 car 0.30" after "0 cars
    // with probability 0.15" says the pair as the first one did.
    auto words_only = [&](std::size_t from, std::size_t to) {
        if (to - from > 3) return false;
        for (std::size_t j = from + 1; j < to; ++j)
            if (!is_word(s.tokens[j])) return false;
        return true;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!number_at(i)) continue;
        std::vector<std::pair<std::size_t, std::size_t>> pairs;
        std::string join;
        std::size_t left = i;
        while (true) {
            auto inner = gap_after(left, chances ? 6 : 5, true);
            if (inner && inner->joins == 0 && times_after(inner->next)) {
                inner->join = "times";
                inner->joins = 1;
            }
            if (inner && !inner->parts && (percent_at(left) != percent_at(inner->next))) {
                // A percentage on one side marks the chance, whatever word joins them:
                // "28% have 0 kids", "3 pts 10%".
                inner->join = percent_at(left) ? "%before" : "%after";
                inner->joins = 1;
            } else if (inner && (percent_at(left) || percent_at(inner->next))) {
                break;
            } else if (inner && chances && !inner->parts) {
                // "4 eggs in a day with chance 0.1": "with" brings the chance.
                if (inner->joins == 2 && inner->join == "with") inner->joins = 1;
                if (inner->joins == 0 && join == "with" && words_only(left, inner->next)) {
                    inner->join = join;
                    inner->joins = 1;
                }
            }
            if (!inner || inner->parts || inner->joins != 1 || (!join.empty() && inner->join != join)) break;
            join = inner->join;
            pairs.emplace_back(left, inner->next);
            const auto outer = gap_after(inner->next, 8, false);
            // "eighty with weight two seventy with weight three": said aloud,
            // pairs follow each other with no comma between them.
            const bool abutting = outer && outer->next == inner->next + 1;
            if (!outer || !(outer->parts || abutting) || outer->joins != 0) break;
            left = outer->next;
        }
        if (pairs.size() < 2) continue;
        ++runs;
        best = pairs;
        best_join = join;
        i = pairs.back().second;
    }
    if (runs != 1) return;
    const bool companion_first = best_join == "at" || best_join == "%before";
    std::vector<std::size_t> value_at, companion_at;
    for (auto [l, r] : best) {
        value_at.push_back(companion_first ? r : l);
        companion_at.push_back(companion_first ? l : r);
    }
    double total = 0.0;
    for (std::size_t k : companion_at) {
        const double c = value_of(k);
        if (c < 0) return;
        if (counts && c != std::trunc(c)) return;
        total += c;
    }
    // "$100 with probability 0.01, $20 with probability 0.05 and nothing
    // otherwise": the one value said to come otherwise takes the rest.
    std::optional<std::size_t> otherwise_at;
    double rest = 0.0;
    if (chances && total < 1.0 - 1e-9) {
        const std::size_t end = std::max(best.back().first, best.back().second);
        bool parted = false;
        for (std::size_t j = end + 1; j < s.n && j <= end + 4; ++j) {
            if (separator(j)) parted = true;
            if (!number_at(j) || percent_at(j)) {
                if (s.tokens[j].kind == QuestionTokenKind::Number || sentence_end(s.tokens[j])) break;
                continue;
            }
            if (parted && (word_at(s, j + 1, "otherwise") || word_at(s, j + 1, "else"))) otherwise_at = j;
            break;
        }
        if (!otherwise_at) return;
        rest = std::round((1.0 - total) * 1e12) / 1e12;
        // "... and $0 otherwise (probability 0.94)": the rest said again.
        for (std::size_t j = *otherwise_at + 2; j < s.n && j <= *otherwise_at + 5 && !sentence_end(s.tokens[j]); ++j)
            if (s.tokens[j].kind == QuestionTokenKind::Number && !s.used[j]) {
                if (std::abs(value_of(j) - rest) < 1e-9) s.used[j] = true;
                break;
            }
    } else if (chances && std::abs(total - 1.0) > 1e-9) {
        return;
    }
    // "lose $50 with probability 0.2": an outcome said as a loss is a
    // negative value of a gain.
    auto lost_at = [&](std::size_t k) {
        if (!chances || nothing_at(k)) return false;
        std::size_t b = k;
        if (b > 0 && is_currency_sign(s.tokens[b - 1].text)) --b;
        for (std::string_view w : {"lose", "loses", "losing", "lost", "loss"})
            if (b > 0 && word_at(s, b - 1, w)) return true;
        return b > 1 && word_at(s, b - 1, "of") && (word_at(s, b - 2, "loss") || word_at(s, b - 2, "losses"));
    };
    // Only beside outcomes that are not losses: "lose 1 game, lose 2 games"
    // counts what is lost.
    const bool mixed = std::any_of(value_at.begin(), value_at.end(), lost_at) &&
                       !std::all_of(value_at.begin(), value_at.end(), lost_at);
    auto place_list = [&](const ProcedureInput& in, const std::vector<std::size_t>& at) {
        json::Value v = json::Value::array(), w = json::Value::array();
        for (std::size_t k : at) {
            // A weight written as a percentage is its share.
            if (&in == companion && weights && !nothing_at(k) && percent_mark(s, k) != 0) {
                v.push_back(json::Value(value_of(k) / 100.0));
                w.push_back(json::Value::from_double(value_of(k) / 100.0));
                s.used[k] = true;
                continue;
            }
            const bool lost = &in == values && mixed && lost_at(k) && value_of(k) > 0;
            v.push_back(json::Value(lost ? -value_of(k) : value_of(k)));
            std::optional<json::Value> negated = lost ? json::Value::from_number_text("-" + s.tokens[k].text) : std::nullopt;
            w.push_back(nothing_at(k) ? json::Value(0)
                        : lost        ? (negated ? std::move(*negated) : json::Value(-value_of(k)))
                        : percent_at(k) ? json::Value(value_of(k))
                                      : written_number(s.tokens[k]));
            s.used[k] = true;
        }
        if (otherwise_at) {
            const bool value_side = &in == values;
            v.push_back(json::Value(value_side ? value_of(*otherwise_at) : rest));
            w.push_back(value_side ? (nothing_at(*otherwise_at) ? json::Value(0) : written_number(s.tokens[*otherwise_at]))
                                   : json::Value(rest));
            s.used[*otherwise_at] = true;
        }
        s.place(in.symbol, InputValue::of_json(std::move(v)), std::move(w));
    };
    place_list(*values, value_at);
    place_list(*companion, companion_at);
}

// The share cut from each end of a trimmed mean said as a fraction ("one
// quarter", "a tenth", "1/6") or as the same percentage said twice ("a 20%
// trimmed mean, 20% off each end", "drop the top 10% and the bottom 10%").
// Two different shares leave it open.
void read_trim_share(ReadState& s) {
    const ProcedureInput* share = only_input(s, [](const ProcedureInput& in) {
        return in.type == "number" && meaning_has(in, {"proportion cut from each end"});
    });
    if (!share || s.placed.contains(share->symbol)) return;
    static constexpr std::pair<std::string_view, double> kParts[] = {
        {"third", 1.0 / 3}, {"quarter", 0.25}, {"fourth", 0.25}, {"fifth", 0.2}, {"sixth", 1.0 / 6},
        {"eighth", 0.125},  {"tenth", 0.1},    {"twentieth", 0.05}};
    std::optional<double> found;
    std::vector<std::size_t> at;
    int percents = 0, fractions = 0;
    auto take = [&](double x, std::initializer_list<std::size_t> tokens) {
        if (found && std::fabs(*found - x) > 1e-12) return false;
        found = x;
        at.insert(at.end(), tokens);
        ++(tokens.size() == 1 ? percents : fractions);
        return true;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.used[i]) continue;
        const QuestionToken& t = s.tokens[i];
        // "one quarter", "a tenth"
        const bool one = word_at(s, i, "a") || word_at(s, i, "one") ||
                         (t.kind == QuestionTokenKind::Number && t.value == 1.0 && s.spelled[i]);
        if (one && i + 1 < s.n && is_word(s.tokens[i + 1])) {
            for (const auto& [w, x] : kParts)
                if (s.tokens[i + 1].lower == w && !take(x, {i, i + 1})) return;
            continue;
        }
        if (t.kind != QuestionTokenKind::Number) continue;
        // "1/6": a whole over a larger whole, written without blanks.
        if (i + 2 < s.n && s.tokens[i + 1].text == "/" && !s.tokens[i + 1].space_before && free_number_at(s, i + 2) &&
            !s.tokens[i + 2].space_before && t.value >= 1 && t.value == std::trunc(t.value) &&
            s.tokens[i + 2].value > 2 * t.value && s.tokens[i + 2].value == std::trunc(s.tokens[i + 2].value)) {
            if (!take(t.value / s.tokens[i + 2].value, {i, i + 1, i + 2})) return;
            i += 2;
            continue;
        }
        if (const std::size_t pm = percent_mark(s, i); pm > 0 && free_number_at(s, i)) {
            if (!(t.value > 0 && t.value < 50) || !take(t.value / 100.0, {i})) return;
            for (std::size_t k = 1; k <= pm; ++k) at.push_back(i + k);
        }
    }
    // One share said once in digits is read as any other value is.
    if (!found || (fractions == 0 && percents < 2)) return;
    s.place(share->symbol, InputValue::real(*found), json::Value::from_double(*found));
    for (std::size_t k : at) s.used[k] = true;
}

// The full name of a unit of time written short ("min", "hr"); any other word as it is.
std::string time_unit_name(const std::string& w) {
    if (w == "min" || w == "mins") return "minute";
    if (w == "hr" || w == "hrs") return "hour";
    if (w == "sec" || w == "secs") return "second";
    if (w == "wk" || w == "wks") return "week";
    return w;
}

// "reliability over one year (8,760 hours)", "one year of continuous
// running, that is 8760 hours", "a full year of 8760 h": a period in words
// restated as a number of the units of time the question works in is the
// time the item must run. Only beside a stated mean life, failure rate or
// characteristic life, and only one such restatement.
void read_period_restated_in_units(ReadState& s) {
    const ProcedureInput* time = nullptr;
    bool life = false;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type == "number" && in.symbol == "t" && meaning_has(in, {"time"}) && !s.placed.contains(in.symbol)) time = &in;
        life = life || meaning_has(in, {"failure rate"}) || meaning_has(in, {"characteristic life"});
    }
    if (!time || !life) return;
    static constexpr std::string_view kPeriod[] = {"year", "years", "month", "months", "week", "weeks", "day", "days", "shift"};
    static constexpr std::string_view kUnit[] = {"hours", "hour", "h", "hrs", "hr", "cycles", "days", "minutes", "min",
                                                 "km", "miles", "kilometres", "kilometers", "operations", "starts"};
    auto among = [&](std::size_t k, const auto& words) {
        return k < s.n && is_word(s.tokens[k]) && std::find(std::begin(words), std::end(words), s.tokens[k].lower) != std::end(words);
    };
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!among(i, kPeriod)) continue;
        // "one year", "a full year", "a 2-year": the period is said in words, not by a free number.
        if (i > 0 && free_number_at(s, i - 1)) continue;
        for (std::size_t k = i + 1; k < s.n && k <= i + 7; ++k) {
            if (sentence_end(s.tokens[k])) break;
            if (s.tokens[k].kind != QuestionTokenKind::Number) continue;
            if (!free_number_at(s, k) || !among(k + 1, kUnit)) break;
            // "(8,760 hours)", "of 8760 hours", "that is 8760 hours", "i.e. 8760 h".
            const bool restated = s.tokens[k - 1].text == "(" || word_at(s, k - 1, "of") || word_at(s, k - 1, "is") ||
                                  word_at(s, k - 1, "e") || word_at(s, k - 1, "ie") || s.tokens[k - 1].text == ".";
            if (!restated) break;
            if (found && *found != k) return;  // two restatements: which one is meant is not clear
            found = k;
            break;
        }
    }
    if (!found) return;
    s.place(time->symbol, InputValue::real(s.tokens[*found].value), written_number(s.tokens[*found]));
    s.used[*found] = true;
}

// "3 per million hours", "5 failures per 100,000 operating hours": a failure
// rate told as a count over a round stretch of time is the count divided by
// the stretch, in the unit of that time. The count alone is no rate.
void read_failure_rate_per_stretch(ReadState& s) {
    const ProcedureInput* rate = only_input_with(s, {"failure rate"});
    if (!rate) return;
    static constexpr std::string_view kUnits[] = {"second", "minute", "hour", "day", "week", "month", "year",
                                                  "cycle", "mile", "kilometre", "kilometer", "km"};
    auto unit_at = [&](std::size_t k) {
        if (k >= s.n || !is_word(s.tokens[k])) return false;
        std::string w = s.tokens[k].lower;
        if (w.size() > 3 && w.back() == 's') w.pop_back();
        w = time_unit_name(w);
        return std::find(std::begin(kUnits), std::end(kUnits), w) != std::end(kUnits);
    };
    auto scale_word = [](std::string_view w) -> double {
        if (w == "thousand") return 1e3;
        if (w == "million") return 1e6;
        if (w == "billion") return 1e9;
        return 0.0;
    };
    std::optional<std::size_t> count_at, stretch_at;
    double stretch = 0.0;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0 || s.tokens[i].value <= 0) continue;
        std::size_t j = i + 1;
        // One word may say what is counted: "3 failures per ...".
        if (is_word(s.tokens[j]) && !word_at(s, j, "per") && j + 1 < s.n) ++j;
        if (!word_at(s, j, "per") && !word_at(s, j, "every")) continue;
        std::size_t k = j + 1;
        if (word_at(s, k, "a") || word_at(s, k, "one")) ++k;
        double many = 0.0;
        std::optional<std::size_t> many_at;
        if (k < s.n && is_word(s.tokens[k]) && scale_word(s.tokens[k].lower) > 0) {
            many = scale_word(s.tokens[k].lower);
            ++k;
        } else if (free_number_at(s, k) && percent_mark(s, k) == 0 && s.tokens[k].value >= 10) {
            many = s.tokens[k].value;
            many_at = k;
            ++k;
            // "per 10 thousand hours"
            if (k < s.n && is_word(s.tokens[k]) && scale_word(s.tokens[k].lower) > 0) many *= scale_word(s.tokens[k++].lower);
        }
        if (many <= 0) continue;
        // One word may say how the time is spent: "per 100,000 operating hours".
        if (!unit_at(k) && !(k + 1 < s.n && is_word(s.tokens[k]) && unit_at(k + 1))) continue;
        if (count_at) return;  // two such rates: which one is meant is not clear
        count_at = i;
        stretch_at = many_at;
        stretch = many;
    }
    if (!count_at) return;
    s.place(rate->symbol, InputValue::real(s.tokens[*count_at].value / stretch));
    s.used[*count_at] = true;
    if (stretch_at) s.used[*stretch_at] = true;
}

// Seconds in a unit of time of a fixed length; 0 for a month or a year,
// whose lengths vary, and for any other word.
double seconds_in(std::string_view unit) {
    if (unit == "second") return 1;
    if (unit == "minute") return 60;
    if (unit == "hour") return 3600;
    if (unit == "day") return 86400;
    if (unit == "week") return 604800;
    return 0;
}

// "P(X=0) = 0.2, P(X=1) = 0.5, P(X=2) = 0.3": two or more chances of single
// values, written in probability notation for one variable, give the values
// and their probabilities of a capability that takes both as lists. Only when
// the chances add up to 1, so that no value is left unsaid.
bool read_point_probabilities(ReadState& s) {
    const ProcedureInput* values = nullptr;
    const ProcedureInput* chances = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        if (meaning_has(in, {"values"})) values = &in;
        else if (meaning_has(in, {"probabilit"})) chances = &in;
    }
    if (!values || !chances || s.placed.contains(values->symbol) || s.placed.contains(chances->symbol)) return false;
    auto text_at = [&](std::size_t k, std::string_view t) { return k < s.n && s.tokens[k].text == t; };
    auto number = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k]; };
    std::vector<std::size_t> value_at, chance_at, spans;
    std::string variable;
    double total = 0.0;
    for (std::size_t i = 0; i + 7 < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        if (!is_word(s.tokens[i]) || (w != "p" && w != "pr") || !text_at(i + 1, "(") || s.tokens[i + 1].space_before)
            continue;
        if (!is_word(s.tokens[i + 2]) || char_count(s.tokens[i + 2].text) != 1 || !text_at(i + 3, "=") || !number(i + 4) ||
            !text_at(i + 5, ")") || !(text_at(i + 6, "=") || text_at(i + 6, ":")) || !number(i + 7))
            continue;
        if (!variable.empty() && s.tokens[i + 2].text != variable) return false;
        variable = s.tokens[i + 2].text;
        const double c = s.tokens[i + 7].value;
        if (!(c >= 0 && c <= 1) || percent_mark(s, i + 7) > 0) return false;
        total += c;
        value_at.push_back(i + 4);
        chance_at.push_back(i + 7);
        spans.push_back(i);
        i += 7;
    }
    if (value_at.size() < 2 || std::abs(total - 1.0) > 1e-9) return false;
    auto place_list = [&](const ProcedureInput& in, const std::vector<std::size_t>& at) {
        json::Value v = json::Value::array(), w = json::Value::array();
        for (std::size_t k : at) {
            v.push_back(json::Value(s.tokens[k].value));
            w.push_back(written_number(s.tokens[k]));
        }
        s.place(in.symbol, InputValue::of_json(std::move(v)), std::move(w));
    };
    place_list(*values, value_at);
    place_list(*chances, chance_at);
    for (std::size_t i : spans)
        for (std::size_t k = i; k <= i + 7; ++k) s.used[k] = true;
    return true;
}

// "2.5 customers per 10 minutes ... in the next 10 minutes", "14 typos per
// 100 pages ... in 300 pages": a rate over a counted stretch gives the mean
// count of the stretch asked about, the rate times the asked stretch over
// its own, in the same unit. Only when the asked stretch is said once.
void read_rate_per_counted_stretch(ReadState& s) {
    const ProcedureInput* lam = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (is_scalar_type(in.type) && meaning_has(in, {"mean number of events"})) lam = &in;
    if (!lam || s.placed.contains(lam->symbol)) return;
    auto stem = [](std::string w) {
        if (w.size() > 3 && w.back() == 's') w.pop_back();
        return time_unit_name(w);
    };
    // A count and the unit after it: "10 minutes", "10-minute".
    auto unit_after = [&](std::size_t k) -> std::string {
        if (k + 1 < s.n && is_word(s.tokens[k + 1])) return stem(s.tokens[k + 1].lower);
        if (k + 2 < s.n && s.tokens[k + 1].text == "-" && is_word(s.tokens[k + 2])) return stem(s.tokens[k + 2].lower);
        return {};
    };
    std::optional<std::size_t> rate_at, per_at;
    std::string unit;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        for (std::size_t j = i + 1; j < s.n && j <= i + 3; ++j) {
            if (!is_word(s.tokens[j])) break;
            if (!word_at(s, j, "per") && !word_at(s, j, "every")) continue;
            if (!free_number_at(s, j + 1) || percent_mark(s, j + 1) > 0 || s.tokens[j + 1].value <= 1) break;
            const std::string u = unit_after(j + 1);
            if (u.size() < 2) break;
            if (rate_at) return;  // two such rates
            rate_at = i;
            per_at = j + 1;
            unit = u;
            break;
        }
    }
    if (!rate_at) return;
    std::optional<std::size_t> asked_at;
    for (std::size_t k = *per_at + 1; k < s.n; ++k) {
        if (!free_number_at(s, k) || percent_mark(s, k) > 0 || unit_after(k) != unit) continue;
        if (asked_at && s.tokens[*asked_at].value != s.tokens[k].value) return;  // two stretches asked about
        if (!asked_at) asked_at = k;
        else s.used[k] = true;
    }
    if (!asked_at) return;
    const double mean = s.tokens[*rate_at].value * s.tokens[*asked_at].value / s.tokens[*per_at].value;
    if (s.tokens[*asked_at].value == s.tokens[*per_at].value)
        place_number(s, *lam, *rate_at, s.tokens[*rate_at].value, true);
    else
        s.place(lam->symbol, InputValue::real(mean));
    s.used[*rate_at] = s.used[*per_at] = s.used[*asked_at] = true;
}

// "2 per minute ... in a 5-minute period", "10 emails an hour ... in the next
// hour": the mean count of a Poisson input is the rate times the stretch
// asked about, in the rate's own unit; a stretch in another unit is left to
// the doubts.
void read_rate_over_stretch(ReadState& s) {
    const ProcedureInput* lam = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (is_scalar_type(in.type) && meaning_has(in, {"mean number of events"})) lam = &in;
    if (!lam) return;
    auto stem = [](std::string w) {
        if (w.size() > 3 && w.back() == 's') w.pop_back();
        return w;
    };
    // The rate: a number, at most two words, then "per", "a", "an" or "each" and the unit.
    std::optional<std::size_t> rate_at;
    std::string unit;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || percent_mark(s, i) > 0) continue;
        for (std::size_t j = i + 1; j < s.n && j <= i + 3; ++j) {
            const std::string& w = s.tokens[j].lower;
            if (!is_word(s.tokens[j])) break;
            // "10 faults in a three-day period" is a count over a stretch, no rate.
            if (w == "in" || w == "over" || w == "during" || w == "within" || w == "for" || w == "on") break;
            // "in a three-hour window" is a stretch, not "a" of a rate.
            auto spelled_stretch = [&](const std::string& next) {
                const std::size_t dash = next.rfind('-');
                return dash != std::string::npos && number_word_value(next.substr(0, dash)).has_value();
            };
            if ((w == "per" || w == "a" || w == "an" || w == "each") && j + 1 < s.n && is_word(s.tokens[j + 1]) &&
                !((w == "a" || w == "an") && spelled_stretch(s.tokens[j + 1].lower))) {
                if (rate_at) return;  // two rates: which one is meant is not clear
                rate_at = i;
                unit = stem(s.tokens[j + 1].lower);
                break;
            }
        }
    }
    if (rate_at) unit = time_unit_name(unit);
    if (!rate_at || unit.size() < 3) return;
    const double rate = s.tokens[*rate_at].value;
    const auto placed = s.placed.find(lam->symbol);
    if (s.used[*rate_at] && (placed == s.placed.end() || !placed->second.is_float() ||
                             placed->second.as_float() != rate))
        return;
    if (!s.used[*rate_at] && placed != s.placed.end()) return;
    // The stretch: a number right before the unit ("a 5-minute period", "in 3 hours").
    std::optional<std::size_t> stretch_at;
    // "a two-hour period": the stretch written as one word, its count in letters.
    std::optional<double> stretch_in_words;
    bool unit_again = false;
    static constexpr std::string_view kTimes[] = {"second", "minute", "hour", "day", "week", "month", "year"};
    const bool unit_of_time = std::find(std::begin(kTimes), std::end(kTimes), unit) != std::end(kTimes);
    // "3 per hour ... in 20 minutes": the one stretch in another unit of a
    // fixed length, as a multiple of the rate's unit.
    struct OtherStretch {
        std::optional<std::size_t> count_at;
        double units = 0.0;
    };
    std::optional<OtherStretch> other_stretch;
    for (std::size_t i = *rate_at + 2; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        if (const std::size_t dash = s.tokens[i].lower.rfind('-'); dash != std::string::npos) {
            const std::string& whole = s.tokens[i].lower;
            if (stem(whole.substr(dash + 1)).rfind(unit, 0) == 0) {
                if (const auto x = number_word_value(whole.substr(0, dash))) {
                    if (stretch_at || stretch_in_words) return;
                    stretch_in_words = *x;
                    continue;
                }
            }
        }
        const std::string w = time_unit_name(stem(s.tokens[i].lower));
        // "a 30-minute window": the count before a dash.
        const bool dashed = i > 1 && s.tokens[i - 1].text == "-" && s.tokens[i - 2].kind == QuestionTokenKind::Number;
        const bool counted = s.tokens[i - 1].kind == QuestionTokenKind::Number || dashed;
        // "3 per hour ... in a day": a stretch in another unit of time is
        // not the rate's own; only units of a fixed length convert.
        if (unit_of_time && w != unit && i > 0 && !word_at(s, i - 1, "per") && !word_at(s, i - 1, "each") &&
            std::find(std::begin(kTimes), std::end(kTimes), w) != std::end(kTimes) &&
            (word_at(s, i - 1, "a") || word_at(s, i - 1, "an") || word_at(s, i - 1, "one") ||
             word_at(s, i - 1, "next") || word_at(s, i - 1, "whole") || word_at(s, i - 1, "full") || counted)) {
            const std::size_t count_at = dashed ? i - 2 : i - 1;
            const bool free_count = !counted || (count_at != *rate_at && !s.used[count_at] && percent_mark(s, count_at) == 0);
            if (!other_stretch && free_count && seconds_in(unit) > 0 && seconds_in(w) > 0) {
                other_stretch = OtherStretch{counted ? std::optional<std::size_t>(count_at) : std::nullopt,
                                             (counted ? s.tokens[count_at].value : 1.0) * seconds_in(w) / seconds_in(unit)};
                continue;
            }
            s.used[*rate_at] = true;
            s.placed.erase(lam->symbol);
            s.doubt(fill("the rate is given per {}, and the question asks about another stretch of time", unit));
            return;
        }
        if (w.rfind(unit, 0) != 0) continue;
        std::size_t k = i;
        if (k > 0 && s.tokens[k - 1].text == "-") --k;
        if (k > 0 && s.tokens[k - 1].kind == QuestionTokenKind::Number && k - 1 != *rate_at) {
            if (stretch_at || stretch_in_words || s.used[k - 1] || percent_mark(s, k - 1) > 0) return;
            stretch_at = k - 1;
        } else if (k > 0 && (word_at(s, k - 1, "next") || word_at(s, k - 1, "this") || word_at(s, k - 1, "one") ||
                             word_at(s, k - 1, "a") || word_at(s, k - 1, "an") || word_at(s, k - 1, "single") ||
                             word_at(s, k - 1, "given") || word_at(s, k - 1, "particular") || word_at(s, k - 1, "any"))) {
            unit_again = true;
        }
    }
    if (other_stretch) {
        s.used[*rate_at] = true;
        if (stretch_at || stretch_in_words || unit_again) {
            // Two stretches in different units: which one is asked about is not clear.
            s.placed.erase(lam->symbol);
            s.doubt(fill("the rate is given per {}, and the question asks about another stretch of time", unit));
            return;
        }
        if (other_stretch->count_at) s.used[*other_stretch->count_at] = true;
        s.place(lam->symbol, InputValue::real(std::round(rate * other_stretch->units * 1e12) / 1e12));
        return;
    }
    if (!stretch_at && !stretch_in_words && !unit_again) return;
    s.used[*rate_at] = true;
    if (stretch_in_words) {
        s.place(lam->symbol, InputValue::real(std::round(rate * *stretch_in_words * 1e12) / 1e12));
    } else if (stretch_at) {
        s.used[*stretch_at] = true;
        // Rounded to 12 digits so that 0.1 per metre over 3 metres is 0.3.
        s.place(lam->symbol, InputValue::real(std::round(rate * s.tokens[*stretch_at].value * 1e12) / 1e12));
    } else {
        s.place(lam->symbol, InputValue::real(rate), written_number(s.tokens[*rate_at]));
    }
}

// "Town A (n = 11): 3.2, 4.1, ...": "n = 11" where n is no input of this
// capability was set aside unread by the assignments; when it gives the size
// of a placed list it only describes that list.
void reclaim_list_sizes(ReadState& s) {
    std::size_t reclaimed = 0;
    for (std::size_t i = 2; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || !s.used[i] || s.tokens[i - 1].text != "=") continue;
        const QuestionToken& sym = s.tokens[i - 2];
        if (!is_word(sym) || sym.lower != "n" || input_by_symbol(s.procedure, sym)) continue;
        const double x = s.tokens[i].value;
        const bool sizes = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& kv) {
            if (kv.second.kind() != InputValue::Kind::Json) return false;
            const json::Value& v = kv.second.as_json();
            return v.is_array() && array_depth(v) == 1 && static_cast<double>(v.size()) == x;
        });
        if (sizes) ++reclaimed;
    }
    s.reading.unread -= std::min(s.reading.unread, reclaimed);
}

// "the expected 9:3:3:1 ratio", "weights in the ratio 2:3:5": numbers joined
// by colons are the relative proportions or weights of a list input.
void read_ratio_notation(ReadState& s) {
    const ProcedureInput* target = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && meaning_has(in, {"proportions", "weights"}) && !s.placed.contains(in.symbol))
            target = &in;
    if (!target) return;
    std::vector<std::size_t> run;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || !(s.tokens[i].value > 0)) continue;
        std::vector<std::size_t> here{i};
        std::size_t j = i;
        while (j + 2 < s.n && s.tokens[j + 1].text == ":" && s.tokens[j + 2].kind == QuestionTokenKind::Number &&
               !s.used[j + 2] && s.tokens[j + 2].value > 0) {
            j += 2;
            here.push_back(j);
        }
        if (here.size() < 3) continue;
        if (!run.empty()) return;  // two ratios: which one is meant is not clear
        run = here;
        i = j;
    }
    if (run.empty()) return;
    place_as_list(s, *target, run);
}

// "25% red, 30% blue, 45% green", "expected 45%, 40%, 11%, 4%": shares
// written as percentages that make up the whole (100%) are the expected
// proportions, never counts; a lone other percentage ("at the 5% level")
// stands apart from them.
void read_percent_shares(ReadState& s) {
    const ProcedureInput* target = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && meaning_has(in, {"proportions", "weights"}) && !s.placed.contains(in.symbol))
            target = &in;
    if (!target) return;
    std::vector<std::vector<std::size_t>> runs;
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        const bool share = !s.used[i] && percent_mark(s, i) > 0 && s.tokens[i].value > 0 && s.tokens[i].value <= 100;
        if (!share) {
            last = 0;
            continue;
        }
        if (runs.empty() || last == 0 || i - last > 5) runs.emplace_back();
        runs.back().push_back(i);
        last = i;
    }
    const std::vector<std::size_t>* whole = nullptr;
    for (const auto& run : runs) {
        double sum = 0.0;
        for (std::size_t i : run) sum += s.tokens[i].value;
        if (run.size() < 2 || std::fabs(sum - 100.0) > 0.5) continue;
        if (whole) return;  // two sets of shares: which one is expected is not clear
        whole = &run;
    }
    if (!whole) return;
    json::Value v = json::Value::array();
    for (std::size_t i : *whole) {
        v.push_back(json::Value(s.tokens[i].value / 100.0));
        for (std::size_t k = i; k <= i + percent_mark(s, i); ++k) s.used[k] = true;
    }
    s.place(target->symbol, InputValue::of_json(std::move(v)));
}

// The lists and tables placed so far (a table as its rows).
std::vector<const json::Value*> placed_arrays(const ReadState& s) {
    std::vector<const json::Value*> out;
    for (const auto& kv : s.placed)
        if (kv.second.kind() == InputValue::Kind::Json && kv.second.as_json().is_array())
            out.push_back(&kv.second.as_json());
    return out;
}

// Every number of a placed list or table, rows flattened.
std::vector<double> placed_numbers(const ReadState& s) {
    std::vector<double> out;
    for (const json::Value* v : placed_arrays(s))
        for (const json::Value& e : v->items()) {
            if (const json::Number* x = e.if_number()) out.push_back(x->to_double());
            for (const json::Value& c : e.items())
                if (const json::Number* y = c.if_number()) out.push_back(y->to_double());
        }
    return out;
}

// "my 4 groups", "3 pain items", "subgroups of 8", "50 students" over a 2 x 2
// table of counts: a whole number that gives how many lists were placed, a
// table's rows or columns, or the total of placed whole counts describes the
// data already read, not a value of its own.
bool counts_placed_shape(const ReadState& s, double x) {
    const std::vector<const json::Value*> arrays = placed_arrays(s);
    std::size_t lists = 0;
    for (const json::Value* v : arrays) {
        if (array_depth(*v) == 1) ++lists;
        if (array_depth(*v) == 2 && v->size() > 0) {
            if (static_cast<double>(v->at(0).size()) == x) return true;
        }
    }
    if (lists >= 2 && static_cast<double>(lists) == x) return true;
    for (const json::Value* v : arrays) {
        double total = 0.0;
        bool counts = true;
        for (const json::Value& e : v->items()) {
            auto add = [&](const json::Value& c) {
                const json::Number* y = c.if_number();
                const double d = y ? y->to_double() : -1.0;
                if (d < 0 || d != std::trunc(d)) counts = false;
                else total += d;
            };
            if (e.is_array()) for (const json::Value& c : e.items()) add(c);
            else add(e);
        }
        if (counts && v->size() >= 2 && total == x) return true;
        // "12 treated and 18 controls. Treated: 9 improved, 3 did not; ...":
        // a group's size told beside a table of counts is a row's (or a column's) total.
        if (counts && array_depth(*v) == 2 && v->size() >= 2) {
            std::vector<double> columns(v->at(0).size(), 0.0);
            for (const json::Value& row : v->items()) {
                double sum = 0.0;
                std::size_t c = 0;
                for (const json::Value& cell : row.items()) {
                    const double d = cell.if_number()->to_double();
                    sum += d;
                    if (c < columns.size()) columns[c] += d;
                    ++c;
                }
                if (row.size() >= 2 && sum == x) return true;
            }
            if (std::find(columns.begin(), columns.end(), x) != columns.end()) return true;
        }
    }
    return false;
}

// "judge 1 gave ...; judge 2 gave ...", "field 1 = ...": a small whole number
// after a word the question numbers 1, 2, ... names one of the placed groups.
bool numbers_a_placed_group(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (i == 0 || !is_word(s.tokens[i - 1]) || x < 1 || x > 9 || x != std::trunc(x)) return false;
    const std::string& label = s.tokens[i - 1].lower;
    std::vector<int> seen;
    for (std::size_t j = 1; j < s.n; ++j) {
        if (s.tokens[j].kind != QuestionTokenKind::Number || s.tokens[j - 1].lower != label) continue;
        const double v = s.tokens[j].value;
        if (v < 1 || v > 9 || v != std::trunc(v)) return false;
        seen.push_back(static_cast<int>(v));
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    for (std::size_t k = 0; k < seen.size(); ++k)
        if (seen[k] != static_cast<int>(k) + 1) return false;
    const std::vector<const json::Value*> arrays = placed_arrays(s);
    std::size_t groups = 0;
    for (const json::Value* v : arrays) groups += array_depth(*v) == 2 ? v->size() : 1;
    return seen.size() >= 2 && seen.size() <= groups;
}

// "H1: mu_d > 0", "H0: rho = 0": a zero compared in a stated hypothesis is the
// usual null value, which a capability with no input for it assumes.
bool null_zero_in_hypothesis(const ReadState& s, std::size_t i) {
    if (s.tokens[i].value != 0.0 || i == 0) return false;
    const std::string& op = s.tokens[i - 1].text;
    if (op != "=" && op != ">" && op != "<" && op != "≠" && op != "!=" && op != "≥" && op != "≤") return false;
    bool stated = false;
    for (std::size_t j = i; j-- > 0 && j + 8 > i;) {
        const std::string& w = s.tokens[j].lower;
        if (w == "h0" || w == "h1" || w == "ha" || w == "h₀" || w == "h₁" || w == "hₐ") { stated = true; break; }
    }
    if (!stated) return false;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!is_scalar_type(in.type) || s.placed.contains(in.symbol)) continue;
        if (meaning_has(in, {"hypothes", "null"})) return false;
    }
    return true;
}

// "(0 = censored)", "left = 1 / still here = 0": a 0 or 1 set beside "=" and
// a word explains the codes of a placed list of zeros and ones.
bool explains_placed_codes(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (x != 0.0 && x != 1.0) return false;
    const bool after = i + 2 < s.n && s.tokens[i + 1].text == "=" && is_word(s.tokens[i + 2]);
    const bool before = i >= 2 && s.tokens[i - 1].text == "=" && is_word(s.tokens[i - 2]);
    if (!after && !before) return false;
    for (const json::Value* v : placed_arrays(s)) {
        if (array_depth(*v) != 1 || v->size() < 2) continue;
        bool zero = false, one = false, other = false;
        for (const json::Value& e : v->items()) {
            const json::Number* y = e.if_number();
            const double d = y ? y->to_double() : -1.0;
            if (d == 0.0) zero = true;
            else if (d == 1.0) one = true;
            else other = true;
        }
        if (zero && one && !other) return true;
    }
    return false;
}

// "scored 0-10", "(1-5)", "rated 1 to 7": a range from 0 or 1 that holds every
// placed value is the scale the data were measured on.
bool bounds_placed_scale(const ReadState& s, std::size_t i) {
    auto pair_at = [&](std::size_t a) -> std::optional<std::pair<double, double>> {
        if (a + 2 >= s.n || s.tokens[a].kind != QuestionTokenKind::Number ||
            s.tokens[a + 2].kind != QuestionTokenKind::Number)
            return std::nullopt;
        if (s.tokens[a + 1].text != "-" && s.tokens[a + 1].lower != "to") return std::nullopt;
        return std::make_pair(s.tokens[a].value, s.tokens[a + 2].value);
    };
    std::optional<std::pair<double, double>> range = pair_at(i);
    std::size_t start = i;
    if (!range && i >= 2) {
        range = pair_at(i - 2);
        start = i - 2;
    }
    // "scores out of 10": the top of the scale after the word it rates.
    if (!range && i >= 3 && s.tokens[i - 1].lower == "of" && s.tokens[i - 2].lower == "out" && is_word(s.tokens[i - 3]))
        range = std::make_pair(0.0, s.tokens[i].value);
    // "were 14, 17, 13 out of 20", "a quiz (out of 20)": the top of the scale
    // after the values it bounds or on its own in brackets.
    if (!range && i >= 3 && s.tokens[i - 1].lower == "of" && s.tokens[i - 2].lower == "out" &&
        (s.tokens[i - 3].text == "(" || (s.used[i - 3] && (s.tokens[i - 3].kind == QuestionTokenKind::Number ||
                                                           s.tokens[i - 3].kind == QuestionTokenKind::List))))
        range = std::make_pair(0.0, s.tokens[i].value);
    if (!range || (range->first != 0.0 && range->first != 1.0) || range->second <= range->first) return false;
    const std::vector<double> values = placed_numbers(s);
    if (values.size() < 3) return false;
    auto inside = [&](double v) { return v >= range->first && v <= range->second; };
    if (std::all_of(values.begin(), values.end(), inside)) return true;
    // "satisfaction (1-5) ... satisfaction 4, 5, 3, ...; purchases 6, 9, ...",
    // "pain score (0-10) ... pain 8, 6, ...": a range in brackets after one or
    // two words rates only the list one of those words labels.
    if (start < 2 || s.tokens[start - 1].text != "(" || !is_word(s.tokens[start - 2])) return false;
    auto names_range = [&](std::size_t k) {
        for (std::size_t b = start - 2; b + 4 > start && b < start; --b) {
            if (!is_word(s.tokens[b]) || is_stop_word(s.tokens[b].lower)) return false;
            if (b != k && s.tokens[b].lower == s.tokens[k].lower) return true;
            if (b == 0) break;
        }
        return false;
    };
    for (std::size_t k = 0; k + 1 < s.n; ++k) {
        if (!is_word(s.tokens[k]) || !names_range(k)) continue;
        std::size_t count = 0, j = k + 1;
        while (j < s.n && s.tokens[j].kind == QuestionTokenKind::Number && s.used[j] && inside(s.tokens[j].value)) {
            ++count;
            j += (j + 1 < s.n && s.tokens[j + 1].text == ",") ? 2 : 1;
        }
        const bool whole = j >= s.n || s.tokens[j].kind != QuestionTokenKind::Number;
        if (count >= 3 && whole) return true;
    }
    return false;
}

// "(1 = worst, 5 = best)": two numbers each explained by a word after "=",
// in the same sentence, are the ends of a scale when every placed value lies
// between them.
bool anchors_placed_scale(const ReadState& s, std::size_t i) {
    auto anchor_at = [&](std::size_t k) {
        return k + 2 < s.n && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k + 1].text == "=" &&
               is_word(s.tokens[k + 2]) && !input_by_symbol(s.procedure, s.tokens[k + 2]) &&
               (k == 0 || !is_word(s.tokens[k - 1]));
    };
    if (!anchor_at(i)) return false;
    std::optional<std::size_t> other;
    for (std::size_t k = i + 1; k < s.n && !sentence_end(s.tokens[k]); ++k)
        if (anchor_at(k)) other = k;
    for (std::size_t k = i; k-- > 0 && !sentence_end(s.tokens[k]);)
        if (anchor_at(k)) other = k;
    if (!other) return false;
    const double lo = std::min(s.tokens[i].value, s.tokens[*other].value);
    const double hi = std::max(s.tokens[i].value, s.tokens[*other].value);
    if (!(hi > lo)) return false;
    const std::vector<double> values = placed_numbers(s);
    if (values.size() < 3) return false;
    return std::all_of(values.begin(), values.end(), [&](double v) { return v >= lo && v <= hi; });
}

// "3-sigma limits": control chart limits are three standard errors out by
// convention, so a chart with no input for their width reads the 3 as its name.
bool usual_chart_width(const ReadState& s, std::size_t i) {
    if (s.tokens[i].value != 3.0 || s.procedure.name.find("chart") == std::string::npos) return false;
    std::size_t j = i + 1;
    if (j < s.n && s.tokens[j].text == "-") ++j;
    if (j >= s.n || (s.tokens[j].lower != "sigma" && s.tokens[j].lower != "σ")) return false;
    return std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                        [](const ProcedureInput& in) { return meaning_has(in, {"sigma", "width", "multiple"}); });
}

// Whether the capability is a test whose side is chosen ("alternative").
bool has_alternative_choice(const Procedure& p) {
    return std::any_of(p.inputs.begin(), p.inputs.end(),
                       [](const ProcedureInput& in) { return in.type == "choice" && meaning_has(in, {"alternative"}); });
}

// "5 categories, so there are 4 degrees of freedom": a count of categories or
// groups one more than the degrees of freedom already read is where they came from.
bool counts_behind_freedom(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (i + 1 >= s.n || x < 2 || x != std::trunc(x)) return false;
    const std::string& w = s.tokens[i + 1].lower;
    if (w != "categories" && w != "groups" && w != "classes" && w != "cells" && w != "levels" && w != "treatments")
        return false;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!meaning_has(in, {"degrees of freedom"})) continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) continue;
        if (it->second.is_int() && static_cast<double>(it->second.as_int()) == x - 1) return true;
        if (it->second.is_float() && it->second.as_float() == x - 1) return true;
    }
    return false;
}

// "test whether the correlation differs from zero": a test with no input for
// its null value assumes the usual zero, and a zero stated as what the
// parameter might differ from is that null, not an estimate of it.
void set_aside_null_zero(ReadState& s) {
    if (!has_alternative_choice(s.procedure)) return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (is_scalar_type(in.type) && meaning_has(in, {"hypothes", "null"})) return;
    static constexpr std::string_view kDiffer[] = {"different", "differ", "differs", "differed", "differently"};
    for (std::size_t i = 2; i < s.n; ++i) {
        if (!free_number_at(s, i) || s.tokens[i].value != 0.0 || !word_at(s, i - 1, "from")) continue;
        std::size_t v = i - 2;
        if (v > 0 && (word_at(s, v, "significantly") || word_at(s, v, "statistically") || word_at(s, v, "really")))
            --v;
        for (std::string_view w : kDiffer)
            if (word_at(s, v, w)) s.used[i] = true;
    }
}

// "15 patients were assigned to three diets": a count of things that is the
// size of every placed group together.
bool counts_all_groups(const ReadState& s, std::size_t i) {
    if (i + 1 >= s.n || !is_word(s.tokens[i + 1]) || !plural_noun(s.tokens[i + 1])) return false;
    std::size_t lists = 0;
    double size = 0.0;
    for (const json::Value* v : placed_arrays(s))
        if (array_depth(*v) == 1) {
            ++lists;
            size += static_cast<double>(v->size());
        }
    return lists >= 2 && size == s.tokens[i].value;
}

// "H1: odds ratio < 1", "odds ratio greater than 1": beside a test that
// gives a ratio and takes no null value, the 1 is the ratio's usual null.
bool null_one_of_ratio(const ReadState& s, std::size_t i) {
    if (s.tokens[i].value != 1.0 || i < 2) return false;
    const bool ratio_out = std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [](const ProcedureOutput& o) {
        return o.symbol.find("ratio") != std::string::npos;
    });
    if (!ratio_out || !has_alternative_choice(s.procedure)) return false;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (is_scalar_type(in.type) && meaning_has(in, {"hypothes", "null"})) return false;
    static constexpr std::string_view kOps[] = {"<", ">", "=", "≠", "!=", "≥", "≤"};
    static constexpr std::string_view kSide[] = {"greater", "bigger", "larger", "higher", "more", "less", "smaller", "lower"};
    std::size_t k = i - 1;
    if (std::find(std::begin(kOps), std::end(kOps), s.tokens[k].text) != std::end(kOps)) {
    } else if (word_at(s, k, "than") && std::any_of(std::begin(kSide), std::end(kSide), [&](std::string_view w) { return word_at(s, k - 1, w); })) {
        --k;
    } else if (word_at(s, k, "above") || word_at(s, k, "below")) {
    } else {
        return false;
    }
    return k >= 1 && (word_at(s, k - 1, "ratio") || word_at(s, k - 1, "or"));
}

// A free number that only describes the data already placed.
bool describes_placed_data(const ReadState& s, std::size_t i, bool percent) {
    if (percent) return false;
    const double x = s.tokens[i].value;
    if (x >= 2 && x == std::trunc(x) && counts_placed_shape(s, x)) return true;
    if (counts_all_groups(s, i)) return true;
    return numbers_a_placed_group(s, i) || null_zero_in_hypothesis(s, i) || null_one_of_ratio(s, i) ||
           explains_placed_codes(s, i) ||
           bounds_placed_scale(s, i) || anchors_placed_scale(s, i) || usual_chart_width(s, i) ||
           counts_behind_freedom(s, i);
}

// "sided", "tailed": a word after a count of tails.
bool tails_word_after(const QuestionToken& t) {
    return t.lower == "sided" || t.lower == "tailed" || t.lower == "tail" || t.lower == "tails";
}

// Counts written as words ("tossed ten times", "six trials", "a dozen eggs",
// "one in fifty") are read as numbers while values are placed; "one" only
// before "in" or "out of", since it is mostly no count ("one sample").
// "three hundred", "one hundred and twenty-eight", "two thousand five
// hundred", "twenty five": a number said in several words is one number; read
// word by word, "three hundred" would be a 3. Its value and its count of
// words, when it spans two words or more.
std::optional<std::pair<double, std::size_t>> compound_number_words(Tokens tokens, std::size_t i) {
    auto word = [&](std::size_t k, std::string_view w) {
        return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Word && tokens[k].lower == w;
    };
    auto value = [&](std::size_t k) -> std::optional<double> {
        if (k >= tokens.size() || tokens[k].kind != QuestionTokenKind::Word) return std::nullopt;
        return number_word_value(tokens[k].lower);
    };
    // 1 to 99: "seven", "forty-two", "forty two".
    auto below_hundred = [&](std::size_t k) -> std::optional<std::pair<double, std::size_t>> {
        const auto v = value(k);
        if (!v || *v < 1) return std::nullopt;
        const auto u = value(k + 1);
        if (*v >= 20 && std::fmod(*v, 10.0) == 0.0 && u && *u >= 1 && *u <= 9) return std::make_pair(*v + *u, std::size_t{2});
        return std::make_pair(*v, std::size_t{1});
    };
    // 1 to 999: "a hundred", "three hundred and six", "one hundred twenty".
    auto below_thousand = [&](std::size_t k) -> std::optional<std::pair<double, std::size_t>> {
        const auto lead = value(k);
        if (word(k + 1, "hundred") && (word(k, "a") || (lead && *lead >= 1 && *lead <= 9))) {
            double v = 100.0 * (lead ? *lead : 1.0);
            std::size_t j = k + 2;
            if (word(j, "and") && below_hundred(j + 1)) ++j;
            if (const auto rest = below_hundred(j)) {
                v += rest->first;
                j += rest->second;
            }
            return std::make_pair(v, j - k);
        }
        return below_hundred(k);
    };
    std::optional<std::pair<double, std::size_t>> got = below_thousand(i);
    if (!got && word(i, "a") && word(i + 1, "thousand")) got = std::make_pair(1.0, std::size_t{1});
    if (got && word(i + got->second, "thousand")) {
        double v = got->first * 1000.0;
        std::size_t j = i + got->second + 1;
        if (word(j, "and") && below_thousand(j + 1)) ++j;
        if (const auto rest = below_thousand(j)) {
            v += rest->first;
            j += rest->second;
        }
        got = std::make_pair(v, j - i);
    }
    // "four point two", "zero point zero five", "one point oh eight": the
    // digits said one by one after "point" are the decimals.
    std::optional<std::pair<double, std::size_t>> whole = got;
    if (!whole)
        if (const auto v = value(i)) whole = std::make_pair(*v, std::size_t{1});
    // "point four", "point zero five": a fraction said without its zero,
    // unless a whole number stands right before ("4 point 5" is read apart);
    // a fraction may ("point nine eight point nine nine"). "this point two
    // ..." and "the point three ..." use "point" as a word.
    const bool bare_point =
        !whole && word(i, "point") &&
        (i == 0 || (!(tokens[i - 1].kind == QuestionTokenKind::Number && std::abs(tokens[i - 1].value) >= 1.0) &&
                    !value(i - 1))) &&
        !(i > 0 && (word(i - 1, "the") || word(i - 1, "this") || word(i - 1, "that") || word(i - 1, "a") ||
                    word(i - 1, "some") || word(i - 1, "each") || word(i - 1, "every") || word(i - 1, "which") ||
                    word(i - 1, "what") || word(i - 1, "no") || word(i - 1, "any")));
    if (bare_point) whole = std::make_pair(0.0, std::size_t{0});
    if (whole && word(i + whole->second, "point")) {
        std::size_t j = i + whole->second + 1;
        std::string digits;
        for (; j < tokens.size() && digits.size() < 6; ++j) {
            if (word(j, "oh")) { digits += '0'; continue; }
            const auto d = value(j);
            if (!d || *d > 9 || tokens[j].lower.find('-') != std::string::npos) break;
            // "point zero five two tailed": the count of tails is no decimal.
            if (!digits.empty() && j + 1 < tokens.size() && tails_word_after(tokens[j + 1])) break;
            digits += static_cast<char>('0' + static_cast<int>(*d));
        }
        // "one point zero five one point one two": a digit right before the
        // next "point" is that number's whole part, not a decimal of this one.
        if (digits.size() >= 2 && word(j, "point")) {
            digits.pop_back();
            --j;
        }
        if (!digits.empty()) return std::make_pair(whole->first + std::stod("0." + digits), j - i);
    }
    if (!got || got->second < 2) return std::nullopt;
    return got;
}

// "seventy percent" is a chance, "two sided" a choice: other readers take a
// number said in words before those words.
bool taken_by_other_readers(const QuestionToken& next) {
    static constexpr std::string_view kTaken[] = {"percent", "sided", "tailed", "tail", "tails", "way"};
    return std::find(std::begin(kTaken), std::end(kTaken), next.lower) != std::end(kTaken);
}

// "ninety five percent", "five percent level": a number said in words before
// "percent" is read as its digits would be, so that the readers of "95
// percent" take it; left as words, "ninety" alone would be read as a 90.
bool before_percent_word(Tokens tokens, std::size_t after) {
    return after < tokens.size() && tokens[after].kind == QuestionTokenKind::Word && tokens[after].lower == "percent";
}

// "4.2" for a number said "four point two": the shortest text that reads back as the value.
std::string shortest_text(double x) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(x);
}

std::vector<QuestionToken> with_spelled_numbers(Tokens tokens, std::vector<bool>& spelled,
                                                std::vector<std::size_t>& origin) {
    std::vector<QuestionToken> out;
    // Merging a number said in several words into one token shortens the
    // question; origin keeps each token's place in the question as written.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != QuestionTokenKind::Word) continue;
        const auto compound = compound_number_words(tokens, i);
        if (!compound) continue;
        const std::size_t after = i + compound->second;
        if (after < tokens.size() && taken_by_other_readers(tokens[after]) && !before_percent_word(tokens, after)) continue;
        std::vector<QuestionToken> merged(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(i));
        QuestionToken t = tokens[i];
        t.kind = QuestionTokenKind::Number;
        t.value = compound->first;
        t.text = t.lower = shortest_text(compound->first);
        merged.push_back(std::move(t));
        merged.insert(merged.end(), tokens.begin() + static_cast<std::ptrdiff_t>(after), tokens.end());
        std::vector<std::size_t> merged_origin(origin.begin(), origin.begin() + static_cast<std::ptrdiff_t>(i));
        merged_origin.insert(merged_origin.end(), origin.begin() + static_cast<std::ptrdiff_t>(after - 1), origin.end());
        merged_origin[i] = origin[i];
        std::vector<bool> flags(merged.size(), false);
        std::vector<QuestionToken> rest = with_spelled_numbers(merged, flags, merged_origin);
        flags[i] = !before_percent_word(tokens, after);
        spelled = std::move(flags);
        origin = std::move(merged_origin);
        return rest.empty() ? merged : rest;
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != QuestionTokenKind::Word) continue;
        std::optional<double> x = number_word_value(tokens[i].lower);
        if (tokens[i].lower == "dozen" && i > 0 && (tokens[i - 1].lower == "a" || tokens[i - 1].lower == "one")) x = 12.0;
        if (!x) continue;
        const bool joined = i + 1 < tokens.size() && tokens[i + 1].kind == QuestionTokenKind::Word &&
                            (tokens[i + 1].lower == "in" || tokens[i + 1].lower == "out");
        // "three one four two", "rank one two three": inside a run of number
        // words "one" is a value too; not before a word of tens ("one seventy"
        // may be 170) nor as a numbered label ("group one ... group two").
        auto number_word_at = [&](std::size_t k) {
            return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Word && tokens[k].lower != "one" &&
                   number_word_value(tokens[k].lower).has_value();
        };
        auto numbered_label = [&]() {
            if (i == 0 || tokens[i - 1].kind != QuestionTokenKind::Word) return false;
            // "two four one three ... four two": a number word is a value, no label.
            if (number_word_value(tokens[i - 1].lower)) return false;
            // "minus one ... minus two": a sign, no label.
            if (tokens[i - 1].lower == "minus" || tokens[i - 1].lower == "negative") return false;
            for (std::size_t k = i + 1; k + 1 < tokens.size(); ++k)
                if (tokens[k].lower == tokens[i - 1].lower && tokens[k + 1].lower == "two") return true;
            return false;
        };
        const std::optional<double> next = i + 1 < tokens.size() ? number_word_value(tokens[i + 1].lower) : std::nullopt;
        const bool before_tens = next && *next >= 20;
        // "four, two, minus one, five": across a comma or a sign word, a
        // "one" between number words, or beside two of them, is in the run.
        auto step = [&](std::size_t k, bool forward) -> std::optional<std::size_t> {
            auto move = [&](std::size_t at) -> std::optional<std::size_t> {
                if (forward) return at + 1 < tokens.size() ? std::optional<std::size_t>(at + 1) : std::nullopt;
                return at > 0 ? std::optional<std::size_t>(at - 1) : std::nullopt;
            };
            auto j = move(k);
            for (int skip = 0; skip < 2 && j; ++skip)
                if (tokens[*j].text == "," || (tokens[*j].kind == QuestionTokenKind::Word &&
                                               (tokens[*j].lower == "minus" || tokens[*j].lower == "negative")))
                    j = move(*j);
            return j && number_word_at(*j) ? j : std::nullopt;
        };
        auto listed = [&]() {
            const auto before = step(i, false);
            const auto after = step(i, true);
            if (before && after) return true;
            if (before && step(*before, false)) return true;
            return after && step(*after, true).has_value();
        };
        const bool in_run = !before_tens && !numbered_label() &&
                            ((i > 0 && number_word_at(i - 1)) || number_word_at(i + 1) || listed());
        const bool percent = before_percent_word(tokens, i + 1);
        if (tokens[i].lower == "one" && !joined && !in_run && !percent) continue;
        if (i + 1 < tokens.size() && taken_by_other_readers(tokens[i + 1]) && !percent) continue;
        if (out.empty()) out.assign(tokens.begin(), tokens.end());
        QuestionToken& t = out[i];
        t.kind = QuestionTokenKind::Number;
        t.value = *x;
        t.text = t.lower = std::to_string(static_cast<long long>(*x));
        spelled[i] = !percent;
    }
    return out;
}

// The counts written as words that no reader took go to the inputs still
// open whose words stand around them; one that fits none is no stated value.
// "in each of ten samples: 4, 6, 3, ...", "12 customers spent 10, 20, ...":
// a count of things equal to a placed list's length counts that list's
// entries; it is no size or count input of its own ("samples of 50" still is).
bool counts_a_placed_list(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (x < 2 || x != std::trunc(x) || i + 1 >= s.n || !plural_noun(s.tokens[i + 1])) return false;
    for (const json::Value* v : placed_arrays(s))
        if (array_depth(*v) == 1 && static_cast<double>(v->size()) == x) return true;
    return false;
}

void place_spelled_numbers(ReadState& s, const std::vector<std::size_t>& at) {
    const std::vector<const ProcedureInput*> open = unfilled_number_inputs(s.procedure.inputs, s.placed);
    if (at.empty() || open.empty()) return;
    std::vector<std::vector<float>> m(at.size(), std::vector<float>(open.size(), 0.0f));
    std::vector<std::vector<WeightedWord>> context;
    for (std::size_t r = 0; r < at.size(); ++r) {
        context.push_back(context_words(s.tokens, s.n, at[r], 0));
        for (std::size_t c = 0; c < open.size(); ++c)
            if (!input_is_dimensional(s.model, *open[c]))
                m[r][c] = context_score(context[r], input_words(*open[c]), s.index.idf);
    }
    for (auto [r, c] : align_words(m, 1.5f).pairs) {
        const ProcedureInput& in = *open[c];
        if (counts_a_placed_list(s, at[r])) {
            s.used[at[r]] = true;
            continue;
        }
        // A count whose words describe a result more than the input is left alone.
        const bool result = std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [&](const ProcedureOutput& o) {
            return context_score(context[r], output_set_with_symbol_parts(o), s.index.idf) > m[r][c];
        });
        if (result) continue;
        place_number(s, in, at[r], s.tokens[at[r]].value, true);
        s.used[at[r]] = true;
    }
    // "a dozen bulbs each fail with probability 0.1": as with digits, the one
    // count left over is the number of trials when that is all that is open
    // and the count of successes read does not exceed it; "two" is mostly a
    // pair ("two dice") and is left alone.
    std::vector<std::size_t> left;
    for (std::size_t i : at)
        if (!s.used[i] && !counts_a_placed_list(s, i)) left.push_back(i);
    std::vector<const ProcedureInput*> required;
    for (const ProcedureInput* in : unfilled_number_inputs(s.procedure.inputs, s.placed))
        if (in->required) required.push_back(in);
    if (left.size() != 1 || required.size() != 1 || required[0]->type != "integer" || !is_total_input(*required[0])) return;
    const double x = s.tokens[left[0]].value;
    if (x < 3) return;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!is_count_input(in)) continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || !it->second.is_int() || static_cast<double>(it->second.as_int()) > x) return;
    }
    place_number(s, *required[0], left[0], x, true);
    s.used[left[0]] = true;
}

// "at 60 km/h ... and back at 40 km/h": for a capability whose one required
// input is a list, the two numbers left, written with the same unit, are
// that list; two bare numbers make no list.
void read_two_values_as_list(ReadState& s) {
    const ProcedureInput* list = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!in.required) continue;
        if (list || in.type != "vector" || s.placed.contains(in.symbol)) return;
        list = &in;
    }
    if (!list) return;
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i]) continue;
        if ((i > 0 && s.tokens[i - 1].text == "^") || percent_mark(s, i) > 0 || is_ordinal_suffix(s.tokens, i + 1)) return;
        left.push_back(i);
    }
    if (left.size() != 2) return;
    // "widened from 2 m to 3.5 m": a change from one value to another is no data.
    if (left[0] > 0 && word_at(s, left[0] - 1, "from")) return;
    const auto u1 = read_unit_text(s.tokens, left[0]), u2 = read_unit_text(s.tokens, left[1]);
    // Both written with the same unit: bare "12 and 15" or "17 times 23" stay free numbers.
    if (!u1 || !u2 || u1->text != u2->text) return;
    place_as_list(s, *list, left);
}
// "a survey of 1,000 customers, 62% said yes": for an interval of a
// proportion whose sample size is read, the one percentage left that is not
// the level is the share counted, and gives the count when it is whole.
void read_count_from_share_of_size(ReadState& s) {
    const ProcedureInput* count = nullptr;
    const ProcedureInput* total = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (is_count_input(in) && !is_total_input(in)) {
            if (count) return;
            count = &in;
        } else if (is_total_input(in) && !is_count_input(in)) {
            if (total) return;
            total = &in;
        }
    }
    if (!count || !total || s.placed.contains(count->symbol)) return;
    const auto it = s.placed.find(total->symbol);
    if (it == s.placed.end() || !it->second.is_int()) return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (&in != count && &in != total && !(meaning_has(in, {"confidence level"}) && s.placed.contains(in.symbol)))
            return;
    const double n = static_cast<double>(it->second.as_int());
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        if (percent_mark(s, i) == 0) return;  // another number: which one is counted is not clear
        if (found) return;
        found = i;
    }
    if (!found) return;
    const double share = s.tokens[*found].value;
    if (!(share > 0 && share < 100)) return;
    const double k = share / 100.0 * n;
    if (std::abs(k - std::round(k)) > 1e-9 * std::max(1.0, n)) return;
    place_number(s, *count, *found, std::round(k), false);
    for (std::size_t k2 = 0; k2 <= percent_mark(s, *found); ++k2) s.used[*found + k2] = true;
    // The free numbers were placed before; this one was counted unread then.
    if (s.reading.unread > 0) --s.reading.unread;
}

// "with 12 observations", "a sample of 20": when the capability's only open
// number is one sample's degrees of freedom, a stated count of observations
// gives n - 1. Only for one count, and never when two samples, groups or a
// fitted line are spoken of, whose degrees of freedom are counted otherwise.
void read_freedom_from_count(ReadState& s) {
    const ProcedureInput* df = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"degrees of freedom"}); });
    if (!df || lower_text(df->symbol) != "df") return;
    for (const ProcedureInput* in : unfilled_number_inputs(s.procedure.inputs, s.placed))
        if (in != df && in->required) return;
    // "two-sided" and "two-tailed" name the tails, not two samples.
    for (std::size_t i = 0; i + 1 < s.n; ++i)
        if (word_at(s, i, "two") && s.tokens[i + 1].text != "-" && !word_at(s, i + 1, "sided") &&
            !word_at(s, i + 1, "tailed"))
            return;
    for (std::string_view w : {"groups", "group", "samples", "sample1", "regression", "slope", "predictor",
                               "predictors", "correlation", "anova", "pooled", "welch", "variances", "table", "cells",
                               "categories", "chi", "rows", "columns"})
        if (s.qn.contains(std::string(w))) return;
    // A size named as one ("a sample of 12", "n = 12") outweighs other counts
    // of things in the setting ("1,500 trees in total").
    std::optional<std::size_t> found, named;
    std::size_t counts = 0, sizes = 0;
    const auto set_aside = [&](std::size_t i) {
        return std::find(s.foreign_assigned.begin(), s.foreign_assigned.end(), i) != s.foreign_assigned.end();
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const bool n_is = i >= 2 && s.tokens[i - 1].text == "=" && word_at(s, i - 2, "n");
        // "n = 15" was set aside unread, n being no input of a critical value.
        const bool assigned = n_is && s.tokens[i].kind == QuestionTokenKind::Number && set_aside(i);
        if ((!assigned && !free_number_at(s, i)) || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        if (x < 3 || x != std::trunc(x)) continue;
        const bool noun = i + 1 < s.n && plural_noun(s.tokens[i + 1]);
        const bool sample_of = i >= 2 && word_at(s, i - 1, "of") && (word_at(s, i - 2, "sample") || word_at(s, i - 2, "size"));
        if (!noun && !sample_of && !n_is) continue;
        if (sample_of || n_is) ++sizes, named = i;
        ++counts, found = i;
    }
    if (sizes == 1) found = named;
    else if (sizes > 1 || counts != 1) return;
    if (!found) return;
    const double n = s.tokens[*found].value;
    s.place(df->symbol, InputValue::real(n - 1), json::Value::from_number_text(std::to_string(static_cast<long long>(n - 1))));
    s.used[*found] = true;
    const auto foreign = std::find(s.foreign_assigned.begin(), s.foreign_assigned.end(), *found);
    if (foreign != s.foreign_assigned.end()) {
        s.foreign_assigned.erase(foreign);
        if (s.reading.unread > 0) --s.reading.unread;
    }
}

// "A pilot study found about 20%", "last year roughly 0.3 did": when every
// other input is read, the one share left in a sentence that tells of earlier
// evidence or an estimate is the planning guess of the proportion. A share of
// people who drop out or do not respond is something else and stops it.
void read_planning_guess(ReadState& s) {
    const ProcedureInput* guess = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"planning guess"}); });
    if (!guess) return;
    for (const ProcedureInput* in : unfilled_number_inputs(s.procedure.inputs, s.placed))
        if (in != guess && in->required) return;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        if (found) return;
        found = i;
    }
    if (!found) return;
    const std::size_t at = *found;
    const std::size_t pm = percent_mark(s, at);
    const double x = pm > 0 ? s.tokens[at].value / 100.0 : s.tokens[at].value;
    if (!(x > 0 && x < 1)) return;
    const auto stop = [&](std::size_t k) {
        const std::string& t = s.tokens[k].text;
        return t == "." || t == "?" || t == "!" || t == ";";
    };
    std::size_t b = at, e = at;
    while (b > 0 && !stop(b - 1)) --b;
    while (e + 1 < s.n && !stop(e + 1)) ++e;
    bool earlier = false;
    for (std::size_t k = b; k <= e; ++k) {
        if (!is_word(s.tokens[k])) continue;
        const std::string w = normalize_word(s.tokens[k].lower);
        for (std::string_view c : {"respond", "response", "nonresponse", "dropout", "drop", "attrition", "refuse", "lost"})
            if (w == c || s.tokens[k].lower.starts_with(c)) return;
        for (std::string_view c : {"previous", "previously", "pilot", "prior", "last", "earlier", "past", "historically",
                                   "guess", "suggest", "suggests", "believe", "believed", "expect", "expected", "about",
                                   "roughly", "around", "approximately"})
            earlier = earlier || w == c || s.tokens[k].lower == c;
    }
    if (!earlier) return;
    s.place(guess->symbol, InputValue::real(x));
    s.used[at] = true;
    for (std::size_t k = 1; k <= pm; ++k) s.used[at + k] = true;
}

// The place of the difference word that names the number at i from after
// it, over its unit ("6-point difference", "5 mmHg reduction"); 0 if none.
template <typename IsDifference>
std::size_t difference_named_after(const ReadState& s, std::size_t i, IsDifference is_difference) {
    for (std::size_t k = i + 1, words = 0; k < s.n && k <= i + 4; ++k) {
        const QuestionToken& t = s.tokens[k];
        if (t.text == "-" && k == i + 1) continue;
        if (!is_word(t)) return 0;
        if (is_difference(t.lower)) return words > 0 ? k : 0;
        if (is_stop_word(t.lower) || ++words > 2) return 0;
    }
    return 0;
}

// "a difference of 4 kg when the SD is 8 kg", "means differ by 10 with sigma =
// 20": a capability that takes the standardized effect is told it as a raw
// difference and the standard deviation it is measured in; d is their ratio.
// Only when each is the one number its words name and neither is already in
// standard deviations ("a shift of 0.4 SD").
void read_effect_from_difference(ReadState& s) {
    const ProcedureInput* d = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"difference / sigma"}); });
    if (!d) return;
    auto is_spread_word = [](std::string_view w) {
        return w == "sd" || w == "sds" || w == "deviation" || w == "deviations" || w == "sigma" || w == "σ" ||
               w == "stdev" || w == "std";
    };
    static constexpr std::string_view kDifference[] = {"difference", "differences", "differ", "differs", "differed",
                                                       "differing", "shift", "shifted", "change", "increase",
                                                       "decrease", "reduction", "improvement", "gap"};
    // "cut task time by 4 minutes", "raise yield by 0.9 t/ha": a verb of change
    // names the amount only through the "by" just before it.
    static constexpr std::string_view kChangeBy[] = {"cut", "cuts", "raise", "raises", "lift", "lifts",
                                                     "reduce", "reduces", "lower", "lowers", "boost", "boosts",
                                                     "improve", "improves", "increases", "decreases", "increase",
                                                     "decrease", "change", "shift"};
    auto is_difference_word = [](std::string_view w) {
        return std::find(std::begin(kDifference), std::end(kDifference), w) != std::end(kDifference);
    };
    std::vector<std::size_t> differences, spreads, names;
    auto foreign = [&](std::size_t i) {
        return std::find(s.foreign_assigned.begin(), s.foreign_assigned.end(), i) != s.foreign_assigned.end();
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!(free_number_at(s, i) || foreign(i)) || percent_mark(s, i) > 0 || is_ordinal_suffix(s.tokens, i + 1))
            continue;
        // "0.4 standard deviations", "0.3 SD": already a standardized effect.
        for (std::size_t k = i + 1; k < s.n && k <= i + 2 && is_word(s.tokens[k]); ++k)
            if (is_spread_word(s.tokens[k].lower)) return;
        // "a 6-point difference", "a 5 mmHg reduction": the difference named after its
        // number and unit, with nothing but the unit between.
        if (const std::size_t k = difference_named_after(s, i, is_difference_word); k != 0) {
            differences.push_back(i);
            names.push_back(k);
            continue;
        }
        // The nearest naming word before the number in its clause says what it is.
        for (std::size_t k = i, taken = 0; k > 0 && taken < 6; ++taken) {
            const QuestionToken& t = s.tokens[--k];
            if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) break;
            if (t.kind == QuestionTokenKind::Symbol && t.text != "=" && t.text != ":") break;
            if (!is_word(t)) continue;
            if (is_spread_word(t.lower)) {
                spreads.push_back(i);
                names.push_back(k);
                break;
            }
            if (is_difference_word(t.lower) ||
                (word_at(s, i - 1, "by") && std::find(std::begin(kChangeBy), std::end(kChangeBy), t.lower) !=
                                                std::end(kChangeBy))) {
                differences.push_back(i);
                names.push_back(k);
                break;
            }
        }
    }
    if (differences.size() != 1 || spreads.size() != 1) return;
    const std::size_t a = differences[0], b = spreads[0];
    const double diff = s.tokens[a].value, sd = s.tokens[b].value;
    if (diff == 0.0 || !(sd > 0.0)) return;
    // "4 kg ... 8 kg", "10 points ... 20": the two must not be measured in different units.
    auto unit_word = [&](std::size_t i) -> std::string {
        if (i + 1 >= s.n || !is_word(s.tokens[i + 1]) || is_stop_word(s.tokens[i + 1].lower)) return {};
        return normalize_word(s.tokens[i + 1].lower);
    };
    const std::string ua = unit_word(a), ub = unit_word(b);
    if (!ua.empty() && !ub.empty() && ua != ub) return;
    // Twelve digits: 1.2 / 3 is the 0.4 the question means.
    const double x = std::round(diff / sd * 1e12) / 1e12;
    s.place(d->symbol, InputValue::real(x), json::Value::from_double(x));
    s.used[a] = s.used[b] = true;
    // "sigma = 12" was counted as a value no input takes; it is read now.
    for (std::size_t i : {a, b})
        if (foreign(i) && s.reading.unread > 0) --s.reading.unread;
    for (std::size_t k : names) s.derived_labels.insert(normalize_word(s.tokens[k].lower));
}

// The one candidate number other than at and spread measured in the unit said
// after the number at ("504 g" and "500 g"); none when at has no unit or when
// two numbers share it.
template <typename Candidate>
std::optional<std::size_t> value_in_same_unit(const ReadState& s, std::size_t at, std::size_t spread,
                                              Candidate candidate) {
    auto unit = [&](std::size_t i) -> std::string {
        if (i + 1 >= s.n || !is_word(s.tokens[i + 1]) || is_stop_word(s.tokens[i + 1].lower)) return {};
        return normalize_word(s.tokens[i + 1].lower);
    };
    const std::string u = unit(at);
    if (u.empty()) return std::nullopt;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (i == at || i == spread || !candidate(i) || unit(i) != u) continue;
        if (found) return std::nullopt;
        found = i;
    }
    return found;
}

// "H0: mu = 100 ... sigma = 16, the true mean is 104", "means of 50 and 54
// with an SD of 8", "from 50 to 54, sd 8": an effect told as two means and a
// spread is their difference in units of the spread. The hypothesised mean
// and the true one give a signed effect; two means side by side give its
// size. Read only when the spread and the two means are the only candidates.
void read_effect_from_two_means(ReadState& s) {
    const ProcedureInput* d = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"difference / sigma"}); });
    if (!d) return;
    auto foreign = [&](std::size_t i) {
        return std::find(s.foreign_assigned.begin(), s.foreign_assigned.end(), i) != s.foreign_assigned.end();
    };
    auto candidate = [&](std::size_t i) {
        return i < s.n && (free_number_at(s, i) || foreign(i)) && percent_mark(s, i) == 0;
    };
    auto is_spread = [](std::string_view w) {
        return w == "sd" || w == "sds" || w == "deviation" || w == "sigma" || w == "σ" || w == "stdev" || w == "std";
    };
    auto is_mean = [](std::string_view w) {
        return w == "mean" || w == "means" || w == "mu" || w == "μ" || w == "average" || w == "averages";
    };
    // The word that names the number at i: the nearest word before it in its
    // clause, over "=", ":", "is", "of", "be", "really", "actually".
    auto naming = [&](std::size_t i, std::size_t& at) -> std::string {
        for (std::size_t k = i, taken = 0; k > 0 && taken < 4; ++taken) {
            const QuestionToken& t = s.tokens[--k];
            if (t.text == "=" || t.text == ":") continue;
            if (!is_word(t)) return {};
            const std::string w = t.lower;
            if (w == "is" || w == "of" || w == "be" || w == "really" || w == "actually" || w == "about") continue;
            at = k;
            return w;
        }
        return {};
    };
    std::optional<std::size_t> spread, null_mean, true_mean, first, second;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!candidate(i)) continue;
        std::size_t at = 0;
        const std::string w = naming(i, at);
        if (w.empty()) continue;
        if (is_spread(w)) {
            if (spread) return;
            spread = i;
        } else if (is_mean(w) || w == "mu0" || w == "μ0" || (at > 0 && is_mean(s.tokens[at - 1].lower))) {
            // "true mean 104", "H0: mu = 100", "mu0 = 100"; "H1: mu > 100" repeats the null's value.
            // "the real mean is 262", "the true mean commute is 31".
            auto truth_word = [&](std::size_t k) {
                return word_at(s, k, "true") || word_at(s, k, "actual") || word_at(s, k, "real");
            };
            const bool truth = at > 0 && (truth_word(at - 1) || (at > 1 && is_mean(s.tokens[at - 1].lower) &&
                                                                  !is_mean(w) && truth_word(at - 2)));
            const bool null = w == "mu0" || w == "μ0" || (at >= 2 && s.tokens[at - 1].text == ":" && word_at(s, at - 2, "h0"));
            if (truth) {
                if (true_mean) return;
                true_mean = i;
            } else if (null) {
                if (null_mean) return;
                null_mean = i;
            } else if ((word_at(s, i + 1, "and") || word_at(s, i + 1, "to")) && candidate(i + 2)) {
                // "mean yields of 50 and 54", "the mean goes from 50 to 54"
                if (first) return;
                first = i;
                second = i + 2;
                ++i;
            }
        } else if (w == "from" && word_at(s, i + 1, "to") && candidate(i + 2) && at > 0 &&
                   std::any_of(s.tokens.begin() + static_cast<std::ptrdiff_t>(at > 4 ? at - 4 : 0),
                               s.tokens.begin() + static_cast<std::ptrdiff_t>(at),
                               [&](const QuestionToken& t) { return is_mean(t.lower); })) {
            if (first) return;
            first = i;
            second = i + 2;
            ++i;
        }
    }
    if (!spread || !(s.tokens[*spread].value > 0)) return;
    // "should hold 500 g ... the true mean is 504 g": with no null mean named, the
    // one other number in the true mean's unit is the value the test holds to.
    if (true_mean && !null_mean && !first) null_mean = value_in_same_unit(s, *true_mean, *spread, candidate);
    double effect = 0.0;
    std::vector<std::size_t> read{*spread};
    if (null_mean && true_mean && !first) {
        effect = (s.tokens[*true_mean].value - s.tokens[*null_mean].value) / s.tokens[*spread].value;
        s.effect_from_null_and_true = true;
        read.push_back(*null_mean);
        read.push_back(*true_mean);
    } else if (first && !null_mean && !true_mean) {
        effect = std::abs(s.tokens[*second].value - s.tokens[*first].value) / s.tokens[*spread].value;
        read.push_back(*first);
        read.push_back(*second);
    } else {
        return;
    }
    if (effect == 0.0) return;
    const double x = std::round(effect * 1e12) / 1e12;
    s.place(d->symbol, InputValue::real(x), json::Value::from_double(x));
    for (std::size_t i : read) {
        if (foreign(i) && s.reading.unread > 0) --s.reading.unread;
        s.used[i] = true;
    }
    // "H1: mu > 100": the alternative's value is the null's, read with it.
    if (null_mean)
        for (std::size_t i = 0; i < s.n; ++i)
            if (i != *null_mean && candidate(i) && s.tokens[i].value == s.tokens[*null_mean].value && i > 0 &&
                (s.tokens[i - 1].text == ">" || s.tokens[i - 1].text == "<" || s.tokens[i - 1].text == "≠" ||
                 s.tokens[i - 1].text == "!=")) {
                if (foreign(i) && s.reading.unread > 0) --s.reading.unread;
                s.used[i] = true;
            }
}

// "ran a 5k", "a 100-point quiz", "after 3 weeks", "ran 5 km", "tree no. 3",
// "(in $1000s)": a number that names a measure, a kind of thing, a time span,
// a label or the scale of the values describes how the data came about. Read
// only once every input is taken by the lists, so it can be no input's value;
// a count of things ("20 students") is no such description and stays a doubt,
// and so does a number something is compared with ("more than 10 minutes").
bool describes_the_setting(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kCompare[] = {"than", "from", "exceed", "exceeds", "least", "most", "beyond",
                                                    "vs", "versus", "against", "equal", "equals", "target", "to",
                                                    "over", "under", "above", "below", "within", "is", "are", "of"};
    for (std::size_t k = i, taken = 0; k > 0 && taken < 2; ++taken) {
        const QuestionToken& t = s.tokens[--k];
        if (t.text == "=" || t.text == "<" || t.text == ">" || t.text == "≤" || t.text == "≥") return false;
        if (!is_word(t)) continue;
        if (std::find(std::begin(kCompare), std::end(kCompare), t.lower) != std::end(kCompare)) {
            // "over the last 6 weeks", "after 3 weeks of": words of time, not comparison.
            if (taken == 1 && (t.lower == "over" || t.lower == "of")) break;
            return false;
        }
    }
    const double x = s.tokens[i].value;
    auto word = [&](std::size_t k) { return k < s.n && is_word(s.tokens[k]); };
    auto glued = [&](std::size_t k) { return k < s.n && !s.tokens[k].space_before; };
    // "tree no. 3", "machine #2", "batch number 4": a label.
    if (x >= 0 && x == std::trunc(x) && i > 0) {
        std::size_t k = i - 1;
        if (s.tokens[k].text == "." && k > 0) --k;
        const std::string& w = s.tokens[k].lower;
        if (w == "#" || w == "no" || w == "nr" || w == "number") return true;
    }
    // "(in $1000s)", "(in 100s)": the scale the values are written in.
    if (i >= 2 && (s.tokens[i - 1].text == "$" || word_at(s, i - 1, "in"))) {
        std::size_t open = i - 1;
        if (s.tokens[open].text == "$" && word_at(s, open - 1, "in")) --open;
        if (open > 0 && s.tokens[open - 1].text == "(") {
            std::size_t k = i + 1;
            if (word(k) && glued(k)) ++k;
            if (k < s.n && s.tokens[k].text == ")") return true;
        }
    }
    if (i + 1 >= s.n) return false;
    // "2-sigma limits", "a 2-sample test": a word of statistics after the
    // number makes it a setting of the method, which is no description.
    auto everyday = [&](std::size_t k) {
        const std::string w = normalize_word(s.tokens[k].lower);
        // A lone letter ("5k") is a magnitude or a kind, not a name's word.
        if (char_count(w) > 1 && names_some_capability(s.index, w)) return false;
        for (std::size_t d = 0; d < s.index.documents.size(); ++d)
            if (s.index.documents[d].key == s.procedure.key) return !word_in_groups(s.index.documents, d, w);
        return true;
    };
    // "a 5k", "a 10K run": a letter written onto the number names a kind of thing.
    if (word(i + 1) && glued(i + 1) && !is_ordinal_suffix(s.tokens, i + 1)) return everyday(i + 1);
    // "a 100-point quiz", "a 6-week course": the number is part of a modifier.
    if (s.tokens[i + 1].text == "-" && glued(i + 1) && glued(i + 2) && word(i + 2) && word(i + 3) &&
        !is_stop_word(s.tokens[i + 3].lower))
        return everyday(i + 2);
    // "after 3 weeks", "over the last 6 months": a span of time, but not one
    // in the measure of the data ("hours 2, 3, 5 ... if I study 7 hours"). A
    // measure of a thing ("a 175 cm person") may be a new value of the data.
    if (!word(i + 1)) return false;
    const bool measure = time_unit_word(s, i + 1) || read_unit_text(s.tokens, i).has_value();
    if (!measure || plural_noun(s.tokens[i + 1])) return false;
    // "a 175 cm person", "predict the cost for 8 years": a measure of one
    // more case, or one in the clause that asks for a prediction, is a value.
    if (i > 0 && (word_at(s, i - 1, "a") || word_at(s, i - 1, "an"))) return false;
    for (std::size_t k = i; k > 0;) {
        const QuestionToken& t = s.tokens[--k];
        if (t.kind == QuestionTokenKind::Symbol && (t.text == "." || t.text == "?" || t.text == ";")) break;
        if (is_word(t) && (t.lower.starts_with("predic") || t.lower.starts_with("forecast") ||
                           t.lower.starts_with("estimat") || t.lower.starts_with("expect")))
            return false;
    }
    const std::string unit = normalize_word(s.tokens[i + 1].lower);
    for (std::size_t k = 0; k + 1 < s.n; ++k) {
        if (k == i + 1 || !word(k) || normalize_word(s.tokens[k].lower) != unit) continue;
        // The same word labels a run of values ("hours 2, 3, 5") or follows one of them ("8 hours").
        std::size_t next = k + 1;
        if (s.tokens[next].text == ":") ++next;
        if (next < s.n && s.used[next] && (s.tokens[next].kind == QuestionTokenKind::Number ||
                                           s.tokens[next].kind == QuestionTokenKind::List))
            return false;
        if (k > 0 && s.tokens[k - 1].kind == QuestionTokenKind::Number && s.used[k - 1]) return false;
    }
    return true;
}

// "comparing two variances, the samples had 16 and 21 values": an F critical
// value for a ratio of two sample variances has n1 - 1 and n2 - 1 degrees of
// freedom. Read only when the question speaks of variances, says no degrees
// of freedom itself and states exactly two sample sizes.
void read_freedom_from_two_sample_sizes(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    const ProcedureInput* df1 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"numerator degrees of freedom"}); });
    const ProcedureInput* df2 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"denominator degrees of freedom"}); });
    if (!df1 || !df2 || df1 == df2 || s.placed.contains(df1->symbol) || s.placed.contains(df2->symbol)) return;
    if (!s.qn.contains("variance") && !s.qn.contains("variances")) return;
    for (std::string_view w : {"df", "degrees", "degree", "freedom", "anova", "groups", "treatments", "regression"})
        if (s.qn.contains(std::string(w))) return;
    auto size_word = [&](std::size_t k) {
        for (std::string_view w : {"sample", "samples", "size", "sizes", "n1", "n2"})
            if (word_at(s, k, w)) return true;
        return false;
    };
    auto count_noun = [&](std::size_t k) {
        for (std::string_view w : {"values", "observations", "measurements", "readings", "subjects", "items", "units"})
            if (word_at(s, k, w)) return true;
        return false;
    };
    // Which of the two a size is said to be: 1 numerator, 2 denominator, 0 not said.
    auto role_before = [&](std::size_t i) {
        for (std::size_t k = i, steps = 0; k > 0 && steps < 6; --k, ++steps) {
            const std::string& t = s.tokens[k - 1].text;
            if (t == "." || t == ";" || t == "?") break;
            if (word_at(s, k - 1, "numerator")) return 1;
            if (word_at(s, k - 1, "denominator")) return 2;
        }
        return 0;
    };
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        if (x != std::trunc(x) || x < 1) continue;
        bool said = count_noun(i + 1);
        std::size_t from = i >= 3 ? i - 3 : 0;
        for (std::size_t k = from; k < i && !said; ++k) said = size_word(k) || (word_at(s, k, "n") && k + 1 < s.n && s.tokens[k + 1].text == "=");
        if (!said) continue;
        if (x < 2) return;
        sizes.push_back(i);
    }
    if (sizes.size() != 2) return;
    std::size_t a = sizes[0], b = sizes[1];
    if (role_before(a) == 2 && role_before(b) == 1) std::swap(a, b);
    else if (role_before(a) == 2 || role_before(b) == 1) return;
    const double n1 = s.tokens[a].value, n2 = s.tokens[b].value;
    s.place(df1->symbol, integer_value(n1 - 1), json::Value::from_number_text(std::to_string(static_cast<long long>(n1 - 1))));
    s.place(df2->symbol, integer_value(n2 - 1), json::Value::from_number_text(std::to_string(static_cast<long long>(n2 - 1))));
    s.used[a] = s.used[b] = true;
}

// "4 groups and 24 observations in total", "3 treatments with 18 subjects
// altogether": a one-way layout's counts give the numerator degrees of
// freedom k - 1 and the denominator ones N - k, when both are open and the
// question states no other number that could be either.
void read_freedom_from_layout(ReadState& s) {
    const ProcedureInput* df1 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"numerator degrees of freedom"}); });
    const ProcedureInput* df2 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"denominator degrees of freedom"}); });
    if (!df1 || !df2) return;
    std::optional<std::size_t> groups, total;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        if (x < 2 || x != std::trunc(x)) return;
        const std::string& w = s.tokens[i + 1].lower;
        if (!is_word(s.tokens[i + 1])) return;
        if (w == "groups" || w == "treatments" || w == "samples" || w == "levels" || w == "populations") {
            if (groups) return;
            groups = i;
            continue;
        }
        if (!plural_noun(s.tokens[i + 1])) return;
        // The total is said to be one: "in total", "altogether", "overall", "total".
        bool whole = word_at(s, i - 1, "total") || (i >= 2 && word_at(s, i - 1, "of") && word_at(s, i - 2, "total"));
        for (std::size_t k = i + 2; k < s.n && k <= i + 3 && !whole; ++k)
            whole = word_at(s, k, "total") || word_at(s, k, "altogether") || word_at(s, k, "overall") ||
                    word_at(s, k, "combined");
        if (!whole || total) return;
        total = i;
    }
    if (!groups || !total) return;
    const double k = s.tokens[*groups].value, n = s.tokens[*total].value;
    if (n <= k) return;
    s.place(df1->symbol, InputValue::real(k - 1), json::Value::from_double(k - 1));
    s.place(df2->symbol, InputValue::real(n - k), json::Value::from_double(n - k));
    s.used[*groups] = s.used[*total] = true;
}

// "4 diets with 8 rats on each diet", "3 treatments, 5 replicates each",
// "5 groups with 6 subjects per group": a balanced one-way layout of k groups of m gives
// the numerator degrees of freedom k - 1 and the denominator ones k(m - 1),
// when the question states no other number. Two groups compared by their
// variances ("two machines, 10 parts each") are a variance ratio, not a
// layout, so it takes three groups or more.
void read_freedom_from_balanced_layout(ReadState& s) {
    const ProcedureInput* df1 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"numerator degrees of freedom"}); });
    const ProcedureInput* df2 = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"denominator degrees of freedom"}); });
    if (!df1 || !df2 || df1 == df2 || s.placed.contains(df1->symbol) || s.placed.contains(df2->symbol)) return;
    for (std::string_view w : {"df", "degrees", "degree", "total", "altogether", "overall", "variances"})
        if (s.qn.contains(std::string(w))) return;
    std::vector<std::size_t> counts;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        // A share ("0.05", "5% level") is the tail area; any other number is no layout.
        if (x > 0 && x < 1) continue;
        if (x != std::trunc(x) || x < 2 || counts.size() == 2) return;
        counts.push_back(i);
    }
    if (counts.size() != 2) return;
    const std::size_t a = counts[0], b = counts[1];
    // "4 diets", "4 teaching methods": the groups are a plural noun.
    if (b > a + 8 || a + 2 >= s.n || !(plural_noun(s.tokens[a + 1]) || (is_word(s.tokens[a + 1]) && plural_noun(s.tokens[a + 2]))))
        return;
    for (std::size_t k = a + 1; k < b; ++k)
        if (sentence_end(s.tokens[k])) return;
    // The size of each group, said to be each one's: "8 rats on each diet",
    // "5 replicates each", "5 per group"; "3 groups of 6" may be 6 in all.
    bool each = false;
    if (b + 1 < s.n) {
        std::size_t k = b + 1;
        if (plural_noun(s.tokens[k])) ++k;
        if (k < s.n && (word_at(s, k, "on") || word_at(s, k, "in") || word_at(s, k, "for"))) ++k;
        each = k < s.n && (word_at(s, k, "each") || word_at(s, k, "per") || word_at(s, k, "apiece"));
    }
    if (!each) return;
    const double k = s.tokens[a].value, m = s.tokens[b].value;
    if (k < 3) return;
    s.place(df1->symbol, integer_value(k - 1), json::Value::from_number_text(std::to_string(static_cast<long long>(k - 1))));
    s.place(df2->symbol, integer_value(k * (m - 1)),
            json::Value::from_number_text(std::to_string(static_cast<long long>(k * (m - 1)))));
    s.used[a] = s.used[b] = true;
}

// "a fair six-sided die", "a fair 8-sided die", "a fair die": the faces 1 to
// N, each with chance 1/N, are the values and probabilities of a random
// variable whose two lists the question does not write out.
void read_fair_die_faces(ReadState& s) {
    const ProcedureInput* values = nullptr;
    const ProcedureInput* chances = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || s.placed.contains(in.symbol)) continue;
        if (meaning_has(in, {"values of the random variable"})) values = &in;
        else if (meaning_has(in, {"probabilities"})) chances = &in;
    }
    if (!values || !chances) return;
    std::optional<double> faces;
    std::optional<std::size_t> count_at;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!word_at(s, i, "fair") && !word_at(s, i, "unbiased")) continue;
        std::size_t j = i + 1;
        std::optional<double> sides = 6.0;
        std::optional<std::size_t> at;
        if (free_number_at(s, j) && j + 2 < s.n && s.tokens[j + 1].text == "-" && word_at(s, j + 2, "sided")) {
            sides = s.tokens[j].value;
            at = j;
            j += 3;
        } else if (is_word(s.tokens[j]) && s.tokens[j].lower.ends_with("-sided")) {
            const std::string& w = s.tokens[j].lower;
            sides = number_word_value(w.substr(0, w.size() - 6));
            j += 1;
        }
        if (!word_at(s, j, "die")) continue;
        if (faces || !sides || *sides < 2 || *sides > 100 || *sides != std::trunc(*sides)) return;
        faces = sides;
        count_at = at;
    }
    if (!faces) return;
    json::Value xs = json::Value::array(), ps = json::Value::array();
    for (int k = 1; k <= static_cast<int>(*faces); ++k) {
        xs.push_back(json::Value(k));
        ps.push_back(json::Value(1.0 / *faces));
    }
    s.place(values->symbol, InputValue::of_json(std::move(xs)));
    s.place(chances->symbol, InputValue::of_json(std::move(ps)));
    if (count_at) s.used[*count_at] = true;
}

// "calls come in at an average rate of 3 per hour", "requests at 3 per
// second": a number of events per unit of time is an exponential wait's
// rate, though "average" stands beside it; said once only.
void read_rate_per_unit(ReadState& s) {
    const ProcedureInput* rate = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"rate lambda"}); });
    if (!rate) return;
    static const WordSet kTime{"second", "minute", "hour", "day", "week", "month", "year", "sec", "min", "hr"};
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || !word_at(s, i + 1, "per") || !is_word(s.tokens[i + 2])) continue;
        if (!kTime.contains(normalize_word(s.tokens[i + 2].lower)) || !(s.tokens[i].value > 0)) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    place_number(s, *rate, *at, s.tokens[*at].value, true);
    s.used[*at] = true;
}

// "logs 6 errors per day on average", "sells 6 of them on average": a count
// followed, within the same phrase, by "on average" is the mean count of a
// Poisson. Read only when one number is said so.
void read_mean_count_on_average(ReadState& s) {
    const ProcedureInput* lam =
        only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning).starts_with("the mean number of events"); });
    if (!lam || s.placed.count(lam->symbol)) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || !(s.tokens[i].value > 0)) continue;
        if (percent_mark(s, i) > 0) continue;
        bool said = false;
        for (std::size_t k = i + 1; k + 1 < s.n && k <= i + 5 && !said; ++k) {
            if (!is_word(s.tokens[k])) break;
            said = word_at(s, k, "on") && (word_at(s, k + 1, "average") || word_at(s, k + 1, "avg"));
        }
        if (!said) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    place_number(s, *lam, *at, s.tokens[*at].value, true);
    s.used[*at] = true;
}

// "the probability of no accidents next week": no events said of the counted
// events is a count of zero, when no number is left for the count.
void read_none_of_counted_events(ReadState& s) {
    const ProcedureInput* k = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "number of events"; });
    if (!k || s.placed.count(k->symbol)) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!says_none_of_counted_events(s.procedure, s.tokens, i)) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    s.place(k->symbol, integer_value(0));
}

// "The mean monthly rainfall is 82 mm with SD 25 mm ... the mean of a sample
// of 40 months": with every other input of a sample mean's chance read, the
// one number left that a word of mean or average stands beside is the
// population's mean.
void read_population_mean_left(ReadState& s) {
    const ProcedureInput* mu = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "population mean"; });
    if (!mu || unfilled_number_inputs(s.procedure.inputs, s.placed).size() != 1) return;
    if (!std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                     [](const ProcedureInput& in) { return lower_text(in.meaning) == "sample size"; }))
        return;
    // Run after the free numbers: the numbers left are those no placed value equals.
    std::vector<double> placed;
    for (const auto& [symbol, v] : s.placed) {
        if (v.is_float()) placed.push_back(v.as_float());
        else if (v.is_int()) placed.push_back(static_cast<double>(v.as_int()));
    }
    std::optional<std::size_t> left;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        const double x = s.tokens[i].value;
        if (std::any_of(placed.begin(), placed.end(), [&](double y) { return std::abs(x - y) < 1e-12; })) continue;
        if (left) return;
        left = i;
    }
    if (!left || percent_mark(s, *left) > 0) return;
    const std::size_t i = *left;
    auto mean_word = [&](std::size_t k) {
        for (std::string_view w : {"mean", "average", "averages", "averaged", "avg", "mu", "μ"})
            if (word_at(s, k, w)) return true;
        return false;
    };
    bool said = false;
    for (std::size_t k = i; k-- > 0 && k + 10 > i && !said;) {
        if (sentence_end(s.tokens[k])) break;
        said = mean_word(k);
    }
    for (std::size_t k = i + 1; k < s.n && k <= i + 3 && !said; ++k) said = mean_word(k);
    if (!said) return;
    place_number(s, *mu, i, s.tokens[i].value, true);
    s.used[i] = true;
    // Run after the free numbers, which counted it unread.
    if (s.reading.unread > 0) --s.reading.unread;
}

// "A sample of 40 staff averaged 10.6 days" beside "the company-wide average is
// 9.5": the mean said in the sentence of the sample size is the sample's own
// mean; a second mean said elsewhere is the one it is compared with. Read only
// when the sentences keep the two apart and neither speaks of the other side.
void read_sample_mean_beside_size(ReadState& s) {
    const ProcedureInput* xbar = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "sample mean"; });
    if (!xbar) return;
    const ProcedureInput* other = only_input(s, [&](const ProcedureInput& in) {
        return &in != xbar && in.required && in.type == "number" && meaning_has(in, {"mean"});
    });
    const ProcedureInput* size = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (lower_text(in.meaning) == "sample size" && s.placed.contains(in.symbol)) size = &in;
    if (!size || !s.placed.at(size->symbol).is_int()) return;
    const double n = static_cast<double>(s.placed.at(size->symbol).as_int());
    // Run after the free numbers: the numbers left are those no placed value equals.
    std::vector<double> placed;
    for (const auto& [symbol, v] : s.placed) {
        if (v.kind() == InputValue::Kind::Float) placed.push_back(v.as_float());
        else if (v.kind() == InputValue::Kind::Int) placed.push_back(static_cast<double>(v.as_int()));
    }
    std::optional<std::size_t> size_at;
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        if (s.tokens[i].value == n) {
            if (size_at) return;
            size_at = i;
        } else if (free_number_at(s, i) && std::find(placed.begin(), placed.end(), s.tokens[i].value) == placed.end()) {
            if (percent_mark(s, i) > 0) continue;
            if (is_ordinal_suffix(s.tokens, i + 1)) return;
            free.push_back(i);
        }
    }
    if (!size_at || free.size() != (other ? 2u : 1u) || s.reading.unread != free.size()) return;
    // The stretch of words around token i: its sentence, or its clause when `clause`.
    auto span = [&](std::size_t i, bool clause) {
        auto stop = [&](const QuestionToken& t) { return sentence_end(t) || (clause && t.text == ","); };
        std::size_t b = i, e = i;
        while (b > 0 && !stop(s.tokens[b - 1])) --b;
        while (e < s.n && !stop(s.tokens[e])) ++e;
        return std::pair{b, e};
    };
    auto has_word = [&](std::pair<std::size_t, std::size_t> r, std::initializer_list<std::string_view> words) {
        for (std::size_t k = r.first; k < r.second; ++k)
            if (is_word(s.tokens[k]) && std::find(words.begin(), words.end(), s.tokens[k].lower) != words.end()) return true;
        return false;
    };
    const std::initializer_list<std::string_view> kMean = {"mean", "average", "averaged", "averages", "averaging", "avg"};
    const std::initializer_list<std::string_view> kClaimed = {
        "population", "claim", "claimed", "claims", "should", "supposed", "target", "nominal", "national",
        "hypothesised", "hypothesized", "null", "advertised", "specified", "historical", "known", "set"};
    // Sentences first; two numbers in one sentence are told apart by its clauses.
    for (bool clause : {false, true}) {
        const auto home = span(*size_at, clause);
        std::vector<std::size_t> inside, outside;
        for (std::size_t i : free) (span(i, clause) == home ? inside : outside).push_back(i);
        if (inside.empty()) return;
        if (inside.size() > 1) continue;
        const std::size_t own = inside[0];
        if (!has_word(home, kMean) || has_word(home, kClaimed)) return;
        if (other) {
            const std::size_t far = outside[0];
            const auto there = span(far, clause);
            const bool compared = far > 0 && is_word(s.tokens[far - 1]) &&
                                  (s.tokens[far - 1].lower == "than" || s.tokens[far - 1].lower == "from" ||
                                   s.tokens[far - 1].lower == "to");
            if (has_word(there, {"sample", "sampled"}) || !(has_word(there, kMean) || compared)) return;
            place_number(s, *other, far, s.tokens[far].value, true);
            s.used[far] = true;
        }
        place_number(s, *xbar, own, s.tokens[own].value, true);
        s.used[own] = true;
        s.reading.unread -= free.size();
        return;
    }
}

// "standard score of 41, mean 35, sd 3.5", "z score for 23 when the mean is
// 30", "z score of a parcel weighing 2.9 kg": once the mean and the standard
// deviation are read, the one number left, written right after "of", "for"
// or a word of weighing or scoring, is the value whose z-score is asked.
void read_value_left_for_z_score(ReadState& s) {
    if (s.procedure.outputs.empty() || s.procedure.outputs.front().symbol != "z") return;
    const ProcedureInput* value = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "the value"; });
    if (!value || !value->required || s.reading.unread != 1) return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (&in != value && in.required && !s.placed.contains(in.symbol)) return;
    // Run after the free numbers: a number a placed value equals is read.
    std::vector<double> placed;
    for (const auto& [symbol, v] : s.placed) {
        if (v.kind() == InputValue::Kind::Float) placed.push_back(v.as_float());
        else if (v.kind() == InputValue::Kind::Int) placed.push_back(static_cast<double>(v.as_int()));
    }
    std::optional<std::size_t> left;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || std::find(placed.begin(), placed.end(), s.tokens[i].value) != placed.end()) continue;
        if (left) return;
        left = i;
    }
    if (!left || *left == 0 || percent_mark(s, *left) > 0 || is_ordinal_suffix(s.tokens, *left + 1)) return;
    static constexpr std::array<std::string_view, 10> kBefore = {"of", "for", "is", "weighing", "weighs", "weighed",
                                                                  "scored", "scores", "scoring", "got"};
    const QuestionToken& before = s.tokens[*left - 1];
    if (!is_word(before) || std::find(kBefore.begin(), kBefore.end(), before.lower) == kBefore.end()) return;
    place_number(s, *value, *left, s.tokens[*left].value, true);
    s.used[*left] = true;
    s.reading.unread -= 1;
}

// "the z score of seventy eight if the mean is seventy one": a number in
// words right after "z score of", with every other input read, is the
// value, as it is in digits. Only one such number, and not "one".
void read_spelled_value_left_for_z_score(ReadState& s) {
    if (s.procedure.outputs.empty() || s.procedure.outputs.front().symbol != "z") return;
    const ProcedureInput* value = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "the value"; });
    if (!value || s.placed.contains(value->symbol) || s.reading.unread != 0) return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (&in != value && in.required && !s.placed.contains(in.symbol)) return;
    std::optional<std::size_t> left;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || !s.spelled[i]) continue;
        const bool after_result = i >= 2 && word_at(s, i - 1, "of") &&
                                  (word_at(s, i - 2, "score") || word_at(s, i - 2, "z-score") ||
                                   word_at(s, i - 2, "zscore") || word_at(s, i - 2, "z-value"));
        // "of twenty pupils" counts things.
        if (!after_result || s.tokens[i].value == 1.0 || left || (i + 1 < s.n && plural_noun(s.tokens[i + 1]))) return;
        left = i;
    }
    if (!left) return;
    place_number(s, *value, *left, s.tokens[*left].value, true);
    s.used[*left] = true;
}

// "the mean of the weight of packages is 500 g and the SD is 4 g. One package
// weighs 491 g", "centred on 3,400 g ... my daughter weighed 4,150 g": with
// the spread read and two numbers left, the one a word of the mean stands
// before in its sentence is the mean, the other the value. Not when both or
// neither have such a word.
void read_mean_and_value_left_for_z_score(ReadState& s) {
    if (s.procedure.outputs.empty() || s.procedure.outputs.front().symbol != "z") return;
    const ProcedureInput* value = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "the value"; });
    const ProcedureInput* mean = only_input(s, [](const ProcedureInput& in) { return lower_text(in.meaning) == "the mean"; });
    if (!value || !mean || s.placed.contains(value->symbol) || s.placed.contains(mean->symbol) || s.reading.unread != 2)
        return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (&in != value && &in != mean && in.required && !s.placed.contains(in.symbol)) return;
    // The numbers left: not a placed value, nor a number word ("one package").
    std::vector<double> placed;
    for (const auto& [symbol, v] : s.placed) {
        if (v.is_float()) placed.push_back(v.as_float());
        else if (v.is_int()) placed.push_back(static_cast<double>(v.as_int()));
    }
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i]) continue;
        const double x = s.tokens[i].value;
        if (std::any_of(placed.begin(), placed.end(), [&](double y) { return std::abs(x - y) < 1e-12; })) continue;
        left.push_back(i);
    }
    if (left.size() != 2) return;
    auto mean_word_before = [&](std::size_t i) {
        for (std::size_t k = i; k-- > 0 && k + 10 > i;) {
            if (sentence_end(s.tokens[k]) || s.tokens[k].kind == QuestionTokenKind::Number) return false;
            for (std::string_view w : {"mean", "average", "averages", "avg", "centred", "centered", "mu", "μ"})
                if (word_at(s, k, w)) return true;
        }
        return false;
    };
    const bool first = mean_word_before(left[0]), second = mean_word_before(left[1]);
    if (first == second) return;
    for (std::size_t k : left)
        if (percent_mark(s, k) > 0 || is_ordinal_suffix(s.tokens, k + 1)) return;
    const std::size_t m = first ? left[0] : left[1], x = first ? left[1] : left[0];
    place_number(s, *mean, m, s.tokens[m].value, true);
    place_number(s, *value, x, s.tokens[x].value, true);
    s.used[m] = s.used[x] = true;
    s.reading.unread = 0;
}

// "if the true mean is 0.4 standard deviations away", "an effect of half a
// standard deviation": a number counted in standard deviations is already the
// standardized effect. Not when the spread word labels a number after it
// ("n 20 sd 3"), and only when one such number is written.
void read_effect_in_spread_units(ReadState& s) {
    const ProcedureInput* d = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"difference / sigma"}); });
    if (!d) return;
    // How many tokens after i say "standard deviation(s)" or "SD(s)", 0 if none.
    auto spread_after = [&](std::size_t i) -> std::size_t {
        if (word_at(s, i + 1, "sd") || word_at(s, i + 1, "sds")) return 1;
        if (word_at(s, i + 1, "standard") && (word_at(s, i + 2, "deviation") || word_at(s, i + 2, "deviations"))) return 2;
        return 0;
    };
    // "sd = 3", "sd 3", "standard deviation of 3": the word names the number that follows.
    auto labels_next = [&](std::size_t k) {
        if (k >= s.n) return false;
        const QuestionToken& t = s.tokens[k];
        if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) return true;
        if (t.text == "=" || t.text == ":") return true;
        return (word_at(s, k, "of") || word_at(s, k, "is")) && k + 1 < s.n && s.tokens[k + 1].kind == QuestionTokenKind::Number;
    };
    std::optional<std::size_t> at;
    std::optional<double> value;
    for (std::size_t i = 0; i < s.n; ++i) {
        double x = 0.0;
        std::size_t before = i;
        if (free_number_at(s, i) && percent_mark(s, i) == 0 && !is_ordinal_suffix(s.tokens, i + 1)) {
            x = s.tokens[i].value;
        } else if (word_at(s, i, "half") && word_at(s, i + 1, "a")) {
            x = 0.5;
            before = i + 1;
        } else {
            continue;
        }
        const std::size_t len = spread_after(before);
        if (len == 0 || labels_next(before + len + 1)) continue;
        if (value) return;
        if (!(x > 0.0 && x <= 5.0)) return;
        value = x;
        if (before == i) at = i;
    }
    if (!value) return;
    if (at) {
        place_number(s, *d, *at, *value, true);
        s.used[*at] = true;
    } else {
        s.place(d->symbol, InputValue::real(*value), json::Value::from_double(*value));
    }
}

// "Levene's test using means", "deviations from the group medians": a
// choice of centre written in the plural after a word that says what the
// values are measured from. "Compare the group means" names no centre.
void read_plural_choice_after_from(ReadState& s) {
    for (const ProcedureInput* in : unfilled_choice_inputs(s.procedure.inputs, s.placed)) {
        if (!meaning_has(*in, {"median"})) continue;
        const std::string* found = nullptr;
        for (std::size_t i = 1; i < s.n; ++i) {
            if (!is_word(s.tokens[i])) continue;
            const std::string* choice = nullptr;
            for (const std::string& c : in->choices)
                if (s.tokens[i].lower == c + "s") choice = &c;
            if (!choice) continue;
            std::size_t k = i;
            while (k > 0 && i - k < 3 &&
                   (word_at(s, k - 1, "the") || word_at(s, k - 1, "group") || word_at(s, k - 1, "sample") ||
                    word_at(s, k - 1, "their")))
                --k;
            if (!(word_at(s, k - 1, "using") || word_at(s, k - 1, "from") || word_at(s, k - 1, "around") ||
                  word_at(s, k - 1, "about") || word_at(s, k - 1, "on") || word_at(s, k - 1, "with")))
                continue;
            if (found && found != choice) return;
            found = choice;
        }
        if (found) s.placed.insert_or_assign(in->symbol, InputValue::text(*found));
    }
}

// "a 400 m runner", "a 2 kg bag": a number measured in a unit of length,
// mass or the like counts nothing. A span of time ("30 years", "a 50-year
// period") may count days or trials, but never components.
bool measure_not_count(const ReadState& s, std::size_t i, const std::optional<UnitText>& unit) {
    auto pure_time = [](const Dims& d) {
        for (std::size_t k = 0; k < kDimCount; ++k)
            if (d[k].num != (k == static_cast<std::size_t>(Dim::S) ? 1 : 0)) return false;
        return true;
    };
    if (unit && !is_dimensionless(unit->unit.dim) && !pure_time(unit->unit.dim)) return true;
    bool span = unit && pure_time(unit->unit.dim);
    if (!span && i + 2 < s.n && s.tokens[i + 1].text == "-" && !s.tokens[i + 1].space_before && is_word(s.tokens[i + 2])) {
        const std::string w = normalize_word(s.tokens[i + 2].lower);
        for (std::string_view t : {"year", "month", "week", "day", "hour", "minute", "second"})
            span = span || w == t;
    }
    if (!span) return false;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return in.type == "integer" && meaning_has(in, {"components"});
    });
}

// "a variance of 0.04 mm^2" placed where a standard deviation goes: the
// square is no standard deviation, so the value stays in doubt.
void check_variance_as_spread(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!meaning_has(in, {"standard deviation"}) || meaning_has(in, {"variance"})) continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Float) continue;
        const double x = it->second.as_float();
        for (std::size_t i = 0; i < s.n; ++i) {
            if (s.tokens[i].kind != QuestionTokenKind::Number || s.tokens[i].value != x) continue;
            bool squared = false;
            // "mm^2" squares the unit; "0.4^2" squares the number itself, a standard deviation.
            for (std::size_t k = i + 2; k < s.n && k <= i + 4; ++k) {
                if (sentence_end(s.tokens[k]) || s.tokens[k].text == ",") break;
                squared = squared || s.tokens[k].text == "²" || s.tokens[k].text.ends_with("²") || word_at(s, k, "squared") ||
                          (s.tokens[k].text == "^" && k + 1 < s.n && s.tokens[k + 1].text == "2");
            }
            // The nearest word of spread before the number, within its clause.
            for (std::size_t k = i; k-- > 0 && !squared;) {
                if (sentence_end(s.tokens[k]) || s.tokens[k].kind == QuestionTokenKind::Number) break;
                if (!is_word(s.tokens[k])) continue;
                const std::string& w = s.tokens[k].lower;
                if (w == "variance" || w == "var") squared = true;
                if (w == "variance" || w == "var" || w == "deviation" || w == "sd" || w == "sigma" || w == "σ") break;
            }
            if (squared) {
                s.doubt(fill("{} is stated as a variance, not a standard deviation", in.symbol));
                return;
            }
        }
    }
}

// "3 calls per hour ... under 15 minutes": a rate per one unit of time and a
// time in another are not on one scale; which to convert is left to the user.
// "to within 2 cm": a margin of error in the units of a measurement is no
// margin "as a proportion", which is below one.
void check_margin_as_proportion(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!meaning_has(in, {"margin of error"}) || !meaning_has(in, {"as a proportion"})) continue;
        auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) continue;
        const InputValue& v = it->second;
        const double x = v.is_int() ? static_cast<double>(v.as_int()) : v.is_float() ? v.as_float() : 0.0;
        if (x < 1.0) continue;
        s.doubt("a margin of error of one or more is no proportion");
        // The reading holds a value it cannot take: it ranks below one that can.
        s.reading.own_score -= 6.0f;
        return;
    }
}

void check_rate_and_time_units(ReadState& s) {
    auto time_unit = [&](std::size_t k) -> std::string {
        if (k >= s.n || !is_word(s.tokens[k])) return {};
        const std::string w = s.tokens[k].lower;
        for (auto [a, b] : {std::pair{"second", "s"}, {"seconds", "s"}, {"sec", "s"}, {"minute", "min"}, {"minutes", "min"},
                            {"min", "min"}, {"mins", "min"}, {"hour", "h"}, {"hours", "h"}, {"hr", "h"}, {"hrs", "h"},
                            {"day", "d"}, {"days", "d"}, {"week", "wk"}, {"weeks", "wk"}, {"month", "mo"},
                            {"months", "mo"}, {"year", "y"}, {"years", "y"}})
            if (w == a) return b;
        return {};
    };
    auto token_of = [&](const ProcedureInput& in) -> std::optional<std::size_t> {
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) return std::nullopt;
        double x = 0.0;
        if (it->second.kind() == InputValue::Kind::Float) x = it->second.as_float();
        else if (it->second.kind() == InputValue::Kind::Int) x = static_cast<double>(it->second.as_int());
        else return std::nullopt;
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i < s.n; ++i)
            if (s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == x) {
                if (at) return std::nullopt;
                at = i;
            }
        return at;
    };
    const ProcedureInput* rate = nullptr;
    const ProcedureInput* time = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "number") continue;
        if (meaning_has(in, {"rate lambda", "failure rate"})) rate = &in;
        else if (in.symbol == "x" || in.symbol == "t") time = &in;
    }
    if (!rate || !time) return;
    const auto r = token_of(*rate), t = token_of(*time);
    if (!r || !t) return;
    std::string per;
    for (std::size_t k = *r + 1; k < s.n && k <= *r + 5 && per.empty(); ++k) {
        if (sentence_end(s.tokens[k])) break;
        if (word_at(s, k, "per") || word_at(s, k, "an") || word_at(s, k, "a") || word_at(s, k, "each") ||
            s.tokens[k].text == "/")
            per = time_unit(k + 1);
    }
    const std::string own = time_unit(*t + 1);
    if (!per.empty() && !own.empty() && per != own)
        s.doubt(fill2("{} is a rate per one unit of time and {} is given in another", rate->symbol, time->symbol));
}

// A paired capability's one list: read into the input whose meaning says
// `first_meaning` while the second measurements stay open.
struct LoneFirstList {
    const ProcedureInput* first;
    const ProcedureInput* second;
    json::Value list;
};

std::optional<LoneFirstList> lone_first_list(const ReadState& s, std::string_view first_meaning) {
    const ProcedureInput* first = nullptr;
    const ProcedureInput* second = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        if (meaning_has(in, {first_meaning})) first = &in;
        else if (meaning_has(in, {"second measurements"})) second = &in;
    }
    if (!first || !second || s.placed.contains(second->symbol)) return std::nullopt;
    const auto it = s.placed.find(first->symbol);
    if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Json) return std::nullopt;
    json::Value list = it->second.as_json();
    if (!list.is_array() || list.size() < 2) return std::nullopt;
    return LoneFirstList{first, second, std::move(list)};
}

// Whether the numbers of a list lie on both sides of zero.
bool has_both_signs(const json::Value& list) {
    bool below = false, above = false;
    for (std::size_t k = 0; k < list.size(); ++k)
        if (const auto* x = list.at(k).if_number()) {
            below = below || x->to_double() < 0;
            above = above || x->to_double() > 0;
        }
    return below && above;
}

// "the after values are 34, 38, 29": one list named as the later reading of
// pairs is their second measurements, not differences; the first stay unstated.
void read_lone_after_list(ReadState& s) {
    const std::optional<LoneFirstList> lone = lone_first_list(s, "first values");
    if (!lone || !lone->list.at(0).is_number()) return;
    const ProcedureInput* first = lone->first;
    const ProcedureInput* second = lone->second;
    const json::Value& list = lone->list;
    // "the changes after a month were -4, -7, 2": values of both signs are
    // differences, which readings of one time seldom are.
    if (has_both_signs(list)) return;
    const double head = list.at(0).if_number()->to_double();
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n && !at; ++i)
        if (s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == head) at = i;
    if (!at) return;
    bool later = false;
    for (std::size_t k = *at; k-- > 0 && k + 8 > *at;) {
        const QuestionToken& t = s.tokens[k];
        if (sentence_end(t) || (t.kind == QuestionTokenKind::Number && !s.spelled[k])) break;
        if (!is_word(t)) continue;
        for (std::string_view w : {"difference", "differences", "change", "changes", "gain", "gains", "improvement",
                                   "improvements", "increase", "increases", "decrease", "decreases", "drop", "drops",
                                   "before", "pre", "baseline"})
            if (t.lower == w) return;
        later = later || t.lower == "after" || t.lower == "post" || t.lower == "afterwards";
    }
    if (!later) return;
    InputValue moved = s.placed.at(first->symbol);
    std::optional<json::Value> written;
    if (auto w = s.written.find(first->symbol); w != s.written.end()) written = w->second;
    s.placed.erase(first->symbol);
    s.written.erase(first->symbol);
    s.place(second->symbol, std::move(moved), std::move(written));
}

// "my three soil types ... clay: 31, 28; loam: 25, 22": a number of groups
// stated beside fewer group lists than it says means a list is missing.
void check_stated_group_count(ReadState& s) {
    std::size_t groups = 0, placed = 0;
    std::vector<std::size_t> lengths;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || !in.meaning.starts_with("group ")) continue;
        ++groups;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) continue;
        ++placed;
        if (it->second.kind() == InputValue::Kind::Json && it->second.as_json().is_array())
            lengths.push_back(it->second.as_json().size());
    }
    if (groups < 3 || placed < 2 || placed >= groups) return;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (s.used[i]) continue;
        std::optional<double> said;
        if (t.kind == QuestionTokenKind::Number) said = t.value;
        else if (is_word(t)) said = number_word_value(t.lower);
        if (!said || *said != std::floor(*said)) continue;
        const auto v = static_cast<std::size_t>(*said);
        if (*said <= static_cast<double>(placed) || v > groups) continue;
        // "4 plants in each group": a count equal to a list's length counts within a group.
        if (std::find(lengths.begin(), lengths.end(), v) != lengths.end()) continue;
        bool noun = false;
        for (std::size_t k = i + 1; k < s.n && k <= i + 2 && !noun; ++k) {
            if (!is_word(s.tokens[k])) break;
            noun = plural_noun(s.tokens[k]);
        }
        if (noun) {
            s.doubt(fill2("the question speaks of {} groups but gives {} lists", t.text, std::to_string(placed)));
            return;
        }
    }
}

// "(built 1974)", "est. 1998", "since 2015", "in 2022 the clinic ...",
// "2018-2022", "the 2022-23 season": a year that dates the story, or a span
// of years, counts nothing. "3 in 2000" is a rate, so a number just before
// "in" keeps it open.
bool dates_something(const ReadState& s, std::size_t i) {
    auto year = [&](std::size_t k) {
        if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number) return false;
        const double y = s.tokens[k].value;
        return s.tokens[k].text.size() == 4 && y >= 1900 && y <= 2099 && y == std::trunc(y);
    };
    auto glued = [&](std::size_t k) { return k < s.n && !s.tokens[k].space_before; };
    auto dash = [&](std::size_t k) { return k < s.n && s.tokens[k].text == "-" && glued(k); };
    // The second year of a span, whole or cut to two digits.
    if (i >= 2 && dash(i - 1) && glued(i) && year(i - 2)) return true;
    if (!year(i)) return false;
    if (dash(i + 1) && glued(i + 2) && i + 2 < s.n && s.tokens[i + 2].kind == QuestionTokenKind::Number) return true;
    if (i == 0) return false;
    std::size_t k = i - 1;
    if (s.tokens[k].text == "." && k > 0) --k;  // "est. 1998"
    static constexpr std::string_view kDating[] = {"since", "built", "opened", "founded", "established", "est",
                                                   "planted", "installed", "commissioned", "launched", "started",
                                                   "introduced", "renovated", "during"};
    if (is_word(s.tokens[k]) &&
        std::find(std::begin(kDating), std::end(kDating), s.tokens[k].lower) != std::end(kDating))
        return true;
    if (!word_at(s, i - 1, "in")) return false;
    if (i >= 2 && s.tokens[i - 2].kind == QuestionTokenKind::Number) return false;
    // "in 2000 trials" counts.
    if (i + 1 < s.n && is_word(s.tokens[i + 1]) && plural_noun(s.tokens[i + 1])) return false;
    return i + 1 >= s.n || s.tokens[i + 1].kind != QuestionTokenKind::Number;
}

// "(ID nos. 4401-4408)", "candidate numbers 1021-1028", "ward numbers 3 to
// 11": a run of labels that numbers the things measured, not a value.
bool numbers_a_run_of_labels(const ReadState& s, std::size_t i) {
    auto whole = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value >= 0 &&
               s.tokens[k].value == std::trunc(s.tokens[k].value);
    };
    auto between = [&](std::size_t k) {
        return k < s.n && (s.tokens[k].text == "-" || word_at(s, k, "to"));
    };
    auto labels_word = [&](std::size_t k) {
        if (k < s.n && s.tokens[k].text == "." && k > 0) --k;
        static constexpr std::string_view kWords[] = {"numbers", "nos", "numbered", "ids", "codes", "coded"};
        return k < s.n && is_word(s.tokens[k]) &&
               std::find(std::begin(kWords), std::end(kWords), s.tokens[k].lower) != std::end(kWords);
    };
    // The first of the run, then the last.
    std::size_t first = i;
    if (i >= 2 && between(i - 1) && whole(i - 2)) first = i - 2;
    else if (!(between(i + 1) && whole(i + 2))) return false;
    if (!whole(first) || first == 0 || !labels_word(first - 1)) return false;
    return s.tokens[first + 2].value > s.tokens[first].value;
}

// "the 7:15 bus", "at 10:30 am": a time of day, hours and minutes.
bool tells_clock_time(const ReadState& s, std::size_t i) {
    auto number = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number; };
    auto time_at = [&](std::size_t h) {
        if (!number(h) || h + 2 >= s.n || s.tokens[h + 1].text != ":" || s.tokens[h + 1].space_before ||
            s.tokens[h + 2].space_before || !number(h + 2))
            return false;
        const double hours = s.tokens[h].value, minutes = s.tokens[h + 2].value;
        if (hours < 0 || hours > 23 || hours != std::trunc(hours) || s.tokens[h + 2].text.size() != 2 ||
            minutes < 0 || minutes > 59 || minutes != std::trunc(minutes))
            return false;
        static constexpr std::string_view kBefore[] = {"the", "at", "by", "until", "till", "from", "before",
                                                       "after", "around", "about"};
        const bool said_before = h > 0 && is_word(s.tokens[h - 1]) &&
                                 std::find(std::begin(kBefore), std::end(kBefore), s.tokens[h - 1].lower) !=
                                     std::end(kBefore);
        return said_before || word_at(s, h + 3, "am") || word_at(s, h + 3, "pm");
    };
    // "at 7 pm", "9am": an hour said with its half of the day.
    const double h = s.tokens[i].value;
    const bool hour = h >= 1 && h <= 12 && h == std::trunc(h) &&
                      (word_at(s, i + 1, "am") || word_at(s, i + 1, "pm"));
    return hour || time_at(i) || (i >= 2 && time_at(i - 2));
}

// "(opened 2011, 14 staff)", "our club (est. 1998, 65 members)": a count of
// the things around the data, said in an aside, counts no value of the
// method. Only a noun no capability is named by and none of this
// capability's inputs speaks of, never a count statistics uses ("(7
// categories)"), and only once every whole number the method needs is placed.
bool counts_things_aside(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (x < 1 || x != std::trunc(x) || i + 1 >= s.n || !is_word(s.tokens[i + 1])) return false;
    const QuestionToken& noun = s.tokens[i + 1];
    if (!plural_noun(noun) && noun.lower != "staff" && noun.lower != "people") return false;
    static constexpr std::string_view kCounts[] = {
        "categories", "groups", "classes", "cells",  "levels",  "treatments", "trials",  "observations",
        "samples",    "subjects", "items", "runs",   "blocks",  "factors",    "replicates", "rows",
        "columns",    "components", "units", "tests", "cases", "pairs", "events", "successes",
        "failures",   "defects", "defectives", "parts", "points", "values", "readings", "measurements"};
    if (std::find(std::begin(kCounts), std::end(kCounts), noun.lower) != std::end(kCounts)) return false;
    const std::string w = normalize_word(noun.lower);
    if (names_some_capability(s.index, w) || time_unit_word(s, i + 1) || read_unit_text(s.tokens, i).has_value())
        return false;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (lower_text(in.meaning).find(w) != std::string::npos) return false;
        if (in.required && in.type == "integer" && !s.placed.contains(in.symbol)) return false;
    }
    // Inside brackets, with nothing but words and this count between them;
    // the stop of "est." or "approx." ends no sentence.
    auto abbreviation_stop = [&](std::size_t k) {
        static constexpr std::string_view kShort[] = {"est", "approx", "ca", "incl", "no", "nos", "pop", "ref", "vol"};
        return s.tokens[k].text == "." && k > 0 && is_word(s.tokens[k - 1]) &&
               std::find(std::begin(kShort), std::end(kShort), s.tokens[k - 1].lower) != std::end(kShort);
    };
    std::size_t open = i;
    while (open > 0 && i - open < 8 && s.tokens[open - 1].text != "(" && s.tokens[open - 1].text != ")" &&
           (!sentence_end(s.tokens[open - 1]) || abbreviation_stop(open - 1)))
        --open;
    return open > 0 && s.tokens[open - 1].text == "(";
}

// "June 2023", "fiscal year 2021", "on 3 March", "Year 10", "Plant 4",
// "exercise 4.12": a date or the name of a class, site or exercise tells
// where the data came from and counts nothing, so left unplaced it raises no
// doubt. Only read once the alignment leaves it open, so a value asked for
// ("surviving to year 5") is still placed first.
bool names_a_date_or_label(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kMonths[] = {"january", "february", "march", "april", "june", "july",
                                                   "august", "september", "october", "november", "december"};
    auto month = [&](std::size_t k) {
        if (k >= s.n || !is_word(s.tokens[k])) return false;
        if (s.tokens[k].text == "May") return true;
        return std::find(std::begin(kMonths), std::end(kMonths), s.tokens[k].lower) != std::end(kMonths);
    };
    const QuestionToken& t = s.tokens[i];
    const double x = t.value;
    const bool whole = x >= 0 && x == std::trunc(x);
    if (dates_something(s, i) || counts_things_aside(s, i) || numbers_a_run_of_labels(s, i)) return true;
    // A following plural noun makes the number a count ("in 2000 trials").
    if (i + 1 < s.n && is_word(s.tokens[i + 1]) && plural_noun(s.tokens[i + 1])) return false;
    if (whole && x >= 1900 && x <= 2099 && t.text.size() == 4 && i > 0) {
        if (month(i - 1) || word_at(s, i - 1, "year") || word_at(s, i - 1, "fy")) return true;
        // "Jan-Jun 2022", "Sept 2021": a month cut short.
        static constexpr std::string_view kShortMonths[] = {"jan", "feb", "mar", "apr", "jun", "jul",
                                                            "aug", "sep", "sept", "oct", "nov", "dec"};
        if (is_word(s.tokens[i - 1])) {
            const std::string& w = s.tokens[i - 1].lower;
            const std::string last = w.substr(w.rfind('-') == std::string::npos ? 0 : w.rfind('-') + 1);
            if (std::find(std::begin(kShortMonths), std::end(kShortMonths), last) != std::end(kShortMonths) ||
                (last != w && std::find(std::begin(kMonths), std::end(kMonths), last) != std::end(kMonths)))
                return true;
        }
        // "our 2019 trip", "a 2022 report", "last 2021 season": a year naming one thing.
        static constexpr std::string_view kOwners[] = {"our", "my", "this", "that", "their", "his", "her", "a", "last"};
        if (is_word(s.tokens[i - 1]) &&
            std::find(std::begin(kOwners), std::end(kOwners), s.tokens[i - 1].lower) != std::end(kOwners) &&
            i + 1 < s.n && is_word(s.tokens[i + 1]) && !is_stop_word(s.tokens[i + 1].lower) &&
            !plural_noun(s.tokens[i + 1]) && !time_unit_word(s, i + 1) && !read_unit_text(s.tokens, i).has_value())
            return true;
        // "the 2023 season", "the 2019 survey": a year naming one thing (a plural would be a count).
        if (word_at(s, i - 1, "the") && i + 1 < s.n && is_word(s.tokens[i + 1]) && !is_stop_word(s.tokens[i + 1].lower))
            return true;
        // "the 12 months of 2023", "in the spring of 2022": a time word before the preposition.
        static constexpr std::string_view kSpans[] = {"month", "months", "year", "years", "week", "weeks",
                                                      "term", "season", "quarter", "semester", "spring",
                                                      "summer", "autumn", "fall", "winter"};
        if (i >= 2 && (word_at(s, i - 1, "of") || word_at(s, i - 1, "in") || word_at(s, i - 1, "during")) &&
            is_word(s.tokens[i - 2]) &&
            (month(i - 2) ||
             std::find(std::begin(kSpans), std::end(kSpans), s.tokens[i - 2].lower) != std::end(kSpans)))
            return true;
    }
    if (tells_clock_time(s, i)) return true;
    // "on 3 March": a day of the month.
    if (whole && x >= 1 && x <= 31 && month(i + 1)) return true;
    // "Year 10", "Plant 4", "exercise 6.22": a singular naming word just before.
    static constexpr std::string_view kNames[] = {
        "year", "grade",    "plant",   "exercise", "problem",  "question", "chapter", "example", "ward",
        "site", "room",     "factory", "page",     "junction", "lake",     "route",   "coach",   "carriage",
        "bay",  "platform", "gate",    "floor",    "wave",     "protocol", "bus",     "line"};
    if (i > 0 && is_word(s.tokens[i - 1]) && x > 0 &&
        std::find(std::begin(kNames), std::end(kNames), s.tokens[i - 1].lower) != std::end(kNames) &&
        (whole || s.tokens[i - 1].lower == "exercise" || s.tokens[i - 1].lower == "problem"))
        return true;
    // "Farm 3", "Block 2": a capitalised word inside a sentence is a proper
    // name, and the number after it part of that name, unless the word is
    // one of statistics ("Sample 2", "Poisson 4").
    if (whole && i >= 2 && is_word(s.tokens[i - 1]) && !sentence_end(s.tokens[i - 2]) &&
        s.tokens[i - 2].text != ":" && s.tokens[i - 2].text != "(") {
        const std::string& w = s.tokens[i - 1].text;
        const bool capital = w.size() >= 3 && w[0] >= 'A' && w[0] <= 'Z' &&
                             std::all_of(w.begin() + 1, w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (capital && !plural_noun(s.tokens[i - 1]) && !names_some_capability(s.index, normalize_word(s.tokens[i - 1].lower)))
            return true;
    }
    return false;
}

// "fifteen students in year 10", "a runner in heat 3", "calls to line 2",
// "Question 7: ...": a whole number right after a singular naming word that
// opens a sentence or follows a preposition names a class, site, heat or
// item, and counts nothing. Set aside before the numbers are matched to
// inputs, so that its words ("students") do not draw it to a count; "year"
// stays open where the capability takes a time ("survive in year 5").
void set_aside_named_labels(ReadState& s) {
    static constexpr std::string_view kNames[] = {"year",  "grade", "plant",   "ward", "site",  "room",
                                                  "heat",  "line",  "batch",   "lot",  "model", "machine",
                                                  "lane",  "question", "problem", "exercise", "factory"};
    static constexpr std::string_view kPrepositions[] = {"in", "of", "from", "at", "on", "for", "to", "with"};
    const bool takes_time = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [](const ProcedureInput& in) { return meaning_has(in, {"time"}); });
    for (std::size_t i = 1; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i]) continue;
        if (!(t.value >= 1 && t.value == std::trunc(t.value)) || percent_mark(s, i) > 0) continue;
        const QuestionToken& name = s.tokens[i - 1];
        if (!is_word(name) || std::find(std::begin(kNames), std::end(kNames), name.lower) == std::end(kNames))
            continue;
        if (takes_time && name.lower == "year") continue;
        const bool opens = i == 1 || sentence_end(s.tokens[i - 2]) || s.tokens[i - 2].text == ":";
        const bool after_preposition =
            i >= 2 && is_word(s.tokens[i - 2]) &&
            std::find(std::begin(kPrepositions), std::end(kPrepositions), s.tokens[i - 2].lower) !=
                std::end(kPrepositions);
        if (!opens && !after_preposition) continue;
        // "in model 2 the ..." names; "in year 10 students" or "3 units" would count.
        if (i + 1 < s.n && (s.tokens[i + 1].kind == QuestionTokenKind::Number ||
                            (is_word(s.tokens[i + 1]) && plural_noun(s.tokens[i + 1]))))
            continue;
        // "grade 3 (11 pupils), grade 4 (20 pupils)": a naming word said again
        // with other numbers enumerates values of the data.
        bool repeated = false;
        for (std::size_t k = 0; k + 1 < s.n && !repeated; ++k)
            repeated = k != i - 1 && is_word(s.tokens[k]) && s.tokens[k].lower == name.lower &&
                       s.tokens[k + 1].kind == QuestionTokenKind::Number;
        if (repeated) continue;
        // "batch 1 = 410, 415", "grade 3, 4, 2": the number heads or opens a list.
        const std::string& next = i + 1 < s.n ? s.tokens[i + 1].text : std::string();
        if (i + 2 < s.n && (next == ":" || next == "=" || next == ",") &&
            (s.tokens[i + 2].kind == QuestionTokenKind::Number || s.tokens[i + 2].kind == QuestionTokenKind::List))
            continue;
        s.used[i] = true;
    }
}

// "three bus routes - 7, 12 and 31 - ... Route 7: 22, 25; Route 12: ...":
// whole numbers listed together, each of which later heads a list after a
// naming word, are the names of the groups and no data.
void set_aside_listed_group_names(ReadState& s) {
    // The names head their lists after they are listed.
    auto heads_a_list = [&](std::size_t after, double v) {
        for (std::size_t k = after; k + 3 < s.n; ++k) {
            const QuestionToken& num = s.tokens[k + 1];
            if (!is_word(s.tokens[k]) || num.kind != QuestionTokenKind::Number || num.value != v) continue;
            const std::string& sep = s.tokens[k + 2].text;
            if ((sep == ":" || sep == "=") && (s.tokens[k + 3].kind == QuestionTokenKind::Number ||
                                               s.tokens[k + 3].kind == QuestionTokenKind::List))
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        // The run of numbers joined by commas and "and" from i.
        std::vector<std::size_t> run{i};
        std::size_t j = i + 1;
        while (j + 1 < s.n && (s.tokens[j].text == "," || word_at(s, j, "and") || word_at(s, j, "&")) &&
               s.tokens[j + 1].kind == QuestionTokenKind::Number && !s.used[j + 1]) {
            run.push_back(j + 1);
            j += 2;
        }
        // A run followed by ":" heads a list itself; one after ":" is a
        // labelled list ("Taster 1: 6, 8, 5, 7").
        const bool headed = j < s.n && (s.tokens[j].text == ":" || s.tokens[j].text == "=");
        const bool labelled = i > 0 && (s.tokens[i - 1].text == ":" || s.tokens[i - 1].text == "=");
        bool names = run.size() >= 2 && run.size() <= 12 && !headed && !labelled;
        for (std::size_t a = 0; names && a < run.size(); ++a) {
            const double v = s.tokens[run[a]].value;
            for (std::size_t b = 0; b < a; ++b) names = names && s.tokens[run[b]].value != v;
            names = names && v >= 1 && v == std::trunc(v) && percent_mark(s, run[a]) == 0 && heads_a_list(j, v);
        }
        if (names)
            for (std::size_t k : run) s.used[k] = true;
        i = j - 1;
    }
}

// "Welch's t-test": a choice named after a person is written as the
// person's name with "'s", which the plain words lose ("welchs").
bool possessive_said(Tokens tokens, std::string_view choice) {
    const std::string own = lower_text(choice) + "'s";
    return std::any_of(tokens.begin(), tokens.end(), [&](const QuestionToken& t) { return is_word(t) && t.lower == own; });
}

// "variances are equal", "equal variences assumed", "variances assumed
// unequal": a choice's two-word gloss (adjective, noun) said as a statement
// about its noun, or with the noun misspelt, names that choice as the gloss
// written in order does. A negation between the words stops the match.
bool gloss_said(const std::vector<std::string>& qwords, std::string_view gloss) {
    const std::vector<std::string> pw = phrase_words(gloss);
    if (pw.size() != 2) return false;
    const std::string noun = normalize_word(pw[1]);
    auto is_noun = [&](const std::string& w) {
        const std::string n = normalize_word(w);
        return n == noun || (char_count(n) >= 6 && misspelling_of(n, noun));
    };
    // "Are the variances equal?", "whether the variances are equal": asked, not stated.
    auto asked_of = [&](std::size_t at) {
        std::size_t k = at;
        if (k > 0 && qwords[k - 1] == "the") --k;
        if (k == 0) return false;
        const std::string& w = qwords[k - 1];
        return w == "are" || w == "is" || w == "were" || w == "was" || w == "whether" || w == "if";
    };
    for (std::size_t at = 0; at < qwords.size(); ++at) {
        if (!is_noun(qwords[at]) || asked_of(at)) continue;
        if (at > 0 && qwords[at - 1] == pw[0]) return true;
        for (std::size_t k = at + 1; k < qwords.size() && k <= at + 4; ++k) {
            if (qwords[k] == pw[0]) return true;
            static constexpr std::string_view kLinks[] = {"are", "is", "were", "was", "be", "to", "both", "assumed",
                                                          "assume", "look", "looks", "seem", "seems", "appear",
                                                          "appears", "considered", "taken", "as", "being"};
            if (std::find(std::begin(kLinks), std::end(kLinks), qwords[k]) == std::end(kLinks)) break;
        }
    }
    return false;
}

// "Find the z-score of a woman who is 175 cm tall", "what is the z value of
// an IQ of 127": the asked result's words end at "of" and an article, and
// the number comes later in that sentence: it belongs to what the result is
// of, not to the result ("a z-score of 1.5" states one).
bool number_of_asked_subject(const ReadState& s, std::size_t i) {
    const std::optional<std::size_t> begin = asked_phrase_start(s.tokens);
    if (!begin || *begin >= i) return false;
    std::size_t k = *begin;
    while (k < i && k < *begin + 8 && is_word(s.tokens[k]) && s.tokens[k].lower != "of") ++k;
    if (k == *begin || k + 1 >= i || !word_at(s, k, "of")) return false;
    static constexpr std::string_view kArticles[] = {"a", "an", "this", "that", "his", "her", "my", "our", "their", "each"};
    if (std::none_of(std::begin(kArticles), std::end(kArticles), [&](std::string_view a) { return word_at(s, k + 1, a); }))
        return false;
    for (std::size_t j = k + 2; j < i; ++j)
        if (sentence_end(s.tokens[j]) || s.tokens[j].kind == QuestionTokenKind::Number ||
            s.tokens[j].kind == QuestionTokenKind::List)
            return false;
    return true;
}

// "fails within 6 months", "comes before 0.1 s", "lasts more than 2,500
// hours": for a capability of the tail above or below a value, the number
// right after the words of a side is that value, whatever result words the
// sentence says before it.
bool bounds_a_tail(const ReadState& s, std::size_t i) {
    const std::vector<std::string> name = content_words(s.procedure.name);
    if (std::find(name.begin(), name.end(), normalize_word("above")) == name.end() &&
        std::find(name.begin(), name.end(), normalize_word("below")) == name.end())
        return false;
    std::size_t k = i;
    if (k > 0 && is_currency_sign(s.tokens[k - 1].text)) --k;
    if (k == 0 || !is_word(s.tokens[k - 1])) return false;
    static constexpr std::string_view kSide[] = {"within", "before", "under", "over",   "below",   "above",
                                                 "exceed", "exceeds", "beyond", "outlast", "outlasts", "than", "then"};
    const std::string& w = s.tokens[k - 1].lower;
    if (std::find(std::begin(kSide), std::end(kSide), w) == std::end(kSide)) return false;
    // "is the probability less than 0.05": a bound on the asked chance itself.
    if ((w == "than" || w == "then") && k >= 3 && is_word(s.tokens[k - 3])) {
        const std::string& before = s.tokens[k - 3].lower;
        if (before == "probability" || before == "chance" || before == "odds" || before == "risk") return false;
    }
    return true;
}

// "efect size 0.6", "signficance 0.10", "confidense 98%": a word the model
// does not know beside a number, of five letters or more, that misspells a
// word of one input's meaning by a letter or two letters swapped, counts as
// that word. Words of two or more inputs so misspelt stay as written.
std::vector<WeightedWord> context_with_misspelt_words(const ReadState& s, const std::vector<WeightedWord>& context,
                                                      const WordSet& own, const std::vector<WordSet>& all) {
    std::vector<WeightedWord> out = context;
    auto swapped_once = [](const std::string& w, const std::string& u) {
        if (w.size() != u.size()) return false;
        for (std::size_t k = 0; k + 1 < u.size(); ++k)
            if (w[k] != u[k]) return w[k] == u[k + 1] && w[k + 1] == u[k] && w.compare(k + 2, std::string::npos, u, k + 2) == 0;
        return false;
    };
    auto near = [&](const std::string& w, const std::string& u) {
        return char_count(u) >= 5 && w[0] == u[0] && (one_edit_apart(w, u) || swapped_once(w, u));
    };
    for (WeightedWord& c : out) {
        if (char_count(c.word) < 5 || s.index.idf.contains(c.word) || own.contains(c.word)) continue;
        std::optional<std::string> hit;
        for (const std::string& u : own)
            if (near(c.word, u)) { hit = u; break; }
        if (!hit) continue;
        const std::size_t owners = static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const WordSet& ws) {
            return std::any_of(ws.begin(), ws.end(), [&](const std::string& u) { return near(c.word, u); });
        }));
        if (owners == 1) c.word = *hit;
    }
    return out;
}

const ProcedureOutput* output_of(const Procedure& p, const std::optional<std::string>& symbol);
// A capability that plans a study: its main result is a required size or a power.
bool plans_a_study(const Procedure& p) {
    if (p.primary == "power") return true;
    const ProcedureOutput* o = output_of(p, p.primary);
    if (!o) return false;
    const std::vector<std::string> m = phrase_words(lower_text(o->meaning));
    return std::find(m.begin(), m.end(), "size") != m.end() && std::find(m.begin(), m.end(), "required") != m.end();
}

// The sentence around a number says nothing of any value the capability
// takes: no sign, no other number placed, no word of an input's meaning, no
// percentage.
bool sentence_of_setting(const ReadState& s, std::size_t i, const std::vector<WordSet>& input_word_sets) {
    auto ends = [&](std::size_t k) {
        const std::string& t = s.tokens[k].text;
        return t == "." || t == "?" || t == "!" || t == ";" || t == ":";
    };
    std::size_t a = i, b = i;
    while (a > 0 && !ends(a - 1)) --a;
    while (b + 1 < s.n && !ends(b + 1)) ++b;
    if (b - a > 40) return false;
    for (std::size_t k = a; k <= b; ++k) {
        const QuestionToken& t = s.tokens[k];
        if (t.text == "=" || t.text == "%" || t.text == "<" || t.text == ">") return false;
        if (t.kind == QuestionTokenKind::Number && k != i && (s.used[k] || percent_mark(s, k) > 0)) return false;
        if (!is_word(t)) continue;
        const std::string w = normalize_word(t.lower);
        if (w == "percent" || w == "per" || w == "each") return false;
        for (const WordSet& ws : input_word_sets)
            if (ws.contains(w)) return false;
    }
    return true;
}

// "on average 0.8 foxes per night", "a mean of 0.4 calls": a fraction said as
// an average or a rate is no chance of one trial.
bool said_as_a_rate(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kRate[] = {"average", "mean", "rate", "expected", "expect", "per", "every"};
    const std::size_t from = i >= 3 ? i - 3 : 0;
    for (std::size_t j = from; j < s.n && j <= i + 3; ++j)
        if (j != i && std::any_of(std::begin(kRate), std::end(kRate), [&](std::string_view w) { return word_at(s, j, w); }))
            return true;
    return false;
}

// "sigma is known: sample mean 3.75, population sd 0.6": after a colon, a
// label that says every word of one input's meaning names the number by
// itself; the words before the colon head the whole list and name no value.
bool colon_label_names_an_input(const ReadState& s, std::size_t index) {
    for (std::size_t j = index; j > 0 && j + 6 > index;) {
        --j;
        const QuestionToken& t = s.tokens[j];
        if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) return false;
        if (t.text != ":") {
            if (t.kind == QuestionTokenKind::Symbol) return false;
            continue;
        }
        if (index - j < 3) return false;  // one word alone ("x: 4") is no such label
        WordSet label;
        for (const WeightedWord& w : context_words(s.tokens.subspan(j + 1), index - j, index - j - 1, 0)) label.insert(w.word);
        for (const ProcedureInput& in : s.procedure.inputs) {
            if (s.placed.contains(in.symbol)) continue;
            const std::vector<std::string> words = content_words(in.meaning);
            if (words.size() >= 2 && std::all_of(words.begin(), words.end(), [&](const std::string& w) {
                    return label.contains(normalize_word(w));
                }))
                return true;
        }
        return false;
    }
    return false;
}

void read_free_numbers(ReadState& s) {
    struct Free {
        std::size_t index;
        std::optional<UnitText> unit;
        bool percent;
        std::vector<WeightedWord> context;
        bool ordinal = false;
        bool not_a_count = false;
    };
    std::vector<Free> free;
    std::vector<std::size_t> spelled_free;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        if (s.spelled[i]) {
            spelled_free.push_back(i);
            continue;
        }
        if (i > 0 && s.tokens[i - 1].text == "^") continue;
        // "group 1: 4, 6, 8": the number names the list that follows.
        if (i > 0 && is_word(s.tokens[i - 1]) && i + 2 < s.n && s.tokens[i + 1].text == ":" &&
            (s.tokens[i + 2].kind == QuestionTokenKind::Number || s.tokens[i + 2].kind == QuestionTokenKind::List))
            continue;
        const std::size_t pm = percent_mark(s, i);
        Free f{i, read_unit_text(s.tokens, i), pm > 0, {}};
        f.not_a_count = measure_not_count(s, i, f.unit);
        const bool ordinal = is_ordinal_suffix(s.tokens, i + 1);
        if (ordinal || (s.units_descriptive && f.unit && !f.percent)) f.unit.reset();
        const std::size_t extra = f.percent ? pm : ordinal ? 1 : (f.unit ? f.unit->tokens : 0);
        f.context = context_words(s.tokens, s.n, i, extra);
        if (colon_label_names_an_input(s, i)) f.context = context_after_heading(s, i, f.context);
        f.ordinal = ordinal;
        free.push_back(std::move(f));
    }
    const std::vector<const ProcedureInput*> scalars = unfilled_number_inputs(s.procedure.inputs, s.placed);
    std::vector<WordSet> scalar_words;
    for (const ProcedureInput* in : scalars) scalar_words.push_back(input_words(*in));

    auto unit_ok = [&](const Free& f, const ProcedureInput& in) {
        if (input_is_dimensional(s.model, in)) {
            const Kind* k = find_kind(s.model.pack, in.kind);
            return f.unit && dims_equal(f.unit->unit.dim, k->dim);
        }
        return !f.unit || is_dimensionless(f.unit->unit.dim);
    };
    std::vector<std::vector<float>> m(free.size(), std::vector<float>(scalars.size(), 0.0f));
    for (std::size_t r = 0; r < free.size(); ++r) {
        const double x = s.tokens[free[r].index].value;
        for (std::size_t c = 0; c < scalars.size(); ++c) {
            const ProcedureInput& in = *scalars[c];
            if (!unit_ok(free[r], in)) continue;
            if (in.type == "integer" && (x != std::trunc(x) || free[r].percent)) continue;
            if (in.type == "integer" && free[r].not_a_count) continue;
            // "the 3rd success": an ordinal counts; it is no probability or measurement.
            if (free[r].ordinal && in.type != "integer" && !meaning_has(in, {"percentile"})) continue;
            m[r][c] = context_score(context_with_misspelt_words(s, free[r].context, scalar_words[c], scalar_words),
                                    scalar_words[c], s.index.idf);
        }
    }
    // A count of the entries of a placed list is that list's size, whatever input its words fit.
    for (std::size_t r = 0; r < free.size(); ++r)
        if (!free[r].percent && counts_a_placed_list(s, free[r].index)) std::fill(m[r].begin(), m[r].end(), 0.0f);
    Alignment al = align_words(m, 1.5f);
    // "10 patients: 15, 22, ...": a whole number that counts the values of a
    // placed list is that list's size, not a value of its own.
    for (std::size_t k = al.open_rows.size(); k-- > 0;) {
        const Free& f = free[al.open_rows[k]];
        const double x = s.tokens[f.index].value;
        if (f.percent || x < 2 || x != std::trunc(x)) continue;
        const bool counts = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& kv) {
            if (kv.second.kind() != InputValue::Kind::Json) return false;
            const json::Value& v = kv.second.as_json();
            return v.is_array() && static_cast<double>(v.size()) == x;
        });
        if (counts) al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // "H1: mu < 3.5" after "H0: mu = 3.5": a value said again is not a value of its own.
    for (std::size_t k = al.open_rows.size(); k-- > 0;) {
        const Free& f = free[al.open_rows[k]];
        const double x = s.tokens[f.index].value / (f.percent ? 100.0 : 1.0);
        const bool again = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& kv) {
            const InputValue& v = kv.second;
            if (v.kind() == InputValue::Kind::Float) return close_within(v.as_float(), x, 1e-12);
            if (v.kind() == InputValue::Kind::Int) return static_cast<double>(v.as_int()) == x;
            return false;
        });
        if (again) al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // Counts, group numbers, codes and scales that describe the placed data.
    for (std::size_t k = al.open_rows.size(); k-- > 0;) {
        const Free& f = free[al.open_rows[k]];
        if (describes_placed_data(s, f.index, f.percent))
            al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
    }

    // Dates and names of a class, site or exercise left over beside placed
    // values; with nothing placed ("a Model 3") the number may be all the
    // question is about.
    for (std::size_t k = al.open_rows.size(); k-- > 0 && !s.placed.empty();) {
        const Free& f = free[al.open_rows[k]];
        if (!f.percent && !s.spelled[f.index] && names_a_date_or_label(s, f.index))
            al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
    }

    // "The transit authority runs 3,400 buses on 85 routes.", "Our school has
    // 1,200 pupils": in planning a study, once every needed value is placed,
    // whole numbers in a sentence that says nothing of them describe the setting.
    if (plans_a_study(s.procedure) &&
        std::none_of(al.open_columns.begin(), al.open_columns.end(), [&](std::size_t c) { return scalars[c]->required; })) {
        for (std::size_t k = al.open_rows.size(); k-- > 0;) {
            const Free& f = free[al.open_rows[k]];
            const double x = s.tokens[f.index].value;
            if (f.percent || s.spelled[f.index] || x < 2 || x != std::trunc(x)) continue;
            if (sentence_of_setting(s, f.index, scalar_words) || describes_the_setting(s, f.index))
                al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }

    // Numbers that describe how the data came about, once the lists took every input.
    if (scalars.empty() && !placed_arrays(s).empty()) {
        for (std::size_t k = al.open_rows.size(); k-- > 0;) {
            const Free& f = free[al.open_rows[k]];
            if (!f.percent && !f.ordinal && !s.spelled[f.index] && describes_the_setting(s, f.index))
                al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }

    // "542 of them said yes" after "a sample of 1,000", "I inspected 300 and
    // found 24 defective": the whole numbers left over are the count of
    // successes and its total when those are the only inputs open that take a
    // whole number, the count no larger than the total.
    {
        std::optional<std::size_t> count_col, total_col;
        bool other_whole_open = false;
        for (std::size_t c : al.open_columns) {
            const ProcedureInput& in = *scalars[c];
            if (!in.required) continue;
            if (in.type == "integer" && is_count_input(in) && !count_col) count_col = c;
            else if (in.type == "integer" && is_total_input(in) && !total_col) total_col = c;
            else if (in.type == "integer") other_whole_open = true;
        }
        const ProcedureInput* placed_total = nullptr;
        for (const ProcedureInput& in : s.procedure.inputs)
            if (in.type == "integer" && is_total_input(in) && s.placed.contains(in.symbol)) placed_total = &in;
        std::vector<std::size_t> whole;
        bool other_rows = false;
        for (std::size_t r : al.open_rows) {
            const double x = s.tokens[free[r].index].value;
            if (free[r].percent) continue;
            if (x >= 0 && x == std::trunc(x) && !free[r].ordinal && !free[r].not_a_count) whole.push_back(r);
            else other_rows = true;
        }
        auto value = [&](std::size_t r) { return s.tokens[free[r].index].value; };
        if (count_col && !other_whole_open && !other_rows) {
            if (!total_col && placed_total && whole.size() == 1) {
                const InputValue& n = s.placed.at(placed_total->symbol);
                if (n.is_int() && value(whole[0]) <= static_cast<double>(n.as_int())) {
                    al.pairs.emplace_back(whole[0], *count_col);
                    std::erase(al.open_rows, whole[0]);
                }
            } else if (total_col && whole.size() == 2 && value(whole[0]) != value(whole[1])) {
                const bool first_larger = value(whole[0]) > value(whole[1]);
                al.pairs.emplace_back(first_larger ? whole[0] : whole[1], *total_col);
                al.pairs.emplace_back(first_larger ? whole[1] : whole[0], *count_col);
                std::erase(al.open_rows, whole[0]);
                std::erase(al.open_rows, whole[1]);
            }
        }
    }
    // The lone number: placed by elimination when nothing better is known.
    if (al.open_rows.size() == 1) {
        const std::size_t r = al.open_rows[0];
        const bool zero_row = std::all_of(m[r].begin(), m[r].end(), [](float v) { return v == 0.0f; });
        std::vector<std::size_t> required;
        for (std::size_t c : al.open_columns)
            if (scalars[c]->required) required.push_back(c);
        if (zero_row && required.size() == 1) {
            const std::size_t c = required[0];
            const ProcedureInput& in = *scalars[c];
            const Free& f = free[r];
            const double x = s.tokens[f.index].value;
            bool ok = !input_is_dimensional(s.model, in);
            ok = ok && (in.type != "integer" || (x == std::trunc(x) && !f.not_a_count));
            ok = ok && (!f.unit || is_dimensionless(f.unit->unit.dim));
            if (ok) {
                for (const std::string& w : content_words(in.meaning))
                    if (!is_generic_data_word(w) && char_count(w) != 1) { ok = false; break; }
            }
            if (ok) {
                // "above 700": the words of a comparison say where the value stands, not which result.
                std::vector<WeightedWord> context;
                for (const WeightedWord& w : f.context)
                    if (!is_comparison_word(w.word)) context.push_back(w);
                for (const ProcedureOutput& o : s.procedure.outputs) {
                    WordSet set;
                    add_words(set, o.meaning);
                    if (context_score(context, set, s.index.idf) != 0.0f) { ok = false; break; }
                }
            }
            if (ok) {
                al.pairs.emplace_back(r, c);
                al.open_rows.clear();
            }
        }
    }
    // A lone percentage or "1 in 1000" whose words fit nothing is the chance
    // of the one probability input still open ("8% of people are left-handed").
    if (al.open_rows.size() == 1) {
        const std::size_t r = al.open_rows[0];
        const Free& f = free[r];
        const bool zero_row = std::all_of(m[r].begin(), m[r].end(), [](float v) { return v == 0.0f; });
        std::vector<std::size_t> chances;
        for (std::size_t c : al.open_columns)
            if (scalars[c]->type != "integer" && meaning_has(*scalars[c], {"probability of", "proportion"}))
                chances.push_back(c);
        const double x = s.tokens[f.index].value;
        // "The chance a seed sprouts is 0.3": a plain fraction below one, said
        // as what something "is", reads the same way.
        // "probabilty of sucess 0.4", "probablity 0.45": a chance word, however
        // spelt, right before the number or before "of" and one word.
        const auto chance_word = [&](std::size_t j) {
            return is_word(s.tokens[j]) && (s.tokens[j].lower.starts_with("prob") || s.tokens[j].lower == "chance");
        };
        const std::size_t at = f.index;
        const bool is_said = at > 0 && (word_at(s, at - 1, "is") || word_at(s, at - 1, "was") || chance_word(at - 1) ||
                                        (at > 2 && word_at(s, at - 2, "of") && chance_word(at - 3)));
        const bool fraction =
            !f.percent && !f.unit && !f.ordinal && x > 0 && x < 1 && is_said && !said_as_a_rate(s, f.index);
        if (zero_row && (f.percent ? x > 0 && x < 100 : fraction) && chances.size() == 1) {
            al.pairs.emplace_back(r, chances[0]);
            al.open_rows.clear();
        }
    }
    std::optional<std::size_t> level_row;
    // A lone small percentage whose words fit nothing is the significance
    // level when a level input is the only open input a percentage fits
    // ("upper 2.5% point of F with 8 and 10 df").
    if (al.open_rows.size() == 1) {
        const std::size_t r = al.open_rows[0];
        const Free& f = free[r];
        const bool zero_row = std::all_of(m[r].begin(), m[r].end(), [](float v) { return v == 0.0f; });
        std::vector<std::size_t> levels;
        bool chance_open = false;
        for (std::size_t c : al.open_columns) {
            if (is_level_input(*scalars[c])) levels.push_back(c);
            else if (meaning_has(*scalars[c], {"probability", "proportion", "percent"})) chance_open = true;
        }
        const double x = s.tokens[f.index].value;
        if (zero_row && f.percent && levels.size() == 1 && !chance_open && x > 0 && x <= 50) {
            al.pairs.emplace_back(r, levels[0]);
            al.open_rows.clear();
            level_row = r;
        }
    }
    // The same with a whole number left beside it: the percentage is the
    // chance, and the last whole number the number of trials or the sample
    // size when that is the one required input still open ("30% of my shots
    // ... if I take 20 shots").
    if (al.open_rows.size() == 2) {
        std::vector<std::size_t> chances, totals;
        for (std::size_t c : al.open_columns) {
            if (scalars[c]->type != "integer" && meaning_has(*scalars[c], {"probability of", "proportion"}))
                chances.push_back(c);
            else if (scalars[c]->required && is_total_input(*scalars[c])) totals.push_back(c);
        }
        std::size_t required_open = 0;
        for (std::size_t c : al.open_columns)
            if (scalars[c]->required) ++required_open;
        const std::size_t a = al.open_rows[0], b = al.open_rows[1];
        const bool a_pct = free[a].percent, b_pct = free[b].percent;
        auto zero = [&](std::size_t r) {
            return std::all_of(m[r].begin(), m[r].end(), [](float v) { return v == 0.0f; });
        };
        if (chances.size() == 1 && totals.size() == 1 && required_open == 2 && a_pct != b_pct && zero(a) && zero(b)) {
            const std::size_t pct = a_pct ? a : b, whole = a_pct ? b : a;
            const double px = s.tokens[free[pct].index].value, wx = s.tokens[free[whole].index].value;
            if (px > 0 && px < 100 && wx >= 1 && wx == std::trunc(wx) && !free[whole].not_a_count) {
                al.pairs.emplace_back(pct, chances[0]);
                al.pairs.emplace_back(whole, totals[0]);
                al.open_rows.clear();
            }
        }
    }
    // "wilson 47/60 90%": a lone percentage from 80 up whose words fit nothing
    // is the confidence level when that is the one required input still open.
    if (al.open_rows.size() == 1 && free[al.open_rows[0]].percent) {
        const std::size_t r = al.open_rows[0];
        const double x = s.tokens[free[r].index].value;
        const bool zero_row = std::all_of(m[r].begin(), m[r].end(), [](float v) { return v == 0.0f; });
        std::vector<std::size_t> required;
        for (std::size_t c : al.open_columns)
            if (scalars[c]->required) required.push_back(c);
        if (zero_row && x >= 80 && x < 100 && required.size() == 1 && !states_a_share(s, free[r].index) &&
            meaning_has(*scalars[required[0]], {"confidence level"})) {
            al.pairs.emplace_back(r, required[0]);
            al.open_rows.clear();
        }
    }
    // "5 true/false questions", "a batch of 18 emails": once every other
    // input is read, the one whole number left over is the number of trials,
    // when the count of successes already read does not exceed it.
    if (al.open_rows.size() == 1) {
        const Free& f = free[al.open_rows[0]];
        const double x = s.tokens[f.index].value;
        // "takes 12 free throws ... at least 9" with no chance stated: a whole
        // number above 1 is no chance of success, so an open chance leaves
        // the count of trials the one input it can be.
        // Only beside a count of successes read, which bounds it.
        const bool count_read = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
            return is_count_input(in) && s.placed.contains(in.symbol);
        });
        std::vector<std::size_t> required;
        for (std::size_t c : al.open_columns)
            if (scalars[c]->required && !(count_read && x > 1 && scalars[c]->type == "number" &&
                                          meaning_has(*scalars[c], {"probability of success"})))
                required.push_back(c);
        bool fits_count = true;
        for (const ProcedureInput& in : s.procedure.inputs) {
            if (!is_count_input(in)) continue;
            const auto it = s.placed.find(in.symbol);
            fits_count = fits_count && it != s.placed.end() && it->second.is_int() &&
                         static_cast<double>(it->second.as_int()) <= x;
        }
        if (required.size() == 1 && is_total_input(*scalars[required[0]]) && scalars[required[0]]->type == "integer" &&
            !f.percent && !f.ordinal && !f.not_a_count && x >= 1 && x == std::trunc(x) && fits_count) {
            al.pairs.emplace_back(al.open_rows[0], required[0]);
            al.open_rows.clear();
        }
    }
    s.reading.unread += al.open_rows.size();

    for (auto [r, c] : al.pairs) {
        const Free& f = free[r];
        const ProcedureInput& in = *scalars[c];
        const float own = context_score(context_with_misspelt_words(s, f.context, scalar_words[c], scalar_words),
                                        scalar_words[c], s.index.idf);
        // "the 90th percentile": an ordinal names which result is asked, by the result's own words.
        if (own > 0.0f && is_ordinal_suffix(s.tokens, f.index + 1)) continue;
        // A percentage is the level of a critical value, never the value itself.
        if (level_row == r) continue;
        if (bounds_a_tail(s, f.index)) continue;
        if (number_of_asked_subject(s, f.index)) continue;
        const std::vector<WeightedWord> near = context_after_heading(s, f.index, f.context);
        for (const ProcedureOutput& o : s.procedure.outputs) {
            if (context_score(near, result_evidence(s.procedure, o, own > 0.0f), s.index.idf) > own) {
                s.doubt(fill2("the words before {} describe a result, not {}", s.tokens[f.index].text, in.symbol));
                break;
            }
        }
    }
    for (auto [r, c] : al.pairs) {
        const Free& f = free[r];
        const ProcedureInput& in = *scalars[c];
        const QuestionToken& t = s.tokens[f.index];
        InputValue value;
        std::optional<json::Value> as_written;
        if (input_is_dimensional(s.model, in) && f.unit) {
            value = InputValue::text(t.text + " " + f.unit->text);
        } else if (f.percent && lower_text(in.meaning).find("percent") == std::string::npos) {
            value = InputValue::real(t.value / 100.0);
        } else if (in.type == "integer") {
            value = integer_value(t.value);
        } else {
            value = InputValue::real(t.value);
            as_written = written_number(t);
        }
        s.place(in.symbol, std::move(value), std::move(as_written));
    }
    place_spelled_numbers(s, spelled_free);

    // Choices written in the question's words.
    const std::vector<std::string> qwords = question_words(s.tokens);
    for (const ProcedureInput* in : unfilled_choice_inputs(s.procedure.inputs, s.placed)) {
        if (const std::string* other = choice_by_negation(s.procedure, s.tokens, *in)) {
            s.placed.insert_or_assign(in->symbol, InputValue::text(*other));
            continue;
        }
        std::vector<const std::string*> matches;
        auto written = [&](std::string_view phrase) {
            const std::vector<std::string> pw = phrase_words(phrase);
            if (pw.empty() || pw.size() > qwords.size()) return false;
            for (std::size_t at = 0; at + pw.size() <= qwords.size(); ++at)
                if (std::equal(pw.begin(), pw.end(), qwords.begin() + static_cast<std::ptrdiff_t>(at))) return true;
            return false;
        };
        // A test on both sides is called two-sided and two-tailed alike.
        auto other_name = [](std::string_view choice) -> std::string_view {
            if (choice == "two-tailed") return "two-sided";
            if (choice == "two-sided") return "two-tailed";
            return {};
        };
        for (const std::string& choice : in->choices)
            if (written(choice) || written(choice_gloss(in->meaning, choice)) || written(other_name(choice)) ||
                gloss_said(qwords, choice_gloss(in->meaning, choice)) || possessive_said(s.tokens, choice))
                matches.push_back(&choice);
        if (matches.empty())
            if (const std::string* loose = choice_said_loosely(s.procedure, s.tokens, *in)) matches.push_back(loose);
        if (matches.size() == 1) s.placed.insert_or_assign(in->symbol, InputValue::text(*matches[0]));
        else if (matches.size() > 1) s.doubt(fill("several values of {} are written", in->symbol));
        else read_direction(s, *in);
    }
}

// Whether every time the question writes `w` it stands in a run of the
// capability's own name with a name word the input's meaning lacks ("constant
// failure rate" of the exponential model): it names the model, not a setting.
std::vector<std::string> normalized_phrase(std::string_view text);

bool only_in_own_name(const ReadState& s, const ProcedureInput& in, std::string_view w) {
    const std::vector<std::string> name = normalized_phrase(s.procedure.name);
    const std::vector<std::string> meaning = content_words(in.meaning);
    auto word_of = [&](std::size_t i) { return is_word(s.tokens[i]) ? normalize_word(without_apostrophes(s.tokens[i].lower)) : std::string(); };
    // Words a..b of the question, a run of the name holding a word beyond the meaning.
    auto names_model = [&](std::size_t a, std::size_t b) {
        std::vector<std::string> run;
        bool beyond = false;
        for (std::size_t j = a; j <= b; ++j) {
            run.push_back(word_of(j));
            if (run.back().empty()) return false;
            if (std::find(meaning.begin(), meaning.end(), run.back()) == meaning.end()) beyond = true;
        }
        return beyond && std::search(name.begin(), name.end(), run.begin(), run.end()) != name.end();
    };
    bool seen = false;
    // A plural ("between failures") is another word, as the meaning's words are singular.
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || without_apostrophes(s.tokens[i].lower) != w) continue;
        seen = true;
        bool named = false;
        for (std::size_t a = i >= 3 ? i - 3 : 0; a <= i && !named; ++a)
            for (std::size_t b = std::max(i, a + 1); b < s.n && b <= a + 3 && !named; ++b) named = names_model(a, b);
        if (!named) return false;
    }
    return seen;
}

// Whether an optional input given "instead" of this one (the MTBF for the
// failure rate, the mean for the rate) is placed: the two state one quantity,
// so this one's words ("without failure") describe the placed value.
bool other_form_placed(const ReadState& s, const ProcedureInput& in) {
    auto instead = [](const ProcedureInput& x) { return lower_text(x.meaning).find("instead") != std::string::npos; };
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& other) {
        return other.symbol != in.symbol && !other.required && other.type == "number" && in.type == "number" &&
               (instead(other) || instead(in)) && s.placed.contains(other.symbol);
    });
}

// "equal expected", "equal proportions": the question asks for the value an
// optional input takes when left out, where its meaning says that is equal
// shares, so its words describe no missing value.
bool says_equal_default(const ReadState& s, const ProcedureInput& in) {
    if (lower_text(in.meaning).find("(equal if omitted)") == std::string::npos) return false;
    const std::vector<std::string> meaning = content_words(in.meaning);
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!word_at(s, i, "equal") && !word_at(s, i, "equally")) continue;
        for (std::size_t k = i + 1; k < s.n && k <= i + 2; ++k)
            if (is_word(s.tokens[k]) &&
                std::find(meaning.begin(), meaning.end(), normalize_word(s.tokens[k].lower)) != meaning.end())
                return true;
    }
    return false;
}

// Inputs into the reading in declaration order; needs; optional inputs the
// question mentions without a value.
void collect(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (auto it = s.placed.find(in.symbol); it != s.placed.end()) {
            s.reading.inputs.push_back(NamedInput{in.symbol, it->second});
            if (auto w = s.written.find(in.symbol); w != s.written.end()) s.reading.written.emplace_back(in.symbol, w->second);
            continue;
        }
        if (in.required) {
            s.reading.needs.push_back(in.symbol);
            continue;
        }
        if (in.type == "choice") continue;
        if (other_form_placed(s, in)) continue;
        if (says_equal_default(s, in)) continue;
        // "18 pairs, and the differences are ...": with the list read called
        // the pairs' differences, their second values are no missing input.
        if (in.type == "vector" && meaning_has(in, {"second measurements"}) &&
            std::any_of(s.tokens.begin(), s.tokens.begin() + static_cast<std::ptrdiff_t>(s.n),
                        [](const QuestionToken& t) { return is_word(t) && t.lower.starts_with("differen"); }))
            continue;
        for (const std::string& w : content_words(in.meaning)) {
            if (is_generic_data_word(w)) continue;
            if (s.qn.contains(w) && s.rare(w) && !only_in_own_name(s, in, w)) {
                s.doubt(fill2("the question mentions '{}' of the optional input {}, which is not read", w, in.symbol));
                break;
            }
        }
    }
    // "rate", or "mean ..., if given instead": one of two optional inputs must
    // be given; with neither read, the reading needs the first.
    const std::vector<ProcedureInput>& ins = s.procedure.inputs;
    for (std::size_t k = 1; k < ins.size(); ++k) {
        if (ins[k].required || ins[k - 1].required || lower_text(ins[k].meaning).find("if given instead") == std::string::npos)
            continue;
        if (!s.placed.contains(ins[k].symbol) && !s.placed.contains(ins[k - 1].symbol))
            s.reading.needs.push_back(ins[k - 1].symbol);
    }
}

const ProcedureOutput* output_of(const Procedure& p, const std::optional<std::string>& symbol) {
    if (!symbol) return nullptr;
    for (const ProcedureOutput& o : p.outputs)
        if (o.symbol == *symbol) return &o;
    return nullptr;
}

// Whether another capability could not take the values this complete reading
// placed: it needs more lists or tables than were stated, a list of a length
// none has, or takes no list when lists were stated. A name shared with it ("geometric" of a mean and
// of a distribution, "xbar" of a mean and of a chart) then names this one.
bool cannot_take_stated_values(const ReadState& s, const Procedure& other) {
    if (!s.reading.needs.empty() || s.reading.unread > 0) return false;
    auto is_list_type = [](const std::string& t) { return t == "vector" || t == "matrix" || t == "edges"; };
    std::size_t stated_lists = 0, stated_tables = 0;
    for (const NamedInput& in : s.reading.inputs) {
        const json::Value v = input_value_to_json(in.value);
        if (!v.is_array()) continue;
        ++stated_lists;
        if (const json::Array* a = v.if_array(); !a->empty() && a->front().is_array()) ++stated_tables;
    }
    std::size_t needed_lists = 0, needed_tables = 0, list_inputs = 0;
    for (const ProcedureInput& in : other.inputs) {
        if (!is_list_type(in.type)) continue;
        ++list_inputs;
        if (!in.required) continue;
        ++needed_lists;
        if (in.type != "vector") ++needed_tables;
    }
    if (needed_lists > stated_lists || needed_tables > stated_tables || (stated_lists > 0 && list_inputs == 0))
        return true;
    // "4 responses" and "8 responses": a list no stated list's length fits.
    for (const ProcedureInput& in : other.inputs) {
        if (in.type != "vector" || !in.required || (!in.min_length && !in.max_length)) continue;
        const bool fits = std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const NamedInput& v) {
            const json::Value j = input_value_to_json(v.value);
            const json::Array* a = j.if_array();
            return a && (!in.min_length || a->size() >= *in.min_length) && (!in.max_length || a->size() <= *in.max_length);
        });
        if (!fits) return true;
    }
    return false;
}

// A symbol written squared at token i ("s^2", "sigma^2", "s²", "σ²"): its
// base as people type it, and the tokens it spans. Squared, a letter says
// the square of what it stands for ("s²" is a variance, not a deviation).
std::optional<std::pair<std::string, std::size_t>> squared_symbol_at(Tokens tokens, std::size_t i) {
    if (i >= tokens.size() || !is_word(tokens[i])) return std::nullopt;
    auto base_word = [](std::string w) { return w == "σ" ? std::string("sigma") : normalize_word(w); };
    const std::string& w = tokens[i].lower;
    static const std::string kSquare = "\u00b2";
    if (w.size() > kSquare.size() && w.compare(w.size() - kSquare.size(), kSquare.size(), kSquare) == 0)
        return std::pair{base_word(w.substr(0, w.size() - kSquare.size())), std::size_t{1}};
    if (i + 2 < tokens.size() && tokens[i + 1].text == "^" && tokens[i + 2].kind == QuestionTokenKind::Number &&
        tokens[i + 2].text == "2" && !tokens[i + 1].space_before)
        return std::pair{base_word(without_apostrophes(w)), std::size_t{3}};
    return std::nullopt;
}

// The question's words in order with each squared symbol said in words
// ("sigma^2" as "sigma squared"); empty when it writes none.
std::vector<std::string> words_with_squares(Tokens tokens) {
    std::vector<std::string> out;
    bool any = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (auto sq = squared_symbol_at(tokens, i)) {
            out.push_back(sq->first);
            out.push_back("squared");
            i += sq->second - 1;
            any = true;
            continue;
        }
        for (const std::string& w : question_words(tokens.subspan(i, 1))) out.push_back(normalize_word(w));
    }
    if (!any) out.clear();
    return out;
}

// Whether the question writes this capability's name or one of its keywords
// word for word ("sample variance for 4 9 7", "Tukey fences for ..."): with
// every value it needs stated, it asks for the main result.
// "CV", "RSD": two to four capital letters and nothing else.
bool is_capitals_abbreviation(std::string_view k) {
    return k.size() >= 2 && k.size() <= 4 && std::all_of(k.begin(), k.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// "CV 22 27 19": a keyword this capability's content writes in capitals,
// said in the question in any case, tells it from its siblings as the name
// would, when no other capability's name or keywords hold that word ("SD"
// is said of many).
const WordSet& words_of_several_names(const Pack& pack);

bool says_own_abbreviation(const ReadState& s) {
    for (const std::string& k : s.procedure.keywords) {
        if (!is_capitals_abbreviation(k)) continue;
        const std::string w = normalize_word(lower_text(k));
        if (!s.q.contains(lower_text(k))) continue;
        if (!words_of_several_names(s.model.pack).contains(w)) return true;
    }
    return false;
}

// The question's words, with a name's number word written as a digit joined
// by a hyphen ("2-prop z test", "1-sample") said as that word ("two", "prop").
std::vector<std::string> question_words_with_digit_names(Tokens tokens) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        if (const std::optional<std::string_view> digit = digit_before_name_word(tokens, i)) {
            out.emplace_back(*digit);
            continue;
        }
        if (!is_word(t)) continue;
        const std::vector<std::string> one = question_words(tokens.subspan(i, 1));
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

bool says_its_name(const ReadState& s) {
    // Only a question that states every value it needs: "the range of a car" names no data.
    if (!s.reading.needs.empty() || s.reading.unread > 0) return false;
    std::vector<std::string> qw = question_words_with_digit_names(s.tokens);
    for (std::string& w : qw) w = normalize_word(w);
    auto words_of = [](std::string_view phrase) { return normalized_phrase_words(phrase); };
    // A keyword another capability shares ("least squares") names neither.
    auto shared = [&](const std::vector<std::string>& pw) {
        const std::vector<Procedure>& all = s.model.pack.procedures;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].key == s.procedure.key) continue;
            if (named_by_phrase(s.model.pack, i, pw) && !cannot_take_stated_values(s, all[i])) return true;
        }
        return false;
    };
    // "sigma^2" says "sigma squared", and not "sigma" alone.
    const std::vector<std::string> squared = words_with_squares(s.tokens);
    auto squared_name = [&](const std::vector<std::string>& pw) {
        if (squared.empty() || pw.back() == "squared") return false;
        for (auto it = squared.begin(); (it = std::search(it, squared.end(), pw.begin(), pw.end())) != squared.end(); ++it)
            if (it + static_cast<std::ptrdiff_t>(pw.size()) == squared.end() || *(it + static_cast<std::ptrdiff_t>(pw.size())) != "squared")
                return false;
        return true;
    };
    auto says = [&](std::string_view phrase) {
        const std::vector<std::string> pw = words_of(phrase);
        if (pw.empty() || pw.size() > qw.size()) return false;
        if (pw.size() == 1 && (char_count(pw[0]) < 4 || is_generic_data_word(pw[0]) || is_stop_word(pw[0])))
            return false;
        const bool said = std::search(qw.begin(), qw.end(), pw.begin(), pw.end()) != qw.end()
                              ? !squared_name(pw)
                              : std::search(squared.begin(), squared.end(), pw.begin(), pw.end()) != squared.end();
        // Only a phrase said is looked up among the other capabilities' names.
        return said && !shared(pw);
    };
    if (says(s.procedure.name)) return true;
    if (std::any_of(s.procedure.keywords.begin(), s.procedure.keywords.end(), says)) return true;
    return says_own_abbreviation(s);
}

// A name whose letters stand for inputs ("k-out-of-n") written with the
// placed numbers in their places ("2 out of 3") says that name.
bool says_name_with_its_numbers(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0) return false;
    struct Piece { std::string word; std::optional<double> number; };
    std::vector<Piece> pieces;
    for (const QuestionToken& t : s.tokens) {
        if (t.kind == QuestionTokenKind::Number) { pieces.push_back({"", t.value}); continue; }
        if (t.kind != QuestionTokenKind::Word) { pieces.push_back({"", std::nullopt}); continue; }
        for (const std::string& part : split_at(t.lower, '-')) {
            if (auto v = parse_float_text(part)) pieces.push_back({"", *v});
            else pieces.push_back({part, std::nullopt});
        }
    }
    auto placed_number = [&](const std::string& symbol) -> std::optional<double> {
        auto it = s.placed.find(symbol);
        if (it == s.placed.end()) return std::nullopt;
        if (it->second.kind() == InputValue::Kind::Int) return static_cast<double>(it->second.as_int());
        if (it->second.kind() == InputValue::Kind::Float) return it->second.as_float();
        return std::nullopt;
    };
    auto says = [&](std::string_view phrase) {
        std::vector<std::string> pw;
        for (const std::string& w : split_at(lower_text(phrase), '-'))
            for (const std::string& x : phrase_words(w)) pw.push_back(x);
        std::size_t letters = 0;
        for (const std::string& w : pw)
            if (w.size() == 1 && placed_number(w)) ++letters;
        if (letters == 0 || pw.size() < 3) return false;
        for (std::size_t i = 0; i + pw.size() <= pieces.size(); ++i) {
            bool match = true;
            for (std::size_t j = 0; j < pw.size() && match; ++j) {
                const Piece& q = pieces[i + j];
                if (pw[j].size() == 1 && placed_number(pw[j])) match = q.number && *q.number == *placed_number(pw[j]);
                else match = !q.number && q.word == pw[j];
            }
            if (match) return true;
        }
        return false;
    };
    if (says(s.procedure.name)) return true;
    return std::any_of(s.procedure.keywords.begin(), s.procedure.keywords.end(), says);
}

// Whether another capability is called by exactly these words ("least
// squares" names the line and the prediction from it alike).
bool others_named_so(const ReadState& s, const WordSet& asked) {
    for (const Procedure& o : s.model.pack.procedures)
        if (o.key != s.procedure.key && asked_names(o, asked) && !cannot_take_stated_values(s, o)) return true;
    return false;
}

// Whether two words differ by at most two letters changed, added or dropped
// ("probabilty", "probibility").
bool within_two_edits(std::string_view a, std::string_view b) {
    if (a.size() + 2 < b.size() || b.size() + 2 < a.size()) return false;
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0u : 1u)});
            diag = up;
        }
    }
    return row[b.size()] <= 2;
}

// A reliability or a survival is the probability of lasting to a time, and
// people ask for it as one ("the chance it runs 500 hours").
bool is_probability_result(std::string_view symbol) {
    return symbol == "probability" || symbol == "reliability" || symbol == "survival";
}

// Whether the asked words are everyday names of a probability ("what's the
// chance", "how likely", "what fraction of cups", a misspelt "probabilty")
// and this capability's main result is that probability.
bool asks_chance_of_detecting(const ReadState& s);

bool asks_main_probability(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (o && asks_chance_of_detecting(s)) return true;
    if (!o || !is_probability_result(lower_text(o->symbol))) return false;
    static const WordSet probability{"probability"};
    // The first word of the asked phrase; the words after it say the event
    // ("the chance the next one arrives ...").
    const std::vector<std::string> asked = asked_quantity_words(s.tokens);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const std::string& h = asked[i];
        const std::string w = normalize_word(h);
        if (is_stop_word(w) || is_generic_data_word(w)) continue;
        // "What are the odds she ..." is the everyday chance; "the odds ratio" is a result of its own.
        if (h == "odds") return i + 1 == asked.size() || normalize_word(asked[i + 1]) != "ratio";
        return w == "chance" || w == "likely" || w == "likelihood" || w == "probability" || w == "fraction" ||
               w == "proportion" || w == "percent" || w == "percentage" || w == "share" || misspelt_word_of(s.index, w, probability).has_value() ||
               within_two_edits(without_apostrophes(h), "probability");
    }
    return false;
}

// "what fraction fails before 10,000 h", "the chance a seal fails by its
// replacement": the reader has taken the chance of failing as asked, and an
// everyday word for a chance names it; the words after it say the event.
// A constant failure rate's chance of failing by a time is the exponential
// distribution's chance below it, which that capability gives as its main
// result: there the everyday word stays doubted.
bool asks_failure_probability(const ReadState& s) {
    if (!s.reading.target || lower_text(*s.reading.target) != "unreliability") return false;
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [](const ProcedureInput& in) { return meaning_has(in, {"failure rate"}); }))
        return false;
    for (const std::string& h : asked_quantity_words(s.tokens)) {
        const std::string w = normalize_word(h);
        if (is_stop_word(w) || is_generic_data_word(w)) continue;
        return w == "chance" || w == "likelihood" || w == "probability" || w == "fraction" || w == "proportion" ||
               w == "percent" || w == "percentage" || w == "share" || w == "risk" || w == "odds";
    }
    return false;
}

// "what chance do we have of detecting it", "how likely is the test to pick
// it up", "how sure can I be of catching it": a test's power is the chance
// of detecting an effect, so an everyday chance asked beside a verb of
// detecting asks for a main result that is the chance of rejecting.
bool asks_chance_of_detecting(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (!o || !lower_text(o->meaning).starts_with("probability of rejecting")) return false;
    const std::vector<std::string> asked = asked_quantity_words(s.tokens);
    const auto first = std::find_if(asked.begin(), asked.end(), [](const std::string& h) {
        const std::string w = normalize_word(h);
        return !is_stop_word(w) && !is_generic_data_word(w);
    });
    if (first == asked.end()) return false;
    static constexpr std::string_view kChance[] = {"chance", "likely", "likelihood", "probability", "odds", "sure", "certain"};
    const std::string w = normalize_word(*first);
    if (std::find(std::begin(kChance), std::end(kChance), w) == std::end(kChance)) return false;
    static constexpr std::string_view kDetect[] = {"detect", "detecting", "detects", "detected", "catch", "catching",
                                                   "spot", "spotting", "find", "finding", "reject", "rejecting",
                                                   "pick", "picking", "flag", "flagging", "notice", "noticing"};
    return std::any_of(s.tokens.begin(), s.tokens.end(), [](const QuestionToken& t) {
        return is_word(t) && std::find(std::begin(kDetect), std::end(kDetect), t.lower) != std::end(kDetect);
    });
}

// A reliability or a survival is the chance of no failure by a time; "the
// probability that it fails within 500 hours" asks for the other side. The
// asked clause's failure word, with no "without", "not" or "survive" beside
// it, asks for the unreliability where the capability gives one, and leaves
// a doubt where it does not.
bool asks_reliability_as_function_of_time(const ReadState& s);
void read_failure_asked(ReadState& s) {
    const std::string primary = lower_text(s.procedure.primary);
    if ((primary != "reliability" && primary != "survival") || s.reading.target != s.procedure.primary) return;
    // "S(30)", "R(t)": the letter says survival, whatever the data's event words.
    if (asks_reliability_as_function_of_time(s)) return;
    const std::optional<std::size_t> begin = asked_phrase_start(s.tokens);
    if (!begin) return;
    static constexpr std::string_view kFail[] = {"fail",  "fails", "failed", "failing", "failure", "break", "breaks",
                                                 "die",   "dies",  "died",   "dying",   "death",   "deaths"};
    static constexpr std::string_view kLast[] = {"without", "not", "no", "never", "survive", "survives", "surviving",
                                                 "last",    "lasts", "lasting", "still", "beyond", "past", "longer",
                                                 "work",    "works", "working", "alive", "more", "reliable"};
    std::optional<std::size_t> failure;
    // "the probability someone leaves within 6 months": whatever the event
    // is called, its chance within or before a time is the chance it has
    // happened by then, unless the question speaks of lasting or reliability.
    std::optional<std::size_t> by_time;
    for (std::size_t i = *begin; i < s.n && !sentence_end(s.tokens[i]); ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string w = without_apostrophes(s.tokens[i].lower);
        if (std::find(std::begin(kLast), std::end(kLast), w) != std::end(kLast) || w.ends_with("nt") ||
            w == "reliability" || w == "survival")
            return;
        if (std::find(std::begin(kFail), std::end(kFail), w) != std::end(kFail) && !word_at(s, i + 1, "rate") &&
            !word_at(s, i + 1, "rates"))
            failure = i;
        if ((w == "within" || w == "before") &&
            ((i + 1 < s.n && s.tokens[i + 1].kind == QuestionTokenKind::Number) ||
             (i + 2 < s.n && s.tokens[i + 2].kind == QuestionTokenKind::Number)))
            by_time = i;
    }
    if (!failure && !by_time) return;
    for (const ProcedureOutput& o : s.procedure.outputs)
        if (lower_text(o.symbol) == "unreliability") {
            s.reading.target = o.symbol;
            return;
        }
    if (!failure) {
        s.doubt("the question asks for the chance that the event happens by the time, and this capability gives the "
                "chance that it does not");
        return;
    }
    s.doubt(fill("the question asks for the chance of '{}', and this capability gives the chance of its absence",
                 s.tokens[*failure].lower));
}

// "converts 85% of her penalties ... misses at least once": a chance stated
// for one outcome, asked about the other by a verb of missing or failing that
// the statement never uses, is the complement of what was stated: a doubt.
void check_other_outcome_asked(ReadState& s) {
    const bool chance_input = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                          [](const ProcedureInput& in) {
                                              return is_scalar_type(in.type) && in.type != "integer" &&
                                                     meaning_has(in, {"probability of"});
                                          });
    if (!chance_input) return;
    const std::optional<std::size_t> begin = asked_phrase_start(s.tokens);
    if (!begin || *begin == 0) return;
    static constexpr std::string_view kStems[] = {"miss", "fail", "lose", "lost"};
    auto stem_of = [](std::string_view w) -> std::string_view {
        for (std::string_view st : kStems)
            if (w.starts_with(st)) return st.starts_with("los") ? st.substr(0, 3) : st;
        return {};
    };
    for (std::size_t i = *begin; i < s.n && !sentence_end(s.tokens[i]); ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string_view st = stem_of(s.tokens[i].lower);
        if (st.empty()) continue;
        bool stated = false;
        for (std::size_t k = 0; k < *begin && !stated; ++k)
            stated = is_word(s.tokens[k]) && s.tokens[k].lower.starts_with(st);
        if (!stated) {
            s.doubt(fill("the question asks about '{}', and the chance it states is of another outcome",
                         s.tokens[i].lower));
            return;
        }
    }
}

// The chance of falling between two values asked as the chance of falling
// outside them ("what fraction will be out of tolerance?") is the other side:
// a doubt, never the chance of falling between.
void check_outside_asked(ReadState& s) {
    if (lower_text(s.procedure.primary) != "probability" || s.reading.target != s.procedure.primary) return;
    const std::vector<std::string> name = phrase_words(lower_text(s.procedure.name));
    if (std::find(name.begin(), name.end(), "between") == name.end()) return;
    for (std::size_t i = 0; i < s.n; ++i) {
        const bool outside = word_at(s, i, "outside") || word_at(s, i, "beyond") ||
                             (word_at(s, i, "out") && word_at(s, i + 1, "of")) ||
                             ((word_at(s, i, "not") || word_at(s, i, "never")) &&
                              (word_at(s, i + 1, "between") || word_at(s, i + 1, "within") || word_at(s, i + 1, "in")));
        if (outside) {
            s.doubt("the question asks about falling outside the two values, and this capability gives the chance of "
                    "falling between them");
            return;
        }
    }
}

// "Test whether the standard deviation exceeds 0.5": the compared quantity
// names the parameter under test. A test of a mean asked about a spread, or
// a test of a spread asked about a mean, keeps a doubt.
void check_tested_parameter(ReadState& s) {
    std::string tested;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.symbol == "mu0") tested = "mean";
        else if (in.symbol == "sigma0") tested = "spread";
    if (tested.empty()) return;
    static constexpr std::string_view kCompare[] = {"exceed", "exceeds", "differ", "differs", "greater", "larger",
                                                    "higher", "less", "lower", "smaller", "more", "above", "below",
                                                    "different", "increased", "decreased", "equals", "equal"};
    // The quantity a comparison is said of: the words just before it ("the
    // standard deviation exceeds", "the mean is greater").
    bool spread = false, mean = false;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) ||
            std::find(std::begin(kCompare), std::end(kCompare), s.tokens[i].lower) == std::end(kCompare))
            continue;
        for (std::size_t k = i, steps = 0; k > 0 && steps < 4; --k, ++steps) {
            const std::string& w = s.tokens[k - 1].lower;
            if (!is_word(s.tokens[k - 1])) break;
            if (w == "deviation" || w == "variance" || w == "variability" || w == "spread" || w == "sd" ||
                w == "variation")
                spread = true;
            if (w == "mean" || w == "average") mean = true;
        }
    }
    if (spread == mean) return;
    if (spread && tested == "mean")
        s.doubt("the question compares a standard deviation, and this capability tests a mean");
    if (mean && tested == "spread") s.doubt("the question compares a mean, and this capability tests a spread");
}

// Whether the question asks "how many ..." or "how large a sample" and this
// capability's main result is a required size.
bool asks_main_size(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (!o) return false;
    const std::vector<std::string> m = phrase_words(lower_text(o->meaning));
    if (std::find(m.begin(), m.end(), "size") == m.end() || std::find(m.begin(), m.end(), "required") == m.end())
        return false;
    for (std::size_t i = 0; i + 1 < s.n; ++i)
        if (is_word(s.tokens[i]) && s.tokens[i].lower == "how" &&
            (s.tokens[i + 1].lower == "many" || s.tokens[i + 1].lower == "large" || s.tokens[i + 1].lower == "big"))
            return true;
    return false;
}

// A capability whose main result is a required sample size, asked for.
bool asks_main_size_result(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (!o || s.reading.target != s.procedure.primary) return false;
    const std::vector<std::string> m = phrase_words(lower_text(o->meaning));
    return std::find(m.begin(), m.end(), "size") != m.end() && std::find(m.begin(), m.end(), "required") != m.end();
}

// "n = ?", "n per group = ?", "Required n?", "n for a proportion: ...",
// "find the minimum n": the main result's symbol (or its head, n of
// n_per_group) written as the unknown asks for that result.
bool asks_main_result_by_symbol(const ReadState& s) {
    const std::string primary = lower_text(s.procedure.primary);
    const std::string head = primary.substr(0, primary.find('_'));
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [&](const ProcedureInput& in) { return lower_text(in.symbol) == head; }))
        return false;
    static constexpr std::string_view kAsking[] = {"required", "minimum", "find", "needed", "smallest", "minimal"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i].lower != head) continue;
        std::size_t j = i + 1;
        if (word_at(s, j, "per") && word_at(s, j + 1, "group")) j += 2;
        const bool unknown = (j < s.n && s.tokens[j].text == "?") ||
                             (j + 1 < s.n && s.tokens[j].text == "=" && s.tokens[j + 1].text == "?");
        const bool opens = i == 0 && word_at(s, j, "for");
        const bool asked = i > 0 && is_word(s.tokens[i - 1]) &&
                           std::find(std::begin(kAsking), std::end(kAsking), s.tokens[i - 1].lower) != std::end(kAsking);
        if (unknown || opens || asked) return true;
    }
    return false;
}

// "R_sys = ?", "R_sys for series: R1 = 0.85, ...", "find R_system": the
// letter R with the system as its subscript is how people write a whole
// system's reliability, the main result of a system of parts.
bool writes_system_reliability(std::string_view w) {
    return w == "r_sys" || w == "rsys" || w == "r_system" || w == "r_s" || w == "r-sys" || w == "r_sy";
}

bool asks_system_reliability_by_symbol(const ReadState& s) {
    if (lower_text(s.procedure.primary) != "reliability" ||
        lower_text(s.procedure.name).find("system") == std::string::npos)
        return false;
    static constexpr std::string_view kAsking[] = {"find", "compute", "calculate", "what", "determine", "get"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || !writes_system_reliability(s.tokens[i].lower)) continue;
        const std::size_t j = i + 1;
        // "R_sys = ?", "R_sys = ___", "R_sys?"
        const bool unknown = j >= s.n || s.tokens[j].text == "?" ||
                             (s.tokens[j].text == "=" && (j + 1 >= s.n || s.tokens[j + 1].text == "?" ||
                                                          s.tokens[j + 1].text.find_first_not_of('_') == std::string::npos));
        const bool opens = (i == 0 || sentence_end(s.tokens[i - 1])) && word_at(s, j, "for");
        const bool asked = i > 0 && is_word(s.tokens[i - 1]) &&
                           std::find(std::begin(kAsking), std::end(kAsking), s.tokens[i - 1].lower) != std::end(kAsking);
        if (unknown || opens || asked) return true;
    }
    return false;
}

// "R(1000 h)?", "R(t) = ?", "what is R(300 cycles)", "estimate of S(30)":
// reliability and survival are written as a function of the time, and such a
// function asked for (not given a value) asks for the capability's main result.
bool asks_reliability_as_function_of_time(const ReadState& s) {
    const std::string primary = lower_text(s.procedure.primary);
    if (primary != "reliability" && primary != "survival") return false;
    static constexpr std::string_view kAsking[] = {"what", "find", "compute", "calculate", "determine",
                                                   "estimate", "give", "get", "whats"};
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        const QuestionToken& f = s.tokens[i];
        if (!is_word(f) || (f.lower != "r" && f.lower != "s" && f.lower != "ŝ")) continue;
        if (s.tokens[i + 1].text != "(" || s.tokens[i + 1].space_before) continue;
        std::size_t k = i + 2;
        if (s.tokens[k].kind == QuestionTokenKind::Number) {
            ++k;
            if (time_unit_word(s, k)) ++k;
        } else if (word_at(s, k, "t")) {
            ++k;
        } else {
            continue;
        }
        if (k >= s.n || s.tokens[k].text != ")") continue;
        const std::size_t after = k + 1;
        if (after < s.n && s.tokens[after].text == "=") {
            // "R(t) = ?", "R(t) = ___" ask; "S(30) = 0.62" states a value.
            if (after + 1 >= s.n || s.tokens[after + 1].text == "?" ||
                s.tokens[after + 1].text.find_first_not_of('_') == std::string::npos)
                return true;
            continue;
        }
        if (after < s.n && (word_at(s, after, "is") || word_at(s, after, "was")) && after + 1 < s.n &&
            s.tokens[after + 1].kind == QuestionTokenKind::Number)
            continue;
        // An asking word before it in its sentence, or a question mark ending it.
        for (std::size_t j = i; j-- > 0 && !sentence_end(s.tokens[j]);)
            if (is_word(s.tokens[j]) &&
                std::find(std::begin(kAsking), std::end(kAsking), without_apostrophes(s.tokens[j].lower)) != std::end(kAsking))
                return true;
        for (std::size_t j = after; j < s.n; ++j) {
            if (s.tokens[j].text == "?") return true;
            if (sentence_end(s.tokens[j]) || s.tokens[j].text == "=") break;
        }
    }
    return false;
}

bool reliability_function_tells_from(const ReadState& s, const Procedure& sib) {
    const std::string theirs = lower_text(sib.primary);
    return theirs != "reliability" && theirs != "survival" && !output_of(sib, "reliability") &&
           !output_of(sib, "survival") && s.reading.target == s.procedure.primary &&
           asks_reliability_as_function_of_time(s);
}

// Whether a clause after the setting opens with a probability and its event
// ("exponential with mean 12, probability that X > 20") and this
// capability's main result is that probability.
bool clause_asks_probability(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (!o || lower_text(o->symbol) != "probability") return false;
    for (std::size_t i = 1; i + 1 < s.n; ++i) {
        const std::string& before = s.tokens[i - 1].text;
        if (!is_word(s.tokens[i]) || (before != "," && before != ";" && before != ":")) continue;
        const std::string w = without_apostrophes(s.tokens[i].lower);
        if ((w == "chance" || w == "probability" || within_two_edits(w, "probability")) &&
            (s.tokens[i + 1].lower == "that" || s.tokens[i + 1].lower == "of"))
            return true;
    }
    return false;
}

// The word of the capability's name that a word one letter off stands for
// ("populaton", "varience", "standrad"), unless the word is itself another
// capability's name word.
bool swapped_letters(std::string_view a, std::string_view b);
std::optional<std::string> misspelt_name_word(const ReadState& s, const WordSet& own_name, const std::string& w) {
    if (own_name.contains(w) || char_count(w) < 4 || names_some_capability(s.index, w)) return std::nullopt;
    std::optional<std::string> hit;
    for (const std::string& n : own_name)
        if (char_count(w) >= 5 && char_count(n) >= 6 && one_edit_apart(w, n) && (!hit || bytes_before(n, *hit))) hit = n;
    // "powre", "powar", "powr": a name word of five letters with two letters
    // swapped or one letter changed, added or dropped after the first, when
    // the model knows no such word.
    if (!hit && !s.index.idf.contains(w))
        for (const std::string& n : own_name)
            if (char_count(n) == 5 && w[0] == n[0] && (swapped_letters(w, n) || one_edit_apart(w, n)) &&
                (!hit || bytes_before(n, *hit)))
                hit = n;
    return hit;
}

// The initials' words ("ci": confidence, interval) of two to four words in a
// row of the capability's name.
std::vector<std::string> initials_words(const Procedure& p, std::string_view w) {
    const std::vector<std::string> words = phrase_words(p.name);
    for (std::size_t a = 0; a < words.size(); ++a) {
        std::string initials;
        for (std::size_t b = a; b < words.size() && b < a + 4; ++b) {
            initials += words[b].substr(0, 1);
            if (b > a && initials == w) {
                std::vector<std::string> out;
                for (std::size_t k = a; k <= b; ++k) {
                    std::string n = normalize_word(words[k]);
                    if (!is_stop_word(n) && !is_generic_data_word(n)) out.push_back(std::move(n));
                }
                return out;
            }
        }
    }
    return {};
}

// The word a Greek letter stands for when it names the parameter a result is
// about ("a CI for μ", "a CI for σ²"): its usual meaning in statistics.
std::string parameter_letter_word(const std::string& w) {
    if (w == "μ") return "mean";
    // "μ1 − μ2", "μx − μy", "μ₁", "μA": the mean of one named group.
    if (w.starts_with("μ") && w.size() > std::string_view("μ").size()) {
        const std::string_view rest = std::string_view(w).substr(std::string_view("μ").size());
        const bool one_ascii = rest.size() == 1 && rest[0] != '0' && std::isalnum(static_cast<unsigned char>(rest[0]));
        const bool subscript = rest == "₁" || rest == "₂" || rest == "₃";
        if (one_ascii || subscript) return "mean";
    }
    if (w == "σ²" || w == "σ^2") return "variance";
    if (w == "ρ") return "correlation";
    return w;
}

// The asked words as the capability's name words they stand for: misspelt
// ("sample varience"), or as the name's initials ("CI").
WordSet as_name_words(const ReadState& s, const std::vector<std::string>& words, const WordSet& names,
                      const WordSet& own_name) {
    std::string text;
    for (const std::string& w : words) text += parameter_letter_word(w) + " ";
    WordSet asked;
    for (const std::string& w : named_words(text)) {
        // "the 10 percent trimmed mean": how the number is written, not a name word.
        if (w == normalize_word("percent") || w == normalize_word("percentage")) continue;
        if (auto m = misspelt_name_word(s, own_name, w)) asked.insert(*m);
        else if (names.contains(w)) asked.insert(w);
        else if (const auto iw = initials_words(s.procedure, w); !iw.empty()) asked.insert(iw.begin(), iw.end());
        else if (auto m2 = misspelt_word_of(s.index, w, names)) asked.insert(*m2);
        else asked.insert(w);
    }
    return asked;
}

// Whether the question writes a null and an alternative hypothesis, each
// by its usual label and a colon ("H0: ...", "H1: ...", "Ha: ...").
bool states_hypotheses(const Tokens& tokens) {
    bool null = false, alternative = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || tokens[i + 1].text != ":") continue;
        const std::string& w = tokens[i].lower;
        if (w == "h0" || w == "ho" || w == "h₀") null = true;
        if (w == "h1" || w == "ha" || w == "h₁" || w == "hₐ") alternative = true;
    }
    return null && alternative;
}

// Whether the question writes the alternative hypothesis by its label and a
// colon ("H1: p1 > p2", "Ha: mu < 50"), with or without the null.
bool states_alternative_hypothesis(const Tokens& tokens) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || tokens[i + 1].text != ":") continue;
        const std::string& w = tokens[i].lower;
        if (w == "h1" || w == "ha" || w == "h₁" || w == "hₐ") return true;
    }
    return false;
}

bool has_alternative_input(const Procedure& p) {
    return std::any_of(p.inputs.begin(), p.inputs.end(), [](const ProcedureInput& in) { return in.symbol == "alternative"; });
}

// Whether two words differ only by two neighbouring letters swapped.
bool swapped_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || a == b) return false;
    std::size_t i = 0;
    while (a[i] == b[i]) ++i;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}

// Whether the question writes a long word one letter off ("interquartle",
// "kendal's" for Kendall): a misspelling says the word as well.
bool says_misspelt(const ReadState& s, std::string_view w) {
    if (char_count(w) < 6) return false;
    return std::any_of(s.qn.begin(), s.qn.end(), [&](const std::string& q) {
        return char_count(q) >= 5 && !names_some_capability(s.index, q) && one_edit_apart(q, w);
    });
}

// "system reliability" of a series system, "the Poisson probability": a word
// of the capability's own name belongs to all its results once the question
// says another word of the name that the result's meaning lacks ("in series",
// "at least 7") or one of its names whole ("divisor n").
// The other word must say `w` by itself: every capability named with it is
// named with `w` too ("series" is only ever a series system's), so a word
// shared with a sibling ("exactly" of the binomial and the Poisson) settles
// nothing.
// The named words of a capability's name, kept per thread: every reading
// asks for the same few dozen names.
const WordSet& cached_named_words(const std::string& name) {
    thread_local std::unordered_map<std::string, WordSet> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, named_words(name)).first;
    return it->second;
}

// "1.8 cardiac arrests per night", "3 complaints a week": a count of named
// events in a stretch of time is a rate, which the Poisson family takes and
// a binomial's trials have not. The events may take up to three words, and
// "a" or "an" stands for "per" before a unit of time ("each hour" may count
// trials, one per hour).
bool states_count_per_time(const ReadState& s) {
    static const WordSet kTime{"second", "minute", "hour", "day", "night", "shift", "week", "month", "quarter", "year",
                               "weekend", "fortnight", "season"};
    auto time_word = [&](std::size_t i) {
        return i < s.n && is_word(s.tokens[i]) && kTime.contains(normalize_word(s.tokens[i].lower));
    };
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        for (std::size_t k = i + 2; k < s.n && k <= i + 4; ++k) {
            // "9 customers come in an hour" is a stretch, not a rate.
            if (!is_word(s.tokens[k - 1]) || is_stop_word(s.tokens[k - 1].lower)) break;
            const bool per = word_at(s, k, "per") && k + 1 < s.n && is_word(s.tokens[k + 1]);
            const bool a_unit = (word_at(s, k, "a") || word_at(s, k, "an")) && time_word(k + 1);
            if (per || a_unit) return true;
        }
    }
    return false;
}

// "on average 3.2 raisins each", "an average of 0.7 flaws per sheet": a mean
// count of things in each unit is a Poisson mean. The things may take up to
// three words between the number and "each" or "per".
bool states_mean_count_of_each(const ReadState& s) {
    static const WordSet kTime{"second", "minute", "hour", "day", "night", "shift", "week", "month", "quarter", "year",
                               "weekend", "fortnight", "season"};
    auto averaged = [&](std::size_t i) {
        for (std::size_t j = i >= 3 ? i - 3 : 0; j < i; ++j)
            if (word_at(s, j, "average") || word_at(s, j, "averages") || word_at(s, j, "averaging") ||
                word_at(s, j, "avg") || word_at(s, j, "mean"))
                return true;
        return false;
    };
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const bool number = s.tokens[i].kind == QuestionTokenKind::Number || (i < s.spelled.size() && s.spelled[i]);
        if (!number || !averaged(i)) continue;
        for (std::size_t k = i + 2; k < s.n && k <= i + 4; ++k) {
            if (!is_word(s.tokens[k - 1]) || is_stop_word(s.tokens[k - 1].lower)) break;
            // "each hour" may count trials, one per hour; "each" of a loaf or a page is a unit.
            const bool each_unit = word_at(s, k, "each") && !(k + 1 < s.n && is_word(s.tokens[k + 1]) &&
                                                               kTime.contains(normalize_word(s.tokens[k + 1].lower)));
            if (each_unit || (word_at(s, k, "per") && k + 1 < s.n && is_word(s.tokens[k + 1]))) return true;
        }
    }
    return false;
}

// "The weight of cereal boxes is normally distributed ... below what weight":
// a capability whose result is a value of the variable answers with that
// variable's own word, the one the question says is distributed.
bool names_distributed_variable(const ReadState& s, const Procedure& p, const std::string& nn) {
    const ProcedureOutput* o = output_of(p, p.primary);
    if (!o || !lower_text(o->meaning).starts_with("the value")) return false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!(word_at(s, i, "normal") || word_at(s, i, "normally") || word_at(s, i, "distributed"))) continue;
        for (std::size_t j = 0; j < i; ++j)
            if (is_word(s.tokens[j]) && normalize_word(s.tokens[j].lower) == nn) return true;
        return false;
    }
    return false;
}

// "using n in the denominator", "divide by N", "divisor n": the whole
// count as the divisor is the population's variance and deviation; "n - 1"
// after it is the sample's.
bool says_divisor_n(const ReadState& s) {
    auto n_alone = [&](std::size_t k) {
        if (k >= s.n || !is_word(s.tokens[k]) || s.tokens[k].lower != "n") return false;
        return !(k + 1 < s.n && (s.tokens[k + 1].text == "-" || s.tokens[k + 1].text == "\u2212" ||
                                 s.tokens[k + 1].kind == QuestionTokenKind::Number));
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (n_alone(i) && word_at(s, i + 1, "in") && word_at(s, i + 2, "the") && word_at(s, i + 3, "denominator"))
            return true;
        if ((word_at(s, i, "denominator") || word_at(s, i, "divisor")) && n_alone(i + 1)) return true;
        if ((word_at(s, i, "divide") || word_at(s, i, "divided") || word_at(s, i, "dividing")) && word_at(s, i + 1, "by") &&
            n_alone(i + 2))
            return true;
    }
    return false;
}

bool name_word_settled(const ReadState& s, const std::string& w, std::string_view meaning) {
    const WordSet name = named_words(s.procedure.name);
    if (!name.contains(w)) return false;
    const WordSet said_of_result = named_words(meaning);
    auto implies_w = [&](const std::string& n) {
        for (const Procedure& other : s.model.pack.procedures) {
            if (&other == &s.procedure) continue;
            const WordSet& other_name = cached_named_words(other.name);
            if (other_name.contains(n) && !other_name.contains(w)) return false;
        }
        return true;
    };
    for (const std::string& n : name)
        if (!said_of_result.contains(n) && s.qn.contains(n) && implies_w(n)) return true;
    // "3 per hour": events at a rate in time or space are what the Poisson
    // family counts; a binomial's trials have no rate.
    if (w == "poisson")
        for (std::size_t i = 0; i + 2 < s.n; ++i)
            if (s.tokens[i].kind == QuestionTokenKind::Number && word_at(s, i + 1, "per") && is_word(s.tokens[i + 2]))
                return true;
    // "4 calls per minute": the counted events may stand between the number and "per".
    if (w == "poisson")
        for (std::size_t i = 0; i + 3 < s.n; ++i)
            if (s.tokens[i].kind == QuestionTokenKind::Number && is_word(s.tokens[i + 1]) && word_at(s, i + 2, "per") &&
                is_word(s.tokens[i + 3]))
                return true;
    if (w == "poisson" && states_count_per_time(s)) return true;
    if (w == "poisson" && states_mean_count_of_each(s)) return true;
    if (w == "population" && says_divisor_n(s)) return true;
    return says_its_name(s);
}

// Whether a word of a result's meaning tells it from another result of the
// same capability: one whose meaning ends in the same noun but lacks the word
// ("upper" of the upper limit beside the lower limit). A word no sibling
// result lacks ("Pearson" of the only chi-square statistic, "right-tail" of
// the only critical value) describes the result and names no variant, unless
// it is a word of the capability's name ("Poisson"), which tells capabilities
// apart.
bool tells_sibling_output(const ReadState& s, const ProcedureOutput& o, const std::string& w) {
    auto head_of = [](const std::string& meaning) {
        const auto toks = tokenize_question(meaning);
        return quantity_phrase(toks, toks.size(), 0, toks.size()).head;
    };
    const std::vector<std::string> head = head_of(o.meaning);
    if (head.empty()) return false;
    const std::string last = normalize_word(head.back());
    for (const ProcedureOutput& other : s.procedure.outputs) {
        if (&other == &o) continue;
        // "interval (lower limit)" is a limit too.
        WordSet said;
        for (const std::string& h : phrase_words(other.meaning))
            for (const std::string& part : hyphen_parts(h)) {
                said.insert(part);
                said.insert(normalize_word(part));
            }
        if (said.contains(last) && !said.contains(w)) return true;
    }
    return false;
}

// Whether the asked words are one of the capability's names word for word
// ("inverse normal") and the output they were matched to says only some of
// them, one a word of that name ("the standard normal quantile"): the name,
// not that output, is asked, so its main result is.
bool name_asked_over_output(const ReadState& s, const WordSet& asked) {
    const ProcedureOutput* o = output_of(s.procedure, s.reading.target);
    if (!o || o->symbol == s.procedure.primary || !output_of(s.procedure, s.procedure.primary)) return false;
    const WordSet said = output_set_with_symbol_parts(*o);
    const WordSet& own_name = cached_named_words(s.procedure.name);
    const bool through_name = std::any_of(asked.begin(), asked.end(), [&](const std::string& w) {
        return said.contains(w) && own_name.contains(w);
    });
    if (!through_name || std::all_of(asked.begin(), asked.end(), [&](const std::string& w) { return said.contains(w); }))
        return false;
    return asked_names(s.procedure, asked) && !others_named_so(s, asked);
}

// Whether the request is a yes-or-no question about the direction the
// question states ("..., is the mean less?", "Is the rate higher than they
// claim?") and this capability is a test that read that direction with every
// value it needs: the test's result answers it.
bool asks_directional_claim(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0 || !has_alternative_input(s.procedure)) return false;
    if (!s.placed.contains("alternative") || lower_text(s.procedure.primary) != "p_value") return false;
    static const WordSet openers{"is", "are", "was", "were", "does", "do", "did", "has", "have"};
    // The yes/no question may stand before the data or a note on the test
    // ("Are women paid less? Don't assume equal variances."), not only last.
    for (std::size_t q = 1; q < s.n; ++q) {
        if (s.tokens[q].text != "?") continue;
        std::size_t start = q;
        while (start > 0) {
            const std::string& t = s.tokens[start - 1].text;
            if (t == "." || t == "?" || t == "!" || t == ";" || t == "," || t == ":") break;
            --start;
        }
        if (start < q && is_word(s.tokens[start]) && openers.contains(s.tokens[start].lower)) return true;
    }
    return false;
}

// A test whose main result is a p-value under another symbol ("p-value for
// treatments") answers a yes-or-no question as one named "p_value" does.
bool primary_is_p_value(const Procedure& p) {
    if (lower_text(p.primary) == "p_value") return true;
    const ProcedureOutput* o = output_of(p, p.primary);
    return o && lower_text(o->meaning).starts_with("p-value");
}

// "test if the mean is above 1 kg", "test the claim that p = 0.3": "if"
// right after the verb and a claim or hypothesis "that" holds ask, as
// "whether" does, for the test's verdict on it.
bool tests_claim_by_other_words(const ReadState& s) {
    static const WordSet verbs{"test", "determine", "decide", "assess", "examine"};
    static const WordSet claims{"claim", "hypothesis", "assertion", "statement"};
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || !verbs.contains(s.tokens[i].lower)) continue;
        if (word_at(s, i + 1, "if")) return true;
        std::size_t k = i + 1;
        if (k < s.n && is_word(s.tokens[k]) && (s.tokens[k].lower == "the" || s.tokens[k].lower == "a" || s.tokens[k].lower == "their" ||
                                                s.tokens[k].lower == "his" || s.tokens[k].lower == "her" || s.tokens[k].lower == "our"))
            ++k;
        if (k + 1 < s.n && is_word(s.tokens[k]) && claims.contains(normalize_word(s.tokens[k].lower)) && word_at(s, k + 1, "that"))
            return true;
    }
    return false;
}

// Whether, within one sentence, one of `verbs` comes before a word that
// `wanted` accepts.
template <class Wanted>
bool verb_then_word_in_sentence(const ReadState& s, const WordSet& verbs, Wanted wanted) {
    bool verb = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";") verb = false;
        if (!is_word(t)) continue;
        if (verbs.contains(t.lower)) verb = true;
        else if (verb && wanted(t.lower)) return true;
    }
    return false;
}

// Whether a sentence asks to test a null hypothesis it writes out ("Test
// H0: p = 0.4", "test the null hypothesis mu = 50"): the hypothesis is the
// claim, so the test's result is asked. The caller checks that every value
// is placed and that the capability is a test.
bool tests_stated_null(const ReadState& s) {
    static const WordSet verbs{"test", "check", "evaluate", "assess"};
    return verb_then_word_in_sentence(s, verbs, [](const std::string& w) {
        return w == "h0" || w == "ho" || w == "h₀" || w == "null";
    });
}

// Whether a sentence asks to test or decide whether a claim holds ("Test at
// the 5% level whether the groups differ", "decide whether the methods
// differ") and this capability is a test with every value it needs: the
// test's result answers the claim.
bool asks_to_test_whether(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0 || !primary_is_p_value(s.procedure)) return false;
    static const WordSet verbs{"test", "determine", "decide", "assess", "examine"};
    if (verb_then_word_in_sentence(s, verbs, [](const std::string& w) { return w == "whether"; })) return true;
    return tests_claim_by_other_words(s) || tests_stated_null(s);
}

// "Test for a systematic difference between the gauges", "check for
// differences among the brands": a test asked for a difference or an
// association, with every value it needs, asks for that test's result.
// "Compare these samples with a Mann-Whitney test", "do the plots give
// different weights? Kruskal-Wallis": defined with the said words below.
bool compares_by_named_rank_test(const ReadState& s);

bool asks_test_for_difference(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0 || !primary_is_p_value(s.procedure)) return false;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const std::string& v = s.tokens[i].lower;
        if (!is_word(s.tokens[i]) || (v != "test" && v != "testing" && v != "check" && v != "checking")) continue;
        if (!word_at(s, i + 1, "for")) continue;
        for (std::size_t k = i + 2; k < s.n && k <= i + 5 && is_word(s.tokens[k]); ++k) {
            const std::string w = s.tokens[k].lower;
            if (w.rfind("diff", 0) == 0 || w == "association" || w == "associations") return true;
        }
    }
    return false;
}

// Whether a clause asks yes or no whether a difference or an association
// exists ("Is there a significant difference?", "do the wards differ?", "is
// there a relationship between ...") and this capability is a test with every
// value it needs: the test's result answers it, whichever way it comes out.
bool asks_whether_effect_exists(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0 || !primary_is_p_value(s.procedure)) return false;
    static const WordSet openers{"is", "are", "was", "were", "does", "do", "did", "has", "have"};
    // "is plan choice independent of region?", "is the mean above 5?", "does
    // it exceed 30?": whether two things go together, or a quantity lies
    // beyond a value, is asked as well.
    static const WordSet effects{"association", "associated", "relationship", "relation", "related", "effect", "link", "linked",
                                 "significant", "independent", "independence", "above", "below", "exceed", "exceeds",
                                 "greater", "higher", "lower", "longer", "shorter", "bigger", "smaller"};
    auto effect_word = [](const std::string& w) {
        // "difference", "differ", "different" and their hurried spellings ("diffrence").
        return effects.contains(w) || w.rfind("diff", 0) == 0;
    };
    bool clause_start = true, asking = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";" || t.text == "," || t.text == ":") {
            clause_start = true;
            asking = false;
            continue;
        }
        if (!is_word(t)) {
            clause_start = false;
            continue;
        }
        const std::string raw = without_apostrophes(t.lower);
        if (clause_start && openers.contains(raw)) asking = true;
        else if (asking && (effect_word(raw) || effect_word(normalize_word(raw)))) return true;
        clause_start = false;
    }
    return false;
}

// The words written before a closing "= ?" ("z critical = ?", "system
// reliability = ?"): the quantity asked for, written as an equation to solve.
std::vector<std::string> words_before_equals_mark(const ReadState& s) {
    std::vector<std::string> out;
    if (s.n < 3 || s.tokens[s.n - 1].text != "?" || s.tokens[s.n - 2].text != "=") return out;
    for (std::size_t i = s.n - 2; i > 0 && is_word(s.tokens[i - 1]); --i)
        out.insert(out.begin(), normalize_word(without_apostrophes(s.tokens[i - 1].lower)));
    return out;
}

// Whether the words before a closing "= ?" are all words of this
// capability's names, its target's meaning or symbol, one of them a word of
// its own name: they ask for that result.
bool asks_by_equals_mark(const ReadState& s) {
    const std::vector<std::string> words = words_before_equals_mark(s);
    if (words.empty()) return false;
    WordSet allowed = name_and_keyword_words(s.procedure);
    if (const ProcedureOutput* o = output_of(s.procedure, s.reading.target)) {
        const WordSet said = output_set_with_symbol_parts(*o);
        allowed.insert(said.begin(), said.end());
    }
    const WordSet& own = cached_named_words(s.procedure.name);
    bool own_word = false;
    for (const std::string& w : words) {
        if (is_stop_word(w) || is_generic_data_word(w)) continue;
        if (!allowed.contains(w)) return false;
        own_word = own_word || own.contains(w);
    }
    return own_word;
}

// "..., 90% confidence, n = ?": the closing letter alone is the asked result's
// own symbol or its head, so the words before it are stated inputs, not the asked quantity.
bool asks_target_letter_by_equals_mark(const ReadState& s) {
    const std::vector<std::string> words = words_before_equals_mark(s);
    if (words.size() != 1 || !s.reading.target) return false;
    const ProcedureOutput* o = output_of(s.procedure, s.reading.target);
    if (!o) return false;
    // "n" asks "n" as well as "n_per_group" or "n_exact".
    const std::string sym = lower_text(o->symbol);
    return sym == words[0] || sym.starts_with(words[0] + "_");
}

// One item of a list of asked results: its words, and whether it is written
// as a function of the data ("E(X)", "Var[X]", "SD(X)").
struct AskedItem {
    std::vector<std::string> words;
    bool call = false;
};

// The results a request lists ("min, Q1, median, Q3, max and IQR", "E(X),
// Var(X) and SD(X)"): the items from the asked phrase's start, split at commas
// and "and", up to the end of the clause or a word that says what they are of.
// Empty unless there are two items or more, each of words only.
std::vector<AskedItem> asked_result_list(const ReadState& s, std::optional<std::size_t> begin) {
    std::vector<AskedItem> items;
    if (!begin) return items;
    static const WordSet enders{"of", "for", "from", "in", "on", "to", "with", "using", "by", "given", "if", "when", "where", "assuming"};
    AskedItem cur;
    auto close_item = [&] {
        if (cur.words.empty()) return false;
        items.push_back(std::move(cur));
        cur = AskedItem{};
        return true;
    };
    std::size_t i = *begin;
    for (; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (is_word(t)) {
            const std::string w = normalize_word(without_apostrophes(t.lower));
            if (w == "and") {
                if (!close_item()) return {};
                continue;
            }
            // A capital letter is a symbol ("the A, B and AB effects"), not the article.
            const bool symbol = t.text.size() == 1 && t.text[0] >= 'A' && t.text[0] <= 'Z';
            if (enders.contains(w) && !symbol) break;
            if (is_stop_word(w) && cur.words.empty() && !symbol) continue;
            cur.words.push_back(w);
            // "E(X)", "Var[X]": a letter or word in brackets after a name is
            // what the function is taken of.
            if (i + 3 < s.n && s.tokens[i + 1].text == "(" && is_word(s.tokens[i + 2]) &&
                char_count(s.tokens[i + 2].text) == 1 && s.tokens[i + 3].text == ")") {
                cur.call = true;
                i += 3;
            } else if (i + 1 < s.n && s.tokens[i + 1].kind == QuestionTokenKind::List && char_count(s.tokens[i + 1].text) == 3 &&
                       s.tokens[i + 1].text.front() == '[' && s.tokens[i + 1].space_before == false) {
                cur.call = true;
                i += 1;
            }
            continue;
        }
        if (t.text == "," || t.text == "&") {
            if (!close_item()) return {};
            continue;
        }
        break;
    }
    // A list ends at the end of its clause or at a word that says what it is of.
    if (i < s.n && !is_word(s.tokens[i]) && !sentence_end(s.tokens[i]) && s.tokens[i].text != ":") return {};
    close_item();
    if (items.size() < 2) return {};
    return items;
}

// Whether `w` is the noun "statistic" written after the one-letter symbol
// of the output `o` in the same item ("t statistic", "H stat").
bool statistic_noun_after_symbol(const AskedItem& item, const std::string& w, const ProcedureOutput& o) {
    if (w != "statistic" && w != "stat") return false;
    const std::string symbol = lower_text(o.symbol);
    const auto at = std::find(item.words.begin(), item.words.end(), w);
    return at != item.words.begin() && char_count(symbol) == 1 && *(at - 1) == symbol;
}

// A terse line that ends in a list after its last colon ("X ~ B(30, 0.2):
// mean, sd", "values ..., frequencies ...: mean and sd") asks for that list: where the list starts, when every token after the
// colon is a word, a comma, "&" or a closing "?".
std::optional<std::size_t> terse_tail_after_colon(const ReadState& s) {
    std::size_t colon = s.n;
    for (std::size_t i = s.n; i > 0; --i)
        if (s.tokens[i - 1].text == ":") {
            colon = i - 1;
            break;
        }
    if (colon >= s.n || colon == 0) return std::nullopt;
    for (std::size_t i = colon + 1; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        const bool last_mark = i + 1 == s.n && (t.text == "?" || t.text == ".");
        if (!is_word(t) && t.text != "," && t.text != "&" && !last_mark) return std::nullopt;
    }
    return colon + 1;
}

// The results the request lists, after its request verb or, on a terse
// line without one, after its last colon.
std::vector<AskedItem> requested_result_list(const ReadState& s) {
    std::vector<AskedItem> items = asked_result_list(s, asked_phrase_start(s.tokens));
    if (items.empty()) items = asked_result_list(s, terse_tail_after_colon(s));
    return items;
}

// Whether one listed item names the output `o`: each word a word of its
// symbol or meaning, the start of one ("min", "max", "var"), or the initials
// of its symbol ("sd" of standard_deviation); "E" written as a function is
// the expectation, that is the mean.
bool item_names_output(const AskedItem& item, const ProcedureOutput& o) {
    const WordSet set = output_set_with_symbol_parts(o);
    const std::vector<std::string> parts = split_at(lower_text(o.symbol), '_');
    std::string initials;
    for (const std::string& p : parts)
        if (!p.empty()) initials += p.substr(0, 1);
    // "sd" of sample_standard_deviation: the initials of the last two words,
    // the quantity without its variant.
    std::string tail_initials;
    if (parts.size() >= 3 && !parts[parts.size() - 2].empty() && !parts.back().empty())
        tail_initials = parts[parts.size() - 2].substr(0, 1) + parts.back().substr(0, 1);
    bool any = false;
    for (const std::string& w : item.words) {
        if ((is_stop_word(w) && !set.contains(w)) || is_generic_data_word(w)) continue;
        // "the t statistic", "F stat": the noun after a statistic's own letter names nothing more.
        if (statistic_noun_after_symbol(item, w, o)) continue;
        const bool named =
            set.contains(w) || (char_count(w) >= 2 && parts.size() >= 2 && w == initials) ||
            (!tail_initials.empty() && w == tail_initials) ||
            (char_count(w) >= 3 && std::any_of(set.begin(), set.end(), [&](const std::string& m) {
                 return m.size() > w.size() && m.compare(0, w.size(), w) == 0;
             })) ||
            (item.call && w == "e" && (set.contains("expected") || set.contains("mean")));
        if (!named) return false;
        any = true;
    }
    return any;
}

// The outputs of `p` a request's list of results names, one per item; empty
// when an item names none of them.
std::vector<std::string> listed_outputs(const std::vector<AskedItem>& items, const Procedure& p) {
    std::vector<std::string> out;
    for (const AskedItem& item : items) {
        auto o = std::find_if(p.outputs.begin(), p.outputs.end(), [&](const ProcedureOutput& x) { return item_names_output(item, x); });
        if (o == p.outputs.end()) {
            // A keyword of one word ("Q2" of the five-number summary) names
            // one of its results too, though not by its symbol.
            WordSet words(item.words.begin(), item.words.end());
            const bool keyword = item.words.size() == 1 && std::any_of(p.keywords.begin(), p.keywords.end(), [&](const std::string& k) {
                return named_words(k) == words;
            });
            if (keyword) continue;
            return {};
        }
        if (std::find(out.begin(), out.end(), o->symbol) == out.end()) out.push_back(o->symbol);
    }
    return out;
}

// A control chart is its set of limits: a request for the chart ("x-bar and
// R chart for these subgroups") or its limits asks for them all, led by the
// main one.
bool asks_for_control_chart(const ReadState& s) {
    const bool chart = std::any_of(s.procedure.keywords.begin(), s.procedure.keywords.end(),
                                   [](const std::string& k) { return k == "control chart"; });
    if (!chart) return false;
    WordSet said;
    for (const std::string& w : question_words(s.tokens)) said.insert(normalize_word(w));
    if (!said.contains("chart") && !said.contains("limit")) return false;
    // Every other chart that could take these values must be told apart by a
    // word said of this one alone ("range" for x-bar and R, not x-bar and s).
    const WordSet own = name_and_keyword_phrase_words(s.procedure);
    for (const Procedure& o : s.model.pack.procedures) {
        if (o.key == s.procedure.key || cannot_take_stated_values(s, o) ||
            std::none_of(o.keywords.begin(), o.keywords.end(), [](const std::string& k) { return k == "control chart"; }))
            continue;
        const WordSet theirs = name_and_keyword_phrase_words(o);
        if (std::none_of(said.begin(), said.end(), [&](const std::string& w) { return own.contains(w) && !theirs.contains(w); }))
            return false;
    }
    return true;
}

// Whether the question asks for an interval ("a 90% CI for sigma^2", "95%
// confidence interval for the standard deviation of the process", "t CI")
// and this capability's main result is an interval's lower limit: the
// interval is its pair of limits, whatever the estimated quantity is called.
// An asked phrase that names another capability's quantity ("what sample
// size ...") or a quantity after "for"/"of"/"on" that names another
// capability and not this one ("CI for the mean" of a variance interval)
// keeps the doubt.
// "regress y on x1 and x2", "y ~ x1 + x2": the verb with "on", or the model
// formula, asks a regression for its fit.
bool asks_to_regress(const ReadState& s) {
    if (lower_text(s.procedure.name).find("regression") == std::string::npos) return false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].text == "~") return true;
        if (!word_at(s, i, "regress")) continue;
        for (std::size_t k = i + 1; k < s.n && k <= i + 6 && is_word(s.tokens[k]); ++k)
            if (word_at(s, k, "on")) return true;
    }
    return false;
}

bool asks_for_own_interval(const ReadState& s) {
    if (lower_text(s.procedure.primary) != "lower" || !output_of(s.procedure, std::string("upper"))) return false;
    WordSet own = name_and_keyword_words(s.procedure);
    for (const ProcedureOutput& o : s.procedure.outputs) add_words(own, o.meaning);
    auto foreign = [&](const std::string& raw, bool letters) {
        const std::string w = normalize_word(parameter_letter_word(without_apostrophes(raw)));
        // A letter not read as a parameter ("CI for θ") names no quantity this reader knows.
        if (own.contains(w)) return false;
        if (letters && char_count(raw) <= 2 && !is_stop_word(raw)) return true;
        return !is_stop_word(w) && !is_generic_data_word(w) && names_some_capability(s.index, w);
    };
    for (const std::string& w : asked_quantity_words(s.tokens))
        if (foreign(w, false)) return false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string w = normalize_word(s.tokens[i].lower);
        if (w != "ci" && w != "interval") continue;
        std::size_t k = i + 1;
        if (k < s.n && is_word(s.tokens[k]) && is_qualifier_word(s.tokens[k].lower) ) ++k;
        else if (k < s.n && word_at(s, k, "on")) ++k;
        else return true;
        // A sign after "for" ("CI for θ") names no quantity this reader knows.
        if (k >= s.n || !is_word(s.tokens[k])) return false;
        // The estimated quantity ends at its own "of" ("the SD of the process").
        for (std::size_t steps = 0; k < s.n && steps < 6 && is_word(s.tokens[k]) && !is_qualifier_word(s.tokens[k].lower);
             ++k, ++steps)
            if (foreign(s.tokens[k].lower, true)) return false;
        return true;
    }
    return false;
}

// "t* = ?", "t_crit = ?", "z* for 90%": the family's letter starred or
// marked "crit" writes the critical value of a capability that names itself
// "<letter> crit".
bool writes_own_critical_symbol(const ReadState& s) {
    if (lower_text(s.procedure.primary) != "critical_value") return false;
    std::string letter;
    for (const std::string& k : s.procedure.keywords) {
        const std::string l = lower_text(k);
        if (l.size() == 6 && l.ends_with(" crit")) letter = l.substr(0, 1);
    }
    if (letter.empty()) return false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == letter + "_crit" || w == letter + "crit" || w == letter + "-crit") return true;
        if (w == letter && i + 1 < s.n && s.tokens[i + 1].text == "*" && !s.tokens[i + 1].space_before &&
            !(i + 2 < s.n && !s.tokens[i + 2].space_before && is_word(s.tokens[i + 2])))
            return true;
    }
    return false;
}

// "What range is the true mean likely in, at 95% confidence?", "a 90%
// confidence range for the mean": with a level of confidence read, the range
// asked is an interval's pair of limits, not the data's spread. A range
// asked beside another result ("the range and a 95% CI") keeps its doubt.
bool asks_range_at_confidence(const ReadState& s) {
    if (lower_text(s.procedure.primary) != "lower" || !output_of(s.procedure, std::string("upper"))) return false;
    if (!s.placed.contains("confidence")) return false;
    bool range = false, level = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "confidence" || w == "confident" || w == "sure" || w == "certain") level = true;
        if (w != "range") continue;
        if (i > 0 && (word_at(s, i - 1, "interquartile") || word_at(s, i - 1, "and"))) return false;
        if (i + 1 < s.n && (word_at(s, i + 1, "and") || s.tokens[i + 1].text == ",")) return false;
        range = true;
    }
    return range && level;
}

// Whether the question, with every value this capability needs, writes one
// of its names that other capabilities share ("Mann-Whitney" of the exact and
// the large-sample test, "rejection cutoff" of every critical value), and
// each of those gives the same main result: whichever of them is meant, that
// result is asked, and telling them apart is left to their own words.
bool says_name_of_shared_result(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0 || !output_of(s.procedure, s.procedure.primary)) return false;
    // Charts share their data as well as their names: a chart's own word must tell it (asks_for_control_chart).
    if (std::any_of(s.procedure.keywords.begin(), s.procedure.keywords.end(), [](const std::string& k) { return k == "control chart"; }))
        return false;
    // A name said in a statement ("With the U test, the wards differ.") asks
    // nothing: a question, a request word, or a terse line with no sentence.
    bool request = false, statement = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.text == "?" || (is_word(t) && (is_question_verb(t.lower) || t.lower == "please"))) request = true;
        if (t.text == "." || t.text == "!") statement = true;
    }
    if (statement && !request) return false;
    std::vector<std::string> qw = question_words(s.tokens);
    for (std::string& w : qw) w = normalize_word(w);
    auto words_of = [](std::string_view phrase) { return normalized_phrase_words(phrase); };
    const WordSet own = name_and_keyword_phrase_words(s.procedure);
    const WordSet said(qw.begin(), qw.end());
    auto says = [&](std::string_view phrase) {
        const std::vector<std::string> pw = words_of(phrase);
        if (pw.empty() || pw.size() > qw.size()) return false;
        if (pw.size() == 1 && (char_count(pw[0]) < 4 || is_generic_data_word(pw[0]) || is_stop_word(pw[0]))) return false;
        if (std::search(qw.begin(), qw.end(), pw.begin(), pw.end()) == qw.end()) return false;
        bool shared = false;
        const std::vector<Procedure>& all = s.model.pack.procedures;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Procedure& o = all[i];
            if (o.key == s.procedure.key || !named_by_phrase(s.model.pack, i, pw) || cannot_take_stated_values(s, o))
                continue;
            if (lower_text(o.primary) != lower_text(s.procedure.primary)) return false;
            // Each sharer must be told apart by a word said of this one alone ("exact").
            const WordSet theirs = name_and_keyword_phrase_words(o);
            if (std::none_of(said.begin(), said.end(), [&](const std::string& w) { return own.contains(w) && !theirs.contains(w); }))
                return false;
            shared = true;
        }
        return shared;
    };
    if (says(s.procedure.name)) return true;
    return std::any_of(s.procedure.keywords.begin(), s.procedure.keywords.end(), says);
}

// A verb of predicting, or its common slip of the keys ("predcit", "perdict").
bool says_predict(std::string_view w) {
    return w.starts_with("predict") || w.starts_with("predcit") || w.starts_with("perdict");
}

// "how much sales can I expect", "what pain score should we expect": with
// every input read, a verb of predicting asks for the main result of a
// capability whose main result is a predicted value.
bool asks_value_at_number(const ReadState& s, std::size_t i);

bool asks_for_predicted_primary(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (!o || lower_text(o->meaning).find("predicted") == std::string::npos) return false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (says_predict(w) || w.starts_with("expect") || w.starts_with("forecast") || w.starts_with("estimat"))
            return true;
    }
    // "What score for 5 hours?": the point to predict at read from a question
    // of what or how much.
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!meaning_has(in, {"value to predict at"})) continue;
        const auto at = s.placed.find(in.symbol);
        if (at == s.placed.end() || !at->second.is_float()) continue;
        for (std::size_t i = 0; i < s.n; ++i)
            if (s.used[i] && s.tokens[i].kind == QuestionTokenKind::Number &&
                s.tokens[i].value == at->second.as_float() && asks_value_at_number(s, i))
                return true;
    }
    return false;
}

// Whether the request lists two or more results of this capability and
// nothing else ("find min, Q1, median, Q3 and max"): it asks for its results,
// though no one of them is the whole.
bool asks_own_results(const ReadState& s) {
    return listed_outputs(requested_result_list(s), s.procedure).size() >= 2;
}

// The asked output and whether the question names its variant.
// Whether tokens i..i+3 write an operator on a random variable, "E(X)" or
// "Var[X]", whose letter the question names elsewhere ("X ~ Bin(20, 0.3)").
bool moment_notation_at(Tokens tokens, std::size_t i) {
    if (i + 3 >= tokens.size() || !is_word(tokens[i]) || tokens[i + 1].space_before || !is_word(tokens[i + 2]) ||
        char_count(tokens[i + 2].lower) != 1)
        return false;
    const std::string& open = tokens[i + 1].text;
    const std::string& close = tokens[i + 3].text;
    if (!((open == "(" && close == ")") || (open == "[" && close == "]"))) return false;
    for (std::size_t k = 0; k < tokens.size(); ++k)
        if (k != i + 2 && is_word(tokens[k]) && tokens[k].lower == tokens[i + 2].lower &&
            !(k > 0 && (tokens[k - 1].text == "(" || tokens[k - 1].text == "[")))
            return true;
    return false;
}

// "E(X)", "Var[X]", "SD(X)": the result a random variable's moment notation
// names, read as the words the notation stands for.
std::optional<std::string> output_named_by_moment(const ReadState& s) {
    static constexpr std::pair<std::string_view, std::array<std::string_view, 2>> kMoments[] = {
        {"e", {"mean", "expected"}}, {"var", {"variance", "variance"}}, {"v", {"variance", "variance"}},
        {"sd", {"sd", "deviation"}}};
    for (std::size_t option = 0; option < 2; ++option) {
        std::vector<QuestionToken> named(s.tokens.begin(), s.tokens.end());
        bool changed = false;
        for (std::size_t i = 0; i + 3 < named.size(); ++i) {
            if (!moment_notation_at(s.tokens, i)) continue;
            for (const auto& [symbol, words] : kMoments)
                if (named[i].lower == symbol) {
                    named[i].lower = named[i].text = std::string(words[option]);
                    changed = true;
                }
        }
        if (!changed) return std::nullopt;
        if (auto target = read_asked_output(s.procedure, Tokens(named))) return target;
    }
    return std::nullopt;
}

bool states_bare_event(const ReadState& s);

// "the expected claim", "the expected number of goals", "its mean": with the
// values and their chances all read, a question that asks for what is
// expected, or for the mean, asks for the expected value.
bool asks_expected_value(const ReadState& s) {
    const Procedure& p = s.procedure;
    if (std::none_of(p.outputs.begin(), p.outputs.end(), [](const ProcedureOutput& o) { return o.symbol == "expected_value"; }))
        return false;
    for (std::size_t i = 0; i < s.n; ++i)
        if ((word_at(s, i, "expected") && i + 1 < s.n && is_word(s.tokens[i + 1])) || word_at(s, i, "mean") ||
            word_at(s, i, "expectation"))
            return true;
    return false;
}


// "The top 5% get a distinction. What is the minimum mark?": a share at one
// end read as the cumulative probability asks for the value that cuts it off.
bool asks_value_beyond_tail_share(const ReadState& s) {
    const std::optional<TailShare> t = tail_share(s);
    if (!t) return false;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        if (!meaning_has(in, {"cumulative probability to the left"})) return false;
        auto it = s.placed.find(in.symbol);
        return it != s.placed.end() && it->second.is_float() && std::abs(it->second.as_float() - t->p) < 1e-9;
    });
}

// "Below what length do the smallest 15% fall?": the share at one end is no
// value of the variable; read as one, the capability answers another question.
void check_tail_share_as_value(ReadState& s) {
    if (s.procedure.primary != "probability" ||
        std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [](const ProcedureInput& in) { return meaning_has(in, {"cumulative probability"}); }))
        return;
    const std::optional<TailShare> t = tail_share(s);
    if (!t) return;
    const double share = s.tokens[t->at].value;
    for (const ProcedureInput& in : s.procedure.inputs) {
        auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Float) continue;
        const double x = it->second.as_float();
        if (std::abs(x - share / 100.0) < 1e-9 || std::abs(x - share) < 1e-9) {
            s.doubt("the question states a share at one end of the distribution, whose cut-off value it asks for");
            return;
        }
    }
}

// "at most 1 defective", "on or before the 10th": a capability that gives
// P(X <= k) beside P(X = k) is asked for the former.
void cumulative_when_asked(ReadState& s) {
    if (s.reading.target && *s.reading.target != s.procedure.primary) return;
    const ProcedureOutput* cumulative = nullptr;
    for (const ProcedureOutput& o : s.procedure.outputs)
        if (o.meaning.starts_with("P(X <= k)")) cumulative = &o;
    if (!cumulative) return;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        const bool at_most = word_at(s, i, "at") && word_at(s, i + 1, "most");
        const bool or_fewer = word_at(s, i, "or") && (word_at(s, i + 1, "fewer") || word_at(s, i + 1, "less"));
        const bool no_more = word_at(s, i, "no") && word_at(s, i + 1, "more") && word_at(s, i + 2, "than");
        const bool on_or_before = word_at(s, i, "on") && word_at(s, i + 1, "or") && word_at(s, i + 2, "before");
        if (at_most || or_fewer || no_more || on_or_before) {
            s.reading.target = cumulative->symbol;
            return;
        }
    }
}

void read_target(ReadState& s) {
    const WordSet names = name_and_keyword_words(s.procedure);
    const WordSet own_name = named_words(s.procedure.name);
    auto all_names = [&](const WordSet& asked) {
        return !asked.empty() &&
               std::all_of(asked.begin(), asked.end(), [&](const std::string& w) { return names.contains(w); }) &&
               std::any_of(asked.begin(), asked.end(), [&](const std::string& w) { return own_name.contains(w); });
    };
    const WordSet asked = as_name_words(s, asked_quantity_words(s.tokens), names, own_name);
    s.asked_by_name = all_names(asked);
    // A terse request that only writes the capability's name beside every
    // value ("x=58 n=100 p0=0.5 one proportion z test") asks for its main
    // result: a letter of the name ("z", "t") is no result asked for.
    if (asked_quantity_words(s.tokens).empty() && (says_its_name(s) || says_name_with_its_numbers(s)) &&
        output_of(s.procedure, s.procedure.primary)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    s.reading.target = read_asked_output(s.procedure, s.tokens);
    if (name_asked_over_output(s, asked)) s.reading.target = s.procedure.primary;
    // "constant failure rate. R(t) = ?": the setting's words name other results,
    // the reliability written as a function of the time is the one asked.
    if (s.reading.target && *s.reading.target != s.procedure.primary && asks_reliability_as_function_of_time(s))
        s.reading.target = s.procedure.primary;
    if (!s.reading.target) {
        // Name words misspelt by a letter ("standrad deviaton") name the result
        // as the words they stand for.
        std::vector<QuestionToken> corrected(s.tokens.begin(), s.tokens.end());
        bool changed = false;
        for (QuestionToken& t : corrected) {
            if (!is_word(t)) continue;
            if (auto m = misspelt_name_word(s, own_name, normalize_word(without_apostrophes(t.lower)))) {
                t.lower = *m;
                t.text = *m;
                changed = true;
            }
        }
        if (changed) s.reading.target = read_asked_output(s.procedure, Tokens(corrected));
    }
    if (!s.reading.target) s.reading.target = output_named_by_moment(s);
    if (!s.reading.target && states_own_probability(s.procedure, s.tokens)) s.reading.target = s.procedure.primary;
    if (!s.reading.target && calls_own_function(s.procedure, s.tokens)) s.reading.target = s.procedure.primary;
    if (!s.reading.target) {
        // A question that asks for the capability by its name ("the sample
        // covariance", "the skewness") asks for its main result: every asked
        // word a word of its name or keywords, one of them of the name; or,
        // with every value it needs stated, the asked words one of its
        // keywords as it stands ("CV% of 8.1, 7.6, ...": "average speed" alone names no data).
        const bool complete = s.reading.needs.empty() && s.reading.unread == 0;
        const bool named = s.asked_by_name || (complete && asked_names(s.procedure, asked));
        // Name words that name others as well ("a CI") may be finished by the
        // words after "of" or "for" ("a CI for the variance", "the median of
        // the absolute deviations"): every word of both then one of its names.
        auto named_with_qualifier = [&] {
            if (asked.empty() || !std::all_of(asked.begin(), asked.end(), [&](const std::string& w) { return names.contains(w); }))
                return false;
            const std::optional<std::size_t> begin = asked_phrase_start(s.tokens);
            if (!begin) return false;
            const QuantityPhrase phrase = quantity_phrase(s.tokens, s.n, *begin, question_verb_span(s.tokens).second);
            if (phrase.head.empty() || phrase.qualifier.empty()) return false;
            std::vector<std::string> words = phrase.head;
            words.insert(words.end(), phrase.qualifier.begin(), phrase.qualifier.end());
            const WordSet all = as_name_words(s, words, names, own_name);
            return all.size() > asked.size() && all_names(all) && !others_named_so(s, all);
        };
        if (((named && !others_named_so(s, asked)) || named_with_qualifier() || says_its_name(s) ||
             says_name_with_its_numbers(s)) &&
            output_of(s.procedure, s.procedure.primary)) {
            s.reading.target = s.procedure.primary;
            return;
        }
        if (complete && (asks_main_probability(s) || asks_main_size(s) || clause_asks_probability(s) ||
                         asks_main_result_by_symbol(s) || asks_system_reliability_by_symbol(s) ||
                         asks_reliability_as_function_of_time(s))) {
            s.reading.target = s.procedure.primary;
            return;
        }
        if (states_bare_event(s)) {
            s.reading.target = s.procedure.primary;
            return;
        }
        // A test's hypotheses written out with every value it needs ("H0: mu =
        // 3.5, H1: mu < 3.5, ...") ask for that test's result.
        // The alternative alone says as much ("x1 = 84, n1 = 300, ..., H1: p1 > p2").
        if (complete && (states_hypotheses(s.tokens) || states_alternative_hypothesis(s.tokens)) &&
            output_of(s.procedure, s.procedure.primary) && has_alternative_input(s.procedure)) {
            s.reading.target = s.procedure.primary;
            return;
        }
        if (asks_directional_claim(s) || asks_to_test_whether(s) || asks_whether_effect_exists(s) ||
            asks_test_for_difference(s) || compares_by_named_rank_test(s) ||
            (complete && asks_by_equals_mark(s) && output_of(s.procedure, s.procedure.primary))) {
            s.reading.target = s.procedure.primary;
            return;
        }
        if (asks_own_results(s) && output_of(s.procedure, s.procedure.primary)) {
            s.reading.target = s.procedure.primary;
            return;
        }
        if (complete && asks_for_predicted_primary(s)) {
            s.reading.target = s.procedure.primary;
            return;
        }
        if (complete && asks_for_control_chart(s) && output_of(s.procedure, s.procedure.primary)) {
            s.reading.target = s.procedure.primary;
            return;
        }
        if (complete && asks_to_regress(s) && output_of(s.procedure, s.procedure.primary)) {
            s.reading.target = s.procedure.primary;
            return;
        }
        if (complete && asks_for_own_interval(s)) {
            s.reading.target = s.procedure.primary;
            return;
        }
        if (complete && writes_own_critical_symbol(s)) {
            s.reading.target = s.procedure.primary;
            return;
        }
        if (complete && asks_range_at_confidence(s)) {
            s.reading.target = s.procedure.primary;
            return;
        }
        if (says_name_of_shared_result(s)) {
            s.reading.target = s.procedure.primary;
            return;
        }
        if (complete && asks_expected_value(s)) {
            s.reading.target = "expected_value";
            return;
        }
        if (complete && asks_value_beyond_tail_share(s) && output_of(s.procedure, s.procedure.primary)) {
            s.reading.target = s.procedure.primary;
            return;
        }
        s.doubt("the question does not name a result this capability gives");
        return;
    }
    const ProcedureOutput* o = output_of(s.procedure, s.reading.target);
    if (!o) return;
    const auto toks = tokenize_question(o->meaning);
    const std::vector<std::string> head = quantity_phrase(toks, toks.size(), 0, toks.size()).head;
    // A meaning the question does not speak in ("maximum minus minimum" for
    // "the range") describes the result; it names no variant to choose.
    const bool spoken = std::any_of(head.begin(), head.end(), [&](const std::string& h) {
        const std::vector<std::string> parts = hyphen_parts(h);
        return std::any_of(parts.begin(), parts.end(), [&](const std::string& w) {
            return char_count(w) >= 3 && !is_stop_word(w) && !is_generic_data_word(w) && s.qn.contains(w);
        });
    });
    if (!spoken) return;
    for (std::size_t k = 0; k + 1 < head.size(); ++k) {
        const std::vector<std::string> parts = hyphen_parts(head[k]);
        std::size_t pos = 0;
        if (auto w = next_distinctive_word(parts, pos, s.qn)) {
            if (says_misspelt(s, *w)) continue;
            if (name_word_settled(s, *w, o->meaning)) continue;
            if (*w == "critical" && names_critical_value_in_other_words(s)) continue;
            if (!cached_named_words(s.procedure.name).contains(*w) && !tells_sibling_output(s, *o, *w)) continue;
            s.doubt(fill("the result is the '{}' one, which the question does not say", *w));
            return;
        }
    }
}

// Words drawn from every capability of a pack, built once per thread and
// pack (each caller's `build` keeps its own copy) rather than once per word.
template <class Build>
const WordSet& pack_words(const Pack& pack, Build build) {
    struct Cached {
        const Pack* pack = nullptr;
        std::size_t procedures = 0;
        WordSet words;
    };
    thread_local Cached cached;
    if (cached.pack != &pack || cached.procedures != pack.procedures.size())
        cached = Cached{&pack, pack.procedures.size(), build(pack)};
    return cached.words;
}

// The words that the names and keywords of two or more capabilities hold.
const WordSet& words_of_several_names(const Pack& pack) {
    return pack_words(pack, [](const Pack& p) {
        WordSet once, more;
        for (const Procedure& o : p.procedures)
            for (const std::string& w : name_and_keyword_phrase_words(o))
                if (!once.insert(w).second) more.insert(w);
        return more;
    });
}

// The normalised words of every keyword of the model's capabilities.
const WordSet& keyword_words(const Pack& pack) {
    return pack_words(pack, [](const Pack& p) {
        WordSet words;
        for (const Procedure& o : p.procedures)
            for (const std::string& k : o.keywords)
                for (const std::string& kw : phrase_words(k)) words.insert(normalize_word(kw));
        return words;
    });
}

// "The mean IQ of her students is 100. ... Test H0 ...": an acronym no
// capability is named by, said in the setting before the request, is the
// user's subject, however the request names it again.
bool setting_acronym(const ReadState& s, const std::string& w) {
    if (names_some_capability(s.index, w)) return false;
    // "GPA" is what people call a weighted mean: a keyword names its capability.
    if (keyword_words(s.model.pack).contains(w)) return false;
    const std::size_t start = question_verb_span(s.tokens).first;
    for (std::size_t i = 0; i < start && i < s.n; ++i)
        if (is_word(s.tokens[i]) && normalize_word(s.tokens[i].lower) == w)
            return true;
    return false;
}

// "IQ", "GPA": what is measured, a keyword because its questions mostly ask
// one capability, never a sign that another one is asked.
bool measured_subject_keyword(std::string_view w) { return w == "iq" || w == "gpa"; }

// "IQ", "API", "CPU", "GPA", "GB", "LED": a capital word that names none of
// the capabilities, their results or keywords is the user's subject or unit.
// The statistics terms this program does not compute stay doubts, so a
// question about them is not answered as if it were another one.
bool subject_acronym(const ReadState& s, std::size_t i) {
    static const WordSet kStatisticsTerms = {
        "aic",   "bic",   "auc",     "roc",    "vif",   "icc",    "nnt",   "nnh",  "rr",    "or",    "hr",
        "pca",   "lda",   "qda",     "glm",    "glmm",  "lmm",    "ancova", "manova", "mancova", "arima",
        "arma",  "garch", "mle",     "map",    "em",    "ks",     "mse",   "rmse", "mae",   "mape",  "cdf",
        "pdf",   "pmf",   "mgf",     "lsd",    "hsd",   "fdr",    "fwer",  "ewma", "cusum", "qq",    "kde",
        "svm",   "knn",   "ppv",     "npv",    "lr",    "sem",    "efa",   "cfa",  "irt",   "ci",    "sd",
        "se",    "df",    "ss",      "ms",     "sse",   "ssr",    "sst",   "msw",  "msb",   "dpmo",  "ppm",
        "ucl",   "lcl",   "mtbf",    "mttf",   "mttr",  "iqr",    "mad",   "cv",   "rsd",   "anova", "ols",
        "wls",   "gls",   "ar",      "ma",     "acf",   "pacf",   "dw",    "km",   "vs"};
    const QuestionToken& t = s.tokens[i];
    if (!is_acronym(t, true) || char_count(t.lower) > 6) return false;
    if (std::any_of(t.lower.begin(), t.lower.end(), [](char c) { return is_ascii_digit(c); })) return false;
    const std::string w = normalize_word(t.lower);
    if (kStatisticsTerms.contains(t.lower) || kStatisticsTerms.contains(w)) return false;
    if (measured_subject_keyword(w)) return true;
    if (std::binary_search(s.index.naming_words.begin(), s.index.naming_words.end(), w)) return false;
    return !keyword_words(s.model.pack).contains(w);
}

// "our CI server", "the CI job", "if CI runs it": a capital word right
// before a word that names no capability, its results or keywords is the
// name of the user's thing, whatever else the letters may stand for.
bool modifies_a_plain_noun(const ReadState& s, std::size_t i) {
    if (!is_acronym(s.tokens[i], true) || i + 1 >= s.n || !is_word(s.tokens[i + 1]) || !s.tokens[i + 1].space_before)
        return false;
    const QuestionToken& next = s.tokens[i + 1];
    const std::string n = normalize_word(next.lower);
    if (char_count(next.lower) < 3 || is_stop_word(n) || is_acronym(next, true)) return false;
    return s.index.idf.contains(n) ? !std::binary_search(s.index.naming_words.begin(), s.index.naming_words.end(), n)
                                   : true;
}

WordSet value_labels(const ReadState& s);

// The words the capabilities' names and keywords use only as a person's
// name, always written with "'s" ("Student's t").
const WordSet& person_name_words(const Pack& pack) {
    return pack_words(pack, [](const Pack& p) {
        WordSet possessives, plain;
        auto read = [&](std::string_view text) {
            for (const QuestionToken& t : tokenize_question(text)) {
                if (!is_word(t)) continue;
                const bool possessive = t.lower.size() > 2 && t.lower.ends_with("'s");
                const std::string w = normalize_word(possessive ? t.lower.substr(0, t.lower.size() - 2) : t.lower);
                (possessive ? possessives : plain).insert(w);
            }
        };
        for (const Procedure& o : p.procedures) {
            read(o.name);
            for (const std::string& k : o.keywords) read(k);
        }
        std::erase_if(possessives, [&](const std::string& w) { return plain.contains(w); });
        return possessives;
    });
}

// Whether a word names some capability as the question writes it: a name
// used only as a person's ("Student's t") names nothing when the question
// never writes it so ("the mean sleep of all students").
bool names_capability_as_said(const ReadState& s, const std::string& w) {
    if (!names_some_capability(s.index, w)) return false;
    if (!person_name_words(s.model.pack).contains(w)) return true;
    return std::any_of(s.tokens.begin(), s.tokens.end(), [&](const QuestionToken& t) {
        return is_word(t) && t.lower.size() > 2 && t.lower.ends_with("'s") &&
               normalize_word(t.lower.substr(0, t.lower.size() - 2)) == w;
    });
}

// Whether a word names one of the capability's results by its symbol or
// meaning: "the difference in means" a two-sample test gives.
bool names_own_result(const Procedure& p, const std::string& w) {
    return std::any_of(p.outputs.begin(), p.outputs.end(),
                       [&](const ProcedureOutput& o) { return output_set_with_symbol_parts(o).contains(w); });
}

// Whether the word w is written, from `begin` before `end`, as the capital
// letters of an abbreviation joined by a slash ("P/E ratio", "S/N"): a name
// of the user's quantity, not a symbol asked for or a division.
bool slash_abbreviation_at(Tokens tokens, std::size_t begin, std::size_t end, std::string_view w) {
    for (std::size_t i = begin; i + 2 < tokens.size() && i < end; ++i) {
        if (!is_word(tokens[i]) || tokens[i].lower != w || char_count(w) > 2) continue;
        const QuestionToken& slash = tokens[i + 1];
        const QuestionToken& next = tokens[i + 2];
        auto capitals = [](const QuestionToken& t) {
            return std::all_of(t.text.begin(), t.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        };
        if (slash.text == "/" && !slash.space_before && !next.space_before && is_word(next) && char_count(next.lower) <= 2 &&
            capitals(tokens[i]) && capitals(next) &&
            (i + 3 >= tokens.size() || tokens[i + 3].space_before || !is_word(tokens[i + 3])))
            return true;
    }
    return false;
}

// Whether the token is a word, one of `words` as written in lower case.
bool word_is_one_of(const QuestionToken& t, std::initializer_list<std::string_view> words) {
    return is_word(t) && std::find(words.begin(), words.end(), t.lower) != words.end();
}

// Whether the symbol at i is notation around the user's values rather than
// an operation asked for: a "+" written onto a number ("4+", a censored time
// or "or more") or explained as a mark ("+ = censored"), or bars "|...|"
// around an expression, the absolute value, for a capability that speaks of one.

template <typename Mentioned>
bool marks_a_value(Tokens tokens, std::size_t i, std::size_t start, std::size_t end, const Mentioned& mentioned) {
    const QuestionToken& t = tokens[i];
    // "+/- 2", "within +/- 3": the plus-or-minus sign of a margin.
    auto minus_at = [&](std::size_t k) {
        return k < tokens.size() && (tokens[k].text == "-" || tokens[k].text.starts_with("-") ||
                                     tokens[k].text.starts_with("−"));
    };
    if (t.text == "+" && i + 2 < tokens.size() && tokens[i + 1].text == "/" && minus_at(i + 2)) return true;
    if (t.text == "/" && i > 0 && tokens[i - 1].text == "+" && minus_at(i + 1)) return true;
    if (t.text == "+") {
        const bool onto_number = i > 0 && tokens[i - 1].kind == QuestionTokenKind::Number && !t.space_before &&
                                 (i + 1 >= tokens.size() || tokens[i + 1].kind != QuestionTokenKind::Number);
        const bool legend = i + 2 < tokens.size() && is_word(tokens[i + 2]) &&
                            (tokens[i + 1].text == "=" || tokens[i + 1].text == ":" ||
                             word_is_one_of(tokens[i + 1], {"means", "denotes", "marks", "indicates", "is"}));
        return onto_number || legend;
    }
    if (t.text == "|" && mentioned("absolute")) {
        std::size_t bars = 0;
        for (std::size_t k = start; k < end && k < tokens.size(); ++k)
            if (tokens[k].text == "|") ++bars;
        return bars >= 2 && bars % 2 == 0;
    }
    return false;
}

// Whether the capability's method says the arithmetic word `w` in another
// form ("divide" and "divided by n", "multiplying" and "multiplied").
bool method_says_operation(const Procedure& p, std::string_view w) {
    std::string stem(w);
    for (std::string_view end : {"ing", "ed", "es", "e", "s"})
        if (stem.size() > end.size() + 3 && stem.ends_with(end)) {
            stem.resize(stem.size() - end.size());
            break;
        }
    // Short stems ("sum", "time") stand in too many other words.
    return stem.size() >= 5 && lower_text(p.method).find(stem) != std::string::npos;
}

// "(ng/mL)", "20 km/h", "(ml/kg/min)": a slash joining words without
// blanks, after a number or an opening bracket, writes a unit ("per"), not a
// division the user asks for.
bool unit_slash_at(Tokens tokens, std::size_t i) {
    if (tokens[i].text != "/" || i == 0 || i + 1 >= tokens.size()) return false;
    auto joined = [&](std::size_t slash) {
        return slash >= 1 && slash + 1 < tokens.size() && tokens[slash].text == "/" && !tokens[slash].space_before &&
               !tokens[slash + 1].space_before && is_word(tokens[slash - 1]) && is_word(tokens[slash + 1]);
    };
    if (!joined(i)) return false;
    std::size_t first = i - 1;  // the unit's first word
    while (first >= 2 && joined(first - 1)) first -= 2;
    if (first == 0) return false;
    const QuestionToken& lead = tokens[first - 1];
    return lead.kind == QuestionTokenKind::Number || lead.text == "(";
}

// "Σ(xᵢ − μ)²/N", "/(n − 1)": a division by the count where the capability's
// method says it divides so in words ("divided by n").
bool division_by_count_said(const Procedure& p, Tokens tokens, std::size_t i) {
    if (tokens[i].text != "/" || p.method.find("divided by") == std::string::npos) return false;
    std::size_t k = i + 1;
    if (k < tokens.size() && tokens[k].text == "(") ++k;
    return k < tokens.size() && is_word(tokens[k]) && tokens[k].lower == "n";
}

// Acronyms, operators and rare words of the asked clause that this
// capability's document never holds.
// "makes 70% of her free throws ... the first miss on the 3rd": a count of
// trials up to the first (or r-th) failure, where only the chance of the
// other outcome is stated. The capability counts the event whose chance it
// takes, so the stated chance may be the wrong one: the reply asks.
void check_counted_event(ReadState& s) {
    if (std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
            return s.placed.contains(in.symbol) && meaning_has(in, {"probability of success"});
        }))
        return;
    static constexpr std::string_view kOrdinals[] = {"first", "second", "third", "fourth", "fifth"};
    static constexpr std::string_view kFailures[] = {"miss", "misses", "missed", "failure", "failures", "fail",
                                                     "fails", "failed", "loss", "losses", "wrong", "incorrect"};
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        const bool ordinal = (is_word(s.tokens[i]) && std::find(std::begin(kOrdinals), std::end(kOrdinals),
                                                                 s.tokens[i].lower) != std::end(kOrdinals)) ||
                             (whole_number_at(s, i) && is_ordinal_suffix(s.tokens, i + 1));
        if (!ordinal) continue;
        const std::size_t at = is_word(s.tokens[i]) ? i + 1 : i + 2;
        if (at >= s.n || !is_word(s.tokens[at])) continue;
        const std::string& event = s.tokens[at].lower;
        if (std::find(std::begin(kFailures), std::end(kFailures), event) == std::end(kFailures)) continue;
        const std::string stem = event.substr(0, 4);
        bool said_elsewhere = false;
        for (std::size_t j = 0; j < s.n; ++j)
            if (j != at && is_word(s.tokens[j]) && s.tokens[j].lower.starts_with(stem)) said_elsewhere = true;
        if (!said_elsewhere) {
            s.doubt(fill("the question counts trials up to a '{}', but the chance it states may be of the other outcome",
                         event));
            return;
        }
    }
}

// The words right after a stated number that went to an input ("1 defect",
// "2 colonies", "15 vaccinated children"): they say what the value counts
// or measures, the user's own things, wherever the question says them again.
bool holds_number(const json::Value& v, double x) {
    if (const auto* a = v.if_array())
        return std::any_of(a->begin(), a->end(), [&](const json::Value& e) { return holds_number(e, x); });
    const auto* n = v.if_number();
    return n && n->to_double() == x;
}

// Whether the number at k went to an input: marked used, or its value stands
// among the values placed (free numbers are placed without a mark).
bool number_went_to_input(const ReadState& s, std::size_t k) {
    if (s.tokens[k].kind != QuestionTokenKind::Number && !s.spelled[k]) return false;
    if (s.used[k]) return true;
    if (s.tokens[k].kind != QuestionTokenKind::Number) return false;
    return std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const NamedInput& in) {
        return holds_number(input_value_to_json(in.value), s.tokens[k].value);
    });
}

WordSet counted_words(const ReadState& s) {
    WordSet out;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || !number_went_to_input(s, i - 1) || is_ordinal_suffix(s.tokens, i)) continue;
        // "30 were defective": the state counted follows its verb.
        std::size_t k = i;
        const std::string& w = s.tokens[i].lower;
        if ((w == "were" || w == "was" || w == "are" || w == "is") && i + 1 < s.n && is_word(s.tokens[i + 1])) ++k;
        for (const std::string& part : split_at(s.tokens[k].lower, '-'))
            if (!part.empty()) out.insert(normalize_word(part));
    }
    return out;
}

// "30 12 / 5 53", "20 22 19 / 15 28 18": a slash set apart by spaces between
// runs of numbers that went to inputs separates rows or groups; "1/6" is a
// fraction.
bool slash_between_placed_runs(const ReadState& s, std::size_t i) {
    if (s.tokens[i].text != "/" || i < 2 || i + 2 >= s.n || !s.tokens[i].space_before || !s.tokens[i + 1].space_before)
        return false;
    auto run_part = [&](std::size_t k) {
        return s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].text == ",";
    };
    return number_went_to_input(s, i - 1) && number_went_to_input(s, i + 1) && run_part(i - 2) && run_part(i + 2);
}

// "sample sd | 3.2 4.7", "Treated | 14.2, 15.8", "5.7 / y: 4.1", "21 |
// status: 1, 0": a bar or slash set apart by spaces between a label and the
// values it labels, or after a run of values before the next label, lays
// out the user's values; "P(X > 2 | X > 1)" is not so laid out.
bool separates_labelled_values(const ReadState& s, std::size_t i) {
    const std::string& sym = s.tokens[i].text;
    if ((sym != "/" && sym != "|") || i == 0 || i + 1 >= s.n || !s.tokens[i].space_before ||
        !s.tokens[i + 1].space_before)
        return false;
    if (sym == "|" && (is_word(s.tokens[i - 1]) || number_went_to_input(s, i - 1)) && number_went_to_input(s, i + 1))
        return true;
    auto label_at = [&](std::size_t k) {
        if (k + 1 >= s.n || !is_word(s.tokens[k])) return false;
        if (s.tokens[k + 1].text == ":" || number_went_to_input(s, k + 1)) return true;
        return k + 2 < s.n && s.tokens[k + 1].kind != QuestionTokenKind::Symbol && s.tokens[k + 2].text == ":";
    };
    const bool after_values = number_went_to_input(s, i - 1) || (sym == "|" && is_word(s.tokens[i - 1]));
    return after_values && label_at(i + 1);
}

// "Is the difference real?", "a significant difference between shifts": a
// test of two or more groups, samples or treatments finds whether they
// differ, so "difference" names what it tests (a correlation states no
// null hypothesis among its words and keeps the doubt).
bool difference_of_compared_groups(const Procedure& p, std::string_view w) {
    if (w != "difference" && w != "differences") return false;
    const bool test = std::any_of(p.keywords.begin(), p.keywords.end(), [](const std::string& k) {
        return lower_text(k) == "null hypothesis";
    });
    if (!test) return false;
    // Two samples or more, or a table whose rows or columns are the groups.
    std::size_t lists = 0;
    for (const ProcedureInput& in : p.inputs) {
        if (in.type == "matrix") return true;
        if (in.type == "vector") ++lists;
    }
    return lists >= 2;
}

// "H1: median > 0", "whether the median times are the same": a rank test's
// hypothesis is about where the values centre, which people call the median.
bool median_of_rank_test(const Procedure& p, std::string_view w) {
    if (w != "median" && w != "medians") return false;
    if (p.topic.find("nonparametric") == std::string::npos) return false;
    return std::any_of(p.keywords.begin(), p.keywords.end(), [](const std::string& k) {
        return lower_text(k) == "null hypothesis";
    });
}

// "the complication rate", "the churn rate" of a proportion: the share of
// counted units with the event is what people call its rate. A rate per unit
// of time or space ("3 per hour") is a Poisson rate and keeps the doubt.
bool rate_of_a_proportion(const ReadState& s, std::string_view w) {
    if (w != "rate" && w != "rates") return false;
    bool proportion = lower_text(s.procedure.name).find("proportion") != std::string::npos;
    for (const std::string& k : s.procedure.keywords)
        if (lower_text(k) == "proportion") proportion = true;
    if (!proportion) return false;
    for (std::size_t k = 0; k < s.n; ++k)
        if ((is_word(s.tokens[k]) && (s.tokens[k].lower == "per" || s.tokens[k].lower == "every")) ||
            (s.tokens[k].text == "/" && k + 1 < s.n && is_word(s.tokens[k + 1]) && !s.tokens[k + 1].space_before))
            return false;
    return true;
}

// "X-bar and s charts for the process": a control chart watches a process.
// "the reliability of the line", "how reliable is the power system": the
// words after a reliability asked for name the system or part it is of,
// whatever other capability they name too ("line", "power").
bool item_of_asked_reliability(const ReadState& s, std::size_t i) {
    if (s.procedure.primary != "reliability" || s.reading.target != s.procedure.primary) return false;
    // "the total reliability": of the whole system.
    const std::string& w = s.tokens[i].lower;
    if ((w == "overall" || w == "total" || w == "combined" || w == "whole" || w == "entire") && i + 1 < s.n &&
        is_word(s.tokens[i + 1]) && s.tokens[i + 1].lower.starts_with("reliab"))
        return true;
    static constexpr std::string_view kBetween[] = {"of", "the", "our", "this", "that", "its", "their", "my", "your",
                                                    "whole", "entire", "overall", "is", "are", "a", "an"};
    for (std::size_t back = 1; back <= 4 && back <= i; ++back) {
        const QuestionToken& t = s.tokens[i - back];
        if (!is_word(t)) return false;
        if (t.lower.starts_with("reliab") || t.lower.starts_with("realib") || t.lower.starts_with("relab") ||
            t.lower == "availability")
            return back > 1;
        if (std::find(std::begin(kBetween), std::end(kBetween), t.lower) == std::end(kBetween)) return false;
    }
    return false;
}

// "R at 3 years, plus the hazard rate": "plus" before another of this
// capability's results joins a second request, no sum.
bool plus_joins_own_result(const ReadState& s, std::size_t i) {
    if (!word_at(s, i, "plus")) return false;
    std::size_t k = i + 1;
    if (word_at(s, k, "the") || word_at(s, k, "its") || word_at(s, k, "also")) ++k;
    for (std::size_t end = std::min(s.n, k + 2); k < end && is_word(s.tokens[k]); ++k)
        if (names_own_result(s.procedure, normalize_word(s.tokens[k].lower))) return true;
    return false;
}

bool process_of_a_chart(const Procedure& p, std::string_view w) {
    if (w != "process" && w != "processes") return false;
    return std::any_of(p.keywords.begin(), p.keywords.end(), [](const std::string& k) {
        return lower_text(k) == "control chart";
    });
}

// "Spearman's rank correlation coefficient": "coefficient" after a word of
// the capability's name says the measure that word names.
bool coefficient_of_named_measure(const Procedure& p, std::string_view w, std::string_view before) {
    if (w != "coefficient" && w != "coefficients") return false;
    const std::vector<std::string> words = phrase_words(p.name);
    const std::string b = normalize_word(before);
    return !b.empty() && std::any_of(words.begin(), words.end(), [&](const std::string& x) { return normalize_word(x) == b; });
}


// Every run of two to four initials of the words of a capability's name,
// keywords and results' meanings ("UCL" of an upper control limit), kept per
// capability since every reading of every question asks again.
const WordSet& own_initials(const Procedure& p) {
    struct Entry {
        std::string key, name;
        WordSet initials;
    };
    thread_local std::unordered_map<const Procedure*, Entry> cache;
    auto found = cache.find(&p);
    if (found != cache.end() && found->second.key == p.key && found->second.name == p.name)
        return found->second.initials;
    WordSet out;
    auto add = [&](std::string_view text) {
        const std::vector<std::string> words = phrase_words(text);
        for (std::size_t a = 0; a < words.size(); ++a) {
            std::string initials;
            for (std::size_t b = a; b < words.size() && b < a + 4; ++b) {
                initials += words[b].substr(0, 1);
                if (b > a) out.insert(initials);
            }
        }
    };
    add(p.name);
    for (const std::string& k : p.keywords) add(k);
    for (const ProcedureOutput& o : p.outputs) add(o.meaning);
    Entry& slot = cache[&p];
    slot = {p.key, p.name, std::move(out)};
    return slot.initials;
}

// "chi-square GOF", "KM estimate": an acronym of this capability's name,
// keywords or results names it; "a known SD of 0.8", "CL 90%": an acronym of the input
// that the value written right after it went to names that input.
bool initials_of_own_words(const Procedure& p, std::string_view w) {
    return w.size() >= 2 && w.size() <= 4 && own_initials(p).contains(w);
}

bool acronym_of_own_words(const ReadState& s, std::size_t i, std::string_view w) {
    if (initials_of_own_words(s.procedure, w)) return true;
    // "H1: mu > mu0" labels a stated alternative, not a capability.
    if ((w == "h0" || w == "h1" || w == "ha") && i + 1 < s.n && s.tokens[i + 1].text == ":") return true;
    // "SD of around 3.5", "SD is about 9", "(SD £5,300)": the value follows its name.
    std::size_t k = i + 1;
    while (k < s.n && k <= i + 3 &&
           (s.tokens[k].text == "=" || s.tokens[k].text == ":" || s.tokens[k].text == "£" ||
            s.tokens[k].text == "$" || s.tokens[k].text == "€" || s.tokens[k].text == "~" ||
            s.tokens[k].text == "≈" ||
            (is_word(s.tokens[k]) &&
             (s.tokens[k].lower == "of" || s.tokens[k].lower == "is" || s.tokens[k].lower == "was" ||
              s.tokens[k].lower == "at" || s.tokens[k].lower == "about" || s.tokens[k].lower == "around" ||
              s.tokens[k].lower == "roughly" || s.tokens[k].lower == "approximately"))))
        ++k;
    if (k >= s.n || !number_went_to_input(s, k)) return false;
    for (const NamedInput& v : s.reading.inputs) {
        if (!holds_number(input_value_to_json(v.value), s.tokens[k].value)) continue;
        for (const ProcedureInput& in : s.procedure.inputs)
            if (in.symbol == v.symbol && initials_in(in.meaning, w)) return true;
    }
    return false;
}

// "z*", "t*": a star written onto a letter is the usual name of a critical
// value, for a capability whose result is one.
bool star_of_critical_value(const ReadState& s, std::size_t i) {
    if (s.tokens[i].text != "*" || s.tokens[i].space_before || i == 0 || !is_word(s.tokens[i - 1]) ||
        char_count(s.tokens[i - 1].lower) != 1)
        return false;
    if (i + 1 < s.n && !s.tokens[i + 1].space_before && is_word(s.tokens[i + 1])) return false;
    return std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [](const ProcedureOutput& o) {
        return lower_text(o.meaning).find("critical value") != std::string::npos;
    });
}

// "0.4 SD", "half an SD": an effect stated in standard deviations went to
// this capability's standardized effect; the "SD" is that value's unit.
bool unit_of_standardized_effect(const ReadState& s, std::size_t i) {
    const std::string& w = s.tokens[i].lower;
    if ((w != "sd" && w != "sds") || i == 0 || !number_went_to_input(s, i - 1)) return false;
    const double x = s.tokens[i - 1].value;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        if (!meaning_has(in, {"standardized"})) return false;
        return std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const NamedInput& v) {
            return v.symbol == in.symbol && holds_number(input_value_to_json(v.value), x);
        });
    });
}

// "half a standard deviation" read as the effect 0.5: "half" is its number.
bool half_of_standardized_effect(const ReadState& s, std::size_t i) {
    if (s.tokens[i].lower != "half" || !word_at(s, i + 1, "a")) return false;
    if (!word_at(s, i + 2, "sd") && !(word_at(s, i + 2, "standard") && (word_at(s, i + 3, "deviation") || word_at(s, i + 3, "deviations"))))
        return false;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        if (!meaning_has(in, {"standardized"})) return false;
        return std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const NamedInput& v) {
            return v.symbol == in.symbol && holds_number(input_value_to_json(v.value), 0.5);
        });
    });
}

// "Q3 (a) IQ scores ...", "exam Q2(c): ...": a "Q" and a number before
// the letter of a part numbers an exercise, not a quartile.
bool numbers_an_exercise(Tokens tokens, std::size_t i) {
    const std::string& w = tokens[i].lower;
    if (w.size() < 2 || w[0] != 'q' || !std::all_of(w.begin() + 1, w.end(), [](char c) { return is_ascii_digit(c); }))
        return false;
    return i + 3 < tokens.size() && tokens[i + 1].text == "(" && is_word(tokens[i + 2]) &&
           char_count(tokens[i + 2].lower) <= 3 && tokens[i + 3].text == ")" &&
           std::all_of(tokens[i + 2].lower.begin(), tokens[i + 2].lower.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// "at the 5% significance level", "is the slope significant": a test with a
// p-value is judged at a significance level, whatever other capability
// names the word too.
bool significance_of_a_test(const Procedure& p, std::string_view w) {
    if (w != "significance" && w != "significant" && w != "significantly") return false;
    return std::any_of(p.outputs.begin(), p.outputs.end(), [](const ProcedureOutput& o) { return o.symbol == "p_value"; });
}

// "when the defect rate is 3%", "our backup power supply: 0.95": the noun
// phrase right before "is", "was", "of", "=" or ":" and a number the reading
// placed names that stated value in the user's words; it asks for nothing.
bool names_a_placed_value(const ReadState& s, std::size_t i) {
    auto linker = [&](std::size_t k) {
        const std::string& w = s.tokens[k].lower;
        return w == "is" || w == "was" || w == "of" || w == "=" || w == ":" || w == "equals";
    };
    std::size_t k = i + 1;
    // One more word of the same noun phrase ("defect" of "defect rate").
    if (k < s.n && is_word(s.tokens[k]) && !linker(k) && !is_stop_word(normalize_word(s.tokens[k].lower))) ++k;
    if (k >= s.n || !linker(k)) return false;
    ++k;
    if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number) return false;
    if (number_went_to_input(s, k)) return true;
    // "3%" placed as the chance 0.03.
    return percent_mark(s, k) > 0 && std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const NamedInput& in) {
        return holds_number(input_value_to_json(in.value), s.tokens[k].value / 100.0);
    });
}

// "(ng/mL)", "N·m", "l/100km", "kg/plot": a slash or product mark glued
// between a short word and the word or number after it writes a unit; it
// asks for no arithmetic.
bool writes_a_unit(Tokens tokens, std::size_t i) {
    const QuestionToken& t = tokens[i];
    if ((t.text != "/" && t.text != "*") || t.space_before || i == 0 || i + 1 >= tokens.size()) return false;
    const QuestionToken& before = tokens[i - 1];
    const QuestionToken& after = tokens[i + 1];
    if (after.space_before || !is_word(before) || char_count(before.lower) > 6) return false;
    if (!std::all_of(before.lower.begin(), before.lower.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return false;
    if (is_word(after)) return i + 2 >= tokens.size() || tokens[i + 2].text != "(";
    // "l/100km": a number glued to the unit it counts.
    return after.kind == QuestionTokenKind::Number && i + 2 < tokens.size() && is_word(tokens[i + 2]) &&
           !tokens[i + 2].space_before;
}

// "σ² = Σ(x − μ)²/N", "s = √(Σ(xᵢ − x̄)²/(n − 1))", "(x1·x2·…·xn)^(1/n)":
// an operator in a clause that writes a sum, a root or an ellipsis of
// terms is the user writing out the statistic's formula, not arithmetic to do.
bool inside_a_written_formula(Tokens tokens, std::size_t i) {
    auto boundary = [&](std::size_t k) {
        const std::string& x = tokens[k].text;
        return x == "." || x == ";" || x == "?" || x == "!" || x == ",";
    };
    auto formula_mark = [&](std::size_t k) {
        const std::string& x = tokens[k].text;
        return x == "\u03a3" || x == "\u2211" || x == "\u221a" || x == "\u220f" || x == "\u2026" ||
               tokens[k].lower == "sqrt";
    };
    std::size_t from = i, to = i;
    while (from > 0 && !boundary(from - 1)) --from;
    while (to + 1 < tokens.size() && !boundary(to + 1)) ++to;
    for (std::size_t k = from; k <= to; ++k)
        if (formula_mark(k)) return true;
    return false;
}

// "σ² = ?", "find σ", "x̄ = ?": the letters statistics writes for a
// population's variance and standard deviation and for a mean name this
// capability's result when a result means that quantity (σ only of a
// population's).
bool conventional_symbol_of_result(const Procedure& p, std::string_view nn) {
    // "χ²": the chi-square statistic or critical value this capability gives.
    if (nn == "\u03c7\u00b2" || nn == "\u03c72" || nn == "\u03c7")
        return lower_text(p.name).find("chi-square") != std::string::npos ||
               std::any_of(p.outputs.begin(), p.outputs.end(), [](const ProcedureOutput& o) {
            return o.symbol == "chi_square" || lower_text(o.meaning).find("chi-square") != std::string::npos;
        });
    // "the Durbin-Watson d": the statistic's usual letter.
    if (nn == "d") return lower_text(p.name).find("durbin-watson") != std::string::npos;
    // "R²": the coefficient of determination of a fitted line or model.
    if (nn == "r\u00b2")
        return std::any_of(p.outputs.begin(), p.outputs.end(),
                           [](const ProcedureOutput& o) { return o.symbol == "r_squared"; });
    std::vector<std::string_view> words;
    if (nn == "\u03c3\u00b2" || nn == "sigma\u00b2") words = {"population", "variance"};
    else if (nn == "sigma" || nn == "\u03c3") words = {"population", "deviation"};
    else if (nn == "xbar" || nn == "mu") words = {"mean"};
    else return false;
    return std::any_of(p.outputs.begin(), p.outputs.end(), [&](const ProcedureOutput& o) {
        const std::vector<std::string> meaning = content_words(o.meaning);
        return std::all_of(words.begin(), words.end(), [&](std::string_view w) {
            return std::find(meaning.begin(), meaning.end(), w) != meaning.end();
        });
    });
}

// "SD", "SE", "CI", "df": a short form whose words this capability says.
bool spells_out_own_words(std::string_view w, const auto& mentioned) {
    static constexpr std::pair<std::string_view, std::array<std::string_view, 2>> kShort[] = {
        {"sd", {"standard", "deviation"}},     {"sds", {"standard", "deviation"}},
        {"se", {"standard", "error"}},         {"ci", {"confidence", "interval"}},
        {"df", {"degrees", "freedom"}},        {"mttf", {"mean", "failure"}}};
    for (const auto& [abbrev, words] : kShort)
        if (w == abbrev)
            return std::all_of(words.begin(), words.end(),
                               [&](std::string_view x) { return mentioned(normalize_word(x)); });
    return false;
}

// Whether the word at i stands after "between" in its sentence, in a
// question whose two or more lists of paired values were all read: it names
// one of the variables related.
bool names_a_paired_variable(const ReadState& s, std::size_t i) {
    std::size_t lists = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        if (!s.placed.contains(in.symbol)) return false;
        ++lists;
    }
    if (lists < 2) return false;
    for (std::size_t k = i; k-- > 0 && k + 8 > i;) {
        if (sentence_end(s.tokens[k])) return false;
        if (word_at(s, k, "between")) return true;
    }
    return false;
}

// "whether the mean spend is below 90": the side word that set a test's
// alternative, once placed, asks for nothing else.
bool side_of_a_placed_alternative(const ReadState& s, std::string_view w) {
    if (w != "above" && w != "below") return false;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        return in.symbol == "alternative" && s.placed.contains(in.symbol);
    });
}

void check_unmentioned(ReadState& s) {
    std::size_t doc = s.index.documents.size();
    for (std::size_t d = 0; d < s.index.documents.size(); ++d)
        if (s.index.documents[d].key == s.procedure.key) { doc = d; break; }
    if (doc == s.index.documents.size()) return;
    auto mentioned = [&](std::string_view w) { return word_in_groups(s.index.documents, doc, w); };
    const std::string tmpl = "the question asks about '{}', which this capability does not mention";
    // The words that label a run of the user's values ("heart rate 132, 140,
    // ...", "GPA: 3.8, 3.1, ..."): said again in the request, they name the
    // user's data, not another capability.
    const WordSet labels = value_labels(s);
    // Words of the user's data ("group", "sample") and the things a stated
    // value counts name no capability's result.
    const WordSet counted = counted_words(s);
    // "above" and "below" are data words too, but they tell sibling capabilities apart.
    auto data_noun = [](const std::string& w) { return is_generic_data_word(w) && w != "above" && w != "below"; };
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t) || !is_acronym(t, true)) continue;
        // A symbol whose value went to an input ("R1 = 0.99") names that input.
        if (i + 2 < s.n && s.tokens[i + 1].text == "=" && (s.used[i] || number_went_to_input(s, i + 2))) continue;
        if (unit_of_standardized_effect(s, i) || numbers_an_exercise(s.tokens, i)) continue;
        // "rather than ANOVA", "why ANOVA is unsuitable": a method turned away from.
        if (excluded_by_contrast(s.tokens, i)) continue;
        // "TRUE" in "NORM.DIST(68, 75, 6, TRUE)" is the function's flag.
        if (within_calculator_call(s.tokens, i)) continue;
        const std::string w = normalize_word(t.lower);
        // Only a capital word that names some capability, its inputs or
        // results asks about another one; "IQ", "API" or "CPU" name the user's
        // subject, and "SD" is this capability's when it names a deviation.
        if (!std::binary_search(s.index.naming_words.begin(), s.index.naming_words.end(), w)) continue;
        if (spells_out_own_words(w, mentioned)) continue;
        if (modifies_a_plain_noun(s, i)) continue;
        if (measured_subject_keyword(w)) continue;
        if (s.index.idf.contains(w) && !mentioned(w) && !labels.contains(w) && !setting_acronym(s, w) &&
            !acronym_of_own_words(s, i, t.lower)) {
            s.doubt(fill(tmpl, w));
            return;
        }
    }
    // A test called by its author's name anywhere in the question ("with
    // Levene's original test"): the name is another capability's, not this
    // one's. A quantity so named ("Cohen's d") may be an input of this one.
    auto test_follows = [&](std::size_t i) {
        for (std::size_t j = i + 1; j < s.n && j <= i + 3 && is_word(s.tokens[j]); ++j)
            for (const std::string& part : split_at(s.tokens[j].lower, '-'))
                if (part == "test") return true;
        return false;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t) || t.lower.size() < 5 || !t.lower.ends_with("'s") || !test_follows(i)) continue;
        const std::string w = normalize_word(t.lower.substr(0, t.lower.size() - 2));
        if (s.rare(w) && !mentioned(w) && names_some_capability(s.index, w)) {
            s.doubt(fill(tmpl, w));
            return;
        }
    }
    const auto [start, end] = question_verb_span(s.tokens);
    // "the probability that a student spends ...", "the chance a random man
    // is ...": after an everyday name of this capability's probability the
    // words say the event in the user's own words.
    const std::optional<std::size_t> begin = asked_phrase_start(s.tokens);
    const bool event_named =
        begin && ((s.reading.target == s.procedure.primary && asks_main_probability(s)) || asks_failure_probability(s));
    // Only the event's subject, a word right after "a" or "the" ("a student");
    // "at least", "at most" still say which probability.
    auto event_subject = [&](std::size_t i) {
        if (!event_named || i <= *begin + 1 || !is_word(s.tokens[i - 1])) return false;
        const std::string& w = s.tokens[i - 1].lower;
        return w == "a" || w == "an" || w == "the";
    };
    // The first word of the asked phrase when it names this capability's
    // probability in everyday words ("percent", "fraction").
    auto asked_probability_word = [&](std::size_t i) {
        if (!event_named || i < *begin) return false;
        for (std::size_t k = *begin; k < i; ++k)
            if (!is_word(s.tokens[k]) || !is_stop_word(normalize_word(s.tokens[k].lower))) return false;
        return true;
    };
    // "how large a sample": the size asked, not the large-sample methods.
    const bool size_asked = s.reading.target == s.procedure.primary && asks_main_size(s);
    auto after_how = [&](std::size_t i) { return size_asked && i > 0 && s.tokens[i - 1].lower == "how"; };
    auto is_number = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number; };
    auto is_comma = [&](std::size_t k) { return k < s.n && s.tokens[k].text == ","; };
    for (std::size_t i = start; i < end && i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind == QuestionTokenKind::Symbol) {
            // "4, 5 / 3, 2": a slash between lists of numbers separates rows.
            if (t.text == "/" && i >= 2 && is_number(i - 1) && is_comma(i - 2) && is_number(i + 1) && is_comma(i + 2))
                continue;
            if (marks_a_value(s.tokens, i, start, end, mentioned)) continue;
            if (t.text == "/" && i > 0 && slash_abbreviation_at(s.tokens, i - 1, i, s.tokens[i - 1].lower)) continue;
            if (unit_slash_at(s.tokens, i) || division_by_count_said(s.procedure, s.tokens, i)) continue;
            if (slash_between_placed_runs(s, i)) continue;
            if (separates_labelled_values(s, i)) continue;
            // The bars of a table read as the user's values part its columns;
            // the slash of a chance read as a fraction ("p = 1/6") writes that value.
            if ((t.text == "|" || t.text == "/") && s.used[i]) continue;
            if (star_of_critical_value(s, i)) continue;
            // "a 3 × 4 table": the mark between a table's read rows and columns.
            if (t.text == "*" && gives_critical_value(s.procedure) && is_number(i - 1) && is_number(i + 1) &&
                s.used[i - 1] && s.used[i + 1])
                continue;
            if (writes_a_unit(s.tokens, i) || inside_a_written_formula(s.tokens, i)) continue;
            // "the 1.5*IQR rule", "1.5 × IQR": a multiple of a quantity this capability names.
            if (t.text == "*" && is_number(i - 1) && i + 1 < s.n && is_word(s.tokens[i + 1]) &&
                mentioned(normalize_word(s.tokens[i + 1].lower)))
                continue;
            // An operator the capability's own method or results write ("CV =
            // s / mean", "s / sqrt(n)") is its own notation.
            if ((t.text == "/" || t.text == "+" || t.text == "*" || t.text == "|") &&
                s.procedure.method.find(t.text) == std::string::npos &&
                std::none_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [&](const ProcedureOutput& o) {
                    return o.meaning.find(t.text) != std::string::npos;
                })) {
                s.doubt(fill(tmpl, t.text));
                return;
            }
            continue;
        }
        // "the 6th": an ordinal's ending belongs to its number.
        if (!is_word(t) || is_ordinal_suffix(s.tokens, i)) continue;
        // The name and the flag of a function the question calls ("NORM.DIST(68, 75, 6, TRUE)").
        if (within_calculator_call(s.tokens, i)) continue;
        // "exactly five heads": a count written as a word that went to an input is a value.
        if (s.spelled[i] && s.used[i]) continue;
        // "five percent": a number said in words before "percent" is a value, read as its digits.
        if (number_word_value(t.lower) && i + 1 < s.n && word_at(s, i + 1, "percent")) continue;
        // "more than half": a share written as a word that went to an input is a value too.
        if (s.used[i] && (t.lower == "half" || t.lower == "third" || t.lower == "quarter")) continue;
        // "at most twice": a count of times said in one word that went to an input.
        if (s.used[i] && times_word_value(t.lower)) continue;
        // "roll it 4 times": the number before "times" went to an input as a count of trials.
        if (t.lower == "times" && i > 0 && s.used[i - 1] && is_number(i - 1) && !is_number(i + 1)) continue;
        // "X-bar and s charts, not range based": the user turns away from what these words name.
        if (excluded_by_contrast(s.tokens, i)) continue;
        // The verb that opens the request ("Estimate the regression line.") asks
        // for nothing; "use it to estimate the price" still asks for an estimate.
        if (i == start && (i == 0 || sentence_end(s.tokens[i - 1])) &&
            (is_question_verb(t.lower) || is_request_verb(t.lower)))
            continue;
        // "Set up X-bar and R charts": the phrasal verb opens the request as "work out" does.
        if (i == start && (i == 0 || sentence_end(s.tokens[i - 1])) && t.lower == "set" && i + 1 < s.n &&
            is_word(s.tokens[i + 1]) && s.tokens[i + 1].lower == "up")
            continue;
        const bool acronym = is_acronym(t, false);
        for (const std::string& p : split_at(t.lower, '-')) {
            if (char_count(p) < 2) continue;
            if (acronym || is_arithmetic_word(p)) {
                if (unit_of_standardized_effect(s, i) || half_of_standardized_effect(s, i)) continue;
                // "R_sys for series: R1 = 0.85, R2 = 0.78": a symbol whose value
                // went to an input names that input, here as before the request.
                if (acronym && s.used[i] && i + 1 < s.n && s.tokens[i + 1].text == "=") continue;
                if (numbers_an_exercise(s.tokens, i)) continue;
                // "the mean IQ", "the mean API latency", "IQ scores": a capital
                // word right after this capability's result, or before a
                // plural noun, names the user's subject.
                if (acronym && subject_acronym(s, i)) continue;
                // "R1 = 0.85": a symbol whose value went to an input names that input.
                if (acronym && i + 2 < s.n && s.tokens[i + 1].text == "=" && number_went_to_input(s, i + 2)) continue;
                if (acronym &&
                    !std::binary_search(s.index.naming_words.begin(), s.index.naming_words.end(), normalize_word(p)) &&
                    ((i > 0 && is_word(s.tokens[i - 1]) &&
                      names_own_result(s.procedure, normalize_word(s.tokens[i - 1].lower))) ||
                     (i + 1 < s.n && is_word(s.tokens[i + 1]) && plural_noun(s.tokens[i + 1]))))
                    continue;
                // "my times" are measurements; "17 times 23" is arithmetic.
                if (p == "times" && !(i > 0 && s.tokens[i - 1].kind == QuestionTokenKind::Number)) continue;
                // "10 percent" is how the number is written.
                if ((p == "percent" || p == "percentage") && i > 0 &&
                    (is_number(i - 1) || number_word_value(s.tokens[i - 1].lower)))
                    continue;
                // "the correlation between practice hours and free-throw percentage": a
                // variable of the paired data read, named by what it measures.
                if ((p == "percent" || p == "percentage") && names_a_paired_variable(s, i)) continue;
                // "What percent of scores ...": the everyday name of the asked probability.
                if (asked_probability_word(i)) continue;
                // A difference is written with "minus" ("A minus B").
                if (p == "minus" && mentioned("difference")) continue;
                if (plus_joins_own_result(s, i) || item_of_asked_reliability(s, i)) continue;
                // "divide by N": the operation the capability's method says in words ("divided by n").
                if (!acronym && method_says_operation(s.procedure, p)) continue;
                if (!mentioned(p) && !names_own_result(s.procedure, normalize_word(p)) &&
                    !(acronym && labels.contains(normalize_word(p))) &&
                    !(acronym && setting_acronym(s, normalize_word(p))) &&
                    !(acronym && acronym_of_own_words(s, i, p)) && !difference_of_compared_groups(s.procedure, p)) {
                    s.doubt(fill(tmpl, p));
                    return;
                }
            } else if (s.rare(p) && !mentioned(p) && names_capability_as_said(s, normalize_word(p)) &&
                       !labels.contains(normalize_word(p)) && !event_subject(i) && !after_how(i) &&
                       !data_noun(normalize_word(p)) && !counted.contains(normalize_word(p)) &&
                       !negates_own_event(s.procedure, s.tokens, i) &&
                       !difference_of_compared_groups(s.procedure, p) && !median_of_rank_test(s.procedure, p) &&
                       !rate_of_a_proportion(s, p) && !process_of_a_chart(s.procedure, p) &&
                       !item_of_asked_reliability(s, i) &&
                       !significance_of_a_test(s.procedure, p) && !names_a_placed_value(s, i) &&
                       !(alpha_level_at(s, i) && reports_p_value(s.procedure)) &&
                       !side_of_a_placed_alternative(s, p) &&
                       !(p == "range" && asks_range_at_confidence(s)) &&
                       !(i > 0 && is_word(s.tokens[i - 1]) &&
                         coefficient_of_named_measure(s.procedure, p, s.tokens[i - 1].lower))) {
                s.doubt(fill(tmpl, p));
                return;
            }
        }
    }
}

// Whether the sibling's name differs by a condition on one of its required
// inputs ("sigma known": a population standard deviation that is known) that
// the question does not state: then the question, saying neither name's
// words, reads as this capability, which asks no such condition.
bool sibling_needs_its_condition(const Procedure& p, const Procedure& sib, const WordSet& own, const WordSet& q) {
    WordSet own_inputs;
    for (const ProcedureInput& in : p.inputs) add_words(own_inputs, in.meaning);
    bool condition = false;
    for (const std::string& w : distinctive_word_set(sib.name)) {
        if (own.contains(w)) continue;
        if (q.contains(w)) return false;
        for (const ProcedureInput& in : sib.inputs) {
            if (!in.required || own_inputs.contains(w)) continue;
            WordSet m;
            add_words(m, in.meaning);
            if (m.contains(w)) condition = true;
        }
    }
    return condition;
}

bool is_digits(std::string_view w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return is_ascii_digit(c); });
}

// What the question says, as the sibling check compares it: its words as
// written and normalised, hyphenated words whole and two words in a row
// joined ("F test" is the F-test), and its words in order to find phrases.
// The conventional letters of a statistic the question asks for, in the
// asked phrase or before a closing "= ?": "sigma", "σ²" (also "sigma^2"),
// "xbar", "mu".
std::vector<std::string> asked_conventional_letters(const ReadState& s, const WordSet& asked) {
    bool squared = false;  // "sigma^2", "σ^2": the letter asked is the variance's
    for (std::size_t i = 0; i + 2 < s.n; ++i)
        if (is_word(s.tokens[i]) && normalize_word(s.tokens[i].lower) == "sigma" && s.tokens[i + 1].text == "^" &&
            s.tokens[i + 2].text == "2")
            squared = true;
    std::vector<std::string> out;
    auto add = [&](const std::string& x) {
        if (x != "sigma" && x != "\u03c3\u00b2" && x != "xbar" && x != "mu") return;
        out.push_back(x == "sigma" && squared ? "\u03c3\u00b2" : x);
    };
    for (const std::string& x : words_before_equals_mark(s)) add(x);
    for (const std::string& x : asked) add(x);
    return out;
}

struct SaidWords {
    WordSet words;
    WordSet joined;
    std::vector<std::string> sequence;
    std::vector<std::string> past_percents;  // the sequence without its percentages ("upper 5% point")
    std::vector<std::string> asked_letters;  // "sigma" of "σ = ?", "σ²" of "find σ²"
};

// "the F cut-off", "the t I need to beat", "the rejection value": a
// critical value's everyday names, for a capability whose result is one.
bool names_critical_value_in_other_words(const ReadState& s) {
    if (lower_text(s.procedure.primary) != "critical_value") return false;
    for (std::size_t i = 0; i < s.tokens.size(); ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "cutoff" || w == "cut-off" || w == "cutoffs" || w == "cut-offs" || w == "rejection" ||
            w == "reject" || w == "rejecting" || w == "exceed" || w == "beat" ||
            (w == "cut" && i + 1 < s.tokens.size() && s.tokens[i + 1].lower == "off"))
            return true;
    }
    return false;
}

SaidWords said_words(const ReadState& s) {
    SaidWords out;
    out.words = s.qn;
    out.asked_letters = asked_conventional_letters(s, asked_head_words(s.tokens));
    std::string last;
    for (std::size_t i = 0; i < s.tokens.size(); ++i) {
        const QuestionToken& t = s.tokens[i];
        // A percentage stands between a phrase's words ("upper 5% point of F").
        const bool percent = (t.kind == QuestionTokenKind::Number && i + 1 < s.tokens.size() && s.tokens[i + 1].text == "%") ||
                             (t.text == "%" && i > 0 && s.tokens[i - 1].kind == QuestionTokenKind::Number);
        if (!is_word(t)) {
            last.clear();
            // A number right after a phrase makes another phrase ("divisor n - 1").
            const char* mark = t.kind == QuestionTokenKind::Number ? "#" : (t.text != "-" && t.text != "−") ? "|" : nullptr;
            // "STDEV.P", "VAR.S": a dot with a word close on each side joins a
            // spreadsheet function's name as a hyphen would.
            if (t.text == "." && !t.space_before && i > 0 && is_word(s.tokens[i - 1]) && i + 1 < s.tokens.size() &&
                is_word(s.tokens[i + 1]) && !s.tokens[i + 1].space_before)
                mark = nullptr;
            if (mark) {
                out.sequence.push_back(mark);
                if (!percent) out.past_percents.push_back(mark);
            }
            continue;
        }
        // "s^2", "σ²": the symbol and "squared" ("sigma squared" is a variance).
        if (auto sq = squared_symbol_at(s.tokens, i)) {
            for (const std::string& part : {sq->first, std::string("squared")}) {
                out.words.insert(part);
                out.sequence.push_back(part);
                out.past_percents.push_back(part);
            }
            // The square of a standard deviation's letter is a variance.
            if (sq->first == "s" || sq->first == "sigma") out.words.insert("variance");
            last.clear();
            i += sq->second - 1;
            continue;
        }
        std::string w = without_apostrophes(t.lower);
        // "not more than 4" says the bound "no more than" says.
        if (w == "not" && i + 2 < s.tokens.size() && s.tokens[i + 2].lower == "than" &&
            (s.tokens[i + 1].lower == "more" || s.tokens[i + 1].lower == "fewer" ||
             s.tokens[i + 1].lower == "less" || s.tokens[i + 1].lower == "greater"))
            w = "no";
        if (w.find('-') != std::string::npos) out.joined.insert(w);
        if (!last.empty()) out.joined.insert(last + "-" + w);
        last = w;
        for (const std::string& part : split_at(w, '-'))
            if (!part.empty()) {
                out.sequence.push_back(is_digits(part) ? "#" : normalize_word(part));
                out.past_percents.push_back(out.sequence.back());
            }
    }
    // "95% confident", "90 percent sure": a level of confidence said loosely.
    for (std::size_t i = 2; i < s.tokens.size(); ++i) {
        const std::string& w = s.tokens[i].lower;
        if (!is_word(s.tokens[i]) || (w != "confident" && w != "sure" && w != "certain")) continue;
        const QuestionToken& mark = s.tokens[i - 1];
        if ((mark.text == "%" || mark.lower == "percent") && s.tokens[i - 2].kind == QuestionTokenKind::Number)
            out.words.insert("confidence");
    }
    if (names_critical_value_in_other_words(s)) out.words.insert("critical");
    // "five planks" counts planks; only a "five" that may name the summary is said.
    bool names_five = false;
    for (std::size_t i = 0; i < s.tokens.size() && !names_five; ++i)
        names_five = s.tokens[i].lower == "five" && !counts_five_things(s.tokens, i);
    if (!names_five) out.words.erase(normalize_word("five"));
    return out;
}

std::vector<std::string> normalized_phrase(std::string_view text) {
    std::vector<std::string> pw = phrase_words(text);
    for (std::string& w : pw) w = normalize_word(w);
    return pw;
}

bool says_in(const std::vector<std::string>& sequence, const std::vector<std::string>& phrase) {
    if (phrase.empty() || phrase.size() > sequence.size()) return false;
    for (auto it = sequence.begin();;) {
        it = std::search(it, sequence.end(), phrase.begin(), phrase.end());
        if (it == sequence.end()) return false;
        const auto after = it + static_cast<std::ptrdiff_t>(phrase.size());
        // "divisor n - 1" is not "divisor n"; "less than 2" is "less than".
        if (after == sequence.end() || *after != "#" || char_count(phrase.back()) > 1) return true;
        ++it;
    }
}

bool says_phrase(const SaidWords& q, const std::vector<std::string>& phrase) { return says_in(q.sequence, phrase); }



// Whether the question says a name word: as it stands, as the adverb of it
// ("normally distributed"), misspelt by one letter when the misspelling is no
// other capability's word ("harmonc", "populaton"), or "average" for "mean".
// "1-sample", "2-way", "2-sample z test": a name's number word written as a
// digit joined to the next word says that word ("one", "one-sample").
bool says_number_word_as_digit(const ReadState& s, std::string_view w) {
    static constexpr std::pair<std::string_view, std::string_view> kDigits[] = {{"one", "1"}, {"two", "2"}, {"three", "3"}};
    const std::size_t dash = w.find('-');
    const std::string_view head = w.substr(0, dash);
    const std::string_view rest = dash == std::string_view::npos ? std::string_view() : w.substr(dash + 1);
    for (const auto& [word, digit] : kDigits) {
        if (head != word) continue;
        for (std::size_t i = 0; i + 2 < s.tokens.size(); ++i) {
            const QuestionToken& a = s.tokens[i];
            const QuestionToken& b = s.tokens[i + 1];
            const QuestionToken& c = s.tokens[i + 2];
            if (a.kind != QuestionTokenKind::Number || a.text != digit || b.text != "-" || b.space_before ||
                c.space_before || !is_word(c))
                continue;
            if (rest.empty() || c.lower == rest) return true;
        }
    }
    return false;
}

bool says_name_word(const ReadState& s, const SaidWords& q, std::string_view w) {
    if (says_number_word_as_digit(s, w)) return true;
    if (w.find('-') != std::string::npos) return q.joined.contains(w);
    if (q.words.contains(w)) return true;
    if (w == "mean" && q.words.contains("average")) return true;
    // "the chance the average of 16 is below 2.8": everyday words for a probability.
    if (w == normalize_word("probability"))
        for (std::string_view x : {"chance", "odds", "likelihood"})
            if (q.words.contains(normalize_word(x))) return true;
    // "σ = ?", "find σ²": the asked Greek letter names the standard deviation or the variance.
    if (w == "deviation" || w == "standard" || w == "variance") {
        const std::string_view letter = w == "variance" ? "\u03c3\u00b2" : "sigma";
        if (std::find(q.asked_letters.begin(), q.asked_letters.end(), letter) != q.asked_letters.end()) return true;
    }
    for (const std::string& x : s.q) {
        if (x.size() == w.size() + 2 && x.ends_with("ly") && x.starts_with(w)) return true;
        if (char_count(w) >= 6 && char_count(x) >= 5 && x != w && one_edit_apart(x, w) &&
            !names_some_capability(s.index, normalize_word(x)))
            return true;
    }
    return false;
}

// A rank test named by its own words ("with a Mann-Whitney U test", "by
// Kruskal-Wallis") and asked to compare or to find a difference ("compare
// the two wards", "different weights"): comparing the samples is what the
// test does, so its result is asked. Only with every value stated; a question
// that names no test keeps its doubt, as the groups might be compared by
// their means.
bool compares_by_named_rank_test(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0 || !primary_is_p_value(s.procedure)) return false;
    if (s.procedure.topic.find("nonparametric") == std::string::npos) return false;
    bool compares = false;
    for (const std::string& w : s.q)
        if (w.starts_with("compar") || w == "differ" || w == "different" || w == "differs" || w == "differently")
            compares = true;
    if (!compares) return false;
    const SaidWords q = said_words(s);
    for (const std::string& w : distinctive_word_set(s.procedure.name))
        if (char_count(w) >= 5 && w != "large" && w != "sample" && w != "exact" && says_name_word(s, q, w)) return true;
    return false;
}

// A capability's keywords as normalised word sequences; every reading
// compares them against its siblings, so they are made once per capability.
const std::vector<std::vector<std::string>>& keyword_phrases(const Procedure& p) {
    struct Entry {
        std::vector<std::string> keywords;
        std::vector<std::vector<std::string>> phrases;
    };
    thread_local std::unordered_map<const Procedure*, Entry> cache;
    auto it = cache.find(&p);
    if (it != cache.end() && it->second.keywords == p.keywords) return it->second.phrases;
    if (cache.size() > 2048) cache.clear();
    Entry e{p.keywords, {}};
    for (const std::string& k : p.keywords) e.phrases.push_back(normalized_phrase(k));
    Entry& slot = cache[&p];
    slot = std::move(e);
    return slot.phrases;
}

bool contains_phrase(const std::vector<std::vector<std::string>>& phrases, const std::vector<std::string>& phrase) {
    return std::any_of(phrases.begin(), phrases.end(), [&](const std::vector<std::string>& k) {
        return std::search(k.begin(), k.end(), phrase.begin(), phrase.end()) != k.end();
    });
}

// Whether one of `phrases` holds `phrase`, unless it is only the phrase
// negated and the question does not say it so: "fewer than 3" is not the "no
// fewer than" of a sibling, "no fewer than 3" is; "equal variances" is not
// the "without assuming equal variances" of a sibling.
bool says_containing_phrase(const SaidWords& q, const std::vector<std::vector<std::string>>& phrases,
                            const std::vector<std::string>& phrase) {
    return std::any_of(phrases.begin(), phrases.end(), [&](const std::vector<std::string>& k) {
        const auto at = std::search(k.begin(), k.end(), phrase.begin(), phrase.end());
        if (at == k.end()) return false;
        const bool negated = std::any_of(k.begin(), at, [](const std::string& w) {
            return w == "no" || w == "not" || w == "without";
        });
        return !negated || says_phrase(q, k);
    });
}

// A keyword of `p` the question says whose distinctive word `other`'s
// document never holds ("normal approximation" for the large-sample test
// beside the exact one, "divisor n" for the population SD): it tells the two
// apart as well as a name word would.
bool says_telling_keyword(const ReadState& s, const SaidWords& q, const Procedure& p, const Procedure& other,
                          std::size_t min_words) {
    // A misspelling among the keywords ("varience") says a name word, not a
    // new one; it tells this one only when that word is not the other's too
    // ("seris" of a series system beside a parallel one).
    const std::vector<std::string> name_words = phrase_words(other.name);
    auto misspells_name = [&](std::string_view w) {
        return std::any_of(name_words.begin(), name_words.end(), [&](const std::string& n) {
            return n != w && char_count(n) >= 5 && one_edit_apart(n, w);
        });
    };
    std::size_t doc = s.index.documents.size();
    for (std::size_t d = 0; d < s.index.documents.size(); ++d)
        if (s.index.documents[d].key == other.key) { doc = d; break; }
    if (doc == s.index.documents.size()) return false;
    for (const std::vector<std::string>& phrase : keyword_phrases(p)) {
        // A one-word keyword right before a number ("over 175") is a bound
        // and tells the two apart as a phrase would.
        const bool bound = min_words >= 2 && phrase.size() == 1 && says_phrase(q, {phrase[0], "#"});
        // A keyword of two words or more may hold a percentage between its words.
        const bool said = says_phrase(q, phrase) || (phrase.size() >= 2 && says_in(q.past_percents, phrase));
        if ((phrase.size() < min_words && !bound) || !said) continue;
        // The other's phrase of two words or more that none of this one's
        // keywords or its name holds ("divisor n" beside "divisor n - 1").
        if (min_words >= 2 && !says_containing_phrase(q, keyword_phrases(other), phrase) &&
            !contains_phrase({normalized_phrase(other.name)}, phrase))
            return true;
        for (const std::string& w : phrase)
            if (char_count(w) >= 4 && !is_stop_word(w) && !is_generic_data_word(w) && !misspells_name(w) &&
                !word_in_groups(s.index.documents, doc, w))
                return true;
    }
    return false;
}

// Whether an input of `p` that the question names outright ("λ = 1.5", "p =
// 0.5") has no counterpart among the sibling's inputs, by symbol or by a word
// of its meaning: a value the sibling could not take tells the two apart.
bool names_input_sibling_lacks(const ReadState& s, const Procedure& sib) {
    auto names = [](const ProcedureInput& in, std::string_view w) {
        if (lower_text(in.symbol) == w) return true;
        const std::vector<std::string> m = content_words(in.meaning);
        return std::find(m.begin(), m.end(), w) != m.end();
    };
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i + 1].text != "=" || s.tokens[i + 2].kind != QuestionTokenKind::Number)
            continue;
        const std::string w = normalize_word(s.tokens[i].lower);
        const bool own = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
            return is_scalar_type(in.type) && s.placed.contains(in.symbol) && names(in, w);
        });
        if (own && std::none_of(sib.inputs.begin(), sib.inputs.end(), [&](const ProcedureInput& in) { return names(in, w); }))
            return true;
    }
    return false;
}

// Whether a placed number stands in the question in digits, as written or
// as a percentage of it.
bool written_in_digits(const ReadState& s, const InputValue& value) {
    const json::Value v = input_value_to_json(value);
    const json::Number* num = v.if_number();
    if (!num) return false;
    const double x = num->to_double();
    return std::any_of(s.tokens.begin(), s.tokens.end(), [&](const QuestionToken& t) {
        return t.kind == QuestionTokenKind::Number && (t.value == x || std::abs(t.value - x * 100.0) < 1e-9);
    });
}

// "with 30 per group, what is the power" beside the sample size's capability,
// "for 80% power, how many per group" beside the power's: a value placed in
// an input that is the sibling's main result (its symbol, or the part of it
// before "_": n of n_per_group), and no input of the sibling, says the
// question gives what the sibling computes, so it does not ask for it.
bool states_siblings_result(const ReadState& s, const Procedure& sib) {
    // A question that asks for the sibling's result by name is the sibling's.
    if (read_asked_output(sib, s.tokens) == sib.primary) return false;
    const std::string result = lower_text(sib.primary);
    const std::string head = result.substr(0, result.find('_'));
    for (const ProcedureInput& in : s.procedure.inputs) {
        const std::string sym = lower_text(in.symbol);
        auto it = s.placed.find(in.symbol);
        if (!is_scalar_type(in.type) || it == s.placed.end() || (sym != result && sym != head)) continue;
        if (std::any_of(sib.inputs.begin(), sib.inputs.end(),
                        [&](const ProcedureInput& x) { return lower_text(x.symbol) == sym; }))
            continue;
        // Written in digits: "compare two means" counts the groups, no size.
        if (written_in_digits(s, it->second)) return true;
    }
    return false;
}

// "the last survey suggested about 22%" beside the sample size for a
// proportion: a value the question states that this reading places in an
// input with a default the sibling has no input for (the planning guess of
// p, beside the mean's sigma) is a value the sibling would leave unread.
bool places_option_sibling_lacks(const ReadState& s, const Procedure& sib) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.required || !in.default_value || !in.default_value->is_number() || !is_scalar_type(in.type)) continue;
        auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) continue;
        // The sibling has it under another symbol when a word of its meaning
        // is the symbol ("mean" beside a mean called mu).
        const std::string sym = lower_text(in.symbol);
        if (std::any_of(sib.inputs.begin(), sib.inputs.end(), [&](const ProcedureInput& x) {
                const std::vector<std::string> m = content_words(x.meaning);
                return lower_text(x.symbol) == sym || std::find(m.begin(), m.end(), sym) != m.end();
            }))
            continue;
        if (written_in_digits(s, it->second)) return true;
    }
    return false;
}

// Whether the ordinal phrase of a count of successes and the trial it comes
// on ("the 3rd head comes on the 7th flip") was read, and the sibling has no
// input for the successes required: only a waiting-time capability reads it.
bool ordinal_trials_tell(const ReadState& s, const Procedure& sib) {
    if (!s.ordinal_trials) return false;
    return std::none_of(sib.inputs.begin(), sib.inputs.end(),
                        [](const ProcedureInput& in) { return meaning_has(in, {"successes required"}); });
}

// Whether the question writes the capital initials of a run of the name
// holding `w` ("CI" says confidence and interval): the initials say the
// words, unless they are the sibling's initials too ("MAD").
bool says_by_initials(const ReadState& s, const Procedure& sib, std::string_view w) {
    for (const QuestionToken& t : s.tokens) {
        if (!is_acronym(t, true) || name_initials(sib, t.lower)) continue;
        const std::vector<std::string> words = initials_words(s.procedure, t.lower);
        if (std::find(words.begin(), words.end(), w) != words.end()) return true;
    }
    return false;
}

// Whether the sibling takes a table of a fixed shape, written at the start
// of its meaning ("2 x 2 table of counts"), and the table this reading placed
// has another: a 3 x 2 table cannot be the sibling's.
bool table_shape_rules_out(const ReadState& s, const Procedure& sib) {
    for (const ProcedureInput& in : sib.inputs) {
        if (in.type != "matrix") continue;
        const std::vector<QuestionToken> m = tokenize_question(in.meaning);
        if (m.size() < 3 || m[0].kind != QuestionTokenKind::Number || m[2].kind != QuestionTokenKind::Number ||
            (m[1].lower != "x" && m[1].text != "*"))
            continue;
        for (const NamedInput& placed : s.reading.inputs) {
            const json::Value v = input_value_to_json(placed.value);
            const json::Array* rows = v.if_array();
            if (!rows || rows->empty() || !rows->front().is_array()) continue;
            const std::size_t cols = rows->front().if_array()->size();
            if (static_cast<double>(rows->size()) != m[0].value || static_cast<double>(cols) != m[2].value) return true;
        }
    }
    return false;
}

// "Are type and shift related?", "is smoking associated with gender": the
// word said of two variables, not of samples ("related samples"), asks
// whether they go together, which a capability keyed so tells from a
// sibling that is not.
bool says_variables_related(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto keyed = [](const Procedure& c, std::string_view w) {
        return std::find(c.keywords.begin(), c.keywords.end(), w) != c.keywords.end();
    };
    for (std::size_t i = 0; i < s.tokens.size(); ++i) {
        const std::string& w = s.tokens[i].lower;
        // "is preference independent of region?" asks the same of the two.
        if (w == "independent" && word_at(s, i + 1, "of") && keyed(p, "independence") && !keyed(sib, "independence"))
            return true;
        if (!is_word(s.tokens[i]) || (w != "related" && w != "associated") || !keyed(p, w) || keyed(sib, w)) continue;
        if (i + 1 == s.tokens.size() || !is_word(s.tokens[i + 1]) || s.tokens[i + 1].lower == "to" ||
            s.tokens[i + 1].lower == "with")
            return true;
    }
    return false;
}

// A name's distinctive words with its hyphenated words whole ("f-test").
WordSet sibling_name_words(std::string_view name) {
    WordSet out = distinctive_word_set(name);
    for (const QuestionToken& t : tokenize_question(lower_text(name)))
        if (is_word(t) && t.lower.find('-') != std::string::npos) out.insert(without_apostrophes(t.lower));
    return out;
}

// "all three must be up", "needs them all up at once", "all functioning":
// every part up, said without "work". Not "add them all up": "up" must close
// its clause or be followed by "at once" or "and running".
bool all_up_at(const ReadState& s, std::size_t k) {
    if (word_at(s, k, "functioning") || word_at(s, k, "operational") || word_at(s, k, "operating")) return true;
    if (!word_at(s, k, "up")) return false;
    return k + 1 >= s.n || sentence_end(s.tokens[k + 1]) || s.tokens[k + 1].text == "," ||
           (word_at(s, k + 1, "at") && word_at(s, k + 2, "once")) || (word_at(s, k + 1, "and") && word_at(s, k + 2, "running"));
}

// How the question says a system of parts works: +1 when one working part
// is enough ("any one of which suffices", "at least one of them works",
// "either one working keeps us online"), -1 when every part is needed ("all
// three must be up", "if any one fails the run fails"), 0 when it says
// neither or both.
int told_arrangement(const ReadState& s) {
    static constexpr std::string_view kWorks[] = {"work", "works", "working", "function", "functions", "functioning",
                                                  "run", "runs", "running", "operate", "operates", "operating",
                                                  "suffice", "suffices", "sufficient", "enough", "up", "online", "holds",
                                                  "keeps", "keep", "alone"};
    static constexpr std::string_view kFails[] = {"fail", "fails", "failed", "failing", "break", "breaks", "broken", "down"};
    auto in = [](const auto& list, std::string_view w) { return std::find(std::begin(list), std::end(list), w) != std::end(list); };
    // The first word of either list within a few words after i.
    auto next_state = [&](std::size_t i) -> int {
        for (std::size_t k = i; k < s.n && k < i + 7; ++k) {
            if (sentence_end(s.tokens[k])) break;
            if (!is_word(s.tokens[k])) continue;
            if (in(kWorks, s.tokens[k].lower)) return 1;
            if (in(kFails, s.tokens[k].lower)) return -1;
        }
        return 0;
    };
    bool one = false, all = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const bool at_least_one = word_at(s, i, "at") && word_at(s, i + 1, "least") && word_at(s, i + 2, "one");
        const bool any_one = word_at(s, i, "any") && (word_at(s, i + 1, "one") || word_at(s, i + 1, "of"));
        const bool only_one = (word_at(s, i, "only") && word_at(s, i + 1, "one")) || word_at(s, i, "either");
        if (at_least_one || only_one) {
            if (next_state(i + (at_least_one ? 3 : 1)) > 0) one = true;
        } else if (any_one) {
            // "any one of which suffices" against "if any one fails".
            const int state = next_state(i + 1);
            if (state > 0) one = true;
            if (state < 0) all = true;
        }
        if (word_at(s, i, "all") || word_at(s, i, "every") || word_at(s, i, "everything")) {
            for (std::size_t k = i + 1; k < s.n && k < i + 5 && !sentence_end(s.tokens[k]); ++k)
                if (word_at(s, k, "must") || word_at(s, k, "need") || word_at(s, k, "needed") || word_at(s, k, "required") ||
                    word_at(s, k, "succeeds") || word_at(s, k, "work") || word_at(s, k, "works") ||
                    word_at(s, k, "working") || all_up_at(s, k))
                    all = true;
        }
    }
    return one == all ? 0 : one ? 1 : -1;
}

// "a nonparametric test for these related samples", "a non-parametric test
// of the independent groups": a rank test asked for without its name, with the
// design said that only it of its siblings takes (related samples for a table
// of blocks, independent groups for lists), tells it from a sibling that
// assumes normal data. Either half alone keeps the doubt: related samples fit
// a block ANOVA, independent groups a one-way ANOVA.
bool nonparametric_design_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto nonparametric = [](const Procedure& c) { return c.topic.find("nonparametric") != std::string::npos; };
    if (!nonparametric(p)) return false;
    const bool said = s.q.contains("nonparametric") || s.q.contains("non-parametric") ||
                      s.q.contains("distribution-free") || (s.q.contains("non") && s.q.contains("parametric"));
    if (!said) return false;
    if (nonparametric(sib)) {
        // More groups placed than the sibling takes lists: a test of two samples cannot read three.
        std::size_t placed = 0, theirs = 0;
        for (const ProcedureInput& in : p.inputs)
            if (in.type == "vector" && s.placed.contains(in.symbol)) ++placed;
        for (const ProcedureInput& in : sib.inputs)
            if (in.type == "vector") ++theirs;
        return theirs > 0 && placed > theirs;
    }
    const bool table = std::any_of(p.inputs.begin(), p.inputs.end(), [](const ProcedureInput& in) { return in.type == "matrix"; });
    if (table) return s.q.contains("related") || s.q.contains("repeated") || s.q.contains("matched");
    return s.q.contains("independent");
}

// A system's arrangement told in words tells a parallel system from a series one.
bool arrangement_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    const std::string mine = lower_text(p.name), theirs = lower_text(sib.name);
    const bool parallel = mine.find("parallel") != std::string::npos && theirs.find("series") != std::string::npos;
    const bool series = mine.find("series") != std::string::npos && theirs.find("parallel") != std::string::npos;
    if (!parallel && !series) return false;
    const int told = told_arrangement(s);
    return (parallel && told > 0) || (series && told < 0);
}

// A test is told from a sibling that tests nothing (an interval, a
// probability, a summary) when the question asks for a test in so many
// words: a hypothesis stated ("H1: p > 0.15"), a p-value, significance, or
// "test whether/if/that".
// "Is there evidence at α = 0.01 that ...": a verdict asked at a level
// written with its letter is a test, whatever a chance's words say too.
bool asks_evidence_at_a_level(const ReadState& s) {
    bool evidence = false, level = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (word_at(s, i, "evidence")) evidence = true;
        if (alpha_level_at(s, i)) level = true;
    }
    return evidence && level;
}

bool asks_a_test_the_sibling_lacks(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto tests = [](const Procedure& q) {
        return std::any_of(q.outputs.begin(), q.outputs.end(), [](const ProcedureOutput& o) { return o.symbol == "p_value"; });
    };
    if (!tests(p) || tests(sib)) return false;
    if (states_alternative_hypothesis(s.tokens)) return true;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "p-value" || w == "pvalue" || w == "hypothesis" || w == "significance" || w == "significant" ||
            w == "significantly")
            return true;
        if (w == "p" && i + 2 < s.n && s.tokens[i + 1].text == "-" && word_at(s, i + 2, "value")) return true;
        // "is there evidence that ...", "at α = 0.01": the words of a test's verdict and level.
        if (w == "evidence" || alpha_level_at(s, i)) return true;
        if (w == "test" && (word_at(s, i + 1, "whether") || word_at(s, i + 1, "if") || word_at(s, i + 1, "that")))
            return true;
    }
    return false;
}

// Whether a capability takes two samples, both required (independent samples
// rather than pairs, whose second list may be left out).
bool two_required_samples(const Procedure& p) {
    int samples = 0;
    for (const ProcedureInput& in : p.inputs)
        if (in.type == "vector" && in.required) ++samples;
    return samples == 2;
}

// A rank test named without "exact" or "large-sample" is told by the size of
// its samples when they are large: a dozen values or more in each call for
// the normal approximation. Small paired samples leave it open, since either
// is asked for on them.
bool sample_sizes_tell(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto variant = [](const Procedure& x) {
        if (x.name.ends_with(" (exact)")) return 1;
        if (x.name.ends_with(" (large-sample)")) return 2;
        return 0;
    };
    const int mine = variant(p), theirs = variant(sib);
    if (mine == 0 || theirs == 0 || mine == theirs) return false;
    if (p.name.substr(0, p.name.rfind(" (")) != sib.name.substr(0, sib.name.rfind(" ("))) return false;
    // A word of either way of computing, however spelt, leaves it to the words.
    // A size said of the samples does too ("small samples", "large-sample"),
    // but not a direction ("tends to be larger", "is group 1 smaller").
    static constexpr std::string_view kMethodStarts[] = {"exa", "exs", "normal", "approx", "aprox", "asympt", "gauss"};
    static constexpr std::string_view kSizeWords[] = {"large", "small", "smal", "tiny", "big", "few"};
    for (const std::string& w : s.q) {
        if (w == "z") return false;
        for (std::string_view start : kMethodStarts)
            if (w.starts_with(start)) return false;
        for (std::string_view size : kSizeWords)
            if (w == size || (w.starts_with(size) && w.size() > size.size() && w[size.size()] == '-')) return false;
    }
    // Two independent samples compared by ranks, with no word of exactness, is
    // the usual large-sample test whatever their sizes: the exact one is asked
    // for by name, for small samples without ties.
    if (mine == 2 && two_required_samples(p)) return true;
    std::size_t smallest = 0;
    bool any = false;
    for (const NamedInput& in : s.reading.inputs) {
        const json::Value v = input_value_to_json(in.value);
        std::size_t n = 0;
        if (v.is_array()) n = v.size();
        else if (v.is_string()) n = split_entries(v.as_string()).size();
        if (n < 2) continue;
        smallest = any ? std::min(smallest, n) : n;
        any = true;
    }
    if (!any) return false;
    return mine == 2 && smallest >= 12;
}

// A sibling of the same input kinds whose name differs by a word the
// question does not say.
// "should hold 500 g ... if the true mean is 504 g": an effect worked out from
// the value one mean is held to and its true value is a one-sample story,
// which tells a one-sample capability from its two-sample sibling.
bool one_mean_effect_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    if (!s.effect_from_null_and_true) return false;
    const std::string own = lower_text(p.name), theirs = lower_text(sib.name);
    return own.find("one-sample") != std::string::npos && theirs.find("two-sample") != std::string::npos;
}

// "power of a z test: d = 0.3, n = 50", "I will measure 36 bottles ... the
// power of my z test": with no word of a second group, sample or arm the
// test is of one sample, the default of a design that names none.
bool no_second_group_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    const std::string own = lower_text(p.name), theirs = lower_text(sib.name);
    if (own.find("one-sample") == std::string::npos || theirs.find("two-sample") == std::string::npos) return false;
    static constexpr std::string_view kTwo[] = {
        "two",       "2",          "second",    "both",       "group",     "groups",   "arm",       "arms",
        "each",      "per",        "compare",   "compared",   "comparing", "comparison", "between", "versus",
        "vs",        "n1",         "n2",        "pair",       "paired",    "treatment", "control",  "other",
        "two-sample", "2-sample",  "two-group", "classes",    "method",    "methods",   "designs",  "a/b",
        "variant",   "variants",   "condition", "conditions", "samples"};
    for (std::size_t i = 0; i < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        // "two sided", "2 tailed": the alternative, not a second group.
        if ((w == "two" || w == "2") && i + 1 < s.n &&
            (s.tokens[i + 1].lower.starts_with("side") || s.tokens[i + 1].lower.starts_with("tail")))
            continue;
        for (std::string_view t : kTwo)
            if (w == t) return false;
    }
    return true;
}

// "pin down the mean life to within 40 hours": a margin of error placed, in
// a question that says no power, asks for the size that estimates to that
// margin, not for the size that detects a difference.
bool margin_tells_estimate(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto margin = [](const ProcedureInput& in) { return meaning_has(in, {"margin of error"}); };
    const bool placed = std::any_of(p.inputs.begin(), p.inputs.end(), [&](const ProcedureInput& in) {
        return margin(in) && s.placed.contains(in.symbol);
    });
    if (!placed || std::any_of(sib.inputs.begin(), sib.inputs.end(), margin)) return false;
    for (std::size_t i = 0; i < s.n; ++i)
        if (s.tokens[i].lower == "power" || s.tokens[i].lower == "detect" || s.tokens[i].lower == "detecting") return false;
    return true;
}

// "within ±4%", "to within 3 percentage points": a margin of error written
// as a percentage, with no standard deviation said, is a margin of a
// proportion, not of a mean in its units.
bool percent_margin_tells_proportion(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto margin = [](const ProcedureInput& in) { return meaning_has(in, {"margin of error"}); };
    auto of_proportion = [](const ProcedureInput& in) { return meaning_has(in, {"as a proportion"}); };
    const ProcedureInput* own = nullptr;
    for (const ProcedureInput& in : p.inputs)
        if (margin(in) && of_proportion(in) && s.placed.contains(in.symbol)) own = &in;
    if (!own) return false;
    if (!std::any_of(sib.inputs.begin(), sib.inputs.end(), [&](const ProcedureInput& in) { return margin(in) && !of_proportion(in); }))
        return false;
    const InputValue& v = s.placed.at(own->symbol);
    if (!v.is_float()) return false;
    bool percent = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        if (w == "sd" || w == "sigma" || w == "σ" || w == "variance" || (w == "standard" && word_at(s, i + 1, "deviation")))
            return false;
        if (s.tokens[i].kind == QuestionTokenKind::Number && percent_mark(s, i) > 0 &&
            std::abs(s.tokens[i].value / 100.0 - v.as_float()) < 1e-12)
            percent = true;
    }
    return percent;
}

// "The top 10% get a prize. What is the minimum mark?", "what value cuts off
// the bottom 20 percent": a share of the distribution stated and a value
// asked for (not a chance or a share) tell the value with a given cumulative
// probability from the sibling that gives the probability of a value.
bool asks_a_value_for_a_share(const ReadState& s, const Procedure& p, const Procedure& sib) {
    const bool takes_share = std::any_of(p.inputs.begin(), p.inputs.end(), [&](const ProcedureInput& in) {
        return s.placed.contains(in.symbol) && meaning_has(in, {"cumulative probability"});
    });
    if (!takes_share || lower_text(sib.name).find("probability") == std::string::npos) return false;
    bool share = false;
    for (std::size_t i = 0; i < s.n && !share; ++i)
        share = s.tokens[i].kind == QuestionTokenKind::Number && percent_mark(s, i) > 0;
    if (!share) return false;
    const WordSet asked = asked_head_words(s.tokens);
    if (asked.empty()) return false;
    for (std::string_view w : {"probability", "chance", "proportion", "percentage", "percent", "fraction", "share", "odds",
                               "likelihood", "likely", "many", "much", "risk"})
        if (asked.contains(normalize_word(w))) return false;
    return true;
}

// Two samples and no value held to: "is the mean at X greater?", "do the
// average times differ?" compares means, when spread is said, if at all,
// only as an assumption ("don't assume equal variances", "pooled variance").
bool compares_means_not_spreads(const ReadState& s, const Procedure& p) {
    int samples = 0;
    for (const ProcedureInput& in : p.inputs) samples += in.type == "vector" && in.required ? 1 : 0;
    if (samples != 2) return false;
    bool mean = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "mean" || w == "means" || w == "average" || w == "averages") mean = true;
        const bool sd = w == "standard" && word_at(s, i + 1, "deviation");
        if (!(sd || w == "sd" || w == "sds" || w == "variance" || w == "variances" || w == "variability" ||
              w == "spread" || w == "spreads" || w == "consistency" || w == "consistent"))
            continue;
        bool assumed = false;
        for (std::size_t k = i > 3 ? i - 3 : 0; k < i; ++k)
            if (word_at(s, k, "equal") || word_at(s, k, "unequal") || word_at(s, k, "pooled") || word_at(s, k, "pool") ||
                word_at(s, k, "homogeneity") || word_at(s, k, "same"))
                assumed = true;
        if (!assumed) return false;
    }
    return mean;
}

// A number of a list of three or more ("8.1, 7.9, 8.4"), or a comma of one.
bool in_number_run(const ReadState& s, std::size_t k) {
    auto number = [&](std::size_t j) { return j < s.n && s.tokens[j].kind == QuestionTokenKind::Number; };
    auto comma = [&](std::size_t j) { return j < s.n && s.tokens[j].text == ","; };
    if (comma(k)) return number(k - 1) && number(k + 1);
    if (!number(k)) return false;
    // Two commas on the number's sides, or two numbers on one side.
    const bool before = k >= 2 && comma(k - 1) && number(k - 2);
    const bool after = comma(k + 1) && number(k + 2);
    return (before && after) || (before && k >= 4 && comma(k - 3) && number(k - 4)) ||
           (after && comma(k + 3) && number(k + 4));
}

// "Is the mean weight below 500 g?" tests a mean; "is the SD different from
// 0.5 mm?" tests a spread. The quantity said just before the value it is held
// to tells a test of a mean from a sibling of the same inputs that tests a
// spread, and back. A value inside a list of data is no such value.
bool tested_quantity_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto has = [](std::string_view text, std::string_view w) { return lower_text(text).find(w) != std::string::npos; };
    auto about_spread = [&](const Procedure& c) {
        return !has(c.name, "t-test") && (has(c.name, "variance") || has(c.name, "standard deviation"));
    };
    auto about_mean = [&](const Procedure& c) {
        if (about_spread(c)) return false;
        if (has(c.name, "t-test") || has(c.name, "z-test")) return true;
        return std::any_of(c.inputs.begin(), c.inputs.end(), [&](const ProcedureInput& in) { return has(in.meaning, "mean"); });
    };
    const bool mean_test = about_mean(p) && about_spread(sib) && !about_mean(sib);
    const bool spread_test = about_spread(p) && about_mean(sib) && !about_spread(sib);
    if (!mean_test && !spread_test) return false;
    // The value the test holds the quantity to, as placed.
    const ProcedureInput* null_input = nullptr;
    for (const ProcedureInput& in : p.inputs)
        if (is_scalar_type(in.type) && has(in.meaning, "hypothesised") && s.placed.contains(in.symbol)) null_input = &in;
    if (!null_input) return mean_test && compares_means_not_spreads(s, p);
    const json::Value v = input_value_to_json(s.placed.at(null_input->symbol));
    if (!v.is_number()) return false;
    const double held = v.if_number()->to_double();
    auto quantity_at = [&](std::size_t k) {
        const std::string& w = s.tokens[k].lower;
        if (mean_test) return w == "mean" || w == "average";
        return w == "sd" || w == "variance" || w == "variability" || (w == "standard" && word_at(s, k + 1, "deviation"));
    };
    for (std::size_t i = 1; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || std::abs(t.value - held) > 1e-12) continue;
        if (s.tokens[i - 1].text == "," || (i + 1 < s.n && s.tokens[i + 1].text == ",")) continue;
        // "the mean of 8.1, 7.9, 8.4 differs from 8": the data said between
        // the quantity and the value count as one word.
        std::size_t said = 0;
        for (std::size_t k = i; k-- > 0 && ++said <= 8;) {
            while (k > 0 && in_number_run(s, k)) --k;
            if (sentence_end(s.tokens[k]) || s.tokens[k].kind == QuestionTokenKind::Number) break;
            if (is_word(s.tokens[k]) && quantity_at(k) && !(k > 0 && word_at(s, k - 1, "sample"))) return true;
        }
    }
    return false;
}

// "Weights (g): 402, 398, ...", "baby weights in kg": with one list stated,
// the weights open and no word of weighting ("weighted", "weighting"),
// "weight" says what the values measure; it asks for no weighted result.
void check_weight_as_measure(ReadState& s) {
    const ProcedureInput* weights = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && in.required && meaning_has(in, {"weight"})) weights = &in;
    if (!weights || s.placed.contains(weights->symbol)) return;
    bool says_weight = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w.starts_with("weighted") || w.starts_with("weighting") || w == "weigh" || w == "weighed") return;
        // "with weights", "by weight", "their weights": weights to weigh by.
        const bool weighs = i > 0 && is_word(s.tokens[i - 1]) &&
                            (s.tokens[i - 1].lower == "with" || s.tokens[i - 1].lower == "by" || s.tokens[i - 1].lower == "their" ||
                             s.tokens[i - 1].lower == "its" || s.tokens[i - 1].lower == "using" || s.tokens[i - 1].lower == "and");
        if (w == "weight" || w == "weights") {
            if (weighs) return;
            says_weight = true;
        }
    }
    if (!says_weight) return;
    s.doubt("the word 'weight' says what the values measure, and no weights are stated");
    // Only the word "weight" brought this capability up: it ranks below a
    // reading that takes the values as they are.
    s.reading.own_score -= 6.0f;
}

// "the MAD (mean absolute deviation) of ...": a short name spelled out in
// brackets right after it says which capability is meant. When the words in
// brackets are the whole name of another capability, and not of this one,
// this reading is doubted.
void check_bracketed_name(ReadState& s) {
    auto content = [](std::string_view phrase) {
        WordSet out;
        for (std::string& w : normalized_phrase_words(phrase))
            if (!is_stop_word(w)) out.insert(std::move(w));
        return out;
    };
    for (std::size_t i = 1; i + 2 < s.n; ++i) {
        if (s.tokens[i].text != "(" || !is_acronym(s.tokens[i - 1], true)) continue;
        WordSet inside;
        std::size_t k = i + 1;
        for (; k < s.n && k <= i + 7 && is_word(s.tokens[k]); ++k) {
            const std::string nn = normalize_word(s.tokens[k].lower);
            if (!is_stop_word(nn)) inside.insert(nn);
        }
        if (k >= s.n || s.tokens[k].text != ")" || inside.size() < 2) continue;
        if (content(s.procedure.name) == inside) return;
        for (const Procedure& o : s.model.pack.procedures) {
            if (o.key == s.procedure.key || content(o.name) != inside) continue;
            s.doubt(fill2("the words in brackets after '{}' name {}", s.tokens[i - 1].text, o.name));
            return;
        }
    }
}

// "the linear correlation", "are they correlated?": a linear association, or
// a correlation asked with no word of ranks, is the product-moment
// coefficient's, the default of statistics; a rank correlation is asked by
// its name or by ranks, ordinal data or a monotone relation.
bool linear_tells_product_moment(const ReadState& s, const Procedure& p, const Procedure& sib) {
    if (lower_text(p.name).find("pearson") == std::string::npos || lower_text(sib.name).find("rank") == std::string::npos)
        return false;
    if (s.q.contains("linear") || s.q.contains("linearly")) return true;
    static constexpr std::string_view kRanks[] = {"rank", "ranks", "ranked", "ranking", "rankings", "kendall",
                                                  "spearman", "tau", "rho", "ordinal", "monotonic", "monotone",
                                                  "concordant", "ties", "tied"};
    for (std::string_view w : kRanks)
        if (s.q.contains(std::string(w))) return false;
    return s.q.contains("correlation") || s.q.contains("correlated");
}

// "98% CI for μ", "an interval for σ": the parameter's letter after "for" or
// "of" names the quantity estimated, the population mean or its spread, as
// the words would; "σ unknown", "σ = 2" state a setting and name nothing.
bool parameter_letter_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto has = [](std::string_view text, std::string_view w) { return lower_text(text).find(w) != std::string::npos; };
    auto about_spread = [&](const Procedure& c) { return has(c.name, "variance") || has(c.name, "standard deviation"); };
    auto about_mean = [&](const Procedure& c) { return has(c.name, "mean") && !about_spread(c); };
    const bool mean_side = about_mean(p) && about_spread(sib) && !has(sib.name, "mean");
    const bool spread_side = about_spread(p) && about_mean(sib);
    if (!mean_side && !spread_side) return false;
    for (std::size_t i = 1; i < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        const bool mean_letter = w == "μ" || w == "µ" || w == "mu";
        const bool spread_letter = w == "σ" || w == "sigma" || w == "σ²";
        if (!(mean_side ? mean_letter : spread_letter)) continue;
        if (!(word_at(s, i - 1, "for") || word_at(s, i - 1, "of"))) continue;
        if (i + 1 < s.n) {
            const QuestionToken& next = s.tokens[i + 1];
            if (next.kind == QuestionTokenKind::Number || next.text == "=" || next.text == "_" || next.text == "²" ||
                next.lower == "known" || next.lower == "unknown" || next.lower == "is" || next.lower == "=")
                continue;
        }
        return true;
    }
    return false;
}

// "an exact Wilcoxon signed rank p value? ... I don't trust the normal
// approximation": "exact" asks for the exact sibling of a large-sample
// test wherever it stands, unless it is negated ("not exact") or the
// approximation is asked for too, not turned away from.
void check_exact_asked_of_large_sample(ReadState& s) {
    if (lower_text(s.procedure.name).find("large-sample") == std::string::npos) return;
    auto negated_before = [&](std::size_t i) {
        for (std::size_t k = i, steps = 0; k > 0 && steps < 5; --k, ++steps) {
            if (sentence_end(s.tokens[k - 1])) return false;
            const std::string w = without_apostrophes(s.tokens[k - 1].lower);
            for (std::string_view n : {"not", "no", "dont", "doesnt", "without", "rather", "instead", "avoid", "never",
                                       "isnt", "arent", "cant", "cannot"})
                if (w == n) return true;
        }
        return false;
    };
    bool exact = false, approximation = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        for (const std::string& w : split_at(s.tokens[i].lower, '-')) {
            if (w == "exact" && !negated_before(i)) exact = true;
            if ((w == "approximation" || w == "approx" || w == "approximate" || w == "asymptotic" || w == "large" ||
                 w == "big" || misspelling_of(w, "approximation")) &&
                !negated_before(i))
                approximation = true;
        }
    }
    if (!exact || approximation) return;
    std::string exact_name = s.procedure.name;
    const std::size_t at = exact_name.find("(large-sample)");
    if (at == std::string::npos) return;
    exact_name.replace(at, 14, "(exact)");
    for (const Procedure& sib : s.model.pack.procedures)
        if (sib.name == exact_name) {
            s.doubt(fill2("the question does not say '{}', which tells this capability from {}", "large", sib.name));
            return;
        }
}

// "the probability of no accidents": a count of exactly zero is asked.
bool says_none_of_counted(const ReadState& s) {
    for (std::size_t i = 0; i < s.n; ++i)
        if (says_none_of_counted_events(s.procedure, s.tokens, i)) return true;
    return false;
}

void check_siblings(ReadState& s) {
    const Procedure& p = s.procedure;
    InputSignature all = collect_input_kinds(p.inputs, false);
    all.push_back(InputKind{"*", "all"});
    const InputSignature req = collect_input_kinds(p.inputs, true);
    std::vector<std::string_view> keys;
    for (const InputSignature* sig : std::array<const InputSignature*, 2>{&all, &req}) {
        auto it = s.index.input_signatures.find(*sig);
        if (it == s.index.input_signatures.end()) continue;
        for (const std::string& k : it->second)
            if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    }
    if (keys.size() < 2) return;
    // "F(0.05; 6, 12) = ?": the family's letter with its tail area and degrees
    // of freedom writes the critical value itself.
    if (s.critical_notation) return;
    // "the probability of no accidents": a fact of the question, the same beside every sibling.
    const bool none_counted = says_none_of_counted(s);
    const WordSet own = sibling_name_words(p.name);
    const SaidWords q = said_words(s);
    // The words by which people name this capability and not the sibling
    // ("the mean" is the arithmetic mean) tell the two apart.
    const WordSet asked = asked_head_words(s.tokens);
    bool names_this = asked_names(p, asked);
    // "the average diameter": a word no capability is named by beside it
    // says what was measured, and the rest names the capability.
    if (!names_this && asked.size() >= 2) {
        const WordSet own_words = name_and_keyword_words(p);
        WordSet named;
        for (const std::string& w : asked)
            if (names_some_capability(s.index, w) || own_words.contains(w)) named.insert(w);
        names_this = !named.empty() && named.size() < asked.size() && asked_names(p, named);
    }
    // Results listed by name ("min, Q1, median, Q3, max") that are all this
    // capability's tell it from a sibling that lacks one of them.
    const std::vector<AskedItem> listed = requested_result_list(s);
    const bool lists_own = listed_outputs(listed, p).size() >= 2;
    std::size_t examined = 0;
    for (std::string_view key : keys) {
        if (key == p.key) continue;
        if (examined++ >= 64) break;
        const Procedure* sib = find_capability(s.model.pack.procedures, key);
        if (!sib) continue;
        if (table_shape_rules_out(s, *sib)) continue;
        // "What is R(300 cycles)?": a reliability written as a function of the
        // time tells this capability from a sibling that gives none.
        if (reliability_function_tells_from(s, *sib)) continue;
        const WordSet theirs = sibling_name_words(sib->name);
        std::vector<std::string_view> d;
        for (const std::string& w : own)
            if (!theirs.contains(w)) d.push_back(w);
        // "σ = ?" beside the population variance: the asked letter is the sibling's result.
        if (!d.empty() && std::any_of(q.asked_letters.begin(), q.asked_letters.end(), [&](const std::string& x) {
                return conventional_symbol_of_result(*sib, x) && !conventional_symbol_of_result(p, x);
            })) {
            sort_text_refs(d);
            s.doubt(fill2("the question does not say '{}', which tells this capability from {}", d[0], sib->name));
            return;
        }
        // The sibling's own words said ("with divisor n" beside the sample SD) keep the doubt
        // unless the question says this capability's name word too; a name that
        // differs only by a common word ("sample") is told by that word.
        if (d.empty()) {
            if (!says_telling_keyword(s, q, *sib, p, 2)) continue;
            const std::vector<std::string> mine = content_words(p.name);
            const std::vector<std::string> other = content_words(sib->name);
            for (const std::string& w : mine) {
                if (std::find(other.begin(), other.end(), w) != other.end() || s.qn.contains(w)) continue;
                s.doubt(fill2("the question does not say '{}', which tells this capability from {}", w, sib->name));
                return;
            }
            continue;
        }
        sort_text_refs(d);
        // A design with no word of a second group is the one-sample sibling's,
        // however "two" is said ("two sided").
        if (no_second_group_tells(s, *sib, p) && !s.q.contains("two-sample")) {
            s.doubt(fill2("the question does not say '{}', which tells this capability from {}", d[0], sib->name));
            return;
        }
        const bool says_theirs = says_telling_keyword(s, q, *sib, p, 2);
        // A phrase of this one's keywords the sibling never says ("or fewer"
        // beside "at least") tells them apart as a name word would.
        const bool told =
            std::any_of(d.begin(), d.end(), [&](std::string_view w) { return says_name_word(s, q, w) || says_by_initials(s, *sib, w); }) ||
            (!says_theirs && says_own_abbreviation(s)) ||
            (!says_theirs && (says_telling_keyword(s, q, p, *sib, 1) || says_telling_keyword(s, q, p, *sib, 2))) ||
            (!says_theirs && (names_input_sibling_lacks(s, *sib) || ordinal_trials_tell(s, *sib))) ||
            (!says_theirs && places_option_sibling_lacks(s, *sib)) ||
            (!says_theirs && says_variables_related(s, p, *sib)) || arrangement_tells(s, p, *sib) ||
            states_siblings_result(s, *sib) ||
            ((!says_theirs || asks_evidence_at_a_level(s)) && asks_a_test_the_sibling_lacks(s, p, *sib)) ||
            (!says_theirs && nonparametric_design_tells(s, p, *sib)) ||
            (!says_theirs && sample_sizes_tell(s, p, *sib)) || (!says_theirs && one_mean_effect_tells(s, p, *sib)) ||
            (!says_theirs && no_second_group_tells(s, p, *sib)) || (!says_theirs && margin_tells_estimate(s, p, *sib)) ||
            (!says_theirs && percent_margin_tells_proportion(s, p, *sib)) ||
            asks_a_value_for_a_share(s, p, *sib) || (!says_theirs && tested_quantity_tells(s, p, *sib)) ||
            (!says_theirs && linear_tells_product_moment(s, p, *sib)) ||
            (!says_theirs && parameter_letter_tells(s, p, *sib)) || (!says_theirs && none_counted);
        // "all three must be up" beside a parallel reading: the arrangement told is the sibling's.
        if (!told && arrangement_tells(s, *sib, p)) {
            s.doubt(fill2("the question does not say '{}', which tells this capability from {}", d[0], sib->name));
            return;
        }
        if (!told && !says_theirs && names_this && !asked_names(*sib, asked)) continue;
        if (!told && !says_theirs && lists_own && listed_outputs(listed, *sib).empty()) continue;
        if (!told && !says_theirs && sibling_needs_its_condition(p, *sib, own, s.qn)) continue;
        if (s.q.empty() || !told) {
            auto plain = std::find_if(d.begin(), d.end(), [](std::string_view w) { return w.find('-') == std::string_view::npos; });
            const std::string_view first = plain == d.end() ? d[0] : *plain;
            s.doubt(fill2("the question does not say '{}', which tells this capability from {}", first, sib->name));
            return;
        }
    }
}

// The words each capability is named by after an author, in the pack's
// order: a capitalised word of a name or keyword after its first word, or a
// keyword that is that word alone ("Wilson", "Welch"). Made once per pack
// and thread, as every reading asks.
const std::vector<WordSet>& pack_author_words(const Pack& pack) {
    struct Cached {
        const Pack* pack = nullptr;
        std::size_t procedures = 0;
        std::vector<WordSet> words;
    };
    thread_local Cached cached;
    if (cached.pack == &pack && cached.procedures == pack.procedures.size()) return cached.words;
    cached = Cached{&pack, pack.procedures.size(), {}};
    for (const Procedure& o : pack.procedures) {
        WordSet& out = cached.words.emplace_back();
        auto add = [&](std::string_view phrase, bool first_too) {
            std::vector<std::string> words;
            for (const QuestionToken& t : tokenize_question(phrase))
                if (is_word(t)) words.push_back(t.text);
            for (std::size_t k = first_too ? 0 : 1; k < words.size(); ++k) {
                std::string w = words[k];
                if (w.ends_with("'s")) w = w.substr(0, w.size() - 2);
                if (w.size() >= 4 && std::isupper(static_cast<unsigned char>(w[0])) &&
                    std::all_of(w.begin() + 1, w.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }))
                    out.insert(normalize_word(lower_text(w)));
            }
        };
        add(o.name, false);
        for (const std::string& k : o.keywords) add(k, phrase_words(k).size() == 1);
    }
    return cached.words;
}

// "a confidence interval for the rate ... Use the Wilson interval": a method
// named after its author, said with a capital anywhere in the question, is
// the method of the capability so named; another one taking the same inputs
// and never named so is not the one asked for, whatever words the two share.
void check_method_named_for_sibling(ReadState& s) {
    const Procedure& p = s.procedure;
    const std::vector<Procedure>& all = s.model.pack.procedures;
    auto symbols = [](const Procedure& o) {
        std::vector<std::string> out;
        for (const ProcedureInput& in : o.inputs) out.push_back(lower_text(in.symbol));
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::vector<std::string> mine = symbols(p);
    // "the Wald interval fails here, so use Wilson's": both named, the words
    // around them tell which (check_siblings).
    std::vector<std::size_t> siblings;
    std::optional<std::size_t> self;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].key == p.key) self = i;
        else if (all[i].inputs.size() == p.inputs.size() && symbols(all[i]) == mine) siblings.push_back(i);
    }
    if (siblings.empty() || !self) return;
    const std::vector<WordSet>& authors = pack_author_words(s.model.pack);
    for (const std::string& w : authors[*self])
        if (s.qn.contains(w)) return;
    const WordSet own = name_and_keyword_phrase_words(p);
    for (std::size_t i = 1; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t) || t.text.size() < 4 || !std::isupper(static_cast<unsigned char>(t.text[0]))) continue;
        if (sentence_end(s.tokens[i - 1]) || s.tokens[i - 1].text == ":") continue;
        std::string w = t.lower;
        if (w.ends_with("'s")) w = w.substr(0, w.size() - 2);
        w = normalize_word(w);
        if (own.contains(w)) continue;
        for (std::size_t o : siblings) {
            if (!authors[o].contains(w)) continue;
            s.doubt(fill2("the question names '{}', the method of {}", w, all[o].name));
            return;
        }
    }
}

// "the correlation at the 0.05 level": a confidence level below one half is
// a significance level said where a confidence was read; nobody asks for a
// 5% interval, so the reading is doubted rather than answered.
void check_confidence_below_half(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!meaning_has(in, {"confidence level"})) continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || !(it->second.is_float() || it->second.is_int())) continue;
        const double v = it->second.is_float() ? it->second.as_float() : static_cast<double>(it->second.as_int());
        if (v > 0 && v < 0.5) s.doubt(fill("{} is read as a confidence level below one half", in.symbol));
    }
}

// "Test at α = 0.05", "alpha of 0.01": an alpha said with a small value is the
// significance level, and names no capability called by "alpha" (Cronbach's
// alpha) unless the question says more of that name.
void check_alpha_as_level(ReadState& s) {
    const std::string name = lower_text(s.procedure.name);
    if (name.find("alpha") == std::string::npos) return;
    bool level = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        if (!is_word(s.tokens[i]) || (w != "alpha" && w != "\u03b1")) continue;
        std::size_t k = i + 1;
        while (k < s.n && k <= i + 3 && s.tokens[k].kind != QuestionTokenKind::Number) ++k;
        const bool small = k < s.n && k <= i + 3 && s.tokens[k].kind == QuestionTokenKind::Number &&
                           s.tokens[k].value > 0 && s.tokens[k].value <= 0.2;
        if (!small) return;  // an alpha not said as a level may name the capability
        level = true;
    }
    if (!level) return;
    for (const std::string& w : content_words(s.procedure.name))
        if (w != "alpha" && s.qn.contains(w)) return;
    for (const std::string& k : s.procedure.keywords)
        for (const std::string& w : content_words(k))
            if (w != "alpha" && w.size() > 3 && s.qn.contains(w)) return;
    s.doubt("the alpha said is a significance level, not this capability's result");
}

// "x-bar and s charts", "the R chart", "an xbar-R chart": the letter said
// beside "chart" or after "x-bar and" names which of the paired charts is
// meant; a capability named by the other letter is not the one asked for.
void check_chart_letter(ReadState& s) {
    const std::string name = lower_text(s.procedure.name);
    const std::size_t at = name.find("x-bar and ");
    if (at == std::string::npos || at + 11 > name.size() || (at + 11 < name.size() && name[at + 11] != ' ')) return;
    const char own = name[at + 10];
    if (own != 'r' && own != 's') return;
    bool says_own = false, says_other = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        char letter = 0;
        if ((w == "r" || w == "s") &&
            (word_at(s, i + 1, "chart") || word_at(s, i + 1, "charts") || (i > 0 && word_at(s, i - 1, "and"))))
            letter = w[0];
        else if ((w.starts_with("xbar-") || w.starts_with("x-bar-")) && (w.ends_with("-r") || w.ends_with("-s")))
            letter = w.back();
        if (!letter) continue;
        if (letter == own) says_own = true;
        else says_other = true;
    }
    if (says_other && !says_own)
        s.doubt(fill("the question names the {} chart, not this one", std::string(1, own == 'r' ? 's' : 'r')));
}

// "a 2^3 factorial", "2x2x2", "2 × 2", "two cubed": the number of two-level
// factors the question gives its design, or 0 when it gives none.
int told_design_factors(const ReadState& s) {
    auto two_at = [&](std::size_t i) {
        return i < s.n && ((s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == 2.0) ||
                           s.tokens[i].lower == "two");
    };
    auto small_count = [&](std::size_t i) -> int {
        if (i >= s.n || s.tokens[i].kind != QuestionTokenKind::Number) return 0;
        const double v = s.tokens[i].value;
        return v == 2.0 ? 2 : v == 3.0 ? 3 : 0;
    };
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!two_at(i)) continue;
        const QuestionToken& next = s.tokens[i + 1];
        if (next.text == "^") {
            if (const int k = small_count(i + 2)) return k;
            continue;
        }
        if (next.text == "\u00b2" || next.lower == "squared") return 2;
        if (next.text == "\u00b3" || next.lower == "cubed") return 3;
        if (next.lower == "x2") return 2;
        if (next.lower == "x2x2") return 3;
        int twos = 1;
        for (std::size_t j = i; j + 2 < s.n && (s.tokens[j + 1].text == "*" || s.tokens[j + 1].lower == "x") &&
                                two_at(j + 2);
             j += 2)
            ++twos;
        if (twos == 2 || twos == 3) return twos;
    }
    return 0;
}

// A two-level design whose size the question states otherwise ("my 2^3
// factorial" beside the 2^2 design) is not this one.
void check_design_size(ReadState& s) {
    const int k = design_factors(s.procedure);
    if (k == 0) return;
    const int told = told_design_factors(s);
    if (told != 0 && told != k) s.doubt(fill("the question describes a design of {} factors", std::to_string(told)));
}

// A table of responses read as blocks by treatments, where the question says
// nothing of blocks ("anova: 10 12 11 | 15 14 16 | 9 8 10"), is as likely to be
// groups compared one way: a blocked analysis needs its blocks said, by name
// ("blocks", "RCBD", "two-way", "without replication", "randomised block")
// or by each unit taking every treatment ("each runner ran every shoe").
void check_blocks_said(ReadState& s) {
    if (lower_text(s.procedure.name).find("block") == std::string::npos) return;
    static constexpr std::string_view kBlock[] = {"block", "blocks", "blocked", "blocking", "blok", "bloks",
                                                  "rcbd", "two-way", "twoway", "2-way", "replication"};
    bool each = false, every = false;
    for (std::size_t i = 0; i < s.tokens.size(); ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t)) continue;
        if (std::find(std::begin(kBlock), std::end(kBlock), t.lower) != std::end(kBlock)) return;
        if (t.lower == "two" && i + 1 < s.tokens.size() && s.tokens[i + 1].lower == "way") return;
        if (t.lower.starts_with("randomi") && i + 1 < s.tokens.size() && s.tokens[i + 1].lower.starts_with("bl")) return;
        each = each || t.lower == "each";
        every = every || t.lower == "every" || t.lower == "all";
    }
    if (each && every) return;
    s.doubt("the question does not say what the blocks are");
}

std::string last_head_word_of(std::string_view text) {
    const auto toks = tokenize_question(text);
    const QuantityPhrase p = quantity_phrase(toks, toks.size(), 0, toks.size());
    return p.head.empty() ? std::string() : normalize_word(p.head.back());
}

// Whether an asked word says a setting of one of the capability's choice
// inputs rather than a result: a choice or a word of its gloss ("a pooled
// t-test", "an equal-variance CI"), or the tails of a test with a choice of
// alternative ("a two-tailed test").
bool says_a_setting(const Procedure& p, std::string_view word) {
    const std::vector<std::string> parts = split_at(word, '-');
    // "Welch's": a choice named after a person, written possessive.
    const std::string_view base = word.ends_with("'s") ? word.substr(0, word.size() - 2) : word;
    for (const ProcedureInput& in : p.inputs) {
        if (in.type != "choice") continue;
        for (const std::string& c : in.choices) {
            if (lower_text(c) == word || lower_text(c) == base) return true;
            for (const std::string& g : phrase_words(choice_gloss(in.meaning, c)))
                if (char_count(g) >= 4 && normalize_word(g) == normalize_word(word)) return true;
        }
        const bool tails = std::any_of(in.choices.begin(), in.choices.end(), [](const std::string& c) {
            return c == "two-sided" || c == "two-tailed";
        });
        if (tails && parts.size() == 2 &&
            (parts[0] == "one" || parts[0] == "two" || parts[0] == "left" || parts[0] == "right" ||
             parts[0] == "upper" || parts[0] == "lower") &&
            (parts[1] == "sided" || parts[1] == "tailed"))
            return true;
        // "two tail", "one tailed (upper)": the tail word written apart from its count, and the count.
        if (tails && parts.size() == 1 &&
            (word == "tail" || word == "tails" || word == "tailed" || word == "sided" || word == "taled" ||
             word == "one" || word == "two" || word == "both"))
            return true;
    }
    return false;
}

// The words right before a run of stated values ("heart rate 132, 140, ...",
// "speed: 8, 9, ..."), but no word that joins ("the mean of 3, 5, 8").
WordSet value_labels(const ReadState& s) {
    WordSet out = s.derived_labels;
    auto is_run = [&](std::size_t k) {
        return k < s.n && (s.tokens[k].kind == QuestionTokenKind::List ||
                           (s.tokens[k].kind == QuestionTokenKind::Number && k + 2 < s.n &&
                            s.tokens[k + 1].text == "," && s.tokens[k + 2].kind == QuestionTokenKind::Number) ||
                           // "control 3.2 2.9 3.5": a terse run parted by blanks alone.
                           (s.tokens[k].kind == QuestionTokenKind::Number && k + 2 < s.n &&
                            s.tokens[k + 1].kind == QuestionTokenKind::Number &&
                            s.tokens[k + 2].kind == QuestionTokenKind::Number));
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        std::size_t next = i + 1;
        if (next < s.n && s.tokens[next].text == ":") ++next;
        // "J1 (6, 8, 7)", "Amy {2, 3}": a row in brackets after its label.
        if (next + 2 < s.n && (s.tokens[next].text == "(" || s.tokens[next].text == "{" || s.tokens[next].text == "[") &&
            s.tokens[next + 1].kind == QuestionTokenKind::Number && s.tokens[next + 2].text == ",") {
            const std::string w = normalize_word(s.tokens[i].lower);
            if (!is_stop_word(w)) out.insert(w);
            continue;
        }
        // "speed (km/h) 8, 9, ...": a unit in brackets between the label and its values.
        if (next < s.n && s.tokens[next].text == "(") {
            std::size_t close = next + 1;
            while (close < s.n && close < next + 6 && s.tokens[close].text != ")") ++close;
            if (close < s.n && s.tokens[close].text == ")") next = close + 1;
        }
        const std::string w = normalize_word(s.tokens[i].lower);
        if (is_run(next) && !is_stop_word(w)) out.insert(w);
    }
    return out;
}

// Whether the asked clause from `begin` only labels runs of the user's
// values ("g2 times 3 4 6 events 1 0 1"): each word stands before a run of
// numbers or before another such word, and none is a word of the
// capability's name or keywords ("mean 14 22 9" asks for the mean). Such a
// clause is data, not a request.
bool labels_of_values(const ReadState& s, std::size_t begin, std::size_t end) {
    end = std::min(end, s.n);
    auto run_at = [&](std::size_t k) {
        return k + 1 < end && s.tokens[k].kind == QuestionTokenKind::Number &&
               (s.tokens[k + 1].kind == QuestionTokenKind::Number ||
                (s.tokens[k + 1].text == "," && k + 2 < end && s.tokens[k + 2].kind == QuestionTokenKind::Number));
    };
    const WordSet names = name_and_keyword_words(s.procedure);
    bool words = false;
    for (std::size_t i = begin; i < end; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t)) continue;
        words = true;
        if (names.contains(normalize_word(t.lower))) return false;
        std::size_t next = i + 1;
        if (next < end && s.tokens[next].text == ":") ++next;
        if (run_at(next)) continue;
        if (next < end && is_word(s.tokens[next])) {
            std::size_t after = next + 1;
            if (after < end && s.tokens[after].text == ":") ++after;
            if (run_at(after)) continue;
        }
        return false;
    }
    return words;
}

// "a CI for p", "an interval for rho": the usual symbol of a population
// parameter after "for" or "of" stands for the parameter's name.
bool parameter_symbol_named(std::string_view part, const WordSet& words) {
    static constexpr std::pair<std::string_view, std::string_view> kParameters[] = {
        {"mu", "mean"}, {"sigma", "deviation"}, {"p", "proportion"}, {"pi", "proportion"}, {"rho", "correlation"}};
    for (const auto& [symbol, name] : kParameters)
        if (part == symbol) return words.contains(std::string(name));
    return false;
}

// Money and physical measures of the user's world ("the cost of a bearing",
// "the weight of the relay"): no capability gives one, so asked without a
// word of the capability they stay a doubt even when its name stands beside
// every value.
bool names_a_world_measure(std::string_view nn) {
    static constexpr std::string_view kMeasures[] = {"cost",   "price", "profit", "revenue", "weight", "mass",
                                                     "salary", "wage",  "income", "fee",     "tax"};
    return std::find(std::begin(kMeasures), std::end(kMeasures), nn) != std::end(kMeasures);
}

// Whether the question says in full a keyword of several words that holds
// the input's letter ("estimate y", "regress y on x"): the letter is part of
// the capability's own phrase, not an input asked for. The keyword must hold
// the start of the asked phrase, so a letter asked elsewhere keeps its doubt.
bool says_keyword_holding(const ReadState& s, const Procedure& p, const std::string& letter,
                          std::optional<std::size_t> begin) {
    if (!begin) return false;
    for (const std::string& k : p.keywords) {
        std::vector<std::string> words;
        for (const QuestionToken& t : tokenize_question(k))
            if (is_word(t)) words.push_back(t.lower);
        if (words.size() < 2 || std::find(words.begin(), words.end(), letter) == words.end()) continue;
        for (std::size_t i = 0; i + words.size() <= s.n; ++i) {
            if (i > *begin || i + words.size() <= *begin) continue;
            std::size_t j = 0;
            while (j < words.size() && is_word(s.tokens[i + j]) && s.tokens[i + j].lower == words[j]) ++j;
            if (j == words.size()) return true;
        }
    }
    return false;
}

// A negation that names the other category of counted things is a label,
// not a change of meaning: "not defective" beside "2 defective parts", or
// "14 did not" after a count that went to an input. Such tokens are read as
// the table's own words.
void mark_complement_negations(ReadState& s) {
    static constexpr std::string_view kNegations[] = {"no", "not", "dont", "didnt", "doesnt", "isnt", "arent",
                                                      "wasnt", "werent"};
    static constexpr std::string_view kAuxiliaries[] = {"did", "do", "does", "were", "was", "are", "is", "had", "have"};
    auto one_of = [](std::string_view w, const auto& list) {
        return std::find(std::begin(list), std::end(list), w) != std::end(list);
    };
    const WordSet counted = counted_words(s);
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || !one_of(without_apostrophes(s.tokens[i].lower), kNegations)) continue;
        const bool next_word = i + 1 < s.n && is_word(s.tokens[i + 1]);
        bool complement = next_word && counted.contains(normalize_word(s.tokens[i + 1].lower));
        // "20 not;", "14 did not.": the count of the other category, its words left out.
        std::size_t before = i - 1;
        if (before > 0 && is_word(s.tokens[before]) && one_of(s.tokens[before].lower, kAuxiliaries)) --before;
        if (!next_word && number_went_to_input(s, before)) complement = true;
        if (complement) s.reading.table_tokens.push_back(i);
    }
    std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
}

// The words of the asked clause written right before a value that went to
// an input ("poisson mean 0.8 prob at least 2", "shape 2, scale 100"): terse
// questions label their values so, and such a label asks for nothing.
WordSet labels_of_placed_values(const ReadState& s, std::size_t begin, std::size_t end) {
    WordSet out;
    for (std::size_t i = begin; i < end && i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        std::size_t j = i + 1;
        if (j < s.n && (s.tokens[j].text == "=" || s.tokens[j].text == ":")) ++j;
        if (j >= s.n) continue;
        const bool list = s.tokens[j].kind == QuestionTokenKind::List && s.used[j];
        if (!list && !number_went_to_input(s, j)) continue;
        out.insert(normalize_word(s.tokens[i].lower));
    }
    return out;
}

// "dose 10 20 30 ..., response 12 19 31 ...; what's the predicted
// response at 35?": a word that labels a list of the user's data read into
// an input names the user's variable wherever it stands, so asking about it
// asks about the data and no other capability.
WordSet labels_of_placed_lists(const ReadState& s) {
    WordSet out;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || is_stop_word(s.tokens[i].lower)) continue;
        std::size_t j = i + 1;
        if (s.tokens[j].text == "(") {
            while (j < s.n && j < i + 6 && s.tokens[j].text != ")") ++j;
            ++j;
        }
        if (j < s.n && (s.tokens[j].text == "=" || s.tokens[j].text == ":")) ++j;
        // "the sales are 32, 51, ...": a label joined to its values by a verb of being.
        else if (word_at(s, j, "are") || word_at(s, j, "were") || word_at(s, j, "is") || word_at(s, j, "was")) ++j;
        if (j + 1 >= s.n || s.tokens[j].kind != QuestionTokenKind::Number || !s.used[j]) continue;
        const bool run = s.tokens[j + 1].kind == QuestionTokenKind::Number ||
                         (s.tokens[j + 1].text == "," && j + 2 < s.n && s.tokens[j + 2].kind == QuestionTokenKind::Number);
        if (!run) continue;
        const bool to_list = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
            if (in.type != "vector" || !s.placed.contains(in.symbol)) return false;
            const auto it = s.placed.find(in.symbol);
            return it->second.kind() == InputValue::Kind::Json && holds_number(it->second.as_json(), s.tokens[j].value);
        });
        if (to_list) out.insert(normalize_word(s.tokens[i].lower));
    }
    return out;
}

// "E(X)", "Var(X)", "SD[X]": the usual names of a random variable's mean,
// variance and standard deviation, read as those words when the capability
// gives them.
bool moment_of_variable(const ReadState& s, std::size_t begin, std::size_t end, const std::string& nn,
                        const WordSet& own) {
    static constexpr std::pair<std::string_view, std::string_view> kMoments[] = {
        {"e", "expected"}, {"var", "variance"}, {"v", "variance"}, {"sd", "deviation"}};
    const auto m = std::find_if(std::begin(kMoments), std::end(kMoments), [&](const auto& x) { return x.first == nn; });
    if (m == std::end(kMoments) || !own.contains(normalize_word(m->second))) return false;
    for (std::size_t i = begin; i + 3 < s.n && i < end; ++i) {
        if (is_word(s.tokens[i]) && s.tokens[i].lower == nn && moment_notation_at(s.tokens, i)) return true;
    }
    return false;
}

// "the mean", "the expected claim", "the SD": for a capability that gives a
// random variable's expected value, its mean is that expected value and the
// thing after "expected" is the variable itself; a short name of the
// standard deviation it gives names that result.
bool names_expected_value(const ReadState& s, const std::string& nn) {
    const Procedure& p = s.procedure;
    const auto gives = [&](std::string_view symbol) {
        return std::any_of(p.outputs.begin(), p.outputs.end(), [&](const ProcedureOutput& o) { return o.symbol == symbol; });
    };
    if (!gives("expected_value")) return false;
    if (nn == "mean" || nn == "average") return true;
    // "the expected repair bill": up to three words after "expected".
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!word_at(s, i, "expected")) continue;
        for (std::size_t k = i + 1; k < s.n && k <= i + 3 && is_word(s.tokens[k]); ++k)
            if (normalize_word(s.tokens[k].lower) == nn) return true;
    }
    return gives("standard_deviation") && (nn == "sd" || nn == "std" || nn == "stdev");
}

// Whether the question is only an event with its bound on a placed count
// ("at most 2 sixes in 12 rolls of a fair die"), asking nothing in words:
// written so, the event is the request and its probability the answer.
bool states_bare_event(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (!o || lower_text(o->symbol) != "probability" || !s.reading.needs.empty() || s.reading.unread > 0) return false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.text == "?" || (is_word(t) && (is_question_verb(t.lower) || is_request_verb(t.lower)))) return false;
    }
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        std::size_t k = i;
        if (word_at(s, k, "at") && (word_at(s, k + 1, "most") || word_at(s, k + 1, "least"))) k += 2;
        else if (word_at(s, k, "exactly")) k += 1;
        else if ((word_at(s, k, "more") || word_at(s, k, "fewer") || word_at(s, k, "less")) && word_at(s, k + 1, "than"))
            k += 2;
        else continue;
        if (k < s.n && number_went_to_input(s, k)) return true;
    }
    return false;
}

// Whether `nn` is a word the question describes its stated data with,
// outside the asked clause ("the shoe sizes of 12 customers were 8, 9, ...
// What is the modal shoe size?"): said again in the request, it names what
// the values measure, not a result. Only the words of the sentence before a
// run of values that went to a list input count.
bool describes_listed_data(const ReadState& s, std::size_t begin, std::size_t end, const std::string& nn) {
    auto value_at = [&](std::size_t k) {
        return k < s.n && s.used[k] &&
               (s.tokens[k].kind == QuestionTokenKind::List || s.tokens[k].kind == QuestionTokenKind::Number);
    };
    const bool list_placed = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        return in.type == "vector" && s.placed.contains(in.symbol);
    });
    if (!list_placed) return false;
    for (std::size_t r = 0; r < s.n; ++r) {
        // The first value of a run: no value within the two tokens before it.
        if (!value_at(r) || (r >= 1 && value_at(r - 1)) || (r >= 2 && value_at(r - 2))) continue;
        for (std::size_t k = r; k-- > 0 && k + 12 >= r;) {
            const QuestionToken& t = s.tokens[k];
            if (sentence_end(t)) break;
            if (k >= begin && k < end) continue;
            if (is_word(t) && normalize_word(t.lower) == nn) return true;
        }
    }
    return false;
}

// "centre lines and UCL/LCL please", "Find: X chart centre, UCL, LCL", "the
// 3-sigma limits for the fraction failing": a control chart's results named
// by their short names, with the chart or its limits said and every value
// read, ask for the chart; no asked phrase is needed around them.
bool asks_chart_result_tersely(const ReadState& s) {
    if (!s.reading.target || !s.reading.needs.empty() || s.reading.unread > 0) return false;
    if (!output_of(s.procedure, s.reading.target) || !asks_for_control_chart(s)) return false;
    static constexpr std::string_view kResults[] = {"ucl", "lcl", "limit", "limits", "centre", "center", "centerline",
                                                    "centreline"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        for (const std::string& part : split_at(s.tokens[i].lower, '/'))
            if (std::find(std::begin(kResults), std::end(kResults), part) != std::end(kResults)) return true;
    }
    return false;
}

// A life called exponential makes the chance of lasting a time the
// exponential distribution's above it, which is asked so.
bool says_exponential(const ReadState& s) {
    return std::any_of(s.tokens.begin(), s.tokens.end(),
                       [](const QuestionToken& t) { return is_word(t) && t.lower.starts_with("exponential"); });
}

// "the chance a motor survives a 2-year service interval": the everyday
// chance of a reliability says the time to survive as its event; the time,
// read, is no quantity asked.
bool asks_chance_of_lasting_the_time(const ReadState& s, const ProcedureInput& in) {
    return lower_text(s.procedure.primary) == "reliability" && s.reading.target &&
           *s.reading.target == s.procedure.primary && in.type == "number" && s.placed.contains(in.symbol) &&
           !says_exponential(s) && asks_main_probability(s);
}

// "(b) Set up the control limits", "... 6, 4. (c) Use the log-rank test": a
// letter in brackets opening a sentence labels the part of an exercise.
bool labels_a_part(const ReadState& s, const std::string& nn) {
    if (nn.size() != 1 || nn[0] < 'a' || nn[0] > 'h') return false;
    for (std::size_t i = 1; i + 1 < s.n; ++i)
        if (s.tokens[i - 1].text == "(" && s.tokens[i].lower == nn && s.tokens[i + 1].text == ")" &&
            (i == 1 || sentence_end(s.tokens[i - 2])))
            return true;
    return false;
}

// The asked phrase, the own score, and the asked words against this
// capability's words.
void read_asked_phrase(ReadState& s) {
    const Procedure& p = s.procedure;
    const std::size_t end = question_verb_span(s.tokens).second;
    QuantityPhrase phrase;
    const std::optional<std::size_t> begin = asked_phrase_start(s.tokens);
    if (begin) phrase = quantity_phrase(s.tokens, s.n, *begin, end);
    if (begin && labels_of_values(s, *begin, end)) phrase = QuantityPhrase{};
    const bool asks_letter = asks_target_letter_by_equals_mark(s);
    if (asks_letter) {
        phrase = QuantityPhrase{};
        phrase.head = words_before_equals_mark(s);
    }
    // "X ~ B(20, 0.3): mean, sd": the list after the colon is the request, and
    // the words before it state the setting.
    const bool own_results = asks_own_results(s);
    if (begin && own_results && asked_result_list(s, begin).empty()) phrase = QuantityPhrase{};
    // A question that says the capability's name beside every value it needs
    // ("... Does Bartlett's test say they differ?") asks for its main result.
    // "P(X > 3)" or "binomcdf(20, 0.15, 4)" is what is asked
    const bool stated = states_own_probability(p, s.tokens) || calls_own_function(p, s.tokens);
    // "..., n2 = 310, H1: p1 > p2": a test's alternative written out asks for the test.
    const bool hypothesis = states_alternative_hypothesis(s.tokens) && has_alternative_input(p);
    if (phrase.head.empty() && !(s.reading.target == s.procedure.primary && says_its_name(s)) && !stated && !hypothesis &&
        !asks_directional_claim(s) && !asks_to_test_whether(s) && !asks_whether_effect_exists(s) &&
        !(s.reading.target == s.procedure.primary && asks_test_for_difference(s)) &&
        !(s.reading.target && asks_by_equals_mark(s)) && !asks_letter && !own_results &&
        !(s.reading.target == s.procedure.primary && (asks_for_own_interval(s) || says_name_of_shared_result(s))) &&
        !(s.reading.target == s.procedure.primary && states_bare_event(s)) &&
        !(s.reading.target == s.procedure.primary && writes_own_critical_symbol(s)) &&
        !(s.reading.target == s.procedure.primary && asks_system_reliability_by_symbol(s)) &&
        !(s.reading.target == s.procedure.primary && asks_reliability_as_function_of_time(s)) &&
        !asks_chart_result_tersely(s) &&
        !(s.reading.target == s.procedure.primary && compares_main_result_with_mark(s)))
        s.doubt("the question does not say which quantity it asks for");

    WordSet asked;
    for (const std::string& w : phrase.head) add_distinctive_word(asked, w);
    for (const std::string& w : phrase.qualifier) add_distinctive_word(asked, w);
    WordSet placed_labels = begin ? labels_of_placed_values(s, *begin, end) : WordSet{};
    for (std::string w : labels_of_placed_lists(s)) placed_labels.insert(std::move(w));
    if (s.reading.target) {
        WordSet target_set;
        for (const ProcedureOutput& o : p.outputs) {
            if (o.symbol != *s.reading.target) continue;
            add_words(target_set, o.meaning);
            target_set.insert(normalize_word(lower_text(o.symbol)));
        }
        // "the chance the sample mean comes out under 372": the everyday
        // words for a probability name it as well as the word itself.
        if (target_set.contains(normalize_word("probability")))
            for (std::string_view w : {"chance", "odds", "likelihood"}) target_set.insert(normalize_word(w));
        const std::size_t c = overlap_count(asked, target_set);
        s.reading.own_score = static_cast<float>(c) + (*s.reading.target == p.primary ? 1.5f : 0.0f);
        // Words that name the capability ("a 20% trimmed mean", "McNemar's test
        // for paired data") ask for its main result, whatever input they describe too.
        const bool by_name = s.asked_by_name && *s.reading.target == p.primary;
        for (const ProcedureInput& in : p.inputs) {
            // "the Brown-Forsythe version of Levene's test": a choice the
            // question sets is a setting, not the asked quantity.
            if (in.type == "choice" && s.placed.contains(in.symbol)) continue;
            // "a two-sided t-test": the asked words' setting of a choice is no asked input.
            if (in.type == "choice" && std::all_of(phrase.head.begin(), phrase.head.end(), [&](const std::string& h) {
                    return says_a_setting(p, h) || overlap_count(input_words(in), WordSet{normalize_word(h)}) == 0;
                }))
                continue;
            WordSet unlabelled = asked;
            std::erase_if(unlabelled, [&](const std::string& w) { return placed_labels.contains(w); });
            // A table the question states ("table row 1: 30, 12; row 2: ...",
            // "each row is a day") is described by its layout words, not asked for.
            if (in.type == "matrix" && s.placed.contains(in.symbol)) {
                static constexpr std::string_view kLayout[] = {"table", "row", "column", "block", "cell", "matrix"};
                const WordSet shared = input_words(in);
                if (std::all_of(unlabelled.begin(), unlabelled.end(), [&](const std::string& w) {
                        return !shared.contains(w) || std::find(std::begin(kLayout), std::end(kLayout), w) != std::end(kLayout);
                    }))
                    continue;
            }
            // "test for a difference between the gauges": the differences of the
            // pairs stated are what is tested, not what is asked.
            if (in.type == "vector" && s.placed.contains(in.symbol) && *s.reading.target == p.primary &&
                asks_test_for_difference(s))
                continue;
            // "a range for the true mean at 90% confidence": the range is the interval asked.
            const bool interval_range = *s.reading.target == p.primary && asks_range_at_confidence(s);
            if (overlap_count(input_words(in), unlabelled) > c && !stated && !by_name && !interval_range &&
                !asks_chance_of_lasting_the_time(s, in) &&
                !(*s.reading.target == p.primary && asks_system_reliability_by_symbol(s)) &&
                !says_keyword_holding(s, p, lower_text(in.symbol), begin)) {
                s.doubt(fill("the asked quantity is the input {}", in.symbol));
                break;
            }
        }
    }

    if (stated) return;
    if (!phrase.head.empty()) {
        WordSet v;
        add_words(v, p.name);
        add_words(v, p.topic);
        for (const std::string& k : p.keywords) add_words(v, k);
        if (const ProcedureOutput* o = output_of(p, s.reading.target)) {
            add_words(v, o->meaning);
            const std::string lower = lower_text(o->symbol);
            for (const std::string& part : split_at(lower, '_'))
                if (!part.empty()) v.insert(normalize_word(part));
            v.insert(normalize_word(lower));
        }
        const WordSet own_names = name_and_keyword_words(p);
        auto passes = [&](const std::string& part) {
            const std::string nn = normalize_word(part);
            return char_count(nn) < 3 || is_stop_word(nn) || is_generic_data_word(nn) || v.contains(nn);
        };
        // The last words of the capability's name and of its result's meaning:
        // once one of them is said, a word after it that no capability uses
        // names the user's own things ("the median price", "mean weight loss").
        WordSet quantity_names;
        quantity_names.insert(last_head_word_of(p.name));
        if (const ProcedureOutput* o = output_of(p, s.reading.target)) {
            quantity_names.insert(last_head_word_of(o->meaning));
            quantity_names.insert(normalize_word(lower_text(o->symbol)));
        }
        bool quantity_said = false;
        // The words that name this capability or its result, last in its name or
        // a keyword ("median", "z-score", "predict"): said in the asked clause, the words around them that name
        // no capability are the user's own ("the median price", "the student's
        // z-score", "predict my bill").
        WordSet anchors = quantity_names;
        for (const std::string& k : p.keywords) anchors.insert(last_head_word_of(k));
        anchors.erase(std::string());
        auto anchor = [&](const std::string& nn) {
            return !is_generic_data_word(nn) && !is_stop_word(nn) && char_count(nn) >= 2 &&
                   (anchors.contains(nn) || misspelt_word_of(s.index, nn, anchors));
        };
        bool anchor_said = false;
        for (std::size_t i = question_verb_span(s.tokens).first; begin && i < *begin && i < s.n; ++i)
            if (is_word(s.tokens[i]) && anchor(normalize_word(s.tokens[i].lower))) anchor_said = true;
        const bool anchored = anchor_said || std::any_of(phrase.head.begin(), phrase.head.end(), [&](const std::string& h) {
            const auto parts = hyphen_parts(h);
            return anchor(normalize_word(h)) || std::any_of(parts.begin(), parts.end(), anchor);
        });
        WordSet possessive;
        for (std::size_t i = begin.value_or(s.n); i < end && i < s.n; ++i) {
            const std::string& w = s.tokens[i].lower;
            if (is_word(s.tokens[i]) && w.size() > 2 && w.ends_with("'s"))
                possessive.insert(normalize_word(without_apostrophes(w)));
        }
        auto users_own = [&](const std::string& nn) {
            // Only where the question states the values it needs: the user's data.
            if (!anchored || !s.reading.needs.empty() || names_some_capability(s.index, nn)) return false;
            if (possessive.contains(nn)) return true;
            // Before the capability's word a known word may qualify it ("running mean").
            if (!anchor_said) return false;
            if (s.index.idf.contains(nn)) return true;
            // A word the model does not know, unless it misspells another capability's.
            const std::vector<WordMatch>& m = word_matches(s.index, nn);
            return std::none_of(m.begin(), m.end(), [&](const WordMatch& x) {
                return x.weight >= kTwoEditsWeight && names_some_capability(s.index, x.term) && !v.contains(x.term);
            });
        };
        // The usual symbols of its results ("g1", "s") and the initials of its
        // name ("CI" of a confidence interval), unless an input is written so.
        auto own_symbol = [&](const std::string& nn) {
            for (const ProcedureInput& in : p.inputs)
                if (lower_text(in.symbol) == nn) return false;
            for (const ProcedureOutput& o : p.outputs) {
                const std::string sym = lower_text(o.symbol);
                if (sym == nn) return true;
                // "ŷ", "p̂": a letter with a hat is the symbol written "y_hat", "p_hat".
                if (sym.ends_with("_hat") && sym.size() == 5 &&
                    (nn == std::string(1, sym[0]) + "\u0302" || (sym[0] == 'y' && nn == "\u0177")))
                    return true;
                // The letter a result's symbol begins with: "p" of p_value, "n" of n_per_group.
                const std::size_t cut = sym.find('_');
                if (cut != std::string::npos && sym.compare(0, cut, nn) == 0 && cut == nn.size()) return true;
                // A symbol the result's meaning writes with capitals: "G1", "S(t)", "F for treatments".
                for (const QuestionToken& t : tokenize_question(o.meaning))
                    if (is_word(t) && t.lower == nn &&
                        std::any_of(t.text.begin(), t.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                        return true;
            }
            return initials_of_own_words(p, nn) || conventional_symbol_of_result(p, nn);
        };
        // The owner written before the capability's word ("the student's
        // z-score") says whose result it is, not which.
        WordSet owners;
        for (std::size_t k = 0; k + 1 < phrase.head.size(); ++k) {
            const std::string nn = normalize_word(phrase.head[k]);
            if (!possessive.contains(nn)) continue;
            const std::vector<std::string> parts = hyphen_parts(phrase.head[k + 1]);
            if (anchor(normalize_word(phrase.head[k + 1])) || std::any_of(parts.begin(), parts.end(), anchor))
                owners.insert(nn);
        }
        const bool everyday_probability =
            (s.reading.target == p.primary && asks_main_probability(s)) || asks_failure_probability(s);
        // "how many customers should I time": the words after "how many" say what is counted.
        const bool everyday_size = s.reading.target == p.primary && asks_main_size(s);
        bool first_said = false;
        std::string head_before;
        for (const std::string& h : phrase.head) {
            const std::string nn = normalize_word(h);
            const std::string before_h = std::exchange(head_before, h);
            if (is_stop_word(nn) || is_generic_data_word(nn)) continue;
            if (everyday_size) break;
            if (everyday_probability && std::exchange(first_said, true)) break;
            if (everyday_probability) continue;
            if (quantity_said && !s.index.idf.contains(nn) && h.find('-') == std::string::npos) continue;
            // "the four runs": a count written as a word names no quantity.
            if (number_word_value(nn)) continue;
            // "a ninety five percent interval": the mark of that number, as "%" is.
            if (nn == "percent" && number_word_value(before_h)) continue;
            if (quantity_names.contains(nn)) quantity_said = true;
            if (anchor(nn)) anchor_said = true;
            if (placed_labels.contains(nn)) continue;
            if (describes_listed_data(s, *begin, end, nn)) continue;
            if (moment_of_variable(s, *begin, end, nn, v)) continue;
            if (char_count(nn) < 3) {
                if (own_names.contains(nn) || own_symbol(nn) || written_in_probability_statement(s.tokens, nn)) continue;
                if (labels_a_part(s, nn)) continue;
                if (slash_abbreviation_at(s.tokens, *begin, end, h)) continue;
                if ((nn == "r" || nn == "s" || nn == "ŝ") && s.reading.target == p.primary &&
                    asks_reliability_as_function_of_time(s))
                    continue;
                s.doubt(fill("the asked quantity is written as the symbol '{}'", nn));
                break;
            }
            if (v.contains(nn) || own_symbol(nn) || misspelt_word_of(s.index, nn, v)) continue;
            if (says_a_setting(p, h)) continue;
            if ((writes_system_reliability(h) || writes_system_reliability(nn)) &&
                asks_system_reliability_by_symbol(s))
                continue;
            // "Assuming equal variances, is there ...": the verb opens a stated
            // setting of a capability that has one, not the asked quantity.
            if ((h == "assuming" || h == "assume" || h == "assumed") &&
                std::any_of(p.inputs.begin(), p.inputs.end(), [](const ProcedureInput& in) { return in.type == "choice"; }))
                continue;
            // "sqaure", "valeu": two letters swapped in a word of this capability.
            if (char_count(nn) >= 5 && std::any_of(v.begin(), v.end(), [&](const std::string& w) {
                    const std::vector<std::string> parts = hyphen_parts(w);
                    return std::any_of(parts.begin(), parts.end(),
                                       [&](const std::string& part) { return swapped_letters(part, nn); });
                }))
                continue;
            if (h.find('-') != std::string::npos) {
                const auto parts = split_at(h, '-');
                if (std::all_of(parts.begin(), parts.end(), passes)) continue;
            }
            if (users_own(nn) || owners.contains(nn)) continue;
            // "the minimum sample size", "the smallest n": a required size is the least that serves.
            if ((nn == "minimum" || nn == "smallest" || nn == "minimal" || nn == "least") && asks_main_size_result(s)) continue;
            if (difference_of_compared_groups(p, nn) || median_of_rank_test(p, nn)) continue;
            // What follows the verb ("compare basket values") names the compared data.
            if ((nn.starts_with("compar") || nn.starts_with("differ")) && compares_by_named_rank_test(s)) break;
            if (coefficient_of_named_measure(p, nn, before_h)) continue;
            if (names_expected_value(s, nn)) continue;
            // "the F statistic", "the test statistic": a test with a p-value
            // computes it from its statistic, whatever the letter.
            if ((nn == "statistic" || nn == "stat") &&
                std::any_of(p.outputs.begin(), p.outputs.end(), [](const ProcedureOutput& o) { return o.symbol == "p_value"; }))
                continue;
            // "the critical value of the test statistic": the value that statistic is compared with.
            if ((nn == "statistic" || nn == "stat") && gives_critical_value(p)) continue;
            // "Chi-square goodness of fit: ... Equally common?": the question
            // names this capability beside every value it needs, and the asked
            // word names no other capability.
            if (s.reading.target == p.primary && !names_some_capability(s.index, nn) && says_its_name(s) &&
                !(names_a_world_measure(nn) && !anchored))
                continue;
            if (names_distributed_variable(s, p, nn)) continue;
            // "what price for a car aged 6?": a question for the line's value
            // at a point names the case it is asked for.
            if (s.reading.target == p.primary && asks_for_predicted_primary(s)) continue;
            if (nn == "range" && asks_range_at_confidence(s)) continue;
            // "the top 5% get a distinction: what is the minimum mark?", "what
            // cut-off": the asked words name the value that cuts the share off.
            if (s.reading.target == p.primary && asks_value_beyond_tail_share(s)) continue;
            // "the overall reliability", "the combined reliability": of the whole system.
            if (p.primary == "reliability" && s.reading.target == p.primary &&
                (nn == "overall" || nn == "total" || nn == "combined" || nn == "whole" || nn == "entire"))
                continue;
            s.doubt(fill("the asked '{}' is not a word of this capability", nn));
            break;
        }
    }
    if (!phrase.qualifier.empty()) {
        WordSet o_set;
        add_words(o_set, p.name);
        for (const ProcedureOutput& o : p.outputs) {
            add_words(o_set, o.meaning);
            o_set.insert(normalize_word(lower_text(o.symbol)));
        }
        for (const ProcedureInput& in : p.inputs) add_words(o_set, in.meaning);
        for (const std::string& k : p.keywords) add_words(o_set, k);
        const bool plural = std::any_of(phrase.qualifier.begin(), phrase.qualifier.end(),
                                        [](const std::string& w) { return normalize_word(w) != w; });
        // "the regression line of heart rate on speed": a word that labels a run
        // of the user's values names that data, whatever capability it names too.
        const WordSet labels = value_labels(s);
        std::string previous_part;
        for (std::size_t qi = 0; qi < phrase.qualifier.size(); ++qi) {
            const std::string& w = phrase.qualifier[qi];
            // "my test scores", "the test results": with values stated, a test
            // before the word for its marks says what the values are.
            const std::string next = qi + 1 < phrase.qualifier.size() ? normalize_word(phrase.qualifier[qi + 1]) : "";
            const bool marks_of_a_test = (w == "test" || w == "exam") && s.states_values &&
                                         (next == "score" || next == "result" || next == "mark" || next == "grade");
            for (const std::string& part : hyphen_parts(w)) {
                const std::string before = std::exchange(previous_part, part);
                if (is_stop_word(part) || is_generic_data_word(part)) continue;
                if (marks_of_a_test) continue;
                // "exactly two sixes", "the two speeds": a count written as a word names no result.
                if (number_word_value(part)) continue;
                if (parameter_symbol_named(part, o_set)) continue;
                // "of the chi squared distribution": the family this capability's words just named.
                if (part == "distribution" && o_set.contains(before)) continue;
                if (labels.contains(part)) continue;
                if (difference_of_compared_groups(p, part)) continue;
                if (rate_of_a_proportion(s, part)) continue;
                // "the survival rate", "the side-effect percentage": for a proportion the
                // words before the rate say what was counted.
                if ((next == "rate" || next == "percentage") && rate_of_a_proportion(s, "rate")) continue;
                if (coefficient_of_named_measure(p, part, before)) continue;
                // "the reliability of the line": the system it is of.
                if (p.primary == "reliability" && s.reading.target == p.primary) continue;
                // "an interval for the population correlation": an interval estimates a population's value.
                // "the critical value of the test statistic": what that statistic is compared with.
                if ((part == "statistic" || part == "stat") && gives_critical_value(p)) continue;
                // "the critical value ... for a test of independence": the words from
                // "test" on name the test the value serves.
                if ((part == "test" || part == "tests") && gives_critical_value(p)) return;
                // So does one for "the true mean", the value the sample estimates.
                if ((part == "population" || part == "true") && lower_text(p.name).find("interval") != std::string::npos)
                    continue;
                // The words after "of" that name no capability say what the values measure: "the
                // lifetimes" when values are stated; without values, a plural still names the user's
                // data ("the house prices"), while "the mean of life" asks nothing of this model.
                if (!names_capability_as_said(s, part) && (s.states_values || plural)) continue;
                if (!o_set.contains(part)) {
                    s.doubt(fill("the question asks about a result of '{}', which this capability does not name", part));
                    return;
                }
            }
        }
    }
}

// "t* for a 90% confidence interval", "z alpha/2": the critical value of an
// interval, or of alpha split over two tails, is two-tailed; only when the
// question writes no side, tail or bound at all.
void read_interval_tails(ReadState& s) {
    if (std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                     [](const ProcedureInput& in) { return meaning_has(in, {"1 - confidence"}); }))
        return;
    const ProcedureInput* tails = nullptr;
    for (const ProcedureInput* in : unfilled_choice_inputs(s.procedure.inputs, s.placed))
        if (std::find(in->choices.begin(), in->choices.end(), "two-tailed") != in->choices.end()) tails = in;
    if (!tails) return;
    static constexpr std::string_view kSide[] = {"sided", "tailed", "tail", "tails", "upper", "lower", "left",
                                                 "right", "bound", "bounds", "greater", "less", "directional"};
    bool interval = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind == QuestionTokenKind::Symbol && (t.text == "<" || t.text == ">" || t.text == "<=" || t.text == ">="))
            return;
        if (!is_word(t)) continue;
        for (const std::string& w : split_at(t.lower, '-')) {
            if (std::find(std::begin(kSide), std::end(kSide), w) != std::end(kSide)) return;
            if (w == "ci" || w == "interval" || w == "confidence" || w == "confident") interval = true;
        }
        // "alpha/2", "α/2": half of alpha in each tail.
        if ((t.lower == "alpha" || t.lower == "α") && i + 2 < s.n && s.tokens[i + 1].text == "/" &&
            s.tokens[i + 2].kind == QuestionTokenKind::Number && s.tokens[i + 2].value == 2) {
            interval = true;
            s.used[i + 2] = true;
        }
    }
    if (interval) s.placed.insert_or_assign(tails->symbol, InputValue::text("two-tailed"));
}

// "two tail", "2-tailed", "two taled", "both tails": both tails said in the
// short or slipped forms people type, where a choice of tails is open.
void read_both_tails_said(ReadState& s) {
    const ProcedureInput* tails = nullptr;
    for (const ProcedureInput* in : unfilled_choice_inputs(s.procedure.inputs, s.placed))
        if (std::find(in->choices.begin(), in->choices.end(), "two-tailed") != in->choices.end()) tails = in;
    if (!tails) return;
    auto tail_word = [](std::string_view w, bool plural) {
        return w == "tail" || w == "tailed" || w == "taled" || w == "tialed" || w == "tailled" ||
               (plural && (w == "tails" || w == "sides"));
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) && !(s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].text == "2"))
            continue;
        const std::vector<std::string> parts = split_at(s.tokens[i].lower, '-');
        bool both = parts.size() == 2 && (parts[0] == "two" || parts[0] == "2") && tail_word(parts[1], false);
        std::size_t j = i + 1;
        if (j < s.n && s.tokens[j].text == "-") ++j;
        const std::string& w = s.tokens[i].lower;
        if (!both && j < s.n && is_word(s.tokens[j]))
            both = ((w == "two" || w == "2") && tail_word(s.tokens[j].lower, false)) ||
                   (w == "both" && tail_word(s.tokens[j].lower, true));
        if (!both) continue;
        s.placed.insert_or_assign(tails->symbol, InputValue::text("two-tailed"));
        return;
    }
}

// "a pilot suggested around 60%", "earlier audits found about 8%": a share
// written right after a word of estimate is the planning guess of the
// proportion, wherever the sentence also states the margin; only the one such share.
void read_planning_guess_beside_hint(ReadState& s) {
    const ProcedureInput* guess = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"planning guess"}); });
    if (!guess) return;
    static constexpr std::string_view kHints[] = {"about", "around", "roughly", "approximately", "near", "nearly",
                                                  "approx", "circa"};
    static constexpr std::string_view kMargin[] = {"margin", "error", "within", "plus", "minus", "width", "precision",
                                                   "confidence", "confident", "level"};
    std::optional<std::size_t> found;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        const double x = pm > 0 ? s.tokens[i].value / 100.0 : s.tokens[i].value;
        if (!(x > 0 && x < 1)) continue;
        const std::string& before = s.tokens[i - 1].lower;
        if (std::find(std::begin(kHints), std::end(kHints), before) == std::end(kHints)) continue;
        bool margin = false;
        for (std::size_t k = i >= 4 ? i - 4 : 0; k < i; ++k)
            for (std::string_view w : kMargin) margin = margin || word_at(s, k, w);
        if (margin) continue;
        if (found) return;
        found = i;
    }
    if (!found) return;
    const std::size_t pm = percent_mark(s, *found);
    s.place(guess->symbol, InputValue::real(pm > 0 ? s.tokens[*found].value / 100.0 : s.tokens[*found].value));
    for (std::size_t k = 0; k <= pm; ++k) s.used[*found + k] = true;
}

// "no prior estimate", "p unknown", "no idea what the proportion is": with no
// planning guess, the usual plan takes p = 0.5; the negation then says just that.
void read_no_planning_guess(ReadState& s) {
    const ProcedureInput* guess = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"planning guess"}); });
    if (!guess) return;
    static constexpr std::string_view kGuess[] = {"estimate", "estimates", "guess", "idea", "information", "info",
                                                  "knowledge", "data", "value", "figure"};
    static constexpr std::string_view kEarlier[] = {"prior", "previous", "earlier", "preliminary", "pilot", "advance",
                                                    "reliable", "planning", "good"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if ((w == "p" || w == "proportion") && word_at(s, i + 1, "unknown")) {
            s.place(guess->symbol, InputValue::real(0.5));
            return;
        }
        if (w != "no" && w != "without") continue;
        std::size_t j = i + 1;
        if (word_at(s, j, "a") || word_at(s, j, "any")) ++j;
        const bool earlier = j < s.n && is_word(s.tokens[j]) &&
                             std::find(std::begin(kEarlier), std::end(kEarlier), s.tokens[j].lower) != std::end(kEarlier);
        if (earlier) ++j;
        if (!(j < s.n && is_word(s.tokens[j]))) continue;
        const std::string& noun = s.tokens[j].lower;
        if (std::find(std::begin(kGuess), std::end(kGuess), noun) == std::end(kGuess)) continue;
        // "no data" alone may say anything; "no prior data", "no idea", "no estimate" say there is no guess.
        if (!earlier && noun != "idea" && noun != "estimate" && noun != "guess") continue;
        s.place(guess->symbol, InputValue::real(0.5));
        if (w == "no") s.reading.table_tokens.push_back(i);
        return;
    }
}

// "n1 = n2 = 150": both groups' sizes written equal in one chain are the
// size of each group.
void read_equal_group_sizes(ReadState& s) {
    const ProcedureInput* n = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"size per group"}); });
    if (!n) return;
    for (std::size_t i = 0; i + 4 < s.n; ++i) {
        if (!word_at(s, i, "n1") || s.tokens[i + 1].text != "=" || !word_at(s, i + 2, "n2") ||
            s.tokens[i + 3].text != "=" || !free_number_at(s, i + 4))
            continue;
        const double x = s.tokens[i + 4].value;
        if (!(x >= 1) || x != std::trunc(x)) return;
        place_number(s, *n, i + 4, x, true);
        s.used[i + 4] = true;
        return;
    }
}

// "the 40th percentile" read by a capability one of whose keywords fixes
// another rank ("50th percentile" of the median): the question asks for a
// different quantity.
void check_other_ordinal_of_keyword(ReadState& s) {
    for (const std::string& k : s.procedure.keywords) {
        std::size_t d = 0;
        while (d < k.size() && std::isdigit(static_cast<unsigned char>(k[d]))) ++d;
        if (d == 0 || d + 3 > k.size() || k[d + 2] != ' ') continue;
        const double own = std::stod(k.substr(0, d));
        const std::string word = normalize_word(lower_text(k.substr(d + 3)));
        for (std::size_t i = 0; i + 2 < s.n; ++i) {
            if (s.tokens[i].kind != QuestionTokenKind::Number || !is_ordinal_suffix(s.tokens, i + 1) ||
                !is_word(s.tokens[i + 2]) || normalize_word(s.tokens[i + 2].lower) != word || s.tokens[i].value == own)
                continue;
            s.doubt(fill2("the question asks for the {}th {}, which this capability does not give",
                          s.tokens[i].text, word));
            return;
        }
    }
}

// Whether the model has a capability of this name ("Population variance").
bool has_capability_named(const ReadState& s, const std::string& name) {
    return std::any_of(s.model.pack.procedures.begin(), s.model.pack.procedures.end(),
                       [&](const Procedure& p) { return p.name == name; });
}

// Whether the word at k is one of ws, as written in lower case.
bool word_among(const ReadState& s, std::size_t k, std::initializer_list<std::string_view> ws) {
    return k < s.n && word_is_one_of(s.tokens[k], ws);
}

// "treated as the population", "the whole population", "not a sample": the
// question says its data are the whole population, so a sample statistic
// that has a population sibling ("Sample variance" and "Population
// variance") is not the one asked for.
void check_whole_population_said(ReadState& s) {
    const std::string& name = s.procedure.name;
    if (!name.starts_with("Sample ") || !has_capability_named(s, "Population " + name.substr(7))) return;
    auto word = [&](std::size_t k, std::initializer_list<std::string_view> ws) { return word_among(s, k, ws); };
    for (std::size_t i = 0; i < s.n; ++i) {
        const bool whole = word(i, {"population"}) && i >= 1 &&
                           (word(i - 1, {"whole", "entire", "full"}) ||
                            (i >= 2 && word(i - 1, {"the", "a"}) && word(i - 2, {"as"})));
        const bool not_sample = word(i, {"not"}) && word(i + 1, {"a"}) && word(i + 2, {"sample"});
        // "a sample, not the whole population" says the opposite.
        const bool negated = whole && ((i >= 2 && word(i - 2, {"not", "nor", "no"})) ||
                                       (i >= 3 && word(i - 3, {"not", "nor", "no"})));
        if ((whole && !negated) || not_sample) {
            s.doubt("the question says its values are the whole population");
            return;
        }
    }
}

// "standart deviaton of a sample", "sample varience pls", "treating these as
// a sample": the values said to be a sample are read by the sample's
// capability, not its population sibling, even when the name's words are
// misspelt or loose. A question that says "population" too, or that the
// values are "not a sample", keeps both.
void check_sample_said(ReadState& s) {
    const std::string& name = s.procedure.name;
    if (!name.starts_with("Population ") || !has_capability_named(s, "Sample " + name.substr(11))) return;
    auto word = [&](std::size_t k, std::initializer_list<std::string_view> ws) { return word_among(s, k, ws); };
    bool sample = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (word(i, {"population", "populations", "whole", "entire", "every", "census"})) return;
        if (!word(i, {"sample", "sampled"})) continue;
        const bool negated = (i >= 1 && word(i - 1, {"not", "no", "nor"})) || (i >= 2 && word(i - 2, {"not", "no", "nor"}));
        if (negated) return;
        sample = true;
    }
    if (sample) s.doubt("the question says its values are a sample");
}

// Whether the question names a design of `samples` samples (1 or 2):
// "one-sample", "1-sample", "single sample", "two-sample", "2 - sample".
bool names_sample_design(const ReadState& s, int samples) {
    const std::string_view word = samples == 1 ? "one" : "two", digit = samples == 1 ? "1" : "2";
    const std::string joined = std::string(word) + "-sample", joined_digit = std::string(digit) + "-sample";
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        const std::string& w = t.lower;
        const bool digit_joined = t.kind == QuestionTokenKind::Number && t.text == digit && i + 2 < s.n &&
                                  s.tokens[i + 1].text == "-" && word_at(s, i + 2, "sample");
        if (digit_joined) return true;
        if (!is_word(t)) continue;
        if (w == joined || w == joined_digit || (samples == 1 && w == "single-sample")) return true;
        if ((w == word || (samples == 1 && w == "single")) && word_at(s, i + 1, "sample")) return true;
        if (w == word && i + 2 < s.n && s.tokens[i + 1].text == "-" && word_at(s, i + 2, "sample")) return true;
    }
    return false;
}

// "power of a one-sample z test" read by a two-sample capability: the
// question names the other design, so this reading stays in doubt.
void check_one_sample_named(ReadState& s) {
    const std::string name = lower_text(s.procedure.name);
    if (name.find("two-sample") == std::string::npos) return;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "another" || w == "other" || w == "second" || w == "both" || w == "two-sample") return;
    }
    if (names_sample_design(s, 1))
        s.doubt("the question names a one-sample design, which this two-sample capability is not");
}

// "a one-sided two-sample z test" read by a one-sample capability: the
// question names the other design ("one" of "one-sided" says nothing of it).
void check_two_sample_named(ReadState& s) {
    const std::string name = lower_text(s.procedure.name);
    if (name.find("one-sample") == std::string::npos) return;
    if (!names_sample_design(s, 1) && names_sample_design(s, 2))
        s.doubt("the question names a two-sample design, which this one-sample capability is not");
}

// A sample size is a whole count: "80%" or "0.8" read into one ("how many per
// group for 80% power") was another quantity's value.
void check_whole_sample_sizes(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "number" || !(meaning_has(in, {"sample size", "number of pairs"}))) continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || !it->second.is_float()) continue;
        const double x = it->second.as_float();
        if (x != std::trunc(x) || x < 1) {
            s.doubt(fill("{} is a sample size, which a whole number of one or more gives", in.symbol));
            return;
        }
    }
}

// Whether a capability's results include a critical value.
bool gives_critical_value(const Procedure& p) {
    return std::any_of(p.outputs.begin(), p.outputs.end(), [](const ProcedureOutput& o) { return o.symbol == "critical_value"; });
}

// The one unfilled input that holds a significance level or tail area.
const ProcedureInput* tail_area_input(const ReadState& s) {
    return only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"significance level", "tail area"}); });
}

// "z crit two tail 0.05", "if I'm testing at 0.1": the one share left over
// where a critical value still lacks its tail area is that area; two or more
// such numbers are not guessed between.
void read_lone_tail_area_of_critical_value(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    const ProcedureInput* alpha = tail_area_input(s);
    if (!alpha || s.placed.contains(alpha->symbol)) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || s.spelled[i]) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    const std::size_t pm = percent_mark(s, *at);
    const double x = pm > 0 ? s.tokens[*at].value / 100.0 : s.tokens[*at].value;
    if (!(x > 0 && x < 0.5)) return;
    s.place(alpha->symbol, InputValue::real(x));
    s.used[*at] = true;
    for (std::size_t k = 1; k <= pm; ++k) s.used[*at + k] = true;
}

// "a 3 x 4 contingency table", "a 2 by 5 table": a chi-square critical value
// for a table of r rows and c columns has (r - 1)(c - 1) degrees of freedom.
void read_freedom_from_table_shape(ReadState& s) {
    if (!gives_critical_value(s.procedure) || lower_text(s.procedure.name).find("chi") == std::string::npos) return;
    const ProcedureInput* df = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"degrees of freedom"}); });
    if (!df || s.placed.contains(df->symbol)) return;
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        const std::size_t j = i + 2;
        if (!whole_number_at(s, i) || !whole_number_at(s, j) || s.used[i] || s.used[j]) continue;
        // "×" is read as "*".
        const bool joined = word_at(s, i + 1, "by") || word_at(s, i + 1, "x") || s.tokens[i + 1].text == "\u00d7" ||
                            s.tokens[i + 1].text == "*";
        const bool table = word_at(s, j + 1, "table") || word_at(s, j + 1, "contingency") ||
                           (j + 2 < s.n && word_at(s, j + 2, "table"));
        const double r = s.tokens[i].value, c = s.tokens[j].value;
        if (!joined || !table || r < 2 || c < 2 || r > 100 || c > 100) continue;
        const double v = (r - 1) * (c - 1);
        s.place(df->symbol, integer_value(v), json::Value::from_number_text(std::to_string(static_cast<long long>(v))));
        s.used[i] = s.used[j] = true;
        return;
    }
}

// "the upper 2.5% point", "an upper tail area of 0.05", "10% right tail":
// a share beside the side of a tail is the tail area of a critical value,
// and for a choice of tails also its side. A lower tail is read only where
// the tails can say it.
void read_tail_area_of_critical_value(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    const ProcedureInput* alpha = tail_area_input(s);
    if (!alpha) return;
    const ProcedureInput* tails = nullptr;
    for (const ProcedureInput* in : unfilled_choice_inputs(s.procedure.inputs, s.placed))
        if (std::find(in->choices.begin(), in->choices.end(), "right-tailed") != in->choices.end()) tails = in;
    // The side a word names: 1 upper, -1 lower, 0 none.
    auto side_of = [&](std::size_t k) {
        if (k >= s.n || !is_word(s.tokens[k])) return 0;
        const std::string w = split_at(s.tokens[k].lower, '-').front();
        if (w == "upper" || w == "right" || w == "top") return 1;
        if (w == "lower" || w == "left" || w == "bottom") return -1;
        return 0;
    };
    auto filler = [&](std::size_t k) {
        for (std::string_view w : {"tail", "tails", "area", "of", "an", "a", "the", "probability"})
            if (word_at(s, k, w)) return true;
        return s.tokens[k].text == "-";
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        const double x = pm > 0 ? s.tokens[i].value / 100.0 : s.tokens[i].value;
        if (!(x > 0 && x < 0.5)) continue;
        int side = 0;
        for (std::size_t k = i, steps = 0; k > 0 && steps < 5 && side == 0; --k, ++steps) {
            side = side_of(k - 1);
            if (side == 0 && !filler(k - 1)) break;
        }
        // "2.5% right tail", "0.05 in the upper tail".
        std::size_t after = i + 1 + pm;
        if (word_at(s, after, "in")) ++after;
        if (word_at(s, after, "the")) ++after;
        const bool tail_after = after + 1 < s.n && (word_at(s, after + 1, "tail") || word_at(s, after + 1, "tails"));
        if (side == 0 && (tail_after || (is_word(s.tokens[std::min(after, s.n - 1)]) &&
                                         s.tokens[std::min(after, s.n - 1)].lower.ends_with("-tail"))))
            side = side_of(after);
        if (side == 0 || (side < 0 && !tails)) continue;
        place_number(s, *alpha, i, x, pm == 0);
        for (std::size_t k = 0; k <= pm; ++k) s.used[i + k] = true;
        if (tails) s.placed.insert_or_assign(tails->symbol, InputValue::text(side > 0 ? "right-tailed" : "left-tailed"));
        return;
    }
}

// "a sample of 15 ... t with 14 df", "4 groups, 28 in all ... F on 3 and 24
// df", "a 3 x 4 table, so df = 6", "a 95% interval ... alpha = 0.05": the
// counts and the level a critical value's degrees of freedom and tail area
// were worked out from restate those inputs once they are read, and count
// for nothing more. Only numbers that agree exactly are set aside.
void set_aside_restated_inputs_of_critical_value(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    std::vector<double> dfs;
    std::optional<double> alpha;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) continue;
        const InputValue& v = it->second;
        const std::optional<double> x = v.is_int() ? std::optional<double>(static_cast<double>(v.as_int()))
                                        : v.is_float() ? std::optional<double>(v.as_float())
                                                       : std::nullopt;
        if (!x) continue;
        if (meaning_has(in, {"degrees of freedom"})) dfs.push_back(*x);
        else if (meaning_has(in, {"significance level", "tail area"})) alpha = *x;
    }
    if (dfs.empty() && !alpha) return;
    auto is_df = [&](double x) { return std::find(dfs.begin(), dfs.end(), x) != dfs.end(); };
    std::vector<std::size_t> counts;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        const double x = s.tokens[i].value;
        if (pm > 0) {
            // The confidence level the significance level leaves.
            if (alpha && x > 50 && x < 100 && std::abs((100.0 - x) / 100.0 - *alpha) < 1e-9)
                for (std::size_t k = 0; k <= pm; ++k) s.used[i + k] = true;
            continue;
        }
        if (x >= 2 && x == std::trunc(x)) counts.push_back(i);
    }
    // "3 by 4", "3 x 4": a table's rows and columns give (r - 1)(c - 1).
    for (std::size_t a = 0; a + 1 < counts.size(); ++a) {
        const std::size_t i = counts[a], j = counts[a + 1];
        const bool joined = j == i + 2 && (word_at(s, i + 1, "by") || word_at(s, i + 1, "x") || s.tokens[i + 1].text == "×" ||
                                           s.tokens[i + 1].text == "*");
        if (joined && is_df((s.tokens[i].value - 1) * (s.tokens[j].value - 1))) s.used[i] = s.used[j] = true;
    }
    // A sample's size, or a count of groups, one more than degrees of freedom;
    // then a total less the groups.
    std::vector<double> groups;
    for (std::size_t i : counts)
        if (!s.used[i] && is_df(s.tokens[i].value - 1)) {
            s.used[i] = true;
            groups.push_back(s.tokens[i].value);
        }
    for (std::size_t i : counts)
        if (!s.used[i] && std::any_of(groups.begin(), groups.end(), [&](double k) { return is_df(s.tokens[i].value - k); }))
            s.used[i] = true;
}

// "n = 16 ... on 15 df": a sample size written as "n = 16" beside the
// degrees of freedom it gives, one fewer, restates them as a plain count does.
void set_aside_assigned_size_of_critical_value(ReadState& s) {
    if (!gives_critical_value(s.procedure) || s.foreign_assigned.empty()) return;
    std::vector<double> dfs;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || !meaning_has(in, {"degrees of freedom"})) continue;
        if (it->second.is_int()) dfs.push_back(static_cast<double>(it->second.as_int()));
        else if (it->second.is_float()) dfs.push_back(it->second.as_float());
    }
    if (dfs.empty()) return;
    for (std::size_t k = 0; k < s.foreign_assigned.size(); ++k) {
        const std::size_t i = s.foreign_assigned[k];
        if (i < 2 || !word_at(s, i - 2, "n") || s.tokens[i].kind != QuestionTokenKind::Number) continue;
        if (std::find(dfs.begin(), dfs.end(), s.tokens[i].value - 1) == dfs.end()) continue;
        s.foreign_assigned.erase(s.foreign_assigned.begin() + static_cast<std::ptrdiff_t>(k));
        if (s.reading.unread > 0) --s.reading.unread;
        return;
    }
}

// "F(4, 15)", "F(0.05; 2, 27)", "χ²(0.10, 12)", "z_{0.025}": the usual
// notation of a critical value gives its degrees of freedom, whole numbers in
// order, and its tail area, the one share below 1. A value written after it
// ("F(2, 27) = 4.1") makes it a statistic, which is left alone.
void read_critical_notation(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    const ProcedureInput* alpha = tail_area_input(s);
    std::vector<const ProcedureInput*> dfs;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (meaning_has(in, {"degrees of freedom"}) && !s.placed.contains(in.symbol)) dfs.push_back(&in);
    static constexpr std::string_view kFamilies[] = {"f", "t", "z", "f_", "t_", "z_", "χ²", "χ2", "chi2", "chi²",
                                                     "x²", "chisq", "chi-square", "chi-squared"};
    auto family_at = [&](std::size_t i) {
        if (!is_word(s.tokens[i])) {
            // "chi^2(7)": the square of chi.
            return s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].text == "2" && i >= 2 &&
                   s.tokens[i - 1].text == "^" && (word_at(s, i - 2, "chi") || word_at(s, i - 2, "χ"));
        }
        return std::find(std::begin(kFamilies), std::end(kFamilies), s.tokens[i].lower) != std::end(kFamilies);
    };
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!family_at(i)) continue;
        std::vector<double> values;
        std::vector<std::size_t> at;
        std::size_t end = i + 1;
        if (s.tokens[i + 1].kind == QuestionTokenKind::List) {
            const auto v = list_value(s.tokens[i + 1].text);
            const json::Array* a = v ? v->if_array() : nullptr;
            if (!a) continue;
            for (const json::Value& x : *a) {
                if (!x.is_number()) break;
                values.push_back(x.if_number()->to_double());
            }
            if (values.size() != a->size()) continue;
            end = i + 2;
        } else {
            std::size_t j = i + 1;
            if (s.tokens[j].text == "_") ++j;
            if (j >= s.n || (s.tokens[j].text != "(" && s.tokens[j].text != "{" && s.tokens[j].text != "[")) continue;
            for (++j; j < s.n && values.size() < 4; ++j) {
                const std::string& t = s.tokens[j].text;
                if (t == ")" || t == "}" || t == "]") break;
                if (t == "," || t == ";") continue;
                if (!free_number_at(s, j)) break;
                values.push_back(s.tokens[j].value);
                at.push_back(j);
            }
            if (j >= s.n || (s.tokens[j].text != ")" && s.tokens[j].text != "}" && s.tokens[j].text != "]")) continue;
            end = j + 1;
        }
        if (end < s.n && s.tokens[end].text == "=" && end + 1 < s.n && s.tokens[end + 1].kind == QuestionTokenKind::Number)
            return;
        std::vector<double> whole;
        std::optional<double> share;
        bool fits = true;
        for (double x : values) {
            if (x > 0 && x < 1) {
                fits = fits && !share;
                share = x;
            } else if (x >= 1 && x == std::trunc(x)) {
                whole.push_back(x);
            } else {
                fits = false;
            }
        }
        if (!fits || whole.size() != dfs.size() || (share && !alpha) || (!share && whole.empty())) continue;
        for (std::size_t k = 0; k < dfs.size(); ++k)
            s.place(dfs[k]->symbol, integer_value(whole[k]),
                    json::Value::from_number_text(std::to_string(static_cast<long long>(whole[k]))));
        if (share) s.place(alpha->symbol, InputValue::real(*share));
        if (at.empty()) s.used[i + 1] = true;
        for (std::size_t k : at) s.used[k] = true;
        s.critical_notation = share.has_value();
        return;
    }
}

// "confidence 95", "conf level = 99": a usual confidence percentage written
// without its sign right after the word is the level, for an input that
// takes it as a fraction.
void read_confidence_percent_unsigned(ReadState& s) {
    const ProcedureInput* level = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"confidence level"}) && meaning_has(in, {"fraction"});
    });
    if (!level) return;
    static constexpr double kUsual[] = {80, 85, 90, 95, 98, 99, 99.5, 99.9};
    std::optional<std::size_t> found;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        if (std::find(std::begin(kUsual), std::end(kUsual), s.tokens[i].value) == std::end(kUsual)) continue;
        std::size_t b = i - 1;
        if ((s.tokens[b].text == "=" || s.tokens[b].text == ":") && b > 0) --b;
        if (word_at(s, b, "level") && b > 0) --b;
        if (!(word_at(s, b, "confidence") || word_at(s, b, "conf"))) continue;
        if (found) return;
        found = i;
    }
    if (!found) return;
    s.place(level->symbol, InputValue::real(s.tokens[*found].value / 100.0));
    s.used[*found] = true;
}

// "p̂ = 0.08", "p-hat = 0.3": an estimate written as a letter with a hat is
// a value of that letter's quantity; a capability with no input of the
// letter cannot take it, so it is counted unread rather than placed by the
// words around it ("planning p̂ = 0.08" is no planning standard deviation).
void set_aside_hatted_symbols(ReadState& s) {
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t)) continue;
        std::string letter;
        std::size_t eq = i + 1;
        if (t.lower.size() == 3 && t.lower.compare(1, 2, "\u0302") == 0) letter = t.lower.substr(0, 1);
        else if (t.lower.size() == 5 && t.lower.compare(1, 4, "-hat") == 0) letter = t.lower.substr(0, 1);
        else if (t.lower.size() == 1 && s.tokens[i + 1].text == "\u0302" && !s.tokens[i + 1].space_before)
            letter = t.lower, ++eq;
        if (letter.empty() || eq + 1 >= s.n || (s.tokens[eq].text != "=" && s.tokens[eq].text != ":")) continue;
        if (!free_number_at(s, eq + 1)) continue;
        if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                        [&](const ProcedureInput& in) { return lower_text(in.symbol) == letter; }))
            continue;
        s.used[eq + 1] = true;
        ++s.reading.unread;
    }
}

// "1 - beta = 0.85", "1 − α = 0.95": one minus the chance of a type II error
// is the power, one minus the significance level the confidence level.
void read_one_minus_error_rates(ReadState& s) {
    for (std::size_t i = 0; i + 4 < s.n; ++i) {
        const QuestionToken& one = s.tokens[i];
        if (one.kind != QuestionTokenKind::Number || one.value != 1.0 || s.used[i]) continue;
        const std::string& dash = s.tokens[i + 1].text;
        if (dash != "-" && dash != "\u2212") continue;
        const std::string& w = s.tokens[i + 2].lower;
        const bool beta = w == "beta" || w == "\u03b2";
        const bool alpha = w == "alpha" || w == "\u03b1";
        if (!beta && !alpha) continue;
        const std::size_t v = s.tokens[i + 3].text == "=" || s.tokens[i + 3].text == ":" ? i + 4 : s.n;
        if (!free_number_at(s, v)) continue;
        double x = s.tokens[v].value;
        const std::size_t pm = percent_mark(s, v);
        if (pm > 0) x /= 100.0;
        if (!(x > 0 && x < 1)) continue;
        const ProcedureInput* in = only_input(s, [&](const ProcedureInput& c) {
            return beta ? meaning_has(c, {"target power"}) : meaning_has(c, {"confidence level"});
        });
        if (!in) continue;
        s.place(in->symbol, InputValue::real(x), pm > 0 ? std::nullopt : std::optional<json::Value>(written_number(s.tokens[v])));
        for (std::size_t k = i; k <= v + pm; ++k) s.used[k] = true;
    }
}
// The one number a reader found goes to its input; none found, nothing.
void place_found(ReadState& s, const ProcedureInput& in, std::optional<std::size_t> found) {
    if (!found) return;
    place_number(s, in, *found, s.tokens[*found].value, true);
    s.used[*found] = true;
}


// "conf 0.9", "Wilson CI at 0.98", "an interval for rho at 0.95": a fraction
// labelled as the confidence, or "at" it right after the interval's words,
// is the confidence level written as a fraction.
void read_confidence_fraction(ReadState& s) {
    const ProcedureInput* level = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"confidence level"}); });
    if (!level) return;
    auto interval_word = [&](std::size_t k) {
        for (std::string_view w : {"ci", "interval", "intervals", "confidence", "conf", "cl"})
            if (word_at(s, k, w)) return true;
        return false;
    };
    std::optional<std::size_t> found;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        if (!(x >= 0.5 && x < 1)) continue;
        std::size_t b = i - 1;
        if ((s.tokens[b].text == "=" || s.tokens[b].text == ":") && b > 0) --b;
        bool labelled = word_at(s, b, "conf") || word_at(s, b, "confidence") || word_at(s, b, "cl");
        if (!labelled && word_at(s, i - 1, "at"))
            for (std::size_t k = i - 1, steps = 0; k > 0 && steps < 4 && !labelled; --k, ++steps)
                labelled = interval_word(k - 1);
        if (!labelled) continue;
        if (found) return;
        found = i;
    }
    place_found(s, *level, found);
}

// "wilson 47/60 90%", "Fisher z interval, 3 and 40, 95%": a capability whose
// name is an interval takes the one usual confidence percentage left in the
// question as its level, whatever words stand beside it.
void read_usual_level_of_named_interval(ReadState& s) {
    if (lower_text(s.procedure.name).find("interval") == std::string::npos) return;
    const ProcedureInput* level = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"confidence level"}); });
    if (!level) return;
    static constexpr double kUsual[] = {80, 85, 90, 95, 98, 99, 99.5, 99.9};
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) == 0) continue;
        if (states_a_share(s, i)) return;
        if (std::find(std::begin(kUsual), std::end(kUsual), s.tokens[i].value) == std::end(kUsual)) return;
        if (found) return;
        found = i;
    }
    if (!found) return;
    s.place(level->symbol, InputValue::real(s.tokens[*found].value / 100.0));
    for (std::size_t k = 0; k <= percent_mark(s, *found); ++k) s.used[*found + k] = true;
}

// "H0: mu = 50 against H1: mu > 50", "that the mean is less than 50": the
// value under test does not move a critical value, which takes no mean, so
// such a number is read as part of the hypothesis and counts nothing.
void set_aside_tested_values_of_critical_value(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [](const ProcedureInput& in) { return meaning_has(in, {"mean", "hypothes", "proportion"}); }))
        return;
    static constexpr std::string_view kCompare[] = {"=", "<", ">", "<=", ">=", "≠", "!=", "≤", "≥"};
    static constexpr std::string_view kTested[] = {"h0", "h1", "ha", "null", "mu", "μ", "mean", "average",
                                                   "mu0", "μ0"};
    std::vector<double> values;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::string& before = s.tokens[i - 1].text;
        const bool compared = std::find(std::begin(kCompare), std::end(kCompare), before) != std::end(kCompare) ||
                              word_at(s, i - 1, "than");
        if (!compared) continue;
        bool tested = false;
        for (std::size_t k = i - 1, steps = 0; k > 0 && steps < 5 && !tested; --k, ++steps) {
            if (sentence_end(s.tokens[k - 1]) || s.tokens[k - 1].text == ",") break;
            tested = is_word(s.tokens[k - 1]) &&
                     std::find(std::begin(kTested), std::end(kTested), s.tokens[k - 1].lower) != std::end(kTested);
        }
        if (tested) {
            s.used[i] = true;
            values.push_back(s.tokens[i].value);
        }
    }
    // "claims at least 800 g ... H1: mu < 800": the claim in words states the tested value again.
    for (std::size_t i = 0; i < s.n; ++i)
        if (free_number_at(s, i) && percent_mark(s, i) == 0 &&
            std::find(values.begin(), values.end(), s.tokens[i].value) != values.end())
            s.used[i] = true;
}

// "to the nearest 0.5 mm", "accurate to 2 cm", "an error of at most 3":
// a bound on the error of an estimate is its margin of error, as "within" is.
void read_margin_as_bounded_error(ReadState& s) {
    const ProcedureInput* margin = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"margin of error"}); });
    if (!margin) return;
    std::optional<std::size_t> found;
    for (std::size_t j = 2; j < s.n; ++j) {
        if (!free_number_at(s, j)) continue;
        const bool nearest = word_at(s, j - 1, "nearest");
        const bool accurate = word_at(s, j - 1, "to") && (word_at(s, j - 2, "accurate") || word_at(s, j - 2, "correct"));
        bool error = false, bound = false;
        for (std::size_t k = j >= 4 ? j - 4 : 0; k < j; ++k) {
            error = error || word_at(s, k, "error");
            for (std::string_view w : {"maximum", "max", "most", "exceed", "exceeding"}) bound = bound || word_at(s, k, w);
        }
        if (!nearest && !accurate && !(error && bound)) continue;
        if (percent_mark(s, j) > 0 && !meaning_has(*margin, {"proportion"})) continue;
        if (found) return;
        found = j;
    }
    if (!found) return;
    const std::size_t pm = percent_mark(s, *found);
    if (pm > 0) s.place(margin->symbol, InputValue::real(s.tokens[*found].value / 100.0));
    else place_number(s, *margin, *found, s.tokens[*found].value, true);
    for (std::size_t k = 0; k <= pm; ++k) s.used[*found + k] = true;
}

// "predict the cost of a machine aged 8 years", "the predicted response at
// 35 mg": with the paired lists placed, the one number left in the sentence
// that asks for a prediction is the point to predict at, whatever unit or
// story word stands beside it.
// "of 7 machines", "for 8 used cars": a whole number of things as many as
// the pairs read counts them; it is no point to predict at.
bool counts_the_pairs(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (x < 2 || x != std::trunc(x)) return false;
    const bool as_many = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& kv) {
        if (kv.second.kind() != InputValue::Kind::Json) return false;
        const json::Value& v = kv.second.as_json();
        return v.is_array() && static_cast<double>(v.size()) == x;
    });
    if (!as_many) return false;
    for (std::size_t j = i + 1; j < s.n && j < i + 3; ++j) {
        if (!is_word(s.tokens[j]) || is_stop_word(s.tokens[j].lower) || time_unit_word(s, j)) return false;
        if (plural_noun(s.tokens[j])) return true;
    }
    return false;
}

// "What score for 5 hours?", "how many would I sell at 30 degrees going by
// the line?", "estimate the price of a 7-year-old car": a question of what or
// how much, or a verb of predicting, before the one number left asks for the
// line's value there, unless the sentence names the line's own results.
bool asks_value_at_number(const ReadState& s, std::size_t i) {
    std::size_t begin = i, end = i;
    while (begin > 0 && !sentence_end(s.tokens[begin - 1])) --begin;
    while (end < s.n && !sentence_end(s.tokens[end])) ++end;
    const bool question = end < s.n && s.tokens[end].text == "?";
    bool asks = false;
    for (std::size_t k = begin; k < end; ++k) {
        if (!is_word(s.tokens[k])) continue;
        const std::string& w = s.tokens[k].lower;
        if (w == "slope" || w == "intercept" || w == "correlation" || w == "coefficient" || w == "coefficients" ||
            w == "equation" || w == "r" || w == "residual" || w == "residuals" || w == "significant")
            return false;
        if (k < i && question && (w == "what" || w == "how" || w == "whats")) asks = true;
        // "use it to estimate the price of a 7-year-old car"
        if (k < i && (w.starts_with("estimat") || says_predict(w) || w.starts_with("forecast"))) asks = true;
    }
    return asks;
}

void read_prediction_point(ReadState& s) {
    const ProcedureInput* point = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"value to predict at"}); });
    if (!point) return;
    std::size_t lists = 0;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && s.placed.contains(in.symbol)) ++lists;
    if (lists < 2) return;
    auto predicts = [&](std::size_t k) {
        if (!is_word(s.tokens[k])) return false;
        const std::string& w = s.tokens[k].lower;
        return says_predict(w) || w.starts_with("expect") || w.starts_with("forecast") || w.starts_with("estimat");
    };
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || s.spelled[i]) continue;
        // "L/100 km": a number under a slash belongs to a unit; "β1 = 0" is set
        // for another symbol.
        if (i > 0 && (s.tokens[i - 1].text == "/" || s.tokens[i - 1].text == "=")) continue;
        if (counts_the_pairs(s, i)) continue;
        if (found || percent_mark(s, i) > 0) return;
        found = i;
    }
    if (!found) return;
    bool asked = false;
    for (std::size_t k = *found; k-- > 0 && !asked;) {
        if (sentence_end(s.tokens[k])) break;
        asked = predicts(k);
    }
    for (std::size_t k = *found + 1; k < s.n && !asked; ++k) {
        if (sentence_end(s.tokens[k])) break;
        asked = predicts(k);
    }
    if (!asked) asked = asks_value_at_number(s, *found);
    if (!asked) return;
    place_number(s, *point, *found, s.tokens[*found].value, true);
    s.used[*found] = true;
}

// "the oat-diet readings were 5.1, 4.8, 5.6": one list of a paired test that
// no word calls differences and whose values share one sign is one set of
// readings, not the differences of the pairs; it is not read as them unsaid.
void check_lone_list_as_differences(ReadState& s) {
    const std::optional<LoneFirstList> lone = lone_first_list(s, "differences, or the first values");
    if (!lone) return;
    const ProcedureInput* first = lone->first;
    const json::Value& list = lone->list;
    for (std::size_t k = 0; k < list.size(); ++k)
        if (!list.at(k).is_number()) return;
    if (has_both_signs(list)) return;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) {
            // "old minus new", "(before − after)", "d = ...": a difference written as such.
            if (s.tokens[i].text == "−" && i > 0 && is_word(s.tokens[i - 1])) return;
            continue;
        }
        const std::string& w = s.tokens[i].lower;
        if (w.starts_with("diff") || w.starts_with("chang") || w == "minus" || w == "d" || w.starts_with("gain") ||
            w.starts_with("loss") || w.starts_with("improve") || w.starts_with("increase") ||
            w.starts_with("decrease") || w.starts_with("reduction") || w.starts_with("drop") || w.starts_with("error") ||
            w == "net" || w == "deltas" || w == "delta")
            return;
    }
    s.doubt(fill("the one list is not said to be the differences of the pairs; {} may be one set of readings",
                 first->symbol));
}

// "correlation", its short "corr", and its common slips of the keys
// ("corelation", "coefficent").
bool names_correlation(std::string_view w) {
    for (std::string_view x : {"correlation", "correlated", "coefficient", "corr", "corelation", "corellation",
                               "correlaton", "corelated", "coefficent", "coeficient", "coefficeint"})
        if (w == x) return true;
    return false;
}

// "r = 0.45 ... between two survey items", "the correlation between age and
// recovery time was 0.29": a value from -1 to 1 stated as what a correlation
// is, was or equals is the sample correlation.
void read_stated_correlation(ReadState& s) {
    const ProcedureInput* r = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"correlation coefficient"}); });
    if (!r) return;
    std::optional<std::size_t> found;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i) || s.spelled[i] || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        if (!(x >= -1 && x <= 1) || x == 0) continue;
        const std::string& before = s.tokens[i - 1].lower;
        if (before != "is" && before != "was" && before != "of" && before != "=" && before != "equals" &&
            before != "be" && before != ":")
            continue;
        bool named = false;
        for (std::size_t k = i - 1, steps = 0; k-- > 0 && steps < 10 && !named; ++steps) {
            if (sentence_end(s.tokens[k])) break;
            const std::string& w = s.tokens[k].lower;
            // "at a significance level of 0.05" is no correlation.
            if (w == "level" || w == "alpha" || w == "α" || w == "significance") break;
            named = is_word(s.tokens[k]) && names_correlation(w);
        }
        if (!named) continue;
        if (found) return;
        found = i;
    }
    place_found(s, *r, found);
}

// "greater than zero", "less than 0": a test with no input for its null
// value compares with the usual zero, so a zero a side is stated against is
// that null and no estimate.
void set_aside_one_sided_null_zero(ReadState& s) {
    if (!has_alternative_choice(s.procedure)) return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (is_scalar_type(in.type) && meaning_has(in, {"hypothes", "null"})) return;
    static constexpr std::string_view kSide[] = {"greater", "bigger", "larger", "higher", "more",
                                                 "less", "smaller", "lower", "below", "above"};
    for (std::size_t i = 2; i < s.n; ++i) {
        if (!free_number_at(s, i) || s.tokens[i].value != 0.0) continue;
        const bool side = (word_at(s, i - 1, "than") &&
                           std::any_of(std::begin(kSide), std::end(kSide), [&](std::string_view w) { return word_at(s, i - 2, w); })) ||
                          word_at(s, i - 1, "below") || word_at(s, i - 1, "above");
        if (side) s.used[i] = true;
    }
}

// "What does the least-squares line predict?": a prediction asked of the
// same data that a sibling takes with a point to predict at is not this
// capability's answer; "predicting weight from length" only names the model.
void check_prediction_asked(ReadState& s) {
    const Procedure& p = s.procedure;
    auto predicts = [](std::string_view w) {
        return w == "predict" || w == "predicts" || w == "predicted" || w == "prediction" || w == "predictions" ||
               w == "forecast" || w == "forecasts";
    };
    auto own_word = [&](std::string_view w) {
        for (const std::string& k : p.keywords)
            if (lower_text(k).find(w) != std::string::npos) return true;
        return lower_text(p.name).find(w) != std::string::npos;
    };
    if (own_word("predict") || own_word("forecast")) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n && !at; ++i)
        if (is_word(s.tokens[i]) && predicts(s.tokens[i].lower)) at = i;
    // "What price for a 6-year-old car?": a question for the value at one
    // number asks for a prediction too.
    bool at_number = false;
    std::size_t lists = 0;
    for (const ProcedureInput& in : p.inputs)
        if (in.type == "vector" && s.placed.contains(in.symbol)) ++lists;
    for (std::size_t i = 1; i < s.n && !at && lists >= 2; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i] || percent_mark(s, i) > 0)
            continue;
        if (s.tokens[i - 1].text == "/" || s.tokens[i - 1].text == "=" || counts_the_pairs(s, i)) continue;
        if (asks_value_at_number(s, i)) at = i, at_number = true;
    }
    if (!at) return;
    for (std::size_t k = *at + 1; k < s.n && k <= *at + 5 && !at_number; ++k) {
        if (sentence_end(s.tokens[k])) break;
        if (word_at(s, k, "from") || word_at(s, k, "using")) return;
    }
    // Only where a sibling takes this capability's data and a point to predict at.
    for (const Procedure& sib : s.model.pack.procedures) {
        if (sib.key == p.key) continue;
        const bool point = std::any_of(sib.inputs.begin(), sib.inputs.end(),
                                       [](const ProcedureInput& in) { return meaning_has(in, {"value to predict at"}); });
        if (!point) continue;
        const bool covers = std::all_of(p.inputs.begin(), p.inputs.end(), [&](const ProcedureInput& in) {
            return std::any_of(sib.inputs.begin(), sib.inputs.end(), [&](const ProcedureInput& o) {
                return o.symbol == in.symbol && o.type == in.type;
            });
        });
        if (!covers) continue;
        s.doubt(fill2("the question asks for a prediction ('{}'), which {} gives", s.tokens[*at].text, sib.name));
        return;
    }
}

// A number said in several words was read as one token: what was used or
// spelled, and the table's words, go back to the words as written.
void to_written_places(ReadState& s, const std::vector<std::size_t>& origin) {
    std::vector<bool> used(s.tokens.size(), false), spelled(s.tokens.size(), false);
    for (std::size_t j = 0; j < s.n; ++j) {
        const std::size_t end = j + 1 < s.n ? origin[j + 1] : s.tokens.size();
        for (std::size_t k = origin[j]; k < end; ++k) {
            used[k] = s.used[j];
            spelled[k] = s.spelled[j];
        }
    }
    for (std::size_t& k : s.reading.table_tokens) k = origin[k];
    s.used = std::move(used);
    s.spelled = std::move(spelled);
    s.n = s.tokens.size();
}

}  // namespace

// Whether a verb of working follows within the clause at i ("8 of the 10
// lamps work", "3 of them are running").
bool parts_said_to_work(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kWork[] = {"work", "works", "working", "function", "functions", "functioning",
                                                 "operate", "operates", "operating", "operational", "running", "run"};
    for (std::size_t k = i; k < s.n && k <= i + 8; ++k) {
        if (sentence_end(s.tokens[k]) || s.tokens[k].text == ",") return false;
        if (is_word(s.tokens[k]) &&
            std::find(std::begin(kWork), std::end(kWork), s.tokens[k].lower) != std::end(kWork))
            return true;
    }
    return false;
}

// "stays up while at least 4 of them are alive", "safe as long as at least
// 7 hold": a count of parts set as the condition for a whole to keep
// working tells a k-out-of-n system, not a count of successes asked about.
void check_count_as_condition_of_whole(ReadState& s) {
    const bool counts_successes = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return in.type == "integer" && lower_text(in.meaning) == "number of successes";
    });
    if (!counts_successes) return;
    for (std::size_t i = 1; i + 1 < s.n; ++i) {
        if (!word_at(s, i, "at") || !word_at(s, i + 1, "least")) continue;
        const bool as_long_as = i >= 3 && word_at(s, i - 1, "as") && word_at(s, i - 2, "long") &&
                                (word_at(s, i - 3, "as") || word_at(s, i - 3, "so"));
        std::string cue;
        for (std::string_view w : {"while", "provided", "needs", "need", "requires", "require"})
            if (word_at(s, i - 1, w)) cue = std::string(w);
        if (as_long_as) cue = "as long as";
        // "lit if at least 8 of the 10 lamps work": "if" sets a condition of
        // the whole only when the parts counted are said to work.
        if (cue.empty() && (word_at(s, i - 1, "if") || word_at(s, i - 1, "when")) && parts_said_to_work(s, i + 2))
            cue = s.tokens[i - 1].lower;
        if (cue.empty()) continue;
        s.doubt(fill("the count after '{}' is the condition for a whole system to work, as in a k-out-of-n system", cue));
        return;
    }
}

// "ad spend in thousands was 2, 4, 6 ... predict for seven thousand": where
// the values are said to be in thousands and none is written at full size,
// an amount said "N thousand" is N of those thousands, as the values are.
void rescale_spelled_thousands(Tokens written, std::vector<QuestionToken>& merged, const std::vector<bool>& spelled,
                               const std::vector<std::size_t>& origin) {
    bool in_thousands = false;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const QuestionToken& t = written[i];
        if (t.kind == QuestionTokenKind::Number && std::abs(t.value) >= 1000.0) return;
        if (t.kind != QuestionTokenKind::Word) continue;
        const bool opens = i > 0 && written[i - 1].text == "(";
        if ((t.lower == "thousands" && ((i > 0 && written[i - 1].lower == "in") || opens)) ||
            (t.lower == "thousand" && opens))
            in_thousands = true;
    }
    if (!in_thousands) return;
    for (std::size_t i = 0; i < merged.size() && i < spelled.size(); ++i) {
        QuestionToken& t = merged[i];
        if (!spelled[i] || t.kind != QuestionTokenKind::Number || t.value < 1000.0 || std::fmod(t.value, 1000.0) != 0.0)
            continue;
        // The last word the number was said with.
        const std::size_t end = i + 1 < origin.size() ? origin[i + 1] : written.size();
        if (end == 0 || end > written.size() || written[end - 1].lower != "thousand") continue;
        t.value /= 1000.0;
        t.text = t.lower = shortest_text(t.value);
    }
}

// "fourteen minus three nine twenty two": inside a list said in words,
// "minus" (or "negative") before a number said in words is its sign, not a
// subtraction or a break between two lists. Only inside a run of at least
// four numbers said in words, so "ten minus three" stays as written.
void sign_spelled_negatives(std::vector<QuestionToken>& merged, std::vector<bool>& spelled,
                            std::vector<std::size_t>& origin) {
    if (merged.size() != spelled.size() || merged.size() != origin.size()) return;
    auto spelled_number = [&](std::size_t k) {
        return k < merged.size() && spelled[k] && merged[k].kind == QuestionTokenKind::Number;
    };
    auto sign_word = [&](std::size_t k) {
        return k < merged.size() && merged[k].kind == QuestionTokenKind::Word &&
               (merged[k].lower == "minus" || merged[k].lower == "negative");
    };
    auto comma = [&](std::size_t k) { return k < merged.size() && merged[k].text == ","; };
    std::vector<bool> negate(merged.size(), false);
    std::size_t i = 0;
    while (i < merged.size()) {
        // A run: numbers said in words, each perhaps after a sign word,
        // perhaps parted by commas.
        std::size_t k = i, count = 0, signs = 0;
        std::vector<std::size_t> signed_at;
        while (k < merged.size()) {
            std::size_t j = k;
            if (count > 0 && comma(j)) ++j;
            const bool sign = sign_word(j);
            if (sign) ++j;
            if (!spelled_number(j)) break;
            if (sign) signed_at.push_back(j - 1);
            ++count;
            k = j + 1;
        }
        signs = signed_at.size();
        if (count >= 4 && signs > 0 && signs < count)
            for (std::size_t at : signed_at) negate[at] = true;
        i = count > 0 ? k : i + 1;
    }
    if (std::none_of(negate.begin(), negate.end(), [](bool b) { return b; })) return;
    std::vector<QuestionToken> out;
    std::vector<bool> out_spelled;
    std::vector<std::size_t> out_origin;
    for (std::size_t k = 0; k < merged.size(); ++k) {
        if (negate[k]) {
            QuestionToken t = merged[k + 1];
            t.value = -t.value;
            t.text = t.lower = shortest_text(t.value);
            out.push_back(std::move(t));
            out_spelled.push_back(true);
            out_origin.push_back(origin[k]);
            ++k;
            continue;
        }
        out.push_back(merged[k]);
        out_spelled.push_back(spelled[k]);
        out_origin.push_back(origin[k]);
    }
    merged = std::move(out);
    spelled = std::move(out_spelled);
    origin = std::move(out_origin);
}

// "a 5-card hand from a 52-card deck": with no chance stated, a count may
// land in the chance of success. A chance above 1 was no chance written.
void check_chance_at_most_one(ReadState& s) {
    const ProcedureInput* p = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "number" && meaning_has(in, {"probability of success", "probability of the event on one trial"}))
            p = &in;
    if (!p) return;
    const auto it = s.placed.find(p->symbol);
    if (it == s.placed.end()) return;
    const InputValue& v = it->second;
    const double x = v.is_float() ? v.as_float() : v.is_int() ? static_cast<double>(v.as_int()) : 0.0;
    if (x > 1) s.doubt(p->symbol + " is a chance, but the number read for it is more than 1");
}

// "Before: 120, 131, 118 ... After: 112, 126, 119": two lists read as the
// rows of a table whose meaning fixes its shape ("2 x 2 table of paired
// counts") are no such table when their lengths differ from it.
void check_fixed_table_shape(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "matrix") continue;
        const std::vector<QuestionToken> m = tokenize_question(in.meaning);
        if (m.size() < 3 || m[0].kind != QuestionTokenKind::Number || m[2].kind != QuestionTokenKind::Number ||
            (m[1].lower != "x" && m[1].text != "*"))
            continue;
        for (const NamedInput& placed : s.reading.inputs) {
            if (placed.symbol != in.symbol) continue;
            const json::Value v = input_value_to_json(placed.value);
            const json::Array* rows = v.if_array();
            if (!rows || rows->empty() || !rows->front().is_array()) continue;
            const std::size_t cols = rows->front().if_array()->size();
            if (static_cast<double>(rows->size()) != m[0].value || static_cast<double>(cols) != m[2].value)
                s.doubt(in.symbol + " takes a " + shortest_text(m[0].value) + " x " + shortest_text(m[2].value) +
                        " table, and the values read form another");
        }
    }
}

// "Upstream: ...; downstream: ... Is there a difference?": two lists are a
// comparison of two samples, which a paired or a two-sample test answers as
// well as a test of several groups. A test of several groups given two is
// asked about, not chosen, unless the question names it.
void check_two_groups_of_several(ReadState& s) {
    std::size_t groups = 0, placed = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || !in.meaning.starts_with("group ")) continue;
        ++groups;
        if (s.placed.contains(in.symbol)) ++placed;
    }
    if (groups < 3 || placed != 2) return;
    const SaidWords q = said_words(s);
    // Short name words ("one", "way") are said for other reasons.
    for (const std::string& w : distinctive_word_set(s.procedure.name))
        if (char_count(w) >= 5 && says_name_word(s, q, w)) return;
    for (const std::string& k : s.procedure.keywords) {
        const std::vector<std::string> phrase = normalized_phrase(k);
        if (phrase.size() >= 2 && phrase != normalized_phrase("null hypothesis") && says_phrase(q, phrase)) return;
        if (phrase.size() == 1 && char_count(phrase[0]) >= 5 && q.words.contains(phrase[0])) return;
    }
    s.doubt("two samples are compared, and the question does not say by which test");
}

bool currency_sign_before_number(Tokens t, std::size_t i) {
    if (i + 1 >= t.size() || t[i].kind != QuestionTokenKind::Symbol) return false;
    const std::string& c = t[i].text;
    if (c != "$" && c != "\u00a3" && c != "\u20ac") return false;
    return t[i + 1].kind == QuestionTokenKind::Number && !t[i + 1].space_before;
}

// Single amounts only: a run of amounts ("$10 $20 $30", "£4.20, £3.80")
// is a list, whose readers take the signs as they stand.
bool says_money_amount(Tokens t) {
    bool any = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!currency_sign_before_number(t, i)) continue;
        if (i > 0 && (t[i - 1].kind == QuestionTokenKind::Number || t[i - 1].text == "," || t[i - 1].text == ";"))
            return false;
        if (i + 3 < t.size() && (t[i + 2].text == "," || t[i + 2].text == ";") && currency_sign_before_number(t, i + 3))
            return false;
        any = true;
    }
    return any;
}

// Another test of pairs the question names ("sign test on the weights
// before ... and after ..."), besides this one: its name tells which.
const Procedure* other_test_of_pairs_named(const ReadState& s) {
    const WordSet own = distinctive_word_set(s.procedure.name);
    for (const Procedure& p : s.model.pack.procedures) {
        if (p.key == s.procedure.key || std::find(p.keywords.begin(), p.keywords.end(), "paired") == p.keywords.end())
            continue;
        for (const std::string& w : distinctive_word_set(p.name))
            if (char_count(w) >= 4 && !own.contains(w) && (s.q.contains(w) || s.qn.contains(w))) return &p;
    }
    return nullptr;
}

// Lists measured twice on the same units say "paired" without the word,
// unless the question names another test of pairs: a test of pairs named by
// neither its name nor the word is then doubted.
void read_pairs_unnamed(ReadState& s, Tokens tokens) {
    if (s.q.contains("paired") || !writes_paired_measurements(tokens)) return;
    if (const Procedure* other = other_test_of_pairs_named(s)) {
        if (std::find(s.procedure.keywords.begin(), s.procedure.keywords.end(), "paired") != s.procedure.keywords.end())
            s.doubt("the question names " + other->name + ", another test of pairs");
        return;
    }
    s.q.insert("paired");
    s.qn.insert(normalize_word("paired"));
}

Reading read_question(const Model& model, const SearchIndex& index, const Procedure& procedure, Tokens tokens) {
    std::vector<bool> spelled(tokens.size(), false);
    std::vector<std::size_t> origin(tokens.size());
    for (std::size_t i = 0; i < origin.size(); ++i) origin[i] = i;
    std::vector<QuestionToken> with_numbers = with_spelled_numbers(tokens, spelled, origin);
    rescale_spelled_thousands(tokens, with_numbers, spelled, origin);
    if (!with_numbers.empty()) sign_spelled_negatives(with_numbers, spelled, origin);
    // Most questions write no count in words: they are read as they stand.
    // ("95 percent" said in words is read as digits, not flagged as spelled.)
    const bool any_spelled = !with_numbers.empty();
    // "falls below $43", "a mean of £46.20": a currency sign glued to a
    // number stands between the number and the words that place it; the
    // number is read without it.
    std::vector<QuestionToken> unsigned_money;
    if (says_money_amount(any_spelled ? Tokens(with_numbers) : tokens)) {
        const Tokens from = any_spelled ? Tokens(with_numbers) : tokens;
        std::vector<std::size_t> kept_origin;
        std::vector<bool> kept_spelled;
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (currency_sign_before_number(from, i)) continue;
            unsigned_money.push_back(from[i]);
            kept_origin.push_back(origin[i]);
            kept_spelled.push_back(i < spelled.size() && spelled[i]);
        }
        origin = std::move(kept_origin);
        spelled = std::move(kept_spelled);
    }
    ReadState s(model, index, procedure,
                !unsigned_money.empty() ? Tokens(unsigned_money) : any_spelled ? Tokens(with_numbers) : tokens);
    s.spelled = std::move(spelled);
    s.reading.key = procedure.key;
    for (const auto& [name, kind] : model.pack.kinds)
        if (!is_dimensionless(kind.dim)) s.units_descriptive = false;
    s.states_values = std::any_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
        return t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List;
    });
    s.q = to_set(question_words(tokens));
    s.qn = s.q;
    for (const std::string& w : s.q) s.qn.insert(normalize_word(w));
    read_pairs_unnamed(s, tokens);
    read_name_numbers(s);
    set_aside_digit_name_words(s);
    set_aside_code_numbers(s);
    set_aside_counts_of_deviations(s);
    set_aside_die_faces(s);
    set_aside_thousands_notes(s, tokens);
    set_aside_marked_labels(s);
    set_aside_value_an_interval_is_checked_against(s);
    set_aside_formula_and_setting_numbers(s);
    set_aside_claimed_numbers(s);
    set_aside_benchmark_of_result(s);
    set_aside_named_labels(s);
    set_aside_listed_group_names(s);
    read_critical_notation(s);
    read_freedom_from_two_sample_sizes(s);
    set_aside_tested_values_of_critical_value(s);
    read_equal_group_sizes(s);
    read_period_restated_in_units(s);
    read_failure_rate_per_stretch(s);
    read_design_notation(s);
    read_level_cells(s);
    read_level_words_around_values(s);
    read_named_level_cells(s);
    read_value_pairs(s);
    read_ratio_notation(s);
    read_percent_shares(s);
    read_level_phrases(s, true);
    if (!read_point_probabilities(s))
        read_probability_statements(s.procedure, s.tokens, s.used, s.placed, s.written, s.reading.doubts, s.qn);
    read_distribution_parameters(s.procedure, s.tokens, s.used, s.placed, s.written, s.reading.doubts, s.qn);
    read_calculator_call(s.procedure, s.tokens, s.used, s.placed, s.written, s.reading.doubts, s.qn);
    read_trial_statement(s);
    read_throws_and_face_count(s);
    read_claimed_values(s);
    read_one_minus_error_rates(s);
    set_aside_hatted_symbols(s);
    read_confidence_percent_unsigned(s);
    set_aside_null_zero(s);
    set_aside_one_sided_null_zero(s);
    read_fraction_chances(s);
    read_assignments(s);
    read_numbered_group_values(s);
    read_trim_share(s);
    read_lists(s);
    read_censored_positions(s);
    read_stated_correlation(s);
    read_count_tables(s);
    read_respective_values(s);
    read_population_phrases(s);
    read_population_with_part(s);
    read_population_parts(s);
    read_population_of_which(s);
    read_deck_of_cards(s);
    read_passive_draws(s);
    read_one_in_chances(s);
    read_trial_ordinals(s);
    read_trial_numbers(s);
    read_count_phrases(s);
    read_two_count_phrases(s);
    read_bound_phrases(s);
    read_size_phrases(s);
    read_freedom_pairs(s);
    read_freedom_pair_after_df(s);
    read_freedom_phrases(s);
    read_limit_ranges(s);
    read_confidence_phrases(s);
    read_tail_area_of_critical_value(s);
    read_confidence_fraction(s);
    read_usual_level_of_named_interval(s);
    read_fair_objects(s);
    read_fair_coin_proportion(s);
    read_reliability_phrases(s);
    read_redundant_system_story(s);
    read_standardized_value(s);
    read_percentile_ordinals(s);
    read_data_percentile_words(s);
    read_tail_shares(s);
    read_times_phrases(s);
    read_trials_over_stretch(s);
    read_level_phrases(s, false);
    read_level_a_test_is_run_at(s);
    read_comparison_values(s);
    read_tested_value_compared(s);
    read_reference_share(s);
    read_reference_fraction_word(s);
    read_margin_phrases(s);
    read_margin_as_bounded_error(s);
    read_margin_in_words(s);
    read_two_group_summaries(s);
    read_time_restated_in_brackets(s);
    read_time_phrases(s);
    read_per_group_sizes(s);
    read_counted_things(s);
    read_rate_per_counted_stretch(s);
    read_rate_over_stretch(s);
    read_rate_per_unit(s);
    read_mean_count_on_average(s);
    reclaim_list_sizes(s);
    read_two_values_as_list(s);
    read_planning_guess_beside_hint(s);
    read_planning_guess(s);
    read_no_planning_guess(s);
    read_freedom_from_table_shape(s);
    read_freedom_from_count(s);
    read_effect_in_spread_units(s);
    read_effect_from_difference(s);
    read_effect_from_two_means(s);
    read_freedom_from_layout(s);
    read_freedom_from_balanced_layout(s);
    read_fair_die_faces(s);
    read_plural_choice_after_from(s);
    read_interval_tails(s);
    set_aside_status_key(s);
    read_prediction_point(s);
    read_both_tails_said(s);
    set_aside_restated_inputs_of_critical_value(s);
    set_aside_assigned_size_of_critical_value(s);
    read_ordinal_before_misspelt_input(s);
    set_aside_restated_percent(s, false);
    set_aside_bracketed_asides(s);
    read_lottery_draw(s);
    read_free_numbers(s);
    read_none_of_counted_events(s);
    read_reference_fraction_word_after_counts(s);
    read_bare_level_beside_power(s);
    set_aside_restated_percent(s, true);
    read_lone_tail_area_of_critical_value(s);
    read_sample_mean_beside_size(s);
    read_value_left_for_z_score(s);
    read_mean_and_value_left_for_z_score(s);
    read_spelled_value_left_for_z_score(s);
    read_population_mean_left(s);
    check_variance_as_spread(s);
    check_rate_and_time_units(s);
    check_margin_as_proportion(s);
    check_stated_group_count(s);
    read_lone_after_list(s);
    check_lone_list_as_differences(s);
    read_count_from_share_of_size(s);
    // The words of the question as written, from here on.
    s.tokens = tokens;
    if (s.n != tokens.size()) to_written_places(s, origin);
    collect(s);
    check_counted_event(s);
    read_target(s);
    cumulative_when_asked(s);
    check_tail_share_as_value(s);
    read_failure_asked(s);
    check_outside_asked(s);
    check_other_outcome_asked(s);
    check_tested_parameter(s);
    check_unmentioned(s);
    check_siblings(s);
    check_exact_asked_of_large_sample(s);
    check_method_named_for_sibling(s);
    check_bracketed_name(s);
    check_chart_letter(s);
    check_alpha_as_level(s);
    check_confidence_below_half(s);
    check_blocks_said(s);
    check_design_size(s);
    check_whole_population_said(s);
    check_sample_said(s);
    check_other_ordinal_of_keyword(s);
    check_one_sample_named(s);
    check_two_sample_named(s);
    check_whole_sample_sizes(s);
    check_two_groups_of_several(s);
    check_chance_at_most_one(s);
    check_fixed_table_shape(s);
    check_count_as_condition_of_whole(s);
    check_prediction_asked(s);
    read_asked_phrase(s);
    check_weight_as_measure(s);
    mark_complement_negations(s);
    return std::move(s.reading);
}

}  // namespace qv
