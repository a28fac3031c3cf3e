// Compute body of the standardized mean difference of two samples.
#pragma once

#include "base/num.h"

namespace qv::stats {

// d = (mean x - mean y) / pooled SD, hedges_g = d (1 - 3 / (4 (n1 + n2) - 9)),
// pooled_sd; each sample needs two values, and they may not both be constant.
Num cohens_d(Num x, Num y);

}  // namespace qv::stats
