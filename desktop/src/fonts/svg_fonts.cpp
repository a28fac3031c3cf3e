#include "fonts/svg_fonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <span>

#include "fonts/embedded_fonts.h"

namespace qv::desktop {

namespace {

bool write_all(int fd, std::span<const unsigned char> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// fontconfig and FreeType read fonts by path. The faces live in anonymous
// memory files that vanish with the process, reached through /proc; where
// that is not possible, in a private directory made for this process.
std::optional<std::string> face_path(Face face) {
    auto bytes = face_bytes(face);
    std::string name = "qovarn-" + std::string(face_name(face)) + ".ttf";
    int fd = memfd_create(name.c_str(), MFD_CLOEXEC);
    if (fd >= 0) {
        std::string path = "/proc/self/fd/" + std::to_string(fd);
        if (write_all(fd, bytes) && ::access(path.c_str(), R_OK) == 0) return path;
        ::close(fd);
    }
    static std::string dir = [] {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        std::string base = runtime && *runtime ? runtime : "/tmp";
        std::string tmpl = base + "/qovarn-fonts-XXXXXX";
        if (mkdtemp(tmpl.data()) == nullptr) return std::string();
        return tmpl;
    }();
    if (dir.empty()) return std::nullopt;
    std::string path = dir + "/" + name;
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::nullopt;
    bool ok = write_all(fd, bytes);
    ::close(fd);
    if (!ok) return std::nullopt;
    return path;
}

// Generic families point at the embedded faces; any family the database
// lacks (including the renderer's own default) ends in DejaVu Sans.
constexpr const char* kConfig = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern"><edit name="family" mode="append_last"><string>DejaVu Sans</string></edit></match>
</fontconfig>
)";

SvgRenderOptions* build_options() {
    auto* opts = new SvgRenderOptions;
    opts->generic_families = {{"sans-serif", "DejaVu Sans"}, {"serif", "DejaVu Sans"}, {"monospace", "DejaVu Sans Mono"}};
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return opts;
    bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kConfig), FcTrue) == FcTrue;
    for (Face face : {Face::Sans, Face::Bold, Face::Mono}) {
        auto path = face_path(face);
        if (!path || !FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path->c_str()))) {
            ok = false;
            continue;
        }
        opts->font_files.push_back(*path);
    }
    // The configuration stays current for the life of the process; the
    // renderer's text layout on every thread reads its fonts from it.
    opts->fonts_ready = FcConfigSetCurrent(config) == FcTrue && ok;
    return opts;
}

}  // namespace

const SvgRenderOptions& svg_render_options() {
    static const SvgRenderOptions* opts = build_options();
    return *opts;
}

}  // namespace qv::desktop
