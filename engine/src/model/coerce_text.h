// Small text helpers shared by the input readers and the unit reader:
// UTF-8 walking, Unicode white space, trimming and case folding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv::text_util {

// Decodes the code point at `pos` and advances `pos`; an invalid byte is
// taken as U+FFFD and skipped alone.
char32_t next_code_point(std::string_view s, size_t& pos) noexcept;
void append_utf8(std::string& out, char32_t c);
size_t code_point_count(std::string_view s) noexcept;

// Unicode White_Space.
bool is_white_space(char32_t c) noexcept;
// Unicode Alphabetic, and the numeric general categories (Nd, Nl, No).
bool is_alphabetic(char32_t c) noexcept;
bool is_numeric(char32_t c) noexcept;
inline bool is_ascii_digit(char32_t c) noexcept { return c >= '0' && c <= '9'; }
inline bool is_ascii_letter(char32_t c) noexcept { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

std::string_view trim_ws(std::string_view s) noexcept;
// Full Unicode lowercase mapping (as str.lower does).
std::string lower_full(std::string_view s);
// Every occurrence of `from` replaced by `to`.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to);

// A signed 64-bit decimal integer: an optional "+" or "-", then ASCII digits
// only, within range.
std::optional<int64_t> parse_i64_strict(std::string_view s) noexcept;

}  // namespace qv::text_util
