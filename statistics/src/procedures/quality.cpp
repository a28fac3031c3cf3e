// Control chart limits (X-bar with S or R, c, p, individuals and moving
// range) and process capability. The chart factors are the plain tables of
// base/constants.h, looked up by subgroup size.
#include "procedures/quality.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "base/constants.h"
#include "base/formula.h"
#include "numerics/list_stats.h"
#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "procedures/shared_steps.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "runtime/text.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::items;

namespace {

// The factor of `table` for subgroup size n (an Int), as a Float.
Num factor(const ChartFactorTable& table, const Num& n) {
    // A size that isn't an Int and a size the table has no entry for end the same way, as a key
    // error showing n.
    const std::optional<double> f = n.is(Tag::Int) ? table.at(n.as_int()) : std::nullopt;
    if (!f) fail(key_error(repr(n)));
    return PyValue::real(*f);
}

// The X-bar chart and its companion chart from one spread per subgroup.
// `spread` gives a subgroup's standard deviation or range; `centre_f`,
// `lower_f` and `upper_f` are the X-bar factor and the companion chart's
// lower and upper factors. Keys are the output symbols in answer order.
struct ChartKeys {
    // Filled by position with plain strings, so two swapped entries would still compile and
    // mislabel a result. The lower limit comes before the upper one here, while the result lists
    // the upper first.
    const char* spread;
    const char* lower_limit;
    const char* upper_limit;
    const char* centre_factor;
    const char* lower_factor;
    const char* upper_factor;
};

// Calls `spread` once per subgroup row and looks up all three factors with the single n from
// parse_subgroups, so every row is treated as having the same size.
template <class Spread>
Num subgroup_chart(const Num& data, Spread spread, const ChartFactorTable& centre_f, const ChartFactorTable& lower_f,
                   const ChartFactorTable& upper_f, const ChartKeys& keys) {
    Num parsed = parse_subgroups(data);
    const Num table = items(parsed)[0], n = items(parsed)[1];
    const std::vector<PyValue>& rows = table.list_items();

    std::vector<PyValue> means;
    means.reserve(rows.size());
    for (const PyValue& row : rows) means.push_back(must(list_mean(row)));
    Num centre = list_mean(make_list(std::move(means)));
    std::vector<PyValue> spreads;
    spreads.reserve(rows.size());
    for (const PyValue& row : rows) spreads.push_back(spread(row));
    // This is the plain average of the per-row spreads, not a spread of the pooled data: ranges 2,
    // 4 and 6 give 4.
    Num mean_spread = list_mean(make_list(std::move(spreads)));

    Num a = factor(centre_f, n);
    Num width = a * mean_spread;
    Num ucl = centre + width;
    Num lcl = centre - width;
    Num hi = factor(upper_f, n);
    Num spread_ucl = hi * mean_spread;
    Num lo = factor(lower_f, n);
    // Both companion limits are multiples of the mean spread, so a lower factor of 0 puts the
    // lower limit at exactly 0 without any clamping.
    Num spread_lcl = lo * mean_spread;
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

// Fixes the second argument of list_stdev, giving the one-argument form that subgroup_chart calls.
Num sample_sd(const PyValue& row) { return list_stdev(row, int_value(1)); }

Num row_range(const PyValue& row) {
    Num hi = tools::extreme(row, true);
    Num lo = tools::extreme(row, false);
    return hi - lo;
}

}  // namespace

// The tables go in as centre, lower, upper, and must match the last three names in `keys`.
Num xbar_s_chart(Num data) {
    static constexpr ChartKeys keys{"mean_sd", "s_lcl", "s_ucl", "A3", "B3", "B4"};
    return subgroup_chart(data, sample_sd, kA3, kB3, kB4, keys);
}

Num xbar_r_chart(Num data) {
    static constexpr ChartKeys keys{"mean_range", "r_lcl", "r_ucl", "A2", "D3", "D4"};
    return subgroup_chart(data, row_range, kA2, kD3, kD4, keys);
}

Num c_chart(Num counts_in) {
    Num counts = parse_finite_numbers(counts_in, desc("counts"));
    bool negative = false;
    for (const PyValue& c : counts.list_items())
        if (Num(c) < 0) negative = true;
    if (negative) fail(value_error("counts must be >= 0"));
    Num cbar = list_mean(counts);
    // Negative counts are already refused, so this catches a list of zeros, whose limits would all
    // collapse onto 0.
    if (cbar <= 0) fail(value_error("the average count must be positive"));

    Num width = 3 * sqrt(cbar);
    Num ucl = cbar + width;
    // A count can't fall below 0: a mean of 4 has width 6, so -2 becomes 0, while a mean of 16
    // keeps its lower limit of 4.
    Num lcl = max_of(0.0, cbar - width);
    return tools::result_dict({{"center", cbar}, {"ucl", ucl}, {"lcl", lcl}});
}

Num process_capability(Num mu, Num sigma_in, Num lsl, Num usl) {
    Num sigma = check_positive(sigma_in, desc("sigma"));
    // Written as a negation so that a NaN limit, which compares false, is refused along with equal
    // or reversed limits.
    if (!(lsl < usl)) fail(value_error("the upper specification limit must exceed the lower one"));
    // A NaN mean would turn every index into NaN.
    if (mu.is(Tag::Float) && std::isnan(mu.py().as_float())) fail(value_error("mu must be a number"));

    Num three_sigma = 3 * sigma;
    Num cpu = (usl - mu) / three_sigma;
    Num cpl = (mu - lsl) / three_sigma;
    Num cp = (usl - lsl) / (6 * sigma);
    // The nearer limit decides. With mu 10, sigma 1 and limits 7 and 16, cpu is 2, cpl is 1 and cp
    // is 1.5, so cpk is 1. A mean outside the limits makes it negative.
    Num cpk = min_of(cpu, cpl);

    Num tail_low = normal_cdf((lsl - mu) / sigma);
    // Taken directly as an upper tail, because 1 minus the cdf would round a very small tail to 0.
    Num tail_high = normal_sf((usl - mu) / sigma);
    Num ppm = 1000000.0 * (tail_low + tail_high);
    return tools::result_dict({{"cp", cp}, {"cpk", cpk}, {"cpu", cpu}, {"cpl", cpl}, {"ppm_out", ppm}});
}

Num p_chart(Num defectives, Num n_in) {
    Num counts = parse_finite_numbers(defectives, desc("defectives"));
    Num n = check_whole_number(n_in, desc("n"), int_value(1));
    bool bad = false;
    for (const PyValue& item : counts.list_items()) {
        const Num c = item;
        // With n = 50, 50 and 3.0 pass, but 51 is out of range and 2.5 differs from its integer
        // part 2.
        if (c < 0 || n < c || !values_equal(c, to_int(c))) bad = true;
    }
    if (bad) fail(value_error("each count of defectives must be a whole number between 0 and n"));

    Num total = math_fsum(counts);
    // Each sample has the same size n, so 3, 5 and 4 defectives with n = 100 give 12 / 300 = 0.04.
    Num pbar = total / (len(counts) * n);
    // At either extreme sigma would be 0 and the limits would have no width.
    if (must(op_in(make_tuple({real_value(0.0), real_value(1.0)}), pbar)))
        fail(value_error("the average fraction defective is 0 or 1"));

    Num sigma = sqrt(pbar * (1 - pbar) / n);
    Num width = 3 * sigma;
    // Limits are held within 0 and 1 because they bound a fraction.
    Num ucl = min_of(1.0, pbar + width);
    Num lcl = max_of(0.0, pbar - width);
    return tools::result_dict({{"center", pbar}, {"ucl", ucl}, {"lcl", lcl}, {"sigma", sigma}});
}

Num individuals_moving_range_chart(Num x_in) {
    Num x = parse_finite_numbers(x_in, desc("data"));
    // A single value has no moving range, which would leave nothing to average below.
    must(check_min_length(x, int_value(2), desc("the sample")));
    const std::vector<PyValue>& xs = x.list_items();
    std::vector<PyValue> ranges;
    ranges.reserve(xs.size());
    // Starts at 1 because each range needs a predecessor: 5, 8, 6 give 3 and 2, so the mean moving
    // range is 2.5.
    for (size_t i = 1; i < xs.size(); ++i) ranges.push_back(abs(Num(xs[i]) - xs[i - 1]));
    Num mr = list_mean(make_list(std::move(ranges)));
    Num centre = list_mean(x);

    Num width = kE2 * mr;
    Num x_ucl = centre + width;
    Num x_lcl = centre - width;
    // The subgroup size is 2 because each moving range spans two neighbouring values.
    Num mr_ucl = factor(kD4, int_value(2)) * mr;
    return tools::result_dict({{"center", centre},
                               {"mean_moving_range", mr},
                               {"x_ucl", x_ucl},
                               {"x_lcl", x_lcl},
                               {"mr_ucl", mr_ucl},
                               {"mr_lcl", real_value(0.0)}});
}

}  // namespace qv::stats
