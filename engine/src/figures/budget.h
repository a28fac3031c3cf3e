// Re-solving within the figure budget: a cap on solves, a step allowance
// derived from the cost of one solve, and 250 ms of wall time from the start
// of the plan. Each limited re-solve runs under the thread's step limit and a
// work deadline at the plan's end, so one slow solve cannot run past it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "figures/records.h"
#include "model/answer.h"
#include "model/pack.h"

namespace qv {

inline constexpr uint64_t kFigureMaxSolves = 400;
inline constexpr int64_t kFigureWallMicros = 250000;

struct FigureBudget {
    std::optional<double> ms;  // the caller's own solve time, finite and > 0
    bool measured = false;
    uint64_t base_steps = 0;
    std::chrono::steady_clock::time_point start;
    const Model* model = nullptr;
    std::string key;
    std::optional<std::string> target;
    uint64_t solves = 0;
    uint64_t solve_cap = kFigureMaxSolves;
    uint64_t limited_steps = 0;
    uint64_t limited_solves = 0;
    uint64_t steps_used = 0;
    bool limit_hit = false;
    // Diagnostics: how far the slowest limited solve ran past the wall clock
    // of the plan (microseconds; 0 when none did).
    int64_t worst_overrun_us = 0;
};

// The solve cap of a request's "budget": absent 400, 0 gives 1, above 400 gives 400.
uint64_t figure_solve_cap(std::optional<uint64_t> budget) noexcept;

FigureBudget make_figure_budget(const Model& model, std::string key, std::optional<std::string> target,
                                std::optional<double> ms, std::optional<uint64_t> budget,
                                std::chrono::steady_clock::time_point start);

// Derived values.
uint64_t step_allowance(const FigureBudget& b) noexcept;
uint64_t effective_solve_cap(const FigureBudget& b) noexcept;
int64_t elapsed_micros(const FigureBudget& b) noexcept;
// The three checks solve_within_budget makes before it solves.
bool budget_admits_solve(const FigureBudget& b) noexcept;

// One re-solve; an answer only when admitted, not cut short and SOLVED.
std::optional<Answer> solve_within_budget(FigureBudget& b, const std::vector<NamedInput>& inputs);
// How many further re-solves the budget admits.
uint64_t budget_remaining(const FigureBudget& b) noexcept;

// The named values of an answer as the figures read them.
std::vector<FigureValue> answer_values(const Model& model, std::string_view key, const Answer& answer);

}  // namespace qv
