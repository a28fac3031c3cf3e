// The figure generator's entry points: plan and draw the figures of one
// solved compute request.
//
// figures_json is what the desktop's figure bridge calls on the worker
// thread that just ran the compute step: it takes the compute request text
// itself (members "key", "inputs" as an object or an array of pairs,
// optional "target", and for tools optional "budget" and "ms") and gives the
// figure list text, a compact JSON array of at most 4 objects, each
// {"slug":...,"title":...,"svg":...,"caption":...} in that member order.
// When the calling thread's last-answer cell holds the answer of the same
// request (same key, inputs and target, byte for byte) that answer is used
// and the user's inputs are not solved again. It never fails: a request that
// does not parse or does not solve gives "[]". The work is bounded by the
// plan's budget (at most 400 re-solves and a step allowance; a wall clock of
// 2 s only as a safety net), so the same request gives the same figures
// however busy the machine is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/records.h"
#include "model/answer.h"
#include "model/pack.h"

namespace qv {

// An answer handed to the planner with the runtime steps its solve took.
struct GivenAnswer {
    Answer answer;
    uint64_t steps = 0;
};

// The figures of one request, in the order they were made (0 to 4).
// `ms` is the time of the caller's own solve (used only when finite and
// above 0); `budget` caps the re-solves (absent: 400; 0 gives 1; above 400
// gives 400). Runs entirely on the calling thread; never fails.
std::vector<Figure> plan_figures(const Model& model, std::string_view key, const std::vector<NamedInput>& inputs,
                                 const std::optional<std::string>& target, std::optional<double> ms,
                                 std::optional<uint64_t> budget, std::optional<GivenAnswer> given);

// The series an answer's sweeps plot, first the one the mark and the title
// speak of: the primary number with up to two more of its unit, an
// interval's limit with the estimate and the other limit, or the entries of
// a short list.
std::vector<SeriesRef> plan_series(const std::vector<FigureValue>& values, const std::string& primary);

// The figure list text of one request text (see above).
std::string figures_json(const Model& model, std::string_view request_text);

// What the calling thread's last plan spent: its re-solves, its wall time,
// and how far its slowest re-solve ran past the plan's safety net (0 when none
// did). For tests and benchmarks.
struct PlanStats {
    uint64_t solves = 0;
    int64_t elapsed_us = 0;
    int64_t worst_overrun_us = 0;
};
const PlanStats& last_plan_stats() noexcept;

// Sweep sizes from the re-solves the budget still admits: the first sweep
// (at most 41 points) and a further one (at most 29; 0 when under 5).
uint64_t first_sweep_points(uint64_t remaining) noexcept;
uint64_t further_sweep_points(uint64_t remaining) noexcept;

// The answer summary written on every chart (at most 64 characters): the
// headline value, joined by a semicolon and two blanks to the next value's
// statement when both fit.
std::string plan_summary(const std::vector<FigureValue>& values, const std::string& primary,
                         const std::vector<SeriesRef>& series);
// " Your inputs: {}." naming the first 8 inputs, each value cut to 28 characters.
std::string plan_input_note(const std::vector<NamedInput>& inputs);

// The figure list as JSON text: members slug, title, svg, caption.
std::string figure_list_json(const std::vector<Figure>& figures);

}  // namespace qv
