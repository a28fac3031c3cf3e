// Evaluation of expression trees in complex double arithmetic, and the
// Lambert W function on its two real branches.
#include "model/expr_tree.h"

#include <cmath>
#include <limits>

namespace qv {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Infinities count as whole, a NaN does not.
bool is_whole(double c) noexcept { return c == std::trunc(c); }

Cx cx_mul(Cx a, Cx b) noexcept { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }

// sin z and cos z by the rules of the function table.
Cx cx_sin(double x, double y) noexcept {
    // A real argument must keep an imaginary part of exactly 0, because the evaluator tests `im ==
    // 0` to stay on its real paths.
    if (y == 0) return {std::sin(x), 0.0};
    return {std::sin(x) * std::cosh(y), std::cos(x) * std::sinh(y)};
}
Cx cx_cos(double x, double y) noexcept {
    if (y == 0) return {std::cos(x), 0.0};
    return {std::cos(x) * std::cosh(y), -std::sin(x) * std::sinh(y)};
}
Cx cx_exp(double x, double y) noexcept {
    // Without this shortcut exp(1000) would be infinity times sin 0, a NaN imaginary part.
    if (y == 0) return {std::exp(x), 0.0};
    const double m = std::exp(x);
    return {m * std::cos(y), m * std::sin(y)};
}

// -i ln(iz + sqrt(1 - z^2)): the logarithm's (re, im), from which asin and
// acos are formed.
Cx asin_log(double x, double y) noexcept {
    Cx z2 = y == 0 ? Cx{x * x, 0.0} : Cx{x * x - y * y, 2 * x * y};
    // Subtracting from 0.0 rather than negating gives +0 for a real z. For z = 2 the root is then
    // taken of -3 + 0i, with angle +pi; a -0 would turn the angle to -pi and pick the other root.
    Cx one_minus{1.0 - z2.re, 0.0 - z2.im};
    Cx r = complex_power(one_minus, Cx{0.5, 0.0});
    return complex_log(Cx{-y + r.re, x + r.im});
}

// Principal-branch series of W near the branch point, in s = ±sqrt(2(ex+1)).
double branch_series(double s) noexcept {
    // At s = 0, the branch point x = -1/e, this is -1. A positive s leads to the principal branch,
    // above -1, a negative s to the lower one.
    return -1.0 + s - s * s / 3.0 + 0.1527777777777778 * s * s * s - 0.07962962962962963 * s * s * s * s;
}

}  // namespace

std::string_view expr_func_name(ExprFunc f) noexcept {
    switch (f) {
    case ExprFunc::Sin: return "sin";
    case ExprFunc::Cos: return "cos";
    case ExprFunc::Tan: return "tan";
    case ExprFunc::Asin: return "asin";
    case ExprFunc::Acos: return "acos";
    case ExprFunc::Atan: return "atan";
    case ExprFunc::Exp: return "exp";
    case ExprFunc::Expm1: return "expm1";
    case ExprFunc::Log: return "log";
    case ExprFunc::Log1p: return "log1p";
    case ExprFunc::Abs: return "Abs";
    case ExprFunc::Sinh: return "sinh";
    case ExprFunc::Cosh: return "cosh";
    case ExprFunc::Tanh: return "tanh";
    case ExprFunc::LambertW0:
    case ExprFunc::LambertWm1: return "LambertW";
    }
    return "";
}

Cx complex_log(Cx z) noexcept {
    if (z.re > 0 && z.im == 0) return {std::log(z.re), 0.0};
    // A negative real gets the angle pi, so ln(-1) is 0 + 3.14159i; with an imaginary part of -0.0
    // the angle is -pi. Zero gives a real part of minus infinity.
    return {std::log(std::hypot(z.re, z.im)), std::atan2(z.im, z.re)};
}

Cx complex_power(Cx base, Cx exponent) noexcept {
    const double a = base.re, b = base.im, c = exponent.re, d = exponent.im;
    if (b == 0 && d == 0) {
        // std::pow keeps (-2)^3 at -8 with no imaginary part, where the logarithm below would
        // leave a small rounding remainder. 0^0 also ends here and is 1.
        if (a > 0 || is_whole(c)) return {std::pow(a, c), 0.0};
        if (a == 0) return {c > 0 ? 0.0 : kInf, 0.0};
    } else if (b == 0 && d != 0 && a == 0) {
        return {c > 0 ? 0.0 : kNaN, 0.0};
    }
    // The general case is exp(exponent * ln base), the product written out in real and imaginary
    // parts. For i^i, L is 0 + 1.5708i, so wr is -1.5708 and wi is 0, and the result is 0.2079.
    const Cx L = complex_log(base);
    if (d == 0 && L.im == 0) return {std::exp(c * L.re), 0.0};
    const double wr = c * L.re - d * L.im;
    const double wi = c * L.im + d * L.re;
    const double m = std::exp(wr);
    // Keeps the result real even when m is infinite, since infinity times sin 0 is NaN.
    if (wi == 0) return {m, 0.0};
    return {m * std::cos(wi), m * std::sin(wi)};
}

