// The planner, the re-solve budget and the figure kinds, on a small model
// whose native solver the tests control.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "compute/last_answer.h"
#include "compute/solve_json.h"
#include "figures/answer_figures.h"
#include "figures/budget.h"
#include "figures/charts.h"
#include "figures/figures.h"
#include "figures/sweep.h"
#include "figures/texts.h"
#include "json/json.h"
#include "model/pack.h"
#include "model/solve.h"
#include "runtime/budget.h"

namespace qv {
namespace {

// Every procedure here is answered by native() below, so a key, input or output symbol changed in
// one place must be changed in the other. The meanings are not decoration: titles and captions are
// built from them, so "the power value" becomes "The power value as x varies" in the expected
// strings. The choices of alt come in the order in which the choice chart's caption lists them.
constexpr std::string_view kDoc = R"json({
"model": "figure-test", "distribution": "figure-test", "version": "0.1.0",
"kinds": {"number": {"dim": ["0","0","0","0","0","0","0","0"], "unit": "1"},
          "mass": {"dim": ["1","0","0","0","0","0","0","0"], "unit": "kg"}},
"relations": [], "labels": {}, "terms": {"context": {}, "implied": {}}, "forms": [],
"procedures": [
 {"key": "fig_power", "name": "Power", "method": "y = x^2", "primary": "y", "native": true,
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "the base value"},
             {"symbol": "alt", "kind": "number", "meaning": "the alternative", "type": "choice",
              "choices": ["two-sided", "greater", "less"], "required": false}],
  "outputs": [{"symbol": "y", "kind": "number", "meaning": "the power value"},
              {"symbol": "p", "kind": "number", "meaning": "p-value"},
              {"symbol": "decision", "kind": "number", "meaning": "the decision"}]},
 {"key": "fig_two", "name": "Two inputs", "method": "y = x^2 + z", "primary": "y", "native": true,
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "the first value"},
             {"symbol": "z", "kind": "number", "meaning": "the second value"}],
  "outputs": [{"symbol": "y", "kind": "number", "meaning": "the total"},
              {"symbol": "decision", "kind": "number", "meaning": "the decision"}]},
 {"key": "fig_step", "name": "Step", "method": "a step at 5", "primary": "y", "native": true,
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "the position"}],
  "outputs": [{"symbol": "y", "kind": "number", "meaning": "the level"}]},
 {"key": "fig_band", "name": "Band", "method": "x^2 on a narrow band", "primary": "y", "native": true,
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "the position"}],
  "outputs": [{"symbol": "y", "kind": "number", "meaning": "the square"}]},
 {"key": "fig_slow", "name": "Slow", "method": "count", "primary": "t", "native": true,
  "inputs": [{"symbol": "n", "kind": "number", "meaning": "how long", "type": "integer"}],
  "outputs": [{"symbol": "t", "kind": "number", "meaning": "the total"}]},
 {"key": "fig_regress", "name": "Regression", "method": "least squares", "primary": "r2", "native": true,
  "inputs": [{"symbol": "X", "kind": "number", "meaning": "predictors", "type": "matrix"},
             {"symbol": "y", "kind": "number", "meaning": "response", "type": "vector"}],
  "outputs": [{"symbol": "r2", "kind": "number", "meaning": "R squared"},
              {"symbol": "coef", "kind": "number", "meaning": "coefficients"},
              {"symbol": "cov", "kind": "number", "meaning": "covariance matrix"}]}
]})json";

// Counts native solver calls across the whole test program. A test that checks it must set it to 0
// first, since earlier tests leave their calls in it.
int g_calls = 0;

json::Value num(double x) { return json::Value::from_double(x); }

// Stands in for a pack's native solver and picks the formula by key. Each branch is shaped to
// provoke one behaviour of the planner: a smooth curve, a second input, a jump, a narrow range of
// answers, a countable cost, or matrix outputs. The output order matters too, because
// answer_values() hands the values on in that order.
ProcedureAnswer native(std::string_view key, const ProcedureInputs& in) {
    ++g_calls;
    if (key == "fig_power") {
        const double x = in.at("x").as_number();
        double f = 1;
        // A missing alt counts as "two-sided", factor 1. With x = 2 the three choices give y = 4,
        // 8 and 12, which the choice chart's caption quotes.
        if (auto it = in.find("alt"); it != in.end()) f = it->second.as_text() == "greater" ? 2 : it->second.as_text() == "less" ? 3 : 1;
        // The one refusal of this procedure. Tests use x = -1 to get a request that is read
        // correctly but has no answer.
        if (x < 0) return ProcedureAnswer::invalid_input("x must not be negative");
        // The p output, 1 / (1 + x), appears as 0.3333 in the summary for x = 2. The decision
        // turns only above 3, so x = 3 still gives "keep".
        return ProcedureAnswer::solved({{"y", num(x * x * f)}, {"p", num(1 / (1 + x))},
                                        {"decision", json::Value(x > 3 ? "reject" : "keep")}},
                                       0.0);
    }
    if (key == "fig_two") {
        const double x = in.at("x").as_number(), z = in.at("z").as_number();
        // The decision depends on the sum of both inputs, so its border runs diagonally through a
        // grid over x and z. The tests' pair 2 and 1 sums to exactly 3 and therefore gives "keep",
        // right at the border.
        return ProcedureAnswer::solved({{"y", num(x * x + z)}, {"decision", json::Value(x + z > 3 ? "reject" : "keep")}},
                                       0.0);
    }
    // Flat on both sides of the jump: from x = 1 a probe sees no change at all until it tries a
    // value of 5 or more.
    if (key == "fig_step") return ProcedureAnswer::solved({{"y", num(in.at("x").as_number() >= 5 ? 2 : 1)}}, 0.0);
    if (key == "fig_band") {
        const double x = in.at("x").as_number();
        // Answers exist only from 0.99 to 1.01, so a coarse sweep around x = 1 can step right over
        // them and has to refine.
        if (x < 0.99 || x > 1.01) return ProcedureAnswer::invalid_input("x is off the band");
        return ProcedureAnswer::solved({{"y", num(x * x)}}, 0.0);
    }
    if (key == "fig_slow") {
        const int64_t n = in.at("n").as_integer();
        double t = 0;
        // Costs 100,000 counted steps per unit of n, which lets a test choose its cost exactly: n
        // = 1 takes 100,000 steps and n = 200 takes 20,000,000.
        for (int64_t i = 0; i < n * 100000; ++i) {
            // A false return means that the step limit or the deadline was reached. The loop must
            // stop there and give no answer; without this check no limit could cut the solve
            // short.
            if (!count_work_step()) return ProcedureAnswer::invalid_input("work limit");
            t += 1;
        }
        return ProcedureAnswer::solved({{"t", num(t)}}, 0.0);
    }
    if (key == "fig_regress") {
        // The inputs are ignored and the result is fixed, so the figures depend only on the
        // shapes: a list of two coefficients and a symmetric 2 x 2 matrix. The matrix also holds a
        // negative entry and, having two columns, can be read as two points in the plane.
        json::Value coef = json::Value::array();
        coef.push_back(1.5);
        coef.push_back(-0.25);
        json::Value cov = json::Value::array();
        json::Value r1 = json::Value::array(), r2 = json::Value::array();
        r1.push_back(1.0), r1.push_back(0.5), r2.push_back(0.5), r2.push_back(-2.0);
        cov.push_back(r1);
        cov.push_back(r2);
        return ProcedureAnswer::solved({{"r2", num(0.9)}, {"coef", coef}, {"cov", cov}}, 0.0);
    }
    return ProcedureAnswer::not_handled();
}

// Loads the pack once, on first use, and keeps it until the program ends. Other helpers rely on
// that lifetime: context_of() stores pointers to the procedure inputs declared inside this model's
// pack. A pack that does not load throws, so a broken document shows as an exception with the
// loader's message.
const Model& model() {
    static const Model m = [] {
        TextResult<Model> r = load_pack(kDoc);
        if (!r.ok()) throw std::runtime_error(r.error());
        Model out = r.take();
        out.native = native;
        return out;
    }();
    return m;
}

// Builds inputs as text, numbers included, just as a request would carry them, and keeps the given
// order. Captions that end in "Your inputs: ..." depend on that order.
std::vector<NamedInput> ins(std::initializer_list<std::pair<const char*, const char*>> xs) {
    std::vector<NamedInput> out;
    for (const auto& [k, v] : xs) out.push_back(NamedInput{k, InputValue::text(v)});
    return out;
}

// Counts the matches of a regular expression that do not overlap. The tests use it on SVG text to
// count drawn elements, so their patterns often include the next attribute or a closing quote to
// keep a class such as qvp-b from also matching qvp-b2 or qvp-b4.
std::size_t count(const std::string& s, const std::string& re) {
    std::regex r(re);
    return static_cast<std::size_t>(std::distance(std::sregex_iterator(s.begin(), s.end(), r), std::sregex_iterator()));
}

// A budget whose clock starts now and which has measured nothing yet, so its first solve is the
// measuring one. Tests move b.start backwards to pretend that time has passed, instead of
// sleeping.
FigureBudget fresh(std::string key, std::optional<double> ms = std::nullopt, std::optional<uint64_t> cap = std::nullopt) {
    return make_figure_budget(model(), std::move(key), std::nullopt, ms, cap, std::chrono::steady_clock::now());
}

