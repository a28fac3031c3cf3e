#include "ask/read_question.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/number_readers.h"
#include "runtime/methods_unicode.h"
#include "search/form_match.h"
#include "search/values.h"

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
    Reading reading;
    WordSet q;  // question words

    ReadState(const Model& m, const SearchIndex& ix, const Procedure& p, Tokens t)
        : model(m), index(ix), procedure(p), tokens(t), n(t.size()), used(t.size(), false) {}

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

// Values written as symbol = value.
void read_assignments(ReadState& s) {
    if (s.n < 3) return;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t) || (s.tokens[i + 1].text != "=" && s.tokens[i + 1].text != ":")) continue;
        const QuestionToken& v = s.tokens[i + 2];
        const ProcedureInput* in = input_by_symbol(s.procedure, t);
        if (!in) {
            if (s.index.input_symbols.contains(t.lower) &&
                (v.kind == QuestionTokenKind::Number || v.kind == QuestionTokenKind::List)) {
                s.used[i + 2] = true;
                ++s.reading.unread;
            }
            continue;
        }
        const auto unit = read_unit_text(s.tokens, i + 2);
        const bool dimensional = input_is_dimensional(s.model, *in);
        std::optional<InputValue> taken;
        if (v.kind == QuestionTokenKind::Word) {
            if (in->type == "choice" || in->type == "text") {
                bool ends = i + 3 >= s.n;
                if (!ends) {
                    const QuestionToken& next = s.tokens[i + 3];
                    ends = next.lower == "and" || (next.text.size() == 1 && std::string_view("!,.;?").find(next.text[0]) != std::string_view::npos);
                }
                if (ends) taken = InputValue::text(v.text);
                else s.doubt(fill("{} is written as an expression this reader does not read", in->symbol));
            }
        } else if (v.kind == QuestionTokenKind::Number) {
            if (is_scalar_type(in->type)) {
                if (dimensional) {
                    const Kind* k = find_kind(s.model.pack, in->kind);
                    if (unit && dims_equal(unit->unit.dim, k->dim)) {
                        for (std::size_t j = i + 3; j <= i + 2 + unit->tokens && j < s.n; ++j) s.used[j] = true;
                        taken = InputValue::text(v.text + " " + unit->text);
                    } else {
                        s.doubt(fill("{} needs a unit of its kind", in->symbol));
                    }
                } else if (unit && !is_dimensionless(unit->unit.dim)) {
                    s.doubt(fill("{} is a pure number, but a unit is written after it", in->symbol));
                } else if (i + 3 < s.n && s.tokens[i + 3].text == "%") {
                    s.used[i + 3] = true;
                    taken = InputValue::real(v.value / 100.0);
                } else {
                    taken = InputValue::real(v.value);
                }
            }
        } else if (v.kind == QuestionTokenKind::List) {
            if (!is_scalar_type(in->type))
                if (auto pv = list_value(v.text)) taken = InputValue::of_json(std::move(*pv));
        }
        if (!taken) continue;
        if (s.placed.contains(in->symbol)) s.doubt(fill("{} is given twice", in->symbol));
        s.placed.insert_or_assign(in->symbol, std::move(*taken));
        s.used[i] = s.used[i + 1] = s.used[i + 2] = true;
    }
}

bool fits(const json::Value& list, const ProcedureInput& in) {
    const std::size_t depth = array_depth(list);
    if (in.type == "vector") return depth == 1;
    return (in.type == "matrix" || in.type == "edges") && depth == 2;
}

