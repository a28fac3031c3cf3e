// The one list of a descriptive procedure (not part of any interface).
#pragma once

#include <cstdint>
#include <utility>

#include "base/num.h"
#include "runtime/value.h"
#include "validate/validators.h"

namespace qv::stats::tools {

// parse_finite_numbers with "data" ("data must contain finite numbers only"),
// then check_min_length with "the sample" ("the sample needs at least
// {minimum} values"). A new List of Floats, or the body stops.
inline Num read_sample(const Num& x, int64_t minimum) {
    Num data = parse_finite_numbers(x, desc("data"));
    must(check_min_length(data, PyValue::integer(minimum), desc("the sample")));
    return data;
}

}  // namespace qv::stats::tools
