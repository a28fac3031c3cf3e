// GPU textures for images the pages paint (figures), owned on the UI thread.
#pragma once

#include <cstdint>
#include <optional>

#include "raster/rasterize.h"

namespace qv::desktop {

// One OpenGL texture holding straight-alpha RGBA (ImGui's OpenGL backend
// blends straight alpha), linear filtering, clamped edges, no mipmaps.
// Create and drop it on the UI thread while the window is open.
class Texture {
public:
    // None when the raster is empty or inconsistent, or GL refuses it.
    static std::optional<Texture> upload(const Raster& raster);

    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // For ImGui::Image and ImDrawList::AddImage.
    void* id() const;
    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }

private:
    Texture(unsigned name, std::uint32_t w, std::uint32_t h) : name_(name), width_(w), height_(h) {}
    void release();
    unsigned name_ = 0;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
};

}  // namespace qv::desktop
