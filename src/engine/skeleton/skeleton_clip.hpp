#pragma once

#include "engine/animation/keyframes.hpp"
#include "engine/core/math/geometry.hpp"

#include <string>

namespace Engine {

/// How a bone departs from the setup pose, about its pivot.
struct BoneTimelines {
    std::size_t bone = 0;
    Keyframes<Vec2> move;
    Keyframes<float> rotate;
    Keyframes<Vec2> scale;
};

struct SlotTimelines {
    std::size_t slot = 0;
    /// Attachment names. Before the first key the slot is left as it is.
    Keyframes<std::string> show;
    Keyframes<float> alpha;
};

/// One animation of a skeleton.
struct SkeletonClip {
    std::string name;
    /// Above zero.
    Seconds duration{};
    /// How long it takes to blend in over what it replaces.
    Seconds fade{0.15};
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
};

} // namespace Engine
