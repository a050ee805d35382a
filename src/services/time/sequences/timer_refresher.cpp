/*
 * Drives all timer sequences from one loop that alternates between a pass and a sleep. Enqueue
 * collects requests, and Wake starts the loop or cuts its sleep short. RunPass applies the
 * requests to the timer table and then walks the sequences, which report to observers and set the
 * length of the next sleep. Changes worth saving are announced through _changed, and
 * SequencesToSave gives the state to be saved.
 */
#include "services/time/sequences/timer_refresher.hpp"

namespace Quorbel::TimeServices {

using ActionType = TimerAction::ETimerActionType;

TimerRefresher::~TimerRefresher()
{
    // Cancelled first, so the loop's own token is already set when the sleep is cut short.
    _timersRefresherCancelSrc.Cancel();
    _awakerTokenSource.Cancel();
}

void TimerRefresher::Enqueue(TimerAction action)
{
    _controlActionsQ.push_back(std::move(action));
    // Emitted after the push, so SequencesToSave already takes the new request into account. This
    // does not wake the loop; Wake does.
    _changed.Emit();
}

void TimerRefresher::Wake()
{
    // The first call starts the loop; later ones cancel the current sleep.
    if (std::exchange(_isStarted, true)) {
        _awakerTokenSource.Cancel();
    } else {
        RunPassiveTimersRefresherAsync(_timersRefresherCancelSrc.Token()).Forget();
    }
}

std::vector<TimerSequence> TimerRefresher::SequencesToSave() const
{
    const DateTime now = _nowProvider->Now();
    // Waiting requests are replayed on a copy, so the result includes them while the queue stays
    // as it is for the next pass.
    TimerTable timers = _timers;
    for (const TimerAction& action : _controlActionsQ) {
        timers.Apply(action, now);
    }
    return timers.GetTimerSequences(true, now);
}

Task<> TimerRefresher::RunPassiveTimersRefresherAsync(CancellationToken token)
{
    Log::Info("Starting timers refresher..");
    while (!token.IsCancellationRequested()) {
        try {
            RunPass(_nowProvider->Now());
        } catch (const std::exception& error) {
            // An exception ends this pass but not the loop. A request that was already taken from
            // the queue is not tried again.
            Log::Error("Exception caught during timers refreshing process! {}", error.what());
        }
        const bool sleptThrough = co_await RanToEnd(Delay(_sleep.Length(), _awakerTokenSource.Restart()));
        // After an early wake the loop waits for the next frame, so requests queued until then are
        // handled in the same pass.
        if (!sleptThrough) {
            co_await RanToEnd(NextFrame(token));
        }
        // Clears the nap before the next pass, which collects new ones.
        _sleep.EndSleep(_timers.WorkingTimers() > 0);
    }
    Log::Info("Stopping timers refresher..");
}

void TimerRefresher::RunPass(DateTime now)
{
    // Requests go first, so a sequence added here is walked in this same pass.
    while (!_controlActionsQ.empty()) {
        const TimerAction action = std::move(_controlActionsQ.front());
        _controlActionsQ.pop_front();
        if (!_timers.Apply(action, now)) {
            OnDropped(action);
        } else if (action.ActionType == ActionType::AddTimer) {
            OnAdded(action, now);
        }
    }

    bool changed = false;
    for (LiveSequence& live : _timers) {
        const std::string& id = live.Sequence().Id;
        // The stop is queued and not applied on the spot, which leaves the table unchanged while
        // it is iterated. It waits for the next pass but carries the time at which the last timer
        // ended.
        const bool advanced =
            live.Walk(now, ObserversOf(id), _sleep, [&](DateTime end) { Enqueue(TimerAction::Stop(id, end)); });
        // Progress of a sequence that is not persistent does not ask for a save.
        changed = changed || (advanced && live.Sequence().Persistent);
    }
    if (changed) {
        _changed.Emit();
    }
}

void TimerRefresher::OnAdded(const TimerAction& request, DateTime now)
{
    // Find can be dereferenced because this runs right after Apply accepted the request.
    const LiveSequence& added = *_timers.Find(request.TimerId);
    if (!added.IsActive()) {
        return;
    }
    const TimerSequence& sequence = added.Sequence();
    // A resumed timer with a 5 s period may be due in 2 s: the nap covers those 2 s, and the
    // regular delay takes over afterwards.
    _sleep.UpdateNapTime(added.NextRefreshTime() - now);
    _sleep.AddTimer(sequence.TimerAt(sequence.CurrentTimer).RefreshPeriod, _timers.WorkingTimers() == 1);

    // A timer that was under way before it was asked for, as a loaded one is, does not start again.
    if (sequence.CurrentStart() >= request.Time) {
        ObserversOf(request.TimerId).onStart.Notify(sequence.CurrentTimer, now);
    }
}

void TimerRefresher::OnDropped(const TimerAction& request) const
{
    if (request.ActionType != ActionType::AddTimer) {
        Log::Warning("Timer {} was not found. Nothing to {}.", request.TimerId,
                     request.ActionType == ActionType::StopTimer ? "stop" : "remove");
    } else if (const LiveSequence* known = _timers.Find(request.TimerId); known && known->IsRunning()) {
        Log::Warning("Timer with the same ID: {} was found running. New timer was not added.", request.TimerId);
    } else {
        Log::Error("Invalid request. No timer sequence to add.");
    }
}

} // namespace Quorbel::TimeServices
