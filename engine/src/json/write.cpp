#include "json/write.h"

#include <cmath>

#include "text/number.h"

namespace qv::json {

namespace {

// Length of the well-formed UTF-8 sequence at s[i] (1 to 4), or 0 when the
// bytes there are not one. `maximal` receives the length of the maximal
// ill-formed subpart (at least 1), the unit that becomes one U+FFFD.
std::size_t utf8_sequence(std::string_view s, std::size_t i, std::size_t& maximal) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    maximal = 1;
    if (c < 0x80) return 1;
    std::size_t need;         // continuation bytes after the lead
    unsigned char lo = 0x80;  // range of the first continuation byte
    unsigned char hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t k = 1; k <= need; ++k) {
        if (i + k >= s.size()) return 0;
        const unsigned char lo_k = k == 1 ? lo : 0x80;
        const unsigned char hi_k = k == 1 ? hi : 0xBF;
        if (b(i + k) < lo_k || b(i + k) > hi_k) return 0;
        maximal = k + 1;
    }
    return need + 1;
}

void write_value(const Value& v, std::string& out) {
    switch (v.kind()) {
        case Kind::Null:
            out += "null";
            return;
        case Kind::Bool:
            out += v.as_bool() ? "true" : "false";
            return;
        case Kind::Number:
            out += v.if_number()->text();
            return;
        case Kind::String:
            write_string(*v.if_string(), out);
            return;
        case Kind::Array: {
            out.push_back('[');
            bool first = true;
            for (const Value& item : v.items()) {
                if (!first) out.push_back(',');
                first = false;
                write_value(item, out);
            }
            out.push_back(']');
            return;
        }
        case Kind::Object: {
            out.push_back('{');
            bool first = true;
            for (const Member& m : v.members()) {
                if (!first) out.push_back(',');
                first = false;
                write_string(m.key, out);
                out.push_back(':');
                write_value(m.value, out);
            }
            out.push_back('}');
            return;
        }
    }
}

}  // namespace

void write(const Value& v, std::string& out) { write_value(v, out); }

std::string write(const Value& v) {
    std::string out;
    write_value(v, out);
    return out;
}

void write_string(std::string_view s, std::string& out) {
    static const char hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t run = 0;  // start of the bytes not yet copied
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        std::size_t maximal = 1;
        if (c >= 0x80) {
            if (std::size_t n = utf8_sequence(s, i, maximal)) {
                i += n;
                continue;
            }
        }
        out.append(s.data() + run, i - run);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out.push_back(hex[c >> 4]);
                    out.push_back(hex[c & 15]);
                } else {
                    out += "\xEF\xBF\xBD";  // U+FFFD for malformed UTF-8
                }
        }
        i += maximal;
        run = i;
    }
    out.append(s.data() + run, s.size() - run);
    out.push_back('"');
}

std::string quote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    write_string(s, out);
    return out;
}

std::string double_repr(double d, NegativeZero nz) {
    if (d == 0.0 && nz == NegativeZero::AsZero) d = 0.0;
    return shortest_double_text(d);
}

std::string double_json(double d, NegativeZero nz) {
    return std::isfinite(d) ? double_repr(d, nz) : std::string("null");
}

void write_double(double d, std::string& out, NegativeZero nz) {
    out += double_json(d, nz);
}

}  // namespace qv::json
