// The colours of the figures as the desktop draws them, in both themes:
// every text reads at 4.5:1 (WCAG) on what lies under it, and the series
// colours and the mark stay apart for the common colour-vision deficiencies.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "compute/solve_json.h"
#include "figures/charts.h"
#include "figures/figures.h"
#include "figures/svg.h"
#include "json/json.h"
#include "raster/svg_rewrite.h"
#include "stats_model/registration.h"

namespace {

using qv::json::Value;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb hex_rgb(std::string_view h) {
    auto byte = [&](std::size_t i) { return static_cast<double>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)); };
    return Rgb{byte(1), byte(3), byte(5)};
}

double channel_linear(double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb c) {
    return 0.2126 * channel_linear(c.r) + 0.7152 * channel_linear(c.g) + 0.0722 * channel_linear(c.b);
}

double contrast(Rgb a, Rgb b) {
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A colour with an alpha suffix laid over a ground.
Rgb over(std::string_view hex, Rgb ground) {
    const Rgb c = hex_rgb(hex);
    const double a = hex.size() == 9 ? std::stoi(std::string(hex.substr(7, 2)), nullptr, 16) / 255.0 : 1.0;
    return Rgb{c.r * a + ground.r * (1 - a), c.g * a + ground.g * (1 - a), c.b * a + ground.b * (1 - a)};
}

// The style sheet of a document as the theme draws it: class -> (fill, stroke).
struct Style {
    std::string fill, stroke;
};
std::map<std::string, Style> style_of(const std::string& svg) {
    std::map<std::string, Style> out;
    static const std::regex rule(R"(([.a-z0-9,\-]+)\{([^}]*)\})");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rule); it != std::sregex_iterator(); ++it) {
        const std::string selectors = (*it)[1], decl = (*it)[2];
        std::smatch m;
        Style s;
        if (std::regex_search(decl, m, std::regex("(?:^|;)fill:(#[0-9a-f]{6,8}|none)"))) s.fill = m[1];
        if (std::regex_search(decl, m, std::regex("(?:^|;)stroke:(#[0-9a-f]{6,8})"))) s.stroke = m[1];
        std::size_t from = 0;
        while (from < selectors.size()) {
            std::size_t comma = selectors.find(',', from);
            if (comma == std::string::npos) comma = selectors.size();
            const std::string name = selectors.substr(from + 1, comma - from - 1);
            Style& slot = out[name];
            if (!s.fill.empty()) slot.fill = s.fill;
            if (!s.stroke.empty()) slot.stroke = s.stroke;
            from = comma + 1;
        }
    }
    return out;
}

struct Theme {
    const char* name;
    bool dark;
    Rgb card;
};
const Theme kThemes[] = {{"light", false, hex_rgb(qv::kLightCard)}, {"dark", true, hex_rgb(qv::kDarkCard)}};

std::string drawn(const std::string& svg, bool dark) { return dark ? qv::desktop::swap_dark_greys(svg) : svg; }

