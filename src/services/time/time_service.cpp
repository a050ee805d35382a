/*
 * Implements the time service around one refresher: starts, stops and removals become queued
 * requests, while queries read the live sequences directly. BootInitializeAsync must begin before
 * any request or subscription, since it sets the flag that BootedRefresher tests. It then queues
 * the stored sequences, starts the day check and hooks up the save on leaving. The three ways to
 * start a timer meet in Start, which checks the sequence before queueing it. The installer at the
 * end registers the class with its save keys and boot priority.
 */
#include "services/time/time_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/app_events/application_events_service.hpp"
#include "services/time/periodic_callbacks.hpp"
#include "services/time/timer_refresher.hpp"
#include "services/time/timer_storage.hpp"

namespace Quorbel::TimeServices {
namespace {

// How often the date is compared. A change of date goes unnoticed until the next check.
constexpr auto DayCheckPeriod = 60s;

} // namespace

/// Checks the requests and hands them to the refresher, and ties the timers to boot and to saving.
class TimeService final : public ITimeService, public ICustomBootInitializable {
public:
    TimeService(OptionalRef<App::IApplicationEventsService> appEventsService, OptionalRef<ISaveService> saveService,
                Named<"timeServiceSaveKey", std::string> timeServiceSaveKey,
                Named<"timersSaveKey", std::string> timersSaveKey, Named<"bootPriority", int> bootPriority)
        : _appEventsService(std::move(appEventsService)), _priority(bootPriority.value)
    {
        // Storage needs both services: one holds the records, the other tells when to write them.
        // So once _storage is set, _appEventsService is set too, and boot relies on that.
        if (saveService && _appEventsService) {
            _storage.emplace(saveService, std::move(timeServiceSaveKey.value), std::move(timersSaveKey.value));
        }
    }

    int Priority() const override { return _priority; }
    Task<> BootInitializeAsync() override;

    DateTime Now() const override { return Time::Now(); }
    Observable<DateTime> NewDay() const override { return _newDay; }

    Subscription DoEachTime(PeriodicAction action, TimeSpan period, bool startRightNow) override
    {
        return _periodicCallbacks.Start(std::move(action), period, startRightNow);
    }

    void StartTimer(std::string timerId, TimeSpan refreshPeriod, std::optional<TimeSpan> duration,
                    bool persistent) override
    {
        // One reading of the clock serves as both start time and request time, so the timer begins
        // when it was asked for, not when the request is applied.
        const DateTime now = Now();
        Start({std::move(timerId), now, {{.Duration = duration, .RefreshPeriod = refreshPeriod}}, 0, persistent}, now);
    }

    void StartTimer(std::string timerId, const TimerData& timerData) override
    {
        const TimerSaveData timer{.Duration = timerData.Duration, .RefreshPeriod = timerData.RefreshPeriod};
        // Here the two times can differ: the start comes from the data and the request time from
        // the clock. Elapsed time and stop time in the data are not carried over.
        Start({std::move(timerId), timerData.StartTime, {timer}, 0, timerData.Persistent}, Now());
    }

    void StartTimers(std::string timerId, const std::vector<TimerStep>& timers, bool persistent) override
    {
        const DateTime now = Now();
        TimerSequence sequence{std::move(timerId), now, {}, 0, persistent};
        // A step's duration is not optional, so no timer built here is endless. An empty list is
        // left for Start to refuse.
        for (const auto& [refreshPeriod, duration] : timers) {
            sequence.Timers.push_back({.Duration = duration, .RefreshPeriod = refreshPeriod});
        }
        Start(std::move(sequence), now);
    }

    void StopTimer(std::string timerId) override
    {
        // Carries the time of the call, because the stop is applied later. No Wake follows, so it
        // waits for the next regular pass.
        BootedRefresher().Enqueue(TimerRefresher::StopTimer{std::move(timerId), Now()});
    }

    void RemoveTimer(std::string timerId) override
    {
        BootedRefresher().Enqueue(TimerRefresher::RemoveTimer{std::move(timerId)});
    }

    std::optional<TimerData> GetTimerData(const std::string& timerId,
                                          std::optional<int> timerIndexInSequence) const override
    {
        // Goes to the refresher without the boot check, unlike requests and subscriptions. An id
        // with no live sequence gives an empty result, not an exception.
        const LiveSequence* live = _refresher.Find(timerId);
        return live ? std::optional(live->GetTimerData(timerIndexInSequence, Now())) : std::nullopt;
    }

    Subscription SubscribeOnStart(const std::string& timerId, StartObserver observer) override
    {
        return BootedRefresher().ObserversOf(timerId).onStart.Add(std::move(observer));
    }

    Subscription SubscribeOnRefresh(const std::string& timerId, RefreshObserver observer) override
    {
        return BootedRefresher().ObserversOf(timerId).onRefresh.Add(std::move(observer));
    }

    Subscription SubscribeOnTimeOut(const std::string& timerId, TimeOutObserver observer) override
    {
        return BootedRefresher().ObserversOf(timerId).onTimeOut.Add(std::move(observer));
    }

