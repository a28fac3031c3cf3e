// Symbolic values in the runtime: conversions, the operator hook, the
// symbolic library calls and the methods of Expr and Poly values.
#include "symbolic/pysym.h"

#include <array>
#include <cmath>
#include <limits>
#include <mutex>

#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/json_form.h"
#include "runtime/kind_hooks.h"
#include "runtime/methods.h"
#include "runtime/ops.h"
#include "runtime/text.h"
#include "symbolic/expr_text.h"
#include "symbolic/sympify.h"

namespace qv {

// ---- conversions ----

std::optional<Expr> to_exact_number(const PyValue& v) {
    // A Bool counts as 0 or 1, so True can take part in symbolic arithmetic. Each accepted kind
    // but Expr ends up as an integer or rational Number, with no rounding step here.
    switch (v.tag()) {
        case Tag::Bool: return Expr::integer(v.as_bool() ? 1 : 0);
        case Tag::Int: return Expr::integer(v.as_int());
        case Tag::BigInt: return Expr::number(Rational(v.as_bigint()));
        case Tag::Float: {
            // Infinity and NaN have no ratio of integers, so they are turned away before
            // float_as_ratio. A finite value such as 0.5 becomes the Number 1/2.
            if (!std::isfinite(v.as_float())) return std::nullopt;
            Expected<Rational> q = float_as_ratio(v.as_float());
            if (!q.ok()) return std::nullopt;
            return Expr::number(std::move(q.value()));
        }
        case Tag::Fraction: return Expr::number(v.as_fraction());
        case Tag::Expr: return expr_of(v);
        default: return std::nullopt;
    }
}

Expected<Expr> value_to_expr(const PyValue& v) {
    // Poly is handled first because to_exact_number gives nothing for it. A failure below
    // therefore means that v is neither symbolic nor an exact number.
    if (v.is(Tag::Poly)) return poly_as_expr(poly_of(v));
    if (std::optional<Expr> e = to_exact_number(v)) return std::move(*e);
    return type_error("cannot use " + std::string(type_name(v)) + " as an expression");
}

std::optional<Poly> value_to_poly(const PyValue& v, const SharedText& g) {
    if (v.is(Tag::Poly)) {
        const Poly& p = poly_of(v);
        // A polynomial with symbolic coefficients has no rational form: it
        // takes part in arithmetic as an expression.
        if (p.generator_name() != *g || p.has_symbolic()) return std::nullopt;
        return p;
    }
    // Plain numbers become constant polynomials in g, while an Expr qualifies only if expr_to_poly
    // accepts it. Both kinds of PolyFail end as nothing, which lets the caller fall back to
    // expression arithmetic.
    std::optional<Expr> e = to_exact_number(v);
    if (!e) return std::nullopt;
    PolyOrFail r = expr_to_poly(*e, g);
    if (Poly* p = std::get_if<Poly>(&r)) return std::move(*p);
    return std::nullopt;
}

PyValue expr_value(Expr e) {
    install_symbolic_runtime();
    // Tag and box type must match, because expr_of reads an ExprBox out of a value tagged Expr.
    // The same pairing holds for Poly and PolyBox below.
    return PyValue::adopt(Tag::Expr, new ExprBox(std::move(e)));
}

PyValue poly_value(Poly p) {
    install_symbolic_runtime();
    return PyValue::adopt(Tag::Poly, new PolyBox(std::move(p)));
}

// ---- the operator hook ----

namespace {

// Takes both operands already converted. The final return handles whatever is not + - * or / as a
// power, so callers must pass only the five operators of the hook.
PyResult expression_operation(Expr a, Expr b, std::string_view op) {
    if (op == "+") return expr_value(expr_add(std::move(a), std::move(b)));
    if (op == "-") return expr_value(expr_sub(std::move(a), std::move(b)));
    if (op == "*") return expr_value(mul_pair(std::move(a), std::move(b)));
    if (op == "/") {
        // A zero divisor is answered here with complex infinity, so it raises no error and
        // expr_div is not reached.
        if (b.is_zero()) return expr_value(Expr::complex_infinity());
        return expr_value(expr_div(std::move(a), std::move(b)));
    }
    return expr_value(expr_pow(std::move(a), std::move(b)));
}

bool is_symbolic(const PyValue& v) { return v.is(Tag::Expr) || v.is(Tag::Poly); }

}  // namespace

// Tries polynomial arithmetic first and falls back to expressions. A Poly in x plus a Poly in y
// takes g = x, value_to_poly refuses the second for its other generator, and both are then added
// as expressions. An empty result tells the caller that neither operand is symbolic.
HookResult symbolic_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
    if (!is_symbolic(a) && !is_symbolic(b)) return std::nullopt;
    if (a.is(Tag::Poly) || b.is(Tag::Poly)) {
        // g refers into an operand's box, so it stays valid only while a and b do. When both
        // operands are Poly values, the left one decides the generator.
        const SharedText& g = a.is(Tag::Poly) ? poly_of(a).generator : poly_of(b).generator;
        if (op == "+" || op == "-" || op == "*") {
            std::optional<Poly> pa = value_to_poly(a, g);
            // b is converted only if a was, since one failure is enough to send the pair to the
            // expression path.
            std::optional<Poly> pb = pa ? value_to_poly(b, g) : std::nullopt;
            if (pa && pb) {
                if (op == "+") return PyResult(poly_value(poly_add(*pa, *pb)));
                if (op == "-") return PyResult(poly_value(poly_add(*pa, poly_neg(*pb))));
                return PyResult(poly_value(poly_mul(*pa, *pb)));
            }
        } else if (op != "/" && a.is(Tag::Poly) && !poly_of(a).has_symbolic()) {
            // Only a rational Poly as the base gets here. The exponent must be a whole number from
            // 0 to kMaxPolyExponent. The range is checked before the result of to_i64 is
            // dereferenced and cast to unsigned, so -1 or a larger exponent goes on as an
            // expression power.
            std::optional<Expr> n = to_exact_number(b);
            if (n && n->is_integer_number() && n->number().sign() >= 0 &&
                Rational::compare(n->number(), Rational(ExactInt(kMaxPolyExponent))) <= 0) {
                return PyResult(poly_value(poly_pow(poly_of(a), static_cast<uint64_t>(*n->number().num().to_i64()))));
            }
        }
        // Reached for division, for powers not taken above and for operands that do not fit one
        // rational polynomial. The left operand is converted first, so its error wins if both are
        // unusable.
        Expected<Expr> ea = value_to_expr(a);
        if (!ea.ok()) return PyResult(std::move(ea.error()));
        Expected<Expr> eb = value_to_expr(b);
        if (!eb.ok()) return PyResult(std::move(eb.error()));
        return expression_operation(ea.take(), eb.take(), op);
    }
    // No Poly is left at this point, so to_exact_number covers each usable operand. A string or a
    // Float infinity beside an Expr gives the unsupported operand error, not the conversion error
    // of the Poly path.
    std::optional<Expr> ea = to_exact_number(a);
    std::optional<Expr> eb = to_exact_number(b);
    if (!ea || !eb) return PyResult(unsupported_operand(op));
    return expression_operation(std::move(*ea), std::move(*eb), op);
}

