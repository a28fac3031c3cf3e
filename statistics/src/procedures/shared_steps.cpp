#include "procedures/shared_steps.h"

#include <span>

#include "base/formula.h"
#include "runtime/builtins.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats::tools {

PyValue result_dict(std::initializer_list<std::pair<std::string_view, PyValue>> pairs) {
    std::vector<std::pair<PyValue, PyValue>> out;
    out.reserve(pairs.size());
    for (const auto& [key, value] : pairs) out.emplace_back(make_str(key), value);
    return make_dict(std::move(out));
}

PyResult extreme(const PyValue& iterable, bool is_max) {
    return builtin_min_max(std::span<const PyValue>(&iterable, 1), is_max);
}

PyResult fsum(std::vector<PyValue> values) { return math_fsum(make_list(std::move(values))); }


// fsum(products) / total, or where a product or the sum leaves the doubles,
// fsum(x_i * (w_i / total)): the average itself lies within the values.
Num weighted_average(const std::vector<PyValue>& xs, const std::vector<PyValue>& ws, std::vector<PyValue> products,
                     const Num& total) {
    // Kept as a result: an overflowing sum takes the other road.
    PyResult sum = math_fsum(make_list(std::move(products)));
    if (!sum.ok() && sum.error().kind != ErrKind::Overflow) fail(std::move(sum.error()));
    if (sum.ok() && isfinite(sum.value())) return Num(sum.value()) / total;
    std::vector<PyValue> parts;
    parts.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) parts.push_back(Num(xs[i]) * (Num(ws[i]) / total));
    return math_fsum(make_list(std::move(parts)));
}

Num product_over(const Num& a, const Num& b, const Num& ab, const Num& d) {
    if (isfinite(ab)) return ab / d;
    return a * (b / d);
}

PyResult overflow_as_input_error(PyResult r) {
    if (!r.ok() && r.error().kind == ErrKind::Overflow)
        return value_error("the values are too large in magnitude for floating-point arithmetic");
    return r;
}

}  // namespace qv::stats::tools