// Lists: bracket groups and runs of numbers, given to the list inputs.
void read_lists(ReadState& s) {
    const auto& inputs = s.procedure.inputs;
    const bool has_list_input = std::any_of(inputs.begin(), inputs.end(), [](const ProcedureInput& in) {
        return in.type == "vector" || in.type == "matrix" || in.type == "edges";
    });
    std::size_t paren_groups = 0;
    for (const QuestionToken& t : s.tokens)
        if (t.kind == QuestionTokenKind::List && t.text.starts_with("(")) ++paren_groups;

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
        std::vector<std::size_t> run{i};
        std::size_t j = i;
        // Numbers separated by blanks alone ("median of 3 9 4 1") also make a
        // run, as long as the run has no comma.
        bool blank_run = true;
        while (true) {
            std::size_t k = j + 1;
            bool comma = false;
            if (k < s.n && s.tokens[k].text == ",") { comma = true; blank_run = false; ++k; }
            bool after_and = false;
            if (k < s.n && is_word(s.tokens[k]) && s.tokens[k].lower == "and") {
                ++k;
                if (k + 1 < s.n && s.tokens[k + 1].text == ",") break;
                after_and = true;
            } else if (!comma && !(blank_run && k < s.n && s.tokens[k].space_before)) {
                break;
            }
            if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number || s.used[k]) break;
            if (run.size() >= 2000) break;
            run.push_back(k);
            if (after_and) break;
            j = k;
        }
        if (run.size() < 3) continue;
        json::Value arr = json::Value::array();
        for (std::size_t k : run) {
            arr.push_back(json::Value(s.tokens[k].value));
            s.used[k] = true;
        }
        s.found.emplace_back(i, std::move(arr));
    }

    std::vector<const ProcedureInput*> lists = unfilled_list_inputs(inputs, s.placed);
    auto& found = s.found;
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
            for (auto [r, c] : al.pairs) s.placed.insert_or_assign(lists[c]->symbol, InputValue::of_json(found[r].second));
            found.clear();
            return;
        }
        if (any_positive) s.doubt("which list is which is not clear from the words before them");
    }
    std::size_t p = 0;
    for (auto& [at, value] : found) {
        while (true) {
            if (p >= lists.size()) { ++s.reading.unread; break; }
            const ProcedureInput& in = *lists[p];
            if (fits(value, in)) {
                s.placed.insert_or_assign(in.symbol, InputValue::of_json(value));
                ++p;
                break;
            }
            if (!in.required) { ++p; continue; }
            ++s.reading.unread;
            break;
        }
    }
}

WordSet output_set_with_symbol_parts(const ProcedureOutput& o) {
    WordSet set;
    add_words(set, o.meaning);
    for (const std::string& part : split_at(lower_text(o.symbol), '_'))
        if (!part.empty()) set.insert(normalize_word(part));
    return set;
}

// Integers beyond the 64-bit range stay floats, so that coercion refuses
// them in words instead of reading a saturated integer.
InputValue integer_value(double x) {
    if (x >= -9223372036854775808.0 && x < 9223372036854775808.0) return InputValue::integer(static_cast<int64_t>(x));
    return InputValue::real(x);
}

// Free numbers by the words around them, then the choices.
void read_free_numbers(ReadState& s) {
    struct Free {
        std::size_t index;
        std::optional<UnitText> unit;
        bool percent;
        std::vector<WeightedWord> context;
    };
    std::vector<Free> free;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        if (i > 0 && s.tokens[i - 1].text == "^") continue;
        Free f{i, read_unit_text(s.tokens, i), i + 1 < s.n && s.tokens[i + 1].text == "%", {}};
        const std::size_t extra = f.percent ? 1 : (f.unit ? f.unit->tokens : 0);
        f.context = context_words(s.tokens, s.n, i, extra);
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
            m[r][c] = context_score(free[r].context, scalar_words[c], s.index.idf);
        }
    }
    Alignment al = align_words(m, 1.5f);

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
            ok = ok && (in.type != "integer" || x == std::trunc(x));
            ok = ok && (!f.unit || is_dimensionless(f.unit->unit.dim));
            if (ok) {
                for (const std::string& w : content_words(in.meaning))
                    if (!is_generic_data_word(w) && char_count(w) != 1) { ok = false; break; }
            }
            if (ok) {
                for (const ProcedureOutput& o : s.procedure.outputs) {
                    WordSet set;
                    add_words(set, o.meaning);
                    if (context_score(f.context, set, s.index.idf) != 0.0f) { ok = false; break; }
                }
            }
            if (ok) {
                al.pairs.emplace_back(r, c);
                al.open_rows.clear();
            }
        }
    }
    s.reading.unread += al.open_rows.size();

    for (auto [r, c] : al.pairs) {
        const Free& f = free[r];
        const ProcedureInput& in = *scalars[c];
        const float own = context_score(f.context, scalar_words[c], s.index.idf);
        for (const ProcedureOutput& o : s.procedure.outputs) {
            if (context_score(f.context, output_set_with_symbol_parts(o), s.index.idf) > own) {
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
        if (input_is_dimensional(s.model, in) && f.unit) {
            value = InputValue::text(t.text + " " + f.unit->text);
        } else if (f.percent && lower_text(in.meaning).find("percent") == std::string::npos) {
            value = InputValue::real(t.value / 100.0);
        } else if (in.type == "integer") {
            value = integer_value(t.value);
        } else {
            value = InputValue::real(t.value);
        }
        s.placed.insert_or_assign(in.symbol, std::move(value));
    }

    // Choices written in the question's words.
    const std::vector<std::string> qwords = question_words(s.tokens);
    for (const ProcedureInput* in : unfilled_choice_inputs(s.procedure.inputs, s.placed)) {
        std::vector<const std::string*> matches;
        for (const std::string& choice : in->choices) {
            const std::vector<std::string> pw = phrase_words(choice);
            if (pw.empty() || pw.size() > qwords.size()) continue;
            for (std::size_t at = 0; at + pw.size() <= qwords.size(); ++at) {
                if (std::equal(pw.begin(), pw.end(), qwords.begin() + static_cast<std::ptrdiff_t>(at))) {
                    matches.push_back(&choice);
                    break;
                }
            }
        }
        if (matches.size() == 1) s.placed.insert_or_assign(in->symbol, InputValue::text(*matches[0]));
        else if (matches.size() > 1) s.doubt(fill("several values of {} are written", in->symbol));
    }
}

// Inputs into the reading in declaration order; needs; optional inputs the
// question mentions without a value.
void collect(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (auto it = s.placed.find(in.symbol); it != s.placed.end()) {
            s.reading.inputs.push_back(NamedInput{in.symbol, it->second});
            continue;
        }
        if (in.required) {
            s.reading.needs.push_back(in.symbol);
            continue;
        }
        if (in.type == "choice") continue;
        for (const std::string& w : content_words(in.meaning)) {
            if (is_generic_data_word(w)) continue;
            if (s.q.contains(w) && s.rare(w)) {
                s.doubt(fill2("the question mentions '{}' of the optional input {}, which is not read", w, in.symbol));
                break;
            }
        }
    }
}

