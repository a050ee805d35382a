#pragma once

#include "services/time/live_sequence.hpp"

#include <queue>
#include <variant>

namespace Quorbel::TimeServices {

/// The one loop that drives every sequence. A pass applies the queued requests in order, walks the sequences and then
/// sleeps. Since a request is only ever queued, an observer can ask for anything without disturbing the walk.
class TimerRefresher final {
public:
    TimerRefresher() = default;
    TimerRefresher(const TimerRefresher&) = delete;
    ~TimerRefresher();

    struct AddTimer {
        TimerSequence sequence;
        DateTime time;
    };
    struct StopTimer {
        std::string timerId;
        DateTime time;
    };
    struct RemoveTimer {
        std::string timerId;
    };
    using TimerAction = std::variant<AddTimer, StopTimer, RemoveTimer>;

    void Enqueue(TimerAction action) { _controlActions.push(std::move(action)); }

    /// Has a pass run on the next frame. The very first call starts the loop and runs a pass before it returns; a call
    /// during a pass does nothing.
    void Wake();

    TimerObservers& ObserversOf(const std::string& timerId) { return _subscriptions[timerId]; }

    /// Null for an unknown id. Valid until the next pass.
    const LiveSequence* Find(const std::string& timerId) const;

    std::vector<TimerSequence> PersistentSequences() const;

private:
    Task<> Run(CancellationToken token);
    void RunPass(DateTime now);
    void Apply(AddTimer request, DateTime now);
    void Apply(const StopTimer& request, DateTime now);
    void Apply(const RemoveTimer& request, DateTime now);
    std::ptrdiff_t WorkingTimers() const;

    std::vector<LiveSequence> _timers;
    std::queue<TimerAction> _controlActions;
    TimerSubscriptions _subscriptions;
    RefresherSleep _sleep;
    CancellationTokenSource _lifetime;
    CancellationTokenSource _awaker;
    bool _isStarted = false;
};

} // namespace Quorbel::TimeServices
