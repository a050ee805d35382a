/*
 * Reads and writes the two records, each under its own key, and turns save failures into log
 * lines. Load passes on just the sequences that meet both checks of TimerSequence. FastSave writes
 * the timers alone, while SaveStateAsync writes the timers and then the service record.
 */
#include "services/time/sequences/timer_storage.hpp"

namespace Quorbel::TimeServices {

TimerStorage::TimerStorage(Ref<ISaveService> saveService, std::string timeServiceSaveKey, std::string timersSaveKey)
    : _saveService(std::move(saveService)),
      _timeServiceSaveKey(std::move(timeServiceSaveKey)),
      _timersSaveKey(std::move(timersSaveKey))
{}

Task<std::optional<std::vector<TimerSequence>>> TimerStorage::Load() const
{
    // The service record is read before the timers. Resuming needs nothing from it, so a missing or unreadable one
    // changes nothing.
    co_await _saveService->LoadAsync<TimeServiceSaveData>(_timeServiceSaveKey);
    auto loaded = co_await _saveService->LoadAsync<std::vector<TimerSequence>>(_timersSaveKey);
    // Nothing is returned only here. A record that was read but held no fit sequence gives an
    // empty list instead.
    if (!loaded.Successful) {
        Log::Warning("Recored with timer states was not loaded.");
        co_return std::nullopt;
    }
    std::vector<TimerSequence> fit;
    for (TimerSequence& sequence : loaded.ResultData) {
        // Tests whether an index was found, not its value, so a bad first timer, index 0, counts
        // too. A bad sequence is left out and the others still load.
        if (sequence.FindTimerWithoutPeriod()) {
            Log::Error("Timer {} has zero refresh period!", sequence.ToString());
        } else if (!sequence.EndsWithinCalendar()) {
            Log::Error("Timer {} ends outside the calendar!", sequence.ToString());
        } else {
            fit.push_back(std::move(sequence));
        }
    }
    co_return fit;
}

void TimerStorage::FastSave(const std::vector<TimerSequence>& sequences) const
{
    // A failure arrives here as an exception, which would otherwise reach whoever announced the
    // change.
    try {
        _saveService->FastSave(_timersSaveKey, sequences);
    } catch (const std::exception& error) {
        Log::Warning("Timers were not saved due to: {}", error.what());
    }
}

// Both arguments are taken by value, so the coroutine keeps its own copies if the caller does not
// wait for it.
Task<> TimerStorage::SaveStateAsync(std::vector<TimerSequence> sequences, TimeServiceSaveData serviceData) const
{
    // An empty list is saved too, or a removed timer would come back.
    const auto timers = co_await _saveService->SaveAsync(_timersSaveKey, std::move(sequences));
    if (!timers.Successful) {
        Log::Warning("Timers were not saved due to: {}", timers.ErrorMessage);
    }
    // Written even if the timers failed, as the two records are reported separately.
    const auto service = co_await _saveService->SaveAsync(_timeServiceSaveKey, serviceData);
    if (!service.Successful) {
        Log::Warning("Time Service data was not saved due to: {}", service.ErrorMessage);
    }
}

} // namespace Quorbel::TimeServices
