#pragma once

#include "engine/ports/glyph_rasteriser.hpp"

namespace Platform {

/// TrueType fonts through SDL_ttf. It needs no window.
class SdlGlyphRasteriser final : public Engine::IGlyphRasteriser {
public:
    std::unique_ptr<Engine::IFontFace> Open(const std::string& file) override;
};

} // namespace Platform
