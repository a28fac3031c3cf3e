// Exact exponents and the unit-word table.
//
// Exponent arithmetic is done in 128-bit integers and reduced before it is
// narrowed back to 64 bits, so a typed power such as m^9999999999999 can
// never overflow silently: a result that does not fit is refused.
#include "model/units.h"

#include <cmath>

#include "model/coerce_text.h"

namespace qv {

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

u128 magnitude(i128 v) noexcept { return v < 0 ? static_cast<u128>(0) - static_cast<u128>(v) : static_cast<u128>(v); }

u128 gcd_u128(u128 a, u128 b) noexcept {
    while (b != 0) {
        u128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Reduces n/d (d != 0) and narrows it to 64 bits.
std::optional<DimRatio> reduce_wide(i128 n, i128 d) noexcept {
    if (d == 0) return std::nullopt;
    bool negative = (n < 0) != (d < 0);
    u128 un = magnitude(n);
    u128 ud = magnitude(d);
    u128 g = gcd_u128(un, ud);
    if (g >= 2) { un /= g; ud /= g; }
    if (un == 0) return DimRatio{0, 1};
    const u128 max_pos = static_cast<u128>(INT64_MAX);
    if (ud > max_pos) return std::nullopt;
    if (negative ? un > max_pos + 1 : un > max_pos) return std::nullopt;
    int64_t num = negative ? static_cast<int64_t>(static_cast<i128>(0) - static_cast<i128>(un))
                           : static_cast<int64_t>(un);
    return DimRatio{num, static_cast<int64_t>(ud)};
}

}  // namespace

std::optional<DimRatio> dim_ratio(int64_t n, int64_t d) noexcept { return reduce_wide(n, d); }

// |a*d| and |c*b| stay below 2^126, so the sums below cannot overflow 128 bits.
std::optional<DimRatio> dim_add(DimRatio a, DimRatio b) noexcept {
    return reduce_wide(static_cast<i128>(a.num) * b.den + static_cast<i128>(b.num) * a.den,
                       static_cast<i128>(a.den) * b.den);
}

std::optional<DimRatio> dim_sub(DimRatio a, DimRatio b) noexcept {
    return reduce_wide(static_cast<i128>(a.num) * b.den - static_cast<i128>(b.num) * a.den,
                       static_cast<i128>(a.den) * b.den);
}

std::optional<DimRatio> dim_mul(DimRatio a, DimRatio b) noexcept {
    return reduce_wide(static_cast<i128>(a.num) * b.num, static_cast<i128>(a.den) * b.den);
}

std::optional<DimRatio> parse_rational_text(std::string_view text) noexcept {
    using text_util::parse_i64_strict;
    std::string_view t = utf8::trim(text);
    if (t.empty()) return std::nullopt;

    if (size_t slash = t.find('/'); slash != std::string_view::npos) {
        auto n = parse_i64_strict(utf8::trim(t.substr(0, slash)));
        auto d = parse_i64_strict(utf8::trim(t.substr(slash + 1)));
        if (!n || !d || *d == 0) return std::nullopt;
        return dim_ratio(*n, *d);
    }

    if (size_t dot = t.find('.'); dot != std::string_view::npos) {
        std::string_view int_part = t.substr(0, dot);
        std::string_view frac = t.substr(dot + 1);
        bool negative = t[0] == '-';
        size_t signs = int_part.find_first_not_of("+-");
        int_part = signs == std::string_view::npos ? std::string_view{} : int_part.substr(signs);
        if (frac.size() > 18) return std::nullopt;  // 10^19 leaves 64 bits
        std::string digits;
        digits.reserve(int_part.size() + frac.size());
        digits.append(int_part);
        digits.append(frac);
        if (digits.empty()) return std::nullopt;
        for (char c : digits)
            if (c < '0' || c > '9') return std::nullopt;
        auto mag = parse_i64_strict(digits);
        if (!mag) return std::nullopt;
        int64_t den = 1;
        for (size_t i = 0; i < frac.size(); ++i) den *= 10;
        return dim_ratio(negative ? -*mag : *mag, den);
    }

    auto n = parse_i64_strict(t);
    if (!n) return std::nullopt;
    return DimRatio{*n, 1};
}

// ---- The unit-word table ----

namespace {

// Exponent order: kg, m, s, A, K, mol, cd, rad.
constexpr std::array<int8_t, kDimCount> D(int kg, int m, int s, int a = 0, int k = 0, int mol = 0, int cd = 0,
                                          int rad = 0) {
    return {static_cast<int8_t>(kg), static_cast<int8_t>(m), static_cast<int8_t>(s), static_cast<int8_t>(a),
            static_cast<int8_t>(k), static_cast<int8_t>(mol), static_cast<int8_t>(cd), static_cast<int8_t>(rad)};
}

// Built on first use, so no static initialiser elsewhere can see it empty.
const std::vector<UnitEntry>& table() {
    static const std::vector<UnitEntry> kTable = {
        {"%", D(0, 0, 0), 0.01, false},
        {"A", D(0, 0, 0, 1), 1.0, true},
        {"C", D(0, 0, 1, 1), 1.0, true},
        {"F", D(-1, -2, 4, 2), 1.0, true},
        {"H", D(1, 2, -2, -2), 1.0, true},
        {"J", D(1, 2, -2), 1.0, true},
        {"K", D(0, 0, 0, 0, 1), 1.0, true},
        {"L", D(0, 3, 0), 0.001, true},
        {"N", D(1, 1, -2), 1.0, true},
        {"S", D(-1, -2, 3, 2), 1.0, true},
        {"T", D(1, 0, -2, -1), 1.0, true},
        {"V", D(1, 2, -3, -1), 1.0, true},
        {"W", D(1, 2, -3), 1.0, true},
        {"g", D(1, 0, 0), 0.001, true},
        {"h", D(0, 0, 1), 3600.0, false},
        {"m", D(0, 1, 0), 1.0, true},
        {"s", D(0, 0, 1), 1.0, true},
        {"t", D(1, 0, 0), 1000.0, false},
        {"kg", D(1, 0, 0), 1.0, false},
        {"cd", D(0, 0, 0, 0, 0, 0, 1), 1.0, false},
        {"hr", D(0, 0, 1), 3600.0, false},
        {"Pa", D(1, -1, -2), 1.0, true},
        {"Hz", D(0, 0, -1), 1.0, true},
        {"\u03A9", D(1, 2, -3, -2), 1.0, true},
        {"Wb", D(1, 2, -2, -1), 1.0, true},
        {"eV", D(1, 2, -2), 1.602176634e-19, true},
        {"Wh", D(1, 2, -2), 3600.0, true},
        {"Nm", D(1, 2, -2), 1.0, false},
        {"ft", D(0, 1, 0), 0.3048, false},
        {"mi", D(0, 1, 0), 1609.344, false},
        {"yd", D(0, 1, 0), 0.9144, false},
        {"hp", D(1, 2, -3), 745.6998715822702, false},
        {"yr", D(0, 0, 1), 31557600.0, false},
        {"VA", D(1, 2, -3), 1.0, true},
        {"mol", D(0, 0, 0, 0, 0, 1), 1.0, true},
        {"rad", D(0, 0, 0, 0, 0, 0, 0, 1), 1.0, true},
        {"min", D(0, 0, 1), 60.0, false},
        {"day", D(0, 0, 1), 86400.0, false},
        {"atm", D(1, -1, -2), 101325.0, false},
        {"bar", D(1, -1, -2), 100000.0, true},
        {"ohm", D(1, 2, -3, -2), 1.0, true},
        {"mph", D(0, 1, -1), 0.44704, false},
        {"cal", D(1, 2, -2), 4.184, true},
        {"Cal", D(1, 2, -2), 4184.0, false},
        {"rpm", D(0, 0, -1, 0, 0, 0, 0, 1), 0.10471975511965977, false},
        {"var", D(1, 2, -3), 1.0, true},
        {"VAr", D(1, 2, -3), 1.0, true},
        {"mho", D(-1, -2, 3, 2), 1.0, false},
        {"mmHg", D(1, -1, -2), 133.322387415, false},
    };
    return kTable;
}

struct Prefix {
    std::string_view text;
    double factor;
};
constexpr Prefix kPrefixes[] = {
    {"G", 1e9}, {"M", 1e6}, {"k", 1e3}, {"c", 1e-2}, {"m", 1e-3}, {"u", 1e-6},
    {"\u00B5", 1e-6}, {"\u03BC", 1e-6}, {"n", 1e-9}, {"p", 1e-12}, {"f", 1e-15},
};

Unit unit_of_entry(const UnitEntry& e, double factor) {
    Unit u;
    u.dim = dims_of(e.dim);
    u.scale = factor * e.scale;
    return u;
}

Unit base_unit(Dim d, double scale, double offset = 0.0) {
    Unit u;
    u.dim[static_cast<size_t>(d)] = DimRatio{1, 1};
    u.scale = scale;
    u.offset = offset;
    return u;
}

}  // namespace

const std::vector<UnitEntry>& unit_table() { return table(); }

const UnitEntry* unit_by_name(std::string_view word) noexcept {
    for (const UnitEntry& e : table())
        if (e.name == word) return &e;
    return nullptr;
}

UnitResult lookup_word(std::string_view word) {
    if (const UnitEntry* e = unit_by_name(word)) return unit_of_entry(*e, 1.0);

    if (word == "\u00B0" || word == "deg") return base_unit(Dim::Rad, 0.017453292519943295);
    if (word == "rev") return base_unit(Dim::Rad, 6.283185307179586);
    if (word == "\u00B0C" || word == "degC") return base_unit(Dim::K, 1.0, 273.15);

    if (utf8::count(word) >= 2) {
        for (const Prefix& p : kPrefixes) {
            if (word.substr(0, p.text.size()) != p.text) continue;
            const UnitEntry* e = unit_by_name(word.substr(p.text.size()));
            if (e && e->takes_prefix) return unit_of_entry(*e, p.factor);
            break;  // one prefix character at most
        }
    }
    return UnitResult::fail("unknown unit: " + std::string(word));
}

}  // namespace qv
