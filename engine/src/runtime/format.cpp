// format() of values (being built).
#include "runtime/format.h"

namespace qv {

PyResult format_int(const PyValue&, std::string_view) { return unsupported("not built yet"); }
PyResult format_int(const PyValue&, const FormatSpec&) { return unsupported("not built yet"); }
std::string pad_field(const FormatSpec&, std::string_view sign, std::string_view prefix, std::string_view body,
                      Align) {
    return std::string(sign) + std::string(prefix) + std::string(body);
}
std::string repeat_fill(size_t, char32_t) { return {}; }

}  // namespace qv
