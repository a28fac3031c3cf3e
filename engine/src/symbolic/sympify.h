// Reading a hand-written expression ("2x^2 + 3x - 1", "sin²(x)", "π/2")
// into a canonical expression, with a message when it cannot.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "symbolic/expr.h"
#include "symbolic/expr_parser.h"
#include "text/result.h"

namespace qv {

// An expression, or the message that says why there is none.
using SympifyResult = Result<Expr>;

inline constexpr size_t kMaxExpressionChars = 300;
inline constexpr uint64_t kMaxExpressionWeight = 159;
inline constexpr int kMaxFunctionPowerRewrites = 4;
inline constexpr int64_t kMaxTextExponent = 64;

SympifyResult sympify_text(std::string_view text);
// The rewrites into Python syntax (^, ×, π, ², implicit products, sin^2(x)).
std::string normalize_expression_text(std::string_view trimmed);
// Every match of a fixed pattern replaced by a template with \1 and \2; the
// text unchanged if the substitution fails.
std::string regex_replace_fixed(std::string_view text, std::string_view pattern, std::string_view replacement);
SympifyResult tree_to_expr(const SyntaxNode& node, std::string_view input_text);
bool exponent_too_large(const Expr& e);
bool expr_is_undefined(const Expr& e);

}  // namespace qv
