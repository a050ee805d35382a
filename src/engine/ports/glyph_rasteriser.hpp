#pragma once

#include "engine/ports/display.hpp"

#include <optional>

namespace Engine {

/// A font's measures, in ems. All are positive.
struct FontMetrics {
    float ascent = 0;
    float descent = 0;
    float capHeight = 0;
};

/// How much of each pixel a glyph covers, cropped to its ink.
struct GlyphImage {
    /// Relative to the pen on the baseline.
    PixelRect box;
    std::vector<std::uint8_t> coverage;
};

/// One font file. Any of these calls may be slow, so the engine remembers the answers.
class IFontFace {
public:
    virtual ~IFontFace() = default;

    virtual FontMetrics Metrics() = 0;
    /// In ems; none when the font lacks the character.
    virtual std::optional<float> Advance(char32_t character) = 0;
    /// In ems, to be added to the advance of `left`.
    virtual float Kerning(char32_t left, char32_t right) = 0;
    /// The glyph at `size` pixels to the em, grown on every side by `outline` pixels.
    virtual GlyphImage Rasterise(char32_t character, int size, int outline) = 0;
};

class IGlyphRasteriser {
public:
    virtual ~IGlyphRasteriser() = default;

    /// Throws when the file is not a font.
    virtual std::unique_ptr<IFontFace> Open(const std::string& file) = 0;
};

} // namespace Engine
