#pragma once

#include "game/economy/timer_data.hpp"
#include "services/save/save_service.hpp"

#include <tsl/ordered_map.h>

namespace Quorbel::Rerudar {

/// The money store's timers. Their ends are found by looking at the wall clock each frame rather than by waiting out a
/// span, so a pause or a sleeping machine does not prolong them.
class NamedTimers final {
public:
    explicit NamedTimers(Ref<ISaveService> saveService) : _saveService(std::move(saveService)) {}

    /// Starts watching the clock, too.
    void Load();

    void Set(const std::string& key, DateTime startTime, std::chrono::seconds duration);
    std::shared_ptr<const Timers::TimerData> Find(const std::string& key) const;
    void SkipAll();

    Observable<std::string> Started() const { return _started; }
    Observable<std::string> Ended() const { return _ended; }

private:
    using Timer = std::shared_ptr<Timers::TimerData>;

    /// An end that is still to be reported.
    struct Alarm {
        std::string key;
        Timer timer;
        DateTime due;
    };

    void RingDueAlarms();
    void ReportEnd(const Alarm& alarm);
    void Save() const;

    Ref<ISaveService> _saveService;
    tsl::ordered_map<std::string, Timer> TimerHolder;
    std::vector<Alarm> _alarms;
    Subject<std::string> _started;
    Subject<std::string> _ended;
    Subscription _watch;
};

} // namespace Quorbel::Rerudar
