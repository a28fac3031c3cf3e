#include "runtime/pymath.h"

namespace qv {

PyError math_domain_error() { return value_error("math domain error"); }
PyResult math_call(std::string_view, const PyValue&) { return unsupported("not built yet"); }
PyResult math_comb(const PyValue&, const PyValue&) { return unsupported("not built yet"); }
PyResult math_fsum(const PyValue&) { return unsupported("not built yet"); }
PyResult math_prod(const PyValue&) { return unsupported("not built yet"); }
PyResult math_copysign(const PyValue&, const PyValue&) { return unsupported("not built yet"); }
void FsumAccumulator::add(double x) { partials_.push_back(x); }
PyResult FsumAccumulator::result() const { return unsupported("not built yet"); }
KernelResult math_gamma(double) { return {0.0, KernelFail::Domain}; }
KernelResult math_lgamma(double) { return {0.0, KernelFail::Domain}; }
double lanczos_sum(double) { return 0.0; }
double sin_pi(double) { return 0.0; }
PyResult check_float_result(bool, double r) { return PyValue::real(r); }
ExactInt range_product(int64_t, int64_t) { return ExactInt(1); }
double exact_int_log(const ExactInt&, char) { return 0.0; }

}  // namespace qv
