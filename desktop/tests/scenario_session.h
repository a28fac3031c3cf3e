// The scenarios' way of running the program as a user meets it: a Session
// starts it on a virtual X server, drives it with real X input events
// (xdotool), photographs it (ImageMagick's import) into the build folder and
// reads the state it writes after each frame it shows (QOVARN_STATE_DUMP).
// Nothing waits a fixed time for the program: a test waits for the state it
// expects, and a photograph waits until the window holds still. A test
// program that includes this defines QV_PROGRAM and QV_SCENARIO_DIR.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "json/parse.h"
#include "shell/png_image.h"
#include "virtual_display.h"

namespace qv::desktop::scenario {

using qv::desktop::test_display::on_path;
using qv::desktop::test_display::VirtualDisplay;

inline std::string missing_tool() {
    for (const char* t : {"Xvfb", "xdotool", "import"})
        if (!on_path(t)) return t;
    return {};
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

using qv::json::Value;

inline bool drew(const Value& s, std::string_view card) {
    const Value* d = s.find("drawn");
    if (!d || !d->is_array()) return false;
    for (const Value& v : d->items())
        if (v.is_string() && v.as_string() == card) return true;
    return false;
}

inline std::string text(const Value& s, std::string_view key) {
    const Value* v = s.find(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// Frames the program has shown, and whether it holds still after the last.
inline std::uint64_t frames(const Value& s) {
    const Value* f = s.find("frames");
    return f && f->is_number() ? static_cast<std::uint64_t>(f->if_number()->read_double().value) : 0;
}
inline bool idle(const Value& s) {
    const Value* i = s.find("idle");
    return i && i->is_bool() && i->as_bool();
}

inline const Value* page(const Value& s) {
    const Value* p = s.find("page");
    return p && p->is_object() ? p : nullptr;
}

// One run of the program on the display.
class Session {
public:
    // `address_space`: a limit on the program's address space in bytes (0: none).
    Session(const VirtualDisplay& display, const std::string& name, std::vector<std::string> args,
            std::uint64_t address_space = 0)
        : display_(display.name()), name_(name) {
        // Each run of this program has its own state files, so two runs at
        // once (two build trees, or a rerun beside a run) never read each
        // other's state.
        dump_ = std::string(QV_SCENARIO_DIR) + "/scenario_" + name + ".json." + std::to_string(::getpid());
        std::remove(dump_.c_str());
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::setenv("DISPLAY", display_.c_str(), 1);
            ::setenv("QOVARN_STATE_DUMP", dump_.c_str(), 1);
            ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
            ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            ::unsetenv("QOVARN_SMOKE_FRAMES");
            if (address_space > 0) {
                rlimit limit{address_space, address_space};
                ::setrlimit(RLIMIT_AS, &limit);
                // The child's standard error is kept for the test to read.
                const std::string err = dump_ + ".stderr";
                if (std::FILE* f = std::freopen(err.c_str(), "w", stderr)) (void)f;
            }
            std::vector<char*> argv;
            std::string program = QV_PROGRAM;
            argv.push_back(program.data());
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            _exit(127);
        }
    }
    // What the program wrote to its standard error (kept only for a run
    // under an address-space limit).
    std::string error_output() const { return read_file(dump_ + ".stderr"); }
    // Waits for the program to end; its exit status as the shell words it
    // (128 + the signal for a program a signal ended), or -1.
    int wait_exit(double seconds = 60.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }
    ~Session() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        // The last state stays beside the pictures under its plain name.
        std::rename(dump_.c_str(), (std::string(QV_SCENARIO_DIR) + "/scenario_" + name_ + ".json").c_str());
    }

    std::optional<Value> state() const {
        auto r = qv::json::parse(read_file(dump_));
        if (!r.ok()) return std::nullopt;
        return std::move(r).value();
    }

    // Polls the state until `ok` holds; the last state read is kept. The
    // limit only ends a run that went wrong: a loaded machine may take long.
    bool wait_for(const std::function<bool(const Value&)>& ok, double seconds = 90.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (auto s = state()) {
                last_ = *s;
                if (ok(*s)) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    const Value& last() const { return last_; }

    // xdotool with the given arguments on this display.
    void xdo(const std::string& args) const {
        std::string cmd = "DISPLAY=" + display_ + " xdotool " + args + " >/dev/null 2>&1";
        (void)std::system(cmd.c_str());
    }
    // Presses and releases `keys` (one key or a chord such as ctrl+k). The
    // window takes a press that comes and goes between two frames. Holding
    // keys for a set time would let a slow machine hold them past the X
    // server's autorepeat delay, and a repeat of k after Ctrl is let go
    // types a k.
    void key(const std::string& keys) const {
        xdo("mousemove 700 600");
        xdo("key " + keys);
    }
    // Puts `text` on the display's clipboard: a small Tk program owns it for
    // `seconds`. Returns once the text is there.
    bool own_clipboard(const std::string& text, int seconds = 20) const {
        const std::string dir = std::string(QV_SCENARIO_DIR) + "/scenario_" + name_ + ".clip." + std::to_string(::getpid());
        const std::string ready = dir + ".ready";
        std::remove(ready.c_str());
        {
            std::ofstream f(dir);
            f << text;
        }
        const std::string script =
            "import sys, tkinter\n"
            "r = tkinter.Tk(); r.withdraw(); r.clipboard_clear()\n"
            "r.clipboard_append(open(sys.argv[1], encoding='utf-8').read()); r.update()\n"
            "open(sys.argv[2], 'w').close()\n"
            "r.after(int(sys.argv[3]) * 1000, r.destroy); r.mainloop()\n";
        const std::string py = dir + ".py";
        {
            std::ofstream f(py);
            f << script;
        }
        std::string cmd = "DISPLAY=" + display_ + " python3 '" + py + "' '" + dir + "' '" + ready + "' " +
                          std::to_string(seconds) + " >/dev/null 2>&1 &";
        (void)std::system(cmd.c_str());
        for (int i = 0; i < 200; ++i) {
            if (std::ifstream(ready).good()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // Sets the display's keyboard map (a layout name such as "us" or "ru").
    void keyboard_layout(const std::string& layout) const {
        std::string cmd = "setxkbmap -display " + display_ + " -layout " + layout + " >/dev/null 2>&1";
        (void)std::system(cmd.c_str());
    }
    // Resizes the window and waits until a frame of that size is shown.
    bool resize(int w, int h) {
        xdo("search --sync --class qovarn-statistics windowsize " + std::to_string(w) + " " + std::to_string(h));
        return wait_for([w, h](const Value& v) {
            const Value* vw = v.find("width");
            const Value* vh = v.find("height");
            return vw && vh && vw->is_number() && vh->is_number() && vw->if_number()->read_double().value == w &&
                   vh->if_number()->read_double().value == h;
        });
    }
    // Saves the window's area of the screen once the window holds still (the
    // frame on the screen is the last one the program means to draw);
    // returns the decoded picture.
    // Waits until the window holds still after its frame number `after`.
    bool settled(std::uint64_t after = 0) {
        return wait_for([after](const Value& v) { return idle(v) && frames(v) > after; });
    }
    // `still` false takes the picture at once: for what shows only a moment.
    std::optional<qv::desktop::Raster> shot(const std::string& label, int w = 1320, int h = 860, bool still = true) {
        if (still && !settled()) {
            ADD_FAILURE() << "the window never held still for the picture " << label;
            return std::nullopt;
        }
        // Written under a name of this run's own, read back, then given the
        // plain name people look for.
        std::string path = std::string(QV_SCENARIO_DIR) + "/scenario_" + name_ + "_" + label + ".png";
        std::string own = path + "." + std::to_string(::getpid()) + ".png";
        std::string cmd = "import -display " + display_ + " -window root -crop " + std::to_string(w) + "x" +
                          std::to_string(h) + "+0+0 +repage '" + own + "' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) return std::nullopt;
        std::string bytes = read_file(own);
        std::rename(own.c_str(), path.c_str());
        return qv::desktop::decode_png(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    }
    bool alive() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    const std::string& display() const { return display_; }

private:
    std::string display_, name_, dump_;
    pid_t pid_ = -1;
    Value last_;
};

inline std::array<std::uint8_t, 3> pixel(const qv::desktop::Raster& r, std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* p = r.pixels.data() + (static_cast<std::size_t>(y) * r.width + x) * 4;
    return {p[0], p[1], p[2]};
}

// The page keeps to its centred column: the strip between the cards' right
// edge and the scroll bar shows the background alone, from below the top
// bar to the bottom. Returns the first inked point, if any.
inline std::optional<std::pair<std::uint32_t, std::uint32_t>> inked_right_margin(const qv::desktop::Raster& r, std::uint32_t x0,
                                                                          std::uint32_t x1) {
    auto bg = pixel(r, x0, 50);
    for (std::uint32_t y = 50; y + 10 < r.height; ++y)
        for (std::uint32_t x = x0; x < x1; ++x)
            if (pixel(r, x, y) != bg) return std::make_pair(x, y);
    return std::nullopt;
}

class Scenario : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tool = missing_tool();
        if (!tool.empty()) GTEST_SKIP() << tool << " is not installed; the end-to-end scenarios need Xvfb, xdotool and ImageMagick";
        display_.emplace();
        if (!display_->ready()) GTEST_FAIL() << "Xvfb is installed but did not start";
    }
    std::optional<VirtualDisplay> display_;
};

inline bool on_page(const Value& s, std::string_view key) {
    const Value* p = page(s);
    return p && text(*p, "key") == key;
}

inline bool answered(const Value& s) {
    const Value* p = page(s);
    return p && p->find("busy") && !p->find("busy")->as_bool() && p->find("outcome") && !p->find("outcome")->is_null();
}

}  // namespace qv::desktop::scenario
