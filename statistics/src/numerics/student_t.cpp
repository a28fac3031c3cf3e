#include "numerics/student_t.h"

#include <cmath>

#include "base/formula.h"
#include "numerics/beta.h"
#include "numerics/counted_doubles.h"
#include "numerics/roots.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::steps;

namespace {

constexpr double kSmallestNormal = 2.2250738585072014e-308;


// P(|T| > |t|) where df / (df + t^2) leaves the doubles (t^2 overflows, or
// the ratio underflows): the tail's leading term 2 c df^((df-1)/2) |t|^-df,
// c = Gamma((df+1)/2) / (sqrt(pi df) Gamma(df/2)), whose next term is
// smaller by a factor of order df / t^2, far below the last digit here.
PyOr<double> far_two_sided_p(double t, double df) {
    if (!steps(3)) return work_limit_error();
    const double a1 = (df + 1.0) / 2.0, a0 = df / 2.0;
    const PyOr<double> lg1 = detail::lgamma_of(a1);
    if (!lg1) return lg1.error();
    const PyOr<double> lg0 = detail::lgamma_of(a0);
    if (!lg0) return lg0.error();
    const PyOr<double> log_df = detail::log_of(df);
    if (!log_df) return log_df.error();
    const PyOr<double> log_t = detail::log_of(std::fabs(t));
    if (!log_t) return log_t.error();
    // log c + ((df - 1) / 2) log df = lg1 - lg0 - log(pi) / 2 + (df / 2 - 1) log df
    if (!steps(8)) return work_limit_error();
    const double log_p = *lg1 - *lg0 - 0.5723649429247001 + (a0 - 1.0) * *log_df - df * *log_t + 0.6931471805599453;
    const PyOr<double> p = detail::exp_of(log_p);
    if (!p) return p.error();
    if (!steps(1)) return work_limit_error();
    return 1.0 < *p ? 1.0 : *p;
}

// The lower tail (upper = false) or the upper tail at df degrees of freedom,
// for t other than zero.
PyOr<double> t_tail(double t, double df, bool upper) {
    const PyOr<double> p2 = t_two_sided_p(t, df);
    if (!p2) return p2.error();
    if (!steps(2)) return work_limit_error();
    const double h = 0.5 * *p2;
    if ((0.0 < t) == upper) return h;
    if (!steps(1)) return work_limit_error();
    return 1.0 - h;
}

// The tail at PyValue arguments; t == 0 (0, 0.0 or -0.0) gives 0.5 without
// looking at df.
PyResult t_tail_value(const PyValue& t, const PyValue& df, bool upper) {
    if (values_equal(t, int_value(0))) return real_value(0.5);
    const PyOr<double> dt = detail::real_arg(t);
    if (!dt) return dt.error();
    const PyOr<double> ddf = detail::real_arg(df);
    if (!ddf) return ddf.error();
    return detail::float_result(t_tail(*dt, *ddf, upper));
}

PyResult half_two_sided_value(const PyValue& t, const PyValue& df) {
    const PyOr<double> dt = detail::real_arg(t);
    if (!dt) return dt.error();
    const PyOr<double> ddf = detail::real_arg(df);
    if (!ddf) return ddf.error();
    const PyOr<double> p2 = t_two_sided_p(*dt, *ddf);
    if (!p2) return p2.error();
    if (!steps(1)) return work_limit_error();
    return real_value(0.5 * *p2);
}

enum class TailKind { AbsUpper, Upper, Lower };

// x -> the tail at the captured df, or at the captured n minus `less`.
PyValue t_tail_function(PyValue captured, TailKind kind, int64_t less) {
    return make_function([captured = std::move(captured), kind, less](std::span<const PyValue> args) -> PyResult {
        return run([&]() -> Num {
            const PyValue x = detail::first_arg(args);
            const Num df = less != 0 ? Num(captured) - less : Num(captured);
            switch (kind) {
                case TailKind::AbsUpper: return half_two_sided_value(x, df);
                case TailKind::Upper: return t_tail_value(x, df, true);
                case TailKind::Lower: break;
            }
            return t_tail_value(x, df, false);
        });
    });
}

}  // namespace

PyOr<double> t_two_sided_p(double t, double df) {
    // P(|T| >= |t|) = I_x(df/2, 1/2) at x = df / (df + t^2), 1 - x = t^2 / (df + t^2).
    if (!steps(4)) return work_limit_error();
    const double t2 = t * t;
    if (df + t2 == 0.0) return zero_division();
    const double x = df / (df + t2);
    if (std::isinf(t2) || (std::isfinite(x) && x < kSmallestNormal)) return far_two_sided_p(t, df);
    if (!steps(2)) return work_limit_error();
    const PyOr<BetaPair> r = regularized_beta_pair(df / 2.0, 0.5, x, t2 / (df + t2));
    if (!r) return r.error();
    return r->lower;
}

PyResult t_two_sided_p(PyValue t, PyValue df) {
    const PyOr<double> dt = detail::real_arg(t);
    if (!dt) return dt.error();
    const PyOr<double> ddf = detail::real_arg(df);
    if (!ddf) return ddf.error();
    return detail::float_result(t_two_sided_p(*dt, *ddf));
}

PyResult t_cdf(PyValue t, PyValue df) { return t_tail_value(t, df, false); }
PyResult t_sf(PyValue t, PyValue df) { return t_tail_value(t, df, true); }

