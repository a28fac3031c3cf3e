// The SVG document, the drawing primitives and the chart bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "figures/charts.h"
#include "figures/scales.h"
#include "figures/svg.h"
#include "figures/texts.h"

namespace qv {
namespace {

std::vector<double> ticks(double lo, double hi, bool log = false) {
    return axis_ticks(AxisScale{lo, hi, 96, 504, log});
}

TEST(Ticks, LinearAndLogarithmicRules) {
    struct Case {
        double lo, hi;
        bool log;
        std::vector<double> want;
    } cases[] = {
        {0, 1, false, {0, 0.2, 0.4, 0.6000000000000001, 0.8, 1}},
        {-3, 7, false, {-2, 0, 2, 4, 6}},
        {-1, 1, false, {-1, -0.5, 0, 0.5, 1}},
        {12, 1012, false, {200, 400, 600, 800, 1000}},
        {5, 5, false, {5}},
        {1, 1000, true, {1, 10, 100, 1000}},
        {0.001, 1e9, true, {0.001, 1, 1000, 1e6, 1e9}},
        {2, 8, true, {2, 5}},
    };
    for (const Case& c : cases) {
        const std::vector<double> got = ticks(c.lo, c.hi, c.log);
        ASSERT_EQ(got.size(), c.want.size()) << c.lo << ".." << c.hi;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], c.want[i]) << c.lo << ".." << c.hi;
    }
    // A tick within a billionth of a step of zero is exactly zero.
    for (double t : ticks(-0.3, 0.7)) EXPECT_FALSE(t != 0 && std::fabs(t) < 1e-12);
    // The labels go through four significant digits.
    std::string body;
    draw_axes(body, AxisScale{0, 1, 96, 504, false}, std::nullopt, "", "", "");
    EXPECT_NE(body.find(">0.6</text>"), std::string::npos);
}

TEST(Axes, FrameTitlesClippingAndNote) {
    std::string body;
    draw_axes(body, std::nullopt, std::nullopt, "", "", "");
    EXPECT_EQ(body, "<rect class=\"qvp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>");
    body.clear();
    const std::string seventy(70, 'x');
    draw_axes(body, std::nullopt, std::nullopt, seventy, "y <&> \"q\"", "a & b");
    EXPECT_NE(body.find(">" + std::string(59, 'x') + "...</text>"), std::string::npos);
    EXPECT_NE(body.find(">y &lt;&amp;&gt; &quot;q&quot;</text>"), std::string::npos);
    EXPECT_NE(body.find("<text class=\"qvp-mt\" x=\"96\" y=\"20\">a &amp; b</text>"), std::string::npos);
    body.clear();
    draw_corner_note(body, std::string(64, 'n'));  // too wide for the figure at 15px: set smaller
    EXPECT_NE(body.find("y=\"20\" style=\"font-size:10.8px\">"), std::string::npos);
    body.clear();
    draw_corner_note(body, std::string(46, 'n'));
    EXPECT_NE(body.find("y=\"20\">"), std::string::npos);
    body.clear();
    draw_axes(body, std::nullopt, std::nullopt, "", std::string(40, 'y'), "");
    EXPECT_NE(body.find(">" + std::string(31, 'y') + "...</text>"), std::string::npos);
}

TEST(PathData, GapsAndSignJumps) {
    const AxisScale x{0, 10, 96, 504, false}, y{-5, 5, 278, 44, false};
    EXPECT_EQ(path_data({}, x, y), "");
    EXPECT_EQ(path_data({{true, 0, 0}, {false, 1, 0}, {true, 2, 0}}, x, y), "M96.0,161.0 M177.6,161.0");
    // 5 to -5 spans 234 units: a new run; 2 to -2 spans under 140.4: joined.
    EXPECT_EQ(path_data({{true, 0, 5}, {true, 1, -5}}, x, y), "M96.0,44.0 M136.8,278.0");
    EXPECT_EQ(path_data({{true, 0, 2}, {true, 1, -2}}, x, y), "M96.0,114.2 L136.8,207.8");
    const AxisScale ylog{1, 100, 278, 44, true};
    EXPECT_EQ(path_data({{true, 0, 10}, {true, 1, 0}, {true, 2, 10}}, x, ylog), "M96.0,161.0 M177.6,161.0");
}

