// Descriptive statistics of one list of numbers.
#include "procedures/descriptive.h"

#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/list_stats.h"
#include "numerics/quantiles.h"
#include "procedures/shared_steps.h"
#include "procedures/sample_reader.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"
#include "runtime/budget.h"

namespace qv::stats {

namespace {

using tools::extreme;
using tools::read_sample;
using tools::result_dict;

PyError sum_overflow() { return value_error("the sum of the values exceeds the largest floating-point number"); }

}  // namespace

Num mean(Num x) {
    Num data = read_sample(x, 1);
    // Usually one exact sum gives both the mean and the sum shown.
    const std::optional<MeanAndSum> both = must(mean_and_sum_of_floats(data));
    if (both) return result_dict({{"mean", PyValue::real(both->mean)}, {"n", len(data)}, {"sum", PyValue::real(both->sum)}});
    PyResult m = list_mean(data);
    // Finite values whose exact sum leaves the doubles have no mean to show;
    // say so instead of failing as a defect.
    if (!m.ok() && m.error().kind == ErrKind::Overflow) fail(sum_overflow());
    Num average = std::move(m);
    Num n = len(data);
    PyResult sum = math_fsum(data);
    // The mean of such values is finite, but the sum the answer shows is not.
    if (!sum.ok() && sum.error().kind == ErrKind::Overflow) fail(sum_overflow());
    return result_dict({{"mean", average}, {"n", n}, {"sum", Num(std::move(sum))}});
}

Num median(Num x) {
    Num data = read_sample(x, 1);
    Num mid = median_of(data);
    return result_dict({{"median", mid}, {"n", len(data)}});
}

Num mode(Num x) {
    Num data = read_sample(x, 1);

    // The count table: distinct values in order of first occurrence, counted
    // by numeric equality. The data are finite Floats, so a hash of the value
    // (with -0.0 folded into 0.0) finds equal values without a scan.
    std::vector<std::pair<PyValue, PyValue>> table;
    std::unordered_map<double, size_t> where;
    const Num one = 1;
    for (const PyValue& v : data.list_items()) {
        if (!count_work_step()) fail(work_limit_error());
        const double key = v.as_float() == 0.0 ? 0.0 : v.as_float();
        auto [it, fresh] = where.try_emplace(key, table.size());
        if (fresh) {
            table.emplace_back(v, 0 + one);
        } else {
            PyValue& count = table[it->second].second;
            count = Num(count) + one;
        }
    }

    std::vector<PyValue> counts;
    counts.reserve(table.size());
    for (const auto& kv : table) counts.push_back(kv.second);
    const PyValue count_list = make_list(std::move(counts));
    Num top = extreme(count_list, true);

    std::vector<PyValue> most;
    for (const auto& [value, count] : table)
        if (values_equal(count, top)) most.push_back(value);
    Num modes = builtin_sorted(make_list(std::move(most)), false);

    // No mode when two or more distinct values all occur equally often.
    if (one < table.size()) {
        Num least = extreme(count_list, false);
        if (values_equal(least, top)) modes = make_list({});
    }
    const bool has = !modes.list_items().empty();
    return result_dict({{"modes", modes}, {"frequency", top}, {"has_mode", make_str(has ? "yes" : "no")}});
}

Num range(Num x) {
    Num data = read_sample(x, 1);
    Num hi = extreme(data, true);
    Num lo = extreme(data, false);
    Num width = hi - lo;
    Num minimum = extreme(data, false);
    Num maximum = extreme(data, true);
    return result_dict({{"range", width}, {"minimum", minimum}, {"maximum", maximum}});
}

}  // namespace qv::stats
