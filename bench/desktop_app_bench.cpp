// The program as it starts and idles: time to the first drawn frame, time
// to the first answer of --open statistics/mean, the CPU it uses while idle
// (it should wait on events), and the time from Compute to the shown answer
// of every worked example.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../desktop/tests/virtual_display.h"
#include "app/app.h"
#include "bridge/form.h"
#include "bridge/worker_threads.h"
#include "data/catalogue.h"
#include "fonts/font_families.h"
#include "stats_model/registration.h"

namespace {

using Clock = std::chrono::steady_clock;

// Like a desktop's display server, it carries on when a run's window closes.
// Xvfb's default reset, reloading its GL driver and keymap, would run at the
// start of the next run and hold up its first requests (the window's start
// took 60 to 220 ms by whether the reset had finished).
qv::desktop::test_display::VirtualDisplay& display() {
    static qv::desktop::test_display::VirtualDisplay x(qv::desktop::test_display::OnLastClient::CarryOn);
    return x;
}

// A folder of this run's own for the state dumps, so that runs at the same
// time never read each other's; it goes when the benchmarks end.
class DumpFolder {
public:
    DumpFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qv_bench_XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~DumpFolder() {
        for (const std::string& f : files_) std::remove(f.c_str());
        if (!path_.empty()) ::rmdir(path_.c_str());
    }
    bool ready() const { return !path_.empty(); }
    std::string file(const std::string& name) {
        std::string f = path_ + "/" + name;
        files_.push_back(f);
        std::remove((f + ".tmp").c_str());
        files_.push_back(f + ".tmp");
        return f;
    }

private:
    std::string path_;
    std::vector<std::string> files_;
};

DumpFolder& dumps() {
    static DumpFolder d;
    return d;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

pid_t start_program(const std::string& dump, const std::vector<std::string>& args) {
    std::remove(dump.c_str());
    pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::setenv("DISPLAY", display().name().c_str(), 1);
        ::setenv("QOVARN_STATE_DUMP", dump.c_str(), 1);
        ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        std::vector<std::string> a = {QV_PROGRAM};
        a.insert(a.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& s : a) argv.push_back(s.data());
        argv.push_back(nullptr);
        ::execv(QV_PROGRAM, argv.data());
        _exit(127);
    }
    return pid;
}

void stop_program(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

// Waits until the dump holds `needle`; false after 30 s.
bool wait_for(const std::string& dump, const std::string& needle) {
    auto end = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < end) {
        if (read_file(dump).find(needle) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

double cpu_seconds(pid_t pid) {
    std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream in(stat.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && in >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

void BM_TimeToFirstFrame(benchmark::State& state) {
    if (!display().ready()) return state.SkipWithError("Xvfb is not installed");
    if (!dumps().ready()) return state.SkipWithError("no temporary folder for the state dump");
    std::string dump = dumps().file("first_frame.json");
    for (auto _ : state) {
        auto t0 = Clock::now();
        pid_t pid = start_program(dump, {"--theme", "light"});
        bool ok = wait_for(dump, "\"model_header\"");
        double s = std::chrono::duration<double>(Clock::now() - t0).count();
        stop_program(pid);
        if (!ok) return state.SkipWithError("no frame was drawn");
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_TimeToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Where the start goes: the program's own marks (QOVARN_STARTUP_TIMES), in
// ms since main, median of the runs, one counter per stage; "cpu." before a
// stage's name, the processor time of the thread that marked it.
void BM_StartupStages(benchmark::State& state) {
    if (!display().ready()) return state.SkipWithError("Xvfb is not installed");
    std::map<std::string, std::vector<double>> stages;
    for (auto _ : state) {
        std::string cmd = "DISPLAY=" + display().name() +
                          " LIBGL_ALWAYS_SOFTWARE=1 QOVARN_SMOKE_FRAMES=1 QOVARN_STARTUP_TIMES=1 '" QV_PROGRAM
                          "' --theme light 2>&1 >/dev/null";
        std::FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return state.SkipWithError("the program did not start");
        char line[256];
        while (std::fgets(line, sizeof line, p)) {
            char name[64];
            double ms = 0;
            double cpu = 0;
            int read = std::sscanf(line, "startup %63s %lf cpu %lf", name, &ms, &cpu);
            if (read >= 2) stages[name].push_back(ms);
            if (read == 3) stages[std::string("cpu.") + name].push_back(cpu);
        }
        ::pclose(p);
        state.SetIterationTime(0.001);
    }
    for (auto& [name, v] : stages) {
        std::stable_sort(v.begin(), v.end());
        std::size_t n = v.size();
        state.counters[name] = n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
    }
}
BENCHMARK(BM_StartupStages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

double median_of(std::vector<double> v) {
    if (v.empty()) return 0;
    std::stable_sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// From the start of the program until the worked example's answer is on the
// screen (the state dump is written after each frame that was shown); the
// counter first_frame_ms is the first frame of the page, still computing.
void BM_TimeToFirstAnswerOfMean(benchmark::State& state) {
    if (!display().ready()) return state.SkipWithError("Xvfb is not installed");
    if (!dumps().ready()) return state.SkipWithError("no temporary folder for the state dump");
    std::string dump = dumps().file("first_answer.json");
    std::vector<double> first_frames;
    for (auto _ : state) {
        auto t0 = Clock::now();
        pid_t pid = start_program(dump, {"--open", "statistics/mean"});
        bool framed = wait_for(dump, "\"view\"");
        double first = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        bool ok = framed && wait_for(dump, "\"outcome\":\"SOLVED\"");
        double s = std::chrono::duration<double>(Clock::now() - t0).count();
        stop_program(pid);
        if (!ok) return state.SkipWithError("no answer was shown");
        first_frames.push_back(first);
        state.SetIterationTime(s);
    }
    state.counters["first_frame_ms"] = median_of(first_frames);
}
BENCHMARK(BM_TimeToFirstAnswerOfMean)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// CPU time over two idle seconds after the first answer, as a percentage
// of one core; the frame loop waits on events, so this should be near 0.
void BM_IdleCpu(benchmark::State& state) {
    if (!display().ready()) return state.SkipWithError("Xvfb is not installed");
    if (!dumps().ready()) return state.SkipWithError("no temporary folder for the state dump");
    std::string dump = dumps().file("idle.json");
    double percent = 0;
    for (auto _ : state) {
        pid_t pid = start_program(dump, {"--open", "statistics/mean"});
        if (!wait_for(dump, "\"outcome\":\"SOLVED\"")) {
            stop_program(pid);
            return state.SkipWithError("no answer was shown");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        double c0 = cpu_seconds(pid);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        double c1 = cpu_seconds(pid);
        stop_program(pid);
        percent = (c1 - c0) / 2.0 * 100.0;
        state.SetIterationTime(2.0);
    }
    state.counters["idle_cpu_percent"] = percent;
}
BENCHMARK(BM_IdleCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A page's answer as the user waits for it, for every worked example: from
// the Compute press (the worker's whole job: compute, figures, rasterising)
// until the next frame has taken the answer and laid the page out with it.
// The page is drawn in a headless ImGui context, so the one thing left out
// is the GPU's copy of the figure textures. Counters: the median and the
// worst page in ms; the label names the five slowest.
void BM_WorkedExamplePages(benchmark::State& state) {
    using namespace qv::desktop;
    const IndexModel* m = find_catalogue_entry(load_catalogue(), "statistics");
    if (!m) return state.SkipWithError("no statistics entry");
    std::vector<std::string> keys;
    for (const IndexTopic& t : m->topics)
        for (const CapTriple& c : t.caps) keys.push_back(c.key);

    ImGuiContext* imgui = ImGui::CreateContext();
    ImGui::SetCurrentContext(imgui);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1320.0f, 860.0f);
    io.DeltaTime = 1.0f / 60.0f;
    install_fonts(imgui);
    unsigned char* px = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&px, &w, &h);
    GuiContext gui(imgui, "QOVARN Statistics", false);
    auto frame = [&](App& app) {
        ImGui::NewFrame();
        update(app, gui);
        ImGui::Render();
    };

    std::vector<std::pair<double, std::string>> times;
    for (auto _ : state) {
        times.clear();
        for (const std::string& key : keys) {
            App app;
            std::vector<ComputeJob> jobs;
            app.start_compute_job = [&jobs](ComputeJob job) { jobs.push_back(std::move(job)); };
            open_capability(app, gui, "statistics", key, false);
            if (!app.page()) continue;
            frame(app);  // the page as it stands before Compute
            auto t0 = Clock::now();
            start_compute(app, gui);
            for (ComputeJob& job : jobs) compute_thread(std::move(job));
            frame(app);
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (app.page()->busy) {
                static std::string error;  // the library keeps the pointer
                error = "no answer for " + key;
                return state.SkipWithError(error.c_str());
            }
            times.emplace_back(ms, key);
        }
    }
    ImGui::DestroyContext(imgui);
    if (times.empty()) return state.SkipWithError("no page opened");
    std::stable_sort(times.begin(), times.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<double> sorted;
    for (const auto& t : times) sorted.push_back(t.first);
    std::stable_sort(sorted.begin(), sorted.end());
    std::size_t n = sorted.size();
    double median = n % 2 ? sorted[n / 2] : 0.5 * (sorted[n / 2 - 1] + sorted[n / 2]);
    std::size_t over = 0;
    for (double t : sorted) over += t > 300.0 ? 1 : 0;
    state.counters["pages"] = static_cast<double>(n);
    state.counters["median_page_ms"] = median;
    state.counters["slowest_page_ms"] = sorted.back();
    state.counters["pages_over_300ms"] = static_cast<double>(over);
    std::string label = "slowest:";
    for (std::size_t i = 0; i < std::min<std::size_t>(5, times.size()); ++i) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " %.0f ms", times[i].first);
        label += " " + times[i].second + buf;
    }
    state.SetLabel(label);
}
BENCHMARK(BM_WorkedExamplePages)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