TEST(Legend, LastFourLabelledEntriesRightAligned) {
    std::string body;
    std::vector<LegendEntry> entries;
    for (const char* l : {"one", "two", "", "three", "four", "five", "six"}) entries.push_back({l, "qvp-b"});
    draw_legend(body, entries);
    EXPECT_EQ(body.find(">one<"), std::string::npos);
    EXPECT_EQ(body.find(">two<"), std::string::npos);
    EXPECT_NE(body.find(">three<"), std::string::npos);
    // "six" sits rightmost: 504 - (ceil(13 * (0.63 + 0.36 + 0.63)) + 22) = 460.
    EXPECT_NE(body.find("x=\"460.0\" y=\"28\""), std::string::npos);

    // Wide letters get the room they are set in: a label must end before the
    // next entry's swatch. Widths of the labels in the 13px DejaVu Sans:
    // "mean" 36.9px, "iiii" 14.5px.
    auto swatches = [](const char* first) {
        std::string b;
        draw_legend(b, {{first, "qvp-b"}, {"upper", "qvp-b2"}});
        std::vector<double> xs;  // the rightmost entry's first
        for (std::size_t at = b.find("<rect"); at != std::string::npos; at = b.find("<rect", at + 1))
            xs.push_back(std::stod(b.substr(b.find("x=\"", at) + 3)));
        return xs;
    };
    for (auto [label, width] : {std::pair{"mean", 36.9}, std::pair{"iiii", 14.5}}) {
        const std::vector<double> xs = swatches(label);
        ASSERT_EQ(xs.size(), 2u);
        EXPECT_LE(xs[1] + 16 + width, xs[0]) << label << " runs into the next swatch";
        EXPECT_GE(xs[1] + 16 + width + 12, xs[0]) << label << " leaves too wide a gap";
    }
}

TEST(Texts, EscapingAndClipping) {
    EXPECT_EQ(xml_escape("a<b & \"c\" 'd' &lt;"), "a&lt;b &amp; &quot;c&quot; 'd' &amp;lt;");
    EXPECT_EQ(clip_text_tail("abcdefghij", 6), "..ghij");
    EXPECT_EQ(clip_text_tail("abcdefghij", 10), "abcdefghij");
    EXPECT_EQ(clip_text_tail("abcdefghij", 9), "..defghij");
    EXPECT_EQ(shorten(std::string(60, 'a'), 48), std::string(45, 'a') + "...");
    EXPECT_EQ(shorten(std::string(48, 'a'), 48), std::string(48, 'a'));
    EXPECT_EQ(shorten("abcd     efghijkl", 12), "abcd...");
    EXPECT_EQ(shorten("äöüäöüäöüäöü", 8), "äöüäö...");  // characters, not bytes
}

TEST(Texts, ShortenCutsBetweenWordsAndNeverInsideANumber) {
    struct Case {
        const char* in;
        std::size_t max;
        const char* want;
    } cases[] = {
        // Back to the last blank rather than through a word or a number.
        {"average distance from the centre of the points", 24, "average distance from..."},
        {"average distance from the centre of the points", 22, "average distance..."},
        {"x = 16, 22, 30, 41", 12, "x = 16, ..."},
        {"16, 22, 30, 41, 57", 9, "16, ..."},
        // A blank too far back (under half the room) is not worth it.
        {"a verylongwordthatgoeson", 12, "a verylon..."},
        // An opening parenthesis whose close is cut goes with its tail.
        {"t critical value (negative for a left-tailed test)", 40, "t critical value..."},
        {"f(x) for all x in the range", 12, "f(x) for..."},
        // Texts that fit are unchanged; a cut at a blank needs no back-off.
        {"sample mean", 11, "sample mean"},
        {"sample mean and more", 14, "sample mean..."},
    };
    for (const Case& c : cases) {
        const std::string got = shorten(c.in, c.max);
        EXPECT_EQ(got, c.want) << c.in;
        EXPECT_LE(scalar_count(got), c.max) << c.in;
    }
}

