#pragma once

#include "engine/core/type_name.hpp"
#include "framework/prelude.hpp"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeindex>

namespace Brindlework::StateMachine {

/// One state of a synchronous machine: entering and leaving it complete at once. Only the machine calls these.
class IStateHandler {
public:
    virtual ~IStateHandler() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

/// Keeps one state of each type and moves between them at once: the caller's setup of the new state, the old one's
/// exit, the new one's entry. Unless `AllowSameState` is set, a move to the current state only runs the setup.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual bool AllowSameState() const = 0;
    virtual void SetAllowSameState(bool allow) = 0;

    /// Fails for a null state, and when a state of this type is registered already; the first one stays.
    template <std::derived_from<IStateHandler> T>
    void RegisterState(std::shared_ptr<T> state)
    {
        if (!state) {
            throw std::invalid_argument("Can't register a null handler for state " + Engine::TypeName<T>());
        }
        Register(typeid(T), std::move(state));
    }

    /// The old state stays current until the new one has been entered; an error of either step reaches the caller.
    /// Fails while another transition runs, so a state cannot move the machine on from its own entry or exit.
    template <std::derived_from<IStateHandler> T>
    void GoToState(std::function<void(T&)> stateSetup = {})
    {
        GoTo(typeid(T), [stateSetup = std::move(stateSetup)](IStateHandler& state) {
            if (stateSetup) {
                stateSetup(dynamic_cast<T&>(state));
            }
        });
    }

    /// Null before the first transition.
    virtual std::shared_ptr<IStateHandler> GetCurrentState() const = 0;

    /// Fails for a type that was never registered.
    template <std::derived_from<IStateHandler> T>
    std::shared_ptr<T> GetState() const
    {
        return std::dynamic_pointer_cast<T>(Find(typeid(T)));
    }

protected:
    virtual void Register(std::type_index type, std::shared_ptr<IStateHandler> state) = 0;
    virtual void GoTo(std::type_index target, const std::function<void(IStateHandler&)>& setup) = 0;
    virtual std::shared_ptr<IStateHandler> Find(std::type_index type) const = 0;
};

/// The plain machine. A subclass adds to registration and to transitions by overriding `Register` and `GoTo`.
/// The machine does not keep itself alive: whoever owns it must outlast every transition, so a state's entry or exit
/// must not let go of the machine's last owner.
class StateMachine : public virtual IStateMachine {
public:
    bool AllowSameState() const final { return _allowSameState; }
    void SetAllowSameState(bool allow) final { _allowSameState = allow; }
    std::shared_ptr<IStateHandler> GetCurrentState() const final { return _currentState; }

    /// True from the setup of the new state until its entry has ended, also when a step fails.
    bool InTransition() const { return _inTransition.has_value(); }

protected:
    void GoTo(std::type_index target, const std::function<void(IStateHandler&)>& setup) override;
    void Register(std::type_index type, std::shared_ptr<IStateHandler> state) override;

private:
    std::shared_ptr<IStateHandler> Find(std::type_index type) const final;

    bool _allowSameState = false;
    std::map<std::type_index, std::shared_ptr<IStateHandler>> _stateHandlers;
    std::shared_ptr<IStateHandler> _currentState;
    /// The target, while a transition runs.
    std::optional<std::type_index> _inTransition;
};

} // namespace Brindlework::StateMachine
