// Font families of the interface: the embedded faces baked into Dear ImGui
// fonts, one chain of fallback faces per family and one font per size.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/embedded_fonts.h"

struct ImGuiContext;
struct ImFontAtlas;
struct ImFont;

namespace qv::desktop {

enum class FontFamily { Proportional, Monospace, Bold, Math, MathIt, MathBf };

inline constexpr std::size_t kFamilyCount = 6;

// "proportional", "monospace", "bold", "math", "math-it", "math-bf".
std::string_view family_name(FontFamily family);
std::optional<FontFamily> family_by_name(std::string_view name);

// One source of glyphs in a family's fallback chain: an embedded face, or
// ImGui's own default face (ProggyClean) as the last resort.
struct FontSource {
    bool toolkit_default = false;
    Face face = Face::Sans;
    bool operator==(const FontSource&) const = default;
};

// The family's faces, first face first; a glyph missing from one face is
// taken from the next.
std::vector<FontSource> family_chain(FontFamily family);

// The sizes (pixels at one pixel per point) at which the family is baked.
std::span<const float> family_sizes(FontFamily family);

// Bakes every family at its sizes into the context's font atlas, replacing
// what the atlas held. Must run outside a frame, on the context's thread.
// A second call with the fonts already in place changes nothing.
void install_fonts(ImGuiContext* ctx);

// Start-up without waiting for the whole bake. The caller announces the
// bake (expect_font_bake), then runs bake_startup_fonts on a worker thread
// while the window opens, or calls font_bake_not_started when no worker
// starts. With `home_first`, the worker first bakes a small atlas holding
// only what the untouched home page draws (the text families with Latin-1
// and every character of `home_text`; no formula families), then the whole
// atlas; `stage` hears when each is done.
// install_fonts takes the first atlas the worker finishes, waiting for it.
void expect_font_bake();
void bake_startup_fonts(bool home_first, const std::string& home_text,
                        const std::function<void(const char*)>& stage);
void font_bake_not_started();

// The small home-page atlas, baked here and now (tests compare it with the
// whole one).
void install_home_fonts(ImGuiContext* ctx, const std::string& home_text);

// Whether the context's atlas holds every glyph of every family.
bool fonts_complete(const ImGuiContext* ctx);

// Between frames: puts the whole atlas of the start-up bake in place of the
// home-page atlas once it is ready, or, with `wait`, as soon as it is.
// True when the context's atlas changed (its texture must be made again).
bool complete_fonts(ImGuiContext* ctx, bool wait);

// Waits until the start-up bake has finished (call before the context
// goes: the bake allocates through ImGui, which counts into the context).
void wait_for_font_bake();

// The font to draw `family` at `size` with: the baked font of the smallest
// size not below `size` (else the largest); draw it at `size`, ImGui scales
// the glyphs. Null when install_fonts has not run on this atlas.
ImFont* font_for(const ImFontAtlas* atlas, FontFamily family, float size);
// The same in the current ImGui context.
ImFont* font_for(FontFamily family, float size);

// Counts installations on this atlas, so the renderer knows when to upload
// the font texture again. 0 before the first.
std::uint64_t fonts_generation(const ImFontAtlas* atlas);

// Drops what install_fonts recorded for the atlas; call before the atlas is
// destroyed.
void forget_fonts(const ImFontAtlas* atlas);

}  // namespace qv::desktop
