// Line chart, bar chart and heat map bodies.
#include "figures/charts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "figures/scales.h"
#include "figures/texts.h"
#include "text/number.h"

namespace qv {

namespace {

// Orders NaN after every number. A plain < with NaN in the data is not the strict weak ordering
// that std::stable_sort requires.
bool before(double a, double b) noexcept {
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return a < b;
}

// A bar's value label stands 4 above the bar's end (13 below a negative
// one) and is about 14 high; the axis leaves it 20 units inside the frame, so
// no label sits on the frame. `top` is the largest value labelled above its
// bar, `bottom` the smallest labelled below (either may be absent); lo and hi
// grow until both fit.
void make_label_room(double& lo, double& hi, std::optional<double> top, std::optional<double> bottom) {
    // The room as a share of the axis span, so that it can be applied to lo and hi in data units.
    constexpr double kRoom = 20.0 / kPlotFrame.height;
    // Moving one end widens the span, which makes the same 20 units worth more in data units, so
    // the room is worked out again until neither end moves. With a top label alone the span
    // approaches (top - lo) / (1 - kRoom); the 1e-9 slack lets the loop stop there, and 40 rounds
    // bound it.
    for (int i = 0; i < 40; ++i) {
        const double span = hi - lo;
        if (!std::isfinite(span) || span <= 0) return;
        bool grew = false;
        if (top && hi - *top < kRoom * span * (1 - 1e-9)) {
            hi = *top + kRoom * span;
            grew = true;
        }
        if (bottom && *bottom - lo < kRoom * span * (1 - 1e-9)) {
            lo = *bottom - kRoom * span;
            grew = true;
        }
        if (!grew) return;
    }
}

// Strict comparisons: boxes that merely share an edge do not meet.
bool boxes_meet(const LabelBox& a, const LabelBox& b) noexcept {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment from (x1, y1) to (x2, y2) enters the box (Liang-Barsky).
bool segment_meets(const LabelBox& q, double x1, double y1, double x2, double y2) noexcept {
    // t0 and t1 bound the part of the segment, from 0 at its start to 1 at its end, that is still
    // inside the edges tested so far. The segment misses the box as soon as it would have to leave
    // before it enters.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double r[4] = {x1 - q.left, q.right - x1, y1 - q.top, q.bottom - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so it is either on the inner side all along or
        // misses the box. A segment of length zero takes this branch four times, which makes it a
        // test of one point against the box.
        if (p[i] == 0) {
            if (r[i] < 0) return false;
            continue;
        }
        const double t = r[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    return true;
}

// Channels run from 0 to 255 and are kept as doubles, so a mixed colour is not rounded before its
// contrast is taken.
struct Rgb {
    double r, g, b;
};

// Undoes the sRGB transfer curve for one channel and returns 0 to 1; luminance may only be summed
// from linear values.
double channel_linear(double c) noexcept {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The three weights add up to 1, so black gives 0 and white gives 1.
double luminance(const Rgb& c) noexcept {
    return 0.2126 * channel_linear(c.r) + 0.7152 * channel_linear(c.g) + 0.0722 * channel_linear(c.b);
}

// The lighter colour goes on top whichever argument it is, so the order does not matter. The ratio
// runs from 1 for equal luminance to 1.05 / 0.05 = 21 for black on white.
double contrast(const Rgb& a, const Rgb& b) noexcept {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Mixes the encoded channel values, so it has to run before channel_linear; alpha is expected in 0
// to 1.
Rgb over(const Rgb& top, double alpha, const Rgb& under) noexcept {
    return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
            top.b * alpha + under.b * (1 - alpha)};
}

// A run of neighbouring samples with one value.
struct Run {
    double x0, x1, y;
    std::size_t count;
};

// A series that holds few values, each over several neighbouring samples
// (a count, a step function of the varied input): its runs, at most one run
// per three samples. None for a series that changes from sample to sample.
std::optional<std::vector<Run>> constant_runs(const std::vector<ChartPoint>& points) {
    std::vector<Run> runs;
    std::size_t present = 0;
    bool pen = false;
    for (const ChartPoint& p : points) {
        // A missing or non-finite sample lifts the pen, so equal values on both sides of a gap
        // form two runs and no line is drawn across it.
        if (!p.present || !std::isfinite(p.y)) {
            pen = false;
            continue;
        }
        ++present;
        // Exact equality is meant: values that differ in the last digit belong to a varying
        // series, which is better drawn as a curve.
        if (pen && runs.back().y == p.y) {
            runs.back().x1 = p.x;
            ++runs.back().count;
        } else {
            runs.push_back(Run{p.x, p.x, p.y, 1});
        }
        pen = true;
    }
    // Twelve samples in 4 runs pass, since 3 * 4 <= 12; with 5 runs they do not. A series that is
    // constant throughout has one run and is left to the ordinary path, as is one with fewer than
    // 6 samples.
    if (present < 6 || runs.size() < 2 || 3 * runs.size() > present) return std::nullopt;
    return runs;
}

// Each run as a level line over its samples, a lone sample as a dot; the
// jumps between runs are left open, for the value between two samples is
// not known there.
void draw_runs(std::string& body, const std::vector<Run>& runs, const AxisScale& xa, const AxisScale& ya,
               std::size_t k, std::vector<LabelBox>& obstacles) {
    for (const Run& r : runs) {
        // A logarithmic axis has no place for zero or negative values. Testing x0 is enough for
        // the run when its samples come in ascending x.
        if ((ya.log && !(r.y > 0)) || (xa.log && !(r.x0 > 0))) continue;
        const double x0 = axis_position(xa, r.x0), x1 = axis_position(xa, r.x1), y = axis_position(ya, r.y);
        if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y)) continue;
        if (r.count > 1) {
            body += "<path class=\"" + std::string(line_class(k)) + "\" d=\"M" + fixed1(x0) + "," + fixed1(y) + " L" +
                    fixed1(x1) + "," + fixed1(y) + "\"/>";
            // With the last field false, a LabelBox holds the two ends of a segment, not the
            // corners of an area; place_mark_label tests the two kinds differently.
            obstacles.push_back(LabelBox{x0, y, x1, y, false});
        } else {
            body += "<circle class=\"" + std::string(dot_class(k)) + "\" cx=\"" + fixed1(x0) + "\" cy=\"" +
                    fixed1(y) + "\" r=\"3.5\"/>";
            obstacles.push_back(LabelBox{x0 - 3.5, y - 3.5, x0 + 3.5, y + 3.5, true});
        }
    }
}

}  // namespace

// The opacity must be the one that is written into the cell, which is why heat_map_body passes it
// rounded to two decimals.
std::string heat_text_style(bool positive, double opacity) {
    // The cell's hue at its opacity over the card of each theme. Against
    // any ground one of black and white reaches 4.5:1 (WCAG), so each theme
    // takes the better of the two; a cell light in one theme and dark in the
    // other gets a text colour that the dark theme swaps (dark_theme_swaps).
    const Rgb cell = positive ? Rgb{0xd6, 0x2f, 0x6b} : Rgb{0x2a, 0x6f, 0xdb};
    const Rgb light_ground{0xff, 0xff, 0xff}, dark_ground{0x1d, 0x1c, 0x25};
    const Rgb black{0, 0, 0}, white{0xff, 0xff, 0xff};
    auto black_reads_better = [&](const Rgb& ground) {
        const Rgb on = over(cell, opacity, ground);
        // A tie goes to black, so one of the two is always chosen.
        return contrast(black, on) >= contrast(white, on);
    };
    const bool light_black = black_reads_better(light_ground), dark_black = black_reads_better(dark_ground);
    if (light_black && dark_black) return " style=\"fill:#000000\"";
    if (!light_black && !dark_black) return " style=\"fill:#ffffff\"";
    // These two stand one step away from pure black and white, so they can be told from the
    // colours above that hold in both themes. The value names the colour for the light theme.
    return light_black ? " style=\"fill:#010101\"" : " style=\"fill:#fefefe\"";
}

void series_obstacles(const std::vector<ChartPoint>& points, const AxisScale& x, const AxisScale& y,
                      std::vector<LabelBox>& out) {
    // The pieces that path_data draws: each drawn point, and each segment
    // with its two ends (left, top) and (right, bottom).
    bool pen_down = false;
    double prev_y = 0.0, prev_px = 0.0, prev_py = 0.0;
    for (const ChartPoint& p : points) {
        // The same kinds of points break the line here as on the chart: absent ones and those that
        // a logarithmic axis cannot show. The next point then starts a new piece.
        if (!p.present || (y.log && !(p.y > 0)) || (x.log && !(p.x > 0))) {
            pen_down = false;
            continue;
        }
        const double px = axis_position(x, p.x), py = axis_position(y, p.y);
        if (!std::isfinite(px) || !std::isfinite(py)) {
            pen_down = false;
            continue;
        }
        // A change of sign together with a jump of more than 140.4 units is taken as a break, as
        // where tan x passes a pole. No line crosses it, so no segment may block a label there.
        const bool move = !pen_down || (prev_y * p.y < 0 && std::fabs(py - prev_py) > 140.4);
        // A drawn point (and its dot) is an obstacle of its own.
        out.push_back(LabelBox{px - 3, py - 3, px + 3, py + 3, true});
        // The ends are stored in drawing order and not sorted, so right may be less than left or
        // bottom less than top. Such an entry must go to segment_meets, not to boxes_meet.
        if (!move) out.push_back(LabelBox{prev_px, prev_py, px, py, false});
        pen_down = true;
        prev_y = p.y;
        prev_px = px;
        prev_py = py;
    }
}

// The width is the caller's estimate in chart units, and y in the result is the baseline of the
// first line. The mark itself is avoided only if the caller puts it among the obstacles.
MarkLabelPlace place_mark_label(double X, double Y, double width, std::size_t lines,
                                const std::vector<LabelBox>& obstacles) {
    // First baselines from the mark outwards: the block just above the mark,
    // just below it, then 16 further each way; at each, right of the mark,
    // left of it, centred on it. The first place inside the plot area that
    // meets nothing drawn wins; failing that, the one that meets the fewest.
    constexpr double kLeft = kPlotFrame.left + 4, kRight = kPlotFrame.right() - 4, kTop = kPlotFrame.top + 4,
                     kBottom = kPlotFrame.bottom() - 4, kPad = 3;
    // The height that the lines after the first add. Above the mark the block starts that much
    // higher: with two lines the baselines are Y - 28 and Y - 12, so the last one keeps its
    // distance from the mark.
    const double extra = 16.0 * static_cast<double>(lines > 0 ? lines - 1 : 0);
    std::vector<double> baselines = {Y - 12 - extra, Y + 22};
    for (int k = 1; k <= 15; ++k) {
        baselines.push_back(Y - 12 - extra - 16.0 * k);
        baselines.push_back(Y + 22 + 16.0 * k);
    }
    std::optional<MarkLabelPlace> best;
    std::size_t best_hits = SIZE_MAX;
    for (double ty : baselines) {
        // std::clamp needs its lower bound not above its upper one. For a label wider than the
        // plot area the bounds would cross, so the upper one is raised to the lower.
        const double mid = std::clamp(X, kLeft + width / 2, std::max(kLeft + width / 2, kRight - width / 2));
        const MarkLabelPlace options[3] = {{"start", X + 10, ty}, {"end", X - 10, ty}, {"middle", mid, ty}};
        for (const MarkLabelPlace& o : options) {
            const double l = o.anchor == std::string_view("start") ? o.x
                             : o.anchor == std::string_view("end") ? o.x - width
                                                                   : o.x - width / 2;
            // The text is taken to reach from 12 above its first baseline to 5 below its last.
            // mark_label_box uses the same numbers, and the two must change together.
            const LabelBox box{l, ty - 12, l + width, ty + 5 + extra};
            // A place that leaves the plot area is dropped outright, however few obstacles it
            // meets.
            if (box.left < kLeft || box.right > kRight || box.top < kTop || box.bottom > kBottom) continue;
            // The padding keeps text clear of drawn things; it is not applied to the frame test
            // above, which has its own margin of 4.
            const LabelBox padded{box.left - kPad, box.top - kPad, box.right + kPad, box.bottom + kPad};
            std::size_t hits = 0;
            for (const LabelBox& ob : obstacles) {
                if (ob.point) hits += boxes_meet(padded, ob) ? 1 : 0;
                else hits += segment_meets(padded, ob.left, ob.top, ob.right, ob.bottom) ? 1 : 0;
            }
            if (hits == 0) return o;
            // Strictly fewer, so among equals the earlier candidate stays, which is the one listed
            // as nearer to the mark.
            if (hits < best_hits) {
                best_hits = hits;
                best = o;
                best->hits = hits;
            }
        }
    }
    // `best` is empty only when no candidate lay inside the plot area. The fallback then reports
    // SIZE_MAX hits, so that line_chart prefers any other layout that did fit.
    if (best) return *best;
    // A label wider than the plot area: centred above (or below) the mark.
    return MarkLabelPlace{"middle", kPlotFrame.centre_x(), Y < kPlotFrame.top + 30 + extra ? Y + 22 : Y - 12 - extra,
                          SIZE_MAX};
}

// Rebuilds the unpadded box of a chosen place. Width and line count must be those given to
// place_mark_label, or the leader line will end in the wrong spot.
LabelBox mark_label_box(const MarkLabelPlace& at, double width, std::size_t lines) noexcept {
    const double left = at.anchor == std::string_view("start") ? at.x
                        : at.anchor == std::string_view("end") ? at.x - width
                                                               : at.x - width / 2;
    return LabelBox{left, at.y - 12, left + width, at.y + 5 + 16.0 * static_cast<double>(lines > 0 ? lines - 1 : 0)};
}

// Sorts in place with NaN at the end. Up to 20 values take the insertion sort and longer lists
// std::stable_sort; both use the same order and keep equal values in their original order.
void sort_ascending(std::vector<double>& xs) {
    if (xs.size() <= 20) {
        for (std::size_t i = 1; i < xs.size(); ++i) {
            const double v = xs[i];
            std::size_t j = i;
            while (j > 0 && before(v, xs[j - 1])) {
                xs[j] = xs[j - 1];
                --j;
            }
            xs[j] = v;
        }
        return;
    }
    std::stable_sort(xs.begin(), xs.end(), before);
}

// Builds the markup from back to front: bands, axes, the clipped series, the legend, then the mark
// with its label. Later parts cover earlier ones, so the order of the blocks matters.
std::string line_chart(const LineChart& chart) {
    const std::vector<ChartSeries>& series = chart.series;
    const std::vector<ChartSample>& samples = chart.bands;
    const ChartMark& mark = chart.mark;
    const std::string_view mark_label = chart.mark_label;
    const bool marked_points = chart.marked_points;
    std::vector<double> ys;
    for (const ChartSeries& s : series)
        for (const ChartPoint& p : s.points)
            if (p.present) ys.push_back(p.y);
    // The mark counts as a value, so a chart whose series are all absent still gets a y axis when
    // it has a mark.
    if (mark.present) ys.push_back(mark.y);
    const std::size_t n = ys.size();

    // x axis
    double lo = chart.x_lo, hi = chart.x_hi;
    // A logarithmic x axis needs a positive lower end and a real range; a single x falls back to a
    // linear axis.
    const bool log_x = lo > 0 && chart.log_x_allowed && hi > lo;
    // Stems and single x values would otherwise stand on the frame itself.
    const bool pad = lo == hi || marked_points;
    if (log_x) {
        // On a logarithmic axis equal room means an equal factor: 10 to 1000 becomes about 7.7 to
        // 1300.
        if (pad) {
            lo /= 1.3;
            hi *= 1.3;
        }
    } else {
        // A range of no width is opened by a tenth of its value, or by 1 at zero. A single x of 5
        // gives 4.5 to 5.5 here, and the padding below makes that 4.44 to 5.56.
        if (lo >= hi || !std::isfinite(hi - lo)) {
            const double d = lo == 0 ? 1.0 : std::fabs(lo) * 0.1;
            lo -= d;
            hi += d;
        }
        if (pad) {
            const double p = (hi - lo) * 0.06;
            lo -= p;
            hi += p;
        }
    }
    AxisScale xa = across_frame(lo, hi, log_x);
    xa.whole = chart.whole_x;

    // y axis
    std::optional<AxisScale> ya;
    // ya stays empty when there is nothing to place on it. The later uses of *ya all stand under
    // the same n > 0 test.
    if (n > 0) {
        std::vector<std::vector<ChartPoint>> runs;
        for (const ChartSeries& s : series) runs.push_back(s.points);
        const YRange yr = line_chart_y_range(runs, mark.present ? &mark.y : nullptr);
        ya = up_frame(yr.lo, yr.hi, yr.log);
        if (chart.left_out) *chart.left_out = yr.left_out;
    }

    std::string body;
    // Bands under everything else.
    std::vector<std::string> distinct;
    // Bands are numbered in the order in which they first appear. That number picks the shade, so
    // a band that returns later gets its earlier colour and its row in the key.
    for (const ChartSample& s : samples)
        if (s.band && std::find(distinct.begin(), distinct.end(), *s.band) == distinct.end())
            distinct.push_back(*s.band);
    for (std::size_t i = 0; i < samples.size();) {
        if (!samples[i].band) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < samples.size() && samples[j + 1].band && *samples[j + 1].band == *samples[i].band) ++j;
        const std::size_t k =
            static_cast<std::size_t>(std::find(distinct.begin(), distinct.end(), *samples[i].band) - distinct.begin());
        // A band changes somewhere between two samples, so the edge is put halfway. Samples at 1,
        // 2 and 3 in bands A, A, B shade A from 1 to 2.5 and B from 2.5 to 3. The outermost edges
        // stop at their own sample, so a lone sample has no width and is not drawn.
        const double left_x = i == 0 ? samples[i].x : (samples[i].x + samples[i - 1].x) / 2;
        const double right_x = j + 1 < samples.size() ? (samples[j].x + samples[j + 1].x) / 2 : samples[j].x;
        const double l = std::max(axis_position(xa, left_x), static_cast<double>(kPlotFrame.left));
        const double r = std::min(axis_position(xa, right_x), static_cast<double>(kPlotFrame.right()));
        if (r > l)
            body += "<rect class=\"" + std::string(shade_class(k)) + "\" x=\"" + fixed1(l) + "\" y=\"" +
                    std::to_string(kPlotFrame.top) + "\" width=\"" + fixed1(r - l) + "\" height=\"" +
                    std::to_string(kPlotFrame.height) + "\"/>";
        i = j + 1;
    }
    if (!distinct.empty()) {
        const std::size_t m = distinct.size();
        // The last row of the key sits at 270 and earlier rows go up from there: three bands give
        // 238, 254 and 270. At most four bands are named; the label placement below repeats this
        // formula and must follow any change to it.
        double y = 270.0 - 16.0 * static_cast<double>(std::min<std::size_t>(m - 1, 3));
        for (std::size_t i = 0; i < std::min<std::size_t>(m, 4); ++i, y += 16) {
            body += "<rect class=\"" + std::string(shade_class(i)) + "\" x=\"104\" y=\"" + fixed1(y - 9) +
                    "\" width=\"12\" height=\"10\"/><text class=\"qvp-lt\" x=\"120\" y=\"" + fixed1(y) + "\">" +
                    xml_escape(shorten(distinct[i], 40)) + "</text>";
        }
    }
    draw_axes(body, xa, ya, chart.x_title, chart.y_title, chart.note);
    if (n > 0) {
        open_frame_clip(body);
        // Stems stand on 0 when the axis shows it, else on the frame's bottom;
        // several series at one x stand side by side.
        const double stem_base = (!ya->log && ya->lo <= 0 && ya->hi >= 0) ? axis_position(*ya, 0.0)
                                                                          : static_cast<double>(kPlotFrame.bottom());
        // Gathers what the series draw, stems and level runs alike, so that the mark's label can
        // be kept off them later.
        std::vector<LabelBox> stem_obstacles;
        for (std::size_t i = 0; i < series.size() && marked_points; ++i) {
            // Centres the group of stems on the true x: three series are shifted by -5, 0 and 5
            // units.
            const double dx = (static_cast<double>(i) - (static_cast<double>(series.size()) - 1) / 2) * 5;
            std::size_t drawn = 0;
            for (const ChartPoint& pt : series[i].points) {
                if (!pt.present || (ya->log && !(pt.y > 0)) || (xa.log && !(pt.x > 0))) continue;
                if (drawn++ >= 400) break;
                const double px = axis_position(xa, pt.x) + dx, py = axis_position(*ya, pt.y);
                if (!std::isfinite(px) || !std::isfinite(py)) continue;
                body += "<line class=\"" + std::string(line_class(i)) + "\" x1=\"" + fixed1(px) + "\" y1=\"" +
                        fixed1(stem_base) + "\" x2=\"" + fixed1(px) + "\" y2=\"" + fixed1(py) + "\"/>";
                body += "<circle class=\"" + std::string(dot_class(i)) + "\" cx=\"" + fixed1(px) + "\" cy=\"" +
                        fixed1(py) + "\" r=\"3.5\"/>";
                stem_obstacles.push_back(LabelBox{px - 3.5, py - 3.5, px + 3.5, py + 3.5, true});
                // The stem as a segment, next to the box of its dot, so a label may stand close
                // beside the stem but not across it.
                stem_obstacles.push_back(LabelBox{px, py, px, stem_base, false});
            }
        }
        for (std::size_t i = 0; i < series.size() && !marked_points; ++i) {
            const ChartSeries& s = series[i];
            // A series of level steps is drawn as separate runs, and the curve is skipped; joining
            // the samples would show slopes between the steps.
            if (std::optional<std::vector<Run>> runs = constant_runs(s.points)) {
                draw_runs(body, *runs, xa, *ya, i, stem_obstacles);
                continue;
            }
            const std::string p = path_data(s.points, xa, *ya);
            if (!p.empty()) body += "<path class=\"" + std::string(line_class(i)) + "\" d=\"" + p + "\"/>";
            std::size_t present = 0;
            for (const ChartPoint& pt : s.points) present += pt.present ? 1 : 0;
            // With few samples each one gets a dot. A sample between two gaps has no neighbour to
            // draw a line to and would otherwise be invisible.
            if (marked_points || present <= 12) {
                std::size_t visited = 0;
                for (const ChartPoint& pt : s.points) {
                    if (!pt.present) continue;
                    if (visited++ >= 64) break;
                    if (ya->log && !(pt.y > 0)) continue;
                    if (xa.log && !(pt.x > 0)) continue;
                    const double px = axis_position(xa, pt.x), py = axis_position(*ya, pt.y);
                    if (!std::isfinite(px) || !std::isfinite(py)) continue;
                    body += "<circle class=\"" + std::string(dot_class(i)) + "\" cx=\"" + fixed1(px) + "\" cy=\"" +
                            fixed1(py) + "\" r=\"3\"/>";
                }
            }
        }
        // Closed before the legend and the mark, which must not be cut off at the frame.
        close_frame_clip(body);
        if (series.size() > 1) {
            std::vector<LegendEntry> entries;
            for (std::size_t i = 0; i < series.size(); ++i)
                entries.push_back(LegendEntry{series[i].name, std::string(line_class(i))});
            draw_legend(body, entries);
        }
        if (mark.present && (!ya->log || mark.y > 0) && (!xa.log || mark.x > 0)) {
            const double X = axis_position(xa, mark.x), Y = axis_position(*ya, mark.y);
            if (std::isfinite(X) && std::isfinite(Y)) {
                std::vector<LabelBox> obstacles = stem_obstacles;
                // Stems and level runs are already in stem_obstacles, so only series drawn as
                // curves are added here.
                if (!marked_points)
                    for (const ChartSeries& s : series)
                        if (!constant_runs(s.points)) series_obstacles(s.points, xa, *ya, obstacles);
                obstacles.push_back(LabelBox{X - 6, Y - 6, X + 6, Y + 6});
                // The key of the bands is an obstacle too. Its width is estimated at 7 units a
                // character from the longest name, shortened to 40 as it is drawn.
                if (!distinct.empty()) {
                    std::size_t key = 0;
                    for (std::size_t i = 0; i < std::min<std::size_t>(distinct.size(), 4); ++i)
                        key = std::max(key, scalar_count(shorten(distinct[i], 40)));
                    const double top = 270.0 - 16.0 * static_cast<double>(std::min<std::size_t>(distinct.size() - 1, 3));
                    obstacles.push_back(LabelBox{104, top - 12, 120 + 7.0 * static_cast<double>(key), 274});
                }
                // A line break in the label is a place where it may wrap: it
                // goes on one line when that fits clear beside the mark, else
                // on its lines (each cut to 40 characters), whichever meets
                // less and stays nearer.
                std::vector<std::vector<std::string>> layouts;
                {
                    std::vector<std::string> split;
                    for (std::size_t from = 0;;) {
                        const std::size_t nl = mark_label.find('\n', from);
                        split.push_back(
                            shorten(mark_label.substr(from, nl == std::string_view::npos ? nl : nl - from), 40));
                        if (nl == std::string_view::npos) break;
                        from = nl + 1;
                    }
                    std::string joined(mark_label);
                    std::replace(joined.begin(), joined.end(), '\n', ' ');
                    // The one-line form is offered if the label has no break or if the joined text
                    // needs no cutting. A label with breaks also gets its split form, so there is
                    // at least one layout to choose from.
                    if (split.size() == 1 || scalar_count(joined) <= 40) layouts.push_back({shorten(joined, 40)});
                    if (split.size() > 1) layouts.push_back(std::move(split));
                }
                std::vector<std::string> lines;
                MarkLabelPlace at;
                LabelBox box;
                double gap = 0;
                bool chosen = false;
                for (std::vector<std::string>& layout : layouts) {
                    std::size_t widest = 0;
                    for (const std::string& l : layout) widest = std::max(widest, scalar_count(l));
                    // The width is an estimate of 9 units a character, since no font can be
                    // measured here.
                    const double w = 9.0 * static_cast<double>(widest);
                    const MarkLabelPlace p = place_mark_label(X, Y, w, layout.size(), obstacles);
                    const LabelBox b = mark_label_box(p, w, layout.size());
                    // The distance from the mark to the nearest point of the label's box, 0 when
                    // the mark lies inside it. For one line just above and right of the mark the
                    // nearest point is 10 across and 7 up, so about 12.2.
                    const double g = std::hypot(std::clamp(X, b.left, b.right) - X, std::clamp(Y, b.top, b.bottom) - Y);
                    // Fewer collisions come first, and distance decides only between equals. The
                    // 1e-9 keeps rounding noise from replacing the earlier layout.
                    if (!chosen || p.hits < at.hits || (p.hits == at.hits && g + 1e-9 < gap)) {
                        lines = layout;
                        at = p;
                        box = b;
                        gap = g;
                        chosen = true;
                    }
                    // Good enough: nothing is met and no leader is needed, so the split form is
                    // not tried after a one-line label that fits.
                    if (p.hits == 0 && g <= 30) break;
                }
                body += "<circle class=\"qvp-m\" cx=\"" + fixed1(X) + "\" cy=\"" + fixed1(Y) + "\" r=\"6\"/>";
                // A label that had to move away from the mark gets a dotted
                // leader back to it.
                if (gap > 30) {
                    // (ux, uy) is the unit vector from the mark to the box; the gap is over 30
                    // here, so the division is sound. The leader starts 8 from the centre, 2 clear
                    // of the ring of radius 6, and stops 3 short of the text.
                    const double nx = std::clamp(X, box.left, box.right), ny = std::clamp(Y, box.top, box.bottom);
                    const double ux = (nx - X) / gap, uy = (ny - Y) / gap;
                    body += "<line class=\"qvp-c4\" stroke-dasharray=\"2 3\" x1=\"" + fixed1(X + 8 * ux) + "\" y1=\"" +
                            fixed1(Y + 8 * uy) + "\" x2=\"" + fixed1(nx - 3 * ux) + "\" y2=\"" + fixed1(ny - 3 * uy) +
                            "\"/>";
                }
                for (std::size_t i = 0; i < lines.size(); ++i)
                    body += "<text class=\"qvp-mt\" x=\"" + fixed1(at.x) + "\" y=\"" +
                            fixed1(at.y + 16.0 * static_cast<double>(i)) + "\" text-anchor=\"" + at.anchor + "\">" +
                            xml_escape(lines[i]) + "</text>";
            }
        }
    }
    return body;
}

// Returns an empty string when there are no categories or no values. Values past the last category
// are ignored, and a missing value leaves its place in the group empty.
std::string bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                      const std::vector<std::size_t>& highlighted, std::string_view x_title,
                      std::string_view y_title, std::string_view note) {
    std::vector<double> values;
    for (const BarSeries& s : series)
        for (std::size_t k = 0; k < s.values.size() && k < categories.size(); ++k)
            if (s.values[k]) values.push_back(*s.values[k]);
    if (categories.empty() || values.empty()) return {};
    // NaN marks "nothing seen yet", and NaN values are passed over, so they cannot poison the
    // range.
    double mn = NAN, mx = NAN;
    for (double v : values) {
        if (std::isnan(v)) continue;
        if (std::isnan(mn) || v < mn) mn = v;
        if (std::isnan(mx) || v > mx) mx = v;
    }
    if (std::isnan(mn)) mn = mx = 0.0;
    const std::size_t d = categories.size();
    const std::size_t s = std::max<std::size_t>(series.size(), 1);
    // Numbers are written on the bars only up to 16 bars in all; beyond that they would run into
    // each other.
    const bool value_labels = s * d <= 16;
    AxisScale ya;
    // A logarithmic axis is used when all values are positive and span more than a factor of
    // 10000. With 0.01 and 500 the factor is 50000, and on a linear axis the small bar would
    // vanish.
    if (mn > 0 && mx / mn > 10000) {
        ya = up_frame(mn / 1.3, mx * 1.3, true);
        if (value_labels) {
            // Heights on this axis are proportional to the logarithm, so the room is made in log10
            // units. No label stands below a bar here, so only the upper end can have moved.
            double llo = std::log10(ya.lo), lhi = std::log10(ya.hi);
            make_label_room(llo, lhi, std::log10(mx), std::nullopt);
            ya.hi = std::pow(10.0, lhi);
        }
    } else {
        // Bars grow from zero, so a linear range includes it even when all values lie on one side.
        double hi = std::max(mx, 0.0), lo = std::min(mn, 0.0);
        // If all values are 0 the range opens to -1 to 1, and the 6 percent padding makes it -1.12
        // to 1.12.
        if (hi <= lo || !std::isfinite(hi - lo)) {
            const double d = lo == 0 ? 1.0 : std::fabs(mn) * 0.1;
            hi += d;
            lo -= d;
        }
        const double p = (hi - lo) * 0.06;
        lo -= p;
        hi += p;
        // A label stands above a bar that is not negative and below a negative one, so each end
        // needs room only if such a bar exists.
        if (value_labels)
            make_label_room(lo, hi, mx >= 0 ? std::optional<double>(mx) : std::nullopt,
                            mn < 0 ? std::optional<double>(mn) : std::nullopt);
        ya = up_frame(lo, hi);
    }
    // Bars of whole numbers (counts, shifts) get whole ticks.
    ya.whole = std::all_of(values.begin(), values.end(), [](double v) { return v == std::trunc(v); });
    std::string body;
    draw_axes(body, std::nullopt, ya, x_title, y_title, note);
    const double slot = kPlotFrame.width / static_cast<double>(d);
    // The bars of a category share 78 percent of its slot, which leaves a gap to the next one. The
    // limit of 60 stops a chart with few categories from drawing slabs.
    const double w = std::min(0.78 * slot / static_cast<double>(s), 60.0);
    // A logarithmic axis has no zero to stand on, so its bars rise from the bottom of the frame.
    const double baseline = ya.log ? kPlotFrame.bottom() : axis_position(ya, 0.0);
    // Highlighting recolours the bars of a single series; with several series the colour already
    // tells them apart.
    const bool use_highlight = !highlighted.empty() && series.size() == 1;
    // At most 14 categories are named. For 30 the step is 43 / 14 = 3, so every third name is
    // written, and each may use the room of three slots.
    const std::size_t label_step = std::max<std::size_t>((d + 13) / 14, 1);
    for (std::size_t k = 0; k < d; ++k) {
        const double centre = kPlotFrame.left + (static_cast<double>(k) + 0.5) * slot;
        for (std::size_t j = 0; j < series.size(); ++j) {
            if (k >= series[j].values.size() || !series[j].values[k]) continue;
            const double v = *series[j].values[k];
            if (ya.log && !(v > 0)) continue;
            const double P = axis_position(ya, v);
            if (!std::isfinite(P)) continue;
            const double top = std::min(P, baseline);
            // A bar of value 0 keeps a height of 0.5 and stays visible as a thin line.
            const double height = std::max(std::fabs(P - baseline), 0.5);
            // The group is centred on its slot: two bars of width 30 start at centre - 30 and at
            // centre.
            const double x = centre - static_cast<double>(s) * w / 2 + static_cast<double>(j) * w;
            std::string_view cls = bar_class(j);
            if (use_highlight)
                cls = std::find(highlighted.begin(), highlighted.end(), k) != highlighted.end() ? "qvp-b" : "qvp-b4";
            body += "<rect class=\"" + std::string(cls) + "\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(top) +
                    "\" width=\"" + fixed1(std::max(w - 1, 1.0)) + "\" height=\"" + fixed1(height) + "\"/>";
            if (value_labels) {
                // `top` is the upper edge of the bar on screen. For a negative bar that edge is
                // the baseline, so its height is added to reach the lower end.
                double ly = (v >= 0 || ya.log) ? top - 4 : top + std::fabs(P - baseline) + 13;
                ly = std::max(ly, 55.0);
                body += "<text class=\"qvp-bt\" x=\"" + fixed1(x + w / 2) + "\" y=\"" + fixed1(ly) +
                        "\" text-anchor=\"middle\">" + xml_escape(sig4(v)) + "</text>";
            }
        }
        // A category's name on up to two lines of what its room holds (the
        // tick face is about 8.4 units a character), broken between words.
        if (k % label_step == 0) {
            const double room = slot * static_cast<double>(label_step) - 6;
            const std::size_t chars = static_cast<std::size_t>(std::clamp(room / 8.4, 4.0, 16.0));
            const std::vector<std::string> lines = wrap_words(categories[k], chars, 2);
            for (std::size_t l = 0; l < lines.size(); ++l)
                body += "<text class=\"qvp-t\" x=\"" + fixed1(centre) + "\" y=\"" +
                        std::to_string(kTickTextBaseline + 14 * static_cast<int>(l)) + "\" text-anchor=\"middle\">" +
                        xml_escape(lines[l]) + "</text>";
        }
    }
    if (series.size() > 1) {
        std::vector<LegendEntry> entries;
        for (std::size_t j = 0; j < series.size(); ++j)
            entries.push_back(LegendEntry{series[j].name, std::string(bar_class(j))});
        draw_legend(body, entries);
    }
    return body;
}

