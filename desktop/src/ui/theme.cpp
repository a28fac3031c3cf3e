/*
 * Builds an ImGui style for the light or dark theme out of a fixed palette and a table of text
 * styles. apply_theme works on a fresh style: it takes ImGui's stock colours, greys them, lays the
 * palette over them, and only then copies the result into the context. The colour helpers convert
 * between premultiplied and straight alpha, because a colour faded by scaling is premultiplied
 * while ImGui blends straight alpha.
 */
#include "ui/theme.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "raster/rasterize.h"

namespace qv::desktop {

namespace {

// Truncates, so the caller adds 0.5 first to get rounding. The range is checked before the cast
// because converting an out-of-range double to an integer is undefined.
std::uint8_t channel(double x) {
    if (!(x > 0.0)) return 0;  // also NaN
    if (x >= 255.0) return 255;
    return static_cast<std::uint8_t>(x);
}

// ImGui's stock themes tint hover, active and title colours blue; our own
// accent is pink, so those colours are turned into greys of the same
// lightness and keep their alpha.
void neutralise(ImGuiStyle& style) {
    for (ImVec4& c : style.Colors) {
        // The weights add up to 1, so white stays white, while pure blue (0, 0, 1) becomes a dark
        // grey of 0.114.
        float grey = 0.299f * c.x + 0.587f * c.y + 0.114f * c.z;
        c = ImVec4(grey, grey, grey, c.w);
    }
}

}  // namespace

Rgba8 scale_premultiplied(Rgba8 c, float f) {
    auto s = [f](std::uint8_t x) { return channel(static_cast<double>(x) * f + 0.5); };
    return {s(c.r), s(c.g), s(c.b), s(c.a)};
}

Rgba8 straight_from_premultiplied(Rgba8 p) {
    if (p.a == 255) return p;
    if (p.a == 0) return {0, 0, 0, 0};
    return {unpremultiply_channel(p.r, p.a), unpremultiply_channel(p.g, p.a), unpremultiply_channel(p.b, p.a), p.a};
}

const Palette& light_palette() {
    // The values follow the order of Palette's fields, so reordering those fields means reordering
    // both palettes.
    static const Palette p{rgb_hex(0xf5f4f8), rgb_hex(0xeeecf3), rgb_hex(0xffffff), rgb_hex(0xe0dee8),
                           rgb_hex(0x1d1b26), rgb_hex(0x6b6878), rgb_hex(0xe0306f), rgb_hex(0x128a5e),
                           rgb_hex(0xb43a2a), rgb_hex(0xfaf9fc)};
    return p;
}

const Palette& dark_palette() {
    static const Palette p{rgb_hex(0x121117), rgb_hex(0x17161d), rgb_hex(0x1d1c25), rgb_hex(0x302e3b),
                           rgb_hex(0xe8e6ef), rgb_hex(0xa09dac), rgb_hex(0xff5c93), rgb_hex(0x3dd69b),
                           rgb_hex(0xff8a7a), rgb_hex(0x14131a)};
    return p;
}

TextStyleSpec text_style_spec(TextStyle style) {
    switch (style) {
        case TextStyle::Heading: return {22.0f, FontFamily::Bold};
        case TextStyle::Body: return {14.5f, FontFamily::Proportional};
        case TextStyle::Button: return {14.0f, FontFamily::Proportional};
        case TextStyle::Small: return {12.0f, FontFamily::Proportional};
        case TextStyle::Monospace: return {14.0f, FontFamily::Monospace};
    }
    // Reached only by a value outside the enumerators, which is then treated as Body.
    return {14.5f, FontFamily::Proportional};
}

ImFont* text_style_font(TextStyle style) {
    TextStyleSpec spec = text_style_spec(style);
    return font_for(spec.family, spec.size);
}

ImVec4 to_vec4(Rgba8 c) { return ImVec4(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f); }

void text_styles(ImGuiStyle& style) {
    style.ItemSpacing = ImVec2(8.0f, 7.0f);
    style.FramePadding = ImVec2(10.0f, 5.0f);
}

void apply_theme(ImGuiContext* ctx, bool dark) {
    if (ctx == nullptr) return;
    const Palette& p = palette_for(dark);
    // Starting from a new style keeps anything set for the previous theme from carrying over.
    ImGuiStyle style;  // ImGui's default sizes
    if (dark)
        ImGui::StyleColorsDark(&style);
    else
        ImGui::StyleColorsLight(&style);
    // Must come before the palette colours are written, or the accent would be turned grey too.
    neutralise(style);

    ImVec4* c = style.Colors;
    // Outlines of frames and of inactive widgets, width 1.
    c[ImGuiCol_Border] = to_vec4(p.card_border);
    c[ImGuiCol_Separator] = to_vec4(p.card_border);
    style.FrameBorderSize = 1.0f;
    style.WindowBorderSize = 1.0f;
    c[ImGuiCol_Text] = to_vec4(p.text);
    style.FrameRounding = 6.0f;
    style.GrabRounding = 6.0f;
    style.TabRounding = 6.0f;
    // The selection fill is the accent made fainter (a premultiplied
    // colour); ImGui blends straight alpha, so it is converted to the
    // straight colour that looks the same.
    Rgba8 selection = straight_from_premultiplied(scale_premultiplied(p.accent, dark ? 0.45f : 0.25f));
    // In the dark theme alpha 255 × 0.45 + 0.5 is cut to 115, and the accent's red 255 also
    // becomes 115; dividing by the alpha brings red back to 255.
    c[ImGuiCol_TextSelectedBg] = to_vec4(selection);
    c[ImGuiCol_Header] = to_vec4(selection);
    c[ImGuiCol_NavHighlight] = to_vec4(p.accent);
    c[ImGuiCol_TableRowBgAlt] = to_vec4(p.panel);
    c[ImGuiCol_FrameBg] = to_vec4(p.inset);
    style.WindowRounding = 10.0f;
    c[ImGuiCol_WindowBg] = to_vec4(p.card);
    c[ImGuiCol_PopupBg] = to_vec4(p.card);
    c[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);

    text_styles(style);
    ctx->Style = style;
    // Looks in this context's own font atlas; when it gives no font, the default font is left as
    // it was.
    if (ImFont* body = font_for(ctx->IO.Fonts, FontFamily::Proportional, text_style_spec(TextStyle::Body).size))
        ctx->IO.FontDefault = body;
}

bool settle_theme(const std::optional<std::string>& theme, bool desktop_dark) {
    // The match is exact, so "Dark" falls through to the desktop's preference.
    if (theme && *theme == "dark") return true;
    if (theme && *theme == "light") return false;
    return desktop_dark;
}

}  // namespace qv::desktop
