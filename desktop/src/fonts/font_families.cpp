#include "fonts/font_families.h"

#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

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

// The untouched home page draws only the text families, and only Latin-1,
// the ellipsis, the replacement character and the characters it is given.
const ImWchar kHomeRanges[] = {
    0x0020, 0x00FF, 0x2026, 0x2026, 0xFFFD, 0xFFFD, 0,
};

struct Installed {
    std::array<std::vector<std::pair<float, ImFont*>>, kFamilyCount> fonts;
    std::vector<ImFont*> atlas_fonts;  // the atlas's font list right after installing
    std::uint64_t generation = 0;
    bool complete = true;  // every family with every glyph range
};

// What the start-up bake hands to install_fonts and complete_fonts.
struct StartupBake {
    std::mutex mutex;
    std::condition_variable ready;
    bool started = false;
    bool failed = false;  // the worker did not start: bake on the UI thread
    ImFontAtlas* first = nullptr;
    Installed first_fonts;
    bool first_done = false, first_taken = false;
    ImFontAtlas* whole = nullptr;
    Installed whole_fonts;
    bool whole_done = false, whole_taken = false;
};

StartupBake& startup_bake() {
    static auto* b = new StartupBake;
    return *b;
}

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

ImFont* add_family_font(ImFontAtlas* atlas, FontFamily family, float size, const ImWchar* ranges) {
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
        cfg.GlyphRanges = ranges ? ranges : math ? kMathRanges : kTextRanges;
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

namespace {

// Bakes the families into `atlas` (cleared first): every family with its
// full ranges, or with `home_ranges` the text families alone with those.
Installed fill_atlas(ImFontAtlas* atlas, const ImWchar* home_ranges) {
    Installed inst;
    inst.complete = home_ranges == nullptr;
    atlas->Clear();
    atlas->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    atlas->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;  // the texture is as tall as the glyphs need
    // Body text first, so a context without an explicit default font still
    // draws ordinary text in the body style.
    inst.fonts[0].emplace_back(14.5f, add_family_font(atlas, FontFamily::Proportional, 14.5f, home_ranges));
    for (std::size_t i = 0; i < kFamilies.size(); ++i) {
        bool text = kFamilies[i] == FontFamily::Proportional || kFamilies[i] == FontFamily::Monospace ||
                    kFamilies[i] == FontFamily::Bold;
        if (home_ranges && !text) continue;
        for (float size : family_sizes(kFamilies[i])) {
            if (i == 0 && size == 14.5f) continue;
            inst.fonts[i].emplace_back(size, add_family_font(atlas, kFamilies[i], size, home_ranges));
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
    inst.atlas_fonts.assign(atlas->Fonts.Data, atlas->Fonts.Data + atlas->Fonts.Size);
    return inst;
}

// The home ranges plus every character of `text`; `out` keeps the ranges
// alive as long as the atlas is being built.
void home_ranges(const std::string& text, ImVector<ImWchar>& out) {
    ImFontGlyphRangesBuilder b;
    b.AddRanges(kHomeRanges);
    b.AddText(text.c_str());
    b.BuildRanges(&out);
}

ImFontAtlas* bake_detached(Installed& inst, const std::string* home_text) {
    auto* atlas = IM_NEW(ImFontAtlas)();
    ImVector<ImWchar> ranges;
    bool home = home_text != nullptr;
    if (home) home_ranges(*home_text, ranges);
    inst = fill_atlas(atlas, home ? ranges.Data : nullptr);
    // The texture's pixels, converted here rather than on the UI thread.
    unsigned char* px = nullptr;
    int w = 0, h = 0;
    atlas->GetTexDataAsRGBA32(&px, &w, &h);
    return atlas;
}

void record(ImFontAtlas* atlas, Installed inst, std::uint64_t generation) {
    inst.generation = generation + 1;
    std::lock_guard<std::mutex> lock(registry_mutex());
    registry()[atlas] = std::move(inst);
}

std::uint64_t generation_of(const ImFontAtlas* atlas) {
    std::lock_guard<std::mutex> lock(registry_mutex());
    auto it = registry().find(atlas);
    return it == registry().end() ? 0 : it->second.generation;
}

// Puts a baked atlas in place of the context's own (which the context owns
// and which goes now); the default font follows.
void adopt(ImGuiContext* ctx, ImFontAtlas* atlas, Installed inst) {
    ImFontAtlas* old = ctx->IO.Fonts;
    std::uint64_t generation = generation_of(old);
    forget_fonts(old);
    ctx->IO.Fonts = atlas;
    if (old) IM_DELETE(old);
    ctx->IO.FontDefault = inst.fonts[0].empty() ? nullptr : font_for_size_list(inst.fonts[0], 14.5f);
    record(atlas, std::move(inst), generation);
}

}  // namespace

void expect_font_bake() {
    StartupBake& b = startup_bake();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.started = true;
}

void font_bake_not_started() {
    StartupBake& b = startup_bake();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.failed = true;
}

void bake_startup_fonts(bool home_first, const std::string& home_text,
                        const std::function<void(const char*)>& stage) {
    StartupBake& b = startup_bake();
    Installed first_fonts;
    ImFontAtlas* first = bake_detached(first_fonts, home_first ? &home_text : nullptr);
    if (stage) stage(home_first ? "home_fonts_baked" : "fonts_baked");
    {
        std::lock_guard<std::mutex> lock(b.mutex);
        b.first = first;
        b.first_fonts = std::move(first_fonts);
        b.first_done = true;
        b.whole_done = !home_first;  // the first atlas is already whole
    }
    b.ready.notify_all();
    if (!home_first) return;
    Installed whole_fonts;
    ImFontAtlas* whole = bake_detached(whole_fonts, nullptr);
    if (stage) stage("whole_fonts_baked");
    {
        std::lock_guard<std::mutex> lock(b.mutex);
        b.whole = whole;
        b.whole_fonts = std::move(whole_fonts);
        b.whole_done = true;
    }
    b.ready.notify_all();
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
    // The start-up bake serves the first context that asks, once.
    if (ctx->FontAtlasOwnedByContext) {
        StartupBake& b = startup_bake();
        std::unique_lock<std::mutex> lock(b.mutex);
        if (b.started && !b.failed && !b.first_taken) {
            b.ready.wait(lock, [&] { return b.first_done; });
            b.first_taken = true;
            ImFontAtlas* first = std::exchange(b.first, nullptr);
            Installed inst = std::move(b.first_fonts);
            if (inst.complete) b.whole_taken = true;
            lock.unlock();
            adopt(ctx, first, std::move(inst));
            return;
        }
    }
    Installed inst = fill_atlas(atlas, nullptr);
    ctx->IO.FontDefault = inst.fonts[0].empty() ? nullptr : font_for_size_list(inst.fonts[0], 14.5f);
    record(atlas, std::move(inst), generation);
}

void install_home_fonts(ImGuiContext* ctx, const std::string& home_text) {
    if (ctx == nullptr) return;
    ImVector<ImWchar> ranges;
    home_ranges(home_text, ranges);
    std::uint64_t generation = generation_of(ctx->IO.Fonts);
    Installed inst = fill_atlas(ctx->IO.Fonts, ranges.Data);
    ctx->IO.FontDefault = inst.fonts[0].empty() ? nullptr : font_for_size_list(inst.fonts[0], 14.5f);
    record(ctx->IO.Fonts, std::move(inst), generation);
}

bool fonts_complete(const ImGuiContext* ctx) {
    if (ctx == nullptr) return true;
    std::lock_guard<std::mutex> lock(registry_mutex());
    auto it = registry().find(ctx->IO.Fonts);
    return it == registry().end() || it->second.complete;
}

bool complete_fonts(ImGuiContext* ctx, bool wait) {
    if (ctx == nullptr || fonts_complete(ctx)) return false;
    StartupBake& b = startup_bake();
    std::unique_lock<std::mutex> lock(b.mutex);
    if (!b.started || b.failed || b.whole_taken) return false;
    if (!b.whole_done && !wait) return false;
    b.ready.wait(lock, [&] { return b.whole_done; });
    b.whole_taken = true;
    ImFontAtlas* whole = std::exchange(b.whole, nullptr);
    Installed inst = std::move(b.whole_fonts);
    lock.unlock();
    if (whole == nullptr) return false;
    adopt(ctx, whole, std::move(inst));
    return true;
}

void wait_for_font_bake() {
    StartupBake& b = startup_bake();
    std::unique_lock<std::mutex> lock(b.mutex);
    if (!b.started || b.failed) return;
    b.ready.wait(lock, [&] { return b.whole_done; });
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
