/*
 * Turns a tokenized question into candidate readings of the formulas a search has ranked.
 * analyse_question first gathers what holds for the question whatever the formula: its words,
 * situation tags, stated quantities, notes and the label of the asked quantity. read_formula then
 * tests one formula against that shared analysis, picks the target symbol, places the quantities
 * on the other symbols and records needs and doubts, or gives nothing when the formula cannot fit.
 * read_with_form drives both over the ranked documents and hands back the readings together with
 * the question's notes. The steps inside the analysis depend on each other, because tags are drawn
 * from quantities and some notes from tags.
 */
#include "ask/form_guided.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "ask/values.h"
#include "runtime/text.h"
#include "search/tokens.h"

namespace qv {

namespace {

constexpr std::string_view kUnnamedNote = "the asked quantity is not named";
constexpr std::string_view kRoleDefaultNote = "the wording sets which state a stated quantity belongs to";
constexpr std::string_view kListNote = "a list of values";

std::string wording_note(std::string_view phrase) {
    return "the wording '" + std::string(phrase) + "' is not read by this reader";
}

// The wording rules of the model. A key whose value has another shape than
// the reader expects counts as absent.
const json::Value* terms_list(const Pack& pack, std::string_view key) {
    const json::Value* v = pack.terms.find(key);
    return v && v->is_array() ? v : nullptr;
}

std::span<const json::Value> terms_items(const Pack& pack, std::string_view key) {
    // A missing list becomes an empty span, so callers can loop over a key without testing for it.
    const json::Value* v = terms_list(pack, key);
    return v ? v->items() : std::span<const json::Value>();
}

// A member that is missing or not a text reads as `absent`.
std::string text_member(const json::Value& obj, std::string_view key, std::string_view absent = {}) {
    const json::Value* v = obj.find(key);
    if (!v) return std::string(absent);
    // `absent` stands in only for a missing member; one that is present but not a text gives an
    // empty string.
    const std::string* s = v->if_string();
    return s ? *s : std::string();
}

// Only numerators are compared, since a ratio with numerator 0 is zero whatever its denominator.
bool all_zero(const Dims& d) {
    return std::all_of(d.begin(), d.end(), [](const DimRatio& r) { return r.num == 0; });
}

// One-word phrases of at least 6 bytes are also found as the start of a
// question word ("temperature" in "temperatures").
bool found_or_prefixed(const std::vector<std::string>& phrase, const std::vector<std::string>& words) {
    if (phrase_found(phrase, words)) return true;
    // The length limit keeps short words from matching as prefixes: "speed" has 5 bytes and must
    // appear as a whole word, while "pressure" with 8 also matches "pressures".
    if (phrase.size() != 1 || phrase[0].size() < 6) return false;
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return w.starts_with(phrase[0]); });
}

// Wording this reader does not read.
void wording_notes(const Pack& pack, const std::vector<std::string>& words, std::vector<std::string>& notes) {
    // These phrases must appear with exactly the words of the question, without the prefix match
    // used for the two keys below.
    for (const json::Value& v : terms_items(pack, "unsupported")) {
        const std::string* s = v.if_string();
        if (s && phrase_found(phrase_words(*s), words)) notes.push_back(wording_note(*s));
    }
    for (std::string_view key : {"sign", "refine"}) {
        for (const json::Value& v : terms_items(pack, key)) {
            const std::string* s = v.if_string();
            if (s && found_or_prefixed(phrase_words(*s), words)) notes.push_back(wording_note(*s));
        }
    }
}

// The numbers of the question with their units.
void stated_quantities(Tokens tokens, QuestionAnalysis& a) {
    // The index moves by hand because a quantity can span several tokens.
    for (std::size_t i = 0; i < tokens.size();) {
        const QuestionToken& t = tokens[i];
        if (t.kind == QuestionTokenKind::List) {
            a.notes.emplace_back(kListNote);
            ++i;
            continue;
        }
        // An exponent (the 3 of 10 ^ 3) is not a quantity.
        if (t.kind != QuestionTokenKind::Number || (i > 0 && tokens[i - 1].text == "^")) {
            ++i;
            continue;
        }
        StatedQuantity q;
        std::size_t u = 0;
        if (auto unit = read_unit_text(tokens, i)) {
            u = unit->tokens;
            q.text = t.text + " " + unit->text;
            q.dims = unit->unit.dim;
        } else {
            q.text = t.text;
        }
        // The words around the quantity are kept for read_formula, which scores them against the
        // words of each symbol to tell apart symbols of equal dimensions.
        q.context = context_words(tokens, tokens.size(), i, u);
        a.quantities.push_back(std::move(q));
        // Steps over the number and its unit together, so a number with a two-token unit moves the
        // index by 3 and nothing inside the unit is read as a quantity of its own.
        i += u + 1;
    }
}

