// Weighted, trimmed, harmonic and geometric means of one list of numbers.
#include "procedures/means.h"

#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/list_stats.h"
#include "procedures/body_tools.h"
#include "procedures/sample_reader.h"
#include "runtime/builtins.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::num;
using tools::result_dict;

namespace {

PyResult weighted_mean_body(PyValue x, PyValue w) {
    QS_LET(values, parse_finite_numbers(std::move(x), desc("values")));
    QS_LET(weights, parse_finite_numbers(std::move(w), desc("weights")));
    const std::vector<PyValue>& xs = values.list_items();
    const std::vector<PyValue>& ws = weights.list_items();
    if (xs.size() != ws.size()) return value_error("values and weights must have the same length");

    bool negative = false;
    for (const PyValue& wi : ws) {
        QS_TEST(below, lt(wi, 0));
        negative = negative || below;
    }
    QS_LET(total, math_fsum(weights));
    if (!negative) {
        QS_TEST(no_weight, le(total, 0));
        negative = no_weight;
    }
    if (negative) return value_error("weights must be non-negative with a positive sum");

    std::vector<PyValue> products;
    products.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        QS_LET(p, Calc(xs[i]) * ws[i]);
        products.push_back(std::move(p));
    }
    QS_LET(mean, tools::weighted_average(xs, ws, std::move(products), total));
    // Both sums exact and one rounding, where the data allow it.
    QS_LET(exact, exact_weighted_mean(values, weights));
    if (!exact.is(Tag::None)) mean = exact;
    return result_dict({{"weighted_mean", mean}, {"total_weight", total}});
}

}  // namespace

PyResult weighted_mean(PyValue x, PyValue w) {
    return tools::overflow_as_input_error(weighted_mean_body(std::move(x), std::move(w)));
}

namespace {

PyResult trimmed_mean_body(PyValue x, PyValue proportion) {
    QS_LET(data, tools::read_sample(std::move(x), 1));
    QS_TEST(at_least_zero, le(0, proportion));
    bool in_range = at_least_zero;
    if (in_range) {
        QS_TEST(below_half, lt(proportion, 0.5));
        in_range = below_half;
    }
    if (!in_range) return value_error("the proportion cut from each end must be at least 0 and below 0.5");

    QS_LET(n, len(data));
    // The small constant absorbs the rounding of the product: 0.29 * 100 is
    // 28.999999999999996, and 29 values are meant.
    QS_LET(k, to_int(Calc(proportion) * n + 1e-12));
    // A proportion within rounding of 0.5 must still leave a value to average:
    // for an even count the nudge could otherwise remove all of them.
    const int64_t count = n.as_int();
    if (k.as_int() > (count - 1) / 2) k = num((count - 1) / 2);

    QS_LET(sorted, builtin_sorted(data, false));
    QS_LET(kept, getslice(sorted, k.as_int(), count - k.as_int()));
    QS_LET(mean, list_mean(kept));
    return result_dict({{"trimmed_mean", mean}, {"removed_each_end", k}});
}

}  // namespace

PyResult trimmed_mean(PyValue x, PyValue proportion) {
    return tools::overflow_as_input_error(trimmed_mean_body(std::move(x), std::move(proportion)));
}

namespace {

// n / sum(1 / x) as m n / sum(m / x), m the smallest value, for values so
// small that their reciprocals leave the doubles.
PyResult scaled_harmonic_mean(const PyValue& data, const PyValue& n) {
    QS_LET(m, tools::extreme(data, false));
    std::vector<PyValue> ratios;
    ratios.reserve(data.list_items().size());
    for (const PyValue& v : data.list_items()) {
        QS_LET(r, Calc(m) / v);
        ratios.push_back(std::move(r));
    }
    QS_LET(s, math_fsum(make_list(std::move(ratios))));
    return (Calc(m) * (Calc(n) / s)).result();
}

}  // namespace

PyResult harmonic_mean(PyValue x) {
    QS_LET(data, check_all_positive(std::move(x)));
    QS_DO(check_min_length(data, num(1), desc("the sample")));
    std::vector<PyValue> reciprocals;
    reciprocals.reserve(data.list_items().size());
    for (const PyValue& v : data.list_items()) {
        QS_LET(r, 1.0 / Calc(v));
        reciprocals.push_back(std::move(r));
    }
    PyResult s = math_fsum(make_list(std::move(reciprocals)));
    if (!s.ok() && s.error().kind != ErrKind::Overflow) return std::move(s.error());
    QS_LET(n, len(data));
    if (s.ok()) {
        QS_LET(finite, math_call("isfinite", s.value()));
        if (truthy(finite)) {
            QS_LET(h, Calc(n) / s.value());
            return result_dict({{"harmonic_mean", h}});
        }
    }
    QS_LET(h, scaled_harmonic_mean(data, n));
    return result_dict({{"harmonic_mean", h}});
}

PyResult geometric_mean(PyValue x) {
    QS_LET(data, check_all_positive(std::move(x)));
    QS_DO(check_min_length(data, num(1), desc("the sample")));
    // The mean of the logarithms, never the product: a product of many values
    // overflows or underflows long before their geometric mean does.
    std::vector<PyValue> logs;
    logs.reserve(data.list_items().size());
    for (const PyValue& v : data.list_items()) {
        QS_LET(l, log(v));
        logs.push_back(std::move(l));
    }
    QS_LET(total, math_fsum(make_list(std::move(logs))));
    QS_LET(g, exp(total / len(data)));
    return result_dict({{"geometric_mean", g}});
}

}  // namespace qv::stats
