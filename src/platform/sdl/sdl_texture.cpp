#include "platform/sdl/sdl_texture.hpp"

#include <SDL.h>
#include <SDL_opengl.h>

// The game links no OpenGL library: its functions come from the one that SDL has loaded.
#define OPENGL(function) reinterpret_cast<decltype(&(function))>(SDL_GL_GetProcAddress(#function))

namespace Platform {
namespace {

/// Moves on to the next level only past half size, where plain filtering would begin to skip pixels.
constexpr float LevelBias = -0.6F;

bool RunsOnOpenGl(SDL_Renderer& renderer)
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name) == "opengl" &&
           SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two");
}

SdlPtr<SDL_Texture> Create(SDL_Renderer& renderer, int width, int height)
{
    auto texture = Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                       "A texture could not be created");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace

SdlTexture::SdlTexture(SDL_Renderer& renderer, int width, int height, int levels)
    : _hasLevels(levels > 1 && RunsOnOpenGl(renderer)), _levels(_hasLevels ? levels : 1)
{
    if (!_hasLevels) {
        _texture = Create(renderer, width, height);
        return;
    }
    // SDL's own storage would only be thrown away, so it gets one pixel. Triangles address a texture in fractions.
    _texture = Create(renderer, 1, 1);
    SDL_GL_BindTexture(Handle(), nullptr, nullptr);
    OPENGL(glTexParameteri)(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    OPENGL(glTexParameteri)(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    OPENGL(glTexParameterf)(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, LevelBias);
    const auto allocate = OPENGL(glTexImage2D);
    for (int level = 0; level < levels; ++level) {
        allocate(GL_TEXTURE_2D, level, GL_RGBA8, width >> level, height >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    }
    SDL_GL_UnbindTexture(Handle());
}

void SdlTexture::Write(int level, Engine::PixelRect region, std::span<const std::uint8_t> pixels)
{
    const auto [x, y, width, height] = region;
    if (_hasLevels) {
        SDL_GL_BindTexture(Handle(), nullptr, nullptr);
        OPENGL(glPixelStorei)(GL_UNPACK_ROW_LENGTH, width);
        OPENGL(glTexSubImage2D)(GL_TEXTURE_2D, level, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        SDL_GL_UnbindTexture(Handle());
    } else if (level == 0) {
        const SDL_Rect rect{x, y, width, height};
        SDL_UpdateTexture(Handle(), &rect, pixels.data(), width * Engine::Bitmap::BytesPerPixel);
    }
}

} // namespace Platform
