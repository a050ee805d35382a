#include "game/economy/resources/energy_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/util/time_span_container.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/app_events/application_events_service.hpp"
#include "services/save/save_service.hpp"
#include "services/time/time_service.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Quorbel::Rerudar {

using TimeServices::TimerData;

/// Restores one unit per period through a persistent timer of the time service, so that the time away is restored at
/// the next boot. Every change is saved at once.
class EnergyService final : public IEnergyService, public ICustomBootInitializable {
public:
    struct SaveData {
        double EnergyAmount = 0.0;
        /// The moment up to which time has been turned into energy. It is written with the amount, so a kill or a
        /// quick restart cannot credit the same time twice.
        std::optional<DateTime> ProcessedUntil;

        ENGINE_FIELDS(SaveData, (), EnergyAmount, ProcessedUntil)
    };

    EnergyService(Ref<App::IApplicationEventsService> appEventsService, Ref<ISaveService> saveService,
                  Ref<ITimeService> timeService, Named<"initialValue", int> initialValue,
                  Named<"maxLimit", double> maxLimit, Named<"saveFileName", std::string> saveFileName,
                  Named<"restorationTimerId", std::string> restorationTimerId,
                  Named<"restorationSingleUnitSize", double> restorationSingleUnitSize,
                  Named<"restorationSingleUnitPeriod", TimeSpan> restorationSingleUnitPeriod,
                  Named<"timerRefreshPeriod", TimeSpan> timerRefreshPeriod, Named<"bootPriority", int> bootPriority)
        : ICustomBootInitializable(bootPriority.value),
          _appEventsService(std::move(appEventsService)),
          _saveService(std::move(saveService)),
          _timeService(std::move(timeService)),
          _max(maxLimit.value),
          _saveFileName(std::move(saveFileName.value)),
          _restorationTimerId(std::move(restorationTimerId.value)),
          _oneUnitRestorationPeriod(restorationSingleUnitPeriod.value),
          _oneUnitSize(restorationSingleUnitSize.value),
          _timerRefreshPeriod(timerRefreshPeriod.value)
    {
        if (_max < 0.0) {
            throw std::invalid_argument("The maximum of energy can not be negative!");
        }
        _energy.Set(std::clamp(static_cast<double>(initialValue.value), 0.0, _max));
        const double periodSeconds = Seconds(_oneUnitRestorationPeriod).count();
        _energyRestorationRatePerSecond = periodSeconds > 0.0 ? _oneUnitSize / periodSeconds : 0.0;
    }

    Task<> BootInitializeAsync() override;

    const ReactiveProperty<double>& Value() const override { return _energy; }
    double MaxLimit() const override { return _max; }
    const ReactiveProperty<TimeSpan>& RestorationTimer() const override { return _restorationTimer; }

    /// Not a number, as a damaged save may hold, changes nothing; it would pass the clamp and stay for good.
    double SetValue(double value) override
    {
        if (std::isnan(value)) {
            return _energy.Value();
        }
        const double stored = std::clamp(value, 0.0, _max);
        _energy.Set(stored);
        return stored;
    }

    double Increase(double value) override { return SetValue(_energy.Value() + value); }
    double Decrease(double value) override { return SetValue(_energy.Value() - value); }

private:
    void RestoreOffline();
    void LinkToTimer();
    void Credit(TimeSpan span);
    void Save();
    Task<> SaveOnLeaving(std::string failure);
    void StartRestoring();
    void StopRestoring();
    TimerData FreshTimer(DateTime start) const;
    TimerData CountdownReference(DateTime now) const;

    Ref<App::IApplicationEventsService> _appEventsService;
    Ref<ISaveService> _saveService;
    Ref<ITimeService> _timeService;

