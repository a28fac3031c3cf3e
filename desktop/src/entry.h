// Program entry: the command line and the names the program shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/program_names.h"  // window_title, app_id

namespace qv::desktop {

// The three start options handed to the window, each optional.
struct StartOptions {
    std::optional<std::string> open;
    std::optional<std::string> theme;
    std::optional<std::string> ask;
};

// Value of the first occurrence of `name`: the argument right after it, if any.
std::optional<std::string> option_value(const std::vector<std::string>& args, const std::string& name);
StartOptions parse_start_options(const std::vector<std::string>& args);
// The capability of the page the start opens and computes ("mean" for
// --open statistics/mean); none for a start on a home page or a question.
std::optional<std::string> start_page_key(const StartOptions& start);

struct WindowOptions;

// The options of the application window: title, application id, sizes and
// the icon (decoded when the window asks for it).
WindowOptions main_window_options();

// Says that GLFW has loaded and looked up its own libraries: the GL
// driver's load, which would hold every other load until it ends, may begin.
void windowing_libraries_loaded();

// Opens the application window and runs it until it is closed; returns 1
// after writing the error line when it cannot open. A normal close ends the
// process with status 0 without returning.
int run_app_window(const StartOptions& start);

// Runs the program with its arguments (program name excluded) and returns
// the process status.
int program_main(const std::vector<std::string>& args);

}  // namespace qv::desktop
