/*
 * Copies a raster into an OpenGL texture and ties the texture's life to one C++ object. The upload
 * checks the raster, creates the texture and returns an owner only if GL reports no error. Moving
 * hands the name over and leaves 0 behind, which release takes as nothing to delete. Uploading and
 * deleting both need the GL context to be current.
 */
#include "shell/texture.h"

#include <GL/gl.h>

#include <cstdint>
#include <utility>

namespace qv::desktop {

std::optional<Texture> Texture::upload(const Raster& raster) {
    if (raster.width == 0 || raster.height == 0 || raster.width > kMaxRasterSide || raster.height > kMaxRasterSide ||
        raster.pixels.size() != static_cast<std::size_t>(raster.width) * raster.height * 4)
        return std::nullopt;
    // Bounded, since glGetError can go on returning an error when no context is current.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }  // earlier errors are not ours
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) return std::nullopt;
    // The binding found here is put back after the upload, whether it succeeded or not.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(raster.width), static_cast<GLsizei>(raster.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, raster.pixels.data());
    bool ok = glGetError() == GL_NO_ERROR;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    if (!ok) {
        glDeleteTextures(1, &name);
        return std::nullopt;
    }
    return Texture(name, raster.width, raster.height);
}

Texture::Texture(Texture&& other) noexcept
    : name_(std::exchange(other.name_, 0)), width_(other.width_), height_(other.height_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        // The texture held so far is deleted first, or its name would be overwritten and the
        // texture leaked.
        release();
        name_ = std::exchange(other.name_, 0);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

Texture::~Texture() { release(); }

void Texture::release() {
    if (name_ == 0) return;
    GLuint n = name_;
    glDeleteTextures(1, &n);
    name_ = 0;
}

void* Texture::id() const { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(name_)); }

}  // namespace qv::desktop
