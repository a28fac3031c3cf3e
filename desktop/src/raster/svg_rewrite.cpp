/*
 * Rewrites a figure's SVG as plain text, with string searches instead of an XML parser.
 * rewrite_geometry walks from one double-quoted value to the next and hands geometry values to
 * clamp_numbers and path data to clip_path_data; the rest is copied as it stands. clip_path_data
 * splits a path into commands, then keeps it, rebuilds it from clipped segments, or falls back to
 * clamp_numbers when it is not plain. swap_dark_greys is a separate pass over the whole text.
 */
#include "raster/svg_rewrite.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "figures/svg.h"
#include "text/number.h"
#include "text/ascii.h"

namespace qv::desktop {

namespace {

constexpr double kClampLimit = 100000.0;
// This limit lies inside the clip box on every side (3000 against 4000, 4340 and 4520), so a path
// whose numbers all stay within it has nothing to clip. Above 4000 that would no longer hold.
constexpr double kRebuildLimit = 3000.0;
constexpr double kClipXMin = -4000.0, kClipXMax = 4520.0;
constexpr double kClipYMin = -4000.0, kClipYMax = 4340.0;

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_name_char(char c) { return is_letter(c) || is_ascii_digit(c) || c == '-' || c == '_'; }
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool is_clamped_attribute(std::string_view name) {
    static constexpr std::array<std::string_view, 14> kNames = {
        "x", "y", "r", "cx", "cy", "x1", "y1", "x2", "y2", "rx", "ry", "width", "height", "points"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

// A token that does not read as a number is copied unchanged. 250000 becomes 100000, -250000
// becomes -100000, and 1e999, which reads as infinity, becomes 0.
void clamp_token(std::string_view token, std::string& out) {
    if (token.empty()) return;
    auto v = read_svg_number(token);
    if (!v || std::fabs(*v) <= kClampLimit) {
        out.append(token);
    } else if (!std::isfinite(*v)) {
        out.push_back('0');
    } else {
        out += trim_number(std::clamp(*v, -kClampLimit, kClampLimit));
    }
}

struct Point {
    double x, y;
};

struct Command {
    char letter;
    std::vector<double> numbers;
};

// Splits path data into its commands; false when the path is not plain
// (another command, a number that does not read, or numbers before the
// first command).
bool parse_plain_path(std::string_view d, std::vector<Command>& commands) {
    std::string_view pending;
    auto flush = [&](std::size_t end, std::size_t start) -> bool {
        std::string_view tok = d.substr(start, end - start);
        if (tok.empty()) return true;
        if (commands.empty()) return false;
        auto v = read_svg_number(tok);
        if (!v) return false;
        commands.back().numbers.push_back(*v);
        return true;
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        char c = d[i];
        // e and E belong to an exponent, not to a command. The flush comes first, so that the
        // number before a letter goes to the command before it.
        if (is_letter(c) && c != 'e' && c != 'E') {
            if (!flush(i, start)) return false;
            if (c != 'M' && c != 'L') return false;
            commands.push_back({c, {}});
            start = i + 1;
        } else if (is_space(c) || c == ',') {
            if (!flush(i, start)) return false;
            start = i + 1;
        } else if (c == '-' && i > start && d[i - 1] != 'e' && d[i - 1] != 'E') {
            // A minus sign also starts a new number: 10-5 is 10 and -5, while 1e-5 stays whole.
            if (!flush(i, start)) return false;
            start = i;
        }
    }
    return flush(d.size(), start);
}

// Liang–Barsky: the part of the segment inside the clip box, if any.
bool clip_segment(Point a, Point b, Point& s, Point& e) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double t0 = 0.0, t1 = 1.0;
    // A point at parameter t is on the inner side of an edge while t * p <= q. From (0,0) to
    // (9040,0) the right edge has p = 9040 and q = 4520, so t1 falls to 0.5 and the segment ends
    // at (4520,0).
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - kClipXMin, kClipXMax - a.x, a.y - kClipYMin, kClipYMax - a.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0) return false;
            continue;
        }
        double t = q[k] / p[k];
        if (p[k] < 0.0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    if (!(t0 <= t1)) return false;
    // An end that is not cut is returned as given, not recomputed, because rebuild_path compares
    // points for exact equality to see whether the line goes on.
    s = t0 == 0.0 ? a : Point{a.x + t0 * dx, a.y + t0 * dy};
    e = t1 == 1.0 ? b : Point{a.x + t1 * dx, a.y + t1 * dy};
    return true;
}

bool inside_clip_box(Point p) {
    return p.x >= kClipXMin && p.x <= kClipXMax && p.y >= kClipYMin && p.y <= kClipYMax;
}

void write_point(std::string& out, char cmd, Point p) {
    out.push_back(cmd);
    out += trim_number(p.x);
    out.push_back(',');
    out += trim_number(p.y);
    out.push_back(' ');
}

// previous is the last point of the input, pen the last point written; they part when a line
// leaves the box. M0,0 L9040,0 gives M0,0 L4520,0.
std::string rebuild_path(const std::vector<Command>& commands) {
    std::string out;
    Point previous{0, 0}, pen{0, 0};
    bool has_previous = false, has_pen = false;
    for (const Command& cmd : commands) {
        // A lone number left over at the end of a command has no partner
        // and is dropped.
        for (std::size_t i = 0; i + 1 < cmd.numbers.size(); i += 2) {
            // Coordinates far beyond the box are pulled in first, so the
            // clipping arithmetic never meets an infinity; the direction of
            // a segment changes by far less than a pixel.
            Point pt{std::clamp(cmd.numbers[i], -1e12, 1e12), std::clamp(cmd.numbers[i + 1], -1e12, 1e12)};
            // Only the first pair of an M moves; further pairs draw lines, as in SVG path data. A
            // start outside the box writes nothing, and the next segment that enters the box opens
            // with its own M.
            if ((cmd.letter == 'M' && i == 0) || !has_previous) {
                has_pen = inside_clip_box(pt);
                if (has_pen) {
                    write_point(out, 'M', pt);
                    pen = pt;
                }
            } else {
                Point s, e;
                if (clip_segment(previous, pt, s, e)) {
                    if (!has_pen || pen.x != s.x || pen.y != s.y) write_point(out, 'M', s);
                    write_point(out, 'L', e);
                    pen = e;
                    has_pen = true;
                }
            }
            previous = pt;
            has_previous = true;
        }
    }
    while (!out.empty() && is_space(out.back())) out.pop_back();
    if (out.empty()) out = "M0,0";
    return out;
}

}  // namespace

std::string trim_number(double x) {
    // The longest double in this form has a sign, 309 digits, a point and two decimals, 313
    // characters. to_chars ignores the locale, so the point cannot turn into a comma.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
    std::string s(buf, res.ec == std::errc() ? res.ptr : buf);
    while (!s.empty() && s.back() == '0') s.pop_back();
    while (!s.empty() && s.back() == '.') s.pop_back();
    if (s.empty() || s == "-") return "0";
    return s;
}

std::optional<double> read_svg_number(std::string_view token) { return decimal_value(token); }

std::string clamp_numbers(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    std::size_t start = 0;
    bool collecting = false;
    auto end_token = [&](std::size_t i) {
        if (collecting) clamp_token(value.substr(start, i - start), out);
        collecting = false;
    };
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (is_ascii_digit(c) || c == '.') {
            if (!collecting) start = i, collecting = true;
        } else if (c == '+' || c == '-') {
            if (!collecting) {
                start = i, collecting = true;
            } else if (value[i - 1] != 'e' && value[i - 1] != 'E') {
                // A sign inside a run ends the number and is copied by itself; the digits after it
                // form an unsigned token. The limit is the same on both sides of zero, so
                // 10-250000 still gives 10-100000.
                end_token(i);
                out.push_back(c);
            }
        } else if (c == 'e' || c == 'E') {
            if (!collecting) out.push_back(c);
        } else {
            end_token(i);
            out.push_back(c);
        }
    }
    end_token(value.size());
    return out;
}

