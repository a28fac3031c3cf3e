#include "numerics/list_stats.h"

#include <cmath>
#include <vector>

#include "numerics/detail.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::flt;
using detail::num;

PyResult list_mean(PyValue values) {
    // Correctly rounded sum first: a running float sum loses whole digits
    // on data such as [1e16, 1.0, -1e16].
    NUM_LET(s, math_fsum(values));
    NUM_LET(n, builtin_len(values));
    return op_truediv(s, n);
}

PyResult sum_squared_deviations(PyValue values) {
    NUM_LET(m, list_mean(values));
    auto it = make_iter(values);
    if (!it.ok()) return std::move(it.error());
    std::vector<PyValue> squares;
    while (OptValue x = iter_next(it.value())) {
        NUM_LET(d, op_sub(*x, m));
        NUM_LET(sq, op_pow(d, num(2)));
        squares.push_back(std::move(sq));
    }
    return math_fsum(make_list(std::move(squares)));
}

PyResult list_variance(PyValue values, PyValue ddof) {
    NUM_LET(ss, sum_squared_deviations(values));
    NUM_LET(n, builtin_len(values));
    NUM_LET(den, op_sub(n, ddof));
    return op_truediv(ss, den);
}

bool spread_needs_scaling(const PyResult& variance) {
    if (!variance.ok()) return variance.error().kind == ErrKind::Overflow;
    const PyValue& v = variance.value();
    if (!v.is(Tag::Float)) return false;
    const double d = v.as_float();
    return !(d >= kSmallestUnscaledVariance) || !std::isfinite(d);
}

PyResult scaled_root_mean_square(const std::vector<PyValue>& deviations, const std::vector<PyValue>& weights,
                                 const PyValue& divisor) {
    PyValue largest = flt(0.0);
    for (const PyValue& d : deviations) {
        NUM_LET(mag, builtin_abs(d));
        NUM_TEST(larger, op_lt(largest, mag));
        if (larger) largest = mag;
    }
    NUM_TEST(all_zero, op_le(largest, flt(0.0)));
    if (all_zero) return flt(0.0);
    std::vector<PyValue> squares;
    squares.reserve(deviations.size());
    for (size_t i = 0; i < deviations.size(); ++i) {
        NUM_LET(q, op_truediv(deviations[i], largest));
        NUM_LET(sq, op_mul(q, q));
        if (!weights.empty()) NUM_SET(sq, op_mul(weights[i], sq));
        squares.push_back(std::move(sq));
    }
    NUM_LET(total, math_fsum(make_list(std::move(squares))));
    NUM_LET(mean_square, op_truediv(total, divisor));
    NUM_LET(root, math_call("sqrt", mean_square));
    return op_mul(largest, root);
}

PyResult list_stdev(PyValue values, PyValue ddof) {
    PyResult v = list_variance(values, ddof);
    if (!spread_needs_scaling(v)) {
        if (!v.ok()) return v;
        return math_call("sqrt", v.value());
    }
    NUM_LET(m, list_mean(values));
    auto it = make_iter(values);
    if (!it.ok()) return std::move(it.error());
    std::vector<PyValue> deviations;
    while (OptValue x = iter_next(it.value())) {
        NUM_LET(d, op_sub(*x, m));
        deviations.push_back(std::move(d));
    }
    NUM_LET(n, builtin_len(values));
    NUM_LET(den, op_sub(n, ddof));
    return scaled_root_mean_square(deviations, {}, den);
}

PyResult binomial_pmf(PyValue k, PyValue n, PyValue p) {
    NUM_TEST(below, op_lt(k, num(0)));
    if (below) return flt(0.0);
    NUM_TEST(above, op_lt(n, k));
    if (above) return flt(0.0);
    // Log space keeps C(n, k) p^k (1-p)^(n-k) finite for n up to the trial cap.
    NUM_LET(c, math_comb(n, k));
    NUM_LET(t1, math_call("log", c));
    NUM_LET(t2, math_call("log", p));
    NUM_LET(t3, op_mul(k, t2));
    NUM_LET(s, op_add(t1, t3));
    NUM_LET(u, op_sub(n, k));
    NUM_LET(neg_p, op_neg(p));
    NUM_LET(v, math_call("log1p", neg_p));
    NUM_LET(w, op_mul(u, v));
    NUM_LET(s2, op_add(s, w));
    return math_call("exp", s2);
}

PyResult p_value_for_alternative(PyValue statistic, PyValue alternative, PyValue upper_tail,
                                 PyValue lower_tail) {
    if (values_equal(alternative, make_str("two-sided"))) {
        NUM_LET(u, detail::call_function(upper_tail, statistic));
        NUM_LET(l, detail::call_function(lower_tail, statistic));
        const PyValue pair[2] = {u, l};
        NUM_LET(m, builtin_min_max(pair, false));
        NUM_LET(twice, op_mul(flt(2.0), m));
        const PyValue capped[2] = {flt(1.0), twice};
        return builtin_min_max(capped, false);
    }
    if (values_equal(alternative, make_str("greater"))) return detail::call_function(upper_tail, statistic);
    return detail::call_function(lower_tail, statistic);
}

}  // namespace qv::stats
