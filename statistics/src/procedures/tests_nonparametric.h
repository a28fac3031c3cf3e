// Compute bodies of the rank and sign tests: Mann-Whitney (normal
// approximation and exact), the sign test, Wilcoxon's signed-rank test
// (normal approximation and exact), Kruskal-Wallis and Friedman.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees). `y` of the paired tests is None when the differences are
// given directly as x.
#pragma once

#include <cstdint>

#include "runtime/value.h"

namespace qv::stats {

// U of the first sample and its normal-approximation p-value (tie and
// continuity corrected): u, p_value.
PyResult mann_whitney_u(PyValue x, PyValue y, PyValue alternative);
// The same U with the p-value from its exact null distribution (no ties, at
// most 30 values per sample): u, p_value.
PyResult mann_whitney_exact(PyValue x, PyValue y, PyValue alternative);
// Positive signs among the non-zero differences against Binomial(n, 1/2),
// summed exactly: positives, n, p_value.
PyResult sign_test(PyValue x, PyValue y, PyValue alternative);
// R+ of the signed ranks with the normal approximation (tie corrected, no
// continuity correction): statistic, p_value, r_plus, n.
PyResult wilcoxon_signed_rank(PyValue x, PyValue y, PyValue alternative);
// R+ against its exact null distribution (no zeros or ties, at most 60
// differences): statistic, p_value, r_plus, n.
PyResult wilcoxon_signed_rank_exact(PyValue x, PyValue y, PyValue alternative);
// Tie-corrected H of two to five groups against chi-square(k - 1): h, df,
// p_value.
PyResult kruskal_wallis(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5);
// Within-block ranks of a blocks x treatments table, tie corrected, against
// chi-square(k - 1): chi_square, df, p_value.
PyResult friedman_test(PyValue data);

// The sign test's limit on n, from the days of exact integer sums whose work
// grew with the square of n; the tail sums no longer need it.
inline constexpr int64_t kMaxSignTestDifferences = 100000;

}  // namespace qv::stats
