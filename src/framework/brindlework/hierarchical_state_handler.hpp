#pragma once

#include "framework/brindlework/async_state_machine.hpp"

namespace Brindlework::StateMachine {

/// A state with a machine of its own. Entering it moves that machine to its first inner state; leaving it parks the
/// machine in the empty state.
class HierarchicalStateHandler : public IAsyncStateHandler {
public:
    Ref<IAsyncStateMachine> InnerStateMachine() const { return _stateMachine; }

    /// True from the end of the entry to the start of the exit.
    bool NowActive() const { return _active; }

    Task<> OnEnterAsync() override;
    Task<> OnExitAsync() override;
    Task<> OnPostEnterAsync() override { return CompletedTask(); }

protected:
    /// A subclass's static `RegisterStates`. It runs before the subclass exists, so it gets nothing but the machine.
    using StateRegistrar = void (*)(IAsyncStateMachine& stateMachine);

    HierarchicalStateHandler(std::shared_ptr<IAsyncStateMachine> innerStateMachine, StateRegistrar registerStates);

    virtual Task<> GoToInitialStateAsync(Ref<IAsyncStateMachine> stateMachine) = 0;

    /// Runs after the inner machine has been parked.
    virtual Task<> ExitStateAsync(Ref<IAsyncStateMachine> stateMachine) = 0;

private:
    std::shared_ptr<IAsyncStateMachine> _stateMachine;
    bool _active = false;
};

} // namespace Brindlework::StateMachine
