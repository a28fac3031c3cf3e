/*
 * Reads and checks a procedure's sample, builds its result Dict and rewords overflow errors,
 * handing failures back as PyResult values.
 */
#include "procedures/body_support.h"

#include <span>
#include <vector>

#include "model/flow.h"
#include "runtime/builtins.h"
#include "validate/validators.h"

namespace qv::stats::body {

// Parsing comes first, so the length check sees the parsed List and not the raw input.
PyResult read_sample(PyValue x, int64_t minimum) {
    QS_LET(data, parse_finite_numbers(std::move(x), desc("data")));
    QS_DO(check_min_length(data, num(minimum), desc("the sample")));
    return data;
}

PyValue result_dict(std::initializer_list<std::pair<std::string_view, PyValue>> pairs) {
    std::vector<std::pair<PyValue, PyValue>> items;
    items.reserve(pairs.size());
    for (const auto& [key, value] : pairs) items.emplace_back(make_str(key), value);
    return make_dict(std::move(items));
}

PyResult extreme(const PyValue& list, bool is_max) { return builtin_min_max(std::span<const PyValue>(&list, 1), is_max); }

// Only an Overflow error is replaced; values and other errors pass through unchanged.
PyResult overflow_as_input_error(PyResult r) {
    if (!r.ok() && r.error().kind == ErrKind::Overflow)
        return value_error("the values are too large in magnitude for floating-point arithmetic");
    return r;
}

}  // namespace qv::stats::body
