// Skewness and kurtosis, and the statistics of a frequency table.
#include "procedures/moments.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/list_stats.h"
#include "procedures/body_tools.h"
#include "procedures/sample_reader.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::flt;
using tools::num;
using tools::result_dict;

namespace {

// fsum((v - mean) ** power) / n over the data, in order.
PyResult central_moment(const PyValue& data, const PyValue& mean, const PyValue& n, int64_t power) {
    std::vector<PyValue> terms;
    terms.reserve(data.list_items().size());
    for (const PyValue& v : data.list_items()) {
        QS_LET(t, pow(Calc(v) - mean, power));
        terms.push_back(std::move(t));
    }
    QS_LET(total, math_fsum(make_list(std::move(terms))));
    return op_truediv(total, n);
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

PyResult skewness_kurtosis(PyValue x) {
    QS_LET(parsed, tools::read_sample(std::move(x), 4));
    const PyValue data = within_range(parsed);
    QS_LET(n, len(data));
    QS_LET(mean, list_mean(data));
    QS_LET(m2, central_moment(data, mean, n, 2));
    QS_LET(m3, central_moment(data, mean, n, 3));
    QS_LET(m4, central_moment(data, mean, n, 4));
    QS_TEST(constant, list_is_constant(data));
    if (constant) return constant_data_error("x", "skewness and kurtosis are undefined");

    QS_LET(g1, Calc(m3) / pow(m2, 1.5));
    QS_LET(g2, Calc(m4) / pow(m2, 2) - 3.0);

    const Calc n1 = Calc(n) - 1, n2 = Calc(n) - 2, n3 = Calc(n) - 3, np1 = Calc(n) + 1;
    QS_LET(big_g1, Calc(g1) * sqrt(Calc(n) * n1) / n2);
    QS_LET(big_g2, (np1 * g2 + 6.0) * n1 / (n2 * n3));

    return result_dict(
        {{"skewness", big_g1}, {"excess_kurtosis", big_g2}, {"skewness_biased", g1}, {"excess_kurtosis_biased", g2}});
}

namespace {

PyResult frequency_table_body(PyValue x, PyValue f) {
    QS_LET(values, parse_finite_numbers(std::move(x), desc("values")));
    QS_LET(freqs, parse_finite_numbers(std::move(f), desc("frequencies")));
    if (values.list_items().size() != freqs.list_items().size())
        return value_error("values and frequencies must have the same length");

    bool bad = false;
    for (const PyValue& fi : freqs.list_items()) {
        QS_TEST(negative, lt(fi, 0));
        bool flag = negative;
        if (!flag) {
            QS_LET(whole, to_int(fi));
            flag = !values_equal(fi, whole);
        }
        bad = bad || flag;
    }
    if (bad) return value_error("frequencies must be whole numbers >= 0");

    QS_LET(n, to_int(math_fsum(freqs)));
    QS_TEST(too_few, lt(n, 2));
    if (too_few) return value_error("the table needs a total frequency of at least 2");

    const std::vector<PyValue>& xs = values.list_items();
    const std::vector<PyValue>& fs = freqs.list_items();
    std::vector<PyValue> products;
    products.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        QS_LET(p, Calc(xs[i]) * fs[i]);
        products.push_back(std::move(p));
    }
    QS_LET(mean, tools::weighted_average(xs, fs, std::move(products), n));
    // Both sums exact and one rounding, where the data allow it.
    QS_LET(exact, exact_weighted_mean(values, freqs));
    if (!exact.is(Tag::None)) mean = exact;

    std::vector<PyValue> deviations;
    std::vector<PyValue> squares;
    squares.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        QS_LET(d, Calc(xs[i]) - mean);
        deviations.push_back(d);
        PyResult sq = op_pow(d, num(2));
        if (!sq.ok() && sq.error().kind != ErrKind::Overflow) return std::move(sq.error());
        QS_LET(t, Calc(fs[i]) * (sq.ok() ? sq.value() : flt(std::numeric_limits<double>::infinity())));
        squares.push_back(std::move(t));
    }
    PyResult ss = math_fsum(make_list(std::move(squares)));
    QS_LET(n1, Calc(n) - 1);
    PyValue sample_sd, pop_sd;
    PyResult sample_var = ss.ok() ? op_truediv(ss.value(), n1) : ss;
    if (spread_needs_scaling(sample_var)) {
        QS_SET(sample_sd, scaled_root_mean_square(deviations, fs, n1));
        QS_SET(pop_sd, scaled_root_mean_square(deviations, fs, n));
    } else {
        QS_SET(sample_sd, sqrt(sample_var.value()));
        QS_SET(pop_sd, sqrt(Calc(ss.value()) / n));
    }
    return result_dict({{"mean", mean},
                        {"sample_standard_deviation", sample_sd},
                        {"population_standard_deviation", pop_sd},
                        {"n", n}});
}

}  // namespace

PyResult frequency_table_statistics(PyValue x, PyValue f) {
    return tools::overflow_as_input_error(frequency_table_body(std::move(x), std::move(f)));
}

}  // namespace qv::stats
