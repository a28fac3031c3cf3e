// Least-squares lines, residual autocorrelation, covariance and multiple
// regression. Every sum over the data is a correctly rounded fsum, so the
// results do not depend on the order of the terms.
#include "procedures/regression.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/fisher_f.h"
#include "numerics/least_squares.h"
#include "numerics/list_stats.h"
#include "numerics/simple_regression.h"
#include "numerics/student_t.h"
#include "procedures/body_tools.h"
#include "procedures/tests_guard.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::flt;
using tools::items;
using tools::num;

namespace {

// The fit shared with the prediction: (x, y, mean_x, mean_y, sxx, slope, intercept).
struct LineFit {
    PyValue x, y, mean_x, mean_y, sxx, slope, intercept;
};

PyOr<LineFit> fit_line(PyValue x, PyValue y) {
    PyResult r = simple_regression(std::move(x), std::move(y));
    if (!r.ok()) return std::move(r.error());
    const std::vector<PyValue>& t = r.value().tuple_items();
    return LineFit{t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
}

PyResult simple_linear_regression_body(PyValue x_in, PyValue y_in) {
    PyOr<LineFit> fit = fit_line(std::move(x_in), std::move(y_in));
    if (!fit.ok()) return std::move(fit.error());
    const LineFit& f = fit.value();
    QS_LET(n, len(f.x));
    QS_TEST(constant_y, list_is_constant(f.y));
    if (constant_y) return constant_data_error("y", "the correlation and the p-value are undefined");

    // Every sum is formed on the centred values scaled by powers of two (u for
    // x, v for y), so an offset or the units of the data change nothing but
    // the rounding; the scales come back in at the end.
    QS_LET(sx, scaled_deviations(f.x, f.mean_x));
    QS_LET(sy, scaled_deviations(f.y, f.mean_y));
    const PyValue& u = sx.tuple_items()[0];
    const PyValue& v = sy.tuple_items()[0];
    const PyValue scale_x = sx.tuple_items()[1], scale_y = sy.tuple_items()[1];
    QS_LET(sums, paired_product_sums(u, v));
    const PyValue suu = sums.tuple_items()[0], suv = sums.tuple_items()[1], svv = sums.tuple_items()[2];
    QS_LET(unit_slope, Calc(suv) / suu);

    // Residuals e_i = v_i - b u_i in the scaled units, squared.
    QS_LET(sse, residual_square_sum(u, v, unit_slope));

    QS_LET(r_squared, 1 - Calc(sse) / svv);

    QS_LET(df, n - 2);
    QS_LET(mse, Calc(sse) / df);
    QS_LET(unit_slope_se, sqrt(Calc(mse) / suu));
    QS_LET(slope_se, unit_slope_se * (Calc(scale_y) / scale_x));

    QS_LET(residual_se, sqrt(mse) * scale_y);
    // Bound because it is squared as x * x, not x ** 2.
    QS_LET(mx_units, Calc(f.mean_x) / scale_x);
    QS_LET(intercept_se, residual_se * sqrt(1 / Calc(n) + Calc(mx_units) * mx_units / suu));

    PyValue p_value = flt(0.0);
    QS_TEST(has_error, lt(0, unit_slope_se));
    if (has_error) {
        QS_LET(t, Calc(unit_slope) / unit_slope_se);
        QS_SET(p_value, t_two_sided_p(t, df));
    }

    // r from r squared and the sign of the slope (-0.0 counts as zero).
    PyValue r = flt(0.0);
    if (!values_equal(f.slope, num(0))) {
        QS_SET(r, apply(math_copysign, sqrt(max_of(r_squared, 0.0)), f.slope));
    }

    return tools::result_dict({{"slope", f.slope},
                               {"intercept", f.intercept},
                               {"r", r},
                               {"r_squared", r_squared},
                               {"p_value", p_value},
                               {"slope_se", slope_se},
                               {"intercept_se", intercept_se},
                               {"residual_se", residual_se}});
}

PyResult regression_prediction_body(PyValue x, PyValue y, PyValue x0) {
    PyOr<LineFit> fit = fit_line(std::move(x), std::move(y));
    if (!fit.ok()) return std::move(fit.error());
    const LineFit& f = fit.value();
    // A NaN x0 would come back as a prediction of NaN.
    if (x0.is(Tag::Float) && std::isnan(x0.as_float())) return value_error("x0 must be a number");
    QS_LET(y_hat, f.intercept + Calc(f.slope) * x0);
    return tools::result_dict({{"y_hat", y_hat}, {"slope", f.slope}, {"intercept", f.intercept}});
}

// Residuals whose largest magnitude lies outside [1e-100, 1e100] are divided
// by it first: the statistic is a ratio and does not change, while squares of
// very small residuals would underflow to zero (and be taken for "all zero")
// and squares of very large ones would overflow.
constexpr double kSmallestUnscaled = 1e-100;
constexpr double kLargestUnscaled = 1e100;

PyResult durbin_watson_body(PyValue residuals) {
    QS_LET(e, parse_finite_numbers(std::move(residuals), desc("residuals")));
    QS_DO(check_min_length(e, num(2), desc("the residuals")));

    double largest = 0.0;
    for (const PyValue& v : e.list_items()) largest = std::fmax(largest, std::fabs(v.as_float()));
    if (largest == 0.0) return value_error("all residuals are zero");
    if (largest < kSmallestUnscaled || largest > kLargestUnscaled) {
        std::vector<PyValue> scaled;
        scaled.reserve(e.list_items().size());
        for (const PyValue& v : e.list_items()) {
            QS_LET(s, Calc(v) / largest);
            scaled.push_back(std::move(s));
        }
        e = make_list(std::move(scaled));
    }

    const std::vector<PyValue>& es = e.list_items();
    std::vector<PyValue> squares;
    squares.reserve(es.size());
    for (const PyValue& v : es) {
        QS_LET(sq, Calc(v) * v);
        squares.push_back(std::move(sq));
    }
    QS_LET(ss, tools::fsum(std::move(squares)));
    if (values_equal(ss, num(0))) return value_error("all residuals are zero");

    std::vector<PyValue> steps;
    steps.reserve(es.size());
    for (size_t i = 1; i < es.size(); ++i) {
        QS_LET(d2, pow(Calc(es[i]) - apply(getitem, e, Calc(i) - 1), 2));
        steps.push_back(std::move(d2));
    }
    QS_LET(dw, Calc(tools::fsum(std::move(steps))) / ss);
    return tools::result_dict({{"durbin_watson", dw}});
}

PyResult covariance_body(PyValue x_in, PyValue y_in) {
    QS_LET(pair, parse_paired(std::move(x_in), std::move(y_in), num(2)));
    const PyValue x = items(pair)[0], y = items(pair)[1];
    QS_LET(mx, list_mean(x));
    QS_LET(my, list_mean(y));
    const std::vector<PyValue>& xs = x.list_items();
    const std::vector<PyValue>& ys = y.list_items();
    std::vector<PyValue> products;
    products.reserve(xs.size());
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
        QS_LET(p, (Calc(xs[i]) - mx) * (Calc(ys[i]) - my));
        products.push_back(std::move(p));
    }
    QS_LET(s, tools::fsum(std::move(products)));
    QS_LET(n, len(x));
    QS_LET(sample, Calc(s) / (n - 1));
    QS_LET(population, Calc(s) / n);
    return tools::result_dict({{"sample_covariance", sample}, {"population_covariance", population}});
}

PyResult multiple_linear_regression_body(PyValue X_in, PyValue y_in) {
    QS_LET(X, parse_table(std::move(X_in), desc("the predictor matrix"), num(3), num(1)));
    QS_LET(y, parse_finite_numbers(std::move(y_in), desc("y")));
    const std::vector<PyValue>& rows = X.list_items();
    QS_LET(n, len(X));
    QS_LET(k, len(rows[0]));
    const size_t cols = rows[0].list_items().size();

    QS_LET(ny, len(y));
    if (!values_equal(ny, n)) return value_error("y needs one value per row of the predictor matrix");
    QS_TEST(too_few, le(n, k + 1));
    if (too_few) return value_error("more observations than predictors + 1 are required");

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
        QS_LET(m, mean_of_doubles(data[j]));
        Expected<ScaledDeviations> scaled = scaled_deviations_of(data[j], m.as_float());
        if (!scaled.ok()) return std::move(scaled.error());
        columns.push_back(std::move(scaled.value().deviations));
        scales.push_back(flt(scaled.value().scale));
        means.push_back(std::move(m));
    }
    data.clear();
    QS_LET(mean_y, mean_of_doubles(ys));
    Expected<ScaledDeviations> scaled_y = scaled_deviations_of(ys, mean_y.as_float());
    if (!scaled_y.ok()) return std::move(scaled_y.error());
    const std::vector<double>& v = scaled_y.value().deviations;
    const PyValue scale_y = flt(scaled_y.value().scale);