// Tags of the kinds whose dimensions a stated quantity has.
void kind_tags(const Pack& pack, QuestionAnalysis& a) {
    // Needs the stated quantities to be filled in already, as a tag is set only when one of them
    // has the dimensions of the kind.
    const json::Value* kt = pack.terms.find("kind_tags");
    if (!kt || !kt->is_object() || pack.kinds.empty()) return;
    for (const json::Member& m : kt->members()) {
        const Kind* kind = find_kind(pack, m.key);
        // A dimensionless kind is passed over, otherwise any quantity without dimensions would set
        // its tag.
        if (!kind || all_zero(kind->dim)) continue;
        const bool stated = std::any_of(a.quantities.begin(), a.quantities.end(),
                                        [&](const StatedQuantity& q) { return q.dims == kind->dim; });
        if (!stated) continue;
        const std::string* tag = m.value.if_string();
        a.tags.insert(tag ? *tag : std::string());
    }
}

// The asked words and the label that names them.
void asked_quantity(const Pack& pack, Tokens tokens, QuestionAnalysis& a) {
    // Kept in question order and unnormalized for the label search, which needs consecutive words;
    // a.asked_words holds the normalized set without stop words for the overlap counts.
    std::vector<std::string> asked;
    const std::size_t start = question_verb_span(tokens).first;
    // "how" goes in front so that a label phrase beginning with it can be found as one run with
    // the words that follow.
    if (start < tokens.size() && tokens[start].lower == "how") asked.emplace_back("how");
    for (const std::string& w : asked_quantity_words(tokens))
        for (std::string& part : split_at(w, '-'))
            if (!part.empty()) asked.push_back(std::move(part));
    for (const std::string& w : asked) {
        std::string n = normalize_word(w);
        if (!is_stop_word(n)) a.asked_words.insert(std::move(n));
    }

    using Label = std::tuple<std::string_view, std::string_view, std::string_view>;
    std::vector<Label> labels;
    labels.reserve(pack.labels.size());
    for (const auto& [phrase, pair] : pack.labels) labels.emplace_back(phrase, pair.first, pair.second);
    // A fixed order makes the result repeatable. It matters when two equally long phrases name the
    // same kind and role: the first one supplies best_words and so decides which asked words stay
    // open.
    std::stable_sort(labels.begin(), labels.end(), [](const Label& x, const Label& y) {
        if (std::get<0>(x) != std::get<0>(y)) return bytes_before(std::get<0>(x), std::get<0>(y));
        if (std::get<1>(x) != std::get<1>(y)) return bytes_before(std::get<1>(x), std::get<1>(y));
        return bytes_before(std::get<2>(x), std::get<2>(y));
    });

    // The longest label phrase found wins. Two phrases of that length with different kind or role
    // are a conflict, but a longer phrase met later clears it: two one-word labels that disagree
    // no longer matter once a two-word label matches.
    std::size_t best_len = 0;
    const Label* best = nullptr;
    std::vector<std::string> best_words;
    bool conflict = false;
    for (const Label& l : labels) {
        std::vector<std::string> w = phrase_words(std::get<0>(l));
        if (w.empty() || w.size() < best_len || !phrase_found(w, asked)) continue;
        if (w.size() > best_len) {
            best_len = w.size();
            best = &l;
            best_words = std::move(w);
            conflict = false;
        } else if (std::get<1>(l) != std::get<1>(*best) || std::get<2>(l) != std::get<2>(*best)) {
            conflict = true;
        }
    }
    // An unresolved conflict leaves asked_label empty, and read_formula then refuses every
    // formula.
    if (conflict) best = nullptr;
    if (best) a.asked_label.emplace(std::get<1>(*best), std::get<2>(*best));

    // Asked words outside the winning phrase stay open, and uncovered_asked_word later checks them
    // against the chosen target. Without a label, nothing is taken out except "how".
    WordSet label_words;
    if (best)
        for (const std::string& w : best_words) label_words.insert(normalize_word(w));
    for (const std::string& w : a.asked_words)  // a WordSet walks in ascending byte order
        if (!label_words.contains(w) && w != "how") a.open_asked_words.push_back(w);
}

WordSet word_set(std::string_view text) {
    WordSet out;
    for (std::string& w : content_words(text)) out.insert(std::move(w));
    return out;
}

// A symbol whose kind is not in the pack fits no dimensions.
bool same_dims_as_kind(const Pack& pack, const FormulaSymbol& s, const Dims& dims) {
    const Kind* k = find_kind(pack, s.kind);
    return k && k->dim == dims;
}

