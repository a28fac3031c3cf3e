#include "runtime/methods_unicode.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace qv::utf8 {

char32_t next(std::string_view s, std::size_t& i) noexcept {
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) { ++i; return b0; }
    int len = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) { len = 2; c = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; c = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; c = b0 & 0x07; }
    else { ++i; return b0; }
    for (int k = 1; k < len; ++k) {
        const int x = cont(static_cast<std::size_t>(k));
        if (x < 0) { ++i; return b0; }
        c = (c << 6) | static_cast<char32_t>(x);
    }
    i += static_cast<std::size_t>(len);
    return c;
}

char32_t prev(std::string_view s, std::size_t& i) noexcept {
    std::size_t start = i - 1;
    // Step back over at most three continuation bytes to a lead byte.
    for (int k = 0; k < 3 && start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80; ++k) --start;
    std::size_t j = start;
    const char32_t c = next(s, j);
    if (j != i) {  // malformed: take the last byte alone
        i -= 1;
        return static_cast<unsigned char>(s[i]);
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

std::size_t count(std::string_view s) noexcept {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) { next(s, i); ++n; }
    return n;
}

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) out.push_back(next(s, i));
    return out;
}

std::string encode(const std::vector<char32_t>& cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps) append(out, c);
    return out;
}

std::size_t offset_of(std::string_view s, std::size_t k) noexcept {
    std::size_t i = 0;
    for (std::size_t n = 0; n < k && i < s.size(); ++n) next(s, i);
    return i;
}

bool is_space(char32_t c) noexcept {
    if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trim_left(std::string_view s) noexcept {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = i;
        if (!is_space(next(s, j))) break;
        i = j;
    }
    return s.substr(i);
}

std::string_view trim_right(std::string_view s) noexcept {
    std::size_t i = s.size();
    while (i > 0) {
        std::size_t j = i;
        if (!is_space(prev(s, j))) break;
        i = j;
    }
    return s.substr(0, i);
}

std::string_view trim(std::string_view s) noexcept { return trim_right(trim_left(s)); }

namespace {

using Mapper = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// One code point through an ICU full mapping in the root locale.
void append_mapped(std::string& out, char32_t c, Mapper map) {
    UChar src[2];
    int32_t n = 0;
    UBool bad = false;
    U16_APPEND(src, n, 2, static_cast<UChar32>(c), bad);
    if (bad) { append(out, c); return; }
    UChar dst[16];
    UErrorCode err = U_ZERO_ERROR;
    const int32_t m = map(dst, 16, src, n, "", &err);
    if (U_FAILURE(err) || m > 16) { append(out, c); return; }
    for (int32_t k = 0; k < m;) {
        UChar32 cp;
        U16_NEXT(dst, k, m, cp);
        append(out, static_cast<char32_t>(cp));
    }
}

bool cased(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CASED); }
bool case_ignorable(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CASE_IGNORABLE); }

// A capital sigma is final when a cased letter precedes it and none follows,
// skipping case-ignorable characters on both sides.
bool final_sigma(const std::vector<char32_t>& s, std::size_t at) {
    std::size_t j = at;
    bool before = false;
    while (j > 0) {
        --j;
        if (!case_ignorable(s[j])) { before = cased(s[j]); break; }
    }
    if (!before) return false;
    for (std::size_t k = at + 1; k < s.size(); ++k) {
        if (!case_ignorable(s[k])) return !cased(s[k]);
    }
    return true;
}

}  // namespace

void append_upper(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c));
        return;
    }
    append_mapped(out, c, &u_strToUpper);
}

void append_lower(std::string& out, const std::vector<char32_t>& context, std::size_t at) {
    const char32_t c = context[at];
    if (c < 0x80) {
        out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
        return;
    }
    if (c == 0x03A3) {
        append(out, final_sigma(context, at) ? 0x03C2 : 0x03C3);
        return;
    }
    append_mapped(out, c, &u_strToLower);
}

}  // namespace qv::utf8
