// The math module: math_call by name, and comb, fsum, prod and copysign.
//
// Functions follow the meaning Python gives them. The C library supplies the
// double kernels except gamma and lgamma, which are our own Lanczos kernels
// (the same arithmetic as CPython's, so results agree bit for bit with the
// same libm). Nothing here keeps state that a caller can observe.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "exact/exact.h"
#include "runtime/fixed_sum.h"
#include "runtime/value.h"

namespace qv {

// math.<name>(x) for the one-argument functions: sqrt fabs floor ceil trunc
// exp expm1 log log2 log10 log1p sin cos tan asin acos atan sinh cosh tanh
// asinh acosh atanh erf erfc gamma lgamma radians degrees isnan isinf
// isfinite. An unknown name is Unsupported "math.<name>".
PyResult math_call(std::string_view name, const PyValue& x);

// math.comb(n, k) with n and k Bool or Int; an Int or BigInt. Work that would
// be too large is refused with Unsupported "an integer beyond 64 bits".
// Consecutive calls with the same n and a nearby k reuse the previous
// coefficient (a small per-thread memo), so sums over k stay cheap.
PyResult math_comb(const PyValue& n, const PyValue& k);

// math.fsum(iterable): the correctly rounded sum of the items as doubles.
// Infinities and NaN follow CPython: one infinity sign gives it, both signs
// give Value "-inf + inf in fsum", a finite sum that overflows gives Overflow.
PyResult math_fsum(const PyValue& iterable);

// math.prod(iterable), starting from Int 1 and multiplying with `*`.
PyResult math_prod(const PyValue& iterable);

// math.copysign(x, y): a Float with the magnitude of x and the sign bit of y.
PyResult math_copysign(const PyValue& x, const PyValue& y);

// Value "math domain error".
PyError math_domain_error();

// fsum's answer for items that are all finite and whose magnitudes add up to
// at most kExactLimit (fits()), below which none of its partial sums can
// overflow: the exact sum rounded once, and -0.0 only when every item is
// -0.0. An infinite or NaN item makes fits() false.
class ExactFsum {
public:
    static constexpr double kExactLimit = 0x1p1020;

    // value(item) for every item; the running magnitude and signs are kept
    // in locals meanwhile, which a long sum needs to run at speed.
    template <class Items, class Value>
    void add_all(const Items& items, Value value) {
        double magnitude = magnitude_;
        bool negative_zeros = negative_zeros_;
        bool empty = empty_;
        for (const auto& item : items) {
            const double x = value(item);
            magnitude += std::fabs(x);
            sum_.add(x);
            negative_zeros = negative_zeros && x == 0.0 && std::signbit(x);
            empty = false;
        }
        magnitude_ = magnitude;
        negative_zeros_ = negative_zeros;
        empty_ = empty;
    }
    void add(double x) {
        add_all(std::span<const double>(&x, 1), [](double v) { return v; });
    }
    double magnitude() const noexcept { return magnitude_; }
    bool fits() const noexcept { return magnitude_ <= kExactLimit; }
    // Only when fits().
    double result() const {
        const double r = sum_.rounded();
        return r == 0.0 && negative_zeros_ && !empty_ ? -0.0 : r;
    }

private:
    FixedPointSum sum_;
    double magnitude_ = 0.0;
    bool negative_zeros_ = true;
    bool empty_ = true;
};

// The accumulator behind math_fsum, for callers that hold doubles already.
// The items go into Shewchuk's partial sums, whose overflow and infinity
// rules are CPython's. A long sum whose partials and later items stay within
// ExactFsum's limit moves to ExactFsum, which gives what the partials give
// then; should a later item break the limit, the partials are restored and
// the items since replayed into them.
class FsumAccumulator {
public:
    void add(double x) {
        if (exact_) {
            // NaN and the infinities fail this test too.
            if (std::fabs(x) + exact_sum_->magnitude() <= ExactFsum::kExactLimit) {
                exact_sum_->add(x);
                seen_.push_back(x);
                return;
            }
            leave_exact();
        }
        add_partial(x);
        if (count_ < kExactAfter && ++count_ == kExactAfter) enter_exact();
    }
    // The rounded sum so far, or the error of an infinity clash or overflow.
    PyResult result() const;
    // A finite sum overflowed; further items are ignored.
    bool overflowed() const noexcept { return overflow_; }
    // Back to the empty sum, keeping the memory already taken.
    void clear();

private:
    // Short sums stay with the partials: the fixed point pays off later.
    static constexpr uint32_t kExactAfter = 32;

    void add_partial(double x);
    void enter_exact();
    void leave_exact();

