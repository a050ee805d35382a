#pragma once

#include "engine/ports/display.hpp"
#include "platform/sdl/sdl_support.hpp"

namespace Platform {

/// A texture of SDL's renderer. That renderer knows only one level; where it runs on OpenGL the others are given to
/// OpenGL directly, and elsewhere they are dropped.
class SdlTexture final : public Engine::ITexture {
public:
    SdlTexture(SDL_Renderer& renderer, int width, int height, int levels);

    SDL_Texture* Handle() const { return _texture.get(); }

    void Write(int level, Engine::PixelRect region, std::span<const std::uint8_t> pixels) override;
    int Levels() const override { return _levels; }

private:
    bool _hasLevels;
    int _levels;
    SdlPtr<SDL_Texture> _texture;
};

} // namespace Platform
