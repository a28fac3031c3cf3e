// Building values for the runtime operator tests.
#pragma once

#include <charconv>
#include <cstdio>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "../error_kinds.h"
#include "runtime/ops.h"
#include "runtime/value.h"

namespace qv::test {

inline PyValue I(int64_t v) { return PyValue::integer(v); }
inline PyValue F(double v) { return PyValue::real(v); }
inline PyValue B(bool v) { return PyValue::boolean(v); }
inline PyValue C(double re, double im) { return PyValue::complex(re, im); }
inline PyValue S(std::string_view s) { return make_str(s); }
// Takes text so that operands can exceed 64 bits. The parse result is dereferenced unchecked, so
// the text must be a valid decimal integer.
inline PyValue Big(std::string_view decimal) { return normalize_int(*ExactInt::from_decimal(decimal)); }
inline PyValue Q(int64_t n, int64_t d) { return make_fraction(Rational::from_i64(n, d)); }
inline PyValue L(std::vector<PyValue> items) { return make_list(std::move(items)); }
inline PyValue T(std::vector<PyValue> items) { return make_tuple(std::move(items)); }
inline PyValue Set(std::vector<PyValue> items) { return make_set_from_items(std::move(items)); }

// A double from Python's float.hex() text ("-0x1.8p+1", "inf", "nan").
inline double parse_hex_double(std::string_view s) {
    bool neg = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    double v;
    if (s == "inf") {
        v = std::numeric_limits<double>::infinity();
    } else if (s == "nan") {
        v = std::numeric_limits<double>::quiet_NaN();
    } else {
        // The hex format of from_chars accepts no "0x", so the prefix has to go first. For
        // "-0x1.8p+1" the sign is already off, "1.8p+1" reads as 1.5 * 2 = 3, and the return
        // negates it.
        if (s.substr(0, 2) == "0x") s.remove_prefix(2);
        std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::hex);
    }
    // Negating at the end also gives zero its sign, so a negative zero in the text arrives as
    // -0.0.
    return neg ? -v : v;
}

// Reads comma-separated integers: "1,2" gives two items and an empty text gives none, which is how
// empty lists, tuples and sets are written.
inline std::vector<PyValue> int_items(std::string_view s) {
    std::vector<PyValue> out;
    while (!s.empty()) {
        size_t comma = s.find(',');
        std::string_view part = s.substr(0, comma);
        int64_t v = 0;
        std::from_chars(part.data(), part.data() + part.size(), v);
        out.push_back(I(v));
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    return out;
}

// Operand text of tools/fixtures/engine_runtime_ops.py.
inline PyValue parse_operand(std::string_view code) {
    // The three words come first because they do not follow the scheme below, where the first
    // character picks the kind and the value starts at the third.
    if (code == "True") return B(true);
    if (code == "False") return B(false);
    if (code == "None") return PyValue();
    std::string_view body = code.substr(2);
    switch (code[0]) {
        case 'i': return Big(body);
        case 'f': return F(parse_hex_double(body));
        case 'c': {
            size_t comma = body.find(',');
            return C(parse_hex_double(body.substr(0, comma)), parse_hex_double(body.substr(comma + 1)));
        }
        case 'q': {
            size_t slash = body.find('/');
            // Numerator and denominator are parsed as exact integers, so unlike Q this can build
            // fractions whose parts exceed 64 bits.
            return make_fraction(Rational::make(*ExactInt::from_decimal(body.substr(0, slash)),
                                                *ExactInt::from_decimal(body.substr(slash + 1))));
        }
        case 's': return S(body);
        case 'l': return L(int_items(body));
        case 't': return T(int_items(body));
        case 'e': return Set(int_items(body));
    }
    return PyValue();
}

}  // namespace qv::test

