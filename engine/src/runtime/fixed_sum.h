// An exact sum of finite doubles. Each value's signed significand is added
// to a 64-bit bucket for its binary exponent, so that a value costs one
// integer addition; every kFlushEvery values (before a bucket could
// overflow) the buckets are folded into fixed point: 32-bit digits of weight
// 2^(32 i - 1074) held in 64-bit cells, whose carries wait until the end.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "exact/exact.h"

namespace qv {

class FixedPointSum {
public:
    FixedPointSum() = default;
    FixedPointSum(const FixedPointSum& other) : cells_(other.cells_), lo_(other.lo_), hi_(other.hi_), since_(other.since_) {
        if (lo_ <= hi_) std::memcpy(bucket_ + lo_, other.bucket_ + lo_, sizeof(int64_t) * static_cast<size_t>(hi_ - lo_ + 1));
    }
    FixedPointSum& operator=(const FixedPointSum& other) {
        if (this != &other) {
            cells_ = other.cells_;
            lo_ = other.lo_;
            hi_ = other.hi_;
            since_ = other.since_;
            if (lo_ <= hi_)
                std::memcpy(bucket_ + lo_, other.bucket_ + lo_, sizeof(int64_t) * static_cast<size_t>(hi_ - lo_ + 1));
        }
        return *this;
    }

    // x is finite. (An infinity or NaN leaves meaningless digits behind;
    // callers that meet one drop the sum.)
    void add(double x) {
        const auto bits = std::bit_cast<uint64_t>(x);
        const auto e = static_cast<int>((bits >> 52) & 0x7FF);
        auto m = static_cast<int64_t>(bits & ((uint64_t{1} << 52) - 1));
        if (e != 0) m |= int64_t{1} << 52;
        // Negated without a branch for a negative x: (m ^ s) - s.
        const auto s = -static_cast<int64_t>(bits >> 63);
        if (e < lo_ || e > hi_) [[unlikely]] widen(e);
        bucket_[e] += (m ^ s) - s;
        if (++since_ == kFlushEvery) [[unlikely]] flush();
    }

    // The sum as num * 2^-kBias.
    ExactInt numerator() const {
        Cells c = folded();
        c.settle();
        ExactInt n;
        for (int i = Cells::kCount - 1; i >= 0; --i) {
            n = n.shl(32);
            if (c.cell[i] != 0) n = n + ExactInt(c.cell[i]);
        }
        return n;
    }

    // The sum rounded once, half to even; +0.0 when it is exactly zero and
    // +-inf when it passes the largest double.
    double rounded() const { return *folded().rounded(0); }

    // The sum divided by n (0 < n < 2^32) and rounded once, half to even, by
    // long division of the digits; nothing when the sum is zero or an inexact
    // quotient lies below the normal doubles (big integers decide those).
    std::optional<double> rounded_quotient(uint64_t n) const {
        if (n == 0 || n >= (uint64_t{1} << 32)) return std::nullopt;
        return folded().rounded(static_cast<uint32_t>(n));
    }

    static constexpr int kBias = 1074;

private:
    // A bucket holds at most this many significands below 2^53: below 2^63.
    static constexpr uint32_t kFlushEvery = 1024;

    struct Cells {
        // Bits from 2^-1074 up to 2^1024, and room for the carries above.
        static constexpr int kCount = (kBias + 1024) / 32 + 5;
        static constexpr uint32_t kCarryEvery = 1u << 29;
        int64_t cell[kCount] = {};
        uint32_t pending = 0;

        // v 2^(bit - 1074) added, |v| < 2^63.
        void add(int64_t v, int bit) {
            if (pending >= kCarryEvery) settle();
            ++pending;
            const uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            const unsigned __int128 wide = static_cast<unsigned __int128>(mag) << (bit % 32);
            const int at = bit / 32;
            const int64_t sign = v < 0 ? -1 : 1;
            cell[at] += sign * static_cast<int64_t>(static_cast<uint64_t>(wide) & 0xFFFFFFFFu);
            cell[at + 1] += sign * static_cast<int64_t>(static_cast<uint64_t>(wide >> 32) & 0xFFFFFFFFu);
            cell[at + 2] += sign * static_cast<int64_t>(static_cast<uint64_t>(wide >> 64) & 0xFFFFFFFFu);
            cell[at + 3] += sign * static_cast<int64_t>(static_cast<uint64_t>(wide >> 96));
        }

