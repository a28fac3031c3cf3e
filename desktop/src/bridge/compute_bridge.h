// The compute bridge: a capability form becomes the engine's JSON compute
// request, is answered on the calling thread (leaving a solved answer in the
// thread's last-answer cell for the figures), and the answer JSON is read
// back into what the answer card shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/form.h"
#include "data/model_index.h"
#include "json/value.h"
#include "model/pack.h"
#include "stats_model/registration.h"

namespace qv::desktop {

using stats::ModelRegistration;

// The first three fields of a CapabilityForm.
struct ComputeRequest {
    std::string key;
    std::vector<FormInput> inputs;
    std::optional<std::string> target;
};
ComputeRequest compute_request(const CapabilityForm& form);

// One named value of an answer.
struct ResultValue {
    std::string name;
    std::string meaning;
    std::string text;  // display text
    std::string raw;   // plain text, for copying
    std::string unit;  // "1" shown as empty
};

struct ComputeOutcome {
    std::string outcome;  // "INTERNAL_ERROR" when the answer has none
    std::string message;
    std::vector<ResultValue> values;
    std::string title;
    std::vector<std::string> assumptions;
    std::optional<std::string> explanation;
    double ms = 0.0;  // time of compute_json
    bool solved = false;
};

// The outcome and the request text that was sent (the figure request).
struct ComputeResult {
    ComputeOutcome outcome;
    std::string request_text;
};

// Answers the request through the registration's model; the registration's
// id selects the model index ("statistics" only). Never fails.
ComputeResult compute_answer(const ModelRegistration& model, const ComputeRequest& request);

// The same with the model and its index given (`index` may be null).
ComputeResult compute_answer_with(const Model& model, const ModelIndex* index, const ComputeRequest& request);

// The engine's JSON compute entry on this thread: replaces the thread's
// last-answer cell and advances its step counter.
std::string compute_json(const Model& model, std::string_view request_text);

// ---- The pieces, for tests ----

// The request JSON text and, beside it, the typed input map
// (symbol -> {"value", "unit"}) for the explanation.
struct RequestText {
    std::string text;
    json::Value typed_inputs;
};
RequestText write_compute_request(const ComputeRequest& request);

// The typed JSON value of a trimmed input text: a boolean for a boolean
// input, a number for an integer text (every digit kept) or a finite
// decimal, else the text.
json::Value typed_input_value(std::string_view type, std::string_view text);

// Reads an answer text back (`cap` and `explain` may be null).
ComputeOutcome read_answer(std::string_view answer_text, const ComputeRequest& request, const json::Value& typed_inputs,
                           const CapData* cap, const Explain* explain);

}  // namespace qv::desktop