HookResult symbolic_neg(const PyValue& a) {
    if (a.is(Tag::Expr)) return PyResult(expr_value(expr_neg(expr_of(a))));
    if (a.is(Tag::Poly)) {
        const Poly& p = poly_of(a);
        if (!p.has_symbolic()) return PyResult(poly_value(poly_neg(p)));
        // With symbolic coefficients the rational list stays empty, so each entry of the symbolic
        // list is negated into a new vector. The operand's own list is left unchanged.
        std::vector<Expr> negated;
        for (const Expr& c : *p.symbolic) negated.push_back(expr_neg(c));
        return PyResult(poly_value(Poly{{}, p.generator, Rc<std::vector<Expr>>(std::move(negated))}));
    }
    return std::nullopt;
}

// ---- small shared operations ----

PyResult first_argument(std::string_view function, std::span<const PyValue> args) {
    if (args.empty()) return type_error("sympy." + std::string(function) + "() missing an argument");
    return args[0];
}

Expected<SharedText> variable_name(const PyValue& v) {
    // A Str is taken as it stands, with no check that it spells an identifier. An Expr must be a
    // bare Symbol, so x passes and x + 1 does not.
    if (v.is(Tag::Str)) return SharedText(v.as_str());
    if (v.is(Tag::Expr) && expr_of(v).is(ExprKind::Symbol)) return expr_of(v).name_ref();
    return type_error("a variable is expected");
}

PyError eval_needs_point() { return type_error("eval() needs a point"); }

