// Figures drawn from the user's own answer.
#include "figures/answer_figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "figures/charts.h"
#include "figures/scales.h"
#include "figures/svg.h"
#include "figures/texts.h"
#include "runtime/methods_unicode.h"
#include "text/utf8.h"

#include <unicode/uchar.h>

namespace qv {

namespace {

// Folds ASCII capitals alone, by adding 32 ('A' is 65, 'a' is 97). The bytes of a multi-byte UTF-8
// letter lie outside 'A' to 'Z' and pass through as they are, so "É" and "é" stay different.
// choice_chart uses the folded text to find which choice the user entered.
std::string lower_ascii_trimmed(std::string_view s) {
    std::string out(utf8::trim(s));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

// One answer value read as a list of 2 to 400 finite numbers.
struct NumberList {
    // Borrowed from the plan context's values, never owned: a NumberList must not outlive the
    // context it was read from.
    const FigureValue* value;
    std::vector<double> xs;
};

bool is_whole_list(const std::vector<double>& xs) {
    for (double x : xs)
        if (!std::isfinite(x) || x - std::trunc(x) != 0) return false;
    return true;
}

// Guesses from the names alone whether two values belong together. Two names under three bytes are
// taken as alike ("x" and "y"); otherwise they must share at least three bytes at the start or at
// the end. "mean_a" and "mean_b" share five at the start and match, "row" and "col" share none and
// do not. The count is of bytes, with case respected.
bool symbols_alike(const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (a.size() < 3 && b.size() < 3) return true;
    std::size_t lead = 0;
    while (lead < a.size() && lead < b.size() && a[lead] == b[lead]) ++lead;
    std::size_t tail = 0;
    while (tail < a.size() && tail < b.size() && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    return lead > 2 || tail > 2;
}

// The lists that may share the reference's chart, in order, at most `limit`.
std::vector<const NumberList*> matching_series(const std::vector<NumberList>& lists, const NumberList& ref,
                                               std::size_t limit) {
    // The reference passes all these tests against itself, so it is in the result unless the limit
    // is reached first. series_figure passes the first list as the reference, which therefore
    // leads the result and keeps it from being empty.
    std::vector<const NumberList*> out;
    const bool ref_whole = is_whole_list(ref.xs);
    for (const NumberList& l : lists) {
        if (out.size() >= limit) break;
        // Series on one chart share their entry positions and a single value axis, so a list of
        // another length or unit cannot join. Mixing whole and fractional lists is refused too, as
        // a sign that they measure different things.
        if (l.xs.size() != ref.xs.size()) continue;
        if (l.value->unit != ref.value->unit) continue;
        if (is_whole_list(l.xs) != ref_whole) continue;
        if (!symbols_alike(l.value->name, ref.value->name)) continue;
        out.push_back(&l);
    }
    return out;
}

}  // namespace

// Builds a label such as "Waiting time, entry 2 (min)" from the meaning "waiting time", entry 1
// and unit "min": the entry comes in counted from 0 and is shown counted from 1. A value that is
// not found, or has no meaning, goes by its name. The unit "1" marks a plain number and is not
// written.
std::string value_axis_label(const std::vector<FigureValue>& values, std::string_view name,
                             std::optional<std::size_t> entry) {
    const FigureValue* v = find_value(values, name);
    const std::string base = (v && !v->meaning.empty()) ? v->meaning : std::string(name);
    // The base is shortened before the entry and the unit are added, so a long meaning can never
    // push those two off the end of the label.
    std::string out = shorten(capitalize_first(base), 48);
    if (entry) out += ", entry " + std::to_string(*entry + 1);
    if (v && !v->unit.empty() && v->unit != "1") out += " (" + v->unit + ")";
    return out;
}

// ---- Choice chart ----

namespace {

// When the plan's series are the two limits of an interval (the first, the
// last, their names alike but for "lower" and "upper") with the estimate
// between them, where each stands among the series.
struct IntervalSeries {
    // Positions in the plan's series list, which are also the row indices of per_series in
    // choice_chart.
    std::size_t lower = 0, upper = 0;
    std::optional<std::size_t> estimate;
};

// Swaps the word in the first name and asks whether the last name is the result. "ci_lower",
// "mean", "ci_upper" gives lower 0, estimate 1, upper 2; "ci_upper", "ci_lower" gives upper 0 and
// lower 1. The middle series of three is taken as the estimate whatever its name is. Series that
// stand for one entry of a list cannot be limits.
std::optional<IntervalSeries> interval_series_of(const std::vector<SeriesRef>& series) {
    // The size test has to come first: front() and back() may not be called on an empty list.
    if (series.size() < 2 || series.size() > 3 || series.front().is_entry() || series.back().is_entry())
        return std::nullopt;
    const std::string& a = series.front().name;
    const bool first_lower = a.find("lower") != std::string::npos;
    std::string partner = a;
    const std::size_t at = partner.find(first_lower ? "lower" : "upper");
    if (at == std::string::npos) return std::nullopt;
    // Both words are five letters long, so one length serves for either direction. The first
    // occurrence alone is replaced.
    partner.replace(at, 5, first_lower ? "upper" : "lower");
    if (partner != series.back().name) return std::nullopt;
    IntervalSeries out;
    out.lower = first_lower ? 0 : series.size() - 1;
    out.upper = first_lower ? series.size() - 1 : 0;
    if (series.size() == 3) out.estimate = 1;
    return out;
}

// The name of an interval from the label of one of its limits: the label
// without its word "lower" or "upper" ("Lower 95% limit" -> "95% limit").
std::string interval_name(std::string label) {
    // The forms with the blank after the word are tried first, then those with the blank before
    // it, so one blank goes with the word: "Limit lower" becomes "Limit". The loop stops after one
    // removal, which leaves any later word in place.
    for (const char* w : {"Lower ", "lower ", "Upper ", "upper ", " lower", " upper"})
        if (const std::size_t at = label.find(w); at != std::string::npos) {
            label.erase(at, std::string_view(w).size());
            break;
        }
    return capitalize_first(label);
}

}  // namespace

// Goes through the inputs in order and draws the first yes/no or choice input whose choices change
// the first plan series. The user's own choice reuses the answer already computed and the others
// are solved within the budget. An input that fails a test is passed over for the next one, and
// nothing is returned when none is left.
std::optional<FigureContent> choice_chart(FigureBudget& budget, const PlanContext& ctx) {
    if (ctx.series.empty() || ctx.inputs.empty()) return std::nullopt;
    const SeriesRef& first = ctx.series.front();
    const std::optional<IntervalSeries> interval = interval_series_of(ctx.series);
    for (const NamedInput& in : ctx.inputs) {
        const InputInfo* info = find_info(ctx.inputs_info, in.symbol);
        if (!info || (info->type != "boolean" && info->type != "choice")) continue;
        const std::size_t k = info->choices.size();
        if (k < 2 || k > 12) continue;
        // The choice the user entered needs no new solve, so k choices ask for k - 1: a 4-way
        // choice is tried when at least 3 solves remain.
        if (budget_remaining(budget) < k - 1) continue;
        const std::string user = lower_ascii_trimmed(input_text(in.value).value_or(""));
        // Per choice, every plan series: the first decides whether the
        // choices matter; an interval's chart draws them all.
        std::vector<std::vector<std::optional<double>>> per_series(ctx.series.size());
        std::optional<std::size_t> highlight;
        // Adds exactly one item to every series' column, absent when the value is no number. That
        // keeps per_series[s][i] in step with choices[i], which the charts below rely on.
        auto read_all = [&](const std::vector<FigureValue>& values) {
            for (std::size_t s = 0; s < ctx.series.size(); ++s) {
                const auto got = series_is_number(values, ctx.series[s]);
                per_series[s].push_back(got.first ? std::optional<double>(got.second) : std::nullopt);
            }
        };
        for (std::size_t i = 0; i < k; ++i) {
            const std::string& choice = info->choices[i];
            // The user's answer stands in for a choice that matches apart from case and outer
            // blanks. A choice that itself carries outer blanks is solved with its literal text
            // instead. If several choices match, the last of them is highlighted.
            if (lower_ascii_trimmed(choice) == user && utf8::trim(choice).size() == choice.size()) {
                read_all(ctx.values);
                highlight = i;
                continue;
            }
            std::optional<Answer> a = solve_within_budget(budget, inputs_with_text(ctx.inputs, in.symbol, choice));
            if (!a) {
                // A failed solve must still fill its place in every column, or the values of later
                // choices would slide onto the wrong label.
                for (auto& col : per_series) col.push_back(std::nullopt);
                continue;
            }
            read_all(answer_values(*budget.model, budget.key, *a));
        }
        const std::vector<std::optional<double>>& values = per_series.front();
        // NaN marks that no value has been seen yet, so the first one found becomes both the
        // minimum and the maximum.
        double mn = NAN, mx = NAN;
        std::size_t found = 0;
        for (const auto& v : values) {
            if (!v) continue;
            ++found;
            if (std::isnan(mn) || *v < mn) mn = *v;
            if (std::isnan(mx) || *v > mx) mx = *v;
        }
        // Choices that leave the result unchanged make no chart. The spread is measured against
        // the size of the values: 100 and 100.00000000001 differ by about 1e-11, less than the
        // 1e-10 asked for. Writing the test as "not greater" also passes over an input whose
        // spread is not a number, as when both ends are infinite.
        if (found < 2 || !(mx - mn > 1e-12 * std::max(std::fabs(mn), std::fabs(mx)))) continue;
        const std::string S = series_label(ctx.values, first);
        const std::string& M = info->meaning;
        std::vector<std::size_t> hl;
        if (highlight) hl.push_back(*highlight);
        FigureContent out;
        if (interval) {
            // Both limits as one interval per choice, never a limit as a bar from 0.
            std::vector<IntervalColumn> columns(k);
            std::vector<std::string> lines;
            for (std::size_t i = 0; i < k; ++i) {
                columns[i].lower = per_series[interval->lower][i];
                columns[i].upper = per_series[interval->upper][i];
                // The estimate is set when the plan has three series; otherwise the column holds
                // the two limits alone.
                if (interval->estimate) columns[i].estimate = per_series[*interval->estimate][i];
                lines.push_back(info->choices[i] + ": " +
                                (columns[i].lower && columns[i].upper
                                     ? sig4(*columns[i].lower) + " to " + sig4(*columns[i].upper)
                                     : std::string("no answer")));
            }
            const std::string name =
                interval_name(strip_parenthetical(series_label(ctx.values, ctx.series[interval->lower])));
            out.body = interval_chart(info->choices, columns, highlight, capitalize_first(shorten(M, 50)), name,
                                      ctx.summary);
            // The test on the spread looked at the first series alone, so the limits may still
            // give nothing to draw; the next input then gets its turn.
            if (out.body.empty()) continue;
            out.title = shorten(name, 60) + " for each choice of " + lowercase_initial(shorten(M, 50));
            out.caption = "The interval from " + series_name(ctx.series[interval->lower]) + " to " +
                          series_name(ctx.series[interval->upper]) + " for every choice of " + in.symbol +
                          ", every other input as you entered it (drawn in colour: your choice). " +
                          join(lines, "; ") + ".";
            return out;
        }
        out.body = bar_chart(info->choices, {BarSeries{"", values}}, hl, capitalize_first(shorten(M, 50)), S,
                             ctx.summary);
        out.title = shorten(strip_parenthetical(S), 60) + " for each choice of " + lowercase_initial(shorten(M, 50));
        out.caption = capitalize_first(strip_parenthetical(S)) + " for every choice of " + in.symbol +
                      ", every other input as you entered it (highlighted: your choice). " +
                      join(answer_lines(info->choices, values), "; ") + ".";
        return out;
    }
    return std::nullopt;
}

// ---- Matrix heat map ----

std::optional<FigureContent> matrix_heat_map_figure(const PlanContext& ctx) {
    // The first value that reads as a matrix of at least two cells is drawn, and later matrices
    // are left to other figures or to none. Rows and columns are labelled from 1.
    for (const FigureValue& v : ctx.values) {
        // The search is case-sensitive and finds the word anywhere in the name, so a value called
        // "edge_list" gets no heat map even when it reads as a matrix.
        if (v.name.find("edge") != std::string::npos) continue;
        auto m = output_matrix(v.value);
        // A 1 x 1 matrix is a single number, so the smallest one drawn is 1 x 2 or 2 x 1. front()
        // needs at least one row, which is why the null test stands before it.
        if (!m || m->size() * m->front().size() < 2) continue;
        std::vector<std::string> rows, cols;
        for (std::size_t i = 0; i < m->size(); ++i) rows.push_back(std::to_string(i + 1));
        for (std::size_t i = 0; i < m->front().size(); ++i) cols.push_back(std::to_string(i + 1));
        const std::string L = v.meaning.empty() ? v.name : v.meaning;
        FigureContent out;
        out.body = heat_map_body(*m, rows, cols, ctx.summary);
        out.title = computed_label(shorten(L, 60)) + " (" + std::to_string(m->size()) + " x " +
                    std::to_string(m->front().size()) + ")";
        out.caption = "Each cell is one entry of " + v.name +
                      " for your inputs (row by row; shade by size and sign).";
        return out;
    }
    return std::nullopt;
}

// ---- Series ----

namespace {

// A list that only falls or only rises and stays within 0..1 beside the
// increasing x list it goes with: a survival estimate or a cumulative
// probability, which holds each value from its x until the next. Drawn as a
// line it would claim values between the x that it never takes.
bool step_like(const std::vector<double>& ys) {
    // Both directions start as possible and each pair of neighbours can rule one out. 1, 0.8, 0.8,
    // 0.5 leaves only falling and is a step curve; 0.2, 0.7, 0.4 rules out both. Ties are allowed
    // in either direction.
    if (ys.size() < 2) return false;
    bool falls = true, rises = true;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        // Written as a negated range so that NaN, for which every comparison is false, is refused
        // along with values outside 0 to 1.
        if (!(ys[i] >= 0 && ys[i] <= 1)) return false;
        if (i > 0) {
            falls = falls && ys[i] <= ys[i - 1];
            rises = rises && ys[i] >= ys[i - 1];
        }
    }
    return falls != rises;  // a constant list is no step curve
}

// The censored times of an event-time list: an input vector that holds every
// x, beside a 0/1 input vector of its length (1 an event, 0 censored); the
// entries marked 0. Absent when the inputs hold no such pair.
struct Censored {
    // The symbols of the two inputs, kept for the caption; `at` holds the censored times in input
    // order, with repeats kept.
    std::string times, events;
    std::vector<double> at;
};

// Tries each vector input as the times and each other one as the events, and the first pair that
// fits wins. With x values 2 and 5, times 2, 3, 5, 5 and events 1, 0, 1, 0, the censored times are
// 3 and 5. A pair without any 0 still gives a result, with an empty list.
std::optional<Censored> censored_times(const PlanContext& ctx, const std::vector<double>& xs) {
    std::vector<std::pair<std::string, const std::vector<double>*>> vectors;
    for (std::size_t at = 0; at < ctx.inputs.size(); ++at)
        if (const CoercedInput* r = read_input(ctx, at, CoercedInput::Kind::Vector))
            vectors.emplace_back(ctx.inputs[at].symbol, &r->as_vector());
    for (const auto& [tname, times] : vectors) {
        bool holds = true;
        // The match is exact equality without a tolerance: it holds when the answer repeats the
        // input times unchanged, and one rounded x is enough to reject the vector.
        for (double x : xs) holds = holds && std::find(times->begin(), times->end(), x) != times->end();
        if (!holds) continue;
        for (const auto& [ename, events] : vectors) {
            // This compares addresses, not contents: it stops an input from being paired with
            // itself, while two inputs that hold equal numbers may still form a pair.
            if (events == times || events->size() != times->size()) continue;
            bool indicator = true;
            for (double e : *events) indicator = indicator && (e == 0 || e == 1);
            if (!indicator) continue;
            Censored c{tname, ename, {}};
            for (std::size_t i = 0; i < times->size(); ++i)
                if ((*events)[i] == 0) c.at.push_back((*times)[i]);
            return c;
        }
    }
    return std::nullopt;
}

// The step curves of `ys` against `xs`: each starts at its level before the
// first x (1 for a falling list, 0 for a rising one), drops or climbs at
// each x and holds its value to the right; censored times are "+" marks on
// the curve. Fills the body and says what the caption adds.
std::string step_figure_body(const PlanContext& ctx, const std::vector<double>& xs,
                             const std::vector<const std::vector<double>*>& ys, const std::string& x_title,
                             const std::string& y_title, const std::optional<Censored>& censored,
                             std::vector<LegendEntry>& legend) {
    // Needs a non-empty xs in rising order and, in each list of ys, one value per x. If all x were
    // equal the span would be 0, so the size of x0, or at least 1, stands in for it and the axis
    // keeps a width.
    const double x0 = xs.front(), xn = xs.back(), span = xn > x0 ? xn - x0 : std::max(std::fabs(x0), 1.0);
    // Times start at 0 when 0 is near; other x a little before the first.
    const double start = (x0 > 0 && x0 <= span) ? 0.0 : x0 - 0.1 * span;
    double end = xn + 0.1 * span;
    // A time can be censored after the last step, so the curve is drawn on to reach its mark: with
    // x from 2 to 10 and a time censored at 15, the end moves from 10.8 to 15.4.
    if (censored)
        for (double c : censored->at) end = std::max(end, c + 0.05 * span);
    double xlo = start, xhi = end;
    // Taken once, before either bound moves, so both sides get the same margin.
    const double pad = (xhi - xlo) * 0.03;
    xlo -= pad;
    xhi += pad;
    // step_like has already confined the values to 0 to 1, so the axis is fixed; the extra 0.06
    // keeps a curve lying at 0 or 1 off the frame.
    const AxisScale xa = across_frame(xlo, xhi), ya = up_frame(-0.06, 1.06);
    std::string body;
    draw_axes(body, xa, ya, x_title, y_title, ctx.summary);
    open_frame_clip(body);
    for (std::size_t k = 0; k < ys.size(); ++k) {
        const std::vector<double>& y = *ys[k];
        // Comparing the two ends settles the direction, because step_like admits no constant list
        // and none that turns round.
        const double before = y.front() >= y.back() ? 1.0 : 0.0;
        std::vector<ChartPoint> pts{{true, start, before}};
        double level = before;
        // Two points per x make the corner: first the old level, then the new one at the same x.
        // Falling values 0.8 and 0.5 at x 2 and 5, starting from 0, give (0, 1), (2, 1), (2, 0.8),
        // (5, 0.8), (5, 0.5), and the point after the loop carries 0.5 on to the end.
        for (std::size_t i = 0; i < xs.size(); ++i) {
            pts.push_back(ChartPoint{true, xs[i], level});
            level = y[i];
            pts.push_back(ChartPoint{true, xs[i], level});
        }
        pts.push_back(ChartPoint{true, end, level});
        body += "<path class=\"" + std::string(line_class(k)) + "\" d=\"" + path_data(pts, xa, ya) + "\"/>";
        for (std::size_t i = 0; i < xs.size(); ++i)
            body += "<circle class=\"" + std::string(dot_class(k)) + "\" cx=\"" + fixed1(axis_position(xa, xs[i])) +
                    "\" cy=\"" + fixed1(axis_position(ya, y[i])) + "\" r=\"3\"/>";
        if (censored) {
            for (double c : censored->at) {
                // Finds the curve's height at the censored time: the value of the last x at or
                // before it, or the starting level when it precedes them all. With 0.8 at 2 and
                // 0.5 at 5, a time of 3 sits at 0.8 and a time of 5 at 0.5, after the drop. The
                // search stops at the first larger x, so it needs the rising order.
                double at_c = before;
                for (std::size_t i = 0; i < xs.size() && xs[i] <= c; ++i) at_c = y[i];
                const double cx = axis_position(xa, c), cy = axis_position(ya, at_c);
                // One vertical stroke is enough: crossed with the flat stretch of the curve
                // beneath, it reads as a "+".
                body += "<path class=\"" + std::string(line_class(k)) + "\" d=\"M" + fixed1(cx) + "," +
                        fixed1(cy - 7) + " L" + fixed1(cx) + "," + fixed1(cy + 7) + "\"/>";
            }
        }
        // The label stays empty here. series_figure fills it in by position when there are several
        // curves, so the entries must be added in the order of ys.
        legend.push_back(LegendEntry{std::string(), std::string(line_class(k))});
    }
    close_frame_clip(body);
    return body;
}

}  // namespace


// Gathers the numeric lists of the answer and takes the first of three ways that fits: step curves
// against a rising x list, a line or stems against such a list, or the entries of the first list
// by position. The first two also need a companion list of equal length with a fraction in it,
// which serves as y.
std::optional<FigureContent> series_figure(const PlanContext& ctx) {
    std::vector<NumberList> lists;
    for (const FigureValue& v : ctx.values) {
        const json::Array* a = v.value.if_array();
        if (!a || a->size() < 2 || a->size() > 400) continue;
        auto xs = finite_numbers(*a);
        if (!xs) continue;
        lists.push_back(NumberList{&v, std::move(*xs)});
    }
    if (lists.empty()) return std::nullopt;
    // An increasing x list with a fractional y list of the same length.
    for (const NumberList& x : lists) {
        // Three points or fewer are too little to take a list for an x axis; such lists can still
        // be drawn by entry further down.
        if (x.xs.size() <= 3) continue;
        bool increasing = true;
        // The rise must be strict: one repeated value disqualifies the list, as two y values would
        // then stand over the same x.
        for (std::size_t i = 1; i < x.xs.size(); ++i) increasing = increasing && x.xs[i] > x.xs[i - 1];
        if (!increasing) continue;
        std::vector<const NumberList*> ys;
        for (const NumberList& y : lists) {
            if (ys.size() >= 3) break;
            if (y.value->name == x.value->name || y.xs.size() != x.xs.size()) continue;
            // One value with a fraction is enough, as in 1, 0.5, 0. A list of whole numbers
            // throughout is not taken for y, which keeps counts and indices from being plotted
            // against another list.
            bool fractional = false;
            for (double v : y.xs) fractional = fractional || v - std::trunc(v) != 0;
            if (fractional) ys.push_back(&y);
        }
        if (ys.empty()) continue;
        // All companions must look like steps; a single one that does not sends the whole group to
        // the ordinary line drawing below.
        bool steps = true;
        for (const NumberList* y : ys) steps = steps && step_like(y->xs);
        if (steps) {
            const std::string x_title = value_axis_label(ctx.values, x.value->name, std::nullopt);
            const std::string y_title =
                ys.size() == 1 ? value_axis_label(ctx.values, ys.front()->value->name, std::nullopt) : "Value";
            // Hides the outer `lists` inside this block. It holds pointers into the outer one's
            // elements, which stay valid because that vector no longer grows.
            std::vector<const std::vector<double>*> lists;
            std::vector<std::string> names;
            std::vector<LegendEntry> legend;
            for (const NumberList* y : ys) {
                lists.push_back(&y->xs);
                names.push_back(y->value->name);
            }
            const std::optional<Censored> censored = censored_times(ctx, x.xs);
            std::string body = step_figure_body(ctx, x.xs, lists, x_title, y_title, censored, legend);
            if (ys.size() > 1) {
                // step_figure_body added one legend entry per curve in the order of ys, so the
                // same index finds the matching name.
                for (std::size_t k = 0; k < ys.size(); ++k) legend[k].label = names[k];
                draw_legend(body, legend);
            }
            // The same comparison sets the first curve's starting level in step_figure_body, so
            // the caption's "starts at 1" or "starts at 0" agrees with that curve.
            const bool falls = ys.front()->xs.front() >= ys.front()->xs.back();
            FigureContent out;
            out.body = std::move(body);
            out.title = shorten(strip_parenthetical(y_title), 50) + " against " +
                        lowercase_initial(shorten(strip_parenthetical(x_title), 50));
            out.caption = "The computed " + join(names, " and ") + " against " + x.value->name + " as steps: " +
                          (falls ? "it starts at 1 and drops" : "it starts at 0 and rises") + " at each of the " +
                          std::to_string(x.xs.size()) + " values of " + x.value->name +
                          ", holding its value until the next (from your inputs).";
            if (censored && !censored->at.empty())
                out.caption += " The + marks are the censored times (" + censored->times + " where " +
                               censored->events + " = 0).";
            return out;
        }
        double xlo = x.xs.front(), xhi = x.xs.back();
        widen_and_pad(xlo, xhi, 0.06);
        // Starting both bounds at 0 keeps 0 on the axis even when all values are far above or
        // below it; the stems need that baseline to stand on.
        double ylo = 0, yhi = 0;
        for (const NumberList* y : ys)
            for (double v : y->xs) {
                ylo = std::min(ylo, v);
                yhi = std::max(yhi, v);
            }
        widen_and_pad(ylo, yhi, 0.06);
        const AxisScale xa = across_frame(xlo, xhi), ya = up_frame(ylo, yhi);
        const std::string x_title = value_axis_label(ctx.values, x.value->name, std::nullopt);
        const std::string y_title =
            ys.size() == 1 ? value_axis_label(ctx.values, ys.front()->value->name, std::nullopt) : "Value";
        std::string body;
        draw_axes(body, xa, ya, x_title, y_title, ctx.summary);
        const std::string y0 = fixed1(axis_position(ya, 0.0));
        std::vector<std::string> names;
        std::vector<LegendEntry> legend;
        for (std::size_t k = 0; k < ys.size(); ++k) {
            std::vector<ChartPoint> pts;
            for (std::size_t i = 0; i < x.xs.size(); ++i) pts.push_back(ChartPoint{true, x.xs[i], ys[k]->xs[i]});
            // Over whole-number x (the values of a discrete variable) only
            // the stems stand: a line between them would claim values there.
            const std::string p = is_whole_list(x.xs) ? std::string() : path_data(pts, xa, ya);
            if (!p.empty()) body += "<path class=\"" + std::string(line_class(k)) + "\" d=\"" + p + "\"/>";
            // Dots stop after 200 points, and stems are left out beyond 40 because they would
            // merge into a block. Where a line is drawn, it still runs through every point.
            for (std::size_t i = 0; i < pts.size() && i < 200; ++i) {
                const std::string X = fixed1(axis_position(xa, pts[i].x)), Y = fixed1(axis_position(ya, pts[i].y));
                if (x.xs.size() <= 40)
                    body += "<line class=\"qvp-g\" x1=\"" + X + "\" y1=\"" + y0 + "\" x2=\"" + X + "\" y2=\"" + Y + "\"/>";
                body += "<circle class=\"" + std::string(dot_class(k)) + "\" cx=\"" + X + "\" cy=\"" + Y +
                        "\" r=\"3.5\"/>";
            }
            names.push_back(ys[k]->value->name);
            legend.push_back(LegendEntry{ys[k]->value->name, std::string(line_class(k))});
        }
        if (ys.size() > 1) draw_legend(body, legend);
        FigureContent out;
        out.body = std::move(body);
        out.title = shorten(strip_parenthetical(y_title), 50) + " against " +
                    lowercase_initial(shorten(strip_parenthetical(x_title), 50));
        out.caption = "The computed " + join(names, " and ") + " plotted against " + x.value->name + " (" +
                      std::to_string(x.xs.size()) + " points, from your inputs).";
        return out;
    }
    // The entry figure of the first list.
    const NumberList& ref = lists.front();
    const std::size_t n = ref.xs.size();
    // Up to three lists share the chart. The reference is always among them, so a size of 1 below
    // means it stands alone and can be labelled with its own meaning.
    const std::vector<const NumberList*> series = matching_series(lists, ref, 3);
    std::vector<std::string> labels;
    // The first answer list made up entirely of n strings names the entries, cut to 10 characters
    // for the axis. Without one, the entries are numbered from 1.
    for (const FigureValue& v : ctx.values) {
        const json::Array* a = v.value.if_array();
        if (!a || a->size() != n) continue;
        bool strings = true;
        for (const json::Value& e : *a) strings = strings && e.is_string();
        if (!strings) continue;
        for (const json::Value& e : *a) labels.push_back(shorten(e.as_string(), 10));
        break;
    }
    if (labels.empty())
        for (std::size_t i = 0; i < n; ++i) labels.push_back(std::to_string(i + 1));
    const std::string& unit = ref.value->unit;
    // Several series have no common meaning to put on the axis, but matching_series made sure that
    // they share a unit, so the unit can still be shown.
    const std::string y_title = series.size() == 1 ? value_axis_label(ctx.values, ref.value->name, std::nullopt)
                                                   : "Value" + ((unit.empty() || unit == "1") ? "" : " (" + unit + ")");
    std::vector<std::string> names;
    for (const NumberList* s : series) names.push_back(s->value->name);
    FigureContent out;
    // Beyond 40 entries bars would be too thin to tell apart, so the values become a line over the
    // positions 1 to n. The labels gathered above serve the bar chart alone.
    if (n > 40) {
        std::vector<ChartSeries> cs;
        for (const NumberList* s : series) {
            ChartSeries c{s->value->name, {}};
            for (std::size_t k = 0; k < n; ++k) c.points.push_back(ChartPoint{true, static_cast<double>(k + 1), s->xs[k]});
            cs.push_back(std::move(c));
        }
        out.body = line_chart(LineChart{.series = std::move(cs),
                                        .x_title = "Entry",
                                        .x_lo = 1,
                                        .x_hi = static_cast<double>(n),
                                        .y_title = y_title,
                                        .note = ctx.summary,
                                        .marked_points = true,
                                        .whole_x = true});
    } else {
        std::vector<BarSeries> bs;
        for (const NumberList* s : series) {
            BarSeries b{s->value->name, {}};
            for (double v : s->xs) b.values.push_back(v);
            bs.push_back(std::move(b));
        }
        out.body = bar_chart(labels, bs, {}, "Entry", y_title, ctx.summary);
    }
    out.title = series.size() == 1 ? computed_label(strip_parenthetical(y_title)) : "The computed " + join(names, ", ");
    std::vector<std::string> firsts;
    // The caption quotes at most eight values of the reference list: 8 entries are quoted in full,
    // and from 9 on an ellipsis follows.
    for (std::size_t i = 0; i < std::min<std::size_t>(n, 8); ++i) firsts.push_back(sig4(ref.xs[i]));
    out.caption = "Every entry of " + join(names, ", ") + " as computed for your inputs (" + std::to_string(n) +
                  " entries" + (series.size() > 1 ? ", " + ref.value->name + " first" : std::string()) + ": " +
                  join(firsts, ", ") + (n >= 9 ? ", ..." : "") + ").";
    return out;
}

// ---- Record members and answers side by side ----

std::optional<FigureContent> record_values_figure(const PlanContext& ctx, std::size_t min_count) {
    for (const FigureValue& v : ctx.values) {
        const json::Object* o = v.value.if_object();
        if (!o) continue;
        // A record with both "re" and "im" is one complex number, not a set of quantities to
        // compare.
        if (v.value.find("re") && v.value.find("im")) continue;
        // A first test on the number of members, numeric or not. With min_count 3, a record of
        // four members of which two are numbers passes here and is turned away by the second test,
        // after the other members are dropped.
        if (o->size() < min_count || o->size() > 30) continue;
        std::vector<std::string> keys;
        std::vector<double> nums;
        for (const json::Member& m : *o) {
            if (auto x = finite_number(m.value)) {
                keys.push_back(m.key);
                nums.push_back(*x);
            }
        }
        // The test for empty matters when min_count is 0: a record without numbers would otherwise
        // give a chart without bars.
        if (keys.size() < min_count || keys.empty()) continue;
        std::vector<std::string> cats;
        BarSeries s{v.name, {}};
        std::vector<std::string> parts;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The axis gets the key cut to 10 characters, while the caption keeps it whole, so
            // keys that look alike once cut can still be told apart there.
            cats.push_back(shorten(keys[i], 10));
            s.values.push_back(nums[i]);
            parts.push_back(keys[i] + " " + sig4(nums[i]));
        }
        const std::string Y = value_axis_label(ctx.values, v.name, std::nullopt);
        FigureContent out;
        out.body = bar_chart(cats, {s}, {}, "", Y, ctx.summary);
        out.title = computed_label(strip_parenthetical(Y));
        out.caption = capitalize_first(strip_parenthetical(Y)) + " for your inputs: " + join(parts, ", ") + ".";
        return out;
    }
    return std::nullopt;
}

namespace {

// Whether answers can stand as bars on one linear axis: they share a unit
// that names one (unitless answers are as often a p-value beside an odds
// ratio as alike), and no bar is under a twentieth of the largest, so none
// vanishes beside another.
bool share_one_axis(const std::vector<double>& xs, const std::string& unit) {
    // An answer without a unit, or with unit "1", goes to panels however close the sizes are.
    if (unit.empty() || unit == "1") return false;
    double largest = 0, smallest = INFINITY;
    for (double x : xs) {
        largest = std::max(largest, std::fabs(x));
        smallest = std::min(smallest, std::fabs(x));
    }
    // 3 beside 50 passes, since 3 x 20 = 60 is at least 50; 2 beside 50 gives 40 and fails. A 0
    // beside any other number fails as well, but all zeros pass, as no bar hides another.
    return largest == 0 || smallest * 20 >= largest;
}

// The far end of a value's own scale: 1 for a value of at most 1 in size
// (a proportion or a probability reads against its whole range), else the
// first of 1, 2, 2.5, 5 times a power of ten at or above it.
double own_scale_end(double v) {
    // For 37 the power of ten is 10 and the first step that reaches it is 5, giving 50; for 230 it
    // is 2.5 times 100, giving 250. The sign is dropped here, and value_panels puts it back when
    // it writes the scale's end.
    const double a = std::fabs(v);
    if (a <= 1 || !std::isfinite(a)) return 1.0;
    const double p = std::pow(10.0, std::floor(std::log10(a)));
    // The small allowance keeps rounding from pushing a value that is really 200 up to the next
    // step, 250. It means that a value may lie a hair above its scale's end, which value_panels
    // allows for.
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * p >= a * (1 - 1e-12)) return m * p;
    return 10 * p;
}

// Each answer in a small panel of its own, on its own scale: the number
// above, a bar in a track that stands for the scale, the scale's ends beside
// the track and the answer's name below, wrapped between words.
std::string value_panels(const std::vector<std::string>& names, const std::vector<double>& xs, std::string_view note) {
    std::string body;
    draw_corner_note(body, note);
    // names must hold an entry for every value in xs, since both are read by the same index. No
    // values leave the note alone, and returning here also avoids dividing by zero columns.
    const std::size_t k = xs.size();
    if (k == 0) return body;
    // At most six panels to a row, with the row count rounded up: 8 values give 6 columns and (8 +
    // 5) / 6 = 2 rows.
    const std::size_t cols = std::min<std::size_t>(k, 6), rows = (k + cols - 1) / cols;
    constexpr double kLeft = 24, kRight = 504, kTop = 40, kBottom = 334;
    const double pw = (kRight - kLeft) / static_cast<double>(cols);
    const double rh = (kBottom - kTop) / static_cast<double>(rows);
    const double bw = std::min(0.3 * pw, 34.0);
    // About 7.4 units are reckoned per character. Six columns are 80 units wide each, which leaves
    // (80 - 8) / 7.4, so 9 characters; the floor of 4 keeps the wrapping workable in a narrow
    // panel.
    const std::size_t name_chars = static_cast<std::size_t>(std::max((pw - 8) / 7.4, 4.0));
    for (std::size_t i = 0; i < k; ++i) {
        const double v = xs[i];
        const double px = kLeft + static_cast<double>(i % cols) * pw, py = kTop + static_cast<double>(i / cols) * rh;
        // Of the panel's height, 26 units above the track hold the number and 50 below it hold the
        // name: three lines at 16, 30 and 44 units under the track just fit.
        const double cx = px + pw / 2, top = py + 26, bottom = py + rh - 50;
        const double end = own_scale_end(v);
        // The track spans 0 to the scale's end (below 0 for a negative value).
        const double zero = v < 0 ? top : bottom;
        // Heights grow downwards in SVG, so a positive bar runs up from the bottom and a negative
        // one down from the top. 37 on a scale to 50 fills 0.74 of the track. The cap at 1 keeps a
        // value a hair above its scale's end inside the track.
        const double tip = zero + (v < 0 ? 1 : -1) * std::min(std::fabs(v) / end, 1.0) * (bottom - top);
        body += "<text class=\"qvp-bt\" x=\"" + fixed1(cx) + "\" y=\"" + fixed1(py + 16) +
                "\" text-anchor=\"middle\">" + xml_escape(sig4(v)) + "</text>";
        body += "<rect class=\"qvp-s4\" x=\"" + fixed1(cx - bw / 2) + "\" y=\"" + fixed1(top) + "\" width=\"" +
                fixed1(bw) + "\" height=\"" + fixed1(bottom - top) + "\"/>";
        // A rectangle is placed by its upper edge, hence the smaller of the two ends. A height of
        // at least 1 leaves a thin line visible when the answer is 0.
        body += "<rect class=\"qvp-b\" x=\"" + fixed1(cx - bw / 2) + "\" y=\"" + fixed1(std::min(zero, tip)) +
                "\" width=\"" + fixed1(bw) + "\" height=\"" + fixed1(std::max(std::fabs(tip - zero), 1.0)) + "\"/>";
        // A scale end too long for the room left of its track is written
        // with an exponent ("1e+13"): its round value reads the same.
        std::string end_text = sig4(v < 0 ? -end : end);
        // The space between the panel's left edge and the track, less small gaps. With three
        // columns it is 80 - 17 - 6 = 57 units, so seven characters (51.8) fit and eight (59.2) do
        // not.
        const double room = cx - bw / 2 - 4 - px - 2;
        if (static_cast<double>(end_text.size()) * 7.4 > room) {
            char buf[32];
            // Without a precision, to_chars writes the shortest digits that read back as the same
            // number, which fits well within 32 characters. It adds no closing zero byte, so the
            // text is taken up to the returned pointer.
            const auto r = std::to_chars(buf, buf + sizeof buf, v < 0 ? -end : end, std::chars_format::scientific);
            end_text.assign(buf, r.ptr);
        }
        // The end of the scale is written at the side away from zero: at the bottom for a negative
        // value, at the top otherwise. The 0 goes at the other side.
        body += "<text class=\"qvp-lt\" x=\"" + fixed1(cx - bw / 2 - 4) + "\" y=\"" + fixed1((v < 0 ? bottom : top) + 4) +
                "\" text-anchor=\"end\">" + xml_escape(end_text) + "</text>";
        body += "<text class=\"qvp-lt\" x=\"" + fixed1(cx - bw / 2 - 4) + "\" y=\"" + fixed1(zero + 4) +
                "\" text-anchor=\"end\">0</text>";
        const std::vector<std::string> lines = wrap_words(names[i], name_chars, 3);
        for (std::size_t l = 0; l < lines.size(); ++l)
            body += "<text class=\"qvp-lt\" x=\"" + fixed1(cx) + "\" y=\"" + fixed1(bottom + 16 + 14 * static_cast<double>(l)) +
                    "\" text-anchor=\"middle\">" + xml_escape(lines[l]) + "</text>";
    }
    return body;
}

}  // namespace

