// Regularized incomplete gamma function and the chi-square distribution.
#include <cmath>

#include "numerics/gamma_chi2.h"
#include "numerics_test_util.h"

namespace qv::stats::testing {
namespace {

const char* const kProbability = "a probability strictly between 0 and 1 is required";

TEST(RegularizedGamma, SeriesAndContinuedFraction) {
    NUMERICS_NEEDS_RUNTIME();
    // Series: x < a + 1.
    const PyResult s = regularized_gamma(F(1.0), F(1.0));
    EXPECT_TRUE(close(item_of(s, 0), 1.0 - std::exp(-1.0), 1e-15));
    EXPECT_TRUE(close(item_of(s, 1), std::exp(-1.0), 1e-15));
    // Continued fraction: stops after one iteration (an = 0, delta = 1.0).
    const PyResult c = regularized_gamma(F(1.0), F(3.0));
    EXPECT_TRUE(close(item_of(c, 1), 0.0497870683678639, 1e-14));
    EXPECT_EQ(steps_of([] { (void)regularized_gamma(F(1.0), F(3.0)); }), 6u + 4u + 14u + 2u);
}

TEST(RegularizedGamma, TermCountsOfTheTwoMethods) {
    NUMERICS_NEEDS_RUNTIME();
    // 96 series terms for (100, 99) and 38 fraction iterations for (100, 102).
    EXPECT_EQ(steps_of([] { (void)regularized_gamma(F(100.0), F(99.0)); }), 6u + 1u + 6u * 96u + 2u);
    EXPECT_EQ(steps_of([] { (void)regularized_gamma(F(100.0), F(102.0)); }), 6u + 4u + 14u * 38u + 2u);
    EXPECT_TRUE(close(item_of(regularized_gamma(F(100.0), F(99.0)), 0), 0.4733, 1e-4));
    EXPECT_TRUE(close(item_of(regularized_gamma(F(100.0), F(102.0)), 0), 0.5917, 1e-4));
}

TEST(RegularizedGamma, NothingBelowZero) {
    NUMERICS_NEEDS_RUNTIME();
    for (double x : {0.0, -1.0, -kInf}) {
        const PyResult r = regularized_gamma(S("no shape"), F(x));
        EXPECT_EQ(item_of(r, 0), 0.0);
        EXPECT_EQ(item_of(r, 1), 1.0);
    }
    EXPECT_EQ(float_of(chi2_cdf(I(0), I(3))), 0.0);
    EXPECT_EQ(float_of(chi2_sf(I(0), I(3))), 1.0);
}

TEST(RegularizedGamma, ShapeAtAPoleFailsInLgamma) {
    NUMERICS_NEEDS_RUNTIME();
    const PyResult r = regularized_gamma(F(0.0), F(1.0));
    ASSERT_FALSE(r.ok());
}

TEST(ChiSquare, WorkedValues) {
    NUMERICS_NEEDS_RUNTIME();
    EXPECT_TRUE(close(float_of(chi2_sf(F(3.841458820694124), I(1))), 0.05, 1e-13));
    EXPECT_TRUE(close(float_of(chi2_cdf(F(2.0), I(2))), 1.0 - std::exp(-1.0), 1e-15));
    EXPECT_TRUE(close(float_of(chi2_ppf(F(0.95), I(1))), 3.84145882069, 1e-11));
    EXPECT_TRUE(close(float_of(chi2_ppf(F(0.5), I(2))), 1.38629436111989, 1e-14));
    EXPECT_TRUE(close(float_of(chi2_ppf(F(0.95), I(4))), 9.48772903678, 1e-11));
    EXPECT_TRUE(close(float_of(chi2_ppf(F(0.025), I(5))), 0.831211613487, 1e-11));
    for (double p : {0.0, 1.0, 1.5, std::nan("")}) expect_error(chi2_ppf(F(p), I(3)), ErrKind::Value, kProbability);
}

TEST(ChiSquare, TailFunctions) {
    NUMERICS_NEEDS_RUNTIME();
    const PyValue x = F(7.5);
    const PyValue args[2] = {x, F(99.0)};
    // The first argument is x; further ones are ignored.
    EXPECT_EQ(float_of(function_call(chi2_lower_tail(I(4)), args)), float_of(chi2_cdf(x, I(4))));
    EXPECT_EQ(float_of(function_call(chi2_upper_tail(I(4)), args)), float_of(chi2_sf(x, I(4))));
    // The variance-test tails take the sample size and use n - 1.
    EXPECT_EQ(float_of(function_call(variance_test_lower_tail(I(5)), args)), float_of(chi2_cdf(x, I(4))));
    EXPECT_EQ(float_of(function_call(variance_test_upper_tail(I(5)), args)), float_of(chi2_sf(x, I(4))));
    // With no argument x is None and the first operator fails.
    const PyResult none = function_call(chi2_lower_tail(I(4)), {});
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().kind, ErrKind::Type);
    // The consuming call gives the same value once.
    const PyValue once = chi2_upper_tail(I(4));
    EXPECT_EQ(float_of(function_call_once(once, args)), float_of(chi2_sf(x, I(4))));
}

TEST(ChiSquare, HugeDegreesOfFreedomStayNearTheNormalLimit) {
    NUMERICS_NEEDS_RUNTIME();
    // At 1e15 degrees of freedom the loops alone would stop long before
    // converging; the upper tail at df + sqrt(2 df) is close to Q(1).
    const double df = 1e15;
    const double sf = float_of(chi2_sf(F(df + std::sqrt(2 * df)), F(df)));
    EXPECT_TRUE(close(sf, 0.158655253931457, 1e-6));
}

TEST(ChiSquare, StepLimit) {
    NUMERICS_NEEDS_RUNTIME();
    ScopedWorkLimit limit(500);
    expect_error(chi2_ppf(F(0.95), I(3)), ErrKind::Unsupported, "work limit");
}

}  // namespace
}  // namespace qv::stats::testing
