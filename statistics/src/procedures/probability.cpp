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

#include "base/formula.h"
#include "numerics/discrete_tails.h"
#include "numerics/list_stats.h"
#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "numerics/poisson.h"
#include "procedures/shared_steps.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/fraction.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::result_dict;

namespace {

PyValue strict() { return PyValue::boolean(true); }

// P(X <= k) or P(X >= k) for X ~ Binomial(n, p), from validated inputs.
Num binomial_tail_of(const std::vector<PyValue>& v, DiscreteTail tail) {
    const int64_t n = must(to_i64(v[0]));
    const int64_t k = must(to_i64(v[1]));
    const double p = must(to_f64(v[2]));
    return real_value(must(binomial_tail(n, k, p, tail)));
}

// The validated (n, k, p) of the binomial probability procedures.
std::vector<PyValue> binomial_inputs(const Num& n, const Num& k, const Num& p) {
    Num checked = check_binomial_trials(n, k, p);
    return must(iter_items(checked));
}

// The Poisson sums hold one term per count from 0 to k (or from k upward
// when k is above lambda), so k is bounded before they start.
constexpr int64_t kMaxPoissonCount = 1000000;

void check_poisson_count(const Num& k) {
    if (k > kMaxPoissonCount) fail(value_error("k must be at most 1000000 events"));
}

// {"probability": P(X <= k) or P(X >= k)} for the validated (lam, k); nothing
// when lam has no finite double, which the term-by-term road answers.
std::optional<Num> poisson_tail_of(const Num& pack, DiscreteTail tail) {
    const auto& items = pack.py().tuple_items();
    auto lam = to_f64(items[0]);
    auto k = to_i64(items[1]);
    if (!lam.ok() || !std::isfinite(*lam) || !k.ok()) return std::nullopt;
    const double probability = must(poisson_tail(*lam, *k, tail));
    return Num(result_dict({{"probability", real_value(probability)}}));
}

// The limits of the population and the draws, kept from the exact sums
// (whose work grew with log2 C(N, n) bits per term) as the procedure's rule.
constexpr int64_t kMaxPopulation = 100000;
constexpr int64_t kMaxDrawsOfLargePopulation = 1000;

// A size or moment too large for a double is the question's property, not a defect.
bool is_overflow(const PyResult& r) { return !r.ok() && r.error().kind == ErrKind::Overflow; }

PyError variance_too_large() { return value_error("the variance exceeds the largest floating-point number"); }

}  // namespace

// ---- Binomial ----

Num binomial_exactly(Num n, Num k, Num p) {
    const std::vector<PyValue> v = binomial_inputs(n, k, p);
    return result_dict({{"probability", Num(binomial_pmf(v[1], v[0], v[2]))}});
}

Num binomial_at_most(Num n, Num k, Num p) {
    const std::vector<PyValue> v = binomial_inputs(n, k, p);
    return result_dict({{"probability", binomial_tail_of(v, DiscreteTail::AtMost)}});
}

Num binomial_at_least(Num n, Num k, Num p) {
    const std::vector<PyValue> v = binomial_inputs(n, k, p);
    return result_dict({{"probability", binomial_tail_of(v, DiscreteTail::AtLeast)}});
}

Num binomial_mean_sd(Num n, Num p) {
    Num trials = check_whole_number(n, desc("n"), int_value(1));
    Num prob = check_probability(p, desc("p"), strict());
    Num mean = trials * prob;
    Num variance = mean * (1 - prob);
    Num sd = sqrt(variance);
    return result_dict({{"mean", mean}, {"variance", variance}, {"standard_deviation", sd}});
}

Num probability_at_least_one(Num p, Num n) {
    Num prob = check_probability(p, desc("the probability of the event on one trial"), PyValue::boolean(false));
    Num trials = check_whole_number(n, desc("the number of trials"), int_value(1));
    Num probability = real_value(1.0);
    // 1 - (1 - p)^n through log1p and expm1: no cancellation for small p.
    if (prob < 1) probability = -expm1(trials * log1p(-prob));
    Num none = pow(1.0 - prob, trials);
    return result_dict({{"probability", probability}, {"none", none}});
}

// ---- Poisson ----

Num poisson_exactly(Num lam, Num k) {
    Num pack = check_poisson_inputs(lam, k);
    return poisson_exactly_f(pack);
}

