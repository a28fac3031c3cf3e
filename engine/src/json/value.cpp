/*
 * Holds JSON data in one variant, reads it leniently and edits it in place. Numbers stay as text;
 * the constructors from integers and doubles format into that text, and the conversions parse it
 * again at each call. Readers go through the typed pointers and fall back to an empty view, a null
 * pointer or a shared null value instead of failing. Builders first make sure the variant holds
 * the right container, dropping any other content. The views, pointers and references handed out
 * point into the value's own storage, so growing or replacing a container can invalidate them.
 */
#include "json/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "json/write.h"
#include "text/ascii.h"

namespace qv::json {

namespace {


const Value& null_value() noexcept {
    // One shared constant, so that at and get can return a reference for a missing element that
    // outlives the call.
    static const Value null;
    return null;
}

// Direction of a number text that std::from_chars found out of range. The
// value is 0.d1d2... x 10^magnitude with d1 the first non-zero digit; such a
// text is either far above 1 (overflow) or far below it (underflow).
Range out_of_range_direction(std::string_view t) {
    std::size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
    // seen counts the digits on both sides of the point, int_digits only those before it, and
    // first_nonzero is the position of the first non-zero digit among them all.
    long long int_digits = 0;
    long long seen = 0;
    long long first_nonzero = -1;
    for (; i < t.size() && is_ascii_digit(t[i]); ++i, ++seen, ++int_digits)
        if (t[i] != '0' && first_nonzero < 0) first_nonzero = seen;
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && is_ascii_digit(t[i]); ++i, ++seen)
            if (t[i] != '0' && first_nonzero < 0) first_nonzero = seen;
    }
    long long exp = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool neg = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
        // Saturate: a billion already decides the direction.
        for (; i < t.size() && is_ascii_digit(t[i]); ++i)
            exp = std::min(exp * 10 + (t[i] - '0'), 1000000000LL);
        if (neg) exp = -exp;
    }
    // With no non-zero digit the number is zero, which lies in neither direction.
    if (first_nonzero < 0) return Range::InRange;
    // The sum is the magnitude. "12e400" gives 2 - 0 + 400 = 402, an overflow; "0.001e-400" gives
    // 1 - 3 - 400 = -402, an underflow.
    return int_digits - first_nonzero + exp > 0 ? Range::Overflow : Range::Underflow;
}

}  // namespace

std::string_view kind_name(Kind kind) noexcept {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "boolean";
        case Kind::Number: return "number";
        case Kind::String: return "string";
        case Kind::Array: return "array";
        case Kind::Object: return "object";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return "?";
}

// Walks the same grammar as FastReader::number, but the number must fill the whole text: "01"
// stops at index 1 of 2 and is refused, as are the empty text and a lone minus.
bool is_number_text(std::string_view t) noexcept {
    std::size_t i = 0, n = t.size();
    if (i < n && t[i] == '-') ++i;
    if (i == n) return false;
    if (t[i] == '0') {
        ++i;
    } else if (t[i] >= '1' && t[i] <= '9') {
        while (i < n && is_ascii_digit(t[i])) ++i;
    } else {
        return false;
    }
    if (i < n && t[i] == '.') {
        std::size_t start = ++i;
        while (i < n && is_ascii_digit(t[i])) ++i;
        if (i == start) return false;
    }
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t start = i;
        while (i < n && is_ascii_digit(t[i])) ++i;
        if (i == start) return false;
    }
    return i == n;
}

// ---- Number ----

bool Number::is_integer() const noexcept {
    // Enough because the text is known to be valid number syntax, where only a fraction or an
    // exponent brings in one of these characters.
    return text_.find_first_of(".eE") == std::string::npos;
}

std::optional<std::int64_t> Number::to_int64() const noexcept {
    if (!is_integer()) return std::nullopt;
    std::int64_t v = 0;
    const char* end = text_.data() + text_.size();
    auto r = std::from_chars(text_.data(), end, v);
    // A literal too large for the type gives nothing rather than a clipped value:
    // 9223372036854775808 is one above the largest int64.
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return v;
}

std::optional<std::uint64_t> Number::to_uint64() const noexcept {
    if (!is_integer()) return std::nullopt;
    std::uint64_t v = 0;
    const char* end = text_.data() + text_.size();
    // from_chars takes no minus sign for unsigned types, so negative texts give nothing, and so
    // does "-0", which to_int64 reads as 0.
    auto r = std::from_chars(text_.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return v;
}

DoubleRead Number::read_double() const noexcept {
    double v = 0.0;
    const char* end = text_.data() + text_.size();
    auto r = std::from_chars(text_.data(), end, v);
    if (r.ec == std::errc() && r.ptr == end) return {v, Range::InRange};
    if (r.ec != std::errc::result_out_of_range)  // not reachable for valid number text
        return {std::numeric_limits<double>::quiet_NaN(), Range::InRange};
    // from_chars leaves v untouched when out of range: decide by hand.
    const bool neg = text_[0] == '-';
    if (out_of_range_direction(text_) == Range::Overflow)
        return {neg ? -HUGE_VAL : HUGE_VAL, Range::Overflow};
    // The sign survives the rounding to zero: "-1e-999" reads as -0.0.
    return {neg ? -0.0 : 0.0, Range::Underflow};
}

// ---- Value: construction ----

Value Value::from_int64(std::int64_t i) {
    // The longest int64 text, -9223372036854775808, has 20 characters, so to_chars cannot run out
    // of room and its error code needs no check.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, i);
    Value v;
    v.data_ = Number(std::string(buf, r.ptr));
    return v;
}

Value Value::from_uint64(std::uint64_t u) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, u);
    Value v;
    v.data_ = Number(std::string(buf, r.ptr));
    return v;
}

