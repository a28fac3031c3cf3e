// PNG images in and out: the window icon and screenshots.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "raster/rasterize.h"

namespace qv::desktop {

// Decodes PNG bytes to straight RGBA; none when they do not decode.
std::optional<Raster> decode_png(std::span<const unsigned char> bytes);

// Writes straight RGBA as a PNG file; false on failure.
bool write_png(const std::string& path, const Raster& image);

}  // namespace qv::desktop
