// The application record: which page shows, the open capability page, the
// result channel, the search and ask boxes and the one-shot requests that
// one operation sets and the drawing that serves it clears.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "bridge/compute_bridge.h"
#include "bridge/figure_bridge.h"
#include "bridge/form.h"
#include "bridge/worker_threads.h"
#include "lookup/question_routing.h"
#include "shell/channel.h"
#include "shell/texture.h"
#include "shell/window.h"
#include "ui/theme.h"

namespace qv::desktop {

// One figure of a page ready to paint.
struct FigureTexture {
    std::shared_ptr<Texture> texture;  // none without a raster image
    FigureImage figure;
};

// Where the values in a page's form came from, as its help line says.
enum class FormSource { Example, Question, Kept };

struct CapabilityPage {
    std::string key;
    std::string title;
    std::string topic;
    CapabilityForm form;
    std::vector<FigureTexture> figures;
    std::optional<ComputeOutcome> last_outcome;
    const ModelRegistration* model = nullptr;
    const CapData* cap_data = nullptr;
    bool dark = false;  // the theme the figures were drawn in
    bool busy = false;
    // The request text of the answer shown: a form that would send another
    // text than this no longer belongs to that answer.
    std::optional<std::string> answered_request;
    FormSource source = FormSource::Example;
    // The compute the user started from the form, whose answer is brought
    // into view when it comes; then the one-shot request to do so.
    std::uint64_t reveal_request = 0;
    bool reveal_answer = false;
    // The input a missing-value answer asked for, outlined until filled.
    std::optional<std::string> wanted_input;
};

struct ViewHome {};
struct ViewModelHome {
    std::string model;
};
struct ViewPage {
    std::unique_ptr<CapabilityPage> page;
};
using View = std::variant<ViewHome, ViewModelHome, ViewPage>;

using CapRef = std::pair<std::string, std::string>;  // model id, capability key

class App : public ShellApp {
public:
    App();
    ~App() override;
    void update(GuiContext& ctx) override;
    // With QOVARN_STATE_DUMP set, writes the state of the frame now on the
    // screen to that file (see state_dump).
    void frame_shown(GuiContext& ctx) override;
    // Only the untouched home page (nothing typed, asked or opened) makes
    // do with the small start-up atlas.
    bool needs_all_glyphs() const override;

    CapabilityPage* page() {
        auto* p = std::get_if<ViewPage>(&view);
        return p ? p->page.get() : nullptr;
    }

    View view = ViewHome{};
    Sender<WorkerMessage> result_tx;
    Receiver<WorkerMessage> result_rx;
    std::string search_text;
    std::string ask_text;
    // The question last asked, as the reading cards show it: editing the
    // ask box afterwards does not change what was read.
    std::string asked;
    std::optional<Routed> reading;
    std::optional<NotRead> unread;
    std::optional<std::string> focus_input;
    std::optional<CapRef> reading_for;
    std::optional<CapRef> last_opened;
    std::size_t search_selected = 0;
    std::uint64_t request_counter = 0;
    bool dark = false;
    bool focus_search = false;
    bool about_open = false;
    bool scroll_to_top = false;
    // What the user typed into a page's form, kept by capability key when
    // they leave the page and given back when they open it again; Reset
    // (a form back at its worked example) drops it.
    std::unordered_map<std::string, CapabilityForm> kept_forms;
    // The Copy button that copied last (ImGui id) and until when, on ImGui's
    // clock, it says "Copied".
    std::uint32_t copied_button = 0;
    double copied_until = 0.0;

    // For tests and the scenario runner: the cards drawn in the last frame,
    // in order (not part of the application's state proper).
    std::vector<std::string> drawn;
    // Where the page's input boxes (by symbol) and buttons ("#compute",
    // "#reset", "#copy:" and the value's name) were drawn in the last frame,
    // their centres on the screen; which box holds the keyboard focus;
    // whether the whole answer card (or its top, when it is taller than the
    // view) is in view.
    std::vector<std::pair<std::string, std::pair<float, float>>> spots;
    std::string focused_input;
    bool answer_in_view = false;
    // Likewise: the texts of the last frame drawn over several lines, line
    // by line, and the names drawn shortened to fit, whole.
    std::vector<std::vector<std::string>> wrapped;
    std::vector<std::string> shortened;
    std::string hover_text;
    // Where the page is scrolled to, in points, and how far it can go.
    float page_scroll = 0.0f, page_scroll_max = 0.0f;
    // The size of the window's drawing area in the last frame, in points.
    float view_width = 0.0f, view_height = 0.0f;
    // Frames shown so far, and whether the window holds still after the last.
    std::uint64_t frames_shown = 0;
    bool idle = false;
    // Start the workers; tests put collectors here.
    std::function<void(ComputeJob)> start_compute_job;
    std::function<void(RedrawJob)> start_redraw_job;

private:
    App(std::pair<Sender<WorkerMessage>, Receiver<WorkerMessage>> channel);
};

// Builds the App: fonts, theme, channel, warm-up worker, then --ask or --open.
std::unique_ptr<App> create_app(GuiContext& ctx, const std::optional<std::string>& open,
                                const std::optional<std::string>& theme, const std::optional<std::string>& ask);

// The frame update, the drain of the result channel and the keyboard step
// apart, so that tests can run them on a headless context.
void update(App& app, GuiContext& ctx);
void drain_results(App& app, GuiContext& ctx);
void keyboard_shortcuts(App& app, GuiContext& ctx);
std::vector<FigureTexture> make_figure_textures(std::vector<FigureImage> figures);

// The operations that open pages and start work.
// Every character the untouched home page may draw beyond Latin-1: the
// catalogue's texts and the top bar's symbols.
std::string home_glyph_text();

// Opens a capability with what the user last typed into its form (kept
// when they left it), or else its worked example; `restore` false always
// starts from the worked example.
void open_capability(App& app, GuiContext& ctx, std::string_view model, std::string_view key, bool compute,
                     bool restore = true);
// `from_form`: the user asked for it on the page (Compute, Enter, Reset),
// so its answer is brought into view when it comes.
void start_compute(App& app, GuiContext& ctx, bool from_form = false);
void ask_question(App& app, GuiContext& ctx);
// Opens the capability with the values the question's reading stated in its
// form (the worked example, computed, when no question was read).
void apply_reading(App& app, GuiContext& ctx, std::string_view model, std::string_view key);
// The theme button's action: flip, re-apply, redraw figures drawn in the other theme.
void switch_theme(App& app, GuiContext& ctx);
// Draws the page's figures again when they are in another theme than the app.
void start_redraw(App& app, GuiContext& ctx);

// Whether the form would now send another request than the one its shown
// answer came from.
bool answer_out_of_date(const CapabilityPage& page);

// The column of the page: width W and left gap G for an available width.
struct Column {
    float width, gap;
};
Column page_column(float available);

// The state the scenario tests read: view, page, outcome, cards drawn,
// scroll position, window size, frame count and whether the window holds
// still. Written only after the frame it describes is on the screen, so
// what a test reads is what a photograph of the window shows.
std::string state_dump(const App& app);

}  // namespace qv::desktop
