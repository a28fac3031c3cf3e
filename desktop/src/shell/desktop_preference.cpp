/*
 * Decides whether the desktop asks for a dark theme, from environment variables and GTK's settings
 * files. A non-empty GTK_THEME settles it alone; otherwise the GTK 4 settings file is read before
 * the GTK 3 one, and the first that gives an answer wins. With no answer anywhere the result is
 * false.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

#include "shell/window.h"

namespace qv::desktop {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The word must follow a separator or be the whole name: Adwaita-dark and Adwaita:dark match,
// Darkroom does not.
bool names_dark_theme(const std::string& theme) {
    std::string t = lower(theme);
    return t.find(":dark") != std::string::npos || t.find("-dark") != std::string::npos ||
           t.find("_dark") != std::string::npos || t == "dark";
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// A settings.ini of GTK: prefer-dark, or a theme named dark. Unset when the
// file says neither.
int gtk_settings_dark(const std::string& path) {
    std::ifstream in(path);
    if (!in) return -1;
    int result = -1;
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = trim(line.substr(0, eq)), value = lower(trim(line.substr(eq + 1)));
        if (key == "gtk-application-prefer-dark-theme") {
            // A preference for dark ends the scan, while 0 is only recorded, so a dark theme name
            // further down can still turn the result to 1.
            if (value == "1" || value == "true") return 1;
            if (value == "0" || value == "false") result = 0;
        } else if (key == "gtk-theme-name" && names_dark_theme(value)) {
            result = 1;
        }
    }
    return result;
}

}  // namespace

bool desktop_prefers_dark() {
    if (const char* theme = std::getenv("GTK_THEME"); theme && *theme) return names_dark_theme(theme);
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        config = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        config = std::string(home) + "/.config";
    if (config.empty()) return false;
    for (const char* dir : {"/gtk-4.0/settings.ini", "/gtk-3.0/settings.ini"}) {
        int v = gtk_settings_dark(config + dir);
        // Only -1 moves on to the next file: a 0 from GTK 4 hides whatever GTK 3 says.
        if (v >= 0) return v == 1;
    }
    return false;
}

}  // namespace qv::desktop
