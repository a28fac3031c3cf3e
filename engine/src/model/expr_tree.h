// Expression trees of the model data: output expressions of procedures the
// model does not compute natively, and the equations, terms and conditions
// of formula capabilities. Read from JSON once at load time, then evaluated
// in complex double arithmetic for given symbol values, optionally with a
// bound on the rounding error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "text/result.h"

namespace qv::json { class Value; }

namespace qv {

// A value, or the text of a failure.
template <class T>
using TextResult = Result<T>;

enum class ExprKind : uint8_t { Number, Ratio, Complex, Symbol, Sum, Product, Power, Call };

// Functions of a Call node. The LambertW branch is part of the function.
enum class ExprFunc : uint8_t {
    Sin, Cos, Tan, Asin, Acos, Atan, Exp, Expm1, Log, Log1p, Abs, Sinh, Cosh, Tanh,
    LambertW0, LambertWm1,
};

struct ExprNode {
    ExprKind kind = ExprKind::Number;
    double a = 0.0;                 // Number: the value; Ratio: numerator; Complex: real part
    double b = 0.0;                 // Ratio: denominator; Complex: imaginary part
    std::string name;               // Symbol
    ExprFunc func = ExprFunc::Sin;  // Call
    // Sum and Product: the terms; Power: base then exponent; Call: the
    // arguments (only the first is used; LambertW keeps its branch element).
    std::vector<ExprNode> children;

    static ExprNode number(double v) { ExprNode n; n.a = v; return n; }
    static ExprNode ratio(double num, double den) { ExprNode n; n.kind = ExprKind::Ratio; n.a = num; n.b = den; return n; }
    static ExprNode complex(double re, double im) { ExprNode n; n.kind = ExprKind::Complex; n.a = re; n.b = im; return n; }
    static ExprNode symbol(std::string s) { ExprNode n; n.kind = ExprKind::Symbol; n.name = std::move(s); return n; }
    static ExprNode sum(std::vector<ExprNode> xs) { ExprNode n; n.kind = ExprKind::Sum; n.children = std::move(xs); return n; }
    static ExprNode product(std::vector<ExprNode> xs) { ExprNode n; n.kind = ExprKind::Product; n.children = std::move(xs); return n; }
    static ExprNode power(ExprNode base, ExprNode exp);
    static ExprNode call(ExprFunc f, std::vector<ExprNode> args) {
        ExprNode n; n.kind = ExprKind::Call; n.func = f; n.children = std::move(args); return n;
    }
};

inline ExprNode ExprNode::power(ExprNode base, ExprNode exp) {
    ExprNode n;
    n.kind = ExprKind::Power;
    n.children.push_back(std::move(base));
    n.children.push_back(std::move(exp));
    return n;
}

// Symbol name to its real value; names compare byte for byte.
using Bindings = std::unordered_map<std::string, double>;

struct Cx {
    double re = 0.0;
    double im = 0.0;
};

// The JSON name of a function ("sin", ..., "LambertW" for both branches).
std::string_view expr_func_name(ExprFunc f) noexcept;

// ---- Reading ----

// One node from its JSON form. Failure texts: "an expression node must be an
// object", "bad number", "unknown constant {}", "bad complex", "bad symbol",
// "bad list", "bad power", "unsupported function {}", "bad LambertW
// arguments", "bad LambertW branch", "unsupported LambertW branch {}",
// "unknown expression node".
TextResult<ExprNode> expr_from_json(const json::Value& v);
// A JSON array read element by element; "bad list" for anything else.
TextResult<std::vector<ExprNode>> expr_list_from_json(const json::Value& v);

// ---- Evaluation ----

// The value of a tree in complex double arithmetic. Arithmetic never fails
// (it gives infinities and NaNs); failures are unbound symbols, complex
// arguments of atan and LambertW, and LambertW outside its real domain.
TextResult<Cx> eval_value(const ExprNode& node, const Bindings& bindings);

enum class LambertBranch : uint8_t { Principal, Lower };
// The real w with w e^w = x on the chosen branch.
TextResult<double> lambert_w(double x, LambertBranch branch);

// Complex helpers with the conventions the evaluator uses.
Cx complex_log(Cx z) noexcept;
Cx complex_power(Cx base, Cx exponent) noexcept;

// ---- Error bounds and analysis ----

struct BoundedValue {
    double re = 0.0;
    double im = 0.0;
    double err = 0.0;  // absolute error bound; +inf when nothing can be said
};

// The value together with a bound on its absolute rounding error.
TextResult<BoundedValue> eval_expr(const ExprNode& node, const Bindings& bindings);

// The value is finite and its error bound at most half its modulus.
bool value_is_determined(const ExprNode& node, const Bindings& bindings);
// log10 of the modulus of a finite, nonzero value.
std::optional<double> decimal_log(const ExprNode& node, const Bindings& bindings);
// log10 of the modulus worked out without forming the value, so it also
// answers when the value over- or underflows.
std::optional<double> decimal_exponent(const ExprNode& node, const Bindings& bindings);
bool is_reliable(const ExprNode& node, const Bindings& bindings);
bool contains_log1p(const ExprNode& node) noexcept;
// +1.0 or -1.0 when the sign can be told.
std::optional<double> sign_of(const ExprNode& node, const Bindings& bindings);

struct ResidualSum {
    double sum = 0.0;
    double err = 0.0;
};
// The terms evaluated with `name` bound to x: the sum of their real values
// and of their error bounds; absent when a term fails or is not real.
std::optional<ResidualSum> residual_sum(const std::vector<ExprNode>& terms, const Bindings& bindings,
                                        std::string_view name, double x);

// The relative residual a and its rounding allowance b of a solved formula,
// from its residual terms and its bounded terms.
struct ResidualCheck {
    double a = 0.0;
    double b = 0.0;
};
std::optional<ResidualCheck> residual_check(const std::vector<ExprNode>& residual_terms,
                                            const std::vector<ExprNode>& residual_bounded,
                                            const Bindings& bindings);
// A solved value passes when the check is present and a <= 1e-9 or a <= 4b.
bool residual_passes(const std::optional<ResidualCheck>& r) noexcept;

}  // namespace qv
