// Checks of inputs that are only valid together: successes and trials,
// binomial and Poisson inputs, effect sizes, sample means, rates, survival
// data and component reliabilities.
#include <utility>
#include <vector>

#include "base/flow.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

PyResult check_successes(PyValue x, PyValue n) {
    QS_LET(xs, check_whole_number(std::move(x), desc("x"), PyValue::integer(0)));
    QS_LET(ns, check_whole_number(std::move(n), desc("n"), PyValue::integer(1)));
    QS_TEST(too_many, op_lt(ns, xs));
    if (too_many) return value_error("the number of successes x cannot exceed n");
    return make_tuple({std::move(xs), std::move(ns)});
}

PyResult check_binomial_trials(PyValue n, PyValue k, PyValue p) {
    QS_LET(ns, check_whole_number(std::move(n), desc("n"), PyValue::integer(1)));
    QS_LET(ks, check_whole_number(std::move(k), desc("k"), PyValue::integer(0)));
    QS_TEST(too_many_trials, op_lt(PyValue::integer(100000), ns));
    if (too_many_trials) return value_error("n must be at most 100000 trials");
    QS_TEST(k_above_n, op_lt(ns, ks));
    if (k_above_n) return value_error("k cannot exceed the number of trials n");
    QS_LET(ps, check_probability(std::move(p), desc("p"), PyValue::boolean(true)));
    return make_tuple({std::move(ns), std::move(ks), std::move(ps)});
}

PyResult check_poisson_inputs(PyValue lambda, PyValue k) {
    QS_LET(lam, check_positive(std::move(lambda), desc("lambda")));
    QS_LET(ks, check_whole_number(std::move(k), desc("k"), PyValue::integer(0)));
    return make_tuple({std::move(lam), std::move(ks)});
}

PyResult check_effect_size(PyValue effect, PyValue alpha, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_LET(finite, math_call("isfinite", effect));
    if (!truthy(finite) || values_equal(effect, PyValue::integer(0)))
        return value_error("the effect size must be a non-zero number");
    bool opposite = false;
    if (values_equal(alternative, make_str("greater"))) {
        QS_TEST(negative, op_lt(effect, PyValue::integer(0)));
        opposite = negative;
    } else if (values_equal(alternative, make_str("less"))) {
        QS_TEST(positive, op_lt(PyValue::integer(0), effect));
        opposite = positive;
    }
    if (opposite) return value_error("the effect size has the opposite sign of the one-sided alternative");
    return check_probability(std::move(alpha), desc("alpha"), PyValue::boolean(true));
}

PyResult sample_mean_z(PyValue x, PyValue mu, PyValue sigma, PyValue n) {
    QS_LET(d, op_sub(x, mu));
    QS_LET(s, check_positive(std::move(sigma), desc("sigma")));
    QS_LET(count, check_whole_number(std::move(n), desc("n"), PyValue::integer(1)));
    QS_LET(root, math_call("sqrt", count));
    QS_LET(se, op_truediv(s, root));
    return op_truediv(d, se);
}

PyResult parse_rate_or_mean(PyValue rate, PyValue mean) {
    if (rate.is(Tag::None) == mean.is(Tag::None)) return value_error("give either the rate or the mean (not both)");
    if (!rate.is(Tag::None)) return check_positive(std::move(rate), desc("the rate"));
    QS_LET(m, check_positive(std::move(mean), desc("the mean")));
    return op_truediv(PyValue::real(1.0), m);
}

PyResult parse_survival_data(PyValue times, PyValue events) {
    QS_LET(t, parse_finite_numbers(std::move(times), desc("times")));
    QS_LET(e, parse_finite_numbers(std::move(events), desc("events")));
    if (t.list_items().size() != e.list_items().size()) return value_error("give one event indicator per time");
    const PyValue indicators = make_tuple({PyValue::real(0.0), PyValue::real(1.0)});
    bool bad_event = false;
    for (const PyValue& v : e.list_items()) {
        QS_TEST(known, op_in(indicators, v));
        bad_event = bad_event || !known;
    }
    if (bad_event) return value_error("event indicators must be 1 (event) or 0 (censored)");
    const PyValue zero = PyValue::integer(0);
    bool negative_time = false;
    for (const PyValue& v : t.list_items()) {
        QS_TEST(negative, op_lt(v, zero));
        negative_time = negative_time || negative;
    }
    if (negative_time) return value_error("times must be >= 0");
    return make_tuple({std::move(t), std::move(e)});
}

PyResult parse_reliabilities(PyValue reliabilities) {
    QS_LET(r, parse_finite_numbers(std::move(reliabilities), desc("component reliabilities")));
    const PyValue zero = PyValue::integer(0), one = PyValue::integer(1);
    bool outside = false;
    for (const PyValue& v : r.list_items()) {
        QS_TEST(at_least_zero, op_le(zero, v));
        bool inside = at_least_zero;
        if (inside) {
            QS_TEST(at_most_one, op_le(v, one));
            inside = at_most_one;
        }
        outside = outside || !inside;
    }
    if (outside) return value_error("each reliability must be between 0 and 1");
    QS_TEST(too_many, op_lt(PyValue::integer(20), PyValue::integer(static_cast<int64_t>(r.list_items().size()))));
    if (too_many) return value_error("at most 20 components");
    return r;
}

}  // namespace qv::stats
