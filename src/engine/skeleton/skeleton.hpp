#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/core/math/color.hpp"
#include "engine/skeleton/animation_tracks.hpp"
#include "engine/skeleton/pose.hpp"

namespace Engine {

/// One picture of a posed skeleton.
struct SkeletonPiece {
    std::size_t slot;
    const Attachment& attachment;
    /// From the space that the attachment's position is given in to the skeleton's.
    Affine transform;
    Color color;
};

/// One figure: what it wears, how its slots are painted and what it is playing. It knows nothing of scenes or drawing.
/// Slots are addressed by the index that `SkeletonData::FindSlot` gives.
class Skeleton final {
public:
    explicit Skeleton(Asset<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    AnimationTracks& Tracks() { return _tracks; }
    const AnimationTracks& Tracks() const { return _tracks; }

    /// Worn over the default skin.
    const Skin& CurrentSkin() const { return _skin; }
    void SetSkin(Skin skin) { _skin = std::move(skin); }

    /// Makes every slot white again, showing what it was authored to show.
    void ResetSlots();

    Color SlotColor(std::size_t slot) const { return _slots.at(slot).color; }
    void SetSlotColor(std::size_t slot, Color color) { _slots.at(slot).color = color; }

    /// What the slot shows while no animation chooses otherwise. A name that the skins lack leaves it empty.
    const Attachment* SlotAttachment(std::size_t slot) const { return Find(slot, _slots.at(slot).attachment); }
    void SetSlotAttachment(std::size_t slot, std::string name) { _slots.at(slot).attachment = std::move(name); }

    /// Works out the present pose and hands over its pictures from back to front.
    void ForEachPiece(FunctionRef<void(const SkeletonPiece&)> visit) const;

private:
    struct Slot {
        std::string attachment;
        Color color;
    };

    const Attachment* Find(std::size_t slot, std::string_view name) const;

    Asset<const SkeletonData> _data;
    const Skin& _defaultSkin;
    Skin _skin;
    std::vector<Slot> _slots;
    AnimationTracks _tracks;
    /// Kept only for its memory.
    mutable Pose _pose;
};

} // namespace Engine
