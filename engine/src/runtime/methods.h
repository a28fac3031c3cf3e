// Method calls by name, x.name(args...), for every receiver kind.
//
// Arguments are positional, borrowed and never consumed; surplus arguments
// are ignored. A method that changes a List, Dict or Set reads and checks
// every argument first, so a failing call leaves its receiver unchanged.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "runtime/value.h"

namespace qv {

// Selects the method by the receiver's kind, then by name (byte for byte).
// A name outside the receiver's table gives `Unsupported` naming the method.
PyResult call_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args);

// A clone of args[k], or `Type` "{name}() missing an argument".
PyResult method_arg(std::span<const PyValue> args, std::size_t k, std::string_view name);

// args[k] when it is a Str (a new holder of it); fewer arguments give
// `Type` "missing argument", another kind `Type` "a str is required".
PyResult str_arg(std::span<const PyValue> args, std::size_t k);

// The methods of one receiver kind; call_method dispatches to these.
PyResult str_method(const PyValue& s, std::string_view name, std::span<const PyValue> args);
PyResult list_method(const PyValue& list, std::string_view name, std::span<const PyValue> args);
PyResult tuple_method(const PyValue& tuple, std::string_view name, std::span<const PyValue> args);
PyResult dict_method(const PyValue& dict, std::string_view name, std::span<const PyValue> args);
PyResult set_method(const PyValue& set, std::string_view name, std::span<const PyValue> args);

// The methods of Expr and Poly, which the symbolic layer defines. It
// registers its handler once, before it makes its first value of that kind;
// until then a call answers the kind's "unknown method" error.
using MethodHook = PyResult (*)(const PyValue& receiver, std::string_view name, std::span<const PyValue> args);
void register_method_hook(Tag kind, MethodHook hook) noexcept;

}  // namespace qv
