/*
 * Tracks how far a sequence of timers has come and tells observers about refreshes, time-outs and
 * starts. The constructor restores the position and refresh phase from the saved records, Walk
 * advances them to the given time, and ToSave writes them back into a copy. CurrentTimer equal to
 * Count means that no timer is current; Walk then does nothing.
 */
#include "services/time/sequences/live_sequence.hpp"

#include <algorithm>

namespace Quorbel::TimeServices {

LiveSequence::LiveSequence(TimerSequence sequence, DateTime now) : _sequence(std::move(sequence))
{
    _sequence.CurrentTimer = std::clamp(_sequence.CurrentTimer, 0, _sequence.Count());
    // A timer with a stop time counts as finished, and the last such timer decides. With three
    // timers and a stop time on index 1, the current timer becomes index 2.
    for (int index = 0; index < _sequence.Count(); ++index) {
        if (const TimerSaveData& timer = _sequence.TimerAt(index); timer.StoppedAt) {
            _sequence.CurrentTimer = index + 1;
            _lastRefreshTime = timer.LastTimeRefreshed ? timer.LastTimeRefreshed : _lastRefreshTime;
        }
    }

    // CurrentTimer can equal Count here, so TimerAt has to accept that index too.
    const TimerSaveData& current = _sequence.TimerAt(_sequence.CurrentTimer);
    _lastRefreshTime = current.LastTimeRefreshed ? current.LastTimeRefreshed : _lastRefreshTime;
    if (IsActive()) {
        // With 7 s elapsed and a 3 s period the phase is 1 s, so the next refresh comes in 2 s.
        // Rounding can lift the phase to a full period, which makes the refresh due at once.
        const auto phase = std::chrono::round<std::chrono::milliseconds>(current.TimeElapsed % current.RefreshPeriod);
        _nextRefreshTime = now + current.RefreshPeriod - phase;
    } else {
        // It carries no stop time when it was saved between its last time-out and the stop that follows.
        _stopTime = current.StoppedAt.value_or(_sequence.CurrentStart() + current.Duration.value_or(0s));
    }
}

void LiveSequence::Stop(DateTime time)
{
    _stopTime = time;
    _sequence.CurrentTimer = _sequence.Count();
}

bool LiveSequence::Walk(DateTime now, const TimerObservers& observers, RefresherSleep& sleep,
                        Engine::FunctionRef<void(DateTime)> onFinished)
{
    const int count = _sequence.Count();
    const int first = _sequence.CurrentTimer;

    // Read once, so a timer that begins in this walk shares the refresh of the one before it.
    DateTime start = _sequence.CurrentStart();
    // Limited to the current timer's start, so the reported refresh span does not reach back into
    // an earlier timer.
    const DateTime lastRefresh = std::max(start, _lastRefreshTime.value_or(start));
    const DateTime nextRefresh = _nextRefreshTime;

    // Say timers of 10 s and 5 s with 4 s periods start at 0, a refresh is due at 4 and the walk
    // comes at 12. Timer 0 refreshes and times out at 10; timer 1 starts at 10, refreshes with 2 s
    // elapsed and stays current. The next refresh is at 16.
    for (int index = first; index < count && start <= now; ++index) {
        const TimerSaveData& timer = _sequence.TimerAt(index);
        if (now >= nextRefresh) {
            _lastRefreshTime = nextRefresh;
            // Counted from now and not from the missed moment, so a late walk leads to one refresh
            // instead of a burst.
            _nextRefreshTime = now + timer.RefreshPeriod;
            observers.onRefresh.Notify(index, now - start, nextRefresh - lastRefresh);
        } else {
            sleep.UpdateNapTime(nextRefresh - now);
        }

        // A timer without a duration runs until it is stopped. One whose elapsed time equals its
        // duration has ended.
        if (!timer.Duration || now - start < *timer.Duration) {
            break;
        }
        const DateTime end = start + *timer.Duration;
        if (index + 1 == count) {
            onFinished(end);
            _sequence.CurrentTimer = count;
            observers.onTimeOut.Notify(index, *timer.Duration, count);
        } else {
            observers.onTimeOut.Notify(index, *timer.Duration, count);
            _sequence.CurrentTimer = index + 1;
            observers.onStart.Notify(index + 1, end);
        }
        // The next timer begins where this one ended, not at the time of the walk, so late walks
        // do not stretch the sequence.
        start = end;
    }
    return _sequence.CurrentTimer != first || _nextRefreshTime != nextRefresh;
}

TimerData LiveSequence::GetTimerData(std::optional<int> index, DateTime now) const
{
    const TimerSaveData& timer = _sequence.TimerAt(index.value_or(_sequence.CurrentTimer));
    TimerData data = _sequence.GetTimerData(timer, _sequence.CurrentStart());
    data.TimeElapsed = Elapsed(now);
    data.StoppedAt = _stopTime ? _stopTime : timer.StoppedAt;
    data.LastTimeRefreshed = _lastRefreshTime;
    return data;
}

TimerSequence LiveSequence::ToSave(DateTime now) const
{
    TimerSequence saved = _sequence;
    TimerSaveData& current = saved.TimerAt(saved.CurrentTimer);
    current.TimeElapsed = Elapsed(now);
    // Empty while the sequence runs. Once set, it is the mark by which the constructor recognises
    // a finished timer after loading.
    current.StoppedAt = _stopTime;
    current.LastTimeRefreshed = _lastRefreshTime;
    return saved;
}

} // namespace Quorbel::TimeServices
