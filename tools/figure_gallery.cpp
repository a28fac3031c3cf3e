// figure_gallery: every worked example's figures as PNG files in the light
// and the dark theme, with an index page, for looking at them as a user
// would.
//
//   figure_gallery <folder>
//
// Writes <folder>/<key>-<n>-light.png, <key>-<n>-dark.png and index.html.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "compute/solve_json.h"
#include "figures/figures.h"
#include "figures/texts.h"
#include "json/json.h"
#include "model/solve.h"
#include "raster/rasterize.h"
#include "shell/png_image.h"
#include "stats_model/registration.h"

// Draws the worked example of each capability in the model index and collects the results in one
// HTML page. Each example becomes a request text, which is solved and then passed to the figure
// list; every SVG in that list is rasterized once per theme and saved as a PNG. The page grows in
// memory along the way and is written at the end. The exit status is 2 for wrong usage, and 1 when
// the index does not parse or an image fails.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: figure_gallery <folder>\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const qv::Model& model = qv::stats::statistics_model();
    qv::json::ParseResult index = qv::json::parse(qv::stats::model_index_text());
    if (!index.ok()) return 1;
    std::string html =
        "<!doctype html><meta charset=\"utf-8\"><title>Figure gallery</title>"
        "<style>body{font-family:sans-serif;margin:20px}figure{display:inline-block;margin:8px;vertical-align:top;"
        "width:520px}img{border:1px solid #ccc}.dark{background:#1e1d24}figcaption{font-size:12px}</style>";
    int failures = 0, count = 0;
    for (const qv::json::Member& cap : index.value().get("caps").members()) {
        qv::json::Value inputs = qv::json::Value::object();
        // Each example member holds a list, whose first element becomes the input.
        for (const qv::json::Member& ex : cap.value.get("example").members()) inputs.append(ex.key, ex.value.at(0));
        qv::json::Value request = qv::json::Value::object();
        request.append("key", cap.key);
        request.append("inputs", std::move(inputs));
        const std::string text = qv::json::write(request);
        // The reply is not used. Both calls get the same text, so the figures asked for next
        // belong to the request just solved.
        qv::solve_json(model, text);
        qv::json::ParseResult list = qv::json::parse(qv::figures_json(model, text));
        html += "<h2 id=\"" + cap.key + "\">" + qv::xml_escape(cap.key) + "</h2>";
        // A capability without figures gets a note on the page and does not count as a failure.
        if (!list.ok() || list.value().size() == 0) {
            html += "<p>no figures</p>";
            continue;
        }
        for (const qv::json::Value& fig : list.value().items()) {
            const std::string slug(fig.get("slug").as_string());
            const std::string svg(fig.get("svg").as_string());
            html += "<figure><b>" + qv::xml_escape(fig.get("title").as_string()) + "</b><br>";
            for (const char* theme : {"light", "dark"}) {
                const bool dark = std::string(theme) == "dark";
                auto raster = qv::desktop::rasterize_svg(svg, dark, 1.0f);
                const std::string name = slug + "-" + theme + ".png";
                // The null test comes first, so a missing raster is never dereferenced. A failure
                // skips only this theme's image tag, and a figure failing in both themes adds two.
                if (!raster || !qv::desktop::write_png((dir / name).string(), *raster)) {
                    ++failures;
                    continue;
                }
                // The bare file name works as the source because index.html goes into the same
                // folder.
                html += std::string("<img class=\"") + theme + "\" src=\"" + name + "\" width=\"520\" height=\"340\">";
            }
            html += "<figcaption>" + qv::xml_escape(fig.get("caption").as_string()) + "</figcaption></figure>";
            // This counts figures while failures counts images, so one figure can add 1 here and
            // up to 2 there.
            ++count;
        }
    }
    std::ofstream(dir / "index.html") << html;
    std::printf("%d figures of %zu capabilities in %s (%d not drawn)\n", count,
                index.value().get("caps").members().size(), dir.c_str(), failures);
    return failures == 0 ? 0 : 1;
}