// Picks the largest group of numeric answers with the same unit and draws that group alone. One
// answer, or answers that share_one_axis accepts, become bars on one axis; any other group gets a
// panel for each value.
std::optional<FigureContent> side_by_side_figure(const PlanContext& ctx, std::size_t min_count) {
    std::vector<std::pair<const FigureValue*, double>> scalars;
    for (const FigureValue& v : ctx.values)
        if (auto x = finite_number(v.value)) scalars.emplace_back(&v, *x);
    if (scalars.empty()) return std::nullopt;
    // Units are kept in order of first appearance and compared as written, so an empty unit and
    // "1" form separate groups.
    std::vector<std::string> units;
    for (const auto& s : scalars)
        if (std::find(units.begin(), units.end(), s.first->unit) == units.end()) units.push_back(s.first->unit);
    std::string best;
    std::size_t best_n = 0;
    for (const std::string& u : units) {
        const std::size_t n = static_cast<std::size_t>(
            std::count_if(scalars.begin(), scalars.end(), [&](const auto& s) { return s.first->unit == u; }));
        // The comparison is strict, so of two groups equal in size the one that appears first in
        // the answer wins.
        if (n > best_n) {
            best_n = n;
            best = u;
        }
    }
    if (best_n < min_count || best_n == 0) return std::nullopt;
    std::vector<std::string> cats, parts, names;
    std::vector<double> xs;
    BarSeries series{"", {}};
    // Holds the value taken last. It is read when the group has one member, and then it is that
    // member.
    const FigureValue* only = nullptr;
    for (const auto& s : scalars) {
        // Twelve values at most are drawn, which makes two rows of panels at the widest. best_n
        // still counts the whole group.
        if (s.first->unit != best || cats.size() >= 12) continue;
        only = s.first;
        cats.push_back(s.first->name);
        names.push_back(s.first->name);
        xs.push_back(s.second);
        series.values.push_back(s.second);
        const std::string shown = s.first->meaning.empty() ? s.first->name : s.first->meaning;
        parts.push_back(s.first->name + " (" + shown + ") = " + sig4(s.second));
    }
    const std::string y = (best.empty() || best == "1") ? std::string("Value") : "Value (" + best + ")";
    FigureContent out;
    if (best_n == 1 || share_one_axis(xs, best)) {
        out.body = bar_chart(cats, {series}, {}, "", y, ctx.summary);
        out.title = best_n == 1
                        ? computed_label(strip_parenthetical(value_axis_label(ctx.values, only->name, std::nullopt)))
                        : std::string("The computed values side by side");
        out.caption = std::string(best_n == 1 ? "The answer" : "Every answer of one unit") + " for your inputs: " +
                      join(parts, "; ") + ".";
        return out;
    }
    // Answers of unlike size or kind: a panel each, so that none vanishes.
    out.body = value_panels(names, xs, ctx.summary);
    out.title = "The computed values, each on its own scale";
    out.caption = "The answers for your inputs, each against its own scale (0 to 1 for a value of at most 1 in size, "
                  "else 0 to a round number at or above it): " +
                  join(parts, "; ") + ".";
    return out;
}

