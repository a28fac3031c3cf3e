// Regularized incomplete gamma function and the chi-square distribution.
#pragma once

#include "runtime/iter.h"
#include "runtime/value.h"

namespace qv::stats {

// The Tuple (P(a, x), Q(a, x)) of Floats, the regularized lower and upper
// incomplete gamma functions, for a > 0. x <= 0 gives (0.0, 1.0). Below
// x = a + 1 the power series gives P (Q = 1 - P), from there on the Lentz
// continued fraction gives Q (P = 1 - Q); each stops at its tolerance or
// after 300000 terms / 299999 iterations, with no error either way.
//
// Shapes of 1000 and more form the prefactor x^a e^-x / Gamma(a) from
// Stirling's series (lgamma(a) and a log x cancel there); shapes of 1e7 and
// more, where the loops would need more terms than they may take, use
// Temme's uniform asymptotic expansion instead of either loop.
PyResult regularized_gamma(PyValue a, PyValue x);

// The same on doubles (the number arguments above are read as doubles).
struct GammaPair {
    double lower, upper;  // P(a, x) and Q(a, x)
};
PyOr<GammaPair> regularized_gamma_pair(double a, double x);

// Where the large-shape prefactor and Temme's expansion take over.
inline constexpr double kLargeGammaShape = 1000.0;
inline constexpr double kHugeGammaShape = 1e7;

// P(X <= x) and P(X >= x) for X chi-square with df degrees of freedom:
// regularized_gamma(df / 2.0, x / 2.0)[0] and [1].
PyResult chi2_cdf(PyValue x, PyValue df);
PyResult chi2_sf(PyValue x, PyValue df);

// The x with chi2_cdf(x, df) = p: the root finders on the lower tail for
// p <= 0.5, on the upper tail with 1.0 - p otherwise. p outside (0, 1) fails
// with Value "a probability strictly between 0 and 1 is required". A root
// below the normal doubles is 0.0 (tiny df: the quantile underflows).
PyResult chi2_ppf(PyValue p, PyValue df);
PyOr<double> chi2_ppf(double p, double df);

// One-argument tail Function values (they use their first argument x):
//   chi2_lower_tail(df):          x -> chi2_cdf(x, df)
//   chi2_upper_tail(df):          x -> chi2_sf(x, df)
//   variance_test_lower_tail(n):  x -> chi2_cdf(x, n - 1)
//   variance_test_upper_tail(n):  x -> chi2_sf(x, n - 1)
// The variance-test tails take the sample size n and form n - 1 at each call.
PyValue chi2_lower_tail(PyValue df);
PyValue chi2_upper_tail(PyValue df);
PyValue variance_test_lower_tail(PyValue n);
PyValue variance_test_upper_tail(PyValue n);

}  // namespace qv::stats
