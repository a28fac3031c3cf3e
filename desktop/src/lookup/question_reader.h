// The engine's question reader as the router calls it: the outcome object
// of a trimmed, non-empty question as JSON text.
#pragma once

#include <string>
#include <string_view>

namespace qv::desktop {

std::string read_question_json(std::string_view question);

// A paste holding line breaks or tabs laid out on one line the way the
// reader lays out a pasted table, with the model's words.
std::string pasted_on_one_line(std::string_view text);

}  // namespace qv::desktop