// Pins the numbers derived from the measured cost of one solve. The fields are set by hand,
// without any solve, and each expectation builds on the assignments before it, so the order of the
// lines matters.
TEST(Budget, DerivedValues) {
    FigureBudget b = fresh("fig_power");
    EXPECT_EQ(budget_remaining(b), 400u);
    b.measured = true;
    b.base_steps = 2000;
    // Without a time in ms the allowance is 600 times the base cost: 2000 steps give 1,200,000,
    // and the 20,000 further down give 12,000,000.
    EXPECT_EQ(step_allowance(b), 1200000u);
    b.ms = 4.5;
    // A time in ms changes the multiple: 4.5 ms gives 100 times the base cost, and the 0.5 ms that
    // follows gives 400 times.
    EXPECT_EQ(step_allowance(b), 200000u);
    b.ms = 0.5;
    EXPECT_EQ(step_allowance(b), 800000u);
    b.base_steps = 20000;
    b.solve_cap = 3;
    // From 20,000 base steps up, the cap of 3 is replaced by 400. One step less, at 19,999, the
    // cap of 3 holds, so the two assertions sit on either side of the limit.
    EXPECT_EQ(effective_solve_cap(b), 400u);
    b.base_steps = 19999;
    EXPECT_EQ(effective_solve_cap(b), 3u);
    // A requested cap is kept within 1 to 400. Zero becomes 1, which leaves room for the measuring
    // solve, and no request at all means the full 400.
    EXPECT_EQ(figure_solve_cap(0), 1u);
    EXPECT_EQ(figure_solve_cap(1000), 400u);
    EXPECT_EQ(figure_solve_cap(std::nullopt), 400u);
    // The largest 64-bit count would wrap to a small number if it were simply multiplied. The ms
    // field has to be cleared first, because a set time selects another multiple.
    b.base_steps = ~uint64_t{0};
    b.ms.reset();
    EXPECT_EQ(step_allowance(b), kFigurePlanSteps);  // saturates, then the plan's cap
    b.base_steps = 20000;
    b.solve_cap = 400;
    EXPECT_EQ(step_allowance(b), 12000000u);  // below the cap
    // Here 600 times 30,000 would be 18,000,000, which is cut to the plan's cap. Together with the
    // case before it this places the cap above 12,000,000 and at no more than 18,000,000.
    b.base_steps = 30000;
    EXPECT_EQ(step_allowance(b), kFigurePlanSteps);
    // Reading the inputs is charged to every solve, ten steps a byte.
    EXPECT_EQ(input_reading_steps(ins({{"x", "1, 2, 3"}, {"alt", "less"}})), 10u * (1 + 7 + 3 + 4));
}

// The clock never sizes a plan: below the safety net the remaining solves
// depend on the steps alone, so a busy machine draws the same figures.
TEST(Budget, RemainingSolvesIgnoreTheClockBelowTheSafetyNet) {
    // Sets up the state after ten solves: the measuring one of 2000 steps and nine limited ones
    // that cost 4000 each, so 38,000 steps are used.
    FigureBudget b = fresh("fig_power");
    b.measured = true;
    b.base_steps = 2000;
    b.steps_used = 2000;
    b.solves = 10;
    b.limited_solves = 9;
    b.limited_steps = 9 * 4000;
    b.steps_used += 9 * 4000;
    // Two bounds compete. The solve cap leaves 400 - 10 = 390, while the steps left, 1,162,000,
    // pay for 290 more solves at the average of 4000. The smaller, 290, must win.
    const uint64_t expected = std::min<uint64_t>(390, (1200000 - 38000) / 4000);
    EXPECT_EQ(budget_remaining(b), expected);
    // A second before the net: wide enough that a stalled, loaded machine
    // still checks before the net, which is what this test is about.
    b.start -= std::chrono::microseconds(kFigureWallMicros - 1000000);
    EXPECT_EQ(budget_remaining(b), expected);
    EXPECT_TRUE(budget_admits_solve(b));
    // The clock now stands half a second past the net, and the count drops straight to 0 instead
    // of shrinking gradually.
    b.start -= std::chrono::milliseconds(1500);
    EXPECT_EQ(budget_remaining(b), 0u);
}

// The user's own answer is never cut short: the measuring solve runs
// without a step limit and without the clock, even close to the net.
TEST(Budget, MeasuringSolveIsNotCutByTheClock) {
    FigureBudget b = fresh("fig_slow");
    b.start -= std::chrono::microseconds(kFigureWallMicros - 10000);  // the net is 10 ms away
    // With n = 1000 the solver takes 100,000,000 counted steps, far more than the whole plan may
    // spend, and outlasts the 10 ms that are left. An answer here shows that neither limit was
    // applied to the measuring solve.
    std::optional<Answer> a = solve_within_budget(b, ins({{"n", "1000"}}));  // some 60 ms here
    ASSERT_TRUE(a);
    EXPECT_FALSE(b.limit_hit);
    // The full cost must be recorded even though it exceeds the plan, because everything later is
    // sized from it.
    EXPECT_GE(b.base_steps, 100000000u);
}

// An answer whose one solve costs more than the whole plan may spend still
// gets a figure of its own values, without any re-solve.
TEST(Planner, SlowAnswerStillGetsItsValuesSideBySide) {
    g_calls = 0;
    const std::vector<Figure> figs = plan_figures(model(), "fig_slow", ins({{"n", "200"}}), std::nullopt,
                                                  std::nullopt, std::nullopt, std::nullopt);
    // Only the measuring solve may run: its 20,000,000 steps are already more than the plan's cap,
    // so no re-solve is affordable.
    EXPECT_EQ(g_calls, 1);
    ASSERT_EQ(figs.size(), 1u);
    // The total is n times 100,000, and the caption must write it in full, not in exponent form.
    EXPECT_NE(figs[0].caption.find("t (the total) = 20000000"), std::string::npos) << figs[0].caption;
}

TEST(Budget, MeasuringThenLimitedSolves) {
    // The requested cap of 0 is raised to 1, so the first solve is admitted and the second, with x
    // = 3, is refused before it runs.
    FigureBudget b = fresh("fig_power", std::nullopt, 0);
    ASSERT_TRUE(solve_within_budget(b, ins({{"x", "2"}})));
    EXPECT_TRUE(b.measured);
    // The measured cost is 2000 steps although this solver counts none of its own, so even the
    // cheapest answer has a base cost from which an allowance can be derived.
    EXPECT_EQ(b.base_steps, 2000u);
    EXPECT_FALSE(solve_within_budget(b, ins({{"x", "3"}})));  // "budget" 0 admits one solve
    // An unsolved measuring solve still measures.
    FigureBudget c = fresh("fig_power");
    // x = -1 is refused by the solver, so no answer comes back. The cost is still known, and the
    // next solve on this budget would be a limited one.
    EXPECT_FALSE(solve_within_budget(c, ins({{"x", "-1"}})));
    EXPECT_TRUE(c.measured);
    // The limited solve that reaches its limit: no answer, the flag, its steps counted.
    FigureBudget s = fresh("fig_slow");
    // Marking the budget as measured by hand skips the measuring solve, so the next call already
    // runs under a step limit. With a base cost of 2000 that limit is 150,000 steps.
    s.measured = true;
    s.base_steps = 2000;
    s.steps_used = 2000;
    // n = 5 would need 500,000 steps and is stopped at the limit. The steps spent in vain are
    // still added to steps_used, otherwise a series of values that are too slow would cost the
    // plan nothing.
    EXPECT_FALSE(solve_within_budget(s, ins({{"n", "5"}})));
    EXPECT_TRUE(s.limit_hit);
    EXPECT_GE(s.steps_used, 2000u + 150000u);
    // The runtime's work budget is shared state outside the figure budget. After a limited solve
    // its limit and its flag must be back at their resting values, or the next ordinary solve
    // would be cut short.
    EXPECT_EQ(work_budget().limit, kNoWorkLimit);
    EXPECT_FALSE(work_budget().limit_hit);
    // n = 1 needs 100,000 steps and fits. The flag describes the latest solve only, so a success
    // clears what the stopped one had set.
    EXPECT_TRUE(solve_within_budget(s, ins({{"n", "1"}})));
    EXPECT_FALSE(s.limit_hit);
}

// A re-solve whose steps undercount its work stops at the plan's safety net:
// the runtime's deadline is set around every limited solve, and a hit is a
// slow value.
TEST(Budget, DeadlineStopsALongResolve) {
    FigureBudget s = fresh("fig_slow");
    s.measured = true;
    s.base_steps = uint64_t{1} << 50;  // the limit is the plan's whole allowance, some 10 ms here
    s.start -= std::chrono::microseconds(kFigureWallMicros - 1000);  // the net is 1 ms away
    const auto t0 = std::chrono::steady_clock::now();
    // This n asks for ten million million steps, so the solve can only come back by being stopped.
    // The bound of five seconds is generous so that a loaded machine does not fail the test.
    EXPECT_FALSE(solve_within_budget(s, ins({{"n", "100000000"}})));
    const auto spent = std::chrono::steady_clock::now() - t0;
    EXPECT_TRUE(s.limit_hit);
    EXPECT_LT(spent, std::chrono::seconds(5));
    // The deadline set for the solve must be gone afterwards, or it would stop unrelated work
    // later in the same process.
    EXPECT_FALSE(work_budget().deadline_set);
    EXPECT_EQ(budget_remaining(s), 0u);
    EXPECT_FALSE(solve_within_budget(s, ins({{"n", "1"}})));
    // The caller's own deadline survives a re-solve.
    set_work_deadline_after(std::chrono::hours(1));
    FigureBudget p = fresh("fig_power");
    solve_within_budget(p, ins({{"x", "1"}}));
    EXPECT_TRUE(work_budget().deadline_set);
    clear_work_deadline();
}

