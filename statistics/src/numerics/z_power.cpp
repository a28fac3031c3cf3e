#include "numerics/z_power.h"

#include <utility>

#include "numerics/detail.h"
#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::flt;
using detail::num;

namespace {

// effect * sqrt(n): the shift of the test statistic under the alternative.
PyResult shift(const PyValue& effect, const PyValue& n) {
    NUM_LET(s, math_call("sqrt", n));
    return op_mul(effect, s);
}

// normal_sf(z - m): the upper rejection region.
PyResult upper_power(const PyValue& z, const PyValue& effect, const PyValue& n) {
    NUM_LET(m, shift(effect, n));
    NUM_LET(arg, op_sub(z, m));
    return normal_sf(std::move(arg));
}

// normal_cdf(-z - m): the lower rejection region.
PyResult lower_power(const PyValue& z, const PyValue& effect, const PyValue& n) {
    NUM_LET(neg_z, op_neg(z));
    NUM_LET(m, shift(effect, n));
    NUM_LET(arg, op_sub(neg_z, m));
    return normal_cdf(std::move(arg));
}

}  // namespace

PyResult z_test_power(PyValue effect, PyValue n, PyValue alpha, PyValue alternative) {
    const bool two_sided = values_equal(alternative, make_str("two-sided"));
    PyValue z;
    if (two_sided) {
        NUM_LET(half, op_truediv(alpha, num(2)));
        NUM_LET(p, op_sub(num(1), half));
        NUM_SET(z, normal_ppf(std::move(p)));
    } else {
        NUM_LET(p, op_sub(num(1), alpha));
        NUM_SET(z, normal_ppf(std::move(p)));
    }
    if (two_sided) {
        NUM_LET(up, upper_power(z, effect, n));
        NUM_LET(down, lower_power(z, effect, n));
        return op_add(up, down);
    }
    if (values_equal(alternative, make_str("greater"))) return upper_power(z, effect, n);
    return lower_power(z, effect, n);
}

PyValue power_gap(PyValue effect, PyValue alpha, PyValue alternative, PyValue power) {
    return make_function([effect = std::move(effect), alpha = std::move(alpha), alternative = std::move(alternative),
                          power = std::move(power)](std::span<const PyValue> args) -> PyResult {
        NUM_LET(h, op_truediv(detail::first_arg(args), flt(2.0)));
        NUM_LET(p, z_test_power(effect, std::move(h), alpha, alternative));
        return op_sub(p, power);
    });
}

}  // namespace qv::stats
