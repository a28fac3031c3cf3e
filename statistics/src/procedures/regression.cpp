// Least-squares lines, residual autocorrelation, covariance and multiple
// regression. Every sum over the data is a correctly rounded fsum, so the
// results do not depend on the order of the terms.
#include "procedures/regression.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/fisher_f.h"
#include "numerics/least_squares.h"
#include "numerics/list_stats.h"
#include "numerics/simple_regression.h"
#include "numerics/student_t.h"
#include "procedures/shared_steps.h"
#include "procedures/tests_guard.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::items;

namespace {

// The fit shared with the prediction: (x, y, mean_x, mean_y, sxx, slope, intercept).
struct LineFit {
    Num x, y, mean_x, mean_y, sxx, slope, intercept;
};

LineFit fit_line(const Num& x, const Num& y) {
    Num r = simple_regression(x, y);
    const std::vector<PyValue>& t = r.py().tuple_items();
    return LineFit{t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
}

// Residuals whose largest magnitude lies outside [1e-100, 1e100] are divided
// by it first: the statistic is a ratio and does not change, while squares of
// very small residuals would underflow to zero (and be taken for "all zero")
// and squares of very large ones would overflow.
constexpr double kSmallestUnscaled = 1e-100;
constexpr double kLargestUnscaled = 1e100;

}  // namespace

Num simple_linear_regression(Num x_in, Num y_in) {
    const LineFit f = fit_line(x_in, y_in);
    Num n = len(f.x);
    if (must(list_is_constant(f.y)))
        fail(constant_data_error("y", "the correlation and the p-value are undefined"));

    // Every sum is formed on the centred values scaled by powers of two (u for
    // x, v for y), so an offset or the units of the data change nothing but
    // the rounding; the scales come back in at the end.
    Num sx = scaled_deviations(f.x, f.mean_x);
    Num sy = scaled_deviations(f.y, f.mean_y);
    const Num u = sx.py().tuple_items()[0];
    const Num v = sy.py().tuple_items()[0];
    const Num scale_x = sx.py().tuple_items()[1], scale_y = sy.py().tuple_items()[1];
    Num sums = paired_product_sums(u, v);
    const Num suu = sums.py().tuple_items()[0], suv = sums.py().tuple_items()[1], svv = sums.py().tuple_items()[2];
    Num unit_slope = suv / suu;

    // Residuals e_i = v_i - b u_i in the scaled units, squared.
    Num sse = residual_square_sum(u, v, unit_slope);

    Num r_squared = 1 - sse / svv;

    Num df = n - 2;
    Num mse = sse / df;
    Num unit_slope_se = sqrt(mse / suu);
    Num slope_se = unit_slope_se * (scale_y / scale_x);

    Num residual_se = sqrt(mse) * scale_y;
    // Bound because it is squared as x * x, not x ** 2.
    Num mx_units = f.mean_x / scale_x;
    Num intercept_se = residual_se * sqrt(1 / n + mx_units * mx_units / suu);

    Num p_value = real_value(0.0);
    if (0 < unit_slope_se) {
        Num t = unit_slope / unit_slope_se;
        p_value = t_two_sided_p(t, df);
    }

    // r from r squared and the sign of the slope (-0.0 counts as zero).
    Num r = real_value(0.0);
    if (!values_equal(f.slope, int_value(0))) r = math_copysign(sqrt(max_of(r_squared, 0.0)), f.slope);

    return tools::result_dict({{"slope", f.slope},
                               {"intercept", f.intercept},
                               {"r", r},
                               {"r_squared", r_squared},
                               {"p_value", p_value},
                               {"slope_se", slope_se},
                               {"intercept_se", intercept_se},
                               {"residual_se", residual_se}});
}

Num regression_prediction(Num x, Num y, Num x0) {
    const LineFit f = fit_line(x, y);
    // A NaN x0 would come back as a prediction of NaN.
    if (x0.is(Tag::Float) && std::isnan(x0.py().as_float())) fail(value_error("x0 must be a number"));
    Num y_hat = f.intercept + f.slope * x0;
    return tools::result_dict({{"y_hat", y_hat}, {"slope", f.slope}, {"intercept", f.intercept}});
}

Num durbin_watson(Num residuals) {
    Num e = parse_finite_numbers(residuals, desc("residuals"));
    must(check_min_length(e, int_value(2), desc("the residuals")));

    double largest = 0.0;
    for (const PyValue& v : e.list_items()) largest = std::fmax(largest, std::fabs(v.as_float()));
    if (largest == 0.0) fail(value_error("all residuals are zero"));
    if (largest < kSmallestUnscaled || largest > kLargestUnscaled) {
        std::vector<PyValue> scaled;
        scaled.reserve(e.list_items().size());
        for (const PyValue& v : e.list_items()) scaled.push_back(Num(v) / largest);
        e = make_list(std::move(scaled));
    }

    const std::vector<PyValue>& es = e.list_items();
    std::vector<PyValue> squares;
    squares.reserve(es.size());
    for (const PyValue& v : es) squares.push_back(Num(v) * v);
    Num ss = tools::fsum(std::move(squares));
    if (values_equal(ss, int_value(0))) fail(value_error("all residuals are zero"));

    std::vector<PyValue> steps;
    steps.reserve(es.size());
    for (size_t i = 1; i < es.size(); ++i) {
        Num previous = getitem(e, Num(i) - 1);
        steps.push_back(pow(Num(es[i]) - previous, 2));
    }
    Num dw = Num(tools::fsum(std::move(steps))) / ss;
    return tools::result_dict({{"durbin_watson", dw}});
}

Num covariance(Num x_in, Num y_in) {
    Num pair = parse_paired(x_in, y_in, int_value(2));
    const Num x = items(pair)[0], y = items(pair)[1];
    Num mx = list_mean(x);
    Num my = list_mean(y);
    const std::vector<PyValue>& xs = x.list_items();
    const std::vector<PyValue>& ys = y.list_items();
    std::vector<PyValue> products;
    products.reserve(xs.size());
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) products.push_back((Num(xs[i]) - mx) * (Num(ys[i]) - my));
    Num s = tools::fsum(std::move(products));
    Num n = len(x);
    Num sample = s / (n - 1);
    Num population = s / n;
    return tools::result_dict({{"sample_covariance", sample}, {"population_covariance", population}});
}

