#include "numerics/poisson.h"

namespace qv::stats {

PyResult poisson_pmf(PyValue /*k*/, PyValue /*lam*/) { return unsupported("not built yet"); }
PyResult poisson_cdf(PyValue /*k*/, PyValue /*lam*/) { return unsupported("not built yet"); }
PyResult poisson_exactly_f(PyValue /*pack*/) { return unsupported("not built yet"); }
PyResult poisson_at_most_f(PyValue /*pack*/) { return unsupported("not built yet"); }
PyResult poisson_at_least_f(PyValue /*pack*/) { return unsupported("not built yet"); }
PyValue poisson_exactly_function() {
    return make_function([](std::span<const PyValue>) -> PyResult { return unsupported("not built yet"); });
}
PyValue poisson_at_most_function() {
    return make_function([](std::span<const PyValue>) -> PyResult { return unsupported("not built yet"); });
}
PyValue poisson_at_least_function() {
    return make_function([](std::span<const PyValue>) -> PyResult { return unsupported("not built yet"); });
}

}  // namespace qv::stats
