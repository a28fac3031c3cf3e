// Fraction(...) and the reader of exact rationals from decimal text.
#include "runtime/fraction.h"

#include <cstdint>
#include <string>

#include "runtime/compare.h"
#include "runtime/text.h"
#include "text/utf8.h"

namespace qv {

namespace {

// Builds exact rationals from script arguments or from text. fraction_new converts and divides two
// operands, or picks a conversion by the kind of its first argument; a Str goes to
// fraction_from_text. That reader strips white space and one leading sign, then takes either the
// digits/digits form or a decimal with an optional exponent, and reports failures as error values.
// The limit below bounds the power of ten that must be built as an exact integer.
constexpr int64_t kMaxDecimalExponent = 100000;

// Empty text passes, so callers test for emptiness wherever digits are required.
bool all_digits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

ExactInt read_digits(std::string_view digits) {
    // Empty or all-zero text has no such position and becomes 0. The parse result is dereferenced
    // unchecked, so callers must pass only text that all_digits accepted.
    size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return ExactInt(0);
    return *ExactInt::from_decimal(digits.substr(first));
}

// The exponent must not be negative, since the cast would turn it into a huge power; the caller
// negates it first.
ExactInt power_of_ten(int64_t e) { return ExactInt(10).pow(static_cast<uint64_t>(e)); }

}  // namespace

PyOr<Rational> fraction_from_text(std::string_view text) {
    // The message quotes the text as given, with its white space and sign.
    auto literal_error = [&]() { return value_error("Invalid literal for Fraction: " + str_repr(text)); };
    std::string_view s = utf8::trim(text);  // str.strip's White_Space
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }

    if (size_t slash = s.find('/'); slash != std::string_view::npos) {
        std::string_view num = s.substr(0, slash), den = s.substr(slash + 1);
        // Only a leading sign has been removed, so "3/-4" and "3 / 4" both fail the digit test.
        if (num.empty() || den.empty() || !all_digits(num) || !all_digits(den)) return literal_error();
        ExactInt n = read_digits(num), d = read_digits(den);
        if (d.is_zero()) return zero_division();
        if (negative) n = -n;
        return Rational::make(std::move(n), std::move(d));
    }

    std::string_view mantissa = s, exponent_text;
    bool has_exponent = false;
    // The split is at the first e; a second one stays in the exponent text and fails the digit
    // test there.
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
    // One side of the dot may be empty, so ".5" and "5." pass, while "." and "e5" do not.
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
            // An exponent that does not fit 64 bits counts as an invalid literal; one that fits
            // but passes the limit gives the Unsupported error below.
            if (__builtin_mul_overflow(exponent, 10, &exponent)) return literal_error();
            if (exp_negative ? __builtin_sub_overflow(exponent, digit, &exponent)
                             : __builtin_add_overflow(exponent, digit, &exponent))
                return literal_error();
        }
    }

    std::string digits;
    digits.reserve(int_digits.size() + frac_digits.size());
    digits.append(int_digits).append(frac_digits);
    // Each fractional digit lowers the exponent by one: "12.5e3" has digits 125 and combined
    // exponent 2, giving 12500. The wider type keeps the subtraction from overflowing near the
    // smallest int64_t.
    __int128 combined = static_cast<__int128>(exponent) - static_cast<__int128>(frac_digits.size());
    // The check must precede power_of_ten, and it applies even when the digits are all zero.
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
        // Tested before the division, but after both operands were converted, so a wrong kind is
        // reported ahead of a zero divisor.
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
