// An exact sum of finite doubles in fixed point: 32-bit digits of weight
// 2^(32 i - 1074) held in 64-bit cells, so that each value costs three
// integer additions and the carries wait until the end.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "exact/exact.h"

namespace qv {

class FixedPointSum {
public:
    // x is finite. (An infinity or NaN leaves meaningless digits, within
    // the cells; callers that meet one drop the sum.)
    void add(double x) {
        if (pending_ == kCarryEvery) settle();
        ++pending_;
        // |x| = m 2^(bit - 1074): the significand with its hidden bit, and the
        // place of its lowest bit above 2^-1074 (0 for subnormals and zeros).
        const auto bits = std::bit_cast<uint64_t>(x);
        const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
        uint64_t m = bits & ((uint64_t{1} << 52) - 1);
        int bit = 0;
        if (biased != 0) {
            m |= uint64_t{1} << 52;
            bit = biased - 1;
        }
        const unsigned __int128 wide = static_cast<unsigned __int128>(m) << (bit % 32);
        const int at = bit / 32;
        // The digits negated without a branch for a negative x: (d ^ s) - s.
        const auto s = -static_cast<int64_t>(bits >> 63);
        const auto d0 = static_cast<int64_t>(static_cast<uint64_t>(wide) & 0xFFFFFFFFu);
        const auto d1 = static_cast<int64_t>(static_cast<uint64_t>(wide >> 32) & 0xFFFFFFFFu);
        const auto d2 = static_cast<int64_t>(static_cast<uint64_t>(wide >> 64));
        cells_[at] += (d0 ^ s) - s;
        cells_[at + 1] += (d1 ^ s) - s;
        cells_[at + 2] += (d2 ^ s) - s;
    }

    // The sum as num * 2^-kBias.
    ExactInt numerator() {
        settle();
        ExactInt n;
        for (int i = kCells - 1; i >= 0; --i) {
            n = n.shl(32);
            if (cells_[i] != 0) n = n + ExactInt(cells_[i]);
        }
        return n;
    }

    // The sum rounded once, half to even; +0.0 when it is exactly zero and
    // +-inf when it passes the largest double.
    double rounded() const {
        FixedPointSum s = *this;
        s.settle();
        // After settling every cell but the last is in [0, 2^32), so the last
        // one carries the sign.
        const bool negative = s.cells_[kCells - 1] < 0;
        if (negative) {
            for (int64_t& c : s.cells_) c = -c;
            s.settle();
        }
        const int64_t* cells = s.cells_;
        int top = kCells - 1;
        while (top >= 0 && cells[top] == 0) --top;
        if (top < 0) return 0.0;
        // The top three digits hold at least 65 bits unless the sum is small
        // enough to be exact; what lies below only decides a tie.
        const int low = top >= 2 ? top - 2 : 0;
        unsigned __int128 w = 0;
        for (int i = top; i >= low; --i) w = (w << 32) | static_cast<uint64_t>(cells[i]);
        bool sticky = false;
        for (int i = 0; i < low; ++i) sticky = sticky || cells[i] != 0;
        const int width = 128 - (static_cast<uint64_t>(w >> 64) != 0
                                     ? std::countl_zero(static_cast<uint64_t>(w >> 64))
                                     : 64 + std::countl_zero(static_cast<uint64_t>(w)));
        const int base = 32 * low - kBias;
        double r;
        if (width <= 53) {
            r = std::ldexp(static_cast<double>(static_cast<uint64_t>(w)), base);
        } else {
            const int shift = width - 53;
            uint64_t mant = static_cast<uint64_t>(w >> shift);
            const unsigned __int128 rest = w & ((static_cast<unsigned __int128>(1) << shift) - 1);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
            if (rest > half || (rest == half && (sticky || (mant & 1) != 0))) ++mant;
            r = std::ldexp(static_cast<double>(mant), base + shift);
        }
        return negative ? -r : r;
    }

    static constexpr int kBias = 1074;

private:
    // Bits from 2^-1074 up to 2^1024, and room for the carries above.
    static constexpr int kCells = (kBias + 1024) / 32 + 4;
    static constexpr uint32_t kCarryEvery = 1u << 30;

    // Carries moved up, every cell but the last back within [0, 2^32).
    void settle() {
        for (int i = 0; i + 1 < kCells; ++i) {
            const int64_t carry = cells_[i] >> 32;  // floor division by 2^32
            cells_[i] -= carry * (int64_t{1} << 32);
            cells_[i + 1] += carry;
        }
        pending_ = 0;
    }

    int64_t cells_[kCells] = {};
    uint32_t pending_ = 0;
};

}  // namespace qv
