#pragma once

#include "engine/assets/asset.hpp"
#include "engine/skeleton/skeleton_clip.hpp"
#include "engine/skeleton/skin.hpp"

#include <optional>

namespace Engine {

class Node;
struct ContentContext;

struct BoneData {
    std::string name;
    /// Always an earlier bone.
    std::optional<std::size_t> parent;
    /// In the skeleton's space.
    Vec2 pivot{0.0F};
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    /// The name of what it shows in the setup pose.
    std::string attachment;
};

/// What all figures of one kind share: bones, slots, skins and animations. docs/skeletons.md describes its file.
class SkeletonData final : public AAsset {
public:
    const std::vector<BoneData>& Bones() const { return _bones; }

    /// From back to front.
    const std::vector<SlotData>& Slots() const { return _slots; }

    /// Supplies every attachment that the skin being worn lacks.
    const Skin& DefaultSkin() const { return GetSkin("default"); }

    std::optional<std::size_t> FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const SkeletonClip* FindClip(std::string_view name) const;

    // These throw `std::invalid_argument` for a name that the skeleton lacks.
    const Skin& GetSkin(std::string_view name) const;
    const SkeletonClip& GetClip(std::string_view name) const;

    void ReadFrom(const Node& node, const ContentContext& context);

private:
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<Skin> _skins;
    std::vector<SkeletonClip> _clips;
};

} // namespace Engine
