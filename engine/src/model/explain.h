// Explanation templates: plain-language text with placeholders such as
// {in:x}, {out:p_value}, {val:x} and {unit:x}, filled from the stated inputs
// and the computed outputs of one answer. A count carries the words that
// must agree with it: {out:n|value|values} gives "1 value" and "2 values".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv::json { class Value; }

namespace qv {

struct Placeholder {
    std::string_view prefix;  // "in", "out", "val" or "unit"
    std::string_view name;    // [A-Za-z_][A-Za-z0-9_]*
    size_t length = 0;        // bytes after the "{", the closing "}" included
    // The words after a count, "|one|other" in the template: `one` follows
    // a value written "1" or "-1", `other` any other. Not with "unit".
    bool has_words = false;
    std::string_view one{}, other{};
};

// Reads the text that follows a "{"; nothing when it starts no placeholder.
std::optional<Placeholder> parse_placeholder(std::string_view rest);

// Fills every placeholder of `tmpl` from `context`, an object with
// "inputs" and "outputs", each mapping a symbol to {"value": ..., "unit": ...}.
// Nothing when any placeholder cannot be filled: one unresolved placeholder
// voids the whole explanation.
std::optional<std::string> fill_explanation(std::string_view tmpl, const json::Value& context);

// The short display text of a value inside explanations: yes/no, numbers to
// 6 significant digits (integers keep every digit), strings unquoted, lists
// and objects by their members, {re, im} as "3 - 4i". Nothing for null, or
// for a container holding a value without a text.
std::optional<std::string> value_text(const json::Value& v);

}  // namespace qv
