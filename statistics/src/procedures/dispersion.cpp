// Spread of one list of numbers, and the z-score of one value.
#include "procedures/dispersion.h"

#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/list_stats.h"
#include "numerics/quantiles.h"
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

namespace {

PyResult spread(PyValue x, PyValue ddof, PyValue sd_first) {
    QS_LET(one, 1 + Calc(ddof));
    QS_LET(data, parse_finite_numbers(std::move(x), desc("data")));
    QS_DO(check_min_length(data, one, desc("the sample")));
    QS_LET(m, list_mean(data));
    PyResult variance = list_variance(data, ddof, m);
    QS_LET(v, variance);
    QS_LET(n, len(data));
    QS_LET(sd, list_stdev_from_variance(data, ddof, std::move(variance)));
    if (truthy(sd_first)) return result_dict({{"mean", m}, {"n", n}, {"standard_deviation", sd}, {"variance", v}});
    return result_dict({{"mean", m}, {"n", n}, {"variance", v}, {"standard_deviation", sd}});
}

PyResult sample_sd(const PyValue& data) { return list_stdev(data, num(1)); }

}  // namespace

PyResult variance_summary(PyValue x, PyValue ddof, PyValue sd_first) {
    return tools::overflow_as_input_error(spread(std::move(x), std::move(ddof), std::move(sd_first)));
}

PyResult sample_variance(PyValue x) { return variance_summary(std::move(x), num(1), PyValue::boolean(false)); }
PyResult sample_standard_deviation(PyValue x) { return variance_summary(std::move(x), num(1), PyValue::boolean(true)); }
PyResult population_variance(PyValue x) { return variance_summary(std::move(x), num(0), PyValue::boolean(false)); }
PyResult population_standard_deviation(PyValue x) {
    return variance_summary(std::move(x), num(0), PyValue::boolean(true));
}

namespace {

PyResult standard_error_body(PyValue x) {
    QS_LET(data, tools::read_sample(std::move(x), 2));
    QS_LET(s, sample_sd(data));
    QS_LET(n, len(data));
    QS_LET(se, s / sqrt(n));
    return result_dict({{"standard_error", se}, {"standard_deviation", s}, {"n", n}});
}

PyResult coefficient_of_variation_body(PyValue x) {
    QS_LET(data, tools::read_sample(std::move(x), 2));
    QS_LET(m, list_mean(data));
    QS_TEST(not_positive, le(m, 0));
    if (not_positive) return value_error("the coefficient of variation needs a positive mean (ratio-scale data)");
    QS_LET(s, sample_sd(data));
    QS_LET(cv, Calc(s) / m);
    // 100 s / mean, not 100 * cv: the two can differ in the last digit.
    QS_LET(percent, 100.0 * Calc(s) / m);
    return result_dict({{"cv", cv}, {"cv_percent", percent}, {"mean", m}, {"standard_deviation", s}});
}

}  // namespace

PyResult standard_error_of_mean(PyValue x) { return tools::overflow_as_input_error(standard_error_body(std::move(x))); }

PyResult coefficient_of_variation(PyValue x) {
    return tools::overflow_as_input_error(coefficient_of_variation_body(std::move(x)));
}

namespace {

PyResult mean_absolute_deviation_body(PyValue x) {
    QS_LET(data, tools::read_sample(std::move(x), 1));
    QS_LET(m, list_mean(data));
    std::vector<PyValue> distances;
    distances.reserve(data.list_items().size());
    for (const PyValue& v : data.list_items()) {
        QS_LET(a, abs(Calc(v) - m));
        distances.push_back(std::move(a));
    }
    QS_LET(total, math_fsum(make_list(std::move(distances))));
    QS_LET(mad, total / len(data));
    return result_dict({{"mean_absolute_deviation", mad}, {"mean", m}});
}

}  // namespace

PyResult mean_absolute_deviation(PyValue x) {
    return tools::overflow_as_input_error(mean_absolute_deviation_body(std::move(x)));
}

PyResult median_absolute_deviation(PyValue x) {
    QS_LET(data, tools::read_sample(std::move(x), 1));
    QS_LET(med, median_of(data));
    std::vector<PyValue> distances;
    distances.reserve(data.list_items().size());
    for (const PyValue& v : data.list_items()) {
        QS_LET(a, abs(Calc(v) - med));
        distances.push_back(std::move(a));
    }
    QS_LET(mad, median_of(make_list(std::move(distances))));
    return result_dict({{"median_absolute_deviation", mad}, {"median", med}});
}

PyResult z_score(PyValue x, PyValue mu, PyValue sigma) {
    QS_LET(s, check_positive(std::move(sigma), desc("the standard deviation")));
    QS_LET(z, (Calc(x) - mu) / s);
    return result_dict({{"z", z}});
}

}  // namespace qv::stats
