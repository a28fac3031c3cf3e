// Physical units: exact dimension exponents, the unit-word table and the
// reader of unit expressions such as kg*m^2/s^2, km/h or m^(1/2).
//
// A value v stated in a Unit is v * scale + offset in SI (offset only for the
// Celsius words), or v * scale when it is a difference.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "text/result.h"

namespace qv {

// An exact exponent: a reduced fraction with a positive denominator; zero is
// 0/1. Build one through dim_ratio (or the arithmetic below), which refuses
// what a signed 64-bit fraction cannot hold instead of overflowing.
struct DimRatio {
    int64_t num = 0;
    int64_t den = 1;
    friend bool operator==(const DimRatio&, const DimRatio&) = default;
};

// n/d reduced; nothing when d is 0 or the reduced fraction leaves 64 bits
// (1/INT64_MIN, say).
std::optional<DimRatio> dim_ratio(int64_t n, int64_t d) noexcept;
// Exact sum, difference and product, reduced; nothing when the reduced
// result does not fit a signed 64-bit fraction.
std::optional<DimRatio> dim_add(DimRatio a, DimRatio b) noexcept;
std::optional<DimRatio> dim_sub(DimRatio a, DimRatio b) noexcept;
std::optional<DimRatio> dim_mul(DimRatio a, DimRatio b) noexcept;

// Reads "1/2", " -3 / 6 ", "0.5", "-1.25", ".5", "3." or "7"; nothing for
// anything else (no message: callers give their own).
std::optional<DimRatio> parse_rational_text(std::string_view text) noexcept;

// The eight base dimensions, in this order.
enum class Dim : uint8_t { Kg = 0, M, S, A, K, Mol, Cd, Rad };
inline constexpr size_t kDimCount = 8;
using Dims = std::array<DimRatio, kDimCount>;

struct Unit {
    Dims dim{};            // all 0/1: dimensionless
    double scale = 1.0;    // one of the unit is `scale` SI units
    double offset = 0.0;   // 273.15 for the Celsius words, else 0
};

// One row of the unit-word table.
struct UnitEntry {
    std::string_view name;
    std::array<int8_t, kDimCount> dim;
    double scale;
    bool takes_prefix;
};

// The table row of `word` (matched byte for byte), or null.
const UnitEntry* unit_by_name(std::string_view word) noexcept;
// All 49 rows, in table order.
const std::vector<UnitEntry>& unit_table();

// A Unit or a failure text.
using UnitResult = Result<Unit>;

// One word: the table, then the special words (°, deg, rev, °C, degC), then
// an SI prefix on a prefixable table word. Fails with "unknown unit: {word}".
UnitResult lookup_word(std::string_view word);

// Tokens of a unit text.
enum class UnitTokenKind : uint8_t { Open, Close, Times, Divide, Percent, One, Word, Power };
struct UnitToken {
    UnitTokenKind kind;
    std::string text;  // the token as written ("^(1/2)" for a power, the word for a word)
};

// Cuts prepared unit text (after the character replacements) into tokens;
// nothing when a character starts no token.
std::optional<std::vector<UnitToken>> tokenize_unit(std::string_view text);

// The two levels of the grammar. `pos` is advanced past what is consumed;
// `caller_text` is the text as the caller gave it, for messages.
UnitResult unit_mul(const std::vector<UnitToken>& tokens, size_t& pos, std::string_view caller_text);
UnitResult lookup_unit(const std::vector<UnitToken>& tokens, size_t& pos, std::string_view caller_text);

// The entry: a unit text in, its Unit or one of the failure texts out
// ("empty or oversized unit", "not a unit: {}", "unbalanced parenthesis",
// "unknown unit: {}", "an offset unit cannot be combined with another unit",
// "an offset unit cannot be raised to a power").
UnitResult parse_unit(std::string_view text);

// A value stated in `u` as SI: v * scale + offset, or v * scale for a
// difference (a kind whose `difference` flag is set: 5 °C warmer is 5 K).
inline double unit_to_si(const Unit& u, double v, bool difference) noexcept {
    return difference ? v * u.scale : v * u.scale + u.offset;
}

// Whether two units have the same eight exponents.
inline bool same_dimension(const Dims& a, const Dims& b) noexcept { return a == b; }

// The dims of a Kind given as exponents, for comparisons.
inline Dims dims_of(const std::array<int8_t, kDimCount>& e) noexcept {
    Dims d{};
    for (size_t i = 0; i < kDimCount; ++i) d[i] = DimRatio{e[i], 1};
    return d;
}

}  // namespace qv
