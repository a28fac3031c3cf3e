// Formula solving. Nothing is rearranged at run time: the model data gives,
// for each quantity, ready expressions (a form, an alternative, variants that
// stay accurate where the form cancels). Each form is evaluated, its most
// accurate expression chosen, the value polished by at most 6 Newton steps on
// the residual, checked against the relation and merged with the others.
#include <cmath>
#include <limits>

#include "model/formula.h"

namespace qv {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMinNormal = 2.2250738585072014e-308;  // 2^-1022

bool finite(const Cx& z) { return std::isfinite(z.re) && std::isfinite(z.im); }
double modulus(double re, double im) { return std::hypot(re, im); }

// "positive" needs > 0, "nonnegative" >= 0; NaN never breaks a constraint.
bool breaks(std::string_view sign, double x) {
    if (sign == "positive") return x <= 0;
    if (sign == "nonnegative") return x < 0;
    return false;
}

std::optional<Cx> finite_value(const ExprNode& e, const Bindings& b) {
    auto r = eval_value(e, b);
    if (!r.ok() || !finite(r.value())) return std::nullopt;
    return r.value();
}

// What the forms found when they gave no value.
struct Findings {
    bool out_of_range = false;
    double exponent = 0.0;
    bool wrong_sign = false;
    double ws_sign = 1.0, ws_exponent = 0.0;
    bool unreliable = false;
};

// The reliable expression of a form for range estimates: the form itself,
// else its first reliable variant.
const ExprNode* reliable_expression(const FormulaForm& f, const Bindings& b) {
    if (is_reliable(f.form, b)) return &f.form;
    for (const ExprNode& v : f.variants)
        if (is_reliable(v, b)) return &v;
    return nullptr;
}

// Newton steps on the residual, at most 6. Gives the polished x and the
// bound p on its error; p is +inf when the residual cannot be evaluated.
double newton_polish(const Formula& f, std::string_view target, const Bindings& b, double& x) {
    auto r = residual_sum(f.residual_terms, b, target, x);
    if (!r) return kInf;
    const double start = x;
    double R = r->sum, Es = r->err, slope = std::nan("");
    for (int round = 0; round < 6; ++round) {
        const double m = std::fmax(std::fabs(x), 1e-300);
        const double h = m * 1e-7;
        auto up = residual_sum(f.residual_terms, b, target, x + h);
        auto down = residual_sum(f.residual_terms, b, target, x - h);
        if (!up || !down) {
            x = start;
            return kInf;
        }
        slope = (up->sum - down->sum) / (2 * h);
        if (R == 0 || 2 * Es >= std::fabs(R) || slope == 0 || !std::isfinite(slope)) break;
        const double next = x - R / slope;
        if (!std::isfinite(next) || std::fabs(next - x) > m * 0.001) break;
        auto rn = residual_sum(f.residual_terms, b, target, next);
        if (!rn) {
            x = start;
            return kInf;
        }
        // A NaN residual is no improvement.
        if (!(std::fabs(rn->sum) < std::fabs(R))) break;
        x = next;
        R = rn->sum;
        Es = rn->err;
    }
    if (std::isfinite(slope) && slope != 0) return (Es + std::fabs(R)) / std::fabs(slope);
    return kInf;
}

}  // namespace

