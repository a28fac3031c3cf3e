// The process id, asked of the kernel once per process rather than once per
// call. The GL dispatch library (glvnd) asks for it on every GLX call, to
// notice a fork; choosing the window's framebuffer configuration makes tens
// of thousands of such calls, each a system call. Defined in the program
// itself, this getpid is the one every library binds to.
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<pid_t> g_pid{0};

// A forked child has a process id of its own.
const int g_forget_on_fork = ::pthread_atfork(nullptr, nullptr, [] { g_pid.store(0, std::memory_order_relaxed); });

}  // namespace

extern "C" pid_t getpid(void) {
    pid_t pid = g_pid.load(std::memory_order_relaxed);
    if (pid == 0) {
        pid = static_cast<pid_t>(::syscall(SYS_getpid));
        g_pid.store(pid, std::memory_order_relaxed);
    }
    return pid;
}
