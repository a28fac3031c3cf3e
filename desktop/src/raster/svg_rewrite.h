// Text passes that run over a figure's SVG before it is drawn: runaway
// numbers are clamped, far-reaching line paths are clipped to a box around
// the canvas, and the dark theme lightens three greys of the style sheet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::desktop {

// x with two decimals, trailing zeros and then a trailing point removed;
// "0" when nothing or only "-" is left. 12.5 -> "12.5", -0.001 -> "-0".
std::string trim_number(double x);

// Reads a number the way the figure texts write it: the text layer's
// decimal grammar (optional sign, digits with an optional point, optional
// exponent), the whole text used. Overflow gives an infinity, underflow a
// zero.
std::optional<double> read_svg_number(std::string_view token);

// Every number token of an attribute value limited to ±100000; a token that
// is not finite becomes "0"; tokens within the limit are left as written.
std::string clamp_numbers(std::string_view value);

// Path data: a path of only M and L commands with a number beyond ±3000 is
// rebuilt with every segment clipped to x -4000..4520, y -4000..4340;
// other paths get clamp_numbers.
std::string clip_path_data(std::string_view d);

// The attribute pass: geometry attributes (after a blank) clamped, path
// data clipped, everything else copied.
std::string rewrite_geometry(std::string_view svg);

// The three greys of the figure style sheet swapped for lighter ones.
std::string swap_dark_greys(std::string svg);

}  // namespace qv::desktop
