#pragma once

#include "framework/prelude.hpp"

namespace Quorbel::Timers {

/// A named timer of the money store. It follows the wall clock, so it runs on while the game is closed.
struct TimerData {
    DateTime StartTime;
    /// In whole seconds.
    int Duration = 0;
    /// Cleared just after the end has been reported.
    bool IsActive = false;

    DateTime EndTime() const { return StartTime + std::chrono::seconds(Duration); }

    /// The timer runs while this is below 1. It is 0 while the clock is behind the start, as after the clock has been
    /// set back; above that it is not clamped, and not finite when there is no duration.
    float Progress() const
    {
        const float progress =
            static_cast<float>(Seconds(Time::Now() - StartTime).count()) / static_cast<float>(Duration);
        return progress > 0.0F ? progress : 0.0F;
    }

    ENGINE_FIELDS(TimerData, (), StartTime, Duration, IsActive, EndTime, Progress)
};

} // namespace Quorbel::Timers
