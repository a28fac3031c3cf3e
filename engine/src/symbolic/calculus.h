// Expand, substitute, differentiate, and evaluate in doubles.
//
// Each walk rebuilds its result only through the canonical constructors, so
// every result is canonical. None of them changes its operand.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "symbolic/expr.h"

namespace qv {

// Products and positive integer powers of sums up to this exponent are
// multiplied out; larger powers stay powers.
inline constexpr int64_t kMaxExpandExponent = 64;

Expr expr_expand(const Expr& e);
// The distributed product of two already expanded expressions.
Expr expand_product(const Expr& a, const Expr& b);
std::vector<Expr> expr_list_clone(const std::vector<Expr>& items);

// (symbol name, replacement) pairs; substitution is simultaneous.
using SubstitutionList = std::vector<std::pair<SharedText, Expr>>;
Expr expr_subs(const Expr& e, const SubstitutionList& pairs);

Expr expr_diff(const Expr& e, std::string_view symbol);

enum class EvalError : uint8_t { DivisionByZero, NoValue, NotReal };

class EvalResult {
public:
    EvalResult(double v) : v_(v) {}          // NOLINT
    EvalResult(EvalError e) : v_(0), e_(e) {}  // NOLINT
    bool ok() const noexcept { return !e_; }
    double value() const noexcept { return v_; }
    EvalError error() const noexcept { return *e_; }

private:
    double v_;
    std::optional<EvalError> e_;
};

// A symbol's value, or nothing.
using SymbolLookup = std::function<std::optional<double>(std::string_view name)>;
// The lookup that knows no name (every caller in the system uses it).
const SymbolLookup& no_symbol_values();

// Numeric value with infinities and NaN passing through ("N", sign).
EvalResult expr_evalf(const Expr& e, const SymbolLookup& lookup);
// Numeric value with the finiteness test (float(), to_f64, JSON, the reader).
EvalResult expr_to_f64(const Expr& e, const SymbolLookup& lookup);

}  // namespace qv