        // Carries moved up, every cell but the last back within [0, 2^32).
        void settle() {
            for (int i = 0; i + 1 < kCount; ++i) {
                const int64_t carry = cell[i] >> 32;  // floor division by 2^32
                cell[i] -= carry * (int64_t{1} << 32);
                cell[i + 1] += carry;
            }
            pending = 0;
        }

        // The digits divided by `divisor` (0 or 1 for none), rounded once,
        // half to even. Nothing only for a zero quotient or an inexact one of
        // at most 53 bits (below the normal doubles: its digits stop at
        // 2^-1074), never without a division.
        std::optional<double> rounded(uint32_t divisor) {
            settle();
            // Every cell but the last is in [0, 2^32) now, so the last one
            // carries the sign.
            const bool negative = cell[kCount - 1] < 0;
            if (negative) {
                for (int64_t& c : cell) c = -c;
                settle();
            }
            int top = kCount - 1;
            while (top >= 0 && cell[top] == 0) --top;
            if (top < 0) return divisor > 1 ? std::nullopt : std::optional<double>(0.0);
            // Long division from the top digit; the remainder only decides a tie.
            bool remainder = false;
            if (divisor > 1) {
                uint64_t rem = 0;
                for (int i = top; i >= 0; --i) {
                    const uint64_t cur = (rem << 32) | static_cast<uint64_t>(cell[i]);
                    cell[i] = static_cast<int64_t>(cur / divisor);
                    rem = cur % divisor;
                }
                remainder = rem != 0;
                while (top >= 0 && cell[top] == 0) --top;
                if (top < 0) return std::nullopt;
            }
            // The top three digits hold at least 65 bits unless the value is
            // small enough to be exact; what lies below only decides a tie.
            const int low = top >= 2 ? top - 2 : 0;
            unsigned __int128 w = 0;
            for (int i = top; i >= low; --i) w = (w << 32) | static_cast<uint64_t>(cell[i]);
            bool sticky = remainder;
            for (int i = 0; i < low; ++i) sticky = sticky || cell[i] != 0;
            const auto high = static_cast<uint64_t>(w >> 64);
            const int width = high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<uint64_t>(w));
            const int base = 32 * low - kBias;
            double r;
            if (width <= 53) {
                if (remainder) return std::nullopt;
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
    };

    // Bucket e (the biased exponent) holds significands of weight
    // 2^(e - 1075), subnormals (e = 0) of weight 2^-1074.
    static int bit_of(int e) { return e == 0 ? 0 : e - 1; }

    // The buckets in [lo_, hi_] are in use; others are set to zero as the
    // range grows to take them in.
    void widen(int e) {
        if (lo_ > hi_) {
            lo_ = hi_ = e;
            bucket_[e] = 0;
            return;
        }
        if (e < lo_) {
            std::fill(bucket_ + e, bucket_ + lo_, int64_t{0});
            lo_ = e;
        } else {
            std::fill(bucket_ + hi_ + 1, bucket_ + e + 1, int64_t{0});
            hi_ = e;
        }
    }

    void flush() {
        for (int e = lo_; e <= hi_; ++e)
            if (bucket_[e] != 0) cells_.add(bucket_[e], bit_of(e));
        lo_ = 2048;
        hi_ = -1;
        since_ = 0;
    }

    Cells folded() const {
        Cells c = cells_;
        for (int e = lo_; e <= hi_; ++e)
            if (bucket_[e] != 0) c.add(bucket_[e], bit_of(e));
        return c;
    }

    Cells cells_;
    int lo_ = 2048, hi_ = -1;
    uint32_t since_ = 0;
    int64_t bucket_[2048];  // only [lo_, hi_] is set
};

}  // namespace qv
