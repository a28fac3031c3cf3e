// Probabilities of the common discrete and continuous distributions.
//
// Point probabilities are formed in log space; the tail sums of the
// binomial, Poisson and hypergeometric distributions come from
// numerics/discrete_tails. Every input that would make a sum run long is
// refused with a message before the sum starts.
#include "procedures/probability.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/discrete_tails.h"
#include "numerics/list_stats.h"
#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "numerics/poisson.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/fraction.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

namespace {

PyValue I(int64_t i) { return PyValue::integer(i); }
PyValue F(double x) { return PyValue::real(x); }
PyValue strict() { return PyValue::boolean(true); }

PyValue result_dict(std::initializer_list<std::pair<std::string_view, PyValue>> pairs) {
    std::vector<std::pair<PyValue, PyValue>> items;
    items.reserve(pairs.size());
    for (const auto& [key, value] : pairs) items.emplace_back(make_str(key), value);
    return make_dict(std::move(items));
}

// The items of a validator's Tuple, in order.
PyOr<std::vector<PyValue>> unpack(const PyValue& tuple) { return iter_items(tuple); }

// P(X <= k) or P(X >= k) for X ~ Binomial(n, p), from validated inputs.
PyResult binomial_tail_of(const std::vector<PyValue>& v, DiscreteTail tail) {
    auto n = to_i64(v[0]);
    if (!n.ok()) return std::move(n.error());
    auto k = to_i64(v[1]);
    if (!k.ok()) return std::move(k.error());
    auto p = to_f64(v[2]);
    if (!p.ok()) return std::move(p.error());
    auto probability = binomial_tail(*n, *k, *p, tail);
    if (!probability.ok()) return std::move(probability.error());
    return F(*probability);
}

// The validated (n, k, p) of the binomial probability procedures.
PyOr<std::vector<PyValue>> binomial_inputs(PyValue n, PyValue k, PyValue p) {
    PyResult checked = check_binomial_trials(std::move(n), std::move(k), std::move(p));
    if (!checked.ok()) return std::move(checked.error());
    return unpack(checked.value());
}

// The Poisson sums hold one term per count from 0 to k (or from k upward
// when k is above lambda), so k is bounded before they start.
constexpr int64_t kMaxPoissonCount = 1000000;

PyResult check_poisson_count(const PyValue& k) {
    QS_TEST(too_many, gt(k, kMaxPoissonCount));
    if (too_many) return value_error("k must be at most 1000000 events");
    return PyValue::none();
}

// {"probability": P(X <= k) or P(X >= k)} for the validated (lam, k); nothing
// when lam has no finite double, which the term-by-term road answers.
std::optional<PyResult> poisson_tail_of(const PyValue& pack, DiscreteTail tail) {
    const auto& items = pack.tuple_items();
    auto lam = to_f64(items[0]);
    auto k = to_i64(items[1]);
    if (!lam.ok() || !std::isfinite(*lam) || !k.ok()) return std::nullopt;
    auto probability = poisson_tail(*lam, *k, tail);
    if (!probability.ok()) return PyResult(std::move(probability.error()));
    return PyResult(result_dict({{"probability", F(*probability)}}));
}

// The limits of the population and the draws, kept from the exact sums
// (whose work grew with log2 C(N, n) bits per term) as the procedure's rule.
constexpr int64_t kMaxPopulation = 100000;
constexpr int64_t kMaxDrawsOfLargePopulation = 1000;

// A size or moment too large for a double is the question's property, not a defect.
bool is_overflow(const PyError& e) { return e.kind == ErrKind::Overflow; }

PyError variance_too_large() { return value_error("the variance exceeds the largest floating-point number"); }

}  // namespace

// ---- Binomial ----

PyResult binomial_exactly(PyValue n, PyValue k, PyValue p) {
    auto in = binomial_inputs(std::move(n), std::move(k), std::move(p));
    if (!in.ok()) return std::move(in.error());
    const auto& v = in.value();
    QS_LET(probability, binomial_pmf(v[1], v[0], v[2]));
    return result_dict({{"probability", probability}});
}

