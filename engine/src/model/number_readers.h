// Readers of numbers typed as text.
#pragma once

#include <optional>
#include <string_view>

namespace qv {

// Python's float() of a text, with ASCII digits only: surrounding Unicode
// white space ignored, one optional sign, "inf"/"infinity"/"nan" in any
// letter case, underscores only between two digits, then the decimal float
// syntax. Correctly rounded; beyond the double range ±inf, below it ±0.
// Nothing for any other text.
std::optional<double> parse_float_text(std::string_view text);

}  // namespace qv
