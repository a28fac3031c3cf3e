/*
 * Holds the rarely taken side of the work budget: deciding steps that cross the limit or reach a
 * clock check, and setting or clearing those bounds. State lives in the thread's own
 * tls_work_budget, so a bound set on one thread does not affect another.
 */
#include "runtime/budget.h"

namespace qv {

namespace {

int64_t now_ns() noexcept {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

namespace detail {

bool count_work_step_slow() noexcept {
    WorkBudget& b = tls_work_budget;
    // With a deadline set at 5000 steps, the clock is read at step 5001 and, if time remains, next
    // at 7049.
    if (b.deadline_set && b.steps >= b.clock_check_at) {
        // Once passed, the deadline stays passed: every later step lands here
        // (clock_check_at is 0) and is refused without reading the clock.
        if (!b.deadline_passed && now_ns() >= b.deadline_ns) b.deadline_passed = true;
        if (b.deadline_passed) {
            b.clock_check_at = 0;
            b.limit_hit = true;
            return false;
        }
        b.clock_check_at = b.steps + kDeadlineCheckInterval;
    }
    if (b.steps > b.limit) {
        b.limit_hit = true;
        return false;
    }
    return true;
}

}  // namespace detail

PyError work_limit_error() { return unsupported("work limit"); }

void set_work_deadline(std::chrono::steady_clock::time_point when) noexcept {
    WorkBudget& b = tls_work_budget;
    b.deadline_set = true;
    b.deadline_passed = false;
    b.deadline_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
    b.clock_check_at = b.steps + 1;
}

void set_work_deadline_after(std::chrono::nanoseconds from_now) noexcept {
    set_work_deadline(std::chrono::steady_clock::now() + from_now);
}

void clear_work_deadline() noexcept {
    WorkBudget& b = tls_work_budget;
    b.deadline_set = false;
    b.deadline_passed = false;
    b.clock_check_at = kNoWorkLimit;
}

ScopedWorkLimit::ScopedWorkLimit(uint64_t allowance) noexcept : start_(tls_work_budget.steps) {
    WorkBudget& b = tls_work_budget;
    // Starting at 100 steps, an allowance of 50 gives a limit of 150, and step 151 is refused. The
    // subtraction avoids the wrap that start_ + allowance could produce.
    b.limit = allowance > kNoWorkLimit - start_ ? kNoWorkLimit : start_ + allowance;
    b.limit_hit = false;
}

// A deadline is left in place, so it can still refuse steps after the scope ends.
ScopedWorkLimit::~ScopedWorkLimit() {
    WorkBudget& b = tls_work_budget;
    b.limit = kNoWorkLimit;
    b.limit_hit = false;
}

}  // namespace qv
