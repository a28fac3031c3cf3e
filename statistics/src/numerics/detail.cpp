#include "numerics/detail.h"

namespace qv::stats::detail {

PyResult call_function(const PyValue& f, const PyValue& x) {
    if (!f.is(Tag::Function)) return type_error("object is not callable");
    return function_call(f, std::span<const PyValue>(&x, 1));
}

PyError arithmetic_error() { return other_error("ArithmeticError"); }

}  // namespace qv::stats::detail
