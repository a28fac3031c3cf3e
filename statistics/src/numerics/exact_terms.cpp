#include "numerics/exact_terms.h"

namespace qv::stats {

PyValue hypergeometric_term(PyValue /*K*/, PyValue /*n*/, PyValue /*N*/, PyValue /*total*/) {
    return make_function([](std::span<const PyValue>) -> PyResult { return unsupported("not built yet"); });
}
PyValue binomial_half_term(PyValue /*n*/) {
    return make_function([](std::span<const PyValue>) -> PyResult { return unsupported("not built yet"); });
}

}  // namespace qv::stats
