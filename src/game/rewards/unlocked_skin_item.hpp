#pragma once

#include "framework/prelude.hpp"

#include <string>

namespace Quorbel::Rerudar {

/// One skin item, by its slot and its id within the slot.
struct UnlockedSkinItem {
    std::string Slot;
    std::string ID;

    /// The slot and the id of a wardrobe item.
    template <class TItem>
    static UnlockedSkinItem Of(const TItem& item)
    {
        return {item.SlotId(), item.Id()};
    }

    bool operator==(const UnlockedSkinItem&) const = default;

    ENGINE_FIELDS(UnlockedSkinItem, (), Slot, ID)
};

} // namespace Quorbel::Rerudar
