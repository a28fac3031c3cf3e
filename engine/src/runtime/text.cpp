// Text forms of values (being built).
#include "runtime/text.h"

namespace qv {

std::string value_to_string(const PyValue&) { return "<not built yet>"; }
std::string repr(const PyValue&) { return "<not built yet>"; }
std::string float_repr(double) { return "<not built yet>"; }
std::string complex_part_text(double) { return "<not built yet>"; }
std::string complex_repr(double, double) { return "<not built yet>"; }
std::string str_repr(std::string_view) { return "<not built yet>"; }
Expected<std::string> bigint_to_text(const ExactInt&) { return unsupported("not built yet"); }
std::string int_digit_limit_message() {
    return "Exceeds the limit (4300 digits) for integer string conversion; use sys.set_int_max_str_digits() to "
           "increase the limit";
}
std::vector<std::string> repr_items(std::span<const PyValue> items) {
    std::vector<std::string> out;
    for (const auto& v : items) out.push_back(repr(v));
    return out;
}

}  // namespace qv
