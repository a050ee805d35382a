/*
 * Turns the collected registrations into a container and then runs the build callbacks on it. The
 * dispatcher's callback is added last, so the entry points are resolved after the installers' own
 * callbacks have run.
 */
#include "engine/di/container_builder.hpp"

namespace Engine {

void ContainerBuilder::EnsureEntryPointDispatcher()
{
    _dispatchesEntryPoints = true;
}

void ContainerBuilder::RegisterBuildCallback(std::function<void(Container&)> callback)
{
    _buildCallbacks.push_back(std::move(callback));
}

std::unique_ptr<Container> ContainerBuilder::Build(Ref<Container> parent) &&
{
    if (_dispatchesEntryPoints) {
        // Taking only the container's own services keeps a child from starting and ticking those
        // of its ancestors again.
        RegisterFactory<EntryPointDispatcher>([](Container& container) {
            return std::make_shared<EntryPointDispatcher>(container.ResolveAll<IAsyncStartable>(Container::Reach::Own),
                                                          container.ResolveAll<ITickable>(Container::Reach::Own));
        });
        // Resolving the dispatcher creates it at once; a factory otherwise waits for the first
        // request.
        RegisterBuildCallback([](Container& container) { container.Resolve<EntryPointDispatcher>(); });
    }
    std::unique_ptr<Container> container(new Container(std::move(_registrations), std::move(parent)));
    for (const auto& callback : _buildCallbacks) {
        callback(*container);
    }
    return container;
}

} // namespace Engine
