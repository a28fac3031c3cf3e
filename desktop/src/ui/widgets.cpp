#include "ui/widgets.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <vector>

namespace qv::desktop {

namespace {

constexpr float kCardMargin = 16.0f;
constexpr float kCardRadius = 10.0f;
constexpr float kCardGap = 10.0f;

struct OpenCard {
    ImVec2 start;
    float width;
    ImU32 fill, border;
};

std::vector<OpenCard>& open_cards() {
    static thread_local std::vector<OpenCard> cards;
    return cards;
}

}  // namespace

void begin_panel(const char* id, float x, float y, float width, float height, Rgba8 fill,
                 const Rgba8* border, Margins margins) {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(ImVec2(vp->WorkPos.x + x, vp->WorkPos.y + y));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, to_vec4(fill));
    ImGui::PushStyleColor(ImGuiCol_Border, to_vec4(border ? *border : Rgba8{0, 0, 0, 0}));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, border ? 1.0f : 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(margins.x, margins.y));
    ImGui::Begin(id, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(2);
}

void end_panel() { ImGui::End(); }

void begin_card(const Palette& palette, float width) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->ChannelsSplit(2);
    dl->ChannelsSetCurrent(1);
    ImVec2 start = ImGui::GetCursorScreenPos();
    open_cards().push_back({start, width, palette.card.packed(), palette.card_border.packed()});
    ImGui::SetCursorScreenPos(ImVec2(start.x + kCardMargin, start.y + kCardMargin));
    ImGui::BeginGroup();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 2 * kCardMargin);
}

void end_card() {
    ImGui::PopTextWrapPos();
    ImGui::EndGroup();
    OpenCard card = open_cards().back();
    open_cards().pop_back();
    ImVec2 end(card.start.x + card.width, ImGui::GetItemRectMax().y + kCardMargin);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->ChannelsSetCurrent(0);
    dl->AddRectFilled(card.start, end, card.fill, kCardRadius);
    dl->AddRect(card.start, end, card.border, kCardRadius, 0, 1.0f);
    dl->ChannelsMerge();
    ImGui::SetCursorScreenPos(card.start);
    ImGui::Dummy(ImVec2(card.width, end.y - card.start.y));
    ImGui::Dummy(ImVec2(0.0f, kCardGap - ImGui::GetStyle().ItemSpacing.y));
}

void label(std::string_view text, FontFamily family, float size, Rgba8 colour, float wrap) {
    ImFont* font = font_for(family, size);
    if (font) ImGui::PushFont(font);
    // A font baked at another size is drawn scaled to the asked size.
    float scale = font && font->FontSize > 0.0f ? size / font->FontSize : 1.0f;
    ImGui::SetWindowFontScale(scale);
    ImGui::PushStyleColor(ImGuiCol_Text, to_vec4(colour));
    if (wrap > 0.0f) ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + wrap);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    if (wrap > 0.0f) ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::SetWindowFontScale(1.0f);
    if (font) ImGui::PopFont();
}

void label(std::string_view text, TextStyle style, Rgba8 colour, float wrap) {
    TextStyleSpec spec = text_style_spec(style);
    label(text, spec.family, spec.size, colour, wrap);
}

}  // namespace qv::desktop
