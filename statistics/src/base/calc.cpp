/*
 * Picks the smaller or larger of two Calcs through one runtime builtin, whose flag selects the
 * maximum; operand errors pass through.
 */
#include "base/calc.h"

#include <array>

namespace qv::stats {

Calc min_of(const Calc& a, const Calc& b) {
    return apply([](const PyValue& x, const PyValue& y) { return builtin_min_max(std::array{x, y}, false); }, a, b);
}

Calc max_of(const Calc& a, const Calc& b) {
    return apply([](const PyValue& x, const PyValue& y) { return builtin_min_max(std::array{x, y}, true); }, a, b);
}

}  // namespace qv::stats
