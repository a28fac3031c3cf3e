// Program entry: the command line and the names the program shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv::desktop {

std::string window_title();
std::string app_id();

// The three start options handed to the window, each optional.
struct StartOptions {
    std::optional<std::string> open;
    std::optional<std::string> theme;
    std::optional<std::string> ask;
};

// Value of the first occurrence of `name`: the argument right after it, if any.
std::optional<std::string> option_value(const std::vector<std::string>& args, const std::string& name);
StartOptions parse_start_options(const std::vector<std::string>& args);

// Runs the program with its arguments (program name excluded) and returns
// the process status.
int program_main(const std::vector<std::string>& args);

}  // namespace qv::desktop
