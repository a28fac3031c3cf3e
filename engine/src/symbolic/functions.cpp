// Elementary functions: exact values at multiples of pi/6 and pi/4, the
// special values of the inverse and hyperbolic functions, exp and log of
// each other, and the symmetry that pulls a minus sign out of an argument.
#include "symbolic/expr.h"

namespace qv {

namespace {

// The q of an argument that is q*pi: pi itself, [q, pi], or the number 0.
std::optional<Rational> pi_multiple(const Expr& arg) {
    if (arg.is(ExprKind::Pi)) return Rational(ExactInt(1));
    if (arg.is_zero()) return Rational();
    // Expects the number as the first of two factors. Products such as pi*x and sums such as pi +
    // x yield nothing.
    if (arg.is(ExprKind::Mul) && arg.items().size() == 2 && arg.items()[0].is_number() &&
        arg.items()[1].is(ExprKind::Pi))
        return arg.items()[0].number();
    return std::nullopt;
}

// sqrt(n)/2, as sqrt(n) times 2**-1.
Expr half_root(int64_t n) {
    return mul_pair(expr_pow(Expr::integer(n), Expr::ratio(1, 2)), expr_pow(Expr::integer(2), Expr::integer(-1)));
}

// For these kinds f(-x) is -f(x); cos and sec are even and simply drop the sign.
bool is_odd_kind(FuncKind k) {
    return k == FuncKind::Sin || k == FuncKind::Tan || k == FuncKind::Csc || k == FuncKind::Cot;
}

// Tries an exact value first, then moves a minus sign out of the argument, and keeps a plain
// function node when neither applies.
Expr trig(FuncKind kind, Expr arg) {
    if (std::optional<Rational> q = pi_multiple(arg)) {
        std::optional<Expr> s = exact_sin_pi(*q);
        // cos(q*pi) equals sin((q + 1/2)*pi), so one table serves both. For q = 1/3 the lookup is
        // at 5/6, which folds to 1/6 and gives 1/2.
        std::optional<Expr> c = exact_sin_pi(*q + Rational::from_i64(1, 2));
        if (s && c) {
            switch (kind) {
                case FuncKind::Sin: return std::move(*s);
                case FuncKind::Cos: return std::move(*c);
                // At a pole the divisor is exactly zero, so the result is set directly: tan(pi/2)
                // has cosine 0 and becomes complex infinity.
                case FuncKind::Tan: return c->is_zero() ? Expr::complex_infinity() : expr_div(*s, *c);
                case FuncKind::Sec: return c->is_zero() ? Expr::complex_infinity() : expr_div(Expr::integer(1), *c);
                case FuncKind::Csc: return s->is_zero() ? Expr::complex_infinity() : expr_div(Expr::integer(1), *s);
                case FuncKind::Cot: return s->is_zero() ? Expr::complex_infinity() : expr_div(*c, *s);
                default: break;
            }
        }
    }
    if (std::optional<Expr> x = negated_form(arg)) {
        // Goes back through func_apply, so the negated argument gets the full set of rules again.
        Expr f = func_apply(kind, std::move(*x));
        return is_odd_kind(kind) ? expr_neg(std::move(f)) : f;
    }
    return Expr::raw_func(kind, std::move(arg));
}

}  // namespace

// Judges the sign by form, not by value: a negative coefficient counts, and a sum takes the sign
// of its first item that is not a number. So 3 - x looks negative and x - 3 does not.
bool looks_negative(const Expr& e) {
    auto [c, rest] = split_coefficient(e);
    if (c.sign() < 0) return true;
    if (e.is(ExprKind::Add)) {
        for (const Expr& t : e.items()) {
            if (t.is_number()) continue;
            return split_coefficient(t).first.sign() < 0;
        }
    }
    return false;
}

std::optional<Expr> negated_form(const Expr& e) {
    if (!looks_negative(e)) return std::nullopt;
    Expr m = mul_pair(Expr::integer(-1), e);
    // A sum and its negation can both look negative. Then only the one that compares lower is
    // kept; without this tie-break func_apply would flip between the two forever.
    if (looks_negative(m) && expr_cmp(m, e) > 0) return std::nullopt;
    return m;
}

// Folds the angle into [0, 1/2] and looks it up. For q = 7/6, r is at least 1, so the sign becomes
// -1 and r becomes 1/6; the table gives 1/2 and the result is -1/2.
std::optional<Expr> exact_sin_pi(const Rational& q) {
    // r = q mod 2 in [0, 2)
    const ExactInt two_den = q.den() * ExactInt(2);
    ExactInt quot, rem;
    ExactInt::divmod_trunc(q.num(), two_den, quot, rem);
    Rational r = Rational::make(rem, q.den());
    // Truncating division leaves a remainder with the sign of the numerator, so a negative one is
    // raised by a full period of 2.
    if (r.sign() < 0) r = r + Rational(ExactInt(2));
    int64_t s = 1;
    const Rational one(ExactInt(1));
    if (Rational::compare(r, one) >= 0) {
        s = -1;
        r = r - one;
    }
    // The sine is symmetric about 1/2, so 3/4 is looked up as 1/4.
    if (Rational::compare(r, Rational::from_i64(1, 2)) > 0) r = one - r;
    Expr v;
    if (r.sign() == 0) {
        v = Expr::integer(0);
    } else if (r == Rational::from_i64(1, 6)) {
        v = Expr::ratio(1, 2);
    } else if (r == Rational::from_i64(1, 4)) {
        v = half_root(2);
    } else if (r == Rational::from_i64(1, 3)) {
        v = half_root(3);
    } else if (r == Rational::from_i64(1, 2)) {
        v = Expr::integer(1);
    } else {
        return std::nullopt;
    }
    return mul_pair(Expr::integer(s), std::move(v));
}

// Leaving the switch with break means that no rule matched, and the call is kept as a raw node.
// Undefined and infinite arguments are settled first, so the cases below need not expect them.
Expr func_apply(FuncKind kind, Expr arg) {
    if (arg.is(ExprKind::NaN)) return Expr::nan();
    if (arg.is(ExprKind::ComplexInfinity))
        return kind == FuncKind::Log || kind == FuncKind::Abs ? Expr::complex_infinity() : Expr::nan();
    switch (kind) {
        case FuncKind::Sin:
        case FuncKind::Cos:
        case FuncKind::Tan:
        case FuncKind::Sec:
        case FuncKind::Csc:
        case FuncKind::Cot: return trig(kind, std::move(arg));
        case FuncKind::Asin:
        case FuncKind::Atan:
        case FuncKind::Sinh:
        case FuncKind::Tanh: {
            if (arg.is_zero()) return Expr::integer(0);
            if (kind == FuncKind::Atan || kind == FuncKind::Asin) {
                // The value at 1 is pi/4 for atan and pi/2 for asin.
                const int64_t part = kind == FuncKind::Atan ? 4 : 2;
                if (arg.is_one()) return expr_div(Expr::pi(), Expr::integer(part));
                if (arg.is_number_value(-1)) return expr_neg(expr_div(Expr::pi(), Expr::integer(part)));
            }
            if (std::optional<Expr> x = negated_form(arg)) return expr_neg(func_apply(kind, std::move(*x)));
            break;
        }
        // acos is neither odd nor even, so no minus sign is moved out here.
        case FuncKind::Acos:
            if (arg.is_zero()) return expr_div(Expr::pi(), Expr::integer(2));
            if (arg.is_one()) return Expr::integer(0);
            if (arg.is_number_value(-1)) return Expr::pi();
            break;
        case FuncKind::Cosh:
            if (arg.is_zero()) return Expr::integer(1);
            if (std::optional<Expr> x = negated_form(arg)) return func_apply(kind, std::move(*x));
            break;
        case FuncKind::Exp:
            if (arg.is_zero()) return Expr::integer(1);
            if (arg.is_one()) return Expr::e();
            // Only direct nesting cancels; exp(2*log(x)) has a product as its argument and stays a
            // node.
            if (arg.is(ExprKind::Func) && arg.func() == FuncKind::Log) return arg.arg();
            break;
        case FuncKind::Log:
            if (arg.is_one()) return Expr::integer(0);
            if (arg.is(ExprKind::E)) return Expr::integer(1);
            if (arg.is(ExprKind::Func) && arg.func() == FuncKind::Exp) return arg.arg();
            if (arg.is_zero()) return Expr::complex_infinity();
            break;
        case FuncKind::Abs:
            if (arg.is_number()) return Expr::number(arg.number().abs());
            if (std::optional<Expr> x = negated_form(arg)) return func_apply(kind, std::move(*x));
            if (arg.is(ExprKind::Func) && arg.func() == FuncKind::Abs) return arg;
            // An even whole power of a real base is never negative, so abs(x**2) becomes x**2
            // while abs(x**3) keeps its wrapper.
            if (arg.is(ExprKind::Pow) && arg.exponent().is_integer_number() &&
                !arg.exponent().number().num().is_odd())
                return arg;
            break;
    }
    return Expr::raw_func(kind, std::move(arg));
}

}  // namespace qv
