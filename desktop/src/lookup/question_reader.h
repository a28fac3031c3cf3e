// The engine's question reader as the router calls it: the outcome object
// of a trimmed, non-empty question as JSON text.
#pragma once

#include <string>
#include <string_view>

namespace qv::desktop {

std::string read_question_json(std::string_view question);

}  // namespace qv::desktop