Num poisson_at_most(Num lam, Num k) {
    Num pack = check_poisson_inputs(lam, k);
    check_poisson_count(pack.py().tuple_items()[1]);
    if (std::optional<Num> p = poisson_tail_of(pack, DiscreteTail::AtMost)) return *p;
    return poisson_at_most_f(pack);
}

Num poisson_at_least(Num lam, Num k) {
    Num pack = check_poisson_inputs(lam, k);
    check_poisson_count(pack.py().tuple_items()[1]);
    if (std::optional<Num> p = poisson_tail_of(pack, DiscreteTail::AtLeast)) return *p;
    return poisson_at_least_f(pack);
}

// ---- Waiting times ----

Num geometric_probability(Num p, Num k) {
    Num prob = check_probability(p, desc("p"), strict());
    Num trial = check_whole_number(k, desc("k"), int_value(1));
    Num log_q = log1p(-prob);
    // (1 - p)^(k - 1) p, the power written through exp of a log.
    Num probability = prob * exp((trial - 1) * log_q);
    // 1 - (1 - p)^k, the complement of k failures, without cancellation.
    Num cumulative = -expm1(trial * log_q);
    return result_dict({{"probability", probability}, {"cumulative", cumulative}});
}

Num negative_binomial_probability(Num r, Num p, Num n) {
    Num successes = check_whole_number(r, desc("r"), int_value(1));
    Num trial = check_whole_number(n, desc("n"), int_value(1));
    Num prob = check_probability(p, desc("p"), strict());
    if (trial < successes) fail(value_error("the r-th success cannot occur before trial r"));

    // Kept as a result: beyond the exact coefficients the runtime computes,
    // the inputs are the question's limit, not a defect.
    PyResult c = math_comb(trial - 1, successes - 1);
    if (!c.ok() && c.error().kind == ErrKind::Unsupported && c.error().msg == "an integer beyond 64 bits")
        fail(value_error("n and r are too large to compute C(n - 1, r - 1) exactly"));
    const Num comb = c;
    // C(n - 1, r - 1) p^r (1 - p)^(n - r), through logarithms.
    Num probability = exp(log(comb) + successes * log(prob) + (trial - successes) * log1p(-prob));
    return result_dict({{"probability", probability}});
}

// ---- Finite populations and tables ----

Num hypergeometric_probability(Num N, Num K, Num n, Num k) {
    Num pop = check_whole_number(N, desc("N"), int_value(1));
    Num good = check_whole_number(K, desc("K"), int_value(0));
    Num draws = check_whole_number(n, desc("n"), int_value(1));
    Num hits = check_whole_number(k, desc("k"), int_value(0));
    const bool good_above = pop < good;
    const bool draws_above = pop < draws;
    if (good_above || draws_above)
        fail(value_error(
            "the successes in the population (K) and the draws (n) cannot exceed the population size (N)"));
    if (draws < hits) fail(value_error("k cannot exceed the number of draws n"));
    const bool large_population = pop > kMaxPopulation;
    const bool many_draws = draws > kMaxDrawsOfLargePopulation;
    if (large_population && many_draws)
        fail(value_error("with a population size N above 100000, the number of draws n must be at most 1000"));

    // Every count below is at most N; a population beyond 64 bits fails in
    // math_comb as it always has.
    auto population = to_i64(pop);
    if (!population.ok()) {
        must(math_comb(pop, draws));
        fail(std::move(population.error()));
    }
    auto successes = to_i64(good);
    auto sample = to_i64(draws);
    auto observed = to_i64(hits);
    if (!successes.ok() || !sample.ok() || !observed.ok()) fail(unsupported("an integer beyond 64 bits"));
    const double point = hypergeometric_point(*population, *successes, *sample, *observed);
    const double below = must(hypergeometric_tail(*population, *successes, *sample, *observed, DiscreteTail::AtMost));
    return result_dict({{"probability", real_value(point)}, {"cumulative", real_value(below)}});
}

