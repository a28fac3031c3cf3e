// The power operator ** and its numeric routines: exact integer and
// rational powers with their size bounds, the double power with its domain
// rules, and the complex power.
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "runtime/ops_internal.h"

namespace qv {

using detail::is_real_kind;
using detail::is_small_int;
using detail::small_int;

namespace {

// Shared refusal for exact powers judged too large to build, used by the small-integer,
// exact-integer and rational routes alike.
PyError beyond_64_bits() { return unsupported("an integer beyond 64 bits"); }

// (bits - 1)·n in 128 bits, so a large base and exponent cannot wrap around.
bool exact_power_too_big(uint64_t bits, uint64_t n) noexcept {
    // A base of 0, 1 or -1 has at most one bit and its powers never grow, so every exponent
    // passes.
    if (bits <= 1) return false;
    // A base of b bits is at least 2^(b-1), so this product is a lower bound on the size of the
    // power. For 8 (4 bits) and n = 10 it gives 30, and 8^10 = 2^30 has 31 bits.
    const unsigned __int128 size = static_cast<unsigned __int128>(bits - 1) * n;
    return size > kMaxExactBits;
}

// |x| and its IEEE exponent field, as the hypot below reads them.
uint64_t abs_bits(double x) noexcept { return std::bit_cast<uint64_t>(x) & ~(uint64_t{1} << 63); }

// x² as an unevaluated sum hi + lo, by Veltkamp splitting (no fused multiply-add).
void square_split(double x, double& hi, double& lo) noexcept {
    const double split = 134217729.0;  // 2^27 + 1
    const double xc = x * split;
    // Evaluation must stay left to right: (x - xc) + xc leaves the upper half of x's significand
    // in xh. Algebraic regrouping would reduce it to x and make lo wrong.
    const double xh = x - xc + xc;
    const double xl = x - xh;
    hi = x * x;
    // The halves are short enough for their products to be exact, so lo recovers the rounding
    // error of x * x. This holds only without overflow or underflow, which careful_hypot's scaling
    // prevents.
    lo = xh * xh - hi + 2 * xh * xl + xl * xl;
}

// hypot(a, b) without intermediate overflow or underflow.
double careful_hypot(double a, double b) noexcept {
    uint64_t ux = abs_bits(a), uy = abs_bits(b);
    // With the sign bit cleared, integer order on the bits is order of magnitude, with infinity
    // above all finite values and NaN above infinity. From here x is the larger.
    if (ux < uy) std::swap(ux, uy);
    const int ex = static_cast<int>(ux >> 52), ey = static_cast<int>(uy >> 52);
    double x = std::bit_cast<double>(ux), y = std::bit_cast<double>(uy);
    // The smaller operand being infinite means the other is infinite or NaN, and the answer is
    // infinity even beside a NaN.
    if (ey == 0x7ff) return y;
    if (ex == 0x7ff || uy == 0) return x;
    // The smaller operand lies more than 64 binary places down, too far to affect the root beyond
    // rounding.
    if (ex - ey > 64) return x + y;
    double z = 1.0;
    // Squaring x above about 2^511 would overflow, and squaring a tiny y would lose its low part.
    // Powers of two scale both without rounding, and z undoes the scaling at the end.
    if (ex > 0x3ff + 510) {
        z = 0x1p700;
        x *= 0x1p-700;
        y *= 0x1p-700;
    } else if (ey < 0x3ff - 450) {
        z = 0x1p-700;
        x *= 0x1p700;
        y *= 0x1p700;
    }
    double hx, lx, hy, ly;
    square_split(x, hx, lx);
    square_split(y, hy, ly);
    // The low parts are added before the high ones so that their small contributions are not
    // rounded away one by one.
    return z * std::sqrt(ly + lx + hy + hx);
}

using Cx = std::pair<double, double>;

Cx cx_mul(const Cx& p, const Cx& q) noexcept { return detail::complex_mul(p.first, p.second, q.first, q.second); }

// z^n for n >= 0 by binary powering with the products of `*`.
Cx cx_powu(Cx z, int64_t n) noexcept {
    Cx r{1.0, 0.0};
    // Each pass squares z and multiplies it in where n has a bit set: n = 5 takes z, skips z^2,
    // then takes z^4. The caller keeps n within 100, so mask cannot overflow.
    for (int64_t mask = 1; mask <= n; mask <<= 1) {
        if (n & mask) r = cx_mul(r, z);
        z = cx_mul(z, z);
    }
    return r;
}

PyResult float_power_of(const PyValue& base, const PyValue& exponent) {
    Expected<detail::DoublePair> d = detail::both_f64(base, exponent);
    if (!d.ok()) return std::move(d.error());
    return float_pow(d->a, d->b);
}

// Both operands Bool or Int.
PyResult small_int_pow(int64_t m, int64_t n) {
    if (n < 0) {
        if (m == 0) return zero_division();
        // A negative exponent leaves the integers, so 2 ** -1 is the Float 0.5.
        return float_pow(static_cast<double>(m), static_cast<double>(n));
    }
    // Bases -1, 0 and 1 are settled before the size limit because their powers stay small for any
    // n. 0 ** 0 is 1.
    if (m == -1) return PyValue::integer((n & 1) ? -1 : 1);
    if (m == 0) return PyValue::integer(n == 0 ? 1 : 0);
    if (m == 1) return PyValue::integer(1);
    if (n >= (int64_t{1} << 32)) return beyond_64_bits();
    int64_t result = 1, p = m;
    // The loop leaves before squaring p once no exponent bits remain, so an unneeded square cannot
    // report overflow. 3 ** 5 multiplies in 3, then 81, giving 243.
    for (int64_t e = n;;) {
        if (e & 1) {
            // The overflowed result is discarded and exact_int_pow starts again from the original
            // m and n.
            if (__builtin_mul_overflow(result, p, &result)) return exact_int_pow(ExactInt(m), static_cast<uint64_t>(n));
        }
        e >>= 1;
        if (e == 0) break;
        if (__builtin_mul_overflow(p, p, &p)) return exact_int_pow(ExactInt(m), static_cast<uint64_t>(n));
    }
    return PyValue::integer(result);
}

}  // namespace

PyResult exact_int_pow(const ExactInt& m, uint64_t n) {
    // Testing n first makes 0 ** 0 equal 1. Zero and ±1 then leave before the size check and the
    // real power.
    if (n == 0) return PyValue::integer(1);
    if (m.is_zero()) return PyValue::integer(0);
    const uint64_t bits = m.bit_length();
    if (bits == 1) return PyValue::integer(m.sign() < 0 && (n & 1) ? -1 : 1);
    if (exact_power_too_big(bits, n)) return beyond_64_bits();
    return normalize_int(m.pow(n));
}

PyResult rational_pow(const Rational& q, int64_t n) {
    // This range check comes first, so negating n below cannot overflow.
    if (n > kMaxRationalExponent || n < -kMaxRationalExponent) return unsupported("an exact power beyond 100000");
    if (n < 0 && q.sign() == 0) return zero_division();
    const uint64_t k = static_cast<uint64_t>(n < 0 ? -n : n);
    // The same bound as exact integer powers, on each part.
    if (exact_power_too_big(q.num().bit_length(), k) || exact_power_too_big(q.den().bit_length(), k)) {
        return beyond_64_bits();
    }
    // A reduced fraction stays reduced under powers, so no gcd is needed;
    // Rational::make still normalises the sign of an inverted negative.
    ExactInt num = q.num().pow(k), den = q.den().pow(k);
    // Inverting after the powers suffices: (-2/3) ** -3 gives -8 and 27, swapped to 27/-8, which
    // becomes -27/8. The new denominator is nonzero because a zero base with negative n was
    // refused above.
    if (n < 0) std::swap(num, den);
    return make_fraction(Rational::make(std::move(num), std::move(den)));
}

double pow_square(double a) {
    // The exponent comes from memory: with a literal 2.0 the compiler turns
    // pow into a * a, which rounds ties otherwise.
    static volatile double two = 2.0;
    return std::pow(a, two);
}

PyResult float_pow(double a, double b) {
    // The order of these tests decides the NaN cases: anything ** 0 is 1.0, even NaN, and 1.0 **
    // NaN is 1.0, while other NaN operands propagate.
    if (b == 0.0) return PyValue::real(1.0);
    if (std::isnan(a)) return PyValue::real(a);
    if (std::isnan(b)) return PyValue::real(a == 1.0 ? 1.0 : b);
    // Only a finite negative exponent counts as division by zero; 0.0 ** -inf goes on to std::pow
    // and yields infinity.
    if (a == 0.0 && b < 0.0 && std::isfinite(b)) return zero_division();
    // A negative base with a fractional exponent has no real power, so the principal complex one
    // is returned: -8.0 ** (1/3) is about 1 + 1.732i.
    if (a < 0.0 && std::isfinite(b) && std::floor(b) != b) return complex_pow(a, 0.0, b, 0.0);
    const double r = b == 2.0 ? float_square(a) : std::pow(a, b);
    // An infinity is an error only when both operands were finite: 10.0 ** 400 overflows, but inf
    // ** 2.0 is inf.
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) return overflow_error();
    return PyValue::real(r);
}

