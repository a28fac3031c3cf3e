#include "numerics/t_tests.h"

namespace qv::stats {

PyResult t_test_outputs(PyValue /*difference*/, PyValue /*standard_error*/, PyValue /*df*/, PyValue /*alternative*/) { return unsupported("not built yet"); }
PyValue sample_t_upper_tail(PyValue /*n*/) {
    return make_function([](std::span<const PyValue>) -> PyResult { return unsupported("not built yet"); });
}
PyValue sample_t_lower_tail(PyValue /*n*/) {
    return make_function([](std::span<const PyValue>) -> PyResult { return unsupported("not built yet"); });
}

}  // namespace qv::stats
