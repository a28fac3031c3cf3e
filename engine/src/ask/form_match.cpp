/*
 * Decides whether a question says the same as a documented form and, if so, reads the form's
 * inputs from it. The question has to be narrowed with strip_request_words first, because
 * match_form compares tokens position by position and rejects a different count. match_form then
 * works in two passes: tokens outside the slots must agree, and afterwards read_slot turns the
 * slot tokens into values. One unreadable slot rejects the whole match. No state is kept between
 * calls.
 */
#include "ask/form_match.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "ask/values.h"
#include "runtime/methods_unicode.h"

namespace qv {

namespace {

// Leading phrases that ask for something without saying what, tried in
// this order; the first that applies is removed and the search starts over.
struct RequestPhrase {
    std::string_view first;
    std::string_view second;  // empty for a one-word phrase
};
// Entries are compared with a token's lower-case text, so they must be lower case themselves.
// Longer openings are taken apart by the repeated search: "give me the mean" loses "give", then
// "me", then "the".
constexpr std::array<RequestPhrase, 19> kRequestPhrases = {{
    {"please", ""}, {"can", "you"}, {"could", "you"}, {"what", "is"}, {"what", "are"},
    {"what's", ""}, {"whats", ""}, {"find", ""}, {"compute", ""}, {"calculate", ""},
    {"determine", ""}, {"evaluate", ""}, {"give", ""}, {"get", ""}, {"obtain", ""},
    {"tell", "me"}, {"work", "out"}, {"me", ""}, {"the", ""},
}};

bool is_word(const QuestionToken& t, std::string_view lower) {
    return t.kind == QuestionTokenKind::Word && t.lower == lower;
}

// Numbers above this magnitude are not read as integers: beyond 2^53 a
// double no longer holds every whole number.
constexpr double kMaxWholeNumber = 9e15;

std::optional<InputValue> number_input(double x, bool integer) {
    if (!std::isfinite(x)) return std::nullopt;
    if (!integer) return InputValue::real(x);
    if (x != std::floor(x) || std::fabs(x) > kMaxWholeNumber) return std::nullopt;
    return InputValue::integer(static_cast<int64_t>(x));
}

std::string number_text(const QuestionToken& q, const SlotReading& r) {
    std::string text;
    if (r.negate) {
        // Negation edits the text, so the digits stay as the question wrote them: "5" and "+5"
        // both give "-5", while "-5" gives "--5", which the loop below reduces to "5".
        std::string_view digits = q.text;
        while (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        text = "-";
        text += digits;
    } else {
        text = q.text;
    }
    std::string cleaned;
    cleaned.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "--") == 0) { i += 2; continue; }
        cleaned.push_back(text[i++]);
    }
    // The unit comes from the form's reading, not from the question. This holds only because
    // match_form demands that the tokens marked as units be identical in both.
    if (!r.unit.empty()) {
        cleaned += ' ';
        cleaned += r.unit;
    }
    return cleaned;
}

std::optional<InputValue> read_slot(const QuestionToken& q, const QuestionToken& f, const SlotReading& r) {
    using K = SlotReading::Kind;
    switch (r.kind) {
        case K::AsNumber: return number_input(q.value, r.integer);
        case K::AsPercent: return InputValue::real(q.value / 100.0);
        case K::AsNumberText: return InputValue::text(number_text(q, r));
        case K::AsSiNumber: {
            // Scale is applied before offset: with scale 1 and offset 273.15, a stated 25 becomes
            // 298.15.
            UnitResult u = parse_unit(r.unit);
            if (!u.ok()) return std::nullopt;
            return InputValue::real(q.value * u.value().scale + u.value().offset);
        }
        case K::AsListElement: {
            auto list = parse_value_text(q.text);
            // The index was learned from the form's list, so it is checked against the question's
            // list before use.
            if (!list || r.index >= list->size()) return std::nullopt;
            const json::Value& e = list->at(r.index);
            if (!e.is_number()) return std::nullopt;
            return number_input(finite_number_value(e), r.integer);
        }
        case K::AsList: {
            auto list = parse_value_text(q.text);
            auto form_list = parse_value_text(f.text);
            if (!list || !form_list || f.kind != QuestionTokenKind::List) return std::nullopt;
            // Lengths may differ here, but nesting may not: [1, 2, 3] can stand in for [4, 5], not
            // for [[4, 5]].
            if (array_depth(*list) != array_depth(*form_list)) return std::nullopt;
            return InputValue::of_json(std::move(*list));
        }
        case K::AsListText: {
            auto list = parse_value_text(q.text);
            auto form_list = parse_value_text(f.text);
            if (!list || !form_list || array_depth(*list) != array_depth(*form_list)) return std::nullopt;
            // Drops the first and last code points, the brackets, and keeps the inner spacing:
            // "[1, 2]" gives "1, 2", or "[1, 2]" again when the form's string had brackets.
            std::vector<char32_t> cps = utf8::decode(trim_white_space(q.text));
            std::string inner;
            for (std::size_t i = 1; i + 1 < cps.size(); ++i) utf8::append(inner, cps[i]);
            return InputValue::text(r.bracketed ? "[" + inner + "]" : inner);
        }
    }
    return std::nullopt;
}

bool tokens_equal(const QuestionToken& f, const QuestionToken& q, bool unit_mark) {
    bool equal;
    // Units and symbols are compared with their case, because "mW" and "MW" or "n" and "N" mean
    // different things. Other words are compared by kind and lower-case text.
    if (unit_mark || is_symbol_like(f) || is_symbol_like(q)) equal = f.text == q.text;
    else equal = f.kind == q.kind && f.lower == q.lower;
    if (!equal && f.kind == QuestionTokenKind::List && q.kind == QuestionTokenKind::List)
        equal = remove_white_space(f.lower) == remove_white_space(q.lower);
    return equal;
}

