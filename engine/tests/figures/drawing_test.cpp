// The SVG document, the drawing primitives and the chart bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "figures/charts.h"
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
        {2, 8, true, {4}},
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
    draw_corner_note(body, std::string(47, 'n'));  // too wide for the figure: pressed to the frame's width
    EXPECT_NE(body.find("y=\"20\" textLength=\"408\" lengthAdjust=\"spacingAndGlyphs\">"), std::string::npos);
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
    // "six" sits rightmost: 504 - (7 * 3 + 22) = 461.
    EXPECT_NE(body.find("x=\"461.0\" y=\"28\""), std::string::npos);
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

TEST(Document, FrameNumbersIdsAndStyleSheet) {
    const std::string_view css = figure_style_sheet();
    EXPECT_EQ(css.size(), 1230u);
    EXPECT_EQ(std::count(css.begin(), css.end(), '{'), 30);
    EXPECT_NE(css.find(".qvp-vt{fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:13px}"),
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
    std::string b = line_chart({line({1, 2, 3})}, {}, "x", 0, 10, "y", {}, "", "", true, false);
    EXPECT_EQ(matches(b, "<text class=\"qvp-t\" x=\"([0-9.]+)\" y=\"298\"")[0], "117.9");  // tick 0 of -0.6..10.6
    b = line_chart({line({1, 2, 3})}, {}, "x", 0, 10, "y", {}, "", "", false, false);
    EXPECT_EQ(matches(b, "<text class=\"qvp-t\" x=\"([0-9.]+)\" y=\"298\"")[0], "96.0");
    // y 1..3 runs from 0.88 to 3.12: the tick 1 sits at 278 - 0.12/2.24*234.
    EXPECT_NE(b.find("y1=\"265.5\""), std::string::npos);
    // Outliers: 1..19 and 1000 give an axis from -1.04 to 37.04.
    std::vector<double> ys;
    for (int i = 1; i <= 19; ++i) ys.push_back(i);
    ys.push_back(1000);
    b = line_chart({line(ys)}, {}, "x", 0, 19, "y", {}, "", "", false, false);
    EXPECT_NE(b.find(">30</text>"), std::string::npos);
    EXPECT_EQ(b.find(">1000</text>"), std::string::npos);
    // A ratio over 1000 gives a logarithmic y axis; exactly 1000 does not.
    b = line_chart({line({0.5, 5, 50, 5000})}, {}, "x", 0, 3, "y", {}, "", "", false, false);
    EXPECT_NE(b.find(">1000</text>"), std::string::npos);
    EXPECT_NE(b.find(">100</text>"), std::string::npos);
    // 12 present points get dots, 13 none; the flag gives at most 64.
    EXPECT_EQ(matches(line_chart({line(std::vector<double>(12, 1.0))}, {}, "", 0, 11, "", {}, "", "", false, false),
                      "<circle class=\"(qvp-d)\"").size(), 12u);
    EXPECT_EQ(matches(line_chart({line(std::vector<double>(13, 1.0))}, {}, "", 0, 12, "", {}, "", "", false, false),
                      "<circle class=\"(qvp-d)\"").size(), 0u);
    EXPECT_EQ(matches(line_chart({line(std::vector<double>(100, 1.0))}, {}, "", 0, 99, "", {}, "", "", true, false),
                      "<circle class=\"(qvp-d)\"").size(), 64u);
    // One legend entry for two series of which one is unnamed.
    b = line_chart({line({1, 2}, "a"), line({2, 3})}, {}, "", 0, 1, "", {}, "", "", false, false);
    EXPECT_EQ(matches(b, "<text class=\"qvp-lt\"[^>]*>([^<]*)<").size(), 1u);
    // A mark near the right edge is anchored at its end, 10 to its left.
    b = line_chart({line({0, 1})}, {}, "", 0, 1, "", ChartMark{true, 0.94118, 0.5}, "0123456789", "", false, false);
    EXPECT_NE(b.find("text-anchor=\"end\">0123456789<"), std::string::npos);
    EXPECT_EQ(matches(b, "<text class=\"qvp-mt\" x=\"([0-9.]+)\"")[0], "470.0");
    // No series and no mark: axes only, no clip group.
    b = line_chart({}, {}, "x", 0, 1, "", {}, "", "", false, false);
    EXPECT_EQ(b.find("<g "), std::string::npos);
}

TEST(LineChart, Bands) {
    std::vector<ChartSample> s = {{0, "low"}, {1, "low"}, {2, std::nullopt}, {3, "high"}, {4, "low"}};
    const std::string b = line_chart({line({1, 2, 3, 4, 5})}, s, "", 0, 4, "", {}, "", "", false, false);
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
    EXPECT_NE(b.find(">1e+04</text>"), std::string::npos);  // logarithmic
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
    // 40 categories: labels on every third, cut to 6 characters.
    std::vector<std::string> forty(40, "category");
    b = bar_chart(forty, {BarSeries{"", std::vector<std::optional<double>>(40, 1.0)}}, {}, "", "", "");
    EXPECT_EQ(matches(b, "<text class=\"qvp-t\" x=\"[0-9.]+\" y=\"298\"[^>]*>([^<]*)<").size(), 14u);
    EXPECT_NE(b.find(">cat...<"), std::string::npos);
    EXPECT_EQ(bar_chart({}, {}, {}, "", "", ""), "");
}

TEST(HeatMap, CellsOpacityAndLabels) {
    std::string b = heat_map_body({{1, -2}, {0, 4}}, {"1", "2"}, {"1", "2"}, "note");
    EXPECT_EQ(b.rfind("<text class=\"qvp-mt\"", 0), 0u);
    EXPECT_NE(b.find("<rect class=\"qvp-hp\" x=\"307.0\" y=\"122.0\" width=\"69.0\" height=\"69.0\" fill-opacity=\"0.90\"/>"),
              std::string::npos);
    EXPECT_NE(b.find("class=\"qvp-hn\""), std::string::npos);
    EXPECT_NE(b.find("font-size=\"14\">-2</text>"), std::string::npos);
    std::vector<std::vector<double>> ten(10, std::vector<double>(10, 0.0));
    b = heat_map_body(ten, {}, {}, "");
    EXPECT_NE(b.find("font-size=\"8\""), std::string::npos);
    EXPECT_NE(b.find("fill-opacity=\"0.12\""), std::string::npos);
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

}  // namespace
}  // namespace qv