Value Value::from_double(double d, NegativeZero nz) {
    Value v;
    // For NaN and the infinities, which JSON cannot write, v keeps its default state, null.
    if (std::isfinite(d)) v.data_ = Number(double_repr(d, nz));
    return v;
}

std::optional<Value> Value::from_number_text(std::string_view text) {
    // This check upholds the rule that a Number holds valid syntax, which is_integer and the
    // conversions rely on.
    if (!is_number_text(text)) return std::nullopt;
    Value v;
    v.data_ = Number(std::string(text));
    return v;
}

// ---- Value: reading ----

bool Value::as_bool() const noexcept {
    const bool* b = if_bool();
    return b && *b;
}

std::string_view Value::as_string() const noexcept {
    const std::string* s = if_string();
    return s ? std::string_view(*s) : std::string_view();
}

std::span<const Value> Value::items() const& noexcept {
    const Array* a = if_array();
    return a ? std::span<const Value>(*a) : std::span<const Value>();
}

std::span<const Member> Value::members() const& noexcept {
    const Object* o = if_object();
    return o ? std::span<const Member>(*o) : std::span<const Member>();
}

// The elements can be changed through the span, but not their count; the span does not follow a
// later reallocation of the array.
std::span<Value> Value::items() & noexcept {
    Array* a = if_array();
    return a ? std::span<Value>(*a) : std::span<Value>();
}

std::span<Member> Value::members() & noexcept {
    Object* o = if_object();
    return o ? std::span<Member>(*o) : std::span<Member>();
}

std::size_t Value::size() const noexcept {
    if (const Array* a = if_array()) return a->size();
    if (const Object* o = if_object()) return o->size();
    return 0;
}

const Value& Value::at(std::size_t i) const noexcept {
    const Array* a = if_array();
    return a && i < a->size() ? (*a)[i] : null_value();
}

const Value* Value::find(std::string_view key) const noexcept {
    // members() is empty for other kinds, so they need no test of their own. The search is linear,
    // and the first match wins.
    for (const Member& m : members())
        if (m.key == key) return &m.value;
    return nullptr;
}

Value* Value::find(std::string_view key) noexcept {
    for (Member& m : members())
        if (m.key == key) return &m.value;
    return nullptr;
}

const Value* Value::find_last(std::string_view key) const noexcept {
    // Walks backwards, so the first hit is the last member of that name.
    auto ms = members();
    for (auto it = ms.rbegin(); it != ms.rend(); ++it)
        if (it->key == key) return &it->value;
    return nullptr;
}

const Value& Value::get(std::string_view key) const noexcept {
    const Value* v = find(key);
    return v ? *v : null_value();
}

// ---- Value: building ----

Array& Value::ensure_array() {
    // Content of another kind is discarded here, after which the get_if below cannot return null.
    // The source offset is left as it was.
    if (!is_array()) data_ = Array{};
    return *std::get_if<Array>(&data_);
}

Object& Value::ensure_object() {
    if (!is_object()) data_ = Object{};
    return *std::get_if<Object>(&data_);
}

// v is taken by value, so it is complete before ensure_array may discard the old content; a value
// can thus be pushed onto itself. The returned reference lasts until the array next reallocates.
Value& Value::push_back(Value v) {
    Array& a = ensure_array();
    a.push_back(std::move(v));
    return a.back();
}

Value& Value::set(std::string key, Value v) {
    Object& o = ensure_object();
    // Only the first match is replaced; further members with the same key stay. The member keeps
    // its position, and its value brings along its own source offset.
    for (Member& m : o) {
        if (m.key == key) {
            m.value = std::move(v);
            return m.value;
        }
    }
    o.push_back(Member{std::move(key), std::move(v)});
    return o.back().value;
}

Value& Value::append(std::string key, Value v) {
    // Skipping the search makes this cheaper than set for long objects, but a repeated key is then
    // hidden from find, which gives the earlier member.
    Object& o = ensure_object();
    o.push_back(Member{std::move(key), std::move(v)});
    return o.back().value;
}

std::size_t Value::erase(std::string_view key) {
    Object* o = if_object();
    if (!o) return 0;
    // The remaining members keep their order.
    return std::erase_if(*o, [&](const Member& m) { return m.key == key; });
}

void Value::reserve(std::size_t n) {
    // Other kinds are left alone: a null value does not become a container, so the array or object
    // must exist before reserving.
    if (Array* a = if_array()) a->reserve(n);
    if (Object* o = if_object()) o->reserve(n);
}

bool operator==(const Value& a, const Value& b) noexcept {
    // Compares the kind first and then the content, descending through nested containers. offset_
    // is left out, so a parsed value can equal a built one.
    return a.data_ == b.data_;
}

}  // namespace qv::json
