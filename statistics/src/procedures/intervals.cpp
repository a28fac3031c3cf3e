// Confidence intervals for means, proportions and a variance.
#include "procedures/intervals.h"

#include <span>
#include <utility>

#include "base/calc.h"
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

using tools::num;
using tools::result_dict;

PyResult ci_mean_known_sigma(PyValue xbar, PyValue sigma, PyValue n, PyValue confidence) {
    QS_LET(s, check_positive(std::move(sigma), desc("sigma")));
    QS_LET(count, check_whole_number(std::move(n), desc("n"), num(1)));
    QS_LET(z, z_critical(confidence));
    // z s / sqrt(n), by z (s / sqrt(n)) where z s alone overflows.
    QS_LET(margin, apply(tools::product_over, z, s, Calc(z) * s, sqrt(count)));
    QS_LET(lower, Calc(xbar) - margin);
    QS_LET(upper, Calc(xbar) + margin);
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
    QS_LET(n, len(data));
    QS_LET(d, t_interval(m, sd, n, std::move(confidence)));
    QS_DO(setitem(d, make_str("mean"), m));
    return d;
}

PyResult ci_two_means_body(PyValue x, PyValue y, PyValue confidence, PyValue variance) {
    QS_LET(stats, two_sample_t(std::move(x), std::move(y), std::move(variance)));
    const std::vector<PyValue>& parts = stats.tuple_items();
    const PyValue& difference = parts[0];
    const PyValue& se = parts[1];
    const PyValue& df = parts[2];
    QS_LET(tc, t_critical(std::move(confidence), df));
    QS_LET(lower, difference - Calc(tc) * se);
    QS_LET(upper, difference + Calc(tc) * se);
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
    QS_LET(p, Calc(xs) / ns);
    QS_LET(zz, Calc(z) * z);
    QS_LET(d, 1 + Calc(zz) / ns);
    QS_LET(centre, (p + Calc(zz) / (2 * Calc(ns))) / d);
    QS_LET(half, z * sqrt(Calc(p) * (1 - Calc(p)) / ns + zz / (4 * Calc(ns) * ns)) / d);
    QS_LET(lower, max_of(0.0, Calc(centre) - half));
    QS_LET(upper, min_of(1.0, Calc(centre) + half));
    return result_dict({{"proportion", p}, {"lower", lower}, {"upper", upper}, {"center", centre}});
}

PyResult ci_proportion(PyValue x, PyValue n, PyValue confidence) {
    QS_LET(counts, check_successes(std::move(x), std::move(n)));
    const PyValue xs = counts.tuple_items()[0];
    const PyValue ns = counts.tuple_items()[1];
    if (values_equal(xs, num(0)) || values_equal(xs, ns))
        return value_error("the Wald interval needs 0 < x < n; use the Wilson interval");
    QS_LET(p, Calc(xs) / ns);
    QS_LET(z, z_critical(std::move(confidence)));
    QS_LET(margin, z * sqrt(Calc(p) * (1 - Calc(p)) / ns));
    QS_LET(lower, max_of(0.0, Calc(p) - margin));
    QS_LET(upper, min_of(1.0, Calc(p) + margin));
    return result_dict({{"proportion", p}, {"lower", lower}, {"upper", upper}, {"margin_of_error", margin}});
}

namespace {

PyResult ci_variance_body(PyValue x, PyValue confidence) {
    QS_LET(data, tools::read_sample(std::move(x), 2));
    QS_LET(n, len(data));
    QS_LET(s2, list_variance(data, num(1)));
    QS_LET(c, check_confidence(std::move(confidence)));
    QS_LET(alpha, 1.0 - Calc(c));
    QS_LET(df, n - 1);
    QS_LET(scaled, Calc(df) * s2);
    QS_LET(half_alpha, Calc(alpha) / 2);

    QS_LET(p_high, 1 - Calc(half_alpha));
    QS_LET(q_high, chi2_ppf(p_high, df));
    QS_LET(lower, Calc(scaled) / q_high);
    QS_LET(q_low, chi2_ppf(half_alpha, df));
    QS_LET(upper, Calc(scaled) / q_low);
    QS_LET(sd_lower, sqrt(lower));
    QS_LET(sd_upper, sqrt(upper));
    if (spread_needs_scaling(s2)) {
        // The variance's square underflows (or overflows); s itself and
        // s sqrt(df / q) do not.
        QS_LET(s, list_stdev(data, num(1)));
        QS_SET(sd_lower, s * sqrt(Calc(df) / q_high));
        QS_SET(sd_upper, s * sqrt(Calc(df) / q_low));
    }
    return result_dict({{"variance", s2}, {"lower", lower}, {"upper", upper}, {"sd_lower", sd_lower}, {"sd_upper", sd_upper}});
}

}  // namespace

PyResult ci_variance(PyValue x, PyValue confidence) {
    return tools::overflow_as_input_error(ci_variance_body(std::move(x), std::move(confidence)));
}

}  // namespace qv::stats
