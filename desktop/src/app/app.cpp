#include "app/app.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/pages.h"
#include "data/catalogue.h"
#include "fonts/font_families.h"
#include "json/write.h"
#include "shell/workers.h"
#include "ui/widgets.h"

namespace qv::desktop {

namespace {

constexpr float kTopBarHeight = kInteractHeight + 2 * 9.0f;
constexpr float kMaxColumn = 1180.0f;
constexpr float kAboutWidth = 420.0f;
constexpr float kAboutMargin = 18.0f;
constexpr int kKeyK = 'K';  // GLFW's key code of K is its ASCII letter

int enter_index() { return ImGui::GetKeyIndex(ImGuiKey_Enter); }

bool pressed_once(int index) { return index >= 0 && ImGui::IsKeyPressed(index, false); }

// Takes a key press out of this frame's input, so that no widget sees it.
void swallow(int index) {
    ImGuiIO& io = ImGui::GetIO();
    if (index < 0 || index >= IM_ARRAYSIZE(io.KeysDown)) return;
    io.KeysDown[index] = false;
    io.KeysDownDuration[index] = -1.0f;
}

}  // namespace

App::App() : App(make_channel<WorkerMessage>()) {}

App::App(std::pair<Sender<WorkerMessage>, Receiver<WorkerMessage>> channel)
    : result_tx(std::move(channel.first)),
      result_rx(std::move(channel.second)),
      start_compute_job([](ComputeJob job) { start_compute_worker(std::move(job)); }),
      start_redraw_job([](RedrawJob job) { start_redraw_worker(std::move(job)); }) {}

App::~App() = default;

void App::update(GuiContext& ctx) { qv::desktop::update(*this, ctx); }

void App::frame_shown(GuiContext& ctx) {
    idle = ctx.idle();
    // Written for frames that reached the screen only, so that what the
    // scenarios and benchmarks read is what a user sees.
    if (const char* path = std::getenv("QOVARN_STATE_DUMP"); path && *path) {
        ctx.sync_display();
        std::string text = state_dump(*this);
        std::string tmp = std::string(path) + ".tmp";
        if (std::FILE* f = std::fopen(tmp.c_str(), "wb")) {
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
            std::rename(tmp.c_str(), path);
        }
    }
    // The figure renderer and the search index warm up once the first frame
    // is on the screen: loading the renderer's forty libraries and building
    // the index would compete with that frame for the processor and for the
    // process's memory map. After the report above: its first look-up of the
    // display's functions would wait for that load.
    if (++frames_shown == 1) start_warmup_worker();
}

std::string home_glyph_text() {
    // The theme button's sun and moon, and the ask box's example.
    std::string text = "\xe2\x98\x80\xe2\x98\xbe" + ask_hint();
    for (const IndexModel& m : load_catalogue()) {
        for (const std::string* t : {&m.id, &m.display, &m.field, &m.summary, &m.version}) text += *t;
        for (const IndexTopic& topic : m.topics) {
            text += topic.name;
            for (const CapTriple& c : topic.caps) text += c.key + c.title;
        }
    }
    return text;
}

bool App::needs_all_glyphs() const {
    return !std::holds_alternative<ViewHome>(view) || reading || unread || about_open || !search_text.empty() ||
           !ask_text.empty() || request_counter != 0;
}

std::unique_ptr<App> create_app(GuiContext& ctx, const std::optional<std::string>& open,
                                const std::optional<std::string>& theme, const std::optional<std::string>& ask) {
    install_fonts(ctx.imgui());
    startup_mark("fonts_installed");
    bool dark = settle_theme(theme, ctx.prefers_dark());
    apply_theme(ctx.imgui(), dark);
    auto app = std::make_unique<App>();
    app->dark = dark;
    if (ask) {
        app->ask_text = *ask;
        ask_question(*app, ctx);
    } else if (open) {
        std::string_view o = *open;
        std::size_t slash = o.find('/');
        std::string_view model = o.substr(0, slash);
        std::string_view key = slash == std::string_view::npos ? std::string_view() : o.substr(slash + 1);
        if (model == kModelId) {
            if (key.empty())
                app->view = ViewModelHome{std::string(kModelId)};
            else
                open_capability(*app, ctx, model, key, true);
        }
    }
    return app;
}

void drain_results(App& app, GuiContext& ctx) {
    CapabilityPage* page = app.page();
    const std::uint64_t current = app.request_counter;
    bool redraw = false;
    while (auto msg = app.result_rx.try_recv()) {
        if (!page) continue;
        if (auto* done = std::get_if<ComputeDone>(&*msg)) {
            if (done->request_number != current) continue;
            page->busy = false;
            page->wanted_input.reset();
            if (done->outcome.outcome == "NEEDS_INPUT") {
                // The engine words this for its callers' code; the window
                // names the box to fill, in the form's own terms, and puts
                // the cursor in it.
                MissingInputs missing = missing_inputs(page->form, done->request_text, done->outcome.message);
                if (!missing.symbols.empty()) {
                    done->outcome.message = missing.message;
                    page->wanted_input = missing.symbols.front();
                    app.focus_input = missing.symbols.front();
                }
            }
            page->answered_request = std::move(done->request_text);
            page->reveal_answer = page->reveal_request == done->request_number;
            page->last_outcome = std::move(done->outcome);
            page->figures = make_figure_textures(std::move(done->figures));
            page->dark = done->dark;
            redraw = true;
        } else if (auto* redrawn = std::get_if<FiguresRedrawn>(&*msg)) {
            if (redrawn->request_number != current) continue;
            page->figures = make_figure_textures(std::move(redrawn->images));
            page->dark = redrawn->dark;
        }
    }
    // The theme may have changed while the worker drew: draw its figures
    // again in the theme now shown.
    if (redraw) start_redraw(app, ctx);
}

std::vector<FigureTexture> make_figure_textures(std::vector<FigureImage> figures) {
    std::vector<FigureTexture> out;
    out.reserve(figures.size());
    for (FigureImage& f : figures) {
        FigureTexture ft;
        // Only with a GL context: tests build pages without one.
        if (f.image && ImGui::GetCurrentContext() && ImGui::GetIO().BackendRendererUserData) {
            if (auto tex = Texture::upload(*f.image)) ft.texture = std::make_shared<Texture>(std::move(*tex));
        }
        ft.figure = std::move(f);
        out.push_back(std::move(ft));
    }
    return out;
}

void keyboard_shortcuts(App& app, GuiContext& ctx) {
    ImGuiIO& io = ImGui::GetIO();
    if (io.KeyCtrl && pressed_once(kKeyK)) {
        swallow(kKeyK);
        // A backend may also have queued the letter.
        auto& q = io.InputQueueCharacters;
        for (int i = q.Size - 1; i >= 0; --i)
            if (q[i] == 'k' || q[i] == 'K' || q[i] == 0x0B) q.erase(q.Data + i);
        app.focus_search = true;
    }
    // Esc closes the About window wherever the focus is, except in a search
    // box that holds text, which Esc empties. No box sees the press that
    // closed About (Esc in the ask box would undo its editing).
    const int esc = ImGui::GetKeyIndex(ImGuiKey_Escape);
    if (app.about_open && pressed_once(esc)) {
        const ImGuiWindow* panel = ImGui::FindWindowByName("search_panel");
        const bool in_search = panel != nullptr && ImGui::GetActiveID() != 0 &&
                               ImGui::GetActiveID() == const_cast<ImGuiWindow*>(panel)->GetID("##search");
        if (!in_search || trim(app.search_text).empty()) {
            app.about_open = false;
            swallow(esc);
        }
    }
    bool focused = io.WantTextInput || ImGui::GetActiveID() != 0;
    int enter = enter_index();
    // Repeats of a held Enter are not new presses: one held key, one compute.
    if (io.KeyCtrl && pressed_once(enter)) {
        swallow(enter);
        start_compute(app, ctx, true);
    } else if (app.page() && !focused && pressed_once(enter)) {
        start_compute(app, ctx, true);
    }
}

Column page_column(float available) {
    float w = std::min(available - 14.0f, kMaxColumn);
    float g = std::max((available - w) * 0.5f, 0.0f);
    return {w, g};
}

void update(App& app, GuiContext& ctx) {
    app.drawn.clear();
    app.spots.clear();
    app.focused_input.clear();
    app.answer_in_view = false;
    app.shortened.clear();
    static const bool dumping = std::getenv("QOVARN_STATE_DUMP") != nullptr;
    keep_wrapped_lines(dumping);
    drain_results(app, ctx);
    const Palette& p = palette_for(app.dark);
    keyboard_shortcuts(app, ctx);

    const ImGuiViewport* vp = ImGui::GetMainViewport();
    float w = vp->WorkSize.x, h = vp->WorkSize.y;
    app.view_width = w;
    app.view_height = h;

    begin_panel("top_bar", 0, 0, w, kTopBarHeight, p.panel, &p.card_border, {14, 9});
    top_bar(app, ctx, p.accent);
    end_panel();

    float side = begin_side_panel("search_panel", kTopBarHeight - 1.0f, h - kTopBarHeight + 1.0f, 330.0f, 250.0f,
                                  560.0f, p.panel, p.card_border, {12, 12});
    search_panel(app, ctx, p);
    end_panel();

    if (app.scroll_to_top) {
        if (ImGuiWindow* cw = ImGui::FindWindowByName("central_panel")) {
            cw->Scroll.y = 0.0f;
            cw->ScrollTarget.y = FLT_MAX;
        }
        app.scroll_to_top = false;
    }
    // The page shows where it is and how much is left: a scroll bar.
    begin_panel("central_panel", side, kTopBarHeight, w - side, h - kTopBarHeight, p.background, nullptr, {20, 14},
                true);
    Column c = page_column(ImGui::GetContentRegionAvail().x);
    page_body(app, ctx, p, c.gap, c.width);
    app.page_scroll = ImGui::GetScrollY();
    app.page_scroll_max = ImGui::GetScrollMaxY();
    end_panel();

    if (app.about_open) {
        bool open = app.about_open;
        ImGui::SetNextWindowSize(ImVec2(kAboutWidth, 0.0f), ImGuiCond_Appearing);
        ImGui::SetNextWindowPos(ImVec2(vp->WorkPos.x + w * 0.5f, vp->WorkPos.y + h * 0.35f), ImGuiCond_Appearing,
                                ImVec2(0.5f, 0.5f));
        ImFont* heading = text_style_font(TextStyle::Heading);
        if (heading) ImGui::PushFont(heading);
        std::string title = "About " + ctx.app_name() + "###about";
        // The window takes the focus when it opens, and only then: it is not
        // modal, so a click or Ctrl+K elsewhere moves the focus away from it.
        ImGuiWindow* shown = ImGui::FindWindowByName(title.c_str());
        if (shown == nullptr || !shown->WasActive) ImGui::SetNextWindowFocus();
        // The content keeps the same margins from the window's edges as a
        // card's from its border.
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(kAboutMargin, kAboutMargin));
        bool visible = ImGui::Begin(title.c_str(), &open,
                                    ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::PopStyleVar();
        if (visible) {
            // The title is in Heading style, the content in body text; a
            // font is popped in the window that pushed it.
            ImFont* body = text_style_font(TextStyle::Body);
            if (body) ImGui::PushFont(body);
            app.drawn.push_back("about");
            about_window(p.muted, p.accent, kAboutWidth - 2 * kAboutMargin);
            if (body) ImGui::PopFont();
        }
        ImGui::End();
        if (heading) ImGui::PopFont();
        app.about_open = open;
    }
    // A Copy button says "Copied" for a moment: frames come until it is over.
    if (take_repaint_request() || ImGui::GetTime() < app.copied_until) ctx.request_repaint();
    app.wrapped = take_wrapped_lines();
    app.hover_text = take_shown_hover_text();
}

std::string state_dump(const App& app) {
    json::Value d = json::Value::object();
    const char* view = std::holds_alternative<ViewHome>(app.view)        ? "home"
                       : std::holds_alternative<ViewModelHome>(app.view) ? "model_home"
                                                                          : "page";
    d.append("view", view);
    d.append("dark", app.dark);
    d.append("request_counter", app.request_counter);
    d.append("search_text", app.search_text);
    d.append("search_selected", static_cast<std::uint64_t>(app.search_selected));
    d.append("ask_text", app.ask_text);
    d.append("asked", app.asked);
    d.append("about_open", app.about_open);
    d.append("fonts_complete", fonts_complete(ImGui::GetCurrentContext()));
    // Typed characters the current atlas would draw as replacement marks.
    std::size_t unshown = 0;
    if (ImGui::GetCurrentContext()) {
        const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
        unshown = unshown_characters(atlas, app.ask_text) + unshown_characters(atlas, app.search_text);
    }
    d.append("unshown_characters", static_cast<std::uint64_t>(unshown));
    d.append("reading", app.reading ? json::Value(app.reading->hit.key) : json::Value());
    d.append("unread", app.unread ? json::Value(app.unread->message) : json::Value());
    json::Value closest = json::Value::array();
    if (app.unread)
        for (const SearchHit& h : app.unread->closest) closest.push_back(h.key);
    d.append("unread_closest", std::move(closest));
    if (const auto* vp = std::get_if<ViewPage>(&app.view); vp && vp->page) {
        const CapabilityPage& pg = *vp->page;
        json::Value page = json::Value::object();
        page.append("key", pg.key);
        page.append("title", pg.title);
        page.append("busy", pg.busy);
        page.append("dark", pg.dark);
        page.append("outcome", pg.last_outcome ? json::Value(pg.last_outcome->outcome) : json::Value());
        page.append("message", pg.last_outcome ? json::Value(pg.last_outcome->message) : json::Value());
        page.append("out_of_date", answer_out_of_date(pg));
        static constexpr const char* kSources[] = {"example", "question", "kept"};
        page.append("source", kSources[static_cast<int>(pg.source)]);
        page.append("figures", static_cast<std::uint64_t>(pg.figures.size()));
        json::Value inputs = json::Value::object();
        for (const FormInput& in : pg.form.inputs) inputs.append(in.symbol, in.value);
        page.append("inputs", std::move(inputs));
        d.append("page", std::move(page));
    }
    json::Value spots = json::Value::object();
    for (const auto& [symbol, at] : app.spots) {
        json::Value xy = json::Value::array();
        xy.push_back(static_cast<double>(at.first));
        xy.push_back(static_cast<double>(at.second));
        spots.append(symbol, std::move(xy));
    }
    d.append("spots", std::move(spots));
    d.append("focused_input", app.focused_input);
    d.append("answer_in_view", app.answer_in_view);
    d.append("page_scroll", app.page_scroll);
    d.append("page_scroll_max", app.page_scroll_max);
    d.append("width", app.view_width);
    d.append("height", app.view_height);
    json::Value kept = json::Value::array();
    std::vector<std::string> kept_keys;
    for (const auto& [key, form] : app.kept_forms) kept_keys.push_back(key);
    std::stable_sort(kept_keys.begin(), kept_keys.end());
    for (const std::string& key : kept_keys) kept.push_back(key);
    d.append("kept_forms", std::move(kept));
    d.append("frames", app.frames_shown);
    d.append("idle", app.idle);
    json::Value drawn = json::Value::array();
    for (const std::string& s : app.drawn) drawn.push_back(s);
    d.append("drawn", std::move(drawn));
    json::Value wrapped = json::Value::array();
    for (const std::vector<std::string>& text : app.wrapped) {
        json::Value lines = json::Value::array();
        for (const std::string& l : text) lines.push_back(l);
        wrapped.push_back(std::move(lines));
    }
    d.append("wrapped", std::move(wrapped));
    json::Value shortened = json::Value::array();
    for (const std::string& s : app.shortened) shortened.push_back(s);
    d.append("shortened", std::move(shortened));
    d.append("hover_text", app.hover_text);
    return json::write(d);
}

}  // namespace qv::desktop
