// Numbers read from text and written as text, without the locale.
//
// The one decimal grammar of the program, with ASCII digits only:
//
//     decimal  = [sign] mantissa [exponent]
//     sign     = "+" | "-"
//     mantissa = digits ["." [digits]] | "." digits
//     exponent = ("e" | "E") [sign] digits
//
// An "e" not followed by a digit (after its optional sign) is not part of
// the number: in "3eV" the number is "3". Values are correctly rounded
// (std::from_chars); beyond the double range they are ±inf, below it ±0.
//
// Doubles are written by std::to_chars: shortest round-trip digits, or a
// given count of significant digits.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Length of the decimal that starts at s[pos]; 0 when none starts there.
// scan_decimal("x=-1.5e3 m", 2) is 6.
std::size_t scan_decimal(std::string_view s, std::size_t pos) noexcept;

// The whole of s is one decimal.
bool is_decimal_text(std::string_view s) noexcept;

// The value of s when the whole of s is one decimal; nothing otherwise.
std::optional<double> decimal_value(std::string_view s);

// Python's float() of a text: surrounding White_Space ignored, one optional
// sign, "inf"/"infinity"/"nan" in any letter case, underscores only between
// two digits, then the decimal grammar without its sign. Nothing for any
// other text.
std::optional<double> parse_float_text(std::string_view text);

// Python's repr of a float: shortest round-trip digits, the exponent form
// below 1e-4 and from 1e16 on: "0.1", "12.0", "1e+16", "1.5e-05", "-0.0",
// "inf", "-inf", "nan".
std::string shortest_double_text(double x);

// x with n significant digits as printf's %.*g writes them: "0.333333",
// "1.23457e+06", "1e-05" (1 <= n <= 65536; smaller n is taken as 1, larger
// as 65536). NaN gives "nan" whatever its sign; infinities "inf" and
// "-inf"; zero "0" or "-0".
std::string format_sig(double x, int n);

}  // namespace qv