// Values come back in the order of the solver's answer, y, p and decision, each joined with the
// meaning declared in the pack. Text values such as the decision are kept beside the numbers.
TEST(Budget, AnswerValues) {
    Answer a = solve(model(), "fig_power", ins({{"x", "2"}}), std::nullopt);
    std::vector<FigureValue> v = answer_values(model(), "fig_power", a);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].name, "y");
    EXPECT_EQ(v[0].meaning, "the power value");
    EXPECT_EQ(v[2].name, "decision");
}

TEST(Planner, SweepChoiceChartAndCaptions) {
    const std::vector<Figure> figs =
        plan_figures(model(), "fig_power", ins({{"x", "2"}, {"alt", "two-sided"}}), std::nullopt, std::nullopt,
                     std::nullopt, std::nullopt);
    ASSERT_GE(figs.size(), 2u);
    EXPECT_EQ(figs[0].slug, "fig-power-live-1");
    EXPECT_EQ(figs[0].title, "The power value as x varies");
    EXPECT_EQ(figs[1].title, "The power value for each choice of the alternative");
    // With x = 2 the square is 4 and the three factors give 4, 8 and 12. All choices are listed in
    // declared order, the user's own among them.
    EXPECT_EQ(figs[1].caption,
              "The power value for every choice of alt, every other input as you entered it (highlighted: your "
              "choice). two-sided: 4; greater: 8; less: 12. Your inputs: x = 2, alt = two-sided.");
    // One bar for the user's choice and two, in another class, for the rest. The trailing x in
    // each pattern ties the match to a bar that is drawn with a position.
    EXPECT_EQ(count(figs[1].svg, "<rect class=\"qvp-b\" x"), 1u);
    EXPECT_EQ(count(figs[1].svg, "<rect class=\"qvp-b4\" x"), 2u);
    // The summary: the headline and the next statement, joined by a semicolon and two blanks.
    EXPECT_NE(figs[0].svg.find(">y = 4;  p = 0.3333</text>"), std::string::npos);
    EXPECT_NE(figs[0].caption.find(" Marked: your x = 2 gives y = 4."), std::string::npos);
}