namespace {

// The quantile for p inside (0, 1).
PyOr<double> inner_t_ppf(double p, double df) {
    if (p == 0.5) return 0.0;
    if (!steps(1)) return work_limit_error();
    if (p < 0.5) {
        if (!steps(1)) return work_limit_error();
        const PyOr<double> t = t_ppf(1.0 - p, df);
        if (!t) return t.error();
        return -*t;
    }
    // P(T >= |x|) = 1 - p, on the absolute upper tail.
    const RealFunction abs_upper_tail = [df](double x) -> PyOr<double> {
        const PyOr<double> p2 = t_two_sided_p(x, df);
        if (!p2) return p2.error();
        if (!steps(1)) return work_limit_error();
        return 0.5 * *p2;
    };
    if (!steps(1)) return work_limit_error();
    return solve_decreasing(abs_upper_tail, 1.0 - p, 0.0, 1.0);
}

}  // namespace

PyOr<double> t_ppf(double p, double df) {
    if (std::optional<PyError> e = detail::open_probability_error(p)) return std::move(*e);
    return inner_t_ppf(p, df);
}

PyResult t_ppf(PyValue p, PyValue df) {
    // The range is checked on p itself, as exactly as the runtime compares;
    // the median looks at nothing else.
    const PyOr<double> dp = detail::open_probability(p);
    if (!dp) return dp.error();
    if (values_equal(p, real_value(0.5))) return real_value(0.0);
    const PyOr<double> ddf = detail::real_arg(df);
    if (!ddf) return ddf.error();
    return detail::float_result(inner_t_ppf(*dp, *ddf));
}

PyResult t_critical(PyValue confidence, PyValue df) {
    PyResult c = check_confidence(std::move(confidence));
    if (!c.ok()) return c;
    const PyOr<double> dc = detail::real_arg(c.value());
    if (!dc) return dc.error();
    if (!steps(3)) return work_limit_error();
    return t_ppf(real_value(1.0 - (1.0 - *dc) / 2.0), std::move(df));
}

namespace {

PyValue interval_dict(PyValue lower, PyValue upper, PyValue margin, PyValue crit, PyValue df) {
    return make_dict({{make_str("lower"), std::move(lower)},
                      {make_str("upper"), std::move(upper)},
                      {make_str("margin_of_error"), std::move(margin)},
                      {make_str("critical_value"), std::move(crit)},
                      {make_str("df"), std::move(df)}});
}

// The interval through the runtime's operations, for a mean or sd of
// another kind (their mixed operations are not plain double ones).
Num interval_on_values(const Num& mean, const Num& sd, const Num& n, const Num& crit) {
    Num spread = crit * sd;
    Num root_n = sqrt(n);
    Num margin = spread / root_n;
    // crit * sd beyond the doubles; crit * (sd / sqrt(n)) may not be.
    if (!std::isfinite(detail::peek(spread))) margin = crit * (sd / root_n);
    Num lower = mean - margin;
    Num upper = mean + margin;
    Num df = n - 1;
    return interval_dict(lower, upper, margin, crit, df);
}

// A Float or an Int: a number whose operations with a Float are plain
// double ones.
bool float_or_int(const PyValue& v) { return v.is(Tag::Float) || v.is(Tag::Int); }
double plain_double(const PyValue& v) {
    return v.is(Tag::Float) ? v.as_float() : static_cast<double>(v.as_int());
}

}  // namespace

namespace {

Num interval_of(const Num& mean, const Num& sd, const Num& n, PyValue confidence) {
    // n - 1 exact, as an integer.
    Num df = n - 1;
    Num crit = t_critical(std::move(confidence), df);
    if (!float_or_int(mean) || !float_or_int(sd) || !n.is(Tag::Int) || !crit.is(Tag::Float))
        return interval_on_values(mean, sd, n, crit);

    // margin = crit * sd / sqrt(n), on plain doubles.
    const double c = crit.py().as_float(), s = plain_double(sd), m = plain_double(mean);
    if (!steps(1)) fail(work_limit_error());
    const double spread = c * s;
    const double root_n = must(detail::sqrt_of(static_cast<double>(n.as_int())));
    if (!steps(1)) fail(work_limit_error());
    if (root_n == 0.0) fail(zero_division());
    double margin = spread / root_n;
    if (!std::isfinite(spread)) {
        // crit * sd beyond the doubles; crit * (sd / sqrt(n)) may not be.
        if (!steps(2)) fail(work_limit_error());
        margin = c * (s / root_n);
    }
    // mean - margin, mean + margin, and n - 1 again.
    if (!steps(3)) fail(work_limit_error());
    return interval_dict(real_value(m - margin), real_value(m + margin), real_value(margin), crit, df);
}

}  // namespace

PyResult t_interval(PyValue mean, PyValue sd, PyValue n, PyValue confidence) {
    return run(interval_of, Num(std::move(mean)), Num(std::move(sd)), Num(std::move(n)), std::move(confidence));
}

PyValue t_abs_upper_tail(PyValue df) { return t_tail_function(std::move(df), TailKind::AbsUpper, 0); }
PyValue t_upper_tail(PyValue df) { return t_tail_function(std::move(df), TailKind::Upper, 0); }
PyValue t_lower_tail(PyValue df) { return t_tail_function(std::move(df), TailKind::Lower, 0); }
PyValue correlation_test_lower_tail(PyValue n) { return t_tail_function(std::move(n), TailKind::Lower, 2); }
PyValue correlation_test_upper_tail(PyValue n) { return t_tail_function(std::move(n), TailKind::Upper, 2); }

}  // namespace qv::stats
