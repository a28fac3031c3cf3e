// Percentiles, the five-number summary and Tukey's outlier fences.
#include "procedures/positions.h"

#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/quantiles.h"
#include "procedures/body_tools.h"
#include "procedures/sample_reader.h"
#include "runtime/builtins.h"
#include "runtime/ops.h"

namespace qv::stats {

using tools::flt;
using tools::result_dict;

PyResult percentile(PyValue x, PyValue p, PyValue method) {
    QS_LET(data, tools::read_sample(std::move(x), 2));
    QS_TEST(at_least_zero, le(0, p));
    bool in_range = at_least_zero;
    if (in_range) {
        QS_TEST(at_most_hundred, le(p, 100));
        in_range = at_most_hundred;
    }
    if (!in_range) return value_error("the percentile must be between 0 and 100");
    QS_LET(q, Calc(p) / 100.0);
    QS_LET(value, quantile(data, q, std::move(method)));
    return result_dict({{"percentile", value}});
}

PyResult five_number_summary(PyValue x, PyValue method) {
    QS_LET(data, tools::read_sample(std::move(x), 2));
    QS_LET(q1, quantile(data, flt(0.25), method));
    QS_LET(med, quantile(data, flt(0.5), method));
    QS_LET(q3, quantile(data, flt(0.75), method));
    QS_LET(lo, tools::extreme(data, false));
    QS_LET(hi, tools::extreme(data, true));
    QS_LET(iqr, Calc(q3) - q1);
    return result_dict({{"minimum", lo}, {"q1", q1}, {"median", med}, {"q3", q3}, {"maximum", hi}, {"iqr", iqr}});
}

PyResult iqr_outliers(PyValue x) {
    QS_LET(data, tools::read_sample(std::move(x), 4));
    const PyValue linear = make_str("linear");
    QS_LET(q1, quantile(data, flt(0.25), linear));
    QS_LET(q3, quantile(data, flt(0.75), linear));
    QS_LET(iqr, Calc(q3) - q1);
    QS_LET(lower, Calc(q1) - 1.5 * Calc(iqr));
    QS_LET(upper, Calc(q3) + 1.5 * Calc(iqr));

    // Strictly outside: a value on a fence is not an outlier.
    std::vector<PyValue> found;
    for (const PyValue& v : data.list_items()) {
        QS_TEST(below, lt(v, lower));
        bool outside = below;
        if (!outside) {
            QS_TEST(above, lt(upper, v));
            outside = above;
        }
        if (outside) found.push_back(v);
    }
    QS_LET(outliers, builtin_sorted(make_list(std::move(found)), false));
    return result_dict(
        {{"lower_fence", lower}, {"upper_fence", upper}, {"outliers", outliers}, {"q1", q1}, {"q3", q3}, {"iqr", iqr}});
}

}  // namespace qv::stats