// Gives the sizes of the first and the further sweep for several numbers of remaining solves. At 5
// or 6 both sweeps may use up everything that is left; at 4 a further sweep is no longer started,
// while the first still takes all four.
TEST(Planner, SweepSizesFromTheRemainingBudget) {
    struct Case {
        uint64_t remaining, first, further;
    } cases[] = {{400, 41, 29}, {100, 40, 29}, {20, 9, 12}, {6, 6, 6}, {5, 5, 5}, {4, 4, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(first_sweep_points(c.remaining), c.first) << c.remaining;
        EXPECT_EQ(further_sweep_points(c.remaining), c.further) << c.remaining;
    }
}

// With the wall clock spent before the first sweep, figures that need no
// solve still appear.
TEST(Planner, SpentClockLeavesTheFiguresThatNeedNoSolve) {
    Answer a = solve(model(), "fig_power", ins({{"x", "2"}}), std::nullopt);
    ASSERT_EQ(a.outcome, "SOLVED");
    FigureBudget b = fresh("fig_power");
    b.start -= std::chrono::microseconds(kFigureWallMicros + 1000);
    EXPECT_EQ(budget_remaining(b), 0u);
    // This budget has measured nothing, yet even its measuring solve is refused, because the clock
    // is checked before a solve starts. The earlier test on the measuring solve covers the other
    // half: once started, it is not interrupted.
    EXPECT_FALSE(solve_within_budget(b, ins({{"x", "3"}})));
    EXPECT_EQ(b.solves, 0u);
}

// Three ways to have nothing to draw: inputs the solver refuses, a key the pack does not have, and
// a request that is not JSON. Each ends in an empty list, never in an error, and the JSON form of
// that is "[]".
TEST(Planner, NoFiguresWithoutAnAnswer) {
    EXPECT_TRUE(plan_figures(model(), "fig_power", ins({{"x", "-1"}}), std::nullopt, std::nullopt, std::nullopt,
                             std::nullopt)
                    .empty());
    EXPECT_TRUE(plan_figures(model(), "no_such", {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt).empty());
    EXPECT_EQ(figures_json(model(), "not json"), "[]");
}

TEST(Planner, HandedAnswerIsUsedAndTheJsonOrder) {
    const std::string request = R"({"op":"figures","key":"fig_power","inputs":{"x":"2"}})";
    // Solving the request first leaves its answer in the last-answer cache, where figures_json()
    // looks before it solves again.
    ASSERT_EQ(json::parse(solve_json(model(), request)).value().get("outcome").as_string(), "SOLVED");
    // Replace the cached answer's y: the figures must show the cached one.
    LastAnswer entry{last_answer_peek()->key, answer_clone(last_answer_peek()->answer), 100};
    for (AnswerValue& v : entry.answer.values)
        if (v.name == "y") v.value = json::Value(99.0);
    last_answer_store(std::move(entry));
    json::ParseResult list = json::parse(figures_json(model(), request));
    ASSERT_TRUE(list.ok());
    ASSERT_GE(list.value().size(), 1u);
    const json::Value& f = list.value().at(0);
    ASSERT_EQ(f.members().size(), 4u);
    EXPECT_EQ(f.members()[0].key, "slug");
    EXPECT_EQ(f.members()[1].key, "title");
    EXPECT_EQ(f.members()[2].key, "svg");
    EXPECT_EQ(f.members()[3].key, "caption");
    EXPECT_NE(f.get("svg").as_string().find("y = 99"), std::string_view::npos);
    EXPECT_NE(last_answer_peek(), nullptr);  // left in place
    // Another request (inputs in another text) solves again.
    json::ParseResult other = json::parse(figures_json(model(), R"({"key":"fig_power","inputs":{"x":"2.0"}})"));
    EXPECT_EQ(other.value().at(0).get("svg").as_string().find("y = 99"), std::string_view::npos);
    // The cache outlives this test, so the altered answer has to be removed before another test
    // asks for the same request.
    last_answer_clear();
}

TEST(Planner, BudgetCapsTheSolves) {
    g_calls = 0;
    plan_figures(model(), "fig_power", ins({{"x", "2"}, {"alt", "less"}}), std::nullopt, std::nullopt, 5, std::nullopt);
    // The cap counts the measuring solve too: g_calls rises with every native call, so the user's
    // own answer and all the re-solves together must stay within five.
    EXPECT_LE(g_calls, 5);
}

TEST(Figures, PlaneHeatMapAndSeries) {
    const std::vector<Figure> figs = plan_figures(
        model(), "fig_regress", ins({{"X", "1 2; 2 1; 3 4; 4 3; 5 6; 6 5"}, {"y", "1, 2, 3, 4, 5, 6"}}), std::nullopt,
        std::nullopt, std::nullopt, std::nullopt);
    std::vector<std::string> titles;
    for (const Figure& f : figs) titles.push_back(f.title);
    ASSERT_GE(figs.size(), 2u);
    // Both pointers refer to elements of figs, which stays unchanged for the rest of the test.
    const Figure* plane = nullptr;
    const Figure* heat = nullptr;
    for (const Figure& f : figs) {
        if (f.title == "The points of X in the plane") plane = &f;
        if (f.title == "The computed covariance matrix (2 x 2)") heat = &f;
    }
    // The plane is required, while the heat map may lose its place to another figure. Its caption
    // is therefore checked only when it was drawn.
    ASSERT_NE(plane, nullptr) << ::testing::PrintToString(titles);
    // Six labels are more than four colours and a legend can name: one
    // colour, and each dot marked with its label.
    EXPECT_EQ(plane->caption.rfind("The 6 rows of X as points (first column across, second up), each marked with its y. Squares: cov (2 points). Your", 0), 0u) << plane->caption;
    EXPECT_EQ(count(plane->svg, "<circle class=\"qvp-d\" "), 6u);
    EXPECT_EQ(count(plane->svg, "<circle class=\"qvp-d[234]\" "), 0u);
    EXPECT_EQ(count(plane->svg, "<text class=\"qvp-vt\" [^>]*>[1-6]</text>"), 6u);
    EXPECT_EQ(plane->svg.find("class=\"qvp-lt\""), std::string::npos);  // no legend
    EXPECT_TRUE(heat == nullptr || heat->caption.rfind("Each cell is one entry of cov for your inputs", 0) == 0);
}

// Checks which numeric answers are drawn together as series for a given primary output, and in
// which order. An estimate goes between its limits wherever it stands among the values, while
// margins, critical values and degrees of freedom stay out.
TEST(Planner, SeriesOfAnIntervalShowBothLimitsAndTheEstimate) {
    struct Val {
        const char* name;
        const char* unit;
        double value;
    };
    struct Case {
        const char* what;
        std::vector<Val> values;
        const char* primary;
        std::vector<std::string> want;
    } cases[] = {
        {"a t interval: the mean after the limits, at their midpoint",
         {{"lower", "", 11.62}, {"upper", "", 17.04}, {"mean", "", 14.33}, {"margin_of_error", "", 2.71},
          {"critical_value", "", 2.776}, {"df", "", 4}},
         "lower", {"lower", "mean", "upper"}},
        {"an interval from summaries: no estimate among the values, the margin is none",
         {{"lower", "", 8}, {"upper", "", 12}, {"margin_of_error", "", 2}, {"critical_value", "", 2.776}},
         "lower", {"lower", "upper"}},
        {"a proportion's interval: the estimate before the limits",
         {{"proportion", "", 0.45}, {"lower", "", 0.35}, {"upper", "", 0.55}, {"margin_of_error", "", 0.1}},
         "lower", {"lower", "proportion", "upper"}},
        {"a variance's interval, with the standard deviation's limits after",
         {{"variance", "", 2.5}, {"lower", "", 1.1}, {"upper", "", 9.3}, {"sd_lower", "", 1.05}, {"sd_upper", "", 3.05}},
         "lower", {"lower", "variance", "upper"}},
        {"fences: the upper one names the lower one",
         {{"lower_fence", "", -1}, {"upper_fence", "", 9}, {"q1", "", 2.75}, {"q3", "", 5.25}},
         "upper_fence", {"upper_fence", "lower_fence"}},
        {"no limit: a probability alone", {{"p_value", "", 0.03}, {"statistic", "", 2.1}}, "p_value", {"p_value"}},
        {"a unit: the kin of that unit within a factor of 30",
         {{"mass", "kg", 10}, {"other", "kg", 20}, {"far", "kg", 400}, {"length", "m", 10}}, "mass",
         {"mass", "other"}},
    };
    for (const Case& c : cases) {
        std::vector<FigureValue> values;
        for (const Val& v : c.values) values.push_back(FigureValue{v.name, v.unit, "", json::Value(v.value)});
        std::vector<std::string> got;
        for (const SeriesRef& r : plan_series(values, c.primary)) got.push_back(r.name);
        EXPECT_EQ(got, c.want) << c.what;
    }
}

TEST(Figures, SeriesAgainstAndEntries) {
    PlanContext ctx;
    json::Value x = json::Value::array(), fit = json::Value::array();
    for (double v : {1, 2, 3, 4, 5}) x.push_back(v);
    for (double v : {1.5, 2.5, 2.9, 4.1, 5.2}) fit.push_back(v);
    // Only the answer's values are filled in, with no inputs and no primary. The list named x
    // supplies the horizontal positions for the other list of equal length.
    ctx.values = {{"x", "", "", x}, {"fit", "", "", fit}};
    auto f = series_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->caption, "The computed fit plotted against x (5 points, from your inputs).");
    EXPECT_EQ(f->title, "Fit against x");  // a one-letter symbol keeps its case
    EXPECT_EQ(count(f->body, "<circle class=\"qvp-d\""), 5u);
    // Grid and axis lines share the class of the stems. The two lookaheads leave out lines that
    // start at the left edge, 96, or at the top edge, 44, so that only the five stems are counted.
    EXPECT_EQ(count(f->body, "<line class=\"qvp-g\" x1=\"(?!96\")[0-9.]+\" y1=\"(?!44\")"), 5u);  // stems
    EXPECT_EQ(count(f->body, "<path class=\"qvp-c\""), 0u);  // whole-number x: no line between the stems
    {
        json::Value xf = json::Value::array();
        // A single fraction, 1.5, is enough to make x count as continuous, so that the line
        // between the points appears.
        for (double v : {1.5, 2.0, 3.0, 4.0, 5.0}) xf.push_back(v);
        ctx.values = {{"x", "", "", xf}, {"fit", "", "", fit}};
        f = series_figure(ctx);
        ASSERT_TRUE(f);
        EXPECT_EQ(count(f->body, "<path class=\"qvp-c\""), 1u);  // x between whole numbers: the line joins them
        ctx.values = {{"x", "", "", x}, {"fit", "", "", fit}};
    }
    // A list that only falls or only rises within 0..1 (a survival curve, a
    // cumulative probability) holds each value until the next x: steps from
    // its level before the first x, never slopes.
    struct StepCase {
        std::vector<double> y;
        bool steps;
        const char* start;  // the first point of the path, when steps
    } step_cases[] = {
        {{0.9, 0.7, 0.7, 0.4, 0.1}, true, "1"},
        {{0.1, 0.3, 0.6, 0.6, 1.0}, true, "0"},
        {{0.9, 0.7, 0.8, 0.4, 0.1}, false, ""},  // turns back: not a step curve
        {{0.5, 0.5, 0.5, 0.5, 0.5}, false, ""},  // constant
        {{1.5, 1.2, 0.9, 0.4, 0.1}, false, ""},  // beyond 1
        {{0.5, 0.3, 0.2, 0.1, -0.1}, false, ""}, // below 0
    };
    for (const StepCase& c : step_cases) {
        json::Value ys = json::Value::array();
        for (double v : c.y) ys.push_back(v);
        ctx.values = {{"time", "", "", x}, {"surv", "", "survival", ys}};
        f = series_figure(ctx);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->caption.find("as steps") != std::string::npos, c.steps) << f->caption;
        if (!c.steps) continue;
        EXPECT_EQ(count(f->body, "<circle class=\"qvp-d\""), 5u);
        // Each x takes two path points (the level before and after it), plus
        // the start and the end: horizontal and vertical segments only.
        std::smatch m;
        ASSERT_TRUE(std::regex_search(f->body, m, std::regex("<path class=\"qvp-c\" d=\"([^\"]*)\"")));
        const std::string d = m[1];
        std::vector<std::pair<double, double>> pts;
        const std::regex pt("[ML]([-0-9.]+),([-0-9.]+)");
        for (auto it = std::sregex_iterator(d.begin(), d.end(), pt); it != std::sregex_iterator(); ++it)
            pts.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
        // Five x values with two points each, plus the start and the end, make 12.
        ASSERT_EQ(pts.size(), 12u);
        for (std::size_t i = 1; i < pts.size(); ++i)
            EXPECT_TRUE(pts[i].first == pts[i - 1].first || pts[i].second == pts[i - 1].second) << d;
        // The y axis runs from -0.06 to 1.06: 1 sits at 56.5 and 0 at 265.5.
        EXPECT_NEAR(pts.front().second, std::string(c.start) == "1" ? 56.5 : 265.5, 0.1) << d;
    }
    json::Value twelve = json::Value::array();
    for (int i = 1; i <= 12; ++i) twelve.push_back(i * 1.5);
    ctx.values = {{"m", "", "group means", twelve}};
    f = series_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The computed group means");
    // A long list is cut after eight entries. The 12 before the dots is the eighth value, 8 times
    // 1.5; the last entry would be 18.
    EXPECT_EQ(f->caption,
              "Every entry of m as computed for your inputs (12 entries: 1.5, 3, 4.5, 6, 7.5, 9, 10.5, 12, ...).");
    // An empty list has no points to scale an axis by, so there is no figure at all.
    ctx.values = {{"m", "", "", json::Value::array()}};
    EXPECT_FALSE(series_figure(ctx));
}

