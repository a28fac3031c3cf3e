// Unit expressions: products, quotients and powers of unit words.
//
// The reader is strict on purpose: there is no implicit product, so "N m" or
// "kg m/s" are refused instead of guessed at.
#include <cmath>

#include "model/coerce_text.h"
#include "model/units.h"

namespace qv {

namespace {

using text_util::is_ascii_digit;
using text_util::is_ascii_letter;
using utf8::is_white_space;

constexpr size_t kMaxUnitChars = 60;

std::string not_a_unit(std::string_view caller_text) { return "not a unit: " + std::string(caller_text); }

bool starts_word(char32_t c) noexcept {
    return is_ascii_letter(c) || c == 0x00B0 || c == 0x00B5 || c == 0x03A9 || c == 0x03BC;
}

char32_t peek(std::string_view s, size_t pos) noexcept {
    if (pos >= s.size()) return 0;
    return utf8::next(s, pos);
}

size_t skip_ws(std::string_view s, size_t pos) noexcept {
    while (pos < s.size()) {
        size_t p = pos;
        if (!is_white_space(utf8::next(s, p))) break;
        pos = p;
    }
    return pos;
}

size_t skip_digits(std::string_view s, size_t pos) noexcept {
    while (pos < s.size() && is_ascii_digit(static_cast<unsigned char>(s[pos]))) ++pos;
    return pos;
}

// Length of the power token starting at the "^" at `pos`, or 0 when malformed.
size_t power_token_length(std::string_view s, size_t pos) noexcept {
    size_t p = pos + 1;
    if (p < s.size() && s[p] == '(') {
        p = skip_ws(s, p + 1);
        if (p < s.size() && s[p] == '-') ++p;
        size_t d = skip_digits(s, p);
        if (d == p) return 0;
        p = skip_ws(s, d);
        if (p < s.size() && s[p] == '/') {
            p = skip_ws(s, p + 1);
            d = skip_digits(s, p);
            if (d == p) return 0;
            p = skip_ws(s, d);
        }
        if (p < s.size() && s[p] == ')') return p + 1 - pos;
        return 0;
    }
    if (p < s.size() && s[p] == '-') ++p;
    size_t d = skip_digits(s, p);
    if (d == p) return 0;
    p = d;
    if (p + 1 < s.size() && s[p] == '.' && is_ascii_digit(static_cast<unsigned char>(s[p + 1]))) {
        p = skip_digits(s, p + 1);
    }
    return p - pos;
}

// The replacements made before tokenizing.
std::string prepare(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        char32_t c = utf8::next(text, i);
        switch (c) {
            case 0x00B2: out += "^2"; break;
            case 0x00B3: out += "^3"; break;
            case 0x00B7:
            case 0x22C5: out += '*'; break;
            case 0x2212: out += '-'; break;
            default: out.append(text.substr(start, i - start));
        }
    }
    return text_util::replace_all(out, "**", "^");
}

bool has_offset(const Unit& u) noexcept { return !(u.offset == 0.0); }  // NaN counts as an offset

std::optional<Unit> combine(const Unit& a, const Unit& b, bool divide) {
    Unit r;
    for (size_t i = 0; i < kDimCount; ++i) {
        auto d = divide ? dim_sub(a.dim[i], b.dim[i]) : dim_add(a.dim[i], b.dim[i]);
        if (!d) return std::nullopt;
        r.dim[i] = *d;
    }
    r.scale = divide ? a.scale / b.scale : a.scale * b.scale;
    r.offset = 0.0;
    return r;
}

// The exponent text of a power token: "^" dropped, blanks and parentheses
// dropped from both ends, blanks inside removed.
std::string power_exponent_text(std::string_view token) {
    std::string_view rest = token.substr(1);
    auto trimmable = [](char c) { return c == ' ' || c == '(' || c == ')'; };
    while (!rest.empty() && trimmable(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && trimmable(rest.back())) rest.remove_suffix(1);
    std::string out;
    for (char c : rest)
        if (c != ' ') out += c;
    return out;
}

}  // namespace

std::optional<std::vector<UnitToken>> tokenize_unit(std::string_view s) {
    std::vector<UnitToken> tokens;
    size_t pos = 0;
    while (true) {
        pos = skip_ws(s, pos);
        if (pos >= s.size()) break;
        size_t next = pos;
        char32_t c = utf8::next(s, next);
        switch (c) {
            case '(': tokens.push_back({UnitTokenKind::Open, "("}); pos = next; continue;
            case ')': tokens.push_back({UnitTokenKind::Close, ")"}); pos = next; continue;
            case '*': tokens.push_back({UnitTokenKind::Times, "*"}); pos = next; continue;
            case '/': tokens.push_back({UnitTokenKind::Divide, "/"}); pos = next; continue;
            case '%': tokens.push_back({UnitTokenKind::Percent, "%"}); pos = next; continue;
            default: break;
        }
        if (c == '1') {
            char32_t after = peek(s, next);
            if (next < s.size() && (text_util::is_alphabetic(after) || text_util::is_numeric(after) ||
                                    after == '.' || after == '_'))
                return std::nullopt;
            tokens.push_back({UnitTokenKind::One, "1"});
            pos = next;
            continue;
        }
        if (starts_word(c)) {
            size_t end = next;
            while (end < s.size()) {
                size_t p = end;
                if (!starts_word(utf8::next(s, p))) break;
                end = p;
            }
            tokens.push_back({UnitTokenKind::Word, std::string(s.substr(pos, end - pos))});
            pos = end;
            continue;
        }
        if (c == '^') {
            size_t len = power_token_length(s, pos);
            if (len == 0) return std::nullopt;
            tokens.push_back({UnitTokenKind::Power, std::string(s.substr(pos, len))});
            pos += len;
            continue;
        }
        return std::nullopt;
    }
    return tokens;
}

UnitResult unit_mul(const std::vector<UnitToken>& tokens, size_t& pos, std::string_view caller_text) {
    UnitResult left = lookup_unit(tokens, pos, caller_text);
    if (!left.ok()) return left;
    while (pos < tokens.size() &&
           (tokens[pos].kind == UnitTokenKind::Times || tokens[pos].kind == UnitTokenKind::Divide)) {
        bool divide = tokens[pos].kind == UnitTokenKind::Divide;
        ++pos;
        UnitResult right = lookup_unit(tokens, pos, caller_text);
        if (!right.ok()) return right;
        if (has_offset(left.value()) || has_offset(right.value()))
            return UnitResult::fail("an offset unit cannot be combined with another unit");
        auto combined = combine(left.value(), right.value(), divide);
        if (!combined) return UnitResult::fail(not_a_unit(caller_text));  // exponents beyond 64 bits
        left = *combined;
    }
    return left;
}

UnitResult lookup_unit(const std::vector<UnitToken>& tokens, size_t& pos, std::string_view caller_text) {
    if (pos >= tokens.size()) return UnitResult::fail(not_a_unit(caller_text));
    const UnitToken& tok = tokens[pos];
    UnitResult factor{Unit{}};
    switch (tok.kind) {
        case UnitTokenKind::One:
            ++pos;
            break;
        case UnitTokenKind::Open: {
            ++pos;
            UnitResult inner = unit_mul(tokens, pos, caller_text);
            if (!inner.ok()) return inner;
            if (pos >= tokens.size() || tokens[pos].kind != UnitTokenKind::Close)
                return UnitResult::fail("unbalanced parenthesis");
            ++pos;
            factor = std::move(inner);
            break;
        }
        case UnitTokenKind::Close:
        case UnitTokenKind::Times:
        case UnitTokenKind::Divide:
        case UnitTokenKind::Power:
            return UnitResult::fail(not_a_unit(caller_text));
        case UnitTokenKind::Word:
        case UnitTokenKind::Percent: {
            ++pos;
            UnitResult word = lookup_word(tok.text);
            if (!word.ok()) return word;
            factor = std::move(word);
            break;
        }
    }

    if (pos < tokens.size() && tokens[pos].kind == UnitTokenKind::Power) {
        std::string exponent = power_exponent_text(tokens[pos].text);
        ++pos;
        auto r = parse_rational_text(exponent);
        if (!r) return UnitResult::fail(not_a_unit(caller_text));
        Unit& u = factor.value();
        if (has_offset(u)) return UnitResult::fail("an offset unit cannot be raised to a power");
        for (DimRatio& d : u.dim) {
            auto m = dim_mul(d, *r);
            if (!m) return UnitResult::fail(not_a_unit(caller_text));  // exponents beyond 64 bits
            d = *m;
        }
        u.scale = std::pow(u.scale, static_cast<double>(r->num) / static_cast<double>(r->den));
        u.offset = 0.0;
    }
    return factor;
}

UnitResult parse_unit(std::string_view text) {
    std::string prepared = prepare(text);
    std::string_view trimmed = utf8::trim(prepared);
    if (trimmed.empty() || utf8::count(trimmed) > kMaxUnitChars)
        return UnitResult::fail("empty or oversized unit");
    auto tokens = tokenize_unit(trimmed);
    if (!tokens) return UnitResult::fail(not_a_unit(text));
    size_t pos = 0;
    UnitResult product = unit_mul(*tokens, pos, text);
    if (!product.ok()) return product;
    if (pos < tokens->size()) return UnitResult::fail(not_a_unit(text));
    // A power can push the scale out of the double range (km^400 is inf,
    // fm^30 is 0); such a unit would turn every stated value into nonsense.
    const double scale = product.value().scale;
    if (!std::isfinite(scale) || !(scale > 0.0)) return UnitResult::fail(not_a_unit(text));
    return product;
}

}  // namespace qv