// Endpoints are answered directly; elsewhere a rough start value is chosen by how far x lies from
// -1/e and then refined. The domain tests come first because the start formulas take logarithms
// and a square root that need them.
TextResult<double> lambert_w(double x, LambertBranch branch) {
    const bool lower = branch == LambertBranch::Lower;
    if (std::isnan(x)) return TextResult<double>::fail("LambertW of NaN");
    // e*x + 1, with the rounding of e made up by the small first term.
    const double q = 1.4456468917292502e-16 * x + (2.718281828459045 * x + 1.0);
    if (q < 0) {
        // A tiny negative q is the branch point itself, missed by rounding, and both branches meet
        // there at -1.
        if (q >= -1.7763568394002505e-15) return -1.0;
        return TextResult<double>::fail("LambertW below -1/e has no real value");
    }
    if (lower && x >= 0)
        return TextResult<double>::fail("the lower branch of LambertW is real only for -1/e <= x < 0");
    if (x == 0) return 0.0;
    if (x == kInf) return kInf;
    const double p = std::sqrt(2.0 * q);
    const double s = lower ? -p : p;
    double w;
    // So close to the branch point w + 1 is almost 0, and the iteration divides by it. The series
    // alone is enough: its first omitted term is of order s^5, at most about 1e-15.
    if (p < 0.001) return branch_series(s);
    if (p < 0.5) {
        w = branch_series(s);
    } else if (lower) {
        // For x = -0.1, l1 is -2.303 and l2 is 0.834, so the iteration starts at -3.50; the root
        // is near -3.58.
        const double l1 = std::log(-x), l2 = std::log(-l1);
        w = l1 - l2 + l2 / l1;
    } else if (x < 3) {
        // The double logarithm in the last branch needs log(x) well above 0, so smaller x start
        // here. As p is at least 0.5, x is above -0.33 and 1 + x stays positive.
        w = std::log(1.0 + x);
    } else {
        const double l1 = std::log(x), l2 = std::log(l1);
        w = l1 - l2 + l2 / l1;
    }
    // Halley's iteration.
    for (int i = 0; i < 64; ++i) {
        const double ew = std::exp(w);
        const double f = w * ew - x;
        const double den = ew * (w + 1.0) - (w + 2.0) * f / (2.0 * (w + 1.0));
        if (den == 0 || !std::isfinite(den)) break;
        const double step = f / den;
        w = w - step;
        // Converged once the step is within four units of double rounding, measured against |w| +
        // 1 so that the test also works for w near 0.
        if (std::fabs(step) <= (std::fabs(w) + 1.0) * 8.881784197001252e-16) return w;
    }
    // Steps may keep hopping between neighbouring doubles without passing the test above. Such a w
    // still counts if w e^w gives x back to 1e-13.
    if (std::isfinite(w) && std::fabs(w * std::exp(w) - x) <= std::fmax(std::fabs(x), 1e-300) * 1e-13) return w;
    return TextResult<double>::fail("LambertW did not converge");
}

namespace {

// Declared ahead because eval_value and eval_call call each other.
TextResult<Cx> eval_call(const ExprNode& node, const Bindings& bindings);

}  // namespace

TextResult<Cx> eval_value(const ExprNode& node, const Bindings& bindings) {
    switch (node.kind) {
    case ExprKind::Number: return Cx{node.a, 0.0};
    // A zero denominator gives an infinity or NaN, not a failure.
    case ExprKind::Ratio: return Cx{node.a / node.b, 0.0};
    case ExprKind::Complex: return Cx{node.a, node.b};
    case ExprKind::Symbol: {
        auto it = bindings.find(node.name);
        if (it == bindings.end()) return TextResult<Cx>::fail("no value for " + node.name);
        return Cx{it->second, 0.0};
    }
    case ExprKind::Sum: {
        // An empty sum is 0, and an empty product below is 1.
        Cx acc{0.0, 0.0};
        for (const ExprNode& c : node.children) {
            auto r = eval_value(c, bindings);
            if (!r.ok()) return r;
            acc.re += r.value().re;
            acc.im += r.value().im;
        }
        return acc;
    }
    case ExprKind::Product: {
        Cx acc{1.0, 0.0};
        for (const ExprNode& c : node.children) {
            auto r = eval_value(c, bindings);
            if (!r.ok()) return r;
            const Cx f = r.value();
            // Real times real stays exactly real, even with infinite factors.
            if (acc.im == 0 && f.im == 0) acc = Cx{acc.re * f.re, 0.0};
            else acc = cx_mul(acc, f);
        }
        return acc;
    }
    case ExprKind::Power: {
        if (node.children.size() != 2) return TextResult<Cx>::fail("bad power");
        const ExprNode& e = node.children[1];
        // One third has no exact double, so the node is matched by its parts and handed to cbrt:
        // 64 gives 4, where pow(64, 1.0 / 3.0) falls just short.
        if (e.kind == ExprKind::Ratio && e.b == 3.0 && (e.a == 1.0 || e.a == -1.0)) {
            auto base = eval_value(node.children[0], bindings);
            if (!base.ok()) return base;
            const Cx z = base.value();
            if (z.im == 0 && z.re >= 0) {
                const double r = std::cbrt(z.re);
                return Cx{e.a == 1.0 ? r : 1.0 / r, 0.0};
            }
            // A negative base takes the principal root, not the real one: (-8)^(1/3) is 1 +
            // 1.732i, not -2.
            return complex_power(z, Cx{e.a / 3.0, 0.0});
        }
        auto base = eval_value(node.children[0], bindings);
        if (!base.ok()) return base;
        auto ex = eval_value(e, bindings);
        if (!ex.ok()) return ex;
        return complex_power(base.value(), ex.value());
    }
    case ExprKind::Call: return eval_call(node, bindings);
    }
    return TextResult<Cx>::fail("unknown expression node");
}

