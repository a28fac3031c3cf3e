// format(value, spec) for the replacement fields of formatted strings.
#include "runtime/format.h"

#include <string>

#include "runtime/text.h"
#include "text/utf8.h"

namespace qv {

namespace {

// Builds the text of a formatted value. The string_view overload of format_int wraps the spec text
// in a FormatSpec with default fill, alignment and width, and the FormatSpec overload then picks a
// text form by the value's tag. Only the Int branch reads the spec: a recognised type letter or an
// empty spec goes through pad_field, while any other spec gives unpadded float text. Widths are
// compared in code points, not bytes, so a multi-byte fill or body character counts as one.
size_t char_count(std::string_view s) { return utf8::count(s); }

// The size of the code point selects one to four bytes: the lead byte carries the top bits and
// each following byte six more. U+00E9 becomes C3 A9.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Digits of a magnitude in base 2, 8, 10 or 16.
std::string magnitude_digits(uint64_t m, int base, bool upper) {
    static const char* lower_digits = "0123456789abcdef";
    static const char* upper_digits = "0123456789ABCDEF";
    const char* d = upper ? upper_digits : lower_digits;
    // Zero would skip the loop below and give an empty text.
    if (m == 0) return "0";
    // The longest result is 64 binary digits. Digits come out lowest first, so the buffer is
    // filled from its end, and the range constructor needs no terminator.
    char buf[65];
    int i = 65;
    while (m) {
        buf[--i] = d[m % static_cast<uint64_t>(base)];
        m /= static_cast<uint64_t>(base);
    }
    return std::string(buf + i, buf + 65);
}

PyResult format_small_int(int64_t i, const FormatSpec& spec) {
    const size_t len = char_count(spec.spec);
    // Only a one-letter presentation type is understood; any longer spec
    // falls back to the float text of the integer.
    if (len >= 2) return make_str_owned(float_repr(static_cast<double>(i)));
    // Negating after the cast to unsigned keeps the smallest int64_t defined; its magnitude is
    // 9223372036854775808.
    const uint64_t mag = i < 0 ? 0 - static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
    const char* sign = i < 0 ? "-" : "";
    int base = 10;
    bool upper = false;
    if (len == 1) {
        switch (spec.spec[0]) {
            case 'd':
            case 'n': break;
            case 'x': base = 16; break;
            case 'X': base = 16; upper = true; break;
            case 'o': base = 8; break;
            case 'b': base = 2; break;
            case 'c': {
                // Surrogates have no UTF-8 form, so they are refused along with values outside the
                // code point range, before append_utf8 sees them.
                if (i < 0 || i > 0x10FFFF || (i >= 0xD800 && i <= 0xDFFF))
                    return value_error("%c arg not in range(0x110000)");
                std::string ch;
                append_utf8(ch, static_cast<char32_t>(i));
                // A character goes left by default, whereas numbers go right.
                return make_str_owned(pad_field(spec, "", "", ch, Align::Left));
            }
            default: return make_str_owned(float_repr(static_cast<double>(i)));
        }
    }
    // For -255 with x, the sign is "-" and the digits are "ff", kept apart so that padding can go
    // between them.
    return make_str_owned(pad_field(spec, sign, "", magnitude_digits(mag, base, upper), Align::Right));
}

}  // namespace

PyResult format_int(const PyValue& v, const FormatSpec& spec) {
    switch (v.tag()) {
        case Tag::Bool: return make_str(v.as_bool() ? "True" : "False");
        case Tag::Int: return format_small_int(v.as_int(), spec);
        case Tag::BigInt: {
            auto t = bigint_to_text(v.as_bigint());
            if (!t.ok()) return std::move(t.error());
            return make_str_owned(std::move(t.value()));
        }
        case Tag::Float: return make_str_owned(float_repr(v.as_float()));
        case Tag::Str: return v;
        default: return make_str_owned(value_to_string(v));
    }
}

PyResult format_int(const PyValue& v, std::string_view spec) {
    FormatSpec s;
    s.spec = std::string(spec);
    return format_int(v, s);
}

std::string repeat_fill(size_t count, char32_t fill) {
    std::string one;
    append_utf8(one, fill);
    std::string out;
    out.reserve(one.size() * count);
    for (size_t i = 0; i < count; ++i) out += one;
    return out;
}

std::string pad_field(const FormatSpec& spec, std::string_view sign, std::string_view prefix, std::string_view body,
                      Align default_align) {
    // A non-empty sign counts as one character whatever it holds, so callers pass at most one.
    size_t n = char_count(body) + char_count(prefix) + (sign.empty() ? 0 : 1);
    std::string out;
    // Text that already fills the width is returned whole, never cut; this also keeps the
    // subtraction below from wrapping.
    if (n >= spec.width) {
        out.append(sign).append(prefix).append(body);
        return out;
    }
    size_t pad = spec.width - n;
    Align a = spec.align == Align::Unset ? default_align : spec.align;
    switch (a) {
        case Align::Left: out.append(sign).append(prefix).append(body) += repeat_fill(pad, spec.fill); break;
        // With width 6, fill '0', sign "-" and body "42", pad is 3 and the result is "-00042".
        case Align::AfterSign: out.append(sign).append(prefix).append(repeat_fill(pad, spec.fill)).append(body); break;
        case Align::Center:
            // An odd pad leaves the extra character on the right: 3 splits into 1 and 2.
            out = repeat_fill(pad / 2, spec.fill);
            out.append(sign).append(prefix).append(body) += repeat_fill(pad - pad / 2, spec.fill);
            break;
        case Align::Right:
        case Align::Unset: out = repeat_fill(pad, spec.fill); out.append(sign).append(prefix).append(body); break;
    }
    return out;
}

}  // namespace qv
