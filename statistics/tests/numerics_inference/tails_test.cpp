// The normal upper tail, critical values through quantile functions, the
// t-test outputs with their tails, and the power of a z test: worked values,
// failures, and the reference tables of tools/fixtures/statistics_numerics_inference.py
// (mpmath at 50 digits, rounded once).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "numerics/student_t.h"
#include "numerics/t_tests.h"
#include "numerics/z_power.h"
#include "numerics_inference_util.h"

namespace qv::stats::testing {
namespace {

constexpr double kMinNormal = 2.2250738585072014e-308;
constexpr double kTrueMin = 4.9406564584124654e-324;

struct Case {
    const char* name;
    std::function<PyResult()> run;
    std::string want;
};

void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(outcome(c.run()), c.want) << c.name;
}

::testing::AssertionResult near(const PyResult& r, double want, double rtol) {
    if (!r.ok() || !r.value().is(Tag::Float)) return ::testing::AssertionFailure() << describe(r);
    return close(r.value().as_float(), want, rtol);
}

const char* const kAlphaMessage = "Value: alpha must be a probability strictly between 0 and 1";
const char* const kProbabilityMessage = "Value: a probability strictly between 0 and 1 is required";

// ---- normal_sf ----

TEST(NormalTails, WorkedValues) {
    EXPECT_EQ(outcome(normal_sf(I(0))), "ok: 0.5");
    EXPECT_TRUE(near(normal_sf(F(1)), 0.1586552539, 1e-8));
    EXPECT_TRUE(near(normal_sf(F(1.96)), 0.0249978951, 1e-8));
    EXPECT_TRUE(near(normal_sf(F(-1.96)), 0.9750021049, 1e-8));
    EXPECT_TRUE(near(normal_sf(I(2)), 0.0227501319, 1e-8));
    EXPECT_EQ(float_of(normal_sf(I(2))), float_of(normal_sf(F(2.0))));
    // Far tails keep their digits where 1 - normal_cdf has none left.
    EXPECT_TRUE(near(normal_sf(F(10)), 7.62e-24, 1e-3));
    EXPECT_EQ(1.0 - float_of(normal_cdf(F(10))), 0.0);
    EXPECT_TRUE(near(normal_sf(F(37)), 5.73e-300, 1e-3));
    EXPECT_EQ(outcome(normal_sf(F(40))), "ok: 0.0");
    EXPECT_EQ(outcome(normal_sf(F(-40))), "ok: 1.0");
    EXPECT_EQ(normal_sf(S("1")).error().kind, ErrKind::Type);
    EXPECT_EQ(normal_sf(None()).error().kind, ErrKind::Type);
}

TEST(NormalTails, CountsOneDivisionAndOneProduct) {
    EXPECT_EQ(steps_of([] { (void)normal_sf(F(1.0)); }), 2u);
}

// Row: z, Q(z), kappa = |z Q'(z) / Q(z)|. Bound: 32 eps (1 + kappa)
// relative (the rounding of z / SQRT2 moves the argument by an ulp, erfc
// adds a few), plus 64 of the smallest subnormals below the normal range.
TEST(NormalTails, ReferenceTable) {
    double worst = 0;
    for (const Row& row : load_table("normal_sf.csv")) {
        const double z = row.v[0], want = row.v[1], kappa = row.v[2];
        const double got = float_of(normal_sf(F(z)));
        const double rtol = 32 * kEps * (1 + kappa);
        EXPECT_TRUE(close(got, want, rtol, want < kMinNormal ? 64 * kTrueMin : 0.0)) << "z " << z;
        if (want >= kMinNormal) worst = std::max(worst, std::fabs(got - want) / want / (kEps * (1 + kappa)));
    }
    std::printf("normal_sf: worst error %.2f eps (1 + kappa)\n", worst);
}

// ---- critical_value_for_tails and the function values ----

TEST(CriticalValues, WorkedValues) {
    EXPECT_TRUE(near(critical_value_for_tails(normal_quantile(), F(0.05), S("two-tailed")), 1.959964, 1e-6));
    EXPECT_TRUE(near(critical_value_for_tails(normal_quantile(), F(0.05), S("right-tailed")), 1.644854, 1e-6));
    EXPECT_TRUE(near(critical_value_for_tails(normal_quantile(), F(0.05), S("left-tailed")), -1.644854, 1e-6));
    EXPECT_TRUE(near(critical_value_for_tails(t_quantile(F(10.0)), F(0.05), S("two-tailed")), 2.228139, 1e-6));
    EXPECT_TRUE(near(critical_value_for_tails(t_quantile(I(10)), F(0.05), S("right-tailed")),
                     1.812461, 1e-6));
}

TEST(CriticalValues, Failures) {
    const auto z = [](PyValue alpha, PyValue tails) {
        return [alpha, tails] { return critical_value_for_tails(normal_quantile(), alpha, tails); };
    };
    run_cases({
        {"alpha 0", z(F(0), S("two-tailed")), kAlphaMessage},
        {"alpha 1", z(I(1), S("right-tailed")), kAlphaMessage},
        {"alpha negative", z(F(-0.1), S("two-tailed")), kAlphaMessage},
        {"alpha above 1", z(F(1.5), S("left-tailed")), kAlphaMessage},
        {"alpha NaN", z(F(NAN), S("two-tailed")), kAlphaMessage},
        {"alpha text", z(S("0.05"), S("two-tailed")), kAlphaMessage},
        // Inside (0, 1), but 1 - alpha rounds to 1.0.
        {"alpha 1e-17 two", z(F(1e-17), S("two-tailed")), kProbabilityMessage},
        {"alpha 1e-17 right", z(F(1e-17), S("right-tailed")), kProbabilityMessage},
        {"alpha 1e-17 left", z(F(1e-17), S("left-tailed")), kProbabilityMessage},
        {"t quantile too", [] { return critical_value_for_tails(t_quantile(F(3)), F(1e-17), S("two-tailed")); },
         kProbabilityMessage},
        {"ppf not a function", [] { return critical_value_for_tails(F(1.0), F(0.05), S("two-tailed")); },
         "Type: object is not callable"},
        // The alpha check comes first.
        {"bad alpha before bad ppf", [] { return critical_value_for_tails(F(1.0), F(2.0), S("two-tailed")); },
         kAlphaMessage},
    });
    // 2^-53 passes the check and still rounds away: 1 - 2^-54 is 1.0.
    EXPECT_EQ(outcome(critical_value_for_tails(normal_quantile(), F(0x1p-53), S("two-tailed"))), kProbabilityMessage);
    EXPECT_TRUE(critical_value_for_tails(normal_quantile(), F(0x1p-52), S("two-tailed")).ok());
}

TEST(CriticalValues, AnyOtherTailsTextIsTheLeftTail) {
    const double left = float_of(critical_value_for_tails(normal_quantile(), F(0.05), S("left-tailed")));
    for (const char* tails : {"", "Two-tailed", "two", "RIGHT-TAILED", "right"})
        EXPECT_EQ(float_of(critical_value_for_tails(normal_quantile(), F(0.05), S(tails))), left) << tails;
    EXPECT_EQ(float_of(critical_value_for_tails(normal_quantile(), F(0.05), None())), left);
}

TEST(CriticalValues, FunctionValues) {
    // The first argument is used; further ones are ignored.
    EXPECT_EQ(float_of(call(normal_lower_tail(), {F(1.0), F(99.0)})), float_of(normal_cdf(F(1.0))));
    EXPECT_EQ(float_of(call(normal_upper_tail(), {F(1.0), S("x")})), float_of(normal_sf(F(1.0))));
    EXPECT_EQ(float_of(call(normal_quantile(), {F(0.3)})), float_of(normal_ppf(F(0.3))));
    EXPECT_EQ(float_of(call(t_quantile(F(7.0)), {F(0.9)})), float_of(t_ppf(F(0.9), F(7.0))));
    // Without an argument the routine sees None.
    EXPECT_EQ(call(normal_lower_tail(), {}).error().kind, ErrKind::Type);
    EXPECT_EQ(call(normal_upper_tail(), {}).error().kind, ErrKind::Type);
    EXPECT_EQ(call(normal_quantile(), {}).error().kind, ErrKind::Type);
    EXPECT_EQ(call(t_quantile(F(7.0)), {}).error().kind, ErrKind::Type);
    // Errors of the wrapped routine pass through.
    EXPECT_EQ(outcome(call(normal_quantile(), {F(1.0)})), kProbabilityMessage);
    // Repeated calls and the call-once path give the same value.
    const PyValue q = t_quantile(F(4.0));
    const double first = float_of(call(q, {F(0.975)}));
    EXPECT_EQ(float_of(call(q, {F(0.975)})), first);
    const PyValue arg[1] = {F(0.975)};
    EXPECT_EQ(float_of(function_call_once(q, arg)), first);
}

// Row: kind (z or t), tails (0 two, 1 right, 2 left), alpha, df, the exact
// quantile x at the double 1 - alpha/2 or 1 - alpha, kappa = q / (|x| pdf(x))
// with q the smaller tail at x (a relative error e of the tail moves x by
// kappa e), and for t the tail's own condition kappa_t = |x pdf(x) / q| and
// cancellation M (as in the t p-value table). Bounds, relative, each with
// 4 eps absolute for quantiles near 0:
//   z: 16 eps (1 + kappa)  (the last Halley step sees the lower tail to an
//      ulp of p);
//   t: 32 eps (1 + kappa_t + M) kappa + 4 eps  (the tail to its bound, then
//      bisection to adjacent doubles).
TEST(CriticalValues, ReferenceTable) {
    double worst_z = 0, worst_t = 0;
    for (const Row& row : load_table("critical.csv")) {
        const int tails_code = static_cast<int>(row.v[0]);
        const double alpha = row.v[1], df = row.v[2], want = row.v[3], kappa = row.v[4];
        const char* tails = tails_code == 0 ? "two-tailed" : tails_code == 1 ? "right-tailed" : "left-tailed";
        const bool is_z = row.kind == "z";
        const PyValue ppf = is_z ? normal_quantile() : t_quantile(F(df));
        const double got = float_of(critical_value_for_tails(ppf, F(alpha), S(tails)));
        const double rtol = is_z ? 16 * kEps * (1 + kappa) : 32 * kEps * (1 + row.v[5] + row.v[6]) * kappa + 4 * kEps;
        EXPECT_TRUE(close(got, want, rtol, 4 * kEps))
            << row.kind << " df " << df << " alpha " << alpha << " " << tails;
        const double err = std::fabs(got - want) / (rtol * std::fabs(want) + 4 * kEps);
        double& worst = is_z ? worst_z : worst_t;
        worst = std::max(worst, err);
    }
    std::printf("critical values: worst z %.3f, worst t %.3f of the bound\n", worst_z, worst_t);
}

// ---- t_test_outputs ----

TEST(TTestOutputs, WorkedValues) {
    run_cases({
        {"zero difference two-sided", [] { return t_test_outputs(F(0), F(1.5), I(8), S("two-sided")); },
         "ok: {'t': 0.0, 'df': 8, 'p_value': 1.0, 'difference': 0.0}"},
        {"zero difference greater", [] { return t_test_outputs(F(0), F(1.5), I(8), S("greater")); },
         "ok: {'t': 0.0, 'df': 8, 'p_value': 0.5, 'difference': 0.0}"},
        {"zero difference less", [] { return t_test_outputs(I(0), F(1.5), F(3.7), S("less")); },
         "ok: {'t': 0.0, 'df': 3.7, 'p_value': 0.5, 'difference': 0}"},
        {"zero standard error", [] { return t_test_outputs(F(1), F(0), I(8), S("two-sided")); }, "ZeroDivision: "},
        {"text difference", [] { return t_test_outputs(S("1"), F(1), I(8), S("two-sided")); },
         "Type: unsupported operand for /"},
    });
    auto r = t_test_outputs(I(3), I(2), I(8), S("two-sided"));
    ASSERT_TRUE(r.ok()) << describe(r);
    const auto& items = r.value().dict_items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(repr(items[0].first) + repr(items[0].second), "'t'1.5");
    EXPECT_EQ(repr(items[1].first) + repr(items[1].second), "'df'8");
    EXPECT_EQ(repr(items[2].first), "'p_value'");
    EXPECT_EQ(repr(items[3].first) + repr(items[3].second), "'difference'3");
}

TEST(TTestOutputs, AlternativesAgree) {
    for (double t : {-4.0, -1.0, -0.2, 0.3, 2.0, 6.0}) {
        for (double df : {1.0, 4.0, 17.5, 200.0}) {
            const double two = dict_float(t_test_outputs(F(t), F(1), F(df), S("two-sided")), "p_value");
            const double greater = dict_float(t_test_outputs(F(t), F(1), F(df), S("greater")), "p_value");
            const double less = dict_float(t_test_outputs(F(t), F(1), F(df), S("less")), "p_value");
            const double other = dict_float(t_test_outputs(F(t), F(1), F(df), S("Less")), "p_value");
            EXPECT_LE(two, 1.0);
            EXPECT_EQ(other, less) << "any other text is the lower tail";
            EXPECT_EQ(two, 2 * (t > 0 ? greater : less)) << t << " " << df;
            EXPECT_TRUE(close(greater + less, 1.0, 2 * kEps)) << t << " " << df;
            EXPECT_EQ(greater, float_of(t_sf(F(t), F(df))));
            EXPECT_EQ(less, float_of(t_cdf(F(t), F(df))));
        }
    }
}

TEST(TTestOutputs, SampleTails) {
    const PyValue upper = sample_t_upper_tail(I(6));
    const PyValue lower = sample_t_lower_tail(I(6));
    EXPECT_EQ(float_of(call(lower, {F(1.3), F(0.0)})), float_of(t_cdf(F(1.3), I(5))));
    EXPECT_EQ(float_of(call(upper, {F(1.3)})), float_of(t_sf(F(1.3), I(5))));
    EXPECT_EQ(float_of(call(upper, {F(-2.0)})), float_of(t_sf(F(-2.0), I(5))));
    EXPECT_EQ(outcome(call(lower, {I(0)})), "ok: 0.5");
    // Each call forms n - 1 anew: one subtraction more than the tail itself.
    EXPECT_EQ(steps_of([&] { (void)call(upper, {F(1.3)}); }), steps_of([] { (void)t_sf(F(1.3), I(5)); }) + 1);
    EXPECT_EQ(call(upper, {}).error().kind, ErrKind::Type);
}

// Row: alternative (0 two-sided, 1 greater, 2 less), t, df, the p-value,
// B. The half tail h = P(T >= |t|) has the bound of the t tails,
// 32 eps (1 + kappa + M) (kappa for the rounding of t * t, M the terms that
// cancel in the incomplete beta's classic form); it reaches the p-value as
// h / p, and 1 - h adds an ulp of 1. The script folds this into
// B = (1 + kappa + M) h / p + 1; the bound is 32 eps B relative.
TEST(TTestOutputs, ReferenceTable) {
    const char* names[] = {"two-sided", "greater", "less"};
    double worst = 0;
    for (const Row& row : load_table("t_outputs.csv")) {
        const int code = static_cast<int>(row.v[0]);
        const double t = row.v[1], df = row.v[2], want = row.v[3], b = row.v[4];
        const double got = dict_float(t_test_outputs(F(t), F(1.0), F(df), S(names[code])), "p_value");
        EXPECT_TRUE(close(got, want, 32 * kEps * b)) << names[code] << " t " << t << " df " << df;
        worst = std::max(worst, std::fabs(got - want) / want / (kEps * b));
    }
    std::printf("t p-values: worst %.2f eps B\n", worst);
}

// ---- z_test_power and power_gap ----

TEST(ZPower, WorkedValues) {
    EXPECT_TRUE(near(z_test_power(F(0.5), I(25), F(0.05), S("two-sided")), 0.705418, 1e-5));
    EXPECT_TRUE(near(z_test_power(F(0.5), I(25), F(0.05), S("greater")), 0.803765, 1e-5));
    EXPECT_TRUE(near(z_test_power(F(0.5), I(25), F(0.05), S("less")), 1.7e-5, 0.05));
    EXPECT_TRUE(near(z_test_power(F(-0.5), I(25), F(0.05), S("less")), 0.803765, 1e-5));
    EXPECT_TRUE(near(z_test_power(F(-0.5), I(25), F(0.05), S("two-sided")), 0.705418, 1e-5));
    EXPECT_TRUE(near(z_test_power(F(0.5), F(64 / 2.0), F(0.05), S("two-sided")), 0.807430, 1e-5));
    EXPECT_TRUE(near(call(power_gap(F(0.5), F(0.05), S("two-sided"), F(0.8)), {I(64)}), 0.007430, 1e-3));
    for (const char* alt : {"two-sided", "greater"}) EXPECT_EQ(outcome(z_test_power(I(2), I(100), F(0.05), S(alt))), "ok: 1.0");
    EXPECT_EQ(outcome(z_test_power(I(-2), I(100), F(0.05), S("less"))), "ok: 1.0");
    for (const char* alt : {"two-sided", "greater", "less"})
        EXPECT_TRUE(near(z_test_power(I(0), I(30), F(0.05), S(alt)), 0.05, 1e-14)) << alt;
}

TEST(ZPower, AlternativesAndSymmetry) {
    for (double d : {0.1, 0.35, 1.2}) {
        for (double n : {3.0, 20.0, 150.0}) {
            const double two = float_of(z_test_power(F(d), F(n), F(0.05), S("two-sided")));
            EXPECT_EQ(float_of(z_test_power(F(-d), F(n), F(0.05), S("two-sided"))), two);
            EXPECT_EQ(float_of(z_test_power(F(d), F(n), F(0.05), S("greater"))),
                      float_of(z_test_power(F(-d), F(n), F(0.05), S("less"))));
            // Anything but "two-sided" and "greater" is the lower tail.
            EXPECT_EQ(float_of(z_test_power(F(d), F(n), F(0.05), S("Greater"))),
                      float_of(z_test_power(F(d), F(n), F(0.05), S("less"))));
            EXPECT_LE(float_of(z_test_power(F(d), F(n), F(0.05), S("greater"))),
                      float_of(z_test_power(F(d * 1.5), F(n), F(0.05), S("greater"))));
            EXPECT_LT(float_of(z_test_power(F(d), F(n), F(0.05), S("less"))),
                      float_of(z_test_power(F(d * 0.5), F(n), F(0.05), S("less"))));
        }
    }
}

TEST(ZPower, Failures) {
    EXPECT_EQ(outcome(z_test_power(F(0.5), I(10), F(1e-17), S("two-sided"))), kProbabilityMessage);
    EXPECT_EQ(outcome(z_test_power(F(0.5), I(10), F(0x1p-54), S("greater"))), kProbabilityMessage);
    EXPECT_TRUE(z_test_power(F(0.5), I(10), F(0x1p-52), S("greater")).ok());
    EXPECT_EQ(outcome(z_test_power(F(0.5), I(-4), F(0.05), S("greater"))), "Value: math domain error");
    const PyValue gap = power_gap(F(0.5), F(0.05), S("two-sided"), F(0.8));
    EXPECT_EQ(call(gap, {}).error().kind, ErrKind::Type);
    // The gap rises with n and the first argument alone counts.
    EXPECT_LT(float_of(call(gap, {I(40)})), float_of(call(gap, {I(80), I(1)})));
    EXPECT_EQ(float_of(call(gap, {F(64.0)})),
              float_of(z_test_power(F(0.5), F(32.0), F(0.05), S("two-sided"))) - 0.8);
}

// Row: alternative (0 two-sided, 1 greater, 2 less), d, n, alpha, power,
// kappa = sum over the tails of pdf(a) (|z| + |m| + 1) / power, a the tail's
// argument: rounding z, m = d sqrt(n) and z - m moves a by about
// eps (|z| + |m|). Bound: 32 eps (1 + kappa) relative.
TEST(ZPower, ReferenceTable) {
    const char* names[] = {"two-sided", "greater", "less"};
    double worst = 0;
    for (const Row& row : load_table("z_power.csv")) {
        const int code = static_cast<int>(row.v[0]);
        const double d = row.v[1], n = row.v[2], alpha = row.v[3], want = row.v[4], kappa = row.v[5];
        const double got = float_of(z_test_power(F(d), F(n), F(alpha), S(names[code])));
        EXPECT_TRUE(close(got, want, 32 * kEps * (1 + kappa)))
            << names[code] << " d " << d << " n " << n << " alpha " << alpha;
        if (want > 0) worst = std::max(worst, std::fabs(got - want) / want / (kEps * (1 + kappa)));
    }
    std::printf("z power: worst %.2f eps (1 + kappa)\n", worst);
}

}  // namespace
}  // namespace qv::stats::testing
