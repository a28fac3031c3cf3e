// A headless ImGui context with the application's fonts, for laying
// formulas out and drawing frames without a window.
#pragma once

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <string_view>
#include <vector>

#include "fonts/font_families.h"
#include "json/json.h"
#include "math/math_layout.h"

namespace qv::desktop::testing {

class Headless {
public:
    Headless() : ctx_(ImGui::CreateContext()) {
        ImGui::SetCurrentContext(ctx_);
        ImGuiIO& io = ctx_->IO;
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        io.DisplaySize = ImVec2(900.0f, 700.0f);
        io.DeltaTime = 1.0f / 60.0f;
        install_fonts(ctx_);
        fonts_ = MathFonts::from_atlas(io.Fonts);
    }
    ~Headless() {
        forget_fonts(ctx_->IO.Fonts);
        ImGui::DestroyContext(ctx_);
    }
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    ImGuiContext* get() const { return ctx_; }
    const MathFonts& fonts() const { return fonts_; }
    MathContext context(Rgba8 colour = {20, 20, 20, 255}) const { return MathContext{&fonts_, colour, colour}; }

private:
    ImGuiContext* ctx_;
    MathFonts fonts_;
};

inline json::Value node(std::string_view text) {
    auto r = json::parse(text);
    EXPECT_TRUE(r.ok()) << text << (r.ok() ? "" : r.error().describe());
    return r.ok() ? std::move(r).value() : json::Value();
}

// The text items of a box, in order.
struct Placed {
    const TextRun* run;
    MathPoint pos;
};
inline std::vector<Placed> texts(const MathBox& box) {
    std::vector<Placed> out;
    for (const MathItem& item : box.items)
        if (const auto* t = std::get_if<MathText>(&item)) out.push_back({t->run.get(), t->pos});
    return out;
}
inline const Placed* find_text(const std::vector<Placed>& list, std::string_view text, int nth = 0) {
    for (const Placed& p : list)
        if (p.run->text == text && nth-- == 0) return &p;
    return nullptr;
}
template <class T>
std::vector<const T*> items_of(const MathBox& box) {
    std::vector<const T*> out;
    for (const MathItem& item : box.items)
        if (const auto* t = std::get_if<T>(&item)) out.push_back(t);
    return out;
}

}  // namespace qv::desktop::testing
