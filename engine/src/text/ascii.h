// ASCII character classes for the parsers: the C library's are locale
// dependent and undefined for negative chars.
#pragma once

namespace qv {

// A byte of UTF-8 text or a code point; bytes above 0x7F are never digits.
constexpr bool is_ascii_digit(char32_t c) noexcept { return c >= U'0' && c <= U'9'; }

}  // namespace qv
