// Control chart limits (X-bar with S or R, c, p, individuals and moving
// range) and process capability. The chart factors are the plain tables of
// base/constants.h, looked up by subgroup size.
#include "procedures/quality.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/constants.h"
#include "base/flow.h"
#include "numerics/list_stats.h"
#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "procedures/body_tools.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "runtime/text.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::flt;
using tools::items;
using tools::num;

namespace {

// The factor of `table` for subgroup size n (an Int), as a Float.
PyResult factor(const ChartFactorTable& table, const PyValue& n) {
    const std::optional<double> f = n.is(Tag::Int) ? table.at(n.as_int()) : std::nullopt;
    if (!f) return key_error(repr(n));
    return PyValue::real(*f);
}

// The X-bar chart and its companion chart from one spread per subgroup.
// `spread` gives a subgroup's standard deviation or range; `centre_f`,
// `lower_f` and `upper_f` are the X-bar factor and the companion chart's
// lower and upper factors. Keys are the output symbols in answer order.
struct ChartKeys {
    const char* spread;
    const char* lower_limit;
    const char* upper_limit;
    const char* centre_factor;
    const char* lower_factor;
    const char* upper_factor;
};

template <class Spread>
PyResult subgroup_chart(PyValue data, Spread spread, const ChartFactorTable& centre_f,
                        const ChartFactorTable& lower_f, const ChartFactorTable& upper_f, const ChartKeys& keys) {
    QS_LET(parsed, parse_subgroups(std::move(data)));
    const PyValue table = items(parsed)[0], n = items(parsed)[1];
    const std::vector<PyValue>& rows = table.list_items();

    std::vector<PyValue> means;
    means.reserve(rows.size());
    for (const PyValue& row : rows) {
        QS_LET(m, list_mean(row));
        means.push_back(std::move(m));
    }
    QS_LET(centre, list_mean(make_list(std::move(means))));
    std::vector<PyValue> spreads;
    spreads.reserve(rows.size());
    for (const PyValue& row : rows) {
        QS_LET(s, spread(row));
        spreads.push_back(std::move(s));
    }
    QS_LET(mean_spread, list_mean(make_list(std::move(spreads))));

    QS_LET(a, factor(centre_f, n));
    QS_LET(width, Calc(a) * mean_spread);
    QS_LET(ucl, Calc(centre) + width);
    QS_LET(lcl, Calc(centre) - width);
    QS_LET(hi, factor(upper_f, n));
    QS_LET(spread_ucl, Calc(hi) * mean_spread);
    QS_LET(lo, factor(lower_f, n));
    QS_LET(spread_lcl, Calc(lo) * mean_spread);
    return tools::result_dict({{"center_xbar", centre},
                               {keys.spread, mean_spread},
                               {"xbar_ucl", ucl},
                               {"xbar_lcl", lcl},
                               {keys.upper_limit, spread_ucl},
                               {keys.lower_limit, spread_lcl},
                               {keys.centre_factor, a},
                               {keys.lower_factor, lo},
                               {keys.upper_factor, hi}});
}

PyResult sample_sd(const PyValue& row) { return list_stdev(row, num(1)); }

PyResult row_range(const PyValue& row) {
    QS_LET(hi, tools::extreme(row, true));
    QS_LET(lo, tools::extreme(row, false));
    return op_sub(hi, lo);
}

PyResult c_chart_body(PyValue counts_in) {
    QS_LET(counts, parse_finite_numbers(std::move(counts_in), desc("counts")));
    bool negative = false;
    for (const PyValue& c : counts.list_items()) {
        QS_TEST(below, lt(c, 0));
        negative = negative || below;
    }
    if (negative) return value_error("counts must be >= 0");
    QS_LET(cbar, list_mean(counts));
    QS_TEST(none, le(cbar, 0));
    if (none) return value_error("the average count must be positive");

    QS_LET(width, 3 * sqrt(cbar));
    QS_LET(ucl, Calc(cbar) + width);
    QS_LET(lcl, max_of(0.0, Calc(cbar) - width));
    return tools::result_dict({{"center", cbar}, {"ucl", ucl}, {"lcl", lcl}});
}

PyResult process_capability_body(PyValue mu, PyValue sigma_in, PyValue lsl, PyValue usl) {
    QS_LET(sigma, check_positive(std::move(sigma_in), desc("sigma")));
    QS_TEST(ordered, lt(lsl, usl));
    if (!ordered) return value_error("the upper specification limit must exceed the lower one");
    // A NaN mean would turn every index into NaN.
    if (mu.is(Tag::Float) && std::isnan(mu.as_float())) return value_error("mu must be a number");

    QS_LET(three_sigma, 3 * Calc(sigma));
    QS_LET(cpu, (Calc(usl) - mu) / three_sigma);
    QS_LET(cpl, (Calc(mu) - lsl) / three_sigma);
    QS_LET(cp, (Calc(usl) - lsl) / (6 * Calc(sigma)));
    QS_LET(cpk, min_of(cpu, cpl));

    QS_LET(tail_low, normal_cdf((Calc(lsl) - mu) / sigma));
    QS_LET(tail_high, normal_sf((Calc(usl) - mu) / sigma));
    QS_LET(ppm, 1000000.0 * (Calc(tail_low) + tail_high));
    return tools::result_dict({{"cp", cp}, {"cpk", cpk}, {"cpu", cpu}, {"cpl", cpl}, {"ppm_out", ppm}});
}

PyResult p_chart_body(PyValue defectives, PyValue n_in) {
    QS_LET(counts, parse_finite_numbers(std::move(defectives), desc("defectives")));
    QS_LET(n, check_whole_number(std::move(n_in), desc("n"), num(1)));
    bool bad = false;
    for (const PyValue& c : counts.list_items()) {
        QS_TEST(negative, lt(c, 0));
        bool wrong = negative;
        if (!wrong) {
            QS_TEST(too_many, lt(n, c));
            wrong = too_many;
        }
        if (!wrong) {
            QS_LET(whole, to_int(c));
            wrong = !values_equal(c, whole);
        }
        bad = bad || wrong;
    }
    if (bad) return value_error("each count of defectives must be a whole number between 0 and n");

    QS_LET(total, math_fsum(counts));
    QS_LET(pbar, Calc(total) / (len(counts) * n));
    QS_TEST(extreme, op_in(make_tuple({flt(0.0), flt(1.0)}), pbar));
    if (extreme) return value_error("the average fraction defective is 0 or 1");

    QS_LET(sigma, sqrt(Calc(pbar) * (1 - Calc(pbar)) / n));
    QS_LET(width, 3 * Calc(sigma));
    QS_LET(ucl, min_of(1.0, Calc(pbar) + width));
    QS_LET(lcl, max_of(0.0, Calc(pbar) - width));
    return tools::result_dict({{"center", pbar}, {"ucl", ucl}, {"lcl", lcl}, {"sigma", sigma}});
}

PyResult individuals_moving_range_chart_body(PyValue x_in) {
    QS_LET(x, parse_finite_numbers(std::move(x_in), desc("data")));
    QS_DO(check_min_length(x, num(2), desc("the sample")));
    const std::vector<PyValue>& xs = x.list_items();
    std::vector<PyValue> ranges;
    ranges.reserve(xs.size());
    for (size_t i = 1; i < xs.size(); ++i) {
        QS_LET(r, abs(Calc(xs[i]) - xs[i - 1]));
        ranges.push_back(std::move(r));
    }
    QS_LET(mr, list_mean(make_list(std::move(ranges))));
    QS_LET(centre, list_mean(x));

    QS_LET(width, kE2 * Calc(mr));
    QS_LET(x_ucl, Calc(centre) + width);
    QS_LET(x_lcl, Calc(centre) - width);
    QS_LET(mr_ucl, Calc(factor(kD4, num(2))) * mr);
    return tools::result_dict({{"center", centre},
                               {"mean_moving_range", mr},
                               {"x_ucl", x_ucl},
                               {"x_lcl", x_lcl},
                               {"mr_ucl", mr_ucl},
                               {"mr_lcl", flt(0.0)}});
}

}  // namespace

