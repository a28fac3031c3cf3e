// The per-thread work budget: a step counter that bounds script arithmetic.
//
// Each `+`, `-`, `*`, `/`, `<` and `<=` of the runtime counts one step before
// it looks at its operands. A caller that wants to bound a computation sets
// `limit` (an absolute value of `steps`) and reads `limit_hit` afterwards;
// loops that do not go through those operators tick the budget themselves
// with count_work_step().
//
// An optional deadline on the monotonic clock is checked every few thousand
// counted steps (never on every step, so the fast path stays one increment
// and two comparisons); once it has passed, every counted step is refused
// exactly as for the step limit until the deadline is cleared.
#pragma once

#include <chrono>
#include <cstdint>

#include "runtime/value.h"

namespace qv {

inline constexpr uint64_t kNoWorkLimit = ~uint64_t{0};
// Counted steps between two readings of the clock while a deadline is set.
inline constexpr uint64_t kDeadlineCheckInterval = 2048;

struct WorkBudget {
    uint64_t steps = 0;             // counted operations started on this thread
    uint64_t limit = kNoWorkLimit;  // the highest `steps` still allowed
    bool limit_hit = false;         // an operation was refused

    // Deadline state: use set_work_deadline / clear_work_deadline.
    bool deadline_set = false;
    bool deadline_passed = false;
    uint64_t clock_check_at = kNoWorkLimit;  // `steps` value at which the clock is read next
    int64_t deadline_ns = 0;                 // steady_clock, nanoseconds since its epoch
};

// Constant-initialised, so access compiles to a plain thread-pointer offset.
inline thread_local constinit WorkBudget tls_work_budget{};

inline WorkBudget& work_budget() noexcept { return tls_work_budget; }

namespace detail {
// Decides a step that passed the limit or reached a clock check.
bool count_work_step_slow() noexcept;
}

// Counts one step. False means the step is refused: `limit_hit` is set and the
// caller fails with work_limit_error(). The increment stays either way.
inline bool count_work_step() noexcept {
    WorkBudget& b = tls_work_budget;
    const uint64_t s = ++b.steps;
    if (s > b.limit || s >= b.clock_check_at) [[unlikely]] return detail::count_work_step_slow();
    return true;
}

// n steps at once: what n calls of count_work_step() give, the last one
// decided exactly where a limit or a clock check falls among them.
inline bool count_work_steps(uint64_t n) noexcept {
    WorkBudget& b = tls_work_budget;
    const uint64_t s = b.steps + n;
    if (s <= b.limit && s < b.clock_check_at) [[likely]] {
        b.steps = s;
        return true;
    }
    for (uint64_t i = 0; i < n; ++i)
        if (!count_work_step()) return false;
    return true;
}

// Unsupported "work limit".
PyError work_limit_error();

// Sets the thread's deadline; the first counted step after this reads the
// clock, so an already-passed deadline stops the very next operation.
void set_work_deadline(std::chrono::steady_clock::time_point when) noexcept;
void set_work_deadline_after(std::chrono::nanoseconds from_now) noexcept;
// Removes the deadline and forgets that it passed.
void clear_work_deadline() noexcept;
// Whether a counted step found the deadline passed since it was set.
inline bool work_deadline_passed() noexcept { return tls_work_budget.deadline_passed; }

// The figure generator's re-solve protocol in one object: limits the steps of
// this thread to `allowance` more (saturating) and clears `limit_hit`; on
// destruction restores an unlimited budget. `used()` and `cut_short()` read
// the outcome.
class ScopedWorkLimit {
public:
    explicit ScopedWorkLimit(uint64_t allowance) noexcept;
    ~ScopedWorkLimit();
    ScopedWorkLimit(const ScopedWorkLimit&) = delete;
    ScopedWorkLimit& operator=(const ScopedWorkLimit&) = delete;
    uint64_t used() const noexcept { return tls_work_budget.steps - start_; }
    bool cut_short() const noexcept { return tls_work_budget.limit_hit; }

private:
    uint64_t start_;
};

}  // namespace qv