TEST(Texts, WrapWordsBreaksAtBlanksUnderscoresAndHyphens) {
    struct Case {
        const char* in;
        std::size_t chars, lines;
        std::vector<std::string> want;
    } cases[] = {
        {"exact_p_value", 8, 2, {"exact_p_", "value"}},
        {"odds ratio", 12, 2, {"odds ratio"}},
        {"lower confidence limit", 14, 2, {"lower", "confidence..."}},
        {"lower confidence limit", 11, 3, {"lower", "confidence", "limit"}},
        {"two-sided", 5, 2, {"two-", "sided"}},
        {"abcdefghijkl", 6, 2, {"abcdef", "ghijkl"}},
        {"", 6, 2, {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> got = wrap_words(c.in, c.chars, c.lines);
        EXPECT_EQ(got, c.want) << c.in;
        for (const std::string& l : got) EXPECT_LE(scalar_count(l), std::max<std::size_t>(c.chars, 4)) << c.in;
    }
}

TEST(Document, FrameNumbersIdsAndStyleSheet) {
    const std::string_view css = figure_style_sheet();
    EXPECT_EQ(css.size(), 1232u);
    EXPECT_EQ(std::count(css.begin(), css.end(), '{'), 30);
    EXPECT_NE(css.find(".qvp-vt{fill:#1d1b26;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:13px}"),
              std::string_view::npos);
    std::vector<Figure> figs;
    svg_document(" Your inputs: x = 1.", "mean", figs, std::nullopt);
    EXPECT_TRUE(figs.empty());
    for (int i = 0; i < 6; ++i)
        svg_document(" Your inputs: x = 1.", "mean", figs,
                     FigureContent{"A & <B> \"c\" 'd'", "<g id=\"CLIPID\"/><use href=\"#CLIPID\"/>", "Cap."});
    ASSERT_EQ(figs.size(), 4u);
    EXPECT_EQ(figs[3].slug, "mean-live-4");
    EXPECT_EQ(figs[0].title, "A & <B> \"c\" 'd'");
    EXPECT_EQ(figs[0].caption, "Cap. Your inputs: x = 1.");
    EXPECT_NE(figs[0].svg.find("<title id=\"qvr-mean-1-t\">A &amp; &lt;B&gt; &quot;c&quot; 'd'</title>"),
              std::string::npos);
    EXPECT_NE(figs[1].svg.find("<g id=\"qvr-mean-2-k\"/><use href=\"#qvr-mean-2-k\"/>"), std::string::npos);
    EXPECT_EQ(figs[0].svg.find("CLIPID"), std::string::npos);
    EXPECT_EQ(figs[0].svg.rfind("<svg class=\"qvp\" viewBox=\"0 0 520 340\" role=\"img\"", 0), 0u);
    figs.clear();
    svg_document("", "k", figs, FigureContent{"t", "", ""});
    EXPECT_NE(figs[0].svg.find("<desc id=\"qvr-k-1-d\"></desc>"), std::string::npos);
}

std::vector<std::string> matches(const std::string& s, const std::string& re) {
    std::vector<std::string> out;
    std::regex r(re);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), r); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

ChartSeries line(const std::vector<double>& ys, std::string name = "") {
    ChartSeries s{std::move(name), {}};
    for (std::size_t i = 0; i < ys.size(); ++i) s.points.push_back({true, static_cast<double>(i), ys[i]});
    return s;
}

TEST(LineChart, RangesOutliersDotsAndMark) {
    // x 0..10: padded by 6 % only with the marked-points flag.
    std::string b =
        line_chart({.series = {line({1, 2, 3})}, .x_title = "x", .x_lo = 0, .x_hi = 10, .y_title = "y", .marked_points = true});
    EXPECT_EQ(matches(b, "<text class=\"qvp-t\" x=\"([0-9.]+)\" y=\"298\"")[0], "117.9");  // tick 0 of -0.6..10.6
    b = line_chart({.series = {line({1, 2, 3})}, .x_title = "x", .x_lo = 0, .x_hi = 10, .y_title = "y"});
    EXPECT_EQ(matches(b, "<text class=\"qvp-t\" x=\"([0-9.]+)\" y=\"298\"")[0], "96.0");
    // y 1..3 runs from 0.88 to 3.12: the tick 1 sits at 278 - 0.12/2.24*234.
    EXPECT_NE(b.find("y1=\"265.5\""), std::string::npos);
    // Outliers: 1..19 and 1000 give an axis from -1.04 to 37.04.
    std::vector<double> ys;
    for (int i = 1; i <= 19; ++i) ys.push_back(i);
    ys.push_back(1000);
    b = line_chart({.series = {line(ys)}, .x_title = "x", .x_lo = 0, .x_hi = 19, .y_title = "y"});
    EXPECT_NE(b.find(">30</text>"), std::string::npos);
    EXPECT_EQ(b.find(">1000</text>"), std::string::npos);
    // A ratio over 1000 gives a logarithmic y axis; exactly 1000 does not.
    b = line_chart({.series = {line({0.5, 5, 50, 5000})}, .x_title = "x", .x_lo = 0, .x_hi = 3, .y_title = "y"});
    EXPECT_NE(b.find(">1000</text>"), std::string::npos);
    EXPECT_NE(b.find(">100</text>"), std::string::npos);
    // 12 present points get dots, 13 none; the flag (values at separate x)
    // gives every point a dot on a stem and no joining line.
    EXPECT_EQ(matches(line_chart({.series = {line(std::vector<double>(12, 1.0))}, .x_lo = 0, .x_hi = 11}),
                      "<circle class=\"(qvp-d)\"").size(), 12u);
    EXPECT_EQ(matches(line_chart({.series = {line(std::vector<double>(13, 1.0))}, .x_lo = 0, .x_hi = 12}),
                      "<circle class=\"(qvp-d)\"").size(), 0u);
    b = line_chart({.series = {line(std::vector<double>(100, 1.0))}, .x_lo = 0, .x_hi = 99, .marked_points = true});
    EXPECT_EQ(matches(b, "<circle class=\"(qvp-d)\"").size(), 100u);
    EXPECT_EQ(matches(b, "<line class=\"(qvp-c)\" x1=").size(), 100u);
    EXPECT_EQ(b.find("<path class=\"qvp-c\""), std::string::npos);
    // One legend entry for two series of which one is unnamed.
    b = line_chart({.series = {line({1, 2}, "a"), line({2, 3})}, .x_lo = 0, .x_hi = 1});
    EXPECT_EQ(matches(b, "<text class=\"qvp-lt\"[^>]*>([^<]*)<").size(), 1u);
    // A mark near the right edge is anchored at its end, 10 to its left.
    b = line_chart({.series = {line({0, 1})},
                    .x_lo = 0,
                    .x_hi = 1,
                    .mark = ChartMark{true, 0.94118, 0.5},
                    .mark_label = "0123456789"});
    EXPECT_NE(b.find("text-anchor=\"end\">0123456789<"), std::string::npos);
    EXPECT_EQ(matches(b, "<text class=\"qvp-mt\" x=\"([0-9.]+)\"")[0], "470.0");
    // No series and no mark: axes only, no clip group.
    b = line_chart({.x_title = "x", .x_lo = 0, .x_hi = 1});
    EXPECT_EQ(b.find("<g "), std::string::npos);
}

// A series that holds a few values over runs of samples (a count, a step
// function of the swept input) is drawn as level lines with open jumps and
// a lone sample as a dot: a line from 2 up to 3 and back would claim the
// values between.
TEST(LineChart, RunsOfOneValueAreLevelsNotSlopes) {
    struct Case {
        std::vector<double> ys;
        std::size_t levels, dots;  // 0 levels: drawn as one joined path
    } cases[] = {
        {{2, 2, 2, 2, 3, 2, 2, 2, 2}, 2, 1},                 // the mode's frequency: 3 at one sample
        {{1, 1, 1, 0.8, 0.8, 0.8, 0.5, 0.5, 0.5}, 3, 0},     // a survival curve sampled over t
        {{1, 1, 1, 0.8, 0.8, 0.5, 0.5, 0.4, 0.3}, 0, 9},     // five runs of nine samples: too many
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 9},                 // a line
        {{2, 2, 3, 3, 3}, 0, 5},                             // fewer than six samples
    };
    for (const Case& c : cases) {
        const std::string b = line_chart({.series = {line(c.ys)}, .x_lo = 0, .x_hi = static_cast<double>(c.ys.size() - 1)});
        const std::vector<std::string> paths = matches(b, "<path class=\"qvp-c\" d=\"([^\"]*)\"");
        if (c.levels == 0) {
            ASSERT_EQ(paths.size(), 1u);
            EXPECT_EQ(std::count(paths[0].begin(), paths[0].end(), 'L'), static_cast<long>(c.ys.size() - 1));
        } else {
            EXPECT_EQ(paths.size(), c.levels);
            for (const std::string& d : paths) {
                const std::vector<std::string> ys = matches(d, ",([-0-9.]+)");
                ASSERT_EQ(ys.size(), 2u) << d;
                EXPECT_EQ(ys[0], ys[1]) << d << ": a level";
            }
        }
        EXPECT_EQ(matches(b, "<circle class=\"(qvp-d)\"").size(), c.dots);
    }
}

