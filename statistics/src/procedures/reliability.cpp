// Life distributions, system reliability and survival estimates from
// censored data.
#include "procedures/reliability.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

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

// exp(lead + exponent * (log t - log eta)) for t > 0: (t / eta) ** exponent
// (times e^lead) where t / eta itself leaves the doubles; +infinity when
// the result does.
PyResult scaled_power(const PyValue& t, const PyValue& eta, const PyValue& exponent, const PyValue& lead) {
    QS_LET(log_t, math_call("log", t));
    QS_LET(log_eta, math_call("log", eta));
    QS_LET(log_ratio, op_sub(log_t, log_eta));
    QS_LET(scaled, op_mul(exponent, log_ratio));
    QS_LET(with_lead, op_add(scaled, lead));
    PyResult r = math_call("exp", with_lead);
    if (!r.ok() && r.error().kind == ErrKind::Overflow) return flt(kInf);
    return r;
}

// "t must be >= 0" unless 0 <= t; so a NaN time is refused as well.
PyResult check_time(const PyValue& t) {
    QS_TEST(ok, op_le(num(0), t));
    if (!ok) return value_error("t must be >= 0");
    return PyValue();
}

PyResult weibull_body(PyValue beta_in, PyValue eta_in, PyValue t) {
    QS_LET(beta, check_positive(std::move(beta_in), desc("the shape beta")));
    QS_LET(eta, check_positive(std::move(eta_in), desc("the scale eta")));
    QS_DO(check_time(t));

    QS_LET(ratio, op_truediv(t, eta));
    QS_LET(ratio_finite, math_call("isfinite", ratio));
    PyValue z;
    if (truthy(ratio_finite)) {
        QS_SET(z, power_or_infinity(ratio, beta));
    } else {
        QS_SET(z, scaled_power(t, eta, beta, flt(0.0)));
    }
    QS_LET(minus_z, op_neg(z));
    QS_LET(reliability, math_call("exp", minus_z));
    QS_LET(minus_z_again, op_neg(z));
    QS_LET(em1, math_call("expm1", minus_z_again));
    QS_LET(unreliability, op_neg(em1));

    PyValue hazard = flt(kInf);
    QS_TEST(later, op_lt(num(0), t));
    bool finite_hazard = later;
    if (!finite_hazard) {
        QS_TEST(not_falling, op_le(num(1), beta));
        finite_hazard = not_falling;
    }
    if (finite_hazard) {
        QS_LET(q, op_truediv(beta, eta));
        QS_LET(p, op_truediv(t, eta));
        QS_LET(e, op_sub(beta, num(1)));
        QS_LET(w, power_or_infinity(p, e));
        QS_SET(hazard, op_mul(q, w));
        QS_LET(hazard_finite, math_call("isfinite", hazard));
        if (!truthy(hazard_finite) && later) {
            // (beta / eta) (t / eta)^(beta - 1), all of it through logarithms.
            QS_LET(log_beta, math_call("log", beta));
            QS_LET(log_eta, math_call("log", eta));
            QS_LET(lead, op_sub(log_beta, log_eta));
            QS_SET(hazard, scaled_power(t, eta, e, lead));
        }
    }

    QS_LET(a, op_truediv(num(1), beta));
    QS_LET(b, op_add(num(1), a));
    PyResult g = math_call("gamma", b);
    PyValue mttf;
    if (g.ok()) {
        QS_SET(mttf, op_mul(eta, g.value()));
    } else if (g.error().kind == ErrKind::Overflow) {
        // A very small shape: Gamma(1 + 1/beta) leaves the doubles, while
        // eta times it may not; take the product through logarithms.
        QS_LET(log_eta, math_call("log", eta));
        PyResult log_g = math_call("lgamma", b);
        if (!log_g.ok() && log_g.error().kind != ErrKind::Overflow) return std::move(log_g.error());
        QS_LET(log_mttf, op_add(log_eta, log_g.ok() ? log_g.value() : flt(kInf)));
        PyResult e = math_call("exp", log_mttf);
        mttf = e.ok() ? e.value() : flt(kInf);
        if (!e.ok() && e.error().kind != ErrKind::Overflow) return std::move(e.error());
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
        QS_SET(lambda, op_truediv(num(1), m));
    }
    QS_DO(check_time(t));

    QS_LET(minus_lambda, op_neg(lambda));
    QS_LET(x, op_mul(minus_lambda, t));
    QS_LET(reliability, math_call("exp", x));
    QS_LET(minus_lambda_again, op_neg(lambda));
    QS_LET(x_again, op_mul(minus_lambda_again, t));
    QS_LET(em1, math_call("expm1", x_again));
    QS_LET(unreliability, op_neg(em1));
    QS_LET(mttf, op_truediv(num(1), lambda));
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
        QS_LET(fail, op_sub(num(1), ri));
        q.push_back(std::move(fail));
    }
    QS_LET(all_fail, math_prod(make_list(std::move(q))));
    QS_LET(reliability, op_sub(num(1), all_fail));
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
    QS_TEST(too_many, op_lt(n, k));
    if (too_many) return value_error("k cannot exceed n");

    QS_TEST(large, op_lt(num(kLargestTermwiseSystem), n));
    PyValue s;
    if (large) {
        QS_LET(nk, op_sub(n, k));
        QS_LET(b, op_add(nk, num(1)));
        QS_LET(a_f, builtin_float(k));
        QS_LET(b_f, builtin_float(b));
        QS_LET(q, op_sub(num(1), r));
        QS_LET(pair, regularized_beta(a_f, b_f, r, q));
        s = pair.tuple_items()[0];
    } else {
        const int64_t hi = n.as_int(), lo = k.as_int();
        std::vector<PyValue> terms;
        terms.reserve(static_cast<size_t>(hi - lo + 1));
        for (int64_t j = lo; j <= hi; ++j) {
            const PyValue jv = num(j);
            QS_LET(c, math_comb(n, jv));
            QS_LET(a, op_pow(r, jv));
            QS_LET(u, op_mul(c, a));
            QS_LET(b, op_sub(num(1), r));
            QS_LET(d, op_sub(n, jv));
            QS_LET(e, op_pow(b, d));
            QS_LET(term, op_mul(u, e));
            terms.push_back(std::move(term));
        }
        QS_SET(s, tools::fsum(std::move(terms)));
    }
    QS_LET(reliability, tools::min2(flt(1.0), s));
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
        QS_LET(q, op_truediv(num(c.events), num(c.at_risk)));
        QS_LET(f, op_sub(num(1), q));
        QS_SET(s, op_mul(s, f));
        times_out.push_back(u);
        curve.push_back(s);
    }

    PyValue survival = flt(1.0);
    for (size_t i = 0; i < times_out.size(); ++i) {
        QS_TEST(reached, op_le(times_out[i], t));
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
        QS_LET(d, op_add(d1, d2));
        QS_LET(n, op_add(n1, n2));
        QS_SET(o1, op_add(o1, d1));
        QS_LET(dn1, op_mul(d, n1));
        QS_LET(expected, op_truediv(dn1, n));
        QS_SET(e1, op_add(e1, expected));
        QS_TEST(several, op_lt(num(1), n));
        if (several) {
            QS_LET(q1, op_truediv(n1, n));
            QS_LET(a, op_mul(d, q1));
            QS_LET(q2, op_truediv(n2, n));
            QS_LET(b, op_mul(a, q2));
            QS_LET(survivors, op_sub(n, d));
            QS_LET(c, op_mul(b, survivors));
            QS_LET(n_less, op_sub(n, num(1)));
            QS_LET(w, op_truediv(c, n_less));
            QS_SET(v, op_add(v, w));
        }
    }
    QS_TEST(no_variance, op_le(v, num(0)));
    if (no_variance) return value_error("the log-rank variance is zero (no informative event times)");

    QS_LET(gap, op_sub(o1, e1));
    QS_LET(gap2, op_pow(gap, num(2)));
    QS_LET(chi, op_truediv(gap2, v));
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
