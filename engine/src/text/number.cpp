// Decimal numbers read from text, and doubles written as text.
#include "text/number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "text/utf8.h"
#include "text/ascii.h"

namespace qv {

namespace {


// Reads decimal text into doubles and writes doubles as text. On the reading side a single scanner
// decides how far a number reaches, and a value is produced only if it covers the whole text; the
// outer functions first take off what the scanner does not know, such as signs and underscores. On
// the writing side std::to_chars supplies rounded digits and an exponent, and the remaining code
// lays them out in plain or exponent form. No state is kept between calls.
char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Only a is lowered, so b must be given in lower case.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != b[i]) return false;
    return true;
}

// Length of the unsigned decimal (mantissa and exponent) at s[pos].
std::size_t scan_unsigned(std::string_view s, std::size_t pos) noexcept {
    std::size_t i = pos, int_digits = 0, frac_digits = 0;
    while (i < s.size() && is_ascii_digit(s[i])) ++i, ++int_digits;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        while (j < s.size() && is_ascii_digit(s[j])) ++j, ++frac_digits;
        // The point belongs to the number if there is a digit on either side: "5." has length 2
        // and ".5" too, but a lone "." has length 0.
        if (int_digits > 0 || frac_digits > 0) i = j;
    }
    if (int_digits == 0 && frac_digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        std::size_t d = e;
        while (d < s.size() && is_ascii_digit(s[d])) ++d;
        // The exponent is taken only once a digit has been seen, so "1e+" has length 1 and the
        // "e+" is left to the caller.
        if (d > e) i = d;
    }
    return i - pos;
}

// The value of an unsigned decimal that is the whole of `body`.
std::optional<double> unsigned_value(std::string_view body) {
    // The grammar is checked first because std::from_chars by itself would also accept "inf",
    // "nan" and a minus sign, and would stop quietly at trailing text.
    if (body.empty() || scan_unsigned(body, 0) != body.size()) return std::nullopt;
    {
        // The common case: a value within the doubles, read at once.
        double value = 0.0;
        const char* end = body.data() + body.size();
        const auto [ptr, ec] = std::from_chars(body.data(), end, value, std::chars_format::general);
        if (ec == std::errc() && ptr == end) return value;
    }

    // The decimal exponent of the leading non-zero digit (saturated) tells
    // an overflow from an underflow when the conversion reports its result
    // out of range.
    int64_t int_digits = 0, digits = 0, lead = -1;
    bool seen_point = false;
    std::size_t i = 0;
    for (; i < body.size() && (is_ascii_digit(body[i]) || body[i] == '.'); ++i) {
        if (body[i] == '.') { seen_point = true; continue; }
        // lead is the index of the first non-zero digit, counted without the point.
        if (lead < 0 && body[i] != '0') lead = digits;
        if (!seen_point) ++int_digits;
        ++digits;
    }
    if (lead < 0) return 0.0;  // no conversion: a huge exponent of zero is no overflow
    int64_t exp = 0;
    if (i < body.size()) {  // the exponent
        ++i;
        bool neg = false;
        // Reading body[i] needs no bounds check, since the scan accepts an "e" only with a digit
        // after its optional sign.
        if (body[i] == '+' || body[i] == '-') neg = body[i++] == '-';
        // Stops growing after about 10^13, so that an exponent of any length cannot overflow the
        // integer, yet it stays far beyond the range of a double.
        for (; i < body.size(); ++i)
            if (exp < 1'000'000'000'000) exp = exp * 10 + (body[i] - '0');
        if (neg) exp = -exp;
    }
    // "123e400" has lead 0 and three integer digits, giving 2 + 400 = 402, an overflow.
    // "0.001e-400" has lead 3 and one integer digit, giving -3 - 400 = -403, an underflow. The
    // sign alone is enough, as doubles run out only far from exponent 0 on both sides.
    const int64_t lead_exponent = (lead < int_digits ? int_digits - 1 - lead : int_digits - lead - 1) + exp;

    double value = 0.0;
    const char* end = body.data() + body.size();
    const auto [ptr, ec] = std::from_chars(body.data(), end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched here: decide by magnitude.
        return lead_exponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Shortest round-trip digits of |x| (finite, non-zero) and the decimal
// exponent of the first.
void shortest_digits(double x, std::string& digits, int& exp10) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    const char* p = buf;
    const char* end = r.ptr;
    digits.clear();
    while (p < end && *p != 'e') {
        if (*p != '.') digits += *p;
        ++p;
    }
    ++p;  // 'e'
    // std::from_chars accepts a minus sign but no plus sign, so the plus has to be skipped.
    if (p < end && *p == '+') ++p;
    std::from_chars(p, end, exp10);
}

// "e" and the exponent with a sign and at least two digits: "e+16", "e-05".
void append_exponent(std::string& out, int e) {
    out += 'e';
    out += e < 0 ? '-' : '+';
    const int a = e < 0 ? -e : e;
    if (a < 10) out += '0';
    out += std::to_string(a);
}

}  // namespace

