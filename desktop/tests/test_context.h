// An ImGui context a test owns. The font tables are keyed by the atlas, so
// they are forgotten before the context goes.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include "fonts/font_families.h"

namespace qv::desktop::testing {

class TestContext {
public:
    // Current only when no other context was (as ImGui makes it).
    TestContext() : ctx_(ImGui::CreateContext()) {}
    ~TestContext() {
        forget_fonts(ctx_->IO.Fonts);
        ImGui::DestroyContext(ctx_);
    }
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;

    ImGuiContext* get() const { return ctx_; }
    ImFontAtlas* atlas() const { return ctx_->IO.Fonts; }
    ImGuiIO& io() const { return ctx_->IO; }

    // Current, with no settings or log files, a display of the given size
    // and 60 frames a second: ready for NewFrame.
    void make_current(float width, float height) const {
        ImGui::SetCurrentContext(ctx_);
        ImGuiIO& io = ctx_->IO;
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        io.DisplaySize = ImVec2(width, height);
        io.DeltaTime = 1.0f / 60.0f;
    }

private:
    ImGuiContext* ctx_;
};

}  // namespace qv::desktop::testing
