// Life distributions, system reliability and survival estimates from
// censored data.
#include "procedures/reliability.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/beta.h"
#include "numerics/gamma_chi2.h"
#include "procedures/body_tools.h"
#include "runtime/budget.h"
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

const double kInf = std::numeric_limits<double>::infinity();

// base ** exponent for a base >= 0, where a power beyond the largest double
// is +infinity: the reliability is then 0, not a failure of the engine.
PyResult power_or_infinity(const PyValue& base, const PyValue& exponent) {
    PyResult r = op_pow(base, exponent);
    if (!r.ok() && r.error().kind == ErrKind::Overflow) return flt(kInf);
    return r;
}

// x, or +infinity where x overflowed.
Calc or_infinity(Calc x) {
    if (!x.ok() && x.error().kind == ErrKind::Overflow) return flt(kInf);
    return x;
}

// exp(lead + exponent * (log t - log eta)) for t > 0: (t / eta) ** exponent
// (times e^lead) where t / eta itself leaves the doubles; +infinity when
// the result does.
PyResult scaled_power(const PyValue& t, const PyValue& eta, const PyValue& exponent, const PyValue& lead) {
    // Only the exponential's overflow means +infinity.
    QS_LET(with_lead, Calc(exponent) * (log(t) - log(eta)) + lead);
    return or_infinity(exp(with_lead)).result();
}

// "t must be >= 0" unless 0 <= t; so a NaN time is refused as well.
PyResult check_time(const PyValue& t) {
    QS_TEST(ok, le(0, t));
    if (!ok) return value_error("t must be >= 0");
    return PyValue();
}

PyResult weibull_body(PyValue beta_in, PyValue eta_in, PyValue t) {
    QS_LET(beta, check_positive(std::move(beta_in), desc("the shape beta")));
    QS_LET(eta, check_positive(std::move(eta_in), desc("the scale eta")));
    QS_DO(check_time(t));

    QS_TEST(later, gt(t, 0));
    QS_LET(ratio, Calc(t) / eta);
    QS_LET(ratio_finite, math("isfinite", ratio));
    // Where t / eta leaves the doubles, or underflows to 0 while t > 0, the
    // powers of it go through logarithms: 0.0 to a negative power would
    // fail, and to a positive one would lose a small but real value.
    const bool ratio_lost =
        !truthy(ratio_finite) || (later && ratio.is(Tag::Float) && ratio.as_float() == 0.0);
    PyValue z;
    if (!ratio_lost) {
        QS_SET(z, power_or_infinity(ratio, beta));
    } else {
        QS_SET(z, scaled_power(t, eta, beta, flt(0.0)));
    }
    QS_LET(minus_z, -Calc(z));
    QS_LET(reliability, exp(minus_z));
    QS_LET(unreliability, -math("expm1", minus_z));

    PyValue hazard = flt(kInf);
    bool finite_hazard = later;
    if (!finite_hazard) {
        QS_TEST(not_falling, le(1, beta));
        finite_hazard = not_falling;
    }
    if (finite_hazard) {
        // (beta / eta) (t / eta)^(beta - 1); beta - 1 of a Float cannot fail.
        QS_LET(e, Calc(beta) - 1);
        QS_TEST(rising, lt(0, e));
        if (!later && rising) {
            // A rising hazard starts at zero, however large beta / eta is.
            hazard = flt(0.0);
        } else if (ratio_lost) {
            QS_SET(hazard, apply(scaled_power, t, eta, e, log(beta) - log(eta)));
        } else {
            QS_SET(hazard, Calc(beta) / eta * apply(power_or_infinity, ratio, e));
            QS_LET(hazard_finite, math("isfinite", hazard));
            if (!truthy(hazard_finite) && later) {
                // The same, all of it through logarithms.
                QS_SET(hazard, apply(scaled_power, t, eta, e, log(beta) - log(eta)));
            }
        }
    }

    QS_LET(b, 1 + 1 / Calc(beta));
    Calc g = math("gamma", b);
    PyValue mttf;
    if (g.ok()) {
        QS_SET(mttf, Calc(eta) * g);
    } else if (g.error().kind == ErrKind::Overflow) {
        // A very small shape: Gamma(1 + 1/beta) leaves the doubles, while
        // eta times it may not; take the product through logarithms. The
        // logarithm of the Float eta cannot overflow, nor can the sum.
        QS_SET(mttf, or_infinity(exp(log(eta) + or_infinity(math("lgamma", b)))));
    } else {
        return std::move(g.error());
    }
    return tools::result_dict(
        {{"reliability", reliability}, {"unreliability", unreliability}, {"hazard_rate", hazard}, {"mttf", mttf}});
}

