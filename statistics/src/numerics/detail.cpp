/*
 * Calls Function values with one argument, and reads doubles so that a failed conversion becomes
 * NaN instead of an error.
 */
#include "numerics/detail.h"

#include <cmath>

#include "runtime/compare.h"

namespace qv::stats::detail {

PyResult call_function(const PyValue& f, const PyValue& x) {
    if (!f.is(Tag::Function)) return type_error("object is not callable");
    // Views x in place as a one-element argument list.
    return function_call(f, std::span<const PyValue>(&x, 1));
}

PyError arithmetic_error() { return other_error("ArithmeticError"); }

double peek(const PyValue& v) {
    auto d = to_f64(v);
    return d.ok() ? *d : std::nan("");
}

}  // namespace qv::stats::detail