PyResult binomial_at_most(PyValue n, PyValue k, PyValue p) {
    auto in = binomial_inputs(std::move(n), std::move(k), std::move(p));
    if (!in.ok()) return std::move(in.error());
    QS_LET(probability, binomial_tail_of(in.value(), DiscreteTail::AtMost));
    return result_dict({{"probability", probability}});
}

PyResult binomial_at_least(PyValue n, PyValue k, PyValue p) {
    auto in = binomial_inputs(std::move(n), std::move(k), std::move(p));
    if (!in.ok()) return std::move(in.error());
    QS_LET(probability, binomial_tail_of(in.value(), DiscreteTail::AtLeast));
    return result_dict({{"probability", probability}});
}

PyResult binomial_mean_sd(PyValue n, PyValue p) {
    QS_LET(trials, check_whole_number(std::move(n), desc("n"), I(1)));
    QS_LET(prob, check_probability(std::move(p), desc("p"), strict()));
    QS_LET(mean, Calc(trials) * prob);
    QS_LET(variance, Calc(mean) * (1 - Calc(prob)));
    QS_LET(sd, sqrt(variance));
    return result_dict({{"mean", mean}, {"variance", variance}, {"standard_deviation", sd}});
}

PyResult probability_at_least_one(PyValue p, PyValue n) {
    QS_LET(prob, check_probability(std::move(p), desc("the probability of the event on one trial"),
                                   PyValue::boolean(false)));
    QS_LET(trials, check_whole_number(std::move(n), desc("the number of trials"), I(1)));
    PyValue probability = F(1.0);
    QS_TEST(below_one, lt(prob, 1));
    if (below_one) {
        // 1 - (1 - p)^n through log1p and expm1: no cancellation for small p.
        QS_SET(probability, -math("expm1", Calc(trials) * math("log1p", -Calc(prob))));
    }
    QS_LET(none, pow(1.0 - Calc(prob), trials));
    return result_dict({{"probability", probability}, {"none", none}});
}

// ---- Poisson ----

PyResult poisson_exactly(PyValue lam, PyValue k) {
    QS_LET(pack, check_poisson_inputs(std::move(lam), std::move(k)));
    return poisson_exactly_f(std::move(pack));
}

PyResult poisson_at_most(PyValue lam, PyValue k) {
    QS_LET(pack, check_poisson_inputs(std::move(lam), std::move(k)));
    QS_DO(check_poisson_count(pack.tuple_items()[1]));
    if (auto p = poisson_tail_of(pack, DiscreteTail::AtMost)) return std::move(*p);
    return poisson_at_most_f(std::move(pack));
}

PyResult poisson_at_least(PyValue lam, PyValue k) {
    QS_LET(pack, check_poisson_inputs(std::move(lam), std::move(k)));
    QS_DO(check_poisson_count(pack.tuple_items()[1]));
    if (auto p = poisson_tail_of(pack, DiscreteTail::AtLeast)) return std::move(*p);
    return poisson_at_least_f(std::move(pack));
}

// ---- Waiting times ----

PyResult geometric_probability(PyValue p, PyValue k) {
    QS_LET(prob, check_probability(std::move(p), desc("p"), strict()));
    QS_LET(trial, check_whole_number(std::move(k), desc("k"), I(1)));
    QS_LET(log_q, math("log1p", -Calc(prob)));
    // (1 - p)^(k - 1) p, the power written through exp of a log.
    QS_LET(probability, Calc(prob) * exp((Calc(trial) - 1) * log_q));
    // 1 - (1 - p)^k, the complement of k failures, without cancellation.
    QS_LET(cumulative, -math("expm1", Calc(trial) * log_q));
    return result_dict({{"probability", probability}, {"cumulative", cumulative}});
}

