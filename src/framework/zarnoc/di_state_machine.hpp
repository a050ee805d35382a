#pragma once

#include "framework/brindlework/hierarchical_state_handler.hpp"

namespace Zarnoc {

/// A machine whose states get their services, through `Construct`, as they are registered.
class DiAsyncStateMachine : public Brindlework::StateMachine::AsyncStateMachine {
public:
    explicit DiAsyncStateMachine(Ref<Engine::Container> resolver) : _resolver(std::move(resolver)) {}

protected:
    void Register(const StateRegistration& registration) override
    {
        registration.inject(*_resolver);
        AsyncStateMachine::Register(registration);
    }

private:
    Ref<Engine::Container> _resolver;
};

/// A hierarchical state whose inner states are injected.
class DiHierarchicalStateHandler : public Brindlework::StateMachine::HierarchicalStateHandler {
protected:
    DiHierarchicalStateHandler(Ref<Engine::Container> resolver, StateRegistrar registerStates)
        : HierarchicalStateHandler(std::make_shared<DiAsyncStateMachine>(std::move(resolver)), registerStates)
    {}
};

} // namespace Zarnoc
