// A small model for testing the engine on every road the statistics model
// does not take: measured quantities with units and offsets, whole-number
// kinds, conditions, equations, output expressions, and text, choice,
// boolean, integer, vector, matrix and edge-list inputs answered by a fake
// native solver; and formula capabilities (relations) for the formula road.
// Test material, not part of the engine: the engine's tests, benchmarks and
// fuzzers, and the JSON driver's --test-model, link it (qv_engine_testing).
#pragma once

#include <string_view>

#include "model/pack.h"

namespace qv {

// The model data document of the test model (test_model.json).
std::string_view test_model_document();
// The fake native solver of the test model's native procedures.
ProcedureAnswer test_model_solver(std::string_view key, const ProcedureInputs& inputs);
// The test model, loaded once and shared read-only.
const Model& test_model();

}  // namespace qv