TEST(LineChart, Bands) {
    std::vector<ChartSample> s = {{0, "low"}, {1, "low"}, {2, std::nullopt}, {3, "high"}, {4, "low"}};
    const std::string b = line_chart({.series = {line({1, 2, 3, 4, 5})}, .bands = s, .x_lo = 0, .x_hi = 4});
    EXPECT_EQ(matches(b, "<rect class=\"(qvp-s2?)\" x=\"[0-9.]+\" y=\"44\"").size(), 3u);
    EXPECT_NE(b.find("y=\"254.0\">low</text>"), std::string::npos);
    EXPECT_NE(b.find("y=\"270.0\">high</text>"), std::string::npos);
}

TEST(BarChart, GeometryLabelsAxesAndHighlight) {
    std::vector<std::string> five = {"a", "b", "c", "d", "e"};
    std::string b = bar_chart(five, {BarSeries{"", {1, 2, 3, 4, 5}}}, {}, "", "", "");
    EXPECT_EQ(matches(b, "<rect class=\"qvp-b\" [^>]*width=\"([0-9.]+)\"")[0], "59.0");
    EXPECT_EQ(matches(b, "<text class=\"qvp-bt\"[^>]*>([^<]*)<").size(), 5u);
    std::vector<std::string> twelve(12, "c");
    BarSeries s{"s", std::vector<std::optional<double>>(12, 1.0)};
    b = bar_chart(twelve, {s, s, s}, {}, "", "", "");
    EXPECT_EQ(matches(b, "<rect class=\"qvp-b\" [^>]*width=\"([0-9.]+)\"")[0], "7.8");  // 8.84 - 1
    EXPECT_EQ(matches(b, "<text class=\"qvp-bt\"[^>]*>([^<]*)<").size(), 0u);
    b = bar_chart({"a", "b"}, {BarSeries{"", {2, 50000}}}, {}, "", "", "");
    EXPECT_NE(b.find(">10000</text>"), std::string::npos);  // logarithmic
    b = bar_chart({"a", "b"}, {BarSeries{"", {2, 15000}}}, {}, "", "", "");
    EXPECT_NE(b.find(">0</text>"), std::string::npos);  // linear from 0
    // A negative bar hangs below the baseline with its label 13 below its end.
    b = bar_chart({"a", "b"}, {BarSeries{"", {-3, 5}}}, {}, "", "", "");
    EXPECT_NE(b.find(">-3</text>"), std::string::npos);
    // Highlight with one series; ignored with two.
    b = bar_chart({"x", "y", "z"}, {BarSeries{"", {1, 2, 3}}}, {0}, "", "", "");
    EXPECT_EQ(matches(b, "<rect class=\"(qvp-b4?)\" x").size(), 3u);
    EXPECT_EQ(matches(b, "<rect class=\"(qvp-b4)\" x").size(), 2u);
    b = bar_chart({"x", "y"}, {BarSeries{"p", {1, 2}}, BarSeries{"q", {1, 2}}}, {0}, "", "", "");
    EXPECT_EQ(matches(b, "<rect class=\"(qvp-b2)\" x").size(), 3u);  // two bars and a swatch
    // 40 categories: labels on every third, in two lines of what the room holds.
    std::vector<std::string> forty(40, "category");
    b = bar_chart(forty, {BarSeries{"", std::vector<std::optional<double>>(40, 1.0)}}, {}, "", "", "");
    EXPECT_EQ(matches(b, "<text class=\"qvp-t\" x=\"[0-9.]+\" y=\"298\"[^>]*>([^<]*)<").size(), 14u);
    EXPECT_NE(b.find("y=\"298\" text-anchor=\"middle\">cate<"), std::string::npos);
    EXPECT_NE(b.find("y=\"312\" text-anchor=\"middle\">gory<"), std::string::npos);
    EXPECT_EQ(bar_chart({}, {}, {}, "", "", ""), "");
}

