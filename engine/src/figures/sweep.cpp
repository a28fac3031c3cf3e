// Sweep candidates and probing, sweep sampling and drawing, and the grid
// over two inputs.
#include "figures/sweep.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "figures/boolean.h"
#include "figures/charts.h"
#include "figures/scales.h"
#include "figures/texts.h"

namespace qv {

namespace {

// Halves move away from zero, so 2.5 gives 3 and -2.5 gives -3.
double round_half_away(double x) noexcept { return std::round(x); }

// The tolerance is relative: one part in 1e12 of v, so 10 matches values within 1e-11 of it. The
// floor of 1e-300 keeps the tolerance above zero when v is 0, where in practice just 0 itself
// matches. A NaN on either side matches nothing.
bool near_value(double x, double v) noexcept { return std::fabs(x - v) <= std::max(std::fabs(v), 1e-300) * 1e-12; }

// A stable ascending sort of doubles; straight insertion for short lists.
void sort_values(std::vector<double>& xs) { sort_ascending(xs); }

// Samples arrive in the order they were solved, ends first and then midpoints, and have to be put
// in ascending x before neighbours can be compared. Both branches are stable, so samples with
// equal x keep their order.
void sort_points(std::vector<SweepPoint>& ps) {
    auto less = [](const SweepPoint& a, const SweepPoint& b) { return a.x < b.x; };
    if (ps.size() <= 20) {
        for (std::size_t i = 1; i < ps.size(); ++i)
            for (std::size_t j = i; j > 0 && less(ps[j], ps[j - 1]); --j) std::swap(ps[j], ps[j - 1]);
        return;
    }
    std::stable_sort(ps.begin(), ps.end(), less);
}

// A group of trial values judged together while probing one input. When a group shows a change,
// its step and kind are copied to the candidate, so the later sweep covers the scale on which the
// answer was seen to respond.
struct ProbeSet {
    std::optional<double> step;
    std::vector<double> values;
    enum Kind { Relative, Wide, Logarithmic, Offsets } kind = Relative;
};

// The probe range: the range rules with the step, wide and logarithmic flags clear.
std::pair<double, double> probe_range(const SweepCandidate& c) {
    SweepCandidate plain = c;
    plain.step.reset();
    plain.wide = false;
    plain.logarithmic = false;
    plain.points.reset();
    return sweep_range(plain);
}

// The plan's own text output comes first, then further outputs that have a short text, up to four
// names. The order matters: the first watched text that changes during probing becomes the one the
// candidate is shaded by. The plan's own output is taken without the checks applied to the others.
std::vector<std::string> watched_text_outputs(const PlanContext& ctx) {
    std::vector<std::string> out;
    if (ctx.text_output) out.push_back(*ctx.text_output);
    for (const FigureValue& v : ctx.values) {
        if (out.size() >= 4) break;
        if (!value_short_text(v.value)) continue;
        if (v.name.size() >= 6 && v.name.compare(v.name.size() - 6, 6, "_exact") == 0) continue;
        if (std::find(out.begin(), out.end(), v.name) != out.end()) continue;
        out.push_back(v.name);
    }
    return out;
}

// An unknown name and a value without a short text both give nullopt. Comparing two results
// therefore also counts a text that appears or disappears as a change.
std::optional<std::string> short_text_of(const std::vector<FigureValue>& values, const std::string& name) {
    const FigureValue* v = find_value(values, name);
    if (!v) return std::nullopt;
    return value_short_text(v->value);
}

// The text before the first blank: the number of "3.5 kg".
std::string_view first_word(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    // The result is a view into the caller's text and must not outlive it. A text without a blank
    // comes back whole.
    const std::size_t end = t.find_first_of(" \t");
    return end == std::string_view::npos ? t : t.substr(0, end);
}

// A value that other number inputs of its unit sit close around (within a
// tenth of the value: a centre and its limits, a hypothesised mean beside the
// sample's) is at home on their scale, not on its own size: a sweep from a
// quarter to 1.75 times it would put every one of them in one pixel.
// The same holds for an entry of a list among the other entries (data
// values around 10 that differ in the first decimal).
void take_near(const SweepCandidate& c, double& lo, double& hi, bool& any, double o) {
    // For a value of 10 the limit is a distance of 1: 9.2 is taken and 11.5 is not. An equal
    // neighbour passes this test but leaves the flag as it was, so duplicates alone never make a
    // span.
    if (!std::isfinite(o) || std::fabs(o - c.value) > 0.1 * std::fabs(c.value)) return;
    lo = std::min(lo, o);
    hi = std::max(hi, o);
    any = any || o != c.value;
}

// A mean of 10 beside limits 9.5 and 10.4 in the same unit gets the span 9.5 to 10.4. Units are
// compared as text. Whole numbers take no part on either side, and zero is skipped because a tenth
// of it leaves no width.
void set_near_spans(std::vector<SweepCandidate>& scalars) {
    for (SweepCandidate& c : scalars) {
        if (c.integer || c.value == 0 || !std::isfinite(c.value)) continue;
        double lo = c.value, hi = c.value;
        bool any = false;
        for (const SweepCandidate& o : scalars)
            if (&o != &c && !o.integer && o.unit == c.unit) take_near(c, lo, hi, any, o.value);
        if (any && hi > lo) c.near_span = std::pair{lo, hi};
    }
}

// Neighbours come from the whole list stored in the candidate, not just from the entries that
// became candidates. Numbers found in texts share this list of candidates but are not entries, so
// the kind test passes over them.
void set_entry_near_spans(std::vector<SweepCandidate>& entries) {
    for (SweepCandidate& c : entries) {
        if (c.kind != SweepCandidate::Entry || c.value == 0 || !std::isfinite(c.value)) continue;
        double lo = c.value, hi = c.value;
        bool any = false;
        for (std::size_t i = 0; i < c.vector.size(); ++i)
            if (i != c.index) take_near(c, lo, hi, any, c.vector[i]);
        if (any && hi > lo) c.near_span = std::pair{lo, hi};
    }
}

}  // namespace

// ---- Collecting ----

std::vector<SweepCandidate> collect_candidates(const PlanContext& ctx, uint64_t remaining) {
    // Three lists keep a ranking: plain numbers first, then list entries and numbers inside texts,
    // and matrix cells just when the first two give nothing.
    std::vector<SweepCandidate> scalars, secondary, matrices;
    for (std::size_t at = 0; at < ctx.inputs.size(); ++at) {
        const NamedInput& in = ctx.inputs[at];
        const InputInfo* info = find_info(ctx.inputs_info, in.symbol);
        if (!info) continue;
        const std::string label = info->meaning.empty() ? info->symbol : info->meaning;
        SweepCandidate base;
        base.symbol = in.symbol;
        base.label = label;
        if (info->type == "number" || info->type == "integer") {
            std::optional<std::string> t = input_text(in.value);
            if (!t) continue;
            auto parsed = parse_number_unit(*t);
            if (!parsed) continue;
            SweepCandidate c = base;
            c.value = parsed->first;
            c.value_text = user_number_text(c.value, first_word(*t));
            c.min = info->min;
            c.max = info->max;
            if (info->type == "number") {
                c.value_unit = parsed->second;
                // A unit typed with the value wins over the declared one. The near-span grouping
                // and the captions read this field, while value_unit records just what was typed.
                c.unit = parsed->second.empty() ? info->unit : parsed->second;
            } else {
                // Written as a negated comparison so that NaN is refused too. Up to 1e15 a double
                // still holds every whole number exactly, with room for the offsets and factors of
                // ten applied later.
                if (!(std::fabs(c.value) <= 1e15) || c.value != std::trunc(c.value)) continue;
                c.integer = true;
            }
            scalars.push_back(std::move(c));
        } else if (info->type == "vector") {
            const CoercedInput* r = read_input(ctx, at, CoercedInput::Kind::Vector);
            if (!r) continue;
            const std::vector<double>& xs = r->as_vector();
            if (xs.empty() || xs.size() > 64) continue;
            // At most the first six entries become candidates, though a list of up to 64 is
            // accepted.
            for (std::size_t i = 0; i < std::min<std::size_t>(6, xs.size()); ++i) {
                SweepCandidate c = base;
                c.kind = SweepCandidate::Entry;
                c.index = i;
                c.label = label + ", entry " + std::to_string(i + 1);
                c.unit = info->unit;
                // Each candidate carries the complete list beside its index, because the near-span
                // step compares the entry with all the others.
                c.vector = xs;
                c.value = xs[i];
                c.value_text = user_number_text(c.value);
                secondary.push_back(std::move(c));
            }
        } else if (info->type == "matrix") {
            const CoercedInput* r = read_input(ctx, at, CoercedInput::Kind::Matrix);
            if (!r) continue;
            const auto& rows = r->as_matrix();
            if (rows.empty()) continue;
            const std::size_t cols = rows.cols();
            if (cols == 0 || rows.size() * cols > 400) continue;
            const std::vector<double>& flat = rows.values();
            // At most the first four cells, in row order, are offered. The index is into the flat
            // values, and the label turns it back: with 3 columns, index 3 is row 2, column 1.
            for (std::size_t i = 0; i < std::min<std::size_t>(4, flat.size()); ++i) {
                SweepCandidate c = base;
                c.kind = SweepCandidate::Entry;
                c.index = i;
                c.matrix = true;
                c.columns = cols;
                c.label = label + ", row " + std::to_string(i / cols + 1) + " column " + std::to_string(i % cols + 1);
                c.unit = info->unit;
                c.vector = flat;
                c.value = flat[i];
                c.value_text = user_number_text(c.value);
                matrices.push_back(std::move(c));
            }
        } else if (info->type == "text") {
            std::optional<std::string> t = input_text(in.value);
            if (!t || t->size() > 400) continue;
            // Digits in a truth assignment or a Boolean formula belong to its notation, so such a
            // text is not searched for numbers.
            if (parse_truth_assignment(*t) || parse_boolean_formula(*t)) continue;
            const std::string& s = *t;
            int taken = 0;
            // Takes at most two whole numbers from the text. In "k=12, p=0.25" the run 12 is
            // taken, 0 is refused because a fraction follows, and 25 because a point precedes it.
            // Runs longer than six digits are passed over and do not count towards the two.
            for (std::size_t i = 0; i < s.size() && taken < 2;) {
                if (!(s[i] >= '0' && s[i] <= '9')) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
                const bool after_point = i > 0 && s[i - 1] == '.';
                const bool before_fraction = j + 1 < s.size() && s[j] == '.' && s[j + 1] >= '0' && s[j + 1] <= '9';
                if (j - i <= 6 && !after_point && !before_fraction) {
                    SweepCandidate c = base;
                    c.integer = true;
                    // The run holds digits without a sign, so the sweep of it is kept from going
                    // below zero.
                    c.min = 0.0;
                    // The run is one to six digits, so the conversion can neither fail nor
                    // overflow.
                    c.value = std::stod(s.substr(i, j - i));
                    c.value_text = user_number_text(c.value, s.substr(i, j - i));
                    c.text = s;
                    // A half-open range of positions, with j one past the last digit, into the
                    // text stored beside it.
                    c.span = {i, j};
                    c.label = "the number " + s.substr(i, j - i) + " in " + in.symbol + " (" + shorten(s, 24) + ")";
                    secondary.push_back(std::move(c));
                    ++taken;
                }
                // Continues behind the whole run, taken or not, so the tail of a refused number is
                // not read as a number of its own.
                i = j;
            }
        }
    }
    // The spans are set before the lists are merged and cut, so an input that is dropped below
    // still counts as a neighbour of one that stays.
    set_near_spans(scalars);
    set_entry_near_spans(secondary);
    set_entry_near_spans(matrices);
    std::vector<SweepCandidate> merged = std::move(scalars);
    if (merged.size() < 10) {
        // With 3 plain numbers, 7 secondary candidates fill the list to 10. With none, the limit
        // of 8 applies.
        const std::size_t take = std::min<std::size_t>(10 - merged.size(), 8);
        for (std::size_t i = 0; i < take && i < secondary.size(); ++i) merged.push_back(std::move(secondary[i]));
    }
    if (merged.size() > 10) merged.resize(10);
    // Matrix cells step in just when there is no other candidate at all.
    if (merged.empty()) {
        merged = std::move(matrices);
        if (merged.size() > 10) merged.resize(10);
    }
    // Numbers that name nodes of an edge list are not swept.
    std::vector<std::string> nodes;
    // Collects the distinct end names of the first 200 edges of every edge input, for comparison
    // with the candidates found so far.
    for (std::size_t at = 0; at < ctx.inputs.size(); ++at) {
        const InputInfo* info = find_info(ctx.inputs_info, ctx.inputs[at].symbol);
        if (!info || info->type != "edges") continue;
        const CoercedInput* r = read_input(ctx, at, CoercedInput::Kind::Edges);
        if (!r) continue;
        const auto& edges = r->as_edges();
        for (std::size_t i = 0; i < edges.size() && i < 200; ++i)
            for (const std::string* n : {&edges[i].u, &edges[i].v})
                if (std::find(nodes.begin(), nodes.end(), *n) == nodes.end()) nodes.push_back(*n);
    }
    // This filter runs after the caps above, and the places it frees are not filled again.
    if (!nodes.empty()) {
        std::vector<SweepCandidate> kept;
        for (SweepCandidate& c : merged)
            if (candidate_not_node(nodes, ctx.inputs_info, c)) kept.push_back(std::move(c));
        merged = std::move(kept);
    }
    // One candidate for every ten solves left, and at least one: 47 solves allow 4 candidates.
    // This keeps probing from using up what the sweep itself needs.
    const std::size_t cap = std::max<uint64_t>(1, remaining / 10);
    if (merged.size() > cap) merged.resize(cap);
    return merged;
}

// ---- Probing ----

std::vector<SweepCandidate> sweep_candidates(FigureBudget& budget, const PlanContext& ctx) {
    std::vector<SweepCandidate> list = collect_candidates(ctx, budget_remaining(budget));
    if (list.empty()) return list;
    // With fewer than ten solves left nothing is probed. The first candidate is returned untested
    // with the plan's own series and text output, and when very little is left its sweep points
    // are fixed here.
    if (budget_remaining(budget) < 10) {
        SweepCandidate c = std::move(list.front());
        list.clear();
        c.series = ctx.series;
        c.text_output = ctx.text_output;
        const uint64_t rem = budget_remaining(budget);
        // For 100 the points are 50, 25, 75, 13, 38, 6, 88 and 3. They are whole, distinct, not
        // below the minimum and all smaller than the value itself, since rem is at most 2 and the
        // value need not be solved again. sweep_values adds it and sorts the list.
        if (c.kind == SweepCandidate::Whole && c.integer && c.value >= 16 && !c.text && rem <= 2) {
            std::vector<double> pts;
            const double lower = c.min.value_or(0.0);
            for (double f : {0.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.875, 0.03125}) {
                const double r = round_half_away(c.value * f);
                if (lower <= r && r < c.value && std::find(pts.begin(), pts.end(), r) == pts.end()) pts.push_back(r);
            }
            c.points = std::move(pts);
            c.logarithmic = true;
        } else if (!c.integer && c.value != 0 && rem < 6) {
            // Two solves, at 7 and 13 for a value of 10, and the user's own solution make the
            // three valid points that sweep_chart asks of a continuous sweep.
            c.points = std::vector<double>{0.7 * c.value, 1.3 * c.value};
        }
        list.push_back(std::move(c));
        return list;
    }

    // The user's own texts and numbers are read once as the baseline. own_texts runs parallel to
    // watched and own_series to ctx.series, and the probes below compare by index.
    const std::vector<std::string> watched = watched_text_outputs(ctx);
    std::vector<std::optional<std::string>> own_texts;
    for (const std::string& w : watched) own_texts.push_back(short_text_of(ctx.values, w));
    std::vector<std::pair<bool, double>> own_series;
    for (const SeriesRef& s : ctx.series) own_series.push_back(series_is_number(ctx.values, s));

    std::vector<std::pair<double, SweepCandidate>> kept;
    for (std::size_t ci = 0; ci < list.size(); ++ci) {
        // Candidates not reached before the solves run low are left out of the result, since just
        // those that showed a change are returned.
        if (budget_remaining(budget) < 3) break;
        SweepCandidate& c = list[ci];
        const double v = c.value;
        // This range filters the whole-number probes. A value of 7 without limits has a reach of
        // max(ceil(5.25), 4) = 6, so probes from 1 to 13 are tried.
        const auto [lo, hi] = probe_range(c);
        std::vector<ProbeSet> sets;
        if (c.integer) {
            // The first distance is two fifths of the value, at least 1: 25 is tried at 15 and 35.
            // The nearer neighbours follow for answers that exist or change just close by.
            const double s = std::max(round_half_away(0.4 * std::fabs(v)), 1.0);
            for (double d : {s, 1.0, 2.0, 3.0, 4.0, 6.0}) sets.push_back(ProbeSet{std::nullopt, {v - d, v + d}});
            // A last resort for inputs that few whole numbers satisfy. Up to 40 neighbours on each
            // side are listed nearest first, and the loop below stops after eight of them have
            // been answered.
            if (std::fabs(v) >= 10 && c.kind == SweepCandidate::Whole && !c.text) {
                ProbeSet off{std::nullopt, {}, ProbeSet::Offsets};
                for (int k = 1; k <= 40; ++k) {
                    off.values.push_back(v - k);
                    off.values.push_back(v + k);
                }
                sets.push_back(std::move(off));
            }
        } else {
            // The sets go from wide to narrow, 40 %, 10 % and 1 % away. The first that shows a
            // change is accepted, so the narrower ones cost solves just when the wider ones show
            // nothing.
            if (v != 0) {
                sets.push_back(ProbeSet{std::nullopt, {0.6 * v, 1.4 * v}});
                sets.push_back(ProbeSet{std::nullopt, {0.9 * v, 1.1 * v}});
                sets.push_back(ProbeSet{std::nullopt, {0.99 * v, 1.01 * v}});
            } else {
                sets.push_back(ProbeSet{std::nullopt, {-0.5, 0.5}});
                sets.push_back(ProbeSet{std::nullopt, {-0.05, 0.05}});
            }
            // Values that are multiples of one half, such as 7.5 or 12, are also tried in steps of
            // 0.5 and 1, for inputs that accept nothing between such steps.
            if (c.kind == SweepCandidate::Whole && !c.text && std::fabs(v) <= 50 && 2 * v == std::trunc(2 * v)) {
                sets.push_back(ProbeSet{0.5, {v - 0.5, v + 0.5}});
                sets.push_back(ProbeSet{1.0, {v - 1, v + 1}});
            }
            // The same reach as the wide branch of sweep_range: 4 is probed at -4 and 12. The two
            // formulas have to agree, or the sweep would cover another range than the one probed.
            const double h = v == 0 ? 3.0 : 2 * std::fabs(v);
            sets.push_back(ProbeSet{std::nullopt, {v - h, v + h}, ProbeSet::Wide});
            if (v > 0 && !c.text && !c.matrix)
                sets.push_back(ProbeSet{std::nullopt, {v / 10, 10 * v, v / 3, 3 * v}, ProbeSet::Logarithmic});
        }
        std::size_t tried = 0;
        bool accepted = false;
        for (const ProbeSet& set : sets) {
            if (budget_remaining(budget) < 3) break;
            if (tried >= 14 && set.kind != ProbeSet::Offsets) break;
            // Per series, the largest change; and whether a watched text changed.
            std::vector<double> change(ctx.series.size(), 0.0);
            bool text_changed = false;
            std::size_t answered = 0;
            std::optional<std::size_t> changed_text;
            for (double x : set.values) {
                // Offsets are tested against the declared limits alone, because their distances of
                // up to 40 go beyond the probe range. The other whole-number probes must lie in
                // that range, and the value itself is skipped since its answer is known.
                if (set.kind == ProbeSet::Offsets) {
                    if (answered >= 8 || budget_remaining(budget) < 3) break;
                    if ((c.min && x < *c.min) || (c.max && x > *c.max)) continue;
                } else if (c.integer && (x < lo || x > hi || x == v)) {
                    continue;
                }
                // Counts every attempt, while answered counts just those that gave a solution.
                ++tried;
                std::optional<Answer> a = solve_within_budget(budget, inputs_with_value(ctx.inputs, c, x));
                if (!a) continue;
                ++answered;
                const std::vector<FigureValue> vals = answer_values(*budget.model, budget.key, *a);
                for (std::size_t si = 0; si < ctx.series.size(); ++si) {
                    const auto probe = series_is_number(vals, ctx.series[si]);
                    if (!own_series[si].first || !probe.first) continue;
                    const double a0 = own_series[si].second, b0 = probe.second;
                    // The change relative to both sizes, between 0 and 1: from 2 to 3 it is 1 / 5
                    // = 0.2, and a change of sign gives 1. The tiny term prevents 0 / 0 when both
                    // numbers are zero.
                    const double ch = std::fabs(a0 - b0) / (std::fabs(a0) + std::fabs(b0) + 1e-300);
                    if (std::isfinite(ch) && ch > change[si]) change[si] = ch;
                }
                for (std::size_t wi = 0; wi < watched.size(); ++wi) {
                    if (short_text_of(vals, watched[wi]) != own_texts[wi]) {
                        text_changed = true;
                        if (!changed_text) changed_text = wi;
                    }
                }
            }
            double score = 0.0;
            for (double ch : change) score = std::max(score, ch);
            // A changed text adds 1, and a numeric change is at most 1, so candidates that switch
            // a text rank ahead of those that merely move a number.
            if (text_changed) score += 1.0;
            // Changes up to 1e-9 are taken as rounding noise, and the next set is tried.
            if (!(score > 1e-9)) continue;
            c.wide = set.kind == ProbeSet::Wide;
            c.logarithmic = set.kind == ProbeSet::Logarithmic;
            c.offsets = set.kind == ProbeSet::Offsets;
            c.step = set.step;
            c.series.clear();
            // When the plan's first series responds, all series stay together. Otherwise the one
            // that changed most is swept alone, and if just a text changed the series list stays
            // empty.
            if (!change.empty() && change[0] > 1e-9) {
                c.series = ctx.series;
            } else {
                std::size_t best = 0;
                for (std::size_t si = 1; si < change.size(); ++si)
                    if (change[si] > change[best]) best = si;
                if (!change.empty() && change[best] > 1e-9) c.series = {ctx.series[best]};
            }
            // The first watched text that changed, in watch order, takes the place of the plan's
            // text output for this candidate.
            c.text_output = changed_text ? std::optional<std::string>(watched[*changed_text]) : ctx.text_output;
            // The candidate is moved out of the list here, so the loop over the sets has to end
            // right after.
            kept.emplace_back(score, std::move(c));
            accepted = true;
            break;
        }
        (void)accepted;
    }
    // Largest score first, and equal scores keep the order of collection. A NaN score goes last,
    // which keeps the comparison a valid ordering.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        if (std::isnan(a.first)) return false;
        if (std::isnan(b.first)) return true;
        return a.first > b.first;
    });
    std::vector<SweepCandidate> out;
    for (auto& k : kept) out.push_back(std::move(k.second));
    return out;
}

