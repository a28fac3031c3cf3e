// The question reader's entry: a question in words becomes one outcome
// object, a filled and solved request of one capability or the reasons why
// the question cannot be read so.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "json/json.h"
#include "model/pack.h"

namespace qv {

inline constexpr std::size_t kMaxCandidateReadings = 16;
inline constexpr std::size_t kMaxFormMatches = 17;

// Never fails: every problem is an outcome inside the object.
json::Value answer_question(const Model& model, std::string_view question);
// The reply as the reader gives it, before a number the question writes
// beyond the range of doubles is named as written (answer_question does that,
// beyond_range.cpp).
json::Value answer_question_as_read(const Model& model, std::string_view question);

struct Reading;
// The outcome of ranked readings (at least one, best first): the best
// complete reading solved, the top reading's needs, or AMBIGUOUS between
// close readings.
json::Value choose_reading(const Model& model, const std::vector<Reading>& readings);

// The JSON driver's ask op: the request {"op":"ask","question":"..."} in,
// the outcome object as compact JSON text out. A request without a text
// "question" gets an INVALID_INPUT outcome record.
std::string ask_json(const Model& model, const json::Value& request);

}  // namespace qv