TEST(HeatMap, CellsOpacityAndLabels) {
    std::string b = heat_map_body({{1, -2}, {0, 4}}, {"1", "2"}, {"1", "2"}, "note");
    EXPECT_EQ(b.rfind("<text class=\"qvp-mt\"", 0), 0u);
    // The grid is centred in 110..440, the colour scale right of it.
    EXPECT_NE(b.find("<rect class=\"qvp-hp\" x=\"275.0\" y=\"122.0\" width=\"69.0\" height=\"69.0\" fill-opacity=\"0.90\"/>"),
              std::string::npos);
    EXPECT_NE(b.find("class=\"qvp-hn\""), std::string::npos);
    EXPECT_EQ(matches(b, "font-size=\"14\"[^>]*>(-2)</text>").size(), 1u);
    // The scale runs from -4 to 4 with 0 between, in ten steps.
    EXPECT_EQ(matches(b, "<rect class=\"qvp-h[pn]\" x=\"(452.0)\"").size(), 10u);
    EXPECT_EQ(matches(b, "<text class=\"qvp-lt\" x=\"469.0\" y=\"[0-9.]+\">([-0-9]+)</text>"),
              (std::vector<std::string>{"4", "-4", "0"}));
    // Ten by ten cells are too small for digits of 10 px: no cell numbers,
    // the scale reads the shades instead.
    std::vector<std::vector<double>> ten(10, std::vector<double>(10, 0.0));
    ten[3][4] = 0.75;
    b = heat_map_body(ten, {}, {}, "");
    EXPECT_EQ(b.find("qvp-ht"), std::string::npos);
    EXPECT_NE(b.find("fill-opacity=\"0.12\""), std::string::npos);
    EXPECT_EQ(matches(b, "<text class=\"qvp-lt\" x=\"469.0\" y=\"[0-9.]+\">([-0-9.]+)</text>"),
              (std::vector<std::string>{"0.75", "0"}));
    // Five by five keep their numbers at 14 px, smaller only as far as a
    // longer number needs to fit its cell.
    b = heat_map_body(std::vector<std::vector<double>>(5, std::vector<double>(5, -0.5)), {}, {}, "");
    EXPECT_EQ(matches(b, "font-size=\"(14)\"").size(), 25u);
    b = heat_map_body(std::vector<std::vector<double>>(5, std::vector<double>(5, -0.125)), {}, {}, "");
    EXPECT_EQ(matches(b, "font-size=\"(13)\"").size(), 25u);
    // An all-zero table has no scale.
    b = heat_map_body({{0, 0}}, {}, {}, "");
    EXPECT_EQ(b.find("x=\"452.0\""), std::string::npos);
    std::vector<std::vector<double>> big(40, std::vector<double>(40, 1.0));
    std::vector<std::string> labels;
    for (int i = 1; i <= 40; ++i) labels.push_back(std::to_string(i));
    b = heat_map_body(big, labels, labels, "");
    EXPECT_EQ(b.find("qvp-ht"), std::string::npos);
    EXPECT_EQ(matches(b, "text-anchor=\"end\" font-size=\"[0-9]+\">([0-9]+)<").size(), 14u);
    big[0][0] = NAN;
    b = heat_map_body(big, {}, {}, "");
    EXPECT_NE(b.find("<rect class=\"qvp-f\""), std::string::npos);
}

