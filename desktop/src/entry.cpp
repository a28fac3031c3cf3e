#include "entry.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace qv::desktop {

namespace {

constexpr std::string_view kAppVersion = "1.2.0";
constexpr std::string_view kModelId = "statistics";

void write_line(std::FILE* f, const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), f);
    std::fputc('\n', f);
    std::fflush(f);
}

bool has_arg(const std::vector<std::string>& args, std::string_view a, std::string_view b = {}) {
    return std::any_of(args.begin(), args.end(),
                       [&](const std::string& s) { return s == a || (!b.empty() && s == b); });
}

}  // namespace

std::string window_title() {
    // The display name of the statistics entry of the built-in catalogue.
    return "QOVARN Statistics";
}

std::string app_id() { return "qovarn-" + std::string(kModelId); }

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
    if (has_arg(args, "--selftest")) {
        write_line(stderr, "QOVARN: the self-test is not built yet.");
        return 1;
    }
    (void)parse_start_options(args);
    write_line(stdout, "QOVARN: the window is not built yet; try --version or --help.");
    return 0;
}

}  // namespace qv::desktop
