// Numbers as figures write them, axis ticks and their labels, and the y
// range of a line chart: what keeps a figure's numbers distinct and its
// points inside the frame at every scale.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figures/svg.h"

namespace qv {

// A number in a title, caption or mark label: whole numbers below 1e15 in
// all their digits ("10000", not "1e+04"); a fraction of 1000 or more with one
// digit after the point, so that it never reads as a neighbouring whole
// number ("1067.1"); anything else to 4 significant digits.
std::string figure_number(double x);

// Texts for several numbers that differ wherever the numbers differ (the
// ends of a range, the ticks of an axis): as many significant digits as that
// takes, from 4; whole numbers whole; and one notation for all of them, so
// that when one needs an exponent every one is written with an exponent.
std::vector<std::string> distinct_number_texts(std::span<const double> xs);

// The number a user typed, as a figure restates it: the typed text itself
// when it reads as that number, else the shortest text that reads back as it.
std::string user_number_text(double x, std::string_view typed = {});

// Where the ticks of an axis go: on a linear axis at steps of 1, 2 or 5 times
// a power of ten (whole steps on a whole-number axis); on a logarithmic one at
// powers of ten, every one when few (with 2 and 5 between when the axis spans
// fewer than three decades, and 5 in the top decade when it reaches there),
// else every k-th counted down from the top decade.
std::vector<double> axis_ticks(const AxisScale& a);

// The labels of those ticks: distinct, in one notation per axis.
std::vector<std::string> tick_labels(const AxisScale& a, const std::vector<double>& ticks);

// Tick labels that fit in `max_chars` characters: the labels above; else in
// exponent notation; else, when the ticks share a long common part (values
// that differ only in their seventh digit), each tick less a round offset,
// with the offset's text (" − 2e-07") for the axis title.
struct FittedTickLabels {
    std::vector<std::string> labels;
    std::string title_suffix;
};
FittedTickLabels fitted_tick_labels(const AxisScale& a, const std::vector<double>& ticks, std::size_t max_chars);

// Widens an empty or non-finite range [lo, hi] around lo (by 1 at zero,
// else a tenth of |lo|) and pads it by `pad` of its width on each side.
void widen_and_pad(double& lo, double& hi, double pad);

// The y range of a line chart over its series (in drawing order, a point not
// present being a gap) and the marked y. An isolated point far beyond the
// rest may be left out of the range, never a run of two or more neighbouring
// points; `left_out` counts the points left beyond the range.
struct YRange {
    double lo = 0.0;
    double hi = 1.0;
    bool log = false;
    std::size_t left_out = 0;
};
YRange line_chart_y_range(const std::vector<std::vector<ChartPoint>>& series, const double* mark_y);

}  // namespace qv
