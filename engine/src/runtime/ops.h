// Arithmetic, comparison, power, bitwise, shift, membership and set operators.
//
// Operands are borrowed and never changed (except the target of list_iadd);
// every result is a new value. `+`, `-`, `*`, `/`, `<` and `<=` count one
// work step (runtime/budget.h) before anything else. The Float∘Float and
// Int∘Int cases are inline here and never allocate.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "exact/exact.h"
#include "runtime/budget.h"
#include "runtime/iter.h"
#include "runtime/value.h"

namespace qv {

// Largest text (in bytes) or sequence (in items) that repetition and
// concatenation build; beyond it the operation is refused with Unsupported
// before anything is allocated. Padding and other size-multiplying operations
// reuse this cap.
inline constexpr size_t kMaxRepeatSize = size_t{1} << 28;
// Unsupported "a result beyond 2**28 items or bytes": the refusal for that cap.
PyError size_limit_error();

// Bound of exact integer results: magnitudes of more bits are refused.
inline constexpr uint64_t kMaxExactBits = 4194304;
// Bound of the exponent of an exact Fraction power.
inline constexpr int64_t kMaxRationalExponent = 100000;

// ---- Operator hooks of the mpf and symbolic layers ----
//
// Each answers with a result, or nothing ("not mine") when neither operand is
// of its kind. Until a layer registers its function, the entry point answers
// nothing. Registration is done once, before any worker thread starts.
using BinaryHook = HookResult (*)(const PyValue& a, const PyValue& b, std::string_view op);
using UnaryHook = HookResult (*)(const PyValue& a);

void register_mpf_binary_hook(BinaryHook hook) noexcept;
void register_sym_binary_hook(BinaryHook hook) noexcept;
// Unary minus of an Expr or a Poly (expr_neg / poly_neg).
void register_sym_neg_hook(UnaryHook hook) noexcept;

HookResult mpf_binary_op(const PyValue& a, const PyValue& b, std::string_view op);
HookResult sym_binary_op(const PyValue& a, const PyValue& b, std::string_view op);
HookResult sym_neg_op(const PyValue& a);

// ---- Numeric routines ----

// The canonical value of an exact integer: an Int within 64 bits, else a BigInt.
PyValue normalize_int(ExactInt x);

struct FloatDivmod {
    double floordiv;
    double mod;
};
// Python's float divmod; nothing for a zero divisor (+0.0 or -0.0).
std::optional<FloatDivmod> float_divmod(double a, double b) noexcept;

// |re + im·i| without undue overflow or underflow, correctly rounded in practice.
double complex_abs(double re, double im) noexcept;

// Complex quotient (a+bi)/(c+di) as `/` computes it; nothing for a zero divisor.
std::optional<std::pair<double, double>> complex_div(double a, double b, double c, double d) noexcept;

// m ** n for n >= 0, refused when (bits(|m|) - 1)·n > kMaxExactBits.
PyResult exact_int_pow(const ExactInt& m, uint64_t n);
// q ** n as a Fraction; |n| > kMaxRationalExponent is refused, and so is a
// result beyond the bound of exact_int_pow.
PyResult rational_pow(const Rational& q, int64_t n);
// a ** b on doubles: a Float, or a Complex for a negative base and a
// non-integral exponent.
PyResult float_pow(double a, double b);
// pow(a, 2.0) as the C library gives it (inf past the doubles), faster: what
// float_pow(a, 2.0) computes before it checks for overflow.
//
// Squares are most of the powers taken, and pow is slow. pow's error is
// within 0.54 of a unit in the last place (glibc), so a square lying clearly
// nearer to a * a than halfway to its neighbour is what pow gives as well;
// near a tie (and far out) pow decides, as it may round either way. The
// error of a * a is found exactly by splitting a in halves of 26 bits
// (Dekker), which needs no fma from the C library and stays inline.
double pow_square(double a);
inline double float_square(double a) {
    const double p = a * a;
    if (p >= 0x1p-900 && p <= std::numeric_limits<double>::max()) {
        const double c = 134217729.0 * a;  // 2^27 + 1
        const double hi = c - (c - a);
        const double lo = a - hi;
        const double err = ((hi * hi - p) + 2.0 * hi * lo) + lo * lo;
        const double unit = std::bit_cast<double>(std::bit_cast<uint64_t>(p) & 0x7FF0000000000000u) * 0x1p-52;
        if (std::fabs(err) <= 0.44 * unit) return p;
    }
    return pow_square(a);
}
// (zr + zi·i) ** (wr + wi·i) as a Complex.
PyResult complex_pow(double zr, double zi, double wr, double wi);

// ---- Operators ----

namespace detail {
// The operators after the step check and the inline fast paths.
PyResult op_add_general(const PyValue& a, const PyValue& b);
PyResult op_sub_general(const PyValue& a, const PyValue& b);
PyResult op_mul_general(const PyValue& a, const PyValue& b);
PyResult op_truediv_general(const PyValue& a, const PyValue& b);
PyOr<bool> op_lt_general(const PyValue& a, const PyValue& b);
PyOr<bool> op_le_general(const PyValue& a, const PyValue& b);
PyResult int_add_overflow(int64_t a, int64_t b);
PyResult int_sub_overflow(int64_t a, int64_t b);
PyResult int_mul_overflow(int64_t a, int64_t b);

inline bool is_small_int(const PyValue& v) noexcept { return v.tag() == Tag::Int || v.tag() == Tag::Bool; }
// A Bool or Int as its 64-bit value (a Bool's payload is read as 0 or 1).
inline int64_t small_int(const PyValue& v) noexcept {
    return v.tag() == Tag::Int ? v.as_int() : static_cast<int64_t>(v.as_bool());
}
}  // namespace detail

inline PyResult op_add(const PyValue& a, const PyValue& b) {
    if (!count_work_step()) [[unlikely]] return work_limit_error();
    if (a.tag() == Tag::Float && b.tag() == Tag::Float) return PyValue::real(a.as_float() + b.as_float());
    if (a.tag() == Tag::Int && b.tag() == Tag::Int) {
        int64_t r;
        if (!__builtin_add_overflow(a.as_int(), b.as_int(), &r)) return PyValue::integer(r);
        return detail::int_add_overflow(a.as_int(), b.as_int());
    }
    return detail::op_add_general(a, b);
}

inline PyResult op_sub(const PyValue& a, const PyValue& b) {
    if (!count_work_step()) [[unlikely]] return work_limit_error();
    if (a.tag() == Tag::Float && b.tag() == Tag::Float) return PyValue::real(a.as_float() - b.as_float());
    if (a.tag() == Tag::Int && b.tag() == Tag::Int) {
        int64_t r;
        if (!__builtin_sub_overflow(a.as_int(), b.as_int(), &r)) return PyValue::integer(r);
        return detail::int_sub_overflow(a.as_int(), b.as_int());
    }
    return detail::op_sub_general(a, b);
}

inline PyResult op_mul(const PyValue& a, const PyValue& b) {
    if (!count_work_step()) [[unlikely]] return work_limit_error();
    if (a.tag() == Tag::Float && b.tag() == Tag::Float) return PyValue::real(a.as_float() * b.as_float());
    if (a.tag() == Tag::Int && b.tag() == Tag::Int) {
        int64_t r;
        if (!__builtin_mul_overflow(a.as_int(), b.as_int(), &r)) return PyValue::integer(r);
        return detail::int_mul_overflow(a.as_int(), b.as_int());
    }
    return detail::op_mul_general(a, b);
}

inline PyResult op_truediv(const PyValue& a, const PyValue& b) {
    if (!count_work_step()) [[unlikely]] return work_limit_error();
    if (a.tag() == Tag::Float && b.tag() == Tag::Float && b.as_float() != 0.0)
        return PyValue::real(a.as_float() / b.as_float());
    return detail::op_truediv_general(a, b);
}

PyResult op_floordiv(const PyValue& a, const PyValue& b);
PyResult op_mod(const PyValue& a, const PyValue& b);
PyResult op_pow(const PyValue& base, const PyValue& exponent);
PyResult op_neg(const PyValue& a);

inline PyOr<bool> op_lt(const PyValue& a, const PyValue& b) {
    if (!count_work_step()) [[unlikely]] return work_limit_error();
    if (a.tag() == Tag::Float && b.tag() == Tag::Float) return a.as_float() < b.as_float();
    if (a.tag() == Tag::Int && b.tag() == Tag::Int) return a.as_int() < b.as_int();
    return detail::op_lt_general(a, b);
}

inline PyOr<bool> op_le(const PyValue& a, const PyValue& b) {
    if (!count_work_step()) [[unlikely]] return work_limit_error();
    if (a.tag() == Tag::Float && b.tag() == Tag::Float) return a.as_float() <= b.as_float();
    if (a.tag() == Tag::Int && b.tag() == Tag::Int) return a.as_int() <= b.as_int();
    return detail::op_le_general(a, b);
}

// Every item of Set a has an equal item in Set b.
bool is_subset(const PyValue& a, const PyValue& b);

// ---- Bitwise, shift, membership and set operators (no step counted) ----

PyResult op_bitwise(const PyValue& a, const PyValue& b);  // a & b
PyResult op_shift(const PyValue& x, const PyValue& n);    // x >> n
PyOr<bool> op_in(const PyValue& container, const PyValue& item);
// '&' (intersection) or '-' (difference) of two List/Set operands as a new
// Set; nothing (declined) for any other operands. `a` and `b` may be the same value.
OptValue set_op(const PyValue& a, const PyValue& b, char op);
// target += other: a List target is extended in place and returned; anything
// else is `+`.
PyResult list_iadd(const PyValue& target, const PyValue& other);
// Removes the first pair whose key is the Str `key` and returns its value.
OptValue dict_pop_str(std::vector<std::pair<PyValue, PyValue>>& pairs, std::string_view key);

// Type "unsupported operand for {op}".
PyError unsupported_operand(std::string_view op);

}  // namespace qv
