// The page body: the not-read notice, then the home pages or the capability
// page with its reading card, header, input form, answer, explanation and
// figures.
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <cmath>

#include "app/pages.h"
#include "ui/widgets.h"

namespace qv::desktop {

namespace {

constexpr Rgba8 kComputeFill = rgb_hex(0xe0306f);
constexpr Rgba8 kWhite = rgb_hex(0xffffff);

// Clicks and Enter presses are gathered here while the page draws. capability_page acts on them as
// its last steps, because opening another capability destroys the page the sections are still
// reading.
struct PageRequests {
    bool compute = false;
    bool reset = false;
    std::optional<CapRef> chosen;
    // Where the input boxes were drawn and which holds the focus, for the
    // state the scenarios read.
    std::vector<std::pair<std::string, std::pair<float, float>>> spots;
    // Symbol of the value box being edited. Unit boxes and drop-down lists do not set it.
    std::string focused;
};

// Stores the centre of the item drawn last, so it has to follow that item directly. Corners (100,
// 40) and (180, 70) give (140, 55).
void note_spot(std::string name, PageRequests& req) {
    ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    req.spots.push_back({std::move(name), {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}});
}

std::string row_text(const FormInput& in) { return in.symbol + " \xe2\x80\x94 " + in.meaning; }

// Writes the choice to form.target. inputs_section calls this before it lists the visible inputs,
// so the chosen quantity loses its box in the same frame and the previous one gets its box back.
void find_selector(CapabilityForm& form, const Palette& p) {
    label("Find", FontFamily::Bold, 14.5f, p.text);
    ImGui::SameLine();
    std::string closed;
    if (form.target) {
        // The bare symbol is the fallback when no input carries the target's symbol.
        closed = *form.target;
        for (const FormInput& in : form.inputs)
            if (in.symbol == *form.target) closed = row_text(in);
    }
    ImGui::SetNextItemWidth(std::min(avail_width() - 8.0f, 460.0f));
    std::string id = "##find_" + form.key;
    if (ImGui::BeginCombo(id.c_str(), closed.c_str())) {
        for (const FormInput& in : form.inputs) {
            bool sel = form.target && *form.target == in.symbol;
            if (ImGui::Selectable(row_text(in).c_str(), sel) && !sel) form.target = in.symbol;
        }
        ImGui::EndCombo();
    }
}

// An optional input gets the placeholder as a first row that empties the value again. A required
// one has no such row, so its value can be changed here but not blanked. Picking a row does not
// ask for a computation.
void choice_combo(FormInput& in, std::size_t index, float width, const std::vector<std::string>& choices) {
    const char* placeholder = in.required ? "\xe2\x80\x94 choose \xe2\x80\x94" : "\xe2\x80\x94 default \xe2\x80\x94";
    std::string closed = in.value.empty() ? placeholder : in.value;
    ImGui::SetNextItemWidth(width);
    std::string id = "##choice_" + std::to_string(index) + "_" + in.symbol;
    if (ImGui::BeginCombo(id.c_str(), closed.c_str())) {
        if (!in.required && ImGui::Selectable(placeholder, in.value.empty())) in.value.clear();
        for (const std::string& c : choices)
            if (ImGui::Selectable(c.c_str(), in.value == c)) in.value = c;
        ImGui::EndCombo();
    }
}

void input_widget(FormInput& in, std::size_t index, const std::optional<std::string>& focus,
                  const std::optional<std::string>& wanted, const Palette& p, PageRequests& req) {
    // An empty unit or "1" gets no unit box. apply_reading makes the same test before it writes
    // value_unit, so the two must stay in step.
    bool unit_box = !in.unit.empty() && in.unit != "1";
    float u = unit_box ? 96.0f : 0.0f;
    // Leaves room for the 84-point unit box and its 8-point gap. With 330 points free, w is 330 -
    // 96 - 8 = 226 and the pair ends 12 points short of the edge; below 164 points the floor of 60
    // applies.
    float w = std::max(avail_width() - u - 8.0f, 60.0f);
    ImGui::PushID(static_cast<int>(index));
    if (in.type == "boolean") {
        choice_combo(in, index, w, {"true", "false"});
    } else if (in.type == "choice") {
        choice_combo(in, index, w, in.choices);
    } else {
        const char* hint = in.type == "vector"   ? "e.g. 1, 2, 3"
                           : in.type == "matrix" ? "e.g. [[1, 2], [3, 4]]"
                           : in.required         ? ""
                                                 : "leave empty for the default";
        // ImGui gives the focus to the next widget, so this has to stand before the text box.
        // Boolean and choice inputs ignore the focus request.
        if (focus && *focus == in.symbol) ImGui::SetKeyboardFocusHere();
        ImGui::SetNextItemWidth(w);
        ImGui::InputTextWithHint("##value", hint, &in.value);
        note_text(in.value);
        // The spot, the active test and the outline all refer to the last item, so no other widget
        // may be drawn between them and the text box.
        note_spot(in.symbol, req);
        if (ImGui::IsItemActive()) req.focused = in.symbol;
        // The box an answer asked to be filled is outlined until it is.
        if (wanted && *wanted == in.symbol && trim(in.value).empty())
            ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), p.error.packed(),
                                                ImGui::GetStyle().FrameRounding, 0, 2.0f);
        if (enter_ended_edit()) req.compute = true;
    }
    if (unit_box) {
        ImGui::SameLine(0.0f, 8.0f);
        ImGui::SetNextItemWidth(84.0f);
        ImGui::InputText("##unit", &in.value_unit);
        note_text(in.value_unit);
        if (enter_ended_edit()) req.compute = true;
        hover_text("Unit (any unit of the same kind, e.g. " + in.unit + ")");
    }
    ImGui::PopID();
}

