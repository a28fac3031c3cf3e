#include "fonts/font_families.h"

#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "stats_model/registration.h"

namespace qv::desktop {

namespace {

// Every atlas holds Latin-1 and these: the symbols the program's own texts
// (pages, messages, explanations) may show. The texts of the embedded data
// add theirs (want_glyphs); anything else is baked when a text asks for it
// (note_text).
const ImWchar kBaseRanges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1
    0x0391, 0x03A9, 0x03B1, 0x03C9,  // Greek letters
    0x2013, 0x2014, 0x2016, 0x2016, 0x2022, 0x2022, 0x2026, 0x2026, 0x2032, 0x2034,
    0x2113, 0x2113, 0x2190, 0x2194, 0x21D2, 0x21D2, 0x21D4, 0x21D4,
    0x2202, 0x2202, 0x220F, 0x221E, 0x2227, 0x222F, 0x223C, 0x223C, 0x2248, 0x2248,
    0x2260, 0x2265, 0x2294, 0x2295, 0x2297, 0x2297, 0x2299, 0x2299, 0x2308, 0x230B,
    0x2600, 0x2600, 0x263E, 0x263E,  // the theme button's sun and moon
    0x27E8, 0x27E9, 0xFFFD, 0xFFFD,
    0,
};

// Glyphs are asked for by whole blocks of this many code points, so a
// script typed letter by letter needs one bake, not one per letter.
constexpr unsigned kGlyphBlock = 128;

const float kProportionalSizes[] = {12.0f, 13.2f, 13.5f, 14.0f, 14.5f, 16.0f, 20.0f};
const float kMonospaceSizes[] = {14.0f, 17.0f};
const float kBoldSizes[] = {11.5f, 14.0f, 14.5f, 15.0f, 17.0f, 19.0f, 22.0f, 24.0f, 26.0f};
// Formulas shrink continuously (scripts, narrow columns); these are drawn
// scaled from the nearest size at or above. ImGui's size is the face's line
// height (ascender plus descender, 1.164 em for DejaVu), while formulas are
// set in ems: these are the em sizes 8, 11, 15.5 and 21 as line heights.
const float kMathSizes[] = {9.3f, 12.8f, 18.1f, 24.5f};

constexpr std::array<FontFamily, kFamilyCount> kFamilies = {
    FontFamily::Proportional, FontFamily::Monospace, FontFamily::Bold,
    FontFamily::Math,         FontFamily::MathIt,    FontFamily::MathBf};


// The code points an atlas holds (ImGui 1.86 draws the Basic Multilingual
// Plane only).
using GlyphSet = std::bitset<0x10000>;

struct Installed {
    std::array<std::vector<std::pair<float, ImFont*>>, kFamilyCount> fonts;
    std::vector<ImFont*> atlas_fonts;  // the atlas's font list right after installing
    std::uint64_t generation = 0;
    bool all_families = true;       // the formula families too, not only the text ones
    std::uint64_t glyph_version = 0;  // the wanted glyphs it was baked with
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

// The code points some embedded face holds, read once from their cmaps.
const GlyphSet& face_coverage() {
    static const GlyphSet* cover = [] {
        auto* c = new GlyphSet;
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) return c;
        for (Face f : kAllFaces) {
            auto bytes = face_bytes(f);
            FT_Face face = nullptr;
            if (FT_New_Memory_Face(lib, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0) continue;
            FT_UInt index = 0;
            for (FT_ULong cp = FT_Get_First_Char(face, &index); index != 0; cp = FT_Get_Next_Char(face, cp, &index))
                if (cp < 0x10000) c->set(cp);
            FT_Done_Face(face);
        }
        FT_Done_FreeType(lib);
        return c;
    }();
    return *cover;
}

// The glyphs every atlas is to hold from now on: the base set, the texts
// of the embedded data, and what texts have asked for since. It only grows;
// its version counts the changes.
struct Wanted {
    std::mutex mutex;
    GlyphSet glyphs;
    std::uint64_t version = 1;
};
template <class F>
void for_each_wide(std::string_view text, F&& f);

Wanted& wanted() {
    static auto* w = [] {
        auto* n = new Wanted;
        for (const ImWchar* r = kBaseRanges; r[0] != 0; r += 2)
            for (unsigned cp = r[0]; cp <= r[1]; ++cp) n->glyphs.set(cp);
        // Names, formulas, conditions and explanations of the model.
        const GlyphSet& cover = face_coverage();
        for_each_wide(qv::stats::model_index_text(), [&](unsigned cp) {
            if (cover.test(cp)) n->glyphs.set(cp);
        });
        return n;
    }();
    return *w;
}

// Decodes UTF-8 loosely (a bad byte is skipped), calling `f` with every
// code point beyond Latin-1 in the Basic Multilingual Plane.
template <class F>
void for_each_wide(std::string_view text, F&& f) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned c = *p;
        if (c < 0xC4) {  // ASCII, Latin-1 (C2, C3 lead bytes) and stray bytes
            p += c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xC3 && p + 1 < end) ? 2 : 1;
            continue;
        }
        if (c < 0xE0 && p + 1 < end) {
            f(((c & 0x1Fu) << 6) | (p[1] & 0x3Fu));
            p += 2;
        } else if (c < 0xF0 && p + 2 < end) {
            f(((c & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu));
            p += 3;
        } else {
            p += 1;  // beyond the plane, or cut short: ImGui draws the replacement mark
        }
    }
}