TEST(Figures, SideBySideAndRecords) {
    PlanContext ctx;
    ctx.values = {{"t", "", "t statistic", json::Value(2.5)},
                  {"p_value", "", "", json::Value(0.03)},
                  {"df", "", "", json::Value(9.0)}};
    // Unitless answers are unlike (a statistic, a p-value, a count): a panel
    // each, on its own scale, none vanishing beside the others.
    auto f = side_by_side_figure(ctx, 2);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The computed values, each on its own scale");
    EXPECT_EQ(f->caption, "The answers for your inputs, each against its own scale (0 to 1 for a value of at most 1 in "
                          "size, else 0 to a round number at or above it): t (t statistic) = 2.5; p_value (p_value) = "
                          "0.03; df (df) = 9.");
    EXPECT_EQ(count(f->body, "<rect class=\"qvp-b\""), 3u);
    EXPECT_EQ(count(f->body, "<rect class=\"qvp-s4\""), 3u);
    // Each bar fills its track as far as its value reaches its scale's end:
    // 2.5 of 2.5, 0.03 of 1, 9 of 10 (tracks of 218 units).
    {
        std::vector<double> heights;
        const std::regex bar("<rect class=\"qvp-b\" x=\"[0-9.]+\" y=\"[0-9.]+\" width=\"[0-9.]+\" height=\"([0-9.]+)\"");
        for (auto it = std::sregex_iterator(f->body.begin(), f->body.end(), bar); it != std::sregex_iterator(); ++it)
            heights.push_back(std::stod((*it)[1]));
        ASSERT_EQ(heights.size(), 3u);
        // The three fills are 2.5 / 2.5 = 1, 0.03 / 1 and 9 / 10 of the track, so 218, 6.54 and
        // 196.2 units. A shared axis would have left the p-value almost invisible beside the 9.
        EXPECT_NEAR(heights[0], 218.0, 0.1);
        EXPECT_NEAR(heights[1], 0.03 * 218.0, 0.1);
        EXPECT_NEAR(heights[2], 0.9 * 218.0, 0.1);
    }
    EXPECT_NE(f->body.find(">p_value</text>"), std::string::npos);  // names whole, never cut
    // Which answers share one axis: a unit that names one, and none under a
    // twentieth of the largest.
    struct Shared {
        const char* unit;
        double a, b;
        bool one_axis;
    } shared[] = {
        {"kg", 1.0, 19.0, true},  {"kg", 1.0, 21.0, false}, {"kg", -3.0, 5.0, true},
        {"", 1.0, 2.0, false},    {"1", 1.0, 2.0, false},   {"kg", 0.0, 0.0, true},
    };
    for (const Shared& c : shared) {
        ctx.values = {{"a", c.unit, "", json::Value(c.a)}, {"b", c.unit, "", json::Value(c.b)}};
        f = side_by_side_figure(ctx, 2);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->title == "The computed values side by side", c.one_axis) << c.unit << " " << c.a << " " << c.b;
    }
    // A long name wraps between its words under its panel.
    ctx.values = {{"exact_p_value", "", "", json::Value(0.035)}, {"odds_ratio", "", "", json::Value(20.0)}};
    f = side_by_side_figure(ctx, 2);
    ASSERT_TRUE(f);
    EXPECT_NE(f->body.find(">exact_p_value<"), std::string::npos);
    EXPECT_NE(f->body.find(">odds_ratio<"), std::string::npos);
    // Two units with two values each. The axis is labelled with kg, the unit of the first value.
    ctx.values = {{"a", "kg", "", json::Value(1.0)}, {"b", "m", "", json::Value(1.0)},
                  {"c", "kg", "", json::Value(2.0)}, {"d", "m", "", json::Value(2.0)}};
    f = side_by_side_figure(ctx, 2);
    EXPECT_NE(f->body.find(">Value (kg)<"), std::string::npos);
    ctx.values = {{"mean", "", "sample mean", json::Value(1.0)}};
    EXPECT_FALSE(side_by_side_figure(ctx, 2));
    f = side_by_side_figure(ctx, 1);
    EXPECT_EQ(f->title, "The computed sample mean");
    EXPECT_EQ(f->caption.substr(0, 10), "The answer");

    json::Value rec = json::Value::object();
    rec.append("alpha", 1.0);
    rec.append("beta", 2.5);
    // A text field inside the record: the caption must list the two numbers and leave this one
    // out.
    rec.append("name", "x");
    ctx.values = {{"parts", "", "", rec}};
    f = record_values_figure(ctx, 2);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->caption, "Parts for your inputs: alpha 1, beta 2.5.");
    json::Value cx = json::Value::object();
    cx.append("re", 1.0);
    cx.append("im", 2.0);
    ctx.values = {{"z", "", "", cx}};
    // A record of re and im is a complex number, not a list of quantities. It is refused even when
    // one value would be enough, and roots_figure() draws it instead.
    EXPECT_FALSE(record_values_figure(ctx, 1));
}

TEST(Figures, HeatMapTitleAndSize) {
    PlanContext ctx;
    json::Value m = json::Value::array();
    for (int i = 0; i < 3; ++i) {
        json::Value r = json::Value::array();
        for (int k = 0; k < 3; ++k) r.push_back(i == k ? 1.0 : 0.25);
        m.push_back(r);
    }
    json::Value one = json::Value::array();
    json::Value row = json::Value::array();
    row.push_back(1.0);
    one.push_back(row);
    // Three candidates, of which only the last may be drawn: a 3 x 3 matrix called edges, a matrix
    // of a single cell, and the one described as a correlation matrix. The caption must name corr,
    // although an equal matrix stands before it.
    ctx.values = {{"edges", "", "", m}, {"tiny", "", "", one}, {"corr", "", "Correlation matrix", m}};
    auto f = matrix_heat_map_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The computed correlation matrix (3 x 3)");
    EXPECT_EQ(f->caption, "Each cell is one entry of corr for your inputs (row by row; shade by size and sign).");
}

// The caption of a sweep with all five pieces, and its title.
TEST(Figures, SweepCaptionPieces) {
    PlanContext ctx;
    ctx.values = {{"y", "", "the power value", json::Value(4.0)}, {"decision", "", "The decision", json::Value("keep")}};
    SweepCandidate c;
    c.symbol = "x";
    c.label = "the base value";
    c.unit = "kg";
    c.value = 2;
    c.series = {series_output("y")};
    c.text_output = "decision";
    // Builds one swept point. Without a y the point stands for a value at which the inputs admit
    // no answer, which is different from a slow value: slow ones are passed to sweep_chart() in a
    // list of their own.
    auto pt = [](double x, std::optional<double> y, std::optional<std::string> t) {
        SweepPoint p;
        p.x = x;
        p.series = {{y.has_value(), y.value_or(0)}};
        p.text = std::move(t);
        return p;
    };
    // Five points of which four are solved, so the caption says 4 solutions and 1 of 5 left out.
    // The slow value 3.5 is counted apart from both. The mark comes from the candidate's own
    // value, x = 2.
    std::vector<SweepPoint> pts = {pt(1, 1, "keep"), pt(1.5, std::nullopt, std::nullopt), pt(2, 4, "keep"),
                                   pt(3, 9, "reject"), pt(4, 16, "reject")};
    auto f = sweep_chart(ctx, c, pts, {3.5});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The power value as x varies");
    EXPECT_EQ(f->caption,
              "The power value as x runs from 1 to 4 kg, every other input as you entered it (4 solutions). Values in "
              "this range where the inputs admit no answer (1 of 5) are left out. 1 value that would take too long to "
              "compute here is left out. Marked: your x = 2 kg gives y = 4. Shaded by the decision: keep, reject.");
    EXPECT_NE(f->body.find(">The base value (kg)</text>"), std::string::npos);
    // Flat values and unchanging texts give nothing; a changing text alone gives bands only.
    std::vector<SweepPoint> flat = {pt(1, 4, "keep"), pt(2, 4, "keep"), pt(3, 4, "keep")};
    EXPECT_FALSE(sweep_chart(ctx, c, flat, {}));
    flat[2].text = "reject";
    f = sweep_chart(ctx, c, flat, {3.5, 4.0});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->body.find("<path"), std::string::npos);
    EXPECT_TRUE(f->caption.ends_with(" Shaded by the decision: keep, reject.")) << f->caption;
    EXPECT_EQ(f->caption.find("Marked"), std::string::npos);
    // Two slow values in range: the plural.
    f = sweep_chart(ctx, c, pts, {3.5, 3.75});
    EXPECT_NE(f->caption.find(" 2 values that would take too long to compute here are left out."), std::string::npos);
    // A continuous candidate needs 3 valid points, an integer one 2.
    EXPECT_FALSE(sweep_chart(ctx, c, {pt(1, 1, std::nullopt), pt(2, 4, std::nullopt)}, {}));
    // Whole numbers have nothing between them to be missed, so two solved points are enough once
    // the candidate is an integer.
    c.integer = true;
    EXPECT_TRUE(sweep_chart(ctx, c, {pt(1, 1, std::nullopt), pt(2, 4, std::nullopt)}, {}));
}

