/*
 * Turns starts, stops and removals into actions on the refresher's queue, answers queries from its
 * table, and ties both to boot and storage. Dependencies arrive through Construct, which one
 * constructor calls itself; BootInitializeAsync must begin after that and before any request or
 * subscription. Boot queues the stored sequences, wakes the refresher and only then subscribes to
 * changes. From there each change saves the timers, and quitting saves the service record as well.
 */
#include "services/time/timekeeping.hpp"

namespace Quorbel::TimeServices {
namespace {

constexpr auto DayCheckPeriod = 60s;

void WarnOfMissingSaveService()
{
    Log::Warning(
        "Save service is undefined! The timers will not keep their states during the application being offline");
}

} // namespace

// Without a provider the system one is used, so _nowProvider starts out set.
TimeService::TimeService(std::shared_ptr<const INowProvider> nowProvider)
    : ICustomBootInitializable(DefaultPriority),
      _nowProvider(nowProvider ? std::move(nowProvider) : std::make_shared<SystemNowProvider>())
{}

// For use without the container. It delegates first, so the clock is in place, and then Construct
// replaces the default priority with 0.
TimeService::TimeService(Ref<App::IApplicationEventsService> appEventsService, Ref<ISaveService> saveService,
                         std::string timeServiceSaveKey, std::string timersSaveKey,
                         std::shared_ptr<const INowProvider> nowProvider)
    : TimeService(std::move(nowProvider))
{
    Construct(std::move(appEventsService), std::move(saveService), std::move(timeServiceSaveKey),
              std::move(timersSaveKey), 0);
}

void TimeService::Construct(OptionalRef<App::IApplicationEventsService> appEventsService,
                            OptionalRef<ISaveService> saveService,
                            Named<"timeServiceSaveKey", std::string> timeServiceSaveKey,
                            Named<"timersSaveKey", std::string> timersSaveKey, Named<"bootPriority", int> bootPriority)
{
    SetPriority(bootPriority.value);
    if (!saveService) {
        WarnOfMissingSaveService();
    } else if (appEventsService) {
        // Set together with _storage, which lets boot use the events service after testing
        // _storage alone.
        _appEventsService = std::move(appEventsService);
        _storage.emplace(saveService, std::move(timeServiceSaveKey.value), std::move(timersSaveKey.value));
    }
}

Task<> TimeService::BootInitializeAsync()
{
    // Comes before the wait, so a request made during loading does not throw.
    _initialized = true;
    if (!_storage) {
        WarnOfMissingSaveService();
        co_return;
    }

    const auto loaded = co_await _storage->Load();
    // Taken once loading is over and copied into the save on quitting, where it becomes
    // PreviouslyStartedAt.
    const DateTime bootTime = Now();
    if (loaded) {
        for (const TimerSequence& sequence : *loaded) {
            _refresher.Enqueue(TimerAction::Add(sequence, bootTime));
        }
        // If this is the first Wake, it runs a pass before returning, so the stored sequences are
        // in the table when boot goes on. The subscription to changes comes later, so that pass
        // saves nothing.
        _refresher.Wake();
    }
    _dayCheck = DoEachTime([this](int, TimeSpan) { RaiseNewDayEventIfItsNewDay(); }, DayCheckPeriod, false);

    // Only now: an earlier save would replace the stored timers with none.
    _saveOnChange = _refresher.OnChanged().Subscribe([this] { _storage->FastSave(_refresher.SequencesToSave()); });
    // SequencesToSave counts in queued requests, so a timer started or stopped just before
    // quitting is saved that way. The boot time is captured by value, as the local is gone by
    // then, while Now() is read when the callback runs.
    _saveOnQuitSubscription = App::OnLastChanceToSave(*_appEventsService, [this, bootTime] {
        _storage
            ->SaveStateAsync(_refresher.SequencesToSave(), {.LastTimeOnline = Now(), .PreviouslyStartedAt = bootTime})
            .Forget();
    });
}

Subscription TimeService::DoEachTime(PeriodicAction action, TimeSpan period, bool startRightNow)
{
    return _periodicCallbacks.Start(std::move(action), period, startRightNow);
}

void TimeService::StartTimer(std::string timerId, TimeSpan refreshPeriod, std::optional<TimeSpan> duration,
                             bool persistent)
{
    // Read once, so that start time and request time are equal.
    const DateTime now = Now();
    Start(TimerSequence::Single(std::move(timerId), now, refreshPeriod, duration, persistent), now);
}

void TimeService::StartTimer(std::string timerId, const TimerData& timerData)
{
    // A start time in the past or future is passed on unchanged; only the request time comes from
    // the clock.
    Start(TimerSequence::Single(std::move(timerId), timerData.StartTime, timerData.RefreshPeriod, timerData.Duration,
                                timerData.Persistent),
          Now());
}

void TimeService::StartTimers(std::string timerId, const std::vector<TimerStep>& timers, bool persistent)
{
    TimerSequence sequence{std::move(timerId), Now(), {}, 0, persistent};
    for (const auto& [refreshPeriod, duration] : timers) {
        sequence.Timers.push_back({.Duration = duration, .RefreshPeriod = refreshPeriod});
    }
    // The start time doubles as the request time, which spares a second, slightly later reading.
    Start(sequence, sequence.StartTime);
}

void TimeService::StopTimer(std::string timerId)
{
    // Queued without Wake, so the timer stays active for queries until the next regular pass. The
    // time of the call goes along with the request.
    BootedRefresher().Enqueue(TimerAction::Stop(std::move(timerId), Now()));
}

void TimeService::RemoveTimer(std::string timerId)
{
    BootedRefresher().Enqueue(TimerAction::Remove(std::move(timerId), Now()));
}

Subscription TimeService::SubscribeOnStart(const std::string& timerId, StartObserver observer)
{
    // ObserversOf creates the entry on first use, so the id need not have a timer yet.
    return BootedRefresher().ObserversOf(timerId).onStart.Add(std::move(observer));
}

Subscription TimeService::SubscribeOnRefresh(const std::string& timerId, RefreshObserver observer)
{
    return BootedRefresher().ObserversOf(timerId).onRefresh.Add(std::move(observer));
}

Subscription TimeService::SubscribeOnTimeOut(const std::string& timerId, TimeOutObserver observer)
{
    return BootedRefresher().ObserversOf(timerId).onTimeOut.Add(std::move(observer));
}

std::optional<TimerData> TimeService::GetTimerData(const std::string& timerId,
                                                   std::optional<int> timerIndexInSequence) const
{
    const LiveSequence* live = _refresher.Timers().Find(timerId);
    return live ? std::optional(live->GetTimerData(timerIndexInSequence, Now())) : std::nullopt;
}

int TimeService::GetActiveTimerIndex(const std::string& timerId) const
{
    const LiveSequence* live = _refresher.Timers().Find(timerId);
    // Both conditions matter: a known sequence that is not active also gives -1.
    return live && live->IsActive() ? live->Sequence().CurrentTimer : -1;
}

bool TimeService::IsPersistent(const std::string& timerId) const
{
    const LiveSequence* live = _refresher.Timers().Find(timerId);
    return live && live->Sequence().Persistent;
}

void TimeService::GetTimerSequences(std::vector<TimerSequence>& list, bool persistentOnly) const
{
    const auto sequences = _refresher.Timers().GetTimerSequences(persistentOnly, Now());
    // Appends, so what the caller's list already holds stays in front.
    list.insert(list.end(), sequences.begin(), sequences.end());
}

void TimeService::GetTimerData(std::vector<TimerData>& list, bool persistentOnly) const
{
    for (const LiveSequence& live : _refresher.Timers()) {
        if (live.Sequence().Persistent || !persistentOnly) {
            // Adds one entry for each sequence, not one for each of its timers.
            list.push_back(live.GetTimerData(std::nullopt, Now()));
        }
    }
}

// Queries skip this check and read the table directly, which is merely empty before anything is
// queued.
TimerRefresher& TimeService::BootedRefresher()
{
    if (!_initialized) {
        throw std::logic_error("The service is not initialized properly!");
    }
    return _refresher;
}

// Refuses a bad sequence in the caller's own call, before it is queued. The empty check is needed
// here because the table would drop such a sequence without an exception.
void TimeService::Start(const TimerSequence& sequence, DateTime requestTime)
{
    TimerRefresher& refresher = BootedRefresher();
    if (sequence.Timers.empty()) {
        throw std::invalid_argument(fmt::format("Sequence {} has no timers!", sequence.Id));
    }
    if (const auto index = sequence.FindTimerWithoutPeriod()) {
        throw std::invalid_argument(
            fmt::format("Timer {} in {} has zero refresh period!", *index, sequence.ToString()));
    }
    refresher.Enqueue(TimerAction::Add(sequence, requestTime));
    // Brings the next pass forward to the next frame. During a pass it does nothing, so a start
    // made by an observer waits for the next regular pass.
    refresher.Wake();
}

// The date is the device's, whatever time the timers follow.
void TimeService::RaiseNewDayEventIfItsNewDay()
{
    const std::chrono::local_days today = Time::Now().Day();
    // The exchange records today even when nothing is emitted. On the first check _day is empty,
    // which differs from any date, so that check emits.
    if (std::exchange(_day, today) != today) {
        _newDay.Emit(Time::AtLocal(today));
    }
}

} // namespace Quorbel::TimeServices
