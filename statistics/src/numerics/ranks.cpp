#include "numerics/ranks.h"

namespace qv::stats {

PyResult rank_with_ties(PyValue /*values*/) { return unsupported("not built yet"); }
PyResult tie_counts(PyValue /*values*/) { return unsupported("not built yet"); }
PyResult paired_differences(PyValue /*x*/, PyValue /*y*/) { return unsupported("not built yet"); }

}  // namespace qv::stats
