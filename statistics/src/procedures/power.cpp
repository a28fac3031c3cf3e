// Power of z tests and the sample sizes of planned studies.
#include "procedures/power.h"

#include <string_view>
#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/normal.h"
#include "numerics/z_power.h"
#include "runtime/builtins.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

namespace {

PyValue F(double x) { return PyValue::real(x); }

PyValue result_dict(std::initializer_list<std::pair<std::string_view, PyValue>> pairs) {
    std::vector<std::pair<PyValue, PyValue>> items;
    items.reserve(pairs.size());
    for (const auto& [key, value] : pairs) items.emplace_back(make_str(key), value);
    return make_dict(std::move(items));
}

PyResult z_power(PyValue d, PyValue n, PyValue alpha, PyValue alternative, bool two_sample) {
    QS_LET(level, check_effect_size(d, std::move(alpha), alternative));
    QS_LET(size, check_positive(std::move(n), desc("n")));
    // Two groups of n each estimate the difference as well as one sample of n / 2.
    PyValue effective = size;
    if (two_sample) QS_SET(effective, Calc(size) / 2.0);
    QS_LET(power, z_test_power(std::move(d), std::move(effective), std::move(level), std::move(alternative)));
    return result_dict({{"power", power}});
}

// {key: ceil(x), "n_exact": x} for the unrounded size x. A size beyond the
// doubles (the formula overflowed, or a margin so small that its square is
// zero) belongs to the question, so it gets a message rather than failing
// as a defect.
PyResult rounded_size(std::string_view key, PyResult x) {
    if (!x.ok() && (x.error().kind == ErrKind::Overflow || x.error().kind == ErrKind::ZeroDivision))
        return value_error("the required sample size exceeds the largest floating-point number");
    if (!x.ok()) return std::move(x.error());
    QS_LET(finite, math_call("isfinite", x.value()));
    if (!truthy(finite)) return value_error("the required sample size exceeds the largest floating-point number");
    QS_LET(whole, math_call("ceil", x.value()));
    return result_dict({{key, whole}, {"n_exact", x.value()}});
}

// (z sigma / margin)^2: the product, the quotient, then the square.
PyResult mean_size(const PyValue& z, const PyValue& sigma, const PyValue& margin) {
    return pow(Calc(z) * sigma / margin, 2).result();
}

// z^2 p (1 - p) / margin^2, left to right.
PyResult proportion_size(const PyValue& z, const PyValue& p, const PyValue& margin) {
    return (Calc(z) * z * p * (1 - Calc(p)) / (Calc(margin) * margin)).result();
}

// The bisection cap; the bracket shrinks to adjacent doubles long before.
constexpr int kMaxBisections = 300;

// The smallest per-group size whose power reaches the target: grow the
// bracket by doubling until the gap is no longer negative, then bisect
// until its ends are adjacent doubles. The upper end is returned.
PyResult size_for_power(const PyValue& gap) {
    PyValue lo = F(1e-9);
    PyValue hi = F(2.0);
    // Ends at the latest when hi overflows to infinity, where the power is 1.
    for (;;) {
        QS_TEST(short_of_target, lt(call1(gap, hi), 0));
        if (!short_of_target) break;
        lo = hi;
        QS_SET(hi, Calc(hi) * 2);
    }
    for (int i = 0; i < kMaxBisections; ++i) {
        QS_LET(mid, 0.5 * (Calc(lo) + hi));
        QS_TEST(at_lo, le(mid, lo));
        QS_TEST(at_hi, le(hi, mid));
        if (at_lo || at_hi) break;
        QS_TEST(short_of_target, lt(call1(gap, mid), 0));
        if (short_of_target)
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

}  // namespace

PyResult power_one_sample_z(PyValue d, PyValue n, PyValue alpha, PyValue alternative) {
    return z_power(std::move(d), std::move(n), std::move(alpha), std::move(alternative), false);
}

PyResult power_two_sample_z(PyValue d, PyValue n, PyValue alpha, PyValue alternative) {
    return z_power(std::move(d), std::move(n), std::move(alpha), std::move(alternative), true);
}

PyResult sample_size_mean(PyValue sigma, PyValue margin, PyValue confidence) {
    QS_LET(s, check_positive(std::move(sigma), desc("sigma")));
    QS_LET(m, check_positive(std::move(margin), desc("the margin of error")));
    QS_LET(z, z_critical(std::move(confidence)));
    return rounded_size("n", mean_size(z, s, m));
}

PyResult sample_size_proportion(PyValue margin, PyValue confidence, PyValue p) {
    QS_LET(m, check_positive(std::move(margin), desc("the margin of error")));
    QS_LET(prob, check_probability(std::move(p), desc("p"), PyValue::boolean(true)));
    QS_TEST(too_wide, le(1, m));
    if (too_wide) return value_error("the margin of error must be below 1");
    QS_LET(z, z_critical(std::move(confidence)));
    return rounded_size("n", proportion_size(z, prob, m));
}

PyResult sample_size_two_means(PyValue d, PyValue alpha, PyValue power, PyValue alternative) {
    QS_LET(level, check_effect_size(d, std::move(alpha), alternative));
    QS_LET(target, check_probability(std::move(power), desc("power"), PyValue::boolean(true)));
    QS_TEST(too_low, le(target, level));
    if (too_low) return value_error("the power must exceed alpha");
    const PyValue gap = power_gap(std::move(d), std::move(level), std::move(alternative), std::move(target));
    return rounded_size("n_per_group", size_for_power(gap));
}

}  // namespace qv::stats
