/*
 * Lays out a top bar, a search panel and a centred column of cards that together fill the window's
 * work area. create_home_frame_app installs the fonts first, then settles the dark flag once and
 * gives it to both apply_theme and HomeFrameApp, so the ImGui style and the palette used in update
 * agree. Each frame is laid out afresh; the app itself keeps just that flag and the search text.
 */
#include "ui/home_frame.h"

#include <imgui.h>

#include <algorithm>

#include "fonts/font_families.h"
#include "ui/theme.h"
#include "ui/widgets.h"

namespace qv::desktop {

namespace {

// The 9 above and below matches the vertical padding passed for the top bar; change them together.
constexpr float kTopBarHeight = kInteractHeight + 2 * 9.0f;
constexpr float kSearchPanelWidth = 330.0f;
constexpr float kMaxColumn = 1180.0f;

struct Sample {
    const char* caption;
    FontFamily family;
    float size;
    const char* text;
};

// Symbols are written as UTF-8 bytes. A hex escape swallows any hex digits after it, so split the
// literal before text starting with 0-9 or a-f.
const Sample kSamples[] = {
    {"PROPORTIONAL · DEJAVU SANS", FontFamily::Proportional, 14.5f,
     "The mean x\xcc\x84 of 12 values is 4.25; \xcf\x83\xc2\xb2 \xe2\x89\xa5 0, \xce\xb1 = 0.05 "
     "\xe2\x86\x91 \xe2\x86\x93 \xe2\x98\x80 \xe2\x98\xbe"},
    {"BOLD · DEJAVU SANS BOLD", FontFamily::Bold, 17.0f, "Compute · What this means · Holds when"},
    {"MONOSPACE · DEJAVU SANS MONO", FontFamily::Monospace, 14.0f, "x = [1.5, 2.25, 3.0]   mean = 2.25   n = 3"},
    {"MATH · DEJAVU SERIF", FontFamily::Math, 21.0f,
     "f(x) = \xe2\x88\x91 x / n   \xe2\x88\xae \xe2\x88\xaf \xe2\x84\x93 \xe2\x88\x96 "
     "\xe2\x8c\x88x\xe2\x8c\x89 \xe2\x8c\x8ax\xe2\x8c\x8b"},
    {"MATH ITALIC · DEJAVU SERIF ITALIC", FontFamily::MathIt, 21.0f,
     "x y z \xce\xb1 \xce\xb2 \xce\xbc \xcf\x83 \xe2\x84\x93"},
    {"MATH BOLD · DEJAVU SERIF BOLD", FontFamily::MathBf, 21.0f, "A B x \xce\xa3 \xce\xa9 \xe2\x88\xae"},
};

class HomeFrameApp : public ShellApp {
public:
    explicit HomeFrameApp(bool dark) : dark_(dark) {}

    void update(GuiContext&) override {
        const Palette& p = palette_for(dark_);
        const ImGuiViewport* vp = ImGui::GetMainViewport();
        float w = vp->WorkSize.x, h = vp->WorkSize.y;

        begin_panel("top_bar", 0, 0, w, kTopBarHeight, p.panel, &p.card_border, {14, 9});
        label("QOVARN", FontFamily::Bold, 19.0f, p.accent);
        // Labels of two sizes in one row share their baseline.
        ImFont* brand = font_for(FontFamily::Bold, 19.0f);
        ImFont* body = text_style_font(TextStyle::Body);
        // A baseline lies one ascent below its label's top, so the smaller text moves down by the
        // difference: ascents of 18 and 14 give 4. With either font missing the shift is 0.
        float drop = brand && body ? brand->Ascent - body->Ascent : 0.0f;
        ImGui::SameLine();
        // Must follow SameLine, which resets the cursor to the row's height and would undo an
        // earlier shift.
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + drop);
        label("Statistics", TextStyle::Body, p.muted);
        end_panel();

        begin_panel("search_panel", 0, kTopBarHeight, kSearchPanelWidth, h - kTopBarHeight, p.panel, &p.card_border,
                    {12, 12});
        ImGui::SetNextItemWidth(-1.0f);
        // The "##" hides the label and leaves it as the ID. The size counts the closing null, so
        // the field holds at most 255 bytes.
        ImGui::InputTextWithHint("##search", "Search this model  (Ctrl+K)", search_, sizeof search_);
        end_panel();

        begin_panel("central_panel", kSearchPanelWidth, kTopBarHeight, w - kSearchPanelWidth, h - kTopBarHeight,
                    p.background, nullptr, {20, 14});
        float avail = ImGui::GetContentRegionAvail().x;
        // An avail of 950 gives a column of 936 and a gap of 7; at 1400 the column stops at 1180
        // and the gap is 110.
        float column = std::min(avail - 14.0f, kMaxColumn);
        float gap = std::max((avail - column) * 0.5f, 0.0f);
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + gap);
        // SetCursorPosX moves just the next item; the group holds that left edge for the second
        // card too.
        ImGui::BeginGroup();
        begin_card(p, column);
        label("QOVARN Statistics", TextStyle::Heading, p.text);
        label("Everything is computed on this computer. The pages of the model are still being built; "
              "meanwhile these lines show the interface's fonts.",
              TextStyle::Small, p.muted, column - 32.0f);
        end_card();
        begin_card(p, column);
        for (const Sample& s : kSamples) {
            label(s.caption, FontFamily::Bold, 11.5f, p.muted);
            label(s.text, s.family, s.size, p.text);
        }
        end_card();
        ImGui::EndGroup();
        end_panel();
    }

private:
    bool dark_;
    char search_[256] = {};
};

}  // namespace

bool settle_theme(const std::optional<std::string>& theme, bool desktop_dark) {
    // The match is case-sensitive: "Dark" falls through to the desktop's preference.
    if (theme && *theme == "dark") return true;
    if (theme && *theme == "light") return false;
    return desktop_dark;
}

std::unique_ptr<ShellApp> create_home_frame_app(GuiContext& ctx, const std::optional<std::string>& theme) {
    install_fonts(ctx.imgui());
    bool dark = settle_theme(theme, ctx.prefers_dark());
    apply_theme(ctx.imgui(), dark);
    return std::make_unique<HomeFrameApp>(dark);
}

}  // namespace qv::desktop
