#pragma once

#include "engine/skeleton/skeleton_data.hpp"

namespace Engine {

/// Where a skeleton's bones are at one moment, and what the animations ask of its slots.
///
/// Animations add up: each contributes its departure from the setup pose, so breathing, hammering and a twitch of the
/// ear can all move one bone. Only attachments cannot be summed; there the last word holds. Posing allocates nothing.
class Pose final {
public:
    struct Slot {
        /// Null where no animation chooses one.
        const std::string* attachment = nullptr;
        float alpha = 1.0F;
    };

    explicit Pose(const SkeletonData& data);

    /// Goes back to the setup pose.
    void Reset();

    /// Adds a share of an animation's movement and transparency.
    void Blend(const SkeletonClip& clip, Seconds time, float weight);
    void ChooseAttachments(const SkeletonClip& clip, Seconds time);

    /// Carries each bone's movement down to its children. It comes after blending and before `BoneTransform`.
    void Solve();

    /// Takes a point that is fixed to the bone from its place in the setup pose to its place now.
    const Affine& BoneTransform(std::size_t bone) const { return _bones[bone].transform; }
    const Slot& SlotAt(std::size_t slot) const { return _slots[slot]; }

private:
    struct Bone {
        Vec2 move{0.0F};
        float rotation = 0.0F;
        Vec2 scale{1.0F};
        Affine transform;
    };

    const SkeletonData& _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
};

} // namespace Engine
