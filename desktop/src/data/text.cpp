/*
 * Trims Unicode white space from UTF-8 text by decoding one character at a time from either end.
 * The results are views into the caller's text, which must outlive them.
 */
#include "data/text.h"

#include <cstddef>

namespace qv::desktop {

namespace {

// The white space character that starts at s[i], and its length; 0 when
// none does.
std::size_t space_at(std::string_view s, std::size_t i) noexcept {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const std::size_t left = s.size() - i;
    const unsigned char c = b(0);
    if (c < 0x80) return is_unicode_space(c) ? 1 : 0;
    // Two-byte form: C2 A0 gives (2 << 6) | 0x20 = 0xA0, a space of length 2. `left` keeps b(1)
    // inside the text.
    if (c >= 0xC2 && c < 0xE0 && left >= 2) {
        char32_t cp = ((c & 0x1Fu) << 6) | (b(1) & 0x3Fu);
        return (b(1) & 0xC0) == 0x80 && is_unicode_space(cp) ? 2 : 0;
    }
    if (c >= 0xE0 && c < 0xF0 && left >= 3) {
        if ((b(1) & 0xC0) != 0x80 || (b(2) & 0xC0) != 0x80) return 0;
        char32_t cp = ((c & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
        return is_unicode_space(cp) ? 3 : 0;
    }
    // Longer forms need no decoding, as the highest space is U+3000, which takes three bytes (E3
    // 80 80).
    return 0;
}

}  // namespace

bool is_unicode_space(char32_t c) noexcept {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trim_start_unicode(std::string_view text) noexcept {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = space_at(text, i);
        if (n == 0) break;
        i += n;
    }
    return text.substr(i);
}

std::string_view trim_end_unicode(std::string_view text) noexcept {
    std::size_t end = text.size();
    while (end > 0) {
        // Step back to the start of the last character (at most 3 bytes back for our spaces).
        std::size_t start = end - 1;
        while (start > 0 && end - start < 3 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        // The space must fill the whole stretch: in 20 80 the step back reaches the 20, but its
        // length 1 is not 2, so the stray byte stays as text and trimming stops.
        if (space_at(text.substr(0, end), start) != end - start) break;
        end = start;
    }
    return text.substr(0, end);
}

std::string_view trim_unicode(std::string_view text) noexcept { return trim_end_unicode(trim_start_unicode(text)); }

}  // namespace qv::desktop
