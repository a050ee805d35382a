/*
 * Runs a container's entry points from the frame loop's update phase: unstarted services are
 * started first, then the tickable ones tick. Each call is guarded, so one exception does not keep
 * the others from running.
 */
#include "engine/di/entry_points.hpp"

#include "engine/core/time/frame_loop.hpp"

namespace Engine {

EntryPointDispatcher::EntryPointDispatcher(std::vector<Ref<IAsyncStartable>> startables,
                                           std::vector<Ref<ITickable>> tickables)
    : _unstarted(std::move(startables)),
      _tickables(std::move(tickables)),
      _updates(Runtime::Get<FrameLoop>().On(Phase::Update, [this] { Update(); }))
{}

EntryPointDispatcher::~EntryPointDispatcher()
{
    _lifetime.Cancel();
}

void EntryPointDispatcher::Update()
{
    // An entry point may end the container, and this dispatcher with it.
    const CancellationToken lifetime = _lifetime.Token();
    // The list is emptied before the first start, so a later update does not start a service
    // again.
    for (const auto& startable : std::exchange(_unstarted, {})) {
        if (startable && !lifetime.IsCancellationRequested()) {
            Guarded([&] { startable->StartAsync(lifetime).Forget(); });
        }
    }
    // The token is checked before the list is touched, since a tick may have destroyed this
    // dispatcher and its members.
    for (std::size_t i = 0; !lifetime.IsCancellationRequested() && i < _tickables.size(); ++i) {
        if (ITickable* tickable = _tickables[i].Get()) {
            Guarded([tickable] { tickable->Tick(); });
        }
    }
}

} // namespace Engine
