/*
 * Moves a machine between registered states, one transition at a time. `GoTo` looks up the target
 * with `Find`, runs the setup, then swaps the current state, with `_inTransition` set throughout
 * so that a nested call is refused.
 */
#include "framework/brindlework/state_machine.hpp"

#include "engine/core/type_name.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace Brindlework::StateMachine {

using Engine::TypeName;

void StateMachine::Register(std::type_index type, std::shared_ptr<IStateHandler> state)
{
    if (!_stateHandlers.emplace(type, std::move(state)).second) {
        throw std::logic_error("Already contains handler for state " + TypeName(type));
    }
}

std::shared_ptr<IStateHandler> StateMachine::Find(std::type_index type) const
{
    const auto found = _stateHandlers.find(type);
    if (found == _stateHandlers.end()) {
        throw std::logic_error("Can't find state handler for " + TypeName(type));
    }
    return found->second;
}

void StateMachine::GoTo(std::type_index target, const std::function<void(IStateHandler&)>& setup)
{
    if (_inTransition) {
        throw std::logic_error(
            fmt::format("Can't go to state {} because state machine is currently in tranzition to state {}",
                        TypeName(target), TypeName(*_inTransition)));
    }
    // Looked up before `_inTransition` is set, so an unregistered target throws with nothing to
    // undo.
    const std::shared_ptr<IStateHandler> state = Find(target);
    // A failed step ends the transition too, and the machine stays usable.
    _inTransition = target;
    try {
        setup(*state);
        // On the first transition `_currentState` is null and differs from any handler found, so
        // the entry runs without an exit.
        if (_allowSameState || state != _currentState) {
            if (_currentState) {
                _currentState->OnExit();
            }
            state->OnEnter();
            _currentState = state;
        }
    } catch (...) {
        _inTransition.reset();
        throw;
    }
    _inTransition.reset();
}

} // namespace Brindlework::StateMachine
