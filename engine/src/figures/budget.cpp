// Re-solving within the figure budget.
#include "figures/budget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "json/json.h"
#include "model/solve.h"
#include "runtime/budget.h"

namespace qv {

namespace {

constexpr uint64_t kMaxU64 = std::numeric_limits<uint64_t>::max();

// The saturating helpers stick at the largest or smallest value. A wrapped sum would turn a huge
// cost into a small one and let further solves in.
uint64_t sat_add(uint64_t a, uint64_t b) noexcept { return a > kMaxU64 - b ? kMaxU64 : a + b; }
// The limit is tested by division before multiplying, so the product cannot wrap; the zero test
// also keeps b out of the divisor.
uint64_t sat_mul(uint64_t a, uint64_t b) noexcept {
    if (a == 0 || b == 0) return 0;
    return a > kMaxU64 / b ? kMaxU64 : a * b;
}
uint64_t sat_sub(uint64_t a, uint64_t b) noexcept { return a > b ? a - b : 0; }

// Casting a double outside the range of uint64_t is undefined, so both ends are caught first. The
// literal rounds to 2^64, hence >= and not >.
uint64_t double_to_u64(double x) noexcept {
    if (!(x > 0.0)) return 0;  // negative or NaN
    if (x >= 18446744073709551615.0) return kMaxU64;
    return static_cast<uint64_t>(x);
}

// Sets the plan's deadline on the thread for one solve and puts back
// whatever deadline the caller had.
class PlanDeadline {
public:
    // The caller's deadline must be read before set_work_deadline replaces it.
    explicit PlanDeadline(std::chrono::steady_clock::time_point when) noexcept {
        WorkBudget& w = work_budget();
        had_ = w.deadline_set;
        old_ns_ = w.deadline_ns;
        set_work_deadline(when);
    }
    // Clearing comes first, so a thread that had no deadline before is left without one.
    ~PlanDeadline() {
        clear_work_deadline();
        if (had_) set_work_deadline(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(old_ns_)));
    }
    PlanDeadline(const PlanDeadline&) = delete;
    PlanDeadline& operator=(const PlanDeadline&) = delete;

private:
    bool had_ = false;
    int64_t old_ns_ = 0;
};

std::chrono::steady_clock::time_point plan_deadline(const FigureBudget& b) {
    return b.start + std::chrono::microseconds(kFigureWallMicros);
}

void note_overrun(FigureBudget& b) noexcept {
    const int64_t over = elapsed_micros(b) - kFigureWallMicros;
    if (over > b.worst_overrun_us) b.worst_overrun_us = over;
}

}  // namespace

// A number such as x = 3 counts 1 byte for its symbol and 8 for its value, so 90 steps. JSON
// values are written out just to learn their length.
uint64_t input_reading_steps(const std::vector<NamedInput>& inputs) {
    uint64_t bytes = 0;
    for (const NamedInput& in : inputs) {
        bytes = sat_add(bytes, in.symbol.size());
        switch (in.value.kind()) {
            case InputValue::Kind::Text: bytes = sat_add(bytes, in.value.as_text().size()); break;
            case InputValue::Kind::Json: bytes = sat_add(bytes, json::write(in.value.as_json()).size()); break;
            default: bytes = sat_add(bytes, 8); break;
        }
    }
    return sat_mul(bytes, kFigureStepsPerInputByte);
}

uint64_t figure_solve_cap(std::optional<uint64_t> budget) noexcept {
    if (!budget) return kFigureMaxSolves;
    if (*budget == 0) return 1;
    return std::min<uint64_t>(*budget, kFigureMaxSolves);
}

// A solve time that is absent, infinite, NaN or not positive leaves ms empty, because
// step_allowance divides by it. input_steps is not set here and stays 0 until it is assigned.
FigureBudget make_figure_budget(const Model& model, std::string key, std::optional<std::string> target,
                                std::optional<double> ms, std::optional<uint64_t> budget,
                                std::chrono::steady_clock::time_point start) {
    FigureBudget b;
    if (ms && std::isfinite(*ms) && *ms > 0.0) b.ms = *ms;
    b.start = start;
    b.model = &model;
    b.key = std::move(key);
    b.target = std::move(target);
    b.solve_cap = figure_solve_cap(budget);
    return b;
}

// With a known solve time the allowance is what about 450 ms would buy, at most 400 solves: 9 ms
// and 10000 base steps give 50 * 10000 = 500000. Without one it is 1.5 times the cost of all
// capped solves: 2000 * 400 * 1.5 = 1200000. Before the measuring solve base_steps is 0 and so is
// the allowance, so callers look at `measured` first.
uint64_t step_allowance(const FigureBudget& b) noexcept {
    const uint64_t a = b.ms ? double_to_u64(std::min(450.0 / *b.ms, 400.0) * static_cast<double>(b.base_steps))
                            : sat_mul(sat_mul(b.base_steps, b.solve_cap), 3) / 2;
    return std::min(a, kFigurePlanSteps);
}

// For a costly model with a known solve time the request's own cap gives way to 400, and the step
// allowance does the limiting.
uint64_t effective_solve_cap(const FigureBudget& b) noexcept {
    if (b.ms && b.measured && b.base_steps >= 20000) return kFigureMaxSolves;
    return b.solve_cap;
}

