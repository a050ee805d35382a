#pragma once

#include "engine/serialization/fields.hpp"
#include "framework/prelude.hpp"

#include <optional>
#include <string>

namespace Quorbel::TimeServices {

/// One timer of a sequence, as it is stored.
struct TimerSaveData {
    /// Empty for an endless timer.
    std::optional<TimeSpan> Duration{};
    TimeSpan TimeElapsed{};
    TimeSpan RefreshPeriod{};
    std::optional<DateTime> LastTimeRefreshed{};
    std::optional<DateTime> StoppedAt{};
    std::optional<DateTime> PreviouslyActivatedAt{};
    std::optional<DateTime> LastTimeDeactivated{};

    /// Negative once the duration is exceeded.
    std::optional<TimeSpan> TimeLeft() const;
    std::string ToString() const;

    ENGINE_FIELDS(TimerSaveData, (), Duration, TimeElapsed, RefreshPeriod, LastTimeRefreshed, StoppedAt,
                  PreviouslyActivatedAt, LastTimeDeactivated, TimeLeft)
};

/// A snapshot of one timer, placed in time.
struct TimerData : TimerSaveData {
    TimerData(DateTime startTime, TimeSpan refreshPeriod, std::optional<TimeSpan> duration, bool persistent,
              TimeSpan timeElapsed = {}, std::optional<DateTime> stoppedAt = {});

    bool Persistent;
    DateTime StartTime;

    std::optional<DateTime> EndTime() const;
    std::string ToString() const;
};

} // namespace Quorbel::TimeServices
