#pragma once

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/core/ref.hpp"

#include <vector>

namespace Engine {

/// A service that is started once, in the first update after its container was built.
class IAsyncStartable {
public:
    virtual ~IAsyncStartable() = default;

    /// The token is cancelled when the container ends.
    virtual Task<> StartAsync(CancellationToken cancellation) = 0;
};

/// A service that is called in every update.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Starts and ticks the entry points of one container for as long as that lives.
class EntryPointDispatcher final {
public:
    EntryPointDispatcher(std::vector<Ref<IAsyncStartable>> startables, std::vector<Ref<ITickable>> tickables);
    EntryPointDispatcher(const EntryPointDispatcher&) = delete;
    ~EntryPointDispatcher();

private:
    void Update();

    std::vector<Ref<IAsyncStartable>> _unstarted;
    std::vector<Ref<ITickable>> _tickables;
    CancellationTokenSource _lifetime;
    Subscription _updates;
};

} // namespace Engine
