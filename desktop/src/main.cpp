/*
 * Runs the start-up setup calls before it allocates the argument strings, then hands program_main
 * the arguments without argv[0]; if one of argv, program name included, is not valid UTF-8, it
 * returns 2 instead.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "entry.h"
#include "shell/memory_limits.h"
#include "shell/window.h"
#include "utf8_args.h"

int main(int argc, char** argv) {
    qv::desktop::limit_malloc_arenas();
    qv::desktop::report_faults_under_memory_limit();
    qv::desktop::startup_mark("main");
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    for (int i = 0; i < argc; ++i) {
        if (!qv::desktop::is_valid_utf8(argv[i])) {
            std::fputs("QOVARN: command-line arguments must be valid UTF-8 text.\n", stderr);
            return 2;
        }
    }
    return qv::desktop::program_main(args);
}