    QS_LET(solved, qr_least_squares(std::move(columns), v));
    QS_TEST(constant_y, doubles_are_constant(ys, mean_y));
    if (constant_y) return constant_data_error("y", "r squared is undefined");
    const std::vector<PyValue>& unit_slopes = solved.tuple_items()[0].list_items();
    const PyValue sse = solved.tuple_items()[1];
    std::vector<PyValue> bs;
    bs.reserve(cols);
    for (size_t j = 0; j < unit_slopes.size() && j < scales.size(); ++j) {
        QS_LET(b, unit_slopes[j] * (Calc(scale_y) / scales[j]));
        bs.push_back(std::move(b));
    }
    const PyValue slopes = make_list(bs);

    std::vector<PyValue> at_means;
    at_means.reserve(cols);
    for (size_t j = 0; j < bs.size() && j < means.size(); ++j) {
        QS_LET(p, Calc(bs[j]) * means[j]);
        at_means.push_back(std::move(p));
    }
    QS_LET(b0, Calc(mean_y) - tools::fsum(std::move(at_means)));

    // Sums of squares in the scaled units of y: their ratios do not change.
    if (!count_work_steps(v.size())) return work_limit_error();
    std::vector<double> dev_squares(v.size());
    for (size_t i = 0; i < v.size(); ++i) dev_squares[i] = v[i] * v[i];
    QS_LET(sst, fsum_doubles(dev_squares));

