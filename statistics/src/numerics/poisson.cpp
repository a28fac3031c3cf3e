#include "numerics/poisson.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "numerics/detail.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::flt;
using detail::num;

namespace {

using detail::steps;

// min(1.0, s): rounding can carry a sum of probabilities just above 1.
PyResult at_most_one(double s) {
    if (!steps(1)) return work_limit_error();
    return s < 1.0 ? flt(s) : flt(1.0);
}

// The (lam, k) of a local function's argument pack.
PyOr<std::pair<PyValue, PyValue>> unpack_lam_k(const PyValue& pack) {
    auto items = iter_items(pack);
    if (!items.ok()) return std::move(items.error());
    auto& v = items.value();
    if (v.empty()) return type_error("f() missing argument lam");
    if (v.size() == 1) return type_error("f() missing argument k");
    if (v.size() > 2) return type_error("f() takes fewer positional arguments");
    return std::make_pair(std::move(v[0]), std::move(v[1]));
}

PyValue probability_dict(PyValue p) { return make_dict({{make_str("probability"), std::move(p)}}); }

// A Float or Int rate as the terms read it: math.log(lam) (or its error),
// formed once since it depends on lam alone and counts no step, and lam as
// the double the runtime's mixed operations turn it into.
struct Rate {
    PyResult log;
    double value;
};

std::optional<Rate> plain_rate(const PyValue& lam) {
    if (lam.is(Tag::Float)) return Rate{math_call("log", lam), lam.as_float()};
    if (lam.is(Tag::Int)) return Rate{math_call("log", lam), static_cast<double>(lam.as_int())};
    return std::nullopt;
}

// P(X = k) at an Int k and a plain rate, on doubles with the runtime's
// steps: exp((k log(lam) - lam) - lgamma(k + 1)), 0.0 below the support.
PyOr<double> pmf_term(int64_t k, const Rate& rate) {
    if (!steps(1)) return work_limit_error();
    if (k < 0) return 0.0;
    if (!rate.log.ok()) return rate.log.error();
    if (!steps(3)) return work_limit_error();
    const double b = static_cast<double>(k) * rate.log.value().as_float() - rate.value;
    // k + 1 is exact (2^63 past the Ints), then read as a double.
    const double k1 = k == INT64_MAX ? 9223372036854775808.0 : static_cast<double>(k + 1);
    const PyOr<double> lg = detail::lgamma_of(k1);
    if (!lg) return lg.error();
    if (!steps(1)) return work_limit_error();
    return detail::exp_of(b - *lg);
}

// P(X = k) through the runtime's operations, for any other k and lam.
PyResult pmf_on_values(const PyValue& k, const PyValue& lam) {
    NUM_TEST(in_support, op_le(num(0), k));
    if (!in_support) return flt(0.0);
    // Log space: neither k! nor lam ** k is formed, so large k cannot overflow.
    NUM_LET(log_lam, math_call("log", lam));
    NUM_LET(a, op_mul(k, log_lam));
    NUM_LET(b, op_sub(a, lam));
    NUM_LET(k1, op_add(k, num(1)));
    NUM_LET(lg, math_call("lgamma", k1));
    NUM_LET(c, op_sub(b, lg));
    return math_call("exp", c);
}

// P(X = k) as a double: on doubles where k is an Int and the rate plain.
PyOr<double> pmf_of(const PyValue& k, const PyValue& lam, const std::optional<Rate>& rate) {
    if (rate && k.is(Tag::Int)) return pmf_term(k.as_int(), *rate);
    PyResult t = pmf_on_values(k, lam);
    if (!t.ok()) return std::move(t.error());
    return to_f64(t.value());
}

// P(X >= k) for k above lam: the upper tail term by term from k, so that it
// keeps its relative precision however small it is. The loop ends at the
// first term below 1e-18 of the sum so far (that term included), or at a
// term that underflowed to 0.0.
PyResult upper_tail_sum(const PyValue& k, const PyValue& lam) {
    const std::optional<Rate> rate = plain_rate(lam);
    FsumAccumulator acc;
    PyValue i = k;
    double s;
    while (true) {
        const PyOr<double> t = pmf_of(i, lam, rate);
        if (!t) return t.error();
        acc.add(*t);
        NUM_LET(sum, acc.result());
        s = sum.as_float();
        // t < 1e-18 * s
        if (!steps(2)) return work_limit_error();
        if (*t < 1e-18 * s) break;
        if (*t == 0.0) break;
        NUM_SET(i, op_add(i, num(1)));
    }
    return at_most_one(s);
}

PyResult at_least(const PyValue& lam, const PyValue& k) {
    NUM_TEST(none_needed, op_le(k, num(0)));
    if (none_needed) return flt(1.0);
    NUM_TEST(complement, op_le(k, lam));
    if (complement) {
        NUM_LET(below, op_sub(k, num(1)));
        NUM_LET(cdf, poisson_cdf(std::move(below), lam));
        NUM_LET(rest, op_sub(flt(1.0), cdf));
        const PyValue pair[2] = {flt(0.0), std::move(rest)};
        return builtin_min_max(pair, true);
    }
    return upper_tail_sum(k, lam);
}

template <class Body>
PyValue pack_function(Body body) {
    return make_function([body](std::span<const PyValue> args) -> PyResult {
        return body(make_tuple(std::vector<PyValue>(args.begin(), args.end())));
    });
}

}  // namespace

