#include "numerics/normal_tails.h"

namespace qv::stats {

PyResult normal_sf(PyValue /*z*/) { return unsupported("not built yet"); }
PyResult critical_value_for_tails(PyValue /*ppf*/, PyValue /*alpha*/, PyValue /*tails*/) { return unsupported("not built yet"); }
PyValue normal_lower_tail() {
    return make_function([](std::span<const PyValue>) -> PyResult { return unsupported("not built yet"); });
}
PyValue normal_upper_tail() {
    return make_function([](std::span<const PyValue>) -> PyResult { return unsupported("not built yet"); });
}
PyValue normal_quantile() {
    return make_function([](std::span<const PyValue>) -> PyResult { return unsupported("not built yet"); });
}
PyValue t_quantile(PyValue /*df*/) {
    return make_function([](std::span<const PyValue>) -> PyResult { return unsupported("not built yet"); });
}

}  // namespace qv::stats
