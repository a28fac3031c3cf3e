// The JSON compute entry at the desktop boundary: a request's text in, the
// answer's JSON text out, through the model engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "json/json.h"
#include "model/solve.h"

namespace qv {

// Whether a SOLVED answer is kept for a figure step that follows on the same
// thread. A caller that never asks for figures skips writing the cache key
// and copying the answer.
enum class FigureCache : unsigned char { Store, Skip };

// Request text in ("key", "inputs" as an object or an array of pairs,
// optional "target"), answer JSON text out; never fails. A SOLVED answer is
// left in the thread's last-answer cell for the figure step; any other
// outcome empties it. A text that is not JSON gets the two-member
// UNRECOGNIZED_FORMAT answer and leaves the cell alone.
std::string solve_json(const Model& model, std::string_view request_text);

// The same for a request the caller has already read (with repeated keys
// keeping their first place and their last value), so that the text is read
// once. The document is consumed: its input texts move into the solve. With
// FigureCache::Skip the cell is emptied instead of filled.
std::string solve_json(const Model& model, json::ParseResult parsed, FigureCache cache);

// The reading of a request text both entries use.
json::ParseResult parse_request(std::string_view request_text);

// The NamedInputs of a parsed request's "inputs" member.
std::vector<NamedInput> request_inputs(const json::Value& request);

}  // namespace qv
