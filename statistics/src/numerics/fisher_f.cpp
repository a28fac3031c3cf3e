#include "numerics/fisher_f.h"

#include <cmath>

#include "numerics/beta.h"
#include "numerics/counted_doubles.h"
#include "numerics/roots.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::steps;

namespace {


PyValue f_tail_function(PyValue d1, PyValue d2, int64_t side) {
    return make_function([d1 = std::move(d1), d2 = std::move(d2), side](std::span<const PyValue> args) -> PyResult {
        PyResult r = f_tails(detail::first_arg(args), d1, d2);
        if (!r.ok()) return r;
        return getitem(r.value(), int_value(side));
    });
}

// Where d2 / (d1 f + d2) leaves the normal doubles (or d1 f overflows):
// the upper tail by its leading term y^b / (b B(b, a)), b = d2/2, a = d1/2,
// y ~ d2 / (d1 f), taken through logarithms; the next term is smaller by a
// factor of order y, below 1e-300 here.
PyOr<BetaPair> far_f_tails(double f, double d1, double d2) {
    if (!steps(2)) return work_limit_error();
    const double a = d1 / 2.0, b = d2 / 2.0;
    const PyOr<double> log_d1 = detail::log_of(d1);
    if (!log_d1) return log_d1.error();
    const PyOr<double> log_d2 = detail::log_of(d2);
    if (!log_d2) return log_d2.error();
    const PyOr<double> log_f = detail::log_of(f);
    if (!log_f) return log_f.error();
    if (!steps(2)) return work_limit_error();
    const double log_y = *log_d2 - *log_d1 - *log_f;
    const PyOr<double> lga = detail::lgamma_of(a);
    if (!lga) return lga.error();
    const PyOr<double> lgb = detail::lgamma_of(b);
    if (!lgb) return lgb.error();
    if (!steps(1)) return work_limit_error();
    const PyOr<double> lgab = detail::lgamma_of(a + b);
    if (!lgab) return lgab.error();
    if (!steps(2)) return work_limit_error();
    const double lbeta = *lga + *lgb - *lgab;
    const PyOr<double> log_b = detail::log_of(b);
    if (!log_b) return log_b.error();
    if (!steps(3)) return work_limit_error();
    const PyOr<double> e = detail::exp_of(b * log_y - *log_b - lbeta);
    if (!e) return e.error();
    if (!steps(2)) return work_limit_error();
    const double upper = 1.0 < *e ? 1.0 : *e;
    return BetaPair{1.0 - upper, upper};
}

}  // namespace

PyOr<BetaPair> f_tails(double f, double d1, double d2) {
    if (!steps(1)) return work_limit_error();
    if (f <= 0.0) return BetaPair{0.0, 1.0};
    if (!steps(2)) return work_limit_error();
    const double den = d1 * f + d2;
    // Where d2 / den leaves the normal doubles; NaN parameters keep the
    // common road.
    const double y_far = d2 / den;
    if (std::isinf(den) || (std::isfinite(y_far) && y_far < 2.2250738585072014e-308)) return far_f_tails(f, d1, d2);
    if (!steps(4)) return work_limit_error();
    if (den == 0.0) return zero_division();
    if (!steps(1)) return work_limit_error();
    return regularized_beta_pair(d1 / 2.0, d2 / 2.0, d1 * f / den, d2 / den);
}

PyResult f_tails(PyValue f, PyValue d1, PyValue d2) {
    // f <= 0 looks at nothing else.
    const PyOr<double> df = detail::real_arg(f);
    if (!df) return df.error();
    if (*df <= 0.0) {
        if (!steps(1)) return work_limit_error();
        return make_tuple({real_value(0.0), real_value(1.0)});
    }
    const PyOr<double> dd1 = detail::real_arg(d1);
    if (!dd1) return dd1.error();
    const PyOr<double> dd2 = detail::real_arg(d2);
    if (!dd2) return dd2.error();
    const PyOr<BetaPair> r = f_tails(*df, *dd1, *dd2);
    if (!r) return r.error();
    return make_tuple({real_value(r->lower), real_value(r->upper)});
}

namespace {

// The quantile for p inside (0, 1): on the lower tail up to the median, on
// the upper tail with 1 - p beyond it.
PyOr<double> inner_f_ppf(double p, double d1, double d2) {
    if (!steps(1)) return work_limit_error();
    if (p <= 0.5) {
        const RealFunction lower = [d1, d2](double f) -> PyOr<double> {
            const PyOr<BetaPair> r = f_tails(f, d1, d2);
            if (!r) return r.error();
            return r->lower;
        };
        return solve_increasing(lower, p, 0.0, 1.0);
    }
    const RealFunction upper = [d1, d2](double f) -> PyOr<double> {
        const PyOr<BetaPair> r = f_tails(f, d1, d2);
        if (!r) return r.error();
        return r->upper;
    };
    if (!steps(1)) return work_limit_error();
    return solve_decreasing(upper, 1.0 - p, 0.0, 1.0);
}

}  // namespace

PyOr<double> f_ppf(double p, double d1, double d2) {
    if (std::optional<PyError> e = detail::open_probability_error(p)) return std::move(*e);
    return inner_f_ppf(p, d1, d2);
}

PyResult f_ppf(PyValue p, PyValue d1, PyValue d2) {
    // The range is checked on p itself, as exactly as the runtime compares.
    const PyOr<double> dp = detail::open_probability(p);
    if (!dp) return dp.error();
    const PyOr<double> dd1 = detail::real_arg(d1);
    if (!dd1) return dd1.error();
    const PyOr<double> dd2 = detail::real_arg(d2);
    if (!dd2) return dd2.error();
    return detail::float_result(inner_f_ppf(*dp, *dd1, *dd2));
}

PyValue f_lower_tail(PyValue d1, PyValue d2) { return f_tail_function(std::move(d1), std::move(d2), 0); }
PyValue f_upper_tail(PyValue d1, PyValue d2) { return f_tail_function(std::move(d1), std::move(d2), 1); }

}  // namespace qv::stats
