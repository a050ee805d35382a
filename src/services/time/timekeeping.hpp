#pragma once

#include "engine/di/named.hpp"
#include "services/app_events/application_events_service.hpp"
#include "services/time/periodic_callbacks.hpp"
#include "services/time/sequences/timer_refresher.hpp"
#include "services/time/sequences/timer_storage.hpp"

namespace Quorbel::TimeServices {

/// Checks the requests and hands them to the refresher, and ties the timers to boot and to saving. A persistent timer
/// is saved in the frame in which it is asked for, refreshes or ends, and so together with what its owner saves then.
class TimeService final : public ITimeService, public ICustomBootInitializable {
public:
    static constexpr int DefaultPriority = 5;

    /// For the container, which goes on with `Construct`.
    TimeService() : TimeService(nullptr) {}

    /// For use without a container, at boot priority 0. Without a provider the time is the device's.
    TimeService(Ref<App::IApplicationEventsService> appEventsService, Ref<ISaveService> saveService,
                std::string timeServiceSaveKey, std::string timersSaveKey,
                std::shared_ptr<const INowProvider> nowProvider);

    /// Nothing is saved or loaded unless both services are there.
    void Construct(OptionalRef<App::IApplicationEventsService> appEventsService, OptionalRef<ISaveService> saveService,
                   Named<"timeServiceSaveKey", std::string> timeServiceSaveKey,
                   Named<"timersSaveKey", std::string> timersSaveKey, Named<"bootPriority", int> bootPriority);

    Task<> BootInitializeAsync() override;

    DateTime Now() const override { return _nowProvider->Now(); }
    Observable<DateTime> NewDay() const override { return _newDay; }
    Subscription DoEachTime(PeriodicAction action, TimeSpan period, bool startRightNow) override;

    void StartTimer(std::string timerId, TimeSpan refreshPeriod, std::optional<TimeSpan> duration,
                    bool persistent) override;
    void StartTimer(std::string timerId, const TimerData& timerData) override;
    void StartTimers(std::string timerId, const std::vector<TimerStep>& timers, bool persistent) override;
    void StopTimer(std::string timerId) override;
    void RemoveTimer(std::string timerId) override;

    Subscription SubscribeOnStart(const std::string& timerId, StartObserver observer) override;
    Subscription SubscribeOnRefresh(const std::string& timerId, RefreshObserver observer) override;
    Subscription SubscribeOnTimeOut(const std::string& timerId, TimeOutObserver observer) override;

    std::optional<TimerData> GetTimerData(const std::string& timerId,
                                          std::optional<int> timerIndexInSequence = {}) const override;
    bool IsActive(const std::string& timerId) const override { return GetActiveTimerIndex(timerId) >= 0; }
    int GetActiveTimerIndex(const std::string& timerId) const override;
    bool IsPersistent(const std::string& timerId) const override;

    /// Appends every known sequence, with its current timer's record brought up to date.
    void GetTimerSequences(std::vector<TimerSequence>& list, bool persistentOnly) const;

    /// Appends the current timer of every known sequence.
    void GetTimerData(std::vector<TimerData>& list, bool persistentOnly) const;

private:
    explicit TimeService(std::shared_ptr<const INowProvider> nowProvider);

    TimerRefresher& BootedRefresher();
    void Start(const TimerSequence& sequence, DateTime requestTime);
    void RaiseNewDayEventIfItsNewDay();

    std::shared_ptr<const INowProvider> _nowProvider;
    Ref<App::IApplicationEventsService> _appEventsService;
    bool _initialized = false;
    std::optional<TimerStorage> _storage;
    TimerRefresher _refresher{_nowProvider};
    PeriodicCallbacks _periodicCallbacks{_nowProvider};
    Subject<DateTime> _newDay;
    std::optional<std::chrono::local_days> _day;
    Subscription _dayCheck;
    Subscription _saveOnChange;
    Subscription _saveOnQuitSubscription;
};

} // namespace Quorbel::TimeServices
