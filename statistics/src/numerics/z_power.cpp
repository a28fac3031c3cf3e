/*
 * Computes the chance that a z test rejects, and wraps it as a function of sample size whose zero
 * a root finder can seek. Both entry points turn the alternative into a Side and go through
 * power_value, which converts the arguments, and power_of, which finds the critical z and adds the
 * rejection regions that apply. Arithmetic is charged through steps() before it is done, so an
 * exhausted budget comes back as an error rather than a number.
 */
#include "numerics/z_power.h"

#include <utility>

#include "numerics/counted_doubles.h"
#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::steps;

namespace {

enum class Side { TwoSided, Greater, Less };

// normal_sf(z - effect sqrt(n)): the upper rejection region.
PyOr<double> upper_power(double z, double effect, double n) {
    const PyOr<double> root_n = detail::sqrt_of(n);
    if (!root_n) return root_n.error();
    if (!steps(2)) return work_limit_error();
    return normal_sf(z - effect * *root_n);
}

// normal_cdf(-z - effect sqrt(n)): the lower rejection region.
PyOr<double> lower_power(double z, double effect, double n) {
    const PyOr<double> root_n = detail::sqrt_of(n);
    if (!root_n) return root_n.error();
    if (!steps(2)) return work_limit_error();
    return normal_cdf(-z - effect * *root_n);
}

// With effect 0.5, n 32 and alpha 0.05 two-sided, z is about 1.96 and the shift about 2.83, so the
// upper region gives about 0.81 and the lower almost nothing.
PyOr<double> power_of(double effect, double n, double alpha, Side side) {
    if (!steps(side == Side::TwoSided ? 2 : 1)) return work_limit_error();
    const PyOr<double> z = normal_ppf(side == Side::TwoSided ? 1.0 - alpha / 2.0 : 1.0 - alpha);
    if (!z) return z.error();
    if (side == Side::Greater) return upper_power(*z, effect, n);
    if (side == Side::Less) return lower_power(*z, effect, n);
    const PyOr<double> up = upper_power(*z, effect, n);
    if (!up) return up.error();
    const PyOr<double> down = lower_power(*z, effect, n);
    if (!down) return down.error();
    if (!steps(1)) return work_limit_error();
    return *up + *down;
}

// Anything other than the two known names becomes Less without an error, so a misspelt alternative
// must be refused earlier.
Side side_of(const PyValue& alternative) {
    if (values_equal(alternative, make_str("two-sided"))) return Side::TwoSided;
    return values_equal(alternative, make_str("greater")) ? Side::Greater : Side::Less;
}

// The arguments as doubles, in the order the runtime meets them: alpha
// first, then effect and n.
PyResult power_value(const PyValue& effect, const PyValue& n, const PyValue& alpha, Side side) {
    const PyOr<double> da = detail::real_arg(alpha);
    if (!da) return da.error();
    const PyOr<double> de = detail::real_arg(effect);
    if (!de) return de.error();
    const PyOr<double> dn = detail::real_arg(n);
    if (!dn) return dn.error();
    return detail::float_result(power_of(*de, *dn, *da, side));
}

}  // namespace

PyResult z_test_power(PyValue effect, PyValue n, PyValue alpha, PyValue alternative) {
    return power_value(effect, n, alpha, side_of(alternative));
}

// The side is resolved once, when the function is made, and the other arguments are held by value,
// so the result can outlive this call. A per-group size of 64 is evaluated as n = 32.
PyValue power_gap(PyValue effect, PyValue alpha, PyValue alternative, PyValue power) {
    return make_function([effect = std::move(effect), alpha = std::move(alpha), side = side_of(alternative),
                          power = std::move(power)](std::span<const PyValue> args) -> PyResult {
        const PyOr<double> n = detail::real_arg(detail::first_arg(args));
        if (!n) return n.error();
        if (!steps(1)) return work_limit_error();
        PyResult p = power_value(effect, real_value(*n / 2.0), alpha, side);
        if (!p.ok()) return p;
        return op_sub(p.value(), power);
    });
}

}  // namespace qv::stats
