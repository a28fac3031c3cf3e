// Unicode white space, as the bridges trim typed text.
#pragma once

#include <string_view>

namespace qv::desktop {

// U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028,
// U+2029, U+202F, U+205F, U+3000.
bool is_unicode_space(char32_t c) noexcept;

// The text without leading (or leading and trailing) white space; malformed
// UTF-8 counts as text.
std::string_view trim_start_unicode(std::string_view text) noexcept;
std::string_view trim_end_unicode(std::string_view text) noexcept;
std::string_view trim_unicode(std::string_view text) noexcept;

}  // namespace qv::desktop