PyResult exponential_body(PyValue t, PyValue rate, PyValue mtbf) {
    if (rate.is(Tag::None) == mtbf.is(Tag::None))
        return value_error("give either the failure rate or the MTBF (not both)");
    PyValue lambda;
    if (!rate.is(Tag::None)) {
        QS_SET(lambda, check_positive(std::move(rate), desc("the failure rate")));
    } else {
        QS_LET(m, check_positive(std::move(mtbf), desc("the MTBF")));
        QS_SET(lambda, 1 / Calc(m));
    }
    QS_DO(check_time(t));

    QS_LET(x, -Calc(lambda) * t);
    QS_LET(reliability, exp(x));
    QS_LET(unreliability, -math("expm1", x));
    QS_LET(mttf, 1 / Calc(lambda));
    return tools::result_dict(
        {{"reliability", reliability}, {"unreliability", unreliability}, {"mttf", mttf}, {"failure_rate", lambda}});
}

PyResult series_body(PyValue r) {
    QS_LET(rs, parse_reliabilities(std::move(r)));
    QS_LET(product, math_prod(rs));
    return tools::result_dict({{"reliability", product}});
}

PyResult parallel_body(PyValue r) {
    QS_LET(rs, parse_reliabilities(std::move(r)));
    std::vector<PyValue> q;
    q.reserve(rs.list_items().size());
    for (const PyValue& ri : rs.list_items()) {
        QS_LET(fail, 1 - Calc(ri));
        q.push_back(std::move(fail));
    }
    QS_LET(reliability, 1 - apply(math_prod, make_list(std::move(q))));
    return tools::result_dict({{"reliability", reliability}});
}

// Up to this many components the binomial tail is summed term by term; every
// coefficient C(n, j) then fits a double (C(1000, 500) is about 2.7e299).
// Beyond it the coefficients leave the doubles and the loop could run for as
// many terms as there are components, so the tail comes from its closed form
// P(X >= k) = I_r(k, n - k + 1), the regularized incomplete beta function.
constexpr int64_t kLargestTermwiseSystem = 1000;

PyResult k_out_of_n_body(PyValue n_in, PyValue k_in, PyValue r_in) {
    QS_LET(n, check_whole_number(std::move(n_in), desc("n"), num(1)));
    QS_LET(k, check_whole_number(std::move(k_in), desc("k"), num(1)));
    QS_LET(r, check_probability(std::move(r_in), desc("r"), PyValue::boolean(false)));
    QS_TEST(too_many, lt(n, k));
    if (too_many) return value_error("k cannot exceed n");

    QS_TEST(large, gt(n, kLargestTermwiseSystem));
    PyValue s;
    if (large) {
        // n - k + 1 cannot fail, so float(k) stays the first step that can.
        QS_LET(pair, apply(regularized_beta, to_float(k), to_float(Calc(n) - k + 1), r, 1 - Calc(r)));
        s = pair.tuple_items()[0];
    } else {
        const int64_t hi = n.as_int(), lo = k.as_int();
        std::vector<PyValue> terms;
        terms.reserve(static_cast<size_t>(hi - lo + 1));
        for (int64_t j = lo; j <= hi; ++j) {
            const PyValue jv = num(j);
            QS_LET(term, apply(math_comb, n, jv) * pow(r, jv) * pow(1 - Calc(r), Calc(n) - jv));
            terms.push_back(std::move(term));
        }
        QS_SET(s, tools::fsum(std::move(terms)));
    }
    QS_LET(reliability, min_of(flt(1.0), s));
    return tools::result_dict({{"reliability", reliability}});
}

// The subjects of one group, sorted by time (stable, so equal times keep the
// order given), for counting risk sets and events.
struct Group {
    std::vector<double> time;   // ascending
    std::vector<bool> event;    // aligned with time
    std::vector<PyValue> value; // the Float of each time, aligned with time
};

PyOr<Group> sorted_group(const PyValue& times, const PyValue& events) {
    const std::vector<PyValue>& ts = times.list_items();
    const std::vector<PyValue>& es = events.list_items();
    std::vector<size_t> order(ts.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return ts[a].as_float() < ts[b].as_float(); });
    Group g;
    g.time.reserve(ts.size());
    g.event.reserve(ts.size());
    g.value.reserve(ts.size());
    for (size_t i : order) {
        if (!count_work_step()) return work_limit_error();
        g.time.push_back(ts[i].as_float());
        g.event.push_back(es[i].as_float() == 1.0);
        g.value.push_back(ts[i]);
    }
    return g;
}

// Subjects still under observation at u (time >= u) and events exactly at u.
struct AtTime {
    int64_t at_risk = 0;
    int64_t events = 0;
};

AtTime count_at(const Group& g, double u) {
    const auto first = std::lower_bound(g.time.begin(), g.time.end(), u);
    AtTime c;
    c.at_risk = static_cast<int64_t>(g.time.end() - first);
    for (auto it = first; it != g.time.end() && *it == u; ++it)
        if (g.event[static_cast<size_t>(it - g.time.begin())]) ++c.events;
    return c;
}