// ---- Points in the plane ----

namespace {

// A two-entry vector of the inputs or of the answer.
struct PlaneVector {
    std::string name;
    double x, y;
    // Decides where the unit is looked up and which colours are used; plane_vectors_figure also
    // needs at least one such vector to draw anything.
    bool from_answer = false;
};

// Points named by the value they come from.
struct NamedPoints {
    std::string name;
    std::vector<std::pair<double, double>> points;
};

// Both plane figures need read inputs, and neither is drawn for an edge
// list's model: its matrices are where the network's nodes stand.
bool plane_inputs_fit(const PlanContext& ctx) {
    if (ctx.inputs.empty() || ctx.inputs_info.empty()) return false;
    for (const NamedInput& in : ctx.inputs) {
        const InputInfo* info = find_info(ctx.inputs_info, in.symbol);
        if (info && info->type == "edges") return false;
    }
    return true;
}

// Each row needs at least one column, since row[0] is read without a test. A row of one column
// gets NaN for y; callers accept matrices whose first row has two.
std::vector<std::pair<double, double>> matrix_points(const CoercedInput::Matrix& rows) {
    std::vector<std::pair<double, double>> pts;
    for (const auto& row : rows) pts.emplace_back(row[0], row.size() > 1 ? row[1] : NAN);
    return pts;
}

// The first matrix input of 3 to 400 rows of two columns.
std::optional<NamedPoints> point_rows_input(const PlanContext& ctx) {
    for (std::size_t at = 0; at < ctx.inputs.size(); ++at) {
        const CoercedInput* r = read_input(ctx, at, CoercedInput::Kind::Matrix);
        if (!r) continue;
        const auto& rows = r->as_matrix();
        // Two rows are too few to show as a cloud of points. When a matrix passes here,
        // plane_vectors_figure steps aside and leaves the model to plane_points_figure.
        if (!rows.empty() && rows.front().size() == 2 && rows.size() >= 3 && rows.size() <= 400)
            return NamedPoints{ctx.inputs[at].symbol, matrix_points(rows)};
    }
    return std::nullopt;
}

// The two-entry vector inputs, in request order.
std::vector<PlaneVector> input_vectors(const PlanContext& ctx) {
    std::vector<PlaneVector> out;
    for (std::size_t at = 0; at < ctx.inputs.size(); ++at) {
        const CoercedInput* r = read_input(ctx, at, CoercedInput::Kind::Vector);
        if (r && r->as_vector().size() == 2)
            out.push_back(PlaneVector{ctx.inputs[at].symbol, r->as_vector()[0], r->as_vector()[1], false});
    }
    return out;
}

// A label per point row: an answer list of n labels, else a numeric input
// vector of n entries; the name of the value they come from first.
std::optional<std::pair<std::string, std::vector<std::string>>> point_classes(const PlanContext& ctx, std::size_t n) {
    // Answers come before inputs, so labels the model computed win over labels the user supplied.
    // The length alone ties a list to the points: any answer list of n strings or numbers, mixed
    // or not, is accepted.
    for (const FigureValue& v : ctx.values) {
        const json::Array* a = v.value.if_array();
        if (!a || a->size() != n) continue;
        bool ok = true;
        for (const json::Value& e : *a) ok = ok && (e.is_string() || e.is_number());
        if (!ok) continue;
        std::vector<std::string> labels;
        for (const json::Value& e : *a)
            labels.push_back(e.is_string() ? std::string(e.as_string()) : sig4(finite_number(e).value_or(0.0)));
        return std::pair{v.name, std::move(labels)};
    }
    for (std::size_t at = 0; at < ctx.inputs.size(); ++at) {
        const CoercedInput* r = read_input(ctx, at, CoercedInput::Kind::Vector);
        if (!r || r->as_vector().size() != n) continue;
        return std::pair{ctx.inputs[at].symbol, number_labels(r->as_vector())};
    }
    return std::nullopt;
}

// Sets drawn as squares over the points: two-column answer matrices, then
// two-column matrix inputs of at most 20 rows other than the points' own.
std::vector<NamedPoints> square_sets(const PlanContext& ctx, const std::string& points_input) {
    std::vector<NamedPoints> out;
    for (const FigureValue& v : ctx.values) {
        auto m = output_matrix(v.value);
        if (!m || m->front().size() != 2) continue;
        std::vector<std::pair<double, double>> pts;
        for (const auto& row : *m) pts.emplace_back(row[0], row[1]);
        out.push_back(NamedPoints{v.name, std::move(pts)});
    }
    for (std::size_t at = 0; at < ctx.inputs.size(); ++at) {
        // The points' own matrix is skipped by its symbol, or each dot of a small matrix would be
        // covered by a square.
        if (ctx.inputs[at].symbol == points_input) continue;
        const CoercedInput* r = read_input(ctx, at, CoercedInput::Kind::Matrix);
        if (!r) continue;
        const auto& rows = r->as_matrix();
        if (rows.empty() || rows.front().size() != 2 || rows.size() > 20) continue;
        out.push_back(NamedPoints{ctx.inputs[at].symbol, matrix_points(rows)});
    }
    return out;
}

// A linear classifier's inputs by the names such models give them: the
// weights, a two-entry vector w, and the offset, a number b. The points
// figure draws the boundary w.x + b = 0 between the classes.
constexpr std::string_view kWeightsInput = "w";
constexpr std::string_view kOffsetInput = "b";

struct Boundary {
    PlaneVector w;
    double b = 0.0;
};

// Needs both parts: an input vector named exactly "w" with two entries, and an input named "b"
// that reads as a number. Any unit written after the number is dropped. If "b" is there but cannot
// be read, there is no boundary.
std::optional<Boundary> stated_boundary(const PlanContext& ctx, const std::vector<PlaneVector>& vectors) {
    auto w = std::find_if(vectors.begin(), vectors.end(), [](const PlaneVector& v) { return v.name == kWeightsInput; });
    if (w == vectors.end()) return std::nullopt;
    for (const NamedInput& in : ctx.inputs) {
        if (in.symbol != kOffsetInput) continue;
        if (auto t = input_text(in.value))
            if (auto p = parse_number_unit(*t)) return Boundary{*w, p->first};
        return std::nullopt;
    }
    return std::nullopt;
}

// The boundary's line across the plot's data box, as a dashed line; empty
// when the weights are both zero.
std::string boundary_line(const Boundary& line, const AxisScale& xa, const AxisScale& ya) {
    const PlaneVector& w = line.w;
    double x1, y1, x2, y2;
    // Solves w.x + b = 0 for y at the two sides of the box. With w = (1, 2) and b = -4, x = 0
    // gives y = 2 and x = 4 gives y = 0. The threshold guards the division. The ends can lie far
    // above or below the box, so the caller has to draw the line inside the frame clip.
    if (std::fabs(w.y) > 1e-300) {
        x1 = xa.lo;
        y1 = -(w.x * xa.lo + line.b) / w.y;
        x2 = xa.hi;
        y2 = -(w.x * xa.hi + line.b) / w.y;
    } else if (std::fabs(w.x) > 1e-300) {
        // With no y weight the line is vertical at x = -b / w.x and runs the full height: w = (2,
        // 0) and b = -6 put it at x = 3.
        x1 = x2 = -line.b / w.x;
        y1 = ya.lo;
        y2 = ya.hi;
    } else {
        return {};
    }
    return "<line class=\"qvp-c4\" stroke-dasharray=\"6 4\" x1=\"" + fixed1(axis_position(xa, x1)) + "\" y1=\"" +
           fixed1(axis_position(ya, y1)) + "\" x2=\"" + fixed1(axis_position(xa, x2)) + "\" y2=\"" +
           fixed1(axis_position(ya, y2)) + "\"/>";
}

}  // namespace

