// Checks of inputs that are only valid together: successes and trials,
// binomial and Poisson inputs, effect sizes, sample means, rates, survival
// data and component reliabilities.
#include <utility>
#include <vector>

#include "base/formula.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

// Returns the tuple (x, n) of checked values. Only x above n is refused, so 10 successes in 10
// trials pass and 11 in 10 do not.
PyResult check_successes(PyValue x, PyValue n) {
    return run([&]() -> Num {
        const Num xs = check_whole_number(std::move(x), desc("x"), PyValue::integer(0));
        const Num ns = check_whole_number(std::move(n), desc("n"), PyValue::integer(1));
        if (ns < xs) fail(value_error("the number of successes x cannot exceed n"));
        return make_tuple({xs, ns});
    });
}

// Returns (n, k, p). The first failed check ends the run, so the order decides the message: n =
// 200000 with k = 300000 reports the trial limit, not k, and p is looked at only once both counts
// are accepted. Exactly 100000 trials pass.
PyResult check_binomial_trials(PyValue n, PyValue k, PyValue p) {
    return run([&]() -> Num {
        const Num ns = check_whole_number(std::move(n), desc("n"), PyValue::integer(1));
        const Num ks = check_whole_number(std::move(k), desc("k"), PyValue::integer(0));
        if (100000 < ns) fail(value_error("n must be at most 100000 trials"));
        if (ns < ks) fail(value_error("k cannot exceed the number of trials n"));
        const Num ps = check_probability(std::move(p), desc("p"), PyValue::boolean(true));
        return make_tuple({ns, ks, ps});
    });
}

PyResult check_poisson_inputs(PyValue lambda, PyValue k) {
    return run([&]() -> Num {
        const Num lam = check_positive(std::move(lambda), desc("lambda"));
        const Num ks = check_whole_number(std::move(k), desc("k"), PyValue::integer(0));
        return make_tuple({lam, ks});
    });
}

// Returns the checked alpha, not the effect, which the caller already holds. The alternative is
// checked first because the sign test depends on it.
PyResult check_effect_size(PyValue effect, PyValue alpha, PyValue alternative) {
    return run([&]() -> Num {
        must(check_alternative(alternative));
        const Num e = effect;
        if (!isfinite(e) || values_equal(e, PyValue::integer(0)))
            fail(value_error("the effect size must be a non-zero number"));
        // Only a one-sided alternative fixes a sign: -0.5 is refused with "greater" and passes
        // with "less". Any other accepted alternative leaves this false.
        bool opposite = false;
        if (values_equal(alternative, make_str("greater")))
            opposite = e < 0;
        else if (values_equal(alternative, make_str("less")))
            opposite = 0 < e;
        if (opposite) fail(value_error("the effect size has the opposite sign of the one-sided alternative"));
        return check_probability(std::move(alpha), desc("alpha"), PyValue::boolean(true));
    });
}

// The distance of x from mu in standard errors: x = 52, mu = 50, sigma = 10 and n = 25 give 2 /
// (10 / 5) = 1. Sigma and n are checked before they are used as divisor and under the root.
PyResult sample_mean_z(PyValue x, PyValue mu, PyValue sigma, PyValue n) {
    return run([&]() -> Num {
        const Num d = Num(x) - mu;
        const Num s = check_positive(std::move(sigma), desc("sigma"));
        const Num count = check_whole_number(std::move(n), desc("n"), PyValue::integer(1));
        return d / (s / sqrt(count));
    });
}

// The result is a rate whichever was given: a mean of 4 comes back as 0.25. Comparing the two None
// tests refuses both given and both absent in one step, and the mean is checked as positive before
// it divides.
PyResult parse_rate_or_mean(PyValue rate, PyValue mean) {
    if (rate.is(Tag::None) == mean.is(Tag::None)) return value_error("give either the rate or the mean (not both)");
    if (!rate.is(Tag::None)) return check_positive(std::move(rate), desc("the rate"));
    return run([&]() -> Num {
        const Num m = check_positive(std::move(mean), desc("the mean"));
        return 1.0 / m;
    });
}

PyResult parse_survival_data(PyValue times, PyValue events) {
    return run([&]() -> Num {
        const Num t = parse_finite_numbers(std::move(times), desc("times"));
        const Num e = parse_finite_numbers(std::move(events), desc("events"));
        if (t.list_items().size() != e.list_items().size()) fail(value_error("give one event indicator per time"));
        // Every item is tested before the verdict.
        const Num indicators = make_tuple({PyValue::real(0.0), PyValue::real(1.0)});
        bool bad_event = false;
        for (const PyValue& v : e.list_items())
            if (!contains(indicators, v)) bad_event = true;
        // The events are judged before the times are scanned, so an indicator of 2 beside a time
        // of -1 is reported as the indicator. A time of 0 is accepted.
        if (bad_event) fail(value_error("event indicators must be 1 (event) or 0 (censored)"));
        bool negative_time = false;
        for (const PyValue& v : t.list_items())
            if (Num(v) < 0) negative_time = true;
        if (negative_time) fail(value_error("times must be >= 0"));
        return make_tuple({t, e});
    });
}

PyResult parse_reliabilities(PyValue reliabilities) {
    return run([&]() -> Num {
        const Num r = parse_finite_numbers(std::move(reliabilities), desc("component reliabilities"));
        bool outside = false;
        for (const PyValue& v : r.list_items()) {
            const Num x = v;
            // Both ends are allowed, so 0 and 1 pass. The test is written as a negated range, so a
            // value that fails either comparison is marked.
            if (!(0 <= x && x <= 1)) outside = true;
        }
        if (outside) fail(value_error("each reliability must be between 0 and 1"));
        // The range verdict comes before the limit: 21 components with one at 1.5 report the
        // range. Exactly 20 pass.
        if (20 < Num(r.list_items().size())) fail(value_error("at most 20 components"));
        return r;
    });
}

}  // namespace qv::stats
