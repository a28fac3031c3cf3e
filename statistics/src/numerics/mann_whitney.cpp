#include "numerics/mann_whitney.h"

namespace qv::stats {

PyResult mann_whitney_statistics(PyValue /*x*/, PyValue /*y*/) { return unsupported("not built yet"); }
PyResult mann_whitney_exact_distribution(PyValue /*m*/, PyValue /*n*/) { return unsupported("not built yet"); }

}  // namespace qv::stats
