#pragma once

#include "engine/ports/display.hpp"

#include <optional>
#include <span>

namespace Engine {

/// Decodes a PNG file held in memory. None when the bytes are not a PNG, or the picture is larger than a side of
/// `maximumSide` pixels, which keeps a hostile file from asking for gigabytes.
std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> bytes, int maximumSide = 4096);

} // namespace Engine
