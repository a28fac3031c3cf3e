// The program as it starts and idles: time to the first drawn frame, time
// to the first answer of --open statistics/mean, the CPU it uses while idle
// (it should wait on events), and the worst time of one page's compute and
// figures over every worked example.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "../desktop/tests/virtual_display.h"
#include "compute/form.h"
#include "compute/worker_threads.h"
#include "data/catalogue.h"
#include "stats_model/registration.h"

namespace {

using Clock = std::chrono::steady_clock;

qv::desktop::test_display::VirtualDisplay& display() {
    static qv::desktop::test_display::VirtualDisplay x;
    return x;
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
    std::string dump = "/tmp/qv_bench_first_frame.json";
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

void BM_TimeToFirstAnswerOfMean(benchmark::State& state) {
    if (!display().ready()) return state.SkipWithError("Xvfb is not installed");
    std::string dump = "/tmp/qv_bench_first_answer.json";
    for (auto _ : state) {
        auto t0 = Clock::now();
        pid_t pid = start_program(dump, {"--open", "statistics/mean"});
        bool ok = wait_for(dump, "\"outcome\":\"SOLVED\"");
        double s = std::chrono::duration<double>(Clock::now() - t0).count();
        stop_program(pid);
        if (!ok) return state.SkipWithError("no answer was shown");
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_TimeToFirstAnswerOfMean)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// CPU time over two idle seconds after the first answer, as a percentage
// of one core; the frame loop waits on events, so this should be near 0.
void BM_IdleCpu(benchmark::State& state) {
    if (!display().ready()) return state.SkipWithError("Xvfb is not installed");
    std::string dump = "/tmp/qv_bench_idle.json";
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

// The compute worker's whole job (compute, figures, rasterising) for every
// worked example, on this thread; the counter is the slowest page in ms.
void BM_WorkedExamplePages(benchmark::State& state) {
    using namespace qv::desktop;
    const IndexModel* m = find_catalogue_entry(load_catalogue(), "statistics");
    if (!m) return state.SkipWithError("no statistics entry");
    std::vector<CapabilityForm> forms;
    for (const IndexTopic& t : m->topics)
        for (const CapTriple& c : t.caps)
            if (auto f = build_form(c.key)) forms.push_back(std::move(*f));
    double worst = 0;
    std::string worst_key;
    for (auto _ : state) {
        for (const CapabilityForm& f : forms) {
            auto [tx, rx] = make_channel<WorkerMessage>();
            auto t0 = Clock::now();
            compute_thread(ComputeJob{tx, f, &qv::stats::statistics_registration(), RepaintHandle(), 1, false});
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (ms > worst) {
                worst = ms;
                worst_key = f.key;
            }
        }
    }
    state.counters["slowest_page_ms"] = worst;
    state.SetLabel("slowest: " + worst_key);
}
BENCHMARK(BM_WorkedExamplePages)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
