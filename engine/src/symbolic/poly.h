// Polynomials in one named generator with exact rational coefficients, and
// the reading of an expression as such a polynomial.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exact/exact.h"
#include "symbolic/expr.h"
#include "text/result.h"

namespace qv {

struct Poly {
    // Ascending: coeffs[i] is the coefficient of generator**i. Never ends
    // with a zero; the zero polynomial has none.
    std::vector<Rational> coeffs;
    SharedText generator;
    // Present only for a polynomial read from an expression whose
    // coefficients are not all numbers; then `coeffs` is empty. Ascending,
    // without trailing Number 0 entries.
    Rc<std::vector<Expr>> symbolic;

    bool has_symbolic() const noexcept { return static_cast<bool>(symbolic); }
    const std::string& generator_name() const noexcept { return *generator; }
};

// Why an expression is no polynomial with rational coefficients.
enum class PolyFail : uint8_t { NotPolynomial, NotRational };

// A polynomial, or the reason there is none.
using PolyOrFail = Result<Poly, PolyFail>;

// Largest exponent of the generator that an expression may carry.
inline constexpr int64_t kMaxPolyExponent = 512;

PolyOrFail expr_to_poly(const Expr& e, const SharedText& generator);
// The ascending coefficient expressions of e in the generator (possibly
// ending in zeros), or nothing when e is no polynomial in it.
std::optional<std::vector<Expr>> poly_coeff_exprs(const Expr& e, std::string_view generator);

// The distinct symbol names of e in the order first met (items in order,
// the base of a power before its exponent).
std::vector<std::string> free_symbols(const Expr& e);
bool expr_has_symbol(const Expr& e, std::string_view name);

std::vector<Expr> coeff_list_mul(const std::vector<Expr>& a, const std::vector<Expr>& b);

Poly poly_from_coeffs(std::vector<Rational> coeffs, SharedText generator);
std::vector<Rational> poly_clone_coeffs(const std::vector<Rational>& coeffs);

// Arithmetic; results take the generator of p, q lends only its coefficients.
Poly poly_add(const Poly& p, const Poly& q);
Poly poly_neg(const Poly& p);
Poly poly_mul(const Poly& p, const Poly& q);
Poly poly_pow(const Poly& p, uint64_t n);
Poly poly_monic(const Poly& p);
Poly poly_diff(const Poly& p);

// The exact value at x by Horner's rule; the value in doubles for a double x.
Rational poly_eval_exact(const Poly& p, const Rational& x);
double poly_eval_f64(const Poly& p, double x);

// The polynomial as the canonical sum of its non-zero terms.
Expr poly_as_expr(const Poly& p);

// A walk over the non-zero terms of a polynomial, lowest power first.
struct PolyTermCursor {
    const Poly* poly;
    size_t next = 0;
};
std::optional<Expr> poly_term_next(PolyTermCursor& cursor);

}  // namespace qv
