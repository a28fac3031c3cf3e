// Symbolic values in the runtime: Expr and Poly values, the operator hook
// for them, the symbolic library calls ("N", "S", "sqrt", "sin", ...,
// "diff", "Poly", "sign", "prod") and the methods of Expr and Poly.
//
// Every Expr and Poly value is made by expr_value or poly_value, which
// first fill the runtime's entries for these kinds (truth value, text,
// conversion, equality, methods, JSON, the operator hooks), so the entries
// are set wherever such a value exists.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/value.h"
#include "symbolic/calculus.h"
#include "symbolic/expr.h"
#include "symbolic/poly.h"

namespace qv {

struct ExprBox final : Shared {
    Expr e;
    explicit ExprBox(Expr x) : e(std::move(x)) {}
};
struct PolyBox final : Shared {
    Poly p;
    explicit PolyBox(Poly x) : p(std::move(x)) {}
};

inline const Expr& expr_of(const PyValue& v) noexcept { return v.box_as<ExprBox>().e; }
inline const Poly& poly_of(const PyValue& v) noexcept { return v.box_as<PolyBox>().p; }

// Fills the runtime's entries for Expr and Poly (once per process).
void install_symbolic_runtime();

PyValue expr_value(Expr e);
PyValue poly_value(Poly p);

// Bool, Int, BigInt, finite Float, Fraction as a Number; an Expr as itself;
// nothing for everything else.
std::optional<Expr> to_exact_number(const PyValue& v);
// to_exact_number, plus a Poly as its expression; else Type
// "cannot use {} as an expression".
Expected<Expr> value_to_expr(const PyValue& v);
// The polynomial in `generator` that v equals, or nothing.
std::optional<Poly> value_to_poly(const PyValue& v, const SharedText& generator);

// The operator hook of + - * / and ** for Expr and Poly operands; nothing
// when neither operand is one.
HookResult symbolic_binary_op(const PyValue& a, const PyValue& b, std::string_view op);
// Unary minus of an Expr or a Poly.
HookResult symbolic_neg(const PyValue& a);

// The symbolic library function `name` applied to `args`.
PyResult sympy_call(std::string_view name, std::span<const PyValue> args);

// A copy of the first argument, or Type "sympy.{}() missing an argument".
PyResult first_argument(std::string_view function, std::span<const PyValue> args);
// A Str's text or a Symbol's name; else Type "a variable is expected".
Expected<SharedText> variable_name(const PyValue& v);
// Type "eval() needs a point".
PyError eval_needs_point();
// The pairs of a Dict for subs: (variable_name of key, value_to_expr of value).
Expected<SubstitutionList> subs_pairs_from_dict(const PyValue& dict);

// The methods of Expr (has, subs, diff, evalf, expand) and of Poly
// (degree, monic, diff, eval).
PyResult expr_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args);
PyResult poly_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args);

// Whether e contains x (structurally equal, or inside a power, function,
// sum or product; a sum is not searched for a sub-sum).
bool expr_has(const Expr& e, const Expr& x);

}  // namespace qv