// ---- Ranges and values ----

std::pair<double, double> sweep_range(const SweepCandidate& c) {
    const double v = c.value;
    double lo, hi;
    // A value between one half and 1 is most often a level, a probability or
    // a power, which ends at 1: swept on the scale of its distance d from 1
    // (from 1 - 10 d to 1 - d / 10), the sweep runs on past the asked level
    // instead of stopping at it. 0.95 runs from 0.5 to 0.995.
    if (c.kind == SweepCandidate::Whole && !c.text && !c.integer && !c.step && !c.logarithmic && v > 0.5 && v < 1 &&
        (!c.max || *c.max >= 1) && (!c.min || *c.min < v)) {
        // The floor of a quarter of the value matters for the lower levels: 0.6 has d = 0.4 and 1
        // - 10 d = -3, so it runs from 0.15 to 0.96. This branch returns before the limits are
        // applied below, hence its own tests of min and max.
        const double d = 1 - v;
        return {std::max({1 - 10 * d, 0.25 * v, c.min.value_or(0.0)}), 1 - d / 10};
    }
    if (c.step) {
        // Eight steps on each side, the same as the largest half-width in sweep_values: 7.5 in
        // steps of 0.5 runs from 3.5 to 11.5.
        lo = v - 8 * *c.step;
        hi = v + 8 * *c.step;
    } else if (c.logarithmic && v > 0) {
        lo = v / 10;
        hi = v * 10;
    } else if (c.wide) {
        const double w = v == 0 ? 3.0 : 2 * std::fabs(v);
        lo = v - w;
        hi = v + w;
    } else if (c.integer && v >= 10) {
        lo = v - 20;
        hi = v + 20;
    } else if (c.integer) {
        // Small and negative whole numbers get three quarters of their size, at least 4, on each
        // side. A value that is not negative stops at zero: 3 runs from 0 to 7, and -20 from -35
        // to -5.
        const double w = std::max(std::ceil(0.75 * std::fabs(v)), 4.0);
        lo = v >= 0 ? std::max(v - w, 0.0) : v - w;
        hi = v + w;
    } else if (v == 0) {
        lo = -1;
        hi = 1;
    } else if (c.near_span) {
        // Over the inputs around the value and half their span beyond.
        const double m = 0.5 * (c.near_span->second - c.near_span->first);
        // Neighbours from 9.5 to 10.5 give a margin of 0.5 and a sweep from 9 to 11, where the
        // general rule would run from 2.5 to 17.5.
        lo = c.near_span->first - m;
        hi = c.near_span->second + m;
    } else {
        // Taking the smaller and larger product keeps the ends in order for negative values: -8
        // runs from -14 to -2.
        lo = std::min(0.25 * v, 1.75 * v);
        hi = std::max(0.25 * v, 1.75 * v);
    }
    // The limits come before the rounding to whole numbers below, so a minimum of 0.5 becomes 1
    // and not 0.
    if (c.min) lo = std::max(lo, *c.min);
    if (c.max) hi = std::min(hi, *c.max);
    if (c.integer) {
        // A whole-number input is swept through whole numbers only.
        lo = std::ceil(lo);
        hi = std::floor(hi);
    }
    // An empty range is widened so that callers can divide by its width. The negated comparison
    // also catches NaN ends.
    if (!(lo < hi)) hi = lo + (c.integer ? 4.0 : 1.0);
    return {lo, hi};
}

