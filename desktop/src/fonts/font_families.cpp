#include "fonts/font_families.h"

#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <mutex>

namespace qv::desktop {

namespace {

// Latin, Greek, the combining marks (x̄ is x followed by U+0304) and the
// punctuation, arrows, operators and symbols that pages and formulas use.
// Only glyphs that some face of a family holds are baked.
const ImWchar kTextRanges[] = {
    0x0020, 0x017F,  // Basic Latin, Latin-1, Latin Extended-A
    0x0300, 0x03FF,  // combining marks, Greek and Coptic
    0x2000, 0x23FF,  // punctuation, super- and subscripts, currency, letterlike (ℓ),
                     // number forms, arrows (↑ ↓), operators (∮ ∯ ∖), technical (⌈ ⌉ ⌊ ⌋)
    0x25A0, 0x26FF,  // geometric shapes, symbols (☀ ☾)
    0x2713, 0x2718,  // check and cross marks
    0x27E6, 0x27EF,  // mathematical brackets
    0xFFFD, 0xFFFD,  // replacement character
    0,
};
// Formulas may also use the supplemental operators and arrows.
const ImWchar kMathRanges[] = {
    0x0020, 0x017F, 0x0300, 0x03FF, 0x2000, 0x23FF, 0x25A0, 0x26FF, 0x2713, 0x2718,
    0x27C0, 0x27FF, 0x2900, 0x2AFF, 0xFFFD, 0xFFFD, 0,
};

const float kProportionalSizes[] = {12.0f, 13.2f, 13.5f, 14.0f, 14.5f, 20.0f};
const float kMonospaceSizes[] = {14.0f};
const float kBoldSizes[] = {11.5f, 14.0f, 15.0f, 17.0f, 19.0f, 22.0f, 24.0f, 26.0f};
// Formulas shrink continuously (scripts, narrow columns); these are drawn
// scaled from the nearest size at or above. ImGui's size is the face's line
// height (ascender plus descender, 1.164 em for DejaVu), while formulas are
// set in ems: these are the em sizes 8, 11, 15.5 and 21 as line heights.
const float kMathSizes[] = {9.3f, 12.8f, 18.1f, 24.5f};

constexpr std::array<FontFamily, kFamilyCount> kFamilies = {
    FontFamily::Proportional, FontFamily::Monospace, FontFamily::Bold,
    FontFamily::Math,         FontFamily::MathIt,    FontFamily::MathBf};

struct Installed {
    std::array<std::vector<std::pair<float, ImFont*>>, kFamilyCount> fonts;
    std::vector<ImFont*> atlas_fonts;  // the atlas's font list right after installing
    std::uint64_t generation = 0;
};

// Shared by every context; built on first use and never destroyed, so a
// late reader at exit never meets a destroyed map.
std::mutex& registry_mutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::map<const ImFontAtlas*, Installed>& registry() {
    static auto* r = new std::map<const ImFontAtlas*, Installed>;
    return *r;
}

ImFont* font_for_size_list(const std::vector<std::pair<float, ImFont*>>& list, float size) {
    if (list.empty()) return nullptr;
    for (const auto& [baked, font] : list)
        if (baked >= size - 0.001f) return font;
    return list.back().second;
}

bool still_installed(const ImFontAtlas* atlas, const Installed& inst) {
    if (inst.atlas_fonts.size() != static_cast<std::size_t>(atlas->Fonts.Size)) return false;
    for (int i = 0; i < atlas->Fonts.Size; ++i)
        if (atlas->Fonts[i] != inst.atlas_fonts[static_cast<std::size_t>(i)]) return false;
    return !inst.atlas_fonts.empty();
}

ImFont* add_family_font(ImFontAtlas* atlas, FontFamily family, float size) {
    ImFont* font = nullptr;
    bool first = true;
    for (const FontSource& src : family_chain(family)) {
        ImFontConfig cfg;
        cfg.SizePixels = size;
        cfg.MergeMode = !first;
        if (src.toolkit_default) {
            if (first) break;  // never the first face of a family
            atlas->AddFontDefault(&cfg);
            continue;
        }
        auto bytes = face_bytes(src.face);
        cfg.FontData = const_cast<unsigned char*>(bytes.data());  // read only: the atlas does not own it
        cfg.FontDataSize = static_cast<int>(bytes.size());
        cfg.FontDataOwnedByAtlas = false;
        bool math = family == FontFamily::Math || family == FontFamily::MathIt || family == FontFamily::MathBf;
        cfg.GlyphRanges = math ? kMathRanges : kTextRanges;
        std::snprintf(cfg.Name, sizeof cfg.Name, "%s/%.*s %.1f", family_name(family).data(),
                      static_cast<int>(face_name(src.face).size()), face_name(src.face).data(),
                      static_cast<double>(size));
        ImFont* f = atlas->AddFont(&cfg);
        if (first) font = f;
        first = false;
    }
    return font;
}

}  // namespace

std::string_view family_name(FontFamily family) {
    switch (family) {
        case FontFamily::Proportional: return "proportional";
        case FontFamily::Monospace: return "monospace";
        case FontFamily::Bold: return "bold";
        case FontFamily::Math: return "math";
        case FontFamily::MathIt: return "math-it";
        case FontFamily::MathBf: return "math-bf";
    }
    return "proportional";
}

std::optional<FontFamily> family_by_name(std::string_view name) {
    for (FontFamily f : kFamilies)
        if (family_name(f) == name) return f;
    return std::nullopt;
}

std::vector<FontSource> family_chain(FontFamily family) {
    // Built the way the definitions grow: the toolkit's generic families
    // first, then the embedded faces put in front, then the named families.
    const FontSource toolkit{true, Face::Sans};
    const FontSource sans{false, Face::Sans};
    std::vector<FontSource> proportional = {sans, toolkit};
    std::vector<FontSource> chain;
    switch (family) {
        case FontFamily::Proportional: chain = proportional; break;
        case FontFamily::Monospace: chain = {{false, Face::Mono}, toolkit, sans}; break;
        case FontFamily::Bold: chain = {{false, Face::Bold}, sans}; break;
        case FontFamily::Math: chain = {{false, Face::Serif}}; break;
        case FontFamily::MathIt: chain = {{false, Face::SerifItalic}, {false, Face::Serif}}; break;
        case FontFamily::MathBf: chain = {{false, Face::SerifBold}, {false, Face::Serif}}; break;
    }
    if (family != FontFamily::Proportional && family != FontFamily::Monospace)
        chain.insert(chain.end(), proportional.begin(), proportional.end());
    // A face met twice adds nothing the second time.
    std::vector<FontSource> unique;
    for (const FontSource& s : chain)
        if (std::find(unique.begin(), unique.end(), s) == unique.end()) unique.push_back(s);
    return unique;
}

std::span<const float> family_sizes(FontFamily family) {
    switch (family) {
        case FontFamily::Proportional: return kProportionalSizes;
        case FontFamily::Monospace: return kMonospaceSizes;
        case FontFamily::Bold: return kBoldSizes;
        case FontFamily::Math:
        case FontFamily::MathIt:
        case FontFamily::MathBf: return kMathSizes;
    }
    return kProportionalSizes;
}

void install_fonts(ImGuiContext* ctx) {
    if (ctx == nullptr) return;
    ImFontAtlas* atlas = ctx->IO.Fonts;
    std::uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(registry_mutex());
        auto it = registry().find(atlas);
        if (it != registry().end()) {
            if (still_installed(atlas, it->second)) return;
            generation = it->second.generation;
        }
    }