Expected<SubstitutionList> subs_pairs_from_dict(const PyValue& dict) {
    // Pairs keep the dict's iteration order, and the first bad key or value ends the work with its
    // error. The keys "x" and Symbol x are different values with the same name, so both pairs are
    // kept.
    SubstitutionList pairs;
    for (const auto& [key, value] : dict.dict_items()) {
        Expected<SharedText> name = variable_name(key);
        if (!name.ok()) return std::move(name.error());
        Expected<Expr> e = value_to_expr(value);
        if (!e.ok()) return std::move(e.error());
        pairs.emplace_back(name.take(), e.take());
    }
    return pairs;
}

bool expr_has(const Expr& e, const Expr& x) {
    // The whole expression is compared before its parts, so an expression contains itself.
    // Numbers, symbols and other leaves are settled by this test alone.
    if (expr_equal(e, x)) return true;
    switch (e.kind()) {
        case ExprKind::Add:
        case ExprKind::Mul:
        case ExprKind::Pow:
            for (const Expr& item : e.items())
                if (expr_has(item, x)) return true;
            return false;
        case ExprKind::Func: return expr_has(e.arg(), x);
        default: return false;
    }
}

// ---- the symbolic library ----

namespace {

PyResult call_n(std::span<const PyValue> args) {
    PyResult x = first_argument("N", args);
    if (!x.ok()) return x;
    const PyValue& v = x.value();
    // Int and Float skip the expression route. This matters for a Float infinity or NaN, which
    // value_to_expr would reject with a type error.
    if (v.is(Tag::Int) || v.is(Tag::Float)) {
        Expected<double> d = to_f64(v);
        if (!d.ok()) return std::move(d.error());
        return PyValue::real(*d);
    }
    Expected<Expr> e = value_to_expr(v);
    if (!e.ok()) return std::move(e.error());
    EvalResult r = expr_evalf(*e, no_symbol_values());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (r.ok()) return PyValue::real(r.value());
    // A failed evaluation is still a result, not an error. A value that is not real becomes a
    // complex NaN, and any other failure becomes a real NaN.
    if (r.error() == EvalError::NotReal) return PyValue::complex(nan, nan);
    return PyValue::real(nan);
}

PyResult call_s(std::span<const PyValue> args) {
    PyResult x = first_argument("S", args);
    if (!x.ok()) return x;
    const PyValue& v = x.value();
    if (v.is(Tag::Str)) {
        SympifyResult r = sympify_text(v.as_str());
        if (!r.ok()) return value_error(r.error());
        return expr_value(r.value());
    }
    // A Poly is returned unchanged, because value_to_expr would flatten it into an expression and
    // lose its generator.
    if (v.is(Tag::Poly)) return v;
    Expected<Expr> e = value_to_expr(v);
    if (!e.ok()) return std::move(e.error());
    return expr_value(e.take());
}

// The derivative `count` times. A run of derivatives that returns to an
// earlier one repeats from there, so only the remainder of the cycle is
// taken; every other round ticks the work budget.
PyResult repeated_diff(Expr e, std::string_view x, uint64_t count) {
    // Trace for the 10th derivative of sin(x): rounds 1 to 3 give cos, -sin and -cos, and round 4
    // gives sin with 6 left. It equals recent[2], so the period is 4 and 6 % 4 = 2 rounds remain,
    // ending at -sin(x).
    std::array<Expr, 4> recent;  // recent[k]: the derivative k+1 rounds back
    size_t known = 0;
    while (count > 0) {
        // The count can be as large as the uint64_t maximum, so the budget is what stops a run of
        // derivatives that neither repeats nor reaches zero.
        if (!count_work_step()) return work_limit_error();
        Expr d = expr_diff(e, x);
        --count;
        // With e the previous derivative and recent[k] the one k+1 rounds
        // before it, d equal to recent[k] repeats with period k+2.
        for (size_t k = 0; k < known; ++k) {
            if (expr_equal(d, recent[k])) {
                // The remaining count drops below the period. Four stored entries let the loop
                // find periods 2 to 5, and period 1 is the test against e below.
                count %= k + 2;
                break;
            }
        }
        if (expr_equal(d, e)) count = 0;  // a fixed point
        // Entries shift from the oldest end so that none is overwritten before it has moved. e
        // must be stored in recent before d replaces it, and both comparisons must come before
        // these moves.
        for (size_t k = recent.size() - 1; k > 0; --k) recent[k] = std::move(recent[k - 1]);
        recent[0] = std::move(e);
        known = std::min(known + 1, recent.size());
        e = std::move(d);
        // Each further derivative of zero is zero. The 100th derivative of x**3 therefore stops
        // after four rounds.
        if (e.is_zero()) break;
    }
    return expr_value(std::move(e));
}

PyResult call_diff(std::span<const PyValue> args) {
    PyResult f = first_argument("diff", args);
    if (!f.ok()) return f;
    Expected<Expr> e = value_to_expr(f.value());
    if (!e.ok()) return std::move(e.error());
    if (args.size() < 2) return type_error("diff() needs a variable");
    Expr current = e.take();
    size_t i = 1;
    // Arguments after the expression are read as a variable with an optional count. diff(f, x, 2,
    // y) differentiates twice by x, then once by y, each step starting from the previous result.
    while (i < args.size()) {
        Expected<SharedText> var = variable_name(args[i]);
        if (!var.ok()) return std::move(var.error());
        ++i;
        uint64_t count = 1;
        if (i < args.size() && (args[i].is(Tag::Int) || args[i].is(Tag::Float))) {
            Expected<double> d = to_f64(args[i]);
            if (!d.ok()) return std::move(d.error());
            // The count is cut toward zero, so 2.7 means 2. Negative counts and NaN mean no
            // derivative at all.
            const double t = std::trunc(*d);
            if (std::isnan(t) || t < 0) {
                count = 0;
            } else if (t >= 18446744073709551615.0) {
                count = std::numeric_limits<uint64_t>::max();
            } else {
                count = static_cast<uint64_t>(t);
            }
            ++i;
        }
        PyResult r = repeated_diff(std::move(current), **var, count);
        if (!r.ok()) return r;
        current = expr_of(r.value());
    }
    return expr_value(std::move(current));
}

PyResult call_poly(std::span<const PyValue> args) {
    PyResult x = first_argument("Poly", args);
    if (!x.ok()) return x;
    if (args.size() < 2) return unsupported("Poly without a generator");
    Expected<SharedText> g = variable_name(args[1]);
    if (!g.ok()) return std::move(g.error());
    const PyValue& v = x.value();
    if (v.is(Tag::Poly)) {
        Poly p = poly_of(v);
        p.generator = g.take();
        return poly_value(std::move(p));
    }
    Expected<Expr> e = value_to_expr(v);
    if (!e.ok()) return std::move(e.error());
    PolyOrFail r = expr_to_poly(*e, *g);
    if (Poly* p = std::get_if<Poly>(&r)) return poly_value(std::move(*p));
    // NotPolynomial means that e is no polynomial in g at all. Any other failure goes on to the
    // symbolic coefficient list below.
    if (std::get<PolyFail>(r) == PolyFail::NotPolynomial) return other_error("PolynomialError");
    // The dereference relies on poly_coeff_exprs succeeding whenever expr_to_poly failed for a
    // reason other than NotPolynomial. The last entry is the leading coefficient, so trailing
    // zeros are dropped to keep the degree equal to size minus one.
    std::vector<Expr> coeffs = *poly_coeff_exprs(*e, **g);
    while (!coeffs.empty() && coeffs.back().is_zero()) coeffs.pop_back();
    return poly_value(Poly{{}, g.take(), Rc<std::vector<Expr>>(std::move(coeffs))});
}

PyResult call_sign(std::span<const PyValue> args) {
    PyResult x = first_argument("sign", args);
    if (!x.ok()) return x;
    std::optional<Expr> e = to_exact_number(x.value());
    if (!e) return type_error("sign() of this value");
    // A Number gives its sign exactly from the rational. Other expressions are evaluated as
    // doubles with no symbol values, and a failed evaluation is reported as unsupported.
    if (e->is_number()) return expr_value(Expr::integer(e->number().sign()));
    EvalResult r = expr_evalf(*e, no_symbol_values());
    if (!r.ok()) return unsupported("sign");
    const double v = r.value();
    return expr_value(Expr::integer(v > 0 ? 1 : v < 0 ? -1 : 0));
}

PyResult call_prod(std::span<const PyValue> args) {
    PyResult x = first_argument("prod", args);
    if (!x.ok()) return x;
    ItemsResult items = iter_items(x.value());
    if (!items.ok()) return std::move(items.error());
    // Starting from an Expr makes the product of an empty sequence the symbolic 1. Each factor
    // goes through op_mul, and the first failing product ends the loop with its error.
    PyValue acc = expr_value(Expr::integer(1));
    for (const PyValue& item : *items) {
        PyResult r = op_mul(acc, item);
        if (!r.ok()) return r;
        acc = r.take();
    }
    return acc;
}

}  // namespace

