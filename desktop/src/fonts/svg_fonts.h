// The SVG renderer's font setup: a private fontconfig database holding only
// the embedded "sans", "bold" and "mono" faces, never the system's fonts.
#pragma once

#include <string>
#include <vector>

namespace qv::desktop {

struct SvgRenderOptions {
    // Used for text that names no family, and for every family the
    // database does not hold.
    std::string default_family = "DejaVu Sans";
    // Generic families and the face each resolves to ("serif" is drawn
    // with the sans face on purpose).
    std::vector<std::pair<std::string, std::string>> generic_families;
    // Paths through which fontconfig reads the three faces.
    std::vector<std::string> font_files;
    // The private database is the current fontconfig configuration.
    bool fonts_ready = false;
};

// Built once per process on first use, then shared read-only by every
// rasterising thread; never freed.
const SvgRenderOptions& svg_render_options();

}  // namespace qv::desktop