// A sweep mostly without answers is drawn only when enough points are left
// to show a shape: a count swept through fractions (7 of 55) is not.
TEST(Figures, SparseSweepsShowNoShape) {
    PlanContext ctx;
    ctx.values = {{"y", "", "the power value", json::Value(4.0)}};
    SweepCandidate c;
    c.symbol = "x";
    c.value = 0;
    c.series = {series_output("y")};
    const struct Case {
        std::size_t valid, points;
        bool drawn;
    } cases[] = {{7, 55, false}, {15, 55, false}, {16, 55, true}, {27, 55, true}, {15, 31, false}, {15, 30, true},
                 {5, 10, true},  {4, 10, false},  {3, 3, true}};
    for (const Case& k : cases) {
        std::vector<SweepPoint> pts(k.points);
        for (std::size_t i = 0; i < k.points; ++i) {
            pts[i].x = static_cast<double>(i);
            pts[i].series = {{false, 0.0}};
        }
        for (std::size_t j = 0; j < k.valid; ++j) {  // spread evenly, both ends answered
            // Integer arithmetic spreads the solved points from the first index to the last: 4 of
            // 10 gives 0, 3, 6 and 9. Every case has at least 2 solved points, so the divisor is
            // never 0.
            SweepPoint& p = pts[j * (k.points - 1) / (k.valid - 1)];
            p.series = {{true, p.x * p.x}};
        }
        // Starting from true means that a drawn chart has to write false itself; a flag left
        // untouched would fail the check.
        bool sparse = true;
        EXPECT_EQ(sweep_chart(ctx, c, pts, {}, &sparse).has_value(), k.drawn) << k.valid << " of " << k.points;
        EXPECT_EQ(sparse, !k.drawn) << k.valid << " of " << k.points;
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A context with one text input, s, and one text result. The declaration is static because the
// context holds only a pointer to it and is returned to the caller.
PlanContext text_context(const std::string& in, const std::string& out) {
    static ProcedureInput decl = [] {
        ProcedureInput d;
        d.symbol = "s";
        d.type = "text";
        return d;
    }();
    PlanContext ctx;
    ctx.inputs = {{"s", InputValue::text(in)}};
    InputInfo info;
    info.symbol = "s";
    info.type = "text";
    info.declaration = &decl;
    ctx.inputs_info = {info};
    ctx.values = {{"result", "", "", json::Value(out)}};
    return ctx;
}

TEST(Figures, LetterShifts) {
    // Upper and lower case are compared as the same letter, so a to B is a move of 1. The label
    // under the bar still shows both letters as written, "aB".
    auto f = letter_shift_figure(text_context("abc", "BCD"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "How far each letter of s moves");
    EXPECT_EQ(count(f->body, "<text class=\"qvp-bt\"[^>]*>1</text>"), 3u);
    EXPECT_NE(f->body.find(">aB</text>"), std::string::npos);
    EXPECT_NE(f->body.find(">cD</text>"), std::string::npos);
    // Moving from b back to a counts forward around the alphabet, 25 and not -1. The comma in the
    // result is skipped, so the letters still pair up.
    f = letter_shift_figure(text_context("b b", "a, a"));
    ASSERT_TRUE(f);
    EXPECT_NE(f->body.find(">25</text>"), std::string::npos);
    // An input that is not words gets no chart, whatever its letters.
    EXPECT_FALSE(letter_shift_figure(text_context("b, 1 b", "a a")));
    // One letter more than the chart holds: 40 bars are drawn and the caption says that the rest
    // was left out.
    f = letter_shift_figure(text_context(std::string(41, 'a'), std::string(41, 'b')));
    ASSERT_TRUE(f);
    EXPECT_EQ(count(f->body, "<rect class=\"qvp-b\""), 40u);
    EXPECT_TRUE(f->caption.ends_with(" (first 40 letters)."));
    // Two cases without a chart: letters that cannot be paired because the counts differ, and an
    // input below the 3 characters that make a word.
    EXPECT_FALSE(letter_shift_figure(text_context("abc", "ab")));
    EXPECT_FALSE(letter_shift_figure(text_context("a", "b")));
}

// Which request inputs read as words: declared text of 3 to 400 characters,
// each an ASCII letter, a blank or an alphabetic character from U+00AA up.
TEST(Figures, WordInputs) {
    const std::string letters400(400, 'a');
    const struct Case {
        std::string text;
        bool word;
    } cases[] = {
        {"ab", false},
        {"abc", true},
        {"attack at dawn", true},
        {"abc1", false},
        {"a-b", false},
        {"a\tbc", false},
        {"   ", true},
        {letters400, true},
        {letters400 + "a", false},
        {"stra\u00dfe \u00fcber", true},   // alphabetic beyond ASCII
        {"a\u00aab", true},                 // U+00AA itself is alphabetic
        {"a\u00a1b", false},                // below U+00AA: no letter
        {"a\u00d7b", false},                // from U+00AA up but not alphabetic
        {"\u03b1\u03b2\u03b3", true},
        {"(p or q) and not (p and q)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        PlanContext ctx = text_context(c.text, "x");
        EXPECT_EQ(word_inputs(ctx.inputs, ctx.inputs_info, 1).size(), c.word ? 1u : 0u) << c.text;
    }
    // A declared text whose value has no text form, or holds digits, is skipped;
    // an input not declared as text is skipped whatever it holds.
    PlanContext ctx = text_context("abc", "x");
    InputInfo num;
    num.symbol = "n";
    num.type = "number";
    InputInfo other = ctx.inputs_info[0];
    other.symbol = "t";
    InputInfo third = other;
    third.symbol = "u";
    ctx.inputs_info = {num, other, ctx.inputs_info[0], third};
    // The first two inputs must be passed over for different reasons: n holds letters but is
    // declared a number, and t is declared text but holds an integer.
    ctx.inputs = {{"n", InputValue::text("abc")},
                  {"t", InputValue::integer(123)},
                  {"s", InputValue::text("first")},
                  {"u", InputValue::text("second")}};
    // The last argument limits how many inputs are returned: 0 gives none, 1 stops at s, and 9
    // returns both that qualify.
    EXPECT_TRUE(word_inputs(ctx.inputs, ctx.inputs_info, 0).empty());
    std::vector<WordInput> one = word_inputs(ctx.inputs, ctx.inputs_info, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].symbol, "s");
    EXPECT_EQ(one[0].chars.size(), 5u);
    std::vector<WordInput> two = word_inputs(ctx.inputs, ctx.inputs_info, 9);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].text, "second");
}

// Picks at most the given number of prefix lengths, spread evenly from 1 to the full length. 10 in
// 4 steps by 9 / 3 = 3, giving 1, 4, 7, 10; 100 in 10 steps by 99 / 9 = 11. When only one is
// allowed, it is the full length.
TEST(Figures, PrefixLengths) {
    using V = std::vector<std::size_t>;
    EXPECT_EQ(prefix_lengths(5, 10), (V{1, 2, 3, 4, 5}));
    EXPECT_EQ(prefix_lengths(10, 1), (V{10}));
    EXPECT_EQ(prefix_lengths(10, 4), (V{1, 4, 7, 10}));
    EXPECT_EQ(prefix_lengths(3, 3), (V{1, 2, 3}));
    EXPECT_EQ(prefix_lengths(100, 10), (V{1, 12, 23, 34, 45, 56, 67, 78, 89, 100}));
    EXPECT_EQ(prefix_lengths(25, 12).size(), 12u);
}

TEST(Figures, PlaneVectors) {
    static ProcedureInput decl = [] {
        ProcedureInput d;
        d.symbol = "u";
        d.type = "vector";
        return d;
    }();
    PlanContext ctx;
    InputInfo info;
    info.symbol = "u";
    info.type = "vector";
    info.declaration = &decl;
    ctx.inputs_info = {info};
    ctx.inputs = {{"u", InputValue::text("3, 4")}};
    // Turns the input texts into the parsed form the figures use. It must be called again whenever
    // ctx.inputs changes, as it is further down; otherwise a figure would still show the old
    // numbers.
    read_plan_inputs(ctx);
    json::Value v = json::Value::array();
    v.push_back(1.0);
    v.push_back(2.0);
    ctx.values = {{"w", "", "", v}};
    auto f = plane_vectors_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The vectors in the plane");
    EXPECT_EQ(f->caption, "Each vector drawn from the origin: u = (3, 4), w = (1, 2) (answers drawn bold).");
    EXPECT_NE(f->body.find("<line class=\"qvp-c4\""), std::string::npos);
    EXPECT_NE(f->body.find("<circle class=\"qvp-d2\""), std::string::npos);
    ctx.values[0].unit = "m";  // another unit than the input's: only the answer's is left
    // A single vector is not enough for this figure, so losing the input's leaves nothing to draw.
    EXPECT_FALSE(plane_vectors_figure(ctx));
    ctx.values[0].unit = "";
    ctx.inputs = {{"u", InputValue::text("0, 0")}};
    read_plan_inputs(ctx);
    // The zero input cannot be drawn as an arrow, so a second answer is needed to reach two
    // vectors again. The zero one is named in the caption instead of vanishing silently.
    ctx.values.push_back(FigureValue{"z", "", "", v});
    f = plane_vectors_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->caption.ends_with(" Zero (not drawn): u.")) << f->caption;
}