// Gives the x values of a sweep, about n of them, with the user's own value among them whenever it
// is finite. Fixed points replace the range, and otherwise the candidate's flags choose steps,
// whole numbers, equal ratios or equal distances.
std::vector<double> sweep_values(const SweepCandidate& c, std::size_t n) {
    // At least two values, because the spacings below divide by n - 1.
    n = std::max<std::size_t>(n, 2);
    std::vector<double> out;
    const double v = c.value;
    if (c.points) {
        for (double x : *c.points) {
            if (out.size() >= 64) break;
            if (std::isfinite(x)) out.push_back(x);
        }
    } else {
        const auto [lo, hi] = sweep_range(c);
        if (c.step) {
            // Half of n on each side, between 1 and 8 steps: n = 9 gives 4 steps each way and 9
            // values. Stepping out from v keeps the user's value exactly on the grid.
            const int64_t h = std::clamp<int64_t>(static_cast<int64_t>(n / 2), 1, 8);
            for (int64_t i = -h; i <= h; ++i) {
                const double x = v + static_cast<double>(i) * *c.step;
                if (x >= lo && x <= hi) out.push_back(x);
            }
        } else if (c.integer) {
            const double span = hi - lo;
            // Converting a double beyond the range of uint64_t is undefined, so a span near 2^64
            // is replaced by a fixed count. That count is one below the maximum because 1 is added
            // next.
            uint64_t count = span >= 1.8e19 ? std::numeric_limits<uint64_t>::max() - 1
                                            : (span > 0 ? static_cast<uint64_t>(span) : 0);
            count += 1;
            // Rounded up so that at most n values come out: 0 to 40 with n = 20 has 41 numbers and
            // stride 3, which gives the 14 values 0, 3, ... 39.
            const uint64_t stride = std::max<uint64_t>((count + n - 1) / n, 1);
            for (uint64_t k = 0; k * stride < count && out.size() < 4096; ++k)
                out.push_back(lo + static_cast<double>(k * stride));
        } else if (c.logarithmic && lo > 0) {
            // Equal ratios instead of equal distances: 1 to 100 with n = 5 gives about 1, 3.16,
            // 10, 31.6 and 100.
            for (std::size_t i = 0; i < n; ++i)
                out.push_back(lo * std::pow(hi / lo, static_cast<double>(i) / static_cast<double>(n - 1)));
        } else {
            for (std::size_t i = 0; i < n; ++i)
                out.push_back(lo + (static_cast<double>(i) * (hi - lo)) / static_cast<double>(n - 1));
        }
    }
    bool has = false;
    for (double x : out) has = has || near_value(x, v);
    // The user's value often falls between the spaced ones. It is appended and sorted in so that
    // the figure has a sample exactly where the mark goes, unless one already lies within
    // rounding.
    if (!has && std::isfinite(v)) {
        out.push_back(v);
        sort_values(out);
    }
    return out;
}

