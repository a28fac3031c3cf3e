// The figure planner: which figures one solved answer gets, in a fixed
// order of figure kinds, within the plan's budget; and its JSON entry.
#include <algorithm>
#include <cmath>

#include "compute/last_answer.h"
#include "compute/solve_json.h"
#include "figures/answer_figures.h"
#include "figures/budget.h"
#include "figures/figures.h"
#include "figures/svg.h"
#include "figures/sweep.h"
#include "figures/texts.h"
#include "json/json.h"
#include "model/solve.h"

namespace qv {

namespace {

// Solves the request or takes over an answer already given, then tries the figure kinds one after
// another while they share one budget. A context is filled first, in a fixed order: the values,
// the primary name, the series chosen from them, the summary built on that choice, and the inputs
// with their declarations. Each figure kind reads this context and returns content or nothing, and
// the growing figure list decides whether later steps run. The JSON entry reads the request, looks
// for a matching last answer and writes the resulting list. What a plan spent is kept per thread
// and can be read after the plan ends.
bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// An interval's limit is drawn with the other limit and, when the answer
// gives one, the estimate between them: a lower limit alone reads as the
// answer. The partner's name swaps "lower" and "upper"; the estimate is the
// last value before the limits that lies between them (a proportion, a mean
// difference), else a later value at their midpoint (the mean of a symmetric
// interval), never the margin. Appends to `series` (which holds the chosen
// limit) and says whether it did.
bool interval_series(const std::vector<std::pair<const FigureValue*, double>>& numeric, const FigureValue* chosen,
                     std::vector<SeriesRef>& series) {
    std::string partner = chosen->name;
    // Only the first match is swapped, and "lower" is looked for first: "ci_lower" becomes
    // "ci_upper". Both words have five letters, which is the 5 in the two replacements.
    if (const std::size_t at = partner.find("lower"); at != std::string::npos) partner.replace(at, 5, "upper");
    else if (const std::size_t at2 = partner.find("upper"); at2 != std::string::npos) partner.replace(at2, 5, "lower");
    else return false;
    double a = 0.0, b = 0.0;
    // The list's size serves as "not found" for both indices.
    std::size_t first_limit = numeric.size(), partner_at = numeric.size();
    for (std::size_t i = 0; i < numeric.size(); ++i) {
        // The chosen value is recognised by its address, not its name. first_limit becomes the
        // smaller index of the two limits, whichever is listed first.
        if (numeric[i].first == chosen) {
            a = numeric[i].second;
            first_limit = std::min(first_limit, i);
        } else if (numeric[i].first->name == partner && partner_at == numeric.size()) {
            partner_at = i;
            b = numeric[i].second;
            first_limit = std::min(first_limit, i);
        }
    }
    // Without a partner nothing has been appended yet, so the caller can go on to choose
    // companions by unit.
    if (partner_at == numeric.size()) return false;
    const double lo = std::min(a, b), hi = std::max(a, b), mid = (a + b) / 2;
    std::optional<std::string> estimate;
    // There is no break, so the last value in range wins. Either limit may be the larger one,
    // which is why lo and hi are sorted first.
    for (std::size_t i = 0; i < first_limit; ++i)
        if (numeric[i].second >= lo && numeric[i].second <= hi) estimate = numeric[i].first->name;
    if (!estimate)
        for (std::size_t i = first_limit + 1; i < numeric.size(); ++i) {
            const FigureValue* v = numeric[i].first;
            if (v == chosen || i == partner_at || v->name.find("margin") != std::string::npos) continue;
            // The tolerance is relative: limits 2 and 6 have the midpoint 4, so 4 is accepted and
            // 4.1 is not. The tiny floor leaves almost no slack when the midpoint is 0.
            if (std::fabs(numeric[i].second - mid) <= 1e-9 * std::max(std::fabs(mid), 1e-300)) {
                estimate = v->name;
                break;
            }
        }
    // The append order gives chosen limit, estimate, partner, or just the two limits when no
    // estimate was found.
    if (estimate) series.push_back(series_output(*estimate));
    series.push_back(series_output(numeric[partner_at].first->name));
    return true;
}

}  // namespace

std::vector<SeriesRef> plan_series(const std::vector<FigureValue>& values, const std::string& primary) {
    std::vector<SeriesRef> series;
    // These entries point into values, which therefore must not change while the series are
    // chosen.
    std::vector<std::pair<const FigureValue*, double>> numeric;
    for (const FigureValue& v : values)
        if (auto x = finite_number(v.value)) numeric.emplace_back(&v, *x);
    if (!numeric.empty()) {
        // The first number stands in when the primary name is missing or does not hold a finite
        // number.
        auto chosen = numeric.front();
        for (const auto& n : numeric)
            if (n.first->name == primary) {
                chosen = n;
                break;
            }
        series.push_back(series_output(chosen.first->name));
        if (interval_series(numeric, chosen.first, series)) return series;
        const std::string& u = chosen.first->unit;
        const double m = std::fabs(chosen.second);
        // Companions must share a real unit; values with no unit or the unit "1" are not assumed
        // to be comparable.
        if (!u.empty() && u != "1") {
            for (const auto& n : numeric) {
                if (series.size() >= 3) break;
                if (n.first == chosen.first || n.first->unit != u) continue;
                const double a = std::fabs(n.second);
                // Sizes may differ by a factor of up to 30 either way, since one axis has to show
                // them all. With 2 chosen, 50 joins (factor 25) and 70 does not (factor 35). Zero
                // on either side is left out, which also avoids dividing by it.
                if (m > 0 && a > 0 && std::max(m / a, a / m) <= 30) series.push_back(series_output(n.first->name));
            }
        }
        return series;
    }
    // Reached only when no value is a single finite number. The primary value is put first so that
    // its list is tried before the others.
    std::vector<const FigureValue*> ordered;
    for (const FigureValue& v : values)
        if (v.name == primary) ordered.push_back(&v);
    for (const FigureValue& v : values)
        if (v.name != primary) ordered.push_back(&v);
    for (const FigureValue* v : ordered) {
        const json::Array* a = v->value.if_array();
        if (!a || a->empty() || a->size() > 6) continue;
        if (!finite_numbers(*a)) continue;
        // A list of up to 6 numbers qualifies, but only its first 4 entries become series. Later
        // lists are then ignored.
        for (std::size_t i = 0; i < std::min<std::size_t>(a->size(), 4); ++i) series.push_back(series_entry(v->name, i));
        break;
    }
    return series;
}

std::string plan_summary(const std::vector<FigureValue>& values, const std::string& primary,
                         const std::vector<SeriesRef>& series) {
    const FigureValue* head = nullptr;
    // The primary value leads only if it can be written as a statement. Next comes the first
    // series, unless that is a list entry, and then simply the first value.
    if (const FigureValue* p = find_value(values, primary); p && value_statement(*p)) head = p;
    if (!head && !series.empty() && !series.front().is_entry()) head = find_value(values, series.front().name);
    if (!head && !values.empty()) head = &values.front();
    if (!head) return {};
    const std::string headline = value_statement(*head).value_or("");
    // Tries to add one more statement to the headline. Only the first other value that has a
    // statement is considered; if it does not fit, the headline stands alone and shorter ones
    // further on are not tried.
    auto rule_one = [&]() -> std::string {
        for (const FigureValue& v : values) {
            if (v.name == head->name) continue;
            std::optional<std::string> st = value_statement(v);
            if (!st) continue;
            // A headline of 30 characters and a statement of 25 just fit at 55, and the separator
            // adds 3 more, which stays within the final limit of 64.
            if (scalar_count(headline) <= 34 && scalar_count(headline) + scalar_count(*st) <= 55)
                return headline + ";  " + *st;
            return headline;
        }
        return headline;
    };
    std::string text;
    if (finite_number(head->value)) {
        text = rule_one();
    } else {
        const FigureValue* other = nullptr;
        for (const FigureValue& v : values)
            if (v.name != head->name && finite_number(v.value)) {
                other = &v;
                break;
            }
        if (other) {
            const std::string st = value_statement(*other).value_or("");
            // Up to 60 characters plus the separator of 3 fit in 64, so the headline can lead. If
            // they are longer the number goes first, so that the final shortening cuts the other
            // text and not the number.
            text = scalar_count(headline) + scalar_count(st) < 61 ? headline + ";  " + st : st + ";  " + headline;
        } else {
            text = rule_one();
        }
    }
    return shorten(text, 64);
}

namespace {

std::vector<InputInfo> plan_inputs_info(const Model& model, std::string_view key) {
    std::vector<InputInfo> out;
    auto unit_of = [&](const std::string& kind) -> std::string {
        // A plain number has no unit, so the pack is not searched for its kind. A kind that is not
        // found also gives an empty unit.
        if (kind.empty() || kind == "number") return {};
        const Kind* k = find_kind(model.pack, kind);
        return k ? k->unit : std::string();
    };
    if (const Procedure* p = find_procedure(model.pack, key)) {
        for (const ProcedureInput& in : p->inputs) {
            InputInfo i;
            if (in.min) i.min = in.min->value;
            if (in.max) i.max = in.max->value;
            // Points at the procedure's own input and does not copy it, so the model has to
            // outlive this list.
            i.declaration = &in;
            i.symbol = in.symbol;
            i.meaning = in.meaning;
            i.type = in.type.empty() ? "number" : in.type;
            i.unit = unit_of(in.kind);
            // A boolean is given as two choices, so later steps can treat it like any other input
            // with a list of choices.
            i.choices = in.type == "boolean" ? std::vector<std::string>{"true", "false"} : in.choices;
            out.push_back(std::move(i));
        }
    } else if (const Formula* f = find_formula(model.pack, key)) {
        for (const FormulaSymbol& s : f->symbols) {
            InputInfo i;
            i.symbol = s.name;
            i.meaning = s.desc;
            i.type = "number";
            i.unit = unit_of(s.kind);
            // Both signs give the same lower bound of 0; that a positive symbol excludes 0 itself
            // is not recorded here.
            if (s.sign == "nonnegative" || s.sign == "positive") i.min = 0.0;
            out.push_back(std::move(i));
        }
    }
    return out;
}

}  // namespace

std::string plan_input_note(const std::vector<NamedInput>& inputs) {
    if (inputs.empty()) return {};
    std::string note;
    // Only the first 8 inputs are named, each shortened to 28 characters, so the note stays short.
    for (std::size_t i = 0; i < std::min<std::size_t>(8, inputs.size()); ++i) {
        if (i) note += ", ";
        std::optional<std::string> t = input_text(inputs[i].value);
        note += inputs[i].symbol + " = " + (t ? shorten(*t, 28) : std::string("(list)"));
    }
    // The leading blank lets the note follow a caption directly. Inputs a = 2 and a list b give "
    // Your inputs: a = 2, b = (list)."
    return " Your inputs: " + note + ".";
}

namespace {

bool is_whole_input(const SweepCandidate& c) { return c.kind == SweepCandidate::Whole && !c.text; }

// One copy per thread, so plans running on different threads do not overwrite each other's
// numbers.
thread_local PlanStats tls_plan_stats;

// Records what the plan spent when it ends, whichever way it ends.
struct StatsOnExit {
    // A reference, so that the destructor sees the final counts and not those at the start. The
    // budget must outlive this object.
    const FigureBudget& budget;
    ~StatsOnExit() {
        tls_plan_stats = PlanStats{budget.solves, elapsed_micros(budget), budget.worst_overrun_us};
    }
};

}  // namespace

uint64_t first_sweep_points(uint64_t remaining) noexcept {
    // Two fifths of what remains, at least 9 points if there are that many, and at most 41. So 100
    // left gives 40, 10 left gives 9, 5 left gives 5, and 200 left gives 41.
    return std::min<uint64_t>(41, std::max<uint64_t>(std::min<uint64_t>(remaining, 9), remaining * 2 / 5));
}

uint64_t further_sweep_points(uint64_t remaining) noexcept {
    const uint64_t points = std::max<uint64_t>(std::min<uint64_t>(remaining, 9), remaining * 3 / 5);
    // Below 5 points the sweep is skipped, which callers see as 0. With 40 left the result is 24,
    // with 100 left it is 29, and with 4 left it is 0.
    return points >= 5 ? std::min<uint64_t>(points, 29) : 0;
}

std::vector<Figure> plan_figures(const Model& model, std::string_view key, const std::vector<NamedInput>& inputs,
                                 const std::optional<std::string>& target, std::optional<double> ms,
                                 std::optional<uint64_t> budget_cap, std::optional<GivenAnswer> given) {
    FigureBudget budget =
        make_figure_budget(model, std::string(key), target, ms, budget_cap, std::chrono::steady_clock::now());
    // Declared straight after the budget, so it is destroyed before it and covers every return
    // below.
    StatsOnExit stats{budget};
    std::vector<Figure> figures;
    // Set before the branch because the given answer's cost below includes it.
    budget.input_steps = input_reading_steps(inputs);
    std::optional<Answer> answer;
    if (given && given->answer.outcome == kSolved) {
        budget.measured = true;
        // A given answer spares the first solve, so its recorded steps stand in for a measured
        // run. The floor of 2000 keeps a very cheap answer from making each further solve look
        // almost free.
        budget.base_steps = std::max<uint64_t>(given->steps + budget.input_steps, 2000);
        answer = std::move(given->answer);
    } else {
        answer = solve_within_budget(budget, inputs);
        if (!answer) return figures;
    }
    PlanContext ctx;
    ctx.values = answer_values(model, key, *answer);
    if (ctx.values.empty()) return figures;
    if (const Procedure* p = find_procedure(model.pack, key)) ctx.primary = p->primary;
    else ctx.primary = answer->target.value_or("");
    ctx.series = plan_series(ctx.values, ctx.primary);
    // Picks the first value with a short text, passing over names that end in "_exact" or contain
    // "form".
    for (const FigureValue& v : ctx.values) {
        if (!value_short_text(v.value) || ends_with(v.name, "_exact") || v.name.find("form") != std::string::npos)
            continue;
        ctx.text_output = v.name;
        break;
    }
    ctx.summary = plan_summary(ctx.values, ctx.primary, ctx.series);
    ctx.inputs_info = plan_inputs_info(model, key);
    ctx.inputs = inputs;
    // Runs after the inputs and their declarations are in the context, and before any figure kind
    // asks for a typed input.
    read_plan_inputs(ctx);
    std::string stem(key);
    std::replace(stem.begin(), stem.end(), '_', '-');
    const std::string note = plan_input_note(inputs);
    std::vector<SweepCandidate> candidates = sweep_candidates(budget, ctx);
    // Content may be empty, so steps that need to know whether a figure was really added compare
    // the list's size before and after.
    auto add = [&](std::optional<FigureContent> c) { svg_document(note, stem, figures, std::move(c)); };

    // 1. The first sweep.
    bool first_swept = false, first_sparse = false;
    if (budget_admits_solve(budget) && !candidates.empty()) {
        const uint64_t points = first_sweep_points(budget_remaining(budget));
        const std::size_t before = figures.size();
        add(sweep_figure(budget, ctx, candidates.front(), points, &first_sparse));
        first_swept = figures.size() > before;
    } else {
        // Clearing the list also switches off the later steps that depend on candidates: the roots
        // figure gets none, and the grid and the further sweep are skipped.
        candidates.clear();
    }
    // 2-4. A chart per choice, truth tables, genotypes.
    add(choice_chart(budget, ctx));
    add(truth_table_figure(budget, ctx));
    for (FigureContent& g : genotype_figure(budget, ctx)) add(std::move(g));
    // 5. Of seven kinds, the first two that exist (points in the plane are
    // drawn one of two ways, never both).
    {
        // The order of the array is the order of preference. All entries are built before two are
        // picked, so the roots figure is handed the budget even if it is not shown in the end.
        std::optional<FigureContent> kinds[] = {network_figure(ctx),
                                                plane_points_figure(ctx),
                                                plane_vectors_figure(ctx),
                                                roots_figure(budget, ctx, candidates),
                                                series_figure(ctx),
                                                matrix_heat_map_figure(ctx),
                                                record_values_figure(ctx, 2),
                                                letter_shift_figure(ctx)};
        int added = 0;
        for (auto& k : kinds) {
            if (!k || added >= 2) continue;
            add(std::move(k));
            ++added;
        }
    }
    // 6. The grid over two inputs.
    if (candidates.size() >= 2 && candidates[0].text_output && is_whole_input(candidates[0]) &&
        is_whole_input(candidates[1]))
        add(grid_figure(budget, ctx, candidates[0], candidates[1]));
    // 7. A further sweep: after the first candidate's sweep, or instead of
    // it when it was tried and showed no shape.
    const std::size_t next = first_swept || first_sparse ? 1 : 0;
    // The further sweep only runs while there are fewer than 3 figures, so earlier kinds can crowd
    // it out.
    if (next < candidates.size() && figures.size() < 3) {
        uint64_t points = further_sweep_points(budget_remaining(budget));
        if (points > 0) {
            const std::size_t before = figures.size();
            add(sweep_figure(budget, ctx, candidates[next], points));
            // If this sweep added nothing, the next candidate gets one try, with its points worked
            // out again from what is left of the budget.
            if (figures.size() == before && next + 1 < candidates.size() && figures.size() < 3) {
                points = further_sweep_points(budget_remaining(budget));
                if (points > 0) add(sweep_figure(budget, ctx, candidates[next + 1], points));
            }
        }
    }
    // 8-9. Fallbacks.
    if (figures.size() < 2) add(prefix_figure(budget, ctx));
    // The side-by-side figure is tried with 2 as its second argument first; the forms called with
    // 1 are used only if there is still no figure at all.
    if (figures.size() < 2) {
        add(side_by_side_figure(ctx, 2));
        if (figures.empty()) add(record_values_figure(ctx, 1));
        if (figures.empty()) add(side_by_side_figure(ctx, 1));
    }
    return figures;
}

// The reference is to this thread's own record, which the next plan on the same thread overwrites.
const PlanStats& last_plan_stats() noexcept { return tls_plan_stats; }

std::string figure_list_json(const std::vector<Figure>& figures) {
    json::Value list = json::Value::array();
    for (const Figure& f : figures) {
        json::Value o = json::Value::object();
        o.append("slug", f.slug);
        o.append("title", f.title);
        o.append("svg", f.svg);
        o.append("caption", f.caption);
        list.push_back(std::move(o));
    }
    return json::write(list);
}

std::string figures_json(const Model& model, std::string_view request_text) {
    json::ParseOptions opts;
    // If a key is repeated, the last one counts.
    opts.duplicate_keys = json::DuplicateKeys::LastWins;
    json::ParseResult parsed = json::parse(request_text, opts);
    if (!parsed.ok() || !parsed.value().is_object()) return "[]";
    const json::Value& request = parsed.value();
    std::vector<NamedInput> inputs = request_inputs(request);
    // Inputs after the first 64 are dropped without a message, and the plan goes on with the rest.
    if (inputs.size() > 64) inputs.resize(64);
    std::optional<uint64_t> budget;
    // The sign is checked on the number's text before the unsigned conversion. A negative or
    // fractional budget is treated as if none was given.
    if (const json::Number* n = request.get("budget").if_number(); n && n->is_integer() && n->text().front() != '-')
        budget = n->to_uint64();
    std::optional<double> ms;
    if (const json::Number* n = request.get("ms").if_number()) {
        const double x = n->to_double();
        // Zero, negative and non-finite times are ignored, which leaves the time limit unset.
        if (std::isfinite(x) && x > 0) ms = x;
    }
    const std::string cache_key = figure_cache_key(request);
    std::optional<GivenAnswer> given;
    // An empty cache key never matches, so such a request is solved afresh. On a match the answer
    // is cloned, because the plan moves out of what it is given and the stored last answer has to
    // stay whole.
    if (const LastAnswer* last = last_answer_peek(); last && !cache_key.empty() && last->key == cache_key)
        given = GivenAnswer{answer_clone(last->answer), last->steps};
    const std::string key(request.get("key").as_string());
    std::optional<std::string> target;
    if (const std::string* t = request.get("target").if_string()) target = *t;
    return figure_list_json(plan_figures(model, key, inputs, target, ms, budget, std::move(given)));
}

}  // namespace qv
