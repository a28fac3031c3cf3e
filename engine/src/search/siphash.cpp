/*
 * Hashes a byte string under a 128-bit key: the key seeds four state words, whole eight-byte
 * blocks are absorbed in order, then a closing block and the final rounds.
 */
#include "search/siphash.h"


namespace qv {

namespace {

// b must stay within 1 to 63, since shifting by 64 is undefined.
inline uint64_t rotl(uint64_t x, int b) noexcept { return (x << b) | (x >> (64 - b)); }

struct SipState {
    uint64_t v0, v1, v2, v3;
    void round() noexcept {
        v0 += v1; v1 = rotl(v1, 13); v1 ^= v0; v0 = rotl(v0, 32);
        v2 += v3; v3 = rotl(v3, 16); v3 ^= v2;
        v0 += v3; v3 = rotl(v3, 21); v3 ^= v0;
        v2 += v1; v1 = rotl(v1, 17); v1 ^= v2; v2 = rotl(v2, 32);
    }
    void absorb(uint64_t m) noexcept {
        v3 ^= m;
        round();
        v0 ^= m;
    }
};

uint64_t load_le64(const unsigned char* p) noexcept {
    uint64_t m = 0;
    // Assembled from the top byte down, so host byte order and alignment don't matter.
    for (int i = 7; i >= 0; --i) m = (m << 8) | p[i];
    return m;
}

}  // namespace

uint64_t siphash13(uint64_t k0, uint64_t k1, std::string_view data) noexcept {
    SipState s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
               k1 ^ 0x7465646279746573ULL};
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const std::size_t n = data.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) s.absorb(load_le64(p + i));
    // The last block: the remaining bytes and the length's low byte on top.
    uint64_t last = static_cast<uint64_t>(n & 0xFF) << 56;
    // At most seven bytes remain, so none reaches the length's byte: 11 bytes leave three, in bits
    // 0 to 23.
    for (std::size_t k = 0; i + k < n; ++k) last |= static_cast<uint64_t>(p[i + k]) << (8 * k);
    s.absorb(last);
    s.v2 ^= 0xFF;
    s.round();
    s.round();
    s.round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace qv
