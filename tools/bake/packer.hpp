#pragma once

#include <optional>
#include <vector>

namespace Bake {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
};

/// Finds room for boxes on a square page, as near its top as they go. It tracks every largest empty rectangle, so
/// small boxes fill the gaps between the large ones that came first.
class Packer final {
public:
    explicit Packer(int side) : _empty{{0, 0, side, side}} {}

    std::optional<Box> Place(int width, int height);

private:
    void Occupy(const Box& used);

    std::vector<Box> _empty;
};

} // namespace Bake
