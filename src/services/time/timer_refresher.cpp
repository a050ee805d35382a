/*
 * Applies queued requests to the list of sequences and advances the sequences, pass after pass, in
 * a single coroutine. Wake either starts that coroutine or cuts its sleep short, and the added and
 * walked sequences tell _sleep what its length depends on. Observers are kept apart from the
 * sequences, by id, so they outlast a sequence that is replaced or removed.
 */
#include "services/time/timer_refresher.hpp"

#include <algorithm>

namespace Quorbel::TimeServices {
namespace {

auto HasId(const std::string& timerId)
{
    return [&timerId](const LiveSequence& live) { return live.Sequence().Id == timerId; };
}

} // namespace

TimerRefresher::~TimerRefresher()
{
    // Cancelled before the awaker, so that a loop whose sleep is cut short already finds its token
    // cancelled and leaves without another pass.
    _lifetime.Cancel();
    _awaker.Cancel();
}

void TimerRefresher::Wake()
{
    // The flag is set before Run begins, so an observer that calls Wake during the first pass
    // cannot start a second loop.
    if (std::exchange(_isStarted, true)) {
        _awaker.Cancel();
    } else {
        Run(_lifetime.Token()).Forget();
    }
}

const LiveSequence* TimerRefresher::Find(const std::string& timerId) const
{
    const auto found = std::ranges::find_if(_timers, HasId(timerId));
    return found == _timers.end() ? nullptr : &*found;
}

std::vector<TimerSequence> TimerRefresher::PersistentSequences() const
{
    std::vector<TimerSequence> sequences;
    for (const LiveSequence& live : _timers) {
        if (live.Sequence().Persistent) {
            sequences.push_back(live.ToSave(Time::Now()));
        }
    }
    return sequences;
}

Task<> TimerRefresher::Run(CancellationToken token)
{
    Log::Info("Starting timers refresher..");
    while (!token.IsCancellationRequested()) {
        RunPass(Time::Now());
        const bool sleptThrough = co_await RanToEnd(Delay(_sleep.Length(), _awaker.Restart()));
        if (!sleptThrough) {
            // A sleep that was cut short goes on only in the next frame, so requests queued after
            // the wake-up in this frame share one pass.
            co_await RanToEnd(NextFrame(token));
        }
        _sleep.EndSleep(WorkingTimers() > 0);
    }
    Log::Info("Stopping timers refresher..");
}

void TimerRefresher::RunPass(DateTime now)
{
    // Each action leaves the queue before it is applied, and the queue is tested anew, so what a
    // start observer asks for is applied in this pass. What is queued during the walk below, such
    // as the stop at a sequence's end, waits for the next one.
    while (!_controlActions.empty()) {
        TimerAction action = std::move(_controlActions.front());
        _controlActions.pop();
        std::visit([this, now](auto& request) { Apply(std::move(request), now); }, action);
    }
    for (LiveSequence& live : _timers) {
        const std::string& id = live.Sequence().Id;
        live.Walk(now, ObserversOf(id), _sleep, [&](DateTime end) { Enqueue(StopTimer{id, end}); });
    }
}

void TimerRefresher::Apply(AddTimer request, DateTime now)
{
    const std::string id = request.sequence.Id;
    const auto known = std::ranges::find_if(_timers, HasId(id));
    if (known != _timers.end() && known->IsRunning()) {
        Log::Warning("Timer with the same ID: {} was found running. New timer was not added.", id);
        return;
    }
    if (request.sequence.Timers.empty()) {
        Log::Error("Invalid request. No timer sequence to add.");
        return;
    }

    LiveSequence fresh(std::move(request.sequence), now);
    // A known sequence that no longer runs is replaced in its place, so an id never occurs twice
    // in the list.
    const LiveSequence& added =
        known == _timers.end() ? _timers.emplace_back(std::move(fresh)) : (*known = std::move(fresh));
    if (!added.IsActive()) {
        return;
    }
    const TimerSequence& sequence = added.Sequence();
    _sleep.ExpectRefreshIn(added.NextRefreshTime() - now);
    // The new sequence is already in the list when the count is taken, so a lone running one gives
    // 1, not 0.
    _sleep.AddTimer(sequence.TimerAt(sequence.CurrentTimer).RefreshPeriod, WorkingTimers() == 1);

    // A timer that was under way before it was asked for, as a loaded one is, does not start again.
    if (sequence.CurrentStart() >= request.time) {
        ObserversOf(id).onStart.Notify(sequence.CurrentTimer, now);
    }
}

void TimerRefresher::Apply(const StopTimer& request, DateTime)
{
    if (const auto found = std::ranges::find_if(_timers, HasId(request.timerId)); found != _timers.end()) {
        // Stops as of the request, not of the pass: asked for at 12:00:01 and applied at 12:00:02,
        // it stops at 12:00:01.
        found->Stop(request.time);
    } else {
        Log::Warning("Timer {} was not found. Nothing to stop.", request.timerId);
    }
}

void TimerRefresher::Apply(const RemoveTimer& request, DateTime)
{
    if (std::erase_if(_timers, HasId(request.timerId)) == 0) {
        Log::Warning("Timer {} was not found. Nothing to remove.", request.timerId);
    }
}

std::ptrdiff_t TimerRefresher::WorkingTimers() const
{
    return std::ranges::count_if(_timers, &LiveSequence::IsRunning);
}

} // namespace Quorbel::TimeServices
