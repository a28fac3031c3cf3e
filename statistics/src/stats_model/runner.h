// The self-checking runner every statistics procedure answers through, and
// the residual of two results of the same procedure.
//
// A body's first result is classified (bad input, internal failure, Dict);
// a Dict becomes the named outputs, and the body is run a second time on
// freshly converted inputs so that the two results can be compared. Hiding
// an answer whose residual is too large is the engine's decision.
#pragma once

#include <string>

#include "model/pack.h"
#include "runtime/value.h"
#include "stats_model/dispatch.h"

namespace qv::stats {

// What a compute body returns: a Dict keyed by output symbol, or an error
// (Value: the user-facing message; any other kind: an internal failure).
using ComputeResult = PyResult;

// Turns the first run's result into the solver's answer; runs the body of
// `entry` a second time on the inputs for the residual. With QV_DEBUG set
// (any value) writes "internal error: {}", "check error: {}" and
// "check failed: residual {}" lines to standard error.
ProcedureAnswer run_procedure_checked(ComputeResult first, const ProcedureInputs& inputs,
                                      const ProcedureEntry& entry);

// How far apart two results are: 0.0 when they agree (numbers within 1e-15
// count as equal), the relative difference of differing numbers, 1.0 for
// shapes or texts that disagree. a is the second run's result, b the first's.
PyResult compare_results(PyValue a, PyValue b);

// The residual as the debug line writes it: the shortest round-trip decimal,
// never in exponent form (1 for 1.0, 0.0000000015 for 1.5e-9), "NaN" for NaN.
std::string residual_text(double residual);

// Whether QV_DEBUG is present in the environment, looked up afresh.
bool debug_enabled() noexcept;

}  // namespace qv::stats
