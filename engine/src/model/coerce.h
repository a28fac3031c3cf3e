// Input coercion: one stated input read into the type its declaration names
// (text, choice, boolean, integer, vector, matrix or edge list).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "model/coerced_input.h"
#include "model/number_readers.h"

namespace qv {

struct ProcedureInput;  // model/pack.h
struct InputValue;      // model/answer.h

// Exactly one of: the coerced input, a user-facing message (no final
// period: the runner adds one), or WrongForm (the value has none of the
// forms the type reads; the runner words its own message).
class CoerceResult {
public:
    CoerceResult(CoercedInput v) : r_(std::in_place_index<0>, std::move(v)) {}  // NOLINT: implicit on purpose
    CoerceResult(WrongForm w) : r_(std::in_place_index<2>, w) {}              // NOLINT
    static CoerceResult message(std::string m) { return CoerceResult(std::in_place_index<1>, std::move(m)); }

    bool is_value() const noexcept { return r_.index() == 0; }
    bool is_message() const noexcept { return r_.index() == 1; }
    bool is_wrong_form() const noexcept { return r_.index() == 2; }
    const CoercedInput& value() const { return std::get<0>(r_); }
    CoercedInput& value() { return std::get<0>(r_); }
    const std::string& message() const { return std::get<1>(r_); }

private:
    template <std::size_t I, class T>
    CoerceResult(std::in_place_index_t<I> i, T&& x) : r_(i, std::forward<T>(x)) {}
    std::variant<CoercedInput, std::string, WrongForm> r_;
};

// Reads `value` by the declared type of `decl` ("text", "choice", "boolean",
// "integer", "vector", "matrix", "edges"); any other type text gives the
// message "{}: unknown input type {}". Pure; reads only the declaration's
// symbol, type, choices, min, max, min_length and max_length.
CoerceResult coerce_inputs(const ProcedureInput& decl, const InputValue& value);

// For the runner's number inputs of procedures: the message
// "{}: {} is not a finite number" (symbol, the value's quoted_text) when `x`,
// the number read from `value`, is NaN or an infinity; nothing otherwise.
// Same words as the list readers use; the runner adds the final period.
std::optional<std::string> non_finite_number_message(std::string_view symbol, const InputValue& value, double x);

}  // namespace qv