namespace {

TextResult<Cx> eval_call(const ExprNode& node, const Bindings& bindings) {
    if (node.children.empty())
        return TextResult<Cx>::fail(std::string(expr_func_name(node.func)) + " needs an argument");
    const ExprNode& arg = node.children[0];
    // log(B^E) without forming the power, so that log(e^1000) is 1000.
    if (node.func == ExprFunc::Log && arg.kind == ExprKind::Power && arg.children.size() == 2) {
        auto B = eval_value(arg.children[0], bindings);
        if (!B.ok()) return B;
        auto E = eval_value(arg.children[1], bindings);
        if (!E.ok()) return E;
        const Cx b = B.value(), e = E.value();
        // Pulling the exponent out holds only for a positive real base and a real exponent. For
        // (-1)^2 it would give 2 pi i instead of 0.
        if (b.re > 0 && b.im == 0 && e.im == 0) return Cx{e.re * std::log(b.re), 0.0};
        return complex_log(complex_power(b, e));
    }
    auto zr = eval_value(arg, bindings);
    if (!zr.ok()) return zr;
    const double x = zr.value().re, y = zr.value().im;
    switch (node.func) {
    case ExprFunc::Sin: return cx_sin(x, y);
    case ExprFunc::Cos: return cx_cos(x, y);
    case ExprFunc::Tan: {
        const Cx s = cx_sin(x, y), c = cx_cos(x, y);
        const double m2 = c.re * c.re + c.im * c.im;
        // s * conj(c) / |c|^2
        return Cx{(s.re * c.re + s.im * c.im) / m2, (s.im * c.re - s.re * c.im) / m2};
    }
    case ExprFunc::Asin: {
        if (y == 0 && std::fabs(x) <= 1) return Cx{std::asin(x), 0.0};
        // Beyond [-1, 1] the result is complex. asin is -i times the logarithm, which swaps the
        // parts: for x = 2 the logarithm is 1.317 + 1.5708i and asin is 1.5708 - 1.317i.
        const Cx l = asin_log(x, y);
        return Cx{l.im, -l.re};
    }
    case ExprFunc::Acos: {
        if (y == 0 && std::fabs(x) <= 1) return Cx{std::acos(x), 0.0};
        // acos is pi/2 minus asin, so acos(2) is about 0 + 1.317i.
        const Cx l = asin_log(x, y);
        return Cx{1.5707963267948966 - l.im, l.re};
    }
    case ExprFunc::Atan:
        if (y != 0) return TextResult<Cx>::fail("complex atan");
        return Cx{std::atan(x), 0.0};
    case ExprFunc::Exp: return cx_exp(x, y);
    case ExprFunc::Expm1: {
        if (y == 0) return Cx{std::expm1(x), 0.0};
        const Cx e = cx_exp(x, y);
        return Cx{e.re - 1.0, e.im};
    }
    case ExprFunc::Log: return complex_log(Cx{x, y});
    case ExprFunc::Log1p:
        if (x > -1 && y == 0) return Cx{std::log1p(x), 0.0};
        // At or below -1 the plain complex logarithm takes over: an x of -3 gives ln 2 + pi i.
        return complex_log(Cx{1.0 + x, y});
    case ExprFunc::Abs: return Cx{std::hypot(x, y), 0.0};
    case ExprFunc::Sinh: return Cx{std::sinh(x), 0.0};
    case ExprFunc::Cosh: return Cx{std::cosh(x), 0.0};
    case ExprFunc::Tanh: return Cx{std::tanh(x), 0.0};
    case ExprFunc::LambertW0:
    case ExprFunc::LambertWm1: {
        // An argument that is real in truth may carry a small imaginary remainder from complex
        // arithmetic. Up to 1e-12 of its size, and at least 1e-12, is dropped.
        if (std::fabs(y) > std::fmax(std::fabs(x), 1.0) * 1e-12)
            return TextResult<Cx>::fail("LambertW of a complex number");
        auto w = lambert_w(x, node.func == ExprFunc::LambertW0 ? LambertBranch::Principal : LambertBranch::Lower);
        if (!w.ok()) return TextResult<Cx>::fail(w.take_error());
        return Cx{w.value(), 0.0};
    }
    }
    return TextResult<Cx>::fail("unsupported function");
}

}  // namespace

}  // namespace qv