PyResult poisson_pmf(PyValue k, PyValue lam) {
    return detail::float_result(pmf_of(k, lam, plain_rate(lam)));
}

PyResult poisson_cdf(PyValue k, PyValue lam) {
    NUM_TEST(in_support, op_le(num(0), k));
    if (!in_support) return flt(0.0);
    NUM_LET(m, op_add(k, num(1)));
    if (m.is(Tag::BigInt)) return unsupported("an integer beyond 64 bits");
    if (!m.is(Tag::Int)) return type_error("an integer is required");
    const int64_t count = m.as_int();

    // The terms are summed as they come (the correctly rounded sum does not
    // depend on keeping them). Past the mode the terms only fall, so once
    // one beyond lam has underflowed to 0.0 every later one is 0.0 as well
    // and adds nothing: a k far above lam ends there.
    auto lam_f = to_f64(lam);
    const std::optional<Rate> rate = plain_rate(lam);
    FsumAccumulator acc;
    for (int64_t i = 0; i < count; ++i) {
        const PyOr<double> t = rate ? pmf_term(i, *rate) : pmf_of(num(i), lam, rate);
        if (!t) return t.error();
        acc.add(*t);
        if (lam_f.ok() && *t == 0.0 && static_cast<double>(i) > *lam_f) break;
    }
    NUM_LET(s, acc.result());
    return at_most_one(s.as_float());
}

PyResult poisson_exactly_f(PyValue pack) {
    auto args = unpack_lam_k(pack);
    if (!args.ok()) return std::move(args.error());
    auto& [lam, k] = args.value();
    NUM_LET(p, poisson_pmf(k, lam));
    return probability_dict(std::move(p));
}

PyResult poisson_at_most_f(PyValue pack) {
    auto args = unpack_lam_k(pack);
    if (!args.ok()) return std::move(args.error());
    auto& [lam, k] = args.value();
    NUM_LET(p, poisson_cdf(k, lam));
    return probability_dict(std::move(p));
}

PyResult poisson_at_least_f(PyValue pack) {
    auto args = unpack_lam_k(pack);
    if (!args.ok()) return std::move(args.error());
    auto& [lam, k] = args.value();
    NUM_LET(p, at_least(lam, k));
    return probability_dict(std::move(p));
}

PyValue poisson_exactly_function() { return pack_function(poisson_exactly_f); }
PyValue poisson_at_most_function() { return pack_function(poisson_at_most_f); }
PyValue poisson_at_least_function() { return pack_function(poisson_at_least_f); }

}  // namespace qv::stats
