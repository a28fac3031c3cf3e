// Probabilities of the mean of a random sample, by the central limit theorem.
#include "procedures/sampling.h"

#include <utility>

#include "base/formula.h"
#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "procedures/shared_steps.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

namespace {

// The tail is taken at z directly (not as one minus the other tail), so a
// far tail keeps its relative precision.
Num sample_mean_probability(const Num& x, const Num& mu, const Num& sigma, const Num& n, bool upper) {
    PyResult zr = sample_mean_z(x, mu, sigma, n);
    // A positive sigma so small that sigma / sqrt(n) rounds to zero leaves no
    // z to divide out; that is a property of the input, not a defect.
    if (!zr.ok() && zr.error().kind == ErrKind::ZeroDivision)
        fail(value_error("sigma / sqrt(n) is too small for floating-point arithmetic"));
    Num z = std::move(zr);
    Num probability = upper ? normal_sf(z) : normal_cdf(z);
    Num se = sigma / sqrt(n);
    return tools::result_dict({{"probability", probability}, {"z", z}, {"standard_error", se}});
}

}  // namespace

Num sample_mean_probability_below(Num x, Num mu, Num sigma, Num n) { return sample_mean_probability(x, mu, sigma, n, false); }

Num sample_mean_probability_above(Num x, Num mu, Num sigma, Num n) { return sample_mean_probability(x, mu, sigma, n, true); }

}  // namespace qv::stats