PyResult complex_pow(double a, double b, double c, double d) {
    Cx r;
    // Small whole real exponents use repeated products, which avoids the rounding of logarithms
    // and angles in the polar form below.
    if (d == 0.0 && std::isfinite(c) && std::floor(c) == c && std::fabs(c) <= 100.0) {
        const int64_t n = static_cast<int64_t>(c);
        if (n > 0) {
            r = cx_powu({a, b}, n);
        } else if (n < 0) {
            const Cx p = cx_powu({a, b}, -n);
            auto q = complex_div(1.0, 0.0, p.first, p.second);
            if (!q) return zero_division();
            r = *q;
        } else {
            r = {1.0, 0.0};
        }
    } else if (a == 0.0 && b == 0.0) {
        // Zero has no logarithm or angle, so it must not reach the polar branch; only a real
        // exponent that is not negative gives zero.
        if (c < 0.0 || d != 0.0) return zero_division();
        r = {0.0, 0.0};
    } else {
        const double v = careful_hypot(a, b);
        // Polar form: the length is |z|^c * e^(-d*arg z) and the phase is c*arg z + d*ln|z|. For i
        // ** i, v is 1 and the angle pi/2, giving length e^(-pi/2), about 0.2079, and phase 0.
        double len = std::pow(v, c);
        const double at = std::atan2(b, a);
        double phase = at * c;
        if (d != 0.0) {
            len /= std::exp(at * d);
            phase += d * std::log(v);
        }
        r = {len * std::cos(phase), len * std::sin(phase)};
    }
    const bool finite_in = std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
    if (finite_in && !(std::isfinite(r.first) && std::isfinite(r.second))) return overflow_error();
    return PyValue::complex(r.first, r.second);
}

