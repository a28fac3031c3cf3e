// Rounding-error bounds of expression trees and the predicates built on them:
// whether a value can be trusted, its decimal exponent even when it cannot
// be represented, its sign, and the residual measures of solved formulas.
#include <cmath>
#include <limits>

#include "model/expr_tree.h"

namespace qv {

namespace {

constexpr double kEps = 2.220446049250313e-16;
constexpr double kInf = std::numeric_limits<double>::infinity();
// Floor for divisors that may reach 0, so that a slope becomes huge but stays finite.
constexpr double kMinNormal = 2.2250738585072014e-308;
constexpr double kLn10 = 2.302585092994046;

double modulus(double re, double im) noexcept { return std::hypot(re, im); }

// The imaginary part must be 0 itself; a rounding remainder already makes the value count as
// complex.
bool finite_real(const Cx& z) noexcept { return z.im == 0 && std::isfinite(z.re); }

// min(D e, sqrt(k e)), where a NaN on either side yields the other.
double capped(double de, double root) noexcept {
    if (std::isnan(root)) return de;
    if (std::isnan(de)) return root;
    return std::fmin(de, root);
}

// Carries the argument's error e through the function as slope times e. The value itself comes
// from eval_value on the whole node, so it agrees with plain evaluation, at the price of walking
// the argument twice.
TextResult<BoundedValue> bounded_call(const ExprNode& node, const Bindings& bindings) {
    if (node.children.empty())
        return TextResult<BoundedValue>::fail(std::string(expr_func_name(node.func)) + " needs an argument");
    auto arg = eval_expr(node.children[0], bindings);
    if (!arg.ok()) return arg;
    auto v = eval_value(node, bindings);
    if (!v.ok()) return TextResult<BoundedValue>::fail(v.take_error());
    const double x = arg.value().re, y = arg.value().im, e = arg.value().err;
    const double vm = modulus(v.value().re, v.value().im);
    // D bounds the size of the derivative at the argument.
    double D = 1.0;
    switch (node.func) {
    case ExprFunc::Sin:
    case ExprFunc::Cos:
    case ExprFunc::Abs:
    case ExprFunc::Tanh: D = 1.0; break;
    case ExprFunc::Tan: D = 1.0 + vm * vm; break;
    case ExprFunc::Asin:
    // The slope grows without limit towards x = 1 and x = -1, which is why the result is capped
    // further down.
    case ExprFunc::Acos: D = 1.0 / std::fmax(std::sqrt(std::fabs(1.0 - x * x)), kMinNormal); break;
    case ExprFunc::Atan: D = 1.0 / (1.0 + x * x); break;
    case ExprFunc::Exp: D = vm; break;
    case ExprFunc::Expm1: {
        // The slope is e^x, and vm + 1, that is |e^x - 1| + 1, is never below it in exact
        // arithmetic. Taking the larger guards against rounding.
        const double ex = std::exp(x);
        D = std::isnan(ex) ? vm + 1.0 : std::fmax(vm + 1.0, ex);
        break;
    }
    case ExprFunc::Log: D = 1.0 / modulus(x, y); break;
    case ExprFunc::Log1p: D = 1.0 / std::fmax(modulus(x + 1.0, y), kMinNormal); break;
    case ExprFunc::Sinh:
    // One bound serves both functions, since |sinh x|, the slope of cosh, stays below cosh x.
    case ExprFunc::Cosh: D = std::cosh(x); break;
    case ExprFunc::LambertW0:
    case ExprFunc::LambertWm1: {
        const double W = v.value().re;
        // The derivative of W is 1 / (e^W (W + 1)), infinite at the branch point W = -1.
        D = 1.0 / std::fmax(std::fabs(std::exp(W) * (W + 1.0)), kMinNormal);
        break;
    }
    }
    double prop = D * e;
    // Near 1 the change in asin goes with the square root of the error. At x = 1 with e = 2.2e-16,
    // D e is about 1e292 and says nothing, while sqrt(2e) gives 2.1e-8.
    if (node.func == ExprFunc::Asin || node.func == ExprFunc::Acos) prop = capped(prop, std::sqrt(2.0 * e));
    // The same cap for the branch point: W + 1 behaves there like sqrt(2(ex + 1)), so an error in
    // x enters under the root multiplied by twice Euler's number.
    if (node.func == ExprFunc::LambertW0 || node.func == ExprFunc::LambertWm1)
        prop = capped(prop, std::sqrt(5.43656365691809 * e));
    // The last term, twice kEps of the result, stands for the rounding of the function call
    // itself.
    return BoundedValue{v.value().re, v.value().im, prop + 4.440892098500626e-16 * vm};
}

}  // namespace

// Follows eval_value node by node and carries an absolute error upwards. The first failing child
// ends the walk with its own text.
TextResult<BoundedValue> eval_expr(const ExprNode& node, const Bindings& bindings) {
    switch (node.kind) {
    // Leaves are charged one relative kEps even when exact, since a decimal such as 0.1 was
    // already rounded on reading. A 0 carries no error.
    case ExprKind::Number: return BoundedValue{node.a, 0.0, std::fabs(node.a) * kEps};
    case ExprKind::Ratio: {
        const double q = node.a / node.b;
        return BoundedValue{q, 0.0, std::fabs(q) * kEps};
    }
    case ExprKind::Complex: return BoundedValue{node.a, node.b, modulus(node.a, node.b) * kEps};
    case ExprKind::Symbol: {
        auto it = bindings.find(node.name);
        if (it == bindings.end()) return TextResult<BoundedValue>::fail("no value for " + node.name);
        return BoundedValue{it->second, 0.0, std::fabs(it->second) * kEps};
    }
    case ExprKind::Sum: {
        BoundedValue acc{0.0, 0.0, 0.0};
        double err_sum = 0.0, mod_sum = 0.0;
        for (const ExprNode& c : node.children) {
            auto r = eval_expr(c, bindings);
            if (!r.ok()) return r;
            acc.re += r.value().re;
            acc.im += r.value().im;
            err_sum += r.value().err;
            mod_sum += modulus(r.value().re, r.value().im);
        }
        // The rounding share is taken from the sizes of the terms, not of their sum, so
        // cancellation shows. For 1 + (-1) the value is 0 but the bound is 4.4e-16 + 4.4e-16 =
        // 8.9e-16.
        acc.err = err_sum + kEps * mod_sum;
        return acc;
    }
    case ExprKind::Product: {
        std::vector<BoundedValue> vals;
        vals.reserve(node.children.size());
        for (const ExprNode& c : node.children) {
            auto r = eval_expr(c, bindings);
            if (!r.ok()) return r;
            vals.push_back(r.value());
        }
        Cx p{1.0, 0.0};
        for (const BoundedValue& f : vals) {
            // The same real shortcut as in eval_value, so that infinite factors do not turn into
            // NaN.
            if (p.im == 0 && f.im == 0) p = Cx{p.re * f.re, 0.0};
            else p = Cx{p.re * f.re - p.im * f.im, p.re * f.im + p.im * f.re};
        }
        // Relative errors of nonzero factors add up. A zero factor has no relative error, so its
        // absolute error is scaled by the other factors: 0 with error 1e-16 times 5 adds 5e-16 to
        // `extra`.
        double rel = 0.0, extra = 0.0;
        for (size_t i = 0; i < vals.size(); ++i) {
            const double m = modulus(vals[i].re, vals[i].im);
            if (m > 0) {
                rel += vals[i].err / m;
            } else {
                double others = 1.0;
                for (size_t j = 0; j < vals.size(); ++j)
                    if (j != i) others *= modulus(vals[j].re, vals[j].im);
                extra += vals[i].err * others;
            }
        }
        return BoundedValue{p.re, p.im, modulus(p.re, p.im) * (rel + kEps) + extra};
    }
    case ExprKind::Power: {
        if (node.children.size() != 2) return TextResult<BoundedValue>::fail("bad power");
        auto B = eval_expr(node.children[0], bindings);
        if (!B.ok()) return B;
        auto E = eval_expr(node.children[1], bindings);
        if (!E.ok()) return E;
        const BoundedValue b = B.value(), e = E.value();
        const Cx r = complex_power(Cx{b.re, b.im}, Cx{e.re, e.im});
        const double bm = modulus(b.re, b.im), rm = modulus(r.re, r.im);
        double err;
        // The base may then be 0 within its error, and a negative power of it has no limit.
        if (e.re < 0 && b.err >= bm) {
            err = kInf;
        } else {
            err = kEps * rm;
            if (bm > 0) {
                // The relative error of b^e is |e| times that of b, plus |ln b| times the absolute
                // error of e. For 10^3 this is 3 * 2.2e-16 + 2.303 * 6.7e-16 = 2.2e-15; with the
                // kEps above, the bound is about 2.4e-12 on 1000.
                err += rm * (modulus(e.re, e.im) * b.err / bm + std::fabs(std::log(bm)) * e.err);
            } else if (b.err > 0) {
                // A zero base may really be as large as its error: with error 1e-16 and exponent
                // 0.5 the power can reach 1e-8. A negative exponent has already been caught above.
                err += std::pow(b.err, std::isnan(e.re) ? 0.0 : std::fmax(e.re, 0.0));
            }
        }
        return BoundedValue{r.re, r.im, err};
    }
    case ExprKind::Call: return bounded_call(node, bindings);
    }
    return TextResult<BoundedValue>::fail("unknown expression node");
}

bool value_is_determined(const ExprNode& node, const Bindings& bindings) {
    auto r = eval_expr(node, bindings);
    if (!r.ok()) return false;
    const BoundedValue& v = r.value();
    if (!std::isfinite(v.re) || !std::isfinite(v.im) || !std::isfinite(v.err)) return false;
    // A 0 passes only with an error of 0. A sum cancelled to 0, such as 1 + (-1), fails.
    return v.err <= 0.5 * modulus(v.re, v.im);
}

std::optional<double> decimal_log(const ExprNode& node, const Bindings& bindings) {
    auto r = eval_value(node, bindings);
    if (!r.ok()) return std::nullopt;
    const Cx z = r.value();
    if (!std::isfinite(z.re) || !std::isfinite(z.im)) return std::nullopt;
    const double m = modulus(z.re, z.im);
    // Zero has no logarithm and gives nothing, which decimal_exponent then passes on for any sum
    // or product that needs it.
    if (!(m > 0)) return std::nullopt;
    return std::log10(m);
}

std::optional<double> decimal_exponent(const ExprNode& node, const Bindings& bindings) {
    switch (node.kind) {
    case ExprKind::Sum: {
        // The direct value comes first, because it takes cancellation between terms into account;
        // the estimates by size below do not.
        if (auto d = decimal_log(node, bindings)) return d;
        if (node.children.empty()) return std::nullopt;
        std::vector<double> est;
        for (const ExprNode& c : node.children) {
            auto e = decimal_exponent(c, bindings);
            if (!e) return std::nullopt;
            est.push_back(*e);
        }
        double M = -kInf;
        bool any = false;
        for (double e : est)
            if (!std::isnan(e) && (!any || e > M)) { M = e; any = true; }
        if (!any) return std::nullopt;
        double S = -kInf;
        int count = 0;
        for (double e : est) {
            if (e == M) ++count;
            else if (e < M && e > S) S = e;
        }
        // Only a single largest term more than 17 decades above the next may speak for the sum, as
        // a double holds about 16 digits. exp(1000) + 5 has exponents 434.29 and 0.70 and gives
        // 434.29. Terms tied for the largest could cancel, so they give nothing. With one term S
        // stays minus infinity and the test holds.
        if (count == 1 && M - S > 17) return M;
        return std::nullopt;
    }
    case ExprKind::Product: {
        // Exponents add where values would fail: exp(1000) * exp(-1000) gives 434.29 - 434.29 = 0,
        // while the direct product is infinity times 0.
        double total = 0.0;
        for (const ExprNode& c : node.children) {
            auto e = decimal_exponent(c, bindings);
            if (!e) return std::nullopt;
            total += *e;
        }
        return total;
    }
    case ExprKind::Power: {
        if (node.children.size() != 2) return std::nullopt;
        auto E = eval_value(node.children[1], bindings);
        if (!E.ok() || !std::isfinite(E.value().re) || E.value().im != 0) return std::nullopt;
        auto b = decimal_exponent(node.children[0], bindings);
        if (!b) return std::nullopt;
        // 10^400 gives 400 * 1 although the power itself overflows.
        return E.value().re * *b;
    }
    case ExprKind::Call:
        if (node.func == ExprFunc::Exp) {
            if (node.children.empty()) return std::nullopt;
            auto a = eval_value(node.children[0], bindings);
            if (!a.ok() || !finite_real(a.value())) return std::nullopt;
            // exp(1000) becomes 1000 / 2.302585 = 434.29 without calling exp.
            return a.value().re / kLn10;
        }
        return decimal_log(node, bindings);
    default: return decimal_log(node, bindings);
    }
}

// Accepts more than value_is_determined: a product, a power or an exp may overflow and still be
// reliable if its parts are well enough known to place its decimal exponent.
bool is_reliable(const ExprNode& node, const Bindings& bindings) {
    switch (node.kind) {
    case ExprKind::Sum: {
        if (value_is_determined(node, bindings)) return true;
        // The sum itself is not determined, so one term has to dominate, and then each term must
        // hold up by itself.
        if (!decimal_exponent(node, bindings)) return false;
        for (const ExprNode& c : node.children)
            if (!is_reliable(c, bindings)) return false;
        return true;
    }
    case ExprKind::Product:
        for (const ExprNode& c : node.children)
            if (!is_reliable(c, bindings)) return false;
        return true;
    case ExprKind::Power: {
        if (node.children.size() != 2) return false;
        auto E = eval_expr(node.children[1], bindings);
        if (!E.ok() || E.value().im != 0 || !std::isfinite(E.value().re)) return false;
        if (!is_reliable(node.children[0], bindings)) return false;
        // A base without an exponent, such as 0, counts as 0 here, and the error test then passes.
        const double L = decimal_exponent(node.children[0], bindings).value_or(0.0);
        // The exponent's error times |L| is the error in decades. Half a decade is allowed, or
        // 1e-9 of the result's decimal exponent once that exceeds 5e8.
        return E.value().err * std::fabs(L) <= std::fmax(std::fabs(E.value().re * L) * 1e-9, 0.5);
    }
    case ExprKind::Call:
        if (node.func == ExprFunc::Exp) {
            if (node.children.empty()) return false;
            auto a = eval_expr(node.children[0], bindings);
            if (!a.ok()) return false;
            const BoundedValue& v = a.value();
            if (v.im != 0 || !std::isfinite(v.re) || !std::isfinite(v.err)) return false;
            // The same limits as for a power, with the argument's error turned into decades: for
            // exp(1000) it is 2.2e-13 / 2.3, far below 0.5.
            return v.err / kLn10 <= std::fmax(std::fabs(v.re / kLn10) * 1e-9, 0.5);
        }
        return value_is_determined(node, bindings);
    default: return value_is_determined(node, bindings);
    }
}

bool contains_log1p(const ExprNode& node) noexcept {
    if (node.kind == ExprKind::Call && node.func == ExprFunc::Log1p) return true;
    for (const ExprNode& c : node.children)
        if (contains_log1p(c)) return true;
    return false;
}

namespace {

std::optional<double> plain_sign(const ExprNode& node, const Bindings& bindings) {
    auto r = eval_value(node, bindings);
    // A zero, an infinity or a complex value has no sign here, which sends a sum on to its
    // dominant term.
    if (!r.ok() || !finite_real(r.value()) || r.value().re == 0) return std::nullopt;
    return r.value().re > 0 ? 1.0 : -1.0;
}

}  // namespace

std::optional<double> sign_of(const ExprNode& node, const Bindings& bindings) {
    switch (node.kind) {
    case ExprKind::Sum: {
        if (auto s = plain_sign(node, bindings)) return s;
        auto M = decimal_exponent(node, bindings);
        if (!M) return std::nullopt;
        for (const ExprNode& c : node.children) {
            auto e = decimal_exponent(c, bindings);
            // Comparing for equality works because an exponent taken from the dominant term is
            // that term's number unchanged, and the same call yields it again. So exp(1000) - 5
            // takes its sign from exp(1000).
            if (e && *e == *M) return sign_of(c, bindings);
        }
        return std::nullopt;
    }
    case ExprKind::Product: {
        // Multiplying signs rather than values avoids overflow and underflow. One factor of
        // unknown sign leaves the product unknown.
        double s = 1.0;
        for (const ExprNode& c : node.children) {
            auto cs = sign_of(c, bindings);
            if (!cs) return std::nullopt;
            s *= *cs;
        }
        return s;
    }
    case ExprKind::Power: {
        if (node.children.size() != 2) return std::nullopt;
        auto s = sign_of(node.children[0], bindings);
        if (!s) return std::nullopt;
        if (*s > 0) return 1.0;
        auto E = eval_value(node.children[1], bindings);
        // A negative base has a real sign only under a whole exponent. Its parity decides: (-2)^3
        // has fmod 1 and gives -1.0, (-2)^4 gives 1.0.
        if (!E.ok() || E.value().im != 0 || E.value().re != std::trunc(E.value().re)) return std::nullopt;
        return std::fmod(E.value().re, 2.0) == 0 ? 1.0 : -1.0;
    }
    case ExprKind::Call:
        // Answered without evaluating, so exp(-1000), which underflows to 0, still counts as
        // positive.
        if (node.func == ExprFunc::Exp) return 1.0;
        return plain_sign(node, bindings);
    default: return plain_sign(node, bindings);
    }
}

std::optional<ResidualSum> residual_sum(const std::vector<ExprNode>& terms, const Bindings& bindings,
                                        std::string_view name, double x) {
    // Works on a copy, so the caller's bindings stay as they are; x replaces a value already bound
    // to `name`.
    Bindings b = bindings;
    b.insert_or_assign(std::string(name), x);
    ResidualSum out;
    for (const ExprNode& t : terms) {
        auto r = eval_expr(t, b);
        if (!r.ok() || !std::isfinite(r.value().re) || r.value().im != 0) return std::nullopt;
        out.sum += r.value().re;
        // Only the value was tested for being finite, so an infinite bound can reach the total.
        out.err += r.value().err;
    }
    return out;
}

std::optional<ResidualCheck> residual_check(const std::vector<ExprNode>& residual_terms,
                                            const std::vector<ExprNode>& residual_bounded,
                                            const Bindings& bindings) {
    // S adds with signs and should nearly cancel for a good solution. M1 and M2 add sizes only and
    // give the scale to judge S by.
    Cx S{0.0, 0.0};
    double M1 = 0.0, Es = 0.0, M2 = 0.0;
    for (const ExprNode& t : residual_terms) {
        auto r = eval_expr(t, bindings);
        if (!r.ok() || !std::isfinite(r.value().re) || !std::isfinite(r.value().im)) return std::nullopt;
        S.re += r.value().re;
        S.im += r.value().im;
        M1 += modulus(r.value().re, r.value().im);
        Es += r.value().err;
    }
    for (const ExprNode& t : residual_bounded) {
        auto r = eval_value(t, bindings);
        if (!r.ok() || !std::isfinite(r.value().re) || !std::isfinite(r.value().im)) return std::nullopt;
        M2 += modulus(r.value().re, r.value().im);
    }
    const double scale = std::isnan(M2) ? M1 : std::fmax(M1, M2);
    // Terms 5 and -5.000001 leave |S| = 1e-6 on a scale of about 10, so a is 1e-7; b is only about
    // 2.2e-16, and residual_passes turns it down.
    if (scale > 0) return ResidualCheck{modulus(S.re, S.im) / scale, Es / scale};
    // Reached when the terms are all 0 or there are none; it counts as a perfect fit and avoids
    // dividing by 0.
    return ResidualCheck{0.0, 0.0};
}

bool residual_passes(const std::optional<ResidualCheck>& r) noexcept {
    // The second test lets an ill-conditioned formula pass when rounding explains its residual: a
    // = 1e-6 with b = 3e-7 stays under 1.2e-6. An absent check does not pass.
    return r && (r->a <= 1e-9 || r->a <= 4.0 * r->b);
}

}  // namespace qv
