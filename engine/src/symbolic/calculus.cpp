// Expand, substitute, differentiate, and evaluate in doubles.
#include "symbolic/calculus.h"

#include <climits>
#include <cmath>
#include <limits>

namespace qv {

// ---- expand ----

std::vector<Expr> expr_list_clone(const std::vector<Expr>& items) { return items; }

// A factor that is not a sum is treated as a one-term list, so a single double loop covers every
// case. Each term of a is multiplied by each term of b and add_from_terms then merges like terms:
// (x+1)*(x+2) gives x^2, 2x, x and 2, which collect to x^2 + 3x + 2. Nothing inside a term is
// expanded here, so both operands must already be expanded.
Expr expand_product(const Expr& a, const Expr& b) {
    const std::vector<Expr> single_a{a}, single_b{b};
    // Both branches are lvalues, so ta and tb are references and no list is copied; single_a and
    // single_b must therefore live as long as the loops.
    const std::vector<Expr>& ta = a.is(ExprKind::Add) ? a.items() : single_a;
    const std::vector<Expr>& tb = b.is(ExprKind::Add) ? b.items() : single_b;
    std::vector<Expr> products;
    products.reserve(ta.size() * tb.size());
    for (const Expr& t : ta)
        for (const Expr& u : tb) products.push_back(mul_pair(t, u));
    return add_from_terms(std::move(products));
}

// Works from the leaves up: children are expanded first, then put back together with the canonical
// constructors, so a sum that appears only after expansion is still distributed by its parent.
Expr expr_expand(const Expr& e) {
    switch (e.kind()) {
        case ExprKind::Add: {
            std::vector<Expr> terms;
            terms.reserve(e.items().size());
            for (const Expr& t : e.items()) terms.push_back(expr_expand(t));
            return add_from_terms(std::move(terms));
        }
        case ExprKind::Mul: {
            // Starting from 1 lets the first factor pass through expand_product unchanged; each
            // later factor is distributed over what has been built so far.
            Expr acc = Expr::integer(1);
            for (const Expr& f : e.items()) acc = expand_product(acc, expr_expand(f));
            return acc;
        }
        case ExprKind::Pow: {
            Expr b = expr_expand(e.base());
            const Expr& x = e.exponent();
            // The test looks at the expanded base, since expansion can turn a product into a sum.
            // Zero, negative, fractional and symbolic exponents skip this branch and stay with
            // expr_pow.
            if (b.is(ExprKind::Add) && x.is_integer_number() && x.number().sign() > 0) {
                std::optional<int64_t> n = x.number().num().to_i64();
                // An exponent too large for int64_t leaves n empty and is handled like one above
                // the limit: (x+1)^65 stays a power, while (x+1)^2 runs the loop twice, 1 to x+1
                // to x^2 + 2x + 1.
                if (n && *n <= kMaxExpandExponent) {
                    Expr acc = Expr::integer(1);
                    for (int64_t i = 0; i < *n; ++i) acc = expand_product(acc, b);
                    return acc;
                }
            }
            return expr_pow(std::move(b), x);
        }
        case ExprKind::Func: return func_apply(e.func(), expr_expand(e.arg()));
        default: return e;
    }
}

// ---- substitute ----

Expr expr_subs(const Expr& e, const SubstitutionList& pairs) {
    switch (e.kind()) {
        case ExprKind::Symbol:
            // The first pair with a matching name wins, so later duplicates have no effect. The
            // replacement is returned without being walked again, which is what makes the
            // substitution simultaneous: with x to y and y to x, x + 2y becomes y + 2x. Each name
            // in the list must hold a text, because it is dereferenced here.
            for (const auto& [name, value] : pairs)
                if (*name == e.name()) return value;
            return e;
        case ExprKind::Add:
        case ExprKind::Mul: {
            std::vector<Expr> items;
            items.reserve(e.items().size());
            for (const Expr& t : e.items()) items.push_back(expr_subs(t, pairs));
            // Replaced children can be numbers, sums or like terms, so the node has to be
            // collected and sorted anew: x + y with y replaced by x gives 2x.
            return e.is(ExprKind::Add) ? add_from_terms(std::move(items)) : mul_from_factors(std::move(items));
        }
        case ExprKind::Pow: return expr_pow(expr_subs(e.base(), pairs), expr_subs(e.exponent(), pairs));
        case ExprKind::Func: return func_apply(e.func(), expr_subs(e.arg(), pairs));
        default: return e;
    }
}

// ---- differentiate ----

namespace {

Expr fn(FuncKind k, const Expr& u) { return func_apply(k, u); }
Expr square(Expr x) { return expr_pow(std::move(x), Expr::integer(2)); }
Expr one() { return Expr::integer(1); }

// d/du of f(u).
Expr outer_derivative(FuncKind kind, const Expr& u) {
    // Gives only the outer factor of the chain rule; expr_diff multiplies it by the derivative of
    // u. Tan, Cot and Tanh are written through their own squares, as in 1 + tan(u)^2, so no second
    // function enters the result.
    switch (kind) {
        case FuncKind::Sin: return fn(FuncKind::Cos, u);
        case FuncKind::Cos: return expr_neg(fn(FuncKind::Sin, u));
        case FuncKind::Tan: return expr_add(one(), square(fn(FuncKind::Tan, u)));
        case FuncKind::Sec: return mul_pair(fn(FuncKind::Sec, u), fn(FuncKind::Tan, u));
        case FuncKind::Csc: return expr_neg(mul_pair(fn(FuncKind::Cot, u), fn(FuncKind::Csc, u)));
        case FuncKind::Cot: return expr_neg(expr_add(one(), square(fn(FuncKind::Cot, u))));
        // This is (1 - u^2)^(-1/2); the Acos case is its negative.
        case FuncKind::Asin: return expr_pow(expr_sub(one(), square(u)), Expr::ratio(-1, 2));
        case FuncKind::Acos: return expr_neg(expr_pow(expr_sub(one(), square(u)), Expr::ratio(-1, 2)));
        case FuncKind::Atan: return expr_pow(expr_add(one(), square(u)), Expr::integer(-1));
        case FuncKind::Sinh: return fn(FuncKind::Cosh, u);
        case FuncKind::Cosh: return fn(FuncKind::Sinh, u);
        case FuncKind::Tanh: return expr_sub(one(), square(fn(FuncKind::Tanh, u)));
        case FuncKind::Exp: return fn(FuncKind::Exp, u);
        case FuncKind::Log: return expr_pow(u, Expr::integer(-1));
        // u / |u| is the sign of a real nonzero u: for u = -3 it is -3 * 1/3 = -1.
        case FuncKind::Abs: return mul_pair(u, expr_pow(fn(FuncKind::Abs, u), Expr::integer(-1)));
    }
    // Every FuncKind returns above, so only a value outside the enumeration gets here.
    return Expr::integer(0);
}

}  // namespace

// Applies the sum, product, power and chain rules recursively and rebuilds through the canonical
// constructors, so terms combine as they are made. Symbols are matched by name, and a symbol other
// than x counts as a constant.
Expr expr_diff(const Expr& e, std::string_view x) {
    switch (e.kind()) {
        case ExprKind::Number:
        case ExprKind::Pi:
        case ExprKind::E: return Expr::integer(0);
        case ExprKind::Symbol: return Expr::integer(e.name() == x ? 1 : 0);
        // An undefined value has no derivative, so nan is returned and spreads through the sum or
        // product that contains it.
        case ExprKind::ComplexInfinity:
        case ExprKind::NaN: return Expr::nan();
        case ExprKind::Add: {
            std::vector<Expr> terms;
            terms.reserve(e.items().size());
            for (const Expr& t : e.items()) terms.push_back(expr_diff(t, x));
            return add_from_terms(std::move(terms));
        }
        // Product rule: one term per factor, with that factor replaced by its derivative. For
        // 3*x^2 the factor 3 is skipped and x^2 gives 3 * 2x = 6x.
        case ExprKind::Mul: {
            const std::vector<Expr>& f = e.items();
            std::vector<Expr> terms;
            for (size_t j = 0; j < f.size(); ++j) {
                Expr dj = expr_diff(f[j], x);
                // A constant factor would add only a zero term. If all factors are constant, terms
                // stays empty and add_from_terms returns 0.
                if (dj.is_zero()) continue;
                std::vector<Expr> factors;
                factors.reserve(f.size());
                for (size_t i = 0; i < f.size(); ++i)
                    if (i != j) factors.push_back(f[i]);
                factors.push_back(std::move(dj));
                terms.push_back(mul_from_factors(std::move(factors)));
            }
            return add_from_terms(std::move(terms));
        }
        case ExprKind::Pow: {
            const Expr& b = e.base();
            const Expr& p = e.exponent();
            Expr db = expr_diff(b, x);
            Expr dp = expr_diff(p, x);
            // With an exponent free of x the plain power rule p * b^(p-1) * b' applies: x^3 gives
            // 3*x^2*1. Handling it apart keeps log(b) out of polynomial derivatives.
            if (dp.is_zero()) {
                return mul_from_factors({p, expr_pow(b, expr_add(p, Expr::integer(-1))), std::move(db)});
            }
            // General case, b^p * (p' * log(b) + p * b' / b). For x^x the bracket is log(x) + 1;
            // for 2^x the second part vanishes and 2^x * log(2) remains.
            Expr s = expr_add(mul_pair(std::move(dp), fn(FuncKind::Log, b)), expr_div(mul_pair(p, std::move(db)), b));
            return mul_pair(expr_pow(b, p), std::move(s));
        }
        case ExprKind::Func: {
            Expr du = expr_diff(e.arg(), x);
            // Returning here avoids building the outer derivative of a constant argument. It also
            // keeps the result 0 where that derivative would be infinite, since zero times
            // infinity is nan in mul_from_factors.
            if (du.is_zero()) return Expr::integer(0);
            return mul_pair(outer_derivative(e.func(), e.arg()), std::move(du));
        }
    }
    return Expr::integer(0);
}

// ---- evaluate ----

const SymbolLookup& no_symbol_values() {
    // The function object is built once, on the first call, so callers can keep the reference and
    // no evaluation pays for constructing it.
    static const SymbolLookup lookup = [](std::string_view) -> std::optional<double> { return std::nullopt; };
    return lookup;
}

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

// x**n by binary powering from 1.0, the reciprocal for negative n (the
// order of operations of the usual integer-power routine, so results match
// it to the last bit).
double int_power(double x, int64_t n) {
    // The bits of |n| are read from the lowest up while x is squared at each step. For n = 5,
    // binary 101, r becomes x, the middle bit is skipped, and r ends as x * x^4. n = 0 gives 1.0
    // for any x, zero and NaN included.
    const bool recip = n < 0;
    // The negation is done in unsigned arithmetic because -n would overflow for INT64_MIN.
    uint64_t m = recip ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    double r = 1.0;
    while (true) {
        if (m & 1) r *= x;
        m >>= 1;
        // Leaving before the squaring saves one multiplication whose result would not be used.
        if (m == 0) break;
        x *= x;
    }
    return recip ? 1.0 / r : r;
}

// Looks at the numerator only, so q must be an integer. A true result also guarantees that to_i64
// has a value, which evaluate_pow relies on when it dereferences it.
bool fits_i32(const Rational& q) {
    std::optional<int64_t> n = q.num().to_i64();
    return n && *n >= INT32_MIN && *n <= INT32_MAX;
}

// Expects an integer, like fits_i32, but saturates instead of refusing: -5000000000 becomes
// INT32_MIN. A numerator beyond int64_t has no value to compare, so its sign picks the end of the
// range.
int64_t clamp_i32(const Rational& q) {
    std::optional<int64_t> n = q.num().to_i64();
    if (!n) return q.sign() < 0 ? INT32_MIN : INT32_MAX;
    if (*n < INT32_MIN) return INT32_MIN;
    if (*n > INT32_MAX) return INT32_MAX;
    return *n;
}

// The comparison is on the exact rational, before any rounding, so only the Number 1/2 takes the
// square root path.
bool is_half(const Expr& p) { return p.is_number() && p.number() == Rational::from_i64(1, 2); }

// The two evaluators share their walk; `strict` selects expr_to_f64's rules.
EvalResult evaluate(const Expr& e, const SymbolLookup& lookup, bool strict);

// In strict mode an infinity or NaN becomes NoValue; otherwise it is passed on as an ordinary
// value.
EvalResult finite_or_fail(double v, bool strict) {
    if (strict && !std::isfinite(v)) return EvalError::NoValue;
    return v;
}

// The base is evaluated first, so its error is the one reported when both parts fail. The exponent
// is then examined as a node: exact integers go to int_power, 1/2 to std::sqrt, and only the rest
// are evaluated and given to std::pow.
EvalResult evaluate_pow(const Expr& e, const SymbolLookup& lookup, bool strict) {
    EvalResult base = evaluate(e.base(), lookup, strict);
    if (!base.ok()) return base;
    const double v = base.value();
    const Expr& p = e.exponent();
    if (p.is_integer_number()) {
        if (strict) {
            // The range test must come before the dereference below. An exponent outside 32 bits
            // fails in strict mode, whereas the other mode clamps it.
            if (!fits_i32(p.number())) return EvalError::NoValue;
            const int64_t n = *p.number().num().to_i64();
            if (v == 0.0 && n < 0) return EvalError::NoValue;
            return int_power(v, n);
        }
        const int64_t n = clamp_i32(p.number());
        if (v == 0.0 && n < 0) return EvalError::DivisionByZero;
        return int_power(v, n);
    }
    if (is_half(p)) {
        // Written as v < 0 so that a NaN base passes on to std::sqrt and comes out as NaN.
        if (v < 0) return EvalError::NotReal;
        return std::sqrt(v);
    }
    EvalResult ex = evaluate(p, lookup, strict);
    if (!ex.ok()) return ex;
    const double w = ex.value();
    // True for whole values and also for infinities, which equal their own truncation; false for
    // NaN. A negative base needs a whole exponent to have a real power: (-8)^(1/3) is NotReal,
    // while an exponent evaluating to 3.0 gives -512.
    const bool integral = w == std::trunc(w);
    if (strict) {
        if (v < 0 && !integral) return EvalError::NotReal;
        if (v == 0.0 && w < 0) return EvalError::NoValue;
        return finite_or_fail(std::pow(v, w), strict);
    }
    if (v == 0.0 && w < 0) return EvalError::DivisionByZero;
    // The finiteness test lets a NaN exponent reach std::pow, so it comes out as NaN and not as
    // NotReal.
    if (!integral && v < 0 && std::isfinite(w)) return EvalError::NotReal;
    return std::pow(v, w);
}

EvalResult evaluate_func(const Expr& e, const SymbolLookup& lookup, bool strict) {
    EvalResult arg = evaluate(e.arg(), lookup, strict);
    if (!arg.ok()) return arg;
    const double a = arg.value();
    double r = 0;
    switch (e.func()) {
        case FuncKind::Sin: r = std::sin(a); break;
        case FuncKind::Cos: r = std::cos(a); break;
        case FuncKind::Tan: r = std::tan(a); break;
        // Pi is only a rounded double, so the cosine of half of it is about 6.1e-17, and the
        // secant there is a huge finite number, not a division by zero.
        case FuncKind::Sec: r = 1.0 / std::cos(a); break;
        case FuncKind::Csc:
            // Only the lenient mode names the division. In strict mode the quotient becomes
            // infinite and the final test turns it into NoValue; Cot works the same way.
            if (!strict && std::sin(a) == 0.0) return EvalError::DivisionByZero;
            r = 1.0 / std::sin(a);
            break;
        case FuncKind::Cot:
            if (!strict && std::sin(a) == 0.0) return EvalError::DivisionByZero;
            r = std::cos(a) / std::sin(a);
            break;
        case FuncKind::Asin:
            // An argument just past 1 through rounding is refused too. NaN fails the comparison
            // and passes through the function.
            if (std::fabs(a) > 1) return EvalError::NotReal;
            r = std::asin(a);
            break;
        case FuncKind::Acos:
            if (std::fabs(a) > 1) return EvalError::NotReal;
            r = std::acos(a);
            break;
        case FuncKind::Atan: r = std::atan(a); break;
        case FuncKind::Sinh: r = std::sinh(a); break;
        case FuncKind::Cosh: r = std::cosh(a); break;
        case FuncKind::Tanh: r = std::tanh(a); break;
        case FuncKind::Exp: r = std::exp(a); break;
        case FuncKind::Log:
            if (a < 0) return EvalError::NotReal;
            // Negative zero compares equal to 0 and takes this branch as well.
            if (a == 0) {
                if (strict) return EvalError::NoValue;
                r = -std::numeric_limits<double>::infinity();
            } else {
                r = std::log(a);
            }
            break;
        case FuncKind::Abs: r = std::fabs(a); break;
    }
    return finite_or_fail(r, strict);
}

// Walks the tree depth first and stops at the first error, which is returned unchanged. Items are
// combined in their stored canonical order, so equal trees round in the same way.
EvalResult evaluate(const Expr& e, const SymbolLookup& lookup, bool strict) {
    switch (e.kind()) {
        case ExprKind::Number: return finite_or_fail(e.number().to_double(), strict);
        case ExprKind::Pi: return kPi;
        case ExprKind::E: return kE;
        case ExprKind::Symbol: {
            std::optional<double> v = lookup(e.name());
            if (!v) return EvalError::NoValue;
            return *v;
        }
        case ExprKind::ComplexInfinity:
        case ExprKind::NaN: return EvalError::NoValue;
        case ExprKind::Add:
        case ExprKind::Mul: {
            const bool add = e.is(ExprKind::Add);
            const std::vector<Expr>& items = e.items();
            double acc = 0;
            size_t start = 0;
            // Strict mode starts from the neutral element, 0.0 or 1.0. The other mode starts from
            // the first item, so it needs a nonempty list, and a sum of negative zeros keeps its
            // sign, which adding to 0.0 would lose.
            if (strict) {
                acc = add ? 0.0 : 1.0;
            } else {
                EvalResult first = evaluate(items[0], lookup, strict);
                if (!first.ok()) return first;
                acc = first.value();
                start = 1;
            }
            for (size_t i = start; i < items.size(); ++i) {
                EvalResult x = evaluate(items[i], lookup, strict);
                if (!x.ok()) return x;
                acc = add ? acc + x.value() : acc * x.value();
            }
            // The test is on the accumulated double: a sum that overflows on the way stays
            // infinite and fails in strict mode even if later terms would have brought it back.
            return finite_or_fail(acc, strict);
        }
        case ExprKind::Pow: return evaluate_pow(e, lookup, strict);
        case ExprKind::Func: return evaluate_func(e, lookup, strict);
    }
    return EvalError::NoValue;
}

}  // namespace

// Here log(0) is minus infinity and 0 to the power -1 reports DivisionByZero.
EvalResult expr_evalf(const Expr& e, const SymbolLookup& lookup) { return evaluate(e, lookup, false); }

// Here both log(0) and 0 to the power -1 report NoValue.
EvalResult expr_to_f64(const Expr& e, const SymbolLookup& lookup) { return evaluate(e, lookup, true); }

}  // namespace qv
