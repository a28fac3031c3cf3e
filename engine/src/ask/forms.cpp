/*
 * Turns the documented questions of a model into forms that match_form can compare with a user's
 * question, and caches them per model. For a solved question, read_documented_forms collects the
 * places where an input's value appears, select_slots keeps the unambiguous ones, and the form's
 * checks, when given, confirm or remove them. Inputs left without a slot become fixed values. The
 * checks are read through match_form itself, so a slot is tested by the same code that later reads
 * questions. forms_for_model runs this work once per cached model.
 */
#include "ask/forms.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "ask/form_match.h"
#include "ask/values.h"
#include "runtime/methods_unicode.h"
#include "search/index.h"

namespace qv {

namespace {

// Only the first checks of a form are read; a form needs no more to confirm
// its slots.
constexpr std::size_t kMaxChecks = 32;

using NameSet = std::set<std::string, std::less<>>;

// One possible place for an input. The position counts tokens after the request words are
// stripped, and element is set only when the value is one item of a list.
struct SlotCandidate {
    std::string name;
    std::size_t position = 0;
    std::optional<std::size_t> element;
    SlotReading reading;
};

// The 2 in "x^2" belongs to the wording of the form, so such numbers are not offered as slots.
bool follows_caret(std::span<const QuestionToken> tokens, std::size_t i) {
    return i > 0 && tokens[i - 1].text == "^";
}

// A stated number written as a decimal integer literal that fits 64 bits.
bool integer_literal(const json::Value& v) {
    const json::Number* n = v.if_number();
    return n && n->to_int64().has_value();
}

// The kind of a formula symbol, when the pack knows it.
const Kind* symbol_kind(const Formula& formula, std::string_view name, const Pack& pack) {
    for (const FormulaSymbol& s : formula.symbols)
        if (s.name == name) return find_kind(pack, s.kind);
    return nullptr;
}

// The text that follows a string's first token (white space trimmed), when
// that token is a number; the number's value in `x`.
std::optional<std::string> rest_after_first_number(const std::string& s, double& x) {
    const auto toks = tokenize_question(s);
    if (toks.empty() || toks.front().kind != QuestionTokenKind::Number) return std::nullopt;
    x = toks.front().value;
    // The characters before and within a leading number map one to one in
    // the tokenizer's normalisation, so its code points locate the rest.
    const std::vector<char32_t> cps = utf8::decode(s);
    // Counts code points, not bytes. For "  5 kg" it skips two spaces and one digit, which leaves
    // " kg", trimmed to "kg".
    std::size_t at = 0;
    while (at < cps.size() && is_white_space(cps[at])) ++at;
    at += utf8::count(toks.front().text);
    std::string rest;
    for (std::size_t i = at; i < cps.size(); ++i) utf8::append(rest, cps[i]);
    return std::string(trim_white_space(rest));
}

void number_candidates(std::span<const QuestionToken> tokens, std::size_t i, const std::string& name,
                       const json::Value& s, std::vector<SlotCandidate>& out) {
    const double x = tokens[i].value;
    if (s.is_number()) {
        const double v = finite_number_value(s);
        // The plain reading comes first, so with "3 km" and a stated 3 the slot is a bare number
        // and the unit remains ordinary wording. Only when that fails are percent (5 % for 0.05)
        // and conversion (3 km for 3000) tried.
        if (close_within(x, v, kStatedTolerance)) {
            out.push_back({name, i, std::nullopt, SlotReading::as_number(integer_literal(s))});
        } else if (i + 1 < tokens.size() && tokens[i + 1].text == "%" && close_within(x / 100.0, v, kStatedTolerance)) {
            out.push_back({name, i, std::nullopt, SlotReading::as_percent()});
        } else if (auto u = read_unit_text(tokens, i);
                   u && close_within(x * u->unit.scale + u->unit.offset, v, kStatedTolerance)) {
            out.push_back({name, i, std::nullopt, SlotReading::as_si_number(u->text)});
        }
        return;
    }
    if (const std::string* str = s.if_string()) {
        double first = 0.0;
        auto rest = rest_after_first_number(*str, first);
        // A string without anything after its number, such as "5", gets no slot here, and neither
        // does one whose number differs from the token's.
        if (!rest || rest->empty() || !close_within(first, x, kStatedTolerance)) return;
        auto u = read_unit_text(tokens, i);
        // The unit must be spelled as in the question, because the reading rebuilds the string
        // from this text: "5 kg" with 7 in the slot gives "7 kg".
        if (u && u->text == *rest) out.push_back({name, i, std::nullopt, SlotReading::as_number_text(*rest, false)});
    }
}

void list_candidates(std::span<const QuestionToken> tokens, std::size_t i, const std::string& name,
                     const json::Value& s, std::vector<SlotCandidate>& out) {
    const auto list = parse_value_text(tokens[i].text);
    if (!list) return;
    if (s.is_array()) {
        // An array input is matched only as a whole; its items are not looked up one by one, since
        // the number test further down turns arrays away.
        if (answers_match(*list, s)) {
            out.push_back({name, i, std::nullopt, SlotReading::as_list()});
            return;
        }
    } else if (const std::string* str = s.if_string()) {
        const std::string_view trimmed = trim_white_space(*str);
        // A string such as "1, 2, 3" is wrapped in brackets so that it parses as a list. The flag
        // records which style to give back.
        const bool bracketed = trimmed.starts_with("[");
        const auto stated = parse_value_text(bracketed ? std::string(trimmed) : "[" + std::string(trimmed) + "]");
        if (stated && answers_match(*list, *stated)) {
            out.push_back({name, i, std::nullopt, SlotReading::as_list_text(bracketed)});
            return;
        }
    }
    if (!s.is_number()) return;
    const double v = finite_number_value(s);
    const bool integer = integer_literal(s);
    // The loop goes on after a hit on purpose: in [3, 3, 5] a stated 3 yields two candidates, and
    // select_slots then drops both because the place is ambiguous.
    for (std::size_t k = 0; k < list->size(); ++k) {
        const json::Value& e = list->at(k);
        if (e.is_number() && close_within(finite_number_value(e), v, kStatedTolerance))
            out.push_back({name, i, k, SlotReading::as_list_element(k, integer)});
    }
}

void formula_candidates(std::span<const QuestionToken> tokens, std::size_t i, const std::string& name,
                        const json::Value& s, const Formula& formula, const Pack& pack,
                        std::vector<SlotCandidate>& out) {
    const Kind* kind = symbol_kind(formula, name, pack);
    const json::Value* si = s.find("si");
    // Formula inputs are objects holding their value under "si". An unknown kind or a missing
    // number yields no candidate.
    if (!kind || !si || !si->is_number()) return;
    const double v = finite_number_value(*si);
    const double x = tokens[i].value;
    double x_si = 0.0;
    std::string unit;
    auto u = read_unit_text(tokens, i);
    // A unit counts only when its dimensions are those of the symbol's kind. A dimensionless
    // symbol may take the bare number, while another kind without a fitting unit gives no
    // candidate.
    if (u && dims_equal(u->unit.dim, kind->dim)) {
        x_si = unit_to_si(u->unit, x, kind->difference);
        unit = u->text;
    } else if (is_dimensionless(kind->dim)) {
        x_si = x;
    } else {
        return;
    }
    if (close_within(x_si, v, kStatedTolerance))
        out.push_back({name, i, std::nullopt, SlotReading::as_number_text(unit, false)});
    else if (close_within(-x_si, v, kStatedTolerance))
        out.push_back({name, i, std::nullopt, SlotReading::as_number_text(unit, true)});
}

// Whether a token's text occurs at another position (same kind, same lower
// text), exponents not counted.
bool repeated_elsewhere(std::span<const QuestionToken> tokens, std::size_t p) {
    // With "5 apples and 5 pears" neither 5 can become a slot, since nothing tells which of them
    // an input refers to.
    for (std::size_t j = 0; j < tokens.size(); ++j) {
        if (j == p || follows_caret(tokens, j)) continue;
        if (tokens[j].kind == tokens[p].kind && tokens[j].lower == tokens[p].lower) return true;
    }
    return false;
}

// Both sides of a conflict lose, whatever their order: each candidate is compared with the full
// list, including those already turned down. So a name occurs at most once in the result, which
// the count comparison in the checks relies on.
SlotMap select_slots(std::span<const QuestionToken> tokens, const std::vector<SlotCandidate>& cands) {
    SlotMap slots;
    for (std::size_t a = 0; a < cands.size(); ++a) {
        const SlotCandidate& c = cands[a];
        bool alone = true;
        for (std::size_t b = 0; b < cands.size() && alone; ++b) {
            if (a == b) continue;
            const SlotCandidate& o = cands[b];
            // Two inputs may share a token only as different elements of one list. With [3, 5], a
            // = 3 and b = 5 both stay; two inputs that both equal 3 exclude each other.
            if (o.position == c.position && !(c.element && o.element && *c.element != *o.element)) alone = false;
            if (o.name == c.name) alone = false;
        }
        if (!alone || repeated_elsewhere(tokens, c.position)) continue;
        slots.push_back({c.name, c.position, c.reading});
    }
    return slots;
}

// A formula form's read text ("5 kg") as {"si": value}.
std::optional<json::Value> si_object(const std::string& text, const Kind* kind) {
    const auto toks = tokenize_question(text);
    if (toks.empty() || toks.front().kind != QuestionTokenKind::Number) return std::nullopt;
    double x = toks.front().value;
    // Without a unit the number is taken as already being in SI. A missing kind is treated as not
    // being a difference.
    if (auto u = read_unit_text(toks, 0)) x = unit_to_si(u->unit, x, kind && kind->difference);
    json::Value obj = json::Value::object();
    obj.append("si", json::Value::from_double(x));
    return obj;
}

}  // namespace

bool dims_equal(const Dims& a, const Dims& b) noexcept { return a == b; }

bool is_dimensionless(const Dims& d) noexcept {
    return std::all_of(d.begin(), d.end(), [](const DimRatio& r) { return r.num == 0; });
}

// Compares the exact text, so a change of case counts as a difference. Tokens beyond the shorter
// span are ignored; callers that care must compare the lengths first.
std::vector<std::size_t> differing_positions(std::span<const QuestionToken> a, std::span<const QuestionToken> b) {
    std::vector<std::size_t> out;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i].text != b[i].text) out.push_back(i);
    return out;
}

