/*
 * Puts a typed front on the untyped state machine. Registration, transitions and lookups are
 * forwarded to the machine behind `Machine()`, and after each completed transition `Entered`
 * receives the current state as a `T`, which `TypedStateMachine` stores for `GetCurrentState`.
 */
#pragma once

#include "framework/brindlework/state_machine.hpp"

namespace Brindlework::StateMachine {

/// A synchronous machine whose states share the type T, and which gives its current state as a T.
template <class T>
class ITypedStateMachine {
public:
    virtual ~ITypedStateMachine() = default;

    template <class TState>
        requires std::derived_from<TState, T> && std::derived_from<TState, IStateHandler>
    void RegisterState(std::shared_ptr<TState> state)
    {
        Machine().RegisterState(std::move(state));
    }

    template <class TState>
        requires std::derived_from<TState, T> && std::derived_from<TState, IStateHandler>
    void GoToState(std::function<void(TState&)> stateSetup = {})
    {
        // If the setup, exit or entry throws, the next line is skipped and the typed state stays
        // as it was.
        Machine().GoToState(std::move(stateSetup));
        // The cast is dynamic because `T` need not be related to `IStateHandler`; the constraints
        // on `TState` ensure that the object is both. This also runs when the target was already
        // current.
        Entered(std::dynamic_pointer_cast<T>(Machine().GetCurrentState()));
    }

    template <class TState>
        requires std::derived_from<TState, T> && std::derived_from<TState, IStateHandler>
    std::shared_ptr<TState> GetState() const
    {
        return Machine().template GetState<TState>();
    }

    /// The state last entered; null before the first transition.
    virtual std::shared_ptr<T> GetCurrentState() const = 0;

protected:
    virtual IStateMachine& Machine() = 0;
    virtual const IStateMachine& Machine() const = 0;
    /// Runs only after a transition that completed.
    virtual void Entered(std::shared_ptr<T> state) = 0;
};

template <class T>
class TypedStateMachine final : public ITypedStateMachine<T> {
public:
    explicit TypedStateMachine(bool allowSameState = false) { _stateMachine.SetAllowSameState(allowSameState); }

    std::shared_ptr<T> GetCurrentState() const override { return _currentState; }

private:
    IStateMachine& Machine() override { return _stateMachine; }
    const IStateMachine& Machine() const override { return _stateMachine; }
    // Called once the entry has ended, so during `OnExit` and `OnEnter` `GetCurrentState` still
    // gives the previous state.
    void Entered(std::shared_ptr<T> state) override { _currentState = std::move(state); }

    StateMachine _stateMachine;
    std::shared_ptr<T> _currentState;
};

} // namespace Brindlework::StateMachine
