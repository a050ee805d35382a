/*
 * Decodes with libpng's simplified interface in two steps: the header gives the size, which is
 * checked before memory is set aside, and then the pixels are converted to four RGBA bytes each.
 */
#include "engine/graphics/png_image.hpp"

#include <png.h>

namespace Engine {

std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> bytes, int maximumSide)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    if (png.width == 0 || png.height == 0 || png.width > static_cast<png_uint_32>(maximumSide) ||
        png.height > static_cast<png_uint_32>(maximumSide)) {
        // The read is being abandoned halfway, so libpng's own memory has to be released here.
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    bitmap.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return bitmap;
}

} // namespace Engine
