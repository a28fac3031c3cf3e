/*
 * Renders SVG text to a raster of straight-alpha RGBA bytes with librsvg and cairo, which are
 * loaded at run time. rasterize_svg rewrites the text, parses it, works out the document's size,
 * draws it on a cairo surface and converts the pixels. All calls into the libraries go through one
 * table of function pointers, filled once and shared by later calls. Any failure on the way gives
 * an empty result, after the objects created so far have been released.
 */
#include "raster/rasterize.h"

#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "fonts/svg_fonts.h"
#include "raster/svg_rewrite.h"

namespace qv::desktop {

namespace {

// The SVG renderer and the libraries under it (cairo, pango, GLib and some
// twenty more) are loaded when they are first needed, not with the program,
// whose start then does not wait for them.
struct SvgLibrary {
    // Taking each type from the header's declaration keeps the pointer's signature right without
    // linking the program against the library.
    decltype(&rsvg_handle_new_from_data) new_from_data = nullptr;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) size_in_pixels = nullptr;
    decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsic_dimensions = nullptr;
    decltype(&rsvg_handle_render_document) render_document = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
    decltype(&g_error_free) error_free = nullptr;
    decltype(&cairo_image_surface_create) surface_create = nullptr;
    decltype(&cairo_surface_status) surface_status = nullptr;
    decltype(&cairo_surface_destroy) surface_destroy = nullptr;
    decltype(&cairo_surface_flush) surface_flush = nullptr;
    decltype(&cairo_image_surface_get_data) surface_data = nullptr;
    decltype(&cairo_image_surface_get_stride) surface_stride = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_scale) scale = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;
};

template <class F>
bool find(void* lib, const char* name, F& f) {
    // dlsym on a library's handle also searches the libraries it depends on, so the cairo and GLib
    // functions are found through librsvg's handle.
    f = reinterpret_cast<F>(::dlsym(lib, name));
    return f != nullptr;
}

// Null when the renderer cannot be loaded: figures then have no image.
const SvgLibrary* svg_library() {
    // A static local is initialised once, even when several threads arrive together. A failure is
    // remembered as well, so later calls return null without trying again.
    static const SvgLibrary* loaded = []() -> const SvgLibrary* {
        // RTLD_NOW resolves every symbol here, so an incomplete installation fails at this point
        // and not in the middle of a drawing. RTLD_LOCAL keeps the library's symbols out of the
        // lookups of others.
        void* lib = ::dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
        if (lib == nullptr) return nullptr;
        auto* l = new SvgLibrary;  // kept for the life of the process, as the library is
        // The table is handed out only when complete, so callers need not test single pointers. A
        // function added to SvgLibrary has to be looked up here too.
        bool ok = find(lib, "rsvg_handle_new_from_data", l->new_from_data) &&
                  find(lib, "rsvg_handle_get_intrinsic_size_in_pixels", l->size_in_pixels) &&
                  find(lib, "rsvg_handle_get_intrinsic_dimensions", l->intrinsic_dimensions) &&
                  find(lib, "rsvg_handle_render_document", l->render_document) &&
                  find(lib, "g_object_unref", l->object_unref) && find(lib, "g_error_free", l->error_free) &&
                  find(lib, "cairo_image_surface_create", l->surface_create) &&
                  find(lib, "cairo_surface_status", l->surface_status) &&
                  find(lib, "cairo_surface_destroy", l->surface_destroy) &&
                  find(lib, "cairo_surface_flush", l->surface_flush) &&
                  find(lib, "cairo_image_surface_get_data", l->surface_data) &&
                  find(lib, "cairo_image_surface_get_stride", l->surface_stride) &&
                  find(lib, "cairo_create", l->create) && find(lib, "cairo_scale", l->scale) &&
                  find(lib, "cairo_destroy", l->destroy);
        if (ok) return l;
        delete l;
        return nullptr;
    }();
    return loaded;
}

// Rounds up so that a partly covered last pixel is kept: 100.2 units at scale 1.5 are 150.3 and
// give 151 pixels.
std::uint32_t pixel_side(double doc, float scale) {
    double v = std::ceil(doc * static_cast<double>(scale));
    std::uint32_t n = 0;
    // The limit is applied before the cast, because converting a double too large for the integer
    // type is undefined. NaN and negative values fail the first test, leave n at 0 and end up as
    // 1.
    if (v > 0.0) n = v >= static_cast<double>(kMaxRasterSide) ? kMaxRasterSide : static_cast<std::uint32_t>(v);
    return std::clamp<std::uint32_t>(n, 1, kMaxRasterSide);
}

