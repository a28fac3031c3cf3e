// Symbolic notation people type in a question: probability statements such
// as "P(X > 3)", "P(X <= 14)" and "P(25 < X < 35)", read against the tail of
// one capability.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ask/words.h"
#include "json/value.h"
#include "model/pack.h"

namespace qv {

// Places the bound of each probability statement into the capability's own
// bound input (x, k, or a and b), marks its tokens used, and doubts a
// statement whose tail is not the one the capability gives. The words the
// statement says as the capability's name does go into `said`.
void read_probability_statements(const WrittenNotation& notation, const Procedure& p, Tokens tokens, std::vector<bool>& used, PlacedInputs& placed,
                                 std::unordered_map<std::string, json::Value>& written,
                                 std::vector<std::string>& doubts, WordSet& said);

// "X ~ Bin(15, 0.2)", "Poisson(3)", "Exp(0.5)": a distribution's parameters
// placed into the inputs of a capability of that family.
void read_distribution_parameters(const WrittenNotation& notation, const Procedure& p, Tokens tokens, std::vector<bool>& used, PlacedInputs& placed,
                                  std::unordered_map<std::string, json::Value>& written,
                                  std::vector<std::string>& doubts, WordSet& said);

// "binomcdf(20, 0.15, 4)", "NORM.DIST(68, 75, 6, TRUE)", "1 - POISSON.DIST(5,
// 6, TRUE)": a calculator's or a spreadsheet's function names the probability
// asked and gives its arguments. Placed into the capability that computes
// it; any other capability is doubted.
void read_calculator_call(const WrittenNotation& notation, const Procedure& p, Tokens tokens, std::vector<bool>& used, PlacedInputs& placed,
                          std::unordered_map<std::string, json::Value>& written, std::vector<std::string>& doubts,
                          WordSet& said);

// Whether the question calls a function that this capability computes.
bool calls_own_function(const WrittenNotation& notation, const Procedure& p, Tokens tokens);

// Whether the token at i is part of such a call ("TRUE" its flag).
bool within_calculator_call(const WrittenNotation& notation, Tokens tokens, std::size_t i);

// Whether the token at i writes a normal distribution by its letter: "N("
// after "~" or around two numbers ("N(170, 8)").
bool writes_normal_letter(Tokens tokens, std::size_t i);

// Whether a model formula of two predictors or more starts at i: "y ~ x1 +
// x2" or "y = b0 + b1 x1 + b2 x2".
bool writes_model_formula(Tokens tokens, std::size_t i);

// Whether the question writes one probability statement, of the tail this
// capability gives: then it asks for the capability's probability.
bool states_own_probability(const WrittenNotation& notation, const Procedure& p, Tokens tokens);
// The output a statement of this capability's own probability asks for; empty when none.
std::string stated_own_probability(const WrittenNotation& notation, const Procedure& p, Tokens tokens);

// "x̄₁", "s_1", "n_{2}", "n₁₁": a subscript of digits numbers a group, a
// sample or a table cell; it is written again as the glued digits ("x̄1",
// "s1", "n2", "n11") that the rest of the reader knows. A subscript of
// letters ("x_i", "R_sys") or a decimal ("z_0.025") stays as written. The
// hypotheses' labels as typed ("Ho:", "Ha:", "H_a:") become "H0" and "H1",
// and "not equal" typed as "!=", "<>" or "=/=" becomes "≠".
void read_subscript_digits(std::vector<QuestionToken>& tokens);

// Whether the short word `w` ("p", "x") is written as part of a probability
// statement of the question, not as the asked quantity's name.
bool written_in_probability_statement(Tokens tokens, std::string_view w);

}  // namespace qv
