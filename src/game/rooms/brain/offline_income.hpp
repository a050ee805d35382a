#pragma once

#include "game/economy/balance/balancer.hpp"
#include "game/economy/bus_service.hpp"
#include "services/save/save_service.hpp"

#include <tsl/ordered_map.h>

namespace Quorbel::Rerudar {

/// The time that the player has been away from a room, as far as it earns anything.
struct Absence {
    /// Never negative, and at most the room's maximum.
    TimeSpan span{};
    bool isCapped = false;
    /// How many seconds of the room's income it is worth: its span, and more where a booster was still running.
    double secondsOfIncome = 0;

    static Absence Since(DateTime exitTime, const Balancer& room, const ITimerHolder& timers);
};

/// When the player last left one room. The times of all rooms share a saved record.
class RoomExitTime final {
public:
    RoomExitTime(Ref<ISaveService> saveService, const std::string& roomName);

    const std::string& Key() const { return _roomExitKey; }

    /// Nothing for a room that was never left.
    std::optional<DateTime> Get() const;
    /// To the clock's time, unless that is behind the stored one.
    void SetToNow();

    /// The same without a cloud upload, for every second that the player is in the room: a game that is killed there
    /// then owes no absence for the time that was played.
    void KeepUpToDate();

private:
    void MoveToNow();

    using Record = tsl::ordered_map<std::string, DateTime>;

    Ref<ISaveService> _saveService;
    std::string _roomExitKey;
    Record _exitTimes;
};

} // namespace Quorbel::Rerudar
