/*
 * Holds the live sequences in a vector and applies one request at a time to it. An id has at most
 * one entry, because adding a known id either replaces its entry in place or is dropped. Lookups
 * go through the vector from the front.
 */
#include "services/time/sequences/timer_table.hpp"

#include <algorithm>

namespace Quorbel::TimeServices {
namespace {

// The predicate refers to the id without copying it, so it must not outlive the string.
auto HasId(const std::string& timerId)
{
    return [&timerId](const LiveSequence& live) { return live.Sequence().Id == timerId; };
}

} // namespace

bool TimerTable::Apply(const TimerAction& action, DateTime now)
{
    using enum TimerAction::ETimerActionType;
    const auto known = std::ranges::find_if(_timers, HasId(action.TimerId));
    // Keeps a sequence without timers out of the table, since TimerAt has nothing to return for
    // one.
    const bool canAdd = action.ActionType == AddTimer && !action.TimerData.Timers.empty();
    if (known == _timers.end()) {
        if (canAdd) {
            _timers.emplace_back(action.TimerData, now);
        }
        return canAdd;
    }

    if (action.ActionType == StopTimer) {
        // Uses the time carried by the request, not that of the pass, which may come later.
        known->Stop(action.Time);
    } else if (action.ActionType == RemoveTimer) {
        _timers.erase(known);
    } else if (canAdd && !known->IsRunning()) {
        *known = LiveSequence(action.TimerData, now);
    } else {
        return false;
    }
    return true;
}

const LiveSequence* TimerTable::Find(const std::string& timerId) const
{
    const auto found = std::ranges::find_if(_timers, HasId(timerId));
    return found == _timers.end() ? nullptr : &*found;
}

std::ptrdiff_t TimerTable::WorkingTimers() const
{
    return std::ranges::count_if(_timers, &LiveSequence::IsRunning);
}

std::vector<TimerSequence> TimerTable::GetTimerSequences(bool persistentOnly, DateTime now) const
{
    std::vector<TimerSequence> sequences;
    for (const LiveSequence& live : _timers) {
        if (live.Sequence().Persistent || !persistentOnly) {
            sequences.push_back(live.ToSave(now));
        }
    }
    return sequences;
}

} // namespace Quorbel::TimeServices
