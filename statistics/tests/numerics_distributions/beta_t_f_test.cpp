// Regularized incomplete beta function, Student t and F distributions.
#include <cmath>

#include "numerics/beta.h"
#include "numerics/fisher_f.h"
#include "numerics/student_t.h"
#include "numerics_test_util.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"

namespace qv::stats::testing {
namespace {

// Tests the regularized beta function first, then the Student t and F distributions whose step
// counts are measured against it. Published or closed-form values are compared within a tolerance,
// while results that should come from the same calculation are compared bit for bit. Strings
// passed as shapes or degrees of freedom show that a limit case returns before reading them. Step
// counts pin the amount of metered work, so a change in the arithmetic can fail a test even when
// the values stay right.
const char* const kProbability = "a probability strictly between 0 and 1 is required";

TEST(RegularizedBeta, WorkedValues) {
    NUMERICS_NEEDS_RUNTIME();
    // With both shapes 1 the distribution is uniform, so the pair is x and 1 - x themselves.
    const PyResult uniform = regularized_beta(F(1.0), F(1.0), F(0.25), F(0.75));
    EXPECT_TRUE(close(item_of(uniform, 0), 0.25, 1e-15));
    EXPECT_TRUE(close(item_of(uniform, 1), 0.75, 1e-15));
    // I_0.4(2, 3) = 0.5248 (direct: 0.4 < 3/7); I_0.6(2, 3) = 0.8208 (complementary).
    const PyResult direct = regularized_beta(F(2.0), F(3.0), F(0.4), F(0.6));
    // For shapes 2 and 3 the integral is the polynomial 6x^2 - 8x^3 + 3x^4; at 0.4 that is 0.96 -
    // 0.512 + 0.0768 = 0.5248.
    EXPECT_TRUE(close(item_of(direct, 0), 0.5248, 1e-14));
    EXPECT_TRUE(close(item_of(direct, 1), 0.4752, 1e-14));
    const PyResult comp = regularized_beta(F(2.0), F(3.0), F(0.6), F(0.4));
    EXPECT_TRUE(close(item_of(comp, 0), 0.8208, 1e-14));
    EXPECT_TRUE(close(item_of(comp, 1), 0.1792, 1e-14));
}

TEST(RegularizedBeta, LimitPairsLookAtNothingElse) {
    NUMERICS_NEEDS_RUNTIME();
    // Arithmetic on the string shapes would fail, so a result means the limits were decided first.
    const PyResult at_zero = regularized_beta(S("a"), S("b"), I(0), I(1));
    EXPECT_EQ(item_of(at_zero, 0), 0.0);
    EXPECT_EQ(item_of(at_zero, 1), 1.0);
    EXPECT_EQ(item_of(regularized_beta(S("a"), S("b"), F(-2.0), F(3.0)), 0), 0.0);
    // A zero complement decides alone: x is 0.5 here and the result is still (1, 0).
    const PyResult at_one = regularized_beta(S("a"), S("b"), F(0.5), F(0.0));
    EXPECT_EQ(item_of(at_one, 0), 1.0);
    EXPECT_EQ(item_of(at_one, 1), 0.0);
    // The limit at x = 0 is found after one step and the one at x = 1 after two, which fixes the
    // order of the two tests.
    EXPECT_EQ(steps_of([] { (void)regularized_beta(F(2.0), F(3.0), F(0.0), F(1.0)); }), 1u);
    EXPECT_EQ(steps_of([] { (void)regularized_beta(F(2.0), F(3.0), F(1.0), F(0.0)); }), 2u);
}

TEST(RegularizedBeta, WorkStepsOfTheFraction) {
    NUMERICS_NEEDS_RUNTIME();
    // 17 around the fraction, 8 before its loop and 36 per iteration.
    for (double x : {0.1, 0.4, 0.6, 0.95}) {
        const uint64_t steps = steps_of([x] { (void)regularized_beta(F(2.5), F(3.5), F(x), F(1.0 - x)); });
        // Also guards the unsigned subtraction below from wrapping. Two iterations, for example,
        // cost 25 + 2 * 36 = 97 steps.
        EXPECT_GT(steps, 25u);
        EXPECT_EQ((steps - 25) % 36, 0u) << x;
    }
}

TEST(RegularizedBeta, TheSwitchPointTakesTheComplement) {
    NUMERICS_NEEDS_RUNTIME();
    // x equal to (a + 1) / (a + b + 2) = 3/7: the fraction runs on (b, a, y).
    const double x = 3.0 / 7.0, y = 1.0 - x;
    auto lg = [](double v) { return float_of(math_call("lgamma", F(v))); };
    // Logarithm of x^a y^b / B(a, b), where lg(5.0) is the term for a + b.
    const double ln_front = lg(5.0) - lg(2.0) - lg(3.0) + 2.0 * std::log(x) + 3.0 * std::log(y);
    const double h = float_of(beta_continued_fraction(F(3.0), F(2.0), F(y)));
    // The divisor is b = 3, not a = 2, because the shapes have changed places.
    const double j = std::exp(ln_front) * h / 3.0;
    const PyResult r = regularized_beta(F(2.0), F(3.0), F(x), F(y));
    // Exact equality depends on the order of operations above; regrouping the sum could change the
    // last bit. On the direct route item 0 would be the computed one and item 1 its complement.
    EXPECT_EQ(item_of(r, 1), j);
    EXPECT_EQ(item_of(r, 0), 1.0 - j);
}

TEST(RegularizedBeta, HugeEqualShapesDoNotConverge) {
    NUMERICS_NEEDS_RUNTIME();
    expect_error(regularized_beta(F(1e16), F(1e16), F(0.5), F(0.5)), ErrKind::Other, "ArithmeticError");
}

TEST(RegularizedBeta, LargeShapesKeepThePairComplementary) {
    NUMERICS_NEEDS_RUNTIME();
    // Both regimes of large shapes, on both sides of the mode.
    struct Case {
        // Where x is a power of two or one minus it, 1.0 - c.x is exact. The first two cases
        // mirror each other, with shapes and x swapped.
        double a, b, x;
    } cases[] = {{5e14, 0.5, 1.0 - 0x1p-48}, {0.5, 5e14, 0x1p-48}, {2e5, 3e5, 0.4}, {1e6, 2.0, 1.0 - 0x1p-19}};
    for (const Case& c : cases) {
        const PyResult r = regularized_beta(F(c.a), F(c.b), F(c.x), F(1.0 - c.x));
        // Only the sum is checked. The tolerance admits one double step above 1 (2.2e-16) but not
        // two.
        EXPECT_TRUE(close(item_of(r, 0) + item_of(r, 1), 1.0, 4e-16)) << c.a << " " << c.b;
    }
}

TEST(StudentT, WorkedValues) {
    NUMERICS_NEEDS_RUNTIME();
    EXPECT_TRUE(close(float_of(t_two_sided_p(F(2.0), I(10))), 0.0733880, 1e-6));
    EXPECT_TRUE(close(float_of(t_cdf(F(2.0), I(10))), 0.963306, 1e-6));
    EXPECT_TRUE(close(float_of(t_sf(F(2.0), I(10))), 0.0366940, 1e-6));
    EXPECT_TRUE(close(float_of(t_cdf(F(-2.0), I(10))), 0.0366940, 1e-6));
    EXPECT_TRUE(close(float_of(t_sf(F(-2.0), I(10))), 0.963306, 1e-6));
    // For positive t the upper tail is exactly half the two-sided value, since halving a double of
    // this size does not round.
    EXPECT_EQ(float_of(t_sf(F(2.0), I(10))), 0.5 * float_of(t_two_sided_p(F(2.0), I(10))));
    // The beta call has shapes df/2 = 5 and 1/2 at x = df / (df + t^2) = 10/14, so the difference
    // of 6 is the t function's own work.
    EXPECT_EQ(steps_of([] { (void)t_two_sided_p(F(2.0), I(10)); }) -
                  steps_of([] { (void)regularized_beta(F(5.0), F(0.5), F(10.0 / 14.0), F(4.0 / 14.0)); }),
              6u);
}

TEST(StudentT, TailsAtZeroIgnoreTheDegreesOfFreedom) {
    NUMERICS_NEEDS_RUNTIME();
    // Integer zero, 0.0 and -0.0 must all take the shortcut, before a string or a default value is
    // used as degrees of freedom.
    for (const PyValue& t : {I(0), F(0.0), F(-0.0)}) {
        EXPECT_EQ(float_of(t_cdf(t, S("anything"))), 0.5);
        EXPECT_EQ(float_of(t_sf(t, PyValue())), 0.5);
    }
}

TEST(StudentT, Quantiles) {
    NUMERICS_NEEDS_RUNTIME();
    const double upper = float_of(t_ppf(F(0.975), I(10)));
    EXPECT_TRUE(close(upper, 2.228139, 1e-6));
    // Written as 1.0 - 0.025 because bit equality needs the exact complement, and the literal
    // 0.975 need not be the same double.
    EXPECT_EQ(float_of(t_ppf(F(0.025), I(10))), -float_of(t_ppf(F(1.0 - 0.025), I(10))));
    // One degree of freedom is the Cauchy distribution, whose quantile is tan(pi (p - 0.5)) =
    // tan(0.475 pi) = 12.7062.
    EXPECT_TRUE(close(float_of(t_ppf(F(0.975), I(1))), 12.70620, 1e-6));
    const PyResult half = t_ppf(F(0.5), S("anything"));
    EXPECT_EQ(float_of(half), 0.0);
    // NaN compares false with both bounds, so a check written only as p <= 0 or p >= 1 would let
    // it through.
    for (double p : {0.0, 1.0, -0.5, std::nan("")}) expect_error(t_ppf(F(p), I(10)), ErrKind::Value, kProbability);
    expect_error(t_ppf(I(1), I(10)), ErrKind::Value, kProbability);
}

TEST(StudentT, CriticalValueAndInterval) {
    NUMERICS_NEEDS_RUNTIME();
    // A two-sided level of 0.95 leaves 0.025 in each tail, hence the quantile at 0.975.
    EXPECT_TRUE(close(float_of(t_critical(F(0.95), I(9))), reference("t crit 0.975 9"), 1e-13));
    expect_error(t_critical(F(1.5), I(9)), ErrKind::Value,
                 "the confidence level must be strictly between 0 and 1 (for example 0.95)");
    const PyResult r = t_interval(F(10.0), F(2.0), I(10), F(0.95));
    ASSERT_TRUE(r.ok()) << describe(r);
    const auto& items = r.value().dict_items();
    // Stops the test before the indexing below could run past the end. The loop then fixes the
    // order of the keys as well as their names.
    ASSERT_EQ(items.size(), 5u);
    const char* keys[] = {"lower", "upper", "margin_of_error", "critical_value", "df"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(items[i].first.as_str(), keys[i]);
    const double margin = reference("t margin 10 2 10");
    EXPECT_TRUE(close(items[0].second.as_float(), 10.0 - margin, 1e-13));
    EXPECT_TRUE(close(items[1].second.as_float(), 10.0 + margin, 1e-13));
    EXPECT_TRUE(close(items[2].second.as_float(), margin, 1e-13));
    EXPECT_TRUE(close(items[3].second.as_float(), reference("t crit 0.975 9"), 1e-13));
    // The degrees of freedom stay an integer, 10 - 1 = 9; the tag is asserted before as_int reads
    // it.
    ASSERT_TRUE(items[4].second.is(Tag::Int));
    EXPECT_EQ(items[4].second.as_int(), 9);
}

TEST(StudentT, TailFunctions) {
    NUMERICS_NEEDS_RUNTIME();
    const PyValue x = F(-1.5);
    // The second argument is extra: the tails must equal direct calls on x alone.
    const PyValue args[2] = {x, F(7.0)};
    auto call = [&](const PyValue& f) { return float_of(function_call(f, args)); };
    EXPECT_EQ(call(t_upper_tail(I(6))), float_of(t_sf(x, I(6))));
    EXPECT_EQ(call(t_lower_tail(I(6))), float_of(t_cdf(x, I(6))));
    // The quantile's tail is P(T >= |x|), not P(T >= x).
    EXPECT_EQ(call(t_abs_upper_tail(I(6))), float_of(t_sf(F(1.5), I(6))));
    // Needs a negative x; for x >= 0 the two tails would agree and the check would show nothing.
    EXPECT_NE(call(t_abs_upper_tail(I(6))), call(t_upper_tail(I(6))));
    // The correlation tails take the number of pairs and use n - 2.
    EXPECT_EQ(call(correlation_test_lower_tail(I(8))), float_of(t_cdf(x, I(6))));
    EXPECT_EQ(call(correlation_test_upper_tail(I(8))), float_of(t_sf(x, I(6))));
    const PyResult none = function_call(t_abs_upper_tail(I(6)), {});
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().kind, ErrKind::Type);
}

TEST(StudentT, HugeDegreesOfFreedomReachTheNormalLimit) {
    NUMERICS_NEEDS_RUNTIME();
    // 2 (1 - Phi(0.5)) and 2 (1 - Phi(2)); the old prefactor gave 0.846 for the first.
    EXPECT_TRUE(close(float_of(t_two_sided_p(F(0.5), F(1e15))), reference("t two_sided 0.5 1e15"), 1e-13));
    // Half of 1e15 gives a beta shape of 5e14, the size also used in
    // LargeShapesKeepThePairComplementary.
    EXPECT_TRUE(close(float_of(t_two_sided_p(F(2.0), F(1e15))), reference("t two_sided 2 1e15"), 1e-13));
}

TEST(FisherF, WorkedValues) {
    NUMERICS_NEEDS_RUNTIME();
    const PyResult r = f_tails(F(2.0), I(3), I(10));
    EXPECT_TRUE(close(item_of(r, 0), 0.821993, 1e-6));
    EXPECT_TRUE(close(item_of(r, 1), 0.178007, 1e-5));
    // A ratio at or below zero has nothing under it, so the pair is (0, 1) and the string degrees
    // of freedom stay unread.
    for (const PyValue& f : {I(0), F(0.0), F(-3.0)}) {
        const PyResult none = f_tails(f, S("d1"), S("d2"));
        EXPECT_EQ(item_of(none, 0), 0.0);
        EXPECT_EQ(item_of(none, 1), 1.0);
    }
    EXPECT_TRUE(close(float_of(f_ppf(F(0.95), I(3), I(10))), 3.708265, 1e-6));
    // Equals the reciprocal of the 0.95 quantile with the degrees of freedom swapped to (10, 3).
    EXPECT_TRUE(close(float_of(f_ppf(F(0.05), I(3), I(10))), 0.113824, 1e-5));
    for (double p : {0.0, 1.0}) expect_error(f_ppf(F(p), I(3), I(10)), ErrKind::Value, kProbability);
    // Halving the degrees of freedom gives shapes 1e16 at x = 0.5, the same beta call that does
    // not converge in HugeEqualShapesDoNotConverge.
    expect_error(f_tails(F(1.0), F(2e16), F(2e16)), ErrKind::Other, "ArithmeticError");
    // x = d1 f / (d1 f + d2) = 6/16 with shapes 3/2 and 10/2; the other 8 steps are spent in
    // f_tails itself.
    EXPECT_EQ(steps_of([] { (void)f_tails(F(2.0), I(3), I(10)); }) -
                  steps_of([] { (void)regularized_beta(F(1.5), F(5.0), F(6.0 / 16.0), F(10.0 / 16.0)); }),
              8u);
}

TEST(FisherF, MedianSearchesTheLowerTail) {
    NUMERICS_NEEDS_RUNTIME();
    const double median = float_of(f_ppf(F(0.5), I(4), I(12)));
    // Round trip: the lower tail at the returned median must give back the probability asked for.
    EXPECT_TRUE(close(item_of(f_tails(F(median), I(4), I(12)), 0), 0.5, 1e-14));
}

TEST(FisherF, TailFunctions) {
    NUMERICS_NEEDS_RUNTIME();
    // The string would fail in arithmetic, so it shows that only the first argument is used.
    const PyValue args[2] = {F(1.7), S("ignored")};
    EXPECT_EQ(float_of(function_call(f_lower_tail(I(3), I(10)), args)), item_of(f_tails(F(1.7), I(3), I(10)), 0));
    EXPECT_EQ(float_of(function_call(f_upper_tail(I(3), I(10)), args)), item_of(f_tails(F(1.7), I(3), I(10)), 1));
}

}  // namespace
}  // namespace qv::stats::testing
