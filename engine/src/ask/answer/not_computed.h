// Questions that ask for a method the model knows by name but does not
// compute: they are told so, with the closest capabilities, rather than
// read as the nearest capability.
#pragma once

#include <optional>
#include <string_view>

#include "ask/words.h"
#include "json/json.h"

namespace qv {

// How the reply's message begins, so that a window can tell it from a
// question it did not read and show it.
inline constexpr std::string_view kNotComputedLead = "Not among this model's capabilities: ";

// The reply when the question asks for one of the model's methods not
// computed: OUT_OF_SCOPE, a message that names the method, and its closest
// capabilities as alternatives. Nothing when no such method is asked for: a
// method set aside ("rather than ...", "before ...") or written inside a
// phrase of a capability's own ("Tukey's fences") is not.
std::optional<json::Value> answer_method_not_computed(const Model& model, Tokens tokens);

}  // namespace qv
