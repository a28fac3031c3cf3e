// The builtin functions the compiled procedures call directly: calling a
// Function, map, min, max, sorted, sum, zip, abs, int, float and round.
//
// Every operation borrows its arguments and returns a new value or an error;
// on failure nothing built so far survives.
#pragma once

#include <cstdint>
#include <span>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace qv {

// f(x) for a Function f; anything else is `Type` "object is not callable".
PyResult call1(const PyValue& f, const PyValue& x);

// A new List of f(item) for each item in order; the first failure is the
// result. An empty sequence never checks f.
PyResult map_call(const PyValue& f, std::span<const PyValue> items);

// min/max of one iterable (args.size() == 1) or of exactly two values.
// Among equal candidates the first wins; an unordered candidate (NaN) never
// replaces the best.
PyResult builtin_min_max(std::span<const PyValue> args, bool is_max);

// max(iterable, key=key): the first item with the largest key.
PyResult min_max_key(const PyValue& iterable, const PyValue& key);

// sorted(iterable, reverse=...): a stable ascending sort under value_order,
// reversed as a whole afterwards when `reverse` is set. A failing comparison
// counts as "not less"; the last such error is the result after the sort.
PyResult builtin_sorted(const PyValue& iterable, bool reverse);

// sorted(iterable, key=key, reverse=...): stable in both directions.
PyResult sorted_key(const PyValue& iterable, const PyValue& key, bool reverse);

PyResult builtin_float(const PyValue& v);
PyResult builtin_int(const PyValue& v);
PyResult builtin_abs(const PyValue& v);
PyResult builtin_round(const PyValue& v);  // one argument: half to even, an integer

// sum(iterable[, start]); integers exactly, floats with Neumaier compensation.
PyResult builtin_sum(const PyValue& iterable, const OptValue& start = std::nullopt);

// A new List of Tuples, as long as the shortest argument.
PyResult builtin_zip(std::span<const PyValue> iterables);

// The exact integer of an integral finite double (callers truncate or round
// first), as an Int or BigInt.
PyValue float_to_int(double x);

// The text of a Str; an empty text for anything else.
std::string str_text(const PyValue& v);

// Reads the decimal integer text that int() accepts: surrounding white space,
// one optional sign, ASCII digits with single underscores between them, at
// most 4300 digits. Errors carry the messages of int().
PyResult int_from_text(std::string_view text);

// The exact value of an Expr Number node, or nothing for any other node;
// int() truncates such a number exactly. The symbolic layer registers it
// once, before it makes its first Expr value.
using ExprRationalHook = std::optional<Rational> (*)(const PyValue& expr);
void register_expr_rational_hook(ExprRationalHook hook) noexcept;
ExprRationalHook expr_rational_hook() noexcept;

}  // namespace qv
