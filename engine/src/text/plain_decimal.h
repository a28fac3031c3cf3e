// A quick reader for the decimals that long lists are made of: one to eight
// digits, then optionally "." and one to sixteen digits, nineteen digits in
// all, with no sign and no exponent. Such a decimal is an integer w below
// 10^19 times 10^-k with k <= 16, and its correctly rounded double comes
// from one 64 x 64-bit product by a 128-bit reciprocal of 5^k (Eisel and
// Lemire's method; for k <= 27 the product, with the second word taken when
// the first leaves the rounding open, decides every case). The value is the
// one std::from_chars gives; anything else is left to it.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

namespace plain_decimal_detail {

struct Reciprocal {
    std::uint64_t hi;
    std::uint64_t lo;
};

// 5^-k scaled to 128 bits with the top bit set: floor(2^(127 + z) / 5^k) + 1
// with 2^(z-1) < 5^k <= 2^z; 2^127 for k = 0.
constexpr Reciprocal reciprocal_of_power_of_five(int k) {
    if (k == 0) return {std::uint64_t{1} << 63, 0};
    unsigned __int128 d = 1;
    for (int i = 0; i < k; ++i) d *= 5;
    int z = 0;
    while ((static_cast<unsigned __int128>(1) << z) < d) ++z;
    unsigned __int128 q = 0;
    unsigned __int128 r = 0;
    for (int bit = 127 + z; bit >= 0; --bit) {
        r = (r << 1) | (bit == 127 + z ? 1 : 0);
        q <<= 1;
        if (r >= d) {
            r -= d;
            q |= 1;
        }
    }
    q += 1;
    return {static_cast<std::uint64_t>(q >> 64), static_cast<std::uint64_t>(q)};
}

struct Tables {
    Reciprocal reciprocal[17];
    std::uint64_t power_of_ten[17];
    // The biased binary exponent of 2^63 * 10^-k, less one (see scaled_down).
    int exponent_base[17];
    // '0' in the 8 - k lowest bytes, for k = 0..8.
    std::uint64_t zeros_below[9];
    constexpr Tables() : reciprocal{}, power_of_ten{}, exponent_base{}, zeros_below{} {
        std::uint64_t p = 1;
        for (int k = 0; k <= 16; ++k) {
            reciprocal[k] = reciprocal_of_power_of_five(k);
            power_of_ten[k] = p;
            p *= 10;
            // floor(log2(10^-k)) by the fixed-point product Eisel and Lemire use.
            exponent_base[k] = (((152170 + 65536) * -k) >> 16) + 63 + 1023 - 1;
        }
        for (int k = 0; k <= 8; ++k) zeros_below[k] = k == 8 ? 0 : 0x3030303030303030ull >> (8 * k);
    }
};

inline constexpr Tables kTables{};

// The value of eight ASCII digits, the first in the lowest byte.
inline std::uint64_t eight_digits_value(std::uint64_t v) noexcept {
    v -= 0x3030303030303030ull;
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFull) * 0x000F424000000064ull) +
         (((v >> 16) & 0x000000FF000000FFull) * 0x0000271000000001ull)) >>
        32;
    return v & 0xFFFFFFFFull;
}

// The value of the k digits (1 <= k <= 8) in the lowest bytes of v; the
// bytes above them are ignored.
inline std::uint64_t leading_digits_value(std::uint64_t v, int k) noexcept {
    return eight_digits_value((v << (64 - 8 * k)) | kTables.zeros_below[k]);
}

#if defined(__SSE2__)
// Sixteen zero bytes, then sixteen 0xFF: the 16 bytes from k on keep the last k.
inline constexpr unsigned char kKeepLast[32] = {0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
                                                0,    0,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// The value of the k digits (0 <= k <= 16) just before `end`, the 16 bytes
// before it readable: pairs, fours and eights of digits by multiply-adds of
// 16-bit lanes.
inline std::uint64_t last_digits_value(const char* end, int k) noexcept {
    const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeepLast + k));
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
    const __m128i x = _mm_and_si128(_mm_sub_epi8(bytes, _mm_set1_epi8('0')), keep);
    const __m128i zero = _mm_setzero_si128();
    const __m128i ten_one = _mm_set1_epi32(0x0001000A);
    const __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(x, zero), ten_one),
                                          _mm_madd_epi16(_mm_unpackhi_epi8(x, zero), ten_one));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(0x00012710));
    const auto high = static_cast<std::uint32_t>(_mm_cvtsi128_si32(eights));
    const auto low = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_epi64(eights, 32)));
    return std::uint64_t{high} * 100000000 + low;
}
#endif