namespace qv::test {

// Python's repr of a double: shortest round-trip digits, fixed notation for
// decimal exponents -4 .. 15, else d.ddde±XX.
inline std::string py_float_repr(double x) {
    if (std::isnan(x)) return "nan";
    // NaN and infinity must return early, since their text has no 'e' for the code below to find.
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    char buf[64];
    // Without a precision argument, to_chars writes the fewest digits that read back as the same
    // double.
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    bool neg = sci[0] == '-';
    if (neg) sci.erase(0, 1);
    size_t e = sci.find('e');
    int exp = std::stoi(sci.substr(e + 1));
    std::string digits;
    // Collects the significand without its point, to be placed anew: 1234.5 arrives as
    // "1.2345e+03" and leaves digits "12345" and exp 3.
    for (size_t k = 0; k < e; ++k) {
        if (sci[k] != '.') digits += sci[k];
    }
    std::string out;
    if (exp >= -5 && exp < 16) {
        const int point = exp + 1;  // digits before the decimal point
        // Three places for the point. 0.05 has digits "5" and point -1, giving "0." + "0" + "5".
        // 100.0 has digits "1" and point 3, so two zeros and ".0" are added. 1234.5 has point 4
        // and is split inside its digits.
        if (point <= 0) {
            out = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
        } else if (static_cast<size_t>(point) >= digits.size()) {
            out = digits + std::string(static_cast<size_t>(point) - digits.size(), '0') + ".0";
        } else {
            out = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char eb[16];
        // The exponent has a sign and at least two digits, as in 1e-07; the digits of 1.25e+19
        // keep their point only because there is more than one.
        std::snprintf(eb, sizeof eb, "e%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        out += eb;
    }
    return neg ? "-" + out : out;
}

inline std::string py_complex_part(double x) {
    std::string s = py_float_repr(x);
    // Python writes whole parts of a complex number without ".0", so 2.0 becomes "2", while "0.5"
    // and "1e+20" pass unchanged.
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

// repr of the values these tests build, independent of the runtime's text forms.
inline std::string test_repr(const PyValue& v) {
    auto seq = [](const std::vector<PyValue>& items, const char* open, const char* close, bool one_comma) {
        std::string s = open;
        for (size_t k = 0; k < items.size(); ++k) {
            if (k) s += ", ";
            s += test_repr(items[k]);
        }
        // A one-item tuple needs its comma, as in "(1,)"; lists and sets pass false.
        if (one_comma && items.size() == 1) s += ",";
        return s + close;
    };
    switch (v.tag()) {
        case Tag::None: return "None";
        case Tag::Bool: return v.as_bool() ? "True" : "False";
        case Tag::Int: return std::to_string(v.as_int());
        case Tag::BigInt: return v.as_bigint().to_decimal();
        case Tag::Float: return py_float_repr(v.as_float());
        case Tag::Complex: {
            const double re = v.re(), im = v.im();
            std::string imag = py_complex_part(im);
            // Only a positive zero real part is dropped, as in "2j". With -0.0 the parentheses and
            // both parts stay, so the sign of the zero remains visible in comparisons.
            if (re == 0.0 && !std::signbit(re)) return imag + "j";
            // A negative imaginary part brings its own minus, -0.0 included. A NaN prints as "nan"
            // even with its sign bit set, so it still needs the plus.
            std::string sign = (std::signbit(im) && !std::isnan(im)) || imag[0] == '-' ? "" : "+";
            return "(" + py_complex_part(re) + sign + imag + "j)";
        }
        case Tag::Fraction:
            return "Fraction(" + v.as_fraction().num().to_decimal() + ", " + v.as_fraction().den().to_decimal() + ")";
        // Nothing is escaped, so this agrees with Python's repr only for strings without quotes,
        // backslashes or control characters.
        case Tag::Str: return "'" + v.as_str() + "'";
        case Tag::List: return seq(v.list_items(), "[", "]", false);
        case Tag::Tuple: return seq(v.tuple_items(), "(", ")", true);
        // An empty set cannot print as "{}", which is Python's empty dict.
        case Tag::Set: return v.set_items().empty() ? "set()" : seq(v.set_items(), "{", "}", false);
        // Kinds without a case, such as the dicts in the membership test, print only their type
        // name, so two different dicts look the same here.
        default: return std::string("<") + type_name(v) + ">";
    }
}

}  // namespace qv::test