void input_label(const FormInput& in, const Palette& p) {
    std::vector<RichRun> runs = {
        {in.symbol + "  ", FontFamily::Monospace, 14.0f, p.accent},
        {in.meaning + (in.required ? "" : " (optional)"), FontFamily::Proportional, 12.0f, p.muted},
    };
    rich_text("label", runs);
}

void compute_buttons(const CapabilityPage& page, const Palette& p, PageRequests& req) {
    ButtonLook compute;
    compute.fill = kComputeFill;
    compute.text = kWhite;
    compute.family = FontFamily::Bold;
    compute.size = 14.0f;
    compute.min_width = 110.0f;
    compute.min_height = 30.0f;
    // Compute is disabled during a run while Reset stays usable, since start_compute gives the new
    // run a number of its own.
    if (button("Compute", compute, !page.busy)) req.compute = true;
    note_spot("#compute", req);
    hover_text("Enter");
    ButtonLook reset;
    reset.min_width = 80.0f;
    reset.min_height = 30.0f;
    wrap_next(80.0f);
    if (button("Reset", reset)) req.reset = true;
    note_spot("#reset", req);
    hover_text("Back to the worked example");
    if (page.busy) {
        wrap_next(kInteractHeight);
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 2.0f);
        spinner(kInteractHeight, p.accent);
    }
    const char* offline = "Runs on this computer, offline.";
    ImFont* small = text_style_font(TextStyle::Small);
    // The line is measured before it is drawn because wrap_next takes the width in advance; 200
    // points is the estimate when the font is absent.
    float tw = small ? small->CalcTextSizeA(12.0f, FLT_MAX, 0, offline).x : 200.0f;
    wrap_next(tw);
    // Beside the buttons ImGui already lowers text by their frame padding;
    // 4 more centre the small line on the 30-point buttons.
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 4.0f);
    label(offline, TextStyle::Small, p.muted);
}

// The help line above the inputs says where their values came from.
std::string form_help(const CapabilityForm& form, FormSource source) {
    // A form with a choice of target gets this line whatever the source of its values.
    if (form.offers_find)
        return "Choose the quantity to find, fill in the others (any unit of the right kind), then press Compute.";
    switch (source) {
    case FormSource::Question:
        return "Fill in the inputs (filled from your question), then press Compute.";
    case FormSource::Kept:
        return "Fill in the inputs (as you left them; Reset brings back the worked example), then press Compute.";
    case FormSource::Example:
        break;
    }
    return "Fill in the inputs (prefilled with a worked example), then press Compute.";
}

