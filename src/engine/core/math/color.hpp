#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// Channels from 0 to 1, with straight alpha. The default is white, which tints nothing.
struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& from, const Color& to, float amount);

} // namespace Engine
