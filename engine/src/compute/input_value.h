// Coerced request inputs become runtime values for the compute bodies.
#pragma once

#include "model/coerced_input.h"
#include "runtime/value.h"

namespace qv {

// A new value for a coerced input; never fails. Number Float, Integer Int,
// Text Str, Boolean Bool, Vector a List of Floats, Matrix a List of such
// Lists, Edges a List of (u, v) or (u, v, weight) Tuples.
PyValue input_to_value(const CoercedInput& in);

}  // namespace qv
