/*
 * Drives an inner state machine from the outer state's entry and exit.
 */
#include "framework/brindlework/hierarchical_state_handler.hpp"

namespace Brindlework::StateMachine {

HierarchicalStateHandler::HierarchicalStateHandler(std::shared_ptr<IAsyncStateMachine> innerStateMachine,
                                                   StateRegistrar registerStates)
    : _stateMachine(std::move(innerStateMachine))
{
    // Leaving needs this state registered, so `registerStates` need not add it.
    _stateMachine->RegisterState(std::make_shared<AsyncEmptyState>());
    registerStates(*_stateMachine);
}

Task<> HierarchicalStateHandler::OnEnterAsync()
{
    co_await GoToInitialStateAsync(_stateMachine);
    _active = true;
}

Task<> HierarchicalStateHandler::OnExitAsync()
{
    _active = false;
    // Parking runs the current inner state's exit before `ExitStateAsync` does its own work.
    co_await _stateMachine->GoToStateAsync<AsyncEmptyState>();
    co_await ExitStateAsync(_stateMachine);
}

} // namespace Brindlework::StateMachine
