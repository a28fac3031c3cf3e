// Compute bodies of the tests on counts: the chi-square tests of
// independence and of goodness of fit, McNemar's test and Fisher's exact
// test.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include <cstdint>

#include "runtime/value.h"

namespace qv::stats {

// Pearson's chi-square for an r x c table of counts: chi_square, df,
// p_value, expected (row by row).
PyResult chi_square_independence(PyValue table);
// Observed counts against proportions (relative weights; equal when None):
// chi_square, df, p_value, expected.
PyResult chi_square_goodness_of_fit(PyValue observed, PyValue proportions);
// The discordant cells of a 2 x 2 table of paired outcomes: chi_square
// (continuity corrected), p_value, exact_p_value (binomial), discordant.
PyResult mcnemar_test(PyValue table);
// Hypergeometric probabilities of the 2 x 2 tables with the observed margins:
// p_value, odds_ratio (None when b c = 0).
PyResult fisher_exact_test(PyValue table, PyValue alternative);

// Beyond these sizes the exact tests answer with a message. The limits date
// from exact integer sums whose work grew with the square of the counts; the
// tail sums of numerics/discrete_tails no longer need them.
inline constexpr int64_t kMaxMcNemarDiscordant = 100000;
inline constexpr int64_t kMaxFisherTotal = 50000;

}  // namespace qv::stats
