// Capability forms: one input row per input of a capability, prefilled with
// the model index's worked example. The form is a page's editable state and
// the first half of every compute request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model_index.h"
#include "data/program_names.h"
#include "model/pack.h"

namespace qv::desktop {

struct FormInput {
    std::string symbol;
    std::string meaning;
    std::string unit;  // declared unit of the input's kind; "1" is dimensionless
    std::string type;  // "number" when the model gives none
    std::vector<std::string> choices;
    std::optional<std::uint64_t> min_length;  // the fewest entries of a list
    std::string value;       // edited value text
    std::string value_unit;  // edited unit text
    std::string example_value;
    std::string example_unit;
    bool required = true;
};

struct CapabilityForm {
    // The first three fields make the compute request.
    std::string key;
    std::vector<FormInput> inputs;
    std::optional<std::string> target;
    std::optional<std::string> default_target;
    std::string model_id{kModelId};
    bool offers_find = false;  // a formula: a target can be chosen
};

// The form of a statistics capability, built from the model and the
// statistics model index (both loaded on first use); none when the model
// has no capability with this exact key.
std::optional<CapabilityForm> build_form(std::string_view key);

// The same from a given model and index entry (`cap` may be null).
std::optional<CapabilityForm> build_form_from(const Model& model, const CapData* cap, std::string_view key);

// The inputs a request lacked, for an answer that asked for more: the
// required rows the request left out (its target aside), else the inputs
// the engine's message names as wanted ("needs a or b (...)"). The message
// words them for the window: "Enter x: the data values, at least one."
struct MissingInputs {
    std::vector<std::string> symbols;
    std::string message;
};
MissingInputs missing_inputs(const CapabilityForm& form, std::string_view request_text,
                             std::string_view engine_message);

// What to enter in one row: "x: the data values, at least one".
std::string wanted_input_text(const FormInput& row);

}  // namespace qv::desktop
