/*
 * Packs boxes by keeping a list of empty rectangles, which may overlap each other. Place picks a
 * corner among those that are large enough, and Occupy then cuts the new box out of each rectangle
 * it touches.
 */
#include "bake/packer.hpp"

#include <algorithm>
#include <utility>

namespace Bake {
namespace {

bool Overlap(const Box& a, const Box& b)
{
    // Strict comparisons: boxes that only share an edge do not overlap.
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool Holds(const Box& outer, const Box& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() &&
           outer.Bottom() >= inner.Bottom();
}

} // namespace

std::optional<Box> Packer::Place(int width, int height)
{
    std::optional<Box> best;
    for (const Box& space : _empty) {
        const bool fits = space.width >= width && space.height >= height;
        // The topmost corner wins, then the leftmost.
        if (fits && (!best || std::pair(space.y, space.x) < std::pair(best->y, best->x))) {
            best = Box{space.x, space.y, width, height};
        }
    }
    if (best) {
        Occupy(*best);
    }
    return best;
}

void Packer::Occupy(const Box& used)
{
    // Drops spaces without area and those inside another, so the list holds no redundant
    // rectangles.
    const auto keep = [this](const Box& space) {
        const auto holdsIt = [&](const Box& other) { return Holds(other, space); };
        if (space.width > 0 && space.height > 0 && std::ranges::none_of(_empty, holdsIt)) {
            std::erase_if(_empty, [&](const Box& other) { return Holds(space, other); });
            _empty.push_back(space);
        }
    };
    for (const Box& space : std::exchange(_empty, {})) {
        if (Overlap(space, used)) {
            // Up to four full-length strips remain around the box. A 30x20 box in the corner of an
            // empty 100x100 page leaves 70x100 on its right and 100x80 below; the other two have
            // no area.
            keep({space.x, space.y, used.x - space.x, space.height});
            keep({space.x, space.y, space.width, used.y - space.y});
            keep({used.Right(), space.y, space.Right() - used.Right(), space.height});
            keep({space.x, used.Bottom(), space.width, space.Bottom() - used.Bottom()});
        } else {
            keep(space);
        }
    }
}

} // namespace Bake