// The distinct event times of the groups, ascending, each as the Float of
// the first subject (in the order given) that has an event at that time.
std::vector<PyValue> event_times(std::initializer_list<const Group*> groups) {
    std::vector<std::pair<double, PyValue>> all;
    for (const Group* g : groups)
        for (size_t i = 0; i < g->time.size(); ++i)
            if (g->event[i]) all.emplace_back(g->time[i], g->value[i]);
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PyValue> out;
    for (size_t i = 0; i < all.size(); ++i)
        if (i == 0 || all[i].first != all[i - 1].first) out.push_back(all[i].second);
    return out;
}

PyResult kaplan_meier_body(PyValue times, PyValue events, PyValue t) {
    QS_LET(parsed, parse_survival_data(std::move(times), std::move(events)));
    // A NaN report time is before no event time and would read as S = 1.
    if (t.is(Tag::Float) && std::isnan(t.as_float())) return value_error("t must be a number");
    PyOr<Group> sorted = sorted_group(items(parsed)[0], items(parsed)[1]);
    if (!sorted.ok()) return std::move(sorted.error());
    const Group& g = sorted.value();

    PyValue s = flt(1.0);
    std::vector<PyValue> times_out, curve;
    for (const PyValue& u : event_times({&g})) {
        if (!count_work_step()) return work_limit_error();
        const AtTime c = count_at(g, u.as_float());
        QS_SET(s, Calc(s) * (1 - Calc(c.events) / c.at_risk));
        times_out.push_back(u);
        curve.push_back(s);
    }

    PyValue survival = flt(1.0);
    for (size_t i = 0; i < times_out.size(); ++i) {
        QS_TEST(reached, le(times_out[i], t));
        if (reached) survival = curve[i];
    }
    return tools::result_dict({{"survival", survival},
                               {"event_times", make_list(std::move(times_out))},
                               {"survival_curve", make_list(std::move(curve))}});
}

PyResult log_rank_body(PyValue times1, PyValue events1, PyValue times2, PyValue events2) {
    QS_LET(first, parse_survival_data(std::move(times1), std::move(events1)));
    QS_LET(second, parse_survival_data(std::move(times2), std::move(events2)));
    PyOr<Group> g1 = sorted_group(items(first)[0], items(first)[1]);
    if (!g1.ok()) return std::move(g1.error());
    PyOr<Group> g2 = sorted_group(items(second)[0], items(second)[1]);
    if (!g2.ok()) return std::move(g2.error());

    PyValue o1 = flt(0.0), e1 = flt(0.0), v = flt(0.0);
    for (const PyValue& u : event_times({&g1.value(), &g2.value()})) {
        if (!count_work_step()) return work_limit_error();
        const AtTime c1 = count_at(g1.value(), u.as_float());
        const AtTime c2 = count_at(g2.value(), u.as_float());
        const PyValue n1 = num(c1.at_risk), n2 = num(c2.at_risk);
        const PyValue d1 = num(c1.events), d2 = num(c2.events);
        QS_LET(d, Calc(d1) + d2);
        QS_LET(n, Calc(n1) + n2);
        QS_SET(o1, Calc(o1) + d1);
        QS_SET(e1, Calc(e1) + Calc(d) * n1 / n);
        QS_TEST(several, gt(n, 1));
        if (several) {
            // The hypergeometric variance d (n1 / n) (n2 / n) (n - d) / (n - 1).
            QS_SET(v, Calc(v) + Calc(d) * (Calc(n1) / n) * (Calc(n2) / n) * (Calc(n) - d) / (Calc(n) - 1));
        }
    }
    QS_TEST(no_variance, le(v, 0));
    if (no_variance) return value_error("the log-rank variance is zero (no informative event times)");

    QS_LET(chi, pow(Calc(o1) - e1, 2) / v);
    QS_LET(p, chi2_sf(chi, num(1)));
    return tools::result_dict({{"chi_square", chi}, {"p_value", p}, {"observed_1", o1}, {"expected_1", e1}});
}

}  // namespace

PyResult weibull_reliability(PyValue beta, PyValue eta, PyValue t) {
    return weibull_body(std::move(beta), std::move(eta), std::move(t));
}

PyResult exponential_reliability(PyValue t, PyValue rate, PyValue mtbf) {
    return exponential_body(std::move(t), std::move(rate), std::move(mtbf));
}

PyResult series_system_reliability(PyValue r) { return series_body(std::move(r)); }

PyResult parallel_system_reliability(PyValue r) { return parallel_body(std::move(r)); }

PyResult k_out_of_n_reliability(PyValue n, PyValue k, PyValue r) {
    return k_out_of_n_body(std::move(n), std::move(k), std::move(r));
}

PyResult kaplan_meier(PyValue times, PyValue events, PyValue t) {
    return kaplan_meier_body(std::move(times), std::move(events), std::move(t));
}

PyResult log_rank_test(PyValue times1, PyValue events1, PyValue times2, PyValue events2) {
    return log_rank_body(std::move(times1), std::move(events1), std::move(times2), std::move(events2));
}

}  // namespace qv::stats
