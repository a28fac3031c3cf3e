// The shared input checks of the statistics procedures.
//
// A validator takes its arguments by value, tests them in a fixed order
// using only the runtime's own operations, and returns the value its caller
// continues with (a whole number as an Int, a probability as a Float, a list
// as a new List of Floats) or a Value error whose message is the caller's
// description followed by fixed words. Errors of the runtime operations it
// calls (Overflow, "work limit", ...) pass through unchanged. Every `<` and
// `<=` counts a work step; ==, in, len, float(), int() and isfinite do not.
#pragma once

#include "runtime/value.h"

namespace qv::stats {

// ---- Scalar checks ----

// "{description} must be a whole number >= {minimum}"; returns int(value).
// A Bool is refused; a Float must have no fractional part.
PyResult check_whole_number(PyValue value, PyValue description, PyValue minimum);
// "{description} must be a probability [strictly ]between 0 and 1"; returns float(value).
PyResult check_probability(PyValue value, PyValue description, PyValue strict);
// "{description} must be a positive number"; returns float(value).
PyResult check_positive(PyValue value, PyValue description);
// "the confidence level must be strictly between 0 and 1 (for example 0.95)"; returns float(value).
PyResult check_confidence(PyValue value);
// "alternative must be two-sided, greater or less"; returns None.
PyResult check_alternative(PyValue value);

// ---- Lists and tables ----

// "{description} needs at least {minimum} values"; returns None.
PyResult check_min_length(PyValue values, PyValue minimum, PyValue description);
// "{description} must contain finite numbers only"; returns a List of Floats:
// a new one, or the given List itself when nothing else holds it.
PyResult parse_finite_numbers(PyValue values, PyValue description);
// parse_finite_numbers(values, "data"), then "all values must be positive".
PyResult check_all_positive(PyValue values);
// The groups that are not None, each read as "each group"; at least two
// ("at least two groups are required"). Returns a new List of Lists.
PyResult parse_groups(PyValue groups);
// x and y read as "x" and "y", of equal length ("x and y must have the same
// number of values (paired data)"), at least `minimum` pairs ("the paired
// data needs at least {minimum} values"). Returns the Tuple (X, Y).
PyResult parse_paired(PyValue x, PyValue y, PyValue minimum);
// "{description} must be rectangular", "{description} needs at least {rows}
// rows and {columns} columns", then every cell finite. Returns a new List of
// row Lists of Floats.
PyResult parse_table(PyValue table, PyValue description, PyValue min_rows, PyValue min_columns);
// A 2 x 2 table of whole counts >= 0, as a List of two row Lists of Ints.
PyResult parse_2x2_table(PyValue table);
// A table of subgroups of size 2 to 10: the Tuple (rows, n).
PyResult parse_subgroups(PyValue table);

// ---- Compound and domain checks ----

// Tuple (x as Int, n as Int); "the number of successes x cannot exceed n".
PyResult check_successes(PyValue x, PyValue n);
// Tuple (n as Int, k as Int, p as Float); at most 100000 trials, k <= n, 0 < p < 1.
PyResult check_binomial_trials(PyValue n, PyValue k, PyValue p);
// Tuple (lambda as Float, k as Int).
PyResult check_poisson_inputs(PyValue lambda, PyValue k);
// alpha as Float, after the alternative and the sign of a non-zero effect size.
PyResult check_effect_size(PyValue effect, PyValue alpha, PyValue alternative);
// (x - mu) / (sigma / sqrt(n)) as Float.
PyResult sample_mean_z(PyValue x, PyValue mu, PyValue sigma, PyValue n);
// The rate as Float, given directly or as 1 / mean (exactly one of the two).
PyResult parse_rate_or_mean(PyValue rate, PyValue mean);
// Tuple (times, events) as Lists of Floats; one indicator 0 or 1 per time, times >= 0.
PyResult parse_survival_data(PyValue times, PyValue events);
// List of Floats, each between 0 and 1, at most 20 components.
PyResult parse_reliabilities(PyValue reliabilities);

// ---- Convenience for callers in C++ ----

// A Str value, for descriptions.
inline PyValue desc(std::string_view text) { return make_str(text); }

}  // namespace qv::stats
