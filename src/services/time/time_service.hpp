#pragma once

#include "services/time/timer_data.hpp"

#include <functional>
#include <vector>

namespace Quorbel::TimeServices {

using PeriodicAction = std::function<void(int counter, TimeSpan elapsed)>;
using StartObserver = std::function<void(int timerIndex, DateTime startTime)>;
using RefreshObserver = std::function<void(int timerIndex, TimeSpan elapsed, TimeSpan sinceLastRefresh)>;
using TimeOutObserver = std::function<void(int timerIndex, TimeSpan elapsed, int timersCount)>;

struct TimerStep {
    TimeSpan refreshPeriod;
    TimeSpan duration;
};

/// The wall clock, and named timers that follow it; a persistent one goes on while the game is closed.
///
/// Starting, stopping and removing are requests, and queries answer from the old state until they are applied. A start
/// is applied by the next frame; a stop, a removal and whatever an observer asks for wait for the next regular pass.
/// Requests and subscriptions throw before the service has booted.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual DateTime Now() const = 0;

    /// Emits the day's midnight: a minute after boot, and then within a minute of each change of date.
    virtual Observable<DateTime> NewDay() const = 0;

    /// Calls the action after every period of game time, for as long as the result is held. The counter starts at 0.
    virtual Subscription DoEachTime(PeriodicAction action, TimeSpan period, bool startRightNow) = 0;

    /// Without a duration the timer is endless. A start of an id that is still running is dropped with a warning.
    virtual void StartTimer(std::string timerId, TimeSpan refreshPeriod, std::optional<TimeSpan> duration,
                            bool persistent) = 0;

    /// Takes the start time, which may be past or future, the refresh period, the duration and the persistence.
    virtual void StartTimer(std::string timerId, const TimerData& timerData) = 0;

    /// Starts a sequence, in which each timer begins when the one before it ends.
    virtual void StartTimers(std::string timerId, const std::vector<TimerStep>& timers, bool persistent) = 0;

    virtual void StopTimer(std::string timerId) = 0;
    virtual void RemoveTimer(std::string timerId) = 0;

    /// The index picks the duration and the refresh period; the times are always those of the current timer.
    virtual std::optional<TimerData> GetTimerData(const std::string& timerId,
                                                  std::optional<int> timerIndexInSequence = {}) const = 0;

    // A subscription belongs to the id: it may be made before the timer exists, and outlasts stops and removals.
    virtual Subscription SubscribeOnStart(const std::string& timerId, StartObserver observer) = 0;
    virtual Subscription SubscribeOnRefresh(const std::string& timerId, RefreshObserver observer) = 0;
    virtual Subscription SubscribeOnTimeOut(const std::string& timerId, TimeOutObserver observer) = 0;

    virtual bool IsActive(const std::string& timerId) const = 0;

    /// -1 when the id is not active.
    virtual int GetActiveTimerIndex(const std::string& timerId) const = 0;
    virtual bool IsPersistent(const std::string& timerId) const = 0;
};

} // namespace Quorbel::TimeServices

namespace Quorbel {
using TimeServices::ITimeService;
}
