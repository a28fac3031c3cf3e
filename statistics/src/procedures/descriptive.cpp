// Descriptive statistics of one list of numbers.
#include "procedures/descriptive.h"

#include <cmath>
#include <unordered_map>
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
#include "runtime/budget.h"

namespace qv::stats {

namespace {

using tools::extreme;
using tools::read_sample;
using tools::result_dict;

PyError sum_overflow() { return value_error("the sum of the values exceeds the largest floating-point number"); }

}  // namespace

PyResult mean(PyValue x) {
    QS_LET(data, read_sample(std::move(x), 1));
    // Usually one exact sum gives both the mean and the sum shown.
    const PyOr<std::optional<MeanAndSum>> both = mean_and_sum_of_floats(data);
    if (!both) return both.error();
    if (*both) {
        QS_LET(n, len(data));
        return result_dict({{"mean", PyValue::real((*both)->mean)}, {"n", n}, {"sum", PyValue::real((*both)->sum)}});
    }
    PyResult m = list_mean(data);
    // Finite values whose exact sum leaves the doubles have no mean to show;
    // say so instead of failing as a defect.
    if (!m.ok() && m.error().kind == ErrKind::Overflow) return sum_overflow();
    if (!m.ok()) return std::move(m.error());
    QS_LET(n, len(data));
    PyResult sum = math_fsum(data);
    // The mean of such values is finite, but the sum the answer shows is not.
    if (!sum.ok() && sum.error().kind == ErrKind::Overflow) return sum_overflow();
    if (!sum.ok()) return std::move(sum.error());
    return result_dict({{"mean", m.take()}, {"n", n}, {"sum", sum.take()}});
}

PyResult median(PyValue x) {
    QS_LET(data, read_sample(std::move(x), 1));
    QS_LET(mid, median_of(data));
    QS_LET(n, len(data));
    return result_dict({{"median", mid}, {"n", n}});
}

PyResult mode(PyValue x) {
    QS_LET(data, read_sample(std::move(x), 1));

    // The count table: distinct values in order of first occurrence, counted
    // by numeric equality. The data are finite Floats, so a hash of the value
    // (with -0.0 folded into 0.0) finds equal values without a scan.
    std::vector<std::pair<PyValue, PyValue>> table;
    std::unordered_map<double, size_t> where;
    const PyValue one = PyValue::integer(1);
    for (const PyValue& v : data.list_items()) {
        if (!count_work_step()) return work_limit_error();
        const double key = v.as_float() == 0.0 ? 0.0 : v.as_float();
        auto [it, fresh] = where.try_emplace(key, table.size());
        if (fresh) {
            QS_LET(count, 0 + Calc(one));
            table.emplace_back(v, std::move(count));
        } else {
            PyValue& count = table[it->second].second;
            QS_SET(count, Calc(count) + one);
        }
    }

    std::vector<PyValue> counts;
    counts.reserve(table.size());
    for (const auto& kv : table) counts.push_back(kv.second);
    const PyValue count_list = make_list(std::move(counts));
    QS_LET(top, extreme(count_list, true));

    std::vector<PyValue> most;
    for (const auto& [value, count] : table)
        if (values_equal(count, top)) most.push_back(value);
    QS_LET(modes, builtin_sorted(make_list(std::move(most)), false));

    // No mode when two or more distinct values all occur equally often.
    QS_TEST(several, lt(one, table.size()));
    if (several) {
        QS_LET(least, extreme(count_list, false));
        if (values_equal(least, top)) modes = make_list({});
    }
    const bool has = !modes.list_items().empty();
    return result_dict({{"modes", modes}, {"frequency", top}, {"has_mode", make_str(has ? "yes" : "no")}});
}

PyResult range(PyValue x) {
    QS_LET(data, read_sample(std::move(x), 1));
    QS_LET(hi, extreme(data, true));
    QS_LET(lo, extreme(data, false));
    QS_LET(width, Calc(hi) - lo);
    QS_LET(minimum, extreme(data, false));
    QS_LET(maximum, extreme(data, true));
    return result_dict({{"range", width}, {"minimum", minimum}, {"maximum", maximum}});
}

}  // namespace qv::stats
