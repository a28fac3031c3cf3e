// Exact integers and reduced rationals.
//
// ExactInt keeps any value that fits a signed 64-bit integer inline and moves
// to a GMP integer only beyond that, so the common case never allocates.
// Rational is always reduced with a positive denominator; zero is 0/1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmp.h>

namespace qv {

class ExactInt {
public:
    ExactInt() noexcept : small_(0), big_(nullptr) {}
    ExactInt(int64_t v) noexcept : small_(v), big_(nullptr) {}  // NOLINT: implicit on purpose
    static ExactInt from_u64(uint64_t v);
    static ExactInt from_mpz(const mpz_t z);
    // Decimal digits with an optional leading sign; nothing else (no blanks,
    // no underscores): callers check their own grammar first.
    static std::optional<ExactInt> from_decimal(std::string_view text);

    ExactInt(const ExactInt& o);
    ExactInt(ExactInt&& o) noexcept : small_(o.small_), big_(o.big_) { o.big_ = nullptr; o.small_ = 0; }
    ExactInt& operator=(const ExactInt& o);
    ExactInt& operator=(ExactInt&& o) noexcept;
    ~ExactInt();

    int sign() const noexcept;                 // -1, 0 or 1
    bool is_zero() const noexcept { return !big_ && small_ == 0; }
    bool fits_i64() const noexcept { return !big_; }
    std::optional<int64_t> to_i64() const noexcept;   // exact_to_i64
    double to_double() const;                  // nearest, ties to even; beyond range gives ±inf
    uint64_t bit_length() const noexcept;      // bits of the magnitude; 0 for zero
    std::string to_decimal() const;
    void to_mpz(mpz_t out) const;              // out must be initialised

    ExactInt operator-() const;
    ExactInt abs() const;
    friend ExactInt operator+(const ExactInt& a, const ExactInt& b);
    friend ExactInt operator-(const ExactInt& a, const ExactInt& b);
    friend ExactInt operator*(const ExactInt& a, const ExactInt& b);

    // The divisor is never zero: callers test first and report ZeroDivision.
    static void divmod_trunc(const ExactInt& a, const ExactInt& b, ExactInt& q, ExactInt& r);
    static void divmod_floor(const ExactInt& a, const ExactInt& b, ExactInt& q, ExactInt& r);
    static ExactInt gcd(const ExactInt& a, const ExactInt& b);  // non-negative; gcd(0,0) = 0
    static ExactInt lcm(const ExactInt& a, const ExactInt& b);  // non-negative; 0 when either is 0
    static int compare(const ExactInt& a, const ExactInt& b) noexcept;  // -1, 0, 1

    // Shifts act on the value as Python's << and >> do (>> floors).
    ExactInt shl(uint64_t bits) const;
    ExactInt shr(uint64_t bits) const;
    // Bitwise operations with two's-complement semantics for negatives.
    friend ExactInt bit_and(const ExactInt& a, const ExactInt& b);
    friend ExactInt bit_or(const ExactInt& a, const ExactInt& b);
    friend ExactInt bit_xor(const ExactInt& a, const ExactInt& b);
    ExactInt pow(uint64_t exponent) const;     // callers bound the size first
    ExactInt root_floor(uint64_t d) const;     // integer d-th root rounded down, for a value >= 0
    bool is_odd() const noexcept;

    friend bool operator==(const ExactInt& a, const ExactInt& b) noexcept { return compare(a, b) == 0; }
    friend auto operator<=>(const ExactInt& a, const ExactInt& b) noexcept { return compare(a, b) <=> 0; }

private:
    void normalize();  // back to the inline form when the value fits
    int64_t small_;
    mpz_ptr big_;      // owned; null when the value is inline
};

class Rational {
public:
    Rational() : num_(0), den_(1) {}
    Rational(const ExactInt& n) : num_(n), den_(1) {}  // NOLINT: implicit on purpose
    // The denominator is never zero: callers test first.
    static Rational make(ExactInt num, ExactInt den);
    static Rational from_i64(int64_t n, int64_t d);   // rational_from_i64

    const ExactInt& num() const noexcept { return num_; }
    const ExactInt& den() const noexcept { return den_; }
    int sign() const noexcept { return num_.sign(); }
    bool is_one() const noexcept { return num_ == den_; }
    bool is_integer() const noexcept { return den_ == ExactInt(1); }
    double to_double() const;                  // exact_to_f64: nearest, ties to even, subnormals included

    Rational operator-() const;
    Rational abs() const;
    friend Rational operator+(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a, const Rational& b);
    friend Rational operator*(const Rational& a, const Rational& b);
    friend Rational operator/(const Rational& a, const Rational& b);  // b != 0
    static int compare(const Rational& a, const Rational& b);
    friend bool operator==(const Rational& a, const Rational& b) { return a.num_ == b.num_ && a.den_ == b.den_; }
    friend auto operator<=>(const Rational& a, const Rational& b) { return compare(a, b) <=> 0; }

private:
    Rational(ExactInt n, ExactInt d, bool) : num_(std::move(n)), den_(std::move(d)) {}
    ExactInt num_, den_;
};

// Correctly rounded n/d for d > 0 (nearest, ties to even, subnormals included);
// ±inf beyond the double range, a signed zero below it.
double exact_ratio_to_double(const ExactInt& n, const ExactInt& d);

// Reduces a rational exponent held as two 64-bit integers (units arithmetic).
int64_t gcd_i64(int64_t a, int64_t b);

}  // namespace qv
