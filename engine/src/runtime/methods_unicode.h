// UTF-8 walking, white space and full case mapping for the text methods and
// the number readers. Text reaching here is valid UTF-8 (every Str is); a
// stray byte is still walked one byte at a time and never read past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::utf8 {

// Decodes the code point at s[i] and advances i past it. A malformed byte
// decodes as itself (U+0080..U+00FF range) and advances by one.
char32_t next(std::string_view s, std::size_t& i) noexcept;
// Decodes the code point that ends at s[i-1] and moves i to its start.
char32_t prev(std::string_view s, std::size_t& i) noexcept;
void append(std::string& out, char32_t c);
std::size_t count(std::string_view s) noexcept;              // code points
std::vector<char32_t> decode(std::string_view s);
std::string encode(const std::vector<char32_t>& cps);
// Byte offset of code point number k (clamped to the end).
std::size_t offset_of(std::string_view s, std::size_t k) noexcept;

// The Unicode White_Space characters: U+0009..U+000D, U+0020, U+0085,
// U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
bool is_space(char32_t c) noexcept;
std::string_view trim(std::string_view s) noexcept;
std::string_view trim_left(std::string_view s) noexcept;
std::string_view trim_right(std::string_view s) noexcept;

// Full case mappings (one code point may become several). Lowering applies
// the final-sigma rule to a capital sigma using its neighbours in `context`,
// where the sigma sits at code-point index `at`.
void append_upper(std::string& out, char32_t c);
void append_lower(std::string& out, const std::vector<char32_t>& context, std::size_t at);

}  // namespace qv::utf8
