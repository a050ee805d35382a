#pragma once

#include "bake/workspace.hpp"

#include <array>
#include <string>

namespace Bake {

/// An SVG file, and what its root element says about the sprite to be made of it.
struct Drawing {
    /// Reads the root element. A side that would pass `largestSide` pixels is baked at that length instead.
    static Drawing Read(const Path& file, int largestSide);

    void Rasterise(const Path& png) const;

    Path file;
    std::string fingerprint;
    std::array<float, 2> size{};
    std::array<float, 4> borders{};
    int pixelWidth = 0;
    int pixelHeight = 0;
};

} // namespace Bake