// Pairs names with columns and ignores the surplus of the longer list. A column without both
// limits keeps its slot and name, but its estimate is neither drawn nor counted in the range.
std::string interval_chart(const std::vector<std::string>& categories, const std::vector<IntervalColumn>& columns,
                           std::optional<std::size_t> highlighted, std::string_view x_title, std::string_view y_title,
                           std::string_view note) {
    const std::size_t d = std::min(categories.size(), columns.size());
    double lo = NAN, hi = NAN;
    bool any = false;
    for (std::size_t k = 0; k < d; ++k) {
        const IntervalColumn& c = columns[k];
        if (!c.lower || !c.upper) continue;
        any = true;
        for (const std::optional<double>& v : {c.lower, c.upper, c.estimate})
            if (v && std::isfinite(*v)) {
                lo = std::isnan(lo) ? *v : std::min(lo, *v);
                hi = std::isnan(hi) ? *v : std::max(hi, *v);
            }
    }
    // Without one complete column, or without a single finite number among them, there is no range
    // to draw.
    if (!any || std::isnan(lo)) return {};
    // The limits' own range, not one from zero: an interval is where it lies.
    widen_and_pad(lo, hi, 0.1);
    const AxisScale ya = up_frame(lo, hi);
    std::string body;
    draw_axes(body, std::nullopt, ya, x_title, y_title, note);
    const double slot = kPlotFrame.width / static_cast<double>(d);
    for (std::size_t k = 0; k < d; ++k) {
        const double cx = kPlotFrame.left + (static_cast<double>(k) + 0.5) * slot;
        const IntervalColumn& c = columns[k];
        const bool own = highlighted && *highlighted == k;
        if (c.lower && c.upper) {
            const double y1 = axis_position(ya, *c.lower), y2 = axis_position(ya, *c.upper);
            const std::string line = own ? "qvp-c" : "qvp-c4";
            auto segment = [&](double xa, double ya1, double xb, double yb) {
                body += "<line class=\"" + line + "\" x1=\"" + fixed1(xa) + "\" y1=\"" + fixed1(ya1) + "\" x2=\"" +
                        fixed1(xb) + "\" y2=\"" + fixed1(yb) + "\"/>";
            };
            segment(cx, y1, cx, y2);
            segment(cx - 9, y1, cx + 9, y1);
            segment(cx - 9, y2, cx + 9, y2);
            if (c.estimate && std::isfinite(*c.estimate))
                body += "<circle class=\"" + std::string(own ? "qvp-d" : "qvp-d4") + "\" cx=\"" + fixed1(cx) +
                        "\" cy=\"" + fixed1(axis_position(ya, *c.estimate)) + "\" r=\"4\"/>";
            // Each limit written beside its cap, the lower under and the upper
            // over the line's end when they would meet.
            const double top = std::min(y1, y2), bottom = std::max(y1, y2);
            // Two texts need about 18 units between them. Closer limits push one text above the
            // upper cap and the other below the lower one.
            const bool apart = bottom - top >= 18;
            auto limit_text = [&](double v, double y) {
                body += "<text class=\"qvp-bt\" x=\"" + fixed1(cx + 13) + "\" y=\"" + fixed1(y) + "\">" +
                        xml_escape(sig4(v)) + "</text>";
            };
            // The larger number goes to the upper text and the smaller to the lower, so limits
            // that arrive in reverse order are still labelled correctly.
            limit_text(std::max(*c.upper, *c.lower), apart ? top + 5 : top - 4);
            limit_text(std::min(*c.upper, *c.lower), apart ? bottom + 5 : bottom + 14);
        }
        const std::size_t chars = static_cast<std::size_t>(std::clamp((slot - 6) / 8.4, 4.0, 16.0));
        const std::vector<std::string> lines = wrap_words(categories[k], chars, 2);
        for (std::size_t l = 0; l < lines.size(); ++l)
            body += "<text class=\"qvp-t\" x=\"" + fixed1(cx) + "\" y=\"" +
                    std::to_string(kTickTextBaseline + 14 * static_cast<int>(l)) + "\" text-anchor=\"middle\">" +
                    xml_escape(lines[l]) + "</text>";
    }
    return body;
}

