#pragma once

#include "bake/workspace.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace Bake {

/// Pixels in memory, with straight alpha.
class Picture final {
public:
    Picture(int width, int height);
    static Picture LoadPng(const Path& file);

    std::span<const std::uint8_t> Bytes() const;

    /// Gives each fully transparent pixel the colour of the nearest visible one. Filtering mixes the two, and would
    /// otherwise draw a dark fringe around every shape.
    void BleedColours();

    /// The picture at half its width and height.
    Picture Halved() const;

    /// Fills a cell with `source`, set in by `margin`. Its outermost pixels repeat up to the cell's edges, so filtering
    /// never reaches a neighbour and tiles meet without a seam.
    void Stamp(const Picture& source, int x, int y, int width, int height, int margin);

private:
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

} // namespace Bake
