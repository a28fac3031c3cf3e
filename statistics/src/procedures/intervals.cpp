// Confidence intervals for means, proportions and a variance.
#include "procedures/intervals.h"

#include <span>
#include <utility>

#include "base/flow.h"
#include "numerics/gamma_chi2.h"
#include "numerics/list_stats.h"
#include "numerics/normal.h"
#include "numerics/student_t.h"
#include "numerics/two_sample.h"
#include "procedures/body_tools.h"
#include "procedures/sample_reader.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::flt;
using tools::num;
using tools::result_dict;

PyResult ci_mean_known_sigma(PyValue xbar, PyValue sigma, PyValue n, PyValue confidence) {
    QS_LET(s, check_positive(std::move(sigma), desc("sigma")));
    QS_LET(count, check_whole_number(std::move(n), desc("n"), num(1)));
    QS_LET(z, z_critical(confidence));
    QS_LET(zs, op_mul(z, s));
    QS_LET(root, math_call("sqrt", count));
    QS_LET(margin, tools::product_over(z, s, zs, root));
    QS_LET(lower, op_sub(xbar, margin));
    QS_LET(upper, op_add(xbar, margin));
    QS_LET(critical, z_critical(confidence));
    return result_dict({{"lower", lower}, {"upper", upper}, {"margin_of_error", margin}, {"critical_value", critical}});
}

PyResult ci_mean_t_summary(PyValue xbar, PyValue s, PyValue n, PyValue confidence) {
    QS_LET(sd, check_positive(std::move(s), desc("s")));
    QS_LET(count, check_whole_number(std::move(n), desc("n"), num(2)));
    return t_interval(std::move(xbar), std::move(sd), std::move(count), std::move(confidence));
}

namespace {

PyResult ci_mean_t_body(PyValue x, PyValue confidence) {
    QS_LET(data, tools::read_sample(std::move(x), 2));
    QS_LET(m, list_mean(data));
    QS_LET(sd, list_stdev(data, num(1)));
    QS_LET(n, builtin_len(data));
    QS_LET(d, t_interval(m, sd, n, std::move(confidence)));
    QS_LET(again, list_mean(data));
    if (auto s = setitem(d, make_str("mean"), again); !s.ok()) return std::move(s.error());
    return d;
}

PyResult ci_two_means_body(PyValue x, PyValue y, PyValue confidence, PyValue variance) {
    QS_LET(stats, two_sample_t(std::move(x), std::move(y), std::move(variance)));
    const std::vector<PyValue>& parts = stats.tuple_items();
    const PyValue& difference = parts[0];
    const PyValue& se = parts[1];
    const PyValue& df = parts[2];
    QS_LET(tc, t_critical(std::move(confidence), df));
    QS_LET(reach_low, op_mul(tc, se));
    QS_LET(lower, op_sub(difference, reach_low));
    QS_LET(reach_high, op_mul(tc, se));
    QS_LET(upper, op_add(difference, reach_high));
    return result_dict({{"difference", difference}, {"lower", lower}, {"upper", upper}, {"df", df}, {"standard_error", se}});
}

}  // namespace

PyResult ci_mean_t(PyValue x, PyValue confidence) {
    return tools::overflow_as_input_error(ci_mean_t_body(std::move(x), std::move(confidence)));
}

PyResult ci_two_means(PyValue x, PyValue y, PyValue confidence, PyValue variance) {
    return tools::overflow_as_input_error(
        ci_two_means_body(std::move(x), std::move(y), std::move(confidence), std::move(variance)));
}

