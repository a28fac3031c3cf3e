// The search side panel: the search box, the ranked results while it holds
// text, and the model browser (overview link and topic sections) while it
// is empty.
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "app/pages.h"
#include "data/catalogue.h"
#include "ui/text_fit.h"
#include "ui/widgets.h"

namespace qv::desktop {

namespace {

constexpr std::size_t kSearchLimit = 60;

void search_result_row(const SearchHit& hit, const Palette& p) {
    float wrap = avail_width();
    label(hit.title, TextStyle::Body, p.text, wrap);
    label(hit.model_name + " \xc2\xb7 " + hit.topic, TextStyle::Small, p.muted, wrap);
}

// Draws the results; returns the hit clicked, if any.
std::optional<CapRef> result_rows(App& app, const std::vector<SearchHit>& hits, const Palette& p) {
    std::optional<CapRef> clicked;
    Rgba8 highlight = straight_from_premultiplied(scale_premultiplied(p.accent, app.dark ? 0.22f : 0.10f));
    ImGui::PushID("results");
    for (std::size_t i = 0; i < hits.size(); ++i) {
        ImGui::PushID(static_cast<int>(i));
        FrameStyle fs;
        fs.left = fs.right = 8.0f;
        fs.top = fs.bottom = 5.0f;
        fs.radius = 6.0f;
        if (i == app.search_selected) fs.fill = highlight;
        ImVec2 a, b;
        begin_frame(fs);
        search_result_row(hits[i], p);
        end_frame(&a, &b);
        ImGui::SetCursorScreenPos(a);
        if (ImGui::InvisibleButton("row", ImVec2(b.x - a.x, b.y - a.y))) clicked = CapRef{std::string(hits[i].model), hits[i].key};
        if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        if (hits.size() > 1 && i == app.search_selected) {
            // Keep the highlighted row in view with the least movement.
            ImGuiWindow* w = ImGui::GetCurrentWindow();
            float top = w->InnerRect.Min.y, bottom = w->InnerRect.Max.y;
            if (a.y < top)
                ImGui::SetScrollFromPosY(a.y - w->Pos.y, 0.0f);
            else if (b.y > bottom)
                ImGui::SetScrollFromPosY(b.y - w->Pos.y, 1.0f);
        }
        ImGui::PopID();
    }
    ImGui::PopID();
    return clicked;
}

struct BrowserClicks {
    std::optional<CapRef> open;
    bool overview = false;
};

void topic_caps(App& app, const IndexModel& m, const IndexTopic& t, const std::optional<CapRef>& open_cap,
                const std::optional<CapRef>& reveal, BrowserClicks& clicks) {
    ImFont* font = font_for(FontFamily::Proportional, 13.5f);
    for (const CapTriple& c : t.caps) {
        bool selected = open_cap && open_cap->first == m.id && open_cap->second == c.key;
        ImGui::PushFont(font);
        ImGui::PushID(c.key.c_str());
        // A title too long for the panel ends in "…" at a word's end, and
        // reads whole on hover.
        const float room = ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x;
        const std::string shown = fit_with_ellipsis(c.title, room, [](std::string_view t) {
            return ImGui::CalcTextSize(t.data(), t.data() + t.size()).x;
        });
        note_text(shown);
        std::string text = shown + "##cap";
        if (ImGui::Selectable(text.c_str(), selected)) clicks.open = CapRef{m.id, c.key};
        if (shown != c.title) {
            hover_text(c.title);
            app.shortened.push_back(c.title);
        }
        if (selected && reveal) ImGui::SetScrollHereY(0.5f);
        ImGui::PopID();
        ImGui::PopFont();
    }
}

void topic_list(App& app, const IndexModel& m, const std::optional<CapRef>& open_cap, const std::optional<CapRef>& reveal,
                const Palette& p, BrowserClicks& clicks) {
    std::size_t n = 0;
    for (const IndexTopic& t : m.topics) n += t.caps.size();
    std::string overview = "Overview \xc2\xb7 " + counted(n, "capability", "capabilities");
    if (link("overview", overview, p.accent)) clicks.overview = true;
    space(4.0f);
    ImFont* font = font_for(FontFamily::Proportional, 13.5f);
    for (const IndexTopic& t : m.topics) {
        bool listed = false;
        if (reveal && reveal->first == m.id)
            for (const CapTriple& c : t.caps)
                if (c.key == reveal->second) listed = true;
        if (listed) ImGui::SetNextItemOpen(true);
        std::string id = t.name + "##" + m.id + "/" + t.name;
        ImGui::PushFont(font);
        ImGui::PushStyleColor(ImGuiCol_Text, to_vec4(p.muted));
        bool open = ImGui::TreeNodeEx(id.c_str(), ImGuiTreeNodeFlags_NoTreePushOnOpen | ImGuiTreeNodeFlags_SpanAvailWidth);
        ImGui::PopStyleColor();
        ImGui::PopFont();
        if (open) {
            // The capabilities line up with their topic's name, not its arrow.
            ImGui::PushFont(font);
            const float indent = ImGui::GetTreeNodeToLabelSpacing();
            ImGui::PopFont();
            ImGui::Indent(indent);
            topic_caps(app, m, t, open_cap, reveal, clicks);
            ImGui::Unindent(indent);
        }
    }
}

void model_browser(App& app, GuiContext& ctx, const Palette& p) {
    std::optional<CapRef> reveal = std::move(app.last_opened);
    app.last_opened.reset();
    std::optional<CapRef> open_cap;
    if (const CapabilityPage* pg = app.page()) open_cap = CapRef{pg->form.model_id, pg->key};
    BrowserClicks clicks;
    const auto& catalogue = load_catalogue();
    std::vector<std::string> fields;
    for (const IndexModel& m : catalogue)
        if (std::find(fields.begin(), fields.end(), m.field) == fields.end()) fields.push_back(m.field);
    for (const std::string& field : fields)
        for (const IndexModel& m : catalogue)
            if (m.field == field && m.id == kModelId) topic_list(app, m, open_cap, reveal, p, clicks);
    if (clicks.open) {
        open_capability(app, ctx, clicks.open->first, clicks.open->second, true);
        app.last_opened.reset();
    }
    if (clicks.overview) {
        app.view = ViewModelHome{std::string(kModelId)};
        app.scroll_to_top = true;
    }
}

void search_results(App& app, GuiContext& ctx, const std::vector<SearchHit>& hits, const Palette& p) {
    if (trim(app.search_text).empty()) {
        app.drawn.push_back("browser");
        model_browser(app, ctx, p);
        return;
    }
    if (hits.empty()) {
        app.drawn.push_back("nothing");
        label("Nothing matches. Try fewer or shorter words.", TextStyle::Body, p.muted, avail_width());
        return;
    }
    app.drawn.push_back("results");
    if (auto clicked = result_rows(app, hits, p)) open_capability(app, ctx, clicked->first, clicked->second, true);
}

}  // namespace

void search_panel(App& app, GuiContext& ctx, const Palette& p) {
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8.0f, 5.0f));
    ImGui::SetNextItemWidth(-1.0f);
    if (app.focus_search) {
        ImGui::SetKeyboardFocusHere();
        app.focus_search = false;
    }
    // Esc and Enter end the field's editing inside the call, so whether the
    // box held the focus is read before it.
    bool focused = ImGui::GetActiveID() == ImGui::GetID("##search");
    bool changed = ImGui::InputTextWithHint("##search", "Search this model  (Ctrl+K)", &app.search_text);
    note_text(app.search_text);
    focused = focused || ImGui::IsItemActive();
    bool entered = enter_ended_edit();
    ImGui::PopStyleVar();
    if (changed) app.search_selected = 0;
    std::vector<SearchHit> hits = search_model(app.search_text, kSearchLimit);
    if (focused) {
        if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_DownArrow)) && app.search_selected + 1 < hits.size())
            ++app.search_selected;
        if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_UpArrow)) && app.search_selected > 0)
            --app.search_selected;
        if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) {
            // The box lets go of its own copy of the text, and takes the
            // cursor back in the next frame: the next query goes there. The
            // focus is asked for now, of the box just drawn, so that it is
            // the box's again in the very next frame, with what is typed then.
            app.search_text.clear();
            if (ImGui::IsItemActive()) ImGui::ClearActiveID();
            ImGui::SetKeyboardFocusHere(-1);
            hits.clear();
        }
    }
    if (entered && app.search_selected < hits.size()) {
        // Enter opens the result and leaves the cursor in the box, where Esc
        // or more typing still go (asked for before any other item is drawn).
        ImGui::SetKeyboardFocusHere(-1);
        open_capability(app, ctx, hits[app.search_selected].model, hits[app.search_selected].key, true);
    }
    space(6.0f);
    ImGui::BeginChild("search_scroll", ImVec2(0, 0), false);
    search_results(app, ctx, hits, p);
    ImGui::EndChild();
}

}  // namespace qv::desktop