    ReactiveProperty<double> _energy;
    double _max;
    std::string _saveFileName;
    SaveData _saveData;
    std::string _restorationTimerId;
    TimeSpan _oneUnitRestorationPeriod;
    double _oneUnitSize;
    double _energyRestorationRatePerSecond;
    TimeSpan _timerRefreshPeriod;
    ReactiveProperty<TimeSpan> _restorationTimer;
    bool _isRestorationGoing = false;
    DateTime _processedTill{};
    // The start of the timer this service asked for last: until it is applied, the time service still answers with
    // the one before.
    std::optional<DateTime> _ownTimerStart;
    Subscription _countdownRefresher;
    std::vector<Subscription> _subscriptions;
};

Task<> EnergyService::BootInitializeAsync()
{
    if (_oneUnitRestorationPeriod <= TimeSpan::zero()) {
        throw std::invalid_argument("Restoration period can not be zero!");
    }

    const auto loaded = co_await _saveService->LoadAsync<SaveData>(_saveFileName);
    _saveData = loaded.Successful ? loaded.ResultData : SaveData{.EnergyAmount = _energy.Value()};
    SetValue(_saveData.EnergyAmount);
    _processedTill = _saveData.ProcessedUntil.value_or(_timeService->Now());
    _subscriptions.push_back(_energy.Subscribe([this](double) { Save(); }));

    RestoreOffline();
    LinkToTimer();

    _subscriptions.push_back(_appEventsService->OnApplicationQuitting().Subscribe(
        [this](bool) { SaveOnLeaving("Energy Service data was not saved on quit due to: ").Forget(); }));
    _subscriptions.push_back(_appEventsService->OnApplicationFocus().Subscribe([this](bool focused) {
        if (!focused) {
            SaveOnLeaving("Energy Service data was not saved on focus lost due to: ").Forget();
        }
    }));

    _subscriptions.push_back(_energy.Subscribe([this](double energy) {
        if (energy >= _max) {
            StopRestoring();
        } else {
            StartRestoring();
        }
    }));
}

// Counts from the later of the timer's last refresh and the saved stamp, so time already credited is not credited
// again, and a clock set back gives nothing. The stamp never moves back with the clock: the time behind it is paid
// only once the clock has passed it again, so going back and forth pays no span twice.
void EnergyService::RestoreOffline()
{
    const DateTime now = _timeService->Now();
    if (_timeService->IsActive(_restorationTimerId)) {
        const std::optional<TimerData> timer = _timeService->GetTimerData(_restorationTimerId);
        DateTime from = timer->LastTimeRefreshed.value_or(timer->StartTime);
        if (timer->PreviouslyActivatedAt && *timer->PreviouslyActivatedAt > from) {
            from = *timer->PreviouslyActivatedAt;
        }
        if (_saveData.ProcessedUntil && *_saveData.ProcessedUntil > from) {
            from = *_saveData.ProcessedUntil;
        }
        _processedTill = from;
        Credit(now - from);
    }
    _processedTill = std::max(_processedTill, now);
    Save();
}

// A loaded timer is replaced by one that starts now: everything before has been credited, and its next refresh would
// come at the phase of its last save rather than of its start, which the countdown could not show.
void EnergyService::LinkToTimer()
{
    if (_timeService->GetTimerData(_restorationTimerId)) {
        _timeService->RemoveTimer(_restorationTimerId);
    }
    _subscriptions.push_back(
        _timeService->SubscribeOnRefresh(_restorationTimerId, [this](int, TimeSpan, TimeSpan sinceLastRefresh) {
            Credit(std::min(sinceLastRefresh, _timeService->Now() - _processedTill));
        }));
}

void EnergyService::Credit(TimeSpan span)
{
    if (span <= TimeSpan::zero()) {
        return;
    }
    _processedTill = _processedTill + span;
    Increase(_energyRestorationRatePerSecond * Seconds(span).count());
    Save();
}

void EnergyService::Save()
{
    _saveData.EnergyAmount = _energy.Value();
    _saveData.ProcessedUntil = _processedTill;
    _saveService->FastSave(_saveFileName, _saveData);
}

Task<> EnergyService::SaveOnLeaving(std::string failure)
{
    _saveData.EnergyAmount = _energy.Value();
    _saveData.ProcessedUntil = _processedTill;
    const auto result = co_await _saveService->SaveAsync(_saveFileName, _saveData);
    if (!result.Successful) {
        Log::Warning("{}{}", failure, result.ErrorMessage);
    }
}

