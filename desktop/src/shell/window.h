// The window shell: one GLFW window with an OpenGL 3 context and Dear ImGui,
// an application object updated every frame on the main (UI) thread, and a
// repaint request that any thread may make.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "raster/rasterize.h"

struct ImGuiContext;

namespace qv::desktop {

struct WindowOptions {
    std::string title;
    std::string app_id;  // X11 class and instance name of the window
    float inner_width = 1320.0f;
    float inner_height = 860.0f;
    float min_inner_width = 760.0f;
    float min_inner_height = 520.0f;
    // The icon (straight RGBA), asked for once the window exists: it may
    // wait there for a decode begun while the window opened. None: no icon.
    std::function<std::optional<Raster>()> icon;
    // Called once the windowing system's start has returned, whether or not
    // it succeeded, before the window is made.
    std::function<void()> windowing_started;
};

namespace detail {
struct RepaintState;
}

// With QOVARN_STARTUP_TIMES set, writes "startup {stage} {ms} cpu {ms}" to
// standard error: the milliseconds since the first mark (made at the top of
// main), and the processor time the calling thread has used.
// For profiling the start; nothing otherwise.
void startup_mark(const char* stage);

// Asks the shell to draw another frame soon. Copy it freely; any thread may
// call request() at any time, also after the window has closed (then it
// does nothing).
class RepaintHandle {
public:
    RepaintHandle() = default;
    void request() const;

private:
    friend class GuiContext;
    explicit RepaintHandle(std::shared_ptr<detail::RepaintState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::RepaintState> state_;
};

// What the shell hands the application: the ImGui context and the shell's
// services. Used on the UI thread only; workers get a RepaintHandle.
class GuiContext {
public:
    GuiContext(ImGuiContext* imgui, std::string app_name, bool prefers_dark);

    ImGuiContext* imgui() const { return imgui_; }
    const std::string& app_name() const { return app_name_; }
    // The desktop's light or dark preference as read when the window opened.
    bool prefers_dark() const { return prefers_dark_; }
    RepaintHandle repaint_handle() const { return RepaintHandle(repaint_); }
    void request_repaint() const { repaint_handle().request(); }

    // Closes the window after the current frame, as the window's close
    // button would.
    void close() { close_requested_ = true; }
    bool close_requested() const { return close_requested_; }

    // For the shell's frame loop.
    std::shared_ptr<detail::RepaintState> repaint_state() const { return repaint_; }

    // After a frame is shown: whether the shell will now wait for input (no
    // further frame is due), so the window holds still until something happens.
    bool idle() const { return idle_; }
    void set_idle(bool idle) { idle_ = idle; }
    // Waits until the display server has carried out every drawing request
    // made so far, the frame just shown included. For tools that read the
    // screen; does nothing where the shell has no such server.
    void sync_display() const;

private:
    bool close_requested_ = false;
    bool idle_ = false;
    ImGuiContext* imgui_;
    std::string app_name_;
    bool prefers_dark_;
    std::shared_ptr<detail::RepaintState> repaint_;
};

// The application object the shell owns while the window is open.
class ShellApp {
public:
    virtual ~ShellApp() = default;
    // Lays out one frame; called between ImGui::NewFrame and ImGui::Render.
    virtual void update(GuiContext& ctx) = 0;
    // Whether the frame just laid out may draw glyphs beyond the text
    // families' atlas that the untouched home page needs, or glyphs a text
    // has just asked for (see complete_fonts); such a frame waits a moment
    // for them and is laid out again before it is shown.
    virtual bool needs_all_glyphs() const { return true; }
    // Called once a frame laid out by update() has been handed to the
    // display (a frame laid out again is reported once, as shown).
    virtual void frame_shown(GuiContext&) {}
};

using AppCreator = std::function<std::unique_ptr<ShellApp>(GuiContext&)>;

// Opens the window, calls `create` once when the window and its GUI context
// exist, then updates the application every frame until the window is
// closed. Returns none on a normal close, or the reason the window could
// not open.
//
// For unattended runs, QOVARN_SMOKE_FRAMES=N closes the window after N
// frames (events are polled, never waited for), and QOVARN_SMOKE_SHOT=path
// then writes the last frame as a PNG file.
std::optional<std::string> run_window(const std::string& app_name, const WindowOptions& options,
                                      const AppCreator& create);

// The desktop's dark-mode preference, from GTK_THEME and the GTK settings
// files; false (light) when nothing says dark.
bool desktop_prefers_dark();

}  // namespace qv::desktop