namespace {

// The fill opacity of a heat cell of |v| when the largest |v| is M.
double heat_opacity(double v, double M) noexcept { return M > 0 ? 0.12 + 0.78 * std::fabs(v) / M : 0.12; }

// The colour scale right of the grid: ten steps of the cells' shading from
// the smallest value shown to the largest, labelled at its ends (and at 0
// when it runs through 0), so that cells without their number still read.
void draw_heat_scale(std::string& body, double lo, double hi, double M, double top, double height) {
    // With only zeros, or no range, there is no shading to explain and the division by hi - lo
    // below would fail.
    if (!(M > 0) || !(hi > lo)) return;
    constexpr int kSteps = 10;
    constexpr double kX = 452, kW = 12;
    const double step_h = height / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        // Step i counted from the top stands for the value at its middle.
        const double v = hi - (static_cast<double>(i) + 0.5) * (hi - lo) / kSteps;
        body += "<rect class=\"" + std::string(v >= 0 ? "qvp-hp" : "qvp-hn") + "\" x=\"" + fixed1(kX) + "\" y=\"" +
                fixed1(top + static_cast<double>(i) * step_h) + "\" width=\"" + fixed1(kW) + "\" height=\"" +
                fixed1(step_h) + "\" fill-opacity=\"" + fixed2(heat_opacity(v, M)) + "\"/>";
    }
    body += "<rect class=\"qvp-f\" x=\"" + fixed1(kX) + "\" y=\"" + fixed1(top) + "\" width=\"" + fixed1(kW) +
            "\" height=\"" + fixed1(height) + "\"/>";
    auto label = [&](double v, double y) {
        body += "<text class=\"qvp-lt\" x=\"" + fixed1(kX + kW + 5) + "\" y=\"" + fixed1(y) + "\">" +
                xml_escape(format_sig(v, 3)) + "</text>";
    };
    label(hi, top + 10);
    label(lo, top + height);
    if (lo < 0 && hi > 0) {
        // Zero sits at the share hi / (hi - lo) from the top, so halfway for -2 to 2. It is
        // labelled only when it is more than 24 units from both ends, where the end labels stand.
        const double y0 = top + height * hi / (hi - lo);
        if (y0 - top > 24 && top + height - y0 > 24) label(0.0, y0 + 4);
    }
}

}  // namespace

