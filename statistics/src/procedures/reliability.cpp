// Life distributions, system reliability and survival estimates from
// censored data.
#include "procedures/reliability.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/beta.h"
#include "numerics/gamma_chi2.h"
#include "procedures/shared_steps.h"
#include "runtime/budget.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::items;

namespace {

const double kInf = std::numeric_limits<double>::infinity();

// x, or +infinity where x overflowed.
Num or_infinity(PyResult x) {
    if (!x.ok() && x.error().kind == ErrKind::Overflow) return real_value(kInf);
    return x;
}

// f(x), or +infinity where it overflowed.
Num or_infinity(Num (*f)(const Num&), const Num& x) { return or_infinity(run(f, x)); }

// base ** exponent for a base >= 0, where a power beyond the largest double
// is +infinity: the reliability is then 0, not a failure of the engine.
Num power_or_infinity(const Num& base, const Num& exponent) { return or_infinity(op_pow(base, exponent)); }

// exp(lead + exponent * (log t - log eta)) for t > 0: (t / eta) ** exponent
// (times e^lead) where t / eta itself leaves the doubles; +infinity when
// the result does.
Num scaled_power(const Num& t, const Num& eta, const Num& exponent, const Num& lead) {
    // Only the exponential's overflow means +infinity.
    Num with_lead = exponent * (log(t) - log(eta)) + lead;
    return or_infinity(exp, with_lead);
}

// "t must be >= 0" unless 0 <= t; so a NaN time is refused as well.
void check_time(const Num& t) {
    if (!(0 <= t)) fail(value_error("t must be >= 0"));
}

// Up to this many components the binomial tail is summed term by term; every
// coefficient C(n, j) then fits a double (C(1000, 500) is about 2.7e299).
// Beyond it the coefficients leave the doubles and the loop could run for as
// many terms as there are components, so the tail comes from its closed form
// P(X >= k) = I_r(k, n - k + 1), the regularized incomplete beta function.
constexpr int64_t kLargestTermwiseSystem = 1000;

// The subjects of one group, sorted by time (stable, so equal times keep the
// order given), for counting risk sets and events.
struct Group {
    std::vector<double> time;   // ascending
    std::vector<bool> event;    // aligned with time
    std::vector<PyValue> value; // the Float of each time, aligned with time
};

Group sorted_group(const PyValue& times, const PyValue& events) {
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
        if (!count_work_step()) fail(work_limit_error());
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

}  // namespace

Num weibull_reliability(Num beta_in, Num eta_in, Num t) {
    Num beta = check_positive(beta_in, desc("the shape beta"));
    Num eta = check_positive(eta_in, desc("the scale eta"));
    check_time(t);

    const bool later = t > 0;
    Num ratio = t / eta;
    // Where t / eta leaves the doubles, or underflows to 0 while t > 0, the
    // powers of it go through logarithms: 0.0 to a negative power would
    // fail, and to a positive one would lose a small but real value.
    const bool ratio_lost = !isfinite(ratio) || (later && ratio.is(Tag::Float) && ratio.py().as_float() == 0.0);
    Num z = ratio_lost ? scaled_power(t, eta, beta, real_value(0.0)) : power_or_infinity(ratio, beta);
    Num minus_z = -z;
    Num reliability = exp(minus_z);
    Num unreliability = -expm1(minus_z);

    Num hazard = real_value(kInf);
    const bool finite_hazard = later || 1 <= beta;
    if (finite_hazard) {
        // (beta / eta) (t / eta)^(beta - 1); beta - 1 of a Float cannot fail.
        Num e = beta - 1;
        const bool rising = 0 < e;
        if (!later && rising) {
            // A rising hazard starts at zero, however large beta / eta is.
            hazard = real_value(0.0);
        } else if (ratio_lost) {
            hazard = scaled_power(t, eta, e, log(beta) - log(eta));
        } else {
            hazard = beta / eta * power_or_infinity(ratio, e);
            if (!isfinite(hazard) && later) {
                // The same, all of it through logarithms.
                hazard = scaled_power(t, eta, e, log(beta) - log(eta));
            }
        }
    }

    Num b = 1 + 1 / beta;
    // Kept as a result: its overflow takes another road.
    PyResult g = run(gamma, b);
    Num mttf;
    if (g.ok()) {
        mttf = eta * g.value();
    } else if (g.error().kind == ErrKind::Overflow) {
        // A very small shape: Gamma(1 + 1/beta) leaves the doubles, while
        // eta times it may not; take the product through logarithms. The
        // logarithm of the Float eta cannot overflow, nor can the sum.
        Num log_gamma = or_infinity(lgamma, b);
        mttf = or_infinity(exp, log(eta) + log_gamma);
    } else {
        fail(std::move(g.error()));
    }
    return tools::result_dict(
        {{"reliability", reliability}, {"unreliability", unreliability}, {"hazard_rate", hazard}, {"mttf", mttf}});
}

Num exponential_reliability(Num t, Num rate, Num mtbf) {
    if (rate.is(Tag::None) == mtbf.is(Tag::None))
        fail(value_error("give either the failure rate or the MTBF (not both)"));
    Num lambda;
    if (!rate.is(Tag::None)) {
        lambda = check_positive(rate, desc("the failure rate"));
    } else {
        Num m = check_positive(mtbf, desc("the MTBF"));
        lambda = 1 / m;
    }
    check_time(t);

    Num x = -lambda * t;
    Num reliability = exp(x);
    Num unreliability = -expm1(x);
    Num mttf = 1 / lambda;
    return tools::result_dict(
        {{"reliability", reliability}, {"unreliability", unreliability}, {"mttf", mttf}, {"failure_rate", lambda}});
}

Num series_system_reliability(Num r) {
    Num rs = parse_reliabilities(r);
    return tools::result_dict({{"reliability", Num(math_prod(rs))}});
}

Num parallel_system_reliability(Num r) {
    Num rs = parse_reliabilities(r);
    std::vector<PyValue> q;
    q.reserve(rs.list_items().size());
    for (const PyValue& ri : rs.list_items()) q.push_back(1 - Num(ri));
    Num reliability = 1 - Num(math_prod(make_list(std::move(q))));
    return tools::result_dict({{"reliability", reliability}});
}

Num k_out_of_n_reliability(Num n_in, Num k_in, Num r_in) {
    Num n = check_whole_number(n_in, desc("n"), int_value(1));
    Num k = check_whole_number(k_in, desc("k"), int_value(1));
    Num r = check_probability(r_in, desc("r"), PyValue::boolean(false));
    if (n < k) fail(value_error("k cannot exceed n"));

    Num s;
    if (n > kLargestTermwiseSystem) {
        // n - k + 1 cannot fail, so float(k) stays the first step that can.
        Num a = to_float(k);
        Num b = to_float(n - k + 1);
        Num pair = regularized_beta(a, b, r, 1 - r);
        s = pair.py().tuple_items()[0];
    } else {
        const int64_t hi = n.as_int(), lo = k.as_int();
        std::vector<PyValue> terms;
        terms.reserve(static_cast<size_t>(hi - lo + 1));
        for (int64_t j = lo; j <= hi; ++j) {
            const Num jv = int_value(j);
            terms.push_back(Num(math_comb(n, jv)) * pow(r, jv) * pow(1 - r, n - jv));
        }
        s = tools::fsum(std::move(terms));
    }
    return tools::result_dict({{"reliability", min_of(real_value(1.0), s)}});
}

Num kaplan_meier(Num times, Num events, Num t) {
    Num parsed = parse_survival_data(times, events);
    // A NaN report time is before no event time and would read as S = 1.
    if (t.is(Tag::Float) && std::isnan(t.py().as_float())) fail(value_error("t must be a number"));
    const Group g = sorted_group(items(parsed)[0], items(parsed)[1]);

    Num s = real_value(1.0);
    std::vector<PyValue> times_out, curve;
    for (const PyValue& u : event_times({&g})) {
        if (!count_work_step()) fail(work_limit_error());
        const AtTime c = count_at(g, u.as_float());
        s = s * (1 - Num(c.events) / c.at_risk);
        times_out.push_back(u);
        curve.push_back(s);
    }

    PyValue survival = real_value(1.0);
    for (size_t i = 0; i < times_out.size(); ++i)
        if (Num(times_out[i]) <= t) survival = curve[i];
    return tools::result_dict({{"survival", survival},
                               {"event_times", make_list(std::move(times_out))},
                               {"survival_curve", make_list(std::move(curve))}});
}

Num log_rank_test(Num times1, Num events1, Num times2, Num events2) {
    Num first = parse_survival_data(times1, events1);
    Num second = parse_survival_data(times2, events2);
    const Group g1 = sorted_group(items(first)[0], items(first)[1]);
    const Group g2 = sorted_group(items(second)[0], items(second)[1]);

    Num o1 = real_value(0.0), e1 = real_value(0.0), v = real_value(0.0);
    for (const PyValue& u : event_times({&g1, &g2})) {
        if (!count_work_step()) fail(work_limit_error());
        const AtTime c1 = count_at(g1, u.as_float());
        const AtTime c2 = count_at(g2, u.as_float());
        const Num n1 = int_value(c1.at_risk), n2 = int_value(c2.at_risk);
        const Num d1 = int_value(c1.events), d2 = int_value(c2.events);
        Num d = d1 + d2;
        Num n = n1 + n2;
        o1 = o1 + d1;
        e1 = e1 + d * n1 / n;
        if (n > 1) {
            // The hypergeometric variance d (n1 / n) (n2 / n) (n - d) / (n - 1).
            v = v + d * (n1 / n) * (n2 / n) * (n - d) / (n - 1);
        }
    }
    if (v <= 0) fail(value_error("the log-rank variance is zero (no informative event times)"));

    Num chi = pow(o1 - e1, 2) / v;
    Num p = chi2_sf(chi, int_value(1));
    return tools::result_dict({{"chi_square", chi}, {"p_value", p}, {"observed_1", o1}, {"expected_1", e1}});
}

}  // namespace qv::stats