    QS_LET(r2, 1 - Calc(sse) / sst);
    QS_LET(df, Calc(n) - k - 1);
    QS_LET(adj, 1 - (1 - Calc(r2)) * (n - 1) / df);
    QS_LET(mse, Calc(sse) / df);

    QS_TEST(has_error, lt(0, sse));
    PyValue f = flt(std::numeric_limits<double>::infinity());
    PyValue f_p = flt(0.0);
    if (has_error) {
        QS_SET(f, (Calc(sst) - sse) / k / mse);
    }

    QS_LET(coefficients, Calc(make_list({b0})) + slopes);
    if (has_error) {
        QS_LET(tails, f_tails(f, k, df));
        f_p = tails.tuple_items()[1];
    }
    QS_LET(residual_se, sqrt(mse) * scale_y);
    return tools::result_dict({{"coefficients", coefficients},
                               {"r_squared", r2},
                               {"adj_r_squared", adj},
                               {"f", f},
                               {"f_p_value", f_p},
                               {"residual_se", residual_se}});
}

}  // namespace

// A slope or an intercept beyond the doubles is refused as such, not shown.
PyResult simple_linear_regression(PyValue x, PyValue y) {
    return extreme_data_as_input_error(simple_linear_regression_body(std::move(x), std::move(y)));
}

PyResult regression_prediction(PyValue x, PyValue y, PyValue x0) {
    return extreme_data_as_input_error(regression_prediction_body(std::move(x), std::move(y), std::move(x0)));
}

PyResult durbin_watson(PyValue residuals) { return durbin_watson_body(std::move(residuals)); }

PyResult covariance(PyValue x, PyValue y) {
    return tools::overflow_as_input_error(covariance_body(std::move(x), std::move(y)));
}

// An infinite F is the answer for a perfect fit, so only the sums that left
// the doubles are refused here.
PyResult multiple_linear_regression(PyValue X, PyValue y) {
    PyResult r = multiple_linear_regression_body(std::move(X), std::move(y));
    if (!r.ok() && r.error().kind == ErrKind::Value && r.error().msg == "-inf + inf in fsum")
        return tools::overflow_as_input_error(overflow_error());
    return tools::overflow_as_input_error(std::move(r));
}

}  // namespace qv::stats
