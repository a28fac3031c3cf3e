#include "numerics/z_power.h"

namespace qv::stats {

PyResult z_test_power(PyValue /*effect*/, PyValue /*n*/, PyValue /*alpha*/, PyValue /*alternative*/) { return unsupported("not built yet"); }
PyValue power_gap(PyValue /*effect*/, PyValue /*alpha*/, PyValue /*alternative*/, PyValue /*power*/) {
    return make_function([](std::span<const PyValue>) -> PyResult { return unsupported("not built yet"); });
}

}  // namespace qv::stats
