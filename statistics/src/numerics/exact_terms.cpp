/*
 * Builds Function values that compute one probability term per call, as integer binomial
 * coefficients over an integer denominator. The parameters become Num once, at construction, and
 * are captured by value; a call supplies only i. Each body does its arithmetic inside run, which
 * yields the PyResult.
 */
#include "numerics/exact_terms.h"

#include <utility>

#include "base/formula.h"
#include "numerics/counted_doubles.h"
#include "runtime/fraction.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {


namespace {

Num fraction_of(const Num& numerator, const Num& denominator) {
    const PyValue args[2] = {numerator, denominator};
    return fraction_new(args);
}

Num fraction_zero() {
    const PyValue args[1] = {int_value(0)};
    return fraction_new(args);
}

// 0 <= i <= K and 0 <= n - i <= N - K, left to right, stopping at the
// first part that fails.
bool in_support(const Num& i, const Num& K, const Num& n, const Num& N) {
    // A negative i stops here, before n - i is formed.
    if (!(0 <= i && i <= K)) return false;
    Num rest = n - i;
    if (!(0 <= rest)) return false;
    Num failures = N - K;
    return rest <= failures;
}

}  // namespace

PyValue hypergeometric_term(PyValue K, PyValue n, PyValue N, PyValue total) {
    return make_function([K = Num(std::move(K)), n = Num(std::move(n)), N = Num(std::move(N)),
                          total = Num(std::move(total))](std::span<const PyValue> args) -> PyResult {
        return run([&]() -> Num {
            const Num i = detail::first_arg(args);
            // Tested first so that math_comb gets no negative argument: K = 5, n = 3, N = 10, i =
            // 4 leaves rest = -1 and returns zero.
            if (!in_support(i, K, n, N)) return fraction_zero();
            Num c1 = math_comb(K, i);
            Num failures = N - K;
            Num rest = n - i;
            Num c2 = math_comb(failures, rest);
            return fraction_of(c1 * c2, total);
        });
    });
}

PyValue binomial_half_term(PyValue n) {
    return make_function([n = Num(std::move(n))](std::span<const PyValue> args) -> PyResult {
        return run([&]() -> Num {
            Num ways = math_comb(n, detail::first_arg(args));
            // For n = 4, i = 2 this is 6 / 16, reduced to 3/8.
            return fraction_of(ways, pow(Num(2), n));
        });
    });
}

}  // namespace qv::stats
