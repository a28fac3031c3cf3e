// Sweeps: which input values are worth varying (collected and probed once
// per plan), over which range and at which values, the sampled sweep chart
// and the grid over two inputs.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "figures/budget.h"
#include "figures/records.h"

namespace qv {

// Every input value that could be varied, merged and capped (before probing).
std::vector<SweepCandidate> collect_candidates(const PlanContext& ctx, uint64_t remaining);
// Collects, probes and orders the candidates worth sweeping, best first.
std::vector<SweepCandidate> sweep_candidates(FigureBudget& budget, const PlanContext& ctx);

std::pair<double, double> sweep_range(const SweepCandidate& c);
std::vector<double> sweep_values(const SweepCandidate& c, std::size_t n);
std::vector<double> even_sample(const std::vector<double>& xs, std::size_t n);
// 0, n - 1, then the midpoints of the gaps breadth first.
std::vector<std::size_t> refinement_order(std::size_t n);

// One sampled value of a sweep.
struct SweepPoint {
    std::vector<std::pair<bool, double>> series;
    double x = 0.0;
    std::optional<std::string> text;
    bool valid() const noexcept;
};

// A sweep shows a shape unless most of its points admit no answer and too
// few are left to trace one (a count swept through fractions: 7 dots of 55).
inline constexpr std::size_t kShapePoints = 16;
bool sweep_shows_shape(std::size_t valid, std::size_t in_range) noexcept;

// The drawing half of a sweep, given its sorted points and slow values.
// `sparse`, when given, tells whether the sweep was left out for showing no shape.
std::optional<FigureContent> sweep_chart(const PlanContext& ctx, const SweepCandidate& c,
                                         const std::vector<SweepPoint>& points, const std::vector<double>& slow,
                                         bool* sparse = nullptr);

std::optional<FigureContent> sweep_figure(FigureBudget& budget, const PlanContext& ctx, const SweepCandidate& c,
                                          std::size_t n, bool* sparse = nullptr);

std::optional<FigureContent> grid_figure(FigureBudget& budget, const PlanContext& ctx, const SweepCandidate& first,
                                         const SweepCandidate& second);

// The user's complex outputs as dots, with their paths as the first
// candidate sweeps.
std::optional<FigureContent> roots_figure(FigureBudget& budget, const PlanContext& ctx,
                                          const std::vector<SweepCandidate>& candidates);

}  // namespace qv