void inputs_section(CapabilityPage& page, const std::optional<std::string>& focus, const Palette& p,
                    PageRequests& req) {
    CapabilityForm& form = page.form;
    label("Compute", FontFamily::Bold, 17.0f, p.text);
    paragraph(form_help(form, page.source), TextStyle::Body, p.muted);
    space(6.0f);
    if (form.offers_find) {
        find_selector(form, p);
        space(4.0f);
    }
    // Holds positions in form.inputs, leaving out the target because it is the unknown. With
    // inputs a, b, c and target b it is {0, 2}; b keeps its stored value unseen.
    std::vector<std::size_t> visible;
    for (std::size_t i = 0; i < form.inputs.size(); ++i)
        if (!form.target || form.inputs[i].symbol != *form.target) visible.push_back(i);
    float avail = avail_width();
    int cols = input_columns(avail);
    float gap = ImGui::GetStyle().ItemSpacing.x;
    float cw = column_width(avail, cols, gap);
    // Each column starts at its own place; after an editor narrower than its
    // column, the next would otherwise start early.
    const float left = ImGui::GetCursorScreenPos().x;
    // Seven visible inputs in three columns give rows starting at 0, 3 and 6, the last with one
    // box. cols must be at least 1 or the loop would not advance.
    for (std::size_t row = 0; row < visible.size(); row += cols) {
        for (int c = 0; c < cols && row + c < visible.size(); ++c) {
            std::size_t i = visible[row + c];
            if (c > 0) {
                // SameLine brings the cursor back to the row's height, after which its x alone is
                // replaced.
                ImGui::SameLine(0.0f, 0.0f);
                ImGui::SetCursorScreenPos(
                    ImVec2(left + static_cast<float>(c) * (cw + gap), ImGui::GetCursorScreenPos().y));
            }
            // The ID follows the input, not its place in the grid, so a box keeps its ImGui state
            // when a new target shifts the others.
            ImGui::PushID(static_cast<int>(i));
            begin_region(cw);
            input_label(form.inputs[i], p);
            input_widget(form.inputs[i], i, focus, page.wanted_input, p, req);
            end_region();
            ImGui::PopID();
        }
        space(4.0f);
    }
    space(6.0f);
    compute_buttons(page, p, req);
}

// Compares text, not numbers, so "1" and "1.0" differ. The sizes are checked first because the
// loop indexes both lists by a's length.
bool same_values(const CapabilityForm& a, const CapabilityForm& b) {
    if (a.target != b.target || a.inputs.size() != b.inputs.size()) return false;
    for (std::size_t i = 0; i < a.inputs.size(); ++i)
        if (a.inputs[i].value != b.inputs[i].value || a.inputs[i].value_unit != b.inputs[i].value_unit) return false;
    return true;
}

// The target counts too: example values with another quantity chosen to find are not the worked
// example.
bool at_worked_example(const CapabilityForm& form) {
    if (form.target != form.default_target) return false;
    for (const FormInput& in : form.inputs)
        if (in.value != in.example_value || in.value_unit != in.example_unit) return false;
    return true;
}

// A form that differs from its worked example is kept for the next visit;
// one back at the example (Reset) is not.
void keep_form(App& app, const CapabilityPage& page) {
    auto kept = app.kept_forms.find(page.key);
    if (at_worked_example(page.form)) {
        if (kept != app.kept_forms.end()) app.kept_forms.erase(kept);
    } else if (kept == app.kept_forms.end()) {
        app.kept_forms.emplace(page.key, page.form);
    } else if (!same_values(kept->second, page.form)) {
        // Reached just when the stored copy differs, which spares copying the form in frames
        // without an edit.
        kept->second = page.form;
    }
}

// What the reading card warns of on the reader's own capability, until the
// page is computed from its form: a missing value in the form's terms.
std::string reading_warning(const Routed& r, const CapabilityPage& page) {
    if (r.has_answer || page.last_outcome || page.busy) return {};
    std::string words;
    // Two needs found in the form give "The question does not give every value. Enter A. Enter
    // B.", with A and B worded by wanted_input_text. Symbols the form lacks are skipped, and if
    // none is found the reader's own message is used.
    for (const std::string& symbol : r.needs)
        for (const FormInput& in : page.form.inputs)
            if (in.symbol == symbol) words += (words.empty() ? "Enter " : " Enter ") + wanted_input_text(in) + ".";
    if (words.empty()) return r.message;
    return "The question does not give every value. " + words;
}

}  // namespace

