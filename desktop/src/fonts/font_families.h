// Font families of the interface: the embedded faces baked into Dear ImGui
// fonts, one chain of fallback faces per family and one font per size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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

// Which glyphs an atlas holds: Latin-1, Greek and the symbols the
// program's own texts use, the characters of the embedded data (want_glyphs)
// and every block of code points that a text drawn since has asked for
// (note_text), as far as the embedded faces hold them. Every bake holds what
// is wanted when it starts; the set only grows.

// Adds the characters of `text` themselves (the embedded data, at start).
void want_glyphs(std::string_view text);
// For a text about to be drawn: when it holds a character that is not yet
// wanted but that an embedded face has, the whole block of 128 code points
// around it is wanted from now on (a script typed letter by letter needs one
// bake). True when the wanted glyphs grew.
bool note_text(std::string_view text);
// Whether the atlas's body font has a glyph of its own for the code point.
bool holds_glyph(const ImFontAtlas* atlas, unsigned codepoint);
// Whether an embedded face has a glyph for it.
bool faces_hold(unsigned codepoint);
// How many characters of the text beyond Latin-1 an embedded face holds but
// the atlas's body font draws as the replacement mark.
std::size_t unshown_characters(const ImFontAtlas* atlas, std::string_view text);

// Bakes every family at its sizes with the wanted glyphs into the context's
// font atlas, replacing what the atlas held. Must run outside a frame, on the
// context's thread. A second call with the fonts already in place changes
// nothing.
void install_fonts(ImGuiContext* ctx);

// Start-up without waiting on the UI thread. The caller announces the bake
// (expect_font_bake), then runs bake_startup_fonts on a worker thread while
// the window opens, or calls font_bake_not_started when no worker starts.
// With `text_first`, the worker first bakes the text families alone (all
// that the untouched home page draws), then every family. install_fonts
// takes the first atlas the worker finishes, waiting for it.
void expect_font_bake();
void bake_startup_fonts(bool text_first, const std::function<void(const char*)>& stage);
void font_bake_not_started();

// Called from the baking thread whenever a new atlas is ready (the shell
// asks for a frame).
void set_font_bake_listener(std::function<void()> listener);

// The text families alone, baked here and now (tests compare it with the
// whole atlas).
void install_text_fonts(ImGuiContext* ctx);

// Whether the context's atlas holds every family with every wanted glyph.
bool fonts_complete(const ImGuiContext* ctx);

// Whether it holds the formula families too (the start may bake the text
// families first).
bool fonts_have_every_family(const ImGuiContext* ctx);

// Between frames: puts the latest atlas baked off the UI thread in place of
// the context's, and starts a bake when the atlas lacks wanted glyphs. With
// `wait_seconds` > 0 it waits up to that long for a bake that holds every
// family. True when the context's atlas changed (its texture must be made
// again).
bool complete_fonts(ImGuiContext* ctx, double wait_seconds);

// Waits until no bake runs (call before the context goes: a bake allocates
// through ImGui, which counts into the context).
void wait_for_font_bake();

// The font to draw `family` at `size` with: the baked font of the smallest
// size not below `size` (else the largest); draw it at `size`, ImGui scales
// the glyphs. Null when install_fonts has not run on this atlas.
ImFont* font_for(const ImFontAtlas* atlas, FontFamily family, float size);
// The same in the current ImGui context.
ImFont* font_for(FontFamily family, float size);
// The text sizes (family and size) asked of font_for since the last call
// that no font was baked at, each once; formula families are left out, as
// formulas scale. For tests: every text is to be drawn as baked.
std::vector<std::pair<FontFamily, float>> take_stretched_sizes();

// Counts installations on this atlas, so the renderer knows when to upload
// the font texture again. 0 before the first.
std::uint64_t fonts_generation(const ImFontAtlas* atlas);

// Drops what install_fonts recorded for the atlas; call before the atlas is
// destroyed.
void forget_fonts(const ImFontAtlas* atlas);

}  // namespace qv::desktop
