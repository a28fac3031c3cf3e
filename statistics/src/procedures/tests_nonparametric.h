// Compute bodies of the rank and sign tests: Mann-Whitney (normal
// approximation and exact), the sign test, Wilcoxon's signed-rank test
// (normal approximation and exact), Kruskal-Wallis and Friedman.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult. `y` of the paired tests is None when the differences are
// given directly as x.
#pragma once

#include <cstdint>

#include "base/num.h"

namespace qv::stats {

// U of the first sample and its normal-approximation p-value (tie and
// continuity corrected): u, p_value.
Num mann_whitney_u(Num x, Num y, Num alternative);
// The same U with the p-value from its exact null distribution (no ties, at
// most 30 values per sample): u, p_value.
Num mann_whitney_exact(Num x, Num y, Num alternative);
// Positive signs among the non-zero differences against Binomial(n, 1/2),
// summed exactly: positives, n, p_value.
Num sign_test(Num x, Num y, Num alternative);
// R+ of the signed ranks with the normal approximation (tie corrected, no
// continuity correction): statistic, p_value, r_plus, n.
Num wilcoxon_signed_rank(Num x, Num y, Num alternative);
// R+ against its exact null distribution (no zeros or ties, at most 60
// differences): statistic, p_value, r_plus, n.
Num wilcoxon_signed_rank_exact(Num x, Num y, Num alternative);
// Tie-corrected H of two to five groups against chi-square(k - 1): h, df,
// p_value.
Num kruskal_wallis(Num g1, Num g2, Num g3, Num g4, Num g5);
// Within-block ranks of a blocks x treatments table, tie corrected, against
// chi-square(k - 1): chi_square, df, p_value.
Num friedman_test(Num data);

// The sign test's limit on n, from the days of exact integer sums whose work
// grew with the square of n; the tail sums no longer need it.
inline constexpr int64_t kMaxSignTestDifferences = 100000;

}  // namespace qv::stats