Num discrete_random_variable(Num x, Num p) {
    Num values = parse_finite_numbers(x, desc("values"));
    Num probs = parse_finite_numbers(p, desc("probabilities"));
    const auto& xs = values.list_items();
    const auto& ps = probs.list_items();
    if (xs.size() != ps.size()) fail(value_error("values and probabilities must have the same length"));

    bool refused = false;
    for (const PyValue& item : ps) {
        const Num q = item;
        const bool below = q < 0;
        // Above 1 no sum can come to 1; refused before the sum can overflow.
        const bool above = q > 1;
        if (below || above) {
            refused = true;
            break;
        }
    }
    if (!refused) {
        // Used as given, not rescaled: only rounding may separate the sum from 1.
        Num total = math_fsum(probs);
        refused = abs(total - 1.0) > 1e-9;
    }
    if (refused) fail(value_error("probabilities must be non-negative and sum to 1"));

    std::vector<PyValue> products;
    products.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) products.push_back(Num(xs[i]) * ps[i]);
    // The sums and the square keep their result: their overflow has its own message.
    PyResult m = math_fsum(make_list(std::move(products)));
    if (is_overflow(m)) fail(value_error("the expected value exceeds the largest floating-point number"));
    const Num mean = std::move(m);

    // Weighted squared deviations from the mean, not E[X^2] - mean^2, so
    // that no cancellation can make the variance negative.
    std::vector<PyValue> squares;
    std::vector<PyValue> deviations;
    squares.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        Num dev = Num(xs[i]) - mean;
        deviations.push_back(dev);
        PyResult sq = op_pow(dev, int_value(2));
        if (is_overflow(sq)) fail(variance_too_large());
        squares.push_back(Num(ps[i]) * Num(std::move(sq)));
    }
    PyResult var = math_fsum(make_list(std::move(squares)));
    if (is_overflow(var)) fail(variance_too_large());
    const Num variance = std::move(var);
    if (!isfinite(variance)) fail(variance_too_large());
    Num sd = spread_needs_scaling(variance.py()) ? Num(scaled_root_mean_square(deviations, ps, int_value(1)))
                                                 : sqrt(variance);
    return result_dict({{"expected_value", mean}, {"variance", variance}, {"standard_deviation", sd}});
}

// ---- Normal ----

Num normal_probability_between(Num a, Num b, Num mu, Num sigma) {
    Num s = check_positive(sigma, desc("the standard deviation"));
    if (!(a < b)) fail(value_error("the lower bound a must be below the upper bound b"));
    Num za = (a - mu) / s;
    Num zb = (b - mu) / s;
    Num probability;
    if (za > 0) {
        // Both bounds above the mean: a difference of upper tails keeps the
        // precision that a difference of lower tails near 1 would lose.
        Num upper_a = normal_sf(za);
        Num upper_b = normal_sf(zb);
        probability = upper_a - upper_b;
    } else {
        Num lower_b = normal_cdf(zb);
        Num lower_a = normal_cdf(za);
        probability = lower_b - lower_a;
    }
    return result_dict({{"probability", probability}, {"z_a", za}, {"z_b", zb}});
}

Num normal_probability_below(Num x, Num mu, Num sigma) {
    Num s = check_positive(sigma, desc("the standard deviation"));
    Num z = (x - mu) / s;
    Num probability = normal_cdf(z);
    return result_dict({{"probability", probability}, {"z", z}});
}

Num normal_probability_above(Num x, Num mu, Num sigma) {
    Num s = check_positive(sigma, desc("the standard deviation"));
    Num z = (x - mu) / s;
    Num probability = normal_sf(z);
    return result_dict({{"probability", probability}, {"z", z}});
}

Num inverse_normal(Num p, Num mu, Num sigma) {
    Num s = check_positive(sigma, desc("the standard deviation"));
    Num prob = check_probability(p, desc("the cumulative probability"), strict());
    Num z = normal_ppf(prob);
    Num x = mu + z * s;
    return result_dict({{"x", x}, {"z", z}});
}

// ---- Exponential ----

namespace {

// -rate * x after the rate (given or 1 / mean) and x >= 0 are checked.
Num exponential_exponent(const Num& x, const Num& rate, const Num& mean) {
    Num lambda = parse_rate_or_mean(rate, mean);
    if (x < 0) fail(value_error("x must be >= 0"));
    return -lambda * x;
}

}  // namespace

Num exponential_probability_below(Num x, Num rate, Num mean) {
    Num t = exponential_exponent(x, rate, mean);
    return result_dict({{"probability", -expm1(t)}});
}

Num exponential_probability_above(Num x, Num rate, Num mean) {
    Num t = exponential_exponent(x, rate, mean);
    return result_dict({{"probability", exp(t)}});
}

}  // namespace qv::stats
