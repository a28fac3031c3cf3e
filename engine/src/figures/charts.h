// The chart bodies: lines over a shared x axis, grouped bars, and heat maps.
// Each gives the SVG body that svg_document frames.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/svg.h"

namespace qv {

struct ChartSeries {
    std::string name;  // legend text, may be empty
    std::vector<ChartPoint> points;
};

struct ChartSample {
    double x = 0.0;
    std::optional<std::string> band;
};

struct ChartMark {
    bool present = false;
    double x = 0.0;
    double y = 0.0;
};

// What a line chart shows. The x axis runs from x_lo to x_hi (logarithmic
// when allowed and both are above 0), the y axis over the points and the mark.
struct LineChart {
    std::vector<ChartSeries> series{};
    std::vector<ChartSample> bands{};  // shaded by the text of each sample
    std::string x_title{};
    double x_lo = 0.0;
    double x_hi = 0.0;
    std::string y_title{};
    ChartMark mark{};
    std::string mark_label{};  // a line break is where it may wrap
    std::string note{};        // above the frame
    // Values at separate x only (whole numbers, steps, entries): every point
    // a dot on a stem from the axis's base, never joined by a line that
    // would claim values between them; the x axis padded.
    bool marked_points = false;
    bool log_x_allowed = false;
    bool whole_x = false;                 // x is a whole-number quantity
    std::size_t* left_out = nullptr;      // when given: points left beyond the y range
};

std::string line_chart(const LineChart& chart);

struct BarSeries {
    std::string name;
    std::vector<std::optional<double>> values;  // one per category; may be shorter
};

// Empty when there is no category or no present value.
std::string bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                      const std::vector<std::size_t>& highlighted, std::string_view x_title,
                      std::string_view y_title, std::string_view note);

// One interval per category: a line from its lower to its upper limit with
// caps, the estimate as a dot when there is one, both limits written beside
// it; the highlighted category in the first series colour, the rest grey.
// Empty when no category has both limits.
struct IntervalColumn {
    std::optional<double> lower, upper, estimate;
};
std::string interval_chart(const std::vector<std::string>& categories, const std::vector<IntervalColumn>& columns,
                           std::optional<std::size_t> highlighted, std::string_view x_title, std::string_view y_title,
                           std::string_view note);

std::string heat_map_body(const std::vector<std::vector<double>>& rows, const std::vector<std::string>& row_labels,
                          const std::vector<std::string>& column_labels, std::string_view note);

// Where the marked point's label goes: an obstacle is a drawn point's box
// (point true) or a drawn segment from (left, top) to (right, bottom).
struct LabelBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool point = true;
};

struct MarkLabelPlace {
    const char* anchor = "start";
    double x = 0.0;
    double y = 0.0;        // baseline of the first line
    std::size_t hits = 0;  // obstacles the label meets there
};

// The segments and points that path_data draws for one series.
void series_obstacles(const std::vector<ChartPoint>& points, const AxisScale& x, const AxisScale& y,
                      std::vector<LabelBox>& out);

// A label of `lines` lines 16 apart, `width` wide, for the mark at (X, Y):
// inside the plot area, clear of the obstacles when any place is. The place's
// y is the first line's baseline.
MarkLabelPlace place_mark_label(double X, double Y, double width, std::size_t lines,
                                const std::vector<LabelBox>& obstacles);

// The style attribute of a heat cell's value text for a cell of that sign
// at that fill opacity: black or white in each theme, whichever reads better.
std::string heat_text_style(bool positive, double opacity);

// The box a label of that width and number of lines takes at a place.
LabelBox mark_label_box(const MarkLabelPlace& at, double width, std::size_t lines) noexcept;

// The ascending stable order used by the charts (NaN last).
void sort_ascending(std::vector<double>& xs);

}  // namespace qv