std::vector<SlotEntry> slots_at_position(const SlotMap& slots, std::size_t p) {
    std::vector<SlotEntry> out;
    for (const SlotEntry& e : slots)
        if (e.position == p) out.push_back(e);
    return out;
}

// An input present on one side only counts as changed too: {a: 1, b: 2} against {a: 1, c: 3} gives
// b and c.
NameSet changed_inputs(const json::Value& form_inputs, const json::Value& check_inputs, bool formula) {
    NameSet changed;
    for (const json::Member& m : form_inputs.members()) {
        const json::Value* c = check_inputs.find(m.key);
        if (!c || !values_match(m.value, *c, formula)) changed.insert(m.key);
    }
    for (const json::Member& m : check_inputs.members())
        if (!form_inputs.find(m.key)) changed.insert(m.key);
    return changed;
}

// True when each given slot, read from the check's question, yields the value the check states. An
// empty list of slots would pass without any test, so the caller skips that case.
bool check_reads_slots(const std::vector<SlotEntry>& at_position, const NameSet& changed,
                       std::span<const QuestionToken> check_tokens, const json::Value& check_inputs,
                       std::string_view key, const Formula* formula, const Pack& pack) {
    for (const SlotEntry& e : at_position) {
        if (!changed.contains(e.name)) return false;
        DocumentedForm trial;
        // The trial form consists of the check's own tokens, so the wording agrees with itself and
        // the result depends on the slot's reading alone.
        trial.tokens.assign(check_tokens.begin(), check_tokens.end());
        trial.unit_marks.assign(check_tokens.size(), false);
        trial.outcome = "SOLVED";
        trial.key = std::string(key);
        trial.stated_inputs.push_back(StatedInput{e.name, FormSlot{e.position, e.reading}});
        auto read = match_form(trial, check_tokens);
        if (!read || read->size() != 1) return false;
        const json::Value* stated = check_inputs.find(e.name);
        if (!stated) return false;
        json::Value value = input_value_to_json(read->front().value);
        if (formula) {
            const InputValue& iv = read->front().value;
            // Formula slots are read as text such as "5 kg", while the check states {"si": value}.
            // The text is converted before the two are compared.
            if (!iv.is_text()) return false;
            auto obj = si_object(iv.as_text(), symbol_kind(*formula, e.name, pack));
            if (!obj) return false;
            value = std::move(*obj);
        }
        if (!values_match(*stated, value, formula != nullptr)) return false;
    }
    return true;
}

