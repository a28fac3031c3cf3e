#include "numerics/exact_terms.h"

#include <utility>

#include "numerics/detail.h"
#include "runtime/fraction.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::num;

namespace {

PyResult fraction_of(const PyValue& numerator, const PyValue& denominator) {
    const PyValue args[2] = {numerator, denominator};
    return fraction_new(args);
}

PyResult fraction_zero() {
    const PyValue args[1] = {num(0)};
    return fraction_new(args);
}

// 0 <= i <= K and 0 <= n - i <= N - K, left to right, stopping at the
// first part that fails.
PyOr<bool> in_support(const PyValue& i, const PyValue& K, const PyValue& n, const PyValue& N) {
    auto lo = op_le(num(0), i);
    if (!lo.ok() || !*lo) return lo;
    auto hi = op_le(i, K);
    if (!hi.ok() || !*hi) return hi;
    auto rest = op_sub(n, i);
    if (!rest.ok()) return std::move(rest.error());
    auto rest_lo = op_le(num(0), rest.value());
    if (!rest_lo.ok() || !*rest_lo) return rest_lo;
    auto failures = op_sub(N, K);
    if (!failures.ok()) return std::move(failures.error());
    return op_le(rest.value(), failures.value());
}

}  // namespace

PyValue hypergeometric_term(PyValue K, PyValue n, PyValue N, PyValue total) {
    return make_function([K = std::move(K), n = std::move(n), N = std::move(N),
                          total = std::move(total)](std::span<const PyValue> args) -> PyResult {
        PyValue i = detail::first_arg(args);
        NUM_TEST(inside, in_support(i, K, n, N));
        if (!inside) return fraction_zero();
        NUM_LET(c1, math_comb(K, i));
        NUM_LET(failures, op_sub(N, K));
        NUM_LET(rest, op_sub(n, i));
        NUM_LET(c2, math_comb(failures, rest));
        NUM_LET(ways, op_mul(c1, c2));
        return fraction_of(ways, total);
    });
}

PyValue binomial_half_term(PyValue n) {
    return make_function([n = std::move(n)](std::span<const PyValue> args) -> PyResult {
        NUM_LET(ways, math_comb(n, detail::first_arg(args)));
        NUM_LET(outcomes, op_pow(num(2), n));
        return fraction_of(ways, outcomes);
    });
}

}  // namespace qv::stats
