// Poisson probabilities with the local functions of the Poisson procedures,
// and the exact hypergeometric and binomial(1/2) terms.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "numerics/exact_terms.h"
#include "numerics/poisson.h"
#include "numerics_inference_util.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats::testing {
namespace {

::testing::AssertionResult near(const PyResult& r, double want, double rtol) {
    if (!r.ok() || !r.value().is(Tag::Float)) return ::testing::AssertionFailure() << describe(r);
    return close(r.value().as_float(), want, rtol);
}

double at_least(double lam, int64_t k) { return dict_float(poisson_at_least_f(T({F(lam), I(k)})), "probability"); }

TEST(Poisson, WorkedValues) {
    EXPECT_TRUE(near(poisson_pmf(I(2), F(4.0)), 0.1465251111, 1e-9));
    EXPECT_TRUE(near(poisson_cdf(I(2), F(4.0)), 0.2381033056, 1e-9));
    EXPECT_TRUE(close(at_least(4.0, 2), 0.9084218056, 1e-9));
    EXPECT_TRUE(near(poisson_pmf(I(0), F(4.0)), 0.0183156389, 1e-9));
    EXPECT_TRUE(near(poisson_cdf(I(0), F(4.0)), 0.0183156389, 1e-9));
    EXPECT_EQ(at_least(4.0, 0), 1.0);
    EXPECT_EQ(outcome(poisson_pmf(I(-1), F(4.0))), "ok: 0.0");
    EXPECT_EQ(outcome(poisson_cdf(I(-3), F(4.0))), "ok: 0.0");
    EXPECT_TRUE(close(at_least(4.0, 4), 0.5665298796, 1e-9));
    EXPECT_TRUE(close(at_least(4.0, 5), 0.3711630648, 1e-9));
    EXPECT_TRUE(close(at_least(3.5, 6), 0.1423864469, 1e-9));
    EXPECT_TRUE(close(at_least(4.0, 30), 9.134e-17, 1e-3));
    EXPECT_EQ(at_least(1.0, 1000), 0.0);
    EXPECT_TRUE(close(at_least(2.0, 200), 2.785e-316, 1e-3));
    EXPECT_TRUE(close(at_least(0.5, 1), 0.3934693403, 1e-9));
    // Underflow at a large mean.
    EXPECT_EQ(outcome(poisson_pmf(I(0), F(1000.0))), "ok: 0.0");
    EXPECT_EQ(outcome(poisson_cdf(I(0), F(1000.0))), "ok: 0.0");
    EXPECT_EQ(at_least(1000.0, 0), 1.0);
    // The rounded terms can pass 1; the sum is capped.
    EXPECT_EQ(outcome(poisson_cdf(I(400), F(10.0))), "ok: 1.0");
    EXPECT_EQ(float_of(poisson_pmf(F(2.0), F(4.0))), float_of(poisson_pmf(I(2), F(4.0))));
}

TEST(Poisson, UpperTailStopsAtItsRule) {
    // The upper-tail branch spends 8 counted steps per term (5 in the term,
    // the product and test of the stopping rule, i + 1) less the last i + 1,
    // between the two branch tests and the cap at 1.0: 8 N + 2 for N terms.
    const auto steps = [](double lam, int64_t k) {
        return steps_of([=] { (void)poisson_at_least_f(T({F(lam), I(k)})); });
    };
    EXPECT_EQ(steps(4.0, 5), 8u * 29 + 2);
    EXPECT_EQ(steps(3.5, 6), 8u * 27 + 2);
    EXPECT_EQ(steps(4.0, 30), 8u * 20 + 2);
    EXPECT_EQ(steps(2.0, 200), 8u * 6 + 2);
    EXPECT_EQ(steps(1.0, 1000), 8u * 1 + 2);
}

TEST(Poisson, FarUpperTailKeepsItsDigits) {
    // 1 - P(X <= 29) has only the rounding error of the subtraction left.
    const double direct = at_least(4.0, 30);
    const double complement = 1.0 - float_of(poisson_cdf(I(29), F(4.0)));
    EXPECT_LT(direct, 1e-16);
    EXPECT_GT(std::fabs(complement - direct), 1e-17);
}

TEST(Poisson, Failures) {
    EXPECT_EQ(outcome(poisson_pmf(I(2), F(0.0))), "Value: math domain error");
    EXPECT_EQ(outcome(poisson_cdf(I(2), F(-1.0))), "Value: math domain error");
    EXPECT_EQ(outcome(poisson_cdf(F(2.0), F(4.0))), "Type: an integer is required");
    EXPECT_EQ(outcome(poisson_cdf(I(INT64_MAX), F(4.0))), "Unsupported: an integer beyond 64 bits");
    EXPECT_EQ(poisson_pmf(None(), F(4.0)).error().kind, ErrKind::Type);
}

TEST(Poisson, CdfOfAFarCountEndsOnceTheTermsUnderflow) {
    // Terms past the mean fall steadily; once one is 0.0 the rest are too,
    // so a count of a billion costs what a count of a few hundred does.
    EXPECT_EQ(float_of(poisson_cdf(I(1000000000), F(4.0))), float_of(poisson_cdf(I(300), F(4.0))));
    EXPECT_LT(steps_of([] { (void)poisson_cdf(I(1000000000), F(4.0)); }), 5000u);
    EXPECT_EQ(float_of(poisson_cdf(I(1000000000), F(300.5))), float_of(poisson_cdf(I(3000), F(300.5))));
}

TEST(Poisson, StopsAtTheWorkLimit) {
    ScopedWorkLimit limit(1000);
    EXPECT_EQ(outcome(poisson_cdf(I(100000), F(90000.0))), "Unsupported: work limit");
}

TEST(Poisson, LocalFunctions) {
    const std::string missing_lam = "Type: f() missing argument lam";
    const std::string missing_k = "Type: f() missing argument k";
    const std::string too_many = "Type: f() takes fewer positional arguments";
    for (auto body : {poisson_exactly_f, poisson_at_most_f, poisson_at_least_f}) {
        EXPECT_EQ(outcome(body(T({}))), missing_lam);
        EXPECT_EQ(outcome(body(T({F(4.0)}))), missing_k);
        EXPECT_EQ(outcome(body(T({F(4.0), I(2), I(3)}))), too_many);
        EXPECT_EQ(body(None()).error().kind, ErrKind::Type);
        // A List pack is read the same way; the result has one key.
        auto r = body(L({F(4.0), I(2)}));
        ASSERT_TRUE(r.ok()) << describe(r);
        ASSERT_EQ(r.value().dict_items().size(), 1u);
        EXPECT_EQ(repr(r.value().dict_items()[0].first), "'probability'");
    }
    // The pack is (lam, k): the reverse of the routines' (k, lam).
    EXPECT_EQ(dict_float(poisson_exactly_f(T({F(4.0), I(2)})), "probability"), float_of(poisson_pmf(I(2), F(4.0))));
    EXPECT_EQ(dict_float(poisson_at_most_f(T({F(4.0), I(2)})), "probability"), float_of(poisson_cdf(I(2), F(4.0))));
    // As Function values the positional arguments are the pack.
    EXPECT_EQ(dict_float(call(poisson_exactly_function(), {F(4.0), I(2)}), "probability"),
              float_of(poisson_pmf(I(2), F(4.0))));
    EXPECT_EQ(dict_float(call(poisson_at_most_function(), {F(4.0), I(2)}), "probability"),
              float_of(poisson_cdf(I(2), F(4.0))));
    EXPECT_EQ(dict_float(call(poisson_at_least_function(), {F(4.0), I(2)}), "probability"), at_least(4.0, 2));
    EXPECT_EQ(outcome(call(poisson_at_least_function(), {})), missing_lam);
    EXPECT_EQ(outcome(call(poisson_at_most_function(), {F(4.0)})), missing_k);
    EXPECT_EQ(outcome(call(poisson_exactly_function(), {F(4.0), I(2), I(2)})), too_many);
}

// Row: kind (pmf, cdf, at_least), k, lam, the probability, M. The terms are
// exp of k log(lam) - lam - lgamma(k + 1), whose parts have magnitudes up
// to M; their roundings move the exponent by about eps M, the result by the
// same relative amount. For at_least below lam, M also carries the
// amplification of 1 - P(X <= k - 1). Bound: 32 eps (1 + M) relative.
TEST(Poisson, ReferenceTable) {
    double worst = 0;
    for (const Row& row : load_table("poisson.csv")) {
        const int64_t k = static_cast<int64_t>(row.v[0]);
        const double lam = row.v[1], want = row.v[2], m = row.v[3];
        double got;
        if (row.kind == "pmf")
            got = float_of(poisson_pmf(I(k), F(lam)));
        else if (row.kind == "cdf")
            got = float_of(poisson_cdf(I(k), F(lam)));
        else
            got = at_least(lam, k);
        EXPECT_TRUE(close(got, want, 32 * kEps * (1 + m))) << row.kind << " k " << k << " lam " << lam;
        worst = std::max(worst, std::fabs(got - want) / want / (kEps * (1 + m)));
    }
    std::printf("poisson: worst %.2f eps (1 + M)\n", worst);
}

// ---- Exact terms ----

std::string sum_of(const PyValue& f, int64_t from, int64_t to) {
    PyValue s = I(0);
    for (int64_t i = from; i <= to; ++i) {
        auto t = call(f, {I(i)});
        if (!t.ok()) return outcome(t);
        auto next = op_add(s, t.value());
        if (!next.ok()) return outcome(next);
        s = next.take();
    }
    return repr(s);
}

TEST(ExactTerms, Hypergeometric) {
    const PyValue total = math_comb(I(50), I(10)).take();
    EXPECT_EQ(repr(total), "10272278170");
    const PyValue f = hypergeometric_term(I(5), I(10), I(50), total);
    EXPECT_EQ(outcome(call(f, {I(2)})), "ok: Fraction(11115, 52969)");
    EXPECT_EQ(float_of(builtin_float(call(f, {I(2)}).value())), 11115.0 / 52969.0);
    EXPECT_EQ(sum_of(f, 0, 2), "Fraction(504127, 529690)");
    EXPECT_EQ(sum_of(f, 0, 10), "Fraction(1, 1)");
    EXPECT_EQ(outcome(call(f, {I(6)})), "ok: Fraction(0, 1)");
    EXPECT_EQ(outcome(call(f, {I(-1)})), "ok: Fraction(0, 1)");
    EXPECT_EQ(outcome(call(f, {I(11)})), "ok: Fraction(0, 1)");

    const PyValue g = hypergeometric_term(I(5), I(10), I(12), math_comb(I(12), I(10)).take());
    EXPECT_EQ(outcome(call(g, {I(2)})), "ok: Fraction(0, 1)");  // n - i = 8 > N - K = 7
    EXPECT_EQ(outcome(call(g, {I(3)})), "ok: Fraction(5, 33)");
    EXPECT_EQ(sum_of(g, 0, 10), "Fraction(1, 1)");

    const PyValue h = hypergeometric_term(I(8), I(5), I(20), math_comb(I(20), I(5)).take());
    EXPECT_EQ(outcome(call(h, {I(3)})), "ok: Fraction(77, 323)");

    EXPECT_EQ(call(f, {}).error().kind, ErrKind::Type);
    EXPECT_EQ(call(f, {S("2")}).error().kind, ErrKind::Type);
    // The captures survive repeated calls and serve the call-once path.
    const PyValue arg[1] = {I(2)};
    EXPECT_EQ(outcome(function_call_once(f, arg)), "ok: Fraction(11115, 52969)");
}

TEST(ExactTerms, HypergeometricLargePopulation) {
    // C(1000, 500) is far beyond 64 bits; the terms still add up to 1.
    const PyValue f = hypergeometric_term(I(300), I(500), I(1000), math_comb(I(1000), I(500)).take());
    EXPECT_EQ(sum_of(f, 0, 500), "Fraction(1, 1)");
}

TEST(ExactTerms, BinomialHalf) {
    const PyValue f = binomial_half_term(I(8));
    EXPECT_EQ(outcome(call(f, {I(3)})), "ok: Fraction(7, 32)");
    EXPECT_EQ(outcome(call(f, {I(0)})), "ok: Fraction(1, 256)");
    EXPECT_EQ(outcome(call(f, {I(9)})), "ok: Fraction(0, 1)");
    EXPECT_EQ(sum_of(f, 0, 8), "Fraction(1, 1)");
    EXPECT_EQ(outcome(call(binomial_half_term(I(0)), {I(0)})), "ok: Fraction(1, 1)");
    EXPECT_EQ(outcome(call(f, {I(-1)})), "Value: k must be a non-negative integer");
    EXPECT_EQ(sum_of(binomial_half_term(I(100)), 0, 100), "Fraction(1, 1)");
}

}  // namespace
}  // namespace qv::stats::testing