// One failed check outweighs any number of confirming ones, and a slot that no check confirmed
// goes as well.
void retain_confirmed_slots(SlotMap& slots, const NameSet& confirmed, const NameSet& failed) {
    std::erase_if(slots, [&](const SlotEntry& e) { return !confirmed.contains(e.name) || failed.contains(e.name); });
}

// Gives none when the question is missing, or when a solved form lacks its key, its inputs or a
// usable fixed value.
std::optional<DocumentedForm> read_documented_forms(const json::Value& form, const Pack& pack) {
    const json::Value* q = form.find("q");
    if (!q || !q->is_string()) return std::nullopt;
    const std::vector<QuestionToken> all = tokenize_question(*q->if_string());
    const TokenRange range = strip_request_words(all);

    DocumentedForm out;
    out.tokens.assign(all.begin() + static_cast<std::ptrdiff_t>(range.start),
                      all.begin() + static_cast<std::ptrdiff_t>(range.end));
    const std::size_t n = out.tokens.size();
    out.unit_marks.assign(n, false);
    if (const json::Value* o = form.find("outcome"); o && o->is_string()) out.outcome = *o->if_string();
    std::string key;
    if (const json::Value* k = form.find("key"); k && k->is_string()) key = *k->if_string();
    // Other outcomes need no inputs: such a form carries only its tokens and outcome, and matches
    // on wording alone.
    if (out.outcome != "SOLVED") return out;

    const json::Value* inputs = form.find("inputs");
    if (key.empty() || !inputs || !inputs->is_object()) return std::nullopt;
    out.key = key;
    // Whether the key names a formula decides how inputs are stated and compared from here on: as
    // "si" objects for a formula, as plain JSON values otherwise.
    const Formula* formula = find_capability(pack.formulas, key);
    const std::span<const QuestionToken> tokens(out.tokens);

    // Candidates: where the question states each input.
    std::vector<SlotCandidate> cands;
    for (std::size_t i = 0; i < n; ++i) {
        const QuestionToken& t = tokens[i];
        if (t.kind != QuestionTokenKind::Number && t.kind != QuestionTokenKind::List) continue;
        if (follows_caret(tokens, i)) continue;
        for (const json::Member& m : inputs->members()) {
            if (formula) {
                if (t.kind == QuestionTokenKind::Number)
                    formula_candidates(tokens, i, m.key, m.value, *formula, pack, cands);
            } else if (t.kind == QuestionTokenKind::Number) {
                number_candidates(tokens, i, m.key, m.value, cands);
            } else {
                list_candidates(tokens, i, m.key, m.value, cands);
            }
        }
    }
    // Slots are chosen only after the whole question has been scanned, because a later token can
    // make an earlier candidate ambiguous.
    SlotMap slots = select_slots(tokens, cands);

    // Checks: a slot stays only when changing its value alone in the
    // question reads back the value the check states.
    if (const json::Value* checks = form.find("checks"); checks && checks->is_array()) {
        // Once a checks array exists, its slots have to earn their place: if it is empty, or each
        // check is skipped below, no slot survives. Without the array the slots stay as selected.
        NameSet confirmed, failed;
        const std::size_t count = std::min(checks->size(), kMaxChecks);
        for (std::size_t c = 0; c < count; ++c) {
            const json::Value& check = checks->at(c);
            const json::Value* cq = check.find("q");
            const json::Value* ci = check.find("inputs");
            if (!cq || !cq->is_string() || !ci || !ci->is_object()) continue;
            const std::vector<QuestionToken> call = tokenize_question(*cq->if_string());
            const TokenRange cr = strip_request_words(call);
            const auto ctoks = token_span(call, cr);
            if (ctoks.size() != n) continue;
            const auto diff = differing_positions(tokens, ctoks);
            // A check is evidence only when exactly one token differs. One that changes a number
            // together with its unit is skipped and neither confirms nor fails a slot.
            if (diff.size() != 1) continue;
            const auto at = slots_at_position(slots, diff.front());
            if (at.empty()) continue;
            const NameSet changed = changed_inputs(*inputs, *ci, formula != nullptr);
            // Equal counts, together with each slot's name being among the changed inputs, mean
            // that nothing else changed. If one list holds slots for a and b, a check that changes
            // only a therefore fails both.
            const bool reads = at.size() == changed.size() &&
                               check_reads_slots(at, changed, ctoks, *ci, key, formula, pack);
            for (const SlotEntry& e : at) (reads ? confirmed : failed).insert(e.name);
        }
        retain_confirmed_slots(slots, confirmed, failed);
    }

    // Stated inputs in the order the form gives them.
    for (const json::Member& m : inputs->members()) {
        auto slot = std::find_if(slots.begin(), slots.end(), [&](const SlotEntry& e) { return e.name == m.key; });
        if (slot != slots.end()) {
            const SlotReading& r = slot->reading;
            // These readings carry the form's unit, so a question must repeat it exactly;
            // otherwise its number would be converted with the wrong unit. For a slot at position
            // 4 with a unit of two tokens, positions 5 and 6 are marked.
            if ((r.kind == SlotReading::Kind::AsNumberText || r.kind == SlotReading::Kind::AsSiNumber) &&
                !r.unit.empty()) {
                if (auto u = read_unit_text(tokens, slot->position)) {
                    for (std::size_t j = slot->position + 1; j <= slot->position + u->tokens && j < n; ++j)
                        out.unit_marks[j] = true;
                }
            }
            out.stated_inputs.push_back(StatedInput{m.key, FormSlot{slot->position, r}});
            continue;
        }
        if (formula) {
            const json::Value* si = m.value.find("si");
            // A formula input that has neither a slot nor an "si" number cannot be supplied later,
            // so the whole form is dropped.
            if (!si || !si->is_number()) return std::nullopt;
            out.stated_inputs.push_back(StatedInput{m.key, json::Value::from_double(si->if_number()->to_double())});
        } else {
            // The value becomes part of the form. Its number in the question, if any, is then
            // compared like ordinary wording, and another number does not match.
            out.stated_inputs.push_back(StatedInput{m.key, m.value});
        }
    }
    if (const json::Value* t = form.find("target"); t && t->is_string()) out.target = *t->if_string();
    return out;
}

