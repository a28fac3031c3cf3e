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

// The drawing half of a sweep, given its sorted points and slow values.
std::optional<FigureContent> sweep_chart(const PlanContext& ctx, const SweepCandidate& c,
                                         const std::vector<SweepPoint>& points, const std::vector<double>& slow);

std::optional<FigureContent> sweep_figure(FigureBudget& budget, const PlanContext& ctx, const SweepCandidate& c,
                                          std::size_t n);

std::optional<FigureContent> grid_figure(FigureBudget& budget, const PlanContext& ctx, const SweepCandidate& first,
                                         const SweepCandidate& second);

}  // namespace qv
