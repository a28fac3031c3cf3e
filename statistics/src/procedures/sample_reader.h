// The one list of a descriptive procedure (not part of any interface).
#pragma once

#include <cstdint>
#include <utility>

#include "base/flow.h"
#include "runtime/value.h"
#include "validate/validators.h"

namespace qv::stats::tools {

// parse_finite_numbers with "data" ("data must contain finite numbers only"),
// then check_min_length with "the sample" ("the sample needs at least
// {minimum} values"). A new List of Floats.
inline PyResult read_sample(PyValue x, int64_t minimum) {
    QS_LET(data, parse_finite_numbers(std::move(x), desc("data")));
    QS_DO(check_min_length(data, PyValue::integer(minimum), desc("the sample")));
    return data;
}

}  // namespace qv::stats::tools
