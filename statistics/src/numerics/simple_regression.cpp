#include "numerics/simple_regression.h"

namespace qv::stats {

PyResult simple_regression(PyValue /*x*/, PyValue /*y*/) { return unsupported("not built yet"); }

}  // namespace qv::stats