std::size_t scan_decimal(std::string_view s, std::size_t pos) noexcept {
    if (pos >= s.size()) return 0;
    const std::size_t sign = s[pos] == '+' || s[pos] == '-' ? 1 : 0;
    const std::size_t body = scan_unsigned(s, pos + sign);
    // A sign with no number behind it has length 0 and not 1.
    return body == 0 ? 0 : sign + body;
}

bool is_decimal_text(std::string_view s) noexcept { return !s.empty() && scan_decimal(s, 0) == s.size(); }

// Takes off one sign at most; a second one is unknown to unsigned_value, so "--1" gives nothing.
// The sign is applied to the result, which keeps "-0" a negative zero.
std::optional<double> decimal_value(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    const std::optional<double> v = unsigned_value(s);
    if (!v) return std::nullopt;
    return negative ? -*v : *v;
}

std::optional<double> parse_float_text(std::string_view text) {
    const std::string_view t = utf8::trim(text);
    double sign = 1.0;
    std::string_view body = t;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        sign = body[0] == '-' ? -1.0 : 1.0;
        body.remove_prefix(1);
    }
    if (body.empty()) return std::nullopt;
    if (equals_ignoring_case(body, "inf") || equals_ignoring_case(body, "infinity"))
        return sign * std::numeric_limits<double>::infinity();
    // The sign is dropped here, so "-nan" and "nan" give the same value.
    if (equals_ignoring_case(body, "nan")) return std::numeric_limits<double>::quiet_NaN();

    // Also guards the loop below, which looks at the character before an underscore.
    if (body[0] == '_') return std::nullopt;
    std::string clean;
    clean.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '_') {
            // "1_000" is read as 1000, while "1__0", "1_" and "1_.5" are refused because a
            // neighbour is not a digit. The length test comes before the look at the next
            // character.
            if (!is_ascii_digit(body[i - 1]) || i + 1 >= body.size() || !is_ascii_digit(body[i + 1])) return std::nullopt;
            continue;
        }
        clean.push_back(c);
    }
    const std::optional<double> value = unsigned_value(clean);
    if (!value) return std::nullopt;
    return sign * *value;
}

std::string shortest_double_text(double x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    // Zero is settled here because shortest_digits needs a non-zero value, and the sign bit is the
    // only way to tell -0.0 from 0.0.
    if (x == 0) return std::signbit(x) ? "-0.0" : "0.0";
    std::string digits;
    int e = 0;
    shortest_digits(x, digits, e);
    const int n = static_cast<int>(digits.size());
    std::string out;
    if (x < 0) out += '-';
    // e is the exponent of the first digit, so 1e16 is the first large value in exponent form and
    // 0.0001 the last small one in plain form.
    if (e < -4 || e >= 16) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits, 1);
        }
        append_exponent(out, e);
    } else if (e < 0) {
        // Digits "15" with e = -4 get three zeros after the point: "0.00015".
        out += "0.";
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += digits;
    } else if (e + 1 < n) {
        // The point falls inside the digits: "125" with e = 1 becomes "12.5".
        out.append(digits, 0, static_cast<std::size_t>(e + 1));
        out += '.';
        out.append(digits, static_cast<std::size_t>(e + 1));
    } else {
        // The digits end at or before the point: "12" with e = 3 is padded with two zeros to
        // "1200.0". The ".0" keeps the text recognisable as a float.
        out += digits;
        out.append(static_cast<std::size_t>(e + 1 - n), '0');
        out += ".0";
    }
    return out;
}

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
    // The precision counts digits after the point, so n - 1 gives n in all. The 32 spare bytes
    // hold the point and the exponent.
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

    // Gives an empty string if all digits are zeros, which tells the callers below to leave out
    // the point.
    auto trim = [](std::string s) {
        size_t end = s.find_last_not_of('0');
        s.resize(end == std::string::npos ? 0 : end + 1);
        return s;
    };
    // k is the exponent after rounding: 999999.7 with n = 6 becomes "1.00000e+06", so k is 6 and
    // the result is "1e+06", not "1000000".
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
        // With n = 3, 0.00012345 has the digits "123" and k = -4, which gives "0.000123".
        out += "0.";
        out.append(static_cast<size_t>(-k - 1), '0');
        out += trim(digits);
    } else {
        // Zeros before the point carry value and must not be trimmed: 100 with n = 3 stays "100".
        // Since k < n, the cut at k + 1 lies within the digits.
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
