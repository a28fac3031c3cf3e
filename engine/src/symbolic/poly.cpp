// Polynomials over the rationals in one generator.
//
// The arithmetic is schoolbook on exact rationals: polynomials here are
// small, and their powers are bounded by the callers.
#include "symbolic/poly.h"

#include <algorithm>

namespace qv {

namespace {

// Reads expressions as dense ascending coefficient lists in one generator, computes with them and
// turns them back into expressions. poly_coeff_exprs combines lists of coefficient expressions
// while walking the tree, and expr_to_poly accepts such a list only if its entries are all
// numbers. The arithmetic ends in poly_from_coeffs, which trims trailing zeros. Other code here
// relies on that trimming: an empty list means the zero polynomial, and the last entry is the
// non-zero leading coefficient.
void trim(std::vector<Rational>& c) {
    while (!c.empty() && c.back().sign() == 0) c.pop_back();
}

void collect_symbols(const Expr& e, std::vector<std::string>& out) {
    switch (e.kind()) {
        case ExprKind::Symbol:
            // The linear search drops repeats and keeps the order in which names were first met.
            if (std::find(out.begin(), out.end(), e.name()) == out.end()) out.push_back(e.name());
            return;
        case ExprKind::Add:
        case ExprKind::Mul:
        case ExprKind::Pow:
            for (const Expr& x : e.items()) collect_symbols(x, out);
            return;
        case ExprKind::Func: collect_symbols(e.arg(), out); return;
        default: return;
    }
}

bool has_symbol(const Expr& e, std::string_view name) {
    switch (e.kind()) {
        case ExprKind::Symbol: return e.name() == name;
        case ExprKind::Add:
        case ExprKind::Mul:
        case ExprKind::Pow:
            for (const Expr& x : e.items())
                if (has_symbol(x, name)) return true;
            return false;
        case ExprKind::Func: return has_symbol(e.arg(), name);
        default: return false;
    }
}

}  // namespace

std::vector<std::string> free_symbols(const Expr& e) {
    std::vector<std::string> out;
    collect_symbols(e, out);
    return out;
}

// The same answer as a search of free_symbols, without building the list.
bool expr_has_symbol(const Expr& e, std::string_view name) { return has_symbol(e, name); }

// Entry i + j collects the products of entries i and j: {1, 1} times {2, 1} gives {2, 3, 1}. The
// result is not trimmed.
std::vector<Expr> coeff_list_mul(const std::vector<Expr>& a, const std::vector<Expr>& b) {
    // With two empty lists the unsigned size computed below would wrap around to a huge number.
    if (a.empty() || b.empty()) return {};
    std::vector<Expr> out(a.size() + b.size() - 1, Expr::integer(0));
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            out[i + j] = expr_add(std::move(out[i + j]), mul_pair(a[i], b[j]));
    return out;
}

// Other symbols count as constants, so y*x**2 read in x gives {0, 0, y}.
std::optional<std::vector<Expr>> poly_coeff_exprs(const Expr& e, std::string_view g) {
    // A part without the generator is a constant whatever its form, even sin(y) or 1/y. The
    // failures below therefore concern only parts that contain the generator.
    if (!expr_has_symbol(e, g)) return std::vector<Expr>{e};
    switch (e.kind()) {
        case ExprKind::Symbol: return std::vector<Expr>{Expr::integer(0), Expr::integer(1)};
        case ExprKind::Add: {
            std::vector<Expr> acc{Expr::integer(0)};
            for (const Expr& t : e.items()) {
                std::optional<std::vector<Expr>> tl = poly_coeff_exprs(t, g);
                if (!tl) return std::nullopt;
                // Terms differ in degree, so the accumulator grows to the longest list seen so far
                // before adding.
                if (tl->size() > acc.size()) acc.resize(tl->size(), Expr::integer(0));
                for (size_t k = 0; k < tl->size(); ++k) acc[k] = expr_add(std::move(acc[k]), std::move((*tl)[k]));
            }
            return acc;
        }
        case ExprKind::Mul: {
            std::vector<Expr> acc{Expr::integer(1)};
            for (const Expr& f : e.items()) {
                std::optional<std::vector<Expr>> fl = poly_coeff_exprs(f, g);
                if (!fl) return std::nullopt;
                acc = coeff_list_mul(acc, *fl);
            }
            return acc;
        }
        case ExprKind::Pow: {
            const Expr& p = e.exponent();
            // Also turns away a generator in the exponent, as in 2**x, because that exponent is no
            // integer number.
            if (!p.is_integer_number() || p.number().sign() < 0) return std::nullopt;
            std::optional<int64_t> n = p.number().num().to_i64();
            // Checked before the repeated multiplication below, whose cost grows with the
            // exponent. The bound applies to one power node at a time, not to the degree of a
            // whole product.
            if (!n || *n > kMaxPolyExponent) return std::nullopt;
            std::optional<std::vector<Expr>> bl = poly_coeff_exprs(e.base(), g);
            if (!bl) return std::nullopt;
            std::vector<Expr> acc{Expr::integer(1)};
            for (int64_t i = 0; i < *n; ++i) acc = coeff_list_mul(acc, *bl);
            return acc;
        }
        default: return std::nullopt;
    }
}

// Keeps two failures apart: sin(x) read in x is NotPolynomial, while y*x has the coefficient y and
// is NotRational.
PolyOrFail expr_to_poly(const Expr& e, const SharedText& g) {
    std::optional<std::vector<Expr>> cl = poly_coeff_exprs(e, *g);
    if (!cl) return PolyFail::NotPolynomial;
    std::vector<Rational> coeffs;
    coeffs.reserve(cl->size());
    for (const Expr& c : *cl) {
        // Constants such as pi are not number nodes, so pi*x is turned away here too.
        if (!c.is_number()) return PolyFail::NotRational;
        coeffs.push_back(c.number());
    }
    return poly_from_coeffs(std::move(coeffs), g);
}

// Leaves the symbolic list unset, so has_symbolic is false for the result.
Poly poly_from_coeffs(std::vector<Rational> coeffs, SharedText g) {
    trim(coeffs);
    return Poly{std::move(coeffs), std::move(g), {}};
}

std::vector<Rational> poly_clone_coeffs(const std::vector<Rational>& c) { return c; }

Poly poly_add(const Poly& p, const Poly& q) {
    const size_t n = std::max(p.coeffs.size(), q.coeffs.size());
    std::vector<Rational> c(n);
    for (size_t i = 0; i < n; ++i) {
        if (i < p.coeffs.size()) c[i] = c[i] + p.coeffs[i];
        if (i < q.coeffs.size()) c[i] = c[i] + q.coeffs[i];
    }
    // Leading terms may cancel: x + 1 plus -x + 1 gives {2, 0}, which is trimmed to {2}.
    return poly_from_coeffs(std::move(c), p.generator);
}

Poly poly_neg(const Poly& p) {
    std::vector<Rational> c;
    c.reserve(p.coeffs.size());
    for (const Rational& x : p.coeffs) c.push_back(-x);
    return poly_from_coeffs(std::move(c), p.generator);
}

Poly poly_mul(const Poly& p, const Poly& q) {
    if (p.coeffs.empty() || q.coeffs.empty()) return poly_from_coeffs({}, p.generator);
    std::vector<Rational> c(p.coeffs.size() + q.coeffs.size() - 1);
    for (size_t i = 0; i < p.coeffs.size(); ++i)
        for (size_t j = 0; j < q.coeffs.size(); ++j) c[i + j] = c[i + j] + p.coeffs[i] * q.coeffs[j];
    return poly_from_coeffs(std::move(c), p.generator);
}

// The product starts at 1, so a power of 0 gives 1 even for the zero polynomial.
Poly poly_pow(const Poly& p, uint64_t n) {
    Poly acc = poly_from_coeffs({Rational(ExactInt(1))}, p.generator);
    for (uint64_t i = 0; i < n; ++i) {
        acc = poly_mul(acc, p);
        if (acc.coeffs.empty()) break;  // zero stays zero
    }
    return acc;
}

Poly poly_monic(const Poly& p) {
    if (p.coeffs.empty()) return poly_from_coeffs({}, p.generator);
    // The divisor cannot be zero, because coefficient lists are trimmed and the empty one has
    // already returned. For 2*x + 4 the inverse is 1/2 and the result is x + 2.
    const Rational inv = Rational(ExactInt(1)) / p.coeffs.back();
    std::vector<Rational> c;
    c.reserve(p.coeffs.size());
    for (const Rational& x : p.coeffs) c.push_back(x * inv);
    return poly_from_coeffs(std::move(c), p.generator);
}

// Moves the entries down one place and multiplies by the old power: {5, 3, 2} becomes {3, 4}.
// Constants and zero give the zero polynomial.
Poly poly_diff(const Poly& p) {
    if (p.coeffs.size() < 2) return poly_from_coeffs({}, p.generator);
    std::vector<Rational> c;
    c.reserve(p.coeffs.size() - 1);
    for (size_t i = 0; i + 1 < p.coeffs.size(); ++i)
        c.push_back(p.coeffs[i + 1] * Rational(ExactInt(static_cast<int64_t>(i + 1))));
    return poly_from_coeffs(std::move(c), p.generator);
}

Rational poly_eval_exact(const Poly& p, const Rational& x) {
    Rational acc;
    // Runs from the highest power down; {1, 2, 3} at 2 goes 3, 8, 17. Decrementing inside the test
    // lets the unsigned index reach 0 without wrapping, and an empty list gives 0.
    for (size_t i = p.coeffs.size(); i-- > 0;) acc = acc * x + p.coeffs[i];
    return acc;
}

double poly_eval_f64(const Poly& p, double x) {
    double acc = 0.0;
    // Coefficients are rounded to double before use, so the result can differ from the rounded
    // exact value.
    for (size_t i = p.coeffs.size(); i-- > 0;) acc = acc * x + p.coeffs[i].to_double();
    return acc;
}

// The cursor only borrows its polynomial, which must outlive the walk. After the last term further
// calls keep returning nothing.
std::optional<Expr> poly_term_next(PolyTermCursor& cursor) {
    const std::vector<Rational>& c = cursor.poly->coeffs;
    while (cursor.next < c.size() && c[cursor.next].sign() == 0) ++cursor.next;
    if (cursor.next >= c.size()) return std::nullopt;
    const size_t i = cursor.next++;
    return mul_pair(Expr::number(c[i]),
                    expr_pow(Expr::symbol(cursor.poly->generator), Expr::integer(static_cast<int64_t>(i))));
}

Expr poly_as_expr(const Poly& p) {
    std::vector<Expr> terms;
    // Must come before the numeric walk: a symbolic polynomial has empty coeffs and would
    // otherwise turn into an empty sum.
    if (p.has_symbolic()) {
        // The coefficient expressions times the powers of the generator.
        const std::vector<Expr>& c = *p.symbolic;
        for (size_t i = 0; i < c.size(); ++i) {
            if (c[i].is_zero()) continue;
            terms.push_back(mul_pair(c[i], expr_pow(Expr::symbol(p.generator), Expr::integer(static_cast<int64_t>(i)))));
        }
        return add_from_terms(std::move(terms));
    }
    PolyTermCursor cursor{&p, 0};
    while (std::optional<Expr> t = poly_term_next(cursor)) terms.push_back(std::move(*t));
    return add_from_terms(std::move(terms));
}

}  // namespace qv
