// The window's content until the pages exist: the empty home page frame
// (top bar, search panel, central column) in the chosen theme, with a line
// of sample text in every font family.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/window.h"

namespace qv::desktop {

// Installs the fonts, settles the theme ("dark" or "light" exactly, else
// the desktop's preference) and applies it.
std::unique_ptr<ShellApp> create_home_frame_app(GuiContext& ctx, const std::optional<std::string>& theme);

// The theme flag for a --theme value: exact "dark" or "light", otherwise
// the desktop's preference.
bool settle_theme(const std::optional<std::string>& theme, bool desktop_dark);

}  // namespace qv::desktop
