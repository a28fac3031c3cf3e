// Pieces of Stirling's series shared by the incomplete gamma and beta
// functions at large shapes (internal to the numerics).
//
// Where a shape is large, lgamma(a) and a log x are huge and nearly cancel
// in the prefactors; these pieces let the prefactors be formed from small
// quantities instead.
#pragma once

#include "runtime/iter.h"

namespace qv::stats::detail {

// omega(z) = lgamma(z) - ((z - 0.5) ln z - z + 0.5 ln(2 pi)) by eight terms
// of Stirling's series; accurate to 1e-18 for z >= 10. 17 work steps.
PyOr<double> stirling_remainder(double z);

// rlog1(e) = e - ln(1 + e) for e > -1, without cancellation near 0.
PyOr<double> rlog1(double e);

// 0.5 ln(2 pi).
inline constexpr double kHalfLog2Pi = 0.91893853320467274178;

}  // namespace qv::stats::detail
