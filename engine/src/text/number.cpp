// Significant-digit number text: printf's %.*g without its locale.
#include "symbolic/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace qv {

std::string format_sig(double x, int n) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    if (n < 1) n = 1;
    if (n > 65536) n = 65536;
    std::string out = std::signbit(x) ? "-" : "";
    if (x == 0) return out + "0";

    // One correctly rounded conversion gives the n digits and the exponent
    // of the first (rounding carries already applied: 9.99 -> "1.0e+01").
    std::string buf(static_cast<size_t>(n) + 32, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::scientific, n - 1);
    std::string digits;
    const char* p = buf.data();
    while (p < r.ptr && *p != 'e') {
        if (*p != '.') digits += *p;
        ++p;
    }
    ++p;
    if (p < r.ptr && *p == '+') ++p;
    int k = 0;
    std::from_chars(p, r.ptr, k);

    auto trim = [](std::string s) {
        size_t end = s.find_last_not_of('0');
        s.resize(end == std::string::npos ? 0 : end + 1);
        return s;
    };
    if (k < -4 || k >= n) {
        out += digits[0];
        std::string rest = trim(digits.substr(1));
        if (!rest.empty()) {
            out += '.';
            out += rest;
        }
        out += 'e';
        out += k < 0 ? '-' : '+';
        int a = k < 0 ? -k : k;
        if (a < 10) out += '0';
        out += std::to_string(a);
    } else if (k < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-k - 1), '0');
        out += trim(digits);
    } else {
        out.append(digits, 0, static_cast<size_t>(k + 1));
        std::string frac = trim(digits.substr(static_cast<size_t>(k + 1)));
        if (!frac.empty()) {
            out += '.';
            out += frac;
        }
    }
    return out;
}

}  // namespace qv
