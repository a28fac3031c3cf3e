// A small model for testing the engine on every road the statistics model
// does not take: measured quantities with units and offsets, whole-number
// kinds, conditions, equations, output expressions, and text, choice,
// boolean, integer, vector, matrix and edge-list inputs answered by a fake
// native solver; and formula capabilities (relations) for the formula road.
// The JSON driver answers through it until the statistics
// model is built, and the fuzzer drives it.
#pragma once

#include <string_view>

#include "model/pack.h"

namespace qv {

// The model data document of the test model.
std::string_view test_model_document();
// The fake native solver of the test model's native procedures.
ProcedureAnswer test_model_solver(std::string_view key, const ProcedureInputs& inputs);
// The test model, loaded once and shared read-only.
const Model& test_model();

}  // namespace qv
