// Skewness and kurtosis, and the statistics of a frequency table.
#include "procedures/moments.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/list_stats.h"
#include "procedures/shared_steps.h"
#include "procedures/sample_reader.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::result_dict;

namespace {

// fsum((v - mean) ** power) / n over the data, in order.
Num central_moment(const Num& data, const Num& mean, const Num& n, int64_t power) {
    std::vector<PyValue> terms;
    terms.reserve(data.list_items().size());
    for (const PyValue& v : data.list_items()) terms.push_back(pow(Num(v) - mean, power));
    Num total = math_fsum(make_list(std::move(terms)));
    return total / n;
}

// Fourth powers of deviations leave the doubles for data beyond about 1e77
// and sink into the subnormals below about 1e-77, where a spread that is not
// zero can even come out as zero. Data whose largest magnitude lies outside
// [2^-100, 2^100] are therefore scaled by a power of two to a largest
// magnitude in [0.5, 1). The scaling is exact and the four statistics do not
// depend on the scale, so the results are those that unbounded doubles would
// give; data of ordinary size are left untouched.
PyValue within_range(const PyValue& data) {
    double largest = 0.0;
    for (const PyValue& v : data.list_items()) largest = std::fmax(largest, std::fabs(v.as_float()));
    if (largest == 0.0 || (largest <= 0x1p100 && largest >= 0x1p-100)) return data;
    int exponent = 0;
    std::frexp(largest, &exponent);
    std::vector<double> scaled;
    scaled.reserve(data.list_items().size());
    for (const PyValue& v : data.list_items()) scaled.push_back(std::ldexp(v.as_float(), -exponent));
    return make_float_list(scaled);
}

}  // namespace

Num skewness_kurtosis(Num x) {
    Num parsed = tools::read_sample(x, 4);
    const Num data = within_range(parsed);
    Num n = len(data);
    Num mean = list_mean(data);
    Num m2 = central_moment(data, mean, n, 2);
    Num m3 = central_moment(data, mean, n, 3);
    Num m4 = central_moment(data, mean, n, 4);
    if (must(list_is_constant(data))) fail(constant_data_error("x", "skewness and kurtosis are undefined"));

    Num g1 = m3 / pow(m2, 1.5);
    Num g2 = m4 / pow(m2, 2) - 3.0;

    const Num n1 = n - 1, n2 = n - 2, n3 = n - 3, np1 = n + 1;
    Num big_g1 = g1 * sqrt(n * n1) / n2;
    Num big_g2 = (np1 * g2 + 6.0) * n1 / (n2 * n3);

    return result_dict(
        {{"skewness", big_g1}, {"excess_kurtosis", big_g2}, {"skewness_biased", g1}, {"excess_kurtosis_biased", g2}});
}

Num frequency_table_statistics(Num x, Num f) {
    Num values = parse_finite_numbers(x, desc("values"));
    Num freqs = parse_finite_numbers(f, desc("frequencies"));
    if (values.list_items().size() != freqs.list_items().size())
        fail(value_error("values and frequencies must have the same length"));

    bool bad = false;
    for (const PyValue& fi : freqs.list_items()) {
        bool flag = Num(fi) < 0 || !values_equal(fi, to_int(fi));
        bad = bad || flag;
    }
    if (bad) fail(value_error("frequencies must be whole numbers >= 0"));

    Num n = to_int(math_fsum(freqs));
    if (n < 2) fail(value_error("the table needs a total frequency of at least 2"));

    const std::vector<PyValue>& xs = values.list_items();
    const std::vector<PyValue>& fs = freqs.list_items();
    std::vector<PyValue> products;
    products.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) products.push_back(Num(xs[i]) * fs[i]);
    Num mean = tools::weighted_average(xs, fs, std::move(products), n);
    // Both sums exact and one rounding, where the data allow it.
    Num exact = exact_weighted_mean(values, freqs);
    if (!exact.is(Tag::None)) mean = exact;

    std::vector<PyValue> deviations;
    std::vector<PyValue> squares;
    squares.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        Num d = Num(xs[i]) - mean;
        deviations.push_back(d);
        // A square beyond the doubles is infinite here; the spread is then
        // computed scaled below.
        PyResult sq = op_pow(d, int_value(2));
        if (!sq.ok() && sq.error().kind != ErrKind::Overflow) fail(std::move(sq.error()));
        squares.push_back(Num(fs[i]) * (sq.ok() ? sq.value() : real_value(std::numeric_limits<double>::infinity())));
    }
    PyResult ss = math_fsum(make_list(std::move(squares)));
    Num n1 = n - 1;
    Num sample_sd, pop_sd;
    PyResult sample_var = ss.ok() ? op_truediv(ss.value(), n1) : ss;
    if (spread_needs_scaling(sample_var)) {
        sample_sd = scaled_root_mean_square(deviations, fs, n1);
        pop_sd = scaled_root_mean_square(deviations, fs, n);
    } else {
        sample_sd = sqrt(sample_var.value());
        pop_sd = sqrt(Num(ss.value()) / n);
    }
    return result_dict({{"mean", mean},
                        {"sample_standard_deviation", sample_sd},
                        {"population_standard_deviation", pop_sd},
                        {"n", n}});
}

}  // namespace qv::stats