PyResult negative_binomial_probability(PyValue r, PyValue p, PyValue n) {
    QS_LET(successes, check_whole_number(std::move(r), desc("r"), I(1)));
    QS_LET(trial, check_whole_number(std::move(n), desc("n"), I(1)));
    QS_LET(prob, check_probability(std::move(p), desc("p"), strict()));
    QS_TEST(too_early, lt(trial, successes));
    if (too_early) return value_error("the r-th success cannot occur before trial r");

    Calc c = apply(math_comb, Calc(trial) - 1, Calc(successes) - 1);
    // Beyond the exact coefficients the runtime computes, the inputs are
    // the question's limit, not a defect.
    if (!c.ok() && c.error().kind == ErrKind::Unsupported && c.error().msg == "an integer beyond 64 bits")
        return value_error("n and r are too large to compute C(n - 1, r - 1) exactly");
    if (!c.ok()) return std::move(c.error());
    // C(n - 1, r - 1) p^r (1 - p)^(n - r), through logarithms.
    QS_LET(probability, exp(log(c) + Calc(successes) * log(prob) +
                            (Calc(trial) - successes) * math("log1p", -Calc(prob))));
    return result_dict({{"probability", probability}});
}

// ---- Finite populations and tables ----

PyResult hypergeometric_probability(PyValue N, PyValue K, PyValue n, PyValue k) {
    QS_LET(pop, check_whole_number(std::move(N), desc("N"), I(1)));
    QS_LET(good, check_whole_number(std::move(K), desc("K"), I(0)));
    QS_LET(draws, check_whole_number(std::move(n), desc("n"), I(1)));
    QS_LET(hits, check_whole_number(std::move(k), desc("k"), I(0)));
    QS_TEST(good_above, lt(pop, good));
    QS_TEST(draws_above, lt(pop, draws));
    if (good_above || draws_above)
        return value_error(
            "the successes in the population (K) and the draws (n) cannot exceed the population size (N)");
    QS_TEST(hits_above, lt(draws, hits));
    if (hits_above) return value_error("k cannot exceed the number of draws n");
    QS_TEST(large_population, gt(pop, kMaxPopulation));
    QS_TEST(many_draws, gt(draws, kMaxDrawsOfLargePopulation));
    if (large_population && many_draws)
        return value_error("with a population size N above 100000, the number of draws n must be at most 1000");

    // Every count below is at most N; a population beyond 64 bits fails in
    // math_comb as it always has.
    auto population = to_i64(pop);
    if (!population.ok()) {
        QS_DO(math_comb(pop, draws));
        return std::move(population.error());
    }
    auto successes = to_i64(good);
    auto sample = to_i64(draws);
    auto observed = to_i64(hits);
    if (!successes.ok() || !sample.ok() || !observed.ok()) return unsupported("an integer beyond 64 bits");
    const double point = hypergeometric_point(*population, *successes, *sample, *observed);
    auto below = hypergeometric_tail(*population, *successes, *sample, *observed, DiscreteTail::AtMost);
    if (!below.ok()) return std::move(below.error());
    const PyValue probability = F(point);
    const PyValue cumulative = F(*below);
    return result_dict({{"probability", probability}, {"cumulative", cumulative}});
}

PyResult discrete_random_variable(PyValue x, PyValue p) {
    QS_LET(values, parse_finite_numbers(std::move(x), desc("values")));
    QS_LET(probs, parse_finite_numbers(std::move(p), desc("probabilities")));
    const auto& xs = values.list_items();
    const auto& ps = probs.list_items();
    if (xs.size() != ps.size()) return value_error("values and probabilities must have the same length");

    bool refused = false;
    for (const PyValue& q : ps) {
        QS_TEST(below, lt(q, 0));
        // Above 1 no sum can come to 1; refused before the sum can overflow.
        QS_TEST(above, gt(q, 1));
        if (below || above) {
            refused = true;
            break;
        }
    }
    if (!refused) {
        // Used as given, not rescaled: only rounding may separate the sum from 1.
        QS_LET(total, math_fsum(probs));
        QS_TEST(off, gt(abs(Calc(total) - 1.0), 1e-9));
        refused = off;
    }
    if (refused) return value_error("probabilities must be non-negative and sum to 1");

    std::vector<PyValue> products;
    products.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        QS_LET(t, Calc(xs[i]) * ps[i]);
        products.push_back(std::move(t));
    }
    PyResult m = math_fsum(make_list(std::move(products)));
    if (!m.ok() && is_overflow(m.error()))
        return value_error("the expected value exceeds the largest floating-point number");
    if (!m.ok()) return std::move(m.error());
    const PyValue mean = m.take();

    // Weighted squared deviations from the mean, not E[X^2] - mean^2, so
    // that no cancellation can make the variance negative.
    std::vector<PyValue> squares;
    std::vector<PyValue> deviations;
    squares.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        QS_LET(dev, Calc(xs[i]) - mean);
        deviations.push_back(dev);
        Calc sq = pow(dev, 2);
        if (!sq.ok() && is_overflow(sq.error())) return variance_too_large();
        QS_LET(t, Calc(ps[i]) * sq);
        squares.push_back(std::move(t));
    }
    PyResult var = math_fsum(make_list(std::move(squares)));
    if (!var.ok() && is_overflow(var.error())) return variance_too_large();
    if (!var.ok()) return std::move(var.error());
    const PyValue variance = var.take();
    QS_LET(finite, math("isfinite", variance));
    if (!truthy(finite)) return variance_too_large();
    PyValue sd;
    if (spread_needs_scaling(variance)) {
        QS_SET(sd, scaled_root_mean_square(deviations, ps, I(1)));
    } else {
        QS_SET(sd, sqrt(variance));
    }
    return result_dict({{"expected_value", mean}, {"variance", variance}, {"standard_deviation", sd}});
}

