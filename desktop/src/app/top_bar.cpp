// The top bar (brand word, ask box, About, theme switch) and the About window.
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <optional>

#include "app/pages.h"
#include "data/catalogue.h"
#include "data/program_names.h"
#include "lookup/question_reader.h"
#include "ui/widgets.h"

namespace qv::desktop {

// Works from the last digit, puts a comma before every further group of three, then reverses the
// result. 1234567 is built as "765,432,1" and returned as "1,234,567". The test for count > 0
// keeps a comma from coming first.
std::string about_number(std::uint64_t n) {
    std::string digits = std::to_string(n);
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0) out.push_back(',');
        out.push_back(*it);
        ++count;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// Only exactly 1 takes the singular, so 0 reads "0 capabilities".
std::string counted(std::uint64_t n, std::string_view one, std::string_view other) {
    return about_number(n) + " " + std::string(n == 1 ? one : other);
}

// A catalogue of one model names its topics and version; any other size, zero included, gives the
// count of models and the total of capabilities.
std::string about_model_line(const std::vector<IndexModel>& catalogue) {
    std::uint64_t n = 0;
    for (const IndexModel& m : catalogue)
        for (const IndexTopic& t : m.topics) n += t.caps.size();
    if (catalogue.size() == 1)
        return counted(n, "capability", "capabilities") + " in " +
               counted(catalogue[0].topics.size(), "topic", "topics") + " (model version " + catalogue[0].version +
               ").";
    return counted(catalogue.size(), "model", "models") + ", " + counted(n, "capability", "capabilities") + ".";
}

const std::string& ask_example() {
    // The shortest worked question fits the box best; each is one of the
    // model's documented questions, so the reader answers it.
    static const std::string example = [] {
        // Runs once, on the first call; later calls return the stored text. Length is counted in
        // bytes, and on a tie the earlier question stays. Without an index or any documented
        // question the result is empty, and ask_hint then drops the example.
        std::string best;
        const ModelIndex* index = load_model_index(kModelId);
        for (const IndexModel& m : load_catalogue()) {
            if (m.id != kModelId || !index) continue;
            for (const IndexTopic& t : m.topics)
                for (const CapTriple& c : t.caps)
                    if (const CapData* cd = index->find_cap(c.key); cd && !cd->question.empty())
                        if (best.empty() || cd->question.size() < best.size()) best = cd->question;
        }
        return best;
    }();
    return example;
}

std::string ask_hint() {
    const std::string& example = ask_example();
    return example.empty() ? std::string("Ask in words") : "Ask in words, e.g. " + example;
}

namespace {

// The keys by which the text box pastes: Ctrl+V, or Shift+Insert.
bool pastes_now() {
    // Each shortcut counts only with the other modifiers up, so Ctrl+Shift+V is not taken for a
    // paste.
    const ImGuiIO& io = ImGui::GetIO();
    if (io.KeyCtrl && !io.KeyShift && !io.KeyAlt && !io.KeySuper) return ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_V));
    return io.KeyShift && !io.KeyCtrl && !io.KeyAlt && !io.KeySuper &&
           ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Insert));
}

}  // namespace