// The first row sets the number of columns: longer rows are cut to it, and shorter ones leave
// their last cells blank.
std::string heat_map_body(const std::vector<std::vector<double>>& rows, const std::vector<std::string>& row_labels,
                          const std::vector<std::string>& column_labels, std::string_view note) {
    std::string body;
    draw_corner_note(body, note);
    if (rows.empty() || rows.front().empty()) return body;
    // The grid is centred in 110..440; the colour scale stands right of it.
    constexpr double kGridWidth = 330;
    const std::size_t c = rows.front().size(), r = rows.size();
    // Cells are square and take the tightest of width, height and 70. Three rows of five columns
    // give min(66, 84.7, 70) = 66, which fills the width exactly.
    const double cell = std::min({kGridWidth / static_cast<double>(c), 254.0 / static_cast<double>(r), 70.0});
    const double x0 = 110 + (kGridWidth - cell * static_cast<double>(c)) / 2;
    // Only finite values count here. If there are none, vmin stays NaN and no colour scale is
    // drawn.
    double M = 0, vmin = NAN, vmax = NAN;
    std::size_t widest = 1;
    for (const auto& row : rows)
        for (double v : row)
            if (std::isfinite(v)) {
                M = std::max(M, std::fabs(v));
                vmin = std::isnan(vmin) ? v : std::min(vmin, v);
                vmax = std::isnan(vmax) ? v : std::max(vmax, v);
                widest = std::max(widest, scalar_count(format_sig(v, 3)));
            }
    // Cell numbers in monospace (0.6 em a character) that fit their cell,
    // and only when they can be set at 10 px or more: smaller digits do not
    // read, and the colour scale gives the values then.
    const double f = std::min({std::max(0.32 * cell, 8.0), 14.0, (cell - 4) / (0.6 * static_cast<double>(widest))});
    // With numbers of five characters a cell of 66 gives f = 14 and is labelled; a cell of 30
    // gives 26 / 3, about 8.7, and is not.
    const bool cell_texts = r * c <= 144 && f >= 10;
    const double g = std::min(std::max(0.6 * cell, 10.0), 12.0);
    // Cut down to whole pixels, not rounded, so the digits cannot grow past the width that was
    // worked out.
    const std::string fs = std::to_string(static_cast<int>(f));
    const std::string gs = std::to_string(static_cast<int>(g));
    for (std::size_t i = 0; i < r; ++i) {
        for (std::size_t k = 0; k < c && k < rows[i].size(); ++k) {
            const double v = rows[i][k];
            const double x = x0 + static_cast<double>(k) * cell, y = 52 + static_cast<double>(i) * cell;
            // A value that is not finite gets an outlined box without fill or number, so it does
            // not read as a zero.
            if (std::isfinite(v)) {
                const double o = heat_opacity(v, M);
                body += "<rect class=\"" + std::string(v >= 0 ? "qvp-hp" : "qvp-hn") + "\" x=\"" + fixed1(x) +
                        "\" y=\"" + fixed1(y) + "\" width=\"" + fixed1(cell - 1) + "\" height=\"" + fixed1(cell - 1) +
                        "\" fill-opacity=\"" + fixed2(o) + "\"/>";
                if (cell_texts)
                    body += "<text class=\"qvp-ht\" x=\"" + fixed1(x + cell / 2) + "\" y=\"" +
                            fixed1(y + cell / 2 + 0.35 * f) + "\" text-anchor=\"middle\" font-size=\"" + fs + "\"" +
                            heat_text_style(v >= 0, std::round(o * 100) / 100) + ">" + xml_escape(format_sig(v, 3)) + "</text>";
            } else {
                body += "<rect class=\"qvp-f\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(y) + "\" width=\"" +
                        fixed1(cell) + "\" height=\"" + fixed1(cell) + "\"/>";
            }
        }
    }
    // At most 16 row names are written: 20 rows give a step of 35 / 16 = 2. Columns follow the
    // same rule.
    const std::size_t rstep = std::max<std::size_t>((r + 15) / 16, 1);
    for (std::size_t i = 0; i < r && i < row_labels.size(); i += rstep)
        body += "<text class=\"qvp-lt\" x=\"" + fixed1(x0 - 5) + "\" y=\"" +
                fixed1(52 + (static_cast<double>(i) + 0.5) * cell + 4) + "\" text-anchor=\"end\" font-size=\"" + gs +
                "\">" + xml_escape(shorten(row_labels[i], 10)) + "</text>";
    const std::size_t cstep = std::max<std::size_t>((c + 15) / 16, 1);
    // The length a column name may have, at 7.5 units a character over the columns it spans, kept
    // within 2 to 8. Twenty columns have cells of at most 16.5 and a step of 2, so 33 / 7.5 allows
    // 4 characters.
    const std::size_t n_tail = std::min<std::size_t>(
        std::max<std::size_t>(static_cast<std::size_t>(std::floor(cell * static_cast<double>(cstep) / 7.5)), 2), 8);
    for (std::size_t k = 0; k < c && k < column_labels.size(); k += cstep)
        body += "<text class=\"qvp-lt\" x=\"" + fixed1(x0 + (static_cast<double>(k) + 0.5) * cell) + "\" y=\"" +
                fixed1(52 + static_cast<double>(r) * cell + 15) + "\" text-anchor=\"middle\" font-size=\"" + gs +
                "\">" + xml_escape(clip_text_tail(column_labels[k], n_tail)) + "</text>";
    // The scale ends at -M, 0 or M and not at the extreme values, so its steps use the same
    // shading as the cells. Values from -3 to 1 give a scale from -3 to 3; without negative values
    // it starts at 0. The height of at least 60 keeps its labels apart beside a flat grid.
    if (!std::isnan(vmin))
        draw_heat_scale(body, std::min(vmin, 0.0) < 0 ? -M : 0.0, vmax >= 0 ? M : 0.0, M, 52,
                        std::max(cell * static_cast<double>(r), 60.0));
    return body;
}

}  // namespace qv
