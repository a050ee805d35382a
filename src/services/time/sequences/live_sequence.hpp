#pragma once

#include "engine/core/function_ref.hpp"
#include "services/time/sequences/refresher_sleep.hpp"
#include "services/time/sequences/timer_sequence.hpp"
#include "services/time/sequences/timer_subscriptions.hpp"

namespace Quorbel::TimeServices {

/// A sequence that the refresher has taken on, fresh or loaded. It is running until it is stopped, and active while it
/// has a current timer; between its last time-out and the stop that follows, it is running but not active.
class LiveSequence final {
public:
    /// The sequence must have a timer. Its refreshes keep the phase that its elapsed time implies.
    LiveSequence(TimerSequence sequence, DateTime now);

    const TimerSequence& Sequence() const { return _sequence; }
    bool IsRunning() const { return !_stopTime; }
    bool IsActive() const { return _sequence.HasCurrentTimer(); }
    DateTime NextRefreshTime() const { return _nextRefreshTime; }

    /// The timers that are left are skipped, and nobody hears of them.
    void Stop(DateTime time);

    /// Catches up with the clock: every timer that has ended times out, in order, but missed refreshes are not made up.
    /// `onFinished` gets the end of the last timer before the observers hear of it. True when anything was due.
    bool Walk(DateTime now, const TimerObservers& observers, RefresherSleep& sleep,
              Engine::FunctionRef<void(DateTime)> onFinished);

    TimerData GetTimerData(std::optional<int> index, DateTime now) const;

    /// The sequence with its current timer's record brought up to date.
    TimerSequence ToSave(DateTime now) const;

private:
    TimeSpan Elapsed(DateTime now) const { return _stopTime.value_or(now) - _sequence.CurrentStart(); }

    TimerSequence _sequence;
    DateTime _nextRefreshTime;
    std::optional<DateTime> _lastRefreshTime;
    std::optional<DateTime> _stopTime;
};

} // namespace Quorbel::TimeServices