// Draws the bar from left to right and acts on clicks at once. Going home also drops the reading,
// so the cards of the last question do not outlive the view.
void top_bar(App& app, GuiContext& ctx, Rgba8 accent) {
    ButtonLook brand;
    brand.family = FontFamily::Bold;
    brand.size = 19.0f;
    brand.text = accent;
    brand.frameless = true;
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0.0f, 2.0f));
    // The brand is raised by 2 to make up for its frame padding of 2; y0 is set again after
    // SameLine so that the ask box starts at the bar's own height.
    float y0 = ImGui::GetCursorPosY();
    ImGui::SetCursorPosY(y0 - 2.0f);
    bool home = button("QOVARN", brand);
    ImGui::PopStyleVar();
    hover_text("Home");
    if (home) {
        app.view = ViewHome{};
        app.reading.reset();
    }
    ImGui::SameLine(0.0f, 10.0f);
    ImGui::SetCursorPosY(y0);
    float avail = ImGui::GetContentRegionAvail().x;
    // Leaves room for the buttons on the right. With 600 available the box is 410 - 70 = 340 wide;
    // in a narrow window it stops shrinking at 160 - 70 = 90.
    float width = std::max(avail - 190.0f, 160.0f) - 70.0f;
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8.0f, 5.0f));
    ImGui::SetNextItemWidth(width);
    // The one-line box drops the line breaks and tabs of a paste, which would
    // glue a pasted column "12, 15" into 1215: the clipboard is laid out on one
    // line for the paste, and given back as it was right after.
    std::optional<std::string> clipboard;
    // This has to come before the input call, because the box reads the clipboard inside it. A
    // clipboard without line breaks or tabs is left alone.
    if (ImGui::GetActiveID() == ImGui::GetID("##ask") && pastes_now()) {
        const char* clip = ImGui::GetClipboardText();
        const std::string_view text = clip ? std::string_view(clip) : std::string_view();
        if (text.find_first_of("\n\t") != std::string_view::npos) {
            // The original is copied before the clipboard is overwritten, since clip points to
            // memory that this function does not own.
            clipboard.emplace(text);
            ImGui::SetClipboardText(pasted_on_one_line(text).c_str());
        }
    }
    ImGui::InputTextWithHint("##ask", ask_hint().c_str(), &app.ask_text);
    if (clipboard) ImGui::SetClipboardText(clipboard->c_str());
    note_text(app.ask_text);  // what is typed shows in every script the faces hold
    // Asks about the item just drawn, so it must stay directly after the input box. Enter and the
    // button set the same flag, which leads to a single ask_question call per frame.
    bool ask = enter_ended_edit();
    ImGui::PopStyleVar();
    ImGui::SameLine();
    if (button("Ask", ButtonLook{}, !trim(app.ask_text).empty())) ask = true;
    if (ask) ask_question(app, ctx);
    ImGui::SameLine();
    theme_and_about(app, ctx);
}

// The theme button names the theme it switches to, not the current one.
void theme_and_about(App& app, GuiContext& ctx) {
    // The two buttons sit at the right end of the bar.
    const char* theme_text = app.dark ? "\xe2\x98\x80 Light" : "\xe2\x98\xbe Dark";
    ImGuiStyle& st = ImGui::GetStyle();
    float w_about = ImGui::CalcTextSize("About").x + 2 * st.FramePadding.x;
    float w_theme = ImGui::CalcTextSize(theme_text).x + 2 * st.FramePadding.x;
    float right = ImGui::GetWindowContentRegionMax().x;
    float x = right - w_about - w_theme - st.ItemSpacing.x;
    // In a narrow window the computed place would lie over the ask controls; the buttons then
    // simply follow them.
    if (x > ImGui::GetCursorPosX()) ImGui::SetCursorPosX(x);
    if (button("About", ButtonLook{})) app.about_open = true;
    ImGui::SameLine();
    if (button(theme_text, ButtonLook{})) switch_theme(app, ctx);
    hover_text("Switch theme");
}

void about_window(Rgba8 muted, Rgba8 accent, float wrap) {
    const auto& catalogue = load_catalogue();
    label(window_title(), FontFamily::Bold, 24.0f, accent);
    ImVec4 tc = ImGui::GetStyle().Colors[ImGuiCol_Text];
    Rgba8 text{static_cast<std::uint8_t>(tc.x * 255 + 0.5f), static_cast<std::uint8_t>(tc.y * 255 + 0.5f),
               static_cast<std::uint8_t>(tc.z * 255 + 0.5f), 255};
    ImGui::TextUnformatted("Version 1.2.0");
    // ImGui takes the wrap position as an x in the window, not as a width, so the cursor's x is
    // added. The labels further down get the width itself.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + wrap);
    text_unformatted(about_model_line(catalogue));
    space(6.0f);
    text_unformatted("Everything is computed on this computer. The app makes no network connection.");
    ImGui::PopTextWrapPos();
    space(6.0f);
    label("Keyboard: Ctrl+K search \xc2\xb7 Enter compute \xc2\xb7 \xe2\x86\x91 \xe2\x86\x93 choose a search result "
          "\xc2\xb7 Esc clear the search",
          TextStyle::Small, text, wrap);
    space(6.0f);
    label("Questions and reports: the QOVARN project.", TextStyle::Small, text, wrap);
    label("\xc2\xa9 The QOVARN authors. Fonts: DejaVu (Bitstream Vera licence).", TextStyle::Small, muted, wrap);
}

}  // namespace qv::desktop