// Collects the two-entry vectors of inputs and answer, keeps those in the first answer's unit,
// sets zero vectors aside for the caption and draws the rest as lines from the origin. It gives
// way to the points figure when an input holds point rows.
std::optional<FigureContent> plane_vectors_figure(const PlanContext& ctx) {
    if (!plane_inputs_fit(ctx) || point_rows_input(ctx)) return std::nullopt;
    // Arrows from the origin, the answer's in the series colours.
    std::vector<PlaneVector> vectors = input_vectors(ctx);
    for (const FigureValue& v : ctx.values) {
        const json::Array* a = v.value.if_array();
        if (!a || a->size() != 2) continue;
        if (auto xs = finite_numbers(*a)) vectors.push_back(PlaneVector{v.name, (*xs)[0], (*xs)[1], true});
    }
    // Units are kept in two places: an answer's with its value, an input's with its description. A
    // name not found counts as having no unit.
    auto unit_of = [&](const PlaneVector& v) -> std::string {
        if (v.from_answer) {
            const FigureValue* f = find_value(ctx.values, v.name);
            return f ? f->unit : std::string();
        }
        const InputInfo* i = find_info(ctx.inputs_info, v.name);
        return i ? i->unit : std::string();
    };
    std::vector<PlaneVector> kept;
    auto first_answer =
        std::find_if(vectors.begin(), vectors.end(), [](const PlaneVector& v) { return v.from_answer; });
    // Both axes carry one scale, so vectors in another unit than the first answer's are left out.
    // Without any answer vector all are kept here, but the test for an answer below then ends the
    // figure.
    if (first_answer != vectors.end()) {
        const std::string u = unit_of(*first_answer);
        for (const PlaneVector& v : vectors)
            if (unit_of(v) == u) kept.push_back(v);
    } else {
        kept = vectors;
    }
    if (kept.empty()) return std::nullopt;
    std::vector<std::string> zero;
    std::vector<PlaneVector> drawn;
    // A zero vector has no direction to draw, so it goes to the caption. This happens before the
    // count, so two vectors of which one is zero are not enough for a figure.
    for (const PlaneVector& v : kept) {
        if (v.x == 0 && v.y == 0) zero.push_back(v.name);
        else drawn.push_back(v);
    }
    const bool any_answer = std::any_of(drawn.begin(), drawn.end(), [](const PlaneVector& v) { return v.from_answer; });
    if (drawn.size() < 2 || !any_answer) return std::nullopt;
    if (drawn.size() > 5) drawn.resize(5);
    // The arrows start at the origin, so the box holds it.
    PlaneBox box;
    box.take(0, 0);
    for (const PlaneVector& v : drawn) box.take(v.x, v.y);
    const auto [xa, ya] = box.square_axes();
    std::string body;
    draw_axes(body, xa, ya, "First entry", "Second entry", ctx.summary);
    const std::string ox = fixed1(axis_position(xa, 0)), oy = fixed1(axis_position(ya, 0));
    std::vector<std::string> parts;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const PlaneVector& v = drawn[k];
        const double px = axis_position(xa, v.x), py = axis_position(ya, v.y);
        // Answers cycle through three series colours by their place in the drawn list, while
        // inputs share a fourth style, so the two kinds never look the same.
        const std::string lc = v.from_answer ? std::string(line_class(k % 3)) : "qvp-c4";
        const std::string dc = v.from_answer ? std::string(dot_class(k % 3)) : "qvp-d4";
        const std::string text = v.name + " (" + sig4(v.x) + ", " + sig4(v.y) + ")";
        body += "<line class=\"" + lc + "\" x1=\"" + ox + "\" y1=\"" + oy + "\" x2=\"" + fixed1(px) + "\" y2=\"" +
                fixed1(py) + "\"/><circle class=\"" + dc + "\" cx=\"" + fixed1(px) + "\" cy=\"" + fixed1(py) +
                "\" r=\"4.5\"/><text class=\"qvp-bt\" x=\"" + fixed1(px + 7) + "\" y=\"" + fixed1(py - 7) + "\">" +
                xml_escape(text) + "</text>";
        parts.push_back(v.name + " = (" + sig4(v.x) + ", " + sig4(v.y) + ")");
    }
    FigureContent out;
    out.body = std::move(body);
    out.title = "The vectors in the plane";
    out.caption = "Each vector drawn from the origin: " + join(parts, ", ") + " (answers drawn bold).";
    if (!zero.empty()) out.caption += " Zero (not drawn): " + join(zero, ", ") + ".";
    return out;
}