TimerData EnergyService::FreshTimer(DateTime start) const
{
    return {start, _oneUnitRestorationPeriod, std::nullopt, true};
}

TimerData EnergyService::CountdownReference(DateTime now) const
{
    if (const auto timer = _timeService->GetTimerData(_restorationTimerId);
        timer && _ownTimerStart && timer->StartTime >= *_ownTimerStart && _timeService->IsActive(_restorationTimerId)) {
        return *timer;
    }
    return FreshTimer(_ownTimerStart.value_or(now));
}

void EnergyService::StartRestoring()
{
    _countdownRefresher = {};
    _restorationTimer.Set(_oneUnitRestorationPeriod);
    const DateTime now = _timeService->Now();
    if (!_isRestorationGoing) {
        _timeService->StartTimer(_restorationTimerId, FreshTimer(now));
        _ownTimerStart = now;
        // The time while full is owed nothing, but the stamp stays ahead of a clock that has been set back.
        _processedTill = std::max(_processedTill, now);
        _isRestorationGoing = true;
    }

    const TimerData reference = CountdownReference(now);
    const DateTime base = reference.LastTimeRefreshed.value_or(reference.StartTime);
    using std::chrono::milliseconds;
    const auto period = std::chrono::duration_cast<milliseconds>(_oneUnitRestorationPeriod).count();
    const auto past = std::chrono::duration_cast<milliseconds>(now - base).count() % period;
    _countdownRefresher = _timeService->DoEachTime(
        [this, period, past, loopStart = now](int, TimeSpan) {
            const auto sinceStart = std::chrono::duration_cast<milliseconds>(_timeService->Now() - loopStart).count();
            // On the very moment of a refresh the next unit is a whole period away, not none.
            const auto left = ((period - past - sinceStart) % period + period) % period;
            _restorationTimer.Set(milliseconds(left == 0 ? period : left));
        },
        _timerRefreshPeriod, true);
}

void EnergyService::StopRestoring()
{
    _countdownRefresher = {};
    _restorationTimer.Set(TimeSpan::zero());
    if (_isRestorationGoing) {
        _timeService->StopTimer(_restorationTimerId);
    }
    _isRestorationGoing = false;
}

namespace Config {
namespace {

class EnergyServiceScriptableInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<EnergyService>()
            .As<IEnergyService, ICustomBootInitializable>()
            .WithParameter("initialValue", _energyInitValue)
            .WithParameter("maxLimit", static_cast<double>(_energyMaxValue))
            .WithParameter("saveFileName", _saveFileName)
            .WithParameter("restorationTimerId", _restorationTimerId)
            .WithParameter("restorationSingleUnitSize", static_cast<double>(_restorationSingleUnitSize))
            .WithParameter("restorationSingleUnitPeriod", _restorationSingleUnitPeriod.ToTimeSpan())
            .WithParameter("timerRefreshPeriod", _timerRefreshPeriod.ToTimeSpan())
            .WithParameter("bootPriority", _bootPriority);
    }

private:
    int _energyInitValue = 0;
    unsigned int _energyMaxValue = 2147483647;
    std::string _saveFileName = "Energy";
    std::string _restorationTimerId = "Energy Restoration Timer";
    int _restorationSingleUnitSize = 1;
    Brindlework::TimeSpanContainer _restorationSingleUnitPeriod;
    Brindlework::TimeSpanContainer _timerRefreshPeriod;
    int _bootPriority = 10;

    ENGINE_FIELDS(EnergyServiceScriptableInstaller, (), _energyInitValue, _energyMaxValue, _saveFileName,
                  _restorationTimerId, _restorationSingleUnitSize, _restorationSingleUnitPeriod, _timerRefreshPeriod,
                  _bootPriority)
};
ENGINE_REGISTER_ASSET(EnergyServiceScriptableInstaller);

} // namespace
} // namespace Config
} // namespace Quorbel::Rerudar
