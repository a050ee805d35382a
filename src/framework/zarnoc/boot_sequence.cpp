#include "framework/zarnoc/boot_sequence.hpp"

#include <algorithm>

namespace Quorbel::Zarnoc::Override {

Task<> BootInOrder(std::vector<Ref<ICustomBootInitializable>> services)
{
    std::ranges::stable_sort(services, {}, [](const auto& service) { return service->Priority(); });
    for (const auto& service : services) {
        co_await service->BootInitializeAsync();
    }
}

} // namespace Quorbel::Zarnoc::Override
