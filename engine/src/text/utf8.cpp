/*
 * Converts between UTF-8 bytes and code points, and builds counting, validation, indexing and
 * trimming on that. The other forward walks advance through next, which moves the caller's index,
 * so they share its treatment of malformed bytes. The backward step, prev, finds a candidate start
 * and then lets next judge it, so both directions accept the same sequences. No state is kept
 * between calls; the trims return views into the caller's text.
 */
#include "text/utf8.h"

namespace qv::utf8 {

char32_t next(std::string_view s, std::size_t& i) noexcept {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) { ++i; return b0; }
    std::size_t extra = 0;
    // min is the smallest value that needs this sequence length; a smaller result is an overlong
    // form. C0 80 decodes to 0, below 0x80, and is refused.
    char32_t c = 0, min = 0;
    if ((b0 & 0xE0) == 0xC0) { extra = 1; c = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; c = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; c = b0 & 0x07; min = 0x10000; }
    else { ++i; return kReplacement; }
    // The last continuation byte would be at i + extra, so this test must come before the loop
    // reads s[i + k].
    if (i + extra >= s.size()) { ++i; return kReplacement; }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { ++i; return kReplacement; }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return kReplacement; }
    i += extra + 1;
    return c;
}

char32_t prev(std::string_view s, std::size_t& i) noexcept {
    std::size_t start = i - 1;
    // Step back over at most three continuation bytes to a lead byte.
    for (int k = 0; k < 3 && start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80; ++k) --start;
    // The candidate counts only if its sequence ends exactly at i. In 61 80 with i = 2, start
    // falls back to 0, but next stops at 1, so the stray 80 is reported alone.
    std::size_t j = start;
    const char32_t c = next(s, j);
    if (j != i) {  // no well-formed sequence ends here: the last byte alone
        i -= 1;
        const auto b = static_cast<unsigned char>(s[i]);
        return b < 0x80 ? b : kReplacement;
    }
    i = start;
    return c;
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC: the top four bits, then two groups of
        // six.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encode(const std::vector<char32_t>& code_points) {
    std::string out;
    out.reserve(code_points.size());
    for (char32_t c : code_points) append(out, c);
    return out;
}

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    // Each code point uses at least one byte, so the byte count is an upper bound.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) out.push_back(next(s, i));
    return out;
}

std::size_t count(std::string_view s) noexcept {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) { next(s, i); ++n; }
    return n;
}

bool is_valid(std::string_view s) noexcept {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        if (next(s, i) == kReplacement && i - at == 1) return false;  // a well-formed U+FFFD is three bytes
    }
    return true;
}

std::size_t offset_of(std::string_view s, std::size_t k) noexcept {
    std::size_t i = 0;
    for (std::size_t n = 0; n < k && i < s.size(); ++n) next(s, i);
    return i;
}

bool is_white_space(char32_t c) noexcept {
    if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trim_left(std::string_view s) noexcept {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = i;
        if (!is_white_space(next(s, j))) break;
        i = j;
    }
    return s.substr(i);
}

std::string_view trim_right(std::string_view s) noexcept {
    std::size_t i = s.size();
    while (i > 0) {
        std::size_t j = i;
        // prev works on the copy j, so i stays behind the last character kept.
        if (!is_white_space(prev(s, j))) break;
        i = j;
    }
    return s.substr(0, i);
}

std::string_view trim(std::string_view s) noexcept { return trim_right(trim_left(s)); }

}  // namespace qv::utf8
