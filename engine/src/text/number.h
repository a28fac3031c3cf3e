// Numbers written with a given count of significant digits, as printf's
// %.*g writes them, without its locale: "0.333333", "1.23457e+06", "1e-05".
#pragma once

#include <string>

namespace qv {

// x with n significant digits (1 <= n <= 65536; smaller n is taken as 1,
// larger as 65536). NaN gives "nan" whatever its sign; infinities "inf" and
// "-inf"; zero "0" or "-0".
std::string format_sig(double x, int n);

}  // namespace qv
