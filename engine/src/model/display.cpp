/*
 * Turns a JSON value into the text Python would show for it, for use in messages. value_display
 * starts an empty string and append_display adds to it, calling itself for the contents of arrays
 * and objects, so the whole nested text grows in one buffer.
 */
#include "model/display.h"

#include <cmath>

#include "json/value.h"
#include "runtime/text.h"

namespace qv {

namespace {

void append_display(std::string& out, const json::Value& v);

void append_number(std::string& out, const json::Number& n) {
    // An integer written within 64 bits keeps its digits ("-0" is 0); any
    // other number shows as Python shows the float it reads as.
    if (auto i = n.to_int64()) {
        out += std::to_string(*i);
        return;
    }
    json::DoubleRead d = n.read_double();
    // A number that gives no finite double is shown as "nan", not with its written digits.
    if (d.range == json::Range::Overflow || !std::isfinite(d.value)) {
        out += "nan";
        return;
    }
    out += float_repr(d.value);
}

// Recursion goes as deep as the value is nested. For example, [true, [null, 2]] becomes "[True,
// [None, 2]]".
void append_display(std::string& out, const json::Value& v) {
    switch (v.kind()) {
        case json::Kind::Null: out += "None"; return;
        // The pointer from if_bool can be dereferenced untested because the switch has already
        // settled the kind; the number and string cases rely on the same.
        case json::Kind::Bool: out += *v.if_bool() ? "True" : "False"; return;
        case json::Kind::Number: append_number(out, *v.if_number()); return;
        case json::Kind::String: out += str_repr(*v.if_string()); return;
        case json::Kind::Array: {
            out += '[';
            bool first = true;
            for (const json::Value& item : v.items()) {
                if (!first) out += ", ";
                first = false;
                append_display(out, item);
            }
            out += ']';
            return;
        }
        case json::Kind::Object: {
            out += '{';
            bool first = true;
            for (const json::Member& m : v.members()) {
                if (!first) out += ", ";
                first = false;
                out += str_repr(m.key);
                out += ": ";
                append_display(out, m.value);
            }
            out += '}';
            return;
        }
    }
}

}  // namespace

std::string value_display(const json::Value& v) {
    std::string out;
    append_display(out, v);
    return out;
}

}  // namespace qv