bool document_size(const SvgLibrary& lib, RsvgHandle* handle, double& width, double& height) {
    // Fails when the size cannot be expressed in pixels, for instance a width in percent. The
    // viewBox then supplies it: "0 0 300 150" gives 300 by 150.
    if (lib.size_in_pixels(handle, &width, &height)) return true;
    gboolean has_w = FALSE, has_h = FALSE, has_vb = FALSE;
    RsvgLength w, h;
    RsvgRectangle vb;
    lib.intrinsic_dimensions(handle, &has_w, &w, &has_h, &h, &has_vb, &vb);
    if (!has_vb) return false;
    width = vb.width;
    height = vb.height;
    return true;
}

}  // namespace

// Calling this ahead of time takes the loading cost off the first figure.
bool load_svg_renderer() { return svg_library() != nullptr; }

std::optional<Raster> rasterize_svg(std::string_view svg, bool dark, float scale) {
    if (svg.empty()) return std::nullopt;
    const SvgLibrary* libp = svg_library();
    if (libp == nullptr) return std::nullopt;
    const SvgLibrary& lib = *libp;
    // The grey swap works on the text that rewrite_geometry returns, not on the original.
    std::string text = rewrite_geometry(svg);
    if (dark) text = swap_dark_greys(std::move(text));

    (void)svg_render_options();  // the private font database before any text is laid out
    // GLib requires an error pointer to be null when it is passed in. It is still null after a
    // successful parse, so the drawing call below can use it again.
    GError* error = nullptr;
    RsvgHandle* handle =
        lib.new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (handle == nullptr) {
        if (error) lib.error_free(error);
        return std::nullopt;
    }
    double doc_w = 0, doc_h = 0;
    if (!document_size(lib, handle, doc_w, doc_h)) {
        lib.object_unref(handle);
        return std::nullopt;
    }

    Raster raster;
    raster.width = pixel_side(doc_w, scale);
    raster.height = pixel_side(doc_h, scale);
    cairo_surface_t* surface = lib.surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(raster.width),
                                                          static_cast<int>(raster.height));
    // cairo reports a failed creation through the status of the surface it returns and not by a
    // null pointer, so the surface is destroyed on this path too.
    if (lib.surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        lib.surface_destroy(surface);
        lib.object_unref(handle);
        return std::nullopt;
    }
    bool drawn = true;
    // With a scale that is zero, negative or not finite nothing is drawn. The surface starts out
    // cleared, so the raster comes out fully transparent.
    if (std::isfinite(scale) && scale > 0.0f) {
        cairo_t* cr = lib.create(surface);
        lib.scale(cr, scale, scale);
        // The viewport is in document units, because the context already applies the scale.
        RsvgRectangle viewport{0.0, 0.0, doc_w, doc_h};
        drawn = lib.render_document(handle, cr, &viewport, &error) != FALSE;
        if (error) lib.error_free(error);
        lib.destroy(cr);
    }
    // The finished pixels are in the surface, so the handle can go before the result is examined.
    lib.object_unref(handle);
    if (!drawn) {
        lib.surface_destroy(surface);
        return std::nullopt;
    }

    // cairo keeps premultiplied pixels as native-endian 32-bit ARGB words.
    lib.surface_flush(surface);
    const unsigned char* data = lib.surface_data(surface);
    // cairo may pad its rows, so they are found by stride, while the output is packed at 4 bytes
    // per pixel.
    int stride = lib.surface_stride(surface);
    // Widening the first factor makes the whole product a size_t, so it cannot wrap at 32 bits.
    raster.pixels.resize(static_cast<std::size_t>(raster.width) * raster.height * 4);
    std::uint8_t* out = raster.pixels.data();
    for (std::uint32_t y = 0; y < raster.height; ++y) {
        const unsigned char* row = data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
        for (std::uint32_t x = 0; x < raster.width; ++x, out += 4) {
            std::uint32_t argb;
            // Reading the pixel as one native word makes the shifts below right on either byte
            // order.
            std::memcpy(&argb, row + 4 * x, 4);
            auto a = static_cast<std::uint8_t>(argb >> 24);
            auto r = static_cast<std::uint8_t>(argb >> 16);
            auto g = static_cast<std::uint8_t>(argb >> 8);
            auto b = static_cast<std::uint8_t>(argb);
            // A fully transparent pixel has no colour to recover and becomes all zeros. An opaque
            // one needs no conversion, as its channels were multiplied by 1.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
            } else if (a == 255) {
                out[0] = r, out[1] = g, out[2] = b, out[3] = 255;
            } else {
                // A stored 64 at alpha 128 stands for a straight value of about 127.5, since 64 ×
                // 255 / 128 = 127.5.
                out[0] = unpremultiply_channel(r, a);
                out[1] = unpremultiply_channel(g, a);
                out[2] = unpremultiply_channel(b, a);
                out[3] = a;
            }
        }
    }
    // data points into the surface, so this has to wait until the copy is finished.
    lib.surface_destroy(surface);
    return raster;
}

}  // namespace qv::desktop
