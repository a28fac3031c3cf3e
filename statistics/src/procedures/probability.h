// Compute bodies of the probability procedures: binomial, Poisson,
// geometric, negative binomial and hypergeometric probabilities, the moments
// of a discrete random variable, normal and exponential probabilities, and
// the chance of at least one occurrence.
//
// Each takes its inputs as PyValues in the declared order and returns a Dict
// keyed by output symbol (in answer order) or a PyError (Value: the message
// the user sees).
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// ---- Binomial ----

// probability = P(X = k), X ~ Binomial(n, p); at most 100000 trials.
PyResult binomial_exactly(PyValue n, PyValue k, PyValue p);
// probability = P(X <= k), the lower tail summed term by term.
PyResult binomial_at_most(PyValue n, PyValue k, PyValue p);
// probability = P(X >= k), the upper tail summed term by term.
PyResult binomial_at_least(PyValue n, PyValue k, PyValue p);
// mean, variance, standard_deviation of Binomial(n, p).
PyResult binomial_mean_sd(PyValue n, PyValue p);
// probability = 1 - (1 - p)^n, none = (1 - p)^n.
PyResult probability_at_least_one(PyValue p, PyValue n);

// ---- Poisson ----

// probability = P(X = k), X ~ Poisson(lam).
PyResult poisson_exactly(PyValue lam, PyValue k);
// probability = P(X <= k); k at most 1000000.
PyResult poisson_at_most(PyValue lam, PyValue k);
// probability = P(X >= k); k at most 1000000.
PyResult poisson_at_least(PyValue lam, PyValue k);

// ---- Waiting times ----

// probability = P(first success on trial k), cumulative = P(by trial k).
PyResult geometric_probability(PyValue p, PyValue k);
// probability = P(r-th success on trial n).
PyResult negative_binomial_probability(PyValue r, PyValue p, PyValue n);

// ---- Finite populations and tables ----

// probability = P(X = k), cumulative = P(X <= k), X hypergeometric; exact.
PyResult hypergeometric_probability(PyValue N, PyValue K, PyValue n, PyValue k);
// expected_value, variance, standard_deviation of a table of values and
// probabilities.
PyResult discrete_random_variable(PyValue x, PyValue p);

// ---- Normal ----

// probability = P(a < X < b), z_a, z_b.
PyResult normal_probability_between(PyValue a, PyValue b, PyValue mu, PyValue sigma);
// probability = P(X < x), z.
PyResult normal_probability_below(PyValue x, PyValue mu, PyValue sigma);
// probability = P(X > x), z.
PyResult normal_probability_above(PyValue x, PyValue mu, PyValue sigma);
// x with P(X < x) = p, z.
PyResult inverse_normal(PyValue p, PyValue mu, PyValue sigma);

// ---- Exponential ----

// probability = P(X < x) given the rate or the mean (exactly one).
PyResult exponential_probability_below(PyValue x, PyValue rate, PyValue mean);
// probability = P(X > x).
PyResult exponential_probability_above(PyValue x, PyValue rate, PyValue mean);

}  // namespace qv::stats
