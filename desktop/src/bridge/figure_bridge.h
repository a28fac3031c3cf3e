// The figure bridge: the figures of a solved answer, planned by the figure
// generator from the compute request text (reusing this thread's last
// answer) and drawn to images.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/pack.h"
#include "raster/rasterize.h"

namespace qv::desktop {

struct FigureImage {
    std::string slug;
    std::string title;
    std::string caption;
    std::string svg;
    std::shared_ptr<const Raster> image;  // none when the SVG could not be drawn; shared by copies
};

// The figures of the request text, drawn with `dark` at `scale` (2.0 on
// pages, 1.0 in the self-test). Never fails; possibly empty.
std::vector<FigureImage> draw_figures(const Model& (*model)(), std::string_view request_text, bool dark, float scale);

// The figure list JSON ([{slug, title, svg, caption}...]) of the request on
// this thread; "[]" when nothing can be drawn.
std::string figure_list_json(const Model& model, std::string_view request_text);

// Reads a figure list and draws each SVG.
std::vector<FigureImage> figures_from_list(std::string_view list_text, bool dark, float scale);

}  // namespace qv::desktop