Num multiple_linear_regression(Num X_in, Num y_in) {
    Num X = parse_table(X_in, desc("the predictor matrix"), int_value(3), int_value(1));
    Num y = parse_finite_numbers(y_in, desc("y"));
    const std::vector<PyValue>& rows = X.list_items();
    Num n = len(X);
    Num k = len(Num(rows[0]));
    const size_t cols = rows[0].list_items().size();

    Num ny = len(y);
    if (!values_equal(ny, n)) fail(value_error("y needs one value per row of the predictor matrix"));
    if (n <= k + 1) fail(value_error("more observations than predictors + 1 are required"));

    // The checked table holds Floats only: its columns as doubles.
    std::vector<std::vector<double>> data(cols, std::vector<double>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<PyValue>& row = rows[i].list_items();
        for (size_t j = 0; j < cols; ++j) data[j][i] = row[j].as_float();
    }
    std::vector<double> ys;
    ys.reserve(y.list_items().size());
    for (const PyValue& value : y.list_items()) ys.push_back(value.as_float());

    // Column means, then each centred column scaled by a power of two, so
    // that neither offsets nor units decide whether the design is singular.
    std::vector<PyValue> means, scales;
    std::vector<std::vector<double>> columns;
    means.reserve(cols);
    for (size_t j = 0; j < cols; ++j) {
        Num m = mean_of_doubles(data[j]);
        ScaledDeviations scaled = must(scaled_deviations_of(data[j], m.py().as_float()));
        columns.push_back(std::move(scaled.deviations));
        scales.push_back(real_value(scaled.scale));
        means.push_back(m);
    }
    data.clear();
    Num mean_y = mean_of_doubles(ys);
    const ScaledDeviations scaled_y = must(scaled_deviations_of(ys, mean_y.py().as_float()));
    const std::vector<double>& v = scaled_y.deviations;
    const Num scale_y = real_value(scaled_y.scale);

    Num solved = qr_least_squares(std::move(columns), v);
    if (must(doubles_are_constant(ys, mean_y))) fail(constant_data_error("y", "r squared is undefined"));
    const std::vector<PyValue>& unit_slopes = solved.py().tuple_items()[0].list_items();
    const Num sse = solved.py().tuple_items()[1];
    std::vector<PyValue> bs;
    bs.reserve(cols);
    for (size_t j = 0; j < unit_slopes.size() && j < scales.size(); ++j)
        bs.push_back(Num(unit_slopes[j]) * (scale_y / scales[j]));
    const Num slopes = make_list(bs);

    std::vector<PyValue> at_means;
    at_means.reserve(cols);
    for (size_t j = 0; j < bs.size() && j < means.size(); ++j) at_means.push_back(Num(bs[j]) * means[j]);
    Num b0 = mean_y - tools::fsum(std::move(at_means));

    // Sums of squares in the scaled units of y: their ratios do not change.
    if (!count_work_steps(v.size())) fail(work_limit_error());
    std::vector<double> dev_squares(v.size());
    for (size_t i = 0; i < v.size(); ++i) dev_squares[i] = v[i] * v[i];
    Num sst = fsum_doubles(dev_squares);

    Num r2 = 1 - sse / sst;
    Num df = n - k - 1;
    Num adj = 1 - (1 - r2) * (n - 1) / df;
    Num mse = sse / df;

    const bool has_error = 0 < sse;
    Num f = real_value(std::numeric_limits<double>::infinity());
    Num f_p = real_value(0.0);
    if (has_error) f = (sst - sse) / k / mse;

    Num coefficients = Num(make_list({b0.py()})) + slopes;
    if (has_error) {
        Num tails = f_tails(f, k, df);
        f_p = tails.py().tuple_items()[1];
    }
    Num residual_se = sqrt(mse) * scale_y;
    return tools::result_dict({{"coefficients", coefficients},
                               {"r_squared", r2},
                               {"adj_r_squared", adj},
                               {"f", f},
                               {"f_p_value", f_p},
                               {"residual_se", residual_se}});
}

// An infinite F is the answer for a perfect fit, so only the sums that left
// the doubles are refused here.
PyResult sums_beyond_doubles_as_input_error(PyResult r) {
    if (!r.ok() && r.error().kind == ErrKind::Value && r.error().msg == "-inf + inf in fsum")
        return tools::overflow_as_input_error(overflow_error());
    return tools::overflow_as_input_error(std::move(r));
}

}  // namespace qv::stats