// The symbol the question asks for.
const FormulaSymbol* target_symbol(const Formula& f, const QuestionAnalysis& a) {
    // The caller must have checked that asked_label is set; read_formula does so first. The role
    // "plain" accepts a symbol of any role, while another role must match exactly.
    const auto& [kind, role] = *a.asked_label;
    std::vector<const FormulaSymbol*> candidates;
    for (const FormulaSymbol& s : f.symbols)
        if (s.kind == kind && (role == "plain" || s.role == role)) candidates.push_back(&s);
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1) return candidates.front();
    // Several symbols of the asked kind are told apart by how many asked words their descriptions
    // share. The best count must be above zero and unequal to the second: counts 2 and 1 choose
    // the first symbol, while 1 and 1 or 0 and 0 choose none. counts[1] exists because a single
    // candidate has already returned.
    std::vector<std::pair<std::size_t, const FormulaSymbol*>> counts;
    for (const FormulaSymbol* s : candidates) counts.emplace_back(overlap_count(a.asked_words, word_set(s->desc)), s);
    std::stable_sort(counts.begin(), counts.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    if (counts[0].first > 0 && counts[0].first != counts[1].first) return counts[0].second;
    return nullptr;
}

std::string blanks_for_underscores(std::string s) {
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}

// The first open asked word that the target does not cover.
std::optional<std::string> uncovered_asked_word(const FormulaSymbol& target, const QuestionAnalysis& a) {
    // The target covers a word through its description or through a part of its kind or role split
    // at underscores. Generic data words are never reported.
    if (a.open_asked_words.empty()) return std::nullopt;
    WordSet covered = word_set(target.desc);
    for (const std::string& part : split_at(target.kind, '_')) covered.insert(normalize_word(part));
    for (const std::string& part : split_at(target.role, '_')) covered.insert(normalize_word(part));
    for (const std::string& w : a.open_asked_words)
        if (!covered.contains(w) && !is_generic_data_word(w)) return w;
    return std::nullopt;
}

}  // namespace

// Finds the phrase as consecutive words in the same order. The test for an empty phrase is needed
// because std::search reports an empty pattern as found at the start.
bool phrase_found(const std::vector<std::string>& phrase, const std::vector<std::string>& words) {
    if (phrase.empty() || phrase.size() > words.size()) return false;
    return std::search(words.begin(), words.end(), phrase.begin(), phrase.end()) != words.end();
}

// The order of the calls counts: kind_tags reads the quantities, and the role default notes need
// the tags from both the context phrases and the kinds.
QuestionAnalysis analyse_question(const Model& model, Tokens tokens) {
    const Pack& pack = model.pack;
    QuestionAnalysis a;
    a.question_words = question_words(tokens);
    wording_notes(pack, a.question_words, a.notes);
    for (const json::Value& c : terms_items(pack, "context"))
        if (phrase_found(phrase_words(text_member(c, "phrase")), a.question_words)) a.tags.insert(text_member(c, "tag"));
    stated_quantities(tokens, a);
    kind_tags(pack, a);
    for (const json::Value& t : terms_items(pack, "role_default_tags")) {
        const std::string* s = t.if_string();
        if (a.tags.contains(s ? *s : std::string())) a.notes.emplace_back(kRoleDefaultNote);
    }
    asked_quantity(pack, tokens, a);
    return a;
}

