/*
 * Turns one typed number into a double, or into nothing when the text is not a number. The text is
 * trimmed, its sign split off, the words for infinity and not-a-number settled, and underscores
 * removed; the rest must pass a syntax check before std::from_chars converts it. That check also
 * estimates the magnitude, which decides between infinity and zero when the conversion is out of
 * range. The sign is applied last.
 */
#include "model/number_readers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "runtime/methods_unicode.h"

namespace qv {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Only `a` is lowered, so `b` must be given in lower case.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != b[i]) return false;
    return true;
}

// Checks digits [. digits] [(e|E) [sign] digits] with at least one mantissa
// digit, and estimates the decimal exponent of the leading non-zero digit
// (saturated), which tells an overflow from an underflow when the
// conversion reports its result out of range.
bool decimal_syntax(std::string_view s, int64_t& lead_exponent, bool& all_zero) {
    std::size_t i = 0;
    int64_t int_digits = 0, lead = -1, lead_pos = 0, pos = 0;
    bool seen_point = false, any_digit = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (is_digit(c)) {
            any_digit = true;
            // `pos` counts digits on both sides of the point. In "0.05" the 5 has pos 2 with
            // int_digits 1, so lead_pos is -(2 - 1) - 1 = -2, as in 5e-2.
            if (lead < 0 && c != '0') { lead = pos; lead_pos = seen_point ? -(pos - int_digits) - 1 : 0; }
            if (!seen_point) ++int_digits;
            ++pos;
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else {
            // A second point also stops the mantissa here, and is then refused because it is not
            // an exponent letter.
            break;
        }
    }
    if (!any_digit) return false;
    int64_t exp = 0;
    if (i < s.size()) {
        if (s[i] != 'e' && s[i] != 'E') return false;
        ++i;
        bool neg = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) { neg = s[i] == '-'; ++i; }
        // An exponent letter needs at least one digit after it: "1e" and "1e+" are refused.
        if (i >= s.size()) return false;
        for (; i < s.size(); ++i) {
            if (!is_digit(s[i])) return false;
            // Later digits are still checked but no longer added, so the exponent stays below
            // 10^13 and cannot overflow however long the text is.
            if (exp < 1'000'000'000'000) exp = exp * 10 + (s[i] - '0');
        }
        if (neg) exp = -exp;
    }
    all_zero = lead < 0;
    if (!all_zero) {
        // An integer-part lead digit at index `lead` has exponent int_digits-1-lead.
        const int64_t base = lead < int_digits ? int_digits - 1 - lead : lead_pos;
        // For "250e3" the 2 is the first of three integer digits, so base is 2 and the sum is 5,
        // as in 2.5e5.
        lead_exponent = base + exp;
    }
    return true;
}

}  // namespace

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
    if (equals_ignoring_case(body, "nan")) return std::numeric_limits<double>::quiet_NaN();

    // This also keeps body[i - 1] in the loop below from reading before the start.
    if (body[0] == '_') return std::nullopt;
    std::string clean;
    clean.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '_') {
            // An underscore must stand between two digits: "1_000" reads as 1000, while "1__0",
            // "1_" and "1_.5" are refused.
            if (!is_digit(body[i - 1]) || i + 1 >= body.size() || !is_digit(body[i + 1])) return std::nullopt;
            continue;
        }
        const bool allowed = is_digit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
        if (!allowed) return std::nullopt;
        clean.push_back(c);
    }
    if (clean.empty()) return std::nullopt;
    const char first = clean[0];
    // The one sign allowed is already off, so "+-5" ends here; from_chars by itself would accept
    // the minus.
    if (first == 'e' || first == 'E' || first == '+' || first == '-') return std::nullopt;

    int64_t lead_exponent = 0;
    bool all_zero = false;
    if (!decimal_syntax(clean, lead_exponent, all_zero)) return std::nullopt;
    // Keeps the sign of a zero, so "-0" gives -0.0, and settles "0e999" without a conversion.
    if (all_zero) return sign * 0.0;

    double value = 0.0;
    const char* end = clean.data() + clean.size();
    const auto [ptr, ec] = std::from_chars(clean.data(), end, value, std::chars_format::general);
    if (ptr != end) return std::nullopt;
    // "1e400" has lead exponent 400 and becomes infinity; "1e-400" has -400 and becomes zero.
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched here: decide by magnitude.
        value = lead_exponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return sign * value;
}

}  // namespace qv