// Glyph ranges for ImGui from a set; `out` keeps them alive while the atlas builds.
void ranges_of(const GlyphSet& set, ImVector<ImWchar>& out) {
    out.clear();
    unsigned cp = 1;
    while (cp < 0x10000) {
        if (!set.test(cp)) {
            ++cp;
            continue;
        }
        unsigned last = cp;
        while (last + 1 < 0x10000 && set.test(last + 1)) ++last;
        out.push_back(static_cast<ImWchar>(cp));
        out.push_back(static_cast<ImWchar>(last));
        cp = last + 1;
    }
    out.push_back(0);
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
        // ImGui copies font data it does not own, once per face and size:
        // tens of megabytes of fresh pages on every bake, more than the
        // glyphs themselves cost. Let it take the embedded bytes as they
        // are, then take the ownership back so that it never frees them.
        cfg.FontDataOwnedByAtlas = true;
        cfg.GlyphRanges = ranges;
        std::snprintf(cfg.Name, sizeof cfg.Name, "%s/%.*s %.1f", family_name(family).data(),
                      static_cast<int>(face_name(src.face).size()), face_name(src.face).data(),
                      static_cast<double>(size));
        ImFont* f = atlas->AddFont(&cfg);
        atlas->ConfigData.back().FontDataOwnedByAtlas = false;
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

// Bakes the families into `atlas` (cleared first) with the glyphs of `set`:
// every family, or the text families alone.
Installed fill_atlas(ImFontAtlas* atlas, const GlyphSet& set, std::uint64_t version, bool all_families) {
    Installed inst;
    inst.all_families = all_families;
    inst.glyph_version = version;
    ImVector<ImWchar> ranges;
    ranges_of(set, ranges);
    atlas->Clear();
    atlas->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    atlas->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;  // the texture is as tall as the glyphs need
    // Body text first, so a context without an explicit default font still
    // draws ordinary text in the body style.
    inst.fonts[0].emplace_back(14.5f, add_family_font(atlas, FontFamily::Proportional, 14.5f, ranges.Data));
    for (std::size_t i = 0; i < kFamilies.size(); ++i) {
        bool text = kFamilies[i] == FontFamily::Proportional || kFamilies[i] == FontFamily::Monospace ||
                    kFamilies[i] == FontFamily::Bold;
        if (!all_families && !text) continue;
        for (float size : family_sizes(kFamilies[i])) {
            if (i == 0 && size == 14.5f) continue;
            inst.fonts[i].emplace_back(size, add_family_font(atlas, kFamilies[i], size, ranges.Data));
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

std::pair<GlyphSet, std::uint64_t> wanted_now() {
    Wanted& w = wanted();
    std::lock_guard<std::mutex> lock(w.mutex);
    return {w.glyphs, w.version};
}

std::uint64_t wanted_version() {
    Wanted& w = wanted();
    std::lock_guard<std::mutex> lock(w.mutex);
    return w.version;
}

// An atlas baked off the UI thread, with its texture pixels ready: the
// window uploads the one byte a pixel the bake leaves, so no four-byte copy
// is made.
ImFontAtlas* bake_detached(Installed& inst, const GlyphSet& set, std::uint64_t version, bool all_families) {
    auto* atlas = IM_NEW(ImFontAtlas)();
    inst = fill_atlas(atlas, set, version, all_families);
    return atlas;
}

// The baker: one bake at a time on a thread of its own; the latest atlas it
// finished waits here until the UI thread adopts it between two frames.
struct Baker {
    std::mutex mutex;
    std::condition_variable ready_cv;
    bool expected = false;  // the start-up bake was announced
    bool failed = false;    // ... and could not start: bake on the UI thread
    bool first_taken = false;
    bool running = false;
    bool again = false;  // asked for while a bake ran: bake once more after it
    std::uint64_t running_version = 0;  // the wanted glyphs the running bake holds
    ImFontAtlas* ready = nullptr;
    Installed ready_fonts;
    std::function<void()> listener;
};

Baker& baker() {
    static auto* b = new Baker;
    return *b;
}

void offer(ImFontAtlas* atlas, Installed inst) {
    Baker& b = baker();
    ImFontAtlas* stale = nullptr;
    std::function<void()> listener;
    {
        std::lock_guard<std::mutex> lock(b.mutex);
        // Bakes finish in the order they started, each holding at least
        // what the one before held.
        stale = std::exchange(b.ready, atlas);
        b.ready_fonts = std::move(inst);
        listener = b.listener;
    }
    if (stale) IM_DELETE(stale);
    b.ready_cv.notify_all();
    if (listener) listener();
}

// Runs on the baker's thread: bakes until nothing more was asked for.
void bake_loop(bool all_families, const std::function<void(const char*)>& stage) {
    Baker& b = baker();
    for (;;) {
        auto [set, version] = wanted_now();
        {
            std::lock_guard<std::mutex> lock(b.mutex);
            b.running_version = version;
        }
        Installed inst;
        ImFontAtlas* atlas = bake_detached(inst, set, version, all_families);
        if (stage) stage(all_families ? "fonts_baked" : "text_fonts_baked");
        offer(atlas, std::move(inst));
        std::lock_guard<std::mutex> lock(b.mutex);
        if (!b.again && all_families) {
            b.running = false;
            b.ready_cv.notify_all();
            return;
        }
        b.again = false;
        all_families = true;
    }
}

void start_bake_locked(Baker& b) {
    if (b.running) {
        b.again = true;
        return;
    }
    b.running = true;
    try {
        std::thread([] { bake_loop(true, nullptr); }).detach();
    } catch (...) {
        b.running = false;
    }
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

// Takes the atlas that waits, if any, into the context.
bool adopt_ready(ImGuiContext* ctx, std::unique_lock<std::mutex>& lock) {
    Baker& b = baker();
    if (b.ready == nullptr) return false;
    ImFontAtlas* atlas = std::exchange(b.ready, nullptr);
    Installed inst = std::move(b.ready_fonts);
    lock.unlock();
    adopt(ctx, atlas, std::move(inst));
    return true;
}

}  // namespace

void want_glyphs(std::string_view text) {
    const GlyphSet& cover = face_coverage();
    Wanted& w = wanted();
    std::lock_guard<std::mutex> lock(w.mutex);
    bool grew = false;
    for_each_wide(text, [&](unsigned cp) {
        if (!w.glyphs.test(cp) && cover.test(cp)) {
            w.glyphs.set(cp);
            grew = true;
        }
    });
    if (grew) ++w.version;
}

bool note_text(std::string_view text) {
    // The common case, nothing beyond Latin-1, costs one pass and no lock.
    bool wide = false;
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0xC4) {
            wide = true;
            break;
        }
    if (!wide) return false;
    const GlyphSet& cover = face_coverage();
    Wanted& w = wanted();
    std::lock_guard<std::mutex> lock(w.mutex);
    bool grew = false;
    for_each_wide(text, [&](unsigned cp) {
        if (w.glyphs.test(cp) || !cover.test(cp)) return;
        unsigned first = cp / kGlyphBlock * kGlyphBlock;
        for (unsigned c = first; c < first + kGlyphBlock; ++c)
            if (cover.test(c)) w.glyphs.set(c);
        grew = true;
    });
    if (grew) ++w.version;
    return grew;
}

bool faces_hold(unsigned codepoint) { return codepoint < 0x10000 && face_coverage().test(codepoint); }

std::size_t unshown_characters(const ImFontAtlas* atlas, std::string_view text) {
    std::size_t n = 0;
    for_each_wide(text, [&](unsigned cp) { n += faces_hold(cp) && !holds_glyph(atlas, cp) ? 1 : 0; });
    return n;
}

bool holds_glyph(const ImFontAtlas* atlas, unsigned codepoint) {
    if (codepoint < 0x20) return false;
    if (codepoint >= 0x10000) return false;
    if (atlas == nullptr || atlas->Fonts.Size == 0) return false;
    const ImFont* f = atlas->Fonts[0];
    return codepoint < static_cast<unsigned>(f->IndexLookup.Size) && f->IndexLookup[codepoint] != static_cast<ImWchar>(-1);
}

void set_font_bake_listener(std::function<void()> listener) {
    Baker& b = baker();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.listener = std::move(listener);
}

void expect_font_bake() {
    Baker& b = baker();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.expected = true;
    b.running = true;
}

void font_bake_not_started() {
    Baker& b = baker();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.failed = true;
    b.running = false;
}

void bake_startup_fonts(bool text_first, const std::function<void(const char*)>& stage) {
    bake_loop(!text_first, stage);
}

void install_fonts(ImGuiContext* ctx) {
    if (ctx == nullptr) return;
    ImFontAtlas* atlas = ctx->IO.Fonts;
    std::uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(registry_mutex());
        auto it = registry().find(atlas);
        if (it != registry().end()) {
            if (still_installed(atlas, it->second) && it->second.all_families &&
                it->second.glyph_version == wanted_version())
                return;
            generation = it->second.generation;
        }
    }
    // The start-up bake serves the first context that asks, once.
    if (ctx->FontAtlasOwnedByContext) {
        Baker& b = baker();
        std::unique_lock<std::mutex> lock(b.mutex);
        if (b.expected && !b.failed && !b.first_taken) {
            b.ready_cv.wait(lock, [&] { return b.ready != nullptr || !b.running; });
            b.first_taken = true;
            if (adopt_ready(ctx, lock)) return;
        }
    }
    auto [set, version] = wanted_now();
    Installed inst = fill_atlas(atlas, set, version, true);
    ctx->IO.FontDefault = inst.fonts[0].empty() ? nullptr : font_for_size_list(inst.fonts[0], 14.5f);
    record(atlas, std::move(inst), generation);
}

void install_text_fonts(ImGuiContext* ctx) {
    if (ctx == nullptr) return;
    std::uint64_t generation = generation_of(ctx->IO.Fonts);
    auto [set, version] = wanted_now();
    Installed inst = fill_atlas(ctx->IO.Fonts, set, version, false);
    ctx->IO.FontDefault = inst.fonts[0].empty() ? nullptr : font_for_size_list(inst.fonts[0], 14.5f);
    record(ctx->IO.Fonts, std::move(inst), generation);
}

bool fonts_complete(const ImGuiContext* ctx) {
    if (ctx == nullptr) return true;
    std::uint64_t version = wanted_version();
    std::lock_guard<std::mutex> lock(registry_mutex());
    auto it = registry().find(ctx->IO.Fonts);
    return it == registry().end() || (it->second.all_families && it->second.glyph_version == version);
}

bool fonts_have_every_family(const ImGuiContext* ctx) {
    if (ctx == nullptr) return true;
    std::lock_guard<std::mutex> lock(registry_mutex());
    auto it = registry().find(ctx->IO.Fonts);
    return it == registry().end() || it->second.all_families;
}

bool complete_fonts(ImGuiContext* ctx, double wait_seconds) {
    if (ctx == nullptr) return false;
    Baker& b = baker();
    std::unique_lock<std::mutex> lock(b.mutex);
    if (adopt_ready(ctx, lock)) return true;
    if (fonts_complete(ctx)) return false;
    if (!b.running && !b.failed) {
        start_bake_locked(b);
        b.running_version = wanted_version();
    }
    if (!b.running) {
        // No thread to bake on: bake here.
        lock.unlock();
        install_fonts(ctx);
        return true;
    }
    // The running bake may have started before the last glyphs were asked
    // for; then it runs once more.
    if (b.running_version < wanted_version()) b.again = true;
    if (wait_seconds <= 0) return false;
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait_seconds);
    while (b.ready == nullptr || !b.ready_fonts.all_families) {
        if (b.ready_cv.wait_until(lock, until) == std::cv_status::timeout) break;
        if (!b.running && b.ready == nullptr) break;
    }
    return adopt_ready(ctx, lock);
}

void wait_for_font_bake() {
    Baker& b = baker();
    std::unique_lock<std::mutex> lock(b.mutex);
    b.ready_cv.wait(lock, [&] { return !b.running; });
    b.listener = nullptr;
}

namespace {
std::vector<std::pair<FontFamily, float>>& stretched() {
    static auto* v = new std::vector<std::pair<FontFamily, float>>;
    return *v;
}
}  // namespace

ImFont* font_for(const ImFontAtlas* atlas, FontFamily family, float size) {
    std::lock_guard<std::mutex> lock(registry_mutex());
    auto it = registry().find(atlas);
    if (it == registry().end()) return nullptr;
    const auto& list = it->second.fonts[static_cast<std::size_t>(family)];
    ImFont* font = font_for_size_list(list, size);
    // Text is drawn at the sizes it was baked at; formulas scale freely.
    bool text = family == FontFamily::Proportional || family == FontFamily::Monospace || family == FontFamily::Bold;
    if (text && font &&
        std::none_of(list.begin(), list.end(), [&](const auto& e) { return std::abs(e.first - size) < 0.01f; })) {
        auto& v = stretched();
        if (std::find(v.begin(), v.end(), std::make_pair(family, size)) == v.end()) v.emplace_back(family, size);
    }
    return font;
}

std::vector<std::pair<FontFamily, float>> take_stretched_sizes() {
    std::lock_guard<std::mutex> lock(registry_mutex());
    return std::exchange(stretched(), {});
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
