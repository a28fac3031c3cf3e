// Canonical sums and products.
//
// Numbers combine exactly, like terms are collected through an ordered map
// keyed by the node order, equal bases combine their exponents, and a
// coefficient is distributed over a lone sum. Neither constructor fails:
// undefined results are the values nan and zoo.
#include <algorithm>
#include <map>

#include "symbolic/expr.h"

namespace qv {

namespace {

// The order compares kinds first and Number is the lowest kind, so a numeric item ends up at the
// front, the one place where split_coefficient looks for it.
void stable_sort_exprs(std::vector<Expr>& v) {
    std::stable_sort(v.begin(), v.end(), ExprLess{});
}

}  // namespace

// Gives the key under which add_from_terms collects a term: 6 splits into (6, 1), 3*x*y into (3,
// x*y) and a bare x into (1, x).
std::pair<Rational, Expr> split_coefficient(const Expr& t) {
    if (t.is_number()) return {t.number(), Expr::integer(1)};
    if (t.is(ExprKind::Mul) && !t.items().empty() && t.items().front().is_number()) {
        const auto& f = t.items();
        // With one factor left, that factor itself is the rest. Wrapped in a one-item product it
        // would not compare equal to a bare x, and 3x + x would not combine.
        if (f.size() == 2) return {f[0].number(), f[1]};
        // Dropping the first factor leaves the others in sorted order, so the raw constructor is
        // enough.
        return {f[0].number(), Expr::raw_mul(std::vector<Expr>(f.begin() + 1, f.end()))};
    }
    return {Rational(ExactInt(1)), t};
}

// The reverse of split_coefficient. A product is extended by simply putting c in front, so t must
// not carry a numeric coefficient of its own.
Expr coeff_times_term(Rational c, Expr t) {
    if (c.sign() == 0) return Expr::integer(0);
    if (t.is_one()) return Expr::number(std::move(c));
    if (c.is_one()) return t;
    if (t.is(ExprKind::Add)) return add_from_terms(distribute_coeff(c, t.items()));
    std::vector<Expr> factors;
    factors.push_back(Expr::number(std::move(c)));
    if (t.is(ExprKind::Mul)) {
        factors.insert(factors.end(), t.items().begin(), t.items().end());
    } else {
        factors.push_back(std::move(t));
    }
    return Expr::raw_mul(std::move(factors));
}

// Each term goes through mul_from_factors so that its own coefficient merges: 2 over 3x + 1 gives
// 6x and 2.
std::vector<Expr> distribute_coeff(const Rational& c, const std::vector<Expr>& terms) {
    std::vector<Expr> out;
    out.reserve(terms.size());
    for (const Expr& t : terms) out.push_back(mul_from_factors({Expr::number(c), t}));
    return out;
}

// Flattens nested sums, settles undefined values, adds up coefficients per distinct rest, and then
// rebuilds and sorts. For 2x + 3 + x - 3 the numbers cancel, x collects 3, and the result is the
// single term 3x.
Expr add_from_terms(std::vector<Expr> terms) {
    std::vector<Expr> flat;
    flat.reserve(terms.size());
    for (Expr& t : terms) {
        if (t.is(ExprKind::Add)) {
            // One level is enough, since a canonical sum holds no sum among its terms.
            flat.insert(flat.end(), t.items().begin(), t.items().end());
        } else {
            flat.push_back(std::move(t));
        }
    }
    // This must precede the collecting step, where two infinities would merge into one term with
    // coefficient 2. A nan wins over everything, two infinities give nan, and one absorbs all
    // finite terms.
    size_t infinities = 0;
    for (const Expr& t : flat) {
        if (t.is(ExprKind::NaN)) return Expr::nan();
        if (t.is(ExprKind::ComplexInfinity)) ++infinities;
    }
    if (infinities >= 2) return Expr::nan();
    if (infinities == 1) return Expr::complex_infinity();

    Rational numeric;
    std::map<Expr, Rational, ExprLess> collected;
    for (const Expr& t : flat) {
        if (t.is_number()) {
            numeric = numeric + t.number();
            continue;
        }
        auto [c, rest] = split_coefficient(t);
        auto it = collected.find(rest);
        if (it == collected.end()) {
            collected.emplace(std::move(rest), std::move(c));
        } else {
            it->second = it->second + c;
        }
    }
    std::vector<Expr> out;
    out.reserve(collected.size() + 1);
    if (numeric.sign() != 0) out.push_back(Expr::number(std::move(numeric)));
    for (auto& [key, c] : collected) {
        if (c.sign() != 0) out.push_back(coeff_times_term(c, key));
    }
    if (out.empty()) return Expr::integer(0);
    if (out.size() == 1) return std::move(out.front());
    // The map is ordered by the rest without its coefficient, which can differ from the order of
    // whole terms: y comes before z, but 2*y is a product and sorts after the symbol z.
    stable_sort_exprs(out);
    return Expr::raw_add(std::move(out));
}

// Flattens nested products, settles undefined values and zeros, gathers the exponents of each
// base, and raises each base to their sum: x * x^2 stores 1 and 2 under x and gives x^3.
Expr mul_from_factors(std::vector<Expr> factors) {
    std::vector<Expr> flat;
    flat.reserve(factors.size());
    for (Expr& f : factors) {
        if (f.is(ExprKind::Mul)) {
            flat.insert(flat.end(), f.items().begin(), f.items().end());
        } else {
            flat.push_back(std::move(f));
        }
    }
    // The flags are judged only after the full scan, so the outcome does not depend on factor
    // order: nan comes first, then infinity times zero as nan, then infinity, then zero.
    bool has_infinity = false, has_zero = false;
    for (const Expr& f : flat) {
        if (f.is(ExprKind::NaN)) return Expr::nan();
        if (f.is(ExprKind::ComplexInfinity)) has_infinity = true;
        if (f.is_zero()) has_zero = true;
    }
    if (has_infinity) return has_zero ? Expr::nan() : Expr::complex_infinity();
    if (has_zero) return Expr::integer(0);

    Rational coeff(ExactInt(1));
    std::map<Expr, std::vector<Expr>, ExprLess> powers;
    auto add_power = [&](const Expr& base, const Expr& exponent) {
        auto it = powers.find(base);
        if (it == powers.end()) {
            powers.emplace(base, std::vector<Expr>{exponent});
        } else {
            it->second.push_back(exponent);
        }
    };
    for (const Expr& f : flat) {
        if (f.is_number()) {
            coeff = coeff * f.number();
        } else if (f.is(ExprKind::Pow)) {
            add_power(f.base(), f.exponent());
        } else if (f.is(ExprKind::Func) && f.func() == FuncKind::Exp) {
            // exp(x) and E are both powers of e, so they combine.
            add_power(Expr::e(), f.arg());
        } else {
            add_power(f, Expr::integer(1));
        }
    }
    std::vector<Expr> out;
    out.reserve(powers.size());
    for (auto& [base, exponents] : powers) {
        Expr p = expr_pow(base, add_from_terms(std::move(exponents)));
        // Summed exponents can turn a power into a number, as when sqrt(2) * sqrt(2) becomes 2^1.
        // Such numbers, also those inside a returned product, go into coeff so that the result has
        // at most one numeric factor.
        if (p.is_number()) {
            coeff = coeff * p.number();
        } else if (p.is(ExprKind::Mul)) {
            for (const Expr& g : p.items()) {
                if (g.is_number()) {
                    coeff = coeff * g.number();
                } else {
                    out.push_back(g);
                }
            }
        } else if (p.is(ExprKind::ComplexInfinity)) {
            return Expr::complex_infinity();
        } else {
            out.push_back(std::move(p));
        }
    }
    if (coeff.sign() == 0) return Expr::integer(0);
    stable_sort_exprs(out);
    if (out.empty()) return Expr::number(std::move(coeff));
    if (out.size() == 1) {
        if (coeff.is_one()) return std::move(out.front());
        // A coefficient is distributed only when the sum is the sole other factor: 2*(x+1) becomes
        // 2x + 2, but 2*x*(x+1) stays a product.
        if (out.front().is(ExprKind::Add)) return add_from_terms(distribute_coeff(coeff, out.front().items()));
        return Expr::raw_mul({Expr::number(std::move(coeff)), std::move(out.front())});
    }
    // Inserting at the front after sorting keeps the order, because numbers sort before all other
    // kinds. A coefficient of 1 is left out, so x*y has one form only.
    if (!coeff.is_one()) out.insert(out.begin(), Expr::number(std::move(coeff)));
    return Expr::raw_mul(std::move(out));
}

Expr mul_pair(Expr a, Expr b) {
    std::vector<Expr> v;
    v.reserve(2);
    v.push_back(std::move(a));
    v.push_back(std::move(b));
    return mul_from_factors(std::move(v));
}

// Negation is a product with -1, so a sum is negated term by term: -(x+1) becomes -x - 1.
Expr expr_neg(Expr x) { return mul_pair(Expr::integer(-1), std::move(x)); }

Expr expr_add(Expr a, Expr b) {
    std::vector<Expr> v;
    v.reserve(2);
    v.push_back(std::move(a));
    v.push_back(std::move(b));
    return add_from_terms(std::move(v));
}

Expr expr_sub(Expr a, Expr b) { return expr_add(std::move(a), expr_neg(std::move(b))); }

}  // namespace qv
