#pragma once

#include "framework/prelude.hpp"

#include <string>

namespace Quorbel::Rerudar {

/// One plot that has been paid for. The list keeps the order in which plots were paid for, and a record is never
/// removed; what a plot shows is worked out from this, its timers in the money store and its room's build id.
struct RoadmapSaveData {
    std::string BuildKey;
    /// The room chosen for the plot; empty until one is bought.
    std::string RoomKey;
    // Written as false and never read.
    bool IsCleared = false;
    bool IsBuilded = false;

    ENGINE_FIELDS(RoadmapSaveData, (), BuildKey, RoomKey, IsCleared, IsBuilded)
};

/// A trash look of a plot, which applies once more than `TrashHold` of the clearing has passed.
struct ProgressGradation {
    int ID = 0;
    float TrashHold = 0.0F;

    ENGINE_FIELDS(ProgressGradation, (), ID, TrashHold)
};

/// The keys of a plot's two timers in the money store.
inline std::string TrashClearTimerKey(std::string_view plotKey)
{
    return fmt::format("TrashClearTimer{}", plotKey);
}

inline std::string IncorpBuildTimerKey(std::string_view plotKey)
{
    return fmt::format("IncorpBuildTimer{}", plotKey);
}

} // namespace Quorbel::Rerudar