// Compares the request the form would make now with the text of the one that was answered, so
// putting the old value back makes the answer current without a new run. A page with no outcome or
// no recorded request is not out of date.
bool answer_out_of_date(const CapabilityPage& page) {
    return page.last_outcome && page.answered_request &&
           write_compute_request(compute_request(page.form)).text != *page.answered_request;
}

int input_columns(float available) { return column_count(available, 330.0f, 3); }

// app.page() must not be null here; page_body tests it before calling.
void capability_page(App& app, GuiContext& ctx, const Palette& p, float width) {
    CapabilityPage& page = *app.page();
    std::optional<std::string> focus = std::move(app.focus_input);
    // Moving from an optional leaves it engaged, so this reset is what limits the focus to one
    // frame. Without it the box would take the focus back in the next one.
    app.focus_input.reset();
    std::optional<Routed> reading = app.reading;
    PageRequests req;

    std::string model_id = page.form.model_id;
    // app.reading can outlive the page it was applied to, so the card also depends on reading_for,
    // which open_capability clears and apply_reading sets again.
    if (reading && app.reading_for && app.reading_for->first == model_id && app.reading_for->second == page.key) {
        bool own = reading->hit.model == model_id && reading->hit.key == page.key;
        bool alternative = false;
        for (const SearchHit& h : reading->alternatives)
            if (h.model == model_id && h.key == page.key) alternative = true;
        if (own || alternative) {
            app.drawn.push_back("reading");
            begin_card(p, width);
            // The needs and the message concern the reader's own capability, so an alternative
            // gets no warning.
            const std::string warning = own ? reading_warning(*reading, page) : std::string();
            if (!warning.empty()) app.drawn.push_back("reading_warning");
            req.chosen = reading_card(*reading, model_id, page.key, page.title, app.asked, warning, p);
            end_card();
        }
    }

    app.drawn.push_back("header");
    begin_card(p, width);
    conditions_section(model_id, page.cap_data, page.title, page.topic, p);
    end_card();

    app.drawn.push_back("inputs");
    begin_card(p, width);
    inputs_section(page, focus, p, req);
    end_card();

    // An answer whose inputs have since changed is veiled, from below the
    // line that says so to the end of its figures.
    const bool out_of_date = answer_out_of_date(page);
    std::optional<ImVec2> veil_from;
    float answer_top = 0.0f, answer_bottom = 0.0f, card_left = 0.0f;
    if (page.last_outcome) {
        app.drawn.push_back(page.last_outcome->solved ? "answer" : "not_computed");
        answer_top = ImGui::GetCursorScreenPos().y;
        card_left = ImGui::GetCursorScreenPos().x;
        begin_card(p, width);
        if (out_of_date) {
            app.drawn.push_back("out_of_date");
            if (!page.busy) label("Inputs changed: press Compute", FontFamily::Bold, 14.5f, p.accent);
            // Taken below the notice so that line stays clear. During a run the notice is left out
            // but the veil remains.
            veil_from = ImGui::GetCursorScreenPos();
        }
        answer_section(*page.last_outcome, p, app);
        end_card();
        answer_bottom = ImGui::GetItemRectMax().y;
        if (page.last_outcome->solved && page.last_outcome->explanation) {
            app.drawn.push_back("explanation");
            begin_card(p, width);
            explanation_section(*page.last_outcome->explanation);
            end_card();
        }
    }

    if (!page.figures.empty()) {
        section_label(p.muted, "Figures for these inputs");
        int cols = figure_columns(width);
        for (std::size_t i = 0; i < page.figures.size(); i += cols) {
            // Five figures in two columns are drawn as slices of 2, 2 and 1.
            std::size_t n = std::min<std::size_t>(cols, page.figures.size() - i);
            ImGui::PushID(static_cast<int>(i));
            app.drawn.push_back("figures");
            figures_section(std::span<const FigureTexture>(page.figures.data() + i, n), p, width);
            ImGui::PopID();
            space(8.0f);
        }
    } else if (page.last_outcome && page.last_outcome->solved && !page.busy) {
        app.drawn.push_back("no_figure");
        label("No figure is drawn for these inputs.", TextStyle::Small, p.muted);
    }
    if (veil_from) {
        // The veil is the page's background, so the dimmed cards read as
        // faded in either theme.
        Rgba8 veil = p.background;
        // An alpha of 150 out of 255 is about 59% opaque. ImGui paints in call order, so the
        // rectangle has to come after the cards it covers.
        veil.a = 150;
        ImVec2 end(card_left + width, ImGui::GetCursorScreenPos().y);
        ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(card_left, veil_from->y), end, veil.packed());
    }
    // An answer the user computed from the form comes into view: the whole
    // card when it fits, else its top.
    if (page.last_outcome && page.reveal_answer) {
        // Cleared at once so the page scrolls a single time; otherwise the user could not scroll
        // away from the answer.
        page.reveal_answer = false;
        const ImGuiWindow* w = ImGui::GetCurrentWindow();
        const float top = w->InnerRect.Min.y, bottom = w->InnerRect.Max.y, margin = 12.0f;
        // With a view from 100 to 700, a card from 650 to 900 fits, so move is 900 - 700 + 12 =
        // 212 and its bottom lands at 688. A card from 650 to 1450 does not fit, so move is 650 -
        // 100 - 12 = 538 and its top lands at 112.
        float move = 0.0f;
        if (answer_top < top)
            move = answer_top - top - margin;
        else if (answer_bottom > bottom)
            move = answer_bottom - answer_top <= bottom - top - 2 * margin ? answer_bottom - bottom + margin
                                                                            : answer_top - top - margin;
        if (move != 0.0f) ImGui::SetScrollY(std::max(ImGui::GetScrollY() + move, 0.0f));
    }

    app.spots.insert(app.spots.end(), req.spots.begin(), req.spots.end());
    app.focused_input = std::move(req.focused);
    if (page.last_outcome) {
        const ImGuiWindow* w = ImGui::GetCurrentWindow();
        const float top = w->InnerRect.Min.y, bottom = w->InnerRect.Max.y;
        // Uses the positions drawn in this frame, before the scroll set above takes effect. A card
        // taller than the view needs just its top at or below the upper edge.
        app.answer_in_view =
            answer_top >= top && (answer_bottom <= bottom || answer_bottom - answer_top > bottom - top);
    }
    if (req.reset) {
        for (FormInput& in : page.form.inputs) {
            in.value = in.example_value;
            in.value_unit = in.example_unit;
        }
        page.form.target = page.form.default_target;
        page.source = FormSource::Example;
    }
    // Stands after the reset, so a form put back to its example is dropped from kept_forms, and
    // before apply_reading, which can replace the page.
    keep_form(app, page);
    // Reset computes as well, so the answer shown follows the restored example.
    if (req.compute || req.reset) start_compute(app, ctx, true);
    // Has to stay last: it leads to open_capability, which replaces app.view and so frees the
    // object that page refers to.
    if (req.chosen) apply_reading(app, ctx, req.chosen->first, req.chosen->second);
}

