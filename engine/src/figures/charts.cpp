// Line chart, bar chart and heat map bodies.
#include "figures/charts.h"

#include <algorithm>
#include <cmath>

#include "figures/texts.h"
#include "text/number.h"

namespace qv {

namespace {

bool before(double a, double b) noexcept {
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return a < b;
}

// Widens an empty or non-finite range, then pads it by `pad` of its span.
void widen_and_pad(double& lo, double& hi, double pad) {
    if (lo >= hi || !std::isfinite(hi - lo)) {
        const double d = lo == 0 ? 1.0 : std::fabs(lo) * 0.1;
        lo -= d;
        hi += d;
    }
    const double p = (hi - lo) * pad;
    lo -= p;
    hi += p;
}

}  // namespace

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

std::string line_chart(const std::vector<ChartSeries>& series, const std::vector<ChartSample>& samples,
                       std::string_view x_title, double x_lo, double x_hi, std::string_view y_title,
                       const ChartMark& mark, std::string_view mark_label, std::string_view note,
                       bool marked_points, bool log_x_allowed) {
    std::vector<double> ys;
    for (const ChartSeries& s : series)
        for (const ChartPoint& p : s.points)
            if (p.present) ys.push_back(p.y);
    if (mark.present) ys.push_back(mark.y);
    const std::size_t n = ys.size();

    // x axis
    double lo = x_lo, hi = x_hi;
    const bool log_x = lo > 0 && log_x_allowed && hi > lo;
    const bool pad = lo == hi || marked_points;
    if (log_x) {
        if (pad) {
            lo /= 1.3;
            hi *= 1.3;
        }
    } else {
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
    const AxisScale xa{lo, hi, 96, 504, log_x};

    // y axis
    std::optional<AxisScale> ya;
    if (n > 0) {
        double mn = NAN, mx = NAN;
        for (double y : ys) {
            if (std::isnan(y)) continue;
            if (std::isnan(mn) || y < mn) mn = y;
            if (std::isnan(mx) || y > mx) mx = y;
        }
        if (std::isnan(mn)) mn = mx = 0.0;
        if (mn > 0 && mx / mn > 1000) {
            ya = AxisScale{mn / 1.3, mx * 1.3, 278, 44, true};
        } else {
            double ylo = mn, yhi = mx;
            if (n > 9) {
                std::vector<double> sorted = ys;
                sort_ascending(sorted);
                const double p10 = sorted[n / 10];
                const double p90 = sorted[(9 * n) / 10];
                if (p10 < p90 && mx - mn > 8 * (p90 - p10)) {
                    ylo = std::max(mn, p10 - (p90 - p10));
                    yhi = std::min(mx, p90 + (p90 - p10));
                    if (mark.present && !std::isnan(mark.y)) {
                        ylo = std::min(ylo, mark.y);
                        yhi = std::max(yhi, mark.y);
                    }
                }
            }
            widen_and_pad(ylo, yhi, 0.06);
            ya = AxisScale{ylo, yhi, 278, 44, false};
        }
    }

    std::string body;
    // Bands under everything else.
    std::vector<std::string> distinct;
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
        const double left_x = i == 0 ? samples[i].x : (samples[i].x + samples[i - 1].x) / 2;
        const double right_x = j + 1 < samples.size() ? (samples[j].x + samples[j + 1].x) / 2 : samples[j].x;
        const double l = std::max(axis_position(xa, left_x), 96.0);
        const double r = std::min(axis_position(xa, right_x), 504.0);
        if (r > l)
            body += "<rect class=\"" + std::string(shade_class(k)) + "\" x=\"" + fixed1(l) + "\" y=\"44\" width=\"" +
                    fixed1(r - l) + "\" height=\"234\"/>";
        i = j + 1;
    }
    if (!distinct.empty()) {
        const std::size_t m = distinct.size();
        double y = 270.0 - 16.0 * static_cast<double>(std::min<std::size_t>(m - 1, 3));
        for (std::size_t i = 0; i < std::min<std::size_t>(m, 4); ++i, y += 16) {
            body += "<rect class=\"" + std::string(shade_class(i)) + "\" x=\"104\" y=\"" + fixed1(y - 9) +
                    "\" width=\"12\" height=\"10\"/><text class=\"qvp-lt\" x=\"120\" y=\"" + fixed1(y) + "\">" +
                    xml_escape(shorten(distinct[i], 40)) + "</text>";
        }
    }
    draw_axes(body, xa, ya, x_title, y_title, note);
    if (n > 0) {
        body += "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath>"
                "<g clip-path=\"url(#CLIPID)\">";
        for (std::size_t i = 0; i < series.size(); ++i) {
            const ChartSeries& s = series[i];
            const std::string p = path_data(s.points, xa, *ya);
            if (!p.empty()) body += "<path class=\"" + std::string(line_class(i)) + "\" d=\"" + p + "\"/>";
            std::size_t present = 0;
            for (const ChartPoint& pt : s.points) present += pt.present ? 1 : 0;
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
        body += "</g>";
        if (series.size() > 1) {
            std::vector<LegendEntry> entries;
            for (std::size_t i = 0; i < series.size(); ++i)
                entries.push_back(LegendEntry{series[i].name, std::string(bar_class(i))});
            draw_legend(body, entries);
        }
        if (mark.present && (!ya->log || mark.y > 0) && (!xa.log || mark.x > 0)) {
            const double X = axis_position(xa, mark.x), Y = axis_position(*ya, mark.y);
            if (std::isfinite(X) && std::isfinite(Y)) {
                const std::string t = shorten(mark_label, 40);
                const double w = 9.0 * static_cast<double>(scalar_count(t));
                std::string anchor;
                double tx;
                if (X + 10 + w <= 504) {
                    anchor = "start";
                    tx = X + 10;
                } else if (X - 10 - w >= 96) {
                    anchor = "end";
                    tx = X - 10;
                } else {
                    anchor = "middle";
                    tx = std::clamp(300.0, 96 + w / 2, std::max(96 + w / 2, 504 - w / 2));
                }
                const double ty = Y < 74 ? Y + 22 : Y - 10;
                body += "<circle class=\"qvp-m\" cx=\"" + fixed1(X) + "\" cy=\"" + fixed1(Y) +
                        "\" r=\"6\"/><text class=\"qvp-mt\" x=\"" + fixed1(tx) + "\" y=\"" + fixed1(ty) +
                        "\" text-anchor=\"" + anchor + "\">" + xml_escape(t) + "</text>";
            }
        }
    }
    return body;
}

std::string bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                      const std::vector<std::size_t>& highlighted, std::string_view x_title,
                      std::string_view y_title, std::string_view note) {
    std::vector<double> values;
    for (const BarSeries& s : series)
        for (std::size_t k = 0; k < s.values.size() && k < categories.size(); ++k)
            if (s.values[k]) values.push_back(*s.values[k]);
    if (categories.empty() || values.empty()) return {};
    double mn = NAN, mx = NAN;
    for (double v : values) {
        if (std::isnan(v)) continue;
        if (std::isnan(mn) || v < mn) mn = v;
        if (std::isnan(mx) || v > mx) mx = v;
    }
    if (std::isnan(mn)) mn = mx = 0.0;
    AxisScale ya;
    if (mn > 0 && mx / mn > 10000) {
        ya = AxisScale{mn / 1.3, mx * 1.3, 278, 44, true};
    } else {
        double hi = std::max(mx, 0.0), lo = std::min(mn, 0.0);
        if (hi <= lo || !std::isfinite(hi - lo)) {
            const double d = lo == 0 ? 1.0 : std::fabs(mn) * 0.1;
            hi += d;
            lo -= d;
        }
        const double p = (hi - lo) * 0.06;
        ya = AxisScale{lo - p, hi + p, 278, 44, false};
    }
    std::string body;
    draw_axes(body, std::nullopt, ya, x_title, y_title, note);
    const std::size_t d = categories.size();
    const std::size_t s = std::max<std::size_t>(series.size(), 1);
    const double slot = 408.0 / static_cast<double>(d);
    const double w = std::min(0.78 * slot / static_cast<double>(s), 60.0);
    const double baseline = ya.log ? 278.0 : axis_position(ya, 0.0);
    const bool use_highlight = !highlighted.empty() && series.size() == 1;
    const std::size_t label_step = std::max<std::size_t>((d + 13) / 14, 1);
    for (std::size_t k = 0; k < d; ++k) {
        const double centre = 96 + (static_cast<double>(k) + 0.5) * slot;
        for (std::size_t j = 0; j < series.size(); ++j) {
            if (k >= series[j].values.size() || !series[j].values[k]) continue;
            const double v = *series[j].values[k];
            if (ya.log && !(v > 0)) continue;
            const double P = axis_position(ya, v);
            if (!std::isfinite(P)) continue;
            const double top = std::min(P, baseline);
            const double height = std::max(std::fabs(P - baseline), 0.5);
            const double x = centre - static_cast<double>(s) * w / 2 + static_cast<double>(j) * w;
            std::string_view cls = bar_class(j);
            if (use_highlight)
                cls = std::find(highlighted.begin(), highlighted.end(), k) != highlighted.end() ? "qvp-b" : "qvp-b4";
            body += "<rect class=\"" + std::string(cls) + "\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(top) +
                    "\" width=\"" + fixed1(std::max(w - 1, 1.0)) + "\" height=\"" + fixed1(height) + "\"/>";
            if (s * d <= 16) {
                double ly = (v >= 0 || ya.log) ? top - 4 : top + std::fabs(P - baseline) + 13;
                ly = std::max(ly, 55.0);
                body += "<text class=\"qvp-bt\" x=\"" + fixed1(x + w / 2) + "\" y=\"" + fixed1(ly) +
                        "\" text-anchor=\"middle\">" + xml_escape(sig4(v)) + "</text>";
            }
        }
        if (k % label_step == 0)
            body += "<text class=\"qvp-t\" x=\"" + fixed1(centre) + "\" y=\"298\" text-anchor=\"middle\">" +
                    xml_escape(shorten(categories[k], d < 9 ? 12 : 6)) + "</text>";
    }
    if (series.size() > 1) {
        std::vector<LegendEntry> entries;
        for (std::size_t j = 0; j < series.size(); ++j)
            entries.push_back(LegendEntry{series[j].name, std::string(bar_class(j))});
        draw_legend(body, entries);
    }
    return body;
}

std::string heat_map_body(const std::vector<std::vector<double>>& rows, const std::vector<std::string>& row_labels,
                          const std::vector<std::string>& column_labels, std::string_view note) {
    std::string body;
    draw_corner_note(body, note);
    if (rows.empty() || rows.front().empty()) return body;
    const std::size_t c = rows.front().size(), r = rows.size();
    const double cell = std::min({394.0 / static_cast<double>(c), 254.0 / static_cast<double>(r), 70.0});
    const double x0 = 110 + (394 - cell * static_cast<double>(c)) / 2;
    const double f = std::min(std::max(0.32 * cell, 8.0), 14.0);
    const double g = std::min(std::max(0.6 * cell, 8.0), 12.0);
    double M = 0;
    for (const auto& row : rows)
        for (double v : row)
            if (std::isfinite(v)) M = std::max(M, std::fabs(v));
    const std::string fs = std::to_string(static_cast<int>(f));
    const std::string gs = std::to_string(static_cast<int>(g));
    for (std::size_t i = 0; i < r; ++i) {
        for (std::size_t k = 0; k < c && k < rows[i].size(); ++k) {
            const double v = rows[i][k];
            const double x = x0 + static_cast<double>(k) * cell, y = 52 + static_cast<double>(i) * cell;
            if (std::isfinite(v)) {
                const double o = M > 0 ? 0.12 + 0.78 * std::fabs(v) / M : 0.12;
                body += "<rect class=\"" + std::string(v >= 0 ? "qvp-hp" : "qvp-hn") + "\" x=\"" + fixed1(x) +
                        "\" y=\"" + fixed1(y) + "\" width=\"" + fixed1(cell - 1) + "\" height=\"" + fixed1(cell - 1) +
                        "\" fill-opacity=\"" + fixed2(o) + "\"/>";
                if (r * c <= 144)
                    body += "<text class=\"qvp-ht\" x=\"" + fixed1(x + cell / 2) + "\" y=\"" +
                            fixed1(y + cell / 2 + 0.35 * f) + "\" text-anchor=\"middle\" font-size=\"" + fs + "\">" +
                            xml_escape(format_sig(v, 3)) + "</text>";
            } else {
                body += "<rect class=\"qvp-f\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(y) + "\" width=\"" +
                        fixed1(cell) + "\" height=\"" + fixed1(cell) + "\"/>";
            }
        }
    }
    const std::size_t rstep = std::max<std::size_t>((r + 15) / 16, 1);
    for (std::size_t i = 0; i < r && i < row_labels.size(); i += rstep)
        body += "<text class=\"qvp-lt\" x=\"" + fixed1(x0 - 5) + "\" y=\"" +
                fixed1(52 + (static_cast<double>(i) + 0.5) * cell + 4) + "\" text-anchor=\"end\" font-size=\"" + gs +
                "\">" + xml_escape(shorten(row_labels[i], 10)) + "</text>";
    const std::size_t cstep = std::max<std::size_t>((c + 15) / 16, 1);
    const std::size_t n_tail = std::min<std::size_t>(
        std::max<std::size_t>(static_cast<std::size_t>(std::floor(cell * static_cast<double>(cstep) / 7.5)), 2), 8);
    for (std::size_t k = 0; k < c && k < column_labels.size(); k += cstep)
        body += "<text class=\"qvp-lt\" x=\"" + fixed1(x0 + (static_cast<double>(k) + 0.5) * cell) + "\" y=\"" +
                fixed1(52 + static_cast<double>(r) * cell + 15) + "\" text-anchor=\"middle\" font-size=\"" + gs +
                "\">" + xml_escape(clip_text_tail(column_labels[k], n_tail)) + "</text>";
    return body;
}

}  // namespace qv
