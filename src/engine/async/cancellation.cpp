/*
 * Lets copies of a token share one state with their source, so one Cancel reaches them all; a
 * default token has no state and never cancels.
 */
#include "engine/async/cancellation.hpp"

#include "engine/core/listener_list.hpp"
#include "engine/core/unhandled.hpp"

namespace Engine {

struct CancellationToken::State {
    bool canceled = false;
    ListenerList<> callbacks;
};

bool CancellationToken::IsCancellationRequested() const
{
    return _state && _state->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested()) {
        throw OperationCanceled();
    }
}

Subscription CancellationToken::Register(std::function<void()> callback) const
{
    if (IsCancellationRequested()) {
        callback();
        return {};
    }
    return _state ? _state->callbacks.Add(std::move(callback)) : Subscription();
}

CancellationTokenSource::CancellationTokenSource()
{
    _token._state = std::make_shared<CancellationToken::State>();
}

void CancellationTokenSource::Cancel()
{
    // The flag is set before the callbacks run, so a nested Cancel does nothing. The local pointer
    // keeps the state alive if a callback destroys the source.
    if (const auto state = _token._state; state && !std::exchange(state->canceled, true)) {
        std::exchange(state->callbacks, {}).Notify();
    }
}

CancellationToken CancellationTokenSource::Restart()
{
    // The new state is in place before the old callbacks run, so one that asks for a token gets a
    // fresh one.
    CancellationTokenSource previous = std::exchange(*this, {});
    CancellationToken fresh = Token();
    previous.Cancel();
    return fresh;
}

} // namespace Engine
