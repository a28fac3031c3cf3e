#include "numerics/poisson.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/counted_doubles.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {


namespace {

using detail::steps;

// min(1.0, s): rounding can carry a sum of probabilities just above 1.
Num at_most_one(double s) {
    if (!steps(1)) fail(work_limit_error());
    return s < 1.0 ? s : 1.0;
}

// The (lam, k) of a local function's argument pack.
std::pair<PyValue, PyValue> unpack_lam_k(const PyValue& pack) {
    std::vector<PyValue> v = must(iter_items(pack));
    if (v.empty()) fail(type_error("f() missing argument lam"));
    if (v.size() == 1) fail(type_error("f() missing argument k"));
    if (v.size() > 2) fail(type_error("f() takes fewer positional arguments"));
    return std::make_pair(std::move(v[0]), std::move(v[1]));
}

// A Float or Int rate as the terms read it: math.log(lam) (or its error),
// formed once since it depends on lam alone and counts no step, and lam as
// the double the runtime's mixed operations turn it into.
struct Rate {
    PyResult log;
    double value;
};

std::optional<Rate> plain_rate(const PyValue& lam) {
    if (!lam.is(Tag::Float) && !lam.is(Tag::Int)) return std::nullopt;
    const double value = lam.is(Tag::Float) ? lam.as_float() : static_cast<double>(lam.as_int());
    return Rate{run([&] { return log(Num(lam)); }), value};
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
Num pmf_on_values(const Num& k, const Num& lam) {
    if (!(0 <= k)) return 0.0;
    // Log space: neither k! nor lam ** k is formed, so large k cannot overflow.
    Num b = k * log(lam) - lam;
    Num lg = lgamma(k + 1);
    return exp(b - lg);
}

// P(X = k) as a double: on doubles where k is an Int and the rate plain.
double pmf_of(const PyValue& k, const PyValue& lam, const std::optional<Rate>& rate) {
    if (rate && k.is(Tag::Int)) return must(pmf_term(k.as_int(), *rate));
    return must(to_f64(pmf_on_values(k, lam)));
}

// P(X >= k) for k above lam: the upper tail term by term from k, so that it
// keeps its relative precision however small it is. The loop ends at the
// first term below 1e-18 of the sum so far (that term included), or at a
// term that underflowed to 0.0.
Num upper_tail_sum(const Num& k, const Num& lam) {
    const std::optional<Rate> rate = plain_rate(lam);
    FsumAccumulator acc;
    Num i = k;
    double s;
    while (true) {
        const double t = pmf_of(i, lam, rate);
        acc.add(t);
        s = must(acc.result()).as_float();
        // t < 1e-18 * s
        if (!steps(2)) fail(work_limit_error());
        if (t < 1e-18 * s) break;
        if (t == 0.0) break;
        i = i + 1;
    }
    return at_most_one(s);
}

Num cdf_of(const Num& k, const Num& lam) {
    if (!(0 <= k)) return 0.0;
    const Num m = k + 1;
    if (m.is(Tag::BigInt)) fail(unsupported("an integer beyond 64 bits"));
    if (!m.is(Tag::Int)) fail(type_error("an integer is required"));
    const int64_t count = m.as_int();

    // The terms are summed as they come (the correctly rounded sum does not
    // depend on keeping them). Past the mode the terms only fall, so once
    // one beyond lam has underflowed to 0.0 every later one is 0.0 as well
    // and adds nothing: a k far above lam ends there.
    auto lam_f = to_f64(lam);
    const std::optional<Rate> rate = plain_rate(lam);
    FsumAccumulator acc;
    for (int64_t i = 0; i < count; ++i) {
        const double t = rate ? must(pmf_term(i, *rate)) : pmf_of(int_value(i), lam, rate);
        acc.add(t);
        if (lam_f.ok() && t == 0.0 && static_cast<double>(i) > *lam_f) break;
    }
    return at_most_one(must(acc.result()).as_float());
}

Num at_least(const Num& lam, const Num& k) {
    if (k <= 0) return 1.0;
    if (k <= lam) {
        Num cdf = cdf_of(k - 1, lam);
        return max_of(0.0, 1.0 - cdf);
    }
    return upper_tail_sum(k, lam);
}

// {"probability": p(lam, k)} for the (lam, k) of an argument pack.
template <class P>
PyResult probability_of(const PyValue& pack, P p) {
    return run([&]() -> Num {
        auto [lam, k] = unpack_lam_k(pack);
        return make_dict({{make_str("probability"), p(lam, k)}});
    });
}

Num pmf_body(const Num& lam, const Num& k) { return pmf_of(k, lam, plain_rate(lam)); }
Num cdf_body(const Num& lam, const Num& k) { return cdf_of(k, lam); }

template <class Body>
PyValue pack_function(Body body) {
    return make_function([body](std::span<const PyValue> args) -> PyResult {
        return body(make_tuple(std::vector<PyValue>(args.begin(), args.end())));
    });
}

}  // namespace

PyResult poisson_pmf(PyValue k, PyValue lam) { return run(pmf_body, Num(std::move(lam)), Num(std::move(k))); }

PyResult poisson_cdf(PyValue k, PyValue lam) { return run(cdf_of, Num(std::move(k)), Num(std::move(lam))); }

PyResult poisson_exactly_f(PyValue pack) { return probability_of(pack, pmf_body); }
PyResult poisson_at_most_f(PyValue pack) { return probability_of(pack, cdf_body); }
PyResult poisson_at_least_f(PyValue pack) { return probability_of(pack, at_least); }

PyValue poisson_exactly_function() { return pack_function(poisson_exactly_f); }
PyValue poisson_at_most_function() { return pack_function(poisson_at_most_f); }
PyValue poisson_at_least_function() { return pack_function(poisson_at_least_f); }

}  // namespace qv::stats
