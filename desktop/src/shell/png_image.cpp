/*
 * Converts between PNG data and rasters of four bytes a pixel through libpng's simplified API.
 * Decoding reads the header, checks the size and only then fills the pixels; encoding writes a
 * raster straight to a file.
 */
#include "shell/png_image.h"

#include <png.h>

#include <cstring>

namespace qv::desktop {

std::optional<Raster> decode_png(std::span<const unsigned char> bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    // The header alone gives these sizes, so an oversized image is turned away before its pixel
    // buffer is allocated.
    if (image.width == 0 || image.height == 0 || image.width > kMaxRasterSide || image.height > kMaxRasterSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    Raster out;
    out.width = image.width;
    out.height = image.height;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

bool write_png(const std::string& path, const Raster& raster) {
    // libpng is given no buffer length and would read past the end of a short one; a 2 by 3 raster
    // needs exactly 24 bytes.
    if (raster.pixels.size() != static_cast<std::size_t>(raster.width) * raster.height * 4) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = raster.width;
    image.height = raster.height;
    image.format = PNG_FORMAT_RGBA;
    bool ok = png_image_write_to_file(&image, path.c_str(), 0, raster.pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

}  // namespace qv::desktop
