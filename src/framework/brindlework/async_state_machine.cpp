/*
 * Runs transitions one at a time between registered states. `GoTo` and `TryGoTo` differ in how
 * they refuse while `_inTranzition` is set; both then hand over to the same routine, which sets
 * it. Whatever throws before the reset leaves it set.
 */
#include "framework/brindlework/async_state_machine.hpp"

namespace Brindlework::StateMachine {

using Engine::TypeName;

void AsyncStateMachine::Register(const StateRegistration& registration)
{
    if (!_stateHandlers.emplace(registration.type, registration.state).second) {
        throw std::logic_error("Already contains handler for state " + TypeName(registration.type));
    }
}

Task<> AsyncStateMachine::GoTo(Transition transition)
{
    Log::Info("Go to {}", TypeName(transition.target));
    if (_inTranzition) {
        throw std::logic_error(
            fmt::format("Can't go to state {} because state machine is currently in tranzition to state {}",
                        TypeName(transition.target), TypeName(*_inTranzition)));
    }
    co_await GoToStateUnsafeAsync(std::move(transition));
}

Task<bool> AsyncStateMachine::TryGoTo(Transition transition)
{
    if (_inTranzition) {
        co_return false;
    }
    co_await GoToStateUnsafeAsync(std::move(transition));
    co_return true;
}

Task<> AsyncStateMachine::GoToStateUnsafeAsync(Transition transition)
{
    _inTranzition = transition.target;
    const auto found = _stateHandlers.find(transition.target);
    if (found == _stateHandlers.end()) {
        throw std::logic_error("Can't find state handler for " + TypeName(transition.target));
    }
    // This reference keeps the state alive across the awaits, even if a chained transition
    // replaces `_currentState`.
    const std::shared_ptr<IAsyncStateHandler> state = found->second;

    transition.setup(*state);
    if (_currentState) {
        co_await _currentState->OnExitAsync();
    }
    co_await state->OnEnterAsync();
    _currentState = state;
    // The reset must precede the post-entry step: a transition started there would otherwise be
    // refused.
    _inTranzition.reset();
    co_await state->OnPostEnterAsync();
}

} // namespace Brindlework::StateMachine