// Whole-number arithmetic that keeps the first and last value: 10 values cut to 4 gives the
// indices 0, 3, 6 and 9. For n below 2 the whole list is returned, which also avoids dividing by
// zero.
std::vector<double> even_sample(const std::vector<double>& xs, std::size_t n) {
    const std::size_t L = xs.size();
    if (n >= L || n < 2) return xs;
    std::vector<double> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(xs[i * (L - 1) / (n - 1)]);
    return out;
}

// Both ends first, then midpoints of ever smaller intervals: n = 9 gives 0, 8, 4, 2, 6, 1, 3, 5,
// 7. Wherever the budget runs out, the samples taken so far are spread over the whole range. Every
// index appears once.
std::vector<std::size_t> refinement_order(std::size_t n) {
    std::vector<std::size_t> out;
    if (n == 0) return out;
    out.push_back(0);
    if (n == 1) return out;
    out.push_back(n - 1);
    std::deque<std::pair<std::size_t, std::size_t>> queue{{0, n - 1}};
    while (!queue.empty()) {
        const auto [a, b] = queue.front();
        queue.pop_front();
        const std::size_t m = (a + b) / 2;
        if (m != a && m != b) {
            out.push_back(m);
            queue.emplace_back(a, m);
            queue.emplace_back(m, b);
        }
    }
    return out;
}

// ---- Sampling ----

bool SweepPoint::valid() const noexcept {
    // One text or one number is enough. A sample whose solve gave no answer keeps its x but has
    // neither, and so marks a gap.
    if (text) return true;
    for (const auto& s : series)
        if (s.first) return true;
    return false;
}

namespace {

// Used both for fresh answers and for the user's own solution, which is why it takes plain values.
// The series stay in the order of the candidate's list, and the drawing code relies on that index.
SweepPoint point_from(const std::vector<FigureValue>& values, const SweepCandidate& c, double x) {
    SweepPoint p;
    p.x = x;
    for (const SeriesRef& s : c.series) p.series.push_back(series_is_number(values, s));
    if (c.text_output) p.text = short_text_of(values, *c.text_output);
    return p;
}

// Collects the samples of one sweep. Budget, context and candidate are held by reference and must
// outlive it. points holds answered and refused values alike, and slow the x values given up at
// the solve limit.
struct Sampler {
    FigureBudget& budget;
    const PlanContext& ctx;
    const SweepCandidate& c;
    std::vector<SweepPoint> points;
    std::vector<double> slow;

