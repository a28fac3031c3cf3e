// Power of z tests and the sample sizes of planned studies.
#include "procedures/power.h"

#include <string_view>
#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/normal.h"
#include "numerics/z_power.h"
#include "procedures/shared_steps.h"
#include "runtime/builtins.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::result_dict;

namespace {

Num z_power(const Num& d, const Num& n, const Num& alpha, const Num& alternative, bool two_sample) {
    Num level = check_effect_size(d, alpha, alternative);
    Num size = check_positive(n, desc("n"));
    // Two groups of n each estimate the difference as well as one sample of n / 2.
    Num effective = two_sample ? size / 2.0 : size;
    return result_dict({{"power", Num(z_test_power(d, effective, level, alternative))}});
}

// {key: ceil(x), "n_exact": x} for the unrounded size x. A size beyond the
// doubles (the formula overflowed, or a margin so small that its square is
// zero) belongs to the question, so it gets a message rather than failing
// as a defect.
Num rounded_size(std::string_view key, PyResult x) {
    const PyError too_large = value_error("the required sample size exceeds the largest floating-point number");
    if (!x.ok() && (x.error().kind == ErrKind::Overflow || x.error().kind == ErrKind::ZeroDivision)) fail(too_large);
    Num size = std::move(x);
    if (!isfinite(size)) fail(too_large);
    return result_dict({{key, ceil(size)}, {"n_exact", size}});
}

// (z sigma / margin)^2: the product, the quotient, then the square.
Num mean_size(const Num& z, const Num& sigma, const Num& margin) { return pow(z * sigma / margin, 2); }

// z^2 p (1 - p) / margin^2, left to right.
Num proportion_size(const Num& z, const Num& p, const Num& margin) { return z * z * p * (1 - p) / (margin * margin); }

// The bisection cap; the bracket shrinks to adjacent doubles long before.
constexpr int kMaxBisections = 300;

// The smallest per-group size whose power reaches the target: grow the
// bracket by doubling until the gap is no longer negative, then bisect
// until its ends are adjacent doubles. The upper end is returned.
Num size_for_power(const PyValue& gap) {
    Num lo = 1e-9;
    Num hi = 2.0;
    // Ends at the latest when hi overflows to infinity, where the power is 1.
    while (Num(call1(gap, hi)) < 0) {
        lo = hi;
        hi = hi * 2;
    }
    for (int i = 0; i < kMaxBisections; ++i) {
        Num mid = 0.5 * (lo + hi);
        const bool at_lo = mid <= lo;
        const bool at_hi = hi <= mid;
        if (at_lo || at_hi) break;
        if (Num(call1(gap, mid)) < 0)
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

}  // namespace

Num power_one_sample_z(Num d, Num n, Num alpha, Num alternative) { return z_power(d, n, alpha, alternative, false); }

Num power_two_sample_z(Num d, Num n, Num alpha, Num alternative) { return z_power(d, n, alpha, alternative, true); }

Num sample_size_mean(Num sigma, Num margin, Num confidence) {
    Num s = check_positive(sigma, desc("sigma"));
    Num m = check_positive(margin, desc("the margin of error"));
    Num z = z_critical(confidence);
    return rounded_size("n", run(mean_size, z, s, m));
}

Num sample_size_proportion(Num margin, Num confidence, Num p) {
    Num m = check_positive(margin, desc("the margin of error"));
    Num prob = check_probability(p, desc("p"), PyValue::boolean(true));
    if (1 <= m) fail(value_error("the margin of error must be below 1"));
    Num z = z_critical(confidence);
    return rounded_size("n", run(proportion_size, z, prob, m));
}

Num sample_size_two_means(Num d, Num alpha, Num power, Num alternative) {
    Num level = check_effect_size(d, alpha, alternative);
    Num target = check_probability(power, desc("power"), PyValue::boolean(true));
    if (target <= level) fail(value_error("the power must exceed alpha"));
    const PyValue gap = power_gap(d, level, alternative, target);
    return rounded_size("n_per_group", run(size_for_power, gap));
}

}  // namespace qv::stats
