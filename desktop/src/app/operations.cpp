// The four operations that open capability pages and start work, and the
// theme switch. They run on the UI thread inside a frame and report nothing.
#include <algorithm>

#include "app/app.h"
#include "app/pages.h"
#include "data/catalogue.h"
#include "ui/theme.h"

namespace qv::desktop {

namespace {

// Gives an empty string when the model or the key is not in the catalogue. Searching kModelId
// alone is enough because open_capability turns other models away first.
std::string topic_of(std::string_view key) {
    const IndexModel* m = find_catalogue_entry(load_catalogue(), kModelId);
    if (!m) return {};
    CatalogueCap found = find_catalogue_cap(*m, key);
    return found.topic ? found.topic->name : std::string();
}

bool is_blank(std::string_view s) { return trim(s).empty(); }

}  // namespace

// An unknown model or a key without a form returns before anything in app changes. Otherwise the
// new page starts from the worked example or, with restore, from the form kept for this key;
// without restore the kept form is discarded.
void open_capability(App& app, GuiContext& ctx, std::string_view model, std::string_view key, bool compute,
                     bool restore) {
    if (model != kModelId) return;
    std::optional<CapabilityForm> form = build_form(key);
    if (!form) return;
    FormSource source = FormSource::Example;
    if (auto kept = app.kept_forms.find(std::string(key)); kept != app.kept_forms.end()) {
        if (restore) {
            form = kept->second;
            source = FormSource::Kept;
        } else {
            app.kept_forms.erase(kept);
        }
    }
    auto page = std::make_unique<CapabilityPage>();
    page->key = std::string(key);
    const ModelIndex* index = load_model_index(model);
    const CapData* cd = nullptr;
    if (index) cd = index->find_cap(page->key);
    if (cd) {
        page->title = cd->name;
    } else {
        // Without index data the key serves as title, so "two_words" reads "two words".
        page->title = page->key;
        std::replace(page->title.begin(), page->title.end(), '_', ' ');
    }
    page->topic = topic_of(key);
    page->form = std::move(*form);
    page->source = source;
    page->model = &stats::statistics_registration();
    page->cap_data = cd;
    page->dark = app.dark;
    // This destroys the page shown before, while model and key are still read below, so callers
    // must not pass views into the old page.
    app.view = ViewPage{std::move(page)};
    app.last_opened = CapRef{std::string(model), std::string(key)};
    // Cleared for any opening; apply_reading sets it again afterwards.
    app.reading_for.reset();
    // A turned-away question's card belongs to the home page it was shown on.
    app.unread.reset();
    app.scroll_to_top = true;
    if (compute) start_compute(app, ctx);
}

void start_compute(App& app, GuiContext& ctx, bool from_form) {
    CapabilityPage* page = app.page();
    if (!page) return;
    std::uint64_t number = ++app.request_counter;
    page->busy = true;
    // A run not started from the form stores 0, which also drops an earlier run's request to
    // reveal its answer.
    page->reveal_request = from_form ? number : 0;
    app.start_compute_job(ComputeJob{app.result_tx, page->form, page->model, ctx.repaint_handle(), number, app.dark});
}

void ask_question(App& app, GuiContext& ctx) {
    std::string question = trim(app.ask_text);
    // A blank question leaves the current page and reading as they are.
    if (question.empty()) return;
    AskResult result = route_question(question);
    app.asked = question;
    if (auto* routed = std::get_if<Routed>(&result)) {
        app.unread.reset();
        app.reading = std::move(*routed);
        std::string model(app.reading->hit.model), key = app.reading->hit.key;
        apply_reading(app, ctx, model, key);
    } else {
        // A question turned away is answered on the home page, not above
        // whatever page happened to be open.
        app.reading.reset();
        app.view = ViewHome{};
        app.scroll_to_top = true;
        app.unread = std::move(std::get<NotRead>(result));
    }
}

// Opens a capability and fills its form from the question. The reader's own capability follows the
// reader's verdict on whether it can be answered; an alternative is judged by which of its inputs
// the question states.
void apply_reading(App& app, GuiContext& ctx, std::string_view model, std::string_view key) {
    if (!app.reading) {
        open_capability(app, ctx, model, key, true);
        return;
    }
    Routed r = *app.reading;
    bool same = r.hit.model == model && r.hit.key == key;
    // The question, not an earlier visit, fills this form.
    open_capability(app, ctx, model, key, false, false);
    // Must follow open_capability, which clears it.
    app.reading_for = CapRef{std::string(model), std::string(key)};
    CapabilityPage* page = app.page();
    if (!page) return;
    CapabilityForm& form = page->form;
    // A target the form has no input for is ignored, and the form's default stays.
    if (form.offers_find && r.target &&
        std::any_of(form.inputs.begin(), form.inputs.end(), [&](const FormInput& in) { return in.symbol == *r.target; }))
        form.target = r.target;
    auto takes_part = [&](const FormInput& in) { return !form.target || in.symbol != *form.target; };
    auto stated = [&](const FormInput& in) -> const StatedInput* {
        for (const StatedInput& s : r.inputs)
            if (s.symbol == in.symbol) return &s;
        return nullptr;
    };
    std::size_t count = 0;
    for (const FormInput& in : form.inputs)
        if (takes_part(in) && stated(in)) ++count;
    // An alternative that shares no stated input keeps its worked example and computes that.
    if (count == 0 && !same) {
        start_compute(app, ctx);
        return;
    }
    page->source = FormSource::Question;
    // Inputs the question leaves out are emptied, so example numbers do not mix with the
    // question's. If the example has n = 20 and p = 0.5 and the question states n = 50, n becomes
    // 50 and p is blank.
    for (FormInput& in : form.inputs) {
        if (!takes_part(in)) continue;
        if (const StatedInput* s = stated(in)) {
            in.value = s->value;
            if (!in.unit.empty() && in.unit != "1") in.value_unit = s->unit;
        } else {
            in.value.clear();
        }
    }
    const FormInput* missing = nullptr;
    for (const FormInput& in : form.inputs)
        if (takes_part(in) && in.required && is_blank(in.value)) {
            missing = &in;
            break;
        }
    // An alternative runs when no required input is blank; otherwise the first blank one gets the
    // focus.
    if (!same) {
        if (!missing)
            start_compute(app, ctx);
        else
            app.focus_input = missing->symbol;
        return;
    }
    if (r.has_answer) {
        start_compute(app, ctx);
    } else if (!r.needs.empty()) {
        app.focus_input = r.needs.front();
    } else if (missing) {
        app.focus_input = missing->symbol;
    } else {
        app.focus_input.reset();
    }
}

void switch_theme(App& app, GuiContext& ctx) {
    // The flag is flipped first because both calls below read the new theme from it.
    app.dark = !app.dark;
    apply_theme(ctx.imgui(), app.dark);
    start_redraw(app, ctx);
}

void start_redraw(App& app, GuiContext& ctx) {
    CapabilityPage* page = app.page();
    if (!page || page->figures.empty() || page->dark == app.dark) return;
    // The counter is passed on without being raised, so the redraw carries the number of the
    // latest computation.
    RedrawJob job{app.result_tx, {}, ctx.repaint_handle(), app.request_counter, app.dark};
    for (const FigureTexture& f : page->figures) job.figures.push_back(f.figure);
    app.start_redraw_job(std::move(job));
}

}  // namespace qv::desktop
