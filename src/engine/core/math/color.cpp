/*
 * Turns hexadecimal colour text into float channels and blends two colours channel by channel.
 */
#include "engine/core/math/color.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text)
{
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size())) {
        return std::nullopt;
    }
    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    // Parsing has to reach the very end, so a stray character anywhere after the '#' gives no
    // colour.
    if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end) {
        return std::nullopt;
    }
    // Without alpha the colour is made opaque: "#FF8000" becomes FF8000FF, whose green byte 80
    // then reads as 128 / 255, about 0.5.
    if (!hasAlpha) {
        packed = packed << 8U | 0xFFU;
    }
    const auto channel = [packed](unsigned shift) { return static_cast<float>(packed >> shift & 0xFFU) / 255.0F; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(const Color& from, const Color& to, float amount)
{
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount), std::lerp(from.b, to.b, amount),
            std::lerp(from.a, to.a, amount)};
}

} // namespace Engine
