// The SVG figure document and the drawing primitives.
#include "figures/svg.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "figures/scales.h"
#include "figures/texts.h"

namespace qv {

namespace {

constexpr std::string_view kStyle =
    ".qvp-g{stroke:#8a879455;stroke-width:1}"
    ".qvp-f{fill:none;stroke:#8a8794}"
    ".qvp-t{fill:#646170;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
    ".qvp-l{fill:#595665;font-size:15px;font-weight:600}"
    ".qvp-c{fill:none;stroke:#d62f6b;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round}"
    ".qvp-c2,.qvp-c3,.qvp-c4{fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round}"
    ".qvp-c2{stroke:#2a6fdb}"
    ".qvp-c3{stroke:#b87d00}"
    ".qvp-c4{stroke:#8a8794;stroke-width:1.8}"
    ".qvp-m{fill:#1d1b26;stroke:#fffffe;stroke-width:1.5}"
    ".qvp-mt{fill:#1d1b26;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;font-weight:600}"
    ".qvp-d{fill:#d62f6b}"
    ".qvp-d2{fill:#2a6fdb}"
    ".qvp-d3{fill:#b87d00}"
    ".qvp-d4{fill:#8a8794}"
    ".qvp-b{fill:#d62f6b99}"
    ".qvp-b2{fill:#2a6fdb99}"
    ".qvp-b3{fill:#b87d0099}"
    ".qvp-b4{fill:#8a879473}"
    ".qvp-s{fill:#d62f6b40}"
    ".qvp-s2{fill:#2a6fdb40}"
    ".qvp-s3{fill:#b87d0040}"
    ".qvp-s4{fill:#8a879440}"
    ".qvp-bt{fill:#595665;font-size:13px;font-weight:600}"
    ".qvp-lt{fill:#595665;font-size:13px}"
    ".qvp-k{fill:none;stroke:#8a8794;stroke-width:2}"
    ".qvp-vt{fill:#1d1b26;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:13px}"
    ".qvp-hp{fill:#d62f6b}"
    ".qvp-hn{fill:#2a6fdb}"
    ".qvp-ht{fill:#595665;font-family:ui-monospace,Menlo,Consolas,monospace}";

constexpr std::string_view kLine[4] = {"qvp-c", "qvp-c2", "qvp-c3", "qvp-c4"};
constexpr std::string_view kDot[4] = {"qvp-d", "qvp-d2", "qvp-d3", "qvp-d4"};
constexpr std::string_view kBar[4] = {"qvp-b", "qvp-b2", "qvp-b3", "qvp-b4"};
constexpr std::string_view kShade[4] = {"qvp-s", "qvp-s2", "qvp-s3", "qvp-s4"};

constexpr std::size_t kNoteFitChars = 46;

// What a body writes for its frame clip's id; svg_document replaces it.
constexpr std::string_view kClipPlaceholder = "CLIPID";

// The frame's place and size as attributes: ` x=".." y=".." width=".." height=".."`.
std::string frame_rect_attributes() {
    return " x=\"" + std::to_string(kPlotFrame.left) + "\" y=\"" + std::to_string(kPlotFrame.top) + "\" width=\"" +
           std::to_string(kPlotFrame.width) + "\" height=\"" + std::to_string(kPlotFrame.height) + "\"";
}

}  // namespace

std::string_view figure_style_sheet() noexcept { return kStyle; }

std::span<const ThemeSwap> dark_theme_swaps() noexcept {
    static constexpr ThemeSwap kSwaps[] = {
        {"#646170", "#b4b1bf"},  // tick texts
        {"#595665", "#b9b6c4"},  // axis and label texts
        {"#8a8794", "#a19eac"},  // frame, grid and marker strokes, the fourth series
        {"#1d1b26", "#e8e6ef"},  // the mark and its text, value texts: the theme's ink
        {"#fffffe", "#1d1c25"},  // the ring that parts the mark from the lines under it
        {"#010101", "#ffffff"},  // heat cell text dark on the light card, light on the dark one
        {"#fefefe", "#000000"},  // and the other way round
    };
    return kSwaps;
}

std::string_view line_class(std::size_t k) noexcept { return kLine[k % 4]; }
std::string_view dot_class(std::size_t k) noexcept { return kDot[k % 4]; }
std::string_view bar_class(std::size_t k) noexcept { return kBar[k % 4]; }
std::string_view shade_class(std::size_t k) noexcept { return kShade[k % 4]; }

void svg_document(std::string_view input_note, std::string_view slug_stem, std::vector<Figure>& figures,
                  std::optional<FigureContent> content) {
    if (!content) return;
    std::string caption = content->caption + std::string(input_note);
    if (figures.size() >= kMaxFigures) return;
    const std::string number = std::to_string(figures.size() + 1);
    const std::string id = "qvr-" + std::string(slug_stem) + "-" + number;
    std::string body = std::move(content->body);
    const std::string clip = id + "-k";
    for (std::size_t at = body.find(kClipPlaceholder); at != std::string::npos;
         at = body.find(kClipPlaceholder, at + clip.size()))
        body.replace(at, kClipPlaceholder.size(), clip);
    std::string svg;
    svg.reserve(body.size() + kStyle.size() + 600);
    svg += "<svg class=\"qvp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"" + id +
           "-t\" aria-describedby=\"" + id +
           "-d\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" font-size=\"12\" "
           "width=\"520\" height=\"340\">";
    svg += "<style>";
    svg += kStyle;
    svg += "</style>";
    svg += "<title id=\"" + id + "-t\">" + xml_escape(content->title) + "</title>";
    svg += "<desc id=\"" + id + "-d\">" + xml_escape(caption) + "</desc>";
    svg += body;
    svg += "</svg>";
    figures.push_back(Figure{std::string(slug_stem) + "-live-" + number, std::move(content->title),
                             std::move(caption), std::move(svg)});
}

double axis_position(const AxisScale& a, double v) noexcept {
    if (a.log) return a.from + (std::log10(v) - std::log10(a.lo)) / (std::log10(a.hi) - std::log10(a.lo)) * (a.to - a.from);
    return a.from + (v - a.lo) / (a.hi - a.lo) * (a.to - a.from);
}

void PlaneBox::take(double x, double y) noexcept {
    if (!std::isnan(x)) {
        xmin_ = std::isnan(xmin_) ? x : std::min(xmin_, x);
        xmax_ = std::isnan(xmax_) ? x : std::max(xmax_, x);
    }
    if (!std::isnan(y)) {
        ymin_ = std::isnan(ymin_) ? y : std::min(ymin_, y);
        ymax_ = std::isnan(ymax_) ? y : std::max(ymax_, y);
    }
}

std::pair<AxisScale, AxisScale> PlaneBox::square_axes() const noexcept {
    const double ex = xmax_ - xmin_, ey = ymax_ - ymin_;
    double span = std::isnan(ex) ? ey : std::isnan(ey) ? ex : std::max(ex, ey);
    if (!(span >= 1e-300)) span = 1e-300;
    const double cx = (xmin_ + xmax_) / 2, cy = (ymin_ + ymax_) / 2;
    const double half = 0.58 * span, half_w = half * kPlotFrame.width / kPlotFrame.height;
    auto widen = [](double& lo, double& hi) {
        if (!(lo < hi) || !std::isfinite(hi - lo)) {
            const double pad = lo == 0 ? 1.0 : std::fabs(lo) * 0.1;
            lo -= pad;
            hi += pad;
        }
    };
    double lx = cx - half_w, hx = cx + half_w, ly = cy - half, hy = cy + half;
    widen(lx, hx);
    widen(ly, hy);
    return {across_frame(lx, hx), up_frame(ly, hy)};
}

namespace {

// The monospace tick face is about 0.6 em a character at 14px.
double tick_label_half_width(const std::string& label) { return 0.6 * 14 * static_cast<double>(scalar_count(label)) / 2; }

// Where an x tick label is centred: under its tick, slid inwards just
// enough to stay whole on the document (520 wide) at either end.
double x_label_centre(double tick_x, const std::string& label) {
    const double half = tick_label_half_width(label);
    return std::clamp(tick_x, 2 + half, std::max(2 + half, 518 - half));
}

// Which x tick labels are written: every one when they stand apart, else
// every other one (and so on), so that long labels never run together.
std::vector<bool> x_labels_shown(const AxisScale& x, const std::vector<double>& ticks,
                                 const std::vector<std::string>& labels) {
    const std::size_t n = ticks.size();
    for (std::size_t every = 1; every < std::max<std::size_t>(n, 2); ++every) {
        std::vector<bool> shown(n, false);
        for (std::size_t i = 0; i < n; i += every) shown[i] = true;
        bool clear = true;
        double prev_right = -1e300;
        for (std::size_t i = 0; i < n; ++i) {
            if (!shown[i]) continue;
            const double c = x_label_centre(axis_position(x, ticks[i]), labels[i]);
            const double half = tick_label_half_width(labels[i]);
            if (c - half < prev_right + 6) clear = false;
            prev_right = c + half;
        }
        if (clear) return shown;
    }
    std::vector<bool> first(n, false);
    if (n) first[0] = true;
    return first;
}

}  // namespace

void draw_axes(std::string& body, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
               std::string_view x_title, std::string_view y_title, std::string_view note) {
    const std::string left = std::to_string(kPlotFrame.left), right = std::to_string(kPlotFrame.right());
    if (x) {
        const std::string top = std::to_string(kPlotFrame.top), bottom = std::to_string(kPlotFrame.bottom());
        const std::string baseline = std::to_string(kTickTextBaseline);
        const std::vector<double> ticks = axis_ticks(*x);
        const std::vector<std::string> labels = tick_labels(*x, ticks);
        const std::vector<bool> shown = x_labels_shown(*x, ticks, labels);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            const std::string px = fixed1(axis_position(*x, ticks[i]));
            body += "<line class=\"qvp-g\" x1=\"" + px + "\" y1=\"" + top + "\" x2=\"" + px + "\" y2=\"" + bottom + "\"/>";
            if (shown[i])
                body += "<text class=\"qvp-t\" x=\"" + fixed1(x_label_centre(axis_position(*x, ticks[i]), labels[i])) +
                        "\" y=\"" + baseline + "\" text-anchor=\"middle\">" + xml_escape(labels[i]) + "</text>";
        }
    }
    std::string y_suffix;  // the offset the y tick labels leave out, when they leave one out
    if (y) {
        const std::string text_end = std::to_string(kPlotFrame.left - 6);
        const std::vector<double> ticks = axis_ticks(*y);
        // The labels end 6 left of the frame: ten characters fit there.
        const FittedTickLabels fitted = fitted_tick_labels(*y, ticks, 10);
        const std::vector<std::string>& labels = fitted.labels;
        y_suffix = fitted.title_suffix;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            const double py = axis_position(*y, ticks[i]);
            body += "<line class=\"qvp-g\" x1=\"" + left + "\" y1=\"" + fixed1(py) + "\" x2=\"" + right + "\" y2=\"" +
                    fixed1(py) + "\"/>";
            body += "<text class=\"qvp-t\" x=\"" + text_end + "\" y=\"" + fixed1(py + 5) + "\" text-anchor=\"end\">" +
                    xml_escape(labels[i]) + "</text>";
        }
    }
    body += "<rect class=\"qvp-f\"" + frame_rect_attributes() + "/>";
    if (!x_title.empty())
        body += "<text class=\"qvp-l\" x=\"" + fixed1(kPlotFrame.centre_x()) + "\" y=\"326\" text-anchor=\"middle\">" +
                xml_escape(shorten(x_title, 62)) + "</text>";
    if (!y_title.empty() || !y_suffix.empty()) {
        const std::size_t room = 34 - std::min<std::size_t>(scalar_count(y_suffix), 20);
        const std::string t = (y_title.empty() ? std::string() : shorten(y_title, room)) + y_suffix;
        body += "<text class=\"qvp-l\" transform=\"translate(16," + fixed1(kPlotFrame.centre_y()) +
                ") rotate(-90)\" text-anchor=\"middle\">" + xml_escape(t) + "</text>";
    }
    draw_corner_note(body, note);
}

