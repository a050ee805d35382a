#include "engine/di/entry_points.hpp"

#include "engine/core/frame_loop.hpp"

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
    for (const auto& startable : std::exchange(_unstarted, {})) {
        Guarded([&] { startable->StartAsync(_lifetime.Token()).Forget(); });
    }
    for (const auto& tickable : _tickables) {
        Guarded([&] { tickable->Tick(); });
    }
}

} // namespace Engine
