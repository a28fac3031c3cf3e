// Small pieces shared by the regression, quality, reliability and design
// bodies (not part of any interface).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "base/num.h"
#include "runtime/value.h"

namespace qv::stats::tools {

// A new Dict of Str keys, in the order given (the order of the answer).
PyValue result_dict(std::initializer_list<std::pair<std::string_view, PyValue>> pairs);

// min(items) or max(items) of one iterable.
PyResult extreme(const PyValue& iterable, bool is_max);

// math.fsum of the values, in order.
PyResult fsum(std::vector<PyValue> values);

// The items of a List or Tuple (callers pass what a validator returned).
inline const std::vector<PyValue>& items(const PyValue& v) {
    return v.is(Tag::Tuple) ? v.tuple_items() : v.list_items();
}

// fsum(products) / total, or where a product or that sum leaves the
// doubles, fsum(x_i * (w_i / total)). products are the x_i * w_i in order.
Num weighted_average(const std::vector<PyValue>& xs, const std::vector<PyValue>& ws, std::vector<PyValue> products,
                     const Num& total);

// ab / d, where ab is a * b as computed; when that product overflowed,
// a * (b / d) instead.
Num product_over(const Num& a, const Num& b, const Num& ab, const Num& d);

// Finite data can still hold sums or powers beyond the largest double; the
// runtime answers those with Overflow, which would reach the user as an
// engine defect. A body passes its result through here so that the user
// hears what is wrong with the data instead.
PyResult overflow_as_input_error(PyResult r);

}  // namespace qv::stats::tools
