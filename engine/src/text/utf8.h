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
