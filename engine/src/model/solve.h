// Answering a capability request: find the capability, read and check the
// stated inputs, compute (through the model's native solver or the output
// expressions), check the result, and build the Answer. Plus the JSON
// compute entry that the desktop's compute worker calls.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/answer.h"
#include "model/pack.h"

namespace qv {

// The one entry for a capability request. Procedures answer for their
// primary output; the target only matters to formula capabilities.
Answer solve(const Model& model, std::string_view key, const std::vector<NamedInput>& inputs,
             const std::optional<std::string>& target);
// The same on inputs the caller gives up: a procedure's inputs are let go
// one by one as they are read (the vector is left in an unspecified state).
Answer solve(const Model& model, std::string_view key, std::vector<NamedInput>&& inputs,
             const std::optional<std::string>& target);

// A procedure capability: read the inputs, check them, compute, check. A
// number input that reads as NaN or an infinity is refused before any
// computation ("{symbol}: {quoted value} is not a finite number.").
Answer run_procedure(const Model& model, std::string_view key, const std::vector<NamedInput>& inputs);

// A stated quantity split into its number and unit text ("3.5 kg" -> 3.5,
// "kg"); a bare number takes `unit`. Nothing when the value is not of that
// form (a JSON value, a text that does not start with a number).
struct QuantityText {
    double number = 0.0;
    std::string unit;
};
std::optional<QuantityText> split_quantity_text(const InputValue& value, std::string_view unit);

// INVALID_INPUT "cannot read {}={}: give a number and a unit of {} (e.g. '3 {}')."
Answer cannot_read_with_unit(std::string_view symbol, const InputValue& value, const Kind& kind);

// A number stated for a plain (dimensionless) input: the double, or nothing
// when the value is not a number. Texts may be written as a/b.
std::optional<double> read_plain_number(const InputValue& value);

// ---- Running and checking (the second half of run_procedure) ----

// The working state of one procedure run, built while reading its inputs.
struct ProcedureRun {
    const Procedure* procedure = nullptr;
    Bindings bindings;                  // number inputs in SI units
    std::vector<std::string> number_order;
    std::unordered_map<std::string, std::string> text_inputs;
    ProcedureInputs inputs;
    std::vector<SiValue> si;
};

// Computes and checks the outputs of a run whose inputs passed their checks.
Answer compute_procedure(const Model& model, ProcedureRun run);

// The outputs of a native solver with the units of their declared kinds.
std::vector<AnswerValue> output_answer_values(std::vector<OutputValue> outputs, const Procedure& procedure,
                                              const Model& model);
// The unit text of a kind: empty for "number" and for unknown kinds.
std::string kind_unit(const Model& model, std::string_view kind);
// SOLVED when the residual is at most 1e-9, else INTERNAL_ERROR without values.
Answer check_result(const Procedure& procedure, std::vector<AnswerValue> values, std::vector<SiValue> si,
                    const std::vector<std::string>& number_order, double residual, const Bindings& bindings,
                    const std::unordered_map<std::string, std::string>& text_inputs, const Model& model);

}  // namespace qv
