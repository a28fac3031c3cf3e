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
#include "../test_context.h"

namespace qv::desktop::testing {

// Construction order matters: the context must be current before fonts are installed, and the
// installed atlas is what MathFonts reads. A MathContext from context() points at fonts_, so this
// object must outlive it.
class Headless {
public:
    Headless() {
        ctx_.make_current(900.0f, 700.0f);
        install_fonts(ctx_.get());
        fonts_ = MathFonts::from_atlas(ctx_.atlas());
    }

    ImGuiContext* get() const { return ctx_.get(); }
    const MathFonts& fonts() const { return fonts_; }
    MathContext context(Rgba8 colour = {20, 20, 20, 255}) const { return MathContext{&fonts_, colour, colour}; }

private:
    TestContext ctx_;
    MathFonts fonts_;
};

// A parse failure is recorded without stopping the test, which goes on with a default Value.
inline json::Value node(std::string_view text) {
    auto r = json::parse(text);
    EXPECT_TRUE(r.ok()) << text << (r.ok() ? "" : r.error().describe());
    return r.ok() ? std::move(r).value() : json::Value();
}

// The text items of a box, in order.
struct Placed {
    // Borrowed from the item's smart pointer, so keep the box alive while using the list.
    const TextRun* run;
    MathPoint pos;
};
inline std::vector<Placed> texts(const MathBox& box) {
    std::vector<Placed> out;
    for (const MathItem& item : box.items)
        if (const auto* t = std::get_if<MathText>(&item)) out.push_back({t->run.get(), t->pos});
    return out;
}
// Only matching runs count down nth, so 0 means the first match. The result points into list and
// is null when too few runs match.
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
