#pragma once

#include "services/time/sequences/live_sequence.hpp"
#include "services/time/sequences/timer_action.hpp"

namespace Quorbel::TimeServices {

/// The known sequences, in the order their ids first came. It tells nobody of a change, so requests can be tried out on
/// a copy.
class TimerTable final {
public:
    /// False when the request is dropped: an id cannot be added while it runs or without a timer, nor be stopped or
    /// removed while it is unknown.
    bool Apply(const TimerAction& action, DateTime now);

    /// Null for an unknown id. Valid until the next request is applied.
    const LiveSequence* Find(const std::string& timerId) const;

    std::ptrdiff_t WorkingTimers() const;
    std::vector<TimerSequence> GetTimerSequences(bool persistentOnly, DateTime now) const;

    auto begin() { return _timers.begin(); }
    auto end() { return _timers.end(); }
    auto begin() const { return _timers.begin(); }
    auto end() const { return _timers.end(); }

private:
    std::vector<LiveSequence> _timers;
};

} // namespace Quorbel::TimeServices
