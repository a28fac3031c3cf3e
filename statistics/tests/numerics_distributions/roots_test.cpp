// The bracketing root finders.
#include <cmath>

#include "numerics/roots.h"
#include "numerics_test_util.h"
#include "runtime/ops.h"

namespace qv::stats::testing {
namespace {

// f(x) = x, counting its calls.
PyValue identity(int& calls) {
    return make_function([&calls](std::span<const PyValue> args) -> PyResult {
        ++calls;
        return args.empty() ? PyValue() : args[0];
    });
}

TEST(Roots, IncreasingIdentity) {
    NUMERICS_NEEDS_RUNTIME();
    int calls = 0;
    EXPECT_EQ(float_of(solve_increasing(identity(calls), F(0.25), F(0.0), F(1.0))), 0.25);
    EXPECT_EQ(calls, 56);
    calls = 0;
    // Two doublings: (1, 2], then (2, 4].
    EXPECT_EQ(float_of(solve_increasing(identity(calls), F(3.0), F(0.0), F(1.0))), 3.0);
}

TEST(Roots, RootAtZeroWalksThroughTheSubnormals) {
    NUMERICS_NEEDS_RUNTIME();
    int calls = 0;
    const PyResult r = solve_increasing(identity(calls), F(0.0), F(0.0), F(1.0));
    EXPECT_EQ(float_of(r), 0.0);
    EXPECT_EQ(calls, 1 + 1074);
}

TEST(Roots, DecreasingStopsWhereTheFunctionRoundsToTheTarget) {
    NUMERICS_NEEDS_RUNTIME();
    const PyValue f = make_function([](std::span<const PyValue> args) -> PyResult {
        auto d = op_add(F(1.0), args[0]);
        if (!d.ok()) return d;
        return op_truediv(F(1.0), d.value());
    });
    // f(4) equals the target, so widening stops at (2, 4]; just below 4, f
    // already rounds to 0.2 and moves hi down.
    EXPECT_EQ(float_of(solve_decreasing(f, F(0.2), F(0.0), F(1.0))), 3.999999999999999);
}

TEST(Roots, TargetNeverReachedFailsAfterTheCeiling) {
    NUMERICS_NEEDS_RUNTIME();
    int calls = 0;
    const PyValue zero = make_function([&calls](std::span<const PyValue>) -> PyResult {
        ++calls;
        return F(0.0);
    });
    // Doubling passes 1e300 after 997 calls; the last try is the largest double.
    expect_error(solve_increasing(zero, F(0.5), F(0.0), F(1.0)), ErrKind::Value,
                 "the result is too large in magnitude for floating-point arithmetic");
    EXPECT_EQ(calls, 998);
}

TEST(Roots, NotAFunctionAndFunctionErrors) {
    NUMERICS_NEEDS_RUNTIME();
    const uint64_t steps = steps_of([] {
        expect_error(solve_increasing(S("f"), F(0.5), F(0.0), F(1.0)), ErrKind::Type, "object is not callable");
    });
    EXPECT_EQ(steps, 0u);
    const PyValue failing = make_function([](std::span<const PyValue>) -> PyResult { return value_error("bad"); });
    expect_error(solve_decreasing(failing, F(0.5), F(0.0), F(1.0)), ErrKind::Value, "bad");
    const PyValue text = make_function([](std::span<const PyValue>) -> PyResult { return S("x"); });
    const PyResult r = solve_increasing(text, F(0.5), F(0.0), F(1.0));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, ErrKind::Type);
}

TEST(Roots, NaNValuesMoveTheUpperEnd) {
    NUMERICS_NEEDS_RUNTIME();
    const PyValue nan = make_function([](std::span<const PyValue>) -> PyResult { return F(std::nan("")); });
    // NaN is never short of the target: no widening, and bisection walks
    // down to 0 through the subnormals.
    EXPECT_EQ(float_of(solve_increasing(nan, F(0.5), F(0.0), F(1.0))), 0.0);
}

}  // namespace
}  // namespace qv::stats::testing
