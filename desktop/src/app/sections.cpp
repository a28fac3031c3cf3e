// The capability header ("Holds when"), the explanation and the figure cards.
#include <imgui.h>

#include <algorithm>

#include "app/pages.h"
#include "data/catalogue.h"
#include "math/formula_widgets.h"
#include "math/math_node.h"
#include "ui/text_fit.h"
#include "ui/widgets.h"

namespace qv::desktop {

// The bound belongs to the wider layout: 899 gives one column, 900 gives two.
int figure_columns(float available) { return available >= 900.0f ? 2 : 1; }

// Scales by width and keeps the proportions, never wider than the room available. A 1000 by 500
// texture wants a width of 800; with 600 available it becomes 600 by 300. A size of zero or less
// returns {0, 0} before the division by w.
std::pair<float, float> figure_display_size(float available, float w, float h) {
    if (w <= 0 || h <= 0) return {0, 0};
    float dw = std::min(available, 0.5f * w * 1.6f);
    return {dw, dw * h / w};
}

// With a null cd only the topic line and the title are drawn. The formula, purpose and conditions
// each appear only if there is something to show.
void conditions_section(std::string_view model_id, const CapData* cd, std::string_view title, std::string_view topic,
                        const Palette& p) {
    // The id stands in for the display name when the catalogue has no such model.
    std::string display(model_id);
    for (const IndexModel& m : load_catalogue())
        if (m.id == model_id) display = m.display;
    label(upper_case(display + " \xc2\xb7 " + std::string(topic)), FontFamily::Bold, 11.5f, p.muted);
    label(title, FontFamily::Bold, 24.0f, p.text, avail_width());
    if (!cd) return;
    if (!cd->eq.empty() || cd->math) {
        space(4.0f);
        FrameStyle fs;
        fs.fill = p.inset;
        fs.border = true;
        fs.border_colour = p.card_border;
        fs.left = fs.right = 14.0f;
        fs.top = fs.bottom = 10.0f;
        fs.radius = 8.0f;
        begin_frame(fs);
        formula_widget(cd->math ? &*cd->math : nullptr, cd->eq, p);
        end_frame();
    }
    if (!cd->purpose.empty()) {
        space(4.0f);
        paragraph(cd->purpose, TextStyle::Body, p.text);
    }
    if (!cd->conditions.empty()) {
        space(4.0f);
        section_label(p.muted, "Holds when");
        for (std::size_t i = 0; i < cd->conditions.size(); ++i) {
            // The tree stays null when cond_math is shorter than the conditions, holds a null
            // there, or fails the check. The condition's text is passed along in every case.
            const json::Value* tree = nullptr;
            if (i < cd->cond_math.size() && !cd->cond_math[i].is_null() && check_math_node(cd->cond_math[i]))
                tree = &cd->cond_math[i];
            // The index keeps the ImGui ids of two conditions with the same wording apart.
            ImGui::PushID(static_cast<int>(i));
            formula_label(cd->conditions[i], tree, p.text, p.accent);
            ImGui::PopID();
        }
    }
}

void explanation_section(const std::string& explanation) {
    // No palette is passed in, so the colour comes from the current ImGui style. Adding 0.5 rounds
    // to the nearest byte instead of cutting off: 0.5 becomes 128.
    ImVec4 tc = ImGui::GetStyle().Colors[ImGuiCol_Text];
    Rgba8 text{static_cast<std::uint8_t>(tc.x * 255 + 0.5f), static_cast<std::uint8_t>(tc.y * 255 + 0.5f),
               static_cast<std::uint8_t>(tc.z * 255 + 0.5f), 255};
    label("What this means", FontFamily::Bold, 17.0f, text);
    // A list of a thousand values reads as its first few and their count.
    paragraph(shorten_number_lists(explanation), TextStyle::Body, text);
}

namespace {

// A missing texture puts a message in the image's place; the title and caption are drawn all the
// same.
void figure_card(const FigureTexture& f, const Palette& p) {
    label(f.figure.title, FontFamily::Bold, 15.0f, p.text, avail_width());
    if (!f.texture) {
        paragraph("This figure could not be drawn.", TextStyle::Body, p.error);
    } else {
        auto [w, h] = figure_display_size(avail_width(), static_cast<float>(f.texture->width()),
                                          static_cast<float>(f.texture->height()));
        ImGui::Image(f.texture->id(), ImVec2(w, h), ImVec2(0, 0), ImVec2(1, 1));
    }
    if (!f.figure.caption.empty()) paragraph(f.figure.caption, TextStyle::Small, p.muted);
}

}  // namespace

// Draws one row: each card after the first goes on the same line, so a longer span would not wrap.
// The card width follows from the column count, not from row.size(), so a single figure in a
// two-column layout still gets one column's width.
void figures_section(std::span<const FigureTexture> row, const Palette& p, float width) {
    int cols = figure_columns(width);
    float gap = ImGui::GetStyle().ItemSpacing.x;
    float cw = column_width(width, cols, gap);
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) ImGui::SameLine(0.0f, gap);
        ImGui::PushID(static_cast<int>(i));
        begin_region(cw);
        begin_card(p, cw);
        figure_card(row[i], p);
        end_card();
        end_region();
        ImGui::PopID();
    }
}

}  // namespace qv::desktop
