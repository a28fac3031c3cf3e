// The planner, the re-solve budget and the figure kinds, on a small model
// whose native solver the tests control.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "compute/last_answer.h"
#include "compute/solve_json.h"
#include "figures/answer_figures.h"
#include "figures/budget.h"
#include "figures/figures.h"
#include "figures/sweep.h"
#include "figures/texts.h"
#include "json/json.h"
#include "model/pack.h"
#include "model/solve.h"
#include "runtime/budget.h"

namespace qv {
namespace {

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

int g_calls = 0;

json::Value num(double x) { return json::Value::from_double(x); }

ProcedureAnswer native(std::string_view key, const ProcedureInputs& in) {
    ++g_calls;
    if (key == "fig_power") {
        const double x = in.at("x").as_number();
        double f = 1;
        if (auto it = in.find("alt"); it != in.end()) f = it->second.as_text() == "greater" ? 2 : it->second.as_text() == "less" ? 3 : 1;
        if (x < 0) return ProcedureAnswer::invalid_input("x must not be negative");
        return ProcedureAnswer::solved({{"y", num(x * x * f)}, {"p", num(1 / (1 + x))},
                                        {"decision", json::Value(x > 3 ? "reject" : "keep")}},
                                       0.0);
    }
    if (key == "fig_slow") {
        const int64_t n = in.at("n").as_integer();
        double t = 0;
        for (int64_t i = 0; i < n * 100000; ++i) {
            if (!count_work_step()) return ProcedureAnswer::invalid_input("work limit");
            t += 1;
        }
        return ProcedureAnswer::solved({{"t", num(t)}}, 0.0);
    }
    if (key == "fig_regress") {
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

std::vector<NamedInput> ins(std::initializer_list<std::pair<const char*, const char*>> xs) {
    std::vector<NamedInput> out;
    for (const auto& [k, v] : xs) out.push_back(NamedInput{k, InputValue::text(v)});
    return out;
}

std::size_t count(const std::string& s, const std::string& re) {
    std::regex r(re);
    return static_cast<std::size_t>(std::distance(std::sregex_iterator(s.begin(), s.end(), r), std::sregex_iterator()));
}

FigureBudget fresh(std::string key, std::optional<double> ms = std::nullopt, std::optional<uint64_t> cap = std::nullopt) {
    return make_figure_budget(model(), std::move(key), std::nullopt, ms, cap, std::chrono::steady_clock::now());
}

TEST(Budget, DerivedValues) {
    FigureBudget b = fresh("fig_power");
    EXPECT_EQ(budget_remaining(b), 400u);
    b.measured = true;
    b.base_steps = 2000;
    EXPECT_EQ(step_allowance(b), 1200000u);
    b.ms = 4.5;
    EXPECT_EQ(step_allowance(b), 200000u);
    b.ms = 0.5;
    EXPECT_EQ(step_allowance(b), 800000u);
    b.base_steps = 20000;
    b.solve_cap = 3;
    EXPECT_EQ(effective_solve_cap(b), 400u);
    b.base_steps = 19999;
    EXPECT_EQ(effective_solve_cap(b), 3u);
    EXPECT_EQ(figure_solve_cap(0), 1u);
    EXPECT_EQ(figure_solve_cap(1000), 400u);
    EXPECT_EQ(figure_solve_cap(std::nullopt), 400u);
    b.base_steps = ~uint64_t{0};
    b.ms.reset();
    EXPECT_EQ(step_allowance(b), ~uint64_t{0} / 2);  // saturates, then halves
}

TEST(Budget, MeasuringThenLimitedSolves) {
    FigureBudget b = fresh("fig_power", std::nullopt, 0);
    ASSERT_TRUE(solve_within_budget(b, ins({{"x", "2"}})));
    EXPECT_TRUE(b.measured);
    EXPECT_EQ(b.base_steps, 2000u);
    EXPECT_FALSE(solve_within_budget(b, ins({{"x", "3"}})));  // "budget" 0 admits one solve
    // An unsolved measuring solve still measures.
    FigureBudget c = fresh("fig_power");
    EXPECT_FALSE(solve_within_budget(c, ins({{"x", "-1"}})));
    EXPECT_TRUE(c.measured);
    // The limited solve that reaches its limit: no answer, the flag, its steps counted.
    FigureBudget s = fresh("fig_slow");
    s.measured = true;
    s.base_steps = 2000;
    s.steps_used = 2000;
    EXPECT_FALSE(solve_within_budget(s, ins({{"n", "5"}})));
    EXPECT_TRUE(s.limit_hit);
    EXPECT_GE(s.steps_used, 2000u + 150000u);
    EXPECT_EQ(work_budget().limit, kNoWorkLimit);
    EXPECT_FALSE(work_budget().limit_hit);
    EXPECT_TRUE(solve_within_budget(s, ins({{"n", "1"}})));
    EXPECT_FALSE(s.limit_hit);
}

// A re-solve that would run for minutes stops at the plan's end: the
// runtime's deadline is set around every solve, and a hit is a slow value.
TEST(Budget, DeadlineStopsALongResolve) {
    FigureBudget s = fresh("fig_slow");
    s.measured = true;
    s.base_steps = uint64_t{1} << 50;  // a step limit that never binds
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(solve_within_budget(s, ins({{"n", "100000000"}})));
    const auto spent = std::chrono::steady_clock::now() - t0;
    EXPECT_TRUE(s.limit_hit);
    EXPECT_LT(spent, std::chrono::seconds(5));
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
    EXPECT_EQ(figs[1].caption,
              "The power value for every choice of alt, every other input as you entered it (highlighted: your "
              "choice). two-sided: 4; greater: 8; less: 12. Your inputs: x = 2, alt = two-sided.");
    EXPECT_EQ(count(figs[1].svg, "<rect class=\"qvp-b\" x"), 1u);
    EXPECT_EQ(count(figs[1].svg, "<rect class=\"qvp-b4\" x"), 2u);
    // The summary: the headline and the next statement, joined by a semicolon and two blanks.
    EXPECT_NE(figs[0].svg.find(">y = 4;  p = 0.3333</text>"), std::string::npos);
    EXPECT_NE(figs[0].caption.find(" Marked: your x = 2 gives y = 4."), std::string::npos);
}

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
    b.start -= std::chrono::milliseconds(300);
    EXPECT_EQ(budget_remaining(b), 0u);
    EXPECT_FALSE(solve_within_budget(b, ins({{"x", "3"}})));
    EXPECT_EQ(b.solves, 0u);
}

TEST(Planner, NoFiguresWithoutAnAnswer) {
    EXPECT_TRUE(plan_figures(model(), "fig_power", ins({{"x", "-1"}}), std::nullopt, std::nullopt, std::nullopt,
                             std::nullopt)
                    .empty());
    EXPECT_TRUE(plan_figures(model(), "no_such", {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt).empty());
    EXPECT_EQ(figures_json(model(), "not json"), "[]");
}

TEST(Planner, HandedAnswerIsUsedAndTheJsonOrder) {
    const std::string request = R"({"op":"figures","key":"fig_power","inputs":{"x":"2"}})";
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
    last_answer_clear();
}

TEST(Planner, BudgetCapsTheSolves) {
    g_calls = 0;
    plan_figures(model(), "fig_power", ins({{"x", "2"}, {"alt", "less"}}), std::nullopt, std::nullopt, 5, std::nullopt);
    EXPECT_LE(g_calls, 5);
}

TEST(Figures, PlaneHeatMapAndSeries) {
    const std::vector<Figure> figs = plan_figures(
        model(), "fig_regress", ins({{"X", "1 2; 2 1; 3 4; 4 3; 5 6; 6 5"}, {"y", "1, 2, 3, 4, 5, 6"}}), std::nullopt,
        std::nullopt, std::nullopt, std::nullopt);
    std::vector<std::string> titles;
    for (const Figure& f : figs) titles.push_back(f.title);
    ASSERT_GE(figs.size(), 2u);
    const Figure* plane = nullptr;
    const Figure* heat = nullptr;
    for (const Figure& f : figs) {
        if (f.title == "The points of X in the plane") plane = &f;
        if (f.title == "The computed covariance matrix (2 x 2)") heat = &f;
    }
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
    ctx.values = {{"x", "", "", x}, {"fit", "", "", fit}};
    auto f = series_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->caption, "The computed fit plotted against x (5 points, from your inputs).");
    EXPECT_EQ(f->title, "Fit against x");  // a one-letter symbol keeps its case
    EXPECT_EQ(count(f->body, "<circle class=\"qvp-d\""), 5u);
    EXPECT_EQ(count(f->body, "<line class=\"qvp-g\" x1=\"(?!96\")[0-9.]+\" y1=\"(?!44\")"), 5u);  // stems
    json::Value twelve = json::Value::array();
    for (int i = 1; i <= 12; ++i) twelve.push_back(i * 1.5);
    ctx.values = {{"m", "", "group means", twelve}};
    f = series_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The computed group means");
    EXPECT_EQ(f->caption,
              "Every entry of m as computed for your inputs (12 entries: 1.5, 3, 4.5, 6, 7.5, 9, 10.5, 12, ...).");
    ctx.values = {{"m", "", "", json::Value::array()}};
    EXPECT_FALSE(series_figure(ctx));
}

TEST(Figures, SideBySideAndRecords) {
    PlanContext ctx;
    ctx.values = {{"t", "", "t statistic", json::Value(2.5)},
                  {"p_value", "", "", json::Value(0.03)},
                  {"df", "", "", json::Value(9.0)}};
    auto f = side_by_side_figure(ctx, 2);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The computed values side by side");
    EXPECT_EQ(f->caption, "Every answer of one unit for your inputs: t (t statistic) = 2.5; p_value (p_value) = 0.03; "
                          "df (df) = 9.");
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
    rec.append("name", "x");
    ctx.values = {{"parts", "", "", rec}};
    f = record_values_figure(ctx, 2);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->caption, "Parts for your inputs: alpha 1, beta 2.5.");
    json::Value cx = json::Value::object();
    cx.append("re", 1.0);
    cx.append("im", 2.0);
    ctx.values = {{"z", "", "", cx}};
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
    auto pt = [](double x, std::optional<double> y, std::optional<std::string> t) {
        SweepPoint p;
        p.x = x;
        p.series = {{y.has_value(), y.value_or(0)}};
        p.text = std::move(t);
        return p;
    };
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
    c.integer = true;
    EXPECT_TRUE(sweep_chart(ctx, c, {pt(1, 1, std::nullopt), pt(2, 4, std::nullopt)}, {}));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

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
    auto f = letter_shift_figure(text_context("abc", "BCD"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "How far each letter of s moves");
    EXPECT_EQ(count(f->body, "<text class=\"qvp-bt\"[^>]*>1</text>"), 3u);
    EXPECT_NE(f->body.find(">aB</text>"), std::string::npos);
    EXPECT_NE(f->body.find(">cD</text>"), std::string::npos);
    f = letter_shift_figure(text_context("b, 1 b", "a a"));
    ASSERT_TRUE(f);
    EXPECT_NE(f->body.find(">25</text>"), std::string::npos);
    f = letter_shift_figure(text_context(std::string(41, 'a'), std::string(41, 'b')));
    ASSERT_TRUE(f);
    EXPECT_EQ(count(f->body, "<rect class=\"qvp-b\""), 40u);
    EXPECT_TRUE(f->caption.ends_with(" (first 40 letters)."));
    EXPECT_FALSE(letter_shift_figure(text_context("abc", "ab")));
    EXPECT_FALSE(letter_shift_figure(text_context("a", "b")));
}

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
    json::Value v = json::Value::array();
    v.push_back(1.0);
    v.push_back(2.0);
    ctx.values = {{"w", "", "", v}};
    auto f = plane_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The vectors in the plane");
    EXPECT_EQ(f->caption, "Each vector drawn from the origin: u = (3, 4), w = (1, 2) (answers drawn bold).");
    EXPECT_NE(f->body.find("<line class=\"qvp-c4\""), std::string::npos);
    EXPECT_NE(f->body.find("<circle class=\"qvp-d2\""), std::string::npos);
    ctx.values[0].unit = "m";  // another unit than the input's: only the answer's is left
    EXPECT_FALSE(plane_figure(ctx));
    ctx.values[0].unit = "";
    ctx.inputs = {{"u", InputValue::text("0, 0")}};
    ctx.values.push_back(FigureValue{"z", "", "", v});
    f = plane_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->caption.ends_with(" Zero (not drawn): u.")) << f->caption;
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
    auto f = roots_figure(b, ctx, {});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The roots in the complex plane");
    EXPECT_EQ(f->caption, "Your inputs give z = 0.5 - 1i.");
    EXPECT_EQ(count(f->body, "<circle class=\"qvp-m\""), 1u);
    EXPECT_EQ(f->body.find("<path"), std::string::npos);
    ctx.values.push_back(FigureValue{"r", "", "the radius", json::Value(1.0)});
    f = roots_figure(b, ctx, {});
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
