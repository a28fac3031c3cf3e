#include "model/number_readers.h"

namespace qv {

std::optional<double> parse_float_text(std::string_view) { return std::nullopt; }

}  // namespace qv
