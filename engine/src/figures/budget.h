// Re-solving within the figure budget: a cap on solves and a step allowance
// derived from the cost of one solve, capped for the whole plan. Only these
// decide what a plan probes, sweeps and draws, so the figures of a request
// are the same on a quiet machine and a busy one. The wall clock is a safety
// net far beyond what the steps allow: each limited re-solve runs under the
// thread's step limit and a work deadline at the net, so a solve whose steps
// undercount its work cannot run away.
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
// The wall-clock safety net of a plan, from its start.
inline constexpr int64_t kFigureWallMicros = 2000000;
// The cost allowance of a whole plan, in steps. Steps run at about 50 to
// 1000 a microsecond, so a plan stays near a quarter of a second even where
// they are slowest.
inline constexpr uint64_t kFigurePlanSteps = 16000000;
// Steps charged per byte of the request's inputs to every solve: reading and
// coercing the inputs is work that the step counter does not see.
inline constexpr uint64_t kFigureStepsPerInputByte = 10;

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
    // Steps charged to every solve for reading its inputs.
    uint64_t input_steps = 0;
    // Diagnostics: how far the slowest limited solve ran past the wall clock
    // of the plan (microseconds; 0 when none did).
    int64_t worst_overrun_us = 0;
};

// The steps charged to a solve for reading these inputs.
uint64_t input_reading_steps(const std::vector<NamedInput>& inputs);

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
