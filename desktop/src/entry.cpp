#include "entry.h"

#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fonts/embedded_fonts.h"
#include "fonts/font_families.h"
#include "selftest/selftest.h"
#include "shell/memory_limits.h"
#include "shell/png_image.h"
#include "shell/window.h"
#include "shell/workers.h"
#include "app/app.h"
#include "bridge/form.h"
#include "bridge/worker_threads.h"
#include "raster/rasterize.h"
#include "ui/theme.h"
#include "data/catalogue.h"
#include "stats_model/registration.h"

namespace qv::desktop {

namespace {

constexpr std::string_view kAppVersion = "1.2.0";

void write_line(std::FILE* f, const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), f);
    std::fputc('\n', f);
    std::fflush(f);
}

bool has_arg(const std::vector<std::string>& args, std::string_view a, std::string_view b = {}) {
    return std::any_of(args.begin(), args.end(),
                       [&](const std::string& s) { return s == a || (!b.empty() && s == b); });
}

// A one-way gate: wait() returns once open() was called.
class Gate {
public:
    void open() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        cv_.notify_all();
    }
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait(lock, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
};

// The window's icon, decoded off the UI thread while the window opens; the
// window takes it once it exists.
class IconDecode {
public:
    void set(std::optional<Raster> icon) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            icon_ = std::move(icon);
            done_ = true;
        }
        cv_.notify_all();
    }
    std::optional<Raster> take() {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait(lock, [&] { return done_; });
        return std::move(icon_);
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    std::optional<Raster> icon_;
};

std::optional<Raster> decode_icon() { return decode_png(icon_png_bytes()); }  // none when it does not decode

// Never destroyed: the hook may run while the process ends.
Gate& windowing_libraries_gate() {
    static auto* gate = new Gate;
    return *gate;
}

// Mesa's GLX library and its driver (one file under every driver name), as
// the window's context creation loads them; nothing when they are absent.
// A library load waits for any other in the process, and the driver's takes
// a tenth of a second: GLFW's start, which loads and looks up its own X
// libraries, would wait for all of it. So the driver waits until GLFW has
// them (its input method opens, or its start ends), and the rest of GLFW's
// start runs beside its load. No deadline: a display server slow to answer
// delays GLFW's loads too, and a driver load started before them would hold
// them up for its whole length. `meanwhile` runs between the two loads, in
// the time GLFW's start leaves.
void preload_gl_driver(const std::function<void()>& meanwhile) {
    void* glx = ::dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_GLOBAL);
    meanwhile();
    if (glx == nullptr) return;
    char origin[4096] = {};
    if (::dlinfo(glx, RTLD_DI_ORIGIN, origin) != 0) return;
    std::string driver = std::string(origin) + "/dri/swrast_dri.so";
    windowing_libraries_gate().wait();
    (void)::dlopen(driver.c_str(), RTLD_NOW | RTLD_GLOBAL);
}

}  // namespace

void windowing_libraries_loaded() { windowing_libraries_gate().open(); }

std::optional<std::string> start_page_key(const StartOptions& start) {
    if (start.ask || !start.open) return std::nullopt;
    std::string_view o = *start.open;
    std::size_t slash = o.find('/');
    if (slash == std::string_view::npos || o.substr(0, slash) != kModelId || slash + 1 == o.size())
        return std::nullopt;
    return std::string(o.substr(slash + 1));
}

std::optional<std::string> option_value(const std::vector<std::string>& args, const std::string& name) {
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end() || it + 1 == args.end()) return std::nullopt;
    return *(it + 1);
}

StartOptions parse_start_options(const std::vector<std::string>& args) {
    return {option_value(args, "--open"), option_value(args, "--theme"), option_value(args, "--ask")};
}

int program_main(const std::vector<std::string>& args) {
    if (has_arg(args, "-V", "--version")) {
        write_line(stdout, window_title() + " " + std::string(kAppVersion) + " (model " + std::string(kModelId) + ")");
        return 0;
    }
    if (has_arg(args, "-h", "--help")) {
        write_line(stdout, "usage: " + app_id() +
                               " [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"]"
                               " | --selftest | --version");
        return 0;
    }
    if (has_arg(args, "--selftest")) return run_selftest();
    StartOptions start = parse_start_options(args);
    return run_app_window(start);
}

WindowOptions main_window_options() {
    WindowOptions opts;
    opts.windowing_started = windowing_libraries_loaded;
    opts.title = window_title();
    opts.app_id = app_id();
    opts.inner_width = 1320.0f;
    opts.inner_height = 860.0f;
    opts.min_inner_width = 760.0f;
    opts.min_inner_height = 520.0f;
    opts.icon = decode_icon;
    return opts;
}

int run_app_window(const StartOptions& start) {
    // The GL driver is the largest library the window loads; loading it
    // here, while the display connection and the window are set up, takes
    // its relocation off the window's path. A start that computes draws
    // figures at once: their renderer loads next, on the same thread (two
    // loads at once only wait for each other).
    // The icon decodes on the same thread, while GLFW starts: the window
    // needs it only once it exists.
    const bool home_first = !start.open && !start.ask;
    auto driver = std::make_shared<Gate>();
    auto icon = std::make_shared<IconDecode>();
    if (!spawn_detached([driver, icon, home_first] {
            preload_gl_driver([&icon] { icon->set(decode_icon()); });
            if (!home_first) (void)load_svg_renderer();
            driver->open();
        })) {
        driver->open();
        icon->set(decode_icon());
    }
    // A page opened at start computes its worked example at once, while the
    // window opens, and the page takes that answer. The computation waits
    // for the driver: a first computation meeting the library loader in the
    // middle of loading the driver waits for it anyway, and its time is shown.
    // A question asked at start computes too: the figure renderer is set up
    // meanwhile.
    if (std::optional<std::string> key = start_page_key(start)) {
        spawn_detached([key = *key, theme = start.theme, driver] {
            std::optional<CapabilityForm> form = build_form(key);
            driver->wait();
            if (form)
                compute_early_answer(stats::statistics_registration(), *form,
                                     settle_theme(theme, desktop_prefers_dark()));
        });
    } else if (start.ask) {
        spawn_detached([driver] {
            driver->wait();
            warm_figure_drawing();
        });
    }
    // The fonts bake while the window opens; a start on the home page shows
    // it with the few glyphs it needs while the rest bake on.
    expect_font_bake();
    if (!spawn_detached([home_first] {
            // The embedded texts' own characters are in every atlas.
            want_glyphs(home_glyph_text());
            want_glyphs(qv::stats::model_index_text());
            bake_startup_fonts(home_first, startup_mark);
        }))
        font_bake_not_started();
    WindowOptions options = main_window_options();
    options.icon = [icon] { return icon->take(); };
    auto error = run_window(window_title(), options, [&start](GuiContext& ctx) {
        return create_app(ctx, start.open, start.theme, start.ask);
    });
    if (error) {
        write_line(stderr, "QOVARN could not open its window: " + *error + memory_limit_note());
        return 1;
    }
    // Workers may still be running: end the process here rather than run
    // static destructors under them.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace qv::desktop
