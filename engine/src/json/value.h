// The program's one JSON document type.
//
// Objects are vectors of members and keep their order; numbers keep the exact
// text they were read from or built with, so a 30-digit integer keeps every
// digit and 2.0 stays 2.0. Conversions to int64 and double happen only when a
// reader asks for them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv::json {

enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

// "null", "boolean", "number", "string", "array", "object".
std::string_view kind_name(Kind kind) noexcept;

// How a number's text fared when read as a double.
enum class Range : std::uint8_t {
    InRange,    // the correctly rounded double
    Overflow,   // beyond the largest double: value is +inf or -inf
    Underflow,  // a non-zero text that rounds to zero: value is +0.0 or -0.0
};

struct DoubleRead {
    double value = 0.0;
    Range range = Range::InRange;
};

// Whether -0.0 is written as "-0.0" or as "0.0".
enum class NegativeZero : std::uint8_t { Keep, AsZero };

// True when text is exactly one JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool is_number_text(std::string_view text) noexcept;

// A JSON number: its text, always valid JSON number syntax.
class Number {
public:
    std::string_view text() const noexcept { return text_; }

    // An integer literal: no fraction and no exponent ("-0" is one, "2.0" and "1e5" are not).
    bool is_integer() const noexcept;

    // The value of an integer literal that fits; nothing for other texts.
    std::optional<std::int64_t> to_int64() const noexcept;
    std::optional<std::uint64_t> to_uint64() const noexcept;

    // The correctly rounded double; out-of-range texts give an infinity or a signed zero.
    DoubleRead read_double() const noexcept;
    double to_double() const noexcept { return read_double().value; }

    friend bool operator==(const Number&, const Number&) = default;

private:
    friend class Value;
    friend class FastReader;
    explicit Number(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

class Value;
struct Member;
using Array = std::vector<Value>;
using Object = std::vector<Member>;

class Value {
public:
    // Offset of a value that was not read from text.
    static constexpr std::size_t no_offset = static_cast<std::size_t>(-1);

    Value() noexcept = default;
    Value(std::nullptr_t) noexcept {}

    // Only a real bool makes a boolean: pointers and integers do not convert to one.
    template <class T>
        requires std::same_as<T, bool>
    Value(T b) noexcept : data_(b) {}

    template <std::signed_integral T>
        requires(!std::same_as<T, char>)
    Value(T i) : Value(from_int64(static_cast<std::int64_t>(i))) {}

    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    Value(T u) : Value(from_uint64(static_cast<std::uint64_t>(u))) {}

    // A finite double gives a number with its shortest round-trip text;
    // NaN and the infinities give null.
    template <std::floating_point T>
    Value(T d) : Value(from_double(static_cast<double>(d))) {}

    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    Value(std::string s) noexcept : data_(std::move(s)) {}
    Value(Array a) noexcept : data_(std::move(a)) {}
    Value(Object o) noexcept : data_(std::move(o)) {}

    static Value array() { return Value(Array{}); }
    static Value object() { return Value(Object{}); }
    static Value from_int64(std::int64_t i);
    static Value from_uint64(std::uint64_t u);
    static Value from_double(double d, NegativeZero nz = NegativeZero::Keep);
    // The text must be a JSON number (is_number_text); otherwise nothing.
    static std::optional<Value> from_number_text(std::string_view text);

    Kind kind() const noexcept { return static_cast<Kind>(data_.index()); }
    bool is_null() const noexcept { return kind() == Kind::Null; }
    bool is_bool() const noexcept { return kind() == Kind::Bool; }
    bool is_number() const noexcept { return kind() == Kind::Number; }
    bool is_string() const noexcept { return kind() == Kind::String; }
    bool is_array() const noexcept { return kind() == Kind::Array; }
    bool is_object() const noexcept { return kind() == Kind::Object; }

    // Typed access: a null pointer when the value is of another kind.
    const bool* if_bool() const noexcept { return std::get_if<bool>(&data_); }
    const Number* if_number() const noexcept { return std::get_if<Number>(&data_); }
    const std::string* if_string() const noexcept { return std::get_if<std::string>(&data_); }
    const Array* if_array() const noexcept { return std::get_if<Array>(&data_); }
    const Object* if_object() const noexcept { return std::get_if<Object>(&data_); }
    std::string* if_string() noexcept { return std::get_if<std::string>(&data_); }
    Array* if_array() noexcept { return std::get_if<Array>(&data_); }
    Object* if_object() noexcept { return std::get_if<Object>(&data_); }

    // Lenient reads: a value of another kind reads as false, "", no items, no members.
    bool as_bool() const noexcept;
    std::string_view as_string() const noexcept;
    std::span<const Value> items() const& noexcept;
    std::span<const Member> members() const& noexcept;
    std::span<Value> items() & noexcept;
    std::span<Member> members() & noexcept;
    // Not on temporaries: `for (auto& v : make().items())` would read freed memory.
    void items() const&& = delete;
    void members() const&& = delete;
    // Elements of an array or members of an object; 0 for the other kinds.
    std::size_t size() const noexcept;

    // Element i of an array; a null value when out of range or not an array.
    const Value& at(std::size_t i) const noexcept;
    // The first member named key; null pointer when absent or not an object.
    const Value* find(std::string_view key) const noexcept;
    Value* find(std::string_view key) noexcept;
    // The last member named key (objects parsed with DuplicateKeys::Keep may repeat keys).
    const Value* find_last(std::string_view key) const noexcept;
    // Like find, but a missing member reads as null.
    const Value& get(std::string_view key) const noexcept;

    // Builders. A value of another kind is first replaced by an empty container.
    Value& push_back(Value v);
    // Replaces the first member named key in place, or appends one.
    Value& set(std::string key, Value v);
    // Appends without looking for an earlier member of the same name.
    Value& append(std::string key, Value v);
    // Removes every member named key; returns how many.
    std::size_t erase(std::string_view key);
    void reserve(std::size_t n);

    // Byte offset in the parsed text where this value starts; no_offset for built values.
    std::size_t source_offset() const noexcept { return offset_; }

    // Exact structural equality: numbers compare by text ("3" != "3.0"),
    // object members in order. Source offsets are ignored.
    friend bool operator==(const Value& a, const Value& b) noexcept;

private:
    friend class SaxBuilder;  // the readers record source offsets
    friend class FastReader;
    Array& ensure_array();
    Object& ensure_object();

    std::variant<std::monostate, bool, Number, std::string, Array, Object> data_;
    std::size_t offset_ = no_offset;
};

struct Member {
    std::string key;
    Value value;
    friend bool operator==(const Member&, const Member&) = default;
};

}  // namespace qv::json
