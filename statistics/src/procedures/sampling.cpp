// Probabilities of the mean of a random sample, by the central limit theorem.
#include "procedures/sampling.h"

#include <utility>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "procedures/body_tools.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

namespace {

// The tail is taken at z directly (not as one minus the other tail), so a
// far tail keeps its relative precision.
PyResult sample_mean_probability(PyValue x, PyValue mu, PyValue sigma, PyValue n, bool upper) {
    PyResult zr = sample_mean_z(std::move(x), std::move(mu), sigma, n);
    // A positive sigma so small that sigma / sqrt(n) rounds to zero leaves no
    // z to divide out; that is a property of the input, not a defect.
    if (!zr.ok() && zr.error().kind == ErrKind::ZeroDivision)
        return value_error("sigma / sqrt(n) is too small for floating-point arithmetic");
    QS_LET(z, std::move(zr));
    QS_LET(probability, upper ? normal_sf(z) : normal_cdf(z));
    QS_LET(se, sigma / sqrt(n));
    return tools::result_dict({{"probability", probability}, {"z", z}, {"standard_error", se}});
}

}  // namespace

PyResult sample_mean_probability_below(PyValue x, PyValue mu, PyValue sigma, PyValue n) {
    return sample_mean_probability(std::move(x), std::move(mu), std::move(sigma), std::move(n), false);
}

PyResult sample_mean_probability_above(PyValue x, PyValue mu, PyValue sigma, PyValue n) {
    return sample_mean_probability(std::move(x), std::move(mu), std::move(sigma), std::move(n), true);
}

}  // namespace qv::stats
