#pragma once

#include "framework/prelude.hpp"

namespace Brindlework::StateMachine {

/// One state of an asynchronous machine. Only the machine calls these steps.
class IAsyncStateHandler {
public:
    virtual ~IAsyncStateHandler() = default;

    virtual Task<> OnEnterAsync() = 0;
    virtual Task<> OnExitAsync() = 0;

    /// Runs once the state is current and the machine is free again, so it may start the next transition.
    virtual Task<> OnPostEnterAsync() = 0;
};

/// Where a machine is parked while it has nothing to do.
class AsyncEmptyState final : public IAsyncStateHandler {
public:
    Task<> OnEnterAsync() override { return CompletedTask(); }
    Task<> OnExitAsync() override { return CompletedTask(); }
    Task<> OnPostEnterAsync() override { return CompletedTask(); }
};

} // namespace Brindlework::StateMachine