// WCAG contrast, worked out here on its own: the figure's grounds are the
// light card (white) and the dark one (#1d1c25); a heat cell is its hue
// (#d62f6b above 0, #2a6fdb below) at its opacity over the card.
struct Rgb {
    double r, g, b;
};
double wcag_luminance(Rgb c) {
    auto lin = [](double v) {
        v /= 255;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double wcag_contrast(Rgb a, Rgb b) {
    const double x = wcag_luminance(a), y = wcag_luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}
Rgb hex_rgb(std::string_view h) {
    auto byte = [&](std::size_t i) { return static_cast<double>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)); };
    return Rgb{byte(1), byte(3), byte(5)};
}
// What the dark theme draws for a colour written in the document.
std::string dark_colour(std::string c) {
    for (const ThemeSwap& s : dark_theme_swaps())
        if (c == s.light) return std::string(s.dark);
    return c;
}

TEST(HeatMap, ValueTextReadsOnItsCellInBothThemes) {
    const Rgb light = hex_rgb(kLightCard), dark = hex_rgb(kDarkCard);
    const Rgb pink{0xd6, 0x2f, 0x6b}, blue{0x2a, 0x6f, 0xdb};
    // Every opacity a cell can take, both signs: the text reaches 4.5:1 on
    // its cell in both themes.
    for (bool positive : {true, false}) {
        for (int step = 12; step <= 90; ++step) {
            const double o = step / 100.0;
            const std::string style = heat_text_style(positive, o);
            const std::smatch m = [&] {
                std::smatch r;
                static const std::regex fill("^ style=\"fill:(#[0-9a-f]{6})\"$");
                std::regex_match(style, r, fill);
                return r;
            }();
            ASSERT_EQ(m.size(), 2u) << style;
            const Rgb cell = positive ? pink : blue;
            auto over = [&](Rgb ground) {
                return Rgb{cell.r * o + ground.r * (1 - o), cell.g * o + ground.g * (1 - o), cell.b * o + ground.b * (1 - o)};
            };
            const Rgb text_light = hex_rgb(m[1].str()), text_dark = hex_rgb(dark_colour(m[1].str()));
            EXPECT_GE(wcag_contrast(text_light, over(light)), 4.5) << positive << " " << o << " light";
            EXPECT_GE(wcag_contrast(text_dark, over(dark)), 4.5) << positive << " " << o << " dark";
        }
    }
    // The deepest pink cell is light enough on the white card for black and
    // dark enough on the dark card for white: the colour the dark theme swaps.
    const std::string b = heat_map_body({{27.5, 22.5}}, {}, {}, "");
    EXPECT_EQ(matches(b, "font-size=\"14\" style=\"fill:#010101\">(27.5)</text>").size(), 1u);
}