PyResult sympy_call(std::string_view name, std::span<const PyValue> args) {
    if (name == "N") return call_n(args);
    if (name == "S") return call_s(args);
    if (name == "diff") return call_diff(args);
    if (name == "Poly") return call_poly(args);
    if (name == "sign") return call_sign(args);
    if (name == "prod") return call_prod(args);
    // sqrt has no FuncKind of its own here and is matched by name. An unknown name is reported
    // before the arguments are looked at, and kind is dereferenced only after sqrt is ruled out.
    const bool is_sqrt = name == "sqrt";
    std::optional<FuncKind> kind = func_kind_from_name(name);
    if (!is_sqrt && !kind) return unsupported("sympy." + std::string(name));
    PyResult x = first_argument(name, args);
    if (!x.ok()) return x;
    Expected<Expr> e = value_to_expr(x.value());
    if (!e.ok()) return std::move(e.error());
    if (is_sqrt) return expr_value(expr_sqrt(e.take()));
    return expr_value(func_apply(*kind, e.take()));
}

// ---- methods ----

PyResult expr_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args) {
    const Expr& e = expr_of(receiver);
    if (name == "has") {
        // One match is enough. Arguments that are not Expr values are passed over, so calling it
        // with no arguments gives False.
        for (const PyValue& a : args)
            if (a.is(Tag::Expr) && expr_has(e, expr_of(a))) return PyValue::boolean(true);
        return PyValue::boolean(false);
    }
    if (name == "subs") {
        if (args.empty()) return type_error(".subs() missing an argument");
        // The dict form and the form with a variable and a value both fill this list, so expr_subs
        // sees one shape of input.
        SubstitutionList pairs;
        if (args.size() == 1) {
            if (!args[0].is(Tag::Dict)) return type_error("subs() arguments");
            Expected<SubstitutionList> p = subs_pairs_from_dict(args[0]);
            if (!p.ok()) return std::move(p.error());
            pairs = p.take();
        } else {
            Expected<SharedText> var = variable_name(args[0]);
            if (!var.ok()) return std::move(var.error());
            Expected<Expr> value = value_to_expr(args[1]);
            if (!value.ok()) return std::move(value.error());
            pairs.emplace_back(var.take(), value.take());
        }
        return expr_value(expr_subs(e, pairs));
    }
    if (name == "diff") {
        // The receiver is put in front of the arguments, so f.diff(x, 2) runs as diff(f, x, 2) and
        // follows the same rules for counts.
        std::vector<PyValue> all;
        all.reserve(args.size() + 1);
        all.push_back(receiver);
        all.insert(all.end(), args.begin(), args.end());
        return sympy_call("diff", all);
    }
    if (name == "evalf") return sympy_call("N", std::span<const PyValue>(&receiver, 1));
    if (name == "expand") return expr_value(expr_expand(e));
    return unsupported("expression method ." + std::string(name));
}