// Draws the rows of a matrix input as dots and lays other two-column sets, two-entry vectors and a
// classifier's boundary over them. What is drawn is decided first, then the box, then the marks,
// because positions cannot be computed until the box has seen everything it must hold.
std::optional<FigureContent> plane_points_figure(const PlanContext& ctx) {
    if (!plane_inputs_fit(ctx)) return std::nullopt;
    const std::optional<NamedPoints> rows = point_rows_input(ctx);
    if (!rows) return std::nullopt;
    const std::size_t n = rows->points.size();
    const auto classes = point_classes(ctx, n);
    const std::vector<NamedPoints> squares = square_sets(ctx, rows->name);
    // The two-entry vector inputs are stars, except the boundary's weights.
    const std::vector<PlaneVector> vectors = input_vectors(ctx);
    std::vector<PlaneVector> stars;
    for (const PlaneVector& v : vectors)
        if (v.name != kWeightsInput) stars.push_back(v);
    const std::optional<Boundary> boundary = stated_boundary(ctx, vectors);

    // The box: square in data units, centred on the points.
    PlaneBox box;
    // Dots, squares and stars all widen the box, so none falls outside. The boundary does not, as
    // a line has no end to include; it is cut to whatever box results.
    for (const auto& p : rows->points) box.take(p.first, p.second);
    for (const NamedPoints& s : squares)
        for (const auto& p : s.points) box.take(p.first, p.second);
    for (const PlaneVector& s : stars) box.take(s.x, s.y);
    const auto [xa, ya] = box.square_axes();
    auto px = [&](double x) { return axis_position(xa, x); };
    auto py = [&](double y) { return axis_position(ya, y); };

    std::string body;
    draw_axes(body, xa, ya, "First column", "Second column", ctx.summary);
    open_frame_clip(body);
    // Kept beside the body because the caption mentions the line only when something was drawn,
    // which is not the case for zero weights.
    const std::string line = boundary ? boundary_line(*boundary, xa, ya) : std::string();
    body += line;
    // Four colours and a legend name up to four labels; with more, colours
    // would repeat for different labels, so every dot takes one colour and a
    // small plot writes each row's label beside its dot instead.
    std::size_t distinct_labels = 0;
    if (classes) {
        std::vector<std::string> all;
        for (std::size_t i = 0; i < n && i < classes->second.size(); ++i)
            if (std::find(all.begin(), all.end(), classes->second[i]) == all.end()) all.push_back(classes->second[i]);
        distinct_labels = all.size();
    }
    const bool coloured = classes && distinct_labels <= 4;
    const bool labelled = classes && !coloured && n <= 12;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = rows->points[i];
        std::string_view cls = "qvp-d";
        if (coloured) {
            const std::string& label = classes->second[i];
            // A label's place in `seen` is its colour number: labels A, B, A give 0, 1, 0. The
            // legend walks the same list, so its colours match the dots.
            auto it = std::find(seen.begin(), seen.end(), label);
            if (it == seen.end()) {
                seen.push_back(label);
                it = seen.end() - 1;
            }
            cls = dot_class(static_cast<std::size_t>(it - seen.begin()));
        }
        body += "<circle class=\"" + std::string(cls) + "\" cx=\"" + fixed1(px(p.first)) + "\" cy=\"" +
                fixed1(py(p.second)) + "\" r=\"5\"/>";
        if (labelled)
            body += "<text class=\"qvp-vt\" x=\"" + fixed1(px(p.first) + 8) + "\" y=\"" + fixed1(py(p.second) - 6) +
                    "\">" + xml_escape(shorten(classes->second[i], 10)) + "</text>";
    }
    // At most 40 squares are drawn for a set, whereas the caption states the set's full size.
    for (const NamedPoints& s : squares)
        for (std::size_t i = 0; i < s.points.size() && i < 40; ++i)
            body += "<rect class=\"qvp-k\" x=\"" + fixed1(px(s.points[i].first) - 6) + "\" y=\"" +
                    fixed1(py(s.points[i].second) - 6) + "\" width=\"12\" height=\"12\"/>";
    // The five tips are joined in the order top, lower right, upper left, upper right, lower left,
    // which traces a five-pointed star in one closed stroke.
    for (const PlaneVector& s : stars) {
        const double X = px(s.x), Y = py(s.y);
        body += "<path class=\"qvp-m\" d=\"M" + fixed1(X) + "," + fixed1(Y - 9) + " L" + fixed1(X + 8) + "," +
                fixed1(Y + 6) + " L" + fixed1(X - 8) + "," + fixed1(Y - 3) + " L" + fixed1(X + 8) + "," +
                fixed1(Y - 3) + " L" + fixed1(X - 8) + "," + fixed1(Y + 6) + " Z\"/>";
    }
    close_frame_clip(body);
    if (coloured && !seen.empty()) {
        std::vector<LegendEntry> legend;
        for (std::size_t i = 0; i < seen.size(); ++i)
            legend.push_back(LegendEntry{classes->first + " " + seen[i], std::string(dot_class(i))});
        draw_legend(body, legend);
    }
    FigureContent out;
    out.body = std::move(body);
    out.title = "The points of " + rows->name + " in the plane";
    std::string cap = "The " + std::to_string(n) + " rows of " + rows->name +
                      " as points (first column across, second up)";
    if (coloured) cap += ", coloured by " + classes->first;
    if (labelled) cap += ", each marked with its " + classes->first;
    cap += ".";
    for (const NamedPoints& s : squares)
        cap += " Squares: " + s.name + " (" + std::to_string(s.points.size()) + " points).";
    for (const PlaneVector& s : stars) cap += " Star: " + s.name + " = (" + sig4(s.x) + ", " + sig4(s.y) + ").";
    if (!line.empty()) cap += " Line: where w.x + b = 0.";
    out.caption = std::move(cap);
    return out;
}