// The class, content and fill of every text element: its own style's fill,
// else its class's.
struct TextFill {
    std::string cls, content, fill;
};
std::vector<TextFill> text_fills(const std::string& svg) {
    const std::map<std::string, Style> styles = style_of(svg);
    std::vector<TextFill> out;
    static const std::regex text(R"re(<text class="([a-z0-9\-]+)"([^>]*)>([^<]*)<)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
        const std::string attrs = (*it)[2];
        std::smatch m;
        std::string fill;
        if (std::regex_search(attrs, m, std::regex(R"(style="fill:(#[0-9a-f]{6}))"))) fill = m[1];
        else if (auto s = styles.find((*it)[1]); s != styles.end()) fill = s->second.fill;
        out.push_back(TextFill{(*it)[1], (*it)[3], fill});
    }
    return out;
}

std::vector<std::string> worked_example_requests() {
    std::vector<std::string> out;
    qv::json::ParseResult index = qv::json::parse(qv::stats::model_index_text());
    if (!index.ok()) return out;
    for (const qv::json::Member& cap : index.value().get("caps").members()) {
        Value inputs = Value::object();
        for (const qv::json::Member& ex : cap.value.get("example").members()) inputs.append(ex.key, ex.value.at(0));
        Value request = Value::object();
        request.append("key", cap.key);
        request.append("inputs", std::move(inputs));
        out.push_back(qv::json::write(request));
    }
    return out;
}

// Every text of every worked example's figures, on the card of each theme.
TEST(FigureColours, EveryTextReadsOnTheCardInBothThemes) {
    const qv::Model& model = qv::stats::statistics_model();
    std::size_t texts = 0;
    for (const std::string& request : worked_example_requests()) {
        qv::json::ParseResult list = qv::json::parse(qv::figures_json(model, request));
        ASSERT_TRUE(list.ok());
        for (const Value& fig : list.value().items()) {
            const std::string svg(fig.get("svg").as_string()), slug(fig.get("slug").as_string());
            for (const Theme& t : kThemes) {
                for (const TextFill& f : text_fills(drawn(svg, t.dark))) {
                    ++texts;
                    ASSERT_FALSE(f.fill.empty()) << slug << ": no colour for " << f.content;
                    // A heat cell's number stands on its cell (the engine's
                    // heat map test holds it to 4.5:1 there).
                    if (f.cls == "qvp-ht") continue;
                    EXPECT_GE(contrast(hex_rgb(f.fill), t.card), 4.5) << slug << " " << t.name << ": \"" << f.content
                                                                       << "\" in " << f.fill;
                }
            }
        }
    }
    EXPECT_GT(texts, 1000u);
}

// Texts that stand on a drawn ground rather than on the card: the band key on
// the bands, truth-table values on their shaded cells, node names on their
// dots (white on the pink, black on the grey), the mark's label on bands.
TEST(FigureColours, TextsOnShadesAndDotsReadInBothThemes) {
    struct Case {
        const char* text;    // a class, or a fixed colour
        const char* ground;  // the class whose fill lies under it
    } cases[] = {
        {"qvp-lt", "qvp-s"},  {"qvp-lt", "qvp-s2"}, {"qvp-lt", "qvp-s3"}, {"qvp-lt", "qvp-s4"},
        {"qvp-bt", "qvp-s"},  {"qvp-bt", "qvp-s4"}, {"#ffffff", "qvp-d"}, {"#000000", "qvp-d4"},
        {"qvp-mt", "qvp-s"},  {"qvp-mt", "qvp-s2"}, {"qvp-mt", "qvp-s3"}, {"qvp-mt", "qvp-s4"},
    };
    const std::string sheet(qv::figure_style_sheet());
    for (const Theme& t : kThemes) {
        const std::map<std::string, Style> styles = style_of(drawn(sheet, t.dark));
        for (const Case& c : cases) {
            const std::string text = c.text[0] == '#' ? std::string(c.text) : styles.at(c.text).fill;
            const Rgb ground = over(styles.at(c.ground).fill, t.card);
            EXPECT_GE(contrast(hex_rgb(text), ground), 4.5) << c.text << " on " << c.ground << " " << t.name;
        }
    }
}

// A heat cell's number on its cell, the cell's hue taken from the style
// sheet as drawn in each theme, at every opacity a cell can take.
TEST(FigureColours, HeatCellNumbersReadOnTheirCellsInBothThemes) {
    const std::string sheet(qv::figure_style_sheet());
    static const std::regex fill("^ style=\"fill:(#[0-9a-f]{6})\"$");
    for (const Theme& t : kThemes) {
        const std::map<std::string, Style> styles = style_of(drawn(sheet, t.dark));
        for (bool positive : {true, false}) {
            const Rgb hue = hex_rgb(styles.at(positive ? "qvp-hp" : "qvp-hn").fill);
            for (int step = 12; step <= 90; ++step) {
                const double o = step / 100.0;
                std::smatch m;
                const std::string style = qv::heat_text_style(positive, o);
                ASSERT_TRUE(std::regex_match(style, m, fill)) << style;
                const Rgb text = hex_rgb(drawn(m[1].str(), t.dark));
                const Rgb cell{hue.r * o + t.card.r * (1 - o), hue.g * o + t.card.g * (1 - o),
                               hue.b * o + t.card.b * (1 - o)};
                EXPECT_GE(contrast(text, cell), 4.5) << (positive ? "positive " : "negative ") << o << " " << t.name;
            }
        }
    }
}

// Colour as seen with protanopia, deuteranopia and tritanopia (Machado,
// Oliveira and Fernandes 2009, severity 1.0, applied to linear RGB), in
// CIELAB (D65) for the distance between two colours (CIE76).
using Matrix = std::array<std::array<double, 3>, 3>;
const Matrix kProtan = {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeutan = {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritan = {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
const Matrix kNormal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

std::array<double, 3> lab_seen(Rgb c, const Matrix& m) {
    const double l[3] = {channel_linear(c.r), channel_linear(c.g), channel_linear(c.b)};
    double s[3];
    for (int i = 0; i < 3; ++i) s[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
    const double X = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
    const double Y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    const double Z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

TEST(FigureColours, SeriesAndMarkStayApartForColourBlindEyes) {
    const std::string sheet(qv::figure_style_sheet());
    const struct {
        const char* name;
        const Matrix* m;
    } visions[] = {{"normal", &kNormal}, {"protanopia", &kProtan}, {"deuteranopia", &kDeutan}, {"tritanopia", &kTritan}};
    for (const Theme& t : kThemes) {
        const std::map<std::string, Style> s = style_of(drawn(sheet, t.dark));
        // The four series as their lines are drawn, and the mark's own dot.
        const std::vector<std::pair<std::string, std::string>> colours = {
            {"series 1", s.at("qvp-c").stroke}, {"series 2", s.at("qvp-c2").stroke}, {"series 3", s.at("qvp-c3").stroke},
            {"series 4", s.at("qvp-c4").stroke}, {"mark", s.at("qvp-m").fill}};
        for (const auto& v : visions) {
            for (std::size_t i = 0; i < colours.size(); ++i) {
                for (std::size_t j = i + 1; j < colours.size(); ++j) {
                    const auto a = lab_seen(hex_rgb(colours[i].second), *v.m);
                    const auto b = lab_seen(hex_rgb(colours[j].second), *v.m);
                    const double d = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
                    EXPECT_GE(d, 15.0) << colours[i].first << " and " << colours[j].first << " with " << v.name
                                       << " in the " << t.name << " theme";
                }
            }
        }
        // The mark's colour is its own: no series, dot or bar shares it.
        for (const char* cls : {"qvp-c", "qvp-c2", "qvp-c3", "qvp-c4", "qvp-d", "qvp-d2", "qvp-d3", "qvp-d4"}) {
            const Style& st = s.at(cls);
            EXPECT_NE((st.fill.empty() || st.fill == "none" ? st.stroke : st.fill).substr(0, 7), s.at("qvp-m").fill)
                << cls;
        }
    }
}

// A legend swatch is drawn as its series is: a stroke of the line's class
// for lines, a patch of the bar's class for bars.
TEST(FigureColours, LegendSwatchesAreDrawnAsTheirSeries) {
    qv::LineChart chart;
    chart.x_lo = 0;
    chart.x_hi = 2;
    for (int k = 0; k < 3; ++k) {
        qv::ChartSeries s{"series " + std::to_string(k + 1), {}};
        for (int i = 0; i <= 2; ++i) s.points.push_back(qv::ChartPoint{true, static_cast<double>(i), i * (k + 1.0)});
        chart.series.push_back(std::move(s));
    }
    const std::string lines = qv::line_chart(chart);
    for (const char* cls : {"qvp-c", "qvp-c2", "qvp-c3"}) {
        EXPECT_NE(lines.find(std::string("<path class=\"") + cls + "\""), std::string::npos) << cls;
        EXPECT_NE(lines.find(std::string("<line class=\"") + cls + "\" x1=\"") , std::string::npos) << cls << " swatch";
    }
    EXPECT_EQ(lines.find("<rect class=\"qvp-b"), std::string::npos);
    const std::string bars = qv::bar_chart({"a", "b"}, {qv::BarSeries{"p", {1, 2}}, qv::BarSeries{"q", {2, 1}}}, {}, "",
                                           "", "");
    for (const char* cls : {"qvp-b", "qvp-b2"}) {
        const std::regex rect(std::string("<rect class=\"") + cls + "\"");
        EXPECT_EQ(std::distance(std::sregex_iterator(bars.begin(), bars.end(), rect), std::sregex_iterator()), 3)
            << cls << ": two bars and the swatch";
    }
}

}  // namespace