    // Index 0 is a running first timer, so the test must include zero.
    bool IsActive(const std::string& timerId) const override { return GetActiveTimerIndex(timerId) >= 0; }

    int GetActiveTimerIndex(const std::string& timerId) const override
    {
        const LiveSequence* live = _refresher.Find(timerId);
        // While the second of three timers runs this is 1. An inactive sequence gives -1, whatever
        // index it holds.
        return live && live->IsActive() ? live->Sequence().CurrentTimer : -1;
    }

    bool IsPersistent(const std::string& timerId) const override
    {
        const LiveSequence* live = _refresher.Find(timerId);
        return live && live->Sequence().Persistent;
    }

private:
    TimerRefresher& BootedRefresher();
    void Start(TimerSequence sequence, DateTime requestTime);
    void RaiseNewDayEventIfItsNewDay();

    OptionalRef<App::IApplicationEventsService> _appEventsService;
    int _priority;
    bool _initialized = false;
    std::optional<TimerStorage> _storage;
    TimerRefresher _refresher;
    PeriodicCallbacks _periodicCallbacks;
    Subject<DateTime> _newDay;
    // Empty until the first check, which therefore counts as a new day.
    std::optional<std::chrono::local_days> _day;
    // Both subscriptions are declared after the members their callbacks use, so they are destroyed
    // before those members.
    Subscription _dayCheck;
    Subscription _saveOnLeaving;
};

Task<> TimeService::BootInitializeAsync()
{
    // Set before the first wait, so requests are accepted while the records are still loading. It
    // is also set without storage: timers then run but are not saved.
    _initialized = true;
    if (!_storage) {
        Log::Warning(
            "Save service is undefined! The timers will not keep their states during the application being offline");
        co_return;
    }

    auto loaded = co_await _storage->Load();
    // Read after loading, so the wait does not make it stale. The restored sequences share it as
    // their request time, and it is saved later as the boot time.
    const DateTime bootTime = Now();
    if (loaded) {
        for (TimerSequence& sequence : *loaded) {
            // Queued directly, not through Start, whose exceptions would break off the boot.
            _refresher.Enqueue(TimerRefresher::AddTimer{std::move(sequence), bootTime});
        }
        // Called once after the loop, so the stored sequences are queued together before this
        // wakes the refresher.
        _refresher.Wake();
    }
    // With false the first check comes after a full period, which leaves observers time to
    // subscribe once boot is over.
    _dayCheck = DoEachTime([this](int, TimeSpan) { RaiseNewDayEventIfItsNewDay(); }, DayCheckPeriod, false);

    // Only now: an earlier save would replace the stored timers with none.
    _saveOnLeaving = App::OnLastChanceToSave(
        *_appEventsService, [this, bootTime] { _storage->Save(_refresher.PersistentSequences(), bootTime).Forget(); });
}

// The gate for requests and subscriptions. Throwing here keeps them from being queued before boot
// has begun.
TimerRefresher& TimeService::BootedRefresher()
{
    if (!_initialized) {
        throw std::logic_error("The service is not initialized properly!");
    }
    return _refresher;
}

// The checks throw in the caller's own call, before anything is queued, so a refused sequence
// leaves the refresher untouched. With periods of 5s and 0s the message names timer 1, as the
// index counts from 0.
void TimeService::Start(TimerSequence sequence, DateTime requestTime)
{
    TimerRefresher& refresher = BootedRefresher();
    if (sequence.Timers.empty()) {
        throw std::invalid_argument(fmt::format("Sequence {} has no timers!", sequence.Id));
    }
    if (const auto index = sequence.FindTimerWithoutPeriod()) {
        throw std::invalid_argument(
            fmt::format("Timer {} in {} has zero refresh period!", *index, sequence.ToString()));
    }
    // The sequence is moved away here, so the checks that read it must come first.
    refresher.Enqueue(TimerRefresher::AddTimer{std::move(sequence), requestTime});
    refresher.Wake();
}

void TimeService::RaiseNewDayEventIfItsNewDay()
{
    const std::chrono::local_days today = Now().Day();
    // Stores today and compares it with the day stored before. Two checks on one date emit once;
    // the first check after midnight emits again. So does a clock set back a day, since any
    // difference counts.
    if (std::exchange(_day, today) != today) {
        _newDay.Emit(Time::AtLocal(today));
    }
}

// Hands the constructor its settings by name, so the three strings must match its Named
// parameters.
class TimeServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<TimeService>()
            .As<ITimeService, ICustomBootInitializable>()
            .WithParameter("timeServiceSaveKey", _timeServiceSaveKey)
            .WithParameter("timersSaveKey", _timersSaveKey)
            .WithParameter("bootPriority", _bootPriority);
    }

private:
    // The records are found by these keys. After a change of key, those saved under the old one
    // are no longer read.
    std::string _timeServiceSaveKey = "TimeService";
    std::string _timersSaveKey = "Timers";
    int _bootPriority = 5;

    ENGINE_FIELDS(TimeServiceInstaller, (), _timeServiceSaveKey, _timersSaveKey, _bootPriority)
};
ENGINE_REGISTER_ASSET(TimeServiceInstaller);

} // namespace Quorbel::TimeServices