// w * 10^-k correctly rounded, for 0 < w < 2^64 and 0 <= k <= 16.
inline double scaled_down(std::uint64_t w, int k) noexcept {
    const int lz = std::countl_zero(w);
    w <<= lz;
    const Reciprocal& t = kTables.reciprocal[k];
    const unsigned __int128 first = static_cast<unsigned __int128>(w) * t.hi;
    std::uint64_t hi = static_cast<std::uint64_t>(first >> 64);
    std::uint64_t lo = static_cast<std::uint64_t>(first);
    // The low nine bits of the high word all set: the rounding may depend on
    // the reciprocal's second word.
    if ((hi & 0x1FF) == 0x1FF) {
        const auto second = static_cast<std::uint64_t>((static_cast<unsigned __int128>(w) * t.lo) >> 64);
        lo += second;
        if (second > lo) ++hi;
    }
    const int upper = static_cast<int>(hi >> 63);
    const int shift = upper + 9;
    std::uint64_t mantissa = hi >> shift;
    // Exactly halfway between two doubles (possible only for k <= 4): round to even.
    if (lo <= 1 && k <= 4 && (mantissa & 3) == 1 && (mantissa << shift) == hi) mantissa &= ~std::uint64_t{1};
    mantissa = (mantissa + 1) >> 1;
    // The significand's leading bit (2^52) adds one to the exponent field,
    // which the base leaves out; a significand rounded up to 2^53 carries
    // into it the same way.
    const int exponent = kTables.exponent_base[k] + upper - lz;
    return std::bit_cast<double>(mantissa + (static_cast<std::uint64_t>(exponent) << 52));
}

}  // namespace plain_decimal_detail

// Reads the unsigned plain decimal at p: its end, with its value in out, or
// nullptr when the text at p is not one, is longer than the quick road takes,
// goes on with "e", "E" or a second ".", or when fewer than 32 bytes are left
// before end (the reader looks at 32 bytes at once). The value is exactly
// std::from_chars'; the caller reads the nullptr cases with it.
inline const char* read_plain_decimal(const char* p, const char* end, double& out) noexcept {
#if defined(__SSE2__)
    namespace d = plain_decimal_detail;
    if (end - p < 32) return nullptr;
    const auto digit_bits = [](const char* at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // '0'..'9' moved to -128..-119, every other byte to -118 and above.
        const __m128i is_digit = _mm_cmpgt_epi8(_mm_set1_epi8(-118), _mm_add_epi8(x, _mm_set1_epi8(80)));
        return static_cast<std::uint32_t>(_mm_movemask_epi8(is_digit));
    };
    const std::uint32_t digits = digit_bits(p) | (digit_bits(p + 16) << 16);
    const int whole = std::countr_one(digits);
    if (whole == 0 || whole > 8) return nullptr;
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    std::uint64_t w = d::leading_digits_value(word, whole);
    int k = 0;
    const char* q = p + whole;
    if (*q == '.') {
        k = std::countr_one(digits >> (whole + 1));
        if (k == 0 || k > 16 || whole + k > 19) return nullptr;
        const char* f = q + 1;
        if (whole + 1 + k >= 16) {
            // The number fills the 16 bytes before its end, so they can be read at once.
            w = w * d::kTables.power_of_ten[k] + d::last_digits_value(f + k, k);
        } else if (k <= 8) {
            std::memcpy(&word, f, 8);
            w = w * d::kTables.power_of_ten[k] + d::leading_digits_value(word, k);
        } else {
            std::uint64_t rest;
            std::memcpy(&word, f, 8);
            std::memcpy(&rest, f + 8, 8);
            w = (w * 100000000 + d::eight_digits_value(word)) * d::kTables.power_of_ten[k - 8] +
                d::leading_digits_value(rest, k - 8);
        }
        q = f + k;
    }
    if (*q == '.' || *q == 'e' || *q == 'E') return nullptr;
    out = w == 0 ? 0.0 : d::scaled_down(w, k);
    return q;
#else
    (void)p;
    (void)end;
    (void)out;
    return nullptr;
#endif
}

}  // namespace qv
