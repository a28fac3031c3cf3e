// The six DejaVu faces that travel inside the program.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace qv::desktop {

enum class Face { Sans, Bold, Mono, Serif, SerifItalic, SerifBold };

inline constexpr std::array<Face, 6> kAllFaces = {Face::Sans,  Face::Bold,        Face::Mono,
                                                  Face::Serif, Face::SerifItalic, Face::SerifBold};

// The registered name: "sans", "bold", "mono", "serif", "serif-it", "serif-bf".
std::string_view face_name(Face face);

// The complete TrueType file of the face; static, never freed.
std::span<const unsigned char> face_bytes(Face face);

// The embedded 256 x 256 PNG icon.
std::span<const unsigned char> icon_png_bytes();

}  // namespace qv::desktop