    void solve_at(double x) {
        std::optional<Answer> a = solve_within_budget(budget, inputs_with_value(ctx.inputs, c, x));
        if (!a) {
            // The two failures are kept apart: a solve that hit the limit says nothing about the
            // input, while one that ended without an answer is recorded as an empty sample. The
            // caption counts them in separate sentences.
            if (budget.limit_hit) {
                slow.push_back(x);
                return;
            }
            SweepPoint p;
            p.x = x;
            p.series.assign(c.series.size(), {false, 0.0});
            points.push_back(std::move(p));
            return;
        }
        points.push_back(point_from(answer_values(*budget.model, budget.key, *a), c, x));
    }

    // Exact equality is meant, since it stops a second pass from repeating the very same x. Slow
    // values count as sampled, so they are not tried again.
    bool sampled(double x) const {
        for (const SweepPoint& p : points)
            if (p.x == x) return true;
        return std::find(slow.begin(), slow.end(), x) != slow.end();
    }

    // Samples the values not yet taken, in refinement order, then restores ascending x. It can be
    // called again with further values, and the zoom depends on that.
    void pass(const std::vector<double>& xs) {
        for (std::size_t i : refinement_order(xs.size())) {
            const double x = xs[i];
            if (sampled(x)) continue;
            // The user's own point is read from the solution already at hand and costs no solve.
            if (near_value(x, c.value)) {
                points.push_back(point_from(ctx.values, c, x));
                continue;
            }
            // Goes on instead of stopping, because the user's own value may come later in the
            // order and can still be added without a solve.
            if (!budget_admits_solve(budget)) continue;
            solve_at(x);
        }
        if (points.size() >= 2) sort_points(points);
    }
};

// Where the first series moves away from the two values it levels off at
// (both ends' values, within a thousandth of its whole change): the x range
// of that move, from the sample before it to the sample after it, and how
// many samples lie inside. None when the series does not move.
struct ChangeWindow {
    double lo = 0, hi = 0;
    std::size_t inside = 0;
    double found_lo = 0, found_hi = 0;  // the x range of the points with a value
};
// Expects points in ascending x. With y = 0, 0, 0.5, 1, 1 at x = 1 to 5, the value at 3 is the
// first to leave the start level and the last to differ from the end level. The window is then 2
// to 4, with one sample inside.
std::optional<ChangeWindow> change_window(const std::vector<SweepPoint>& points) {
    std::vector<std::pair<double, double>> xy;
    for (const SweepPoint& p : points)
        if (!p.series.empty() && p.series.front().first && std::isfinite(p.series.front().second))
            xy.emplace_back(p.x, p.series.front().second);
    if (xy.size() < 3) return std::nullopt;
    double mn = xy.front().second, mx = mn;
    for (const auto& [x, y] : xy) mn = std::min(mn, y), mx = std::max(mx, y);
    const double tol = 1e-3 * (mx - mn);
    if (!(tol > 0) || !std::isfinite(tol)) return std::nullopt;
    const double first = xy.front().second, last = xy.back().second;
    // a starts at the size as a sign that no sample left the first level.
    std::size_t a = xy.size(), b = 0;
    for (std::size_t i = 0; i < xy.size(); ++i)
        if (std::fabs(xy[i].second - first) > tol) {
            a = i;
            break;
        }
    for (std::size_t i = xy.size(); i-- > 0;)
        if (std::fabs(xy[i].second - last) > tol) {
            b = i;
            break;
        }
    if (a == xy.size()) return std::nullopt;
    ChangeWindow w;
    w.lo = xy[a > 0 ? a - 1 : 0].first;
    w.hi = xy[std::min(b + 1, xy.size() - 1)].first;
    if (!(w.lo < w.hi)) return std::nullopt;
    for (const auto& [x, y] : xy) w.inside += (x > w.lo && x < w.hi) ? 1 : 0;
    w.found_lo = xy.front().first;
    w.found_hi = xy.back().first;
    return w;
}

// A continuous sweep whose answer changes only in a narrow part of its range
// (a probability that steps from 0 to 1 within a few standard errors of a
// value swept over a quarter to 1.75 times itself) is sampled again within
// that part, and again, until the change spans enough samples; the figure
// then shows that part (with the user's value), not the flat rest.
void zoom_to_change(Sampler& s, std::size_t n) {
    // Works on the Sampler in place and stops as soon as there is no window, the window is wide
    // enough, it holds enough samples, or the budget is too low. At most eight rounds narrow the
    // range.
    const double v = s.c.value;
    for (int round = 0; round < 8; ++round) {
        if (s.points.size() < 3) break;
        std::optional<ChangeWindow> w = change_window(s.points);
        if (!w) break;
        double lo = w->lo, hi = w->hi;
        // The window is stretched to reach the user's value, so zooming in cannot push the mark
        // out of the figure.
        if (std::isfinite(v)) lo = std::min(lo, v), hi = std::max(hi, v);
        // Zooms just while the window is under a quarter of the range with values and has fewer
        // than eight samples inside. For a range of 40 that means a window narrower than 10.
        if (!(hi - lo < 0.25 * (w->found_hi - w->found_lo)) || w->inside >= 8) break;
        const std::size_t k = std::min<std::size_t>(std::max<std::size_t>(n, 16), 24);
        // A round takes 16 to 24 new values and starts just when twice that many solves are left.
        if (budget_remaining(s.budget) < 2 * k) break;
        std::vector<double> xs;
        for (std::size_t i = 0; i < k; ++i)
            xs.push_back(lo + (static_cast<double>(i) * (hi - lo)) / static_cast<double>(k - 1));
        // Keep only this part: the samples outside it show the levels only.
        std::vector<SweepPoint> inside;
        // Samples within the window are kept, and the pass below skips any x they already cover.
        for (SweepPoint& p : s.points)
            if (p.x >= lo && p.x <= hi) inside.push_back(std::move(p));
        s.points = std::move(inside);
        std::vector<double> slow;
        for (double x : s.slow)
            if (x >= lo && x <= hi) slow.push_back(x);
        s.slow = std::move(slow);
        s.pass(xs);
    }
}

}  // namespace

