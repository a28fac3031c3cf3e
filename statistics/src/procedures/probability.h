// Compute bodies of the probability procedures: binomial, Poisson,
// geometric, negative binomial and hypergeometric probabilities, the moments
// of a discrete random variable, normal and exponential probabilities, and
// the chance of at least one occurrence.
//
// Each takes its inputs in the declared order and gives a Dict keyed by
// output symbol (in answer order), or stops with a PyError (Value: the message
// the user sees); run() gives either as a PyResult.
#pragma once

#include "base/num.h"

namespace qv::stats {

// ---- Binomial ----

// probability = P(X = k), X ~ Binomial(n, p); at most 100000 trials.
Num binomial_exactly(Num n, Num k, Num p);
// probability = P(X <= k), the lower tail summed term by term.
Num binomial_at_most(Num n, Num k, Num p);
// probability = P(X >= k), the upper tail summed term by term.
Num binomial_at_least(Num n, Num k, Num p);
// mean, variance, standard_deviation of Binomial(n, p).
Num binomial_mean_sd(Num n, Num p);
// probability = 1 - (1 - p)^n, none = (1 - p)^n.
Num probability_at_least_one(Num p, Num n);

// ---- Poisson ----

// probability = P(X = k), X ~ Poisson(lam).
Num poisson_exactly(Num lam, Num k);
// probability = P(X <= k); k at most 1000000.
Num poisson_at_most(Num lam, Num k);
// probability = P(X >= k); k at most 1000000.
Num poisson_at_least(Num lam, Num k);

// ---- Waiting times ----

// probability = P(first success on trial k), cumulative = P(by trial k).
Num geometric_probability(Num p, Num k);
// probability = P(r-th success on trial n).
Num negative_binomial_probability(Num r, Num p, Num n);

// ---- Finite populations and tables ----

// probability = P(X = k), cumulative = P(X <= k), X hypergeometric; exact.
Num hypergeometric_probability(Num N, Num K, Num n, Num k);
// expected_value, variance, standard_deviation of a table of values and
// probabilities.
Num discrete_random_variable(Num x, Num p);

// ---- Normal ----

// probability = P(a < X < b), z_a, z_b.
Num normal_probability_between(Num a, Num b, Num mu, Num sigma);
// probability = P(X < x), z.
Num normal_probability_below(Num x, Num mu, Num sigma);
// probability = P(X > x), z.
Num normal_probability_above(Num x, Num mu, Num sigma);
// x with P(X < x) = p, z.
Num inverse_normal(Num p, Num mu, Num sigma);

// ---- Exponential ----

// probability = P(X < x) given the rate or the mean (exactly one).
Num exponential_probability_below(Num x, Num rate, Num mean);
// probability = P(X > x).
Num exponential_probability_above(Num x, Num rate, Num mean);

}  // namespace qv::stats
