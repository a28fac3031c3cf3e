// Filling explanation templates. A template either fills completely or not
// at all: a half-filled sentence would read as a claim about the answer.
#include "model/explain.h"

#include <cmath>

#include "json/value.h"
#include "json/write.h"
#include "text/number.h"

namespace qv {

namespace {

bool is_name_start(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_name_char(char c) noexcept { return is_name_start(c) || (c >= '0' && c <= '9'); }

bool valid_name(std::string_view name) noexcept {
    if (name.empty() || !is_name_start(name[0])) return false;
    for (char c : name)
        if (!is_name_char(c)) return false;
    return true;
}

double number_value(const json::Number& n) { return n.read_double().value; }

// The source text decides, not the value: "5" keeps its digits while "5.0" and "5e0" go through
// format_sig. An integer too long for a double therefore loses nothing.
std::string number_text(const json::Number& n) {
    std::string_view t = n.text();
    if (t.find_first_of(".eE") != std::string_view::npos) return format_sig(number_value(n), 6);
    if (t == "-0") return "0";
    return std::string(t);
}

// The entry object of `name` in the member `group` of the context, or null.
const json::Value* find_entry(const json::Value& context, std::string_view group, std::string_view name) {
    // A group that is absent or not an object reads like a missing name, so the caller has one
    // failure to handle.
    const json::Value* members = context.find(group);
    if (!members || !members->is_object()) return nullptr;
    return members->find(name);
}

// The unit text of an entry; "1" and null count as no unit.
std::string entry_unit(const json::Value& entry) {
    const json::Value* u = entry.find("unit");
    if (!u || u->is_null()) return {};
    // A unit that is not a string is taken as its JSON text, and the test against "1" then covers
    // both forms.
    std::string text = u->is_string() ? std::string(*u->if_string()) : json::write(*u);
    if (text == "1") return {};
    return text;
}

}  // namespace

// The views in the result point into `rest`, so the template must outlive the Placeholder. For
// "out:n|value|values}" the colon is at 3 and the brace at 18, which gives the name "n", the words
// "value" and "values", and a length of 19.
std::optional<Placeholder> parse_placeholder(std::string_view rest) {
    size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view prefix = rest.substr(0, colon);
    if (prefix != "in" && prefix != "out" && prefix != "val" && prefix != "unit") return std::nullopt;
    size_t close = rest.find('}', colon + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = rest.substr(colon + 1, close - colon - 1);
    size_t bar = body.find('|');
    // Without a bar, npos makes substr take the whole body as the name.
    Placeholder ph{.prefix = prefix, .name = body.substr(0, bar), .length = close + 1};
    if (!valid_name(ph.name)) return std::nullopt;
    if (bar != std::string_view::npos) {
        // Exactly two word forms, neither empty nor holding a "{".
        std::string_view words = body.substr(bar + 1);
        size_t second = words.find('|');
        if (prefix == "unit" || second == std::string_view::npos) return std::nullopt;
        ph.one = words.substr(0, second);
        ph.other = words.substr(second + 1);
        // The "{" test matters when a brace is left open: "{out:n|a|b {in:x}" would otherwise take
        // the next placeholder's "}" as its own and use "b {in:x" as a word.
        if (ph.one.empty() || ph.other.empty() || ph.other.find('|') != std::string_view::npos ||
            words.find('{') != std::string_view::npos)
            return std::nullopt;
        ph.has_words = true;
    }
    return ph;
}

// One pass from left to right. Filled text goes straight to `out` and is not scanned again, so a
// "{" inside a value cannot start a placeholder.
std::optional<std::string> fill_explanation(std::string_view tmpl, const json::Value& context) {
    std::string out;
    out.reserve(tmpl.size() + 32);
    size_t pos = 0;
    while (pos < tmpl.size()) {
        size_t brace = tmpl.find('{', pos);
        if (brace == std::string_view::npos) {
            out.append(tmpl.substr(pos));
            break;
        }
        out.append(tmpl.substr(pos, brace - pos));
        auto ph = parse_placeholder(tmpl.substr(brace + 1));
        // A brace that starts no placeholder stays as plain text, and the scan resumes right after
        // it: "{{in:x}" gives "{" and then the value of x. Only a well-formed placeholder that
        // cannot be filled voids the explanation.
        if (!ph) {
            out += '{';
            pos = brace + 1;
            continue;
        }
        const json::Value* entry = nullptr;
        if (ph->prefix == "in") {
            entry = find_entry(context, "inputs", ph->name);
        } else if (ph->prefix == "out") {
            entry = find_entry(context, "outputs", ph->name);
        } else {
            // For "val" and "unit" an output hides an input of the same name. An output entry that
            // is found but is not an object fails below, without a second try among the inputs.
            entry = find_entry(context, "outputs", ph->name);
            if (!entry) entry = find_entry(context, "inputs", ph->name);
        }
        if (!entry || !entry->is_object()) return std::nullopt;
        std::string unit = entry_unit(*entry);
        if (ph->prefix == "unit") {
            // Asking for a unit that is not there voids the text, while a value without a unit is
            // simply written bare.
            if (unit.empty()) return std::nullopt;
            out += unit;
        } else {
            const json::Value* value = entry->find("value");
            if (!value) return std::nullopt;
            auto text = value_text(*value);
            if (!text) return std::nullopt;
            out += *text;
            if (!unit.empty()) {
                out += ' ';
                out += unit;
            }
            // The words agree with the count as the reader sees it written.
            if (ph->has_words) {
                out += ' ';
                out += *text == "1" || *text == "-1" ? ph->one : ph->other;
            }
        }
        // The length counts from after the "{", so this lands just past the "}": for "{in:x}" at 0
        // it is 0 + 1 + 5 = 6.
        pos = brace + 1 + ph->length;
    }
    return out;
}

std::optional<std::string> value_text(const json::Value& v) {
    switch (v.kind()) {
        case json::Kind::Null: return std::nullopt;
        case json::Kind::Bool: return std::string(*v.if_bool() ? "yes" : "no");
        case json::Kind::Number: return number_text(*v.if_number());
        case json::Kind::String: return std::string(*v.if_string());
        case json::Kind::Array: {
            std::string out = "[";
            // An empty list shows as "[]". A null at any depth makes the recursion give nothing
            // for the whole list.
            bool first = true;
            for (const json::Value& item : v.items()) {
                auto t = value_text(item);
                if (!t) return std::nullopt;
                if (!first) out += ", ";
                first = false;
                out += *t;
            }
            out += ']';
            return out;
        }
        case json::Kind::Object: {
            const json::Value* re = v.find("re");
            const json::Value* im = v.find("im");
            // The size test keeps an object with further members out of the complex form; it is
            // listed member by member instead. With just these two members, one that is not a
            // number gives no text at all.
            if (v.size() == 2 && re && im) {
                if (!re->is_number() || !im->is_number()) return std::nullopt;
                double r = number_value(*re->if_number());
                double i = number_value(*im->if_number());
                // signbit catches -0.0, which compares equal to 0. The sign is written here, so
                // fabs below must strip it from the digits: re 3 and im -4 give "3 - 4i".
                bool minus = i < 0.0 || (i == 0.0 && std::signbit(i));
                return format_sig(r, 6) + (minus ? " - " : " + ") + format_sig(std::fabs(i), 6) + "i";
            }
            std::string out = "{";
            bool first = true;
            for (const json::Member& m : v.members()) {
                auto t = value_text(m.value);
                if (!t) return std::nullopt;
                if (!first) out += ", ";
                first = false;
                out += m.key;
                out += ": ";
                out += *t;
            }
            out += '}';
            return out;
        }
    }
    return std::nullopt;
}

}  // namespace qv
