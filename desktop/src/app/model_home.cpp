// The model home: a header card and one card of capability links per topic.
#include <imgui.h>

#include "app/pages.h"
#include "data/catalogue.h"
#include "ui/widgets.h"

namespace qv::desktop {

int topic_columns(float available) { return column_count(available, 360.0f, 3); }

// Draws nothing for an id the catalogue does not hold. m points into the catalogue rather than to
// a copy, so the entries must stay in place for the whole call.
void model_home(App& app, GuiContext& ctx, const Palette& p, std::string_view model_id) {
    const IndexModel* m = nullptr;
    for (const IndexModel& e : load_catalogue())
        if (e.id == model_id) m = &e;
    if (!m) return;
    std::size_t n = 0;
    for (const IndexTopic& t : m->topics) n += t.caps.size();

    float width = avail_width();
    app.drawn.push_back("model_header");
    begin_card(p, width);
    label(upper_case(m->field), FontFamily::Bold, 11.5f, p.muted);
    label(m->display, FontFamily::Bold, 26.0f, p.text);
    paragraph(m->summary, TextStyle::Body, p.muted);
    label(counted(n, "capability", "capabilities") + " in " + counted(m->topics.size(), "topic", "topics") +
              " \xc2\xb7 version " + m->version,
          TextStyle::Small, p.accent);
    end_card();

    // A click is remembered and acted on after the loop, when the ID stack is balanced again and
    // the cards are finished.
    std::optional<std::string> clicked;
    int cols = topic_columns(width);
    float gap = ImGui::GetStyle().ItemSpacing.x;
    float cw = column_width(width, cols, gap);
    ImGui::PushID("topics");
    // Seven topics in three columns give rows starting at 0, 3 and 6. The step is cols, so it must
    // be at least 1.
    for (std::size_t row = 0; row < m->topics.size(); row += cols) {
        for (int c = 0; c < cols && row + c < m->topics.size(); ++c) {
            const IndexTopic& t = m->topics[row + c];
            if (c > 0) ImGui::SameLine(0.0f, gap);
            // The topic's index keeps links apart when the same capability is listed under two
            // topics.
            ImGui::PushID(static_cast<int>(row + c));
            begin_region(cw);
            app.drawn.push_back("topic");
            begin_card(p, cw);
            label(t.name, FontFamily::Bold, 15.0f, p.text);
            space(2.0f);
            for (const CapTriple& cap : t.caps)
                if (link(cap.key.c_str(), cap.title, p.accent)) clicked = cap.key;
            end_card();
            end_region();
            ImGui::PopID();
        }
        space(6.0f);
    }
    ImGui::PopID();
    // The final true starts a computation as soon as the page opens.
    if (clicked) open_capability(app, ctx, model_id, *clicked, true);
}

}  // namespace qv::desktop
