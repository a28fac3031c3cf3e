// Figures from SVG text to RGBA images, in the light or the dark theme.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qv::desktop {

inline constexpr std::uint32_t kMaxRasterSide = 4096;

// Rows top to bottom, each pixel R, G, B, A with straight alpha; 1 to 4096
// pixels a side.
struct Raster {
    std::vector<std::uint8_t> pixels;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// One colour channel of a premultiplied pixel as straight colour:
// c ÷ (a ÷ 255) + 0.5, cut to 0..255 (alpha 0 is handled by the caller).
inline std::uint8_t unpremultiply_channel(std::uint8_t c, std::uint8_t a) {
    double v = c * 255.0 / a + 0.5;
    return v >= 255.0 ? 255 : static_cast<std::uint8_t>(v);
}

// Loads the SVG renderer, which the program leaves unloaded until a figure
// is first drawn; false when it cannot be loaded (figures then have no
// image). Any thread may call it.
bool load_svg_renderer();

// Draws the SVG text at `scale` (2.0 on pages, 1.0 in the self-test), with
// the dark theme's greys when `dark`. None for empty text or a document the
// renderer cannot read. Safe on several threads at once.
std::optional<Raster> rasterize_svg(std::string_view svg, bool dark, float scale);

}  // namespace qv::desktop