// Limits of a proportion are clipped to [0, 1] with max(0.0, v) and
// min(1.0, v), the constant first: on a tie the constant wins.
PyResult wilson_interval(PyValue x, PyValue n, PyValue confidence) {
    QS_LET(counts, check_successes(std::move(x), std::move(n)));
    const PyValue xs = counts.tuple_items()[0];
    const PyValue ns = counts.tuple_items()[1];
    QS_LET(z, z_critical(std::move(confidence)));
    QS_LET(p, op_truediv(xs, ns));
    QS_LET(zz, op_mul(z, z));

    QS_LET(zz_n, op_truediv(zz, ns));
    QS_LET(d, op_add(num(1), zz_n));

    QS_LET(two_n, op_mul(num(2), ns));
    QS_LET(zz_2n, op_truediv(zz, two_n));
    QS_LET(centre_top, op_add(p, zz_2n));
    QS_LET(centre, op_truediv(centre_top, d));

    QS_LET(q, op_sub(num(1), p));
    QS_LET(pq, op_mul(p, q));
    QS_LET(pq_n, op_truediv(pq, ns));
    QS_LET(four_n, op_mul(num(4), ns));
    QS_LET(four_nn, op_mul(four_n, ns));
    QS_LET(zz_4nn, op_truediv(zz, four_nn));
    QS_LET(under_root, op_add(pq_n, zz_4nn));
    QS_LET(root, math_call("sqrt", under_root));
    QS_LET(z_root, op_mul(z, root));
    QS_LET(half, op_truediv(z_root, d));

    QS_LET(low_raw, op_sub(centre, half));
    QS_LET(lower, tools::max2(flt(0.0), low_raw));
    QS_LET(high_raw, op_add(centre, half));
    QS_LET(upper, tools::min2(flt(1.0), high_raw));
    return result_dict({{"proportion", p}, {"lower", lower}, {"upper", upper}, {"center", centre}});
}

PyResult ci_proportion(PyValue x, PyValue n, PyValue confidence) {
    QS_LET(counts, check_successes(std::move(x), std::move(n)));
    const PyValue xs = counts.tuple_items()[0];
    const PyValue ns = counts.tuple_items()[1];
    if (values_equal(xs, num(0)) || values_equal(xs, ns))
        return value_error("the Wald interval needs 0 < x < n; use the Wilson interval");
    QS_LET(p, op_truediv(xs, ns));
    QS_LET(z, z_critical(std::move(confidence)));
    QS_LET(q, op_sub(num(1), p));
    QS_LET(pq, op_mul(p, q));
    QS_LET(pq_n, op_truediv(pq, ns));
    QS_LET(root, math_call("sqrt", pq_n));
    QS_LET(margin, op_mul(z, root));
    QS_LET(low_raw, op_sub(p, margin));
    QS_LET(lower, tools::max2(flt(0.0), low_raw));
    QS_LET(high_raw, op_add(p, margin));
    QS_LET(upper, tools::min2(flt(1.0), high_raw));
    return result_dict({{"proportion", p}, {"lower", lower}, {"upper", upper}, {"margin_of_error", margin}});
}

namespace {

PyResult ci_variance_body(PyValue x, PyValue confidence) {
    QS_LET(data, tools::read_sample(std::move(x), 2));
    QS_LET(n, builtin_len(data));
    QS_LET(s2, list_variance(data, num(1)));
    QS_LET(c, check_confidence(std::move(confidence)));
    QS_LET(alpha, op_sub(flt(1.0), c));
    QS_LET(df, op_sub(n, num(1)));
    QS_LET(scaled, op_mul(df, s2));
    QS_LET(half_alpha, op_truediv(alpha, num(2)));

    QS_LET(p_high, op_sub(num(1), half_alpha));
    QS_LET(q_high, chi2_ppf(p_high, df));
    QS_LET(lower, op_truediv(scaled, q_high));
    QS_LET(q_low, chi2_ppf(half_alpha, df));
    QS_LET(upper, op_truediv(scaled, q_low));
    QS_LET(sd_lower, math_call("sqrt", lower));
    QS_LET(sd_upper, math_call("sqrt", upper));
    if (spread_needs_scaling(s2)) {
        // The variance's square underflows (or overflows); s itself and
        // s sqrt(df / q) do not.
        QS_LET(s, list_stdev(data, num(1)));
        QS_LET(ratio_low, op_truediv(df, q_high));
        QS_LET(root_low, math_call("sqrt", ratio_low));
        QS_SET(sd_lower, op_mul(s, root_low));
        QS_LET(ratio_high, op_truediv(df, q_low));
        QS_LET(root_high, math_call("sqrt", ratio_high));
        QS_SET(sd_upper, op_mul(s, root_high));
    }
    return result_dict({{"variance", s2}, {"lower", lower}, {"upper", upper}, {"sd_lower", sd_lower}, {"sd_upper", sd_upper}});
}

}  // namespace

PyResult ci_variance(PyValue x, PyValue confidence) {
    return tools::overflow_as_input_error(ci_variance_body(std::move(x), std::move(confidence)));
}

}  // namespace qv::stats
