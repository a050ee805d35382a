#include "services/daily/daily_counter_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/app_events/application_events_service.hpp"
#include "services/save/save_service.hpp"
#include "services/time/time_service.hpp"

#include <limits>
#include <list>

namespace Quorbel::Services::Daily {
namespace {

constexpr auto DayCheckPeriod = 60s;

} // namespace

/// The day is checked before every use and every save, so yesterday's counts are never stored under today's date.
class DailyCounterService final : public IDailyCounterService, public ICustomBootInitializable {
public:
    struct SaveData {
        DateTime Date;
        std::vector<std::pair<std::string, std::uint32_t>> Counters;

        ENGINE_FIELDS(SaveData, (), Date, Counters)
    };

    DailyCounterService(Ref<App::IApplicationEventsService> appEventsService, Ref<ITimeService> timeService,
                        Ref<ISaveService> saveService, Named<"saveFileName", std::string> saveFileName,
                        Named<"bootPriority", int> bootPriority)
        : ICustomBootInitializable(bootPriority.value),
          _appEventsService(std::move(appEventsService)),
          _timeService(std::move(timeService)),
          _saveService(std::move(saveService)),
          _saveFilename(std::move(saveFileName.value))
    {}

    ~DailyCounterService() override
    {
        if (_initialized && _saveService) {
            SaveState().Forget();
        }
    }

    Task<> BootInitializeAsync() override;

    const ReactiveProperty<std::uint32_t>& GetCounter(const std::string& counterId) override
    {
        return Today(counterId).count;
    }

    std::uint32_t Increase(const std::string& counterId) override
    {
        Counter& counter = Today(counterId);
        const std::uint32_t count = counter.count.Value();
        const std::uint32_t increased = count == std::numeric_limits<std::uint32_t>::max() ? count : count + 1;
        Change(counter, increased);
        return increased;
    }

    void Reset(const std::string& counterId) override { Change(Today(counterId), 0); }

private:
    // Each knows its own day, because an observer of one may use another while they are being reset.
    struct Counter {
        Counter(std::string name, std::chrono::local_days countedOn, std::uint32_t value)
            : id(std::move(name)), day(countedOn), count(value)
        {}

        std::string id;
        std::chrono::local_days day;
        ReactiveProperty<std::uint32_t> count;
    };

    Counter& Today(const std::string& counterId);
    void Change(Counter& counter, std::uint32_t count);
    void ResetIfItsNewDay(DateTime now);
    SaveData TakeSnapshot();
    Task<> SaveState();

    Ref<App::IApplicationEventsService> _appEventsService;
    Ref<ITimeService> _timeService;
    Ref<ISaveService> _saveService;
    std::string _saveFilename;
    bool _initialized = false;
    std::list<Counter> _counters;
    /// The latest moment that the counts have been saved at.
    DateTime _latest{};
    Subscription _dayCheck;
    Subscription _saveOnLeaving;
};

Task<> DailyCounterService::BootInitializeAsync()
{
    const auto loaded = co_await _saveService->LoadAsync<SaveData>(_saveFilename);
    // Counts of a later day than today were made before the clock was set back: they stand until it has caught up.
    if (loaded.Successful && loaded.ResultData.Date.Day() >= Time::Now().Day()) {
        _latest = loaded.ResultData.Date;
        for (const auto& [id, count] : loaded.ResultData.Counters) {
            _counters.emplace_back(id, _latest.Day(), count);
        }
    }
    if (!_counters.empty()) {
        // The kept counts are written again under today's date.
        _saveService->FastSave(_saveFilename, TakeSnapshot());
    }
    _dayCheck =
        _timeService->DoEachTime([this](int, TimeSpan) { ResetIfItsNewDay(Time::Now()); }, DayCheckPeriod, false);
    _saveOnLeaving = App::OnLastChanceToSave(*_appEventsService, [this] { SaveState().Forget(); });
    _initialized = true;
}

DailyCounterService::Counter& DailyCounterService::Today(const std::string& counterId)
{
    if (!_initialized) {
        throw std::logic_error("The service is not initialized yet!");
    }
    const DateTime now = Time::Now();
    ResetIfItsNewDay(now);
    if (const auto found = std::ranges::find(_counters, counterId, &Counter::id); found != _counters.end()) {
        return *found;
    }
    Counter& added = _counters.emplace_back(counterId, now.Day(), 0);
    _saveService->FastSave(_saveFilename, TakeSnapshot());
    return added;
}

void DailyCounterService::Change(Counter& counter, std::uint32_t count)
{
    if (count != counter.count.Value()) {
        counter.count.Set(count);
        _saveService->FastSave(_saveFilename, TakeSnapshot());
    }
}

void DailyCounterService::ResetIfItsNewDay(DateTime now)
{
    // Only a day later than the counted one starts again: a clock set back and forth lifts no daily limit.
    bool isNewDay = false;
    for (Counter& counter : _counters) {
        if (counter.day < now.Day()) {
            counter.day = now.Day();
            isNewDay = true;
            counter.count.Set(0);
        }
    }
    if (isNewDay) {
        SaveState().Forget();
    }
}

DailyCounterService::SaveData DailyCounterService::TakeSnapshot()
{
    const DateTime now = Time::Now();
    ResetIfItsNewDay(now);
    // The date is that of the day counted, which is ahead of the clock when the clock has been set back.
    _latest = std::max(_latest, now);
    SaveData data{_latest, {}};
    for (const Counter& counter : _counters) {
        data.Counters.emplace_back(counter.id, counter.count.Value());
    }
    return data;
}

Task<> DailyCounterService::SaveState()
{
    const auto result = co_await _saveService->SaveAsync(_saveFilename, TakeSnapshot());
    if (!result.Successful) {
        Log::Warning("Could not save the state of Daily Counter Service due to: {}", result.ErrorMessage);
    }
}

namespace Config {

class DailyCounterServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<DailyCounterService>()
            .As<IDailyCounterService, ICustomBootInitializable>()
            .WithParameter("saveFileName", _saveFileName)
            .WithParameter("bootPriority", _bootPriority);
    }

private:
    std::string _saveFileName = "DailyCounters";
    int _bootPriority = 30;

    ENGINE_FIELDS(DailyCounterServiceInstaller, (), _saveFileName, _bootPriority)
};
ENGINE_REGISTER_ASSET(DailyCounterServiceInstaller);

} // namespace Config
} // namespace Quorbel::Services::Daily