std::string clip_path_data(std::string_view d) {
    std::vector<Command> commands;
    if (!parse_plain_path(d, commands)) return clamp_numbers(d);
    bool far = false;
    for (const Command& c : commands)
        for (double v : c.numbers) far = far || !(std::fabs(v) <= kRebuildLimit);
    if (!far) return std::string(d);
    return rebuild_path(commands);
}

std::string rewrite_geometry(std::string_view svg) {
    std::string out;
    out.reserve(svg.size() + svg.size() / 16);
    std::size_t pos = 0;
    while (pos < svg.size()) {
        std::size_t eq = svg.find("=\"", pos);
        if (eq == std::string_view::npos) break;
        std::size_t name_start = eq;
        while (name_start > pos && is_name_char(svg[name_start - 1])) --name_start;
        std::size_t value_start = eq + 2;
        std::size_t close = svg.find('"', value_start);
        if (close == std::string_view::npos) break;
        out.append(svg.substr(pos, value_start - pos));
        std::string_view name = svg.substr(name_start, eq - name_start);
        std::string_view value = svg.substr(value_start, close - value_start);
        // The name must directly follow a blank, so the x of a prefixed name such as a:x is left
        // alone. stroke-width is read as one name and does not match width.
        bool after_blank = name_start > pos && svg[name_start - 1] == ' ';
        if (after_blank && is_clamped_attribute(name))
            out += clamp_numbers(value);
        else if (after_blank && name == "d")
            out += clip_path_data(value);
        else
            out.append(value);
        out.push_back('"');
        pos = close + 1;
    }
    out.append(svg.substr(pos));
    return out;
}

std::string swap_dark_greys(std::string svg) {
    for (const ThemeSwap& swap : dark_theme_swaps()) {
        std::size_t at = 0;
        while ((at = svg.find(swap.light, at)) != std::string::npos) {
            svg.replace(at, swap.light.size(), swap.dark);
            // Going on after the replacement keeps this swap from matching its own output. Later
            // swaps do search it, so the order of the list matters.
            at += swap.dark.size();
        }
    }
    return svg;
}

}  // namespace qv::desktop