// ---- Kinds for other models ----

namespace {

// Letters and blanks pass; digits, punctuation, hyphens and line breaks do not. ASCII is settled
// by plain comparison, and from 0xAA, the first alphabetic character beyond ASCII, the Unicode
// property decides.
bool word_character(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U' ') return true;
    return c >= 0xAA && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

}  // namespace

// Picks the text inputs that read as words, in request order and at most `limit` of them. A single
// character that is neither letter nor blank rejects the whole text.
std::vector<WordInput> word_inputs(const std::vector<NamedInput>& inputs, const std::vector<InputInfo>& infos,
                                   std::size_t limit) {
    std::vector<WordInput> out;
    for (const NamedInput& in : inputs) {
        if (out.size() >= limit) break;
        const InputInfo* info = find_info(infos, in.symbol);
        if (!info || info->type != "text") continue;
        std::optional<std::string> t = input_text(in.value);
        if (!t) continue;
        // Lengths are counted in characters, not bytes, so an accented letter counts once. The
        // decoded form is kept in the result, and prefix_figure cuts its prefixes from it.
        std::vector<char32_t> chars = utf8::decode(*t);
        if (chars.size() < 3 || chars.size() > 400) continue;
        if (!std::all_of(chars.begin(), chars.end(), word_character)) continue;
        out.push_back(WordInput{in.symbol, std::move(*t), std::move(chars)});
    }
    return out;
}

