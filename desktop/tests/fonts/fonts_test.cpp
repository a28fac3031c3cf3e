/*
 * Checks the embedded fonts at two levels: the raw faces through FreeType, and the families that
 * install_fonts bakes into an ImGui atlas. The raw checks establish which symbols Serif lacks and
 * Sans has, and the later tests rely on that when they expect math families to borrow those glyphs
 * from Sans. Tests that need an atlas create their own HeadlessContext, call install_fonts on it
 * and then ask font_for for a family at a size. Glyph origin is judged by comparing metrics with
 * single faces baked in a second atlas, since a merged font does not say which face a glyph came
 * from.
 */
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H

#include <cstring>
#include <string>
#include <vector>

#include "fonts/embedded_fonts.h"
#include "fonts/font_families.h"
#include "../test_context.h"

using namespace qv::desktop;

namespace {

// Symbols the pages and formulas use; several are missing from the serif
// faces, so the math families must reach DejaVu Sans for them.
const unsigned kSymbols[] = {0x222E /* ∮ */, 0x222F /* ∯ */, 0x2113 /* ℓ */, 0x2216 /* ∖ */,
                             0x2600 /* ☀ */, 0x263E /* ☾ */, 0x2191 /* ↑ */, 0x2193 /* ↓ */,
                             0x2308 /* ⌈ */, 0x2309 /* ⌉ */, 0x230A /* ⌊ */, 0x230B /* ⌋ */,
                             0x0304 /* combining macron */, 0x03C3 /* σ */, 0x2211 /* ∑ */, 0x00B7 /* · */};
// The entries of kSymbols used to prove the fallback: Serif must lack them and Sans must have
// them. The ranges in bake_single have to cover them, or the reference fonts would have nothing to
// compare with.
const unsigned kSansOnly[] = {0x222E, 0x222F, 0x2113, 0x2216};

// Opens one embedded face directly in FreeType, without ImGui, and releases it with the object. A
// failed load leaves face null, so callers must check it before using version() or has(), which
// hand it straight to FreeType.
struct FreeTypeFace {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    explicit FreeTypeFace(Face f) {
        FT_Init_FreeType(&lib);
        auto bytes = face_bytes(f);
        // FreeType does not copy a memory face. It reads from this buffer for as long as the face
        // is open, so the bytes must outlive the constructor.
        FT_New_Memory_Face(lib, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face);
    }
    ~FreeTypeFace() {
        // The face goes before its library, because closing the library also destroys the faces
        // still open in it.
        if (face) FT_Done_Face(face);
        FT_Done_FreeType(lib);
    }
    // Returns the version string of the font's name table, or an empty string when no record
    // matches. Name id 5 is the version; platform 1 is Macintosh, whose Roman text is one byte per
    // character and can be copied as it is, while Windows records are UTF-16. The length is passed
    // because the record has no terminating zero.
    std::string version() const {
        FT_SfntName name;
        for (FT_UInt i = 0; i < FT_Get_Sfnt_Name_Count(face); ++i)
            if (FT_Get_Sfnt_Name(face, i, &name) == 0 && name.name_id == 5 && name.platform_id == 1)
                return std::string(reinterpret_cast<const char*>(name.string), name.string_len);
        return {};
    }
    // Glyph index 0 is the missing-glyph box, so it means that the face does not map the
    // character.
    bool has(unsigned c) const { return FT_Get_Char_Index(face, c) != 0; }
};

using HeadlessContext = qv::desktop::testing::TestContext;

// One face alone, baked the way install_fonts bakes, for comparing glyphs.
ImFont* bake_single(ImFontAtlas& atlas, Face face, float size) {
    // Inclusive first-last pairs ended by a zero. They are static because ImGui keeps the pointer
    // and reads it in Build(), after this function has returned.
    static const ImWchar ranges[] = {0x0020, 0x024F, 0x2200, 0x22FF, 0x2100, 0x214F, 0};
    ImFontConfig cfg;
    auto bytes = face_bytes(face);
    cfg.FontData = const_cast<unsigned char*>(bytes.data());
    cfg.FontDataSize = static_cast<int>(bytes.size());
    // Keeps the atlas from taking ownership of the embedded bytes and trying to free them.
    cfg.FontDataOwnedByAtlas = false;
    cfg.SizePixels = size;
    cfg.GlyphRanges = ranges;
    // The returned font has no glyphs until the caller builds the atlas.
    return atlas.AddFont(&cfg);
}

// Compares advance and box, not texture coordinates, which differ between two atlases even for the
// same glyph. A null on either side counts as different, so two missing glyphs are never equal.
bool same_glyph(const ImFontGlyph* a, const ImFontGlyph* b) {
    return a && b && a->AdvanceX == b->AdvanceX && a->X0 == b->X0 && a->X1 == b->X1 && a->Y0 == b->Y0 &&
           a->Y1 == b->Y1;
}

}  // namespace

