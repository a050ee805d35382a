#pragma once

#include "engine/graphics/text/text_layout.hpp"

namespace Engine {

class IGlyphRasteriser;

/// The module that lays text out, in the game's fonts and with its inline sprites. Each is loaded on first use.
class Typesetter final {
public:
    explicit Typesetter(std::shared_ptr<IGlyphRasteriser> rasteriser);
    ~Typesetter();

    TextLayout LayOut(std::string_view text, const TextFormat& format, Vec2 box = Vec2(TextLayout::Unbounded));

    Font& GetFont(FontWeight weight);
    /// The asset `config/text_sprites`, or an empty sheet where the content has none.
    const TextSprites& Sprites();

private:
    std::shared_ptr<IGlyphRasteriser> _rasteriser;
    std::unique_ptr<Font> _bold;
    std::unique_ptr<Font> _regular;
    std::shared_ptr<TextSprites> _sprites;
};

} // namespace Engine
