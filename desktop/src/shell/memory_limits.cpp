#include "shell/memory_limits.h"

#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace qv::desktop {

namespace {

// Written from the fault handler: prepared beforehand, as nothing but
// write() may be called there.
char g_fault_line[256];
std::size_t g_fault_length = 0;

void on_fault(int sig) {
    if (g_fault_length > 0) (void)!::write(STDERR_FILENO, g_fault_line, g_fault_length);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

}  // namespace

void limit_malloc_arenas() {
    // Two arenas: the UI thread and the workers rarely allocate at once.
    ::mallopt(M_ARENA_MAX, 2);
}

std::string out_of_memory_line(std::uint64_t bytes) {
    return "QOVARN stopped: it ran out of memory. Its address space is limited to " +
           std::to_string(bytes / (1024u * 1024u)) + " MB (ulimit -v); it needs more to go on.\n";
}

std::string memory_limit_note() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return {};
    return ". Its address space is limited to " + std::to_string(limit.rlim_cur / (1024u * 1024u)) +
           " MB (ulimit -v): there may not be memory enough for it.";
}

void report_faults_under_memory_limit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    const std::string line = out_of_memory_line(limit.rlim_cur);
    g_fault_length = std::min(line.size(), sizeof g_fault_line);
    std::memcpy(g_fault_line, line.data(), g_fault_length);
    struct sigaction action {};
    action.sa_handler = on_fault;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(SIGSEGV, &action, nullptr);
    ::sigaction(SIGBUS, &action, nullptr);
    // Libraries such as Xlib abort when an allocation fails inside them.
    ::sigaction(SIGABRT, &action, nullptr);
}

}  // namespace qv::desktop
