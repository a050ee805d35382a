/*
 * Combines skins, slot settings and tracks into the pictures of one figure. `ForEachPiece` poses
 * the skeleton afresh, then resolves an attachment for each slot and visits those that have a
 * sprite.
 */
#include "engine/skeleton/skeleton.hpp"

namespace Engine {
namespace {

const Affine Mirror{.xAxis = {-1.0F, 0.0F}};

} // namespace

// The default skin, tracks and pose refer into the data, so `_data` is declared, and hence
// initialised, before them.
Skeleton::Skeleton(Asset<const SkeletonData> data)
    : _data(std::move(data)), _defaultSkin(_data->DefaultSkin()), _tracks(*_data), _pose(*_data)
{
    ResetSlots();
}

void Skeleton::ResetSlots()
{
    _slots.clear();
    for (const SlotData& slot : _data->Slots()) {
        _slots.push_back({slot.attachment, Color{}});
    }
}

void Skeleton::ForEachPiece(FunctionRef<void(const SkeletonPiece&)> visit) const
{
    _tracks.Apply(_pose);
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        const Pose::Slot& posed = _pose.SlotAt(slot);
        // An animation's choice wins over the slot's own. A name in neither skin gives null, and
        // the slot is skipped.
        const Attachment* attachment = posed.attachment ? Find(slot, *posed.attachment) : SlotAttachment(slot);
        if (!attachment || !attachment->sprite) {
            continue;
        }
        const Affine& bone = _pose.BoneTransform(_data->Slots()[slot].bone);
        const Color& color = _slots[slot].color;
        // The mirror is on the right, so it flips the picture in its own space before the bone
        // places it.
        visit({slot, *attachment, attachment->mirrored ? bone * Mirror : bone, color.WithAlpha(color.a * posed.alpha)});
    }
}

const Attachment* Skeleton::Find(std::size_t slot, std::string_view name) const
{
    const Attachment* worn = _skin.Find(slot, name);
    return worn ? worn : _defaultSkin.Find(slot, name);
}

} // namespace Engine
