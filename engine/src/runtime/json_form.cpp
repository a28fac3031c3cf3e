#include "runtime/json_form.h"

namespace qv {

PyValue input_to_value(const CoercedInput&) { return PyValue::none(); }

}  // namespace qv
