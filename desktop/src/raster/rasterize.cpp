#include "raster/rasterize.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "fonts/svg_fonts.h"
#include "raster/svg_rewrite.h"

namespace qv::desktop {

namespace {

std::uint32_t pixel_side(double doc, float scale) {
    double v = std::ceil(doc * static_cast<double>(scale));
    std::uint32_t n = 0;
    if (v > 0.0) n = v >= static_cast<double>(kMaxRasterSide) ? kMaxRasterSide : static_cast<std::uint32_t>(v);
    return std::clamp<std::uint32_t>(n, 1, kMaxRasterSide);
}

bool document_size(RsvgHandle* handle, double& width, double& height) {
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return true;
    gboolean has_w = FALSE, has_h = FALSE, has_vb = FALSE;
    RsvgLength w, h;
    RsvgRectangle vb;
    rsvg_handle_get_intrinsic_dimensions(handle, &has_w, &w, &has_h, &h, &has_vb, &vb);
    if (!has_vb) return false;
    width = vb.width;
    height = vb.height;
    return true;
}

}  // namespace

std::optional<Raster> rasterize_svg(std::string_view svg, bool dark, float scale) {
    if (svg.empty()) return std::nullopt;
    std::string text = rewrite_geometry(svg);
    if (dark) text = swap_dark_greys(std::move(text));

    (void)svg_render_options();  // the private font database before any text is laid out
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (handle == nullptr) {
        if (error) g_error_free(error);
        return std::nullopt;
    }
    double doc_w = 0, doc_h = 0;
    if (!document_size(handle, doc_w, doc_h)) {
        g_object_unref(handle);
        return std::nullopt;
    }

    Raster raster;
    raster.width = pixel_side(doc_w, scale);
    raster.height = pixel_side(doc_h, scale);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(raster.width),
                                                          static_cast<int>(raster.height));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        g_object_unref(handle);
        return std::nullopt;
    }
    bool drawn = true;
    if (std::isfinite(scale) && scale > 0.0f) {
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, scale, scale);
        RsvgRectangle viewport{0.0, 0.0, doc_w, doc_h};
        drawn = rsvg_handle_render_document(handle, cr, &viewport, &error) != FALSE;
        if (error) g_error_free(error);
        cairo_destroy(cr);
    }
    g_object_unref(handle);
    if (!drawn) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }

    // cairo keeps premultiplied pixels as native-endian 32-bit ARGB words.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    raster.pixels.resize(static_cast<std::size_t>(raster.width) * raster.height * 4);
    std::uint8_t* out = raster.pixels.data();
    for (std::uint32_t y = 0; y < raster.height; ++y) {
        const unsigned char* row = data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
        for (std::uint32_t x = 0; x < raster.width; ++x, out += 4) {
            std::uint32_t argb;
            std::memcpy(&argb, row + 4 * x, 4);
            auto a = static_cast<std::uint8_t>(argb >> 24);
            auto r = static_cast<std::uint8_t>(argb >> 16);
            auto g = static_cast<std::uint8_t>(argb >> 8);
            auto b = static_cast<std::uint8_t>(argb);
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
            } else if (a == 255) {
                out[0] = r, out[1] = g, out[2] = b, out[3] = 255;
            } else {
                out[0] = unpremultiply_channel(r, a);
                out[1] = unpremultiply_channel(g, a);
                out[2] = unpremultiply_channel(b, a);
                out[3] = a;
            }
        }
    }
    cairo_surface_destroy(surface);
    return raster;
}

}  // namespace qv::desktop
