// Result values become JSON.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "runtime/value.h"

namespace qv::json { class Value; }

namespace qv {

// The JSON form of a value; never fails. Values with no JSON form
// (non-finite doubles, callables, patterns, integers past the text limit)
// become null; -0.0 is written as 0.0; a BigInt keeps every digit.
json::Value value_to_json(const PyValue& v);

// A JSON array of the items' JSON forms, in order.
json::Value json_array(std::span<const PyValue> items);

// What the symbolic layer reports for an Expr or Poly: the number it
// evaluates to when it has no free symbols, otherwise its text. Registered
// once by that layer; until then such a value is written as its repr.
struct SymbolicJsonForm {
    std::optional<double> number;
    std::string text;
};
using SymbolicJsonHook = SymbolicJsonForm (*)(const PyValue& v);
void register_symbolic_json_hook(SymbolicJsonHook hook) noexcept;

}  // namespace qv
