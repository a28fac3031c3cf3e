// The model index: what the capability page shows around a computation
// (name, purpose, formula runs and tree, conditions, outputs, the worked
// example and its question, explanation templates), read once per model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "json/value.h"
#include "model/expr_tree.h"  // TextResult

namespace qv::desktop {

// One run of the formula text: level 0 on the line, 1 raised, 2 lowered
// (other levels draw like 0).
struct FormulaRun {
    std::string text;
    std::uint8_t level = 0;
};

// One output line of a capability.
struct Output {
    std::string symbol;
    std::string meaning;
    std::string unit;
};

// One worked-example value as the user would type it.
struct ExampleValue {
    std::string value;
    std::string unit;
};

struct CapData {
    std::string name;
    std::string kind;
    std::string purpose;
    std::vector<FormulaRun> eq;
    std::vector<json::Value> conditions;  // texts in the shipped index
    // Typeset form of condition i, by position; null where there is none.
    // Shorter than `conditions` means null for the rest.
    std::vector<json::Value> cond_math;
    std::vector<Output> outputs;
    std::string question;
    std::optional<json::Value> math;  // formula tree, unchecked here
    // Input symbol -> example value, in document order (a later repeat of a
    // symbol replaces the earlier value).
    std::vector<std::pair<std::string, ExampleValue>> example;
    std::optional<std::string> target;

    const ExampleValue* example_for(std::string_view symbol) const noexcept;
};

// Explanation templates of one capability; empty text when missing.
struct Explain {
    std::string short_text;  // the "short" template
    std::string standard;
};

struct ModelIndex {
    std::string id;
    std::string dist;
    std::string display;
    std::string version;
    std::unordered_map<std::string, CapData> caps;    // unordered: take order from the catalogue
    std::unordered_map<std::string, Explain> explain;

    const CapData* find_cap(std::string_view key) const;
    const Explain* find_explain(std::string_view key) const;
};

// The strict reader of a model index document.
TextResult<ModelIndex> read_model_index(std::string_view text);

// The index of the registered model with this id, read on first request
// from any thread and kept for the process; null when no registered model
// has the id. A document that does not read gives an empty index (the
// reason is kept for model_index_error).
const ModelIndex* load_model_index(std::string_view model_id);

// Why the registered model's index did not read (after load_model_index);
// none when it read or when no model has the id.
std::optional<std::string> model_index_error(std::string_view model_id);

}  // namespace qv::desktop
