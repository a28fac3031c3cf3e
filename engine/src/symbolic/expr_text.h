// The one-line text of an expression: "x**2 + 2*x + 1", "3*x/2",
// "sqrt(2)/2", "1/(x*y)", "zoo", "nan".
#pragma once

#include <string>
#include <vector>

#include "exact/exact.h"
#include "symbolic/expr.h"

namespace qv {

std::string expr_to_text(const Expr& e);

// Appends the text of each factor to `texts`, a sum as "(...)".
void print_factors(const std::vector<Expr>& factors, std::vector<std::string>& texts);

// The printing degree of a term: 1 for a symbol, the exponent of a symbol's
// numeric power, the sum over a product's factors, 0 for everything else.
Rational term_degree(const Expr& t);

// Whether term a prints before term b in a sum: higher degree first, and at
// equal degree a non-number before a number.
bool print_order_less(const Expr& a, const Expr& b);

}  // namespace qv