void page_body(App& app, GuiContext& ctx, const Palette& p, float gap, float width) {
    // Rounds the gap to the nearest 1/32 of a point: 10.51 becomes 336 / 32 = 10.5.
    float g = std::round(gap * 32.0f) / 32.0f;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + g);
    begin_region(width);
    // A turned-away question's card shows on the home page it was answered on.
    if (app.unread && std::holds_alternative<ViewHome>(app.view)) {
        app.drawn.push_back("unread");
        begin_card(p, width);
        std::optional<CapRef> clicked = unread_card(*app.unread, app.asked, p);
        end_card();
        if (clicked) {
            app.unread.reset();
            // This can change app.view before the tests below, in which case the opened page is
            // drawn in this same frame.
            open_capability(app, ctx, clicked->first, clicked->second, true);
        }
    }
    if (std::holds_alternative<ViewHome>(app.view)) {
        model_home(app, ctx, p, kModelId);
    } else if (const auto* mh = std::get_if<ViewModelHome>(&app.view)) {
        // The copy is needed because a click inside model_home can replace app.view, destroying mh
        // while the model id is still being read.
        std::string id = mh->model;
        model_home(app, ctx, p, id);
    } else if (app.page()) {
        capability_page(app, ctx, p, width);
    }
    space(24.0f);
    end_region();
}

}  // namespace qv::desktop