std::string path_data(const std::vector<ChartPoint>& points, const AxisScale& x, const AxisScale& y) {
    std::string out;
    bool pen_down = false;
    double prev_y = 0.0, prev_py = 0.0;
    for (const ChartPoint& p : points) {
        if (!p.present || (y.log && !(p.y > 0)) || (x.log && !(p.x > 0))) {
            pen_down = false;
            continue;
        }
        const double px = axis_position(x, p.x);
        const double py = axis_position(y, p.y);
        if (!std::isfinite(px) || !std::isfinite(py)) {
            pen_down = false;
            continue;
        }
        bool move = !pen_down;
        if (pen_down && prev_y * p.y < 0 && std::fabs(py - prev_py) > 140.4) move = true;
        out += move ? "M" : "L";
        out += fixed1(px) + "," + fixed1(py) + " ";
        pen_down = true;
        prev_y = p.y;
        prev_py = py;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

namespace {

// About how wide a legend label is set in the 13px sans face: wide letters
// (m, w, capitals) and narrow ones (i, l, t, ...) differ too much for one
// width per character, and a label set wider than its room runs into the
// next entry's swatch.
double legend_label_width(std::string_view text) {
    double em = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (c == 'm' || c == 'w' || c == 'M' || c == 'W')
            em += 0.97;
        else if (std::string_view("iljtfr.,;:'|!() ").find(static_cast<char>(c)) != std::string_view::npos)
            em += 0.36;
        else if (c >= 'A' && c <= 'Z')
            em += 0.72;
        else
            em += 0.63;
        i += len;
    }
    return 13.0 * em;
}

}  // namespace

void open_frame_clip(std::string& body) {
    const std::string id(kClipPlaceholder);
    body += "<clipPath id=\"" + id + "\"><rect" + frame_rect_attributes() + "/></clipPath><g clip-path=\"url(#" + id +
            ")\">";
}

void close_frame_clip(std::string& body) { body += "</g>"; }

void draw_legend(std::string& body, const std::vector<LegendEntry>& entries) {
    double x = kPlotFrame.right();
    std::size_t drawn = 0;
    std::string row;
    for (std::size_t i = entries.size(); i-- > 0 && drawn < 4;) {
        const LegendEntry& e = entries[i];
        if (e.label.empty()) continue;
        const std::string c = shorten(e.label, 22);
        x -= std::ceil(legend_label_width(c)) + 22;
        // The swatch is drawn as the series is: a stroke of a line, a dot of
        // points, a patch of bars or shading.
        if (e.cls.starts_with("qvp-c"))
            row += "<line class=\"" + e.cls + "\" x1=\"" + fixed1(x) + "\" y1=\"33\" x2=\"" + fixed1(x + 12) +
                   "\" y2=\"33\"/>";
        else if (e.cls.starts_with("qvp-d"))
            row += "<circle class=\"" + e.cls + "\" cx=\"" + fixed1(x + 6) + "\" cy=\"33\" r=\"4\"/>";
        else
            row += "<rect class=\"" + e.cls + "\" x=\"" + fixed1(x) + "\" y=\"28\" width=\"12\" height=\"10\"/>";
        row += "<text class=\"qvp-lt\" x=\"" + fixed1(x + 16) + "\" y=\"37\">" + xml_escape(c) + "</text>";
        ++drawn;
    }
    body += row;
}

void draw_corner_note(std::string& body, std::string_view note) {
    if (note.empty()) return;
    // The note's monospace face is about 0.6 em a character: at its 15px a
    // note of more than 46 characters would run past the document's edge
    // (424 units from its start), so a longer one is set smaller to fit.
    std::string fit;
    const std::size_t chars = scalar_count(note);
    if (chars > kNoteFitChars) {
        const double size = std::max(std::floor(4240.0 / (0.61 * static_cast<double>(chars))) / 10.0, 9.0);
        fit = " style=\"font-size:" + fixed1(size) + "px\"";
    }
    body += "<text class=\"qvp-mt\" x=\"" + std::to_string(kPlotFrame.left) + "\" y=\"20\"" + fit + ">" +
            xml_escape(note) + "</text>";
}

}  // namespace qv
