// Significant-digit number text (being built).
#include "symbolic/number_text.h"

namespace qv {

std::string format_sig(double, int) { return "<not built yet>"; }

}  // namespace qv
