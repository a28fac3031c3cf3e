// The JSON compute entry at the desktop boundary: a request's text in, the
// answer's JSON text out, through the model engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "json/json.h"
#include "model/solve.h"

namespace qv {

// Request text in ("key", "inputs" as an object or an array of pairs,
// optional "target"), answer JSON text out; never fails. A SOLVED answer is
// left in the thread's last-answer cell for the figure step; any other
// outcome empties it. A text that is not JSON gets the two-member
// UNRECOGNIZED_FORMAT answer and leaves the cell alone.
std::string solve_json(const Model& model, std::string_view request_text);

// The NamedInputs of a parsed request's "inputs" member.
std::vector<NamedInput> request_inputs(const json::Value& request);

}  // namespace qv
