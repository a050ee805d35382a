/*
 * Holds RGBA pixels row by row and prepares them for filtered textures. A sprite is loaded, has
 * its colours bled into the transparent parts, and is stamped on a sheet, which is then halved
 * level by level. Bleeding comes before stamping, so the margins repeat bled colours too.
 */
#include "bake/picture.hpp"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace Bake {

Picture::Picture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height)
{}

Picture Picture::LoadPng(const Path& file)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        // Set between the two calls: the header has given the size by now, and the second call
        // converts to this format.
        png.format = PNG_FORMAT_RGBA;
        Picture picture(static_cast<int>(png.width), static_cast<int>(png.height));
        if (png_image_finish_read(&png, nullptr, picture._pixels.data(), 0, nullptr)) {
            return picture;
        }
    }
    throw std::runtime_error(file.string() + ": " + png.message);
}

std::span<const std::uint8_t> Picture::Bytes() const
{
    return {reinterpret_cast<const std::uint8_t*>(_pixels.data()), _pixels.size() * sizeof(Pixel)};
}

void Picture::BleedColours()
{
    const int count = _width * _height;
    std::vector<bool> coloured(count);
    // A breadth-first search that starts from all visible pixels at once, so a transparent pixel
    // takes its colour from the one that reaches it in the fewest steps.
    std::vector<int> queue;
    queue.reserve(count);
    for (int at = 0; at < count; ++at) {
        if (_pixels[at].a > 0) {
            coloured[at] = true;
            queue.push_back(at);
        }
    }
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        const int x = from % _width;
        // Left and right are checked against the row's ends, where an index would otherwise wrap
        // into the next row. `from` stands in for a missing neighbour and is skipped as already
        // coloured.
        for (const int to : {x > 0 ? from - 1 : from, x + 1 < _width ? from + 1 : from, from - _width, from + _width}) {
            if (to >= 0 && to < count && !coloured[to]) {
                coloured[to] = true;
                _pixels[to] = {_pixels[from].r, _pixels[from].g, _pixels[from].b, 0};
                queue.push_back(to);
            }
        }
    }
}

Picture Picture::Halved() const
{
    Picture half(_width / 2, _height / 2);
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) {
            // Row 2y, column 2x of the full picture.
            const int corner = 2 * (y * _width + x);
            int r = 0, g = 0, b = 0, a = 0, total = 0;
            for (const int at : {corner, corner + 1, corner + _width, corner + _width + 1}) {
                // A colour counts by its opacity; the bled colours of transparent pixels count only among themselves.
                const Pixel pixel = _pixels[at];
                // An opaque pixel weighs 65281 and a transparent one 1, so the total is never
                // zero. One opaque pixel of red 255 beside three of transparent black keeps red at
                // 255, while alpha becomes (255 + 2) / 4 = 64.
                const int weight = pixel.a * 256 + 1;
                r += pixel.r * weight;
                g += pixel.g * weight;
                b += pixel.b * weight;
                a += pixel.a;
                total += weight;
            }
            const auto mean = [](int sum, int count) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
            half._pixels[y * half._width + x] = {mean(r, total), mean(g, total), mean(b, total), mean(a, 4)};
        }
    }
    return half;
}

void Picture::Stamp(const Picture& source, int x, int y, int width, int height, int margin)
{
    for (int row = 0; row < height; ++row) {
        // Clamping repeats the edge pixels. With a margin of 4, a source 10 wide in a cell of 24
        // fills columns 0 to 4 from its column 0, and 13 to 23 from its column 9.
        const int sourceRow = std::clamp(row - margin, 0, source._height - 1);
        for (int column = 0; column < width; ++column) {
            const int sourceColumn = std::clamp(column - margin, 0, source._width - 1);
            _pixels[(y + row) * _width + x + column] = source._pixels[sourceRow * source._width + sourceColumn];
        }
    }
}

} // namespace Bake
