/*
 * Turns text into lists of numbers, finds the unit written after a number, and decides when two
 * values count as the same. parse_value_text tries JSON first, then the looser NumberListReader,
 * and lets through only nested lists of numbers. values_match builds on it: strings and arrays
 * meet as lists where they can, other strings are compared token by token, and leftover kinds go
 * to json_equal. Numbers are compared by relative distance through close_within, except in
 * json_equal, which wants the same text.
 */
#include "ask/values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "text/number.h"
#include "text/utf8.h"

namespace qv {

namespace {

// Bounds each list by itself, not the total over nested lists.
constexpr std::size_t kMaxListElements = 2000;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The number-list grammar: "[" elements separated by "," (a trailing comma
// allowed) "]", elements numbers or nested lists, nesting level 3 at most.
class NumberListReader {
public:
    explicit NumberListReader(std::string_view s) : s_(s) {}

    std::optional<json::Value> read_all() {
        auto v = read_list(0);
        // The outer list must use up the whole text, so "[1, 2] x" is refused.
        if (!v || pos_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    void skip_space() {
        while (pos_ < s_.size()) {
            std::size_t j = pos_;
            if (!is_white_space(utf8::next(s_, j))) return;
            pos_ = j;
        }
    }

    // Expects pos_ on "[" and leaves it just past the matching "]"; after a failure pos_ is left
    // wherever reading stopped.
    std::optional<json::Value> read_list(int level) {
        if (level > 3) return std::nullopt;
        if (pos_ >= s_.size() || s_[pos_] != '[') return std::nullopt;
        ++pos_;
        json::Value list = json::Value::array();
        for (;;) {
            skip_space();
            if (pos_ >= s_.size()) return std::nullopt;
            const char c = s_[pos_];
            // Taken both for an empty list and after a trailing comma: in "[1, 2,]" the comma
            // loops back here and finds the bracket.
            if (c == ']') { ++pos_; return list; }
            if (c == '[') {
                auto inner = read_list(level + 1);
                if (!inner) return std::nullopt;
                list.push_back(std::move(*inner));
            } else {
                const std::size_t length = scan_decimal(s_, pos_);
                if (length == 0) return std::nullopt;
                const auto x = decimal_value(s_.substr(pos_, length));
                pos_ += length;
                if (!x || !std::isfinite(*x)) return std::nullopt;
                list.push_back(json::Value::from_double(*x));
            }
            if (list.size() > kMaxListElements) return std::nullopt;
            skip_space();
            if (pos_ >= s_.size()) return std::nullopt;
            if (s_[pos_] == ',') { ++pos_; continue; }
            // A "]" is not consumed here; the next turn of the loop sees it and returns the list.
            if (s_[pos_] != ']') return std::nullopt;
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

// levels_left counts the brackets still allowed: from 3, "[[[1]]]" reaches its number with 1 left,
// while a fourth bracket arrives with 0 and fails. An empty list passes. The size is checked again
// because lists from json::parse never went through the reader.
bool numeric_array(const json::Value& v, int levels_left) {
    const json::Array* a = v.if_array();
    if (!a || levels_left <= 0 || a->size() > kMaxListElements) return false;
    for (const json::Value& e : *a) {
        if (e.is_number()) continue;
        if (!numeric_array(e, levels_left - 1)) return false;
    }
    return true;
}

// A string side of values_match as a list: as written, else bracketed.
std::optional<json::Value> read_string_as_list(const std::string& s) {
    // A bare "5" is valid JSON but no list, so the first try fails and "[5]" is read instead; "1,
    // 2" becomes "[1, 2]" the same way.
    if (auto v = parse_value_text(s)) return v;
    return parse_value_text("[" + s + "]");
}

}  // namespace

// The allowance grows with the larger magnitude: for f = 0.01, 100 and 101 match, as 1 <= 1.01,
// but 0 and 0.001 do not, as 0.001 > 0.00001. NaN and infinity match nothing, not even themselves.
bool close_within(double a, double b, double f) noexcept {
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    const double scale = std::max({std::fabs(a), std::fabs(b), 1e-300});
    return std::fabs(a - b) <= f * scale;
}

// NaN stands for "no finite number", which close_within then refuses, so callers need no check of
// their own.
double finite_number_value(const json::Value& v) noexcept {
    const json::Number* n = v.if_number();
    if (!n) return kNaN;
    const double x = n->to_double();
    return std::isfinite(x) ? x : kNaN;
}

bool is_numeric_json(const json::Value& v) noexcept { return numeric_array(v, 3); }

std::optional<json::Value> parse_value_text(std::string_view text) {
    std::string t(trim_white_space(text));
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') t = "[" + t.substr(1, t.size() - 2) + "]";
    std::optional<json::Value> value;
    json::ParseResult parsed = json::parse(t);
    if (parsed.ok()) {
        value = std::move(parsed).value();
    } else {
        // Reached only when json::parse refuses the text; valid JSON of another shape, such as an
        // object, gets no second try and fails the check below.
        value = NumberListReader(trim_white_space(t)).read_all();
    }
    if (!value || !is_numeric_json(*value)) return std::nullopt;
    return value;
}

// Grows a buffer token by token after the number at index and keeps the longest prefix parse_unit
// accepts, with the count of tokens it took. For tokens "km", "/", "h" it keeps "km" at k = 1,
// then "km/h" at k = 3.
std::optional<UnitText> read_unit_text(std::span<const QuestionToken> tokens, std::size_t index) {
    std::optional<UnitText> result;
    std::string buffer;
    for (std::size_t k = 1; k <= 7; ++k) {
        // Written as a subtraction so that index + k is never formed out of range.
        if (index >= tokens.size() || k >= tokens.size() - index) break;
        const QuestionToken& t = tokens[index + k];
        // Only the first token may stand apart from the number; the rest must be joined on, so "m
        // / s" stops at "m".
        if (k >= 2 && t.space_before) break;
        if (t.kind == QuestionTokenKind::List) break;
        if (t.kind == QuestionTokenKind::Symbol) {
            static constexpr std::string_view unit_marks[] = {"/", "^", "*", "(", ")", "°", "%", "-"};
            if (std::find(std::begin(unit_marks), std::end(unit_marks), t.text) == std::end(unit_marks)) break;
            if (k == 1 && t.text != "%" && t.text != "°") break;
        }
        // A second number right after the first is no unit, but later ones may be exponents, as in
        // "m^2".
        if (t.kind == QuestionTokenKind::Number && k == 1) break;
        buffer += t.text;
        const char last = buffer.back();
        // An unfinished unit is not tried; if nothing completes it, the earlier result stands.
        if (last == '(' || last == '*' || last == '-' || last == '/' || last == '^') continue;
        UnitResult u = parse_unit(buffer);
        if (u.ok()) result = UnitText{buffer, k, u.value()};
    }
    return result;
}

bool answers_match(const json::Value& a, const json::Value& b) {
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!answers_match(a.at(i), b.at(i))) return false;
        return true;
    }
    if (a.is_number() && b.is_number())
        return close_within(a.if_number()->to_double(), b.if_number()->to_double(), kStatedTolerance);
    // Only numbers and arrays of them can match here; two equal strings do not.
    return false;
}

bool values_match(const json::Value& expected, const json::Value& read, bool si) {
    // Compares the "si" members alone; if either is missing or not a number, there is no match.
    if (si) {
        const json::Value* e = expected.find("si");
        const json::Value* r = read.find("si");
        if (!e || !r || !e->is_number() || !r->is_number()) return false;
        return close_within(finite_number_value(*e), finite_number_value(*r), kReadTolerance);
    }
    const json::Kind ek = expected.kind();
    const json::Kind rk = read.kind();
    using json::Kind;
    if (ek == Kind::Number && rk == Kind::Number)
        return close_within(finite_number_value(expected), finite_number_value(read), kReadTolerance);
    if (ek == Kind::String && rk == Kind::String) {
        const std::string& es = *expected.if_string();
        const std::string& rs = *read.if_string();
        // Parsed lists hold no strings, so the recursion below ends. If only one side reads as a
        // list, both are compared as tokens.
        auto ea = read_string_as_list(es);
        auto ra = read_string_as_list(rs);
        if (ea && ra) return values_match(*ea, *ra, false);
        const auto et = tokenize_question(es);
        const auto rt = tokenize_question(rs);
        return et.size() == rt.size() && !tokens_differ(et, rt);
    }
    if (ek == Kind::String && rk == Kind::Array) {
        auto ea = read_string_as_list(*expected.if_string());
        return ea && values_match(*ea, read, false);
    }
    if (ek == Kind::Array && rk == Kind::String) {
        auto ra = read_string_as_list(*read.if_string());
        // The sides are swapped, which is harmless because the comparison of two arrays gives the
        // same result either way.
        return ra && values_match(*ra, expected, false);
    }
    if (ek == Kind::Array && rk == Kind::Array) {
        if (expected.size() != read.size()) return false;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (!values_match(expected.at(i), read.at(i), false)) return false;
        return true;
    }
    return json_equal(expected, read);
}

bool json_equal(const json::Value& a, const json::Value& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case json::Kind::Null: return true;
        case json::Kind::Bool: return *a.if_bool() == *b.if_bool();
        // Compares text, not value, so no tolerance applies to numbers inside objects.
        case json::Kind::Number: return a.if_number()->text() == b.if_number()->text();
        case json::Kind::String: return *a.if_string() == *b.if_string();
        case json::Kind::Array:
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!json_equal(a.at(i), b.at(i))) return false;
            return true;
        case json::Kind::Object:
            if (a.size() != b.size()) return false;
            // Members are looked up by key, so their order does not matter.
            for (const json::Member& m : a.members()) {
                const json::Value* other = b.find(m.key);
                if (!other || !json_equal(m.value, *other)) return false;
            }
            return true;
    }
    return false;
}

json::Value input_value_to_json(const InputValue& v) {
    switch (v.kind()) {
        case InputValue::Kind::Text: return json::Value(v.as_text());
        case InputValue::Kind::Int: return json::Value::from_int64(v.as_int());
        case InputValue::Kind::Float: return json::Value::from_double(v.as_float());
        case InputValue::Kind::Json: return v.as_json();
    }
    return json::Value();
}

// Two numbers are compared by value within kStatedTolerance, any other pair by exact text, so
// letter case counts but spacing before a token does not.
bool tokens_differ(std::span<const QuestionToken> a, std::span<const QuestionToken> b) {
    if (a.size() != b.size()) return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind == QuestionTokenKind::Number && b[i].kind == QuestionTokenKind::Number) {
            if (!close_within(a[i].value, b[i].value, kStatedTolerance)) return true;
        } else if (a[i].text != b[i].text) {
            return true;
        }
    }
    return false;
}

}  // namespace qv