std::optional<FigureContent> sweep_figure(FigureBudget& budget, const PlanContext& ctx, const SweepCandidate& c,
                                          std::size_t n, bool* sparse) {
    // Without a series or a text there is nothing to draw, so no solve is spent.
    if (c.series.empty() && !c.text_output) return std::nullopt;
    Sampler s{budget, ctx, c, {}, {}};
    // Walks outward from the user's value one whole number at a time, for inputs with solutions
    // scattered among their neighbours. It ends at 16 valid points, at the limit of attempts, when
    // the budget refuses, or 400 away.
    if (c.offsets) {
        s.points.push_back(point_from(ctx.values, c, c.value));
        const std::size_t max_attempts = 4 * std::max<std::size_t>(n, 24);
        std::size_t attempts = 0;
        bool stop = false;
        for (int k = 1; k <= 400 && !stop; ++k) {
            for (double x : {c.value - k, c.value + k}) {
                std::size_t valid = 0;
                for (const SweepPoint& p : s.points) valid += p.valid() ? 1 : 0;
                if (valid >= 16 || !budget_admits_solve(budget)) {
                    stop = true;
                    break;
                }
                // Values beyond the declared limits are passed over without counting as attempts.
                if ((c.min && x < *c.min) || (c.max && x > *c.max)) continue;
                s.solve_at(x);
                if (++attempts >= max_attempts) {
                    stop = true;
                    break;
                }
            }
        }
        if (s.points.size() >= 2) sort_points(s.points);
    } else {
        s.pass(sweep_values(c, std::max<std::size_t>(n, 3)));
        const bool continuous = !c.step && !c.points && !c.integer;
        std::size_t valid = 0;
        for (const SweepPoint& p : s.points) valid += p.valid() ? 1 : 0;
        // When fewer than half of the samples are valid, the first pass mostly fell where no
        // answer exists. The remaining effort goes to the stretch around the valid ones.
        if (continuous && valid >= 1 && 2 * valid < s.points.size() && budget_remaining(budget) >= 8) {
            std::size_t first = 0, last = 0;
            bool seen = false;
            for (std::size_t i = 0; i < s.points.size(); ++i) {
                if (!s.points[i].valid()) continue;
                if (!seen) first = i;
                last = i;
                seen = true;
            }
            // One sample further out on each side, because the border of the valid region lies
            // between a valid sample and its refused neighbour.
            const std::size_t lo = first == 0 ? 0 : first - 1;
            const std::size_t hi = last + 1 < s.points.size() ? last + 1 : last;
            const double a = s.points[lo].x, b = s.points[hi].x;
            const uint64_t m = budget_remaining(budget);
            // Half of what is left, at least 8 and at most 25: 40 solves give k = 20, 10 give 8
            // and 100 give 25.
            const uint64_t k = std::min<uint64_t>(std::max<uint64_t>(std::min<uint64_t>(m, 8), m / 2), 25);
            std::vector<double> xs;
            // Just the k - 1 inner division points are added, since both ends have been sampled
            // already.
            for (uint64_t i = 1; i + 1 <= k && k >= 2; ++i)
                xs.push_back(a + static_cast<double>(i) * (b - a) / static_cast<double>(k));
            s.pass(xs);
        }
        if (continuous) zoom_to_change(s, std::max<std::size_t>(n, 3));
    }
    return sweep_chart(ctx, c, s.points, s.slow, sparse);
}

// ---- Drawing ----

bool sweep_shows_shape(std::size_t valid, std::size_t in_range) noexcept {
    // Half of the values in the range must have an answer, unless the count alone reaches
    // kShapePoints. Five of 9 pass, while 4 of 9 need that second rule.
    return 2 * valid >= in_range || valid >= kShapePoints;
}

// Returns nullopt for too few valid points, for an answer that does not change, and for gaps that
// hide the shape. sparse, when given, is set to true just in the last case, so the caller can tell
// it apart. The lists below hold pointers into points.
std::optional<FigureContent> sweep_chart(const PlanContext& ctx, const SweepCandidate& c,
                                         const std::vector<SweepPoint>& points, const std::vector<double>& slow,
                                         bool* sparse) {
    if (sparse) *sparse = false;
    std::vector<const SweepPoint*> valid;
    for (const SweepPoint& p : points)
        if (p.valid()) valid.push_back(&p);
    // Two points can show a change between separate values, but a continuous line needs a third.
    const std::size_t needed = (c.step || c.integer) ? 2 : 3;
    if (valid.size() < needed) return std::nullopt;

    std::vector<std::string> texts, distinct;
    for (const SweepPoint* p : valid) {
        if (!p->text) continue;
        texts.push_back(*p->text);
        if (std::find(distinct.begin(), distinct.end(), *p->text) == distinct.end()) distinct.push_back(*p->text);
    }
    bool neighbours_differ = false;
    for (std::size_t i = 1; i < texts.size(); ++i) neighbours_differ = neighbours_differ || texts[i] != texts[i - 1];
    // Shading needs a text that switches between neighbouring samples and at most four different
    // texts.
    const bool texts_change = distinct.size() <= 4 && neighbours_differ;

    double ymin = NAN, ymax = NAN;
    for (const SweepPoint& p : points)
        for (const auto& s : p.series) {
            if (!s.first) continue;
            if (std::isnan(ymin) || s.second < ymin) ymin = s.second;
            if (std::isnan(ymax) || s.second > ymax) ymax = s.second;
        }
    // Flat means no number at all, or a spread within 1e-12 of the larger size, which is rounding:
    // around 1000 a spread of 1e-10 still counts as flat. Then just a changing text can justify
    // the figure.
    const bool flat = std::isnan(ymin) || std::max(std::fabs(ymax), std::fabs(ymin)) * 1e-12 >= ymax - ymin;
    if (!texts_change && flat) return std::nullopt;

    double x_min = valid.front()->x, x_max = valid.front()->x;
    for (const SweepPoint* p : valid) {
        x_min = std::min(x_min, p->x);
        x_max = std::max(x_max, p->x);
    }
    // The axis covers the valid samples and the user's value. Refused samples outside that stretch
    // are neither drawn nor counted against the figure.
    double lo = x_min, hi = x_max;
    if (!std::isnan(c.value)) {
        lo = std::min(lo, c.value);
        hi = std::max(hi, c.value);
    }
    std::vector<const SweepPoint*> in_range;
    for (const SweepPoint& p : points)
        if (p.x >= lo && p.x <= hi) in_range.push_back(&p);
    if (!sweep_shows_shape(valid.size(), in_range.size())) {
        if (sparse) *sparse = true;
        return std::nullopt;
    }

    std::vector<ChartSeries> lines;
    if (!flat) {
        for (std::size_t si = 0; si < c.series.size(); ++si) {
            ChartSeries cs;
            cs.name = series_name(c.series[si]);
            std::size_t found = 0;
            for (const SweepPoint* p : in_range) {
                const bool f = si < p->series.size() && p->series[si].first;
                // A missing number stays in the list as an absent point, so its place remains
                // known as a gap. A series with a single number is dropped below, as one point
                // makes no line.
                cs.points.push_back(ChartPoint{f, p->x, f ? p->series[si].second : 0.0});
                found += f ? 1 : 0;
            }
            if (found > 1) lines.push_back(std::move(cs));
        }
    }
    std::vector<ChartSample> bands;
    if (texts_change)
        for (const SweepPoint* p : in_range) bands.push_back(ChartSample{p->x, p->text});

    const std::string first_name = c.series.empty() ? std::string() : series_name(c.series.front());
    auto unit_part = [&](const SeriesRef& s) -> std::string {
        const FigureValue* v = find_value(ctx.values, s.name);
        // A unit of "1" stands for a plain number and is not shown.
        if (v && !v->unit.empty() && v->unit != "1") return " (" + v->unit + ")";
        return {};
    };
    std::string y_label;
    if (!lines.empty()) {
        if (c.series.size() == 1 || lines.size() == 1) {
            const std::string l = series_label(ctx.values, c.series.front());
            y_label = scalar_count(l) < 35 ? l : first_name + unit_part(c.series.front());
        } else {
            y_label = "Value";
            const SeriesRef& s = c.series.front();
            const FigureValue* v = find_value(ctx.values, s.name);
            if (!s.is_entry() && v && !v->unit.empty() && v->unit != "1") y_label = "Value (" + v->unit + ")";
        }
    }
    const std::string x_label = candidate_axis_label(c);
    const std::pair<bool, double> own =
        c.series.empty() ? std::pair<bool, double>{false, 0.0} : series_is_number(ctx.values, c.series.front());
    ChartMark mark;
    // The mark needs the user's own number for the first series and lines to sit on. Without it
    // the label names just the input, and the caption leaves out its sentence about the mark.
    if (!flat && own.first) mark = ChartMark{true, c.value, own.second};
    const std::string label = candidate_label(c);
    const std::string own_x = c.value_text.empty() ? user_number_text(c.value) : c.value_text;
    const std::string mark_label = mark.present ? mark_label_text(first_name, sig4(own.second), label, own_x)
                                                : "your " + label + " = " + own_x;
    std::string subject;
    // Title and caption speak of the first series when lines can be drawn, and of the text output
    // when just the shading changes.
    if (!flat && !c.series.empty()) subject = series_label(ctx.values, c.series.front());
    else if (c.text_output) subject = value_display_name(ctx.values, *c.text_output);

    FigureContent out;
    out.title = capitalize_first(shorten(strip_parenthetical(subject), 60)) + " as " +
                lowercase_initial(shorten(label, 50)) + " varies";
    const std::string unit = (c.unit.empty() || c.unit == "1") ? std::string() : " " + c.unit;
    const std::vector<std::string> ends = distinct_number_texts(std::vector<double>{x_min, x_max});
    std::string cap = capitalize_first(strip_parenthetical(subject)) + " as " + label + " runs from " + ends[0] +
                      " to " + ends[1] + unit + ", every other input as you entered it (" +
                      std::to_string(valid.size()) + " solutions).";
    const std::size_t invalid = in_range.size() - std::count_if(in_range.begin(), in_range.end(),
                                                                [](const SweepPoint* p) { return p->valid(); });
    if (invalid > 0)
        cap += " Values in this range where the inputs admit no answer (" + std::to_string(invalid) + " of " +
               std::to_string(in_range.size()) + ") are left out.";
    std::size_t slow_in = 0;
    // Just slow values inside the drawn range are reported, since the zoom may have left others
    // outside.
    for (double x : slow) slow_in += (x >= lo && x <= hi) ? 1 : 0;
    if (slow_in > 0)
        cap += " " + std::to_string(slow_in) + " value" + (slow_in == 1 ? "" : "s") +
               " that would take too long to compute here " + (slow_in == 1 ? "is" : "are") + " left out.";
    if (mark.present)
        cap += " Marked: your " + label + " = " + own_x + unit + " gives " + first_name + " = " +
               sig4(own.second) + ".";
    if (texts_change) {
        std::string joined;
        for (std::size_t i = 0; i < distinct.size() && i < 4; ++i) joined += (i ? ", " : "") + distinct[i];
        cap += " Shaded by " +
               lowercase_initial(value_display_name(ctx.values, c.text_output.value_or(std::string()))) + ": " +
               joined + ".";
    }
    std::size_t left_out = 0;
    // The chart is drawn before the caption is finished, because line_chart reports through
    // left_out how many points it kept out of the frame. lines and bands are moved away here and
    // must not be read afterwards.
    out.body = line_chart(LineChart{.series = std::move(lines),
                                    .bands = std::move(bands),
                                    .x_title = x_label,
                                    .x_lo = lo,
                                    .x_hi = hi,
                                    .y_title = y_label,
                                    .mark = mark,
                                    .mark_label = mark_label,
                                    .note = ctx.summary,
                                    .marked_points = c.integer || c.step.has_value(),
                                    .log_x_allowed = c.logarithmic,
                                    .whole_x = c.integer,
                                    .left_out = &left_out});
    if (left_out > 0)
        cap += " " + std::to_string(left_out) + (left_out == 1 ? " isolated value lies" : " isolated values lie") +
               " far beyond the others, above or below the frame.";
    out.caption = std::move(cap);
    return out;
}

