// Weighted, trimmed, harmonic and geometric means of one list of numbers.
#include "procedures/means.h"

#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/list_stats.h"
#include "procedures/shared_steps.h"
#include "procedures/sample_reader.h"
#include "runtime/builtins.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::result_dict;

Num weighted_mean(Num x, Num w) {
    Num values = parse_finite_numbers(x, desc("values"));
    Num weights = parse_finite_numbers(w, desc("weights"));
    const std::vector<PyValue>& xs = values.list_items();
    const std::vector<PyValue>& ws = weights.list_items();
    if (xs.size() != ws.size()) fail(value_error("values and weights must have the same length"));

    bool negative = false;
    for (const PyValue& wi : ws) {
        bool below = Num(wi) < 0;
        negative = negative || below;
    }
    Num total = math_fsum(weights);
    if (!negative) negative = total <= 0;
    if (negative) fail(value_error("weights must be non-negative with a positive sum"));

    std::vector<PyValue> products;
    products.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) products.push_back(Num(xs[i]) * ws[i]);
    Num mean = tools::weighted_average(xs, ws, std::move(products), total);
    // Both sums exact and one rounding, where the data allow it.
    Num exact = exact_weighted_mean(values, weights);
    if (!exact.is(Tag::None)) mean = exact;
    return result_dict({{"weighted_mean", mean}, {"total_weight", total}});
}

Num trimmed_mean(Num x, Num proportion) {
    Num data = tools::read_sample(x, 1);
    bool in_range = 0 <= proportion && proportion < 0.5;
    if (!in_range) fail(value_error("the proportion cut from each end must be at least 0 and below 0.5"));

    Num n = len(data);
    // The small constant absorbs the rounding of the product: 0.29 * 100 is
    // 28.999999999999996, and 29 values are meant.
    Num k = to_int(proportion * n + 1e-12);
    // A proportion within rounding of 0.5 must still leave a value to average:
    // for an even count the nudge could otherwise remove all of them.
    const int64_t count = n.as_int();
    if (k.as_int() > (count - 1) / 2) k = int_value((count - 1) / 2);

    Num sorted = builtin_sorted(data, false);
    Num kept = getslice(sorted, k.as_int(), count - k.as_int());
    return result_dict({{"trimmed_mean", Num(list_mean(kept))}, {"removed_each_end", k}});
}

namespace {

// n / sum(1 / x) as m n / sum(m / x), m the smallest value, for values so
// small that their reciprocals leave the doubles.
Num scaled_harmonic_mean(const Num& data, const Num& n) {
    Num m = tools::extreme(data, false);
    std::vector<PyValue> ratios;
    ratios.reserve(data.list_items().size());
    for (const PyValue& v : data.list_items()) ratios.push_back(m / v);
    Num s = math_fsum(make_list(std::move(ratios)));
    return m * (n / s);
}

}  // namespace

Num harmonic_mean(Num x) {
    Num data = check_all_positive(x);
    must(check_min_length(data, int_value(1), desc("the sample")));
    std::vector<PyValue> reciprocals;
    reciprocals.reserve(data.list_items().size());
    for (const PyValue& v : data.list_items()) reciprocals.push_back(1.0 / Num(v));
    // A sum of reciprocals beyond the doubles is scaled below; any other
    // failure stops the body.
    PyResult s = math_fsum(make_list(std::move(reciprocals)));
    if (!s.ok() && s.error().kind != ErrKind::Overflow) fail(std::move(s.error()));
    Num n = len(data);
    if (s.ok() && isfinite(s.value())) return result_dict({{"harmonic_mean", n / s.value()}});
    return result_dict({{"harmonic_mean", scaled_harmonic_mean(data, n)}});
}

Num geometric_mean(Num x) {
    Num data = check_all_positive(x);
    must(check_min_length(data, int_value(1), desc("the sample")));
    // The mean of the logarithms, never the product: a product of many values
    // overflows or underflows long before their geometric mean does.
    std::vector<PyValue> logs;
    logs.reserve(data.list_items().size());
    for (const PyValue& v : data.list_items()) logs.push_back(log(v));
    Num total = math_fsum(make_list(std::move(logs)));
    return result_dict({{"geometric_mean", exp(total / len(data))}});
}

}  // namespace qv::stats
