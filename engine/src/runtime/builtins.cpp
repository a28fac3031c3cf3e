#include "runtime/builtins.h"

namespace qv {

PyResult call1(const PyValue&, const PyValue&) { return unsupported("not built yet"); }
PyResult map_call(const PyValue&, std::span<const PyValue>) { return unsupported("not built yet"); }
PyResult builtin_min_max(std::span<const PyValue>, bool) { return unsupported("not built yet"); }
PyResult min_max_key(const PyValue&, const PyValue&) { return unsupported("not built yet"); }
PyResult builtin_sorted(const PyValue&, bool) { return unsupported("not built yet"); }
PyResult sorted_key(const PyValue&, const PyValue&, bool) { return unsupported("not built yet"); }
PyResult builtin_float(const PyValue&) { return unsupported("not built yet"); }
PyResult builtin_int(const PyValue&) { return unsupported("not built yet"); }
PyResult builtin_abs(const PyValue&) { return unsupported("not built yet"); }
PyResult builtin_round(const PyValue&) { return unsupported("not built yet"); }
PyResult builtin_sum(const PyValue&, const OptValue&) { return unsupported("not built yet"); }
PyResult builtin_zip(std::span<const PyValue>) { return unsupported("not built yet"); }
PyValue float_to_int(double x) { return PyValue::integer(static_cast<int64_t>(x)); }
std::string str_text(const PyValue& v) { return v.is(Tag::Str) ? v.as_str() : std::string(); }
PyResult int_from_text(std::string_view) { return unsupported("not built yet"); }

}  // namespace qv