// The points form: a matrix's rows as dots, a small second matrix as squares,
// a two-entry vector as a star, and a linear classifier's boundary w.x + b = 0
// across the frame. Both axes share one scale, so a boundary of slope -1
// through the box's centre (300, 161) runs corner to corner of a square.
TEST(Figures, PlanePointsBoundaryStarsAndSquares) {
    // Static because each InputInfo keeps a pointer into this vector, which is never changed after
    // it is built. The empty type of b stands for a plain number and is spelled out as "number"
    // below.
    static const std::vector<ProcedureInput> decls = [] {
        const std::pair<const char*, const char*> kinds[] = {
            {"X", "matrix"}, {"S", "matrix"}, {"w", "vector"}, {"p", "vector"}, {"b", ""}, {"g", "edges"}};
        std::vector<ProcedureInput> out;
        for (const auto& [symbol, type] : kinds) {
            ProcedureInput d;
            d.symbol = symbol;
            d.type = type;
            out.push_back(d);
        }
        return out;
    }();
    PlanContext ctx;
    for (const ProcedureInput& d : decls) {
        InputInfo i;
        i.symbol = d.symbol;
        i.type = d.type.empty() ? "number" : d.type;
        i.declaration = &d;
        ctx.inputs_info.push_back(i);
    }
    // Only w and b vary between the cases. A null b leaves the offset out of the request
    // altogether, which is not the same as an offset of 0.
    auto with = [](const char* w, const char* b) {
        std::vector<NamedInput> in = ins({{"X", "0 0; 2 0; 0 2; 2 2"}, {"S", "1 0; 1 2"}, {"w", w}, {"p", "1, 1"}});
        if (b) in.push_back(NamedInput{"b", InputValue::text(b)});
        return in;
    };
    // The boundary is x + y - 2 = 0, which passes through (1, 1), the middle of the four corner
    // points, and so through the centre of the plot.
    ctx.inputs = with("1, 1", "-2");
    read_plan_inputs(ctx);
    auto f = plane_points_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The points of X in the plane");
    EXPECT_EQ(f->caption, "The 4 rows of X as points (first column across, second up). Squares: S (2 points). "
                          "Star: p = (1, 1). Line: where w.x + b = 0.");
    // From the centre (300, 161) the line runs 204 units to each side, reaching x = 96 and 504.
    // With equal scales y changes by 204 as well, to -43 and 365, beyond the plot's own 44 to 278.
    // On the screen y grows downwards, so a slope of -1 descends to the right.
    EXPECT_NE(f->body.find("<line class=\"qvp-c4\" stroke-dasharray=\"6 4\" x1=\"96.0\" y1=\"-43.0\" x2=\"504.0\" "
                           "y2=\"365.0\"/>"),
              std::string::npos)
        << f->body;
    EXPECT_EQ(count(f->body, "<circle class=\"qvp-d\" [^>]*r=\"5\"/>"), 4u);
    EXPECT_EQ(count(f->body, "<rect class=\"qvp-k\" "), 2u);
    EXPECT_EQ(count(f->body, "<path class=\"qvp-m\" "), 1u);  // p only: w is the boundary's
    // Weights (1, 0): the upright line x = 1 through the centre, bottom to top.
    ctx.inputs = with("1, 0", "-1");
    read_plan_inputs(ctx);
    f = plane_points_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_NE(f->body.find("x1=\"300.0\" y1=\"278.0\" x2=\"300.0\" y2=\"44.0\"/>"), std::string::npos) << f->body;
    // No offset, or zero weights: no line, and w is still no star.
    for (auto [w, b] : {std::pair<const char*, const char*>{"1, 1", nullptr}, {"0, 0", "1"}}) {
        ctx.inputs = with(w, b);
        read_plan_inputs(ctx);
        f = plane_points_figure(ctx);
        ASSERT_TRUE(f) << w;
        EXPECT_EQ(f->body.find("stroke-dasharray"), std::string::npos) << w;
        EXPECT_EQ(f->caption.find("Line:"), std::string::npos) << w;
        EXPECT_EQ(count(f->body, "<path class=\"qvp-m\" "), 1u) << w;
    }
    // An edge list's model draws no points in the plane.
    ctx.inputs = with("1, 1", "-2");
    read_plan_inputs(ctx);
    // The edge list is added after a first reading, so the inputs are read again before the figure
    // sees it.
    ctx.inputs.push_back(NamedInput{"g", InputValue::text("a-b")});
    read_plan_inputs(ctx);
    EXPECT_FALSE(plane_points_figure(ctx));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(Figures, RootsInTheComplexPlane) {
    PlanContext ctx;
    json::Value z = json::Value::object();
    z.append("re", 0.5);
    z.append("im", -1.0);
    ctx.values = {{"z", "", "", z}};
    FigureBudget b = fresh("fig_power");
    // Needs only a complex value in the answer; the last argument is left empty here, and no path
    // is drawn.
    auto f = roots_figure(b, ctx, {});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The roots in the complex plane");
    EXPECT_EQ(f->caption, "Your inputs give z = 0.5 - 1i.");
    EXPECT_EQ(count(f->body, "<circle class=\"qvp-m\""), 1u);
    EXPECT_EQ(f->body.find("<path"), std::string::npos);
    ctx.values.push_back(FigureValue{"r", "", "the radius", json::Value(1.0)});
    f = roots_figure(b, ctx, {});
    // One more value, the radius, brings in the dashed unit circle as a reference. It is an
    // ordinary number and adds no dot.
    EXPECT_TRUE(f->caption.ends_with(" Dashed: the unit circle."));
    EXPECT_NE(f->body.find("stroke-dasharray=\"5 4\""), std::string::npos);
    // All roots at the origin: the dots sit at the centre of the plot area.
    json::Value o = json::Value::object();
    o.append("re", 0.0);
    o.append("im", 0.0);
    ctx.values = {{"a", "", "", o}, {"b", "", "", o}, {"c", "", "", o}, {"d", "", "", o}, {"e", "", "", o}};
    f = roots_figure(b, ctx, {});
    EXPECT_EQ(count(f->body, "<circle class=\"qvp-m\" cx=\"300.0\" cy=\"161.0\""), 4u);  // the first four only
    ctx.values = {{"x", "", "", json::Value(1.0)}};
    EXPECT_FALSE(roots_figure(b, ctx, {}));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The plan's context of one request of the test model above, built as the
// planner builds it: the answer's values, its first number as the series,
// and the declared inputs.
PlanContext context_of(const std::string& key, std::vector<NamedInput> inputs) {
    PlanContext ctx;
    const Answer a = solve(model(), key, inputs, std::nullopt);
    EXPECT_EQ(a.outcome, "SOLVED") << key << ": " << a.message;
    ctx.values = answer_values(model(), key, a);
    const Procedure* proc = find_procedure(model().pack, key);
    ctx.primary = proc->primary;
    ctx.series = {series_output(proc->primary)};
    for (const ProcedureInput& in : proc->inputs) {
        InputInfo i;
        i.symbol = in.symbol;
        i.meaning = in.meaning;
        i.type = in.type.empty() ? "number" : in.type;
        // Points into the pack of the static model, which outlives every context.
        i.declaration = &in;
        i.choices = in.choices;
        ctx.inputs_info.push_back(std::move(i));
    }
    // The inputs are moved only after the solve has used them, and they are parsed last, once
    // their declarations are in place.
    ctx.inputs = std::move(inputs);
    read_plan_inputs(ctx);
    return ctx;
}

// A measured budget of this many solves, as after a handed answer.
FigureBudget measured(const std::string& key, uint64_t cap) {
    FigureBudget b = fresh(key, std::nullopt, cap);
    b.measured = true;
    b.base_steps = 2000;
    return b;
}

SweepCandidate candidate(const std::string& symbol, double v) {
    SweepCandidate c;
    c.symbol = symbol;
    c.label = symbol;
    c.value = v;
    return c;
}

std::vector<std::string> titles_of(const std::vector<Figure>& figs) {
    std::vector<std::string> out;
    for (const Figure& f : figs) out.push_back(f.title);
    return out;
}

// The planner's rules, each with a case on both sides of its limit, so that
// moving any of them shows here.
TEST(PlannerRules, EachRuleHoldsAtItsLimit) {
    const struct Rule {
        const char* name;
        std::function<void()> check;
    } rules[] = {
        {"the summary joins the next statement while both count at most 55 characters",
         [] {
             auto summary = [](std::size_t text_chars) {
                 const std::vector<FigureValue> values = {{"h", "", "", json::Value(1.0)},
                                                          {"s", "", "", json::Value(std::string(text_chars, 't'))}};
                 return plan_summary(values, "h", {series_output("h")});
             };
             EXPECT_EQ(summary(46), "h = 1;  s = " + std::string(46, 't'));  // 5 + 50 = 55
             EXPECT_EQ(summary(47), "h = 1");                                  // 56
         }},
        {"the input note cuts a value at 28 characters",
         [] {
             const std::string v28(28, 'v'), v29(29, 'v');
             EXPECT_EQ(plan_input_note(ins({{"a", v28.c_str()}})), " Your inputs: a = " + v28 + ".");
             // 25 characters and three dots keep the shortened value at 28. The fourth dot ends
             // the sentence.
             EXPECT_EQ(plan_input_note(ins({{"a", v29.c_str()}})), " Your inputs: a = " + std::string(25, 'v') + "....");
         }},
        {"after a first sweep the further sweep takes the second candidate",
         [] {
             const std::vector<std::string> t = titles_of(plan_figures(model(), "fig_two", ins({{"x", "2"}, {"z", "1"}}),
                                                                       std::nullopt, std::nullopt, std::nullopt,
                                                                       std::nullopt));
             // Each title must appear exactly once: a further sweep that took the first candidate
             // again would give x twice and z never.
             const auto x = std::count(t.begin(), t.end(), "The total as x varies");
             const auto z = std::count(t.begin(), t.end(), "The total as z varies");
             EXPECT_EQ(x, 1) << ::testing::PrintToString(t);
             EXPECT_EQ(z, 1) << ::testing::PrintToString(t);
         }},
        {"the grid needs a side of 5, that is 25 solves",
         [] {
             const PlanContext ctx = context_of("fig_two", ins({{"x", "2"}, {"z", "1"}}));
             SweepCandidate x = candidate("x", 2), z = candidate("z", 1);
             x.text_output = "decision";
             // 24 solves would be enough for a side of 4, but a grid that coarse is refused. 25
             // allow exactly 5 x 5.
             FigureBudget b24 = measured("fig_two", 24), b25 = measured("fig_two", 25);
             EXPECT_FALSE(grid_figure(b24, ctx, x, z));
             EXPECT_TRUE(grid_figure(b25, ctx, x, z));
         }},
        {"probing starts no set after 14 tried values, so the logarithmic set still runs after 12",
         [] {
             // From x = 1 the output stays at 1 until 5, so the ordinary probes find no change and
             // only the wider logarithmic set reaches the jump.
             const PlanContext ctx = context_of("fig_step", ins({{"x", "1"}}));
             FigureBudget b = measured("fig_step", 400);
             const std::vector<SweepCandidate> cs = sweep_candidates(b, ctx);
             ASSERT_EQ(cs.size(), 1u);
             EXPECT_TRUE(cs[0].logarithmic);
             // 12 values come first and the logarithmic set adds 4. The total passes 14 because
             // the limit is checked before a set starts, not within one.
             EXPECT_EQ(b.solves, 16u);
         }},
        {"a refinement adds at most 24 values (k = 25)",
         [] {
             // Nine values over [0.6, 1.75] and the user's 1 between 0.8875 and
             // 1.03125, where no value of any nearby k falls on the user's.
             const PlanContext ctx = context_of("fig_band", ins({{"x", "1"}}));
             SweepCandidate c = candidate("x", 1);
             c.min = 0.6;
             c.series = ctx.series;
             FigureBudget b = measured("fig_band", 400);
             sweep_figure(b, ctx, c, 9);
             EXPECT_EQ(b.solves, 9u + 24u);
         }},
        {"a choice chart needs a solve for every other choice",
         [] {
             const PlanContext ctx = context_of("fig_power", ins({{"x", "2"}, {"alt", "two-sided"}}));
             // There are three choices and the user's own is already solved, so two solves are
             // needed. With one left the chart is given up before it spends anything, as the count
             // of 0 shows.
             FigureBudget b1 = measured("fig_power", 1), b2 = measured("fig_power", 2);
             EXPECT_FALSE(choice_chart(b1, ctx));
             EXPECT_EQ(b1.solves, 0u);
             EXPECT_TRUE(choice_chart(b2, ctx));
         }},
        {"the plane shows at most 5 vectors",
         [] {
             for (std::size_t n : {5u, 6u}) {
                 PlanContext ctx = context_of("fig_power", ins({{"x", "2"}}));
                 // The solved values are replaced by n short lists. Both 5 and 6 of them must give
                 // 5 dots, so extra vectors are dropped and do not cancel the figure.
                 ctx.values.clear();
                 for (std::size_t i = 0; i < n; ++i) {
                     json::Value v = json::Value::array();
                     v.push_back(1.0 + static_cast<double>(i));
                     v.push_back(2.0);
                     ctx.values.push_back({"v" + std::to_string(i), "", "", v});
                 }
                 auto f = plane_vectors_figure(ctx);
                 ASSERT_TRUE(f);
                 EXPECT_EQ(count(f->body, "r=\"4.5\""), 5u) << n;  // one dot per vector
             }
         }},
        {"bars carry their values while there are at most 16",
         [] {
             for (std::size_t n : {16u, 17u}) {
                 std::vector<std::string> cats;
                 BarSeries s{"", {}};
                 for (std::size_t i = 0; i < n; ++i) {
                     cats.push_back("c" + std::to_string(i));
                     s.values.push_back(static_cast<double>(i + 1));
                 }
                 // At 17 bars all the value labels go, not just the extra one.
                 EXPECT_EQ(count(bar_chart(cats, {s}, {}, "x", "y", ""), "class=\"qvp-bt\""), n == 16 ? 16u : 0u);
             }
         }},
        {"a y label of 35 characters gives way to the short name",
         [] {
             for (std::size_t n : {34u, 35u}) {
                 PlanContext ctx;
                 const std::string meaning = "m" + std::string(n - 1, 'e');
                 ctx.values = {{"y", "", meaning, json::Value(4.0)}};
                 SweepCandidate c = candidate("x", 2);
                 c.series = {series_output("y")};
                 std::vector<SweepPoint> pts;
                 for (double x : {1.0, 2.0, 3.0}) {
                     SweepPoint p;
                     p.x = x;
                     p.series = {{true, x * x}};
                     pts.push_back(p);
                 }
                 auto f = sweep_chart(ctx, c, pts, {});
                 ASSERT_TRUE(f);
                 // At 34 characters the whole meaning is used with its first letter raised; at 35
                 // the axis falls back to the symbol y. Matching the rotation and the closing tag
                 // makes sure that this is the y label and that nothing was cut from it.
                 const std::string want = n == 34 ? "M" + std::string(33, 'e') : "y";
                 EXPECT_NE(f->body.find("rotate(-90)\" text-anchor=\"middle\">" + want + "</text>"), std::string::npos)
                     << n;
             }
         }},
        {"of the seven kinds that need no sweep only the first two are drawn",
         [] {
             const std::vector<NamedInput> in = ins({{"X", "1 2; 2 1; 3 4; 4 3; 5 6; 6 5"}, {"y", "1, 2, 3, 4, 5, 6"}});
             const PlanContext ctx = context_of("fig_regress", in);
             // Shows first that at least two kinds could be drawn from this answer. Without these
             // two checks a count of 2 would say less about the limit.
             ASSERT_TRUE(plane_points_figure(ctx));
             ASSERT_TRUE(matrix_heat_map_figure(ctx));
             const std::vector<std::string> t =
                 titles_of(plan_figures(model(), "fig_regress", in, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
             const auto seven = std::count_if(t.begin(), t.end(), [](const std::string& s) {
                 return s == "The points of X in the plane" || s.starts_with("The computed covariance matrix") ||
                        s.find(" against ") != std::string::npos || s.starts_with("The computed coefficients");
             });
             EXPECT_EQ(seven, 2) << ::testing::PrintToString(t);
         }},
        {"a limited re-solve may take an eighth of the allowance (150,000 steps here)",
         [] {
             FigureBudget one = measured("fig_slow", 400), two = measured("fig_slow", 400);
             // n = 1 takes 100,000 steps and fits within 1,200,000 / 8 = 150,000, while n = 2
             // takes 200,000 and is stopped. Two separate budgets keep one solve from affecting
             // the other.
             EXPECT_TRUE(solve_within_budget(one, ins({{"n", "1"}})));
             EXPECT_FALSE(solve_within_budget(two, ins({{"n", "2"}})));
             EXPECT_TRUE(two.limit_hit);
         }},
        {"below 10 solves the first candidate is swept without probing",
         [] {
             const PlanContext ctx = context_of("fig_power", ins({{"x", "2"}, {"alt", "two-sided"}}));
             const struct {
                 uint64_t cap;
                 bool probed;
                 std::optional<std::vector<double>> points;
             } cases[] = {{10, true, std::nullopt}, {9, false, std::nullopt}, {6, false, std::nullopt},
                          {5, false, std::vector<double>{1.4, 2.6}}};
             for (const auto& k : cases) {
                 FigureBudget b = measured("fig_power", k.cap);
                 const std::vector<SweepCandidate> cs = sweep_candidates(b, ctx);
                 ASSERT_EQ(cs.size(), 1u) << k.cap;
                 EXPECT_EQ(b.solves > 0, k.probed) << k.cap;
                 EXPECT_EQ(cs[0].points, k.points) << k.cap;
             }
         }},
    };
    for (const Rule& r : rules) {
        // Adds the rule's name to every failure below it, since the checks all run inside one
        // test.
        SCOPED_TRACE(r.name);
        r.check();
    }
}

// The grid over two inputs: cells coloured by the decision over both, the
// user's own pair ringed, a legend, and texts that say what it shows.
TEST(PlannerRules, GridOverTwoInputs) {
    const PlanContext ctx = context_of("fig_two", ins({{"x", "2"}, {"z", "1"}}));
    SweepCandidate x = candidate("x", 2), z = candidate("z", 1);
    x.label = "the first value";
    z.label = "the second value";
    x.text_output = "decision";
    FigureBudget b = measured("fig_two", 400);
    auto f = grid_figure(b, ctx, x, z);
    ASSERT_TRUE(f);
    // 400 solves would pay for a side of 20, so the side must stop at 11 by a limit of its own.
    EXPECT_EQ(b.solves, 121u);  // 11 x 11 with the budget to spare
    EXPECT_EQ(f->title, "The decision over x and z");
    EXPECT_EQ(f->caption,
              "The decision for 121 11 x 11 combinations of x and z around your inputs (the other inputs as entered); "
              "the ring marks your inputs, which give keep. Blank cells admit no answer.");
    // 121 cells and the legend's two swatches, in the two colours of the two texts.
    EXPECT_EQ(count(f->body, "<rect class=\"qvp-b\" ") + count(f->body, "<rect class=\"qvp-b2\" "), 123u);
    // One rectangle of this class is the legend's swatch, so more than one proves that some cells
    // have the second text.
    EXPECT_GT(count(f->body, "<rect class=\"qvp-b2\" "), 1u);
    EXPECT_EQ(count(f->body, "<circle class=\"qvp-k\" "), 1u);
    EXPECT_NE(f->body.find(">keep</text>"), std::string::npos);
    EXPECT_NE(f->body.find(">reject</text>"), std::string::npos);
    // An output that is a number has no text for a cell: no grid.
    SweepCandidate y = candidate("x", 2);
    y.text_output = "y";
    FigureBudget c = measured("fig_two", 400);
    EXPECT_FALSE(grid_figure(c, ctx, y, z));
}

}  // namespace
}  // namespace qv