namespace {

// One model's forms, read once by the first caller; later callers wait on
// the once flag, never on the cache's lock.
struct FormsEntry {
    const Model* model = nullptr;
    // The address alone could belong to a later model placed in the same memory, so the
    // fingerprint of the pack must agree as well.
    uint64_t fingerprint = 0;
    std::once_flag read;
    std::vector<DocumentedForm> forms;
};

// The mutex guards only the list of entries. The forms inside an entry are protected by its once
// flag.
struct FormsCache {
    std::mutex mutex;
    std::vector<std::shared_ptr<FormsEntry>> entries;  // oldest first
};

FormsCache& forms_cache() {
    // Never destroyed: worker threads may still ask while the process exits.
    static FormsCache* cache = new FormsCache;
    return *cache;
}

// When the cache is full, the entry added first goes, even if it was used recently.
constexpr std::size_t kMaxCachedModels = 64;

}  // namespace

std::shared_ptr<const std::vector<DocumentedForm>> forms_for_model(const Model& model) {
    const uint64_t fp = model_fingerprint(model.pack);
    std::shared_ptr<FormsEntry> entry;
    {
        // The lock covers finding or adding the entry, not the reading, so a slow model does not
        // hold up callers that ask for another one.
        FormsCache& cache = forms_cache();
        std::lock_guard lock(cache.mutex);
        for (const auto& e : cache.entries)
            if (e->model == &model && e->fingerprint == fp) entry = e;
        if (!entry) {
            entry = std::make_shared<FormsEntry>();
            entry->model = &model;
            entry->fingerprint = fp;
            // Removal drops only the cache's reference; callers still holding the forms keep the
            // entry alive.
            if (cache.entries.size() >= kMaxCachedModels) cache.entries.erase(cache.entries.begin());
            cache.entries.push_back(entry);
        }
    }
    std::call_once(entry->read, [&] {
        // Forms that cannot be read are left out, so positions in the result need not agree with
        // those in the pack.
        for (const json::Value& form : model.pack.forms)
            if (auto f = read_documented_forms(form, model.pack)) entry->forms.push_back(std::move(*f));
    });
    // The returned pointer refers to the forms but shares ownership of the whole entry, so it
    // remains valid after the entry leaves the cache.
    return std::shared_ptr<const std::vector<DocumentedForm>>(entry, &entry->forms);
}

}  // namespace qv
