#pragma once

#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// The reward calendar's record, under "DailyDataKeyFirst".
struct CalendarData {
    /// The local midnight of the last claim. A new record holds yesterday's, so that day 1 can be claimed at once.
    DateTime LastDay;
    /// The days claimed in the current streak, which is also the index of the next day to claim.
    int Strike = 0;

    ENGINE_FIELDS(CalendarData, (), LastDay, Strike)
};

} // namespace Quorbel::Rerudar
