/*
 * Turns a JSON value tree into compact text by appending to a string that the caller owns. The
 * tree is walked recursively: a container writes its own brackets and commas, and string values
 * and object keys share one escaping routine. The output is not cleared first, so a caller can
 * build a larger document around these calls. Doubles that are not part of a tree take a separate
 * path, which puts null in place of non-finite values.
 */
#include "json/write.h"

#include <cmath>

#include "text/number.h"
#include "text/utf8.h"

namespace qv::json {

namespace {

// Recurses once per nesting level, so stack use grows with the depth of the value.
void write_value(const Value& v, std::string& out) {
    switch (v.kind()) {
        case Kind::Null:
            out += "null";
            return;
        case Kind::Bool:
            out += v.as_bool() ? "true" : "false";
            return;
        case Kind::Number:
            // Copies the stored text instead of formatting a double, so digits beyond double
            // precision survive.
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
        // Bytes that need no change are only stepped over and copied later as one run. 0x7F passes
        // here too, as it is neither below 0x20 nor above ASCII.
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        std::size_t maximal = 1;
        if (c >= 0x80) {
            if (std::size_t n = utf8::sequence_length(s, i, maximal)) {
                i += n;
                continue;
            }
        }
        // The pending run must go out before the replacement to keep the order. For a"b, the quote
        // is met at i = 1: a is copied, then the escape, and run becomes 2, leaving b for the
        // final append.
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
    // -0.0 == 0.0 holds, so this assignment drops the sign of a negative zero.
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
