#pragma once

#include "engine/core/math/color.hpp"
#include "engine/core/math/geometry.hpp"
#include "engine/serialization/fields.hpp"

#include <optional>

namespace Engine {

enum class FontWeight { Bold, Regular };
ENGINE_ENUM(FontWeight, Bold, Regular)

enum class TextAlign { Left, Center, Right };
ENGINE_ENUM(TextAlign, Left, Center, Right)

enum class VerticalAlign { Top, Middle, Bottom };
ENGINE_ENUM(VerticalAlign, Top, Middle, Bottom)

/// What decides where the glyphs of a text go. Sizes are in canvas units.
struct TextFormat {
    float size = 40;
    /// When set, the text shrinks as far as this to fit its box.
    std::optional<float> minSize;
    bool wrap = true;
    FontWeight weight = FontWeight::Bold;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Times the font's own distance between lines.
    float lineSpacing = 1.1F;

    bool operator==(const TextFormat&) const = default;

    ENGINE_FIELDS(TextFormat, (), size, minSize, wrap, weight, align, verticalAlign, lineSpacing)
};

/// What decides how they look. Changing it needs no new layout.
struct TextPaint {
    Color color{};
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// No offset, no shadow.
    Vec2 shadowOffset{};
    Color shadowColor{0, 0, 0, 0.35F};

    ENGINE_FIELDS(TextPaint, (), color, outlineWidth, outlineColor, shadowOffset, shadowColor)
};

} // namespace Engine