PyResult poly_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args) {
    const Poly& p = poly_of(receiver);
    if (name == "degree") {
        // The symbolic list is checked first because the rational one is empty in that case. For
        // rational coefficients, x**2 + 1 holds three entries and has degree 2, while the zero
        // polynomial has none and gives minus infinity as a Float.
        if (p.has_symbolic()) return PyValue::integer(static_cast<int64_t>(p.symbolic->size()) - 1);
        if (p.coeffs.empty()) return PyValue::real(-std::numeric_limits<double>::infinity());
        return PyValue::integer(static_cast<int64_t>(p.coeffs.size()) - 1);
    }
    // The methods below read only the rational coefficients, so this check must stay ahead of
    // them.
    if (p.has_symbolic()) return unsupported("method ." + std::string(name) + " of a polynomial with irrational coefficients");
    if (name == "monic") return poly_value(poly_monic(p));
    if (name == "diff") return poly_value(poly_diff(p));
    if (name == "eval") {
        if (args.empty()) return eval_needs_point();
        const PyValue& x = args[0];
        // The kind of the point decides the kind of the result. For x**2 + 1, the Int 3 gives the
        // exact Expr 10 and the Float 3.0 gives the Float 10.0. A point with no Number form goes
        // through to_f64.
        if (!x.is(Tag::Float)) {
            std::optional<Expr> n = to_exact_number(x);
            if (n && n->is_number()) return expr_value(Expr::number(poly_eval_exact(p, n->number())));
        }
        Expected<double> d = to_f64(x);
        if (!d.ok()) return std::move(d.error());
        return PyValue::real(poly_eval_f64(p, *d));
    }
    return unsupported("polynomial method ." + std::string(name));
}