    std::vector<double> partials_;
    double special_ = 0.0;   // sum of the non-finite items
    double inf_sum_ = 0.0;   // sum of the infinite items (NaN when both signs met)
    bool overflow_ = false;
    uint32_t count_ = 0;     // items added, up to kExactAfter
    bool exact_ = false;
    std::optional<ExactFsum> exact_sum_;
    std::vector<double> at_entry_;  // the partials when the exact sum began
    std::vector<double> seen_;      // the items since
};

// math.fsum of doubles held already: what FsumAccumulator gives them, read
// in place when they fit ExactFsum.
PyResult fsum_doubles(std::span<const double> items);

// A double-double sum that knows how far it can be off: the leading sum
// carries every rounding error exactly (two-sum), and the errors are summed
// in plain doubles beside a bound on what that loses. result() gives fsum's
// answer when the whole interval the bound allows rounds to one nonzero
// double within ExactFsum's limit, and nothing otherwise (ties, exact zeros,
// cancellation to a few ulps, overflow): the caller then takes the exact road.
// For short sums and dot products, where it costs a few flops per item.
class QuickFsum {
public:
    void add(double x) noexcept {
        const double t = sum_ + x;
        const double z = t - sum_;
        const double err = (sum_ - (t - z)) + (x - z);
        sum_ = t;
        errors_ += err;
        error_magnitude_ += std::fabs(err);
        magnitude_ += std::fabs(x);
        ++roundings_;
    }
    // sign * x * y as fsum sums its two parts: the rounded product and its
    // exact error by fma.
    void add_product(double x, double y, double sign = 1.0) noexcept {
        const double p = sign * (x * y);
        const double f = sign * std::fma(x, y, -(x * y));
        const double t = sum_ + p;
        const double z = t - sum_;
        const double err = (sum_ - (t - z)) + (p - z);
        sum_ = t;
        errors_ += err + f;
        error_magnitude_ += std::fabs(err) + std::fabs(f);
        magnitude_ += std::fabs(p) + std::fabs(f);
        roundings_ += 2.0;
    }
    // add_product for each pair a_i, b_i (up to the shorter length); four
    // pairs at a time with the processor's vector fma where it has one.
    void add_dot(std::span<const double> a, std::span<const double> b, double sign = 1.0) noexcept;
    // For each row i: start[i] - sum_j columns[j][i] * coef[j] as a QuickFsum
    // given add(start[i]) and then add_product(columns[j][i], coef[j], -1.0)
    // for j in order gives it: out[i] is set and declined[i] 0, or declined[i]
    // is 1 where that sum declines. Rows are taken four at a time with the
    // processor's vector fma where it has one.
    static void residual_rows(std::span<const double> start, std::span<const double* const> columns,
                              std::span<const double> coef, double* out, unsigned char* declined) noexcept;
    // The other sum's items added to these.
    void merge(const QuickFsum& other) noexcept {
        const double magnitude = magnitude_ + other.magnitude_;
        add(other.sum_);
        magnitude_ = magnitude;
        errors_ += other.errors_;
        error_magnitude_ += other.error_magnitude_;
        roundings_ += other.roundings_ + 1.0;
    }
    std::optional<double> result() const noexcept;

private:
    double sum_ = 0.0;
    double errors_ = 0.0;
    double error_magnitude_ = 0.0;
    double magnitude_ = 0.0;
    double roundings_ = 0.0;
};

// residual_lanes_fma (pymath_fsum.cpp) repeats these tests on vector lanes.
inline std::optional<double> QuickFsum::result() const noexcept {
    // NaN and the infinities fail this test too.
    if (!(magnitude_ <= ExactFsum::kExactLimit)) return std::nullopt;
    // Every addition exact: the leading sum is the sum.
    if (error_magnitude_ == 0.0) return sum_ == 0.0 ? std::nullopt : std::optional<double>(sum_);
    // Below this the bound itself could underflow.
    if (error_magnitude_ < 0x1p-900) return std::nullopt;
    // Summing m exact errors in doubles loses at most about m/2^53 of their
    // magnitudes (summed in any order); (m + 1)/2^52 also covers the rounding
    // of the magnitudes' own sum. Rounding is monotone: if both ends of the
    // interval round alike, so does the sum.
    const double bound = error_magnitude_ * (roundings_ + 1.0) * 0x1p-52;
    // Widened so that rounding the ends cannot bring them inside the bound.
    const double pad = 2.0 * bound + std::fabs(errors_) * 0x1p-51;
    const double low = sum_ + (errors_ - pad);
    const double high = sum_ + (errors_ + pad);
    if (low != high || low == 0.0) return std::nullopt;
    return low;
}

// ---- Kernels ----

enum class KernelFail : uint8_t { None = 0, Domain, Overflow };
struct KernelResult {
    double value = 0.0;
    KernelFail fail = KernelFail::None;
};

KernelResult math_gamma(double x);
KernelResult math_lgamma(double x);
double lanczos_sum(double x);   // x > 0
double sin_pi(double x);        // sin(pi * x) for finite x, exact at the integers and halves

// r as a Float, or the domain error when r is NaN from a finite argument, or
// Overflow when r is infinite from a finite argument.
PyResult check_float_result(bool arg_finite, double r);

// lo * (lo + 1) * ... * hi by binary splitting; 1 when hi < lo.
ExactInt range_product(int64_t lo, int64_t hi);

// Natural, base-2 or base-10 logarithm (`base` 'e', '2' or 'd') of a positive
// integer of any size: a correctly rounded mantissa times a power of two.
double exact_int_log(const ExactInt& x, char base);

}  // namespace qv
