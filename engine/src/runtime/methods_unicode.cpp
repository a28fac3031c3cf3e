/*
 * Maps one code point at a time to upper or lower case and appends the result to the caller's
 * string. ASCII is handled directly, while the rest goes through ICU, which needs UTF-16 on the
 * way in and out. Lowering also takes the surrounding text, because a capital sigma is written
 * differently at the end of a word.
 */
#include "runtime/methods_unicode.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace qv::utf8 {

namespace {

using Mapper = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// One code point through an ICU full mapping in the root locale.
void append_mapped(std::string& out, char32_t c, Mapper map) {
    // Two units hold any code point, as a surrogate pair if needed. A value beyond the Unicode
    // range sets bad and is passed on unmapped.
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
    // Decided here because append_mapped hands ICU a single code point, with no neighbours to
    // judge by.
    if (c == 0x03A3) {
        append(out, final_sigma(context, at) ? 0x03C2 : 0x03C3);
        return;
    }
    append_mapped(out, c, &u_strToLower);
}

}  // namespace qv::utf8
