#include "numerics/least_squares.h"

namespace qv::stats {

PyResult least_squares(PyValue /*a*/, PyValue /*b*/) { return unsupported("not built yet"); }

}  // namespace qv::stats
