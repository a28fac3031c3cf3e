// Small pieces shared by the compute bodies (not part of any interface).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "runtime/value.h"

namespace qv::stats::body {

inline PyValue flt(double x) noexcept { return PyValue::real(x); }
inline PyValue num(int64_t i) noexcept { return PyValue::integer(i); }

// The one list of a descriptive procedure: parse_finite_numbers with "data",
// then check_min_length with "the sample". A new List of Floats.
PyResult read_sample(PyValue x, int64_t minimum);

// A new Dict of Str keys, in the order given.
PyValue result_dict(std::initializer_list<std::pair<std::string_view, PyValue>> pairs);

// min(list) or max(list) of one iterable argument; the first of equal items wins.
PyResult extreme(const PyValue& list, bool is_max);

// Finite data can still carry sums or powers beyond the largest double; the
// runtime answers those with Overflow, which would reach the user as an
// engine defect. A body passes its result through here so that the user
// hears what is wrong with the data instead.
PyResult overflow_as_input_error(PyResult r);

}  // namespace qv::stats::body
