/*
 * Sorts boot services and awaits their steps in turn.
 */
#include "framework/zarnoc/boot_sequence.hpp"

#include "engine/core/stable_sort.hpp"

namespace Quorbel::Zarnoc::Override {

Task<> BootInOrder(std::vector<Ref<ICustomBootInitializable>> services)
{
    // The sort is stable, so services of equal priority boot in the order given.
    Engine::StableSortBy(services, [](const auto& service) { return service->Priority(); });
    for (const auto& service : services) {
        co_await service->BootInitializeAsync();
    }
}

} // namespace Quorbel::Zarnoc::Override
