/*
 * Builds a pose by summing weighted departures from the setup pose, then resolving bones into
 * transforms. `Reset` must come first, because `Blend` adds to what is there, and `Solve` last.
 */
#include "engine/skeleton/pose.hpp"

namespace Engine {

Pose::Pose(const SkeletonData& data) : _data(data), _bones(data.Bones().size()), _slots(data.Slots().size()) {}

void Pose::Reset()
{
    std::ranges::fill(_bones, Bone{});
    std::ranges::fill(_slots, Slot{});
}

void Pose::Blend(const SkeletonClip& clip, Seconds time, float weight)
{
    for (const BoneTimelines& timelines : clip.bones) {
        Bone& bone = _bones[timelines.bone];
        bone.move += timelines.move.Sample(time, Vec2(0.0F)) * weight;
        bone.rotation += timelines.rotate.Sample(time, 0.0F) * weight;
        // Scale is summed as its distance from 1: a sample of 1.5 at weight 0.5 adds 0.25.
        bone.scale += (timelines.scale.Sample(time, Vec2(1.0F)) - 1.0F) * weight;
    }
    for (const SlotTimelines& timelines : clip.slots) {
        float& alpha = _slots[timelines.slot].alpha;
        alpha = std::clamp(alpha + (timelines.alpha.Sample(time, 1.0F) - 1.0F) * weight, 0.0F, 1.0F);
    }
}

void Pose::ChooseAttachments(const SkeletonClip& clip, Seconds time)
{
    for (const SlotTimelines& timelines : clip.slots) {
        if (const auto* key = timelines.show.Latest(time)) {
            // Points into the clip's own key, so the clip must outlive its use in this pose.
            _slots[timelines.slot].attachment = &key->value;
        }
    }
}

void Pose::Solve()
{
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const BoneData& setup = _data.Bones()[i];
        Bone& bone = _bones[i];
        Affine own = Affine::Compose(setup.pivot + bone.move, bone.rotation, bone.scale);
        // Makes rotation and scale turn about the pivot: without movement, the pivot maps to
        // itself.
        own.origin -= own.ApplyToVector(setup.pivot);
        // One pass suffices only if parents precede their children in the bone list.
        bone.transform = setup.parent ? BoneTransform(*setup.parent) * own : own;
    }
}

} // namespace Engine
