#pragma once

#include "engine/di/injection.hpp"
#include "framework/brindlework/async_state_handler.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

namespace Brindlework::StateMachine {

/// Keeps one state of each type and moves between them: the caller's setup of the new state, the old one's exit, the
/// new one's entry, then its post-entry step. Interfaces that extend this one inherit it virtually.
class IAsyncStateMachine {
public:
    virtual ~IAsyncStateMachine() = default;

    /// True until the new state has been entered. After a failed transition it stays true, and the machine is stuck.
    virtual bool InTransition() const = 0;

    template <std::derived_from<IAsyncStateHandler> T>
    void RegisterState(std::shared_ptr<T> state)
    {
        Register({typeid(T), state, [state](Engine::Container& container) { Engine::Inject(container, *state); }});
    }

    /// Fails while another transition runs. Ends after the post-entry step, and so after any transition chained there.
    template <std::derived_from<IAsyncStateHandler> T>
    Task<> GoToStateAsync(std::function<void(T&)> stateSetup = {})
    {
        return GoTo(TransitionTo(std::move(stateSetup)));
    }

    /// Gives false at once while another transition runs.
    template <std::derived_from<IAsyncStateHandler> T>
    Task<bool> TryGoToStateAsync(std::function<void(T&)> stateSetup = {})
    {
        return TryGoTo(TransitionTo(std::move(stateSetup)));
    }

protected:
    struct StateRegistration {
        std::type_index type;
        std::shared_ptr<IAsyncStateHandler> state;
        std::function<void(Engine::Container&)> inject;
    };

    struct Transition {
        std::type_index target;
        std::function<void(IAsyncStateHandler&)> setup;
    };

    virtual void Register(const StateRegistration& registration) = 0;
    virtual Task<> GoTo(Transition transition) = 0;
    virtual Task<bool> TryGoTo(Transition transition) = 0;

private:
    template <class T>
    static Transition TransitionTo(std::function<void(T&)> stateSetup)
    {
        return {typeid(T), [stateSetup = std::move(stateSetup)](IAsyncStateHandler& state) {
                    if (stateSetup) {
                        stateSetup(dynamic_cast<T&>(state));
                    }
                }};
    }
};

/// The plain machine. A subclass adds to registration and to `GoToStateAsync` by overriding `Register` and `GoTo`;
/// `TryGoToStateAsync` passes through neither.
class AsyncStateMachine : public virtual IAsyncStateMachine, public std::enable_shared_from_this<AsyncStateMachine> {
public:
    bool InTransition() const final { return _inTranzition.has_value(); }

protected:
    void Register(const StateRegistration& registration) override;
    Task<> GoTo(Transition transition) override;

private:
    Task<bool> TryGoTo(Transition transition) final;
    Task<> GoToStateUnsafeAsync(Transition transition);

    std::map<std::type_index, std::shared_ptr<IAsyncStateHandler>> _stateHandlers;
    std::shared_ptr<IAsyncStateHandler> _currentState;
    /// The target, while a transition runs.
    std::optional<std::type_index> _inTranzition;
};

} // namespace Brindlework::StateMachine
