// Fraction(...) and the reader of exact rationals from decimal text.
#include "runtime/fraction.h"

#include <cstdint>
#include <string>

#include "runtime/compare.h"
#include "runtime/text.h"

namespace qv {

namespace {

constexpr int64_t kMaxDecimalExponent = 100000;

// Length in bytes of the white-space character at the start of s, or 0. The
// set is that of str.strip.
size_t space_at_start(std::string_view s) {
    if (s.empty()) return 0;
    unsigned char c = static_cast<unsigned char>(s[0]);
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20) return 1;
    if (s.size() >= 2 && c == 0xC2) {
        unsigned char d = static_cast<unsigned char>(s[1]);
        if (d == 0x85 || d == 0xA0) return 2;  // U+0085, U+00A0
    }
    if (s.size() >= 3) {
        unsigned char d = static_cast<unsigned char>(s[1]), e = static_cast<unsigned char>(s[2]);
        if (c == 0xE1 && d == 0x9A && e == 0x80) return 3;                 // U+1680
        if (c == 0xE2 && d == 0x80 && (e <= 0x8A || e == 0xA8 || e == 0xA9 || e == 0xAF)) return 3;  // U+2000..200A, 2028, 2029, 202F
        if (c == 0xE2 && d == 0x81 && e == 0x9F) return 3;                 // U+205F
        if (c == 0xE3 && d == 0x80 && e == 0x80) return 3;                 // U+3000
    }
    return 0;
}

// Length in bytes of the white-space character that ends s, or 0.
size_t space_at_end(std::string_view s) {
    if (s.empty()) return 0;
    size_t start = s.size() - 1;
    while (start > 0 && s.size() - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    size_t len = s.size() - start;
    return space_at_start(s.substr(start)) == len ? len : 0;
}

std::string_view strip_spaces(std::string_view s) {
    while (size_t n = space_at_start(s)) s.remove_prefix(n);
    while (size_t n = space_at_end(s)) s.remove_suffix(n);
    return s;
}

bool all_digits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

ExactInt read_digits(std::string_view digits) {
    size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return ExactInt(0);
    return *ExactInt::from_decimal(digits.substr(first));
}

ExactInt power_of_ten(int64_t e) { return ExactInt(10).pow(static_cast<uint64_t>(e)); }

}  // namespace

PyOr<Rational> fraction_from_text(std::string_view text) {
    auto literal_error = [&]() { return value_error("Invalid literal for Fraction: " + str_repr(text)); };
    std::string_view s = strip_spaces(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }

    if (size_t slash = s.find('/'); slash != std::string_view::npos) {
        std::string_view num = s.substr(0, slash), den = s.substr(slash + 1);
        if (num.empty() || den.empty() || !all_digits(num) || !all_digits(den)) return literal_error();
        ExactInt n = read_digits(num), d = read_digits(den);
        if (d.is_zero()) return zero_division();
        if (negative) n = -n;
        return Rational::make(std::move(n), std::move(d));
    }

    std::string_view mantissa = s, exponent_text;
    bool has_exponent = false;
    if (size_t e = s.find_first_of("eE"); e != std::string_view::npos) {
        mantissa = s.substr(0, e);
        exponent_text = s.substr(e + 1);
        has_exponent = true;
    }
    std::string_view int_digits = mantissa, frac_digits;
    if (size_t dot = mantissa.find('.'); dot != std::string_view::npos) {
        int_digits = mantissa.substr(0, dot);
        frac_digits = mantissa.substr(dot + 1);
    }
    if (int_digits.empty() && frac_digits.empty()) return literal_error();
    if (!all_digits(int_digits) || !all_digits(frac_digits)) return literal_error();

    int64_t exponent = 0;
    if (has_exponent) {
        bool exp_negative = false;
        if (!exponent_text.empty() && (exponent_text[0] == '+' || exponent_text[0] == '-')) {
            exp_negative = exponent_text[0] == '-';
            exponent_text.remove_prefix(1);
        }
        if (exponent_text.empty() || !all_digits(exponent_text)) return literal_error();
        // Accumulate toward the sign so that the most negative value fits too.
        for (char c : exponent_text) {
            int digit = c - '0';
            if (__builtin_mul_overflow(exponent, 10, &exponent)) return literal_error();
            if (exp_negative ? __builtin_sub_overflow(exponent, digit, &exponent)
                             : __builtin_add_overflow(exponent, digit, &exponent))
                return literal_error();
        }
    }

    std::string digits;
    digits.reserve(int_digits.size() + frac_digits.size());
    digits.append(int_digits).append(frac_digits);
    __int128 combined = static_cast<__int128>(exponent) - static_cast<__int128>(frac_digits.size());
    if (combined < -kMaxDecimalExponent || combined > kMaxDecimalExponent)
        return unsupported("a decimal exponent beyond 100000");
    int64_t e = static_cast<int64_t>(combined);

    ExactInt n = read_digits(digits);
    if (negative) n = -n;
    if (e >= 0) return Rational(n * power_of_ten(e));
    return Rational::make(std::move(n), power_of_ten(-e));
}

PyResult fraction_new(std::span<const PyValue> args) {
    if (args.empty()) return type_error("Fraction() missing an argument");
    if (args.size() == 2) {
        auto a = to_rational(args[0]);
        if (!a) return type_error("unsupported operand for Fraction");
        auto b = to_rational(args[1]);
        if (!b) return type_error("unsupported operand for Fraction");
        if (b->sign() == 0) return zero_division();
        return make_fraction(*a / *b);
    }
    const PyValue& v = args[0];
    switch (v.tag()) {
        case Tag::Float: {
            auto r = float_as_ratio(v.as_float());
            if (!r.ok()) return r.error();
            return make_fraction(std::move(r.value()));
        }
        case Tag::Str: {
            auto r = fraction_from_text(v.as_str());
            if (!r.ok()) return r.error();
            return make_fraction(r.take());
        }
        case Tag::Bool:
        case Tag::Int:
        case Tag::BigInt:
        case Tag::Fraction: return make_fraction(*to_rational(v));
        default: return type_error("argument should be a string or a Rational instance");
    }
}

}  // namespace qv
