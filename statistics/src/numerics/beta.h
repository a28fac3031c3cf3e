// Regularized incomplete beta function.
#pragma once

#include "runtime/iter.h"
#include "runtime/value.h"

namespace qv::stats {

// The Tuple (I_x(a, b), 1 - I_x(a, b)), the numbers read as doubles. The
// caller passes both x and its complement y = 1 - x (computed its own way,
// so that the smaller of the two keeps its relative precision). x <= 0 gives
// (0.0, 1.0) and then y <= 0 gives (1.0, 0.0), without looking at a and b.
// Otherwise the continued fraction is evaluated directly for
// x < (a + 1) / (a + b + 2) and on (b, a, y) from there on; the other value
// of the pair is 1.0 minus it.
// A continued fraction that does not converge in 299999 iterations (equal
// shapes near 1e16 at x = 0.5) fails with Other "ArithmeticError".
//
// Both shapes below 1000: the prefactor is
// exp(lgamma(a+b) - lgamma(a) - lgamma(b) + a log x + b log y), the classic form.
// From there on those terms grow and cancel (the t tails at 1e15 degrees of
// freedom would be off by a third), so the prefactor is formed from
// Stirling-series differences and the distance of x from the mode. When one
// shape is also at least 1000 times the other (and of 1), and the point lies
// within reach of the mode, the pair comes from an expansion in incomplete
// gamma functions instead of the continued fraction, which would lose the
// digits of the small complement there (a relative error near 1e-16 times
// the larger shape: 5e-11 in t tails at 1e6 degrees of freedom, a few
// percent at 1e15).
PyResult regularized_beta(PyValue a, PyValue b, PyValue x, PyValue y);

// The continued fraction of the incomplete beta function by the modified
// Lentz method: h with I_x(a, b) = front * h / a.
PyResult beta_continued_fraction(PyValue a, PyValue b, PyValue x);

// The same two on doubles (number arguments above are read as doubles).
struct BetaPair {
    double lower, upper;  // I_x(a, b) and 1 - I_x(a, b)
};
PyOr<BetaPair> regularized_beta_pair(double a, double b, double x, double y);
PyOr<double> beta_fraction(double a, double b, double x);

// Where the large-shape prefactor takes over: max(a, b) at or above this.
inline constexpr double kLargeBetaShape = 1000.0;

}  // namespace qv::stats
