#include "game/rooms/brain/offline_income.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {
namespace {

constexpr const char* ExitTimeKey = "ExitTime";

} // namespace

Absence Absence::Since(DateTime exitTime, const Balancer& room, const ITimerHolder& timers)
{
    const TimeSpan longest = std::chrono::hours(room.MaximumOfflineTimeHours);
    const TimeSpan away = std::max(Time::Now() - exitTime, TimeSpan::zero());
    const TimeSpan span = std::min(away, longest);

    Seconds worth = span;
    for (const BoosterData& booster : room.BoosterDatas->LocalBoosters) {
        const auto timer = timers.GetTimerData(booster.TimerKey());
        if (timer && booster.WorksOnPassiveIncome) {
            worth += Seconds(std::clamp(timer->EndTime() - exitTime, TimeSpan::zero(), span)) * booster.Coefficient;
        }
    }
    return {.span = span, .isCapped = away > longest, .secondsOfIncome = worth.count()};
}

RoomExitTime::RoomExitTime(Ref<ISaveService> saveService, const std::string& roomName)
    : _saveService(std::move(saveService)),
      _roomExitKey(ExitTimeKey + roomName),
      _exitTimes(_saveService->FastLoadEach<Record>(ExitTimeKey).value_or(Record()))
{}

std::optional<DateTime> RoomExitTime::Get() const
{
    const auto found = _exitTimes.find(_roomExitKey);
    return found == _exitTimes.end() ? std::nullopt : std::optional(found->second);
}

// The time up to the stamp has been paid, so a clock set back leaves it where it is: the absence is owed again only
// from the moment the clock passes it, and going back and forth pays no span twice.
void RoomExitTime::MoveToNow()
{
    const DateTime now = Time::Now();
    const std::optional<DateTime> stored = Get();
    _exitTimes[_roomExitKey] = stored ? std::max(*stored, now) : now;
}

void RoomExitTime::SetToNow()
{
    MoveToNow();
    _saveService->SaveAsync(ExitTimeKey, _exitTimes).Forget();
}

void RoomExitTime::KeepUpToDate()
{
    MoveToNow();
    _saveService->FastSave(ExitTimeKey, _exitTimes);
}

} // namespace Quorbel::Rerudar
