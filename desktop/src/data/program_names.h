// The names the program shows: the window title and the application id,
// read by the entry, the top bar and the self-test alike.
#pragma once

#include <string>
#include <string_view>

namespace qv::desktop {

inline constexpr std::string_view kModelId = "statistics";

// "QOVARN " and the model's display name from the catalogue ("QOVARN" when
// the catalogue does not list it).
std::string window_title();
// "qovarn-" and the model id.
std::string app_id();

}  // namespace qv::desktop
