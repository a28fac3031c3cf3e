/*
 * Thin adapters that let compute bodies call the runtime's builtins with plain C++ arguments: each
 * packs its values into the span, List or Dict the builtin expects and returns its result or error
 * as it stands, save for the overflow rewording.
 */
#include "procedures/body_tools.h"

#include <array>
#include <span>

#include "runtime/builtins.h"
#include "runtime/pymath.h"

namespace qv::stats::tools {

PyValue result_dict(std::initializer_list<std::pair<std::string_view, PyValue>> pairs) {
    std::vector<std::pair<PyValue, PyValue>> out;
    out.reserve(pairs.size());
    for (const auto& [key, value] : pairs) out.emplace_back(make_str(key), value);
    return make_dict(std::move(out));
}

// Two arguments are compared with each other, whereas extreme passes a single one whose items are
// compared.
PyResult min2(const PyValue& a, const PyValue& b) {
    const std::array<PyValue, 2> args{a, b};
    return builtin_min_max(std::span<const PyValue>(args), false);
}

PyResult max2(const PyValue& a, const PyValue& b) {
    const std::array<PyValue, 2> args{a, b};
    return builtin_min_max(std::span<const PyValue>(args), true);
}

PyResult extreme(const PyValue& iterable, bool is_max) {
    return builtin_min_max(std::span<const PyValue>(&iterable, 1), is_max);
}

PyResult fsum(std::vector<PyValue> values) { return math_fsum(make_list(std::move(values))); }

PyResult sqrt_of(const PyValue& x) { return math_call("sqrt", x); }

// Apply it to a finished result, as it acts only on an Overflow error.
PyResult overflow_as_input_error(PyResult r) {
    if (!r.ok() && r.error().kind == ErrKind::Overflow)
        return value_error("the values are too large in magnitude for floating-point arithmetic");
    return r;
}

}  // namespace qv::stats::tools