// Pairs a word input with an answer string that has the same number of ASCII letters and shows the
// distance between each pair. The first pair of values that fits is drawn.
std::optional<FigureContent> letter_shift_figure(const PlanContext& ctx) {
    // Blanks and non-ASCII letters are dropped from both sides before they are compared, so "AB C"
    // and "DEF" line up letter by letter despite the blank.
    auto letters = [](std::string_view t) {
        std::string out;
        for (char c : t)
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
        return out;
    };
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    for (const WordInput& in : word_inputs(ctx.inputs, ctx.inputs_info, ctx.inputs.size())) {
        const std::string a = letters(in.text);
        for (const FigureValue& v : ctx.values) {
            const std::string* out = v.value.if_string();
            if (!out) continue;
            const std::string b = letters(*out);
            const std::size_t n = a.size();
            if (b.size() != n || n < 2 || n > 400) continue;
            std::vector<std::string> labels;
            BarSeries shifts{"", {}};
            for (std::size_t i = 0; i < n && labels.size() < 40; ++i) {
                labels.push_back(std::string{a[i], b[i]});
                // The remainder keeps the sign of a negative difference in C++, so 26 is added and
                // the remainder taken again. From Y to B is 66 - 89 = -23, which becomes 3; from A
                // to D is 3 directly. Case is evened out first.
                shifts.values.push_back(static_cast<double>(((upper(b[i]) - upper(a[i])) % 26 + 26) % 26));
            }
            if (labels.size() < 2) continue;
            FigureContent f;
            f.body = bar_chart(labels, {shifts}, {}, "Letter (in, out)", "Shift in the alphabet", ctx.summary);
            f.title = "How far each letter of " + in.symbol + " moves";
            f.caption = "For each letter of " + in.symbol + " and the same position of " + v.name +
                        ": how many places along the alphabet (A to Z, wrapping round) it moved" +
                        (n > 40 ? " (first 40 letters)" : "") + ".";
            return f;
        }
    }
    return std::nullopt;
}
// Chooses at most m lengths from 1 to n, evenly spread and with both ends included: n = 10 and m =
// 4 give 1, 4, 7, 10. When m reaches n every length is listed, and when m is 0 or 1 the full
// length alone is left. An n of 0 gives an empty list.
std::vector<std::size_t> prefix_lengths(std::size_t n, std::size_t m) {
    std::vector<std::size_t> out;
    if (m >= n) {
        for (std::size_t i = 1; i <= n; ++i) out.push_back(i);
    } else if (m > 1) {
        for (std::size_t i = 0; i < m; ++i) {
            // Multiplying before dividing spreads the rounding over the steps and makes the last
            // one land exactly on n. The branch above has ensured that m - 1 is not 0.
            const std::size_t l = 1 + i * (n - 1) / (m - 1);
            if (out.empty() || out.back() != l) out.push_back(l);
        }
    } else {
        out.push_back(n);
    }
    return out;
}

