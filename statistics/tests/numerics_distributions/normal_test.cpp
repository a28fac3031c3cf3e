// The standard normal distribution function, quantile and z critical value.
#include <cmath>

#include "numerics/normal.h"
#include "numerics_test_util.h"

namespace qv::stats::testing {
namespace {

const char* const kProbability = "a probability strictly between 0 and 1 is required";

TEST(NormalCdf, WorkedValues) {
    NUMERICS_NEEDS_RUNTIME();
    EXPECT_EQ(float_of(normal_cdf(F(0.0))), 0.5);
    EXPECT_EQ(float_of(normal_cdf(I(0))), 0.5);
    EXPECT_TRUE(close(float_of(normal_cdf(F(-1.0))), 0.158655253931457, 1e-14));
    EXPECT_EQ(float_of(normal_cdf(F(40.0))), 1.0);
    EXPECT_EQ(float_of(normal_cdf(F(-40.0))), 0.0);
    EXPECT_EQ(steps_of([] { (void)normal_cdf(F(1.5)); }), 2u);
}

TEST(NormalPpf, WorkedValuesToFifteenDigits) {
    NUMERICS_NEEDS_RUNTIME();
    struct Case {
        double p, z;
    } cases[] = {
        {0.975, 1.95996398454005},   {0.01, -2.32634787404084},  {0.9, 1.28155156554460},
        {0.02425, -1.97296105131188}, {1e-300, -37.0470962993612}, {0.995, 2.5758293035489},
    };
    for (const Case& c : cases) EXPECT_TRUE(close(float_of(normal_ppf(F(c.p))), c.z, 1e-14)) << c.p;
    // The centre is exact: q = 0 and every correction is 0.0.
    const PyResult half = normal_ppf(F(0.5));
    EXPECT_EQ(float_of(half), 0.0);
    EXPECT_FALSE(std::signbit(half.value().as_float()));
}

TEST(NormalPpf, UpperHalfIsTheNegatedReflection) {
    NUMERICS_NEEDS_RUNTIME();
    const double upper = float_of(normal_ppf(F(0.975)));
    EXPECT_EQ(upper, -float_of(normal_ppf(F(1.0 - 0.975))));
    EXPECT_EQ(1.0 - 0.975, 0.025000000000000022);
}

TEST(NormalPpf, ProbabilitiesOutsideTheOpenIntervalFail) {
    NUMERICS_NEEDS_RUNTIME();
    for (double p : {0.0, 1.0, -0.1, 1.5, std::nan(""), kInf}) {
        expect_error(normal_ppf(F(p)), ErrKind::Value, kProbability);
    }
    const PyResult text = normal_ppf(S("0.5"));
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().kind, ErrKind::Type);
}

TEST(NormalPpf, WorkStepsPerRegion) {
    NUMERICS_NEEDS_RUNTIME();
    // 2 validity + 1 reflection test + 1 region test, then 20 (tail) or 24
    // (centre) for the approximation and 13 per Halley step.
    EXPECT_EQ(steps_of([] { (void)normal_ppf(F(0.01)); }), 63u);
    EXPECT_EQ(steps_of([] { (void)normal_ppf(F(0.3)); }), 67u);
    // Reflection: validity, the test and 1.0 - p, then the whole inner call.
    EXPECT_EQ(steps_of([] { (void)normal_ppf(F(0.7)); }), 4u + 67u);
    EXPECT_EQ(steps_of([] { (void)normal_ppf(F(0.999)); }), 4u + 63u);
}

TEST(ZCritical, TwoSidedQuantileOfTheLevel) {
    NUMERICS_NEEDS_RUNTIME();
    EXPECT_EQ(float_of(z_critical(F(0.95))), float_of(normal_ppf(F(0.975))));
    EXPECT_EQ(float_of(z_critical(F(0.99))), float_of(normal_ppf(F(0.995))));
    EXPECT_TRUE(close(float_of(z_critical(F(0.95))), 1.959963985, 1e-9));
    // An Int level is read as a Float: 0 and 1 are outside.
    const char* confidence = "the confidence level must be strictly between 0 and 1 (for example 0.95)";
    for (const PyValue& level : {F(0.0), F(1.0), I(95), F(std::nan("")), PyValue()})
        expect_error(z_critical(level), ErrKind::Value, confidence);
    // So close to 1 that the two-sided probability rounds to 1.0.
    expect_error(z_critical(F(0.9999999999999999)), ErrKind::Value, kProbability);
}

TEST(NormalPpf, StepLimit) {
    NUMERICS_NEEDS_RUNTIME();
    ScopedWorkLimit limit(30);
    expect_error(normal_ppf(F(0.3)), ErrKind::Unsupported, "work limit");
    EXPECT_TRUE(limit.cut_short());
}

}  // namespace
}  // namespace qv::stats::testing
