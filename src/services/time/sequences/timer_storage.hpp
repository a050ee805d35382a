#pragma once

#include "services/save/save_service.hpp"
#include "services/time/sequences/timer_sequence.hpp"

namespace Quorbel::TimeServices {

struct TimeServiceSaveData {
    DateTime LastTimeOnline;
    /// When the service booted in the run that saved.
    DateTime PreviouslyStartedAt;

    ENGINE_FIELDS(TimeServiceSaveData, (), LastTimeOnline, PreviouslyStartedAt)
};

/// The two records that the time service keeps between runs. A failure goes to the log and no further.
class TimerStorage final {
public:
    TimerStorage(Ref<ISaveService> saveService, std::string timeServiceSaveKey, std::string timersSaveKey);

    /// The stored sequences that are fit to run; nothing when the record is missing or unreadable.
    Task<std::optional<std::vector<TimerSequence>>> Load() const;

    /// The sequences alone, and with no upload: for every change.
    void FastSave(const std::vector<TimerSequence>& sequences) const;

    Task<> SaveStateAsync(std::vector<TimerSequence> sequences, TimeServiceSaveData serviceData) const;

private:
    Ref<ISaveService> _saveService;
    std::string _timeServiceSaveKey;
    std::string _timersSaveKey;
};

} // namespace Quorbel::TimeServices