FormulaResult solve_formula(const Formula& formula, std::string_view target, const Bindings& bindings) {
    using K = FormulaFailure::Kind;
    const std::string name(target);

    for (const FormulaSymbol& s : formula.symbols) {
        auto it = bindings.find(s.name);
        if (it != bindings.end() && breaks(s.sign, it->second))
            return FormulaFailure{K::InputSign, s.name, it->second, {}, 0.0, 1.0};
    }
    std::string_view sign = "any";
    for (const FormulaSymbol& s : formula.symbols)
        if (s.name == target) { sign = s.sign; break; }
    const bool positive = sign == "positive";

    auto forms = formula.forms.find(name);
    if (forms == formula.forms.end() || forms->second.empty())
        return FormulaFailure{K::NoRealValue, name, 0.0, {}, 0.0, 1.0};

    std::vector<double> V, E, R;
    Findings found;

    for (const FormulaForm& form : forms->second) {
        // The start expression: the form, the alternative, or the first
        // variant with a finite value.
        const ExprNode* C = nullptr;
        Cx z;
        if (auto v = finite_value(form.form, bindings)) C = &form.form, z = *v;
        else if (form.alt && (v = finite_value(*form.alt, bindings))) C = &*form.alt, z = *v;
        else
            for (const ExprNode& var : form.variants)
                if ((v = finite_value(var, bindings))) { C = &var, z = *v; break; }

        if (!C) {
            // No finite value: beyond the range of doubles, or cancellation.
            const ExprNode* T = reliable_expression(form, bindings);
            if (!T) {
                if (contains_log1p(form.form)) found.unreliable = true;
                continue;
            }
            auto e = decimal_exponent(*T, bindings);
            if (!e || !(*e > 307)) continue;
            auto s = sign_of(*T, bindings);
            if (!s) found.unreliable = true;
            else if ((positive && *s <= 0) || (sign == "nonnegative" && *s < 0))
                found.wrong_sign = true, found.ws_sign = *s, found.ws_exponent = *e;
            else found.out_of_range = true, found.exponent = *e;
            continue;
        }

        // The variant contest: the expression with the smallest relative error.
        for (const ExprNode& var : form.variants) {
            auto ev = eval_expr(var, bindings);
            auto ec = eval_expr(*C, bindings);
            if (!ev.ok() || !ec.ok()) continue;
            const double mz = modulus(z.re, z.im);
            const double rel_c = mz > 0 ? ec.value().err / mz : kInf;
            const BoundedValue& b = ev.value();
            const double mv = modulus(b.re, b.im);
            if (!std::isfinite(b.re) || !std::isfinite(b.im) || !(mv > 0)) continue;
            if (rel_c > b.err / mv) C = &var, z = Cx{b.re, b.im};
        }
        if (!is_reliable(*C, bindings)) {
            for (const ExprNode& var : form.variants) {
                if (!is_reliable(var, bindings)) continue;
                auto v = finite_value(var, bindings);
                if (!v) continue;
                C = &var, z = *v;
                break;
            }
        }

        // Range checks.
        if (std::isfinite(z.re) && z.im == 0 && std::fabs(z.re) > 0 && std::fabs(z.re) < kMinNormal) {
            found.out_of_range = true, found.exponent = std::log10(std::fabs(z.re));
            continue;
        }
        if (z.re == 0 && z.im == 0) {
            if (!is_reliable(*C, bindings) && contains_log1p(*C)) {
                const ExprNode* T = reliable_expression(form, bindings);
                if (!T) {
                    found.unreliable = true;
                    continue;
                }
                if (positive) {
                    auto e = decimal_exponent(*T, bindings);
                    if (e && *e < -307) found.out_of_range = true, found.exponent = *e;
                    else found.unreliable = true;
                    continue;
                }
            }
            if (positive) {
                auto e = decimal_exponent(*C, bindings);
                if (e && *e < -307) {
                    found.out_of_range = true, found.exponent = *e;
                    continue;
                }
            }
        }
        if (std::fabs(z.im) > 1e-9 * std::fmax(std::fabs(z.re), 1.0)) continue;  // complex: no solution

        double x = z.re + 0.0;  // a negative zero is taken as +0
        auto bounded = eval_expr(*C, bindings);
        const double err_c = bounded.ok() ? bounded.value().err : kInf;
        if (bounded.ok() && x != 0 && bounded.value().err >= std::fabs(x)) x = 0;  // lost in its own error

        const double p = x == 0 ? kInf : newton_polish(formula, target, bindings, x);

        if (breaks(sign, x)) {
            R.push_back(x);
            continue;
        }

        Bindings with = bindings;
        with.insert_or_assign(name, x);
        if (!residual_passes(residual_check(formula, with))) continue;
        bool again = false;
        for (double vi : V)
            if (std::fabs(x - vi) <= 1e-6 * std::fmax(std::fabs(vi), 1.0)) again = true;
        if (again) continue;
        V.push_back(x);
        E.push_back(std::fmin(err_c, p));  // fmin takes the other when one is NaN
    }

    if (V.size() == 1) {
        const double v = V[0], e = E[0];
        if (!std::isfinite(e) || e < std::fabs(v)) return FormulaValue{v, e};
        if (positive) return FormulaFailure{K::Inadmissible, name, 0.0, {0.0}, 0.0, 1.0};
        return FormulaValue{0.0, e};
    }
    if (V.size() > 1) return FormulaFailure{K::Ambiguous, name, 0.0, V, 0.0, 1.0};
    if (found.out_of_range) return FormulaFailure{K::OutOfRange, name, 0.0, {}, found.exponent, 1.0};
    if (found.wrong_sign)
        return FormulaFailure{K::WrongSignOutOfRange, name, 0.0, {}, found.ws_exponent, found.ws_sign};
    if (found.unreliable) return FormulaFailure{K::Unreliable, name, 0.0, {}, 0.0, 1.0};
    if (!R.empty()) return FormulaFailure{K::Inadmissible, name, 0.0, R, 0.0, 1.0};
    return FormulaFailure{K::NoRealValue, name, 0.0, {}, 0.0, 1.0};
}

}  // namespace qv
