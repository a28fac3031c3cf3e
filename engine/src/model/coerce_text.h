// Small text helpers shared by the input readers and the unit reader:
// letter and digit classes, case folding, replacing and whole numbers.
// Walking UTF-8, White_Space and trimming are the text layer's
// (text/utf8.h), included here for the callers of both.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace qv::text_util {

// Unicode Alphabetic, and the numeric general categories (Nd, Nl, No).
bool is_alphabetic(char32_t c) noexcept;
bool is_numeric(char32_t c) noexcept;
inline bool is_ascii_digit(char32_t c) noexcept { return c >= '0' && c <= '9'; }
inline bool is_ascii_letter(char32_t c) noexcept { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// Full Unicode lowercase mapping (as str.lower does).
std::string lower_full(std::string_view s);
// Every occurrence of `from` replaced by `to`.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to);

// A signed 64-bit decimal integer: an optional "+" or "-", then ASCII digits
// only, within range.
std::optional<int64_t> parse_i64_strict(std::string_view s) noexcept;

}  // namespace qv::text_util
