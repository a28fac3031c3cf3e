// Compute bodies of the tests on counts: the chi-square tests of
// independence and of goodness of fit, McNemar's test and Fisher's exact
// test.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include <cstdint>

#include "base/num.h"

namespace qv::stats {

// Pearson's chi-square for an r x c table of counts: chi_square, df,
// p_value, expected (row by row).
Num chi_square_independence(Num table);
// Observed counts against proportions (relative weights; equal when None):
// chi_square, df, p_value, expected.
Num chi_square_goodness_of_fit(Num observed, Num proportions);
// The discordant cells of a 2 x 2 table of paired outcomes: chi_square
// (continuity corrected), p_value, exact_p_value (binomial), discordant.
Num mcnemar_test(Num table);
// Hypergeometric probabilities of the 2 x 2 tables with the observed margins:
// p_value, odds_ratio (None when b c = 0).
Num fisher_exact_test(Num table, Num alternative);

// Beyond these sizes the exact tests answer with a message. The limits date
// from exact integer sums whose work grew with the square of the counts; the
// tail sums of numerics/discrete_tails no longer need them.
inline constexpr int64_t kMaxMcNemarDiscordant = 100000;
inline constexpr int64_t kMaxFisherTotal = 50000;

}  // namespace qv::stats
