#pragma once

#include "services/time/now_provider.hpp"
#include "services/time/sequences/timer_table.hpp"

#include <deque>

namespace Quorbel::TimeServices {

/// The one loop that drives every sequence. A pass applies the queued requests in order, walks the sequences and then
/// sleeps. Since a request is only ever queued, an observer can ask for anything without disturbing the walk.
class TimerRefresher final {
public:
    explicit TimerRefresher(std::shared_ptr<const INowProvider> nowProvider) : _nowProvider(std::move(nowProvider)) {}
    TimerRefresher(const TimerRefresher&) = delete;
    ~TimerRefresher();

    void Enqueue(TimerAction action);

    /// Has a pass run on the next frame. The very first call starts the loop and runs a pass before it returns; a call
    /// during a pass does nothing.
    void Wake();

    TimerObservers& ObserversOf(const std::string& timerId) { return _subscriptions[timerId]; }
    const TimerTable& Timers() const { return _timers; }

    /// The persistent sequences as they will be once the queued requests have been applied.
    std::vector<TimerSequence> SequencesToSave() const;

    /// Emits after each request, and after each pass in which a persistent sequence refreshed or timed out.
    Observable<> OnChanged() const { return _changed; }

private:
    Task<> RunPassiveTimersRefresherAsync(CancellationToken token);
    void RunPass(DateTime now);
    void OnAdded(const TimerAction& request, DateTime now);
    void OnDropped(const TimerAction& request) const;

    std::shared_ptr<const INowProvider> _nowProvider;
    TimerTable _timers;
    std::deque<TimerAction> _controlActionsQ;
    TimerSubscriptions _subscriptions;
    Subject<> _changed;
    RefresherSleep _sleep;
    CancellationTokenSource _timersRefresherCancelSrc;
    CancellationTokenSource _awakerTokenSource;
    bool _isStarted = false;
};

} // namespace Quorbel::TimeServices