PyResult xbar_s_chart(PyValue data) {
    static constexpr ChartKeys keys{"mean_sd", "s_lcl", "s_ucl", "A3", "B3", "B4"};
    return tools::overflow_as_input_error(
        subgroup_chart(std::move(data), sample_sd, kA3, kB3, kB4, keys));
}

PyResult xbar_r_chart(PyValue data) {
    static constexpr ChartKeys keys{"mean_range", "r_lcl", "r_ucl", "A2", "D3", "D4"};
    return tools::overflow_as_input_error(
        subgroup_chart(std::move(data), row_range, kA2, kD3, kD4, keys));
}

PyResult c_chart(PyValue counts) { return tools::overflow_as_input_error(c_chart_body(std::move(counts))); }

PyResult process_capability(PyValue mu, PyValue sigma, PyValue lsl, PyValue usl) {
    return process_capability_body(std::move(mu), std::move(sigma), std::move(lsl), std::move(usl));
}

PyResult p_chart(PyValue defectives, PyValue n) {
    return tools::overflow_as_input_error(p_chart_body(std::move(defectives), std::move(n)));
}

PyResult individuals_moving_range_chart(PyValue x) {
    return tools::overflow_as_input_error(individuals_moving_range_chart_body(std::move(x)));
}

}  // namespace qv::stats
