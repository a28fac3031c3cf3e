/*
 * Checks the palettes, the colour arithmetic behind the selection fill, the values apply_theme
 * writes into an ImGui style, and the fonts behind the text styles. The palette and blending tests
 * are plain arithmetic and need no ImGui context. The others create their own contexts, which are
 * destroyed when the test ends. apply_theme and install_fonts are handed the context they work on,
 * while text_style_font takes none, so its test makes one current first.
 */
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>

#include "fonts/font_families.h"
#include "ui/theme.h"
#include "../test_context.h"

using namespace qv::desktop;

namespace {

using Context = qv::desktop::testing::TestContext;

// Turns ImGui's 0 to 1 floats back into bytes. Adding 0.5 rounds to nearest; without it a value
// such as 48/255 could land just under 48 and be cut to 47.
Rgba8 colour_of(const ImVec4& v) {
    auto c = [](float x) { return static_cast<std::uint8_t>(x * 255.0f + 0.5f); };
    return {c(v.x), c(v.y), c(v.z), c(v.w)};
}

// Compares the colours and the listed measures, not the whole ImGuiStyle. A field that apply_theme
// starts to set has to be added here, or SwitchingBackRestoresTheTheme will not notice it.
bool same_style(const ImGuiStyle& a, const ImGuiStyle& b) {
    auto v2 = [](ImVec2 x, ImVec2 y) { return x.x == y.x && x.y == y.y; };
    return std::memcmp(a.Colors, b.Colors, sizeof a.Colors) == 0 && a.Alpha == b.Alpha &&
           v2(a.WindowPadding, b.WindowPadding) && a.WindowRounding == b.WindowRounding &&
           a.WindowBorderSize == b.WindowBorderSize && v2(a.FramePadding, b.FramePadding) &&
           a.FrameRounding == b.FrameRounding && a.FrameBorderSize == b.FrameBorderSize &&
           v2(a.ItemSpacing, b.ItemSpacing) && v2(a.ItemInnerSpacing, b.ItemInnerSpacing) &&
           a.GrabRounding == b.GrabRounding && a.TabRounding == b.TabRounding &&
           a.PopupRounding == b.PopupRounding && a.ChildRounding == b.ChildRounding;
}

// What a straight colour over a ground gives under ImGui's blending, and
// what the premultiplied colour gives under premultiplied blending.
int blend_straight(int c, int a, int ground) { return (c * a + ground * (255 - a) + 127) / 255; }
// p already contains its alpha, so only the ground is scaled; adding 127 rounds to nearest. With p
// and a both 115 over a ground of 255 this gives 115 + 140 = 255.
int blend_premultiplied(int p, int a, int ground) { return p + (ground * (255 - a) + 127) / 255; }

}  // namespace

TEST(Palette, TheTwoThemesDiffer) {
    const Palette& light = light_palette();
    const Palette& dark = dark_palette();
    EXPECT_EQ(light.background, rgb_hex(0xf5f4f8));
    EXPECT_EQ(dark.background, rgb_hex(0x121117));
    EXPECT_EQ(light.accent, rgb_hex(0xe0306f));
    EXPECT_EQ(dark.accent, rgb_hex(0xff5c93));
    // The addresses are compared, so palette_for must return the shared palettes themselves and
    // not copies.
    EXPECT_EQ(&palette_for(true), &dark);
    EXPECT_EQ(&palette_for(false), &light);
    EXPECT_EQ(rgb_hex(0xe0306f).packed(), IM_COL32(0xe0, 0x30, 0x6f, 0xff));
}

TEST(Colours, SelectionFillIsTheFaintAccent) {
    // All four channels are scaled, alpha too, and rounded: 0.45 times (255, 92, 147, 255) is
    // (114.75, 41.4, 66.15, 114.75).
    EXPECT_EQ(scale_premultiplied(dark_palette().accent, 0.45f), (Rgba8{115, 41, 66, 115}));
    EXPECT_EQ(scale_premultiplied(light_palette().accent, 0.25f), (Rgba8{56, 12, 28, 64}));
    // A factor above 1 stops at 255 instead of wrapping round.
    EXPECT_EQ(scale_premultiplied(Rgba8{255, 255, 255, 255}, 2.0f), (Rgba8{255, 255, 255, 255}));
    // Divides the alpha back out: 64 * 255 / 128 = 127.5, rounded to 128. Alpha 0 in the next line
    // has nothing to divide by and gives all zeros.
    EXPECT_EQ(straight_from_premultiplied(Rgba8{64, 0, 0, 128}), (Rgba8{128, 0, 0, 128}));
    EXPECT_EQ(straight_from_premultiplied(Rgba8{10, 20, 30, 0}), (Rgba8{0, 0, 0, 0}));
    EXPECT_EQ(straight_from_premultiplied(Rgba8{10, 20, 30, 255}), (Rgba8{10, 20, 30, 255}));
}

