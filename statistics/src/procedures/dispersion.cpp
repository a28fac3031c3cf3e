// Spread of one list of numbers, and the z-score of one value.
#include "procedures/dispersion.h"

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

namespace qv::stats {

using tools::result_dict;

namespace {

// mean, n, then the two spread measures, the one named by the procedure
// first. ddof is 1 (sample) or 0 (population); the list needs at least
// 1 + ddof values.
Num spread(const Num& x, const Num& ddof, bool sd_first) {
    Num one = 1 + ddof;
    Num data = parse_finite_numbers(x, desc("data"));
    must(check_min_length(data, one, desc("the sample")));
    Num m = list_mean(data);
    // The mean already found is passed in for the deviations. The variance stays a PyResult
    // because list_stdev_from_variance takes it in that form, and v has to be read from it before
    // the move below.
    PyResult variance = list_variance(data, ddof, m);
    Num v = variance;
    Num n = len(data);
    Num sd = list_stdev_from_variance(data, ddof, std::move(variance));
    if (sd_first) return result_dict({{"mean", m}, {"n", n}, {"standard_deviation", sd}, {"variance", v}});
    return result_dict({{"mean", m}, {"n", n}, {"variance", v}, {"standard_deviation", sd}});
}

Num sample_sd(const Num& data) { return list_stdev(data, int_value(1)); }

}  // namespace

// The second argument is the ddof. For 1, 2, 3, 4 the squared deviations from 2.5 add up to 5, so
// ddof 1 divides by 3 and gives about 1.667.
Num sample_variance(Num x) { return spread(x, 1, false); }
Num sample_standard_deviation(Num x) { return spread(x, 1, true); }
// With ddof 0 the same four values give 5 / 4 = 1.25, and a single value is accepted.
Num population_variance(Num x) { return spread(x, 0, false); }
Num population_standard_deviation(Num x) { return spread(x, 0, true); }

Num standard_error_of_mean(Num x) {
    Num data = tools::read_sample(x, 2);
    Num s = sample_sd(data);
    Num n = len(data);
    // The list needs two values because s divides by n - 1, while the root here is of n itself.
    return result_dict({{"standard_error", s / sqrt(n)}, {"standard_deviation", s}, {"n", n}});
}

Num coefficient_of_variation(Num x) {
    Num data = tools::read_sample(x, 2);
    Num m = list_mean(data);
    // A zero mean would make the ratio below a division by zero, and a negative one would give a
    // negative spread, so both stop here.
    if (m <= 0) fail(value_error("the coefficient of variation needs a positive mean (ratio-scale data)"));
    Num s = sample_sd(data);
    Num cv = s / m;
    // 100 s / mean, not 100 * cv: the two can differ in the last digit.
    Num percent = 100.0 * s / m;
    return result_dict({{"cv", cv}, {"cv_percent", percent}, {"mean", m}, {"standard_deviation", s}});
}

Num mean_absolute_deviation(Num x) {
    Num data = tools::read_sample(x, 1);
    Num m = list_mean(data);
    std::vector<PyValue> distances;
    distances.reserve(data.list_items().size());
    // For 1, 2, 6 the mean is 3 and the distances are 2, 1 and 3, which average to 2.
    for (const PyValue& v : data.list_items()) distances.push_back(abs(Num(v) - m));
    Num total = math_fsum(make_list(std::move(distances)));
    return result_dict({{"mean_absolute_deviation", total / len(data)}, {"mean", m}});
}

Num median_absolute_deviation(Num x) {
    Num data = tools::read_sample(x, 1);
    Num med = median_of(data);
    std::vector<PyValue> distances;
    distances.reserve(data.list_items().size());
    // Distances are taken from the median, and their own median is the answer. For 1, 2, 6 the
    // median is 2 and the distances 1, 0 and 4 have median 1, so the far value 6 hardly counts.
    for (const PyValue& v : data.list_items()) distances.push_back(abs(Num(v) - med));
    Num mad = median_of(make_list(std::move(distances)));
    return result_dict({{"median_absolute_deviation", mad}, {"median", med}});
}

Num z_score(Num x, Num mu, Num sigma) {
    Num s = check_positive(sigma, desc("the standard deviation"));
    // The sign is kept: x = 7, mu = 10 and sigma = 2 give -1.5. Only sigma is checked in this
    // function.
    return result_dict({{"z", (x - mu) / s}});
}

}  // namespace qv::stats
