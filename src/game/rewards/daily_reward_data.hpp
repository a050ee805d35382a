#pragma once

#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// The record of one daily offer. One that was never saved has both moments at the first day the clock can read.
struct DailyRewardData {
    DateTime LastInteract;
    /// The first use of the current window, which ends 12 hours later.
    DateTime FirstInterractInPeriod;
    /// The uses in the current window.
    int InteractCount = 0;

    ENGINE_FIELDS(DailyRewardData, (), LastInteract, FirstInterractInPeriod, InteractCount)
};

/// How long the uses of a daily offer last.
inline constexpr auto OfferWindow = std::chrono::hours(12);

} // namespace Quorbel::Rerudar