// ---- The grid over two inputs ----

std::optional<FigureContent> grid_figure(FigureBudget& budget, const PlanContext& ctx, const SweepCandidate& first,
                                         const SweepCandidate& second) {
    if (!first.text_output) return std::nullopt;
    const std::string& output = *first.text_output;
    const uint64_t u = budget_remaining(budget);
    // Six tenths of the solves left, or up to 25 when that is more. 30 solves give 25 cells and a
    // side of 5, 200 give 120 and a side of 10, and the side is capped at 11. Below 25 solves the
    // side is at most 4 and no grid is drawn.
    const uint64_t cells = std::max<uint64_t>(static_cast<uint64_t>(std::floor(0.6 * static_cast<double>(u))),
                                              std::min<uint64_t>(u, 25));
    const std::size_t m = static_cast<std::size_t>(std::floor(std::sqrt(static_cast<double>(std::min<uint64_t>(cells, 121)))));
    if (m <= 4) return std::nullopt;
    // Asking for m - 1 values leaves room for the user's own, which sweep_values adds. even_sample
    // then shortens just a list of fixed points that is longer than m.
    const std::vector<double> as = even_sample(sweep_values(first, m - 1), m);
    const std::vector<double> bs = even_sample(sweep_values(second, m - 1), m);
    struct Cell {
        std::size_t col, row, text;
    };
    std::vector<Cell> recorded;
    std::vector<std::string> distinct;
    for (std::size_t r = 0; r < bs.size(); ++r) {
        for (std::size_t k = 0; k < as.size(); ++k) {
            std::vector<NamedInput> in = inputs_with_value(inputs_with_value(ctx.inputs, first, as[k]), second, bs[r]);
            std::optional<Answer> a = solve_within_budget(budget, in);
            // A combination without an answer records no cell and stays blank in the figure.
            if (!a) continue;
            const std::vector<FigureValue> vals = answer_values(*budget.model, budget.key, *a);
            std::optional<std::string> t = short_text_of(vals, output);
            if (!t) continue;
            auto it = std::find(distinct.begin(), distinct.end(), *t);
            if (it == distinct.end()) {
                // There are four bar classes, so a fifth text could not be told apart by colour.
                // The figure is given up at once to save the remaining solves.
                if (distinct.size() >= 4) return std::nullopt;
                distinct.push_back(*t);
                // The iterator is taken anew because push_back may have moved the list.
                it = distinct.end() - 1;
            }
            recorded.push_back(Cell{k, r, static_cast<std::size_t>(it - distinct.begin())});
        }
    }
    // One single text or fewer than eight cells would show no pattern.
    if (distinct.size() < 2 || recorded.size() < 8) return std::nullopt;
    // The values' range, widened when empty and padded by 6 %.
    auto range = [](const std::vector<double>& xs) {
        // Reads the first and last entry as the smallest and largest, so the values have to be
        // ascending.
        double lo = xs.front(), hi = xs.back();
        if (!(lo < hi) || !std::isfinite(hi - lo)) {
            const double d = lo == 0 ? 1.0 : std::fabs(lo) * 0.1;
            lo -= d;
            hi += d;
        }
        const double p = (hi - lo) * 0.06;
        return std::pair{lo - p, hi + p};
    };
    const auto [xlo, xhi] = range(as);
    const auto [ylo, yhi] = range(bs);
    AxisScale xa = across_frame(xlo, xhi), ya = up_frame(ylo, yhi);
    xa.whole = first.integer;
    ya.whole = second.integer;
    auto edges = [](const std::vector<double>& xs, std::size_t i) {
        const std::size_t n = xs.size();
        // Cells meet halfway between neighbouring values, and the outer ones extend by half of the
        // nearest gap. For 1, 2 and 4 the cells are 0.5 to 1.5, 1.5 to 3 and 3 to 5.
        double left = i > 0 ? (xs[i] + xs[i - 1]) / 2 : (n > 1 ? xs[0] - (xs[1] - xs[0]) / 2 : xs[0]);
        double right = i + 1 < n ? (xs[i] + xs[i + 1]) / 2 : (n > 1 ? xs[n - 1] + (xs[n - 1] - xs[n - 2]) / 2 : xs[i]);
        return std::pair{left, right};
    };
    std::string body;
    for (const Cell& cell : recorded) {
        const auto [x0, x1] = edges(as, cell.col);
        const auto [y0, y1] = edges(bs, cell.row);
        // Cut at the frame's edges.
        const double left = std::max(axis_position(xa, x0), xa.from), right = std::min(axis_position(xa, x1), xa.to);
        // Document y grows downwards, so the larger value y1 gives the top edge. The cut is needed
        // because half a gap can exceed the 6 % padding: with five even values it is 12.5 % of the
        // range.
        const double top = std::max(axis_position(ya, y1), ya.to), bottom = std::min(axis_position(ya, y0), ya.from);
        if (right > left && bottom > top)
            body += "<rect class=\"" + std::string(bar_class(cell.text)) + "\" x=\"" + fixed1(left) + "\" y=\"" +
                    fixed1(top) + "\" width=\"" + fixed1(right - left) + "\" height=\"" + fixed1(bottom - top) + "\"/>";
    }
    // Drawn after the cells, since later SVG elements cover earlier ones. The ring and dot at the
    // user's inputs come later still.
    draw_axes(body, xa, ya, candidate_axis_label(first), candidate_axis_label(second), ctx.summary);
    const std::string X = fixed1(axis_position(xa, first.value)), Y = fixed1(axis_position(ya, second.value));
    body += "<circle class=\"qvp-k\" cx=\"" + X + "\" cy=\"" + Y + "\" r=\"8\"/><circle class=\"qvp-m\" cx=\"" + X +
            "\" cy=\"" + Y + "\" r=\"4\"/>";
    std::vector<LegendEntry> legend;
    for (std::size_t t = 0; t < distinct.size(); ++t) legend.push_back(LegendEntry{distinct[t], std::string(bar_class(t))});
    draw_legend(body, legend);
    const std::string d = value_display_name(ctx.values, output);
    FigureContent out;
    out.title = shorten(capitalize_first(d), 50) + " over " + candidate_label(first) + " and " + candidate_label(second);
    out.caption = capitalize_first(d) + " for " + std::to_string(recorded.size()) + " " + std::to_string(as.size()) +
                  " x " + std::to_string(bs.size()) + " combinations of " + candidate_label(first) + " and " +
                  candidate_label(second) +
                  " around your inputs (the other inputs as entered); the ring marks your inputs, which give " +
                  named_value_text(ctx.values, output).value_or("") + ". Blank cells admit no answer.";
    out.body = std::move(body);
    return out;
}