int64_t elapsed_micros(const FigureBudget& b) noexcept {
    const auto d = std::chrono::steady_clock::now() - b.start;
    const int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(d).count();
    return us < 0 ? 0 : us;
}

bool budget_admits_solve(const FigureBudget& b) noexcept {
    if (b.solves >= effective_solve_cap(b)) return false;
    if (b.measured && !(step_allowance(b) > b.steps_used)) return false;
    return elapsed_micros(b) < kFigureWallMicros;
}

// limit_hit is reset before the admission test, so after an empty result it tells a solve that was
// cut short (true) from one that was refused or not solved (false).
std::optional<Answer> solve_within_budget(FigureBudget& b, const std::vector<NamedInput>& inputs) {
    b.limit_hit = false;
    if (!budget_admits_solve(b)) return std::nullopt;
    b.solves += 1;
    WorkBudget& w = work_budget();
    // The thread's step counter runs on across solves, so a cost is the difference from this
    // reading.
    const uint64_t c0 = w.steps;
    Answer answer;
    if (!b.measured) {
        // The measuring solve: the user's own answer, so neither a step limit
        // nor the clock cuts it short.
        answer = solve(*b.model, b.key, inputs, b.target);
        w.limit_hit = false;
        // The floor of 2000 keeps a trivial model from getting an allowance too small to draw
        // anything with.
        b.base_steps = std::max<uint64_t>(sat_add(w.steps - c0, b.input_steps), 2000);
        b.steps_used = b.base_steps;
        b.measured = true;
    } else {
        const uint64_t allowance = step_allowance(b);
        const uint64_t room = sat_sub(allowance, b.steps_used);
        // One solve may take 1.5 times the measured cost or an eighth of the allowance, whichever
        // is more, but no more than what is left. With base 20000, cap 10 and no solve time the
        // allowance is 300000 and the limit max(30000, 37500) = 37500.
        uint64_t limit = std::max(sat_add(b.base_steps, b.base_steps / 2), allowance / 8);
        limit = std::min(limit, room);
        if (limit == 0) limit = 1;
        bool hit = false;
        {
            ScopedWorkLimit scoped(limit);
            PlanDeadline deadline(plan_deadline(b));
            answer = solve(*b.model, b.key, inputs, b.target);
            // Read while both guards are alive: leaving the block puts the caller's deadline back,
            // and the test would then ask about the wrong one.
            hit = scoped.cut_short() || work_deadline_passed();
        }
        const uint64_t s = sat_add(w.steps - c0, b.input_steps);
        // Charged before the result is judged, so a solve that was cut short or not solved still
        // uses up the plan.
        b.steps_used = sat_add(b.steps_used, s);
        b.limited_steps = sat_add(b.limited_steps, s);
        b.limited_solves += 1;
        b.limit_hit = hit;
        if (hit) {
            note_overrun(b);
            return std::nullopt;
        }
    }
    if (answer.outcome != kSolved) return std::nullopt;
    return answer;
}

// The steps left are divided by the average cost of the limited solves, or by the base cost until
// there is one: 280000 left at 35000 each admits 8 more, if the solve cap allows as many.
uint64_t budget_remaining(const FigureBudget& b) noexcept {
    uint64_t room = sat_sub(effective_solve_cap(b), b.solves);
    if (b.measured) {
        const uint64_t average = b.limited_solves != 0 ? std::max<uint64_t>(b.limited_steps / b.limited_solves, 1)
                                                       : std::max<uint64_t>(b.base_steps, 1);
        room = std::min(room, sat_sub(step_allowance(b), b.steps_used) / average);
    }
    // The clock only ends a plan that has run past its safety net; it never
    // sizes one.
    if (elapsed_micros(b) >= kFigureWallMicros) return 0;
    return room;
}

// A procedure gives one entry per answer value, with the meaning of the first output of the same
// name. Any other key gives at most one entry, from the answer's single value; its meaning stays
// empty when no formula symbol matches.
std::vector<FigureValue> answer_values(const Model& model, std::string_view key, const Answer& answer) {
    std::vector<FigureValue> out;
    if (const Procedure* p = find_procedure(model.pack, key)) {
        out.reserve(answer.values.size());
        for (const AnswerValue& v : answer.values) {
            FigureValue f{v.name, v.unit, "", v.value};
            for (const ProcedureOutput& o : p->outputs) {
                if (o.symbol == v.name) {
                    f.meaning = o.meaning;
                    break;
                }
            }
            out.push_back(std::move(f));
        }
        return out;
    }
    if (!answer.value) return out;
    FigureValue f;
    f.name = answer.target.value_or("");
    if (const Formula* formula = find_formula(model.pack, key)) {
        for (const FormulaSymbol& s : formula->symbols) {
            if (s.name == f.name) {
                f.meaning = s.desc;
                break;
            }
        }
    }
    f.unit = answer.unit.value_or("");
    f.value = json::Value::from_double(*answer.value);
    out.push_back(std::move(f));
    return out;
}

}  // namespace qv
