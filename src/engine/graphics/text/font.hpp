#pragma once

#include "engine/ports/glyph_rasteriser.hpp"

#include <unordered_map>

namespace Engine {

/// A font face that remembers its measures. All of them are in ems.
class Font final {
public:
    explicit Font(std::unique_ptr<IFontFace> face) : _face(std::move(face)), _metrics(_face->Metrics()) {}

    IFontFace& Face() const { return *_face; }
    const FontMetrics& Metrics() const { return _metrics; }

    /// None when the font lacks the character.
    std::optional<float> Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);

private:
    std::unique_ptr<IFontFace> _face;
    FontMetrics _metrics;
    std::unordered_map<char32_t, std::optional<float>> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
};

} // namespace Engine
