// The engine's vocabulary for one capability request and its answer: stated
// input values, the answer record with its outcome codes, the builders every
// road uses for its failures, and the answer's JSON form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "json/json.h"

namespace qv {

struct Procedure;

// ---- Outcome codes ----

inline constexpr std::string_view kSolved = "SOLVED";
inline constexpr std::string_view kNeedsInput = "NEEDS_INPUT";
inline constexpr std::string_view kInvalidInput = "INVALID_INPUT";
inline constexpr std::string_view kOutOfScope = "OUT_OF_SCOPE";
inline constexpr std::string_view kAmbiguous = "AMBIGUOUS";
inline constexpr std::string_view kUnrecognizedFormat = "UNRECOGNIZED_FORMAT";
inline constexpr std::string_view kInternalError = "INTERNAL_ERROR";

// The message of every defect answer.
inline constexpr std::string_view kInternalErrorMessage =
    "Internal error: this is a defect in the engine, not a property of your question. "
    "Please report it with the question.";

// ---- Stated inputs ----

// The value stated for one input: a text, an integer, a double (possibly
// NaN) or any JSON value. Every reader accepts all four variants.
struct InputValue {
    enum class Kind : uint8_t { Text = 0, Int, Float, Json };
    std::variant<std::string, int64_t, double, json::Value> v;

    static InputValue text(std::string s) { InputValue r; r.v.emplace<0>(std::move(s)); return r; }
    static InputValue integer(int64_t n) { InputValue r; r.v.emplace<1>(n); return r; }
    static InputValue real(double x) { InputValue r; r.v.emplace<2>(x); return r; }
    static InputValue of_json(json::Value j) { InputValue r; r.v.emplace<3>(std::move(j)); return r; }

    Kind kind() const noexcept { return static_cast<Kind>(v.index()); }
    bool is_text() const noexcept { return v.index() == 0; }
    bool is_int() const noexcept { return v.index() == 1; }
    bool is_float() const noexcept { return v.index() == 2; }
    bool is_json() const noexcept { return v.index() == 3; }
    const std::string& as_text() const { return std::get<0>(v); }
    int64_t as_int() const { return std::get<1>(v); }
    double as_float() const { return std::get<2>(v); }
    const json::Value& as_json() const { return std::get<3>(v); }
};

struct NamedInput {
    std::string symbol;
    InputValue value;
};

// A number or a string becomes Int, Float (NaN when the text gives no finite
// double) or Text; null, booleans, arrays and objects are kept as Json.
InputValue input_from_json(const json::Value& v);

// ---- The answer ----

struct SiValue {
    std::string symbol;
    double value = 0.0;
};

struct AnswerValue {
    std::string name;
    json::Value value;  // numbers keep their exact text
    std::string unit;   // empty for a dimensionless output
};

struct GivenValue {
    std::string symbol;
    std::string unit;
    double number = 0.0;  // NaN for an input that is text
    std::string text;     // empty for an input that is a number
};

struct Answer {
    std::string outcome;
    std::string message;
    std::optional<double> value;
    std::optional<std::string> unit;
    std::optional<std::string> solved_for;
    std::vector<SiValue> si;
    std::vector<AnswerValue> values;
    std::optional<std::string> target;
    std::string phrase;
    std::vector<std::string> assumptions;
    std::string name;
    std::string equation;
    std::vector<GivenValue> given;  // never written to JSON
};

// outcome and message; every other field empty.
Answer outcome_answer(std::string code, std::string message);
// INVALID_INPUT "{name}: {problem}." with solved_for = the primary output and
// a copy of the SI inputs.
Answer invalid_input_answer(const Procedure& procedure, const std::vector<SiValue>& si, std::string problem);
// INVALID_INPUT caused by one input: "{input}: {problem}." (as its reading's
// refusals are worded).
Answer input_refusal_answer(const Procedure& procedure, const std::vector<SiValue>& si, std::string_view input,
                            std::string problem);
// INTERNAL_ERROR with the fixed defect message.
Answer internal_error_answer();
// A deep copy that shares nothing with `a`.
Answer answer_clone(const Answer& a);

// The compact JSON text of an answer; "given" is never written.
std::string answer_json_text(const Answer& a);
// The same members as a JSON object value.
json::Value answer_json_object(const Answer& a);

// The JSON text of a double: the shortest text that reads back to the same
// double, null when it is not finite.
std::string json_double_text(double x);

}  // namespace qv
