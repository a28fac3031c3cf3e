// The light and dark themes: the interface palette, the ImGui style of each
// theme, and the text styles every page uses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "fonts/font_families.h"

struct ImGuiContext;
struct ImGuiStyle;
struct ImFont;
struct ImVec4;

namespace qv::desktop {

// An 8-bit colour with straight (not premultiplied) alpha.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba8&) const = default;
    // ImGui's packed form (IM_COL32 order).
    std::uint32_t packed() const {
        return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
               static_cast<std::uint32_t>(b) << 16 | static_cast<std::uint32_t>(a) << 24;
    }
};

// "#rrggbb" written as a number, opaque.
constexpr Rgba8 rgb_hex(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), 255};
}

// Every channel, alpha included, times f: x × f + 0.5, cut to 0..255. The
// result is a premultiplied colour (a fainter version of c over any ground).
Rgba8 scale_premultiplied(Rgba8 c, float f);

// The straight colour that blends like the premultiplied colour p under
// ImGui's straight-alpha blending: c ÷ (a ÷ 255) + 0.5, cut to 0..255;
// alpha 255 keeps the colour, alpha 0 gives transparent black.
Rgba8 straight_from_premultiplied(Rgba8 p);

// The ten interface colours of one theme.
struct Palette {
    Rgba8 background;   // central panel
    Rgba8 panel;        // top bar and side panel
    Rgba8 card;         // page cards
    Rgba8 card_border;  // borders of cards and panels
    Rgba8 text;         // strong text
    Rgba8 muted;        // secondary text
    Rgba8 accent;       // brand word, input symbols, value names
    Rgba8 success;      // heading of a solved answer
    Rgba8 error;        // heading of an unsolved answer
    Rgba8 inset;        // value boxes and the formula box
};

const Palette& light_palette();
const Palette& dark_palette();
inline const Palette& palette_for(bool dark) { return dark ? dark_palette() : light_palette(); }

enum class TextStyle { Heading, Body, Button, Small, Monospace };

struct TextStyleSpec {
    float size;  // points
    FontFamily family;
};
TextStyleSpec text_style_spec(TextStyle style);
// The baked font of the style in the current context (null before install_fonts).
ImFont* text_style_font(TextStyle style);

// Height of buttons and other interactive widgets; ImGui sizes frames from
// the font, so widgets that must be this tall ask for it.
inline constexpr float kInteractHeight = 26.0f;

// Writes the spacing shared by both themes into one ImGui style.
void text_styles(ImGuiStyle& style);

// Replaces the context's style by the theme's visuals and text styles, and
// makes body text the default font when the fonts are installed.
void apply_theme(ImGuiContext* ctx, bool dark);

ImVec4 to_vec4(Rgba8 c);

// The theme flag for a --theme value: exact "dark" or "light", otherwise
// the desktop's preference.
bool settle_theme(const std::optional<std::string>& theme, bool desktop_dark);

}  // namespace qv::desktop
