// The SVG figure document and the drawing primitives every chart shares:
// the fixed plot frame of a 520 x 340 document, the
// tick rule, grid and axis titles, path data, the legend row and the note
// above the frame. Bodies are one text without white space between elements.
#pragma once

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/records.h"

namespace qv {

inline constexpr std::size_t kMaxFigures = 4;

// The plot frame every chart draws in, in document units.
struct PlotFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int right() const noexcept { return left + width; }
    constexpr int bottom() const noexcept { return top + height; }
    constexpr double centre_x() const noexcept { return left + width / 2.0; }
    constexpr double centre_y() const noexcept { return top + height / 2.0; }
};
inline constexpr PlotFrame kPlotFrame{96, 44, 408, 234};
// The baseline of the texts under the frame: x ticks and bar categories.
inline constexpr int kTickTextBaseline = kPlotFrame.bottom() + 20;

// The style sheet written into every document (30 rules).
std::string_view figure_style_sheet() noexcept;

// The colours a figure changes with the theme: the desktop draws a dark
// figure with each light colour (as written in the document, an alpha
// suffix kept) replaced by its dark one, in this order. Every text colour
// either changes here or reads on both cards as it is.
struct ThemeSwap {
    std::string_view light;
    std::string_view dark;
};
std::span<const ThemeSwap> dark_theme_swaps() noexcept;
// The card a figure sits on in each theme.
inline constexpr std::string_view kLightCard = "#ffffff";
inline constexpr std::string_view kDarkCard = "#1d1c25";

// Frames a figure content and appends it to the list, unless the content is
// absent or the list already holds 4 figures.
void svg_document(std::string_view input_note, std::string_view slug_stem, std::vector<Figure>& figures,
                  std::optional<FigureContent> content);

struct AxisScale {
    double lo = 0.0;
    double hi = 1.0;
    double from = 0.0;  // document coordinate of lo
    double to = 1.0;    // document coordinate of hi
    bool log = false;
    bool whole = false;  // a whole-number quantity: ticks at whole numbers only
};

double axis_position(const AxisScale& a, double v) noexcept;

// An axis from lo to hi across the frame (left to right) or up it (bottom to top).
constexpr AxisScale across_frame(double lo, double hi, bool log = false) noexcept {
    return AxisScale{lo, hi, static_cast<double>(kPlotFrame.left), static_cast<double>(kPlotFrame.right()), log};
}
constexpr AxisScale up_frame(double lo, double hi, bool log = false) noexcept {
    return AxisScale{lo, hi, static_cast<double>(kPlotFrame.bottom()), static_cast<double>(kPlotFrame.top), log};
}

// Opens a group clipped to the frame, so that lines and dots beyond the axes'
// ranges are cut at its edges; svg_document gives the clip path its id.
void open_frame_clip(std::string& body);
void close_frame_clip(std::string& body);

// The points of a plane figure framed square in data units on the plot
// frame: the box of the points taken (NaN coordinates left out), centred,
// widened where it is empty or beyond the doubles.
class PlaneBox {
public:
    void take(double x, double y) noexcept;
    // The x axis across the frame and the y axis up it.
    std::pair<AxisScale, AxisScale> square_axes() const noexcept;

private:
    double xmin_ = NAN, xmax_ = NAN, ymin_ = NAN, ymax_ = NAN;
};

struct ChartPoint {
    bool present = false;
    double x = 0.0;
    double y = 0.0;
};

struct LegendEntry {
    std::string label;
    std::string cls;
};

// Tick places and labels are in figures/scales.h.
void draw_axes(std::string& body, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
               std::string_view x_title, std::string_view y_title, std::string_view note);
// "M96.0,278.0 L..." ; a run restarts at gaps and at sign jumps over 140.4 units.
std::string path_data(const std::vector<ChartPoint>& points, const AxisScale& x, const AxisScale& y);
void draw_legend(std::string& body, const std::vector<LegendEntry>& entries);
void draw_corner_note(std::string& body, std::string_view note);

// The class families by series index (mod 4).
std::string_view line_class(std::size_t k) noexcept;
std::string_view dot_class(std::size_t k) noexcept;
std::string_view bar_class(std::size_t k) noexcept;
std::string_view shade_class(std::size_t k) noexcept;

}  // namespace qv
