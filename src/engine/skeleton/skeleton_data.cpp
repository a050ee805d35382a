/*
 * Looks up the parts of a loaded skeleton by name and fills them from a content file. The `Find`
 * methods report a missing name with an empty result, while the `Get` methods build on them and
 * throw.
 */
#include "engine/skeleton/skeleton_data.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/skeleton/skeleton_reader.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

ENGINE_REGISTER_ASSET(SkeletonData);

std::optional<std::size_t> SkeletonData::FindSlot(std::string_view name) const
{
    const auto found = std::ranges::find(_slots, name, &SlotData::name);
    // The index is the slot's position in `_slots`, the same order that poses and skeletons use
    // for theirs.
    return found == _slots.end() ? std::nullopt : std::optional<std::size_t>(found - _slots.begin());
}

const Skin* SkeletonData::FindSkin(std::string_view name) const
{
    const auto found = std::ranges::find(_skins, name, &Skin::Name);
    return found == _skins.end() ? nullptr : &*found;
}

const SkeletonClip* SkeletonData::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(_clips, name, &SkeletonClip::name);
    return found == _clips.end() ? nullptr : &*found;
}

const Skin& SkeletonData::GetSkin(std::string_view name) const
{
    if (const Skin* skin = FindSkin(name)) {
        return *skin;
    }
    throw std::invalid_argument(fmt::format("the skeleton '{}' has no skin '{}'", Address(), name));
}

const SkeletonClip& SkeletonData::GetClip(std::string_view name) const
{
    if (const SkeletonClip* clip = FindClip(name)) {
        return *clip;
    }
    throw std::invalid_argument(fmt::format("the skeleton '{}' has no animation '{}'", Address(), name));
}

// Replaces the vectors, so pointers and references taken from them earlier, such as the clip a
// track's cursor holds or a figure's default skin, must not be used afterwards.
void SkeletonData::ReadFrom(const Node& node, const ContentContext& context)
{
    const SkeletonReader reader(node, context);
    _bones = reader.ReadBones();
    _slots = reader.ReadSlots();
    _skins = reader.ReadSkins();
    _clips = reader.ReadClips();
}

} // namespace Engine