// Solves the model again for growing prefixes of a word input: a line over the length for one
// word, a heat map over both lengths for two. The answer already computed serves for the full
// text, and it must be a number or there is nothing to compare with.
std::optional<FigureContent> prefix_figure(FigureBudget& budget, const PlanContext& ctx) {
    if (ctx.series.empty()) return std::nullopt;
    using TextIn = WordInput;
    // The first word input, and a second one when there is one: a grid over both.
    const std::vector<WordInput> texts = word_inputs(ctx.inputs, ctx.inputs_info, 2);
    if (texts.empty()) return std::nullopt;
    const SeriesRef& S = ctx.series.front();
    const auto own = series_is_number(ctx.values, S);
    if (!own.first) return std::nullopt;
    const std::string label = series_label(ctx.values, S);
    // Cuts between characters and encodes the piece again, so a letter of several bytes is never
    // split. l must not exceed the number of characters.
    auto prefix = [](const TextIn& t, std::size_t l) {
        return utf8::encode(std::vector<char32_t>(t.chars.begin(), t.chars.begin() + static_cast<std::ptrdiff_t>(l)));
    };
    // Each call may use up part of the budget. A failed solve and an answer that is no number both
    // come back as absent.
    auto value_at = [&](const std::vector<NamedInput>& inputs) -> std::optional<double> {
        std::optional<Answer> a = solve_within_budget(budget, inputs);
        if (!a) return std::nullopt;
        const auto v = series_is_number(answer_values(*budget.model, budget.key, *a), S);
        return v.first ? std::optional<double>(v.second) : std::nullopt;
    };
    if (texts.size() != 2) {
        const TextIn& T = texts.front();
        const std::size_t n = T.chars.size();
        if (n == 0) return std::nullopt;
        std::vector<ChartPoint> pts;
        double mn = NAN, mx = NAN;
        std::size_t found = 0;
        // The number of lengths is fixed from the budget before the first solve. As the full
        // length costs nothing, the loop asks for at most one solve fewer than the budget holds.
        for (std::size_t l : prefix_lengths(n, std::min<uint64_t>(budget_remaining(budget), 40))) {
            const std::optional<double> v = l == n ? std::optional<double>(own.second)
                                                   : value_at(inputs_with_text(ctx.inputs, T.symbol, prefix(T, l)));
            // A missing value still gets its point, marked as absent; the 0.0 is a filler and not
            // a result.
            pts.push_back(ChartPoint{v.has_value(), static_cast<double>(l), v.value_or(0.0)});
            if (!v) continue;
            ++found;
            mn = std::isnan(mn) ? *v : std::min(mn, *v);
            mx = std::isnan(mx) ? *v : std::max(mx, *v);
        }
        // Needs three values that really differ, by the same relative measure as in choice_chart:
        // a flat line would say nothing about the length.
        if (found < 3 || !(mx - mn > 1e-12 * std::max(std::fabs(mn), std::fabs(mx)))) return std::nullopt;
        FigureContent f;
        f.body = line_chart(LineChart{.series = {ChartSeries{"", std::move(pts)}},
                                      .x_title = "Length of the prefix of " + T.symbol,
                                      .x_lo = 1,
                                      .x_hi = static_cast<double>(n),
                                      .y_title = label,
                                      .mark = ChartMark{true, static_cast<double>(n), own.second},
                                      .mark_label = "your full input",
                                      .note = ctx.summary,
                                      .marked_points = true,
                                      .whole_x = true});
        f.title = shorten(strip_parenthetical(label), 50) + " for growing prefixes of " + T.symbol;
        f.caption = capitalize_first(strip_parenthetical(label)) + " for the first 1, 2, ... letters of " + T.symbol +
                    "; the last point is your full input (" + series_name(S) + " = " + sig4(own.second) + ").";
        return f;
    }
    const TextIn& A = texts[0];
    const TextIn& B = texts[1];
    // Each cell costs a solve, so the side is the root of what is left: 50 solves give a side of
    // 7, hence at most 49 cells with one of them already known. Fewer than 9 solves give a side
    // under 3 and no figure, and the side stops at 10.
    const uint64_t side = static_cast<uint64_t>(std::floor(std::sqrt(static_cast<double>(budget_remaining(budget)))));
    if (side <= 2 || A.chars.empty() || B.chars.empty()) return std::nullopt;
    const std::size_t k = std::min<uint64_t>(side, 10);
    const std::vector<std::size_t> rows = prefix_lengths(A.chars.size(), k), cols = prefix_lengths(B.chars.size(), k);
    // Cells start as NaN and stay so when their solve fails, which separates "no answer" from a
    // computed 0.
    std::vector<std::vector<double>> grid(rows.size(), std::vector<double>(cols.size(), NAN));
    std::size_t finite = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < cols.size(); ++j) {
            std::optional<double> v;
            // Both prefixes are complete here, so this is the user's own input. prefix_lengths
            // ends on the full length, which makes it the bottom-right cell that the caption
            // names.
            if (rows[i] == A.chars.size() && cols[j] == B.chars.size())
                v = own.second;
            else
                v = value_at(inputs_with_text(inputs_with_text(ctx.inputs, A.symbol, prefix(A, rows[i])), B.symbol,
                                              prefix(B, cols[j])));
            if (v) {
                grid[i][j] = *v;
                ++finite;
            }
        }
    // With fewer than four computed cells, less than a 2 x 2 block, no pattern over the two words
    // can show.
    if (finite < 4) return std::nullopt;
    std::vector<std::string> row_labels, col_labels;
    // Prefixes of one word all begin alike, so the labels keep their last letters, where they
    // differ.
    for (std::size_t l : rows) row_labels.push_back(clip_text_tail(prefix(A, l), 6));
    for (std::size_t l : cols) col_labels.push_back(clip_text_tail(prefix(B, l), 6));
    FigureContent f;
    f.body = heat_map_body(grid, row_labels, col_labels, ctx.summary);
    f.title = shorten(strip_parenthetical(label), 50) + " for the prefixes of " + A.symbol + " and " + B.symbol;
    f.caption = "Each cell: " + lowercase_initial(strip_parenthetical(label)) + " for the first letters of " + A.symbol +
                " (row, its last letters shown) and of " + B.symbol +
                " (column); the bottom-right cell is your full input.";
    return f;
}

}  // namespace qv
