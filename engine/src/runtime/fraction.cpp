#include "runtime/fraction.h"

namespace qv {

PyResult fraction_new(std::span<const PyValue>) { return unsupported("not built yet"); }
PyOr<Rational> fraction_from_text(std::string_view) { return unsupported("not built yet"); }

}  // namespace qv
