// UTF-8 text by code point, and Unicode white space.
//
// The lowest layer of the engine: it depends on nothing else in it. The
// runtime's str methods, the input readers, the unit reader, the search
// tokens and the question reader all walk text through these functions.
//
// One rule for malformed bytes everywhere: a byte that does not begin a
// well-formed sequence (a stray continuation byte, a lead byte whose
// sequence is cut short, an overlong form, a surrogate, a value past
// U+10FFFF) decodes as U+FFFD and is stepped over alone, so a walk never
// reads past the end and always moves forward. Text that came through the
// JSON reader or the runtime is valid UTF-8 and never meets that rule.
//
//     for (std::size_t i = 0; i < s.size();) {
//         char32_t c = utf8::next(s, i);   // i moves past c
//         ...
//     }
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point at s[i]; i moves past it. Requires i < s.size().
char32_t next(std::string_view s, std::size_t& i) noexcept;
// The code point that ends at s[i-1]; i moves to its first byte. Requires
// i > 0. A malformed byte there is U+FFFD, one byte wide.
char32_t prev(std::string_view s, std::size_t& i) noexcept;

// Length of the well-formed UTF-8 sequence at s[i] (1 to 4), or 0 when the
// bytes there are not one: a stray continuation byte, a cut-short sequence,
// an overlong form, a surrogate, a value past U+10FFFF. `maximal` receives
// the length of the maximal ill-formed subpart (at least 1), the unit that
// becomes one U+FFFD. Requires i < s.size(). Inline: the JSON reader and
// writer call it for every non-ASCII character.
inline std::size_t sequence_length(std::string_view s, std::size_t i, std::size_t& maximal) noexcept {
    const auto c = static_cast<unsigned char>(s[i]);
    maximal = 1;
    if (c < 0x80) return 1;
    std::size_t need;         // continuation bytes after the lead
    unsigned char lo = 0x80;  // range of the first continuation byte
    unsigned char hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t k = 1; k <= need; ++k) {
        if (i + k >= s.size()) return 0;
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return 0;
        maximal = k + 1;
    }
    return need + 1;
}

inline std::size_t sequence_length(std::string_view s, std::size_t i) noexcept {
    std::size_t maximal;
    return sequence_length(s, i, maximal);
}

// c appended as UTF-8 (c must be at most U+10FFFF).
void append(std::string& out, char32_t c);
std::string encode(const std::vector<char32_t>& code_points);
std::vector<char32_t> decode(std::string_view s);

// Number of code points.
std::size_t count(std::string_view s) noexcept;
// Whether s is well-formed UTF-8: no byte of it decodes as the rule above.
bool is_valid(std::string_view s) noexcept;
// Byte offset of code point number k; the end of s when k is past it.
std::size_t offset_of(std::string_view s, std::size_t k) noexcept;

// Unicode White_Space: U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
bool is_white_space(char32_t c) noexcept;

// s without White_Space at its start, its end, or both.
std::string_view trim_left(std::string_view s) noexcept;
std::string_view trim_right(std::string_view s) noexcept;
std::string_view trim(std::string_view s) noexcept;

}  // namespace qv::utf8
