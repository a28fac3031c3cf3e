// Formula trees: the JSON form in which the model index stores typeset
// formulas, and the check every tree passes before anything lays it out.
//
// A node is a JSON array whose first element is a string tag; the elements
// after the tag are its arguments:
//   ["g", [children]]                      group, children in a row
//   ["i"|"k"|"n"|"o"|"p"|"r"|"t", text]    italic, bold, number, operator,
//                                          punctuation, upright, prose
//   ["s", em]                              horizontal space
//   ["f", num, den, bar?]                  fraction (bar left out for integer 0)
//   ["^", base, sup] ["_", base, sub] ["^_", base, sub, sup]
//   ["a", accent name, body]               accent
//   ["d", open, close, body]               stretching delimiters
//   ["L", op, lower|null, upper|null]      large operator
//   ["q", radicand, index?]                root
//   ["m", rows, open, close, align?]       matrix
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "json/value.h"

namespace qv::desktop {

// The outcome of check_math_node: an empty error means the tree passed.
struct MathCheck {
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

// Checks arities and argument kinds of the whole tree, depth first; the
// first failure is returned unchanged. Layout relies on exactly these
// guarantees, so a tree that fails is shown as plain text instead.
MathCheck check_math_node(const json::Value& node);

// Lenient access for layout, which only meets validated trees.
// The tag of a node: empty when the value is not an array led by a string.
std::string_view node_tag(const json::Value& node);
// Argument i (1-based, after the tag); null when absent.
const json::Value& node_arg(const json::Value& node, std::size_t i);
// Argument i as text; a missing or non-string argument reads as "".
std::string_view node_text(const json::Value& node, std::size_t i);
// The children of a "g" node (argument 1); none when it is not an array.
std::span<const json::Value> node_children(const json::Value& node);

}  // namespace qv::desktop