// ---- Roots in the complex plane ----

std::optional<FigureContent> roots_figure(FigureBudget& budget, const PlanContext& ctx,
                                          const std::vector<SweepCandidate>& candidates) {
    std::vector<std::string> outputs;
    // Up to four outputs that carry both a real and an imaginary field are treated as roots.
    for (const FigureValue& v : ctx.values)
        if (outputs.size() < 4 && v.value.find("re") && v.value.find("im")) outputs.push_back(v.name);
    if (outputs.empty()) return std::nullopt;
    struct Marker {
        std::string name;
        double re, im;
    };
    std::vector<Marker> markers;
    // The names were taken from these same values, so the lookup finds each of them. A root
    // without readable parts gets no marker.
    for (const std::string& o : outputs)
        if (auto c = complex_parts(find_value(ctx.values, o)->value)) markers.push_back(Marker{o, c->first, c->second});
    struct Record {
        double x;
        std::vector<std::optional<std::pair<double, double>>> at;
    };
    std::vector<Record> records;
    // Without a candidate nothing is solved, and the figure shows just the markers of the user's
    // own roots.
    const SweepCandidate* C = candidates.empty() ? nullptr : &candidates.front();
    if (C) {
        const uint64_t n = budget_remaining(budget);
        // Three tenths of the solves left, at least 9 where there are that many, and at most 31:
        // 20 give 9, 60 give 18 and 200 give 31.
        uint64_t p = std::max<uint64_t>(std::min<uint64_t>(n, 9), n * 3 / 10);
        if (p < 3) p = 2;
        p = std::min<uint64_t>(p, 31);
        const std::vector<double> xs = sweep_values(*C, p);
        for (std::size_t i : refinement_order(xs.size())) {
            if (!budget_admits_solve(budget)) break;
            std::optional<Answer> a = solve_within_budget(budget, inputs_with_value(ctx.inputs, *C, xs[i]));
            if (!a) continue;
            const std::vector<FigureValue> vals = answer_values(*budget.model, budget.key, *a);
            Record r{xs[i], {}};
            for (const std::string& o : outputs) {
                const FigureValue* v = find_value(vals, o);
                // One slot per output, empty when the root is absent, so that r.at[i] belongs to
                // outputs[i] in every record.
                r.at.push_back(v ? complex_parts(v->value) : std::nullopt);
            }
            records.push_back(std::move(r));
        }
        // The solves ran in refinement order, but each line has to follow the input from its low
        // to its high end.
        std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
            if (std::isnan(a.x)) return false;
            if (std::isnan(b.x)) return true;
            return a.x < b.x;
        });
    }
    bool circle = false;
    for (const FigureValue& v : ctx.values)
        circle = circle || v.name == "radius" || v.meaning.find("radius") != std::string::npos;
    // Starting from zero keeps the origin in the figure, wherever the roots lie.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    auto take = [&](double x, double y) {
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    };
    for (const Record& r : records)
        for (const auto& c : r.at)
            if (c) take(c->first, c->second);
    for (const Marker& m : markers) take(m.re, m.im);
    // Two opposite corners are enough to bring the whole unit circle into view.
    if (circle) take(-1, -1), take(1, 1);
    double span = std::max(xmax - xmin, ymax - ymin);
    // Keeps the range from being empty when every root lies at the origin. The negated comparison
    // also catches NaN.
    if (!(span >= 1e-300)) span = 1e-300;
    // The height is 1.16 times the span, and the width is scaled by the frame's proportions, 408
    // to 234. One unit is then equally long on both axes and the circle stays round: a span of 2
    // gives h = 1.16 and w of about 2.02.
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2, h = 0.58 * span,
                 w = h * kPlotFrame.width / kPlotFrame.height;
    double x0 = cx - w, x1 = cx + w, y0 = cy - h, y1 = cy + h;
    for (auto [lo, hi] : {std::pair<double*, double*>{&x0, &x1}, {&y0, &y1}})
        if (!(*hi > *lo) || !std::isfinite(*hi - *lo)) {
            const double pad = *lo == 0 ? 1.0 : std::fabs(*lo) * 0.1;
            *lo -= pad;
            *hi += pad;
        }
    const AxisScale xa = across_frame(x0, x1), ya = up_frame(y0, y1);
    std::string body;
    draw_axes(body, xa, ya, "Real part", "Imaginary part", ctx.summary);
    open_frame_clip(body);
    if (circle)
        body += "<circle class=\"qvp-c4\" stroke-dasharray=\"5 4\" cx=\"" + fixed1(axis_position(xa, 0)) + "\" cy=\"" +
                fixed1(axis_position(ya, 0)) + "\" r=\"" +
                fixed1(std::fabs(axis_position(xa, 1) - axis_position(xa, 0))) + "\"/>";
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        std::vector<ChartPoint> pts;
        for (const Record& r : records)
            if (r.at[i]) pts.push_back(ChartPoint{true, r.at[i]->first, r.at[i]->second});
        const std::string d = path_data(pts, xa, ya);
        if (!d.empty()) body += "<path class=\"" + std::string(line_class(i)) + "\" d=\"" + d + "\"/>";
    }
    // The clip ends before the markers, so a dot or label near the edge is not cut.
    close_frame_clip(body);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const Marker& m = markers[i];
        const double px = axis_position(xa, m.re), py = axis_position(ya, m.im);
        const std::string t = m.name + " = " + complex_text(m.re, m.im);
        // Each further label sits 16 units lower relative to its dot, so two roots at the same
        // place get labels at -8 and +8 instead of on top of each other. The text is escaped
        // because it is written straight into the markup.
        body += "<circle class=\"qvp-m\" cx=\"" + fixed1(px) + "\" cy=\"" + fixed1(py) +
                "\" r=\"6\"/><text class=\"qvp-mt\" x=\"" + fixed1(px + 9) + "\" y=\"" +
                fixed1(py + 16.0 * static_cast<double>(i) - 8) + "\">" + xml_escape(t) + "</text>";
        texts.push_back(t);
    }
    FigureContent f;
    f.body = std::move(body);
    f.title = C ? "The roots in the complex plane as " + candidate_label(*C) + " varies" : "The roots in the complex plane";
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) joined += (i ? ", " : "") + texts[i];
    f.caption = "Your inputs give " + joined + ".";
    if (C) {
        const auto [lo, hi] = sweep_range(*C);
        const std::vector<std::string> ends = distinct_number_texts(std::vector<double>{lo, hi});
        f.caption += " The lines trace each root as " + candidate_label(*C) + " runs from " + ends[0] + " to " +
                     ends[1] + " (the other inputs as entered).";
    }
    if (circle) f.caption += " Dashed: the unit circle.";
    return f;
}

}  // namespace qv