// Gives no reading when the question has no label, no single target can be chosen, an excluded tag
// is set or a stated quantity finds no symbol. Lesser gaps keep the reading: an unstated situation
// becomes a doubt and a missing value becomes a need.
std::optional<Reading> read_formula(const Model& model, const SearchIndex& index, const QuestionAnalysis& a,
                                    const Formula& formula, float score) {
    const Pack& pack = model.pack;
    Reading r;
    r.key = formula.key;
    if (!a.asked_label) return std::nullopt;
    const FormulaSymbol* target = target_symbol(formula, a);
    if (!target) return std::nullopt;
    r.target = target->name;

    for (const std::string& tag : formula.requires_tags)
        if (!a.tags.contains(tag)) r.doubts.push_back("the situation '" + blanks_for_underscores(tag) + "' is not stated");
    for (const std::string& tag : formula.excludes)
        if (a.tags.contains(tag)) return std::nullopt;

    // The target is left out, so a stated quantity can never be placed on the symbol being asked
    // for.
    std::vector<const FormulaSymbol*> others;
    for (const FormulaSymbol& s : formula.symbols)
        if (s.name != target->name) others.push_back(&s);

    // The words of each other symbol: its description and the labels of its kind and role.
    std::vector<WordSet> words;
    // Adds one set per symbol in the order of `others`, because words[c] and others[c] must
    // describe the same symbol below.
    for (const FormulaSymbol* s : others) {
        WordSet set = word_set(s->desc);
        for (const auto& [phrase, pair] : pack.labels)
            if (pair.first == s->kind && pair.second == s->role)
                for (std::string& w : content_words(phrase)) set.insert(std::move(w));
        words.push_back(std::move(set));
    }

    // Rows are stated quantities and columns are the other symbols. A cell stays 0 where the
    // dimensions differ.
    std::vector<std::vector<float>> matrix(a.quantities.size(), std::vector<float>(others.size(), 0.0f));
    if (!a.quantities.empty() && !others.empty() && !pack.kinds.empty()) {
        for (std::size_t q = 0; q < a.quantities.size(); ++q) {
            const Dims& dims = a.quantities[q].dims;
            std::size_t fitting = 0;
            for (const FormulaSymbol* s : others) fitting += same_dims_as_kind(pack, *s, dims) ? 1 : 0;
            for (std::size_t c = 0; c < others.size(); ++c) {
                if (!same_dims_as_kind(pack, *others[c], dims)) continue;
                float cell = context_score(a.quantities[q].context, words[c], index.idf);
                // When only one symbol has the dimensions of the quantity, the unit alone points
                // to it, so a context score of 0.3 becomes 1.3 and weak wording matters less.
                if (fitting == 1) cell += 1.0f;
                matrix[q][c] = cell;
            }
        }
    }
    const Alignment placed = align_words(matrix, 1.25f);
    // A formula with no place for a number the question states is refused, rather than answered
    // with that number ignored.
    if (!placed.open_rows.empty()) return std::nullopt;

    std::unordered_map<std::string, InputValue> values;
    for (const auto& [q, c] : placed.pairs) values.insert_or_assign(others[c]->name, InputValue::text(a.quantities[q].text));

    if (!others.empty()) {
        // Implied values come after the stated ones and skip symbols that already have a value, so
        // a stated quantity wins over an implied one and an earlier rule over a later one. The
        // break lets each rule fill at most one symbol.
        for (const json::Value& e : terms_items(pack, "implied")) {
            if (!phrase_found(phrase_words(text_member(e, "phrase")), a.question_words)) continue;
            const std::string kind = text_member(e, "kind");
            const std::string role = text_member(e, "role", "plain");
            for (const FormulaSymbol* s : others) {
                if (s->kind != kind || s->role != role || values.contains(s->name)) continue;
                const json::Value* v = e.find("value");
                const double x = v && v->is_number() ? v->if_number()->to_double() : std::nan("");
                values.insert_or_assign(s->name, InputValue::text(float_repr(x) + " " + text_member(e, "unit")));
                break;
            }
        }
    }

    for (const FormulaSymbol* s : others) {
        if (values.contains(s->name)) continue;
        // A default spares the question from stating the value, unless one of the tags in its
        // `unless` list is set; then the symbol is needed like one without a default.
        bool needed = !s->default_value;
        if (s->default_value)
            for (const std::string& tag : s->default_value->unless) needed = needed || a.tags.contains(tag);
        if (needed) r.needs.push_back(s->name);
    }
    // Walks the formula's symbols so that the inputs follow their order, not the unspecified order
    // of the hash map.
    for (const FormulaSymbol& s : formula.symbols) {
        auto it = values.find(s.name);
        if (it != values.end()) r.inputs.push_back(NamedInput{s.name, std::move(it->second)});
    }
    r.score = score;
    r.doubts.insert(r.doubts.end(), a.notes.begin(), a.notes.end());
    // A symbol without description is named by its symbol, so the doubt never ends in "part of ".
    if (auto w = uncovered_asked_word(*target, a))
        r.doubts.push_back("the asked '" + *w + "' is not part of " + (target->desc.empty() ? target->name : target->desc));
    return r;
}

FormReadings read_with_form(const Model& model, const SearchIndex& index, Tokens tokens,
                            const std::vector<DocumentScore>& scores) {
    QuestionAnalysis a = analyse_question(model, tokens);
    FormReadings out;
    // The limit counts ranked documents looked at, not readings made, so hits that are no formula
    // or give no reading use it up too.
    for (std::size_t i = 0; i < scores.size() && i < kMaxFormulaHits; ++i) {
        const Formula* f = find_capability(model.pack.formulas, index.documents[scores[i].document].key);
        if (!f) continue;
        if (auto r = read_formula(model, index, a, *f, scores[i].score)) out.readings.push_back(std::move(*r));
    }
    // Added after the loop, so this note goes to the caller only; without a label there are no
    // readings to carry it as a doubt.
    if (!a.asked_label) a.notes.emplace_back(kUnnamedNote);
    out.notes = std::move(a.notes);
    return out;
}

}  // namespace qv