const ProcedureOutput* output_of(const Procedure& p, const std::optional<std::string>& symbol) {
    if (!symbol) return nullptr;
    for (const ProcedureOutput& o : p.outputs)
        if (o.symbol == *symbol) return &o;
    return nullptr;
}

// The asked output and whether the question names its variant.
void read_target(ReadState& s) {
    s.reading.target = read_asked_output(s.procedure, s.tokens);
    if (!s.reading.target) {
        s.doubt("the question does not name a result this capability gives");
        return;
    }
    const ProcedureOutput* o = output_of(s.procedure, s.reading.target);
    if (!o) return;
    const auto toks = tokenize_question(o->meaning);
    const std::vector<std::string> head = quantity_phrase(toks, toks.size(), 0, toks.size()).head;
    for (std::size_t k = 0; k + 1 < head.size(); ++k) {
        const std::vector<std::string> parts = hyphen_parts(head[k]);
        std::size_t pos = 0;
        if (auto w = next_distinctive_word(parts, pos, s.q)) {
            s.doubt(fill("the result is the '{}' one, which the question does not say", *w));
            return;
        }
    }
}

// Acronyms, operators and rare words of the asked clause that this
// capability's document never holds.
void check_unmentioned(ReadState& s) {
    std::size_t doc = s.index.documents.size();
    for (std::size_t d = 0; d < s.index.documents.size(); ++d)
        if (s.index.documents[d].key == s.procedure.key) { doc = d; break; }
    if (doc == s.index.documents.size()) return;
    auto mentioned = [&](std::string_view w) { return word_in_groups(s.index.documents, doc, w); };
    const std::string tmpl = "the question asks about '{}', which this capability does not mention";
    for (const QuestionToken& t : s.tokens) {
        if (!is_word(t) || !is_acronym(t, true)) continue;
        const std::string w = normalize_word(t.lower);
        if (s.index.idf.contains(w) && !mentioned(w)) {
            s.doubt(fill(tmpl, w));
            return;
        }
    }
    const auto [start, end] = question_verb_span(s.tokens);
    for (std::size_t i = start; i < end && i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind == QuestionTokenKind::Symbol) {
            if (t.text == "/" || t.text == "+" || t.text == "*" || t.text == "|") {
                s.doubt(fill(tmpl, t.text));
                return;
            }
            continue;
        }
        if (!is_word(t)) continue;
        const bool acronym = is_acronym(t, false);
        for (const std::string& p : split_at(t.lower, '-')) {
            if (char_count(p) < 2) continue;
            if (acronym || is_arithmetic_word(p)) {
                if (!mentioned(p)) {
                    s.doubt(fill(tmpl, p));
                    return;
                }
            } else if (s.rare(p) && !mentioned(p)) {
                s.doubt(fill(tmpl, p));
                return;
            }
        }
    }
}