TEST(EmbeddedFaces, AreTheSixDejaVuFaces) {
    struct Case { Face face; const char* name; const char* family; const char* style; };
    const Case cases[] = {
        {Face::Sans, "sans", "DejaVu Sans", "Book"},
        {Face::Bold, "bold", "DejaVu Sans", "Bold"},
        {Face::Mono, "mono", "DejaVu Sans Mono", "Book"},
        {Face::Serif, "serif", "DejaVu Serif", "Book"},
        {Face::SerifItalic, "serif-it", "DejaVu Serif", "Italic"},
        {Face::SerifBold, "serif-bf", "DejaVu Serif", "Bold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(face_name(c.face), c.name);
        FreeTypeFace ft(c.face);
        // Fatal, because the lines below dereference the face.
        ASSERT_NE(ft.face, nullptr);
        EXPECT_STREQ(ft.face->family_name, c.family);
        EXPECT_STREQ(ft.face->style_name, c.style);
        EXPECT_EQ(ft.face->units_per_EM, 2048);
        EXPECT_EQ(ft.face->descender, -483);
        // rfind with position 0 is a starts-with test. A face without a version record yields an
        // empty string and fails here.
        EXPECT_EQ(ft.version().rfind("Version 2.3", 0), 0u) << ft.version();
        EXPECT_GT(ft.face->num_glyphs, 3000);
    }
    // Why the math families fall back to the sans face.
    FreeTypeFace serif(Face::Serif), sans(Face::Sans);
    for (unsigned c : kSansOnly) {
        EXPECT_FALSE(serif.has(c)) << std::hex << c;
        EXPECT_TRUE(sans.has(c)) << std::hex << c;
    }
}

TEST(FontFamilies, NamesAndFallbackChains) {
    // The toolkit source sets the first field and face() clears it, so the chains can tell the two
    // apart although both carry Face::Sans.
    const FontSource toolkit{true, Face::Sans};
    auto face = [](Face f) { return FontSource{false, f}; };
    struct Case { FontFamily family; const char* name; std::vector<FontSource> chain; };
    // The vectors are compared whole, so the order of the sources and the length of the chain are
    // fixed along with their contents. Monospace is the one family that puts the toolkit ahead of
    // Sans.
    const Case cases[] = {
        {FontFamily::Proportional, "proportional", {face(Face::Sans), toolkit}},
        {FontFamily::Monospace, "monospace", {face(Face::Mono), toolkit, face(Face::Sans)}},
        {FontFamily::Bold, "bold", {face(Face::Bold), face(Face::Sans), toolkit}},
        {FontFamily::Math, "math", {face(Face::Serif), face(Face::Sans), toolkit}},
        {FontFamily::MathIt, "math-it", {face(Face::SerifItalic), face(Face::Serif), face(Face::Sans), toolkit}},
        {FontFamily::MathBf, "math-bf", {face(Face::SerifBold), face(Face::Serif), face(Face::Sans), toolkit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(family_name(c.family), c.name);
        EXPECT_EQ(family_by_name(c.name), c.family);
        EXPECT_EQ(family_chain(c.family), c.chain);
    }
    // Face names are not families.
    for (const char* n : {"serif", "serif-it", "serif-bf", "sans", "Bold", ""}) EXPECT_FALSE(family_by_name(n)) << n;
}

TEST(FontFamilies, EveryFamilyDrawsTheSymbolsWithRealGlyphs) {
    HeadlessContext ctx;
    install_fonts(ctx.get());
    // Asked before the texture is fetched, since GetTexDataAsAlpha8 builds an atlas that has no
    // pixels yet and would hide a missing build.
    ASSERT_TRUE(ctx.atlas()->IsBuilt());
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    ctx.atlas()->GetTexDataAsAlpha8(&pixels, &w, &h);
    std::printf("font atlas %d x %d with %d fonts\n", w, h, ctx.atlas()->Fonts.Size);
    for (std::size_t f = 0; f < kFamilyCount; ++f) {
        auto family = static_cast<FontFamily>(f);
        for (float size : family_sizes(family)) {
            ImFont* font = font_for(ctx.atlas(), family, size);
            ASSERT_NE(font, nullptr);
            EXPECT_FLOAT_EQ(font->FontSize, size);
            // FindGlyphNoFallback returns null for a missing character, where FindGlyph would
            // return the fallback glyph and the check would pass for anything.
            for (unsigned c : kSymbols)
                EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                    << family_name(family) << " " << size << " U+" << std::hex << c;
            // The printable ASCII characters after the blank, 0x21 to 0x7E: 94 in all.
            for (unsigned c = 0x21; c < 0x7F; ++c)
                EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr);
        }
    }
}

TEST(FontFamilies, MathFamiliesTakeSerifFirstAndSansForWhatSerifLacks) {
    HeadlessContext ctx;
    install_fonts(ctx.get());
    ImFontAtlas reference;
    reference.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    // Builder and flags must match the installed atlas. Different rasterizing or hinting could
    // change advances and boxes, and equal glyphs would then compare as different.
    reference.FontBuilderFlags = ctx.atlas()->FontBuilderFlags;
    const float size = 24.5f;  // a size the math families are baked at
    ImFont* serif = bake_single(reference, Face::Serif, size);
    ImFont* serif_it = bake_single(reference, Face::SerifItalic, size);
    ImFont* serif_bf = bake_single(reference, Face::SerifBold, size);
    ImFont* sans = bake_single(reference, Face::Sans, size);
    // Glyph lookups on the four reference fonts work only from here on.
    ASSERT_TRUE(reference.Build());

    struct Case { FontFamily family; ImFont* own; };
    for (const Case& c : {Case{FontFamily::Math, serif}, Case{FontFamily::MathIt, serif_it},
                          Case{FontFamily::MathBf, serif_bf}}) {
        SCOPED_TRACE(std::string(family_name(c.family)));
        ImFont* font = font_for(ctx.atlas(), c.family, size);
        // Shows that the comparison can tell the faces apart. One differing character is enough,
        // since single glyphs of two faces may share their metrics.
        bool differs_from_sans = false;
        for (ImWchar ch : {'a', 'g', 'k', 'x', 'W', '(', '2'}) {
            EXPECT_TRUE(same_glyph(font->FindGlyphNoFallback(ch), c.own->FindGlyphNoFallback(ch))) << char(ch);
            differs_from_sans |= !same_glyph(font->FindGlyphNoFallback(ch), sans->FindGlyphNoFallback(ch));
        }
        EXPECT_TRUE(differs_from_sans);
        for (unsigned ch : kSansOnly)
            EXPECT_TRUE(same_glyph(font->FindGlyphNoFallback(static_cast<ImWchar>(ch)),
                                   sans->FindGlyphNoFallback(static_cast<ImWchar>(ch))))
                << std::hex << ch;
    }
}

TEST(FontFamilies, FontForPicksTheSizeAtOrAbove) {
    HeadlessContext ctx;
    // Without installed fonts the lookup gives null instead of a substitute font.
    EXPECT_EQ(font_for(ctx.atlas(), FontFamily::Bold, 17.0f), nullptr);  // before installing
    install_fonts(ctx.get());
    struct Case { FontFamily family; float asked, baked; };
    // The smallest baked size not below the asked one wins: Bold 16 gets 17 and Math 17.36 gets
    // 18.1. A request above the largest size gets the largest, so Bold 200 gets 26.
    const Case cases[] = {
        {FontFamily::Bold, 17.0f, 17.0f},          {FontFamily::Bold, 16.0f, 17.0f},
        {FontFamily::Bold, 1.0f, 11.5f},           {FontFamily::Bold, 200.0f, 26.0f},
        {FontFamily::Math, 17.36f, 18.1f},         {FontFamily::Math, 9.0f, 9.3f},
        {FontFamily::Proportional, 14.5f, 14.5f},  {FontFamily::Proportional, 13.2f, 13.2f},
        {FontFamily::Monospace, 14.0f, 14.0f},
    };
    for (const Case& c : cases) {
        ImFont* f = font_for(ctx.atlas(), c.family, c.asked);
        ASSERT_NE(f, nullptr);
        EXPECT_FLOAT_EQ(f->FontSize, c.baked) << family_name(c.family) << " " << c.asked;
    }
    EXPECT_EQ(ctx.get()->IO.FontDefault, font_for(ctx.atlas(), FontFamily::Proportional, 14.5f));
}

TEST(FontFamilies, InstallingTwiceChangesNothing) {
    HeadlessContext ctx;
    install_fonts(ctx.get());
    // Copies the pointers, so the later comparison shows whether the same ImFont objects are still
    // in place, not merely as many of them.
    std::vector<ImFont*> fonts(ctx.atlas()->Fonts.Data, ctx.atlas()->Fonts.Data + ctx.atlas()->Fonts.Size);
    ImFont* bold = font_for(ctx.atlas(), FontFamily::Bold, 22.0f);
    int w = ctx.atlas()->TexWidth, h = ctx.atlas()->TexHeight;
    auto generation = fonts_generation(ctx.atlas());
    EXPECT_EQ(generation, 1u);

    install_fonts(ctx.get());
    std::vector<ImFont*> again(ctx.atlas()->Fonts.Data, ctx.atlas()->Fonts.Data + ctx.atlas()->Fonts.Size);
    EXPECT_EQ(again, fonts);
    EXPECT_EQ(font_for(ctx.atlas(), FontFamily::Bold, 22.0f), bold);
    EXPECT_EQ(ctx.atlas()->TexWidth, w);
    EXPECT_EQ(ctx.atlas()->TexHeight, h);
    EXPECT_EQ(fonts_generation(ctx.atlas()), generation);

    // Fonts changed behind its back are installed again.
    ctx.atlas()->Clear();
    install_fonts(ctx.get());
    // The count goes from 1 to 2. Clear() has deleted the old fonts, so the saved pointers dangle
    // and the new Bold font is tested only for being there.
    EXPECT_EQ(fonts_generation(ctx.atlas()), generation + 1);
    EXPECT_NE(font_for(ctx.atlas(), FontFamily::Bold, 22.0f), nullptr);
}
