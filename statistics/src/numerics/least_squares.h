// A square linear system solved by Gaussian elimination.
#pragma once

#include <vector>

#include "runtime/value.h"

namespace qv::stats {

// Solves A x = b for a List A of n rows of n numbers and n right-hand sides
// b: elimination with partial pivoting on the augmented matrix of float()s,
// then back substitution (sums by fsum). Returns a new List of n Floats;
// A and b are not changed. A pivot with |pivot| <= 1e-12 * scale, scale being
// the largest |A[i][i]| (1.0 when that is 0 or n is 0), fails with Value
// "the predictors are collinear (the design matrix is singular)". Among equal
// pivot candidates the lowest row wins. Short rows or a short b fail with
// Index; items float() refuses, with its error.
PyResult least_squares(PyValue a, PyValue b);

// The least-squares solution of A c ~ b by Householder QR, for the columns of
// A given as a List of k Lists of n finite numbers (n > k) and b a List of n
// numbers. Callers pass columns of comparable size (centred and scaled); a
// column whose part outside the span of the earlier ones has a norm of at most
// 1e-7 times its own norm fails with Value "the predictors are collinear (the
// design matrix is singular)". One step of refinement with exactly summed
// residuals follows. Returns the Tuple (c, sse): the List of k Floats and the
// Float residual sum of squares. Counts one work step per multiply-add.
PyResult qr_least_squares(PyValue columns, PyValue b);
// The same on the columns and b as doubles.
PyResult qr_least_squares(std::vector<std::vector<double>> columns, const std::vector<double>& b);

}  // namespace qv::stats
