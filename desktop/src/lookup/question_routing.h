// Question routing: a question in words goes to the engine's question
// reader; a reading that names a capability is routed there with its stated
// inputs, anything else becomes a notice with the closest capabilities.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json/value.h"
#include "lookup/search_bridge.h"

namespace qv::desktop {

inline constexpr std::string_view kEmptyQuestion = "Type a question, e.g. one of the worked examples.";
inline constexpr std::string_view kReaderNotStarted =
    "The question could not be read: the system gave no thread for it. Try again.";
// A question turned away: what the model answers, and that it did not read
// this one, then what to try.
inline constexpr std::string_view kNotRead =
    "This model answers statistics questions and did not read this one. Try other words, use a worked example's "
    "wording, or search on the left.";

// One input read from the question, as text for an input box.
struct StatedInput {
    std::string symbol;
    std::string value;
    std::string unit;
};

struct Routed {
    SearchHit hit;
    std::vector<StatedInput> inputs;
    std::vector<SearchHit> alternatives;  // at most 6, score 0
    std::string outcome;
    std::string message;
    std::vector<std::string> needs;
    std::optional<std::string> target;
    bool has_answer = false;
};

struct NotRead {
    std::string message;
    std::vector<SearchHit> closest;  // at most 6
};

using AskResult = std::variant<Routed, NotRead>;

// Routes a question of the statistics model. Never fails. The reader's one
// solve runs on a 64 MiB helper thread that this call joins.
AskResult route_question(std::string_view question);

// ---- The pieces, for tests ----

// What the router asks of the engine.
struct RouterEngine {
    // The reader's outcome object as JSON text, for the trimmed question;
    // none when the reader could not be run at all.
    std::function<std::optional<std::string>(std::string_view question)> answer_question;
    // The engine's search hits JSON text (the router asks limit 20).
    std::function<std::string(std::string_view query, std::size_t limit)> search_capabilities;
    // The search bridge (the router asks limit 6).
    std::function<std::vector<SearchHit>(std::string_view query, std::uint64_t limit)> search_model;
};

// The statistics model's engine. The reader (the engine's, unless another is
// given) runs on a 64 MiB helper thread that each call starts and joins.
RouterEngine statistics_router(std::function<std::string(std::string_view)> reader = {});

AskResult route_question_with(std::string_view question, const RouterEngine& engine);

// A stated JSON value as input-box text and unit. A number read as a
// fraction is written as one ("1/6").
StatedInput stated_input(std::string_view symbol, const json::Value& value);

// "n/d" for a decimal text of 15 or more significant digits that is the
// double nearest n/d with d at most 1000, in lowest terms; else none.
std::optional<std::string> fraction_text(std::string_view number);

}  // namespace qv::desktop
