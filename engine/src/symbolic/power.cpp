// Powers and roots.
//
// Powers of rationals become exact numbers, or a rational times at most two
// radicals in lowest terms; x**0, x**1 and (x**a)**n are simplified; every
// other power stays a node. A power whose exact value would be enormous also
// stays a node.
#include <cstdint>
#include <limits>

#include <gmp.h>

#include "symbolic/expr.h"

namespace qv {

namespace {

// Raises expressions to powers, with expr_pow as the entry. It settles special bases and exponents
// first, gives a number raised to a number to numeric_pow, then carries whole exponents into
// products, powers and exponentials, and otherwise builds a raw node. numeric_pow takes whole
// powers from rational_power and pulls perfect powers out of roots with extract_power; an empty
// result tells the caller to keep the node. Mpz owns one GMP integer for a scope and cannot be
// copied, since two owners would clear the same memory twice.
struct Mpz {
    mpz_t z;
    Mpz() { mpz_init(z); }
    explicit Mpz(const ExactInt& x) {
        mpz_init(z);
        x.to_mpz(z);
    }
    ~Mpz() { mpz_clear(z); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    ExactInt value() const { return ExactInt::from_mpz(z); }
};

// Whether |x|**n stays within the exact-power bound (bits(x) - 1 per factor).
bool power_fits(const ExactInt& x, uint64_t n) {
    const uint64_t b = x.bit_length();
    // Covers 0, 1 and -1, whose powers never grow, and keeps the divisor below from being zero.
    if (b <= 1) return true;
    return n <= kMaxExactPowerBits / (b - 1);
}

// b**n exactly for an integer n (b != 0 when n < 0), or nothing past the bound.
std::optional<Rational> rational_power(const Rational& b, const ExactInt& n) {
    std::optional<int64_t> ni = n.to_i64();
    if (!ni) return std::nullopt;
    const bool negative = *ni < 0;
    // Subtracting in unsigned arithmetic also handles the smallest int64_t, whose magnitude 2**63
    // does not fit the signed type.
    const uint64_t m = negative ? 0 - static_cast<uint64_t>(*ni) : static_cast<uint64_t>(*ni);
    if (!power_fits(b.num(), m) || !power_fits(b.den(), m)) return std::nullopt;
    ExactInt num = b.num().pow(m);
    ExactInt den = b.den().pow(m);
    // A negative exponent swaps the two parts: (2/3)**-2 has the powers 4 and 9 and gives 9/4.
    if (negative) return Rational::make(std::move(den), std::move(num));
    return Rational::make(std::move(num), std::move(den));
}

bool contains_symbol(const Expr& e) {
    switch (e.kind()) {
        case ExprKind::Symbol: return true;
        case ExprKind::Add:
        case ExprKind::Mul:
        case ExprKind::Pow:
            for (const Expr& x : e.items())
                if (contains_symbol(x)) return true;
            return false;
        case ExprKind::Func: return contains_symbol(e.arg());
        default: return false;
    }
}

}  // namespace

// Splits n into root**d * left and returns both. For n = 72 and d = 2, k = 2 takes out 4 and
// leaves 18, k = 3 takes out 9 and leaves 2, so the result is {6, 2}. It expects d to be at least
// 2, as the early stop at k*k relies on it.
std::pair<ExactInt, ExactInt> extract_power(const ExactInt& n, uint64_t d) {
    Mpz m(n), root, kd;
    mpz_set_ui(root.z, 1);
    for (unsigned long k = 2; k < 100000; ++k) {
        // k*k <= m
        if (mpz_cmp_ui(m.z, k * k) < 0) break;
        if (!mpz_divisible_ui_p(m.z, k)) continue;
        // k**d exceeds m once d*floor(log2 k) reaches m's bit length.
        const uint64_t log2k = 63 - static_cast<uint64_t>(__builtin_clzl(k));
        const uint64_t mbits = mpz_sizeinbase(m.z, 2);
        // The first test also keeps the product in the second one small, since d is then below the
        // bit length of m.
        if (d >= mbits || log2k * d >= mbits) continue;
        mpz_ui_pow_ui(kd.z, k, d);
        while (mpz_divisible_p(m.z, kd.z)) {
            mpz_divexact(m.z, m.z, kd.z);
            mpz_mul_ui(root.z, root.z, k);
        }
    }
    // Trial division stops below 100000, so what is left may still be a perfect power of a larger
    // number; one exact root test finds that case.
    if (mpz_sgn(m.z) >= 0 && d <= std::numeric_limits<unsigned long>::max()) {
        Mpz s;
        if (mpz_root(s.z, m.z, static_cast<unsigned long>(d)) != 0) {  // exact
            mpz_mul(root.z, root.z, s.z);
            mpz_set_ui(m.z, 1);
        }
    }
    return {root.value(), m.value()};
}

// Traced for 12**(3/2): the exponent splits into 1 + 1/2, the whole part gives 12, extract_power
// gives {2, 3}, and the result is 24*sqrt(3).
std::optional<Expr> numeric_pow(const Rational& b, const Rational& p) {
    if (p.is_integer()) {
        if (!p.num().fits_i64()) return std::nullopt;
        // An exponent of 0 would give complex infinity here; expr_pow answers that case before
        // calling.
        if (b.sign() == 0) {
            if (p.sign() > 0) return Expr::integer(0);
            return Expr::complex_infinity();
        }
        std::optional<Rational> r = rational_power(b, p.num());
        if (!r) return std::nullopt;
        return Expr::number(std::move(*r));
    }
    if (b.sign() == 0) return p.sign() > 0 ? Expr::integer(0) : Expr::complex_infinity();
    if (b.sign() < 0) return std::nullopt;
    // Trial division of a vast number would take seconds; leave its root alone.
    if (b.num().bit_length() > kMaxRootOperandBits || b.den().bit_length() > kMaxRootOperandBits) return std::nullopt;
    std::optional<int64_t> d64 = p.den().to_i64();
    if (!d64 || *d64 > static_cast<int64_t>(std::numeric_limits<uint32_t>::max())) return std::nullopt;
    const uint64_t d = static_cast<uint64_t>(*d64);
    ExactInt q, r;
    // Floor division keeps the remainder positive for negative exponents too: 2**(-1/2) splits
    // into -1 and 1/2 and becomes sqrt(2)/2.
    ExactInt::divmod_floor(p.num(), p.den(), q, r);
    if (!q.fits_i64()) return std::nullopt;
    std::optional<Rational> c = rational_power(b, q);
    if (!c) return std::nullopt;
    auto [a_root, a_left] = extract_power(b.num(), d);
    auto [b_root, b_left] = extract_power(b.den(), d);
    const uint64_t ri = static_cast<uint64_t>(*r.to_i64());
    *c = *c * Rational::make(a_root.pow(ri), b_root.pow(ri));
    const Rational frac = Rational::make(r, p.den());
    std::vector<Expr> radicals;
    // Built raw on purpose: expr_pow would call numeric_pow with the same radical again and never
    // end.
    if (!(a_left == ExactInt(1))) radicals.push_back(Expr::raw_pow(Expr::number(Rational(a_left)), Expr::number(frac)));
    if (!(b_left == ExactInt(1))) radicals.push_back(Expr::raw_pow(Expr::number(Rational(b_left)), Expr::number(-frac)));
    if (radicals.empty()) return Expr::number(std::move(*c));
    if (radicals.size() == 1) return coeff_times_term(std::move(*c), std::move(radicals.front()));
    return coeff_times_term(std::move(*c), Expr::raw_mul(std::move(radicals)));
}

std::vector<Expr> pow_each_factor(const std::vector<Expr>& factors, const Expr& p) {
    std::vector<Expr> out;
    out.reserve(factors.size());
    for (const Expr& f : factors) out.push_back(expr_pow(f, p));
    return out;
}

// The order of the tests decides the special cases: NaN comes first, so NaN**0 stays NaN, while
// 0**0 and infinity**0 are 1.
Expr expr_pow(Expr b, Expr p) {
    if (b.is(ExprKind::NaN) || p.is(ExprKind::NaN)) return Expr::nan();
    if (p.is_zero()) return Expr::integer(1);
    if (p.is_one()) return b;
    if (b.is_one()) return Expr::integer(1);
    // Powers of E are kept as exp calls, so both spellings share one form.
    if (b.is(ExprKind::E)) return func_apply(FuncKind::Exp, std::move(p));
    if (b.is(ExprKind::ComplexInfinity)) {
        if (!p.is_number()) return Expr::nan();
        return p.number().sign() < 0 ? Expr::integer(0) : Expr::complex_infinity();
    }
    const bool p_integer = p.is_integer_number();
    if (b.is(ExprKind::Func) && b.func() == FuncKind::Abs && p_integer && !p.number().num().is_odd())
        return expr_pow(b.arg(), std::move(p));
    if (!b.is(ExprKind::Pow) || !p.is_number()) {
        if (b.is_number() && p.is_number()) {
            if (std::optional<Expr> v = numeric_pow(b.number(), p.number())) return std::move(*v);
        }
        // Reached when numeric_pow gave up because the whole exponent does not fit int64_t; a zero
        // base still has a known answer.
        if (b.is_zero() && p.is_number()) {
            return p.number().sign() < 0 ? Expr::complex_infinity() : Expr::integer(0);
        }
    } else {
        const Expr& q = b.exponent();
        // The root of an even power needs the absolute value, as the base may be negative:
        // sqrt(x**2) becomes abs(x), and sqrt(x**4) becomes abs(x)**2, which then turns into x**2.
        if (p.number() == Rational::from_i64(1, 2) && q.is_integer_number() && q.number().sign() > 0 &&
            !q.number().num().is_odd() && contains_symbol(b.base())) {
            return expr_pow(func_apply(FuncKind::Abs, b.base()), Expr::number(q.number() * Rational::from_i64(1, 2)));
        }
    }
    // These rules hold for whole exponents only. With 1/2, sqrt(x*y) may not be split into
    // sqrt(x)*sqrt(y) when both are negative.
    if (p_integer) {
        if (b.is(ExprKind::Func) && b.func() == FuncKind::Exp) return func_apply(FuncKind::Exp, mul_pair(b.arg(), p));
        if (b.is(ExprKind::Pow)) return expr_pow(b.base(), mul_pair(b.exponent(), p));
        if (b.is(ExprKind::Mul)) return mul_from_factors(pow_each_factor(b.items(), p));
    }
    return Expr::raw_pow(std::move(b), std::move(p));
}

// Division has no rule of its own: a zero divisor turns into the factor complex infinity through
// expr_pow.
Expr expr_div(Expr a, Expr b) { return mul_pair(std::move(a), expr_pow(std::move(b), Expr::integer(-1))); }

Expr expr_sqrt(Expr x) { return expr_pow(std::move(x), Expr::ratio(1, 2)); }

}  // namespace qv
