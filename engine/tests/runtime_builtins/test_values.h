// Shared helpers of the builtins tests: building values from the fixtures'
// tagged form, and exact comparison of two values.
#pragma once

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "exact/exact.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/value.h"

namespace qv::testing {

// Short constructors and constants of the test tables.
inline const double kNaN = std::numeric_limits<double>::quiet_NaN();
inline const double kInf = std::numeric_limits<double>::infinity();
inline PyValue I(int64_t i) { return PyValue::integer(i); }
inline PyValue F(double d) { return PyValue::real(d); }
// Takes a C string, so the text ends at the first zero byte.
inline PyValue S(const char* s) { return make_str(s); }
inline PyValue L(std::vector<PyValue> v) { return make_list(std::move(v)); }
inline PyValue T(std::vector<PyValue> v) { return make_tuple(std::move(v)); }

inline std::string read_file(const std::string& path) {
    // Binary mode keeps the bytes as they are on every platform. A file that can't be opened
    // yields an empty string, which the JSON parser then rejects.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline double parse_double(const std::string& s) {
    double d = 0.0;
    const char* b = s.data();
    bool neg = false;
    // The sign is taken off here and put back at the end. "-0.0" is read as 0.0 and then negated,
    // which gives the negative zero that same_value tells apart from 0.0.
    if (!s.empty() && s[0] == '-') { neg = true; ++b; }
    // Reads without regard to the locale and accepts inf and nan, but no leading plus sign or
    // space.
    std::from_chars(b, s.data() + s.size(), d);
    return neg ? -d : d;
}

// The text must be a valid decimal integer, since the parse result is dereferenced directly.
inline ExactInt parse_int(const std::string& s) { return *ExactInt::from_decimal(s); }

// ["none"], ["bool", b], ["int", "..."], ["float", "..."], ["str", s],
// ["list", [...]], ["tuple", [...]], ["frac", n, d], ["complex", re, im].
inline PyValue decode(const nlohmann::json& j) {
    const std::string tag = j[0].get<std::string>();
    if (tag == "none") return PyValue::none();
    if (tag == "bool") return PyValue::boolean(j[1].get<bool>());
    // Numbers arrive as strings because JSON can't hold NaN or infinity, and large integers could
    // lose digits. Normalizing matters because same_value compares tags: a small number left as a
    // BigInt would not match an Int.
    if (tag == "int") return normalize_int(parse_int(j[1].get<std::string>()));
    if (tag == "float") return PyValue::real(parse_double(j[1].get<std::string>()));
    if (tag == "complex") return PyValue::complex(parse_double(j[1].get<std::string>()), parse_double(j[2].get<std::string>()));
    if (tag == "str") return make_str(j[1].get<std::string>());
    if (tag == "frac") return make_fraction(Rational::make(parse_int(j[1].get<std::string>()), parse_int(j[2].get<std::string>())));
    std::vector<PyValue> items;
    if (tag == "dict") {
        std::vector<std::pair<PyValue, PyValue>> pairs;
        // A dict is stored as an array of [key, value] pairs, so keys can be of kinds other than
        // string and their order is kept.
        for (const auto& kv : j[1]) pairs.emplace_back(decode(kv[0]), decode(kv[1]));
        return make_dict(std::move(pairs));
    }
    for (const auto& x : j[1]) items.push_back(decode(x));
    if (tag == "tuple") return make_tuple(std::move(items));
    // A tag not handled above ends up here and is read as a list.
    return make_list(std::move(items));
}

// Same kind and same content; floats bit for bit (any NaN equals any NaN).
inline bool same_value(const PyValue& a, const PyValue& b) {
    // Kinds must match first, so 1, 1.0 and True all differ here although the runtime treats them
    // as equal.
    if (a.tag() != b.tag()) return false;
    auto same_double = [](double x, double y) {
        if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
        // Comparing bytes separates 0.0 from -0.0, which == would call equal.
        return std::memcmp(&x, &y, sizeof x) == 0;
    };
    auto same_items = [](const std::vector<PyValue>& x, const std::vector<PyValue>& y) {
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (!same_value(x[i], y[i])) return false;
        return true;
    };
    switch (a.tag()) {
        case Tag::None: return true;
        case Tag::Bool: return a.as_bool() == b.as_bool();
        case Tag::Int: return a.as_int() == b.as_int();
        case Tag::BigInt: return a.as_bigint() == b.as_bigint();
        case Tag::Float: return same_double(a.as_float(), b.as_float());
        case Tag::Complex: return same_double(a.re(), b.re()) && same_double(a.im(), b.im());
        case Tag::Fraction: return a.as_fraction() == b.as_fraction();
        case Tag::Str: return a.as_str() == b.as_str();
        case Tag::List: return same_items(a.list_items(), b.list_items());
        case Tag::Tuple: return same_items(a.tuple_items(), b.tuple_items());
        // Sets are compared item by item in stored order, so the same members in another order
        // count as different.
        case Tag::Set: return same_items(a.set_items(), b.set_items());
        // Order counts for a Dict too: entries are compared in pairs by position, key and value
        // both.
        case Tag::Dict: {
            const auto& x = a.dict_items();
            const auto& y = b.dict_items();
            if (x.size() != y.size()) return false;
            for (size_t i = 0; i < x.size(); ++i)
                if (!same_value(x[i].first, y[i].first) || !same_value(x[i].second, y[i].second)) return false;
            return true;
        }
        // Kinds without a case, such as functions, are never the same, not even a value and
        // itself.
        default: return false;
    }
}

inline const char* kind_name(ErrKind k) {
    // The enum value is used as the index, so these names must stay in the order of ErrKind, and a
    // new kind needs its name at the matching place.
    static const char* names[] = {"Value", "ZeroDivision", "Overflow", "Type", "Key", "Index", "Unsupported", "Other"};
    return names[static_cast<int>(k)];
}

}  // namespace qv::testing
