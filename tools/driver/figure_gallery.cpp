// figure_gallery: every worked example's figures as PNG files in the light
// and the dark theme, with an index page, for looking at them as a user
// would: the statistics model's capabilities, then the figure fixtures of the
// engine's test model (one capability per figure kind the statistics model
// never draws).
//
//   figure_gallery <folder>
//   figure_gallery --raster <file.svg>...
//   figure_gallery --png <file.svg>...
//
// Writes <folder>/<key>-<n>-light.png, <key>-<n>-dark.png (each on its
// theme's card colour), the figure's own
// <key>-<n>.svg (for comparing figures byte for byte) and index.html.
// With --raster it draws each SVG file in both themes and reports the ones
// that do not draw at 520 by 340 (exit status 1), writing nothing; with
// --png it also writes <file>-light.png and <file>-dark.png beside each.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "compute/solve_json.h"
#include "figures/figures.h"
#include "figures/svg.h"
#include "figures/texts.h"
#include "json/json.h"
#include "model/solve.h"
#include "raster/rasterize.h"
#include "shell/png_image.h"
#include "stats_model/registration.h"
#include "test_model/test_model.h"

namespace {

struct Example {
    std::string key;
    std::string request;  // {"key":...,"inputs":{...}}
};

std::string request_text(const std::string& key, qv::json::Value inputs) {
    qv::json::Value request = qv::json::Value::object();
    request.append("key", key);
    request.append("inputs", std::move(inputs));
    return qv::json::write(request);
}

std::vector<Example> statistics_examples() {
    std::vector<Example> out;
    qv::json::ParseResult index = qv::json::parse(qv::stats::model_index_text());
    if (!index.ok()) return out;
    for (const qv::json::Member& cap : index.value().get("caps").members()) {
        qv::json::Value inputs = qv::json::Value::object();
        for (const qv::json::Member& ex : cap.value.get("example").members()) inputs.append(ex.key, ex.value.at(0));
        out.push_back(Example{cap.key, request_text(cap.key, std::move(inputs))});
    }
    return out;
}

// The test model's figure fixtures, from their structured examples
// ("solve('key', a='text', n=3)").
std::vector<Example> fixture_examples() {
    std::vector<Example> out;
    const std::regex quoted(R"((\w+)='([^']*)')"), bare(R"((\w+)=([-0-9.e]+))");
    for (const qv::Procedure& p : qv::test_model().pack.procedures) {
        if (p.topic != "figures") continue;
        qv::json::Value inputs = qv::json::Value::object();
        for (const std::regex* re : {&quoted, &bare})
            for (auto it = std::sregex_iterator(p.structured_example.begin(), p.structured_example.end(), *re);
                 it != std::sregex_iterator(); ++it)
                inputs.append((*it)[1].str(), (*it)[2].str());
        out.push_back(Example{p.key, request_text(p.key, std::move(inputs))});
    }
    // Shapes the worked examples do not show: Karnaugh maps of five and six
    // variables, and a network of 17 nodes (the smaller dots).
    auto extra = [&](const char* key, std::initializer_list<std::pair<const char*, const char*>> xs) {
        qv::json::Value inputs = qv::json::Value::object();
        for (const auto& [k, v] : xs) inputs.append(k, v);
        out.push_back(Example{key, request_text(key, std::move(inputs))});
    };
    extra("satisfiable", {{"f", "(a and b) or (c xor d) or not e"}});
    extra("truth_value", {{"f", "a and b or c and d or e xor f"}, {"at", "a=1 b=0 c=1 d=0 e=1 f=0"}});
    extra("shortest_path", {{"g", "1-2 3; 2-3 1; 3-4 2; 4-5 1; 5-6 4; 6-7 1; 7-8 2; 8-9 1; 9-10 3; 10-11 1; 11-12 2; "
                                  "12-13 1; 13-14 2; 14-15 1; 15-16 3; 16-17 1; 17-1 2; 1-9 7"},
                            {"from", "1"},
                            {"to", "12"}});
    return out;
}

// A figure is drawn on the card of its theme in the program, so each PNG is
// laid on that card's colour: a dark figure opened alone then looks as it
// does on the page, not light grey on a viewer's white.
void lay_on_card(qv::desktop::Raster& r, bool dark) {
    const std::string_view hex = (dark ? qv::kDarkCard : qv::kLightCard).substr(1);
    const double card[3] = {static_cast<double>(std::stoi(std::string(hex.substr(0, 2)), nullptr, 16)),
                            static_cast<double>(std::stoi(std::string(hex.substr(2, 2)), nullptr, 16)),
                            static_cast<double>(std::stoi(std::string(hex.substr(4, 2)), nullptr, 16))};
    for (std::size_t i = 0; i + 3 < r.pixels.size(); i += 4) {
        const double a = r.pixels[i + 3] / 255.0;
        for (int k = 0; k < 3; ++k)
            r.pixels[i + k] = static_cast<std::uint8_t>(std::lround(r.pixels[i + k] * a + card[k] * (1 - a)));
        r.pixels[i + 3] = 255;
    }
}

int raster_check(int argc, char** argv) {
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i]);
        std::stringstream ss;
        ss << in.rdbuf();
        for (bool dark : {false, true}) {
            auto raster = qv::desktop::rasterize_svg(ss.str(), dark, 1.0f);
            if (!raster || raster->width != 520 || raster->height != 340) {
                std::printf("%s: does not draw in the %s theme\n", argv[i], dark ? "dark" : "light");
                ++failures;
            } else if (std::string(argv[1]) == "--png") {
                std::filesystem::path png = argv[i];
                png.replace_extension();
                if (!qv::desktop::write_png(png.string() + (dark ? "-dark.png" : "-light.png"), *raster)) ++failures;
            }
        }
    }
    std::printf("%d files drawn in both themes, %d failures\n", argc - 2, failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::string(argv[1]) == "--raster" || std::string(argv[1]) == "--png"))
        return raster_check(argc, argv);
    if (argc != 2) {
        std::fputs("usage: figure_gallery <folder> | figure_gallery (--raster | --png) <file.svg>...\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    std::string html =
        "<!doctype html><meta charset=\"utf-8\"><title>Figure gallery</title>"
        "<style>body{font-family:sans-serif;margin:20px}figure{display:inline-block;margin:8px;vertical-align:top;"
        "width:520px}img{border:1px solid #ccc}.dark{background:#1e1d24}figcaption{font-size:12px}</style>";
    int failures = 0, count = 0;
    std::size_t capabilities = 0;
    std::map<std::string, int> seen;
    struct Section {
        const qv::Model& model;
        std::vector<Example> examples;
        const char* heading;
    } sections[] = {{qv::stats::statistics_model(), statistics_examples(), nullptr},
                    {qv::test_model(), fixture_examples(), "Figure fixtures of the engine's test model"}};
    for (const Section& section : sections) {
        if (section.heading) html += std::string("<h1>") + section.heading + "</h1>";
        for (const Example& ex : section.examples) {
            ++capabilities;
            ++seen[ex.key];
            qv::solve_json(section.model, ex.request);
            qv::json::ParseResult list = qv::json::parse(qv::figures_json(section.model, ex.request));
            html += "<h2 id=\"" + ex.key + "\">" + qv::xml_escape(ex.key) + "</h2>";
            if (!list.ok() || list.value().size() == 0) {
                html += "<p>no figures</p>";
                continue;
            }
            for (const qv::json::Value& fig : list.value().items()) {
                std::string slug(fig.get("slug").as_string());
                // A key drawn twice (an extra example) keeps its files apart.
                if (const std::size_t at = slug.rfind("-live"); seen[ex.key] > 1 && at != std::string::npos)
                    slug = slug.substr(0, at) + "-" + std::to_string(seen[ex.key]) + slug.substr(at);
                const std::string svg(fig.get("svg").as_string());
                std::ofstream(dir / (slug + ".svg"), std::ios::binary) << svg;
                html += "<figure><b>" + qv::xml_escape(fig.get("title").as_string()) + "</b><br>";
                for (const char* theme : {"light", "dark"}) {
                    const bool dark = std::string(theme) == "dark";
                    auto raster = qv::desktop::rasterize_svg(svg, dark, 1.0f);
                    const std::string name = slug + "-" + theme + ".png";
                    if (!raster) {
                        ++failures;
                        continue;
                    }
                    lay_on_card(*raster, dark);
                    if (!qv::desktop::write_png((dir / name).string(), *raster)) {
                        ++failures;
                        continue;
                    }
                    html += std::string("<img class=\"") + theme + "\" src=\"" + name +
                            "\" width=\"520\" height=\"340\">";
                }
                html += "<figcaption>" + qv::xml_escape(fig.get("caption").as_string()) + "</figcaption></figure>";
                ++count;
            }
        }
    }
    std::ofstream(dir / "index.html") << html;
    std::printf("%d figures of %zu capabilities in %s (%d not drawn)\n", count, capabilities, dir.c_str(), failures);
    return failures == 0 ? 0 : 1;
}
