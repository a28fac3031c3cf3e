// An Xvfb server of the caller's own, for the tests and benchmarks that open
// real windows: it picks a free display number and tells it through a pipe,
// and it never outlives the process that started it.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace qv::desktop::test_display {

inline bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        if (::access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// What the server does when its last client leaves: start afresh, as Xvfb
// does by default (every test meets the same new server), or carry on, as a
// desktop's server does.
enum class OnLastClient { Reset, CarryOn };

class VirtualDisplay {
public:
    explicit VirtualDisplay(OnLastClient last = OnLastClient::Reset) {
        if (!on_path("Xvfb")) return;
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const char* reset = last == OnLastClient::CarryOn ? "-noreset" : static_cast<char*>(nullptr);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1400x1000x24", "-nolisten", "tcp", reset,
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(fds[1]);
        char c;
        while (pid_ > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number_ += c;
        ::close(fds[0]);
    }
    ~VirtualDisplay() {
        if (exported_) {
            if (had_display_) ::setenv("DISPLAY", saved_.c_str(), 1);
            else ::unsetenv("DISPLAY");
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return !number_.empty(); }
    std::string name() const { return ":" + number_; }

    // Points DISPLAY at this server for windows opened in this process; the
    // old value comes back when the server goes.
    void export_display() {
        if (!ready() || exported_) return;
        const char* old = std::getenv("DISPLAY");
        had_display_ = old != nullptr;
        if (old) saved_ = old;
        ::setenv("DISPLAY", name().c_str(), 1);
        exported_ = true;
    }

private:
    pid_t pid_ = -1;
    std::string number_;
    bool exported_ = false;
    bool had_display_ = false;
    std::string saved_;
};

}  // namespace qv::desktop::test_display
