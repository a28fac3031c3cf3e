/*
 * Turns a compute request into drawn figures in two steps: the figure list is produced as JSON,
 * then parsed back and each SVG in it rasterized. It has to run on the thread that computed the
 * answer, whose last answer the list reuses.
 */
#include "bridge/figure_bridge.h"

#include "figures/figures.h"
#include "json/json.h"

namespace qv::desktop {

std::string figure_list_json(const Model& model, std::string_view request_text) {
    return figures_json(model, request_text);
}

std::vector<FigureImage> figures_from_list(std::string_view list_text, bool dark, float scale) {
    std::vector<FigureImage> out;
    json::ParseResult parsed = json::parse(list_text);
    // Text that does not parse, or parses to something other than an array, gives an empty list.
    if (!parsed.ok() || !parsed.value().is_array()) return out;
    const auto text = [](const json::Value& fig, std::string_view member) {
        const json::Value& v = fig.get(member);
        return v.is_string() ? *v.if_string() : std::string();
    };
    for (const json::Value& fig : parsed.value().items()) {
        FigureImage image;
        image.svg = text(fig, "svg");
        image.slug = text(fig, "slug");
        image.title = text(fig, "title");
        image.caption = text(fig, "caption");
        // A figure that cannot be drawn still joins the list with its texts; its image stays null.
        if (auto raster = rasterize_svg(image.svg, dark, scale))
            image.image = std::make_shared<const Raster>(std::move(*raster));
        out.push_back(std::move(image));
    }
    return out;
}

std::vector<FigureImage> draw_figures(const Model& (*model)(), std::string_view request_text, bool dark, float scale) {
    return figures_from_list(figure_list_json(model(), request_text), dark, scale);
}

}  // namespace qv::desktop