// A slot holding list elements: the question's list must have the form's
// length, the elements outside the slots must agree, and every element of
// the question's list must be a number.
bool list_elements_agree(const QuestionToken& f, const QuestionToken& q, const std::vector<std::size_t>& slot_indexes) {
    auto fl = parse_value_text(f.text);
    auto ql = parse_value_text(q.text);
    if (!fl || !ql || fl->size() != ql->size()) return false;
    for (std::size_t k = 0; k < ql->size(); ++k) {
        if (!ql->at(k).is_number()) return false;
        // With the form [3, 5, 8] and a slot at index 1, the question [3, 9, 8] agrees, but [3, 9,
        // 7] does not, because index 2 is fixed.
        const bool in_slot = std::find(slot_indexes.begin(), slot_indexes.end(), k) != slot_indexes.end();
        if (!in_slot && !answers_match(fl->at(k), ql->at(k))) return false;
    }
    return true;
}

}  // namespace

TokenRange strip_request_words(std::span<const QuestionToken> tokens) noexcept {
    TokenRange r{0, tokens.size()};
    bool removed = true;
    while (removed) {
        removed = false;
        for (const RequestPhrase& p : kRequestPhrases) {
            const std::size_t w = p.second.empty() ? 1 : 2;
            // A phrase is not removed when it would use up all that remains, so "the" alone stays.
            // This also keeps the look at the second word within the range.
            if (w >= r.end - r.start) continue;
            if (!is_word(tokens[r.start], p.first)) continue;
            if (w == 2 && !is_word(tokens[r.start + 1], p.second)) continue;
            r.start += w;
            removed = true;
            break;
        }
    }
    // Unlike the phrases, end marks may use up the whole range: a lone "?" leaves it empty.
    while (r.end > r.start) {
        const QuestionToken& t = tokens[r.end - 1];
        if (t.kind != QuestionTokenKind::Symbol || (t.text != "." && t.text != "?" && t.text != "!")) break;
        --r.end;
    }
    return r;
}

bool is_symbol_like(const QuestionToken& token) {
    if (token.kind != QuestionTokenKind::Word || is_stop_word(token.lower)) return false;
    // Length is counted in code points, so a two-letter Greek word counts as two and not as its
    // four bytes. The original text is needed because the lower-case text has lost the capitals.
    const std::vector<char32_t> cps = utf8::decode(token.text);
    if (cps.size() < 3) return true;
    return std::any_of(cps.begin() + 1, cps.end(), [](char32_t c) { return is_upper_case(c); });
}

std::string remove_white_space(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t from = i;
        const char32_t c = utf8::next(text, i);
        if (!is_white_space(c)) out.append(text.substr(from, i - from));
    }
    return out;
}

std::size_t array_depth(const json::Value& v) noexcept {
    std::size_t depth = 0;
    const json::Value* cur = &v;
    while (cur->is_array()) {
        ++depth;
        // Stops before at(0) on an empty array. Only first elements are followed, so [[1, 2], 3]
        // has depth 2 and [3, [1, 2]] has depth 1.
        if (cur->size() == 0) break;
        cur = &cur->at(0);
    }
    return depth;
}

// A form without stated inputs can still match; the result is then an empty list, which differs
// from none.
std::optional<std::vector<NamedInput>> match_form(const DocumentedForm& form, std::span<const QuestionToken> tokens) {
    const std::size_t n = tokens.size();
    if (form.tokens.size() != n) return std::nullopt;

    // Readings filed under their slot positions.
    std::map<std::size_t, std::vector<const SlotReading*>> slots;
    // Several inputs may share one position when they are elements of the same list. The pointers
    // refer into the form, which outlives this call.
    for (const StatedInput& in : form.stated_inputs)
        if (const FormSlot* s = in.slot()) slots[s->position].push_back(&s->reading);

    for (std::size_t i = 0; i < n; ++i) {
        const QuestionToken& f = form.tokens[i];
        const QuestionToken& q = tokens[i];
        auto at = slots.find(i);
        if (at != slots.end()) {
            // A slot accepts another value but not another kind: a list cannot replace a number.
            if (f.kind != q.kind) return std::nullopt;
            std::vector<std::size_t> element_indexes;
            for (const SlotReading* r : at->second)
                if (r->kind == SlotReading::Kind::AsListElement) element_indexes.push_back(r->index);
            if (!element_indexes.empty() && !list_elements_agree(f, q, element_indexes)) return std::nullopt;
            continue;
        }
        const bool mark = i < form.unit_marks.size() && form.unit_marks[i];
        if (!tokens_equal(f, q, mark)) return std::nullopt;
    }

    std::vector<NamedInput> inputs;
    inputs.reserve(form.stated_inputs.size());
    for (const StatedInput& in : form.stated_inputs) {
        // Fixed inputs take the form's own value; nothing is read from the question for them.
        if (const json::Value* fixed = in.fixed()) {
            inputs.push_back(NamedInput{in.name, input_from_json(*fixed)});
            continue;
        }
        const FormSlot& s = *in.slot();
        // The first pass visits only positions below n, so a slot beyond the tokens would go
        // unnoticed until here.
        if (s.position >= n) return std::nullopt;
        auto v = read_slot(tokens[s.position], form.tokens[s.position], s.reading);
        if (!v) return std::nullopt;
        inputs.push_back(NamedInput{in.name, std::move(*v)});
    }
    return inputs;
}

}  // namespace qv