TEST(BarChart, ValueLabelsStayInsideTheFrame) {
    struct Case {
        const char* what;
        std::vector<double> values;
    } cases[] = {
        {"one sign, equal heights (the letter shifts)", std::vector<double>(12, 3.0)},
        {"both signs (the t critical values)", {2.228, 1.812, -1.812}},
        {"all negative", {-1, -4, -2}},
        {"logarithmic", {2, 50000, 300}},
        {"a tall bar and tiny ones", {2.118, 0.1456, 0.1435, 17}},
        {"zero and a negative", {0, -5}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> cats;
        BarSeries series{"", {}};
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            cats.push_back("c" + std::to_string(i));
            series.values.push_back(c.values[i]);
        }
        const std::string b = bar_chart(cats, {series}, {}, "", "", "");
        const std::vector<std::string> ys = matches(b, "<text class=\"qvp-bt\" x=\"[-0-9.]+\" y=\"([-0-9.]+)\"");
        ASSERT_EQ(ys.size(), c.values.size()) << c.what;
        for (const std::string& y : ys) {
            // 13px bold digits reach about 10 above the baseline and 3 below.
            EXPECT_GE(std::stod(y) - 10, 46.0) << c.what << ": label at " << y;
            EXPECT_LE(std::stod(y) + 3, 276.0) << c.what << ": label at " << y;
        }
    }
}

// The marked point's label, as a user meets it: every line inside the plot
// area, clear of every segment and point the chart draws, with both numbers.
struct Drawn {
    std::vector<std::array<double, 4>> segments;  // x1, y1, x2, y2
};

Drawn drawn_paths(const std::string& body) {
    Drawn out;
    for (const std::string& d : matches(body, "<path class=\"qvp-c[0-9]?\" d=\"([^\"]*)\"")) {
        std::regex piece("([ML])([-0-9.]+),([-0-9.]+)");
        double px = 0, py = 0;
        for (auto it = std::sregex_iterator(d.begin(), d.end(), piece); it != std::sregex_iterator(); ++it) {
            const double x = std::stod((*it)[2]), y = std::stod((*it)[3]);
            // A point alone (its dot) counts as a segment of no length.
            out.segments.push_back({x, y, x, y});
            if ((*it)[1] == "L") out.segments.push_back({px, py, x, y});
            px = x;
            py = y;
        }
    }
    return out;
}

bool crosses(const std::array<double, 4>& s, double l, double t, double r, double b) {
    // Sample the segment finely: exact enough at a pixel's tenth.
    for (int i = 0; i <= 400; ++i) {
        const double x = s[0] + (s[2] - s[0]) * i / 400.0, y = s[1] + (s[3] - s[1]) * i / 400.0;
        if (x > l && x < r && y > t && y < b) return true;
    }
    return false;
}