// ---- Normal ----

PyResult normal_probability_between(PyValue a, PyValue b, PyValue mu, PyValue sigma) {
    QS_LET(s, check_positive(std::move(sigma), desc("the standard deviation")));
    QS_TEST(ordered, lt(a, b));
    if (!ordered) return value_error("the lower bound a must be below the upper bound b");
    QS_LET(za, (Calc(a) - mu) / s);
    QS_LET(zb, (Calc(b) - mu) / s);
    PyValue probability;
    QS_TEST(above_mean, gt(za, 0));
    if (above_mean) {
        // Both bounds above the mean: a difference of upper tails keeps the
        // precision that a difference of lower tails near 1 would lose.
        QS_SET(probability, normal_sf(za) - normal_sf(zb));
    } else {
        QS_SET(probability, normal_cdf(zb) - normal_cdf(za));
    }
    return result_dict({{"probability", probability}, {"z_a", za}, {"z_b", zb}});
}

PyResult normal_probability_below(PyValue x, PyValue mu, PyValue sigma) {
    QS_LET(s, check_positive(std::move(sigma), desc("the standard deviation")));
    QS_LET(z, (Calc(x) - mu) / s);
    QS_LET(probability, normal_cdf(z));
    return result_dict({{"probability", probability}, {"z", z}});
}

PyResult normal_probability_above(PyValue x, PyValue mu, PyValue sigma) {
    QS_LET(s, check_positive(std::move(sigma), desc("the standard deviation")));
    QS_LET(z, (Calc(x) - mu) / s);
    QS_LET(probability, normal_sf(z));
    return result_dict({{"probability", probability}, {"z", z}});
}

PyResult inverse_normal(PyValue p, PyValue mu, PyValue sigma) {
    QS_LET(s, check_positive(std::move(sigma), desc("the standard deviation")));
    QS_LET(prob, check_probability(std::move(p), desc("the cumulative probability"), strict()));
    QS_LET(z, normal_ppf(prob));
    QS_LET(x, Calc(mu) + Calc(z) * s);
    return result_dict({{"x", x}, {"z", z}});
}

// ---- Exponential ----

namespace {

// -rate * x after the rate (given or 1 / mean) and x >= 0 are checked.
PyResult exponential_exponent(PyValue x, PyValue rate, PyValue mean) {
    QS_LET(lambda, parse_rate_or_mean(std::move(rate), std::move(mean)));
    QS_TEST(negative, lt(x, 0));
    if (negative) return value_error("x must be >= 0");
    return (-Calc(lambda) * x).result();
}

}  // namespace

PyResult exponential_probability_below(PyValue x, PyValue rate, PyValue mean) {
    QS_LET(t, exponential_exponent(std::move(x), std::move(rate), std::move(mean)));
    QS_LET(probability, -math("expm1", t));
    return result_dict({{"probability", probability}});
}

PyResult exponential_probability_above(PyValue x, PyValue rate, PyValue mean) {
    QS_LET(t, exponential_exponent(std::move(x), std::move(rate), std::move(mean)));
    QS_LET(probability, exp(t));
    return result_dict({{"probability", probability}});
}

}  // namespace qv::stats