// A sibling of the same input kinds whose name differs by a word the
// question does not say.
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
    const WordSet own = distinctive_word_set(p.name);
    std::size_t examined = 0;
    for (std::string_view key : keys) {
        if (key == p.key) continue;
        if (examined++ >= 64) break;
        const Procedure* sib = find_capability(s.model.pack.procedures, key);
        if (!sib) continue;
        const WordSet theirs = distinctive_word_set(sib->name);
        std::vector<std::string_view> d;
        for (const std::string& w : own)
            if (!theirs.contains(w)) d.push_back(w);
        if (d.empty()) continue;
        sort_text_refs(d);
        const bool told = std::any_of(d.begin(), d.end(), [&](std::string_view w) { return s.q.contains(w); });
        if (s.q.empty() || !told) {
            s.doubt(fill2("the question does not say '{}', which tells this capability from {}", d[0], sib->name));
            return;
        }
    }
}

// The asked phrase, the own score, and the asked words against this
// capability's words.
void read_asked_phrase(ReadState& s) {
    const Procedure& p = s.procedure;
    const auto [start, end] = question_verb_span(s.tokens);
    const std::size_t begin =
        s.n > 0 && is_word(s.tokens[start]) && is_question_verb(s.tokens[start].lower) ? start + 1 : start;
    QuantityPhrase phrase;
    if (!asked_quantity_words(s.tokens).empty()) phrase = quantity_phrase(s.tokens, s.n, begin, end);
    if (phrase.head.empty()) s.doubt("the question does not say which quantity it asks for");

    WordSet asked;
    for (const std::string& w : phrase.head) add_distinctive_word(asked, w);
    for (const std::string& w : phrase.qualifier) add_distinctive_word(asked, w);
    if (s.reading.target) {
        WordSet target_set;
        for (const ProcedureOutput& o : p.outputs) {
            if (o.symbol != *s.reading.target) continue;
            add_words(target_set, o.meaning);
            target_set.insert(normalize_word(lower_text(o.symbol)));
        }
        const std::size_t c = overlap_count(asked, target_set);
        s.reading.own_score = static_cast<float>(c) + (*s.reading.target == p.primary ? 1.5f : 0.0f);
        for (const ProcedureInput& in : p.inputs) {
            if (overlap_count(input_words(in), asked) > c) {
                s.doubt(fill("the asked quantity is the input {}", in.symbol));
                break;
            }
        }
    }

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
        auto passes = [&](const std::string& part) {
            const std::string nn = normalize_word(part);
            return char_count(nn) < 3 || is_stop_word(nn) || is_generic_data_word(nn) || v.contains(nn);
        };
        for (const std::string& h : phrase.head) {
            const std::string nn = normalize_word(h);
            if (is_stop_word(nn) || is_generic_data_word(nn)) continue;
            if (char_count(nn) < 3) {
                s.doubt(fill("the asked quantity is written as the symbol '{}'", nn));
                break;
            }
            if (v.contains(nn)) continue;
            if (h.find('-') != std::string::npos) {
                const auto parts = split_at(h, '-');
                if (std::all_of(parts.begin(), parts.end(), passes)) continue;
            }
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
        for (const std::string& w : phrase.qualifier) {
            for (const std::string& part : hyphen_parts(w)) {
                if (is_stop_word(part) || is_generic_data_word(part)) continue;
                if (!o_set.contains(part)) {
                    s.doubt(fill("the question asks about a result of '{}', which this capability does not name", part));
                    return;
                }
            }
        }
    }
}

}  // namespace

Reading read_question(const Model& model, const SearchIndex& index, const Procedure& procedure, Tokens tokens) {
    ReadState s(model, index, procedure, tokens);
    s.reading.key = procedure.key;
    s.q = to_set(question_words(tokens));
    read_assignments(s);
    read_lists(s);
    read_free_numbers(s);
    collect(s);
    read_target(s);
    check_unmentioned(s);
    check_siblings(s);
    read_asked_phrase(s);
    return std::move(s.reading);
}

}  // namespace qv