TEST(LineChart, MarkLabelSitsClearOfTheCurveAndInsideTheFrame) {
    auto curve = [](double (*f)(double), int n, double lo, double hi) {
        ChartSeries s{"", {}};
        for (int i = 0; i < n; ++i) {
            const double x = lo + (hi - lo) * i / (n - 1);
            s.points.push_back({true, x, f(x)});
        }
        return s;
    };
    struct Case {
        const char* what;
        std::vector<ChartSeries> series;
        ChartMark mark;
        std::string label;
        std::vector<ChartSample> bands;
    } cases[] = {
        {"rising S curve (binomial)", {curve([](double x) { return 1 / (1 + std::exp(-12 * (x - 0.25))); }, 41, 0.1, 0.7)},
         {true, 0.4, 1 / (1 + std::exp(-12 * 0.15))}, "probability = 0.8327\nat p = 0.4", {}},
        {"falling curve (t critical value)", {curve([](double x) { return 1.9 + 0.02 / x; }, 41, 0.0125, 0.0875)},
         {true, 0.05, 1.9 + 0.4}, "critical_value = 2.3\nat alpha = 0.05", {}},
        {"peak just past the mark (Cronbach's alpha)",
         {curve([](double x) { return 0.92 - 0.01 * (x - 4.6) * (x - 4.6); }, 41, 1, 7)},
         {true, 4, 0.92 - 0.01 * 0.36}, "alpha = 0.9164\nat data[1,1] = 4", {}},
        {"hump (Poisson exactly)", {curve([](double x) { return x * std::exp(-x / 2) / 3; }, 41, 1, 7)},
         {true, 4, 4 * std::exp(-2.0) / 3}, "probability = 0.1804\nat lam = 4", {}},
        {"mark in the top right corner", {curve([](double x) { return x * x; }, 21, 0, 10)}, {true, 10, 100},
         "y = 100\nat x = 10", {}},
        {"mark in the bottom left corner", {curve([](double x) { return x * x; }, 21, 0, 10)}, {true, 0, 0},
         "y = 0\nat x = 0", {}},
        {"long names (Durbin-Watson)", {curve([](double x) { return 2.8 - 0.8 * x * x; }, 41, 0.125, 0.875)},
         {true, 0.5, 2.6}, mark_label_text("durbin_watson", "2.6", "residuals[1]", "0.5"), {}},
        {"an interval's three lines",
         {curve([](double x) { return 10 + 0.3 * x; }, 29, 3, 19), curve([](double x) { return 13 + 0.15 * x; }, 29, 3, 19),
          curve([](double x) { return 16 + 0.1 * x; }, 29, 3, 19)},
         {true, 11, 13.3}, "lower = 13.3\nat x[3] = 11", {}},
        {"the band key in the lower left", {curve([](double x) { return x; }, 11, 0, 10)}, {true, 1, 1},
         "p_value = 1\nat n = 1",
         {{0, "reject"}, {2, "reject"}, {4, "keep"}, {6, "keep"}, {8, "keep"}, {10, "keep"}}},
    };
    for (const Case& c : cases) {
        const std::string b = line_chart({.series = c.series,
                                          .bands = c.bands,
                                          .x_title = "x",
                                          .x_lo = c.series[0].points.front().x,
                                          .x_hi = c.series[0].points.back().x,
                                          .y_title = "y",
                                          .mark = c.mark,
                                          .mark_label = c.label});
        const std::regex text("<text class=\"qvp-mt\" x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" text-anchor=\"(\\w+)\">([^<]*)<");
        std::vector<std::string> lines;
        double l = 1e9, t = 1e9, r = -1e9, bot = -1e9;
        for (auto it = std::sregex_iterator(b.begin(), b.end(), text); it != std::sregex_iterator(); ++it) {
            const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
            const std::string anchor = (*it)[3], s = (*it)[4];
            const double w = 9.0 * static_cast<double>(s.size());
            const double left = anchor == "start" ? x : anchor == "end" ? x - w : x - w / 2;
            l = std::min(l, left);
            r = std::max(r, left + w);
            t = std::min(t, y - 12);
            bot = std::max(bot, y + 5);  // descenders
            lines.push_back(s);
        }
        ASSERT_FALSE(lines.empty()) << c.what;
        EXPECT_GE(l, 96.0) << c.what;
        EXPECT_LE(r, 504.0) << c.what;
        EXPECT_GE(t, 44.0) << c.what;
        EXPECT_LE(bot, 278.0) << c.what;
        for (const auto& seg : drawn_paths(b).segments)
            EXPECT_FALSE(crosses(seg, l, t, r, bot))
                << c.what << ": the label box " << l << "," << t << "-" << r << "," << bot << " meets the segment "
                << seg[0] << "," << seg[1] << "-" << seg[2] << "," << seg[3];
        // Both numbers of the label are shown whole.
        std::string shown;
        for (const std::string& s : lines) shown += (shown.empty() ? "" : "\n") + s;
        std::string joined = c.label;
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        EXPECT_TRUE(shown == c.label || shown == joined) << c.what << ": " << shown;
    }
}

}  // namespace
}  // namespace qv
