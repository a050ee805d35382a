#pragma once

#include "services/time/sequences/timer_sequence.hpp"

namespace Quorbel::TimeServices {

/// A request that waits for the refresher's next pass.
struct TimerAction {
    enum class ETimerActionType { AddTimer, StopTimer, RemoveTimer };
    ENGINE_NESTED_ENUM(ETimerActionType, AddTimer, StopTimer, RemoveTimer)

    static TimerAction Add(const TimerSequence& timerSeq, DateTime time)
    {
        return {ETimerActionType::AddTimer, timerSeq.Id, time, timerSeq};
    }

    static TimerAction Stop(std::string timerId, DateTime time)
    {
        return {ETimerActionType::StopTimer, std::move(timerId), time};
    }

    static TimerAction Remove(std::string timerId, DateTime time)
    {
        return {ETimerActionType::RemoveTimer, std::move(timerId), time};
    }

    std::string ToString() const;

    ETimerActionType ActionType;
    std::string TimerId;
    /// When the request was made.
    DateTime Time;
    /// What is to be added. The other requests leave it without timers.
    TimerSequence TimerData{};
};

} // namespace Quorbel::TimeServices
