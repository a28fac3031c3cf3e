// Methods a model knows by name but does not compute: how questions write
// them and which of its capabilities come closest. The model brings these as
// data, so that a question asking for one is told so instead of being read
// as the nearest capability; the engine knows no method itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.h"
#include "model/expr_tree.h"

namespace qv {

struct MethodNotComputed {
    std::string name;                               // as shown to the user
    std::vector<std::vector<std::string>> written;  // each way of writing it, as lower-case words
    std::vector<std::string> closest;               // capability keys, nearest first
};

// Reads the model document's "not_computed" member; null reads as none. A
// closest key must be one of the model's capabilities (`is_capability`).
TextResult<std::vector<MethodNotComputed>> methods_not_computed_from_json(
    const json::Value& v, const std::function<bool(std::string_view)>& is_capability);

// The words of a written form: lower case, apart at blanks, hyphens, dashes
// and slashes, apostrophes dropped ("Tukey's HSD" gives tukeys, hsd).
std::vector<std::string> written_form_words(std::string_view text);

}  // namespace qv
