// The records one figure plan shares among its parts: the figures it
// returns, the context built once from the user's answer, what a chart
// plots, the declared inputs, and the input values a sweep may vary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json/json.h"
#include "model/answer.h"
#include "model/coerced_input.h"
#include "model/pack.h"

namespace qv {

// One drawn figure: the reply's "slug", "title", "caption", "svg".
struct Figure {
    std::string slug;     // "{stem}-live-{n}", n = 1..4
    std::string title;    // plain text
    std::string caption;  // plain text, input note included
    std::string svg;      // the whole 520 x 340 document
};

// What a figure builder returns before framing.
struct FigureContent {
    std::string title;
    std::string body;  // its frame clip (open_frame_clip) is named per document
    std::string caption;
};

// One named value of a solved answer as the figures read it.
struct FigureValue {
    std::string name;
    std::string unit;
    std::string meaning;
    json::Value value;
};

// One quantity a chart plots: a whole output, or one entry of a list output.
struct SeriesRef {
    std::string name;
    std::optional<uint64_t> index;  // set for an entry
    bool is_entry() const noexcept { return index.has_value(); }
    friend bool operator==(const SeriesRef&, const SeriesRef&) = default;
};

inline SeriesRef series_output(std::string name) { return SeriesRef{std::move(name), std::nullopt}; }
inline SeriesRef series_entry(std::string name, uint64_t i) { return SeriesRef{std::move(name), i}; }

// One declared input of the capability.
struct InputInfo {
    std::optional<double> min;
    std::optional<double> max;
    const ProcedureInput* declaration = nullptr;  // null for formula symbols
    std::string symbol;
    std::string meaning;
    std::string type;  // "number" when declared empty
    std::string unit;
    std::vector<std::string> choices;
};

// Built once per plan, read-only for every figure builder.
struct PlanContext {
    std::string primary;
    std::vector<FigureValue> values;
    std::vector<SeriesRef> series;
    std::string summary;  // at most 64 characters
    std::vector<InputInfo> inputs_info;
    std::optional<std::string> text_output;
    std::vector<NamedInput> inputs;
    // Each of `inputs` as its declaration reads it, read once per plan
    // (read_plan_inputs): absent when undeclared or unreadable.
    std::vector<std::optional<CoercedInput>> read;
};

// One input value a sweep may vary.
struct SweepCandidate {
    enum Kind : uint8_t { Whole = 0, Entry = 1 };
    Kind kind = Whole;
    uint64_t index = 0;  // entry index over the flattened rows
    std::optional<double> min;
    std::optional<double> max;
    std::optional<double> step;
    bool matrix = false;
    uint64_t columns = 0;
    std::string symbol;
    std::string value_unit;  // the unit written with the user's value
    std::string label;
    std::string unit;  // shown on the axis
    std::vector<double> vector;
    std::vector<SeriesRef> series;
    std::optional<std::string> text;  // a number inside a text input
    std::pair<uint64_t, uint64_t> span{0, 0};
    std::optional<std::string> text_output;
    std::optional<std::vector<double>> points;
    double value = 0.0;
    std::string value_text;  // the value as the user wrote it, for restating it
    // The span of the other inputs lying close around the value (limits, a
    // centre): the scale of the problem where it is much finer than the value.
    std::optional<std::pair<double, double>> near_span;
    bool integer = false;
    bool wide = false;
    bool logarithmic = false;
    bool offsets = false;
};

}  // namespace qv