// The two ways may differ by 1 because each rounds to whole bytes at different steps.
TEST(Colours, StraightSelectionBlendsLikeThePremultipliedOne) {
    for (bool dark : {false, true}) {
        const Palette& p = palette_for(dark);
        Rgba8 pre = scale_premultiplied(p.accent, dark ? 0.45f : 0.25f);
        Rgba8 straight = straight_from_premultiplied(pre);
        // The theme's own surfaces, then black and white as the two extremes.
        for (Rgba8 ground : {p.card, p.panel, p.background, p.inset, Rgba8{0, 0, 0, 255}, Rgba8{255, 255, 255, 255}}) {
            EXPECT_NEAR(blend_straight(straight.r, straight.a, ground.r), blend_premultiplied(pre.r, pre.a, ground.r), 1);
            EXPECT_NEAR(blend_straight(straight.g, straight.a, ground.g), blend_premultiplied(pre.g, pre.a, ground.g), 1);
            EXPECT_NEAR(blend_straight(straight.b, straight.a, ground.b), blend_premultiplied(pre.b, pre.a, ground.b), 1);
        }
    }
}

TEST(ApplyTheme, WritesThePaletteIntoTheStyle) {
    Context ctx;
    // Both themes go into the same context, so the dark pass also shows that the light values are
    // overwritten.
    for (bool dark : {false, true}) {
        apply_theme(ctx.get(), dark);
        const ImGuiStyle& s = ctx.get()->Style;
        const Palette& p = palette_for(dark);
        EXPECT_EQ(colour_of(s.Colors[ImGuiCol_WindowBg]), p.card);
        EXPECT_EQ(colour_of(s.Colors[ImGuiCol_Text]), p.text);
        EXPECT_EQ(colour_of(s.Colors[ImGuiCol_Border]), p.card_border);
        EXPECT_EQ(colour_of(s.Colors[ImGuiCol_FrameBg]), p.inset);
        EXPECT_EQ(colour_of(s.Colors[ImGuiCol_TableRowBgAlt]), p.panel);
        EXPECT_EQ(colour_of(s.Colors[ImGuiCol_NavHighlight]), p.accent);
        // ImGui blends with straight alpha, so the premultiplied selection fill has to be
        // converted before it goes into the style.
        EXPECT_EQ(colour_of(s.Colors[ImGuiCol_TextSelectedBg]),
                  straight_from_premultiplied(scale_premultiplied(p.accent, dark ? 0.45f : 0.25f)));
        EXPECT_EQ(s.FrameRounding, 6.0f);
        EXPECT_EQ(s.WindowRounding, 10.0f);
        EXPECT_EQ(s.FrameBorderSize, 1.0f);
        EXPECT_EQ(s.ItemSpacing.x, 8.0f);
        EXPECT_EQ(s.ItemSpacing.y, 7.0f);
        EXPECT_EQ(s.FramePadding.x, 10.0f);
        EXPECT_EQ(s.FramePadding.y, 5.0f);
        // ImGui's blue hover tints are gone: every colour is a grey or ours.
        const ImVec4& hovered = s.Colors[ImGuiCol_ButtonHovered];
        EXPECT_EQ(hovered.x, hovered.y);
        EXPECT_EQ(hovered.y, hovered.z);
    }
}

TEST(ApplyTheme, SwitchingBackRestoresTheTheme) {
    Context a, b;
    apply_theme(a.get(), false);
    apply_theme(b.get(), false);
    apply_theme(b.get(), true);
    // Shows that same_style can tell the themes apart; without this the final comparison would
    // prove little.
    EXPECT_FALSE(same_style(a.get()->Style, b.get()->Style));
    // b has now gone light, dark, light, while a was set to light once. Any listed value the dark
    // theme left behind would make them differ.
    apply_theme(b.get(), false);
    EXPECT_TRUE(same_style(a.get()->Style, b.get()->Style));
}

TEST(TextStyles, SizesFamiliesAndFonts) {
    struct Case { TextStyle style; float size; FontFamily family; };
    const Case cases[] = {
        {TextStyle::Heading, 22.0f, FontFamily::Bold},      {TextStyle::Body, 14.5f, FontFamily::Proportional},
        {TextStyle::Button, 14.0f, FontFamily::Proportional}, {TextStyle::Small, 12.0f, FontFamily::Proportional},
        {TextStyle::Monospace, 14.0f, FontFamily::Monospace},
    };
    Context ctx;
    ImGui::SetCurrentContext(ctx.get());
    // Until install_fonts has run the answer is null, so code that may run earlier has to allow
    // for that.
    EXPECT_EQ(text_style_font(TextStyle::Body), nullptr);  // no fonts yet
    install_fonts(ctx.get());
    apply_theme(ctx.get(), true);
    for (const Case& c : cases) {
        TextStyleSpec spec = text_style_spec(c.style);
        EXPECT_EQ(spec.size, c.size);
        EXPECT_EQ(spec.family, c.family);
        ImFont* f = text_style_font(c.style);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->FontSize, c.size);  // baked at exactly this size
        // The same pointer, not merely an equal font: a style and a direct lookup by family and
        // size share one baked font.
        EXPECT_EQ(f, font_for(c.family, c.size));
    }
    EXPECT_EQ(ctx.get()->IO.FontDefault, text_style_font(TextStyle::Body));
}
