#pragma once

#include "engine/skeleton/skeleton_data.hpp"

namespace Engine {

/// Reads the sections of a skeleton's file. Every name in it must lead somewhere and every key must be in order; a
/// fault is a `ContentError` at its line.
class SkeletonReader final {
public:
    SkeletonReader(const Node& file, const ContentContext& context);

    std::vector<BoneData> ReadBones() const;
    std::vector<SlotData> ReadSlots() const;
    std::vector<Skin> ReadSkins() const;
    std::vector<SkeletonClip> ReadClips() const;

private:
    SkeletonClip ReadClip(const std::string& name, const Node& description) const;
    std::size_t BoneIndex(const Node& name) const;
    std::size_t SlotIndex(const Node& name) const;
    void RequireAttachment(const Node& slot, const Node& name) const;

    const Node& _file;
    const ContentContext& _context;
};

} // namespace Engine
