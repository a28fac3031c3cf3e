// Starts the real program under a virtual X server, lets it draw a few
// frames and close itself, and looks at the picture it left.
#include <gtest/gtest.h>
#include <imgui.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "../virtual_display.h"
#include "shell/channel.h"
#include "shell/png_image.h"
#include "shell/window.h"
#include "shell/workers.h"
#include "ui/theme.h"

using namespace qv::desktop;

namespace {

using qv::desktop::test_display::on_path;
using qv::desktop::test_display::VirtualDisplay;

struct RunResult {
    int status = -1;
    std::string output;
};

RunResult run(const std::string& command) {
    RunResult r;
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[512];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int raw = ::pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

std::optional<Raster> load_png(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    return decode_png(bytes);
}

Rgba8 at(const Raster& r, std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* p = r.pixels.data() + (static_cast<std::size_t>(y) * r.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

struct WakeResults {
    std::atomic<int> frames{0};
    std::atomic<int> frames_before_message{-1};
    int received = 0;
    ImVec2 size;
};

// Waits for events when idle and wakes when a worker asks for a repaint.
class WakeApp : public ShellApp {
public:
    WakeApp(GuiContext& ctx, WakeResults& results) : results_(results) {
        auto [tx, rx] = make_channel<int>();
        rx_.emplace(std::move(rx));
        RepaintHandle repaint = ctx.repaint_handle();
        WakeResults* r = &results;
        spawn_detached([tx, repaint, r] {
            // After the first frame (which a loaded machine may take long to
            // draw), long enough for the frame loop to settle and wait.
            while (r->frames.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            r->frames_before_message = r->frames.load();
            tx.send(42);
            repaint.request();
        });
    }
    void update(GuiContext& ctx) override {
        ++results_.frames;
        results_.size = ImGui::GetIO().DisplaySize;
        if (auto v = rx_->try_recv()) {
            results_.received = *v;
            ctx.close();
        }
        ImGui::Begin("w");
        ImGui::TextUnformatted("waiting");
        ImGui::End();
    }

private:
    WakeResults& results_;
    std::optional<Receiver<int>> rx_;
};

}  // namespace

TEST(Window, IdlesUntilAWorkerAsksForARepaint) {
    if (!on_path("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay display;
    display.export_display();
    // Installed but not starting is a failure, not a reason to skip.
    ASSERT_TRUE(display.ready()) << "Xvfb is installed but did not start";
    ::unsetenv("QOVARN_SMOKE_FRAMES");
    WakeResults results;
    std::atomic<bool> finished{false};
    // A frame loop that never wakes would wait for ever: fail instead.
    std::thread watchdog([&] {
        for (int i = 0; i < 300 && !finished; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!finished) {
            std::fprintf(stderr, "the frame loop did not wake for the repaint request\n");
            std::_Exit(1);
        }
    });
    WindowOptions opts;
    opts.title = "wake test";
    opts.app_id = "qovarn-test";
    auto error = run_window("wake test", opts,
                            [&](GuiContext& ctx) { return std::make_unique<WakeApp>(ctx, results); });
    finished = true;
    watchdog.join();
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(results.received, 42);
    EXPECT_EQ(results.size.x, 1320.0f);
    EXPECT_EQ(results.size.y, 860.0f);
    // Idle means waiting: a busy loop would have drawn hundreds of frames.
    EXPECT_GE(results.frames_before_message.load(), 1);
    EXPECT_LT(results.frames_before_message.load(), 12);
    EXPECT_LT(results.frames.load(), 20);
}

// Workers that keep sending and asking for repaints while the window closes.
class BusyWorkersApp : public ShellApp {
public:
    BusyWorkersApp(GuiContext& ctx, std::atomic<bool>& stop, std::atomic<long>& requests) {
        auto [tx, rx] = make_channel<long>();
        rx_.emplace(std::move(rx));
        for (int i = 0; i < 4; ++i)
            spawn_detached([tx, repaint = ctx.repaint_handle(), &stop, &requests] {
                while (!stop) {
                    tx.send(requests.fetch_add(1));
                    repaint.request();
                }
            });
    }
    void update(GuiContext& ctx) override {
        while (rx_->try_recv()) {
        }
        if (++frames_ == 5) ctx.close();
    }

private:
    int frames_ = 0;
    std::optional<Receiver<long>> rx_;
};

TEST(Window, ClosingWhileWorkersRunIsSafe) {
    if (!on_path("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay display;
    display.export_display();
    // Installed but not starting is a failure, not a reason to skip.
    ASSERT_TRUE(display.ready()) << "Xvfb is installed but did not start";
    ::unsetenv("QOVARN_SMOKE_FRAMES");
    static std::atomic<bool> stop{false};  // outlives the detached workers
    static std::atomic<long> requests{0};
    WindowOptions opts;
    opts.title = "busy test";
    opts.app_id = "qovarn-test";
    auto error = run_window("busy test", opts,
                            [](GuiContext& ctx) { return std::make_unique<BusyWorkersApp>(ctx, stop, requests); });
    ASSERT_FALSE(error) << *error;
    // The window and GLFW are gone; the workers' sends and repaint requests
    // must now fail quietly.
    long at_close = requests.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_GT(requests.load(), at_close);
    stop = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

TEST(Window, OpensDrawsAndClosesInBothThemes) {
    if (!on_path("xvfb-run") || !on_path("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    for (bool dark : {true, false}) {
        const char* theme = dark ? "dark" : "light";
        SCOPED_TRACE(theme);
        std::string shot = testing::TempDir() + "qv_window_" + theme + ".png";
        std::remove(shot.c_str());
        // The GL driver and fontconfig keep caches for the life of the
        // process, so leak checking is off for this child only.
        RunResult r = run(std::string("xvfb-run -a -s '-screen 0 1400x1000x24' env QOVARN_SMOKE_FRAMES=6 "
                                      "QOVARN_SMOKE_SHOT='") + shot + "' ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 '" +
                          QV_PROGRAM + "' --theme " + theme);
        ASSERT_EQ(r.status, 0) << r.output;
        auto img = load_png(shot);
        ASSERT_TRUE(img) << "no screenshot; output: " << r.output;
        EXPECT_EQ(img->width, 1320u);
        EXPECT_EQ(img->height, 860u);

        const Palette& p = palette_for(dark);
        EXPECT_EQ(at(*img, 1200, 800), p.background);  // central panel, below the cards
        EXPECT_EQ(at(*img, 150, 600), p.panel);        // search panel
        EXPECT_EQ(at(*img, 700, 4), p.panel);          // top bar, above the ask box

        // The home page holds text: many colours, and rows of ink spread
        // over its height.
        std::set<std::uint32_t> colours;
        int inked_rows = 0;
        for (std::uint32_t y = 140; y < 460; ++y) {
            bool inked = false;
            for (std::uint32_t x = 360; x < 1000; ++x) {
                Rgba8 c = at(*img, x, y);
                colours.insert(c.packed());
                inked |= c != p.card && c != p.card_border && c != p.background;
            }
            inked_rows += inked;
        }
        EXPECT_GT(colours.size(), 40u);
        EXPECT_GT(inked_rows, 120);
        std::remove(shot.c_str());
    }
}

TEST(Window, ReportsAWindowThatCannotOpen) {
    RunResult r = run(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 '") + QV_PROGRAM +
                      "' --theme dark");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output.rfind("QOVARN could not open its window: ", 0), 0u) << r.output;
    EXPECT_EQ(r.output.back(), '\n');
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1);  // exactly one line
}