// ---- registration ----

namespace {

bool expr_truthy(const PyValue& v) noexcept {
    const Expr& e = expr_of(v);
    // Only a Number equal to zero is false. An expression such as x counts as true without being
    // evaluated.
    return !e.is_number() || e.number().sign() != 0;
}

std::string expr_repr(const PyValue& v) { return expr_to_text(expr_of(v)); }

Expected<double> expr_f64(const PyValue& v) {
    EvalResult r = expr_to_f64(expr_of(v), no_symbol_values());
    if (!r.ok()) return type_error("Cannot convert expression to float");
    return r.value();
}

bool expr_equal_values(const PyValue& a, const PyValue& b) {
    // Both sides are made exact first, so the Expr 1/2 equals the Float 0.5. A value with no exact
    // form compares unequal and raises no error.
    std::optional<Expr> x = to_exact_number(a);
    std::optional<Expr> y = to_exact_number(b);
    return x && y && expr_equal(*x, *y);
}

bool poly_truthy(const PyValue& v) noexcept { return !poly_of(v).coeffs.empty(); }

std::string poly_repr(const PyValue& v) {
    const Poly& p = poly_of(v);
    return "Poly(" + expr_to_text(poly_as_expr(p)) + ", " + p.generator_name() + ", domain='QQ')";
}

bool poly_equal_values(const PyValue& a, const PyValue& b) {
    if (!a.is(Tag::Poly) || !b.is(Tag::Poly)) return false;
    const Poly& p = poly_of(a);
    const Poly& q = poly_of(b);
    // Cheap tests come first. Two polynomials that share one symbolic list are equal at once, and
    // otherwise the lists are compared entry by entry.
    if (p.generator_name() != q.generator_name() || p.coeffs != q.coeffs) return false;
    if (p.has_symbolic() != q.has_symbolic()) return false;
    if (!p.has_symbolic() || p.symbolic.same(q.symbolic)) return true;
    const auto& x = *p.symbolic;
    const auto& y = *q.symbolic;
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (!expr_equal(x[i], y[i])) return false;
    return true;
}

std::optional<Rational> expr_rational(const PyValue& v) {
    const Expr& e = expr_of(v);
    if (!e.is_number()) return std::nullopt;
    return e.number();
}

SymbolicJsonForm symbolic_json(const PyValue& v) {
    if (v.is(Tag::Poly)) return {std::nullopt, expr_to_text(poly_as_expr(poly_of(v)))};
    const Expr& e = expr_of(v);
    EvalResult r = expr_to_f64(e, no_symbol_values());
    // A number is written only if evaluation succeeds and no free symbol remains. In all other
    // cases the expression's text is used, as it is for each Poly.
    if (r.ok() && free_symbols(e).empty()) return {r.value(), {}};
    return {std::nullopt, expr_to_text(e)};
}

}  // namespace

void install_symbolic_runtime() {
    static std::once_flag once;
    // expr_value and poly_value call this each time, and call_once makes the later calls do
    // nothing. Threads that arrive during the first call wait until the entries are filled. Poly
    // gets no to_f64 entry here.
    std::call_once(once, [] {
        KindHooks& he = kind_hooks(Tag::Expr);
        he.truthy = expr_truthy;
        he.repr = expr_repr;
        he.to_f64 = expr_f64;
        he.equal = expr_equal_values;
        KindHooks& hp = kind_hooks(Tag::Poly);
        hp.truthy = poly_truthy;
        hp.repr = poly_repr;
        hp.equal = poly_equal_values;
        register_method_hook(Tag::Expr, expr_method);
        register_method_hook(Tag::Poly, poly_method);
        register_expr_rational_hook(expr_rational);
        register_symbolic_json_hook(symbolic_json);
        register_sym_binary_hook(symbolic_binary_op);
        register_sym_neg_hook(symbolic_neg);
    });
}

}  // namespace qv
