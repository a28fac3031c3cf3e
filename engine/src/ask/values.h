// Values and units written in questions: reading number lists and the unit
// after a number, and comparing values read from a question with the values
// a documented form states.
//
// All pure functions; none fails with an error (none and false are the only
// negative answers).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "json/json.h"
#include "model/answer.h"
#include "model/units.h"
#include "search/tokens.h"

namespace qv {

// Tolerances of the comparisons: question numbers against stated numbers,
// and values read from a question against the values a form or check states.
inline constexpr double kStatedTolerance = 1e-9;
inline constexpr double kReadTolerance = 1e-6;

// Both finite and |a - b| <= f * max(|a|, |b|, 1e-300).
bool close_within(double a, double b, double f) noexcept;

// A list value written in a question or a form ("[1, 2.5]", "(4, 5)",
// "[[1, 2], [3, 4]]"): a JSON array of numbers, nested at most three levels
// and at most 2000 elements per array; none for anything else.
std::optional<json::Value> parse_value_text(std::string_view text);

// A JSON array of numbers or arrays of the same kind, at most three levels
// counting the outer one, each array at most 2000 elements.
bool is_numeric_json(const json::Value& v) noexcept;

// The unit written directly after the number token at `index`: its text as
// written, how many tokens after the number it spans, and the parsed unit.
struct UnitText {
    std::string text;
    std::size_t tokens = 0;
    Unit unit;
};
std::optional<UnitText> read_unit_text(std::span<const QuestionToken> tokens, std::size_t index);

// Numbers close within 1e-9, arrays element by element; anything else false
// (two equal strings included).
bool answers_match(const json::Value& a, const json::Value& b);

// A value read from a question against the value a form states: numbers
// within 1e-6, lists element by element, texts as lists or else token by
// token. With `si` (a formula capability) both sides are {"si": number}.
bool values_match(const json::Value& expected, const json::Value& read, bool si);

// Exact structural equality: numbers by their text, object members in any order.
bool json_equal(const json::Value& a, const json::Value& b);

// The JSON form of a stated value (a non-finite double becomes null).
json::Value input_value_to_json(const InputValue& v);

// Whether two token lists of equal length differ at some position (numbers
// compared within 1e-9, other tokens by their exact text).
bool tokens_differ(std::span<const QuestionToken> a, std::span<const QuestionToken> b);

// A JSON number's value, NaN when its text gives no finite double.
double finite_number_value(const json::Value& v) noexcept;

}  // namespace qv
