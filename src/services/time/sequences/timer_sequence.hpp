#pragma once

#include "services/time/timer_data.hpp"

#include <vector>

namespace Quorbel::TimeServices {

/// What a timer id names, as it is stored: timers that run one after another. Only the last may be endless.
struct TimerSequence {
    std::string Id;
    DateTime StartTime;
    std::vector<TimerSaveData> Timers;
    /// The number of timers once the sequence has finished or been stopped.
    int CurrentTimer = 0;
    bool Persistent = false;

    static TimerSequence Single(std::string timerId, DateTime startTime, TimeSpan refreshPeriod,
                                std::optional<TimeSpan> duration, bool persistent);

    int Count() const { return static_cast<int>(Timers.size()); }
    bool HasCurrentTimer() const { return CurrentTimer < Count(); }

    /// An index past the end means the last timer.
    const TimerSaveData& TimerAt(int index) const { return Timers[Clamp(index)]; }
    TimerSaveData& TimerAt(int index) { return Timers[Clamp(index)]; }

    /// When the current timer began; for a finished sequence, when the last one did.
    DateTime CurrentStart() const;

    /// One of this sequence's records, placed in time.
    TimerData GetTimerData(const TimerSaveData& record, DateTime startTime) const;

    /// The index of the first timer whose refresh period is not positive.
    std::optional<int> FindTimerWithoutPeriod() const;
    /// Whether every timer ends at a date-time that the clock can read, as a damaged record's may not.
    bool EndsWithinCalendar() const;

    std::string ToString() const;

private:
    std::size_t Clamp(int index) const;

    ENGINE_FIELDS(TimerSequence, (), Id, StartTime, Timers, CurrentTimer, Persistent)
};

} // namespace Quorbel::TimeServices
