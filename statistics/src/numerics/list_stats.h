// Mean, spread, binomial point probability and the p-value rule.
//
// Every routine computes through the runtime's counted operators and returns
// the runtime's first error unchanged. Arguments are taken by value.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace qv::stats {

// The correctly rounded mean: the exact sum of the values as doubles divided by
// len(values), rounded once; a Float. Infinite or NaN items follow fsum's rules.
// An empty list fails with ZeroDivision.
PyResult list_mean(PyValue values);
// list_mean of the List of these Floats, without making the List.
PyResult mean_of_doubles(std::span<const double> xs);

// list_mean(values) and math_fsum(values) from one exact sum, for a List of
// finite Floats whose sum fsum takes exactly and is not zero; nothing
// otherwise (the two then go their own roads). The one work step counted is
// list_mean's.
struct MeanAndSum {
    double mean;
    double sum;
};
Expected<std::optional<MeanAndSum>> mean_and_sum_of_floats(const PyValue& values);

// sum(w * x) / sum(w) with both sums exact, rounded once: a Float, or None when
// an item is infinite or NaN or a sum is exactly zero (callers fall back to
// their float arithmetic then). Lists of unequal length fail with Value.
PyResult exact_weighted_mean(PyValue values, PyValue weights);

// fsum of (x - mean) ** 2 over the values, in order: a Float.
PyResult sum_squared_deviations(PyValue values);
// The same about `mean`, list_mean(values) computed already.
PyResult sum_squared_deviations(PyValue values, const PyValue& mean);

// sum_squared_deviations / (len - ddof); ddof is the Int 1 (sample) or 0
// (population). A zero divisor fails with ZeroDivision.
PyResult list_variance(PyValue values, PyValue ddof);
// The same about `mean`, list_mean(values) computed already.
PyResult list_variance(PyValue values, PyValue ddof, const PyValue& mean);

// sqrt(list_variance(values, ddof)); where that variance is below
// kSmallestUnscaledVariance (its squares lose digits to underflow) or
// overflows, the deviations are scaled first (scaled_root_mean_square).
PyResult list_stdev(PyValue values, PyValue ddof);
// The same, given list_variance(values, ddof) as already computed.
PyResult list_stdev_from_variance(PyValue values, PyValue ddof, PyResult variance);

// R's rule for data that are essentially constant: true when the
// standard error `se` is zero or below 10 * DBL_EPSILON * `scale` (the largest
// absolute mean involved). Both are numbers.
Expected<bool> essentially_constant(PyValue se, PyValue scale);

// True when the values (two or more) are constant by that rule: the standard
// error of their mean against their own mean.
Expected<bool> list_is_constant(PyValue values);
// The same for these values, given their list_mean; the work steps counted
// are list_is_constant's.
Expected<bool> doubles_are_constant(std::span<const double> xs, const PyValue& mean);

// The refusal of constant data: Value "the values of <subject> are constant:
// <consequence>", e.g. "the t statistic is undefined".
PyError constant_data_error(std::string_view subject, std::string_view consequence);

// Below this a variance formed from squares has lost digits to underflow.
inline constexpr double kSmallestUnscaledVariance = 1e-280;

// Whether a variance (or its failure) calls for the scaled root: an
// Overflow, a non-finite value or one below kSmallestUnscaledVariance.
bool spread_needs_scaling(const PyResult& variance);

// sqrt(fsum(w_i d_i^2) / divisor) as m sqrt(fsum(w_i (d_i / m)^2) / divisor),
// m the largest |d_i|, so that no square underflows or overflows; 0.0 when
// every deviation is 0. Empty weights: every weight is 1.
PyResult scaled_root_mean_square(const std::vector<PyValue>& deviations, const std::vector<PyValue>& weights,
                                 const PyValue& divisor);

// P(X = k) for X ~ Binomial(n, p), as exp(log C(n,k) + k log p + (n-k) log1p(-p)).
// k < 0 or k > n gives 0.0 without looking at p; p of 0 or 1 fails with
// Value "math domain error" (callers pass 0 < p < 1).
PyResult binomial_pmf(PyValue k, PyValue n, PyValue p);

// The p-value of `statistic` for `alternative`:
//   "two-sided": min(1.0, 2.0 * min(upper(s), lower(s))), upper called first;
//   "greater":   upper(s);
//   anything else: lower(s).
// upper_tail and lower_tail are one-argument Function values; one that is
// about to be called and is not a Function fails with Type "object is not callable".
PyResult p_value_for_alternative(PyValue statistic, PyValue alternative, PyValue upper_tail,
                                 PyValue lower_tail);

}  // namespace qv::stats
