/*
 * Unicode-aware character tests and lowercasing, plus plain replacement and strict integer
 * parsing, for text held as UTF-8. Characters and strings that are pure ASCII are handled here
 * directly, and only the others go to ICU. The functions share no state and can be called in any
 * order.
 */
#include "model/coerce_text.h"

#include <unicode/uchar.h>
#include <unicode/ucasemap.h>

#include <memory>

namespace qv::text_util {

// A letter-like number such as U+2167 passes both this test and is_numeric, so the two classes
// overlap.
bool is_alphabetic(char32_t c) noexcept {
    if (c < 0x80) return is_ascii_letter(c);
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool is_numeric(char32_t c) noexcept {
    if (c < 0x80) return is_ascii_digit(c);
    // Decided by general category, not by meaning: the ideograph for one, U+4E00, is a letter (Lo)
    // and gives false.
    int8_t t = u_charType(static_cast<UChar32>(c));
    return t == U_DECIMAL_DIGIT_NUMBER || t == U_LETTER_NUMBER || t == U_OTHER_NUMBER;
}

std::string lower_full(std::string_view s) {
    bool ascii = true;
    for (unsigned char c : s) ascii = ascii && c < 0x80;
    std::string out(s);
    if (ascii) {
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return out;
    }
    // Every ICU failure below returns `out`, still an unchanged copy of the input, so a caller
    // gets no sign that the mapping failed.
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(ucasemap_open("", 0, &err), &ucasemap_close);
    if (U_FAILURE(err)) return out;
    // Lowercasing can change the byte length, so this size is only a first guess.
    std::string buf(s.size() * 3 + 16, '\0');
    int32_t n = ucasemap_utf8ToLower(map.get(), buf.data(), static_cast<int32_t>(buf.size()), s.data(),
                                     static_cast<int32_t>(s.size()), &err);
    if (err == U_BUFFER_OVERFLOW_ERROR) {
        // ICU calls return at once when handed a failed status, so it must be cleared before the
        // retry. The overflowing call has already put the full length needed in n.
        err = U_ZERO_ERROR;
        buf.assign(static_cast<size_t>(n) + 1, '\0');
        n = ucasemap_utf8ToLower(map.get(), buf.data(), static_cast<int32_t>(buf.size()), s.data(),
                                 static_cast<int32_t>(s.size()), &err);
    }
    if (U_FAILURE(err)) return out;
    buf.resize(static_cast<size_t>(n));
    return buf;
}

// The search resumes after each match in the source, so inserted text is never scanned again: "aa"
// to "b" turns "aaa" into "ba". An empty `from` matches nowhere.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        size_t hit = from.empty() ? std::string_view::npos : s.find(from, i);
        if (hit == std::string_view::npos) { out.append(s.substr(i)); break; }
        out.append(s.substr(i, hit - i));
        out.append(to);
        i = hit + from.size();
    }
    return out;
}

std::optional<int64_t> parse_i64_strict(std::string_view s) noexcept {
    size_t i = 0;
    bool neg = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) { neg = s[0] == '-'; i = 1; }
    // Rejects an empty text and a sign on its own.
    if (i == s.size()) return std::nullopt;
    uint64_t mag = 0;
    const uint64_t limit = neg ? (uint64_t{1} << 63) : (uint64_t{1} << 63) - 1;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c < '0' || c > '9') return std::nullopt;
        uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so mag never passes the limit. For 9223372036854775808 without
        // a minus, the last step compares 922337203685477580 with (limit - 8) / 10 =
        // 922337203685477579 and fails; with a minus the limit is one higher and it passes.
        if (mag > (limit - d) / 10) return std::nullopt;
        mag = mag * 10 + d;
    }
    // The magnitude 2^63 has no positive int64_t, so it cannot be cast and negated like the
    // others.
    if (neg) return mag == (uint64_t{1} << 63) ? INT64_MIN : -static_cast<int64_t>(mag);
    return static_cast<int64_t>(mag);
}

}  // namespace qv::text_util