    Installed inst;
    atlas->Clear();
    atlas->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    atlas->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;  // the texture is as tall as the glyphs need
    // Body text first, so a context without an explicit default font still
    // draws ordinary text in the body style.
    inst.fonts[0].emplace_back(14.5f, add_family_font(atlas, FontFamily::Proportional, 14.5f));
    for (std::size_t i = 0; i < kFamilies.size(); ++i) {
        for (float size : family_sizes(kFamilies[i])) {
            if (i == 0 && size == 14.5f) continue;
            inst.fonts[i].emplace_back(size, add_family_font(atlas, kFamilies[i], size));
        }
        std::stable_sort(inst.fonts[i].begin(), inst.fonts[i].end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    if (!atlas->Build()) {
        // The faces are our own bytes, so this does not happen in practice;
        // still, leave the interface readable with ImGui's default face.
        atlas->Clear();
        ImFont* fallback = atlas->AddFontDefault();
        for (auto& list : inst.fonts) list.assign(1, {13.0f, fallback});
        atlas->Build();
    }
    ctx->IO.FontDefault = inst.fonts[0].empty() ? nullptr : font_for_size_list(inst.fonts[0], 14.5f);
    inst.atlas_fonts.assign(atlas->Fonts.Data, atlas->Fonts.Data + atlas->Fonts.Size);
    inst.generation = generation + 1;
    std::lock_guard<std::mutex> lock(registry_mutex());
    registry()[atlas] = std::move(inst);
}

ImFont* font_for(const ImFontAtlas* atlas, FontFamily family, float size) {
    std::lock_guard<std::mutex> lock(registry_mutex());
    auto it = registry().find(atlas);
    if (it == registry().end()) return nullptr;
    return font_for_size_list(it->second.fonts[static_cast<std::size_t>(family)], size);
}

ImFont* font_for(FontFamily family, float size) {
    if (ImGui::GetCurrentContext() == nullptr) return nullptr;
    return font_for(ImGui::GetIO().Fonts, family, size);
}

std::uint64_t fonts_generation(const ImFontAtlas* atlas) {
    std::lock_guard<std::mutex> lock(registry_mutex());
    auto it = registry().find(atlas);
    return it == registry().end() ? 0 : it->second.generation;
}

void forget_fonts(const ImFontAtlas* atlas) {
    std::lock_guard<std::mutex> lock(registry_mutex());
    registry().erase(atlas);
}

}  // namespace qv::desktop