PyResult op_pow(const PyValue& base, const PyValue& exponent) {
    // The hooks come first; when they decline, the kinds are tried from complex through Fraction
    // and integers to plain reals, and each branch relies on the earlier ones having taken their
    // operands.
    if (HookResult h = detail::binary_hooks(base, exponent, "**")) return std::move(*h);

    if (base.tag() == Tag::Complex || exponent.tag() == Tag::Complex) {
        auto z = as_complex(base);
        auto w = z ? as_complex(exponent) : std::nullopt;
        if (z && w) return complex_pow(z->first, z->second, w->first, w->second);
    }

    if (base.tag() == Tag::Fraction || exponent.tag() == Tag::Fraction) {
        std::optional<int64_t> n;
        if (is_small_int(exponent)) {
            // Whole exponents are collected in n so that a Fraction such as 6/2 acts as the
            // integer 3.
            n = small_int(exponent);
        } else if (exponent.tag() == Tag::Fraction && exponent.as_fraction().is_integer()) {
            n = exponent.as_fraction().num().to_i64();
            if (!n) return beyond_64_bits();
        }
        if (n) {
            switch (base.tag()) {
                case Tag::Bool:
                case Tag::Int:
                case Tag::BigInt:
                    // Re-entering with a plain integer exponent ends the recursion, since neither
                    // operand is a Fraction any more.
                    if (*n >= 0) return op_pow(base, PyValue::integer(*n));
                    // An integer base stays exact here: 2 ** Fraction(-3) is 1/8, whereas
                    // small_int_pow turns 2 ** -3 into the Float 0.125.
                    return rational_pow(Rational(*to_exact_int(base)), *n);
                case Tag::Float:
                case Tag::Mpf: return float_power_of(base, PyValue::real(static_cast<double>(*n)));
                case Tag::Fraction: return rational_pow(base.as_fraction(), *n);
                default: return unsupported_operand("**");
            }
        }
        // Without a 64-bit whole exponent, the power is computed in doubles.
        if (is_real_kind(base) || base.tag() == Tag::Fraction) return float_power_of(base, exponent);
        return unsupported_operand("**");
    }

    if (is_small_int(base) && is_small_int(exponent)) return small_int_pow(small_int(base), small_int(exponent));

    if (base.tag() == Tag::BigInt || exponent.tag() == Tag::BigInt) {
        std::optional<ExactInt> m = to_exact_int(base);
        std::optional<ExactInt> n = m ? to_exact_int(exponent) : std::nullopt;
        if (m && n) {
            if (n->sign() < 0) return float_power_of(base, exponent);
            // Bases 0, 1 and -1 are answered before the exponent is narrowed to 64 bits, since
            // they allow one of any size: -1 ** (2^70) is 1.
            if (m->is_zero()) return PyValue::integer(0);
            if (m->bit_length() == 1) return PyValue::integer(m->sign() < 0 && n->is_odd() ? -1 : 1);
            std::optional<int64_t> k = n->to_i64();
            if (!k) return beyond_64_bits();
            return exact_int_pow(*m, static_cast<uint64_t>(*k));
        }
    }

    if (is_real_kind(base) && is_real_kind(exponent)) return float_power_of(base, exponent);
    return unsupported_operand("**");
}

}  // namespace qv
