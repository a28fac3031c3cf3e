// The per-thread work budget: which operations count, the limit, the
// deadline and thread separation.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "runtime/budget.h"
#include "runtime/ops.h"
#include "test_values.h"

namespace qv {
namespace {

using namespace qv::test;

// Restores an unlimited budget whatever a test did.
struct BudgetReset {
    // Runs even when an ASSERT leaves a test early; the budget belongs to the thread and would
    // otherwise leak into the next test. The step count is left alone, so tests must measure from
    // where it stands.
    ~BudgetReset() {
        work_budget().limit = kNoWorkLimit;
        work_budget().limit_hit = false;
        clear_work_deadline();
    }
};

// Returns the growth of the thread's running step count while f runs. Errors inside f are not
// looked at.
template <class F>
uint64_t steps_of(F&& f) {
    const uint64_t before = work_budget().steps;
    f();
    return work_budget().steps - before;
}

TEST(WorkBudget, CountsExactlyTheCountedOperators) {
    struct Case { const char* what; uint64_t steps; std::function<void()> run; };
    // A comparison that ends in a type error still costs its step, so a count says nothing about
    // success. Fraction with Float costs two for + and /: one for the Fraction operation and one
    // for the Float operation it turns into. For // the same pair costs nothing.
    const Case cases[] = {
        {"Int + Int", 1, [] { (void)op_add(I(1), I(2)); }},
        {"Float - Float", 1, [] { (void)op_sub(F(1), F(2)); }},
        {"Str * Int", 1, [] { (void)op_mul(S("a"), I(2)); }},
        {"Int / Int", 1, [] { (void)op_truediv(I(1), I(2)); }},
        {"1 < 'a' (an error still counts)", 1, [] { (void)op_lt(I(1), S("a")); }},
        {"Set <= Set", 1, [] { (void)op_le(Set({I(1)}), Set({I(1)})); }},
        {"Fraction + Float counts the Float sum again", 2, [] { (void)op_add(Q(1, 2), F(0.25)); }},
        {"Fraction / Float", 2, [] { (void)op_truediv(Q(1, 2), F(0.25)); }},
        {"Fraction // Float counts nothing", 0, [] { (void)op_floordiv(Q(1, 2), F(0.25)); }},
        {"Int // Int", 0, [] { (void)op_floordiv(I(7), I(2)); }},
        {"Int % Int", 0, [] { (void)op_mod(I(7), I(2)); }},
        {"Int ** Int", 0, [] { (void)op_pow(I(7), I(2)); }},
        {"unary minus", 0, [] { (void)op_neg(I(7)); }},
        {"&, >>, in", 0, [] { (void)op_bitwise(I(7), I(1)); (void)op_shift(I(7), I(1)); (void)op_in(L({I(1)}), I(1)); }},
        {"List += List", 0, [] { (void)list_iadd(L({}), L({I(1)})); }},
        {"Int += Int falls back to +", 1, [] { (void)list_iadd(I(1), I(1)); }},
        {"Set - Set", 1, [] { (void)op_sub(Set({I(1)}), Set({I(1)})); }},
    };
    for (const Case& c : cases) EXPECT_EQ(steps_of(c.run), c.steps) << c.what;
}

TEST(WorkBudget, LimitRefusesTheNextCountedOperation) {
    BudgetReset reset;
    WorkBudget& b = work_budget();
    const uint64_t start = b.steps;
    // The limit is a total on the running count and not an allowance, so two more steps means
    // start + 2.
    b.limit = start + 2;
    b.limit_hit = false;
    EXPECT_TRUE(op_add(I(1), I(1)).ok());
    EXPECT_TRUE(op_lt(F(1), F(2)).ok());
    PyResult third = op_mul(F(2), F(3));
    ASSERT_FALSE(third.ok());
    EXPECT_EQ(third.error().kind, ErrKind::Unsupported);
    EXPECT_EQ(third.error().msg, "work limit");
    EXPECT_TRUE(b.limit_hit);
    // The refused multiplication was counted as well: two steps allowed and one refused make
    // three.
    EXPECT_EQ(b.steps, start + 3);
    // Every later counted operation is refused too; uncounted ones still run.
    EXPECT_FALSE(op_le(I(1), I(2)).ok());
    EXPECT_FALSE(op_add(Q(1, 2), F(0.5)).ok());
    // Operators that count no step never meet the limit, so they succeed even while the budget is
    // spent.
    EXPECT_TRUE(op_pow(I(2), I(3)).ok());
    EXPECT_TRUE(op_floordiv(I(7), I(2)).ok());
    // The Fraction-with-Float case refuses on its second step.
    b.limit = b.steps + 1;
    PyResult mixed = op_add(Q(1, 2), F(0.5));
    ASSERT_FALSE(mixed.ok());
    EXPECT_EQ(mixed.error().msg, "work limit");
}

// Steps counted in bulk end exactly where as many single steps would: the
// count, the verdict and the limit flag, on either side of a limit.
TEST(WorkBudget, BulkStepsMatchSingleSteps) {
    BudgetReset reset;
    WorkBudget& b = work_budget();
    // The values 9, 10 and 11 sit just below, at and just above the largest bulk count, and 0
    // refuses the first step.
    for (uint64_t room : {0u, 1u, 5u, 9u, 10u, 11u, 40u}) {
        // Counting zero steps must succeed and leave the flag alone, even with no room left.
        for (uint64_t n : {0u, 1u, 10u}) {
            b.limit = b.steps + room;
            b.limit_hit = false;
            bool single = true;
            const uint64_t single_steps = steps_of([&] {
                // Stops at the first refusal, which is itself counted. With room for 5 and n of 10
                // this takes 6 steps, so the bulk form must also report 6 and not 10.
                for (uint64_t i = 0; i < n && single; ++i) single = count_work_step();
            });
            const bool single_hit = b.limit_hit;
            // The single steps moved the running count, so the limit is set again from the new
            // position to give both forms equal room.
            b.limit = b.steps + room;
            b.limit_hit = false;
            bool bulk = true;
            const uint64_t bulk_steps = steps_of([&] { bulk = count_work_steps(n); });
            EXPECT_EQ(bulk, single) << room << " " << n;
            EXPECT_EQ(bulk_steps, single_steps) << room << " " << n;
            EXPECT_EQ(b.limit_hit, single_hit) << room << " " << n;
        }
    }
    // A deadline that has passed is found within a bulk count too.
    b.limit = kNoWorkLimit;
    b.limit_hit = false;
    set_work_deadline(std::chrono::steady_clock::now() - std::chrono::seconds(1));
    // Spans several check intervals, so the clock is due for a look whatever the count stood at
    // before.
    EXPECT_FALSE(count_work_steps(3 * kDeadlineCheckInterval));
    EXPECT_TRUE(work_deadline_passed());
}

TEST(WorkBudget, ScopedLimitFollowsTheResolveProtocol) {
    BudgetReset reset;
    {
        ScopedWorkLimit scope(5);
        for (int k = 0; k < 5; ++k) ASSERT_TRUE(op_add(I(k), I(1)).ok());
        EXPECT_FALSE(scope.cut_short());
        EXPECT_FALSE(op_add(I(1), I(1)).ok());
        EXPECT_TRUE(scope.cut_short());
        // Five steps were granted, and the sixth was counted although it was refused.
        EXPECT_EQ(scope.used(), 6u);
    }
    // Leaving the scope puts the earlier limit back and clears the flag, so work can go on.
    EXPECT_EQ(work_budget().limit, kNoWorkLimit);
    EXPECT_FALSE(work_budget().limit_hit);
    EXPECT_TRUE(op_add(I(1), I(1)).ok());
    // A huge allowance saturates instead of wrapping.
    ScopedWorkLimit wide(kNoWorkLimit - 1);
    EXPECT_EQ(work_budget().limit, kNoWorkLimit);
}

TEST(WorkBudget, DeadlineStopsALongLoop) {
    BudgetReset reset;
    set_work_deadline_after(std::chrono::milliseconds(20));
    PyValue acc = F(0.0);
    uint64_t done = 0;
    // Starts as a different error, so a loop that ran to its end would fail the checks on kind and
    // message.
    PyError stop = other_error("loop ended without the deadline");
    // The bound is far more than 20 milliseconds of work, so in practice only the deadline ends
    // the loop.
    for (uint64_t k = 0; k < 100000000000ull; ++k) {
        PyResult r = op_add(acc, F(1.0));
        if (!r.ok()) {
            stop = r.error();
            break;
        }
        acc = r.take();
        ++done;
    }
    EXPECT_EQ(stop.kind, ErrKind::Unsupported);
    EXPECT_EQ(stop.msg, "work limit");
    EXPECT_TRUE(work_budget().limit_hit);
    EXPECT_TRUE(work_deadline_passed());
    // A deadline still in the future must let work through.
    EXPECT_GT(done, 0u);
    // Refused from then on, until the deadline is cleared.
    EXPECT_FALSE(op_add(I(1), I(1)).ok());
    clear_work_deadline();
    work_budget().limit_hit = false;
    EXPECT_TRUE(op_add(I(1), I(1)).ok());
}

TEST(WorkBudget, PassedDeadlineStopsTheNextStep) {
    BudgetReset reset;
    // One operation is enough here: a deadline already in the past is noticed at the very next
    // step, not after a whole check interval.
    set_work_deadline(std::chrono::steady_clock::now() - std::chrono::seconds(1));
    PyOr<bool> r = op_lt(I(1), I(2));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().msg, "work limit");
}

TEST(WorkBudget, FarDeadlineChangesNothing) {
    BudgetReset reset;
    set_work_deadline_after(std::chrono::hours(1));
    // Runs long enough for the clock to be consulted while the deadline is still an hour away.
    for (int k = 0; k < 3 * static_cast<int>(kDeadlineCheckInterval); ++k) ASSERT_TRUE(op_add(I(k), I(1)).ok());
    EXPECT_FALSE(work_budget().limit_hit);
}

TEST(WorkBudget, ThreadsKeepSeparateBudgets) {
    BudgetReset reset;
    work_budget().limit = work_budget().steps;  // this thread is out of steps
    // The starting values are the reverse of the expected ones, so a worker that wrote nothing
    // would fail the checks.
    uint64_t other_start = 1, other_end = 0;
    bool other_ok = false, other_hit = true;
    std::thread t([&] {
        other_start = work_budget().steps;
        other_ok = true;
        // After one failure the && skips further additions, so the step count would also fall
        // short of 1000.
        for (int k = 0; k < 1000; ++k) other_ok = other_ok && op_add(I(k), I(1)).ok();
        other_end = work_budget().steps;
        other_hit = work_budget().limit_hit;
    });
    t.join();
    // A new thread begins at zero steps and without a limit, whatever this thread has used.
    EXPECT_EQ(other_start, 0u);
    EXPECT_EQ(other_end, 1000u);
    EXPECT_TRUE(other_ok);
    EXPECT_FALSE(other_hit);
    // The worker's success did not lift the limit set on this thread.
    EXPECT_FALSE(op_add(I(1), I(1)).ok());
}

}  // namespace
}  // namespace qv
