#include "runtime/methods.h"

namespace qv {

PyResult call_method(const PyValue&, std::string_view, std::span<const PyValue>) { return unsupported("not built yet"); }
PyResult method_arg(std::span<const PyValue>, std::size_t, std::string_view) { return unsupported("not built yet"); }
PyResult str_arg(std::span<const PyValue>, std::size_t) { return unsupported("not built yet"); }
PyResult str_method(const PyValue&, std::string_view, std::span<const PyValue>) { return unsupported("not built yet"); }
PyResult list_method(const PyValue&, std::string_view, std::span<const PyValue>) { return unsupported("not built yet"); }
PyResult tuple_method(const PyValue&, std::string_view, std::span<const PyValue>) { return unsupported("not built yet"); }
PyResult dict_method(const PyValue&, std::string_view, std::span<const PyValue>) { return unsupported("not built yet"); }
PyResult set_method(const PyValue&, std::string_view, std::span<const PyValue>) { return unsupported("not built yet"); }

}  // namespace qv
