#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/graphics/text/text_style.hpp"

#include <limits>

namespace Engine {

class Font;
class TextSprites;

/// A text broken into lines, with every glyph and inline sprite in its place. It is in canvas units and does not depend
/// on the size of the window, so a label keeps it until its text, format or box changes.
class TextLayout final {
public:
    /// A side of the box that sets no limit.
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    struct Glyph {
        char32_t character;
        Vec2 pen;
    };

    struct Picture {
        Sprite sprite;
        Rect area;
    };

    TextLayout() = default;
    /// A character that the font lacks, or a sprite that the sheet lacks, is set as a question mark.
    TextLayout(std::string_view text, const TextFormat& format, Vec2 box, Font& font, const TextSprites& sprites);

    /// The block of lines; glyphs and pictures are placed from its top left corner.
    Vec2 Size() const { return _size; }
    /// Where the alignment puts that corner in an area.
    Vec2 OriginIn(const Rect& area) const { return area.position + (area.size - _size) * _alignment; }
    /// The size that the text was shrunk to.
    float FontSize() const { return _fontSize; }
    /// Only a text with glyphs is sure to have one.
    Font& GetFont() const { return *_font; }
    int LineCount() const { return _lineCount; }
    /// False when even the smallest size leaves the box or splits a word.
    bool Fits() const { return _fits; }

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    const std::vector<Picture>& Pictures() const { return _pictures; }

private:
    std::vector<Glyph> _glyphs;
    std::vector<Picture> _pictures;
    Vec2 _size{};
    Vec2 _alignment{};
    float _fontSize = 0;
    Font* _font = nullptr;
    int _lineCount = 0;
    bool _fits = true;
};

} // namespace Engine
