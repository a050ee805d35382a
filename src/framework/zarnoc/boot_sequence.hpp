#pragma once

#include "framework/zarnoc/custom_boot_initializable.hpp"

#include <vector>

namespace Quorbel::Zarnoc::Override {

/// Boots the services one after another, from the lowest priority up. One that fails keeps the rest from starting.
Task<> BootInOrder(std::vector<Ref<ICustomBootInitializable>> services);

} // namespace Quorbel::Zarnoc::Override
